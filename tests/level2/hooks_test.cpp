// Level 2's shot and extra hooks: the hit rows and their gates, the hit
// throttle, the burst keys of the sliding blocks, the smart bomb, the wall
// spots, the take-extra rows, the wall-target counter and the hero-free
// boxes.
#include "engine/enemy_bar.h"
#include "level2_fixture.h"
#include "levels_common/object_watch.h"
#include "platform/palette.h"

namespace level2test {
namespace {

// Makes the next hit count: the throttle's step grows from -1 to 0.
void NextHitCounts() {
  HitThrottleCount = 0;
  HitThrottleLast = -1;
}

// One key's hit. Fields: the LEVELPART to run in, the sprite key, its ScriptSlots index with its
// value before and expected after, the score expected and Level2ShotHitSprite's expected answer.
struct ShotRow {
  const char* what;
  int part;
  int key;
  int slot;
  int before;
  int after;
  int points;
  int answer;
};

// Each row is a lone sprite at (500, 300) with the shot at (502, 304) inside it. The rows include
// the gates: a gunner already at 20, a dead crawler at -1 and a full flyer group answer 0 and
// change nothing. Shot-proof parts answer 1 but neither count nor score.
TEST_F(Level2, ShotHitsCountInTheSlotOfTheirRow) {
  const ShotRow rows[] = {
      {"helicopter gunner", 1, 5087, 109, 0, 1, 200, 1},
      {"helicopter gunner shot down", 1, 5087, 109, 20, 20, 0, 0},
      {"crawler", 1, 5250, 648, 0, 1, 40, 1},
      {"dead crawler", 1, 5250, 648, -1, -1, 0, 0},
      {"bombers' shot-proof parts", 1, 5081, 113, 0, 0, 0, 1},
      {"arrow platform", 1, 5057, 65, 1, 1, 0, 1},
      {"climber of the middle area", 1, 5062, 66, 0, 0, 0, 1},
      {"bobber", 1, 5126, 122, 0, 1, 100, 1},
      {"flyer group after the shot-proof keys", 1, 5283, 730, 2, 3, 100, 1},
      {"flyer group full", 1, 5283, 730, 3, 3, 0, 0},
      {"walker fragment group", 1, 5242, 642, 0, 1, 100, 1},
      {"part 2 group", 2, 5351, 557, 0, 1, 100, 1},
      {"part 2 helicopter counts without points", 2, 5512, 215, 7, 8, 0, 1},
      {"part 2 flyer in part 1 numbering", 2, 5283, 750, 0, 1, 100, 1},
  };
  for (const ShotRow& r : rows) {
    SCOPED_TRACE(r.what);
    ResetSpriteTable();
    HeroShotCount = 0;
    LEVELPART = r.part;
    ScriptSlots[r.slot] = r.before;
    Score = 0;
    Sprite(r.key, 500, 300);
    const int shot = Shot(502, 304);
    // The throttle is reset before every row so no row's hit is skipped.
    NextHitCounts();
    EXPECT_EQ(Level2ShotHitSprite(shot, 70), r.answer);
    EXPECT_EQ(ScriptSlots[r.slot], r.after);
    EXPECT_EQ(Score, r.points);
    // Cleared again because later tests reuse slots of these rows.
    ScriptSlots[r.slot] = 0;
  }
}

// Key 5205 is in two rows, so one shot counts in both slots and scores 200 twice.
TEST_F(Level2, OneSpriteOnTwoRowsCountsTwice) {
  Sprite(5205, 500, 300);
  const int shot = Shot(502, 304);
  NextHitCounts();
  EXPECT_EQ(Level2ShotHitSprite(shot, 70), 1);
  EXPECT_EQ(S(kGunnerLowerTimer), 1);
  EXPECT_EQ(S(kGunnerLower), 1);
  EXPECT_EQ(Score, 400);
}

// The extra at the enemy's place takes the shot: the answer is 0 and the gunner's count stays 0.
TEST_F(Level2, APlacedExtraInFrontShieldsTheEnemy) {
  PlaceExtra(ExtraImages[4], 4, 500, 300);
  Sprite(5087, 500, 300);
  const int shot = Shot(502, 304);
  NextHitCounts();
  EXPECT_EQ(Level2ShotHitSprite(shot, 70), 0);
  EXPECT_EQ(S(kHeliGunnerHits), 0);
}

// In part 2 a shot with no sprite under it is checked against the first wall target's window, x
// 1758 to 1778 inclusive. While the counter is below 4 it sets the hit value 1001 and answers 1.
// At 1757, 1779 or a counter of 4 it does neither.
TEST_F(Level2, NothingUnderTheShotAsksTheFirstWallTargetOfPart2) {
  struct Case {
    int x, counter, answer, value;
  } cases[] = {{1758, 0, 1, 1001}, {1778, 3, 1, 1001}, {1757, 0, 0, 0}, {1779, 0, 0, 0}, {1760, 4, 0, 0}};
  LEVELPART = 2;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x);
    ResetSpriteTable();
    HeroShotCount = 0;
    S(kWallTargetFirst) = c.counter;
    S(kWallTargetHitFirst) = 0;
    const int shot = Shot(c.x, 300);
    EXPECT_EQ(Level2ShotHitSprite(shot, 70), c.answer);
    EXPECT_EQ(S(kWallTargetHitFirst), c.value);
  }
}

