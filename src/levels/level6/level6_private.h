// Level 6's own routines that the dispatchers do not reach: the smart bomb
// that nothing calls and the sliding block column of part 1. Only the files
// of src/levels/level6 and their tests include this header.
#pragma once
#include "levels/common/sprite_keys.h"
#include "levels/common/zone.h"

// ScriptSlots of level 6 used by more than one routine.
constexpr int kPitFramesSlot = 12;   // part 1: frames spent falling into the pit
constexpr int kExtra18Slot = 64;     // 1 once extra 18 was taken (or laid out)
constexpr int kBlockColumnSlot = 65; // 0 waiting, 1..20 running, -1 done

// The forced jump of part 2 fires while the hero stands with
// kForcedJumpLow < EdgeXAbsPos < kForcedJumpHigh.
constexpr int kForcedJumpLow = 1170;
constexpr int kForcedJumpHigh = 1178;

void Level6SmartBomb();
// One step of the block column at (column, row): step 0, 1, 2 lower the
// column cell by cell; 3 and more change nothing.
void Level6SlideBlockColumn(int column, int row, int step);

// ==== part 1's western objects ====
// Their zones are object zones (levels/common/zone.h).
void RockThrowingIndian(int x1, int x2, int y1, int y2, int key, int arm_key, int x, int y, int rock_key,
                        int rock_x, int rock_y, int ground_y, int state_slot, int burst_slot, int rock_slot,
                        int hit_slot, int rock_burst_key, int explosion_key, int pause, int rock_damage,
                        int facing, int hits);
void TomahawkIndian(int x1, int x2, int y1, int y2, int key_a, int key_b, int y, int tomahawk_key, int high_y,
                    int low_y, int state_slot, int tomahawk_slot, int hit_slot, int walk_slot, int pick_slot,
                    int burst_key, int explosion_key, int pause, int damage, int hits);
void KnifeThrower(int x1, int x2, int y1, int y2, int key_a, int key_b, int x, int y, int knife_key,
                  int state_slot, int target_x_slot, int target_y_slot, int hit_slot, int step_x_slot,
                  int step_y_slot, int burst_key, int explosion_key, int delay, int damage, int hits, int box_x1,
                  int box_y1, int box_x2, int box_y2);
void Chicken(int x1, int x2, int y1, int y2, int key, int x, int y, int flutter_slot, int off_slot,
             int alarm_slot, int cycle_slot, int facing, int phase_length);
void Cactus(int x1, int x2, int y1, int y2, int key_a1, int key_b1, int key_a2, int key_b2, int x, int y,
            int counter_slot, int unused1, int unused2, int unused3);
void Bandit(int x1, int x2, int y1, int y2, int top_key, int legs_a, int legs_b, int y, int shot_key,
            int trigger_x1, int trigger_x2, int return_pause, int shot_pause, int hits, int speed, int state_slot,
            int hit_slot, int shot_slot, int explosion1, int explosion2, int explosion3, int shot_burst_key);
