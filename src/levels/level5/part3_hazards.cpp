// Small hazards of the third part: the swimmer that drops bombs, the
// octopus that grows out of the ground before it bounces, the rising
// lightning pairs, the mine that throws splinters, and the object that
// follows its drawn path while the mines go off.
#include "engine/energy_score.h"
#include "engine/extras.h"
#include "engine/game_state.h"
#include "engine/sprites.h"
#include "levels/common/sprite_keys.h"
#include "levels/common/zone.h"
#include "levels/level5/level5_private.h"
#include "platform/loaders.h"

using namespace level5kit;

namespace {

// Each point is {x, y, fine X}. PathFollower copies point c of this leg onto the sprite for
// counters c below 50. The counter moves through this leg by 2, so it reads points 0, 2, ... 48
// and then 49, and from 49 it jumps to 51.
constexpr PathPoint kLeg1[50] = {{1724, 3086, 2}, {1726, 3085, 0}, {1726, 3084, 2}, {1728, 3083, 0}, {1728, 3082, 2},
                                 {1730, 3081, 0}, {1730, 3081, 2}, {1732, 3081, 0}, {1732, 3081, 2}, {1734, 3082, 0},
                                 {1734, 3083, 2}, {1736, 3084, 0}, {1736, 3085, 2}, {1738, 3086, 0}, {1738, 3087, 2},
                                 {1740, 3088, 0}, {1740, 3089, 2}, {1740, 3090, 2}, {1740, 3091, 2}, {1742, 3092, 0},
                                 {1742, 3093, 0}, {1742, 3094, 0}, {1742, 3095, 0}, {1742, 3096, 2}, {1742, 3097, 2},
                                 {1742, 3098, 2}, {1742, 3099, 2}, {1744, 3100, 0}, {1744, 3101, 0}, {1744, 3102, 0},
                                 {1744, 3103, 0}, {1744, 3104, 2}, {1744, 3105, 2}, {1744, 3106, 2}, {1744, 3107, 2},
                                 {1744, 3108, 2}, {1746, 3109, 0}, {1746, 3110, 0}, {1746, 3111, 2}, {1746, 3112, 2},
                                 {1746, 3113, 2}, {1746, 3114, 2}, {1746, 3115, 2}, {1746, 3116, 2}, {1746, 3117, 2},
                                 {1748, 3118, 0}, {1748, 3119, 0}, {1748, 3120, 0}, {1748, 3121, 0}, {1748, 3122, 0}};
// Read for counters 50 to 79 as point c - 50. Counter 51 is where the follower waits for the
// second mine.
constexpr PathPoint kLeg2[30] = {{1748, 3124, 0}, {1748, 3126, 0}, {1748, 3128, 0}, {1748, 3130, 0}, {1748, 3132, 0},
                                 {1748, 3131, 2}, {1750, 3130, 0}, {1750, 3129, 2}, {1752, 3128, 0}, {1752, 3127, 2},
                                 {1754, 3126, 0}, {1756, 3126, 0}, {1758, 3126, 0}, {1758, 3127, 2}, {1760, 3128, 0},
                                 {1760, 3129, 2}, {1760, 3131, 2}, {1762, 3132, 0}, {1762, 3133, 2}, {1762, 3135, 2},
                                 {1762, 3137, 2}, {1762, 3139, 2}, {1762, 3141, 2}, {1762, 3143, 2}, {1762, 3145, 2},
                                 {1762, 3147, 2}, {1762, 3149, 2}, {1762, 3151, 2}, {1762, 3153, 2}, {1762, 3155, 2}};
// Read for counters 80 to 114 as point c - 80. The 35 points end exactly where kPathSinkFrom
// begins: 80 + 35 = 115.
constexpr PathPoint kLeg3[35] = {{1764, 3154, 0}, {1764, 3153, 2}, {1766, 3152, 0}, {1766, 3151, 2}, {1768, 3150, 0},
                                 {1768, 3149, 2}, {1770, 3148, 0}, {1770, 3147, 2}, {1772, 3146, 0}, {1772, 3145, 2},
                                 {1774, 3145, 2}, {1776, 3145, 2}, {1778, 3145, 2}, {1780, 3146, 0}, {1780, 3147, 2},
                                 {1782, 3148, 0}, {1782, 3149, 2}, {1784, 3150, 0}, {1784, 3151, 2}, {1786, 3152, 0},
                                 {1786, 3153, 2}, {1788, 3154, 0}, {1788, 3155, 2}, {1790, 3156, 0}, {1790, 3157, 2},
                                 {1792, 3158, 0}, {1792, 3159, 2}, {1794, 3160, 0}, {1794, 3161, 2}, {1796, 3162, 0},
                                 {1796, 3163, 2}, {1796, 3165, 2}, {1796, 3167, 2}, {1796, 3169, 2}, {1796, 3171, 2}};

// Used only where the sprite is created. The same call then moves it onto the current point.
constexpr int kPathStartX = 1724, kPathStartY = 3087;
constexpr int kPathSinkFrom = 115;

}  // namespace

