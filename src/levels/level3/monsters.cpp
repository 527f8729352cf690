// Level 3's larger monsters built of several sprites: the two-sprite one
// lowered from the ceiling that bursts into fragments, the 2 x 2 one rising
// out of a floor opening, and the ferry riders.
#include "engine/blocks.h"
#include "engine/energy_score.h"
#include "engine/game_state.h"
#include "engine/sprites.h"
#include "levels/level3/level3_private.h"
#include "platform/loaders.h"
#include "platform/random.h"
#include "sound/channels.h"

namespace {

// Builds from image slots slot and slot + 350 only while key is free and returns the key's index
// either way.
int CreateAt(int slot, int key, int w, int h, int x, int y, int targetable) {
  if (FindSprite(key) < 0) CreateSprite(ImageSlots[slot], ImageSlots[slot + 350], key, w, h, x, y, targetable);
  return FindSprite(key);
}

// The arguments of the 2 x 2 monster that both forms share.
struct Hatch {
  // keys are placed at (x, y), (x + 16, y), (x, y + 32) and (x + 16, y + 32); the Slot fields hold
  // RunHatch's state between frames.
  int x1, x2, keys[4], x, y;
  Slot dead, look, dir, pause, hits;
  int column, row, down_sheet, down_tile, up_sheet, up_tile, wait, burst[3];
};

// The monster's own steps; `fire` orders a shot, 0 for the plain form.
void RunHatch(const Hatch& h, int shot_key, Slot shot_slot, Slot clear_slot, int top_pause, bool shoots) {
  int& dead = S(h.dead);
  int& look = S(h.look);
  int& dir = S(h.dir);
  int& pause = S(h.pause);
  int& hits = S(h.hits);
  // A negative dead slot stops it; dead = 1 after the burst does not, as the hits test then
  // returns each frame.
  if (dead < 0) return;
  const int zone = ZoneX(h.x1, h.x2);
  // Passing the band zeroes all five slots and removes the parts, so a beaten monster is built
  // again when the view next enters the active zone.
  if (zone == kZoneBand) {
    for (int k : h.keys) KillSprite(k);
    if (shoots) {
      KillSprite(shot_key);
      S(clear_slot) = 0;
      S(shot_slot) = 0;
    }
    hits = pause = dir = look = dead = 0;
    return;
  }
  if (zone != kZoneActive) return;
  auto order_shot = [&] {
    // The direction is EdgeXAbsPos % 3 + 1; HatchMonster drifts the shot left for 1, right for 2
    // and straight down for 3, e.g. x 1000 gives 2.
    if (shoots) S(shot_slot) = EdgeXAbsPos % 3 + 1;
  };
  // A negative look delays it; at 0 the three blocks up from row take the down tile and the parts
  // are made from images 91..94.
  if (look < 0) {
    look += 1;
    return;
  }
  if (look == 0) {
    for (int r = 0; r < 3; ++r) ReplaceBlock(h.column, h.row - r, h.down_sheet, h.down_tile);
    const int at[4][2] = {{h.x, h.y}, {h.x + 16, h.y}, {h.x, h.y + 32}, {h.x + 16, h.y + 32}};
    for (int i = 0; i < 4; ++i) CreateAt(91 + i, h.keys[i], 32, 32, at[i][0], at[i][1], 1);
    look = 1;
    return;
  }
  if (dir < 0) {
    dir += 1;
    return;
  }
  // Six hits burst it at three points; if part keys[0] is already gone this only returns.
  if (hits >= 6) {
    const int e = FindSprite(h.keys[0]);
    if (e >= 0) {
      const int x = SpriteX[e], y = SpriteY[e];
      SpawnExplosion(x + 4, y + 3, h.burst[0]);
      SpawnExplosion(x + 20, y + 32, h.burst[1]);
      SpawnExplosion(x - 2, y + 48, h.burst[2]);
      for (int k : h.keys) KillSprite(k);
      dead = 1;
    }
    return;
  }
  // look then cycles 1..10 as an animation clock: images 95..98 at 5, 91..94 at 10.
  look = look >= 10 ? 1 : look + 1;
  if (look % 5 == 0) {
    const int base = look == 5 ? 95 : 91;
    for (int i = 0; i < 4; ++i) {
      const int e = FindSprite(h.keys[i]);
      if (e >= 0) ShowSlotImages(e, base + i);
    }
  }
  if (pause < 0) {
    pause += 1;
    // While resting at the top with no shot pending, the shooting form orders one.
    if (dir == 0 && shoots && S(shot_slot) == 0) order_shot();
  } else {
    // It sinks from y to y + 42, waits wait frames, rises to y - 40, then rests top_pause frames,
    // moving 2 pixels a frame; steps of 2 keep y0 - y even, so the exact tests at y + 14 and y +
    // 30 fire on both passes.
    const int y0 = SpriteField(SpriteY, FindSprite(h.keys[0]));
    const bool rising = dir == 1;
    const int sheet = rising ? h.up_sheet : h.down_sheet, tile = rising ? h.up_tile : h.down_tile;
    if (y0 == h.y + 14) ReplaceBlock(h.column, h.row + 1, sheet, tile);
    if (y0 == h.y + 30) ReplaceBlock(h.column, h.row + 2, sheet, tile);
    const bool moving = rising ? y0 > h.y - 40 : y0 < h.y + 42;
    if (moving) {
      for (int k : h.keys) {
        const int e = FindSprite(k);
        if (e >= 0) SpriteY[e] += rising ? -2 : 2;
      }
    } else if (rising) {
      pause = -top_pause;
      dir = 0;
      order_shot();
    } else {
      pause = -h.wait;
      dir = 1;
    }
  }
  // Only the lower two parts hurt, 250 energy for each frame of contact.
  if (SpriteMissesHero(h.keys[2]) == 0 || SpriteMissesHero(h.keys[3]) == 0) ChangeEnergy(-250);
}

}  // namespace

