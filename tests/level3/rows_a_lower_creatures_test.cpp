// The creatures that rise out of the lower floor by the parchment corner, as
// the part 1 script runs them in the first formation.
#include <map>
#include <vector>

#include "house_fixture.h"
#include "levels_common/object_watch.h"

namespace level3test {
namespace {

using objecttest::Place;

class LowerCreatureRows : public HouseTest {};

// Each creature comes out of the floor at its spot on line 1478, rises 2
// lines a frame to line 1420, strikes there with sound 29 (stepping 2 units
// left), is gone at the strike's tenth frame and comes again after its own
// pause.
TEST_F(LowerCreatureRows, TheThreeCreaturesRiseStrikeAndComeBackByTheirPauses) {
  struct CreatureRow {
    int key, x, pause;
  };
  const CreatureRow creatures[] = {{6007, 1566, 40}, {6008, 1622, 50}, {6029, 1678, 45}};
  std::map<int, std::vector<Place>> at;
  bool sound29 = false;
  for (int n = 1; n <= 140; ++n) {
    View(1500, 1350);
    Energy = 10000;
    Frame();
    sound29 = sound29 || IsSamplePlaying(29);
    for (const CreatureRow& c : creatures)
      at[c.key].push_back(objecttest::Alive(c.key) ? Place{X(c.key), Y(c.key)} : Place{-1, -1});
    objecttest::Reap();
  }
  EXPECT_TRUE(sound29);
  for (const CreatureRow& c : creatures) {
    SCOPED_TRACE(c.key);
    const std::vector<Place>& p = at[c.key];  // p[i] is frame i + 1
    EXPECT_EQ((std::vector<Place>{p[0], p[1], p[2]}), (std::vector<Place>{{c.x, 1476}, {c.x, 1474}, {c.x, 1472}}));
    EXPECT_EQ(p[28], (Place{c.x, 1420}));      // 29 frames of rising
    EXPECT_EQ(p[29], (Place{c.x - 2, 1420}));  // the strike
    std::size_t gone = 0;
    while (gone < p.size() && p[gone].x != -1) ++gone;
    EXPECT_EQ(gone + 1, 39u);  // the strike's tenth frame
    std::size_t back = gone;
    while (back < p.size() && p[back].x == -1) ++back;
    EXPECT_EQ(back - gone, std::size_t(c.pause + 1));  // the frame it goes and its pause
    ASSERT_LT(back, p.size());
    EXPECT_EQ(p[back], (Place{c.x, 1476}));
  }
}

}  // namespace
}  // namespace level3test
