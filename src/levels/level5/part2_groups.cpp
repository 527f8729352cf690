// The group monsters of level 5's second part: three goblins on the cliffs
// that hover around the hero, throw their arms and shoot; three jellyfish
// over the cave water that keep near him, dash away when shot and shoot;
// and a school of six piranhas that follows one recorded path out of a hole.
#include <array>

#include "engine/energy_score.h"
#include "levels/level5/level5_private.h"
#include "platform/loaders.h"

using level5p2::Create;
using level5p2::CreateSingle;
using level5p2::Field;
using level5p2::Show;
using namespace level5kit;

// ---------------------------------------------------------------- the piranhas' path

namespace {

// The path as runs of (pixels right, lines down) x count from its first point.
struct PathRun {
  // dx is in quarter steps of the path position p, where four steps of p make two units of x (x =
  // 2 * (p / 4), fine = p % 4). dy is in lines.
  int dx, dy, count;
};
// The run counts add up to 298, one step for each entry after the first, so the runs fill the
// array exactly.
constexpr PathRun kPathRuns[] = {
    {-2, 1, 18}, {0, 1, 8},    {-2, 1, 6}, {0, 1, 18},   {-2, 1, 5},  {0, 1, 10},  {-2, 1, 4}, {0, 1, 11},
    {-2, 1, 12}, {0, 1, 10},   {-2, 1, 6}, {0, 1, 21},   {-2, 0, 1},  {-2, 1, 18}, {0, 2, 1},  {0, 1, 4},
    {-2, 1, 16}, {-2, 0, 5},   {0, 1, 1},  {-2, 1, 2},   {-2, 0, 40}, {-2, 1, 7},  {-2, 0, 5}, {-2, -1, 24},
    {-2, 0, 1},  {-2, -1, 11}, {0, 0, 1},  {-2, -1, 15}, {-2, 1, 10}, {-4, 0, 1},  {-2, 1, 5}, {0, 0, 1},
};
// This start position gives x = 2 * (5850 / 4) = 2924 and fine = 5850 % 4 = 2, as the first
// static_assert checks.
constexpr int kPathStartPixel = 2 * 2924 + 2;
constexpr int kPathStartY = 2128;

constexpr std::array<PiranhaPathEntry, kPiranhaPathLength> BuildPath() {
  std::array<PiranhaPathEntry, kPiranhaPathLength> path{};
  int p = kPathStartPixel, y = kPathStartY, n = 0;
  path[n++] = {2 * (p / 4), y, p % 4};
  for (const PathRun& r : kPathRuns)
    for (int i = 0; i < r.count && n < kPiranhaPathLength; ++i) {
      p += r.dx;
      y += r.dy;
      path[n++] = {2 * (p / 4), y, p % 4};
    }
  return path;
}
}  // namespace

// The whole table is evaluated at compile time. The two static_asserts pin its first and last
// entries, so any change to the runs or the start must keep them true.
constexpr std::array<PiranhaPathEntry, kPiranhaPathLength> PiranhaPath = BuildPath();
static_assert(PiranhaPath[0].x == 2924 && PiranhaPath[0].y == 2128 && PiranhaPath[0].fine == 2);
static_assert(PiranhaPath[298].x == 2712 && PiranhaPath[298].y == 2272 && PiranhaPath[298].fine == 0);