void LoweredMonster(const LoweredMonsterArgs& args) {
  const int floor = args.floor_y - 9;
  int& state = S(args.state_slot);
  int& walk = S(args.walk_slot);
  int& hits = S(args.hits_slot);
  // Before view_x reaches trigger_x nothing moves, a pause included; state 0 also waits while
  // view_x is at or past limit_x.
  if (state <= 0 && args.view_x < args.trigger_x) return;
  if (state < 0) {
    state += 1;
    return;
  }
  if (state == 0) {
    if (args.view_x >= args.limit_x) return;
    CreateAt(63, args.key_a, 32, 32, args.view_x + 146, floor - 150, 1);
    CreateAt(67, args.key_b, 32, 32, args.view_x + 162, floor - 150, 1);
    const int a = FindSprite(args.key_a), b = FindSprite(args.key_b);
    SpriteField(SpriteHeight, a) = 36;
    SpriteField(SpriteHeight, b) = 36;
    SpriteField(SpriteWidth, b) = 22;
    state = 1;
    return;
  }
  const int a = FindSprite(args.key_a), b = FindSprite(args.key_b);
  // It falls 6 pixels a frame and snaps to floor once within 6; from floor - 150 it lands after 25
  // frames and walks on the next.
  if (state == 1) {
    if (SpriteField(SpriteY, a) == floor) {
      state = 2;
    } else if (SpriteField(SpriteY, a) < floor - 6) {
      SpriteField(SpriteY, a) += 6;
      SpriteField(SpriteY, b) += 6;
    } else {
      SpriteField(SpriteY, a) = floor;
      SpriteField(SpriteY, b) = floor;
    }
    return;
  }
  if (state == 2) {
    walk += 1;
    // Every fifth count while right of stop_x, n = walk / 5 steps 1, 2, 3 and wraps to 0, showing
    // 64..66 then 63 (and 68..70, 67); at 3 both step 12 pixels left.
    if (walk % 5 == 0 && SpriteField(SpriteX, a) > args.stop_x) {
      int n = walk / 5;
      if (n == 4) {
        walk = 0;
        n = 0;
      }
      ShowSlotImages(a, 63 + n);
      ShowSlotImages(b, 67 + n);
      if (n == 3) {
        MoveSpriteX(a, -12);
        MoveSpriteX(b, -12);
      }
    }
    const int ax = SpriteField(SpriteX, a), ay = SpriteField(SpriteY, a);
    // Contact costs 1000 energy; four hits end it too, and both lead to state 3, which throws the
    // fragments.
    if (SpriteMissesHero(args.key_a) == 0 || SpriteMissesHero(args.key_b) == 0) {
      ChangeEnergy(-1000);
      SpawnExplosion(ax + 4, ay + 2, args.burst_key);
      PlayEffect(23, 1, 0, 64);
      KillSprite(args.key_a);
      KillSprite(args.key_b);
      state = 3;
    }
    if (hits >= 4) {
      if (FindSprite(args.burst_key) < 0) SpawnExplosion(ax + 4, ay + 2, args.burst_key);
      PlayEffect(24, 1, 0, 64);
      KillSprite(args.key_a);
      KillSprite(args.key_b);
      state = 3;
    }
    return;
  }
  if (state == 3) {
    const int x = SpriteField(SpriteX, a) + 8, y = SpriteField(SpriteY, a);
    CreateAt(275, args.fragment1, 16, 16, x, y, 0);
    const int f2 = FindSprite(args.fragment2) < 0 ? CreateAt(271, args.fragment2, 32, 32, x, y, 0) : -1;
    if (f2 >= 0) {
      SpriteWidth[f2] = 20;
      SpriteHeight[f2] = 20;
    }
    const int f3 = FindSprite(args.fragment3) < 0 ? CreateAt(279, args.fragment3, 16, 16, x, y, 0) : -1;
    if (f3 >= 0) SpriteWidth[f3] = 8;
    state = 4;
    return;
  }
  // State 4: the fragments fly off.
  const int frags[3] = {args.fragment1, args.fragment2, args.fragment3};
  const int first[3] = {275, 271, 279};
  const int moves[3][2] = {{-4, -2}, {0, -4}, {4, -2}};
  bool any = false;
  for (int i = 0; i < 3; ++i) {
    const int e = FindSprite(frags[i]);
    if (e >= 0 && SpriteRemoval[e] == -1) any = true;
  }
  // Once no fragment has SpriteRemoval -1 it pauses for pause frames with walk and hits cleared,
  // and at or past limit_x it also sets kLoweredMonsterDone.
  if (!any) {
    state = -args.pause;
    walk = 0;
    hits = 0;
    if (args.view_x >= args.limit_x) S(kLoweredMonsterDone) = 1;
    return;
  }
  for (int i = 0; i < 3; ++i) {
    const int e = FindSprite(frags[i]);
    if (e < 0 || SpriteRemoval[e] != -1) continue;
    // Live fragments animate, are removed once off screen, and otherwise fly left-up, up or
    // right-up, costing 250 energy per frame of contact.
    AnimateSprite(frags[i], 3, 4, first[i], 1, 0, 0);
    if (SpriteOffScreen(frags[i]) == 1) {
      KillSprite(frags[i]);
      continue;
    }
    SpriteX[e] += moves[i][0];
    SpriteY[e] += moves[i][1];
    if (SpriteMissesHero(frags[i]) == 0) ChangeEnergy(-250);
  }
}

