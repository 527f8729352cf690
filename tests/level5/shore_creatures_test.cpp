// The shore and sea creatures of level 5: on a sprite fixture the crabs and
// their shells, monkeys and nuts, piranhas, wall creatures, octopuses and
// rising arrows; and, as the first part's zones run them, the shore crabs
// bursting into shells, the monkeys throwing nuts sideways, the piranha
// pairs, the cave's sine octopus and the captain's doors closing in.
#include <algorithm>
#include <vector>

#include "level5/level5_fixture.h"
#include "level5/objects_rows.h"
#include "level5/part1_fixture.h"
#include "levels_common/object_watch.h"

namespace level5test {
namespace {

// The rise slot the respawn test gives its octopus: a shore octopus's.
constexpr Slot kRiseSlot = kShoreOctopus1Rise;

using CreatureTest = ObjectTest;

// The first shore crab's keys and slots on a zone and place of the test's
// own: the whole view in its zone, its shells thrown (-5, -1), (0, -5) and
// (5, 2).
void CrabOnTestArguments() {
  CrabPart1({.x1 = 0,
             .x2 = 800,
             .y1 = 0,
             .y2 = 800,
             .crab = 7000,
             .x = 0,
             .y = 0,
             .shell1 = 7007,
             .shell2 = 7008,
             .shell3 = 7009,
             .dx1 = -5,
             .dy1 = -1,
             .dx2 = 0,
             .dy2 = -5,
             .dx3 = 5,
             .dy3 = 2,
             .state_slot = kShoreCrab1State,
             .anim_slot = kShoreCrab1Anim,
             .burst_key = 200});
}

TEST_F(CreatureTest, CrabWithTestArgumentsBurstsInItsContactWindowAndOnlyItsShellsHurt) {
  struct Case {
    int dx, dy;
    bool bursts;
  } cases[] = {{72, 70, true}, {74, 84, true}, {71, 75, false}, {75, 75, false}, {73, 69, false}, {73, 85, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.dx << "," << c.dy);
    ResetSpriteTable();
    S(kShoreCrab1State) = 0;
    S(kShoreCrab1Anim) = 1;  // no picture step this frame moves the crab
    AddSprite(7000, EdgeXAbsPos + c.dx, EdgeYAbsPos + c.dy);
    const int loss = Loss([] { CrabOnTestArguments(); });
    EXPECT_EQ(loss, 0);  // the crab itself never hurts
    EXPECT_EQ(S(kShoreCrab1State), c.bursts ? 2 : 0);
    EXPECT_EQ(FindSprite(7008) >= 0, c.bursts);
  }
  // Flying shells: 150 once a frame whatever the number touching; gone -> -1.
  ResetSpriteTable();
  S(kShoreCrab1State) = 2;
  AddSprite(7007, HeroX(), HeroY(), 8, 5);
  AddSprite(7008, HeroX(), HeroY(), 8, 5);
  EXPECT_EQ(Loss([] { CrabOnTestArguments(); }), 150);
  EXPECT_LT(Xof(7007), HeroX());
  EXPECT_EQ(Yof(7007), HeroY() - 1);
  ResetSpriteTable();
  CrabOnTestArguments();
  EXPECT_EQ(S(kShoreCrab1State), -1);
}

TEST_F(CreatureTest, ShellOfOneCrabBurstsAnotherFromStateZeroOnly) {
  AddSprite(7010, 100, 200, 8, 5);
  AddSprite(7000, 104, 178);  // x = shell x + 4, y = shell y - 22
  AddSprite(7001, 115, 178);  // x beyond shell x + 14
  S(kShoreCrab1State) = 0;
  S(kShoreCrab2State) = 0;
  ShellsHitCrabs(kShoreCrab1State, kShoreCrab2State, kShoreCrab3State);
  EXPECT_EQ(S(kShoreCrab1State), 1);
  EXPECT_EQ(S(kShoreCrab2State), 0);
  S(kShoreCrab1State) = -1;
  ShellsHitCrabs(kShoreCrab1State, kShoreCrab2State, kShoreCrab3State);
  EXPECT_EQ(S(kShoreCrab1State), -1);
}

// The first tree monkey's keys and slots, at a place and in a zone of the
// test's own.
void TreeMonkeyOnTestArguments() {
  MonkeyInTree({.x1 = 0,
                .x2 = 900,
                .y1 = 0,
                .y2 = 700,
                .monkey = 7019,
                .x = 200,
                .y = 300,
                .anim_slot = kTreeMonkey1Anim,
                .hit_slot = kTreeMonkey1Hits,
                .burst_key = 210});
}

TEST_F(CreatureTest, MonkeyDiesAtTheSixthHitWithTestArguments) {
  for (int hits : {5, 6}) {
    ResetSpriteTable();
    AddSprite(7019, 200, 300);
    S(kTreeMonkey1Hits) = hits;
    TreeMonkeyOnTestArguments();
    EXPECT_EQ(S(kTreeMonkey1Hits), hits == 6 ? -1 : hits);
    EXPECT_EQ(FirstAlive(7019), hits == 5);
  }
  // The tree animation: pictures 1, 2, 1, 3 at 0, 10, 20, 30 of 40 frames.
  ResetSpriteTable();
  S(kTreeMonkey1Hits) = 0;
  S(kTreeMonkey1Anim) = 9;
  TreeMonkeyOnTestArguments();
  EXPECT_TRUE(Shows(7019, "AFFE_2"));
  S(kTreeMonkey1Anim) = 29;
  TreeMonkeyOnTestArguments();
  EXPECT_TRUE(Shows(7019, "AFFE_3"));
  S(kTreeMonkey1Anim) = 39;
  TreeMonkeyOnTestArguments();
  EXPECT_TRUE(Shows(7019, "AFFE_1"));
  EXPECT_EQ(S(kTreeMonkey1Anim), 0);
}

TEST_F(CreatureTest, BlinkingMonkeyShowsAndHidesOnItsScheduleWithTestArguments) {
  S(kGuardMonkey1Blink) = 0;
  std::vector<int> shown, hidden;
  for (int frame = 1; frame <= 130; ++frame) {
    const bool before = FirstAlive(7106);
    BlinkingMonkey({.x1 = 0,
                    .x2 = 1500,
                    .y1 = 0,
                    .y2 = 600,
                    .monkey = 7106,
                    .x = 876,
                    .y = 340,
                    .anim_slot = kGuardMonkey1Anim,
                    .hit_slot = kGuardMonkey1Hits,
                    .burst_key = 502,
                    .blink_slot = kGuardMonkey1Blink});
    Reap();
    const bool after = FindSprite(7106) >= 0;
    if (!before && after) shown.push_back(frame);
    if (before && !after) hidden.push_back(frame);
  }
  EXPECT_EQ(shown, (std::vector<int>{16, 32, 48, 60, 72, 84, 96, 102, 108, 114, 120, 126}));
  EXPECT_EQ(hidden, (std::vector<int>{24, 40, 54, 66, 78, 90, 99, 105, 111, 117, 123}));
  EXPECT_EQ(S(kGuardMonkey1Blink), -1);
}

// The first tree monkey's falling nut with a pause of the test's own: 50
// frames after a series of 4.
void FallingNutOnTestArguments() { FallingNut(7019, 7023, kFallingNut1Pause, kFallingNut1Count, 50, 4, 239); }

TEST_F(CreatureTest, NutSeriesEndsOnAHitOnlyForTheFallingNutWithTestArguments) {
  struct Case {
    bool to_floor;
    int count_after, pause_after;
  } cases[] = {{false, 0, -50}, {true, 2, -5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.to_floor ? "to floor" : "falling");
    ResetSpriteTable();
    AddSprite(7019, 412, 200);
    AddSprite(7023, HeroX(), HeroY(), 16, 16);
    S(kTreeMonkey1Hits) = 0;
    S(kFallingNut1Pause) = 0;
    S(kFallingNut1Count) = 1;
    const int loss = Loss([&] {
      if (c.to_floor) FallingNutToFloor(7019, 7023, kFallingNut1Pause, kFallingNut1Count, 60, 4, 480, 239);
      else FallingNutOnTestArguments();
    });
    EXPECT_EQ(loss, 150);
    EXPECT_EQ(S(kFallingNut1Count), c.count_after);
    EXPECT_EQ(S(kFallingNut1Pause), c.pause_after);
  }
  // A nut reaching the floor: 5 frames' pause within a series, L after it.
  ResetSpriteTable();
  AddSprite(7019, 412, 200);
  AddSprite(7023, 100, 480, 16, 16);
  S(kFallingNut1Pause) = 0;
  S(kFallingNut1Count) = 3;
  FallingNutOnTestArguments();
  EXPECT_EQ(S(kFallingNut1Count), 0);
  EXPECT_EQ(S(kFallingNut1Pause), -50);
  // A dead monkey (hit slot -1) starts no new nut.
  ResetSpriteTable();
  AddSprite(7019, 412, 200);
  S(kTreeMonkey1Hits) = -1;
  FallingNutOnTestArguments();
  EXPECT_LT(FindSprite(7023), 0);
}

TEST_F(CreatureTest, PiranhaPeriodThirteenFlipsAtZeroAndSix) {
  AddSprite(7027, 600, 470, 16, 16);
  AddSprite(7028, 608, 470, 16, 16);
  S(kShorePiranhaPair1Dir) = 0;
  S(kShorePiranhaPair1Counter) = 0;
  std::vector<int> flips;
  const std::uint8_t* last = nullptr;
  for (int frame = 0; frame < 26; ++frame) {
    PiranhaPair({.x1 = 0,
                 .x2 = 800,
                 .y1 = 0,
                 .y2 = 800,
                 .fish1 = 7027,
                 .fish2 = 7028,
                 .x = 600,
                 .y = 470,
                 .dir_slot = kShorePiranhaPair1Dir,
                 .counter_slot = kShorePiranhaPair1Counter,
                 .hit_slot = kShorePiranhaPair1Hits,
                 .bite = -25,
                 .left_x = 0,
                 .right_x = 9999,
                 .period = 13});
    const std::uint8_t* now = SpriteImage[FindSprite(7027)];
    if (now != last) flips.push_back(S(kShorePiranhaPair1Counter));
    last = now;
  }
  EXPECT_EQ(flips, (std::vector<int>{6, 0, 6, 0}));
}

TEST_F(CreatureTest, WallCreatureStateTables) {
  struct Case {
    bool left;
    int third;
    int from, to;  // one step from state `from` ends in `to`
  } cases[] = {
      {false, 0, 20, 28},       {true, 0, 20, 28},       {false, 7048, 20, 21},
      {false, 0, 10 + 27, 46},  {true, 0, 10 + 27, 47},  {false, 7048, 10 + 27, 38},
      {false, 0, 10 + 54, -30}, {true, 0, 10 + 55, -30}, {true, 0, 10 + 54, 65},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << (c.left ? "left " : "right ") << c.third << " from " << c.from);
    ResetSpriteTable();
    AddSprite(7031, 524, 512);
    AddSprite(7032, 524, 511, 16, 16);
    if (c.third != 0) AddSprite(c.third, 524, 511, 16, 16);
    S(kShaftWall1Hits) = 0;
    S(kShaftWall1State) = c.from;
    auto run = c.left ? WallCreatureLeft : WallCreatureRight;
    run({.x1 = 0,
         .x2 = 800,
         .y1 = 0,
         .y2 = 800,
         .body = 7031,
         .head = 7032,
         .third = c.third,
         .x = 524,
         .y = 512,
         .hit_slot = kShaftWall1Hits,
         .state_slot = kShaftWall1State,
         .ignored = 0,
         .pause = 30,
         .wait = 10,
         .burst1 = 229,
         .burst2 = 230});
    EXPECT_EQ(S(kShaftWall1State), c.to);
  }
}

TEST_F(CreatureTest, WallCreatureComesBackWhereItStarted) {
  for (bool left : {false, true}) {
    for (int third : {0, 7048}) {
      SCOPED_TRACE(testing::Message() << (left ? "left " : "right ") << third);
      ResetSpriteTable();
      S(kShaftWall1Hits) = 0;
      S(kShaftWall1State) = 0;
      auto run = left ? WallCreatureLeft : WallCreatureRight;
      int farthest = 524;
      for (int f = 0; f < 200 && S(kShaftWall1State) >= 0; ++f) {
        run({.x1 = 0,
             .x2 = 800,
             .y1 = 0,
             .y2 = 800,
             .body = 7031,
             .head = 7032,
             .third = third,
             .x = 524,
             .y = 512,
             .hit_slot = kShaftWall1Hits,
             .state_slot = kShaftWall1State,
             .ignored = 0,
             .pause = 30,
             .wait = 10,
             .burst1 = 229,
             .burst2 = 230});
        if (FirstAlive(7031)) farthest = left ? std::min(farthest, Xof(7031)) : std::max(farthest, Xof(7031));
        if (S(kShaftWall1State) == 28 + 1) {
          EXPECT_TRUE(FirstAlive(7032));
        }
        Reap();
      }
      EXPECT_EQ(S(kShaftWall1State), -30);
      EXPECT_NE(farthest, 524);  // it came out
      EXPECT_LT(FindSprite(7031), 0);
      EXPECT_LT(FindSprite(7032), 0);
    }
  }
}

TEST_F(CreatureTest, WallCreatureBandsAndHits) {
  // In the edge band: the left creature clears its hit slot, the right keeps it.
  for (bool left : {false, true}) {
    ResetSpriteTable();
    S(kShaftWall1Hits) = -1;
    S(kShaftWall1State) = 40;
    EdgeXAbsPos = 202;
    (left ? WallCreatureLeft : WallCreatureRight)({.x1 = 200,
                                                   .x2 = 700,
                                                   .y1 = 0,
                                                   .y2 = 1200,
                                                   .body = 7031,
                                                   .head = 7032,
                                                   .third = 0,
                                                   .x = 524,
                                                   .y = 512,
                                                   .hit_slot = kShaftWall1Hits,
                                                   .state_slot = kShaftWall1State,
                                                   .ignored = 0,
                                                   .pause = 30,
                                                   .wait = 10,
                                                   .burst1 = 229,
                                                   .burst2 = 230});
    EXPECT_EQ(S(kShaftWall1State), 0);
    EXPECT_EQ(S(kShaftWall1Hits), left ? 0 : -1);
  }
  // Four hits destroy it; touching costs 15 (right) or 150 (left).
  EdgeXAbsPos = 300;
  for (bool left : {false, true}) {
    ResetSpriteTable();
    AddSprite(7031, HeroX(), HeroY());
    S(kShaftWall1Hits) = 4;
    S(kShaftWall1State) = 30;
    const int loss = Loss([&] {
      (left ? WallCreatureLeft : WallCreatureRight)({.x1 = 0,
                                                     .x2 = 800,
                                                     .y1 = 0,
                                                     .y2 = 800,
                                                     .body = 7031,
                                                     .head = 7032,
                                                     .third = 0,
                                                     .x = 524,
                                                     .y = 512,
                                                     .hit_slot = kShaftWall1Hits,
                                                     .state_slot = kShaftWall1State,
                                                     .ignored = 0,
                                                     .pause = 30,
                                                     .wait = 10,
                                                     .burst1 = 229,
                                                     .burst2 = 230});
    });
    EXPECT_EQ(loss, left ? 150 : 15);
    EXPECT_EQ(S(kShaftWall1Hits), -1);
    EXPECT_FALSE(FirstAlive(7031));
  }
}

TEST_F(CreatureTest, BoxOctopusBouncesAndDiesAtFourHits) {
  S(kBoxOctopus1XDir) = 0;
  BoxOctopus({.x1 = 0,
              .x2 = 800,
              .y1 = 0,
              .y2 = 800,
              .octopus = 7142,
              .x = 100,
              .y = 100,
              .box_left = 90,
              .box_top = 95,
              .box_right = 110,
              .box_bottom = 105,
              .xdir_slot = kBoxOctopus1XDir,
              .ydir_slot = kBoxOctopus1YDir,
              .hit_slot = kBoxOctopus1Hits,
              .burst_key = 219,
              .dx = 2,
              .dy = 1,
              .w = 0,
              .a = 5});
  ASSERT_GE(FindSprite(7142), 0);
  EXPECT_EQ(S(kBoxOctopus1XDir), 1);  // w 0: left first
  EXPECT_EQ(S(kBoxOctopus1YDir), 0);  // a 5: down first
  std::vector<int> xs;
  for (int f = 0; f < 40; ++f) {
    BoxOctopus({.x1 = 0,
                .x2 = 800,
                .y1 = 0,
                .y2 = 800,
                .octopus = 7142,
                .x = 100,
                .y = 100,
                .box_left = 90,
                .box_top = 95,
                .box_right = 110,
                .box_bottom = 105,
                .xdir_slot = kBoxOctopus1XDir,
                .ydir_slot = kBoxOctopus1YDir,
                .hit_slot = kBoxOctopus1Hits,
                .burst_key = 219,
                .dx = 2,
                .dy = 1,
                .w = 0,
                .a = 5});
    xs.push_back(Xof(7142));
    EXPECT_GE(Yof(7142), 94);
    EXPECT_LE(Yof(7142), 106);
  }
  EXPECT_LT(*std::min_element(xs.begin(), xs.end()), 90);
  EXPECT_GT(*std::max_element(xs.begin(), xs.end()), 109);
  for (int hits : {3, 4}) {
    S(kBoxOctopus1Hits) = hits;
    BoxOctopus({.x1 = 0,
                .x2 = 800,
                .y1 = 0,
                .y2 = 800,
                .octopus = 7142,
                .x = 100,
                .y = 100,
                .box_left = 90,
                .box_top = 95,
                .box_right = 110,
                .box_bottom = 105,
                .xdir_slot = kBoxOctopus1XDir,
                .ydir_slot = kBoxOctopus1YDir,
                .hit_slot = kBoxOctopus1Hits,
                .burst_key = 219,
                .dx = 2,
                .dy = 1,
                .w = 0,
                .a = 5});
    EXPECT_EQ(S(kBoxOctopus1Hits), hits == 4 ? -1 : 3);
  }
  EXPECT_FALSE(FirstAlive(7142));
}

TEST_F(CreatureTest, SineOctopusHeightFollowsTheTableAndThePhaseWrapsWithTestArguments) {
  const std::uint8_t* table = ImageSlots[335];
  ASSERT_NE(table, nullptr);
  AddSprite(7887, 380, 1180, 20, 40);
  struct Case {
    int phase_before, phase_after;
  } cases[] = {{0, 1}, {50, 51}, {98, 99}, {99, 0}, {100, 0}};
  for (const Case& c : cases) {
    S(kSineOctopus1Phase) = c.phase_before;
    SineOctopus({.x1 = 0,
                 .x2 = 800,
                 .y1 = 0,
                 .y2 = 3000,
                 .octopus = 7887,
                 .x = 380,
                 .base_y = 1180,
                 .left_x = 380,
                 .right_x = 476,
                 .xdir_slot = kSineOctopus1XDir,
                 .phase_slot = kSineOctopus1Phase,
                 .hit_slot = kSineOctopus1Hits,
                 .burst_key = 229,
                 .dx = 2,
                 .t = 1,
                 .table_slot = kSineTableImage,
                 .period = 100});
    EXPECT_EQ(S(kSineOctopus1Phase), c.phase_after);
    EXPECT_EQ(Yof(7887), 1180 + static_cast<std::int8_t>(table[c.phase_after]));
  }
}

TEST_F(CreatureTest, OctopusRespawnRisesOutOfTheFloor) {
  S(kBoxOctopus1Hits) = -1;
  OctopusRespawn({.octopus = 7142,
                  .rise_slot = kRiseSlot,
                  .xdir_slot = kBoxOctopus1XDir,
                  .ydir_slot = kBoxOctopus1YDir,
                  .hit_slot = kBoxOctopus1Hits,
                  .delay = 3,
                  .x = 100,
                  .y = 200,
                  .w = 1,
                  .a = 4});
  EXPECT_EQ(S(kBoxOctopus1Hits), -2);
  EXPECT_EQ(S(kRiseSlot), -3);
  int frames = 0;
  while (S(kBoxOctopus1Hits) == -2 && frames < 100) {
    OctopusRespawn({.octopus = 7142,
                    .rise_slot = kRiseSlot,
                    .xdir_slot = kBoxOctopus1XDir,
                    .ydir_slot = kBoxOctopus1YDir,
                    .hit_slot = kBoxOctopus1Hits,
                    .delay = 3,
                    .x = 100,
                    .y = 200,
                    .w = 1,
                    .a = 4});
    ++frames;
  }
  EXPECT_EQ(frames, 3 + 1 + 39);
  EXPECT_EQ(S(kBoxOctopus1Hits), 0);
  EXPECT_EQ(Yof(7142), 200 + 25 - 39);
  EXPECT_EQ(SpriteClipRow[FindSprite(7142)][0], -1);
  EXPECT_EQ(S(kBoxOctopus1XDir), 0);  // w 1
  EXPECT_EQ(S(kBoxOctopus1YDir), 1);  // a not 5
}

// The first rising arrow of the cave (7179 at 1834, 1211, set off from
// 1752, 1123) holding and pausing for times of the test's own: up 10
// frames, a pause of 30.
void RisingArrowOnTestArguments() { RisingArrow(7179, 1834, 1211, 1752, 1123, kRisingArrow1, 10, 30); }

TEST_F(CreatureTest, RisingArrowHurtsDuringItsPauseWithTestArguments) {
  AddSprite(7179, HeroX(), HeroY(), 20, 40);
  S(kRisingArrow1) = -5;
  EXPECT_EQ(Loss(RisingArrowOnTestArguments), 100);
  EXPECT_EQ(S(kRisingArrow1), -4);
  // A full cycle: rises 20 lines, holds, sinks 21, then the pause.
  ResetSpriteTable();
  S(kRisingArrow1) = 0;
  EdgeXAbsPos = 1760;
  EdgeYAbsPos = 1123;
  RisingArrowOnTestArguments();
  ASSERT_GE(FindSprite(7179), 0);
  EXPECT_EQ(Yof(7179), 1231);
  for (int f = 0; f < 20; ++f) RisingArrowOnTestArguments();
  EXPECT_EQ(Yof(7179), 1211);
  for (int f = 0; f < 10 + 21; ++f) RisingArrowOnTestArguments();
  EXPECT_EQ(Yof(7179), 1232);
  RisingArrowOnTestArguments();
  EXPECT_EQ(S(kRisingArrow1), -30);
}

}  // namespace
}  // namespace level5test

