// Level 2's bombers, flying trios and the small helicopter: how they come
// in, fly, fire and leave.
#include <vector>

#include "part1_fixture.h"

namespace level2test {
namespace {

using namespace objecttest;
using namespace rows;
using namespace part1;

// ---- helicopters and bombers ----

// A frame of the start area's zone with its bomber trio in place of the
// flying trios, its killed sprites reaped.
void BomberFrame() {
  // Setting the pick to 0 before every frame keeps the start area on its bomber trio; the trio row
  // sets it to 1 to get the flying trios instead.
  V(kPickStartArea) = 0;
  UpperZonesFrame();
  Reap();
}

// A trio of the start area as its script flies it: the hero's x that wakes
// it, the x it is made at for that x, which way it flies, its keys and slots.
struct Trio {
  const char* what;
  int trigger_x, start_x;
  int key, shot_key;
  Slot state_slot;
  // side and shot_step are pixels a frame; shot_dx is where the shot starts against the first
  // part's x, for example -2 for the trio from the right.
  int side;  // pixels a frame sideways
  int shot_dx, shot_step;
};
// Shape 0 shows parts 5089 and 5090, while shape 1 is the standing shape that adds 5091; the row
// drives kBoss as the helicopter's counter once it is shot.
void MiniHeliFrame(int shape) { MiniHeli(5089, 102, 95, kBoss, kBossShape, shape); }

const ObjectRow kFlyers[] = {
    {"bomber_flies_in_diagonally_then_left_and_drops_its_chain_of_bombs",
     [] {
       EdgeXAbsPos = 200;
       EdgeYAbsPos = 200;
       BomberFrame();
       // The three parts stand 16 pixels apart, 5080 leftmost.
       ExpectAllAlive({5080, 5081, 5082});
       EXPECT_EQ(Xof(5081) - Xof(5080), 16);
       EXPECT_EQ(Xof(5082) - Xof(5080), 32);
       // Eight frames of 1 pixel left while sinking 4 lines a frame (188 to 216), then level
       // flight at 3 pixels a frame.
       EXPECT_EQ(PixelSteps(5081, 8, BomberFrame), Repeat(-1, 8));
       EXPECT_EQ(YTrack(5081, 8, BomberFrame), (Ints{188, 192, 196, 200, 204, 208, 212, 216}));
       EXPECT_EQ(PixelSteps(5081, 3, BomberFrame), Repeat(-3, 3)) << "then 3 pixels a frame";
       EXPECT_EQ(Yof(5081), 216);
       RunUntil([] { return Alive(5095); }, 100, BomberFrame);
       const int drop_y = Yof(5095);
       // The bomb appears 20 lines below the middle part: 216 + 16 + 4 = 236.
       EXPECT_EQ(drop_y, 216 + 16 + 4);
       // The drop comes once the middle part, less 76, is left of 232, the view's x 200 plus 32.
       EXPECT_LT(Xof(5081) - 76, 200 + 32);
       RunUntil([] { return Alive(200); }, 100, BomberFrame);
       // Thirteen frames of 4 lines carry it from 236 to 288, where burst 200 is made.
       EXPECT_EQ(Yof(200), drop_y + 13 * 4) << "the bomb falls 4 lines a frame and bursts";
       EXPECT_FALSE(Alive(5096));
       BomberFrame();
       EXPECT_TRUE(Alive(5096)) << "the next bomb follows the burst";
       HeroOver(200);
       EXPECT_EQ(EnergyLost(BomberFrame), 100) << "standing in the burst";
     }},
    {"bomber_leaves_only_once_all_three_parts_are_off_screen",
     [] {
       // In its zone it flies left past the hero and goes when the middle
       // part is left of the view and the whole trio is out of sight.
       EdgeXAbsPos = 200;
       EdgeYAbsPos = 200;
       BomberFrame();
       ASSERT_TRUE(Alive(5081));
       bool all_off = false;
       int middle_x = 0;
       // all_off and middle_x are taken before each frame, so they hold the trio as it was in the
       // frame before its last part went.
       const int frames = RunUntil([] { return !Alive(5080) && !Alive(5081) && !Alive(5082); }, 300,
                                   [&all_off, &middle_x] {
                                     all_off = SpriteOffScreen(5080) && SpriteOffScreen(5081) && SpriteOffScreen(5082);
                                     middle_x = Xof(5081);
                                     BomberFrame();
                                   });
       ASSERT_LT(frames, 300);
       EXPECT_TRUE(all_off) << "not while a part is still in sight";
       EXPECT_LT(middle_x, 200 - 20);
       // Out of its zone, late in its run, a trio still in sight flies on
       // and goes once it is out of sight.
       ResetSpriteTable();
       ClearScriptSlots();
       EdgeXAbsPos = 200;
       // Three frames in the zone start the run; the view then moves to 400, out of the zone, and
       // the run goes on until the gunner slot reaches 145.
       Run(3, BomberFrame);
       EdgeXAbsPos = 400;
       RunUntil([] { return S(kStartHeliGunner) >= 145; }, 200, BomberFrame);
       // Moving the parts to 420, 436 and 452 puts them back in sight, so they must fly on before
       // going.
       for (int k = 0; k < 3; ++k) SpriteX[FindSprite(5080 + k)] = 420 + 16 * k;
       const int away = RunUntil([] { return !Alive(5081); }, 200,
                                 [&all_off] {
                                   all_off = SpriteOffScreen(5080) && SpriteOffScreen(5081) && SpriteOffScreen(5082);
                                   BomberFrame();
                                 });
       ASSERT_LT(away, 200);
       EXPECT_GT(away, 10) << "flies on while in sight";
       EXPECT_TRUE(all_off);
       // Going clears the slot to 0, which lets another trio start.
       EXPECT_EQ(S(kStartHeliGunner), 0) << "the next trio may come";
     }},
    {"trio_flies_in_sinks_fires_and_climbs_away",
     [] {
       // The start area of the trios' layout, the hero high enough for them.
       const Trio trios[] = {
           {"from the right", 182, 182 - 4 + 190, 5514, 5123, kStartFlyerA, -2, -2, -4},
           {"from the left", 247, 178, 5517, 5113, kStartFlyerB, 3, 38, 4},
       };
       for (const Trio& t : trios) {
         SCOPED_TRACE(t.what);
         ResetSpriteTable();
         ClearScriptSlots();
         V(kPickStartArea) = 1;
         const auto frame = UpperZonesFrame;
         const int key = t.key, shot_key = t.shot_key;
         const Slot state = t.state_slot;
         EdgeYAbsPos = 200;
         // Five pixels either side of the trigger wakes nothing, while four left of it makes all
         // three parts.
         for (int x : {t.trigger_x - 5, t.trigger_x + 5}) {
           EdgeXAbsPos = x;
           Run(3, frame);
           EXPECT_FALSE(Alive(key)) << "waits for the hero at " << x;
         }
         EdgeXAbsPos = t.trigger_x - 4;
         EXPECT_TRUE(CreatedAll(Changes(frame), {key, key + 1, key + 2}));
         // For the trio from the right the script's x is 182 - 4 + 190 = 368, so PixelX is 2 * 368
         // - 2 = 734 after its first frame.
         EXPECT_EQ(PixelX(key), 2 * t.start_x + t.side) << "made where the script says";
         EXPECT_EQ(Yof(key), 255);
         EXPECT_EQ(Xof(key + 2) - Xof(key), 32);
         EXPECT_EQ(PixelSteps(key, 3, frame), Repeat(t.side, 3)) << "flies in";
         EXPECT_EQ(Yof(key), 255);
         // State 2 sinks 2 lines a frame from 255, state 4 fires a shot 20 lines below the first
         // part, and state 5 climbs away from 255 at 3 lines a frame.
         RunUntil([state] { return S(state) == 2; }, 200, frame);
         EXPECT_EQ(YTrack(key, 3, frame), (Ints{257, 259, 261})) << "sinks";
         RunUntil([state] { return S(state) == 4; }, 200, frame);
         ASSERT_TRUE(Alive(shot_key)) << "fires";
         EXPECT_EQ(Xof(shot_key), Xof(key) + t.shot_dx);
         EXPECT_EQ(Yof(shot_key), Yof(key) + 20);
         EXPECT_GE(Yof(key), 269 + 3 - 1);
         EXPECT_EQ(PixelSteps(shot_key, 2, frame), Repeat(t.shot_step, 2));
         const int before_climb = Yof(key);
         EXPECT_LT(YTrack(key, 1, frame)[0], before_climb) << "climbs";
         RunUntil([state] { return S(state) == 5; }, 200, frame);
         EXPECT_EQ(Yof(key), 255);
         EXPECT_EQ(YTrack(key, 2, frame), (Ints{252, 249})) << "leaves climbing 3 lines a frame";
         HeroOver(key);
         // Touching a part costs 50; the shot, if still alive, costs 750.
         EXPECT_EQ(EnergyLost(frame), 50);
         if (Alive(shot_key)) {
           HeroOver(shot_key);
           EXPECT_EQ(EnergyLost(frame), 750);
         }
       }
     }},
    {"small_helicopter_changes_shape_in_place_and_falls_when_shot_down_on_test_arguments",
     [] {
       HeroFarBelow();
       MiniHeliFrame(0);
       // 8 * 102 + 148 = 964 and 16 * 95 - 20 = 1500; the second part is 16 pixels right of the
       // first.
       EXPECT_EQ(Xof(5089), 8 * 102 + 148);
       EXPECT_EQ(Yof(5089), 16 * 95 - 20);
       EXPECT_EQ(Xof(5090), 8 * 102 + 164);
       EXPECT_FALSE(Alive(5091));
       // Each part cycles through its own four images.
       EXPECT_EQ(ImageCycle(5089, 8, [] { MiniHeliFrame(0); }), (Ints{176, 177, 178, 179}));
       EXPECT_EQ(ImageCycle(5090, 8, [] { MiniHeliFrame(0); }), (Ints{180, 181, 182, 183}));
       MiniHeliFrame(1);
       for (int key : {5089, 5090, 5091}) EXPECT_EQ(CountAlive(key), 1) << "the standing shape";
       for (int key : {5089, 5090, 5091}) {
         // Shape 1 gives each part four images of its own: 184, 188 and 192 onward.
         const int first = 184 + 4 * (key - 5089);
         EXPECT_EQ(ImageCycle(key, 8, [] { MiniHeliFrame(1); }), (Ints{first, first + 1, first + 2, first + 3})) << key;
       }
       EXPECT_EQ(Xof(5089), 964);
       EXPECT_EQ(Xof(5090), 964 + 10);
       EXPECT_EQ(Yof(5091), 1500 + 40);
       Reap();
       // No bursts exist before the helicopter is shot.
       ExpectNoneAlive({239, 240});
       HeroOver(5089);
       EXPECT_EQ(EnergyLost([] { MiniHeliFrame(1); }), 50);
       HeroFarBelow();
       // Setting the counter to 30 starts the shot-down run: burst 201 at 36, three pixels left of
       // the first part, and bursts 202 and 203 by 66.
       S(kBoss) = 30;
       RunUntil([] { return S(kBoss) == 36; }, 10, [] { MiniHeliFrame(1); });
       EXPECT_TRUE(Alive(201));
       EXPECT_EQ(Xof(201), 964 - 3);
       RunUntil([] { return S(kBoss) == 66; }, 40, [] { MiniHeliFrame(1); });
       ExpectAllAlive({202, 203});
       // The third part falls 4 lines a frame, and at 999 every part is gone.
       EXPECT_EQ(YTrack(5091, 3, [] { MiniHeliFrame(1); }), (Ints{1544, 1548, 1552})) << "falls";
       RunUntil([] { return S(kBoss) == 999; }, 60, [] { MiniHeliFrame(1); });
       ExpectNoneAlive({5089, 5090, 5091});
     }},
};

class Level2Flyers : public Part1Rows {};
TEST_P(Level2Flyers, DoesWhatThePlayerSees) { GetParam().check(); }
INSTANTIATE_TEST_SUITE_P(Part1, Level2Flyers, ::testing::ValuesIn(kFlyers), RowName);

TEST_F(Part1, BomberSpawnsRelativeToTheView) {
  struct Case {
    int x, want;
  } cases[] = {{100, 290}, {200, 330}};
  for (const Case& c : cases) {
    ResetSpriteTable();
    // Zeroing the gunner slot lets each case make a new bomber.
    S(kStartHeliGunner) = 0;
    EdgeXAbsPos = c.x;
    EdgeYAbsPos = 200;
    BomberFrame();
    EXPECT_EQ(Xof(5080), c.want);
    EXPECT_EQ(Yof(5080), 152);
  }
}

TEST_F(Level2, AFlyingTrioWaitsForItsTrigger) {
  EdgeXAbsPos = 100;
  EdgeYAbsPos = 200;
  // At x 100 ten frames leave flyer A idle and unmade; at 178, four left of its trigger, it enters
  // state 1 and makes all three parts, through 5516.
  for (int n = 0; n < 10; ++n) StartAreaFrame();
  EXPECT_EQ(S(kStartFlyerA), 0);
  EXPECT_LT(FindSprite(5514), 0);
  EdgeXAbsPos = 178;
  StartAreaFrame();
  EXPECT_EQ(S(kStartFlyerA), 1) << "flying in";
  EXPECT_GE(FindSprite(5516), 0);
}

}  // namespace
}  // namespace level2test
