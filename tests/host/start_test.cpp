// What a player meets at the start and the end of a run: where the data is
// looked for, the blank disk a missing --floppy file becomes, and the game's
// last words decoded for the terminal.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "host/options.h"
#include "host/stop_message.h"
#include "machine/bios.h"
#include "machine/clock.h"
#include "machine/dos.h"
#include "machine/floppy.h"
#include "machine/interrupts.h"
#include "machine/machine.h"
#include "machine/text_font.h"
#include "machine/vga.h"
#include "test_util.h"

namespace {

namespace fs = std::filesystem;

// FindDataRoot ranks three candidates: the program's folder itself, then its "data" subfolder,
// then the generated path. Each step below adds a candidate of higher rank. Folder names that
// differ only in case (L1_DTA, l1_dta) both count.
TEST(DataRoot, TheProgramsFolderThenItsDataFolderThenTheGeneratedSet) {
  testutil::TempDir dir;
  const fs::path program = dir / "bin";
  fs::create_directories(program);
  const std::string generated = (dir / "generated").string();
  EXPECT_EQ(host::FindDataRoot(program.string(), generated), generated) << "nothing beside the program";
  fs::create_directories(program / "data" / "L1_DTA");
  EXPECT_EQ(host::FindDataRoot(program.string(), generated), (program / "data").string());
  fs::create_directories(program / "l1_dta");
  EXPECT_EQ(host::FindDataRoot(program.string(), generated), program.string()) << "the folder itself first";
  // An empty program path gives no candidate beside the program, so the generated path wins.
  EXPECT_EQ(host::FindDataRoot("", generated), generated);
  // A file named like the folder is no data root.
  testutil::WriteFile(dir / "other" / "l1_DTA", "x");
  // Only a folder named l1_DTA makes a data root; a plain file of that name does not.
  EXPECT_FALSE(host::IsDataRoot((dir / "other").string()));
}

TEST(DataRoot, AFolderWithoutTheGamesFoldersIsRefusedAtTheStart) {
  testutil::TempDir dir;
  const std::string root = dir.str();
  const char* argv[] = {"veldoranth", "--data", root.c_str()};
  try {
    // The --data folder is checked while the options are parsed, so a bad root fails before any
    // machine starts.
    host::ParseOptions(3, argv, "", "");
    ADD_FAILURE() << "accepted";
  } catch (const host::UsageError& e) {
    EXPECT_NE(std::string(e.what()).find("'" + root + "' holds no l1_DTA folder"), std::string::npos) << e.what();
  }
  fs::create_directories(dir / "L1_DTA");
  // Once the folder exists, the root is accepted and stored as an absolute path.
  EXPECT_EQ(host::ParseOptions(3, argv, "", "").machine.data_root, fs::absolute(root).string());
}

TEST(BlankFloppy, IsAnEmptyDos144MbDiskTheDriveTakes) {
  testutil::MachineFixture fx;
  const std::string path = (fx.root / "new.img").string();
  vpc::FloppyCreateBlank(path);
  const std::string image = testutil::ReadFile(path);
  // 1474560 bytes is 2880 sectors of 512, the sector count the boot sector states at offset 19.
  ASSERT_EQ(image.size(), 1474560u);
  auto byte = [&](std::size_t at) { return int(std::uint8_t(image[at])); };
  // Boot-sector fields are little-endian: the low byte comes first.
  auto word = [&](std::size_t at) { return byte(at) | byte(at + 1) << 8; };
  EXPECT_EQ(word(11), 512);   // bytes a sector
  EXPECT_EQ(byte(13), 1);     // sectors a cluster
  EXPECT_EQ(word(14), 1);     // reserved
  EXPECT_EQ(byte(16), 2);     // FATs
  EXPECT_EQ(word(17), 224);   // root entries
  EXPECT_EQ(word(19), 2880);  // sectors
  EXPECT_EQ(byte(21), 0xF0);  // media
  EXPECT_EQ(word(22), 9);     // sectors a FAT
  EXPECT_EQ(word(24), 18);    // sectors a track
  EXPECT_EQ(word(26), 2);     // heads
  // The last two bytes of the boot sector carry the 0xAA55 signature.
  EXPECT_EQ(word(510), 0xAA55);
  // There are two FAT copies of 9 sectors each. The first starts at sector 1 (byte 512), after the
  // one reserved sector, and the second at sector 10 (byte 5120). Each starts with the media byte
  // and 0xFFFF, and every later byte of its 9 sectors is 0, marking all clusters free.
  for (std::size_t fat : {512u, 512u * 10}) {
    EXPECT_EQ(byte(fat), 0xF0);
    EXPECT_EQ(word(fat + 1), 0xFFFF);
    for (std::size_t i = fat + 3; i < fat + 9 * 512; ++i) ASSERT_EQ(byte(i), 0) << "cluster free at " << i;
  }
  // The root directory begins at sector 19 (1 reserved + 2 × 9 FAT sectors). Everything from there
  // to the end is zero, so the root holds no entries and the data area is blank.
  for (std::size_t i = 19 * 512; i < image.size(); ++i) ASSERT_EQ(byte(i), 0) << "empty root and data at " << i;
  // With the new image in the drive, the drive must report a disk, not write-protected, with the
  // 18 sectors a track the boot sector states.
  vpc::FloppyChange(path, false);
  EXPECT_TRUE(vpc::FloppyPresent());
  EXPECT_FALSE(vpc::FloppyWriteProtected());
  EXPECT_EQ(vpc::FloppyGeometryNow().sectors, 18);
  // An existing file is never overwritten.
  try {
    // A second call on the same path must throw MachineError naming the path instead of replacing
    // the file.
    vpc::FloppyCreateBlank(path);
    ADD_FAILURE() << "overwrote " << path;
  } catch (const vpc::MachineError& e) {
    EXPECT_NE(std::string(e.what()).find("'" + path + "': cannot create it"), std::string::npos) << e.what();
  }
}

TEST(BlankFloppy, AFolderOrAMissingFileInTheRunNamesTheFile) {
  testutil::TempDir dir;
  fs::create_directories(dir / "l1_DTA");
  // A folder given as the disk: named, with what is wrong, not a size.
  testutil::ProgramResult r =
      testutil::RunProgram("--headless --retraces 1 --data " + dir.str() + " --floppy " + dir.str());
  // A folder given as --floppy ends the run with exit code 2 and a message saying what is wrong
  // with it.
  EXPECT_EQ(r.code, 2);
  EXPECT_NE(r.out.find("floppy image '" + dir.str() + "': it is a folder, not a disk image file"), std::string::npos)
      << r.out;
  // A missing file becomes a blank disk.
  const fs::path disk = dir / "score.img";
  // The same run with a path that does not exist must create the image and succeed.
  r = testutil::RunProgram("--headless --retraces 1 --data " + dir.str() + " --floppy " + disk.string());
  EXPECT_EQ(r.code, 0) << r.out;
  EXPECT_NE(r.out.find("made a blank formatted 1.44 MB disk"), std::string::npos) << r.out;
  EXPECT_EQ(fs::file_size(disk), 1474560u);
}

TEST(StopMessage, TheTextScreenIsDecodedToUtf8Lines) {
  testutil::MachineFixture fx;
  vpc::Regs r;
  // INT 10h with AH=0 and AL=3 sets the 80×25 colour text mode, which clears the screen.
  r.eax = 0x03;
  vpc::Int86(0x10, r);
  // As a fatal stop prints it: a line break first, code page 437 umlauts.
  vpc::DosPrint(
      "\n\rFile not found error: Z\x9A"
      "CK.PC\n\r\n\rGr\x81\xE1"
      "e \xDB");
  // Each cell is mapped from code page 437 to UTF-8: 0x9A to Ü, 0x81 to ü, 0xE1 to ß, 0xDB to the
  // full block. The leading empty row left by "\n\r" is dropped, the inner blank row stays as an
  // empty line, and rows lose their trailing blanks.
  EXPECT_EQ(host::TextScreenText(),
            "File not found error: Z\xC3\x9C"
            "CK.PC\n\nGr\xC3\xBC\xC3\x9F"
            "e \xE2\x96\x88");
  // Mode 13h is graphics, so there are no text cells to read.
  r.eax = 0x13;
  vpc::Int86(0x10, r);
  EXPECT_EQ(host::TextScreenText(), "") << "a picture holds no text";
}

// Text printed past a row's end goes on in the next row of the 80-column
// screen; read back it is one line again, while the line breaks the text
// itself has stay.
// A video BIOS call with those registers.
void Int10(vpc::u16 ax, vpc::u16 bx = 0, vpc::u16 cx = 0, vpc::u16 dx = 0) {
  // Only the low 16 bits matter here: for INT 10h, AH picks the function and AL, BX, CX and DX
  // carry its arguments.
  vpc::Regs r;
  r.eax = ax;
  r.ebx = bx;
  r.ecx = cx;
  r.edx = dx;
  vpc::Int86(0x10, r);
}

TEST(StopMessage, TextThatRanOnPastARowsEndIsOneLine) {
  std::string digits;  // 203 characters: both rows' ends fall inside a number
  // 34 five-digit numbers and 33 spaces make 34 × 6 − 1 = 203 characters. Column 80 falls on the
  // third digit of the 14th number, and column 160 on the fifth digit of the 27th.
  for (int i = 0; i < 34; ++i) digits += std::to_string(10000 + i) + " ";
  digits.pop_back();
  std::string framed_rows;  // three rows of a frame's sides
  // The blanks between the borders are kept, because each row ends in a non-blank "|".
  for (int i = 0; i < 3; ++i) framed_rows += "|" + std::string(78, ' ') + "|\n";
  std::string bottom_lines;
  for (int i = 8; i < 30; ++i) bottom_lines += "line " + std::to_string(i) + "\n";
  struct Case {
    const char* what;
    std::function<void()> print;
    std::string expected;
  };
  const std::vector<Case> cases = {
      {"over three rows", [&] { vpc::DosPrint(("\n\r" + digits + "\n\rnext").c_str()); }, digits + "\nnext"},
      {"a blank in the last column", [&] { vpc::DosPrint((std::string(79, 'a') + " b").c_str()); },
       std::string(79, 'a') + " b"},
      {"exactly one row, then a line break: the screen shows a blank row",
       [&] { vpc::DosPrint((std::string(80, 'a') + "\n\rnext").c_str()); }, std::string(80, 'a') + "\n\nnext"},
      {"a frame: a border in the last column, the cursor set to the next row's start",
       [&] {
         vpc::DosPrint(std::string(80, '=').c_str());
         // Unlike text that runs on, a border printed in column 79 and followed by an explicit
         // cursor move reads back as a row of its own.
         for (int row = 1; row <= 3; ++row) {
           // AH=02h sets the cursor: DH holds the row, DL the column, and BH page 0.
           Int10(0x0200, 0, 0, vpc::u16(row << 8));
           vpc::DosPrint("|");
           Int10(0x0200, 0, 0, vpc::u16(row << 8 | 79));
           vpc::DosPrint("|");
         }
         Int10(0x0200, 0, 0, 4 << 8);
         vpc::DosPrint(std::string(80, '=').c_str());
       },
       std::string(80, '=') + "\n" + framed_rows + std::string(80, '=')},
      {"a full row, the screen scrolled by the BIOS, then text at the cursor",
       [&] {
         vpc::DosPrint(("\n\r" + std::string(80, 'a')).c_str());
         // AH=06h scrolls the window from row 0, column 0 (CX) to row 24, column 79 (DX=0x184F) up
         // by AL=1 row, filling with attribute 07h (BH).
         Int10(0x0601, 0x0700, 0x0000, 0x184F);
         // The cursor stays on row 2 after the scroll, while the a's move up to row 0, so one
         // blank row separates them from "b".
         vpc::DosPrint("b");
       },
       std::string(80, 'a') + "\n\nb"},
      {"at the bottom, the screen scrolling as it goes",
       [&] {
         for (int i = 0; i < 30; ++i) vpc::DosPrint(("line " + std::to_string(i) + "\n\r").c_str());
         vpc::DosPrint(digits.c_str());
       },
       bottom_lines + digits},
      {"scrolled up a row by the BIOS",
       [&] {
         vpc::DosPrint(digits.c_str());
         // The scroll drops the digits' first row, which holds their first 80 characters.
         Int10(0x0601, 0x0700, 0x0000, 0x184F);
       },
       digits.substr(80)},
      {"a new mode, then only a line break before the text",
       [&] {
         vpc::DosPrint(digits.c_str());
         // Setting mode 3 clears the screen, and the blank row left by the following line break
         // does not appear in the result.
         Int10(0x0003);
         vpc::DosPrint("\n\rb");
       },
       "b"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case gets a fresh machine put into text mode, so no case sees another's screen.
    testutil::MachineFixture fx;
    Int10(0x0003);
    c.print();
    EXPECT_EQ(host::TextScreenText(), c.expected);
  }
}

// What a terminal gets of the console's text (a headless run's standard
// output): each line once, as the screen showed it, handed over when the
// screen is about to lose it or at the end.
TEST(ConsoleText, TheTerminalGetsEachLineOnceAsTheScreenShowedIt) {
  struct Sink : vpc::HostSink {
    std::string text;
    // Collects everything the console hands over, in order.
    void OnConsoleText(const std::string& utf8) override { text += utf8; }
  };
  const auto print_at = [&](int row, int column, const std::string& text) {
    // The cursor is moved first, so DOS prints the text starting at that cell.
    Int10(0x0200, 0, 0, vpc::u16(row << 8 | column));
    vpc::DosPrint(text.c_str());
  };
  std::string digits;  // 203 characters, over three rows
  for (int i = 0; i < 34; ++i) digits += std::to_string(10000 + i) + " ";
  digits.pop_back();
  std::string lines;
  for (int i = 0; i < 30; ++i) lines += "line " + std::to_string(i) + "\n";
  struct Case {
    const char* what;
    std::function<void()> print;
    bool stop;  // the run stops: the screen goes out as the stop's message
    std::string expected;
  };
  const std::vector<Case> cases = {
      {"lines printed one after another, the screen scrolling as they go",
       [&] {
         for (int i = 0; i < 30; ++i) vpc::DosPrint(("line " + std::to_string(i) + "\n\r").c_str());
         vpc::DosPrint((digits + "\n\rlast").c_str());
       },
       false, lines + digits + "\nlast\n"},
      {"a framed page drawn with the cursor set to each side, a bar drawn over the sides",
       [&] {
         print_at(0, 0, std::string(80, '='));
         for (int row = 1; row <= 3; ++row) {
           print_at(row, 0, "|");
           print_at(row, 79, "|");
         }
         // The bar overwrites row 2's sides and "Title" lands in row 1 at column 35, with no
         // retrace in between. So each row goes out once, as it finally stood.
         print_at(2, 0, "+" + std::string(78, '-') + "+");
         print_at(1, 35, "Title");
       },
       false,
       std::string(80, '=') + "\n|" + std::string(34, ' ') + "Title" + std::string(39, ' ') + "|\n+" +
           std::string(78, '-') + "+\n|" + std::string(78, ' ') + "|\n"},
      {"a page the player saw, blanked by the BIOS, drawn again, then other text over it",
       [&] {
         print_at(5, 10, "first");
         // The delay lets retraces show "first" on the screen, so it counts as seen.
         vpc::delay(50);
         Int10(0x0200, 0, 0, 5 << 8 | 10);
         // AH=09h writes AL=20h (a blank) CX=20 times at the cursor with attribute 17h from BL,
         // blanking the field.
         Int10(0x0920, 0x0017, 20);
         // Drawing the same text again is not handed over a second time; "other", which replaces
         // it after it was shown, is.
         print_at(5, 10, "first");
         vpc::delay(50);
         print_at(5, 10, "other");
       },
       false, std::string(10, ' ') + "first\n" + std::string(10, ' ') + "other\n"},
      {"text cleared by the BIOS before a retrace showed it, then other text there: the screen never showed it",
       [&] {
         print_at(4, 0, "gone soon");
         Int10(0x0200, 0, 0, 4 << 8);
         // The clear comes before any retrace showed "gone soon", so none of it goes out.
         Int10(0x0920, 0x0017, 9);
         print_at(4, 0, "next");
       },
       false, "next\n"},
      {"a line printed line by line, cleared by the BIOS before a retrace showed it",
       [&] {
         // A line ended by a line break goes out even when it is cleared before a retrace showed
         // it.
         print_at(4, 0, "printed\n\r");
         Int10(0x0200, 0, 0, 4 << 8);
         Int10(0x0920, 0x0017, 9);
         print_at(4, 0, "next");
       },
       false, "printed\nnext\n"},
      {"a row cleared in part after it was handed over, the rest printed again: the row as it shows then",
       [&] {
         print_at(0, 0, "one two");
         vpc::delay(50);
         Int10(0x0200, 0, 0, 0);
         // Seven blanks cover all of "one two". Printing "one" then leaves a row that goes out as
         // a new line after the "one two" already handed over.
         Int10(0x0920, 0x0017, 7);
         print_at(0, 0, "one");
       },
       false, "one two\none\n"},
      {"a field edited key by key: the row after each Backspace, then as typing into its blanks left it",
       [&] {
         print_at(0, 0, "D:\\VELDDEMO");
         // Each "\b \b" moves back, blanks the last character and moves back again, and the delay
         // lets the shorter row show. The expected lines hold each Backspace's row but not the row
         // after "M" alone.
         for (const char* key : {"\b \b", "\b \b", "M", "d"}) {
           vpc::delay(50);
           vpc::DosPrint(key);
         }
       },
       false, "D:\\VELDDEMO\nD:\\VELDDEM\nD:\\VELDDE\nD:\\VELDDEMd\n"},
      {"control characters and 7Fh as their glyphs", [&] { print_at(0, 0, "\x01\x02\x10\x1E\x7F"); }, false,
       "\u263a\u263b\u25ba\u25b2\u2302\n"},
      {"text printed while a picture shows, then a text page",
       [&] {
         Int10(0x0013);
         vpc::DosPrint("i");
         vpc::DosPrint(
             "i\n\rZ\x9A"
             "CK");
         // Setting the mode clears the screen, so "ii" and "ZÜCK" go out then. "page" on row 3
         // goes out with no blank rows before it.
         Int10(0x0003);
         print_at(3, 0, "page");
       },
       false, "ii\nZ\u00dcCK\npage\n"},
      {"a page written over after the player saw it: the page, then the new text",
       [&] {
         print_at(0, 0, "one\n\rtwo");
         vpc::delay(50);
         // Overwriting a shown row hands over the new row as well; the old "two" stays in the
         // output.
         print_at(1, 0, "TWO");
       },
       false, "one\ntwo\nTWO\n"},
      {"a stop: its screen is the stop's message",
       [&] {
         vpc::DosPrint("shown before\n\r");
         // The mode change clears the screen, so "shown before" goes out; the stop's text printed
         // after it stays behind.
         Int10(0x0003);
         vpc::DosPrint("\n\rFile not found error: ALL.FIL");
       },
       true, "shown before\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testutil::MachineFixture fx;
    Int10(0x0003);
    Sink sink;
    vpc::SetHostSink(&sink);
    c.print();
    // true hands over what is still on the screen; false keeps it back, as a stop's screen is its
    // message.
    vpc::EndConsoleText(!c.stop);
    // The sink is a local, so it is detached before it goes out of scope.
    vpc::SetHostSink(nullptr);
    EXPECT_EQ(sink.text, c.expected);
  }
}

TEST(StopMessage, AFatalStopGoesToStandardErrorWithTheProgramsName) {
  testutil::TempDir dir;
  fs::create_directories(dir / "l1_DTA");
  // The data folder holds only an empty l1_DTA, so starting at level 3 stops with ALL.FIL not
  // found.
  const std::string cmd = std::string(VELDO_BINARY) +
                          " --headless --start-level 3 --retraces 1000 --sound none --data " + dir.str() +
                          " 2>&1 >/dev/null";
  testutil::ProgramResult r;
  // Redirections act left to right: "2>&1" sends standard error into the pipe, then ">/dev/null"
  // moves only standard output away. The pipe therefore carries standard error alone.
  FILE* p = popen(cmd.c_str(), "r");
  ASSERT_NE(p, nullptr);
  char buffer[4096];
  std::size_t n;
  while ((n = fread(buffer, 1, sizeof buffer, p)) > 0) r.out.append(buffer, n);
  const int status = pclose(p);
  // pclose returns a wait status; the exit code is read only after a normal exit, and anything
  // else gives -1 and fails.
  EXPECT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : -1, 1);
  EXPECT_EQ(r.out, "veldoranth: File not found error: ALL.FIL\n") << "standard error only";
}

TEST(BuiltInFont, EveryCharacterOfTheLauncherHasAGlyphOfItsOwn) {
  const vpc::TextFont f = vpc::BuiltInTextFont();
  EXPECT_EQ(f.height, 16);
  std::string letters;
  // Printable ASCII from 0x21 to 0x7E; space is left out because its glyph must be blank.
  for (int c = 0x21; c < 0x7F; ++c) letters += char(c);
  letters += "\x84\x94\x81\x8E\x99\x9A\xE1\x82";  // umlauts, sharp s, e acute
  // insert fails when a bitmap equals one already in the set, so every listed character must have
  // a different glyph.
  std::set<std::array<vpc::u8, 32>> seen;
  for (char ch : letters) {
    const auto& g = f.glyphs[vpc::u8(ch)];
    EXPECT_NE(g, (std::array<vpc::u8, 32>{})) << "blank: " << int(vpc::u8(ch));
    EXPECT_TRUE(seen.insert(g).second) << "same as another: " << int(vpc::u8(ch));
  }
  EXPECT_EQ(f.glyphs[' '], (std::array<vpc::u8, 32>{}));
  // Frames join: a horizontal line runs across the whole cell, a vertical
  // one down the whole cell, and a corner meets both.
  EXPECT_EQ(f.glyphs[0xC4][7], 0xFF);
  // 0xCD, the double horizontal line, fills both rows 6 and 8.
  EXPECT_EQ(f.glyphs[0xCD][6] & f.glyphs[0xCD][8], 0xFF);
  // 0xB3, the single vertical line, sets the same bit 0x10 on all 16 rows.
  for (int y = 0; y < 16; ++y) EXPECT_NE(f.glyphs[0xB3][y] & 0x10, 0) << y;
  // 0xC9 is the double top-left corner: its vertical strokes reach the bottom row, and its
  // horizontal stroke reaches the cell's side on row 6.
  EXPECT_NE(f.glyphs[0xC9][15] & 0x28, 0);
  EXPECT_NE(f.glyphs[0xC9][6] & 0x01, 0);
  // 0xDB is the full block, so its top row is all set.
  EXPECT_EQ(f.glyphs[0xDB][0], 0xFF);
}

}  // namespace
