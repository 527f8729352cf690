// The shore and sea creatures of level 5 on a sprite fixture: crabs and
// their shells, monkeys and nuts, piranhas, wall creatures, octopuses and
// rising arrows.
#include <algorithm>
#include <vector>

#include "level5/objects_fixture.h"

namespace level5test {
namespace {

// The rise slot the respawn test gives its octopus: a shore octopus's.
constexpr Slot kRiseSlot = kShoreOctopus1Rise;

// Fixture for the creature routines, adding only a picture check on top of ObjectTest.
class CreatureTest : public ObjectTest {
 protected:
  // True only when the sprite with this key holds the very image pointer that the level's image
  // slot for this picture name holds, so it tells which picture the routine gave the sprite this
  // frame.
  static bool Shows(int key, const char* image) {
    return SpriteField(SpriteImage, FindSprite(key)) == ImageSlots[Level5Slot(image)];
  }
};

// The cases place the crab against the view's corner: offsets 72 to 74 across and 70 to 84 down
// burst it, and a step of one past any edge (71, 75, 69, 85) does not, which fixes the four edges
// of the contact window.
TEST_F(CreatureTest, CrabBurstsInItsContactWindowAndOnlyItsShellsHurt) {
  struct Case {
    int dx, dy;
    bool bursts;
  } cases[] = {{72, 70, true}, {74, 84, true}, {71, 75, false}, {75, 75, false}, {73, 69, false}, {73, 85, false}};
  for (const Case& c : cases) {
    // Labels any failure with the offset pair, since all six cases share the same expectations.
    SCOPED_TRACE(testing::Message() << c.dx << "," << c.dy);
    // Each case starts from an empty table, so shells spawned by an earlier bursting case cannot
    // satisfy the shell check of a later one.
    ResetSpriteTable();
    // State 0 is the intact crab, the only state from which a touch turns it to 2 in this test.
    S(kShoreCrab1State) = 0;
    S(kShoreCrab1Anim) = 1;  // no picture step this frame moves the crab
    AddSprite(7000, EdgeXAbsPos + c.dx, EdgeYAbsPos + c.dy);
    const int loss = Loss([] {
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
    });
    EXPECT_EQ(loss, 0);  // the crab itself never hurts
    // A burst moves the state from 0 to 2; a miss leaves it at 0.
    EXPECT_EQ(S(kShoreCrab1State), c.bursts ? 2 : 0);
    // Shell 7008 exists only after a burst, so finding it shows that the burst spawned the shells.
    EXPECT_EQ(FindSprite(7008) >= 0, c.bursts);
  }
  // Flying shells: 150 once a frame whatever the number touching; gone -> -1.
  ResetSpriteTable();
  // State 2 with two shells, both on the hero: the loss must still be 150, not 300.
  S(kShoreCrab1State) = 2;
  // Shells are 8 by 5; both sit exactly on the hero so that both touch in the same frame.
  AddSprite(7007, HeroX(), HeroY(), 8, 5);
  AddSprite(7008, HeroX(), HeroY(), 8, 5);
  EXPECT_EQ(Loss([] {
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
            }),
            150);
  // Shell 1 moved by its dx1 of -5 and dy1 of -1 in the frame, so it ends left of the hero and
  // exactly one line higher.
  EXPECT_LT(Xof(7007), HeroX());
  EXPECT_EQ(Yof(7007), HeroY() - 1);
  // No shell sprites remain, so the state-2 call has nothing left to fly.
  ResetSpriteTable();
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
  // Once its shells are gone, the crab ends at -1.
  EXPECT_EQ(S(kShoreCrab1State), -1);
}

// A flying shell hits a crab only inside a narrow reach, and only a crab still in state 0 is
// turned to state 1.
TEST_F(CreatureTest, ShellOfOneCrabBurstsAnotherFromStateZeroOnly) {
  // An 8 by 5 shell at (100, 200); the two crabs are measured against it.
  AddSprite(7010, 100, 200, 8, 5);
  AddSprite(7000, 104, 178);  // x = shell x + 4, y = shell y - 22
  AddSprite(7001, 115, 178);  // x beyond shell x + 14
  S(kShoreCrab1State) = 0;
  S(kShoreCrab2State) = 0;
  // One call checks the three crab state slots against the shells present.
  ShellsHitCrabs(kShoreCrab1State, kShoreCrab2State, kShoreCrab3State);
  // A shell hit sets 1, not the 2 that a touch sets in the first test.
  EXPECT_EQ(S(kShoreCrab1State), 1);
  EXPECT_EQ(S(kShoreCrab2State), 0);
  // A crab already at -1 must stay there: the shell still overlaps it, but only state 0 reacts.
  S(kShoreCrab1State) = -1;
  ShellsHitCrabs(kShoreCrab1State, kShoreCrab2State, kShoreCrab3State);
  EXPECT_EQ(S(kShoreCrab1State), -1);
}

// The routine itself adds no hit here (5 stays 5); it only acts on the count it finds, and six
// counted hits kill the monkey.
TEST_F(CreatureTest, MonkeyDiesAtTheSixthHit) {
  for (int hits : {5, 6}) {
    ResetSpriteTable();
    // The sprite sits at the routine's own x and y, 412 and 340.
    AddSprite(7019, 412, 340);
    S(kTreeMonkey1Hits) = hits;
    MonkeyInTree({.x1 = 50,
                  .x2 = 800,
                  .y1 = 0,
                  .y2 = 600,
                  .monkey = 7019,
                  .x = 412,
                  .y = 340,
                  .anim_slot = kTreeMonkey1Anim,
                  .hit_slot = kTreeMonkey1Hits,
                  .burst_key = 200});
    // Six hits turn the slot into -1; five are left as they are.
    EXPECT_EQ(S(kTreeMonkey1Hits), hits == 6 ? -1 : hits);
    // The dead monkey's sprite is no longer alive after the call.
    EXPECT_EQ(Alive(7019), hits == 5);
  }
  // The tree animation: pictures 1, 2, 1, 3 at 0, 10, 20, 30 of 40 frames.
  ResetSpriteTable();
  // Zero hits keep the monkey alive while the pictures are checked.
  S(kTreeMonkey1Hits) = 0;
  // Each call advances the counter by one, so 9 becomes 10, the frame where picture 2 starts.
  S(kTreeMonkey1Anim) = 9;
  MonkeyInTree({.x1 = 50,
                .x2 = 800,
                .y1 = 0,
                .y2 = 600,
                .monkey = 7019,
                .x = 412,
                .y = 340,
                .anim_slot = kTreeMonkey1Anim,
                .hit_slot = kTreeMonkey1Hits,
                .burst_key = 200});
  // Counter 10 of the 40-frame cycle shows picture 2.
  EXPECT_TRUE(Shows(7019, "AFFE_2"));
  // 29 becomes 30, the start of picture 3.
  S(kTreeMonkey1Anim) = 29;
  MonkeyInTree({.x1 = 50,
                .x2 = 800,
                .y1 = 0,
                .y2 = 600,
                .monkey = 7019,
                .x = 412,
                .y = 340,
                .anim_slot = kTreeMonkey1Anim,
                .hit_slot = kTreeMonkey1Hits,
                .burst_key = 200});
  EXPECT_TRUE(Shows(7019, "AFFE_3"));
  // 39 becomes 40, which wraps to 0 and picture 1 again.
  S(kTreeMonkey1Anim) = 39;
  MonkeyInTree({.x1 = 50,
                .x2 = 800,
                .y1 = 0,
                .y2 = 600,
                .monkey = 7019,
                .x = 412,
                .y = 340,
                .anim_slot = kTreeMonkey1Anim,
                .hit_slot = kTreeMonkey1Hits,
                .burst_key = 200});
  EXPECT_TRUE(Shows(7019, "AFFE_1"));
  // The wrap stores 0, not 40, so the cycle restarts cleanly.
  EXPECT_EQ(S(kTreeMonkey1Anim), 0);
}

// Records the frames where the sprite appears and vanishes: on for 8 of every 16 frames at first,
// then 6 of 12 from frame 48, then 3 of 6 from frame 96, ending with the blink slot at -1.
TEST_F(CreatureTest, BlinkingMonkeyShowsAndHidesOnItsSchedule) {
  S(kGuardMonkey1Blink) = 0;
  std::vector<int> shown, hidden;
  for (int frame = 1; frame <= 130; ++frame) {
    // Sampled before the call, so a sprite the routine adds or removes this frame shows up as a
    // change.
    const bool before = Alive(7106);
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
    // After Reap, FindSprite shows whether the sprite stayed in the table through this frame.
    Reap();
    const bool after = FindSprite(7106) >= 0;
    if (!before && after) shown.push_back(frame);
    if (before && !after) hidden.push_back(frame);
  }
  // Twelve appearances: the gaps of 16, then 12, then 6 frames show the blinking speeding up.
  EXPECT_EQ(shown, (std::vector<int>{16, 32, 48, 60, 72, 84, 96, 102, 108, 114, 120, 126}));
  // One disappearance fewer: the one due after the appearance at 126 would come at 129 by the
  // 3-of-6 pattern, yet no disappearance is recorded by frame 130.
  EXPECT_EQ(hidden, (std::vector<int>{24, 40, 54, 66, 78, 90, 99, 105, 111, 117, 123}));
  // After 130 frames the schedule has run out and the slot holds -1.
  EXPECT_EQ(S(kGuardMonkey1Blink), -1);
}

// Both nut routines cost 150 when the nut hits the hero, but only the falling nut ends its series
// on the hit.
TEST_F(CreatureTest, NutSeriesEndsOnAHitOnlyForTheFallingNut) {
  struct Case {
    bool to_floor;
    int count_after, pause_after;
  } cases[] = {{false, 0, -60}, {true, 2, -5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.to_floor ? "to floor" : "falling");
    ResetSpriteTable();
    AddSprite(7019, 412, 200);
    // The nut is 16 by 16 and sits on the hero, so the touch happens in this frame.
    AddSprite(7023, HeroX(), HeroY(), 16, 16);
    S(kTreeMonkey1Hits) = 0;
    // Zero pause, so the routine acts on the nut at once instead of waiting.
    S(kFallingNut1Pause) = 0;
    S(kFallingNut1Count) = 1;
    const int loss = Loss([&] {
      if (c.to_floor) FallingNutToFloor(7019, 7023, kFallingNut1Pause, kFallingNut1Count, 60, 4, 480, 239);
      else FallingNut(7019, 7023, kFallingNut1Pause, kFallingNut1Count, 60, 4, 239);
    });
    EXPECT_EQ(loss, 150);
    EXPECT_EQ(S(kFallingNut1Count), c.count_after);
    EXPECT_EQ(S(kFallingNut1Pause), c.pause_after);
  }
  // A nut reaching the floor: 5 frames' pause within a series, L after it.
  ResetSpriteTable();
  AddSprite(7019, 412, 200);
  // Nut at y 480, the floor the label names.
  AddSprite(7023, 100, 480, 16, 16);
  S(kFallingNut1Pause) = 0;
  S(kFallingNut1Count) = 3;
  FallingNut(7019, 7023, kFallingNut1Pause, kFallingNut1Count, 60, 4, 239);
  EXPECT_EQ(S(kFallingNut1Count), 0);
  EXPECT_EQ(S(kFallingNut1Pause), -60);
  // A dead monkey (hit slot -1) starts no new nut.
  ResetSpriteTable();
  AddSprite(7019, 412, 200);
  // A hit slot of -1 marks the monkey dead; no nut sprite may be created.
  S(kTreeMonkey1Hits) = -1;
  FallingNut(7019, 7023, kFallingNut1Pause, kFallingNut1Count, 60, 4, 239);
  EXPECT_LT(FindSprite(7023), 0);
}

// Records the counter value every time fish 1's image pointer changes; over two periods of 13
// frames the picture flips at counter 6 and at counter 0, twice per period.
TEST_F(CreatureTest, PiranhaPeriodThirteenFlipsAtZeroAndSix) {
  AddSprite(7027, 600, 470, 16, 16);
  AddSprite(7028, 608, 470, 16, 16);
  S(kShorePiranhaPair1Dir) = 0;
  S(kShorePiranhaPair1Counter) = 0;
  std::vector<int> flips;
  // Starts null, so the first recorded flip is the first frame whose image differs from null or
  // from the frame before.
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
    // Compares the image pointer itself, so any change of picture counts as a flip.
    const std::uint8_t* now = SpriteImage[FindSprite(7027)];
    if (now != last) flips.push_back(S(kShorePiranhaPair1Counter));
    last = now;
  }
  // Four flips in 26 frames: two per period, at 6 and at 0.
  EXPECT_EQ(flips, (std::vector<int>{6, 0, 6, 0}));
}

// Each case runs one step from a chosen state. With no third sprite, 20 jumps to 28 and 37 jumps
// to 46 (right) or 47 (left); with the third sprite 7048 present, each state moves on by one. At
// the end, right goes from 64 to -30 and left from 65 to -30, so the left path is one state longer
// (its 64 goes to 65). The -30 is the pause of 30, and the "10 +" terms are the wait of 10.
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
    // Body at the routine's home (524, 512); head one line above it, 16 by 16.
    AddSprite(7031, 524, 512);
    AddSprite(7032, 524, 511, 16, 16);
    // The third sprite is added only when the case names one, at the head's place.
    if (c.third != 0) AddSprite(c.third, 524, 511, 16, 16);
    S(kShaftWall1Hits) = 0;
    S(kShaftWall1State) = c.from;
    // Both routines take the same argument struct, so a case can pick either.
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

// From state 0 each creature comes out of the wall, goes back and disappears, for both sides, with
// and without a third sprite; the run ends with state -30.
TEST_F(CreatureTest, WallCreatureComesBackWhereItStarted) {
  for (bool left : {false, true}) {
    for (int third : {0, 7048}) {
      SCOPED_TRACE(testing::Message() << (left ? "left " : "right ") << third);
      ResetSpriteTable();
      S(kShaftWall1Hits) = 0;
      S(kShaftWall1State) = 0;
      auto run = left ? WallCreatureLeft : WallCreatureRight;
      // Starts at the home x, so the check at the end shows the body really moved out.
      int farthest = 524;
      // Stops at the first negative state; 200 frames bound a run that never ends.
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
        // Left creatures come out toward smaller x, right ones toward larger x.
        if (Alive(7031)) farthest = left ? std::min(farthest, Xof(7031)) : std::max(farthest, Xof(7031));
        // At state 29, just after the jump to 28 seen in the state tables, the head must still be
        // present.
        if (S(kShaftWall1State) == 28 + 1) {
          EXPECT_TRUE(Alive(7032));
        }
        // Clears sprites removed this frame, so the final lookups see only what really remains.
        Reap();
      }
      EXPECT_EQ(S(kShaftWall1State), -30);
      EXPECT_NE(farthest, 524);  // it came out
      EXPECT_LT(FindSprite(7031), 0);
      EXPECT_LT(FindSprite(7032), 0);
    }
  }
}

