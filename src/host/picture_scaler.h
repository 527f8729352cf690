// Scales the machine's picture to the window's picture area on the CPU, for
// a window drawn without a graphics renderer: by the largest whole factors
// with pixels repeated, then linearly to the area (the two steps in one pass,
// weighted as SDL's software scaler weighs them), or straight to the area
// with pixels repeated (nearest). Only the area's rows that show a changed
// picture row are drawn again.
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
  Band Draw(const vpc::Frame& picture, const std::vector<std::uint8_t>& changed, bool all, bool nearest, int area_w,
            int area_h, std::uint8_t* out, int pitch);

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
  // Across: the picture pixel each output pixel shows, and the few output
  // pixels that mix two.
  std::vector<int> from_;
  struct Mix {
    int x = 0;
    Tap tap;
  };
  std::vector<Mix> mixes_;
  int repeat_ = 0;  // each picture pixel shown this many times across (0: as from_ says)
  // One picture row (pw pixels) scaled across into out.
  void Across(const std::uint32_t* in, int pw, std::uint32_t* out) const;
  std::vector<Tap> down_;
  // Picture rows scaled across (area_w_ pixels each), the two made last.
  struct Line {
    int row = -1;
    std::vector<std::uint32_t> pixels;
  };
  Line lines_[2];
};

}  // namespace host
