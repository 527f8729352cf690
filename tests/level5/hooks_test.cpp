// Level 5's hooks (the shot, block, take, use and draw hooks the
// dispatchers call, and the hero-free boxes): on a small sprite fixture the
// shot rows, the block hook, the take-extra rows, the hero-free boxes, the
// wall cells and the machine faces, and the object zone (x1, x2, y1, y2) of
// levels 5 and 6; through the part's zones the shot at the last monster of
// each group, the places where the background tests are off, the guard
// monkeys beaten by shots and the life extra at each of its places.
#include <gtest/gtest.h>
#include <utility>
#include <vector>

#include "engine/enemy_bar.h"
#include "engine/energy_score.h"
#include "engine/extras.h"
#include "engine/game_state.h"
#include "level5/level5_fixture.h"
#include "level5/objects_rows.h"
#include "level5/part1_fixture.h"
#include "levels/common/sprite_keys.h"
#include "levels/common/zone.h"
#include "levels/level5/level5.h"
#include "levels/level6/level6.h"
#include "levels_common/object_watch.h"
#include "platform/palette.h"

namespace level5test {
namespace {

using HookTest = Level5Test;

constexpr int kUsed = 1;
constexpr int kMissed = 128;

TEST_F(HookTest, ShotHitsTheFirstSpriteUnderItWhileFlying) {
  LEVELPART = 1;
  EdgeXAbsPos = 300;
  EdgeYAbsPos = 300;
  // Two crabs over each other: the first in the table takes the shot.
  AddSprite(7001, 100, 200);
  AddSprite(7000, 100, 200);
  int shot = AddShot(110, 210);
  EXPECT_EQ(Level5ShotHitSprite(shot, 5), kUsed);
  EXPECT_EQ(S(kShoreCrab2State), 1);
  EXPECT_EQ(S(kShoreCrab1State), 0);
  // Crab 7001 is bursting already: the shot passes (no row for the key holds)
  // and is not tried on the sprite behind it.
  EXPECT_EQ(Level5ShotHitSprite(shot, 5), kMissed);
  EXPECT_EQ(S(kShoreCrab1State), 0);
  // A shot that has stopped counts nothing.
  S(kShoreCrab2State) = 0;
  HeroShots[shot].active = 0;
  EXPECT_EQ(Level5ShotHitSprite(shot, 5), kMissed);
  EXPECT_EQ(S(kShoreCrab2State), 0);

  // The box: x from the sprite's x to x + width / 2 (a small sprite of 16
  // pixels reaches 8 units), reached 4 units further by weapon 2 only.
  struct Case {
    int shot_x, shot_y, weapon;
    int result;
  } cases[] = {
      {96, 210, 0, kMissed},  {97, 210, 0, kUsed},    {107, 210, 0, kUsed}, {108, 210, 0, kMissed},
      {93, 210, 2, kUsed},    {92, 210, 2, kMissed},  {111, 210, 2, kUsed}, {112, 210, 2, kMissed},
      {94, 210, 1, kMissed},  {100, 196, 0, kMissed}, {100, 197, 0, kUsed}, {100, 215, 0, kUsed},
      {100, 216, 0, kMissed},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.shot_x << "," << c.shot_y << " weapon " << c.weapon);
    SpriteCount = 0;
    HeroShotCount = 0;
    AddSprite(7000, 100, 200, 16, 16);
    S(kShoreCrab1State) = 0;
    shot = AddShot(c.shot_x, c.shot_y, c.weapon);
    EXPECT_EQ(Level5ShotHitSprite(shot, 5), c.result);
    EXPECT_EQ(S(kShoreCrab1State), c.result == kUsed ? 1 : 0);
  }
}

TEST_F(HookTest, ShotRowsCountOnTheirMonsters) {
  struct Case {
    int part, key, x, y;  // view
    int slot, before;
    int result, after;
  } cases[] = {
      {1, 7020, 300, 300, 15, 2, kUsed, 3},    // a tree monkey
      {1, 7020, 300, 300, 15, -1, kUsed, -1},  // a dead one still takes the shot
      {1, 7085, 300, 300, 88, 0, kUsed, 4},    // the climb creatures count 4
      {1, 7050, 300, 300, 58, 1, kUsed, 2},    // 56 + 2 * ((7050 - 7046) / 3)
      {1, 7145, 300, 1999, 161, 0, kUsed, 1},   {1, 7145, 300, 2000, 161, 0, kMissed, 0},
      {1, 7113, 300, 300, 0, 0, kUsed, 0},      // a door absorbs the shot
      {1, 7107, 300, 300, 121, 0, kMissed, 0},  // the guard monkey while it blinks
      {2, 7243, 2100, 400, 319, 0, kMissed, 0}, {2, 7242, 2100, 400, 319, 0, kUsed, 1},
      {2, 7242, 2100, 500, 319, 0, kMissed, 0}, {2, 7672, 2000, 2100, 579, 0, kUsed, 1},
      {3, 7720, 1900, 2700, 634, 0, kUsed, 1},  {3, 7732, 2000, 3100, 659, 0, kMissed, 0},
      {3, 7732, 2000, 3100, 659, 2, kUsed, 4},  {3, 7053, 2500, 3000, 670, 0, kUsed, 1},
      {3, 7053, 2700, 3000, 709, 0, kUsed, 1},  {4, 7144, 200, 200, 905, 3, kUsed, 4},
      {4, 7334, 200, 200, 885, 0, kMissed, 1},  // a mine bursts; the shot flies on
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "part " << c.part << " key " << c.key);
    for (int i = 0; i < kScriptSlotCount; ++i) ScriptSlots[i] = 0;
    SpriteCount = 0;
    HeroShotCount = 0;
    S(kGuardMonkey2Blink) = 0;
    LEVELPART = c.part;
    EdgeXAbsPos = c.x;
    EdgeYAbsPos = c.y;
    ScriptSlots[c.slot] = c.before;
    AddSprite(c.key, 100, 200);
    const int shot = AddShot(104, 210);
    EXPECT_EQ(Level5ShotHitSprite(shot, 0), c.result);
    if (c.slot != 0) {
      EXPECT_EQ(ScriptSlots[c.slot], c.after);
    }
  }
  // In part 3 the X creature's body counts in its own slot.
  for (int i = 0; i < kScriptSlotCount; ++i) ScriptSlots[i] = 0;
  LEVELPART = 3;
  EdgeXAbsPos = 2000;
  EdgeYAbsPos = 3100;
  SpriteCount = HeroShotCount = 0;
  AddSprite(7730, 100, 200);
  EXPECT_EQ(Level5ShotHitSprite(AddShot(104, 210), 0), kUsed);
  EXPECT_EQ(S(kWestXHits), 1);
}

