// Level 2's flying enemies built of several sprites: the bomber with its
// chain of bombs, the trios of helicopters that fly in, fire and climb
// away, and the small helicopter form of the part-1 end monster.
#include "engine/energy_score.h"
#include "engine/game_state.h"
#include "engine/sprites.h"
#include "levels/common/slots.h"
#include "levels/level2/level2_private.h"
#include "platform/random.h"

namespace {

// True only when each of the n sprites from key onward reports that it is off-screen.
bool AllOffScreen(int key, int n) {
  for (int k = 0; k < n; ++k)
    if (SpriteOffScreen(key + k) == 0) return false;
  return true;
}

// True when at least one of the n keys from key onward is listed.
bool AnyPresent(int key, int n) {
  for (int k = 0; k < n; ++k)
    if (FindSprite(key + k) >= 0) return true;
  return false;
}

// Lays out key..key+2 as 32x32 sprites dx apart, each with a second image 350 image slots after
// its first.
void CreateTrio(int key, const int (&images)[3], int x, int y, int dx) {
  for (int k = 0; k < 3; ++k)
    CreateSprite(SlotImage(images[k]), SlotImage(images[k] + 350), key + k, 32, 32, x + dx * k, y, 1);
}

void AnimateTrio(int key, const int (&images)[3], int dx, int dy) {
  for (int k = 0; k < 3; ++k) AnimateSprite(key + k, 1, 4, images[k], 1, dx, dy);
}

void StepTrio(int key, int direction, int count) {
  for (int k = 0; k < 3; ++k) StepSpriteX(key + k, direction, count);
}

void MoveTrioY(int key, int dy) {
  for (int k = 0; k < 3; ++k) SpriteField(SpriteY, FindSprite(key + k)) += dy;
}

constexpr int kHeliImages[3] = {81, 85, 89};
constexpr int kHeliRightImages[3] = {111, 115, 119};

// The state steps from 1 to 5: fly in, sink to the target height, fire once, climb back to
// start_y, then climb away. Negative values are the cooldown after the trio leaves, and 0 waits
// for the trigger.
void Trio(bool right, int key, int shot_key, int trigger_x, int start_x, int start_y, int low_y, Slot state_slot,
          Slot target_slot, int burst_key, int pause) {
  const int(&images)[3] = right ? kHeliRightImages : kHeliImages;
  const int shot_image = right ? 123 : 39;
  const int side = right ? 1 : -1;
  const int step = right ? 3 : 2;  // pixels a frame sideways
  int& s = S(state_slot);
  int& t = S(target_slot);
  // The shot first.
  const int shot = FindSprite(shot_key);
  if (shot >= 0) {
    if (SpriteOffScreen(shot_key) == 1) {
      KillSprite(shot_key);
    } else if (TouchesHero(shot_key)) {
      SpawnSmallExplosion(SpriteX[shot], SpriteY[shot], burst_key);
      KillSprite(shot_key);
      ChangeEnergy(-750);
    } else {
      SpriteX[shot] += 2 * side;
    }
  }
  if (s < 0) {
    s += 1;
    return;
  }
  // Only the first and third parts hurt on contact.
  HurtOnContact(key, 50);
  HurtOnContact(key + 2, 50);
  // For example, with trigger_x 1000 the trio appears once EdgeXAbsPos is within 996..1004.
  if (s == 0 && !(trigger_x - 4 <= EdgeXAbsPos && EdgeXAbsPos <= trigger_x + 4)) return;
  if (!AnyPresent(key, 3) && (s == 0 || s == 9999)) {
    CreateTrio(key, images, start_x, start_y, 16);
    s = 1;
    // The target height is either 3 or 31 lines below low_y, picked by RandomByClock.
    t = RandomByClock(2) == 0 ? low_y + 3 : low_y + 31;
  }
  AnimateTrio(key, images, 0, 0);
  const int lead = FindSprite(key);
  const int lx = SpriteField(SpriteX, lead);
  const int ly = SpriteField(SpriteY, lead);
  switch (s) {
    case 1:
      // Left-flying trios come in until the leader is within 140 px right of the edge.
      // Right-flying trios come in until the leader is no more than 50 px left of it.
      if (right ? lx + 50 < EdgeXAbsPos : EdgeXAbsPos < lx - 140) StepTrio(key, side, step);
      else s = 2;
      break;
    case 2:
      if (ly < t - 1) {
        StepTrio(key, side, step);
        MoveTrioY(key, 2);
      } else {
        s = 3;
      }
      break;
    case 3:
      // One shot is tried from the leader's front. The state moves on even if the shot was not
      // made, and the shot's hit box is cut to 10 lines.
      if (FindSprite(shot_key) < 0 &&
          CreateSprite(SlotImage(shot_image), nullptr, shot_key, 16, 16, right ? lx + 38 : lx - 2, ly + 20, 0) == 0)
        SpriteHeight[SpriteCount - 1] = 10;
      s = 4;
      break;
    case 4:
      if (start_y < ly) {
        StepTrio(key, side, step);
        MoveTrioY(key, -2);
      } else {
        s = 5;
      }
      break;
    case 5:
      // The trio is removed only when both end parts are off-screen. It then waits pause frames
      // before it waits for its trigger again.
      if (SpriteOffScreen(key + 2) == 1 && SpriteOffScreen(key) == 1) {
        KillRange(key, key + 2);
        s = -pause;
      } else {
        StepTrio(key, side, step);
        MoveTrioY(key, -3);
      }
      break;
    default: break;
  }
}

}  // namespace

