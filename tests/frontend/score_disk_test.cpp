// The competition score record: building, writing the four copies, reading
// copy 1 back, and keeping a floppy's files.
#include "frontend/score_disk.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "engine/game_state.h"
#include "floppy_fixture.h"
#include "frontend_fixture.h"
#include "machine/dpmi.h"

namespace fetest {
namespace {

namespace fs = std::filesystem;

// One machine per floppy image; ScoreDigits is set to "999999" first.
class Floppy {
 public:
  // The image goes to a file in a fresh temporary directory before the machine is built on it;
  // front-end state and the random source are reset after the machine, and AllocDiskBuffer runs
  // last, since reads and saves without a buffer answer -1.
  explicit Floppy(const std::string& image, bool read_only = false) {
    path_ = dir_ / "a.img";
    testutil::WriteFile(path_, image);
    config_.floppy_image = path_.string();
    config_.floppy_readonly = read_only;
    machine_ = std::make_unique<testutil::MachineFixture>(config_);
    ResetFrontEndState();
    ResetRandom();
    // Seven bytes copy the terminating NUL as well as the six digits.
    std::memcpy(ScoreDigits, "999999", 7);
    AllocDiskBuffer();
  }
  // Reads the image file itself, so it shows what the machine's writes left on the disk.
  std::string Image() const { return testutil::ReadFile(path_); }
  // The 1024 bytes at place p, whose offset PlaceOffset works out from the place and the image
  // size.
  std::string RecordAt(const ScorePlace& p) const {
    const std::string image = Image();
    return image.substr(PlaceOffset(p, image.size()), 1024);
  }
  // Reads with the same 8, 2 that WriteScoreSectors is given in the tests below; selector is only
  // an out value here and is dropped.
  int Read() {
    std::int32_t selector = -1;
    return ReadScoreFromDisk(&selector, 8, 2);
  }
  const fs::path& path() const { return path_; }

