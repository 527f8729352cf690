// Level 3's load, init and restart hooks on the generated data.
#include <array>
#include <cstring>

#include "engine/extras.h"
#include "engine/game_state.h"
#include "engine/shots.h"
#include "level3_fixture.h"
#include "levels/common/jump_profiles.h"
#include "levels_common/view_row.h"
#include "platform/random.h"
#include "tools/mkdata/formats/file_io.h"

namespace level3test {

namespace {

// Gives the load tests the level 3 machine with the data set copied in, but no map loaded, so each
// test loads only what it checks.
class LoadTest : public Level3Test {};

// Override 2 fixes the variant so the path file is known, and `fill` records the arena fill before
// the load so every later address can be measured from it.
TEST_F(LoadTest, FillsTheSlotsExtraImagesSharedCopiesSpeechAndMap) {
  FormationOverride = 2;
  const std::int32_t fill = MegaFill;
  LoadLevel3();

  // Marks the slots named by the member table, so the next loop can require that every other slot
  // except 212, the path table's, stays empty.
  bool loaded[kImageSlotsPerTable] = {};
  for (const level3::ArchiveMember& m : level3::kLevelMembers) {
    loaded[m.slot] = true;
    ASSERT_NE(ImageSlots[m.slot], nullptr) << m.slot;
    EXPECT_TRUE(InArena(ImageSlots[m.slot])) << m.slot;
    if (m.size2 != 0) {
      ASSERT_NE(ImageSlots[m.slot + 350], nullptr) << m.slot;
      // A member with a second image has its back image in the slot 350 higher, read straight
      // after the front, so its address is the front's plus size1.
      EXPECT_EQ(ImageSlots[m.slot + 350], ImageSlots[m.slot] + m.size1) << m.slot;
    }
  }
  for (int slot = 0; slot < kImageSlotsPerTable; ++slot)
    if (!loaded[slot] && slot != 212) {
      EXPECT_EQ(ImageSlots[slot], nullptr) << slot;
    }
  // Members are read back to back: slot 2's pair follows slot 1's 128 bytes.
  EXPECT_EQ(ImageSlots[2], ImageSlots[1] + 128);
  // The flight path is a heap block of its own.
  EXPECT_EQ(PathTable, ImageSlots[212]);
  // The path table must be a heap block of its own and not part of the arena, so the next load can
  // give it back.
  EXPECT_TRUE(IsHeapBlock(PathTable));

  for (const level3::ExtraMember& e : level3::kLevelExtraMembers) EXPECT_NE(ExtraImages[e.kind], nullptr) << e.kind;
  // Each pair is {kind, source}: the kind's extra image pointer must be the very pointer of its
  // source, so the image is shared and not copied.
  const int shared[][2] = {{1, 0},  {2, 0},   {3, 0},   {5, 4},   {6, 4},   {7, 4},   {9, 8},   {10, 8},
                           {11, 8}, {13, 12}, {14, 12}, {25, 23}, {27, 26}, {39, 38}, {49, 38}, {40, 20}};
  for (const auto& s : shared) EXPECT_EQ(ExtraImages[s[0]], ExtraImages[s[1]]) << s[0];

  // 252,077 bytes of images, the speech buffer, two planes of 520 x 120.
  EXPECT_EQ(SpeechBuffer, MegaBuffer + fill + 252077);
  // The arena grows by the images, the 580,000-byte speech buffer and two 520 x 120 planes: 252077
  // + 580000 + 124800 = 956877 bytes.
  EXPECT_EQ(MegaFill, fill + 252077 + 580000 + 2 * 520 * 120);
  EXPECT_EQ(BlockMap.width, 520);
  EXPECT_EQ(BlockMap.height, 120);
  // A handle of -1 shows the archive is closed once the load ends.
  EXPECT_EQ(ArchiveFile.handle, -1);
}

// Each override is checked for the variant, the three path marks and the nine formation picks it
// gives. Override 9 expects variant 3's marks and the same fixed picks as override 6. Override -5
// also expects variant 3, but with -5 copied into the fixed picks.
TEST_F(LoadTest, VariantMarksAndFormationPicksByOverride) {
  const struct {
    int override_value;
    int variant;
    int marks[3];
    // Picks 3 to 5 are drawn at random in every case, whatever the override.
    int picks[9];  // -1: drawn at random
  } cases[] = {
      {0, 0, {200, 318, 1612}, {0, 0, 0, -1, -1, -1, 0, 0, 0}},
      {1, 1, {800, 790, 1240}, {1, 1, 1, -1, -1, -1, 1, 1, 1}},
      {6, 6, {420, 282, 1272}, {3, 2, 2, -1, -1, -1, 1, 1, 3}},
      {9, 3, {250, 490, 1272}, {3, 2, 2, -1, -1, -1, 1, 1, 3}},
      {-5, 3, {250, 490, 1272}, {-5, -5, -5, -1, -1, -1, -5, -5, -5}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.override_value);
    FormationOverride = c.override_value;
    LoadLevel3();
    InitLevel3();
    EXPECT_EQ(VampireVariant, c.variant);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(V(kPathMarkVar + i), c.marks[i]) << i;
    for (int i = 0; i < 9; ++i) {
      if (c.picks[i] == -1) {
        EXPECT_GE(V(kFormationVar + i), 1) << i;
        EXPECT_LE(V(kFormationVar + i), 4) << i;
      } else {
        EXPECT_EQ(V(kFormationVar + i), c.picks[i]) << i;
      }
    }
    // Fresh arenas and empty image tables before the next case, as at a level start, so each load
    // starts from the same state.
    ResetArenas();
    ASSERT_TRUE(AllocateArenas());
    ResetImageTables();
  }
}

// With override -1 the variant is drawn at random in 0..6, and the first path mark must match that
// variant's file. A single load is followed by twenty inits, so the picks are drawn again at each
// init.
TEST_F(LoadTest, DrawnAtRandomEveryPickStaysInItsRange) {
  FormationOverride = -1;
  LoadLevel3();
  EXPECT_GE(VampireVariant, 0);
  EXPECT_LE(VampireVariant, 6);
  const int expected_file_marks[7] = {200, 800, 250, 250, 260, 260, 420};
  EXPECT_EQ(V(kPathMarkVar), expected_file_marks[VampireVariant]);
  const int high[9] = {4, 3, 3, 5, 5, 5, 2, 2, 4};  // Random(n) may give n itself
  for (int round = 0; round < 20; ++round) {
    InitLevel3();
    for (int i = 0; i < 9; ++i) {
      // Picks 3 to 5 start from 1, the others from 0.
      EXPECT_GE(V(kFormationVar + i), i >= 3 && i <= 5 ? 1 : 0) << i;
      EXPECT_LE(V(kFormationVar + i), high[i]) << i;
    }
  }
}

// A path file is a two-byte little-endian count, then four-byte points holding x and y as
// little-endian 16-bit values. The length is the count cut to the points present: 900 with 10
// points gives 10, and 5 with 10 points gives 5. The bytes FD FF, read as -3, give 0 even though
// four points follow.
TEST_F(LoadTest, APathFileShorterThanItsCountIsCutToItsPoints) {
  FormationOverride = 3;  // VAMP4
  const struct {
    int count;
    int points_in_file;
    int expected;
  } cases[] = {{900, 10, 10}, {900, 0, 0}, {5, 10, 5}, {-3, 4, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.count);
    formats::Bytes file = {std::uint8_t(c.count & 0xFF), std::uint8_t((c.count >> 8) & 0xFF)};
    for (int i = 0; i < c.points_in_file; ++i) file.insert(file.end(), {std::uint8_t(i), 0, 7, 0});
    file.push_back(0xAA);  // a stray byte is no point
    formats::WriteBinaryFile(dir_ / "VAMP4.dta", file);
    LoadLevel3();
    EXPECT_EQ(VampirePathLength(), c.expected);
    // Point 2 was written as {2, 0, 7, 0}, so it reads back as (2, 7).
    if (c.expected > 2) {
      int vx = 0, vy = 0;
      VampirePathPoint(2, &vx, &vy);
      EXPECT_EQ(vx, 2);
      EXPECT_EQ(vy, 7);
    }
    ResetArenas();
    ASSERT_TRUE(AllocateArenas());
  }
}

// Reloads after an arena reset, as a level restart does, to see whether the first path block is
// still held.
TEST_F(LoadTest, ThePreviousPathBlockIsGivenBackAtTheNextLoad) {
  FormationOverride = 0;
  LoadLevel3();
  std::uint8_t* first = PathTable;
  ResetArenas();
  ASSERT_TRUE(AllocateArenas());
  ResetImageTables();  // the level start clears the slot tables
  LoadLevel3();
  // Passes if the first block is no longer a heap block, or if the new block happens to reuse its
  // address.
  EXPECT_FALSE(IsHeapBlock(first) && first != PathTable);
  EXPECT_TRUE(IsHeapBlock(PathTable));
}

// Override 4 reads VAMP5.dta. Both a missing file and a one-byte file, too short even for the
// count, must stop with a message naming it.
TEST_F(LoadTest, MissingOrUnreadablePathFilesStopNamingTheFile) {
  FormationOverride = 4;
  std::filesystem::remove(dir_ / "VAMP5.dta");
  EXPECT_NE(ExpectFatalStop([] { LoadLevel3(); }).find("VAMP5"), std::string::npos);
  formats::WriteBinaryFile(dir_ / "VAMP5.dta", formats::Bytes{7});
  EXPECT_NE(ExpectFatalStop([] { LoadLevel3(); }).find("VAMP5.dta"), std::string::npos);
}

// Cutting 100 bytes off the archive must stop the load with a message naming the archive.
TEST_F(LoadTest, AShortArchiveStopsNamingIt) {
  FormationOverride = 0;
  const formats::Bytes archive = formats::ReadBinaryFile(dir_ / "dta_1.fil");
  ASSERT_GT(archive.size(), 100u);
  formats::WriteBinaryFile(dir_ / "dta_1.fil", formats::Bytes(archive.begin(), archive.end() - 100));
  EXPECT_NE(ExpectFatalStop([] { LoadLevel3(); }).find("dta_1.fil"), std::string::npos);
}

// ---- init ----

TEST_F(LoadTest, StartPositions) {
  // Starts 7 and -1 expect start 0's place in part 1. Starts 4 and 5 move the hero to part 2.
  LoadTheMap();
  const struct {
    int start;
    int x, y, part;
  } cases[] = {{0, 183, 1106, 1},  {1, 1528, 1378, 1}, {2, 1393, 1122, 1}, {3, 2152, 610, 1},
               {4, 3586, 1346, 2}, {5, 3312, 1330, 2}, {7, 183, 1106, 1},  {-1, 183, 1106, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.start);
    // Clears slots and level variables so that one case's side effects cannot show in the next.
    for (int i = 0; i < kScriptSlotCount; ++i) ScriptSlots[i] = 0;
    for (int& v : LevelVars) v = 0;
    LEVELPART = 1;
    StartPosition = c.start;
    InitLevel3();
    EXPECT_EQ(EdgeXAbsPos, c.x);
    EXPECT_EQ(EdgeYAbsPos, c.y);
    EXPECT_EQ(LEVELPART, c.part);
    // Side effects by start: start 2 marks the guards' deal, start 3 sets the realm flags, and
    // start 5 sets the knight's pause to -20.
    EXPECT_EQ(S(kGuardsDeal), c.start == 2 ? 1 : 0);
    EXPECT_EQ(VampireRealm, c.start == 3 ? 1 : 0);
    EXPECT_EQ(V(kRealmVisitedVar), c.start == 3 ? 1 : 0);
    EXPECT_EQ(S(kKnightPause), c.start == 5 ? -20 : 0);
    EXPECT_EQ(HeroShown, 1);
    EXPECT_EQ(EnemyEnergy, -9999);
  }
}

// Start 5 must leave the spread weapon exactly as nine takes on a fresh state would. The result is
// checked by replaying those takes.
TEST_F(LoadTest, StartFiveTakesTheSpreadWeaponNineTimesAndMarksPartTwo) {
  StartPosition = 5;
  TalkFrames = 40;
  InitLevel3();
  EXPECT_EQ(CurrentWeapon, 1);
  int expected_shots = -1;
  {
    // The same nine takes on a fresh weapon state.
    const int shots = WeaponShots[1], range = WeaponRange[1];
    // The values are taken first and the state reset after, so the replay starts clean and its
    // result can be compared.
    ResetGameState();
    for (int i = 0; i < 9; ++i) TakeWeapon(1);
    expected_shots = WeaponShots[1];
    EXPECT_EQ(shots, expected_shots);
    EXPECT_EQ(range, WeaponRange[1]);
  }
  EXPECT_GT(expected_shots, 0);
  // Power 3 and range 9 at the first take, 1 and 4 more at each of the eight others.
  EXPECT_EQ(MaxShots, 11);
  EXPECT_EQ(ShotRange, 41);
  // The 40 talk frames set before the init are cleared by it.
  EXPECT_EQ(TalkFrames, 0);
}

// Starting SwitchActiveCount at 9 shows that the init resets it to 0, not that it merely leaves it
// alone.
TEST_F(LoadTest, CollisionColours) {
  SwitchActiveCount = 9;
  InitLevel3();
  const int solid[][2] = {{110, 123}, {129, 142}, {147, 147}, {86, 86}, {208, 208}, {213, 213}, {236, 236}, {239, 239}};
  ASSERT_EQ(SolidCount, 8);
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(SolidLow[i], solid[i][0]);
    EXPECT_EQ(SolidHigh[i], solid[i][1]);
  }
  // Of the two sprite ranges, only entry 1 is checked.
  ASSERT_EQ(SpriteRangeCount, 2);
  EXPECT_EQ(SpriteLow[1], 105);
  EXPECT_EQ(SpriteHigh[1], 108);
  ASSERT_EQ(ShotOnlyCount, 1);
  EXPECT_EQ(ShotOnlyLow[0], 44);
  EXPECT_EQ(ShotOnlyHigh[0], 58);
  EXPECT_EQ(SwitchFullCount, 21);
  EXPECT_EQ(SwitchActiveCount, 0u);
  EXPECT_EQ(SwitchColours[20], 208);
  EXPECT_EQ(SwitchColours[21], 36);
  EXPECT_EQ(SwitchColours[33], 208);
}

// ---- the guards' deal ----

TEST_F(LoadTest, GuardDealEditsTheHallAndTakesThePass) {
  // The hero carries extras 29 and 30. The deal takes 29 and leaves 30.
  LoadTheMap();
  InventoryCount = 2;
  Inventory[0] = InventorySlot{29, 0, 1};
  Inventory[1] = InventorySlot{30, 1, 1};
  ApplyGuardDeal();
  EXPECT_EQ(S(kGuardsDeal), 1);
  EXPECT_EQ(S(kGuardBPage), -1);
  EXPECT_EQ(S(kGuardBPause), -1);
  EXPECT_EQ(ExtraNotCarried(29), 1);
  EXPECT_EQ(ExtraNotCarried(30), 0);
  // Columns 65 to 68 of rows 76 and 77 become tiles 176..179 and 196..199 of sheet 2.
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(Cell(65 + i, 76), std::make_pair(2, 176 + i));
    EXPECT_EQ(Cell(65 + i, 77), std::make_pair(2, 196 + i));
  }
  EXPECT_EQ(Cell(66, 75), std::make_pair(2, 157));
  // Nine queued cells: row 76 at indices 0..3, row 77 at 4..7, and cell (66, 75) last at index 8.
  // This is why the queue holds column 65 at 0 and 4 and column 66 at 8.
  EXPECT_EQ(BlockReplaceCount, 9);
  EXPECT_EQ(BlockReplaceQueue[0].column, 65);
  EXPECT_EQ(BlockReplaceQueue[4].column, 65);
  EXPECT_EQ(BlockReplaceQueue[8].column, 66);
}

