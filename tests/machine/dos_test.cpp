// DOS services: names, confinement to the drive folders, handles, devices,
// find first, drives and free space, the copy command, console and time.
#include "machine/dos.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "console_capture.h"
#include "machine/clock.h"
#include "machine/interrupts.h"
#include "machine/machine.h"
#include "test_util.h"

namespace {

namespace fs = std::filesystem;

using testutil::ReadFile;
using testutil::WriteFile;

// Every entry below a folder with the contents of its files (links listed,
// not followed), to show that a call left the host untouched.
std::map<std::string, std::string> Snapshot(const fs::path& dir) {
  // Keys are paths relative to dir, so a snapshot taken before a call and one taken after compare
  // directly, and std::map keeps them sorted, so the order in which the iterator walks the tree
  // does not matter.
  std::map<std::string, std::string> out;
  // By default the recursive iterator does not descend through directory links, so a linked folder
  // such as linkdir shows up only as its link entry.
  for (const auto& e : fs::recursive_directory_iterator(dir)) {
    std::string key = e.path().lexically_relative(dir).string();
    // The link test comes first because is_regular_file follows links. Recording the link's target
    // text also catches a call that re-points or replaces a link.
    if (e.is_symlink()) out[key] = "-> " + fs::read_symlink(e.path()).string();
    else if (e.is_regular_file()) out[key] = ReadFile(e.path());
    else out[key] = "<dir>";
  }
  return out;
}

using testutil::ConsoleCapture;

// Each test gets a fresh temporary base holding the folders c, d and outside. The machine is built
// only by Start, so a test can lay out its host files first and then switch the machine on.
class DosTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // These are created even when a test writes no files into them, so both drive folders exist at
    // Start. Outside sits beside the drive folders and is the target of the escape tests.
    fs::create_directories(C());
    fs::create_directories(D());
    fs::create_directories(Outside());
  }
  void TearDown() override {
    // Tests point the host sink at a ConsoleCapture that lives in the test body and is already
    // destroyed by now, so the sink is cleared before the machine goes.
    vpc::SetHostSink(nullptr);
    // Tests that restart call machine_.reset() before Start again. Assigning a new machine alone
    // would build the new one while the old one still exists.
    machine_.reset();
  }

  // C: is the data root, D: a second drive (size 0 = the host's numbers).
  void Start(std::uint64_t d_size_mb = 0, bool d_read_only = false) {
    vpc::MachineConfig cfg;
    cfg.data_root = C().string();
    // D: is added as an extra drive keyed by its letter. The DriveSpec fields are the host folder,
    // the size in MB and the read-only flag, in that order.
    cfg.extra_drives['D'] = vpc::DriveSpec{D().string(), d_size_mb, d_read_only};
    machine_ = std::make_unique<vpc::Machine>(cfg);
  }

  // All three folders live under the test's own temporary base, so nothing outside it is touched.
  fs::path C() const { return base_ / "c"; }
  fs::path D() const { return base_ / "d"; }
  fs::path Outside() const { return base_ / "outside"; }

  // The whole file read through the DOS services ("" and a failure when it
  // cannot be opened).
  static std::string DosSlurp(const char* name) {
    // The tests expect file handles from 5 upward, and HandleTableHasTwentyEntries sees 5 through
    // 24.
    int h = vpc::DosOpen(name, vpc::kDosRead);
    EXPECT_GE(h, 5) << name << " error " << vpc::DosError();
    if (h < 0) return "";
    // The buffer is sized from the DOS file length and filled by a single read, so a short read
    // shows up as a failure. An empty file gives "".
    long len = vpc::DosFileLength(h);
    std::string s(std::size_t(len), '\0');
    EXPECT_EQ(vpc::DosRead(h, s.data(), len), len);
    EXPECT_TRUE(vpc::DosClose(h));
    return s;
  }

  // Drive numbers here start at 0 for A:, so 2 is C: and 3 is D:. The directory comes back in
  // upper case, without the drive letter or a leading backslash, and is "" at the root.
  static std::string CurDir(int drive) {
    std::string dir;
    EXPECT_TRUE(vpc::DosGetCurDir(drive, &dir));
    return dir;
  }

  testutil::TempDir dir_;
  // base_ is bound to the path held by dir_. It works only because dir_ is declared first and so
  // is constructed before base_.
  const fs::path& base_ = dir_.path();
  std::unique_ptr<vpc::Machine> machine_;
};

// Host spellings are mixed case: the folder is l1_DTA and the files are ALL.FIL and SAMPLES.fil.
TEST_F(DosTest, NamesResolveIgnoringCaseAndKeepTheGivenSpellingWhenCreated) {
  WriteFile(C() / "l1_DTA" / "ALL.FIL", "all");
  WriteFile(C() / "l1_DTA" / "SAMPLES.fil", "samples");
  Start();
  // The lookup accepts both separators and an optional drive prefix, and matches names in any
  // case.
  EXPECT_EQ(DosSlurp("L1_DTA\\all.fil"), "all");
  EXPECT_EQ(DosSlurp("l1_dta/Samples.FIL"), "samples");
  EXPECT_EQ(DosSlurp("C:\\L1_dta\\ALL.FIL"), "all");

  ASSERT_TRUE(vpc::DosChDir("l1_dta"));
  // The current directory is reported in upper case even though the host folder is spelled l1_DTA.
  EXPECT_EQ(CurDir(2), "L1_DTA");
  EXPECT_EQ(DosSlurp("ALL.fil"), "all");

  // A new file keeps exactly the spelling it was given, inside the host folder the name resolved
  // to.
  int h = vpc::DosCreate("New_File.Txt");
  ASSERT_GE(h, 5);
  EXPECT_EQ(vpc::DosWrite(h, "xyz", 3), 3);
  EXPECT_TRUE(vpc::DosClose(h));
  EXPECT_EQ(ReadFile(C() / "l1_DTA" / "New_File.Txt"), "xyz");

  // Creating an existing name in another case truncates that file, no twin.
  h = vpc::DosCreate("NEW_FILE.TXT");
  ASSERT_GE(h, 5);
  EXPECT_TRUE(vpc::DosClose(h));
  // The truncated file is empty under its first spelling.
  EXPECT_EQ(ReadFile(C() / "l1_DTA" / "New_File.Txt"), "");
  EXPECT_FALSE(fs::exists(C() / "l1_DTA" / "NEW_FILE.TXT"));

  // These are the DOS error codes: 2 means file not found and 3 means path not found.
  EXPECT_EQ(vpc::DosOpen("missing.fil", vpc::kDosRead), -1);
  EXPECT_EQ(vpc::DosError(), 2);
  EXPECT_EQ(vpc::DosOpen("nodir\\ALL.FIL", vpc::kDosRead), -1);
  EXPECT_EQ(vpc::DosError(), 3);
}

