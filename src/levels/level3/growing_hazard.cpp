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

// Plays effect 34 in mode 1 when it is not already playing and either lower sprite shows.
void Effect34(int k3, int k4) {
  if (IsSamplePlaying(34) == 0 && (SpriteOffScreen(k3) == 0 || SpriteOffScreen(k4) == 0)) PlayEffect(34, 1, 0, 64);
}

void Show(int key, int slot) { SpriteField(SpriteImage, FindSprite(key)) = ImageSlots[slot]; }

}  // namespace

// phase drives the animation and hold freezes it at the top. Leaving the zone through its band
// resets both.
void GrowingHazard(const GrowingHazardArgs& a) {
  const int keys[4] = {a.k1, a.k2, a.k3, a.k4};
  const int zone = ZoneOf(a.x1, a.x2, a.y1, a.y2);
  int& phase = S(a.phase_slot);
  int& hold = S(a.hold_slot);
  // All four sprites die and the counters restart, so the hazard grows from the floor again on its
  // next appearance.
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
  // While held, the animation stands still but contact still hurts.
  if (hold > 0) {
    hold -= 1;
    touch();
    return;
  }
  // A negative phase is the pause after sinking, counted back up to 0.
  if (phase < 0) {
    phase += 1;
    return;
  }
  // Phase 0 creates the lower pair 14 px below lower_y with clip row 2 and the upper pair at
  // upper_y. All four sprites are made non-targetable and put on layer 0.
  if (phase == 0) {
    if (FindSprite(a.k3) < 0) CreateSprite(ImageSlots[164], nullptr, a.k3, 16, 16, a.lower_x, a.lower_y + 14, 0);
    if (FindSprite(a.k4) < 0) CreateSprite(ImageSlots[165], nullptr, a.k4, 16, 16, a.lower_x + 8, a.lower_y + 14, 0);
    Effect34(a.k3, a.k4);
    SpriteField(SpriteClipRow, FindSprite(a.k3), 0) = 2;
    SpriteField(SpriteClipRow, FindSprite(a.k4), 0) = 2;
    if (FindSprite(a.k1) < 0) CreateSprite(ImageSlots[157], nullptr, a.k1, 16, 16, a.upper_x, a.upper_y, 0);
    if (FindSprite(a.k2) < 0) CreateSprite(ImageSlots[163], nullptr, a.k2, 16, 16, a.upper_x + 8, a.upper_y, 0);
    for (int k : keys) {
      SpriteField(SpriteTargetable, FindSprite(k)) = 0;
      SpriteField(SpriteLayer, FindSprite(k)) = 0;
    }
    phase = 1;
    return;
  }
  // Phase counts 2 to 25. The hold starts at 12 and lasts hold_frames frames. Past 24 all four
  // sprites die and the pause begins.
  touch();
  const int n = ++phase;
  if (n == 12) hold = a.hold_frames;
  if (n > 24) {
    phase = -a.pause;
    for (int k : keys) KillSprite(k);
    return;
  }
  // Only even phases change the picture. From 2 to 12 the lower pair rises 2 px per step, six
  // steps and 12 px in all, with clip row growing from 2 to 14. Meanwhile the upper pair steps
  // through slots 157 to 152 and 163 to 158.
  if (n % 2 != 0) return;
  if (n <= 12) {
    for (int k : {a.k3, a.k4}) {
      const int e = FindSprite(k);
      SpriteField(SpriteClipRow, e, 0) += 2;
      SpriteField(SpriteY, e) -= 2;
    }
    Show(a.k1, 158 - n / 2);
    Show(a.k2, 164 - n / 2);
  } else {
    // From 14 to 24 the steps run back: the lower pair sinks, and the upper pair shows 152 to 157
    // and 158 to 163.
    if (n < 15) Effect34(a.k3, a.k4);
    for (int k : {a.k3, a.k4}) {
      const int e = FindSprite(k);
      // The clip row never drops below its starting 2.
      if (SpriteField(SpriteClipRow, e, 0) < 2) continue;
      SpriteField(SpriteClipRow, e, 0) -= 2;
      SpriteField(SpriteY, e) += 2;
    }
    Show(a.k1, 145 + n / 2);
    Show(a.k2, 151 + n / 2);
  }
}
