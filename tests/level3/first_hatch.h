// The first hatch monster of the house, with the arguments its room's
// script gives it: the tests of its rise, shot, bursts and costs run it so.
#pragma once
#include "levels/level3/level3_private.h"

namespace level3test {

// This inline variable gives every test that includes the header one shared argument set. The
// fields that name kHatch1 slots tie the monster to those script slots, so a test that sets or
// clears them controls this monster. The four keys 6091 to 6094 are the monster's own sprites, and
// 6325 is its shot. Every hatch test measures against these numbers, so changing any of them
// changes what all those tests expect.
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

}  // namespace level3test
