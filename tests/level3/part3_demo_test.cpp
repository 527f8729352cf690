// The end of the demo: on the first frame after the bonus count has
// finished, the end room lets go of the level, offers to save the score
// (declined here with Esc) and stops the game loop from the menu's directory.
#include <filesystem>

#include "machine/bios.h"
#include "machine/machine.h"
#include "part3_fixture.h"
#include "platform/block_map.h"
#include "platform/common_data.h"

namespace level3test {
namespace {

// Types Esc once, a few retraces into the score screen.
struct EscTypist : vpc::HostSink {
  std::uint64_t retraces = 0;
  int typed = 0;
  void OnRetrace(std::uint64_t) override {
    if (++retraces > 100000) throw vpc::HostStop{};
    if (retraces == 20) {
      vpc::BiosKeyboardStore(27, 0x01);
      ++typed;
    }
  }
};

class EndDemoTest : public EndRoomTest {
 protected:
  void SetUp() override {
    EndRoomTest::SetUp();
    namespace fs = std::filesystem;
    // The score screen's pictures, and its font from the first level's files.
    for (const char* dir : {"menu_dta", "l1_DTA"}) {
      const fs::path from = fs::path(VELDO_TEST_DATA) / dir;
      const fs::path to = fx.root.path() / dir;
      fs::create_directories(to);
      for (const auto& entry : fs::directory_iterator(from)) fs::copy_file(entry.path(), to / entry.path().filename());
    }
    LoadTheMap();
  }
  void TearDown() override {
    vpc::SetHostSink(nullptr);
    EndRoomTest::TearDown();
  }
  static std::string CurrentDir() {
    std::string dir;
    vpc::DosGetCurDir(vpc::DosGetDrive(), &dir);
    return dir;
  }
};

TEST_F(EndDemoTest, TheFrameAfterTheCountEndsTheDemoFromTheMenusDirectory) {
  for (int s = 0; s < 4; ++s) TileSheets[s] = rulestest::Image(16, 16, 1);
  LevelRunning = 1;
  RenderFlag = 1;
  EscTypist typist;
  vpc::SetHostSink(&typist);
  S(kEndWallHits) = -60;
  S(kBossPhase) = 1;
  BonusCountState = -1;
  Level3Part3();
  vpc::SetHostSink(nullptr);
  EXPECT_EQ(typist.typed, 1);
  EXPECT_EQ(BonusCountState, 1);
  for (int s = 0; s < 4; ++s) EXPECT_EQ(TileSheets[s], nullptr) << s;
  EXPECT_EQ(BlockMap.sheet_plane, nullptr);
  EXPECT_EQ(BlockMap.tile_plane, nullptr);
  EXPECT_EQ(OverlayOff, 1);
  EXPECT_EQ(CurrentDir(), "MENU_DTA");
  EXPECT_EQ(LevelRunning, 0);
  EXPECT_EQ(RenderFlag, 0);
}

}  // namespace
}  // namespace level3test

namespace level3test {
namespace {

class EndDeathTest : public EndRoomTest {};

TEST_F(EndDeathTest, ADeathInTheEndRoomRestartsOrEndsTheGame) {
  const struct {
    int lives;
    int running;
  } cases[] = {{0, 0}, {3, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "lives " << c.lives);
    LEVELPART = 3;
    LevelRunning = 1;
    RenderFlag = 1;
    Lives = c.lives;
    HeroAlive = 0;
    ViewLocked = 1;
    for (int s : {347, 348, 349, 665, 666, 667}) ScriptSlots[s] = -1;
    S(kBossPhase) = 0;
    S(kEndWallHits) = 0;
    Level3Part3();
    EXPECT_EQ(LevelRunning, c.running);
    if (c.lives == 0) {
      EXPECT_EQ(ViewLocked, 0);
      EXPECT_EQ(SpriteViewLive, 1);
    } else {
      // The restart has run.
      EXPECT_EQ(RenderFlag, 0);
      EXPECT_EQ(HeroAlive, 1);
    }
  }
}

}  // namespace
}  // namespace level3test
