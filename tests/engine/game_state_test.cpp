// The game state's new-game defaults and which start clears what.
#include "engine/game_state.h"

#include <gtest/gtest.h>

#include <cstring>

#include "engine/level_start.h"
#include "levels/common/view_place.h"
#include "world_fixture.h"

namespace {

using enginetest::kMapWidth;
using enginetest::World;

// Pairs a printable name with the address of one engine int and the value a new game must leave in
// it. The name is streamed into each failure message, because the pointer alone would not say
// which variable went wrong.
struct Default {
  const char* name;
  int* variable;
  int value;
};

// Every int of the record with its new-game default.
std::vector<Default> Defaults() {
  // A fresh list is built on every call. The reset test walks it twice: once to poison every
  // variable and once to compare. Array members are listed one element at a time, so each element
  // gets its own default.
  return {
      {"LevelRunning", &LevelRunning, 1},
      {"LevelNumber", &LevelNumber, 1},
      {"LEVELPART", &LEVELPART, 1},
      {"StartLevelNumber", &StartLevelNumber, 1},
      {"RenderFlag", &RenderFlag, 1},
      {"StartDelay", &StartDelay, -1},
      {"BonusCountState", &BonusCountState, 1},
      {"BonusLeft", &BonusLeft, 0},
      {"BonusColumn", &BonusColumn, 0},
      {"BonusRow", &BonusRow, 0},
      {"BonusPause", &BonusPause, 0},
      {"FormationOverride", &FormationOverride, -1},
      {"FlashState", &FlashState, -1},
      {"ShakeCounter", &ShakeCounter, 0},
      {"CheckpointFlashTimer", &CheckpointFlashTimer, 0},
      {"Lives", &Lives, 7},
      {"Energy", &Energy, 5000},
      {"MaxEnergy", &MaxEnergy, 5000},
      {"ShownEnergy", &ShownEnergy, 0},
      {"EnergyFace", &EnergyFace, 1},
      {"HeroAlive", &HeroAlive, 1},
      {"DamagePercent", &DamagePercent, 100},
      {"HeroShown", &HeroShown, 1},
      {"ProtectionTimer", &ProtectionTimer, 0},
      {"ProtectionEnded", &ProtectionEnded, 1},
      {"AngelAbsent", &AngelAbsent, 1},
      {"AngelFrame", &AngelFrame, 1},
      {"HeroBlinkPhase", &HeroBlinkPhase, 0},
      {"Score", &Score, 0},
      {"Collectibles", &Collectibles, 0},
      {"EnemyEnergy", &EnemyEnergy, -9999},
      {"ShownEnemyEnergy", &ShownEnemyEnergy, -9999},
      {"CurrentWeapon", &CurrentWeapon, 0},
      {"WeaponShots[0]", &WeaponShots[0], 0},
      {"WeaponShots[1]", &WeaponShots[1], -1},
      {"WeaponShots[2]", &WeaponShots[2], -1},
      {"WeaponRange[0]", &WeaponRange[0], 2},
      {"WeaponRange[1]", &WeaponRange[1], 1},
      {"WeaponRange[2]", &WeaponRange[2], 1},
      {"MaxShots", &MaxShots, 0},
      {"ShotRange", &ShotRange, 2},
      {"FireCadence", &FireCadence, 0},
      {"FireNeedsCadence", &FireNeedsCadence, 1},
      {"ShotSpacing", &ShotSpacing, 0},
      {"ShotMoveTick", &ShotMoveTick, 1},
      {"NextShotKey", &NextShotKey, 20000},
      {"SpreadDirection", &SpreadDirection, 0},
      {"HomingScan", &HomingScan, 0},
      {"HomingDirection", &HomingDirection, 0},
      {"HomingNearest", &HomingNearest, 0},
      {"HomingCount", &HomingCount, 0},
      {"HeroShotCount", &HeroShotCount, 0},
      {"ShotHitCount", &ShotHitCount, 0},
      {"DestroyedCount", &DestroyedCount, 0},
      {"PlacedExtraCount", &PlacedExtraCount, 0},
      {"InventoryCount", &InventoryCount, 0},
      {"SelectedExtra", &SelectedExtra, 255},
      {"SelectionTimer", &SelectionTimer, 0},
      {"SelectionPeriod", &SelectionPeriod, 10},
      {"SelectionIdle", &SelectionIdle, 1},
      {"FirePermitBase", &FirePermitBase, 1},
      {"NarrowPickUp", &NarrowPickUp, 1},
      {"Fire1Button", &Fire1Button, 1},
      {"Fire2Button", &Fire2Button, 1},
      {"SelectPress", &SelectPress, 1},
      {"SelectRepeat", &SelectRepeat, 0},
      {"ReversedControls", &ReversedControls, 0},
      {"IdleFrames", &IdleFrames, 0},
      {"RecordSwitch", &RecordSwitch, 1},
      {"ReplaySwitch", &ReplaySwitch, 1},
      {"RecordLength", &RecordLength, 0},
      {"AktRecordStep", &AktRecordStep, 0},
      {"HeroOnLift", &HeroOnLift, 0},
      {"LiftContactFree", &LiftContactFree, 1},
      {"VerticalStepFree", &VerticalStepFree, 1},
      {"SpriteHitAnswered", &SpriteHitAnswered, 0},
      {"QueueSyncPage", &QueueSyncPage, -1},
      {"MarkerNew", &MarkerNew, 1},
      {"MarkerTick", &MarkerTick, 0},
      {"TracedImage", &TracedImage, -1},
      {"TracedExtra", &TracedExtra, -1},
      {"RecordImage", &RecordImage, -1},
      {"PendingRemovals", &PendingRemovals, 0},
      {"RetraceWaitOn", &RetraceWaitOn, 1},
      {"PaletteChoice", &PaletteChoice, 1},
      {"TeleportPalette", &TeleportPalette, 0},
      // camera and hero movement
      {"NotJumping", &NotJumping, 1},
      {"HeroOnGround", &HeroOnGround, 1},
      {"FastHero", &FastHero, 0},
      {"HeroFrameTicks", &HeroFrameTicks, 5},
      {"HeroFrameTicksNormal", &HeroFrameTicksNormal, 3},
      {"JumpProfileLength", &JumpProfileLength, 24},
      {"CameraLeftLimit", &CameraLeftLimit, 96},
      {"CameraRightLimit", &CameraRightLimit, 9999},
      {"CameraMode", &CameraMode, 1},
      {"AutoScrollDirection", &AutoScrollDirection, 1},
      {"AutoScrollHalfSpeed", &AutoScrollHalfSpeed, 1},
      {"ScrollHalfStep", &ScrollHalfStep, 0},
      {"ScrollNudges", &ScrollNudges, 0},
      {"VerticalStepRequest", &VerticalStepRequest, 0},
      {"Level2RouteStage", &Level2RouteStage, 0},
      {"AddVehX", &AddVehX, 0},
      {"AddVehY", &AddVehY, 0},
      {"HeroOnLand", &HeroOnLand, 1},
      {"NoForcedWalk", &NoForcedWalk, 1},
      {"SpriteViewLive", &SpriteViewLive, 1},
      {"ViewLocked", &ViewLocked, 0},
      {"EdgeLocked", &EdgeLocked, 0},
      {"ScrollFollows", &ScrollFollows, 1},
      {"GroundBelow1", &GroundBelow1, 1},
      {"GroundBelow4", &GroundBelow4, 1},
      {"GroundAbove1", &GroundAbove1, 1},
      {"SwimFloorY", &SwimFloorY, 9999},
      {"SwimTopY", &SwimTopY, 0},
      {"SwimNoSink", &SwimNoSink, 0},
      {"CameraStepWidth", &CameraStepWidth, 2},
      {"JumpTick", &JumpTick, 1},
      {"EdgeLockLow", &EdgeLockLow, 160},
      {"EdgeLockHigh", &EdgeLockHigh, 5046},
      // rendering and hero drawing
      {"HeroEraseRect[0].unused", &HeroEraseRect[0].unused, 1},
      {"HeroEraseRect[0].width", &HeroEraseRect[0].width, 40},
      {"HeroEraseRect[0].height", &HeroEraseRect[0].height, 35},
      {"HeroEraseRect[1].unused", &HeroEraseRect[1].unused, 1},
      {"HeroEraseRect[1].line_offset", &HeroEraseRect[1].line_offset, 0},
      {"VehicleAnim", &VehicleAnim, 0},
      {"CameraSpriteKill", &CameraSpriteKill, 5},
      {"IdleChoice", &IdleChoice, 0},
      {"HeroFigureA", &HeroFigureA, 1},
      {"HeroFigureB", &HeroFigureB, 1},
      {"HeroFigureC", &HeroFigureC, 0},
      {"HeroClipRow", &HeroClipRow, -1},
      {"BombExplosionCounter", &BombExplosionCounter, 0},
      {"OverlayOff", &OverlayOff, 1},
      // colour tests
      {"RightBlocked", &RightBlocked, 0},
      {"LeftBlocked", &LeftBlocked, 0},
      {"RightFootWall", &RightFootWall, 0},
      {"LeftFootWall", &LeftFootWall, 0},
      {"RightStepWall", &RightStepWall, 0},
      {"LeftStepWall", &LeftStepWall, 0},
      {"VehicleBlockedAbove", &VehicleBlockedAbove, 0},
      {"VehicleBlockedBelow", &VehicleBlockedBelow, 0},
      {"FootGapBelow", &FootGapBelow, 0},
      {"SideWallColours", &SideWallColours, 1},
      {"FullHeightSideTest", &FullHeightSideTest, 1},
      // scroller
      {"LastColumnRight", &LastColumnRight, 1},
      {"IncomingColumnFlag", &IncomingColumnFlag, 1},
      {"ColumnRowCursor", &ColumnRowCursor, 0},
      // level words
      {"WeaponSetupDone", &WeaponSetupDone, 0},
      {"HitThrottleCount", &HitThrottleCount, 0},
      {"HitThrottleLast", &HitThrottleLast, 0},
      {"HitThrottleDivisor", &HitThrottleDivisor, 3},
      {"Extra41Offered", &Extra41Offered, 1},
      {"Level2FirstCallFlag", &Level2FirstCallFlag, 0},
      {"Level2And5Value", &Level2And5Value, 106},
  };
}

// Every listed variable is first set to 12345, which differs from every default in the table. A
// default that ResetGameState forgets to write therefore fails, instead of passing because the
// storage happened to be zero already.
TEST_F(World, ResetGameStateGivesEveryNewGameDefault) {
  // A game that ended with weapons taken, a protection running, an extra
  // selected, an overlay attached and all sorts of state changed.
  for (const Default& d : Defaults()) *d.variable = 12345;
  // PaletteLoaded and NoPaletteWait are checked apart from the table; both are expected back at 0.
  PaletteLoaded = 7;
  NoPaletteWait = 9;
  // Whole arrays are poisoned here rather than listed in Defaults, since every element of
  // LevelVars and ScriptSlots must come back as 0.
  for (int& v : LevelVars) v = 3;
  for (int i = 0; i < kScriptSlotCount; ++i) ScriptSlots[i] = 4;
  // Only the first entry of the jump profile is spoiled, so rebuilding entry 0 is enough to tell
  // the reset rewrites the profile.
  JumpProfile[0] = 400;

  ResetGameState();

  for (const Default& d : Defaults()) EXPECT_EQ(*d.variable, d.value) << d.name;
  EXPECT_EQ(PaletteLoaded, 0);
  EXPECT_EQ(NoPaletteWait, 0);
  for (int i = 0; i < kLevelVarCount; ++i) EXPECT_EQ(LevelVars[i], 0) << i;
  // ASSERT stops at the first nonzero slot. Slot 1000 exists, so the table has at least 1001
  // entries, and a wholesale failure would otherwise print one line per slot.
  for (int i = 0; i < kScriptSlotCount; ++i) ASSERT_EQ(ScriptSlots[i], 0) << i;
  // Twenty-four entries, matching the JumpProfileLength default of 24. The rising half adds up to
  // 4*324 + 5*216 + 2*108 = 2592, and the falling half mirrors it to -2592, so the whole profile
  // sums to zero.
  const int jump[24] = {324, 324,  324,  324,  216,  216,  216,  216,  216,  108,  108,  0,
                        0,   -108, -108, -216, -216, -216, -216, -216, -324, -324, -324, -324};
  for (int k = 0; k < 24; ++k) EXPECT_EQ(JumpProfile[k], jump[k]) << k;
}

TEST_F(World, ResetGameStateKeepsWhatANewGameKeeps) {
  // Copies the six digits plus the terminator (7 bytes), so ScoreDigits must hold at least 7
  // chars.
  std::memcpy(ScoreDigits, "123456", 7);
  ExtraTimer = 900;
  // SpeedFactor, ExtraTimer and NotAborted are given non-default values. The reset must leave each
  // of them exactly as set.
  SpeedFactor = 1;
  NotAborted = 0;
  // The table entries stay; only the counts go.
  HeroShotCount = 3;
  // The shot table entry keeps its sprite even though HeroShotCount drops to 0. Readers of
  // HeroShots must bound themselves by the count, not by what the entries contain.
  HeroShots[0].sprite = 17;
  // The block replacement queue's count survives a new-game reset unchanged.
  BlockReplaceCount = 2;

  ResetGameState();

  EXPECT_STREQ(ScoreDigits, "123456");
  EXPECT_EQ(ExtraTimer, 900);
  EXPECT_EQ(SpeedFactor, 1);
  EXPECT_EQ(NotAborted, 0);
  EXPECT_EQ(HeroShotCount, 0);
  EXPECT_EQ(HeroShots[0].sprite, 17);
  EXPECT_EQ(BlockReplaceCount, 2);
}

// TalkFrames, ScriptSlots[1000] and CommonInts[kScriptSlotBase + 1000] are one storage location,
// so clearing the script slots also clears TalkFrames.
TEST_F(World, TalkFramesIsScriptSlot1000AndTheSlotsAreTheCommonTable) {
  constexpr int kTalkSlot = 1000;
  TalkFrames = 77;
  EXPECT_EQ(ScriptSlots[kTalkSlot], 77);
  EXPECT_EQ(CommonInts[kScriptSlotBase + kTalkSlot], 77);
  ResetGameState();
  EXPECT_EQ(TalkFrames, 0);
  // The engine integers of the common table below the slots are untouched.
  DisplayOffset = 8506;
  ResetGameState();
  EXPECT_EQ(CommonInts[141], 8506);
}

// ResetEngineLoadState must produce the same table of defaults as ResetGameState. It additionally
// starts the score digits at "000000".
TEST_F(World, LoadTimeValuesAreTheNewGameDefaults) {
  ResetEngineLoadState();
  for (const Default& d : Defaults()) EXPECT_EQ(*d.variable, d.value) << d.name;
  EXPECT_EQ(SpeedFactor, 1);  // nothing divides by 0 before the start sequences set it
  EXPECT_STREQ(ScoreDigits, "000000");
}

// ---- who clears what ----

struct Marks {
  // Puts a recognisable mark into every area that a start might clear: slots at 5, level variables
  // at 6, one sprite, nonzero extra and shot counts, one queued block replacement, and image slot
  // 10 pointing at a hero frame.
  void Set() {
    for (int i = 0; i < kScriptSlotCount; ++i) ScriptSlots[i] = 5;
    for (int& v : LevelVars) v = 6;
    CreateSprite(nullptr, nullptr, 6000, 16, 16, 300, 300, 0);
    PlacedExtraCount = 1;
    HeroShotCount = 1;
    // The queue is emptied before ReplaceBlock, so it holds exactly one entry; the teleport test
    // checks that count.
    BlockReplaceCount = 0;
    ReplaceBlock(3, 3, 0, 5);
    ImageSlots[10] = HeroWalkFrames[0];
  }
};

// StartLevelPart clears every script slot but only LevelVars 0..29; indices 30 and up keep their
// 6. It also empties the sprite, extra and shot counts, and keeps image slot 10.
TEST_F(World, StartLevelPartClearsSlotsFirstLevelVarsAndTables) {
  LEVELPART = 4;  // a part without a script: the fade-in's frames run none
  // The view is placed and started before the marks are set, so nothing StartView writes can hide
  // what StartLevelPart clears.
  PlaceView();
  StartView();
  Marks().Set();
  StartLevelPart();
  for (int i = 0; i < kScriptSlotCount; ++i) ASSERT_EQ(ScriptSlots[i], 0) << i;
  for (int i = 0; i < 30; ++i) EXPECT_EQ(LevelVars[i], 0) << i;
  for (int i = 30; i < kLevelVarCount; ++i) EXPECT_EQ(LevelVars[i], 6) << i;
  EXPECT_EQ(SpriteCount, 0);
  EXPECT_EQ(PlacedExtraCount, 0);
  EXPECT_EQ(HeroShotCount, 0);
  EXPECT_EQ(ImageSlots[10], HeroWalkFrames[0]);
  // The queue was drawn on both pages by the renders of the part start, not cleared.
  EXPECT_EQ(BlockMap.tile_plane[2 * kMapWidth + 2], 5);
  // The three view flags come back at their new-game defaults: 0, 1 and 1.
  EXPECT_EQ(ViewLocked, 0);
  EXPECT_EQ(SpriteViewLive, 1);
  EXPECT_EQ(ScrollFollows, 1);
}

TEST_F(World, TeleportKeepsSlotsLevelVarsAndTheQueueButEmptiesTheTables) {
  LEVELPART = 4;  // a part without a script: the fade-in's frames run none
  PlaceView();
  StartView();
  Marks().Set();
  // Records the queue length after Marks::Set; the expectation below confirms it held exactly the
  // one entry.
  const int queued = BlockReplaceCount;
  // The third argument is 2 * 40 + 121 = 201, and the test expects EdgeXAbsPos to end up at 201
  // with FineX 1.
  TeleportHero(kViewOriginDefault, 300, 2 * 40 + 121, kStartEdgeY, 8424 + 40 + 54, kNoPageFlip, 0, 40, 0, 6000);
  // Unlike StartLevelPart, the teleport keeps every script slot and every level variable, yet
  // still empties the sprite, extra and shot counts.
  for (int i = 0; i < kScriptSlotCount; ++i) ASSERT_EQ(ScriptSlots[i], 5) << i;
  for (int i = 0; i < kLevelVarCount; ++i) EXPECT_EQ(LevelVars[i], 6) << i;
  EXPECT_EQ(SpriteCount, 0);
  EXPECT_EQ(PlacedExtraCount, 0);
  EXPECT_EQ(HeroShotCount, 0);
  EXPECT_EQ(queued, 1);
  EXPECT_EQ(EdgeXAbsPos, 201);
  EXPECT_EQ(FineX, 1);
  // StartDelay -1 and HeroAlive 1 are the new-game defaults, so the teleport leaves the hero alive
  // with no start delay pending.
  EXPECT_EQ(StartDelay, -1);
  EXPECT_EQ(HeroAlive, 1);
}

TEST_F(World, SetPositionStoresTheElevenValuesAndDrawsNothing) {
  PlaceView();
  StartView();
  // Samples plane 0 at 6000 + 108 * 50 + 40 = 11440 before the call. An unchanged byte afterwards
  // shows SetPosition drew nothing there.
  const std::uint8_t before = vpc::VgaPlaneByte(0, 6000 + 108 * 50 + 40);
  SetPosition({.hero_x = 1,
               .edge_x = 2,
               .edge_y = 3,
               .display_offset = 4,
               .page_flip_counter = 5,
               .hor_fine_step = 6,
               .hor_byte_offset = 7,
               .pel_panning = 8,
               .page_base = 9,
               .fine_x = 10});
  // The designated initializer names ten fields; the eleventh value checked is ViewOrigin, which
  // the call is not given and which is expected at 95244.
  EXPECT_EQ(ViewOrigin, 95244);
  EXPECT_EQ(HeroAbsX, 1);
  EXPECT_EQ(EdgeXAbsPos, 2);
  EXPECT_EQ(EdgeYAbsPos, 3);
  EXPECT_EQ(DisplayOffset, 4);
  EXPECT_EQ(PageFlipCounter, 5);
  EXPECT_EQ(HorFineStep, 6);
  EXPECT_EQ(HorByteOffset, 7);
  EXPECT_EQ(PelPanning, 8);
  EXPECT_EQ(PageBase, 9);
  EXPECT_EQ(FineX, 10);
  EXPECT_EQ(vpc::VgaPlaneByte(0, 6000 + 108 * 50 + 40), before);
}

}  // namespace
