// The second part's frame in process: the switches to parts 1 and 3, the
// arena, the key gauge and the crabs' rule.
#include <array>
#include <vector>

#include "engine/enemy_bar.h"
#include "engine/extras.h"
#include "engine/shots.h"
#include "level5/part2_fixture.h"
#include "platform/controls.h"

namespace level5test {
namespace {

using Part2ScriptTest = Part2Test;

// Each case restarts in part 2 and runs one frame. Moving x from 1191 to 1192 is where the switch
// to part 1 stops. At x 1900, part 3 starts at y 1801 and ends before y 2100. At x 1922 the view
// stays in part 2.
TEST_F(Part2ScriptTest, FrameSwitchesPartsByViewPosition) {
  struct Case {
    int x, y, part;
  } cases[] = {{1191, 300, 1},  {1192, 300, 2},  {1900, 1800, 2}, {1900, 1801, 3},
               {1900, 2099, 3}, {1900, 2100, 2}, {1922, 2000, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
    // The frame before may have switched parts, so each case sets part 2 again.
    LEVELPART = 2;
    View(c.x, c.y);
    Level5Part2();
    EXPECT_EQ(LEVELPART, c.part);
  }
  // The steps after the switch to part 3 still run in that frame: the crabs by the way.
  ResetSpriteTable();
  // The sprite table is cleared so that crab 7000 can only come from this frame.
  LEVELPART = 2;
  View(1900, 2050);
  Level5Part2();
  EXPECT_EQ(LEVELPART, 3);
  EXPECT_TRUE(FirstAlive(7000));
}

TEST_F(Part2ScriptTest, ArenaWalksTheHeroInFreezesAndReleasesAfterTheKey) {
  View(2995, 1900);
  Level5Part2();
  EXPECT_EQ(JoyX, StickRightFull) << "walked in";
  EXPECT_EQ(S(kArena), 0);
  View(3029, 1900);
  // A live hero shot keeps the arena at step 1: the freeze waits until the count drops to zero.
  HeroShotCount = 1;
  Level5Part2();
  EXPECT_EQ(S(kArena), 1);
  Level5Part2();
  EXPECT_EQ(S(kArena), 1) << "a shot still flies";
  EXPECT_EQ(JoyX, StickRightEdge);
  HeroShotCount = 0;
  Level5Part2();
  EXPECT_EQ(S(kArena), -1);
  EXPECT_EQ(ViewLocked, 1);
  EXPECT_EQ(SpriteViewLive, 0);
  EXPECT_EQ(CameraLeftLimit, 2972);
  EXPECT_EQ(FrozenViewX, 3029);
  // Without the key the view stays frozen; with it the hero walks back.
  View(3040, 1900);
  Level5Part2();
  EXPECT_EQ(S(kArena), -1);
  // With the key slot at -1 and the view held at 3040, the stick turns full left.
  S(kArenaKey) = -1;
  Level5Part2();
  EXPECT_EQ(JoyX, StickLeftFull);
  // Back at the freeze point, the arena ends at step -2, and the lock and camera limit are undone.
  View(3029, 1900);
  Level5Part2();
  EXPECT_EQ(S(kArena), -2);
  EXPECT_EQ(ViewLocked, 0);
  EXPECT_EQ(SpriteViewLive, 1);
  EXPECT_EQ(CameraLeftLimit, 96);
}

TEST_F(Part2ScriptTest, KeyGaugeUsesTheKeyAndWritesAtTwoFiveEightElevenFourteen) {
  View(2100, 2600);
  Level5Part2();
  EXPECT_EQ(S(kKeyGaugeStep), 0) << "nothing without the key";
  // The gauge starts only while extra 15 is carried, and its first step takes the extra away.
  StoreExtra(15);
  ASSERT_EQ(ExtraNotCarried(15), 0);
  Level5Part2();
  EXPECT_EQ(S(kKeyGaugeStep), 1);
  EXPECT_EQ(ExtraNotCarried(15), 1);
  std::vector<int> writes;
  auto column = Column(257, 166);
  // A write is either a change in column 257 near row 166 or a newly queued block replacement. The
  // step is noted so that each write can be matched to a step.
  for (int i = 0; i < 20; ++i) {
    const int queued = BlockReplaceCount;
    Level5Part2();
    const auto now = Column(257, 166);
    if (now != column || BlockReplaceCount != queued) writes.push_back(S(kKeyGaugeStep));
    column = now;
  }
  EXPECT_EQ(writes, (std::vector<int>{2, 5, 8, 11}));
  EXPECT_EQ(S(kKeyGaugeStep), -1);
  EXPECT_EQ(Cell(257, 169), std::make_pair(1, 91));
}

TEST_F(Part2ScriptTest, OnceOneShoreCrabIsGoneAllTheOthersBurst) {
  View(1700, 300);
  for (int i = 0; i < 3; ++i) Level5Part2();
  // Marking one shore crab as gone makes four other slots count up together, to 1 and then to 2,
  // over the next two frames.
  S(kCrabShore2State) = -1;
  Level5Part2();
  for (int s : {271, 275, 277, 279}) EXPECT_EQ(ScriptSlots[s], 1) << "slot " << s;
  Level5Part2();
  for (int s : {271, 275, 277, 279}) EXPECT_EQ(ScriptSlots[s], 2) << "slot " << s;
}

}  // namespace
}  // namespace level5test
