/*
 * Rasterizes shapes and text into an Image of one byte per pixel. Ellipses and circles test each
 * pixel centre within a bounding box clipped to the image, and triangles do the same within their
 * own clipped box. Rectangles clamp their loops directly, while lines, glyphs and digits write
 * through Image::Set. Text comes from the glyph bitmaps in font.h, each character cell 6 units
 * wide at scale 1: a 5-wide glyph plus one blank column.
 */
#include "tools/mkdata/formats/draw.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>

#include "tools/mkdata/formats/font.h"

namespace formats {
namespace {

// Tests the pixel's centre, hence the 0.5; a zero or negative radius makes the shape empty.
bool InEllipse(double x, double y, double cx, double cy, double rx, double ry) {
  if (rx <= 0 || ry <= 0) return false;
  const double dx = (x + 0.5 - cx) / rx;
  const double dy = (y + 0.5 - cy) / ry;
  return dx * dx + dy * dy <= 1.0;
}

template <typename F>
void ForBox(const Image& image, double cx, double cy, double rx, double ry, F f) {
  // The box reaches one pixel past the rounded extent on each side, then is clipped to the image,
  // so callers can use At without further checks.
  const int x0 = std::max(0, static_cast<int>(std::floor(cx - rx)) - 1);
  const int x1 = std::min(image.width - 1, static_cast<int>(std::ceil(cx + rx)) + 1);
  const int y0 = std::max(0, static_cast<int>(std::floor(cy - ry)) - 1);
  const int y1 = std::min(image.height - 1, static_cast<int>(std::ceil(cy + ry)) + 1);
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) f(x, y);
}

// Stretches a bitmap of `cols` bits a row (leftmost bit highest) over
// width x height pixels, drawing its set bits.
template <std::size_t Rows>
void DrawBitsScaled(Image& image, const std::array<std::uint8_t, Rows>& rows, int cols, int x, int y, int width,
                    int height, std::uint8_t colour) {
  if (width <= 0 || height <= 0) return;
  const int left_bit = 1 << (cols - 1);
  for (int j = 0; j < height; ++j)
    for (int i = 0; i < width; ++i) {
      // Nearest-neighbour mapping: with 5 columns over a width of 10, pixels i = 0 and i = 1 both
      // take bit column 0.
      const int gx = i * cols / width;
      const int gy = j * int(Rows) / height;
      if (rows[std::size_t(gy)] & (left_bit >> gx)) image.Set(x + i, y + j, colour);
    }
}

}  // namespace

void FillRect(Image& image, int x, int y, int width, int height, std::uint8_t colour) {
  // Loops are clamped to the image, so parts off the edges are dropped and a zero or negative size
  // draws nothing.
  for (int j = std::max(0, y); j < std::min(image.height, y + height); ++j)
    for (int i = std::max(0, x); i < std::min(image.width, x + width); ++i) image.At(i, j) = colour;
}

void OutlineRect(Image& image, int x, int y, int width, int height, std::uint8_t colour) {
  if (width <= 0 || height <= 0) return;
  // Four one-pixel bands (top, bottom, left, right); corners are written twice, and a width or
  // height of 1 gives a filled bar.
  FillRect(image, x, y, width, 1, colour);
  FillRect(image, x, y + height - 1, width, 1, colour);
  FillRect(image, x, y, 1, height, colour);
  FillRect(image, x + width - 1, y, 1, height, colour);
}

void FillEllipse(Image& image, double cx, double cy, double rx, double ry, std::uint8_t colour) {
  ForBox(image, cx, cy, rx, ry, [&](int x, int y) {
    if (InEllipse(x, y, cx, cy, rx, ry)) image.At(x, y) = colour;
  });
}

void FillCircle(Image& image, double cx, double cy, double r, std::uint8_t colour) {
  FillEllipse(image, cx, cy, r, r, colour);
}

void OutlineEllipse(Image& image, double cx, double cy, double rx, double ry, std::uint8_t colour) {
  ForBox(image, cx, cy, rx, ry, [&](int x, int y) {
    if (!InEllipse(x, y, cx, cy, rx, ry)) return;
    // A pixel is on the outline when it is inside and at least one of its four neighbours is
    // outside.
    if (!InEllipse(x - 1, y, cx, cy, rx, ry) || !InEllipse(x + 1, y, cx, cy, rx, ry) ||
        !InEllipse(x, y - 1, cx, cy, rx, ry) || !InEllipse(x, y + 1, cx, cy, rx, ry))
      image.At(x, y) = colour;
  });
}

void OutlineCircle(Image& image, double cx, double cy, double r, std::uint8_t colour) {
  OutlineEllipse(image, cx, cy, r, r, colour);
}

