// One game frame: the order of its steps and its per-frame values.
#include <functional>

#include "engine/frame.h"
#include "engine/level_start.h"
#include "machine/bios.h"
#include "rules_fixture.h"
#include "sound/mixer.h"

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
    "PollSound",          "FlushBiosKeyBuffer",  "UpdateEnemyBar", "ProcessControls",   "UpdateExtras", "PollSound",
    "UpdateShots",        "UpdateEnergyBar",     "RunLevelPart",   "UpdateAngelSprite", "PollSound",    "UpdateEffects",
    "FlushBiosKeyBuffer", "UpdateMovementState", "PollSound",      "RenderFrame"};

TEST_F(FrameTest, StepsRunInTheirOrder) {
  RunFrame();
  EXPECT_EQ(trace, kFullFrame);
}

// Each step's name is followed by the work of the routine it names: before a
// step the test sets up a value that only that routine changes, and at the
// next step (or after the frame) it checks that the change came. A call left
// out, or moved to another place in the frame, leaves its mark missing.
int g_mixed_blocks = 0;
void CountMixedBlock() { g_mixed_blocks += 1; }

struct StepMark {
  const char* step;
  void (*arrange)();
  bool (*done)();
};

constexpr int kSentinel = 7777;

const StepMark kStepMarks[] = {
    // A block is due: the sound poll has the mixer fill it.
    {"PollSound",
     [] {
       g_mixed_blocks = 0;
       BlockPending = 0;
     },
     [] { return g_mixed_blocks == 1; }},
    // A key waits in the BIOS buffer.
    {"FlushBiosKeyBuffer",
     [] {
       const int head = vpc::PeekWord(vpc::kBiosSeg, vpc::kBdaKbdHead);
       vpc::PokeWord(vpc::kBiosSeg, vpc::kBdaKbdTail, std::uint16_t(head == 0x3C ? 0x1E : head + 2));
     },
     [] { return vpc::PeekWord(vpc::kBiosSeg, vpc::kBdaKbdTail) == vpc::PeekWord(vpc::kBiosSeg, vpc::kBdaKbdHead); }},
    // A small negative enemy energy counts as an empty bar.
    {"UpdateEnemyBar", [] { EnemyEnergy = -100; }, [] { return EnemyEnergy == 0; }},
    // The stick position is read from the keys.
    {"ProcessControls", [] { JoyX = kSentinel; }, [] { return JoyX != kSentinel; }},
    // The keyboard's fire permit is renewed.
    {"UpdateExtras", [] { FirePermit = -kSentinel; }, [] { return FirePermit != -kSentinel; }},
    // The spacing between two shots counts on (4 wraps to 0).
    {"UpdateShots", [] { ShotSpacing = 4; }, [] { return ShotSpacing == 0; }},
    // The energy bar catches up with the energy.
    {"UpdateEnergyBar",
     [] {
       Energy = 5000;
       ShownEnergy = 0;
     },
     [] { return ShownEnergy / 500 == 10; }},
    // The level's start delay counts on.
    {"RunLevelPart", [] { StartDelay = 5; }, [] { return StartDelay == 6; }},
    // The protection after a restart counts down.
    {"UpdateAngelSprite", [] { ProtectionTimer = 10; }, [] { return ProtectionTimer == 9; }},
    // An explosion runs on.
    {"UpdateEffects", [] { SpriteExplosionTick[0] = 20; }, [] { return SpriteExplosionTick[0] == 21; }},
    // The jump control is worked out anew.
    {"UpdateMovementState", [] { JoyFire1 = kSentinel; }, [] { return JoyFire1 == 0 || JoyFire1 == 1; }},
};

TEST_F(FrameTest, EveryStepDoesTheWorkOfItsRoutine) {
  SoundCard = 0;
  MixBlockRoutine = CountMixedBlock;
  MixBusy = 0;
  PollBusy = 0;
  ASSERT_EQ(CreateSprite(Image(16, 16, 50), nullptr, 6100, 16, 16, 320, 1200, 1), 0);
  BonusCountState = 1;
  std::vector<std::string> missing;
  const StepMark* pending = nullptr;
  probe = [&](const std::string& step) {
    if (pending != nullptr && !pending->done()) missing.push_back(pending->step);
    pending = nullptr;
    for (const StepMark& mark : kStepMarks) {
      if (step != mark.step) continue;
      mark.arrange();
      if (mark.done()) missing.push_back(step + " before it ran");
      pending = &mark;
    }
  };
  const int page = DrawPage;
  RunFrame();
  EXPECT_TRUE(missing.empty()) << ::testing::PrintToString(missing);
  EXPECT_NE(DrawPage, page);  // the render flipped the pages
  EXPECT_EQ(trace, kFullFrame);
  MixBlockRoutine = nullptr;
  SoundCard = 3;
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
