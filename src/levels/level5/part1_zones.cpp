// The zones of level 5's first part, run once a frame by the part script
// after the water and air rule: the shore, the lagoon, the flooded shaft and
// the cave, the climb, the door, the lift section, the captain's cabin with
// his speech, the shore walk and the three teleporter routes below it.
#include "engine/blocks.h"
#include "engine/enemy_bar.h"
#include "engine/energy_score.h"
#include "engine/extras.h"
#include "engine/game_state.h"
#include "engine/marker_angel.h"
#include "engine/scroller.h"
#include "engine/sprites.h"
#include "levels/common/jump_profiles.h"
#include "levels/common/lifts.h"
#include "levels/common/sprite_keys.h"
#include "levels/common/zone.h"
#include "levels/common/zone_extras.h"
#include "levels/level5/level5_private.h"
#include "levels/level5/slots.h"
#include "platform/controls.h"
#include "platform/random.h"
#include "platform/sprite_draw.h"

using namespace level5;
using level5kit::Touches;

namespace {

// Writes the right-edge and up-edge stick values into the inputs, frame by frame, during scripted
// stretches.
void HoldStick() {
  JoyX = StickRightEdge;
  JoyY = StickUpEdge;
}

// A teleporter with its jump: `before` runs, the jump with the nine view
// values, then `after`.
template <class Before, class After>
int Teleporter(int key, int x, int y, const int (&view)[9], Before before, After after) {
  // The result is passed back so callers can react to kTeleStarted; before and after run only on
  // the jump frame.
  const int r = Level5Teleporter(key, x, y);
  if (r == kTeleJump) {
    before();
    Level5TeleportJump(view);
    after();
  }
  return r;
}
// Empty callback for a teleporter with nothing to do on one side of the jump.
void Nothing() {}

// Floor row: 183 at first, 184 between and 185 at last; if first equals last, only 185 stays.
void RowOfFloor(int first, int last, int row) {
  ReplaceBlock(first, row, 0, 183);
  for (int c = first + 1; c < last; ++c) ReplaceBlock(c, row, 0, 184);
  ReplaceBlock(last, row, 0, 185);
}

// ---- Z1, Z2, Z14: crabs ----
struct CrabRow {
  // shell is the first of three consecutive shell keys. left and right bound the patrol, and the
  // dx/dy pairs go to CrabPart1 unchanged.
  int x1, x2, y1, y2, key, x, y, shell, dx1, dy1, dx2, dy2, dx3, dy3;
  Slot state, anim;
  int burst, left, right;
  Slot dir;
};
// CrabPart1 runs before CrabPatrol each frame.
void Crab(const CrabRow& c) {
  CrabPart1({.x1 = c.x1,
             .x2 = c.x2,
             .y1 = c.y1,
             .y2 = c.y2,
             .crab = c.key,
             .x = c.x,
             .y = c.y,
             .shell1 = c.shell,
             .shell2 = c.shell + 1,
             .shell3 = c.shell + 2,
             .dx1 = c.dx1,
             .dy1 = c.dy1,
             .dx2 = c.dx2,
             .dy2 = c.dy2,
             .dx3 = c.dx3,
             .dy3 = c.dy3,
             .state_slot = c.state,
             .anim_slot = c.anim,
             .burst_key = c.burst});
  CrabPatrol(c.key, c.left, c.right, c.dir);
}
// Shore crabs; Level5Part1Zones runs them only for X below 410, Y below 610, and while any of
// their states is non-negative.
constexpr CrabRow kShoreCrabs[] = {
    {0,   400, 0,   600,           7000, 212, 309, 7007, -5, -1, 0, -5, 5, 2, kShoreCrab1State, kShoreCrab1Anim,
     200, 184, 216, kShoreCrab1Dir},
    {0,   400, 0,   600,           7001, 254, 344, 7010, -5, -1, 0, -5, 5, 3, kShoreCrab2State, kShoreCrab2Anim,
     201, 236, 262, kShoreCrab2Dir},
    {0,   400, 0,   600,           7002, 312, 409, 7013, -5, -2, 0, -5, 5, 1, kShoreCrab3State, kShoreCrab3Anim,
     202, 310, 328, kShoreCrab3Dir},
};
// Lagoon crabs, run while X is below 810 and Y below 610.
constexpr CrabRow kLagoonCrabs[] = {
    {0,
     800,
     0,
     600,
     7862,
     460,
     421,
     7832,
     -5,
     -1,
     0,
     -5,
     5,
     2,
     kLagoonCrab1State,
     kLagoonCrab1Anim,
     512,
     456,
     476,
     kLagoonCrab1Dir},
    {0,
     800,
     0,
     600,
     7863,
     508,
     421,
     7835,
     -5,
     -1,
     0,
     -5,
     5,
     2,
     kLagoonCrab2State,
     kLagoonCrab2Anim,
     513,
     504,
     524,
     kLagoonCrab2Dir},
    {0,
     800,
     0,
     600,
     7864,
     604,
     421,
     7838,
     -5,
     -1,
     0,
     -5,
     5,
     2,
     kLagoonCrab3State,
     kLagoonCrab3Anim,
     514,
     600,
     620,
     kLagoonCrab3Dir},
    {0,
     800,
     0,
     600,
     7865,
     700,
     421,
     7841,
     -5,
     -1,
     0,
     -5,
     5,
     2,
     kLagoonCrab4State,
     kLagoonCrab4Anim,
     515,
     696,
     716,
     kLagoonCrab4Dir},
    {0,
     800,
     0,
     600,
     7866,
     580,
     469,
     7844,
     -5,
     -1,
     0,
     -5,
     5,
     2,
     kLagoonCrab5State,
     kLagoonCrab5Anim,
     516,
     580,
     628,
     kLagoonCrab5Dir},
    {0,
     800,
     0,
     600,
     7867,
     356,
     469,
     7847,
     -5,
     -1,
     0,
     -5,
     5,
     2,
     kLagoonCrab6State,
     kLagoonCrab6Anim,
     517,
     356,
     508,
     kLagoonCrab6Dir},
    {0,
     800,
     0,
     600,
     7868,
     700,
     469,
     7850,
     -5,
     -1,
     0,
     -5,
     5,
     2,
     kLagoonCrab7State,
     kLagoonCrab7Anim,
     517,
     700,
     716,
     kLagoonCrab7Dir},
};
// Cave crabs; Cave also follows crab 7872 for extra 9.
constexpr CrabRow kCaveCrabs[] = {
    {0,   800, 1005, 3000,         7869, 384, 1189, 7853, -5, -1, 0, -5, 5, 2, kCaveCrab1State, kCaveCrab1Anim,
     219, 384, 436,  kCaveCrab1Dir},
    {0,   800, 1005, 3000,         7870, 312, 1397, 7856, -5, -1, 0, -5, 5, 2, kCaveCrab2State, kCaveCrab2Anim,
     220, 312, 428,  kCaveCrab2Dir},
    {0,   800, 1005, 3000,         7871, 280, 1461, 7859, -5, -1, 0, -5, 5, 2, kCaveCrab3State, kCaveCrab3Anim,
     221, 280, 348,  kCaveCrab3Dir},
    {0,   800, 1005, 3000,         7872, 392, 1461, 7877, -5, -1, 0, -5, 5, 2, kCaveCrab4State, kCaveCrab4Anim,
     222, 392, 460,  kCaveCrab4Dir},
    {0,   800, 1005, 3000,         7873, 344, 1525, 7880, -5, -1, 0, -5, 5, 2, kCaveCrab5State, kCaveCrab5Anim,
     223, 344, 396,  kCaveCrab5Dir},
    {0,   800, 1005, 3000,         7874, 288, 1589, 7883, -5, -1, 0, -5, 5, 2, kCaveCrab6State, kCaveCrab6Anim,
     224, 288, 420,  kCaveCrab6Dir},
};
// Cabin crabs, run for X 801 to 1499 with Y below 500.
constexpr CrabRow kCabinCrabs[] = {
    {800, 1500, 0,    500,           7875, 1228, 376, 7893, -4, -2, 0, -5, 5, 2, kCabinCrab1State, kCabinCrab1Anim,
     517, 1228, 1260, kCabinCrab1Dir},
    {800, 1500, 0,    500,           7876, 1180, 405, 7896, -4, -2, 0, -5, 5, 2, kCabinCrab2State, kCabinCrab2Anim,
     518, 1180, 1196, kCabinCrab2Dir},
};

// ---- wall creatures ----
struct WallRow {
  // left picks WallCreatureLeft over WallCreatureRight; third is 0 in the rows that give no third
  // sprite.
  bool left;
  int x1, x2, y1, y2, body, head, third, x, y;
  Slot hit, state;
  int ignored, pause, wait, burst1, burst2;
};
// Both routines take the same argument struct; only the routine chosen differs.
void Wall(const WallRow& w) {
  (w.left ? WallCreatureLeft : WallCreatureRight)({.x1 = w.x1,
                                                   .x2 = w.x2,
                                                   .y1 = w.y1,
                                                   .y2 = w.y2,
                                                   .body = w.body,
                                                   .head = w.head,
                                                   .third = w.third,
                                                   .x = w.x,
                                                   .y = w.y,
                                                   .hit_slot = w.hit,
                                                   .state_slot = w.state,
                                                   .ignored = w.ignored,
                                                   .pause = w.pause,
                                                   .wait = w.wait,
                                                   .burst1 = w.burst1,
                                                   .burst2 = w.burst2});
}
// Shaft creatures alternate between x 524 and x 556 while going down the shaft.
constexpr WallRow kShaftWalls[] = {
    {false, 200, 700, 80, 1200, 7031, 7032, 0, 524, 512, kShaftWall1Hits, kShaftWall1State, 216, 80, 30, 229, 230},
    {true, 200, 700, 80, 1200, 7033, 7034, 0, 556, 576, kShaftWall2Hits, kShaftWall2State, 217, 75, 20, 231, 232},
    {false, 200, 700, 80, 1200, 7035, 7036, 0, 524, 638, kShaftWall3Hits, kShaftWall3State, 218, 75, 30, 233, 234},
    {true, 200, 700, 80, 1200, 7037, 7038, 0, 556, 702, kShaftWall4Hits, kShaftWall4State, 219, 85, 25, 235, 236},
    {false, 200, 700, 80, 1200, 7039, 7040, 0, 524, 766, kShaftWall5Hits, kShaftWall5State, 220, 78, 26, 237, 238},
    {true, 200, 700, 80, 1200, 7041, 7042, 0, 556, 830, kShaftWall6Hits, kShaftWall6State, 221, 78, 23, 239, 240},
    {false, 200, 700, 80, 1200, 7043, 7044, 0, 524, 894, kShaftWall7Hits, kShaftWall7State, 222, 73, 23, 241, 242},
};
// Cave wall 3 releases extra 0, wall 6 extra 14 and wall 7 extra 12 once their hit slots go
// negative.
constexpr WallRow kCaveWalls[] = {
    {false, 200, 700, 80, 1200, 7046, 7047, 7048, 380, 1150, kCaveWall1Hits, kCaveWall1State, 223, 73, 23, 229, 230},
    {false, 200, 700, 1000, 1800, 7049, 7050, 7051, 452, 1230, kCaveWall2Hits, kCaveWall2State, 224, 73, 30, 231, 232},
    {false, 200, 700, 1000, 1800, 7052, 7053, 7054, 356, 1342, kCaveWall3Hits, kCaveWall3State, 225, 73, 35, 233, 234},
    {false, 200, 700, 1000, 1800, 7055, 7056, 7057, 284, 1406, kCaveWall4Hits, kCaveWall4State, 200, 73, 40, 235, 236},
    {true, 200, 700, 1000, 1800, 7058, 7059, 7060, 468, 1406, kCaveWall5Hits, kCaveWall5State, 201, 80, 30, 237, 238},
    {false, 200, 700, 1000, 1800, 7061, 7062, 7063, 284, 1470, kCaveWall6Hits, kCaveWall6State, 202, 76, 30, 239, 240},
    {true, 200, 700, 1000, 1800, 7064, 7065, 7066, 468, 1470, kCaveWall7Hits, kCaveWall7State, 203, 66, 30, 241, 242},
};
// Climb creatures alternate between x 674 and 642, 90 pixels apart, the spacing of ClimbSequence's
// thresholds. ClimbSequence does not read this table; it reaches wall n's hit slot as
// kClimbWall1Hits + 2*(n-1).
constexpr WallRow kClimbWalls[] = {
    {true, 200, 700, 80, 1450, 7080, 7081, 0, 674, 1516, kClimbWall1Hits, kClimbWall1State, 217, 75, 20, 231, 232},
    {false, 200, 700, 80, 1500, 7082, 7083, 0, 642, 1426, kClimbWall2Hits, kClimbWall2State, 218, 75, 25, 233, 234},
    {true, 200, 700, 80, 1500, 7084, 7085, 0, 674, 1336, kClimbWall3Hits, kClimbWall3State, 219, 75, 20, 235, 236},
    {false, 200, 700, 80, 1500, 7086, 7087, 0, 642, 1246, kClimbWall4Hits, kClimbWall4State, 220, 75, 25, 235, 236},
    {true, 200, 700, 80, 1500, 7088, 7089, 0, 674, 1156, kClimbWall5Hits, kClimbWall5State, 221, 75, 20, 237, 238},
    {false, 200, 700, 80, 1500, 7090, 7091, 0, 642, 1066, kClimbWall6Hits, kClimbWall6State, 222, 75, 25, 239, 240},
    {true, 200, 700, 80, 1500, 7092, 7093, 0, 674, 976, kClimbWall7Hits, kClimbWall7State, 223, 75, 20, 241, 242},
    {false, 200, 700, 80, 1500, 7094, 7095, 0, 642, 886, kClimbWall8Hits, kClimbWall8State, 224, 75, 25, 243, 244},
    {true, 200, 700, 80, 1500, 7096, 7097, 0, 674, 796, kClimbWall9Hits, kClimbWall9State, 225, 75, 20, 219, 220},
    {false, 200, 700, 80, 1500, 7098, 7099, 0, 642, 706, kClimbWall10Hits, kClimbWall10State, 226, 75, 25, 221, 222},
    {true, 200, 700, 80, 1500, 7100, 7101, 0, 674, 616, kClimbWall11Hits, kClimbWall11State, 227, 75, 20, 223, 224},
    {false, 200, 700, 80, 1500, 7102, 7103, 0, 642, 526, kClimbWall12Hits, kClimbWall12State, 228, 75, 25, 225, 226},
};

// ---- Z4: the tree monkeys and their nuts ----
// A nut of the script's check bursts at y 429 or more.
void NutCheck(int nut, int key_base, Slot pause_slot) {
  // Only a nut below y 428 is burst.
  if (!Exists(nut) || bykey::Y(nut) <= 428) return;
  // One shared counter for both checked nuts cycles 0 to 9, so each burst takes the next of ten
  // keys from its base.
  int& k = S(kScriptNutBurst);
  SpawnSmallExplosion(bykey::X(nut), bykey::Y(nut), key_base + k);
  KillSprite(nut);
  k += 1;
  if (k > 9) k = 0;
  // The owner's pause slot is set to -10 or -40, chosen by Random(10).
  S(pause_slot) = Random(10) < 5 ? -10 : -40;
}

// The monkeys run for X 45 to 810 and Y up to 610. Nuts 7023 to 7026 are removed only in the
// strips X 812..814 or Y 612..614.
void TreeMonkeys() {
  const int X = EdgeXAbsPos, Y = EdgeYAbsPos;
  if (45 <= X && X <= 810 && Y <= 610) {
    MonkeyInTree({.x1 = 50,
                  .x2 = 800,
                  .y1 = 0,
                  .y2 = 600,
                  .monkey = 7019,
                  .x = 412,
                  .y = 340,
                  .anim_slot = kTreeMonkey1Anim,
                  .hit_slot = kTreeMonkey1Hits,
                  .burst_key = 200});
    MonkeyInTree({.x1 = 50,
                  .x2 = 800,
                  .y1 = 0,
                  .y2 = 600,
                  .monkey = 7020,
                  .x = 484,
                  .y = 340,
                  .anim_slot = kTreeMonkey2Anim,
                  .hit_slot = kTreeMonkey2Hits,
                  .burst_key = 209});
    MonkeyInTree({.x1 = 50,
                  .x2 = 800,
                  .y1 = 0,
                  .y2 = 600,
                  .monkey = 7021,
                  .x = 580,
                  .y = 340,
                  .anim_slot = kTreeMonkey3Anim,
                  .hit_slot = kTreeMonkey3Hits,
                  .burst_key = 219});
    MonkeyInTree({.x1 = 50,
                  .x2 = 800,
                  .y1 = 0,
                  .y2 = 600,
                  .monkey = 7022,
                  .x = 700,
                  .y = 340,
                  .anim_slot = kTreeMonkey4Anim,
                  .hit_slot = kTreeMonkey4Hits,
                  .burst_key = 229});
    // Monkeys 7019 and 7020 drop nuts and 7021 and 7022 throw them. NutCheck covers only nuts 7023
    // and 7025, with burst bases 512 and 522.
    FallingNut(7019, 7023, kFallingNut1Pause, kFallingNut1Count, 60, 4, 239);
    NutCheck(7023, 512, kFallingNut1Pause);
    FallingNut(7020, 7024, kFallingNut2Pause, kFallingNut2Count, 70, 5, 502);
    NutThrowingMonkey({.monkey = 7021,
                       .nut = 7025,
                       .pause_slot = kNutMonkey1Pause,
                       .count_slot = kNutMonkey1Count,
                       .dir_slot = kNutMonkey1Dir,
                       .face_slot = kNutMonkey1Face,
                       .pause_len = 65,
                       .per_series = 5,
                       .split_x = 511,
                       .burst_key = 512});
    NutCheck(7025, 522, kNutMonkey1Pause);
    NutThrowingMonkey({.monkey = 7022,
                       .nut = 7026,
                       .pause_slot = kNutMonkey2Pause,
                       .count_slot = kNutMonkey2Count,
                       .dir_slot = kNutMonkey2Dir,
                       .face_slot = kNutMonkey2Face,
                       .pause_len = 75,
                       .per_series = 6,
                       .split_x = 637,
                       .burst_key = 522});
  } else if ((812 <= X && X <= 814) || (612 <= Y && Y <= 614)) {
    for (int k = 7023; k <= 7026; ++k) KillSprite(k);
  }
}

// All six fish pairs share one zone and a bite of -25; each row gives its own patrol range and
// period.
void Piranhas() {
  struct PairRow {
    int fish1, fish2, x, y;
    Slot dir, counter, hits;
    int left_x, right_x, period;
  };
  constexpr PairRow kRows[6] = {
      {7027, 7028, 600, 470, kShorePiranhaPair1Dir, kShorePiranhaPair1Counter, kShorePiranhaPair1Hits, 556, 618, 12},
      {7029, 7030, 700, 470, kShorePiranhaPair2Dir, kShorePiranhaPair2Counter, kShorePiranhaPair2Hits, 672, 738, 14},
      {7824, 7825, 356, 476, kLagoonPiranhaPair1Dir, kLagoonPiranhaPair1Counter, kLagoonPiranhaPair1Hits, 356, 436, 16},
      {7826, 7827, 380, 467, kLagoonPiranhaPair2Dir, kLagoonPiranhaPair2Counter, kLagoonPiranhaPair2Hits, 380, 500, 12},
      {7828, 7829, 460, 479, kLagoonPiranhaPair3Dir, kLagoonPiranhaPair3Counter, kLagoonPiranhaPair3Hits, 460, 588, 14},
      {7830, 7831, 708, 466, kLagoonPiranhaPair4Dir, kLagoonPiranhaPair4Counter, kLagoonPiranhaPair4Hits, 708, 764, 13},
  };
  for (const PairRow& r : kRows)
    PiranhaPair({.x1 = 100,
                 .x2 = 800,
                 .y1 = 100,
                 .y2 = 700,
                 .fish1 = r.fish1,
                 .fish2 = r.fish2,
                 .x = r.x,
                 .y = r.y,
                 .dir_slot = r.dir,
                 .counter_slot = r.counter,
                 .hit_slot = r.hits,
                 .bite = -25,
                 .left_x = r.left_x,
                 .right_x = r.right_x,
                 .period = r.period});
}

// Extras 8 and 12 leave their walls with fall_only set, so they only fall to y 511 and 510. Extra
// 35 stays where it is placed.
void HiddenWalls() {
  HiddenExtraWall({.x1 = 400,
                   .x2 = 800,
                   .y1 = 50,
                   .y2 = 800,
                   .kind = 35,
                   .extra_x = 774,
                   .extra_y = 428,
                   .column = 79,
                   .row = 28,
                   .sheet = 3,
                   .block = 67,
                   .burst_key = 213,
                   .state_slot = kHiddenWall1State,
                   .hit_slot = kHiddenWall1Hits,
                   .spot_x = 776,
                   .spot_y = 429,
                   .hits_needed = 2});
  HiddenExtraWall({.x1 = 400,
                   .x2 = 800,
                   .y1 = 50,
                   .y2 = 800,
                   .kind = 8,
                   .extra_x = 770,
                   .extra_y = 492,
                   .column = 78,
                   .row = 31,
                   .sheet = 1,
                   .block = 67,
                   .burst_key = 214,
                   .state_slot = kHiddenWall2State,
                   .hit_slot = kHiddenWall2Hits,
                   .spot_x = 765,
                   .spot_y = 471,
                   .hits_needed = 3});
  ExtraHopOutBounce(8, 511, kHopExtra8, 0, 1);
  HiddenExtraWall({.x1 = 400,
                   .x2 = 800,
                   .y1 = 50,
                   .y2 = 800,
                   .kind = 12,
                   .extra_x = 768,
                   .extra_y = 480,
                   .column = 79,
                   .row = 32,
                   .sheet = 1,
                   .block = 127,
                   .burst_key = 215,
                   .state_slot = kHiddenWall3State,
                   .hit_slot = kHiddenWall3Hits,
                   .spot_x = 773,
                   .spot_y = 487,
                   .hits_needed = 3});
  ExtraHopOutBounce(12, 510, kHopExtra12, 0, 1);
}

// ---- Z8: the cave ----
void Cave() {
  // Called only for X below 600 and Y above 1000.
  for (const WallRow& w : kCaveWalls) Wall(w);
  for (const CrabRow& c : kCaveCrabs) {
    Crab(c);
    // Extra 9 hops to y 1468 while crab 7872's state is -1 or extra 9 is placed.
    if (c.key == 7872 && (S(kCaveCrab4State) == -1 || FindPlacedExtra(9) >= 0))
      ExtraHopOutBounce(9, 1468, kHopExtra9, 0, 0);
  }
  SineOctopus({.x1 = 0,
               .x2 = 800,
               .y1 = 1005,
               .y2 = 3000,
               .octopus = 7887,
               .x = 380,
               .base_y = 1180,
               .left_x = 380,
               .right_x = 476,
               .xdir_slot = kSineOctopus1XDir,
               .phase_slot = kSineOctopus1Phase,
               .hit_slot = kSineOctopus1Hits,
               .burst_key = 229,
               .dx = 2,
               .t = 1,
               .table_slot = kSineTableImage,
               .period = 100});
  SineOctopus({.x1 = 0,
               .x2 = 800,
               .y1 = 1005,
               .y2 = 3000,
               .octopus = 7888,
               .x = 356,
               .base_y = 1292,
               .left_x = 356,
               .right_x = 468,
               .xdir_slot = kSineOctopus2XDir,
               .phase_slot = kSineOctopus2Phase,
               .hit_slot = kSineOctopus2Hits,
               .burst_key = 230,
               .dx = 2,
               .t = 1,
               .table_slot = kSineTableImage,
               .period = 100});
  SineOctopus({.x1 = 0,
               .x2 = 800,
               .y1 = 1005,
               .y2 = 3000,
               .octopus = 7889,
               .x = 284,
               .base_y = 1452,
               .left_x = 284,
               .right_x = 460,
               .xdir_slot = kSineOctopus3XDir,
               .phase_slot = kSineOctopus3Phase,
               .hit_slot = kSineOctopus3Hits,
               .burst_key = 231,
               .dx = 2,
               .t = 1,
               .table_slot = kSineTableImage,
               .period = 100});
  // Extra 0 is released once cave wall 3's hits go negative. The flag stays 1, so the extra is
  // placed through PlaceExtraInZone on every later frame here.
  if (S(kExtra0Released) == 0 && S(kCaveWall3Hits) < 0) S(kExtra0Released) = 1;
  if (S(kExtra0Released) == 1) {
    PlaceExtraInZone(200, 700, 1000, 1800, 0, 360, 1342, kCaveExtra0Taken);
    const int placed = FindPlacedExtra(0);
    if (placed >= 0) {
      const int sprite = PlacedExtras[placed].sprite;
      const int x = SpriteField(SpriteX, sprite);
      // Slides the extra out of the wall: placed at x 360 it moves to 363, 366, 369, then 371, and
      // stays there.
      if (x < 367) MoveSpriteX(sprite, 3);
      else if (x < 370) MoveSpriteX(sprite, 2);
      ExtraHopOutBounce(0, 1408, kHopExtra0, 0, 0);
    }
  }
  PlaceExtraInZone(200, 700, 1000, 1800, 35, 322, 1598, kCaveExtra35Taken);
  PlaceExtraInZone(200, 700, 1000, 1800, 13, 337, 1598, kCaveExtra13Taken);
  // Walls 7 and 6 release extras 12 and 14 the same way, each hopping onto y 1470.
  if (S(kCaveWall7Hits) < 0) {
    PlaceExtraInZone(200, 700, 1000, 1800, 12, 445, 1470, kCaveExtra12Taken);
    ExtraHopOutBounce(12, 1470, kHopCaveExtra12, 0, 0);
  }
  if (S(kCaveWall6Hits) < 0) {
    PlaceExtraInZone(200, 700, 1000, 1800, 14, 300, 1470, kCaveExtra14Taken);
    ExtraHopOutBounce(14, 1470, kHopExtra14, 0, 0);
  }
}

// Pop-up 2 ends with its hit slot at -1, which releases extra 15. Climb and Door check that extra
// 15 is carried, and Door removes it.
void PopUpsAndKey() {
  PopUpCreature({.x1 = 200,
                 .x2 = 700,
                 .y1 = 1000,
                 .y2 = 1800,
                 .creature = 7067,
                 .x = 586,
                 .y = 1573,
                 .hit_slot = kPopUp1Hits,
                 .state_slot = kPopUp1State,
                 .ignored = 203,
                 .pause = 66,
                 .wait = 30,
                 .burst1 = 241,
                 .burst2 = 242});
  PopUpCreature({.x1 = 200,
                 .x2 = 700,
                 .y1 = 1000,
                 .y2 = 1800,
                 .creature = 7068,
                 .x = 636,
                 .y = 1573,
                 .hit_slot = kPopUp2Hits,
                 .state_slot = kPopUp2State,
                 .ignored = 204,
                 .pause = 80,
                 .wait = 40,
                 .burst1 = 243,
                 .burst2 = 244});
  if (S(kPopUp2Hits) < 0) {
    PlaceExtraInZone(200, 700, 1000, 1800, 15, 636, 1586, kExtra15Taken);
    ExtraHopOutBounce(15, 1596, kHopExtra15, 0, 0);
  }
}

// ---- Z10: the climb ----
void ClimbExitJump() {
  // Runs just before the climb exit jump: palette 2, out of water, both figures set to 1. Row 32
  // from column 61 to 65 becomes a floor row over the blocks BlastClimbExit laid.
  TeleportPalette = 2;
  UnderWater = 0;
  HeroFigureB = 1;
  HeroFigureA = 1;
  RowOfFloor(61, 65, 32);
}
void ClimbExitLanded() {
  // After landing: palette back to 0 and fine x 3.
  TeleportPalette = 0;
  FineX = 3;
}

// Runs for X 200 to 780. Outside that, the exit teleporters are removed only in the strip X
// 782..784 with Y below 1000.
void Climb() {
  const int X = EdgeXAbsPos, Y = EdgeYAbsPos;
  if (!(200 <= X && X <= 780)) {
    if (Y < 1000 && 782 <= X && X <= 784) {
      KillSprite(7104);
      KillSprite(7105);
    }
    return;
  }
  RunLift({.a = 400,
           .b = 750,
           .key1 = 7069,
           .key2 = 7070,
           .x = 654,
           .y = 1613,
           .c = kClimbLiftCounter,
           .p = 1127,
           .s = 80,
           .image1 = 66,
           .image2 = 67});
  // The cap sits after RunLift and before ClimbSequence, so the 1208 that stage 14 writes reaches
  // RunLift on the next frame before being capped here.
  if (S(kClimbLiftCounter) >= 1207) S(kClimbLiftCounter) = 1207;
  ClimbSequence();
  for (const WallRow& w : kClimbWalls) Wall(w);
  // The strip Y 1506..1508 at X 588 or more, with extra 15 carried, puts the climb at stage 1. The
  // first time, a 3 by 3 picture from sheet 5 is laid at columns 75..77, rows 26..28, taking block
  // 20*r + c.
  if (X >= 588 && 1506 <= Y && Y <= 1508 && ExtraNotCarried(15) == 0) {
    S(kClimbStage) = 1;
    if (Level5Marker1Shown == 0) {
      Level5Marker1Shown = 1;
      for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) ReplaceBlock(75 + c, 26 + r, 5, 20 * r + c);
      S(kMarker1Blanked) = 0;
    }
  }
  // Both exit teleporters appear once the stage passes 10 or the picture has been laid, and share
  // one view.
  if (S(kClimbStage) > 10 || Level5Marker1Shown == 1) {
    constexpr int kView[9] = {563, 595, 338, 8712, 123, 4, 236, 0, 19764};
    Teleporter(7104, 702, 465, kView, ClimbExitJump, ClimbExitLanded);
    Teleporter(7105, 608, 465, kView, ClimbExitJump, ClimbExitLanded);
  }
}

