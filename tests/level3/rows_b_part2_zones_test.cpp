// Places of the second part where the script starts and ends things by the
// view: the chamber's three hatch monsters, built inside their zones and
// taken away in the zones' edge bands, and the door column of the upper
// corridor, which the key (extra 15) opens and which shuts behind the hero.
#include <array>
#include <utility>
#include <vector>

#include "levels_common/object_watch.h"
#include "part2_fixture.h"

namespace level3test {
namespace {

class Part2Zones : public Part2Test {
 protected:
  void SetUp() override {
    Part2Test::SetUp();
    EffectSamplesUpTo(60);
  }
  static void Fresh() {
    std::fill(ScriptSlots, ScriptSlots + kScriptSlotCount, 0);
    SpriteCount = 0;
  }
  static void FrameAt(int x, int y) {
    View(x, y);
    ScriptFrame();
    objecttest::Reap();
  }
};

struct HatchZone {
  std::array<int, 4> keys;
  int x1, x2;
};
constexpr HatchZone kHatches[] = {
    {{6171, 6156, 6157, 6158}, 2810, 3390},
    {{6159, 6160, 6161, 6162}, 2810, 3490},
    {{6163, 6164, 6165, 6166}, 2810, 3550},
};

bool AllAlive(const std::array<int, 4>& keys) {
  for (int k : keys)
    if (!objecttest::Alive(k)) return false;
  return true;
}
bool NoneAlive(const std::array<int, 4>& keys) {
  for (int k : keys)
    if (objecttest::Alive(k)) return false;
  return true;
}

// Each monster is built from 6 units inside its zone; one unit nearer the
// edge nothing happens; in the 5-unit band at either edge it is taken away.
TEST_F(Part2Zones, EachChamberHatchMonsterComesInsideItsZoneAndGoesInItsEdgeBands) {
  constexpr int y = 1346;
  for (const HatchZone& h : kHatches) {
    SCOPED_TRACE(h.keys[0]);
    for (int x : {h.x1 + 6, h.x2 - 6}) {
      Fresh();
      FrameAt(x, y);
      EXPECT_TRUE(AllAlive(h.keys)) << "built at " << x;
    }
    for (int x : {h.x1 + 5, h.x2 - 5}) {
      Fresh();
      FrameAt(x, y);
      EXPECT_TRUE(NoneAlive(h.keys)) << "nothing at " << x;
    }
    for (const auto& [inside, band] : {std::pair{h.x1 + 6, h.x1 + 4}, std::pair{h.x2 - 6, h.x2 - 4}}) {
      Fresh();
      FrameAt(inside, y);
      ASSERT_TRUE(AllAlive(h.keys));
      FrameAt(inside == h.x1 + 6 ? h.x1 + 5 : h.x2 - 5, y);
      EXPECT_TRUE(AllAlive(h.keys)) << "kept one unit short of the band";
      FrameAt(band, y);
      EXPECT_TRUE(NoneAlive(h.keys)) << "taken away at " << band;
    }
  }
}

using Cells = std::vector<std::pair<int, int>>;

// The corridor door: with the key carried, at x 3074 on the corridor the key
// is used up and the column at (376, 48) slides down a cell every four
// frames, with sound 40 for its first three steps; walked on past x 3107 it
// rises back a cell every four frames, with sound 39.
TEST_F(Part2Zones, TheCorridorDoorOpensForTheKeyAndShutsBehindTheHero) {
  const auto column = [] { return Cells{Cell(376, 48), Cell(376, 49), Cell(376, 50), Cell(376, 51)}; };
  const Cells shut = column();
  Carry(15);
  FrameAt(3073, 700);
  EXPECT_EQ(ExtraNotCarried(15), 0) << "not yet at the door";
  FrameAt(3074, 700);
  EXPECT_NE(ExtraNotCarried(15), 0) << "the key is used up";
  EXPECT_EQ(column(), shut);
  const Cells opening[4] = {{{3, 163}, {0, 17}, {0, 37}, {0, 57}},
                            {{3, 163}, {3, 22}, {0, 17}, {0, 37}},
                            {{3, 163}, {3, 22}, {3, 22}, {0, 17}},
                            {{3, 163}, {3, 22}, {3, 22}, {3, 22}}};
  for (int step = 0; step < 4; ++step) {
    SCOPED_TRACE(::testing::Message() << "opening step " << step);
    Silence();
    FrameAt(3080, 700);
    EXPECT_EQ(column(), opening[step]);
    EXPECT_EQ(SampleChannel(40) != -1, step < 3);
    for (int n = 0; n < 3; ++n) {
      FrameAt(3080, 700);
      EXPECT_EQ(column(), opening[step]);
    }
  }
  FrameAt(3106, 700);
  EXPECT_EQ(column(), opening[3]) << "it shuts only past x 3107";
  const Cells closing[4] = {{{3, 163}, {3, 22}, {3, 22}, {0, 17}},
                            {{3, 163}, {3, 22}, {0, 17}, {0, 37}},
                            {{3, 163}, {0, 17}, {0, 37}, {0, 57}},
                            {{0, 17}, {0, 37}, {0, 57}, {0, 77}}};
  for (int step = 0; step < 4; ++step) {
    SCOPED_TRACE(::testing::Message() << "closing step " << step);
    Silence();
    FrameAt(3110, 700);
    EXPECT_EQ(column(), closing[step]);
    EXPECT_EQ(SampleChannel(39) != -1, step < 3);
    if (step < 3)
      for (int n = 0; n < 3; ++n) FrameAt(3110, 700);
  }
  for (int n = 0; n < 10; ++n) FrameAt(3110, 700);
  EXPECT_EQ(column(), closing[3]) << "shut for good";
}

}  // namespace
}  // namespace level3test
