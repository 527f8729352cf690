// Skull pairs and their small skulls, the spiky ball that rises and sinks on
// a timer, and the pair of scissors that advance on the hero one after the
// other.
#include <cstdint>
#include <span>

#include "engine/energy_score.h"
#include "engine/game_state.h"
#include "engine/sprites.h"
#include "levels/common/slots.h"
#include "levels/level4/level4_private.h"
#include "levels/level4/slots.h"
#include "platform/arena.h"
#include "platform/common_data.h"
#include "platform/loaders.h"

namespace {

// The second image of each pair sits kImageSlotsPerTable entries after the first in ImageSlots;
// Level4CreatePair and Level4ShowPair both read it there.
constexpr int kPairOffset = kImageSlotsPerTable;
constexpr int kSkullLeftImage = 90, kSkullRightImage = 91, kSin70 = 94, kSmallSkullImage = 95;
constexpr int kSpikyImage = 72, kScissorsFirst = 4, kSin80 = 208;

void CreateSmallSkull(int key, int x, int y) {
  CreateSprite(ImageSlots[kSmallSkullImage], nullptr, key, 20, 40, x, y, 1);
}

// Steps a hover index through 0..49: 48 gives 49, and 49 wraps to 0.
int WrapHover(int h) { return h + 1 >= 50 ? 0 : h + 1; }

// Turns at the ends of the beat: 0 moves right, 1 left.
void Turn(int& direction, int x, int left_x, int right_x) {
  // A direction other than 0 or 1 is left unchanged.
  if (direction == 0) {
    if (x >= right_x) direction = 1;
  } else if (direction == 1 && x <= left_x) {
    direction = 0;
  }
}

// start_x: where the pair is created; own_hover: kNoSlot for the ordinary hover
// over SIN70, else the slot of its own hover over SIN80.
void SkullPairRun(const SkullPairArgs& a, int start_x, Slot own_hover) {
  // In the band zone the pair's slots and sprites are cleared. Otherwise it only acts in the
  // active zone and while the hit count is not negative; -1 marks it destroyed until the band
  // resets it.
  const int zone = ZoneOf(a.x1, a.x2, a.y1, a.y2);
  if (zone == kZoneBand) {
    S(a.hover_slot) = 0;
    S(a.direction_slot) = 0;
    S(a.flash_slot) = 0;
    KillSprite(a.left_key);
    KillSprite(a.right_key);
    return;
  }
  if (zone != kZoneActive || S(a.hit_slot) < 0) return;
  // Touching either skull costs 40 energy once per frame, not 40 per skull.
  if (SpriteMissesHero(a.left_key) == 0 || SpriteMissesHero(a.right_key) == 0) ChangeEnergy(-40);
  // A missing left skull recreates the pair moving left (direction 1) with hover 0. The right
  // skull is only recreated together with it.
  if (FindSprite(a.left_key) < 0) {
    Level4CreatePair(kSkullLeftImage, a.left_key, 20, 40, start_x, a.base_y + 70, 1);
    S(a.hover_slot) = 0;
    S(a.direction_slot) = 1;
    if (FindSprite(a.right_key) < 0)
      Level4CreatePair(kSkullRightImage, a.right_key, 20, 40, start_x + 10, a.base_y + 70, 1);
  }
  // More than five hits split the pair into four small skulls with hover phases spread over 0..49
  // and alternating directions. For example, h=25 gives hovers {25,45,35,40}. Small skulls appear
  // only if the left skull still existed.
  if (S(a.hit_slot) > 5) {
    S(a.hit_slot) = -1;
    const int l = FindSprite(a.left_key);
    if (l >= 0) SpawnExplosion(SpriteX[l] + 4, SpriteY[l] + 5, a.burst_key);
    const int h = S(a.hover_slot);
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
  // The flash counts down only while positive; when it reaches 0 both skulls get their normal
  // images back.
  if (S(a.flash_slot) > 0 && --S(a.flash_slot) == 0) {
    Level4ShowPair(a.left_key, kSkullLeftImage);
    Level4ShowPair(a.right_key, kSkullRightImage);
  }
  int y;
  // The ordinary hover reads the table and then advances. An own hover advances first and then
  // reads, so its first frame uses index 1.
  if (own_hover == kNoSlot) {
    y = a.base_y + 70 - Level4TableByte(kSin70, S(a.hover_slot));
    S(a.hover_slot) = WrapHover(S(a.hover_slot));
  } else {
    S(own_hover) = WrapHover(S(own_hover));
    y = a.base_y + 70 - Level4TableByte(kSin80, S(own_hover));
  }
  SpriteY[l] = y;
  SpriteY[r] = y;
  // The left skull's x decides the turn, and both skulls then move 4 pixels the same way, keeping
  // their spacing.
  Turn(S(a.direction_slot), SpriteX[l], a.left_x, a.right_x);
  const int step = S(a.direction_slot) == 0 ? 4 : -4;
  MoveSpriteX(l, step);
  MoveSpriteX(r, step);
}

}  // namespace

void Level4CreatePair(int slot, int key, int width, int height, int x, int y, int targetable) {
  CreateSprite(ImageSlots[slot], ImageSlots[slot + kPairOffset], key, width, height, x, y, targetable);
}

// Does nothing when no sprite has the key.
void Level4ShowPair(int key, int slot) {
  const int e = FindSprite(key);
  if (e < 0) return;
  SpriteImage[e] = ImageSlots[slot];
  SpriteImage2[e] = ImageSlots[slot + kPairOffset];
}

// Bytes are read as signed, so a stored 250 yields -6. An index outside the block yields 0,
// leaving the base height unchanged.
int Level4TableByte(int slot, int index) {
  const std::span<std::uint8_t> bytes = BlockSpan(ImageSlots[slot]);
  if (index < 0 || static_cast<std::size_t>(index) >= bytes.size()) return 0;
  return static_cast<std::int8_t>(bytes[static_cast<std::size_t>(index)]);
}

void SkullPair(const SkullPairArgs& a) { SkullPairRun(a, a.left_x, kNoSlot); }

void SkullPairAt(const SkullPairArgs& a, int start_x, Slot own_hover_slot) { SkullPairRun(a, start_x, own_hover_slot); }

// Works like a skull pair with one sprite: contact costs 15 energy per frame, more than three hits
// destroy it, and it moves 2*speed pixels per frame. Here the flash is only counted down; its
// image is not restored.
void SmallSkull(const SmallSkullArgs& a) {
  const int zone = ZoneOf(a.x1, a.x2, a.y1, a.y2);
  if (zone == kZoneBand) {
    S(a.hover_slot) = 0;
    S(a.direction_slot) = 0;
    S(a.flash_slot) = 0;
    KillSprite(a.key);
    return;
  }
  if (zone != kZoneActive || S(a.hit_slot) < 0) return;
  if (SpriteMissesHero(a.key) == 0) ChangeEnergy(-15);
  if (FindSprite(a.key) < 0) {
    CreateSmallSkull(a.key, a.left_x, a.base_y + 70);
    S(a.hover_slot) = 0;
    S(a.direction_slot) = 1;
  }
  const int e = FindSprite(a.key);
  if (S(a.hit_slot) > 3) {
    S(a.hit_slot) = -1;
    if (e >= 0) SpawnExplosion(SpriteX[e], SpriteY[e], a.burst_key);
    KillSprite(a.key);
    return;
  }
  if (e < 0) return;
  if (S(a.flash_slot) > 0) S(a.flash_slot) -= 1;
  SpriteY[e] = a.base_y + 70 - Level4TableByte(kSin70, S(a.hover_slot));
  S(a.hover_slot) = WrapHover(S(a.hover_slot));
  Turn(S(a.direction_slot), SpriteX[e], a.left_x, a.right_x);
  MoveSpriteX(e, S(a.direction_slot) == 0 ? 2 * a.speed : -2 * a.speed);
}

// n counts frames in the active zone. With wait=10 the ball rests until n=10, rises 2 px per frame
// for n=11..44, holds at 45, sinks for 46..79, holds at 80, and n=81 restarts the cycle. It ends
// where it began, and contact costs 150 energy per frame.
void SpikyBall(int x1, int y1, int x2, int y2, int key, int x, int y, Slot counter_slot, int wait) {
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

void ScissorPair(const ScissorPairArgs& a) {
  const int zone = ZoneOf(a.x1, a.x2, a.y1, a.y2);
  if (zone == kZoneBand) {
    S(a.state_a) = 0;
    S(a.state_b) = 0;
    S(a.flash_a) = 0;
    S(a.flash_b) = 0;
    KillSprite(a.key_a);
    KillSprite(a.key_b);
    return;
  }
  if (zone != kZoneActive) return;
  // Both scissors are created once, while A is missing and its state is still 0. State -1 means
  // alive and 1 means destroyed.
  if (FindSprite(a.key_a) < 0 && S(a.state_a) == 0) {
    S(a.state_a) = -1;
    Level4CreatePair(kScissorsFirst, a.key_a, 32, 32, a.start_x, a.y, 1);
    S(a.state_b) = -1;
    Level4CreatePair(kScissorsFirst, a.key_b, 32, 32, a.start_x + 40, a.y, 1);
  }
  // The one that acts: A while it lives, then B.
  const bool first = FindSprite(a.key_a) >= 0 && S(a.state_a) == -1;
  // B acts only after A is destroyed (state_a 1) and while B lives; otherwise nothing happens this
  // frame.
  if (!first && !(FindSprite(a.key_b) >= 0 && S(a.state_a) == 1 && S(a.state_b) == -1)) return;
  const int key = first ? a.key_a : a.key_b, burst = first ? a.burst_key_a : a.burst_key_b;
  const Slot state = first ? a.state_a : a.state_b, hit = first ? a.hit_a : a.hit_b,
             flash = first ? a.flash_a : a.flash_b, moving = first ? a.moving_a : a.moving_b;
  const int e = FindSprite(key);
  // More than five hits mark this scissor gone and explode it, which hands control to B on the
  // next frame.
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
  // A scissor whose x lies left of EdgeXAbsPos+58 costs 5000 energy.
  if (sx < EdgeXAbsPos + 58) ChangeEnergy(-5000);
  const int view = EdgeXAbsPos / SpeedFactor;
  // Between 42 and 77 pixels right of the view the scissor cuts in place, costing 15*SpeedFactor
  // energy per frame.
  if (view + 42 < sx && sx < view + 77) {
    AnimateSprite(key, 3, 6, kScissorsFirst, 1, 0, 0);
    ChangeEnergy(-15 * SpeedFactor);
  } else if (sx > a.stop_x && (EdgeXAbsPos > a.trigger_x || S(moving) == 1)) {
    AnimateSprite(key, 3, 6, kScissorsFirst, 1, MaxShots > 3 ? -2 : -1, 0);
    S(moving) = 1;
  } else {
    AnimateSprite(key, 3, 6, kScissorsFirst, 1, 0, 0);
  }
}
