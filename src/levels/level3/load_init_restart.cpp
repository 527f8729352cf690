// Level 3's load, init and restart hooks: the level's images from
// "dta_1.fil", the vampire's flight path, the speech buffer and the block
// map; the start position, collision colours and formation picks; and the
// way back to the last checkpoint after a lost life.
#include <cstdio>

#include "engine/blocks.h"
#include "engine/enemy_bar.h"
#include "engine/extras.h"
#include "engine/game_state.h"
#include "engine/level_start.h"
#include "engine/shots.h"
#include "levels/common/colour_ranges.h"
#include "levels/common/jump_profiles.h"
#include "levels/common/view_place.h"
#include "levels/level3/images.h"
#include "levels/level3/level3.h"
#include "levels/level3/level3_private.h"
#include "platform/arena.h"
#include "platform/block_map.h"
#include "platform/common_data.h"
#include "platform/fatal.h"
#include "platform/loaders.h"
#include "platform/random.h"
#include "sound/channels.h"

std::uint8_t* PathTable = nullptr;
std::uint8_t* SavedShotImage = nullptr;

namespace {

// The flight-path block of the last load, given back at the next one (level
// 2 points PathTable at blocks of its own).
std::uint8_t* LoadedPathBlock = nullptr;

// The alternative starts of InitLevel3 (StartPosition 0 is the normal one).
constexpr ViewPlace kStarts[6] = {
    {626, 183, 1106, 8506, 76, 11, 28, 6, 14688, 3},     {417, 1528, 1378, 9178, 22, 13, 700, 2, 8856, 3},
    {533, 1393, 1122, 9111, 89, 15, 632, 6, 16416, 1},   {268, 2152, 610, 9490, 66, 15, 1012, 6, 13932, 1},
    {-11, 3586, 1346, 10207, 153, 2, 1732, 4, 23004, 3}, {62, 3312, 1330, 10070, 137, 14, 1592, 4, 21276, 3},
};

// Where a restart puts the view, by checkpoint (0..10), and after a death in
// part 3.
constexpr ViewPlace kRestartViews[11] = {
    {626, 183, 1106, 8506, 76, 11, 28, 6, 14688, 3},    {424, 1700, 1378, 9265, 22, 5, 788, 2, 8856, 1},
    {510, 716, 1122, 8773, 89, 4, 296, 0, 16416, 1},    {289, 1937, 834, 9383, 127, 15, 904, 6, 20520, 3},
    {278, 2468, 834, 9648, 127, 5, 1172, 2, 20520, 1},  {311, 2162, 610, 9495, 66, 2, 1020, 4, 13932, 1},
    {174, 3004, 1346, 9916, 153, 5, 1440, 2, 23004, 1}, {40, 4006, 1346, 10417, 153, 8, 1940, 0, 23004, 1},
    {92, 3893, 722, 10360, 15, 7, 1884, 6, 8424, 3},    {127, 3651, 1074, 10239, 44, 3, 1764, 6, 11232, 3},
    {159, 3075, 1074, 9951, 44, 4, 1476, 0, 11232, 3},
};
constexpr ViewPlace kPart3RestartView = {107, 3465, 706, 10147, 2, 0, 1672, 0, 6696, 1};

// The flight path files and their three path marks, by VampireVariant.
struct PathVariant {
  const char* file;
  int marks[3];
};
constexpr PathVariant kPathVariants[7] = {
    {"VAMP1", {200, 318, 1612}}, {"VAMP2", {800, 790, 1240}}, {"VAMP3", {250, 490, 1272}}, {"VAMP4", {250, 490, 1272}},
    {"VAMP5", {260, 282, 1272}}, {"VAMP6", {260, 282, 1272}}, {"VAMP7", {420, 282, 1272}},
};
constexpr int kOutOfRangeVariant = 3;

// Extra kinds that share another kind's image: {kind, the kind it takes}.
constexpr int kSharedExtraImages[][2] = {
    {1, 0},  {2, 0},   {3, 0},   {5, 4},   {6, 4},   {7, 4},   {9, 8},   {10, 8},
    {11, 8}, {13, 12}, {14, 12}, {25, 23}, {27, 26}, {39, 38}, {49, 38}, {40, 20},
};

// Story extras that a lost life takes out of the inventory, in this order.
constexpr int kDroppedAtRestart[] = {15, 16, 17, 28, 23, 8, 9, 10, 11, 31, 34};

// Collision colours.
constexpr ColourRange kSolidRanges[] = {{110, 123}, {129, 142}, {147, 147}, {86, 86},
                                        {208, 208}, {213, 213}, {236, 236}, {239, 239}};
constexpr ColourRange kSpriteRanges[] = {{1, 103}, {105, 108}};
constexpr ColourRange kShotOnlyRanges[] = {{44, 58}};
constexpr std::uint8_t kSwitchable[] = {43,  49,  50,  51,  52, 53, 52, 52, 56, 57, 67, 68, 72, 77, 86, 139, 208,
                                        208, 208, 208, 208, 36, 37, 38, 39, 40, 41, 42, 44, 47, 58, 76, 76,  208};
constexpr int kSwitchFull = 21;  // the colours behind it are written but not switched
constexpr ColourRanges kColourRanges = {kSolidRanges, kSpriteRanges, kShotOnlyRanges, 1, kSwitchable, kSwitchFull};

std::int16_t ReadInt16(const std::uint8_t* p) { return static_cast<std::int16_t>(p[0] | (p[1] << 8)); }

void WriteInt16(std::uint8_t* p, int value) {
  p[0] = static_cast<std::uint8_t>(value & 0xFF);
  p[1] = static_cast<std::uint8_t>((value >> 8) & 0xFF);
}

void ReadLevelArchive() {
  OpenArchive("dta_1.fil");
  for (const level3::ArchiveMember& m : level3::kLevelMembers) {
    if (m.size2 == 0) ReadArchiveImage(m.slot, m.size1);
    else ReadArchivePair(m.slot, m.size1, m.size2);
  }
  for (const level3::ExtraMember& e : level3::kLevelExtraMembers) ReadArchiveExtra(e.kind, e.size);
  CloseArchive();
  for (const auto& shared : kSharedExtraImages) ExtraImages[shared[0]] = ExtraImages[shared[1]];
}

void PickFormations() {
  int* f = &V(kFormationVar);
  if (FormationOverride == -1) {
    f[0] = Random(4);
    f[1] = Random(3);
    f[2] = Random(3);
    f[3] = Random(4) + 1;
    f[4] = Random(4) + 1;
    f[5] = Random(4) + 1;
    f[6] = Random(2);
    f[7] = Random(2);
    f[8] = Random(4);
    return;
  }
  const int v = FormationOverride;
  f[0] = f[8] = v < 3 ? v : 3;
  f[1] = f[2] = v < 2 ? v : 2;
  f[6] = f[7] = v < 1 ? v : 1;
  f[3] = Random(4) + 1;
  f[4] = Random(4) + 1;
  f[5] = Random(4) + 1;
}

// ---- pieces of the restart rows ----

void DoorColumn() {
  S(kGateState) = -1;
  ReplaceBlock(68, 90, 3, 184);
  ReplaceBlock(68, 91, 3, 76);
  ReplaceBlock(68, 92, 3, 21);
  ReplaceBlock(68, 93, 3, 20);
}

void BridgeCells() {
  ReplaceBlock(213, 93, 3, 153);
  ReplaceBlock(214, 93, 3, 154);
}

void PartTwoMarks() {
  for (Slot slot : {kLoweredMonsterDone, kStalkersGone, kRestartMarkA, kRestartMarkB, kChamberHatchesDone, kRatDone})
    S(slot) = 1;
}

void WestDoorsOpen() {
  S(kFallingRowATrigger) = -1;
  S(kFallingRowBTrigger) = -1;
}

void VampireBeatenSlots() {
  if (V(kVampireBeatenVar) == 1) {
    S(kVampireBeaten) = 3;
    S(kVampireFight) = 0;
  }
}

void PressDropped() {
  S(kWeight) = 2;
  S(kPress) = 38;
}

// The restart row of the checkpoint, after the view has been placed.
void ApplyRestartRow(int checkpoint) {
  switch (checkpoint) {
    case 0:
      if (V(kGateOpenVar) == 1) DoorColumn();
      break;
    case 1:
      WestDoorsOpen();
      if (V(kLairDoneVar) == 1) {
        S(kWitchPhaseSlot) = 11;
        S(kFrontDoorCounter) = -1;
        S(kFallingRowB2) = 11;
        S(kBackDoorCounter) = 22;
        BridgeCells();
        if (ExtraNotCarried(30)) S(kPlatformsReset) = 1;
      }
      DoorColumn();
      break;
    case 2:
      ApplyGuardDeal();
      S(kWitchPhaseSlot) = 11;
      BridgeCells();
      WestDoorsOpen();
      DoorColumn();
      break;
    case 3:
      ApplyGuardDeal();
      S(kWitchPhaseSlot) = 11;
      BridgeCells();
      WestDoorsOpen();
      S(kLoweredMonsterDone) = 1;
      S(kStalkersGone) = 1;
      S(kStalkersEntered) = -1;
      DoorColumn();
      break;
    case 4:
      S(kWitchPhaseSlot) = 11;
      S(kStalkersGone) = 1;
      S(kLoweredMonsterDone) = 1;
      VampireBeatenSlots();
      VampireRealm = 1;
      DoorColumn();
      break;
    case 5:
      VampireRealm = 1;
      S(kWitchPhaseSlot) = 11;
      VampireBeatenSlots();
      S(kStalkersGone) = 1;
      S(kLoweredMonsterDone) = 1;
      DoorColumn();
      break;
    case 6:
      ApplyGuardDeal();
      RatBossDefeated = 0;
      for (Slot slot : {kLoweredMonsterDone, kStalkersGone, kRestartMarkA, kRestartMarkB}) S(slot) = 1;
      S(kChamberDoorOpens) = 1;
      break;
    case 7:
      ApplyGuardDeal();
      PartTwoMarks();
      break;
    case 8:
      ApplyGuardDeal();
      PartTwoMarks();
      S(kRockTextPage) = -1;
      S(kRockExtraTaken) = -1;
      break;
    case 9:
      ApplyGuardDeal();
      PartTwoMarks();
      PressDropped();
      ReplaceBlock(449, 72, 3, 83);
      break;
    default:
      ApplyGuardDeal();
      PartTwoMarks();
      PressDropped();
      S(kMiddleDoorClose) = -1;
      S(kMiddleDoorOpen) = -1;
      ReplaceBlock(449, 72, 3, 83);
      break;
  }
}

}  // namespace

