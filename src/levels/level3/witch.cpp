// The witch of the haunted house: a body of five sprites side by side that
// comes down into her lair, patrols, casts bolts at the hero (which a mirror
// spot can turn back against her), and the slow bolts of her last phase.
#include "engine/energy_score.h"
#include "engine/game_state.h"
#include "engine/sprites.h"
#include "levels/level3/level3_private.h"
#include "platform/loaders.h"
#include "sound/channels.h"

namespace {

constexpr int kBodyParts = 5;
constexpr int kBodyHeight = 62;
constexpr int kBoltSize = 16;

int& Phase() { return S(kWitchPhaseSlot); }
int& Facing() { return S(kWitchFacingSlot); }
int& WalkCounter() { return S(kWitchWalk); }
int& HitFlash() { return S(kWitchHitFlashSlot); }
int& TurnLook() { return S(kWitchTurnLook); }

// True only when all five parts k..k+4 exist; the movers do nothing in a frame where one is
// missing.
bool BodyComplete(int k) {
  for (int i = 0; i < kBodyParts; ++i)
    if (FindSprite(k + i) < 0) return false;
  return true;
}

std::uint8_t* Image(int slot, bool second) { return ImageSlots[slot + (second ? kImageSlotsPerTable : 0)]; }

void ShowBody(int k, int first_slot, bool second) {
  for (int i = 0; i < kBodyParts; ++i) {
    const int e = FindSprite(k + i);
    if (e >= 0) SpriteImage[e] = Image(first_slot + i, second);
  }
}

// The frame choice; `right` picks the half of the images of that facing.
void WitchFramesFor(int k, int n, bool right) {
  // Looks by priority: a turn look while TurnLook runs down (only before phase 5), then a hit
  // flash while HitFlash runs down, else walk frame n; from phase 5 the flash and walk use the
  // damaged images.
  const bool damaged = Phase() >= 5;
  if (TurnLook() != 0 && Phase() < 5) {
    const bool positive = TurnLook() > 0;
    // One step toward 0 per call, so the +5 or -5 set by PlaceWitchBody gives five turn frames
    // from slots 308..312; a positive count uses the first table.
    TurnLook() += positive ? -1 : 1;
    ShowBody(k, 308, !positive);
    return;
  }
  if (HitFlash() > 0) {
    HitFlash() -= 1;
    ShowBody(k, damaged ? 303 : 298, right);
    return;
  }
  // Walk frame n uses slots from 58 + 5n, so n = 2 undamaged gives 68..72; facing left takes the
  // second table, whereas the flash takes it facing right.
  ShowBody(k, (damaged ? 258 : 58) + 5 * n, !right);
}

void MoveBody(int k, int dx, int dy) {
  for (int i = 0; i < kBodyParts; ++i) {
    const int e = FindSprite(k + i);
    MoveSpriteX(e, dx);
    SpriteField(SpriteY, e) += dy;
  }
}

void NextWalkFrame(int k) {
  WalkCounter() += 1;
  // Wrapping at 40 and dividing by 5 holds each walk frame 0..7 for five frames.
  if (WalkCounter() >= 40) WalkCounter() = 0;
  WitchFrames(k, WalkCounter() / 5);
}

// The two bolts differ only in these numbers.
struct BoltKind {
  int divisor_early, divisor_late;  // of the sideways step, before and from phase 6
  int fall;                         // lines per frame toward the hero
  int pause;                        // after a burst
  bool resets_counter;              // the launch sets S(kWitchBoltCounter) := 0
};
constexpr BoltKind kFastBolt = {11, 5, 3, -20, false};
constexpr BoltKind kSlowBolt = {168, 15, 1, -100, true};

void RunBolt(const BoltKind& kind, int bolt, int k, Slot state_slot, Slot target_x_slot, Slot target_y_slot,
             Slot step_slot, Slot cast_slot, Slot hits_slot) {
  // Negative: the pause after a burst, counting up to 0; 0: waiting to launch, only while the
  // witch faces right and no bolt of this key exists; 1: falling; 2: turned back by the mirror.
  int& state = S(state_slot);
  const int w = FindSprite(k);
  if (state < 0) {
    state += 1;
    return;
  }
  if (state == 0) {
    if (FindSprite(bolt) >= 0 || Facing() != 1 || w < 0) return;
    const int wx = SpriteX[w], wy = SpriteY[w];
    CreateSprite(ImageSlots[32], nullptr, bolt, kBoltSize, kBoltSize, wx + 32, wy + 20, 0);
    S(target_x_slot) = EdgeXAbsPos + 64;
    S(target_y_slot) = EdgeYAbsPos + 96;
    // Whole-number division: a target 64 right of the launch point gives a fast step of 64 / 11 =
    // 5 before phase 6 and 64 / 5 = 12 from then on.
    S(step_slot) = (S(target_x_slot) - (wx + 36)) / (Phase() < 6 ? kind.divisor_early : kind.divisor_late);
    if (kind.resets_counter) S(kWitchBoltCounter) = 0;
    state = 1;
    S(cast_slot) = 10;
    return;
  }
  int b = FindSprite(bolt);
  if (b < 0) return;
  if (state == 1) {
    const int bx = SpriteX[b], by = SpriteY[b];
    // The mirror spot turns bolts only before phase 6; in the frame of the turn the bolt still
    // takes its falling step and then its first step back up.
    if (bx >= 1850 && bx <= 1860 && by >= 1459 && by <= 1476 && Phase() < 6) {
      state = 2;
      SpriteImage[b] = ImageSlots[313];
    }
    const bool touches = SpriteMissesHero(bolt) == 0;
    if (by > 1476 || touches) {
      SpawnSmallExplosion(bx - 4, by - 4, 201);
      if (touches) {
        ChangeEnergy(-500);
        PlayEffect(1, 0, 0, 64);
      }
      KillSprite(bolt);
      state = kind.pause;
      return;
    }
    SpriteY[b] += kind.fall;
    MoveSpriteX(b, S(step_slot));
  }
  if (state != 2) return;
  b = FindSprite(bolt);
  SpriteY[b] -= 3;
  MoveSpriteX(b, 2);
  const int bx = SpriteX[b], by = SpriteY[b];
  if (w >= 0 && bx + 43 >= SpriteX[w] && SpriteX[w] + 60 >= bx && by <= 1410) {
    SpawnExplosion(bx - 4, by - 4, 201);
    PlayEffect(23, 0, 0, 64);
    KillSprite(bolt);
    state = kind.pause;
    AddScore(150);
    S(hits_slot) += 1;
    HitFlash() = 8;
  } else if (bx >= 1928 || by <= 1368) {
    SpawnSmallExplosion(bx - 4, by - 4, 201);
    KillSprite(bolt);
    state = kind.pause;
  }
}

}  // namespace

