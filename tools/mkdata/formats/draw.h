// A small drawing kit for generated pictures and sprites. Every routine clips
// to the image. Shapes take pixel-centre coordinates: a pixel (x, y) belongs
// to a filled shape when its centre (x + 0.5, y + 0.5) lies inside.
#pragma once
#include <cstdint>
#include <string_view>

#include "tools/mkdata/formats/image.h"

namespace formats {

void FillRect(Image& image, int x, int y, int width, int height, std::uint8_t colour);
void OutlineRect(Image& image, int x, int y, int width, int height, std::uint8_t colour);

void FillEllipse(Image& image, double cx, double cy, double rx, double ry, std::uint8_t colour);
void FillCircle(Image& image, double cx, double cy, double r, std::uint8_t colour);
// The one-pixel border of the filled ellipse.
void OutlineEllipse(Image& image, double cx, double cy, double rx, double ry, std::uint8_t colour);
void OutlineCircle(Image& image, double cx, double cy, double r, std::uint8_t colour);

// A filled ellipse shaded with `count` palette entries from `first` (dark) to
// first + count - 1 (light), lit from the upper left.
void ShadeEllipse(Image& image, double cx, double cy, double rx, double ry, int first, int count);

void FillTriangle(Image& image, double x0, double y0, double x1, double y1, double x2, double y2, std::uint8_t colour);
void DrawLine(Image& image, int x0, int y0, int x1, int y1, std::uint8_t colour);

// Gives every non-zero pixel that touches a zero pixel or the image's edge
// (left, right, above or below) the colour: the outline of the drawn shapes.
void OutlineShape(Image& image, std::uint8_t colour);

// Text in the built-in 5x7 font, upper case, 6 pixels a character at scale 1.
// Returns the width drawn.
int DrawText(Image& image, int x, int y, std::string_view text, std::uint8_t colour, int scale = 1);
int TextWidth(std::string_view text, int scale = 1);
// Centred on x.
void DrawTextCentred(Image& image, int cx, int y, std::string_view text, std::uint8_t colour, int scale = 1);

// One glyph of the 5x7 font (exactly the given character, lower case kept
// where the font has it) stretched to width x height pixels.
void DrawGlyphScaled(Image& image, char c, int x, int y, int width, int height, std::uint8_t colour);

// One 3x5 digit stretched to width x height pixels.
void DrawSmallDigit(Image& image, int digit, int x, int y, int width, int height, std::uint8_t colour);

}  // namespace formats
