// Level 1's images, byte tables and maps (folder l1_old), read by the
// level's load hook with the input in place of one file (see
// level_files.h). The bee's hover reads 35 bytes of SIN-4 by index, so a
// load that did not stop must have left at least those.
#include "level_files.h"
#include "levels/level1/level1.h"
#include "platform/arena.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::LoadLevelWithInput(
      "l1_old", data, size, [] {}, LoadLevel1,
      [] {
        constexpr int kSin4Slot = 189, kSin4Bytes = 35;
        if (BlockSpan(ImageSlots[kSin4Slot]).size() < kSin4Bytes) {
          std::fprintf(stderr, "SIN-4 loaded with fewer than %d bytes\n", kSin4Bytes);
          std::abort();
        }
      });
  return 0;
}
