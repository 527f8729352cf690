// The shore and sea creatures of level 5: crabs bursting into shells,
// monkeys in trees and their nuts, piranha pairs, the wall creatures that
// slide out of holes, the octopuses and the arrows rising out of the ground.
#include <cstdint>
#include <cstring>
#include <string>
#include <unordered_map>

#include "engine/energy_score.h"
#include "engine/game_state.h"
#include "engine/sprites.h"
#include "levels/common/image_files.h"
#include "levels/common/sprite_keys.h"
#include "levels/common/zone.h"
#include "levels/level5/images.h"
#include "levels/level5/level5_private.h"
#include "levels/level5/slots.h"
#include "platform/loaders.h"
#include "platform/random.h"

using namespace level5;

using namespace level5kit;

// Builds the name-to-slot map once, on the first call, from the base names of the level image
// list. Later calls only look up the name. A name that is not in the list gives -1. If two images
// share a base name, emplace keeps the first one.
int Level5Slot(const char* name) {
  static const std::unordered_map<std::string, int> slots = [] {
    std::unordered_map<std::string, int> m;
    for (const ImageFile& f : level5::LevelImages()) m.emplace(f.base, f.slot);
    return m;
  }();
  const auto it = slots.find(name);
  return it == slots.end() ? -1 : it->second;
}

