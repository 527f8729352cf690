// The level hook dispatchers and the per-frame part dispatcher.
#include "engine/dispatch.h"

#include <gtest/gtest.h>

#include "engine/overlay.h"
#include "world_fixture.h"

namespace {

using enginetest::World;

class Dispatch : public World {
 protected:
  void SetUp() override {
    World::SetUp();
    PlaceView();
    StartView();
  }
};

TEST_F(Dispatch, ShotHitSpriteAnswersMapOntoTheHitFlag) {
  struct Case {
    int level, result, answered;
  };
  // Level 3 answers 128 (nothing of the level there), level 2 answers 0
  // (nothing hit); a level without a module counts as nothing there.
  for (Case c : {Case{3, 0, 0}, Case{2, 0, 1}, Case{4, 0, 1}, Case{5, 0, 0}, Case{9, 0, 0}}) {
    LevelNumber = c.level;
    SpriteHitAnswered = 7;
    EXPECT_EQ(LevelShotHitSprite(0, 50), c.result) << c.level;
    EXPECT_EQ(SpriteHitAnswered, c.answered) << c.level;
  }
}

TEST_F(Dispatch, LevelsWithoutAModuleAnswerTheDefaults) {
  LevelNumber = 0;
  EXPECT_EQ(LevelTakeExtra(5), 1);
  EXPECT_EQ(LevelUseExtra(5), 1);
  EXPECT_EQ(LevelHeroFree(), 0);
  LevelNumber = 3;
  EXPECT_EQ(LevelHeroFree(), 1);
  EXPECT_EQ(LevelTakeExtra(99), 1);
  EXPECT_EQ(LevelUseExtra(99), 1);
}

TEST_F(Dispatch, TheStartDelayHoldsTheControlsForTwentyOneFrames) {
  KeyboardMode = 1;
  SetKeyboardStickLimits();
  StartDelay = 0;
  for (int frame = 1; frame <= 21; ++frame) {
    JoyX = StickRightFull;
    JoyY = StickUpFull;
    RunLevelPart();
    EXPECT_EQ(StartDelay, frame);
    EXPECT_EQ(JoyX, StickRightRest);
    EXPECT_EQ(JoyY, StickUpEdge);
  }
  JoyX = StickRightFull;
  RunLevelPart();
  EXPECT_EQ(StartDelay, -2);
  EXPECT_EQ(JoyX, StickRightFull);  // the script ran and nothing held the controls
}

TEST_F(Dispatch, ADeadHeroIsHeldAndLosesHisOverlay) {
  LEVELPART = 4;  // a part without a script: only the dispatcher's hold
  KeyboardMode = 1;
  SetKeyboardStickLimits();
  AttachHeroOverlay(1, 0);
  HeroAlive = 0;
  JoyX = StickRightFull;
  RunLevelPart();
  EXPECT_EQ(JoyX, StickLeftRest);
  EXPECT_EQ(JoyY, StickUpEdge);
  EXPECT_EQ(OverlayOff, 1);
}

TEST_F(Dispatch, FreeModeSwitchesTheListOffExceptInLevelFive) {
  CameraMode = 0;
  SwitchActiveCount = 9;
  RunLevelPart();
  EXPECT_EQ(SwitchActiveCount, 0u);
  LevelNumber = 5;
  LEVELPART = 3;  // level 5's part-3 script leaves the list alone while the view is free
  SwitchActiveCount = 9;
  RunLevelPart();
  EXPECT_EQ(SwitchActiveCount, 9u);
}

TEST_F(Dispatch, RunLevelPartKeepsHeroOnGroundButAHoldKeepsTheFallTestAnswer) {
  HeroOnGround = 7;
  RunLevelPart();
  EXPECT_EQ(HeroOnGround, 7);
  StartDelay = 3;
  RunLevelPart();
  EXPECT_EQ(HeroOnGround, 1);  // the hero stands on the floor of the world
}

TEST_F(Dispatch, WhileABonusCountRunsNeitherTheFallTestNorTheScriptRuns) {
  BonusCountState = 0;
  BonusLeft = 100;
  HeroOnGround = 7;
  StartDelay = 3;
  RunLevelPart();
  EXPECT_EQ(HeroOnGround, 7);
  EXPECT_EQ(StartDelay, 3);
}

}  // namespace