void Door() {
  // State 0 waits, 2 to 12 open the gate, -1 is done. It triggers at X 700 or more with Y below
  // 390 and extra 15 carried, which is removed.
  int& d = S(kDoorAnimation);
  if (EdgeXAbsPos >= 700 && EdgeYAbsPos < 390 && d == 0 && ExtraNotCarried(15) == 0) {
    d = 1;
    RemoveExtra(15);
    Level5DoorOpened = 1;
  }
  if (d < 1) return;
  d += 1;
  const int v = d;
  if (d >= 13) d = -1;
  // Gate steps fall on ticks 2, 5, 8 and 11 (steps 0 to 3); step 3 is dropped by SinkingGate. The
  // state turns -1 at 13 and never triggers again.
  if (v % 3 == 2) SinkingGate(80, 25, (v - 2) / 3, 0, 0, 3, 115, 3, 135);
}

// ---- Z12, Z13: the lift section ----
void GuardLift(Slot monkey_hit, int left_x, int next_state) {
  // While the guard's hit slot is non-negative the lift counter is capped at 87. Once it goes
  // negative and the counter is below 20, the section moves to next_state and the platform
  // restarts rightward with no pause.
  int& L = S(kLiftSection);
  RunLift({.a = 400,
           .b = 1500,
           .key1 = 7071,
           .key2 = 7072,
           .x = left_x,
           .y = 429,
           .c = kLiftCounter,
           .p = 66,
           .s = 20,
           .image1 = 70,
           .image2 = 71});
  if (S(monkey_hit) >= 0) {
    if (S(kLiftCounter) > 87) S(kLiftCounter) = 87;
  } else if (S(kLiftCounter) < 20) {
    L = next_state;
    S(kPlatformDir) = 0;
    S(kPlatformPause) = 0;
  }
}

