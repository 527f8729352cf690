// The per-frame scripts of level 6. The level always plays part 2, the
// runner's stretch; part 1 keeps its script all the same, part 3 is empty.
#include "engine/blocks.h"
#include "engine/game_state.h"
#include "engine/restart.h"
#include "engine/sprites.h"
#include "levels/common/falls.h"
#include "levels/common/jump_profiles.h"
#include "levels/common/zone_extras.h"
#include "levels/level6/level6.h"
#include "levels/level6/level6_private.h"
#include "platform/common_data.h"
#include "platform/controls.h"
#include "platform/palette.h"

using namespace level6;

namespace {

// Frames spent in the pit before the life is lost; the counter is only raised here.
constexpr int kPitFramesToDie = 22;

// The cells a step of the block column lowers to: the step's own cell takes
// the step's (sheet, block); the cells below it down to row + 2 take the
// ground blocks in order.
constexpr int kColumnCells[3][2] = {{1, 215}, {2, 112}, {2, 131}};
// These ground blocks go to the cells below the step's cell, in order; at most two are ever
// needed.
constexpr int kGroundBlocks[2] = {204, 56};

// The view is released before the restart, and the arena view with it.
void LoseLife() { LoseLifeAndRestart({ViewRelease::kBeforeRestart, AlsoReleased::kArenaView}); }

void RunBlockColumn() {
  int& column = S(kBlockColumn);
  // The column starts once, when EdgeXAbsPos passes 397; after it ends, the value -1 keeps it from
  // running again.
  if (column == 0 && EdgeXAbsPos > 397) column = 1;
  if (column <= 0) return;
  // At column values 1, 6, 11 and 16 the steps are 0, 1, 2 and 3. Step 3 falls outside 0..2, so
  // Level6SlideBlockColumn leaves the blocks unchanged.
  if (column % 5 == 1) Level6SlideBlockColumn(42, 22, column / 5);
  column += 1;
  if (column > 20) {
    column = -1;
    // When the column ends (after value 20), the normal jump is set again.
    SetNormalJump();
  }
}

}  // namespace

void Level6SlideBlockColumn(int column, int row, int step) {
  if (step < 0 || step > 2) return;
  ReplaceBlock(column, row + step, kColumnCells[step][0], kColumnCells[step][1]);
  // For example, with row 22 and step 1, cell (42, 23) takes sheet 2, block 112, and (42, 24)
  // takes ground block 204; with step 2, no ground cells are left to fill.
  for (int r = row + step + 1, g = 0; r <= row + 2; ++r, ++g) ReplaceBlock(column, r, 0, kGroundBlocks[g]);
}