namespace {

// x direction 0 moves dx right until past right x, 1 moves dx left until
// past left x (the octopuses).
void SwimBetween(int key, int& dir, int dx, int left_x, int right_x) {
  // The direction flips only after the sprite has passed the bound, so it can overshoot by up to
  // dx. Example: right_x 300, dx 4 and X at 298 moves to 302, and dir becomes 1.
  if (dir == 0) {
    Move(key, dx);
    if (X(key) > right_x) dir = 1;
  } else {
    Move(key, -dx);
    if (X(key) < left_x) dir = 0;
  }
}

// The end of a series of nuts: N counted, long pause after the series.
void EndNut(int& count, int& pause, int per_series, int long_pause, int short_pause, bool end_now) {
  // Pauses are stored as negative frame counts, which callers count up to 0. Example with
  // per_series 3: the first two nuts each get the short pause. The third nut resets count to 0 and
  // gets the long pause. end_now forces the long pause and starts a new series at once.
  count += 1;
  if (count >= per_series || end_now) {
    count = 0;
    pause = -long_pause;
  } else {
    pause = -short_pause;
  }
}

void FallingNutWith(int monkey, int nut, Slot pause_slot, Slot count_slot, int pause_len, int per_series, int floor_y,
                    int drop, int burst_key, bool hit_ends) {
  // P and N are references into script slots, so the pause and the series count persist from frame
  // to frame.
  int& P = S(pause_slot);
  int& N = S(count_slot);
  const bool monkey_there = Exists(monkey);
  // The hit slot is found from the monkey's offset to kTreeMonkey1Key, so the monkey keys must run
  // parallel to the hit slots. The function stops when the monkey is dead (-1) or gone and no nut
  // is in flight. A nut that is already falling still gets to finish.
  if ((S(kTreeMonkey1Hits + (monkey - kTreeMonkey1Key)) == -1 || !monkey_there) && !Exists(nut)) return;
  // With the monkey gone, a pending pause is cleared so the last nut drops at once instead of
  // hanging in the air.
  if (!monkey_there && P < 0) P = 0;
  // This point is reached without a nut only when the monkey exists, so X and Y of the monkey are
  // valid here. The new nut spends its first frame at the spawn point.
  if (!Exists(nut)) {
    Create("KNUSS", nut, 16, 16, X(monkey) + 8, Y(monkey) + drop, 0);
    return;
  }
  // After EndNut the nut is recreated at the monkey, then waits here until the negative pause
  // counts up to 0.
  if (P < 0) {
    P += 1;
    return;
  }
  // The nut falls 3 pixels a frame until it touches the hero or reaches floor_y.
  if (!Touches(nut) && Y(nut) < floor_y) {
    Y(nut) += 3;
    return;
  }
  // Only a touch above the floor counts as a hit. With floor 480, a touch at Y 477 costs 150
  // energy, while a nut that reaches 480 just bursts.
  const bool hit = Y(nut) < floor_y;
  if (hit) ChangeEnergy(-150);
  // N % 5 cycles the burst over five consecutive keys.
  SpawnSmallExplosion(X(nut), Y(nut), burst_key + N % 5);
  KillSprite(nut);
  // The short pause is always 5 frames. hit_ends lets a hit end the series early.
  EndNut(N, P, per_series, pause_len, 5, hit && hit_ends);
}

// The sideways throw after a falling nut: direction and face.
void ThrowSideways(int monkey, int nut, Slot pause_slot, Slot dir_slot, Slot face_slot, int split_x) {
  int& D = S(dir_slot);
  int& F = S(face_slot);
  // While the nut waits in the monkey's hand, the direction is reset so the next throw chooses it
  // again.
  if (S(pause_slot) < 0) {
    D = 0;
    return;
  }
  if (Exists(nut)) {
    if (D != 0) {
      Move(nut, D);
    } else if (EdgeXAbsPos < split_x) {
      D = -2;
      F = -10;
    } else {
      D = 2;
      F = 10;
    }
  }
  if (!Exists(monkey)) return;
  // F counts toward 0 one step a frame, and the monkey shows the throwing picture for that side
  // meanwhile.
  if (F < 0) {
    F += 1;
    Show(monkey, "AFFE_5");
  } else if (F > 0) {
    F -= 1;
    Show(monkey, "AFFE_4");
  }
}

// One side of the wall creatures: the pictures, the way out of the hole
// (+2 pixels a step for the right one, -2 for the left one), the state after
// the wait without a third segment (W + skip) and the touch damage.
struct WallSide {
  const char* body;
  const char* head;
  int out;
  int skip;
  int damage;
};
// The left creature hurts ten times as much per frame of contact. Its skip target is one state
// later because its way back is one state longer.
constexpr WallSide kRightSide{"MR_R_11", "MR_H_8", 2, 36, -15};
constexpr WallSide kLeftSide{"MR_L_11", "MR_H2_8", -2, 37, -150};

void WallCreature(const WallSide& side, int x1, int x2, int y1, int y2, int body, int head, int third, int x, int y,
                  Slot hit_slot, Slot state_slot, int pause, int wait, int burst1, int burst2) {
  // H counts hits (-1 means dead). St is the step of the sequence, and a negative St is the pause
  // before the creature comes out again.
  int& H = S(hit_slot);
  int& St = S(state_slot);
  const bool left = side.out < 0;
  const int zone = ZoneOf(x1, x2, y1, y2);
  // In the edge band all sprites are removed and St is reset, so the creature comes out from its
  // hole again. Only the left side also clears its hits, so a dead left creature revives but a
  // dead right one stays dead.
  if (zone == kZoneBand) {
    KillSprite(body);
    KillSprite(head);
    if (third != 0) KillSprite(third);
    St = 0;
    if (left) H = 0;
    return;
  }
  if (zone != kZoneActive) return;
  // Damage is applied on every frame of contact, not once.
  if (Touches(body) || Touches(head)) ChangeEnergy(side.damage);
  // The fourth hit bursts the creature twice, with the second burst 8 pixels to its outward side.
  // H becomes -1, so the check below stops it for good.
  if (H > 3) {
    SpawnExplosion(x, y, burst1);
    SpawnExplosion(left ? x - 8 : x + 8, y - 2, burst2);
    KillSprite(body);
    KillSprite(head);
    if (third != 0) KillSprite(third);
    H = -1;
    return;
  }
  if (H < 0) return;
  if (St < 0) {
    St += 1;
    return;
  }
  const int body_last = Level5Slot(side.body);  // picture 11 of the body
  const int head_last = Level5Slot(side.head);  // picture 8 of the head
  const int out = side.out, in = -side.out;
  // s is the step before the increment. Branches that assign St afterwards override the increment.
  const int s = St;
  const int W = wait;
  const int back = left ? 1 : 0;  // the left creature's way back is one state longer
  St += 1;
  // Steps: 0 creates the body with height 17. Steps 1 to 11 count the body picture down from
  // body_last to body_last-10. Step 12 adds the head one pixel higher. Steps 13 to 19 show head
  // pictures head_last-1 down to head_last-7. Only the left creature moves while its pictures
  // change.
  if (s == 0) {
    Create(side.body, body, 32, 32, x, y, 1);
    SpriteField(SpriteHeight, FindSprite(body)) = 17;
  } else if (s <= 11) {
    ShowSlot(body, body_last + 1 - s);
    if (left) Move(body, out);
  } else if (s == 12) {
    Create(side.head, head, 16, 16, x, y - 1, 1);
    Move(body, out);
  } else if (s <= 19) {
    Move(body, out);
    ShowSlot(head, head_last + 12 - s);
    if (left) Move(head, out);
  } else if (s == 20) {
    // Without a third segment the step jumps to 28, the start of the wait.
    if (third == 0) {
      St = 28;
      return;
    }
    Create(side.head, third, 16, 16, x, y - 1, 1);
    Move(body, out);
    Move(head, out);
  } else if (s <= 27) {
    Move(body, out);
    Move(head, out);
    ShowSlot(third, head_last + 20 - s);
    if (left) Move(third, out);
  } else if (s <= W + 28) {
    // With no third segment, at s = W+27 the step jumps to W+36 on the right or W+37 on the left.
    // That is the first head-retract step for each side, so the third-segment retract is skipped.
    // Example: W 50 on the right goes from 77 to 86.
    if (third == 0 && St >= W + 28) St = W + side.skip;
  } else if (s <= W + 34 + back) {
    Move(body, in);
    Move(head, in);
    ShowSlot(third, head_last - 6 + s - W - 29);
    if (left) Move(third, in);
  } else if (s == W + 35 + back) {
    KillSprite(third);
    Move(body, in);
    Move(head, in);
  } else if (s <= W + 42 + back) {
    Move(body, in);
    ShowSlot(head, head_last - 6 + s - W - 36 - back);
    if (left) Move(head, in);
  } else if (s == W + 43 + back) {
    KillSprite(head);
    Move(body, in);
  } else if (s <= W + 53 + back) {
    ShowSlot(body, body_last - 9 + s - W - 44 - back);
    if (left) Move(body, in);
  } else {
    KillSprite(body);
    St = -pause;
  }
}

// w equal to 1 starts the swim to the right (direction 0). Any other value starts it to the left.
void CreateOctopus(int octopus, int x, int y, int& xdir, int w) {
  Create("KRAKE1", octopus, 20, 40, x, y, 1);
  xdir = w == 1 ? 0 : 1;
}

// Hit four times: the burst; true when the octopus is dead or was killed now.
bool OctopusDead(int octopus, int& H, int burst_key) {
  if (H < 0) return true;
  if (H < 4) return false;
  // The burst needs the sprite, but H becomes -1 either way. Four hits taken while the octopus is
  // missing kill it without a burst.
  if (Exists(octopus)) SpawnExplosion(X(octopus), Y(octopus), burst_key);
  KillSprite(octopus);
  H = -1;
  return true;
}

struct Zone {
  int x1, x2, y1, y2;
};

// The frame the two octopuses share: dead, or hit four times (the burst);
// in the zone's edge bands killed with the x direction and the caller's
// slot reset; inside, created when missing (nothing else that frame), else
// the touch, the animation and the swim between left x and right x. True
// when it swam.
template <class Reset, class Make>
bool OctopusFrame(const Zone& z, int octopus, int& H, int burst_key, int& XD, int dx, int left_x, int right_x,
                  Reset reset, Make make) {
  if (OctopusDead(octopus, H, burst_key)) return false;
  const int zone = ZoneOf(z.x1, z.x2, z.y1, z.y2);
  if (zone == kZoneBand) {
    KillSprite(octopus);
    XD = 0;
    reset();
    return false;
  }
  if (zone != kZoneActive) return false;
  if (!Exists(octopus)) {
    make();
    return false;
  }
  // Contact costs 20 energy per frame.
  if (Touches(octopus)) ChangeEnergy(-20);
  AnimateSpriteSymmetric(octopus, 5, 2, Level5Slot("KRAKE1"), 1, 0, 0);
  SwimBetween(octopus, XD, dx, left_x, right_x);
  return true;
}

}  // namespace