TEST_F(HookTest, GuardMonkeyAndPiranhaPairBurst) {
  LEVELPART = 1;
  S(kGuardMonkey1Blink) = -1;
  EnemyEnergy = 10000;
  AddSprite(7106, 100, 200);
  for (int hit = 1; hit <= 10; ++hit) EXPECT_EQ(Level5ShotHitSprite(AddShot(104, 210), 0), kUsed);
  EXPECT_EQ(S(kGuardMonkey1Hits), 10);
  EXPECT_EQ(EnemyEnergy, 0);
  EXPECT_EQ(Level5ShotHitSprite(AddShot(104, 210), 0), kUsed);
  EXPECT_EQ(S(kGuardMonkey1Hits), -1);
  EXPECT_EQ(S(kGuardMonkey1State), 2);
  EXPECT_NE(FindSprite(239), -1);
  EXPECT_NE(SpriteRemoval[FindSprite(7106)], -1);

  // A piranha pair bursts at its third hit, on either of its sprites.
  SpriteCount = HeroShotCount = 0;
  AddSprite(7027, 100, 200);
  AddSprite(7028, 140, 200);
  EXPECT_EQ(Level5ShotHitSprite(AddShot(104, 210), 0), kUsed);
  EXPECT_EQ(Level5ShotHitSprite(AddShot(144, 210), 0), kUsed);
  EXPECT_EQ(S(kShorePiranhaPair1Hits), 2);
  EXPECT_EQ(FindSprite(211), -1);
  EXPECT_EQ(Level5ShotHitSprite(AddShot(144, 210), 0), kUsed);
  EXPECT_EQ(S(kShorePiranhaPair1Dir), -1);
  ASSERT_NE(FindSprite(211), -1);
  EXPECT_EQ(SpriteY[FindSprite(211)], 196);
}

TEST_F(HookTest, EndOctopusSwallowsEveryShotButCountsOnlyInItsInnerBoxAndPause) {
  LEVELPART = 4;
  EnemyEnergy = 10000;
  AddSprite(7820, 100, 100, 140, 112);
  struct Case {
    int x, y, pause;
    bool counts;
  } cases[] = {{116, 103, 0, true},  {115, 103, 0, false}, {154, 161, 0, true}, {155, 130, 0, false},
               {130, 102, 0, false}, {130, 162, 0, false}, {130, 130, 3, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y << " pause " << c.pause);
    S(kOctopusEyeFrames) = c.pause;
    S(kOctopusHits) = 0;
    EnemyEnergy = 10000;
    EXPECT_EQ(Level5ShotHitSprite(AddShot(c.x, c.y), 0), kUsed);
    EXPECT_EQ(S(kOctopusHits), c.counts ? 1 : 0);
    EXPECT_EQ(EnemyEnergy, c.counts ? 10000 - 1250 : 10000);  // its bar loses 1250 a hit
    EXPECT_EQ(S(kOctopusEyeFrames), c.counts ? 10 : c.pause);
  }
}

TEST_F(HookTest, WallSpotsWhereNoSpriteIs) {
  LoadTheMap();
  // The mines of part 3: every spot that holds the shot, and the shot flies on.
  LEVELPART = 3;
  EdgeXAbsPos = 1900;
  EdgeYAbsPos = 2900;
  EXPECT_EQ(Level5ShotHitSprite(AddShot(1720, 3100), 0), kMissed);
  EXPECT_EQ(S(kMine1), 1);
  EXPECT_EQ(S(kMine2), 0);
  // The bottle machine in its arena.
  LEVELPART = 2;
  EdgeXAbsPos = 2950;
  EdgeYAbsPos = 1900;
  EnemyEnergy = 5000;
  EXPECT_EQ(Level5ShotHitSprite(AddShot(3150, 2060), 0), kUsed);
  EXPECT_EQ(S(kBottleHits), 1);
  EXPECT_EQ(S(kBottleCycle), 28);
  EXPECT_EQ(EnemyEnergy, 5000 - 1666);
  EXPECT_EQ(Cell(373, 129), (std::pair<int, int>{4, 4}));
  // The destructible wall: the first intact cell whose window holds the shot.
  EdgeXAbsPos = 2200;
  EdgeYAbsPos = 1900;
  const int bx = 8 * 268 + 148, by = 16 * 124 - 20;  // cell 0 (268, 124)
  const int tile = Cell(268, 124).second;
  EXPECT_EQ(Level5ShotHitSprite(AddShot(bx, by), 0), kUsed);
  EXPECT_EQ(S(kWallCellFirst), 1);
  EXPECT_EQ(Cell(268, 124), (std::pair<int, int>{1, tile}));
  EXPECT_EQ(Cell(269, 125).first, 1);
  EXPECT_NE(FindSprite(7369), -1);
  EXPECT_EQ(Level5ShotHitSprite(AddShot(bx, by), 0), kMissed);
  EXPECT_EQ(Level5ShotHitSprite(AddShot(bx - 8, by), 0), kMissed);  // outside every window
  // With the block queue nearly full the cell stays intact this frame.
  BlockReplaceCount = 197;
  const int bx1 = 8 * 276 + 148, by1 = 16 * 123 - 20;
  EXPECT_EQ(Level5ShotHitSprite(AddShot(bx1 + 19, by1 + 47), 0), kMissed);
  EXPECT_EQ(S(kWallCellFirst + 1), 0);
  BlockReplaceCount = 196;
  EXPECT_EQ(Level5ShotHitSprite(AddShot(bx1 + 19, by1 + 47), 0), kUsed);
  EXPECT_EQ(S(kWallCellFirst + 1), 1);
  // (298, 131) is listed twice; each entry breaks once, to tile 190.
  ClearBlockQueue();
  const int bx2 = 8 * 298 + 148, by2 = 16 * 131 - 20;
  EXPECT_EQ(Level5ShotHitSprite(AddShot(bx2, by2), 0), kUsed);
  EXPECT_EQ(S(kWallCellTwiceA), 1);
  EXPECT_EQ(Cell(299, 132), (std::pair<int, int>{1, 190}));
  EXPECT_EQ(Level5ShotHitSprite(AddShot(bx2, by2), 0), kUsed);
  EXPECT_EQ(S(kWallCellTwiceB), 1);
  // A fragment breaks only the cell it is tested against.
  SpriteCount = HeroShotCount = 0;
  const int fragment = AddSprite(7420, 8 * 273 + 150, 16 * 128 - 10, 8, 5);
  WallFragmentHit(fragment, 2 * 2, 2, 8 * (280 - 264), 16 * (126 - 123));
  EXPECT_EQ(S(kWallCellFirst + 2), 0);
  WallFragmentHit(fragment, 2 * 3, 3, 8 * (273 - 264), 16 * (128 - 123));
  EXPECT_EQ(S(kWallCellFirst + 3), 1);
  WallFragmentHit(-1, 8, 4, 0, 0);
  EXPECT_EQ(S(kWallCellFirst + 4), 0);
}

