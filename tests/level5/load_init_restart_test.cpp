// Level 5's load, init and restart hooks and the developer start, called
// in-process on the generated data; and what the load puts where the game
// draws from: every picture slot, the walking and diving frames, the angel
// slots and each extra kind's picture.
#include <array>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/extras.h"
#include "level5/level5_fixture.h"
#include "level5/objects_rows.h"
#include "levels/level5/images.h"
#include "levels_common/view_row.h"
#include "platform/common_data.h"
#include "platform/controls.h"
#include "platform/loaders.h"
#include "platform/palette.h"

namespace level5test {
namespace {

// The restart tests set this length before each restart and expect kNormalJumpLength afterwards,
// so the restart must reset the jump profile and not merely leave it alone.
constexpr int kHighJumpLength = 38;
constexpr int kNormalJumpLength = 24;

using LoadTest = Level5Test;

// Loads level 5 over the fixture's data. Every image file of the level's table gets its slot, and
// a second picture kImageSlotsPerTable slots on only for pair kinds. The level's angel slots
// receive the same pointers as the common angel table, and the main map comes out 500 by 224
// cells.
TEST_F(LoadTest, ImagesExtrasAndTheMainMap) {
  // The common angel pictures must already exist before the load, because the load copies these
  // pointers into the level's angel slots; the check after the load compares pointers, not bytes.
  for (int i = 0; i < level5::kAngelSlots; ++i) ASSERT_NE(CommonTable[kCommonAngel + i], nullptr);
  LoadLevel5();
  for (const level5::ImageFile& f : level5::LevelImages()) {
    EXPECT_NE(ImageSlots[f.slot], nullptr) << f.base;
    // kPair and kFixedPair are the two kinds with a second picture; for any other kind, the slot
    // one table further on must stay null.
    const bool pair = f.kind == level5::ImageKind::kPair || f.kind == level5::ImageKind::kFixedPair;
    EXPECT_EQ(ImageSlots[f.slot + kImageSlotsPerTable] != nullptr, pair) << f.base;
  }
  for (int i = 0; i < level5::kAngelSlots; ++i)
    EXPECT_EQ(ImageSlots[level5::kAngelFirstSlot + i], CommonTable[kCommonAngel + i]);
  // Slot 336 is one past the last slot the load fills; the slot-run row below ends its count at
  // 336 too.
  EXPECT_EQ(ImageSlots[0], nullptr);
  EXPECT_EQ(ImageSlots[336], nullptr);
  // Shared extra images are copies of one pointer; kinds without an image stay empty.
  EXPECT_EQ(ExtraImages[3], ExtraImages[0]);
  // Kinds 14, 25 and 36 show the pictures of kinds 12, 23 and 18; the per-kind table further down
  // lists every such sharing.
  EXPECT_EQ(ExtraImages[14], ExtraImages[12]);
  EXPECT_EQ(ExtraImages[25], ExtraImages[23]);
  EXPECT_EQ(ExtraImages[36], ExtraImages[18]);
  EXPECT_NE(ExtraImages[24], nullptr);
  // Comparing pointers shows the overlay slot has its own copy rather than sharing the extra's
  // block.
  EXPECT_NE(ExtraImages[24], ImageSlots[level5::kOverlayFirstSlot]);  // loaded twice
  // These kinds have no picture at all, so their entries must stay null rather than pick up a
  // neighbour's pointer.
  for (int k : {37, 40, 42, 44}) EXPECT_EQ(ExtraImages[k], nullptr) << k;
  EXPECT_EQ(BlockMap.width, 500);
  EXPECT_EQ(BlockMap.height, 224);

  // A second load frees the first images; with the planes there it keeps the
  // extras and reads the map the part needs.
  for (int k = 0; k < kExtraImageKinds; ++k) ExtraImages[k] = nullptr;
  // Keeping the angel slot's pointer shows the second load leaves that slot as it was.
  std::uint8_t* const angel = ImageSlots[level5::kAngelFirstSlot];
  // Part 4 reads the 80-wide map. Because the extras were nulled just before, ExtraImages[0]
  // staying null shows that this second load does not load the extra pictures again.
  LEVELPART = 4;
  LoadLevel5();
  EXPECT_EQ(ExtraImages[0], nullptr);
  EXPECT_EQ(BlockMap.width, 80);
  EXPECT_EQ(ImageSlots[level5::kAngelFirstSlot], angel);
  // Back in part 3, the load reads the 500-wide main map again, so the map follows LEVELPART on
  // each load.
  LEVELPART = 3;
  LoadLevel5();
  EXPECT_EQ(BlockMap.width, 500);
}

// Each data table is cut to the given byte count in turn, and the load must stop fatally with a
// message naming that file. Then level5.inc is removed, and the stop must say "File not found"
// together with its name. ExpectFatalStop returns the stop's text, which is then searched.
TEST_F(LoadTest, ShortTablesAndAMissingMapStopNamingTheFile) {
  struct Case {
    const char* file;
    int bytes;
  } cases[] = {{"sin16.dta", 99}, {"FISK-SIN.dta", 79}, {"LAV_FLUG.dta", 79}, {"LAV_FL2.dta", 39}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    // dir_ is the fixture's copy under the data root, so cutting or removing files here never
    // touches the generated data set itself.
    const std::filesystem::path file = dir_ / c.file;
    const auto saved = std::filesystem::file_size(file);
    std::filesystem::resize_file(file, std::uintmax_t(c.bytes));
    EXPECT_NE(ExpectFatalStop([] { LoadLevel5(); }).find(c.file), std::string::npos);
    // The file gets its former length back before the next case, so each stop can only come from
    // the one table cut in that case.
    std::filesystem::resize_file(file, saved);
  }
  std::filesystem::remove(dir_ / "level5.inc");
  const std::string text = ExpectFatalStop([] { LoadLevel5(); });
  EXPECT_NE(text.find("File not found"), std::string::npos);
  EXPECT_NE(text.find("level5.inc"), std::string::npos);
}

// With StartPosition 0, init moves LEVELPART from 3 back to 1 and sets the same view values as
// restart row 0 of EveryRestartRow. It also fills four solid colour ranges, one sprite range from
// 0 to 113 and 15 switch colours with none active.
TEST_F(LoadTest, InitPlacesTheStartAndSetsTheCollisionColours) {
  StartPosition = 0;
  LEVELPART = 3;
  // Set to 1 beforehand, so the later expectation of 0 shows that init clears it.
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
    // checkpoint and part4 are the restart's inputs; everything after view is what the restart
    // should leave. For the last row, part4 1 with checkpoint 7 stores 0 and reads the 80-wide
    // map.
    int checkpoint, part4;
    levelstest::ViewRow view;
    // not_diving is the value expected in both HeroFigureA and HeroFigureB. kKept in not_diving or
    // camera means the row must leave that field at the value set before the restart.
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
  // Each row starts from a fresh game and map. It plants values the restart must replace: scroll
  // step 7, jump length 38, camera limits 500 and 600, and palette choice 2. Every row expects
  // jump 24, limits 96 and 9999, and palette choice 1.
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << "checkpoint " << r.checkpoint << " part4 " << r.part4);
    // Fresh is needed per row; otherwise the previous row's part, map width and flags would still
    // be in place and could mask a field this row fails to set.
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
    // Every row gives the same ViewOrigin; only the values after it differ per row.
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
    // Only the row with part 4 reached gives kEndStage -4, takes the hero off land and changes
    // EnemyEnergy from -9999.
    EXPECT_EQ(S(kEndStage), r.part4 ? -4 : 0);
    EXPECT_EQ(HeroOnLand, r.part4 ? 0 : 1);
    EXPECT_EQ(EnemyEnergy != -9999, r.part4 == 1);
    // The restart must draw the stored checkpoint's box into the map: sheet 5, one column right of
    // the box's column. The tile index is tile + 20 * tile_row + 3; for example, tile 2 in
    // tile_row 1 gives 25.
    if (r.stored > 0) {
      const Level5CheckpointBox& b = Level5CheckpointRow(r.stored);
      EXPECT_EQ(Cell(b.column + 1, b.row), (std::pair<int, int>{5, b.art.tile + 20 * b.art.tile_row + 3}));
    }
  }
}

