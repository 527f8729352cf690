// Level 2's lifts, doors, platforms and pistons as the player sees them:
// the part 1 table (one row an object, run by the part script's zones or
// the routine with the script's arguments) and the cases that show their
// timing and their limits.
#include <vector>
#include "platform/controls.h"

#include "part1_fixture.h"

namespace level2test {
namespace {

using namespace objecttest;
using namespace rows;
using namespace part1;

// ---- lifts, doors, platforms ----

// A frame of the start area, where the first start lift runs while the
// view is between x 200 and 480.
void LiftFrame() { UpperZonesFrame(); }
// A start lift alone on the test's own column, 38 (the first lift's is 35):
// in the start area the other lifts count the shared touch down as well.
void TestLiftFrame() {
  Level2Lift(200, 480, 5000, 38, 21, kStartLift1);
  ClearBlockQueue();
}

const ObjectRow kMechanisms[] = {
    {"lift_rises_31_lines_rests_and_sinks_back",
     [] {
       EdgeXAbsPos = 300;
       EdgeYAbsPos = 0;  // in the start area, left of the lift's column
       LiftFrame();
       ExpectAllAlive({5000, 5001});
       EXPECT_EQ(Xof(5000), 8 * 35 + 148);
       EXPECT_EQ(Yof(5000), 16 * 21 - 20);
       RunUntil([] { return S(kStartLift1) == 50; }, 400, LiftFrame);
       EXPECT_EQ(YTrack(5000, 3, LiftFrame), (Ints{315, 314, 313}));
       RunUntil([] { return S(kStartLift1) >= 82; }, 400, LiftFrame);
       EXPECT_EQ(Yof(5000), 316 - 31) << "31 lines up";
       RunUntil([] { return S(kStartLift1) == 132; }, 400, LiftFrame);
       EXPECT_EQ(Yof(5000), 285) << "resting at the top";
       EXPECT_EQ(YTrack(5000, 3, LiftFrame), (Ints{286, 287, 288}));
       RunUntil([] { return S(kStartLift1) == 0; }, 400, LiftFrame);
       EXPECT_EQ(Yof(5000), 316) << "back at its start";
       EdgeXAbsPos = 481;  // gone off the right of its zone
       LiftFrame();
       ExpectNoneAlive({5000, 5001});
     }},
    {"lift_flashes_its_touched_look_when_the_hero_steps_on_after_a_while_away_on_test_arguments",
     [] {
       // The hero over the lift's column, high enough: the lift flashes its
       // touched look; it flashes again on his return only after he has
       // been away 15 frames.
       const auto on = [] {
         EdgeXAbsPos = 8 * 38 + 80;
         EdgeYAbsPos = 226;
         TestLiftFrame();
       };
       const auto away = [] {
         EdgeXAbsPos = 300;
         TestLiftFrame();
       };
       on();
       EXPECT_EQ(ImageSlotOf(5000), 79);
       EXPECT_EQ(ImageSlotOf(5001), 80);
       for (int frames_away : {14, 15}) {
         Run(30, on);
         Run(frames_away, away);
         on();
         EXPECT_EQ(ImageSlotOf(5000), frames_away == 15 ? 79 : 13) << frames_away << " frames away";
         EXPECT_EQ(ImageSlotOf(5001), frames_away == 15 ? 80 : 14) << frames_away << " frames away";
       }
     }},
    {"middle_lifts_come_with_the_open_wall_and_rise_80_lines_together",
     [] {
       // The middle area's two lifts, the hero between them and the wall.
       EdgeXAbsPos = 900;
       EdgeYAbsPos = 600;
       const auto frame = UpperZonesFrame;
       frame();
       EXPECT_FALSE(Alive(5067)) << "not before the wall is shot open";
       S(kWallBlocks) = 1;
       EXPECT_TRUE(CreatedAll(Changes(frame), {5067, 5068, 5069, 5070}));
       struct Part {
         int key, x, image;
       } parts[] = {{5067, 996, 11}, {5068, 1004, 18}, {5069, 1012, 18}, {5070, 1020, 19}};
       auto expect_parts = [&parts](int y) {
         for (const Part& p : parts) {
           EXPECT_EQ((objecttest::Place{Xof(p.key), Yof(p.key)}), (objecttest::Place{p.x, y})) << p.key;
           EXPECT_EQ(ImageSlotOf(p.key), p.image) << p.key;
         }
       };
       expect_parts(796);
       RunUntil([] { return S(kMiddleLiftA) == 10; }, 20, frame);
       expect_parts(796);
       EXPECT_EQ(YTrack(5067, 3, frame), (Ints{795, 794, 793})) << "up a line a frame";
       RunUntil([] { return S(kMiddleLiftA) == 91; }, 100, frame);
       expect_parts(796 - 80);
       RunUntil([] { return S(kMiddleLiftA) == 101; }, 20, frame);
       expect_parts(796 - 80);
       EXPECT_EQ(YTrack(5069, 3, frame), (Ints{717, 718, 719})) << "down a line a frame";
       RunUntil([] { return S(kMiddleLiftA) == 0; }, 100, frame);
       expect_parts(796);
       EdgeXAbsPos = 1030;  // beyond the right end of their zone
       frame();
       for (const Part& p : parts) EXPECT_FALSE(Alive(p.key)) << p.key;
     }},
    {"carrier_platform_pair_moves_together_and_carries_the_hero",
     [] {
       // The carriers' zone right of the start area, the view at (720, 0):
       // the carrier's own call makes it there; the hero off the platform.
       const auto frame = UpperZonesFrame;
       EdgeXAbsPos = 720;
       EdgeYAbsPos = 0;
       frame();
       EXPECT_EQ(Xof(5012), 8 * 64 + 148);
       EXPECT_EQ(Xof(5013), 8 * 64 + 164);
       EXPECT_EQ(Yof(5012), 16 * 20 - 4);
       EXPECT_EQ(PixelSteps(5012, 4, frame), Repeat(0, 4)) << "stands its first five frames";
       EXPECT_EQ(PixelSteps(5013, 3, frame), Repeat(2, 3));
       EXPECT_EQ(PixelX(5013) - PixelX(5012), 32);
       // A hero standing on it rides along: the view moves with it.
       HeroOnGround = 1;
       EdgeYAbsPos = 200;
       EdgeXAbsPos = Xof(5012) - 50;
       const int x = EdgeXAbsPos;
       Run(2, frame);
       EXPECT_EQ(EdgeXAbsPos, x + 2);
       EdgeYAbsPos = 221;  // too low on it: not carried
       frame();
       EXPECT_EQ(EdgeXAbsPos, x + 2);
       // Standing low on it (view 211..220), the view is lifted a line a
       // frame as well; at 210 only carried.
       CameraMode = 1;
       HeroOnLand = 1;
       for (const int y : {215, 211, 210}) {
         EdgeYAbsPos = y;
         EdgeXAbsPos = Xof(5012) - 50;
         const int carried_x = EdgeXAbsPos;
         frame();
         EXPECT_EQ(EdgeXAbsPos, carried_x + 1) << y;
         EXPECT_EQ(EdgeYAbsPos, y <= 210 ? y : y - 1) << y;
       }
     }},
    {"bonus_sprite_jumps_falls_bounces_and_becomes_an_extra_life",
     [] {
       // The sprite a smart bomb on a flying trio leaves in the start area.
       V(kPickStartArea) = 1;
       EdgeXAbsPos = 300;
       EdgeYAbsPos = 240;
       PutSprite(5212, 320, 250);
       PutSprite(5113, 300, 200);  // the trios' shots, on the screen
       PutSprite(5123, 450, 200);
       S(kBonusSprite) = 1;
       const auto frame = UpperZonesFrame;
       struct Leg {
         int frames, dy;
       };
       auto legs = [&frame](std::initializer_list<Leg> list) {
         for (const Leg& leg : list) {
           const int y = Yof(5212);
           Ints want;
           for (int n = 1; n <= leg.frames; ++n) want.push_back(y + n * leg.dy);
           EXPECT_EQ(YTrack(5212, leg.frames, frame), want) << leg.dy;
         }
       };
       // Up, slowing down, then down, speeding up, and 4 lines a frame to
       // the floor at 320.
       legs({{1, -1}, {3, -2}, {5, -3}, {3, 1}, {4, 2}, {5, 3}});
       EXPECT_EQ(Yof(5212), 254);
       legs({{16, 4}});
       frame();
       EXPECT_EQ(Yof(5212), 320) << "stopped on the floor";
       // One bounce, and 3 lines a frame back down.
       legs({{3, -3}, {3, -2}, {2, -1}, {1, 0}, {1, 1}, {2, 2}, {4, 3}});
       EXPECT_EQ(Yof(5212), 320);
       const Change c = Changes(frame);
       EXPECT_EQ(c.removed, Keys({5113, 5123, 5212}));
       const int e = ExtraSpriteIndex(26);
       ASSERT_GE(e, 0) << "an extra life lies there";
       EXPECT_EQ((objecttest::Place{SpriteX[e], SpriteY[e]}), (objecttest::Place{320, 320}));
     }},
    {"key_door_slides_down_in_four_steps_and_uses_up_the_key",
     [] {
       const auto frame = UpperZonesFrame;
       using Cell = std::pair<int, int>;
       auto door = [] {
         return std::vector<Cell>{MapCell(141, 17), MapCell(141, 18), MapCell(141, 19), MapCell(141, 20)};
       };
       const std::vector<Cell> shut = door();
       EdgeXAbsPos = 1300;
       EdgeYAbsPos = 197;  // before the door, where it opens
       Run(20, frame);
       EXPECT_EQ(door(), shut) << "no key, no opening";
       InventoryCount = 0;
       StoreExtra(15);
       EdgeYAbsPos = 201;  // the key, but not at the door's height
       Run(20, frame);
       EXPECT_EQ(door(), shut);
       EdgeYAbsPos = 197;
       // The frame the door starts in and the three more, five frames apart.
       struct Step {
         int frame;
         std::vector<Cell> cells;
       } steps[] = {{3, {{2, 90}, {0, 29}, {0, 49}, {0, 69}}},
                    {8, {{2, 90}, {2, 181}, {0, 29}, {0, 49}}},
                    {13, {{2, 90}, {2, 181}, {2, 70}, {0, 29}}},
                    {18, {{2, 90}, {2, 181}, {2, 70}, {2, 90}}}};
       int done = 0;
       std::vector<Cell> last = shut;
       for (const Step& step : steps) {
         Run(step.frame - done - 1, frame);
         EXPECT_EQ(ExtraNotCarried(15), 0) << "the key still carried before frame " << step.frame;
         EXPECT_EQ(door(), last) << "unchanged before frame " << step.frame;
         frame();
         done = step.frame;
         last = step.cells;
         EXPECT_EQ(door(), step.cells) << step.frame;
       }
       EXPECT_EQ(ExtraNotCarried(15), 1) << "the key is used up";
     }},
    {"crate_is_pushed_along_its_shelf_and_bursts_after_falling_off_its_end",
     [] {
       const auto frame = UpperZonesFrame;
       // The hero walking right, just left of the crate and level with it.
       auto push = [&frame] {
         EdgeXAbsPos = Xof(5034) - 75;
         EdgeYAbsPos = Yof(5034) - 92;
         HeroFacing = 1;
         JoyX = StickRightEdge - 1;  // the stick pushed right
         frame();
       };
       // The hero walking left, just right of it.
       auto push_left = [&frame] {
         EdgeXAbsPos = Xof(5034) - 54;
         EdgeYAbsPos = Yof(5034) - 92;
         HeroFacing = 0;
         JoyX = StickLeftEdge + 1;  // the stick pushed left
         frame();
       };
       EdgeXAbsPos = 1217;
       EdgeYAbsPos = 113;
       EXPECT_TRUE(CreatedAll(Changes(frame), {5034})) << "made on its shelf";
       EXPECT_EQ((objecttest::Place{Xof(5034), Yof(5034)}), (objecttest::Place{1292, 205}));
       EXPECT_EQ(PixelSteps(5034, 2, push_left), Repeat(-2, 2));
       EXPECT_EQ(PixelSteps(5034, 23, push), Repeat(2, 23)) << "pushed 2 pixels a frame up to x 1312";
       EXPECT_EQ(Yof(5034), 205);
       // Off the shelf's end it drops 2 lines a frame as it goes on right,
       // for five frames, and then bursts.
       const int y = Yof(5034);
       EXPECT_EQ(PixelSteps(5034, 1, push), Repeat(4, 1)) << "the last push and the first drop";
       EXPECT_EQ(Yof(5034), y + 2);
       EdgeXAbsPos = 1217;  // the hero stays behind
       EdgeYAbsPos = 113;
       EXPECT_EQ(PixelSteps(5034, 4, frame), Repeat(2, 4));
       EXPECT_EQ(Yof(5034), y + 10);
       const Change c = Changes(frame);
       EXPECT_EQ(c.created, Keys({200}));
       EXPECT_EQ(c.removed, Keys({5034}));
     }},
    {"swing_door_walks_the_hero_through_while_open",
     [] {
       struct Way {
         int view_x, stick, facing, open_sheet, open_tile;
       } ways[] = {{8 * 107 + 90, StickRightFull, 1, 1, 96}, {8 * 107 + 80, StickLeftFull, 0, 2, 189}};
       for (const Way& w : ways) {
         S(kSwingDoorFirst) = 0;
         S(kSwingDoorTimerFirst) = 0;
         auto frame = [] {
           SwingDoor(107, 21, kSwingDoorFirst, kSwingDoorTimerFirst);
           ClearBlockQueue();
         };
         EdgeXAbsPos = w.view_x;
         EdgeYAbsPos = 226;
         HeroOnGround = 1;
         frame();
         EdgeXAbsPos = 200;  // the cycle runs on by itself
         JoyX = StickLeftFull + StickRightFull;
         RunUntil([] { return std::abs(S(kSwingDoorFirst)) == 46; }, 100, frame);
         EXPECT_EQ(MapCell(107, 21), std::make_pair(w.open_sheet, w.open_tile)) << "open";
         EXPECT_EQ(JoyX, w.stick) << "walked through";
         EXPECT_EQ(HeroFacing, w.facing);
         EXPECT_EQ(NoForcedWalk, 0);
         RunUntil([] { return S(kSwingDoorFirst) == 0; }, 100, frame);
         EXPECT_EQ(MapCell(107, 21), std::make_pair(1, 140)) << "closed";
         EXPECT_EQ(NoForcedWalk, 1);
       }
     }},
};

class Level2Mechanisms : public Part1Rows {};
TEST_P(Level2Mechanisms, DoesWhatThePlayerSees) { GetParam().check(); }
INSTANTIATE_TEST_SUITE_P(Part1, Level2Mechanisms, ::testing::ValuesIn(kMechanisms), RowName);

// ---- lifts, doors, platforms, pistons ----

// The first door's cycle started by the hero on the ground beside it, the
// view at x.
void StartTheFirstDoor(int x) {
  S(kSwingDoorFirst) = 0;
  S(kSwingDoorTimerFirst) = 0;
  EdgeXAbsPos = x;
  EdgeYAbsPos = 226;
  HeroOnGround = 1;
  SwingDoor(107, 21, kSwingDoorFirst, kSwingDoorTimerFirst);
}

TEST_F(Level2, SwingDoorCyclesLast94And95Frames) {
  constexpr Slot kDoor = kSwingDoorFirst, kBusy = kSwingDoorTimerFirst;  // the first door's cycle and timer
  struct Case {
    int x;  // view x beside the door at column 107
    int frames;
  } cases[] = {{8 * 107 + 90, 94}, {8 * 107 + 80, 95}};
  for (const Case& c : cases) {
    StartTheFirstDoor(c.x);
    ASSERT_NE(S(kDoor), 0);
    int frames = 1;
    EdgeXAbsPos = 200;  // out of the door's reach: the cycle runs on by itself
    while (S(kDoor) != 0 && frames < 200) {
      SwingDoor(107, 21, kDoor, kBusy);
      ClearBlockQueue();
      ++frames;
    }
    EXPECT_EQ(frames, c.frames) << c.x;
    EXPECT_EQ(Cell(107, 21), std::make_pair(1, 140)) << "closed again";
    EXPECT_EQ(NoForcedWalk, 1);
  }
}

// A door ends any forced walk under way at the turns of its cycle: as it
// starts to open, when it opens further, when the stick is held during the
// first steps of the walk-through, as it starts to close and when shut.
TEST_F(Level2, ASwingDoorEndsAWalkAtTheTurnsOfItsCycle) {
  constexpr Slot kDoor = kSwingDoorFirst, kBusy = kSwingDoorTimerFirst;  // the first door's cycle and timer
  // A calibrated stick.
  StickRightFull = 20;
  StickRightEdge = 60;
  StickLeftEdge = 90;
  StickLeftFull = 130;
  const int neutral = 75;
  struct Case {
    int x, stick;
    std::vector<int> ends;  // the cycle values after which the walk has ended
  } cases[] = {
      {8 * 107 + 90, neutral, {2, 40, 90, 94}},
      {8 * 107 + 90, StickLeftFull, {2, 40, 41, 42, 43, 44, 90, 94}},
      {8 * 107 + 80, neutral, {-2, -40, -90, -95}},
      {8 * 107 + 80, StickRightFull, {-2, -40, -41, -42, -43, -44, -90, -95}},
  };
  for (const Case& c : cases) {
    StartTheFirstDoor(c.x);
    EdgeXAbsPos = 200;  // the cycle runs on by itself
    std::vector<int> ends;
    for (int frames = 0; S(kDoor) != 0 && frames < 200; ++frames) {
      const int next = S(kDoor) + (S(kDoor) > 0 ? 1 : -1);
      NoForcedWalk = 0;  // a walk under way
      JoyX = c.stick;
      SwingDoor(107, 21, kDoor, kBusy);
      ClearBlockQueue();
      if (NoForcedWalk == 1) ends.push_back(next);
    }
    EXPECT_EQ(ends, c.ends) << c.x << " stick " << c.stick;
  }
  StickRightFull = StickRightEdge = StickLeftEdge = StickLeftFull = 0;
}

TEST_F(Level2, ASwingDoorDoesNotOpenForAHeroInTheAir) {
  constexpr Slot kDoor = kSwingDoorFirst, kBusy = kSwingDoorTimerFirst;  // the first door's cycle and timer
  EdgeXAbsPos = 8 * 107 + 90;
  EdgeYAbsPos = 226;
  HeroOnGround = 0;
  SwingDoor(107, 21, kDoor, kBusy);
  EXPECT_EQ(S(kDoor), 0);
}

TEST_F(Level2, SwingDoorFrames) {
  SwingDoorFrameRight(10, 5, 3);
  EXPECT_EQ(Cell(10, 5), std::make_pair(1, 96));
  EXPECT_EQ(Cell(11, 7), std::make_pair(1, 137));
  SwingDoorFrame(10, 5, 7);  // above 3 acts as 3
  EXPECT_EQ(Cell(10, 5), std::make_pair(2, 189));
  SwingDoorFrame(10, 5, -1);  // writes nothing
  EXPECT_EQ(Cell(10, 5), std::make_pair(2, 189));
  SwingDoorFrame(10, 5, 0);
  EXPECT_EQ(Cell(12, 6), std::make_pair(3, 112));
}

// On the test's own place (column 60, row 18; the level's 64, 20).
TEST_F(Level2, CarrierPlatformTravelsRestsAndReturnsWithTestArguments) {
  const auto carrier = [] { CarrierPlatform(5012, 60, 18, kCarrierA, 110, 32); };
  EdgeXAbsPos = 0;  // the hero is nowhere near
  EdgeYAbsPos = 500;
  carrier();
  const int start = SpriteX[FindSprite(5012)] * 4 + SpriteFineX[FindSprite(5012)];
  int far = start;
  int frames = 1;
  while (S(kCarrierA) != 0) {
    carrier();
    const int i = FindSprite(5012);
    far = std::max(far, SpriteX[i] * 4 + SpriteFineX[i]);
    ++frames;
  }
  EXPECT_EQ(frames, 258);
  EXPECT_EQ((far - start) / 2, 220) << "pixels (two per unit)";
  const int i = FindSprite(5012);
  EXPECT_EQ(SpriteX[i] * 4 + SpriteFineX[i], start);
}

TEST_F(Level2, PistonFramesWithTestArguments) {
  std::vector<int> tiles;
  for (int frame = 1; frame <= 44; ++frame) {
    PistonBlocks(50, 20, kBallState, 30);
    ClearBlockQueue();
    tiles.push_back(Cell(50, 20).second);
  }
  EXPECT_EQ(tiles[0], 0);
  EXPECT_EQ(tiles[8], 16);
  EXPECT_EQ(tiles[14], 90) << "fully out at the 15th frame";
  EXPECT_EQ(tiles[29], 90) << "still out at the 30th";
  EXPECT_EQ(tiles[30], 88) << "retracting from the 31st";
  EXPECT_EQ(tiles[43], 0) << "fully in at the 44th";
  EXPECT_EQ(S(kBallState), 0);
  EXPECT_EQ(Cell(51, 23), std::make_pair(4, 61));
}

// On the test's own column, 38 (the first start lift's is 35).
TEST_F(Level2, LiftBlocksChangeByPhaseWithTestArguments) {
  constexpr Slot kPhase = kStartLift1;
  EdgeXAbsPos = 300;
  EdgeYAbsPos = 800;
  FixedRandomMode = 1;  // Random(8) = 4: skips 20 frames of its rests
  for (int n = 0; n < 200 && S(kPhase) != 48; ++n) Level2Lift(200, 480, 5000, 38, 21, kPhase);
  EXPECT_EQ(Cell(38, 21), std::make_pair(1, 198));
  EXPECT_GE(FindSprite(5000), 0);
  for (int n = 0; n < 400 && S(kPhase) != 147; ++n) Level2Lift(200, 480, 5000, 38, 21, kPhase);
  EXPECT_EQ(Cell(38, 20), std::make_pair(2, 90));
  EXPECT_EQ(Cell(38, 21), std::make_pair(1, 218)) << "the lower blocks keep 218 until phase 48";
}

}  // namespace
}  // namespace level2test
