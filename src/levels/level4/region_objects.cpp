// Skull pairs and their small skulls, the spiky ball that rises and sinks on
// a timer, and the pair of scissors that advance on the hero one after the
// other.
#include <cstdint>
#include <span>

#include "engine/energy_score.h"
#include "engine/game_state.h"
#include "engine/sprites.h"
#include "levels/common/slots.h"
#include "levels/level4/level4_objects.h"
#include "platform/arena.h"
#include "platform/common_data.h"
#include "platform/loaders.h"

namespace {

constexpr int kPairOffset = kImageSlotsPerTable;
constexpr int kSkullLeftImage = 90, kSkullRightImage = 91, kSin70 = 94, kSmallSkullImage = 95;
constexpr int kSpikyImage = 72, kScissorsFirst = 4, kSin80 = 208;

void CreateSmallSkull(int key, int x, int y) {
  CreateSprite(ImageSlots[kSmallSkullImage], nullptr, key, 20, 40, x, y, 1);
}

int WrapHover(int h) { return h + 1 >= 50 ? 0 : h + 1; }

// Turns at the ends of the beat: 0 moves right, 1 left.
void Turn(int& direction, int x, int left_x, int right_x) {
  if (direction == 0) {
    if (x >= right_x) direction = 1;
  } else if (direction == 1 && x <= left_x) {
    direction = 0;
  }
}

struct SkullPairArgs {
  int x1, y1, x2, y2, left_key, right_key, hit, hover, direction, flash, left_x, base_y, right_x, start_x,
      burst_key;
  int small_keys[4];
  int small_slots[8];  // hover 1, direction 1, ..., hover 4, direction 4
  int own_hover;       // -1: the ordinary hover over SIN70
};

void SkullPairRun(const SkullPairArgs& a) {
  const int zone = ZoneOf(a.x1, a.x2, a.y1, a.y2);
  if (zone == kZoneBand) {
    S(a.hover) = 0;
    S(a.direction) = 0;
    S(a.flash) = 0;
    KillSprite(a.left_key);
    KillSprite(a.right_key);
    return;
  }
  if (zone != kZoneActive || S(a.hit) < 0) return;
  if (SpriteMissesHero(a.left_key) == 0 || SpriteMissesHero(a.right_key) == 0) ChangeEnergy(-40);
  if (FindSprite(a.left_key) < 0) {
    Level4CreatePair(kSkullLeftImage, a.left_key, 20, 40, a.start_x, a.base_y + 70, 1);
    S(a.hover) = 0;
    S(a.direction) = 1;
    if (FindSprite(a.right_key) < 0)
      Level4CreatePair(kSkullRightImage, a.right_key, 20, 40, a.start_x + 10, a.base_y + 70, 1);
  }
  if (S(a.hit) > 5) {
    S(a.hit) = -1;
    const int l = FindSprite(a.left_key);
    if (l >= 0) SpawnExplosion(SpriteX[l] + 4, SpriteY[l] + 5, a.burst_key);
    const int h = S(a.hover);
    const int hovers[4] = {h, h + 20 >= 50 ? 30 : h + 20, h + 10 >= 50 ? 10 : h + 10, h + 30 >= 50 ? 40 : h + 30};
    for (int i = 0; i < 4; ++i) {
      S(a.small_slots[2 * i]) = hovers[i];
      S(a.small_slots[2 * i + 1]) = i % 2;
      if (l >= 0 && FindSprite(a.small_keys[i]) < 0) CreateSmallSkull(a.small_keys[i], SpriteX[l], SpriteY[l]);
    }
    KillSprite(a.left_key);
    KillSprite(a.right_key);
    return;
  }
  const int l = FindSprite(a.left_key), r = FindSprite(a.right_key);
  if (l < 0 || r < 0) return;
  if (S(a.flash) > 0 && --S(a.flash) == 0) {
    Level4ShowPair(a.left_key, kSkullLeftImage);
    Level4ShowPair(a.right_key, kSkullRightImage);
  }
  int y;
  if (a.own_hover < 0) {
    y = a.base_y + 70 - Level4TableByte(kSin70, S(a.hover));
    S(a.hover) = WrapHover(S(a.hover));
  } else {
    S(a.own_hover) = WrapHover(S(a.own_hover));
    y = a.base_y + 70 - Level4TableByte(kSin80, S(a.own_hover));
  }
  SpriteY[l] = y;
  SpriteY[r] = y;
  Turn(S(a.direction), SpriteX[l], a.left_x, a.right_x);
  const int step = S(a.direction) == 0 ? 4 : -4;
  MoveSpriteX(l, step);
  MoveSpriteX(r, step);
}

}  // namespace