void LiftSection() {
  const int X = EdgeXAbsPos, Y = EdgeYAbsPos;
  // Section 0 is the platform 900..924, 1 the lift guarded by monkey 1, 2 the platform 924..996, 3
  // the lift guarded by monkey 2 and 4 the platform 996..1124. All use sprites 7071 and 7072.
  int& L = S(kLiftSection);
  if (600 <= X && X < 1200) {
    // Monkey 1 blinks once the section has left state 0 and while its face slot is 0.
    if (S(kGuardMonkey1Face) == 0 && L > 0)
      BlinkingMonkey({.x1 = 500,
                      .x2 = 1500,
                      .y1 = 0,
                      .y2 = 600,
                      .monkey = 7106,
                      .x = 876,
                      .y = 340,
                      .anim_slot = kGuardMonkey1Anim,
                      .hit_slot = kGuardMonkey1Hits,
                      .burst_key = 502,
                      .blink_slot = kGuardMonkey1Blink});
    // The bar hides once monkey 1's hits go negative while its lift is still the active stage.
    if (S(kGuardMonkey1Hits) < 0 && L == 1) HideEnemyBar();
    if (L == 0) {
      MovingPlatform(400, 1500, 7071, 7072, kPlatformDir, kPlatformPause, 900, 429, 924);
      // Direction 1 with a pause running marks the 30 frames after the platform reached 924. With
      // X past 845 and Y below 325, the guarded lift starts and the enemy bar appears.
      if (X > 845 && Y < 325 && S(kPlatformDir) == 1 && S(kPlatformPause) > 0) {
        ShowEnemyBar();
        L = 1;
      }
    } else if (L == 1) {
      GuardLift(kGuardMonkey1Hits, 924, 2);
    } else if (L == 2) {
      MovingPlatform(400, 1500, 7071, 7072, kPlatformDir, kPlatformPause, 924, 429, 996);
      if (X > 920 && Y < 325 && S(kPlatformDir) == 1 && S(kPlatformPause) > 0) {
        ShowEnemyBar();
        L = 3;
        // The second guarded lift starts its counter from 0.
        S(kLiftCounter) = 0;
      }
    }
    // Nuts fly while Y is 260 or less or a nut is still out, and only with the blink slot
    // negative.
    if ((Y <= 260 || Exists(7108)) && S(kGuardMonkey1Blink) < 0)
      SidewaysNutMonkey({.monkey = 7106,
                         .nut = 7108,
                         .pause_slot = kGuardMonkey1Pause,
                         .count_slot = kGuardMonkey1Count,
                         .dir_slot = kGuardMonkey1Dir,
                         .face_slot = kGuardMonkey1Face,
                         .pause_len = 30,
                         .per_series = 3,
                         .to_right = 1,
                         .ignored = 204});
  }
  // Monkey 2's stretch runs further, to X 1509, covering the last platform.
  if (600 <= X && X < 1510) {
    if (S(kGuardMonkey2Face) == 0 && L > 2)
      BlinkingMonkey({.x1 = 500,
                      .x2 = 1500,
                      .y1 = 0,
                      .y2 = 600,
                      .monkey = 7107,
                      .x = 1052,
                      .y = 340,
                      .anim_slot = kGuardMonkey2Anim,
                      .hit_slot = kGuardMonkey2Hits,
                      .burst_key = 512,
                      .blink_slot = kGuardMonkey2Blink});
    if (S(kGuardMonkey2Hits) < 0 && L == 3) HideEnemyBar();
    if (L == 3) GuardLift(kGuardMonkey2Hits, 996, 4);
    else if (L == 4) MovingPlatform(400, 1500, 7071, 7072, kPlatformDir, kPlatformPause, 996, 429, 1124);
    if ((Y <= 260 || Exists(7109)) && S(kGuardMonkey2Blink) < 0)
      SidewaysNutMonkey({.monkey = 7107,
                         .nut = 7109,
                         .pause_slot = kGuardMonkey2Pause,
                         .count_slot = kGuardMonkey2Count,
                         .dir_slot = kGuardMonkey2Dir,
                         .face_slot = kGuardMonkey2Face,
                         .pause_len = 30,
                         .per_series = 3,
                         .to_right = 0,
                         .ignored = 214});
  }
}