// ---------------------------------------------------------------- crabs

void CrabPart1(const CrabPart1Args& args) {
  const int crab = args.crab;
  int& St = S(args.state_slot);
  int& A = S(args.anim_slot);
  const int shells[3] = {args.shell1, args.shell2, args.shell3};
  const int dx[3] = {args.dx1, args.dx2, args.dx3}, dy[3] = {args.dy1, args.dy2, args.dy3};
  // CrabZone gives false for a finished crab (negative state) and outside the active zone. The
  // edge band removes the sprites but keeps the state, so a crab still in state 0 comes back.
  if (!CrabZone(args.x1, args.x2, args.y1, args.y2, crab, shells, St)) return;
  if (St == 0) {
    if (!Exists(crab)) {
      Create("KREBS_1", crab, 32, 32, args.x, args.y, 0);
      return;
    }
    const int cx = X(crab), cy = Y(crab);
    // The crab bursts on its own when the screen has scrolled so that the crab is 72 to 74 pixels
    // right of the edge and 70 to 84 pixels below it.
    if (cx >= EdgeXAbsPos + 72 && cx <= EdgeXAbsPos + 74 && cy >= EdgeYAbsPos + 70 && cy <= EdgeYAbsPos + 84) St = 1;
    // A runs 0 to 17 and changes the picture every 6 frames. The step +1 at 0 and -1 at 12 cancel
    // out, so the crab jiggles in place.
    A += 1;
    if (A > 17) A = 0;
    if (A == 0) {
      Show(crab, "KREBS_1");
      Move(crab, 1);
    } else if (A == 6) {
      Show(crab, "KREBS_2");
    } else if (A == 12) {
      Show(crab, "KREBS_3");
      Move(crab, -1);
    }
  }
  CrabShells(crab, shells, dx, dy, St, args.burst_key);
}