// Two rules: a view inside the given x range resets the state to 0, and four counted hits destroy
// the creature, with a touch cost that differs by side.
TEST_F(CreatureTest, WallCreatureBandsAndHits) {
  // In the edge band: the left creature clears its hit slot, the right keeps it.
  for (bool left : {false, true}) {
    ResetSpriteTable();
    S(kShaftWall1Hits) = -1;
    S(kShaftWall1State) = 40;
    // The view's x of 202 lies inside the x1 to x2 range of 200 to 700 passed to the routine.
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
    // State 40 falls back to 0 in this band.
    EXPECT_EQ(S(kShaftWall1State), 0);
    EXPECT_EQ(S(kShaftWall1Hits), left ? 0 : -1);
  }
  // Four hits destroy it; touching costs 15 (right) or 150 (left).
  EdgeXAbsPos = 300;
  for (bool left : {false, true}) {
    ResetSpriteTable();
    AddSprite(7031, HeroX(), HeroY());
    // Four hits already counted, at state 30.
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
    // The body overlaps the hero: the left creature costs 150, the right one 15.
    EXPECT_EQ(loss, left ? 150 : 15);
    // Destruction stores -1 and removes the body.
    EXPECT_EQ(S(kShaftWall1Hits), -1);
    EXPECT_FALSE(Alive(7031));
  }
}

