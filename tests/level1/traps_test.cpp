// Level 1's tomb shots, arrow and spear traps, and the compass duel.
#include "engine/energy_score.h"
#include "engine/sprites.h"
#include "level1_fixture.h"
#include "platform/controls.h"
#include "platform/keyboard.h"
#include "platform/loaders.h"

namespace level1test {
namespace {

using Traps = Level1ObjectTest;

// The compass sticks' edges: right below -500, left above -100 (x); down
// below -500, up above -100 (y); and no key held.
void CompassSticks() {
  StickRightEdge = StickDownEdge = -500;
  StickLeftEdge = StickUpEdge = -100;
  for (int& k : KeyFlags) k = 1;
}

// A cannon of the test's own: its key is none of the level's and it fires
// at a count of 100.
constexpr int kCannonKey = 4251, kCannonCadence = 100;
void Cannon() { HorizontalShot(kCannonKey, kGalleryShotA, 732, kCannonCadence); }

TEST_F(Traps, TheCannonShotCountsOnlyLeftOfTheGateButFliesAnywhereWithTestArguments) {
  EdgeXAbsPos = 600;
  EdgeYAbsPos = 650;
  for (int f = 0; f < 300; ++f) Cannon();
  EXPECT_EQ(S(kGalleryShotA), 0);
  EXPECT_FALSE(Present(kCannonKey));

  EdgeXAbsPos = 500;
  for (int f = 0; f < kCannonCadence - 1; ++f) Cannon();
  EXPECT_FALSE(Present(kCannonKey));
  Cannon();
  ASSERT_TRUE(Present(kCannonKey));
  EXPECT_EQ(X(kCannonKey), 573);
  EXPECT_EQ(Y(kCannonKey), 732);
  EXPECT_TRUE(Shows(kCannonKey, 72));  // the upper shot's image at y 732

  // The view moves past the gate: the shot flies on and hurts the hero it
  // reaches; the slot no longer counts.
  EdgeXAbsPos = 590;
  const int energy = Energy;
  for (int f = 0; f < 40; ++f) Cannon();
  EXPECT_EQ(X(kCannonKey), 573 + 80);
  EXPECT_EQ(S(kGalleryShotA), kCannonCadence);
  EXPECT_LT(Energy, energy);
  EXPECT_EQ((energy - Energy) % 750, 0);
  // Off the screen it is gone and the count starts again.
  for (int f = 0; f < 60 && Present(kCannonKey); ++f) Cannon();
  EXPECT_FALSE(Present(kCannonKey));
  EXPECT_EQ(S(kGalleryShotA), 0);
}

TEST_F(Traps, CountedShotsAndTheBeeShotCountTheirSideAndLeaveWithTestArguments) {
  struct Case {
    const char* name;
    int view_x, y;
    bool bee;
    int x0, dx, counter;  // counter slot of shots that left, 0 none
  } cases[] = {
      {"upper gallery shot", 500, 732, false, 573, 2, 718},
      {"lower gallery shot", 500, 773, false, 573, 2, 719},
      {"bee shot", 1450, 945, true, 1596, -2, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SpriteCount = 0;
    S(kBeeShot) = 0;
    S(kGalleryShotsLeftA) = S(kGalleryShotsLeftB) = 0;
    EdgeXAbsPos = c.view_x;
    EdgeYAbsPos = c.y - 300;  // the hero far above
    auto call = [&] {
      if (c.bee) BeeShot(4055, kBeeShot, c.y, 8);
      else HorizontalShotCounted(4048, kBeeShot, c.y, 8);
    };
    const int key = c.bee ? 4055 : 4048;
    for (int f = 0; f < 8; ++f) call();
    ASSERT_TRUE(Present(key));
    EXPECT_EQ(X(key), c.x0);
    call();
    EXPECT_EQ(X(key), c.x0 + c.dx);
    int frames = 0;
    while (Present(key) && frames < 200) {
      call();
      ++frames;
    }
    EXPECT_FALSE(Present(key));
    EXPECT_EQ(S(kBeeShot), 0);
    if (c.counter != 0) {
      EXPECT_EQ(ScriptSlots[c.counter], 1);
    }
    EXPECT_EQ(S(kGalleryShotsLeftA) + S(kGalleryShotsLeftB), c.counter != 0 ? 1 : 0);
  }
}

// A side shooter of the test's own: key, place, burst and pause are none
// of the level's.
constexpr int kSideKey = 4260, kSideY = 2560, kSideBurst = 209, kSidePause = 30;
void SideShooter(int direction, int x, int end_x) {
  SideShot(direction, kSideKey, x, kSideY, end_x, kSideShotA, kSideBurst, kSidePause);
}

TEST_F(Traps, SideShotsFlyToTheirEndBurstAndPauseWithTestArguments) {
  EdgeXAbsPos = 900;
  EdgeYAbsPos = 2500;
  struct Case {
    int direction, x, end_x, frames_to_end;  // moving frames before the burst
  } cases[] = {{1, 940, 1000, 15}, {0, 1000, 940, 15}, {1, 940, 942, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.direction);
    SpriteCount = 0;
    S(kSideShotA) = 0;
    SideShooter(c.direction, c.x, c.end_x);
    ASSERT_TRUE(Present(kSideKey));
    EXPECT_TRUE(Shows(kSideKey, c.direction == 1 ? 73 : 90));
    EXPECT_EQ(Y(kSideKey), kSideY);
    for (int f = 0; f < c.frames_to_end; ++f) SideShooter(c.direction, c.x, c.end_x);
    EXPECT_TRUE(Present(kSideKey));
    SideShooter(c.direction, c.x, c.end_x);
    EXPECT_FALSE(Present(kSideKey));
    EXPECT_TRUE(Present(kSideBurst));
    EXPECT_EQ(S(kSideShotA), -kSidePause);
  }
  SpriteCount = 0;
  SideShooter(2, 940, 1000);  // no such direction
  EXPECT_EQ(SpriteCount, 0);
  EXPECT_EQ(S(kSideShotA), -kSidePause);
}

// An arrow trap of the test's own: keys, place and pause are none of the
// level's.
constexpr int kArrow1 = 4262, kArrow2 = 4263, kArrowPause = 40;
void Arrows() { ArrowTrap(kArrow1, kArrow2, 1372, 2316, kArrowTrapA, kArrowPause); }

TEST_F(Traps, ArrowsSpringOutAndBackAndBothHitsCost300WithTestArguments) {
  EdgeXAbsPos = 1310;
  EdgeYAbsPos = 2230;
  // The arrows at x 1372 and 1382, y 2316: both inside the hero's band
  // (x + 16 > 1380, x < 1385).
  Arrows();
  ASSERT_TRUE(Present(kArrow1) && Present(kArrow2));
  EXPECT_EQ(X(kArrow2), 1382);
  EXPECT_TRUE(Shows(kArrow1, 176));
  const int energy = Energy;
  Arrows();
  EXPECT_EQ(energy - Energy, 300);
  EXPECT_EQ(S(kArrowTrapA), 2);
  Arrows();  // s = 2: PFEIL_6
  EXPECT_TRUE(Shows(kArrow1, 175) && Shows(kArrow2, 175));
  EdgeYAbsPos = 2000;  // out of reach
  for (int s = 3; s <= 12; ++s) Arrows();
  EXPECT_TRUE(Shows(kArrow1, 170));  // PFEIL_1 at s = 12
  for (int s = 13; s <= 82; ++s) Arrows();
  EXPECT_TRUE(Shows(kArrow2, 176));  // back to PFEIL_7 at s = 82
  Arrows();
  Arrows();  // s = 84
  EXPECT_FALSE(Present(kArrow1) || Present(kArrow2));
  EXPECT_EQ(S(kArrowTrapA), -(kArrowPause - 1));  // the pause lasts pause - 1 frames
}

TEST_F(Traps, TheSpearIsDangerousFromItsSecondToItsFiftyFirstCallThenRestsWithTestArguments) {
  EdgeXAbsPos = 1970;
  EdgeYAbsPos = 1800;
  // A spear of the test's own key. The hero's reach: the spear at x 2030..2040 lies in it.
  // Positions in pixels: x counts 2-pixel units plus the fine pixel.
  std::vector<int> xs;
  std::vector<bool> hurt;
  for (int call = 1; call <= 52 + 45; ++call) {
    const int energy = Energy;
    SpearTrap(4250, 2030, 1879, kSpearFirst, 20, 45);
    hurt.push_back(Energy < energy);
    xs.push_back(Present(4250) ? 2 * X(4250) + SpriteFineX[FindSprite(4250)] : -1);
    Reap();
  }
  EXPECT_FALSE(hurt[0]);
  for (int call = 2; call <= 51; ++call) EXPECT_TRUE(hurt[call - 1]) << call;
  for (int call = 52; call <= 97; ++call) EXPECT_FALSE(hurt[call - 1]) << call;
  EXPECT_EQ(xs[0], 2 * 2030 + 10);  // made 10 pixels right of x
  EXPECT_EQ(xs[14], xs[0] - 14);    // thrust 14 pixels left
  EXPECT_EQ(xs[35], xs[0] - 14);    // held
  EXPECT_EQ(xs[50], xs[0]);         // and back
  EXPECT_EQ(xs[51], -1);            // call 52 removes it
  EXPECT_EQ(S(kSpearFirst), 0);     // 45 calls of rest
  SpearTrap(4250, 2030, 1879, kSpearFirst, 20, 45);
  EXPECT_TRUE(Present(4250));
}

TEST_F(Traps, TheSignShowsTheDirectionPushed) {
  CompassSticks();
  constexpr int L = 0, R = -900, M = -300, U = 0, D = -900;
  struct Case {
    const char* name;
    int joy_x, joy_y;
    bool jump, left, right;  // keys held
    int x, y, slot, direction;
  } cases[] = {
      {"left", L, M, false, false, false, 1762, 2121, 150, 2},
      {"right", R, M, false, false, false, 1788, 2121, 150, 6},
      {"left and down", L, D, false, false, false, 1764, 2141, 152, 3},
      {"left and up", L, U, false, false, false, 1764, 2105, 151, 1},
      {"jump with the left key", M, M, true, true, false, 1764, 2105, 151, 1},
      {"right and up", R, U, false, false, false, 1780, 2106, 152, 7},
      {"jump with the right key", M, M, true, false, true, 1780, 2106, 152, 7},
      {"right and down", R, D, false, false, false, 1782, 2141, 151, 5},
      {"down", M, D, false, false, false, 1772, 2153, 149, 4},
      {"up", M, U, false, false, false, 1772, 2103, 149, 0},
      {"jump alone", M, M, true, false, false, 1772, 2103, 149, 0},
      // The keys alone leave the stick's y at rest on the up threshold.
      {"the left key alone", L, StickUpEdge, false, true, false, 1762, 2121, 150, 2},
      {"the right key alone", R, StickUpEdge, false, false, true, 1788, 2121, 150, 6},
  };
  EdgeXAbsPos = 1700;
  EdgeYAbsPos = 2042;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SpriteCount = 0;
    S(kSignDirection) = 99;
    JoyX = c.joy_x;
    JoyY = c.joy_y;
    KeyFlags[kKeyJump] = c.jump ? 0 : 1;
    KeyFlags[kKeyLeft] = c.left ? 0 : 1;
    KeyFlags[kKeyRight] = c.right ? 0 : 1;
    DirectionSign();
    EXPECT_EQ(S(kSignDirection), c.direction);
    ASSERT_TRUE(Present(4087));
    EXPECT_EQ(X(4087), c.x);
    EXPECT_EQ(Y(4087), c.y);
    EXPECT_TRUE(Shows(4087, c.slot));
  }
  // At rest the sign goes and no direction is shown; a stick on an edge on
  // one axis and pushed on the other matches nothing.
  for (int& k : KeyFlags) k = 1;
  JoyX = M;
  JoyY = M;
  DirectionSign();
  EXPECT_EQ(S(kSignDirection), -1);
  EXPECT_FALSE(Present(4087));
  S(kSignDirection) = 7;
  JoyX = StickLeftEdge;
  JoyY = U;
  DirectionSign();
  EXPECT_EQ(S(kSignDirection), 7);
}

TEST_F(Traps, ASignAlreadyInPlaceLetsTheNextCaseDecide) {
  CompassSticks();
  EdgeXAbsPos = 1700;
  EdgeYAbsPos = 2042;
  JoyX = 0;  // left
  JoyY = 0;  // up
  KeyFlags[kKeyJump] = 0;
  KeyFlags[kKeyRight] = 0;  // jump with the right key: case 5 holds as well
  DirectionSign();
  EXPECT_EQ(S(kSignDirection), 1);  // case 4 first
  DirectionSign();                  // case 4's sign stands: case 5 decides
  EXPECT_EQ(S(kSignDirection), 7);
  // The old sign is killed but still found, so no new sign is made yet.
  EXPECT_EQ(X(4087), 1764);
}

TEST_F(Traps, DirectionalShotsEndShortOfTheCentreWhenTheSignPointsAtThem) {
  struct Case {
    int direction;
    int matched_frames, unmatched_frames;  // moving frames before the end
  } cases[] = {{0, 9, 15}, {1, 8, 10}, {2, 12, 18}, {3, 12, 14}, {5, 9, 15}, {6, 9, 15}, {7, 5, 11}};
  // +2 pixels moves x by 2 every second frame; -1 (doubled) moves it by 2
  // on the first frame and every second one after.
  EdgeXAbsPos = 1700;
  EdgeYAbsPos = 2042;
  for (const Case& c : cases) {
    for (bool matched : {true, false}) {
      SCOPED_TRACE(testing::Message() << c.direction << (matched ? " matched" : " unmatched"));
      SpriteCount = 0;
      S(kSignDirection) = matched ? c.direction : -1;
      S(kShotDrawn) = 9;
      S(kShotsFired) = 4;
      const int score = Score, energy = Energy;
      DirectionalShot(1, c.direction);
      ASSERT_TRUE(Present(4058));
      int frames = 0;
      while (frames < 40) {
        DirectionalShot(1, c.direction);
        if (!Present(4058)) break;
        ++frames;
      }
      EXPECT_EQ(frames, matched ? c.matched_frames : c.unmatched_frames);
      EXPECT_EQ(S(kShotDrawn), 0);
      EXPECT_EQ(S(kShotsFired), 5);
      EXPECT_EQ(Score - score, matched ? 150 : 0);
      EXPECT_EQ(energy - Energy, matched ? 0 : 500);
    }
  }
  SpriteCount = 0;
  DirectionalShot(1, 4);  // no shot comes from below
  EXPECT_EQ(SpriteCount, 0);
}

}  // namespace
}  // namespace level1test
