// Drawing at a scale: shapes are given in the design's coordinates and shrink
// toward an anchor point when the scale is below 1, so that a design can be
// made smaller until its encoding fits the size the game expects.
#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "tools/mkdata/formats/draw.h"
#include "tools/mkdata/formats/image.h"

namespace mkdata {

// The Pen holds a reference, so the image must outlive it. Points map as anchor + (x + offset -
// anchor)*scale. With anchor_x 16, offset 0 and scale 0.5, x = 0 goes to 8, x = 16 stays at 16 and
// x = 32 goes to 24. Radii are only scaled, never shifted.
struct Pen {
  formats::Image& image;
  double scale = 1.0;
  double anchor_x = 0, anchor_y = 0;  // image coordinates that stay put
  double offset_x = 0, offset_y = 0;  // where the design's origin lies

  double X(double x) const { return anchor_x + (x + offset_x - anchor_x) * scale; }
  double Y(double y) const { return anchor_y + (y + offset_y - anchor_y) * scale; }
  double R(double r) const { return r * scale; }
  // lround rounds halves away from zero, so 2.5 becomes 3 and -2.5 becomes -3.
  int Xi(double x) const { return static_cast<int>(std::lround(X(x))); }
  int Yi(double y) const { return static_cast<int>(std::lround(Y(y))); }
  int Ri(double r) const { return static_cast<int>(std::lround(R(r))); }

  void Ellipse(double cx, double cy, double rx, double ry, int colour) const {
    formats::FillEllipse(image, X(cx), Y(cy), R(rx), R(ry), static_cast<std::uint8_t>(colour));
  }
  void Circle(double cx, double cy, double r, int colour) const { Ellipse(cx, cy, r, r, colour); }
  void Shade(double cx, double cy, double rx, double ry, int first, int count) const {
    formats::ShadeEllipse(image, X(cx), Y(cy), R(rx), R(ry), first, count);
  }
  void Ring(double cx, double cy, double rx, double ry, int colour) const {
    formats::OutlineEllipse(image, X(cx), Y(cy), R(rx), R(ry), static_cast<std::uint8_t>(colour));
  }
  // Both corners are mapped and rounded before the width is taken. Rectangles that meet in the
  // design therefore still meet after scaling, and a thin one may shrink to zero width.
  void Rect(double x, double y, double w, double h, int colour) const {
    const int x0 = static_cast<int>(std::lround(X(x))), y0 = static_cast<int>(std::lround(Y(y)));
    const int x1 = static_cast<int>(std::lround(X(x + w))), y1 = static_cast<int>(std::lround(Y(y + h)));
    formats::FillRect(image, x0, y0, x1 - x0, y1 - y0, static_cast<std::uint8_t>(colour));
  }
  void Frame(double x, double y, double w, double h, int colour) const {
    const int x0 = static_cast<int>(std::lround(X(x))), y0 = static_cast<int>(std::lround(Y(y)));
    const int x1 = static_cast<int>(std::lround(X(x + w))), y1 = static_cast<int>(std::lround(Y(y + h)));
    formats::OutlineRect(image, x0, y0, x1 - x0, y1 - y0, static_cast<std::uint8_t>(colour));
  }
  void Triangle(double x0, double y0, double x1, double y1, double x2, double y2, int colour) const {
    formats::FillTriangle(image, X(x0), Y(y0), X(x1), Y(y1), X(x2), Y(y2), static_cast<std::uint8_t>(colour));
  }
  // DrawLine takes whole pixels, so the endpoints are rounded here, unlike the shape calls above.
  void Line(double x0, double y0, double x1, double y1, int colour) const {
    formats::DrawLine(image, Xi(x0), Yi(y0), Xi(x1), Yi(y1), static_cast<std::uint8_t>(colour));
  }
  // A line of the given thickness made of discs.
  void Stroke(double x0, double y0, double x1, double y1, double width, int colour) const {
    // The step count comes from the unscaled design length, two discs per unit. A length of 10
    // gives 21 steps, so 22 discs run from t = 0 to 1. A zero-length stroke still draws two discs
    // on the point. Since Circle scales, the width shrinks with the scale.
    const double length = std::hypot(x1 - x0, y1 - y0);
    const int steps = static_cast<int>(length * 2) + 1;
    for (int i = 0; i <= steps; ++i) {
      const double t = static_cast<double>(i) / steps;
      Circle(x0 + (x1 - x0) * t, y0 + (y1 - y0) * t, width / 2, colour);
    }
  }
  void Glyph(char c, double x, double y, double w, double h, int colour) const {
    // The glyph's size is kept at 1 pixel or more, so a small scale never passes a zero size.
    formats::DrawGlyphScaled(image, c, Xi(x), Yi(y), std::max(1, Ri(w)), std::max(1, Ri(h)),
                             static_cast<std::uint8_t>(colour));
  }
};

}  // namespace mkdata
