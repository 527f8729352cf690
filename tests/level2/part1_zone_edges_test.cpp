// Level 2 part 1's zones probed one step inside and one step outside each
// edge, as the part's zone routines run them: the three flyer waves of the
// lower level with their timers, its side and rising emitters, its falling
// rock (with its fall, its cost and its return), the later spikes by the
// shaft's foot, and the start area's lifts with the zones past it that run
// the last two and take the others away.
#include <algorithm>
#include <vector>

#include "levels_common/object_watch.h"
#include "part1_fixture.h"

namespace level2test {
namespace {

using objecttest::Alive;
using objecttest::Xof;
using objecttest::Yof;

// Each wave's flyers join one by one on the wave's timer, which runs only
// inside the wave's zone: the wave from below (keys 5320..5332, 100 frames
// apart) right of x 379 below y 1400, the sine wave (5335..5347, 140 apart)
// at 1165 < X < 1700 below y 1300, the low wave (5281..5293, 100 apart)
// right of x 1730 below y 1300. A flyer is made whole, body and both small
// parts, at the start of its path.
TEST_F(Part1Zones, EachFlyerWaveJoinsOnItsTimerOnlyInsideItsZone) {
  struct Wave {
    const char* name;
    Slot timer;
    int first_key, start_x, start_y;
  };
  const Wave up{"up", kFlyersUp, 5320, 786, 1552}, sine{"sine", kSineFlyers, 5335, 1666, 1580},
      low{"low", kFlyersLow, 5281, 2114, 1552};
  const struct {
    const Wave& wave;
    int x, y, timer, flyers;
  } rows[] = {
      {up, 380, 1450, 0, 1},      {up, 379, 1450, 0, 0},      {up, 500, 1401, 0, 1},      {up, 500, 1400, 0, 0},
      {up, 500, 1450, 99, 1},     {up, 500, 1450, 100, 2},    {up, 500, 1450, 299, 3},    {up, 500, 1450, 300, 4},
      {up, 500, 1450, 399, 4},    {up, 500, 1450, 400, 5},    {sine, 1166, 1350, 0, 1},   {sine, 1165, 1350, 0, 0},
      {sine, 1699, 1350, 0, 1},   {sine, 1700, 1350, 0, 0},   {sine, 1400, 1301, 0, 1},   {sine, 1400, 1300, 0, 0},
      {sine, 1400, 1350, 139, 1}, {sine, 1400, 1350, 140, 2}, {sine, 1400, 1350, 419, 3}, {sine, 1400, 1350, 420, 4},
      {sine, 1400, 1350, 559, 4}, {sine, 1400, 1350, 560, 5}, {low, 1731, 1350, 0, 1},    {low, 1730, 1350, 0, 0},
      {low, 1800, 1301, 0, 1},    {low, 1800, 1300, 0, 0},    {low, 1800, 1350, 99, 1},   {low, 1800, 1350, 100, 2},
      {low, 1800, 1350, 199, 2},  {low, 1800, 1350, 200, 3},  {low, 1800, 1350, 399, 4},  {low, 1800, 1350, 400, 5},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(testing::Message() << r.wave.name << " wave at " << r.x << "," << r.y << " timer " << r.timer);
    Fresh();
    S(r.wave.timer) = r.timer;
    LowerAt(r.x, r.y);
    for (int f = 0; f < 5; ++f) {
      const int key = r.wave.first_key + 3 * f;
      for (int k = key; k <= key + 2; ++k) EXPECT_EQ(Alive(k), f < r.flyers) << k;
      if (f < r.flyers) {
        EXPECT_EQ((objecttest::Place{Xof(key), Yof(key)}), (objecttest::Place{r.wave.start_x, r.wave.start_y})) << key;
      }
    }
  }
}

// The later spikes by the shaft's foot, each at its own place: a floor
// spike slides out 13 lines above its line, a ceiling spike 13 below; each
// comes back after its own pause once it has gone in.
TEST_F(Part1Zones, EachLaterSpikeComesOutAtItsPlaceAndPausesItsOwnTime) {
  const struct {
    int key;
    Slot slot;
    int x, y;
    bool floor;
    int pause;
  } spikes[] = {
      {5371, kLaterSpikes, 1780, 1629, true, 5},        {5373, kLaterSpikes + 2, 1836, 1661, true, 9},
      {5374, kLaterSpikes + 3, 1892, 1613, true, 20},   {5375, kLaterSpikes + 4, 1940, 1661, true, 12},
      {5376, kLaterSpikes + 5, 1988, 1661, true, 15},   {5377, kLaterSpikes + 6, 2036, 1613, true, 8},
      {5378, kLaterSpikes + 1, 1780, 1533, false, 8},   {5379, kLaterSpikes + 7, 1836, 1589, false, 18},
      {5380, kLaterSpikes + 8, 1892, 1533, false, 5},   {5381, kLaterSpikes + 9, 1940, 1573, false, 12},
      {5382, kLaterSpikes + 10, 1988, 1573, false, 20}, {5383, kLaterSpikes + 11, 2036, 1533, false, 10},
  };
  for (const auto& s : spikes) {
    SCOPED_TRACE(s.key);
    Fresh();
    S(s.slot) = -1;
    LowerAt(1600, 1500);
    ASSERT_TRUE(Alive(s.key));
    EXPECT_EQ((objecttest::Place{Xof(s.key), Yof(s.key)}), (objecttest::Place{s.x, s.floor ? s.y + 13 : s.y - 13}));
    EXPECT_EQ(SpriteWidth[FindSprite(s.key)], 24);
    EXPECT_EQ(SpriteHeight[FindSprite(s.key)], 13);
    const int out = objecttest::RunUntil([&s] { return !Alive(s.key); }, 100, [] { LowerAt(1600, 1500); });
    EXPECT_EQ(out, s.floor ? 39 : 38);
    const int gone = objecttest::RunUntil([&s] { return Alive(s.key); }, 100, [] { LowerAt(1600, 1500); });
    EXPECT_EQ(gone, s.pause);
  }
}

// The later spikes run while the view is right of x 1499 between y 1299 and
// 1701: a spike due is made one step inside each edge and not one step
// outside; at x 1500 (the rectangle's left band) a spike out is taken in,
// at 1499 it is left where it is.
TEST_F(Part1Zones, TheLaterSpikesRunOnlyInsideTheirZone) {
  const struct {
    int x, y;
    bool made;
  } rows[] = {{1600, 1300, true}, {1600, 1299, false}, {1600, 1700, true}, {1600, 1701, false}};
  for (const auto& r : rows) {
    SCOPED_TRACE(testing::Message() << "at " << r.x << "," << r.y);
    Fresh();
    S(kLaterSpikes) = -1;
    LowerAt(r.x, r.y);
    EXPECT_EQ(Alive(5371), r.made);
  }
  for (const int x : {1500, 1499}) {
    SCOPED_TRACE(testing::Message() << "left edge at " << x);
    Fresh();
    S(kLaterSpikes) = -1;
    LowerAt(1600, 1500);
    ASSERT_TRUE(Alive(5371));
    LowerAt(x, 1500);
    EXPECT_EQ(Alive(5371), x == 1499);
  }
}

// The lower level's side emitters each start their first ball, at its
// place, while the view is inside the emitter's own band of lines, and not
// one line outside it: 5145 (1470 < Y < 1560), 5149 (1534 < Y < 1624), 5153
// (1598 < Y < 1688) and 5157 (1662 < Y < 1752) by the wall, 5177 (1480 < Y <
// 1650) by the falling rock.
TEST_F(Part1Zones, TheLowerLevelsSideEmittersStartInTheirBands) {
  const struct {
    int key, view_x, low, high, x, y;
  } emitters[] = {
      {5145, 920, 1470, 1560, 8 * 101 + 148, 16 * 104 - 20},  {5149, 920, 1534, 1624, 8 * 106 + 150, 16 * 105 - 20},
      {5153, 920, 1598, 1688, 8 * 101 + 148, 16 * 111 - 20},  {5157, 920, 1662, 1752, 8 * 101 + 148, 16 * 113 - 20},
      {5177, 1100, 1480, 1650, 8 * 135 + 150, 16 * 107 - 20},
  };
  for (const auto& e : emitters) {
    for (const int y : {e.low + 1, e.low, e.high - 1, e.high}) {
      SCOPED_TRACE(testing::Message() << e.key << " at " << e.view_x << "," << y);
      Fresh();
      LowerAt(e.view_x, y);
      const bool inside = e.low < y && y < e.high;
      EXPECT_EQ(Alive(e.key), inside);
      if (inside && Alive(e.key)) {
        EXPECT_EQ((objecttest::Place{Xof(e.key), Yof(e.key)}), (objecttest::Place{e.x, e.y}));
      }
    }
  }
}

// The lower level's four rising emitters 5161, 5165, 5169 and 5173 each
// start their first ball at its place (columns 111, 116, 121 and 126 of row
// 116) while the view is inside the emitter's own reach, 940 + 40i < X <
// 1010 + 40i, and not one step outside it; the ball then rises 2 lines a
// frame. The reaches overlap, so each probe checks all four.
TEST_F(Part1Zones, TheLowerLevelsRisingEmittersStartInTheirReachAndRiseTwoLinesAFrame) {
  const struct {
    int key, left, right, x;
  } emitters[] = {{5161, 940, 1010, 8 * 111 + 146},
                  {5165, 980, 1050, 8 * 116 + 146},
                  {5169, 1020, 1090, 8 * 121 + 146},
                  {5173, 1060, 1130, 8 * 126 + 146}};
  constexpr int kViewY = 1450;  // below the side emitters' bands
  constexpr int kStartY = 16 * 116 - 16;
  for (const auto& e : emitters) {
    for (const int x : {e.left, e.left + 1, e.right - 1, e.right}) {
      SCOPED_TRACE(testing::Message() << e.key << " at " << x);
      Fresh();
      LowerAt(x, kViewY);
      for (const auto& o : emitters) EXPECT_EQ(Alive(o.key), o.left < x && x < o.right) << o.key;
      if (!(e.left < x && x < e.right) || !Alive(e.key)) continue;
      EXPECT_EQ((objecttest::Place{Xof(e.key), Yof(e.key)}), (objecttest::Place{e.x, kStartY}));
      std::vector<int> ys;
      for (int n = 0; n < 5; ++n) {
        LowerAt(x, kViewY);
        ys.push_back(Yof(e.key));
      }
      EXPECT_EQ(ys, (std::vector<int>{kStartY - 2, kStartY - 4, kStartY - 6, kStartY - 8, kStartY - 10}));
    }
  }
}

// The lower level's falling rock 5187 is made at (8 * 134 + 144, 16 * 98 -
// 23) once the view has been right of x 1070 above line 1610, and from then
// on while the view is inside the rock's zone 1110 < X < 1160, even below
// that line.
TEST_F(Part1Zones, TheLowerLevelsRockIsMadeInItsZoneOnceTheViewWasRightOf1070Above1610) {
  struct Spot {
    int x, y;
  };
  const struct {
    std::vector<Spot> visits;  // one frame at each
    bool made;
  } rows[] = {
      {{{1111, 1609}}, true},
      {{{1159, 1609}}, true},
      {{{1110, 1609}}, false},
      {{{1160, 1609}}, false},
      {{{1120, 1610}}, false},
      {{{1120, 1610}, {1120, 1700}}, false},
      {{{1071, 1609}, {1120, 1700}}, true},
      {{{1070, 1609}, {1120, 1700}}, false},
      {{{1110, 1609}, {1111, 1700}}, true},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(testing::Message() << r.visits.front().x << "," << r.visits.front().y << " then " << r.visits.back().x
                                    << "," << r.visits.back().y);
    Fresh();
    for (const Spot& s : r.visits) LowerAt(s.x, s.y);
    ASSERT_EQ(Alive(5187), r.made);
    if (r.made) {
      EXPECT_EQ((objecttest::Place{Xof(5187), Yof(5187)}), (objecttest::Place{8 * 134 + 144, 16 * 98 - 23}));
    }
  }
}

// The rock falls 5 lines a frame for 49 frames, then crumbles where it
// ended. Each frame up to the 51st that it touches the hero costs 100; the
// crumbling rock costs nothing. A falling rock carries on with the view
// beside its zone; the next rock comes 77 frames after the last, at the
// same place, with the view back in the zone.
TEST_F(Part1Zones, TheLowerLevelsRockFallsHurtsCrumblesAndComesBack) {
  constexpr int kTop = 16 * 98 - 23;
  // In the rock's zone, clear of the emitters' reaches and bands.
  constexpr int kZoneX = 1157, kZoneY = 1450;
  LowerAt(kZoneX, kZoneY);
  ASSERT_TRUE(Alive(5187));
  std::vector<int> ys, costs, want_ys, want_costs;
  int back = 0;
  for (int frame = 1; frame <= 100 && back == 0; ++frame) {
    const int energy = Energy;
    const bool was = Alive(5187);
    if (was) {
      LowerAt(1160, Yof(5187) - 60);  // beside the zone, the hero under the rock
    } else {
      LowerAt(kZoneX, kZoneY);
      if (Alive(5187)) back = frame;
    }
    if (frame <= 60) {
      ys.push_back(was ? Yof(5187) : -1);
      costs.push_back(energy - Energy);
      want_ys.push_back(kTop + 5 * std::min(frame, 49));
      want_costs.push_back(frame <= 51 ? 100 : 0);
    }
  }
  EXPECT_EQ(ys, want_ys);
  EXPECT_EQ(costs, want_costs);
  EXPECT_EQ(back, 77);
  EXPECT_EQ((objecttest::Place{Xof(5187), Yof(5187)}), (objecttest::Place{8 * 134 + 144, kTop}));
}

// The start area's six lifts run only above y 260.
TEST_F(Part1Zones, TheStartLiftsAreMadeOnlyAboveLine260) {
  for (const int y : {259, 260}) {
    SCOPED_TRACE(y);
    Fresh();
    S(kExtrasLaidStart) = 1;
    UpperAt(470, y);
    for (const int key : {5000, 5002, 5004, 5006, 5008, 5010}) {
      EXPECT_EQ(Alive(key), y == 259) << key;
      EXPECT_EQ(Alive(key + 1), y == 259) << key + 1;
    }
  }
}

// Past the start area, 699 < X < 735 above y 260 takes the first six lifts
// away (5000..5005) with the start's extras 4, 5 and 0 if still lying, and
// 584 < X < 920 above y 260 takes away the fourth lift (5006, 5007).
TEST_F(Part1Zones, ThePassesPastTheStartTakeTheFirstLiftsAndExtrasAway) {
  const auto start = [] {
    Fresh();
    S(kExtrasLaidStart) = 1;
    S(kStartLiftsGone) = 1;  // the carrier platforms keep to themselves
    UpperAt(470, 200);
    for (const int key : {5000, 5002, 5004, 5006}) ASSERT_TRUE(Alive(key)) << key;
    PlaceExtra(ExtraImages[4], 4, 172, 316);
    PlaceExtra(ExtraImages[0], 0, 252, 316);
    PlaceExtra(ExtraImages[5], 5, 204, 316);
  };
  const struct {
    int x, y;
    bool extras_gone, lifts_gone;
  } first[] = {{700, 200, true, true},   {699, 200, false, true}, {734, 200, true, true},
               {735, 200, false, false}, {720, 259, true, true},  {720, 260, false, false}};
  for (const auto& r : first) {
    SCOPED_TRACE(testing::Message() << "first lifts at " << r.x << "," << r.y);
    start();
    UpperAt(r.x, r.y);
    for (const int kind : {4, 5, 0}) EXPECT_EQ(PlacedExtraGone(kind) == 1, r.extras_gone) << kind;
    for (int key = 5000; key <= 5005; ++key) EXPECT_EQ(Alive(key), !r.lifts_gone) << key;
  }
  const struct {
    int x, y;
    bool gone;
  } fourth[] = {{585, 200, true},  {584, 200, false}, {919, 200, true},
                {920, 200, false}, {800, 259, true},  {800, 260, false}};
  for (const auto& r : fourth) {
    SCOPED_TRACE(testing::Message() << "fourth lift at " << r.x << "," << r.y);
    start();
    UpperAt(r.x, r.y);
    EXPECT_EQ(Alive(5006), !r.gone);
    EXPECT_EQ(Alive(5007), !r.gone);
  }
}

// The last two lifts run on past the start area, each unless its phase
// stands at 100: a lift caught there stands still where it is, while one a
// frame further on rests out its time and sinks.
TEST_F(Part1Zones, TheLastTwoLiftsStandStillOnceAtPhase100) {
  const struct {
    int key;
    Slot phase;
  } lifts[] = {{5008, kStartLift5}, {5010, kStartLift6}};
  for (const auto& l : lifts) {
    for (const int phase : {100, 101}) {
      SCOPED_TRACE(testing::Message() << l.key << " at phase " << phase);
      Fresh();
      S(kStartLiftsGone) = 1;
      S(kExtrasLaidStart) = 1;
      UpperAt(600, 200);
      ASSERT_TRUE(Alive(l.key));
      S(l.phase) = phase;
      const int y = Yof(l.key);
      for (int n = 0; n < 30; ++n) UpperAt(720, 200);
      ASSERT_TRUE(Alive(l.key));
      EXPECT_EQ(Yof(l.key) == y, phase == 100) << "a lift on its way sinks within 30 frames";
    }
  }
}

// The middle area's climbers and falling stones, the arrow platforms'
// up-down blocks and those of the lower level, as the part's zones run them:
// each is there with the view one step inside an edge of its own zone and
// taken away one step outside it, wherever the part still runs it there;
// back inside it comes again (a climber once its phase has come round).
TEST_F(Part1Zones, EachClimberStoneAndUpDownBlockGoesOneStepOutsideItsZone) {
  struct Edge {
    int key;
    int inside, outside;       // the view's x
    int y;                     // the view's y
    void (*at)(int x, int y);  // a frame of the upper or the lower level's zones there
  };
  constexpr int kMiddle = 450, kArrows = 600, kLower = 1500;
  const Edge edges[] = {
      // Climbers 270 < X < 1000 (5060's right edge, 1100, lies beyond the middle area).
      {5060, 271, 270, kMiddle, UpperAt},
      {5061, 271, 270, kMiddle, UpperAt},
      {5061, 999, 1000, kMiddle, UpperAt},
      {5062, 271, 270, kMiddle, UpperAt},
      {5062, 999, 1000, kMiddle, UpperAt},
      {5063, 271, 270, kMiddle, UpperAt},
      {5064, 271, 270, kMiddle, UpperAt},
      {5064, 999, 1000, kMiddle, UpperAt},
      {5065, 271, 270, kMiddle, UpperAt},
      {5065, 999, 1000, kMiddle, UpperAt},
      // Stones: 5101 835 < X < 1040 (the area ends at 1039), 5107 X < 670,
      // 5109 X < 690 (their left edge, 80, lies left of the area).
      {5101, 836, 835, kMiddle, UpperAt},
      {5107, 669, 670, kMiddle, UpperAt},
      {5109, 689, 690, kMiddle, UpperAt},
      // The arrow platforms' blocks, each in its own reach.
      {5053, 1031, 1030, kArrows, UpperAt},
      {5053, 1619, 1620, kArrows, UpperAt},
      {5054, 1061, 1060, kArrows, UpperAt},
      {5054, 1649, 1650, kArrows, UpperAt},
      {5055, 1031, 1030, kArrows, UpperAt},
      {5055, 1679, 1680, kArrows, UpperAt},
      {5056, 1021, 1020, kArrows, UpperAt},
      {5056, 1609, 1610, kArrows, UpperAt},
      // The lower level's four pairs, by their first block.
      {5188, 1191, 1190, kLower, LowerAt},
      {5188, 1379, 1380, kLower, LowerAt},
      {5190, 1271, 1270, kLower, LowerAt},
      {5190, 1459, 1460, kLower, LowerAt},
      {5192, 1351, 1350, kLower, LowerAt},
      {5192, 1539, 1540, kLower, LowerAt},
      {5194, 1431, 1430, kLower, LowerAt},
      {5194, 1619, 1620, kLower, LowerAt},
      // And by their second block, which follows its first.
      {5189, 1191, 1190, kLower, LowerAt},
      {5189, 1379, 1380, kLower, LowerAt},
      {5191, 1271, 1270, kLower, LowerAt},
      {5191, 1459, 1460, kLower, LowerAt},
      {5193, 1351, 1350, kLower, LowerAt},
      {5193, 1539, 1540, kLower, LowerAt},
      {5195, 1431, 1430, kLower, LowerAt},
      {5195, 1619, 1620, kLower, LowerAt},
  };
  for (const Edge& e : edges) {
    SCOPED_TRACE(testing::Message() << e.key << " at x " << e.inside << "/" << e.outside);
    Fresh();
    S(kWallBlocks) = 4;  // the wall open: its stone and lifts run
    const auto at = [&e](int x) { return [&e, x] { e.at(x, e.y); }; };
    objecttest::RunUntil([&e] { return Alive(e.key); }, 200, at(e.inside));
    ASSERT_TRUE(Alive(e.key)) << "inside";
    at(e.outside)();
    EXPECT_FALSE(Alive(e.key)) << "one step outside";
    objecttest::RunUntil([&e] { return Alive(e.key); }, 200, at(e.inside));
    EXPECT_TRUE(Alive(e.key)) << "back inside";
  }
}

// A walk of the view: at each step one frame of the zones (`at`, the upper
// or the lower level's), and whether the objects are there after it.
struct Step {
  int x, y;
  bool there;
};
struct Walk {
  const char* what;
  std::vector<Step> steps;
};
void WalkAcross(const Walk& w, void (*at)(int x, int y), std::initializer_list<int> keys) {
  for (const Step& s : w.steps) {
    SCOPED_TRACE(testing::Message() << w.what << " at " << s.x << "," << s.y);
    at(s.x, s.y);
    for (const int key : keys) EXPECT_EQ(Alive(key), s.there) << key;
  }
}

// The middle area's two lifts (5067..5070), once the wall is open, walked
// across their edges: made while the view is inside 835 < X < 1027 (and in
// the middle area, 400 < Y < 820), taken away in the bands of 50 beside it
// (to the right only up to the area's end at 1038), left where they are
// farther out and back when the view is inside again. Down the shaft's
// entry, X < 290 at 755 < Y < 760, takes them away as well.
TEST_F(Part1Zones, TheMiddleLiftsWalkedAcrossTheirEdges) {
  const Walk walks[] = {
      {"left edge", {{836, 600, true}, {835, 600, true}, {834, 600, false}, {836, 600, true}}},
      {"left band", {{836, 600, true}, {785, 600, false}, {836, 600, true}, {784, 600, true}}},
      {"right edge", {{1026, 600, true}, {1027, 600, true}, {1028, 600, false}, {1026, 600, true}}},
      {"right band", {{1026, 600, true}, {1038, 600, false}, {1026, 600, true}, {1039, 600, true}}},
      {"made only inside", {{835, 600, false}, {1027, 600, false}, {900, 400, false}, {900, 820, false}}},
      {"top and bottom", {{900, 401, true}, {900, 400, true}, {900, 819, true}, {900, 820, true}}},
      {"the shaft's entry", {{900, 600, true}, {289, 757, false}, {900, 600, true}, {290, 757, true}}},
      {"the shaft's lines", {{900, 600, true}, {289, 755, true}, {289, 756, false}}},
  };
  for (const Walk& w : walks) {
    Fresh();
    S(kWallBlocks) = 4;  // the wall open
    WalkAcross(w, UpperAt, {5067, 5068, 5069, 5070});
  }
}

// The fire zone's three cannons (1233 < X < 2000 above y 250) fire only
// while the view is right of x 1310; left of it their shots are taken away,
// and so they are with the view right of x 1319 below y 300.
TEST_F(Part1Zones, TheCannonsWalkedAcrossTheirEdges) {
  const Walk walks[] = {
      {"left edge", {{1311, 100, true}, {1310, 100, false}, {1311, 100, true}}},
      {"right edge", {{2000, 100, false}, {1999, 100, true}, {2000, 100, true}}},
      {"top", {{1320, 250, false}, {1320, 249, true}, {1320, 250, true}}},
      {"below", {{1320, 100, true}, {1320, 300, true}, {1319, 301, true}, {1320, 301, false}, {1320, 100, true}}},
  };
  for (const Walk& w : walks) {
    Fresh();
    WalkAcross(w, UpperAt, {5049, 5050, 5051});
  }
}

// Each cannon's shot rises 3 lines a frame until its flight ends (18 and
// 23 frames: 17 and 22 rises) and bursts; the third's, under the lower
// lift's sprite at 204, stops there after 17 rises.
TEST_F(Part1Zones, EachCannonShotRisesItsOwnFlight) {
  const struct { int key, rises; } cannons[] = {{5049, 17}, {5050, 22}, {5051, 17}};
  for (const auto& c : cannons) {
    SCOPED_TRACE(c.key);
    Fresh();
    UpperAt(1320, 100);
    ASSERT_TRUE(Alive(c.key));
    int rises = 0;
    for (int y = Yof(c.key); rises < 40; ++rises, y -= 3) {
      UpperAt(1320, 100);
      if (!Alive(c.key) || Yof(c.key) != y - 3) break;
    }
    EXPECT_EQ(rises, c.rises);
  }
}

// The start area's bomber trio (its layout without the flying trios) is
// made only while the view is inside 0 < X < 325. Once it has gone, the next
// comes when its counter has run past its stay and 150 more frames (270):
// the frame after that.
TEST_F(Part1Zones, TheBomberIsMadeInItsZoneAndComesAgainAfterItsStay) {
  const auto bomber_at = [](int x) {
    V(kPickStartArea) = 0;
    UpperAt(x, 200);
  };
  for (const auto& [x, made] : {std::pair{1, true}, {0, false}, {324, true}, {325, false}}) {
    SCOPED_TRACE(x);
    Fresh();
    bomber_at(x);
    for (int key = 5080; key <= 5082; ++key) EXPECT_EQ(Alive(key), made) << key;
  }
  Fresh();
  const auto frame = [&bomber_at] { bomber_at(200); };
  frame();
  ASSERT_TRUE(Alive(5080));
  objecttest::RunUntil([] { return !Alive(5080) && !Alive(5081) && !Alive(5082); }, 300, frame);
  const int gone_at = S(kStartHeliGunner);
  ASSERT_LT(gone_at, 270);
  EXPECT_EQ(objecttest::RunUntil([] { return Alive(5080); }, 400, frame), 270 - gone_at + 2);
}

}  // namespace
}  // namespace level2test
