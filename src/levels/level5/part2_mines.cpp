// The mines and straight-flying projectiles of level 5's caves: mines that
// burst into four splinters when shot, a row of mines whose splinters set
// off their neighbours, darts flying between two points, volleys of two
// projectiles, a fan of three shots out of a wall creature's hole, and
// arrows coming out of the floor or the ceiling.
#include "engine/energy_score.h"
#include "levels/level5/level5_private.h"

using level5p2::Clip;
using level5p2::Create;
using level5p2::CreateSingle;
using level5p2::Field;
using namespace level5;
using namespace level5kit;

namespace {

using level5p2::kSplinterImages;
using level5p2::kSplinterMove;
using level5p2::kSplinterStart;

// The zone rule and the first three states of both mines; false when the
// frame's splinter step is not to run.
bool MineFrame(int x1, int x2, int y1, int y2, int mine, const int (&s)[4], int x, int y, int& St, int explosion) {
  // A negative St marks a finished mine; it is no longer handled, not even cleared by the band
  // zone.
  if (St < 0) return false;
  const int zone = ZoneOf(x1, x2, y1, y2);
  if (zone == kZoneBand) {
    KillSprite(mine);
    for (int k : s) KillSprite(k);
    return false;
  }
  if (zone != kZoneActive) return false;
  // State 0 only shows the mine and costs 30 energy per frame while HeroAtSprite reports 0. The
  // move to state 1 is made by other code, such as MineChain.
  if (St == 0) {
    if (!Exists(mine)) Create("MINE1", mine, 32, 32, x, y, 1);
    if (HeroAtSprite(mine) == 0) ChangeEnergy(-30);
    return false;
  }
  if (St == 1) {
    if (!Exists(mine)) return false;
    // The position is read before the mine is removed. The four splinters start at fixed offsets
    // from it, and St goes to 2, so splinter steps begin on the next frame.
    const int mx = X(mine), my = Y(mine);
    KillSprite(mine);
    SpawnExplosion(mx, my, explosion);
    for (int i = 0; i < 4; ++i)
      if (!Exists(s[i]))
        CreateSingle(kSplinterImages[i], s[i], 8, 5, mx + kSplinterStart[i][0], my + kSplinterStart[i][1], 0);
    St = 2;
    return false;
  }
  // Any touching splinter costs 250 energy this frame.
  if (Touches(s[0]) || Touches(s[1]) || Touches(s[2]) || Touches(s[3])) ChangeEnergy(-250);
  return true;
}

void MoveSplinter(int key, int i) {
  Field(SpriteX, key) += kSplinterMove[i][0];
  Y(key) += kSplinterMove[i][1];
}

}  // namespace

// The result is reversed: 0 means the sprite lies 47 to 73 right of and 49 to 103 below the view
// edges; 1 means outside, or no sprite.
int HeroAtSprite(int key) {
  if (!Exists(key)) return 1;
  const int x = X(key), y = Y(key);
  const int vx = EdgeXAbsPos, vy = EdgeYAbsPos;
  return vx + 47 <= x && x <= vx + 73 && vy + 49 <= y && y <= vy + 103 ? 0 : 1;
}

void SplinterMine(const SplinterMineArgs& args) {
  int& St = S(args.state_slot);
  const int s[4] = {args.s1, args.s2, args.s3, args.s4};
  if (!MineFrame(args.x1, args.x2, args.y1, args.y2, args.mine, s, args.x, args.y, St, args.explosion)) return;
  const int bursts[4] = {args.b1, args.b2, args.b3, args.b4};
  // Each splinter flies until St reaches its own value and bursts on that frame. Since St is 2 on
  // the first step, splinter 4 moves 6 times before bursting at 8, and splinter 3 moves 11 times.
  constexpr int kBurstAt[4] = {9, 12, 13, 8};
  for (int i = 0; i < 4; ++i) {
    if (!Exists(s[i])) continue;
    if (St < kBurstAt[i]) {
      MoveSplinter(s[i], i);
    } else if (St == kBurstAt[i]) {
      SpawnSmallExplosion(X(s[i]), Y(s[i]), bursts[i]);
      KillSprite(s[i]);
    }
  }
  St += 1;
  // After St passes 25 the mine is finished at -1, 24 frames after the splinters start.
  if (St > 25) St = -1;
}

