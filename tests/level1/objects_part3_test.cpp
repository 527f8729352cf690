// What the objects of the tombs do on the playfield, a row per object, with
// the tomb zones run frame by frame at a chosen view (tombs_fixture.h).
#include <vector>

#include "levels_common/object_watch.h"
#include "tombs_fixture.h"

namespace level1test {
namespace {

using objecttest::Alive;
using objecttest::Xof;
using objecttest::Yof;

// A frame of the zones below y 1204 with the view at (x, y).
void Below(int x, int y) {
  EdgeXAbsPos = x;
  EdgeYAbsPos = y;
  Level1LowerTombsBelow();
  objecttest::Reap();
  BlockReplaceCount = 0;
}

const objecttest::ObjectRow kRows[] = {
    {"walker_below_the_tombs_fires_two_shots_a_cycle_that_fly_left_2_a_frame",
     [] {
       const auto frame = [] { Below(920, 1650); };
       frame();
       ASSERT_TRUE(Alive(4064));  // standing at (1030, 1721), the hero in reach
       EXPECT_EQ(Xof(4064), 1030);
       EXPECT_EQ(Yof(4064), 1721);
       // The first shot at the 100th count, from 27 lines below his head,
       // moving in the frame it is made.
       EXPECT_EQ(objecttest::RunUntil([] { return Alive(4138); }, 200, frame), 99);
       EXPECT_EQ(Xof(4138), 1030 - 2);
       EXPECT_EQ(Yof(4138), 1721 + 27);
       EXPECT_EQ(objecttest::XTrack(4138, 3, frame), (std::vector<int>{1026, 1024, 1022}));
       // The second at the 135th.
       EXPECT_EQ(objecttest::RunUntil([] { return Alive(4140); }, 200, frame), 32);
       EXPECT_EQ(Xof(4140), 1030 - 2);
       EXPECT_EQ(Yof(4140), 1721 + 27);
       // Each leaves at the view's left.
       objecttest::RunUntil([] { return !Alive(4138); }, 200, frame);
       EXPECT_FALSE(Alive(4138));
       EXPECT_TRUE(Alive(4140));
     }},
};

class Level1TombObjects : public TombsFixture, public ::testing::WithParamInterface<objecttest::ObjectRow> {};

TEST_P(Level1TombObjects, DoesWhatThePlayerSees) { GetParam().check(); }
INSTANTIATE_TEST_SUITE_P(Routines, Level1TombObjects, ::testing::ValuesIn(kRows), objecttest::RowName);

}  // namespace
}  // namespace level1test