// ---- Z16: the captain's cabin ----
constexpr const char* kSpeech[5][3] = {
    {"Beim Klabautermann !", "Einen lebensgrossen", "Dachs habe ich in meinem"},
    {"ganzen Leben noch nicht", "gesehen. Dann moechte dieser", "Dreikaesehoch auch noch"},
    {"einen alten Seebaeren", "bedrohen... Dass ich nicht", "lache ..."},
    {"Ich werde Dir einmal Zeigen,", "Kleiner, was ich mit solch", "halben Portionen wir Dir"},
    {"zu tun gedenke...", "Mehr als Fischfutter taugst", "Du ja eh nicht !!!"},
};

void Speech() {
  // P below 0 counts up and above 1 counts down. At 1, the page waits until fire 1 reads 0 or
  // TalkTimer300() gives 0, then the text area is redrawn and P set to -4. A page set to P 5 stays
  // at least five frames, and the next one is drawn four frames after clearing.
  int& P = S(kSpeechPacing);
  int& G = S(kSpeechPage);
  if (P < 0) {
    P += 1;
  } else if (P > 1) {
    P -= 1;
  } else if ((P == 1 && JoyFire1 == 0) || TalkTimer300() == 0) {
    RefreshMapRect(141, 20, 15, 2);
    TalkFrames = 0;
    P = -4;
  }
  // G only reaches the drawing with 0 to 4, matching kSpeech's five pages of three lines each,
  // drawn 12 pixels apart.
  if (G == 0 || (G >= 1 && G <= 4 && P == 0)) {
    for (int line = 0; line < 3; ++line) DrawTextLine(141, 20, kSpeech[G][line], 12 * line);
    G += 1;
    P = 5;
  }
  // After the last page: G and P to -1, the scene to 4, columns 143 to 146 of row 27 emptied, the
  // picture flashed and three bursts.
  if (G == 5 && P == 0) {
    G = -1;
    P = -1;
    S(kCaptainScene) = 4;
    TalkFrames = 0;
    for (int c = 143; c <= 146; ++c) ReplaceBlock(c, 27, 0, 0);
    S(kPictureFlash) = 1;
    SpawnExplosion(1298, 416, 209);
    SpawnExplosion(1306, 416, 210);
    SpawnExplosion(1314, 416, 211);
  }
}