// Two host entries differ only in case. In byte order "ABC.TXT" comes before "abc.txt" because 'A'
// (0x41) is below 'a' (0x61), so the upper-case file is the one every lookup picks.
TEST_F(DosTest, EntriesDifferingOnlyByCasePickTheFirstInSortedOrder) {
  WriteFile(C() / "abc.txt", "lower");
  WriteFile(C() / "ABC.TXT", "upper");
  Start();
  EXPECT_EQ(DosSlurp("Abc.Txt"), "upper");
  vpc::DosFindData fd;
  ASSERT_TRUE(vpc::DosFindFirst("abc.TXT", &fd));
  EXPECT_EQ(fd.size, 5u);
}

// ".." never climbs above the root of the drive. Extra levels are simply absorbed there.
TEST_F(DosTest, DotDotStopsAtTheDriveRoot) {
  fs::create_directories(C() / "intro");
  WriteFile(C() / "root.txt", "root");
  Start();
  ASSERT_TRUE(vpc::DosChDir(".."));
  EXPECT_EQ(CurDir(2), "");
  ASSERT_TRUE(vpc::DosChDir("intro"));
  EXPECT_EQ(CurDir(2), "INTRO");
  // Traced from INTRO: ".." goes to the root, the next two ".." stay at the root, "intro" enters
  // INTRO, ".." returns to the root, ".." stays there, and "intro" ends the walk in INTRO.
  ASSERT_TRUE(vpc::DosChDir("..\\..\\..\\intro\\..\\..\\intro"));
  EXPECT_EQ(CurDir(2), "INTRO");
  ASSERT_TRUE(vpc::DosChDir(".."));
  EXPECT_EQ(CurDir(2), "");
  ASSERT_TRUE(vpc::DosChDir("intro"));
  // From INTRO, three ".." levels clamp at the root, where root.txt is found.
  EXPECT_EQ(DosSlurp("..\\..\\..\\root.txt"), "root");
  ASSERT_TRUE(vpc::DosChDir("\\"));
  EXPECT_EQ(CurDir(2), "");
}

// Each name below either climbs out with ".." or an absolute host path, or goes through a link
// that leads out of the drive. Every service must refuse every one of them.
TEST_F(DosTest, NoNameLeavesTheDriveFolder) {
  WriteFile(Outside() / "secret.txt", "secret");
  fs::create_directories(C() / "intro");
  fs::create_symlink(Outside() / "secret.txt", C() / "link.txt");
  fs::create_symlink(Outside(), C() / "linkdir");
  fs::create_symlink(Outside() / "gone.txt", C() / "dangling.txt");
  WriteFile(C() / "inside.txt", "inside");
  fs::create_symlink(C() / "inside.txt", C() / "good.txt");
  Start();
  ASSERT_TRUE(vpc::DosChDir("intro"));
  // The host path is tried with forward slashes, with backslashes and with a "C:" prefix, because
  // the DOS side accepts either separator.
  const std::string host_abs = (Outside() / "secret.txt").string();
  std::string host_abs_back = host_abs;
  for (char& c : host_abs_back)
    if (c == '/') c = '\\';

  // "...\\secret.txt" has three dots, which is not a parent step. The list also holds links to a
  // file outside, to a folder outside, and to a missing file outside.
  const std::vector<std::string> names = {"..\\outside\\secret.txt",
                                          "..\\..\\outside\\secret.txt",
                                          "\\..\\outside\\secret.txt",
                                          "C:..\\..\\outside\\secret.txt",
                                          "../../outside/secret.txt",
                                          host_abs,
                                          host_abs_back,
                                          "C:" + host_abs,
                                          "\\link.txt",
                                          "\\linkdir\\secret.txt",
                                          "\\dangling.txt",
                                          "...\\secret.txt"};
  // The snapshot covers the whole base, outside included, so any create, delete or write anywhere
  // would show up at the end.
  const auto before = Snapshot(base_);
  for (const std::string& n : names) {
    SCOPED_TRACE(n);
    EXPECT_EQ(vpc::DosOpen(n.c_str(), vpc::kDosRead), -1);
    // Which of codes 2, 3 or 5 a name gets depends on which check refuses it, so any of them
    // passes.
    EXPECT_TRUE(vpc::DosError() == 2 || vpc::DosError() == 3 || vpc::DosError() == 5);
    EXPECT_EQ(vpc::DosOpen(n.c_str(), vpc::kDosReadWrite), -1);
    EXPECT_EQ(vpc::DosCreate(n.c_str()), -1);
    vpc::DosFindData fd;
    EXPECT_FALSE(vpc::DosFindFirst(n.c_str(), &fd));
    EXPECT_FALSE(vpc::DosMkDir(n.c_str()));
    EXPECT_FALSE(vpc::DosDelete(n.c_str()));
  }
  // A change into a linked folder or a host path fails and leaves the current directory as it was.
  EXPECT_FALSE(vpc::DosChDir("\\linkdir"));
  EXPECT_FALSE(vpc::DosChDir(Outside().string().c_str()));
  EXPECT_EQ(CurDir(2), "INTRO");
  EXPECT_EQ(Snapshot(base_), before);

  // Wildcards do not see links that lead out either.
  vpc::DosFindData fd;
  // "\\link.*" would match link.txt by pattern, but a link that leads out is not listed, and the
  // linked folder is not listed either.
  EXPECT_FALSE(vpc::DosFindFirst("\\link.*", &fd));
  EXPECT_FALSE(vpc::DosFindFirst("\\linkdir", &fd));

  // A link that stays inside the drive is an ordinary entry.
  EXPECT_EQ(DosSlurp("\\GOOD.TXT"), "inside");
}

