// The growing hazard: a pair that rises out of the floor under a pair that
// changes its looks, stays up for a while, sinks back and, after a pause,
// starts again. It hurts on contact in every phase after it appeared.
#include "engine/energy_score.h"
#include "engine/game_state.h"
#include "engine/sprites.h"
#include "levels/level3/level3_private.h"
#include "platform/loaders.h"
#include "sound/channels.h"

namespace {

constexpr int kContactDamage = -150;

void Effect34(int k3, int k4) {
  if (IsSamplePlaying(34) == 0 && (SpriteOffScreen(k3) == 0 || SpriteOffScreen(k4) == 0)) PlayEffect(34, 1, 0, 64);
}

void Show(int key, int slot) { SpriteField(SpriteImage, FindSprite(key)) = ImageSlots[slot]; }

}  // namespace

void GrowingHazard(int x1, int x2, int y1, int y2, int k1, int k2, int k3, int k4, int upper_x, int upper_y,
                   int lower_x, int lower_y, int phase_slot, int hold_slot, int pause, int hold_frames) {
  const int keys[4] = {k1, k2, k3, k4};
  const int zone = ZoneOf(x1, x2, y1, y2);
  int& phase = ScriptSlots[phase_slot];
  int& hold = ScriptSlots[hold_slot];
  if (zone == kZoneBand) {
    for (int k : keys) KillSprite(k);
    phase = 0;
    hold = 0;
    return;
  }
  if (zone != kZoneActive) return;
  const auto touch = [&] {
    for (int k : keys)
      if (SpriteMissesHero(k) == 0) {
        ChangeEnergy(kContactDamage);
        return;
      }
  };
  if (hold > 0) {
    hold -= 1;
    touch();
    return;
  }
  if (phase < 0) {
    phase += 1;
    return;
  }
  if (phase == 0) {
    if (FindSprite(k3) < 0) CreateSprite(ImageSlots[164], nullptr, k3, 16, 16, lower_x, lower_y + 14, 0);
    if (FindSprite(k4) < 0) CreateSprite(ImageSlots[165], nullptr, k4, 16, 16, lower_x + 8, lower_y + 14, 0);
    Effect34(k3, k4);
    SpriteField(SpriteClipRow, FindSprite(k3), 0) = 2;
    SpriteField(SpriteClipRow, FindSprite(k4), 0) = 2;
    if (FindSprite(k1) < 0) CreateSprite(ImageSlots[157], nullptr, k1, 16, 16, upper_x, upper_y, 0);
    if (FindSprite(k2) < 0) CreateSprite(ImageSlots[163], nullptr, k2, 16, 16, upper_x + 8, upper_y, 0);
    for (int k : keys) {
      SpriteField(SpriteTargetable, FindSprite(k)) = 0;
      SpriteField(SpriteLayer, FindSprite(k)) = 0;
    }
    phase = 1;
    return;
  }
  touch();
  const int n = ++phase;
  if (n == 12) hold = hold_frames;
  if (n > 24) {
    phase = -pause;
    for (int k : keys) KillSprite(k);
    return;
  }
  if (n % 2 != 0) return;
  if (n <= 12) {
    for (int k : {k3, k4}) {
      const int e = FindSprite(k);
      SpriteField(SpriteClipRow, e, 0) += 2;
      SpriteField(SpriteY, e) -= 2;
    }
    Show(k1, 158 - n / 2);
    Show(k2, 164 - n / 2);
  } else {
    if (n < 15) Effect34(k3, k4);
    for (int k : {k3, k4}) {
      const int e = FindSprite(k);
      if (SpriteField(SpriteClipRow, e, 0) < 2) continue;
      SpriteField(SpriteClipRow, e, 0) -= 2;
      SpriteField(SpriteY, e) += 2;
    }
    Show(k1, 145 + n / 2);
    Show(k2, 151 + n / 2);
  }
}