TEST_F(HookTest, BlockHookActsAtImpactStepOneOnly) {
  LoadTheMap();
  LEVELPART = 2;
  const int shot = AddShot(2510, 390);
  for (int step : {-1, 0, 2, 8}) {
    HeroShots[shot].impact_phase = step;
    Level5ShotHitBlock(shot);
    EXPECT_EQ(S(kCliffSpot), 0) << step;
  }
  HeroShots[shot].impact_phase = 1;
  Level5ShotHitBlock(shot);
  EXPECT_EQ(S(kCliffSpot), 1);
  EXPECT_EQ(Cell(295, 26), (std::pair<int, int>{0, 0}));
  EXPECT_EQ(Cell(296, 25), (std::pair<int, int>{0, 0}));
  EXPECT_NE(FindSprite(211), -1);
  EXPECT_NE(FindSprite(212), -1);
  // Strict bounds: 2719 lies outside the spot of flag 510, 2720 inside.
  struct Case {
    int part, x, y, flag;
    bool opens;
  } cases[] = {{2, 2719, 2300, 510, false}, {2, 2720, 2300, 510, true}, {2, 2350, 555, 302, true},
               {4, 296, 285, 891, true},    {4, 260, 350, 893, false},  {4, 261, 350, 893, true},
               {1, 2510, 390, 284, false},  {3, 2700, 3100, 794, true}, {3, 2700, 2850, 794, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.part << " " << c.x << "," << c.y);
    for (int i = 0; i < kScriptSlotCount; ++i) ScriptSlots[i] = 0;
    ClearBlockQueue();
    LEVELPART = c.part;
    const int s = AddShot(c.x, c.y);
    HeroShots[s].impact_phase = 1;
    Level5ShotHitBlock(s);
    EXPECT_EQ(ScriptSlots[c.flag], c.opens ? 1 : 0);
  }
  // The gauge spot of part 3 waits for the gauge to stop running and filling.
  for (int i = 0; i < kScriptSlotCount; ++i) ScriptSlots[i] = 0;
  LEVELPART = 3;
  S(kGaugeTimer) = 20;
  const int s = AddShot(2700, 3100);
  HeroShots[s].impact_phase = 1;
  Level5ShotHitBlock(s);
  EXPECT_EQ(S(kGaugeDrain), 0);
}

TEST_F(HookTest, SmartBombTakesOneCrabAndTenMonkeyHits) {
  LEVELPART = 1;
  EdgeXAbsPos = 300;
  EdgeYAbsPos = 300;
  EnemyEnergy = 12000;
  AddSprite(7000, 350, 350);
  AddSprite(7001, 370, 350);
  AddSprite(7002, 900, 350);  // off screen
  AddSprite(7106, 320, 330);
  AddSprite(7027, 330, 330);
  EXPECT_EQ(Level5UseExtra(8), 0);
  EXPECT_EQ(FlashState != 0, true);
  EXPECT_EQ(S(kShoreCrab1State), 1);
  EXPECT_EQ(S(kShoreCrab2State), 0);
  EXPECT_EQ(S(kGuardMonkey1Hits), 10);  // 10 of the monkey's 11 hits
  EXPECT_EQ(EnemyEnergy, 2000);
  EXPECT_EQ(S(kShorePiranhaPair1Dir), -1);  // the piranha pair burst at once
  Level5SmartBomb();
  EXPECT_EQ(S(kShoreCrab2State), 1);  // the next crab
  EXPECT_EQ(S(kShoreCrab3State), 0);
  EXPECT_EQ(S(kGuardMonkey1Hits), -1);
  EXPECT_EQ(S(kGuardMonkey1State), 2);
  for (int kind : {0, 7, 12, 35}) EXPECT_EQ(Level5UseExtra(kind), 1) << kind;

  // In part 2 the RS creature needs both of its sprites on screen.
  for (int i = 0; i < kScriptSlotCount; ++i) ScriptSlots[i] = 0;
  SpriteCount = 0;
  LEVELPART = 2;
  EdgeXAbsPos = 2000;
  EdgeYAbsPos = 2100;
  AddSprite(7672, 2050, 2150);
  AddSprite(7681, 2500, 2150);
  Level5SmartBomb();
  EXPECT_EQ(S(kRs1Hits), 0);
  SpriteX[FindSprite(7681)] = 2060;
  Level5SmartBomb();
  EXPECT_EQ(S(kRs1Hits), 5);
}

