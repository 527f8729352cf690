// Level 6's load, init and restart hooks: the images and the two maps, the
// start view and collision colours, and the way back after a lost life.
#include <cstdint>

#include "engine/extras.h"
#include "engine/game_state.h"
#include "engine/level_start.h"
#include "levels/common/colour_ranges.h"
#include "levels/common/image_files.h"
#include "levels/common/jump_profiles.h"
#include "levels/common/view_place.h"
#include "levels/level6/images.h"
#include "levels/level6/level6.h"
#include "platform/loaders.h"

namespace {

// Extras that a lost life takes out of the inventory, in this order.
constexpr int kDroppedAtRestart[] = {15, 16, 17, 8, 23};

void LoadImages() {
  LoadImageFiles(level6::LevelImages());
  CheckByteTable(level6::kSin1);
  CheckByteTable(level6::kSin2);
  CheckByteTable(level6::kSin3);
}

}  // namespace

void LoadLevel6() {
  LoadLevelFiles(LoadImages, level6::LevelExtras(), "level6.inc");
  LoadLevelMap("level62.inc", false);
  LEVELPART = 2;
}

// The shot-only ranges stay as they are.
constexpr ColourRange kSolid[] = {{104, 113}, {146, 148}};
constexpr ColourRange kSpriteColours[] = {{36, 87}};
constexpr ColourRanges kColourRanges = {kSolid, kSpriteColours, {}, kKeepCount, {}, 0};

void InitLevel6() {
  SetPosition({643, 1078, 274, 8954, 59, 8, 476, 0, 12852, 1});
  LEVELPART = 2;
  SetColourRanges(kColourRanges);
}

void RestartLevel6(int x, int y) {
  (void)x;
  (void)y;
  for (int kind : kDroppedAtRestart)
    if (ExtraNotCarried(kind) == 0) RemoveExtra(kind);
  SetNormalJump();
  SetPosition({594, 132, 274, 8481, 59, 12, 16, 0, 12852, 1});
}
