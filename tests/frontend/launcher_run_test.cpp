// The launcher path of the whole program, run headless with scripted keys:
// reading the score floppy, the manual, the installer, the start through the
// competition notes into level 3, and "Ende".
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "floppy_fixture.h"
#include "installer_fixture.h"
#include "test_util.h"

namespace fetest {
namespace {

namespace fs = std::filesystem;

// The menu is up well before this retrace; keys come 20 retraces apart.
constexpr int kFirstKey = 300;
constexpr int kGap = 20;
// A pause in a key list: nothing is pressed for kWaitRetraces.
const std::string kWait = "wait";
constexpr int kWaitRetraces = 300;

std::string Quoted(const fs::path& p) { return "'" + p.string() + "'"; }

// One run of the program with the key names pressed in turn and a snapshot
// taken before every key (file shot<i>.png, i from 0) and at the end.
struct ProgramRun {
  testutil::TempDir dir;
  testutil::ProgramResult result;
  int shots = 0;

  ProgramRun(const std::vector<std::string>& keys, const std::string& extra, const std::string& data = VELDO_TEST_DATA,
             int tail = 200) {
    std::string script;
    int t = kFirstKey;
    for (const std::string& k : keys) {
      if (k == kWait) {  // no key: the screen is left up for a while
        t += kWaitRetraces;
        continue;
      }
      script +=
          std::to_string(t - 1) + " snapshot " + (dir / ("shot" + std::to_string(shots++) + ".png")).string() + "\n";
      script += std::to_string(t) + " key down " + k + "\n" + std::to_string(t + 2) + " key up " + k + "\n";
      t += kGap;
    }
    const int end = t + tail;
    script +=
        std::to_string(end - 1) + " snapshot " + (dir / ("shot" + std::to_string(shots++) + ".png")).string() + "\n";
    testutil::WriteFile(dir / "keys.txt", script);
    result = testutil::RunProgram("--headless --retraces " + std::to_string(end) + " --data " + Quoted(data) +
                                  " --script " + Quoted(dir / "keys.txt") + " " + extra);
  }
  std::string Shot(int i) const { return testutil::ReadFile(dir / ("shot" + std::to_string(i) + ".png")); }
  std::string LastShot() const { return Shot(shots - 1); }
  bool Says(const std::string& text) const { return result.out.find(text) != std::string::npos; }
};

// Width and height from a PNG's header.
std::pair<int, int> PngSize(const std::string& png) {
  if (png.size() < 24) return {0, 0};
  auto be32 = [&](std::size_t at) {
    return int(static_cast<unsigned char>(png[at])) << 24 | int(static_cast<unsigned char>(png[at + 1])) << 16 |
           int(static_cast<unsigned char>(png[at + 2])) << 8 | int(static_cast<unsigned char>(png[at + 3]));
  };
  return {be32(16), be32(20)};
}

const std::vector<std::string> kReadScore = {"down", "down", "down", "enter", "enter", "enter"};

TEST(LauncherRun, ReadsTheScoreFromTheFloppy) {
  testutil::TempDir dir;
  testutil::WriteFile(dir / "good.img", FourCopies("432100"));
  ProgramRun run(kReadScore, "--sound none --floppy " + Quoted(dir / "good.img"));
  EXPECT_EQ(run.result.code, 0) << run.result.out;
  EXPECT_TRUE(run.Says("Punktzahl erfolgreich gelesen"));
  EXPECT_TRUE(run.Says("DEMO stammt aus der Zeitschrift 'Lumo Press'"));
  EXPECT_TRUE(run.Says("Erreichte Punktzahl ist 1234"));
  EXPECT_FALSE(run.Says("FEHLER !"));
  for (int i = 0; i < run.shots; ++i) ASSERT_FALSE(run.Shot(i).empty()) << i;
  EXPECT_EQ(PngSize(run.Shot(5)), std::make_pair(720, 400));  // the result page, in text mode
  EXPECT_TRUE(run.Shot(5) != run.Shot(4));
}

TEST(LauncherRun, DamagedRecordGivesFehler) {
  testutil::TempDir dir;
  std::string record = HandRecord("432100");
  record[121] = static_cast<char>(record[121] ^ 0x20);  // one marker byte of copy 1
  std::string image = FourCopies("432100");
  image = WithRecordAt(image, kRecordPlaces[0], record);
  testutil::WriteFile(dir / "bad.img", image);
  ProgramRun run(kReadScore, "--sound none --floppy " + Quoted(dir / "bad.img"));
  EXPECT_EQ(run.result.code, 0);
  EXPECT_TRUE(run.Says("FEHLER !"));
  EXPECT_TRUE(run.Says("Score kann von der Diskette in Laufwerk A: nicht"));
  EXPECT_FALSE(run.Says("Punktzahl erfolgreich gelesen"));
  // The disk is only read.
  EXPECT_TRUE(testutil::ReadFile(dir / "bad.img") == image);
}

TEST(LauncherRun, ManualTurnsAPageAndEscLeavesIt) {
  const std::vector<std::string> keys = {"down", "enter", "pgdn", "esc"};
  ProgramRun run(keys, "--sound none");
  EXPECT_EQ(run.result.code, 0);
  // shot1: the launcher; shot2: the manual's first page; shot3: after page
  // down; shot4: the launcher again.
  for (int i = 1; i <= 4; ++i) ASSERT_FALSE(run.Shot(i).empty()) << i;
  EXPECT_TRUE(run.Shot(2) != run.Shot(1));
  EXPECT_TRUE(run.Shot(2) != run.Shot(3));
  EXPECT_TRUE(run.Shot(4) != run.Shot(3));  // ESC leaves the manual for the launcher
}

struct InstallRun {
  testutil::TempDir root, d, e;
  InstallRun() { WriteInstallerDataRoot(root.path()); }
  std::string Args() const { return "--sound none --drive D=" + d.str() + ":100 --drive E=" + e.str() + ":39"; }
};

std::vector<std::string> InstallKeys(const std::string& name) {
  std::vector<std::string> keys = {"down", "down", "enter", "enter"};
  for (int i = 0; i < 8; ++i) keys.push_back("backspace");
  for (char c : name) keys.push_back(c == '.' ? "." : std::string(1, static_cast<char>(std::tolower(c))));
  keys.push_back("enter");
  // The copy runs; its result page is up before the Enter that leaves it.
  keys.push_back(kWait);
  keys.push_back("enter");
  return keys;
}

TEST(LauncherRun, InstallerCopiesTheGameToDriveD) {
  InstallRun fixture;
  ProgramRun run(InstallKeys("TEST1"), fixture.Args(), fixture.root.str());
  EXPECT_EQ(run.result.code, 0) << run.result.out;
  const fs::path target = FindNoCase(fixture.d.path(), "TEST1");
  ASSERT_FALSE(target.empty()) << run.result.out;
  for (const char* file : kInstalledFiles) EXPECT_FALSE(FindNoCase(target, file).empty()) << file;
  EXPECT_EQ(CountFiles(target), static_cast<int>(std::size(kInstalledFiles)));
  EXPECT_EQ(testutil::ReadFile(FindNoCase(target, "GAME.EXE")).size(), 16u);
  EXPECT_TRUE(fs::is_empty(fixture.e.path()));
  EXPECT_TRUE(run.Says("D: "));
  EXPECT_FALSE(run.Says("E: "));
  EXPECT_TRUE(run.Says("Kopiervorgang beendet"));
}

TEST(LauncherRun, InstallerRefusesDotDot) {
  InstallRun fixture;
  ProgramRun run(InstallKeys(".."), fixture.Args(), fixture.root.str());
  EXPECT_EQ(run.result.code, 0);
  EXPECT_TRUE(run.Says("Ung\u00fcltiger Verzeichnisname."));
  EXPECT_FALSE(run.Says("Kopiervorgang beendet"));
  EXPECT_TRUE(fs::is_empty(fixture.d.path()));
  EXPECT_TRUE(fs::is_empty(fixture.e.path()));
}

TEST(LauncherRun, StartShowsThreeNotePagesThenTheCalibrationAndTheMenuThenLevel3) {
  // The notes, the calibration's text and its scroll test, the title menu's start item.
  ProgramRun run({"enter", "space", "enter", "enter", "enter", "enter", "enter"}, "--sound none", VELDO_TEST_DATA, 600);
  EXPECT_EQ(run.result.code, 0) << run.result.out;
  const std::string& out = run.result.out;
  const auto page1 = out.find("Hinweise zum Preisausschreiben");
  const auto page2 = out.find("Wettbewerbsrichtlinien");
  const auto page3 = out.find("PREISE PREISE PREISE PREISE PREISE PREISE");
  ASSERT_NE(page1, std::string::npos);
  ASSERT_NE(page2, std::string::npos);
  ASSERT_NE(page3, std::string::npos);
  EXPECT_LT(page1, page2);
  EXPECT_LT(page2, page3);
  const auto calibration = out.find("Anpassen des Softscrollings an Ihre Grafikkarte");
  ASSERT_NE(calibration, std::string::npos);
  // The launcher's "one moment" line is gone again before a retrace shows
  // it, so the terminal never gets it.
  EXPECT_LT(page3, calibration);
  EXPECT_TRUE(run.Says("Lumo Press"));
  EXPECT_TRUE(run.Says("Stichwort: VELDORANTH"));
  // The notes are text screens; the end is the game's playfield.
  EXPECT_EQ(PngSize(run.Shot(2)), std::make_pair(720, 400));
  EXPECT_NE(PngSize(run.LastShot()), std::make_pair(720, 400));
}

TEST(LauncherRun, EndePrintsTheClosingLinesAndExits0) {
  ProgramRun run({"down", "down", "down", "down", "down", "enter"}, "--sound none", VELDO_TEST_DATA, 2000);
  EXPECT_EQ(run.result.code, 0);
  EXPECT_NE(run.result.out.find("Thank you for playing VELDORANTH ....\n\nORVANE Software\nBeispielweg 1\n"
                                "00000 Beispielstadt\n"),
            std::string::npos)
      << run.result.out;
  // It ended before the last snapshot was due.
  EXPECT_FALSE(fs::exists(run.dir / ("shot" + std::to_string(run.shots - 1) + ".png")));
}

}  // namespace
}  // namespace fetest
