// What costs the hero energy in level 5, one row a cost: a zone of the view
// or a creature, shot or grab, run for one frame of its routine with the
// hero (or the thing that hurts) just inside its box and just outside it.
// Costs whose amount and edges other tests hold already (the air, the crabs'
// shells, the wall creatures, the pop-up creature, the rising arrows, the
// beams, the crushers, the swimmer's bombs, part 3's mine splinters, the X
// creatures, the arena swarm and the arrow row) have no row here.
#include <algorithm>
#include <vector>

#include "engine/blocks.h"
#include "level5/part1_fixture.h"
#include "level5/part2_fixture.h"
#include "levels/level5/level5_private.h"

namespace level5test {
namespace {

// A view place (for a zone or a grab) or the place of the sprite that hurts
// against the view (for a touch).
struct Probe {
  // For a zone or grab row the frame passes these to View; for a touch row it passes them to Put
  // as offsets from the view's corner.
  int x, y;
};

constexpr int kFall = -1;  // no energy: the fall into the pit starts

// One cost: after Fresh, each probe runs frame once; inside probes must lose exactly the cost,
// outside ones nothing, and kFall rows check the pit-fall slot instead of Energy.
struct CostRow {
  const char* what;
  int cost;  // energy lost in the frame, or kFall
  // Gets the probe's x and y; each lambda decides whether they place the view or a sprite.
  void (*frame)(int x, int y);
  // Inside probes lie on the edges of the box that hurts, and outside ones one unit past each
  // edge: e.g. the deep water hurts at x 771 and 1120 but not at 770 or 1121.
  std::vector<Probe> inside, outside;
};

// A sprite at the hero and one beside him, in reach of the routine.
const std::vector<Probe> kAtHero{{60, 80}};
// Same height as kAtHero but 60 further right, so a cost taken here would show the reach is too
// wide.
const std::vector<Probe> kBeside{{120, 80}};

// A zone of the test's own, holding every view the rows take.
constexpr int kBig[4] = {0, 5000, 0, 5000};

// Fixture that rebuilds the whole level state before each probe and places sprites against the
// view.
class EnergyCostTest : public Part2Test {
 protected:
  // Resets all sprites, queued blocks, script slots, level variables and view flags, so sprites or
  // slot values left by one probe cannot cause or hide a cost in the next.
  static void Fresh() {
    ResetSpriteTable();
    ClearBlockQueue();
    // Every creature slot starts at 0, as before the creature first runs.
    std::fill(ScriptSlots, ScriptSlots + kScriptSlotCount, 0);
    std::fill(LevelVars, LevelVars + kLevelVarCount, 0);
    PlacedExtraCount = 0;
    // The default view for rows whose frame does not call View itself.
    View(300, 300);
    ViewLocked = 0;  // the pit's fall freezes the view
    SpriteViewLive = 1;
    AddVehX = AddVehY = 0;
    AutoScrollDirection = 0;
    CameraMode = 0;
    // Alive and not invincible, so a touch actually takes energy.
    HeroAlive = 1;
    Invincible = 0;
    // Far above every cost here (at most 600), so no probe can empty the bar.
    MaxEnergy = Energy = 100000;
  }
  // A sprite placed against the view.
  static void Put(int key, int x, int y, int w = 16, int h = 16) {
    // Reads the view edge at call time, so a frame must call View before Put; every row that moves
    // the view does so first.
    AddSprite(key, EdgeXAbsPos + x, EdgeYAbsPos + y, w, h);
  }

