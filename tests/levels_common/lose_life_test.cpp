// The lost life of the level scripts: the view flags each level gives back,
// and level 3's end of the level when no life is left.
#include "engine/restart.h"
#include "engine/rules_fixture.h"
#include "levels/common/falls.h"

namespace rulestest {
namespace {

// A slot of the running part, cleared by a restart.
constexpr int kPartSlot = 5;

class LoseLifeTest : public Level3KeyboardTest {
 protected:
  void SetUp() override {
    Level3KeyboardTest::SetUp();
    LEVELPART = 2;
    PlaceLevel3StartView();
    StartDelay = 0;
    // A fall in progress: the view held, the part's slots in use.
    ViewLocked = 1;
    SpriteViewLive = 0;
    ScrollFollows = 0;
    ArenaViewFlag = 0;
    RenderFlag = 1;
    LevelRunning = 1;
    ScriptSlots[kPartSlot] = 9;
  }
};

TEST_F(LoseLifeTest, EachLevelGivesBackItsViewFlagsAndRestarts) {
  const struct {
    LifeLoss how;
    int scroll_follows, arena_view;
  } cases[] = {
      {{ViewRelease::kBeforeRestart, AlsoReleased::kNothing}, 0, 0},        // level 1
      {{ViewRelease::kAfterRestart, AlsoReleased::kNothing}, 0, 0},         // level 2
      {{ViewRelease::kAfterRestart, AlsoReleased::kArenaView}, 0, 1},       // level 4
      {{ViewRelease::kBeforeRestart, AlsoReleased::kScrollFollows}, 1, 0},  // level 5
      {{ViewRelease::kBeforeRestart, AlsoReleased::kArenaView}, 0, 1},      // level 6
  };
  for (const auto& c : cases) {
    TearDown();
    SetUp();
    Lives = 3;
    LoseLifeAndRestart(c.how);
    EXPECT_EQ(ScriptSlots[kPartSlot], 0);  // restarted
    EXPECT_EQ(Lives, 2);
    EXPECT_EQ(RenderFlag, 0);
    EXPECT_EQ(ViewLocked, 0);
    EXPECT_EQ(SpriteViewLive, 1);
    EXPECT_EQ(ScrollFollows, c.scroll_follows);
    EXPECT_EQ(ArenaViewFlag, c.arena_view);
    EXPECT_EQ(LevelRunning, 1);
  }
}

// Level 3's order: the music handler back, the fade, the samples stopped,
// the view given back, and with no life left the end of the level.
constexpr LifeLoss kLevel3 = {.release = ViewRelease::kBeforeRestart,
                              .also = AlsoReleased::kScrollFollows,
                              .music_and_samples = true,
                              .last_life_ends = true};

TEST_F(LoseLifeTest, WithNoLifeLeftLevel3EndsTheLevelInsteadOfRestarting) {
  Lives = 0;
  LoseLifeAndRestart(kLevel3);
  EXPECT_EQ(LevelRunning, 0);
  EXPECT_EQ(ScriptSlots[kPartSlot], 9);  // no restart
  EXPECT_EQ(RenderFlag, 1);
  EXPECT_EQ(ViewLocked, 0);  // the view is given back all the same
  EXPECT_EQ(SpriteViewLive, 1);
  EXPECT_EQ(ScrollFollows, 1);
}

TEST_F(LoseLifeTest, WithLivesLeftLevel3Restarts) {
  Lives = 2;
  LoseLifeAndRestart(kLevel3);
  EXPECT_EQ(LevelRunning, 1);
  EXPECT_EQ(ScriptSlots[kPartSlot], 0);
  EXPECT_EQ(Lives, 1);
  EXPECT_EQ(RenderFlag, 0);
  EXPECT_EQ(ScrollFollows, 1);
}

}  // namespace
}  // namespace rulestest
