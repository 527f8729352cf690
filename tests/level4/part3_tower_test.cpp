// The tower of the third part: the six switches and the water's path with
// every cell it fills and drains, the tower's stages, the flooded floor with
// its extras and the timed extra's rule, and the balloon.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <ostream>
#include <utility>
#include <vector>

#include "engine/blocks.h"
#include "engine/extras.h"
#include "engine/scroller.h"
#include "engine/shots.h"
#include "kept_state.h"
#include "levels_common/object_watch.h"
#include "map_sprite_reads.h"
#include "part3_fixture.h"
#include "platform/arena.h"
#include "platform/common_data.h"
#include "platform/modex.h"
#include "platform/pictures.h"
#include "platform/random.h"
#include "text_box.h"

namespace level4test {
namespace {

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

// Once the path is emptied the flooded floor costs 75 a frame unless extra
// 35 is carried; the floor's sprites become extras and sprite 169 the
// balloon, which takes the hero at its basket and rises with him.
TEST_F(Level4Part3Test, TheEmptiedTowerHurtsWithoutTheExtraAndItsBalloonRises) {
  View(1300, 950);
  Frame();
  ASSERT_TRUE(FirstAlive(169));
  ASSERT_TRUE(FirstAlive(170));
  S(kWaterFront) = 101;
  S(kWaterBack) = 98;
  Energy = 10000;
  Invincible = 0;
  Frame();
  EXPECT_EQ(Energy, 10000 - 75);
  EXPECT_GE(FindPlacedExtra(43), 0) << "sprite 170 became extra 43";
  EXPECT_FALSE(FirstAlive(170));
  ASSERT_TRUE(FirstAlive(169));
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

using objecttest::Alive;
using objecttest::Place;
using objecttest::RunUntil;
using objecttest::Track;
using objecttest::Xof;
using objecttest::XTrack;
using objecttest::Yof;
using objecttest::YTrack;

void TowerFrame() {
  Level4Part3Tower();
  ReapAndClearBlockQueue();
}
bool ShowsExtra(int key, int kind) {
  const int e = FindSprite(key);
  return e >= 0 && SpriteImage[e] == ExtraImages[kind];
}

void TowerFloorShowsItsThreeExtrasUntilEmptied() {
  ViewAt(1300, 950);
  TowerFrame();
  EXPECT_EQ(PlaceOf(169), (Place{1414, 1084}));
  EXPECT_EQ(PlaceOf(170), (Place{1414, 1100}));
  EXPECT_EQ(PlaceOf(171), (Place{1423, 1103}));
  EXPECT_TRUE(ShowsExtra(169, 1));
  EXPECT_TRUE(ShowsExtra(170, 4));
  EXPECT_TRUE(ShowsExtra(171, 5));
  for (int key : {169, 170, 171})  // pictures only: no homing shot turns toward them
    EXPECT_EQ(SpriteTargetable[FindSprite(key)], 0) << key;
  // The west band takes the lower two; the east band all three.
  ViewAt(1247, 950);
  TowerFrame();
  EXPECT_TRUE(Alive(169));
  EXPECT_FALSE(Alive(170) || Alive(171));
  ViewAt(1300, 950);
  TowerFrame();
  EXPECT_TRUE(Alive(170) && Alive(171));
  ViewAt(1554, 950);
  TowerFrame();
  EXPECT_FALSE(Alive(169) || Alive(170) || Alive(171));
  // Emptied, with the balloon made before: it is back at its top stop.
  S(kWaterBack) = 98;
  S(kBalloonState) = 1;
  ViewAt(1300, 950);
  TowerFrame();
  EXPECT_EQ(PlaceOf(169), (Place{1410, 426}));
  EXPECT_TRUE(Shows(169, 53));
  EXPECT_FALSE(Alive(170) || Alive(171));
  // The balloon stays at the east band above line 337 and west of the
  // tower until the view is in 801..804.
  ViewAt(1554, 300);
  TowerFrame();
  EXPECT_TRUE(Alive(169));
  ViewAt(805, 300);
  TowerFrame();
  EXPECT_TRUE(Alive(169));
  ViewAt(804, 300);
  TowerFrame();
  EXPECT_FALSE(Alive(169));
}

void Frame(bool fire = false) { Level4Part3Test::Frame(fire); }
void Frames(int n) { Level4Part3Test::Frames(n); }

// The water path as its records run, sheet 0: (column, row) of the run's
// first and last record, the tile when empty and when filled.
struct Run {
  int first, last, c0, r0, c1, r1, empty, filled;
};
constexpr Run kPath[] = {
    {0, 0, 185, 38, 185, 38, 146, 166},   {1, 1, 185, 39, 185, 39, 147, 167},   {2, 4, 184, 39, 182, 39, 145, 165},
    {5, 5, 181, 39, 181, 39, 129, 89},    {6, 15, 181, 40, 181, 49, 146, 166},  {16, 16, 181, 50, 181, 50, 148, 168},
    {17, 17, 183, 50, 183, 50, 145, 165}, {18, 18, 184, 50, 184, 50, 147, 167}, {19, 19, 184, 49, 184, 49, 146, 166},
    {20, 20, 184, 48, 184, 48, 109, 69},  {21, 21, 183, 48, 183, 48, 145, 165}, {22, 22, 182, 48, 182, 48, 129, 89},
    {23, 30, 182, 49, 182, 56, 146, 166}, {31, 31, 182, 57, 182, 57, 148, 168}, {32, 34, 183, 57, 185, 57, 145, 165},
    {35, 35, 186, 57, 186, 57, 147, 167}, {36, 37, 186, 56, 186, 55, 146, 166}, {38, 38, 186, 54, 186, 54, 109, 69},
    {39, 39, 185, 54, 185, 54, 145, 165}, {40, 40, 184, 54, 184, 54, 129, 89},  {41, 42, 184, 55, 184, 56, 146, 166},
    {43, 49, 184, 58, 184, 64, 146, 166}, {50, 50, 184, 65, 184, 65, 147, 167}, {51, 57, 183, 65, 177, 65, 145, 165},
    {58, 58, 176, 65, 176, 65, 129, 89},  {59, 61, 176, 66, 176, 68, 146, 166}, {62, 62, 176, 69, 176, 69, 148, 168},
    {63, 67, 177, 69, 181, 69, 145, 165}, {68, 68, 182, 69, 182, 69, 147, 167}, {69, 69, 182, 68, 182, 68, 146, 166},
    {70, 70, 182, 67, 182, 67, 109, 69},  {71, 75, 181, 67, 177, 67, 145, 165}, {76, 81, 175, 67, 170, 67, 145, 165},
    {82, 82, 169, 67, 169, 67, 129, 89},  {83, 84, 169, 68, 169, 69, 146, 166}, {85, 85, 169, 70, 169, 70, 147, 167},
    {86, 95, 168, 70, 159, 70, 145, 165}, {96, 96, 158, 70, 158, 70, 148, 168}, {97, 97, 158, 69, 158, 69, 146, 166},
};
struct Record {
  int column, row, empty, filled;
};
Record RecordAt(int index) {
  for (const Run& r : kPath) {
    if (index < r.first || index > r.last) continue;
    const int k = index - r.first;
    const int dc = r.c1 > r.c0 ? 1 : r.c1 < r.c0 ? -1 : 0, dr = r.r1 > r.r0 ? 1 : r.r1 < r.r0 ? -1 : 0;
    return Record{r.c0 + dc * k, r.r0 + dr * k, r.empty, r.filled};
  }
  ADD_FAILURE() << "no record " << index;
  return Record{};
}

// With every switch thrown the water fills records 7..97 one a frame with
// their filled tiles, the tower takes three frames, and then records 0..97
// drain one a frame to their empty tiles.
void PathFillsAndDrainsEachRecordWithItsTiles() {
  for (int i = 0; i < 6; ++i) S(kTowerSwitchFirst + i) = 1;
  Level4Test::View(1500, 700);
  for (int index = 7; index <= 97; ++index) {
    const Record r = RecordAt(index);
    Frame();
    EXPECT_EQ(CellAt(r.column, r.row), (Cell{0, r.filled})) << "record " << index << " filled";
  }
  Frames(3);  // the tower's three stages
  for (int index = 0; index <= 97; ++index) {
    const Record r = RecordAt(index);
    Frame();
    EXPECT_EQ(CellAt(r.column, r.row), (Cell{0, r.empty})) << "record " << index << " drained";
  }
  for (int index = 7; index <= 97; ++index) {
    const Record r = RecordAt(index);
    EXPECT_EQ(CellAt(r.column, r.row), (Cell{0, r.empty})) << "record " << index << " stays drained";
  }
}

// Each switch of the tower: thrown only with fire, the view east of 1492 and
// its height inside the switch's window; it then drops 2 lines, shows its
// thrown picture and sets its two cells on sheet 0 (tile 169 west of the
// pipe, 146 in it).
struct TowerSwitch {
  int key, y, lo, hi, column, row;
};
constexpr TowerSwitch kTowerSwitches[] = {
    {154, 645, 552, 564, 180, 41}, {153, 725, 632, 644, 180, 46}, {152, 829, 736, 748, 181, 52},
    {151, 877, 784, 796, 181, 56}, {150, 925, 832, 844, 183, 59}, {76, 973, 880, 892, 183, 63},
};
constexpr int kSwitchUp = 11, kSwitchDown = 12;

void EachTowerSwitchThrowsInItsWindowAndSetsItsTwoCells() {
  for (const TowerSwitch& s : kTowerSwitches) {
    SCOPED_TRACE(s.key);
    const std::vector<Cell> before = {CellAt(s.column, s.row), CellAt(s.column + 1, s.row)};
    for (const auto& [x, y] : {std::pair{1500, s.lo - 1}, std::pair{1500, s.hi + 1}, std::pair{1492, s.lo}}) {
      Level4Test::View(x, y);
      Frame(true);
      ASSERT_TRUE(objecttest::Alive(s.key));
      EXPECT_EQ(objecttest::Yof(s.key), s.y) << "fire at " << x << ", " << y;
      EXPECT_TRUE(Shows(s.key, kSwitchUp));
      EXPECT_EQ((std::vector<Cell>{CellAt(s.column, s.row), CellAt(s.column + 1, s.row)}), before);
    }
    for (const auto& [x, y] : {std::pair{1493, s.lo}, std::pair{1500, s.hi}}) {
      const bool low_edge = y == s.lo;
      if (!low_edge) {
        // The same switch again at its window's other edge, thrown afresh.
        S(kTowerSwitchFirst) = S(kTowerSwitchFirst + 1) = S(kTowerSwitchFirst + 2) = 0;
        S(kTowerSwitchFirst + 3) = S(kTowerSwitchFirst + 4) = S(kTowerSwitchFirst + 5) = 0;
        S(kWaterFront) = 0;
        KillSprite(s.key);
        ReapAndClearBlockQueue();
        Level4Test::View(1500, s.lo - 1);
        Frame();
      }
      Level4Test::View(x, y);
      Frame(true);
      EXPECT_EQ(objecttest::Yof(s.key), s.y + 2) << "fire at " << x << ", " << y;
      EXPECT_TRUE(Shows(s.key, kSwitchDown));
      EXPECT_EQ(CellAt(s.column, s.row), (Cell{0, 169}));
      // Switch 154's pipe cell is record 7, which the water fills at once.
      EXPECT_EQ(CellAt(s.column + 1, s.row), (Cell{0, s.key == 154 ? 166 : 146}));
    }
    Frame(true);
    EXPECT_EQ(objecttest::Yof(s.key), s.y + 2) << "thrown once only";
    for (int i = 0; i < 6; ++i) S(kTowerSwitchFirst + i) = 0;
    S(kWaterFront) = 0;
  }
}

void Part3Frame() { Level4Part3Test::Frame(); }
constexpr int kBalloonPicture = 53;

// The emptied tower's balloon: the floor's small picture 169 gives way to
// the balloon (BALLON) at (1410, 1084), which then rises a line a frame. The
// hero leaves the floor by its east band and the balloon goes with it; back
// on the floor it is made again, still keyed 169, at its top stop
// (1410, 426) and not on the floor, and stays there.
void BalloonComesBackAtItsTopStopWhenTheHeroReturnsToTheFloor() {
  ViewAt(1300, 950);
  Part3Frame();
  ASSERT_TRUE(Alive(169));
  S(kWaterFront) = 101;
  S(kWaterBack) = 98;  // the water has run out of the path
  Part3Frame();
  EXPECT_EQ(PlaceOf(169), (Place{1410, 1084}));
  EXPECT_TRUE(Shows(169, kBalloonPicture));
  Part3Frame();
  EXPECT_EQ(PlaceOf(169), (Place{1410, 1083}));
  ViewAt(1554, 950);
  Part3Frame();
  EXPECT_FALSE(Alive(169)) << "gone with the hero out of the east band";
  ViewAt(1300, 950);
  for (int f = 1; f <= 3; ++f) {
    Part3Frame();
    EXPECT_EQ(PlaceOf(169), (Place{1410, 426})) << "frame " << f << " back on the floor";
    EXPECT_TRUE(Shows(169, kBalloonPicture)) << "frame " << f;
  }
}

// The six switches stand while the view is on the switch path (x 1301..1599
// below line 275); above line 325 they are taken away in its bands (x
// 1295..1299 and 1601..1605, or above line 275), and below it west of 500
// and at 1901..1904; elsewhere they stay.
void TowerSwitchesGoInThePathsBands() {
  const int keys[] = {76, 150, 151, 152, 153, 154};
  const struct {
    int x, y;
    bool stay;
  } steps[] = {{1294, 300, true},  {1295, 300, false}, {1299, 300, false}, {1300, 300, true},  {1600, 300, true},
               {1601, 300, false}, {1605, 300, false}, {1606, 300, true},  {1500, 274, false}, {1295, 700, true},
               {499, 700, false},  {500, 700, true},   {1901, 700, false}, {1904, 700, false}, {1905, 700, true}};
  const Kept kept = Keep();
  for (const auto& s : steps) {
    Back(kept);
    ViewAt(1500, 700);
    TowerFrame();
    for (int key : keys) ASSERT_TRUE(Alive(key)) << key;
    ViewAt(s.x, s.y);
    TowerFrame();
    for (int key : keys) EXPECT_EQ(Alive(key), s.stay) << s.x << ", " << s.y << " key " << key;
  }
}

const objecttest::ObjectRow kRows[] = {
    {"tower_floor_shows_its_three_extras_until_emptied", TowerFloorShowsItsThreeExtrasUntilEmptied},
    {"tower_switches_go_in_the_paths_bands", TowerSwitchesGoInThePathsBands},
    {"water_path_fills_records_7_to_97_then_drains_0_to_97_with_their_tiles", PathFillsAndDrainsEachRecordWithItsTiles},
    {"each_tower_switch_throws_only_in_its_window_and_sets_its_two_cells",
     EachTowerSwitchThrowsInItsWindowAndSetsItsTwoCells},
    {"balloon_comes_back_at_1410_426_when_the_hero_returns_to_the_floor",
     BalloonComesBackAtItsTopStopWhenTheHeroReturnsToTheFloor},
};

class Level4Part3TowerRows : public Level4Part3Test, public ::testing::WithParamInterface<objecttest::ObjectRow> {};

TEST_P(Level4Part3TowerRows, DoesWhatThePlayerSees) { GetParam().check(); }
INSTANTIATE_TEST_SUITE_P(Routines, Level4Part3TowerRows, ::testing::ValuesIn(kRows), objecttest::RowName);

}  // namespace
}  // namespace level4test
