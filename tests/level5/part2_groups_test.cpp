// The group monsters of level 5's second part on a sprite fixture: the
// goblins and the jellyfish, the piranha school and its path.
#include <algorithm>
#include <vector>

#include "level5/part2_fixture.h"

namespace level5test {
namespace {

using Part2GroupTest = Part2Test;

const GoblinTrioArgs& kGoblins = Level5Goblins[0];

TEST_F(Part2GroupTest, GoblinsOutsideTheChaseWalkHomeOnlyWhenMoreThanTwoUnitsAway) {
  View(2300, 300);  // left of the chase rectangle
  GoblinTrio(kGoblins);
  ASSERT_TRUE(FirstAlive(7242));
  EXPECT_EQ(Xof(7243), 2534 + 11);
  EXPECT_EQ(SpriteFineX[FindSprite(7243)], 2);
  // Off by (dx units, dy lines): the pixel and line moves toward home.
  struct Case {
    int dx, dy, moved_pixels, moved_lines;
  } cases[] = {{2, 0, 0, 0}, {3, 0, -2, 0}, {-3, 0, 2, 0}, {0, 2, 0, 0}, {0, -3, 0, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "off by " << c.dx << ", " << c.dy);
    SpriteX[FindSprite(7242)] = 2534 + c.dx;
    SpriteFineX[FindSprite(7242)] = 0;
    SpriteY[FindSprite(7242)] = 495 + c.dy;
    const int hand_x = Pixel(7243), hand_y = Yof(7243);
    GoblinTrio(kGoblins);
    EXPECT_EQ(Pixel(7242), 2 * (2534 + c.dx) + c.moved_pixels);
    EXPECT_EQ(Yof(7242), 495 + c.dy + c.moved_lines);
    // The hand goes along with the body.
    EXPECT_EQ(Pixel(7243), hand_x + c.moved_pixels);
    EXPECT_EQ(Yof(7243), hand_y + c.moved_lines);
  }
}

TEST_F(Part2GroupTest, GoblinsBounceInTheirBoxAndFireAtTheHerosHeight) {
  View(2450, 440);  // inside the chase rectangle
  GoblinTrio(kGoblins);
  // Goblin 1 (steps 2, 2) moving left reaches the box's left edge and turns.
  SpriteX[FindSprite(7242)] = 2407;
  SpriteFineX[FindSprite(7242)] = 0;
  SpriteY[FindSprite(7242)] = 520;
  S(kGoblin1XDir) = 0;
  GoblinTrio(kGoblins);
  EXPECT_EQ(Pixel(7242), 2 * 2407 - 2);
  GoblinTrio(kGoblins);
  EXPECT_EQ(S(kGoblin1XDir), 1) << "at the edge: turned, no move";
  EXPECT_EQ(Pixel(7242), 2 * 2407 - 2);
  // Firing: body 52..54 lines below the view and its shot gone (the one of
  // the first frame, at y 493, is taken away).
  KillSprite(7251);
  Reap();
  S(kGoblin1Cooldown) = 0;
  S(kGoblin1YDir) = 1;  // moving down, 2 lines a frame
  SpriteY[FindSprite(7242)] = 440 + 48;
  GoblinTrio(kGoblins);
  EXPECT_FALSE(FirstAlive(7251)) << "y 490 is not yet in the firing band";
  GoblinTrio(kGoblins);
  ASSERT_TRUE(FirstAlive(7251));
  EXPECT_EQ(S(kGoblin1Cooldown), -8);
  EXPECT_EQ(S(kGoblin1ShotDir), 0) << "a goblin left of X + 70 fires right";
  const int shot_x = Xof(7251);
  GoblinTrio(kGoblins);
  EXPECT_EQ(Xof(7251), shot_x + 2);
  // Six hits burst it for good.
  S(kGoblin1Hits) = 6;
  GoblinTrio(kGoblins);
  EXPECT_EQ(S(kGoblin1Hits), -1);
  EXPECT_FALSE(FirstAlive(7242));
}

const JellyfishTrioArgs& kJellyfish = Level5Jellyfish[0];

TEST_F(Part2GroupTest, JellyfishDashAwayWhenShotAndOnlyTheOthersTurnWhileDashing) {
  View(2600, 900);
  JellyfishTrio(kJellyfish);
  ASSERT_TRUE(FirstAlive(7295) && FirstAlive(7296));
  EXPECT_EQ(Xof(7296), Xof(7295) + 10);
  // A shot from a hero facing left: dash 25, 4 units left a frame.
  HeroFacing = 0;
  const int shot = AddShot(Xof(7295) + 4, Yof(7295) + 10);
  EXPECT_EQ(Level5ShotHitSprite(shot, 0), 1);
  EXPECT_EQ(S(kJellyfish1Dash), 25);
  EXPECT_EQ(S(kJellyfish1Hits), 1);
  const int x = Xof(7295);
  JellyfishTrio(kJellyfish);
  EXPECT_EQ(Xof(7295), x - 4);
  EXPECT_EQ(Xof(7296), x - 4 + 10);
  EXPECT_EQ(S(kJellyfish1Dash), 24);
  // Turning toward the hero when left of X + 46.
  struct Case {
    int jellyfish, dash, xdir_after;
  } cases[] = {{0, 10, 0}, {0, 0, 1}, {1, 10, 1}, {2, -10, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "jellyfish " << c.jellyfish + 1 << " dash " << c.dash);
    const int left = kJellyfish.keys[c.jellyfish][0];
    SpriteX[FindSprite(left)] = 2600 + 40;
    SpriteY[FindSprite(left)] = 960;
    S(kJellyfish.dir_slots[c.jellyfish][0]) = 0;
    S(kJellyfish.dash_slots[c.jellyfish]) = c.dash;
    JellyfishTrio(kJellyfish);
    EXPECT_EQ(S(kJellyfish.dir_slots[c.jellyfish][0]), c.xdir_after);
  }
}

TEST_F(Part2GroupTest, PiranhaSchoolFollowsItsPathAndDoesNotStartFarEast) {
  EXPECT_EQ(PiranhaPath[0].x, 2924);
  EXPECT_EQ(PiranhaPath[0].y, 2128);
  EXPECT_EQ(PiranhaPath[0].fine, 2);
  EXPECT_EQ(PiranhaPath[298].x, 2712);
  EXPECT_EQ(PiranhaPath[298].y, 2272);
  EXPECT_EQ(PiranhaPath[298].fine, 0);
  View(2500, 2300);
  const auto call = Part2Frame;
  call();
  ASSERT_TRUE(FirstAlive(7027));
  EXPECT_EQ(Xof(7027), 2926);
  EXPECT_EQ(SpriteField(SpriteHeight, FindSprite(7027)), 16);
  EXPECT_EQ(S(kPiranhaSchoolCounter), -80) << "the first piranha waits out the pause";
  for (int i = 0; i < 80; ++i) call();
  EXPECT_EQ(Xof(7027), 2926);
  call();
  EXPECT_EQ(Xof(7027), 2924);
  EXPECT_EQ(Yof(7027), 2128);
  EXPECT_EQ(SpriteFineX[FindSprite(7027)], 2);
  for (int i = 0; i < 24; ++i) call();
  EXPECT_TRUE(FirstAlive(7028)) << "the second starts at 25";
  for (int i = 0; i < 298 - 24; ++i) call();
  EXPECT_EQ(Xof(7027), 2712);
  EXPECT_EQ(Yof(7027), 2272);
  // With the view at X 2806 the school never starts: it keeps pausing.
  ResetSpriteTable();
  S(kPiranhaSchoolCounter) = 0;
  View(2806, 2300);
  for (int i = 0; i < 200; ++i) {
    call();
    ASSERT_FALSE(FirstAlive(7027));
  }
  EXPECT_LT(S(kPiranhaSchoolCounter), 0);
}

}  // namespace
}  // namespace level5test
