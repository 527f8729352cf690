// The run walker behind the planar sprite drawers and the logo's frame
// drawer, and the visitor that writes every run.
#pragma once
#include <cstdint>

#include "platform/sprite_draw.h"
#include "platform/vga_regs.h"

namespace planar {

// Walks the runs of an image plane by plane in drawing order, setting the map
// mask for each plane. For every run the visitor's Run(start, pixels, length)
// is called with the write position after the skip; Plane() before each
// plane's runs. The walk ends where the image does not hold a whole run.
template <typename Visitor>
void WalkRuns(PlanarSprite image, std::int64_t d, int p, bool skip_correction, Visitor& visitor) {
  if (image.size() < 8) return;
  unsigned counts[4];
  for (int i = 0; i < 4; ++i) counts[i] = image[2 * i] | (unsigned(image[2 * i + 1]) << 8);
  std::size_t at = 8;
  for (int k = 0; k < 4; ++k) {
    int pk = p + k;
    int plane = ((pk % 4) + 4) % 4;
    std::int64_t position = d + (pk >= 4 ? 1 : 0);
    vgaregs::SetMapMask(std::uint8_t(1 << plane));
    visitor.Plane();
    for (unsigned n = counts[3 - k]; n > 0; --n) {
      if (at + 2 > image.size()) return;
      unsigned skip = image[at];
      unsigned length = image[at + 1];
      if (at + 2 + length > image.size()) return;
      position += skip;
      if (skip_correction && skip > 40) position += 8;
      visitor.Run(position, image.data() + at + 2, length);
      position += length;
      at += 2 + length;
    }
  }
}

inline void WriteRun(std::int64_t start, const std::uint8_t* pixels, unsigned length) {
  for (unsigned i = 0; i < length; ++i) vgaregs::PokeVideo(start + i, pixels[i]);
}

struct AllRuns {
  void Plane() {}
  void Run(std::int64_t start, const std::uint8_t* pixels, unsigned length) { WriteRun(start, pixels, length); }
};

}  // namespace planar
