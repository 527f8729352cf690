// The falling objects of the second part's shaft as its script runs them:
// each of the five drops from its own spot, falls three lines a frame to line
// 1157, shatters there with sound 43, and after its own pause drops again
// while the shaft's cycle is armed.
#include <array>
#include <vector>

#include "levels_common/object_watch.h"
#include "part2_fixture.h"

namespace level3test {
namespace {

struct Drop {
  int key;
  int x, y;  // its spot
  int pause;
};
constexpr Drop kDrops[] = {
    {6260, 3356, 1106, 6},  {6261, 3316, 1057, 10}, {6337, 3276, 1089, 2},
    {6338, 3252, 1089, 12}, {6339, 3332, 1074, 14},
};

class ShaftDrops : public Part2Test {
 protected:
  void SetUp() override {
    Part2Test::SetUp();
    EffectSamplesUpTo(60);
    View(3240, 1060);  // in the shaft, its floor and all five spots in view
  }
  static void ShaftFrame() {
    ScriptFrame();
    objecttest::Reap();
  }
};

TEST_F(ShaftDrops, EachObjectFallsFromItsSpotShattersAndDropsAgainAfterItsPause) {
  ShaftFrame();
  for (const Drop& d : kDrops) {
    SCOPED_TRACE(d.key);
    ASSERT_TRUE(objecttest::Alive(d.key));
    EXPECT_EQ(objecttest::Xof(d.key), d.x);
    EXPECT_EQ(objecttest::Yof(d.key), d.y);
  }
  // (frame it lands on 1157, frame it is gone, frame it is back at its spot)
  struct Seen {
    int landed = -1, gone = -1, back = -1;
    bool sound = false;
  };
  std::array<Seen, 5> seen;
  std::array<int, 5> last_y;
  for (std::size_t i = 0; i < 5; ++i) last_y[i] = kDrops[i].y;
  for (int frame = 1; frame <= 150; ++frame) {
    Silence();
    ShaftFrame();
    for (std::size_t i = 0; i < 5; ++i) {
      const Drop& d = kDrops[i];
      Seen& s = seen[i];
      const bool alive = objecttest::Alive(d.key);
      if (s.landed < 0 && alive) {
        const int y = objecttest::Yof(d.key);
        if (y == 1157) {
          s.landed = frame;
          s.sound = SampleChannel(43) != -1;
        } else {
          EXPECT_EQ(y - last_y[i], 3) << d.key << " frame " << frame;
        }
        last_y[i] = y;
      } else if (s.landed >= 0 && s.gone < 0 && !alive) {
        s.gone = frame;
      } else if (s.gone >= 0 && s.back < 0 && alive) {
        s.back = frame;
        EXPECT_EQ(objecttest::Xof(d.key), d.x) << d.key;
        EXPECT_EQ(objecttest::Yof(d.key), d.y) << d.key;
      }
    }
  }
  for (std::size_t i = 0; i < 5; ++i) {
    const Drop& d = kDrops[i];
    SCOPED_TRACE(d.key);
    const Seen& s = seen[i];
    ASSERT_GE(s.back, 0);
    // The fall: three lines a frame while it is at or above 1153, then 1157.
    EXPECT_EQ(s.landed, (1153 - d.y) / 3 + 2);
    EXPECT_TRUE(s.sound) << "sound 43 as it lands";
    // Six pictures of two ticks; then the frame that finds it gone, the
    // pause, and the frame it drops again.
    EXPECT_EQ(s.gone - s.landed, 12);
    EXPECT_EQ(s.back - s.gone, d.pause + 2);
  }
}

}  // namespace
}  // namespace level3test