// Exposes the three legs with their point counts, which match the array sizes and the counter
// ranges that PathFollower uses.
const Level5PathLeg Level5Part3Path[3] = {{kLeg1, 50}, {kLeg2, 30}, {kLeg3, 35}};

void BombDropperSwimmer(const BombDropperSwimmerArgs& args) {
  const int key = args.key;
  const int bombs[3] = {args.bomb1, args.bomb2, args.bomb3}, bursts[3] = {args.burst1, args.burst2, args.burst3};
  const int drop_x[3] = {args.drop_x1, args.drop_x2, args.drop_x3};
  const int floor_y[3] = {args.floor_y1, args.floor_y2, args.floor_y3};
  // In the edge band the swimmer and its bombs are killed. Outside the active zone nothing else
  // runs, so a bomb still falling is lost when the swimmer is left through the band.
  const int zone = ZoneOf(args.x1, args.x2, args.y1, args.y2);
  if (zone == kZoneBand) {
    KillSprite(key);
    for (int b : bombs) KillSprite(b);
  }
  if (zone != kZoneActive) return;
  if (!Exists(key)) {
    CreateSingle("GE_NAKED", key, 16, 16, args.x, args.y);
    return;  // its place is known from the next frame on
  }
  // dir 1 moves left until X passes below left, and dir 0 moves right until X passes above right;
  // any other value leaves the swimmer still. pause holds the swimmer for 12 frames after each
  // drop, while the bombs keep falling.
  int& dir = S(args.dir_slot);
  int& pause = S(args.pause_slot);
  if (pause > 0) {
    pause -= 1;
  } else {
    if (dir == 1) {
      Move(key, -1);
      if (X(key) < args.left) dir = 0;
    } else if (dir == 0) {
      Move(key, 1);
      if (X(key) > args.right) dir = 1;
    }
    const int e = FindSprite(key);
    for (int i = 0; i < 3; ++i) {
      // Bomb i drops only when the swimmer stands exactly on drop_x[i] with fine X 0 and bomb i is
      // not already out. The break keeps it to one drop per frame.
      if (drop_x[i] != SpriteX[e] || SpriteFineX[e] != 0 || Exists(bombs[i])) continue;
      CreateSingle("UNT-GE", bombs[i], 16, 16, SpriteX[e], args.y + 16);
      // The new bomb starts 16 lines below args.y, takes the swimmer's fine X and is then moved
      // one step.
      SpriteField(SpriteFineX, FindSprite(bombs[i])) = SpriteFineX[e];
      Move(bombs[i], 1);
      pause = 12;
      break;
    }
  }
  for (int i = 0; i < 3; ++i) {
    if (!Exists(bombs[i])) continue;
    // Each bomb falls 2 lines a frame and goes to bykey::Burst below its own floor_y or on
    // touching. Only a touching burst costs 500 energy.
    Y(bombs[i]) += 2;
    const bool hit = Touches(bombs[i]);
    if (Y(bombs[i]) > floor_y[i] || hit) {
      bykey::Burst(bombs[i], bursts[i]);
      if (hit) ChangeEnergy(-500);
    }
  }
}

