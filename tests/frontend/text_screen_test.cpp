// The text-mode routines: the launcher's frame and the bar menu.
#include "frontend/text_screen.h"

#include "frontend_fixture.h"

namespace fetest {
namespace {

using TextScreenTest = FrontEndTest;

TEST_F(TextScreenTest, FrameFillsTheScreenWithoutScrolling) {
  DrawLauncherFrame();
  struct CellCase {
    int column, row, character;
  } cells[] = {
      {0, 0, 201}, {79, 0, 187}, {40, 0, 205},  {0, 1, 186},  {79, 1, 186},  {0, 2, 204},   {79, 2, 185},
      {5, 2, 205}, {0, 23, 186}, {79, 23, 186}, {0, 24, 200}, {78, 24, 205}, {79, 24, 188}, {40, 12, ' '},
  };
  for (const CellCase& c : cells) EXPECT_EQ(Cell(c.column, c.row), c.character) << c.column << "," << c.row;
  // The corner is the last cell of the screen (B800:0F9E); nothing scrolled,
  // so the title is still on row 1.
  EXPECT_EQ(vpc::PeekByte(0xB800, 0x0F9E), 188);
  EXPECT_EQ(Trimmed(1, 1, 79), "VELDORANTH - DEMO");
  for (int row = 0; row < 25; ++row)
    for (int column = 0; column < 80; column += 13) ASSERT_EQ(Attr(column, row), 0x1F) << column << "," << row;
}

TEST_F(TextScreenTest, ClearTextRectBlanksOnlyItsRectangle) {
  DrawLauncherFrame();
  PrintCentered(10, "XXXXXXXXXX");
  ClearTextRect(kWhite, kBlue, 2, 10, 78, 10);
  EXPECT_EQ(Trimmed(10, 1, 79), "");
  EXPECT_EQ(Cell(0, 10), 186);
  EXPECT_EQ(Cell(79, 10), 186);
}

// Each case types its keys, one burst per retrace gap, from the given start.
TEST_F(TextScreenTest, MenuKeys) {
  struct MenuCase {
    const char* what;
    int count, start;
    std::initializer_list<Key> keys;
    int expected;
  } cases[] = {
      {"enter keeps the start", 3, 1, {kEnter}, 1},
      {"down twice", 3, 0, {kDown, kDown, kEnter}, 2},
      {"no wrap at the bottom", 3, 0, {kDown, kDown, kDown, kDown, kEnter}, 2},
      {"no wrap at the top", 3, 2, {kUp, kUp, kUp, kEnter}, 0},
      {"one entry ignores both arrows", 1, 0, {kDown, kUp, kDown, kEnter}, 0},
      {"H and P act as arrows", 4, 0, {Char('P'), Char('P'), Char('H'), kEnter}, 1},
      {"ESC and other keys do nothing", 3, 1, {kEsc, Char('x'), kLeft, kPageDown, kEnter}, 1},
  };
  const char* const entries[] = {"Erster", "Zweiter", "Dritter", "Vierter"};
  for (const MenuCase& c : cases) {
    SCOPED_TRACE(c.what);
    SetTextMenu(entries, c.count, 20);
    Type(c.keys);
    EXPECT_EQ(TextMenu(14, c.start), c.expected);
    EXPECT_TRUE(typist.keys.empty());
  }
}

TEST_F(TextScreenTest, OnlyTheLastKeyOfABurstCounts) {
  const char* const entries[] = {"Erster", "Zweiter", "Dritter"};
  SetTextMenu(entries, 3, 20);
  // Down, down and ENTER all waiting at once: ENTER is the last and counts.
  for (Key k : {kDown, kDown}) {
    vpc::BiosKeyboardStore(static_cast<vpc::u8>(k.character), static_cast<vpc::u8>(k.scan));
  }
  vpc::BiosKeyboardStore(13, 0x1C);
  EXPECT_EQ(TextMenu(14, 0), 0);
}

TEST_F(TextScreenTest, BarFollowsTheSelection) {
  DrawLauncherFrame();
  const char* const entries[] = {"Eins", "Zwei", "Drei"};
  SetTextMenu(entries, 3, 30);
  Type({kDown, kEnter});
  ASSERT_EQ(TextMenu(14, 0), 1);
  const int bar = 39 - 30 / 2;
  EXPECT_EQ(Attr(bar, 15), 0x31);
  EXPECT_EQ(Attr(bar + 29, 15), 0x31);
  EXPECT_EQ(Attr(bar + 30, 15), 0x1F);
  EXPECT_EQ(Attr(bar - 1, 15), 0x1F);
  EXPECT_EQ(Attr(bar, 14), 0x1F);  // the old row is white on blue again
  EXPECT_EQ(Trimmed(14, 1, 79), "Eins");
  EXPECT_EQ(Row(15, 37, 4), "Zwei");  // centred: 39 - 4 / 2
}

}  // namespace
}  // namespace fetest
