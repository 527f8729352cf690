// Level 2's first part, object by object, as the player sees it: where each
// creature, shot, platform and hazard goes and how fast, what it puts on the
// playfield and takes away, what it costs the hero, and how it ends. One row
// a routine; each row calls the routine with the part script's arguments.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "level2_fixture.h"
#include "levels_common/object_watch.h"
#include "object_rows.h"
#include "platform/arena.h"
#include "platform/controls.h"

namespace level2test {
namespace {

using namespace objecttest;
using namespace rows;

// Each row is run as a separate test of this fixture. Level2::SetUp runs first, then the hero is
// put on foot at part 1's start. The 5000 passed there is the energy the right-shot row expects to
// find unchanged. The rows' step and damage counts are all taken with SpeedFactor at 1.
class Level2Part1Objects : public Level2, public ::testing::WithParamInterface<ObjectRow> {
 protected:
  void SetUp() override {
    Level2::SetUp();
    HeroOnFootAtALevelStart(1, 5000);
    SpeedFactor = 1;
  }
};

// ---- small helpers of this table ----

void Run(int frames, const std::function<void()>& frame) {
  // Calls the frame exactly frames times and checks nothing. Zero or a negative count runs no
  // frame. Unlike RunUntil, it returns no count.
  for (int n = 0; n < frames; ++n) frame();
}
// The frame run with a reaping of the killed sprites after it, as the draw
// passes of a real frame do.
std::function<void()> Reaped(const std::function<void()>& frame) {
  // The lambda holds its own copy of frame. Callers pass temporaries such as Reaped(StonesFrame)
  // straight into RunUntil, and a reference capture would dangle once Reaped returns.
  return [frame] {
    frame();
    // The reap comes after the routine, so a sprite the routine killed this frame is already gone
    // when the condition or Alive is read next.
    Reap();
  };
}
// Each key of the list on the playfield.
void ExpectAllAlive(std::initializer_list<int> keys) {
  // EXPECT rather than ASSERT, so every key is checked even after one fails. The streamed key
  // names the one that failed.
  for (int key : keys) EXPECT_TRUE(Alive(key)) << key;
}
// The counterpart of ExpectAllAlive. Each key is checked on its own, with the key in the failure
// message.
void ExpectNoneAlive(std::initializer_list<int> keys) {
  for (int key : keys) EXPECT_FALSE(Alive(key)) << key;
}
// A frame of the part script's zones, the block changes drawn.
void UpperZonesFrame() {
  // Runs every upper zone of the part script for one frame. Rows use it when an object is driven
  // by the script rather than by a direct routine call.
  Level2Part1UpperZones();
  // The queued block changes are dropped after each frame, as the draw pass would consume them.
  // The next frame then starts with an empty queue.
  ClearBlockQueue();
}
// The same as UpperZonesFrame, for the script's lower zones, where the ledge walker lives.
void LowerZonesFrame() {
  Level2Part1LowerZones();
  ClearBlockQueue();
}

// ---- lifts, doors, platforms ----

void LiftFrame() {
  // The lift's zone runs from x 200 to 480, and its sprites are 5000 and 5001. It stands at column
  // 35, row 21, and its phase is kept in kStartLift1. The first row checks each of these numbers.
  Level2Lift(200, 480, 5000, 35, 21, kStartLift1);
  ClearBlockQueue();
}

const ObjectRow kMechanisms[] = {
    {"LiftRises31LinesRestsAndSinksBack",
     [] {
       // 300 lies inside the 200..480 zone, so the first frame makes the lift.
       EdgeXAbsPos = 300;
       // Keeps the hero off the lift, so no touched look or carrying changes the track.
       HeroFarBelow();
       LiftFrame();
       ExpectAllAlive({5000, 5001});
       // Column to x: 8 * 35 + 148 = 428.
       EXPECT_EQ(Xof(5000), 8 * 35 + 148);
       // Row to y: 16 * 21 - 20 = 316, the line the lift starts and ends its cycle on.
       EXPECT_EQ(Yof(5000), 16 * 21 - 20);
       // At phase 50 the lift has waited at 316 and starts rising. The track below shows it rising
       // a line a frame.
       RunUntil([] { return S(kStartLift1) == 50; }, 400, LiftFrame);
       EXPECT_EQ(YTrack(5000, 3, LiftFrame), (Ints{315, 314, 313}));
       // From phase 50 to 81 it rises 31 lines, one per phase, so it reaches 285 once the phase
       // passes 81.
       RunUntil([] { return S(kStartLift1) >= 82; }, 400, LiftFrame);
       EXPECT_EQ(Yof(5000), 316 - 31) << "31 lines up";
       // It stays at 285 until phase 132, then sinks a line a frame (286, 287, 288).
       RunUntil([] { return S(kStartLift1) == 132; }, 400, LiftFrame);
       EXPECT_EQ(Yof(5000), 285) << "resting at the top";
       EXPECT_EQ(YTrack(5000, 3, LiftFrame), (Ints{286, 287, 288}));
       // The phase wraps back to 0 when the lift is at its start again, so the cycle can repeat.
       RunUntil([] { return S(kStartLift1) == 0; }, 400, LiftFrame);
       EXPECT_EQ(Yof(5000), 316) << "back at its start";
       // 481 is one past the zone's right end of 480. A single frame there removes both lift
       // sprites.
       EdgeXAbsPos = 481;  // gone off the right of its zone
       LiftFrame();
       ExpectNoneAlive({5000, 5001});
     }},
    {"LiftFlashesItsTouchedLookWhenTheHeroStepsOnAfterAWhileAway",
     [] {
       // The hero over the first start lift's column, high enough: the lift
       // flashes its touched look; it flashes again on his return only
       // after he has been away 15 frames.
       const auto on = [] {
         // 8 * 35 + 80 = 360 puts the hero over the lift's column, and y 226 puts him at its
         // height.
         EdgeXAbsPos = 8 * 35 + 80;
         EdgeYAbsPos = 226;
         LiftFrame();
       };
       // 300 is still inside the lift's zone, so the lift keeps running while the hero is off it.
       const auto away = [] {
         EdgeXAbsPos = 300;
         LiftFrame();
       };
       // The very first touch shows the touched look: image slots 79 and 80 in place of the normal
       // 13 and 14.
       on();
       EXPECT_EQ(ImageSlotOf(5000), 79);
       EXPECT_EQ(ImageSlotOf(5001), 80);
       // 14 frames away is one short of the needed 15, so the lift keeps its normal look. At 15 it
       // flashes again. The 30 frames on before each trial let any earlier flash finish first.
       for (int frames_away : {14, 15}) {
         Run(30, on);
         Run(frames_away, away);
         on();
         EXPECT_EQ(ImageSlotOf(5000), frames_away == 15 ? 79 : 13) << frames_away << " frames away";
         EXPECT_EQ(ImageSlotOf(5001), frames_away == 15 ? 80 : 14) << frames_away << " frames away";
       }
     }},
    {"MiddleLiftsComeWithTheOpenWallAndRise80LinesTogether",
     [] {
       // The middle area's two lifts, the hero between them and the wall.
       EdgeXAbsPos = 900;
       // View 900, 600 puts the hero between the two middle lifts and the wall.
       EdgeYAbsPos = 600;
       const auto frame = UpperZonesFrame;
       frame();
       // Until the wall is open, the script makes none of the four lift parts.
       EXPECT_FALSE(Alive(5067)) << "not before the wall is shot open";
       // Sets the flag that marks the wall as shot open, which lets the zone make the lifts.
       S(kWallBlocks) = 1;
       // CreatedAll only asks that the four keys be among the frame's creations. The zone may
       // create other sprites in the same frame.
       EXPECT_TRUE(CreatedAll(Changes(frame), {5067, 5068, 5069, 5070}));
       // One record per lift part: its key, its fixed x, and the image slot it shows. The two
       // outer parts show slots 11 and 19, and the two inner parts share slot 18.
       struct Part {
         int key, x, image;
       } parts[] = {{5067, 996, 11}, {5068, 1004, 18}, {5069, 1012, 18}, {5070, 1020, 19}};
       // Checks all four parts at one y, so it fails if a part lags behind the others or changes
       // its look.
       auto expect_parts = [&parts](int y) {
         for (const Part& p : parts) {
           EXPECT_EQ((objecttest::Place{Xof(p.key), Yof(p.key)}), (objecttest::Place{p.x, y})) << p.key;
           EXPECT_EQ(ImageSlotOf(p.key), p.image) << p.key;
         }
       };
       // The parts are made at y 796.
       expect_parts(796);
       // Up to phase 10 the lifts rest at 796.
       RunUntil([] { return S(kMiddleLiftA) == 10; }, 20, frame);
       expect_parts(796);
       EXPECT_EQ(YTrack(5067, 3, frame), (Ints{795, 794, 793})) << "up a line a frame";
       // From phase 11 to 90 they rise a line a frame, 80 lines in all, to 716. They rest there
       // until phase 101.
       RunUntil([] { return S(kMiddleLiftA) == 91; }, 100, frame);
       expect_parts(796 - 80);
       RunUntil([] { return S(kMiddleLiftA) == 101; }, 20, frame);
       expect_parts(796 - 80);
       EXPECT_EQ(YTrack(5069, 3, frame), (Ints{717, 718, 719})) << "down a line a frame";
       // After phase 101 they sink a line a frame (717, 718, 719, ...). The phase returns to 0
       // once they are back at 796.
       RunUntil([] { return S(kMiddleLiftA) == 0; }, 100, frame);
       expect_parts(796);
       // 1030 lies past the zone's right end. One frame there removes every part.
       EdgeXAbsPos = 1030;  // beyond the right end of their zone
       frame();
       for (const Part& p : parts) EXPECT_FALSE(Alive(p.key)) << p.key;
     }},
    {"CarrierPlatformPairMovesTogetherAndCarriesTheHero",
     [] {
       // The platform's sprites are 5012 and 5013, at column 64, row 20, with its state in
       // kCarrierA. The 110 and 32 are passed as the script passes them.
       auto frame = [] { CarrierPlatform(5012, 64, 20, kCarrierA, 110, 32); };
       EdgeXAbsPos = 0;
       HeroFarBelow();
       frame();
       // Column to x: 8 * 64 + 148 = 660, with 5013 16 units to the right at 676.
       EXPECT_EQ(Xof(5012), 8 * 64 + 148);
       EXPECT_EQ(Xof(5013), 8 * 64 + 164);
       // Row to y: 16 * 20 - 4 = 316.
       EXPECT_EQ(Yof(5012), 16 * 20 - 4);
       // Counting the first call, the platform stands five frames. Only then do the 2-pixel steps
       // checked on 5013 start.
       EXPECT_EQ(PixelSteps(5012, 4, frame), Repeat(0, 4)) << "stands its first five frames";
       EXPECT_EQ(PixelSteps(5013, 3, frame), Repeat(2, 3));
       // PixelX counts two per x unit, so the 16 units between the halves are 32 pixels. The two
       // halves move in step.
       EXPECT_EQ(PixelX(5013) - PixelX(5012), 32);
       // A hero standing on it rides along: the view moves with it.
       HeroOnGround = 1;
       EdgeYAbsPos = 200;
       EdgeXAbsPos = Xof(5012) - 50;
       const int x = EdgeXAbsPos;
       Run(2, frame);
       EXPECT_EQ(EdgeXAbsPos, x + 2);
       // At view y 221 he is below the platform's top, so the platform no longer carries him.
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
    {"BonusSpriteJumpsFallsBouncesAndBecomesAnExtraLife",
     [] {
       // The sprite a smart bomb on a flying trio leaves in the start area.
       V(kPickStartArea) = 1;
       // The view sits on the start area, with the bonus at 320, 250 and the trios' two shots
       // placed on the screen.
       EdgeXAbsPos = 300;
       EdgeYAbsPos = 240;
       PutSprite(5212, 320, 250);
       // The shots are made here so the row can check that the bonus's end removes them too.
       PutSprite(5113, 300, 200);  // the trios' shots, on the screen
       PutSprite(5123, 450, 200);
       // Starts the bonus sequence in the script.
       S(kBonusSprite) = 1;
       const auto frame = UpperZonesFrame;
       struct Leg {
         int frames, dy;
       };
       // Each leg gives a frame count and a per-frame step. The expected track is built from
       // wherever the sprite stands when the leg starts, so a fault in one leg does not shift the
       // legs after it.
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
       // Trace: 250 - 1 - 6 - 15 = 228 at the top, then + 3 + 8 + 15 = 254.
       EXPECT_EQ(Yof(5212), 254);
       // 16 frames of 4 lines take it from 254 to 318. Its next step would pass the floor at 320,
       // so it stops there.
       legs({{16, 4}});
       frame();
       EXPECT_EQ(Yof(5212), 320) << "stopped on the floor";
       // One bounce, and 3 lines a frame back down.
       legs({{3, -3}, {3, -2}, {2, -1}, {1, 0}, {1, 1}, {2, 2}, {4, 3}});
       // The bounce goes up 9 + 6 + 2 = 17 lines and, after a frame at rest, comes down 1 + 4 + 12
       // = 17 lines. That puts it back at exactly 320.
       EXPECT_EQ(Yof(5212), 320);
       // The frame after the bounce removes the bonus and both trio shots.
       const Change c = Changes(frame);
       EXPECT_EQ(c.removed, Keys({5113, 5123, 5212}));
       // Extra 26 is the extra life left in the bonus's place.
       const int e = ExtraSpriteIndex(26);
       ASSERT_GE(e, 0) << "an extra life lies there";
       EXPECT_EQ((objecttest::Place{SpriteX[e], SpriteY[e]}), (objecttest::Place{320, 320}));
     }},
    {"KeyDoorSlidesDownInFourStepsAndUsesUpTheKey",
     [] {
       const auto frame = UpperZonesFrame;
       using Cell = std::pair<int, int>;
       // The door's four cells in column 141, rows 17 to 20, top to bottom, read fresh from the
       // map each time.
       auto door = [] {
         return std::vector<Cell>{MapCell(141, 17), MapCell(141, 18), MapCell(141, 19), MapCell(141, 20)};
       };
       // The map as it was before any frame, compared against while the door must stay shut.
       const std::vector<Cell> shut = door();
       EdgeXAbsPos = 1300;
       EdgeYAbsPos = 197;  // before the door, where it opens
       // At the door's height but without the key, 20 frames leave every cell as it was.
       Run(20, frame);
       EXPECT_EQ(door(), shut) << "no key, no opening";
       InventoryCount = 0;
       // Puts extra 15, the key, into an emptied inventory.
       StoreExtra(15);
       // With the key but at view y 201, the hero is not at the door's height, so the door still
       // does not open.
       EdgeYAbsPos = 201;  // the key, but not at the door's height
       Run(20, frame);
       EXPECT_EQ(door(), shut);
       EdgeYAbsPos = 197;
       // The frame the door starts in and the three more, five frames apart.
       struct Step {
         // The frame number, counted from the first frame with the key at the door, and the four
         // cells expected after that frame.
         int frame;
         std::vector<Cell> cells;
       } steps[] = {{3, {{2, 90}, {0, 29}, {0, 49}, {0, 69}}},
                    {8, {{2, 90}, {2, 181}, {0, 29}, {0, 49}}},
                    {13, {{2, 90}, {2, 181}, {2, 70}, {0, 29}}},
                    {18, {{2, 90}, {2, 181}, {2, 70}, {2, 90}}}};
       // The frames already run, so each step runs only the frames before its own. For example,
       // after frame 3 the next step runs 8 - 3 - 1 = 4 frames, then frame 8 itself.
       int done = 0;
       std::vector<Cell> last = shut;
       for (const Step& step : steps) {
         Run(step.frame - done - 1, frame);
         // The key stays carried until the door's last step. Only after frame 18 does
         // ExtraNotCarried report 1.
         EXPECT_EQ(ExtraNotCarried(15), 0) << "the key still carried before frame " << step.frame;
         EXPECT_EQ(door(), last) << "unchanged before frame " << step.frame;
         // The single frame in which this step's change must appear.
         frame();
         done = step.frame;
         last = step.cells;
         EXPECT_EQ(door(), step.cells) << step.frame;
       }
       EXPECT_EQ(ExtraNotCarried(15), 1) << "the key is used up";
     }},
    {"CrateIsPushedAlongItsShelfAndBurstsAfterFallingOffItsEnd",
     [] {
       const auto frame = UpperZonesFrame;
       // The hero walking right, just left of the crate and level with it.
       auto push = [&frame] {
         // x - 75 and y - 92 put the hero just left of the crate and level with it. These numbers
         // follow the crate each frame as it moves.
         EdgeXAbsPos = Xof(5034) - 75;
         EdgeYAbsPos = Yof(5034) - 92;
         HeroFacing = 1;
         // The stick value is one below the right edge constant.
         JoyX = StickRightEdge - 1;  // the stick pushed right
         frame();
       };
       // The hero walking left, just right of it.
       auto push_left = [&frame] {
         // x - 54 puts the hero just right of the crate.
         EdgeXAbsPos = Xof(5034) - 54;
         EdgeYAbsPos = Yof(5034) - 92;
         HeroFacing = 0;
         JoyX = StickLeftEdge + 1;  // the stick pushed left
         frame();
       };
       // The view where the zone makes the crate on its shelf, with the hero not touching it.
       EdgeXAbsPos = 1217;
       EdgeYAbsPos = 113;
       EXPECT_TRUE(CreatedAll(Changes(frame), {5034})) << "made on its shelf";
       EXPECT_EQ((objecttest::Place{Xof(5034), Yof(5034)}), (objecttest::Place{1292, 205}));
       // Pushed from the right, it moves 2 pixels left a frame.
       EXPECT_EQ(PixelSteps(5034, 2, push_left), Repeat(-2, 2));
       EXPECT_EQ(PixelSteps(5034, 23, push), Repeat(2, 23)) << "pushed 2 pixels a frame up to x 1312";
       EXPECT_EQ(Yof(5034), 205);
       // Off the shelf's end it drops 2 lines a frame as it goes on right,
       // for five frames, and then bursts.
       const int y = Yof(5034);
       // In this one frame the crate takes its last shelf step and its first drop. That makes 4
       // pixels across and 2 lines down.
       EXPECT_EQ(PixelSteps(5034, 1, push), Repeat(4, 1)) << "the last push and the first drop";
       EXPECT_EQ(Yof(5034), y + 2);
       // Back to a view away from the crate. It goes on right and down by itself.
       EdgeXAbsPos = 1217;  // the hero stays behind
       EdgeYAbsPos = 113;
       // Four more frames of 2 pixels and 2 lines each bring the drop to 10 lines over five
       // frames.
       EXPECT_EQ(PixelSteps(5034, 4, frame), Repeat(2, 4));
       EXPECT_EQ(Yof(5034), y + 10);
       // The next frame bursts it. The crate is replaced by burst 200.
       const Change c = Changes(frame);
       EXPECT_EQ(c.created, Keys({200}));
       EXPECT_EQ(c.removed, Keys({5034}));
     }},
    {"SwingDoorWalksTheHeroThroughWhileOpen",
     [] {
       // For each direction: the view x that puts the hero at the door on that side, the stick
       // value and facing the door forces, and the map cell shown while it is open.
       struct Way {
         int view_x, stick, facing, open_sheet, open_tile;
       } ways[] = {{8 * 107 + 90, StickRightFull, 1, 1, 96}, {8 * 107 + 80, StickLeftFull, 0, 2, 189}};
       for (const Way& w : ways) {
         // Both slots are cleared before each way, so the second way does not start partway
         // through the first way's cycle.
         S(kSwingDoorFirst) = 0;
         S(kSwingDoorTimerFirst) = 0;
         auto frame = [] {
           // The door is at column 107, row 21. Its phase and timer live in the two slots given.
           SwingDoor(107, 21, kSwingDoorFirst, kSwingDoorTimerFirst);
           ClearBlockQueue();
         };
         EdgeXAbsPos = w.view_x;
         EdgeYAbsPos = 226;
         HeroOnGround = 1;
         // A single frame with the hero at the door starts the cycle.
         frame();
         EdgeXAbsPos = 200;  // the cycle runs on by itself
         // JoyX is preset before the cycle, so the check below reads the value the door writes
         // while walking the hero through.
         JoyX = StickLeftFull + StickRightFull;
         // abs matches the open phase whichever way the phase is counted.
         RunUntil([] { return std::abs(S(kSwingDoorFirst)) == 46; }, 100, frame);
         EXPECT_EQ(MapCell(107, 21), std::make_pair(w.open_sheet, w.open_tile)) << "open";
         EXPECT_EQ(JoyX, w.stick) << "walked through";
         EXPECT_EQ(HeroFacing, w.facing);
         EXPECT_EQ(NoForcedWalk, 0);
         RunUntil([] { return S(kSwingDoorFirst) == 0; }, 100, frame);
         // Closed, the cell shows sheet 1, tile 140 in both directions, and the forced walk is
         // switched off again.
         EXPECT_EQ(MapCell(107, 21), std::make_pair(1, 140)) << "closed";
         EXPECT_EQ(NoForcedWalk, 1);
       }
     }},
};

// ---- stones, blocks, climbers, rocks, spikes ----

void StonesFrame() { RisingStonePair(1100, 1550, 5077, 147, 15, kRisingStones, 239); }
// The block's zone runs from x 1030 to 1620. Its key is 5053, at column 169, row 58, with its
// state in kArrowBlock1.
void PauseBlockFrame() { UpDownBlockPause(1030, 1620, 5053, 169, 58, kArrowBlock1, 3); }
// The climber's zone runs from x 270 to 1000, which is why a view x of 1001 removes it. Its key is
// 5063, at column 100, row 40.
void ClimberFrame() { Climber(270, 1000, 5063, 100, 40, kClimber5063Phase, 1); }
// The rock is 5075, at column 80, row 36, and its zone starts at 300 and ends at 920.
void RockFrame() { FallingRock(300, 920, 5075, 80, 36, kRockA, 30, 110); }
// The stone is 5101, at column 150, row 41. The 40 is its frames of fall, as the stone row checks,
// and 229 is its burst.
void StoneFrame() { FallingStone(1000, 1400, 5101, 150, 41, kStone5101, 40, 229); }
// Both spikes share the kFirstSpikes pair of slots. The floor spike 5363 uses the first slot and
// settles at y 1600.
void FloorSpikeFrame() { FloorSpike(300, 900, 1000, 5000, 548, 1600, 5363, kFirstSpikes, 5); }
void CeilingSpikeFrame() { CeilingSpike(300, 900, 1000, 5000, 596, 1600, 5364, kFirstSpikes + 1, 5); }

// The hazard rows each check where the object is made, its per-frame track, and the energy it
// costs.
const ObjectRow kHazards[] = {
    {"RisingStonesRiseALineAFrameAndBurstOnTheHero",
     [] {
       // View x 1300 lies inside the stones' zone of 1100 to 1550.
       EdgeXAbsPos = 1300;
       HeroFarBelow();
       StonesFrame();
       // Column to x: 8 * 147 + 152 = 1328. The second stone sits one unit right, at 1329.
       EXPECT_EQ(Xof(5077), 8 * 147 + 152);
       EXPECT_EQ(Xof(5078), 8 * 147 + 153);
       EXPECT_EQ(Yof(5078), 16 * 15 - 20);
       EXPECT_EQ(YTrack(5077, 3, StonesFrame), (Ints{219, 218, 217}));
       // Pushes the second stone 100 lines down, so only the first touches the hero below.
       SpriteY[FindSprite(5078)] += 100;  // the second stone out of the way
       HeroOver(5077);
       // Touching the first stone costs 250. It bursts into sprite 239 and is gone.
       EXPECT_EQ(EnergyLost(StonesFrame), 250);
       EXPECT_TRUE(Alive(239)) << "bursts";
       EXPECT_FALSE(Alive(5077));
       // The second stone rises until its time is up, vanishes and starts
       // again at the bottom.
       HeroFarBelow();
       // Reaped removes the killed stone in the same frame, so Alive sees it gone. RunUntil
       // returns the frames it ran, and the limit of 300 returned means the condition never came.
       const int frames = RunUntil([] { return !Alive(5078); }, 300, Reaped(StonesFrame));
       EXPECT_LT(frames, 300);
       // Within 5 frames the second stone is back at its start line, 16 * 15 - 20 = 220.
       RunUntil([] { return Alive(5078); }, 5, Reaped(StonesFrame));
       EXPECT_EQ(Yof(5078), 220);
     }},
    {"PausingBlockRises3LinesAFrameRestsAtTheBottomAndHurts",
     [] {
       EdgeXAbsPos = 1300;
       HeroFarBelow();
       // The block is made at column 169, row 58: x 8 * 169 + 144 = 1496, y 16 * 58 - 20 = 908.
       PauseBlockFrame();
       EXPECT_EQ(Xof(5053), 8 * 169 + 144);
       EXPECT_EQ(Yof(5053), 16 * 58 - 20);
       EXPECT_EQ(YTrack(5053, 3, PauseBlockFrame), (Ints{905, 902, 899}));
       // Y 908 is both the block's start and its bottom, where it rests between rises.
       RunUntil([] { return Yof(5053) == 908; }, 200, PauseBlockFrame);
       // The longest rest, 61 frames, less Random(6) * 10 = 30; then it rises.
       EXPECT_EQ(YTrack(5053, 31, PauseBlockFrame), Repeat(908, 31)) << "a rest at the bottom";
       // Within 3 frames after the 31-frame rest it leaves 908 again.
       EXPECT_LT(RunUntil([] { return Yof(5053) < 908; }, 3, PauseBlockFrame), 3);
       HeroOver(5053);
       EXPECT_EQ(EnergyLost(PauseBlockFrame), 50);
     }},
    {"ClimberClimbsALineAFrameAndBackAndHurts",
     [] {
       // View x 500 lies inside the climber's zone, and the hero is far below it.
       EdgeXAbsPos = 500;
       HeroFarBelow();
       ClimberFrame();
       EXPECT_TRUE(Alive(5063));
       // Column to x: 8 * 100 + 144 = 944. Row to y: 16 * 40 - 20 = 620.
       EXPECT_EQ(Xof(5063), 8 * 100 + 144);
       EXPECT_EQ(Yof(5063), 16 * 40 - 20);
       RunUntil([] { return S(kClimber5063Phase) == 0; }, 100, ClimberFrame);
       EXPECT_EQ(Yof(5063), 620) << "waits at its start";
       // From phase 0 it moves one line down a frame.
       EXPECT_EQ(YTrack(5063, 3, ClimberFrame), (Ints{621, 622, 623}));
       RunUntil([] { return S(kClimber5063Phase) == 64; }, 100, ClimberFrame);
       // At phase 64 it is 63 lines below its start, at 683.
       EXPECT_EQ(Yof(5063), 620 + 63);
       RunUntil([] { return S(kClimber5063Phase) == 128; }, 100, ClimberFrame);
       // By phase 128 it has come back up the same way.
       EXPECT_EQ(Yof(5063), 620) << "climbed back";
       HeroOver(5063);
       EXPECT_EQ(EnergyLost(ClimberFrame), 100);
       EdgeXAbsPos = 1001;
       ClimberFrame();
       EXPECT_FALSE(Alive(5063)) << "gone off its zone";
     }},
    {"FallingRockHurtsCrumblesAndComesBack",
     [] {
       // View x 500 lies inside the rock's zone of 300 to 920.
       EdgeXAbsPos = 500;
       HeroFarBelow();
       RockFrame();
       EXPECT_EQ(Xof(5075), 8 * 80 + 144);
       // Row to y: 16 * 36 - 23 = 553, the line each new rock starts on.
       EXPECT_EQ(Yof(5075), 16 * 36 - 23);
       // It falls 5 lines a frame.
       EXPECT_EQ(YTrack(5075, 2, RockFrame), (Ints{558, 563}));
       HeroOver(5075);
       EXPECT_EQ(EnergyLost(RockFrame), 100);
       HeroFarBelow();
       // HeroOver moved the view onto the rock. This puts it back inside the zone so the rock
       // keeps running.
       EdgeXAbsPos = 500;
       // Reaped lets Alive see the crumbled rock removed.
       EXPECT_LT(RunUntil([] { return !Alive(5075); }, 60, Reaped(RockFrame)), 60) << "crumbled away";
       EXPECT_LT(RunUntil([] { return Alive(5075); }, 120, Reaped(RockFrame)), 120);
       EXPECT_EQ(Yof(5075), 553) << "a new rock at the top";
     }},
    {"FallingStoneFalls4LinesAFrameAndBursts",
     [] {
       // View x 1200 lies inside the stone's zone of 1000 to 1400.
       EdgeXAbsPos = 1200;
       HeroFarBelow();
       StoneFrame();
       EXPECT_EQ(Xof(5101), 8 * 150 + 152);
       EXPECT_EQ(Yof(5101), 16 * 41 - 20);
       // The stone waits at its start, 16 * 41 - 20 = 636, until its state turns 1.
       RunUntil([] { return S(kStone5101) == 1; }, 100, StoneFrame);
       EXPECT_EQ(Yof(5101), 636) << "waits at its start";
       EXPECT_EQ(YTrack(5101, 3, StoneFrame), (Ints{640, 644, 648}));
       RunUntil([] { return Alive(229); }, 100, StoneFrame);
       // 40 frames of 4 lines take it from 636 to 796, where burst 229 appears.
       EXPECT_EQ(Yof(229), 636 + 40 * 4) << "bursts after its 40 frames of fall";
       EXPECT_FALSE(Alive(5101));
       EXPECT_LT(RunUntil([] { return Alive(5101); }, 60, Reaped(StoneFrame)), 60);
       EXPECT_EQ(Yof(5101), 636) << "a new stone at the top";
       HeroOver(5101);
       EXPECT_EQ(EnergyLost(StoneFrame), 250);
       // The reap clears the fall's burst. Exactly one 229, the burst on the hero, remains.
       Reap();
       EXPECT_EQ(CountAlive(229), 1) << "bursts on the hero";
     }},
    {"SpikesSlideALineAFrameAndHurt",
     [] {
       // View y 2000 keeps the hero clear of both spikes while they are traced.
       EdgeXAbsPos = 500;
       EdgeYAbsPos = 2000;
       // A state of -1 makes the next frame create the ceiling spike. It shows as Alive right
       // after.
       S(kFirstSpikes + 1) = -1;
       CeilingSpikeFrame();
       EXPECT_TRUE(Alive(5364));
       // Made at 1600 - 13 = 1587, then it slides down a line a frame.
       EXPECT_EQ(Yof(5364), 1600 - 13);
       EXPECT_EQ(SpriteWidth[FindSprite(5364)], 24);
       EXPECT_EQ(YTrack(5364, 3, CeilingSpikeFrame), (Ints{1588, 1589, 1590}));
       // At state 25 it is 12 lines down, at 1599.
       RunUntil([] { return S(kFirstSpikes + 1) == 25; }, 100, CeilingSpikeFrame);
       EXPECT_EQ(Yof(5364), 1599) << "12 lines down from the ceiling";
       // It slides back up to 1587, is removed, and its state ends at -5.
       RunUntil([] { return S(kFirstSpikes + 1) < 0; }, 100, CeilingSpikeFrame);
       EXPECT_EQ(Yof(5364), 1587) << "back in the ceiling";
       EXPECT_FALSE(Alive(5364));
       EXPECT_EQ(S(kFirstSpikes + 1), -5);
       // Either spike costs 150 a frame on the hero.
       S(kFirstSpikes) = -1;
       FloorSpikeFrame();
       Run(13, FloorSpikeFrame);
       EXPECT_EQ(Yof(5363), 1600);
       // 548 - 65 and 1600 - 80 put the hero's box over the floor spike. Two frames there cost 2 *
       // 150 = 300.
       EdgeXAbsPos = 548 - 65;
       EdgeYAbsPos = 1600 - 80;
       EXPECT_EQ(EnergyLost([] { Run(2, FloorSpikeFrame); }), 300);
     }},
};

// ---- fire ----

constexpr Slot kEmitter = kFireEmitterA;
// Each emitter shares the zone 1300 to 1440, the first ball key 5041, column 165, row 14, and the
// phase slot kEmitter. Only the direction routine differs.
void UpFrame() { FireBurstUp(1300, 1440, 5041, 165, 14, kEmitter, 30); }
void DownFrame() { FireBurstDown(1300, 1440, 5041, 165, 14, kEmitter, 30); }
void RightFrame() { FireBurstSideways(1300, 1440, 5041, 165, 14, kEmitter, 30); }
void LeftFrame() { FireBurstSidewaysLeft(1300, 1440, 5041, 165, 14, kEmitter, 30); }
// The arc emitter takes -1 where the others take 30.
void ArcFrame() { FireBurstArc(1300, 1440, 5041, 165, 14, kEmitter, -1); }
// Waves is given three slots of its own. The reap after each frame lets the row see ball 0 go and
// come back.
void WavesFrame() {
  FireBurstWaves(1300, 1440, 5041, 165, 14, kEmitter, 30, kFireWavesA, kFireWavesA + 1, kFireWavesA + 2);
  Reap();
}

// One direction of fire burst. A row runs the same checks for each of them.
struct Emitter {
  // The label SCOPED_TRACE puts on failures for this direction.
  const char* what;
  void (*frame)();
  int x, y;    // where ball 0 appears
  int dx, dy;  // its steps, pixels and lines, over its first frames
  // The energy a lone ball costs the hero it touches.
  int damage;
};

const ObjectRow kFire[] = {
    {"EmittersThrowTheirFirstBallItsWayAndItHurts",
     [] {
       // Column to x: 8 * 165 + 146 = 1466 for up and down, and 1468 and 1470 sideways. Row to y:
       // 208 vertically and 204 sideways.
       const Emitter emitters[] = {
           {"up", UpFrame, 8 * 165 + 146, 16 * 14 - 16, 0, -2, 100},
           {"down", DownFrame, 8 * 165 + 146, 16 * 14 - 16, 0, 2, 100},
           {"right", RightFrame, 8 * 165 + 148, 16 * 14 - 20, 2, 0, 100},
           {"left", LeftFrame, 8 * 165 + 150, 16 * 14 - 20, -2, 0, 100},
       };
       for (const Emitter& e : emitters) {
         SCOPED_TRACE(e.what);
         // Each direction starts from an empty sprite table and phase 0, so no ball of the
         // previous direction is left to be seen.
         ResetSpriteTable();
         S(kEmitter) = 0;
         EdgeXAbsPos = 1350;
         HeroFarBelow();
         e.frame();
         ASSERT_TRUE(Alive(5041));
         EXPECT_EQ(Xof(5041), e.x);
         EXPECT_EQ(Yof(5041), e.y);
         EXPECT_EQ(PixelSteps(5041, 3, e.frame), Repeat(e.dx, 3));
         EXPECT_EQ(Yof(5041), e.y + 3 * e.dy);
         // The first call plus three more make four frames. The second ball is made in the frame
         // after them.
         EXPECT_FALSE(Alive(5042)) << "the next ball comes at phase 5";
         e.frame();
         EXPECT_TRUE(Alive(5042));
         ResetSpriteTable();
         // Phase 1 with an empty table makes one ball and no second. The damage then comes from
         // that ball alone.
         S(kEmitter) = 1;
         e.frame();
         HeroOver(5041);
         EXPECT_EQ(EnergyLost(e.frame), e.damage);
       }
     }},
    {"ArcBallsDriftAPixelAFrameOnTheirTableAndCost30",
     [] {
       // A flame table rising and falling through 0, so that some of its
       // heights lie below the base line.
       std::uint8_t* table = HeapBlockAlloc(64);
       // Stored as signed bytes: 40, 37, 34, ... The entries pass below 0 from index 14, at -2.
       for (int i = 0; i < 64; ++i) table[i] = std::uint8_t(std::int8_t(40 - 3 * i));
       // The arc routine reads its heights from image slot 124, so the row supplies its own table
       // there.
       ImageSlots[124] = table;
       EdgeXAbsPos = 1350;
       HeroFarBelow();
       ArcFrame();
       EXPECT_EQ(Xof(5041), 8 * 165 + 146);
       // The ball drifts left a pixel a frame.
       EXPECT_EQ(PixelSteps(5041, 3, ArcFrame), Repeat(-1, 3));
       constexpr int base = 16 * 14 - 16;
       for (int n = 0; n < 20; ++n) {
         ArcFrame();
         const int p = S(kEmitter);
         // Heights below 0 are held at the base line. For example, phase 2 reads 34 and gives y
         // 208 - 34 = 174, while phase 14 reads -2 and gives 208.
         EXPECT_EQ(Yof(5041), base - std::max(0, Level2TableByte(124, p))) << p;
       }
       // Alone in the air (the second ball comes at phase 5) a ball costs 30.
       ResetSpriteTable();
       S(kEmitter) = 0;
       ArcFrame();
       HeroOver(5041);
       // Raises the hero by the height of phase 2, the one the ball's next frame uses, so the box
       // still covers it.
       EdgeYAbsPos -= Level2TableByte(124, 2);  // where it flies next
       EXPECT_EQ(EnergyLost(ArcFrame), 30);
     }},
    {"WavesPause65FramesAfterTheFirstBurstThenShortly",
     [] {
       EdgeXAbsPos = 1350;
       HeroFarBelow();
       // Keeps each frame in which ball 0 appears after being absent.
       std::vector<int> starts;  // frames in which ball 0 appears
       bool was = false;
       for (int frame = 1; frame <= 180; ++frame) {
         WavesFrame();
         const bool is = Alive(5041);
         if (is && !was) starts.push_back(frame);
         was = is;
       }
       ASSERT_GE(starts.size(), 3u);
       EXPECT_EQ(starts[0], 1);
       // The gap between the first two appearances is 30 + 14 + 65 + 1 = 110 frames.
       EXPECT_EQ(starts[1] - starts[0], 30 + 14 + 65 + 1) << "the long pause";
       // The short pause is 30 + 14 + 6 + 1 frames plus what Random(10) yields.
       EXPECT_EQ(starts[2] - starts[1], 30 + 14 + Random(10) + 6 + 1) << "a short pause";
       for (int n = 0; n < 3; ++n) {
         const int y = Yof(5041);
         WavesFrame();
         // While the ball is still alive it rises 2 lines a frame. The frame in which it goes has
         // no y to check.
         if (Alive(5041)) {
           EXPECT_EQ(Yof(5041), y - 2);
         }
       }
     }},
    {"FireballPairCrossesInFourteenFramesAndBurstsAtItsEnd",
     [] {
       // FireballPair takes only the 3. The test reads its keys, 5500 and 5501, and its places
       // from the sprites it makes.
       auto frame = [] { FireballPair(3); };
       HeroFarBelow();
       frame();
       EXPECT_EQ(Xof(5500), 1708);
       EXPECT_EQ(Yof(5500), 1532);
       EXPECT_EQ(Yof(5501), 1660);
       // 5500 moves 2 units a frame to the right.
       EXPECT_EQ(XTrack(5500, 3, frame), (Ints{1710, 1712, 1714}));
       EXPECT_EQ(YTrack(5501, 3, frame), (Ints{1644, 1640, 1636}));
       // Runs until both balls are gone, at most 20 frames, while counting the energy lost. With
       // the hero far below, nothing is lost.
       const int lost = EnergyLost([frame] { RunUntil([] { return !Alive(5500) && !Alive(5501); }, 20, frame); });
       EXPECT_EQ(lost, 0);
       ExpectAllAlive({201, 203});
       // Each ball bursts where it ends, 4 lines a frame from its start: 5500
       // down to y 1588, 5501 up to y 1604.
       EXPECT_EQ((objecttest::Place{Xof(201), Yof(201)}), (objecttest::Place{1736 - 3, 1588 - 4}));
       EXPECT_EQ((objecttest::Place{Xof(203), Yof(203)}), (objecttest::Place{1736 - 3, 1604 - 4}));
       // State -3 starts the pause before the next crossing, and the pass counter has reached 1.
       EXPECT_EQ(S(kBallState), -3) << "then a pause";
       EXPECT_EQ(S(kFireballPasses), 1);
     }},
};

// ---- shots and bombs ----

void ShotUpFrame() { ShotUp(5111, 151, 38, kShotUpA, 64, 227); }
// The fast shot is 5113, at column 167, row 37. The 4 and -5 shift its start line, as the row's y
// check shows, and 209 is its burst.
void ShotLeftFastFrame() { ShotLeftFast(5113, 167, 37, kShotLeftFast, 36, 4, -5, 209); }
// The shot 5052 is fired from the gunner 5048 and armed through kGunnerA + 1. It ends at column
// 100 with burst 235.
void ShotLeftFrame() { ShotLeft(5048, 5052, kGunnerA + 1, 0, 0, 100, 235); }
// The shot 5223 is fired from 5219 and armed through the slot after kGunnerWalkerTimer. Its end
// column is 220.
void ShotRightFrame() { ShotRight(5219, 5223, (kGunnerWalkerTimer + 1), 8, 28, 0, 209, 220); }
// The bomb 5273 falls from the boss sprite 5089 and bursts on row 101.
void BombFrame() { BossBomb(5273, 5089, kBossBombFirst, 101, 200); }

const ObjectRow kShots[] = {
    {"ShotUpRises4LinesAFrameAndBurstsOnTheHero",
     [] {
       // ShotUp places itself by column and row, so only the hero needs moving.
       HeroFarBelow();
       ShotUpFrame();
       // Column to x: 8 * 151 + 150 = 1358. Row to y: 16 * 38 - 12 = 596, then 4 lines up a frame.
       EXPECT_EQ(Xof(5111), 8 * 151 + 150);
       EXPECT_EQ(Yof(5111), 16 * 38 - 12);
       EXPECT_EQ(YTrack(5111, 3, ShotUpFrame), (Ints{592, 588, 584}));
       // The shot table counter before the hit, so the row can check that the hit adds exactly
       // one.
       const int counter = S(kShotTable);
       HeroOver(5111);
       EXPECT_EQ(EnergyLost(ShotUpFrame), 300);
       EXPECT_TRUE(Alive(227));
       EXPECT_FALSE(Alive(5111));
       // After the hit, the state is left at -50.
       EXPECT_EQ(S(kShotUpA), -50);
       EXPECT_EQ(S(kShotTable), counter + 1);
     }},
    {"FastShotFlies4PixelsLeftAFrameAndCosts1000",
     [] {
       HeroFarBelow();
       ShotLeftFastFrame();
       EXPECT_EQ(Xof(5113), 8 * 167 + 150);
       // 16 * 37 - 16 + 4 - 5 = 575.
       EXPECT_EQ(Yof(5113), 16 * 37 - 16 + 4 - 5);
       // -4 pixels a frame is 2 x units a frame.
       EXPECT_EQ(PixelSteps(5113, 3, ShotLeftFastFrame), Repeat(-4, 3));
       HeroOver(5113);
       EXPECT_EQ(EnergyLost(ShotLeftFastFrame), 1000);
       HeroFarBelow();
       // The burst 209 shows in the frame after the hit.
       ShotLeftFastFrame();
       EXPECT_TRUE(Alive(209)) << "bursts";
     }},
    {"MonsterShotFlies2PixelsLeftToItsEndColumn",
     [] {
       // The gunner the shot starts from is put at 1000, 700.
       PutSprite(5048, 1000, 700);
       // 11 in the slot after kGunnerA is the value at which the shot is fired in the next frame.
       S(kGunnerA + 1) = 11;
       HeroFarBelow();
       ShotLeftFrame();
       EXPECT_EQ(PixelX(5052), 2 * 1000 - 2) << "made at the gunner and flown one frame";
       EXPECT_EQ(Yof(5052), 700);
       EXPECT_EQ(PixelSteps(5052, 3, ShotLeftFrame), Repeat(-2, 3));
       // It bursts within 2 units short of its end column's x, 8 * 100 + 148 = 948.
       RunUntil([] { return Alive(235); }, 100, ShotLeftFrame);
       EXPECT_LT(Xof(235), 8 * 100 + 148);
       EXPECT_GE(Xof(235), 8 * 100 + 148 - 2);
     }},
    {"RightShotFlies4PixelsAFrameAndBurstsOffScreen",
     [] {
       // The gunner is at 1600, 700. The view is placed so the shot starts on the screen without
       // touching the hero.
       PutSprite(5219, 1600, 700);
       S((kGunnerWalkerTimer + 1)) = 11;
       EdgeXAbsPos = 1600;
       EdgeYAbsPos = 600;  // the shot on the screen, below the hero
       ShotRightFrame();
       // Made 8 units right of the gunner, then one 4-pixel (2-unit) step in the same frame: 1610.
       EXPECT_EQ(Xof(5223), 1608 + 2) << "made at the gunner and flown one frame";
       EXPECT_EQ(Yof(5223), 728);
       EXPECT_EQ(PixelSteps(5223, 3, ShotRightFrame), Repeat(4, 3));
       RunUntil([] { return Alive(209); }, 200, ShotRightFrame);
       // With the view at 1600, it bursts between 1761 and 1906, the end column's x. The screen's
       // right edge ends its flight first.
       EXPECT_LT(Xof(209), 8 * 220 + 146) << "burst off the screen, short of its end column";
       EXPECT_GE(Xof(209), 1600 + 161) << "at the right edge of the screen";
       EXPECT_EQ(Energy, 5000);
       // After the burst the arming slot is set to 1000. The row puts it back to 11 to fire again.
       EXPECT_EQ(S((kGunnerWalkerTimer + 1)), 1000);
       S((kGunnerWalkerTimer + 1)) = 11;
       // The reap clears the first shot's burst before the second shot is made.
       Reap();
       ShotRightFrame();
       HeroOver(5223);
       EXPECT_EQ(EnergyLost(ShotRightFrame), 200);
     }},
    {"BossBombFallsAskewAndBurstsOnTheFloor",
     [] {
       // A 32 by 32 boss at 900, 1400. The bomb starts 8 units right of it and 38 lines below.
       PutSprite(5089, 900, 1400, 32, 32);
       HeroFarBelow();
       BombFrame();
       EXPECT_EQ(Xof(5273), 908);
       EXPECT_EQ(Yof(5273), 1438);
       EXPECT_EQ(PixelSteps(5273, 2, BombFrame), Repeat(-1, 2));
       EXPECT_EQ(YTrack(5273, 2, BombFrame), (Ints{1447, 1450}));
       // Runs until the floor burst appears, with the hero far below, so no energy is lost.
       const int lost = EnergyLost([] { RunUntil([] { return Alive(200); }, 100, BombFrame); });
       EXPECT_EQ(lost, 0);
       // The burst lies within the 3 lines below 16 * 101 - 14 = 1602.
       EXPECT_GT(Yof(200), 16 * 101 - 14);
       EXPECT_LE(Yof(200), 16 * 101 - 14 + 3);
       EXPECT_EQ(S(kBossBombFirst), 0);
     }},
    {"CannonShotCosts1000InFlight",
     [] {
       HeroFarBelow();
       // The shot is 5049, at column 179, row 15, with its state in kCannonShotA. It ends at state
       // 18, and 240 is passed as its burst.
       auto frame = [] { CannonShotUp(5049, 179, 15, kCannonShotA, 18, 240); };
       frame();
       // Column to x: 8 * 179 + 150 = 1582. It then rises 3 lines a frame.
       EXPECT_EQ(Xof(5049), 8 * 179 + 150);
       EXPECT_EQ(YTrack(5049, 2, frame), (Ints{225, 222}));
       HeroOver(5049);
       EXPECT_EQ(EnergyLost(frame), 1000);
       // Touching the hero sets the state to 18, its last.
       EXPECT_EQ(S(kCannonShotA), 18) << "its flight ends";
     }},
};

// ---- helicopters and bombers ----

void BomberFrame() {
  // The bomber trio is 5080 to 5082. The 0 and 325 are passed as the script passes them, and its
  // state is kept in kStartHeliGunner.
  BomberTrio(5080, 0, 325, kStartHeliGunner, 120);
  // Reaping each frame lets bombs and bursts vanish between frames as they would on screen.
  Reap();
}

// A trio of the start area as its script flies it: the hero's x that wakes
// it, the x it is made at for that x, which way it flies, its keys and slots.
struct Trio {
  // The label for SCOPED_TRACE.
  const char* what;
  // The trio is made only with the view close to trigger_x. start_x is the x of its first sprite
  // before its first step.
  int trigger_x, start_x;
  int key, shot_key;
  // The slot whose value goes 2 while it sinks, 4 when it has fired, and 5 when it climbs away.
  Slot state_slot;
  int side;  // pixels a frame sideways
  // The shot's x offset from the flyer when it is made, and its pixels per frame.
  int shot_dx, shot_step;
};
// shape 0 is the flying shape and shape 1 the standing one, with its third part 5091.
void MiniHeliFrame(int shape) { MiniHeli(5089, 102, 95, kBoss, kBossShape, shape); }

const ObjectRow kFlyers[] = {
    {"BomberFliesInDiagonallyThenLeftAndDropsItsChainOfBombs",
     [] {
       EdgeXAbsPos = 200;
       EdgeYAbsPos = 200;
       // The first frame makes all three parts, 16 units apart.
       BomberFrame();
       ExpectAllAlive({5080, 5081, 5082});
       EXPECT_EQ(Xof(5081) - Xof(5080), 16);
       EXPECT_EQ(Xof(5082) - Xof(5080), 32);
       // First it comes in down and left: 1 pixel and 4 lines a frame for 8 frames, from 184 to
       // 216.
       EXPECT_EQ(PixelSteps(5081, 8, BomberFrame), Repeat(-1, 8));
       EXPECT_EQ(YTrack(5081, 8, BomberFrame), (Ints{188, 192, 196, 200, 204, 208, 212, 216}));
       // Then it flies level, 3 pixels a frame, at 216.
       EXPECT_EQ(PixelSteps(5081, 3, BomberFrame), Repeat(-3, 3)) << "then 3 pixels a frame";
       EXPECT_EQ(Yof(5081), 216);
       RunUntil([] { return Alive(5095); }, 100, BomberFrame);
       const int drop_y = Yof(5095);
       // Bombs leave 16 + 4 lines below the flyer.
       EXPECT_EQ(drop_y, 216 + 16 + 4);
       EXPECT_LT(Xof(5081) - 76, 200 + 32);
       RunUntil([] { return Alive(200); }, 100, BomberFrame);
       // 13 frames of 4 lines until the bomb bursts as sprite 200.
       EXPECT_EQ(Yof(200), drop_y + 13 * 4) << "the bomb falls 4 lines a frame and bursts";
       EXPECT_FALSE(Alive(5096));
       BomberFrame();
       // The next bomb, 5096, is made in the frame after the burst.
       EXPECT_TRUE(Alive(5096)) << "the next bomb follows the burst";
       HeroOver(200);
       EXPECT_EQ(EnergyLost(BomberFrame), 100) << "standing in the burst";
     }},
    {"BomberLeavesOnlyOnceAllThreePartsAreOffScreen",
     [] {
       // In its zone it flies left past the hero and goes when the middle
       // part is left of the view and the whole trio is out of sight.
       EdgeXAbsPos = 200;
       EdgeYAbsPos = 200;
       BomberFrame();
       ASSERT_TRUE(Alive(5081));
       bool all_off = false;
       int middle_x = 0;
       const int frames = RunUntil([] { return !Alive(5080) && !Alive(5081) && !Alive(5082); }, 300,
                                   [&all_off, &middle_x] {
                                     all_off = SpriteOffScreen(5080) && SpriteOffScreen(5081) && SpriteOffScreen(5082);
                                     middle_x = Xof(5081);
                                     BomberFrame();
                                   });
       ASSERT_LT(frames, 300);
       EXPECT_TRUE(all_off) << "not while a part is still in sight";
       // The middle part was more than 20 units left of the view when the trio left.
       EXPECT_LT(middle_x, 200 - 20);
       // Out of its zone, late in its run, a trio still in sight flies on
       // and goes once it is out of sight.
       ResetSpriteTable();
       // Clearing every script slot restarts the trio's state machine.
       for (int i = 0; i < kScriptSlotCount; ++i) ScriptSlots[i] = 0;
       EdgeXAbsPos = 200;
       Run(3, BomberFrame);
       // Moving the view to 400 takes the hero out of the zone partway through the run.
       EdgeXAbsPos = 400;
       RunUntil([] { return S(kStartHeliGunner) >= 145; }, 200, BomberFrame);
       // Puts the three parts at 420, 436 and 452, in sight of view 400, so the trio must keep
       // flying.
       for (int k = 0; k < 3; ++k) SpriteX[FindSprite(5080 + k)] = 420 + 16 * k;
       const int away = RunUntil([] { return !Alive(5081); }, 200,
                                 [&all_off] {
                                   all_off = SpriteOffScreen(5080) && SpriteOffScreen(5081) && SpriteOffScreen(5082);
                                   BomberFrame();
                                 });
       ASSERT_LT(away, 200);
       EXPECT_GT(away, 10) << "flies on while in sight";
       EXPECT_TRUE(all_off);
       // State 0 lets the next trio come.
       EXPECT_EQ(S(kStartHeliGunner), 0) << "the next trio may come";
     }},
    {"TrioFliesInSinksFiresAndClimbsAway",
     [] {
       // The start area of the trios' layout, the hero high enough for them.
       const Trio trios[] = {
           {"from the right", 182, 182 - 4 + 190, 5514, 5123, kStartFlyerA, -2, -2, -4},
           {"from the left", 247, 178, 5517, 5113, kStartFlyerB, 3, 38, 4},
       };
       // Each trio starts from an empty table and cleared slots. The two cases do not share state.
       for (const Trio& t : trios) {
         SCOPED_TRACE(t.what);
         ResetSpriteTable();
         // Clears every script slot, so the second trio is not suppressed by the first one's
         // state.
         for (int i = 0; i < kScriptSlotCount; ++i) ScriptSlots[i] = 0;
         V(kPickStartArea) = 1;
         const auto frame = UpperZonesFrame;
         const int key = t.key, shot_key = t.shot_key;
         const Slot state = t.state_slot;
         EdgeYAbsPos = 200;
         // Both 5 below and 5 above the trigger make nothing. Only the 4 below that the row uses
         // next makes the trio.
         for (int x : {t.trigger_x - 5, t.trigger_x + 5}) {
           EdgeXAbsPos = x;
           Run(3, frame);
           EXPECT_FALSE(Alive(key)) << "waits for the hero at " << x;
         }
         EdgeXAbsPos = t.trigger_x - 4;
         EXPECT_TRUE(CreatedAll(Changes(frame), {key, key + 1, key + 2}));
         // PixelX counts two per unit, so the trio is made at start_x and takes one step in the
         // same frame. For example, 2 * 368 - 2 = 734 for the trio from the right.
         EXPECT_EQ(PixelX(key), 2 * t.start_x + t.side) << "made where the script says";
         EXPECT_EQ(Yof(key), 255);
         EXPECT_EQ(Xof(key + 2) - Xof(key), 32);
         EXPECT_EQ(PixelSteps(key, 3, frame), Repeat(t.side, 3)) << "flies in";
         EXPECT_EQ(Yof(key), 255);
         RunUntil([state] { return S(state) == 2; }, 200, frame);
         // It sinks 2 lines a frame from 255.
         EXPECT_EQ(YTrack(key, 3, frame), (Ints{257, 259, 261})) << "sinks";
         RunUntil([state] { return S(state) == 4; }, 200, frame);
         ASSERT_TRUE(Alive(shot_key)) << "fires";
         // The shot is made at the flyer's x plus shot_dx, 20 lines below it.
         EXPECT_EQ(Xof(shot_key), Xof(key) + t.shot_dx);
         EXPECT_EQ(Yof(shot_key), Yof(key) + 20);
         EXPECT_GE(Yof(key), 269 + 3 - 1);
         EXPECT_EQ(PixelSteps(shot_key, 2, frame), Repeat(t.shot_step, 2));
         // The flyer has started to climb, so its next y is less than its current y plus 2.
         EXPECT_LT(YTrack(key, 1, frame)[0], Yof(key) + 2) << "climbs";
         RunUntil([state] { return S(state) == 5; }, 200, frame);
         EXPECT_EQ(Yof(key), 255);
         // Back at 255, it leaves upwards 3 lines a frame.
         EXPECT_EQ(YTrack(key, 2, frame), (Ints{252, 249})) << "leaves climbing 3 lines a frame";
         HeroOver(key);
         EXPECT_EQ(EnergyLost(frame), 50);
         // The shot may already have burst. It is only checked while it is still on the field.
         if (Alive(shot_key)) {
           HeroOver(shot_key);
           EXPECT_EQ(EnergyLost(frame), 750);
         }
       }
     }},
    {"SmallHelicopterChangesShapeInPlaceAndFallsWhenShotDown",
     [] {
       HeroFarBelow();
       MiniHeliFrame(0);
       // Column to x: 8 * 102 + 148 = 964. Row to y: 16 * 95 - 20 = 1500. The second part is 16
       // units right.
       EXPECT_EQ(Xof(5089), 8 * 102 + 148);
       EXPECT_EQ(Yof(5089), 16 * 95 - 20);
       EXPECT_EQ(Xof(5090), 8 * 102 + 164);
       EXPECT_FALSE(Alive(5091));
       // Each part cycles through its own four images.
       EXPECT_EQ(ImageCycle(5089, 8, [] { MiniHeliFrame(0); }), (Ints{176, 177, 178, 179}));
       EXPECT_EQ(ImageCycle(5090, 8, [] { MiniHeliFrame(0); }), (Ints{180, 181, 182, 183}));
       MiniHeliFrame(1);
       // Switching to the standing shape makes the third part. None of the three parts is doubled.
       for (int key : {5089, 5090, 5091}) EXPECT_EQ(CountAlive(key), 1) << "the standing shape";
       for (int key : {5089, 5090, 5091}) {
         // Parts 5089, 5090 and 5091 use slots 184 to 187, 188 to 191 and 192 to 195.
         const int first = 184 + 4 * (key - 5089);
         EXPECT_EQ(ImageCycle(key, 8, [] { MiniHeliFrame(1); }), (Ints{first, first + 1, first + 2, first + 3})) << key;
       }
       EXPECT_EQ(Xof(5089), 964);
       // In the standing shape the second part moves to 10 units right of the first, and the third
       // sits 40 lines below.
       EXPECT_EQ(Xof(5090), 964 + 10);
       EXPECT_EQ(Yof(5091), 1500 + 40);
       Reap();
       // No bursts are made by changing shape.
       ExpectNoneAlive({239, 240});
       HeroOver(5089);
       EXPECT_EQ(EnergyLost([] { MiniHeliFrame(1); }), 50);
       HeroFarBelow();
       // 30 is the count from which the shot-down sequence runs. At 36 the first burst, 201,
       // appears 3 units left of the helicopter.
       S(kBoss) = 30;
       RunUntil([] { return S(kBoss) == 36; }, 10, [] { MiniHeliFrame(1); });
       EXPECT_TRUE(Alive(201));
       EXPECT_EQ(Xof(201), 964 - 3);
       // By count 66 bursts 202 and 203 are out, and the third part falls 4 lines a frame.
       RunUntil([] { return S(kBoss) == 66; }, 40, [] { MiniHeliFrame(1); });
       ExpectAllAlive({202, 203});
       EXPECT_EQ(YTrack(5091, 3, [] { MiniHeliFrame(1); }), (Ints{1544, 1548, 1552})) << "falls";
       // At 999 all three parts are removed.
       RunUntil([] { return S(kBoss) == 999; }, 60, [] { MiniHeliFrame(1); });
       ExpectNoneAlive({5089, 5090, 5091});
     }},
};

// ---- gunners ----

const ObjectRow kGunners[] = {
    {"LowerGunnersComeOutOnceTheHeroIsDownAndStayAwayAfterAStartThere",
     [] {
       // The hero down on the middle floor left of x 1275.
       const auto frame = UpperZonesFrame;
       // View 1100, 765 puts the hero on the middle floor, left of x 1275.
       EdgeXAbsPos = 1100;
       EdgeYAbsPos = 765;
       frame();
       // The first frame only arms the gunner. It is made in the next frame.
       EXPECT_FALSE(Alive(5204)) << "armed in the first frame";
       EXPECT_TRUE(CreatedAll(Changes(frame), {5204, 5205, 5206}));
       // Column to x: 8 * 160 + 146 = 1426. Row to y: 16 * 58 - 32 = 896.
       EXPECT_EQ((objecttest::Place{Xof(5204), Yof(5204)}), (objecttest::Place{8 * 160 + 146, 16 * 58 - 32}));
       Run(3, frame);
       EXPECT_FALSE(Alive(5207)) << "the second waits for the first to be shot down";
       // A timer value of 21 brings the second gunner out in the next frame.
       S(kGunnerLowerTimer) = 21;
       EXPECT_TRUE(CreatedAll(Changes(frame), {5207, 5208, 5209}));
       EXPECT_EQ((objecttest::Place{Xof(5207), Yof(5207)}), (objecttest::Place{8 * 169 + 146, 16 * 58 - 32}));
       // A start at the middle floor's place keeps them away.
       ResetSpriteTable();
       for (int i = 0; i < kScriptSlotCount; ++i) ScriptSlots[i] = 0;
       // Marks a start at the middle floor's place. From then on the zone makes neither gunner,
       // even with the hero there.
       Level2PlaceOneMarks();
       Run(5, frame);
       ExpectNoneAlive({5204, 5207});
     }},
    {"PatrollingGunnerGoesUpAndDown2LinesAndFiresAtItsLine",
     [] {
       auto frame = [] { GunnerPatrol(5225, 160, 60, kGunner5225Hits, 672, 976, kGunner5225Direction); };
       HeroFarBelow();
       frame();
       // Column to x: 8 * 160 + 148 = 1428. Row to y: 16 * 60 - 32 = 928. Its other parts sit 8
       // units left and 26 lines below.
       EXPECT_EQ(Xof(5225), 8 * 160 + 148);
       EXPECT_EQ(Yof(5225), 16 * 60 - 32);
       EXPECT_EQ(Xof(5226), 8 * 160 + 140);
       EXPECT_EQ(Yof(5227), 16 * 60 - 6);
       EXPECT_EQ(YTrack(5225, 3, frame), (Ints{926, 924, 922}));
       EXPECT_EQ(ImageCycle(5225, 16, frame), (Ints{30, 31, 32, 33, 34, 35, 36, 37})) << "its body's eight frames";
       RunUntil([] { return Yof(5227) <= 852; }, 100, frame);
       // By then the slot after the hits slot is at least 12, the gunner's shot armed.
       EXPECT_GE(S(kGunner5225Hits + 1), 12) << "armed at its line";
       // Direction 1 means it has turned at the top. 5227 is above 672, and the body then goes
       // down 2 lines a frame.
       RunUntil([] { return S(kGunner5225Direction) == 1; }, 300, frame);
       EXPECT_LT(Yof(5227), 672);
       EXPECT_EQ(YTrack(5225, 2, frame), (Ints{Yof(5225) + 2, Yof(5225) + 4})) << "and down again";
     }},
    {"MoLGunnerFollowsTheHeroALineAFrame",
     [] {
       auto frame = [] { GunnerMoL(5217, 150, 50, kGunnerWalkerTimer, 608, 928, kGunner5217Frame); };
       EdgeYAbsPos = 800;
       frame();
       // Column to x: 8 * 150 + 144 = 1344. Row to y: 16 * 50 - 29 = 771. The other parts are at
       // 1360, 778 and at 768.
       EXPECT_EQ(Xof(5217), 8 * 150 + 144);
       EXPECT_EQ(Yof(5217), 16 * 50 - 29);
       EXPECT_EQ(Xof(5218), 8 * 150 + 160);
       EXPECT_EQ(Yof(5218), 16 * 50 - 22);
       EXPECT_EQ(Yof(5219), 16 * 50 - 32);
       // With the hero's view at 800, below the gunner, it moves down a line a frame toward him.
       EXPECT_EQ(YTrack(5217, 3, frame), (Ints{772, 773, 774}));
       EXPECT_EQ(YTrack(5219, 1, frame), (Ints{772}));
       // 72 above the gunner's y puts the hero level with it.
       EdgeYAbsPos = Yof(5217) - 72;
       Run(11, frame);
       EXPECT_EQ(S((kGunnerWalkerTimer + 1)), 11) << "level with the hero it arms its shot";
     }},
    {"MoLPatrolGoesDown2LinesAndFiresAtItsLine",
     [] {
       auto frame = [] {
         // The patrol is 5231, at column 150, row 30. Its limits are 672 and 976, with frame,
         // direction and hits slots of its own.
         GunnerMoLPatrol(5231, 150, 30, kGunner5231Hits, 672, 976, kGunner5231Frame, kGunner5231Direction);
       };
       HeroFarBelow();
       frame();
       // Column to x: 8 * 150 + 140 = 1340. Row to y: 16 * 30 - 29 = 451.
       EXPECT_EQ(Xof(5231), 8 * 150 + 140);
       EXPECT_EQ(Yof(5231), 16 * 30 - 29);
       EXPECT_EQ(Xof(5232), 8 * 150 + 156);
       EXPECT_EQ(Yof(5233), 16 * 30 - 32);
       // Direction 1 sends it down 2 lines a frame.
       S(kGunner5231Direction) = 1;
       EXPECT_EQ(YTrack(5231, 3, frame), (Ints{453, 455, 457}));
       // Body and gun go through their eight images, two frames each.
       EXPECT_EQ(ImageCycle(5231, 16, frame), (Ints{126, 127, 128, 129, 130, 131, 132, 133}));
       EXPECT_EQ(ImageCycle(5233, 16, frame), (Ints{134, 135, 136, 137, 138, 139, 140, 141}));
       RunUntil([] { return Yof(5231) >= 827; }, 300, frame);
       EXPECT_GE(S(kGunner5231Hits + 1), 12);
     }},
    {"HeliGunnerFollowsTheHeroTwoLinesAFrame",
     [] {
       auto frame = [] { HeliGunner(5086, 49, 10, kHeliGunnerHits, 50, 250); };
       EdgeYAbsPos = 200;
       frame();
       // Column to x: 8 * 49 + 148 = 540, with its parts 16 and 32 units right. Row to y: 16 * 10
       // - 20 = 140.
       EXPECT_EQ(Xof(5086), 8 * 49 + 148);
       EXPECT_EQ(Xof(5087), 8 * 49 + 164);
       EXPECT_EQ(Xof(5088), 8 * 49 + 180);
       EXPECT_EQ(Yof(5088), 16 * 10 - 20);
       // With the hero below it, it moves down 2 lines a frame.
       EXPECT_EQ(YTrack(5086, 3, frame), (Ints{142, 144, 146}));
       EXPECT_EQ(Yof(5088), 146);
       EdgeYAbsPos = 900;  // far above it: it stops at its bottom
       RunUntil([] { return Yof(5086) >= 250; }, 100, frame);
       Run(5, frame);
       // It goes no lower than one line past 250, even with the hero far below.
       EXPECT_LE(Yof(5086), 251);
     }},
    {"ShotDownGunnersFallAndEndTheirWay",
     [] {
       auto mol = [] { GunnerMoL(5217, 150, 50, kGunnerWalkerTimer, 608, 928, kGunner5217Frame); };
       HeroFarBelow();
       mol();
       for (int k = 0; k < 3; ++k) SpriteY[FindSprite(5217 + k)] = 700;
       // 66 in the timer slot starts the shot-down fall.
       S(kGunnerWalkerTimer) = 66;
       EXPECT_EQ(YTrack(5217, 3, mol), (Ints{703, 706, 709})) << "a MO-L gunner falls 3 lines a frame";
       // At 999 the wreck has hit the ground, between 826 and 829. It has been replaced by the
       // bursts 219 to 221.
       RunUntil([] { return S(kGunnerWalkerTimer) == 999; }, 100, mol);
       EXPECT_GT(Yof(5217), 826);
       EXPECT_LE(Yof(5217), 826 + 3);
       ExpectAllAlive({219, 220, 221});
       ExpectNoneAlive({5217, 5218, 5219});
       // The helicopter gunner falls 4 lines a frame and goes without bursts.
       ResetSpriteTable();
       auto heli = [] { HeliGunner(5086, 49, 10, kHeliGunnerHits, 50, 250); };
       heli();
       // The helicopter gunner's fall starts at 66 as well.
       S(kHeliGunnerHits) = 66;
       EXPECT_EQ(YTrack(5088, 3, heli), (Ints{144, 148, 152}));
       RunUntil([] { return S(kHeliGunnerHits) == 999; }, 100, heli);
       // It goes without any bursts: 219 is not made.
       ExpectNoneAlive({5086, 5087, 5088, 219});
     }},
    {"AFallingWreckTakesAllThreePartsDown",
     [] {
       // Each falling wreck: every part steps down each frame, and shows
       // the picture it falls with.
       struct Wreck {
         // Label for SCOPED_TRACE.
         const char* name;
         std::function<void()> frame;
         int key;
         // The slot that 66 is written to, to start the fall.
         Slot hits;
         // Lines per frame each part falls.
         int step;
         // An entry of -1 skips the image check for that part.
         int images[3];  // -1: the part keeps counting its frames
       };
       const Wreck wrecks[] = {
           {"L3_MO1 gunner", [] { Gunner(5046, 196, 38, kGunnerA, 384, 900); }, 5046, kGunnerA, 4, {32, 28, 29}},
           {"MO-L gunner",
            [] { GunnerMoL(5217, 150, 50, kGunnerWalkerTimer, 608, 928, kGunner5217Frame); },
            5217,
            kGunnerWalkerTimer,
            3,
            {-1, 125, -1}},
           {"helicopter gunner",
            [] { HeliGunner(5086, 49, 10, kHeliGunnerHits, 50, 250); },
            5086,
            kHeliGunnerHits,
            4,
            {81, 85, 89}},
       };
       for (const Wreck& w : wrecks) {
         SCOPED_TRACE(w.name);
         ResetSpriteTable();
         HeroFarBelow();
         w.frame();
         // Six frames let each part's image move off its first slot. The fall's image is then a
         // change the row can see.
         for (int n = 0; n < 6; ++n) w.frame();  // the parts animate a while
         // The parts are put at 600, 610 and 620, so that each part's step can be measured on its
         // own.
         for (int k = 0; k < 3; ++k) SpriteY[FindSprite(w.key + k)] = 600 + 10 * k;
         S(w.hits) = 66;
         // The first frame of the fall sets the images. The body's y is taken after it.
         w.frame();
         const int body = Yof(w.key);
         for (int k = 0; k < 3; ++k) {
           const int at = FindSprite(w.key + k);
           const int image = w.images[k];
           if (image >= 0) {
             EXPECT_EQ(SpriteImage[at], SlotImage(image)) << "part " << k;
           }
         }
         // One frame per part: two frames in all, so the body ends 2 * step below where it was.
         for (int k = 1; k < 3; ++k) {
           const int first = Yof(w.key + k);
           w.frame();
           EXPECT_EQ(Yof(w.key + k) - first, w.step) << "part " << k << " falls with the body";
         }
         EXPECT_EQ(Yof(w.key), body + 2 * w.step);
         // For the first gunner the fall also keeps its parts 9 and 26 lines below the body.
         if (w.key == 5046) {
           EXPECT_EQ(Yof(5047), Yof(5046) + 9);
           EXPECT_EQ(Yof(5048), Yof(5046) + 26);
         }
       }
     }},
};

// ---- walkers, crawlers, bobbers ----

// The arrow platforms' big walker as the script runs it, once the button
// has been pressed, the hero between the platforms in the walker's zone.
void WalkerFrame() { UpperZonesFrame(); }
// Sets the pressed-button flag and puts the view between the platforms, inside the walker's zone.
// Rows call it again after HeroOver moved the view.
void InTheWalkersZone() {
  S(kArrowTouched) = 1;
  EdgeXAbsPos = 1045;
  EdgeYAbsPos = 500;
}

// A walker group of four 32x32 parts 5071..5074 in a 2x2 block.
void WalkerGroup() {
  // PutSprite's x is in units of two pixels. The 16-unit spacing makes the 32-pixel parts touch,
  // and the lower row sits 32 lines below.
  PutSprite(5071, 1000, 800, 32, 32);
  PutSprite(5072, 1016, 800, 32, 32);
  PutSprite(5073, 1000, 832, 32, 32);
  PutSprite(5074, 1016, 832, 32, 32);
}

// The crawler 5249 of the arrow walker, its slots direction, phase, hit.
constexpr Slot kCrawlerD = kArrowCrawlerSlots, kCrawlerP = kArrowCrawlerSlots + 1, kCrawlerH = kArrowCrawlerSlots + 2;
void CrawlerFrame() { MinikFragment(5249, kCrawlerD, kCrawlerP, kCrawlerH, 119, 135, 794, 2, 206, 5258, 5259); }
// The arrow platforms' walker broken and its crawlers burst, the hero
// between the platforms where the walker's zone runs: the splinters of the
// first crawler, on their script slots.
constexpr Slot kSplinterD1 = kArrowCrawlerSlots + 12, kSplinterP1 = kSplinterD1 + 1;
// kSplinterD2 and kSplinterH2 belong to the second splinter, three slots after the first.
constexpr Slot kSplinterD2 = kSplinterD1 + 3, kSplinterH2 = kSplinterD1 + 5;
void SplintersZone() {
  // Bob tables of the crawlers and the splinters that change every step and
  // keep the splinters high enough for the hero over them to stay in the
  // walker's zone.
  for (int slot : {203, 204}) {
    // Entries are 10 plus (slot - 196) * i mod 23, so every value lies in 10..32. For example,
    // slot 203 gives 10, 17, 24, 31, 15, ...
    std::uint8_t* table = HeapBlockAlloc(32);
    for (int i = 0; i < 32; ++i) table[i] = std::uint8_t(10 + (slot - 196) * i % 23);
    ImageSlots[slot] = table;
  }
  S(kArrowTouched) = 1;
  // -1 marks the walker as already broken, so the zone runs its crawlers and splinters.
  S(kWalker) = -1;
  EdgeXAbsPos = 1045;
  EdgeYAbsPos = 500;
}
// The splinters are run by the same script zones as everything else.
void PairFrame() { UpperZonesFrame(); }

const ObjectRow kWalkers[] = {
    {"BigWalkerPacesAPixelAFrameHurtsAndBreaksIntoFourCrawlers",
     [] {
       // The first frame in the zone makes the walker's four parts, with no other sprite.
       InTheWalkersZone();
       EXPECT_EQ(Changes(WalkerFrame).created, Keys({5241, 5242, 5243, 5244}));
       EXPECT_EQ(Xof(5241), 8 * 122 + 144);
       EXPECT_EQ(Yof(5241), 16 * 51 - 12);
       EXPECT_EQ(Xof(5242), 8 * 122 + 160);
       EXPECT_EQ(Yof(5244), 16 * 51 + 20);
       // Every part paces a pixel a frame, right first.
       EXPECT_EQ(PixelSteps(5241, 3, WalkerFrame), Repeat(1, 3));
       EXPECT_EQ(PixelSteps(5244, 2, WalkerFrame), Repeat(1, 2));
       HeroOver(5241);
       // HeroOver moves the view, so the next line puts the hero back in the zone before the long
       // run.
       EXPECT_EQ(EnergyLost(WalkerFrame), 200);
       InTheWalkersZone();
       // It turns at 8 * 135 + 148 + 2 = 1230, then paces a pixel a frame left.
       RunUntil([] { return S(kWalkerDirection) == 1; }, 2000, WalkerFrame);
       EXPECT_EQ(Xof(5241), 8 * 135 + 148 + 2) << "turns at its right column";
       EXPECT_EQ(PixelSteps(5241, 3, WalkerFrame), Repeat(-1, 3));
       const int x = Xof(5241);
       // 7 in the hit slot breaks it in the next frame.
       S(kWalker) = 7;
       const Change c = Changes(WalkerFrame);
       // The break makes five bursts and four crawlers and removes the walker.
       EXPECT_TRUE(CreatedAll(c, {201, 202, 203, 204, 205, 5249, 5250, 5251, 5252}));
       EXPECT_EQ(c.removed, Keys({5241, 5242, 5243, 5244}));
       // Where the walker broke; the script moves the crawlers on in the
       // same frame, one step each.
       EXPECT_NEAR(Xof(5250), x + 20, 2);
       // The crawlers are placed from the walker's x and take one step in the same frame. That
       // step is why the checks allow a margin of 2.
       EXPECT_NEAR(Xof(5252), x + 33, 2);
     }},
    {"WalkerGroupStepsByTheScriptsMoves",
     [] {
       struct Move {
         // BigWalkerStep and BigWalkerStepFast take the group's first key and a move number.
         void (*step)(int, int);
         int move, dx, dy;
       } moves[] = {{BigWalkerStep, 1, 1, 0},    {BigWalkerStep, 4, -1, 0},    {BigWalkerStep, 2, 0, 3},
                    {BigWalkerStep, 3, 0, -3},   {BigWalkerStep, 5, 0, 3},     {BigWalkerStep, 6, 0, -3},
                    {BigWalkerStep, 7, 0, 0},    {BigWalkerStepFast, 1, 2, 0}, {BigWalkerStepFast, 4, -2, 0},
                    {BigWalkerStepFast, 2, 0, 0}};
       // Each move starts from a fresh group and a hero out of reach, so that one move's touch
       // does not affect the next.
       HeroFarBelow();
       for (const Move& m : moves) {
         ResetSpriteTable();
         WalkerGroup();
         // Moves 1 and 4 go right and left, 2 and 5 down, and 3 and 6 up. Move 7 stands still. The
         // fast variant doubles 1 and 4, and its move 2 stands.
         auto frame = [&m] { m.step(5071, m.move); };
         const int y = Yof(5074);
         EXPECT_EQ(PixelSteps(5074, 2, frame), Repeat(m.dx, 2)) << m.move;
         EXPECT_EQ(Yof(5074), y + 2 * m.dy) << m.move;
         // The upper pair stays 32 pixels apart after each move.
         EXPECT_EQ(PixelX(5072) - PixelX(5071), 32) << "the group keeps together";
         HeroOver(5071);
         EXPECT_EQ(EnergyLost(frame), 200) << m.move;
         HeroFarBelow();
       }
     }},
    {"WalkerGroupOfTheOtherLayoutGoesUpLeftDownUpRightDownAndIsGone",
     [] {
       // The middle area with the other layout: the group starts once the
       // hero stands at x 765 below the pit's lines and walks its loop once.
       V(kPickWalkerGroup) = 1;
       // DamagePercent is cleared before the group's loop.
       DamagePercent = 0;
       // View 765, 750 is the stand that starts the group in this layout.
       EdgeXAbsPos = 765;
       EdgeYAbsPos = 750;
       const auto frame = UpperZonesFrame;
       EXPECT_TRUE(CreatedAll(Changes(frame), {5071, 5072, 5073, 5074}));
       // The group is made with its first part at 840, 852. The other parts are 16 units right and
       // 32 lines below.
       EXPECT_EQ(Xof(5071), 840);
       EXPECT_EQ(Yof(5071), 852);
       EXPECT_EQ(Xof(5072), 856);
       EXPECT_EQ(Yof(5074), 884);
       struct Leg {
         // A leg runs until the count in kWalkerGroup reaches last. The left and right legs are
         // 155 counts each, and the later up and down legs 33 each, so the loop closes on itself.
         int last, dx, dy;  // the leg's last count, its pixels and lines a frame
       } legs[] = {{33, 0, -3}, {188, -2, 0}, {221, 0, 3}, {254, 0, -3}, {409, 2, 0}, {442, 0, 3}};
       for (const Leg& leg : legs) {
         SCOPED_TRACE(leg.last);
         const int x = PixelX(5074), y = Yof(5074);
         // The frames left in this leg, from the count it starts at. The first leg therefore
         // covers the frames the creating frame already took.
         const int frames = leg.last - S(kWalkerGroup);
         EXPECT_EQ(PixelSteps(5074, frames, frame), Repeat(leg.dx, frames));
         EXPECT_EQ(PixelX(5074), x + frames * leg.dx);
         EXPECT_EQ(Yof(5074), y + frames * leg.dy);
         EXPECT_EQ(PixelX(5072) - PixelX(5071), 32) << "the group keeps together";
       }
       // The frame after the loop's last count removes the whole group.
       EXPECT_EQ(Changes(frame).removed, Keys({5071, 5072, 5073, 5074}));
     }},
    {"LedgeWalkerBobsOnItsTableWhilePacingAndBreaksIntoCrawlers",
     [] {
       // A bob table that changes every step and crosses 0.
       std::uint8_t* table = HeapBlockAlloc(64);
       // Values run from -11 to 11 and change at every step. For example, i = 0 gives -11, i = 1
       // gives -4, and i = 2 gives 3.
       auto bob = [](int i) { return (7 * i) % 23 - 11; };
       for (int i = 0; i < 64; ++i) table[i] = std::uint8_t(std::int8_t(bob(i)));
       ImageSlots[205] = table;
       // View 300, 1270 is on the ledge above the walker's route.
       EdgeXAbsPos = 300;  // on the ledge above the route
       EdgeYAbsPos = 1270;
       const auto frame = LowerZonesFrame;
       EXPECT_TRUE(CreatedAll(Changes(frame), {5299, 5300, 5301, 5302}));
       // Column to x: 8 * 50 + 144 = 544.
       EXPECT_EQ(Xof(5299), 8 * 50 + 144);
       EXPECT_EQ(PixelSteps(5299, 3, frame), Repeat(1, 3)) << "paces right first";
       // The whole walker rides the table, 40 entries round, and turns just
       // past x 548 going right and x 500 going left (columns 44..50).
       Ints turns;
       // It starts at n = 5 because the creating frame and the three steps above have already run.
       for (int n = 5; n <= 140; ++n) {
         const int d = S(kLedgeWalkerDirection);
         frame();
         if (S(kLedgeWalkerDirection) != d) turns.push_back(Xof(5299));
         // The table is read round 40 entries. For example, n = 5 reads entry 4, which is 28 % 23
         // - 11 = -6, so y = 1338.
         const int y = 1332 - bob((n - 1) % 40);
         ASSERT_EQ(Yof(5299), y) << n;
         ASSERT_EQ(Yof(5300), y) << n;
         ASSERT_EQ(Yof(5301), y + 32) << n;
         ASSERT_EQ(Yof(5302), y + 32) << n;
       }
       // Turns are recorded at 8 * 50 + 148 + 2 = 550 going right and 8 * 44 + 148 - 2 = 498 going
       // left.
       EXPECT_EQ(turns, (Ints{8 * 50 + 148 + 2, 8 * 44 + 148 - 2}));
       // 7 in the hit slot breaks it in the next frame.
       S(kLedgeWalkerHits) = 7;
       const objecttest::Place at{Xof(5299), Yof(5299)};
       const Change broke = Changes(frame);
       EXPECT_EQ(broke.removed, Keys({5299, 5300, 5301, 5302}));
       EXPECT_TRUE(CreatedAll(broke, {5303, 5304, 5305, 5306}));
       // Five bursts around where the walker was.
       const objecttest::Place bursts[5] = {
           {at.x, at.y + 10}, {at.x + 12, at.y}, {at.x + 25, at.y + 30}, {at.x + 5, at.y + 40}, {at.x + 28, at.y + 60}};
       for (int b = 0; b < 5; ++b) EXPECT_EQ((objecttest::Place{Xof(201 + b), Yof(201 + b)}), bursts[b]) << 201 + b;
     }},
    {"CrawlerBobsOnItsTableAtItsSpeedAndSplitsAfterFourHits",
     [] {
       HeroFarBelow();
       // A crawler placed by hand, in place of one made by the walker's break.
       PutSprite(5249, 1150, 800, 32, 32);
       // Direction 1 sends it right and 0 sends it left, 2 pixels a frame either way.
       S(kCrawlerD) = 1;
       S(kCrawlerP) = 0;
       EXPECT_EQ(PixelSteps(5249, 3, CrawlerFrame), Repeat(2, 3));
       for (int n = 0; n < 30; ++n) {
         const int p = S(kCrawlerP);
         CrawlerFrame();
         // The phase read before the frame is the table entry the frame uses. For example, phase 1
         // of slot 203 reads 17, so y = 794 + 38 - 17 = 815.
         EXPECT_EQ(Yof(5249), 794 + 38 - Level2TableByte(203, p)) << p;
       }
       S(kCrawlerD) = 0;
       EXPECT_EQ(PixelSteps(5249, 2, CrawlerFrame), Repeat(-2, 2));
       HeroOver(5249);
       EXPECT_EQ(EnergyLost(CrawlerFrame), 25);
       HeroFarBelow();
       const int x = Xof(5249), y = Yof(5249);
       // 4 in the hit slot makes the next frame burst it.
       S(kCrawlerH) = 4;
       const Change c = Changes(CrawlerFrame);
       EXPECT_EQ(c.created, Keys({206, 5258, 5259}));
       EXPECT_EQ(c.removed, Keys({5249}));
       // The second splinter is made 4 units right of and 3 lines below the first.
       EXPECT_EQ(Xof(5259), Xof(5258) + 4);
       EXPECT_EQ(Yof(5259), Yof(5258) + 3);
       EXPECT_LE(std::abs(Xof(5258) - x), 2);
       EXPECT_LE(std::abs(Yof(5258) - y), 64);
       // After splitting, the hit slot is left at -1.
       EXPECT_EQ(S(kCrawlerH), -1);
     }},
    {"QuartetCrawlersGo2334PixelsAFrame",
     [] {
       SplintersZone();
       for (int k = 0; k < 4; ++k) {
         PutSprite(5249 + k, 1150, 800, 32, 32);
         // Each crawler uses three slots, direction, phase and hit, 3 apart per crawler. Their
         // phases start at 0, 7, 14 and 21.
         S(kArrowCrawlerSlots + 3 * k) = 1;
         S(kArrowCrawlerSlots + 3 * k + 1) = 7 * k;
       }
       // The four crawlers go at 2, 3, 3 and 4 pixels a frame.
       const int speeds[4] = {2, 3, 3, 4};
       for (int n = 0; n < 3; ++n) {
         int before[4], phase[4];
         for (int k = 0; k < 4; ++k) {
           before[k] = PixelX(5249 + k);
           phase[k] = S(kArrowCrawlerSlots + 3 * k + 1);
         }
         UpperZonesFrame();
         for (int k = 0; k < 4; ++k) {
           EXPECT_EQ(PixelX(5249 + k) - before[k], speeds[k]) << 5249 + k;
           // All four bob on the same slot-203 table from the same base, 814 - 20 + 38 = 832.
           EXPECT_EQ(Yof(5249 + k), 814 - 20 + 38 - Level2TableByte(203, phase[k])) << 5249 + k;
         }
       }
     }},
    {"EachCrawlerOfABrokenWalkerBurstsUnderItsOwnKeyIntoItsTwoSplinters",
     [] {
       struct Group {
         int crawler, splinter;
         Slot slots;
         int left, right, base_y;
       } groups[] = {{5249, 5258, kArrowCrawlerSlots, 119, 135, 814}, {5303, 5312, kLedgeCrawlerSlots, 44, 52, 1343}};
       HeroFarBelow();
       for (const Group& g : groups) {
         for (int k = 0; k < 4; ++k) {
           SCOPED_TRACE(g.crawler + k);
           ResetSpriteTable();
           PutSprite(g.crawler + k, 8 * g.left + 200, g.base_y - 30, 32, 32);
           // The hit slot of crawler k is the third of its three slots. 4 there bursts it in the
           // next call.
           S(g.slots + 3 * k + 2) = 4;
           const Change c =
               Changes([&g] { WalkerCrawlersAndSplinters(g.crawler, g.splinter, g.slots, g.left, g.right, g.base_y); });
           // Crawler k bursts as 206 + k into splinters splinter + 2k and splinter + 2k + 1. For
           // example, ledge crawler 5305 becomes 208, 5316 and 5317.
           EXPECT_EQ(c.created, Keys({206 + k, g.splinter + 2 * k, g.splinter + 2 * k + 1}));
           EXPECT_EQ(c.removed, Keys({g.crawler + k}));
         }
       }
     }},
    {"SplintersGo2PixelsAFrameOppositeWaysAndBurstAfterThreeHits",
     [] {
       SplintersZone();
       // Two splinters 2 units and 3 lines apart, as a crawler's split makes them.
       PutSprite(5258, 1150, 800);
       PutSprite(5259, 1152, 803);
       // With both direction slots at 0, the two splinters go opposite ways.
       EXPECT_EQ(PixelSteps(5258, 2, PairFrame), Repeat(-2, 2)) << "the first splinter with 0 goes left";
       EXPECT_EQ(PixelSteps(5259, 2, PairFrame), Repeat(2, 2)) << "the second with 0 goes right";
       S(kSplinterD1) = 1;
       S(kSplinterD2) = 1;
       EXPECT_EQ(PixelSteps(5258, 2, PairFrame), Repeat(2, 2));
       EXPECT_EQ(PixelSteps(5259, 2, PairFrame), Repeat(-2, 2));
       const int p = S(kSplinterP1);
       PairFrame();
       // The phase read before the frame is the entry used: y = 814 - 18 + 50 - table byte = 846 -
       // byte.
       EXPECT_EQ(Yof(5258), 814 - 18 + 50 - Level2TableByte(204, p));
       // 3 in the second splinter's hit slot bursts it in the next frame, as sprite 211. Its slot
       // is then left at -1.
       S(kSplinterH2) = 3;
       const Change c = Changes(PairFrame);
       EXPECT_EQ(c.created, Keys({211}));
       EXPECT_EQ(c.removed, Keys({5259}));
       EXPECT_EQ(S(kSplinterH2), -1);
       HeroOver(5258);
       EXPECT_EQ(EnergyLost(PairFrame), 25);
     }},
    {"SplintersTurnJustPastTheirColumns",
     [] {
       // Columns 119..135: a splinter going right turns once it is past
       // x 1228, one going left once it is below x 1100 (x counts 2 units
       // per 4 pixels). The second splinter reads its direction the other
       // way round.
       SplintersZone();
       struct Case {
         int key;
         Slot direction;
         int right;  // the slot's value that sends it right
       } cases[] = {{5258, kSplinterD1, 1}, {5259, kSplinterD2, 0}};
       for (const Case& c : cases) {
         SCOPED_TRACE(c.key);
         ResetSpriteTable();
         // Starting at 1220, 10 units short of the right turn, a splinter sent right turns there
         // first.
         PutSprite(c.key, 1220, 800);
         S(c.direction) = c.right;
         Ints turns;
         // The loop ends after two turns or 200 frames, whichever comes first.
         for (int n = 0; n < 200 && turns.size() < 2; ++n) {
           const int d = S(c.direction);
           PairFrame();
           if (S(c.direction) != d) turns.push_back(Xof(c.key));
         }
         // The right turn is at 8 * 135 + 148 + 2 = 1230 and the left turn at 8 * 119 + 148 - 2 =
         // 1098.
         EXPECT_EQ(turns, (Ints{8 * 135 + 148 + 2, 8 * 119 + 148 - 2}));
       }
     }},
    {"BobbersGoTheirSpeedsBetweenTheirLimitsOnTheirTableAndHurt",
     [] {
       // The middle area's five bobbers as its script runs them, the hero
       // left of them and above their lines, on a bob table whose entries
       // all differ.
       struct Bobber {
         // Each bobber's key, where it is made, its pixels a frame, and the table entry it shows
         // after the first frame.
         int key, x, y, speed, first_entry;
       } bobbers[] = {{5125, 400, 650, 2, 20},
                      {5126, 390, 690, 1, 30},
                      {5127, 410, 680, 2, 0},
                      {5128, 420, 690, 1, 0},
                      {5129, 386, 700, 2, 10}};
       // Entries are 7 * i mod 64. Because 7 and 64 share no factor, all 64 entries differ. For
       // example, entry 20 is 140 mod 64 = 12.
       DistinctTable(205, 64);
       // View 300, 450 puts the hero left of the bobbers and above their lines.
       EdgeXAbsPos = 300;
       EdgeYAbsPos = 450;
       const auto frame = UpperZonesFrame;
       EXPECT_TRUE(CreatedAll(Changes(frame), {5125, 5126, 5127, 5128, 5129}));
       for (const Bobber& b : bobbers)
         EXPECT_EQ((objecttest::Place{Xof(b.key), Yof(b.key)}), (objecttest::Place{b.x, b.y})) << b.key;
       // They start at phases 20, 30, 40, 50 and 10; past 40 a phase wraps
       // to the table's first entry.
       frame();
       // With entry 20 read as 12, bobber 5125 stands at 702 - 12 = 690.
       for (const Bobber& b : bobbers) EXPECT_EQ(Yof(b.key), 702 - Level2TableByte(205, b.first_entry)) << b.key;
       int turns[5] = {0, 0, 0, 0, 0};
       for (int n = 0; n < 300; ++n) {
         // Each bobber's pixel x, unit x and direction are taken before the frame and compared
         // after it.
         int x[5], units[5], dir[5];
         for (int k = 0; k < 5; ++k) {
           x[k] = PixelX(bobbers[k].key);
           units[k] = Xof(bobbers[k].key);
           dir[k] = S(kBobberDirectionFirst + 2 * k);
         }
         frame();
         for (int k = 0; k < 5; ++k) {
           const Bobber& b = bobbers[k];
           SCOPED_TRACE(b.key);
           const int now = S(kBobberDirectionFirst + 2 * k);
           // Direction 0 moves it right by its speed, and any other value moves it left.
           ASSERT_EQ(PixelX(b.key) - x[k], now == 0 ? b.speed : -b.speed) << n;
           if (now != dir[k]) {
             ++turns[k];
             // A bobber that turns left was at unit 450, and one that turns right was at unit 402.
             EXPECT_EQ(units[k], now == 1 ? 450 : 402) << "turns at its limit";
           }
           const int p = S(kBobberPhaseFirst + k);
           // The phase stays in 1..40, and the y uses the entry one below it.
           ASSERT_GE(p, 1);
           ASSERT_LE(p, 40);
           EXPECT_EQ(Yof(b.key), 702 - Level2TableByte(205, p - 1)) << n;
         }
       }
       for (int k = 0; k < 5; ++k) EXPECT_GE(turns[k], 2) << bobbers[k].key;
       // Moves the other four 300 lines down, so only 5125 touches the hero.
       for (int key = 5126; key <= 5129; ++key) SpriteY[FindSprite(key)] += 300;  // only the first where the hero is
       HeroOver(5125);
       EXPECT_EQ(EnergyLost(frame), 100);
     }},
};

// ---- path flyers and the extras they drop ----

using FlyerRoutine = void (*)(int, Slot, Slot, int, int);
using DropRoutine = void (*)(int, Slot, int, Slot, Slot);
// The last low flyer's hits and the extra it drops, its phase and drift.
constexpr Slot kHits = kWaveLowHits5, kDrop = kFlyersLowExtra, kDrift = kFlyersLowExtra + 1;

// Rows for the path flyers and the extras their last low flyer drops.
const ObjectRow kDrops[] = {
    {"PathFlyersCost50OnTouch",
     [] {
       // Each of the three routines is run with the same keys, slots and bursts 229 and 230.
       for (FlyerRoutine fly : {FixedPathFlyer, FixedPathFlyerUp, SineFlyer}) {
         ResetSpriteTable();
         // Clears both hit slots before each routine, so every flyer starts unhit.
         S(kWaveLowHits1) = S(kWaveLowHits1 + 1) = 0;
         auto frame = [fly] { fly(5281, kWaveLowHits1, kWaveLowHits1 + 1, 229, 230); };
         frame();
         // Moves part 5282 away, so only the body touches the hero.
         SpriteY[FindSprite(5282)] += 300;  // only the body where the hero is
         HeroOver(5281);
         EXPECT_EQ(EnergyLost(frame), 50);
       }
     }},
    {"PathFlyersAreABigBodyAndTwoSmallPartsWhereTheirPathsStart",
     [] {
       struct Case {
         FlyerRoutine fly;
         int body_x, body_y;
       } cases[] = {{FixedPathFlyer, 2114, 1552}, {FixedPathFlyerUp, 786, 1552}, {SineFlyer, 1666, 1580}};
       // Each part's offset from the body and its drawn size.
       struct Part {
         int dx, dy, size;
       } parts[] = {{0, 0, 32}, {-8, 9, 16}, {2, 26, 16}};
       HeroFarBelow();
       for (const Case& c : cases) {
         ResetSpriteTable();
         // Clears the hit slots before each routine.
         S(kWaveLowHits1) = S(kWaveLowHits1 + 1) = 0;
         EXPECT_EQ(Changes([&c] { c.fly(5281, kWaveLowHits1, kWaveLowHits1 + 1, 229, 230); }).created,
                   Keys({5281, 5282, 5283}));
         for (int k = 0; k < 3; ++k) {
           SCOPED_TRACE(5281 + k);
           const int i = FindSprite(5281 + k);
           EXPECT_EQ((objecttest::Place{SpriteX[i], SpriteY[i]}),
                     (objecttest::Place{c.body_x + parts[k].dx, c.body_y + parts[k].dy}));
           EXPECT_EQ(SpriteWidth[i], parts[k].size);
           EXPECT_EQ(SpriteHeight[i], parts[k].size);
         }
       }
     }},
    {"DroppedExtrasDriftFromTheirRangesAndRestOnTheirFloors",
     [] {
       struct Case {
         DropRoutine drop;
         // x8 is the position tried, drift the expected drift flag, and floor the line the extra
         // comes to rest on.
         int x8, drift, floor;
       };
       // Each end of each range drifts, one step outside it does not.
       const struct {
         DropRoutine drop;
         int floor;
         int ranges[4][2];
       } routines[] = {{ExtraDrop, 1660, {{1884, 1904}, {1932, 1952}, {1978, 2000}, {2028, 2048}}},
                       {ExtraDropSine, 1628, {{1348, 1376}, {1428, 1456}, {1508, 1536}, {1588, 1616}}},
                       {ExtraDropPathUp, 1621, {{542, 560}, {590, 608}, {638, 658}, {684, 704}}}};
       std::vector<Case> cases;
       for (const auto& r : routines) {
         for (const auto& [low, high] : r.ranges) {
           // For each range, both of its ends and the two positions one step outside it. For
           // example, ExtraDrop's first range gives 1884 and 1904 with drift, and 1883 and 1905
           // without.
           for (const auto& [x8, drift] : {std::pair{low, 1}, {high, 1}, {low - 1, 0}, {high + 1, 0}})
             cases.push_back({r.drop, x8, drift, r.floor});
         }
       }
       for (const Case& c : cases) {
         SCOPED_TRACE(c.x8);
         ResetSpriteTable();
         // Clears PlacedExtraCount, so each case's drop is counted from zero.
         PlacedExtraCount = 0;
         S(kDrop) = 0;
         // 3 hits set with the drop state at 0 makes the first call drop extra 4.
         S(kHits) = 3;
         // The flyer is put 8 units left of x8.
         PutSprite(5293, c.x8 - 8, 1500);
         c.drop(5293, kHits, 4, kDrop, kDrift);
         EXPECT_EQ(S(kDrift), c.drift);
         const int e = ExtraSpriteIndex(4);
         ASSERT_GE(e, 0);
         // The extra's position in pixels: two per unit plus its fine x.
         const int x = 2 * SpriteX[e] + SpriteFineX[e];
         // The drop is done once its state reaches 1000.
         RunUntil([] { return S(kDrop) >= 1000; }, 200, [&c] { c.drop(5293, kHits, 4, kDrop, kDrift); });
         EXPECT_EQ(SpriteY[e], c.floor);
         // 1, 2 and then 1 pixel a frame over its hop: 3 + 8 + 15 pixels.
         EXPECT_EQ(2 * SpriteX[e] + SpriteFineX[e] - x, c.drift ? 26 : 0);
       }
     }},
};

// ---- the table ----

std::vector<ObjectRow> AllRows() {
  // Concatenates all eight groups into one table for the instantiation.
  std::vector<ObjectRow> rows;
  // Takes each array by reference, so std::begin and std::end give its full extent.
  auto add = [&rows](const auto& group) { rows.insert(rows.end(), std::begin(group), std::end(group)); };
  add(kMechanisms);
  add(kHazards);
  add(kFire);
  add(kShots);
  add(kFlyers);
  add(kGunners);
  add(kWalkers);
  add(kDrops);
  return rows;
}

// Each instance runs its row's check inside the fixture, after SetUp has placed the hero.
TEST_P(Level2Part1Objects, DoesWhatThePlayerSees) { GetParam().check(); }
// RowName turns each row's name into the test name. gtest rejects duplicate or non-alphanumeric
// names, so every row name across the eight arrays must be unique.
INSTANTIATE_TEST_SUITE_P(Routines, Level2Part1Objects, ::testing::ValuesIn(AllRows()), RowName);

}  // namespace
}  // namespace level2test
