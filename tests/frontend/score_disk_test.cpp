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
#include "tools/mkdata/formats/fat12.h"

namespace fetest {
namespace {

namespace fs = std::filesystem;

std::string Fat12(std::size_t size) {
  const formats::Bytes b = formats::EmptyFat12Image(size);
  return std::string(b.begin(), b.end());
}

// One machine per floppy image; ScoreDigits is set to "999999" first.
class Floppy {
 public:
  explicit Floppy(const std::string& image, bool read_only = false) {
    path_ = dir_ / "a.img";
    testutil::WriteFile(path_, image);
    config_.floppy_image = path_.string();
    config_.floppy_readonly = read_only;
    machine_ = std::make_unique<testutil::MachineFixture>(config_);
    ResetFrontEndState();
    ResetRandom();
    std::memcpy(ScoreDigits, "999999", 7);
    AllocDiskBuffer();
  }
  std::string Image() const { return testutil::ReadFile(path_); }
  std::string RecordAt(const ScorePlace& p) const {
    const std::string image = Image();
    return image.substr(PlaceOffset(p, image.size()), 1024);
  }
  int Read() {
    std::int32_t selector = -1;
    return ReadScoreFromDisk(&selector, 8, 2);
  }
  const fs::path& path() const { return path_; }

 private:
  testutil::TempDir dir_;
  fs::path path_;
  vpc::MachineConfig config_;
  std::unique_ptr<testutil::MachineFixture> machine_;
};

std::string Digits() { return std::string(ScoreDigits, 6); }

TEST(ScoreRecord, SavedScoreHoldsItsDigitsUnderKeyBAndReadsBack) {
  Floppy floppy(std::string(k144, '\0'));
  std::memcpy(ScoreDigits, "432100", 7);
  ASSERT_EQ(SaveScoreRecord(), 0);
  const std::string r = floppy.RecordAt(kRecordPlaces[0]);
  const int key_b = static_cast<unsigned char>(r[144]);
  ASSERT_NE(key_b, 0);
  EXPECT_NE(r[120], 0);
  EXPECT_EQ(r.substr(145, 6), std::string({char('4' ^ key_b), char('3' ^ key_b), char('2' ^ key_b),
                                           char('1' ^ key_b), char('0' ^ key_b), char('0' ^ key_b)}));
  EXPECT_EQ(r.substr(0, 11), std::string("Lumo Press\0", 11));
  EXPECT_EQ(r.substr(11, 9), std::string(9, '\0'));
  EXPECT_EQ(r.substr(1000, 24), std::string(24, '\0'));
  for (int i = 0; i < 23; ++i) EXPECT_EQ(r[std::size_t(121 + i)] ^ r[120], kScoreMarker[i]);
  // All four copies hold the same record.
  for (const ScorePlace& p : kRecordPlaces) EXPECT_EQ(floppy.RecordAt(p), r) << p.cylinder << "/" << p.sector;

  std::memcpy(ScoreDigits, "999999", 7);
  std::int32_t selector = -1;
  EXPECT_EQ(ReadScoreFromDisk(&selector, 8, 2), 1234);
  EXPECT_EQ(Digits(), "432100");
  EXPECT_EQ(selector, DiskBufferSelector);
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
    EXPECT_EQ(Digits(), c.score == -1 ? "999999" : [&] {
      std::string d;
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
    EXPECT_EQ(ReadScoreFromDisk(&selector, 8, 2), -1);
    EXPECT_EQ(WriteScoreSectors(8, 2), -1);
    EXPECT_EQ(SaveScoreRecord(), -1);
    EXPECT_EQ(Digits(), "999999");
  }
  Floppy floppy(WithRecordAt(std::string(k144, '\0'), kRecordPlaces[0], HandRecord("432100")));
  ResetFrontEndState();  // no buffer
  vpc::DpmiFailNextAllocations(1);
  AllocDiskBuffer();
  EXPECT_EQ(DiskBufferSelector, -1);
  EXPECT_EQ(floppy.Read(), -1);
  EXPECT_EQ(WriteScoreSectors(8, 2), -1);
  EXPECT_EQ(SaveScoreRecord(), -1);
  EXPECT_EQ(Digits(), "999999");
}

TEST(ScoreRecord, DisksThatTakeTheFourCopies) {
  struct SaveCase {
    const char* what;
    std::string image;
  } cases[] = {
      {"blank 1.44 MB", std::string(k144, '\0')},
      {"formatted 1.44 MB", Fat12(k144)},
      {"formatted 720 KB", Fat12(k720)},
      {"formatted 360 KB", Fat12(k360)},
      {"blank 720 KB", std::string(k720, '\0')},
      {"blank 360 KB", std::string(k360, '\0')},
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
    EXPECT_EQ(floppy.Read(), 321);
  }
}

// A FAT12 disk whose allocation table marks one cluster of the places used.
std::string Fat12WithUsedCluster(std::size_t size, long lba) {
  std::string image = Fat12(size);
  const long spc = size == k144 ? 1 : 2;
  const long data_start = size == k144 ? 33 : size == k720 ? 14 : 12;
  const long cluster = (lba - data_start) / spc + 2;
  for (long fat = 0; fat < 2; ++fat) {
    const long fat_sectors = size == k144 ? 9 : size == k720 ? 3 : 2;
    const std::size_t at = std::size_t(512 * (1 + fat * fat_sectors) + cluster * 3 / 2);
    if (cluster & 1) {
      image[at] = static_cast<char>(image[at] | 0xF0);
      image[at + 1] = '\xFF';
    } else {
      image[at] = '\xFF';
      image[at + 1] = static_cast<char>(image[at + 1] | 0x0F);
    }
  }
  return image;
}

bool HaveMtools() { return std::system("command -v mformat >/dev/null 2>&1 && command -v mcopy >/dev/null 2>&1") == 0; }

TEST(ScoreRecord, DisksThatAreRefusedStayByteForByte) {
  struct RefuseCase {
    const char* what;
    std::string image;
    bool read_only;
  };
  std::vector<RefuseCase> cases = {
      {"write-protected blank disk", std::string(k144, '\0'), true},
      {"last target sector in a used cluster", Fat12WithUsedCluster(k144, 293), false},
      {"first target sector in a used cluster (360 KB)", Fat12WithUsedCluster(k360, 8 * 2 * 9 + 1), false},
      {"copy 2's cluster used (720 KB)", Fat12WithUsedCluster(k720, 6 * 2 * 9 + 2), false},
  };
  if (HaveMtools()) {
    testutil::TempDir dir;
    const fs::path img = dir / "mtools.img";
    const fs::path file = dir / "big.bin";
    std::string payload(200 * 1024, '\0');
    for (std::size_t i = 0; i < payload.size(); ++i) payload[i] = static_cast<char>(i * 7 + 1);
    testutil::WriteFile(file, payload);
    const std::string cmd = "mformat -C -i '" + img.string() + "' -f 1440 :: && mcopy -i '" + img.string() + "' '" +
                            file.string() + "' ::BIG.BIN";
    ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
    const std::string image = testutil::ReadFile(img);
    ASSERT_EQ(image.size(), k144);
    // The file covers the record's places (LBAs 217-293).
    ASSERT_NE(image.find(payload.substr(0, 4096)), std::string::npos);
    ASSERT_LE(image.find(payload.substr(0, 4096)), 217u * 512);
    cases.push_back({"mtools disk with a 200 KB file", image, false});
  } else {
    ADD_FAILURE() << "mtools (mformat, mcopy) missing: run scripts/install-deps.sh";
  }
  for (const RefuseCase& c : cases) {
    SCOPED_TRACE(c.what);
    Floppy floppy(c.image, c.read_only);
    std::memcpy(ScoreDigits, "432100", 7);
    EXPECT_EQ(SaveScoreRecord(), -1);
    EXPECT_TRUE(floppy.Image() == c.image);
  }
}

}  // namespace
}  // namespace fetest
