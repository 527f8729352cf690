// The files of a level's image table.
#include "gen/level_image_files.h"

#include "tools/mkdata/formats/planar_sprite.h"

namespace mkdata {

// For fixed kinds, `image` only supplies the width and height, and the sprite is repainted until
// its encoding is exactly size1 (and size2) bytes. A fixed pair paints both halves at one common
// scale; at width 32 these are columns 0-15 and 16-31. Pairs and singles are encoded as given,
// with no size fitting.
void AddImageEntryFiles(const level6::ImageFile& f, const formats::Image& image, const Painter& paint,
                        std::vector<LevelFile>& out) {
  using level6::ImageKind;
  const int w = image.width, h = image.height;
  switch (f.kind) {
    case ImageKind::kFixed:
      out.push_back({f.base + ".dta", FitSprite(w, h, std::size_t(f.size1), paint, f.base)});
      break;
    case ImageKind::kFixedPair: {
      auto parts =
          FitSpriteParts(w, h, {{0, 16, std::size_t(f.size1)}, {16, w - 16, std::size_t(f.size2)}}, paint, f.base);
      out.push_back({f.base + ".dta", parts[0]});
      out.push_back({f.base + ".dt2", parts[1]});
      break;
    }
    case ImageKind::kPair:
      out.push_back({f.base + ".dta", formats::EncodePlanarSprite(formats::Crop(image, 0, 0, 16, h))});
      out.push_back({f.base + ".dt2", formats::EncodePlanarSprite(formats::Crop(image, 16, 0, w - 16, h))});
      break;
    case ImageKind::kSingle: out.push_back({f.base + ".dta", formats::EncodePlanarSprite(image)}); break;
  }
}

void AddExtraImageFiles(const std::vector<level6::ExtraFile>& extras, formats::Image (*paint)(const level6::ExtraFile&),
                        std::vector<LevelFile>& out) {
  for (const level6::ExtraFile& e : extras) {
    // An extra with a non-negative `shares` is skipped and loads no image of its own.
    if (e.shares >= 0) continue;
    const std::string name = std::string(e.base) + ".dta";
    bool written = false;
    // The scan covers every file in `out`, including extras added earlier in this loop, so a name
    // is never written twice.
    for (const LevelFile& f : out) written = written || f.name == name;
    if (!written) out.push_back({name, formats::EncodePlanarSprite(paint(e))});
  }
}

}  // namespace mkdata
