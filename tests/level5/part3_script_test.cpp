// The third part's script in process: the scroll steps of the east half
// (each rule at its bound, one step a frame), the fish arena's entry that
// waits for a flying shot, the dive that hands the view to the automatic
// scroll and the map blocks it and the mines change, and the teleporter at
// the end of the way into the end room.
#include <utility>
#include <vector>

#include "engine/blocks.h"
#include "engine/extras.h"
#include "level5/level5_fixture.h"
#include "level5/objects_rows.h"
#include "level5/part3_fixture.h"
#include "levels/level5/level5_private.h"
#include "platform/controls.h"
#include "platform/palette.h"

namespace level5test {
namespace {

using Part3ScriptTest = Part3Test;

TEST_F(Part3ScriptTest, ScrollStepsTakeOneRuleAFrameEachAtItsBound) {
  struct Case {
    int step, x, y, direction_before;
    bool moves;
    int direction;
  } cases[] = {
      {0, 3447, 3001, 1, true, 4},  {0, 3446, 3001, 1, false, 1}, {1, 3500, 3057, 4, true, 1},
      {1, 3500, 3058, 4, false, 4}, {2, 3615, 3000, 1, true, 4},  {3, 3600, 2744, 4, true, 0},
      {4, 3277, 2800, 0, true, 4},  {5, 3300, 2434, 4, true, 1},  {6, 3283, 2400, 0, true, 5},
      {6, 3283, 2400, 1, false, 1}, {7, 3607, 2800, 5, true, 5},  {8, 3600, 3057, 5, true, 0},
      {9, 3475, 3100, 0, true, 5},  {10, 3500, 3216, 5, true, 1}, {10, 3500, 3215, 5, false, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.step << " " << c.x << "," << c.y);
    Level5ScrollStep = c.step;
    AutoScrollDirection = c.direction_before;
    EdgeXAbsPos = c.x;
    EdgeYAbsPos = c.y;
    Level5Part3Steps();
    EXPECT_EQ(Level5ScrollStep, c.moves ? c.step + 1 : c.step);
    EXPECT_EQ(AutoScrollDirection, c.direction);
  }
  // Never two steps in one frame: step 0's bound also meets step 1's.
  Level5ScrollStep = 0;
  EdgeXAbsPos = 3447;
  EdgeYAbsPos = 3001;
  Level5Part3Steps();
  EXPECT_EQ(Level5ScrollStep, 1);
}

TEST_F(Part3ScriptTest, FishArenaLocksOnlyOnceNoShotFliesAndTheViewHasSettled) {
  EdgeXAbsPos = 1812;
  EdgeYAbsPos = 2771;
  CameraMode = 1;
  FishArenaState = 0;
  S(kArenaSwarmHits) = 0;
  CameraLead = 3;
  Level5Part3Steps();
  EXPECT_EQ(FishArenaState, 0);
  EXPECT_EQ(SwimNoSink, 1);
  EXPECT_EQ(JoyX, StickRightEdge);
  CameraLead = 0;
  HeroShotCount = 1;
  Level5Part3Steps();
  EXPECT_EQ(FishArenaState, 0);
  HeroShotCount = 0;
  Level5Part3Steps();
  EXPECT_EQ(FishArenaState, 1);
  EXPECT_EQ(ViewLocked, 1);
  EXPECT_EQ(CameraLeftLimit, 1812 - 59);
  EXPECT_EQ(CameraRightLimit, 1812 + 80);
  EXPECT_EQ(SwimTopY, 2696);
  EXPECT_EQ(SwimFloorY, 2809);
  EXPECT_EQ(SwimNoSink, 0);
  // Beaten: steered back to the saved view, then released.
  S(kArenaSwarmHits) = -100;
  EdgeXAbsPos = 1810;
  Level5Part3Steps();
  EXPECT_EQ(JoyX, StickRightFull);
  EXPECT_EQ(SwimNoSink, 1);  // held up while he is steered
  EXPECT_EQ(FishArenaState, 1);
  EdgeXAbsPos = 1812;
  Level5Part3Steps();
  EXPECT_EQ(FishArenaState, 2);
  EXPECT_EQ(SwimNoSink, 0);  // and sinking again once released
  EXPECT_EQ(ViewLocked, 0);
  EXPECT_EQ(CameraRightLimit, 9999);
}

TEST_F(Part3ScriptTest, TheDiveHandsTheViewToTheScrollAndClosesTheEntrance) {
  // The keyboard's thresholds, all apart, and the stick centred, so that a
  // stick pushed anywhere but right and down shows.
  KeyboardMode = 1;
  SetKeyboardStickLimits();
  JoyX = StickCentreX;
  JoyY = StickCentreY;
  EdgeXAbsPos = 1790;
  EdgeYAbsPos = 3201;
  CameraMode = 1;
  S(kDiveClosed) = 0;
  Level5Part3Steps();
  EXPECT_EQ(JoyX, StickRightFull);
  EXPECT_EQ(JoyY, StickDownFull);
  EXPECT_EQ(CameraMode, 1);
  EdgeXAbsPos = 1802;
  CameraLead = 0;
  Level5Part3Steps();
  EXPECT_EQ(CameraMode, 10);
  EXPECT_EQ(AutoScrollDirection, 1);
  EXPECT_EQ(HeroOnLand, 1);
  EXPECT_EQ(S(kDiveClosed), 0);
  CameraMode = 0;  // the engine's countdown has run
  Level5Part3Steps();
  EXPECT_EQ(S(kDiveClosed), 1);
}

TEST_F(Part3ScriptTest, TheLastTeleporterLoadsTheEndRoomAndHandsOverToPartFour) {
  LEVELPART = 3;
  Level5ScrollStep = 6;
  AutoScrollDirection = 1;
  EdgeXAbsPos = 3700;  // the teleporter at (3768, 3312) touches the hero here
  EdgeYAbsPos = 3240;
  AddVehX = 10;
  AddVehY = -20;
  StartDelay = -1;
  Level5Part3Steps();
  EXPECT_LT(FindSprite(7045), 0);  // not before step 8
  Level5ScrollStep = 11;
  Level5Part3Steps();
  ASSERT_GE(FindSprite(7045), 0);
  Level5Part3Steps();
  EXPECT_EQ(StartDelay, 0);
  EXPECT_EQ(LEVELPART, 3);
  StartDelay = -2;  // the engine's hold is over
  Level5Part3Steps();
  EXPECT_EQ(LEVELPART, 4);
  EXPECT_EQ(EdgeXAbsPos, 100);
  EXPECT_GE(EdgeYAbsPos, 370);
  EXPECT_LE(EdgeYAbsPos, 370 + 8);
  EXPECT_EQ(FineX, 1);
  EXPECT_EQ(CameraMode, 1);
  EXPECT_EQ(AddVehX, 0);
  EXPECT_EQ(AddVehY, 0);
  // The end room's map is in: its floor under the arrival, water above.
  EXPECT_EQ(BlockMap.width, 80);
  EXPECT_EQ(Cell(3, 31), (std::pair<int, int>{0, 184}));
  EXPECT_EQ(Cell(3, 29).first, 0);
  EXPECT_LT(Cell(3, 29).second, 9);
}

// The swarm's extras 16 and 41 taken while they still hop: their hops end,
// so the 100 frames after the taking run and the view turns left for the
// next step.
TEST_F(Part3ScriptTest, SwarmExtrasTakenDuringTheirHopStartTheWayOn) {
  LEVELPART = 3;
  Level5ScrollStep = 6;
  AutoScrollDirection = -99;
  EdgeXAbsPos = 3631;
  EdgeYAbsPos = 2500;
  S(kPoolSwarmHits) = -100;  // the swarm is beaten
  S(kSwarmExtraDrift) = -1;
  PlacedExtraCount = 0;
  for (int kind : {12, 0, 41, 16}) ASSERT_GE(PlaceExtra(ExtraImages[kind], kind, 3700, 2501), 0);
  for (int frame = 0; frame < 3; ++frame) Level5Part3Steps();
  ASSERT_GT(S(kExtra16Hop), 0);
  ASSERT_GT(S(kExtra41Hop), 0);
  for (int kind : {16, 41}) {  // as the engine takes a lying extra
    const int p = FindPlacedExtra(kind);
    PlacedExtras[p].lying = 0;
    RequestSpriteRemoval(PlacedExtras[p].sprite);
    ASSERT_EQ(Level5TakeExtra(kind), 0);
  }
  ASSERT_NE(S(kExtra16Taken), 0);
  ASSERT_NE(S(kExtra41Taken), 0);
  Reap();
  int frames = 0;
  for (; frames < 200 && AutoScrollDirection != 0; ++frames) {
    Level5Part3Steps();
    Reap();
  }
  EXPECT_EQ(S(kExtra16Hop), -1);
  EXPECT_EQ(S(kExtra41Hop), -1);
  EXPECT_EQ(S(kSwarmExtrasTimer), 1);
  EXPECT_EQ(frames, 1 + 100);  // the hops end, then the timer runs
  EXPECT_EQ(AutoScrollDirection, 0);
  EXPECT_LT(FindPlacedExtra(16), 0);  // taken, not laid out at the spot again
  EXPECT_LT(FindPlacedExtra(41), 0);
}

// A life lost east of the dive before checkpoint 9 was touched starts again
// at checkpoint 8 in the west half: the view follows the swimming hero
// there, the scroll steps start from the first again, and the dive hands
// over a second time.
using Part3RestartTest = Level5Test;

TEST_F(Part3RestartTest, ALifeLostAfterTheDiveStartsAgainSwimmingAtCheckpointEight) {
  LoadTheMap();
  const std::pair<int, int> open = Cell(215, 210);
  InitLevel5();
  NoPaletteWait = 1;
  Lives = 5;
  LEVELPART = 3;
  Level5SwimExtraTaken = 1;
  Level5Checkpoint = 8;
  // In the free swim east of the dive, two scroll steps on.
  CameraMode = 0;
  HeroOnLand = 1;
  AutoScrollDirection = 1;
  Level5ScrollStep = 2;
  Level5Part3Steps();  // the entrance closes behind him
  ASSERT_EQ(S(kDiveClosed), 1);
  ASSERT_NE(Cell(215, 210), open);
  EdgeXAbsPos = 3500;
  EdgeYAbsPos = 2900;
  HeroAlive = 0;
  Level5Part3();
  ASSERT_EQ(Lives, 4);
  EXPECT_EQ(EdgeXAbsPos, 1699);
  EXPECT_EQ(EdgeYAbsPos, 2061);
  EXPECT_EQ(Level5Checkpoint, 8);
  EXPECT_EQ(CameraMode, 1);
  EXPECT_EQ(HeroOnLand, 0);
  EXPECT_EQ(Level5ScrollStep, 0);
  EXPECT_EQ(S(kDiveClosed), 0);
  EXPECT_EQ(Cell(215, 210), open);  // the map is the level's own again
  // The dive takes him again.
  EdgeXAbsPos = 1802;
  EdgeYAbsPos = 3201;
  CameraLead = 0;
  Level5Part3Steps();
  EXPECT_EQ(CameraMode, 10);
  EXPECT_EQ(AutoScrollDirection, 1);
}

}  // namespace
}  // namespace level5test

