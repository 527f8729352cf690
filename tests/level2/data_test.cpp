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

// In the locked arena with both helicopters of the second pair down, the part
// script sets the end fight up in the first frame in which no helicopter,
// none of their shots or explosions is left: the monster's images come in
// place of the level's and its records are cleared.
TEST_F(Level2Data, TheEndFightIsSetUpOnceTheArenaIsQuiet) {
  const formats::Bytes head = formats::ReadBinaryFile(fs::path(VELDO_TEST_DATA) / "l2_dta" / "ENDM_H_1.dta");
  struct Case {
    int leftover;  // a sprite still there, 0 none
    bool set_up;
  } cases[] = {{0, true},     {5610, false}, {5613, false}, {5523, false},
               {5528, false}, {203, false},  {227, false},  {228, true}};
  std::uint8_t level_image[16] = {};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.leftover);
    ResetSpriteTable();
    HeroShotCount = 0;
    for (int i = 0; i < kScriptSlotCount; ++i) ScriptSlots[i] = 0;
    LEVELPART = 2;
    Level2FirstCallFlag = 1;
    S(kHelisAway) = 1;
    S(kHeliCDown) = S(kHeliDDown) = S(kHelisCDDone) = 1;
    for (Slot n = kEndMonsterDx; n < kEndMonsterDx + kEndMonsterSlotsCleared; n = n + 1) S(n) = 7;
    EdgeXAbsPos = 3300;
    EdgeYAbsPos = 700;
    ViewLocked = 1;
    SpriteViewLive = 0;
    if (c.leftover > 0) CreateSprite(nullptr, nullptr, c.leftover, 16, 16, 3400, 800, 0);
    ImageSlots[56] = ImageSlots[100] = level_image;
    Level2Part2();
    EXPECT_EQ(S(kEndFight), c.set_up ? 1 : 0);
    EXPECT_EQ(S(kArenaLock), c.set_up ? 2 : 0);
    EXPECT_EQ(S(kEndMonsterDx), c.set_up ? -100 : 7);
    EXPECT_EQ(S(kEndMonsterDx + kEndMonsterSlotsCleared - 1), c.set_up ? -100 : 7);
    if (!c.set_up) {
      EXPECT_EQ(ImageSlots[56], level_image);
      continue;
    }
    EXPECT_EQ(ImageSlots[100], nullptr) << "the level's images are gone";
    ASSERT_NE(ImageSlots[56], nullptr);
    const std::span<std::uint8_t> block = BlockSpan(ImageSlots[56]);
    ASSERT_GE(block.size(), head.size());
    EXPECT_TRUE(std::equal(head.begin(), head.end(), block.begin())) << "the monster's head";
  }
  ViewLocked = 0;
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
