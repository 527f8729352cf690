// The end room in the generated map: the floor the hero dodges on, the east
// wall, and the open cells the wall's script and the bonus count write.
#include "level3_fixture.h"

namespace level3test {
namespace {

class EndMapTest : public Level3Test {
 protected:
  void SetUp() override {
    Level3Test::SetUp();
    LoadTheMap();
  }
  // Floors and rock of the map's sheets: tiles 160..199 of sheets 0 and 1.
  static bool Solid(int column, int row) {
    const auto [sheet, tile] = Cell(column, row);
    return sheet <= 1 && tile >= 160 && tile <= 199;
  }
};

TEST_F(EndMapTest, TheRoomIsOpenAboveItsFloorAndWalledInTheEast) {
  // The view is held at about X 3465; the hero moves between X 3406 and 3540.
  for (int column = (3406 - 84) / 8; column <= (3540 - 84) / 8; ++column) {
    EXPECT_TRUE(Solid(column, 52)) << column;
    for (int row = 44; row <= 51; ++row) EXPECT_FALSE(Solid(column, row)) << column << "," << row;
  }
  for (int row = 44; row <= 52; ++row) EXPECT_TRUE(Solid(434, row)) << row;
  for (const auto& [column, row] : {std::pair{418, 45}, std::pair{428, 45}, std::pair{421, 47}})
    EXPECT_FALSE(Solid(column, row)) << column << "," << row;
}

}  // namespace
}  // namespace level3test