void Level6Part1() {
  PlaceExtraInZone(20, 250, 20, 350, 18, 184, 366, kExtra18Taken);
  Cactus({.x1 = 20,
          .x2 = 300,
          .y1 = 20,
          .y2 = 350,
          .key_a1 = 8026,
          .key_b1 = 8027,
          .key_a2 = 8028,
          .key_b2 = 8029,
          .x = 246,
          .y = 349,
          .counter_slot = kCactusCounter,
          .unused1 = kCactusUnused1,
          .unused2 = kCactusUnused2,
          .unused3 = kCactusUnused3});
  Bandit({.x1 = 20,
          .x2 = 500,
          .y1 = 20,
          .y2 = 350,
          .top_key = 8030,
          .legs_a = 8031,
          .legs_b = 8032,
          .y = 332,
          .shot_key = 8033,
          .trigger_x1 = 221,
          .trigger_x2 = 286,
          .return_pause = 70,
          .shot_pause = 100,
          .hits = 6,
          .speed = 1,
          .state_slot = kBanditState,
          .hit_slot = kBanditHits,
          .shot_slot = kBanditShotFlight,
          .explosion1 = 213,
          .explosion2 = 214,
          .explosion3 = 215,
          .shot_burst_key = 216});
  RunBlockColumn();
  // Each Indian needs his own sprite keys and state slots, because all his progress between frames
  // lives in these slots.
  RockThrowingIndian({.x1 = 435,
                      .x2 = 662,
                      .y1 = 20,
                      .y2 = 350,
                      .key = 8000,
                      .arm_key = 8001,
                      .x = 562,
                      .y = 257,
                      .rock_key = 8010,
                      .rock_x = 550,
                      .rock_y = 272,
                      .ground_y = 361,
                      .state_slot = kRockIndian1State,
                      .burst_slot = kRockIndian1Burst,
                      .rock_slot = kRockIndian1Rock,
                      .hit_slot = kRockIndian1Hits,
                      .rock_burst_key = 200,
                      .explosion_key = 204,
                      .pause = 20,
                      .rock_damage = -250,
                      .facing = 0,
                      .hits = 3});
  RockThrowingIndian({.x1 = 456,
                      .x2 = 692,
                      .y1 = 20,
                      .y2 = 350,
                      .key = 8002,
                      .arm_key = 8003,
                      .x = 602,
                      .y = 258,
                      .rock_key = 8011,
                      .rock_x = 622,
                      .rock_y = 271,
                      .ground_y = 361,
                      .state_slot = kRockIndian2State,
                      .burst_slot = kRockIndian2Burst,
                      .rock_slot = kRockIndian2Rock,
                      .hit_slot = kRockIndian2Hits,
                      .rock_burst_key = 201,
                      .explosion_key = 205,
                      .pause = 30,
                      .rock_damage = -250,
                      .facing = 1,
                      .hits = 4});
  RockThrowingIndian({.x1 = 486,
                      .x2 = 696,
                      .y1 = 20,
                      .y2 = 350,
                      .key = 8004,
                      .arm_key = 8005,
                      .x = 658,
                      .y = 258,
                      .rock_key = 8012,
                      .rock_x = 646,
                      .rock_y = 274,
                      .ground_y = 361,
                      .state_slot = kRockIndian3State,
                      .burst_slot = kRockIndian3Burst,
                      .rock_slot = kRockIndian3Rock,
                      .hit_slot = kRockIndian3Hits,
                      .rock_burst_key = 202,
                      .explosion_key = 206,
                      .pause = 25,
                      .rock_damage = -250,
                      .facing = 0,
                      .hits = 5});
  RockThrowingIndian({.x1 = 510,
                      .x2 = 712,
                      .y1 = 20,
                      .y2 = 350,
                      .key = 8006,
                      .arm_key = 8007,
                      .x = 694,
                      .y = 258,
                      .rock_key = 8013,
                      .rock_x = 682,
                      .rock_y = 271,
                      .ground_y = 361,
                      .state_slot = kRockIndian4State,
                      .burst_slot = kRockIndian4Burst,
                      .rock_slot = kRockIndian4Rock,
                      .hit_slot = kRockIndian4Hits,
                      .rock_burst_key = 203,
                      .explosion_key = 207,
                      .pause = 15,
                      .rock_damage = -250,
                      .facing = 0,
                      .hits = 4});
  TomahawkIndian({.x1 = 440,
                  .x2 = 636,
                  .y1 = 20,
                  .y2 = 350,
                  .key_a = 8008,
                  .key_b = 8009,
                  .y = 341,
                  .tomahawk_key = 8017,
                  .high_y = 332,
                  .low_y = 368,
                  .state_slot = kTomahawkState,
                  .tomahawk_slot = kTomahawkFlight,
                  .hit_slot = kTomahawkHits,
                  .walk_slot = kTomahawkWalk,
                  .pick_slot = kTomahawkPick,
                  .burst_key = 208,
                  .explosion_key = 209,
                  .pause = 60,
                  .damage = -200,
                  .hits = 3});
  // The knife thrower runs before the chickens, so a chicken's alarm written into kKnifeState
  // wakes him on the next frame.
  KnifeThrower({.x1 = 440,
                .x2 = 950,
                .y1 = 20,
                .y2 = 350,
                .key_a = 8018,
                .key_b = 8019,
                .x = 814,
                .y = 270,
                .knife_key = 8020,
                .state_slot = kKnifeState,
                .target_x_slot = kKnifeTargetX,
                .target_y_slot = kKnifeTargetY,
                .hit_slot = kKnifeHits,
                .step_x_slot = kKnifeStepX,
                .step_y_slot = kKnifeStepY,
                .burst_key = 210,
                .explosion_key = 211,
                .delay = 10,
                .damage = -150,
                .hits = 5,
                .box_x1 = 640,
                .box_y1 = 20,
                .box_x2 = 773,
                .box_y2 = 350});
  // The phase lengths 4, 5 and 6 give the three chickens different cycle lengths, so they flap out
  // of step.
  Chicken({.x1 = 440,
           .x2 = 950,
           .y1 = 20,
           .y2 = 350,
           .key = 8022,
           .x = 756,
           .y = 349,
           .flutter_slot = kChicken1Flutter,
           .off_slot = kChicken1Off,
           .alarm_slot = kKnifeState,
           .cycle_slot = kChicken1Cycle,
           .facing = 0,
           .phase_length = 4});
  Chicken({.x1 = 440,
           .x2 = 950,
           .y1 = 20,
           .y2 = 350,
           .key = 8023,
           .x = 790,
           .y = 349,
           .flutter_slot = kChicken2Flutter,
           .off_slot = kChicken2Off,
           .alarm_slot = kKnifeState,
           .cycle_slot = kChicken2Cycle,
           .facing = 1,
           .phase_length = 5});
  Chicken({.x1 = 440,
           .x2 = 950,
           .y1 = 20,
           .y2 = 350,
           .key = 8024,
           .x = 822,
           .y = 349,
           .flutter_slot = kChicken3Flutter,
           .off_slot = kChicken3Off,
           .alarm_slot = kKnifeState,
           .cycle_slot = kChicken3Cycle,
           .facing = 0,
           .phase_length = 6});
  // While the edge position is in this band left of 900, the view freezes for the fall and pit
  // frames accumulate.
  if (314 <= EdgeYAbsPos && EdgeYAbsPos <= 387 && EdgeXAbsPos < 900) {
    FreezeViewForFall(false, 432);
    S(kPitFrames) += 1;
  }
  // The life is lost when the hero explodes or after 22 frames in the pit.
  if (HeroExploded() || S(kPitFrames) >= kPitFramesToDie) LoseLife();
}

void Level6Part2() {
  if (HeroOwnFigure == 1) {
    // The flag is cleared, so this switch to the high jump happens once each time HeroOwnFigure is
    // set to 1.
    HeroOwnFigure = 0;
    RunLevel = 0;
    FigureJumpState = 1;
    SetHighJump();
  }
  // On the ground inside the forced band, the normal jump is set back and the stick is held fully
  // up, which forces a jump.
  if (HeroOnGround == 1 && kForcedJumpLow < EdgeXAbsPos && EdgeXAbsPos < kForcedJumpHigh) {
    SetNormalJump();
    JoyY = StickUpFull;
    FigureJumpState = 0;
  }
  if (HeroExploded()) LoseLife();
}

void Level6Part3() {}
