// Level 6's images (the fixed-size ones through LoadImageSlot and
// LoadImagePair), byte tables, extra images and maps (folder l6_dta), read
// by the level's load hook with the input in place of one file (see
// level_files.h).
#include "level_files.h"
#include "levels/level6/level6.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::LoadLevelWithInput("l6_dta", data, size, [] {}, LoadLevel6, [] {});
  return 0;
}