// After storing these extras, a restart at checkpoint 2 marks nine of them as not carried. Kinds
// 35 and 41 stay carried and the timer keeps 700; only checkpoint 1 drops kind 35 and zeroes the
// timer.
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

  // door, swim, checkpoint and camera are the inputs; the rest are expected script slots and
  // HeroOnLand. In these cases, an opened door gives slot108 1 and slot77 -1, and the swim extra
  // sets slot414 to -1 at checkpoints 6, 7 and 10 but not at 5.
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
    // All script slots are zeroed per case, so any non-zero value read back was written by this
    // restart.
    for (int i = 0; i < kScriptSlotCount; ++i) ScriptSlots[i] = 0;
    Level5DoorOpened = c.door;
    Level5SwimExtraTaken = c.swim;
    Level5Checkpoint = c.checkpoint;
    CameraMode = c.camera;
    // HeroOnLand is set to 1 each time; the cases at checkpoints 6 and 7 expect 0, so the restart
    // itself takes the hero off land there.
    HeroOnLand = 1;
    RestartLevel5(0, 0);
    EXPECT_EQ(S(kDoorAnimation), c.slot108);
    EXPECT_EQ(S(kExtra15Taken), c.slot77);
    EXPECT_EQ(S(kSwimExtraSlot), c.slot414);
    EXPECT_EQ(HeroOnLand, c.on_land);
  }
}

