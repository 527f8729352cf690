// The score screens in-process on the generated data: the playfield font's
// placement, the question with its blinking choice, declining, saving, and
// the endless retry through the error picture with a disk change between.
#include <cstring>
#include <filesystem>

#include "engine/game_state.h"
#include "floppy_fixture.h"
#include "frontend/score_screens.h"
#include "machine/floppy.h"
#include "menu_fixture.h"
#include "platform/arena.h"
#include "platform/common_data.h"
#include "platform/modex.h"
#include "platform/pictures.h"
#include "platform/sprite_draw.h"

namespace fetest {
namespace {

namespace fs = std::filesystem;

// Used as a key in the score question, where the test names take it as the right key.
constexpr Key kRightKey{0, 0x4D};

// Lines first..last of all four planes.
std::string VideoLines(int first, int last) {
  std::string out;
  for (int plane = 0; plane < 4; ++plane)
    for (int offset = first * 108; offset < (last + 1) * 108; ++offset)
      out += static_cast<char>(vpc::VgaPlaneByte(plane, static_cast<vpc::u32>(offset)));
  return out;
}

void ClearVideo() { ClearModeXRect(0, 0, 432, 200); }

// Whether any pixel of the rectangle is not colour 0.
bool AreaShown(int x, int y, int width, int height) {
  for (int line = y; line < y + height; ++line)
    for (int px = x; px < x + width; ++px)
      if (vpc::VgaPlaneByte(px & 3, static_cast<vpc::u32>(line * 108 + px / 4)) != 0) return true;
  return false;
}

// Drive A: with the image, or empty when `image` is empty.
vpc::MachineConfig FloppyConfig(const fs::path& image, bool read_only) {
  vpc::MachineConfig config = MenuConfig(vpc::SoundCardType::kNone);
  config.floppy_image = image.string();
  config.floppy_readonly = read_only;
  return config;
}

// The floppy image, written before the machine that uses it is switched on.
struct FloppyImage {
  // dir_ is declared before path_, so the temporary directory exists when path_ is built from it
  // and the file is written.
  explicit FloppyImage(const std::string& image) : path_(dir_.path() / "a.img") { testutil::WriteFile(path_, image); }
  testutil::TempDir dir_;
  fs::path path_;
};

// FloppyImage comes first in the base list, so its file is on disk before MenuTest's constructor
// switches the machine on with that image.
class ScoreScreenTest : protected FloppyImage, public MenuTest {
 protected:
  // The default is a blank image of k144 zero bytes; disk_in_drive false starts the machine with
  // drive A empty.
  explicit ScoreScreenTest(const std::string& image = std::string(k144, '\0'), bool read_only = false,
                           bool disk_in_drive = true)
      : FloppyImage(image), MenuTest(FloppyConfig(disk_in_drive ? path_ : fs::path(), read_only)) {
    AllocDiskBuffer();
    vpc::DosChDir("..");
    // The digits are held lowest first, so this string is read as 1234.
    std::memcpy(ScoreDigits, "432100", 7);  // 1234
    typist.gap = 20;
    typist.limit = 20000;
  }
  std::string Image() const { return testutil::ReadFile(path_); }
  // Tests first overwrite ScoreDigits with "999999", so a result of 1234 can only come from what
  // was saved on the disk.
  int ReadBack() {
    std::int32_t selector = -1;
    return ReadScoreFromDisk(&selector, 8, 2);
  }
};

// The font as the screen loads it, in a cleared Mode X screen.
void LoadFontForTest() {
  vpc::DosChDir("l1_DTA");
  OpenArchive("ALL.FIL");
  // These sizes add up to 5903 bytes, the kFontBytes the retry test reserves for each reading of
  // the font.
  const int sizes[43] = {129, 140, 142, 140, 146, 150, 132, 134, 138, 123, 135, 147, 181, 134, 136,
                         139, 133, 146, 136, 142, 131, 129, 179, 124, 126, 135, 135, 134, 183, 103,
                         93,  124, 152, 136, 142, 140, 135, 118, 139, 135, 139, 136, 132};
  for (int i = 0; i < 43; ++i) ReadArchiveCommon(i, "font", sizes[i]);
  CloseArchive();
  // Returns to the directory the fixture set up, so the tests' directory checks are not disturbed.
  vpc::DosChDir("..");
  InitModeXBlack();
  SetLineWidth(108);
}

TEST_F(ScoreScreenTest, TextIsCentredAndWideGlyphsTakeAColumnMore) {
  LoadFontForTest();
  struct Glyph {
    int entry, column;
  };
  struct Case {
    const char* text;
    std::vector<Glyph> glyphs;
  } cases[] = {
      {"A", {{45, 39}}},
      {"mA", {{73, 38}, {45, 41}}},
      {"MW1", {{57, 37}, {67, 40}, {79, 43}}},
      {"wa e", {{67, 36}, {71, 39}, {72, 43}}},
      {"x,.!?", {{68, 35}, {74, 37}, {75, 39}, {76, 41}, {77, 43}}},
      {"#b", {{46, 40}}},
  };
  for (const Case& c : cases) {
    ClearVideo();
    DrawModeXText(c.text, 20);
    const std::string drawn = VideoLines(20, 45);
    ClearVideo();
    for (const Glyph& g : c.glyphs) DrawPlanarSprite(BlockSpan(CommonTable[g.entry]), 20 * 108 + g.column, 0);
    EXPECT_EQ(drawn, VideoLines(20, 45)) << c.text;
  }
  ClearVideo();
  // Clears the whole screen again and then an 8 by 1 corner, which must leave no pixel other than
  // colour 0.
  ClearModeXRect(0, 0, 8, 1);
  EXPECT_FALSE(AreaShown(0, 0, 432, 200));
}

TEST_F(ScoreScreenTest, EscDeclinesWritesNothingAndTheChoiceBlinks15By15) {
  const std::string before = Image();
  std::memcpy(ScoreDigits, "000000", 7);
  std::vector<bool> yes_shown;
  typist.gap = 1;
  for (int i = 0; i < 60; ++i) typist.keys.push_back(kPause);
  // The yes choice is sampled in 120 frames, one sample per Act, while the queued pauses keep the
  // question waiting.
  for (int i = 0; i < 120; ++i) Act([&] { yes_shown.push_back(AreaShown(68, 124, 56, 46)); });
  std::string score_line;
  // Captured while the question is up, so it holds the score line as that screen shows it.
  Act([&] { score_line = VideoLines(171, 199); });
  Type({kEsc});
  SaveScoreToDisk();
  EXPECT_TRUE(typist.keys.empty());
  EXPECT_EQ(Image(), before);
  EXPECT_EQ(MenuTest::CurrentDir(), "MENU_DTA");

  // Runs of 15 frames shown and 15 hidden.
  std::vector<int> runs;
  // run counts the current run's length; at a change it is pushed and reset to 0, and ++run makes
  // it 1 for the new run. For shown, shown, hidden, 2 is pushed at i = 2.
  for (std::size_t i = 1, run = 1; i <= yes_shown.size(); ++i, ++run)
    if (i == yes_shown.size() || yes_shown[i] != yes_shown[i - 1]) {
      runs.push_back(static_cast<int>(run));
      run = 0;
    }
  ASSERT_GE(runs.size(), 4u);
  // The first and last runs are cut by the start and end of sampling, so only the runs between
  // them must be 15 frames long.
  for (std::size_t i = 1; i + 1 < runs.size(); ++i) EXPECT_EQ(runs[i], 15) << i;

  // Six zeros in the score text.
  LoadPcModeX("disk001.PC");
  DrawModeXText("Du hast 000000 Punkte erreicht", 175);
  EXPECT_EQ(score_line, VideoLines(171, 199));
}

TEST_F(ScoreScreenTest, RightTwiceKeepsNoAndEnterDeclines) {
  const std::string before = Image();
  std::vector<bool> yes_shown;
  Type({kRightKey, kRightKey});
  // The yes area stays dark for three frames, so the second right press does not bring the choice
  // back to yes.
  for (int i = 0; i < 3; ++i) Act([&] { yes_shown.push_back(AreaShown(68, 124, 56, 46)); });
  Type({kEnter});
  SaveScoreToDisk();
  EXPECT_EQ(yes_shown, (std::vector<bool>{false, false, false}));
  EXPECT_EQ(Image(), before);
  EXPECT_EQ(MenuTest::CurrentDir(), "MENU_DTA");
}

TEST_F(ScoreScreenTest, YesWritesFourCopiesAndLeavesInL3) {
  Type({kEnter, kPause, kPause, kEnter});  // save; a key ends the report
  SaveScoreToDisk();
  EXPECT_TRUE(typist.keys.empty());
  EXPECT_EQ(MenuTest::CurrentDir(), "L3_DTA");
  const std::string image = Image();
  const std::string first = image.substr(PlaceOffset(kRecordPlaces[0], image.size()), 1024);
  // Every place in kRecordPlaces must hold the same 1024 bytes as the first place.
  for (const ScorePlace& p : kRecordPlaces) EXPECT_EQ(image.substr(PlaceOffset(p, image.size()), 1024), first);
  std::memcpy(ScoreDigits, "999999", 7);
  EXPECT_EQ(ReadBack(), 1234);
}

class ReadOnlyScoreScreenTest : public ScoreScreenTest {
 protected:
  ReadOnlyScoreScreenTest() : ScoreScreenTest(std::string(k144, '\0'), true) {}
};

TEST_F(ReadOnlyScoreScreenTest, AWriteProtectedDiskLoopsUntilAWritableOneIsInserted) {
  const std::string writable = (dir_.path() / "b.img").string();
  testutil::WriteFile(writable, std::string(k144, '\0'));
  std::vector<std::string> dirs;
  std::string error_top, question_top;
  // The protected disk refuses the save and shows the error picture, which is captured here.
  Type({kEnter, kPause});  // refused
  Act([&] { error_top = VideoLines(0, 100); });
  Type({kSpace, kPause});  // back to the question, refused again
  Type({kEnter, kPause});
  // The disk in drive A is swapped for the writable image while the error picture waits for a key.
  Act([&] { vpc::FloppyChange(writable, false); });
  Type({kSpace, kPause});
  Act([&] { question_top = VideoLines(0, 100); });
  Type({kEnter, kPause, kEnter});
  SaveScoreToDisk();
  EXPECT_TRUE(typist.keys.empty());
  EXPECT_EQ(MenuTest::CurrentDir(), "L3_DTA");
  // The protected image must still be blank, and the writable image must keep its k144 size.
  EXPECT_EQ(Image(), std::string(k144, '\0'));  // the protected disk
  EXPECT_EQ(testutil::ReadFile(writable).size(), k144);
  vpc::DosChDir("..");
  // The reference pictures are loaded from menu_dta, reached from L3_DTA by way of the parent
  // directory.
  vpc::DosChDir("menu_dta");
  LoadPcModeX("disk003.PC");
  EXPECT_EQ(error_top, VideoLines(0, 100));
  LoadPcModeX("disk001.PC");
  EXPECT_EQ(question_top.substr(0, 100 * 108), VideoLines(0, 100).substr(0, 100 * 108));
  std::memcpy(ScoreDigits, "999999", 7);
  // The score must be read back from the disk that was changed in.
  EXPECT_EQ(ReadBack(), 1234);
}

// Refused tries, again and again, near the end of a full arena: each try
// reads the font anew, and what a refused try took is given back. The error
// picture says why the disk was refused.
struct RetryCase {
  const char* what;
  // When false, the machine starts with no disk in drive A.
  bool disk_in_drive;
  bool read_only;
  // When true, the disk is built by Fat12WithUsedCluster so that files take up the places the
  // score records would use.
  bool file_at_the_places;
  const char* why;
};

class ScoreRetryTest : public ScoreScreenTest, public ::testing::WithParamInterface<RetryCase> {
 protected:
  ScoreRetryTest() : ScoreScreenTest(Disk(), GetParam().read_only, GetParam().disk_in_drive) {}
  static std::string Disk() {
    // Called again after the run, so Image() can be compared with a freshly built copy of the
    // starting disk.
    return GetParam().file_at_the_places ? Fat12WithUsedCluster(k144, 217) : std::string(k144, '\0');
  }
};

TEST_P(ScoreRetryTest, ThirtyRefusedTriesKeepTheArenaSayWhyAndEndWithEsc) {
  // Room for the yes/no sprites and two readings of the font, no more.
  constexpr int kFontBytes = 5903, kYesNoBytes = 2442 + 2828;
  // The allocation leaves 2442 + 2828 + 2 * 5903 + 100 = 17176 bytes beyond the current fill. A
  // try that kept what it took would run out of room within a few tries.
  MegaAlloc(kMegaBufferBytes - 1 - MegaFill - kYesNoBytes - 2 * kFontBytes - 100);
  std::vector<std::int32_t> fills;
  std::string error_lines;
  for (int i = 0; i < 30; ++i) {
    Type({kEnter, kPause});  // yes: the save fails, the error picture waits for a key
    Act([&] {
      // MegaFill is read while the error picture waits; it must be the same on all 30 tries.
      fills.push_back(MegaFill);
      // Only the first try's error lines are kept.
      if (error_lines.empty()) error_lines = VideoLines(115, 190);
    });
    Type({kSpace, kPause});  // back to the question
  }
  Type({kEsc});
  SaveScoreToDisk();
  EXPECT_TRUE(typist.keys.empty());
  EXPECT_EQ(MenuTest::CurrentDir(), "MENU_DTA");
  EXPECT_TRUE(Image() == Disk());
  ASSERT_EQ(fills.size(), 30u);
  for (std::size_t i = 1; i < fills.size(); ++i) EXPECT_EQ(fills[i], fills[0]) << "try " << i + 1;
  LoadPcModeX("disk003.PC");
  // The picture alone must differ from the captured lines, because the error screen adds the
  // reason on top of it.
  EXPECT_FALSE(error_lines == VideoLines(115, 190));  // a line more than the picture
  DrawModeXText(GetParam().why, 140);
  EXPECT_TRUE(error_lines == VideoLines(115, 190));
}

INSTANTIATE_TEST_SUITE_P(
    Disks, ScoreRetryTest,
    ::testing::Values(RetryCase{"NoDisk", false, false, false, "Keine Diskette im Laufwerk A"},
                      RetryCase{"WriteProtected", true, true, false, "Die Diskette ist schreibgeschuetzt"},
                      RetryCase{"FilesInTheWay", true, false, true, "Dateien auf der Diskette sind im Weg"}),
    [](const ::testing::TestParamInfo<RetryCase>& info) { return std::string(info.param.what); });

TEST_F(ScoreScreenTest, ASavedScoreIsReadBackByTheLauncherOfAHeadlessRun) {
  // Saves the score in-process, so that the image at path_ holds it when the launcher starts.
  Type({kEnter, kPause, kEnter});
  SaveScoreToDisk();
  ASSERT_TRUE(typist.keys.empty());
  testutil::TempDir d;
  std::string script;
  int t = 300;
  for (const char* key : {"down", "down", "down", "enter", "enter"}) {
    // Key presses start at retrace 300 and come 20 retraces apart, each released 2 retraces later.
    // The five keys end with t = 400, so the snapshot is at 440 and the run lasts 460 retraces.
    script += std::to_string(t) + " key down " + key + "\n" + std::to_string(t + 2) + " key up " + key + "\n";
    t += 20;
  }
  script += std::to_string(t + 40) + " snapshot " + (d.path() / "score.png").string() + "\n";
  testutil::WriteFile(d.path() / "keys.txt", script);
  const testutil::ProgramResult r = testutil::RunProgram(
      "--headless --retraces " + std::to_string(t + 60) + " --sound none --data '" + std::string(VELDO_TEST_DATA) +
      "' --script '" + (d.path() / "keys.txt").string() + "' --floppy '" + path_.string() + "'");
  EXPECT_NE(r.out.find("Erreichte Punktzahl ist 1234"), std::string::npos) << r.out;
  EXPECT_FALSE(testutil::ReadFile(d.path() / "score.png").empty());
}

}  // namespace
}  // namespace fetest