void HatchMonster(const HatchMonsterArgs& a) {
  (void)a.spare;
  int& shot = S(a.shot_slot);
  // A positive slot is an order from RunHatch: the shot is made and the value negated, keeping its
  // direction while it flies.
  if (shot > 0) {
    CreateAt(75, a.shot_key, 16, 16, a.shot_x, a.shot_y, 0);
    shot = -shot;
  }
  if (shot < 0) {
    const int e = FindSprite(a.shot_key);
    if (e >= 0) {
      // A hit costs 75 energy per frame of overlap without stopping the shot; it falls 3 pixels a
      // frame until past the left, right or bottom bound.
      if (SpriteMissesHero(a.shot_key) == 0) ChangeEnergy(-75);
      SpriteY[e] += 3;
      if (shot == -1) MoveSpriteX(e, -1);
      if (shot == -2) MoveSpriteX(e, 1);
      if (SpriteX[e] < a.shot_left || SpriteX[e] > a.shot_right || SpriteY[e] > a.shot_bottom) {
        SpawnSmallExplosion(SpriteX[e], SpriteY[e], a.shot_burst_key);
        shot = 0;
        if (SpriteOffScreen(a.shot_key) == 0) PlayEffect(33, 1, 0, 64);
        KillSprite(a.shot_key);
      }
    }
  }
  const Hatch h{a.x1,         a.x2,        {a.k1, a.k2, a.k3, a.k4},
                a.x,          a.y,         a.dead,
                a.look,       a.dir,       a.pause_slot,
                a.hits,       a.column,    a.row,
                a.down_sheet, a.down_tile, a.up_sheet,
                a.up_tile,    a.wait,      {a.burst1, a.burst2, a.burst3}};
  RunHatch(h, a.shot_key, a.shot_slot, a.clear_slot, 150, true);
}

void HatchMonsterPlain(int x1, int x2, int k1, int k2, int k3, int k4, int x, int y, Slot dead, Slot look, Slot dir,
                       Slot pause_slot, Slot hits, int column, int row, int down_sheet, int down_tile, int up_sheet,
                       int up_tile, int wait, int burst1, int burst2, int burst3, int spare) {
  (void)spare;
  const Hatch h{x1,         x2,        {k1, k2, k3, k4}, x,       y,      dead,
                look,       dir,       pause_slot,       hits,    column, row,
                down_sheet, down_tile, up_sheet,         up_tile, wait,   {burst1, burst2, burst3}};
  // No shot, and a 70-frame rest at the top against HatchMonster's 150.
  RunHatch(h, 0, kNoSlot, kNoSlot, 70, false);
}

