// The two large creatures of level 5 that grow out of the ground: the one
// that rises when the hero comes near and grabs him (drawn by the RM body
// routine), and the one that stands, fires volleys that follow the hero's
// height, grabs him too and can be shot to death (the RS body routine).
// Each body is ten sprites placed and row-clipped for a sink depth from 0
// (fully out) to 60 (gone) below its ground line y + 60.
#include "engine/energy_score.h"
#include "engine/overlay.h"
#include "levels/level5/level5_private.h"
#include "platform/controls.h"

using level5p2::Clip;
using level5p2::Create;
using level5p2::Show;
using namespace level5kit;

namespace {

// Positions and pictures of one kind of body.
struct BodyKind {
  int hand_dx;   // hand at x + hand_dx
  int lower_dx;  // lower segment i at x + lower_dx + 8 i
  int grip_dx;   // grip at x + grip_dx
  const char* lower[4];
  const char* frames[3][5];  // upper 1..4 and the hand, by frame
};
constexpr BodyKind kRm{36,
                       10,
                       30,
                       {"RM1", "RM2", "RM3", "RM4"},
                       {{"RM5", "RM6", "RM7", "RM8", "RM9"},
                        {"RM10", "RM11", "RM12", "RM13", "RM14"},
                        {"RM15", "RM16", "RM17", "RM18", "RM19"}}};
constexpr BodyKind kRs{-4,
                       4,
                       0,
                       {"RS1", "RS2", "RS3", "RS4"},
                       {{"RS5", "RS6", "RS7", "RS8", "RS14"},
                        {"RS10", "RS11", "RS12", "RS13", "RS9"},
                        {"RS15", "RS16", "RS17", "RS18", "RS19"}}};

bool AllExist(int first, int count) {
  for (int i = 0; i < count; ++i)
    if (!Exists(first + i)) return false;
  return true;
}

// Places a group at line `at`, clipped to its top `rows` rows (-1 whole),
// or with rows 0 hides and kills it.
void PlaceGroup(int first, int count, int at, int rows) {
  for (int i = 0; i < count; ++i) {
    Clip(first + i) = rows;
    if (rows == 0) {
      KillSprite(first + i);
    } else {
      Y(first + i) = at;
    }
  }
}

void BodyParts(const BodyKind& b, int x, int y, int k0, int d, int e) {
  const int hand = k0 + 4, lower = k0 + 5, grip = k0 + 9;
  if (e < 60 && !Exists(k0))
    for (int i = 0; i < 4; ++i)
      if (!Exists(k0 + i)) Create(b.frames[0][i], k0 + i, 20, 40, x + 10 * i, y, 0);
  if (e < 41 && !Exists(hand)) Create(b.frames[0][4], hand, 16, 22, x + b.hand_dx, y + 19, 0);
  if (e < 20 && !Exists(lower))
    for (int i = 0; i < 4; ++i)
      if (!Exists(lower + i)) Create(b.lower[i], lower + i, 16, 22, x + b.lower_dx + 8 * i, y + 40, 0);
  for (int i = 0; i < 4; ++i) Show(k0 + i, b.frames[d][i]);
  Show(hand, b.frames[d == 2 ? 0 : d][4]);
  if (AllExist(lower, 4)) {
    if (e == 0) PlaceGroup(lower, 4, y + 40, -1);
    else if (e < 20) PlaceGroup(lower, 4, y + 40 + e, 20 - e);
    else PlaceGroup(lower, 4, 0, 0);
  }
  if (AllExist(k0, 4)) {
    if (e <= 20) PlaceGroup(k0, 4, y + e, -1);
    else if (e <= 59) PlaceGroup(k0, 4, y + e, 60 - e);
    else PlaceGroup(k0, 4, 0, 0);
  }
  if (Exists(hand)) {
    if (e < 20) PlaceGroup(hand, 1, y + e + 19, -1);
    else if (e < 41) PlaceGroup(hand, 1, y + e + 19, 41 - e);
    else PlaceGroup(hand, 1, 0, 0);
  }
  if (d != 2) return;
  if (!Exists(grip)) {
    Create(b.frames[2][4], grip, 16, 22, x + b.grip_dx, y + 40, 0);
    Move(grip, 2);
  }
  if (e == 0) PlaceGroup(grip, 1, y + 40, -1);
  else if (e < 20) PlaceGroup(grip, 1, y + 40 + e, 20 - e);
  else Clip(grip) = 0;
}

void HoldTheHero() {
  HeroShown = 0;
  JoyX = StickRightEdge;
  JoyY = StickUpEdge;
  ChangeEnergy(-100);
}

// A ground monster's shot ends: a burst and 100 energy at the hero, else a
// small burst.
void GroundShotEnds(int shot, bool at_hero, int burst) {
  if (at_hero) {
    SpawnExplosion(X(shot) - 4, Y(shot) - 7, burst);
    ChangeEnergy(-100);
  } else {
    SpawnSmallExplosion(X(shot), Y(shot) - 2, burst);
  }
  KillSprite(shot);
}

// Once all three shots are gone, a cycle past 30 turns into the pause.
void GroundCycleEnds(const int (&shots)[3], int& cycle, int pause) {
  if (!Exists(shots[0]) && !Exists(shots[1]) && !Exists(shots[2]) && cycle > 30) cycle = -pause;
}

// A beaten ground monster sinks (hit slot -1 .. -61, then -100 for dead),
// bursting at the listed values when it has explosion keys (E1..E7).
void GroundMonsterSinks(void (*parts)(int, int, int, int, int), int x, int y, int k0, int& H, const int* explosions) {
  parts(x, y, k0, 1, -H);
  if (H < -61) H = -100;
  if (explosions == nullptr || !Exists(k0)) return;
  struct Burst {
    int h, dx, dy, e;
  };
  constexpr Burst kBursts[] = {{-58, 30, -10, 4}, {-58, 15, -9, 5}, {-56, 5, -8, 3}, {-54, 45, 0, 7},
                               {-47, 35, 5, 6},   {-42, 25, 2, 2},  {-39, 10, 0, 1}, {-2, 10, 0, 1},
                               {-28, 15, 4, 5},   {-24, 30, 2, 4},  {-20, 5, 18, 3}, {-8, 20, 32, 2}};
  const int sx = X(k0), sy = Y(k0);
  for (const Burst& b : kBursts)
    if (H == b.h) SpawnExplosion(sx + b.dx, sy + b.dy, explosions[b.e - 1]);
}

// The RM creature of the third part; `bursts` false for its silent first
// appearance.
void RmFrame(const RmMonsterArgs& a, bool bursts) {
  const int zone = ZoneOf(a.x1, a.x2, a.y1, a.y2);
  if (zone == kZoneBand) {
    for (int k = a.k0; k <= a.k0 + 9; ++k) KillSprite(k);
    for (int k : a.shots) KillSprite(k);
    return;
  }
  if (zone != kZoneActive) return;
  int& C = S(a.shot_slot);
  int& G = S(a.grab_slot);
  int& H = S(a.hit_slot);
  int& R = S(a.rise_slot);
  const int reference = a.reference_y + (CameraMode == 0 ? AddVehY : 0);
  if (R >= 0) {
    R += 1;
    if (R < 60) RmCreatureParts(a.x, a.y, a.k0, 0, 60 - R);
    else R = -1;
    return;
  }
  const int hx = EdgeXAbsPos + AddVehX, hy = EdgeYAbsPos + AddVehY;
  if (hx + 23 < a.x && a.x < hx + 63 && a.y < hy + 104 && hy + 104 < a.y + 60 && G != 1 && H >= 0) {
    G = 1;
    DetachHeroOverlay();
  }
  if (-100 < H && H < 0) H -= 1;
  else if (H > a.hit_limit) H = -1;
  const int w = a.speed_x < EdgeXAbsPos ? 1 : 2;
  const int ty = S(a.target_y_slot), tx = S(a.target_x_slot);
  for (int i = 0; i < 3; ++i) {
    const int shot = a.shots[i];
    if (!Exists(shot)) continue;
    Move(shot, 4);
    if (SpriteOffScreen(shot) == 1) KillSprite(shot);
    if (ty + 6 < reference) Y(shot) -= w;
    if (reference < ty - 6) Y(shot) += w;
    const bool touch = Touches(shot);
    if ((touch && X(shot) > hx + 62) || X(shot) > tx + 58) GroundShotEnds(shot, touch, a.shot_bursts[i]);
  }
  GroundCycleEnds(a.shots, C, a.pause);
  if (H <= -100) return;
  if (H < 0) {
    GroundMonsterSinks(RmCreatureParts, a.x, a.y, a.k0, H, bursts ? a.explosions : nullptr);
    return;
  }
  if (G == 1) {
    HoldTheHero();
    RmCreatureParts(a.x, a.y, a.k0, 2, 0);
    return;
  }
  C += 1;
  for (int i = 0; i < 3; ++i) {
    if (C != 10 * (i + 1)) continue;
    if (i == 0) {
      S(a.target_y_slot) = hy;
      S(a.target_x_slot) = hx;
    }
    if (!Exists(a.shots[i])) {
      CreateSingle("RS_SCHU", a.shots[i], 16, 22, a.x + 22, a.y + 8);
      level5p2::Field(SpriteHeight, a.shots[i]) = 14;
    }
  }
  const bool open = (6 < C && C < 13) || (16 < C && C < 23) || (26 < C && C <= 32);
  RmCreatureParts(a.x, a.y, a.k0, open ? 1 : 0, 0);
}

}  // namespace