// The cases run in order and depend on that order. "gone.txt" expects error 2 because the first
// case has already deleted the file.
TEST_F(DosTest, DeleteRemovesOnlyPlainWritableFilesWithDosErrorCodes) {
  WriteFile(C() / "l1_DTA" / "Keep.TXT", "keep");
  WriteFile(C() / "Gone.Txt", "gone");
  WriteFile(C() / "inside.txt", "inside");
  fs::create_symlink(C() / "inside.txt", C() / "good.txt");
  WriteFile(C() / "locked.dat", "locked");
  // Removing every write bit makes the DOS side treat this file as read-only.
  fs::permissions(C() / "locked.dat", fs::perms::owner_read | fs::perms::group_read);
  WriteFile(D() / "d.txt", "d");
  Start();
  struct Case {
    const char* name;
    bool done;
    int error;
  };
  const Case cases[] = {
      {"GONE.TXT", true, 0},   // any case
      {"gone.txt", false, 2},  // already gone
      {"l1_dta", false, 5},    // a folder
      {"l1_dta\\", false, 3},  // names no file at all
      {"nodir\\keep.txt", false, 3},
      {"l1_dta\\*.txt", false, 2},  // no wildcards
      {"NUL", false, 5},
      {"lpt2", false, 5},
      {"locked.dat", false, 5},  // read-only attribute
      {"good.txt", true, 0},     // the link goes, not its file
      {"D:d.txt", true, 0},      // a writable second drive
      {"Q:x.txt", false, 3},     // no such drive
  };
  // The error code is checked after successes too, where 0 is expected, so a success clears any
  // earlier error.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(vpc::DosDelete(c.name), c.done);
    EXPECT_EQ(vpc::DosError(), c.error);
  }
  EXPECT_FALSE(fs::exists(C() / "Gone.Txt"));
  // Deleting the link removes only the link, and the file it points to stays, as the next line
  // checks.
  EXPECT_FALSE(fs::exists(C() / "good.txt"));
  EXPECT_EQ(ReadFile(C() / "inside.txt"), "inside");
  EXPECT_EQ(ReadFile(C() / "l1_DTA" / "Keep.TXT"), "keep");
  EXPECT_EQ(ReadFile(C() / "locked.dat"), "locked");
  EXPECT_FALSE(fs::exists(D() / "d.txt"));
}

TEST_F(DosTest, ReadOnlyDriveRefusesEveryChange) {
  WriteFile(C() / "src.txt", "src");
  WriteFile(D() / "d.txt", "d");
  // D: takes its size figures from the host and is read-only, while C: stays writable.
  Start(0, true);
  const auto before = Snapshot(D());
  // Reading from the read-only drive works normally.
  EXPECT_EQ(DosSlurp("D:D.TXT"), "d");  // reading is fine
  EXPECT_FALSE(vpc::DosDelete("D:d.txt"));
  EXPECT_EQ(vpc::DosError(), 5);
  EXPECT_EQ(vpc::DosCreate("D:new.txt"), -1);
  EXPECT_EQ(vpc::DosError(), 5);
  EXPECT_EQ(vpc::DosCreate("D:d.txt"), -1);
  EXPECT_EQ(vpc::DosError(), 5);
  EXPECT_EQ(vpc::DosOpen("D:d.txt", vpc::kDosWrite), -1);
  EXPECT_EQ(vpc::DosError(), 5);
  EXPECT_EQ(vpc::DosOpen("D:d.txt", vpc::kDosReadWrite), -1);
  EXPECT_FALSE(vpc::DosMkDir("D:sub"));
  EXPECT_EQ(vpc::DosError(), 5);
  // Copying onto the read-only drive fails with status 1 and writes nothing there, which the
  // snapshot confirms.
  EXPECT_EQ(vpc::DosSystem("copy C:*.txt D: >NUL"), 1);
  EXPECT_EQ(Snapshot(D()), before);
  // The writable drive beside it is not affected.
  EXPECT_TRUE(vpc::DosDelete("C:src.txt"));
}

TEST_F(DosTest, FindFirstReportsUpperCaseNamesSizesAndDirectories) {
  WriteFile(C() / "L1_DTA" / "logo_new.dta", std::string(1234, 'x'));
  WriteFile(C() / "L1_DTA" / "b.dta", "12");
  WriteFile(C() / "L1_DTA" / "Pal.dta", std::string(768, 'p'));
  WriteFile(C() / "L1_DTA" / "readme", "r");
  WriteFile(C() / "L1_DTA" / "averylongname.dta", "long");
  fs::create_directories(C() / "L1_DTA" / "sub.dta");
  fs::create_directories(C() / "menu_dta");
  Start();

  // name is the upper-case short name FindFirst reports, size is in bytes, and directory says
  // whether the match is a folder.
  struct Case {
    const char* pattern;
    bool found;
    const char* name;
    std::uint32_t size;
    bool directory;
  };
  const Case cases[] = {
      {"l1_dta\\LOGO_NEW.DTA", true, "LOGO_NEW.DTA", 1234, false},
      {"L1_DTA\\*.DTA", true, "B.DTA", 2, false},
      {"l1_dta\\p*.*", true, "PAL.DTA", 768, false},
      {"L1_DTA\\?.DTA", true, "B.DTA", 2, false},
      {"L1_DTA\\l???????.dta", true, "LOGO_NEW.DTA", 1234, false},
      {"L1_DTA\\s*.*", true, "SUB.DTA", 0, true},
      {"L1_DTA\\*", true, "README", 1, false},  // "*" alone: no extension
      {"L1_DTA\\a*.*", false, "", 0, false},    // long names never match a wildcard
      {"L1_DTA\\averylongname.dta", true, "AVERYLONGNAME.DTA", 4, false},
      {"L1_DTA\\*.TXT", false, "", 0, false},
      {"menu_dta", true, "MENU_DTA", 0, true},
      {"*.*", true, "L1_DTA", 0, true},
      {"nodir\\*.*", false, "", 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pattern);
    vpc::DosFindData fd;
    // This is an ASSERT, so a wrong result stops the test before the fields of fd are read.
    ASSERT_EQ(vpc::DosFindFirst(c.pattern, &fd), c.found);
    if (!c.found) continue;
    EXPECT_EQ(fd.name, c.name);
    EXPECT_EQ(fd.size, c.size);
    EXPECT_EQ(fd.directory, c.directory);
  }
}

