// What costs the hero energy in level 4, one row per cost: the zone or the
// creature (or shot) whose box or touch takes it, what it takes in one frame
// and where its edge lies. Each row puts the hero on the edge, inside, and
// one step outside it, runs one frame of the routine and reads what he lost;
// a pit's row reads the fall frame it starts instead (how long a fall may
// last before it costs the life is in gains_falls_test.cpp).
// Touches are placed against the engine's contact box, so that a row also
// holds the size the routine gives its sprite.
#include <gtest/gtest.h>

#include <string>

#include "engine/blocks.h"
#include "kept_state.h"
#include "part3_fixture.h"
#include "platform/common_data.h"
#include "platform/random.h"

namespace level4test {
namespace {

// What a row's stage has loaded before its frames run.
enum class Stage {
  kObjects,  // no level data: the object routines on plain images
  kArena,    // part 1 with the rodent's fight begun
  kForest,   // part 1
  kCave,     // part 2
  kTower,    // part 3
};

constexpr int kFallFrame = -1;  // the row's cost: a fall into the pit begins (one fall frame counted)

struct Cost;
using PlaceHero = void (*)(const Cost& row, int v);
using RunFrame = void (*)(const Cost& row);

struct Cost {
  const char* name;
  Stage stage;
  int cost;         // energy taken with the hero on the edge (or kFallFrame)
  int at, out;      // the edge (the hero inside) and the step that puts him just outside
  PlaceHero place;  // the hero at v (at, or at + out) and what the frame needs
  RunFrame frame;   // one frame of the routine
  int arg = 0;      // the row's own number for place and frame (a type, a phase)
  int beyond = 0;   // energy taken just outside
};

// ---- the hero's contact box ----

// The engine's contact test (SpriteMissesHero) sees the hero from view x +
// 62 - s to + 75 - s, s 8 while the camera follows a hero with no auto scroll,
// and from view y + 72 to + 107; a sprite meets it with the right half of its
// width and with its foot.
int BoxShift() { return (AutoScrollDirection == 0 || AutoScrollDirection == -100) && CameraMode == 0 ? 8 : 0; }

// The hero just right of a sprite at (x, y) of width w: the sprite's right
// half reaches his box (d 0) or ends one unit short of it (d 1).
void HeroRightOf(int x, int y, int w, int d) {
  AddVehX = AddVehY = 0;
  EdgeXAbsPos = x + w / 2 - 63 + BoxShift() + d;
  EdgeYAbsPos = y - 80;
}

// The hero over a sprite at (x, y) of height h: its foot reaches the top of
// his box (d 0) or ends one line short of it (d 1).
void HeroOver(int x, int y, int h, int d) {
  AddVehX = AddVehY = 0;
  EdgeXAbsPos = x - 66 + BoxShift();
  EdgeYAbsPos = y + h - 72 + d;
}

// The same for the sprite of that key where it stands, w wide.
void HeroRightOfKey(int key, int w, int d) {
  const int e = FindSprite(key);
  ASSERT_GE(e, 0) << key;
  HeroRightOf(SpriteX[e], SpriteY[e], w, d);
}

void View(int x, int y) {
  EdgeXAbsPos = x;
  EdgeYAbsPos = y;
}

// ---- the routines as the level calls them ----

// One frame of the part-1 zones, as the forest's script runs them.
void ZonesFrame(const Cost&) { Level4Part1Zones(); }
void Zones() { Level4Part1Zones(); }

// The zones run with the view at (x, y) until the sprite of that key is out
// (at most frames frames); then the killed entries go.
void ZonesUntilOut(int key, int x, int y, int frames) {
  View(x, y);
  for (int f = 0; f < frames && FindSprite(key) < 0; ++f) Zones();
  ReapAndClearBlockQueue();
  ASSERT_GE(FindSprite(key), 0) << key;
}

void TowerWestFrame(const Cost&) { Level4Part3West(); }
void TeleporterRoomFrame(const Cost&) { Level4TeleporterRoom(); }
// The crushers as their formation runs them, each on its own cycle.
void CrushersFrame(const Cost&) {
  V(kCrusherFormationVar) = 1;
  Level4Part3East();
}

// The runners of row A out from behind rock 3 (runner 4 at x 600).
void RowAOut() {
  View(370, 95);
  CrumblingRocks(kRock3);
  ReapAndClearBlockQueue();
}

// Spore 44 out of the mushroom (shot down: none stands there), at (x, y).
void SporeAt(int x, int y) {
  S(kMushroomHits) = 5;
  S(kSporeClock) = 148;
  View(2450, 150);
  SporeSpitter();
  ReapAndClearBlockQueue();
  const int e = FindSprite(44);
  ASSERT_GE(e, 0);
  SpriteX[e] = x;
  SpriteFineX[e] = 0;
  SpriteY[e] = y;
}

// The lowered crusher bands (type: west edge, east edge).
constexpr int kBands[6][2] = {{}, {2916, 2954}, {3036, 3074}, {3228, 3266}, {3308, 3346}, {3468, 3506}};

// The hopping spore of the first field at (4050, 740), moving right on
// the next frame without leaving its unit.
void HoppingSporeAt4050() {
  View(4000, 700);
  Level4Part3East();
  ReapAndClearBlockQueue();
  const int e = FindSprite(1096);
  ASSERT_GE(e, 0);
  SpriteX[e] = 4050;
  SpriteFineX[e] = 0;
  SpriteY[e] = 740;
  S(kSporeMushroom1Pause + 3) = 3;
}

void CaveFrame(const Cost&) { Level4Part2Cave(); }
void EastEndFrame(const Cost&) { Level4Part1EastEnd(); }
void LavaRoomFrame(const Cost&) { Level4LavaRoom(); }
void TowerEastFrame(const Cost&) { Level4Part3East(); }
void TowerUpperFrame(const Cost&) { Level4Part3Upper(); }
void TowerFrame(const Cost&) { Level4Part3(); }
void ArenaFrame(const Cost&) { Level4ArenaFrame(); }

// Formation 0 of the rodent's arms at cycle frame c.arg after the step.
void ArmCycle(const Cost& c) {
  S(kArmCycle) = c.arg - 1;
  S(kArmCycles) = 0;
}

// The tower's bombers kept away.
void BombersAway() {
  S(kTowerBomberAFirst + 1) = -10000;
  S(kTowerBomberBFirst + 1) = -10000;
}

// The first cave beetle (or the second, with second) out at the top of the
// cave.
void CaveBeetlesOut(bool second) {
  BombersAway();
  View(second ? 1260 : 1020, 185);
  Level4Part3Upper();
  ReapAndClearBlockQueue();
}

const Cost kCosts[] = {
    // ---- the dragonflies ----
    // The level's bombers drop their bombs through their own run; this
    // routine of its own is called by none of them.
    {"DragonflyBombOnTestArguments", Stage::kObjects, 400, 0, 1,
     [](const Cost&, int v) {
       S(kFreeSlots) = 0;
       CreateSprite(ImageSlots[1], nullptr, 1600, 32, 32, 3700, 150, 0);
       HeroRightOf(3704, 163, 16, v);  // dropped at body + (4, 10), falls 3 lines
     },
     [](const Cost&) { DragonflyBombsB(1600, 1601, 1602, 1603, 260, kFreeSlots, 309, 310, 311); }},
    {"DragonflyBody", Stage::kForest, 60, 0, 1,
     [](const Cost&, int v) {
       FixedRandomMode = 1;  // a draw of 5 of 10: the bomber comes from the right
       ZonesUntilOut(1025, 3600, 100, 60);
       FixedRandomMode = 0;
       KillSprite(1028);  // its first bomb gone, the next not due yet
       ReapAndClearBlockQueue();
       S(kBomberAFirst + 8) = 2;
       const int e = FindSprite(1025);
       SpriteX[e] = 3700;
       SpriteFineX[e] = 3;  // the next step of 3 pixels to the left stays in the unit
       HeroRightOf(3700, SpriteY[e], 32, v);
     },
     ZonesFrame},
    {"GunnerBullet", Stage::kTower, 250, 0, 1,
     [](const Cost&, int v) {
       BombersAway();
       View(1700, 100);
       for (int f = 0; f < 60 && FindSprite(1057) < 0; ++f) Level4Part3Upper();
       ReapAndClearBlockQueue();
       const int e = FindSprite(1057);
       ASSERT_GE(e, 0);
       SpriteX[e] = 1950;
       SpriteFineX[e] = 3;
       SpriteY[e] = 420;
       HeroRightOf(1950, 420, 12, v);
     },
     TowerUpperFrame},
    {"GunnerBody", Stage::kTower, 250, 0, 1,
     [](const Cost&, int v) {
       BombersAway();
       View(1700, 100);
       Level4Part3Upper();
       ReapAndClearBlockQueue();
       HeroRightOf(2012, 377, 32, v);
     },
     TowerUpperFrame},

    // ---- skulls, the spiky ball and the cannons ----
    {"SkullPair", Stage::kForest, 40, 0, 1,
     [](const Cost&, int v) {
       ZonesUntilOut(1042, 3700, 200, 1);
       SpriteX[FindSprite(1042)] = 3850;
       SpriteY[FindSprite(1042)] = 250;
       SpriteX[FindSprite(1043)] = 3700;
       HeroRightOf(3850, 250, 20, v);
     },
     ZonesFrame},
    {"SmallSkull", Stage::kForest, 15, 0, 1,
     [](const Cost&, int v) {
       S(kEastSkullPairHits) = -1;  // the pair burst: its small skulls fly
       ZonesUntilOut(1044, 3700, 200, 1);
       SpriteX[FindSprite(1044)] = 3850;
       SpriteY[FindSprite(1044)] = 250;
       HeroRightOf(3850, 250, 20, v);
     },
     ZonesFrame},
    {"SpikyBall", Stage::kForest, 150, 0, 1,
     [](const Cost&, int v) {
       View(4000, 150);
       Zones();
       ReapAndClearBlockQueue();
       HeroRightOf(4180, 236, 32, v);
     },
     ZonesFrame},
    {"CannonShot", Stage::kTower, 200, 0, 1,
     [](const Cost& c, int v) {
       View(560, 1200);
       TowerWestFrame(c);
       ReapAndClearBlockQueue();
       HeroRightOf(618, 1281, 16, v);
     },
     TowerWestFrame},

    // ---- bolts, fire and flash posts of the forest ----
    {"LightningBolt", Stage::kForest, 250, 0, 1,
     [](const Cost&, int v) {
       ZonesUntilOut(1037, 500, 100, 120);
       HeroRightOf(296, 230, 16, v);
     },
     ZonesFrame},
    {"ChainBolt", Stage::kObjects, 250, 0, 1, [](const Cost&, int v) { HeroRightOf(800, 246, 16, v); },
     [](const Cost&) { LightningChain(); }},
    {"FireBall", Stage::kForest, 200, 0, 1,
     [](const Cost&, int v) {
       View(1700, 100);
       S(kWallCStage) = 3;  // wall C is down: the row may start
       S(kFireRow1TimerFirst) = 119;  // the first source throws in this frame
       Zones();
       ReapAndClearBlockQueue();
       HeroRightOf(1820, 238, 16, v);
     },
     ZonesFrame},
    {"FlashPost", Stage::kForest, 250, 0, 1,
     [](const Cost& c, int v) {
       TeleporterRoomFrame(c);
       ReapAndClearBlockQueue();
       HeroRightOf(3710, 374, 16, v);
     },
     TeleporterRoomFrame},

    // ---- the scissor runners: past the hero 5000, cutting in their window ----
    {"RunnerPastTheHero", Stage::kObjects, 5000, 543, -1,
     [](const Cost&, int v) {
       RowAOut();
       View(v, 100);
     },
     [](const Cost&) { ScissorRunners(kRunnerRowA); }},
    {"RunnerACutsEast", Stage::kObjects, 15, 524, -1,
     [](const Cost&, int v) {
       RowAOut();
       View(v, 150);
     },
     [](const Cost&) { ScissorRunners(kRunnerRowA); }},
    {"RunnerACutsWest", Stage::kObjects, 5015, 557, 1,
     [](const Cost&, int v) {
       RowAOut();
       View(v, 150);
     },
     [](const Cost&) { ScissorRunners(kRunnerRowA); }, 0, 5000},
    {"RunnerACutsHigh", Stage::kObjects, 15, 121, -1,
     [](const Cost&, int v) {
       RowAOut();
       View(540, v);
     },
     [](const Cost&) { ScissorRunners(kRunnerRowA); }},
    {"RunnerACutsLow", Stage::kObjects, 15, 164, 1,
     [](const Cost&, int v) {
       RowAOut();
       View(540, v);
     },
     [](const Cost&) { ScissorRunners(kRunnerRowA); }},
    {"RunnerBCuts", Stage::kObjects, 150, 1132, -1,
     [](const Cost&, int v) {
       View(1000, 100);
       ScissorRunners(kRunnerRowB);
       ReapAndClearBlockQueue();
       SpriteX[FindSprite(13)] = 1208;
       View(v, 150);
     },
     [](const Cost&) { ScissorRunners(kRunnerRowB); }},
    {"RunnerCCuts", Stage::kObjects, 45, 3824, -1,
     [](const Cost&, int v) {
       for (int i = 0; i < kBridgeRockCount; ++i) S(kBridgeRockFirst + i) = 1;
       View(v, 150);
     },
     [](const Cost&) { ScissorRunners(kRunnerRowC); }},
    {"LowerRunnerPastTheHero", Stage::kObjects, 5000, 4147, -1, [](const Cost&, int v) { View(v, 715); },
     [](const Cost&) { ScissorRunners(kLowerRunner); }},
    {"LowerRunnerCuts", Stage::kObjects, 150, 4128, -1, [](const Cost&, int v) { View(v, 750); },
     [](const Cost&) { ScissorRunners(kLowerRunner); }},
    {"LowerRunnerCutsHigh", Stage::kObjects, 150, 721, -1, [](const Cost&, int v) { View(4140, v); },
     [](const Cost&) { ScissorRunners(kLowerRunner); }},
    // Once he is past its cutting reach (its x no more than 42 units on) it
    // only takes the 5000 of being behind it.
    {"LowerRunnerCutsNoMoreOncePassed", Stage::kObjects, 5000, 4162, -1, [](const Cost&, int v) { View(v, 750); },
     [](const Cost&) { ScissorRunners(kLowerRunner); }, 0, 5150},

    // ---- the pumpkin, the mines and the morning stars ----
    {"PumpkinSeed", Stage::kObjects, 100, 0, 1,
     [](const Cost&, int v) {
       View(1250, 100);
       for (int f = 0; f < 60 && FindSprite(19) < 0; ++f) PumpkinSpitter();
       ReapAndClearBlockQueue();
       const int e = FindSprite(19);
       ASSERT_GE(e, 0);
       SpriteX[e] = 1250;
       SpriteY[e] = 230;
       HeroRightOf(1250, 230, 16, v);
     },
     [](const Cost&) { PumpkinSpitter(); }},
    {"Pumpkin", Stage::kObjects, 150, 0, 1, [](const Cost&, int v) { HeroRightOf(1348, 160, 32, v); },
     [](const Cost&) { PumpkinSpitter(); }},
    {"MineRowA", Stage::kObjects, 500, 0, 1,
     [](const Cost&, int v) {
       View(1400, 100);
       MineRows(kMineRowA);
       ReapAndClearBlockQueue();
       HeroRightOf(1440, 236, 32, v);
     },
     [](const Cost&) { MineRows(kMineRowA); }},
    {"MineSplinter", Stage::kObjects, 100, 0, 1,
     [](const Cost&, int v) {
       S(kMineRowABurst) = 1;
       CreateSprite(ImageSlots[1], nullptr, 23, 16, 16, 1500, 200, 0);
       HeroRightOf(1500, 200, 16, v);
     },
     [](const Cost&) { MineRows(kMineRowA); }},
    {"MorningStar", Stage::kObjects, 250, 0, 1,
     [](const Cost&, int v) {
       View(2000, 100);
       MorningStars();
       ReapAndClearBlockQueue();
       HeroRightOfKey(34, 32, v);
     },
     [](const Cost&) { MorningStars(); }},

    // ---- the mushroom, its spores, the bobbers, the bubbles and the beetles ----
    {"Mushroom", Stage::kObjects, 4000, 0, 1, [](const Cost&, int v) { HeroRightOf(2598, 236, 32, v); },
     [](const Cost&) { SporeSpitter(); }},
    {"Spore", Stage::kObjects, 150, 0, 1,
     [](const Cost&, int v) {
       SporeAt(2500, 244);
       HeroRightOf(2500, 244, 16, v);
     },
     [](const Cost&) { SporeSpitter(); }},
    // Formation 1: a spore hurts high (at 226 or above, not a ducking hero)
    // or low (below 229) only.
    {"SporeHigh", Stage::kObjects, 150, 226, 1,
     [](const Cost&, int v) {
       V(kSporeFormationVar) = 1;
       SporeAt(2590, v);
       HeroRightOf(2590, v, 16, 0);
     },
     [](const Cost&) { SporeSpitter(); }},
    {"SporeLow", Stage::kObjects, 150, 230, -1,
     [](const Cost&, int v) {
       V(kSporeFormationVar) = 1;
       SporeAt(2590, v);
       HeroRightOf(2590, v, 16, 0);
     },
     [](const Cost&) { SporeSpitter(); }},
    {"SporeHighOverADuckingHero", Stage::kObjects, 150, 3, 2,
     [](const Cost&, int v) {
       V(kSporeFormationVar) = 1;
       SporeAt(2590, 226);
       HeroRightOf(2590, 226, 16, 0);
       MovementState = v;
     },
     [](const Cost&) { SporeSpitter(); }},
    {"Bobber", Stage::kObjects, 350, 0, 1,
     [](const Cost&, int v) {
       View(3100, 100);
       SpikyBobbers();
       ReapAndClearBlockQueue();
       HeroRightOf(3232, 236, 32, v);
     },
     [](const Cost&) { SpikyBobbers(); }},
    {"LavaBubble", Stage::kObjects, 250, 0, 1,
     [](const Cost&, int v) {
       View(3900, 750);
       for (int f = 0; f < 30 && FindSprite(81) < 0; ++f) LavaPit();
       ReapAndClearBlockQueue();
       HeroRightOf(3880, 859, 16, v);
     },
     [](const Cost&) { LavaPit(); }},
    {"LavaBubbleFoot", Stage::kObjects, 250, 0, 1,
     [](const Cost&, int v) {
       View(3900, 750);
       for (int f = 0; f < 30 && FindSprite(81) < 0; ++f) LavaPit();
       ReapAndClearBlockQueue();
       HeroOver(3880, 859, 16, v);
     },
     [](const Cost&) { LavaPit(); }},
    // Beetle 95 at x 4540: the hero from x 4540 - 78 to 4540 - 51, below 143.
    {"BeetleWest", Stage::kObjects, 100, 4462, -1,
     [](const Cost&, int v) {
       View(4500, 100);
       Beetles();
       ReapAndClearBlockQueue();
       View(v, 150);
     },
     [](const Cost&) { Beetles(); }},
    {"BeetleEast", Stage::kObjects, 100, 4489, 1,
     [](const Cost&, int v) {
       View(4500, 100);
       Beetles();
       ReapAndClearBlockQueue();
       View(v, 150);
     },
     [](const Cost&) { Beetles(); }},
    {"BeetleHeight", Stage::kObjects, 100, 144, -1,
     [](const Cost&, int v) {
       View(4500, 100);
       Beetles();
       ReapAndClearBlockQueue();
       View(4470, v);
     },
     [](const Cost&) { Beetles(); }},

    // ---- the rodent's arms as formations 1..3 strike them (phase in arg) ----
    {"UpperArmFar", Stage::kObjects, 100, 5048, -1, [](const Cost&, int v) { View(v, 178); },
     [](const Cost& c) { RodentUpperArm(c.arg); }, 7},
    {"UpperArmNear", Stage::kObjects, 100, 5018, -1, [](const Cost&, int v) { View(v, 178); },
     [](const Cost& c) { RodentUpperArm(c.arg); }, 2},
    {"UpperArmOverADuckingHero", Stage::kObjects, 100, 3, 2,
     [](const Cost&, int v) {
       View(5030, 178);
       MovementState = v;
     },
     [](const Cost& c) { RodentUpperArm(c.arg); }, 2},
    {"LowerArmFar", Stage::kObjects, 100, 5055, -1, [](const Cost&, int v) { View(v, 178); },
     [](const Cost& c) { RodentLowerArm(c.arg); }, 11},
    {"LowerArmMiddle", Stage::kObjects, 100, 5023, -1, [](const Cost&, int v) { View(v, 178); },
     [](const Cost& c) { RodentLowerArm(c.arg); }, 7},
    {"LowerArmNear", Stage::kObjects, 100, 5025, -1, [](const Cost&, int v) { View(v, 178); },
     [](const Cost& c) { RodentLowerArm(c.arg); }, 2},
    {"LowerArmHeight", Stage::kObjects, 100, 175, -1, [](const Cost&, int v) { View(5030, v); },
     [](const Cost& c) { RodentLowerArm(c.arg); }, 2},

    // ---- formation 0 in the arena (cycle frame in arg) ----
    {"ArenaUpperArmFar", Stage::kArena, 100, 5048, -1,
     [](const Cost& c, int v) {
       ArmCycle(c);
       View(v, 178);
     },
     ArenaFrame, 7},
    {"ArenaUpperArmNear", Stage::kArena, 100, 5018, -1,
     [](const Cost& c, int v) {
       ArmCycle(c);
       View(v, 178);
     },
     ArenaFrame, 2},
    {"ArenaLowerArmFar", Stage::kArena, 100, 5055, -1,
     [](const Cost& c, int v) {
       ArmCycle(c);
       View(v, 178);
     },
     ArenaFrame, 48},
    {"ArenaLowerArmMiddle", Stage::kArena, 100, 5023, -1,
     [](const Cost& c, int v) {
       ArmCycle(c);
       View(v, 178);
     },
     ArenaFrame, 45},
    {"ArenaLowerArmHeight", Stage::kArena, 100, 175, -1,
     [](const Cost& c, int v) {
       ArmCycle(c);
       View(5030, v);
     },
     ArenaFrame, 42},

    // ---- the lava room: the lava 1000 until the switch, the pits 250 ----
    {"LavaWest", Stage::kForest, 1000, 3571, -1, [](const Cost&, int v) { View(v, 780); }, LavaRoomFrame},
    {"LavaTop", Stage::kForest, 1000, 773, -1, [](const Cost&, int v) { View(3600, v); }, LavaRoomFrame},
    {"LavaPit1West", Stage::kForest, 250, 3806, -1,
     [](const Cost&, int v) {
       S(kLavaSwitchPressed) = 1;
       View(v, 790);
     },
     LavaRoomFrame},
    {"LavaPit1East", Stage::kForest, 250, 3822, 1,
     [](const Cost&, int v) {
       S(kLavaSwitchPressed) = 1;
       View(v, 790);
     },
     LavaRoomFrame},
    {"LavaPit2West", Stage::kForest, 250, 3861, -1,
     [](const Cost&, int v) {
       S(kLavaSwitchPressed) = 1;
       View(v, 790);
     },
     LavaRoomFrame},
    {"LavaPit2East", Stage::kForest, 250, 3877, 1,
     [](const Cost&, int v) {
       S(kLavaSwitchPressed) = 1;
       View(v, 790);
     },
     LavaRoomFrame},
    {"LavaPit3West", Stage::kForest, 250, 3926, -1,
     [](const Cost&, int v) {
       S(kLavaSwitchPressed) = 1;
       View(v, 790);
     },
     LavaRoomFrame},
    {"LavaPit3East", Stage::kForest, 250, 3946, 1,
     [](const Cost&, int v) {
       S(kLavaSwitchPressed) = 1;
       View(v, 790);
     },
     LavaRoomFrame},
    {"LavaPit4West", Stage::kForest, 250, 3990, -1,
     [](const Cost&, int v) {
       S(kLavaSwitchPressed) = 1;
       View(v, 790);
     },
     LavaRoomFrame},
    {"LavaPit4East", Stage::kForest, 250, 4004, 1,
     [](const Cost&, int v) {
       S(kLavaSwitchPressed) = 1;
       View(v, 790);
     },
     LavaRoomFrame},
    {"LavaPitTop", Stage::kForest, 250, 773, -1,
     [](const Cost&, int v) {
       S(kLavaSwitchPressed) = 1;
       View(3810, v);
     },
     LavaRoomFrame},
    {"LavaPitBottom", Stage::kForest, 250, 809, 1,
     [](const Cost&, int v) {
       S(kLavaSwitchPressed) = 1;
       View(3810, v);
     },
     LavaRoomFrame},
    // The room's own test of the lower runner (a runner it does not move).
    {"LavaRoomRunnerHeight", Stage::kForest, 5000, 701, -1,
     [](const Cost&, int v) {
       S(kLowerRunnerState) = 1;
       CreateSprite(ImageSlots[4], nullptr, 4, 32, 32, 3900, 844, 1);
       View(3850, v);
     },
     LavaRoomFrame},
    {"LavaRoomRunnerReach", Stage::kForest, 5000, 3843, -1,
     [](const Cost&, int v) {
       S(kLowerRunnerState) = 1;
       CreateSprite(ImageSlots[4], nullptr, 4, 32, 32, 3900, 844, 1);
       View(v, 750);
     },
     LavaRoomFrame},

    // ---- the laser room ----
    {"LaserWest", Stage::kForest, 150, 4486, -1,
     [](const Cost&, int v) {
       S(kCannon) = -100;
       S(kLaserCycle) = 60;
       View(v, 380);
     },
     EastEndFrame},
    {"LaserEast", Stage::kForest, 150, 4503, 1,
     [](const Cost&, int v) {
       S(kCannon) = -100;
       S(kLaserCycle) = 60;
       View(v, 380);
     },
     EastEndFrame},
    {"Cannonball", Stage::kForest, 250, 0, 1,
     [](const Cost&, int v) { HeroRightOf(4592, 481, 16, v); },  // made at 4594, moved 2 left
     EastEndFrame},

    // ---- the pits of part 1: where a fall begins ----
    {"PitWestOfTheShortFalls", Stage::kForest, kFallFrame, 260, -1, [](const Cost&, int v) { View(v, 190); },
     EastEndFrame},
    {"PitEastOfTheShortFalls", Stage::kForest, kFallFrame, 1900, 1, [](const Cost&, int v) { View(v, 190); },
     EastEndFrame},
    {"PitWestOfTheLongFalls", Stage::kForest, kFallFrame, 2750, -1, [](const Cost&, int v) { View(v, 250); },
     EastEndFrame},
    {"PitTopOfTheLongFalls", Stage::kForest, kFallFrame, 250, -1, [](const Cost&, int v) { View(2800, v); },
     EastEndFrame},
    {"PitEastOfTheLedge", Stage::kForest, kFallFrame, 3481, 1, [](const Cost&, int v) { View(v, 300); },
     EastEndFrame},
    {"PitWestOfTheHeldView", Stage::kForest, kFallFrame, 3301, -1,
     [](const Cost&, int v) {
       SpriteViewLive = 0;
       View(v, 200);
     },
     EastEndFrame},
    {"PitEastOfTheDeepFall", Stage::kForest, kFallFrame, 3590, 1, [](const Cost&, int v) { View(v, 792); },
     EastEndFrame},

    // ---- the cave ----
    {"CaveSkull", Stage::kCave, 350, 0, 1,
     [](const Cost&, int v) {
       View(500, 290);
       Level4Part2Cave();
       ReapAndClearBlockQueue();
       HeroRightOfKey(1102, 20, v);  // the pair's east skull
     },
     CaveFrame},
    {"CaveSmallSkull", Stage::kCave, 100, 0, 1,
     [](const Cost&, int v) {
       View(800, 290);
       Level4Part2Cave();
       ReapAndClearBlockQueue();
       HeroRightOfKey(1106, 20, v);
     },
     CaveFrame},
    {"CaveStone", Stage::kCave, 250, 0, 1,
     [](const Cost&, int v) {
       View(1300, 274);
       Level4Part2Cave();
       ReapAndClearBlockQueue();
       HeroRightOfKey(129, 32, v);
     },
     CaveFrame},
    {"CaveBiter", Stage::kCave, 600, 0, 1,
     [](const Cost&, int v) {
       View(1500, 290);
       Level4Part2Cave();
       ReapAndClearBlockQueue();
       HeroRightOfKey(135, 32, v);
     },
     CaveFrame},
    {"CaveBolt", Stage::kCave, 250, 0, 1,
     [](const Cost&, int v) {
       View(200, 306);
       Level4Part2Cave();
       ReapAndClearBlockQueue();
       HeroRightOfKey(10, 16, v);
     },
     CaveFrame},

    // ---- part 3: the west, the tower and the upper route ----
    {"FirePotFlame", Stage::kTower, 200, 0, 1,
     [](const Cost&, int v) {
       View(300, 1298);
       S(kPotTimerFirst) = 119;  // the first pot throws in this frame
       Level4Part3West();
       ReapAndClearBlockQueue();
       HeroRightOf(337, 1359, 16, v);
     },
     [](const Cost&) { Level4Part3West(); }},
    {"FloodedFloorWest", Stage::kTower, 75, 1261, -1,
     [](const Cost&, int v) {
       S(kWaterFront) = 101;
       S(kWaterBack) = 98;
       View(v, 950);
     },
     [](const Cost&) { Level4Part3Tower(); }},
    {"FloodedFloorEast", Stage::kTower, 75, 1549, 1,
     [](const Cost&, int v) {
       S(kWaterFront) = 101;
       S(kWaterBack) = 98;
       View(v, 950);
     },
     [](const Cost&) { Level4Part3Tower(); }},
    {"FloodedFloorTop", Stage::kTower, 75, 931, -1,
     [](const Cost&, int v) {
       S(kWaterFront) = 101;
       S(kWaterBack) = 98;
       View(1300, v);
     },
     [](const Cost&) { Level4Part3Tower(); }},
    // Beetle 95 at x 1052: the hero from 1052 - 78 to 1052 - 51, between
    // 173 and 196 (195 for beetle 96).
    {"CaveBeetleWest", Stage::kTower, 100, 974, -1,
     [](const Cost&, int v) {
       CaveBeetlesOut(false);
       View(v, 185);
     },
     TowerUpperFrame},
    {"CaveBeetleEast", Stage::kTower, 100, 1001, 1,
     [](const Cost&, int v) {
       CaveBeetlesOut(false);
       View(v, 185);
     },
     TowerUpperFrame},
    {"CaveBeetleTop", Stage::kTower, 100, 174, -1,
     [](const Cost&, int v) {
       CaveBeetlesOut(false);
       View(990, v);
     },
     TowerUpperFrame},
    {"CaveBeetleBottom", Stage::kTower, 100, 195, 1,
     [](const Cost&, int v) {
       CaveBeetlesOut(false);
       View(990, v);
     },
     TowerUpperFrame},
    {"SecondCaveBeetleBottom", Stage::kTower, 100, 194, 1,
     [](const Cost&, int v) {
       CaveBeetlesOut(true);
       View(1230, v);
     },
     TowerUpperFrame},
    {"GuardBody", Stage::kTower, 5000, 0, 1,
     [](const Cost&, int v) {
       S(kGuardState) = 0;
       HeroRightOf(2150, 640, 32, v);
     },
     [](const Cost&) { Level4Part3Captive(); }},
    {"GuardBullet", Stage::kTower, 250, 0, 1,
     [](const Cost&, int v) {
       S(kGuardState) = 0;
       View(2100, 560);
       Level4Part3Captive();
       ReapAndClearBlockQueue();
       const int e = FindSprite(231);
       ASSERT_GE(e, 0);
       SpriteX[e] = 2050;
       HeroRightOf(2050, SpriteY[e], 16, v);
     },
     [](const Cost&) { Level4Part3Captive(); }},

    // ---- part 3: the crushers' bands, the formation of singles running ----
    {"Crusher1West", Stage::kTower, 4000, kBands[1][0], -1, [](const Cost&, int v) { View(v, 658); }, CrushersFrame},
    {"Crusher1East", Stage::kTower, 4000, kBands[1][1], 1, [](const Cost&, int v) { View(v, 658); }, CrushersFrame},
    {"Crusher2West", Stage::kTower, 4000, kBands[2][0], -1, [](const Cost&, int v) { View(v, 658); }, CrushersFrame},
    {"Crusher2East", Stage::kTower, 4000, kBands[2][1], 1, [](const Cost&, int v) { View(v, 658); }, CrushersFrame},
    {"Crusher3West", Stage::kTower, 4000, kBands[3][0], -1, [](const Cost&, int v) { View(v, 658); }, CrushersFrame},
    {"Crusher3East", Stage::kTower, 4000, kBands[3][1], 1, [](const Cost&, int v) { View(v, 658); }, CrushersFrame},
    {"Crusher4West", Stage::kTower, 4000, kBands[4][0], -1, [](const Cost&, int v) { View(v, 658); }, CrushersFrame},
    {"Crusher4East", Stage::kTower, 4000, kBands[4][1], 1, [](const Cost&, int v) { View(v, 658); }, CrushersFrame},
    {"Crusher5West", Stage::kTower, 4000, kBands[5][0], -1, [](const Cost&, int v) { View(v, 658); }, CrushersFrame},
    {"Crusher5East", Stage::kTower, 4000, kBands[5][1], 1, [](const Cost&, int v) { View(v, 658); }, CrushersFrame},

    // ---- part 3: the spike room, the spores and the mines ----
    // Spike 173 costs 500 while it hangs lower than the hero's y + 57, west of 3816.
    {"SpikeEast", Stage::kTower, 500, 3815, 1,
     [](const Cost&, int v) {
       View(3700, 600);
       Level4Part3East();
       ReapAndClearBlockQueue();
       SpriteY[FindSprite(173)] = 700;
       View(v, 600);
     },
     TowerEastFrame},
    {"SpikeDepth", Stage::kTower, 500, 642, 1,
     [](const Cost&, int v) {
       View(3700, 600);
       Level4Part3East();
       ReapAndClearBlockQueue();
       SpriteY[FindSprite(173)] = 700;
       View(3750, v);
     },
     TowerEastFrame},
    // The spores' wide box around a 16-pixel spore at (4050, 740): the hero
    // from x 3978 to 3993 and from y 633 to 684.
    {"HoppingSporeWest", Stage::kTower, 250, 3993, 1,
     [](const Cost&, int v) {
       HoppingSporeAt4050();
       View(v, 660);
     },
     TowerEastFrame},
    {"HoppingSporeEast", Stage::kTower, 250, 3978, -1,
     [](const Cost&, int v) {
       HoppingSporeAt4050();
       View(v, 660);
     },
     TowerEastFrame},
    {"HoppingSporeTop", Stage::kTower, 250, 684, 1,
     [](const Cost&, int v) {
       HoppingSporeAt4050();
       View(3985, v);
     },
     TowerEastFrame},
    {"HoppingSporeBottom", Stage::kTower, 250, 633, -1,
     [](const Cost&, int v) {
       HoppingSporeAt4050();
       View(3985, v);
     },
     TowerEastFrame},
    {"SporeOfAVolley", Stage::kTower, 250, 4043, 1,
     [](const Cost&, int v) {
       // The groups' counters odd after this frame's step: no spore moves.
       S(kLeaderSpores) = 0;
       for (int i = 0; i < 3; ++i) S(kSporeGroupClockFirst + i) = 0;
       CreateSprite(ImageSlots[41], nullptr, 191, 16, 16, 4100, 700, 0);
       View(v, 640);
     },
     TowerEastFrame},
    {"EastMine", Stage::kTower, 500, 0, 1,
     [](const Cost&, int v) {
       View(4200, 658);
       Level4Part3East();
       ReapAndClearBlockQueue();
       HeroRightOf(4310, 716, 32, v);
     },
     TowerEastFrame},
    {"EastMineSplinter", Stage::kTower, 100, 0, 1,
     [](const Cost&, int v) {
       S(kEastMinesPlaced) = 1;
       S(kEastMineBurst) = 1;
       CreateSprite(ImageSlots[1], nullptr, 23, 16, 16, 4200, 650, 0);
       HeroRightOf(4200, 650, 16, v);
     },
     TowerEastFrame},

    // ---- part 3: the pit at the east end ----
    {"TowerPitTop", Stage::kTower, kFallFrame, 709, -1, [](const Cost&, int v) { View(3000, v); }, TowerFrame},
    {"TowerPitWest", Stage::kTower, kFallFrame, 2501, -1, [](const Cost&, int v) { View(v, 720); }, TowerFrame},
};

// Every row of the stage: one frame on the edge and one just outside it.
void RunRows(Stage stage) {
  const Kept kept = Keep();
  int rows = 0;
  for (const Cost& c : kCosts) {
    if (c.stage != stage) continue;
    ++rows;
    // Outside first: a row that costs a life restarts the level.
    for (const bool inside : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + (inside ? " on the edge" : " just outside"));
      Back(kept);
      c.place(c, inside ? c.at : c.at + c.out);
      Energy = MaxEnergy = 20000;
      const int fall = S(kFallFramesSlot);
      c.frame(c);
      if (c.cost == kFallFrame) {
        EXPECT_EQ(S(kFallFramesSlot) - fall, inside ? 1 : 0);
      } else {
        EXPECT_EQ(20000 - Energy, inside ? c.cost : c.beyond);
      }
    }
  }
  EXPECT_GT(rows, 0);
}

class Level4EnergyCostTest : public Level4ObjectsFixture, public ::testing::WithParamInterface<Stage> {
 protected:
  void SetUp() override {
    Level4ObjectsFixture::SetUp();
    if (IsSkipped()) return;
    Enter(GetParam());
  }
  static std::uint8_t* Table(int n) {
    std::uint8_t* block = MegaAlloc(n);
    for (int i = 0; i < n; ++i) block[i] = static_cast<std::uint8_t>(i);
    return block;
  }
  void Enter(Stage stage) {
    StartDelay = -2;
    NotJumping = 1;
    JoyFire1 = 1;
    MaxShots = 0;
    switch (stage) {
      case Stage::kObjects:
        for (int slot : {94, 205, 206, 208}) ImageSlots[slot] = Table(80);
        break;
      case Stage::kArena:
        LoadLevel4();
        JumpStep = 0;
        View(5040, 178);
        CameraLead = 0;
        ASSERT_EQ(Level4ArenaEntry(), 1);
        S(kMouthCount) = S(kMouthStep) = 11;  // the mouth's intro is over
        V(kArenaFormationVar) = 0;
        Level4ArenaFrame();  // the arms come out
        break;
      case Stage::kForest:
        LoadLevel4();
        S(kWeaponSetUpSlot) = 1;
        break;
      case Stage::kCave:
        LoadLevel4();
        LoadLevel4Part2Images();
        Level4LoadMap("1wald2.inc");
        LEVELPART = 2;
        break;
      default: FAIL() << "a part-3 stage runs in Level4TowerCostTest";
    }
    ReapAndClearBlockQueue();
  }
};

TEST_P(Level4EnergyCostTest, EachCostTakesItsAmountOnItsEdgeAndNothingJustOutside) { RunRows(GetParam()); }

std::string StageName(const ::testing::TestParamInfo<Stage>& info) {
  static const char* const kNames[] = {"objects", "arena", "forest", "cave", "tower"};
  return kNames[static_cast<int>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(Stages, Level4EnergyCostTest,
                         ::testing::Values(Stage::kObjects, Stage::kArena, Stage::kForest, Stage::kCave), StageName);

class Level4TowerCostTest : public Level4Part3Test, public ::testing::WithParamInterface<Stage> {};

TEST_P(Level4TowerCostTest, EachCostTakesItsAmountOnItsEdgeAndNothingJustOutside) { RunRows(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Stages, Level4TowerCostTest, ::testing::Values(Stage::kTower), StageName);

}  // namespace
}  // namespace level4test