 private:
  // Members are destroyed in reverse order, so machine_ goes first and the temporary directory
  // holding the image goes last.
  testutil::TempDir dir_;
  fs::path path_;
  vpc::MachineConfig config_;
  // Held by pointer so the machine is built in the constructor body, after path_ and config_ are
  // filled in.
  std::unique_ptr<testutil::MachineFixture> machine_;
};

// ScoreDigits without its terminating NUL.
std::string Digits() { return std::string(ScoreDigits, 6); }

TEST(ScoreRecord, SavedScoreHoldsItsDigitsUnderKeyBAndReadsBack) {
  Floppy floppy(std::string(k144, '\0'));
  std::memcpy(ScoreDigits, "432100", 7);
  ASSERT_EQ(SaveScoreRecord(), 0);
  const std::string r = floppy.RecordAt(kRecordPlaces[0]);
  // Byte 144 is the key each digit at 145 to 150 is XORed with; a zero key would leave the digits
  // in clear, so it must not be zero.
  const int key_b = static_cast<unsigned char>(r[144]);
  ASSERT_NE(key_b, 0);
  EXPECT_NE(r[120], 0);
  EXPECT_EQ(r.substr(145, 6), std::string({char('4' ^ key_b), char('3' ^ key_b), char('2' ^ key_b), char('1' ^ key_b),
                                           char('0' ^ key_b), char('0' ^ key_b)}));
  EXPECT_EQ(r.substr(0, 11), std::string("Lumo Press\0", 11));
  EXPECT_EQ(r.substr(11, 9), std::string(9, '\0'));
  EXPECT_EQ(r.substr(1000, 24), std::string(24, '\0'));
  // Bytes 121 to 143 are the marker XORed with byte 120, which is checked non-zero above.
  for (int i = 0; i < 23; ++i) EXPECT_EQ(r[std::size_t(121 + i)] ^ r[120], kScoreMarker[i]);
  // All four copies hold the same record.
  for (const ScorePlace& p : kRecordPlaces) EXPECT_EQ(floppy.RecordAt(p), r) << p.cylinder << "/" << p.sector;

  // ScoreDigits is overwritten first, so the digits seen afterwards can only come from the disk.
  std::memcpy(ScoreDigits, "999999", 7);
  std::int32_t selector = -1;
  // ScoreDigits holds the lowest digit first, so "432100" is 4 + 3*10 + 2*100 + 1*1000 = 1234.
  EXPECT_EQ(ReadScoreFromDisk(&selector, 8, 2), 1234);
  EXPECT_EQ(Digits(), "432100");
  EXPECT_EQ(selector, DiskBufferSelector);
  // The selector is the disk buffer's, and its first byte is the record's first byte, so the read
  // left copy 1 in the buffer.
  EXPECT_EQ(vpc::PeekByte(static_cast<std::uint16_t>(selector), 0), 'L');
}

TEST(ScoreRecord, TwoSavesDifferAndReadTheSame) {
  Floppy floppy(std::string(k144, '\0'));
  std::memcpy(ScoreDigits, "700500", 7);
  ASSERT_EQ(SaveScoreRecord(), 0);
  const std::string first = floppy.RecordAt(kRecordPlaces[0]);
  EXPECT_EQ(floppy.Read(), 5007);
  ASSERT_EQ(SaveScoreRecord(), 0);
  const std::string second = floppy.RecordAt(kRecordPlaces[0]);
  EXPECT_NE(first, second);
  // Bytes 20 to 119 change from one save to the next, while the key and digits still decode to
  // 5007 from "700500".
  EXPECT_NE(first.substr(20, 100), second.substr(20, 100));
  EXPECT_EQ(floppy.Read(), 5007);
}

TEST(ScoreRecord, HandWrittenRecordsRead) {
  struct ReadCase {
    const char* what;
    std::string image;
    int score;  // -1: refused, ScoreDigits kept
  } cases[] = {
      {"score 1234 in four copies", FourCopies("432100"), 1234},
      {"999999 on a 360 KB disk", WithRecordAt(std::string(k360, '\0'), kRecordPlaces[0], HandRecord("999999", 1, 255)),
       999999},
      {"copy 1 has one marker byte changed, copies 2-4 good",
       [] {
         std::string damaged = HandRecord("432100");
         // Byte 130 lies in the marker, bytes 121 to 143, so copy 1 fails its check; the case
         // expects a refusal although copies 2 to 4 are intact, so only copy 1 is read.
         damaged[130] = static_cast<char>(damaged[130] ^ 0x01);
         std::string image = WithRecordAt(std::string(k144, '\0'), kRecordPlaces[0], damaged);
         for (int i = 1; i < 4; ++i) image = WithRecordAt(image, kRecordPlaces[i], HandRecord("432100"));
         return image;
       }(),
       -1},
      {"a non-digit", WithRecordAt(std::string(k144, '\0'), kRecordPlaces[0], HandRecord("43:100")), -1},
      {"a digit above '9'", WithRecordAt(std::string(k144, '\0'), kRecordPlaces[0], HandRecord("4321A0")), -1},
      {"blank disk", std::string(k144, '\0'), -1},
      {"formatted, empty disk", Fat12(k144), -1},
  };
  for (const ReadCase& c : cases) {
    SCOPED_TRACE(c.what);
    Floppy floppy(c.image);
    EXPECT_EQ(floppy.Read(), c.score);
    EXPECT_EQ(
        Digits(), c.score == -1 ? "999999" : [&] {
          std::string d;
          // Rebuilds ScoreDigits from the score lowest digit first: 1234 gives 4, 3, 2, 1, 0, 0,
          // that is "432100"; a refused read must leave "999999".
          for (int s = c.score, i = 0; i < 6; ++i, s /= 10) d += char('0' + s % 10);
          return d;
        }());
  }
}

TEST(ScoreRecord, NoDiskOrNoBufferAnswersFailure) {
  {
    testutil::MachineFixture machine;  // no floppy image
    ResetFrontEndState();
    AllocDiskBuffer();
    std::memcpy(ScoreDigits, "999999", 7);
    std::int32_t selector = -1;
    // With no floppy image every disk call answers -1 and the digits stay as set.
    EXPECT_EQ(ReadScoreFromDisk(&selector, 8, 2), -1);
    EXPECT_EQ(WriteScoreSectors(8, 2), -1);
    EXPECT_EQ(SaveScoreRecord(), -1);
    EXPECT_EQ(Digits(), "999999");
  }
  Floppy floppy(WithRecordAt(std::string(k144, '\0'), kRecordPlaces[0], HandRecord("432100")));
  // Resetting the front end drops the buffer the Floppy allocated, and the next allocation is made
  // to fail, so DiskBufferSelector stays -1.
  ResetFrontEndState();  // no buffer
  vpc::DpmiFailNextAllocations(1);
  AllocDiskBuffer();
  EXPECT_EQ(DiskBufferSelector, -1);
  EXPECT_EQ(floppy.Read(), -1);
  EXPECT_EQ(WriteScoreSectors(8, 2), -1);
  EXPECT_EQ(SaveScoreRecord(), -1);
  EXPECT_EQ(Digits(), "999999");
}

// Blank and formatted disks of all three sizes take the record; the image keeps its size and every
// copy matches copy 1.
TEST(ScoreRecord, DisksThatTakeTheFourCopies) {
  struct SaveCase {
    const char* what;
    std::string image;
  } cases[] = {
      {"blank 1.44 MB", std::string(k144, '\0')}, {"formatted 1.44 MB", Fat12(k144)},
      {"formatted 720 KB", Fat12(k720)},          {"formatted 360 KB", Fat12(k360)},
      {"blank 720 KB", std::string(k720, '\0')},  {"blank 360 KB", std::string(k360, '\0')},
  };
  for (const SaveCase& c : cases) {
    SCOPED_TRACE(c.what);
    Floppy floppy(c.image);
    std::memcpy(ScoreDigits, "123000", 7);
    ASSERT_EQ(SaveScoreRecord(), 0);
    const std::string image = floppy.Image();
    ASSERT_EQ(image.size(), c.image.size());
    const std::string record = floppy.RecordAt(kRecordPlaces[0]);
    for (const ScorePlace& p : kRecordPlaces) EXPECT_EQ(floppy.RecordAt(p), record);
    // Nothing but the eight sectors changed: the boot sector and tables stay.
    std::string expected = c.image;
    for (const ScorePlace& p : kRecordPlaces) expected = WithRecordAt(expected, p, record);
    EXPECT_TRUE(image == expected);
    // "123000" read lowest digit first is 321.
    EXPECT_EQ(floppy.Read(), 321);
  }
}

TEST(ScoreRecord, DisksThatAreRefusedStayByteForByte) {
  struct RefuseCase {
    const char* what;
    std::string image;
    bool read_only;
  };
  // Each disk is refused either because it is write-protected or because a cluster over a target
  // place is in use, and in every case the image must come back unchanged. FAT12 packs two 12-bit
  // entries into three bytes, so the last two cases check that an entry is read from the right
  // half of its pair; 0xFFF ends a chain.
  const RefuseCase cases[] = {
      {"write-protected blank disk", std::string(k144, '\0'), true},
      {"last target sector in a used cluster", Fat12WithUsedCluster(k144, 293), false},
      {"first target sector in a used cluster (360 KB)", Fat12WithUsedCluster(k360, 8 * 2 * 9 + 1), false},
      {"copy 2's cluster used (720 KB)", Fat12WithUsedCluster(k720, 6 * 2 * 9 + 2), false},
      // Places told used only by the right twelve bits of a pair of entries.
      // Copy 1's second sector is an odd cluster in a file's chain through
      // clusters 512 and 768: entries with a zero low byte, the cluster
      // before it free.
      {"a chain through copy 1's odd cluster",
       Fat12WithEntries(k144, {{ClusterOf(k144, 8 * 2 * 18 + 2), 0x200}, {512, 0x300}, {768, 0xFFF}}), false},
      // Copy 4's second sector is an even cluster whose file goes on in
      // cluster 3, the cluster after it free.
      {"a chain through copy 4's even cluster",
       Fat12WithEntries(k144, {{ClusterOf(k144, 8 * 2 * 18 + 5), 3}, {3, 0xFFF}}), false},
  };
  for (const RefuseCase& c : cases) {
    SCOPED_TRACE(c.what);
    Floppy floppy(c.image, c.read_only);
    std::memcpy(ScoreDigits, "432100", 7);
    EXPECT_EQ(SaveScoreRecord(), -1);
    EXPECT_TRUE(floppy.Image() == c.image);
  }
}

// A file in the way is reported ahead of write protection, as the second case shows; a failed
// buffer allocation reports kScoreSaveNoBuffer.
TEST(ScoreRecord, FailuresSayWhy) {
  {
    testutil::MachineFixture machine;  // no floppy image
    ResetFrontEndState();
    AllocDiskBuffer();
    EXPECT_EQ(SaveScoreRecord(), -1);
    EXPECT_EQ(ScoreSaveFailure, kScoreSaveNoDisk);
  }
  struct Case {
    const char* what;
    std::string image;
    bool read_only;
    int failure;
  } cases[] = {
      {"write-protected", std::string(k144, '\0'), true, kScoreSaveWriteProtected},
      {"write-protected with a file over the places", Fat12WithUsedCluster(k144, 217), true, kScoreSaveFilesInTheWay},
      {"a file over the places", Fat12WithUsedCluster(k720, 127), false, kScoreSaveFilesInTheWay},
      {"saved", Fat12(k144), false, kScoreSaveOk},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Floppy floppy(c.image, c.read_only);
    // The result is ignored; only ScoreSaveFailure, set by the save, is checked.
    SaveScoreRecord();
    EXPECT_EQ(ScoreSaveFailure, c.failure);
  }
  Floppy floppy(std::string(k144, '\0'));
  ResetFrontEndState();  // no buffer
  vpc::DpmiFailNextAllocations(1);
  AllocDiskBuffer();
  EXPECT_EQ(SaveScoreRecord(), -1);
  EXPECT_EQ(ScoreSaveFailure, kScoreSaveNoBuffer);
}

// ---- disks made by mtools ----

bool HaveMtools() { return std::system("command -v mformat >/dev/null 2>&1 && command -v mcopy >/dev/null 2>&1") == 0; }

// Quotes a path for the shell commands run through std::system.
std::string Q(const fs::path& p) { return "'" + p.string() + "'"; }

std::string Payload(std::size_t size, int seed) {
  std::string bytes(size, '\0');
  // Byte i is i * 7 + seed * 13 + 1, kept to its low eight bits: seed 1 starts 14, 21, 28, so
  // files with other seeds differ.
  for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>(i * 7 + std::size_t(seed) * 13 + 1);
  return bytes;
}

struct DiskFile {
  const char* name;
  std::string bytes;
};

// A disk formatted by mformat with `kb` kilobytes (1440 or 720) and the files
// copied on by mcopy. `total_in_32_bits` moves the sector total into the
// 32-bit field of the boot sector before the files are copied (a valid FAT
// disk); `disk_bytes` pads the image to a larger drive.
std::string MtoolsDisk(const fs::path& dir, int kb, const std::vector<DiskFile>& files, bool total_in_32_bits,
                       std::size_t disk_bytes) {
  const fs::path img = dir / "mtools.img";
  fs::remove(img);
  // mformat -C creates the image file and -f sets its size in kilobytes; :: names the image's
  // drive.
  const std::string format = "mformat -C -i " + Q(img) + " -f " + std::to_string(kb) + " ::";
  EXPECT_EQ(std::system(format.c_str()), 0) << format;
  if (total_in_32_bits) {
    std::string image = testutil::ReadFile(img);
    // Bytes 19 and 20 of the boot sector hold the 16-bit sector total and bytes 32 to 35 the
    // 32-bit one; the 16-bit field is zeroed so only the 32-bit field gives the total.
    const unsigned total = static_cast<unsigned char>(image[19]) | static_cast<unsigned char>(image[20]) << 8;
    image[19] = image[20] = '\0';
    for (int i = 0; i < 4; ++i) image[std::size_t(32 + i)] = static_cast<char>(total >> (8 * i));
    testutil::WriteFile(img, image);
  }
  for (const DiskFile& f : files) {
    testutil::WriteFile(dir / f.name, f.bytes);
    const std::string copy = "mcopy -i " + Q(img) + " " + Q(dir / f.name) + " ::" + f.name;
    EXPECT_EQ(std::system(copy.c_str()), 0) << copy;
  }
  std::string image = testutil::ReadFile(img);
  // Padding with zeros to disk_bytes puts a smaller file system on a larger drive, such as 720 KB
  // on a 1.44 MB image.
  image.resize(disk_bytes, '\0');
  return image;
}

// The file as mcopy reads it from the image; "(unreadable)" when it cannot.
std::string FileOnDisk(const fs::path& image, const fs::path& dir, const char* name) {
  const fs::path out = dir / (std::string("back_") + name);
  fs::remove(out);
  // -n keeps mcopy from asking before overwriting; its errors are dropped and a non-zero exit
  // gives "(unreadable)".
  const std::string cmd = "mcopy -n -i " + Q(image) + " ::" + name + " " + Q(out) + " 2>/dev/null";
  if (std::system(cmd.c_str()) != 0) return "(unreadable)";
  return testutil::ReadFile(out);
}

TEST(ScoreRecord, DisksFormattedByMtoolsKeepTheirFiles) {
  // Without mformat and mcopy the test is skipped rather than failed.
  if (!HaveMtools()) GTEST_SKIP() << "mtools (mformat, mcopy) not installed: run scripts/install-deps.sh";
  const DiskFile small{"SMALL.TXT", Payload(3000, 1)};    // lies before the record's places
  const DiskFile big{"BIG.BIN", Payload(200 * 1024, 2)};  // covers them
  struct Case {
    const char* what;
    int kb;
    bool total_in_32_bits;
    std::size_t disk_bytes;
    std::vector<DiskFile> files;
    bool saved;
  };
  const Case cases[] = {
      {"1.44 MB, empty", 1440, false, k144, {}, true},
      {"1.44 MB, a small file", 1440, false, k144, {small}, true},
      {"1.44 MB, a 200 KB file over the places", 1440, false, k144, {small, big}, false},
      {"720 KB, a small file", 720, false, k720, {small}, true},
      {"720 KB, a 200 KB file over the places", 720, false, k720, {small, big}, false},
      {"1.44 MB, total in 32 bits, a small file", 1440, true, k144, {small}, true},
      {"1.44 MB, total in 32 bits, a 200 KB file", 1440, true, k144, {small, big}, false},
      {"720 KB, total in 32 bits, a 200 KB file", 720, true, k720, {big}, false},
      {"720 KB file system on a 1.44 MB disk, a 200 KB file", 720, false, k144, {big}, false},
  };
  // One directory serves every case; MtoolsDisk removes the previous image before formatting.
  testutil::TempDir dir;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string before = MtoolsDisk(dir.path(), c.kb, c.files, c.total_in_32_bits, c.disk_bytes);
    ASSERT_EQ(before.size(), c.disk_bytes);
    Floppy floppy(before);
    std::memcpy(ScoreDigits, "432100", 7);
    EXPECT_EQ(SaveScoreRecord(), c.saved ? 0 : -1);
    if (c.saved) {
      EXPECT_EQ(floppy.Read(), 1234);
      std::string expected = before;
      // A save changes nothing but the four places, each holding the same record as the first.
      const std::string record = floppy.RecordAt(kScorePlaces[0]);
      for (const ScorePlace& p : kScorePlaces) expected = WithRecordAt(expected, p, record);
      EXPECT_TRUE(floppy.Image() == expected);
    } else {
      // The big file's data lie at every place.
      for (const ScorePlace& p : kScorePlaces)
        EXPECT_NE(big.bytes.find(before.substr(PlaceOffset(p, before.size()), 1024)), std::string::npos);
      // A refused save reports files in the way and leaves the image untouched.
      EXPECT_EQ(ScoreSaveFailure, kScoreSaveFilesInTheWay);
      EXPECT_TRUE(floppy.Image() == before);
    }
    // Whether saved or not, every file must still read back whole through mcopy.
    for (const DiskFile& f : c.files) EXPECT_TRUE(FileOnDisk(floppy.path(), dir.path(), f.name) == f.bytes) << f.name;
  }
}

}  // namespace
}  // namespace fetest