TEST_F(DosTest, EachDriveKeepsItsOwnCurrentDirectory) {
  WriteFile(C() / "l1_DTA" / "c.txt", "on c");
  WriteFile(D() / "Sub" / "Deeper" / "d.txt", "on d");
  Start();
  // The program drive, C: (2), is current when the machine starts.
  EXPECT_EQ(vpc::DosGetDrive(), 2);
  EXPECT_TRUE(vpc::DosDriveExists(2));
  EXPECT_TRUE(vpc::DosDriveExists(3));
  EXPECT_FALSE(vpc::DosDriveExists(0));  // the floppy holds no files
  // 4 is E:, which this fixture does not define.
  EXPECT_FALSE(vpc::DosDriveExists(4));

  ASSERT_TRUE(vpc::DosChDir("l1_dta"));
  // The "d:" prefix changes D:'s own directory and leaves C: as the current drive.
  ASSERT_TRUE(vpc::DosChDir("d:sub"));
  EXPECT_EQ(vpc::DosGetDrive(), 2);  // changing D:'s directory keeps C: current
  EXPECT_EQ(CurDir(2), "L1_DTA");
  EXPECT_EQ(CurDir(3), "SUB");
  EXPECT_EQ(DosSlurp("D:deeper\\d.txt"), "on d");

  // DosSetDrive uses the same 0-based numbering as DosGetDrive, so 3 makes D: current.
  vpc::DosSetDrive(3);
  EXPECT_EQ(vpc::DosGetDrive(), 3);
  EXPECT_EQ(DosSlurp("DEEPER\\D.TXT"), "on d");
  EXPECT_EQ(DosSlurp("C:c.txt"), "on c");
  EXPECT_EQ(DosSlurp("c:\\L1_DTA\\c.txt"), "on c");
  ASSERT_TRUE(vpc::DosChDir("\\"));
  EXPECT_EQ(CurDir(3), "");
  EXPECT_EQ(CurDir(2), "L1_DTA");

  // Neither A: (0, which holds no files) nor G: (6, absent) can become current, so D: stays.
  vpc::DosSetDrive(0);
  vpc::DosSetDrive(6);
  EXPECT_EQ(vpc::DosGetDrive(), 3);
  std::string dir;
  EXPECT_FALSE(vpc::DosGetCurDir(6, &dir));
  // Error 15 is DOS's invalid drive code.
  EXPECT_EQ(vpc::DosError(), 15);
  EXPECT_FALSE(vpc::DosChDir("G:\\"));
  EXPECT_FALSE(vpc::DosChDir("sub\\missing"));

  ASSERT_TRUE(vpc::DosMkDir("VELDDEMO"));
  ASSERT_TRUE(vpc::DosChDir("velddemo"));
  ASSERT_TRUE(vpc::DosMkDir("L1_DTA"));
  EXPECT_FALSE(vpc::DosMkDir("l1_dta"));  // exists already, in any case
  EXPECT_EQ(vpc::DosError(), 5);
  EXPECT_TRUE(fs::is_directory(D() / "VELDDEMO" / "L1_DTA"));
  EXPECT_EQ(CurDir(3), "VELDDEMO");

  // Switching the machine on again: program drive current, roots, no handles.
  int h = vpc::DosOpen("C:c.txt", vpc::kDosRead);
  ASSERT_GE(h, 5);
  // The handle is opened on the old machine. After the restart it must be stale and give error 6,
  // invalid handle.
  machine_.reset();
  Start();
  EXPECT_EQ(vpc::DosGetDrive(), 2);
  EXPECT_EQ(CurDir(2), "");
  EXPECT_EQ(CurDir(3), "");
  char byte;
  EXPECT_EQ(vpc::DosRead(h, &byte, 1), -1);
  EXPECT_EQ(vpc::DosError(), 6);
}