namespace {

// Moves toward v by 2 when it is more than 2 away.
int Toward(int from, int to) { return from < to - 2 ? 2 : from > to + 2 ? -2 : 0; }

// One bounce step between lo and hi: direction 0 goes toward lo by the
// step, 1 toward hi; at a bound the direction turns and nothing moves.
int Bounce(int& dir, int v, int lo, int hi, int step) {
  // The bound is tested before the step. A value one unit inside lo, stepping by 2, ends one unit
  // past lo, and the turn happens on the next call.
  if (dir == 0) {
    if (v <= lo) {
      dir = 1;
      return 0;
    }
    return -step;
  }
  if (v >= hi) {
    dir = 0;
    return 0;
  }
  return step;
}

bool OutsideChase(int x1, int y1, int x2, int y2) {
  const int vx = EdgeXAbsPos, vy = EdgeYAbsPos;
  // The chase box is inclusive: a hero exactly on its edge still counts as inside.
  return vx < x1 || vx > x2 || vy < y1 || vy > y2;
}

// A monster's shot moving 2 units right (direction 0) or left; a touch
// bursts it for 200, off screen it goes. True when it hit the hero.
bool StraightShot(int shot, int direction, int burst) {
  if (!Exists(shot)) return false;
  // The shot moves before the touch test, so a hit is judged at its new position.
  Field(SpriteX, shot) += direction == 0 ? 2 : -2;
  if (Touches(shot)) {
    SpawnSmallExplosion(X(shot) - 2, Y(shot) - 4, burst);
    KillSprite(shot);
    ChangeEnergy(-200);
    return true;
  }
  // A shot that leaves the screen without a hit returns false.
  if (SpriteOffScreen(shot) == 1) KillSprite(shot);
  return false;
}

}  // namespace

// ---------------------------------------------------------------- goblins

void MoveSpriteTriple(int a, int b, int c, int dx, int dy) {
  for (int k : {a, b, c}) {
    // Absent keys are skipped, so a group with a missing part still moves its remaining sprites.
    if (!Exists(k)) continue;
    Move(k, dx);
    Y(k) += dy;
  }
}

void MoveSpritePair(int a, int b, int dx, int dy) {
  for (int k : {a, b}) {
    if (!Exists(k)) continue;
    Move(k, dx);
    Y(k) += dy;
  }
}

void GoblinArm(int body, int hand, int arm, int tick, int x, int y) {
  // The first call only creates the body and its hand, with the hand 11 units right, 8 lines down
  // and fine 2. Animation starts on a later call.
  if (!Exists(body)) {
    Create("KOBOLD-1", body, 32, 32, x, y, 1);
    if (!Exists(hand)) {
      CreateSingle("KOB-H-1", hand, 16, 22, x + 11, y + 8, 0);
      Field(SpriteFineX, hand) = 2;
    }
    return;
  }
  // Only ticks that are multiples of 4 change the picture, so stage tick / 4 holds for four
  // frames.
  if (tick % 4 != 0) return;
  switch (tick / 4) {
    case 0: Show(hand, "KOB-H-1"); break;
    case 1: Show(hand, "KOB-H-2"); break;
    case 2:
      Show(hand, "KOB-H-3a");
      if (!Exists(arm)) {
        // The arm sits two fine steps right of the body plus ten units, with any carry going into
        // x. A body at fine 3 gives fine 5, so the arm is at X + 12 with fine 1.
        const int fine = Field(SpriteFineX, body) + 2;
        CreateSingle("KOB-H-3b", arm, 16, 16, X(body) + 10 + 2 * (fine / 4), Y(body) + 30, 0);
        Field(SpriteFineX, arm) = fine % 4;
      }
      break;
    case 3:
      Show(hand, "KOB-H-4a");
      Show(arm, "KOB-H-4b");
      break;
    case 4:
      Show(hand, "KOB-H-5");
      KillSprite(arm);
      break;
    case 5: Show(hand, "KOB-H-6"); break;
    default: break;
  }
}

