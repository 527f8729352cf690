// What the player sees of the objects of level 4's first part that have no
// test of their own, a row per routine: the sprites each one puts on the
// playfield (by key), where they go frame by frame, and how they end.
#include <cstdint>
#include <ostream>
#include <vector>

#include "levels_common/object_watch.h"
#include "objects_fixture.h"

namespace level4test {
namespace {

using objecttest::Alive;
using objecttest::Place;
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

const objecttest::ObjectRow kRows[] = {
    {"lower_runner_walks_west_2_pixels_every_third_frame_and_stands_to_cut", LowerRunnerWalksWestAndStandsToCut},
    {"bolts_flicker_to_994_hold_at_995_and_go_in_the_band_996_to_1000", BoltsGoInTheirZonesEastBand},
    {"pit_lifts_rest_50_10_30_and_2_frames_then_rise_a_line_a_frame", PitLiftsRestThenRise},
};

class Level4Part1Objects : public Level4ScriptFixture, public ::testing::WithParamInterface<objecttest::ObjectRow> {};

TEST_P(Level4Part1Objects, DoesWhatThePlayerSees) { GetParam().check(); }
INSTANTIATE_TEST_SUITE_P(Routines, Level4Part1Objects, ::testing::ValuesIn(kRows), objecttest::RowName);

}  // namespace
}  // namespace level4test
