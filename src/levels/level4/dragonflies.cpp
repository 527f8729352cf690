// The dragonflies: a three-sprite flight along a sine path, the burst that
// ends it, the bombs dropped under it, the bombers that carry them and the
// hovering gunner.
#include <utility>

#include "engine/energy_score.h"
#include "engine/game_state.h"
#include "engine/sprites.h"
#include "levels/common/slots.h"
#include "levels/common/sprite_keys.h"
#include "levels/level4/level4_private.h"
#include "levels/level4/slots.h"
#include "platform/common_data.h"
#include "platform/loaders.h"
#include "platform/random.h"

namespace {

// The second image of every pair lies this many slots after the first, so CreatePair passes slot
// and slot + kPairOffset to CreateSprite.
constexpr int kPairOffset = kImageSlotsPerTable;
constexpr int kBodyLeft = 82, kTailLeft = 83, kWingsLeft = 84, kBullet = 87, kBomb = 89;
constexpr int kBodyRight = 120, kTailRight = 123, kWingsRight = 124;
// Table numbers for Level4TableByte: kSin12 is read with a phase of 0..49 in DragonflyFlight,
// kSin2x80 with a phase of 0..79 in DragonflyGunner.
constexpr int kSin12 = 205, kSin2x80 = 206;

// Creates the sprite from both images of the slot and returns FindSprite's entry for the key;
// callers test it for >= 0 before indexing the sprite arrays.
int CreatePair(int slot, int key, int w, int h, int x, int y) {
  CreateSprite(ImageSlots[slot], ImageSlots[slot + kPairOffset], key, w, h, x, y, 1);
  return FindSprite(key);
}

// Returns the rotor's value before the step and moves the slot through 0..20: at 20 it returns 20
// and wraps the slot to 0, so keys built from it stay within a band of 21.
int AdvanceRotor(int& rotor) {
  const int r = rotor;
  rotor = rotor + 1 > 20 ? 0 : rotor + 1;
  return r;
}

// A missing sprite is skipped, so a part already removed by a burst or a hit never indexes the
// arrays with a negative entry.
void SetY(int key, int y) {
  const int e = FindSprite(key);
  if (e >= 0) SpriteY[e] = y;
}

using bykey::MoveY;

// The dragonfly the family flies from the left: body, tail and wings.
void CreateHoverer(int body, int tail, int wings, int x, int base_y) {
  // The tail sits 16 right and 12 down, the wings 8 right and 4 up; DragonflyFlight and
  // DragonflyGunner reapply the same vertical offsets of 12 and -4 each frame, so the two must
  // change together.
  CreatePair(kBodyLeft, body, 32, 32, x, base_y);
  CreatePair(kTailLeft, tail, 20, 40, x + 16, base_y + 12);
  CreatePair(kWingsLeft, wings, 32, 32, x + 8, base_y - 4);
}

enum BombFloor { kFloorPart3A, kFloorArgument, kFloorPart3B };

// The counter slot drives the whole drop. While negative it only counts up as a pause. At counts
// 1, 12 and 24 one bomb leaves the living body. Once the count is 26 or more and no bomb is left,
// it is set to pause. With pause -50 the next first bomb falls 51 calls later. Bombs keep falling
// after the body is gone.
void DropBombs(int body, const int (&bombs)[3], int floor_y, BombFloor floor, Slot counter_slot,
               const int (&explosions)[3], int pause) {
  int& c = S(counter_slot);
  c += 1;
  // The increment comes first, so a counter at 0 starts dropping on this same call.
  if (c <= 0) return;
  const int b = FindSprite(body);
  if (b >= 0) {
    // Each bomb appears 4 right of and 10 below the body at its count; if the body is missing at
    // that count, that bomb is never made in this run.
    const int at[3] = {1, 12, 24};
    for (int i = 0; i < 3; ++i)
      if (c == at[i]) CreateSprite(ImageSlots[kBomb], nullptr, bombs[i], 16, 16, SpriteX[b] + 4, SpriteY[b] + 10, 0);
  }
  bool any = false;
  for (int i = 0; i < 3; ++i) {
    const int e = FindSprite(bombs[i]);
    if (e < 0) continue;
    any = true;
    SpriteY[e] += 3;
    // kFloorArgument uses floor_y; the two part-3 kinds look up the floor under the bomb's own x,
    // so a bomb over a step bursts at that step's height.
    const int ground = floor == kFloorPart3A   ? FloorHeightPart3A(SpriteX[e])
                       : floor == kFloorPart3B ? FloorHeightPart3B(SpriteX[e])
                                               : floor_y;
    // The touch test is taken before the height test so a bomb that meets the hero bursts in
    // mid-air; only a touching bomb costs 400 energy.
    const bool touch = SpriteMissesHero(bombs[i]) == 0;
    if (SpriteY[e] > ground || touch) {
      SpawnExplosion(SpriteX[e], SpriteY[e], explosions[i] + Random(10));
      KillSprite(bombs[i]);
      if (touch) ChangeEnergy(-400);
    }
  }
  // The reset waits for every bomb to have burst, so a bomb still falling keeps the counter
  // climbing past 26.
  if (c >= 26 && !any) c = pause;
}

// One bomber's settings and state slots, filled by BomberOf; the Slot members are read through S()
// on every frame, so the state lasts between calls.
struct BomberArgs {
  int left, top, right, bottom, body, tail, wings, base_y, crash_y, bomb_x, burst_x;
  int bombs[3], explosions[3];
  int crash_explosion;
  Slot hit, pass, side, base, phase, count, state, rotor, bomb_slot;
  bool from_left;  // the second kind: always from the left, bombs on the part-3 floor B, bursts at burst x
};

// Both kinds pause 50 frames between runs. The other kind bursts bombs at crash_y, and the
// from-left kind on part-3 floor B, ignoring crash_y.
void RunBomberBombs(const BomberArgs& a) {
  if (a.from_left) DropBombs(a.body, a.bombs, a.crash_y, kFloorPart3B, a.bomb_slot, a.explosions, -50);
  else DropBombs(a.body, a.bombs, a.crash_y, kFloorArgument, a.bomb_slot, a.explosions, -50);
}

// Setting hit to 0 and pass to -30 makes BomberActive idle for 30 calls before it may launch a
// fresh bomber.
void CrashBomber(const BomberArgs& a, int b) {
  SpawnExplosion(SpriteX[b] + 4, SpriteY[b] + 10, a.crash_explosion);
  S(a.hit) = 0;
  S(a.pass) = -30;
  KillAll({a.body, a.tail, a.wings});
}

// kBombsRan tells RunBomber that the bombs already moved this frame so they do not move twice;
// kFrameOver ends the frame with nothing more done.
enum BomberFrame { kBombsIdle, kBombsRan, kFrameOver };

// The pass slot is the phase: below 0 a countdown, 0 waiting to launch, 1 flying. While the hit
// slot is 0..5 the bomber flies and may bomb; from 6 on it sinks 3 a frame until it is within 16
// of crash_y, then crashes.
BomberFrame BomberActive(const BomberArgs& a) {
  int& p = S(a.pass);
  int& h = S(a.hit);
  int& s = S(a.side);
  if (a.from_left) {
    const int b = FindSprite(a.body);
    // The from-left kind crashes as soon as its body passes burst_x, whatever its hit count.
    if (b >= 0 && SpriteX[b] > a.burst_x) CrashBomber(a, b);
  }
  if (p < 0) {
    p += 1;
    return kBombsIdle;
  }
  if (p == 0) {
    // The launch is refused with kFrameOver while no bomber body exists and the wait slot is above
    // 0.
    const Slot wait_slot = a.from_left ? kAntPleaSlot : kScrollReadSlot;
    if (FindSprite(a.body) < 0 && S(wait_slot) > 0) return kFrameOver;
    p = 1;
    // Random(10) > 4 picks a leftward flight (-3), otherwise rightward (+3).
    s = a.from_left ? 3 : (Random(10) > 4 ? -3 : 3);
  }
  // end_x is 0 or 9999 in the direction of travel, so DragonflyFlight bursts the bomber only if it
  // passes those x.
  if (h >= 0 && h <= 5)
    DragonflyFlight({.body = a.body,
                     .tail = a.tail,
                     .wings = a.wings,
                     .ignored = 0,
                     .base_y = a.base_y,
                     .dx = s,
                     .base_slot = a.base,
                     .phase_slot = a.phase,
                     .count_slot = a.count,
                     .state_slot = a.state,
                     .rotor_slot = a.rotor,
                     .end_x = s <= 0 ? 0 : 9999});
  const int b = FindSprite(a.body);
  // With no body the bombs still move, because kBombsIdle lets RunBomber advance them.
  if (b < 0) return kBombsIdle;
  BomberFrame frame = kBombsIdle;
  // Bombing starts when the body passes bomb_x and then goes on while the counter is positive.
  if (S(a.bomb_slot) > 0 || SpriteX[b] > a.bomb_x) {
    RunBomberBombs(a);
    frame = kBombsRan;
  }
  if (h < 6) {
    const bool gone = SpriteOffScreen(a.body) && SpriteOffScreen(a.tail) && SpriteOffScreen(a.wings);
    // Removal needs all three parts off screen and the body beyond the side it heads for: left of
    // view x + 80 when moving left, right of view x + 110 when moving right.
    const bool far_side = (s < 0 && SpriteX[b] < EdgeXAbsPos + 80) || (s > 0 && SpriteX[b] > EdgeXAbsPos + 110);
    if (gone && far_side) {
      KillAll({a.body, a.tail, a.wings});
      p = -30;
    }
  } else if (SpriteY[b] >= a.crash_y - 16) {
    CrashBomber(a, b);
  } else {
    MoveY(a.body, 3);
    MoveY(a.tail, 3);
    MoveY(a.wings, 3);
  }
  return frame;
}

// A bomber runs while the view is in the active zone or a pass is under way. In the band zone with
// no bombs pending, every slot is cleared for a fresh start. Bombs still falling in any other case
// are advanced by the last line.
void RunBomber(const BomberArgs& a) {
  const int zone = ZoneOf(a.left, a.right, a.top, a.bottom);
  BomberFrame frame = kBombsIdle;
  if (zone == kZoneActive || S(a.pass) > 0) {
    frame = BomberActive(a);
    if (frame == kFrameOver) return;
  } else if (S(a.bomb_slot) <= 0 && zone == kZoneBand) {
    for (Slot slot : {a.hit, a.pass, a.side, a.bomb_slot, a.base, a.phase, a.count, a.state, a.rotor}) S(slot) = 0;
  }
  if (frame == kBombsIdle && S(a.bomb_slot) > 0) RunBomberBombs(a);
}

// The initializer follows BomberArgs' field order; the other kind gets burst_x 0, which
// BomberActive never reads for it.
BomberArgs BomberOf(const DragonflyBomberArgs& a, int burst_x, bool from_left) {
  return {a.left,
          a.top,
          a.right,
          a.bottom,
          a.body,
          a.tail,
          a.wings,
          a.base_y,
          a.crash_y,
          a.bomb_x,
          burst_x,
          {a.bomb1, a.bomb2, a.bomb3},
          {a.explosion1, a.explosion2, a.explosion3},
          a.crash_explosion,
          a.hit_slot,
          a.pass_slot,
          a.side_slot,
          a.base_slot,
          a.phase_slot,
          a.count_slot,
          a.state_slot,
          a.rotor_slot,
          a.bomb_slot,
          from_left};
}

}  // namespace

