// Level 5's load, init and restart hooks: the images and the two maps, the
// start view and collision colours, the way back to the last checkpoint
// after a lost life, and the developer start at a checkpoint.
#include <cstdint>

#include "engine/enemy_bar.h"
#include "engine/extras.h"
#include "engine/game_state.h"
#include "engine/level_start.h"
#include "levels/common/colour_ranges.h"
#include "levels/common/image_files.h"
#include "levels/common/jump_profiles.h"
#include "levels/common/view_place.h"
#include "levels/level5/images.h"
#include "levels/level5/level5.h"
#include "levels/level5/level5_private.h"
#include "levels/level5/slots.h"
#include "platform/common_data.h"
#include "platform/loaders.h"
#include "platform/palette.h"

using namespace level5;

int Level5WeaponsSet = 0;

void ResetLevel5State() { Level5WeaponsSet = 0; }

namespace {

constexpr const char* kMainMap = "level5.inc";
constexpr const char* kEndMap = "Level52.inc";

// Extras that a lost life takes out of the inventory, in this order.
constexpr int kDroppedAtRestart[] = {15, 16, 17, 28, 30, 23, 8, 31, 34};

// The collision colours: walls, the colours that send a shot to the sprite
// hook, and the switchable list the part scripts turn on and off.
constexpr ColourRange kSolidRanges[] = {{121, 148}, {163, 174}, {205, 205}, {210, 210}};
constexpr std::uint8_t kSwitchable[] = {26, 55, 61, 66, 80, 81, 72, 83, 84, 86, 87, 88, 89, 90, 91};
constexpr ColourRange kSpriteRanges[] = {{0, 113}};
constexpr ColourRanges kColourRanges = {kSolidRanges, kSpriteRanges, {}, 0, kSwitchable, std::size(kSwitchable)};

// A restart place: the view place, the part, the swim
// value (-1 = unchanged) and what else the row sets.
enum class After { kNothing, kDropAir, kWestSwim, kFishOver, kFishOverFollow, kFishOverFree, kPart4 };
struct RestartRow {
  ViewPlace view;
  int part;
  int swim;
  After after;
};
// Row 0 is checkpoint 0 (none reached), rows 1..11 the checkpoints, row 12
// the part-4 place once the end arena was reached. Checkpoint 8 is the last
// one a life lost east of the dive can have stored (the dive may miss 9's
// box): its row puts the view back to following the swimming hero and the
// scroll steps back to the first, or the view would scroll him away.
constexpr RestartRow kRestartRows[] = {
    {{584, 126, 226, 8478, 11, 13, 16, 2, 7668, 1}, 1, -1, After::kNothing},
    {{593, 689, 338, 8759, 123, 15, 280, 6, 19764, 3}, 1, -1, After::kDropAir},
    {{573, 377, 1507, 8603, 151, 14, 124, 4, 22788, 3}, 1, 0, After::kNothing},
    {{503, 1426, 835, 9128, 131, 1, 652, 2, 20628, 1}, 1, 0, After::kNothing},
    {{327, 2306, 308, 9568, 93, 1, 1092, 2, 16524, 1}, 2, 1, After::kNothing},
    {{245, 2244, 914, 9537, 47, 6, 1060, 4, 11556, 1}, 2, 0, After::kNothing},
    {{279, 2364, 1805, 9597, 123, 8, 1120, 0, 19764, 1}, 2, 0, After::kNothing},
    {{391, 2115, 2573, 9472, 76, 3, 996, 6, 14688, 3}, 2, 0, After::kNothing},
    {{572, 1699, 2061, 9264, 53, 3, 788, 6, 12204, 1}, 3, 0, After::kWestSwim},
    {{435, 1769, 3250, 9299, 101, 14, 820, 4, 17388, 1}, 3, 0, After::kFishOverFollow},
    {{463, 3393, 3235, 10111, 86, 15, 1632, 6, 15768, 3}, 3, 1, After::kFishOverFree},
    {{589, 131, 365, 8480, 150, 13, 16, 2, 22680, 3}, 4, 1, After::kFishOver},
    {{522, 394, 141, 8828, 84, 1, 136, 2, 15876, 1}, 4, 1, After::kPart4},
};
constexpr int kPart4Row = 12;

void Place(const RestartRow& row) { SetPosition(row.view); }

void LoadImages() {
  LoadImageFiles(level5::LevelImages());
  for (const level5::ByteTable& t : level5::kByteTables) CheckByteTable(t);
  for (int i = 0; i < level5::kAngelSlots; ++i) ImageSlots[level5::kAngelFirstSlot + i] = CommonTable[kCommonAngel + i];
}

// The air the cabin hands out: a player reaches checkpoint 3, under water,
// only through the cabin, where the hero stands for the captain's speech
// beside it.
constexpr int kAirKind = 35;
constexpr int kCabinAirFrames = 5000;
// Checkpoints 5 to 9, 11 and the end arena lie under water too, reached
// only with the air of the cliff top (extra 35 of the second part, 8000
// frames), which the third part's free swim east of the dive does not use.
constexpr int kCliffAirFrames = 8000;
bool UnderWaterStart(int p) { return p == 3 || (p >= 5 && p <= 9) || p >= 11; }

// A start at checkpoint p (1..11, 12 = the end arena) as a restart there
// would place the hero, with the story flags of the way there set, at
// checkpoint 3 with the cabin's air and at the later ones under water with
// the cliff top's.
void DeveloperStart(int p) {
  if (p >= 1) Level5Marker1Shown = 1;
  if (p >= 3) Level5DoorOpened = 1;
  if (p >= 6) Level5SwimExtraTaken = 1;
  if (p == 12) Level5Part4Reached = 1;
  Level5Checkpoint = p <= kLevel5Checkpoints ? p : 0;
  RestartLevel5(EdgeXAbsPos, EdgeYAbsPos);
  if (UnderWaterStart(p) && ExtraNotCarried(kAirKind) != 0) {
    StoreExtra(kAirKind);
    ExtraTimer = p == 3 ? kCabinAirFrames : kCliffAirFrames;
  }
}

}  // namespace