void ChainMine(int x1, int x2, int y1, int y2, int mine, int s1, int s2, int s3, int s4, int x, int y, Slot state_slot,
               int explosion) {
  int& St = S(state_slot);
  const int s[4] = {s1, s2, s3, s4};
  // ChainMine splinters have no burst frame. Each flies until off screen, and St keeps counting
  // until none is left, then becomes -1.
  if (!MineFrame(x1, x2, y1, y2, mine, s, x, y, St, explosion)) return;
  bool any = false;
  for (int i = 0; i < 4; ++i) {
    if (!Exists(s[i])) continue;
    any = true;
    if (SpriteOffScreen(s[i]) == 1) KillSprite(s[i]);
    else MoveSplinter(s[i], i);
  }
  St += 1;
  if (!any) St = -1;
}

int SplinterHitsMine(int mine, int s1, int s2, int s3, int s4) {
  // As in HeroAtSprite, 0 means a hit: an existing splinter inside the box 16 wide and 32 high
  // from the mine's position. A missing mine counts as no hit.
  if (!Exists(mine)) return 1;
  const int mx = X(mine), my = Y(mine);
  for (int k : {s1, s2, s3, s4}) {
    if (!Exists(k)) continue;
    const int x = X(k), y = Y(k);
    if (mx <= x && x <= mx + 16 && my <= y && y <= my + 32) return 0;
  }
  return 1;
}

void MineChain() {
  // Splinter keys are computed as mine + 1 to mine + 4 from these mine keys.
  constexpr int kMines[4] = {7349, 7354, 7359, 7364};
  constexpr Slot kSlots[4] = {kChainMine1, kChainMine2, kChainMine3, kChainMine4};
  // Candidates by bursting mine, -1 ends a list.
  constexpr int kCandidates[4][3] = {{1, 2, -1}, {0, 2, 3}, {0, 1, 3}, {1, 2, -1}};
  for (int m = 0; m < 4; ++m) {
    // A mine is a source from state 2 on, when its splinters are out. Only candidates still in
    // state 0 are set off, and at most one per frame.
    if (S(kSlots[m]) < 2) continue;
    const int f = kMines[m] + 1;
    for (int c : kCandidates[m]) {
      if (c < 0) break;
      if (SplinterHitsMine(kMines[c], f, f + 1, f + 2, f + 3) == 0 && S(kSlots[c]) == 0) {
        S(kSlots[c]) = 1;
        return;
      }
    }
    return;
  }
}

void StraightDart(int x1, int x2, int y1, int y2, int key, int x0, int y0, int x1_end, int y1_end, Slot slot, int pause,
                  int burst) {
  // A negative T counts the pause; from 0 on, the dart is made or moved.
  int& T = S(slot);
  const int zone = ZoneOf(x1, x2, y1, y2);
  if (zone == kZoneBand) {
    KillSprite(key);
    T = 0;
    return;
  }
  if (zone != kZoneActive) return;
  if (T < 0) {
    T += 1;
    return;
  }
  if (!Exists(key)) {
    CreateSingle("UNT-GE", key, 16, 16, x0, y0, 0);
    Field(SpriteWidth, key) = 12;
    Field(SpriteHeight, key) = 12;
    return;
  }
  int& x = Field(SpriteX, key);
  int& y = Y(key);
  bool reached = false;
  // The direction comes from the two end points: right moves 2 per frame, while left, up and down
  // move 4. The position is clamped to the end point, which counts as reached.
  if (x0 < x1_end) {
    x += 2;
    if (x >= x1_end) x = x1_end, reached = true;
  } else if (x0 > x1_end) {
    x -= 4;
    if (x <= x1_end) x = x1_end, reached = true;
  } else if (y1_end < y0) {
    y -= 4;
    if (y <= y1_end) y = y1_end, reached = true;
  } else if (y1_end > y0) {
    y += 4;
    if (y >= y1_end) y = y1_end, reached = true;
  }
  const bool touch = Touches(key);
  if (touch) ChangeEnergy(-350);
  // Reaching the end and touching are handled alike with a burst and a pause, but only a touch
  // costs the 350.
  if (reached || touch) {
    SpawnSmallExplosion(X(key), Y(key), burst);
    T = -pause;
    KillSprite(key);
  }
}

