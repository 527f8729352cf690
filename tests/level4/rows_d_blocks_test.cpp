// The blocks the objects of the cave and of the third part write into the
// map, a row per routine: the exact sheet and tile of every cell each step
// writes, in the frame it writes it, and (where the player can see one) the
// frame before.
#include <gtest/gtest.h>

#include <ostream>
#include <utility>
#include <vector>

#include "engine/extras.h"
#include "levels_common/object_watch.h"
#include "objects_fixture.h"
#include "part3_fixture.h"

namespace level4test {
namespace {

struct Cell {
  int sheet, tile;
  bool operator==(const Cell&) const = default;
};
std::ostream& operator<<(std::ostream& os, const Cell& c) { return os << c.sheet << '/' << c.tile; }

struct Cells : Level4Test {
  using Level4Test::SheetAt;
  using Level4Test::TileAt;
  using Level4Test::View;
};
Cell CellAt(int column, int row) { return Cell{Cells::SheetAt(column, row), Cells::TileAt(column, row)}; }
std::vector<Cell> Column(int column, int first_row, int last_row) {
  std::vector<Cell> cells;
  for (int row = first_row; row <= last_row; ++row) cells.push_back(CellAt(column, row));
  return cells;
}

// ---- the cave ----

struct CaveRig : Level4CaveFixture {
  static void Frame() {
    JoyFire1 = 1;
    Level4Part2Cave();
    Reap();
  }
};

// With the key carried at the door, column 100 (rows 23..25) opens from the
// top: the frame the door starts, its third frame and its fifth.
void CaveDoorOpensItsColumnFromTheTop() {
  Cells::View(870, 290);
  CaveRig::Frame();
  StoreExtra(15);
  const std::vector<Cell> top = {{1, 1}, {0, 24}, {0, 44}};
  const std::vector<Cell> middle = {{1, 1}, {1, 21}, {0, 24}};
  const std::vector<Cell> open = {{1, 1}, {1, 21}, {1, 41}};
  const std::vector<Cell> want[6] = {top, top, middle, middle, open, open};
  for (int f = 0; f < 6; ++f) {
    CaveRig::Frame();
    EXPECT_EQ(Column(100, 23, 25), want[f]) << "frame " << f + 1;
  }
}

const objecttest::ObjectRow kCaveRows[] = {
    {"cave_door_opens_column_100_from_the_top_in_its_1st_3rd_and_5th_frames", CaveDoorOpensItsColumnFromTheTop},
};

class Level4CaveBlockRows : public Level4CaveFixture, public ::testing::WithParamInterface<objecttest::ObjectRow> {};
TEST_P(Level4CaveBlockRows, WritesItsCells) { GetParam().check(); }
INSTANTIATE_TEST_SUITE_P(Routines, Level4CaveBlockRows, ::testing::ValuesIn(kCaveRows), objecttest::RowName);

// ---- the third part ----

struct Part3Rig : Level4Part3Test {
  using Level4ObjectsFixture::Reap;
  using Level4Part3Test::Frame;
  using Level4Part3Test::Frames;
};
void Frame(bool fire = false) { Part3Rig::Frame(fire); }
void Frames(int n) { Part3Rig::Frames(n); }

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
  Cells::View(1500, 700);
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

bool Shows(int key, int slot) {
  const int e = FindSprite(key);
  return e >= 0 && SpriteImage[e] == ImageSlots[slot];
}

void EachTowerSwitchThrowsInItsWindowAndSetsItsTwoCells() {
  for (const TowerSwitch& s : kTowerSwitches) {
    SCOPED_TRACE(s.key);
    const std::vector<Cell> before = {CellAt(s.column, s.row), CellAt(s.column + 1, s.row)};
    for (const auto& [x, y] : {std::pair{1500, s.lo - 1}, std::pair{1500, s.hi + 1}, std::pair{1492, s.lo}}) {
      Cells::View(x, y);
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
        Part3Rig::Reap();
        Cells::View(1500, s.lo - 1);
        Frame();
      }
      Cells::View(x, y);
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

// The spike room: the east rows of the room, with the prisoners' laments
// over and its entrance shut behind the hero.
void InTheSpikeRoom() {
  S(kGuardState) = -1;
  S(kPleaPage) = -1;
  S(kLeaderFreed) = S(kPrisonDoorOpen) = 1;
  S(kLamentSecond) = S(kLamentSpikeRoom) = 2;
  S(kSpikeEntryShut) = 1;
}

// Spike 180 sinks until it bursts the floor: in that frame (461, 49) sheet 1
// tile 40, (461, 50) sheet 1 tile 118 and (462, 50) sheet 0 tile 219.
void FallingSpikeBurstsItsThreeFloorCells() {
  InTheSpikeRoom();
  Cells::View(3700, 658);
  const std::vector<Cell> shut = {CellAt(461, 49), CellAt(461, 50), CellAt(462, 50)};
  ASSERT_EQ(objecttest::RunUntil([] { return S(kSpikeFell) == 1; }, 200,
                                 [&] {
                                   Frame();
                                   if (S(kSpikeFell) == 0) {
                                     EXPECT_EQ(CellAt(461, 50), (Cell{shut[1]})) << "before the spike lands";
                                     EXPECT_EQ(CellAt(462, 50), (Cell{shut[2]})) << "before the spike lands";
                                   }
                                 }),
            95);
  EXPECT_EQ((std::vector<Cell>{CellAt(461, 49), CellAt(461, 50), CellAt(462, 50)}),
            (std::vector<Cell>{{1, 40}, {1, 118}, {0, 219}}));
}

// The exit (column 466, rows 46..48) opens from the top in three stages, one
// each fourth frame.
void SpikeRoomExitOpensColumn466InThreeStages() {
  InTheSpikeRoom();
  S(kSpikeFell) = 1;
  Cells::View(3795, 658);
  Frame();
  const std::vector<Cell> shut = Column(466, 46, 48);
  S(kSpikeExit) = 1;
  const std::vector<Cell> stage1 = {{1, 41}, {0, 24}, {0, 44}};
  const std::vector<Cell> stage2 = {{1, 41}, {1, 2}, {0, 24}};
  const std::vector<Cell> open = {{1, 41}, {1, 2}, {1, 22}};
  for (int f = 1; f <= 12; ++f) {
    Frame();
    const std::vector<Cell>& want = f < 4 ? shut : f < 8 ? stage1 : f < 12 ? stage2 : open;
    EXPECT_EQ(Column(466, 46, 48), want) << "frame " << f;
  }
  EXPECT_EQ(S(kSpikeExitOpen), 1);
}

// East of 4680 the final arena shuts behind the hero: column 573 (rows
// 46..48, sheet 0) closes from the bottom in its 1st, 5th and 9th frames.
void FinalArenaShutsColumn573FromTheBottom() {
  S(kGuardState) = -1;
  S(kPleaPage) = -1;
  Cells::View(4680, 658);
  Frame();
  const std::vector<Cell> open = Column(573, 46, 48);
  Cells::View(4700, 658);
  const std::vector<Cell> first = {open[0], open[1], {0, 84}};
  const std::vector<Cell> second = {open[0], {0, 84}, {0, 44}};
  const std::vector<Cell> shut = {{0, 84}, {0, 44}, {0, 64}};
  for (int f = 1; f <= 10; ++f) {
    Frame();
    const std::vector<Cell>& want = f < 5 ? first : f < 9 ? second : shut;
    EXPECT_EQ(Column(573, 46, 48), want) << "frame " << f;
  }
}

const objecttest::ObjectRow kPart3Rows[] = {
    {"water_path_fills_records_7_to_97_then_drains_0_to_97_with_their_tiles", PathFillsAndDrainsEachRecordWithItsTiles},
    {"each_tower_switch_throws_only_in_its_window_and_sets_its_two_cells",
     EachTowerSwitchThrowsInItsWindowAndSetsItsTwoCells},
    {"falling_spike_bursts_its_three_floor_cells", FallingSpikeBurstsItsThreeFloorCells},
    {"spike_room_exit_opens_column_466_from_the_top_every_4th_frame", SpikeRoomExitOpensColumn466InThreeStages},
    {"final_arena_shuts_column_573_from_the_bottom_in_its_1st_5th_and_9th_frames",
     FinalArenaShutsColumn573FromTheBottom},
};

class Level4Part3BlockRows : public Level4Part3Test, public ::testing::WithParamInterface<objecttest::ObjectRow> {};
TEST_P(Level4Part3BlockRows, WritesItsCells) { GetParam().check(); }
INSTANTIATE_TEST_SUITE_P(Routines, Level4Part3BlockRows, ::testing::ValuesIn(kPart3Rows), objecttest::RowName);

}  // namespace
}  // namespace level4test