// A call with no body only builds the three parts and returns. Moving left uses the left-facing
// set 160 right of the view; moving right builds the right-facing set 90 left of it. The base slot
// gets base_y and the count slot goes up by one. Later calls move the parts by dx and set each y
// to the base slot plus a table value, so changing the base slot shifts the whole path.
void DragonflyFlight(const DragonflyFlightArgs& a) {
  if (FindSprite(a.body) < 0) {
    if (a.dx < 0) {
      CreateHoverer(a.body, a.tail, a.wings, EdgeXAbsPos + 160, a.base_y);
    } else {
      const int x = EdgeXAbsPos - 90;
      CreatePair(kBodyRight, a.body, 32, 32, x, a.base_y);
      const int t = CreatePair(kTailRight, a.tail, 32, 32, x, a.base_y + 32);
      // The right-facing tail keeps a hit box only 5 pixels high.
      if (t >= 0) SpriteHeight[t] = 5;
      CreatePair(kWingsRight, a.wings, 20, 40, x + 16, a.base_y);
    }
    S(a.base_slot) = a.base_y;
    S(a.count_slot) += 1;
    return;
  }
  if (a.dx < 0) AnimateSprite(a.wings, 3, 3, kWingsLeft, 1, 0, 0);
  else AnimateSprite(a.body, 3, 3, kBodyRight, 1, 0, 0);
  for (int key : {a.body, a.tail, a.wings}) MoveSpriteX(FindSprite(key), a.dx);
  int& phase = S(a.phase_slot);
  phase = phase + 1 == 50 ? 0 : phase + 1;
  const int s = Level4TableByte(kSin12, phase), b = S(a.base_slot);
  SetY(a.body, b + s);
  if (a.dx < 0) {
    SetY(a.tail, b + 12 + s);
    SetY(a.wings, b - 4 + s);
  } else {
    SetY(a.tail, b + 32 + s);
    SetY(a.wings, b + s);
  }
  // Every frame the body touches the hero costs 60 energy.
  if (SpriteMissesHero(a.body) == 0) ChangeEnergy(-60);
  const int e = FindSprite(a.body);
  // Passing end_x in the direction of travel bursts the dragonfly and sets its state slot to -1.
  if (e >= 0 && ((a.dx < 0 && SpriteX[e] < a.end_x) || (a.dx > 0 && SpriteX[e] > a.end_x))) {
    DragonflyBurst(a.body, a.tail, a.wings, a.rotor_slot);
    S(a.state_slot) = -1;
  }
}

