// Level 2's shooting monsters of three sprites: they follow the hero's
// height or patrol, arm their shot when level with him, and go down in a
// fixed sequence of explosions.
#include "engine/game_state.h"
#include "engine/sprites.h"
#include "levels/common/slots.h"
#include "levels/level2/level2_private.h"

namespace {

// kGunner and kMoL follow EdgeYAbsPos one line at a time, and kHeli follows it two lines at a
// time. The patrol kinds move between their bounds, and kHover is only animated.
enum class Kind { kGunner, kPatrol, kMoL, kMoLPatrol, kHeli, kHover };

// slot counts hits and then the dying frames, while slot + 1 counts toward arming.
struct Form {
  Kind kind;
  int key, column, row;
  Slot slot;
  int top, bottom;
  Slot frame_slot, direction_slot;
};

bool IsMoL(Kind k) { return k == Kind::kMoL || k == Kind::kMoLPatrol; }
bool IsHeli(Kind k) { return k == Kind::kHeli || k == Kind::kHover; }

void MoveParts(int key, int dy) {
  for (int k = 0; k < 3; ++k) SpriteField(SpriteY, FindSprite(key + k)) += dy;
}

// Does nothing when the key is not listed. Without second, the sprite loses its second image.
void SetImage(int key, int slot, bool second) {
  const int i = FindSprite(key);
  if (i < 0) return;
  SpriteImage[i] = SlotImage(slot);
  SpriteImage2[i] = second ? SlotImage(slot + 350) : nullptr;
}

// For example, a body at y 800 puts the second part at 809 and the third at 826.
void SyncParts(int key) {
  const int body = FindSprite(key);
  if (body < 0) return;
  SpriteField(SpriteY, FindSprite(key + 1)) = SpriteY[body] + 9;
  SpriteField(SpriteY, FindSprite(key + 2)) = SpriteY[body] + 26;
}

// For example, with column 10 and row 60 a gunner's body lands at x 226, y 928. Patrol gunners sit
// 2 px further right, and patrolling MoL forms sit 4 px further left.
void Create(const Form& s) {
  const int c = s.column;
  const int r = s.row;
  switch (s.kind) {
    case Kind::kGunner:
    case Kind::kPatrol: {
      const int d = s.kind == Kind::kPatrol ? 2 : 0;
      CreateSprite(SlotImage(30), SlotImage(30 + 350), s.key, 32, 32, 8 * c + 146 + d, 16 * r - 32, 1);
      CreateSprite(SlotImage(28), nullptr, s.key + 1, 16, 16, 8 * c + 138 + d, 16 * r - 23, 1);
      CreateSprite(SlotImage(29), nullptr, s.key + 2, 16, 16, 8 * c + 148 + d, 16 * r - 6, 1);
      break;
    }
    case Kind::kMoL:
    case Kind::kMoLPatrol: {
      const int d = s.kind == Kind::kMoLPatrol ? -4 : 0;
      CreateSprite(SlotImage(126), SlotImage(126 + 350), s.key, 32, 32, 8 * c + 144 + d, 16 * r - 29, 1);
      CreateSprite(SlotImage(125), nullptr, s.key + 1, 16, 16, 8 * c + 160 + d, 16 * r - 22, 1);
      CreateSprite(SlotImage(134), nullptr, s.key + 2, 16, 16, 8 * c + 148 + d, 16 * r - 32, 1);
      break;
    }
    default: {
      static const int kImages[3] = {81, 85, 89};
      for (int k = 0; k < 3; ++k)
        CreateSprite(SlotImage(kImages[k]), SlotImage(kImages[k] + 350), s.key + k, 32, 32, 8 * c + 148 + 16 * k,
                     16 * r - 20, 1);
      // Heli forms return before the layer reset, so only the gunner and MoL forms are put on
      // layer 0.
      return;
    }
  }
  for (int k = 0; k < 3; ++k) SpriteField(SpriteLayer, FindSprite(s.key + k)) = 0;
}

void AnimateBody(const Form& s) {
  if (IsHeli(s.kind)) {
    AnimateSprite(s.key, 1, 4, 81, 1, 0, 0);
    AnimateSprite(s.key + 1, 1, 4, 85, 1, 0, 0);
    AnimateSprite(s.key + 2, 1, 4, 89, 1, 0, 0);
  } else if (IsMoL(s.kind)) {
    // The frame counter runs 0..15 and each image shows for two frames, so the body cycles through
    // images 126..133 and the third part through 134..141.
    int& f = S(s.frame_slot);
    f += 1;
    if (f > 15) f = 0;
    SetImage(s.key, 126 + f / 2, true);
    SetImage(s.key + 2, 134 + f / 2, false);
  } else {
    AnimateSprite(s.key, 2, 8, 30, 1, 0, 0);
    SetImage(s.key + 1, 28, false);
    SetImage(s.key + 2, 29, false);
  }
}

// Follow the hero's height by `step` lines within top..bottom.
void Follow(const Form& s, int step) {
  // Aims for a band 71..73 lines below EdgeYAbsPos. For example, with 700 a body y under 771 grows
  // by step while it is under bottom, and a y over 773 shrinks while it is over top.
  const int y = SpriteField(SpriteY, FindSprite(s.key));
  if (y < EdgeYAbsPos + 71 && y < s.bottom) MoveParts(s.key, step);
  else if (y > EdgeYAbsPos + 73 && y > s.top) MoveParts(s.key, -step);
}

void Patrol(const Form& s, int tested_key) {
  int& d = S(s.direction_slot);
  MoveParts(s.key, d == 1 ? 2 : -2);
  const int y = SpriteField(SpriteY, FindSprite(tested_key));
  // The direction flips when the tested sprite passes bottom while going down, or passes top while
  // going up.
  if (d == 1 && y > s.bottom) d = 0;
  else if (d != 1 && y < s.top) d = 1;
}

void Alive(const Form& s) {
  // The frame that creates the monster does nothing else.
  if (FindSprite(s.key) < 0) {
    Create(s);
    return;
  }
  int& f = S(s.slot + 1);
  switch (s.kind) {
    case Kind::kGunner:
      Follow(s, 1);
      AnimateBody(s);
      SyncParts(s.key);
      break;
    case Kind::kMoL:
      Follow(s, 1);
      AnimateBody(s);
      break;
    case Kind::kHeli:
      Follow(s, 2);
      AnimateBody(s);
      break;
    case Kind::kPatrol:
      Patrol(s, s.key + 2);
      AnimateBody(s);
      SyncParts(s.key);
      break;
    case Kind::kMoLPatrol:
      Patrol(s, s.key);
      AnimateBody(s);
      break;
    case Kind::kHover: AnimateBody(s); break;
  }
  const int body_y = SpriteField(SpriteY, FindSprite(s.key));
  if (s.kind == Kind::kPatrol) {
    const int y2 = SpriteField(SpriteY, FindSprite(s.key + 2));
    // Patrols move 2 lines per frame, so two neighbouring y values are tested to catch the
    // crossing whatever its parity. Passing it adds 12 to an arm counter that is below 11.
    if ((y2 == 851 || y2 == 852) && f < 11) f += 12;
  } else if (s.kind == Kind::kMoLPatrol) {
    if ((body_y == 827 || body_y == 828) && f < 11) f += 12;
  } else if (EdgeYAbsPos + 67 < body_y && body_y < EdgeYAbsPos + 77 && f < 11) {
    f += 1;
  }
}

void Dying(const Form& s, int limit) {
  int& h = S(s.slot);
  struct Blast {
    int at, key, dx, dy;
  };
  // Only blasts at or past the limit fire, so a hover heli with limit 30 skips the blast at 20.
  static const Blast kBlasts[4] = {{20, 200, 0, 0}, {35, 201, -3, -2}, {50, 202, 3, 0}, {65, 203, 3, 2}};
  for (const Blast& b : kBlasts)
    if (h == b.at && b.at >= limit) ExplodeSprite(s.key, b.key, b.dx, b.dy, 1);
  if (h > 65) {
    const int body = FindSprite(s.key);
    // From 66 on, helis fall 4 px per frame with their normal images and are removed after 100.
    if (IsHeli(s.kind)) {
      for (int k = 0; k < 3; ++k) {
        static const int kImages[3] = {81, 85, 89};
        SetImage(s.key + k, kImages[k], true);
      }
      MoveParts(s.key, 4);
      if (h > 100) {
        KillRange(s.key, s.key + 2);
        h = 999;
        return;
      }
    } else if (body >= 0 && SpriteY[body] <= 826) {
      if (IsMoL(s.kind)) {
        AnimateBody(s);
        MoveParts(s.key, 3);
      } else {
        SetImage(s.key, 32, true);
        SetImage(s.key + 1, 28, false);
        SetImage(s.key + 2, 29, false);
        MoveParts(s.key, 4);
      }
    } else if (body >= 0) {
      const int x = SpriteX[body];
      const int y = SpriteY[body];
      SpawnExplosion(x, y, 219);
      SpawnExplosion(x + 3, y + 3, 220);
      SpawnExplosion(x + 4, y + 5, 221);
      KillRange(s.key, s.key + 2);
      h = 999;
      return;
    }
  }
  // Gunner forms keep their second and third parts pinned to the body while dying.
  if (!IsMoL(s.kind) && !IsHeli(s.kind)) SyncParts(s.key);
  h += 1;
}

void Run(const Form& s) {
  // The hover heli's living phase lasts up to 30 and the others' up to 20. Within this file only
  // Dying advances h.
  const int limit = s.kind == Kind::kHover ? 30 : 20;
  const int h = S(s.slot);
  if (h < limit) Alive(s);
  else if (h < 999) Dying(s, limit);
}

}  // namespace