void RmCreatureParts(int x, int y, int k0, int frame, int depth) { BodyParts(kRm, x, y, k0, frame, depth); }
void RmMonster(const RmMonsterArgs& a) { RmFrame(a, true); }
void SilentRmMonster(const RmMonsterArgs& a) { RmFrame(a, false); }
void RsCreatureParts(int x, int y, int k0, int frame, int depth) { BodyParts(kRs, x, y, k0, frame, depth); }

void CaptureHero(const CaptureHeroArgs& args) {
  const int x = args.x, y = args.y, k0 = args.k0;
  int& P = S(args.phase_slot);
  int& Q = S(args.toggle_slot);
  int& G = S(args.captured_slot);
  const int zone = ZoneOf(args.x1, args.x2, args.y1, args.y2);
  if (zone == kZoneBand) {
    for (int k = k0; k <= k0 + 9; ++k) KillSprite(k);
    return;
  }
  if (zone != kZoneActive) return;
  const int vx = EdgeXAbsPos, vy = EdgeYAbsPos;
  if (G == 1) {
    HoldTheHero();
    if (P < 240) RmCreatureParts(x, y, k0, 2, P < 61 ? 61 - P : P < 180 ? 0 : P - 180);
    return;
  }
  if (P < 0) {
    P += 1;
    if (P == 0 && vy > args.view_line) P = -1;
    return;
  }
  Q += 1;
  if (Q >= 30) Q = 0;
  const int f = Q < 15 ? 0 : 1;
  P += 1;
  if (vy > args.view_line) {
    if (P < 61) P = 240 - P;
    else if (P < 180) P = 180;
    P += 1;
  }
  int top;
  if (P <= 60) {
    RmCreatureParts(x, y, k0, f, 61 - P);
    top = y + 61 - P;
  } else if (P < 180) {
    RmCreatureParts(x, y, k0, f, 0);
    top = y;
  } else if (P <= 240) {
    RmCreatureParts(x, y, k0, f, P - 180);
    top = y + P - 180;
  } else {
    RmCreatureParts(x, y, k0, 1, 999);
    P = -args.pause;
    return;
  }
  if (vx + 23 < x && x < vx + 60 && top < vy + 104 && vy + 104 < y + 60) G = 1;
}

