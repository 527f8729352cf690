// The part-3 script east of the guard: the prisoners' freeing and escort in
// both crusher formations, the laments, the spike room, the spore volleys,
// the mines and the final arena's end.
#include <gtest/gtest.h>

#include "engine/extras.h"
#include "part3_fixture.h"

namespace level4test {
namespace {

constexpr int kWalking = 24, kStanding = 33, kTurned = 88;

class Level4EscortTest : public Level4Part3Test {
 protected:
  void SetUp() override {
    Level4Part3Test::SetUp();
    if (IsSkipped()) return;
    ScriptSlots[327] = -1;  // the guard is gone
    ScriptSlots[198] = -1;  // the plea was heard
  }
  static void Prisoner(int key, int x, int y = 732) { Level4CreatePair(kWalking, key, 32, 32, x, y, 1); }
  static bool Shows(int key, int slot) { return SpriteImage[FindSprite(key)] == ImageSlots[slot]; }
};

// The key frees the leader, who walks ahead of the hero by up to 100 and
// frees the other two as he passes them.
TEST_F(Level4EscortTest, TheKeyFreesTheLeaderWhoWalksAheadAndFreesTheOthers) {
  ScriptSlots[201] = -1;
  StoreExtra(15);
  View(2240, 658);
  Frame();
  EXPECT_EQ(ScriptSlots[195], 1);
  EXPECT_EQ(ScriptSlots[201], -2);
  EXPECT_EQ(ScriptSlots[497], 1);
  EXPECT_EQ(ExtraNotCarried(15), 1);
  EXPECT_EQ(Y(156), 732);
  Frame();
  EXPECT_TRUE(Held()) << "the leader says thanks";
  EXPECT_EQ(ScriptSlots[511], 1);
  Frames(79);
  EXPECT_EQ(X(156), 2340);
  EXPECT_TRUE(Shows(156, kStanding));
  EXPECT_EQ(ScriptSlots[202], 0);
  EXPECT_EQ(ScriptSlots[196], 0);
  View(2430, 658);
  Frames(200);
  EXPECT_EQ(ScriptSlots[196], 1);
  EXPECT_EQ(ScriptSlots[498], 1);
  EXPECT_EQ(Y(157), 732);
  EXPECT_EQ(ScriptSlots[197], 1);
  EXPECT_EQ(Y(158), 732);
  EXPECT_EQ(X(156), 2530) << "freed 158 on passing 2520, stopped at 100 ahead";
}

// East of the open door 158 walks into the pit: it sinks 3 lines a frame
// and is gone for good once off screen.
TEST_F(Level4EscortTest, TheThirdPrisonerFallsIntoThePitBehindTheDoor) {
  ScriptSlots[195] = 1;
  ScriptSlots[197] = 1;
  ScriptSlots[205] = 1;
  ScriptSlots[206] = -1;
  Prisoner(158, 2596);
  View(2520, 658);
  Frame();
  EXPECT_EQ(Y(158), 735);
  EXPECT_TRUE(Shows(158, kStanding));
  for (int i = 0; i < 200 && Has(158); ++i) Frame();
  EXPECT_FALSE(Has(158));
  EXPECT_EQ(ScriptSlots[209], 1);
  Frame();
  EXPECT_FALSE(Has(158)) << "not made again";
}

// Follower 157 at the first crusher, by formation.
TEST_F(Level4EscortTest, TheSecondPrisonerIsCrushedByFormationAndCrusherState) {
  struct Case {
    int formation, row_up, crusher1_up, timer, x;
    bool crushed, walks;
  } cases[] = {
      {0, 0, 0, 0, 2985, true, false},    {0, 1, 0, 0, 2985, false, true},  {0, 0, 0, 0, 2975, false, true},
      {1, 0, 0, 0, 2985, false, false},   {1, 0, 0, 0, 2993, true, false},  {1, 0, 1, 0, 2993, false, false},
      {1, 0, 1, -30, 2993, false, true},  {1, 0, 0, 0, 2975, false, true},  {2, 0, 0, 0, 2985, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.formation << " " << c.row_up << " " << c.crusher1_up << " " << c.x);
    ResetSpriteTable();
    LevelVars[14] = c.formation;
    ScriptSlots[195] = ScriptSlots[196] = ScriptSlots[205] = 1;
    ScriptSlots[333] = ScriptSlots[335] = 2;
    ScriptSlots[210] = c.row_up;
    ScriptSlots[211] = 50;
    ScriptSlots[632] = c.crusher1_up;
    ScriptSlots[633] = c.timer;
    Prisoner(156, 3100);
    Prisoner(157, c.x);
    View(2950, 658);
    Frame();
    EXPECT_EQ(Has(157), !c.crushed);
    if (c.crushed) {
      ASSERT_TRUE(Has(200));
      EXPECT_EQ(Y(200), 762);
    } else {
      EXPECT_EQ(SpriteFineX[FindSprite(157)] != 0 || X(157) != c.x, c.walks);
    }
  }
}

// The leader's lament for 157: turned to the hero, three pages, then on.
TEST_F(Level4EscortTest, TheLeaderMournsTheSecondPrisonerOnThreePages) {
  ScriptSlots[195] = ScriptSlots[205] = 1;
  ScriptSlots[333] = 2;
  Prisoner(156, 3050);
  View(2970, 658);
  Frame();
  EXPECT_TRUE(Shows(156, kTurned));
  EXPECT_EQ(ScriptSlots[335], -3);
  EXPECT_EQ(ScriptSlots[190], 5);
  Frame();
  EXPECT_TRUE(Held());
  EXPECT_EQ(ScriptSlots[189], 1);
  for (int page = 2; page <= 4; ++page) {
    Frames(4);
    Frame(true);
    Frames(4);
    if (page <= 3) {
      EXPECT_EQ(ScriptSlots[189], page);
    }
  }
  EXPECT_EQ(ScriptSlots[335], 2);
  EXPECT_EQ(ScriptSlots[188], 1);
  EXPECT_TRUE(Shows(156, kWalking));
  EXPECT_EQ(X(156), 3050);
}

// With both laments done, spike 180 sinks a line a frame until it bursts
// the floor open; the exit then opens in three stages, one each fourth frame.
TEST_F(Level4EscortTest, TheSpikeRoomsSpikeBurstsTheFloorAndTheExitOpensInStages) {
  ScriptSlots[195] = ScriptSlots[205] = 1;
  ScriptSlots[335] = ScriptSlots[336] = 2;
  ScriptSlots[212] = 1;
  View(3700, 658);
  int frames = 0;
  while (ScriptSlots[337] == 0 && frames < 200) {
    Frame();
    ++frames;
  }
  EXPECT_EQ(frames, 95);
  EXPECT_FALSE(Has(180));
  EXPECT_TRUE(Has(201));
  EXPECT_EQ(Y(173), 654 + 19);
  EXPECT_EQ(SheetAt(461, 49), 1);
  EXPECT_EQ(TileAt(461, 49), 40);
  EXPECT_EQ(TileAt(462, 50), 219);
  View(3795, 658);
  Frame(false, StickRightFull);
  EXPECT_EQ(JoyX, StickRightRest) << "the way east is barred";
  ScriptSlots[217] = 1;
  const int stage_cells[3][3] = {{466, 46, 41}, {466, 47, 2}, {466, 48, 22}};
  for (int stage = 0; stage < 3; ++stage) {
    Frames(3);
    EXPECT_NE(TileAt(stage_cells[stage][0], stage_cells[stage][1]), stage_cells[stage][2]);
    Frame();
    EXPECT_EQ(SheetAt(stage_cells[stage][0], stage_cells[stage][1]), 1);
    EXPECT_EQ(TileAt(stage_cells[stage][0], stage_cells[stage][1]), stage_cells[stage][2]);
  }
  EXPECT_EQ(ScriptSlots[217], -1);
  EXPECT_EQ(ScriptSlots[214], 1);
}

// The leader waits at the first mushroom field; its west group counts only
// then, and at 28 the spores kill him.
TEST_F(Level4EscortTest, TheLeaderDiesByTheSporesAtCountTwentyEight) {
  ScriptSlots[195] = ScriptSlots[205] = 1;
  ScriptSlots[335] = ScriptSlots[336] = ScriptSlots[216] = 2;
  ScriptSlots[357] = 27;
  Prisoner(156, 3990);
  View(3900, 658);
  Frame();
  EXPECT_TRUE(Has(156));
  EXPECT_EQ(ScriptSlots[357], 28);
  Frame();
  EXPECT_FALSE(Has(156));
  EXPECT_TRUE(Has(200));
}

// Group A1's own rule: its counter, where it jumps and falls back, and the
// spores' rhythm.
TEST_F(Level4EscortTest, TheFirstFieldsWestGroupFollowsItsOwnRule) {
  struct Case {
    int leader_x;  // 0: no leader
    int n, after;
  } cases[] = {
      {0, 27, 28}, {3900, 27, 27}, {3988, 27, 28}, {0, 77, 76}, {0, 76, 100}, {0, 100, 99}, {0, 86, 0}, {0, 88, 87},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.leader_x << " " << c.n);
    ResetSpriteTable();
    if (c.leader_x != 0) Prisoner(156, c.leader_x);
    ScriptSlots[195] = 1;
    ScriptSlots[336] = ScriptSlots[216] = 2;
    ScriptSlots[357] = c.n;
    ScriptSlots[219] = 60;
    View(3900, 658);
    Frame();
    EXPECT_EQ(ScriptSlots[357], c.after);
  }
  ResetSpriteTable();
  ScriptSlots[357] = 31;
  Frame();
  ASSERT_TRUE(Has(185)) << "made at n/2 = 16";
  EXPECT_EQ(X(185), 4004 - 2) << "and moved at once: the count is even";
  EXPECT_EQ(Y(185), 744 - 3);
  Frame();
  EXPECT_EQ(X(185), 4002) << "moves on even counts only";
  Frame();
  EXPECT_EQ(X(185), 4000);
  EXPECT_EQ(Y(185), 738);
}

// A group of the common rule restarts at 20 and counts its volleys; after
// the fourth it pauses.
TEST_F(Level4EscortTest, ASporeGroupRestartsItsVolleysAndPausesAfterTheFourth) {
  View(4300, 658);
  ScriptSlots[220] = 59;
  ScriptSlots[342] = 0;
  Frame();
  EXPECT_EQ(ScriptSlots[220], 20);
  EXPECT_EQ(ScriptSlots[342], 1);
  EXPECT_TRUE(Has(190));
  EXPECT_FALSE(Has(191));
  Frames(4);
  EXPECT_TRUE(Has(191));
  ScriptSlots[220] = 59;
  ScriptSlots[342] = 4;
  Frame();
  EXPECT_EQ(ScriptSlots[220], -14);
  EXPECT_EQ(ScriptSlots[342], 0);
}

// The active mine blinks on its counter; once both are shot and the
// splinters are gone the mines are done.
TEST_F(Level4EscortTest, TheActiveMineBlinksAndTheMinesEndWithTheLastSplinters) {
  View(4200, 658);
  Frame();
  ASSERT_TRUE(Has(20));
  ASSERT_TRUE(Has(21));
  EXPECT_EQ(ScriptSlots[222], 1);
  ScriptSlots[224] = 79;
  Frame();
  EXPECT_TRUE(Shows(20, 45));
  Frame();
  EXPECT_TRUE(Shows(20, 44));
  EXPECT_TRUE(Shows(21, 45));
  ScriptSlots[224] = 100;
  Frame();
  EXPECT_TRUE(Shows(20, 45));
  EXPECT_EQ(ScriptSlots[224], 0);
  ResetSpriteTable();
  ScriptSlots[225] = 1;
  ScriptSlots[223] = 2;
  Frame();
  EXPECT_EQ(ScriptSlots[226], 0);
  EXPECT_EQ(ScriptSlots[225], 0);
  EXPECT_EQ(ScriptSlots[222], 2);
  Frame();
  EXPECT_FALSE(Has(20));
  EXPECT_FALSE(Has(21));
}

// The arena shuts behind the hero in three stages and ends when the three
// pairs and all twelve small skulls are gone.
TEST_F(Level4EscortTest, TheFinalArenaShutsAndEndsWithTheLastSmallSkull) {
  for (int slot : {556, 576, 596, 560, 564, 568, 572, 580, 584, 588, 592, 600, 604, 608}) ScriptSlots[slot] = -1;
  View(4700, 658);
  Frame();
  EXPECT_EQ(TileAt(573, 48), 84);
  Frames(7);
  EXPECT_EQ(ScriptSlots[227], 0);
  Frame();
  EXPECT_EQ(ScriptSlots[227], 1);
  EXPECT_EQ(TileAt(573, 46), 84);
  EXPECT_EQ(TileAt(573, 48), 64);
  EXPECT_EQ(ScriptSlots[557], 10);
  EXPECT_EQ(ScriptSlots[658], 65);
  Frames(3);
  EXPECT_EQ(ScriptSlots[503], 0) << "small skull 1088 is left";
  ScriptSlots[612] = -1;
  KillSprite(1088);
  Reap();
  Frame();
  EXPECT_EQ(ScriptSlots[503], 1);
  Frame(false, StickLeftFull);
  EXPECT_EQ(ScriptSlots[503], 2) << "the end count runs";
}

}  // namespace
}  // namespace level4test
