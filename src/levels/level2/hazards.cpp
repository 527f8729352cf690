// Level 2's passive hazards: rising and falling stones, dropping rocks,
// blocks that slide up and down, climbing creatures and sliding spikes.
#include <algorithm>

#include "engine/energy_score.h"
#include "engine/game_state.h"
#include "engine/sprites.h"
#include "levels/common/slots.h"
#include "levels/common/zone.h"
#include "levels/level2/level2_private.h"
#include "platform/random.h"

namespace {

// Both bounds are exclusive, so an EdgeXAbsPos equal to left or right counts as outside the zone.
bool InZone(int left, int right) { return left < EdgeXAbsPos && EdgeXAbsPos < right; }

// One stone of a rising pair; returns false when it was outside its zone
// with nothing started.
bool RisingStone(int left, int right, int key, int x, int y, Slot slot, int burst_key, int pause) {
  int& s = S(slot);
  // A stone whose slot is positive keeps running after the edge leaves the zone. A zero or
  // negative slot outside the zone stops it here.
  if (!(InZone(left, right) || s > 0)) return false;
  // The 10020 cooldown counts down one per call. After 21 calls s is 9999 and, since the sprite is
  // gone, a fresh stone is created.
  if (s > 9999) {
    s -= 1;
    return true;
  }
  if (FindSprite(key) < 0) {
    CreateSprite(SlotImage(15), nullptr, key, 16, 16, x, y, 1);
    // pause is negative, so the stone climbs one unit per call until s passes 90. With pause -60
    // and Random giving 0, that takes 151 calls.
    s = Random(5) * 4 + pause;
    // A stone created on top of the hero becomes a small explosion at once.
    if (SpriteMissesHero(key) == 0) {
      SpawnSmallExplosion(x, y, burst_key);
      s = 10020;
      KillSprite(key);
    }
    return true;
  }
  // Contact lifts s to at least 999, so the increment pushes it past 999 and the stone is
  // replaced.
  if (HurtOnContact(key, 250)) {
    s = std::max(s, 999);
  } else {
    AnimateSprite(key, 2, 3, 15, 1, 0, 0);
    SpriteField(SpriteY, FindSprite(key)) -= 1;
  }
  s += 1;
  // The replacement does nothing while burst_key still exists, and the next test then removes the
  // stone once s passes 1000.
  if (s > 999) ReplaceBySmallExplosion(key, 0, burst_key);
  else if (s > 90) KillSprite(key);
  if (s > 1000) KillSprite(key);
  return true;
}

void UpDown(int left, int right, int key, int column, int row, Slot slot, int step, bool pause) {
  int& s = S(slot);
  // The plain form restarts its cycle. The pause form keeps s and, back in the zone, counts on
  // without a sprite until s wraps to 0 past 200.
  if (!InZone(left, right)) {
    KillSprite(key);
    if (!pause) s = 0;
    return;
  }
  if (FindSprite(key) < 0 && s == 0) {
    CreateSprite(SlotImage(42), SlotImage(42 + 350), key, 32, 32, 8 * column + 144, 16 * row - 20, pause ? 0 : 1);
    s = 1;
    return;
  }
  HurtOnContact(key, 50);
  // Calls with s at 70 and 140 are still moments between the two directions.
  if (s >= 1 && s <= 69) AnimateSprite(key, 1, 1, 42, 1, 0, -step);
  if (s >= 71 && s <= 139) AnimateSprite(key, 1, 1, 42, 1, 0, step);
  s += 1;
  if (!pause) {
    if (s > 140) s = 1;
    return;
  }
  // Example: if Random gives 3, s goes from 140 to 170, and the block waits until s passes 200 and
  // restarts at 0.
  if (s == 140) s += Random(6) * 10;
  if (s > 200) s = 0;
}

// Spike rectangle with edge bands; returns true while active.
bool SpikeZone(int x1, int x2, int y1, int y2, int key, Slot slot, int delay) {
  // In the edge band the spike is removed and rearmed to -delay. Outside both the band and the
  // rectangle nothing changes.
  const int zone = ZoneOf(x1, x2, y1, y2);
  if (zone == kZoneActive) return true;
  if (zone == kZoneBand) {
    KillSprite(key);
    S(slot) = -delay;
  }
  return false;
}

void Spike(int x1, int x2, int y1, int y2, int x, int y, int key, Slot slot, int delay, bool floor) {
  if (!SpikeZone(x1, x2, y1, y2, key, slot, delay)) return;
  int& s = S(slot);
  const int i = FindSprite(key);
  if (i >= 0) {
    const int w = SpriteWidth[i];
    const int h = SpriteHeight[i];
    // A SpeedFactor of 0 is read as 1 so the division is defined.
    const int factor = SpeedFactor != 0 ? SpeedFactor : 1;
    const int vx = EdgeXAbsPos / factor;
    const int sy = SpriteY[i] - AddVehY;
    const int low = EdgeYAbsPos - h + (floor ? 69 : 75);
    const int high = EdgeYAbsPos + (floor ? 104 : 110);
    // Overlap is tested here rather than through HurtOnContact, and it takes 150 energy on every
    // call in which the hero overlaps.
    if (SpriteX[i] + w / 2 - AddVehX > vx + 62 && SpriteX[i] - AddVehX < vx + 75 && sy >= low && sy <= high)
      ChangeEnergy(-150);
  }
  s += 1;
  if (s < 0) return;
  if (s == 0) {
    const int image = floor ? 209 : 208;
    // The hit box and clip row are set only when CreateSprite returns 0. The floor spike starts 13
    // below y, the ceiling spike 13 above.
    if (CreateSprite(SlotImage(image), SlotImage(image + 350), key, 32, 32, x, floor ? y + 13 : y - 13, 0) == 0) {
      const int n = SpriteCount - 1;
      SpriteLayer[n] = 0;
      SpriteWidth[n] = 24;
      SpriteHeight[n] = 13;
      SpriteClipRow[n][floor ? 0 : 1] = floor ? 0 : 19;
    }
    return;
  }
  const int e = FindSprite(key);
  const int which = floor ? 0 : 1;
  const int out_end = floor ? 13 : 12;
  const int in_first = 26;
  const int in_end = floor ? 38 : 37;
  // Floor trace: s 1..13 push the spike out one row per call, 14..25 hold it, 26..38 draw it back,
  // and at 39 it is removed and rearmed. The ceiling spike uses 1..12 and 26..37.
  if (s >= 1 && s <= out_end) {
    SpriteField(SpriteClipRow, e, which) += 1;
    SpriteField(SpriteY, e) += floor ? -1 : 1;
  } else if (s >= in_first && s <= in_end) {
    SpriteField(SpriteClipRow, e, which) -= 1;
    SpriteField(SpriteY, e) += floor ? 1 : -1;
  } else if (s >= in_end + 1) {
    s = -delay;
    KillSprite(key);
  }
}

}  // namespace

