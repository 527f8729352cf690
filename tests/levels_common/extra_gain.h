// What the hero gains from an extra, the same way for every level: the extra
// is laid at his pick-up point and the engine's own pick-up (UpdateExtras)
// takes it, which asks the level's take hook of the part what it gives; the
// gain is read from the game's state after less before.
//
// A row of a level's table names the box of view places (EdgeXAbsPos,
// EdgeYAbsPos) where the level gives the extra and what it gives there, and
// is probed on each closed edge of the box (it gives) and one step beyond it
// (nothing, or what a later rule gives there), at a place inside the box and
// far out on each open side (it gives), and inside the box under each state
// the extra needs that does not hold (nothing). A level's table is a list of
// ExtraRow, and its test calls CheckRow on each with the level's Fresh (how
// the row's part is begun with the view at a place). Level 2's
//
//   {"rapid fire 66 by the route's start", 1, 66, {261, 1499, 1201, 1399}, kRapidFire100}
//
// gives 100 points and rapid fire with the view at x 261..1499 and y
// 1201..1399 of part 1, and nothing at x 260 or 1500, y 1200 or 1400. Used
// by the extra-gain tests of levels 1 to 6.
#pragma once
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/extras.h"
#include "engine/game_state.h"
#include "engine/rules_fixture.h"
#include "levels/common/slots.h"

