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
    // pics.fil: four tile sheets back to back, the first the world's.
    formats::Bytes pics(TileSheets[0], TileSheets[0] + 64000);
    pics.resize(4 * 64000, 0);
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
  ImageSlots[3] = HeroWalkFrames[0];
  CreateSprite(nullptr, nullptr, 6000, 16, 16, 0, 0, 0);

  StartLevel();

  EXPECT_EQ(LevelNumber, 3);
  EXPECT_EQ(LEVELPART, 1);
  EXPECT_EQ(Lives, 5);
  EXPECT_EQ(Energy, 3000);
  EXPECT_EQ(Score, 1234);
  EXPECT_EQ(CurrentWeapon, 1);
  for (int i = 0; i < kScriptSlotCount; ++i) ASSERT_EQ(ScriptSlots[i], 0) << i;
  for (int i = 0; i < 30; ++i) EXPECT_EQ(LevelVars[i], 0) << i;
  for (int i = 30; i < kLevelVarCount; ++i) EXPECT_EQ(LevelVars[i], 9) << i;
  EXPECT_EQ(ImageSlots[3], nullptr);
  EXPECT_EQ(SpriteCount, 0);
  EXPECT_EQ(HeroFrameTicks, 5);
  for (int sheet = 0; sheet < 4; ++sheet) EXPECT_NE(TileSheets[sheet], nullptr) << sheet;
  EXPECT_EQ(BlockMap.width, kWidth);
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
  EXPECT_EQ(page,
            enginetest::TilePixel(enginetest::CellTile(column - 1, ShiftedRow(row - 1)), 0, 0));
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
  EXPECT_NE(console.text.find("pics.fil"), std::string::npos) << console.text;
}

}  // namespace