TEST_F(DosTest, FreeSpaceOfASizedDriveSubtractsWhatItsFilesOccupy) {
  // 40 MB: 2 sectors per cluster (1 KB) keep the count within 16 bits.
  WriteFile(D() / "a.bin", std::string(100000, 'a'));  // 98 clusters
  // 100000 bytes at 1024 bytes per cluster round up to 98 clusters. b.bin takes 1 cluster and the
  // folder sub takes 1 more, so 100 clusters are in use.
  WriteFile(D() / "sub" / "b.bin", "b");               // 1 cluster + 1 for sub
  Start(40);
  vpc::DosDiskFree df;
  // DosGetDiskFree numbers drives from 1 for A:, with 0 meaning the current drive, which differs
  // from DosGetDrive's 0-based numbering.
  ASSERT_TRUE(vpc::DosGetDiskFree(4, &df));  // 4 = D:
  EXPECT_EQ(df.bytes_per_sector, 512);
  EXPECT_EQ(df.sectors_per_cluster, 2);
  // 40 MB is 41943040 bytes. Divided by 1024-byte clusters that gives 40960 clusters.
  EXPECT_EQ(df.total_clusters, 40960);
  EXPECT_EQ(df.available_clusters, 40960 - 100);
  // Traced: 40860 free clusters × 2 × 512 = 41840640 bytes, and dividing by 1048576 gives 39 whole
  // MB.
  const std::uint32_t free_bytes = std::uint32_t(df.available_clusters) * df.sectors_per_cluster * df.bytes_per_sector;
  EXPECT_EQ(free_bytes / 1048576u, 39u);

  // Drive 0 is the current drive.
  vpc::DosSetDrive(3);
  vpc::DosDiskFree current;
  // DosSetDrive(3) made D: current, so asking for drive 0 must report D:'s figures.
  ASSERT_TRUE(vpc::DosGetDiskFree(0, &current));
  EXPECT_EQ(current.available_clusters, df.available_clusters);

  // A: holds no files, E: is absent, and 40 is far beyond any drive letter, so all three calls
  // fail.
  EXPECT_FALSE(vpc::DosGetDiskFree(1, &df));  // A:
  EXPECT_FALSE(vpc::DosGetDiskFree(5, &df));  // E:
  EXPECT_FALSE(vpc::DosGetDiskFree(40, &df));
}

TEST_F(DosTest, FreeSpaceFieldsAlwaysFitSixteenBits) {
  // The same file is on D: for every size tried below. The drive's own folder stays, and only the
  // machine is rebuilt.
  WriteFile(D() / "big.bin", std::string(70000, 'x'));
  struct Case {
    std::uint64_t size_mb;
    std::uint16_t spc, total;
  };
  // Sectors per cluster grow until the cluster count fits in 16 bits. 1 MB is 2048 sectors, so 1
  // per cluster. 100 MB is 204800 sectors: 2 per cluster would give 102400 clusters, too many, so
  // 4 gives 51200. 2047 MB at 64 per cluster gives 65504. 500000 MB would overflow even at 64 per
  // cluster, so the count is capped at 65535.
  const Case cases[] = {{1, 1, 2048}, {100, 4, 51200}, {2047, 64, 65504}, {500000, 64, 65535}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.size_mb);
    Start(c.size_mb);
    vpc::DosDiskFree df;
    ASSERT_TRUE(vpc::DosGetDiskFree(4, &df));
    EXPECT_EQ(df.sectors_per_cluster, c.spc);
    EXPECT_EQ(df.total_clusters, c.total);
    EXPECT_LE(df.available_clusters, df.total_clusters);
    // Free bytes as a signed 32-bit product never overflow.
    std::int64_t product = std::int64_t(df.available_clusters) * df.sectors_per_cluster * 512;
    EXPECT_LE(product, std::int64_t(INT32_MAX));
    // The machine is reset before the next Start, so two machines never exist at once.
    machine_.reset();
  }
  // The host's own numbers for a drive without a size.
  Start(0);
  vpc::DosDiskFree df;
  // Drive 3 is C: in this numbering. Without a configured size, only the value ranges are fixed.
  ASSERT_TRUE(vpc::DosGetDiskFree(3, &df));  // C:
  EXPECT_EQ(df.bytes_per_sector, 512);
  EXPECT_GE(df.sectors_per_cluster, 1);
  EXPECT_LE(df.sectors_per_cluster, 64);
  EXPECT_GT(df.total_clusters, 0);
  EXPECT_LE(df.available_clusters, df.total_clusters);
}

TEST_F(DosTest, CopyTakesMatchingPlainFilesFromTheCurrentDirectory) {
  WriteFile(C() / "L1_DTA" / "a.dta", "new a");
  WriteFile(C() / "L1_DTA" / "b.DTA", "b");
  WriteFile(C() / "L1_DTA" / "c.txt", "c");
  WriteFile(C() / "L1_DTA" / "longfilename.dta", "long");
  fs::create_directories(C() / "L1_DTA" / "x.dta");
  WriteFile(C() / "top.dta", "not current");
  WriteFile(D() / "TARGET" / "A.DTA", "old a");
  WriteFile(D() / "other.dta", "untouched");
  Start();
  ConsoleCapture console;
  vpc::SetHostSink(&console);
  // C:'s current directory is L1_DTA and D:'s is TARGET. A bare "C:" source and a bare "D:"
  // destination refer to these.
  ASSERT_TRUE(vpc::DosChDir("L1_DTA"));
  ASSERT_TRUE(vpc::DosChDir("D:TARGET"));

  // From L1_DTA only a.dta and b.DTA are copied: c.txt does not match, x.dta is a folder,
  // longfilename.dta is not a short name, and top.dta is not in the current directory. ">NUL"
  // silences the report, so the console stays empty.
  EXPECT_EQ(vpc::DosSystem("copy C:*.dta D: >NUL"), 0);
  EXPECT_EQ(console.Text(), "");
  // The existing A.DTA is overwritten under its own spelling rather than getting a lower-case twin
  // beside it.
  EXPECT_EQ(ReadFile(D() / "TARGET" / "A.DTA"), "new a");  // replaced in place
  EXPECT_FALSE(fs::exists(D() / "TARGET" / "a.dta"));
  EXPECT_EQ(ReadFile(D() / "TARGET" / "b.DTA"), "b");
  EXPECT_FALSE(fs::exists(D() / "TARGET" / "c.txt"));
  EXPECT_FALSE(fs::exists(D() / "TARGET" / "x.dta"));
  EXPECT_FALSE(fs::exists(D() / "TARGET" / "longfilename.dta"));
  EXPECT_FALSE(fs::exists(D() / "TARGET" / "top.dta"));
  EXPECT_EQ(ReadFile(D() / "other.dta"), "untouched");

  // Keyword in any case, explicit source path, output not redirected.
  EXPECT_EQ(vpc::DosSystem("COPY c:\\L1_DTA\\*.TXT d:"), 0);
  EXPECT_EQ(ReadFile(D() / "TARGET" / "c.txt"), "c");
  // Without ">NUL", the count of copied files reaches the host sink.
  EXPECT_NE(console.Text().find("1 file(s) copied"), std::string::npos);

  // Nothing matching: no files, a failure.
  const auto before = Snapshot(base_);
  // A pattern that matches nothing returns 1 and copies nothing.
  EXPECT_EQ(vpc::DosSystem("copy C:*.xyz D: >NUL"), 1);
  // Copying a file onto itself leaves it whole.
  ASSERT_TRUE(vpc::DosChDir("D:\\"));
  vpc::DosSetDrive(3);
  EXPECT_EQ(vpc::DosSystem("copy D:other.dta D: >NUL"), 1);
  // The snapshot from before the failed copies must still hold, so neither command changed
  // anything on the host.
  EXPECT_EQ(Snapshot(base_), before);
}