// In the cases shown, 100 of 1000 left cuts used from 900 to 700, and 99 of 300 left cuts it from
// 201 to 1. With 200 or 800 left, used stays unchanged.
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
  // p is the developer start position, and x and y the view it should give. The flag fields are
  // those the way to that checkpoint would have set. Row 12 stores checkpoint 0 and marks part 4
  // reached.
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
  // Each position gets a fresh game with level and start level both 5, then load and init in that
  // order; init consumes StartPosition and leaves it 0.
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
    // Checkpoint 3 carries 5000 frames of air, and the other positions with air carry 8000.
    EXPECT_EQ(ExtraTimer, r.air);
    EXPECT_EQ(BlockMap.width, r.part == 4 ? 80 : 500);
    // All three cells of the checkpoint box are checked, each row 20 tiles further than the one
    // above. For example, i = 2 adds 40 to the index of the top cell.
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
  // With start level 4, position 2 is neither used nor consumed: the view stays at checkpoint 0's
  // x of 126 and StartPosition keeps 2.
  StartLevelNumber = 4;
  StartPosition = 2;
  LoadLevel5();
  InitLevel5();
  EXPECT_EQ(EdgeXAbsPos, 126);
  EXPECT_EQ(StartPosition, 2);
}

}  // namespace
}  // namespace level5test

// -------------------------------------------------------------------------
// What the level's load puts where the game draws from: every picture slot
// of level 5 holds the file of its name (a pair also its second picture 350
// slots on), the left-facing walking and diving frames in their playing
// order, the angel slots the common angel pictures, and each extra kind the
// picture of its file or of the kind it shares one with.