// With HitThrottleLast at 0, not -1, the throttle is live. Out of 100 hits with MaxShots 1, 75
// count; with MaxShots 12, only 20 count. Scoring is not throttled.
TEST_F(Level2, TheThrottleCountsFewerHitsForMoreShots) {
  struct Case {
    int max_shots, counted;
  } cases[] = {{1, 75}, {12, 20}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.max_shots);
    MaxShots = c.max_shots;
    HitThrottleCount = 0;
    HitThrottleLast = 0;
    ResetSpriteTable();
    HeroShotCount = 0;
    Sprite(5087, 500, 300);
    const int shot = Shot(502, 304);
    Score = 0;
    int counted = 0;
    for (int n = 0; n < 100; ++n) {
      S(kHeliGunnerHits) = 0;
      Level2ShotHitSprite(shot, 70);
      counted += S(kHeliGunnerHits);
    }
    EXPECT_EQ(counted, c.counted);
    EXPECT_EQ(Score, 100 * 200) << "every hit scores";
  }
}

// Keys 5188 to 5195 keep their state in slots 162 to 165 and 170 to 173. Each hit sets the key's
// slot to 999 and advances kBurstKey from 199 through 200 to 208. The new explosion carries the
// new key. The tenth hit makes explosion 209 and wraps the key back to 199.
TEST_F(Level2, SlidingBlocksBurstUnderCyclingKeys) {
  S(kBurstKey) = 199;
  const int expected[] = {200, 201, 202, 203, 204, 205, 206, 207, 208, 199, 200};
  for (int n = 0; n < 11; ++n) {
    ResetSpriteTable();
    HeroShotCount = 0;
    const int key = 5188 + n % 8;
    // For example, key 5190 uses slot 164 and key 5193 uses slot 175 minus 5 = 170 plus 5, that is
    // 175.
    const int slot = (key <= 5191 ? 162 : 170) + (key - 5188);
    ScriptSlots[slot] = 0;
    Sprite(key, 500, 300);
    const int shot = Shot(502, 304);
    EXPECT_EQ(Level2ShotHitSprite(shot, 70), 1);
    EXPECT_EQ(ScriptSlots[slot], 999);
    EXPECT_EQ(S(kBurstKey), expected[n]) << n;
    const int burst = n == 9 ? 209 : expected[n];
    EXPECT_GE(FindSprite(burst), 0) << "explosion " << burst;
  }
}

// The shot pushes the pair 2 left: a goes from 1566 to 1564 with fine part 2, b from 1582 to 1580.
// It also sets kLowerLiftZone.
TEST_F(Level2, ThePushedPairMovesLeftWhileRightOfItsLimit) {
  const int a = Sprite(5035, 1566, 204, 32, 32);
  const int b = Sprite(5036, 1582, 204, 32, 32);
  const int shot = Shot(1568, 210);
  EXPECT_EQ(Level2ShotHitSprite(shot, 70), 1);
  EXPECT_EQ(S(kLowerLiftZone), 1);
  EXPECT_EQ(SpriteX[a], 1564);
  EXPECT_EQ(SpriteFineX[a], 2);
  EXPECT_EQ(SpriteX[b], 1580);
  // At x 1564 the pair no longer gives way, but the shot is still used.
  SpriteX[a] = 1564;
  EXPECT_EQ(Level2ShotHitSprite(shot, 70), 1);
  EXPECT_EQ(S(kLowerLiftZone), 1);
}