void LoadLevel5() {
  // The angel slots hold common images, which the freeing of the slots leaves alone.
  if (!LoadLevelFiles(LoadImages, level5::LevelExtras(), kMainMap))
    LoadLevelMap(LEVELPART >= 4 ? kEndMap : kMainMap, false);
}

void InitLevel5() {
  Place(kRestartRows[0]);
  LEVELPART = 1;
  SetColourRanges(kColourRanges);
  ShotColourMode = 1;
  ShotWallColourCount = 0;
  FullHeightSideTest = 0;
  const int p = StartPosition;
  if (StartLevelNumber == 5 && LevelNumber == 5 && p >= 1 && p <= kPart4Row) {
    StartPosition = 0;  // used up by this start
    DeveloperStart(p);
  }
}

void RestartLevel5(int x, int y) {
  (void)x;
  (void)y;
  for (int kind : kDroppedAtRestart)
    if (ExtraNotCarried(kind) == 0) RemoveExtra(kind);
  SetNormalJump();
  CameraLeftLimit = 96;
  CameraRightLimit = 9999;
  if (Level5GaugeUsed > 200 && Level5GaugeFull - Level5GaugeUsed < 200) Level5GaugeUsed -= 200;
  PaletteChoice = 1;
  LoadLevelMap(Level5Checkpoint >= kLevel5Checkpoints || Level5Part4Reached != 0 ? kEndMap : kMainMap, false);

  const int n = Level5Part4Reached == 1                                           ? kPart4Row
                : Level5Checkpoint >= 0 && Level5Checkpoint <= kLevel5Checkpoints ? Level5Checkpoint
                                                                                  : 0;
  const RestartRow& row = kRestartRows[n];
  Place(row);
  LEVELPART = row.part;
  if (row.swim >= 0) {
    HeroFigureA = row.swim;  // not diving
    HeroFigureB = row.swim;  // dry
  }
  switch (row.after) {
    case After::kNothing: break;
    case After::kDropAir:
      if (ExtraNotCarried(35) == 0) RemoveExtra(35);
      ExtraTimer = 0;
      break;
    case After::kWestSwim:
      Level5ScrollStep = 0;
      CameraMode = 1;
      break;
    case After::kFishOverFollow:
      FishArenaState = 2;
      Level5ScrollStep = 0;
      CameraMode = 1;
      break;
    case After::kFishOverFree:
      FishArenaState = 2;
      Level5ScrollStep = 0;
      CameraMode = 0;
      break;
    case After::kFishOver:
      FishArenaState = 2;
      CameraMode = 1;
      break;
    case After::kPart4:
      FishArenaState = 2;
      S(kEndStage) = -4;
      CameraMode = 1;
      HeroOnLand = 0;
      ShowEnemyBar();
      break;
  }
  if (Level5DoorOpened == 1) {
    S(kDoorAnimation) = 1;
    S(kExtra15Taken) = -1;
  }
  if (Level5SwimExtraTaken == 1 && Level5Checkpoint > 5) {
    S(kSwimExtraSlot) = -1;
    if (CameraMode == 1) HeroOnLand = 0;
  }
  Level5Checkpoint = 0;
  Level5CheckRestart();
}
