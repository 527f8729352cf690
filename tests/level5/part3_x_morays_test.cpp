// The third part's X creatures and morays on a sprite fixture: swims,
// shots and pauses, the hit counts that end them, their bursts and what they
// cost the hero.
#include <vector>

#include "engine/enemy_bar.h"
#include "engine/extras.h"
#include "level5/objects_rows.h"
#include "levels/level5/level5_private.h"

namespace level5test {
namespace {

// The slots these tests give their objects: the chasing X creature's and a
// moray's.
constexpr Slot kXState = kChaser1State;
// The reset loops below zero every slot numbered from kXState up to kXHits, or up to kXShotDir for
// the chaser, so these aliases decide which slots those loops clear.
constexpr Slot kXShot = kChaser1Shot;
constexpr Slot kXHits = kChaser1Hits;
constexpr Slot kXDir = kChaser1Dir;
constexpr Slot kXWave = kChaser1Wave;
constexpr Slot kXShotDir = kChaser1ShotDir;
// The moray tests zero every slot from kMorayState through kMorayHits, so the moray slots are
// walked as one numbered range.
constexpr Slot kMorayState = kHoleMoray1State;
constexpr Slot kMorayLeave = kHoleMoray1Leave;
constexpr Slot kMorayCycle = kHoleMoray1Cycle;
constexpr Slot kMorayDelay = kHoleMoray1Delay;
constexpr Slot kMorayHits = kHoleMoray1Hits;

// Read as x1, x2, y1, y2 by the calls below, giving every object a zone of 0 to 5000 on both axes.
constexpr int kZone[4] = {0, 5000, 0, 5000};

using Part3XMoraysWithTestArguments = ObjectTest;

// ---- X creatures: halves 7700/7701, shot 7702 ----

void Fixed(int aim_y = 1000) {
  // Each call runs one frame of the fixed X creature, whose halves sit at 600 and 610, y 320; the
  // tests advance time only by calling it again.
  XCreature({.x1 = kZone[0],
             .x2 = kZone[1],
             .y1 = kZone[2],
             .y2 = kZone[3],
             .left = 7700,
             .right = 7701,
             .x = 600,
             .y = 320,
             .shot = 7702,
             .state_slot = kXState,
             .shot_slot = kXShot,
             .hit_slot = kXHits,
             .aim_y = aim_y,
             .shot_burst = 205,
             .b1 = 230,
             .b2 = 231,
             .b3 = 232,
             .b4 = 233,
             .b5 = 234});
}

TEST_F(Part3XMoraysWithTestArguments, XCreatureAimsItsShotByTheViewAndTheShotEndsThreeWays) {
  // The cases put the view's y against aim_y 1000: 992 and 1008, eight away, must still give
  // direction 2, while 991 and 1009, nine away, must give 1 and 3, pinning both edges of the level
  // band.
  struct Aim {
    int y;
    int direction;
  } aims[] = {{991, 1}, {992, 2}, {1008, 2}, {1009, 3}};
  for (const Aim& a : aims) {
    SCOPED_TRACE(a.y);
    // Clearing the table and the state slots makes each case's first call fire a fresh shot, two
    // right of and ten below the creature's 600, 320.
    ResetSpriteTable();
    for (Slot s = kXState; s <= kXHits; s = s + 1) S(s) = 0;
    EdgeYAbsPos = a.y;
    Fixed();
    ASSERT_TRUE(FirstAlive(7702));
    EXPECT_EQ(S(kXShot), a.direction);
    EXPECT_EQ(Xof(7702), 602);
    EXPECT_EQ(Yof(7702), 330);
    EXPECT_FALSE(FirstAlive(7700));  // the call ended with the shot
    EXPECT_EQ(S(kXState), 0);
  }
  EdgeYAbsPos = 300;
  // Shot down by the hero, at the hero, off screen.
  struct End {
    int direction;  // the shot slot when the frame starts
    bool at_hero, on_screen;
    int loss, slot;
  } ends[] = {{4, true, true, 0, -10}, {2, true, true, 400, -10}, {2, false, false, 0, -4}, {2, false, true, 0, 2}};
  // Both endings at the hero leave slot -10 and burst 205, but only the flying shot (slot 2) costs
  // 400; the starting slot 4 is the shot-down case. Off screen it vanishes at -4 with no burst,
  // and on screen but clear of the hero it flies on with slot 2.
  for (const End& e : ends) {
    SCOPED_TRACE(e.direction * 10 + e.at_hero);
    ResetSpriteTable();
    S(kXState) = 0;
    S(kXShot) = e.direction;
    AddSprite(7700, 600, 320, 20, 40);
    AddSprite(7701, 610, 320, 20, 40);
    // The shot goes three right of the hero, or 150 right of the view's x, or out at the zone's
    // right edge 5000.
    AddSprite(7702, e.at_hero ? HeroX() + 3 : e.on_screen ? EdgeXAbsPos + 150 : 5000, HeroY(), 16, 16);
    EXPECT_EQ(Loss([] { Fixed(); }), e.loss);
    EXPECT_EQ(S(kXShot), e.slot);
    EXPECT_EQ(FirstAlive(7702), e.slot > 0);
    EXPECT_EQ(FirstAlive(205), e.slot == -10);
  }
}

// The fifth hit starts nine bursts whatever the shot does: one still flying
// flies on and hurts; a reload that ends during the bursts does not stop them.
TEST_F(Part3XMoraysWithTestArguments, XCreatureDiesInNineBurstsAfterItsFifthHit) {
  EdgeXAbsPos = 560;  // the creature on screen
  for (bool in_flight : {true, false}) {
    SCOPED_TRACE(in_flight);
    ResetSpriteTable();
    for (Slot s = kXState; s <= kXHits; s = s + 1) S(s) = 0;
    // The first frame from zeroed slots only fires the shot and the second adds the halves, so
    // both calls are needed before the halves can be asserted.
    Fixed();  // the shot
    Fixed();  // the halves
    ASSERT_TRUE(FirstAlive(7700) && FirstAlive(7701));
    S(kXHits) = 5;
    if (in_flight) {
      SpriteX[FindSprite(7702)] = HeroX() + 40;  // on its way to the hero
      SpriteY[FindSprite(7702)] = HeroY();
      S(kXShot) = 2;  // level
    } else {
      KillSprite(7702);
      Reap();
      S(kXShot) = -1;  // ready again in this frame
    }
    std::vector<int> bursts;
    int shot_loss = 0;
    // Bursts are collected before each frame's call and then removed, so a key counts once per
    // appearance even though the burst may still be drawn.
    for (int frame = 0; frame < 40; ++frame) {
      for (int key = 230; key <= 234; ++key) {
        const int e = FindSprite(key);
        if (e >= 0) {
          bursts.push_back(key);
          RemoveSpriteAt(e);  // each burst seen once
        }
      }
      shot_loss += Loss([] { Fixed(); });
      if (frame == 0) {
        EXPECT_FALSE(FirstAlive(7700));
        EXPECT_FALSE(FirstAlive(7701));
      }
      Reap();  // as the draw passes do
    }
    // Picks up whatever the last frame left behind.
    for (int key = 230; key <= 234; ++key)
      if (FindSprite(key) >= 0) bursts.push_back(key);
    // The nine bursts cycle through the five keys and stop one short of a second 234.
    EXPECT_EQ(bursts, (std::vector<int>{230, 231, 232, 233, 234, 230, 231, 232, 233}));
    EXPECT_EQ(S(kXState), -1);
    EXPECT_EQ(S(kXHits), 0);
    // Only the shot still in flight at the hero costs anything: the same 400 as in the endings
    // table.
    EXPECT_EQ(shot_loss, in_flight ? 400 : 0);
    // Dead for good: no new halves, no new shot.
    for (int i = 0; i < 20; ++i) Fixed();
    EXPECT_FALSE(FirstAlive(7700));
    EXPECT_FALSE(FirstAlive(7702));
  }
}

TEST_F(Part3XMoraysWithTestArguments, XCreaturePicturesChangeEveryFiveFramesAndItsTouchCosts30) {
  for (Slot s = kXState; s <= kXHits; s = s + 1) S(s) = 0;
  // The loop below expects frame 5 to show X-2a, 10 X-3a, 15 X-4a and 20 back to X-1a.
  S(kXShot) = -1000;  // no shot in this test
  Fixed();
  ASSERT_TRUE(FirstAlive(7700) && FirstAlive(7701));
  const char* left[] = {"X-1a", "X-2a", "X-3a", "X-4a"};
  for (int frame = 1; frame <= 20; ++frame) {
    Fixed();
    if (frame % 5 == 0) {
      EXPECT_TRUE(Shows(7700, left[(frame / 5) % 4])) << frame;
    }
  }
  // Moving just the right half onto the hero is enough for the 30.
  SpriteX[FindSprite(7701)] = HeroX();
  SpriteY[FindSprite(7701)] = HeroY();
  EXPECT_EQ(Loss([] { Fixed(); }), 30);
}

// Same sprites and bursts as the fixed creature, plus slots for its swim direction, its wave step
// and the shot's horizontal direction.
void Chaser() {
  ChasingXCreature({.x1 = kZone[0],
                    .x2 = kZone[1],
                    .y1 = kZone[2],
                    .y2 = kZone[3],
                    .left = 7700,
                    .right = 7701,
                    .x = 500,
                    .y = 340,
                    .shot = 7702,
                    .state_slot = kXState,
                    .shot_slot = kXShot,
                    .hit_slot = kXHits,
                    .dir_slot = kXDir,
                    .wave_slot = kXWave,
                    .shot_dir_slot = kXShotDir,
                    .shot_burst = 205,
                    .b1 = 230,
                    .b2 = 231,
                    .b3 = 232,
                    .b4 = 233,
                    .b5 = 234});
}

TEST_F(Part3XMoraysWithTestArguments, ChasingXCreatureShootsFromWhereItIsAndSwimsToAndFroAroundTheView) {
  for (Slot s = kXState; s <= kXShotDir; s = s + 1) S(s) = 0;
  S(kXDir) = 1;
  // With kXDir set to 1, the first frame creates the halves; the shot only follows in a later
  // frame.
  Chaser();
  EXPECT_FALSE(FirstAlive(7702));  // no shot before the halves exist
  ASSERT_TRUE(FirstAlive(7700));
  // The horizontal direction is 1 only up to dx 68 (69 gives 0); the vertical direction is level
  // (2) for dy 52 to 60, 1 at 61 and 3 at 51. The shot starts seven right of and ten below the
  // left half.
  struct Case {
    int dx;  // creature x - view x
    int dy;  // creature y - view y
    int horizontal, vertical;
  } cases[] = {{69, 60, 0, 2}, {68, 60, 1, 2}, {100, 61, 0, 1}, {100, 52, 0, 2}, {100, 51, 0, 3}, {100, 53, 0, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.dx << "," << c.dy);
    // Killing the shot and zeroing both slots lets a new shot fire in this very frame from the
    // half's new place.
    KillSprite(7702);
    Reap();
    S(kXShot) = 0;
    S(kXState) = 0;
    SpriteX[FindSprite(7700)] = EdgeXAbsPos + c.dx;
    SpriteY[FindSprite(7700)] = EdgeYAbsPos + c.dy;
    Chaser();
    ASSERT_TRUE(FirstAlive(7702));
    EXPECT_EQ(S(kXShotDir), c.horizontal);
    EXPECT_EQ(S(kXShot), c.vertical);
    EXPECT_EQ(Xof(7702), EdgeXAbsPos + c.dx + 7);
    EXPECT_EQ(Yof(7702), EdgeYAbsPos + c.dy + 10);
  }
  // The turns: right until beyond X + 159, left until below X - 28.
  S(kXShot) = -1000;
  S(kXDir) = 1;
  SpriteX[FindSprite(7700)] = EdgeXAbsPos + 150;
  // The counter is shared by both loops, so the second one can run at most 200 more frames.
  int frames = 0;
  while (S(kXDir) == 1 && frames++ < 100) Chaser();
  // The bounds allow the turn to overshoot the line by up to three pixels.
  EXPECT_GT(Xof(7700), EdgeXAbsPos + 159);
  EXPECT_LE(Xof(7700), EdgeXAbsPos + 159 + 3);
  while (S(kXDir) == 0 && frames++ < 300) Chaser();
  EXPECT_LT(Xof(7700), EdgeXAbsPos - 28);
  EXPECT_GE(Xof(7700), EdgeXAbsPos - 28 - 3);
  // While swimming, the height follows FishWaveY from base 340 and the wave slot, and both halves
  // keep the same y.
  EXPECT_EQ(Yof(7700), FishWaveY(340, S(kXWave)));
  EXPECT_EQ(Yof(7701), Yof(7700));
  // Touching the halves costs nothing.
  SpriteX[FindSprite(7700)] = HeroX();
  SpriteY[FindSprite(7700)] = HeroY();
  S(kXDir) = 2;  // standing still
  EXPECT_EQ(Loss([] { Chaser(); }), 0);
}

// ---- morays: head 7760, tail 7761 ----

void Hole() {
  // One frame of the moray rising from y 1000 to top_y 900, which waits until the hero reaches
  // trigger_x 700 and pauses between passes.
  MorayFromHole({.x1 = kZone[0],
                 .x2 = kZone[1],
                 .y1 = kZone[2],
                 .y2 = kZone[3],
                 .head = 7760,
                 .tail = 7761,
                 .x = 900,
                 .start_y = 1000,
                 .top_y = 900,
                 .state_slot = kMorayState,
                 .leave_slot = kMorayLeave,
                 .cycle_slot = kMorayCycle,
                 .delay_slot = kMorayDelay,
                 .hit_slot = kMorayHits,
                 .cycles = 5,
                 .b1 = 240,
                 .b2 = 241,
                 .b3 = 242,
                 .trigger_x = 700});
}

TEST_F(Part3XMoraysWithTestArguments, MorayFromHoleWaitsForTheHerosOwnXAndPassesFiveTimesBeforeItsLongPause) {
  for (Slot s = kMorayState; s <= kMorayHits; s = s + 1) S(s) = 0;
  // The view's x plus AddVehX must lie within six of trigger_x 700: 694 to 706 starts it, and 650
  // + 50 = 700 does too, while 700 + 20 = 720 does not.
  struct Case {
    int view_x, veh;
    bool starts;
  } cases[] = {{694, 0, true}, {693, 0, false}, {706, 0, true}, {707, 0, false}, {650, 50, true}, {700, 20, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.view_x << "+" << c.veh);
    ResetSpriteTable();
    S(kMorayState) = 0;
    EdgeXAbsPos = c.view_x;
    AddVehX = c.veh;
    Hole();
    EXPECT_EQ(FirstAlive(7760), c.starts);
  }
  AddVehX = 0;
  EdgeXAbsPos = 700;
  EdgeYAbsPos = 300;
  ResetSpriteTable();
  S(kMorayState) = 0;
  Hole();
  ASSERT_TRUE(FirstAlive(7760));
  EXPECT_EQ(Yof(7760), 1000);
  EXPECT_EQ(SpriteClipRow[FindSprite(7760)][0], 1);
  int frames = 0;
  while (!FirstAlive(7761) && frames++ < 100) Hole();
  EXPECT_EQ(Yof(7761), 998);
  EXPECT_EQ(S(kMorayState), 41);
  while (S(kMorayLeave) == 0 && frames++ < 200) Hole();
  EXPECT_EQ(Yof(7760), 898);  // leaving from the top y
  while (S(kMorayState) >= 0 && frames++ < 300) Hole();
  // A finished pass sets the state to the short pause of -20 and counts one pass.
  EXPECT_EQ(S(kMorayState), -20);
  EXPECT_EQ(S(kMorayCycle), 1);
  // Four more passes (each waits for its pause), then the long pause.
  for (int pass = 2; pass <= 5; ++pass) {
    Reap();
    while (S(kMorayState) < 0) Hole();
    while (S(kMorayState) >= 0 && frames++ < 2000) Hole();
  }
  EXPECT_EQ(S(kMorayState), -150);
  EXPECT_EQ(S(kMorayCycle), 0);
}

TEST_F(Part3XMoraysWithTestArguments, MorayDiesAtItsSixthHitForGoodAndTheBandsResetItsPause) {
  for (Slot s = kMorayState; s <= kMorayHits; s = s + 1) S(s) = 0;
  EdgeXAbsPos = 700;
  for (int i = 0; i < 30; ++i) Hole();
  ASSERT_TRUE(FirstAlive(7760));
  S(kMorayHits) = 5;
  Hole();
  // Five hits are not yet enough.
  EXPECT_EQ(S(kMorayHits), 5);
  S(kMorayHits) = 6;
  const int hx = Xof(7760), hy = Yof(7760);
  Hole();
  EXPECT_EQ(S(kMorayHits), -1);
  EXPECT_FALSE(FirstAlive(7760));
  ASSERT_TRUE(FirstAlive(242));
  EXPECT_EQ(Xof(242), hx + 4);
  // The final burst, 242, is placed four right of and thirty below the head's last position.
  EXPECT_EQ(Yof(242), hy + 30);
  // Out through the bands and back: the pause and the count reset, the dead
  // moray stays dead.
  S(kMorayCycle) = 3;
  S(kMorayLeave) = 7;
  // Moving the view to x 2 sends the moray into pause -10 and clears the leave flag and the pass
  // count, even though it is dead.
  EdgeXAbsPos = 2;
  Hole();
  EXPECT_EQ(S(kMorayState), -10);
  EXPECT_EQ(S(kMorayLeave), 0);
  EXPECT_EQ(S(kMorayCycle), 0);
  EdgeXAbsPos = 700;
  Reap();
  // Back at the trigger, forty frames bring no new head.
  for (int i = 0; i < 40; ++i) Hole();
  EXPECT_FALSE(FirstAlive(7760));
}

void Ceiling() {
  // The ceiling moray lists its tail first and swims down from y 500 to bottom_y 596.
  MorayFromCeiling({.x1 = kZone[0],
                    .x2 = kZone[1],
                    .y1 = kZone[2],
                    .y2 = kZone[3],
                    .tail = 7761,
                    .head = 7760,
                    .x = 900,
                    .start_y = 500,
                    .bottom_y = 596,
                    .state_slot = kMorayState,
                    .leave_slot = kMorayLeave,
                    .cycle_slot = kMorayCycle,
                    .delay_slot = kMorayDelay,
                    .hit_slot = kMorayHits,
                    .cycles = 5,
                    .b1 = 240,
                    .b2 = 241,
                    .b3 = 242,
                    .trigger_x = 700});
}

TEST_F(Part3XMoraysWithTestArguments, MorayFromCeilingComesDownTailFirstAndLeavesAtTheBottom) {
  for (Slot s = kMorayState; s <= kMorayHits; s = s + 1) S(s) = 0;
  EdgeXAbsPos = 700;
  S(kMorayDelay) = -3;  // the delay holds it after the trigger
  // With the delay at -3, three frames pass with no tail and the fourth creates it at 483,
  // seventeen above the start.
  Ceiling();
  Ceiling();
  Ceiling();
  EXPECT_FALSE(FirstAlive(7761));
  Ceiling();
  ASSERT_TRUE(FirstAlive(7761));
  EXPECT_EQ(Yof(7761), 483);
  EXPECT_EQ(SpriteClipRow[FindSprite(7761)][1], 1);
  int frames = 0;
  while (!FirstAlive(7760) && frames++ < 100) Ceiling();
  // The head follows at 463.
  EXPECT_EQ(Yof(7760), 461 + 2);
  while (S(kMorayLeave) == 0 && frames++ < 200) Ceiling();
  // It leaves once the tail's bottom, fifteen below its y, reaches two past bottom_y, with fifteen
  // rows clipped.
  EXPECT_EQ(Yof(7761) + 15, 596 + 2);
  EXPECT_EQ(SpriteClipRow[FindSprite(7761)][0], 15);
  while (S(kMorayState) >= 0 && frames++ < 300) Ceiling();
  EXPECT_EQ(S(kMorayState), -20);
  EXPECT_FALSE(FirstAlive(7760));
  // After the pass both parts are gone and the state shows the -20 pause.
  EXPECT_FALSE(FirstAlive(7761));
}

}  // namespace
}  // namespace level5test