void ShadeEllipse(Image& image, double cx, double cy, double rx, double ry, int first, int count) {
  if (count <= 0) return;
  ForBox(image, cx, cy, rx, ry, [&](int x, int y) {
    if (!InEllipse(x, y, cx, cy, rx, ry)) return;
    // Distance from a light spot up and left of the centre, 0 (lit) .. about 1.6.
    const double dx = (x + 0.5 - (cx - 0.35 * rx)) / rx;
    const double dy = (y + 0.5 - (cy - 0.35 * ry)) / ry;
    const double d = std::sqrt(dx * dx + dy * dy) / 1.5;
    // The pixels nearest the light get the highest index: with count 4, d = 0 gives level 3 and d
    // = 0.5 gives 4 - 1 - 2 = 1; d at or beyond 1 drops below 0 and is clamped to first.
    int level = count - 1 - static_cast<int>(d * count);
    level = std::clamp(level, 0, count - 1);
    image.At(x, y) = static_cast<std::uint8_t>(first + level);
  });
}

void FillTriangle(Image& image, double x0, double y0, double x1, double y1, double x2, double y2, std::uint8_t colour) {
  const int minx = std::max(0, static_cast<int>(std::floor(std::min({x0, x1, x2}))));
  const int maxx = std::min(image.width - 1, static_cast<int>(std::ceil(std::max({x0, x1, x2}))));
  const int miny = std::max(0, static_cast<int>(std::floor(std::min({y0, y1, y2}))));
  const int maxy = std::min(image.height - 1, static_cast<int>(std::ceil(std::max({y0, y1, y2}))));
  auto edge = [](double ax, double ay, double bx, double by, double px, double py) {
    return (bx - ax) * (py - ay) - (by - ay) * (px - ax);
  };
  for (int y = miny; y <= maxy; ++y)
    for (int x = minx; x <= maxx; ++x) {
      const double px = x + 0.5, py = y + 0.5;
      const double e0 = edge(x0, y0, x1, y1, px, py);
      const double e1 = edge(x1, y1, x2, y2, px, py);
      const double e2 = edge(x2, y2, x0, y0, px, py);
      // Accepting all three edge values of either sign fills the triangle whichever way round its
      // corners are given; a centre exactly on an edge counts as inside.
      if ((e0 >= 0 && e1 >= 0 && e2 >= 0) || (e0 <= 0 && e1 <= 0 && e2 <= 0)) image.At(x, y) = colour;
    }
}

// Bresenham's line for every direction: err balances the x steps against the y steps, and both end
// points are drawn.
void DrawLine(Image& image, int x0, int y0, int x1, int y1, std::uint8_t colour) {
  const int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
  const int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
  int err = dx + dy;
  for (;;) {
    image.Set(x0, y0, colour);
    if (x0 == x1 && y0 == y1) break;
    const int e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x0 += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y0 += sy;
    }
  }
}

void OutlineShape(Image& image, std::uint8_t colour) {
  // Tests read the unchanged copy, because if colour is 0, pixels recoloured in place would make
  // their neighbours look like edges. A pixel past the image border counts as empty.
  const Image source = image;
  auto empty = [&](int x, int y) { return !source.Inside(x, y) || source.At(x, y) == 0; };
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x)
      if (source.At(x, y) != 0 && (empty(x - 1, y) || empty(x + 1, y) || empty(x, y - 1) || empty(x, y + 1)))
        image.At(x, y) = colour;
}

int TextWidth(std::string_view text, int scale) {
  if (text.empty()) return 0;
  // Each character takes 6 * scale, less the trailing gap, so "AB" at scale 2 is 2 * 12 - 2 = 22
  // pixels.
  return static_cast<int>(text.size()) * 6 * scale - scale;
}

int DrawText(Image& image, int x, int y, std::string_view text, std::uint8_t colour, int scale) {
  int cx = x;
  for (char c : text) {
    // Characters are uppercased before lookup, so lowercase and uppercase letters draw the same
    // glyph.
    const char up = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    DrawGlyphScaled(image, up, cx, y, 5 * scale, 7 * scale, colour);
    cx += 6 * scale;
  }
  return TextWidth(text, scale);
}

void DrawTextCentred(Image& image, int cx, int y, std::string_view text, std::uint8_t colour, int scale) {
  // Integer halving starts a 22-pixel text centred at 50 from x = 39.
  DrawText(image, cx - TextWidth(text, scale) / 2, y, text, colour, scale);
}

void DrawGlyphScaled(Image& image, char c, int x, int y, int width, int height, std::uint8_t colour) {
  DrawBitsScaled(image, Glyph5x7(c), 5, x, y, width, height, colour);
}

void DrawSmallDigit(Image& image, int digit, int x, int y, int width, int height, std::uint8_t colour) {
  DrawBitsScaled(image, Digit3x5(digit), 3, x, y, width, height, colour);
}

}  // namespace formats
