// The start-up and the game loop on the generated data set: a game ended by
// Esc and one ended by the level (game over), the between-games picture and
// the next game.
#include <filesystem>

#include "engine/frame.h"
#include "engine/run_game.h"
#include "machine/dos.h"
#include "machine/keyboard.h"
#include "platform/fatal.h"
#include "rules_fixture.h"
#include "tools/mkdata/formats/file_io.h"

namespace rulestest {
namespace {

std::vector<std::string>* g_steps = nullptr;
int g_frames = 0;
int g_esc_frame = -1;        // Esc arrives during this frame
int g_game_over_frame = -1;  // the level ends the game in this frame

void Observe(const char* step) {
  const std::string s = step;
  if (g_steps != nullptr) g_steps->push_back(s);
  if (s == "UpdateEnemyBar") ++g_frames;
  if (s == "UpdateShots" && g_frames == g_esc_frame) {
    const vpc::u8 esc = 0x01;
    vpc::KeyboardFeed(&esc, 1);  // the keyboard handler takes it at the next port access
  }
  if (s == "UpdateAngelSprite" && g_frames == g_game_over_frame) LevelRunning = 0;
}

// Counts the retraces; past a limit it stops the run as the host's retrace
// limit does, so that a wait that never ends fails instead of hanging.
struct RetraceCounter : vpc::HostSink {
  std::uint64_t count = 0;
  std::uint64_t limit = UINT64_MAX;
  void OnRetrace(std::uint64_t) override {
    if (++count > limit) throw vpc::HostStop{};
  }
};

vpc::MachineConfig DataConfig(vpc::SoundCardType card) {
  vpc::MachineConfig config;
  config.data_root = VELDO_TEST_DATA;
  config.sound = card;
  return config;
}

class RunGameTest : public ::testing::Test {
 protected:
  explicit RunGameTest(vpc::SoundCardType card = vpc::SoundCardType::kSb16) : fx{DataConfig(card)} {}
  testutil::MachineFixture fx;
  RetraceCounter retraces;
  std::vector<std::string> steps;

  void SetUp() override {
    if (!std::filesystem::exists(std::filesystem::path(VELDO_TEST_DATA) / "l3_dta" / "pics.fil"))
      GTEST_SKIP() << "the data set holds no level 3 tile sheets";
    ResetGame();
    SetDeveloperStart(3, -1);  // the launcher only detects the card
    vpc::SetHostSink(&retraces);
    g_steps = &steps;
    g_frames = 0;
    g_esc_frame = g_game_over_frame = -1;
    RunFrameObserver = Observe;
  }
  void TearDown() override {
    g_steps = nullptr;
    vpc::SetHostSink(nullptr);
    RemoveMusicIsr();
    RestoreKeyboardVector();
    SetDeveloperStart(-1, -1);
    ResetGame();
    FreeArenas();
  }
  std::string CurrentDir() {
    std::string dir;
    vpc::DosGetCurDir(vpc::DosGetDrive(), &dir);
    return dir;
  }
  // The frames of the last game: the steps from the first one.
  int FramesPlayed() const { return g_frames; }
};

TEST_F(RunGameTest, StartUpPreparesTheFirstGame) {
  SetDeveloperStart(-1, 4);
  RunGameStartUp();
  EXPECT_EQ(SoundOff, 0);
  EXPECT_EQ(MasterVolume, 64);
  EXPECT_EQ(FadeInRequest, 1);
  EXPECT_EQ(MixMode, 0);
  EXPECT_EQ(TimerMultiplier, 4);
  EXPECT_EQ(CrtcPort, 0x3D4);
  EXPECT_EQ(StartLevelNumber, 3);
  EXPECT_EQ(StartPosition, 4);  // the developer option
  EXPECT_EQ(LevelNumber, 3);
  EXPECT_EQ(FastHero, 1);
  EXPECT_EQ(ControlType, 4);
  EXPECT_EQ(KeyboardMode, 1);
  EXPECT_EQ(StickRightEdge, -776);
  EXPECT_EQ(StickUpEdge, 130);
  for (int f : KeyFlags) EXPECT_EQ(f, 1);
  EXPECT_NE(OldKeyboardVector, nullptr);
  EXPECT_STREQ(TraceDevice, "txt");
  EXPECT_EQ(CurrentDir(), "L3_DTA");
  EXPECT_NE(MegaBuffer, nullptr);
  // No position file without recording.
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(VELDO_TEST_DATA) / "l1_DTA" / "Rec"));
  EXPECT_EQ(CommonInts[kCommonRecStream], 0);
}

// Without a card the end of a game does not wait for the music, so the
// picture fade after Esc shows as the only difference in length.
class SilentRunGameTest : public RunGameTest {
 protected:
  SilentRunGameTest() : RunGameTest(vpc::SoundCardType::kNone) {}
};