// The other functions reach the parts as k, k+1, ..., k+4, placed 8 apart; parts that already
// exist are left as they are.
void CreateWitchBody(int k1, int k2, int k3, int k4, int k5, int x, int y) {
  const int keys[kBodyParts] = {k1, k2, k3, k4, k5};
  for (int i = 0; i < kBodyParts; ++i) {
    if (FindSprite(keys[i]) >= 0) continue;
    CreateSprite(Image(58 + i, true), nullptr, keys[i], 16, 16, x + 8 * i, y, 1);
    SpriteField(SpriteHeight, FindSprite(keys[i])) = kBodyHeight;
  }
}

void WitchFramesLeft(int k, int n) { WitchFramesFor(k, n, false); }
void WitchFramesRight(int k, int n) { WitchFramesFor(k, n, true); }

void WitchFrames(int k, int n) {
  if (Facing() != 0) WitchFramesRight(k, n);
  else WitchFramesLeft(k, n);
}

// The frame shown here still sees the old TurnLook; the +5 or -5 set after it plays out in the
// following calls. The parts are lined up 8 apart from the first, at line y.
void PlaceWitchBody(int k, int facing, int y) {
  if (facing == 0) {
    WitchFramesLeft(k, 1);
    TurnLook() = 5;
  } else {
    WitchFramesRight(k, 1);
    TurnLook() = -5;
  }
  const int first = FindSprite(k);
  if (first < 0) return;
  for (int i = 0; i < kBodyParts; ++i) {
    const int e = FindSprite(k + i);
    if (e < 0) continue;
    SpriteX[e] = SpriteX[first] + 8 * i;
    SpriteFineX[e] = SpriteFineX[first];
    SpriteY[e] = y;
  }
}

void WitchPatrol(int k, int left, int right, Slot state_slot, int spare, int y) {
  (void)spare;
  if (!BodyComplete(k)) return;
  int& state = S(state_slot);
  // 0 walks left two a frame until the first part reaches left, 1 walks right until it reaches
  // right; any other value only advances the walk frame.
  if (state == 0) {
    MoveBody(k, -2, 0);
    if (SpriteX[FindSprite(k)] <= left) {
      state = 1;
      PlaceWitchBody(k, 1, y);
    }
  } else if (state == 1) {
    MoveBody(k, 2, 0);
    if (SpriteX[FindSprite(k)] >= right) {
      state = 0;
      PlaceWitchBody(k, 0, y);
    }
  }
  NextWalkFrame(k);
}

void WitchWalkIn(int k, int target, int spare1, Slot state_slot, int spare2, int y) {
  (void)spare1;
  (void)spare2;
  if (!BodyComplete(k)) return;
  if (SpriteX[FindSprite(k)] >= target) {
    MoveBody(k, -1, 0);
    if (SpriteX[FindSprite(k)] <= target) {
      S(state_slot) = 1;
      PlaceWitchBody(k, 1, y);
    }
  }
  NextWalkFrame(k);
}

void WitchMoveBy(int k, int dx, int dy, Slot cast_slot) {
  if (!BodyComplete(k)) return;
  // The body stays still during a turn look before phase 5; a positive cast count shows frame 0
  // and counts down, 0 shows frame 1, and a negative count keeps the look.
  if (!(TurnLook() != 0 && Phase() < 5)) MoveBody(k, dx, dy);
  int& cast = S(cast_slot);
  if (cast == 0) {
    WitchFrames(k, 1);
  } else if (cast > 0) {
    WitchFrames(k, 0);
    cast -= 1;
  }
}

void WitchBolt(int bolt, int k, Slot state, Slot target_x, Slot target_y, Slot step, Slot cast, Slot hits) {
  RunBolt(kFastBolt, bolt, k, state, target_x, target_y, step, cast, hits);
}

void WitchSlowBolt(int bolt, int k, Slot state, Slot target_x, Slot target_y, Slot step, Slot cast, Slot hits) {
  RunBolt(kSlowBolt, bolt, k, state, target_x, target_y, step, cast, hits);
}
