// Level 6's own routines that the dispatchers do not reach: the smart bomb
// that nothing calls and the sliding block column of part 1. Only the files
// of src/levels/level6 and their tests include this header.
#pragma once
#include "levels/common/sprite_keys.h"
#include "levels/common/zone.h"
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
// Their zones are object zones (levels/common/zone.h).
struct RockThrowingIndianArgs {
  int x1, x2, y1, y2, key, arm_key, x, y, rock_key, rock_x, rock_y, ground_y;
  Slot state_slot, burst_slot, rock_slot, hit_slot;
  int rock_burst_key, explosion_key, pause, rock_damage, facing, hits;
};
void RockThrowingIndian(const RockThrowingIndianArgs& args);
struct TomahawkIndianArgs {
  int x1, x2, y1, y2, key_a, key_b, y, tomahawk_key, high_y, low_y;
  Slot state_slot, tomahawk_slot, hit_slot, walk_slot, pick_slot;
  int burst_key, explosion_key, pause, damage, hits;
};
void TomahawkIndian(const TomahawkIndianArgs& args);
struct KnifeThrowerArgs {
  int x1, x2, y1, y2, key_a, key_b, x, y, knife_key;
  Slot state_slot, target_x_slot, target_y_slot, hit_slot, step_x_slot, step_y_slot;
  int burst_key, explosion_key, delay, damage, hits, box_x1, box_y1, box_x2, box_y2;
};
void KnifeThrower(const KnifeThrowerArgs& args);
struct ChickenArgs {
  int x1, x2, y1, y2, key, x, y;
  Slot flutter_slot, off_slot, alarm_slot, cycle_slot;
  int facing, phase_length;
};
void Chicken(const ChickenArgs& args);
struct CactusArgs {
  int x1, x2, y1, y2, key_a1, key_b1, key_a2, key_b2, x, y;
  Slot counter_slot, unused1, unused2, unused3;
};
void Cactus(const CactusArgs& args);
struct BanditArgs {
  int x1, x2, y1, y2, top_key, legs_a, legs_b, y, shot_key, trigger_x1, trigger_x2, return_pause, shot_pause, hits,
      speed;
  Slot state_slot, hit_slot, shot_slot;
  int explosion1, explosion2, explosion3, shot_burst_key;
};
void Bandit(const BanditArgs& args);