// ---- restart ----

class RestartTest : public Level3MapTest {
 protected:
  // Zeroes the script slots, as the engine's reset does, and empties the block queue so earlier
  // replacements are not counted, then restarts from the current view.
  void Restart() {
    for (int i = 0; i < kScriptSlotCount; ++i) ScriptSlots[i] = 0;  // the engine's reset
    ClearBlockQueue();
    RestartLevel3(EdgeXAbsPos, EdgeYAbsPos);
  }
};

// What a restart row writes, by checkpoint.
struct RestartRow {
  const char* name;
  int checkpoint;
  // The level part the hero was in at the time of the death.
  int part_before;
  int story1;  // LevelVars[kLairDoneVar]
  int x, y, part;
  std::vector<std::pair<int, int>> slots;  // (slot, value)
  // Whether the restart rewrites the door column (68, 90), the bridge (213, 93), the guards' hall
  // (65, 76) or the press cell (449, 72). False means the cell keeps the map file's value.
  bool door_column, bridge, guard_deal, press_cell;
};

// The two rows for checkpoint 1 differ only in story1. Checkpoint 14 expects checkpoint 10's
// place. A death in part 3 at checkpoint 4 expects a part 2 place unlike checkpoint 4's.
const std::vector<RestartRow>& RestartRows() {
  static const std::vector<RestartRow> rows = {
      {"none", 0, 1, 0, 183, 1106, 1, {{888, 0}}, false, false, false, false},
      {"1 before the back door",
       1,
       1,
       0,
       1700,
       1378,
       1,
       {{31, -1}, {35, -1}, {39, 0}, {888, -1}},
       true,
       false,
       false,
       false},
      {"1 after the back door",
       1,
       1,
       1,
       1700,
       1378,
       1,
       {{31, -1}, {35, -1}, {39, 11}, {42, -1}, {33, 11}, {77, 22}, {512, 1}},
       true,
       true,
       false,
       false},
      {"2", 2, 1, 0, 716, 1122, 1, {{39, 11}, {31, -1}, {35, -1}, {84, 1}}, true, true, true, false},
      {"3", 3, 1, 0, 1937, 834, 1, {{104, 1}, {99, 1}, {516, -1}}, true, true, true, false},
      {"4", 4, 1, 0, 2468, 834, 1, {{39, 11}, {99, 1}, {104, 1}, {205, 0}}, true, false, false, false},
      {"5", 5, 1, 0, 2162, 610, 1, {{39, 11}, {99, 1}, {104, 1}}, true, false, false, false},
      {"6",
       6,
       1,
       0,
       3004,
       1346,
       2,
       {{104, 1}, {99, 1}, {135, 1}, {136, 1}, {236, 0}, {778, 1}},
       false,
       false,
       true,
       false},
      {"7",
       7,
       2,
       0,
       4006,
       1346,
       2,
       {{104, 1}, {99, 1}, {135, 1}, {136, 1}, {236, 1}, {246, 1}},
       false,
       false,
       true,
       false},
      {"8", 8, 2, 0, 3893, 722, 2, {{246, 1}, {576, -1}, {575, -1}}, false, false, true, false},
      {"9", 9, 2, 0, 3651, 1074, 2, {{246, 1}, {277, 2}, {279, 38}, {293, 0}}, false, false, true, true},
      {"10", 10, 2, 0, 3075, 1074, 2, {{246, 1}, {277, 2}, {279, 38}, {293, -1}, {292, -1}}, false, false, true, true},
      {"out of range", 14, 2, 0, 3075, 1074, 2, {{293, -1}}, false, false, true, true},
      {"a death in part 3", 4, 3, 0, 3465, 706, 2, {{39, 0}, {888, 0}, {84, 0}}, false, false, false, false},
  };
  return rows;
}

