// Level 1's load hook, start values and restart after a lost life, on the
// generated data set.
#include <array>
#include <cstring>
#include <utility>
#include <vector>

#include "engine/enemy_bar.h"
#include "engine/frame.h"
#include "engine/overlay.h"

#include "engine/extras.h"
#include "engine/restart.h"
#include "level1_fixture.h"
#include "levels/level1/images.h"
#include "machine/dos.h"
#include "platform/arena.h"
#include "platform/loaders.h"
#include "platform/random.h"
#include "sound/sound.h"

namespace level1test {
namespace {

TEST_F(Level1Test, StartLoadsTheLevelAndLeavesRoomInTheArena) {
  Start();
  EXPECT_EQ(LevelNumber, 1);
  EXPECT_EQ(LEVELPART, 1);
  EXPECT_EQ(EdgeXAbsPos, 169);
  EXPECT_EQ(EdgeYAbsPos, 162);
  std::string dir;
  vpc::DosGetCurDir(vpc::DosGetDrive(), &dir);
  EXPECT_NE(dir.find("L1_OLD"), std::string::npos) << dir;

  // Slots 0, 11 and 42-44 stay empty; every other slot up to 278 holds its image.
  for (int slot = 0; slot <= 278; ++slot) {
    const bool empty = slot == 0 || slot == 11 || (slot >= 42 && slot <= 44);
    EXPECT_EQ(ImageSlots[slot] == nullptr, empty) << "slot " << slot;
  }
  for (int slot : {0, 11, 42, 43, 44}) EXPECT_EQ(ImageSlots[slot + kImageSlotsPerTable], nullptr);
  // Pairs in the arena, the guard and the worms on the heap.
  EXPECT_TRUE(InArena(ImageSlots[2]) && InArena(ImageSlots[2 + kImageSlotsPerTable]));
  for (int slot : {10, 18, 26}) {
    EXPECT_TRUE(IsHeapBlock(ImageSlots[slot])) << slot;
    EXPECT_TRUE(IsHeapBlock(ImageSlots[slot + kImageSlotsPerTable])) << slot;
  }
  EXPECT_EQ(ImageSlots[1 + kImageSlotsPerTable], nullptr);  // a single image has no second half
  EXPECT_EQ(BlockSpan(ImageSlots[189]).size(), 40u);        // SIN-4
  EXPECT_EQ(BlockSpan(SpeechBuffer).size() >= std::size_t(kSpeechBufferBytes), true);

  // The extra images, shared where kinds look alike.
  for (int kind : {0, 4, 8, 12, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 26, 28, 29, 30, 31, 32, 33, 34, 38})
    EXPECT_NE(ExtraImages[kind], nullptr) << kind;
  for (const auto& pair : kLevel1SharedExtraImages) EXPECT_EQ(ExtraImages[pair[0]], ExtraImages[pair[1]]);
  EXPECT_NE(ExtraImages[4], ExtraImages[22]);  // EXTRA23, read twice

  // The map planes take 2tomb3's size; 2tomb is loaded into them.
  EXPECT_EQ(BlockMap.plane_bytes, 260 * 190);
  EXPECT_EQ(BlockMap.width, 230);
  EXPECT_LE(MegaFill, 1810000);

  // The colour tests of the level.
  EXPECT_EQ(SolidCount, 1);
  EXPECT_EQ(SolidLow[0], 128);
  EXPECT_EQ(SolidHigh[0], 141);
  EXPECT_EQ(SpriteRangeCount, 2);
  EXPECT_EQ(SpriteLow[1], 120);
  EXPECT_EQ(SpriteHigh[1], 128);
  EXPECT_EQ(ShotOnlyCount, 0);
  EXPECT_EQ(SwitchFullCount, 27);
  EXPECT_EQ(SwitchActiveCount, 0u);
  EXPECT_EQ(SwitchColours[26], 238);
}

TEST_F(Level1Test, AMissingMapStopsWithItsName) {
  testutil::TempDir root;
  std::filesystem::create_directories(root / "l1_DTA");
  std::filesystem::create_directories(root / "l1_old");
  for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(VELDO_TEST_DATA) / "l1_old"))
    if (entry.path().filename() != "2tomb.inc")
      std::filesystem::copy_file(entry.path(), root / "l1_old" / entry.path().filename());
  vpc::MachineConfig config;
  config.data_root = root.str();
  fx.machine.reset();
  fx.machine = std::make_unique<vpc::Machine>(config);
  ASSERT_TRUE(vpc::DosChDir("l1_DTA"));
  const std::string text = ExpectFatalStop([] { LoadLevel1(); });
  EXPECT_NE(text.find("File not found error: 2tomb.inc"), std::string::npos) << text;
}

