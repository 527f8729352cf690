// The end room's frame in process: a life lost once the arena was reached
// starts again in the arena, which locks the view as the scripted swim did.
#include "level5/level5_fixture.h"
#include "platform/palette.h"

namespace level5test {
namespace {

using Part4ScriptTest = Level5Test;

TEST_F(Part4ScriptTest, ALifeLostInTheArenaStartsAgainLockedIntoIt) {
  LoadTheMap();
  InitLevel5();
  NoPaletteWait = 1;
  Lives = 5;
  LEVELPART = 4;
  Level5Part4Reached = 1;
  ExtraTimer = 0;
  S(kEndStage) = -100;
  S(kArrowDrops) = -1;
  HeroAlive = 0;
  Level5Part4();
  EXPECT_EQ(Lives, 4);
  EXPECT_EQ(HeroAlive, 1);
  EXPECT_EQ(LEVELPART, 4);
  EXPECT_EQ(EdgeXAbsPos, 394);
  EXPECT_EQ(EdgeYAbsPos, 141);
  EXPECT_EQ(BlockMap.width, 80);  // the end room's map
  // The restart's own frame has locked the view where the hero stands, as
  // at the end of the scripted swim.
  EXPECT_EQ(S(kEndStage), -100);
  EXPECT_EQ(ViewLocked, 1);
  EXPECT_EQ(SpriteViewLive, 0);
  EXPECT_EQ(CameraLeftLimit, 394 - 59);
  EXPECT_EQ(CameraRightLimit, 394 + 80);
  EXPECT_EQ(FrozenViewX, 394);
  EXPECT_EQ(Level5Part4Reached, 1);
}

}  // namespace
}  // namespace level5test