TEST_F(RestartTest, EveryRowPutsViewPartSlotsAndCellsBack) {
  // Takes the map file's cells before any restart, to compare against rows whose flags are false.
  const std::pair<int, int> door0 = Cell(68, 90), bridge0 = Cell(213, 93), hall0 = Cell(65, 76), press0 = Cell(449, 72);
  for (const RestartRow& row : RestartRows()) {
    SCOPED_TRACE(row.name);
    Level3Checkpoint = row.checkpoint;
    V(kLairDoneVar) = row.story1;
    LEVELPART = row.part_before;
    Restart();
    EXPECT_EQ(EdgeXAbsPos, row.x);
    EXPECT_EQ(EdgeYAbsPos, row.y);
    // Every row expects the same view origin.
    EXPECT_EQ(ViewOrigin, 95244);
    EXPECT_EQ(LEVELPART, row.part);
    for (const auto& [slot, value] : row.slots) EXPECT_EQ(ScriptSlots[slot], value) << "slot " << slot;
    EXPECT_EQ(Cell(68, 90), row.door_column ? std::make_pair(3, 184) : door0);
    if (row.door_column) {
      EXPECT_EQ(Cell(68, 93), std::make_pair(3, 20));
      EXPECT_EQ(S(kGateState), -1);
    }
    EXPECT_EQ(Cell(213, 93), row.bridge ? std::make_pair(3, 153) : bridge0);
    if (row.bridge) {
      EXPECT_EQ(Cell(214, 93), std::make_pair(3, 154));
    }
    EXPECT_EQ(Cell(65, 76), row.guard_deal ? std::make_pair(2, 176) : hall0);
    EXPECT_EQ(Cell(449, 72), row.press_cell ? std::make_pair(3, 83) : press0);
    // Each restart sets the flash timer to 1 and keeps the checkpoint number.
    EXPECT_EQ(CheckpointFlashTimer, 1);
    EXPECT_EQ(Level3Checkpoint, row.checkpoint);
  }
}

