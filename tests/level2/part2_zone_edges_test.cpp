// Level 2 part 2's creatures as the part's frame runs them, probed one step
// inside and one step outside each edge of their zones: the three hopper
// pairs by the wall targets and the pair on the floor, the extras laid by the
// third pair and taken away further on, the floor's six flickering hazards
// in both their forms, the wave of walkers with its timer, and the big
// walker.
#include <algorithm>
#include <vector>

#include "levels_common/object_watch.h"
#include "part2_fixture.h"

namespace level2test {
namespace {

using objecttest::Alive;
using objecttest::PixelX;
using objecttest::Xof;
using objecttest::Yof;

// Each hopper pair appears at its two places (32x32) from the first frame
// one step inside its zone, and not one step outside it: the three by the
// wall targets right of x 1650, 1700 and 1730, the one on the floor below
// y 600, and that one only with the floor's steady hazards.
TEST_F(Part2Zones, EachHopperPairAppearsOnlyInsideItsZone) {
  const struct {
    int x, y, floor_mode;
    int a, ax, ay, b, bx, by;
    bool made;
  } rows[] = {
      {1651, 242, 0, 5060, 1880, 310, 5061, 1860, 290, true},  {1650, 242, 0, 5060, 1880, 310, 5061, 1860, 290, false},
      {1701, 242, 0, 5062, 1960, 310, 5063, 1940, 290, true},  {1700, 242, 0, 5062, 1960, 310, 5063, 1940, 290, false},
      {1731, 242, 0, 5633, 2040, 310, 5634, 2020, 290, true},  {1730, 242, 0, 5633, 2040, 310, 5634, 2020, 290, false},
      {2200, 601, 0, 5064, 2520, 810, 5065, 2530, 850, true},  {2200, 600, 0, 5064, 2520, 810, 5065, 2530, 850, false},
      {2200, 700, 1, 5064, 2520, 810, 5065, 2530, 850, false},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(testing::Message() << r.a << " at " << r.x << "," << r.y << " floor mode " << r.floor_mode);
    Fresh();
    V(kPickPart2Walkers) = r.floor_mode;
    FrameAt(r.x, r.y);
    ASSERT_EQ(Alive(r.a), r.made);
    ASSERT_EQ(Alive(r.b), r.made);
    if (!r.made) continue;
    EXPECT_EQ((objecttest::Place{Xof(r.a), Yof(r.a)}), (objecttest::Place{r.ax, r.ay}));
    EXPECT_EQ((objecttest::Place{Xof(r.b), Yof(r.b)}), (objecttest::Place{r.bx, r.by}));
    EXPECT_EQ(SpriteWidth[FindSprite(r.a)], 32);
    EXPECT_EQ(SpriteHeight[FindSprite(r.b)], 32);
  }
}

// Touching either hopper of a pair costs 100 a frame, the second as much as
// the first (the other one moved well away). The hero stands where the
// hopper hops to in that frame: base line + 19 - SIN-68 at its next phase
// (of 50) by the wall, + 43 - SIN-164 (of 40) on the floor.
TEST_F(Part2Zones, EitherHopperOfEachPairCosts100) {
  const struct {
    int x, y, a, b;
    Slot phase_a, phase_b;
    int base, lift, table, wrap;
  } pairs[] = {
      {1800, 242, 5060, 5061, kHopperA1Direction + 1, kHopperA2Direction + 1, 301, 19, 206, 50},
      {1800, 242, 5062, 5063, kHopperB1Direction + 1, kHopperB2Direction + 1, 301, 19, 206, 50},
      {1800, 242, 5633, 5634, kHopperC1Direction + 1, kHopperC2Direction + 1, 301, 19, 206, 50},
      {2200, 700, 5064, 5065, kFloorHopper1Direction + 1, kFloorHopper2Direction + 1, 821, 43, 207, 40},
  };
  for (const auto& p : pairs) {
    for (const bool first : {true, false}) {
      SCOPED_TRACE(testing::Message() << p.a << (first ? " first" : " second"));
      Fresh();
      V(kPickPart2Walkers) = 0;
      FrameAt(p.x, p.y);
      FrameAt(p.x, p.y);
      const int touched = first ? p.a : p.b, other = first ? p.b : p.a;
      ASSERT_TRUE(Alive(touched));
      SpriteX[FindSprite(other)] += 300;
      const int next = (S(first ? p.phase_a : p.phase_b) + 1) % p.wrap;
      const int x = Xof(touched) - 60, y = p.base + p.lift - Level2TableByte(p.table, next) - 80;
      EXPECT_EQ(objecttest::EnergyLost([x, y] { FrameAt(x, y); }), 100);
    }
  }
}

// The third pair's zone lays the extras 12 at (2038, 333), 0 at (2032, 334)
// and 20 at (2020, 332) in its first frame; further on, at 2153 <= X <= 2155
// above y 290, those and extra 19 are taken away again if not taken.
TEST_F(Part2Zones, TheThirdPairsExtrasAreLaidAndTakenAwayInTheirStrips) {
  const struct { int kind, x, y; } extras[] = {{12, 2038, 333}, {0, 2032, 334}, {20, 2020, 332}};
  for (const int x : {1730, 1731}) {
    Fresh();
    FrameAt(x, 242);
    for (const auto& e : extras) {
      SCOPED_TRACE(testing::Message() << "extra " << e.kind << " at " << x);
      ASSERT_EQ(PlacedExtraGone(e.kind) == 0, x == 1731);
      if (x == 1730) continue;
      const int i = ExtraSpriteIndex(e.kind);
      EXPECT_EQ((objecttest::Place{SpriteX[i], SpriteY[i]}), (objecttest::Place{e.x, e.y}));
    }
  }
  const struct {
    int x, y;
    bool taken_away;
  } strip[] = {{2152, 242, false}, {2153, 242, true}, {2155, 289, true}, {2156, 242, false}, {2154, 290, false}};
  for (const auto& s : strip) {
    SCOPED_TRACE(testing::Message() << "view at " << s.x << "," << s.y);
    Fresh();
    FrameAt(1800, 242);
    PlaceExtra(ExtraImages[19], 19, 2100, 330);
    FrameAt(s.x, s.y);
    for (const int kind : {12, 0, 20, 19}) EXPECT_EQ(PlacedExtraGone(kind) == 1, s.taken_away) << kind;
  }
}

// The floor's six hazards burn, two flames each at x 2378, 2434, 2490, 2546,
// 2602 and 2658 (fine position 2) over the lines 815 and 838, as soon as the
// view is below y 600. Steady, each burns for its count less one frame and
// comes back after its count and its pause: (44, 40), (64, 50), (24, 45),
// (34, 55), (24, 50), (14, 60). Sputtering (the walkers' floor), each flickers
// at counts 1-2, 11-13, 19-21, 26-28 and from 38 until its count, and comes
// back after (64, 40), (74, 50), (64, 45), (78, 55), (84, 50), (54, 60).
TEST_F(Part2Zones, TheFloorsSixHazardsBurnInTheirOwnRhythm) {
  const int xs[6] = {2378, 2434, 2490, 2546, 2602, 2658};
  const struct {
    int mode;
    int count[6], pause[6];
  } modes[] = {
      {0, {44, 64, 24, 34, 24, 14}, {40, 50, 45, 55, 50, 60}},
      {1, {64, 74, 64, 78, 84, 54}, {40, 50, 45, 55, 50, 60}},
  };
  for (const auto& m : modes) {
    Fresh();
    V(kPickPart2Walkers) = m.mode;
    FrameAt(2200, 600);
    for (int h = 0; h < 6; ++h) EXPECT_FALSE(Alive(5598 + 2 * h)) << "not above y 601";
    std::vector<int> burning[6];
    for (int n = 1; n <= 300; ++n) {
      FrameAt(2200, 601);
      for (int h = 0; h < 6; ++h) {
        const int a = 5598 + 2 * h;
        if (!Alive(a)) continue;
        ASSERT_TRUE(Alive(a + 1)) << a << " frame " << n;
        burning[h].push_back(n);
        EXPECT_EQ(PixelX(a), 2 * xs[h] + 2) << a;
        EXPECT_EQ(PixelX(a + 1), 2 * xs[h] + 2) << a + 1;
        EXPECT_EQ(Yof(a), 815) << a;
        EXPECT_EQ(Yof(a + 1), 838) << a + 1;
      }
    }
    for (int h = 0; h < 6; ++h) {
      SCOPED_TRACE(testing::Message() << "hazard " << 5598 + 2 * h << " mode " << m.mode);
      const int period = m.count[h] + m.pause[h];
      std::vector<int> want;
      for (int start = 0; start < 300; start += period) {
        for (int c = 1; c < m.count[h] && start + c <= 300; ++c) {
          const bool shows = m.mode == 0 || (c >= 1 && c <= 2) || (c >= 11 && c <= 13) || (c >= 19 && c <= 21) ||
                             (c >= 26 && c <= 28) || c >= 38;
          if (shows) want.push_back(start + c);
        }
      }
      EXPECT_EQ(burning[h], want);
    }
  }
}

// The walkers' timer runs only right of x 2287 below y 600 on the walkers'
// floor; the first walker joins at once, each next one 100 frames later.
TEST_F(Part2Zones, TheWalkersJoinOnlyInsideTheirZoneEachAHundredFramesOnTheTimer) {
  const struct {
    int x, y, timer;
    std::vector<int> walkers;
  } rows[] = {
      {2288, 700, 0, {5281}},
      {2287, 700, 0, {}},
      {2300, 601, 0, {5281}},
      {2300, 600, 0, {}},
      {2300, 700, -1, {}},
      {2300, 700, 99, {5281}},
      {2300, 700, 100, {5281, 5284}},
      {2300, 700, 199, {5281, 5284}},
      {2300, 700, 200, {5281, 5284, 5287}},
      {2300, 700, 299, {5281, 5284, 5287}},
      {2300, 700, 300, {5281, 5284, 5287, 5290}},
      {2300, 700, 399, {5281, 5284, 5287, 5290}},
      {2300, 700, 400, {5281, 5284, 5287, 5290, 5293}},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(testing::Message() << "at " << r.x << "," << r.y << " timer " << r.timer);
    Fresh();
    V(kPickPart2Walkers) = 1;
    S(kPart2Walkers) = r.timer;
    FrameAt(r.x, r.y);
    for (const int key : {5281, 5284, 5287, 5290, 5293}) {
      const bool want = std::find(r.walkers.begin(), r.walkers.end(), key) != r.walkers.end();
      EXPECT_EQ(Alive(key), want) << key;
      EXPECT_EQ(Alive(key + 2), want) << key + 2;
      if (want) {
        EXPECT_EQ((objecttest::Place{Xof(key), Yof(key)}), (objecttest::Place{2706, 828})) << key;
      }
    }
  }
}

// The big walker appears, its four parts at (2672, 788), (2688, 788),
// (2672, 820) and (2688, 820), once the view is right of x 2400 and below
// y 600.
TEST_F(Part2Zones, TheBigWalkerAppearsOnlyInsideItsZone) {
  const struct {
    int x, y;
    bool made;
  } rows[] = {{2401, 700, true}, {2400, 700, false}, {2450, 601, true}, {2450, 600, false}};
  const objecttest::Place parts[4] = {{2672, 788}, {2688, 788}, {2672, 820}, {2688, 820}};
  for (const auto& r : rows) {
    SCOPED_TRACE(testing::Message() << "at " << r.x << "," << r.y);
    Fresh();
    FrameAt(r.x, r.y);
    for (int k = 0; k < 4; ++k) {
      ASSERT_EQ(Alive(5350 + k), r.made) << 5350 + k;
      if (r.made) {
        EXPECT_EQ((objecttest::Place{Xof(5350 + k), Yof(5350 + k)}), parts[k]) << 5350 + k;
      }
    }
  }
}

// The route's fire emitters walked across their edges: each makes its first
// ball one step inside its reach; with the view one step outside, its cycle
// (92 frames) runs on and its balls fly to their end, and no new cycle
// starts; back inside, it starts again. The part runs the route's emitters only while
// the view is between x 1120 and 1750 and the side ones right of x 1800:
// beyond that their balls are left where they are.
TEST_F(Part2Zones, TheRoutesFireEmittersWalkedAcrossTheirEdges) {
  constexpr Slot r = kRouteBurstFirst, side = kSideBurstFirst;
  const struct {
    int key;
    Slot cycle;
    int inside, outside;
  } edges[] = {
      {5502, r, 1151, 1150},        {5502, r, 1299, 1300},        {5506, r + 1, 1151, 1150},
      {5506, r + 1, 1299, 1300},    {5531, r + 2, 1301, 1300},    {5531, r + 2, 1599, 1600},
      {5535, r + 3, 1301, 1300},    {5535, r + 3, 1599, 1600},    {5539, r + 4, 1301, 1300},
      {5539, r + 4, 1699, 1700},    {5543, r + 5, 1151, 1150},    {5543, r + 5, 1299, 1300},
      {5547, r + 6, 1151, 1150},    {5547, r + 6, 1299, 1300},    {5551, r + 7, 1201, 1200},
      {5551, r + 7, 1599, 1600},    {5555, r + 8, 1201, 1200},    {5555, r + 8, 1599, 1600},
      {5559, r + 9, 1201, 1200},    {5559, r + 9, 1699, 1700},    {5563, r + 10, 1201, 1200},
      {5563, r + 10, 1699, 1700},   {5574, side, 2999, 3000},     {5578, side + 1, 2999, 3000},
      {5582, side + 2, 2999, 3000}, {5586, side + 3, 2999, 3000}, {5590, side + 4, 2999, 3000},
  };
  constexpr int kY = 242, kCycle = 93;
  for (const auto& e : edges) {
    SCOPED_TRACE(testing::Message() << e.key << " at " << e.inside << "/" << e.outside);
    Fresh();
    FrameAt(e.inside, kY);
    ASSERT_TRUE(Alive(e.key)) << "one step inside";
    FrameAt(e.outside, kY);
    EXPECT_TRUE(Alive(e.key)) << "flies on outside";
    for (int n = 0; n < kCycle; ++n) FrameAt(e.outside, kY);
    for (int key = e.key; key <= e.key + 3; ++key) EXPECT_FALSE(Alive(key)) << key << " after the cycle outside";
    EXPECT_EQ(S(e.cycle), 0) << "no new cycle";
    FrameAt(e.inside, kY);
    EXPECT_TRUE(Alive(e.key)) << "back inside";
  }
  const struct { int key, inside, beyond; } beyond[] = {{5539, 1699, 1751}, {5563, 1699, 1751}, {5574, 1801, 1800}};
  for (const auto& e : beyond) {
    SCOPED_TRACE(testing::Message() << e.key << " left at " << e.beyond);
    Fresh();
    FrameAt(e.inside, kY);
    for (int n = 0; n < kCycle + 1; ++n) FrameAt(e.beyond, kY);
    EXPECT_TRUE(Alive(e.key));
  }
}

// The second helicopter pair walked across its edges: both are made (C at
// (2914, 780), D at (2914, 861)) once the view is right of x 2650; they
// hover, C down and D up 2 lines a frame, only with the view right of 2700,
// and keep pace with it, a pixel a frame to the right, only right of 2785;
// right of 3500 both go down in flames.
TEST_F(Part2Zones, TheSecondHelicoptersWalkedAcrossTheirEdges) {
  constexpr int kC = 5610, kD = 5613, kY = 770;
  for (const auto& [x, made] : {std::pair{2651, true}, {2650, false}}) {
    SCOPED_TRACE(x);
    Fresh();
    FrameAt(x, kY);
    EXPECT_EQ(Alive(kC), made);
    EXPECT_EQ(Alive(kD), made);
  }
  Fresh();
  FrameAt(2651, kY);
  ASSERT_EQ((objecttest::Place{Xof(kC), Yof(kC)}), (objecttest::Place{2914, 780}));
  ASSERT_EQ((objecttest::Place{Xof(kD), Yof(kD)}), (objecttest::Place{2914, 861}));
  FrameAt(2700, kY);
  EXPECT_EQ(Yof(kC), 780) << "still at 2700";
  EXPECT_EQ(Yof(kD), 861);
  FrameAt(2701, kY);
  EXPECT_EQ(Yof(kC), 782) << "hovering at 2701";
  EXPECT_EQ(Yof(kD), 859);
  const int c_at = PixelX(kC), d_at = PixelX(kD);
  FrameAt(2785, kY);
  EXPECT_EQ(PixelX(kC), c_at) << "not along at 2785";
  FrameAt(2786, kY);
  EXPECT_EQ(PixelX(kC), c_at + 1) << "along at 2786";
  EXPECT_EQ(PixelX(kD), d_at + 1);
  for (const auto& [at, down] : {std::pair{3500, false}, {3501, true}}) {
    SCOPED_TRACE(at);
    FrameAt(at, kY);
    EXPECT_EQ(S(kHeliCDown) != 0, down);
    EXPECT_EQ(S(kHeliDDown) != 0, down);
  }
}

// The first helicopter pair, still in the air, goes down in flames as soon
// as the view is right of x 1062, and not at 1062.
TEST_F(Part2Zones, TheFirstHelicoptersGoDownRightOf1062) {
  for (const auto& [x, down] : {std::pair{1062, false}, {1063, true}}) {
    SCOPED_TRACE(x);
    Fresh();
    S(kHelisAway) = 0;
    HeroAt(x, 250);
    HeliPair();
    ASSERT_TRUE(Alive(5511));
    FrameAt(x, 250);
    EXPECT_EQ(S(kHeliADown) == 1, down);
    EXPECT_EQ(S(kHeliBDown) == 1, down);
    EXPECT_EQ(Alive(5511), !down);
    EXPECT_EQ(Alive(5514), !down);
  }
}

// The first pair's upkeep runs, with the pair in the air and once it is down,
// until the view is right of x 1161 with both down: the last volley's shots
// fly on 2 units a frame inside, and right of it they are left where they
// are and the pair's pattern (path or dive) is held; back inside, both run
// on. With one of them still falling the upkeep runs on at 1162 too, and
// blows it up in place.
TEST_F(Part2Zones, TheFirstPairsUpkeepWalkedAcrossItsEdge) {
  constexpr int kShot = 5523, kY = 242;
  for (const int mode : {1, 0}) {
    SCOPED_TRACE(mode == 1 ? "path mode" : "dive mode");
    Fresh();
    S(kHelisAway) = 0;
    V(kPickHeliMode) = mode;
    S(kHeliADown) = 1;
    S(kHeliBDown) = 1;
    S(kHeliAShooting) = 1;  // its last volley under way
    const Slot pattern = mode == 1 ? kHeliPathFrame : kHeliDiveStage;
    rows::PutSprite(kShot, 1161 + 100, 300);
    struct Step {
      int x;
      bool runs;
    };
    for (const Step& s : {Step{1161, true}, Step{1162, false}, Step{1163, false}, Step{1161, true}}) {
      SCOPED_TRACE(s.x);
      const int x = Xof(kShot), at = S(pattern);
      FrameAt(s.x, kY);
      ASSERT_TRUE(Alive(kShot));
      EXPECT_EQ(Xof(kShot), s.runs ? x - 2 : x) << "the shot";
      EXPECT_EQ(S(pattern) != at, s.runs) << "the pattern";
    }
  }
  Fresh();
  S(kHelisAway) = 0;
  S(kHeliADown) = 1;
  HeroAt(1100, kY);
  HeliPair();  // B still in the air
  ASSERT_TRUE(Alive(5514));
  S(kHeliBDown) = -1;  // and falling
  const objecttest::Change c = objecttest::Changes([] { FrameAt(1162, kY); });
  for (const int burst : {217, 218, 219}) EXPECT_EQ(std::count(c.created.begin(), c.created.end(), burst), 1) << burst;
  for (const int part : {5514, 5515, 5516}) EXPECT_EQ(std::count(c.removed.begin(), c.removed.end(), part), 1) << part;
  EXPECT_EQ(S(kHeliBDown), 1);
}

// The route holds in the band 1060 <= X < 1100 while the first pair is up,
// and goes on there once both are down; one step outside the band the part
// leaves the route's direction as it was. The pair is made ahead of the view
// and, right of 1062, blown up in the same frame.
TEST_F(Part2Zones, TheFirstPairsHoldBandWalkedAcrossItsEdges) {
  const struct {
    int x;
    bool inside;
  } steps[] = {{1059, false}, {1060, true}, {1099, true}, {1100, false}};
  for (const bool down : {false, true}) {
    // What the route had: on its way while the pair is up, held once it is
    // down.
    const int before = down ? -99 : 1, inside = down ? 1 : -99;
    for (const auto& s : steps) {
      SCOPED_TRACE(testing::Message() << (down ? "both down at " : "in the air at ") << s.x);
      Fresh();
      S(kHelisAway) = 0;
      S(kHeliADown) = S(kHeliBDown) = down ? 1 : 0;
      AutoScrollDirection = before;
      FrameAt(s.x, 242);
      EXPECT_EQ(AutoScrollDirection, s.inside ? inside : before);
      EXPECT_EQ(Alive(5511), !down && s.x <= 1062);
    }
  }
}

}  // namespace
}  // namespace level2test
