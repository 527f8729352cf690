#include "gen/status_bar.h"

#include <algorithm>

#include "gen/game_palette.h"
#include "tools/mkdata/formats/draw.h"

namespace mkdata {
namespace {

using formats::Image;

// A sunken box: dark upper and left edges, light lower and right edges.
void Recess(Image& bar, int x, int y, int w, int h, int fill) {
  formats::FillRect(bar, x, y, w, h, C(fill));
  formats::FillRect(bar, x, y, w, 1, C(ramp::kPanel));
  formats::FillRect(bar, x, y, 1, h, C(ramp::kPanel));
  formats::FillRect(bar, x, y + h - 1, w, 1, C(ramp::kPanel + 8));
  formats::FillRect(bar, x + w - 1, y, 1, h, C(ramp::kPanel + 8));
}

// Two rows of five cells of 12x11 pixels from x, one at line 20, one at 30.
void BarCells(Image& bar, int x) {
  for (int row : {20, 30})
    for (int cell = 0; cell < 5; ++cell) formats::FillRect(bar, x + 12 * cell + 1, row, 10, 9, C(ramp::kPanel));
}

}  // namespace

Image PaintStatusBar() {
  Image bar(320, 40, C(ramp::kPanel + 5));
  formats::FillRect(bar, 0, 0, 320, 1, C(ramp::kPanel + 10));
  formats::FillRect(bar, 0, 39, 320, 1, C(ramp::kPanel));
  // A faint pattern so that restored blocks show against the background.
  for (int y = 2; y < 39; y += 4)
    for (int x = (y / 4) % 2 * 4; x < 320; x += 8) bar.At(x, y) = C(ramp::kPanel + 6);

  // Lives: a small heart above the digit's box (digit at 4,12, 12x16).
  formats::FillCircle(bar, 7, 5, 2.2, C(ramp::kRed + 5));
  formats::FillCircle(bar, 11, 5, 2.2, C(ramp::kRed + 5));
  formats::FillTriangle(bar, 4.8, 5.5, 13.2, 5.5, 9, 10, C(ramp::kRed + 5));
  Recess(bar, 2, 11, 15, 18, ramp::kPanel + 1);
  // Face (38x36 at 16,3).
  Recess(bar, 15, 2, 40, 38, ramp::kPanel + 1);
  // Energy: segments at lines 20 and 30 from x 62; restore cells from x 60.
  Recess(bar, 59, 19, 60, 21, ramp::kPanel + 2);
  BarCells(bar, 60);
  // Collectible counter picture (8x10 at 54,30).
  Recess(bar, 53, 29, 10, 11, ramp::kPanel + 1);
  // Score: six 12x16 digits from x 120 at line 24.
  Recess(bar, 119, 22, 74, 18, ramp::kPanel + 1);
  // Inventory icons (20x18 at line 3) run along the middle.
  Recess(bar, 62, 2, 188, 17, ramp::kPanel + 3);
  // Enemy bar: segments from x 197 at lines 20 and 30, panel at 254,2.
  Recess(bar, 195, 19, 58, 21, ramp::kPanel + 2);
  BarCells(bar, 196);
  Recess(bar, 253, 1, 66, 30, ramp::kPanel + 1);
  // Collectible digits at 255 and 259 on line 31.
  Recess(bar, 253, 30, 11, 10, ramp::kPanel + 1);
  formats::DrawText(bar, 268, 32, "LEISTE", C(ramp::kPanel + 13));
  return bar;
}

Image PaintStatusBarPicture() {
  Image picture(320, 200, 0);
  const Image bar = PaintStatusBar();
  std::copy(bar.pixels.begin(), bar.pixels.end(), picture.pixels.begin());
  formats::FillRect(picture, 0, 40, 320, 160, C(ramp::kNight + 1));
  formats::DrawTextCentred(picture, 160, 100, "LEISTE.DTX", C(ramp::kPanel + 14), 3);
  formats::DrawTextCentred(picture, 160, 130, "STATUS BAR PICTURE", C(ramp::kPanel + 10), 1);
  return picture;
}

}  // namespace mkdata