// True at the first listed key that Touches reports.
bool AnyTouches(std::initializer_list<int> keys) {
  for (int k : keys)
    if (Touches(k)) return true;
  return false;
}

void Cabin() {
  // Called for X 1001 to 1499 and Y below 650 until kWayToPart2Open is set. Scene 0 waits for X
  // 1240. Scene 1 opens door pair 1 and pushes the group, scene 2 holds the stick, scene 3 runs
  // Speech and scene 4 follows it.
  int& St = S(kCaptainScene);
  PlaceExtraInZone(1000, 1500, 10, 650, 35, 1264, 382, kCabinExtra35Taken);
  // Both door states start from 1 at once; pair 1 only advances while the scene is 1, pair 2 on
  // every frame.
  if (S(kDoorPair1State) == 0) S(kDoorPair1State) = 1;
  if (S(kDoorPair2State) == 0) S(kDoorPair2State) = 1;
  if (St == 1)
    RisingDoorPair({.x1 = 1000,
                    .x2 = 1500,
                    .y1 = 100,
                    .y2 = 550,
                    .door = 7110,
                    .top1 = 7111,
                    .top2 = 7112,
                    .x = 1240,
                    .y = 360,
                    .arrow1 = 7121,
                    .arrow2 = 7122,
                    .arrow3 = 7123,
                    .arrow4 = 7124,
                    .side = 1,
                    .state_slot = kDoorPair1State,
                    .ignored = 132});
  RisingDoorPair({.x1 = 1000,
                  .x2 = 1500,
                  .y1 = 100,
                  .y2 = 550,
                  .door = 7113,
                  .top1 = 7114,
                  .top2 = 7115,
                  .x = 1332,
                  .y = 360,
                  .arrow1 = 7125,
                  .arrow2 = 7126,
                  .arrow3 = 7127,
                  .arrow4 = 7128,
                  .side = 0,
                  .state_slot = kDoorPair2State,
                  .ignored = 134});
  // Touching either pair's last two arrows costs 150 energy a frame.
  if (AnyTouches({7123, 7124, 7127, 7128})) ChangeEnergy(-150);
  if (EdgeXAbsPos >= 1240 && St == 0) {
    S(kPictureFlash) = 1;
    St = 1;
  } else if (St == 1 && S(kDoorPair1State) >= 59) {
    if (AnyTouches({7122, 7123, 7124})) ChangeEnergy(-150);
    // The group moves 1 pixel a frame until door 7110 reaches x 1290. Then the scene waits until
    // neither arrow 7123 nor 7124 exists.
    if (bykey::X(7110) < 1290) PushCaptainGroup(FindSprite(7110));
    else if (!Exists(7123) && !Exists(7124)) St = 2;
  } else if (St == 2) {
    HoldStick();
    // The stick stays held until NotJumping and HeroOnGround both read 1.
    if (NotJumping == 1 && HeroOnGround == 1) St = 3;
  } else if (St == 3) {
    HoldStick();
    Speech();
  }
  // The blinking field covers columns 151..154, rows 23..26; the cabin and Speech flash it through
  // kPictureFlash.
  BlinkingTileField(1000, 1500, 100, 550, 151, 23, kPictureCycle, kPictureFlash);
}