void RisingStonePair(int zone_left, int zone_right, int key, int column, int row, Slot slot, int burst_key) {
  const int y = 16 * row - 20;
  RisingStone(zone_left, zone_right, key, 8 * column + 152, y, slot, burst_key, -60);
  // Only the second stone's result is tested. Its -90 pause staggers it against the first. When it
  // is idle outside the zone, both keys are removed.
  if (!RisingStone(zone_left, zone_right, key + 1, 8 * column + 153, y, slot + 1, burst_key + 1, -90)) {
    KillRange(key, key + 1);
  }
}

void UpDownBlock(int zone_left, int zone_right, int key, int column, int row, Slot slot, int step) {
  UpDown(zone_left, zone_right, key, column, row, slot, step, false);
}

void UpDownBlockPause(int zone_left, int zone_right, int key, int column, int row, Slot slot, int step) {
  UpDown(zone_left, zone_right, key, column, row, slot, step, true);
}

void Climber(int zone_left, int zone_right, int key, int column, int row, Slot slot, int step) {
  int& s = S(slot);
  // Image 51 is used for a positive step and image 47 otherwise.
  const int g = step > 0 ? 51 : 47;
  if (!InZone(zone_left, zone_right)) {
    KillSprite(key);
    return;
  }
  if (FindSprite(key) < 0 && s == 0) {
    if (CreateSprite(SlotImage(g), SlotImage(g + 350), key, 32, 32, 8 * column + 144, 16 * row - 20, 0) == 0)
      SpriteLayer[SpriteCount - 1] = 0;
    // The wait before the climb is 0 or a negative multiple of 5.
    s = -5 * Random(6);
    return;
  }
  s += 1;
  HurtOnContact(key, 100);
  AnimateSprite(key, 2, 4, g, 1, 0, 0);
  const int i = FindSprite(key);
  // s 1..63 move the climber by step and 65..127 move it back, so it returns to its start.
  if (s >= 1 && s <= 63) SpriteField(SpriteY, i) += step;
  if (s >= 65 && s <= 127) SpriteField(SpriteY, i) -= step;
  // At 129 a random wait is added. Past 159, s resets to 0 and the climber keeps its sprite.
  if (s == 129) s += 5 * Random(6);
  if (s > 159) s = 0;
}

