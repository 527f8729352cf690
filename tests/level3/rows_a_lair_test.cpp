// The witch's lair as its script runs it, from her last patrol to her fall
// through the floor: walking right she reaches x 1830, the floor under her
// breaks with a burst and sound 24, she sinks 3 lines a frame to line 1415
// and can be shot.
#include <algorithm>
#include <vector>

#include "house_fixture.h"
#include "levels_common/object_watch.h"

namespace level3test {
namespace {

class LairRows : public HouseTest {};

TEST_F(LairRows, WalkingRightToX1830SheBreaksTheFloorAndSinksTo1415) {
  View(1701, 1300);  // in the lair, away from her
  CreateWitchBody(6037, 6038, 6039, 6040, 6041, 1816, 1360);
  S(kWitchPhaseSlot) = 4;
  S(kWitchBoltHits) = 3;
  S(kWitchFacingSlot) = 1;
  const std::pair<int, int> left = Cell(213, 93), right = Cell(214, 93);
  int last_x = X(6037);
  const int frames = objecttest::RunUntil([] { return S(kWitchPhaseSlot) == 5; }, 40,
                                          [&last_x] {
                                            last_x = X(6037);
                                            Energy = 10000;
                                            Part1Lair();
                                          });
  ASSERT_EQ(S(kWitchPhaseSlot), 5) << frames;
  EXPECT_LT(last_x, 1830);
  EXPECT_GE(X(6037), 1830);
  EXPECT_LE(X(6037), 1838);
  EXPECT_EQ(Cell(213, 93), left);  // not yet
  Silence();
  const objecttest::Change breaks = objecttest::Changes([] { Part1Lair(); });
  EXPECT_EQ(std::count(breaks.created.begin(), breaks.created.end(), 227), 1);
  EXPECT_EQ(objecttest::Xof(227), 1855);
  EXPECT_EQ(objecttest::Yof(227), 1472);
  EXPECT_TRUE(IsSamplePlaying(24));
  EXPECT_EQ(Cell(213, 93), std::make_pair(3, 153));
  EXPECT_EQ(Cell(214, 93), std::make_pair(3, 154));
  EXPECT_NE(right, std::make_pair(3, 154));
  EXPECT_EQ(Y(6037), 1363);
  EXPECT_EQ(objecttest::YTrack(6037, 3, [] { Part1Lair(); }), (std::vector<int>{1366, 1369, 1372}));
  objecttest::RunUntil([] { return S(kWitchPhaseSlot) != 5; }, 40, [] { Part1Lair(); });
  EXPECT_EQ(S(kWitchPhaseSlot), 6);
  EXPECT_GE(Y(6037), 1415);
  EXPECT_LE(Y(6037), 1417);
}

}  // namespace
}  // namespace level3test
