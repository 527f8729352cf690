// Level 1's shooting gallery behind its door in the tombs: it opens in seven
// frames, shoots for 399, closes in seven and rests 200 frames while the hero
// stays left of x 575; with the formation that counts its shots it shoots on
// until three lower shots have gone by.
#include <vector>

#include "tombs_fixture.h"

namespace level1test {
namespace {

class Gallery : public TombsFixture {
 protected:
  void SetUp() override {
    TombsFixture::SetUp();
    S(kGalleryEnergyTaken) = 1;  // extra 12 taken: the gallery works
  }
  // One upper-tombs frame in front of the gallery.
  static void Frame() { Upper(500, 600); }
  static std::vector<Cell> Door() { return {MapCell(59, 47), MapCell(59, 48), MapCell(59, 49)}; }
};

TEST_F(Gallery, OpensShootsClosesAndRests) {
  V(kLevel1FormationC) = 0;
  int opened = 0, closing = 0, resting = 0, reopened = 0, upper_shot = 0, lower_shot = 0;
  std::vector<Cell> door_open, door_shut;
  for (int f = 1; f <= 700 && reopened == 0; ++f) {
    const int phase = S(kGalleryPhase);
    Frame();
    const int now = S(kGalleryPhase);
    if (opened == 0 && now == 1) {
      opened = f;
      door_open = Door();
    }
    if (closing == 0 && phase >= 400 && S(kGalleryDoor) == 1) closing = f;
    if (resting == 0 && now == -200) {
      resting = f;
      door_shut = Door();
    }
    if (resting != 0 && reopened == 0 && now == 0) reopened = f;
    if (upper_shot == 0 && FindSprite(4047) >= 0) upper_shot = f;
    if (lower_shot == 0 && FindSprite(4048) >= 0) lower_shot = f;
  }
  EXPECT_EQ(opened, 7);
  EXPECT_EQ(upper_shot, 7 + 80);  // the shot clocks run once it is open
  EXPECT_EQ(lower_shot, 7 + 125);
  EXPECT_EQ(closing, 7 + 399 + 1);
  EXPECT_EQ(resting, 7 + 399 + 7);
  EXPECT_EQ(reopened, 7 + 399 + 7 + 200);
  // The door's column 59 from row 47 down: its three blocks once open, what
  // lay behind it once it has sunk again.
  EXPECT_EQ(door_open, (std::vector<Cell>{{6, 37}, {6, 57}, {6, 77}}));
  EXPECT_EQ(door_shut, (std::vector<Cell>{{8, 73}, {8, 10}, {8, 30}}));
}

TEST_F(Gallery, TheCountingFormationShootsUntilThreeLowerShotsHaveGone) {
  V(kLevel1FormationC) = 1;
  for (int f = 1; f <= 8; ++f) Frame();
  EXPECT_EQ(S(kGalleryCounting), 1);
  EXPECT_EQ(S(kGalleryShotA), -40 + 1);  // held back 40 frames, then counted
  S(kGalleryPhase) = 450;                // past the plain gallery's 400 frames
  S(kGalleryShotsLeftB) = 2;
  Frame();
  EXPECT_EQ(S(kGalleryPhase), 451);  // still shooting
  EXPECT_EQ(S(kGalleryDoor), 0);
  S(kGalleryShotsLeftB) = 3;
  Frame();
  EXPECT_EQ(S(kGalleryPhase), 451);
  EXPECT_EQ(S(kGalleryDoor), 1);  // the door starts to sink
}

}  // namespace
}  // namespace level1test
