// Level 5's third part after its water rule: the scroll steps of the east
// half, the charges, and the zones from the crabs and swimmers of the west
// half, the fish arena, the mines and the dive, over the morays, X creatures,
// lava groups and the RM room; the rooms of the east end are in
// part3_rooms.cpp.
#include "engine/blocks.h"
#include "engine/enemy_bar.h"
#include "engine/energy_score.h"
#include "engine/extras.h"
#include "engine/game_state.h"
#include "engine/overlay.h"
#include "engine/sprites.h"
#include "levels/common/arena_view.h"
#include "levels/common/zone_extras.h"
#include "levels/level5/level5_private.h"
#include "levels/level5/slots.h"
#include "platform/block_map.h"
#include "platform/checked_read.h"
#include "platform/controls.h"
#include "platform/palette.h"

using namespace level5;

using namespace level5kit;

namespace {

// Writes the edge values into both stick axes, replacing the player's input. FishArena calls it
// each frame while it waits to lock the arena: that wait lasts as long as a hero shot is in the
// air or CameraLead is non-zero.
void HoldHero() {
  JoyX = StickRightEdge;
  JoyY = StickUpEdge;
}

// A count above zero means at least one hero shot is live. Both the arena lock and the arena
// release in FishArena wait for this to be false, so neither happens while a shot is still
// travelling.
bool ShotFlying() { return HeroShotCount > 0; }

// ---- scroll steps: (step, condition) -> (next step, direction) ----
struct ScrollStep {
  // Test on the edge's absolute position. Each entry gets both coordinates, but most entries read
  // only one, so an entry fires as soon as one line is crossed.
  bool (*holds)(int x, int y);
  // The value Level5ScrollStep takes when the test holds, and the value written to
  // AutoScrollDirection at the same moment.
  int next, direction;
};
// Indexed by Level5ScrollStep from 0 to 10, and each entry moves to the next index. Entry 10 leads
// to 11, which lies past the table, so the bounds check in ScrollSteps ends the sequence there.
// Example: at step 0 with the edge at (3500, 3100), both 3500 > 3446 and 3100 > 3000 hold, so the
// step becomes 1 and the direction 4. Entry 6 also needs AutoScrollDirection to be 0, so it waits
// until something else has set that value.
const ScrollStep kScrollSteps[11] = {
    {[](int x, int y) { return x > 3446 && y > 3000; }, 1, 4},
    {[](int, int y) { return y < 3058; }, 2, 1},
    {[](int x, int) { return x > 3614; }, 3, 4},
    {[](int, int y) { return y < 2745; }, 4, 0},
    {[](int x, int) { return x < 3278; }, 5, 4},
    {[](int, int y) { return y < 2435; }, 6, 1},
    {[](int x, int) { return x < 3284 && AutoScrollDirection == 0; }, 7, 5},
    {[](int x, int) { return x > 3606; }, 8, 5},
    {[](int, int y) { return y > 3056; }, 9, 0},
    {[](int x, int) { return x < 3476; }, 10, 5},
    {[](int, int y) { return y > 3215; }, 11, 1},
};

// Advances at most one step per call, even when the next entry's test would already hold. Crossing
// several lines at once therefore takes one frame per step.
void ScrollSteps() {
  const int step = Level5ScrollStep;
  // Negative values and anything from 11 up are ignored. This bounds the table read and makes step
  // 11 the resting state.
  if (step < 0 || step > 10) return;
  const ScrollStep& s = kScrollSteps[step];
  // When the current entry's test fails, both the step and the direction stay as they are. The
  // rule is checked again on the next frame.
  if (!s.holds(EdgeXAbsPos, EdgeYAbsPos)) return;
  // The step and the direction are written together, so later code in the same frame sees a
  // matching pair.
  Level5ScrollStep = s.next;
  AutoScrollDirection = s.direction;
}

// After a lava group's four balls: a launch counted in a frame where a
// ball's state is 1; past the limit the pausing balls wait the long pause
// and the group starts again together.
void LavaGroupRule(Slot first_slot, Slot counter_slot, int limit, int pause) {
  // Reads four slots starting at first_slot, so the four balls' counter slots must be consecutive.
  // launched becomes true if any of them is 1. all_paused stays true only if every one is
  // negative.
  bool launched = false, all_paused = true;
  for (int i = 0; i < 4; ++i) {
    launched = launched || S(first_slot + i) == 1;
    all_paused = all_paused && S(first_slot + i) < 0;
  }
  // Adds at most one per frame, however many balls show 1 in that frame.
  if (launched) S(counter_slot) += 1;
  // While the count is at or below the limit, nothing else happens. Example: with a limit of 6,
  // the seventh counted frame makes the count 7 and goes past this line.
  if (S(counter_slot) <= limit) return;
  // Every ball that is already waiting (negative) gets the long pause, for example -170. Balls at
  // zero or above are left alone. They are caught on a later frame once they turn negative,
  // because the count stays above the limit until the reset.
  for (int i = 0; i < 4; ++i)
    if (S(first_slot + i) < 0) S(first_slot + i) = -pause;
  // all_paused was taken before the rewrite above. The rewrite only touches negative slots, so it
  // cannot change that result. The count goes back to 0 only on a frame when all four balls wait
  // together, and then counting starts over.
  if (all_paused) S(counter_slot) = 0;
}

// A lightning pair B that starts only once pair A has risen above `above`.
void ChainPairB(Slot state_b, int above) {
  // Pair A is always the object keyed 7726 here, for both the west and the east lightning.
  const bool a = Exists(7726);
  // A waiting B (negative) is started with state 1 once A exists and A's Y is above the given
  // line. Example: with above = 3220 and A at y 3210, B becomes 1. If A still sits at or below the
  // line, a negative B is left unchanged.
  if (S(state_b) < 0 && a && Y(7726) < above) S(state_b) = 1;
  else if (S(state_b) == 0 || (S(state_b) < 0 && !a)) S(state_b) = -2;
}

// True if the hero touches any of the four lightning objects, from either pair.
bool LightningTouches() { return Touches(7726) || Touches(7727) || Touches(7728) || Touches(7729); }

// ---- the west half ----
void Crabs() {
  // Open bounds, so an edge exactly on 1600, 2800, 1800 or 2500 skips every crab call,
  // ShellsHitCrabs included.
  if (!(1600 < EdgeXAbsPos && EdgeXAbsPos < 2800 && 1800 < EdgeYAbsPos && EdgeYAbsPos < 2500)) return;
  // The three crab calls share the zone, the three shell velocities and the patrol and hop bounds
  // from 1822 to 1954. They differ only in crab key, start x, shell keys, state slots and burst
  // key.
  CrabThrowsShells({.x1 = 1600,
                    .x2 = 2800,
                    .y1 = 1800,
                    .y2 = 2500,
                    .crab = 7000,
                    .x = 1900,
                    .y = 2118,
                    .shell1 = 7007,
                    .shell2 = 7008,
                    .shell3 = 7009,
                    .dx1 = -5,
                    .dy1 = -1,
                    .dx2 = 0,
                    .dy2 = -5,
                    .dx3 = 5,
                    .dy3 = 2,
                    .state_slot = kPart3Crab1State,
                    .step_slot = kPart3Crab1Step,
                    .dir_slot = kPart3Crab1Dir,
                    .hop_slot = kPart3Crab1Hop,
                    .burst_key = 200,
                    .left_x = 1822,
                    .right_x = 1954,
                    .hop_right_x = 1844,
                    .hop_left_x = 1904});
  // Second crab, starting at the left patrol bound, 1822, with its own shell keys and its own slot
  // group.
  CrabThrowsShells({.x1 = 1600,
                    .x2 = 2800,
                    .y1 = 1800,
                    .y2 = 2500,
                    .crab = 7001,
                    .x = 1822,
                    .y = 2118,
                    .shell1 = 7010,
                    .shell2 = 7011,
                    .shell3 = 7012,
                    .dx1 = -5,
                    .dy1 = -1,
                    .dx2 = 0,
                    .dy2 = -5,
                    .dx3 = 5,
                    .dy3 = 2,
                    .state_slot = kPart3Crab2State,
                    .step_slot = kPart3Crab2Step,
                    .dir_slot = kPart3Crab2Dir,
                    .hop_slot = kPart3Crab2Hop,
                    .burst_key = 201,
                    .left_x = 1822,
                    .right_x = 1954,
                    .hop_right_x = 1844,
                    .hop_left_x = 1904});
  // Third crab, starting at the right patrol bound, 1954.
  CrabThrowsShells({.x1 = 1600,
                    .x2 = 2800,
                    .y1 = 1800,
                    .y2 = 2500,
                    .crab = 7002,
                    .x = 1954,
                    .y = 2118,
                    .shell1 = 7013,
                    .shell2 = 7014,
                    .shell3 = 7015,
                    .dx1 = -5,
                    .dy1 = -1,
                    .dx2 = 0,
                    .dy2 = -5,
                    .dx3 = 5,
                    .dy3 = 2,
                    .state_slot = kPart3Crab3State,
                    .step_slot = kPart3Crab3Step,
                    .dir_slot = kPart3Crab3Dir,
                    .hop_slot = kPart3Crab3Hop,
                    .burst_key = 202,
                    .left_x = 1822,
                    .right_x = 1954,
                    .hop_right_x = 1844,
                    .hop_left_x = 1904});
  // Runs after all three crab calls, so it sees the states those calls left in this frame.
  ShellsHitCrabs(kPart3Crab1State, kPart3Crab2State, kPart3Crab3State);
}

void Swimmers() {
  // Only Y is checked here. The X limits come from each swimmer's own zone fields, and the zones
  // of the last two reach down to y 3000.
  if (!(1800 < EdgeYAbsPos && EdgeYAbsPos < 3000)) return;
  // Each swimmer has its own three bombs, burst keys, direction and pause slots. Each of the three
  // drops is paired with its own x and floor y.
  BombDropperSwimmer({.x1 = 1600,
                      .x2 = 2500,
                      .y1 = 1800,
                      .y2 = 2500,
                      .key = 7238,
                      .x = 1708,
                      .y = 2188,
                      .left = 1708,
                      .right = 1782,
                      .bomb1 = 7705,
                      .bomb2 = 7706,
                      .bomb3 = 7707,
                      .burst1 = 203,
                      .burst2 = 204,
                      .burst3 = 205,
                      .dir_slot = kBombDropper1Dir,
                      .pause_slot = kBombDropper1Pause,
                      .drop_x1 = 1774,
                      .floor_y1 = 2277,
                      .drop_x2 = 1750,
                      .floor_y2 = 2277,
                      .drop_x3 = 1720,
                      .floor_y3 = 2389});
  // The second swimmer's floor lines sit one row below the first's, 2389 and 2501 against 2277 and
  // 2389.
  BombDropperSwimmer({.x1 = 1600,
                      .x2 = 2500,
                      .y1 = 1800,
                      .y2 = 2500,
                      .key = 7239,
                      .x = 1780,
                      .y = 2300,
                      .left = 1740,
                      .right = 1814,
                      .bomb1 = 7708,
                      .bomb2 = 7709,
                      .bomb3 = 7710,
                      .burst1 = 206,
                      .burst2 = 207,
                      .burst3 = 208,
                      .dir_slot = kBombDropper2Dir,
                      .pause_slot = kBombDropper2Pause,
                      .drop_x1 = 1750,
                      .floor_y1 = 2389,
                      .drop_x2 = 1778,
                      .floor_y2 = 2389,
                      .drop_x3 = 1802,
                      .floor_y3 = 2501});
  // The third swimmer uses a deeper zone, y from 2000 to 3000, with floors at 2501 and 2613.
  BombDropperSwimmer({.x1 = 1600,
                      .x2 = 2800,
                      .y1 = 2000,
                      .y2 = 3000,
                      .key = 7240,
                      .x = 1750,
                      .y = 2412,
                      .left = 1708,
                      .right = 1782,
                      .bomb1 = 7711,
                      .bomb2 = 7712,
                      .bomb3 = 7713,
                      .burst1 = 209,
                      .burst2 = 210,
                      .burst3 = 211,
                      .dir_slot = kBombDropper3Dir,
                      .pause_slot = kBombDropper3Pause,
                      .drop_x1 = 1772,
                      .floor_y1 = 2501,
                      .drop_x2 = 1744,
                      .floor_y2 = 2501,
                      .drop_x3 = 1720,
                      .floor_y3 = 2613});
  // The fourth swimmer shares the third's zone, with floors at 2613 and 2725.
  BombDropperSwimmer({.x1 = 1600,
                      .x2 = 2800,
                      .y1 = 2000,
                      .y2 = 3000,
                      .key = 7241,
                      .x = 1750,
                      .y = 2524,
                      .left = 1740,
                      .right = 1814,
                      .bomb1 = 7714,
                      .bomb2 = 7715,
                      .bomb3 = 7716,
                      .burst1 = 212,
                      .burst2 = 213,
                      .burst3 = 214,
                      .dir_slot = kBombDropper4Dir,
                      .pause_slot = kBombDropper4Pause,
                      .drop_x1 = 1748,
                      .floor_y1 = 2613,
                      .drop_x2 = 1778,
                      .floor_y2 = 2613,
                      .drop_x3 = 1806,
                      .floor_y3 = 2725});
  // The extra's own slot is passed as the last argument. Its name marks whether the item has been
  // taken.
  PlaceExtraInZone(1600, 2800, 2000, 3000, 12, 1754, 2717, kArenaExtra12Taken);
}

void FishArena() {
  // The edge position is read once. The stick and view writes below cannot change what this frame
  // compares against.
  const int X = EdgeXAbsPos, Y = EdgeYAbsPos;
  // State 2 means the arena is finished. From then on this whole function is skipped, and
  // WestOctopuses may run.
  if (!(X < 2000 && Y > 1600 && FishArenaState < 2)) return;
  // The lock is tried only before the fight, once the edge reaches y 2771.
  if (FishArenaState == 0 && Y >= 2771) {
    // Waiting for every shot to vanish and for CameraLead to reach 0. Until then the stick is held
    // and SwimNoSink is set, and the test repeats on each frame.
    if (ShotFlying() || CameraLead != 0) {
      HoldHero();
      SwimNoSink = 1;
    } else {
      // The view is locked from 59 left to 80 right of the current x. Example: at x 1800 the range
      // is 1741 to 1880.
      LockArenaView(X - 59, X + 80);
      SwimTopY = 2696;
      SwimFloorY = 2809;
      // Only this branch sets state 1, so the lock, the swim bounds and the enemy bar are applied
      // once.
      FishArenaState = 1;
      SwimNoSink = 0;
      ShowEnemyBar();
    }
  }
  // Covers both the frames still waiting to lock and state 0 frames above y 2771.
  if (FishArenaState != 1) return;
  // The leader and four followers each get a step slot, and the five e keys are their bursts. All
  // of them count hits in the one hit slot that the end test below reads.
  FishSwarmBoss({.x1 = 1600,
                 .x2 = 2000,
                 .y1 = 2600,
                 .y2 = 2900,
                 .leader = 7720,
                 .f1 = 7721,
                 .f2 = 7722,
                 .f3 = 7723,
                 .f4 = 7724,
                 .leader_step = kArenaSwarmLeaderStep,
                 .s1 = kArenaFollower1Step,
                 .s2 = kArenaFollower2Step,
                 .s3 = kArenaFollower3Step,
                 .s4 = kArenaFollower4Step,
                 .hit_slot = kArenaSwarmHits,
                 .x = 1812,
                 .y = 2837,
                 .pause = 50,
                 .e1 = 215,
                 .e2 = 216,
                 .e3 = 217,
                 .e4 = 218,
                 .e5 = 219});
  // The fight continues until the shared hit slot drops to -100 or below.
  if (S(kArenaSwarmHits) > -100) return;
  // The swarm is beaten: the hero is steered back onto the arena's view.
  SwimNoSink = 1;
  // Each axis is pushed fully toward the frozen view position, or set to the edge value once it
  // matches. Example: at x 1790 with FrozenViewX 1800 the stick goes StickRightFull.
  JoyX = X < FrozenViewX ? StickRightFull : X > FrozenViewX ? StickLeftFull : StickRightEdge;
  JoyY = Y < FrozenViewY ? StickDownFull : Y > FrozenViewY ? StickUpFull : StickUpEdge;
  // Release needs an exact match on both coordinates, no camera lead and no live shot. Until all
  // four hold, the steering above repeats on each frame.
  if (X == FrozenViewX && Y == FrozenViewY && CameraLead == 0 && !ShotFlying()) {
    // Undoes the arena setup: sinking, the view lock, the camera limits and the swim bounds. State
    // 2 then stops this function through the guard above.
    SwimNoSink = 0;
    ViewLocked = 0;
    SpriteViewLive = 1;
    CameraLeftLimit = 96;
    CameraRightLimit = 9999;
    SwimTopY = 0;
    SwimFloorY = 9999;
    FishArenaState = 2;
  }
}

void WestOctopuses() {
  // Waits for the fish arena to finish, so the octopuses never appear during the swarm fight.
  if (!(FishArenaState == 2 && EdgeXAbsPos < 2000)) return;
  // The four octopuses share the zone, start point, roaming box and emerge x. They differ in
  // speed, starting y direction and emerge y, from 2911 down to 3005.
  EmergingOctopus({.x1 = 1600,
                   .x2 = 2000,
                   .y1 = 1800,
                   .y2 = 3500,
                   .key = 7142,
                   .x = 1750,
                   .y = 3000,
                   .left = 1708,
                   .top = 2879,
                   .right = 1810,
                   .bottom = 3035,
                   .xdir_slot = kDeepKraken1XDir,
                   .ydir_slot = kDeepKraken1YDir,
                   .hit_slot = kDeepKraken1Hits,
                   .burst = 220,
                   .dx = 3,
                   .dy = 1,
                   .start_xdir = 0,
                   .start_ydir = 5,
                   .emerge_x = 1812,
                   .emerge_y = 2911,
                   .emerge_slot = kDeepKraken1Emerge});
  // The second octopus moves dx 2, dy 3 and emerges at y 2941.
  EmergingOctopus({.x1 = 1600,
                   .x2 = 2000,
                   .y1 = 1800,
                   .y2 = 3500,
                   .key = 7143,
                   .x = 1750,
                   .y = 3000,
                   .left = 1708,
                   .top = 2879,
                   .right = 1810,
                   .bottom = 3035,
                   .xdir_slot = kDeepKraken2XDir,
                   .ydir_slot = kDeepKraken2YDir,
                   .hit_slot = kDeepKraken2Hits,
                   .burst = 221,
                   .dx = 2,
                   .dy = 3,
                   .start_xdir = 0,
                   .start_ydir = 4,
                   .emerge_x = 1812,
                   .emerge_y = 2941,
                   .emerge_slot = kDeepKraken2Emerge});
  // The third octopus moves dx 3, dy 3 and emerges at y 2974.
  EmergingOctopus({.x1 = 1600,
                   .x2 = 2000,
                   .y1 = 1800,
                   .y2 = 3500,
                   .key = 7144,
                   .x = 1750,
                   .y = 3000,
                   .left = 1708,
                   .top = 2879,
                   .right = 1810,
                   .bottom = 3035,
                   .xdir_slot = kDeepKraken3XDir,
                   .ydir_slot = kDeepKraken3YDir,
                   .hit_slot = kDeepKraken3Hits,
                   .burst = 222,
                   .dx = 3,
                   .dy = 3,
                   .start_xdir = 0,
                   .start_ydir = 4,
                   .emerge_x = 1812,
                   .emerge_y = 2974,
                   .emerge_slot = kDeepKraken3Emerge});
  // The fourth octopus moves dx 3, dy 2 and emerges lowest, at y 3005.
  EmergingOctopus({.x1 = 1600,
                   .x2 = 2000,
                   .y1 = 1800,
                   .y2 = 3500,
                   .key = 7145,
                   .x = 1750,
                   .y = 3000,
                   .left = 1708,
                   .top = 2879,
                   .right = 1810,
                   .bottom = 3035,
                   .xdir_slot = kDeepKraken4XDir,
                   .ydir_slot = kDeepKraken4YDir,
                   .hit_slot = kDeepKraken4Hits,
                   .burst = 223,
                   .dx = 3,
                   .dy = 2,
                   .start_xdir = 0,
                   .start_ydir = 5,
                   .emerge_x = 1812,
                   .emerge_y = 3005,
                   .emerge_slot = kDeepKraken4Emerge});
}

void WestLightning() {
  // West of x 2000 and below y 2800. Mines uses the same region.
  if (!(EdgeXAbsPos < 2000 && EdgeYAbsPos > 2800)) return;
  // The first pair rises from y 3363 toward top_y 3135 and pauses 20 between runs.
  RisingLightning({.x1 = 1600,
                   .x2 = 2000,
                   .y1 = 2800,
                   .y2 = 3500,
                   .a = 7726,
                   .b = 7727,
                   .x = 1792,
                   .y = 3363,
                   .top_y = 3135,
                   .state_slot = kRisingLightning1State,
                   .pause = 20,
                   .burst_a = 224,
                   .burst_b = 225,
                   .gate_slot = kRisingLightning1Gate});
  // Placed between the two pair calls, so pair 2's state is set from pair A's position after the
  // first call has moved it this frame.
  ChainPairB(kRisingLightning2State, 3220);
  RisingLightning({.x1 = 1600,
                   .x2 = 2000,
                   .y1 = 2800,
                   .y2 = 3500,
                   .a = 7728,
                   .b = 7729,
                   .x = 1792,
                   .y = 3363,
                   .top_y = 3135,
                   .state_slot = kRisingLightning2State,
                   .pause = 20,
                   .burst_a = 226,
                   .burst_b = 227,
                   .gate_slot = kRisingLightning1Gate});
  // While any lightning object touches the hero, the vertical stick is forced fully up and the
  // player's vertical input is replaced.
  if (LightningTouches()) JoyY = StickUpFull;
}

// A mine gone off opens its four blocks once.
void MineBlocks(Slot slot, const int (&cells)[4][4]) {
  // Acts only on state 1. After the replacement the state is 2, so the blocks are replaced once
  // per mine.
  if (S(slot) != 1) return;
  // Each row holds the four ReplaceBlock arguments, in order.
  for (const auto& b : cells) ReplaceBlock(b[0], b[1], b[2], b[3]);
  S(slot) = 2;
}

void Mines() {
  if (!(EdgeXAbsPos < 2000 && EdgeYAbsPos > 2800)) return;
  // Each mine's splinter call comes right before its MineBlocks. If that call leaves the slot at
  // 1, the blocks open in the same frame.
  MineSplinters(7330, 7331, 7332, 7333, 1728, 3100, 228, 229, kMine1);
  MineBlocks(kMine1, {{197, 194, 1, 111}, {198, 194, 1, 109}, {197, 195, 2, 203}, {198, 195, 2, 204}});
  MineSplinters(7335, 7336, 7337, 7338, 1759, 3145, 230, 231, kMine2);
  MineBlocks(kMine2, {{200, 197, 1, 110}, {201, 197, 1, 111}, {200, 198, 2, 203}, {201, 198, 2, 204}});
  MineSplinters(7340, 7341, 7342, 7343, 1770, 3180, 232, 233, kMine3);
  MineBlocks(kMine3, {{202, 199, 1, 110}, {203, 199, 1, 111}, {202, 200, 2, 203}, {203, 200, 2, 204}});
  // The path follower gets all three mine slots, so it can read their states.
  PathFollower(kMine1, kMine2, kMine3, 7172, 1724, 3087, kPathFollower);
}

void Dive() {
  // Runs only while CameraMode is 1 and the dive has not been closed. The stick is pulled down for
  // the whole approach.
  if (EdgeYAbsPos > 3200 && EdgeXAbsPos > 1760 && CameraMode == 1 && S(kDiveClosed) == 0) {
    JoyY = StickDownFull;
    // Left of x 1802 the hero is also pulled fully right. From x 1802 on, the horizontal stick is
    // set to the edge value instead.
    if (EdgeXAbsPos < 1802) {
      JoyX = StickRightFull;
    } else {
      JoyX = StickRightEdge;
      // The switch waits until CameraLead is 0. Until then the pull repeats on each frame.
      if (CameraLead == 0) {
        HeroOnLand = 1;
        HeroFigureA = 1;
        HeroFigureB = 1;
        // Leaving CameraMode 1 ends the first block on the next frame, so the figure and scroll
        // values are written once.
        CameraMode = 10;
        AutoScrollDirection = 1;
        HeroFigureC = 2;
      }
    }
  }
  // Fires on a frame when CameraMode is 0 while the dive is still open. This function never sets
  // mode 0 itself.
  if (CameraMode == 0 && S(kDiveClosed) == 0) {
    // Nine ReplaceBlock argument rows, one for each cell of a three-by-three block of cells.
    constexpr int kClose[9][4] = {{214, 209, 1, 67},  {215, 209, 1, 151}, {216, 209, 1, 193},
                                  {214, 210, 1, 87},  {215, 210, 1, 132}, {216, 210, 1, 213},
                                  {214, 211, 1, 208}, {215, 211, 1, 211}, {216, 211, 2, 66}};
    for (const auto& b : kClose) ReplaceBlock(b[0], b[1], b[2], b[3]);
    // Setting kDiveClosed to 1 disables both halves of this function from then on.
    S(kDiveClosed) = 1;
  }
}

// ---- the east half ----
void MoraysAndXCreatures() {
  const int X = EdgeXAbsPos, Y = EdgeYAbsPos;
  // This call is not wrapped in a position test here. Only the zone in its own fields limits it.
  XCreature({.x1 = 1600,
             .x2 = 2300,
             .y1 = 3000,
             .y2 = 3500,
             .left = 7730,
             .right = 7731,
             .x = 1984,
             .y = 3300,
             .shot = 7732,
             .state_slot = kWestXState,
             .shot_slot = kWestXShot,
             .hit_slot = kWestXHits,
             .aim_y = 3240,
             .shot_burst = 234,
             .b1 = 235,
             .b2 = 236,
             .b3 = 237,
             .b4 = 238,
             .b5 = 239});
  // The first five morays, alternating between ceiling and hole. Their x spacing is 50 from 2050
  // to 2250, and each trigger_x sits 58 before its x.
  if (Y > 3000 && X < 2300) {
    MorayFromCeiling({.x1 = 1600,
                      .x2 = 2300,
                      .y1 = 3000,
                      .y2 = 3500,
                      .tail = 7051,
                      .head = 7052,
                      .x = 2050,
                      .start_y = 3242,
                      .bottom_y = 3356,
                      .state_slot = kCeilingMoray1State,
                      .leave_slot = kCeilingMoray1Leave,
                      .cycle_slot = kCeilingMoray1Cycle,
                      .delay_slot = kCeilingMoray1Delay,
                      .hit_slot = kCeilingMoray1Hits,
                      .cycles = 5,
                      .b1 = 240,
                      .b2 = 241,
                      .b3 = 242,
                      .trigger_x = 1992});
    MorayFromHole({.x1 = 1600,
                   .x2 = 2300,
                   .y1 = 3000,
                   .y2 = 3500,
                   .head = 7053,
                   .tail = 7054,
                   .x = 2100,
                   .start_y = 3356,
                   .top_y = 3242,
                   .state_slot = kHoleMoray1State,
                   .leave_slot = kHoleMoray1Leave,
                   .cycle_slot = kHoleMoray1Cycle,
                   .delay_slot = kHoleMoray1Delay,
                   .hit_slot = kHoleMoray1Hits,
                   .cycles = 5,
                   .b1 = 243,
                   .b2 = 244,
                   .b3 = 245,
                   .trigger_x = 2042});
    MorayFromHole({.x1 = 1600,
                   .x2 = 2600,
                   .y1 = 3000,
                   .y2 = 3500,
                   .head = 7055,
                   .tail = 7056,
                   .x = 2150,
                   .start_y = 3356,
                   .top_y = 3242,
                   .state_slot = kHoleMoray2State,
                   .leave_slot = kHoleMoray2Leave,
                   .cycle_slot = kHoleMoray2Cycle,
                   .delay_slot = kHoleMoray2Delay,
                   .hit_slot = kHoleMoray2Hits,
                   .cycles = 5,
                   .b1 = 200,
                   .b2 = 201,
                   .b3 = 202,
                   .trigger_x = 2092});
    MorayFromHole({.x1 = 1600,
                   .x2 = 2600,
                   .y1 = 3000,
                   .y2 = 3500,
                   .head = 7057,
                   .tail = 7058,
                   .x = 2200,
                   .start_y = 3356,
                   .top_y = 3242,
                   .state_slot = kHoleMoray3State,
                   .leave_slot = kHoleMoray3Leave,
                   .cycle_slot = kHoleMoray3Cycle,
                   .delay_slot = kHoleMoray3Delay,
                   .hit_slot = kHoleMoray3Hits,
                   .cycles = 5,
                   .b1 = 203,
                   .b2 = 204,
                   .b3 = 205,
                   .trigger_x = 2142});
    MorayFromCeiling({.x1 = 1600,
                      .x2 = 2300,
                      .y1 = 3000,
                      .y2 = 3500,
                      .tail = 7059,
                      .head = 7060,
                      .x = 2250,
                      .start_y = 3242,
                      .bottom_y = 3356,
                      .state_slot = kCeilingMoray2State,
                      .leave_slot = kCeilingMoray2Leave,
                      .cycle_slot = kCeilingMoray2Cycle,
                      .delay_slot = kCeilingMoray2Delay,
                      .hit_slot = kCeilingMoray2Hits,
                      .cycles = 5,
                      .b1 = 206,
                      .b2 = 207,
                      .b3 = 208,
                      .trigger_x = 2192});
  }
  // The two extras share one zone. Each has its own taken slot.
  PlaceExtraInZone(1600, 2800, 3000, 3500, 12, 2298, 3341, kMorayCaveExtra12Taken);
  PlaceExtraInZone(1600, 2800, 3000, 3500, 8, 2316, 3340, kMorayCaveExtra8Taken);
  // The chasers run only in this band, which reaches further west than the chasers' own zone start
  // of 1900 would require.
  if (Y > 3000 && 2165 < X && X < 2700) {
    ChasingXCreature({.x1 = 1900,
                      .x2 = 2700,
                      .y1 = 3000,
                      .y2 = 3500,
                      .left = 7734,
                      .right = 7735,
                      .x = 2340,
                      .y = 3290,
                      .shot = 7733,
                      .state_slot = kChaser1State,
                      .shot_slot = kChaser1Shot,
                      .hit_slot = kChaser1Hits,
                      .dir_slot = kChaser1Dir,
                      .wave_slot = kChaser1Wave,
                      .shot_dir_slot = kChaser1ShotDir,
                      .shot_burst = 209,
                      .b1 = 210,
                      .b2 = 211,
                      .b3 = 212,
                      .b4 = 213,
                      .b5 = 214});
    // The second chaser starts only once x passes 2190, so it joins after the first.
    if (X > 2190)
      ChasingXCreature({.x1 = 1900,
                        .x2 = 2700,
                        .y1 = 3000,
                        .y2 = 3500,
                        .left = 7736,
                        .right = 7737,
                        .x = 2370,
                        .y = 3290,
                        .shot = 7738,
                        .state_slot = kChaser2State,
                        .shot_slot = kChaser2Shot,
                        .hit_slot = kChaser2Hits,
                        .dir_slot = kChaser2Dir,
                        .wave_slot = kChaser2Wave,
                        .shot_dir_slot = kChaser2ShotDir,
                        .shot_burst = 215,
                        .b1 = 216,
                        .b2 = 217,
                        .b3 = 218,
                        .b4 = 219,
                        .b5 = 220});
    // Near the band's east end, the direction is held at -99 while either chaser's state is 0 or
    // more. None of the scroll steps in this file sets that value.
    if (X > 2655) {
      const bool alive = S(kChaser1State) >= 0 || S(kChaser2State) >= 0;
      if (alive && AutoScrollDirection != -99) AutoScrollDirection = -99;
      // Once both states are negative, the direction becomes 1, but only if it still holds -99. A
      // direction that other code has changed meanwhile is left as it is.
      if (!alive && AutoScrollDirection == -99) AutoScrollDirection = 1;
    }
  }
  // These east morays reuse the key pairs 7051 to 7060 of the western group. Their zones start at
  // x 2400.
  if (X > 2657) {
    MorayFromCeiling({.x1 = 2400,
                      .x2 = 3400,
                      .y1 = 3000,
                      .y2 = 3500,
                      .tail = 7051,
                      .head = 7052,
                      .x = 2832,
                      .start_y = 3258,
                      .bottom_y = 3340,
                      .state_slot = kCeilingMoray3State,
                      .leave_slot = kCeilingMoray3Leave,
                      .cycle_slot = kCeilingMoray3Cycle,
                      .delay_slot = kCeilingMoray3Delay,
                      .hit_slot = kCeilingMoray3Hits,
                      .cycles = 5,
                      .b1 = 221,
                      .b2 = 222,
                      .b3 = 223,
                      .trigger_x = 2767});
    MorayFromHole({.x1 = 2400,
                   .x2 = 3400,
                   .y1 = 3000,
                   .y2 = 3500,
                   .head = 7053,
                   .tail = 7054,
                   .x = 2882,
                   .start_y = 3338,
                   .top_y = 3260,
                   .state_slot = kHoleMoray4State,
                   .leave_slot = kHoleMoray4Leave,
                   .cycle_slot = kHoleMoray4Cycle,
                   .delay_slot = kHoleMoray4Delay,
                   .hit_slot = kHoleMoray4Hits,
                   .cycles = 5,
                   .b1 = 224,
                   .b2 = 225,
                   .b3 = 226,
                   .trigger_x = 2817});
    MorayFromCeiling({.x1 = 2400,
                      .x2 = 3400,
                      .y1 = 3000,
                      .y2 = 3500,
                      .tail = 7055,
                      .head = 7056,
                      .x = 2932,
                      .start_y = 3258,
                      .bottom_y = 3340,
                      .state_slot = kCeilingMoray4State,
                      .leave_slot = kCeilingMoray4Leave,
                      .cycle_slot = kCeilingMoray4Cycle,
                      .delay_slot = kCeilingMoray4Delay,
                      .hit_slot = kCeilingMoray4Hits,
                      .cycles = 5,
                      .b1 = 227,
                      .b2 = 228,
                      .b3 = 229,
                      .trigger_x = 2867});
    MorayFromHole({.x1 = 2400,
                   .x2 = 3400,
                   .y1 = 3000,
                   .y2 = 3900,
                   .head = 7057,
                   .tail = 7058,
                   .x = 3076,
                   .start_y = 3340,
                   .top_y = 3260,
                   .state_slot = kHoleMoray5State,
                   .leave_slot = kHoleMoray5Leave,
                   .cycle_slot = kHoleMoray5Cycle,
                   .delay_slot = kHoleMoray5Delay,
                   .hit_slot = kHoleMoray5Hits,
                   .cycles = 5,
                   .b1 = 230,
                   .b2 = 231,
                   .b3 = 232,
                   .trigger_x = 3011});
    MorayFromHole({.x1 = 2400,
                   .x2 = 3400,
                   .y1 = 3000,
                   .y2 = 3900,
                   .head = 7059,
                   .tail = 7060,
                   .x = 3236,
                   .start_y = 3340,
                   .top_y = 3260,
                   .state_slot = kHoleMoray6State,
                   .leave_slot = kHoleMoray6Leave,
                   .cycle_slot = kHoleMoray6Cycle,
                   .delay_slot = kHoleMoray6Delay,
                   .hit_slot = kHoleMoray6Hits,
                   .cycles = 5,
                   .b1 = 233,
                   .b2 = 234,
                   .b3 = 235,
                   .trigger_x = 3171});
  }
  // First pool group. Four balls start near x 3036 with different pauses and alternating dx. The
  // group rule after them reads their consecutive counter slots.
  if (Y > 3000 && 2550 < X && X < 3200) {
    LavaBall({.x1 = 2550,
              .x2 = 3200,
              .y1 = 3000,
              .y2 = 3500,
              .counter_slot = kPoolLavaBall1Counter,
              .x = 3034,
              .y = 3338,
              .key = 7668,
              .pause = 30,
              .dx = -2,
              .burst = 236,
              .table = 0});
    LavaBall({.x1 = 2550,
              .x2 = 3200,
              .y1 = 3000,
              .y2 = 3500,
              .counter_slot = kPoolLavaBall2Counter,
              .x = 3038,
              .y = 3338,
              .key = 7669,
              .pause = 35,
              .dx = 2,
              .burst = 237,
              .table = 1});
    LavaBall({.x1 = 2550,
              .x2 = 3200,
              .y1 = 3000,
              .y2 = 3500,
              .counter_slot = kPoolLavaBall3Counter,
              .x = 3032,
              .y = 3338,
              .key = 7670,
              .pause = 40,
              .dx = -2,
              .burst = 238,
              .table = 1});
    LavaBall({.x1 = 2550,
              .x2 = 3200,
              .y1 = 3000,
              .y2 = 3500,
              .counter_slot = kPoolLavaBall4Counter,
              .x = 3040,
              .y = 3338,
              .key = 7671,
              .pause = 45,
              .dx = 2,
              .burst = 239,
              .table = 0});
    // Group 1 allows 16 counted launch frames before its balls are held for 90.
    LavaGroupRule(kPoolLavaBall1Counter, kPoolLavaGroup1Launches, 16, 90);
  }
  // Both extras appear in the zone from x 2400 to 3800, from y 3000 to 3500, each with its own
  // taken slot.
  PlaceExtraInZone(2400, 3800, 3000, 3500, 26, 3338, 3329, kLavaExtra26Taken);
  PlaceExtraInZone(2400, 3800, 3000, 3500, 4, 3400, 3325, kLavaExtra4Taken);
  // The last four morays are spaced 40 apart, from 3316 to 3436, and each trigger_x sits 65 before
  // its x.
  if (Y > 3000 && X > 2600) {
    MorayFromHole({.x1 = 2600,
                   .x2 = 3800,
                   .y1 = 3000,
                   .y2 = 3900,
                   .head = 7061,
                   .tail = 7062,
                   .x = 3316,
                   .start_y = 3340,
                   .top_y = 3260,
                   .state_slot = kHoleMoray7State,
                   .leave_slot = kHoleMoray7Leave,
                   .cycle_slot = kHoleMoray7Cycle,
                   .delay_slot = kHoleMoray7Delay,
                   .hit_slot = kHoleMoray7Hits,
                   .cycles = 5,
                   .b1 = 200,
                   .b2 = 201,
                   .b3 = 202,
                   .trigger_x = 3251});
    MorayFromHole({.x1 = 2600,
                   .x2 = 3800,
                   .y1 = 3000,
                   .y2 = 3900,
                   .head = 7063,
                   .tail = 7064,
                   .x = 3356,
                   .start_y = 3340,
                   .top_y = 3260,
                   .state_slot = kHoleMoray8State,
                   .leave_slot = kHoleMoray8Leave,
                   .cycle_slot = kHoleMoray8Cycle,
                   .delay_slot = kHoleMoray8Delay,
                   .hit_slot = kHoleMoray8Hits,
                   .cycles = 5,
                   .b1 = 203,
                   .b2 = 204,
                   .b3 = 205,
                   .trigger_x = 3291});
    MorayFromCeiling({.x1 = 2600,
                      .x2 = 3800,
                      .y1 = 3000,
                      .y2 = 3900,
                      .tail = 7065,
                      .head = 7066,
                      .x = 3396,
                      .start_y = 3258,
                      .bottom_y = 3342,
                      .state_slot = kCeilingMoray5State,
                      .leave_slot = kCeilingMoray5Leave,
                      .cycle_slot = kCeilingMoray5Cycle,
                      .delay_slot = kCeilingMoray5Delay,
                      .hit_slot = kCeilingMoray5Hits,
                      .cycles = 5,
                      .b1 = 206,
                      .b2 = 207,
                      .b3 = 208,
                      .trigger_x = 3331});
    MorayFromHole({.x1 = 2600,
                   .x2 = 3800,
                   .y1 = 3000,
                   .y2 = 3900,
                   .head = 7067,
                   .tail = 7068,
                   .x = 3436,
                   .start_y = 3340,
                   .top_y = 3260,
                   .state_slot = kHoleMoray9State,
                   .leave_slot = kHoleMoray9Leave,
                   .cycle_slot = kHoleMoray9Cycle,
                   .delay_slot = kHoleMoray9Delay,
                   .hit_slot = kHoleMoray9Hits,
                   .cycles = 5,
                   .b1 = 209,
                   .b2 = 210,
                   .b3 = 211,
                   .trigger_x = 3371});
  }
}

void EastLightningAndLava() {
  const int X = EdgeXAbsPos, Y = EdgeYAbsPos;
  // The east lightning runs only while the scroll step is below 6. From step 6 on these pairs stop
  // being updated.
  if (X > 3200 && Y > 2800 && Level5ScrollStep < 6) {
    RisingLightning({.x1 = 3200,
                     .x2 = 3800,
                     .y1 = 2800,
                     .y2 = 3500,
                     .a = 7726,
                     .b = 7727,
                     .x = 3496,
                     .y = 3347,
                     .top_y = 3091,
                     .state_slot = kRisingLightning3State,
                     .pause = 20,
                     .burst_a = 212,
                     .burst_b = 213,
                     .gate_slot = kRisingLightning3Gate});
    // Pair 2 starts once pair A rises above y 3219.
    ChainPairB(kRisingLightning4State, 3219);
    RisingLightning({.x1 = 3200,
                     .x2 = 3800,
                     .y1 = 2800,
                     .y2 = 3500,
                     .a = 7728,
                     .b = 7729,
                     .x = 3496,
                     .y = 3347,
                     .top_y = 3091,
                     .state_slot = kRisingLightning4State,
                     .pause = 20,
                     .burst_a = 214,
                     .burst_b = 215,
                     .gate_slot = kRisingLightning4Gate});
    // Unlike the west lightning, a touch here sets the vertical stick to the edge value, not to
    // full.
    if (LightningTouches()) JoyY = StickUpEdge;
  }
  // Two pool groups of four balls. Each group is followed at once by its group rule, so the rule
  // sees the states its balls left in this frame.
  if (Y > 2900 && 3000 < X && X < 3800) {
    LavaBall({.x1 = 3000,
              .x2 = 3800,
              .y1 = 2900,
              .y2 = 3500,
              .counter_slot = kPoolLavaBall5Counter,
              .x = 3570,
              .y = 3177,
              .key = 7740,
              .pause = 30,
              .dx = -2,
              .burst = 216,
              .table = 1});
    LavaBall({.x1 = 3000,
              .x2 = 3800,
              .y1 = 2900,
              .y2 = 3500,
              .counter_slot = kPoolLavaBall6Counter,
              .x = 3560,
              .y = 3175,
              .key = 7741,
              .pause = 35,
              .dx = 2,
              .burst = 217,
              .table = 1});
    LavaBall({.x1 = 3000,
              .x2 = 3800,
              .y1 = 2900,
              .y2 = 3500,
              .counter_slot = kPoolLavaBall7Counter,
              .x = 3550,
              .y = 3175,
              .key = 7742,
              .pause = 40,
              .dx = 2,
              .burst = 218,
              .table = 1});
    LavaBall({.x1 = 3000,
              .x2 = 3800,
              .y1 = 2900,
              .y2 = 3500,
              .counter_slot = kPoolLavaBall8Counter,
              .x = 3555,
              .y = 3175,
              .key = 7743,
              .pause = 45,
              .dx = 2,
              .burst = 219,
              .table = 0});
    // Groups 2 and 3 allow 6 counted frames, then hold their waiting balls for 170.
    LavaGroupRule(kPoolLavaBall5Counter, kPoolLavaGroup2Launches, 6, 170);
    LavaBall({.x1 = 3000,
              .x2 = 3800,
              .y1 = 2900,
              .y2 = 3500,
              .counter_slot = kPoolLavaBall9Counter,
              .x = 3670,
              .y = 3177,
              .key = 7744,
              .pause = 30,
              .dx = -2,
              .burst = 220,
              .table = 1});
    LavaBall({.x1 = 3000,
              .x2 = 3800,
              .y1 = 2900,
              .y2 = 3500,
              .counter_slot = kPoolLavaBall10Counter,
              .x = 3684,
              .y = 3175,
              .key = 7745,
              .pause = 35,
              .dx = -2,
              .burst = 221,
              .table = 0});
    LavaBall({.x1 = 3000,
              .x2 = 3800,
              .y1 = 2900,
              .y2 = 3500,
              .counter_slot = kPoolLavaBall11Counter,
              .x = 3656,
              .y = 3175,
              .key = 7746,
              .pause = 40,
              .dx = 2,
              .burst = 222,
              .table = 1});
    LavaBall({.x1 = 3000,
              .x2 = 3800,
              .y1 = 2900,
              .y2 = 3500,
              .counter_slot = kPoolLavaBall12Counter,
              .x = 3675,
              .y = 3175,
              .key = 7747,
              .pause = 45,
              .dx = -2,
              .burst = 223,
              .table = 1});
    LavaGroupRule(kPoolLavaBall9Counter, kPoolLavaGroup3Launches, 6, 170);
  }
  // This extra's zone, from x 3400 to 3800 and from y 2600 to 3200, overlaps the RM room's.
  PlaceExtraInZone(3400, 3800, 2600, 3200, 13, 3670, 3166, kGaugeRoomExtra13Taken);
}

void RmRoom() {
  const int X = EdgeXAbsPos, Y = EdgeYAbsPos;
  // Fourth pool group. Its balls sit above the room at y 2874.
  if (Y > 2500 && 3000 < X && X < 3800) {
    LavaBall({.x1 = 3000,
              .x2 = 3800,
              .y1 = 2500,
              .y2 = 3500,
              .counter_slot = kPoolLavaBall13Counter,
              .x = 3602,
              .y = 2874,
              .key = 7748,
              .pause = 30,
              .dx = -2,
              .burst = 202,
              .table = 1});
    LavaBall({.x1 = 3000,
              .x2 = 3800,
              .y1 = 2500,
              .y2 = 3500,
              .counter_slot = kPoolLavaBall14Counter,
              .x = 3610,
              .y = 2874,
              .key = 7749,
              .pause = 35,
              .dx = -2,
              .burst = 203,
              .table = 0});
    LavaBall({.x1 = 3000,
              .x2 = 3800,
              .y1 = 2500,
              .y2 = 3500,
              .counter_slot = kPoolLavaBall15Counter,
              .x = 3594,
              .y = 2874,
              .key = 7750,
              .pause = 40,
              .dx = 2,
              .burst = 204,
              .table = 1});
    LavaBall({.x1 = 3000,
              .x2 = 3800,
              .y1 = 2500,
              .y2 = 3500,
              .counter_slot = kPoolLavaBall16Counter,
              .x = 3600,
              .y = 2874,
              .key = 7751,
              .pause = 45,
              .dx = 2,
              .burst = 205,
              .table = 1});
    LavaGroupRule(kPoolLavaBall13Counter, kPoolLavaGroup4Launches, 6, 170);
  }
  // The extra is offered only before scroll step 6, like the east lightning.
  if (Level5ScrollStep < 6) PlaceExtraInZone(3000, 3800, 2500, 3200, 24, 3550, 2861, kExtra24Taken);
  // The rest of the function runs only inside the room's box. The lava group and the extra above
  // do not depend on it.
  if (!(X > 3000 && 2500 < Y && Y < 3200)) return;
  // At scroll step 4, west of x 3362, the direction is held at -100 while the second monster's hit
  // slot is 0 or more.
  if (Level5ScrollStep == 4 && X < 3362 && AutoScrollDirection != -100 && S(kRmSecondHits) >= 0)
    AutoScrollDirection = -100;
  else if (S(kRmSecondHits) == -100 && AutoScrollDirection == -100) AutoScrollDirection = 0;
  // The fight runs only while both conditions hold. After the direction has been set to 0, neither
  // monster is called again.
  if (Level5ScrollStep == 4 && AutoScrollDirection == -100) {
    // The first monster is fought until its hit slot drops to -100 or below. Only then does the
    // pause count start.
    if (S(kRmFirstHits) > -100) {
      // The arguments are positional, in the order of the monster's parameter type. Both monsters
      // share the zone, position, key, pieces and burst keys. They differ in their slot group and
      // in the last argument, 6 here and 4 for the second.
      SilentRmMonster({3000,
                       3800,
                       2500,
                       3200,
                       kRmFirstSpare,
                       kRmFirstShotCycle,
                       kRmFirstGrab,
                       kRmFirstTargetY,
                       kRmFirstTargetX,
                       kRmFirstHits,
                       kRmFirstRiseCount,
                       3376,
                       2826,
                       7752,
                       30,
                       {7682, 7683, 7684},
                       2763,
                       3361,
                       {209, 210, 211},
                       {212, 213, 214, 215, 216, 217, 218},
                       6});
    } else {
      // The pause counts up by one per frame and stops at 100. Example: from 0 it takes 100 frames
      // before the second monster is first called.
      if (S(kRmPause) < 100) S(kRmPause) += 1;
      if (S(kRmPause) >= 100)
        RmMonster({3000,
                   3800,
                   2500,
                   3200,
                   kRmSecondSpare,
                   kRmSecondShotCycle,
                   kRmSecondGrab,
                   kRmSecondTargetY,
                   kRmSecondTargetX,
                   kRmSecondHits,
                   kRmSecondRiseCount,
                   3376,
                   2826,
                   7752,
                   30,
                   {7682, 7683, 7684},
                   2763,
                   3361,
                   {209, 210, 211},
                   {212, 213, 214, 215, 216, 217, 218},
                   4});
    }
  }
  // After the second monster is beaten, this fires once. A positive pause is replaced with -1, and
  // the test fails from then on.
  if (S(kRmSecondHits) == -100 && S(kRmPause) > 0) {
    // The fade and the palette clear happen only if OverlayOff is 1 on that frame. The pause is
    // set to -1 either way.
    if (OverlayOff == 1) {
      FadeOutLevelColours();
      // Zeroes every byte from 144 up to kPaletteBytes. The bytes below 144 keep their values.
      for (int i = 144; i < kPaletteBytes; ++i) MasterPalette[i] = 0;
    }
    S(kRmPause) = -1;
  }
}

}  // namespace

// Runs the part's rules in a fixed order, each reading and writing the shared positions, stick
// values and slots.
void Level5Part3Steps() {
  // Runs first, so every later rule this frame sees the updated scroll step and direction.
  ScrollSteps();
  ChargeTrio();
  Crabs();
  Swimmers();
  // FishArena comes before WestOctopuses. The frame that sets state 2 therefore also runs the
  // octopuses.
  FishArena();
  WestOctopuses();
  WestLightning();
  Mines();
  Dive();
  MoraysAndXCreatures();
  EastLightningAndLava();
  level5p3::GaugeRoom();
  // Runs after EastLightningAndLava, which reads the scroll step this function's direction writes
  // may affect on later frames.
  RmRoom();
  level5p3::CrusherHallAndPool();
  level5p3::SwarmSpot();
  level5p3::RsCreaturesAndGate();
  level5p3::TeleporterToTheEndRoom();
}
