// Level 5's images (the fixed-size ones through LoadImageSlot and
// LoadImagePair), byte tables, extra images and maps (folder l5_dta): each
// input read as the level's load reads the one file it replaces (see
// level_files.h).
#include "level_files.h"
#include "levels/level5/images.h"
#include "levels/level5/level5.h"

// The level as a level start loads it, before the first input (a load of
// some 500 files is slower than libFuzzer lets one input take).
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::LoadLevelOnce("l5_dta", ResetLevel5State, LoadLevel5);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::ReadOneFile("l5_dta", data, size, [](const std::string& file, fuzz::ReadBack& back) {
    fuzz::ReadTableFile(level5::LevelImages(), level5::LevelExtras(), level5::kByteTables, file, back);
  });
  return 0;
}