void BomberDropBomb(int bomb, int x, int y, Slot bomb_slot) {
  // A bomb is dropped only while its counter is 0 and its sprite is gone, which lets
  // BomberBombFall finish its 40-frame tail first.
  if (FindSprite(bomb) >= 0 || S(bomb_slot) != 0) return;
  CreateSprite(SlotImage(93), nullptr, bomb, 16, 16, x, y, 0);
  S(bomb_slot) = 1;
}

void BomberBombFall(int bomb, int burst_key, Slot bomb_slot, int fall) {
  int& b = S(bomb_slot);
  // The counter runs from 1. Below fall the bomb sinks 4 px per frame, at fall it bursts, and
  // after fall + 40 the counter returns to 0.
  if (b <= 0) return;
  b += 1;
  if (b < fall) {
    AnimateSprite(bomb, 1, 3, 93, 1, 0, 0);
    SpriteField(SpriteY, FindSprite(bomb)) += 4;
  } else if (b == fall) {
    ExplodeSprite(bomb, burst_key, 0, 0, 0);
  } else if (b > fall + 40) {
    b = 0;
  }
  // burst_key is tested for contact on every frame the counter runs.
  HurtOnContact(burst_key, 100);
}

// slot holds the trio state, and slot+1..slot+4 hold the counters of its four bombs. All five are
// cleared when a new trio is made.
void BomberTrio(int key, int zone_left, int zone_right, Slot slot, int stay) {
  int& s = S(slot);
  const int x = EdgeXAbsPos;
  if (zone_left < x && x < zone_right) {
    if (!AnyPresent(key, 3) && s == 0) {
      // For example, with edge x 100 the trio starts at x 290, which is 60 px further out than the
      // usual 130.
      const int x0 = x + 130 + (x < 160 ? 60 : 0);
      const int y0 = EdgeYAbsPos - 48;
      CreateTrio(key, kHeliImages, x0, y0, 16);
      for (int b = 0; b <= 4; ++b) S(slot + b) = 0;
    } else {
      s += 1;
      // A new trio may come only stay + 150 frames after the last one, and only once none of its
      // parts is left.
      if (s > stay + 150 && !AnyPresent(key, 3)) s = 0;
      if (AnyPresent(key, 3)) {
        // For the first 16 frames the trio sinks 4 px and drifts 1 px left per frame.
        if (s <= 16) {
          AnimateTrio(key, kHeliImages, 0, 4);
          StepTrio(key, -1, 1);
        } else {
          const int m = FindSprite(key + 1);
          const int xm = SpriteField(SpriteX, m);
          // The trio is removed once all its parts are off-screen and the middle part has fallen
          // behind, left of x 140 or left of the edge x minus 20.
          if (AllOffScreen(key, 3) && (xm < 140 || xm < x - 20)) {
            KillRange(key, key + 2);
          } else {
            AnimateTrio(key, kHeliImages, 0, 0);
            StepTrio(key, -1, 3);
            const int xn = SpriteField(SpriteX, m);
            const int ym = SpriteField(SpriteY, m);
            // The first bomb falls when the middle part is 103 to 107 px right of the edge x. Each
            // later bomb drops on the frame the previous bomb's counter reaches 16, which is its
            // burst frame with fall 16.
            if (x + 26 < xn - 76 && xn - 76 < x + 32) BomberDropBomb(5095, xn, ym + 16, slot + 1);
            else if (S(slot + 1) == 16) BomberDropBomb(5096, xn, ym + 16, slot + 2);
            else if (S(slot + 2) == 16) BomberDropBomb(5097, xn, ym + 16, slot + 3);
            else if (S(slot + 3) == 16) BomberDropBomb(5098, xn, ym + 16, slot + 4);
          }
        }
      }
    }
  } else {
    // Outside the zone the state counts up to 151 at most. From 150 on, a trio that is fully
    // off-screen is removed and the state is reset.
    if (s > 0 && s <= 150) s += 1;
    if (s >= 150 && AllOffScreen(key, 3)) {
      KillRange(key, key + 2);
      s = 0;
    } else {
      AnimateTrio(key, kHeliImages, 0, 0);
      StepTrio(key, -1, 3);
    }
  }
  static const int kBombs[4] = {5095, 5096, 5097, 5098};
  // Bombs keep falling every frame, in or out of the zone, with burst keys 200 to 203.
  for (int b = 0; b < 4; ++b) BomberBombFall(kBombs[b], 200 + b, slot + 1 + b, 16);
}