void FallingRock(int zone_left, int zone_right, int key, int column, int row, Slot slot, int fall, int end) {
  int& s = S(slot);
  if (!(InZone(zone_left, zone_right) || s > 0)) return;
  if (FindSprite(key) < 0 && s == 0) {
    CreateSprite(SlotImage(72), SlotImage(72 + 350), key, 32, 32, 8 * column + 144, 16 * row - 23, 1);
    s = 1;
    return;
  }
  // Once s is back at 0 with the sprite present, the rock stays where it is.
  if (s <= 0) return;
  if (s < fall + 1) HurtOnContact(key, 100);
  s += 1;
  // Example with fall 20: the rock moves on the calls where s becomes 2..19, then animates until s
  // passes end.
  if (s < fall) AnimateSprite(key, 1, 1, 72, 1, 0, 5);
  if (s > fall) {
    AnimateSprite(key, 2, 7, 72, 0, 0, 0);
    if (s > end) s = 0;
  }
}

void FallingStone(int zone_left, int zone_right, int key, int column, int row, Slot slot, int fall, int burst_key) {
  int& s = S(slot);
  if (!InZone(zone_left, zone_right)) {
    KillSprite(key);
    return;
  }
  if (FindSprite(key) < 0) {
    CreateSprite(SlotImage(15), nullptr, key, 16, 16, 8 * column + 152, 16 * row - 20, 1);
    s = -5 * Random(4);
    return;
  }
  if (HurtOnContact(key, 250)) s = std::max(s, 999);
  // The stone drops 4 per call for 1 ≤ s ≤ fall. Past fall, s jumps to 999 so that it explodes on
  // the increment.
  if (s > 0) {
    if (s <= fall) {
      AnimateSprite(key, 2, 3, 15, 1, 0, 0);
      SpriteField(SpriteY, FindSprite(key)) += 4;
    } else {
      s = std::max(s, 999);
    }
  }
  s += 1;
  if (s > 999) ReplaceBySmallExplosion(key, 0, burst_key);
  // While burst_key still exists the replacement is skipped, and the stone waits here until s
  // passes 1033.
  if (s > 1033) KillSprite(key);
}

void FloorSpike(int x1, int x2, int y1, int y2, int x, int y, int key, Slot slot, int delay) {
  Spike(x1, x2, y1, y2, x, y, key, slot, delay, true);
}

void CeilingSpike(int x1, int x2, int y1, int y2, int x, int y, int key, Slot slot, int delay) {
  Spike(x1, x2, y1, y2, x, y, key, slot, delay, false);
}