TEST_F(RestartTest, FlagsThatChooseWithinARow) {
  // Checkpoint 0 writes the door column once the gate has opened.
  Level3Checkpoint = 0;
  // With the gate marked open, even checkpoint 0 writes the door column.
  V(kGateOpenVar) = 1;
  Restart();
  EXPECT_EQ(Cell(68, 90), std::make_pair(3, 184));
  EXPECT_EQ(S(kGateState), -1);
  // Checkpoint 1 after the back door leaves the rune slot alone while the
  // hero carries extra 30.
  Level3Checkpoint = 1;
  V(kLairDoneVar) = 1;
  InventoryCount = 1;
  // Carrying extra 30 leaves the platforms' reset slot at 0.
  Inventory[0] = InventorySlot{30, 0, 1};
  Restart();
  EXPECT_EQ(S(kPlatformsReset), 0);
  // Checkpoints 4 and 5 after the vampire's defeat, with the realm flag.
  for (int checkpoint : {4, 5}) {
    Level3Checkpoint = checkpoint;
    // Once the vampire is beaten, checkpoints 4 and 5 set the beaten slot to 3, stop the fight and
    // set the realm flag.
    V(kVampireBeatenVar) = 1;
    VampireRealm = 0;
    S(kVampireFight) = 5;
    Restart();
    EXPECT_EQ(S(kVampireBeaten), 3);
    EXPECT_EQ(S(kVampireFight), 0);
    EXPECT_EQ(VampireRealm, 1);
  }
  // Checkpoint 6 sends the hero back to the rat boss.
  Level3Checkpoint = 6;
  // Checkpoint 6 clears the rat boss's defeat.
  RatBossDefeated = 1;
  Restart();
  EXPECT_EQ(RatBossDefeated, 0);
}