void ResetLevel3State() {
  PathTable = nullptr;
  LoadedPathBlock = nullptr;
  SavedShotImage = nullptr;
  for (std::uint8_t*& p : SavedImageSlots) p = nullptr;
}

void LoadVampirePath(int index) {
  const PathVariant& variant = kPathVariants[index >= 0 && index <= 6 ? index : kOutOfRangeVariant];
  FreeHeapBlock(LoadedPathBlock);
  LoadedPathBlock = nullptr;
  PathTable = nullptr;
  LoadDtaSlot(kPathSlot, variant.file);
  PathTable = LoadedPathBlock = ImageSlots[kPathSlot];
  const long bytes = static_cast<long>(BlockSpan(PathTable).size());
  if (bytes < 2) FatalStop("\n\r%s.dta: no point count in the flight path\n\r", variant.file);
  const int room = static_cast<int>((bytes - 2) / 4);
  const int count = ReadInt16(PathTable);
  if (count > room) WriteInt16(PathTable, room);
  if (count < 0) WriteInt16(PathTable, 0);
  for (int i = 0; i < 3; ++i) V(kPathMarkVar + i) = variant.marks[i];
}

int VampirePathLength() { return PathTable ? ReadInt16(PathTable) : 0; }

void VampirePathPoint(int index, int* vx, int* vy) {
  *vx = *vy = 0;
  if (index < 0 || index >= VampirePathLength()) return;
  *vx = ReadInt16(PathTable + 2 + 4 * index);
  *vy = ReadInt16(PathTable + 4 + 4 * index);
}