void RsMonster(const RsMonsterArgs& a) {
  int& S_ = S(a.shot_slot);
  int& G = S(a.captured_slot);
  int& H = S(a.hit_slot);
  const int zone = ZoneOf(a.x1, a.x2, a.y1, a.y2);
  if (zone == kZoneBand) {
    for (int k = a.k0; k <= a.k0 + 9; ++k) KillSprite(k);
    for (int k : a.shots) KillSprite(k);
    return;
  }
  if (zone != kZoneActive) return;
  const int vx = EdgeXAbsPos, vy = EdgeYAbsPos;
  if (vx + 23 < a.x && a.x < vx + 63 && a.y < vy + 104 && vy + 104 < a.y + 60 && G != 1 && H >= 0) G = 1;
  if (-100 < H && H < 0) H -= 1;
  else if (H > a.hits) H = -1;
  const int k = vx < a.speed_line ? 1 : 2;
  const int saved_y = S(a.saved_y_slot), saved_x = S(a.saved_x_slot);
  for (int i = 0; i < 3; ++i) {
    const int shot = a.shots[i];
    if (!Exists(shot)) continue;
    level5p2::Field(SpriteX, shot) -= 2;
    if (SpriteOffScreen(shot) == 1) KillSprite(shot);
    if (saved_y + 6 < a.height_line) Y(shot) -= k;
    if (saved_y - 6 > a.height_line) Y(shot) += k;
    const bool touch = Touches(shot);
    if ((touch && X(shot) < vx + AddVehX + 78) || X(shot) < saved_x + 74) GroundShotEnds(shot, touch, a.bursts[i]);
  }
  GroundCycleEnds(a.shots, S_, a.shot_pause);
  if (H <= -100) return;
  if (H < 0) {
    GroundMonsterSinks(RsCreatureParts, a.x, a.y, a.k0, H, a.explosions);
    return;
  }
  int frame;
  if (G == 1) {
    HoldTheHero();
    frame = 2;
  } else {
    S_ += 1;
    for (int i = 0; i < 3; ++i) {
      if (S_ != 10 * (i + 1)) continue;
      if (i == 0) {
        S(a.saved_y_slot) = vy;
        S(a.saved_x_slot) = vx + AddVehX;
      }
      if (!Exists(a.shots[i])) {
        Create("RS_SCHU", a.shots[i], 16, 22, a.x + 6, a.y + 8, 0);
        level5p2::Field(SpriteHeight, a.shots[i]) = 14;
      }
    }
    frame = (6 < S_ && S_ < 13) || (16 < S_ && S_ < 23) || (26 < S_ && S_ <= 32) ? 0 : 1;
  }
  RsCreatureParts(a.x, a.y, a.k0, frame, 0);
}