// The 29th hit takes 333 off the enemy bar and scores 200. The 30th sets the energy to -9999, and
// after that hits are refused.
TEST_F(Level2, TheEndMonsterOfPart1EmptiesTheEnemyBar) {
  ShowEnemyBar();
  EnemyEnergy = 10000;
  S(kBoss) = 28;
  Sprite(5090, 500, 300);
  const int shot = Shot(502, 304);
  NextHitCounts();
  EXPECT_EQ(Level2ShotHitSprite(shot, 70), 1);
  EXPECT_EQ(S(kBoss), 29);
  EXPECT_EQ(EnemyEnergy, 10000 - 333);
  EXPECT_EQ(Score, 200);
  NextHitCounts();
  EXPECT_EQ(Level2ShotHitSprite(shot, 70), 1);
  EXPECT_EQ(S(kBoss), 30);
  EXPECT_EQ(EnemyEnergy, -9999) << "hidden at 30 hits";
  NextHitCounts();
  EXPECT_EQ(Level2ShotHitSprite(shot, 70), 0) << "beaten: the gate is closed";
}

// In part 2 a hopper at 5 hits goes to -1 on the next hit, and explosion 210 appears.
TEST_F(Level2, PartTwoExplodesTargetsAboveFiveHits) {
  LEVELPART = 2;
  S(kHopperHitsFirst + 1) = 5;
  Sprite(5061, 500, 300);
  const int shot = Shot(502, 304);
  NextHitCounts();
  EXPECT_EQ(Level2ShotHitSprite(shot, 70), 1);
  EXPECT_EQ(S(kHopperHitsFirst + 1), -1);
  EXPECT_GE(FindSprite(210), 0);
  // A shot that no longer flies is not a hit in part 2.
  HeroShots[shot].active = 0;
  S(kHeliAHits) = 0;
  Sprite(5511, 600, 300);
  // The shot's sprite is moved over the helicopter, so only its inactive flag stops the hit.
  SpriteX[HeroShots[shot].sprite] = 602;
  EXPECT_EQ(Level2ShotHitSprite(shot, 70), 0);
  EXPECT_EQ(S(kHeliAHits), 0);
}

// ---- the smart bomb ----

TEST_F(Level2, TheSmartBombActsOnVisibleEnemiesByTheirRows) {
  // The view is at (400, 200) and all four sprites are on screen. Using extra 9 answers 0. It sets
  // the gunner to its limit of 20, moves the pressed arrow button from 1 to 2, skips the dead
  // crawler and gives the group 900. That scores 200 + 100 + 100. Kind 12 is not used and answers
  // 1.
  EdgeXAbsPos = 400;
  EdgeYAbsPos = 200;
  Sprite(5087, 440, 260);  // helicopter gunner
  Sprite(5058, 470, 260);  // arrow platform: counted while its slot is above 0
  Sprite(5250, 500, 260);  // crawler already dead
  Sprite(5131, 520, 260);  // bobber-like row that sets 900
  S(kArrowTouched) = 1;
  S(kArrowCrawlerHitsFirst + 3) = -1;
  Score = 0;
  EXPECT_EQ(Level2UseExtra(9), 0);
  EXPECT_EQ(S(kHeliGunnerHits), 20);
  EXPECT_EQ(S(kArrowTouched), 2);
  EXPECT_EQ(S(kArrowCrawlerHitsFirst + 3), -1);
  EXPECT_EQ(S(kGroup5130HitsFirst + 2), 900);
  EXPECT_EQ(Score, 200 + 100 + 100);
  EXPECT_EQ(Level2UseExtra(12), 1) << "other kinds are kept";
}

TEST_F(Level2, TheSmartBombFlashesTheScreenInEitherPart) {
  for (int part : {1, 2}) {
    LEVELPART = part;
    // Starts from -1 so only the bomb's own write can give 1.
    FlashState = -1;
    Level2SmartBomb(8);
    EXPECT_EQ(FlashState, 1) << "part " << part;
  }
}