TEST_F(HookTest, TakeExtraRows) {
  struct Case {
    int part, kind, x, y, slot, before;
    int result, points, after;
  } cases[] = {
      {1, 9, 400, 1100, 1019, 0, 0, 100, -1}, {1, 9, 400, 1100, 1019, -1, 1, 0, -1},
      {1, 12, 600, 1100, 74, 0, 1, 0, 0},  // outside every zone: vanishes
      {1, 15, 589, 1100, 77, 0, 0, 100, -1},  {1, 8, 800, 500, 38, 1, 0, 150, -1},
      {1, 8, 800, 500, 38, 0, 1, 0, 0},       {2, 45, 2300, 1700, 414, 0, 1, 150, 1},
      {2, 12, 2300, 300, 303, 0, 1, 150, 1},  {2, 12, 2300, 79, 303, 0, 1, 0, 0},
      {3, 0, 3500, 2300, 859, 0, 1, 150, 1},  {3, 4, 3500, 2300, 859, 0, 1, 150, 1},
      {3, 5, 3500, 3100, 882, 0, 1, 0, 0},  // only once the scroll passed step 7
      {4, 12, 0, 0, 891, 1, 1, 150, -1},      {4, 44, 0, 0, 0, 0, 1, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "part " << c.part << " kind " << c.kind);
    for (int i = 0; i < kScriptSlotCount; ++i) ScriptSlots[i] = 0;
    LEVELPART = c.part;
    EdgeXAbsPos = c.x;
    EdgeYAbsPos = c.y;
    ScriptSlots[c.slot] = c.before;
    Score = 0;
    ScoreDigits[0] = 0;
    EXPECT_EQ(Level5TakeExtra(c.kind), c.result);
    EXPECT_EQ(Score, c.points);
    if (c.slot != 0) {
      EXPECT_EQ(ScriptSlots[c.slot], c.after);
    }
  }
  EXPECT_EQ(HeroOnLand, 0);  // the swimming extra

  // The air: into the inventory when none is carried, else only the timer.
  LEVELPART = 1;
  EdgeXAbsPos = 1200;
  EdgeYAbsPos = 500;
  for (int i = 0; i < kScriptSlotCount; ++i) ScriptSlots[i] = 0;
  EXPECT_EQ(Level5TakeExtra(35), 0);
  EXPECT_EQ(ExtraTimer, 5000);
  StoreExtra(35);
  EdgeXAbsPos = 400;
  EdgeYAbsPos = 1100;
  EXPECT_EQ(Level5TakeExtra(35), 1);
  EXPECT_EQ(ExtraTimer, 3000);
  // A life at 9 lives leaves 9.
  LEVELPART = 4;
  Lives = 9;
  EXPECT_EQ(Level5TakeExtra(26), 1);
  EXPECT_EQ(Lives, 9);
  EXPECT_EQ(S(kSpot26), -1);
  // More maximum energy: 1500 more, stopping at 9000.
  MaxEnergy = 6000;
  Level5TakeExtra(33);
  EXPECT_EQ(MaxEnergy, 7500);
  MaxEnergy = 8000;
  Level5TakeExtra(33);
  EXPECT_EQ(MaxEnergy, 9000);

  // The shot-up extra of part 1 (kind 0 west of X 500 below Y 1000): one
  // shot more up to 5, and weapon 2.
  LEVELPART = 1;
  EdgeXAbsPos = 400;
  EdgeYAbsPos = 1100;
  const int shots[][2] = {{3, 4}, {4, 5}, {5, 5}, {7, 7}};
  for (const auto& c : shots) {
    SCOPED_TRACE(c[0]);
    for (int i = 0; i < kScriptSlotCount; ++i) ScriptSlots[i] = 0;
    MaxShots = c[0];
    CurrentWeapon = 1;
    EXPECT_EQ(Level5TakeExtra(0), 1);
    EXPECT_EQ(MaxShots, c[1]);
    EXPECT_EQ(CurrentWeapon, 2);
  }
}

TEST_F(HookTest, HeroFreeBoxes) {
  struct Case {
    int part, x, y, free;
  } cases[] = {{1, 524, 1508, 0},  {1, 380, 1485, 0},  {1, 525, 1508, 1},  {1, 379, 1500, 1},
               {1, 450, 1509, 1},  {2, 524, 1508, 1},  {2, 2253, 1160, 0}, {2, 2363, 1189, 0},
               {2, 2364, 1189, 1}, {2, 2525, 1661, 0}, {2, 2626, 1662, 1}, {3, 2525, 1661, 1}};
  for (const Case& c : cases) {
    LEVELPART = c.part;
    EdgeXAbsPos = c.x;
    EdgeYAbsPos = c.y;
    EXPECT_EQ(Level5HeroFree(), c.free) << c.part << " " << c.x << "," << c.y;
  }
}

TEST_F(HookTest, MachineFacesAndTheWreck) {
  LoadTheMap();
  struct Case {
    int type, base;
  } faces[] = {{0, 148}, {1, 152}, {2, 176}, {3, 4}};
  for (const Case& f : faces) {
    Level5BlockSet(f.type);
    ClearBlockQueue();
    EXPECT_EQ(Cell(373, 129), (std::pair<int, int>{4, f.base}));
    EXPECT_EQ(Cell(376, 131), (std::pair<int, int>{4, f.base + 43}));
  }
  Level5BlockSet(4);
  EXPECT_EQ(Cell(373, 129), (std::pair<int, int>{0, 164}));
  EXPECT_EQ(Cell(374, 131), (std::pair<int, int>{0, 1}));
  EXPECT_EQ(Cell(375, 132), (std::pair<int, int>{0, 8}));
  EXPECT_EQ(Cell(376, 132), (std::pair<int, int>{3, 130}));
  ClearBlockQueue();
  Level5BlockSet(5);
  Level5BlockSet(-1);
  EXPECT_EQ(BlockReplaceCount, 0);
}

