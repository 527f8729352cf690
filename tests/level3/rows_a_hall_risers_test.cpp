// The creatures under the platform hall's staged ferries, as the part 1
// script runs them: each rises where the view stands over it, strikes, and
// wears its ferry pair down a stage.
#include <ostream>

#include "house_fixture.h"
#include "levels_common/object_watch.h"

namespace level3test {
namespace {

using objecttest::Place;

struct Riser {
  int key, x, view, before, ferry_a, ferry_b;  // the views it rises at and not yet at
};
void PrintTo(const Riser& r, std::ostream* os) { *os << r.key; }

class HallRiserRows : public HouseTest, public ::testing::WithParamInterface<Riser> {};

// With the view within 3 units of its spot the creature comes 92 units east
// of it on line 1543, rises 2 lines a frame to line 1492, strikes with sound
// 25 and is gone; its ferry pair then shows the worn look of the next stage.
// After a pause of one frame it comes again at its place.
TEST_P(HallRiserRows, TheCreatureRisesUnderItsPairAndWearsItDown) {
  const Riser r = GetParam();
  View(r.before, 1300);
  Frame();
  EXPECT_FALSE(objecttest::Alive(r.key));
  ASSERT_TRUE(objecttest::Alive(r.ferry_a));
  EXPECT_EQ(SpriteImage[FindSprite(r.ferry_a)], ImageSlots[9]);
  View(r.view, 1300);
  Frame();
  ASSERT_TRUE(objecttest::Alive(r.key));
  EXPECT_EQ(X(r.key), r.x + 92);
  EXPECT_EQ(Y(r.key), 1543 - 2);  // the first rise comes in the same frame
  EXPECT_EQ(objecttest::YTrack(r.key, 2, [] { Frame(); }), (std::vector<int>{1539, 1537}));
  objecttest::RunUntil([&] { return Y(r.key) <= 1492; }, 40, [] { Frame(); });
  EXPECT_EQ(Y(r.key), 1491);
  Silence();
  objecttest::RunUntil([&] { return !objecttest::Alive(r.key); }, 20, [] { Frame(); });
  EXPECT_FALSE(objecttest::Alive(r.key));
  EXPECT_TRUE(IsSamplePlaying(25));
  // Its strike's sound came without a follow-up; a burst heard after it
  // brings its follow-up again.
  Silence();
  PlayEffect(22, 0, 0, 64);
  EXPECT_EQ(MixChannels[2].followUp, 8);
  EXPECT_EQ(SpriteImage[FindSprite(r.ferry_a)], ImageSlots[48]);
  EXPECT_EQ(SpriteImage[FindSprite(r.ferry_b)], ImageSlots[48]);
  objecttest::Reap();
  int frames = 0;
  for (; frames < 10 && !objecttest::Alive(r.key); ++frames) {
    Frame();
    objecttest::Reap();
  }
  EXPECT_EQ(frames, 2);
  EXPECT_EQ((Place{X(r.key), Y(r.key)}), (Place{r.x + 92, 1541}));
}

INSTANTIATE_TEST_SUITE_P(
    PlatformHall, HallRiserRows,
    ::testing::Values(Riser{6005, 750, 753, 746, 6012, 6013}, Riser{6006, 766, 763, 762, 6012, 6013},
                      Riser{6030, 788, 788, 784, 6012, 6013}, Riser{6031, 810, 807, 806, 6012, 6013},
                      Riser{6032, 812, 815, 816, 6012, 6013}, Riser{6033, 893, 896, 889, 6014, 6015},
                      Riser{6034, 920, 917, 916, 6014, 6015}, Riser{6035, 946, 946, 942, 6014, 6015},
                      Riser{6036, 966, 969, 962, 6014, 6015}, Riser{6044, 1064, 1061, 1060, 6014, 6015}),
    [](const ::testing::TestParamInfo<Riser>& i) { return std::to_string(i.param.key); });

}  // namespace
}  // namespace level3test