// A smart bomb puts an explosion over the first enemy of a row on screen;
// a gunner's row does that before it looks at its count (and then acts only
// below 20 hits), the arrow platforms' row looks at its gate first and shows
// nothing before the button is pressed.
TEST_F(Level2, ASmartBombMarksAnEnemyOnScreenInItsRowsOrder) {
  // Per case: the key put on screen, the slot looked at with its value before and after, and
  // whether one explosion is expected.
  struct Case {
    const char* what;
    int key;
    Slot slot;
    int value, want_value;
    bool explosion;
  } cases[] = {
      {"gunner", 5086, kHeliGunnerHits, 0, 20, true},
      {"gunner with its hits spent", 5086, kHeliGunnerHits, 20, 20, true},
      {"arrow platform, button pressed", 5057, kArrowTouched, 1, 2, true},
      {"arrow platform, button not pressed", 5057, kArrowTouched, 0, 0, false},
  };
  EdgeXAbsPos = 400;
  EdgeYAbsPos = 200;
  for (const Case& c : cases) {
    ResetSpriteTable();
    Sprite(c.key, 440, 260, 32, 32);
    S(c.slot) = c.value;
    // Changes records the sprites created during the call, so created.size() counts the bomb's
    // explosions.
    const objecttest::Change seen = objecttest::Changes([] { Level2SmartBomb(8); });
    EXPECT_EQ(seen.created.size(), c.explosion ? 1u : 0u) << c.what;
    EXPECT_EQ(S(c.slot), c.want_value) << c.what;
  }
}

// Trio A (5514 to 5516) and trio B (5517 to 5519) are both on screen. The bomb makes bonus sprite
// 5212, sets kBonusSprite, and gives A's start pause -100 and B's -50. It marks all six for
// removal and leaves explosions 219 to 221.
TEST_F(Level2, ASmartBombOnATrioMakesTheBonusSpriteAndKillsBothTrios) {
  EdgeXAbsPos = 300;
  EdgeYAbsPos = 200;
  for (int k = 0; k < 3; ++k) Sprite(5514 + k, 360 + 16 * k, 250, 32, 32);
  for (int k = 0; k < 3; ++k) Sprite(5517 + k, 420 + 16 * k, 250, 32, 32);
  Level2SmartBomb(8);
  EXPECT_GE(FindSprite(5212), 0);
  EXPECT_EQ(S(kBonusSprite), 1);
  EXPECT_EQ(S(kStartFlyerA), -100);
  // Trio B's own turn still sees its killed sprites and sets its pause.
  EXPECT_EQ(S(kStartFlyerB), -50);
  for (int k = 5514; k <= 5519; ++k) EXPECT_GE(SpriteRemoval[FindSprite(k)], 0) << k;
  for (int k = 219; k <= 221; ++k) EXPECT_GE(FindSprite(k), 0) << k;
}

// A smart bomb on the bomber: three explosions over it, one over each of
// its bombs, the bonus sprite at its place, and the bomber and bombs gone.
TEST_F(Level2, ASmartBombOnTheBomberBurstsItAndItsBombs) {
  // The bomber's three keys start at 360, 376 and 392, and its bomb 5096 is at (380, 280).
  EdgeXAbsPos = 300;
  EdgeYAbsPos = 200;
  for (int k = 0; k < 3; ++k) Sprite(5080 + k, 360 + 16 * k, 250, 32, 32);
  Sprite(5096, 380, 280);
  Level2SmartBomb(8);
  const std::pair<int, std::pair<int, int>> bursts[] = {
      {219, {368, 255}}, {220, {376, 260}}, {221, {380, 252}}, {223, {376, 276}}};
  for (const auto& [key, at] : bursts) {
    ASSERT_GE(FindSprite(key), 0) << key;
    EXPECT_EQ(std::make_pair(SpriteX[FindSprite(key)], SpriteY[FindSprite(key)]), at) << key;
  }
  ASSERT_GE(FindSprite(5212), 0);
  // The bonus sprite sits 10 right of and 6 below the bomber's first key at (360, 250).
  EXPECT_EQ(std::make_pair(SpriteX[FindSprite(5212)], SpriteY[FindSprite(5212)]), std::make_pair(370, 256));
  for (int key : {5080, 5081, 5082, 5096}) EXPECT_GE(SpriteRemoval[FindSprite(key)], 0) << key;
}