bool CrabZone(int x1, int x2, int y1, int y2, int crab, const int (&shells)[3], int state) {
  if (state < 0) return false;
  const int zone = ZoneOf(x1, x2, y1, y2);
  if (zone == kZoneBand) {
    KillSprite(crab);
    for (int k : shells) KillSprite(k);
  }
  return zone == kZoneActive;
}

void CrabShells(int crab, const int (&shells)[3], const int (&dx)[3], const int (&dy)[3], int& state, int burst_key) {
  // State 1 can come from the trigger above, from ShellsHitCrabs or from the shot hook. It bursts
  // the crab into three shells, which start 4 pixels right of and 8 pixels below the crab. A crab
  // already gone leaves the state at 1.
  if (state == 1 && Exists(crab)) {
    const int cx = X(crab), cy = Y(crab);
    SpawnExplosion(cx, cy, burst_key);
    for (int k : shells)
      if (!Exists(k)) CreateSingle("KREBS_S", k, 8, 5, cx + 4, cy + 8, 0);
    KillSprite(crab);
    state = 2;
  } else if (state == 2) {
    // Any shell costs 150 energy per frame of contact.
    if (Touches(shells[0]) || Touches(shells[1]) || Touches(shells[2])) ChangeEnergy(-150);
    // The check runs before the move, so the state becomes -1 one frame after the last shell has
    // left the screen.
    if (!Exists(shells[0]) && !Exists(shells[1]) && !Exists(shells[2])) state = -1;
    for (int i = 0; i < 3; ++i) {
      if (!Exists(shells[i])) continue;
      Move(shells[i], dx[i]);
      Y(shells[i]) += dy[i];
      if (SpriteOffScreen(shells[i]) == 1) KillSprite(shells[i]);
    }
  }
}

// D 0 walks left one pixel a frame. The crab turns at the bounds, which are inclusive.
void CrabPatrol(int crab, int left_x, int right_x, Slot dir_slot) {
  if (!Exists(crab)) return;
  int& D = S(dir_slot);
  if (D == 0) {
    Move(crab, -1);
    if (X(crab) <= left_x) D = 1;
  } else {
    Move(crab, 1);
    if (X(crab) >= right_x) D = 0;
  }
}

