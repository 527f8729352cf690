// Level 5's load, init and restart hooks and the developer start, called
// in-process on the generated data.
#include <array>
#include <fstream>

#include "engine/extras.h"
#include "level5/level5_fixture.h"
#include "levels/level5/images.h"
#include "levels_common/view_row.h"
#include "platform/controls.h"
#include "platform/loaders.h"
#include "platform/palette.h"

namespace level5test {
namespace {

constexpr int kHighJumpLength = 38;
constexpr int kNormalJumpLength = 24;

using LoadTest = Level5Test;

TEST_F(LoadTest, ImagesExtrasAndTheMainMap) {
  for (int i = 0; i < level5::kAngelSlots; ++i) ASSERT_NE(CommonTable[kCommonAngel + i], nullptr);
  LoadLevel5();
  for (const level5::ImageFile& f : level5::LevelImages()) {
    EXPECT_NE(ImageSlots[f.slot], nullptr) << f.base;
    const bool pair = f.kind == level5::ImageKind::kPair || f.kind == level5::ImageKind::kFixedPair;
    EXPECT_EQ(ImageSlots[f.slot + kImageSlotsPerTable] != nullptr, pair) << f.base;
  }
  for (int i = 0; i < level5::kAngelSlots; ++i)
    EXPECT_EQ(ImageSlots[level5::kAngelFirstSlot + i], CommonTable[kCommonAngel + i]);
  EXPECT_EQ(ImageSlots[0], nullptr);
  EXPECT_EQ(ImageSlots[336], nullptr);
  // Shared extra images are copies of one pointer; kinds without an image stay empty.
  EXPECT_EQ(ExtraImages[3], ExtraImages[0]);
  EXPECT_EQ(ExtraImages[14], ExtraImages[12]);
  EXPECT_EQ(ExtraImages[25], ExtraImages[23]);
  EXPECT_EQ(ExtraImages[36], ExtraImages[18]);
  EXPECT_NE(ExtraImages[24], nullptr);
  EXPECT_NE(ExtraImages[24], ImageSlots[level5::kOverlayFirstSlot]);  // loaded twice
  for (int k : {37, 40, 42, 44}) EXPECT_EQ(ExtraImages[k], nullptr) << k;
  EXPECT_EQ(BlockMap.width, 500);
  EXPECT_EQ(BlockMap.height, 224);

  // A second load frees the first images; with the planes there it keeps the
  // extras and reads the map the part needs.
  for (int k = 0; k < kExtraImageKinds; ++k) ExtraImages[k] = nullptr;
  std::uint8_t* const angel = ImageSlots[level5::kAngelFirstSlot];
  LEVELPART = 4;
  LoadLevel5();
  EXPECT_EQ(ExtraImages[0], nullptr);
  EXPECT_EQ(BlockMap.width, 80);
  EXPECT_EQ(ImageSlots[level5::kAngelFirstSlot], angel);
  LEVELPART = 3;
  LoadLevel5();
  EXPECT_EQ(BlockMap.width, 500);
}

TEST_F(LoadTest, ShortTablesAndAMissingMapStopNamingTheFile) {
  struct Case {
    const char* file;
    int bytes;
  } cases[] = {{"sin16.dta", 99}, {"FISK-SIN.dta", 79}, {"LAV_FLUG.dta", 79}, {"LAV_FL2.dta", 39}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    const std::filesystem::path file = dir_ / c.file;
    const auto saved = std::filesystem::file_size(file);
    std::filesystem::resize_file(file, std::uintmax_t(c.bytes));
    EXPECT_NE(ExpectFatalStop([] { LoadLevel5(); }).find(c.file), std::string::npos);
    std::filesystem::resize_file(file, saved);
  }
  std::filesystem::remove(dir_ / "level5.inc");
  const std::string text = ExpectFatalStop([] { LoadLevel5(); });
  EXPECT_NE(text.find("File not found"), std::string::npos);
  EXPECT_NE(text.find("level5.inc"), std::string::npos);
}

TEST_F(LoadTest, InitPlacesTheStartAndSetsTheCollisionColours) {
  StartPosition = 0;
  LEVELPART = 3;
  FullHeightSideTest = 1;
  InitLevel5();
  EXPECT_EQ(LEVELPART, 1);
  EXPECT_EQ(HeroAbsX, 584);
  EXPECT_EQ(EdgeXAbsPos, 126);
  EXPECT_EQ(EdgeYAbsPos, 226);
  EXPECT_EQ(DisplayOffset, 8478);
  EXPECT_EQ(PageBase, 7668);
  EXPECT_EQ(SolidCount, 4);
  const int solid[4][2] = {{121, 148}, {163, 174}, {205, 205}, {210, 210}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(SolidLow[i], solid[i][0]);
    EXPECT_EQ(SolidHigh[i], solid[i][1]);
  }
  EXPECT_EQ(SpriteRangeCount, 1);
  EXPECT_EQ(SpriteLow[0], 0);
  EXPECT_EQ(SpriteHigh[0], 113);
  EXPECT_EQ(ShotOnlyCount, 0);
  EXPECT_EQ(SwitchFullCount, 15);
  EXPECT_EQ(SwitchActiveCount, 0u);
  EXPECT_EQ(SwitchColours[0], 26);
  EXPECT_EQ(SwitchColours[6], 72);
  EXPECT_EQ(SwitchColours[14], 91);
  EXPECT_EQ(ShotColourMode, 1);
  EXPECT_EQ(ShotWallColourCount, 0);
  EXPECT_EQ(FullHeightSideTest, 0);
}

// Every restart row: the place, the part, the swim flags and what else the
// row sets, and the checkpoint stored again at once.
TEST_F(LoadTest, EveryRestartRow) {
  // A value no row writes: the swim flags and the camera mode keep it where
  // the row leaves them alone.
  constexpr int kKept = -7;
  // view: SetPosition's values after the view origin (HeroAbsX, EdgeXAbsPos,
  // EdgeYAbsPos, DisplayOffset, PageFlipCounter, HorFineStep, HorByteOffset,
  // PelPanning, PageBase, FineX).
  struct Row {
    int checkpoint, part4;
    levelstest::ViewRow view;
    int part, not_diving, camera, fish, scroll_step, map_width, stored;
  } rows[] = {
      {0, 0, {584, 126, 226, 8478, 11, 13, 16, 2, 7668, 1}, 1, kKept, kKept, 0, 7, 500, 0},
      {1, 0, {593, 689, 338, 8759, 123, 15, 280, 6, 19764, 3}, 1, kKept, kKept, 0, 7, 500, 1},
      {2, 0, {573, 377, 1507, 8603, 151, 14, 124, 4, 22788, 3}, 1, 0, kKept, 0, 7, 500, 2},
      {3, 0, {503, 1426, 835, 9128, 131, 1, 652, 2, 20628, 1}, 1, 0, kKept, 0, 7, 500, 3},
      {4, 0, {327, 2306, 308, 9568, 93, 1, 1092, 2, 16524, 1}, 2, 1, kKept, 0, 7, 500, 4},
      {5, 0, {245, 2244, 914, 9537, 47, 6, 1060, 4, 11556, 1}, 2, 0, kKept, 0, 7, 500, 5},
      {6, 0, {279, 2364, 1805, 9597, 123, 8, 1120, 0, 19764, 1}, 2, 0, kKept, 0, 7, 500, 6},
      {7, 0, {391, 2115, 2573, 9472, 76, 3, 996, 6, 14688, 3}, 2, 0, kKept, 0, 7, 500, 7},
      {8, 0, {572, 1699, 2061, 9264, 53, 3, 788, 6, 12204, 1}, 3, 0, 1, 0, 0, 500, 8},
      {9, 0, {435, 1769, 3250, 9299, 101, 14, 820, 4, 17388, 1}, 3, 0, 1, 2, 0, 500, 9},
      {10, 0, {463, 3393, 3235, 10111, 86, 15, 1632, 6, 15768, 3}, 3, 1, 0, 2, 0, 500, 10},
      {11, 0, {589, 131, 365, 8480, 150, 13, 16, 2, 22680, 3}, 4, 1, 1, 2, 7, 80, 11},
      {7, 1, {522, 394, 141, 8828, 84, 1, 136, 2, 15876, 1}, 4, 1, 1, 2, 7, 80, 0},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << "checkpoint " << r.checkpoint << " part4 " << r.part4);
    Fresh();
    LoadTheMap();
    Level5Checkpoint = r.checkpoint;
    Level5Part4Reached = r.part4;
    Level5Marker1Shown = 1;
    Level5ScrollStep = 7;
    CameraMode = kKept;
    S(kFishArena) = 0;
    HeroFigureA = HeroFigureB = kKept;
    JumpProfileLength = kHighJumpLength;
    CameraLeftLimit = 500;
    CameraRightLimit = 600;
    PaletteChoice = 2;
    RestartLevel5(1, 2);
    EXPECT_EQ(ViewOrigin, 95244);
    EXPECT_EQ(levelstest::ViewNow(), r.view);
    EXPECT_EQ(LEVELPART, r.part);
    EXPECT_EQ(HeroFigureA, r.not_diving);
    EXPECT_EQ(HeroFigureB, r.not_diving);
    EXPECT_EQ(CameraMode, r.camera);
    EXPECT_EQ(S(kFishArena), r.fish);
    EXPECT_EQ(Level5ScrollStep, r.scroll_step);
    EXPECT_EQ(BlockMap.width, r.map_width);
    EXPECT_EQ(Level5Checkpoint, r.stored);
    EXPECT_EQ(JumpProfileLength, kNormalJumpLength);
    EXPECT_EQ(CameraLeftLimit, 96);
    EXPECT_EQ(CameraRightLimit, 9999);
    EXPECT_EQ(PaletteChoice, 1);
    EXPECT_EQ(S(kEndStage), r.part4 ? -4 : 0);
    EXPECT_EQ(HeroOnLand, r.part4 ? 0 : 1);
    EXPECT_EQ(EnemyEnergy != -9999, r.part4 == 1);
    if (r.stored > 0) {
      const Level5CheckpointBox& b = Level5CheckpointRow(r.stored);
      EXPECT_EQ(Cell(b.column + 1, b.row), (std::pair<int, int>{5, b.art.tile + 20 * b.art.tile_row + 3}));
    }
  }
}

TEST_F(LoadTest, RestartDropsExtrasAndMarksWhatStaysGone) {
  LoadTheMap();
  for (int kind : {15, 16, 17, 28, 30, 23, 8, 31, 34, 35, 41}) StoreExtra(kind);
  ExtraTimer = 700;
  Level5Checkpoint = 2;
  RestartLevel5(0, 0);
  for (int kind : {15, 16, 17, 28, 30, 23, 8, 31, 34}) EXPECT_EQ(ExtraNotCarried(kind), 1) << kind;
  EXPECT_EQ(ExtraNotCarried(35), 0);
  EXPECT_EQ(ExtraNotCarried(41), 0);
  EXPECT_EQ(ExtraTimer, 700);
  // Checkpoint 1 takes the air away.
  Level5Checkpoint = 1;
  RestartLevel5(0, 0);
  EXPECT_EQ(ExtraNotCarried(35), 1);
  EXPECT_EQ(ExtraTimer, 0);

  struct Case {
    int door, swim, checkpoint, camera;
    int slot108, slot77, slot414, on_land;
  } cases[] = {
      {0, 0, 3, 1, 0, 0, 0, 1},   {1, 0, 3, 1, 1, -1, 0, 1},  {0, 1, 5, 1, 0, 0, 0, 1},
      {0, 1, 6, 1, 0, 0, -1, 0},  {0, 1, 10, 1, 0, 0, -1, 1},  // row 10 sets the free camera
      {1, 1, 7, 1, 1, -1, -1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.door << c.swim << " " << c.checkpoint);
    for (int i = 0; i < kScriptSlotCount; ++i) ScriptSlots[i] = 0;
    Level5DoorOpened = c.door;
    Level5SwimExtraTaken = c.swim;
    Level5Checkpoint = c.checkpoint;
    CameraMode = c.camera;
    HeroOnLand = 1;
    RestartLevel5(0, 0);
    EXPECT_EQ(S(kDoorAnimation), c.slot108);
    EXPECT_EQ(S(kExtra15Taken), c.slot77);
    EXPECT_EQ(S(kSwimExtraSlot), c.slot414);
    EXPECT_EQ(HeroOnLand, c.on_land);
  }
}

TEST_F(LoadTest, RestartGivesAirGaugeBackOnlyWhenLittleIsLeft) {
  LoadTheMap();
  struct Case {
    int full, used, after;
  } cases[] = {{1000, 900, 700}, {1000, 800, 800}, {1000, 200, 200}, {300, 201, 1}};
  for (const Case& c : cases) {
    Level5GaugeFull = c.full;
    Level5GaugeUsed = c.used;
    Level5Checkpoint = 0;
    RestartLevel5(0, 0);
    EXPECT_EQ(Level5GaugeUsed, c.after) << c.full << " " << c.used;
  }
}

// --start-level 5 --start-position P: the place of checkpoint P's restart
// (12: the end arena) with the flags of the way there.
TEST_F(LoadTest, DeveloperStartAtEveryCheckpoint) {
  struct Row {
    int p;
    int x, y, part, not_diving, camera, on_land, stored;
    int marker1, door, swim, part4;
    int air;  // frames of the carried air extra, 0 = none
  } rows[] = {
      {1, 689, 338, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0},      {2, 377, 1507, 1, 0, 1, 1, 2, 1, 0, 0, 0, 0},
      {3, 1426, 835, 1, 0, 1, 1, 3, 1, 1, 0, 0, 5000},  {4, 2306, 308, 2, 1, 1, 1, 4, 1, 1, 0, 0, 0},
      {5, 2244, 914, 2, 0, 1, 1, 5, 1, 1, 0, 0, 8000},  {6, 2364, 1805, 2, 0, 1, 0, 6, 1, 1, 1, 0, 8000},
      {7, 2115, 2573, 2, 0, 1, 0, 7, 1, 1, 1, 0, 8000}, {8, 1699, 2061, 3, 0, 1, 0, 8, 1, 1, 1, 0, 8000},
      {9, 1769, 3250, 3, 0, 1, 0, 9, 1, 1, 1, 0, 8000}, {10, 3393, 3235, 3, 1, 0, 1, 10, 1, 1, 1, 0, 0},
      {11, 131, 365, 4, 1, 1, 0, 11, 1, 1, 1, 0, 8000}, {12, 394, 141, 4, 1, 1, 0, 0, 1, 1, 1, 1, 8000},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << "P " << r.p);
    Fresh();
    LevelNumber = 5;
    StartLevelNumber = 5;
    StartPosition = r.p;
    LoadLevel5();
    InitLevel5();
    EXPECT_EQ(StartPosition, 0);
    EXPECT_EQ(EdgeXAbsPos, r.x);
    EXPECT_EQ(EdgeYAbsPos, r.y);
    EXPECT_EQ(LEVELPART, r.part);
    EXPECT_EQ(HeroFigureA, r.not_diving);
    EXPECT_EQ(HeroFigureB, r.not_diving);
    EXPECT_EQ(CameraMode, r.camera);
    EXPECT_EQ(HeroOnLand, r.on_land);
    EXPECT_EQ(Level5Checkpoint, r.stored);
    EXPECT_EQ(Level5Marker1Shown, r.marker1);
    EXPECT_EQ(Level5DoorOpened, r.door);
    EXPECT_EQ(Level5SwimExtraTaken, r.swim);
    EXPECT_EQ(Level5Part4Reached, r.part4);
    // Checkpoints 3, 5..9, 11 and the arena lie under water, reached only
    // with air; checkpoint 10 is in the dry free swim.
    EXPECT_EQ(ExtraNotCarried(35), r.air > 0 ? 0 : 1);
    EXPECT_EQ(ExtraTimer, r.air);
    EXPECT_EQ(BlockMap.width, r.part == 4 ? 80 : 500);
    if (r.stored > 0) {
      const Level5CheckpointBox& b = Level5CheckpointRow(r.stored);
      for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Cell(b.column + 1, b.row + i),
                  (std::pair<int, int>{5, b.art.tile + 20 * b.art.tile_row + 3 + 20 * i}));
    }
  }
  // Only a start of level 5 itself takes the position (not level 4's hand-over).
  Fresh();
  LevelNumber = 5;
  StartLevelNumber = 4;
  StartPosition = 2;
  LoadLevel5();
  InitLevel5();
  EXPECT_EQ(EdgeXAbsPos, 126);
  EXPECT_EQ(StartPosition, 2);
}

}  // namespace
}  // namespace level5test