TEST_F(SilentRunGameTest, EscEndsTheGameAfterItsFrameWithAFadeThenTheNextGameStarts) {
  RunGameStartUp();
  g_esc_frame = 5;
  PlayGame();
  EXPECT_EQ(FramesPlayed(), 5);
  EXPECT_EQ(steps.back(), "RenderFrame");  // the frame of the Esc completed
  EXPECT_EQ(NotAborted, 0);
  EXPECT_FALSE(MusicIsrInstalled());

  Score = 4321;
  constexpr int kAnySlot = 7;
  ScriptSlots[kAnySlot] = 3;
  const std::uint64_t before = retraces.count;
  ShowBetweenGames();
  const std::uint64_t esc_retraces = retraces.count - before;
  EXPECT_TRUE(MusicIsrInstalled());
  EXPECT_EQ(FadeOutRequest, 1);
  EXPECT_EQ(FadeInRequest, 0);
  EXPECT_EQ(SilenceBuffer[0], 128);

  // The between-games picture, faded in.
  const formats::Bytes wait = formats::ReadBinaryFile(std::filesystem::path(VELDO_TEST_DATA) / "l3_dta" / "WAIT.PC");
  ASSERT_EQ(wait.size(), 768u + 64000u);
  for (int y = 0; y < 200; y += 37)
    for (int x = 0; x < 320; x += 29)
      ASSERT_EQ(vpc::VgaPlaneByte(x & 3, std::uint32_t(y * 108 + x / 4)), wait[768 + y * 320 + x]) << x << "," << y;
  for (int i = 0; i < 256; i += 17) {
    EXPECT_EQ(vpc::VgaDacEntry(i).r, wait[3 * i]);
    EXPECT_EQ(vpc::VgaDacEntry(i).b, wait[3 * i + 2]);
  }

  PrepareNextGame();
  EXPECT_EQ(Score, 0);
  EXPECT_EQ(ScriptSlots[kAnySlot], 0);
  EXPECT_EQ(Lives, 7);
  EXPECT_EQ(StartLevelNumber, 3);
  EXPECT_EQ(CurrentDir(), "L3_DTA");
  EXPECT_EQ(MegaMark, -1);

  // The next game, ended by the level: no picture fade.
  g_frames = 0;
  g_game_over_frame = 3;
  PlayGame();
  EXPECT_EQ(FramesPlayed(), 3);
  EXPECT_EQ(NotAborted, 1);
  const std::uint64_t before_over = retraces.count;
  ShowBetweenGames();
  const std::uint64_t over_retraces = retraces.count - before_over;
  EXPECT_GE(esc_retraces, over_retraces + 35);
  EXPECT_LE(esc_retraces, over_retraces + 40);
}

TEST_F(RunGameTest, WaitForTheMusicFadeEndsWhileACardPlays) {
  RunGameStartUp();
  // The card as the launcher and the calibration screen would set it up.
  ASSERT_EQ(DetectSoundBlaster(), 1);
  SoundStart();
  RestartSoundOutput();
  ASSERT_NE(SoundCard, 3);
  g_game_over_frame = 30;
  PlayGame();
  EXPECT_EQ(MixChannels[4].sampleId, 9999);  // the music played
  retraces.limit = retraces.count + 20000;
  try {
    ShowBetweenGames();
  } catch (const vpc::HostStop&) {
    FAIL() << "the music fade did not end";
  }
  EXPECT_EQ(FadeOutRequest, 0);
  StopSoundOutput();
}

TEST_F(RunGameTest, FramesPaceOnTheRetrace) {
  RunGameStartUp();
  g_game_over_frame = 20;
  const std::uint64_t before = retraces.count;
  PlayGame();
  // Two display updates per rendered frame, each waiting for a retrace.
  EXPECT_GE(retraces.count - before, 40u);
  EXPECT_LE(retraces.count - before, 44u);
}

}  // namespace
}  // namespace rulestest

namespace rulestest {
namespace {

TEST(RunGameRequirements, WithoutVesaTheStartUpEndsWithTheMessageAndAFailureCode) {
  vpc::MachineConfig config;
  config.vesa_present = false;
  testutil::MachineFixture fx(config);
  ResetGame();
  Console console;
  vpc::SetHostSink(&console);
  int code = -1;
  try {
    RunGameStartUp();
  } catch (const vpc::ProgramExit& exit) {
    code = exit.code;
  }
  vpc::SetHostSink(nullptr);
  EXPECT_EQ(code, 1);
  EXPECT_NE(console.Text().find("Letztere Bedingung ist hier leider nicht erf\u00fcllt."), std::string::npos);
  EXPECT_NE(console.Text().find("INSTALLATION ABGEBROCHEN !"), std::string::npos);
  ResetGame();
  FreeArenas();
}

}  // namespace
}  // namespace rulestest