// -------------------------------------------------------------------------
// The map blocks the third part's script changes: each mine gone off opens
// its four cells, and the dive's entrance closes behind the hero once the
// scroll has taken over. After the trigger each cell holds its tile.

namespace level5test {
namespace {

// A cell of the map and the (sheet, tile) it holds after the change.
struct Block {
  int column, row, sheet, tile;
};

void ExpectBlocks(const std::vector<Block>& blocks) {
  for (const Block& b : blocks)
    EXPECT_EQ(Cell(b.column, b.row), std::make_pair(b.sheet, b.tile)) << b.column << ", " << b.row;
}

const std::vector<ObjectRow>& Level5Part3BlocksRows() {
  static const std::vector<ObjectRow> rows = {
      {"each_mine_gone_off_opens_its_four_cells_once",
       [] {
         struct Mine {
           Slot state;
           std::vector<Block> blocks;
         } mines[] = {
             {kMine1, {{197, 194, 1, 111}, {198, 194, 1, 109}, {197, 195, 2, 203}, {198, 195, 2, 204}}},
             {kMine2, {{200, 197, 1, 110}, {201, 197, 1, 111}, {200, 198, 2, 203}, {201, 198, 2, 204}}},
             {kMine3, {{202, 199, 1, 110}, {203, 199, 1, 111}, {202, 200, 2, 203}, {203, 200, 2, 204}}},
         };
         View(1900, 2900);
         for (const Mine& m : mines) {
           SCOPED_TRACE(m.blocks[0].column);
           S(m.state) = 1;
           ClearBlockQueue();
           Part3Frame();
           ExpectBlocks(m.blocks);
           EXPECT_EQ(S(m.state), 2);
         }
       }},
      {"the_dive_entrance_closes_once_the_scroll_has_taken_over",
       [] {
         View(1900, 3300);
         CameraMode = 0;
         S(kDiveClosed) = 0;
         ClearBlockQueue();
         Part3Frame();
         ExpectBlocks({{214, 209, 1, 67},
                       {215, 209, 1, 151},
                       {216, 209, 1, 193},
                       {214, 210, 1, 87},
                       {215, 210, 1, 132},
                       {216, 210, 1, 213},
                       {214, 211, 1, 208},
                       {215, 211, 1, 211},
                       {216, 211, 2, 66}});
         EXPECT_EQ(S(kDiveClosed), 1);
       }},
  };
  return rows;
}

LEVEL5_OBJECT_TABLE(Level5Part3Blocks, Part3Test, Level5Part3BlocksRows());

}  // namespace
}  // namespace level5test
