// Level 5's images (the fixed-size ones through LoadImageSlot and
// LoadImagePair), byte tables, extra images and maps (folder l5_dta), read
// by the level's load hook with the input in place of one file (see
// level_files.h).
#include "level_files.h"
#include "levels/level5/level5.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::LoadLevelWithInput("l5_dta", data, size, ResetLevel5State, LoadLevel5, [] {});
  return 0;
}
