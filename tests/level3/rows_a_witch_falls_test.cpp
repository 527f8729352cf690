// The three objects that the witch lets fall while she patrols (in the
// formation that has them), as the lair's script runs her: each comes at her
// x on line 1414, falls 3 lines a frame and bursts on the floor with its own
// burst key (239, 240, 241) 4 units left of it and sound 23.
#include <map>

#include "house_fixture.h"
#include "levels_common/object_watch.h"

namespace level3test {
namespace {

using objecttest::Place;

class WitchFallRows : public HouseTest {};

TEST_F(WitchFallRows, EachObjectBurstsOnTheFloorWithItsOwnKey) {
  V(kWitchDropsPickVar) = 1;
  S(kWitchPhaseSlot) = 3;
  S(kWitchFacingSlot) = 0;
  CreateWitchBody(6037, 6038, 6039, 6040, 6041, 1850, 1360);
  const std::map<int, int> burst_of = {{6350, 239}, {6351, 240}, {6352, 241}};
  std::map<int, Place> last;      // drop key -> where it was last seen
  std::map<int, Place> burst_at;  // drop key -> where its burst came
  std::map<int, bool> sound23;    // drop key -> sound 23 in its burst frame
  for (int n = 0; n < 200 && burst_at.size() < 3; ++n) {
    Energy = 10000;
    Silence();
    View(1710, 1260);  // in the lair, the hero clear of the falling objects
    const objecttest::Change c = objecttest::Changes([] { Part1Lair(); });
    for (const auto& [key, burst] : burst_of) {
      if (objecttest::Alive(key)) {
        last[key] = {X(key), Y(key)};
        continue;
      }
      if (!last.count(key) || burst_at.count(key)) continue;
      for (int k : c.created)
        if (k == burst) burst_at[key] = {objecttest::Xof(k), objecttest::Yof(k)};
      sound23[key] = IsSamplePlaying(23) == 1;
      if (!burst_at.count(key)) burst_at[key] = {-1, -1};
    }
    objecttest::Reap();
  }
  for (const auto& [key, burst] : burst_of) {
    SCOPED_TRACE(key);
    ASSERT_TRUE(last.count(key));
    EXPECT_EQ(burst_at[key], (Place{last[key].x - 4, last[key].y}));  // at (x - 4, y - 3) after its last 3 lines
    EXPECT_GE(last[key].y + 3, 1469);
    EXPECT_LT(last[key].y, 1469);
    EXPECT_TRUE(sound23[key]);
  }
}

}  // namespace
}  // namespace level3test
