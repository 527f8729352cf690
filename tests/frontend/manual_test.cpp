// The manual viewer: its window, its keys and its use of MegaBuffer.
#include "frontend/manual.h"

#include <algorithm>
#include <filesystem>
#include <string>

#include "frontend/text_screen.h"
#include "frontend_fixture.h"
#include "machine/dos.h"

namespace fetest {
namespace {

// Each test gets newly allocated arenas with a 100-unit block already taken from MegaBuffer, and
// the destructor frees them, so every MegaFill comparison starts from a known, non-empty fill.
class ManualTest : public FrontEndTest {
 protected:
  ManualTest() {
    EXPECT_TRUE(AllocateArenas());
    MegaAlloc(100);  // the viewer gives back only its own block
  }
  ~ManualTest() override { FreeArenas(); }

  // A manual of n lines "Zeile 0" .. "Zeile n-1", CR LF ended, in menu_dta.
  void WriteLines(int n) {
    std::string text;
    for (int i = 0; i < n; ++i) text += "Zeile " + std::to_string(i) + "\r\n";
    WriteManual(text);
  }
  // Writes the file into menu_dta and then changes into that directory, so a caller that writes
  // again in a loop must change back to ".." first.
  void WriteManual(const std::string& text) {
    testutil::WriteFile(fx.root / "menu_dta" / "anleitun.txt", text);
    ASSERT_TRUE(vpc::DosChDir("menu_dta"));
  }
  // The top line after the keys: row 0 just before the closing ESC.
  std::string TopAfter(std::initializer_list<Key> keys) {
    // Screens are cleared so that back() below is the last screen captured in this run.
    typist.capture = true;
    typist.screens.clear();
    Type(keys);
    // The closing ESC is always queued after the case's keys, so the viewer returns and the last
    // captured screen is the one just before it.
    Type({kEsc});
    ShowTextFile("anleitun.txt");
    const std::string row = typist.screens.back().substr(0, 80);
    const auto end = row.find_last_not_of(' ');
    // Column 0 is a blank margin, so the text starts at column 1; for " Zeile 11" followed by
    // blanks, end is 8 and substr(1, 8) gives "Zeile 11".
    return end == std::string::npos ? "" : row.substr(1, end);
  }
};

// Each case writes a new file, so the top line starts at 0 every time; for example, 35 lines with
// two page-downs give 20, which is then held to 25, ten lines before the end.
TEST_F(ManualTest, KeysMoveTheTopLine) {
  struct KeyCase {
    const char* what;
    int lines;
    std::initializer_list<Key> keys;
    int top;
  } cases[] = {
      {"down stops at the last line",
       12,
       {kDown, kDown, kDown, kDown, kDown, kDown, kDown, kDown, kDown, kDown, kDown, kDown, kDown, kDown},
       11},
      {"up stops at 0", 30, {kDown, kUp, kUp, kUp}, 0},
      {"page down by 20", 100, {kPageDown}, 20},
      {"page down stops ten before the end", 35, {kPageDown, kPageDown}, 25},
      {"page down beyond that moves back",
       35,
       {kDown, kDown, kDown, kDown, kDown, kDown, kDown, kDown, kDown,    kDown, kDown,
        kDown, kDown, kDown, kDown, kDown, kDown, kDown, kDown, kDown,    kDown, kDown,
        kDown, kDown, kDown, kDown, kDown, kDown, kDown, kDown, kPageDown},
       25},
      {"page up from 5 goes to 0", 100, {kDown, kDown, kDown, kDown, kDown, kPageUp}, 0},
      {"page up by 20", 100, {kPageDown, kPageDown, kPageUp}, 20},
      {"fewer than 10 lines: page down stays at 0", 6, {kPageDown}, 0},
      {"H and P scroll like the arrows", 30, {Char('P'), Char('P'), Char('H')}, 1},
      {"other keys do nothing", 30, {Char('x'), kLeft, kEnter}, 0},
  };
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(c.what);
    WriteLines(c.lines);
    EXPECT_EQ(TopAfter(c.keys), "Zeile " + std::to_string(c.top));
    // WriteLines has changed into menu_dta, so each case steps back out before the next write.
    ASSERT_TRUE(vpc::DosChDir(".."));
  }
}

TEST_F(ManualTest, WindowCutsLongLinesAndFollowsTabsAndCarriageReturns) {
  const std::string long_line = std::string(78, 'a') + "bcdef";
  const std::string tab_at_75 = std::string(75, 'x') + "\tSEEN?";
  WriteManual(long_line + "\r\n" + tab_at_75 + "\r\n" + "A\tB\r\n" + "C\rD\r\n" + "last");
  std::vector<std::string> rows;
  // The screen while the viewer runs, read at the first key.
  struct Reader : vpc::HostSink {
    Typist* typist;
    std::vector<std::string>* rows;
    // Rows are read only on the first retrace; the call is then passed on to the typist so its
    // queued keys still arrive.
    void OnRetrace(std::uint64_t n) override {
      if (rows->empty())
        for (int row = 0; row < 25; ++row) rows->push_back(Row(row));
      typist->OnRetrace(n);
    }
  } reader;
  reader.typist = &typist;
  reader.rows = &rows;
  vpc::SetHostSink(&reader);
  Type({kEsc});
  ShowTextFile("anleitun.txt");
  ASSERT_EQ(rows.size(), 25u);
  EXPECT_EQ(rows[0], " " + std::string(78, 'a') + "b");     // text column 79 on is dropped
  // After 75 x's the TAB's next stop, 83, lies past the 80-column row, so "SEEN?" is never drawn
  // and the rest of the row is blank.
  EXPECT_EQ(rows[1], " " + std::string(75, 'x') + "    ");  // the TAB jumps to column 83
  EXPECT_EQ(rows[2].substr(0, 12), " A        B ");         // TAB: from column 1 to 9
  EXPECT_EQ(rows[3].substr(0, 4), " CD ");
  EXPECT_EQ(rows[4].substr(0, 6), " last ");
  EXPECT_EQ(rows[5], std::string(80, ' '));
  EXPECT_EQ(rows[22], std::string(80, '\xCD'));
  EXPECT_NE(rows[23].find("Zeilenweise scrollen: Pfeil hoch/runter, Bildschirmweise: PageUp/Down"), std::string::npos);
  EXPECT_NE(rows[24].find("Zur\x81"
                          "ck mit ESCAPE"),
            std::string::npos);
  // Closing clears the whole screen.
  for (int row = 0; row < 25; ++row) EXPECT_EQ(Row(row), std::string(80, ' ')) << row;
}

// Three runs in a row show that the fill returns to the same level each time rather than creeping
// up.
TEST_F(ManualTest, MegaBufferFillIsGivenBackEveryTime) {
  WriteLines(40);
  const std::int32_t fill = MegaFill;
  for (int i = 0; i < 3; ++i) {
    Type({kPageDown, kDown, kEsc});
    ShowTextFile("anleitun.txt");
    EXPECT_EQ(MegaFill, fill);
  }
}

TEST_F(ManualTest, MissingFileIsSaidUntilEsc) {
  // The directory is made but left empty, so the viewer finds no manual.
  ASSERT_TRUE(vpc::DosMkDir("menu_dta"));
  ASSERT_TRUE(vpc::DosChDir("menu_dta"));
  std::string row10;
  struct Reader : vpc::HostSink {
    Typist* typist;
    std::string* row10;
    void OnRetrace(std::uint64_t n) override {
      if (row10->empty()) *row10 = Row(10);
      typist->OnRetrace(n);
    }
  } reader;
  reader.typist = &typist;
  reader.row10 = &row10;
  vpc::SetHostSink(&reader);
  // ESC is the only key that ends the message; Enter and Down before it must be consumed without
  // effect, which the empty key queue checks.
  Type({kEnter, kDown, kEsc});
  const std::int32_t fill = MegaFill;
  ShowTextFile("anleitun.txt");
  EXPECT_TRUE(typist.keys.empty());
  EXPECT_EQ(row10.substr(25, 29), "Die Datei ANLEITUN.TXT fehlt.");  // 39 - 29 / 2
  EXPECT_EQ(MegaFill, fill);
}

// A manual larger than MegaBuffer can hold (2 GiB and more among them,
// beyond a signed 32-bit size) stops the program naming the file, before
// anything is read.
TEST_F(ManualTest, ManualTooLargeForTheArenaStopsNamingTheFile) {
  WriteManual("");
  // The sizes tried are one byte over room, 3,000,000, 2^31 and 2^32.
  const long room = MegaRoom() - 2;
  for (std::uintmax_t size :
       {std::uintmax_t(room) + 1, std::uintmax_t(3000000), std::uintmax_t(2147483648u), std::uintmax_t(4294967296u)}) {
    std::filesystem::resize_file(fx.root / "menu_dta" / "anleitun.txt", size);
    const std::int32_t fill = MegaFill;
    typist.Clear();
    try {
      ShowTextFile("anleitun.txt");
      // Reaching this line means ShowTextFile returned instead of ending the program with
      // ProgramExit.
      ADD_FAILURE() << size << ": the viewer returned";
    } catch (const vpc::ProgramExit& exit) {
      EXPECT_EQ(exit.code, 1);
    }
    // The message caps the size at 4294967295, so a 4294967296-byte file is reported as
    // 4294967295.
    const std::string shown = std::to_string(std::min<std::uintmax_t>(size, 4294967295u));
    EXPECT_NE(typist.Text().find("MegaBuffer OVERFLOW !\n\nanleitun.txt: " + shown + " bytes, larger than the " +
                                 std::to_string(room) + " bytes the game can hold"),
              std::string::npos)
        << typist.Text();
    EXPECT_EQ(MegaFill, fill);
  }
}

TEST_F(ManualTest, CountLinesCountsLineFeedsBeforeTheNul) {
  struct CountCase {
    std::string text;
    int lines;
  } cases[] = {{"", 0}, {"ohne Ende", 0}, {"a\r\nb\r\n", 2}, {"a\nb", 1}, {std::string("a\n\0b\n", 5), 1}};
  for (const CountCase& c : cases) {
    // CountLines stops at the appended NUL, and an embedded NUL ends the count early: "a\n\0b\n"
    // gives 1.
    std::string copy = c.text + '\0';
    std::uint8_t* p = reinterpret_cast<std::uint8_t*>(copy.data());
    EXPECT_EQ(CountLines(&p), c.lines) << c.text;
  }
}

}  // namespace
}  // namespace fetest