// The octopus is placed by the first call, swings past its box edges in x and stays within a line
// of it in y, and dies when its hit count reaches 4.
TEST_F(CreatureTest, BoxOctopusBouncesAndDiesAtFourHits) {
  // No octopus sprite exists yet, so the one found after the call was placed by BoxOctopus.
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
  // Forty frames at 2 pixels a frame is enough for the octopus to reach both sides of the 90 to
  // 110 box.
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
    // Box top and bottom are 95 and 105; one line of slack is allowed each way.
    EXPECT_GE(Yof(7142), 94);
    EXPECT_LE(Yof(7142), 106);
  }
  // x goes below the box's left edge of 90 and beyond 109, so the turns happen past the edges, not
  // at them.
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
    // 3 is kept as it is; 4 becomes -1.
    EXPECT_EQ(S(kBoxOctopus1Hits), hits == 4 ? -1 : 3);
  }
  // The sprite is gone after the kill.
  EXPECT_FALSE(Alive(7142));
}

// Each call moves the phase on by one and wraps it to 0 at the period of 100, even from an
// out-of-range 100, and sets y to the base plus a signed table entry.
TEST_F(CreatureTest, SineOctopusHeightFollowsTheTableAndThePhaseWraps) {
  // The heights table is read here straight from its image slot, so the expected y can be computed
  // from the same bytes the routine uses.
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
    // Each entry is a signed byte: a stored 254 puts the octopus 2 lines above 1180, a 3 puts it 3
    // below.
    EXPECT_EQ(Yof(7887), 1180 + static_cast<std::int8_t>(table[c.phase_after]));
  }
}