// ---- Z17: below the cabin ----
struct BoxRow {
  int key, x, y;
  // BelowCabin passes slot as the X direction, slot+1 as the Y direction and slot+2 as the hits,
  // so each row needs three consecutive slots.
  Slot slot;
  int burst, dx, dy, w, a;
};
// Octopuses in the upper box 1222..1508 by 660..732.
constexpr BoxRow kUpperBox[] = {
    {7142, 1240, 680, kBoxOctopus1XDir, 219, 2, 1, 0, 5}, {7143, 1500, 700, kBoxOctopus2XDir, 220, 2, 2, 0, 4},
    {7144, 1224, 668, kBoxOctopus3XDir, 221, 2, 3, 1, 5}, {7145, 1400, 720, kBoxOctopus4XDir, 222, 3, 2, 1, 4},
    {7146, 1330, 696, kBoxOctopus5XDir, 223, 4, 1, 0, 5}, {7147, 1460, 660, kBoxOctopus6XDir, 224, 2, 1, 0, 4},
    {7148, 1420, 730, kBoxOctopus7XDir, 225, 2, 2, 1, 4}, {7149, 1330, 710, kBoxOctopus8XDir, 226, 1, 3, 1, 5},
    {7150, 1280, 668, kBoxOctopus9XDir, 227, 4, 3, 0, 4}, {7151, 1506, 699, kBoxOctopus10XDir, 228, 3, 1, 0, 5},
};
// Octopuses in the lower box 1296..1490 by 893..916.
constexpr BoxRow kLowerBox[] = {
    {7152, 1300, 900, kBoxOctopus11XDir, 229, 3, 1, 0, 5}, {7153, 1330, 897, kBoxOctopus12XDir, 230, 3, 1, 0, 4},
    {7154, 1350, 905, kBoxOctopus13XDir, 231, 3, 1, 1, 5}, {7155, 1430, 912, kBoxOctopus14XDir, 232, 3, 1, 1, 4},
    {7156, 1480, 916, kBoxOctopus15XDir, 233, 3, 1, 0, 5},
};