void ShellsHitCrabs(Slot state_a, Slot state_b, Slot state_c) {
  // Crab keys 7000 to 7002 are checked against shell keys 7007 to 7015. A crab in state 0 whose
  // position lies 4 to 14 pixels right of a shell and 22 pixels above to 5 below it is set to 1.
  // This way bursting crabs can set off their neighbours.
  const int crabs[3] = {7000, 7001, 7002};
  const Slot states[3] = {state_a, state_b, state_c};
  for (int shell = 7007; shell <= 7015; ++shell) {
    if (!Exists(shell)) continue;
    const int sx = X(shell), sy = Y(shell);
    for (int c = 0; c < 3; ++c) {
      if (!Exists(crabs[c])) continue;
      const int cx = X(crabs[c]), cy = Y(crabs[c]);
      if (cx >= sx + 4 && cx <= sx + 14 && cy >= sy - 22 && cy <= sy + 5 && S(states[c]) == 0) S(states[c]) = 1;
    }
  }
}

// ---------------------------------------------------------------- monkeys

void MonkeyInTree(const MonkeyInTreeArgs& args) {
  const int monkey = args.monkey, burst_key = args.burst_key;
  int& H = S(args.hit_slot);
  int& A = S(args.anim_slot);
  if (H < 0) return;
  // More than five hits make three bursts. O is one slot shared by all monkeys and steps through
  // 0, 3, 6 and 9: after 12 exceeds 10 it is reset to 0. Consecutive monkeys therefore use
  // different burst keys.
  if (H > 5 && Exists(monkey)) {
    int& O = S(kMonkeyBurst);
    const int mx = X(monkey), my = Y(monkey);
    SpawnExplosion(mx, my - 5, burst_key + O);
    SpawnExplosion(mx - 4, my + 3, burst_key + O + 1);
    SpawnExplosion(mx + 3, my, burst_key + O + 2);
    O += 3;
    if (O > 10) O = 0;
    H = -1;
    KillSprite(monkey);
    return;
  }
  const int zone = ZoneOf(args.x1, args.x2, args.y1, args.y2);
  if (zone == kZoneBand) {
    KillSprite(monkey);
    return;
  }
  if (zone != kZoneActive) return;
  if (!Exists(monkey)) Create("AFFE_1", monkey, 32, 32, args.x, args.y, 1);
  // A runs 0 to 39, showing AFFE_1 at 0, AFFE_2 at 10, AFFE_1 at 20 and AFFE_3 at 30.
  A += 1;
  if (A > 39) A = 0;
  if (A == 0 || A == 20) Show(monkey, "AFFE_1");
  if (A == 10) Show(monkey, "AFFE_2");
  if (A == 30) Show(monkey, "AFFE_3");
}

void BlinkingMonkey(const BlinkingMonkeyArgs& args) {
  // A negative K means no blinking, so the monkey behaves normally. In the shot hook, guard monkey
  // hits also count only while this slot is negative.
  int& K = S(args.blink_slot);
  if (K < 0) {
    MonkeyInTree({.x1 = args.x1,
                  .x2 = args.x2,
                  .y1 = args.y1,
                  .y2 = args.y2,
                  .monkey = args.monkey,
                  .x = args.x,
                  .y = args.y,
                  .anim_slot = args.anim_slot,
                  .hit_slot = args.hit_slot,
                  .burst_key = args.burst_key});
    return;
  }
  K += 1;
  if (K >= 128) {
    K = -1;
    return;
  }
  // The blinking speeds up. The period is 16 up to K 48, 12 up to 95 and then 6. Example: K 54
  // gives 54 % 12 = 6, so the monkey is removed, and at K 60 it is recreated with its animation
  // restarted. At 128 the blinking ends.
  const int period = K <= 48 ? 16 : K <= 95 ? 12 : 6;
  if (K % period == period / 2) {
    KillSprite(args.monkey);
  } else if (K % period == 0) {
    S(args.anim_slot) = 0;
    MonkeyInTree({.x1 = args.x1,
                  .x2 = args.x2,
                  .y1 = args.y1,
                  .y2 = args.y2,
                  .monkey = args.monkey,
                  .x = args.x,
                  .y = args.y,
                  .anim_slot = args.anim_slot,
                  .hit_slot = args.hit_slot,
                  .burst_key = args.burst_key});
  }
}

