// Level 6's own routines that the dispatchers do not reach: the smart bomb
// that nothing calls and the sliding block column of part 1. Only the files
// of src/levels/level6 and their tests include this header.
#pragma once
#include "levels/level6/slots.h"


// The forced jump of part 2 fires while the hero stands with
// kForcedJumpLow < EdgeXAbsPos < kForcedJumpHigh.
constexpr int kForcedJumpLow = 1170;
constexpr int kForcedJumpHigh = 1178;

void Level6SmartBomb();
// One step of the block column at (column, row): step 0, 1, 2 lower the
// column cell by cell; 3 and more change nothing.
void Level6SlideBlockColumn(int column, int row, int step);

// ==== part 1's western objects ====
// Object zone of the routines below, given as left x, right x, top y,
// bottom y: active while x1 + 6 <= EdgeXAbsPos <= x2 - 6 and
// y1 + 6 <= EdgeYAbsPos <= y2 - 6; in an edge band when EdgeXAbsPos lies in
// x1..x1+4 or x2-4..x2, or EdgeYAbsPos in y1..y1+4 or y2-4..y2 (each
// coordinate on its own); elsewhere outside.
enum Level6Zone { kOutsideZone = 0, kInsideZone = 1, kInZoneBand = 2 };
int Level6ZoneOf(int x1, int x2, int y1, int y2);

// Sprite helpers of the object routines, by key; an absent key reads 0 and
// changes nothing.
namespace level6 {
int& Y(int key);
int X(int key);
bool Exists(int key);
void Move(int key, int pixels);
bool Touches(int key);  // the sprite touches the hero
// A sprite with the image pair of a slot (the second image 350 slots on).
void CreateFromSlot(int slot, int key, int width, int height, int x, int y, int targetable);
// A small explosion at the sprite, which is killed.
void Burst(int key, int burst_key);
}  // namespace level6

// The image pair of slot s (first image, second image 350 slots on) given
// to a sprite entry; no entry, nothing.
void ShowSlot(int key, int slot);

// As AnimateSpriteSymmetric, but the frames run from the last to the first.
void AnimateSpriteBackward(int key, int ticks, int frames, int first_slot, int loop, int dx, int dy);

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