// The object zone of levels 5 and 6 is (x1, x2, y1, y2): acting inside
// x1 + 6..x2 - 6 and y1 + 6..y2 - 6, clearing in the bands of 5 at its edges.
TEST_F(HookTest, ObjectZoneOfLevelsFiveAndSix) {
  LoadTheMap();
  // Level 5: crab 7872 drops extra 9 in the zone (200, 700, 1000, 1800).
  struct Case {
    int x, y;
    bool placed;
  } cases[] = {{206, 1006, true},  {694, 1794, true},  {205, 1100, false}, {695, 1100, false},
               {300, 1005, false}, {300, 1795, false}, {1006, 206, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "level 5 at " << c.x << "," << c.y);
    Fresh();
    LevelNumber = 5;
    LEVELPART = 1;
    EdgeXAbsPos = c.x;
    EdgeYAbsPos = c.y;
    AddSprite(7872, 100, 200);
    Level5ShotHitSprite(AddShot(104, 210), 0);
    EXPECT_EQ(FindPlacedExtra(9) >= 0, c.placed);
  }
  // Level 6: extra 18 in the zone (20, 250, 20, 350) of its part 1.
  struct Case6 {
    int x, y;
    bool removed;
  } cases6[] = {{26, 26, false},   {244, 344, false}, {25, 100, false}, {24, 100, true},
                {100, 345, false}, {100, 346, true},  {260, 100, false}};
  for (const Case6& c : cases6) {
    SCOPED_TRACE(testing::Message() << "level 6 at " << c.x << "," << c.y);
    Fresh();
    LevelNumber = 6;
    LEVELPART = 1;
    HeroAlive = 1;
    EdgeXAbsPos = 100;
    EdgeYAbsPos = 100;
    Level6Part1();  // laid out inside
    ASSERT_GE(FindPlacedExtra(18), 0);
    EdgeXAbsPos = c.x;
    EdgeYAbsPos = c.y;
    Level6Part1();
    const int p = FindPlacedExtra(18);
    ASSERT_GE(p, 0);
    EXPECT_EQ(SpriteRemoval[PlacedExtras[p].sprite] != -1, c.removed);
  }
}

}  // namespace
}  // namespace level5test

// -------------------------------------------------------------------------
// A shot at the last monster of each group of level 5, in each part, with
// the view just inside and just outside the stretch where the group lives:
// which hit count it adds to (the group's last slot, so a wrong step
// between the monsters shows), whether the shot stops, and what goes with
// it (the monster burst and gone, points, the push of a jellyfish).

