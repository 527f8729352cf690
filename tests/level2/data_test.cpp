// Level 2's generated data as the level reads it: every image, table, path
// and extra of the load hook and the maps.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <span>
#include <utility>

#include "engine/game_state.h"
#include "engine/world_builder.h"
#include "levels/level2/level2.h"
#include "levels/level2/level2_private.h"
#include "machine/dos.h"
#include "platform/arena.h"
#include "platform/block_map.h"
#include "platform/loaders.h"
#include "test_util.h"
#include "tools/mkdata/formats/block_map.h"
#include "tools/mkdata/formats/file_io.h"

namespace {

namespace fs = std::filesystem;

vpc::MachineConfig DataConfig() {
  vpc::MachineConfig config;
  config.data_root = VELDO_TEST_DATA;
  return config;
}

class Level2Data : public ::testing::Test, public enginetest::WorldBuilder {
 protected:
  testutil::MachineFixture fx{DataConfig()};
  enginetest::Console console;

  void SetUp() override {
    vpc::SetHostSink(&console);
    ASSERT_TRUE(BuildWorld());
    ResetBlockMap();
    ASSERT_TRUE(vpc::DosChDir("l2_dta"));
    LevelNumber = 2;
    LEVELPART = 1;
  }
  void TearDown() override {
    DropWorld();
    vpc::SetHostSink(nullptr);
  }
};

TEST_F(Level2Data, LoadLevel2ReadsEverything) {
  FormationOverride = 2;
  LoadLevel2();
  for (int slot = 1; slot <= 209; ++slot) EXPECT_NE(ImageSlots[slot], nullptr) << slot;
  EXPECT_EQ(ImageSlots[0], nullptr);
  EXPECT_NE(ImageSlots[2 + 350], nullptr) << "teleporter pair";
  EXPECT_EQ(ImageSlots[13 + 350], nullptr) << "a single dta has no second image";
  EXPECT_EQ(V(kLevel2PathChoice), 2);
  EXPECT_EQ(V(kLevel2PathLoaded), 1);
  EXPECT_EQ(PathTable, ImageSlots[201]);
  // ENDMO3: 200 + 100 * 2 points.
  EXPECT_EQ(PathTable[0] | (PathTable[1] << 8), 400);
  EXPECT_EQ(ExtraImages[56], ExtraImages[55]);
  EXPECT_EQ(ExtraImages[66], ExtraImages[21]);
  EXPECT_NE(ExtraImages[22], ExtraImages[4]) << "a second block of the same file";
  EXPECT_EQ(ExtraImages[27], ExtraImages[26]);
  EXPECT_EQ(BlockMap.width, 320);
  EXPECT_EQ(BlockMap.plane_bytes, 410 * 97);
  // Reloading frees and reloads slots 0..199 but keeps the drawn path.
  std::uint8_t* path = ImageSlots[201];
  FormationOverride = 0;
  LoadLevel2();
  EXPECT_EQ(ImageSlots[201], path);
  EXPECT_EQ(V(kLevel2PathChoice), 2);
  FormationOverride = -1;
}

// The arena's loader replaces slots 56..199 with the end monster's images:
// pairs for the head and the first parts, single images for the others.
TEST_F(Level2Data, TheEndMonstersImagesReplaceTheLevelsMiddleSlots) {
  LoadLevel2();
  std::uint8_t* path = ImageSlots[201];
  LoadLevel2BossImages();
  for (int slot = 56; slot <= 63; ++slot) {
    EXPECT_NE(ImageSlots[slot], nullptr) << slot;
    EXPECT_NE(ImageSlots[slot + 350], nullptr) << slot;
  }
  for (int slot : {64, 67, 68, 71, 72, 106, 107, 108}) {
    EXPECT_NE(ImageSlots[slot], nullptr) << slot;
    EXPECT_EQ(ImageSlots[slot + 350], nullptr) << slot;
  }
  for (int slot : {73, 81, 105, 109, 150, 199}) EXPECT_EQ(ImageSlots[slot], nullptr) << slot;
  EXPECT_EQ(ImageSlots[201], path) << "the path and the tables above 199 stay";
}

// The second part's hoppers are drawn from slot 163 and its second image 163 + 350:
// the first of the KLL- pairs and its .dt2.
TEST_F(Level2Data, TheHoppersSlotHoldsTheFirstKllPair) {
  LoadLevel2();
  const fs::path folder = fs::path(VELDO_TEST_DATA) / "l2_dta";
  for (const auto& [slot, file] : {std::pair{163, "KLL-1.dta"}, std::pair{163 + 350, "KLL-1.dt2"}}) {
    const formats::Bytes bytes = formats::ReadBinaryFile(folder / file);
    ASSERT_NE(ImageSlots[slot], nullptr) << slot;
    const std::span<std::uint8_t> block = BlockSpan(ImageSlots[slot]);
    ASSERT_GE(block.size(), bytes.size()) << file;
    EXPECT_TRUE(std::equal(bytes.begin(), bytes.end(), block.begin())) << file;
  }
}

TEST_F(Level2Data, TablesReadAsSignedBytesAndZeroPastTheirBlock) {
  LoadLevel2();
  bool negative = false;
  for (int i = 0; i < 80; ++i) {
    const int v = Level2TableByte(203, i);
    EXPECT_GE(v, -20);
    EXPECT_LE(v, 20);
    negative = negative || v < 0;
  }
  EXPECT_TRUE(negative);
  EXPECT_EQ(Level2TableByte(203, 80), 0);
  EXPECT_EQ(Level2TableByte(203, 100000), 0);
  EXPECT_EQ(Level2TableByte(203, -1), 0);
  for (int i = 0; i < 64; ++i) {
    EXPECT_GE(Level2TableByte(124, i), 0);
    EXPECT_LE(Level2TableByte(124, i), 60);
  }
}

TEST_F(Level2Data, StartPosition2ReadsPart2sMapOverPart1s) {
  StartPosition = 2;
  LoadLevel2();
  const formats::BlockMap b = formats::ReadBlockMap(
      formats::ReadBinaryFile(fs::path(VELDO_TEST_DATA) / "l2_dta" / "level3b.inc"), "level3b.inc");
  EXPECT_EQ(BlockMap.width, b.width);
  EXPECT_EQ(BlockMap.sheet_plane[0], b.sheets[0]);
  StartPosition = 0;
}

}  // namespace