// A dead octopus (-1) enters the rising state -2 with the delay counted down in the rise slot,
// then rises out of the floor until its hit slot is 0 again.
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
  // -2 marks the octopus as rising.
  EXPECT_EQ(S(kBoxOctopus1Hits), -2);
  // The delay of 3 is stored as -3 and counted up.
  EXPECT_EQ(S(kRiseSlot), -3);
  int frames = 0;
  // The 100-frame bound stops a rise that never finishes.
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
  // 43 frames: the 3 delay frames, one more frame, then 39 frames of rising.
  EXPECT_EQ(frames, 3 + 1 + 39);
  EXPECT_EQ(S(kBoxOctopus1Hits), 0);
  // It comes up 25 lines below y and rises 39, ending at 186, 14 above y.
  EXPECT_EQ(Yof(7142), 200 + 25 - 39);
  // The first clip row entry is -1 once the octopus is fully out.
  EXPECT_EQ(SpriteClipRow[FindSprite(7142)][0], -1);
  // w of 1 gives x direction 0, the opposite of BoxOctopus's w of 0.
  EXPECT_EQ(S(kBoxOctopus1XDir), 0);  // w 1
  EXPECT_EQ(S(kBoxOctopus1YDir), 1);  // a not 5
}

// A negative slot is the pause, during which the arrow still hurts; one cycle rises 20 lines,
// holds 20 frames, sinks 21 lines and then pauses for 40 frames.
TEST_F(CreatureTest, RisingArrowHurtsDuringItsPause) {
  AddSprite(7179, HeroX(), HeroY(), 20, 40);
  // Five frames of pause are left; each call counts one up.
  S(kRisingArrow1) = -5;
  // The arrow sits on the hero during the pause and costs 100.
  EXPECT_EQ(Loss([] { RisingArrow(7179, 1834, 1211, 1752, 1123, kRisingArrow1, 20, 40); }), 100);
  EXPECT_EQ(S(kRisingArrow1), -4);
  // A full cycle: rises 20 lines, holds, sinks 21, then the pause.
  ResetSpriteTable();
  // Slot 0 starts a new cycle.
  S(kRisingArrow1) = 0;
  EdgeXAbsPos = 1760;
  EdgeYAbsPos = 1123;
  RisingArrow(7179, 1834, 1211, 1752, 1123, kRisingArrow1, 20, 40);
  ASSERT_GE(FindSprite(7179), 0);
  // The first call places the arrow 20 lines below its top of 1211.
  EXPECT_EQ(Yof(7179), 1231);
  // One line a frame: 20 frames bring it up to 1211.
  for (int f = 0; f < 20; ++f) RisingArrow(7179, 1834, 1211, 1752, 1123, kRisingArrow1, 20, 40);
  EXPECT_EQ(Yof(7179), 1211);
  // 20 frames of holding and then 21 of sinking leave it at 1232, one line below where it started.
  for (int f = 0; f < 20 + 21; ++f) RisingArrow(7179, 1834, 1211, 1752, 1123, kRisingArrow1, 20, 40);
  EXPECT_EQ(Yof(7179), 1232);
  RisingArrow(7179, 1834, 1211, 1752, 1123, kRisingArrow1, 20, 40);
  // The next call starts the pause of 40, stored as -40.
  EXPECT_EQ(S(kRisingArrow1), -40);
}

}  // namespace
}  // namespace level5test
