// The walking sound of the second part's monster pairs: a looping effect 42
// starts while a pair walks on screen, and it is stopped only once every
// monster of the pairs' floors is off screen.
#include <algorithm>

#include "levels_common/object_watch.h"
#include "part2_fixture.h"

namespace level3test {
namespace {

using objecttest::Xof;
using objecttest::Yof;

struct WalkingPair {
  int key1, key2;
  int trigger_x, trigger_y;
  int weight;        // the weight's state that calls it
  bool door_closed;  // called once the door behind the hero has closed
};

const WalkingPair kWalkingPairs[] = {
    {6216, 6217, 3795, 722, 0, false}, {6218, 6219, 3829, 722, 0, false}, {6397, 6398, 3888, 722, 1, false},
    {6399, 6400, 3847, 722, 1, false}, {6220, 6221, 3897, 498, 0, false}, {6222, 6223, 3838, 498, 0, false},
    {6391, 6392, 3750, 498, 1, false}, {6393, 6394, 3710, 498, 1, false}, {6395, 6396, 3810, 498, 1, false},
    {6273, 6274, 3128, 706, 0, true},  {6275, 6276, 3212, 706, 0, true},  {6277, 6278, 3295, 706, 0, true},
    {6279, 6280, 3340, 706, 0, true},  {6281, 6282, 3267, 706, 0, true},  {6283, 6284, 3183, 706, 0, true},
};

class PairSoundTest : public Part2Test {
 protected:
  static void Fresh(int weight, bool door_closed) {
    std::fill(ScriptSlots, ScriptSlots + kScriptSlotCount, 0);
    SpriteCount = 0;
    S(kWeight) = weight;
    if (door_closed) S(kCorridorDoorClose) = -1;
    Silence();
  }
  static bool WalkSoundPlays() { return SampleChannel(42) != -1; }
  static bool WalkSoundLoops() {
    for (int c = 1; c <= kMixChannelCount; ++c)
      if (MixChannels[c].sampleId == 42) return MixChannels[c].loop == 1;
    return false;
  }
};

// Risen and walking, a pair on screen (the hero well away from it) starts
// the looping walk sound; with the view where none of the pairs is on
// screen the sound stops.
TEST_F(PairSoundTest, AWalkingPairOnScreenStartsTheLoopAndItStopsWithAllOffScreen) {
  WeaponSetupDone = 1;
  for (const WalkingPair& p : kWalkingPairs) {
    SCOPED_TRACE(testing::Message() << "pair " << p.key1);
    Fresh(p.weight, p.door_closed);
    View(p.trigger_x, p.trigger_y);
    ScriptFrame();
    ASSERT_TRUE(objecttest::Alive(p.key1));
    View(3650, 600);
    for (int f = 0; f < 18; ++f) ScriptFrame();  // risen, walking, off screen
    EXPECT_FALSE(WalkSoundPlays());
    View(Xof(p.key1) - 130, Yof(p.key1) - 50);
    ASSERT_EQ(SpriteOffScreen(p.key1), 0);
    ScriptFrame();
    EXPECT_TRUE(WalkSoundLoops());
    ScriptFrame();
    EXPECT_TRUE(WalkSoundPlays());
    ASSERT_TRUE(objecttest::Alive(p.key1));
    View(p.door_closed ? 3000 : 3650, 100);
    ScriptFrame();
    EXPECT_FALSE(WalkSoundPlays());
  }
}

// With the walk sound playing and no pair walking, one monster of the floor's
// pairs left on screen keeps it; a sprite just outside their keys does not.
// The upper floors stop it within their zone (x 3600.., y ..850) and outside
// it while the door behind the hero is open; behind the closed door only the
// pairs there count.
TEST_F(PairSoundTest, TheWalkSoundLastsWhileAnyMonsterOfTheFloorIsOnScreen) {
  WeaponSetupDone = 1;
  const struct {
    const char* where;
    bool door_closed;
    int view_x, view_y;
    int key;
    bool keeps;
  } rows[] = {
      {"upper floor", false, 3700, 100, 6216, true},     {"upper floor", false, 3700, 100, 6223, true},
      {"upper floor", false, 3700, 100, 6391, true},     {"upper floor", false, 3700, 100, 6400, true},
      {"upper floor", false, 3700, 100, 6215, false},    {"upper floor", false, 3700, 100, 6224, false},
      {"upper floor", false, 3700, 100, 6390, false},    {"upper floor", false, 3700, 100, 6401, false},
      {"west of it", false, 3599, 100, 6216, true},      {"west of it", false, 3599, 100, 6223, true},
      {"west of it", false, 3599, 100, 6391, true},      {"west of it", false, 3599, 100, 6400, true},
      {"west of it", false, 3599, 100, 6215, false},     {"west of it", false, 3599, 100, 6401, false},
      {"below it", false, 3700, 851, 6216, true},        {"below it", false, 3700, 851, 6400, true},
      {"below it", false, 3700, 851, 6215, false},       {"behind the door", true, 3000, 100, 6273, true},
      {"behind the door", true, 3000, 100, 6284, true},  {"behind the door", true, 3000, 100, 6272, false},
      {"behind the door", true, 3000, 100, 6285, false},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(testing::Message() << r.where << ", sprite " << r.key);
    Fresh(0, r.door_closed);
    View(r.view_x, r.view_y);
    CreateSprite(ImageSlots[243], nullptr, r.key, 32, 32, r.view_x + 130, r.view_y + 40, 0);
    ASSERT_EQ(SpriteOffScreen(r.key), 0);
    PlayEffect(42, 0, 1, 64);
    ScriptFrame();
    EXPECT_EQ(WalkSoundPlays(), r.keeps);
  }
}

}  // namespace
}  // namespace level3test
