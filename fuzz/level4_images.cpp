// l4_dta's images and movement tables, read by name through level 4's load
// hook and the loaders of the part changes. The first byte of the input
// picks the file that the rest replaces; every image is then drawn as the
// playfield draws sprites.
#include <filesystem>

#include "engine/game_state.h"
#include "fuzz_machine.h"
#include "levels/level4/level4.h"
#include "levels/level4/level4_private.h"
#include "platform/sprite_draw.h"

namespace {

namespace fs = std::filesystem;

const char* const kFiles[] = {"SIN80.dta",   "SIN70.dta",   "SIN12.dta",    "SIN-5.dta",   "SIN2x80.dta",
                              "SIN20.dta",   "FELS1.dta",   "FELS1.dt2",    "SCHERE1.dta", "SCHERE1.dt2",
                              "GESCHUE.dta", "SPUCK1.dta",  "LIB-L-1A.dt2", "EXTRA6.dta",  "T-KLEIN.dta",
                              "1wald.inc",   "1wald3.inc",  "KAEF-R2.dt2"};
constexpr int kFileCount = sizeof kFiles / sizeof kFiles[0];

void PutLevelData() {
  static bool copied = false;
  if (copied) return;
  for (const auto& entry : fs::directory_iterator(fuzz::GeneratedData() / "l4_dta"))
    fuzz::PutGenerated(entry.path().filename().string(), "l4_dta/" + entry.path().filename().string());
  copied = true;
}

void Restore(const char* name) {
  fs::copy_file(fuzz::GeneratedData() / "l4_dta" / name, fuzz::DataRoot() / name,
                fs::copy_options::overwrite_existing);
}

void DrawAll(std::uint8_t* const* images, int count) {
  for (int i = 0; i < count; ++i)
    if (images[i]) DrawPlanarSprite(BlockSpan(images[i]), 4000, i & 3);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  PutLevelData();
  const char* name = kFiles[data[0] % kFileCount];
  fuzz::PutFile(name, data + 1, size - 1);
  fuzz::ResetFiles();
  ResetLevel4State();
  const bool loaded = fuzz::RunGameCode([] {
    LoadLevel4();
    ReleaseImageSlots(11, 71);
    LoadLevel4Part2Images();
    DrawAll(ImageSlots, kImageSlotCount);
    LoadLevel4Part3();
  });
  if (loaded)
    fuzz::RunGameCode([] {
      DrawAll(ImageSlots, kImageSlotCount);
      DrawAll(ExtraImages, kExtraImageKinds);
    });
  Restore(name);
  return 0;
}
