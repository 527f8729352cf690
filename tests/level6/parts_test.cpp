// Level 6's part scripts: where part 1's town script lets each creature in
// and what each costs the hero there, the block column and the pit; the
// runner's script of part 2 and its forced jump.
#include <optional>
#include <utility>
#include <vector>

#include "part1_fixture.h"
#include "platform/block_map.h"
#include "platform/controls.h"

namespace level6test {
namespace {

// The (sheet, block) of map cell (column, row), both from 1.
std::pair<int, int> Cell(int column, int row) {
  const std::size_t at = std::size_t(row - 1) * std::size_t(BlockMap.width) + std::size_t(column - 1);
  return {BlockMap.sheet_plane[at], BlockMap.tile_plane[at]};
}

// What each creature costs the hero when it meets him: its thrown thing or
// its body placed so that, after the frame's own move, it stands one pixel
// inside the hero's right edge (x < view + 75), and one pixel further right.
// The bandit's shot and the cactus are held by part1_town_test.cpp.
TEST_F(Part1Test, EachCreatureCostsItsAmountOnlyWhenItMeetsTheHero) {
  struct Case {
    const char* what;
    int view_x;                  // where the view stands for the frame
    int key;                     // the sprite put against the hero
    int other_keys[2];           // sprites of the same creature moved out of the way
    std::optional<Slot> flight;  // set to 1: the thing is in flight (none for the bandit)
    int inside_x;                // from the view's x; the bandit steps 2 left in the frame
    int cost;
  } cases[] = {
      {"rock of the first Indian", 100, 8010, {0, 0}, kRockIndian1Rock, 74, 250},
      {"rock of the fourth Indian", 100, 8013, {0, 0}, kRockIndian4Rock, 74, 250},
      {"tomahawk", 100, 8017, {0, 0}, kTomahawkFlight, 74, 200},
      {"knife", 100, 8020, {0, 0}, kKnifeTargetX, 74, 150},
      {"bandit's body", 250, 8030, {8031, 8032}, std::nullopt, 76, 200},
  };
  for (const Case& c : cases) {
    for (const bool inside : {true, false}) {
      SCOPED_TRACE(testing::Message() << c.what << (inside ? " inside" : " outside"));
      ResetSpriteTable();
      for (int i = 0; i < kScriptSlotCount; ++i) ScriptSlots[i] = 0;
      View(c.view_x);
      Frames(1);
      if (c.flight) {
        S(*c.flight) = 1;
        if (c.flight == kKnifeTargetX) {
          S(kKnifeTargetX) = c.view_x + 600;  // far on, never reached
          S(kKnifeStepX) = 1;                 // two fine steps right: x stays
          S(kKnifeStepY) = 0;
        }
        CreateSprite(ImageSlots[1], nullptr, c.key, 16, 16, 0, 0, 0);
      }
      const int e = FindSprite(c.key);
      ASSERT_GE(e, 0);
      SpriteX[e] = EdgeXAbsPos + c.inside_x + (inside ? 0 : 1);
      SpriteFineX[e] = 0;
      SpriteY[e] = EdgeYAbsPos + 80;
      for (int other : c.other_keys)
        if (other != 0) SpriteX[FindSprite(other)] = EdgeXAbsPos + 400;
      const int energy = Energy;
      Frames(1);
      EXPECT_EQ(energy - Energy, inside ? c.cost : 0);
    }
  }
}

// Where each creature of the town comes onto the playfield: with the view on
// the first value inside its zone on each of the four sides it is there after
// one frame, at its own place; one step further out it is not. The bandit
// comes only inside his trigger range, so his left and right sides are held
// by the edge bands instead: a view in the band takes him away, the single
// value between the band and the zone leaves him.
TEST_F(Part1Test, EachCreatureComesOnlyWhereTheViewIsInsideItsZone) {
  struct Case {
    const char* who;
    int key;
    int x1, x2, y1, y2;  // the zone of the view
    int at_x, at_y;      // where it comes
    bool from_view;      // at_x counted from the view's x
    int inner_x;         // a view x inside the zone, for its top and bottom sides
    bool x_sides;        // comes at its left and right sides too
  } cases[] = {
      {"cactus", 8026, 20, 300, 20, 350, 246, 349, false, 240, true},
      {"bandit", 8030, 20, 500, 20, 350, 200, 332, true, 240, false},
      {"first rock Indian", 8000, 435, 662, 20, 350, 562, 287, false, 600, true},
      {"second rock Indian", 8002, 456, 692, 20, 350, 602, 288, false, 600, true},
      {"third rock Indian", 8004, 486, 696, 20, 350, 658, 288, false, 600, true},
      {"fourth rock Indian", 8006, 510, 712, 20, 350, 694, 288, false, 600, true},
      {"tomahawk Indian", 8008, 440, 636, 20, 350, 180, 341, true, 600, true},
      {"knife thrower", 8018, 440, 950, 20, 350, 814, 270, false, 600, true},
      {"first chicken", 8022, 440, 950, 20, 350, 756, 349, false, 600, true},
      {"second chicken", 8023, 440, 950, 20, 350, 790, 349, false, 600, true},
      {"third chicken", 8024, 440, 950, 20, 350, 822, 349, false, 600, true},
  };
  for (const Case& c : cases) {
    struct Side {
      const char* name;
      int x, y;            // the first view inside the zone on this side
      int out_dx, out_dy;  // one step out
    };
    std::vector<Side> sides = {{"top", c.inner_x, c.y1 + 6, 0, -1}, {"bottom", c.inner_x, c.y2 - 6, 0, 1}};
    if (c.x_sides) {
      sides.push_back({"left", c.x1 + 6, 274, -1, 0});
      sides.push_back({"right", c.x2 - 6, 274, 1, 0});
    }
    for (const Side& side : sides) {
      SCOPED_TRACE(testing::Message() << c.who << " at its " << side.name);
      Fresh();
      View(side.x + side.out_dx, side.y + side.out_dy);
      Frames(1);
      EXPECT_FALSE(Alive(c.key)) << "one step outside";
      Fresh();
      View(side.x, side.y);
      Frames(1);
      ASSERT_TRUE(Alive(c.key)) << "inside";
      EXPECT_EQ(Xof(c.key), c.from_view ? side.x + c.at_x : c.at_x);
      EXPECT_EQ(Yof(c.key), c.at_y);
    }
    if (c.x_sides) continue;
    for (const int x : {c.x1 + 4, c.x1 + 5, c.x2 - 5, c.x2 - 4}) {
      SCOPED_TRACE(testing::Message() << c.who << " with the view at " << x);
      Fresh();
      View(c.inner_x);
      Frames(1);
      ASSERT_TRUE(Alive(c.key));
      View(x);
      Frames(1);
      EXPECT_EQ(Alive(c.key), x == c.x1 + 5 || x == c.x2 - 5) << "a band takes him away";
    }
  }
}

// Each creature of the town is taken away in every edge band of its zone
// (the five units at each of its sides): made with the view inside, then
// with the view on the band's inner unit at its left, right, top and bottom
// side it is gone after one frame. An Indian is taken away there only
// between his rounds (his state at 0 or below: he acts anywhere above it);
// the cactus takes only its first sprite away; the bandit's left and right
// sides are held by the test above.
TEST_F(Part1Test, EachCreatureIsTakenAwayInEveryEdgeBandOfItsZone) {
  struct Case {
    const char* who;
    std::vector<int> keys;
    int x1, x2, y1, y2;
    int inner_x;                // a view x inside the zone, for its top and bottom sides
    std::optional<Slot> state;  // set to 0 before the view goes into the band
    bool x_sides;
  } const cases[] = {
      {"cactus", {8026}, 20, 300, 20, 350, 240, std::nullopt, true},
      {"bandit", {8030, 8031, 8032}, 20, 500, 20, 350, 240, std::nullopt, false},
      {"first rock Indian", {8000}, 435, 662, 20, 350, 600, kRockIndian1State, true},
      {"second rock Indian", {8002}, 456, 692, 20, 350, 600, kRockIndian2State, true},
      {"third rock Indian", {8004}, 486, 696, 20, 350, 600, kRockIndian3State, true},
      {"fourth rock Indian", {8006}, 510, 712, 20, 350, 600, kRockIndian4State, true},
      {"tomahawk Indian", {8008, 8009}, 440, 636, 20, 350, 600, kTomahawkState, true},
      {"knife thrower", {8018, 8019}, 440, 950, 20, 350, 600, std::nullopt, true},
      {"first chicken", {8022}, 440, 950, 20, 350, 600, std::nullopt, true},
      {"second chicken", {8023}, 440, 950, 20, 350, 600, std::nullopt, true},
      {"third chicken", {8024}, 440, 950, 20, 350, 600, std::nullopt, true},
  };
  for (const Case& c : cases) {
    struct Side {
      const char* name;
      int x, y;  // the band's inner unit
    };
    std::vector<Side> sides = {{"top", c.inner_x, c.y1 + 4}, {"bottom", c.inner_x, c.y2 - 4}};
    if (c.x_sides) {
      sides.push_back({"left", c.x1 + 4, 274});
      sides.push_back({"right", c.x2 - 4, 274});
    }
    for (const Side& side : sides) {
      SCOPED_TRACE(testing::Message() << c.who << " in the band at its " << side.name);
      Fresh();
      View(c.inner_x);
      Frame();
      for (const int key : c.keys) ASSERT_TRUE(Alive(key)) << key << " made inside";
      if (c.state) S(*c.state) = 0;
      View(side.x, side.y);
      Frame();
      for (const int key : c.keys) EXPECT_FALSE(Alive(key)) << key;
    }
  }
}

TEST_F(Part1Test, BlockColumnSlidesInFourStepsAndEndsTheHighJump) {
  JumpProfileLength = kHighJumpLength;
  View(397);
  Frames(3);
  EXPECT_EQ(S(kBlockColumn), 0);
  View(398);
  Frames(1);
  EXPECT_EQ(Cell(42, 22), (std::pair<int, int>{1, 215}));
  Frames(4);
  EXPECT_EQ(Cell(42, 23), (std::pair<int, int>{0, 204}));
  Frames(1);
  EXPECT_EQ(Cell(42, 23), (std::pair<int, int>{2, 112}));
  Frames(5);
  EXPECT_EQ(Cell(42, 24), (std::pair<int, int>{2, 131}));
  Frames(8);
  EXPECT_EQ(S(kBlockColumn), 20);
  EXPECT_EQ(JumpProfileLength, kHighJumpLength);
  Frames(1);
  EXPECT_EQ(S(kBlockColumn), -1);
  EXPECT_EQ(JumpProfileLength, kNormalJumpLength);
  JumpProfileLength = kHighJumpLength;
  Frames(30);
  EXPECT_EQ(S(kBlockColumn), -1);
  EXPECT_EQ(JumpProfileLength, kHighJumpLength);
}

TEST_F(Part1Test, PitCostsTheLifeAfterTwentyTwoFrames) {
  View(300, 320);
  ArenaViewFlag = 0;
  const int offset = DisplayOffset;
  Frames(21);
  EXPECT_EQ(S(kPitFrames), 21);
  EXPECT_EQ(ViewLocked, 1);
  EXPECT_EQ(DisplayOffset, offset + 21 * 432);
  EXPECT_EQ(EdgeYAbsPos, 320);
  Frames(1);
  EXPECT_EQ(S(kPitFrames), 0);  // the restart cleared the slots
  EXPECT_EQ(EdgeXAbsPos, 132);  // the restart place
  EXPECT_EQ(ViewLocked, 0);
  EXPECT_EQ(ArenaViewFlag, 1);
  EXPECT_EQ(RenderFlag, 0);
  EXPECT_EQ(LEVELPART, 1);
}

// The pit's fall with the view on each closed edge of the pit (y 314..387,
// x below 900) and one step past it: inside, the 21st frame of the fall
// leaves the lives alone and the 22nd costs one; outside there is no fall.
TEST_F(Part1Test, OnEveryEdgeOfThePitTheTwentySecondFrameOfTheFallCostsALifeOutsideNone) {
  struct Case {
    const char* edge;
    int x, y;
    bool inside;
  } cases[] = {
      {"top", 300, 314, true},    {"above the top", 300, 313, false},
      {"bottom", 300, 387, true}, {"below the bottom", 300, 388, false},
      {"right", 899, 350, true},  {"right of the right", 900, 350, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.edge);
    ResetSpriteTable();
    for (int i = 0; i < kScriptSlotCount; ++i) ScriptSlots[i] = 0;
    LEVELPART = 1;
    Lives = 3;
    View(c.x, c.y);
    Frames(21);
    EXPECT_EQ(S(kPitFrames), c.inside ? 21 : 0);
    EXPECT_EQ(Lives, 3);
    Frames(1);
    EXPECT_EQ(Lives, c.inside ? 2 : 3);
  }
}

TEST_F(Level6Test, RunnerSetUpOnceAndTheForcedJumpWindow) {
  HeroOwnFigure = 1;
  HeroAlive = 1;
  HeroOnGround = 0;
  EdgeXAbsPos = 1078;
  Level6Part2();
  EXPECT_EQ(HeroOwnFigure, 0);
  EXPECT_EQ(FigureJumpState, 1);
  EXPECT_EQ(JumpProfileLength, kHighJumpLength);
  // A second entry does not set the high jump again.
  JumpProfileLength = kNormalJumpLength;
  Level6Part2();
  EXPECT_EQ(JumpProfileLength, kNormalJumpLength);

  struct Case {
    int x, on_ground;
    bool jumps;
  } cases[] = {{1170, 1, false}, {1171, 1, true}, {1177, 1, true}, {1178, 1, false}, {1174, 0, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << " " << c.on_ground);
    EdgeXAbsPos = c.x;
    HeroOnGround = c.on_ground;
    FigureJumpState = 1;
    JoyY = 0;
    JumpProfileLength = kHighJumpLength;
    Level6Part2();
    EXPECT_EQ(JoyY, c.jumps ? StickUpFull : 0);
    EXPECT_EQ(FigureJumpState, c.jumps ? 0 : 1);
    EXPECT_EQ(JumpProfileLength, c.jumps ? kNormalJumpLength : kHighJumpLength);
  }
}

TEST_F(Level6Test, BlockColumnSteps) {
  ASSERT_GT(LoadMapNew("level6.inc"), 0);
  Level6SlideBlockColumn(42, 22, 0);
  EXPECT_EQ(Cell(42, 22), (std::pair<int, int>{1, 215}));
  EXPECT_EQ(Cell(42, 23), (std::pair<int, int>{0, 204}));
  EXPECT_EQ(Cell(42, 24), (std::pair<int, int>{0, 56}));
  Level6SlideBlockColumn(42, 22, 1);
  EXPECT_EQ(Cell(42, 23), (std::pair<int, int>{2, 112}));
  EXPECT_EQ(Cell(42, 24), (std::pair<int, int>{0, 204}));
  Level6SlideBlockColumn(42, 22, 2);
  EXPECT_EQ(Cell(42, 24), (std::pair<int, int>{2, 131}));
  Level6SlideBlockColumn(42, 22, 3);
  EXPECT_EQ(Cell(42, 22), (std::pair<int, int>{1, 215}));
  EXPECT_EQ(Cell(42, 24), (std::pair<int, int>{2, 131}));
}

}  // namespace
}  // namespace level6test
