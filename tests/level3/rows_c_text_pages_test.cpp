// The pages of the second part's two texts as the player sees them: the
// knight's three pages after his freeing and the rock's four. Each page's
// three lines stand in the text's box, 12 lines apart; a page is taken down
// by redrawing the box's 16 x 2 map cells (which hold all three lines), and
// the next page comes 4 frames later. Fire takes a page down from its fifth
// frame on; untouched, the talk counter takes it down when it reaches 200,
// counting on from what the last page left it (43 and 82 after the knight's
// first two pages; 46, 86 and 5 after the rock's first three).
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/blocks.h"
#include "engine/scroller.h"
#include "part2_fixture.h"
#include "platform/controls.h"

namespace level3test {
namespace {

struct TextCase {
  const char* name;
  bool knight;  // else the rock
  int column, row;
  int view_x, view_y;
  std::vector<std::string> firsts;  // the first letters of each page's three lines
  bool fire;                        // fire held in every frame
  // Frames from the first page's frame: page k drawn, page k taken down, and
  // the frame the text is over.
  std::vector<int> drawn, taken_down;
  int over;
};

std::vector<TextCase> Cases() {
  const std::vector<std::string> knight = {"Msg", "DeS", "SSD"};
  const std::vector<std::string> rock = {"Ebd", "FDw", "mWk", "sDG"};
  return {
      {"knight_fire", true, 401, 85, 3300, 1318, knight, true, {0, 9, 18}, {5, 14, 23}, 27},
      {"knight_untouched", true, 401, 85, 3300, 1318, knight, false, {0, 207, 372}, {203, 368, 494}, 498},
      {"rock_fire", false, 470, 69, 3900, 1060, rock, true, {0, 9, 18, 27}, {5, 14, 23, 32}, 36},
      {"rock_untouched", false, 470, 69, 3900, 1060, rock, false, {0, 207, 369, 491}, {203, 365, 487, 690}, 694},
  };
}

void PrintTo(const TextCase& c, std::ostream* os) { *os << c.name; }

class TextPages : public Part2Test, public ::testing::WithParamInterface<TextCase> {
 protected:
  void SetUp() override {
    Part2Test::SetUp();
    // Every letter's glyph 8 x 8 in a colour of its own.
    const std::string letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZaem";
    for (std::size_t i = 0; i < letters.size(); ++i) {
      bool wide = false;
      const int glyph = PlayfieldGlyph(letters[i], &wide);
      colours_[glyph] = 150 + int(i);
      CommonTable[glyph] = rulestest::Image(8, 8, 150 + int(i));
    }
  }
  int Colour(char c) {
    bool wide = false;
    return colours_[PlayfieldGlyph(c, &wide)];
  }
  // Whether the page's three lines start at the box's cell, 0, 12 and 24
  // lines down: each first glyph's top row there and nothing of it a line
  // above.
  bool Stands(int column, int row, const std::string& firsts) {
    constexpr int kLine = 108;
    const int a = MapCellScreenOffset(column, row);
    for (int line = 0; line < 3; ++line) {
      const int top = a + kLine * 12 * line, colour = Colour(firsts[std::size_t(line)]);
      if (rulestest::VideoPixel(top, 0) != colour || rulestest::VideoPixel(top - kLine, 0) == colour) return false;
    }
    return true;
  }
  int PageShown(const TextCase& c) {
    for (std::size_t p = 0; p < c.firsts.size(); ++p)
      if (Stands(c.column, c.row, c.firsts[p])) return int(p) + 1;
    return 0;
  }
  // Whether the block queue holds the box's 16 x 2 cells, each once with its
  // map block, and nothing else.
  bool BoxQueued(const TextCase& c) {
    if (BlockReplaceCount != 32) return false;
    std::map<std::pair<int, int>, int> seen;
    for (int i = 0; i < BlockReplaceCount; ++i) {
      const BlockReplacement& b = BlockReplaceQueue[i];
      const int column = b.column, row = b.row + 1;
      if (column < c.column || column > c.column + 15 || row < c.row || row > c.row + 1) return false;
      if (Cell(column, row) != std::make_pair(b.sheet, b.tile)) return false;
      seen[{column, row}] += 1;
    }
    return seen.size() == 32;
  }
  std::map<int, int> colours_;
};

TEST_P(TextPages, EachPageStandsInTheBoxUntilTakenDownAndTheNextComesFourFramesLater) {
  const TextCase& c = GetParam();
  View(c.view_x, c.view_y);
  if (c.knight) {
    Carry(28);
    KnightCarriesHero();  // freed: 64 frames of change, then his speech
    for (int f = 0; f < 64; ++f) TalkKnight();
    ClearBlockQueue();
    ASSERT_EQ(S(kKnightTextPage), 0);
  }
  TalkFrames = 0;
  const int pages = int(c.firsts.size());
  const Slot page_slot = c.knight ? kKnightTextPage : kRockTextPage;
  std::vector<int> drawn, taken_down;
  int shown = 0, over = -1;
  for (int f = 0; f < 800 && over < 0; ++f) {
    JoyFire1 = c.fire ? 0 : 1;
    JoyX = JoyY = 12345;
    if (c.knight) TalkKnight();
    else ShowRockText();
    ASSERT_EQ(JoyX, StickRightRest) << f;  // the hero stands while the text runs
    ASSERT_EQ(JoyY, StickUpEdge) << f;
    const int now = PageShown(c);
    if (now != shown) {
      EXPECT_EQ(now, shown + 1) << "frame " << f;
      drawn.push_back(f);
      shown = now;
    }
    if (BlockReplaceCount > 0) {
      EXPECT_TRUE(BoxQueued(c)) << "frame " << f << ": " << BlockReplaceCount << " cells";
      taken_down.push_back(f);
    }
    ClearBlockQueue();
    if (S(page_slot) == -1) over = f;
  }
  EXPECT_EQ(shown, pages);
  EXPECT_EQ(drawn, c.drawn);
  EXPECT_EQ(taken_down, c.taken_down);
  EXPECT_EQ(over, c.over);
  EXPECT_EQ(TalkFrames, 0);
  if (c.knight) {
    EXPECT_EQ(S(kKnightTalk), -2);
    EXPECT_EQ(IsSamplePlaying(203), c.fire ? 0 : 1);  // a skipped last page cuts his speech
  }
}

INSTANTIATE_TEST_SUITE_P(Texts, TextPages, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<TextCase>& i) { return std::string(i.param.name); });

}  // namespace
}  // namespace level3test