TEST_F(DosTest, AnyOtherCommandIsRefusedWithoutHostEffects) {
  WriteFile(C() / "x" / "keep.txt", "keep");
  WriteFile(C() / "a", "a");
  Start();
  ConsoleCapture console;
  vpc::SetHostSink(&console);
  // Only the form "copy <pattern> <drive>:" with an optional single ">NUL" is accepted. This list
  // covers shell separators and substitutions, pipes, redirection to a file, extra tokens or
  // words, a missing destination or pattern, a destination that is not a drive, a long name, other
  // commands, and blank input.
  const char* commands[] = {
      "del *.*",
      "copy a b & rm -rf x",
      "copy C:*.* D: & rm -rf x",
      "copy C:*.* D:;rm -rf x",
      "copy C:*.* D: | more",
      "copy C:*.* D: >out.txt",
      "copy C:*.* D: >NUL extra",
      "copy C:*.* D: > NUL > NUL",
      "copy C:*.* D:$(rm -rf x)",
      "copy `rm` D:",
      "copy C:*.*",
      "copy C:*.* D: E:",
      "copy C:verylongname.txt D:",
      "copy C: D:",
      "copy C:*.* x",
      "xcopy C:*.* D:",
      "rm -rf x",
      "format c:",
      "echo hi",
      "",
      "   ",
  };
  const auto before = Snapshot(base_);
  for (const char* cmd : commands) {
    SCOPED_TRACE(cmd);
    console.Clear();
    // Every refusal returns 1 and prints exactly the DOS message, and nothing is run on the host.
    EXPECT_EQ(vpc::DosSystem(cmd), 1);
    EXPECT_EQ(console.Text(), "Bad command or file name\n");
  }
  // A null command is refused too, and the snapshot shows no host change from any of them.
  EXPECT_EQ(vpc::DosSystem(nullptr), 1);
  EXPECT_EQ(Snapshot(base_), before);
}

TEST_F(DosTest, PrinterAndNulDevicesNeverTouchHostFiles) {
  fs::create_directories(C() / "L1_DTA");
  Start();
  const auto before = Snapshot(base_);
  struct Case {
    const char* name;
    bool printer;
  };
  // Device names are recognised with any extension, in any case, and behind a folder or drive
  // prefix. LPT1, LPT2 and PRN are printers, and NUL discards what is written.
  const Case cases[] = {{"LPT1", true},     {"lpt2", true},         {"PRN", true},
                        {"Lpt1.txt", true}, {"L1_DTA\\LPT2", true}, {"C:\\l1_dta\\prn.dat", true},
                        {"NUL", false},     {"nul.txt", false},     {"D:nul", false}};
  std::string expected_log;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each device is opened for writing and then created. The text written is the name plus "-"
    // for an open or "+" for a create.
    for (bool create : {false, true}) {
      int h = create ? vpc::DosCreate(c.name) : vpc::DosOpen(c.name, vpc::kDosWrite);
      ASSERT_GE(h, 5);
      std::string text = std::string(c.name) + (create ? "+" : "-");
      EXPECT_EQ(vpc::DosWrite(h, text.data(), long(text.size())), long(text.size()));
      // Only printer writes reach the log. Writes to NUL vanish.
      if (c.printer) expected_log += text;
      EXPECT_TRUE(vpc::DosClose(h));
    }
    int h = vpc::DosOpen(c.name, vpc::kDosRead);
    ASSERT_GE(h, 5);
    char buf[8];
    // Reading from any of these devices returns 0 bytes.
    EXPECT_EQ(vpc::DosRead(h, buf, sizeof buf), 0);
    EXPECT_TRUE(vpc::DosClose(h));
  }
  // The log is every printer text joined in order, starting "LPT1-LPT1+lpt2-lpt2+".
  EXPECT_EQ(vpc::DosPrinterLog(), expected_log);
  EXPECT_EQ(Snapshot(base_), before);
  // A device name cannot be made into a folder.
  EXPECT_FALSE(vpc::DosMkDir("LPT1"));
  // A device behind a folder that does not exist still fails, so the folder is checked before the
  // device is matched.
  EXPECT_EQ(vpc::DosOpen("nodir\\LPT1", vpc::kDosWrite), -1);
  EXPECT_EQ(Snapshot(base_), before);
}

