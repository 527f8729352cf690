// Small hazards that live in a zone of the view: creatures that rise out of
// the floor and strike, one that hops along a height curve, drops from the
// ceiling and traps that grow out of the background.
#include "engine/energy_score.h"
#include "engine/game_state.h"
#include "engine/sprites.h"
#include "levels/level3/level3_private.h"
#include "platform/loaders.h"
#include "sound/channels.h"

namespace {

// True while the zone is active; in its edge bands the sprite is killed.
bool ZoneActiveElseKill(int x1, int x2, int key) {
  const int zone = ZoneX(x1, x2);
  if (zone == kZoneBand) KillSprite(key);
  return zone == kZoneActive;
}

// Starts an effect unless a channel plays it, while the sprite shows.
void EffectIfQuiet(int id, int mode, int key) {
  if (IsSamplePlaying(id) == 0 && SpriteOffScreen(key) == 0) PlayEffect(id, mode, 0, 64);
}

// SpriteMissesHero answers 0 on contact, and only then is energy taken.
void Hurt(int key, int energy) {
  if (SpriteMissesHero(key) == 0) ChangeEnergy(-energy);
}

// The rising creature, large (20 x 40, slot 207) or small (16 x 16, slot 10).
void Rise(bool small, int x1, int x2, int key, int x, int y, int top, Slot slot, int pause) {
  // v is the rise counter: negative while pausing, then frames counted at the top.
  if (!ZoneActiveElseKill(x1, x2, key)) return;
  int& v = S(slot);
  // During the pause the sprite is already gone, so the lookup below ends the frame.
  if (v < 0) {
    v += 1;
  } else if (FindSprite(key) < 0) {
    if (small) {
      CreateSprite(ImageSlots[10], nullptr, key, 16, 16, x, y, 0);
    } else {
      CreateSprite(ImageSlots[207], nullptr, key, 20, 40, x, y, 0);
      // The large sprite is created 40 high but is given a height of 16.
      SpriteField(SpriteHeight, FindSprite(key)) = 16;
    }
  }
  const int e = FindSprite(key);
  if (e < 0) return;
  Hurt(key, 150);
  // Rises 2 px per frame until its y reaches top.
  if (SpriteY[e] > top) {
    AnimateSprite(key, 1, small ? 2 : 1, small ? 10 : 207, 1, 0, -2);
    return;
  }
  if (!small) EffectIfQuiet(29, 0, key);
  // Counted at the top: the small creature shows 12 at 1 and 13 at 4, then ends at 7. The large
  // one shows 208 at 1 and moves 2 px left, shows 209 at 4 and 210 at 7, then ends at 10.
  v += 1;
  if (small) {
    if (v == 1) ShowSlotImages(e, 12);
    if (v == 4) ShowSlotImages(e, 13);
  } else {
    if (v == 1) {
      ShowSlotImages(e, 208);
      SpriteX[e] -= 2;
    }
    if (v == 4) ShowSlotImages(e, 209);
    if (v == 7) ShowSlotImages(e, 210);
  }
  if (v == (small ? 7 : 10)) {
    v = -pause;
    KillSprite(key);
  }
}

}  // namespace

// The second image always comes from 350 slots after the first, which is the pairing every
// two-image sprite in these files uses.
void ShowSlotImages(int entry, int slot) {
  SpriteImage[entry] = ImageSlots[slot];
  SpriteImage2[entry] = ImageSlots[slot + 350];
}

void RiseAndStrike(int x1, int x2, int key, int x, int y, int top, Slot slot, int pause) {
  Rise(false, x1, x2, key, x, y, top, slot, pause);
}

void RiseAndStrikeSmall(int x1, int x2, int key, int x, int y, int top, Slot slot, int pause) {
  Rise(true, x1, x2, key, x, y, top, slot, pause);
}

