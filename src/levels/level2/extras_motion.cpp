// Placed extras of level 2 that do not simply lie where they are put: extras
// that hop up and fall back to a floor line, and the extras that a shot-down
// flyer releases.
#include "engine/extras.h"
#include "engine/game_state.h"
#include "engine/sprites.h"
#include "levels/level2/level2_private.h"
#include "platform/loaders.h"

namespace {

// The rising and falling part of a hop: the change of y at phase s.
int HopStep(int s) {
  if (s >= 2 && s <= 5) return -4;
  if (s >= 6 && s <= 9) return -3;
  if (s >= 10 && s <= 13) return -2;
  if (s >= 14 && s <= 15) return -1;
  if (s == 16) return 0;
  if (s >= 17 && s <= 18) return 1;
  if (s >= 19 && s <= 22) return 2;
  if (s >= 23 && s <= 26) return 3;
  return 4;
}

// The landing bounce: the change of y n frames after the landing.
int BounceStep(int n) {
  if (n >= 1 && n <= 3) return -3;
  if (n >= 4 && n <= 6) return -2;
  if (n >= 7 && n <= 8) return -1;
  if (n == 9) return 0;
  if (n == 10) return 1;
  if (n >= 11 && n <= 12) return 2;
  return 3;
}

// One frame of the hop curve on the sprite's y, with the landing value
// `land`: returns true once the extra is at rest on the floor.
bool HopCurve(int& s, int& y, int floor, int land) {
  if (s < land) {
    const int dy = HopStep(s);
    if (s >= 27) {
      if (y + 4 < floor) {
        y += 4;
      } else {
        y = floor;
        s = land;
      }
      return false;
    }
    y += dy;
    return false;
  }
  const int n = s - land;
  if (n < 13) {
    y += BounceStep(n);
    return false;
  }
  if (y + 3 < floor) {
    y += 3;
    return false;
  }
  y = floor;
  return true;
}

struct Range {
  int low, high;
};

void Drop(int monster, Slot hit_slot, int kind, Slot drop_slot, Slot direction_slot, int floor,
          const Range (&drift)[4]) {
  int& s = S(drop_slot);
  const int hits = S(hit_slot);
  if (s < 0 || (hits >= 0 && hits <= 2) || s >= 1000) return;
  if (FindPlacedExtra(kind) < 0) {
    const int m = FindSprite(monster);
    if (m < 0) {
      s = -1;
      return;
    }
    const int x = SpriteX[m] + 8;
    PlaceExtra(ExtraImages[kind], kind, x, SpriteY[m] + 2);
    int d = 0;
    for (const Range& r : drift)
      if (x >= r.low && x <= r.high) d = 1;
    S(direction_slot) = d;
    return;
  }
  const int e = ExtraSpriteIndex(kind);
  if (!SpriteEntryValid(e)) return;
  s += 1;
  if (S(direction_slot) == 1) DriftExtraRight(e, s);
  int& y = SpriteY[e];
  if (s < 500) {
    if (s >= 27) {
      if (y < floor) y += 4;
      if (y >= floor) {
        y = floor;
        s = 500;
      }
    } else {
      y += HopStep(s);
      if (s == 3) s = 6;
      else if (s == 8) s = 10;
      else if (s == 12) s = 14;
    }
    return;
  }
  const int n = s - 500;
  if (n < 13) {
    y += BounceStep(n);
    return;
  }
  if (y + 3 < floor) {
    y += 3;
    return;
  }
  if (s > 512) {
    y = floor;
    s = 1000;
  }
}

}  // namespace

void DriftExtraRight(int entry, int phase) {
  if (phase < 4) MoveSpriteX(entry, 1);
  else if (phase < 14) MoveSpriteX(entry, 2);
  else if (phase < 30) MoveSpriteX(entry, 1);
}

void ExtraHop(int kind, Slot slot, int floor_y) {
  int& s = S(slot);
  if (s <= 0) return;
  if (FindPlacedExtra(kind) < 0) {
    s = -1;
    return;
  }
  const int e = ExtraSpriteIndex(kind);
  if (!SpriteEntryValid(e)) {
    s = -1;
    return;
  }
  s += 1;
  if (HopCurve(s, SpriteY[e], floor_y, 1000)) s = -1;
}

void ExtraDrop(int monster, Slot hit_slot, int kind, Slot drop_slot, Slot direction_slot) {
  static const Range kDrift[4] = {{1884, 1904}, {1932, 1952}, {1978, 2000}, {2028, 2048}};
  Drop(monster, hit_slot, kind, drop_slot, direction_slot, 1660, kDrift);
}

void ExtraDropSine(int monster, Slot hit_slot, int kind, Slot drop_slot, Slot direction_slot) {
  static const Range kDrift[4] = {{1348, 1376}, {1428, 1456}, {1508, 1536}, {1588, 1616}};
  Drop(monster, hit_slot, kind, drop_slot, direction_slot, 1628, kDrift);
}

void ExtraDropPathUp(int monster, Slot hit_slot, int kind, Slot drop_slot, Slot direction_slot) {
  static const Range kDrift[4] = {{542, 560}, {590, 608}, {638, 658}, {684, 704}};
  Drop(monster, hit_slot, kind, drop_slot, direction_slot, 1621, kDrift);
}