// -------------------------------------------------------------------------
// What the player sees of the object routines of level 5's first part that
// no other test watches: the shore crabs bursting into shells and walking
// their beat, the monkeys throwing nuts sideways, the piranha pairs, the
// cave's sine octopus and the captain's doors closing in. One row per
// routine; each sets its object up, runs frames and reads the sprite table.
// Each frame ends as the draw pass would, with the killed sprites taken
// away.

namespace level5test {
namespace {

// The guard monkeys of the lift section, each throwing its nut away from
// the view: the first to the right, the second to the left.
struct GuardMonkey {
  int monkey, nut, x;
  Slot pause, count, dir, face, blink;
  int step;
};
constexpr GuardMonkey kGuards[] = {
    {7106, 7108, 876, kGuardMonkey1Pause, kGuardMonkey1Count, kGuardMonkey1Dir, kGuardMonkey1Face, kGuardMonkey1Blink,
     4},
    {7107, 7109, 1052, kGuardMonkey2Pause, kGuardMonkey2Count, kGuardMonkey2Dir, kGuardMonkey2Face, kGuardMonkey2Blink,
     -4},
};
// The guard monkey with its blinking done and its nut's slots cleared.
void GuardReady(const GuardMonkey& g) {
  for (Slot s : {g.pause, g.count, g.dir, g.face}) S(s) = 0;
  S(g.blink) = -1;
}

// The first shore crab (7000 at 212, 309) with its shells 7007..7009
// thrown (-5, -1), (0, -5) and (5, 2), in a zone of the test's own (the
// shore's left and top edges, wider to the right and below) and with a
// burst key of its own, 205.
void ShoreCrabOnTestArguments() {
  CrabPart1({.x1 = 0,
             .x2 = 500,
             .y1 = 0,
             .y2 = 700,
             .crab = 7000,
             .x = 212,
             .y = 309,
             .shell1 = 7007,
             .shell2 = 7008,
             .shell3 = 7009,
             .dx1 = -5,
             .dy1 = -1,
             .dx2 = 0,
             .dy2 = -5,
             .dx3 = 5,
             .dy3 = 2,
             .state_slot = kShoreCrab1State,
             .anim_slot = kShoreCrab1Anim,
             .burst_key = 205});
  objecttest::Reap();
}

// The third tree monkey (7021 at 580, 340) throwing nut 7025, thrown left
// while the view is left of 511, with a pause and a burst key of the test's
// own: 45 frames after a series of 5, burst 520.
void TreeNutThrowerOnTestArguments() {
  NutThrowingMonkey({.monkey = 7021,
                     .nut = 7025,
                     .pause_slot = kNutMonkey1Pause,
                     .count_slot = kNutMonkey1Count,
                     .dir_slot = kNutMonkey1Dir,
                     .face_slot = kNutMonkey1Face,
                     .pause_len = 45,
                     .per_series = 5,
                     .split_x = 511,
                     .burst_key = 520});
  objecttest::Reap();
}

const std::vector<ObjectRow>& Level5ShoreCreaturesRows() {
  static const std::vector<ObjectRow> rows = {
      {"shore_crab_bursts_into_three_shells_that_fly_until_they_leave_the_screen_on_test_arguments",
       [] {
         View(140, 230);              // the crab's place is in the view's contact window
         ShoreCrabOnTestArguments();  // the crab appears, and does nothing else this frame
         ASSERT_TRUE(Alive(7000));
         EXPECT_EQ(Xof(7000), 212);
         EXPECT_EQ(Yof(7000), 309);
         const objecttest::Change burst = Changes(ShoreCrabOnTestArguments);
         EXPECT_EQ(burst.created, Keys({205, 7007, 7008, 7009}));  // the burst and three shells
         EXPECT_EQ(burst.removed, Keys({7000}));
         for (int shell : {7007, 7008, 7009}) {
           EXPECT_EQ(Pixel(shell), 2 * 212 + 8);  // 4 units right of the crab
           EXPECT_EQ(Yof(shell), 317);            // 8 lines below it
         }
         // Each shell flies its own way: (-5, -1), (0, -5), (5, 2) a frame.
         const int x1 = Pixel(7007), x3 = Pixel(7009);
         EXPECT_EQ(YTrack(7008, 3, ShoreCrabOnTestArguments), (std::vector<int>{312, 307, 302}));
         EXPECT_EQ(Pixel(7007), x1 - 15);
         EXPECT_EQ(Yof(7007), 314);
         EXPECT_EQ(Pixel(7009), x3 + 15);
         EXPECT_EQ(Yof(7009), 323);
         // With the other two gone the third flies on by itself.
         KillSprite(7007);
         KillSprite(7008);
         objecttest::Reap();
         EXPECT_EQ(PixelSteps(7009, 3, ShoreCrabOnTestArguments), (std::vector<int>{5, 5, 5}));
         EXPECT_EQ(S(kShoreCrab1State), 2);
         // Off the screen it is gone, and the crab with it for good.
         const int frames = objecttest::RunUntil([] { return !Alive(7009); }, 100, ShoreCrabOnTestArguments);
         EXPECT_LT(frames, 100);
         ShoreCrabOnTestArguments();
         EXPECT_EQ(S(kShoreCrab1State), -1);
         ShoreCrabOnTestArguments();
         EXPECT_FALSE(Alive(7000));
       }},
      {"shore_crab_and_its_shells_vanish_in_the_edge_band_and_the_burst_is_kept_on_test_arguments",
       [] {
         View(140, 230);
         ShoreCrabOnTestArguments();
         ShoreCrabOnTestArguments();  // burst
         ASSERT_TRUE(Alive(7008));
         View(2, 230);  // within 4 of the zone's left edge
         EXPECT_EQ(Changes(ShoreCrabOnTestArguments).removed, Keys({7007, 7008, 7009}));
         EXPECT_EQ(S(kShoreCrab1State), 2);
       }},
      {"shore_crab_walks_a_beat_one_pixel_a_frame_turning_at_both_ends_on_test_arguments",
       [] {
         AddSprite(7000, 192, 309);
         S(kShoreCrab1Dir) = 0;
         auto patrol = [] { CrabPatrol(7000, 188, 220, kShoreCrab1Dir); };
         // Left until its x is 188 (pixel 379 counts as x 188 and fine 3),
         // then back right.
         EXPECT_EQ(PixelTrack(7000, 6, patrol), (std::vector<int>{383, 382, 381, 380, 379, 380}));
         // Right until its x is 220 (pixel 440), then back left.
         SpriteX[FindSprite(7000)] = 218;
         SpriteFineX[FindSprite(7000)] = 0;
         EXPECT_EQ(PixelTrack(7000, 5, patrol), (std::vector<int>{437, 438, 439, 440, 439}));
         // Nothing walks when the crab is gone.
         KillSprite(7000);
         objecttest::Reap();
         patrol();
         EXPECT_FALSE(Alive(7000));
       }},
      {"tree_monkey_throws_its_nut_away_from_the_view_and_turns_its_face_on_test_arguments",
       [] {
         for (const bool left : {true, false}) {
           SCOPED_TRACE(left ? "view left of the split" : "view right of the split");
           ResetSpriteTable();
           for (Slot s = kNutMonkey1Pause; s <= kNutMonkey1Face; s = s + 1) S(s) = 0;
           View(left ? 510 : 511, 100);  // the hero stands above the nut's way
           AddSprite(7021, 580, 340);
           TreeNutThrowerOnTestArguments();  // the nut appears at the monkey's hand
           ASSERT_TRUE(Alive(7025));
           EXPECT_EQ(Pixel(7025), 2 * 580 + 16);
           EXPECT_EQ(Yof(7025), 367);
           EXPECT_TRUE(Shows(7021, left ? "AFFE_5" : "AFFE_4"));
           // Falling 3 lines and flying 2 pixels sideways a frame.
           EXPECT_EQ(PixelSteps(7025, 3, TreeNutThrowerOnTestArguments), (std::vector<int>(3, left ? -2 : 2)));
           EXPECT_EQ(Yof(7025), 376);
           // It bursts at the floor line 480 and the next nut waits 5 frames.
           objecttest::RunUntil([] { return !Alive(7025); }, 100, TreeNutThrowerOnTestArguments);
           EXPECT_TRUE(Alive(520));
           EXPECT_EQ(S(kNutMonkey1Pause), -5);
         }
       }},
      {"guard_monkey_nut_jumps_up_ten_lines_and_flies_four_pixels_a_frame",
       [] {
         for (const GuardMonkey& g : kGuards) {
           SCOPED_TRACE(g.monkey);
           ResetSpriteTable();
           GuardReady(g);
           View(g.step > 0 ? g.x - 76 : g.x + 14, 260);  // the hero behind the monkey
           AddSprite(g.monkey, g.x, 340);
           Zones();
           ASSERT_TRUE(Alive(g.nut));
           EXPECT_EQ(Pixel(g.nut), 2 * g.x + 16);
           EXPECT_EQ(Yof(g.nut), 361);
           Zones();  // the throw: up 10 lines at once
           EXPECT_EQ(Yof(g.nut), 351);
           EXPECT_TRUE(Shows(g.monkey, g.step > 0 ? "AFFE_R" : "AFFE_L"));
           EXPECT_EQ(PixelSteps(g.nut, 3, Zones), (std::vector<int>{g.step, g.step, g.step}));
           EXPECT_EQ(Yof(g.nut), 351);
           // Off the screen it ends; the next waits 30 frames.
           const int nut = g.nut;
           objecttest::RunUntil([nut] { return !Alive(nut); }, 200, Zones);
           EXPECT_FALSE(Alive(g.nut));
           EXPECT_EQ(S(g.pause), -30);
         }
         // The third nut of a series is followed by a pause three times as long.
         ResetSpriteTable();
         GuardReady(kGuards[0]);
         View(800, 260);
         AddSprite(7106, 876, 340);
         S(kGuardMonkey1Count) = 2;
         Zones();
         objecttest::RunUntil([] { return !Alive(7108); }, 200, Zones);
         EXPECT_EQ(S(kGuardMonkey1Pause), -90);
         EXPECT_EQ(S(kGuardMonkey1Count), 0);
       }},
      {"piranha_pair_swims_side_by_side_one_pixel_a_frame_between_its_ends",
       [] {
         View(400, 400);
         EXPECT_EQ(Among(Changes(Zones).created, 7027, 7028), Keys({7027, 7028}));
         EXPECT_EQ(Pixel(7027), 1200);
         EXPECT_EQ(Pixel(7028), 1216);  // 8 units on
         EXPECT_EQ(Yof(7028), 470);
         EXPECT_EQ(PixelTrack(7027, 3, Zones), (std::vector<int>{1199, 1198, 1197}));
         EXPECT_EQ(Pixel(7028), 1213);
         // The left end: the first fish at x 556, then back right.
         SpriteX[FindSprite(7027)] = 558;
         SpriteFineX[FindSprite(7027)] = 0;
         SpriteX[FindSprite(7028)] = 566;
         SpriteFineX[FindSprite(7028)] = 0;
         EXPECT_EQ(PixelTrack(7027, 4, Zones), (std::vector<int>{1115, 1115, 1116, 1117}));
         EXPECT_EQ(Pixel(7028), 1133);
         // The right end: the second fish at x 618, then back left.
         SpriteX[FindSprite(7027)] = 608;
         SpriteX[FindSprite(7028)] = 616;
         SpriteFineX[FindSprite(7028)] = 2;
         EXPECT_EQ(PixelTrack(7028, 4, Zones), (std::vector<int>{1235, 1236, 1236, 1235}));
       }},
      {"cave_sine_octopus_swims_two_pixels_a_frame_between_its_ends_and_bursts_at_its_fourth_hit",
       [] {
         View(300, 1100);
         Zones();
         ASSERT_TRUE(Alive(7887));
         EXPECT_EQ(Xof(7887), 380);
         EXPECT_EQ(objecttest::PixelSteps(7887, 3, Zones), (std::vector<int>{2, 2, 2}));
         // Turning beyond x 476 (its pixel 956 counts as x 478) and back.
         SpriteX[FindSprite(7887)] = 476;
         SpriteFineX[FindSprite(7887)] = 0;
         EXPECT_EQ(PixelTrack(7887, 3, Zones), (std::vector<int>{954, 956, 954}));
         // Touching it costs 20 a frame.
         SpriteX[FindSprite(7887)] = HeroX();
         SpriteY[FindSprite(7887)] = HeroY();
         EXPECT_EQ(Loss(Zones), 20);
         // The fourth hit: a burst where it swims, and it is gone for good.
         S(kSineOctopus1Hits) = 4;
         const objecttest::Change burst = Changes(Zones);
         EXPECT_EQ(burst.created, Keys({229}));
         EXPECT_EQ(burst.removed, Keys({7887}));
         Zones();
         EXPECT_FALSE(Alive(7887));
       }},
      {"captains_doors_and_arrows_close_in_one_pixel_a_frame",
       [] {
         const int keys[] = {7110, 7111, 7112, 7121, 7122, 7123, 7124};
         for (int k : keys) AddSprite(k, 1240, 360);
         KillSprite(7122);
         objecttest::Reap();
         PushCaptainGroup(FindSprite(7110));
         for (int k : keys) {
           SCOPED_TRACE(k);
           if (k == 7122) {
             EXPECT_FALSE(Alive(k));  // a piece that is gone is not brought back
           } else {
             EXPECT_EQ(Pixel(k), 2 * 1240 + 1);
           }
         }
       }},
  };
  return rows;
}

LEVEL5_OBJECT_TABLE(Level5ShoreCreatures, Part1MapTest, Level5ShoreCreaturesRows());

}  // namespace
}  // namespace level5test
