// The end of level 4: the count after the final arena and the hand-over to
// level 5, which changes into the next level's folder, loads its sheets,
// images and map and starts its first part.
#include <set>

#include "engine/game_state.h"
#include "engine/level_start.h"
#include "engine/overlay.h"
#include "levels/common/enter_level.h"
#include "levels/common/level_sheets.h"
#include "levels/common/slots.h"
#include "levels/level4/images.h"
#include "levels/level4/level4.h"
#include "levels/level4/level4_private.h"
#include "platform/arena.h"
#include "platform/block_map.h"
#include "platform/common_data.h"
#include "platform/loaders.h"
#include "platform/palette.h"
#include "platform/pictures.h"

using namespace part3;

namespace {

constexpr int kEndCountFrames = 40;
constexpr int kLevel4SlotLast = 219;

// The level's images go back to the heap before the next level loads its
// own: slots 0..219 of both tables and the extra images, each block once.
void ReleaseLevel4Images() {
  ReleaseImageSlots(0, kLevel4SlotLast);
  std::set<std::uint8_t*> freed;
  for (const level4::ExtraFile& row : level4::kExtraImages) {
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
  FreeLevelSheets(4);
  BlockMap.sheet_plane = nullptr;
  BlockMap.tile_plane = nullptr;
  DetachHeroOverlay();
  ReleaseLevel4Images();
  EnterLevel(
      {.level = 5, .hand_over = true, .folder_must_exist = true, .camera_mode_set = true, .vehicle_stopped = true});
}
