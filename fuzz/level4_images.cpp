// l4_dta's images, movement tables, extra images and maps, read by name
// through level 4's loaders. The first byte of the input picks the file
// that the rest replaces; that file alone is then read the way the level
// reads it (an image or table into every slot where a set of the level
// loads it, the extra images, or a map into the planes of the level) and
// every image it gave is drawn as the playfield draws sprites. The whole
// level is loaded once at the start, from the generated files, so that the
// planes and the other slots stand as in play.
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/game_state.h"
#include "fuzz_machine.h"
#include "levels/level4/level4.h"
#include "levels/level4/level4_private.h"
#include "platform/loaders.h"
#include "platform/sprite_draw.h"

namespace {

namespace fs = std::filesystem;

const char* const kFiles[] = {"SIN80.dta",    "SIN70.dta",  "SIN12.dta",   "SIN-5.dta",   "SIN2x80.dta", "SIN20.dta",
                              "FELS1.dta",    "FELS1.dt2",  "SCHERE1.dta", "SCHERE1.dt2", "GESCHUE.dta", "SPUCK1.dta",
                              "LIB-L-1A.dt2", "EXTRA6.dta", "T-KLEIN.dta", "1wald.inc",   "1wald3.inc",  "KAEF-R2.dt2"};
constexpr int kFileCount = sizeof kFiles / sizeof kFiles[0];

void PutLevelData() {
  static bool copied = false;
  if (copied) return;
  for (const auto& entry : fs::directory_iterator(fuzz::GeneratedData() / "l4_dta"))
    fuzz::PutGenerated(entry.path().filename().string(), "l4_dta/" + entry.path().filename().string());
  copied = true;
}

void Restore(const char* name) {
  fs::copy_file(fuzz::GeneratedData() / "l4_dta" / name, fuzz::DataRoot() / name, fs::copy_options::overwrite_existing);
}

bool EndsWith(const std::string& s, const char* tail) {
  const std::size_t n = std::strlen(tail);
  return s.size() >= n && s.compare(s.size() - n, n, tail) == 0;
}

void Draw(std::uint8_t* image, int fine) {
  if (image) DrawPlanarSprite(BlockSpan(image), 4000, fine & 3);
}

// The level as the start loads it, once, from the generated files.
void LoadLevelOnce() {
  static bool loaded = false;
  if (loaded) return;
  fuzz::ResetFiles();
  ResetLevel4State();
  if (!fuzz::RunGameCode([] { LoadLevel4(); })) std::abort();
  loaded = true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  PutLevelData();
  LoadLevelOnce();
  const std::string name = kFiles[data[0] % kFileCount];
  fuzz::PutFile(name, data + 1, size - 1);
  fuzz::ResetFiles();
  std::vector<int> slots;
  if (EndsWith(name, ".inc")) {
    fuzz::RunGameCode([&] { Level4LoadMap(name.c_str()); });
  } else if (name.rfind("EXTRA", 0) == 0) {
    if (fuzz::RunGameCode([] { Level4LoadExtraImages(); }))
      fuzz::RunGameCode([] {
        for (int kind = 0; kind < kExtraImageKinds; ++kind) Draw(ExtraImages[kind], kind);
      });
  } else {
    const std::string base = name.substr(0, name.size() - 4);
    if (fuzz::RunGameCode([&] { slots = Level4LoadImageFile(base.c_str()); }))
      fuzz::RunGameCode([&] {
        for (int slot : slots) Draw(ImageSlots[slot], slot);
      });
  }
  Restore(name.c_str());
  // The next input finds the generated file in its slots again.
  if (!EndsWith(name, ".inc") && name.rfind("EXTRA", 0) != 0) {
    const std::string base = name.substr(0, name.size() - 4);
    fuzz::ResetFiles();
    if (!fuzz::RunGameCode([&] { Level4LoadImageFile(base.c_str()); })) std::abort();
  }
  return 0;
}
