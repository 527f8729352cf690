/*
 * Paints a full-screen picture from a few simple layers, each drawn over the last: a banded night
 * sky, fixed stars, a moon, a row of roofs on earth, and then a shadowed label with an optional
 * caption. Every size is derived from the width and height, so the same layout works at any
 * picture size.
 */
#include "gen/pictures.h"

#include <cmath>

#include "gen/game_palette.h"
#include "tools/mkdata/formats/draw.h"

namespace mkdata {

formats::Image PaintLabelledPicture(int width, int height, const std::string& label, const std::string& caption) {
  formats::Image image(width, height);
  // Each row gets one colour, kNight + y*12/height, so a 200-row picture runs from kNight at the
  // top to kNight+11 at row 199 (2388/200 = 11). The min keeps the band inside the 16-colour ramp.
  for (int y = 0; y < height; ++y)
    formats::FillRect(image, 0, y, width, 1, C(ramp::kNight + std::min(15, y * 12 / height)));
  // Stars at fixed places.
  std::uint32_t s = 7;
  // The star count is the area / 600, which is 106 for 320x200. The generator starts from the
  // fixed seed 7, so the stars land in the same places every run, and their y is kept to the upper
  // half.
  for (int i = 0; i < width * height / 600; ++i) {
    s = s * 1103515245u + 12345u;
    const int x = static_cast<int>((s >> 8) % static_cast<unsigned>(width));
    s = s * 1103515245u + 12345u;
    const int y = static_cast<int>((s >> 8) % static_cast<unsigned>(height / 2));
    // Bits from 20 up of the latest state pick one of four pale shades.
    image.Set(x, y, C(ramp::kPale + static_cast<int>((s >> 20) % 4)));
  }
  const double moon = height / 9.0;
  formats::ShadeEllipse(image, width * 0.82, height * 0.2, moon, moon, ramp::kGold + 2, 6);
  // Roofs along the bottom.
  const int ground = height * 4 / 5;
  // Eight roofs step by width/8 (40 px at 320). Their heights vary as height/8 + (k*37 %
  // 5)*height/40; for k = 1, 37 % 5 = 2, giving 25 + 10 = 35 rows at height 200. Each block
  // reaches down past the ground line.
  for (int x = 0, k = 0; x < width; x += width / 8, ++k) {
    const int w = width / 8;
    const int h = height / 8 + (k * 37 % 5) * height / 40;
    formats::FillRect(image, x, ground - h, w - 2, h + height - ground, C(ramp::kDusk + 2 + k % 3));
    formats::FillTriangle(image, x - 2, ground - h, x + w, ground - h, x + w / 2.0 - 1, ground - h - height / 10.0,
                          C(ramp::kDusk + 1));
    formats::FillRect(image, x + w / 3, ground - h / 2, w / 5, h / 5, C(ramp::kGold + 5));
  }
  formats::FillRect(image, 0, ground, width, height - ground, C(ramp::kEarth + 2));
  // The text scale is width/107, so 2 at 320. The label is drawn once offset by one scale step in
  // grey as a shadow, then in gold on top.
  const int scale = std::max(1, width / 107);
  formats::DrawTextCentred(image, width / 2 + scale, height / 3 + scale, label, C(ramp::kGrey), scale);
  formats::DrawTextCentred(image, width / 2, height / 3, label, C(ramp::kGold + 7), scale);
  // An empty caption draws nothing, and a caption is drawn at half the label's scale, never below
  // 1.
  if (!caption.empty())
    formats::DrawTextCentred(image, width / 2, height / 3 + 10 * scale, caption, C(ramp::kPale + 3),
                             std::max(1, scale / 2));
  return image;
}

formats::Image PaintWaitPicture() { return PaintLabelledPicture(320, 200, "WAIT.PC", "BITTE WARTEN"); }

}  // namespace mkdata