TEST_F(RestartTest, TheMapComesBackFromTheFile) {
  const std::pair<int, int> before = Cell(100, 50);
  // Changes the tile of cell (100, 50) in memory: (50 - 1) * 520 + (100 - 1) = 25579.
  BlockMap.tile_plane[49 * 520 + 99] = 7;
  Level3Checkpoint = 0;
  Restart();
  EXPECT_EQ(Cell(100, 50), before);
}

TEST_F(RestartTest, StoryExtrasGoOthersStay) {
  const int dropped[] = {15, 16, 17, 28, 23, 8, 31, 34};
  const int kept[] = {29, 30, 35, 41};
  InventoryCount = 0;
  for (int kind : dropped) Inventory[InventoryCount++] = InventorySlot{kind, 0, 1};
  for (int kind : kept) Inventory[InventoryCount++] = InventorySlot{kind, 0, 1};
  // Eight story extras are dropped and four kept, so the count goes from 12 to 4.
  Restart();
  for (int kind : dropped) EXPECT_EQ(ExtraNotCarried(kind), 1) << kind;
  for (int kind : kept) EXPECT_EQ(ExtraNotCarried(kind), 0) << kind;
  EXPECT_EQ(InventoryCount, 4);
}

TEST_F(RestartTest, TheSuperWeaponIsUndoneJumpAndLimitsReset) {
  std::uint8_t own_shot[8] = {}, super_shot[8] = {};
  SavedShotImage = own_shot;
  HeroShotImage = super_shot;
  SuperWeaponOn = 1;
  V(kSavedWeaponVar) = 1, V(kSavedShotsVar) = 4, V(kSavedRangeVar) = 9, V(kSavedCadenceVar) = 1;
  CurrentWeapon = 2, MaxShots = 10, ShotRange = 20, FireNeedsCadence = 0;
  JumpProfileLength = 38;
  CameraLeftLimit = 500;
  CameraRightLimit = 600;
  // With the super weapon on, the restart puts back the saved weapon, shots, range, cadence and
  // shot image. It also sets the normal 24-step jump and the camera limits 96 and 9999.
  Restart();
  EXPECT_EQ(SuperWeaponOn, 0);
  EXPECT_EQ(CurrentWeapon, 1);
  EXPECT_EQ(MaxShots, 4);
  EXPECT_EQ(ShotRange, 9);
  EXPECT_EQ(FireNeedsCadence, 1);
  EXPECT_EQ(HeroShotImage, own_shot);
  EXPECT_EQ(JumpProfileLength, 24);
  EXPECT_EQ(CameraLeftLimit, 96);
  EXPECT_EQ(CameraRightLimit, 9999);

  // Without the super weapon the weapon state is left alone.
  CurrentWeapon = 2, MaxShots = 10;
  // The first restart turned the super weapon off, so this one must leave the weapon values alone.
  Restart();
  EXPECT_EQ(CurrentWeapon, 2);
  EXPECT_EQ(MaxShots, 10);
}

