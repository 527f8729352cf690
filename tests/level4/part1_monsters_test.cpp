// The zone monsters of the west half of the forest: the crumbling rocks and
// the bridge's rocks, the scissor runners of rows A to C and the lava room's
// runner, the pumpkin and its seed, the mine rows and the morning stars.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <ostream>
#include <utility>
#include <vector>

#include "engine/extras.h"
#include "levels_common/object_watch.h"
#include "part1_fixture.h"
#include "platform/common_data.h"

namespace level4test {
namespace {

TEST_F(Level4MonstersTest, RockThreeCrumblesIn20FramesAndBringsRowA) {
  View(300, 100);
  CrumblingRocks(kRock3);
  ASSERT_TRUE(Has(3));
  EXPECT_FALSE(Has(4));
  View(370, 95);  // standing on it
  int frames = 0;
  const int y0 = Y(3);
  int y_last = y0;
  while (Has(3) && frames < 50) {
    CrumblingRocks(kRock3);
    if (Has(3)) y_last = Y(3);
    ReapAndClearBlockQueue();
    ++frames;
    View(300, 100);  // stepped off: it goes on crumbling
  }
  EXPECT_EQ(frames, 20);
  EXPECT_EQ(y_last, y0 + 8);  // two lines at each of its four steps
  EXPECT_EQ(S(kRock3Crumbled), 1);
  EXPECT_EQ(X(4), 600);
  EXPECT_EQ(X(6), 680);
  EXPECT_EQ(S(kRunnerA1State), -1);
  CrumblingRocks(kRock3);
  EXPECT_FALSE(Has(3));  // gone for good
}

TEST_F(Level4MonstersTest, RunnersWalkInOrderAndFasterWithMoreShots) {
  struct Case {
    int max_shots, step;
  };
  for (const Case c : {Case{3, -4}, Case{5, -8}}) {  // units after four steps: 1 or 2 a step
    for (int k : {4, 5, 6}) KillSprite(k);
    ReapAndClearBlockQueue();
    S(kRock3Crumbled) = 0;
    S(kRunnerA1State) = S(kRunnerA2State) = S(kRunnerA3State) = 0;
    MaxShots = c.max_shots;
    View(370, 95);
    CrumblingRocks(kRock3);
    View(500, 100);
    for (int i = 0; i < 12; ++i) ScissorRunners(kRunnerRowA);
    EXPECT_EQ(X(4), 600 + c.step) << c.max_shots;
    EXPECT_EQ(X(5), 640);  // waits for 4
    S(kRunnerA1State) = 1;
    KillSprite(4);
    ReapAndClearBlockQueue();
    for (int i = 0; i < 12; ++i) ScissorRunners(kRunnerRowA);
    EXPECT_EQ(X(5), 640 + c.step);
    EXPECT_EQ(X(6), 680);
  }
}

TEST_F(Level4MonstersTest, RunnerPastTheHeroCosts5000AndRowAGoesAtItsBand) {
  View(370, 95);
  CrumblingRocks(kRock3);
  View(545, 100);  // runner 4 at 600 is below X + 58
  Energy = 20000;
  ScissorRunners(kRunnerRowA);
  EXPECT_EQ(20000 - Energy, 5000);
  View(717, 100);
  ScissorRunners(kRunnerRowA);
  ReapAndClearBlockQueue();
  EXPECT_FALSE(Has(4) || Has(5) || Has(6));
}

// Row B makes at most one runner a frame while x is 921..1299: 13 when it is
// missing and not done; else 14 when 13 and 14 are missing; else 15 when all
// three are missing; the one made is marked -1. One that runs holds back
// those after it.
TEST_F(Level4MonstersTest, RowBMakesOneRunnerAtATimeInItsOrder) {
  constexpr int kKeys[3] = {13, 14, 15};
  constexpr Slot kSlots[3] = {kRunnerB1State, kRunnerB2State, kRunnerB3State};
  struct Case {
    int x;
    bool there[3];  // already running
    int state[3];
    int made;  // 0: none
  };
  const Case cases[] = {
      {921, {false, false, false}, {0, 0, 0}, 13},  {1299, {false, false, false}, {0, 0, 0}, 13},
      {920, {false, false, false}, {0, 0, 0}, 0},   {1300, {false, false, false}, {0, 0, 0}, 0},
      {1000, {true, false, false}, {-1, 0, 0}, 0},  {1000, {false, false, false}, {1, 0, 0}, 14},
      {1000, {false, true, false}, {1, -1, 0}, 0},  {1000, {true, false, false}, {-1, 1, 0}, 0},
      {1000, {false, false, false}, {1, 1, 0}, 15}, {1000, {false, false, true}, {1, 1, -1}, 0},
      {1000, {false, false, false}, {1, 1, 1}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << " " << c.there[0] << c.there[1] << c.there[2] << " " << c.state[0]
                                    << c.state[1] << c.state[2]);
    SpriteCount = 0;
    for (int i = 0; i < 3; ++i) {
      S(kSlots[i]) = c.state[i];
      if (c.there[i]) CreateSprite(ImageSlots[7], nullptr, kKeys[i], 32, 32, 1208 + 40 * i, 236, 0);
    }
    View(c.x, 100);
    ScissorRunners(kRunnerRowB);
    for (int i = 0; i < 3; ++i) {
      const bool made = kKeys[i] == c.made;
      EXPECT_EQ(Has(kKeys[i]), c.there[i] || made) << kKeys[i];
      if (made) {
        EXPECT_EQ(X(kKeys[i]), 1208 + 40 * i);
        EXPECT_EQ(S(kSlots[i]), -1);
      }
    }
  }
}

TEST_F(Level4MonstersTest, PumpkinSpitsAtFiftyAndTheSeedResetsOffScreen) {
  View(1250, 100);
  int spit = -1;
  for (int f = 0; f < 60 && spit < 0; ++f) {
    PumpkinSpitter();
    if (Has(19)) spit = S(kPumpkinClock);
  }
  EXPECT_EQ(spit, 50);
  EXPECT_EQ(X(19), 1354);
  EXPECT_EQ(S(kPumpkinMouthOpen), 1);
  // No second seed while one flies, even at timer 50 again.
  S(kPumpkinClock) = 49;
  PumpkinSpitter();
  EXPECT_EQ(SpriteCount, 2);
  SpriteX[FindSprite(19)] = 5000;  // off the screen
  PumpkinSpitter();
  for (Slot s = kSeedFlying; s <= kSeedRising; s = s + 1) EXPECT_EQ(S(s), 0) << int(s);
  EXPECT_EQ(S(kPumpkinClock), 1);
}

// The seed falls from the mouth to the ground in an arc that slows (5, 5, 3,
// 2, then 1 unit left a frame, 6 lines down), rests a frame on landing with
// the splash picture, rises 66 lines (1 unit left a frame, 2 in the last
// two) and falls again faster to the left (4, 3, then 1 unit).
TEST_F(Level4MonstersTest, PumpkinSeedArcsDownBouncesAndFallsAgain) {
  View(1250, 160);  // the ground in sight
  ASSERT_LT(objecttest::RunUntil([] { return Has(19); }, 60, [] { PumpkinSpitter(); }), 60);
  ASSERT_EQ((objecttest::Place{X(19), Y(19)}), (objecttest::Place{1354, 178}));
  struct Leg {
    int frames, dx, dy;
  };
  const Leg legs[] = {{2, -5, 6},  {1, -3, 6},  {1, -2, 6}, {10, -1, 6},  // the arc down to y 262
                      {1, 0, 0},                                          // landing
                      {9, -1, -6}, {2, -2, -6},                           // rising
                      {1, -4, 6},  {1, -3, 6},  {2, -1, 6}};              // falling
  std::vector<objecttest::Place> expected;
  objecttest::Place at{1354, 178};
  for (const Leg& leg : legs)
    for (int n = 0; n < leg.frames; ++n) {
      at = {at.x + leg.dx, at.y + leg.dy};
      expected.push_back(at);
    }
  std::vector<std::uint8_t*> pictures;
  const std::vector<objecttest::Place> path = objecttest::Track(19, int(expected.size()), [&pictures] {
    PumpkinSpitter();
    pictures.push_back(Has(19) ? SpriteImage[FindSprite(19)] : nullptr);
  });
  EXPECT_EQ(path, expected);
  ASSERT_EQ(expected[14], (objecttest::Place{1329, 262}));
  EXPECT_EQ(pictures[14], ImageSlots[21]) << "the landing shows the splash";
}

TEST_F(Level4MonstersTest, PumpkinSinksTwoLinesAFrame) {
  View(1250, 100);
  PumpkinSpitter();
  S(kPumpkinSinking) = 16;
  for (int i = 0; i < 8; ++i) PumpkinSpitter();
  EXPECT_EQ(Y(16), 176);
  EXPECT_EQ(S(kPumpkinSunk), 16);
  EXPECT_EQ(S(kPumpkinY), 176);
  EXPECT_EQ(S(kPumpkinSinking), 0);
}

TEST_F(Level4MonstersTest, MinesLightFrom81To100AndRowsReturnAsTheyShould) {
  View(1400, 100);
  MineRows(kMineRowA);
  const int e = FindSprite(20);
  ASSERT_GE(e, 0);
  int first_lit = -1, last_lit = -1;
  for (int f = 2; f <= 110; ++f) {
    MineRows(kMineRowA);
    const bool lit = SpriteImage[e] == ImageSlots[22];
    if (lit && first_lit < 0) first_lit = S(kMineRowATimer);
    if (lit) last_lit = S(kMineRowATimer);
  }
  EXPECT_EQ(first_lit, 81);
  EXPECT_EQ(last_lit, 100);
  View(1198, 100);
  MineRowsLeave(kMineRowA);
  ReapAndClearBlockQueue();
  View(1400, 100);
  MineRows(kMineRowA);
  EXPECT_FALSE(Has(20));  // row A is gone for good
  View(3000, 100);
  MineRows(kMineRowB);
  EXPECT_TRUE(Has(41) && Has(233));
  View(2874, 100);
  MineRowsLeave(kMineRowB);
  ReapAndClearBlockQueue();
  View(3000, 100);
  MineRows(kMineRowB);
  EXPECT_TRUE(Has(41) && Has(233));  // row B comes back
}

TEST_F(Level4MonstersTest, MorningStarSwingsBackIn144Frames) {
  View(2000, 100);
  int min_x = 2100, max_x = 2100, min_y = 217;
  for (int f = 0; f < 144; ++f) {
    MorningStars();
    min_x = std::min(min_x, X(34));
    max_x = std::max(max_x, X(34));
    min_y = std::min(min_y, Y(34));
  }
  EXPECT_EQ(X(34), 2100);
  EXPECT_EQ(Y(34), 217);
  EXPECT_EQ(S(kStar1Phase), 0);
  EXPECT_EQ(min_x, 2100 - 72);
  EXPECT_EQ(max_x, 2100 + 72);
  EXPECT_EQ(min_y, 217 - 72);
}

// The active mine lights in the 81st frame of every 101 and goes dark again
// in the 101st: a 20-frame glow that repeats, the same in both rows.
TEST_F(Level4MonstersTest, TheActiveMineGlowsTwentyFramesInEveryHundredAndOne) {
  struct Case {
    int row, x, key;
  } cases[] = {{kMineRowA, 1400, 20}, {kMineRowB, 3000, 41}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    View(c.x, 100);
    std::vector<int> changes;
    bool was_lit = false;
    for (int f = 1; f <= 250; ++f) {
      MineRows(c.row);
      const bool lit = SpriteImage[FindSprite(c.key)] == ImageSlots[22];
      if (lit != was_lit) changes.push_back(f);
      was_lit = lit;
    }
    EXPECT_EQ(changes, (std::vector<int>{81, 101, 182, 202}));
  }
}

using objecttest::Alive;
using objecttest::Place;
using objecttest::RunUntil;
using objecttest::Xof;
using objecttest::Yof;

void LowerRunnerFrame() {
  ScissorRunners(kLowerRunner);
  ReapAndClearBlockQueue();
}
// Pixels the runner moved over three frames, and the energy they cost,
// with the view kept `d` units west of it (or at `view_x` when given).
struct Stretch {
  int pixels, energy;
  bool operator==(const Stretch&) const = default;
};
std::ostream& operator<<(std::ostream& os, const Stretch& s) { return os << '(' << s.pixels << ',' << s.energy << ')'; }
Stretch ThreeFrames(int d, int y, int view_x = -1) {
  const int from = objecttest::PixelX(4);
  const int energy = objecttest::EnergyLost([&] {
    for (int n = 0; n < 3; ++n) {
      Level4Test::View(view_x >= 0 ? view_x : Xof(4) - d, y);
      LowerRunnerFrame();
    }
  });
  return Stretch{objecttest::PixelX(4) - from, energy};
}

// The lava room's runner comes out at (4204, 844) and, while the view is
// east of 4003, walks west 2 pixels every third frame; it stands and cuts
// for 150 a frame while it is more than 42 and less than 77 units into the
// view (below line 720), and behind the hero (less than 58 in) costs 5000 a
// frame.
void LowerRunnerWalksWestAndStandsToCut() {
  Energy = MaxEnergy = 1000000;
  Level4Test::View(4000, 800);
  LowerRunnerFrame();
  ASSERT_TRUE(Alive(4));
  EXPECT_EQ((Place{Xof(4), Yof(4)}), (Place{4204, 844}));
  EXPECT_EQ(ThreeFrames(0, 800, 4000), (Stretch{0, 0}));  // the view not past 4003: it waits
  EXPECT_EQ(ThreeFrames(0, 800, 4100), (Stretch{-2, 0}));
  EXPECT_EQ(ThreeFrames(77, 800), (Stretch{-2, 0}));
  EXPECT_EQ(ThreeFrames(76, 800), (Stretch{0, 3 * 150}));
  EXPECT_EQ(ThreeFrames(76, 720), (Stretch{-2, 0}));
  EXPECT_EQ(ThreeFrames(43, 800), (Stretch{0, 3 * 5150}));
  EXPECT_EQ(ThreeFrames(42, 800), (Stretch{-2, 3 * 5000}));
}

void BridgeFrame() {
  CrumblingRocks(kBridgeRocks);
  ReapAndClearBlockQueue();
}

// The five rocks of the bridge lie at y 269; 72, 73 and 74 only while the
// view is east of 3388. Each crumbles once the hero stands over it (its x
// window, y 157..166): 5 frames a picture, 2 lines lower at each, gone at
// the 20th frame and not made again, whether he stays or not.
void BridgeRocksLieAndCrumbleUnderTheHero() {
  Level4Test::View(3300, 200);
  BridgeFrame();
  EXPECT_EQ(objecttest::LiveKeys(), objecttest::Keys({70, 71}));
  Level4Test::View(3389, 200);
  BridgeFrame();
  EXPECT_EQ(objecttest::LiveKeys(), objecttest::Keys({70, 71, 72, 73, 74}));
  Level4Test::View(3388, 200);
  BridgeFrame();
  EXPECT_TRUE(Alive(72));
  Level4Test::View(3387, 200);
  BridgeFrame();
  EXPECT_FALSE(Alive(72) || Alive(73) || Alive(74));
  Level4Test::View(3389, 200);
  BridgeFrame();
  struct Rock {
    int key, x, lo, hi;
    Place stand;              // over it and no other rock, at an edge of its window
    std::vector<int> beside;  // x just off its window, in no other rock's
  };
  const Rock rocks[] = {{70, 3485, 3409, 3441, {3409, 157}, {3408, 3442}},
                        {71, 3520, 3444, 3476, {3476, 166}, {3443, 3477}},
                        {72, 3555, 3479, 3511, {3479, 166}, {3478, 3512}},
                        {73, 3590, 3514, 3546, {3514, 157}, {3513}},
                        {74, 3620, 3544, 3576, {3576, 166}, {3577}}};
  for (const Rock& r : rocks) {
    SCOPED_TRACE(r.key);
    EXPECT_EQ((Place{Xof(r.key), Yof(r.key)}), (Place{r.x, 269}));
    std::vector<Place> off;
    for (const Place& v : {Place{r.lo, 156}, Place{r.hi, 167}}) off.push_back(v);
    for (int x : r.beside) off.push_back(Place{x, 160});
    for (const Place& v : off) {
      Level4Test::View(v.x, v.y);
      for (int n = 0; n < 6; ++n) BridgeFrame();
      EXPECT_EQ(Yof(r.key), 269) << v;
    }
    Level4Test::View(r.stand.x, r.stand.y);
    BridgeFrame();
    Level4Test::View(3389, 200);  // off it: it crumbles on
    std::vector<int> ys{Yof(r.key)};
    for (int n = 2; n <= 20; ++n) {
      BridgeFrame();
      if (n % 5 == 0) ys.push_back(Alive(r.key) ? Yof(r.key) : -1);
      if (n == 19) {
        EXPECT_TRUE(Alive(r.key));
      }
    }
    EXPECT_EQ(ys, (std::vector<int>{269, 271, 273, 275, -1}));
    EXPECT_FALSE(Alive(r.key));
    BridgeFrame();
    EXPECT_FALSE(Alive(r.key));
  }
}

// Views on both ends of a zone's edge bands (x bands at y `y_at`, the y band
// at x `x_at`) and just beside them, with whether the view is in a band.
// Leaving the bridge's zone through its bands (x 3170..3199 or 3801..3829,
// y 351..353) takes the rocks away; just beside the bands they stay.
void BridgeRocksGoInTheBands() {
  for (const BandView& v : AcrossBands({{3170, 3199}, {3801, 3829}}, 200, {351, 353}, 3400)) {
    Level4Test::View(3389, 200);
    BridgeFrame();
    ASSERT_TRUE(Alive(70) && Alive(74));
    Level4Test::View(v.x, v.y);
    CrumblingRocksLeave();
    ReapAndClearBlockQueue();
    for (int key = 70; key <= 74; ++key) EXPECT_EQ(Alive(key), !v.gone) << v.x << ' ' << v.y << ' ' << key;
  }
}

// Pixels each of runners 13, 14, 15 and 141 moved over three frames, with
// the view kept `d` units west of the runner `lead` (at x 3700 when 0),
// and the energy the frames cost.
struct RowCStretch {
  std::vector<int> pixels;
  int energy;
  bool operator==(const RowCStretch&) const = default;
};
std::ostream& operator<<(std::ostream& os, const RowCStretch& s) {
  for (int p : s.pixels) os << p << ' ';
  return os << "energy " << s.energy;
}
RowCStretch RowCThreeFrames(int lead, int d, int y) {
  const int keys[] = {13, 14, 15, 141};
  std::vector<int> from;
  for (int key : keys) from.push_back(objecttest::PixelX(key));
  const int energy = objecttest::EnergyLost([&] {
    for (int n = 0; n < 3; ++n) {
      Level4Test::View(lead == 0 ? 3700 : Xof(lead) - d, y);
      RowCFrame();
    }
  });
  RowCStretch out{{}, energy};
  for (int i = 0; i < 4; ++i) out.pixels.push_back(objecttest::PixelX(keys[i]) - from[i]);
  return out;
}

// Row C of the runners comes once all five bridge rocks have crumbled: four
// runners at y 236. Two walk at a time (4 pixels every third frame), the
// front two first; the one ahead stands and cuts for 45 a frame in reach
// (more than 42 and less than 77 units into the view, y 121..164) and the
// one behind it waits without cutting, in reach or not. With the front two shot the back two
// come on alike; all go in the band at x 3503.
void RunnerRowCComesOnceTheBridgeIsGone() {
  Energy = MaxEnergy = 1000000;
  Level4Test::View(3700, 200);
  RowCFrame();
  EXPECT_FALSE(Alive(13));
  for (int i = 0; i < 5; ++i) S(kBridgeRockFirst + i) = 1;
  RowCFrame();
  const int keys[] = {13, 14, 15, 141}, xs[] = {3900, 3930, 3960, 3990};
  for (int i = 0; i < 4; ++i) EXPECT_EQ((Place{Xof(keys[i]), Yof(keys[i])}), (Place{xs[i], 236})) << keys[i];
  EXPECT_EQ(RowCThreeFrames(0, 0, 200), (RowCStretch{{-4, -4, 0, 0}, 0}));
  EXPECT_EQ(RowCThreeFrames(13, 60, 150), (RowCStretch{{0, 0, 0, 0}, 3 * 45}));
  // Past the hero (less than 58 in) the first costs 5000 a frame besides;
  // the second in reach behind it still does not cut.
  EXPECT_EQ(RowCThreeFrames(13, 45, 150), (RowCStretch{{0, 0, 0, 0}, 3 * (5000 + 45)}));
  for (const Slot state : {kRunnerC1State, kRunnerC2State}) S(state) = 1;  // the front two shot
  KillSprite(13);
  KillSprite(14);
  ReapAndClearBlockQueue();
  EXPECT_EQ(RowCThreeFrames(0, 0, 200), (RowCStretch{{0, 0, -4, -4}, 0}));
  EXPECT_EQ(RowCThreeFrames(15, 60, 150), (RowCStretch{{0, 0, 0, 0}, 3 * 45}));
  Level4Test::View(3503, 200);
  RowCFrame();
  EXPECT_FALSE(Alive(15) || Alive(141));
}

void PumpkinFrame() {
  PumpkinSpitter();
  ReapAndClearBlockQueue();
}
void PumpkinLeaveFrame() {
  PumpkinSpitterLeave();
  ReapAndClearBlockQueue();
}

// The pumpkin goes when the view crosses x 1172..1173 or 1553..1555 (not
// beside them) and comes back where it had sunk to, spitting its seed from
// there; shot 5 times, or dead, it stays away.
void PumpkinGoesInItsBandsAndComesBackWhereItSank() {
  Level4Test::View(1250, 100);
  PumpkinFrame();
  EXPECT_EQ((Place{Xof(16), Yof(16)}), (Place{1348, 160}));
  S(kPumpkinSinking) = 8;
  for (int n = 0; n < 4; ++n) PumpkinFrame();
  EXPECT_EQ(Yof(16), 168);
  for (const int x : {1171, 1172, 1173, 1174, 1552, 1553, 1555, 1556}) {
    const bool band = (x >= 1172 && x <= 1173) || (x >= 1553 && x <= 1555);
    Level4Test::View(x, 100);
    PumpkinLeaveFrame();
    EXPECT_EQ(Alive(16), !band) << x;
    Level4Test::View(1250, 100);
    PumpkinFrame();
    EXPECT_EQ((Place{Xof(16), Yof(16)}), (Place{1348, 168})) << x;
  }
  ASSERT_LT(objecttest::RunUntil([] { return Alive(19); }, 120, PumpkinFrame), 120);
  EXPECT_EQ((Place{Xof(19), Yof(19)}), (Place{1354, 186}));
  for (const Slot gone : {kPumpkinHits, kPumpkinDead}) {
    S(kPumpkinHits) = S(kPumpkinDead) = 0;
    S(gone) = gone == kPumpkinHits ? 5 : 1;
    Level4Test::View(1553, 100);
    PumpkinLeaveFrame();
    Level4Test::View(1250, 100);
    for (int n = 0; n < 3; ++n) PumpkinFrame();
    EXPECT_FALSE(Alive(16)) << int(gone);
  }
}

std::vector<int> StarsAlive() {
  std::vector<int> out;
  for (int key : {34, 35, 36, 37})
    if (Alive(key)) out.push_back(key);
  return out;
}

// The morning stars come as the view passes their marks (34 past 1888, 37
// past 1890, 35 and 36 past 1980). 35 and 36 go again while the view is at
// 1901..1979 or 2606..2629 (with the lift of the next zone), 34 and 37 while
// it is elsewhere in 2401..2649.
void MorningStarsComeAtTheirMarksAndGoInTheirBands() {
  const struct {
    int x;
    std::vector<int> alive;
  } comes[] = {{1888, {}}, {1889, {34}}, {1890, {34}}, {1891, {34, 37}}, {1980, {34, 37}}, {1981, {34, 35, 36, 37}}};
  for (const auto& c : comes) {
    Level4Test::View(c.x, 150);
    ZonesFrame();
    EXPECT_EQ(StarsAlive(), c.alive) << c.x;
  }
  const struct {
    int x;
    std::vector<int> alive;
  } goes[] = {{1900, {34, 35, 36, 37}}, {1901, {34, 37}}, {1979, {34, 37}}, {1980, {34, 35, 36, 37}},
              {2400, {34, 35, 36, 37}}, {2401, {35, 36}}, {2605, {35, 36}}, {2606, {34, 37}},
              {2629, {34, 37}},         {2630, {35, 36}}, {2649, {35, 36}}, {2650, {34, 35, 36, 37}}};
  for (const auto& g : goes) {
    Level4Test::View(1981, 150);
    ZonesFrame();
    Level4Test::View(g.x, 150);
    ZonesFrame();
    EXPECT_EQ(StarsAlive(), g.alive) << g.x;
  }
  // The lift beside them stands at (2458, 370), its right half 8 further on.
  Level4Test::View(2500, 150);
  ZonesFrame();
  ASSERT_TRUE(Alive(38) && Alive(39));
  EXPECT_EQ(SpriteX[FindSprite(38)] * 1000 + SpriteY[FindSprite(38)], 2458370);
  EXPECT_EQ(SpriteX[FindSprite(39)] * 1000 + SpriteY[FindSprite(39)], 2466370);
  Level4Test::View(2606, 150);
  ZonesFrame();
  EXPECT_FALSE(Alive(38) || Alive(39));
}

const objecttest::ObjectRow kRows[] = {
    {"morning_stars_come_at_their_marks_and_go_in_their_bands", MorningStarsComeAtTheirMarksAndGoInTheirBands},
    {"pumpkin_goes_in_its_bands_and_comes_back_where_it_sank", PumpkinGoesInItsBandsAndComesBackWhereItSank},
    {"runner_row_c_comes_after_the_bridge_two_at_a_time_and_cuts_for_45", RunnerRowCComesOnceTheBridgeIsGone},
    {"bridge_rocks_lie_and_crumble_2_lines_a_picture_under_the_hero", BridgeRocksLieAndCrumbleUnderTheHero},
    {"bridge_rocks_go_in_the_bands_of_their_zone", BridgeRocksGoInTheBands},
    {"lower_runner_walks_west_2_pixels_every_third_frame_and_stands_to_cut", LowerRunnerWalksWestAndStandsToCut},
};

class Level4Part1MonsterRows : public Level4Part1Test, public ::testing::WithParamInterface<objecttest::ObjectRow> {};

TEST_P(Level4Part1MonsterRows, DoesWhatThePlayerSees) { GetParam().check(); }
INSTANTIATE_TEST_SUITE_P(Routines, Level4Part1MonsterRows, ::testing::ValuesIn(kRows), objecttest::RowName);

}  // namespace
}  // namespace level4test
