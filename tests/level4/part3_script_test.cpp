// The part-3 script: the switch path and the tower, the first prisoner's
// paging, the fire pots, the captive ant's barrier and the dragonfly guard,
// the crushers, the end of the final arena and the hand-over's checks.
#include <gtest/gtest.h>

#include <filesystem>
#include <utility>
#include <vector>

#include "engine/extras.h"
#include "levels_common/object_watch.h"
#include "part3_fixture.h"
#include "platform/arena.h"
#include "platform/modex.h"
#include "platform/pictures.h"

namespace level4test {
namespace {

const char* Level4SheetNameForTest(int s) {
  static const char* const kNames[9] = {"1rel.pcx",   "1unr.pcx",   "2rel.pcx",   "unrel1.pcx", "unrel2.pcx",
                                        "unrel3.pcx", "unrel4.pcx", "unrel5.pcx", "unrel6.pcx"};
  return kNames[s];
}

// ---- switch path and tower ----

struct SwitchWindow {
  int slot, y;  // the switch's slot and a view height inside its window
};
constexpr SwitchWindow k76 = {165, 885}, k150 = {166, 838}, k151 = {167, 790}, k152 = {168, 740}, k153 = {169, 640},
                       k154 = {170, 560};

void Throw(const SwitchWindow& s) {
  EdgeYAbsPos = s.y;
  JoyFire1 = 0;
  JoyX = -331;
  Level4Part3();
  JoyFire1 = 1;
}

// The path fills one record a frame while the section's switch is thrown
// and waits at the first section whose switch is not; the switches may be
// thrown in any order.
TEST_F(Level4Part3Test, TheSwitchPathFillsSectionBySectionAsItsSwitchesAreThrown) {
  View(1500, 885);
  Throw(k76);
  EXPECT_EQ(S(kTowerSwitchFirst), 1);
  EXPECT_EQ(TileAt(183, 63), 169);
  EXPECT_EQ(S(kWaterFront), 7) << "record 7 lies in switch 154's section";
  Frames(5);
  EXPECT_EQ(S(kWaterFront), 7);
  struct Step {
    SwitchWindow sw;
    int frames, pointer;  // frames after the throw, the filling pointer then
  } steps[] = {
      {k152, 5, 7},                    // out of order: nothing moves
      {k154, 10, 12},                  // 7..11 filled, waits at 12
      {k153, 20, 30},                  // 12..25, then 26..29 are 152's (thrown): on to 30
      {k151, 20, 44}, {k150, 10, 54},  // 44..47, then 48.. are 76's (thrown first)
  };
  for (const Step& s : steps) {
    Throw(s.sw);
    Frames(s.frames - 1);
    EXPECT_EQ(S(kWaterFront), s.pointer) << s.sw.slot;
  }
  EXPECT_EQ(TileAt(181, 41), 166) << "record 7, tile B";
  EXPECT_EQ(TileAt(181, 50), 168) << "record 16";
  // The last section runs to record 97, then the three tower stages follow
  // one a frame.
  Frames(44);
  EXPECT_EQ(S(kWaterFront), 98);
  EXPECT_EQ(TileAt(158, 69), 166);
  const int stage_rows[3] = {68, 67, 66};
  for (int stage = 1; stage <= 3; ++stage) {
    Frame();
    EXPECT_EQ(S(kTowerStage), stage);
    EXPECT_EQ(TileAt(149, stage_rows[stage - 1]), 197);
    EXPECT_EQ(TileAt(180, 30 + 2 * stage), 195);
  }
  EXPECT_EQ(TileAt(150, 68), 177);
  EXPECT_EQ(TileAt(151, 68), 178);
  EXPECT_EQ(TileAt(151, 67), 177);
  EXPECT_EQ(S(kWaterFront), 101);
  // The emptying starts at record 0 with tile A.
  EXPECT_EQ(S(kWaterBack), 0);
  Frame();
  EXPECT_EQ(S(kWaterBack), 1);
  EXPECT_EQ(TileAt(185, 38), 146);
  Frames(97);
  EXPECT_EQ(S(kWaterBack), 98);
  EXPECT_EQ(TileAt(158, 69), 146);
  Frame();
  EXPECT_EQ(S(kWaterBack), 98);
}

// Each of the tower's three stages, one a frame from filling pointer 98:
// its water row (68, 67, 66) from column 149 to its east end, and its two
// rows of the tower top; all on sheet 0.
TEST_F(Level4Part3Test, EachTowerStageLaysItsWholeWaterRowAndItsTwoTopRows) {
  struct Stage {
    int row, west_end, water_from, water_to, east_end, even_tile, top1,
        top2;  // 236 beside the water: (162, 68), (150, 67)
  };
  const Stage stages[] = {{68, 149, 150, 161, 163, 177, 32, 33},
                          {67, 149, 151, 164, 165, 178, 34, 35},
                          {66, 149, 150, 165, 166, 177, 36, 37}};
  View(1500, 885);
  S(kWaterFront) = 98;
  for (const Stage& s : stages) {
    SCOPED_TRACE(s.row);
    Frame();
    std::vector<std::pair<int, int>> want;  // (column, row) -> tile, sheet 0
    std::vector<int> tiles;
    auto cell = [&](int column, int row, int tile) {
      want.push_back({column, row});
      tiles.push_back(tile);
    };
    cell(s.west_end, s.row, 197);
    if (s.row == 68) cell(162, 68, 236);
    if (s.row == 67) cell(150, 67, 236);
    for (int c = s.water_from; c <= s.water_to; ++c) cell(c, s.row, c % 2 == 0 ? s.even_tile : 177 + 178 - s.even_tile);
    cell(s.east_end, s.row, 198);
    const int top1[8] = {195, 235, 155, 156, 155, 156, 235, 216};
    const int top2[8] = {195, 155, 156, 155, 156, 155, 156, 216};
    for (int c = 0; c < 8; ++c) {
      cell(180 + c, s.top1, top1[c]);
      cell(180 + c, s.top2, top2[c]);
    }
    for (std::size_t i = 0; i < want.size(); ++i) {
      const auto [column, row] = want[i];
      EXPECT_EQ(SheetAt(column, row) * 1000 + TileAt(column, row), tiles[i]) << column << ", " << row;
    }
  }
  EXPECT_EQ(S(kWaterFront), 101);
  EXPECT_EQ(S(kTowerStage), 3);
}

// Once the filling has reached the tower, its three stages follow one a
// frame: each lays its water row (a west end, the water alternating two
// pictures, an east end) and the two rows of the tower's top.
TEST_F(Level4Part3Test, TheTowerStagesLayTheirWaterRowsAndTheTowersTop) {
  View(1500, 885);
  S(kWaterFront) = 98;
  struct Stage {
    int row, west, first_water, last_water, east;
    int even_tile, odd_tile;  // the water on even and odd columns
    int top_row;
  };
  const Stage stages[] = {{68, 149, 150, 161, 163, 177, 178, 32},
                          {67, 149, 151, 164, 165, 178, 177, 34},
                          {66, 149, 150, 165, 166, 177, 178, 36}};
  // The top's rows from column 180 to 187.
  const int top1[8] = {195, 235, 155, 156, 155, 156, 235, 216};
  const int top2[8] = {195, 155, 156, 155, 156, 155, 156, 216};
  for (const Stage& st : stages) {
    SCOPED_TRACE(st.row);
    Frame();
    EXPECT_EQ(SheetAt(st.west, st.row) * 1000 + TileAt(st.west, st.row), 197);
    EXPECT_EQ(TileAt(st.east, st.row), 198);
    for (int c = st.first_water; c <= st.last_water; ++c)
      EXPECT_EQ(TileAt(c, st.row), c % 2 == 0 ? st.even_tile : st.odd_tile) << c;
    for (int c = st.west + 1; c < st.first_water; ++c) EXPECT_EQ(TileAt(c, st.row), 236) << c;
    for (int c = st.last_water + 1; c < st.east; ++c) EXPECT_EQ(TileAt(c, st.row), 236) << c;
    for (int i = 0; i < 8; ++i) {
      EXPECT_EQ(SheetAt(180 + i, st.top_row) * 1000 + TileAt(180 + i, st.top_row), top1[i]) << 180 + i;
      EXPECT_EQ(SheetAt(180 + i, st.top_row + 1) * 1000 + TileAt(180 + i, st.top_row + 1), top2[i]) << 180 + i;
    }
  }
  EXPECT_EQ(S(kWaterFront), 101);
}

// The timed extra runs down only in the tower's box and only once the tower
// began to fill.
TEST_F(Level4Part3Test, TheTimedExtraRunsDownOnlyInTheTowerBoxOnceFillingBegan) {
  struct Case {
    int stage, x, y;
    int used;  // counter units used in one frame
  } cases[] = {
      {0, 1300, 950, 0}, {1, 1300, 950, 1}, {3, 1423, 979, 1}, {1, 1260, 950, 0},
      {1, 1424, 950, 0}, {1, 1300, 930, 0}, {1, 1300, 980, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.stage << " " << c.x << " " << c.y);
    S(kTowerStage) = c.stage;
    S(kWaterFront) = 101;
    S(kWaterBack) = 98;
    ExtraTimer = 900;
    View(c.x, c.y);
    Level4Part3TimedExtra();
    EXPECT_EQ(ExtraTimer, 900 - c.used);
  }
  S(kTowerStage) = 1;
  ExtraTimer = 1;
  StoreExtra(35);
  View(1300, 950);
  Level4Part3TimedExtra();
  EXPECT_EQ(ExtraNotCarried(35), 1) << "used up at 0";
}

// Once the path is emptied the flooded floor costs 75 a frame unless extra
// 35 is carried; the floor's sprites become extras and sprite 169 the
// balloon, which takes the hero at its basket and rises with him.
TEST_F(Level4Part3Test, TheEmptiedTowerHurtsWithoutTheExtraAndItsBalloonRises) {
  View(1300, 950);
  Frame();
  ASSERT_TRUE(Alive(169));
  ASSERT_TRUE(Alive(170));
  S(kWaterFront) = 101;
  S(kWaterBack) = 98;
  Energy = 10000;
  Invincible = 0;
  Frame();
  EXPECT_EQ(Energy, 10000 - 75);
  EXPECT_GE(FindPlacedExtra(43), 0) << "sprite 170 became extra 43";
  EXPECT_FALSE(Alive(170));
  ASSERT_TRUE(Alive(169));
  EXPECT_EQ(SpriteWidth[FindSprite(169)], 32) << "the balloon replaced the small picture";
  EXPECT_EQ(S(kBalloonState), 1);
  StoreExtra(35);
  Frame();
  EXPECT_EQ(Energy, 10000 - 75);
  // At the basket: BALLON2, moved 4 left; then it rises one line a frame
  // carrying the hero.
  const int e = FindSprite(169);
  const int bx = SpriteX[e], by = SpriteY[e];
  View(bx - 65, by - 110);
  Frame();
  EXPECT_EQ(S(kInBasket), 1);
  EXPECT_EQ(SpriteX[FindSprite(169)], bx - 4);
  EXPECT_EQ(SpriteImage[FindSprite(169)], ImageSlots[54]);
  View(bx - 4 - 70, by - 60);
  const int before = SpriteY[FindSprite(169)];
  Frame();
  EXPECT_EQ(SpriteY[FindSprite(169)], before - 1);
  EXPECT_EQ(HeroOnLift, 1);
  EXPECT_EQ(LiftContactFree, 0);
}

// On the emptied floor extras 43 and 26 lie while the view is anywhere else
// in the tower, even just above the floor; they are taken back only while
// the view's top is at 897..898 or 1203..1205.
TEST_F(Level4Part3Test, TheFloodedFloorsExtrasGoOnlyInTheirBands) {
  S(kWaterFront) = 101;
  S(kWaterBack) = 98;
  Energy = 10000;
  for (const int y : {880, 896, 897, 898, 899, 1100, 1202, 1203, 1205, 1206}) {
    SCOPED_TRACE(::testing::Message() << "view y " << y);
    View(1300, 950);
    Frame();
    ASSERT_GE(FindPlacedExtra(43), 0);
    ASSERT_GE(FindPlacedExtra(26), 0);
    const bool band = (y >= 897 && y <= 898) || (y >= 1203 && y <= 1205);
    View(1300, y);
    Frame();
    EXPECT_EQ(FindPlacedExtra(43) >= 0, !band);
    EXPECT_EQ(FindPlacedExtra(26) >= 0, !band);
  }
}

// ---- the west ----

// The first prisoner turns a page after fire was released in 3 frames and
// then pressed in 3, draws it 3 frames later and ends after page 2 with
// 5000 energy and the two extras.
TEST_F(Level4Part3Test, TheFirstPrisonerTurnsItsPagesByReleaseThenFire) {
  View(200, 1298);
  S(kCaptiveInLightning) = 0;
  S(kPrisonerTalk) = 0;
  MaxEnergy = 9000;
  Energy = 1000;
  int energy_before_thanks = 0;
  struct Step {
    int frames;
    bool fire;
    int page, step;
  } steps[] = {
      {1, true, 0, 0},  {3, false, 0, 3}, {2, true, 0, 5},   {1, true, 0, 6}, {1, false, 1, 7},
      {2, false, 1, 9}, {1, false, 1, 0}, {3, false, 1, 3},  {3, true, 1, 6}, {4, false, 2, 0},
      {3, false, 2, 3}, {3, true, 2, 6},  {4, false, -1, 0},
  };
  int n = 0;
  for (const Step& s : steps) {
    SCOPED_TRACE(n++);
    energy_before_thanks = Energy;
    for (int f = 0; f < s.frames; ++f) Frame(s.fire);
    EXPECT_EQ(S(kPrisonerTalk), s.page);
    EXPECT_EQ(S(kPrisonerTalkStep), s.step);
  }
  EXPECT_FALSE(Alive(220));
  EXPECT_EQ(S(kPrisonerThanked), 1);
  EXPECT_EQ(Energy - energy_before_thanks, 5000) << "the thanks";
  Frame();
  EXPECT_GE(FindPlacedExtra(26), 0);
  EXPECT_GE(FindPlacedExtra(27), 0);
}

// A pot burns on its own counter: FEUER-2..4, then the flame rises 2 lines
// a frame, changes its picture twice, falls 3 a frame and goes at T5.
TEST_F(Level4Part3Test, AFirePotThrowsItsFlameOnItsCounter) {
  View(300, 1298);
  S(kPrisonerTalk) = -1;
  Frame();
  ASSERT_TRUE(Alive(26));
  S(kPotTimerFirst) = 119;  // pot 26: T = 120, 140, 146, 150, 163
  Frame();
  ASSERT_TRUE(Alive(30));
  const int y0 = Y(30);
  EXPECT_EQ(y0, 1359);
  Frame();
  EXPECT_EQ(Y(30), y0 - 2);
  Frames(19);
  EXPECT_EQ(S(kPotTimerFirst), 140);
  EXPECT_EQ(SpriteImage[FindSprite(30)], ImageSlots[8]);
  Frames(6);
  EXPECT_EQ(SpriteImage[FindSprite(30)], ImageSlots[9]);
  Frames(4);
  const int y1 = Y(30);
  Frame();
  EXPECT_EQ(Y(30), y1 + 3);
  Frames(11);
  EXPECT_EQ(S(kPotTimerFirst), 162);
  EXPECT_TRUE(Alive(30));
  Frame();
  EXPECT_FALSE(Alive(30));
  EXPECT_EQ(S(kPotTimerFirst), 0);
}

// ---- the captive ant and the guard ----

TEST_F(Level4Part3Test, TheCaptivesBarrierHoldsWithoutTheKeyAndOpensInElevenFramesWithIt) {
  View(1770, 386);
  S(kTalkDone) = 1;
  S(kAntFreed) = -1;
  Frame(false, StickRightFull);
  EXPECT_EQ(JoyX, StickRightRest) << "no key: the hero cannot pass";
  EXPECT_EQ(S(kAntDoor), 0);
  StoreExtra(15);
  ASSERT_EQ(ExtraNotCarried(15), 0);
  Frame(false, StickRightFull);
  EXPECT_EQ(ExtraNotCarried(15), 0);
  EXPECT_EQ(JoyX, StickRightFull);
  EXPECT_EQ(S(kAntDoor), 2);
  struct Cell {
    int after, column, row, sheet, tile;
  } cells[] = {
      {3, 213, 29, 1, 118}, {3, 213, 30, 0, 24}, {7, 213, 30, 1, 21}, {7, 213, 31, 0, 24}, {11, 213, 31, 1, 41},
  };
  for (int c = 2; c <= 11; ++c) {
    Frame();
    for (const Cell& cell : cells)
      if (cell.after == c) {
        EXPECT_EQ(SheetAt(cell.column, cell.row), cell.sheet) << c;
        EXPECT_EQ(TileAt(cell.column, cell.row), cell.tile) << c;
      }
  }
  EXPECT_EQ(S(kAntDoor), -1);
  EXPECT_EQ(ExtraNotCarried(15), 1) << "the key is used up";
}

TEST_F(Level4Part3Test, TheCaptivePleadsOnTwoPagesThenThanksAndGivesTheKeyOnceShotFree) {
  View(1730, 386);
  Frame();
  EXPECT_TRUE(Held());
  EXPECT_EQ(S(kAntPleaSlot), 1);
  EXPECT_EQ(S(kTalkTimer), 1);
  EXPECT_TRUE(Alive(155));
  Frames(4);
  Frame(true);  // timer 1: fire turns
  EXPECT_EQ(S(kTalkPage), -4);
  Frames(4);
  EXPECT_EQ(S(kTalkTimer), 2);
  Frames(4);
  Frame(true);
  Frames(4);
  EXPECT_EQ(S(kTalkDone), 1);
  EXPECT_EQ(S(kAntPleaSlot), 0);
  // Freed by a shot: the thanks, then the key lies at (1820, 476).
  S(kAntFreed) = 1;
  Frame();
  EXPECT_EQ(S(kTalkTimer), 1);
  for (int i = 0; i < 2; ++i) {
    Frames(4);
    Frame(true);
    Frames(4);
  }
  EXPECT_EQ(S(kAntFreed), -1);
  EXPECT_EQ(S(kAntKeyOffered), 1);
  Frame();
  EXPECT_GE(FindPlacedExtra(15), 0);
}

// The guard shoots when its body lies 50..110 below the view: the bullet
// flies 21 frames 3 units a frame, then bursts for 18 frames.
TEST_F(Level4Part3Test, TheGuardsBulletFliesThenBursts) {
  S(kGuardState) = 0;
  View(2100, 600);
  Frame();
  ASSERT_TRUE(Alive(228));
  ASSERT_TRUE(Alive(229));
  ASSERT_TRUE(Alive(230));
  View(2100, 560);
  Frame();
  ASSERT_TRUE(Alive(231));
  EXPECT_EQ(S(kGuardBulletState), 1);
  const int x0 = X(231);
  Frames(20);
  EXPECT_EQ(X(231), x0 - 60);
  EXPECT_EQ(S(kGuardBulletState), 21);
  Frame();
  EXPECT_EQ(S(kGuardBulletState), -1);
  EXPECT_FALSE(Alive(231));
  ASSERT_TRUE(Alive(202));
  EXPECT_EQ(S(kGuardBulletPause), 10);
  Frames(16);
  EXPECT_EQ(S(kGuardBulletState), -17);
  EXPECT_EQ(SpriteImage[FindSprite(202)], CommonTable[131 + 8]);
  Frame();
  EXPECT_EQ(S(kGuardBulletState), 0);
  EXPECT_FALSE(Alive(202));
}

// ---- crushers ----

// The blocks of the crushers' columns as the row raises and lowers them: up,
// the shaft (rows 45..43) opens and rows 48..46 of the column and its two
// neighbours show the crusher's top; down, rows 45..43 show it with the shaft
// between. Crusher 4 (column 406) has its neighbours' pictures swapped.
TEST_F(Level4Part3Test, TheCrusherColumnsShowTheirBlocksUpAndDown) {
  struct Cell {
    int dc, row, sheet, tile;  // dc: the column's offset from the shaft
  };
  using Pattern = std::vector<Cell>;
  const Pattern up = {{0, 45, 1, 20}, {0, 44, 1, 0}, {0, 43, 1, 42}, {-1, 48, 1, 20}, {0, 48, 1, 21}, {1, 48, 1, 22},
                      {-1, 47, 1, 0}, {0, 47, 1, 1}, {1, 47, 1, 2},  {-1, 46, 1, 42}, {0, 46, 1, 40}, {1, 46, 1, 41}};
  const Pattern up_rotated = {{0, 45, 1, 20}, {0, 44, 1, 0},   {0, 43, 1, 42}, {-1, 48, 1, 21},
                              {0, 48, 1, 22}, {1, 48, 1, 20},  {-1, 47, 1, 1}, {0, 47, 1, 2},
                              {1, 47, 1, 0},  {-1, 46, 1, 40}, {0, 46, 1, 41}, {1, 46, 1, 42}};
  const Pattern down = {{-1, 45, 1, 22}, {0, 45, 0, 224}, {1, 45, 1, 21},  {-1, 44, 1, 2}, {0, 44, 0, 204},
                        {1, 44, 1, 1},   {-1, 43, 1, 41}, {0, 43, 0, 184}, {1, 43, 1, 40}};
  const Pattern down_rotated = {{-1, 45, 1, 20}, {0, 45, 0, 224}, {1, 45, 1, 22},  {-1, 44, 1, 0}, {0, 44, 0, 204},
                                {1, 44, 1, 2},   {-1, 43, 1, 42}, {0, 43, 0, 184}, {1, 43, 1, 41}};
  auto check = [&](bool raised) {
    for (int c : {357, 372, 396, 406, 426}) {
      const Pattern& p = c == 406 ? (raised ? up_rotated : down_rotated) : (raised ? up : down);
      for (const Cell& cell : p)
        EXPECT_EQ(std::make_pair(SheetAt(c + cell.dc, cell.row), TileAt(c + cell.dc, cell.row)),
                  std::make_pair(cell.sheet, cell.tile))
            << (raised ? "up" : "down") << ", column " << c + cell.dc << ", row " << cell.row;
    }
  };
  View(3000, 658);
  Frame();
  Frames(100);
  ASSERT_EQ(S(kCrusherRowUp), 1);
  check(true);
  Frames(91);
  ASSERT_EQ(S(kCrusherRowUp), 0);
  check(false);
}

// The row: made down; raised after 101 frames for 91, then down again with a
// shake; a lowered crusher crushes in its band and stops at its sides.
TEST_F(Level4Part3Test, TheCrusherRowIsDownFor101FramesAndUpFor91) {
  View(3000, 658);
  Frame();
  for (int key = 159; key <= 166; ++key) EXPECT_EQ(Y(key), 716) << key;
  EXPECT_FALSE(Has(167));
  EXPECT_EQ(TileAt(357, 45), 224);
  Frames(99);
  EXPECT_EQ(S(kCrusherRowUp), 0);
  Frame();
  EXPECT_EQ(S(kCrusherRowUp), 1);
  EXPECT_EQ(Y(159), 668);
  EXPECT_EQ(TileAt(357, 48), 21);
  // Bodies and heads go straight up and down at their own places.
  const int xs[8] = {2996, 3012, 3116, 3132, 3308, 3324, 3388, 3404};
  for (int i = 0; i < 8; ++i) EXPECT_EQ(objecttest::PixelX(159 + i), 2 * xs[i]) << 159 + i;
  ShakeCounter = 0;
  Frames(90);
  EXPECT_EQ(S(kCrusherRowUp), 1);
  Frame();
  EXPECT_EQ(S(kCrusherRowUp), 0);
  EXPECT_EQ(Y(159), 716);
  for (int i = 0; i < 8; ++i) EXPECT_EQ(objecttest::PixelX(159 + i), 2 * xs[i]) << 159 + i;
  EXPECT_EQ(ShakeCounter, 20);
  // Down: the band crushes, the sides stop the stick.
  Invincible = 0;
  Energy = 20000;
  View(2930, 658);
  Frame();
  EXPECT_EQ(Energy, 16000);
  View(2915, 658);
  Frame(false, StickRightFull);
  EXPECT_EQ(JoyX, StickRightRest);
  View(2957, 658);
  Frame(false, StickLeftFull);
  EXPECT_EQ(JoyX, StickLeftRest);
}

// A single crusher: up at 15, down at 29 of each 30 for its cycles, then
// a last rise and a 70-frame rest in which it is not tested.
TEST_F(Level4Part3Test, ASingleCrusherRunsItsCyclesThenRestsSeventyFrames) {
  for (int cycles : {3, 4}) {
    SCOPED_TRACE(cycles);
    ResetSpriteTable();
    S(kStamper1State) = S(kStamper1Timer) = 0;
    View(3000, 658);
    std::vector<int> rises, falls;
    int rest_at = -1;
    for (int frame = 0; frame < 260; ++frame) {
      const int before = S(kStamper1State);
      Stamper(1, kStamper1State, kStamper1Timer, cycles);
      Reap();
      const int p = S(kStamper1Timer);
      if (before == 0 && S(kStamper1State) == 1) {
        rises.push_back(frame);
        if (p == -70) rest_at = frame;
      }
      if (before == 1 && S(kStamper1State) == 0) falls.push_back(frame);
      if (rest_at >= 0 && frame == rest_at + 1) break;
    }
    // Frame 0 makes it (timer 0); frame n sees the timer at n.
    const int last = cycles * 30 - 1;
    EXPECT_EQ(rest_at, last + 30) << "the rest begins at " << (cycles == 3 ? 119 : 149);
    ASSERT_EQ(static_cast<int>(rises.size()), cycles + 1);
    for (int c = 0; c < cycles; ++c) {
      EXPECT_EQ(rises[c], 30 * c + 15);
      EXPECT_EQ(falls[c], 30 * c + 29);
    }
  }
  // During the rest the band costs nothing; 70 frames later it is tested
  // again while down.
  Invincible = 0;
  Energy = 20000;
  View(2930, 658);
  for (int f = 0; f < 68; ++f) Stamper(1, kStamper1State, kStamper1Timer, 3);
  EXPECT_EQ(Energy, 20000);
  EXPECT_EQ(S(kStamper1Timer), -1);
}

// A raised crusher shows the top of its shaft in its own column and a 3x3
// block of cells over it and its two neighbours; crusher 4's block has its
// columns rotated by one.
TEST_F(Level4Part3Test, ARaisedCrusherDrawsItsShaftTopOverThreeColumns) {
  struct Case {
    int type, column;
    int top[3][3];  // sheet-1 blocks of rows 48, 47, 46 over columns c-1, c, c+1
  } cases[] = {
      {1, 357, {{20, 21, 22}, {0, 1, 2}, {42, 40, 41}}},
      {4, 406, {{21, 22, 20}, {1, 2, 0}, {40, 41, 42}}},
  };
  View(3000, 658);
  for (const Case& c : cases) {
    for (int col = c.column - 1; col <= c.column + 1; ++col)
      for (int row = 43; row <= 48; ++row) ReplaceBlock(col, row, 0, 255);
    StamperColumnUp(c.type);
    auto expect = [&c](int col, int row, int block) {
      SCOPED_TRACE(testing::Message() << "crusher " << c.type << " cell (" << col << ", " << row << ")");
      EXPECT_EQ(SheetAt(col, row), 1);
      EXPECT_EQ(TileAt(col, row), block);
    };
    expect(c.column, 45, 20);  // the shaft's top
    expect(c.column, 44, 0);
    expect(c.column, 43, 42);
    for (int r = 0; r < 3; ++r)
      for (int dc = -1; dc <= 1; ++dc) expect(c.column + dc, 48 - r, c.top[r][dc + 1]);
  }
}

// ---- the end ----

TEST_F(Level4Part3Test, TheEndCountHoldsTheFrameAndAMissingNextFolderStops) {
  S(kEndCountSlot) = 1;
  View(4800, 658);
  for (int i = 0; i < 38; ++i) {
    Frame();
    EXPECT_FALSE(Has(1090)) << "no other step runs while the count runs";
  }
  EXPECT_EQ(S(kEndCountSlot), 39);
  const std::string out = ExpectFatalStop([] { Level4Part3(); });
  EXPECT_NE(out.find("File not found error: l5_dta"), std::string::npos) << out;
  EXPECT_EQ(LevelNumber, 4) << "stopped before the level changed";
}

// The hand-over: level 4's sheets, slots and extra images released, the
// next level's folder, sheets 0..5, images and map loaded, its first part
// started; the script's frame ends there.
TEST_F(Level4Part3Test, TheHandOverStartsLevelFiveInItsFirstPart) {
  namespace fs = std::filesystem;
  const fs::path from = fs::path(VELDO_TEST_DATA) / "l5_dta";
  if (!fs::exists(from / "lev51.pcx")) GTEST_SKIP() << "no level 5 data";
  fs::create_directories(fx.root.path() / "l5_dta");
  for (const auto& entry : fs::directory_iterator(from))
    fs::copy_file(entry.path(), fx.root.path() / "l5_dta" / entry.path().filename());
  for (int s = 0; s < 9; ++s) LoadTileSheet(s, Level4SheetNameForTest(s));
  std::uint8_t* const old_sheet = TileSheets[0];
  std::uint8_t* const old_slot = ImageSlots[24];
  std::uint8_t* const old_extra = ExtraImages[15];
  const std::int32_t fill = MegaFill;
  S(kEndCountSlot) = 39;
  View(4900, 658);
  CameraMode = 0;
  Level4Part3();
  EXPECT_TRUE(ReleasedOrHandedOutAgain(old_sheet));
  EXPECT_TRUE(ReleasedOrHandedOutAgain(old_slot));
  EXPECT_TRUE(ReleasedOrHandedOutAgain(old_extra));
  EXPECT_EQ(LevelNumber, 5);
  EXPECT_EQ(LEVELPART, 1);
  EXPECT_EQ(CameraMode, 1);
  for (int s = 0; s < 6; ++s) EXPECT_NE(TileSheets[s], nullptr) << s;
  for (int s = 6; s < 9; ++s) EXPECT_EQ(TileSheets[s], nullptr) << s;
  EXPECT_NE(BlockMap.sheet_plane, nullptr);
  EXPECT_EQ(AddVehX, 0);
  EXPECT_EQ(AddVehY, 0);
  EXPECT_LT(MegaFill, kMegaBufferBytes);
  EXPECT_GT(MegaFill, fill) << "the next level's map planes are new";
}

// With the single crushers the passage makes all five down at line 716 and
// works each on its own timer: 1, 2 and 4 rise 48 lines at 15 and drop at 29
// of each 30 for three cycles and go up to rest at 119; 3 and 5 run four
// cycles and go up to rest at 149.
TEST_F(Level4Part3Test, TheSingleCrushersEachRunTheirOwnCyclesInThePassage) {
  V(kCrusherFormationVar) = 1;
  View(3000, 658);
  Frame();
  struct Crusher {
    int body, head, x, cycles;
  };
  const Crusher crushers[] = {
      {159, 160, 2996, 3}, {161, 162, 3116, 3}, {163, 164, 3308, 4}, {165, 166, 3388, 3}, {167, 168, 3548, 4}};
  for (const Crusher& c : crushers) {
    ASSERT_TRUE(Has(c.body) && Has(c.head)) << c.body;
    EXPECT_EQ(X(c.body), c.x) << c.body;
    EXPECT_EQ(X(c.head), c.x + 16) << c.head;
    EXPECT_EQ(Y(c.body), 716) << c.body;
  }
  for (int n = 1; n <= 150; ++n) {
    Frame();
    for (const Crusher& c : crushers) {
      const int last = c.cycles * 30;
      const bool up = (n < last && n % 30 >= 15 && n % 30 < 29) || n >= last + 29;
      ASSERT_EQ(Y(c.body), up ? 668 : 716) << c.body << " in frame " << n;
      ASSERT_EQ(Y(c.head), up ? 668 : 716) << c.head << " in frame " << n;
    }
  }
}

}  // namespace
}  // namespace level4test
