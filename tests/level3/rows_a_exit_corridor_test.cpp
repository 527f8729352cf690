// The exit corridor and the runes at its end, as the part 1 script runs
// them: the two traps that grow out of its floor and the runes' page that
// waits there.
#include <algorithm>
#include <map>
#include <vector>

#include "house_fixture.h"
#include "levels_common/object_watch.h"
#include "platform/controls.h"

namespace level3test {
namespace {

using objecttest::Place;

class ExitCorridorRows : public HouseTest {};

// The two traps grow at their spots on line 1196, are gone in their 42nd
// frame and grow again after their own pauses; near the hero each costs 150
// a frame.
TEST_F(ExitCorridorRows, TheTwoTrapsGrowAtTheirSpotsAndComeBackAfterTheirPauses) {
  struct Trap {
    int key, x, pause;
  };
  const Trap traps[] = {{6134, 2820, 50}, {6155, 2890, 70}};
  std::map<int, std::vector<int>> alive_frames;
  for (int n = 1; n <= 130; ++n) {
    View(2600, 1100);
    Frame();
    for (const Trap& t : traps) {
      if (objecttest::Alive(t.key)) {
        if (alive_frames[t.key].empty() || alive_frames[t.key].back() != n - 1) {
          EXPECT_EQ((Place{X(t.key), Y(t.key)}), (Place{t.x, 1196})) << t.key << " at " << n;
        }
        alive_frames[t.key].push_back(n);
      }
    }
    objecttest::Reap();
  }
  for (const Trap& t : traps) {
    SCOPED_TRACE(t.key);
    const std::vector<int>& f = alive_frames[t.key];
    ASSERT_FALSE(f.empty());
    EXPECT_EQ(f.front(), 1);
    EXPECT_EQ(std::count_if(f.begin(), f.end(), [](int n) { return n <= 41; }), 41);  // there 41 frames
    EXPECT_EQ(std::find(f.begin(), f.end(), 42), f.end());
    const auto again = std::find_if(f.begin(), f.end(), [](int n) { return n > 42; });
    ASSERT_NE(again, f.end());
    EXPECT_EQ(*again, 44 + t.pause);
  }
  // The first trap beside the hero: 150 a frame.
  View(2820 - 66, 1196 - 60);
  Frame();
  EXPECT_EQ(objecttest::EnergyLost([] { Frame(); }), 150);
}

// The runes' page lies at (2936, 1214) for the talk; east of x 2841 high up
// the hero cannot jump there until he has read it.
TEST_F(ExitCorridorRows, TheRunesLieAtTheEndAndNoJumpNearThem) {
  KeyboardMode = 1;
  SetKeyboardStickLimits();
  ASSERT_NE(StickUpEdge, StickDownEdge);
  View(2840, 1100);
  JoyY = StickDownEdge;
  Frame();
  const int e = LyingExtraEntry(23);
  ASSERT_GE(e, 0);
  EXPECT_EQ((Place{SpriteX[e], SpriteY[e]}), (Place{2936, 1214}));
  EXPECT_EQ(SpriteLayer[e], 0);
  EXPECT_EQ(TalkFrames, 24);
  EXPECT_EQ(JoyY, StickDownEdge);
  View(2841, 1123);
  Frame();
  EXPECT_EQ(JoyY, StickUpEdge);
  JoyY = StickDownEdge;
  View(2841, 1124);
  Frame();
  EXPECT_EQ(JoyY, StickDownEdge);
}

}  // namespace
}  // namespace level3test
