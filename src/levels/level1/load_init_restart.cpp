// Level 1's load hook, its start values and its restart after a lost life.
#include <cstring>

#include "engine/blocks.h"
#include "engine/enemy_bar.h"
#include "engine/extras.h"
#include "engine/game_state.h"
#include "engine/level_start.h"
#include "engine/overlay.h"
#include "engine/sprites.h"
#include "levels/common/arena_view.h"
#include "levels/common/colour_ranges.h"
#include "levels/common/image_files.h"
#include "levels/common/jump_profiles.h"
#include "levels/common/view_place.h"
#include "levels/level1/images.h"
#include "levels/level1/level1.h"
#include "levels/level1/level1_private.h"
#include "machine/dos.h"
#include "platform/arena.h"
#include "platform/block_map.h"
#include "platform/checked_read.h"
#include "platform/loaders.h"
#include "platform/pictures.h"
#include "platform/random.h"
#include "sound/sound.h"

namespace {

// LoadLevel1 frees the heap images in slots 0 to 199 of both image tables before loading this
// level's images.
constexpr int kFreedSlots = 200;

// InitLevel1 places the view here, and it is also entry 0 of kPart1And2Views, so a restart at
// checkpoint 0 puts the view back where a fresh start puts it.
constexpr ViewPlace kPart1Start = {609, 169, 162, 8499, 112, 15, 20, 6, 18360, 3};
// RestartPart1Or2 indexes this table by Level1Checkpoint 0 to 4; any other checkpoint returns
// there before a place is set.
constexpr ViewPlace kPart1And2Views[5] = {
    kPart1Start,
    {594, 834, 162, 8832, 112, 0, 356, 0, 18360, 1},
    {693, 187, 642, 8508, 101, 2, 32, 4, 17388, 3},
    {432, 1659, 162, 9244, 112, 1, 768, 2, 18360, 1},
    {717, 476, 674, 8652, 133, 4, 176, 0, 20844, 3},
};
// RestartPart3 picks one of these four by checkpoints 7 to 10.
constexpr ViewPlace kCheckpoint7 = {583, 915, 1650, 8872, 131, 4, 396, 0, 20628, 2};
constexpr ViewPlace kCheckpoint8 = {93, 1867, 1762, 9348, 80, 3, 872, 6, 15120, 3};
constexpr ViewPlace kCheckpoint9 = {217, 1507, 2322, 9168, 148, 4, 692, 0, 22788, 3};
constexpr ViewPlace kCheckpoint10 = {298, 948, 2770, 8889, 110, 6, 412, 4, 18360, 1};
// Checkpoint 6 has two places, chosen by Level1BeeShotDown: this one while the bee lives, the next
// once it is shot down.
constexpr ViewPlace kCheckpoint6Alive = {498, 1507, 850, 9168, 143, 3, 692, 6, 22248, 1};
constexpr ViewPlace kCheckpoint6Beaten = {443, 1502, 850, 9166, 143, 10, 688, 4, 22248, 1};
// The fallback of RestartPart3 for any checkpoint not matched above, such as 5, or 6 once
// Level1Part3Progress is above 2.
constexpr ViewPlace kPart3Entry = {552, 1242, 1202, 9036, 8, 1, 560, 2, 7452, 0};
// RestartBossRoom uses this place whenever Level1BossState is positive.
constexpr ViewPlace kBossRoom = {525, 302, 98, 8566, 48, 10, 88, 4, 11448, 1};

// The colour ranges of the hero's and the shots' tests.
constexpr std::uint8_t kSwitchableColours[27] = {46, 46, 50, 51, 52, 53, 63, 64, 65,  66,  67,  68,  69, 78,
                                                 79, 72, 73, 74, 75, 76, 77, 72, 213, 216, 236, 237, 238};

// The extra kinds a restart takes away, in this order.
constexpr int kKindsLostAtRestart[6] = {15, 16, 17, 8, 34, 23};

// Each loader letter picks a loader: 'D' and 'P' have their own, and any other letter falls
// through to LoadDtaDt2Slot.
void LoadSlot(char loader, int slot, const char* name) {
  switch (loader) {
    case 'D': LoadDtaSlotMega(slot, name); break;
    case 'P': LoadDtaDt2SlotMega(slot, name); break;
    default: LoadDtaDt2Slot(slot, name); break;
  }
}

// A run with no names is the father's run: for each frame 1 to kLevel1FatherFrames it loads every
// strip from 0, filling slots in order from first_slot. With 2 strips, frame 1 strip 1 lands in
// first_slot + 1 and frame 2 strip 0 in first_slot + 2.
void LoadRun(const Level1ImageRun& run) {
  if (run.names == nullptr) {
    int slot = run.first_slot;
    for (int f = 1; f <= kLevel1FatherFrames; ++f)
      for (int s = 0; s < kLevel1FatherStrips; ++s) {
        char name[32];
        Level1FatherStripName(f, s, name);
        LoadSlot(run.loader, slot++, name);
      }
    return;
  }
  // Otherwise names is a list split by spaces, and each word fills the next slot: "ab cd" puts
  // "ab" in first_slot and "cd" in first_slot + 1.
  int slot = run.first_slot;
  const char* p = run.names;
  while (*p != '\0') {
    const char* end = std::strchr(p, ' ');
    const std::size_t length = end != nullptr ? std::size_t(end - p) : std::strlen(p);
    char name[16] = {};
    // Words longer than 15 characters are cut to 15, so the zeroed 16-byte buffer keeps its
    // terminating zero.
    std::memcpy(name, p, length < sizeof name - 1 ? length : sizeof name - 1);
    LoadSlot(run.loader, slot++, name);
    p += length;
    if (*p == ' ') ++p;
  }
}

// The shared pairs are copied only after every extra image has loaded, so pair[0] gets the image
// already loaded for pair[1].
void LoadExtraImages() {
  for (const Level1ExtraImage& e : kLevel1ExtraImages) LoadExtraImageMega(e.kind, e.name);
  for (const auto& pair : kLevel1SharedExtraImages) ExtraImages[pair[0]] = ExtraImages[pair[1]];
}

// Runs only once, while kLevel1FormationsDrawn is 0; later loads keep the formations already
// drawn.
void DrawFormations() {
  if (V(kLevel1FormationsDrawn) != 0) return;
  V(kLevel1FormationsDrawn) = 1;
  if (FormationOverride == -1) {
    SeedRandom(std::uint32_t(RandomByClock(1000)));
    V(kLevel1FormationA) = Random(3);
    V(kLevel1FormationB) = Random(2);
    // C is drawn after a new seed and one discarded draw, so these calls must stay in this order
    // to give the same C for a given seed.
    SeedRandom(std::uint32_t(RandomByClock(1000)));
    Random(2);
    V(kLevel1FormationC) = Random(2);
    V(kLevel1FormationD) = Random(2);
    return;
  }
  // With an override, A takes the value capped at 2 and B, C and D take it capped at 1: an
  // override of 2 gives A 2 and the others 1, while 0 gives all four 0.
  const int f = FormationOverride;
  V(kLevel1FormationA) = f < 2 ? f : 2;
  V(kLevel1FormationB) = V(kLevel1FormationC) = V(kLevel1FormationD) = f < 1 ? f : 1;
}

// The shot-only range is written but not counted: the lower tombs count it
// while the view is in their trial room.
constexpr ColourRange kSolid[] = {{128, 141}};
constexpr ColourRange kSpriteColours[] = {{49, 119}, {120, 128}};
constexpr ColourRange kShotOnly[] = {{63, 78}};
// The 27 at the end must match the length of kSwitchableColours.
constexpr ColourRanges kColourRanges = {kSolid, kSpriteColours, kShotOnly, 0, kSwitchableColours, 27};

// The father creature beaten, as the part scripts keep it.
void FatherMarks() {
  S(kFatherDeathSeries) = -1;
  S(kFatherStoneThrown) = 0;
  S(kFatherStoneDone) = 1;
  S(kBabyTalkPage) = -1;
  S(kBabyTalkTimer) = -1;
  S(kGuard4Timer) = 10;
}

// The father's place at checkpoint 1: columns 121..127, rows 12..17.
void ClearFatherPlace() {
  // Columns 121 to 127 take rows 12 to 17. p alternates with the column, so even offsets get 32,
  // 52, 31, 51, 32, 52, while odd ones, such as column 122, get 31, 51, 32, 52, 31, 51.
  for (int i = 0; i <= 6; ++i) {
    const int p = i % 2;
    const int blocks[6] = {32 - p, 52 - p, 31 + p, 51 + p, 32 - p, 52 - p};
    for (int r = 0; r < 6; ++r) ReplaceBlock(121 + i, 12 + r, 0, blocks[r]);
  }
}

// Checkpoint 2 loads the side area's map, the same one ExitToSideArea loads; every other
// checkpoint loads the main map.
void RestartPart1Or2() {
  Level1LoadMap(Level1Checkpoint == 2 ? "2tomb2.inc" : "2tomb.inc");
  LEVELPART = 1;
  const int n = Level1Checkpoint;
  if (n < 0 || n > 4) return;
  // The place is set before the checkpoint's marks, and checkpoints above 4 leave the view where
  // it was.
  SetPosition(kPart1And2Views[n]);
  switch (n) {
    case 1:
      if (Level1FatherBeaten == 1) {
        FatherMarks();
        ClearFatherPlace();
      }
      break;
    case 2:
      LEVELPART = 2;
      if (Level1FatherBeaten == 1) FatherMarks();
      break;
    // Checkpoints 3 and 4 always count the father as beaten. The key door values of -100 fall
    // outside every range that OpenKeyDoor and CloseKeyDoor act on, so both doors stay as rebuilt.
    case 3:
    case 4:
      FatherMarks();
      Level1RebuildWall();
      S(kPart1Phase) = 1;
      S(kKeyDoorA) = -100;
      S(kKeyDoorB) = -100;
      // Checkpoint 4 also opens the upper passage and marks the dwarf's scene done.
      if (n == 4) {
        S(kPassageOpen) = 1;
        S(kDwarfTalkPage) = -1;
        S(kDwarfTalkTimer) = -1;
        S(kDwarfTalkDone) = 1;
        S(kDwarfHopDirection) = -1;
        S(kDwarfWalkState) = 4;
        Level1Part1Progress = 1;
      }
      break;
    default: break;
  }
}

// Replaces the four blocks of row 77 in columns 124 to 127 and marks the cart wall as blown.
void GateBlocks() {
  ReplaceBlock(124, 77, 0, 70);
  ReplaceBlock(125, 77, 0, 31);
  ReplaceBlock(126, 77, 0, 32);
  ReplaceBlock(127, 77, 0, 31);
  S(kCartWallBlown) = 1;
}

// Replaces rows 79 to 82 of column 98.
void WellBlocks() {
  ReplaceBlock(98, 79, 0, 31);
  ReplaceBlock(98, 80, 0, 51);
  ReplaceBlock(98, 81, 0, 32);
  ReplaceBlock(98, 82, 0, 52);
}

// The sprite, placed-extra and hero-shot counts are emptied before the arena view is locked and
// the enemy bar is shown.
void RestartBossRoom() {
  SetPosition(kBossRoom);
  Level1BossState = -1;
  SpriteCount = 0;
  PlacedExtraCount = 0;
  HeroShotCount = 0;
  Level1ArenaView();
  LEVELPART = 3;
  Level1CandleOverlay();
  ShowEnemyBar();
}

// Tested in order: checkpoints 7 to 10, then 6 with the bee shot down, then 6 with part 3 progress
// at 2 or less, then the entry place. Every branch ends with the candle overlay.
void RestartPart3() {
  const int n = Level1Checkpoint;
  if (n >= 7 && n <= 10) {
    SetPosition(n == 7 ? kCheckpoint7 : n == 8 ? kCheckpoint8 : n == 9 ? kCheckpoint9 : kCheckpoint10);
    GateBlocks();
    WellBlocks();
    // From checkpoint 8 on, both walkers below and both pairs are counted as gone; from 9 on, the
    // staircase is also marked.
    if (n >= 8) {
      S(kWalkerBelowAGone) = 1;
      S(kWalkerBelowBGone) = 1;
      S(kPairADead) = -1;
      S(kPairBDead) = -1;
    }
    if (n >= 9) S(kStairState) = -1;
  } else if (n == 6 && Level1BeeShotDown == 1) {
    SetPosition(kCheckpoint6Beaten);
    GateBlocks();
    S(kBeeState) = 9;
    S(kHoneyDrop) = 1;
    S(kLever) = 1;
    ReplaceBlock(141, 64, 0, 206);
    S(kBeeTextPage) = -1;
    S(kBeeTextTimer) = -1;
    S(kNestSwitch) = 3;
    ReplaceBlock(176, 54, 0, 208);
  } else if (n == 6 && Level1Part3Progress <= 2) {
    GateBlocks();
    SetPosition(kCheckpoint6Alive);
  } else {
    SetPosition(kPart3Entry);
  }
  Level1CandleOverlay();
}

// A developer start at checkpoint P (1..10) of a level start: the level
// ends its start as a restart at that checkpoint would, with the father and
// the baby done. P 11 is the boss room: checkpoint 10 with the fight begun,
// the end monster's images and the room's sheets.
void DeveloperStart(int p) {
  // A p of 11 restarts at checkpoint 10. A p below 5 leaves LEVELPART as it was, so the part 1 and
  // 2 branch of RestartLevel1 runs only if LEVELPART is already 1 or 2.
  Level1Checkpoint = p == 11 ? 10 : p;
  Level1FatherBeaten = 1;
  Level1BabyDone = 1;
  if (p >= 5) {
    LEVELPART = 3;
    Level1LoadPart3Sheets();
  }
  if (p == 11) {
    // A positive boss state makes RestartLevel1 load "2tomb4.inc" and go into RestartBossRoom.
    Level1BossState = 1;
    LoadLevel1BossImages();
    Level1LoadBossSheets();
  }
  RestartLevel1(EdgeXAbsPos, EdgeYAbsPos);
}

}  // namespace

