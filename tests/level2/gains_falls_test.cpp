// What the hero gains in level 2 and how long a fall into a pit may last,
// one table. An extra row lays each of its kinds at the hero's feet, with
// the view on each spot, and runs one frame of the pick-up: on the last spot
// inside each edge of the place the level checks he gains exactly the row's
// energy, points and lives, one step beyond it what the level gives there
// instead (mostly nothing). A fall row starts the hero standing in a pit and
// runs the part's frames: a fall of 24 frames costs nothing, its 25th frame
// costs a life. Where the pits begin a fall, the energy costs' table holds.
#include <ostream>
#include <vector>

#include "engine/blocks.h"
#include "engine/extras.h"
#include "engine/game_state.h"
#include "level2_fixture.h"
#include "levels/common/slots.h"

namespace level2test {
namespace {

struct Gain {
  int energy = 0, score = 0, lives = 0;
  bool operator==(const Gain&) const = default;
};

void PrintTo(const Gain& g, std::ostream* os) {
  *os << "energy " << g.energy << ", score " << g.score << ", lives " << g.lives;
}

// The view (x, y); v is the value of the row's gate slot, or for a fall the
// frames it lasts.
struct Spot {
  int x, y, v = 0;
};

struct Case {
  Spot spot;
  Gain gain;
};

struct Row {
  const char* what;
  int part;
  std::vector<int> kinds;  // the extras taken; none: a fall into a pit
  Slot gate;               // the slot that must allow the gain, or kNoSlot
  std::vector<Case> cases;
};

// On the `inside` spots the row gives `gain`, on the `beyond` ones `other`.
std::vector<Case> Edges(Gain gain, std::vector<Spot> inside, std::vector<Spot> beyond = {}, Gain other = {}) {
  std::vector<Case> cases;
  for (const Spot& s : inside) cases.push_back({s, gain});
  for (const Spot& s : beyond) cases.push_back({s, other});
  return cases;
}

// A kind that the level gives the same wherever it is taken.
std::vector<Case> Anywhere(Gain gain) { return Edges(gain, {{100, 100}}); }

constexpr Gain PointsGain(int score) { return {0, score, 0}; }
constexpr Gain EnergyGain(int energy) { return {energy, 0, 0}; }

// A fall in the pit at (x, y): its last harmless frame and the frame that
// costs the life.
std::vector<Case> Fall(int x, int y) { return Edges({}, {{x, y, 24}}, {{x, y, 25}}, {0, 0, -1}); }

// Picked up by a kind that gives nothing elsewhere, so that its edges show.
constexpr int kAnyKind = 18;

const std::vector<Row>& Rows() {
  static const std::vector<Row> rows = {
      // ---- part 1 ----
      {"rapid fire 67 below the route",
       1,
       {67},
       kNoSlot,
       Edges(PointsGain(100), {{801, 1301}, {1499, 1301}}, {{800, 1301}, {1500, 1301}, {801, 1300}})},
      {"rapid fire 66 by the route's start",
       1,
       {66},
       kNoSlot,
       Edges(PointsGain(100), {{261, 1201}, {1499, 1399}}, {{260, 1201}, {261, 1200}, {1500, 1399}, {1499, 1400}})},
      {"energy 12 at the crate, else as 12 anywhere",
       1,
       {12},
       kNoSlot,
       Edges({150, 100, 0}, {{1201, 519}, {1499, 519}}, {{1200, 519}, {1500, 519}, {1201, 520}}, EnergyGain(2500))},
      // Kinds 7 and 2 in the middle (X 1100..1250, Y 700..800) give what
      // they give anywhere; that box only marks them as taken.
      {"a collectible of part 1", 1, {55, 64, 57, 58, 59, 60}, kNoSlot, Anywhere(PointsGain(250))},
      {"weapon 38 below the start",
       1,
       {38},
       kNoSlot,
       Edges(PointsGain(150), {{1000, 1300}}, {{1001, 1300}, {1000, 1299}})},
      {"the low flyers' drop at the route's end",
       1,
       {kAnyKind},
       kFlyersLowExtra,
       Edges(PointsGain(150), {{1731, 1301, 1}}, {{1730, 1301, 1}, {1731, 1300, 1}, {1731, 1301, 0}})},
      {"the extra life after the bonus sprite",
       1,
       {26},
       kBonusSprite,
       Edges({150, 0, 1}, {{100, 100, 2}}, {{100, 100, 1}})},
      {"the kept kinds 15 to 17", 1, {15, 16, 17}, kNoSlot, Anywhere(PointsGain(150))},
      {"weapon 2 of part 1", 1, {0, 1, 2, 3}, kNoSlot, Anywhere(PointsGain(150))},
      {"weapon 1 of part 1", 1, {4, 5, 6, 7}, kNoSlot, Anywhere(PointsGain(150))},
      {"a smart bomb", 1, {8, 9, 10, 11}, kNoSlot, Anywhere(PointsGain(150))},
      {"energy of part 1", 1, {12, 13, 14}, kNoSlot, Anywhere(EnergyGain(2500))},
      // Kind 20 gives the same 150 points but goes into the inventory, which
      // has no icon for it (the program stops); part 1 never lays it out.
      {"rapid fire 21 of part 1", 1, {21}, kNoSlot, Anywhere(PointsGain(150))},
      {"weapon 22", 1, {22}, kNoSlot, Anywhere(PointsGain(150))},
      {"extra 19 in part 1", 1, {19}, kNoSlot, Anywhere(PointsGain(150))},
      {"what part 1 gives nothing for", 1, {18, 23, 26, 61, 62, 63, 65}, kNoSlot, Anywhere({})},
      {"a fall into the pit between X 1000 and 1700", 1, {}, kNoSlot, Fall(1001, 766)},
      {"a fall into the pit between X 300 and 900", 1, {}, kNoSlot, Fall(899, 799)},
      // ---- part 2 ----
      {"a collectible of part 2", 2, {61, 62, 63, 65}, kNoSlot, Anywhere(PointsGain(250))},
      {"the walkers' drop at the end",
       2,
       {kAnyKind},
       kWalkerExtraDrop,
       Edges(PointsGain(150), {{2271, 787, 1}}, {{2270, 787, 1}, {2271, 786, 1}, {2271, 787, 0}})},
      {"weapon 2 of part 2", 2, {0, 1}, kNoSlot, Anywhere(PointsGain(150))},
      {"energy of part 2", 2, {12, 13}, kNoSlot, Anywhere(EnergyGain(6000))},
      {"extra 19 (protection) in part 2", 2, {19}, kNoSlot, Anywhere(EnergyGain(150))},
      {"weapon 1 of part 2", 2, {4, 5, 6, 7}, kNoSlot, Anywhere(PointsGain(150))},
      {"what part 2 gives nothing for", 2, {2, 3, 8, 14, 15, 20, 21, 22, 26, 55, 64}, kNoSlot, Anywhere({})},
  };
  return rows;
}

class Level2Gains : public Level2 {
 protected:
  // A level start of the row's part, the view on the spot, the hero on foot
  // with room for any gain, no extra carried.
  static void Fresh(const Row& r, const Spot& s) {
    ClearBlockQueue();
    HeroOnFootAtALevelStart(r.part, 1000);
    Lives = 3;
    HeroAt(s.x, s.y);
    if (r.gate != kNoSlot) S(r.gate) = s.v;
  }

