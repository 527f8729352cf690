// The monster pairs of the second part's upper floors as its script places
// them: each pair rises at its own spot when the hero comes to its trigger,
// in the look of its walking direction, and walks that way.
#include <algorithm>
#include <vector>

#include "levels_common/object_watch.h"
#include "part2_fixture.h"

namespace level3test {
namespace {

using objecttest::Place;
using objecttest::Xof;
using objecttest::Yof;

struct Pair {
  int key1, key2;
  int trigger_x, trigger_y;
  int x, y;  // where it stands before it rises (the script's place)
  bool right;
  int weight;        // the weight's state that calls it: 0 not taken, 1 carried
  bool door_closed;  // called once the door at (376, 48) has closed behind the hero
  int stop_x;        // where its walk ends in a burst
  int burst_key;
};

// The pairs by the weight's state and the door behind the hero.
const Pair kPairs[] = {
    // The top floor: walking left before the weight is taken, right after.
    {6216, 6217, 3795, 722, 3906, 788, false, 0, false, 3830, 200},
    {6218, 6219, 3829, 722, 3956, 788, false, 0, false, 3830, 201},
    {6397, 6398, 3888, 722, 3884, 788, true, 1, false, 4044, 200},
    {6399, 6400, 3847, 722, 3844, 788, true, 1, false, 4044, 201},
    // The floor of the weight: walking right before it is taken, left after.
    {6220, 6221, 3897, 498, 3893, 564, true, 0, false, 3968, 202},
    {6222, 6223, 3838, 498, 3834, 564, true, 0, false, 3968, 203},
    {6391, 6392, 3750, 498, 3893, 564, false, 1, false, 3000, 202},
    {6393, 6394, 3710, 498, 3834, 564, false, 1, false, 3000, 203},
    {6395, 6396, 3810, 498, 3940, 564, false, 1, false, 3000, 204},
    // Behind the door.
    {6273, 6274, 3128, 706, 3258, 772, false, 0, true, 3160, 204},
    {6275, 6276, 3212, 706, 3344, 772, false, 0, true, 3160, 205},
    {6277, 6278, 3295, 706, 3434, 772, false, 0, true, 3160, 206},
    {6279, 6280, 3340, 706, 3332, 772, true, 0, true, 3434, 207},
    {6281, 6282, 3267, 706, 3260, 772, true, 0, true, 3434, 208},
    {6283, 6284, 3183, 706, 3178, 772, true, 0, true, 3434, 209},
};

class UpperPairsTest : public Part2Test {
 protected:
  // A fresh game in the pair's state, and one frame with the view at its
  // trigger moved by (dx, dy).
  static void AtTrigger(const Pair& p, int dx = 0, int dy = 0) {
    std::fill(ScriptSlots, ScriptSlots + kScriptSlotCount, 0);
    SpriteCount = 0;
    S(kWeight) = p.weight;
    if (p.door_closed) S(kCorridorDoorClose) = -1;
    View(p.trigger_x + dx, p.trigger_y + dy);
    ScriptFrame();
  }
};

TEST_F(UpperPairsTest, EachPairRisesAtItsSpotInItsLookAndWalksItsWay) {
  WeaponSetupDone = 1;
  for (const Pair& p : kPairs) {
    SCOPED_TRACE(testing::Message() << "pair " << p.key1);
    AtTrigger(p);
    ASSERT_TRUE(objecttest::Alive(p.key1));
    ASSERT_TRUE(objecttest::Alive(p.key2));
    EXPECT_EQ((Place{Xof(p.key1), Yof(p.key1)}), (Place{p.x, p.y + 40}));
    EXPECT_EQ((Place{Xof(p.key2), Yof(p.key2)}), (Place{p.x + 16, p.y + 40}));
    EXPECT_EQ(SpriteImage[FindSprite(p.key1)], ImageSlots[p.right ? 257 : 243]);
    EXPECT_EQ(SpriteImage[FindSprite(p.key2)], ImageSlots[p.right ? 264 : 250]);
    View(3650, 600);  // away from every pair, still on the upper floor
    for (int f = 0; f < 18; ++f) ScriptFrame();
    EXPECT_EQ(Yof(p.key1), p.y + 40 - 28);  // risen out of the floor
    const int x0 = Xof(p.key1);
    for (int f = 0; f < 10; ++f) ScriptFrame();
    EXPECT_EQ(Xof(p.key1) - x0, p.right ? 10 : -10);
    EXPECT_EQ(Xof(p.key2) - Xof(p.key1), 16);
  }
}

// Each pair of the script comes only while the view lies within 2 units of
// its trigger's x and from 60 lines above to 10 below its trigger's y.
TEST_F(UpperPairsTest, EachPairComesOnlyWithTheViewAtItsTrigger) {
  WeaponSetupDone = 1;
  for (const Pair& p : kPairs) {
    SCOPED_TRACE(testing::Message() << "pair " << p.key1);
    const struct {
      int dx, dy;
      bool comes;
    } views[] = {{-2, 10, true}, {2, -60, true}, {-3, 0, false}, {3, 0, false}, {0, 11, false}, {0, -61, false}};
    for (const auto& v : views) {
      AtTrigger(p, v.dx, v.dy);
      EXPECT_EQ(objecttest::Alive(p.key1), v.comes) << v.dx << "," << v.dy;
    }
  }
}

// Walking, a pair bursts where its first monster reaches its stop x (burst
// key at that monster's x and y + 10, sound 24) and may come again 30 frames
// later; touching the hero it bursts as well, costs him 1000 (sound 25) and
// waits its pause of 30.
TEST_F(UpperPairsTest, EachPairBurstsAtItsStopXOrOnTheHeroAndComesAgainAfterItsPause) {
  WeaponSetupDone = 1;
  for (const Pair& p : kPairs) {
    SCOPED_TRACE(testing::Message() << "pair " << p.key1);
    const auto fresh = [&p] {
      AtTrigger(p);
      View(3650, 600);
      for (int f = 0; f < 18; ++f) ScriptFrame();  // risen, walking
    };
    const auto again = [&p] {
      View(p.trigger_x, p.trigger_y);
      int frames = 0;
      while (!objecttest::Alive(p.key1) && frames < 100) {
        ScriptFrame();
        ++frames;
      }
      return frames;
    };
    fresh();
    int x = Xof(p.key1), y = Yof(p.key1), frame = 0;
    objecttest::Change c;
    for (; frame < 1000 && objecttest::Alive(p.key1); ++frame) {
      x = Xof(p.key1);
      y = Yof(p.key1);
      Silence();
      c = objecttest::Changes(ScriptFrame);
      objecttest::Reap();
    }
    ASSERT_LT(frame, 1000);
    // Short of its stop x the frame before, on or just past it in the burst's
    // frame (the table's x steps by 2 every 4 pixels).
    const int bx = Xof(p.burst_key);
    if (p.right) {
      EXPECT_LT(x, p.stop_x);
      EXPECT_TRUE(bx == p.stop_x || bx == p.stop_x + 1) << bx;
    } else {
      EXPECT_GT(x, p.stop_x);
      EXPECT_TRUE(bx == p.stop_x || bx == p.stop_x - 1) << bx;
    }
    EXPECT_EQ(Yof(p.burst_key), y + 10);
    EXPECT_NE(std::find(c.created.begin(), c.created.end(), p.burst_key), c.created.end());
    EXPECT_FALSE(objecttest::Alive(p.key2));
    EXPECT_NE(SampleChannel(24), -1);
    EXPECT_EQ(again(), 31);

    fresh();
    const int e = FindSprite(p.key1);
    ASSERT_GE(e, 0);
    x = SpriteX[e];
    y = SpriteY[e];
    HeroAt(x + 8, y);
    Silence();
    EXPECT_EQ(objecttest::EnergyLost(ScriptFrame), 1000);
    EXPECT_FALSE(objecttest::Alive(p.key1));
    EXPECT_TRUE(objecttest::Alive(p.burst_key));
    EXPECT_NE(SampleChannel(25), -1);
    objecttest::Reap();
    EXPECT_EQ(again(), 31);
  }
}

}  // namespace
}  // namespace level3test
