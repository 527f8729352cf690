// What the player sees of the objects of level 4's first part that have no
// test of their own, a row per routine: the sprites each one puts on the
// playfield (by key), where they go frame by frame, and how they end.
#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <ostream>
#include <utility>
#include <vector>

#include "engine/extras.h"
#include "levels_common/object_watch.h"
#include "objects_fixture.h"

namespace level4test {
namespace {

using objecttest::Alive;
using objecttest::Place;
using objecttest::RunUntil;
using objecttest::Xof;
using objecttest::Yof;

struct Rig : Level4ScriptFixture {
  using Level4ObjectsFixture::Reap;
  using Level4Test::View;
};

void PitLiftsFrame() {
  Level4PitLifts();
  Rig::Reap();
}

// The four lifts of the pit that ride by themselves: two halves side by side
// at their bottom stops, resting there for their own number of frames and
// then rising a line a frame; gone at the pit's bands.
void PitLiftsRestThenRise() {
  struct Lift {
    int left, right, x, y, rest;
  };
  const Lift lifts[] = {
      {48, 49, 2860, 290, 50}, {50, 51, 2900, 280, 10}, {54, 55, 2980, 280, 30}, {56, 57, 3020, 290, 2}};
  Rig::View(2800, 200);
  PitLiftsFrame();
  for (const Lift& l : lifts) {
    EXPECT_EQ((Place{Xof(l.left), Yof(l.left)}), (Place{l.x, l.y})) << l.left;
    EXPECT_EQ((Place{Xof(l.right), Yof(l.right)}), (Place{l.x + 8, l.y})) << l.right;
  }
  std::vector<int> still(4, -1);
  for (int f = 1; f <= 60; ++f) {
    PitLiftsFrame();
    for (int i = 0; i < 4; ++i) {
      const Lift& l = lifts[i];
      if (still[i] >= 0) continue;
      if (Yof(l.left) == l.y) continue;
      still[i] = f;                               // frames at rest, the first included
      EXPECT_EQ(Yof(l.left), l.y - 1) << l.left;  // up, one line
      EXPECT_EQ(Yof(l.right), l.y - 1) << l.right;
    }
  }
  EXPECT_EQ(still, (std::vector<int>{50, 10, 30, 2}));
  // West of the pit all go; east of it, the two of the shorter zone first.
  Rig::View(2660, 200);
  PitLiftsFrame();
  for (const Lift& l : lifts) EXPECT_FALSE(Alive(l.left) || Alive(l.right)) << l.left;
  Rig::View(2800, 200);
  PitLiftsFrame();
  Rig::View(3010, 200);
  PitLiftsFrame();
  EXPECT_FALSE(Alive(48) || Alive(49) || Alive(50) || Alive(51));
  EXPECT_TRUE(Alive(54) && Alive(55) && Alive(56) && Alive(57));
}

// The lifts of the pit come only once the view is east of 2700 and go
// again in the band 2650..2699 west of it; at 2649 and at 2700 they stay as
// they are.
void PitLiftsComeEastOf2700AndGoInTheBandWestOfIt() {
  const int keys[] = {48, 49, 50, 51, 52, 53, 54, 55, 56, 57};
  auto alive = [&keys] {
    std::vector<int> out;
    for (int key : keys)
      if (Alive(key)) out.push_back(key);
    return out;
  };
  const std::vector<int> all(std::begin(keys), std::end(keys)), none;
  // Whether the lifts are out before the view moves to `to`, and after.
  const struct {
    bool before;
    int to;
    bool after;
  } steps[] = {{false, 2700, false}, {false, 2701, true}, {true, 2700, true},
               {true, 2699, false},  {true, 2650, false}, {true, 2649, true}};
  for (const auto& s : steps) {
    Rig::View(2680, 200);
    PitLiftsFrame();  // none left
    if (s.before) {
      Rig::View(2800, 200);
      PitLiftsFrame();
    }
    ASSERT_EQ(alive(), s.before ? all : none) << s.to;
    Rig::View(s.to, 200);
    PitLiftsFrame();
    EXPECT_EQ(alive(), s.after ? all : none) << s.before << " to " << s.to;
  }
}

void ScriptFrame() {
  Level4Part1();
  Rig::Reap();
}
std::vector<const std::uint8_t*> Pictures(const std::vector<int>& keys) {
  std::vector<const std::uint8_t*> out;
  for (int key : keys) out.push_back(Alive(key) ? SpriteImage[FindSprite(key)] : nullptr);
  return out;
}

// The bolts over the steps to rock 3 belong to the zone x 0..1000, y 0..300:
// they flicker up to x 994, stand still at 995, go in the band 996..1000 and
// start again at once back inside.
void BoltsGoInTheirZonesEastBand() {
  struct Formation {
    int pick;               // the formation's choice: 0 free-running, else chained
    std::vector<int> keys;  // the bolts it shows
  };
  for (const Formation& f : {Formation{0, {1037, 1038, 1040, 1041}}, Formation{1, {1037, 1038, 1039, 1040, 1041}}}) {
    SCOPED_TRACE(f.pick);
    V(kLightningFormationVar) = f.pick;
    S(kLightningSet) = 1;
    for (int i = 0; i < 5; ++i) S(kLightningClockFirst + i) = 1;  // each bolt's first frame
    Rig::View(994, 150);
    ScriptFrame();
    for (int key : f.keys) ASSERT_TRUE(Alive(key)) << key;
    Rig::View(995, 150);
    const std::vector<const std::uint8_t*> still = Pictures(f.keys);
    for (int n = 0; n < 4; ++n) ScriptFrame();
    EXPECT_EQ(Pictures(f.keys), still);
    Rig::View(994, 150);
    for (int n = 0; n < 3; ++n) ScriptFrame();
    EXPECT_NE(Pictures(f.keys), still);  // flickering again
    Rig::View(996, 150);
    ScriptFrame();
    for (int key : f.keys) EXPECT_FALSE(Alive(key)) << key;
    Rig::View(1001, 150);
    ScriptFrame();
    Rig::View(994, 150);
    ScriptFrame();
    EXPECT_TRUE(Alive(1037));  // free or leading the chain: at once
  }
  for (int i = 0; i < 5; ++i) S(kLightningClockFirst + i) = 1;
  V(kLightningFormationVar) = 0;
  Rig::View(994, 150);
  ScriptFrame();
  Rig::View(1000, 150);
  ScriptFrame();
  for (int key : {1037, 1038, 1040, 1041}) EXPECT_FALSE(Alive(key)) << key;
}

void LowerRunnerFrame() {
  ScissorRunners(kLowerRunner);
  Rig::Reap();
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
      Rig::View(view_x >= 0 ? view_x : Xof(4) - d, y);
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
  Rig::View(4000, 800);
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
  Rig::Reap();
}

// The five rocks of the bridge lie at y 269; 72, 73 and 74 only while the
// view is east of 3388. Each crumbles once the hero stands over it (its x
// window, y 157..166): 5 frames a picture, 2 lines lower at each, gone at
// the 20th frame and not made again, whether he stays or not.
void BridgeRocksLieAndCrumbleUnderTheHero() {
  Rig::View(3300, 200);
  BridgeFrame();
  EXPECT_EQ(objecttest::LiveKeys(), objecttest::Keys({70, 71}));
  Rig::View(3389, 200);
  BridgeFrame();
  EXPECT_EQ(objecttest::LiveKeys(), objecttest::Keys({70, 71, 72, 73, 74}));
  Rig::View(3388, 200);
  BridgeFrame();
  EXPECT_TRUE(Alive(72));
  Rig::View(3387, 200);
  BridgeFrame();
  EXPECT_FALSE(Alive(72) || Alive(73) || Alive(74));
  Rig::View(3389, 200);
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
      Rig::View(v.x, v.y);
      for (int n = 0; n < 6; ++n) BridgeFrame();
      EXPECT_EQ(Yof(r.key), 269) << v;
    }
    Rig::View(r.stand.x, r.stand.y);
    BridgeFrame();
    Rig::View(3389, 200);  // off it: it crumbles on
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
struct BandView {
  int x, y;
  bool gone;
};
using Band = std::pair<int, int>;
std::vector<BandView> AcrossBands(std::initializer_list<Band> x_bands, int y_at, Band y_band, int x_at) {
  std::vector<BandView> out;
  for (const Band& b : x_bands)
    for (const BandView& v : {BandView{b.first - 1, y_at, false}, BandView{b.first, y_at, true},
                              BandView{b.second, y_at, true}, BandView{b.second + 1, y_at, false}})
      out.push_back(v);
  for (const BandView& v : {BandView{x_at, y_band.first - 1, false}, BandView{x_at, y_band.first, true},
                            BandView{x_at, y_band.second, true}, BandView{x_at, y_band.second + 1, false}})
    out.push_back(v);
  return out;
}

// Leaving the bridge's zone through its bands (x 3170..3199 or 3801..3829,
// y 351..353) takes the rocks away; just beside the bands they stay.
void BridgeRocksGoInTheBands() {
  for (const BandView& v : AcrossBands({{3170, 3199}, {3801, 3829}}, 200, {351, 353}, 3400)) {
    Rig::View(3389, 200);
    BridgeFrame();
    ASSERT_TRUE(Alive(70) && Alive(74));
    Rig::View(v.x, v.y);
    CrumblingRocksLeave();
    Rig::Reap();
    for (int key = 70; key <= 74; ++key) EXPECT_EQ(Alive(key), !v.gone) << v.x << ' ' << v.y << ' ' << key;
  }
}

void RowCFrame() {
  ScissorRunners(kRunnerRowC);
  Rig::Reap();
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
      Rig::View(lead == 0 ? 3700 : Xof(lead) - d, y);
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
  Rig::View(3700, 200);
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
  Rig::Reap();
  EXPECT_EQ(RowCThreeFrames(0, 0, 200), (RowCStretch{{0, 0, -4, -4}, 0}));
  EXPECT_EQ(RowCThreeFrames(15, 60, 150), (RowCStretch{{0, 0, 0, 0}, 3 * 45}));
  Rig::View(3503, 200);
  RowCFrame();
  EXPECT_FALSE(Alive(15) || Alive(141));
}

void TeleporterRoomFrame() {
  Level4TeleporterRoom();
  Rig::Reap();
}
// Where a lying extra of that kind is, or (-1, -1) when none lies.
Place ExtraAt(int kind) {
  if (PlacedExtraGone(kind) == 1) return Place{-1, -1};
  const int e = PlacedExtras[FindPlacedExtra(kind)].sprite;
  return Place{SpriteX[e], SpriteY[e]};
}
int PictureOf(int key) {
  const int e = FindSprite(key);
  for (int slot = 0; e >= 0 && slot <= 130; ++slot)
    if (SpriteImage[e] == ImageSlots[slot]) return slot;
  return -1;
}

// The teleporter room under the bridge: entering it takes runner row C
// away for good; its three bolts flash; the teleporter stands at (3905, 368)
// once the view is east of 3720, looping through its seven pictures 2
// frames each; extras 43 and 41 lie on its floor. Its bands take it all away.
void TeleporterRoomShowsItsTeleporterAndTakesRowCAway() {
  for (int i = 0; i < 5; ++i) S(kBridgeRockFirst + i) = 1;
  Rig::View(3700, 200);
  RowCFrame();
  ASSERT_TRUE(Alive(13) && Alive(141));
  Extra41Offered = 1;
  Rig::View(3720, 300);
  TeleporterRoomFrame();
  for (int key : {13, 14, 15, 141}) EXPECT_FALSE(Alive(key)) << key;
  EXPECT_FALSE(Alive(75));
  EXPECT_EQ((Place{Xof(9), Yof(9)}), (Place{3710, 374}));
  EXPECT_EQ((Place{Xof(10), Yof(10)}), (Place{3740, 374}));
  EXPECT_EQ((Place{Xof(11), Yof(11)}), (Place{3770, 374}));
  EXPECT_EQ(ExtraAt(43), (Place{3840, 381}));
  EXPECT_EQ(ExtraAt(41), (Place{3860, 381}));
  Rig::View(3721, 300);
  TeleporterRoomFrame();
  ASSERT_TRUE(Alive(75));
  EXPECT_EQ((Place{Xof(75), Yof(75)}), (Place{3905, 368}));
  std::vector<int> pictures{PictureOf(75)};
  for (int n = 0; n < 15; ++n) {
    TeleporterRoomFrame();
    pictures.push_back(PictureOf(75));
  }
  EXPECT_EQ(pictures, (std::vector<int>{43, 43, 44, 44, 45, 45, 46, 46, 47, 47, 48, 48, 49, 49, 43, 43}));
  Rig::View(3700, 200);  // back on the bridge: row C does not come again
  RowCFrame();
  EXPECT_FALSE(Alive(13));
  // The bands.
  for (const BandView& v : AcrossBands({{3671, 3694}, {4006, 4029}}, 300, {371, 379}, 3800)) {
    Rig::View(3800, 300);
    for (int n = 0; n < 2; ++n) TeleporterRoomFrame();
    ASSERT_TRUE(Alive(75));
    Rig::View(v.x, v.y);
    Level4TeleporterRoomLeave();
    Rig::Reap();
    EXPECT_EQ(Alive(75), !v.gone) << v.x << ' ' << v.y;
    EXPECT_EQ(Alive(9) && Alive(10) && Alive(11), !v.gone) << v.x << ' ' << v.y;
    EXPECT_EQ(ExtraAt(43) == (Place{-1, -1}), v.gone) << v.x << ' ' << v.y;
    EXPECT_EQ(ExtraAt(41) == (Place{-1, -1}), v.gone) << v.x << ' ' << v.y;
  }
}

void PumpkinFrame() {
  PumpkinSpitter();
  Rig::Reap();
}
void PumpkinLeaveFrame() {
  PumpkinSpitterLeave();
  Rig::Reap();
}

// The pumpkin goes when the view crosses x 1172..1173 or 1553..1555 (not
// beside them) and comes back where it had sunk to, spitting its seed from
// there; shot 5 times, or dead, it stays away.
void PumpkinGoesInItsBandsAndComesBackWhereItSank() {
  Rig::View(1250, 100);
  PumpkinFrame();
  EXPECT_EQ((Place{Xof(16), Yof(16)}), (Place{1348, 160}));
  S(kPumpkinSinking) = 8;
  for (int n = 0; n < 4; ++n) PumpkinFrame();
  EXPECT_EQ(Yof(16), 168);
  for (const int x : {1171, 1172, 1173, 1174, 1552, 1553, 1555, 1556}) {
    const bool band = (x >= 1172 && x <= 1173) || (x >= 1553 && x <= 1555);
    Rig::View(x, 100);
    PumpkinLeaveFrame();
    EXPECT_EQ(Alive(16), !band) << x;
    Rig::View(1250, 100);
    PumpkinFrame();
    EXPECT_EQ((Place{Xof(16), Yof(16)}), (Place{1348, 168})) << x;
  }
  ASSERT_LT(objecttest::RunUntil([] { return Alive(19); }, 120, PumpkinFrame), 120);
  EXPECT_EQ((Place{Xof(19), Yof(19)}), (Place{1354, 186}));
  for (const Slot gone : {kPumpkinHits, kPumpkinDead}) {
    S(kPumpkinHits) = S(kPumpkinDead) = 0;
    S(gone) = gone == kPumpkinHits ? 5 : 1;
    Rig::View(1553, 100);
    PumpkinLeaveFrame();
    Rig::View(1250, 100);
    for (int n = 0; n < 3; ++n) PumpkinFrame();
    EXPECT_FALSE(Alive(16)) << int(gone);
  }
}

void ZonesFrame() {
  Level4Part1Zones();
  Rig::Reap();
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
    Rig::View(c.x, 150);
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
    Rig::View(1981, 150);
    ZonesFrame();
    Rig::View(g.x, 150);
    ZonesFrame();
    EXPECT_EQ(StarsAlive(), g.alive) << g.x;
  }
  // The lift beside them stands at (2458, 370), its right half 8 further on.
  Rig::View(2500, 150);
  ZonesFrame();
  ASSERT_TRUE(Alive(38) && Alive(39));
  EXPECT_EQ(SpriteX[FindSprite(38)] * 1000 + SpriteY[FindSprite(38)], 2458370);
  EXPECT_EQ(SpriteX[FindSprite(39)] * 1000 + SpriteY[FindSprite(39)], 2466370);
  Rig::View(2606, 150);
  ZonesFrame();
  EXPECT_FALSE(Alive(38) || Alive(39));
}

// The lift beside the morning stars rests at (2458, 370) for 30 frames, rides
// up a line a frame for 99 frames (its travel of 100 less the frame it turns),
// rests at the top for 31 and rides back the same way.
void StarLiftRestsRidesUpRestsAndComesBack() {
  Rig::View(2500, 150);
  ZonesFrame();
  ASSERT_EQ(Yof(38), 370);
  EXPECT_EQ(RunUntil([] { return Yof(38) != 370; }, 100, ZonesFrame), 30);
  EXPECT_EQ(Yof(38), 369);
  EXPECT_EQ(RunUntil([] { return Yof(38) == 271; }, 200, ZonesFrame), 98);
  EXPECT_EQ(Yof(38), 271);
  EXPECT_EQ(Yof(39), 271);
  EXPECT_EQ(RunUntil([] { return Yof(38) != 271; }, 100, ZonesFrame), 32);
  EXPECT_EQ(Yof(38), 272);
  EXPECT_EQ(RunUntil([] { return Yof(38) == 370; }, 200, ZonesFrame), 98);
  EXPECT_EQ(RunUntil([] { return Yof(38) != 370; }, 100, ZonesFrame), 32);
  EXPECT_EQ(Yof(38), 369);
}

const objecttest::ObjectRow kRows[] = {
    {"morning_stars_come_at_their_marks_and_go_in_their_bands", MorningStarsComeAtTheirMarksAndGoInTheirBands},
    {"pumpkin_goes_in_its_bands_and_comes_back_where_it_sank", PumpkinGoesInItsBandsAndComesBackWhereItSank},
    {"teleporter_room_shows_its_teleporter_bolts_and_extras_and_ends_runner_row_C",
     TeleporterRoomShowsItsTeleporterAndTakesRowCAway},
    {"runner_row_C_comes_after_the_bridge_two_at_a_time_and_cuts_for_45", RunnerRowCComesOnceTheBridgeIsGone},
    {"bridge_rocks_lie_and_crumble_2_lines_a_picture_under_the_hero", BridgeRocksLieAndCrumbleUnderTheHero},
    {"bridge_rocks_go_in_the_bands_of_their_zone", BridgeRocksGoInTheBands},
    {"lower_runner_walks_west_2_pixels_every_third_frame_and_stands_to_cut", LowerRunnerWalksWestAndStandsToCut},
    {"bolts_flicker_to_994_hold_at_995_and_go_in_the_band_996_to_1000", BoltsGoInTheirZonesEastBand},
    {"pit_lifts_rest_50_10_30_and_2_frames_then_rise_a_line_a_frame", PitLiftsRestThenRise},
    {"pit_lifts_come_east_of_2700_and_go_in_the_band_2650_to_2699", PitLiftsComeEastOf2700AndGoInTheBandWestOfIt},
    {"star_lift_rests_30_frames_rides_99_lines_up_rests_and_comes_back", StarLiftRestsRidesUpRestsAndComesBack},
};

class Level4Part1Objects : public Level4ScriptFixture, public ::testing::WithParamInterface<objecttest::ObjectRow> {};

TEST_P(Level4Part1Objects, DoesWhatThePlayerSees) { GetParam().check(); }
INSTANTIATE_TEST_SUITE_P(Routines, Level4Part1Objects, ::testing::ValuesIn(kRows), objecttest::RowName);

}  // namespace
}  // namespace level4test