void ProjectileVolley(const ProjectileVolleyArgs& args) {
  const int k1 = args.k1, k2 = args.k2, dx = args.dx;
  int& volley = S(args.slot);
  const int zone = ZoneOf(args.x1, args.x2, args.y1, args.y2);
  if (zone == kZoneBand) {
    KillSprite(k1);
    KillSprite(k2);
    volley = 0;
    return;
  }
  if (zone != kZoneActive) return;
  // The counter packs the volley number in thousands and the frame in the rest. Frames 3 and 27
  // launch the two shots, and frame 30 moves to frame 0 of the next thousand.
  const int v = volley + 1;
  volley = v;
  const int r = v % 1000;
  if (r == 3 && !Exists(k1)) CreateSingle("UNT-GE", k1, 16, 16, args.x, args.y, 0);
  if (r == 27 && !Exists(k2)) CreateSingle("UNT-GE", k2, 16, 16, args.x, args.y, 0);
  if (r == 30) {
    volley = v - 30 + 1000;
    // Example with volleys 2: the counter runs 1-30, then 1001-1030, then 2000 reaches 2 * 1000
    // and becomes -pause. While it is negative r is too, so no shot is launched until it passes 0.
    if (volley >= args.volleys * 1000) volley = -args.pause;
  }
  const int shots[2][2] = {{k1, args.b1}, {k2, args.b2}};
  for (const auto& p : shots) {
    if (!Exists(p[0])) continue;
    Field(SpriteX, p[0]) += dx;
    const int px = X(p[0]);
    const bool past = (dx < 0 && px < args.limit_x) || (dx > 0 && px > args.limit_x);
    const bool touch = Touches(p[0]);
    if (!past && !touch) continue;
    // The burst sits one step ahead of the shot; only a touch costs 500.
    SpawnSmallExplosion(px + dx, Y(p[0]), p[1]);
    KillSprite(p[0]);
    if (touch) ChangeEnergy(-500);
  }
}

void FanShooter(const FanShooterArgs& args) {
  int& O = S(args.own_slot);
  const int zone = ZoneOf(args.x1, args.x2, args.y1, args.y2);
  if (zone == kZoneBand) {
    for (int k : {args.f1, args.f2, args.f3}) KillSprite(k);
    return;
  }
  if (zone != kZoneActive) return;
  if (O < 0) {
    O += 1;
    return;
  }
  // The fan starts once the watched slot reaches 28, then runs on its own while O is 1 or more.
  if (!(S(args.watched_slot) >= 28 || O >= 1)) return;
  O += 1;
  const int keys[3] = {args.f1, args.f2, args.f3};
  // The three shots leave at O 1, 5 and 10, 15 pixels left of x. As they move by -3 they climb 2,
  // fly level or sink 2 per frame.
  constexpr int kAt[3] = {1, 5, 10};
  for (int i = 0; i < 3; ++i)
    if (O == kAt[i] && !Exists(keys[i])) {
      CreateSingle("UNT-GE", keys[i], 16, 16, args.x - 15, args.y, 1);
      Field(SpriteWidth, keys[i]) = 12;
      Field(SpriteHeight, keys[i]) = 12;
    }
  const int bursts[3] = {args.b1, args.b2, args.b3};
  constexpr int kDy[3] = {-2, 0, 2};
  bool any = false;
  for (int i = 0; i < 3; ++i) {
    const int k = keys[i];
    if (!Exists(k)) continue;
    any = true;
    Move(k, -3);
    Y(k) += kDy[i];
    const int kx = X(k), ky = Y(k);
    // Each shot has its own end test: the first ends past limit_x1 or above limit_y1, the second
    // past limit_x2 alone, and the third past limit_x3 or below limit_y3.
    bool end = i == 0   ? (kx < args.limit_x1 || ky < args.limit_y1)
               : i == 1 ? kx < args.limit_x2
                        : (kx < args.limit_x3 || ky > args.limit_y3);
    const bool touch = Touches(k);
    if (!end && !touch) continue;
    SpawnSmallExplosion(kx, ky, bursts[i]);
    KillSprite(k);
    if (touch) ChangeEnergy(-500);
  }
  // Once all three are gone after the last launch, O pauses 20 frames before the watched slot is
  // checked again.
  if (O > 10 && !any) O = -20;
}

