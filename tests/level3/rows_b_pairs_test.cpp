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
};

// The pairs by the weight's state and the door behind the hero.
const Pair kPairs[] = {
    // The top floor: walking left before the weight is taken, right after.
    {6216, 6217, 3795, 722, 3906, 788, false, 0, false},
    {6218, 6219, 3829, 722, 3956, 788, false, 0, false},
    {6397, 6398, 3888, 722, 3884, 788, true, 1, false},
    {6399, 6400, 3847, 722, 3844, 788, true, 1, false},
    // The floor of the weight: walking right before it is taken, left after.
    {6220, 6221, 3897, 498, 3893, 564, true, 0, false},
    {6222, 6223, 3838, 498, 3834, 564, true, 0, false},
    {6391, 6392, 3750, 498, 3893, 564, false, 1, false},
    {6393, 6394, 3710, 498, 3834, 564, false, 1, false},
    {6395, 6396, 3810, 498, 3940, 564, false, 1, false},
    // Behind the door.
    {6273, 6274, 3128, 706, 3258, 772, false, 0, true},
    {6275, 6276, 3212, 706, 3344, 772, false, 0, true},
    {6277, 6278, 3295, 706, 3434, 772, false, 0, true},
    {6279, 6280, 3340, 706, 3332, 772, true, 0, true},
    {6281, 6282, 3267, 706, 3260, 772, true, 0, true},
    {6283, 6284, 3183, 706, 3178, 772, true, 0, true},
};

using UpperPairsTest = Part2Test;

TEST_F(UpperPairsTest, EachPairRisesAtItsSpotInItsLookAndWalksItsWay) {
  WeaponSetupDone = 1;
  for (const Pair& p : kPairs) {
    SCOPED_TRACE(testing::Message() << "pair " << p.key1);
    std::fill(ScriptSlots, ScriptSlots + kScriptSlotCount, 0);
    SpriteCount = 0;
    S(kWeight) = p.weight;
    if (p.door_closed) S(kCorridorDoorClose) = -1;
    View(p.trigger_x, p.trigger_y);
    ScriptFrame();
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

}  // namespace
}  // namespace level3test
