// The runner figure of level 6 on the display pages: what the hero's erase
// step restores is exactly where the figure was drawn, so a running figure
// leaves no trail on the scrolling background.
#include "engine/game_state.h"
#include "engine/render.h"
#include "engine/rules_fixture.h"

namespace level6test {
namespace {

constexpr int kFigureColour = 250;
constexpr int kPageBytes = 17604;

int FigurePixelsOnPage(int page) {
  int count = 0;
  for (int plane = 0; plane < 4; ++plane)
    for (int o = 0; o < kPageBytes; ++o)
      count += rulestest::VideoPixel(PageBase + kPageBytes * page + o, plane) == kFigureColour ? 1 : 0;
  return count;
}

class RunnerFigure : public rulestest::RulesTest {};

TEST_F(RunnerFigure, IsErasedWhereItWasDrawn) {
  for (int s = 150; s <= 167; ++s) ImageSlots[s] = rulestest::Image(60, 51, kFigureColour);
  HeroOwnFigure = 0;
  HeroShown = 1;
  for (int fine_x = 0; fine_x < 4; ++fine_x) {
    SCOPED_TRACE(fine_x);
    rulestest::FillVideo(0);
    SetPosition({.hero_x = 643,
                 .edge_x = 1078,
                 .edge_y = 274,
                 .display_offset = 8954,
                 .page_flip_counter = 59,
                 .hor_fine_step = 8,
                 .hor_byte_offset = 476,
                 .pel_panning = 0,
                 .page_base = 12852,
                 .fine_x = fine_x});
    for (int page = 0; page < 2; ++page) {
      const int a = HeroDrawAddress(page);
      DrawHero(a, page);
      EXPECT_EQ(FigurePixelsOnPage(page), 60 * 51);
      HeroEraseAddress(page) = a;
      EraseHeroOnPage(page);
      EXPECT_EQ(FigurePixelsOnPage(page), 0);
    }
  }
}

}  // namespace
}  // namespace level6test
