// Level 1's block doors and patches, its tile animation and the shared
// object routines.
#include <array>
#include <string>
#include <vector>

#include "engine/extras.h"
#include "engine/sprites.h"
#include "level1_fixture.h"
#include "levels/common/bursts.h"
#include "platform/loaders.h"
#include "platform/random.h"

namespace level1test {
namespace {

// Slots this file's calls count in; the routines take any slot.
constexpr Slot kBurstSlot = SlotNumber(600);
constexpr Slot kPausedBurstSlot = SlotNumber(601);
// The bobbing extra counts in the level's own slots.
constexpr Slot kBobSlot = kBobHoneyLow;
constexpr Slot kIdleBobSlot = kBobHoneyHigh;

class Blocks : public Level1Test {
 protected:
  void SetUp() override {
    Level1Test::SetUp();
    Start();
    ClearBlockQueue();
  }
  // The queued cells as (column, row from 1, sheet, tile).
  std::vector<std::array<int, 4>> Cells() const {
    std::vector<std::array<int, 4>> cells;
    for (const BlockReplacement& b : Queue()) cells.push_back({b.column, b.row + 1, b.sheet, b.tile});
    return cells;
  }
};

using CellList = std::vector<std::array<int, 4>>;

TEST_F(Blocks, DoorsStepOneRowPerStage) {
  struct Case {
    const char* name;
    bool sink;
    int door, stage;
    CellList cells;
  } cases[] = {
      {"S1Stage0",
       true,
       1,
       0,
       {{157, 13, 6, 115}, {157, 14, 3, 212}, {157, 15, 3, 232}, {157, 16, 3, 172}, {157, 17, 3, 172}}},
      {"S1Stage2", true, 1, 2, {{157, 15, 6, 115}, {157, 16, 3, 212}, {157, 17, 3, 232}}},
      {"S1Stage4", true, 1, 4, {{157, 17, 6, 115}}},
      {"S1Stage5", true, 1, 5, {}},
      {"S10Stage1", true, 10, 1, {{157, 14, 8, 34}, {157, 15, 0, 111}, {157, 16, 0, 151}}},
      {"R1Stage0", false, 1, 0, {{157, 17, 3, 212}}},
      {"R1Stage1", false, 1, 1, {{157, 17, 3, 232}, {157, 16, 3, 212}}},
      {"R1Stage4",
       false,
       1,
       4,
       {{157, 17, 3, 193}, {157, 16, 3, 172}, {157, 15, 3, 172}, {157, 14, 3, 232}, {157, 13, 3, 212}}},
      {"R1Stage5", false, 1, 5, {}},
      {"R3Stage2", false, 3, 2, {{157, 15, 1, 106}, {157, 14, 1, 46}, {157, 13, 1, 66}}},
      {"NoSuchDoor", true, 13, 0, {}},
      {"NegativeStage", false, 2, -1, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ClearBlockQueue();
    if (c.sink) SinkBlockDoor(157, 13, c.stage, c.door);
    else RaiseBlockDoor(157, 13, c.stage, c.door);
    EXPECT_EQ(Cells(), c.cells);
  }
}

TEST_F(Blocks, UnusedSinkDoorsSinkToTheirUncoveredBlocks) {
  for (int door : {5, 8, 12}) {
    ClearBlockQueue();
    const Level1SinkDoor& d = kLevel1SinkDoors[door];
    for (int stage = 0; stage < d.rows; ++stage) SinkBlockDoor(10, 20, stage, door);
    for (int r = 0; r < d.rows; ++r)
      EXPECT_EQ(MapCell(10, 20 + r), (Cell{d.uncovered_sheet, d.uncovered[r]})) << door << " " << r;
  }
}

TEST_F(Blocks, ThePassageOpensIn66Cells) {
  Level1OpenPassage();
  const CellList cells = Cells();
  ASSERT_EQ(cells.size(), 66u);
  int open = 0;
  for (std::size_t i = 0; i < 50; ++i) {
    EXPECT_GE(cells[i][0], 189);
    EXPECT_LE(cells[i][0], 193);
    open += cells[i][2] == 0 && cells[i][3] == 236;
  }
  EXPECT_EQ(open, 50);
  EXPECT_EQ(cells[50], (std::array<int, 4>{194, 29, 4, 63}));
  EXPECT_EQ(cells[55], (std::array<int, 4>{188, 31, 4, 108}));
  EXPECT_EQ(cells[65], (std::array<int, 4>{194, 36, 4, 43}));
  EXPECT_EQ(MapCell(191, 30), (Cell{0, 236}));
}

// After the passage opens: every cell of columns 189..193, rows 27..36 is
// open (sheet 0, block 236), and its two walls show their sheet-4 edges.
TEST_F(Blocks, ThePassageOpensBetweenItsTwoWalls) {
  Level1OpenPassage();
  for (int column = 189; column <= 193; ++column)
    for (int row = 27; row <= 36; ++row) EXPECT_EQ(MapCell(column, row), (Cell{0, 236})) << column << "," << row;
  const std::array<int, 3> walls[] = {
      {194, 29, 63},  {194, 30, 3},   {194, 31, 23},  {194, 32, 43},  {194, 28, 128}, {188, 31, 108},
      {188, 32, 128}, {188, 33, 148}, {188, 35, 108}, {188, 36, 128}, {188, 28, 128}, {188, 29, 148},
      {194, 33, 63},  {194, 34, 3},   {194, 35, 23},  {194, 36, 43},
  };
  for (const auto& [column, row, block] : walls)
    EXPECT_EQ(MapCell(column, row), (Cell{4, block})) << column << "," << row;
}

TEST_F(Blocks, TheWallIsRebuiltInStaggeredCoursesAndItsTwinMarksTheFather) {
  Level1RebuildWall();
  EXPECT_EQ(BlockReplaceCount, 42);
  EXPECT_EQ(MapCell(121, 10), (Cell{0, 32}));
  EXPECT_EQ(MapCell(122, 10), (Cell{0, 31}));
  EXPECT_EQ(MapCell(122, 13), (Cell{0, 52}));
  EXPECT_EQ(S(kFatherDeathSeries), 0);
  ClearBlockQueue();
  Level1RebuildWallAndMarks();
  EXPECT_EQ(BlockReplaceCount, 42);
  EXPECT_EQ(S(kFatherDeathSeries), -1);
  EXPECT_EQ(S(kFatherStoneThrown), 0);
}

TEST_F(Blocks, TileAnimationStepsGroupAndFrame) {
  // From a cleared counter the first step uses group 1, frame 1.
  Level1AnimateTiles();
  EXPECT_EQ(S(kAnimCounter), 1);
  CellList cells = Cells();
  ASSERT_EQ(cells.size(), 12u);
  EXPECT_EQ(cells[0], (std::array<int, 4>{191, 22, 3, 68}));
  EXPECT_EQ(cells[3], (std::array<int, 4>{192, 23, 3, 89}));
  // After c = 39 the counter wraps to 0: group 0, frame 1.
  S(kAnimCounter) = 39;
  ClearBlockQueue();
  Level1AnimateTiles();
  EXPECT_EQ(S(kAnimCounter), 0);
  EXPECT_EQ(Cells().front(), (std::array<int, 4>{6, 12, 3, 68}));
  // c = 12: group 2, frame 2; the third place is variant D.
  S(kAnimCounter) = 11;
  ClearBlockQueue();
  Level1AnimateTiles();
  cells = Cells();
  ASSERT_EQ(cells.size(), 12u);
  EXPECT_EQ(cells[8], (std::array<int, 4>{81, 14, 3, 106}));
  EXPECT_EQ(cells[9], (std::array<int, 4>{82, 14, 3, 109}));
  EXPECT_EQ(cells[10], (std::array<int, 4>{81, 15, 3, 126}));
  EXPECT_EQ(cells[11], (std::array<int, 4>{82, 15, 3, 129}));
  // The other drivers share the counter; a group without places draws nothing.
  S(kAnimCounter) = 8;
  ClearBlockQueue();
  Level1AnimateTiles2();  // group 9
  EXPECT_EQ(BlockReplaceCount, 0);
  S(kAnimCounter) = 1;
  Level1AnimateTiles4();  // group 2
  EXPECT_EQ(BlockReplaceCount, 0);
  UseMapOf(3);
  S(kAnimCounter) = 39;
  Level1AnimateTiles3();  // group 0: four places
  EXPECT_EQ(BlockReplaceCount, 16);
  ClearBlockQueue();
  Level1AnimTile(5, 5, 5, 0);
  Level1AnimTile(5, 5, 0, 0);
  EXPECT_EQ(BlockReplaceCount, 0);
}

// The four drivers' places (column, row, variant) by group, and the 2 x 2
// tiles of sheet 3: each variant's top-left tile for frames 1..4 and where
// its other three cells lie from it.
struct AnimPlace {
  int column, row;
  char variant;
};
using AnimGroups = std::vector<std::vector<AnimPlace>>;
const AnimGroups kAnimDrivers[4] = {
    {{{6, 12, 'A'}, {64, 12, 'A'}, {113, 34, 'A'}},
     {{191, 22, 'A'}, {142, 48, 'A'}, {53, 46, 'A'}},
     {{37, 46, 'A'}, {14, 12, 'A'}, {81, 14, 'D'}},
     {{127, 34, 'A'}, {27, 46, 'A'}, {125, 46, 'A'}},
     {{41, 38, 'A'}, {32, 12, 'D'}, {90, 12, 'A'}},
     {{172, 12, 'A'}, {17, 46, 'B'}, {17, 46, 'B'}},
     {{107, 46, 'A'}, {41, 30, 'A'}, {40, 12, 'A'}},
     {{184, 12, 'A'}, {179, 38, 'C'}},
     {{89, 46, 'A'}, {52, 12, 'A'}},
     {{113, 26, 'A'}, {198, 12, 'A'}, {156, 48, 'A'}}},
    {{{32, 45, 'C'}},
     {{18, 45, 'C'}},
     {{8, 41, 'A'}},
     {{8, 33, 'A'}},
     {{8, 25, 'A'}},
     {{8, 17, 'A'}},
     {{18, 17, 'A'}},
     {{34, 17, 'A'}},
     {{47, 19, 'A'}},
     {}},
    {{{142, 79, 'B'}, {68, 47, 'C'}, {91, 85, 'A'}, {118, 179, 'A'}},
     {{152, 79, 'A'}, {140, 59, 'A'}, {93, 93, 'A'}},
     {{125, 69, 'A'}, {159, 57, 'A'}, {93, 101, 'A'}},
     {{126, 63, 'A'}, {173, 57, 'A'}, {154, 107, 'A'}},
     {{114, 63, 'B'}, {179, 41, 'A'}, {221, 153, 'A'}},
     {{80, 63, 'A'}, {181, 33, 'A'}, {205, 153, 'A'}},
     {{94, 59, 'A'}, {171, 33, 'A'}, {189, 153, 'A'}},
     {{94, 51, 'A'}, {155, 33, 'A'}, {151, 149, 'A'}},
     {{94, 43, 'A'}, {112, 79, 'A'}, {115, 149, 'A'}},
     {{82, 47, 'C'}, {94, 79, 'A'}, {103, 153, 'A'}}},
    {{{24, 7, 'A'}}, {{36, 7, 'A'}}, {}, {}, {}, {}, {}, {}, {}, {}},
};
struct AnimTiles {
  int frames[4];
  int right, below, below_right;
};
AnimTiles TilesOf(char variant) {
  switch (variant) {
    case 'A': return {{68, 108, 74, 108}, 1, 20, 21};
    case 'B': return {{64, 104, 70, 104}, 1, 20, 21};
    case 'C': return {{64, 104, 70, 104}, 1, 24, 25};
    default: return {{66, 106, 72, 106}, 3, 20, 23};
  }
}

// From a cleared counter a driver draws one group a step, groups 1, 2, ...
// 9, 0 in turn, so each place comes back every 10 steps; the first round
// shows frame 1, the second frame 2 and so on, and group 0, drawn last in
// each round, shows the next round's frame (its first frame 1 comes at step
// 40). Every step writes its group's places in their order, each as its
// four cells of sheet 3.
TEST_F(Blocks, TileAnimationDrawsEachPlaceEveryTenStepsThroughItsFourFrames) {
  void (*const drivers[4])() = {Level1AnimateTiles, Level1AnimateTiles2, Level1AnimateTiles3, Level1AnimateTiles4};
  UseMapOf(3);  // the biggest map: every place lies on it
  for (int d = 0; d < 4; ++d) {
    SCOPED_TRACE(d + 1);
    S(kAnimCounter) = 0;
    for (int step = 1; step <= 80; ++step) {
      ClearBlockQueue();
      drivers[d]();
      const int group = step % 10;
      const int round = (step - 1) / 10 % 4;                           // 0..3: frames 1..4 for groups 1..9
      const int frame = group == 0 ? (round + 1) % 4 + 1 : round + 1;  // group 0 runs a round ahead
      CellList expected;
      for (const AnimPlace& p : kAnimDrivers[d][std::size_t(group)]) {
        const AnimTiles t = TilesOf(p.variant);
        const int top = t.frames[frame - 1];
        expected.push_back({p.column, p.row, 3, top});
        expected.push_back({p.column + 1, p.row, 3, top + t.right});
        expected.push_back({p.column, p.row + 1, 3, top + t.below});
        expected.push_back({p.column + 1, p.row + 1, 3, top + t.below_right});
      }
      ASSERT_EQ(Cells(), expected) << "step " << step;
    }
  }
  // One place over a whole cycle: (6, 12) of the first driver, group 0, at
  // steps 10, 20, 30, 40 with the top-left tiles 108, 74, 108, 68.
  S(kAnimCounter) = 0;
  std::vector<std::pair<int, int>> drawn;  // (step, top-left tile)
  for (int step = 1; step <= 40; ++step) {
    ClearBlockQueue();
    Level1AnimateTiles();
    for (const auto& c : Cells())
      if (c[0] == 6 && c[1] == 12) drawn.push_back({step, c[3]});
  }
  EXPECT_EQ(drawn, (std::vector<std::pair<int, int>>{{10, 108}, {20, 74}, {30, 108}, {40, 68}}));
}

TEST_F(Blocks, RandomBurstOfNineCallsMakesThreeExplosions) {
  FixedRandomMode = 1;
  SpriteCount = 0;
  for (int i = 0; i < 9; ++i) SpawnRandomBurst(kBurstSlot, 400, 300, 46, 70, 239);
  EXPECT_EQ(S(kBurstSlot), 9);
  EXPECT_EQ(SpriteCount, 3);
  for (int key : {240, 241, 242}) {
    const int e = FindSprite(key);
    ASSERT_GE(e, 0) << key;
    EXPECT_EQ(SpriteX[e], 400 + 23);
    EXPECT_EQ(SpriteY[e], 300 + 35);
    EXPECT_EQ(SpriteExplosionTick[e], 0);
  }
  // From a negative multiple of 3 the keys lie below the base until 0.
  S(kPausedBurstSlot) = -6;
  SpriteCount = 0;
  for (int i = 0; i < 3; ++i) SpawnRandomBurst(kPausedBurstSlot, 400, 300, 46, 70, 339);
  EXPECT_GE(FindSprite(338), 0);
}

TEST_F(Blocks, ExtraBobJumpsOnceFromItsRestY) {
  SpriteCount = 0;
  PlacedExtraCount = 0;
  PlaceExtra(ExtraImages[17], 17, 300, 200);
  const int e = PlacedExtras[FindPlacedExtra(17)].sprite;
  std::vector<int> ys;
  for (int frame = 0; frame < 12; ++frame) {
    ExtraBob(17, 200, kBobSlot);
    ys.push_back(SpriteY[e] - 200);
  }
  EXPECT_EQ(ys, (std::vector<int>{-3, -6, -9, -7, -5, -3, -1, 1, 3, 0, 0, 0}));
  EXPECT_EQ(S(kBobSlot), -1);

  // Not at its rest y: it waits; not placed: nothing.
  S(kIdleBobSlot) = 0;
  SpriteY[e] = 190;
  ExtraBob(17, 200, kIdleBobSlot);
  EXPECT_EQ(S(kIdleBobSlot), 0);
  ExtraBob(16, 200, kIdleBobSlot);
  EXPECT_EQ(S(kIdleBobSlot), 0);
}

TEST_F(Blocks, SpriteRowsOfTallStripsAreCreatedOnceAndReimaged) {
  SpriteCount = 0;
  AddSpriteRow(191, 4178, 8, 1114, 167, 101, 0);
  AddSpriteRow(191, 4178, 8, 1114, 167, 101, 0);
  EXPECT_EQ(SpriteCount, 8);
  for (int i = 0; i < 8; ++i) {
    const int e = FindSprite(4178 + i);
    ASSERT_GE(e, 0);
    EXPECT_EQ(SpriteX[e], 1114 + 8 * i);
    EXPECT_EQ(SpriteHeight[e], 101);
    EXPECT_EQ(SpriteLayer[e], 0);
    EXPECT_EQ(SpriteImage[e], ImageSlots[191 + i]);
  }
  KillSprite(4180);
  ReapKilledSprites();
  SetSpriteRowImages(4178, 199, 8);
  EXPECT_EQ(SpriteImage[FindSprite(4178)], ImageSlots[199]);
  EXPECT_EQ(SpriteImage[FindSprite(4185)], ImageSlots[206]);
}

}  // namespace
}  // namespace level1test

namespace level1test {
namespace {

TEST_F(Level1Test, ContactDamageOnlyWhileTheSpriteTouchesTheHero) {
  Start();
  SpriteCount = 0;
  ProtectionEnded = AngelAbsent = 1;  // vulnerable
  CreateSprite(ImageSlots[18], nullptr, 4130, 16, 16, EdgeXAbsPos + 66, EdgeYAbsPos + 90, 0);
  CreateSprite(ImageSlots[18], nullptr, 4131, 16, 16, EdgeXAbsPos + 140, EdgeYAbsPos + 90, 0);
  Energy = 5000;
  Level1ContactDamage(4130, 250);
  EXPECT_EQ(Energy, 4750);
  Level1ContactDamage(4131, 250);
  Level1ContactDamage(4999, 250);  // no such sprite
  EXPECT_EQ(Energy, 4750);
}

}  // namespace
}  // namespace level1test
