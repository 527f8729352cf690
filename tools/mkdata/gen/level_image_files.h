// The files of a level's image table (levels 5 and 6 share its form): each
// entry written as the loader reads it, and the extra images by kind.
#pragma once
#include <string>
#include <vector>

#include "gen/sprite_fit.h"
#include "levels/level6/images.h"
#include "tools/mkdata/formats/bytes.h"
#include "tools/mkdata/formats/image.h"

namespace mkdata {

struct LevelFile {
  std::string name;
  formats::Bytes bytes;
};

// Appends the files of one entry: a fixed size is fitted by `paint` (a
// fixed pair split at x 16 into its .dta and .dt2 parts); a pair is
// `image` cut at x 16; a single is `image` whole.
void AddImageEntryFiles(const level6::ImageFile& f, const formats::Image& image, const Painter& paint,
                        std::vector<LevelFile>& out);

// Appends the 16x16 image of every extra that loads one of its own, unless
// a file of that name is written already; `paint` draws the extra's image.
void AddExtraImageFiles(const std::vector<level6::ExtraFile>& extras, formats::Image (*paint)(const level6::ExtraFile&),
                        std::vector<LevelFile>& out);

}  // namespace mkdata
