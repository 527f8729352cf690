// The hard-disk installer on a small data root with drives D: (100 MB) and
// E: (39 MB).
#include "frontend/installer.h"

#include "frontend/text_screen.h"
#include "frontend_fixture.h"
#include "installer_fixture.h"
#include "sound/dsp.h"

namespace fetest {
namespace {

namespace fs = std::filesystem;

struct Drives {
  testutil::TempDir root, d, e;
  Drives() { WriteInstallerDataRoot(root.path()); }
};

vpc::MachineConfig InstallConfig(Drives& drives, std::initializer_list<std::pair<char, std::uint64_t>> extra) {
  vpc::MachineConfig config;
  config.data_root = drives.root.str();
  for (const auto& [letter, mb] : extra)
    config.extra_drives[letter] = vpc::DriveSpec{(letter == 'D' ? drives.d : drives.e).str(), mb};
  return config;
}

// The folders come first, so that the machine is switched on over them.
struct DrivesHolder {
  Drives drives;
};

class InstallerTest : protected DrivesHolder, public FrontEndTest {
 protected:
  explicit InstallerTest(std::initializer_list<std::pair<char, std::uint64_t>> extra = {{'D', 100}, {'E', 39}})
      : FrontEndTest(InstallConfig(drives, extra)) {
    DrawLauncherFrame();
    EXPECT_TRUE(vpc::DosChDir("menu_dta"));
    typist.capture = true;
    typist.gap = 30;  // longer than the installer's pause after copying
  }
  // Runs the installer with the keys; afterwards the screens seen before
  // each key are in typist.screens.
  void Install(std::initializer_list<Key> keys) {
    Type(keys);
    InstallToHardDisk();
    EXPECT_TRUE(typist.keys.empty()) << "keys left over";
    // Every way out leaves the program's drive in menu_dta.
    std::string dir;
    EXPECT_EQ(vpc::DosGetDrive(), 2);
    EXPECT_TRUE(vpc::DosGetCurDir(2, &dir));
    EXPECT_EQ(dir, "MENU_DTA");
  }
  // The first drive, the name typed over the preset, and ENTER on the
  // result page.
  void InstallAs(const std::string& name) {
    std::vector<Key> keys(8, Key{8, 0x0E});
    for (char c : name) keys.push_back(Char(c));
    typist.keys.push_back(kEnter);
    typist.keys.insert(typist.keys.end(), keys.begin(), keys.end());
    typist.keys.push_back(kEnter);
    Install({kEnter});
  }
  static std::string ScreenRow(const std::string& screen, int row) {
    std::string s = screen.substr(std::size_t(row) * 80 + 1, 78);
    const auto a = s.find_first_not_of(' ');
    return a == std::string::npos ? "" : s.substr(a, s.find_last_not_of(' ') - a + 1);
  }
};

TEST_F(InstallerTest, OffersOnlyDriveDAndInstallsTheProgramAndItsData) {
  InstallAs("TEST1");

  // The drive menu: D: only, then the way out.
  const std::string& menu = typist.screens.front();
  EXPECT_EQ(ScreenRow(menu, 12), "Installation belegt 40 MB auf Ihrer Festplatte.");
  EXPECT_EQ(ScreenRow(menu, 15).substr(0, 3), "D: ");
  EXPECT_NE(ScreenRow(menu, 15).find(" MB vorhanden"), std::string::npos);
  EXPECT_EQ(ScreenRow(menu, 16), "Abbruch der Installation");
  EXPECT_EQ(InstallDriveCount, 1);
  // The name field shows the target and the preset.
  EXPECT_EQ(typist.screens[1].substr(16 * 80 + 11, 11), "D:\\VELDDEMO");
  // The last page before its ENTER: success.
  EXPECT_EQ(ScreenRow(typist.screens.back(), 13), "Kopiervorgang beendet");

  const fs::path target = FindNoCase(drives.d.path(), "TEST1");
  ASSERT_FALSE(target.empty());
  for (const char* file : kInstalledFiles) {
    const fs::path copied = FindNoCase(target, file);
    ASSERT_FALSE(copied.empty()) << file;
    EXPECT_EQ(testutil::ReadFile(copied), testutil::ReadFile(FindNoCase(drives.root.path(), file))) << file;
  }
  EXPECT_EQ(CountFiles(target), static_cast<int>(std::size(kInstalledFiles)));  // SUB stays behind
  EXPECT_TRUE(FindNoCase(target, "L1_DTA/SUB").empty());
  EXPECT_EQ(CountFiles(drives.e.path()), 0);
  std::string dir;
  EXPECT_EQ(vpc::DosGetDrive(), 2);
  EXPECT_TRUE(vpc::DosGetCurDir(2, &dir));
  EXPECT_EQ(dir, "MENU_DTA");
}

TEST_F(InstallerTest, PresetNameAndAnExistingDirectory) {
  fs::create_directories(drives.d.path() / "VELDDEMO" / "L1_DTA");
  testutil::WriteFile(drives.d.path() / "VELDDEMO" / "L1_DTA" / "ALL.FIL", "old");
  Install({kEnter, kEnter, kEnter});
  const fs::path target = drives.d.path() / "VELDDEMO";
  EXPECT_EQ(testutil::ReadFile(target / "L1_DTA" / "ALL.FIL"), std::string(300, 'a'));  // overwritten
  EXPECT_EQ(CountFiles(target), static_cast<int>(std::size(kInstalledFiles)));
}

TEST_F(InstallerTest, BadNamesAreRefusedAndMakeNothing) {
  struct NameCase {
    const char* name;
  } cases[] = {{".."}, {"."}, {"..."}, {"NINECHARS"}, {"A.BCDE"}, {"A.B.C"}, {".EXT"}, {"NAME."}};
  for (const NameCase& c : cases) {
    SCOPED_TRACE(c.name);
    typist.screens.clear();
    InstallAs(c.name);
    const std::string& page = typist.screens.back();
    EXPECT_EQ(ScreenRow(page, 15), "Ung\x81ltiger Verzeichnisname.");
    EXPECT_EQ(ScreenRow(page, 16), "INSTALLATION ABGEBROCHEN !");
    EXPECT_EQ(ScreenRow(page, 18),
              "Zur\x81"
              "ck zum Hauptmen\x81");
    EXPECT_EQ(CountFiles(drives.d.path()), 0);
    EXPECT_TRUE(fs::is_empty(drives.d.path()));
  }
}

TEST(InstallerName, EightDotThree) {
  struct NameCase {
    const char* name;
    bool valid;
  } cases[] = {
      {"VELDDEMO", true}, {"A", true},   {"TEST1", true},   {"GAME.1", true}, {"12345678.ABC", true},
      {"", false},        {".", false},  {"..", false},     {"...", false},   {"123456789", false},
      {"A.", false},      {".A", false}, {"A.ABCD", false}, {"A.B.C", false}, {"A-B", false},
  };
  for (const NameCase& c : cases) EXPECT_EQ(ValidDirectoryName(c.name), c.valid) << c.name;
}

TEST_F(InstallerTest, AbortEntryMakesNothing) {
  Install({kDown, kEnter});
  EXPECT_TRUE(fs::is_empty(drives.d.path()));
}

class FullDrivesTest : public InstallerTest {
 protected:
  FullDrivesTest() : InstallerTest({{'E', 39}}) {}
};

TEST_F(FullDrivesTest, NoDriveQualifies) {
  Install({kEnter});
  EXPECT_EQ(ScreenRow(typist.screens.back(), 15), "All Ihre Festplatten sind voll.");
  EXPECT_EQ(ScreenRow(typist.screens.back(), 16), "INSTALLATION ABGEBROCHEN !");
}

// D: is absent, so the search ends there and a big E: is never asked.
class GapBeforeBigDriveTest : public InstallerTest {
 protected:
  GapBeforeBigDriveTest() : InstallerTest({{'E', 500}}) {}
};

TEST_F(GapBeforeBigDriveTest, SearchEndsAtTheFirstMissingDrive) {
  Install({kEnter});
  EXPECT_EQ(InstallDriveCount, 0);
  EXPECT_EQ(ScreenRow(typist.screens.back(), 15), "All Ihre Festplatten sind voll.");
}

}  // namespace
}  // namespace fetest