TEST_F(DosTest, HandleTableHasTwentyEntries) {
  WriteFile(C() / "f.txt", "f");
  Start();
  std::vector<int> handles;
  // Twenty opens fill the table. Every handle must fall in the range 5 to 24.
  for (int i = 0; i < 20; ++i) {
    int h = vpc::DosOpen("f.txt", vpc::kDosRead);
    ASSERT_GE(h, 5);
    ASSERT_LE(h, 24);
    handles.push_back(h);
  }
  // The 21st open fails with DOS error 4, too many open files.
  EXPECT_EQ(vpc::DosOpen("f.txt", vpc::kDosRead), -1);
  EXPECT_EQ(vpc::DosError(), 4);
  EXPECT_EQ(vpc::DosCreate("new.txt"), -1);
  EXPECT_EQ(vpc::DosError(), 4);
  // The failed create left no file on the host, so the free slot is checked before the host file
  // is made.
  EXPECT_FALSE(fs::exists(C() / "new.txt"));
  // Device opens need a slot as well.
  EXPECT_EQ(vpc::DosOpen("LPT1", vpc::kDosWrite), -1);

  ASSERT_TRUE(vpc::DosClose(handles[7]));
  // Closing the same handle a second time gives error 6, invalid handle.
  EXPECT_FALSE(vpc::DosClose(handles[7]));
  EXPECT_EQ(vpc::DosError(), 6);
  // The slot freed by the close is handed out again.
  EXPECT_EQ(vpc::DosOpen("f.txt", vpc::kDosRead), handles[7]);
  for (int h : handles) EXPECT_TRUE(vpc::DosClose(h));

  char b;
  // The values tried lie below 5, above 24, and far out of range. Every service rejects each of
  // them.
  for (int bad : {-1, 0, 4, 25, 1000}) {
    SCOPED_TRACE(bad);
    EXPECT_EQ(vpc::DosRead(bad, &b, 1), -1);
    EXPECT_EQ(vpc::DosError(), 6);
    EXPECT_EQ(vpc::DosWrite(bad, &b, 1), -1);
    EXPECT_EQ(vpc::DosSeek(bad, 0, 0), -1);
    EXPECT_EQ(vpc::DosFileLength(bad), -1);
    EXPECT_FALSE(vpc::DosClose(bad));
  }
}

TEST_F(DosTest, ReadWriteSeekAndAccessModes) {
  WriteFile(C() / "ro.txt", "0123456789");
  Start();
  int h = vpc::DosCreate("data.bin");
  ASSERT_GE(h, 5);
  EXPECT_EQ(vpc::DosWrite(h, "abc", 3), 3);
  // The seek origins are 0 for the start, 1 for the current position and 2 for the end. Seeking
  // past the end is allowed, and the write at offset 10 fills bytes 3 to 9 with zeros, which makes
  // the length 11.
  EXPECT_EQ(vpc::DosSeek(h, 10, 0), 10);  // past the end
  EXPECT_EQ(vpc::DosWrite(h, "z", 1), 1);
  EXPECT_EQ(vpc::DosFileLength(h), 11);
  // From the end: 11 − 2 = 9. Then from the current position: 9 + 1 = 10.
  EXPECT_EQ(vpc::DosSeek(h, -2, 2), 9);
  EXPECT_EQ(vpc::DosSeek(h, 1, 1), 10);
  // 10 − 100 would be a negative position, and 3 is not a valid origin, so both seeks return -1.
  EXPECT_EQ(vpc::DosSeek(h, -100, 1), -1);
  EXPECT_EQ(vpc::DosSeek(h, 0, 3), -1);
  EXPECT_TRUE(vpc::DosClose(h));
  EXPECT_EQ(ReadFile(C() / "data.bin"), std::string("abc\0\0\0\0\0\0\0z", 11));

  h = vpc::DosOpen("ro.txt", vpc::kDosRead);
  ASSERT_GE(h, 5);
  // A handle opened read-only refuses writes with error 5, access denied.
  EXPECT_EQ(vpc::DosWrite(h, "x", 1), -1);
  EXPECT_EQ(vpc::DosError(), 5);
  char buf[16] = {};
  EXPECT_EQ(vpc::DosSeek(h, 4, 0), 4);
  // From offset 4 of a 10-byte file only 6 bytes remain, so the read comes up short.
  EXPECT_EQ(vpc::DosRead(h, buf, 16), 6);  // short read at the end
  EXPECT_EQ(std::string(buf, 6), "456789");
  EXPECT_EQ(vpc::DosRead(h, buf, 16), 0);
  // A negative count is an error, not a zero-length read.
  EXPECT_EQ(vpc::DosRead(h, buf, -1), -1);
  EXPECT_TRUE(vpc::DosClose(h));

  // Opening for writing does not truncate. "AB" overwrites the first two bytes and the rest of the
  // file stays.
  h = vpc::DosOpen("ro.txt", vpc::kDosWrite);
  ASSERT_GE(h, 5);
  EXPECT_EQ(vpc::DosRead(h, buf, 1), -1);
  EXPECT_EQ(vpc::DosError(), 5);
  EXPECT_EQ(vpc::DosWrite(h, "AB", 2), 2);
  EXPECT_TRUE(vpc::DosClose(h));
  EXPECT_EQ(ReadFile(C() / "ro.txt"), "AB23456789");

  // 7 is not one of the access modes.
  EXPECT_EQ(vpc::DosOpen("ro.txt", 7), -1);
  // ".", an empty name, and a null pointer all fail without naming any file.
  EXPECT_EQ(vpc::DosOpen(".", vpc::kDosRead), -1);
  EXPECT_EQ(vpc::DosOpen("", vpc::kDosRead), -1);
  EXPECT_EQ(vpc::DosOpen(nullptr, vpc::kDosRead), -1);
  fs::create_directories(C() / "dir");
  // A folder cannot be opened as a file. The error is 5, not "not found".
  EXPECT_EQ(vpc::DosOpen("DIR", vpc::kDosRead), -1);
  EXPECT_EQ(vpc::DosError(), 5);
  EXPECT_EQ(vpc::DosCreate("dir"), -1);
  // A '*' in a name to be created is refused, and nothing appears on the host.
  EXPECT_EQ(vpc::DosCreate("bad*name.txt"), -1);
  // A trailing backslash names no file.
  EXPECT_EQ(vpc::DosCreate("dir\\"), -1);
  EXPECT_FALSE(fs::exists(C() / "bad*name.txt"));
}

