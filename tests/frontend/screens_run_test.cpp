// The option screens in whole-program runs by script: the key set-up from the
// title menu with eight new keys and the hero walking on the new right key;
// the joystick screen calibrated by stick and button events with the game
// then steered by the stick; and a score saved in-process read back by the
// launcher of a headless run (score_screens_test.cpp).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "first_start.h"
#include "test_util.h"

namespace {

namespace fs = std::filesystem;

std::string Quoted(const fs::path& p) { return "'" + p.string() + "'"; }

// Events at retraces, from the launcher's start to the title menu.
struct RunScript {
  std::string text;
  int t = 300;
  void Event(const std::string& e, int gap = 20) {
    text += std::to_string(t) + " " + e + "\n";
    t += gap;
  }
  void Key(const std::string& name, int gap = 20) {
    text += std::to_string(t) + " key down " + name + "\n" + std::to_string(t + 2) + " key up " + name + "\n";
    t += gap;
  }
  void Snap(const fs::path& dir, const std::string& name) {
    text += std::to_string(t - 1) + " snapshot " + (dir / (name + ".png")).string() + "\n";
  }
  // Launcher start, the three note pages, the calibration text and its
  // scroll test (entry 2), the first start's sequences: the title menu is up
  // after this.
  void ToTitleMenu() {
    Key("enter");
    Key("space");
    Key("enter");
    Key("enter", 40);
    Key("enter", 80);
    Key("space", 40);
    Key("space", 300);
    Key("enter", 500 + testutil::kFirstStartSequenceRetraces);
  }
};

struct ScreensRun {
  testutil::TempDir dir;
  testutil::ProgramResult result;
  ScreensRun(const RunScript& s, const std::string& extra) {
    testutil::WriteFile(dir / "script.txt", s.text);
    result = testutil::RunProgram("--headless --retraces " + std::to_string(s.t + 20) + " --data " +
                                  Quoted(VELDO_TEST_DATA) + " --script " + Quoted(dir / "script.txt") + " " + extra);
  }
  std::string Shot(const std::string& name) const { return testutil::ReadFile(dir / (name + ".png")); }
};

RunScript KeySetupScript(const fs::path& d) {
  RunScript s;
  s.ToTitleMenu();
  s.Key("down");
  s.Key("enter", 200);  // the key set-up
  for (const char* key : {"i", "k", "j", "l", "f", "g", "h", "u"}) s.Key(key, 40);
  s.Snap(d, "keys");
  s.Key("down");
  s.Key("down");
  s.Key("down");
  s.Key("enter", 300);  // row 11: back to the menu
  s.Snap(d, "menu");
  s.Key("up");
  s.Key("enter", 800 + testutil::kHauntedHouseRetraces);  // start
  s.Snap(d, "level");
  s.Event("key down l", 80);  // right is on L now
  s.Snap(d, "walked");
  s.Event("key up l");
  return s;
}

TEST(ScreensRun, EightNewKeysAndTheHeroWalksOnTheNewRightKey) {
  testutil::TempDir shots;
  ScreensRun run(KeySetupScript(shots.path()), "--sound none");
  auto shot = [&](const std::string& name) { return testutil::ReadFile(shots / (name + ".png")); };
  for (const char* name : {"keys", "menu", "level", "walked"})
    ASSERT_FALSE(shot(name).empty()) << name << "\n" << run.result.out;
  EXPECT_TRUE(shot("keys") != shot("menu"));
  EXPECT_TRUE(shot("walked") != shot("level"));
}

RunScript JoystickScript(const fs::path& d) {
  RunScript s;
  s.ToTitleMenu();
  s.Key("down");
  s.Key("right", 40);   // the joystick
  s.Key("enter", 250);  // the joystick screen
  for (const char* e : {"stick 0 0", "button 1 down", "button 1 up", "stick -1 -1", "button 2 down", "button 2 up",
                        "stick 1 1", "button 1 down", "button 1 up", "stick 0 0"})
    s.Event(e, 40);
  s.Event("stick 1 -1", 40);
  s.Snap(d, "upright");
  s.Event("stick 0 0");
  s.Event("button 1 down");
  s.Event("button 2 down", 40);
  s.Event("button 1 up");
  s.Event("button 2 up", 40);
  s.Snap(d, "tested");
  s.Key("esc", 300);
  s.Snap(d, "menu");
  s.Key("up");
  s.Key("enter", 800 + testutil::kHauntedHouseRetraces);  // start, without the screen again
  s.Snap(d, "level");
  s.Event("stick 1 0", 80);
  s.Snap(d, "walked");
  s.Event("stick 0 0");
  return s;
}

TEST(ScreensRun, TheStickCalibratesLightsUpRightAndSteersTheHero) {
  testutil::TempDir shots;
  ScreensRun run(JoystickScript(shots.path()), "--sound none");
  auto shot = [&](const std::string& name) { return testutil::ReadFile(shots / (name + ".png")); };
  for (const char* name : {"upright", "tested", "menu", "level", "walked"})
    ASSERT_FALSE(shot(name).empty()) << name << "\n" << run.result.out;
  EXPECT_TRUE(shot("upright") != shot("tested"));
  EXPECT_TRUE(shot("walked") != shot("level"));
}

// The virtual card on line 5, line 7 chosen in the launcher: the title menu
// is silent until the sound set-up sets 5 and "ok" restarts the output with
// the menu music.
TEST(ScreensRun, TheSoundSetUpMendsAWrongLineAndTheMusicStarts) {
  testutil::TempDir d;
  RunScript s;
  for (int i = 0; i < 4; ++i) s.Key("down");
  for (int i = 0; i < 5; ++i) s.Key("enter");  // the dialogue: card, port 220, line 7, channel 1
  for (int i = 0; i < 4; ++i) s.Key("up");
  s.ToTitleMenu();
  for (int i = 0; i < 3; ++i) s.Key("down");
  s.Key("enter", 300);  // the sound set-up
  for (int i = 0; i < 5; ++i) s.Key("down");
  s.Key("left");  // line 7 -> 5
  s.Key("down");
  s.Key("down");
  s.Snap(d.path(), "setup");
  const int ok = s.t;
  s.Key("enter", 900);  // "ok"
  ScreensRun run(s, "--sound sb16 --sb-irq 5 --wav " + Quoted(d.path() / "out.wav"));
  ASSERT_FALSE(testutil::ReadFile(d.path() / "setup.png").empty()) << run.result.out;
  const std::string wav = testutil::ReadFile(d.path() / "out.wav");
  ASSERT_GT(wav.size(), 44u);
  // Stereo 8-bit frames, 10,000 a second: frames that change from the one
  // before, before and after "ok". A card on the wrong line plays at most its
  // first block.
  auto changing = [&](double from_s, double to_s) {
    int n = 0;
    for (std::size_t f = std::size_t(from_s * 10000) + 1; f < std::size_t(to_s * 10000); ++f) {
      const std::size_t at = 44 + 2 * f;
      if (at + 1 >= wav.size()) break;
      n += wav[at] != wav[at - 2];
    }
    return n;
  };
  // "ok" from the end of the output: the run's last retraces are all on the
  // VESA screen (59.94 Hz).
  const double ok_at = double(wav.size() - 44) / 2 / 10000 - (s.t + 20 - ok) / 59.94;
  EXPECT_LT(changing(0, ok_at), 2000);
  EXPECT_GT(changing(ok_at, ok_at + 10), 10000);
}

}  // namespace