void FerryRiderPair() {
  const int keys[2] = {6083, 6084};
  const int slots[2] = {79, 84};
  const int start[2] = {1670, 1680};
  // Missing riders are rebuilt at their start, so beaten riders return on the next call.
  for (int i = 0; i < 2; ++i)
    if (FindSprite(keys[i]) < 0) {
      CreateSprite(ImageSlots[slots[i]], ImageSlots[slots[i] + 350], keys[i], 20, 40, start[i], 913, 1);
    }
  // While ferry 6018 exists the riders follow it, 4 and 14 pixels right of its x with its fine x.
  const int ferry = FindSprite(6018);
  if (ferry >= 0) {
    for (int i = 0; i < 2; ++i) {
      const int e = FindSprite(keys[i]);
      SpriteX[e] = SpriteX[ferry] + (i == 0 ? 4 : 14);
      SpriteFineX[e] = SpriteFineX[ferry];
    }
  }
  int& cycle = S(kFerryRiderCycle);
  // cycle runs 0..49 and every fifth value shows frame (cycle / 5) % 5, so the images play twice
  // per cycle; e.g. 35 gives images 81 and 86.
  cycle = cycle >= 49 ? 0 : cycle + 1;
  if (cycle % 5 == 0) {
    const int n = (cycle / 5) % 5;
    for (int i = 0; i < 2; ++i) ShowSlotImages(FindSprite(keys[i]), slots[i] + n);
  }
  // The sound needs a rider on screen and a non-negative throttle, and then sets the throttle to
  // -130.
  if (IsSamplePlaying(46) == 0 && S(kFlyerSoundThrottle) >= 0 &&
      (SpriteOffScreen(keys[0]) == 0 || SpriteOffScreen(keys[1]) == 0)) {
    PlayEffect(46, 1, 0, 64);
    S(kFlyerSoundThrottle) = -130;
  }
  for (int k : keys)
    if (SpriteMissesHero(k) == 0) ChangeEnergy(-500);
  // The hero's shots: each one that meets a rider stops and counts.
  int& hits = S(kFerryRiderHits);
  for (int s = 0; s < HeroShotCount; ++s) {
    HeroShot& shot = HeroShots[s];
    // A shot counts if active or at impact phase -2, inside a box from 4 left of a rider to half
    // its width and from 4 above to its height; break counts each shot once.
    if (shot.active != 1 && shot.impact_phase != -2) continue;
    const int sx = SpriteField(SpriteX, shot.sprite), sy = SpriteField(SpriteY, shot.sprite);
    for (int k : keys) {
      const int e = FindSprite(k);
      if (e < 0 || !(SpriteX[e] - 4 < sx && sx < SpriteX[e] + SpriteWidth[e] / 2 && SpriteY[e] - 4 < sy &&
                     sy < SpriteY[e] + SpriteHeight[e]))
        continue;
      shot.active = 0;
      SpriteField(SpriteWidth, shot.sprite) = 16;
      SpriteField(SpriteHeight, shot.sprite) = 16;
      hits += 1;
      break;
    }
  }
  // The eleventh counted hit scores 50, bursts the pair and resets the count.
  if (hits > 10) {
    const int e = FindSprite(keys[0]);
    AddScore(50);
    PlayEffect(24, 0, 0, 64);
    SpawnExplosion(SpriteX[e] - 2, SpriteY[e] - 6, 200);
    SpawnExplosion(SpriteX[e] + 6, SpriteY[e] + 6, 201);
    SpawnExplosion(SpriteX[e] + 2, SpriteY[e], 202);
    KillSprite(keys[0]);
    KillSprite(keys[1]);
    hits = 0;
  }
}

void FerryRiderShot() {
  constexpr int kKey = 6085;
  int& pause = S(kFerryRiderShotPause);
  if (pause < 0) {
    pause += 1;
    return;
  }
  const int rider = FindSprite(6083);
  if (FindSprite(kKey) < 0) {
    if (rider < 0) return;
    // The shot starts at rider 6083's x, high at y 893 with image 89 or low at 935 with image 90,
    // chosen by Random(100) below 50.
    const bool high = Random(100) < 50;
    CreateSprite(ImageSlots[high ? 89 : 90], nullptr, kKey, 16, 16, SpriteX[rider], high ? 893 : 935, 0);
    return;
  }
  const int e = FindSprite(kKey);
  // It moves 2 pixels left a frame until it hits the hero for 150 energy or leaves the screen, and
  // then waits 25 frames.
  SpriteX[e] -= 2;
  if (SpriteMissesHero(kKey) == 0) {
    ChangeEnergy(-150);
    SpawnExplosion(SpriteX[e], SpriteY[e], 206);
    KillSprite(kKey);
    pause = -25;
  } else if (SpriteOffScreen(kKey) == 1) {
    KillSprite(kKey);
    pause = -25;
  }
}
