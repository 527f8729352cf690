// Level 2's part-1 end monster in the forms a formation override picks, run
// through the part's lower zones with the hero below the route: form A's
// timeline (bombs, change of shape, the start over at (964, 1500)), its fall
// when shot down, and form B1's sweep against form B0's bobbing in place.
#include <map>
#include <vector>

#include "level2_fixture.h"

namespace level2test {
namespace {

class Level2EndForms : public Level2 {
 protected:
  void TearDown() override {
    FormationOverride = -1;
    Level2::TearDown();
  }

  // Level 2 started with the formation override; LevelVars[kPickBossSweep] is the form.
  void StartWith(int formation) {
    for (int& v : LevelVars) v = 0;
    FormationOverride = formation;
    InitLevel2();
    ASSERT_EQ(V(kPickBossSweep), formation);
  }

  // One frame of the lower zones with the hero far below the monster; what
  // the last frame killed has left the table, as the drawing takes it away.
  static void Frame() {
    for (int i = SpriteCount - 1; i >= 0; --i)
      if (SpriteRemoval[i] >= 0) RemoveSpriteAt(i);
    HeroAt(950, 2000);
    Level2Part1LowerZones();
  }

  static int X(int key) { return SpriteField(SpriteX, FindSprite(key)); }
  static int Y(int key) { return SpriteField(SpriteY, FindSprite(key)); }
};

TEST_F(Level2EndForms, FormAFliesItsTimelineAndStartsOverAt964Every599Frames) {
  StartWith(2);
  std::map<int, int> bomb_at;  // bomb key -> first frame it was there
  std::map<int, int> shot_at;  // shot key -> first frame it was there
  std::map<int, int> shot_dy;  // shot key -> its height below the monster then
  int shape_change = 0;
  bool old_parts_rekeyed = false;
  int x599 = 0;
  for (int f = 1; f <= 600; ++f) {
    const int shape = S(kBossShape);
    Frame();
    for (int key = 5273; key <= 5281; ++key)
      if (FindSprite(key) >= 0 && bomb_at.count(key) == 0) bomb_at[key] = f;
    for (int key = 5266; key <= 5271; ++key)
      if (FindSprite(key) >= 0 && shot_at.count(key) == 0) {
        shot_at[key] = f;
        shot_dy[key] = Y(key) - Y(5089);
      }
    if (shape_change == 0 && S(kBossShape) != shape) {
      shape_change = f;
      old_parts_rekeyed = FindSprite(239) >= 0 && FindSprite(240) >= 0 && FindSprite(5091) >= 0;
    }
    if (f == 1) {
      // Made at (964, 1500). Its flying shape is two sprites, and the moves
      // of three sprites (left, in that shape) find no third: it stays.
      EXPECT_EQ(X(5089), 964);
      EXPECT_EQ(Y(5089), 1500);
    }
    if (f == 599) x599 = X(5089);
    if (f == 147) {
      EXPECT_EQ(Y(5089), 1500);
    }
    if (f == 195) {
      EXPECT_EQ(Y(5089), 1596);
    }
  }
  // A bomb every 10 frames while it flies left: 5274 at 10 .. 5281 at 80.
  for (int k = 1; k <= 8; ++k) EXPECT_EQ(bomb_at[5273 + k], 10 * k) << 5273 + k;
  // Its shots, 22 lines below it: three while it flies right (206, 219,
  // 234) and three while it climbs (289, 319, 325).
  EXPECT_EQ(shot_at,
            (std::map<int, int>{{5266, 289}, {5267, 319}, {5268, 325}, {5269, 206}, {5270, 219}, {5271, 234}}));
  for (const auto& [key, dy] : shot_dy) EXPECT_EQ(dy, 22) << key;
  // The standing shape from frame 89 (set at 88), the flying parts killed under 239 and 240.
  EXPECT_EQ(shape_change, 89);
  EXPECT_TRUE(old_parts_rekeyed);
  // Frame 600 starts the timeline over from (964, 1500).
  EXPECT_EQ(S(kBossMove), 1);
  EXPECT_NE(x599, 964);
  EXPECT_EQ(X(5089), 964);
  EXPECT_EQ(Y(5089), 1500);
  EXPECT_EQ(X(5090), 980);
  EXPECT_EQ(Y(5090), 1500);
}

// Shot down (hits 30), the small helicopter bursts at hits 35, 50 and 65 under
// keys 201, 202 and 203, falls from 66 and is gone past 100.
TEST_F(Level2EndForms, FormAShotDownBurstsThreeTimesAndFalls) {
  StartWith(2);
  Frame();
  const int x = X(5089), y = Y(5089);
  S(kBoss) = 30;
  std::map<int, int> burst_at;
  std::map<int, std::pair<int, int>> burst_place;
  for (int f = 1; f <= 80 && S(kBoss) < 999; ++f) {
    Frame();
    for (int key = 200; key <= 205; ++key)
      if (FindSprite(key) >= 0 && burst_at.count(key) == 0) {
        burst_at[key] = f;
        burst_place[key] = {X(key), Y(key)};
      }
  }
  // H 30 goes to 35 in five frames: the bursts come in frames 6, 21 and 36.
  EXPECT_EQ(burst_at, (std::map<int, int>{{201, 6}, {202, 21}, {203, 36}}));
  EXPECT_EQ(burst_place[201], std::make_pair(x - 3, y - 2));
  EXPECT_EQ(burst_place[202], std::make_pair(x + 3, y));
  EXPECT_EQ(burst_place[203], std::make_pair(x + 3, y + 2));
  EXPECT_EQ(S(kBoss), 999);
}

// Form B1 sweeps left below x 884 and back past 963 once it stands at the
// height it picked; form B0 only bobs where it was made.
TEST_F(Level2EndForms, FormB1SweepsTo884AndBackFormB0StaysInPlace) {
  struct Case {
    int formation, lowest_x, highest_x;
  } cases[] = {{1, 882, 964}, {0, 964, 964}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.formation);
    ResetSpriteTable();
    for (int n = 0; n < kScriptSlotCount; ++n) ScriptSlots[n] = 0;
    StartWith(c.formation);
    int lowest = 9999, highest = 0, sweeps = 0;
    std::vector<int> apart;  // each part's x from the first part's, as made
    for (int f = 1; f <= 700; ++f) {
      const int before = S(kBossSweepState);
      Frame();
      ASSERT_GE(FindSprite(5089), 0) << f;
      // The monster's three parts move as one.
      std::vector<int> now;
      for (int key : {5090, 5091}) now.push_back(FindSprite(key) >= 0 ? X(key) - X(5089) : -1);
      if (apart.empty()) apart = now;
      ASSERT_EQ(now, apart) << f;
      lowest = std::min(lowest, X(5089));
      highest = std::max(highest, X(5089));
      if (before != 1000 && S(kBossSweepState) == 1000) ++sweeps;
    }
    EXPECT_EQ(lowest, c.lowest_x);
    EXPECT_EQ(highest, c.highest_x);
    EXPECT_EQ(sweeps > 0, c.formation == 1);
  }
}

// The forms B bob by their counter, one frame at a time: form B0 rises 2
// lines a frame for 41 frames, hovers 59, sinks 2 lines a frame for 41, and
// hovers 120 before it rises again. Form B1 rises a line a frame (until it
// reaches the height it picked, where it sweeps).
TEST_F(Level2EndForms, FormsBBobByTheirCounter) {
  using Run = std::pair<int, int>;  // a step in lines, for so many frames
  StartWith(0);
  Frame();
  ASSERT_GE(FindSprite(5089), 0);
  std::vector<Run> runs;
  for (int f = 0; f < 560; ++f) {
    const int y = Y(5089);
    Frame();
    const int dy = Y(5089) - y;
    if (runs.empty() || runs.back().first != dy) runs.push_back({dy, 0});
    ++runs.back().second;
  }
  ASSERT_GE(runs.size(), 7u);
  EXPECT_EQ((std::vector<Run>(runs.begin() + 1, runs.begin() + 7)),
            (std::vector<Run>{{-2, 41}, {0, 59}, {2, 41}, {0, 120}, {-2, 41}, {0, 59}}));
}

}  // namespace
}  // namespace level2test
