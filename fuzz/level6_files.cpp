// Level 6's images (the fixed-size ones through LoadImageSlot and
// LoadImagePair), byte tables, extra images and maps (folder l6_dta): each
// input read as the level's load reads the one file it replaces (see
// level_files.h).
#include "level_files.h"
#include "levels/level6/images.h"
#include "levels/level6/level6.h"

// The level as a level start loads it, before the first input (a load of
// some 500 files is slower than libFuzzer lets one input take).
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::LoadLevelOnce(
      "l6_dta", [] {}, LoadLevel6);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const ByteTable kTables[] = {level6::kSin1, level6::kSin2, level6::kSin3};
  fuzz::ReadOneFile("l6_dta", data, size, [](const std::string& file, fuzz::ReadBack& back) {
    fuzz::ReadTableFile(level6::LevelImages(), level6::LevelExtras(), kTables, file, back);
  });
  return 0;
}