// Without 5514 no bonus or explosion is made, yet 5515 is still killed and trio A's pause is still
// set.
TEST_F(Level2, ATrioWithoutItsFirstSpriteIsOnlyKilled) {
  EdgeXAbsPos = 300;
  EdgeYAbsPos = 200;
  Sprite(5515, 376, 250, 32, 32);
  Level2SmartBomb(8);
  EXPECT_LT(FindSprite(5212), 0);
  EXPECT_LT(FindSprite(219), 0);
  EXPECT_EQ(S(kStartFlyerA), -100);
}

// ---- wall spots ----

TEST_F(Level2, TheMiddleWallOpensOnce) {
  // A shot at (1090, 770) counts one wall block and rewrites five map cells to open the passage.
  const int shot = Shot(1090, 770);
  Level2ShotHitBlock(shot);
  EXPECT_EQ(S(kWallBlocks), 1);
  // The passage: five cells opened.
  const std::pair<std::pair<int, int>, std::pair<int, int>> opened[] = {
      {{118, 50}, {1, 146}}, {{106, 51}, {2, 25}}, {{107, 51}, {0, 80}}, {{108, 51}, {0, 80}}, {{109, 51}, {0, 80}}};
  for (const auto& [cell, look] : opened) EXPECT_EQ(Cell(cell.first, cell.second), look) << cell.first;
  // Once cell (118, 50) no longer looks as before, a second shot neither counts nor rewrites it.
  ReplaceBlock(118, 50, 0, 5);
  Level2ShotHitBlock(shot);
  EXPECT_EQ(S(kWallBlocks), 1);
  EXPECT_EQ(Cell(118, 50), std::make_pair(0, 5));
}

// The shot at (770, 1420) counts a hit and stores the spot as (818, 1476).
TEST_F(Level2, TheLowerWallSpotRecordsItsHits) {
  const int shot = Shot(770, 1420);
  Level2ShotHitBlock(shot);
  EXPECT_EQ(S(kWallHits), 1);
  EXPECT_EQ(S(kWallHitX), 818);
  EXPECT_EQ(S(kWallHitY), 1476);
}

// In part 2 each of seven x windows sets its own slot, 239 to 245, to 1001. x 1800 falls between
// windows and sets none.
TEST_F(Level2, WallTargetWindowsOfPart2) {
  struct Case {
    int x, value_slot;
  } cases[] = {{1754, 239}, {1834, 240}, {1914, 241}, {2018, 242}, {2074, 243}, {2178, 244}, {2258, 245}, {1800, -1}};
  LEVELPART = 2;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x);
    for (int s = 239; s <= 245; ++s) ScriptSlots[s] = 0;
    ResetSpriteTable();
    HeroShotCount = 0;
    Level2ShotHitBlock(Shot(c.x, 300));
    for (int s = 239; s <= 245; ++s) EXPECT_EQ(ScriptSlots[s], s == c.value_slot ? 1001 : 0) << s;
  }
  // No counting while a block fall runs or a falling block exists.
  for (int s = 239; s <= 245; ++s) ScriptSlots[s] = 0;
  // A nonzero kBlockFall stops the first target from counting.
  S(kBlockFall) = 1;
  Level2ShotHitBlock(Shot(1754, 300));
  EXPECT_EQ(S(kWallTargetHitFirst), 0);
}

// The hit value depends on the shot's y: 309 gives 1001, 310 to 324 give 2001, 325 gives 1 and 326
// gives 3001. Repeated shots at y 315 add 3 each time after the first.
TEST_F(Level2, TargetHitBandsByShotHeight) {
  constexpr Slot kHit = kWallTargetHitFirst + 1;  // the second wall target's hit value
  struct Case {
    int y, value;
  } cases[] = {{309, 1001}, {310, 2001}, {324, 2001}, {325, 1}, {326, 3001}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.y);
    ResetSpriteTable();
    HeroShotCount = 0;
    S(kHit) = 0;
    Level2CountTargetHit(Shot(1834, c.y), kHit);
    EXPECT_EQ(S(kHit), c.value);
  }
  S(kHit) = 0;
  const int shot = Shot(1834, 315);
  for (int expected : {2001, 2004, 2007}) {
    Level2CountTargetHit(shot, kHit);
    EXPECT_EQ(S(kHit), expected);
  }
}

// ---- take and use ----

