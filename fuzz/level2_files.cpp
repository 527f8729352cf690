// Level 2's images, fixed-size images and extra images, the end monster's
// path and the byte tables, and the maps (folder l2_dta), read by the
// level's load hook with the input in place of one file (see
// level_files.h). Every byte the level's table readers can reach is then
// read through them.
#include "level_files.h"
#include "levels/level2/level2.h"
#include "levels/level2/level2_private.h"

// The level's folder copied into the data root before the first input.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::CopyLevelFolder("l2_dta");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::LoadLevelWithInput(
      "l2_dta", data, size, [] {}, LoadLevel2,
      [] {
        int sum = 0;
        for (int slot = 0; slot < 215; ++slot)
          for (int i = -1; i <= 260; ++i) sum += Level2TableByte(slot, i);
        (void)sum;
      });
  return 0;
}
