// Level 4's load, part changes, init and restart: the image sets each part
// loads and releases, a short movement table's stop, the start view and the
// collision colours, the formations, and what a restart at each checkpoint
// puts back.
#include <gtest/gtest.h>

#include <array>

#include "engine/extras.h"
#include "level4_fixture.h"
#include "levels/level4/images.h"
#include "levels_common/view_row.h"
#include "platform/arena.h"
#include "platform/common_data.h"
#include "platform/random.h"
#include "test_util.h"

namespace level4test {
namespace {

// The second image of a pair is kept one whole table further on, at slot + kSecond, so a pair's
// two images never share a table.
constexpr int kSecond = kImageSlotsPerTable;

// True only when neither image of any slot from first to last (inclusive) is set; when first >
// last it is true.
bool Empty(int first, int last) {
  for (int s = first; s <= last; ++s)
    if (ImageSlots[s] || ImageSlots[s + kSecond]) return false;
  return true;
}

TEST_F(Level4Test, LoadFillsThePartOneSetTheExtrasAndTheMap) {
  LoadLevel4();
  level4::ForEachImage(level4::kPart1Set, [](int slot, const level4::GroupFile& f) {
    SCOPED_TRACE(f.base);
    ASSERT_NE(ImageSlots[slot], nullptr);
    // Only the fixed kinds have a known byte size to check; for the other kinds the test only asks
    // that the slot is filled.
    if (f.kind == ImageKind::kFixed || f.kind == ImageKind::kFixedPair) {
      EXPECT_EQ(Bytes(slot), std::size_t(f.size1));
    }
    if (f.kind == ImageKind::kFixedPair) {
      EXPECT_EQ(Bytes(slot + kSecond), std::size_t(f.size2));
    }
  });
  // These ranges are the slots part 1 leaves empty, for both images of each slot.
  EXPECT_TRUE(Empty(24, 24));
  EXPECT_TRUE(Empty(88, 88));
  EXPECT_TRUE(Empty(96, 119));
  EXPECT_TRUE(Empty(125, 204));
  EXPECT_EQ(ImageSlots[27 + kSecond], nullptr);  // M-SPLIT3 is a single image
  // Extras: 27 and 44 share the block of 26; every other kind has its own.
  EXPECT_EQ(ExtraImages[27], ExtraImages[26]);
  EXPECT_EQ(ExtraImages[44], ExtraImages[26]);
  EXPECT_NE(ExtraImages[5], ExtraImages[26]);
  EXPECT_NE(ExtraImages[4], ExtraImages[43]);
  EXPECT_EQ(BlockSpan(ExtraImages[1]).size(), 394u);
  EXPECT_EQ(BlockSpan(ExtraImages[23]).size(), 373u);
  // The planes take the size of the part-3 map and hold the part-1 map.
  EXPECT_EQ(BlockMap.width, 680);
  EXPECT_EQ(BlockMap.height, 100);
  EXPECT_EQ(SheetAt(10, 18), 0);
  EXPECT_EQ(TileAt(10, 18), 160);
}

TEST_F(Level4Test, ALoadReleasesTheBlocksOfTheLastOne) {
  LoadLevel4();
  std::uint8_t* old_extra = ExtraImages[26];
  std::uint8_t* old_slot = ImageSlots[0];
  const int sprite = Sprite(77, 100, 100);
  // The sprite is pointed at slot 0's two images so that the second load has to clear these
  // pointers when it releases the blocks.
  SpriteImage[sprite] = ImageSlots[0];
  SpriteImage2[sprite] = ImageSlots[kSecond];
  LoadLevel4();
  // The sprite that showed a released image shows nothing now.
  EXPECT_EQ(SpriteImage[sprite], nullptr);
  EXPECT_EQ(SpriteImage2[sprite], nullptr);
  EXPECT_TRUE(ReleasedOrHandedOutAgain(old_extra));
  EXPECT_TRUE(ReleasedOrHandedOutAgain(old_slot));
  // After the reload, kinds 44 and 26 still share one block.
  EXPECT_EQ(ExtraImages[44], ExtraImages[26]);
}

TEST_F(Level4Test, PartChangesSwapTheSets) {
  LoadLevel4();
  std::uint8_t* part1_hit = ImageSlots[10];
  // Into the cave through teleporter 235, the hero on it.
  StartDelay = -2;
  View(4360, 620);
  // The east end may take up to two frames to change the part; the loop stops as soon as LEVELPART
  // leaves 1.
  for (int f = 0; f < 2 && LEVELPART == 1; ++f) Level4Part1EastEnd();
  ASSERT_EQ(LEVELPART, 2);
  EXPECT_EQ(ImageSlots[10], part1_hit);  // part 2 keeps the part-1 SCHERHIT in slot 10
  EXPECT_EQ(Bytes(115), 332u);
  EXPECT_EQ(Bytes(11), 348u);
  EXPECT_EQ(Bytes(109), 636u);
  EXPECT_EQ(Bytes(109 + kSecond), 786u);
  // For these slots only a lower bound on the size is checked.
  EXPECT_GE(Bytes(116), 70u);
  EXPECT_GE(Bytes(117), 50u);
  EXPECT_TRUE(Empty(16, 42));
  EXPECT_NE(ImageSlots[205], nullptr);

  // Going back to part 1 loads the whole part-1 set again, so slots 96..119 must be empty once
  // more.
  LoadLevel4Part1Images();  // back from part 2: the whole part-1 set again
  EXPECT_TRUE(Empty(96, 119));
  for (int slot : {82, 94, 95, 120, 124, 205, 206}) EXPECT_NE(ImageSlots[slot], nullptr) << slot;

  LoadLevel4Part3();
  EXPECT_EQ(Bytes(10), 236u);  // GESCHUE read short
  EXPECT_EQ(Bytes(46), 59u);
  EXPECT_GE(Bytes(206), 80u);
  EXPECT_GE(Bytes(207), 20u);
  EXPECT_GE(Bytes(208), 50u);
  EXPECT_TRUE(Empty(55, 56));
  EXPECT_TRUE(Empty(62, 73));
  EXPECT_TRUE(Empty(96, 119));
}

TEST_F(Level4Test, AShortMovementTableStopsNamingIt) {
  struct Case {
    const char* file;
    int bytes;
    int set;  // 1 part 1, 2 part 2, 3 part 3
  } cases[] = {
      {"SIN80.dta", 49, 1}, {"SIN70.dta", 49, 1}, {"SIN-5.dta", 69, 2}, {"SIN2x80.dta", 79, 3}, {"SIN20.dta", 19, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    const auto path = fx.root.path() / "l4_dta" / c.file;
    const std::string whole = testutil::ReadFile(path);
    // Each case keeps only the first c.bytes bytes of the table, for example 49 bytes of
    // SIN80.dta. Loading the set that reads it must then stop fatally.
    testutil::WriteFile(path, whole.substr(0, std::size_t(c.bytes)));
    const std::string out = ExpectFatalStop([&] {
      if (c.set == 1) LoadLevel4Part1Images();
      if (c.set == 2) LoadLevel4Part2Images();
      if (c.set == 3) LoadLevel4Part3();
    });
    // The stop message has to name the table without its four-character extension, so "SIN80.dta"
    // is searched for as "SIN80".
    EXPECT_NE(out.find(std::string(c.file).substr(0, std::string(c.file).size() - 4)), std::string::npos) << out;
    // The whole file is written back so that later cases and tests read the table intact.
    testutil::WriteFile(path, whole);
  }
}

// The view a restart puts, in SetPosition's order after the view origin:
struct RestartRow {
  int checkpoint, part;
  levelstest::ViewRow view;
};
// Checkpoint 5 has no row. AnUnknownCheckpointRestartsAtTheStart shows that it restarts like
// checkpoint 0.
constexpr RestartRow kRestarts[] = {
    {0, 1, {609, 169, 162, 8499, 112, 15, 20, 6, 18360, 3}},
    {1, 1, {473, 963, 162, 8896, 112, 3, 420, 6, 18360, 3}},
    {2, 1, {140, 1699, 162, 9264, 112, 3, 788, 6, 18360, 3}},
    {3, 1, {84, 2610, 162, 9720, 112, 1, 1244, 2, 18360, 1}},
    {4, 1, {-137, 3370, 162, 10100, 112, 1, 1624, 2, 18360, 1}},
    {6, 1, {-281, 4404, 162, 10616, 107, 5, 2140, 2, 18360, 3}},
    {7, 2, {589, 212, 306, 8521, 91, 5, 44, 2, 16308, 1}},
    {8, 2, {504, 924, 290, 8877, 75, 5, 400, 2, 14580, 1}},
    {9, 3, {639, 165, 1298, 8497, 105, 5, 20, 2, 17820, 1}},
    {10, 3, {511, 1437, 930, 9133, 60, 6, 656, 4, 13284, 1}},
    {11, 3, {443, 1757, 386, 9293, 8, 5, 816, 2, 7344, 1}},
    {12, 3, {299, 2451, 658, 9640, 117, 2, 1164, 4, 19116, 1}},
};

using levelstest::ViewNow;

// ScriptSlots a restart sets, by checkpoint.
int Mark(int c, int slot) {
  // Each entry gives the value the restart puts into one slot for checkpoints first..last,
  // inclusive, and the first match wins. For example Mark(2, 44) is 3, while Mark(3, 44) falls
  // through to -77, the fill value the test writes before the restart. This means any slot the
  // restart leaves alone must still hold -77.
  struct M {
    int first, last, slot, value;
  } marks[] = {
      {1, 12, 138, 1},  {1, 12, 0, 1},     {1, 12, 2, 1},    {1, 12, 3, 1},     {2, 12, 15, 1},    {2, 12, 16, 1},
      {2, 12, 17, 1},   {2, 12, 33, 1},    {2, 12, 34, 2},   {2, 12, 35, 5},    {2, 2, 44, 3},     {3, 12, 55, 1},
      {4, 6, 299, 1},   {4, 6, 301, 1},    {4, 6, 303, 1},   {4, 6, 305, 1},    {6, 12, 67, 2},    {6, 12, 68, 2},
      {6, 12, 76, 1},   {6, 12, 77, 1},    {6, 12, 78, 1},   {6, 12, 79, 1},    {6, 12, 80, 1},    {8, 8, 257, 1},
      {8, 8, 259, 1},   {8, 8, 123, 6},    {9, 12, 108, -1}, {9, 12, 136, -1},  {11, 12, 189, 0},  {11, 12, 190, 0},
      {11, 11, 188, 1}, {12, 12, 327, -1}, {12, 12, 188, 1}, {12, 12, 198, -1}, {12, 12, 199, -1},
  };
  for (const M& m : marks)
    if (m.slot == slot && m.first <= c && c <= m.last) return m.value;
  return -77;
}

TEST_F(Level4LoadedTest, RestartPutsBackMapPartImagesViewAndMarks) {
  const int checked[] = {138, 0,  2,  3,  15, 16, 17,  33,  34,  35,  44,  55,  299, 301, 303, 305, 67,
                         68,  76, 77, 78, 79, 80, 257, 259, 123, 108, 136, 189, 190, 188, 327, 198, 199};
  for (const RestartRow& r : kRestarts) {
    SCOPED_TRACE(r.checkpoint);
    // Each restart starts from the part-3 images and map, so a restart into part 1 or part 2 has
    // to load its own set and map.
    LEVELPART = 3;
    LoadLevel4Part3();  // whatever set the death left
    Level4LoadMap("1wald3.inc");
    // Every script slot is filled with -77, the value Mark returns for a slot the checkpoint does
    // not set.
    for (int i = 0; i < kScriptSlotCount; ++i) ScriptSlots[i] = -77;
    Level4Checkpoint = r.checkpoint;
    CheckpointFlashTimer = 0;
    RestartLevel4(4000, 400);
    EXPECT_EQ(LEVELPART, r.part);
    // ViewOrigin comes out the same for every checkpoint; only the fields after it differ.
    EXPECT_EQ(ViewOrigin, 95244);
    EXPECT_EQ(ViewNow(), r.view);
    EXPECT_EQ(Level4Checkpoint, r.checkpoint);
    EXPECT_EQ(CheckpointFlashTimer, 1);
    for (int slot : checked) EXPECT_EQ(ScriptSlots[slot], Mark(r.checkpoint, slot)) << "slot " << slot;
    // The map of the part: its floor under the view.
    const int floor_row = (r.view[2] + 126) / 16;
    const int column = (r.view[1] - 80) / 8;
    EXPECT_EQ(SheetAt(column, floor_row), 0) << column << "," << floor_row;
    EXPECT_TRUE(TileAt(column, floor_row) == 160 || TileAt(column, floor_row) == 161);
    // The images of the part.
    if (r.part == 1) {
      EXPECT_EQ(Bytes(0), 506u);
      EXPECT_EQ(Bytes(71), 556u);
      EXPECT_TRUE(Empty(96, 119));
    } else if (r.part == 2) {
      EXPECT_EQ(Bytes(0), 506u);
      EXPECT_EQ(Bytes(115), 332u);
      EXPECT_GE(Bytes(116), 70u);
      EXPECT_TRUE(Empty(16, 42));
    } else {
      EXPECT_EQ(Bytes(0), 530u);
      EXPECT_EQ(Bytes(10), 236u);
    }
    // A restart at checkpoint 8 puts blocks 1, 21 and 41 of sheet 1 into column 100, rows 23..25.
    if (r.checkpoint == 8) {
      const int blocks[] = {1, 21, 41};
      for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(SheetAt(100, 23 + i), 1);
        EXPECT_EQ(TileAt(100, 23 + i), blocks[i]);
      }
    }
    // A restart at checkpoint 11 puts blocks 159, 40 and 41 of sheet 1 into row 28, columns
    // 203..205.
    if (r.checkpoint == 11) {
      const int blocks[] = {159, 40, 41};
      for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(SheetAt(203 + i, 28), 1);
        EXPECT_EQ(TileAt(203 + i, 28), blocks[i]);
      }
    }
    // The next flash frame draws the final marker and removes the marker sprite.
    Level4FlashRestart();
    EXPECT_EQ(CheckpointFlashTimer, 0);
  }
}

TEST_F(Level4LoadedTest, RestartDropsTheStoryExtrasOnly) {
  // Seven kinds are stored. After the restart, five of them count as not carried, while 23 and 28
  // are kept.
  for (int kind : {15, 16, 17, 35, 41, 23, 28}) StoreExtra(kind);
  RestartLevel4(0, 0);
  for (int kind : {15, 16, 17, 35, 41}) EXPECT_EQ(ExtraNotCarried(kind), 1) << kind;
  for (int kind : {23, 28}) EXPECT_EQ(ExtraNotCarried(kind), 0) << kind;
}

TEST_F(Level4LoadedTest, AnUnknownCheckpointRestartsAtTheStart) {
  // Checkpoint 5 falls between the rows, 13 lies past the last row and -1 lies below the first.
  // All three restart in part 1 with edges 169 and 162, the same values as checkpoint 0's row.
  for (int c : {5, 13, -1}) {
    Level4Checkpoint = c;
    RestartLevel4(0, 0);
    EXPECT_EQ(LEVELPART, 1);
    EXPECT_EQ(EdgeXAbsPos, 169);
    EXPECT_EQ(EdgeYAbsPos, 162);
  }
}

// The expected start values agree with checkpoint 0's restart row: hero at 609 and edges at 169
// and 162.
TEST_F(Level4Test, InitSetsTheStartViewAndTheCollisionColours) {
  StartPosition = 0;
  InitLevel4();
  EXPECT_EQ(EdgeXAbsPos, 169);
  EXPECT_EQ(EdgeYAbsPos, 162);
  EXPECT_EQ(HeroAbsX, 609);
  EXPECT_EQ(FineX, 3);
  EXPECT_EQ(SolidCount, 2);
  EXPECT_EQ(SolidLow[0], 128);
  EXPECT_EQ(SolidHigh[0], 153);
  // The second solid range is the single colour 144, with low equal to high.
  EXPECT_EQ(SolidLow[1], 144);
  EXPECT_EQ(SolidHigh[1], 144);
  EXPECT_EQ(SpriteRangeCount, 2);
  EXPECT_EQ(SpriteLow[0], 48);
  EXPECT_EQ(SpriteHigh[0], 120);
  EXPECT_EQ(SpriteLow[1], 194);
  EXPECT_EQ(SpriteHigh[1], 228);
  EXPECT_EQ(ShotOnlyCount, 1);
  EXPECT_EQ(ShotOnlyLow[0], 120);
  EXPECT_EQ(ShotOnlyHigh[0], 127);
  EXPECT_EQ(SwitchFullCount, 0);
  EXPECT_EQ(SwitchActiveCount, 0u);
  EXPECT_EQ(ShotColourMode, 1);
  EXPECT_EQ(HeroShown, 1);
  EXPECT_EQ(LEVELPART, 1);
  EXPECT_EQ(Level4Checkpoint, 0);
}

TEST_F(Level4Test, FormationPicksFollowTheOverrideOrTheGenerator) {
  struct Case {
    int override_value;
    int picks[9];
  } cases[] = {
      {0, {0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {1, {1, 1, 1, 1, 1, 1, 1, 1, 1}},
      {3, {1, 3, 3, 3, 3, 1, 1, 3, 1}},
      {9, {1, 9, 9, 9, 9, 1, 1, 3, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.override_value);
    FormationOverride = c.override_value;
    InitLevel4();
    for (int i = 0; i < 9; ++i) EXPECT_EQ(V(kLightningFormationVar + i), c.picks[i]) << i;
  }
  // Drawn: with the fixed-random mode every Random(n) gives n / 2.
  FormationOverride = -1;
  FixedRandomMode = 1;
  InitLevel4();
  const int drawn[9] = {1, 2, 2, 2, 2, 1, 1, 2, 1};
  for (int i = 0; i < 9; ++i) EXPECT_EQ(V(kLightningFormationVar + i), drawn[i]) << i;
  // Drawn from the generator: the same seed gives the same picks, each in range.
  FixedRandomMode = 0;
  // These are the bounds whose halves give drawn above. Here the picks are drawn by Random
  // directly, not by InitLevel4.
  const int most[9] = {2, 5, 5, 5, 5, 2, 2, 4, 2};
  int first[9];
  // Run 0 records the picks after seeding with 7. Run 1 seeds again and must draw the same nine,
  // each within 0..most[i].
  for (int run = 0; run < 2; ++run) {
    SeedRandom(7);
    for (int i = 0; i < 9; ++i) {
      V(kLightningFormationVar + i) = Random(most[i]);
      if (run == 0) first[i] = V(kLightningFormationVar + i);
      EXPECT_EQ(V(kLightningFormationVar + i), first[i]);
      EXPECT_GE(V(kLightningFormationVar + i), 0);
      EXPECT_LE(V(kLightningFormationVar + i), most[i]);
    }
  }
}

}  // namespace
}  // namespace level4test
