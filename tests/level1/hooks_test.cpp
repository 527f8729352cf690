// Level 1's shot, smart-bomb and extra hooks.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/enemy_bar.h"
#include "engine/energy_score.h"
#include "engine/extras.h"
#include "engine/sprites.h"
#include "level1_fixture.h"
#include "levels/common/jump_profiles.h"
#include "platform/loaders.h"
#include "platform/sample_tables.h"
#include "sound/channels.h"

namespace level1test {
namespace {

using Hooks = Level1ObjectTest;
using Bee = Hooks;
using Boss = Hooks;

// A target sprite of 32 x 32 on screen, at (x, y) when given.
int Target(int key, int x = -1, int y = -1) {
  // Without a position, the target is placed 40 pixels right of and 40 below the view's corner, so
  // it lies on screen for the hooks' on-screen checks. Its second image is slot 18 of the next
  // image table. The returned index comes from a fresh FindSprite lookup by key.
  CreateSprite(ImageSlots[18], ImageSlots[18 + kImageSlotsPerTable], key, 32, 32, x >= 0 ? x : EdgeXAbsPos + 40,
               y >= 0 ? y : EdgeYAbsPos + 40, 1);
  return FindSprite(key);
}
// A flying hero shot whose sprite lies at (x, y).
int Shot(int x, int y, int impact_phase = -1) { return FlyingHeroShot(x, y, impact_phase); }
// The shot point sits 2 right and 4 below the target's corner, inside the hit box checked further
// down. For a 32-wide sprite at X, the point X + 2 passes both X + 2 + 4 > X and X + 16 > X + 2.
int ShotAt(int key) { return Shot(SpriteX[FindSprite(key)] + 2, SpriteY[FindSprite(key)] + 4); }
bool Killed(int key) { return !Present(key); }

// Clears what one case of a table leaves behind.
void NextCase() {
  // Score is left alone because each case compares a difference. The counts are cleared so
  // sprites, shots and slot values from the previous case cannot be found by key or counted again.
  SpriteCount = 0;
  HeroShotCount = 0;
  PlacedExtraCount = 0;
  for (int i = 0; i < kScriptSlotCount; ++i) ScriptSlots[i] = 0;
}

// Each worm's slot counts the shots that hit it. At its hit count the slot becomes -1, the points
// are added, the sprite goes and the explosion key appears. For example, the big part-1 worm needs
// six: five shots leave the slot at 5 with no points.
TEST_F(Hooks, WormsCountShotsUntilTheirHitCount) {
  struct Case {
    const char* name;
    int part, key, slot, shots, counter_after, points, explosion_key;
  } cases[] = {
      {"part 2", 2, 4000, 31, 3, -1, 50, 241},        {"part 2, one short", 2, 4003, 34, 2, 2, 0, 244},
      {"part 1 big", 1, 4004, 73, 6, -1, 60, 245},    {"part 1 big, one short", 1, 4000, 69, 5, 5, 0, 241},
      {"part 1 small", 1, 4131, 357, 3, -1, 70, 244}, {"part 3", 3, 4133, 362, 3, -1, 60, 242},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NextCase();
    LEVELPART = c.part;
    Target(c.key);
    const int score = Score;
    // A shot that hits a worm returns 1 (it stops), whether or not it is the killing shot.
    for (int i = 0; i < c.shots; ++i) EXPECT_EQ(Level1ShotHitSprite(ShotAt(c.key), 100), 1) << i;
    EXPECT_EQ(ScriptSlots[c.slot], c.counter_after);
    EXPECT_EQ(Score - score, c.points);
    EXPECT_EQ(Killed(c.key), c.counter_after == -1);
    EXPECT_EQ(FindSprite(c.explosion_key) >= 0, c.counter_after == -1);
  }
}

// In part 3, key 4000 belongs to no target, so the shot passes (128) and the side worm's counter
// stays 0. Key 4070 stops the shot (1) but is never removed.
TEST_F(Hooks, ShotsPassWhatIsNotTheLevelsAndStopAtShotProofKeys) {
  LEVELPART = 3;
  Target(4000);  // a part-1 and part-2 worm key, nothing in part 3
  EXPECT_EQ(Level1ShotHitSprite(ShotAt(4000), 100), 128);
  EXPECT_EQ(S(kSideWormHitsFirst), 0);
  Target(4070, EdgeXAbsPos + 100, EdgeYAbsPos + 40);
  EXPECT_EQ(Level1ShotHitSprite(ShotAt(4070), 100), 1);
  EXPECT_FALSE(Killed(4070));
  // A shot beside every sprite.
  EXPECT_EQ(Level1ShotHitSprite(Shot(EdgeXAbsPos + 120, EdgeYAbsPos), 100), 128);
  // The box edges: the shot point must lie strictly inside x + 4 > X and X + width / 2 > x.
  Target(4131, 500, 300);
  // The target was made while part 3 ran; in part 1, 4131 is a small worm. Worked edges: 496 + 4 =
  // 500 is not > 500, so it misses. 497 hits. 500 + 16 = 516 > 515 hits. 516 misses.
  LEVELPART = 1;
  EXPECT_EQ(Level1ShotHitSprite(Shot(496, 300), 100), 128);
  EXPECT_EQ(Level1ShotHitSprite(Shot(497, 300), 100), 1);
  EXPECT_EQ(Level1ShotHitSprite(Shot(515, 300), 100), 1);
  EXPECT_EQ(Level1ShotHitSprite(Shot(516, 300), 100), 128);
}

// Kind 8 works as a smart bomb that adds five hits to each worm on screen. A fresh big part-1 worm
// (six needed) reaches 5 and survives. One hit before brings it to six and kills it. A slot
// already at -1 stays -1 with no points.
TEST_F(Hooks, SmartBombsAddFiveHitsToWorms) {
  struct Case {
    const char* name;
    int part, key, slot, hits_before, counter_after, points, explosion_key;
  } cases[] = {
      {"part 2", 2, 4001, 32, 0, -1, 80, 201},
      {"part 1 big, fresh", 1, 4002, 71, 0, 5, 0, 202},
      {"part 1 big, hit once", 1, 4002, 71, 1, -1, 70, 202},
      {"part 1 small", 1, 4128, 354, 0, -1, 60, 200},
      {"part 3", 3, 4132, 361, 0, -1, 70, 200},
      {"destroyed before", 3, 4132, 361, -1, -1, 0, 200},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NextCase();
    LEVELPART = c.part;
    Target(c.key);
    ScriptSlots[c.slot] = c.hits_before;
    const int score = Score;
    EXPECT_EQ(Level1UseExtra(8), 0);
    EXPECT_EQ(ScriptSlots[c.slot], c.counter_after);
    EXPECT_EQ(Score - score, c.points);
    EXPECT_EQ(FindSprite(c.explosion_key) >= 0, c.points > 0);
    // (BombExplosionCounter + 20) % 21 is the counter one step back in a ring of 21 keys,
    // 700..720. A counter of 0 gives key 720.
    EXPECT_GE(FindSprite(700 + (BombExplosionCounter + 20) % 21), 0);  // the bomb's own explosion over it
  }
}

// Placed 400 pixels right of the view's corner, the worm is beyond what the bomb reaches.
TEST_F(Hooks, ABombLeavesOffScreenTargetsAlone) {
  LEVELPART = 2;
  Target(4000, EdgeXAbsPos + 400, EdgeYAbsPos);
  Level1SmartBomb();
  EXPECT_EQ(S(kSideWormHitsFirst), 0);
  EXPECT_FALSE(Killed(4000));
}

// The bee of part 3: body 4049 and sting 4050.
// The bee of part 3 at x, its sting beside it, flying out of its pause.
void PlaceBee(int x) {
  // The view is placed 40 left of and 40 above the bee, so its body sits where Target puts
  // on-screen sprites. State 2 with door -8 is the state in which the shot hook counts hits. The
  // 16 x 22 sting lies 16 to the right.
  LEVELPART = 3;
  EdgeXAbsPos = x - 40;
  EdgeYAbsPos = 860;
  Target(4049, x, 900);
  CreateSprite(ImageSlots[77], nullptr, 4050, 16, 22, x + 16, 900, 1);
  S(kBeeState) = 2;
  S(kBeeDoor) = -8;
}

// At x 1000 a single shot does everything: it passes on (128), gives 5000 points, sets state 5 and
// progress 2, and removes body and sting. Explosion 217 appears, and extra 17 is expected not to
// count as gone.
TEST_F(Bee, DiesAtOnceBetween842And1589) {
  PlaceBee(1000);
  const int score = Score;
  EXPECT_EQ(Level1ShotHitSprite(ShotAt(4049), 100), 128);  // the shot flies on
  EXPECT_EQ(Score - score, 5000);
  EXPECT_EQ(S(kBeeState), 5);
  EXPECT_EQ(V(kVarPart3Progress), 2);
  EXPECT_EQ(V(kVarBeeShotDown), 1);
  EXPECT_TRUE(Killed(4049));
  EXPECT_TRUE(Killed(4050));
  EXPECT_GE(FindSprite(217), 0);
  EXPECT_EQ(PlacedExtraGone(17), 0);
}

// At x 1600 each counted hit sets a hit pause of 6, which ignores further shots. The loop clears
// that pause after each counted hit, so the fifth shot ends it with state 6 and 500 points.
TEST_F(Bee, FarRightTakesFourSpacedHitsAndDiesAtTheFifth) {
  PlaceBee(1600);
  const int score = Score;
  int shots = 0;
  while (S(kBeeState) == 2 && shots < 20) {
    const int r = Level1ShotHitSprite(ShotAt(4049), 100);
    ++shots;
    if (S(kBeeHitPause) == 6 && r == 1) S(kBeeHitPause) = 0;  // the script ends the hit pause
  }
  EXPECT_EQ(shots, 5);
  EXPECT_EQ(S(kBeeState), 6);
  EXPECT_EQ(Score - score, 500);
  EXPECT_EQ(V(kVarBeeShotDown), 1);
  EXPECT_TRUE(Killed(4049));
}

// Three ways a shot is ignored: during a running pause, at the sting with door -7 instead of -8,
// and left of 842. SpriteCount is cleared before re-placing so FindSprite finds the new bee and
// not the old one.
TEST_F(Bee, IgnoresShotsInItsPauseLeftOf842AndWhileItFlies) {
  PlaceBee(1600);
  S(kBeeHitPause) = 3;  // a hit pause runs
  EXPECT_EQ(Level1ShotHitSprite(ShotAt(4049), 100), 128);
  EXPECT_EQ(S(kBeeHits), 0);
  S(kBeeHitPause) = 0;
  S(kBeeDoor) = -7;
  EXPECT_EQ(Level1ShotHitSprite(ShotAt(4050), 100), 128);
  EXPECT_EQ(S(kBeeHits), 0);
  SpriteCount = 0;
  PlaceBee(800);
  EXPECT_EQ(Level1ShotHitSprite(ShotAt(4049), 100), 128);
  EXPECT_FALSE(Killed(4049));
}

// The smart bomb sets the same state 5 as the shot kill but leaves the shot-down flag at 0.
TEST_F(Bee, ASmartBombKillsItWithoutMarkingItShotDown) {
  PlaceBee(1000);
  Level1SmartBomb();
  EXPECT_EQ(S(kBeeState), 5);
  EXPECT_EQ(V(kVarBeeShotDown), 0);
  EXPECT_TRUE(Killed(4049));
}

// The end monster's parts, keys 4120..4127.
// The end monster's eight parts on screen.
void PlaceBoss() {
  // By precedence the offset is 30 + (10 * n) % 40, so the eight parts stand at 30, 40, 50, 60 and
  // then repeat. EnemyEnergy starts at 10000 so a drop can be measured.
  LEVELPART = 3;
  for (int k = 4120; k <= 4127; ++k) Target(k, EdgeXAbsPos + 30 + 10 * (k - 4120) % 40, EdgeYAbsPos + 40);
  EnemyEnergy = 10000;
}
// Shots at part 4121 until `total` shots; the hits that counted.
int FireAtBoss(int total) {
  // Clearing HeroShotCount and cutting the sprite table back to eight after each shot drops the
  // shot and anything it spawned. This keeps only the eight parts, as long as they were the first
  // sprites made. The result is how far kBossHits rose.
  const int before = S(kBossHits);
  for (int i = 0; i < total; ++i) {
    Level1ShotHitSprite(ShotAt(4121), 100);
    HeroShotCount = 0;
    SpriteCount = std::min(SpriteCount, 8);
  }
  return S(kBossHits) - before;
}

// With MaxShots 0 each of ten hits counts. That is 75 points and 333 energy per hit: 750 points
// and 3330 energy.
TEST_F(Boss, EveryHitCountsWithOneShotAtATime) {
  PlaceBoss();
  MaxShots = 0;
  const int score = Score;
  EXPECT_EQ(FireAtBoss(10), 10);
  EXPECT_EQ(Score - score, 750);
  EXPECT_EQ(EnemyEnergy, 10000 - 3330);
}

// With MaxShots 3 only every second hit counts, so ten shots give five.
TEST_F(Boss, EverySecondHitCountsWithThreeShotsAtATime) {
  PlaceBoss();
  MaxShots = 3;
  EXPECT_EQ(FireAtBoss(10), 5);
}

// Count and last both start at 99. The first shot raises the count to 100 and counts. The next
// wraps the count to 0 and is dropped. The third counts again.
TEST_F(Boss, TheHitAfterTheThrottleWrapsDoesNotCount) {
  PlaceBoss();
  MaxShots = 0;
  HitThrottleCount = 99;
  HitThrottleLast = 99;
  EXPECT_EQ(FireAtBoss(1), 1);  // 100
  EXPECT_EQ(FireAtBoss(1), 0);  // wraps to 0
  EXPECT_EQ(FireAtBoss(1), 1);
}

// The 30th counted hit (29 + 1) sets boss state 3 and EnemyEnergy to -9999, and shots after that
// pass through.
TEST_F(Boss, TheThirtiethHitEndsTheFightAndHidesTheBar) {
  PlaceBoss();
  ShowEnemyBar();
  MaxShots = 0;
  S(kBossHits) = 29;
  EXPECT_EQ(FireAtBoss(1), 1);
  EXPECT_EQ(Level1BossState, 3);
  EXPECT_EQ(EnemyEnergy, -9999);
  // Later shots pass.
  EXPECT_EQ(Level1ShotHitSprite(ShotAt(4121), 100), 128);
}

// Impact phase 2 marks a shot that is no longer flying, so it passes and adds no hit.
TEST_F(Boss, OnlyFlyingShotsCount) {
  PlaceBoss();
  MaxShots = 0;
  EXPECT_EQ(Level1ShotHitSprite(Shot(SpriteX[FindSprite(4120)] + 2, SpriteY[FindSprite(4120)] + 4, 2), 100), 128);
  EXPECT_EQ(S(kBossHits), 0);
}

// The bomb adds 15 hits. From 16, the total reaches 31: the fight ends (state 3) but EnemyEnergy
// is not set to -9999. From 0 it reaches 15 and the state stays 2.
TEST_F(Boss, ASmartBombAddsFifteenAndKeepsTheBar) {
  PlaceBoss();
  ShowEnemyBar();
  S(kBossHits) = 16;
  Level1SmartBomb();
  EXPECT_EQ(S(kBossHits), 31);
  EXPECT_EQ(Level1BossState, 3);
  EXPECT_NE(EnemyEnergy, -9999);
  S(kBossHits) = 0;
  Level1BossState = 2;
  Level1SmartBomb();
  EXPECT_EQ(S(kBossHits), 15);
  EXPECT_EQ(Level1BossState, 2);
}

// Taking an extra: by part, kind and place.
TEST_F(Hooks, TakingAnExtraGivesByPartKindAndPlace) {
  // result is Level1TakeExtra's return value; 0 appears where the extra goes to the inventory
  // (kinds 23, 25, 16, 17). Lengths are checked against the normal jump's 24, the long jump's 2 *
  // (23 + 4 + 1) = 56 and the extra-long jump's 60. A place outside its rows, such as 442 against
  // 443, gives no points and leaves the slot unset.
  struct Case {
    const char* name;
    int part, kind, x, y;
    std::vector<std::pair<int, int>> slots_before;
    int result;
    int points;
    int slot, slot_value;  // -1: no slot
    int jump_length;       // 0: not checked
  } cases[] = {
      {"RapidFire", 1, 21, 500, 443, {}, 1, 150, 13, 1, 0},
      {"RapidFireTooHigh", 1, 21, 500, 442, {}, 1, 0, 13, 0, 0},
      {"LongJump", 1, 18, 500, 427, {}, 1, 150, 113, 1, 56},
      {"LongJumpAt426", 1, 18, 500, 426, {}, 1, 0, 113, 0, 24},
      {"JumpAtExactly532", 1, 18, 500, 532, {}, 1, 0, 86, 0, 24},
      {"ExtraLongJump", 1, 18, 500, 533, {}, 1, 150, 86, 1, 60},
      {"Weapon1", 1, 22, 500, 600, {}, 1, 150, 63, -1, 0},
      {"Kind23IntoInventory", 1, 23, 500, 600, {}, 0, 150, 90, 1, 0},
      {"Kind23Twice", 1, 23, 500, 600, {{90, 1}}, 1, 0, 90, 1, 0},
      {"Kind25", 1, 25, 500, 300, {{104, -1}}, 0, 150, 105, 1, 0},
      {"Candle", 1, 24, 500, 250, {{104, -1}}, 1, 150, 106, 1, 0},
      {"SideRapidFire", 2, 21, 100, 100, {}, 1, 150, 44, -2, 0},
      {"SideKind16", 2, 16, 100, 100, {}, 0, 200, 53, 1, 0},
      {"SideEnergy", 2, 12, 100, 100, {}, 1, 150, 56, 1, 0},
      {"Box1Angel", 3, 19, 999, 2391, {{502, 1}}, 1, 0, 502, -1, 0},
      {"Box1AngelTaken", 3, 19, 999, 2391, {{502, -1}}, 1, 0, 502, -1, 0},
      {"BossKind34", 3, 34, 300, 98, {}, 1, 0, -1, 0, 0},
      {"Box3Life", 3, 26, 1570, 1980, {}, 1, 0, 308, 1, 0},
      {"Box3Edge", 3, 26, 1771, 1980, {}, 1, 0, 308, 0, 0},
      {"Box6Life", 3, 26, 999, 701, {}, 1, 0, 238, 1, 0},
      {"Kind17Anywhere", 3, 17, 100, 100, {}, 0, 200, -1, 0, 0},
      {"Box7Weapon", 3, 52, 100, 2401, {}, 1, 150, 379, 1, 0},
      {"NoRow", 3, 52, 100, 2400, {}, 1, 0, 379, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NextCase();
    // Resetting the jump profile keeps an earlier case's long jump from carrying over. The cases
    // outside the jump rows expect the normal length of 24.
    SetNormalJump();
    LEVELPART = c.part;
    EdgeXAbsPos = c.x;
    EdgeYAbsPos = c.y;
    for (const auto& [slot, value] : c.slots_before) ScriptSlots[slot] = value;
    const int score = Score;
    EXPECT_EQ(Level1TakeExtra(c.kind), c.result);
    EXPECT_EQ(Score - score, c.points);
    if (c.slot >= 0) {
      EXPECT_EQ(ScriptSlots[c.slot], c.slot_value);
    }
    if (c.jump_length != 0) {
      EXPECT_EQ(JumpProfileLength, c.jump_length);
    }
  }
}

// Taking an extra is heard: each row of the take table plays its own
// sample, and no other.
TEST_F(Hooks, TakingAnExtraPlaysTheSampleOfItsRow) {
  // Each sample id from 100 to 140 gets 4000 bytes of silence, so playing it holds a channel that
  // SampleChannel can report.
  static std::uint8_t silence[4000] = {};
  SoundCard = 2;
  for (int id = 100; id <= 140; ++id) SampleTable[id] = {silence, std::int32_t(sizeof silence)};
  struct Case {
    const char* name;
    int part, kind, x, y;
    std::vector<std::pair<int, int>> slots_before;
    int sample;
  } cases[] = {
      {"village rapid fire", 1, 21, 500, 443, {}, 119},
      {"village weapon 0", 1, 49, 500, 500, {}, 115},
      {"village long jump", 1, 18, 500, 427, {}, 114},
      {"village weapon 1", 1, 22, 500, 600, {}, 106},
      {"village extra long jump", 1, 18, 500, 533, {}, 114},
      {"village kind 23", 1, 23, 500, 600, {}, 138},
      {"village kind 25", 1, 25, 500, 300, {{104, -1}}, 138},
      {"village candle", 1, 24, 500, 250, {{104, -1}}, 139},
      {"side long jump", 2, 18, 100, 100, {}, 114},
      {"side rapid fire", 2, 21, 100, 100, {}, 119},
      {"side protection", 2, 19, 100, 100, {}, 125},
      {"side kind 16", 2, 16, 100, 100, {}, 126},
      {"side kind 17", 2, 17, 100, 100, {}, 126},
      {"side weapon 0", 2, 50, 100, 100, {}, 115},
      {"side energy", 2, 12, 100, 100, {}, 107},
      {"box 1 protection", 3, 19, 999, 2391, {{502, 1}}, 125},
      {"box 1 hidden weapon", 3, 51, 999, 2391, {{503, 1}}, 115},
      {"box 2 bomb", 3, 8, 1850, 2300, {}, 123},
      {"box 2 energy", 3, 13, 1850, 2300, {}, 107},
      {"box 3 weapon 1", 3, 22, 1600, 2000, {}, 106},
      {"box 3 rapid fire", 3, 21, 1600, 2000, {}, 119},
      {"box 3 kind 4", 3, 4, 1600, 2000, {}, 106},
      {"box 3 life", 3, 26, 1600, 2000, {}, 121},
      {"box 3 second life", 3, 27, 1600, 2000, {}, 121},
      {"box 4 energy", 3, 12, 1300, 400, {}, 107},
      {"box 4 key", 3, 16, 1300, 400, {}, 126},
      {"box 4 weapon 1", 3, 22, 1300, 400, {}, 106},
      {"box 5 rapid fire", 3, 21, 600, 600, {}, 119},
      {"box 5 weapon 1", 3, 22, 600, 600, {}, 106},
      {"box 5 energy", 3, 12, 600, 600, {}, 107},
      {"box 5 kind 4", 3, 4, 600, 600, {}, 106},
      {"box 6 energy", 3, 13, 900, 800, {}, 107},
      {"box 6 life", 3, 26, 900, 800, {}, 121},
      {"honey anywhere", 3, 17, 100, 100, {}, 126},
      {"box 7 weapon 0", 3, 52, 100, 2401, {}, 115},
      {"box 7 kind 37", 3, 37, 100, 2401, {}, 106},
      {"box 7 kind 36", 3, 36, 100, 2401, {}, 106},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NextCase();
    // Channels still held from the previous case would otherwise be counted as heard.
    StopAllSamples();
    LEVELPART = c.part;
    EdgeXAbsPos = c.x;
    EdgeYAbsPos = c.y;
    for (const auto& [slot, value] : c.slots_before) ScriptSlots[slot] = value;
    Level1TakeExtra(c.kind);
    std::vector<int> heard;
    for (int id = 100; id <= 140; ++id)
      if (SampleChannel(id) != -1) heard.push_back(id);
    EXPECT_EQ(heard, std::vector<int>{c.sample});
  }
  // The fight's prize is heard only once the fight is on.
  NextCase();
  StopAllSamples();
  LEVELPART = 3;
  // The fight's prize, kind 34, is taken with boss state 2, and only then is sample 122 heard.
  Level1BossState = 2;
  Level1TakeExtra(34);
  EXPECT_NE(SampleChannel(122), -1);
}

// The steps share state and run in order. Kind 34 goes into the inventory during the fight. At
// (1600, 2000) kind 27 adds a life and 150 energy, and kind 21 clears FireNeedsCadence. Kind 19 at
// (500, 2400), with its box slot set, clears ProtectionEnded and AngelAbsent and sets the
// 1200-frame timer. The part-1 candle turns the overlay on with image slots 86..89.
TEST_F(Hooks, TakingExtrasActs) {
  LEVELPART = 3;
  Level1BossState = 2;
  EXPECT_EQ(Level1TakeExtra(34), 0);  // into the inventory during the fight
  EdgeXAbsPos = 1600;
  EdgeYAbsPos = 2000;
  const int lives = Lives;
  Energy = 1000;
  EXPECT_EQ(Level1TakeExtra(27), 1);
  EXPECT_EQ(Lives, lives + 1);
  EXPECT_EQ(Energy, 1150);
  FireNeedsCadence = 1;
  EXPECT_EQ(Level1TakeExtra(21), 1);
  EXPECT_EQ(FireNeedsCadence, 0);
  EdgeXAbsPos = 500;
  EdgeYAbsPos = 2400;
  S(kProtectionBox) = 1;
  ProtectionEnded = AngelAbsent = 1;
  EXPECT_EQ(Level1TakeExtra(19), 1);
  EXPECT_EQ(ProtectionEnded, 0);
  EXPECT_EQ(AngelAbsent, 0);
  EXPECT_EQ(ProtectionTimer, 1200);
  LEVELPART = 1;
  EdgeYAbsPos = 300;
  S(kSecondDwarfSpell) = -1;
  EXPECT_EQ(Level1TakeExtra(24), 1);
  EXPECT_EQ(OverlayOff, 0);
  EXPECT_EQ(OverlayFrames[0], ImageSlots[86]);
  EXPECT_EQ(OverlayFrames[3], ImageSlots[89]);
}

// Each case clears all slots, sets its own and checks one slot after Level1UseExtra. Kind 23 sets
// slot 100 and returns 0 only at (518, 320) in part 1 with slot 98 at -1. One step left or down,
// slot 725 or 104 set, slot 98 not -1, or part 2 each return 1 and leave slot 100 at 0. Kind 25
// sets slot 107 only while slot 104 is -1 and slot 107 is unset.
TEST_F(Hooks, UsingExtras) {
  struct Case {
    int part, kind, x, y;
    std::vector<std::pair<int, int>> slots;
    int result, slot, value;
  } cases[] = {
      {1, 23, 518, 320, {{98, -1}}, 0, 100, 1}, {1, 23, 517, 320, {{98, -1}}, 1, 100, 0},
      {1, 23, 518, 361, {{98, -1}}, 1, 100, 0}, {1, 23, 518, 340, {{98, -1}, {725, 1}}, 1, 100, 0},
      {1, 23, 518, 340, {{98, 0}}, 1, 100, 0},  {1, 23, 518, 340, {{98, -1}, {104, -1}}, 1, 100, 0},
      {2, 23, 518, 340, {{98, -1}}, 1, 100, 0}, {1, 25, 100, 100, {{104, -1}}, 0, 107, 1},
      {1, 25, 100, 100, {{104, 0}}, 1, 107, 0}, {1, 25, 100, 100, {{104, -1}, {107, 1}}, 1, 107, 1},
      {1, 16, 100, 100, {}, 1, 107, 0},         {3, 9, 100, 100, {}, 0, 107, 0},
  };
  for (const Case& c : cases) {
    for (int i = 0; i < kScriptSlotCount; ++i) ScriptSlots[i] = 0;
    for (const auto& [slot, value] : c.slots) ScriptSlots[slot] = value;
    LEVELPART = c.part;
    EdgeXAbsPos = c.x;
    EdgeYAbsPos = c.y;
    // The cases have no names, so kind and place identify a failing one.
    EXPECT_EQ(Level1UseExtra(c.kind), c.result) << c.kind << " " << c.x << " " << c.y;
    EXPECT_EQ(ScriptSlots[c.slot], c.value) << c.kind << " " << c.x << " " << c.y;
  }
}

// The two wall spots of the side area, hit by a stopped shot in its first
// impact frame.
TEST_F(Hooks, SideAreaWallSpotsGiveTheirExtrasOnce) {
  // Only a shot in its first impact frame (phase 1) opens a spot. The same point with phase 2
  // leaves spot A at 0. Opening spot A sets it to -1, makes explosion 209 and lays extra 21.
  // Taking that extra moves the slot on to -2.
  LEVELPART = 2;
  Level1ShotHitBlock(Shot(180, 450, 2));  // not the impact frame
  EXPECT_EQ(S(kWallSpotA), 0);
  Level1ShotHitBlock(Shot(188, 450, 1));
  EXPECT_EQ(S(kWallSpotA), -1);
  EXPECT_GE(FindSprite(209), 0);
  EXPECT_EQ(FindPlacedExtra(21) >= 0, true);
  const int sprites = SpriteCount;
  Level1ShotHitBlock(Shot(188, 450, 1));
  EXPECT_EQ(SpriteCount, sprites + 1);  // only the shot itself: the spot is closed
  EXPECT_EQ(Level1TakeExtra(21), 1);
  EXPECT_EQ(S(kWallSpotA), -2);

  Level1ShotHitBlock(Shot(242, 434, 1));
  EXPECT_EQ(S(kWallSpotB), -1);
  EXPECT_GE(FindSprite(208), 0);
  EXPECT_GE(FindPlacedExtra(19), 0);
  // Outside the spots, or in another part.
  Level1ShotHitBlock(Shot(241, 420, 1));
  LEVELPART = 1;
  S(kWallSpotB) = 0;
  // In part 1 the same point leaves spot B untouched, so the spots belong to part 2 only.
  Level1ShotHitBlock(Shot(250, 420, 1));
  EXPECT_EQ(S(kWallSpotB), 0);
}

}  // namespace
}  // namespace level1test