namespace level5test {
namespace {

using Level5ShotRowTest = ObjectTest;

struct ShotCase {
  int part, x, y;  // the view
  int key;
  Slot slot;
  int before, after, result;
  int points = 0;       // score gained
  bool gone = false;    // the monster is taken away
  Slot also = kNoSlot;  // a second slot the hit sets ...
  int also_value = 0;   // ... to this value
};

void RunShot(const ShotCase& c) {
  SCOPED_TRACE(testing::Message() << "part " << c.part << " view " << c.x << "," << c.y << " key " << c.key);
  for (int i = 0; i < kScriptSlotCount; ++i) ScriptSlots[i] = 0;
  ResetSpriteTable();
  HeroShotCount = 0;
  LEVELPART = c.part;
  HeroFacing = 1;  // the hero faces right: a jellyfish he hits dashes to the left
  EdgeXAbsPos = c.x;
  EdgeYAbsPos = c.y;
  S(c.slot) = c.before;
  AddSprite(c.key, 100, 200);
  const int score = Score;
  const int shot = AddShot(104, 210);
  EXPECT_EQ(Level5ShotHitSprite(shot, 0), c.result);
  EXPECT_EQ(S(c.slot), c.after);
  EXPECT_EQ(Score - score, c.points);
  EXPECT_EQ(objecttest::Alive(c.key), !c.gone);
  if (c.also != kNoSlot) {
    EXPECT_EQ(S(c.also), c.also_value);
  }
}

TEST_F(Level5ShotRowTest, ShotCountsOnTheLastMonsterOfEachGroupOfTheFirstPart) {
  const ShotCase cases[] = {
      {1, 300, 300, 7022, kTreeMonkey4Hits, 0, 1, kUsed, 20},
      {1, 300, 300, 7889, kSineOctopus3Hits, 0, 1, kUsed},
      {1, 300, 300, 7889, kSineOctopus3Hits, -1, -1, kMissed},  // gone: the shot flies on
      {1, 300, 300, 7044, kShaftWall7Hits, 0, 1, kUsed},
      {1, 300, 300, 7044, kShaftWall7Hits, -1, -1, kMissed},
      {1, 300, 300, 7066, kCaveWall7Hits, 0, 1, kUsed},
      {1, 300, 300, 7066, kCaveWall7Hits, -1, -1, kMissed},
      {1, 300, 300, 7132, kPopUp4Hits, 0, 1, kUsed},
      {1, 300, 300, 7103, kClimbWall12Hits, 0, 4, kUsed},
      {1, 300, 300, 7103, kClimbWall12Hits, -1, -1, kMissed},
      {1, 300, 300, 7876, kCabinCrab2State, 0, 1, kUsed},
      {1, 300, 300, 7002, kShoreCrab3State, 0, 1, kUsed},
      {1, 300, 1999, 7156, kBoxOctopus1Hits + 3 * 14, 0, 1, kUsed},
      {1, 300, 1999, 7156, kBoxOctopus1Hits + 3 * 14, -1, -1, kMissed},
      {1, 300, 2000, 7156, kBoxOctopus1Hits + 3 * 14, 0, 0, kMissed},
      {1, 300, 300, 7168, kWhaleHits, 0, 1, kUsed},
      {1, 300, 300, 7168, kWhaleHits, -1, -1, kMissed},
  };
  for (const ShotCase& c : cases) RunShot(c);
}

TEST_F(Level5ShotRowTest, ShotCountsOnTheLastMonsterOfEachGroupOfTheSecondPart) {
  const ShotCase cases[] = {
      {2, 300, 300, 7192, kShoreOctopus1Hits + 3 * 4, 0, 1, kUsed},
      {2, 300, 300, 7192, kShoreOctopus1Hits + 3 * 4, -1, -1, kMissed},
      {2, 300, 300, 7203, kBalloon1State + 4 * 4, 0, -80, kUsed, 0, true},
      {2, 300, 300, 7203, kBalloon1State + 4 * 4, -5, -5, kMissed},
      {2, 300, 1999, 7144, kKraken1Timer + 3 * 2, 4, 0, kUsed, 50, true, kKraken1Count + 3 * 2, 0},
      {2, 300, 2001, 7145, kLowKraken1Timer + 3 * 3, 4, 0, kUsed, 50, true},
      {2, 2001, 499, 7248, kGoblin3Hits, 0, 1, kUsed},
      {2, 2699, 300, 7260, kGoblin6Hits, 0, 1, kUsed},
      {2, 2700, 300, 7260, kGoblin6Hits, 0, 0, kMissed},
      {2, 2300, 500, 7248, kGoblin3Hits, 0, 0, kMissed},
      {2, 2001, 801, 7321, kJellyfish9Hits, 0, 1, kUsed, 0, false, kJellyfish9Dash, -25},
      {2, 2699, 999, 7320, kJellyfish9Hits, 0, 1, kUsed},
      {2, 2300, 800, 7321, kJellyfish9Hits, 0, 0, kMissed},
      {2, 2300, 1000, 7321, kJellyfish9Hits, 0, 0, kMissed},
      {2, 2401, 2001, 7151, kLowOctopus1Hits + 3 * 5, 0, 1, kUsed},
      {2, 2401, 2001, 7151, kLowOctopus1Hits + 3 * 5, -1, -1, kMissed},
      {2, 2400, 2001, 7151, kLowOctopus1Hits + 3 * 5, 0, 0, kMissed},
      {2, 300, 2001, 7637, kDeepPiranhaPair1Hits + 3 * 4, 0, 1, kUsed},
      {2, 300, 2001, 7637, kDeepPiranhaPair1Hits + 3 * 4, 2, 3, kUsed, 0, true, kDeepPiranhaPair5State, -1},
      {2, 300, 2000, 7637, kDeepPiranhaPair1Hits + 3 * 4, 0, 0, kMissed},
      {2, 1601, 2001, 7681, kRs1Hits, 0, 1, kUsed},
      {2, 2499, 2001, 7701, kRs2Hits, 0, 1, kUsed},
      {2, 1600, 2001, 7681, kRs1Hits, 0, 0, kMissed},
      {2, 300, 1901, 7198, kMachineOctopus1Hits + 3 * 3, 0, 1, kUsed},
      {2, 300, 1901, 7198, kMachineOctopus1Hits + 3 * 3, -1, -1, kMissed},
      {2, 300, 1900, 7198, kMachineOctopus1Hits + 3 * 3, 0, 0, kMissed},
  };
  for (const ShotCase& c : cases) RunShot(c);
}

TEST_F(Level5ShotRowTest, ShotCountsOnTheLastMonsterOfEachGroupOfTheThirdPart) {
  const ShotCase cases[] = {
      {3, 1999, 2601, 7145, kDeepKraken4Hits, 0, 1, kUsed},
      {3, 1999, 2601, 7145, kDeepKraken4Hits, -1, -1, kMissed},
      {3, 2000, 2601, 7145, kDeepKraken4Hits, 0, 0, kMissed},
      {3, 1999, 2600, 7145, kDeepKraken4Hits, 0, 0, kMissed},
      {3, 2599, 2901, 7060, kCeilingMoray2Hits, 0, 1, kUsed, 0, false, kCeilingMoray2Delay, -10},
      {3, 2599, 2900, 7060, kCeilingMoray2Hits, 0, 0, kMissed},
      {3, 2601, 2901, 7060, kHoleMoray6Hits, 0, 1, kUsed, 0, false, kHoleMoray6Delay, -10},
      {3, 2601, 2901, 7068, kHoleMoray9Hits, 0, 1, kUsed},
      {3, 2600, 2901, 7068, kHoleMoray9Hits, 0, 0, kMissed},
      {3, 3401, 2501, 7147, kEmergingOctopus6Hits, 0, 1, kUsed},
      {3, 3401, 2501, 7147, kEmergingOctopus6Hits, -1, -1, kMissed},
      {3, 3400, 2501, 7147, kEmergingOctopus6Hits, 0, 0, kMissed},
      {3, 3401, 2500, 7147, kEmergingOctopus6Hits, 0, 0, kMissed},
      {3, 1901, 3001, 7734, kChaser1Hits, 0, 1, kUsed},
      {3, 1900, 3001, 7734, kChaser1Hits, 0, 0, kMissed},
      {3, 3201, 2301, 7632, kPiranha5Hits, 0, 1, kUsed},
      {3, 3201, 2301, 7632, kPiranha5Dir, -1, -1, kMissed, 0, false, kPiranha5Hits, 0},  // one that has burst
      {3, 3200, 2301, 7632, kPiranha5Hits, 0, 0, kMissed},
      {3, 3201, 2301, 7790, kPoolFollower6Hits, 0, 1, kUsed},
      {3, 3201, 2300, 7790, kPoolFollower6Hits, 0, 0, kMissed},
  };
  for (const ShotCase& c : cases) RunShot(c);
}

}  // namespace
}  // namespace level5test

// -------------------------------------------------------------------------
// What the level's hooks do that the player sees in the first two parts:
// the three places where the hero's background tests are off, one step
// inside and outside each edge; the guard monkeys of the lift section
// beaten by shots, with the enemy bar going down and the monkey bursting
// at its eleventh hit; and the crab of the lower cave dropping its smart
// bomb where it was shot; and the hidden spots of the second part's walls
// that a shot opens, each into its own blocks with its bursts.