void FallingNut(int monkey, int nut, Slot pause_slot, Slot count_slot, int pause_len, int per_series, int burst_key) {
  // This version uses floor 480 and spawns the nut 27 below the monkey. A hit ends the series.
  FallingNutWith(monkey, nut, pause_slot, count_slot, pause_len, per_series, 480, 27, burst_key, true);
}

void FallingNutToFloor(int monkey, int nut, Slot pause_slot, Slot count_slot, int pause_len, int per_series,
                       int floor_y, int burst_key) {
  // This version spawns the nut 21 below the monkey, and a hit does not end the series.
  FallingNutWith(monkey, nut, pause_slot, count_slot, pause_len, per_series, floor_y, 21, burst_key, false);
}

void NutThrowingMonkey(const NutThrowingMonkeyArgs& args) {
  FallingNut(args.monkey, args.nut, args.pause_slot, args.count_slot, args.pause_len, args.per_series, args.burst_key);
  ThrowSideways(args.monkey, args.nut, args.pause_slot, args.dir_slot, args.face_slot, args.split_x);
}

void NutThrowingMonkeyToFloor(const NutThrowingMonkeyToFloorArgs& args) {
  FallingNutToFloor(args.monkey, args.nut, args.pause_slot, args.count_slot, args.pause_len, args.per_series,
                    args.floor_y, args.burst_key);
  ThrowSideways(args.monkey, args.nut, args.pause_slot, args.dir_slot, args.face_slot, args.split_x);
}

void SidewaysNutMonkey(const SidewaysNutMonkeyArgs& args) {
  const int monkey = args.monkey, nut = args.nut;
  int& P = S(args.pause_slot);
  int& N = S(args.count_slot);
  int& D = S(args.dir_slot);
  int& F = S(args.face_slot);
  const bool monkey_there = Exists(monkey);
  // Nothing is left to do when neither the monkey nor a nut exists. A nut still flying may finish
  // after the monkey is gone.
  if (!monkey_there && !Exists(nut)) return;
  if (!monkey_there && P < 0) P = 0;
  if (!Exists(nut)) {
    Create("KNUSS", nut, 16, 16, X(monkey) + 8, Y(monkey) + 21, 0);
  } else if (P < 0) {
    P += 1;
  } else {
    // The flight ends off screen or on touching the hero. Only a touch bursts the nut (keys 512 to
    // 522, cycled through a shared slot) and costs 25 energy. The pause after a series is three
    // times pause_len. Example: pause_len 20 gives 20 frames between nuts and 60 after the series.
    const bool off = SpriteOffScreen(nut) == 1;
    if (off || Touches(nut)) {
      if (!off) {
        int& k = S(kScriptNutBurst);
        SpawnSmallExplosion(X(nut), Y(nut), 512 + k);
        k += 1;
        if (k > 10) k = 0;
      }
      KillSprite(nut);
      D = 0;
      EndNut(N, P, args.per_series, 3 * args.pause_len, args.pause_len, false);
      if (!off) ChangeEnergy(-25);
      return;
    }
    // The first moving frame lifts the nut 10 pixels and picks the side from to_right. After that
    // the nut moves 2*D, which is 4 pixels a frame.
    if (D == 0) {
      Y(nut) -= 10;
      D = args.to_right != 0 ? 2 : -2;
      F = args.to_right != 0 ? 10 : -10;
    } else {
      Move(nut, 2 * D);
    }
  }
  if (!monkey_there) return;
  if (F < 0) {
    F += 1;
    Show(monkey, "AFFE_L");
  } else if (F > 0) {
    F -= 1;
    Show(monkey, "AFFE_R");
  }
}

// ---------------------------------------------------------------- piranhas

