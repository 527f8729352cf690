// The second part's creatures as its script runs them: the monster pairs of
// the upper floors and their walking sound, the shots of the chamber's hatch
// monsters, and the traps of the east rooms.
#include <algorithm>
#include <vector>

#include "levels_common/object_watch.h"
#include "part2_fixture.h"

namespace level3test {

// The monster pairs of the second part's upper floors as its script places
// them: each pair rises at its own spot when the hero comes to its trigger,
// in the look of its walking direction, and walks that way.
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

// The walking sound of the second part's monster pairs: a looping effect 42
// starts while a pair walks on screen, and it is stopped only once every
// monster of the pairs' floors is off screen.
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

// The shots of the chamber's three hatch monsters, run by the second part's
// script: each falls inside a box of its own and bursts (small explosion,
// sound 33) the frame it leaves the box at a side or through the bottom.
namespace {

class ChamberHatchShots : public Part2Test {
 protected:
  void SetUp() override {
    Part2Test::SetUp();
    EffectSamplesUpTo(60);
  }
};

struct HatchShot {
  Slot shot;
  int key, burst_key;
  int x, y;  // where it is fired
  int left, right, bottom;
};
constexpr HatchShot kShots[] = {
    {kChamberHatch1Shot, 6328, 204, 3134, 1358, 3108, 3152, 1444},
    {kChamberHatch2Shot, 6329, 205, 3230, 1358, 3204, 3248, 1444},
    {kChamberHatch3Shot, 6343, 206, 3324, 1358, 3300, 3344, 1444},
};

// A shot fired straight down (no sideways step) is put at each edge of its
// box and one step past it: on the edge it goes on falling 3 lines a frame,
// past it it bursts where it is, is gone and its state is cleared.
TEST_F(ChamberHatchShots, EachShotBurstsJustOutsideItsBoxAndFallsOnJustInside) {
  struct Place {
    int x, y;  // before the frame's fall of 3 lines
    bool bursts;
  };
  for (const HatchShot& h : kShots) {
    const int mid_x = (h.left + h.right) / 2, mid_y = 1400;
    const Place places[] = {
        {h.left, mid_y, false},     {h.left - 1, mid_y, true},    {h.right, mid_y, false},
        {h.right + 1, mid_y, true}, {mid_x, h.bottom - 3, false}, {mid_x, h.bottom - 2, true},
    };
    for (const Place& p : places) {
      SCOPED_TRACE(::testing::Message() << "shot " << h.key << " at (" << p.x << ',' << p.y << ')');
      std::fill(ScriptSlots, ScriptSlots + kScriptSlotCount, 0);
      SpriteCount = 0;
      View(h.left - 60, 1346);  // in the chamber, the box on screen
      S(h.shot) = 3;            // fire straight down
      ScriptFrame();
      ASSERT_TRUE(objecttest::Alive(h.key));
      EXPECT_EQ(objecttest::Xof(h.key), h.x);
      EXPECT_EQ(objecttest::Yof(h.key), h.y + 3);
      const int e = FindSprite(h.key);
      SpriteX[e] = p.x;
      SpriteFineX[e] = 0;
      SpriteY[e] = p.y;
      Silence();
      ScriptFrame();
      if (p.bursts) {
        EXPECT_FALSE(objecttest::Alive(h.key));
        ASSERT_TRUE(objecttest::Alive(h.burst_key));
        EXPECT_EQ(objecttest::Xof(h.burst_key), p.x);
        EXPECT_EQ(objecttest::Yof(h.burst_key), p.y + 3);
        EXPECT_NE(SampleChannel(33), -1);
        EXPECT_EQ(S(h.shot), 0);
      } else {
        ASSERT_TRUE(objecttest::Alive(h.key));
        EXPECT_EQ(objecttest::Xof(h.key), p.x);
        EXPECT_EQ(objecttest::Yof(h.key), p.y + 3);
        EXPECT_FALSE(objecttest::Alive(h.burst_key));
        EXPECT_EQ(S(h.shot), -3);
      }
    }
  }
}

}  // namespace

// The three traps of the second part's east rooms as the part's script runs
// them: each grows out of its place while the view is inside x 3816 .. 4884,
// y 86 .. 1594, through the looks of slots 120 down to 107, holds, shrinks
// back, is gone from its 42nd frame and comes again after its own pause; it
// costs the hero 150 a frame while he stands at it.
namespace {

struct Trap {
  int key, x, y, pause;
};
constexpr Trap kTraps[] = {{6212, 4116, 1404, 50}, {6213, 4108, 1324, 60}, {6214, 4060, 1292, 55}};

class PartTwoTraps : public Part2Test {
 protected:
  static void Fresh() {
    SpriteCount = 0;
    for (int i = 0; i < kScriptSlotCount; ++i) ScriptSlots[i] = 0;
  }
  // The look a trap shows: its image slot among 107 .. 120, or -1.
  static int Look(int key) {
    const int e = FindSprite(key);
    for (int s = 107; s <= 120; ++s)
      if (e >= 0 && SpriteImage[e] == ImageSlots[s] && SpriteImage2[e] == ImageSlots[s + 350]) return s;
    return -1;
  }
};

TEST_F(PartTwoTraps, EachTrapGrowsAtItsPlaceOnlyInsideItsZone) {
  const struct {
    int x, y;
    bool act;
  } views[] = {{3816, 1300, true}, {3815, 1300, false}, {4884, 1300, true}, {4885, 1300, false},
               {4000, 86, true},   {4000, 85, false},   {4000, 1594, true}, {4000, 1595, false}};
  for (const auto& v : views) {
    SCOPED_TRACE(::testing::Message() << v.x << "," << v.y);
    Fresh();
    View(v.x, v.y);
    ScriptFrame();
    for (const Trap& t : kTraps) {
      EXPECT_EQ(objecttest::Alive(t.key), v.act) << t.key;
      if (!v.act || !objecttest::Alive(t.key)) continue;
      EXPECT_EQ((objecttest::Place{X(t.key), Y(t.key)}), (objecttest::Place{t.x, t.y})) << t.key;
      EXPECT_EQ(SpriteLayer[FindSprite(t.key)], 0) << t.key;  // drawn in front of the hero
    }
  }
}

TEST_F(PartTwoTraps, EachTrapGrowsHoldsShrinksAndComesBackAfterItsOwnPause) {
  View(4000, 1300);
  // The looks of the frames 1 .. 41: made with 120, again 120, then 119 down
  // to 107 by frame 15, held to frame 28, then 108 up to 120 by frame 41.
  std::vector<int> want;
  for (int f = 1; f <= 41; ++f) want.push_back(f <= 15 ? 122 - (f < 2 ? 2 : f) : f <= 27 ? 107 : 79 + f);
  std::vector<std::vector<int>> looks(3);
  std::vector<int> gone_at(3, -1), away(3, 0);
  for (int f = 1; f <= 150; ++f) {
    ScriptFrame();
    objecttest::Reap();
    for (std::size_t i = 0; i < 3; ++i) {
      if (f <= 41) looks[i].push_back(Look(kTraps[i].key));
      if (objecttest::Alive(kTraps[i].key)) continue;
      if (gone_at[i] < 0) gone_at[i] = f;
      if (f - gone_at[i] == away[i]) away[i] += 1;  // the unbroken run only
    }
  }
  for (std::size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(kTraps[i].key);
    EXPECT_EQ(looks[i], want);
    EXPECT_EQ(gone_at[i], 42);
    // The frame it goes, the next (its pause is set) and its pause.
    EXPECT_EQ(away[i], kTraps[i].pause + 2);
  }
}

// The view leaving through the band at the zone's edge stops a trap where it
// is: it keeps its look and goes on when the view is back inside.
TEST_F(PartTwoTraps, InTheEdgeBandATrapStaysOnItsLookAndGoesOnInside) {
  View(4000, 1300);
  for (int f = 1; f <= 10; ++f) ScriptFrame();
  const int look = Look(6212);
  ASSERT_EQ(look, 112);  // frame 10
  View(3812, 1300);
  for (int f = 1; f <= 5; ++f) ScriptFrame();
  EXPECT_TRUE(objecttest::Alive(6212));
  EXPECT_EQ(Look(6212), 112);
  View(4000, 1300);
  ScriptFrame();
  EXPECT_EQ(Look(6212), 111);
}

// Standing at a trap costs the hero 150 a frame while it shows.
TEST_F(PartTwoTraps, AtATrapTheHeroLoses150AFrame) {
  for (const Trap& t : kTraps) {
    SCOPED_TRACE(t.key);
    Fresh();
    View(t.x - 66, t.y - 60);  // the trap at the hero's place
    ScriptFrame();
    ASSERT_TRUE(objecttest::Alive(t.key));
    Energy = 10000;
    HeroAlive = 1;
    EXPECT_EQ(objecttest::EnergyLost([] { Level3Part2(); }), 150);
    ClearBlockQueue();
  }
}

}  // namespace

}  // namespace level3test