// The bee's hover reads bytes 0..34 of SIN-4 by index: a shorter table stops
// the load naming the file instead of being read past its end.
TEST_F(Level1Test, AShortHoverTableStopsTheLoadWithItsName) {
  testutil::TempDir root;
  std::filesystem::create_directories(root / "l1_DTA");
  std::filesystem::copy(std::filesystem::path(VELDO_TEST_DATA) / "l1_old", root / "l1_old");
  vpc::MachineConfig config;
  config.data_root = root.str();
  fx.machine.reset();
  fx.machine = std::make_unique<vpc::Machine>(config);
  for (const int bytes : {34, 35}) {
    SCOPED_TRACE(bytes);
    std::filesystem::resize_file(root / "l1_old" / "SIN-4.dta", std::uintmax_t(bytes));
    ResetArenaState();
    ASSERT_TRUE(vpc::DosChDir("\\l1_DTA"));
    if (bytes < 35) {
      const std::string text = ExpectFatalStop([] { LoadLevel1(); });
      EXPECT_NE(text.find("SIN-4.dta"), std::string::npos) << text;
    } else {
      LoadLevel1();
      EXPECT_EQ(BlockSpan(ImageSlots[189]).size(), 35u);
    }
  }
}

TEST_F(Level1Test, FormationsAreDrawnOnceAndKeptInRange) {
  struct Case {
    const char* name;
    int override_value;
    int fixed_random;
    int drawn_before;
    int expected[4];  // LevelVars 29, 30, 31, 33
  } cases[] = {
      {"Override5", 5, 0, 0, {2, 1, 1, 1}},    {"Override1", 1, 0, 0, {1, 1, 1, 1}},
      {"Override0", 0, 0, 0, {0, 0, 0, 0}},    {"RandomFixedMode", -1, 1, 0, {1, 1, 1, 1}},
      {"AlreadyDrawn", 5, 0, 1, {7, 7, 7, 7}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ResetArenas();
    FormationOverride = c.override_value;
    FixedRandomMode = c.fixed_random;
    V(kLevel1FormationsDrawn) = c.drawn_before;
    for (int v : {29, 30, 31, 33}) LevelVars[v] = 7;
    LoadLevel1();
    ASSERT_TRUE(vpc::DosChDir("../l1_DTA"));
    EXPECT_EQ(V(kLevel1FormationsDrawn), 1);
    const int got[4] = {V(kLevel1FormationA), V(kLevel1FormationB), V(kLevel1FormationC), V(kLevel1FormationD)};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(got[i], c.expected[i]) << i;
  }
}

TEST_F(Level1Test, HeroFreeOffOnlyInThePart1Boxes) {
  Start();
  struct Case {
    int part, x, y, fall, expected;
  } cases[] = {
      {1, 868, 246, 0, 0},  {1, 1149, 306, 0, 0}, {1, 1150, 300, 0, 1}, {1, 867, 300, 0, 1},
      {1, 900, 245, 0, 1},  {1, 1135, 412, 0, 0}, {1, 1303, 448, 0, 0}, {1, 1304, 448, 0, 1},
      {1, 1200, 449, 0, 1}, {1, 900, 300, 1, 1},  {2, 900, 300, 0, 1},  {3, 1200, 420, 0, 1},
  };
  for (const Case& c : cases) {
    LEVELPART = c.part;
    EdgeXAbsPos = c.x;
    EdgeYAbsPos = c.y;
    S(kPitFallFrames) = c.fall;
    EXPECT_EQ(Level1HeroFree(), c.expected) << c.part << " " << c.x << " " << c.y << " " << c.fall;
  }
}

TEST_F(Level1Test, LongJumpsMirrorTheirAscentAndTheRestartUndoesThem) {
  for (int k = 0; k < kJumpProfileEntries; ++k) JumpProfile[k] = 9999;
  SetLongJump();
  ASSERT_EQ(JumpProfileLength, 56);
  int sum = 0;
  for (int k = 0; k < 56; ++k) sum += JumpProfile[k];
  EXPECT_EQ(sum, 0);
  EXPECT_EQ(JumpProfile[22], 400);
  EXPECT_EQ(JumpProfile[23], 300);
  EXPECT_EQ(JumpProfile[27], 0);
  EXPECT_EQ(JumpProfile[29], -300);
  EXPECT_EQ(JumpProfile[55], -400);

  for (int k = 0; k < kJumpProfileEntries; ++k) JumpProfile[k] = 9999;
  SetExtraLongJump();
  ASSERT_EQ(JumpProfileLength, 60);
  sum = 0;
  for (int k = 0; k < 60; ++k) sum += JumpProfile[k];
  EXPECT_EQ(sum, 0);
  EXPECT_EQ(JumpProfile[28], 300);
  EXPECT_EQ(JumpProfile[29], 0);
  EXPECT_EQ(JumpProfile[30], 0);
  EXPECT_EQ(JumpProfile[31], -300);
  EXPECT_EQ(JumpProfile[37], -400);

  Start();
  SetExtraLongJump();
  // The six kinds a lost life takes go, in any order they were taken.
  const int lost[] = {15, 16, 17, 8, 34, 23};
  for (int kind : lost) StoreExtra(kind);
  StoreExtra(28);
  RestartAfterDeath();
  EXPECT_EQ(JumpProfileLength, 24);
  EXPECT_EQ(JumpProfile[0], 324);
  for (int kind : lost) EXPECT_EQ(ExtraNotCarried(kind), 1) << kind;
  EXPECT_EQ(ExtraNotCarried(28), 0);  // not one the restart takes
}

const std::vector<std::array<int, 4>> kFatherPlace = {
    {121, 12, 0, 32}, {121, 13, 0, 52}, {121, 14, 0, 31}, {122, 14, 0, 32}, {122, 17, 0, 51}};
const std::vector<std::array<int, 4>> kRebuiltWall = {
    {121, 10, 0, 32}, {122, 10, 0, 31}, {121, 12, 0, 31}, {127, 15, 0, 52}, {126, 13, 0, 52}};
// The wall, and checkpoint 3's marker in its final look (block 112 of sheet
// 3) with its bottom-left cell patched to block 77 of sheet 6.
const std::vector<std::array<int, 4>> kRebuiltWallAndMarker3 = {{121, 10, 0, 32},  {122, 10, 0, 31},  {121, 12, 0, 31},
                                                                {127, 15, 0, 52},  {126, 13, 0, 52},  {196, 15, 3, 112},
                                                                {197, 15, 3, 115}, {196, 16, 3, 132}, {196, 17, 6, 77}};
// The blown gate, and the well open in all four of its cells.
const std::vector<std::array<int, 4>> kGateAndWell = {{124, 77, 0, 70}, {125, 77, 0, 31}, {127, 77, 0, 31},
                                                      {98, 79, 0, 31},  {98, 80, 0, 51},  {98, 81, 0, 32},
                                                      {98, 82, 0, 52}};

// One restart after a lost life per case: where the hero stands again and
// what the level marks as done behind him.
TEST_F(Level1Test, RestartsPutTheHeroBackAtTheCheckpoint) {
  struct Case {
    const char* name;
    int part;  // LEVELPART at the death
    int checkpoint;
    int father;  // LevelVars[kVarFatherBeaten]
    int part3;   // LevelVars[kVarPart3Progress]
    int bee;     // LevelVars[kVarBeeShotDown]
    int boss;    // LevelVars[kVarBossState]
    int view_x, view_y;
    int part_after;
    int map_width;
    std::vector<std::pair<int, int>> slots;  // slot, value
    std::vector<std::array<int, 4>> cells;   // column, row, sheet, tile
  } cases[] = {
      {"Start", 1, 0, 0, 0, 0, 0, 169, 162, 1, 230, {{26, 0}}, {}},
      {"Cp1FatherBeaten",
       1,
       1,
       1,
       0,
       0,
       0,
       834,
       162,
       1,
       230,
       {{26, -1}, {22, 0}, {23, 1}, {18, -1}, {19, -1}, {5, 11}},
       kFatherPlace},
      {"Cp1FatherAlive", 1, 1, 0, 0, 0, 0, 834, 162, 1, 230, {{26, 0}, {5, 1}}, {}},
      {"Cp2SideArea", 2, 2, 1, 0, 0, 0, 187, 642, 2, 96, {{26, -1}, {5, 10}}, {}},
      {"Cp3", 1, 3, 0, 0, 0, 0, 1659, 162, 1, 230, {{26, -1}, {57, 1}, {58, -100}, {59, -100}}, kRebuiltWallAndMarker3},
      {"Cp4",
       1,
       4,
       0,
       0,
       0,
       0,
       476,
       674,
       1,
       230,
       // the first frame ends the dwarf's skipped last hop (92 -1, 93 4)
       {{60, 1}, {84, -1}, {85, -1}, {83, 1}, {92, 0}, {93, 5}, {57, 1}},
       kRebuiltWall},
      {"Part3BeforeCp5", 3, 4, 1, 0, 0, 0, 1242, 1202, 3, 260, {{205, 0}}, {}},
      {"Cp5", 3, 5, 1, 1, 0, 0, 1242, 1202, 3, 260, {{205, 0}}, {}},
      {"Cp6BeeAlive", 3, 6, 1, 1, 0, 0, 1507, 850, 3, 260, {{205, 1}, {235, 0}}, {{124, 77, 0, 70}}},
      {"Cp6BeeShotDown",
       3,
       6,
       1,
       2,
       1,
       0,
       1502,
       850,
       3,
       260,
       // [500] set by the restart: the frame has placed the honey again
       {{205, 1}, {235, 9}, {500, 0}, {229, 1}, {233, -1}, {234, -1}, {232, 3}},
       {{141, 64, 0, 206}, {176, 54, 0, 208}, {124, 77, 0, 70}}},
      {"Cp6Later", 3, 6, 1, 3, 0, 0, 1242, 1202, 3, 260, {{205, 0}}, {}},
      {"Cp7", 3, 7, 1, 2, 0, 0, 915, 1650, 3, 260, {{205, 1}, {282, 0}}, kGateAndWell},
      {"Cp8", 3, 8, 1, 2, 0, 0, 1867, 1762, 3, 260, {{282, 1}, {283, 1}, {287, -1}, {288, -1}, {295, 0}}, kGateAndWell},
      {"Cp9", 3, 9, 1, 2, 0, 0, 1507, 2322, 3, 260, {{287, -1}, {295, -1}}, kGateAndWell},
      {"Cp10", 3, 10, 1, 2, 0, 0, 948, 2770, 3, 260, {{287, -1}, {295, -1}}, kGateAndWell},
      {"BossRoom", 3, 10, 1, 2, 0, 2, 302, 98, 3, 56, {{295, 0}}, {}},
  };
  Start();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DetachHeroOverlay();
    HideEnemyBar();
    LEVELPART = c.part;
    Level1Checkpoint = c.checkpoint;
    Level1FatherBeaten = c.father;
    Level1Part3Progress = c.part3;
    Level1BeeShotDown = c.bee;
    Level1BossState = c.boss;
    Lives = 5;
    RestartAfterDeath();
    EXPECT_EQ(EdgeXAbsPos, c.view_x);
    if (c.part_after == 3 && c.boss == 0) {
      // The restart's frame runs the tombs' script, which makes every
      // switchable colour active; over the start set's sheets (this test
      // keeps them) the hero settles up to one line higher.
      EXPECT_GE(EdgeYAbsPos, c.view_y - 1);
      EXPECT_LE(EdgeYAbsPos, c.view_y);
    } else {
      EXPECT_EQ(EdgeYAbsPos, c.view_y);
    }
    EXPECT_EQ(LEVELPART, c.part_after);
    EXPECT_EQ(BlockMap.width, c.map_width);
    EXPECT_EQ(Lives, 4);
    for (const auto& [slot, value] : c.slots) EXPECT_EQ(ScriptSlots[slot], value) << "slot " << slot;
    for (const auto& cell : c.cells)
      EXPECT_EQ(MapCell(cell[0], cell[1]), (Cell{cell[2], cell[3]})) << cell[0] << "," << cell[1];
    if (c.boss > 0) {
      // The restart's frame has taken the fight's first step: the arena.
      EXPECT_EQ(Level1BossState, 2);
      EXPECT_EQ(CheckpointFlashTimer, 0);
      EXPECT_EQ(ViewLocked, 1);
      EXPECT_EQ(SpriteViewLive, 0);
      EXPECT_EQ(CameraLeftLimit, 243);
      EXPECT_EQ(CameraRightLimit, 383);
      EXPECT_EQ(FrozenViewX, 302);
      EXPECT_EQ(FrozenViewY, 98);
      EXPECT_NE(EnemyEnergy, -9999);
    } else {
      // The restart's frame has run the part script once: it has counted
      // the flash down (and part 1 the fourth guard's cycle up); a restart
      // at the part's entry lies in checkpoint 5's box, which is reached
      // anew when the checkpoint kept was another.
      const bool arrival = std::string(c.name) == "Part3BeforeCp5" || std::string(c.name) == "Cp6Later";
      EXPECT_EQ(CheckpointFlashTimer, arrival ? 99 : 0);
    }
    // Every restart in part 3 carries the candle.
    EXPECT_EQ(OverlayOff, c.part_after == 3 ? 0 : 1);
  }
}

}  // namespace
}  // namespace level1test