  // The extra of that kind at the hero's feet, taken in one frame of the
  // pick-up.
  static Gain Take(const Row& r, const Spot& s, int kind) {
    Fresh(r, s);
    EXPECT_EQ(PlacedExtraCount, 0);
    PlaceExtra(ExtraImages[kind], kind, s.x + 68, s.y + 95);
    const int energy = Energy, score = Score, lives = Lives;
    UpdateExtras();
    EXPECT_EQ(PlacedExtras[0].lying, 0) << "kind " << kind << " was not taken";
    return {Energy - energy, Score - score, Lives - lives};
  }

  // The hero standing in the pit, then the part's frames for s.v frames:
  // the lives it cost (a lost life restarts the level with new energy).
  static Gain FallFor(const Row& r, const Spot& s) {
    Fresh(r, s);
    const int score = Score, lives = Lives;
    for (int frame = 0; frame < s.v; ++frame) {
      Level2Part1();
      ClearBlockQueue();  // drawn with the frame's picture
    }
    return {0, Score - score, Lives - lives};
  }
};

TEST_F(Level2Gains, EachExtraGivesItsGainInItsPlaceAndEachFallCostsALifeOnItsFrame) {
  for (const Row& r : Rows()) {
    SCOPED_TRACE(r.what);
    for (const Case& c : r.cases) {
      SCOPED_TRACE(testing::Message() << "view " << c.spot.x << "," << c.spot.y << ", value " << c.spot.v);
      if (r.kinds.empty()) {
        EXPECT_EQ(FallFor(r, c.spot), c.gain);
        continue;
      }
      for (int kind : r.kinds) EXPECT_EQ(Take(r, c.spot, kind), c.gain) << "kind " << kind;
    }
  }
}

}  // namespace
}  // namespace level2test