void Level1LoadMap(const char* name) {
  // A LoadMap result of 0 stops the game with the file's name.
  if (LoadMap(name) == 0) StopFileNotFound(name);
}

void Level1LoadPart3Sheets() {
  // Each sheet reload is wrapped by the music interrupt's install and removal: 9 sheets here, 7
  // for the boss.
  InstallMusicIsr();
  for (int i = 0; i < 9; ++i) ReloadTileSheet(i, kLevel1Part3Sheets[i]);
  RemoveMusicIsr();
}

void Level1LoadBossSheets() {
  InstallMusicIsr();
  for (int i = 0; i < 7; ++i) ReloadTileSheet(i, kLevel1BossSheets[i]);
  RemoveMusicIsr();
}

// Three of these arguments repeat kBossRoom's 302, 98 and 8566.
void Level1ArenaView() { LockArenaViewAt(243, 383, 302, 98, 8566); }

void Level1CandleOverlay() {
  // Overlay frames 0 to 3 come from image slots 86 to 89.
  for (int i = 0; i < 4; ++i) OverlayFrames[i] = ImageSlots[86 + i];
  AttachHeroOverlay(4, 2);
}

void LoadLevel1() {
  for (int slot = 0; slot < kFreedSlots; ++slot)
    for (int table = 0; table < 2; ++table) {
      // Both tables are walked for each slot, and each freed pointer is set to null so no later
      // pass frees it again; pointers that are not heap blocks are left alone.
      std::uint8_t*& image = ImageSlots[slot + table * kImageSlotsPerTable];
      if (IsHeapBlock(image)) {
        FreeHeapBlock(image);
        image = nullptr;
      }
    }
  vpc::DosChDir("..");
  vpc::DosChDir("l1_old");
  SpeechBuffer = MegaAlloc(kSpeechBufferBytes);
  for (const Level1ImageRun& run : kLevel1ImageRuns) LoadRun(run);
  CheckByteTable(kLevel1HoverTable);
  // The extra images load only when a plane of the block map is null.
  if (BlockMap.sheet_plane == nullptr || BlockMap.tile_plane == nullptr) LoadExtraImages();
  // "2tomb3.inc" goes through LoadMapNew before "2tomb.inc" is loaded by Level1LoadMap.
  if (LoadMapNew("2tomb3.inc") == 0) StopFileNotFound("2tomb3.inc");
  Level1LoadMap("2tomb.inc");
  DrawFormations();
}

