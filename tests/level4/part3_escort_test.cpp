// The part-3 script east of the guard: the prisoners' freeing and escort in
// both crusher formations, the laments, the spike room, the spore volleys,
// the mines and the final arena's end.
#include <gtest/gtest.h>

#include <vector>

#include "engine/extras.h"
#include "levels_common/object_watch.h"
#include "part3_fixture.h"

namespace level4test {
namespace {

constexpr int kWalking = 24, kStanding = 33, kTurned = 88;

class Level4EscortTest : public Level4EscortFixture {
 protected:
  static bool Shows(int key, int slot) { return SpriteImage[FindSprite(key)] == ImageSlots[slot]; }
};

// The key frees the leader, who walks ahead of the hero by up to 100 and
// frees the other two as he passes them.
TEST_F(Level4EscortTest, TheKeyFreesTheLeaderWhoWalksAheadAndFreesTheOthers) {
  S(kPrisonKeyState) = -1;
  StoreExtra(15);
  View(2240, 658);
  Frame();
  EXPECT_EQ(S(kLeaderFreed), 1);
  EXPECT_EQ(S(kPrisonKeyState), -2);
  EXPECT_EQ(S(kLeaderThanks), 1);
  EXPECT_EQ(ExtraNotCarried(15), 1);
  EXPECT_EQ(Y(156), 732);
  Frame();
  EXPECT_TRUE(Held()) << "the leader says thanks";
  EXPECT_EQ(S(kCaptiveTalkFirst + 1), 1);
  Frames(79);
  EXPECT_EQ(X(156), 2340);
  EXPECT_TRUE(Shows(156, kStanding));
  EXPECT_EQ(S(kLeaderFrame), 0);
  EXPECT_EQ(S(kSecondFreed), 0);
  View(2430, 658);
  Frames(200);
  EXPECT_EQ(S(kSecondFreed), 1);
  EXPECT_EQ(S(kSecondThanks), 1);
  EXPECT_EQ(Y(157), 732);
  EXPECT_EQ(S(kThirdFreed), 1);
  EXPECT_EQ(Y(158), 732);
  EXPECT_EQ(X(156), 2530) << "freed 158 on passing 2520, stopped at 100 ahead";
}

// Carried key 16 at the door (x 2477..2487) opens it: the key goes, and
// column 303 opens from the top in four steps, at the 7th, 11th, 15th and
// 19th frame; then the door is open.
TEST_F(Level4EscortTest, ThePrisonDoorOpensWithKeySixteenInFourSteps) {
  auto column = [] {
    std::vector<int> cells;
    for (int row = 45; row <= 48; ++row) cells.push_back(1000 * SheetAt(303, row) + TileAt(303, row));
    return cells;
  };
  for (const int x : {2476, 2488}) {  // just outside: the key stays
    StoreExtra(16);
    View(x, 658);
    Frame();
    EXPECT_EQ(S(kPrisonDoor), 0) << x;
    EXPECT_EQ(ExtraNotCarried(16), 0) << x;
  }
  View(2477, 658);
  const std::vector<int> shut = column();
  Frame();
  EXPECT_EQ(ExtraNotCarried(16), 1);
  EXPECT_EQ(S(kBulletKeyState), -2);
  const std::vector<int> steps[] = {
      {1158, 84, 44, 44}, {1158, 1040, 84, 44}, {1158, 1040, 1001, 84}, {1158, 1040, 1001, 1021}};
  const int at[] = {7, 11, 15, 19};
  int frame = 1;
  std::vector<int> before = shut;
  for (int i = 0; i < 4; ++i) {
    while (frame < at[i]) {
      EXPECT_EQ(column(), before) << "frame " << frame;
      Frame();
      ++frame;
    }
    EXPECT_EQ(column(), steps[i]) << "step " << i;
    before = steps[i];
  }
  EXPECT_EQ(S(kPrisonDoorOpen), 1);
  EXPECT_EQ(S(kPrisonDoor), -1);
}

// East of the open door 158 walks into the pit: it sinks 3 lines a frame
// and is gone for good once off screen.
TEST_F(Level4EscortTest, TheThirdPrisonerFallsIntoThePitBehindTheDoor) {
  S(kLeaderFreed) = 1;
  S(kThirdFreed) = 1;
  S(kPrisonDoorOpen) = 1;
  S(kPrisonDoor) = -1;
  Prisoner(158, 2596);
  View(2520, 658);
  Frame();
  EXPECT_EQ(Y(158), 735);
  EXPECT_TRUE(Shows(158, kStanding));
  for (int i = 0; i < 200 && Has(158); ++i) Frame();
  EXPECT_FALSE(Has(158));
  EXPECT_EQ(S(kThirdFell), 1);
  Frame();
  EXPECT_FALSE(Has(158)) << "not made again";
}

// Follower 157 at the first crusher, by formation.
TEST_F(Level4EscortTest, TheSecondPrisonerIsCrushedByFormationAndCrusherState) {
  struct Case {
    int formation, row_up, crusher1_up, timer, x;
    bool crushed, walks;
  } cases[] = {
      {0, 0, 0, 0, 2985, true, false},   {0, 1, 0, 0, 2985, false, true}, {0, 0, 0, 0, 2975, false, true},
      {1, 0, 0, 0, 2985, false, false},  {1, 0, 0, 0, 2993, true, false}, {1, 0, 1, 0, 2993, false, false},
      {1, 0, 1, -30, 2993, false, true}, {1, 0, 0, 0, 2975, false, true}, {2, 0, 0, 0, 2985, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.formation << " " << c.row_up << " " << c.crusher1_up << " " << c.x);
    ResetSpriteTable();
    V(kCrusherFormationVar) = c.formation;
    S(kLeaderFreed) = S(kSecondFreed) = S(kPrisonDoorOpen) = 1;
    S(kLamentThird) = S(kLamentSecond) = 2;
    S(kCrusherRowUp) = c.row_up;
    S(kCrusherRowTimer) = 50;
    S(kStamper1State) = c.crusher1_up;
    S(kStamper1Timer) = c.timer;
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
  S(kLeaderFreed) = S(kPrisonDoorOpen) = 1;
  S(kLamentThird) = 2;
  Prisoner(156, 3050);
  View(2970, 658);
  Frame();
  EXPECT_TRUE(Shows(156, kTurned));
  EXPECT_EQ(S(kLamentSecond), -3);
  EXPECT_EQ(S(kTalkTimer), 5);
  Frame();
  EXPECT_TRUE(Held());
  EXPECT_EQ(S(kTalkPage), 1);
  for (int page = 2; page <= 4; ++page) {
    Frames(4);
    Frame(true);
    Frames(4);
    if (page <= 3) {
      EXPECT_EQ(S(kTalkPage), page);
    }
  }
  EXPECT_EQ(S(kLamentSecond), 2);
  EXPECT_EQ(S(kTalkDone), 1);
  EXPECT_TRUE(Shows(156, kWalking));
  EXPECT_EQ(X(156), 3050);
}

// The leader's lament in the spike room, once the view reaches 3680: he
// turns to the hero and holds him; each of the two pages stands for its
// frame and four more, then until the talk count has counted 300 frames, and
// the next comes four frames after the box is erased; after the second the
// leader walks on. (The freed ant and the three prisoners said their thanks
// long before, the last lament ended: no other talk counts meanwhile.)
TEST_F(Level4EscortTest, TheLeaderLamentsInTheSpikeRoomOnTwoPagesOf300Frames) {
  S(kLeaderFreed) = S(kPrisonDoorOpen) = 1;
  S(kLamentThird) = S(kLamentSecond) = 2;
  S(kAntFreed) = -1;
  S(kSecondFreed) = S(kThirdFreed) = 1;
  S(kLeaderThanks) = S(kSecondThanks) = S(kThirdThanks) = -1;
  S(kTalkDone) = 1;
  Prisoner(156, 3750);
  View(3679, 658);
  Frame();
  EXPECT_EQ(S(kLamentSpikeRoom), 0);
  TalkFrames = 200;  // whatever the talk count stood at: the lament starts it anew
  View(3680, 658);
  Frame();
  EXPECT_TRUE(Shows(156, kTurned));
  EXPECT_EQ(S(kLamentSpikeRoom), -3);
  Frame();
  EXPECT_TRUE(Held());
  ASSERT_EQ(S(kTalkPage), 1);
  EXPECT_EQ(objecttest::RunUntil([] { return S(kTalkPage) == 2; }, 400, [] { Frame(); }), 308);
  EXPECT_TRUE(Held());
  EXPECT_EQ(objecttest::RunUntil([] { return S(kLamentSpikeRoom) == 2; }, 400, [] { Frame(); }), 308);
  EXPECT_EQ(S(kTalkDone), 1);
  EXPECT_TRUE(Shows(156, kWalking));
}

// With both laments done, spike 180 sinks a line a frame until it bursts
// the floor open; the exit then opens in three stages, one each fourth frame.
TEST_F(Level4EscortTest, TheSpikeRoomsSpikeBurstsTheFloorAndTheExitOpensInStages) {
  S(kLeaderFreed) = S(kPrisonDoorOpen) = 1;
  S(kLamentSecond) = S(kLamentSpikeRoom) = 2;
  S(kSpikeEntryShut) = 1;
  View(3700, 658);
  int frames = 0;
  while (S(kSpikeFell) == 0 && frames < 200) {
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
  S(kSpikeExit) = 1;
  const int stage_cells[3][3] = {{466, 46, 41}, {466, 47, 2}, {466, 48, 22}};
  for (int stage = 0; stage < 3; ++stage) {
    Frames(3);
    EXPECT_NE(TileAt(stage_cells[stage][0], stage_cells[stage][1]), stage_cells[stage][2]);
    Frame();
    EXPECT_EQ(SheetAt(stage_cells[stage][0], stage_cells[stage][1]), 1);
    EXPECT_EQ(TileAt(stage_cells[stage][0], stage_cells[stage][1]), stage_cells[stage][2]);
  }
  EXPECT_EQ(S(kSpikeExit), -1);
  EXPECT_EQ(S(kSpikeExitOpen), 1);
}

// The leader waits at the first mushroom field; its west group counts only
// then, and at 28 the spores kill him.
TEST_F(Level4EscortTest, TheLeaderDiesByTheSporesAtCountTwentyEight) {
  S(kLeaderFreed) = S(kPrisonDoorOpen) = 1;
  S(kLamentSecond) = S(kLamentSpikeRoom) = S(kLeaderSank) = 2;
  S(kLeaderSpores) = 27;
  Prisoner(156, 3990);
  View(3900, 658);
  Frame();
  EXPECT_TRUE(Has(156));
  EXPECT_EQ(S(kLeaderSpores), 28);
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
    S(kLeaderFreed) = 1;
    S(kLamentSpikeRoom) = S(kLeaderSank) = 2;
    S(kLeaderSpores) = c.n;
    S(kSporeGroupClockFirst) = 60;
    View(3900, 658);
    Frame();
    EXPECT_EQ(S(kLeaderSpores), c.after);
  }
  ResetSpriteTable();
  S(kLeaderSpores) = 31;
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
  S(kSporeGroupClockFirst + 1) = 59;
  S(kSporeVolleyFirst + 3) = 0;
  Frame();
  EXPECT_EQ(S(kSporeGroupClockFirst + 1), 20);
  EXPECT_EQ(S(kSporeVolleyFirst + 3), 1);
  EXPECT_TRUE(Has(190));
  EXPECT_FALSE(Has(191));
  Frames(4);
  EXPECT_TRUE(Has(191));
  S(kSporeGroupClockFirst + 1) = 59;
  S(kSporeVolleyFirst + 3) = 4;
  Frame();
  EXPECT_EQ(S(kSporeGroupClockFirst + 1), -14);
  EXPECT_EQ(S(kSporeVolleyFirst + 3), 0);
}

// The first field's groups B1 (spores 190.., x 4204) and C1 (195.., x 4104):
// after the fourth volley a group pauses at its own value (-12, -14), so its
// next first spore comes 32 or 34 frames later, at its spore x less the
// first step; a group restarts at 20 when its count reaches 62 or 60.
TEST_F(Level4EscortTest, TheFirstFieldsGroupsPauseAndRestartAtTheirOwnCounts) {
  struct Group {
    Slot counter, volley;
    int spore, x, restart, frames;
  };
  const Group groups[] = {{kSporeGroupClockFirst + 1, kSporeVolleyFirst, 190, 4204, 62, 32},
                          {kSporeGroupClockFirst + 2, kSporeVolleyFirst + 1, 195, 4104, 60, 34}};
  View(4000, 658);
  for (const Group& g : groups) {
    SCOPED_TRACE(g.spore);
    S(g.counter) = g.restart - 1;
    S(g.volley) = 4;
    for (int key = g.spore; key < g.spore + 3; ++key) KillSprite(key);
    Frame();
    EXPECT_EQ(S(g.volley), 0);
    EXPECT_FALSE(Has(g.spore));
    EXPECT_EQ(objecttest::RunUntil([&] { return Has(g.spore); }, 60, [] { Frame(); }), g.frames);
    EXPECT_EQ(X(g.spore), g.x - 2);
    EXPECT_EQ(Y(g.spore), 741);
    S(g.counter) = g.restart - 2;
    Frame();
    EXPECT_EQ(S(g.counter), g.restart - 1);
    Frame();
    EXPECT_EQ(S(g.counter), 20);
    EXPECT_EQ(S(g.volley), 1);
  }
}

// The active mine blinks on its counter; once both are shot and the
// splinters are gone the mines are done.
// The fourth hopping spore of the second field runs between x 4570 and
// 4670 (in 2-pixel units; pixels 9140 and 9340) on the floor at y 758,
// 3 pixels a frame, and is gone once it reaches the end it runs to.
TEST_F(Level4EscortTest, TheFourthHoppingSporeRunsBetweenItsEndsAt4570And4670) {
  constexpr int kKey = 1099;
  View(4300, 658);      // well west of its path
  FixedRandomMode = 1;  // draws of half: rightwards, pauses of 75
  auto run_to_gone = [](std::vector<int>& pixels) {
    for (int n = 0; n < 100 && Has(kKey); ++n) {
      pixels.push_back(objecttest::PixelX(kKey));
      Frame();
    }
  };
  auto pause_then_made_at = [](int x) {
    int pause = 0;
    for (; !Has(kKey) && pause < 100; ++pause) Frame();
    EXPECT_EQ(pause, 76);
    EXPECT_EQ(X(kKey), x);
    EXPECT_EQ(Y(kKey), 758);
  };
  Frame();  // first made at the right end, drawn rightwards: off its path
  EXPECT_EQ(X(kKey), 4670);
  EXPECT_EQ(Y(kKey), 758);
  Frame();
  EXPECT_FALSE(Has(kKey));
  // After a rightward one the next is made at the left end and runs right,
  // gone on reaching the right end.
  pause_then_made_at(4570);
  std::vector<int> pixels;
  run_to_gone(pixels);
  ASSERT_EQ(pixels.size(), 67u);  // 9140 + 3 * 67 = 9341: x 4670
  EXPECT_EQ(std::vector<int>(pixels.begin(), pixels.begin() + 4), (std::vector<int>{9140, 9143, 9146, 9149}));
  EXPECT_EQ(pixels.back(), 9338);
  // Made at the left end again and drawn leftwards: off its path.
  pause_then_made_at(4570);
  S(kSporeMushroom4Pause + 3) = -3;
  Frame();
  EXPECT_FALSE(Has(kKey));
  // After a leftward one it is made at the right end; drawn leftwards it
  // runs to the left end and is gone on reaching it.
  pause_then_made_at(4670);
  S(kSporeMushroom4Pause + 3) = -3;
  pixels.clear();
  run_to_gone(pixels);
  ASSERT_EQ(pixels.size(), 66u);  // 9340 - 3 * 66 = 9142: x 4570
  EXPECT_EQ(pixels.back(), 9145);
  FixedRandomMode = 0;
}

TEST_F(Level4EscortTest, TheActiveMineBlinksAndTheMinesEndWithTheLastSplinters) {
  View(4200, 658);
  Frame();
  ASSERT_TRUE(Has(20));
  ASSERT_TRUE(Has(21));
  EXPECT_EQ(S(kEastMinesPlaced), 1);
  S(kEastMineTimer) = 79;
  Frame();
  EXPECT_TRUE(Shows(20, 45));
  Frame();
  EXPECT_TRUE(Shows(20, 44));
  EXPECT_TRUE(Shows(21, 45));
  S(kEastMineTimer) = 100;
  Frame();
  EXPECT_TRUE(Shows(20, 45));
  EXPECT_EQ(S(kEastMineTimer), 0);
  ResetSpriteTable();
  S(kEastMineBurst) = 1;
  S(kEastMineIndex) = 2;
  Frame();
  EXPECT_EQ(S(kEastMinePieces), 0);
  EXPECT_EQ(S(kEastMineBurst), 0);
  EXPECT_EQ(S(kEastMinesPlaced), 2);
  Frame();
  EXPECT_FALSE(Has(20));
  EXPECT_FALSE(Has(21));
}

// Both mines go in the bands at either end of their stretch (X 4121..4123
// and 4501..4504); back on the stretch the mine whose turn it is lies again.
TEST_F(Level4EscortTest, TheMinesGoInTheBandsAtEitherEnd) {
  View(4200, 658);
  Frame();
  ASSERT_TRUE(Has(20) && Has(21));
  for (const int band : {4121, 4123, 4501, 4504}) {
    SCOPED_TRACE(band);
    View(4200, 658);
    Frame();
    ASSERT_TRUE(Has(20));
    View(band, 658);
    Frame();
    EXPECT_FALSE(Has(20));
    EXPECT_FALSE(Has(21));
  }
}

// The arena shuts behind the hero in three stages and ends when the three
// pairs and all twelve small skulls are gone.
TEST_F(Level4EscortTest, TheFinalArenaShutsAndEndsWithTheLastSmallSkull) {
  for (int slot : {556, 576, 596, 560, 564, 568, 572, 580, 584, 588, 592, 600, 604, 608}) ScriptSlots[slot] = -1;
  View(4700, 658);
  Frame();
  EXPECT_EQ(TileAt(573, 48), 84);
  Frames(7);
  EXPECT_EQ(S(kFinalArenaShut), 0);
  Frame();
  EXPECT_EQ(S(kFinalArenaShut), 1);
  EXPECT_EQ(TileAt(573, 46), 84);
  EXPECT_EQ(TileAt(573, 48), 64);
  EXPECT_EQ(S(kEndPair1Hover), 10);
  EXPECT_EQ(S(kEndPair3OwnHover), 65);
  Frames(3);
  EXPECT_EQ(S(kEndCountSlot), 0) << "small skull 1088 is left";
  S(kEndSmallSkull12Hits) = -1;
  KillSprite(1088);
  Reap();
  Frame();
  EXPECT_EQ(S(kEndCountSlot), 1);
  Frame(false, StickLeftFull);
  EXPECT_EQ(S(kEndCountSlot), 2) << "the end count runs";
}

// Past x 3675 the spike room's entrance shuts in three steps four frames
// apart (column 446, from the bottom up); from then on the way west is
// barred west of 3664.
TEST_F(Level4EscortTest, TheSpikeRoomsEntranceShutsInThreeStepsBehindTheHero) {
  S(kLamentSecond) = S(kLamentSpikeRoom) = 2;
  auto column = [] {
    std::vector<int> cells;
    for (int row = 46; row <= 48; ++row) cells.push_back(1000 * SheetAt(446, row) + TileAt(446, row));
    return cells;
  };
  View(3675, 658);
  Frame();
  const std::vector<int> open = column();
  View(3676, 658);
  const std::vector<int> steps[] = {{open[0], open[1], 24}, {open[0], 24, 44}, {24, 44, 64}};
  const int at[] = {1, 5, 9};
  int frame = 0;
  for (int i = 0; i < 3; ++i) {
    while (frame < at[i] - 1) {
      Frame();
      ++frame;
    }
    if (i > 0) {
      EXPECT_NE(column(), steps[i]) << "step " << i << " early";
    }
    Frame();
    ++frame;
    EXPECT_EQ(column(), steps[i]) << "step " << i;
  }
  EXPECT_EQ(S(kSpikeEntryShut), 1);
  View(3663, 658);
  Frame(false, StickLeftFull);
  EXPECT_EQ(JoyX, StickLeftRest) << "the way west is barred";
}

}  // namespace
}  // namespace level4test
