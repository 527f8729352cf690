// Level 2's load, init and restart: the start places, the formations and
// what a restart at each checkpoint sets.
#include <vector>

#include "engine/enemy_bar.h"
#include "level2_fixture.h"
#include "machine/clock.h"
#include "platform/modex.h"

namespace level2test {
namespace {

TEST_F(Level2, FormationOverrides) {
  struct Case {
    int override_value;
    int two_way, three_way;
  } cases[] = {{1, 1, 1}, {2, 1, 2}, {5, 1, 5}, {0, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.override_value);
    for (int& v : LevelVars) v = 0;
    FormationOverride = c.override_value;
    InitLevel2();
    EXPECT_EQ(V(kLevel2FormationsDrawn), 1);
    for (int i : {6, 8, 10, 13, 14}) EXPECT_EQ(LevelVars[i], c.two_way) << i;
    for (int i : {7, 9, 11, 12}) EXPECT_EQ(LevelVars[i], c.three_way) << i;
  }
  // Drawn once: a second init keeps the picks.
  FormationOverride = 0;
  InitLevel2();
  EXPECT_EQ(V(kPickStartArea), 0);
}

// The drawn formations come from a generator seeded by the clock's
// hundredths: a second of clock time, one hundredth per round, goes through
// every draw the level can make. Each pick stays within its own ways and
// every way turns up; part 2's two-way pick is never 2.
TEST_F(Level2, DrawnFormationsStayInRangeAndPart2sPickIsNever2) {
  FormationOverride = -1;
  const int ways[9] = {2, 3, 2, 3, 2, 3, 3, 2, 2};
  bool seen[9][3] = {};
  for (int round = 0; round < 100; ++round) {
    SCOPED_TRACE(round);
    for (int& v : LevelVars) v = 0;
    InitLevel2();
    for (int i = 0; i < 9; ++i) {
      const int v = V(kPickStartArea + i);
      ASSERT_GE(v, 0) << 6 + i;
      ASSERT_LT(v, ways[i]) << 6 + i;
      seen[i][v] = true;
    }
    EXPECT_LE(V(kPickHeliMode), 1);
    vpc::AdvanceTime(10 * vpc::kMilli);
  }
  for (int i = 0; i < 9; ++i)
    for (int v = 0; v < ways[i]; ++v) EXPECT_TRUE(seen[i][v]) << "LevelVars[" << 6 + i << "] never " << v;
}

TEST_F(Level2, StartPlaces) {
  struct Case {
    int position, x, y, part, camera_mode, stage;
  } cases[] = {{0, 155, 226, 1, 1, 0}, {1, 1594, 1538, 1, 0, 4}, {2, 281, 242, 2, 0, 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.position);
    StartPosition = c.position;
    LEVELPART = 1;
    CameraMode = 1;
    Level2RouteStage = 0;
    ClearScriptSlots();
    InitLevel2();
    EXPECT_EQ(EdgeXAbsPos, c.x);
    EXPECT_EQ(EdgeYAbsPos, c.y);
    EXPECT_EQ(LEVELPART, c.part);
    EXPECT_EQ(CameraMode, c.camera_mode);
    EXPECT_EQ(Level2RouteStage, c.stage);
    EXPECT_EQ(S(kBoss), c.position == 1 ? 1000 : 0);
    EXPECT_EQ(HeroShown, 1);
    EXPECT_EQ(SolidCount, 2);
    EXPECT_EQ(SwitchFullCount, 26);
    EXPECT_EQ(SwitchActiveCount, 0u);
  }
  StartPosition = 0;
}

struct RestartRow {
  int checkpoint;
  int x, y, part, camera_mode, stage;
  int slot, value;  // one mark
};

TEST_F(Level2, RestartRows) {
  const RestartRow rows[] = {
      {0, 169, 226, 1, 1, 0, 492, 0},  {1, 1227, 114, 1, 1, 0, 57, 0},      {3, 321, 706, 1, 1, 0, 59, 52},
      {4, 299, 1522, 1, 1, 0, 516, 1}, {5, 1594, 1538, 1, 0, 4, 150, 1000}, {6, 387, 274, 2, 0, 4, 748, 1},
      {7, 1153, 242, 2, 0, 4, 231, 1}, {8, 2709, 786, 2, 0, 6, 294, 0},     {100, 3196, 755, 2, 0, 0, 294, 1},
      {2, 3196, 755, 1, 0, 0, 293, 1},
  };
  for (const RestartRow& r : rows) {
    SCOPED_TRACE(r.checkpoint);
    ClearScriptSlots();
    Level2Checkpoint() = r.checkpoint;
    LEVELPART = 1;
    Level2RouteStage = 0;
    CameraMode = 5;
    HideEnemyBar();
    RestartLevel2(0, 0);
    EXPECT_EQ(EdgeXAbsPos, r.x);
    EXPECT_EQ(EdgeYAbsPos, r.y);
    EXPECT_EQ(LEVELPART, r.part);
    EXPECT_EQ(CameraMode, r.camera_mode);
    EXPECT_EQ(Level2RouteStage, r.stage);
    EXPECT_EQ(ScriptSlots[r.slot], r.value);
    EXPECT_EQ(CheckpointFlashTimer, 1);
    EXPECT_EQ(NoForcedWalk, 1);
  }
  EXPECT_GT(EnemyEnergy, -9999) << "the arena shows the enemy bar";
}

// Where a restart puts the hero and the picture: the hero's place, the view
// and the scroll's page, offset and panning, checkpoint by checkpoint (any
// other checkpoint: the arena's place).
TEST_F(Level2, RestartSetsTheWholeViewOfEachCheckpoint) {
  struct Row {
    int checkpoint;
    int hero_x, edge_x, edge_y, display_offset, flips, fine_step, byte_offset, pel, page_base, fine_x;
  };
  const Row rows[] = {
      {0, 609, 169, 226, 8499, 10, 15, 20, 6, 7668, 3},       {1, 379, 1227, 114, 9028, 60, 3, 552, 6, 13176, 3},
      {3, 422, 321, 706, 8575, 2, 15, 96, 6, 6696, 3},        {4, 413, 299, 1522, 8564, 3, 2, 88, 4, 6804, 3},
      {5, 358, 1594, 1538, 9211, 19, 2, 736, 4, 8532, 2},     {6, 523, 387, 274, 8608, 58, 4, 132, 0, 12852, 3},
      {7, 473, 1153, 242, 8991, 26, 0, 516, 0, 9396, 3},      {8, 233, 2709, 786, 9769, 82, 9, 1292, 2, 15336, 1},
      {100, 531, 3196, 755, 10012, 51, 5, 1536, 2, 11988, 1}, {2, 531, 3196, 755, 10012, 51, 5, 1536, 2, 11988, 1},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.checkpoint);
    Level2Checkpoint() = r.checkpoint;
    LEVELPART = 1;
    RestartLevel2(0, 0);
    const std::vector<int> seen = {HeroAbsX,    EdgeXAbsPos,   EdgeYAbsPos, DisplayOffset, PageFlipCounter,
                                   HorFineStep, HorByteOffset, PelPanning,  PageBase,      FineX};
    const std::vector<int> wanted = {r.hero_x,    r.edge_x,      r.edge_y, r.display_offset, r.flips,
                                     r.fine_step, r.byte_offset, r.pel,    r.page_base,      r.fine_x};
    EXPECT_EQ(seen, wanted);
  }
}

TEST_F(Level2, RestartTakesOnlyKeysAndSmartBombsAway) {
  // Keys 15..17 and smart bombs 8..11, each alone: the bombs share one
  // inventory slot, which keeps the kind taken first.
  for (int kind : {15, 16, 17, 8, 9, 10, 11}) {
    SCOPED_TRACE(kind);
    InventoryCount = 0;
    StoreExtra(kind);
    StoreExtra(28);
    ASSERT_EQ(ExtraNotCarried(kind), 0);
    Level2Checkpoint() = 0;
    RestartLevel2(0, 0);
    EXPECT_EQ(ExtraNotCarried(kind), 1);
    EXPECT_EQ(ExtraNotCarried(28), 0);
  }
}

}  // namespace
}  // namespace level2test