  // Built once and reused by the test.
  static const std::vector<CostRow>& Rows();
  // A frame of the third part's script with the view in the RM creature's
  // room, the scroll held there for it as the room's arrival does.
  static void RmRoomFrame() {
    Level5ScrollStep = 4;
    AutoScrollDirection = -100;
    Level5Part3Steps();
  }
};

const std::vector<CostRow>& EnergyCostTest::Rows() {
  // Static, so the table is built on the first call only.
  static const std::vector<CostRow> rows = {
      // ---- part 1 ----
      {"part 1: the deep water east of the lagoon",
       500,
       [](int x, int y) {
         // The zone is tested through the view's place; it starts at y 358, since 357 misses.
         View(x, y);
         Level5Part1Zones();
       },
       {{771, 358}, {1120, 358}},
       {{770, 358}, {1121, 358}, {771, 357}, {1120, 357}}},
      {"part 1: the pit",
       kFall,
       [](int x, int y) {
         // Part 1 must be current for the pit check in Level5Part1 to run.
         LEVELPART = 1;
         View(x, y);
         Level5Part1();
       },
       {{1653, 910}, {1739, 930}},
       {{1652, 920}, {1740, 920}, {1700, 909}, {1700, 931}}},
      {"part 1: the moray out of the floor, on test arguments", 15,
       [](int x, int y) {
         // The view is fixed here; the probe moves only the moray's body.
         View(1200, 450);
         Put(7134, x, y, 20, 40);
         MorayFromFloor({.x1 = kBig[0],
                         .x2 = kBig[1],
                         .y1 = kBig[2],
                         .y2 = kBig[3],
                         .body = 7134,
                         .head = 7135,
                         .x = 1260,
                         .y = 588,
                         .top_y = 506,
                         .rise_slot = kFloorMoray1Rise,
                         .leave_slot = kFloorMoray1Leave,
                         .count_slot = kFloorMoray1Count,
                         .per_series = 4});
       },
       kAtHero, kBeside},
      {"part 1: the whale's bomb above its floor (y 982)",
       500,
       [](int x, int y) {
         View(1600, 900);
         // At view y 900, probe 78 puts the bomb at 978, which drops to 981, still above the floor
         // at 982; probe 79 drops it onto 982, where it no longer hurts.
         Put(7172, x, y);  // it drops 3 lines before the touch
         WhaleCaveFrame();
       },
       {{60, 78}},
       {{60, 79}, {120, 78}}},
      {"part 1: the whale's spout", 500,
       [](int x, int y) {
         View(1600, 700);
         // The spout is 12 by 7.
         Put(7177, x, y, 12, 7);
         WhaleCaveFrame();
       },
       kAtHero, kBeside},
      {"part 1: the whale itself", 100,
       [](int x, int y) {
         View(1600, 700);
         // The whale is 32 by 32, and touching it costs only 100.
         Put(7166, x, y, 32, 32);
         WhaleCaveFrame();
       },
       kAtHero, kBeside},
      {"part 1: the cabin doors' arrows", 150,
       [](int x, int y) {
         View(1100, 300);
         // Both door pair states are 60 for the arrow at the probe to be checked.
         S(kDoorPair1State) = S(kDoorPair2State) = 60;
         Put(7127, x, y);
         Level5Part1Zones();
       },
       kAtHero, kBeside},
      {"part 1: the captain's group's arrows while it comes in", 150,
       [](int x, int y) {
         View(1100, 300);
         // Scene 1 is the captain's group coming in, the only time these arrows hurt in this row.
         S(kCaptainScene) = 1;
         S(kDoorPair1State) = S(kDoorPair2State) = 60;
         Put(7122, x, y);
         Level5Part1Zones();
       },
       kAtHero, kBeside},
      {"the octopus in its box", 20,
       [](int x, int y) {
         // The same arguments as in the box test; only the sprite's place changes.
         Put(7142, x, y, 32, 32);
         BoxOctopus({.x1 = kBig[0],
                     .x2 = kBig[1],
                     .y1 = kBig[2],
                     .y2 = kBig[3],
                     .octopus = 7142,
                     .x = 100,
                     .y = 100,
                     .box_left = 90,
                     .box_top = 95,
                     .box_right = 110,
                     .box_bottom = 105,
                     .xdir_slot = kBoxOctopus1XDir,
                     .ydir_slot = kBoxOctopus1YDir,
                     .hit_slot = kBoxOctopus1Hits,
                     .burst_key = 219,
                     .dx = 2,
                     .dy = 1,
                     .w = 0,
                     .a = 5});
       },
       kAtHero, kBeside},
      {"the guard monkey's sideways nut, on test arguments", 25,
       [](int x, int y) {
         // The nut alone is placed; the monkey's sprite is not needed for the touch.
         Put(7108, x, y);
         SidewaysNutMonkey({.monkey = 7106,
                            .nut = 7108,
                            .pause_slot = kGuardMonkey1Pause,
                            .count_slot = kGuardMonkey1Count,
                            .dir_slot = kGuardMonkey1Dir,
                            .face_slot = kGuardMonkey1Face,
                            .pause_len = 10,
                            .per_series = 2,
                            .to_right = 1,
                            .ignored = 204});
       },
       kAtHero, kBeside},
      {"a falling nut above its floor (y 480), on test arguments",
       150,
       [](int x, int y) {
         // At view y 400 the floor of 480 is 80 below the view's top.
         View(300, 400);
         Put(7023, x, y);
         // Probe 79 puts the nut at 479, which hurts; probe 80 puts it on the floor at 480, which
         // does not.
         FallingNut(7019, 7023, kFallingNut1Pause, kFallingNut1Count, 10, 2, 239);
       },
       {{60, 79}},
       {{60, 80}, {120, 79}}},
      {"the piranha pair, on test arguments", 30,
       [](int x, int y) {
         Put(7027, x, y);
         // Fish 2 is 8 to the right of fish 1, as in the piranha test.
         Put(7028, x + 8, y);
         PiranhaPair({.x1 = kBig[0],
                      .x2 = kBig[1],
                      .y1 = kBig[2],
                      .y2 = kBig[3],
                      .fish1 = 7027,
                      .fish2 = 7028,
                      .x = 600,
                      .y = 470,
                      .dir_slot = kShorePiranhaPair1Dir,
                      .counter_slot = kShorePiranhaPair1Counter,
                      .hit_slot = kShorePiranhaPair1Hits,
                      .bite = -25,
                      .left_x = 0,
                      .right_x = 9999,
                      .period = 13});
       },
       kAtHero, kBeside},
      // ---- part 2 ----
      {"part 2: the fire-jet cave's floor",
       500,
       [](int x, int y) {
         // The cave floor hurts for views from x 2710 to 2900 and y 967 to 1000.
         View(x, y);
         Level5Part2Steps();
       },
       {{2710, 967}, {2900, 1000}},
       {{2709, 980}, {2901, 980}, {2800, 966}, {2800, 1001}}},
      {"part 2: the bottle machine's bottle", 600,
       [](int x, int y) {
         View(3000, 1950);
         Put(7627, x, y);
         ArenaFrame();
       },
       kAtHero, kBeside},
      {"part 2: pressing against an intact cell of the wall (268, 124)",
       50,
       [](int x, int y) {
         View(x, y);
         // All cells are broken except the first, which is intact (0), so only that cell can be
         // pressed against.
         std::fill(&S(kWallCellFirst), &S(kWallCellFirst) + kWallCellCount, -1);
         S(kWallCellFirst) = 0;
         Level5WallStep();
       },
       {{2222, 1865}, {2238, 1916}},
       {{2221, 1890}, {2239, 1890}, {2230, 1864}, {2230, 1917}}},
      {"part 2: the splinters of a broken wall cell", 500,
       [](int x, int y) {
         View(2230, 1890);
         std::fill(&S(kWallCellFirst), &S(kWallCellFirst) + kWallCellCount, -1);
         // State 2 for the first cell leaves its splinters flying; one 8 by 5 splinter sits at the
         // probe.
         S(kWallCellFirst) = 2;
         Put(7420, x, y, 8, 5);
         Level5WallStep();
       },
       kAtHero, kBeside},
      {"part 2: the capture creature's grab, held the next frame",
       100,
       [](int x, int y) {
         View(x, y);
         // Phase 100 with two frames: the grab begins on the first and holds on the second, and
         // the 100 lost over both is the cost.
         S(kCapture1Phase) = 100;
         for (int frame = 0; frame < 2; ++frame)
           CaptureHero({.x1 = 1800,
                        .x2 = 2800,
                        .y1 = 1500,
                        .y2 = 2900,
                        .phase_slot = kCapture1Phase,
                        .toggle_slot = kCapture1Toggle,
                        .captured_slot = kCapture1Captured,
                        .x = 2100,
                        .y = 2654,
                        .k0 = 7638,
                        .pause = 70,
                        .view_line = 2670});
       },
       {{2041, 2580}, {2076, 2580}, {2060, 2551}, {2060, 2609}},
       {{2040, 2580}, {2077, 2580}, {2060, 2550}, {2060, 2610}}},
      {"part 2: the RS creature's grab",
       100,
       [](int x, int y) {
         View(x, y);
         // The first RS creature, with the view itself as the probe.
         RsMonster(Level5RsCreatures[0]);
       },
       {{2018, 2160}, {2056, 2160}, {2040, 2135}, {2040, 2193}},
       {{2017, 2160}, {2057, 2160}, {2040, 2134}, {2040, 2194}}},
      {"part 2: the RS creature's shot",
       100,
       [](int x, int y) {
         View(1900, 2160);
         // The shot is 16 by 14.
         Put(7682, x, y, 16, 14);
         RsMonster(Level5RsCreatures[0]);
       },
       kAtHero,
       {{60, 130}}},
      {"part 2: the goblin's shot", 200,
       [](int x, int y) {
         View(2300, 300);
         Put(7251, x, y);
         GoblinTrio(Level5Goblins[0]);
       },
       kAtHero, kBeside},
      {"part 2: the piranha school, on test arguments", 150,
       [](int x, int y) {
         View(2500, 2300);
         // A 32 by 16 fish of the school at the probe.
         Put(7027, x, y, 32, 16);
         PiranhaSchool({.x1 = kBig[0],
                        .x2 = kBig[1],
                        .y1 = kBig[2],
                        .y2 = kBig[3],
                        .k1 = 7027,
                        .k2 = 7028,
                        .k3 = 7029,
                        .k4 = 7030,
                        .k5 = 7622,
                        .k6 = 7623,
                        .counter_slot = kPiranhaSchoolCounter,
                        .pause = 80});
       },
       kAtHero, kBeside},
      {"part 2: the balloon's shot", 500,
       [](int x, int y) {
         // No View call, so the view stays at Fresh's 300, 300.
         Put(7208, x, y, 16, 7);
         BalloonShooter({.x1 = kBig[0],
                         .x2 = kBig[1],
                         .y1 = kBig[2],
                         .y2 = kBig[3],
                         .balloon = 7199,
                         .x = 1630,
                         .y = 519,
                         .shot = 7208,
                         .ignored = 200,
                         .state_slot = kBalloon1State,
                         .rise_slot = kBalloon1Rise,
                         .cleared_slot = kBalloon1Cleared,
                         .count_slot = kBalloon1Count,
                         .pause = 5,
                         .interval = 8});
       },
       kAtHero, kBeside},
      {"part 2: the girders' chunk", 150,
       [](int x, int y) {
         Put(7230, x, y);
         GirderPair({.x1 = kBig[0],
                     .x2 = kBig[1],
                     .y1 = kBig[2],
                     .y2 = kBig[3],
                     .g1 = 7222,
                     .g2 = 7223,
                     .p1 = 7230,
                     .p2 = 7231,
                     .x = 2130,
                     .y = 295,
                     .counter_slot = kGirder1Counter,
                     .rest = 30,
                     .b1 = 207,
                     .b2 = 208});
       },
       kAtHero, kBeside},
      {"part 2: the leaping kraken", 150,
       [](int x, int y) {
         Put(7142, x, y, 32, 32);
         LeapingKraken({.x1 = kBig[0],
                        .x2 = kBig[1],
                        .y1 = kBig[2],
                        .y2 = kBig[3],
                        .key = 7142,
                        .state_slot = kKraken1State,
                        .timer_slot = kKraken1Timer,
                        .count_slot = kKraken1Count,
                        .short_pause = 1,
                        .long_pause = 150,
                        .jumps = 4,
                        .x = 2312,
                        .start_y = 524,
                        .top_y = 472});
       },
       kAtHero, kBeside},
      {"part 2: the rolling rock", 150,
       [](int x, int y) {
         View(2700, 500);
         Put(7266, x, y, 32, 32);
         // The rock is 32 by 32, placed after the view at 2700, 500.
         RollingRock(kBig[0], kBig[1], kBig[2], kBig[3], 7266, kRollingRockState, kRollingRockStep, 20, 2612);
       },
       kAtHero, kBeside},
      {"part 2: a row of fire jets, on test arguments", 100,
       [](int x, int y) {
         Put(7267, x, y);
         FireJetRow(kBig[0], kBig[1], 7267, 332, 49, kFireJet1Counter, 23, 20);
       },
       kAtHero, kBeside},
      {"part 2: the row of fire jets out of the right wall, on test arguments", 100,
       [](int x, int y) {
         Put(7291, x, y);
         FireJetRowLeft(kBig[0], kBig[1], 7291, 342, 46, kFireJetLeftCounter, 60, 20);
       },
       kAtHero, kBeside},
      {"part 2: the lava ball", 50,
       [](int x, int y) {
         Put(7500, x, y);
         // The ball's home is the same absolute place that Put gives its sprite.
         LavaBall({.x1 = kBig[0],
                   .x2 = kBig[1],
                   .y1 = kBig[2],
                   .y2 = kBig[3],
                   .counter_slot = kLavaBall1,
                   .x = EdgeXAbsPos + x,
                   .y = EdgeYAbsPos + y,
                   .key = 7500,
                   .pause = 20,
                   .dx = 0,
                   .burst = 200,
                   .table = 0});
       },
       kAtHero, kBeside},
      {"part 2: standing by a mine",
       30,
       [](int x, int y) {
         // The mine hurts from x 47 to 73 and y 49 to 103, more than its 32 by 32 overlap, so
         // standing near it is enough.
         Put(7329, x, y, 32, 32);
         SplinterMine({.x1 = kBig[0],
                       .x2 = kBig[1],
                       .y1 = kBig[2],
                       .y2 = kBig[3],
                       .mine = 7329,
                       .s1 = 7330,
                       .s2 = 7331,
                       .s3 = 7332,
                       .s4 = 7333,
                       .x = 2324,
                       .y = 1744,
                       .state_slot = kSplinterMine1,
                       .explosion = 229,
                       .b1 = 230,
                       .b2 = 231,
                       .b3 = 232,
                       .b4 = 233});
       },
       {{47, 49}, {73, 103}},
       {{46, 76}, {74, 76}, {60, 48}, {60, 104}}},
      {"part 2: a mine's splinters", 250,
       [](int x, int y) {
         // State 2 means the mine has burst, so its splinters are live.
         S(kSplinterMine1) = 2;
         Put(7330, x, y, 8, 5);
         SplinterMine({.x1 = kBig[0],
                       .x2 = kBig[1],
                       .y1 = kBig[2],
                       .y2 = kBig[3],
                       .mine = 7329,
                       .s1 = 7330,
                       .s2 = 7331,
                       .s3 = 7332,
                       .s4 = 7333,
                       .x = 2324,
                       .y = 1744,
                       .state_slot = kSplinterMine1,
                       .explosion = 229,
                       .b1 = 230,
                       .b2 = 231,
                       .b3 = 232,
                       .b4 = 233});
       },
       kAtHero, kBeside},
      {"part 2: the dart", 350,
       [](int x, int y) {
         Put(7323, x, y, 12, 12);
         // A 12 by 12 dart, costing 350.
         StraightDart(kBig[0], kBig[1], kBig[2], kBig[3], 7323, 0, 0, 9999, 0, kDart1, 80, 204);
       },
       kAtHero, kBeside},
      {"part 2: the volley shaft's first projectile", 500,
       [](int x, int y) {
         // The shaft's own first volley: its projectile, flying left, ends
         // past x 2260, well left of the hero here.
         View(2300, 1300);
         // The probe places the shaft's own projectile key; Part2Frame runs the whole part 2
         // frame.
         Put(7323, x, y);
         Part2Frame();
       },
       kAtHero, kBeside},
      {"part 2: the fan of shots out of the wall", 500,
       [](int x, int y) {
         // The watched slot is set to 28 for the fan's shots to be checked this frame.
         S(kFanWatched) = 28;
         Put(7624, x, y, 12, 12);
         FanShooter({.x1 = kBig[0],
                     .x2 = kBig[1],
                     .y1 = kBig[2],
                     .y2 = kBig[3],
                     .watched_slot = kFanWatched,
                     .own_slot = kFanShooter,
                     .x = 2892,
                     .y = 2285,
                     .f1 = 7624,
                     .f2 = 7625,
                     .f3 = 7626,
                     .limit_x1 = 0,
                     .limit_y1 = 0,
                     .limit_x2 = 0,
                     .limit_x3 = 0,
                     .limit_y3 = 9999,
                     .b1 = 220,
                     .b2 = 221,
                     .b3 = 222});
       },
       kAtHero, kBeside},
      {"part 2: the arrow out of the ceiling", 30,
       [](int x, int y) {
         // A 20 by 20 arrow, costing 30.
         Put(7181, x, y, 20, 20);
         DescendingArrow({.x1 = kBig[0],
                          .x2 = kBig[1],
                          .y1 = kBig[2],
                          .y2 = kBig[3],
                          .arrow = 7181,
                          .x = 2728,
                          .y = 1704,
                          .trigger_x = 0,
                          .trigger_y = 1650,
                          .slot = kCeilingArrow,
                          .hidden = 20,
                          .out = 40});
       },
       kAtHero, kBeside},
      // ---- part 3 ----
      {"part 3: the patrolling piranha, on test arguments", 100,
       [](int x, int y) {
         View(3500, 2600);
         // An appear slot of -1 for the piranha.
         S(kPiranha1Appear) = -1;
         Put(7628, x, y, 32, 14);
         PatrollingPiranha({.x1 = kBig[0],
                            .x2 = kBig[1],
                            .y1 = kBig[2],
                            .y2 = kBig[3],
                            .key = 7628,
                            .right_x = 3766,
                            .y = 2566,
                            .left_x = 3632,
                            .lives_slot = kPiranha1Lives,
                            .dir_slot = kPiranha1Dir,
                            .appear_slot = kPiranha1Appear,
                            .hit_slot = kPiranha1Hits,
                            .pause = 20,
                            .lives = 3,
                            .speed = 2,
                            .hits_per_life = 5,
                            .explosion = 219});
       },
       kAtHero, kBeside},
      {"part 3: the octopuses of the gauge room's stop", 75,
       [](int x, int y) {
         View(3500, 2700);
         // Scroll step 3 with direction -99 holds the view at the gauge room's stop.
         Level5ScrollStep = 3;
         AutoScrollDirection = -99;
         Put(7147, x, y, 32, 32);
         level5p3::GaugeRoom();
       },
       kAtHero, kBeside},
      {"part 3: a follower of the pool's swarm, on test arguments", 25,
       [](int x, int y) {
         View(3500, 2600);
         // The leader sits at the kBeside place, clear of the hero, so any loss comes from the
         // follower at the probe.
         Put(7784, 120, 80, 32, 16);
         Put(7785, x, y, 20, 17);
         BigFishSwarm({.x1 = kBig[0],
                       .x2 = kBig[1],
                       .y1 = kBig[2],
                       .y2 = kBig[3],
                       .leader = 7784,
                       .f1 = 7785,
                       .f2 = 7786,
                       .f3 = 7787,
                       .f4 = 7788,
                       .f5 = 7789,
                       .f6 = 7790,
                       .leader_step = kPoolSwarmLeaderStep,
                       .s1 = kPoolFollower1Step,
                       .s2 = kPoolFollower2Step,
                       .s3 = kPoolFollower3Step,
                       .s4 = kPoolFollower4Step,
                       .s5 = kPoolFollower5Step,
                       .s6 = kPoolFollower6Step,
                       .hit_slot = kPoolSwarmHits,
                       .h1 = kPoolFollower1Hits,
                       .h2 = kPoolFollower2Hits,
                       .h3 = kPoolFollower3Hits,
                       .h4 = kPoolFollower4Hits,
                       .h5 = kPoolFollower5Hits,
                       .h6 = kPoolFollower6Hits,
                       .x = 3774,
                       .y = 2501,
                       .pause = 50,
                       .e1 = 215,
                       .e2 = 216,
                       .e3 = 217,
                       .e4 = 218,
                       .e5 = 219,
                       .e6 = 220,
                       .e7 = 221});
       },
       kAtHero, kBeside},
      {"part 3: the moray out of its hole", 50,
       [](int x, int y) {
         // The view at 2042, 3200, where the moray's hole is.
         View(2042, 3200);
         Put(7053, x, y);
         Level5Part3Steps();
       },
       kAtHero, kBeside},
      {"part 3: the RM creature's grab",
       100,
       [](int x, int y) {
         View(x, y);
         // A rise count of -1 for the RM creature.
         S(kRmFirstRiseCount) = -1;
         RmRoomFrame();
       },
       {{3314, 2750}, {3352, 2750}, {3330, 2723}, {3330, 2781}},
       {{3313, 2750}, {3353, 2750}, {3330, 2722}, {3330, 2782}}},
      {"part 3: the RM creature's shot once past the hero's front",
       100,
       [](int x, int y) {
         View(3300, 2700);  // where the scroll waits for the creature, out of its grab
         S(kRmFirstRiseCount) = -1;
         S(kRmFirstTargetY) = 2763;
         S(kRmFirstTargetX) = EdgeXAbsPos + 100;  // the hero has gone back since it was fired
         Put(7682, x, y, 16, 14);
         RmRoomFrame();
       },
       {{61, 80}, {64, 80}},
       {{60, 80}, {65, 80}}},
      // ---- part 4 ----
      {"part 4: the end octopus's aimed shot", 200,
       [](int x, int y) {
         // Sets up the end fight with an aimed shot in flight: the octopus body at absolute 420,
         // 140, shot state 1, moving left on both axes.
         S(kEndStage) = -100;
         S(kArrowDrops) = -1;
         S(kOctopusPhase) = 1;
         AddSprite(7820, 420, 140, 140, 112);
         S(kOctopusShotState) = 1;
         S(kShotVX) = -1;
         S(kShotMovesX) = S(kShotMovesY) = 1;
         // The 12 by 10 shot is the only thing at the probe.
         Put(7821, x, y, 12, 10);
         Level5EndFight();
       },
       kAtHero, kBeside},
  };
  return rows;
}

// Every row, every inside and outside probe, each from a fresh state and one frame long.
TEST_F(EnergyCostTest, EachCostTakesItsAmountInsideItsBoxAndNothingOutside) {
  for (const CostRow& row : Rows()) {
    for (bool inside : {true, false}) {
      for (const Probe& p : inside ? row.inside : row.outside) {
        SCOPED_TRACE(testing::Message() << row.what << " at " << p.x << "," << p.y
                                        << (inside ? " inside" : " outside"));
        Fresh();
        // Read after Fresh, so the difference is only this frame's loss.
        const int before = Energy;
        row.frame(p.x, p.y);
        // A fall row checks that the pit fall starts inside and not outside.
        if (row.cost == kFall) {
          EXPECT_EQ(S(kPitFall), inside ? 1 : 0);
        } else {
          // Outside probes must cost exactly nothing, not just less than the cost.
          EXPECT_EQ(before - Energy, inside ? row.cost : 0);
        }
      }
    }
  }
}

}  // namespace
}  // namespace level5test