// ---- jump profiles ----

TEST(JumpProfiles, EachSetterWritesItsRunsAndLengthOnly) {
  // Fills with 7777 so any entry a setter does not write can be seen.
  for (int& e : JumpProfile) e = 7777;
  SetHighJump();
  EXPECT_EQ(JumpProfileLength, 38);
  EXPECT_EQ(JumpProfile[0], 400);
  EXPECT_EQ(JumpProfile[13], 400);
  EXPECT_EQ(JumpProfile[14], 300);
  EXPECT_EQ(JumpProfile[18], 0);
  EXPECT_EQ(JumpProfile[20], -300);
  EXPECT_EQ(JumpProfile[37], -400);
  EXPECT_EQ(JumpProfile[38], 7777);
  // The normal jump writes only the first 24 entries.
  SetNormalJump();
  const int normal[24] = {324, 324,  324,  324,  216,  216,  216,  216,  216,  108,  108,  0,
                          0,   -108, -108, -216, -216, -216, -216, -216, -324, -324, -324, -324};
  EXPECT_EQ(JumpProfileLength, 24);
  for (int k = 0; k < 24; ++k) EXPECT_EQ(JumpProfile[k], normal[k]) << k;
  EXPECT_EQ(JumpProfile[24], -400);  // the high jump's entry stays
}

}  // namespace

