// Level 6's hooks called in-process on the generated data: taking extra 18,
// the shot hook's hit counts and a tile sheet loaded a second time.
#include <vector>

#include "engine/extras.h"
#include "engine/sprites.h"
#include "level6_fixture.h"
#include "levels_common/extra_gain.h"
#include "platform/arena.h"
#include "platform/block_map.h"
#include "platform/common_data.h"
#include "platform/controls.h"
#include "platform/pictures.h"

namespace level6test {
namespace {

TEST_F(Level6Test, ExtraEighteenGivesTheHighJumpOnceInsideItsBox) {
  using levelstest::kOpen;
  const auto taken = [](int value) { return [value] { S(kExtra18Taken) = value; }; };
  // Elsewhere, in part 2 and for another kind, nothing is given and the
  // high jump stays untaken.
  std::vector<levelstest::ExtraRow> rows = {
      {"the high jump",
       1,
       18,
       {kOpen, 199, kOpen, 349},
       {.score = 150, .jump = kHighJumpLength},
       taken(0),
       {{"taken before", taken(1)}}},
      {"extra 18 in part 2", 2, 18, levelstest::kAnywhere, {}, taken(0)},
      {"extra 17", 1, 17, levelstest::kAnywhere, {}, taken(0)},
  };
  for (levelstest::ExtraRow& row : rows) {
    row.at_x = 150;
    row.at_y = 300;
    row.mark = levelstest::Mark{kExtra18Taken, row.gain.score != 0 ? 1 : 0};
    levelstest::CheckRow(row, [](int part, int x, int y) {
      SpriteCount = 0;
      LEVELPART = part;
      EdgeXAbsPos = x;
      EdgeYAbsPos = y;
      Score = 0;
    });
  }
  EXPECT_EQ(Level6UseExtra(18), 1);
  EXPECT_EQ(Level6HeroFree(), 1);
}

TEST_F(Level6Test, ShotsCountHitsOnlyOnLivingPartOneEnemies) {
  struct Case {
    int part, key;
    Slot guard_slot;
    int guard;
    Slot counter_slot;
    int result;
  } cases[] = {
      {1, 8000, kRockIndian1Hits, 0, kRockIndian1Hits, 1},    {1, 8000, kRockIndian1Hits, -1, kRockIndian1Hits, 128},
      {1, 8006, kRockIndian4Hits, 2, kRockIndian4Hits, 1},    {1, 8008, kTomahawkState, -999, kTomahawkHits, 1},
      {1, 8008, kTomahawkState, -1000, kTomahawkHits, 128},   {1, 8031, kBanditState, 0, kBanditHits, 1},
      {1, 8032, kBanditState, -1000, kBanditHits, 128},       {1, 8019, kKnifeHits, 0, kKnifeHits, 1},
      {1, 8001, kRockIndian1Hits, 0, kRockIndian1Hits, 128},  {2, 8000, kRockIndian1Hits, 0, kRockIndian1Hits, 128},
      {1, 20001, kRockIndian1Hits, 0, kRockIndian1Hits, 128},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.part << " " << c.key);
    LEVELPART = c.part;
    for (int s = 30; s < 70; ++s) ScriptSlots[s] = 0;
    S(c.guard_slot) = c.guard;
    const int before = S(c.counter_slot);
    // The target at (100, 200), 32x32; the shot's sprite inside its box.
    SpriteCount = 2;
    SpriteKeys[0] = c.key;
    SpriteX[0] = 100;
    SpriteY[0] = 200;
    SpriteWidth[0] = 32;
    SpriteHeight[0] = 32;
    SpriteKeys[1] = 20500;
    SpriteX[1] = 110;
    SpriteY[1] = 210;
    HeroShots[0].sprite = 1;
    EXPECT_EQ(Level6ShotHitSprite(0, 0), c.result);
    EXPECT_EQ(S(c.counter_slot), before + (c.result == 1 ? 1 : 0));
  }
  // A shot beside the target's box hits nothing.
  LEVELPART = 1;
  S(kRockIndian1Hits) = 0;
  SpriteKeys[0] = 8000;
  SpriteX[1] = 116;  // the box reaches x 100 + 32 / 2
  EXPECT_EQ(Level6ShotHitSprite(0, 0), 128);
  // A target reaching out past the left edge of the map is still hit.
  SpriteX[0] = -10;
  SpriteX[1] = 0;
  EXPECT_EQ(Level6ShotHitSprite(0, 0), 1);
  SpriteCount = 0;
}

TEST_F(Level6Test, ASheetLoadedAgainGivesItsFormerBlockBack) {
  // A new game entering the level loads its sheets a second time.
  LoadTileSheet(0, "lev61.pcx");
  std::uint8_t* const first = TileSheets[0];
  ASSERT_TRUE(IsHeapBlock(first));
  LoadTileSheet(0, "lev61.pcx");
  EXPECT_TRUE(IsHeapBlock(TileSheets[0]));
  EXPECT_TRUE(TileSheets[0] == first || !IsHeapBlock(first));
}

}  // namespace
}  // namespace level6test