void PiranhaPair(const PiranhaPairArgs& args) {
  const int fish1 = args.fish1, fish2 = args.fish2;
  int& D = S(args.dir_slot);
  int& Q = S(args.counter_slot);
  // A negative D switches the pair off entirely.
  if (D < 0) return;
  const int zone = ZoneOf(args.x1, args.x2, args.y1, args.y2);
  if (zone == kZoneBand) {
    KillSprite(fish1);
    KillSprite(fish2);
    return;
  }
  if (zone != kZoneActive) return;
  // The second fish sits 8 pixels right of the first. The frame that creates it returns, so the
  // pair starts moving on the next frame.
  if (!Exists(fish1)) Create("PIRAN_1a", fish1, 16, 16, args.x, args.y, 1);
  if (!Exists(fish2)) {
    Create("PIRAN_1b", fish2, 16, 16, args.x + 8, args.y, 1);
    return;
  }
  // Q runs 0 to period-1, and pictures change only at 0 and at period/2. Example: period 20 swaps
  // at Q 0 and 10. Index 0 of dir is swimming left.
  Q += 1;
  if (Q >= args.period) Q = 0;
  // Pictures by direction: at 0 and at half the period.
  static const char* const kPictures[2][2][2] = {{{"PIRAN_2a", "PIRAN_2b"}, {"PIRAN_1a", "PIRAN_1b"}},
                                                 {{"PIRAN_3a", "PIRAN_3b"}, {"PIRAN_4a", "PIRAN_4b"}}};
  const int dir = D == 0 ? 0 : 1;
  const int phase = Q == 0 ? 0 : Q == args.period / 2 ? 1 : -1;
  if (phase >= 0) {
    SpriteField(SpriteImage, FindSprite(fish1)) = ImageSlots[Level5Slot(kPictures[dir][phase][0])];
    SpriteField(SpriteImage, FindSprite(fish2)) = ImageSlots[Level5Slot(kPictures[dir][phase][1])];
  }
  // The fish move 1 pixel a frame. Fish1 is tested against left_x and fish2 against right_x. The
  // frame that turns them does not move them.
  if (D == 0) {
    if (X(fish1) > args.left_x) {
      Move(fish1, -1);
      Move(fish2, -1);
    } else {
      D = 1;
    }
  } else {
    if (X(fish2) < args.right_x) {
      Move(fish1, 1);
      Move(fish2, 1);
    } else {
      D = 0;
    }
  }
  // Contact with either fish costs 30 energy per frame.
  if (Touches(fish1) || Touches(fish2)) ChangeEnergy(-30);
}

// ---------------------------------------------------------------- wall creatures

void WallCreatureRight(const WallCreatureArgs& args) {
  // Both sides share WallCreature. Only the WallSide constants differ.
  WallCreature(kRightSide, args.x1, args.x2, args.y1, args.y2, args.body, args.head, args.third, args.x, args.y,
               args.hit_slot, args.state_slot, args.pause, args.wait, args.burst1, args.burst2);
}

void WallCreatureLeft(const WallCreatureArgs& args) {
  WallCreature(kLeftSide, args.x1, args.x2, args.y1, args.y2, args.body, args.head, args.third, args.x, args.y,
               args.hit_slot, args.state_slot, args.pause, args.wait, args.burst1, args.burst2);
}

// ---------------------------------------------------------------- octopuses

void BoxOctopus(const BoxOctopusArgs& args) {
  const int octopus = args.octopus;
  int& XD = S(args.xdir_slot);
  int& YD = S(args.ydir_slot);
  // The vertical bounce runs only on frames where OctopusFrame swam, so it pauses together with
  // the horizontal swim.
  const bool swam = OctopusFrame(
      Zone{args.x1, args.x2, args.y1, args.y2}, octopus, S(args.hit_slot), args.burst_key, XD, args.dx, args.box_left,
      args.box_right, [&] { YD = 0; },
      [&] {
        CreateOctopus(octopus, args.x, args.y, XD, args.w);
        // a equal to 5 starts the octopus moving down. Any other value starts it moving up.
        YD = args.a == 5 ? 0 : 1;
      });
  if (!swam) return;
  if (YD == 0) {
    Y(octopus) += args.dy;
    if (Y(octopus) > args.box_bottom) YD = 1;
  } else {
    Y(octopus) -= args.dy;
    if (Y(octopus) < args.box_top) YD = 0;
  }
}

