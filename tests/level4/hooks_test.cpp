// Level 4's small hooks: the boxes where the hero passes through or may use
// extra 41, the overlays of the draw hooks and the part-3 cannon.
#include "engine/blocks.h"
#include "engine/enemy_bar.h"
#include "engine/extras.h"
#include "level4_fixture.h"
#include "platform/common_data.h"
#include "platform/random.h"

namespace level4test {
namespace {

TEST_F(Level4Test, HeroPassesThroughOnlyInsideTheBoxes) {
  struct Case {
    int part, x, y, free;
  } cases[] = {
      {1, 3500, 262, 0}, {1, 3651, 290, 0}, {1, 3499, 270, 1}, {1, 3652, 270, 1}, {1, 3600, 261, 1}, {1, 3600, 291, 1},
      {1, 3600, 565, 0}, {1, 3600, 594, 0}, {1, 3600, 564, 1}, {1, 3600, 595, 1}, {2, 3600, 270, 1}, {2, 3600, 580, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.part << " " << c.x << "," << c.y);
    LEVELPART = c.part;
    View(c.x, c.y);
    EXPECT_EQ(Level4HeroFree(), c.free);
  }
  struct Box {
    int x, y, free;
  } part3[] = {{1970, 234, 0}, {2129, 308, 0}, {1969, 250, 1}, {2130, 250, 1}, {2000, 233, 1}, {2000, 309, 1}};
  LEVELPART = 3;
  for (const Box& b : part3) {
    View(b.x, b.y);
    EXPECT_EQ(Level4Part3HeroFree(), b.free) << b.x << "," << b.y;
  }
}

TEST_F(Level4Test, ExtraFortyOneWorksOnlyAtTheLiftSwitch) {
  struct Case {
    int kind, x, y, result;
  } cases[] = {
      {41, 4306, 143, 0}, {41, 4329, 150, 0}, {41, 4305, 146, 1}, {41, 4330, 146, 1},
      {41, 4310, 142, 1}, {41, 4310, 151, 1}, {40, 4310, 146, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.kind << " " << c.x << "," << c.y);
    S(kLiftSwitchSlot) = 0;
    View(c.x, c.y);
    EXPECT_EQ(Level4UseExtra(c.kind), c.result);
    EXPECT_EQ(S(kLiftSwitchSlot), c.result == 0 ? 1 : 0);
    EXPECT_EQ(Level4Part3UseExtra(c.kind), 1);
  }
}

// Draw-hook fixture: images of distinct colours in the slots the hooks draw.
// Images of distinct colours in the slots the draw hooks draw, the screen
// black.
void DrawImages() {
  for (int slot : {10, 115, 97, 98, 99, 57, 74, 76, 76 + 350, 59, 59 + 350, 28, 28 + 350})
    ImageSlots[slot] = rulestest::Image(4, 2, 200 + slot % 50);
  rulestest::FillVideo(0);
}
int PixelAt(int address, int fine_x) { return rulestest::VideoPixel(address, fine_x); }

using Level4DrawTest = Level4Test;

TEST_F(Level4DrawTest, HitFlashShowsOnlyOnTheMarkedSpriteForTenFrames) {
  DrawImages();
  LEVELPART = 1;
  for (int key : {13, 14, 15}) Sprite(key, 300 + 20 * key, 200);
  S(kHitFlashMarkSlot) = 6;  // key 15
  S(kHitFlashFramesSlot) = 10;
  int flashes = 0;
  for (int frame = 0; frame < 12; ++frame)
    for (int key : {13, 14, 15}) {
      const int before = S(kHitFlashFramesSlot);
      Level4DrawHook(0, key, 20000, 0, 0);
      if (S(kHitFlashFramesSlot) != before) {
        EXPECT_EQ(key, 15);
        ++flashes;
      }
    }
  EXPECT_EQ(flashes, 10);
  EXPECT_EQ(PixelAt(20000 + 1082, 0), 200 + 10);
  // Part 2 flashes with slot 115.
  LEVELPART = 2;
  S(kHitFlashFramesSlot) = 1;
  Level4DrawHook(0, 15, 30000, 1, 0);
  EXPECT_EQ(PixelAt(30000 + 1082, 1), 200 + 115 % 50);
}

TEST_F(Level4DrawTest, GenieMouthFollowsItsCounter) {
  DrawImages();
  struct Case {
    int counter, slot, next;
  } cases[] = {{1, 97, 2}, {4, 97, 5}, {5, 98, 6}, {9, 98, 10}, {10, 99, 11}, {14, 99, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.counter);
    rulestest::FillVideo(0);
    S(kGenieMouthSlot) = c.counter;
    Level4DrawHook(0, 131, 20000, 2, 0);  // one pixel left: fine x 1
    EXPECT_EQ(PixelAt(20000 + 1190, 1), 200 + c.slot % 50);
    EXPECT_EQ(S(kGenieMouthSlot), c.next);
  }
  rulestest::FillVideo(0);
  S(kGenieMouthSlot) = 3;
  Level4DrawHook(0, 131, 20000, 0, 0);  // from fine x 0 to fine x 3 of the byte before
  EXPECT_EQ(PixelAt(20000 - 1 + 1190, 3), 200 + 97 % 50);
  S(kGenieMouthSlot) = 0;
  Level4DrawHook(0, 131, 20000, 0, 0);
  EXPECT_EQ(S(kGenieMouthSlot), 0);
}

TEST_F(Level4DrawTest, BeetleLegsNeedTheBodyImageAndTheWindow) {
  DrawImages();
  View(4500, 200);
  const int beetle = Sprite(95, 0, 0);
  SpriteX[beetle] = EdgeXAbsPos + 80;
  SpriteY[beetle] = EdgeYAbsPos + 60;
  ASSERT_EQ(SpriteOffScreen(95), 0);
  SpriteFineX[beetle] = 2;
  struct Case {
    const char* what;
    int edge_x, v;
    bool body, null_body;
    int slot;  // drawn leg slot, -1 none
  } cases[] = {
      {"right legs", 4500, 2, true, false, 76},
      {"left legs", 4500, -2, true, false, 59},
      {"no legs", 4500, 0, true, false, -1},
      {"exploding", 4500, 2, false, false, -1},
      {"outside the window", 5000, 2, true, false, -1},
      {"null body", 4500, 2, true, true, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    rulestest::FillVideo(0);
    EdgeXAbsPos = c.edge_x;
    S(kBeetleStateFirst) = c.v;
    std::uint8_t* saved = ImageSlots[74];
    if (c.null_body) ImageSlots[74] = nullptr;
    SpriteImage[beetle] = c.body ? ImageSlots[74] : ImageSlots[28];
    Level4DrawHook(beetle, 95, 20000, 0, 0);
    ImageSlots[74] = saved;
    const int drawn = PixelAt(20000 + 1404, 2);
    EXPECT_EQ(drawn, c.slot < 0 ? 0 : 200 + c.slot % 50);
    if (c.slot >= 0) {
      EXPECT_EQ(PixelAt(20000 + 1408, 2), 200 + (c.slot + 350) % 50);
    }
  }
}

TEST_F(Level4Test, CannonFiresWhileTheHeroIsNearAndFinishesItsShot) {
  const Slot kSlot = kCannonShot1;
  const int kKey = 660;
  ImageSlots[10] = rulestest::Image(16, 16, 60);
  const int x = 600, y = 300;
  View(x - 50, y - 100);  // in the box
  Level4CannonShot(x, y, kSlot, kKey);
  ASSERT_GE(FindSprite(kKey), 0);
  EXPECT_EQ(S(kSlot), 1);
  EXPECT_EQ(SpriteX[FindSprite(kKey)], x);
  Level4CannonShot(x, y, kSlot, kKey);
  EXPECT_EQ(SpriteX[FindSprite(kKey)], x - 6);
  // The hero leaves the box: the shot flies on until it is off screen.
  View(x - 300, y - 100);
  int frames = 0;
  while (S(kSlot) > 0 && frames < 500) {
    Level4CannonShot(x, y, kSlot, kKey);
    ++frames;
  }
  EXPECT_EQ(S(kSlot), -5);
  EXPECT_NE(SpriteRemoval[FindSprite(kKey)], -1);
  for (int i = 0; i < 5; ++i) Level4CannonShot(x, y, kSlot, kKey);
  EXPECT_EQ(S(kSlot), 0);
  const int count = SpriteCount;
  Level4CannonShot(x, y, kSlot, kKey);  // idle outside the box
  EXPECT_EQ(S(kSlot), 0);
  EXPECT_EQ(SpriteCount, count);
}

TEST_F(Level4Test, CannonShotHurtsTheHeroItTouches) {
  const Slot kSlot = kCannonShot1;
  const int kKey = 660;
  ImageSlots[10] = rulestest::Image(16, 16, 60);
  View(500, 200);
  // Inside the box with the shot placed on the hero.
  const int x = 520, y = 300;
  Level4CannonShot(x, y, kSlot, kKey);
  const int i = FindSprite(kKey);
  SpriteX[i] = EdgeXAbsPos / SpeedFactor + 66 - AddVehX;
  SpriteY[i] = EdgeYAbsPos + 90;
  ASSERT_EQ(SpriteMissesHero(kKey), 0);
  Energy = MaxEnergy = 5000;
  ProtectionEnded = AngelAbsent = 1;
  Level4CannonShot(x, y, kSlot, kKey);
  EXPECT_EQ(Energy, 4800);
  EXPECT_EQ(HeroPoseTimer, 0);
  Energy = 900;
  SpriteX[i] = EdgeXAbsPos / SpeedFactor + 66 - AddVehX;
  Level4CannonShot(x, y, kSlot, kKey);
  EXPECT_EQ(Energy, 700);
  EXPECT_EQ(HeroPoseTimer, 5);
}

}  // namespace
}  // namespace level4test

// Level 4's shot hooks (targets, walls, the rodent's body, the part-3 wall
// spots, the end fight) and take-extra hooks (first matching rule).
namespace level4test {
namespace {

// One wall hit at (x, y) in the frame of the shot's first impact.
void BlockHit(int x, int y) {
  SpriteCount = 0;
  Level4ShotHitBlock(Level4Test::Shot(x, y, 1));
}
void Part3BlockHit(int x, int y) {
  SpriteCount = 0;
  Level4Part3ShotHitBlock(Level4Test::Shot(x, y, -1));
}
// The three pieces of a split mine (23..25) at x0 and x0 + 30 on line y0,
// the middle one at x0 + 15 19 lines higher.
// Their pictures are M-SPLIT1..3 of the set in use: slots 25..27 in part 1,
// 46..48 in part 3.
void ExpectMinePieces(int x0, int y0) {
  const int at[3][2] = {{x0, y0}, {x0 + 30, y0}, {x0 + 15, y0 - 19}};
  const int first = LEVELPART == 3 ? 46 : 25;
  for (int i = 0; i < 3; ++i) {
    ASSERT_GE(FindSprite(23 + i), 0) << i;
    EXPECT_NE(ImageSlots[first + i], nullptr) << i;
    EXPECT_EQ(SpriteImage[FindSprite(23 + i)], ImageSlots[first + i]) << i;
    EXPECT_EQ(SpriteX[FindSprite(23 + i)], at[i][0]) << i;
    EXPECT_EQ(SpriteY[FindSprite(23 + i)], at[i][1]) << i;
  }
}
void ExpectBlock(int col, int row, int sheet, int tile) {
  EXPECT_EQ(Level4Test::SheetAt(col, row), sheet) << col << "," << row;
  EXPECT_EQ(Level4Test::TileAt(col, row), tile) << col << "," << row;
}

// The shot hooks on the level loaded.
using Level4ShotTest = Level4LoadedTest;

TEST_F(Level4ShotTest, PumpkinWallSinksOneRowEveryTwelveHits) {
  struct Stage {
    int blocks[10][4];  // col, row, sheet, tile; sheet -1 ends
  } stages[5] = {
      {{{150, 13, 1, 16},
        {151, 13, 1, 16},
        {150, 14, 0, 152},
        {150, 17, 0, 212},
        {151, 14, 0, 153},
        {151, 17, 0, 213},
        {0, 0, -1, 0}}},
      {{{150, 14, 1, 16}, {151, 14, 1, 16}, {150, 15, 0, 152}, {150, 17, 0, 192}, {151, 17, 0, 193}, {0, 0, -1, 0}}},
      {{{150, 15, 1, 83}, {151, 15, 1, 101}, {150, 16, 0, 152}, {150, 17, 0, 172}, {151, 17, 0, 173}, {0, 0, -1, 0}}},
      {{{150, 16, 1, 146}, {151, 16, 1, 149}, {150, 17, 0, 152}, {151, 17, 0, 153}, {0, 0, -1, 0}}},
      {{{150, 17, 1, 144}, {151, 17, 1, 144}, {0, 0, -1, 0}}},
  };
  const int ye[5] = {213, 253, 230, 230, 230};
  for (int stage = 1; stage <= 5; ++stage) {
    SCOPED_TRACE(stage);
    const int y = stage == 2 ? 310 : 200;
    for (int hit = 1; hit <= 11; ++hit) BlockHit(1340, y);
    EXPECT_EQ(S(kPumpkinWallStage), stage - 1);
    EXPECT_EQ(S(kPumpkinHits), 11);
    HeroShots[0].impact_phase = 2;  // the same shot later in its impact: nothing
    Level4ShotHitBlock(0);
    EXPECT_EQ(S(kPumpkinHits), 11);
    Sprite(16, 1330, 200);
    const int rotor = S(kExplosionRotorSlot);
    Level4ShotHitBlock(Shot(1340, y, 1));
    EXPECT_EQ(S(kPumpkinWallStage), stage);
    EXPECT_EQ(S(kPumpkinHits), 0);
    EXPECT_EQ(S(kPumpkinSinking), 16);
    EXPECT_EQ(SpriteImage[FindSprite(16)], ImageSlots[18]);
    const int e = FindSprite(204 + rotor);
    ASSERT_GE(e, 0);
    EXPECT_EQ(SpriteY[e], ye[stage - 1]);
    EXPECT_GE(FindSprite(205 + rotor), 0);
    EXPECT_EQ(S(kExplosionRotorSlot), (rotor + 2) % 40);
    for (const auto& b : stages[stage - 1].blocks) {
      if (b[2] < 0) break;
      ExpectBlock(b[0], b[1], b[2], b[3]);
    }
    // No hit counts while the cooldown runs.
    BlockHit(1340, y);
    EXPECT_EQ(S(kPumpkinHits), 0);
    S(kPumpkinSinking) = 0;
  }
  EXPECT_EQ(Score, 5 * 475);
  BlockHit(1340, 200);  // stage 5: the wall is down
  EXPECT_EQ(S(kPumpkinHits), 0);
}

TEST_F(Level4ShotTest, SmallWallsBreakInStagesAndRememberTheDeepBlocks) {
  struct Hit {
    int x, y;
    int stage_slot, stage_after;
    int top_col, top_row, top1, top2;
    int lower;  // 210 or 190
    int blast_key, blast_y;
    int memory_slot, memory_after;
  } hits[] = {
      // wall A: high then (no second stage) nothing more
      {1650, 240, 40, 1, 187, 16, 146, 148, 210, 200, 237, -1, 0},
      // wall B: a high first break sets the memory; a low second break keeps the deep pair
      {1690, 230, 42, 1, 192, 15, 101, 61, 210, 200, 220, 373, 1},
      {1690, 260, 42, 2, 192, 16, 147, 148, 210, 200, 260, 373, 1},
      // wall C: low first break, low second, high third (which sets no memory)
      {1730, 225, 44, 1, 197, 14, 87, 81, 190, 200, 225, 374, 0},
      {1730, 240, 44, 2, 197, 15, 107, 101, 190, 202, 240, 374, 0},
      {1730, 240, 44, 3, 197, 16, 127, 148, 210, 204, 236, 374, 0},
  };
  for (const Hit& h : hits) {
    SCOPED_TRACE(testing::Message() << h.x << "," << h.y << " stage " << h.stage_after);
    const int score = Score;
    for (int i = 0; i < 3; ++i) {
      S(kWallCooldownSlot) = 0;
      BlockHit(h.x, h.y);
    }
    EXPECT_EQ(ScriptSlots[h.stage_slot], h.stage_after);
    EXPECT_EQ(Score - score, 100);
    ExpectBlock(h.top_col, h.top_row, 1, h.top1);
    ExpectBlock(h.top_col + 1, h.top_row, 1, h.top2);
    ExpectBlock(h.top_col, h.top_row + 1, 0, h.lower);
    ExpectBlock(h.top_col + 1, h.top_row + 1, 0, h.lower + 1);
    const int e = FindSprite(h.blast_key);
    ASSERT_GE(e, 0);
    EXPECT_EQ(SpriteY[e], h.blast_y);
    EXPECT_GE(FindSprite(h.blast_key + 1), 0);
    if (h.memory_slot >= 0) {
      EXPECT_EQ(ScriptSlots[h.memory_slot], h.memory_after);
    }
  }
  // Wall A keeps its counter; its second stage does not exist.
  EXPECT_EQ(S(kWallAHits), 3);
  S(kWallCooldownSlot) = 0;
  BlockHit(1650, 240);
  EXPECT_EQ(S(kWallAHits), 3);
  // B and C reset their counters and set the shared cooldown on each hit.
  EXPECT_EQ(S(kWallBHits), 0);
  EXPECT_EQ(S(kWallCHits), 0);
  S(kWallBStage) = 0;
  S(kWallCooldownSlot) = 0;
  BlockHit(1690, 230);
  EXPECT_EQ(S(kWallCooldownSlot), 15);
  EXPECT_EQ(S(kWallBHits), 1);
  BlockHit(1690, 230);  // cooldown: not counted
  EXPECT_EQ(S(kWallBHits), 1);
}

TEST_F(Level4ShotTest, RodentBodyDiesAtTheTwentyFirstHit) {
  View(4950, 200);
  EnemyEnergy = 10000;
  for (int k : {98, 99, 102}) Sprite(k, 5000, 200);
  for (int hit = 1; hit <= 20; ++hit) EXPECT_EQ(Level4ShotHitSprite(Shot(5160, 250), 60), 1);
  EXPECT_EQ(S(kBossState), 20);
  EXPECT_EQ(EnemyEnergy, 0);
  EXPECT_EQ(S(kBossKilled), 0);
  BlockHit(5146, 250);  // the wall hook counts the body too
  EXPECT_EQ(S(kBossKilled), 1);
  EXPECT_EQ(S(kBossState), 21);
  EXPECT_EQ(Score, 21 * 25 + 4000);
  EXPECT_EQ(EnemyEnergy, -9999);
  EXPECT_EQ(Level4ShotHitSprite(Shot(5160, 250), 60), 0);
  EXPECT_EQ(S(kBossState), 21);
  // Not in part 2, not west of the body.
  S(kBossKilled) = 0;
  S(kBossState) = 0;
  EXPECT_EQ(Level4ShotHitSprite(Shot(5150, 250), 60), 0);
  LEVELPART = 2;
  EXPECT_EQ(Level4ShotHitSprite(Shot(5160, 250), 60), 0);
  EXPECT_EQ(S(kBossState), 0);
}

// The pumpkin uses every shot that hits it; its fifth hit bursts it: a
// rotor explosion where it stood, 300 + 975 points, and the two cells under
// it, (154, 18) and (155, 18), open to sheet 0 blocks 160 and 161.
TEST_F(Level4ShotTest, PumpkinBurstsAtItsFifthHitAndOpensTheTwoCellsUnderIt) {
  View(1250, 100);
  Sprite(16, 1348, 160);
  ReplaceBlock(154, 18, 1, 144);
  ReplaceBlock(155, 18, 1, 144);
  for (int hit = 1; hit <= 4; ++hit) {
    SpriteCount = 1;
    EXPECT_EQ(Level4ShotHitSprite(Shot(1355, 170), 60), 1) << hit;
    EXPECT_EQ(SpriteRemoval[0], -1) << hit;
  }
  EXPECT_EQ(Score, 0);
  ExpectBlock(154, 18, 1, 144);
  const int rotor = S(kExplosionRotorSlot);
  SpriteCount = 1;
  EXPECT_EQ(Level4ShotHitSprite(Shot(1355, 170), 60), 1);
  EXPECT_NE(SpriteRemoval[0], -1);
  EXPECT_EQ(Score, 300 + 975);
  ExpectBlock(154, 18, 0, 160);
  ExpectBlock(155, 18, 0, 161);
  const int e = FindSprite(204 + rotor);
  ASSERT_GE(e, 0);
  EXPECT_EQ(SpriteX[e] * 1000 + SpriteY[e], 1348160);
  EXPECT_EQ(S(kPumpkinDead), 1);
}

TEST_F(Level4ShotTest, ScissorRunnersCountOnlyInTheirUpperBand) {
  View(1000, 200);
  const int runner = Sprite(15, 1100, 300);
  (void)runner;
  EXPECT_EQ(Level4ShotHitSprite(Shot(1105, 313), 60), 0);  // below the band
  EXPECT_EQ(S(kRunnerB3Hits), 0);
  for (int hit = 1; hit <= 5; ++hit) {
    SpriteCount = 1;
    EXPECT_EQ(Level4ShotHitSprite(Shot(1105, 305), 60), 1);
  }
  EXPECT_EQ(S(kHitFlashMarkSlot), 6);
  EXPECT_EQ(S(kHitFlashFramesSlot), 10);
  SpriteCount = 1;
  Level4ShotHitSprite(Shot(1105, 305), 60);
  EXPECT_EQ(S(kRunnerB3State), 1);
  EXPECT_EQ(S(kHitFlashFramesSlot), 0);
  EXPECT_NE(SpriteRemoval[0], -1);
  EXPECT_EQ(Score, 6 * 5 + 250);
}

// Mine row B: with its counter at 81 or more the lit mine (41, then 233)
// takes one shot for 240 points and splits into its three pieces (keys
// 23..25 at x0, x0 + 30 and x0 + 15, 19 lines higher in the middle) from
// x0 = 3092 or 3132 at line 241, and is gone; below 81 it does not count.
TEST_F(Level4ShotTest, MineRowBSplitsItsLitMineIntoThreePieces) {
  View(3000, 200);
  struct Mine {
    int key, x0;
  };
  for (const Mine& m : {Mine{41, 3092}, Mine{233, 3132}}) {
    SCOPED_TRACE(m.key);
    SpriteCount = 0;
    Sprite(m.key, 3100, 230);
    S(kMineRowBBurst) = 0;
    S(kMineRowBTimer) = 80;
    Score = 0;
    EXPECT_EQ(Level4ShotHitSprite(Shot(3105, 235), 60), 0);
    EXPECT_EQ(Score, 0);
    S(kMineRowBTimer) = 81;
    EXPECT_EQ(Level4ShotHitSprite(Shot(3105, 235), 60), 1);
    EXPECT_EQ(Score, 240);
    EXPECT_NE(SpriteRemoval[FindSprite(m.key)], -1);
    ExpectMinePieces(m.x0, 241);
  }
}

// Row C's scissor runners and the lower runner, hit in their upper band
// while the view is between 3000 and 5000: 200 points and the hit flash a
// hit; the sixth bursts the runner, it goes and the flash stops.
TEST_F(Level4ShotTest, RowCRunnersGoAtTheirSixthHitInTheUpperBand) {
  View(3500, 200);
  for (int key : {4, 13, 14, 15, 141}) {
    SCOPED_TRACE(key);
    SpriteCount = 0;
    Sprite(key, 3600, 200);
    Score = 0;
    for (int hit = 1; hit <= 6; ++hit) {
      EXPECT_EQ(Level4ShotHitSprite(Shot(3605, 205), 60), 1) << hit;
      EXPECT_EQ(Score, 200 * hit);
      EXPECT_EQ(SpriteRemoval[FindSprite(key)] != -1, hit == 6) << hit;
      EXPECT_EQ(S(kHitFlashFramesSlot), hit == 6 ? 0 : 10) << hit;
    }
  }
}

TEST_F(Level4ShotTest, PartThreeWallSpots) {
  LEVELPART = 3;
  View(2000, 600);
  for (int hit = 1; hit <= 3; ++hit) Part3BlockHit(2180, 700);
  EXPECT_EQ(S(kChainLockHits), 3);
  EXPECT_EQ(FindPlacedExtra(15), -1);
  Part3BlockHit(2180, 700);
  EXPECT_EQ(S(kPrisonKeyState), 1);
  EXPECT_GE(FindPlacedExtra(15), 0);
  ExpectBlock(254, 45, 1, 22);
  EXPECT_EQ(Score, 4 * 75 + 300);
  Part3BlockHit(2180, 700);  // open: no more
  EXPECT_EQ(S(kChainLockHits), 4);

  Score = 0;
  Part3BlockHit(1990, 620);  // the second spot opens at once
  EXPECT_EQ(S(kBulletKeyHits), 4);
  EXPECT_EQ(S(kBulletKeyState), 1);
  EXPECT_GE(FindPlacedExtra(16), 0);
  ExpectBlock(230, 40, 1, 22);
  EXPECT_EQ(Score, 375);

  Score = 0;
  View(901, 1100);  // outside spot 3's view zone
  Part3BlockHit(790, 1210);
  EXPECT_EQ(S(kSlopeShotsTaken), 0);
  View(850, 1100);
  Part3BlockHit(790, 1210);
  EXPECT_EQ(S(kSlopeShotsTaken), 1);
  EXPECT_GE(FindPlacedExtra(22), 0);
  ExpectBlock(80, 77, 1, 16);
  Part3BlockHit(945, 1130);
  EXPECT_EQ(S(kSlopeRapidTaken), 1);
  EXPECT_GE(FindPlacedExtra(21), 0);
  ExpectBlock(100, 72, 1, 16);
  EXPECT_EQ(Score, 0);
}

TEST_F(Level4ShotTest, FifteenEndFightStepsLeaveTen) {
  LEVELPART = 3;
  View(4700, 300);
  EnemyEnergy = 10000;
  struct Group {
    int key, slot, step;
  } groups[] = {{1090, 556, 6}, {1077, 560, 4}, {1078, 564, 4}, {1079, 568, 4}, {1080, 572, 4},
                {1093, 576, 6}, {1081, 580, 4}, {1082, 584, 4}, {1083, 588, 4}, {1084, 592, 4},
                {1094, 596, 6}, {1085, 600, 4}, {1086, 604, 4}, {1087, 608, 4}, {1088, 612, 4}};
  int expected = 10000;
  for (const Group& g : groups) {
    SCOPED_TRACE(g.key);
    for (int hit = 1; hit <= g.step + 1; ++hit) {
      SpriteCount = 0;
      Sprite(g.key, 4800, 300);
      EXPECT_EQ(Level4Part3ShotHitSprite(Shot(4805, 305), 60), 1);
      if (hit == g.step) expected -= 666;
      EXPECT_EQ(EnemyEnergy, expected);
    }
  }
  EXPECT_EQ(EnemyEnergy, 10);
  // A counter the script has made negative counts nothing and does not use the shot.
  S(kEndSmallSkull1Hits) = -1;
  SpriteCount = 0;
  Sprite(1077, 4800, 300);
  const int score = Score;
  EXPECT_EQ(Level4Part3ShotHitSprite(Shot(4805, 305), 60), 0);
  EXPECT_EQ(S(kEndSmallSkull1Hits), -1);
  EXPECT_EQ(Score, score);
}

TEST_F(Level4ShotTest, AntTurnsWithoutUsingTheShot) {
  LEVELPART = 3;
  const int ant = Sprite(155, 1600, 400);
  EXPECT_EQ(Level4Part3ShotHitSprite(Shot(1605, 405), 60), 0);
  EXPECT_EQ(SpriteImage[ant], ImageSlots[33]);
  EXPECT_EQ(SpriteY[ant], 398);
  EXPECT_EQ(S(kAntFreed), 1);
  EXPECT_EQ(Level4Part3ShotHitSprite(Shot(1605, 405), 60), 0);
  EXPECT_EQ(SpriteY[ant], 398);
}

// ---- take-extra hooks ----

TEST_F(Level4Test, TakeExtraAppliesTheFirstMatchingRule) {
  struct Case {
    int part, kind, x, y;
    int result, points, flag, value;
    int energy, max_energy, max_shots, range, lives, cadence;
  } cases[] = {
      // part 1
      {1, 23, 100, 100, 1, 150, 354, 1, 3000, 5000, 3, 10, 3, 1},
      {1, 43, 351, 300, 1, 150, 263, 1, 5000, 5000, 3, 10, 3, 1},
      {1, 43, 650, 300, 1, 150, 82, 1, 5000, 5000, 3, 10, 3, 1},  // beyond the first box: Y < 700 rule
      {1, 43, 3000, 700, 1, 0, -1, 0, 3000, 5000, 3, 10, 3, 1},   // no rule at Y 700
      {1, 43, 4401, 449, 1, 150, 118, 1, 5000, 5000, 3, 10, 3, 1},
      {1, 43, 4400, 449, 1, 150, 82, 1, 5000, 5000, 3, 10, 3, 1},
      {1, 43, 3000, 701, 1, 150, 89, 1, 5000, 5000, 3, 10, 3, 1},
      {1, 21, 1601, 300, 1, 150, 265, 1, 3000, 5000, 3, 10, 3, 0},
      {1, 21, 1600, 300, 1, 0, -1, 0, 3000, 5000, 3, 10, 3, 1},
      {1, 33, 2001, 300, 1, 150, 266, 1, 3000, 6500, 3, 10, 3, 1},
      {1, 22, 2399, 300, 1, 150, 267, 1, 3000, 5000, 4, 14, 3, 1},
      {1, 41, 100, 100, 0, 150, 81, 1, 3000, 5000, 3, 10, 3, 1},
      {1, 8, 100, 100, 1, 0, -1, 0, 3000, 5000, 3, 10, 3, 1},
      // part 2
      {2, 16, 100, 100, 0, 150, 344, 1, 3000, 5000, 3, 10, 3, 1},
      {2, 15, 100, 100, 0, 150, -1, 0, 3000, 5000, 3, 10, 3, 1},
      {2, 43, 100, 100, 1, 150, 134, 1, 5000, 5000, 3, 10, 3, 1},
      {2, 44, 100, 100, 1, 150, 298, 1, 3000, 5000, 3, 10, 4, 1},
      // part 3
      {3, 33, 1781, 371, 1, 150, 401, 0, 3000, 6500, 3, 10, 3, 1},
      {3, 33, 1781, 370, 1, 0, -1, 0, 3000, 5000, 3, 10, 3, 1},
      {3, 19, 599, 100, 1, 0, 316, -1, 3150, 5000, 3, 10, 3, 1},
      {3, 15, 1799, 300, 0, 150, 194, -1, 3000, 5000, 3, 10, 3, 1},
      {3, 15, 1800, 300, 0, 150, 201, -1, 3000, 5000, 3, 10, 3, 1},
      {3, 22, 1801, 339, 1, 150, 185, 1, 3000, 5000, 4, 14, 3, 1},
      {3, 22, 2300, 249, 1, 150, 181, 1, 3000, 5000, 4, 14, 3, 1},
      {3, 26, 1301, 300, 1, 150, 332, 1, 3000, 5000, 3, 10, 4, 1},
      {3, 26, 399, 300, 1, 150, 312, 1, 3000, 5000, 3, 10, 4, 1},
      {3, 35, 5000, 900, 0, 150, 173, 1, 3000, 5000, 3, 10, 3, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "part " << c.part << " kind " << c.kind << " at " << c.x << "," << c.y);
    for (int i = 0; i < kScriptSlotCount; ++i) ScriptSlots[i] = 0;
    LEVELPART = c.part;
    View(c.x, c.y);
    Score = 0;
    Energy = 3000;
    MaxEnergy = 5000;
    MaxShots = 3;
    ShotRange = 10;
    Lives = 3;
    FireNeedsCadence = 1;
    ProtectionEnded = AngelAbsent = 1;
    const int result = c.part == 3 ? Level4Part3TakeExtra(c.kind) : Level4TakeExtra(c.kind);
    EXPECT_EQ(result, c.result);
    EXPECT_EQ(Score, c.points);
    if (c.flag >= 0) {
      EXPECT_EQ(ScriptSlots[c.flag], c.value);
    }
    EXPECT_EQ(Energy, c.energy);
    EXPECT_EQ(MaxEnergy, c.max_energy);
    EXPECT_EQ(MaxShots, c.max_shots);
    EXPECT_EQ(ShotRange, c.range);
    EXPECT_EQ(Lives, c.lives);
    EXPECT_EQ(FireNeedsCadence, c.cadence);
  }
  // The protection of extra 19 and the timer of extra 35.
  EXPECT_EQ(ExtraTimer, 900);
  LEVELPART = 3;
  View(100, 100);
  ProtectionEnded = AngelAbsent = 1;
  Level4Part3TakeExtra(19);
  EXPECT_EQ(ProtectionEnded, 0);
  EXPECT_EQ(AngelAbsent, 0);
  EXPECT_EQ(ProtectionTimer, 1300);
  // More shots stop at 5; the range still grows; capacity stops at 9000.
  LEVELPART = 1;
  View(2100, 300);
  MaxShots = 5;
  ShotRange = 10;
  MaxEnergy = 8000;
  Level4TakeExtra(22);
  Level4TakeExtra(33);
  EXPECT_EQ(MaxShots, 5);
  EXPECT_EQ(ShotRange, 14);
  EXPECT_EQ(MaxEnergy, 9000);
}

// The spore mushroom counts a hit, 5 points, only once 15 frames have passed
// since the last counted one (other shots are used up for nothing); at the
// sixth counted hit it bursts and gives 475 more.
TEST_F(Level4ShotTest, TheMushroomBurstsAtItsSixthCountedHit) {
  View(2500, 150);
  Sprite(42, 2598, 236);
  for (int hit = 1; hit <= 6; ++hit) {
    SCOPED_TRACE(hit);
    S(kMushroomHitPause) = 14;  // too soon after the last
    SpriteCount = 1;
    EXPECT_EQ(Level4ShotHitSprite(Shot(2603, 240), 60), 1);
    EXPECT_EQ(Score, 5 * (hit - 1));
    S(kMushroomHitPause) = 15;
    SpriteCount = 1;
    EXPECT_EQ(Level4ShotHitSprite(Shot(2603, 240), 60), 1);
    EXPECT_EQ(S(kMushroomHitPause), 0);
    EXPECT_EQ(SpriteRemoval[0] != -1, hit == 6);
  }
  EXPECT_EQ(Score, 6 * 5 + 475);
}

// Part 3's two mines (20, then 21) take one shot once their timer has reached
// 81, with the view strictly between 3950 and 4500: 725 points, three pieces
// from x0 = 4310 or 4350 at line 737, a burst over the mine, and it is gone.
TEST_F(Level4ShotTest, APartThreeMineLitByItsTimerSplitsForSevenHundredTwentyFive) {
  LEVELPART = 3;
  struct Mine {
    int key, index, x0;
  };
  for (const Mine& m : {Mine{20, 0, 4310}, Mine{21, 1, 4350}}) {
    SCOPED_TRACE(m.key);
    auto shoot = [&m](int view_x, int timer) {
      SpriteCount = 0;
      Sprite(m.key, 4300, 716);
      View(view_x, 658);
      S(kEastMineTimer) = timer;
      S(kEastMineBurst) = 0;
      Score = 0;
      Level4Part3ShotHitSprite(Shot(4305, 720), 60);
    };
    S(kEastMineIndex) = m.index;
    for (const auto& [view_x, timer] : {std::pair{4200, 80}, std::pair{3950, 81}, std::pair{4500, 81}}) {
      shoot(view_x, timer);
      EXPECT_EQ(Score, 0) << view_x << " " << timer;
      EXPECT_EQ(S(kEastMineIndex), m.index);
    }
    shoot(4200, 81);
    EXPECT_EQ(Score, 725);
    EXPECT_EQ(S(kEastMineIndex), m.index + 1);
    EXPECT_NE(SpriteRemoval[FindSprite(m.key)], -1);
    ExpectMinePieces(m.x0, 737);
    EXPECT_GE(FindSprite(m.key + 203), 0);  // its burst
  }
}

}  // namespace
}  // namespace level4test
