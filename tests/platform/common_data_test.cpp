// The common data of every level start, read from the generated data set,
// and the layout of the common table.
#include <cstring>
#include <filesystem>

#include "files_fixture.h"
#include "machine/dos.h"

namespace {

using filetest::FileLayerTest;

// Points the machine at the generated data set, so LoadCommonData reads the real ALL.FIL,
// SAMPLES.fil and ZAVAVUDU.raw instead of fixture-written files.
vpc::MachineConfig GeneratedData() {
  vpc::MachineConfig config;
  config.data_root = VELDO_TEST_DATA;
  return config;
}

class CommonDataTest : public FileLayerTest {
 protected:
  CommonDataTest() : FileLayerTest(GeneratedData()) {}
  void SetUp() override {
    FileLayerTest::SetUp();
    // The files live in l1_DTA, and the ASSERT ends the test if that directory is missing.
    ASSERT_TRUE(vpc::DosChDir("l1_DTA"));
  }
  // Where ALL.FIL's bytes lie: the common data is the first thing in
  // MegaBuffer, so a block's arena offset is its offset in the archive.
  formats::Bytes AllFil() const {
    return formats::ReadBinaryFile(std::filesystem::path(VELDO_TEST_DATA) / "l1_DTA" / "ALL.FIL");
  }
  // The offset + size bound keeps memcmp inside the file's bytes. A block outside MegaBuffer's
  // data range fails either that bound or the span check.
  bool IsMember(const std::uint8_t* block, std::size_t size, const formats::Bytes& all) const {
    if (!block || BlockSpan(block).size() != size) return false;
    std::size_t offset = std::size_t(block - MegaBuffer);
    return offset + size <= all.size() && std::memcmp(block, all.data() + offset, size) == 0;
  }
};

TEST_F(CommonDataTest, FillsEveryTableAndTakesWhatTheMemberListSays) {
  // One load fills MegaBuffer with exactly kAllFilBytes and MegaBuffer2 with the music followed by
  // the samples. It leaves both marks at -1 and closes the archive.
  LoadCommonData();
  long music = long(std::filesystem::file_size(std::filesystem::path(VELDO_TEST_DATA) / "l1_DTA" / "ZAVAVUDU.raw"));
  EXPECT_EQ(MegaFill, kAllFilBytes);
  EXPECT_EQ(Mega2Fill, music + kSamplesFilBytes);
  EXPECT_EQ(MegaMark, -1);
  EXPECT_EQ(Mega2Mark, -1);
  EXPECT_FALSE(DataFileOpen(ArchiveFile));

  // Pointer entries of the common table.
  std::vector<int> filled = {11, 21, 91, 102, 103, 104, 140};
  for (int e = 22; e <= 42; ++e) filled.push_back(e);
  for (int e = 45; e <= 90; ++e) filled.push_back(e);
  for (int e = 93; e <= 97; ++e) filled.push_back(e);
  for (int e = 99; e <= 101; ++e) filled.push_back(e);
  for (int e = 105; e <= 112; ++e) filled.push_back(e);
  for (int e = 114; e <= 129; ++e) filled.push_back(e);
  for (int e = 131; e <= 139; ++e) filled.push_back(e);
  // Every entry not listed must stay null, so a reader writing to a wrong slot shows up as an
  // extra filled entry.
  std::vector<bool> expected(kCommonTableEntries, false);
  for (int e : filled) expected[std::size_t(e)] = true;
  for (int e = 0; e < kCommonTableEntries; ++e) {
    EXPECT_EQ(CommonTable[e] != nullptr, bool(expected[std::size_t(e)])) << "entry " << e;
  }
  // The load writes no integer entry.
  for (int e = 0; e < kCommonTableEntries; ++e) EXPECT_EQ(CommonInts[e], 0) << e;

  auto all_set = [](std::uint8_t* const* table, int n) {
    for (int i = 0; i < n; ++i) {
      if (!table[i]) return false;
    }
    return true;
  };
  EXPECT_TRUE(all_set(HeroStandFrames, 6));
  EXPECT_TRUE(all_set(HeroWalkFrames, 28));
  EXPECT_TRUE(all_set(HeroPoseFrames, 2));
  EXPECT_TRUE(all_set(VehicleUpFrames, 8));
  EXPECT_TRUE(all_set(VehicleLevelFrames, 8));
  EXPECT_TRUE(all_set(VehicleDownFrames, 8));
  EXPECT_TRUE(all_set(EnemyBarPanels, 2));
  EXPECT_TRUE(all_set(EnemyBarMarks, 2));
  EXPECT_NE(HeroShotImage, nullptr);
  // Icons 0..11 and 15 are filled, while 12..14 stay null.
  for (int i = 0; i < 16; ++i) EXPECT_EQ(ExtraIcons[i] != nullptr, i < 12 || i == 15) << i;
  // Idle animations of 21, 38, 38 and 34 frames.
  const int idle_frames[4] = {21, 38, 38, 34};
  // HeroIdleFrames holds four animations of 50 slots each. Frame f of animation a sits at 50*a + f
  // and is set only below that animation's count; for example, idle 3/33 is at 183.
  for (int a = 0; a < 4; ++a) {
    for (int f = 0; f < 50; ++f) {
      EXPECT_EQ(HeroIdleFrames[50 * a + f] != nullptr, f < idle_frames[a]) << a << "/" << f;
    }
  }
  for (int k = 0; k < kExtraImageKinds; ++k) {
    EXPECT_EQ(ExtraImages[k] != nullptr, (k >= 90 && k <= 99) || (k >= 106 && k <= 109)) << k;
  }

  // Members land where their position in the archive says, with their sizes.
  formats::Bytes all = AllFil();
  struct Spot {
    const std::uint8_t* block;
    std::size_t size;
    const char* what;
  };
  const Spot spots[] = {
      {CommonTable[45], 129, "A"},
      {CommonTable[87], 132, "F-9"},
      {CommonTable[140], 340, "NOEXTRA"},
      {CommonTable[103], 167, "HERZ1"},
      {CommonTable[102], 188, "HERZ2"},
      {CommonTable[104], 64, "NOHERZ"},
      {ExtraImages[90], 337, "digit 0"},
      {ExtraImages[109], 1385, "LOAD-L-D"},
      {CommonTable[112], 369, "EXP-G-8 left"},
      {CommonTable[122], 631, "EXP-G-1 right"},
      {HeroStandFrames[5], 1398, "stand 5"},
      {HeroWalkFrames[0], 1473, "walk right 0"},
      {HeroWalkFrames[26], 1259, "walk right 13"},
      {HeroWalkFrames[1], 1487, "walk left 0"},
      {HeroShotImage, 98, "Schuss"},
      {CommonTable[11], 12800, "leiste"},
      {CommonTable[91], 128, "PCXHead"},
      {VehicleUpFrames[1], 1726, "VL-HO-1"},
      {VehicleDownFrames[7], 1873, "VL-RU-4"},
      {ExtraIcons[15], 314, "S-EXT16"},
      {HeroIdleFrames[183], 1493, "idle 3/33"},
      {CommonTable[42], 156, "last member"},
  };
  for (const Spot& s : spots) EXPECT_TRUE(IsMember(s.block, s.size, all)) << s.what;
  // The first member sits at MegaBuffer's base and the last ends exactly at kAllFilBytes. HERZ1 in
  // entry 103 sits just below HERZ2 in entry 102, so addresses follow read order, not entry
  // number.
  EXPECT_EQ(CommonTable[45], MegaBuffer);
  EXPECT_EQ(CommonTable[103] + 167, CommonTable[102]);  // HERZ1 is read before HERZ2
  EXPECT_EQ(CommonTable[42] + 156, MegaBuffer + kAllFilBytes);

  // Music and samples in MegaBuffer2.
  EXPECT_EQ(MusicTable[0].data, MegaBuffer2);
  EXPECT_EQ(MusicTable[0].length, music);
  // The samples follow the music directly, and the last sample (137) ends exactly at Mega2Fill.
  EXPECT_EQ(SampleTable[0].data, MegaBuffer2 + music);
  EXPECT_EQ(SampleTable[0].length, 6024);
  EXPECT_EQ(SampleTable[24].length, 11957);  // the later of the two members with id 24
  EXPECT_EQ(SampleTable[137].length, 39478);
  EXPECT_EQ(SampleTable[137].data + 39478, MegaBuffer2 + Mega2Fill);
  EXPECT_EQ(SampleTable[4].data, nullptr);
}

// After a game both arenas are emptied, and the next level start lays the
// common data out the same way again.
TEST_F(CommonDataTest, AfterTheArenasAreEmptiedTheNextLoadLandsInTheSamePlaces) {
  LoadCommonData();
  int fill = MegaFill, fill2 = Mega2Fill;
  std::uint8_t* shot = HeroShotImage;
  // A nonzero mark checks that ResetArenas puts it back to -1. Equal fills and an equal
  // HeroShotImage address show the layout depends only on the order of reads.
  MegaMark = 5;
  ResetArenas();
  LoadCommonData();
  EXPECT_EQ(MegaFill, fill);
  EXPECT_EQ(Mega2Fill, fill2);
  EXPECT_EQ(MegaMark, -1);
  EXPECT_EQ(HeroShotImage, shot);
  // Without emptying, the second music and sample set no longer fits.
  std::string text = ExpectStop([] { LoadCommonData(); });
  EXPECT_EQ(text, "MegaBuffer2 OVERFLOW !\n");
}

// ScriptSlots aliases CommonInts from entry 161 to the last entry, and TileSheets aliases
// CommonTable from entry 0. ResetCommonTable zeroes the integer entries below 161 as well,
// including 160.
TEST(CommonTableLayout, ScriptSlotsAreTheIntegerEntriesFrom161) {
  ResetCommonTable();
  EXPECT_EQ(&ScriptSlots[0], &CommonInts[161]);
  EXPECT_EQ(&ScriptSlots[kScriptSlotCount - 1], &CommonInts[kCommonTableEntries - 1]);
  for (int i = 0; i < kCommonTableEntries; ++i) CommonInts[i] = 7;
  ScriptSlots[0] = 42;
  EXPECT_EQ(CommonInts[161], 42);
  // Clearing ScriptSlots clears entries 161..1265 and nothing below.
  std::memset(ScriptSlots, 0, sizeof(int) * kScriptSlotCount);
  EXPECT_EQ(CommonInts[160], 7);
  EXPECT_EQ(CommonInts[161], 0);
  EXPECT_EQ(CommonInts[kCommonTableEntries - 1], 0);
  EXPECT_EQ(TileSheets, &CommonTable[0]);
  ResetCommonTable();
  EXPECT_EQ(CommonInts[160], 0);
}

// Copies of the generated files, one of them cut short or missing.
class DamagedCommonDataTest : public FileLayerTest {
 protected:
  // Reads a generated file and writes it into the fixture's own files with cut bytes removed from
  // its end. This fixture keeps the default config, so only the files copied here exist.
  void Copy(const std::string& name, long cut = 0) {
    formats::Bytes bytes = formats::ReadBinaryFile(std::filesystem::path(VELDO_TEST_DATA) / "l1_DTA" / name);
    bytes.resize(bytes.size() - std::size_t(cut));
    Put(name, bytes);
  }
};

TEST_F(DamagedCommonDataTest, ShortAllFilStopsNamingTheArchiveAndMember) {
  // ALL.FIL loses 100 bytes and now ends at 383480. Member 338, the last one, needs 156 bytes at
  // 383424, but only 56 are left.
  Copy("ALL.FIL", 100);
  Copy("SAMPLES.fil");
  Copy("ZAVAVUDU.raw");
  std::string text = ExpectStop([] { LoadCommonData(); });
  EXPECT_NE(text.find("File too short: ALL.FIL ends at byte 383480; member 338 of the archive "
                      "needs 156 bytes at offset 383424, 56 left"),
            std::string::npos)
      << text;
}

TEST_F(DamagedCommonDataTest, ShortSamplesStopsNamingTheArchive) {
  Copy("ALL.FIL");
  // Losing one byte cuts member 61 of SAMPLES.fil, the 39478-byte sample stored in entry 137.
  Copy("SAMPLES.fil", 1);
  Copy("ZAVAVUDU.raw");
  std::string text = ExpectStop([] { LoadCommonData(); });
  EXPECT_NE(text.find("SAMPLES.fil ends at byte 1819679; member 61 of the archive needs 39478"), std::string::npos)
      << text;
}

TEST_F(DamagedCommonDataTest, MissingMusicStops) {
  Copy("ALL.FIL");
  Copy("SAMPLES.fil");
  // The exact text names only the missing music file.
  std::string text = ExpectStop([] { LoadCommonData(); });
  EXPECT_EQ(text, "File not found error: ZAVAVUDU.raw\n");
}

}  // namespace