// Every value level 3's start and restart rows give the view, not only where
// it stands: a wrong byte offset, panning or page base shows the hero in the
// wrong place on the screen.
namespace {

using levelstest::ViewNow;
using levelstest::ViewRow;

// Clears the script slots and level variables. It also zeroes ViewOrigin, so the expected 95244
// must come from the init or restart itself.
class Level3ViewRows : public Level3MapTest {
 protected:
  static void Clear() {
    for (int i = 0; i < kScriptSlotCount; ++i) ScriptSlots[i] = 0;
    for (int& v : LevelVars) v = 0;
    ViewOrigin = 0;
  }
};

TEST_F(Level3ViewRows, EveryStartSetsTheWholeView) {
  const struct {
    int start;
    ViewRow view;
  } rows[] = {
      {0, {626, 183, 1106, 8506, 76, 11, 28, 6, 14688, 3}},
      {1, {417, 1528, 1378, 9178, 22, 13, 700, 2, 8856, 3}},
      {2, {533, 1393, 1122, 9111, 89, 15, 632, 6, 16416, 1}},
      {3, {268, 2152, 610, 9490, 66, 15, 1012, 6, 13932, 1}},
      {4, {-11, 3586, 1346, 10207, 153, 2, 1732, 4, 23004, 3}},
      {5, {62, 3312, 1330, 10070, 137, 14, 1592, 4, 21276, 3}},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.start);
    Clear();
    LEVELPART = 1;
    StartPosition = r.start;
    InitLevel3();
    EXPECT_EQ(ViewOrigin, 95244);
    EXPECT_EQ(ViewNow(), r.view);
  }
  StartPosition = 0;
}