void EmergingOctopus(const EmergingOctopusArgs& args) {
  const int key = args.key;
  const Slot xdir_slot = args.xdir_slot, ydir_slot = args.ydir_slot, hit_slot = args.hit_slot;
  // n is the emerge counter. Below 0 it is a rest that counts up to 0; 0 means create; 1 to 6 are
  // the emerge pictures; above 6 BoxOctopus runs the bouncing.
  int& n = S(args.emerge_slot);
  auto reset = [&] { S(xdir_slot) = S(ydir_slot) = S(hit_slot) = 0; };
  // A negative hit slot during emerging or bouncing restarts the cycle: directions and hits are
  // cleared, and a 10-frame rest (-10 counted up to 0) passes before the octopus emerges again.
  if (S(hit_slot) < 0 && n >= 0) {
    reset();
    n = -10;
  }
  if (n < 0) {
    n += 1;
    return;
  }
  if (n > 6) {
    // From n 7 on BoxOctopus moves the octopus, with the start directions passed in as w and a.
    BoxOctopus({.x1 = args.x1,
                .x2 = args.x2,
                .y1 = args.y1,
                .y2 = args.y2,
                .octopus = key,
                .x = args.x,
                .y = args.y,
                .box_left = args.left,
                .box_top = args.top,
                .box_right = args.right,
                .box_bottom = args.bottom,
                .xdir_slot = xdir_slot,
                .ydir_slot = ydir_slot,
                .hit_slot = hit_slot,
                .burst_key = args.burst,
                .dx = args.dx,
                .dy = args.dy,
                .w = args.start_xdir,
                .a = args.start_ydir});
    return;
  }
  if (!Exists(key)) {
    // Created at the emerge point with a 20x40 image but a 32-line collision height. Setting n to
    // 1 starts the emerge pictures on the next frame.
    Create("KRAK-S-7", key, 20, 40, args.emerge_x, args.emerge_y, 0);
    SpriteField(SpriteHeight, FindSprite(key)) = 32;
    n = 1;
    return;
  }
  // The pictures count backward from the KRAK-S-7 slot: n 1 shows the slot just before it and n 6
  // the sixth before. At n 7 directions and hits are cleared, so BoxOctopus starts from a fresh
  // state.
  ShowSlot(key, Level5Slot("KRAK-S-7") - n);
  n += 1;
  if (n == 7) reset();
}

void RisingLightning(const RisingLightningArgs& args) {
  const int a = args.a, b = args.b, y = args.y;
  const int zone = ZoneOf(args.x1, args.x2, args.y1, args.y2);
  if (zone == kZoneBand) {
    KillSprite(a);
    KillSprite(b);
  }
  if (zone != kZoneActive) return;
  // A state below 0 is the rest after a burst. It counts up only while the gate slot is not -1, so
  // a gate of -1 holds the pair back.
  int& state = S(args.state_slot);
  if (state < 0) {
    if (S(args.gate_slot) != -1) state += 1;
    return;
  }
  const int blitz = Level5Slot("BLITZ-1");
  // Creates a missing bolt with a 24x21 collision box and the given fine X. Existing bolts are
  // left alone, so after a rest both come back at args.x and y.
  auto make = [&](int key, int at_x, int fine) {
    if (Exists(key)) return;
    bykey::CreateFromSlot(blitz, key, 32, 32, at_x, y, 0);
    const int e = FindSprite(key);
    SpriteField(SpriteWidth, e) = 24;
    SpriteField(SpriteHeight, e) = 21;
    SpriteField(SpriteFineX, e) = fine;
  };
  make(a, args.x, 0);
  // b is placed 10 to the right of a, with fine X 2.
  make(b, args.x + 10, 2);
  for (int key : {a, b}) {
    AnimateSpriteSymmetric(key, 5, 4, blitz, 1, 0, 0);
    // Both bolts rise 1 line a frame. Only a's height is tested, so the pair bursts together once
    // a passes above top_y, and state -pause starts the rest.
    Y(key) -= 1;
  }
  if (Y(a) < args.top_y) {
    SpawnExplosion(X(a), Y(a) - 4, args.burst_a);
    SpawnExplosion(X(a) + 10, Y(a), args.burst_b);
    KillSprite(a);
    KillSprite(b);
    state = -args.pause;
  }
}