// Runs for X 1001 to 1499 with Y below 1000. Otherwise only the strip Y 1002..1004 removes the
// three route teleporters.
void BelowCabin() {
  const int X = EdgeXAbsPos, Y = EdgeYAbsPos;
  if (!(1000 < X && X < 1500 && Y < 1000)) {
    if (1002 <= Y && Y <= 1004) {
      KillSprite(7187);
      KillSprite(7164);
      KillSprite(7178);
    }
    return;
  }
  PopUpCreature({.x1 = 1000,
                 .x2 = 1500,
                 .y1 = 80,
                 .y2 = 1200,
                 .creature = 7131,
                 .x = 1292,
                 .y = 504,
                 .hit_slot = kPopUp3Hits,
                 .state_slot = kPopUp3State,
                 .ignored = 204,
                 .pause = 80,
                 .wait = 40,
                 .burst1 = 243,
                 .burst2 = 244});
  PopUpCreature({.x1 = 1000,
                 .x2 = 1500,
                 .y1 = 80,
                 .y2 = 1200,
                 .creature = 7132,
                 .x = 1236,
                 .y = 552,
                 .hit_slot = kPopUp4Hits,
                 .state_slot = kPopUp4State,
                 .ignored = 205,
                 .pause = 70,
                 .wait = 30,
                 .burst1 = 246,
                 .burst2 = 500});
  MorayFromFloor({.x1 = 1000,
                  .x2 = 1500,
                  .y1 = 80,
                  .y2 = 1200,
                  .body = 7134,
                  .head = 7135,
                  .x = 1260,
                  .y = 588,
                  .top_y = 506,
                  .rise_slot = kFloorMoray1Rise,
                  .leave_slot = kFloorMoray1Leave,
                  .count_slot = kFloorMoray1Count,
                  .per_series = 4});
  // The second moray runs while rising, or on the frame the first one's leave slot is exactly 1.
  // Its negative pauses are reset to 0 at once, so it waits for the first moray's next arrival,
  // ready to make a new body if Y allows.
  if (S(kFloorMoray2Rise) > 0 || S(kFloorMoray1Leave) == 1) {
    MorayFromFloor({.x1 = 1000,
                    .x2 = 1500,
                    .y1 = 80,
                    .y2 = 1200,
                    .body = 7136,
                    .head = 7137,
                    .x = 1260,
                    .y = 588,
                    .top_y = 506,
                    .rise_slot = kFloorMoray2Rise,
                    .leave_slot = kFloorMoray2Leave,
                    .count_slot = kFloorMoray2Count,
                    .per_series = 4});
    if (S(kFloorMoray2Rise) < 0) S(kFloorMoray2Rise) = 0;
  }
  for (const BoxRow& b : kUpperBox)
    BoxOctopus({.x1 = 1000,
                .x2 = 1700,
                .y1 = 80,
                .y2 = 806,
                .octopus = b.key,
                .x = b.x,
                .y = b.y,
                .box_left = 1222,
                .box_top = 660,
                .box_right = 1508,
                .box_bottom = 732,
                .xdir_slot = b.slot,
                .ydir_slot = b.slot + 1,
                .hit_slot = b.slot + 2,
                .burst_key = b.burst,
                .dx = b.dx,
                .dy = b.dy,
                .w = b.w,
                .a = b.a});
  for (const BoxRow& b : kLowerBox)
    BoxOctopus({.x1 = 1000,
                .x2 = 1700,
                .y1 = 760,
                .y2 = 900,
                .octopus = b.key,
                .x = b.x,
                .y = b.y,
                .box_left = 1296,
                .box_top = 893,
                .box_right = 1490,
                .box_bottom = 916,
                .xdir_slot = b.slot,
                .ydir_slot = b.slot + 1,
                .hit_slot = b.slot + 2,
                .burst_key = b.burst,
                .dx = b.dx,
                .dy = b.dy,
                .w = b.w,
                .a = b.a});
  // The route 1 lift only runs here while teleporter 7187 is touched and StartDelay is -1, the
  // value Level5Teleporter starts from.
  if (Exists(7187) && Touches(7187) && StartDelay == -1)
    RunLift({.a = 10,
             .b = 6500,
             .key1 = 7160,
             .key2 = 7161,
             .x = 1284,
             .y = 1213,
             .c = kCabinLiftCounter,
             .p = 81,
             .s = 40,
             .image1 = 84,
             .image2 = 85});
  // The three teleporters set kCabinRoute to 1, 2 or 3 after landing. LiftCave, WhaleCave and
  // RisingArrows each run only for their own route.
  constexpr int kRoute1[9] = {524, 1261, 1123, 9045, 93, 7, 568, 6, 16524};
  constexpr int kRoute2[9] = {417, 1603, 899, 9216, 29, 3, 740, 6, 9936};
  constexpr int kRoute3[9] = {347, 1750, 1123, 9290, 93, 9, 812, 2, 16524};
  Teleporter(7187, 1450, 946, kRoute1, Nothing, [] {
    FineX = 3;
    S(kCabinRoute) = 1;
  });
  Teleporter(7164, 1378, 946, kRoute2, Nothing, [] {
    FineX = 3;
    S(kCabinRoute) = 2;
  });
  Teleporter(7178, 1306, 946, kRoute3, Nothing, [] {
    FineX = 1;
    S(kCabinRoute) = 3;
  });
}

// ---- Z18, Z19: the shore walk ----
void ShoreWalk() {
  const int X = EdgeXAbsPos, Y = EdgeYAbsPos;
  // W 0 to 4 applies within X 1101..1199 and Y 571..679. 0 holds the stick until Y reaches 657,
  // and 1 pushes full right until X 1155. 2 waits for CameraLead 0, then sets land, both figures,
  // camera mode 0 and auto scroll 1. 3 holds until CameraMode is 0, then sets W to 4 and rewrites
  // columns 133..135 of rows 47..49. Separate ifs let one stage hand over to the next in the same
  // frame.
  int& W = S(kShoreWalk);
  if (1100 < X && X < 1200 && 570 < Y && Y < 680 && W < 5) {
    if (W == 0) {
      if (Y < 657) HoldStick();
      else W = 1;
    }
    if (W == 1) {
      if (X < 1155) {
        JoyX = StickRightFull;
        JoyY = StickUpEdge;
      } else {
        W = 2;
      }
    }
    if (W == 2) {
      HoldStick();
      if (CameraLead == 0) {
        HeroOnLand = 1;
        HeroFigureA = 1;
        HeroFigureB = 1;
        CameraMode = 0;
        AutoScrollDirection = 1;
        W = 3;
      }
    }
    if (W == 3) {
      if (CameraMode != 0) {
        HoldStick();
      } else {
        W = 4;
        ReplaceBlock(133, 47, 0, 79);
        ReplaceBlock(134, 47, 0, 195);
        ReplaceBlock(135, 47, 0, 195);
        ReplaceBlock(133, 48, 0, 196);
        ReplaceBlock(134, 48, 0, 76);
        ReplaceBlock(135, 48, 0, 76);
        ReplaceBlock(133, 49, 1, 207);
        ReplaceBlock(134, 49, 1, 208);
        ReplaceBlock(135, 49, 1, 207);
      }
    }
  }
  if (1100 < X && X < 1700 && 570 < Y && Y < 990) {
    // Teleporter 7899 sets CameraMode to 1 just before its jump and fine x 1 after it.
    constexpr int kView[9] = {503, 1426, 835, 9128, 131, 1, 652, 2, 20628};
    Teleporter(
        7899, 1516, 832, kView, [] { CameraMode = 1; }, [] { FineX = 1; });
    // Level5Teleporter sets StartDelay to 0 on starting; while it stays non-negative the stick is
    // held.
    if (StartDelay >= 0) HoldStick();
  }
}

// ---- Z20 to Z22: the routes ----
void FloorBreak(Slot done_slot, int x, int first_column, int block_a, int block_b) {
  // Bursts around x at y 1088 to 1092, the centre row of row 69. It marks the slot done and
  // rewrites four blocks of row 69: 185, the two given blocks of sheet 1, then 183.
  SpawnExplosion(x, 1088, 204);
  SpawnExplosion(x + 6, 1088, 205);
  SpawnExplosion(x + 4, 1092, 206);
  S(done_slot) = 1;
  ReplaceBlock(first_column, 69, 0, 185);
  ReplaceBlock(first_column + 1, 69, 1, block_a);
  ReplaceBlock(first_column + 2, 69, 1, block_b);
  ReplaceBlock(first_column + 3, 69, 0, 183);
}