void Level4CreatePair(int slot, int key, int width, int height, int x, int y, int targetable) {
  CreateSprite(ImageSlots[slot], ImageSlots[slot + kPairOffset], key, width, height, x, y, targetable);
}

void Level4ShowPair(int key, int slot) {
  const int e = FindSprite(key);
  if (e < 0) return;
  SpriteImage[e] = ImageSlots[slot];
  SpriteImage2[e] = ImageSlots[slot + kPairOffset];
}

int Level4TableByte(int slot, int index) {
  const std::span<std::uint8_t> bytes = BlockSpan(ImageSlots[slot]);
  if (index < 0 || static_cast<std::size_t>(index) >= bytes.size()) return 0;
  return static_cast<std::int8_t>(bytes[static_cast<std::size_t>(index)]);
}

void SkullPair(int x1, int y1, int x2, int y2, int left_key, int right_key, int hit_slot, int hover_slot,
               int direction_slot, int flash_slot, int left_x, int base_y, int right_x, int burst_key,
               int small_key1, int small_key2, int small_key3, int small_key4, int small_hover1,
               int small_direction1, int small_hover2, int small_direction2, int small_hover3,
               int small_direction3, int small_hover4, int small_direction4) {
  SkullPairRun({x1, y1, x2, y2, left_key, right_key, hit_slot, hover_slot, direction_slot, flash_slot, left_x, base_y,
                right_x, left_x, burst_key, {small_key1, small_key2, small_key3, small_key4},
                {small_hover1, small_direction1, small_hover2, small_direction2, small_hover3, small_direction3,
                 small_hover4, small_direction4},
                -1});
}

void SkullPairAt(int x1, int y1, int x2, int y2, int left_key, int right_key, int hit_slot, int hover_slot,
                 int direction_slot, int flash_slot, int left_x, int base_y, int right_x, int start_x,
                 int burst_key, int small_key1, int small_key2, int small_key3, int small_key4,
                 int small_hover1, int small_direction1, int small_hover2, int small_direction2,
                 int small_hover3, int small_direction3, int small_hover4, int small_direction4,
                 int own_hover_slot) {
  SkullPairRun({x1, y1, x2, y2, left_key, right_key, hit_slot, hover_slot, direction_slot, flash_slot, left_x, base_y,
                right_x, start_x, burst_key, {small_key1, small_key2, small_key3, small_key4},
                {small_hover1, small_direction1, small_hover2, small_direction2, small_hover3, small_direction3,
                 small_hover4, small_direction4},
                own_hover_slot});
}

void SmallSkull(int x1, int y1, int x2, int y2, int key, int hit_slot, int hover_slot, int direction_slot,
                int flash_slot, int left_x, int base_y, int right_x, int burst_key, int speed) {
  const int zone = ZoneOf(x1, x2, y1, y2);
  if (zone == kZoneBand) {
    S(hover_slot) = 0;
    S(direction_slot) = 0;
    S(flash_slot) = 0;
    KillSprite(key);
    return;
  }
  if (zone != kZoneActive || S(hit_slot) < 0) return;
  if (SpriteMissesHero(key) == 0) ChangeEnergy(-15);
  if (FindSprite(key) < 0) {
    CreateSmallSkull(key, left_x, base_y + 70);
    S(hover_slot) = 0;
    S(direction_slot) = 1;
  }
  const int e = FindSprite(key);
  if (S(hit_slot) > 3) {
    S(hit_slot) = -1;
    if (e >= 0) SpawnExplosion(SpriteX[e], SpriteY[e], burst_key);
    KillSprite(key);
    return;
  }
  if (e < 0) return;
  if (S(flash_slot) > 0) S(flash_slot) -= 1;
  SpriteY[e] = base_y + 70 - Level4TableByte(kSin70, S(hover_slot));
  S(hover_slot) = WrapHover(S(hover_slot));
  Turn(S(direction_slot), SpriteX[e], left_x, right_x);
  MoveSpriteX(e, S(direction_slot) == 0 ? 2 * speed : -2 * speed);
}