void MineSplinters(int s1, int s2, int s3, int s4, int x, int y, int burst1, int burst2, Slot state_slot) {
  int& state = S(state_slot);
  const int keys[4] = {s1, s2, s3, s4};
  // This function never changes a state of 1; in that state it respawns both bursts whenever
  // burst1 is gone. States other than 1, 2 and 3 do nothing here.
  if (state == 1) {
    if (!Exists(burst1)) {
      SpawnExplosion(x - 4, y - 3, burst1);
      SpawnExplosion(x + 4, y + 2, burst2);
    }
  } else if (state == 2) {
    // The splinters' offsets from the mine. Missing keys are created and the state goes straight
    // to 3, so this step lasts a single frame.
    constexpr int kAt[4][2] = {{-4, -4}, {0, 0}, {2, 3}, {4, 7}};
    for (int i = 0; i < 4; ++i)
      if (!Exists(keys[i])) CreateSingle("M-SPL1", keys[i], 8, 5, x + kAt[i][0], y + kAt[i][1]);
    state = 3;
  } else if (state == 3) {
    bool touched = false;
    // A touch costs 30 once per frame, however many splinters touch.
    for (int key : keys) touched = touched || Touches(key);
    if (touched) ChangeEnergy(-30);
    bool any = false;
    for (int i = 0; i < 4; ++i) {
      if (!Exists(keys[i])) continue;
      any = true;
      // Each splinter rises 5 a frame and moves sideways by its index + 1, so they fan out.
      // Splinters off screen are killed, and state -1 ends the mine once none are left.
      Y(keys[i]) -= 5;
      Move(keys[i], i + 1);
      if (SpriteOffScreen(keys[i]) != 0) KillSprite(keys[i]);
    }
    if (!any) state = -1;
  }
}

void PathFollower(Slot mine1, Slot mine2, Slot mine3, int key, int x, int y, Slot counter_slot) {
  (void)x;  // the path has its own start
  (void)y;
  // c is the path counter. -1 means done, set after the sprite sinks off screen or goes missing.
  int& c = S(counter_slot);
  if (c < 0) return;
  // From 115, past the last point of leg 3, the sprite drops 2 lines a frame until it is off
  // screen or missing; then the counter is set to -1.
  if (c >= kPathSinkFrom) {
    if (!Exists(key)) {
      c = -1;
      return;
    }
    Y(key) += 2;
    if (SpriteOffScreen(key) != 0) {
      KillSprite(key);
      c = -1;
    }
    return;
  }
  // Each leg waits at its first counter for its mine.
  if ((c == 0 && S(mine1) == 0) || (c == 51 && S(mine2) == 0) || (c == 80 && S(mine3) == 0)) return;
  // Counters 0 to 49 pick leg 1, 50 to 79 leg 2 and 80 to 114 leg 3.
  const PathPoint& p = c < 50 ? kLeg1[c] : c < 80 ? kLeg2[c - 50] : kLeg3[c - 80];
  if (!Exists(key)) CreateSprite(ExtraImages[34], nullptr, key, 16, 16, kPathStartX, kPathStartY, 0);
  const int e = FindSprite(key);
  SpriteField(SpriteX, e) = p.x;
  SpriteField(SpriteY, e) = p.y;
  SpriteField(SpriteFineX, e) = p.fine;
  if (c < 50) {
    // Leg 1 steps by 2. From 48 the counter goes to 49 instead of 50, and from 49 to 51, the wait
    // point of the second mine. Legs 2 and 3 step by 1.
    c = c + 2 == 50 ? 49 : c + 2;
  } else {
    c += 1;
  }
}