void LoadLevel3() {
  VampireVariant = FormationOverride != -1 ? FormationOverride : RandomByClock(7);
  if (VampireVariant < 0 || VampireVariant > 6) VampireVariant = kOutOfRangeVariant;
  LoadVampirePath(VampireVariant);
  ReadLevelArchive();
  SpeechBuffer = MegaAlloc(kSpeechBufferBytes);
  LoadMapNew("level4.inc");
}

void InitLevel3() {
  SetPosition(kStarts[0]);
  if (StartPosition == 1) {
    SetPosition(kStarts[1]);
    // The start lies east of the gate of kind 17: the gate stands open, as
    // after a restart behind it (else no push to the right would move him).
    DoorColumn();
  } else if (StartPosition == 2) {
    ApplyGuardDeal();
    SetPosition(kStarts[2]);
  } else if (StartPosition == 4) {
    SetPosition(kStarts[4]);
    // The start lies in the second part, behind the witch's lair: it starts
    // there, as start 5 does (else the first part's first frame, east of the
    // lair, would start the witch's fight and swap her images in for the
    // rest of the game).
    LEVELPART = 2;
  } else if (StartPosition == 3) {
    SetPosition(kStarts[3]);
    VampireRealm = 1;
    V(kRealmVisitedVar) = 1;
  } else if (StartPosition == 5) {
    SetPosition(kStarts[5]);
    S(kChamberHatchesDone) = 1;
    S(kKnightPause) = -20;
    S(kKnightTalk) = -2;
    S(kKnightTextCount) = -1;
    S(kKnightTextPage) = -1;
    TalkFrames = 0;
    for (int i = 0; i < 9; ++i) TakeWeapon(1);
    LEVELPART = 2;
  }
  SetColourRanges(kColourRanges);
  HeroShown = 1;
  HideEnemyBar();
  SeedRandom(static_cast<std::uint32_t>(RandomByClock(1000)));
  PickFormations();
}