void SpikyBall(int x1, int y1, int x2, int y2, int key, int x, int y, int counter_slot, int wait) {
  const int zone = ZoneOf(x1, x2, y1, y2);
  int& n = S(counter_slot);
  if (zone == kZoneBand) {
    n = 0;
    KillSprite(key);
    return;
  }
  if (zone != kZoneActive) return;
  if (SpriteMissesHero(key) == 0) ChangeEnergy(-150);
  if (FindSprite(key) < 0) {
    n = 0;
    Level4CreatePair(kSpikyImage, key, 32, 32, x, y, 0);
  }
  const int e = FindSprite(key);
  if (e < 0) return;
  n += 1;
  if (n > wait && n < wait + 35) SpriteY[e] -= 2;
  else if (n > wait + 35 && n < wait + 70) SpriteY[e] += 2;
  else if (n > wait + 70) n = 0;
}

void ScissorPair(int x1, int y1, int x2, int y2, int key_a, int key_b, int start_x, int y, int stop_x,
                 int trigger_x, int state_a, int hit_a, int flash_a, int state_b, int hit_b, int flash_b,
                 int moving_a, int moving_b, int burst_key_a, int burst_key_b) {
  const int zone = ZoneOf(x1, x2, y1, y2);
  if (zone == kZoneBand) {
    S(state_a) = 0;
    S(state_b) = 0;
    S(flash_a) = 0;
    S(flash_b) = 0;
    KillSprite(key_a);
    KillSprite(key_b);
    return;
  }
  if (zone != kZoneActive) return;
  if (FindSprite(key_a) < 0 && S(state_a) == 0) {
    S(state_a) = -1;
    Level4CreatePair(kScissorsFirst, key_a, 32, 32, start_x, y, 1);
    S(state_b) = -1;
    Level4CreatePair(kScissorsFirst, key_b, 32, 32, start_x + 40, y, 1);
  }
  int key, state, hit, flash, moving, burst;
  if (FindSprite(key_a) >= 0 && S(state_a) == -1) {
    key = key_a, state = state_a, hit = hit_a, flash = flash_a, moving = moving_a, burst = burst_key_a;
  } else if (FindSprite(key_b) >= 0 && S(state_a) == 1 && S(state_b) == -1) {
    key = key_b, state = state_b, hit = hit_b, flash = flash_b, moving = moving_b, burst = burst_key_b;
  } else {
    return;
  }
  const int e = FindSprite(key);
  if (S(hit) > 5) {
    S(state) = 1;
    S(hit) = -1;
    S(flash) = 0;
    SpawnExplosion(SpriteX[e], SpriteY[e], burst);
    KillSprite(key);
    return;
  }
  SwitchActiveCount = static_cast<unsigned>(SwitchFullCount);
  const int sx = SpriteX[e];
  if (sx < EdgeXAbsPos + 58) ChangeEnergy(-5000);
  const int view = EdgeXAbsPos / SpeedFactor;
  if (view + 42 < sx && sx < view + 77) {
    AnimateSprite(key, 3, 6, kScissorsFirst, 1, 0, 0);
    ChangeEnergy(-15 * SpeedFactor);
  } else if (sx > stop_x && (EdgeXAbsPos > trigger_x || S(moving) == 1)) {
    AnimateSprite(key, 3, 6, kScissorsFirst, 1, MaxShots > 3 ? -2 : -1, 0);
    S(moving) = 1;
  } else {
    AnimateSprite(key, 3, 6, kScissorsFirst, 1, 0, 0);
  }
}