void GoblinTrio(const GoblinTrioArgs& a) {
  const int zone = ZoneOf(a.x1, a.x2, a.y1, a.y2);
  if (zone == kZoneBand) {
    for (const auto& g : a.keys)
      for (int k : g) KillSprite(k);
    for (int k : a.shots) KillSprite(k);
    return;
  }
  if (zone != kZoneActive) return;
  int& T = S(a.tick_slot);
  T += 1;
  // T runs through 2..23. Goblin i is given T - i, so the three goblins animate one frame apart
  // and their ticks stay within 0..23.
  if (T > 23) T = 2;
  for (int i = 0; i < 3; ++i)
    if (S(a.hit_slots[i]) >= 0) GoblinArm(a.keys[i][0], a.keys[i][1], a.keys[i][2], T - i, a.home[i][0], a.home[i][1]);
  for (int i = 0; i < 3; ++i) {
    // A hit slot over 5 kills the goblin's three parts (with an explosion if its body is still
    // there) and sets the slot to -1. All later loops skip that goblin.
    if (S(a.hit_slots[i]) <= 5) continue;
    if (Exists(a.keys[i][0])) SpawnExplosion(X(a.keys[i][0]), Y(a.keys[i][0]), a.explosions[i]);
    for (int k : a.keys[i]) KillSprite(k);
    S(a.hit_slots[i]) = -1;
  }
  // Shots keep flying after their goblin has died.
  for (int i = 0; i < 3; ++i) StraightShot(a.shots[i], S(a.shot_dir_slots[i]), a.bursts[i]);
  const int vx = EdgeXAbsPos, vy = EdgeYAbsPos;
  const bool away = OutsideChase(a.chase_x1, a.chase_y1, a.chase_x2, a.chase_y2);
  constexpr int kSteps[3][2] = {{2, 2}, {1, 1}, {2, 3}};
  for (int i = 0; i < 3; ++i) {
    const int body = a.keys[i][0];
    if (S(a.hit_slots[i]) < 0 || !Exists(body)) continue;
    const int bx = X(body), by = Y(body);
    // With the hero outside the chase box, each goblin resets to its plain picture and drifts home
    // by 2 units and 2 lines a frame.
    if (away) {
      Show(body, "KOBOLD-1");
      MoveSpriteTriple(body, a.keys[i][1], a.keys[i][2], Toward(bx, a.home[i][0]), Toward(by, a.home[i][1]));
      continue;
    }
    const int dx = Bounce(S(a.dir_slots[i][0]), bx, a.min_x, a.max_x, kSteps[i][0]);
    const int dy = Bounce(S(a.dir_slots[i][1]), by, a.min_y, a.max_y, kSteps[i][1]);
    MoveSpriteTriple(body, a.keys[i][1], a.keys[i][2], dx, dy);
    int& cool = S(a.cooldown_slots[i]);
    // The cooldown is set to -8 on a shot. It counts up through KOBOLD-2 for four frames, KOBOLD-3
    // for four frames, and ends on KOBOLD-1 at 0. It does not hold back the next shot.
    if (cool < 0) {
      cool += 1;
      if (cool == -4) Show(body, "KOBOLD-3");
      if (cool == 0) Show(body, "KOBOLD-1");
    }
    const int ny = Y(body), nx = X(body);
    // A goblin fires when its body is 52..54 lines below the hero's view y and its shot is gone.
    // The shot goes right (0) if the goblin is left of vx + 70, and left otherwise.
    if (vy + 52 <= ny && ny <= vy + 54 && !Exists(a.shots[i])) {
      CreateSingle("KOB-SCH", a.shots[i], 16, 16, nx + 2, ny + 6, 0);
      S(a.shot_dir_slots[i]) = nx < vx + 70 ? 0 : 1;
      Show(body, "KOBOLD-2");
      cool = -8;
    }
  }
}

// ---------------------------------------------------------------- jellyfish

void JellyfishHalves(int left, int right, int tick, int x, int y) {
  if (!Exists(left)) {
    Create("QUALLE-1", left, 20, 40, x, y, 1);
    if (!Exists(right)) Create("QUALLE-2", right, 20, 40, x + 10, y, 1);
    return;
  }
  // T runs through 2..11 here. Ticks 0, 4 and 8 pick stages 0, 1 and 2, and stage 2 restores the
  // resting pictures.
  if (tick % 4 != 0) return;
  constexpr const char* kStages[3][2] = {{"QUALLE-3", "QUALLE-4"}, {"QUALLE-5", "QUALLE-6"}, {"QUALLE-1", "QUALLE-2"}};
  const int stage = tick / 4;
  if (stage < 0 || stage > 2) return;
  Show(left, kStages[stage][0]);
  Show(right, kStages[stage][1]);
}