void FlyInTrio(const FlyInTrioArgs& a) {
  Trio(false, a.key, a.shot_key, a.trigger_x, a.start_x, a.start_y, a.low_y, a.state_slot, a.target_slot, a.burst_key,
       a.pause);
}

void FlyInTrioRight(const FlyInTrioArgs& a) {
  Trio(true, a.key, a.shot_key, a.trigger_x, a.start_x, a.start_y, a.low_y, a.state_slot, a.target_slot, a.burst_key,
       a.pause);
}

// h below 30 is the living phase, 30 to 100 is the fall, and 999 means done.
void MiniHeli(int key, int column, int row, Slot hit_slot, Slot shape_slot, int shape) {
  int& h = S(hit_slot);
  int& current = S(shape_slot);
  auto create = [&](int which, int x, int y) {
    if (which == 0) {
      CreateSprite(SlotImage(176), SlotImage(176 + 350), key, 32, 32, x, y, 1);
      CreateSprite(SlotImage(180), SlotImage(180 + 350), key + 1, 32, 32, x + 16, y, 1);
    } else {
      CreateSprite(SlotImage(184), SlotImage(184 + 350), key, 20, 40, x, y, 1);
      CreateSprite(SlotImage(188), SlotImage(188 + 350), key + 1, 20, 40, x + 10, y, 1);
      // The third part of shape 1 hangs 40 lines below the others and gets a 28x14 hit box.
      if (CreateSprite(SlotImage(192), SlotImage(192 + 350), key + 2, 32, 32, x, y + 40, 1) == 0) {
        SpriteWidth[SpriteCount - 1] = 28;
        SpriteHeight[SpriteCount - 1] = 14;
      }
    }
  };
  auto animate = [&](int dy) {
    if (current == 0) {
      AnimateSprite(key, 1, 4, 176, 1, 0, dy);
      AnimateSprite(key + 1, 1, 4, 180, 1, 0, dy);
    } else {
      AnimateSprite(key, 1, 4, 184, 1, 0, dy);
      AnimateSprite(key + 1, 1, 4, 188, 1, 0, dy);
      AnimateSprite(key + 2, 1, 4, 192, 1, 0, dy);
    }
  };
  if (h < 30) {
    for (int k = 0; k < 3; ++k) HurtOnContact(key + k, 50);
    const int i = FindSprite(key);
    if (i < 0) {
      current = shape;
      create(shape, 8 * column + 148, 16 * row - 20);
    } else if (current == shape) {
      animate(0);
    } else {
      // On a shape change the old parts are re-keyed to 239..241 before their removal is
      // requested. This lets the new parts take the same keys at the old body's position.
      current = shape;
      const int x = SpriteX[i];
      const int y = SpriteY[i];
      for (int k = 0; k < 3; ++k) {
        const int e = FindSprite(key + k);
        if (e < 0) continue;
        SpriteKeys[e] = 239 + k;
        RequestSpriteRemoval(e);
      }
      create(shape, x, y);
    }
    return;
  }
  if (h >= 999) return;
  // Explosions burst at 35, 50 and 65. From 66 the parts fall 4 px per frame, and after 100 they
  // are removed and h is set to 999.
  if (h == 35) ExplodeSprite(key, 201, -3, -2, 1);
  if (h == 50) ExplodeSprite(key, 202, 3, 0, 1);
  if (h == 65) ExplodeSprite(key, 203, 3, 2, 1);
  if (h >= 66) {
    animate(0);
    for (int k = 0; k < 3; ++k) SpriteField(SpriteY, FindSprite(key + k)) += 4;
  }
  if (h > 100) {
    KillRange(key, key + 2);
    h = 999;
    return;
  }
  h += 1;
}