void SineOctopus(const SineOctopusArgs& args) {
  const int octopus = args.octopus;
  int& XD = S(args.xdir_slot);
  int& Ph = S(args.phase_slot);
  const bool swam = OctopusFrame(
      Zone{args.x1, args.x2, args.y1, args.y2}, octopus, S(args.hit_slot), args.burst_key, XD, args.dx, args.left_x,
      args.right_x, [&] { Ph = 0; },
      [&] {
        CreateOctopus(octopus, args.x, args.base_y, XD, args.t);
        // A random start phase keeps several octopuses from moving in step.
        Ph = Random(args.period);
      });
  if (!swam) return;
  Ph += 1;
  if (Ph >= args.period) Ph = 0;
  // The table bytes are read as signed offsets from base_y, so a byte of 250 gives -6. Ph stays
  // within 0 to period-1, so the table needs at least period bytes. Without a table the octopus
  // swims at base_y.
  const std::uint8_t* table = SlotImage(args.table_slot);
  const int offset = table != nullptr ? static_cast<std::int8_t>(table[Ph]) : 0;
  Y(octopus) = args.base_y + offset;
}

void OctopusRespawn(const OctopusRespawnArgs& args) {
  const int octopus = args.octopus;
  int& R = S(args.rise_slot);
  int& H = S(args.hit_slot);
  // H -1 is set by OctopusDead. Here it becomes -2, and after delay frames a new octopus starts.
  // While H is negative, OctopusFrame does nothing, so this function alone moves the sprite.
  if (H == -1) {
    H = -2;
    R = -args.delay;
    return;
  }
  if (H != -2) return;
  if (R < 0) {
    R += 1;
  } else if (R == 0) {
    // The octopus is created 25 pixels below y. Over the next 39 frames it moves up one pixel each
    // frame while the Clip value counts from 1 to 40. Then H and R are reset to 0, and
    // OctopusFrame takes over.
    CreateOctopus(octopus, args.x, args.y + 25, S(args.xdir_slot), args.w);
    S(args.ydir_slot) = args.a == 5 ? 0 : 1;
    Clip(octopus) = 1;
    R = 1;
  } else {
    int& clip = Clip(octopus);
    clip += 1;
    Y(octopus) -= 1;
    if (clip >= 40) {
      clip = -1;
      H = 0;
      R = 0;
    }
  }
}

// ---------------------------------------------------------------- rising arrows

void RisingArrow(int arrow, int x, int y, int trigger_x, int trigger_y, Slot slot, int hold, int pause) {
  int& St = S(slot);
  // The touch check runs on every frame, including during the pause.
  if (Touches(arrow)) ChangeEnergy(-100);
  if (St < 0) {
    St += 1;
    return;
  }
  if (!Exists(arrow)) {
    // The arrow appears only when the screen edge is right of trigger_x and within 150 pixels of
    // trigger_y vertically.
    if (EdgeXAbsPos > trigger_x && trigger_y - 150 < EdgeYAbsPos && EdgeYAbsPos < trigger_y + 150) {
      Create("PFEIL-HO", arrow, 20, 40, x, y + 20, 0);
      SpriteField(SpriteHeight, FindSprite(arrow)) = 20;
      Clip(arrow) = 1;
    }
    return;
  }
  // Steps 0 to 19 raise the arrow one pixel a frame. It then holds for hold frames and sinks from
  // step hold+20 to hold+40. Then it is removed, with a pause of pause frames. Example: hold 30
  // rises until step 19, holds until 49, sinks until 70, and is removed at 71.
  if (St < 20) {
    Clip(arrow) += 1;
    Y(arrow) -= 1;
    St += 1;
  } else if (St < hold + 20) {
    St += 1;
  } else if (St < hold + 41) {
    if (Clip(arrow) > 0) Clip(arrow) -= 1;
    Y(arrow) += 1;
    St += 1;
  } else {
    KillSprite(arrow);
    St = -pause;
  }
}