// The two explosions use keys rotor + 204 and rotor + 205, jittered by Random. The rotor then
// steps by 2 and wraps to 0 once above 20: 19 becomes 21, then 0. A missing body leaves the rotor
// unchanged.
void DragonflyBurst(int body, int tail, int wings, Slot rotor_slot) {
  const int b = FindSprite(body);
  if (b < 0) return;
  int& r = S(rotor_slot);
  const int y1 = Random(12);
  const int x1 = Random(8);
  SpawnExplosion(SpriteX[b] + 4 + x1, SpriteY[b] + y1, r + 204);
  const int y2 = Random(12);
  const int x2 = Random(8);
  SpawnExplosion(SpriteX[b] + 10 + x2, SpriteY[b] - 12 + y2, r + 205);
  r += 2;
  if (r > 20) r = 0;
  KillAll({body, tail, wings});
}

// Floor A is looked up under each bomb, so the floor argument is 0; this kind pauses only 10
// frames.
void DragonflyBombsA(int body, int bomb1, int bomb2, int bomb3, Slot counter_slot, int explosion1, int explosion2,
                     int explosion3) {
  DropBombs(body, {bomb1, bomb2, bomb3}, 0, kFloorPart3A, counter_slot, {explosion1, explosion2, explosion3}, -10);
}