void Gunner(int key, int column, int row, Slot slot, int top, int bottom) {
  Run({Kind::kGunner, key, column, row, slot, top, bottom, kNoSlot, kNoSlot});
}

void GunnerPatrol(int key, int column, int row, Slot slot, int top, int bottom, Slot direction_slot) {
  Run({Kind::kPatrol, key, column, row, slot, top, bottom, kNoSlot, direction_slot});
}

void GunnerMoL(int key, int column, int row, Slot slot, int top, int bottom, Slot frame_slot) {
  Run({Kind::kMoL, key, column, row, slot, top, bottom, frame_slot, kNoSlot});
}

void GunnerMoLPatrol(int key, int column, int row, Slot slot, int top, int bottom, Slot frame_slot,
                     Slot direction_slot) {
  Run({Kind::kMoLPatrol, key, column, row, slot, top, bottom, frame_slot, direction_slot});
}

void HeliGunner(int key, int column, int row, Slot slot, int top, int bottom) {
  Run({Kind::kHeli, key, column, row, slot, top, bottom, kNoSlot, kNoSlot});
}

// Alive only animates a hover heli, so the two bounds go unused.
void HoverHeli(int key, int column, int row, Slot slot, int ignored1, int ignored2) {
  (void)ignored1;
  (void)ignored2;
  Run({Kind::kHover, key, column, row, slot, 0, 0, kNoSlot, kNoSlot});
}