void LiftCave() {
  const int X = EdgeXAbsPos, Y = EdgeYAbsPos;
  // Route 1 only. Otherwise the strip Y 1502..1504 removes teleporter 7105, a key that Climb also
  // uses.
  if (S(kCabinRoute) != 1) {
    if (1502 <= Y && Y <= 1504) KillSprite(7105);
    return;
  }
  RunLift({.a = 1000,
           .b = 1500,
           .key1 = 7160,
           .key2 = 7161,
           .x = 1284,
           .y = 1213,
           .c = kCabinLiftCounter,
           .p = 81,
           .s = 40,
           .image1 = 84,
           .image2 = 85});
  // Arrow 7162 drops for X 1339..1354 and Y 964..1004, bursting at floor y 1082.
  FallingArrow(7162, 1420, 1036, 1082, kFallingArrowState, 1344, 994, 239);
  PlaceExtraInZone(1200, 1700, 700, 1250, 34, 1570, 1068, kExtra34Taken);
  // Each break fires once, in a narrow X window (1469..1471 or 1417..1420) with Y 940..980. Its x
  // comes from BlockCentreX, e.g. column 174 gives 1538.
  if (1469 <= X && X < 1472 && 940 <= Y && Y <= 980 && S(kLiftCaveBlast1Done) == 0)
    FloorBreak(kLiftCaveBlast1Done, BlockCentreX(174), 173, 86, 87);
  if (1417 <= X && X < 1421 && 940 <= Y && Y <= 980 && S(kLiftCaveBlast2Done) == 0)
    FloorBreak(kLiftCaveBlast2Done, BlockCentreX(168), 167, 106, 107);
  constexpr int kView[9] = {511, 1355, 836, 9092, 132, 2, 616, 4, 20736};
  Teleporter(
      7105, 1566, 1201, kView,
      [] {
        // Clears the lift, extra 34 and the teleporter, and zeroes the lift counter and arrow
        // state, so the route starts fresh on the next visit.
        KillSprite(7160);
        KillSprite(7161);
        RemovePlacedExtra(34);
        KillSprite(7105);
        S(kCabinLiftCounter) = 0;
        S(kFallingArrowState) = 0;
      },
      [] { FineX = 3; });
}

// Positional initialisation binds these values to WhaleArgs members in declared order, so
// reordering that struct changes the whale.
const WhaleArgs kWhale{7166,
                       7167,
                       7168,
                       1764,
                       1058,
                       950,
                       923,
                       1664,
                       kWhaleCycle,
                       kWhalePhase,
                       kWhaleHits,
                       kWhaleAnim,
                       kWhaleWait,
                       kWhaleTimer,
                       20,
                       222,
                       223,
                       224,
                       {7172, 7173, 7174, 7175, 7176},
                       225,
                       10,
                       982,
                       1704,
                       7177,
                       230,
                       964,
                       1660};

// Route 2. Once the whale's hits go negative, teleporter 7165 is made at 1750,1003, clipped to one
// row.
void WhaleCave() {
  if (S(kCabinRoute) != 2) {
    if (1502 <= EdgeYAbsPos && EdgeYAbsPos <= 1504) KillSprite(7165);
    return;
  }
  Whale(kWhale);
  if (S(kWhaleHits) >= 0) return;
  int& rise = S(kWhaleTeleRise);
  if (!Exists(7165)) {
    bykey::CreateFromSlot(2, 7165, 32, 32, 1750, 1003, 0);
    SpriteField(SpriteClipRow, FindSprite(7165), 0) = 1;
    rise = 1;
    return;
  }
  // Over 31 frames the teleporter gains a row each frame and rises 26 pixels while the count is
  // below 28. At 32 it is fully shown and usable.
  if (rise < 32) {
    const int e = FindSprite(7165);
    rise += 1;
    SpriteField(SpriteClipRow, e, 0) += 1;
    if (rise < 28) SpriteField(SpriteY, e) -= 1;
    if (rise == 32) SpriteField(SpriteClipRow, e, 0) = -1;
    return;
  }
  constexpr int kView[9] = {498, 1282, 836, 9056, 132, 1, 580, 2, 20736};
  Teleporter(7165, 1750, 1003, kView, Nothing, [] {
    FineX = 1;
    S(kCabinRoute) = 0;
    KillSprite(7165);
    // Zeroes every slot numbered from kWhaleCycle to kWhaleTimer, so the whale's slots must lie in
    // that range for a new visit to start fresh.
    for (Slot s = kWhaleCycle; s <= kWhaleTimer; s = s + 1) S(s) = 0;
  });
}

void RisingArrows() {
  // Route 3 leads on to part 2. Otherwise the strip Y 1502..1504 removes teleporter 7186.
  if (S(kCabinRoute) != 3) {
    if (1502 <= EdgeYAbsPos && EdgeYAbsPos <= 1504) KillSprite(7186);
    return;
  }
  RisingArrow(7179, 1834, 1211, 1752, 1123, kRisingArrow1, 20, 40);
  RisingArrow(7180, 1870, 1211, 1780, 1123, kRisingArrow2, 22, 42);
  RisingArrow(7181, 1906, 1211, 1817, 1123, kRisingArrow3, 24, 45);
  RisingArrow(7182, 1936, 1211, 1838, 1123, kRisingArrow4, 26, 33);
  constexpr int kView[9] = {421, 1241, 306, 9035, 91, 0, 560, 0, 16308};
  const int r = Teleporter(
      7186, 1936, 1203, kView,
      [] {
        for (int k = 7179; k <= 7182; ++k) KillSprite(k);
        KillSprite(7186);
      },
      [] {
        FineX = 3;
        HeroFigureB = 1;
        HeroFigureA = 1;
        UnderWater = 0;
        S(kWayToPart2Open) = 1;
        // LEVELPART 2 moves play to part 2 after landing.
        LEVELPART = 2;
      });
  // On the start frame the passage opens and the part-2 flag is set, so Cabin stops running and no
  // longer redraws the blocks the passage clears.
  if (r == kTeleStarted) {
    OpenWhalePassage();
    S(kWayToPart2Open) = 1;
  }
}

}  // namespace

void Level5Part1Zones() {
  // Called once a frame. Each zone tests its own area, and later calls see slots already changed
  // this frame.
  const int X = EdgeXAbsPos, Y = EdgeYAbsPos;
  // Shore crabs run only while any of their three states is non-negative.
  if (X < 410 && Y < 610 && (S(kShoreCrab1State) >= 0 || S(kShoreCrab2State) >= 0 || S(kShoreCrab3State) >= 0))
    for (const CrabRow& c : kShoreCrabs) Crab(c);
  if (X < 810 && Y < 610)
    for (const CrabRow& c : kLagoonCrabs) Crab(c);
  // Restores the normal jump outside the start corner (X past 271 or Y past 334), within X below
  // 700 and Y below 500. It applies only when the jump is over or at step 35 and the profile is
  // longer than 24.
  if ((X > 271 || Y > 334) && (NotJumping == 1 || JumpStep >= 35) && JumpProfileLength > 24 && X < 700 && Y < 500)
    SetNormalJump();
  TreeMonkeys();
  Piranhas();
  if (X <= 810 && Y <= 810) HiddenWalls();
  // Shaft walls and teleporter 7045 run for X 195..710 and Y below 1200; the strip Y 1202..1204
  // removes the teleporter.
  if (195 <= X && X <= 710 && Y < 1200) {
    for (const WallRow& w : kShaftWalls) Wall(w);
    constexpr int kView[9] = {604, 354, 1042, 8592, 12, 0, 116, 0, 7776};
    Teleporter(7045, 536, 946, kView, Nothing, [] { FineX = 1; });
  } else if (1202 <= Y && Y <= 1204) {
    KillSprite(7045);
  }
  if (X < 600 && Y > 1000) Cave();
  PopUpsAndKey();
  Climb();
  Door();
  LiftSection();
  if (800 < X && X < 1500 && Y < 500)
    for (const CrabRow& c : kCabinCrabs) Crab(c);
  // The strip X 771..1120 with Y past 357 drains 500 energy a frame.
  if (771 <= X && X <= 1120 && Y > 357) ChangeEnergy(-500);
  // Cabin stops once kWayToPart2Open is set.
  if (1000 < X && X < 1500 && Y < 650 && S(kWayToPart2Open) == 0) Cabin();
  BelowCabin();
  ShoreWalk();
  LiftCave();
  WhaleCave();
  RisingArrows();
}