void RisingArrowZone(const RisingArrowZoneArgs& args) {
  const int zone = ZoneOf(args.x1, args.x2, args.y1, args.y2);
  if (zone == kZoneActive) {
    // Outside the active and band zones nothing happens, so the arrow and its slot keep their
    // state.
    RisingArrow(args.arrow, args.x, args.y, args.trigger_x, args.trigger_y, args.slot, args.hold, args.pause);
  } else if (zone == kZoneBand) {
    KillSprite(args.arrow);
    S(args.slot) = 0;
  }
}

void DescendingArrow(const DescendingArrowArgs& args) {
  const int arrow = args.arrow;
  // t is one timeline: negative is the pause, 0-19 the retreat, 20 the removal, then args.hidden
  // frames hidden, then 21 frames pushing out, then -out.
  int& t = S(args.slot);
  const int zone = ZoneOf(args.x1, args.x2, args.y1, args.y2);
  if (zone == kZoneBand) {
    KillSprite(arrow);
    t = 0;
    return;
  }
  if (zone != kZoneActive) return;
  // Contact costs 30 energy per frame, in any phase.
  if (Touches(arrow)) ChangeEnergy(-30);
  const int vx = EdgeXAbsPos, vy = EdgeYAbsPos;
  if (t < 0) {
    t += 1;
  } else if (!Exists(arrow) && vx > args.trigger_x && args.trigger_y - 150 < vy && vy < args.trigger_y + 150 &&
             t < 20) {
    Create("PFEIL-UN", arrow, 20, 40, args.x, args.y, 0);
    Field(SpriteHeight, arrow) = 20;
    Clip(arrow, 1) = 40;
  } else if (t < 20) {
    // In each frame of this phase the arrow rises 1 and its second clip value shrinks by 1.
    if (Exists(arrow)) {
      Clip(arrow, 1) -= 1;
      Y(arrow) -= 1;
    }
    t += 1;
  } else if (t == 20) {
    KillSprite(arrow);
    t += 1;
  } else if (t < args.hidden + 20) {
    t += 1;
  } else if (t < args.hidden + 41) {
    // The second arrow starts 20 higher and 40 high with second clip value 20. It then moves down
    // 1 and grows that clip value by 1 each frame until it reaches 40, 20 frames into the 21-frame
    // phase.
    if (!Exists(arrow)) {
      Create("PFEIL-UN", arrow, 20, 40, args.x, args.y - 20, 0);
      Field(SpriteHeight, arrow) = 40;
      Clip(arrow, 1) = 20;
    }
    if (Clip(arrow, 1) < 40) {
      Clip(arrow, 1) += 1;
      Y(arrow) += 1;
    }
    t += 1;
  } else {
    t = -args.out;
  }
}
