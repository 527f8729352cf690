// When the guardian angel's protection ends, the angel that circled the hero
// leaves no picture behind on either page: its last drawings are painted over
// with the background before the rising angel flies off.
#include <gtest/gtest.h>

#include <vector>

#include "engine/marker_angel.h"
#include "world_fixture.h"

namespace {

using enginetest::World;

class AngelErase : public World {
 protected:
  void SetUp() override {
    World::SetUp();
    PlaceView();
    StartView();
  }
  // Bytes of the angel's colours (190..194) in the 16 x 16 box drawn at
  // `place`, over all four planes and one byte more for the fine pixel.
  static int AngelBytesAt(int place) {
    int n = 0;
    for (int line = 0; line < 16; ++line)
      for (int b = 0; b < 5; ++b)
        for (int q = 0; q < 4; ++q) {
          const int v = vpc::VgaPlaneByte(q, std::uint32_t(place + 108 * line + b));
          if (v >= 190 && v <= 194) ++n;
        }
    return n;
  }
};

TEST_F(AngelErase, TheCirclingAngelIsWipedFromThePageWhenItFliesOff) {
  ProtectionEnded = 0;
  AngelAbsent = 0;
  ProtectionTimer = 10;
  AngelFrame = 1;
  for (int i = 0; i < 4; ++i) {  // the angel circles: drawn on both pages
    UpdateAngelSprite();
    RenderFrame();
  }
  ASSERT_EQ(AngelErasedPage[0], 0);
  ASSERT_EQ(AngelErasedPage[1], 0);
  const int drawn[2] = {AngelDrawnAt[0], AngelDrawnAt[1]};
  // The pages on which its last drawing still shows.
  std::vector<int> showing;
  for (int p = 0; p < 2; ++p)
    if (AngelBytesAt(drawn[p]) > 0) showing.push_back(p);
  ASSERT_FALSE(showing.empty());

  while (ProtectionEnded == 0) UpdateAngelSprite();
  for (int p : showing) EXPECT_EQ(AngelBytesAt(drawn[p]), 0) << "page " << p << " still shows the angel";
  EXPECT_GE(FindSprite(1235), 0);  // and the rising angel is on its way
}

}  // namespace