// Each case restarts from the view the previous case left. The rows' places match the restart rows
// above, and each case also checks every other value of the view.
TEST_F(Level3ViewRows, EveryRestartSetsTheWholeView) {
  const struct {
    int checkpoint, part_before;
    ViewRow view;
  } rows[] = {
      {0, 1, {626, 183, 1106, 8506, 76, 11, 28, 6, 14688, 3}},
      {1, 1, {424, 1700, 1378, 9265, 22, 5, 788, 2, 8856, 1}},
      {2, 1, {510, 716, 1122, 8773, 89, 4, 296, 0, 16416, 1}},
      {3, 1, {289, 1937, 834, 9383, 127, 15, 904, 6, 20520, 3}},
      {4, 1, {278, 2468, 834, 9648, 127, 5, 1172, 2, 20520, 1}},
      {5, 1, {311, 2162, 610, 9495, 66, 2, 1020, 4, 13932, 1}},
      {6, 1, {174, 3004, 1346, 9916, 153, 5, 1440, 2, 23004, 1}},
      {7, 2, {40, 4006, 1346, 10417, 153, 8, 1940, 0, 23004, 1}},
      {8, 2, {92, 3893, 722, 10360, 15, 7, 1884, 6, 8424, 3}},
      {9, 2, {127, 3651, 1074, 10239, 44, 3, 1764, 6, 11232, 3}},
      {10, 2, {159, 3075, 1074, 9951, 44, 4, 1476, 0, 11232, 3}},
      {4, 3, {107, 3465, 706, 10147, 2, 0, 1672, 0, 6696, 1}},  // a death in part 3
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(testing::Message() << "checkpoint " << r.checkpoint << " in part " << r.part_before);
    Clear();
    ClearBlockQueue();
    Level3Checkpoint = r.checkpoint;
    LEVELPART = r.part_before;
    RestartLevel3(EdgeXAbsPos, EdgeYAbsPos);
    EXPECT_EQ(ViewOrigin, 95244);
    EXPECT_EQ(ViewNow(), r.view);
  }
}

}  // namespace

}  // namespace level3test
