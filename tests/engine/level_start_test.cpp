// The level start over a data root: common data from the generated data set,
// and level 3's tile sheets, block map and status-bar picture written here.
#include "engine/level_start.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "machine/dos.h"
#include "tools/mkdata/formats/block_map.h"
#include "tools/mkdata/formats/file_io.h"
#include "world_fixture.h"

namespace {

using enginetest::World;

constexpr int kWidth = 60, kHeight = 100;

// The world's rows, shifted so that the floor lies under the level's start
// position (map line 1216, row 76 from 0).
int ShiftedRow(int row) { return row >= 56 ? row - 56 : row % 20; }

class LevelStart : public World {
 protected:
  void SetUp() override {
    World::SetUp();
    namespace fs = std::filesystem;
    const fs::path data(VELDO_TEST_DATA);
    const fs::path root = fx.root.path();
    fs::create_directories(root / "l1_DTA");
    fs::create_directories(root / "l3_dta");
    for (const char* name : {"ALL.FIL", "SAMPLES.fil", "ZAVAVUDU.raw"})
      fs::copy_file(data / "l1_DTA" / name, root / "l1_DTA" / name);
    fs::copy_file(data / "l3_dta" / "LEISTE.dtx", root / "l3_dta" / "LEISTE.dtx");
    // Level 3's load hook reads its archive and a flight path before the sheets.
    fs::copy_file(data / "l3_dta" / "dta_1.fil", root / "l3_dta" / "dta_1.fil");
    for (int v = 1; v <= 7; ++v) {
      const std::string path = "VAMP" + std::to_string(v) + ".dta";
      fs::copy_file(data / "l3_dta" / path, root / "l3_dta" / path);
    }
    // pics.fil: four tile sheets back to back, the first the world's.
    formats::Bytes pics(4 * 64000, 0);
    std::copy_n(TileSheets[0], 64000, pics.begin());
    formats::WriteBinaryFile(root / "l3_dta" / "pics.fil", pics);
    formats::BlockMap map;
    map.width = kWidth;
    map.height = kHeight;
    for (int row = 0; row < kHeight; ++row)
      for (int column = 0; column < kWidth; ++column) {
        map.sheets.push_back(0);
        map.tiles.push_back(std::uint8_t(enginetest::CellTile(column, ShiftedRow(row))));
      }
    formats::WriteBinaryFile(root / "l3_dta" / "level4.inc", formats::WriteBlockMap(map));
  }
};

TEST_F(LevelStart, StartLevelBuildsLevel3AndKeepsTheGameValues) {
  ASSERT_TRUE(vpc::DosChDir("l1_DTA"));
  StartLevelNumber = 3;
  Lives = 5;
  Energy = 3000;
  Score = 1234;
  CurrentWeapon = 1;
  for (int i = 0; i < kScriptSlotCount; ++i) ScriptSlots[i] = 2;
  for (int& v : LevelVars) v = 9;
  ImageSlots[17] = HeroWalkFrames[0];  // a slot level 3 does not load
  CreateSprite(nullptr, nullptr, 6000, 16, 16, 0, 0, 0);

  StartLevel();

  EXPECT_EQ(LevelNumber, 3);
  EXPECT_EQ(LEVELPART, 1);
  EXPECT_EQ(Lives, 5);
  EXPECT_EQ(Energy, 3000);
  EXPECT_EQ(Score, 1234);
  EXPECT_EQ(CurrentWeapon, 1);
  // Cleared by the level start, apart from what level 3's load and init hooks
  // write afterwards: the flight path's variant (ScriptSlots[641]) and marks
  // (LevelVars 25..27) and the formation picks (LevelVars 29..37).
  for (int i = 0; i < kScriptSlotCount; ++i) {
    if (i == 641) continue;
    ASSERT_EQ(ScriptSlots[i], 0) << i;
  }
  for (int i = 0; i < 25; ++i) EXPECT_EQ(LevelVars[i], 0) << i;
  constexpr int kBetweenMarksAndPicks = 28;
  EXPECT_EQ(LevelVars[kBetweenMarksAndPicks], 0);
  for (int i = 38; i < kLevelVarCount; ++i) EXPECT_EQ(LevelVars[i], 9) << i;
  EXPECT_EQ(ImageSlots[17], nullptr);
  EXPECT_EQ(SpriteCount, 0);
  EXPECT_EQ(HeroFrameTicks, 5);
  for (int sheet = 0; sheet < 4; ++sheet) EXPECT_NE(TileSheets[sheet], nullptr) << sheet;
  EXPECT_EQ(BlockMap.width, kWidth);
  // The fill after the common data is kept for a later hand-over: level 3's
  // own blocks all lie above it.
  EXPECT_GT(CommonDataFill, 0);
  EXPECT_LT(CommonDataFill, MegaFill);
  EXPECT_FALSE(BlockSpan(MegaBuffer + CommonDataFill).empty());
  std::string dir;
  ASSERT_TRUE(vpc::DosGetCurDir(vpc::DosGetDrive(), &dir));
  EXPECT_EQ(dir, "L3_DTA");
  // The view of the level's start position is painted from the map. The
  // first frame already runs the hero's fall test against the level's
  // colours, which may take the view up to two lines down toward the floor.
  EXPECT_GE(EdgeYAbsPos, 1106);
  EXPECT_LE(EdgeYAbsPos, 1108);
  const int column = 10, row = 75;
  int page = vpc::VgaPlaneByte(0, std::uint32_t(MapCellScreenOffset(column, row)));
  EXPECT_EQ(page, enginetest::TilePixel(enginetest::CellTile(column - 1, ShiftedRow(row - 1)), 0, 0));
}

TEST_F(LevelStart, AMissingTileArchiveStopsTheProgramNamingIt) {
  std::filesystem::remove(fx.root.path() / "l3_dta" / "pics.fil");
  ASSERT_TRUE(vpc::DosChDir("l1_DTA"));
  StartLevelNumber = 3;
  try {
    StartLevel();
    ADD_FAILURE() << "no stop";
  } catch (const vpc::ProgramExit& exit) {
    EXPECT_EQ(exit.code, 1);
  }
  EXPECT_NE(console.Text().find("pics.fil"), std::string::npos) << console.Text();
}

}  // namespace
