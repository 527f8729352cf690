// Level 6's load, init and restart hooks on the generated data: the level
// always plays part 2; a restart keeps the part, sets the normal jump and
// takes the story extras out of the inventory.
#include "engine/extras.h"
#include "level6_fixture.h"
#include "platform/block_map.h"
#include "platform/pictures.h"

namespace level6test {
namespace {

TEST_F(Level6Test, LoadAndInitAlwaysPlayPartTwo) {
  LEVELPART = 1;
  LoadLevel6();
  EXPECT_EQ(LEVELPART, 2);
  EXPECT_NE(ImageSlots[1], nullptr);
  EXPECT_NE(ImageSlots[2 + kImageSlotsPerTable], nullptr);  // TELE1.dt2
  EXPECT_NE(ImageSlots[167], nullptr);
  EXPECT_NE(ExtraImages[18], nullptr);
  EXPECT_EQ(ExtraImages[3], ExtraImages[0]);
  EXPECT_EQ(ExtraImages[25], ExtraImages[23]);
  EXPECT_NE(ExtraImages[22], ExtraImages[4]);  // loaded a second time
  EXPECT_EQ(BlockMap.width, 360);

  LEVELPART = 1;
  InitLevel6();
  EXPECT_EQ(LEVELPART, 2);
  EXPECT_EQ(EdgeXAbsPos, 1078);
  EXPECT_EQ(EdgeYAbsPos, 274);
  EXPECT_EQ(HeroAbsX, 643);
  EXPECT_EQ(DisplayOffset, 8954);
  EXPECT_EQ(SolidCount, 2);
  EXPECT_EQ(SpriteRangeCount, 1);
  EXPECT_EQ(SpriteLow[0], 36);
  EXPECT_EQ(SpriteHigh[0], 87);
}

TEST_F(Level6Test, LoadWithPlanesPresentReadsNeitherExtrasNorTheTownMap) {
  ASSERT_GT(LoadMapNew("level62.inc"), 0);
  for (int k = 0; k < kExtraImageKinds; ++k) ExtraImages[k] = nullptr;
  LoadLevel6();
  EXPECT_EQ(ExtraImages[0], nullptr);
  EXPECT_EQ(ExtraImages[18], nullptr);
  EXPECT_NE(ImageSlots[150], nullptr);
}

TEST_F(Level6Test, RestartKeepsThePartAndSetsTheNormalJump) {
  LoadLevel6();
  InitLevel6();
  JumpProfileLength = kHighJumpLength;
  RestartLevel6(900, 300);
  EXPECT_EQ(LEVELPART, 2);
  EXPECT_EQ(EdgeXAbsPos, 132);
  EXPECT_EQ(EdgeYAbsPos, 274);
  EXPECT_EQ(HeroAbsX, 594);
  EXPECT_EQ(DisplayOffset, 8481);
  EXPECT_EQ(JumpProfileLength, kNormalJumpLength);
}

TEST_F(Level6Test, RestartDropsTheStoryExtrasOnly) {
  LoadLevel6();
  InitLevel6();
  for (int kind : {15, 16, 17, 8, 23, 28, 31}) StoreExtra(kind);
  RestartLevel6(0, 0);
  for (int kind : {15, 16, 17, 8, 23}) EXPECT_EQ(ExtraNotCarried(kind), 1) << kind;
  for (int kind : {28, 31}) EXPECT_EQ(ExtraNotCarried(kind), 0) << kind;
}

}  // namespace
}  // namespace level6test
