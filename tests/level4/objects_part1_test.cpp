// What the player sees of the objects of level 4's first part that have no
// test of their own, a row per routine: the sprites each one puts on the
// playfield (by key), where they go frame by frame, and how they end.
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

const objecttest::ObjectRow kRows[] = {
    {"pit_lifts_rest_50_10_30_and_2_frames_then_rise_a_line_a_frame", PitLiftsRestThenRise},
};

class Level4Part1Objects : public Level4ScriptFixture, public ::testing::WithParamInterface<objecttest::ObjectRow> {};

TEST_P(Level4Part1Objects, DoesWhatThePlayerSees) { GetParam().check(); }
INSTANTIATE_TEST_SUITE_P(Routines, Level4Part1Objects, ::testing::ValuesIn(kRows), objecttest::RowName);

}  // namespace
}  // namespace level4test
