// Monsters of the house with the arguments their rooms' scripts give them:
// the tests of their moves, shots, bursts and costs run them so.
#pragma once
#include "engine/game_state.h"
#include "levels/level3/level3_private.h"
#include "levels/level3/slots.h"

namespace level3test {

// The first hatch monster.
inline const HatchMonsterArgs kFirstHatchMonster = {.x1 = 1810,
                                                    .x2 = 2390,
                                                    .k1 = 6091,
                                                    .k2 = 6092,
                                                    .k3 = 6093,
                                                    .k4 = 6094,
                                                    .x = 2054,
                                                    .y = 827,
                                                    .dead = kHatch1Dead,
                                                    .look = kHatch1Look,
                                                    .dir = kHatch1Dir,
                                                    .pause_slot = kHatch1Pause,
                                                    .hits = kHatch1Hits,
                                                    .column = 240,
                                                    .row = 53,
                                                    .down_sheet = 2,
                                                    .down_tile = 101,
                                                    .up_sheet = 3,
                                                    .up_tile = 201,
                                                    .wait = 20,
                                                    .burst1 = 219,
                                                    .burst2 = 220,
                                                    .burst3 = 221,
                                                    .shot_left = 2044,
                                                    .spare = 834,
                                                    .shot_right = 2088,
                                                    .shot_bottom = 932,
                                                    .shot_x = 2068,
                                                    .shot_y = 840,
                                                    .shot_slot = kHatch1Shot,
                                                    .clear_slot = kHatch1ShotClear,
                                                    .shot_key = 6325,
                                                    .shot_burst_key = 200};

// One frame of the guards' hall script once the guards have dealt: it
// lowers the monster into the hall, placed against the current view.
inline void HallLoweredMonsterFrame() {
  S(kGuardsDeal) = 1;
  Part1GuardsHall();
}

}  // namespace level3test
