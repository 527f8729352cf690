// Level 4's take-extra hooks: what a picked-up extra does depends on its
// kind, the part and where the hero stands. The first matching rule of the
// part's table applies; most leave a flag in ScriptSlots so that the part
// scripts do not offer that extra again.
#include "engine/energy_score.h"
#include "engine/game_state.h"
#include "levels/level4/level4.h"
#include "levels/level4/level4_private.h"

namespace {

// Points for each matched rule, except protection rules.
constexpr int kRulePoints = 150;
// Bounds are excluded, so A..N admits any view position between the two.
constexpr int kAnywhere = -100000;
constexpr int kNowhere = 100000;

enum class Effect { kNone, kEnergy, kLife, kShots, kCapacity, kRapidFire, kProtection, kTimer };

// A rule: the kind, the view box (bounds excluded), the effect with its
// amount, the flag slot (-1 none) and its value, and the hook's result.
struct Rule {
  int kind;
  int x_low, x_high, y_low, y_high;
  Effect effect;
  int amount;
  int flag, value;
  int result;
};

constexpr int A = kAnywhere, N = kNowhere;
using E = Effect;

// The first rule with the kind whose box holds the view wins. Kind 43 at view x 4500, y 400 misses
// the 4750..5200 rule and meets the 4400-on rule below 450, giving 4000 energy before the later
// rules are looked at.
constexpr Rule kPart1Rules[] = {
    {23, A, N, A, N, E::kNone, 0, 354, 1, 1},
    {43, 350, 650, A, N, E::kEnergy, 5000, 263, 1, 1},
    {43, 1250, 1500, A, N, E::kEnergy, 5000, 264, 1, 1},
    {21, 1600, 1850, A, N, E::kRapidFire, 0, 265, 1, 1},
    {33, 2000, 2400, A, N, E::kCapacity, 0, 266, 1, 1},
    {22, 2000, 2400, A, N, E::kShots, 0, 267, 1, 1},
    {43, 4750, 5200, A, N, E::kEnergy, 5000, 268, 1, 1},
    {41, A, N, A, N, E::kNone, 0, 81, 1, 0},
    {43, 4400, N, A, 450, E::kEnergy, 4000, 118, 1, 1},
    {43, A, N, A, 700, E::kEnergy, 2500, 82, 1, 1},
    {43, A, N, 700, N, E::kEnergy, 2500, 89, 1, 1},
};

constexpr Rule kPart2Rules[] = {
    {16, A, N, A, N, E::kNone, 0, 344, 1, 0},   {15, A, N, A, N, E::kNone, 0, -1, 0, 0},
    {43, A, N, A, N, E::kEnergy, 4000, 134, 1, 1}, {26, A, N, A, N, E::kLife, 0, 133, 1, 1},
    {27, A, N, A, N, E::kLife, 0, 135, 1, 1},   {44, A, N, A, N, E::kLife, 0, 298, 1, 1},
};

// Kind 33 at view x 2000, y 300 fails the first rule, which needs y above 370, and reaches the
// 1800..2300 rule below 340, setting flag 184.
constexpr Rule kPart3Rules[] = {
    {33, 1780, 2300, 370, N, E::kCapacity, 0, 401, 0, 1},
    {12, 1780, 2300, A, N, E::kEnergy, 7000, 401, 0, 1},
    {21, 600, 1000, A, N, E::kRapidFire, 0, 362, 2, 1},
    {22, 600, 1000, A, N, E::kShots, 0, 361, 2, 1},
    {19, A, 600, A, N, E::kProtection, 150, 316, -1, 1},
    {16, 1500, N, A, N, E::kNone, 0, 317, -1, 0},
    {26, A, 400, A, N, E::kLife, 0, 312, 1, 1},
    {27, A, 400, A, N, E::kLife, 0, 313, 1, 1},
    {43, A, 400, A, N, E::kEnergy, 7000, 314, 1, 1},
    {15, 1799, 3000, A, N, E::kNone, 0, 201, -1, 0},
    {15, 1600, 1800, A, N, E::kNone, 0, 194, -1, 0},
    {43, 1800, 2300, A, 340, E::kEnergy, 5000, 183, 1, 1},
    {33, 1800, 2300, A, 340, E::kCapacity, 0, 184, 1, 1},
    {22, 1800, 2300, A, 340, E::kShots, 0, 185, 1, 1},
    {43, A, N, A, 250, E::kEnergy, 5000, 179, 1, 1},
    {33, A, N, A, 250, E::kCapacity, 0, 180, 1, 1},
    {22, A, N, A, 250, E::kShots, 0, 181, 1, 1},
    {26, A, N, A, 250, E::kLife, 0, 182, 1, 1},
    {43, 1300, 1450, A, N, E::kEnergy, 5000, 331, 1, 1},
    {26, 1300, 1450, A, N, E::kLife, 0, 332, 1, 1},
    {35, A, N, A, N, E::kTimer, 900, 173, 1, 0},
};

constexpr int kMaxShotsFromExtras = 5;
constexpr int kRangeStep = 4;
constexpr int kCapacityStep = 1500;
constexpr int kCapacityMost = 9000;
constexpr int kProtectionFrames = 1300;

// kShots raises MaxShots only up to 5 but raises ShotRange every time. kCapacity adds 1500 and
// clips at 9000, so 8000 becomes 9000. kProtection clears both flags, sets 1300 frames and adds
// its amount as energy.
void Apply(const Rule& r) {
  switch (r.effect) {
    case E::kNone: break;
    case E::kEnergy: ChangeEnergy(r.amount); break;
    case E::kLife:
      Lives += 2;
      DecrementLives();
      break;
    case E::kShots:
      if (MaxShots < kMaxShotsFromExtras) MaxShots += 1;
      ShotRange += kRangeStep;
      break;
    case E::kCapacity:
      MaxEnergy += kCapacityStep;
      if (MaxEnergy > kCapacityMost) MaxEnergy = kCapacityMost;
      break;
    case E::kRapidFire: FireNeedsCadence = 0; break;
    case E::kProtection:
      ProtectionEnded = 0;
      AngelAbsent = 0;
      ProtectionTimer = kProtectionFrames;
      ChangeEnergy(r.amount);
      break;
    case E::kTimer: ExtraTimer = r.amount; break;
  }
}

// No matching rule returns 1 with no score and no flag written; a flag of -1 skips the ScriptSlots
// write.
template <std::size_t n>
int Take(const Rule (&rules)[n], int kind) {
  const int X = EdgeXAbsPos, Y = EdgeYAbsPos;
  for (const Rule& r : rules) {
    if (r.kind != kind || !(r.x_low < X && X < r.x_high && r.y_low < Y && Y < r.y_high)) continue;
    if (r.effect != E::kProtection) AddScore(kRulePoints);
    Apply(r);
    if (r.flag >= 0) ScriptSlots[r.flag] = r.value;
    return r.result;
  }
  return 1;
}

}  // namespace

// Only parts 1 and 2 have tables here; any other part returns 1, and part 3 goes through
// Level4Part3TakeExtra.
int Level4TakeExtra(int kind) {
  if (LEVELPART == 1) {
    // The found scroll also marks itself as taken.
    if (kind == 23) ScriptSlots[kScrollTaken] = 1;
    return Take(kPart1Rules, kind);
  }
  if (LEVELPART == 2) return Take(kPart2Rules, kind);
  return 1;
}

int Level4Part3TakeExtra(int kind) { return Take(kPart3Rules, kind); }
