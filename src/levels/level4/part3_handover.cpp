// The end of level 4: the count after the final arena and the hand-over to
// level 5, which changes into the next level's folder, loads its sheets,
// images and map and starts its first part.
#include <set>

#include "engine/game_state.h"
#include "engine/level_start.h"
#include "engine/overlay.h"
#include "levels/common/level_sheets.h"
#include "levels/common/slots.h"
#include "levels/level4/images.h"
#include "levels/level4/level4.h"
#include "levels/level4/level4_private.h"
#include "levels/level5/level5.h"
#include "machine/dos.h"
#include "platform/arena.h"
#include "platform/block_map.h"
#include "platform/common_data.h"
#include "platform/fatal.h"
#include "platform/loaders.h"
#include "platform/palette.h"
#include "platform/pictures.h"

using namespace part3;

namespace {

constexpr int kEndCountFrames = 40;
constexpr int kLevel4Sheets = 9;
constexpr int kLevel4SlotLast = 219;

void ChangeDirectory(const char* name) {
  if (!vpc::DosChDir(name)) FatalStop("\n\rFile not found error: %s", name);
}

// The level's images go back to the heap before the next level loads its
// own: slots 0..219 of both tables and the extra images, each block once.
void ReleaseLevel4Images() {
  ReleaseImageSlots(0, kLevel4SlotLast);
  std::set<std::uint8_t*> freed;
  for (const level4::ExtraRow& row : level4::kExtraImages) {
    std::uint8_t*& image = ExtraImages[row.kind];
    if (image != nullptr && freed.insert(image).second) FreeHeapBlock(image);
    image = nullptr;
  }
  ResetLevel4State();
}

}  // namespace

int Level4Part3EndCount() {
  int& count = S(kEndCountSlot);
  if (count <= 0) return 0;
  count += 1;
  if (count < kEndCountFrames) return 1;
  Level4HandOverToLevel5();
  return 1;
}

void Level4HandOverToLevel5() {
  FadeOut();
  for (int s = 0; s < kLevel4Sheets; ++s) {
    FreeHeapBlock(TileSheets[s]);
    TileSheets[s] = nullptr;
  }
  BlockMap.sheet_plane = nullptr;
  BlockMap.tile_plane = nullptr;
  DetachHeroOverlay();
  ChangeDirectory("..");
  ChangeDirectory("l5_dta");
  LevelNumber = 5;
  LEVELPART = 1;
  ReleaseLevel4Images();
  InitLevel5();
  CameraMode = 1;
  LoadLevelSheets(5);
  LoadLevel5();
  AddVehX = 0;
  AddVehY = 0;
  StartLevelPart();
  LEVELPART = 1;
}
