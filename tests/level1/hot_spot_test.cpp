// The hot spot of the upper tombs (X 1370..1410, Y 874..904) costs 1000
// energy a frame and turns the colour tests off; the two deadly floors of the
// lower tombs cost 2500 a frame. A step outside costs nothing.
#include "tombs_fixture.h"

namespace level1test {
namespace {

TEST_F(TombsFixture, TheHotSpotBurnsOnlyInsideItsBox) {
  const struct {
    int x, y;
    bool inside;
  } rows[] = {{1370, 874, true},  {1410, 904, true},  {1390, 890, true}, {1369, 890, false},
              {1411, 890, false}, {1390, 873, false}, {1390, 905, false}};
  for (const auto& r : rows) {
    SCOPED_TRACE(testing::Message() << r.x << "," << r.y);
    Energy = 500000;
    SwitchActiveCount = 5;
    Upper(r.x, r.y);
    EXPECT_EQ(500000 - Energy, r.inside ? 1000 : 0);
    if (r.inside) {
      EXPECT_EQ(SwitchActiveCount, 0u);
    }
  }
}

TEST_F(TombsFixture, TheDeadlyFloorsOfTheLowerTombsBurnOnlyInsideTheirBoxes) {
  const struct {
    int x, y;
    bool inside;
  } rows[] = {
      // X 822..1277, Y 1660..1720
      {822, 1660, true},
      {1277, 1720, true},
      {1000, 1690, true},
      {821, 1690, false},
      {1278, 1690, false},
      {1000, 1659, false},
      {1000, 1721, false},
      // X 1641..1853, Y 1778..1840
      {1641, 1778, true},
      {1853, 1840, true},
      {1750, 1800, true},
      {1640, 1800, false},
      {1854, 1800, false},
      {1750, 1777, false},
      {1750, 1841, false},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(testing::Message() << r.x << "," << r.y);
    Energy = 500000;
    Lower(r.x, r.y);
    EXPECT_EQ(500000 - Energy, r.inside ? 2500 : 0);
  }
}

}  // namespace
}  // namespace level1test