void JellyfishTrio(const JellyfishTrioArgs& a) {
  const int zone = ZoneOf(a.x1, a.x2, a.y1, a.y2);
  if (zone == kZoneBand) {
    for (const auto& j : a.keys)
      for (int k : j) KillSprite(k);
    for (int k : a.shots) KillSprite(k);
    return;
  }
  if (zone != kZoneActive) return;
  int& T = S(a.tick_slot);
  T += 1;
  if (T > 11) T = 2;
  for (int i = 0; i < 3; ++i)
    if (S(a.hit_slots[i]) >= 0) JellyfishHalves(a.keys[i][0], a.keys[i][1], T - i, a.home[i][0], a.home[i][1]);
  for (int i = 0; i < 3; ++i) {
    if (S(a.hit_slots[i]) <= 5) continue;
    if (Exists(a.keys[i][0])) SpawnExplosion(X(a.keys[i][0]), Y(a.keys[i][0]), a.explosions[i]);
    KillSprite(a.keys[i][0]);
    KillSprite(a.keys[i][1]);
    S(a.hit_slots[i]) = -1;
  }
  for (int i = 0; i < 3; ++i) {
    int& state = S(a.shot_state_slots[i]);
    // A negative state is the pause after a hit. It counts up by one a frame, and the jellyfish
    // cannot fire until it is back at 0 or more.
    if (state < 0) {
      state += 1;
      continue;
    }
    // A hit on the hero starts a pause of shot_pause frames; a value of 50 blocks firing for 50
    // frames.
    if (StraightShot(a.shots[i], state, a.bursts[i])) state = -a.shot_pause;
  }
  const int vx = EdgeXAbsPos, vy = EdgeYAbsPos;
  const bool away = OutsideChase(a.chase_x1, a.chase_y1, a.chase_x2, a.chase_y2);
  constexpr int kSteps[3][2] = {{1, 2}, {1, 1}, {2, 3}};
  for (int i = 0; i < 3; ++i) {
    const int left = a.keys[i][0], right = a.keys[i][1];
    int& dash = S(a.dash_slots[i]);
    // Leaving the chase box clears every dash, including those of dead jellyfish.
    if (away) dash = 0;
    if (S(a.hit_slots[i]) < 0 || !Exists(left)) continue;
    const int jx = X(left), jy = Y(left);
    if (away) {
      MoveSpritePair(left, right, Toward(jx, a.home[i][0]), Toward(jy, a.home[i][1]));
      continue;
    }
    int& xdir = S(a.dir_slots[i][0]);
    // The x direction turns toward the hero when he is left of x - 46 or right of x - 85 and there
    // is room inside the bounds. Only jellyfish 0 keeps its direction while dashing.
    if (i != 0 || dash == 0) {
      if (jx < vx + 46 && xdir == 0 && jx < a.max_x - 16) xdir = 1;
      else if (jx > vx + 85 && xdir == 1 && jx > a.min_x + 16) xdir = 0;
    }
    int dx;
    // A dash replaces the bounce step with 8 units a frame. It moves left while the dash slot is
    // positive and right while it is negative, and counts toward 0 either way; the y bounce goes
    // on as usual.
    if (dash > 0) {
      dx = -8;
      dash -= 1;
    } else if (dash < 0) {
      dx = 8;
      dash += 1;
    } else {
      dx = Bounce(xdir, jx, a.min_x, a.max_x, kSteps[i][0]);
    }
    const int dy = Bounce(S(a.dir_slots[i][1]), jy, a.min_y, a.max_y, kSteps[i][1]);
    MoveSpritePair(left, right, dx, dy);
    const int nx = X(left), ny = Y(left);
    int& state = S(a.shot_state_slots[i]);
    // Firing uses the same height rule as the goblins, with the extra check that no pause is
    // running. The new state is the direction, 1 when the jellyfish is at or right of vx + 70.
    if (vy + 52 <= ny && ny <= vy + 54 && !Exists(a.shots[i]) && state >= 0) {
      Create("QU-SCHU", a.shots[i], 16, 16, nx + 2, ny + 6, 0);
      state = nx >= vx + 70 ? 1 : 0;
    }
  }
}

