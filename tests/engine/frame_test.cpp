// One game frame: the order of its steps and its per-frame values.
#include <functional>

#include "engine/frame.h"
#include "engine/level_start.h"
#include "rules_fixture.h"

namespace rulestest {
namespace {

std::vector<std::string>* g_trace = nullptr;
std::function<void(const std::string&)>* g_probe = nullptr;

void Observe(const char* step) {
  if (g_trace != nullptr) g_trace->push_back(step);
  if (g_probe != nullptr && *g_probe) (*g_probe)(step);
}

class FrameTest : public Level3KeyboardTest {
 protected:
  std::vector<std::string> trace;
  std::function<void(const std::string&)> probe;

  void SetUp() override {
    Level3KeyboardTest::SetUp();
    ControlType = 4;
    PlaceLevel3StartView();
    g_trace = &trace;
    g_probe = &probe;
    RunFrameObserver = Observe;
  }
  void TearDown() override {
    g_trace = nullptr;
    g_probe = nullptr;
    Level3KeyboardTest::TearDown();
  }
};

const std::vector<std::string> kFullFrame = {
    "PollSound",     "FlushBiosKeyBuffer", "UpdateEnemyBar",     "ProcessControls",
    "UpdateExtras",  "PollSound",          "UpdateShots",        "UpdateEnergyBar",
    "RunLevelPart",  "UpdateAngelSprite",  "PollSound",          "UpdateEffects",
    "FlushBiosKeyBuffer", "UpdateMovementState", "PollSound",    "RenderFrame"};

TEST_F(FrameTest, StepsRunInTheirOrder) {
  RunFrame();
  EXPECT_EQ(trace, kFullFrame);
}

TEST_F(FrameTest, PerFrameValuesAreSetBeforeTheRulesRun) {
  RenderFlag = 0;
  HeroOnLift = 2;
  LiftContactFree = 0;
  VerticalStepFree = 0;
  HeroFigureC = 2;
  HeroPoseTimer = 3;
  HeroSpeedX = 100;
  HeroTurn = 255;
  HeroFrameTicksNormal = 2;
  HeroFrameTicks = 9;
  PendingWalkSteps = 0;
  std::vector<std::string> failures;
  probe = [&](const std::string& step) {
    if (step == "UpdateEnemyBar") {
      if (RenderFlag != 1 || HeroOnLift != 0 || LiftContactFree != 1 || VerticalStepFree != 1)
        failures.push_back("claims not reset");
      if (HeroFigureC != 1) failures.push_back("HeroFigureC not counted down");
      if (HeroFrameTicks != 2) failures.push_back("HeroFrameTicks not normal");
    }
    if (step == "RunLevelPart") {
      if (HeroSpeedX != 0) failures.push_back("HeroSpeedX not cleared");
      if (HeroPoseTimer != 3) failures.push_back("pose timer counted too early");
    }
    if (step == "UpdateEffects" && HeroPoseTimer != 2) failures.push_back("pose timer not counted");
    if (step == "RenderFrame" && PendingWalkSteps != 1) failures.push_back("walk step not counted");
  };
  RunFrame();
  EXPECT_TRUE(failures.empty()) << ::testing::PrintToString(failures);
  EXPECT_EQ(PendingWalkSteps, 0);  // the render carried it out

  // A turn under way keeps the ticks the turn gave.
  HeroTurn = 1;
  HeroFrameTicks = 9;
  int ticks = 0;
  probe = [&](const std::string& step) {
    if (step == "UpdateEnemyBar") ticks = HeroFrameTicks;
  };
  RunFrame();
  EXPECT_EQ(ticks, 9);
}

TEST_F(FrameTest, ScriptThatClearsRenderFlagEndsTheFrameAfterTheAngel) {
  probe = [](const std::string& step) {
    if (step == "UpdateAngelSprite") RenderFlag = 0;  // as a restarting part script does
  };
  const int page = DrawPage;
  PendingWalkSteps = 0;
  RunFrame();
  EXPECT_EQ(trace, std::vector<std::string>(kFullFrame.begin(), kFullFrame.begin() + 11));
  EXPECT_EQ(DrawPage, page);
  EXPECT_EQ(PendingWalkSteps, 0);

  trace.clear();
  probe = nullptr;
  RunFrame();
  EXPECT_EQ(RenderFlag, 1);
  EXPECT_EQ(trace, kFullFrame);
  EXPECT_NE(DrawPage, page);
}

TEST_F(FrameTest, EscDuringAFrameLetsTheFrameComplete) {
  probe = [](const std::string& step) {
    if (step == "UpdateShots") {
      LevelRunning = 0;
      NotAborted = 0;
    }
  };
  RunFrame();
  EXPECT_EQ(trace, kFullFrame);
  EXPECT_EQ(LevelRunning, 0);
}

}  // namespace
}  // namespace rulestest