// A 56-frame hop. Heights come from ImageSlots[213], read as signed bytes and subtracted from y +
// 9. The hopper moves 2 * dir px per frame, so dir -1 carries it 112 px left. If slot 213 is null
// the path stays flat.
void HopAlongTable(int x1, int x2, int key, int x, int y, int spare, Slot slot, int pause, int dir) {
  (void)spare;
  if (!ZoneActiveElseKill(x1, x2, key)) return;
  int& v = S(slot);
  if (v < 0) {
    v += 1;
  } else if (FindSprite(key) < 0) {
    CreateSprite(ImageSlots[207], nullptr, key, 16, 16, x, y + 9, 0);
    const int n = FindSprite(key);
    SpriteField(SpriteWidth, n) = 12;
    SpriteField(SpriteHeight, n) = 8;
  }
  const int e = FindSprite(key);
  if (e < 0) return;
  Hurt(key, 150);
  if (v < 56) {
    const auto* curve = reinterpret_cast<const signed char*>(ImageSlots[213]);
    SpriteY[e] = y + 9 - (curve ? curve[v] : 0);
    MoveSpriteX(e, 2 * dir);
    v += 1;
  } else {
    v = -pause;
    KillSprite(key);
  }
}

// v is 0 while idle, and 1 once a drop has been created at (x, y).
void CeilingDrop(Slot slot, int period, int x, int key, int fall, int y) {
  // Runs only while the hero's edge y is above 200.
  if (EdgeYAbsPos <= 200) return;
  Hurt(key, 80);
  int& v = S(slot);
  if (v == 0 && FindSprite(key) < 0) {
    CreateSprite(ImageSlots[76], nullptr, key, 16, 16, x, y, 0);
    v = 1;
    return;
  }
  if (v > 0) {
    v += 1;
    const int e = FindSprite(key);
    if (e >= 0) {
      // Falls 2 px per frame until v reaches fall, then drops 14 px more and shows 77 with effect
      // 37. It shows 78 from fall + 3 to fall + 5 and dies at fall + 9. For example, fall 20 gives
      // 18 steps, 36 px, before the last drop.
      if (v < fall) {
        SpriteY[e] += 2;
      } else if (v == fall) {
        SpriteY[e] += 14;
        ShowSlotImages(e, 77);
        EffectIfQuiet(37, 1, key);
      } else if (v >= fall + 3 && v <= fall + 5) {
        ShowSlotImages(e, 78);
      } else if (v >= fall + 9) {
        KillSprite(key);
      }
    }
  }
  // v returns to 0 once it passes period. A new drop starts only when v is 0 and no sprite is
  // left.
  if (v > period) v = 0;
}

// v is 0 when the trap is created, then counts frames. Frames 2 to 15 show slots 120 down to 107,
// 16 to 27 hold the picture, and 28 to 41 show 107 back up to 120. The trap dies at 42 and the
// pause starts at 43.
void AnimatedZoneTrap(int x1, int x2, int y1, int y2, int key, int x, int y, int pause, Slot slot) {
  if (ZoneOf(x1, x2, y1, y2) != kZoneActive) return;
  int& v = S(slot);
  if (v < 0) {
    v += 1;
    return;
  }
  if (v == 0) {
    if (FindSprite(key) < 0) {
      CreateSprite(ImageSlots[120], ImageSlots[120 + 350], key, 32, 32, x, y, 0);
      SpriteField(SpriteLayer, FindSprite(key)) = 0;
    }
    v = 1;
    return;
  }
  v += 1;
  const int e = FindSprite(key);
  if (v <= 15) {
    if (e >= 0) ShowSlotImages(e, 122 - v);
  } else if (v >= 28 && v <= 41) {
    if (e >= 0) ShowSlotImages(e, 79 + v);
  } else if (v == 42) {
    KillSprite(key);
  } else if (v > 42) {
    v = -pause;
  }
  // Damage is checked only on counting frames, not during the pause or on the creation frame.
  if (HeroNearSprite(key) == 0) ChangeEnergy(-150);
}

// Answers 0 when the sprite is 59 to 73 px right of and 38 to 84 px below the hero's edge
// position. A missing sprite answers 1.
int HeroNearSprite(int key) {
  const int e = FindSprite(key);
  if (e < 0) return 1;
  const int dx = SpriteX[e] - EdgeXAbsPos, dy = SpriteY[e] - EdgeYAbsPos;
  return dx >= 59 && dx <= 73 && dy >= 38 && dy <= 84 ? 0 : 1;
}