// ---------------------------------------------------------------- piranhas

namespace {

struct PiranhaLook {
  int start, period, first, second;  // "PIRAN_1" at K mod period = first, "PIRAN_2" at second
};
// The fish start at K = 1, 25, 50, 75, 100 and 125. Fish 0, with period 8, shows PIRAN_1 at K % 8
// == 0 and PIRAN_2 at K % 8 == 4.
constexpr PiranhaLook kSchool[6] = {{1, 8, 0, 4},  {25, 10, 0, 5}, {50, 9, 0, 4},
                                    {75, 7, 1, 4}, {100, 8, 4, 0}, {125, 4, 2, 0}};

void ShowPiranha(int key, const char* left, const char* right) {
  const int e = FindSprite(key);
  if (e < 0) return;
  // Both image fields of the sprite entry are set straight from the level's image slots; a missing
  // sprite is left alone.
  SpriteImage[e] = ImageSlots[Level5Slot(left)];
  SpriteImage2[e] = ImageSlots[Level5Slot(right)];
}

}  // namespace

void PiranhaSchool(const PiranhaSchoolArgs& args) {
  int& K = S(args.counter_slot);
  // During the pause nothing happens at all, not even the band kill, until K is back at 0.
  if (K < 0) {
    K += 1;
    return;
  }
  const int keys[6] = {args.k1, args.k2, args.k3, args.k4, args.k5, args.k6};
  const int zone = ZoneOf(args.x1, args.x2, args.y1, args.y2);
  if (zone == kZoneBand) {
    for (int k : keys) KillSprite(k);
    return;
  }
  if (zone != kZoneActive) return;
  // The snapshot is taken before this frame's creations. A fish made this frame is not moved or
  // touched until the next frame, and it does not count in `any`.
  bool existed[6];
  bool any = false;
  for (int i = 0; i < 6; ++i) {
    existed[i] = Exists(keys[i]);
    any = any || existed[i];
  }
  K += 1;
  const int vx = EdgeXAbsPos;
  for (int i = 0; i < 6; ++i) {
    const PiranhaLook& p = kSchool[i];
    const int key = keys[i];
    // New fish appear only while the view x is left of 2806, and each fish only on its own start
    // count.
    if (K == p.start && !existed[i] && vx < 2806) {
      CreateSprite(ImageSlots[Level5Slot("PIRAN_1a")], ImageSlots[Level5Slot("PIRAN_1b")], key, 32, 32, 2926, 2127, 1);
      Field(SpriteHeight, key) = 16;
    }
    if (!existed[i]) continue;
    // Each touching fish drains 150 energy per frame.
    if (Touches(key)) ChangeEnergy(-150);
    if (K % p.period == p.first) ShowPiranha(key, "PIRAN_1a", "PIRAN_1b");
    if (K % p.period == p.second) ShowPiranha(key, "PIRAN_2a", "PIRAN_2b");
    const int step = K - p.start;
    // Steps 0..298 place the fish exactly on the path. After that it moves with Move(-3) each
    // frame and is killed once it is off screen and left of vx + 50.
    if (step <= kPiranhaPathLength - 1) {
      if (step < 0) continue;
      Field(SpriteX, key) = PiranhaPath[step].x;
      Y(key) = PiranhaPath[step].y;
      Field(SpriteFineX, key) = PiranhaPath[step].fine;
    } else {
      Move(key, -3);
      if (SpriteOffScreen(key) == 1 && X(key) < vx + 50) KillSprite(key);
    }
  }
  // With no fish alive at the start of the frame, the school waits `pause` frames. On the very
  // first run this also happens on the frame that creates fish 0, so that fish waits out a pause
  // before it sets off.
  if (!any) K = -args.pause;
}
