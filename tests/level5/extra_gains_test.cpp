// What the hero gains from each extra of level 5: points, energy, a higher
// maximum of energy, a life, or the extra itself carried in the inventory.
// One row an extra: the place of the view where it gives, each bounded edge
// probed on the edge and one step outside it, and the condition it gives
// under, where it has one. The extra is laid in the hero's pick-up window
// and the engine's pick-up takes it through the level's hook.
// The level's one fall, the pit of part 1, is held by the parts test (its
// length) and the energy-cost table (its box).
#include <algorithm>
#include <functional>
#include <vector>

#include "engine/extras.h"
#include "engine/game_state.h"
#include "engine/sprites.h"
#include "level5/level5_fixture.h"
#include "levels/level5/level5_private.h"
#include "levels_common/extra_gain.h"

namespace level5test {
namespace {

using levelstest::ExtraRow;
using levelstest::Gain;
using levelstest::kOpen;
using levelstest::Points;
using levelstest::Weapon;

// The inclusive edges of the view's place on one axis.
struct Edges {
  int low = kOpen, high = kOpen;
};

// The condition an extra gives under, set to hold or not.
using Condition = std::function<void(bool holds)>;

// The row gives while its own slot does not mark the extra taken.
Condition Untaken(Slot slot) {
  return [slot](bool holds) { S(slot) = holds ? 0 : -1; };
}
// The row gives once the hidden wall in front of the extra is open.
Condition WallOpen(Slot slot) {
  return [slot](bool holds) { S(slot) = holds ? 1 : 0; };
}
// The row gives once the scroll of part 3 has passed its step 7.
void LateScroll(bool holds) { Level5ScrollStep = holds ? 8 : 7; }

// A row: the place of the view where the extra gives, on each axis, and the
// condition it gives under, where it has one.
ExtraRow R(const char* what, int part, int kind, Edges x, Edges y, Gain gain, Condition when = nullptr) {
  ExtraRow row{what, part, kind, {x.low, x.high, y.low, y.high}, gain};
  if (when) {
    row.when = [when] { when(true); };
    row.unmet.push_back({"without its condition", [when] { when(false); }});
  }
  return row;
}

// 150 points and energy.
constexpr Gain EnergyGain(int energy) { return {.score = 150, .energy = energy}; }
constexpr Gain kMaximum{.score = 150, .max_energy = 1500};
constexpr Gain kLife{.score = 150, .lives = 1};
// The air carried and its timer of that many frames started.
constexpr Gain Air(int score, int frames) { return {.score = score, .carried = 1, .timer = frames}; }
// The high jump: 14 steps fast and 4 slow up, 2 at the top, and down again.
constexpr Gain kHighJump{.score = 150, .jump = 14 + 4 + 2 + 4 + 14};

const std::vector<ExtraRow>& Rows() {
  static const std::vector<ExtraRow> rows = {
      // ---- part 1 ----
      R("part 1: the cabin's air", 1, 35, {1001, 1499}, {kOpen, 599}, Air(200, 5000), Untaken(kCabinExtra35Taken)),
      R("part 1: the crab's smart bomb", 1, 9, {kOpen, 499}, {1001, kOpen}, Points(100, true), Untaken(kExtra9Taken)),
      R("part 1: the cave's air", 1, 35, {kOpen, 499}, {1001, kOpen}, Air(200, 3000), Untaken(kCaveExtra35Taken)),
      R("part 1: the cave's energy 12", 1, 12, {kOpen, 499}, {1001, kOpen}, {.score = 100, .energy = 6000},
        Untaken(kCaveExtra12Taken)),
      R("part 1: the cave's energy 13", 1, 13, {kOpen, 499}, {1001, kOpen}, {.score = 100, .energy = 6000},
        Untaken(kCaveExtra13Taken)),
      R("part 1: the door's key", 1, 15, {kOpen, 589}, {1001, kOpen}, Points(100, true), Untaken(kExtra15Taken)),
      R("part 1: the cave's energy 14", 1, 14, {kOpen, 499}, {1001, kOpen}, {.score = 100, .energy = 8000},
        Untaken(kCaveExtra14Taken)),
      R("part 1: the cave's extra shot", 1, 0, {kOpen, 499}, {1001, kOpen}, {.score = 100, .weapon = 2, .shots = 1},
        Untaken(kCaveExtra0Taken)),
      R("part 1: the air behind the first hidden wall", 1, 35, {kOpen, 899}, {kOpen, 599}, Air(150, 2000),
        WallOpen(kHiddenWall1State)),
      R("part 1: the smart bomb behind the second hidden wall", 1, 8, {kOpen, 899}, {kOpen, 599}, Points(150, true),
        WallOpen(kHiddenWall2State)),
      R("part 1: the energy behind the third hidden wall", 1, 12, {kOpen, 899}, {kOpen, 599}, EnergyGain(6000),
        WallOpen(kHiddenWall3State)),
      R("part 1: the lift cave's extra 34", 1, 34, {1469, 1511}, {930, 980}, Points(0, true), Untaken(kExtra34Taken)),
      // ---- part 2 ----
      R("part 2: the first charge", 2, 46, {1901, 2199}, {1901, 2199}, Points(150, true)),
      R("part 2: the second charge", 2, 47, {1901, 2199}, {1901, 2199}, Points(150, true)),
      R("part 2: the third charge", 2, 48, {1901, 2199}, {1901, 2199}, Points(150, true)),
      R("part 2: the ground's energy 14", 2, 14, {1801, 2099}, {2001, 2219}, EnergyGain(9000)),
      R("part 2: the deep water's energy 13", 2, 13, {2301, 2699}, {2501, 2799}, EnergyGain(9000)),
      R("part 2: the deep water's maximum", 2, 33, {2301, 2699}, {2501, 2799}, kMaximum),
      R("part 2: the low reversed controls", 2, 20, {2601, 2799}, {2051, 2299}, Points(150)),
      R("part 2: the arena's key", 2, 15, {2801, kOpen}, {1801, 1999}, Points(150, true)),
      R("part 2: the energy of the first low spot", 2, 12, {2400, 2900}, {2151, 2449}, EnergyGain(9000)),
      R("part 2: the weapon of the second low spot", 2, 4, {2400, 2900}, {2151, 2449}, Weapon(1, 150)),
      R("part 2: the fire-jet cave's energy", 2, 13, {2500, 2900}, {601, 999}, EnergyGain(9000)),
      R("part 2: the fire-jet cave's weapon", 2, 6, {2500, 2900}, {601, 999}, Weapon(1, 150)),
      R("part 2: the swimming extra", 2, 45, {2100, 2600}, {1601, 1899}, Points(150)),
      R("part 2: the shaft's life", 2, 26, {2100, 2600}, {1101, 1399}, kLife),
      R("part 2: the shaft's smart bomb", 2, 8, {2100, 2600}, {1101, 1399}, Points(150, true)),
      R("part 2: the shaft's energy 12", 2, 12, {2100, 2600}, {1101, 1399}, EnergyGain(9000)),
      R("part 2: the shaft's energy 13", 2, 13, {2100, 2600}, {1101, 1399}, EnergyGain(9000)),
      R("part 2: the shaft's maximum", 2, 33, {2100, 2600}, {1101, 1399}, kMaximum),
      R("part 2: the shore's weapon 4", 2, 4, {1200, 1700}, {kOpen, 499}, Weapon(1, 150)),
      R("part 2: the shore's weapon 5", 2, 5, {1200, 1700}, {kOpen, 499}, Weapon(1, 150)),
      R("part 2: the shore's energy", 2, 12, {1200, 1700}, {kOpen, 499}, {.score = 50, .energy = 7000}),
      R("part 2: the energy before the cliff", 2, 13, {1650, 2000}, {kOpen, 499}, {.score = 50, .energy = 7000}),
      R("part 2: the high jump", 2, 18, {1650, 2000}, {kOpen, 499}, kHighJump),
      R("part 2: the cliff's protection", 2, 19, {2000, 2600}, {kOpen, 499}, {.score = 150, .protection = 450}),
      R("part 2: the cliff's air", 2, 35, {2000, 2600}, {kOpen, 499}, Air(250, 8000)),
      R("part 2: the cliff's reversed controls", 2, 20, {2000, 2400}, {kOpen, 499}, Points(150)),
      R("part 2: the cave spot's weapon", 2, 0, {2400, 2800}, {401, 700}, Weapon(2, 150)),
      R("part 2: the jellyfish's energy", 2, 12, {2000, 2500}, {790, 1000}, EnergyGain(8000)),
      R("part 2: the jellyfish's maximum", 2, 33, {2000, 2500}, {790, 1000}, kMaximum),
      R("part 2: the jellyfish's life", 2, 26, {2000, 2500}, {790, 1000}, kLife),
      R("part 2: the arrows' energy", 2, 12, {2000, 2900}, {1550, 2000}, EnergyGain(9000)),
      R("part 2: the arrows' weapon 0", 2, 0, {2000, 2900}, {1550, 2000}, Weapon(2, 150)),
      R("part 2: the arrows' weapon 4", 2, 4, {2000, 2900}, {1550, 2000}, Weapon(1, 150)),
      R("part 2: the energy behind the krakens' spot", 2, 12, {2000, 2600}, {80, 500}, EnergyGain(9000)),
      // ---- part 3 ----
      R("part 3: the gate's weapon 5", 3, 5, {3300, 3800}, {3000, 3800}, Weapon(1, 150), LateScroll),
      R("part 3: the gate's weapon 1", 3, 1, {3300, 3800}, {3000, 3800}, Weapon(2, 150), LateScroll),
      R("part 3: the swarm's energy", 3, 12, {3300, 3800}, {2000, 2550}, EnergyGain(9000)),
      R("part 3: the swarm's extra 41", 3, 41, {3300, 3800}, {2000, 2550}, Points(150, true)),
      R("part 3: the swarm's extra 16", 3, 16, {3300, 3800}, {2000, 2550}, Points(150, true)),
      R("part 3: the swarm's weapon 0", 3, 0, {3300, 3800}, {2000, 2550}, Weapon(2, 150)),
      R("part 3: weapon 4 in the swarm's place", 3, 4, {3300, 3800}, {2000, 2550}, Weapon(1, 150)),
      R("part 3: extra 30", 3, 30, {2300, 3600}, {2300, 3200}, Points(150, true)),
      R("part 3: the overlay", 3, 24, {3400, 3600}, {2600, 2900}, Points(150)),
      R("part 3: the gauge room's energy", 3, 13, {3500, 3700}, {2800, 3200}, EnergyGain(9000)),
      R("part 3: the arena's energy", 3, 12, {1600, 1800}, {2500, 2700}, EnergyGain(9000)),
      R("part 3: the moray cave's energy", 3, 12, {1900, 2500}, {3000, 3500}, EnergyGain(9000)),
      R("part 3: the moray cave's smart bomb", 3, 8, {1900, 2500}, {3000, 3500}, Points(150, true)),
      R("part 3: the lava's life", 3, 26, {3000, 3600}, {3000, 3500}, kLife),
      R("part 3: the lava's weapon", 3, 4, {3000, 3600}, {3000, 3500}, Weapon(1, 150)),
      // ---- part 4: anywhere ----
      R("part 4: the reversed controls", 4, 20, {}, {}, Points(150)),
      R("part 4: the energy", 4, 12, {}, {}, EnergyGain(9000)),
      R("part 4: the maximum", 4, 33, {}, {}, kMaximum),
      R("part 4: the life", 4, 26, {}, {}, kLife),
  };
  return rows;
}

using ExtraGainTest = ObjectTest;

TEST_F(ExtraGainTest, EachExtraGivesItsGainOnlyInsideItsPlace) {
  for (const ExtraRow& row : Rows()) {
    levelstest::CheckRow(row, [](int part, int x, int y) {
      ResetSpriteTable();
      std::fill(ScriptSlots, ScriptSlots + kScriptSlotCount, 0);
      std::fill(LevelVars, LevelVars + kLevelVarCount, 0);
      LEVELPART = part;
      EdgeXAbsPos = x;
      EdgeYAbsPos = y;
      Score = 0;
      Lives = 3;
      // Room for 10000 energy under a maximum that extra 33 raises by its
      // whole 1500.
      MaxEnergy = 6000;
      Energy = -4000;
    });
  }
}

}  // namespace
}  // namespace level5test