struct TakeRow {
  // One take-extra case: the part, the extra kind and the view position, then a slot preset before
  // the call.
  const char* what;
  int part, kind, x, y;
  int slot, before;  // a slot set before the call (-1 none)
  // The expected answer of Level2TakeExtra and the score it should add.
  int answer, points;
  int check_slot, check_value;  // -1 none
  int energy = 0;               // the energy gained
};

// Each row starts at energy 1000 of 9000 and score 0, with the view at the row's (x, y), so
// place-bound kinds change with x and y. For example, energy 12 at (1300, 500) gives 150 energy
// and 100 points, while at (1200, 500) it gives 2500.
TEST_F(Level2, TakeExtraRows) {
  const TakeRow rows[] = {
      {"rapid fire below", 1, 67, 900, 1400, -1, 0, 1, 100, 1012, -1},
      {"rapid fire below, too high", 1, 67, 900, 1300, -1, 0, 1, 0, 1012, 0},
      {"energy at the crate", 1, 12, 1300, 500, -1, 0, 1, 100, -1, 0, 150},
      {"energy 12 elsewhere", 1, 12, 1200, 500, -1, 0, 1, 0, -1, 0, 2500},
      {"energy 13", 1, 13, 1300, 500, -1, 0, 1, 0, -1, 0, 2500},
      {"energy 14", 1, 14, 100, 100, -1, 0, 1, 0, -1, 0, 2500},
      {"collectible 55", 1, 55, 100, 100, -1, 0, 1, 250, 592, -1},
      {"collectible 58", 1, 58, 100, 100, -1, 0, 1, 250, -1, 0},
      {"weapon 0 below", 1, 38, 1000, 1300, -1, 0, 1, 150, 688, -1},
      {"any kind at the route's end", 1, 18, 1731, 1301, 742, 1, 1, 150, 742, -1},
      {"weapon extra 7 in the middle", 1, 7, 1250, 800, -1, 0, 1, 150, 518, 1},
      {"weapon extra 2 in the middle", 1, 2, 1100, 700, -1, 0, 1, 150, 519, 1},
      {"extra life only after the bonus sprite", 1, 26, 100, 100, 489, 1, 1, 0, 489, 1},
      {"extra life", 1, 26, 100, 100, 489, 1000, 1, 0, 489, -1, 150},
      {"key into the inventory", 1, 15, 100, 100, -1, 0, 0, 150, -1, 0},
      {"first smart bomb", 1, 9, 100, 100, 302, 0, 0, 150, 302, 1},
      {"second smart bomb used at once", 1, 9, 100, 100, 302, 1, 1, 150, 302, 2},
      {"rapid fire into the inventory", 1, 20, 100, 100, -1, 0, 0, 150, -1, 0},
      {"nothing", 1, 18, 100, 100, -1, 0, 1, 0, -1, 0},
      {"part 2 collectible 63", 2, 63, 100, 100, -1, 0, 1, 250, 596, -1},
      {"part 2 weapon at the end", 2, 30, 2271, 787, 760, 1, 1, 150, 760, -1},
      {"part 2 kind 20", 2, 20, 100, 100, -1, 0, 1, 0, -1, 0},
      {"part 2 nothing", 2, 18, 100, 100, -1, 0, 1, 0, -1, 0},
  };
  for (const TakeRow& r : rows) {
    SCOPED_TRACE(r.what);
    // Slots any row may check are cleared so no row sees an earlier row's value.
    for (int s : {302, 489, 592, 688, 742, 518, 519, 596, 760, 1012}) ScriptSlots[s] = 0;
    LEVELPART = r.part;
    EdgeXAbsPos = r.x;
    EdgeYAbsPos = r.y;
    if (r.slot >= 0) ScriptSlots[r.slot] = r.before;
    Score = 0;
    MaxEnergy = 9000;
    Energy = 1000;
    EXPECT_EQ(Level2TakeExtra(r.kind), r.answer);
    EXPECT_EQ(Score, r.points);
    EXPECT_EQ(Energy - 1000, r.energy);
    if (r.check_slot >= 0) {
      EXPECT_EQ(ScriptSlots[r.check_slot], r.check_value);
    }
  }
}