void RestartLevel3(int x, int y) {
  (void)x;
  (void)y;
  for (int kind : kDroppedAtRestart)
    if (ExtraNotCarried(kind) == 0) RemoveExtra(kind);
  if (SuperWeaponOn == 1) {
    SuperWeaponOn = 0;
    CurrentWeapon = V(kSavedWeaponVar);
    MaxShots = V(kSavedWeaponVar + 1);
    ShotRange = V(kSavedWeaponVar + 2);
    FireNeedsCadence = V(kSavedWeaponVar + 3);
    HeroShotImage = SavedShotImage;
  }
  SetNormalJump();
  CameraLeftLimit = 96;
  CameraRightLimit = 9999;
  if (LEVELPART > 2) {
    LoadMap("Level4.inc");
    LEVELPART = 2;
    SetPosition(kPart3RestartView);
  } else {
    LoadMap("Level4.inc");
    LEVELPART = Level3Checkpoint > 5 ? 2 : 1;
    const int c = Level3Checkpoint >= 0 && Level3Checkpoint <= 10 ? Level3Checkpoint : 10;
    SetPosition(kRestartViews[c]);
    ApplyRestartRow(c);
  }
  CheckpointFlashTimer = 1;
}

void ApplyGuardDeal() {
  S(kGuardsDeal) = 1;
  RemoveExtra(29);
  S(kGuardBPage) = -1;
  S(kGuardBPause) = -1;
  for (int i = 0; i < 4; ++i) ReplaceBlock(65 + i, 76, 2, 176 + i);
  for (int i = 0; i < 4; ++i) ReplaceBlock(65 + i, 77, 2, 196 + i);
  ReplaceBlock(66, 75, 2, 157);
}