namespace level5test {
namespace {

// The bytes of a file of the level's data.
std::vector<std::uint8_t> FileBytes(const std::string& name) {
  // Reads the generated data set, not the fixture's copy. A file that cannot be opened yields an
  // empty vector, which Holds reports as a missing file.
  std::ifstream in(std::filesystem::path(VELDO_TEST_DATA) / "l5_dta" / name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
// The block holds the whole file.
::testing::AssertionResult Holds(const std::uint8_t* block, const std::string& name) {
  const std::vector<std::uint8_t> bytes = FileBytes(name);
  // An empty file counts as missing, so a check can never pass by comparing zero bytes.
  if (bytes.empty()) return ::testing::AssertionFailure() << "no file " << name;
  if (block == nullptr) return ::testing::AssertionFailure() << "empty, not " << name;
  // Only the file's length is compared, so the block may hold more bytes after the file's contents
  // without failing.
  if (std::memcmp(block, bytes.data(), bytes.size()) != 0) return ::testing::AssertionFailure() << "not " << name;
  return ::testing::AssertionSuccess();
}

// A run of slots from `first`: the names in slot order, each a pair (a
// second picture) or a single.
struct SlotRun {
  // first is the slot of the first name; the run's names fill consecutive slots from there.
  int first;
  bool pair;
  std::vector<std::string> names;
};
// prefix + i for i = a..b, counting down when b < a.
std::vector<std::string> Seq(const std::string& prefix, int a, int b) {
  std::vector<std::string> out;
  for (int i = a;; i += b >= a ? 1 : -1) {
    out.push_back(prefix + std::to_string(i));
    if (i == b) break;
  }
  return out;
}
std::vector<std::string> Join(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Runs are in slot order, each starting where the previous one ended, except for the angel gap
// before 324. For example, the run at 162 has 8 + 5 = 13 names, covering slots 162 to 174, so the
// next run starts at 175.
const std::vector<SlotRun>& Runs() {
  constexpr bool P = true, S = false;
  static const std::vector<SlotRun> runs = {
      {9, P, Seq("KREBS_", 1, 3)},
      {12, S, {"KREBS_S"}},
      {13, P, Seq("AFFE_", 1, 5)},
      {18,
       S,
       {"KNUSS", "PIRAN_1a", "PIRAN_1b", "PIRAN_2a", "PIRAN_2b", "PIRAN_3a", "PIRAN_3b", "PIRAN_4a", "PIRAN_4b"}},
      {27, S, Seq("MR_H_", 1, 8)},
      {35, P, Seq("MR_R_", 1, 11)},
      {46, P, Seq("MR_L_", 1, 11)},
      {57, S, Seq("MR_H2_", 1, 8)},
      {65, P, {"MR_VER", "PLATF_L1", "PLATF_L2", "AFFE_R", "AFFE_L"}},
      {70, S, {"PLAT_3", "PLAT_4"}},
      {72, P, {"TUER_R_1"}},
      {73, S, {"TUER_R_2", "TUER_R_3", "PFEIL_R"}},
      {76, P, {"TUER_L_1"}},
      {77, S, {"TUER_L_2", "TUER_L_3", "PFEIL_L"}},
      {80, P, {"MUR_Y1"}},
      {81, S, {"MUR_Y2"}},
      {82, P, {"KRAKE1", "KRAKE2"}},
      {84, S, {"U-LIFT1", "U-LIFT2"}},
      {86, P, {"PFEIL-UN", "WAL_1_a", "WAL_1_b"}},
      {89, S, {"WAL_1_c"}},
      {90, P, {"WAL_2_a", "WAL_2_b"}},
      {92, S, {"WAL_2_c", "WAL_SCH", "BOMBE"}},
      {95, P, Join(Join({"PFEIL-HO"}, Seq("BALLON_", 1, 4)), {"GE-BALK1"})},
      {101, S, {"GE-BALK2"}},
      {102, P, Seq("KOBOLD-", 1, 3)},
      {105, S, {"KOB-H-1", "KOB-H-2", "KOB-H-3a", "KOB-H-3b", "KOB-H-4a", "KOB-H-4b", "KOB-H-5", "KOB-H-6", "KOB-SCH"}},
      {114, P, Join(Seq("FELS-", 1, 4), Seq("FELS-Z-", 1, 6))},
      {124, S, Seq("FW1_", 1, 7)},
      {131, P, Join(Seq("QUALLE-", 1, 6), {"QU-SCHU"})},
      {138, S, {"SW-RE-1", "SW-RE-2", "UNT-GE"}},
      {141, P, {"MINE1"}},
      {142, S, Seq("M-SPL", 1, 4)},
      {146, S, Seq("UW-R-", 1, 16)},
      {162, S, Join(Seq("UW-L-", 8, 1), Seq("UW-L-", 16, 12))},
      {175, S, {"LEIST-BA"}},
      {176, S, Seq("UD-R-", 1, 16)},
      {192, S, Join(Seq("UD-L-", 8, 1), Seq("UD-L-", 16, 12))},
      {205, S, Join(Seq("SWIM-U-", 1, 7), Seq("SWIM-O-", 1, 7))},
      {219, S, Join(Seq("BOTTLE-", 1, 4), Seq("RM", 1, 4))},
      {227, P, Seq("RM", 5, 8)},
      {231, S, {"RM9"}},
      {232, P, Seq("RM", 10, 13)},
      {236, S, {"RM14"}},
      {237, P, Seq("RM", 15, 18)},
      {241, S, Join({"RM19", "LAV_FLUG"}, Join(Seq("LAVA-", 1, 4), {"LAV_FL2"}))},
      {248, S, Seq("RS", 1, 4)},
      {252, P, Seq("RS", 5, 8)},
      {256, S, {"RS14"}},
      {257, P, Seq("RS", 10, 13)},
      {261, S, {"RS9"}},
      {262, P, Seq("RS", 15, 18)},
      {266, S, {"RS19"}},
      {267, P, {"RS_SCHU"}},
      {268, S, {"GE_NAKED"}},
      {269, P, {"FISK-1", "FISK-2"}},
      {271, S, {"FISK-3", "FISK-4", "FISK-SIN"}},
      {274, P, Join({"FISK-5"}, Seq("KRAK-S-", 1, 7))},
      {282, P, Seq("BLITZ-", 1, 5)},
      {287, S, Seq("X-S-", 1, 4)},
      {291, P, {"X-1a", "X-1b", "X-2a", "X-2b", "X-3a", "X-3b", "X-4a", "X-4b"}},
      {299, S, Seq("EXTRA", 12, 15)},
      {303, P, {"ST-RE", "ST-LI", "ST-REST", "ST-OB", "ST-UN"}},
      {308, S, {"ST-MI"}},
      {309, P, Seq("PI-L-", 1, 10)},
      {324, P, {"M-KUGEL"}},
      {325,
       S,
       {"M-SPLIT", "1PFEIL", "OCTO-1", "OCTO-2", "OCTO-3", "END-SCHU", "END-AUGE", "V_ABGAS1", "V_ABGAS2", "V_ABGAS3",
        "sin16"}},
  };
  return runs;
}

// The teleporter frames of slots 2 to 8: pairs of fixed sizes.
constexpr int kTeleSizes[7][2] = {{530, 624}, {498, 574}, {494, 595}, {518, 604}, {559, 668}, {539, 640}, {532, 640}};

// Each row pairs a test name with a check that runs on the ObjectTest fixture, after LoadLevel5
// has filled the slots.
const std::vector<ObjectRow>& Level5LoadRows() {
  static const std::vector<ObjectRow> rows = {
      {"every_picture_slot_holds_the_file_of_its_name_in_playing_order",
       [] {
         EXPECT_TRUE(Holds(ImageSlots[1], "SHOT-1.dta"));
         // The seven TELE files fill slots 2 to 8, each with a second picture 350 slots on; their
         // sizes must match kTeleSizes exactly.
         for (int i = 0; i < 7; ++i) {
           const std::string name = "TELE" + std::to_string(i + 1);
           EXPECT_TRUE(Holds(ImageSlots[2 + i], name + ".dta"));
           EXPECT_TRUE(Holds(ImageSlots[2 + i + 350], name + ".dt2"));
           EXPECT_EQ(FileBytes(name + ".dta").size(), std::size_t(kTeleSizes[i][0])) << name;
           EXPECT_EQ(FileBytes(name + ".dt2").size(), std::size_t(kTeleSizes[i][1])) << name;
         }
         // Counting resumes at 9, right after the last TELE slot; each run must begin exactly
         // where the previous one ended.
         int next = 9;
         for (const SlotRun& run : Runs()) {
           // The run at 309 has ten names, so next is 319 here. The five angel slots are checked
           // by pointer and skipped, which brings next to 324.
           if (run.first == 324) {
             // Slots 319 to 323 are the common angel pictures, not loaded again.
             for (int a = 0; a < 5; ++a) EXPECT_EQ(ImageSlots[319 + a], CommonTable[kCommonAngel + a]) << a;
             next += 5;
           }
           EXPECT_EQ(run.first, next) << run.names.front();  // the Part's runs follow each other
           for (std::size_t i = 0; i < run.names.size(); ++i) {
             const int slot = run.first + int(i);
             SCOPED_TRACE(testing::Message() << "slot " << slot << " " << run.names[i]);
             EXPECT_TRUE(Holds(ImageSlots[slot], run.names[i] + ".dta"));
             // A pair's second picture sits 350 slots on; a single must leave that slot null.
             if (run.pair) {
               EXPECT_TRUE(Holds(ImageSlots[slot + 350], run.names[i] + ".dt2"));
             } else {
               EXPECT_EQ(ImageSlots[slot + 350], nullptr);
             }
           }
           next = run.first + int(run.names.size());
         }
         // The last run starts at 325 with eleven names, so the count ends at 336, the same empty
         // slot the first test checks.
         EXPECT_EQ(next, 336);
       }},
      {"every_extra_kind_shows_the_picture_of_its_file_or_of_the_kind_it_shares_with",
       [] {
         // A kind names its own file, names a kind it shares with, or neither, in which case it
         // must have no picture.
         struct Kind {
           int kind;
           const char* file;  // nullptr: no picture
           int shares = -1;   // the kind whose picture it shows
         } kinds[] = {
             {0, "EXTRA00"},    {1, nullptr, 0},   {2, nullptr, 0},   {3, nullptr, 0},   {4, "EXTRA23"},
             {5, nullptr, 4},   {6, nullptr, 4},   {7, nullptr, 4},   {8, "EXTRA02"},    {9, nullptr, 8},
             {10, nullptr, 8},  {11, nullptr, 8},  {12, "EXTRA03"},   {13, nullptr, 12}, {14, nullptr, 12},
             {15, "EXTRA04"},   {16, "EXTRA05"},   {17, "EXTRA06"},   {18, "EXTRA07"},   {19, "EXTRA08"},
             {20, "EXTRA25"},   {21, "EXTRA09"},   {22, "EXTRA10"},   {23, "EXTRA11"},   {24, "EXTRA12"},
             {25, nullptr, 23}, {26, "EXTRA16"},   {27, nullptr, 26}, {28, "EXTRA17"},   {29, "EXTRA18"},
             {30, "EXTRA19"},   {31, "EXTRA20"},   {32, "EXTRA21"},   {33, "EXTRA22"},   {34, "EXTRA26"},
             {35, "EXTRA27"},   {36, nullptr, 18}, {37, nullptr},     {38, nullptr},     {39, nullptr},
             {40, nullptr},     {41, "EXTRA32"},   {42, nullptr},     {43, nullptr},     {44, nullptr},
             {45, "EXTRA28"},   {46, "EXTRA29"},   {47, "EXTRA30"},   {48, "EXTRA31"},
         };
         for (const Kind& k : kinds) {
           SCOPED_TRACE(testing::Message() << "kind " << k.kind);
           if (k.file != nullptr) {
             EXPECT_TRUE(Holds(ExtraImages[k.kind], std::string(k.file) + ".dta"));
           } else if (k.shares >= 0) {
             EXPECT_NE(ExtraImages[k.kind], nullptr);
             EXPECT_EQ(ExtraImages[k.kind], ExtraImages[k.shares]);
           } else {
             EXPECT_EQ(ExtraImages[k.kind], nullptr);
           }
         }
       }},
  };
  return rows;
}

// Hands the rows to LEVEL5_OBJECT_TABLE under the name Level5Load with the ObjectTest fixture,
// whose SetUp runs LoadLevel5 before each row's check.
LEVEL5_OBJECT_TABLE(Level5Load, ObjectTest, Level5LoadRows());

}  // namespace
}  // namespace level5test
