// Three movers of the tombs: a lift of two sprites that travels left and
// right and carries the view with the hero on it, the metal block that rises
// and stamps down, and the staircase walker's descent one step at a time.
#include "engine/camera.h"
#include "engine/game_state.h"
#include "engine/sprites.h"
#include "levels/common/carrier.h"
#include "levels/level1/level1_private.h"
#include "platform/loaders.h"
#include "sound/sound.h"

namespace {

constexpr int kLiftImage = 30;
constexpr int kStairHeadB = 4085, kStairLegs = 4086;

// The block's speed bands: rising, the step of the first band whose limit the
// block is below (y above the limit); falling, of the first band whose limit
// it is above. Past the last band it turns.
struct Band {
  int limit, step;
};
constexpr Band kRising[5] = {{2350, 7}, {2326, 5}, {2310, 3}, {2298, 2}, {2293, 1}};
constexpr Band kFalling[5] = {{2298, 1}, {2310, 2}, {2326, 3}, {2350, 5}, {2378, 7}};
constexpr int kBlockTop = 2293, kBlockBottom = 2378;

}  // namespace

namespace {

// A platform of two sprites (front key 1, rear key 2 8 units left of it)
// shuttling between the ends and pausing 20 frames at each; a hero whose
// view places the front between X + band_low and X + band_high, standing on
// it, is carried with the view.
void Shuttle(int key1, int key2, int x, int y, Slot wait_slot, Slot direction_slot, int left_end, int right_end,
             int band_low, int band_high) {
  if (!InScriptSlots(wait_slot) || !InScriptSlots(direction_slot)) return;
  if (FindSprite(key1) < 0) CreateSprite(ImageSlots[kLiftImage], nullptr, key1, 16, 16, x + 8, y, 0);
  if (FindSprite(key2) < 0) {
    CreateSprite(ImageSlots[kLiftImage], nullptr, key2, 16, 16, x, y, 0);
    return;
  }
  int& wait = S(wait_slot);
  int& direction = S(direction_slot);
  if (wait > 0) {
    wait -= 1;
    return;
  }
  int a = FindSprite(key1);
  if (a < 0) return;
  const bool left = direction == 0;
  if (left ? SpriteX[a] < left_end : SpriteX[a] > right_end) {
    direction = left ? 1 : 0;
    wait = 20;
    return;
  }
  AnimateSpriteSymmetric(key1, 1, 1, kLiftImage, 1, left ? -2 : 2, 0);
  a = FindSprite(key1);
  const int b = FindSprite(key2);
  if (a < 0 || b < 0) return;
  SpriteX[b] = SpriteX[a] - 8;
  SpriteFineX[b] = SpriteFineX[a];
  if (HeroOnCarrier(SpriteX[a], SpriteY[a], {band_low, band_high, 106, 107})) CameraStepX(left ? 0 : 1);
}

}  // namespace

void Level1Lift(int key1, int key2, int x, int y, Slot wait_slot, Slot direction_slot, int left_end, int right_end) {
  Shuttle(key1, key2, x, y, wait_slot, direction_slot, left_end, right_end, 58, 78);
}

void Level1Shuttle(int front, int rear, int rear_x, int y, Slot pause_slot, Slot direction_slot, int left_turn,
                   int right_turn) {
  Shuttle(front, rear, rear_x, y, pause_slot, direction_slot, left_turn, right_turn, 54, 82);
}

void StampingBlock(int index) {
  if (!SpriteEntryValid(index)) return;
  int& y = SpriteY[index];
  int& direction = S(kStampingBlockDirection);
  if (direction == 0) {
    int step = 0;
    for (const Band& b : kRising)
      if (y > b.limit) {
        step = b.step;
        break;
      }
    if (step == 0) direction = 1;
    y -= step;
    if (y < kBlockTop) y = kBlockTop;
    return;
  }
  int step = 0;
  for (const Band& b : kFalling)
    if (y < b.limit) {
      step = b.step;
      break;
    }
  if (step == 0) {
    direction = 0;
    Level1GuardedEffect(61, 0, SpriteKeys[index]);
  }
  y += step;
  if (y > kBlockBottom) y = kBlockBottom;
}

void WalkerStepDown(int index, Level1StairForm form) {
  if (!SpriteEntryValid(index)) return;
  const int s = S(kStairStep);
  const int target = form == Level1StairForm::kA   ? 48 * (s + 1) + 1857
                     : form == Level1StairForm::kB ? 48 * (s + 1) + 1889
                                                   : 48 * s + 1915;
  if (S(kStairState) == 0) S(kStairState) = 1;
  const int head_b = FindSprite(kStairHeadB), legs = FindSprite(kStairLegs);
  int& y = SpriteY[index];
  if (y < target - 2) {
    y += 3;
    if (head_b >= 0) SpriteY[head_b] += 3;
    if (legs >= 0) SpriteY[legs] += 3;
  } else if (y < target) {
    y = target;
    if (head_b >= 0) SpriteY[head_b] = target;
    if (legs >= 0) SpriteY[legs] = target + 24;
  }
  if (y >= target) {
    S(kStairState) = 0;
    S(kStairStep) += 1;
  }
}
