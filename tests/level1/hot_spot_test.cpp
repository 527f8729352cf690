// The hot spot of the upper tombs (X 1370..1410, Y 874..904) costs 1000
// energy a frame and turns the colour tests off; a step outside costs nothing.
#include "tombs_fixture.h"

namespace level1test {
namespace {

TEST_F(TombsFixture, TheHotSpotBurnsOnlyInsideItsBox) {
  const struct {
    int x, y;
    bool inside;
  } rows[] = {{1370, 874, true}, {1410, 904, true}, {1390, 890, true}, {1369, 890, false},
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

}  // namespace
}  // namespace level1test