namespace level5test {
namespace {

// One hero shot at a sprite standing at (x, y); the shot leaves the table.
int ShootAt(int x, int y) {
  const int shot = AddShot(x + 4, y + 10);
  const int r = Level5ShotHitSprite(shot, 0);
  RequestSpriteRemoval(HeroShots[shot].sprite);
  HeroShotCount = 0;
  objecttest::Reap();
  return r;
}

const std::vector<ObjectRow>& HookRows() {
  static const std::vector<ObjectRow> rows = {
      {"the_hero_free_places_end_exactly_at_their_edges",
       [] {
         // (part, x low, x high, y low, y high), all bounds inclusive.
         struct Box {
           int part, x1, x2, y1, y2;
         } boxes[] = {{1, 380, 524, 1485, 1508}, {2, 2253, 2363, 1160, 1189}, {2, 2525, 2626, 1633, 1661}};
         for (const Box& b : boxes) {
           SCOPED_TRACE(testing::Message() << "part " << b.part << " box at " << b.x1 << "," << b.y1);
           const int mx = (b.x1 + b.x2) / 2, my = (b.y1 + b.y2) / 2;
           struct Probe {
             int x, y, free;
           } probes[] = {{b.x1, my, 0},     {b.x2, my, 0},     {mx, b.y1, 0},     {mx, b.y2, 0},
                         {b.x1 - 1, my, 1}, {b.x2 + 1, my, 1}, {mx, b.y1 - 1, 1}, {mx, b.y2 + 1, 1}};
           for (const Probe& p : probes) {
             LEVELPART = b.part;
             View(p.x, p.y);
             EXPECT_EQ(Level5HeroFree(), p.free) << p.x << "," << p.y;
           }
           // The same place in another part is normal.
           LEVELPART = b.part == 1 ? 2 : 1;
           View(mx, my);
           EXPECT_EQ(Level5HeroFree(), 1);
         }
       }},
      {"shots_beat_each_guard_monkey_at_its_eleventh_hit_the_first_taking_the_rest_of_the_enemy_bar",
       [] {
         // key, nut, hit slot, blink slot, state slot, nut pause slot, burst,
         // the bar's extra fall at the last hit.
         struct Monkey {
           int key, nut, hits, blink, state, pause, burst, last_extra;
         } monkeys[] = {{7106, 7108, 110, 1022, 116, 112, 239, 10000}, {7107, 7109, 121, 1023, 127, 123, 240, 0}};
         for (const Monkey& m : monkeys)
           for (const bool nut_out : {true, false}) {
             SCOPED_TRACE(testing::Message() << m.key << (nut_out ? " nut out" : " nut held"));
             ResetSpriteTable();
             for (int i = 0; i < kScriptSlotCount; ++i) ScriptSlots[i] = 0;
             LEVELPART = 1;
             View(1000, 300);
             EnemyEnergy = 40000;
             AddSprite(m.key, 1060, 340, 16, 16);
             AddSprite(m.nut, 1100, 380, 8, 8);
             ScriptSlots[m.pause] = nut_out ? -5 : 3;
             // While it blinks a shot is not taken by it.
             ScriptSlots[m.blink] = 0;
             EXPECT_EQ(ShootAt(1060, 340), kMissed);
             EXPECT_EQ(ScriptSlots[m.hits], 0);
             EXPECT_EQ(EnemyEnergy, 40000);
             ScriptSlots[m.blink] = -1;
             for (int hit = 1; hit <= 10; ++hit) {
               EXPECT_EQ(ShootAt(1060, 340), kUsed) << hit;
               EXPECT_EQ(ScriptSlots[m.hits], hit);
               EXPECT_EQ(EnemyEnergy, 40000 - 2000 * hit);
               EXPECT_TRUE(Alive(m.key));
             }
             EXPECT_FALSE(Alive(m.burst));
             const objecttest::Change last = Changes([] { ShootAt(1060, 340); });
             EXPECT_EQ(EnemyEnergy, 40000 - 2000 * 11 - m.last_extra);
             EXPECT_EQ(ScriptSlots[m.hits], -1);
             EXPECT_EQ(ScriptSlots[m.state], 2);
             EXPECT_EQ(last.removed, nut_out ? Keys({m.key, m.nut}) : Keys({m.key}));
             ASSERT_TRUE(Alive(m.burst));
             EXPECT_EQ(Place({Xof(m.burst), Yof(m.burst)}), Place({1060, 340}));
           }
       }},
      {"the_lower_caves_fourth_crab_drops_its_smart_bomb_three_lines_above_where_it_was_shot",
       [] {
         LEVELPART = 1;
         View(400, 1100);
         AddSprite(7872, 420, 1150, 16, 16);
         EXPECT_EQ(ShootAt(420, 1150), kUsed);
         EXPECT_EQ(S(level5::kCaveCrab4State), 1);
         EXPECT_EQ(ExtraAt(9), Place({420, 1147}));
         // A crab already on its way lets the next shot by.
         EXPECT_EQ(ShootAt(420, 1150), kMissed);
         EXPECT_EQ(S(level5::kCaveCrab4State), 1);
       }},
      {"each_wall_spot_of_the_second_part_opens_at_a_shot_inside_it_into_its_blocks_with_its_bursts",
       [] {
         // A block the spot writes (column, row, sheet, tile) and the burst
         // that goes with it (key, place).
         struct Opened {
           int column, row, sheet, tile, burst, bx, by;
         };
         struct Spot {
           int x1, x2, y1, y2, flag;  // the shot's place, inclusive
           std::vector<Opened> opened;
         } spots[] = {
             {2500, 2522, 380, 410, 284, {{295, 26, 0, 0, 211, 2512, 398}, {296, 25, 0, 0, 212, 2518, 384}}},
             {2350, 2380, 555, 580, 302, {{278, 36, 1, 127, 200, 2371, 562}}},
             {2740, 2758, 644, 662, 340, {{325, 42, 1, 129, 201, 2753, 653}}},
             {2270, 2288, 980, 1008, 399, {{266, 63, 1, 111, 229, 2278, 990}}},
             {2235, 2258, 925, 945, 402, {{262, 59, 1, 111, 230, 2245, 930}}},
             {2677, 2700, 2301, 2338, 507, {{317, 146, 1, 132, 230, 2692, 2320}}},
             {2720, 2746, 2286, 2320, 510, {{322, 145, 1, 132, 231, 2732, 2306}}},
         };
         LEVELPART = 2;
         // A shot stopping at (x, y) at its first impact step.
         const auto shoot = [](int x, int y) {
           ResetSpriteTable();
           HeroShotCount = 0;
           ClearBlockQueue();
           const int s = AddShot(x, y);
           HeroShots[s].impact_phase = 1;
           Level5ShotHitBlock(s);
         };
         for (const Spot& spot : spots) {
           SCOPED_TRACE(testing::Message() << "spot " << spot.flag);
           std::vector<std::pair<int, int>> closed;
           for (const Opened& o : spot.opened) {
             closed.push_back(Cell(o.column, o.row));
             ASSERT_NE(closed.back(), (std::pair<int, int>{o.sheet, o.tile}));
           }
           const int mx = (spot.x1 + spot.x2) / 2, my = (spot.y1 + spot.y2) / 2;
           const std::pair<int, int> outside[] = {
               {spot.x1 - 1, my}, {spot.x2 + 1, my}, {mx, spot.y1 - 1}, {mx, spot.y2 + 1}};
           for (const auto& [x, y] : outside) {
             ScriptSlots[spot.flag] = 0;
             shoot(x, y);
             EXPECT_EQ(ScriptSlots[spot.flag], 0) << x << "," << y;
             for (std::size_t i = 0; i < spot.opened.size(); ++i) {
               EXPECT_EQ(Cell(spot.opened[i].column, spot.opened[i].row), closed[i]) << x << "," << y;
               EXPECT_FALSE(Alive(spot.opened[i].burst)) << x << "," << y;
             }
           }
           const std::pair<int, int> inside[] = {{spot.x1, spot.y1}, {spot.x2, spot.y2}};
           for (const auto& [x, y] : inside) {
             ScriptSlots[spot.flag] = 0;
             shoot(x, y);
             EXPECT_EQ(ScriptSlots[spot.flag], 1) << x << "," << y;
             for (const Opened& o : spot.opened) {
               EXPECT_EQ(Cell(o.column, o.row), (std::pair<int, int>{o.sheet, o.tile})) << x << "," << y;
               ASSERT_TRUE(Alive(o.burst)) << x << "," << y;
               EXPECT_EQ(Place({Xof(o.burst), Yof(o.burst)}), Place({o.bx, o.by}));
             }
           }
           // Once open, a shot there bursts nothing more.
           shoot(mx, my);
           for (const Opened& o : spot.opened) EXPECT_FALSE(Alive(o.burst));
         }
       }},
  };
  return rows;
}

LEVEL5_OBJECT_TABLE(Level5HookRows, Part1MapTest, HookRows());

}  // namespace
}  // namespace level5test