TEST_F(Level2, TakeExtraEffects) {
  FireNeedsCadence = 1;
  EdgeXAbsPos = 100;
  EdgeYAbsPos = 100;
  Level2TakeExtra(21);
  EXPECT_EQ(FireNeedsCadence, 0);
  Level2TakeExtra(1);
  EXPECT_EQ(CurrentWeapon, 2);
  Level2TakeExtra(5);
  EXPECT_EQ(CurrentWeapon, 1);
  Lives = 3;
  S(kBonusSprite) = 5;
  Level2TakeExtra(26);
  EXPECT_EQ(Lives, 4);
  LEVELPART = 2;
  Level2TakeExtra(20);
  EXPECT_EQ(ReversedControls, 450);
  Level2TakeExtra(19);
  EXPECT_EQ(ProtectionTimer, 500);
}

// Part 1's gunners and groups as a shot meets each of their keys: below its
// limit the hit counts one in the key's slot and scores the row's points; at
// the limit it neither counts nor scores.
TEST_F(Level2, EachKeyOfAGunnerOrGroupCountsItsHitsAndPointsUpToItsLimit) {
  // Each group gives a key range, its first count slot, the gap between keys' slots, the hit limit
  // and the points per hit.
  const struct {
    int first, last;
    Slot slot;
    int apart;  // slots between two keys' counts, 0 for one count for all
    int limit, points;
  } groups[] = {
      {5086, 5088, kHeliGunnerHits, 0, 20, 200},
      {5046, 5048, kGunnerA, 0, 20, 200},
      {5114, 5116, kGunnerB, 0, 20, 200},
      {5207, 5209, kGunner5207Hits, 0, 20, 200},
      {5217, 5219, kGunnerWalkerTimer, 0, 20, 200},
      {5220, 5222, kGunner5220Hits, 0, 20, 200},
      {5225, 5227, kGunner5225Hits, 0, 20, 200},
      {5228, 5230, kGunner5228Hits, 0, 20, 200},
      {5231, 5233, kGunner5231Hits, 0, 20, 200},
      {5234, 5236, kGunner5234Hits, 0, 20, 200},
      {5117, 5119, kLedgeGunner, 0, 20, 200},
      {5139, 5142, kGroup5139Hits, 0, 20, 200},
      {5130, 5134, kGroup5130HitsFirst, 2, 900, 100},
      {5125, 5129, kBobberHitsFirst, 2, 900, 100},
  };
  LEVELPART = 1;
  for (const auto& g : groups) {
    for (int key = g.first; key <= g.last; ++key) {
      // With apart 2 the third key of 5130 to 5134 counts in slot kGroup5130HitsFirst + 4; with
      // apart 0 all keys share one slot.
      const Slot slot = g.slot + g.apart * (key - g.first);
      // The values 0 and limit - 1 still count; the limit itself does not.
      for (const int before : {0, g.limit - 1, g.limit}) {
        SCOPED_TRACE(testing::Message() << key << " with " << before << " hits");
        ResetSpriteTable();
        HeroShotCount = 0;
        // All slots are cleared each time so another key's count cannot close this key's gate.
        ClearScriptSlots();
        S(slot) = before;
        Score = 0;
        Sprite(key, 500, 300);
        const int shot = Shot(502, 304);
        NextHitCounts();
        const bool counts = before < g.limit;
        Level2ShotHitSprite(shot, 70);
        EXPECT_EQ(S(slot), counts ? before + 1 : before);
        EXPECT_EQ(Score, counts ? g.points : 0);
      }
    }
  }
}

// ---- the hero-free boxes ----

TEST_F(Level2, HeroFreeBounds) {
  // In part 1 the hero is not free inside the box x 240 to 400 and y 1230 to 1282, edges included.
  // One step outside on any side frees him, and in part 2 the same place is free.
  struct Case {
    int part, x, y, free;
  } cases[] = {{1, 240, 1230, 0}, {1, 400, 1282, 0}, {1, 401, 1250, 1}, {1, 239, 1250, 1},
               {1, 300, 1229, 1}, {1, 300, 1283, 1}, {2, 300, 1250, 1}};
  for (const Case& c : cases) {
    LEVELPART = c.part;
    EdgeXAbsPos = c.x;
    EdgeYAbsPos = c.y;
    EXPECT_EQ(Level2HeroFree(), c.free) << c.part << " " << c.x << " " << c.y;
  }
}

}  // namespace
}  // namespace level2test