void InitLevel1() {
  SetPosition(kPart1Start);
  SetColourRanges(kColourRanges);
  const int p = StartPosition;
  // A developer start needs level 1 and a StartPosition from 1 to 11; any other value keeps the
  // plain part 1 start.
  if (LevelNumber == 1 && p >= 1 && p <= 11) {
    StartPosition = 0;  // used up by this start
    DeveloperStart(p);
  }
}

// x and y are not used. Each of the six kinds is removed only while it is carried, that is, while
// ExtraNotCarried gives 0.
void RestartLevel1(int x, int y) {
  (void)x;
  (void)y;
  for (int kind : kKindsLostAtRestart)
    if (ExtraNotCarried(kind) == 0) RemoveExtra(kind);
  SetNormalJump();
  if (LEVELPART == 1 || LEVELPART == 2) {
    RestartPart1Or2();
  } else {
    // A boss state of 0 loads "2tomb3.inc" and any other value "2tomb4.inc", but only a positive
    // state goes to the boss room.
    Level1LoadMap(Level1BossState == 0 ? "2tomb3.inc" : "2tomb4.inc");
    LEVELPART = 3;
    if (Level1BossState > 0) {
      RestartBossRoom();
      return;
    }
    RestartPart3();
  }
  // Every restart path gets the checkpoint flash except the boss room, which returns before this
  // line.
  CheckpointFlashTimer = 1;
}