namespace levelstest {

// What taking an extra changed. Each count is after less before, except the
// weapon (the one made current, when the take changed the weapons) and the
// jump (the length of the jump profile the take set).
constexpr int kNoWeapon = -1;
struct Gain {
  int score = 0;
  int energy = 0;
  int lives = 0;
  int max_energy = 0;
  int carried = 0;  // slots added to the inventory
  int weapon = kNoWeapon;
  int shots = 0;       // MaxShots
  int range = 0;       // ShotRange
  int rapid = 0;       // 1: the fire no longer waits for the cadence
  int protection = 0;  // ProtectionTimer
  int timer = 0;       // ExtraTimer
  int jump = 0;        // JumpProfileLength, 0: not set
  bool operator==(const Gain&) const = default;
};

inline std::ostream& operator<<(std::ostream& os, const Gain& g) {
  os << "{score " << g.score << ", energy " << g.energy << ", lives " << g.lives;
  if (g.max_energy != 0) os << ", max energy " << g.max_energy;
  if (g.carried != 0) os << ", carried " << g.carried;
  if (g.weapon != kNoWeapon) os << ", weapon " << g.weapon;
  if (g.shots != 0 || g.range != 0) os << ", shots " << g.shots << ", range " << g.range;
  if (g.rapid != 0) os << ", rapid fire";
  if (g.protection != 0) os << ", protection " << g.protection;
  if (g.timer != 0) os << ", timer " << g.timer;
  if (g.jump != 0) os << ", jump " << g.jump;
  return os << "}";
}

// Points alone, or points and the extra carried in the inventory.
constexpr Gain Points(int score, int carried = 0) { return {.score = score, .carried = carried}; }

// The weapons a new game starts with, which a take powers up: weapon 0 held
// at power 0 and range 2, weapons 1 and 2 never taken.
inline void NewGameWeapons() {
  CurrentWeapon = 0;
  WeaponShots[0] = 0;
  WeaponShots[1] = WeaponShots[2] = -1;
  WeaponRange[0] = 2;
  WeaponRange[1] = WeaponRange[2] = 1;
  MaxShots = 0;
  ShotRange = 2;
}

// Weapon w taken once from the new game's weapons, with that many points:
// weapon 0 gains power 1 and range 4; the first take of weapon 1 gives power
// 3 and range 9, of weapon 2 power 2 and range 9 (from weapon 0's 2).
constexpr Gain Weapon(int w, int score) {
  if (w == 1) return {.score = score, .weapon = 1, .shots = 3, .range = 7};
  if (w == 2) return {.score = score, .weapon = 2, .shots = 2, .range = 7};
  return {.score = score, .weapon = 0, .shots = 1, .range = 4};
}

// What a gain is read from.
struct HeroNow {
  int score, energy, lives, max_energy, carried, weapon, shots, range, cadence, protection, timer, jump;
  int weapon_shots[3], weapon_range[3];
};

inline HeroNow ReadHero() {
  return {Score,
          Energy,
          Lives,
          MaxEnergy,
          InventoryCount,
          CurrentWeapon,
          MaxShots,
          ShotRange,
          FireNeedsCadence,
          ProtectionTimer,
          ExtraTimer,
          JumpProfileLength,
          {WeaponShots[0], WeaponShots[1], WeaponShots[2]},
          {WeaponRange[0], WeaponRange[1], WeaponRange[2]}};
}

inline Gain operator-(const HeroNow& a, const HeroNow& b) {
  bool weapons = a.weapon != b.weapon;
  for (int w = 0; w < 3; ++w)
    weapons = weapons || a.weapon_shots[w] != b.weapon_shots[w] || a.weapon_range[w] != b.weapon_range[w];
  return {.score = a.score - b.score,
          .energy = a.energy - b.energy,
          .lives = a.lives - b.lives,
          .max_energy = a.max_energy - b.max_energy,
          .carried = a.carried - b.carried,
          .weapon = weapons ? a.weapon : kNoWeapon,
          .shots = a.shots - b.shots,
          .range = a.range - b.range,
          .rapid = b.cadence - a.cadence,
          .protection = a.protection - b.protection,
          .timer = a.timer - b.timer,
          .jump = a.jump != b.jump ? a.jump : 0};
}

// The hero as the pick-up finds him: nothing lying, nothing carried or
// selected, the new game's weapons, the fire waiting for the cadence, no
// protection or timed extra running and the normal jump.
inline void ReadyToTake() {
  PlacedExtraCount = 0;
  InventoryCount = 0;
  SelectedExtra = 255;
  NewGameWeapons();
  FireNeedsCadence = 1;
  ProtectionTimer = 0;
  ExtraTimer = 0;
  JumpProfileLength = kDefaultJumpProfileLength;
}

// The extra of that kind laid at the hero's pick-up point and one run of the
// engine's pick-up: what the hero gained.
inline Gain TakeAtHero(int kind) {
  std::uint8_t* image = ExtraImages[kind] != nullptr ? ExtraImages[kind] : rulestest::Image(16, 16, 50);
  const int placed = PlacedExtraCount;
  EXPECT_EQ(PlaceExtra(image, kind, EdgeXAbsPos + 68, EdgeYAbsPos + 95), 0) << "laid";
  EXPECT_EQ(FindExtraAtHero(), placed) << "the extra lies at the hero";
  const HeroNow before = ReadHero();
  UpdateExtras();
  EXPECT_EQ(PlacedExtras[placed].lying, 0) << "taken";
  return ReadHero() - before;
}

// ---- the box of view places where an extra gives ----

constexpr int kOpen = INT_MIN;  // a side of the box without an edge

// Edges included.
struct Box {
  int x_min = kOpen, x_max = kOpen, y_min = kOpen, y_max = kOpen;
};
constexpr Box kAnywhere{};
constexpr Box Rows(int y_min, int y_max) { return {kOpen, kOpen, y_min, y_max}; }

enum class Side { kLeft, kRight, kTop, kBottom, kEvery };

// A state of the game the row sets before the take.
struct State {
  const char* name;
  std::function<void()> set;
};

// The slot a take marks, and the value it leaves there.
struct Mark {
  Slot slot;
  int value;
};

struct ExtraRow {
  std::string name;
  int part, kind;
  Box box;
  Gain gain;
  std::function<void()> when = nullptr;  // the state the extra gives under, set on every probe
  std::vector<State> unmet = {};         // each in place of `when`: inside the box it gives nothing
  int at_x = kOpen, at_y = kOpen;        // where the probes stand on the other axis (kOpen: inside)
  Gain outside = {};                     // one step beyond an edge: what a later rule gives there ...
  Side outside_side = Side::kEvery;      // ... on that edge (on the others nothing)
  std::optional<Mark> mark = std::nullopt;
};

// A place inside the box on one axis: its middle, 100 inside its one edge,
// or 500 when it has none.
inline int Inside(int min, int max) {
  if (min != kOpen && max != kOpen) return (min + max) / 2;
  if (min != kOpen) return min + 100;
  if (max != kOpen) return max - 100;
  return 500;
}

// Far out on an open side: 2000 past the place inside.
constexpr int kFar = 2000;

struct Probe {
  int x, y;
  bool gives;
  std::string where;
  Side side = Side::kEvery;      // the edge a step beyond stands past
  const State* unmet = nullptr;  // the state in place of the row's
};

inline std::vector<Probe> Probes(const ExtraRow& r) {
  const Box& b = r.box;
  const int x = r.at_x != kOpen ? r.at_x : Inside(b.x_min, b.x_max);
  const int y = r.at_y != kOpen ? r.at_y : Inside(b.y_min, b.y_max);
  std::vector<Probe> probes = {{x, y, true, "inside"}};
  if (b.x_min == kOpen) {
    probes.push_back({x - kFar, y, true, "far left"});
  } else {
    probes.push_back({b.x_min, y, true, "left edge"});
    probes.push_back({b.x_min - 1, y, false, "left of it", Side::kLeft});
  }
  if (b.x_max == kOpen) {
    probes.push_back({x + kFar, y, true, "far right"});
  } else {
    probes.push_back({b.x_max, y, true, "right edge"});
    probes.push_back({b.x_max + 1, y, false, "right of it", Side::kRight});
  }
  if (b.y_min == kOpen) {
    probes.push_back({x, y - kFar, true, "far up"});
  } else {
    probes.push_back({x, b.y_min, true, "top edge"});
    probes.push_back({x, b.y_min - 1, false, "above it", Side::kTop});
  }
  if (b.y_max == kOpen) {
    probes.push_back({x, y + kFar, true, "far down"});
  } else {
    probes.push_back({x, b.y_max, true, "bottom edge"});
    probes.push_back({x, b.y_max + 1, false, "below it", Side::kBottom});
  }
  for (const State& s : r.unmet) probes.push_back({x, y, false, std::string("inside, ") + s.name, Side::kEvery, &s});
  return probes;
}

// The level's own state before each take: the row's part begun, the view at
// (x, y), the hero with room for every gain of the table.
using Fresh = std::function<void(int part, int x, int y)>;

constexpr int kUnmarked = 77;  // a mark's slot before the take

inline void PrintTo(const ExtraRow& row, std::ostream* os) { *os << row.name; }

// Every probe of the row.
inline void CheckRow(const ExtraRow& r, const Fresh& fresh) {
  for (const Probe& p : Probes(r)) {
    SCOPED_TRACE(testing::Message() << r.name << ", " << p.where << " (" << p.x << ", " << p.y << ")");
    fresh(r.part, p.x, p.y);
    ASSERT_EQ(LEVELPART, r.part);
    ASSERT_EQ(EdgeXAbsPos, p.x);
    ASSERT_EQ(EdgeYAbsPos, p.y);
    ReadyToTake();
    if (r.mark) S(r.mark->slot) = kUnmarked;
    const std::function<void()>& state = p.unmet != nullptr ? p.unmet->set : r.when;
    if (state) state();
    const int mark = r.mark ? S(r.mark->slot) : 0;
    const bool beyond = !p.gives && p.unmet == nullptr;
    const bool later_rule = beyond && (r.outside_side == Side::kEvery || r.outside_side == p.side);
    EXPECT_EQ(TakeAtHero(r.kind), p.gives ? r.gain : later_rule ? r.outside : Gain{});
    if (r.mark) {
      EXPECT_EQ(S(r.mark->slot), p.gives ? r.mark->value : mark) << "the mark";
    }
  }
}

}  // namespace levelstest