// With no data root configured, C: is still the current drive but does not exist, so file lookups
// fail while the devices keep working.
TEST(DosNoDataRoot, ProgramDriveWithoutFolderHasNoFilesButDevicesWork) {
  vpc::MachineConfig cfg;
  vpc::Machine m(cfg);
  EXPECT_EQ(vpc::DosGetDrive(), 2);
  EXPECT_FALSE(vpc::DosDriveExists(2));
  EXPECT_EQ(vpc::DosOpen("ALL.FIL", vpc::kDosRead), -1);
  int h = vpc::DosOpen("LPT2", vpc::kDosWrite);
  ASSERT_GE(h, 5);
  EXPECT_EQ(vpc::DosWrite(h, "trace", 5), 5);
  EXPECT_TRUE(vpc::DosClose(h));
  EXPECT_EQ(vpc::DosPrinterLog(), "trace");
}

// ---- console, time, terminate ----

std::string g_teletype;
// Records only teletype output, int 10h function 0Eh, with the character in AL. Every other video
// call is ignored.
void FakeVideo(vpc::Regs& r) {
  if (r.ah() == 0x0E) g_teletype += char(r.al());
}

// Keys as the keyboard BIOS gives them: (scan << 8) | character.
std::vector<vpc::u16> g_keys;
// Functions 00h and 10h read a key and remove it from the queue. Functions 01h and 11h only look
// at the next key: they set the zero flag (0x40) when the queue is empty, and otherwise clear it
// and put the key in AX without removing it.
void FakeKeyboard(vpc::Regs& r) {
  if (r.ah() == 0x00 || r.ah() == 0x10) {
    // ASSERT in a void function returns at once if a test reads more keys than it queued.
    ASSERT_FALSE(g_keys.empty());
    r.set_ax(g_keys.front());
    g_keys.erase(g_keys.begin());
  } else if (r.ah() == 0x01 || r.ah() == 0x11) {
    if (g_keys.empty()) {
      r.flags |= 0x40;
    } else {
      r.flags &= vpc::u16(~0x40);
      r.set_ax(g_keys.front());
    }
  }
}
TEST(DosConsole, PrintGoesToTheScreenAndTheHost) {
  vpc::Machine m(vpc::MachineConfig{});
  const auto print = [] {
    vpc::DosPrint("\n\rFile not found error: ");
    vpc::DosPrintf("%s %d%c", "x.dta", 15, '%');
  };
  g_teletype.clear();
  // The real video handler is saved so that it can be put back at 760.
  const vpc::IntHandler video_bios = vpc::GetVect(0x10);
  vpc::SetVect(0x10, FakeVideo);
  print();
  // With the fake video handler installed, the screen receives every byte unchanged, the leading
  // "\n\r" included.
  EXPECT_EQ(g_teletype, "\n\rFile not found error: x.dta 15%");
  // The host has it from the screen the video BIOS put it on.
  vpc::SetVect(0x10, video_bios);
  ConsoleCapture sink;
  vpc::SetHostSink(&sink);
  print();
  // The host receives the text without the leading line break, ending with a newline instead.
  EXPECT_EQ(sink.Text(), "File not found error: x.dta 15%\n");
  vpc::SetHostSink(nullptr);
}

TEST(DosConsole, GetchDeliversExtendedKeysAsZeroThenScanCode) {
  vpc::Machine m(vpc::MachineConfig{});
  vpc::SetVect(0x16, FakeKeyboard);
  // Traced: 0x1E61 gives 'a'. 0x4800 has character 0, so it gives 0 and then scan 0x48. 0x50E0 has
  // character E0 with a nonzero scan code, so it also gives 0 and then scan 0x50. 0x1C0D gives 13.
  // 0x00E0 has scan code 0, so E0 comes through as a plain character.
  g_keys = {0x1E61, 0x4800, 0x50E0, 0x1C0D, 0x00E0};
  EXPECT_TRUE(vpc::DosKbhit());
  EXPECT_EQ(vpc::DosGetch(), 'a');
  EXPECT_EQ(vpc::DosGetch(), 0);
  EXPECT_TRUE(vpc::DosKbhit());  // the scan code is still to come
  EXPECT_EQ(vpc::DosGetch(), 0x48);
  EXPECT_EQ(vpc::DosGetch(), 0);  // grey key
  EXPECT_EQ(vpc::DosGetch(), 0x50);
  EXPECT_EQ(vpc::DosGetch(), 13);
  EXPECT_EQ(vpc::DosGetch(), 0xE0);  // a character typed as Alt+224
  EXPECT_FALSE(vpc::DosKbhit());
}

TEST(DosConsole, KbhitWithoutKeyboardServiceSeesNoKey) {
  vpc::Machine m(vpc::MachineConfig{});
  // With no handler at int 16h, Kbhit reports no key.
  vpc::SetVect(0x16, nullptr);
  EXPECT_FALSE(vpc::DosKbhit());
}

// The clock starts at noon exactly. 3723 s is 1 h 2 min 3 s. The extra 456 ms gives 45 hundredths,
// because the rest is dropped, not rounded.
TEST(DosTime, TimeOfDayFollowsTheVirtualClockFromNoon) {
  vpc::Machine m(vpc::MachineConfig{});
  vpc::DosTime t = vpc::DosGetTime();
  EXPECT_EQ(t.hour, 12);
  EXPECT_EQ(t.minute, 0);
  EXPECT_EQ(t.second, 0);
  EXPECT_EQ(t.hundredths, 0);
  vpc::AdvanceTime(vpc::Nanos(3723) * vpc::kSecond + 456 * vpc::kMilli);
  t = vpc::DosGetTime();
  EXPECT_EQ(t.hour, 13);
  EXPECT_EQ(t.minute, 2);
  EXPECT_EQ(t.second, 3);
  EXPECT_EQ(t.hundredths, 45);
}

// DosTerminate does not return: it throws ProgramExit, which carries the exit code. FAIL is
// reached only if the call returns.
TEST(DosProgramEnd, TerminateUnwindsWithTheExitCode) {
  vpc::Machine m(vpc::MachineConfig{});
  try {
    vpc::DosTerminate(3);
    FAIL() << "terminate returned";
  } catch (const vpc::ProgramExit& e) {
    EXPECT_EQ(e.code, 3);
  }
}

}  // namespace
