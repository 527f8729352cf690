// What the hero gains in level 2 and how long a fall into a pit may last.
// An extra's row lays each of its kinds at the hero's feet and runs one
// frame of the engine's pick-up (levels_common/extra_gain.h): on each edge
// of the place the level checks, inside it and far out on its open sides he
// gains exactly the row's gain, one step beyond an edge what the level gives
// there instead (mostly nothing), and inside it nothing while the drop the
// row needs is not due. A fall row starts the hero standing in a pit and
// runs the part's frames: a fall of 24 frames costs nothing, its 25th frame
// costs a life. Where the pits begin a fall, the energy costs' table holds.
#include <functional>
#include <string>
#include <vector>

#include "engine/blocks.h"
#include "engine/extras.h"
#include "engine/game_state.h"
#include "level2_fixture.h"
#include "levels/common/slots.h"
#include "levels_common/extra_gain.h"

namespace level2test {
namespace {

using levelstest::Box;
using levelstest::ExtraRow;
using levelstest::Gain;
using levelstest::kAnywhere;
using levelstest::kOpen;
using levelstest::Points;
using levelstest::Weapon;

// A row for each of the kinds, which the level treats alike.
struct KindsRow {
  std::vector<int> kinds;
  ExtraRow row;
};

constexpr Gain kRapidFire100{.score = 100, .rapid = 1};
constexpr Gain EnergyGain(int energy) { return {.energy = energy}; }

// The level's drop that is due (1) or not (0).
std::function<void()> Due(Slot drop, int value) {
  return [=] { S(drop) = value; };
}

// Picked up by a kind that gives nothing elsewhere, so that its edges show.
constexpr int kAnyKind = 18;

const std::vector<KindsRow>& Rows() {
  static const std::vector<KindsRow> rows = {
      // ---- part 1 ----
      {{67}, {"rapid fire 67 below the route", 1, 67, {801, 1499, 1301, kOpen}, kRapidFire100}},
      {{66}, {"rapid fire 66 by the route's start", 1, 66, {261, 1499, 1201, 1399}, kRapidFire100}},
      {{12},
       {"energy 12 at the crate, else as 12 anywhere",
        1,
        12,
        {1201, 1499, kOpen, 519},
        {.score = 100, .energy = 150},
        nullptr,
        {},
        kOpen,
        kOpen,
        EnergyGain(2500)}},
      // Kinds 7 and 2 in the middle (X 1100..1250, Y 700..800) give what
      // they give anywhere; that box only marks them as taken.
      {{55, 64, 57, 58, 59, 60}, {"a collectible of part 1", 1, 0, kAnywhere, Points(250)}},
      {{38}, {"weapon 38 below the start", 1, 38, {kOpen, 1000, 1300, kOpen}, Weapon(0, 150)}},
      {{kAnyKind},
       {"the low flyers' drop at the route's end",
        1,
        kAnyKind,
        {1731, kOpen, 1301, kOpen},
        Weapon(1, 150),
        Due(kFlyersLowExtra, 1),
        {{"not due", Due(kFlyersLowExtra, 0)}}}},
      {{26},
       {"the extra life after the bonus sprite",
        1,
        26,
        kAnywhere,
        {.energy = 150, .lives = 1},
        Due(kBonusSprite, 2),
        {{"before the bonus sprite", Due(kBonusSprite, 1)}}}},
      {{15, 16, 17}, {"the kept kinds 15 to 17", 1, 0, kAnywhere, Points(150, 1)}},
      {{0, 1, 2, 3}, {"weapon 2 of part 1", 1, 0, kAnywhere, Weapon(2, 150)}},
      {{4, 5, 6, 7}, {"weapon 1 of part 1", 1, 0, kAnywhere, Weapon(1, 150)}},
      // The first smart bomb is carried, the others add to it.
      {{8, 9, 10, 11}, {"a smart bomb", 1, 0, kAnywhere, Points(150, 1)}},
      {{12, 13, 14}, {"energy of part 1", 1, 0, kAnywhere, EnergyGain(2500)}},
      // Kind 20 gives the same 150 points but goes into the inventory, which
      // has no icon for it (the program stops); part 1 never lays it out.
      {{21}, {"rapid fire 21 of part 1", 1, 21, kAnywhere, {.score = 150, .rapid = 1}}},
      {{22}, {"weapon 22", 1, 22, kAnywhere, Weapon(1, 150)}},
      {{19}, {"extra 19 in part 1", 1, 19, kAnywhere, Points(150)}},
      {{18, 23, 26, 61, 62, 63, 65}, {"what part 1 gives nothing for", 1, 0, kAnywhere, {}}},
      // ---- part 2 ----
      {{61, 62, 63, 65}, {"a collectible of part 2", 2, 0, kAnywhere, Points(250)}},
      {{kAnyKind},
       {"the walkers' drop at the end",
        2,
        kAnyKind,
        {2271, kOpen, 787, kOpen},
        Weapon(1, 150),
        Due(kWalkerExtraDrop, 1),
        {{"not due", Due(kWalkerExtraDrop, 0)}}}},
      {{0, 1}, {"weapon 2 of part 2", 2, 0, kAnywhere, Weapon(2, 150)}},
      {{12, 13}, {"energy of part 2", 2, 0, kAnywhere, EnergyGain(6000)}},
      // The protection of part 2 lasts 500 frames.
      {{19}, {"extra 19 (protection) in part 2", 2, 19, kAnywhere, {.energy = 150, .protection = 500}}},
      {{4, 5, 6, 7}, {"weapon 1 of part 2", 2, 0, kAnywhere, Weapon(1, 150)}},
      {{2, 3, 8, 14, 15, 20, 21, 22, 26, 55, 64}, {"what part 2 gives nothing for", 2, 0, kAnywhere, {}}},
  };
  return rows;
}

// A pit's fall from the hero standing at (x, y).
struct Pit {
  const char* what;
  int part;
  int x, y;
};

const Pit kPits[] = {
    {"a fall into the pit between X 1000 and 1700", 1, 1001, 766},
    {"a fall into the pit between X 300 and 900", 1, 899, 799},
};

class Level2Gains : public Level2 {
 protected:
  // A level start of the part, the view at (x, y), the hero on foot with
  // room for any gain, no extra carried.
  static void Fresh(int part, int x, int y) {
    ClearBlockQueue();
    HeroOnFootAtALevelStart(part, 1000);
    Lives = 3;
    HeroAt(x, y);
  }

  // The hero standing in the pit, then the part's frames for that many
  // frames: the lives and the score it cost (a lost life restarts the level
  // with new energy).
  static void FallFor(const Pit& pit, int frames, int lives_lost) {
    SCOPED_TRACE(testing::Message() << frames << " frames");
    Fresh(pit.part, pit.x, pit.y);
    const int score = Score, lives = Lives;
    for (int frame = 0; frame < frames; ++frame) {
      Level2Part1();
      ClearBlockQueue();  // drawn with the frame's picture
    }
    EXPECT_EQ(lives - Lives, lives_lost);
    EXPECT_EQ(Score, score);
  }
};

TEST_F(Level2Gains, EachExtraGivesItsGainInItsPlaceAndEachFallCostsALifeOnItsFrame) {
  for (const KindsRow& r : Rows()) {
    for (int kind : r.kinds) {
      ExtraRow row = r.row;
      row.kind = kind;
      row.name += ", kind " + std::to_string(kind);
      levelstest::CheckRow(row, Fresh);
    }
  }
  for (const Pit& pit : kPits) {
    SCOPED_TRACE(pit.what);
    FallFor(pit, 24, 0);
    FallFor(pit, 25, 1);
  }
}

}  // namespace
}  // namespace level2test
