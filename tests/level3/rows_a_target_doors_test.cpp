// The target room's two doors as the part 1 script breaks them: more than
// five hits in a record break the half that took them.
#include <ostream>

#include "house_fixture.h"
#include "levels_common/object_watch.h"

namespace level3test {
namespace {

using objecttest::Place;

struct DoorBreak {
  const char* name;
  Slot record, step;
  LevelVar var;
  int offset, half;
};
void PrintTo(const DoorBreak& d, std::ostream* os) { *os << d.name; }

class TargetDoorRows : public HouseTest, public ::testing::WithParamInterface<DoorBreak> {};

// Five hits change nothing; the sixth breaks the half hit: the upper half's
// two cells, or the whole door, whose falling block lands and leaves its own
// cells; the bursts show at the half hit and the door's step is kept.
TEST_P(TargetDoorRows, TheHalfHitBreaksAtTheDoorsColumn) {
  const DoorBreak& d = GetParam();
  const int c = 318 + d.offset;
  View(2600, 1100);
  const std::pair<int, int> upper = Cell(c, 76), lower = Cell(c, 77);
  S(d.record) = 1000 * d.half + 5 - d.half;  // five hits
  Frame();
  EXPECT_EQ(Cell(c, 76), upper);
  EXPECT_EQ(S(d.step), 0);
  S(d.record) = 1000 * d.half + 6 - d.half;  // the sixth
  Frame();
  EXPECT_EQ(S(d.step), 1);
  EXPECT_EQ(V(d.var), 1);
  EXPECT_EQ(S(d.record), 0);
  EXPECT_EQ(Cell(c, 76), std::make_pair(1, 31));
  EXPECT_EQ(Cell(c + 1, 76), std::make_pair(1, 32));
  EXPECT_EQ((Place{objecttest::Xof(200), objecttest::Yof(200)}), (Place{8 * d.offset + 2697, 16 * d.half + 1164}));
  if (d.half == 1) {
    EXPECT_EQ(Cell(c, 77), lower);
    EXPECT_FALSE(objecttest::Alive(6125));
    return;
  }
  EXPECT_EQ(Cell(c, 77), std::make_pair(1, 51));
  EXPECT_EQ(Cell(c + 1, 77), std::make_pair(1, 52));
  ASSERT_TRUE(objecttest::Alive(6125));
  EXPECT_EQ(X(6125), 8 * d.offset + 2692);
  for (int n = 0; n < 8; ++n) Frame();
  EXPECT_FALSE(objecttest::Alive(6125));
  EXPECT_EQ(Cell(c, 77), std::make_pair(0, 108));
  EXPECT_EQ(Cell(c + 1, 77), std::make_pair(0, 109));
}

INSTANTIATE_TEST_SUITE_P(
    TargetRoom, TargetDoorRows,
    ::testing::Values(DoorBreak{"FirstDoorUpper", kDoorARecord, kDoorAStep, kTargetDoorAVar, 0, 1},
                      DoorBreak{"FirstDoorWhole", kDoorARecord, kDoorAStep, kTargetDoorAVar, 0, 2},
                      DoorBreak{"SecondDoorUpper", kDoorBRecord, kDoorBStep, kTargetDoorBVar, 10, 1},
                      DoorBreak{"SecondDoorWhole", kDoorBRecord, kDoorBStep, kTargetDoorBVar, 10, 2}),
    [](const ::testing::TestParamInfo<DoorBreak>& i) { return std::string(i.param.name); });

}  // namespace
}  // namespace level3test