// -------------------------------------------------------------------------
// Where the hero of level 5 passes through the background: three boxes of
// the view, each edge one step inside (free) and one step outside (the
// background holds him as usual), and a box of one part in another part.

namespace level5test {
namespace {

TEST(Level5HeroFree, TheHeroPassesThroughTheBackgroundInThreeBoxesOnly) {
  struct Box {
    int part, x1, x2, y1, y2;
  } boxes[] = {{1, 380, 524, 1485, 1508}, {2, 2253, 2363, 1160, 1189}, {2, 2525, 2626, 1633, 1661}};
  for (const Box& b : boxes) {
    const int mx = (b.x1 + b.x2) / 2, my = (b.y1 + b.y2) / 2;
    const struct {
      int part, x, y, free;
    } cases[] = {
        {b.part, b.x1, my, 0},
        {b.part, b.x2, my, 0},
        {b.part, mx, b.y1, 0},
        {b.part, mx, b.y2, 0},
        {b.part, b.x1 - 1, my, 1},
        {b.part, b.x2 + 1, my, 1},
        {b.part, mx, b.y1 - 1, 1},
        {b.part, mx, b.y2 + 1, 1},
        {3 - b.part, mx, my, 1},  // the same place in the other part
        {3, mx, my, 1},
    };
    for (const auto& c : cases) {
      SCOPED_TRACE(testing::Message() << "part " << c.part << " at " << c.x << "," << c.y);
      LEVELPART = c.part;
      EdgeXAbsPos = c.x;
      EdgeYAbsPos = c.y;
      EXPECT_EQ(Level5HeroFree(), c.free);
    }
  }
}

}  // namespace
}  // namespace level5test

// -------------------------------------------------------------------------
// Level 5's life extra gives one life at each of its places.

namespace level5test {
namespace {

TEST_F(Level5Test, TheLifeExtraGivesALifeAtEachOfItsPlaces) {
  struct Case {
    int part, x, y, slot;
  } cases[] = {{2, 2300, 1200, 410}, {2, 2200, 900, 403}, {3, 3300, 3200, 750}, {4, 100, 100, 896}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "part " << c.part << " at " << c.x << "," << c.y);
    for (int i = 0; i < kScriptSlotCount; ++i) ScriptSlots[i] = 0;
    LEVELPART = c.part;
    EdgeXAbsPos = c.x;
    EdgeYAbsPos = c.y;
    Lives = 3;
    EXPECT_EQ(Level5TakeExtra(26), 1);
    EXPECT_EQ(Lives, 4);
    EXPECT_EQ(ScriptSlots[c.slot], 1);
  }
}

}  // namespace
}  // namespace level5test
