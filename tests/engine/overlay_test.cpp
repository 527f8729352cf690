// The hero overlay: its place relative to the hero, its animation and its
// removal from both pages.
#include "engine/overlay.h"

#include <gtest/gtest.h>

#include "world_fixture.h"

namespace {

using enginetest::World;

// Fixture with the view placed and started, and four 16 x 16 overlay frames in the overlay's frame
// table.
class Overlay : public World {
 protected:
  void SetUp() override {
    World::SetUp();
    PlaceView();
    StartView();
    for (int i = 0; i < 4; ++i) OverlayFrames[i] = SpriteImageOf(16, 16, std::uint8_t(240 + 2 * i));
  }
};

TEST_F(Overlay, PositionCases) {
  struct Case {
    const char* name;
    int width, height, facing, state, walk, mode, add_veh_y;
    int shift;  // bytes from the 16 x 16 overlay's place of the plain case
  };
  // Shifts count 108 bytes a row: ducking's 540 is 5 rows down and walk frame 7's 216 is 2 rows;
  // the 24 x 32 overlay is 2 bytes (8 pixels) further left and 16 rows higher.
  const Case cases[] = {
      {"plain", 16, 16, 1, 3, 0, 1, 0, 0},          {"24x32 grows up and left", 24, 32, 1, 3, 0, 1, 0, -2 - 16 * 108},
      {"facing left", 16, 16, 0, 3, 0, 1, 0, -1},   {"ducking", 16, 16, 1, 5, 0, 1, 0, 540},
      {"walk frame 5", 16, 16, 1, 3, 5, 1, 0, 108}, {"walk frame 7", 16, 16, 1, 3, 7, 1, 0, 216},
      {"walk frame 9", 16, 16, 1, 3, 9, 1, 0, 108}, {"free mode", 16, 16, 0, 5, 7, 0, 12, 12 * 108},
  };
  FineX = 1;  // fine pixel 3: no carry
  const int plain = PageBase + DisplayOffset - 1744;
  for (const Case& c : cases) {
    // Marks the overlay off, as a detach leaves it, so that each case's attach takes its size; an
    // attach while it is on changes nothing.
    OverlayOff = 1;
    AttachHeroOverlaySized(1, 0, c.width, c.height);
    HeroFacing = c.facing;
    MovementState = c.state;
    HeroWalkFrame = c.walk;
    CameraMode = c.mode;
    AddVehY = c.add_veh_y;
    DrawHeroOverlay(1);
    EXPECT_EQ(OverlayDrawnAt[1], plain + 17604 + c.shift) << c.name;
    EXPECT_EQ(OverlayErasedPage[1], 0) << c.name;
  }
  // The fine pixel is FineX + 2 with the carry into the byte.
  OverlayOff = 1;
  AttachHeroOverlay(1, 0);
  HeroFacing = 1;
  MovementState = 3;
  HeroWalkFrame = 0;
  CameraMode = 1;
  AddVehY = 0;
  // FineX 2 gives fine pixel 4, which carries into the next byte: the plain place plus 1.
  FineX = 2;
  DrawHeroOverlay(0);
  EXPECT_EQ(OverlayDrawnAt[0], plain + 1);
}

// With 0 ticks the frame moves on at every drawn page and wraps after the 3 frames; with 2 ticks
// it changes more slowly.
TEST_F(Overlay, FramesChangeByTheTicksPerDrawnPage) {
  AttachHeroOverlay(3, 0);
  std::vector<int> frames;
  for (int page = 0; page < 5; ++page) {
    DrawHeroOverlay(page % 2);
    frames.push_back(OverlayFrame);
  }
  EXPECT_EQ(frames, (std::vector<int>{1, 2, 0, 1, 2}));
  DetachHeroOverlay();
  AttachHeroOverlay(3, 2);
  frames.clear();
  for (int page = 0; page < 7; ++page) {
    DrawHeroOverlay(page % 2);
    frames.push_back(OverlayFrame);
  }
  EXPECT_EQ(frames, (std::vector<int>{0, 0, 1, 1, 1, 2, 2}));
}

TEST_F(Overlay, AttachingTwiceChangesNothing) {
  AttachHeroOverlay(3, 1);
  AttachHeroOverlaySized(2, 5, 24, 32);
  EXPECT_EQ(OverlayFrameCount, 3);
  EXPECT_EQ(OverlayTicks, 1);
  EXPECT_EQ(OverlayWidth, 16);
}

TEST_F(Overlay, DetachRightAfterAttachRestoresNothingAndADrawnOverlayIsErased) {
  AttachHeroOverlay(1, 0);
  // Map mask to all four planes, so the poke below writes the same byte into each plane.
  vpc::outp(0x3C4, 2);
  vpc::outp(0x3C5, 0x0F);
  const int place = PageBase + DisplayOffset - 1744;
  vpc::PokeByte(0xA000, std::uint32_t(place + 3), 0x77);
  DetachHeroOverlay();
  EXPECT_EQ(vpc::VgaPlaneByte(0, std::uint32_t(place + 3)), 0x77);
  EXPECT_EQ(OverlayOff, 1);

  AttachHeroOverlay(1, 0);
  // Two frames, so that the overlay is drawn on a page before it is detached.
  RenderFrame();
  RenderFrame();
  const int p = DrawPage;
  ASSERT_EQ(OverlayErasedPage[p], 0);
  const int drawn = OverlayDrawnAt[p];
  EXPECT_EQ(vpc::VgaPlaneByte(3, std::uint32_t(drawn)), 241);
  DetachHeroOverlay();
  EXPECT_NE(vpc::VgaPlaneByte(3, std::uint32_t(drawn)), 241);
  // The detach erases the overlay from both pages.
  EXPECT_EQ(OverlayErasedPage[0], 1);
  EXPECT_EQ(OverlayErasedPage[1], 1);
}

}  // namespace