namespace level1test {
namespace {

// The developer start: the level start ends as a restart at checkpoint P.
TEST_F(Level1Test, DeveloperStartsPutTheHeroOnTheFloorOfTheCheckpoint) {
  struct Case {
    const char* name;
    int position;
    int view_x, view_y, part;
    bool part3_sheets;
  } cases[] = {
      {"Normal", 0, 169, 162, 1, false},        {"Checkpoint2", 2, 187, 642, 2, false},
      {"Checkpoint3", 3, 1659, 162, 1, false},  {"Checkpoint9", 9, 1507, 2322, 3, true},
      {"Checkpoint10", 10, 948, 2770, 3, true},
  };
  bool first = true;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (!first) {
      rulestest::ResetGame();
      ASSERT_TRUE(vpc::DosChDir("../l1_DTA"));
      StartLevelNumber = 1;
    }
    first = false;
    StartPosition = c.position;
    Start();
    EXPECT_EQ(StartPosition, 0);  // used up by this start
    EXPECT_EQ(LEVELPART, c.part);
    EXPECT_EQ(Level1Checkpoint, c.position);
    EXPECT_EQ(Level1FatherBeaten, c.position > 0 ? 1 : 0);
    EXPECT_EQ(Level1BabyDone, c.position > 0 ? 1 : 0);
    // Block 37 of sheet 6 is a door in part 3's sheet and open in part 1's.
    const int colour = TileSheets[6][(37 / 20) * 5120 + (37 % 20) * 16];
    EXPECT_EQ(colour >= 129 && colour <= 141, c.part3_sheets) << colour;
    for (int frame = 0; frame < 60; ++frame) RunFrame();
    EXPECT_EQ(EdgeXAbsPos, c.view_x);
    EXPECT_EQ(EdgeYAbsPos, c.view_y);
    EXPECT_EQ(HeroOnGround, 1);
    EXPECT_EQ(HeroAlive, 1);
  }
}

}  // namespace
}  // namespace level1test