void DragonflyBombsB(int body, int bomb1, int bomb2, int bomb3, int floor_y, Slot counter_slot, int explosion1,
                     int explosion2, int explosion3) {
  DropBombs(body, {bomb1, bomb2, bomb3}, floor_y, kFloorArgument, counter_slot, {explosion1, explosion2, explosion3},
            -50);
}

// The floor_y argument is ignored; part-3 floor B is used instead.
void DragonflyBombsC(int body, int bomb1, int bomb2, int bomb3, int /*floor_y*/, Slot counter_slot, int explosion1,
                     int explosion2, int explosion3) {
  DropBombs(body, {bomb1, bomb2, bomb3}, 0, kFloorPart3B, counter_slot, {explosion1, explosion2, explosion3}, -50);
}

void DragonflyBomber(const DragonflyBomberArgs& a) { RunBomber(BomberOf(a, 0, false)); }

void DragonflyBomberB(const DragonflyBomberArgs& a) { RunBomber(BomberOf(a, a.burst_x, true)); }

// The shot slot runs the gun: 0 ready, 1..1000 frames since the first bullet, negative a cooldown
// counting up. Bullets fly left 3 a frame. A bullet that touches the hero costs 250 energy. One
// that passes bullet_end_x ends in a small explosion. When both bullets are gone, a 30-frame
// cooldown starts and the next firing phase is drawn.
void DragonflyGunner(const DragonflyGunnerArgs& a) {
  int& sh = S(a.shot_slot);
  int& ro = S(a.rotor_slot);
  if (sh > 0) {
    if (sh < 1000) sh += 1;
    const int bullets[2] = {a.bullet1, a.bullet2}, touch_keys[2] = {219, 239};
    for (int i = 0; i < 2; ++i) {
      const int e = FindSprite(bullets[i]);
      if (e < 0) continue;
      MoveSpriteX(e, -3);
      if (SpriteMissesHero(bullets[i]) == 0) {
        SpawnExplosion(SpriteX[e], SpriteY[e], AdvanceRotor(ro) + touch_keys[i]);
        ChangeEnergy(-250);
        KillSprite(bullets[i]);
      } else if (SpriteX[e] < a.bullet_end_x) {
        SpawnSmallExplosion(SpriteX[e], SpriteY[e], AdvanceRotor(ro) + 219);
        KillSprite(bullets[i]);
      }
    }
    if (FindSprite(a.bullet1) < 0 && FindSprite(a.bullet2) < 0) {
      sh = -30;
      // Random(10) >= 6 picks pattern 1, which fires at phase 15; otherwise the gunner fires at
      // phase 40.
      S(a.pattern_slot) = Random(10) >= 6 ? 1 : 0;
      ro = 0;
    }
  }
  const int zone = ZoneOf(a.left, a.right, a.top, a.bottom);
  // In the band zone the slots are cleared and the sprites removed, so reentering the active zone
  // builds a new gunner.
  if (zone != kZoneActive) {
    if (zone == kZoneBand) {
      sh = 0;
      S(a.pattern_slot) = 0;
      ro = 0;
      for (int key : {a.body, a.tail, a.wings, a.bullet1, a.bullet2}) KillSprite(key);
    }
    return;
  }
  int& hi = S(a.hit_slot);
  // A negative hit slot marks the gunner destroyed; its bullets were already advanced above.
  if (hi < 0) return;
  int& ph = S(a.phase_slot);
  // While the hold slot is non-zero the gunner neither appears nor hovers, but contact and firing
  // still run.
  if (S(a.hold_slot) == 0 && FindSprite(a.body) < 0) {
    CreateHoverer(a.body, a.tail, a.wings, a.x, a.base_y);
  } else if (S(a.hold_slot) == 0) {
    ph = ph + 1 > 79 ? 0 : ph + 1;
    const int s = Level4TableByte(kSin2x80, ph);
    for (const auto& [key, dy] : {std::pair{a.body, 0}, std::pair{a.tail, 12}, std::pair{a.wings, -4}}) {
      const int e = FindSprite(key);
      if (e >= 0) SpriteY[e] = a.base_y + s + dy;
    }
    AnimateSprite(a.wings, 3, 3, kWingsLeft, 1, 0, 0);
  }
  if (SpriteMissesHero(a.body) == 0) ChangeEnergy(-250);
  if (sh < 0) sh += 1;
  // The shot slot reaches 5 four frames after the first bullet, so the second follows at the first
  // one's current height while the first still exists.
  if (sh == 5) {
    const int b1 = FindSprite(a.bullet1);
    if (b1 >= 0) {
      const int y = SpriteY[b1];
      CreateSprite(ImageSlots[kBullet], nullptr, a.bullet2, 16, 16, a.x - 2, y, 0);
      const int e = FindSprite(a.bullet2);
      SpriteWidth[e] = 12;
      SpriteHeight[e] = 6;
    }
  }
  const int b = FindSprite(a.body);
  // The gun fires only when ready and at the pattern's phase, 28 below the body top; the bullet's
  // hit box shrinks to 12 by 6.
  if (sh == 0 && ph == (S(a.pattern_slot) == 1 ? 15 : 40) && b >= 0) {
    CreateSprite(ImageSlots[kBullet], nullptr, a.bullet1, 16, 16, a.x - 2, SpriteY[b] + 28, 0);
    const int e = FindSprite(a.bullet1);
    SpriteWidth[e] = 12;
    SpriteHeight[e] = 6;
    sh = 1;
  }
  // A hit count of 9 or more destroys the gunner; -1 stops all later hovering and firing.
  if (hi >= 9 && b >= 0) {
    hi = -1;
    SpawnExplosion(SpriteX[b], SpriteY[b], AdvanceRotor(ro) + 219);
    SpawnExplosion(SpriteX[b] + 4, SpriteY[b] + 10, AdvanceRotor(ro) + 219);
    for (int key : {a.body, a.tail, a.wings}) KillSprite(key);
  }
}
