// Scales the machine's picture to the window's picture area on the CPU, for
// a window drawn without a graphics renderer: by the largest whole factors
// with pixels repeated, then linearly to the area (the two steps in one pass,
// weighted as SDL's software scaler weighs them), or straight to the area
// with pixels repeated (nearest). Keeps the picture's rows scaled across, so
// that only the area's rows that show a changed picture row are drawn again.
#pragma once
#include <cstdint>
#include <vector>

#include "machine/vga.h"

namespace host {

// The whole factors a picture is first enlarged by, across and down, before
// it is scaled smoothly to the area: the largest that fit, at least 1.
struct ScaleFactors {
  int x = 1, y = 1;
};
ScaleFactors WholeScale(int picture_w, int picture_h, int area_w, int area_h);

class PictureScaler {
 public:
  // Output rows [first, end) of the area.
  struct Band {
    int first = 0, end = 0;
    bool Empty() const { return end <= first; }
  };

  // Draws the picture into the area (area_w x area_h pixels of 0x00RRGGBB at
  // `out`, rows `pitch` bytes apart). Only rows showing picture rows marked
  // in `changed` (one entry per picture row) are drawn, unless `all` is set,
  // the sizes or the manner changed since the last call, or `changed` does
  // not cover the picture. Returns the rows drawn.
  Band Draw(const vpc::Frame& picture, const std::vector<std::uint8_t>& changed, bool all, bool nearest,
            int area_w, int area_h, std::uint8_t* out, int pitch);

 private:
  // Where an output pixel takes its colour: picture pixel a, blended with
  // picture pixel b by f/128.
  struct Tap {
    int a = 0, b = 0, f = 0;
  };
  static std::vector<Tap> LinearTaps(int picture, int factor, int area);
  static std::vector<Tap> NearestTaps(int picture, int area);

  int picture_w_ = 0, picture_h_ = 0, area_w_ = 0, area_h_ = 0;
  bool nearest_ = false;
  // The taps across, consecutive equal ones taken together (a picture pixel
  // repeated gives one run).
  struct Run {
    Tap tap;
    int count = 0;
  };
  std::vector<Run> across_;
  std::vector<Tap> down_;
  std::vector<std::uint32_t> rows_;  // each picture row scaled across: picture_h_ x area_w_
};

}  // namespace host
