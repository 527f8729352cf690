// The lost life of the level scripts: the view flags each level gives back,
// before or after a restart that may lock the view again, and level 3's end
// of the level when no life is left.
#include "engine/restart.h"
#include "engine/rules_fixture.h"
#include "engine/sprites.h"
#include "level1/level1_fixture.h"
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

// Level 1's boss room is a restart that locks the view again on the arena
// (the restart itself and the level frame of its fade-in). The view given
// back before the restart leaves the lock to it; given back after it, the
// lock is undone.
class LoseLifeInTheBossRoom : public level1test::BossRoomTest {};

TEST_F(LoseLifeInTheBossRoom, TheViewGivenBackBeforeTheRestartLeavesTheRestartsLock) {
  const struct {
    ViewRelease release;
    int view_locked, sprite_view_live;
  } cases[] = {
      {ViewRelease::kBeforeRestart, 1, 0},
      {ViewRelease::kAfterRestart, 0, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.view_locked);
    Level1BossState = 2;  // in the fight, the hero moved on
    EdgeXAbsPos = 340;
    EdgeYAbsPos = 90;
    ViewLocked = 1;
    SpriteViewLive = 0;
    LoseLifeAndRestart({c.release, AlsoReleased::kNothing});
    EXPECT_EQ(EdgeXAbsPos, 302);  // back in the boss room
    EXPECT_EQ(EdgeYAbsPos, 98);
    EXPECT_EQ(ViewLocked, c.view_locked);
    EXPECT_EQ(SpriteViewLive, c.sprite_view_live);
  }
}

// The player's way: the hero dies in the fight and level 1's script loses the
// life; the restart's arena lock holds.
TEST_F(LoseLifeInTheBossRoom, ADeathInTheFightRestartsInTheRoomWithTheViewLocked) {
  Level1Part3();  // the arena
  Level1Part3();  // the creature placed
  ASSERT_EQ(Level1BossState, 2);
  const int lives = Lives;
  HeroAlive = 0;                  // the hero is dead
  ASSERT_LT(FindSprite(199), 0);  // and no death explosion
  Level1Part3();
  EXPECT_EQ(HeroAlive, 1);
  EXPECT_EQ(Lives, lives - 1);
  EXPECT_EQ(RenderFlag, 0);
  // The fade-in's level frame has rebuilt the arena; the fight starts anew.
  EXPECT_EQ(Level1BossState, 2);
  EXPECT_EQ(S(kBossTimeline), 0);
  EXPECT_EQ(EdgeXAbsPos, 302);
  EXPECT_EQ(EdgeYAbsPos, 98);
  EXPECT_EQ(ViewLocked, 1);
  EXPECT_EQ(SpriteViewLive, 0);
  EXPECT_EQ(FrozenViewX, 302);
  EXPECT_EQ(FrozenViewY, 98);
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

// The last life is a life: with one left the level restarts and goes on
// with none.
TEST_F(LoseLifeTest, WithLivesLeftLevel3Restarts) {
  for (const int lives : {2, 1}) {
    SCOPED_TRACE(lives);
    TearDown();
    SetUp();
    Lives = lives;
    LoseLifeAndRestart(kLevel3);
    EXPECT_EQ(LevelRunning, 1);
    EXPECT_EQ(ScriptSlots[kPartSlot], 0);
    EXPECT_EQ(Lives, lives - 1);
    EXPECT_EQ(RenderFlag, 0);
    EXPECT_EQ(ScrollFollows, 1);
  }
}

}  // namespace
}  // namespace rulestest
