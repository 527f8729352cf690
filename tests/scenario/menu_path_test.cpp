// The whole program from the launcher through the calibration and the title
// menu into level 3 and back, by keys only: the launcher's start and notes,
// the calibration text and scroll test, the menu, the five credits pictures,
// the game, the between-games picture, the menu again and the quit screen,
// whose second choice ends the program with its closing lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "first_start.h"
#include "scenario/output_checks.h"
#include "test_util.h"

namespace {

namespace fs = std::filesystem;
using namespace scenario;

// The key script: key presses at retraces, snapshots just before some.
struct Script {
  std::string text;
  int t = 300;
  void Key(const std::string& name, int gap = 20) {
    text += std::to_string(t) + " key down " + name + "\n" + std::to_string(t + 2) + " key up " + name + "\n";
    t += gap;
  }
  void Snap(const fs::path& dir, const std::string& name, int at = -1) {
    text += std::to_string(at < 0 ? t - 1 : at) + " snapshot " + (dir / (name + ".png")).string() + "\n";
  }
};

const char* const kShots[] = {"calib_text", "scroll",   "menu",  "credits1", "credits2",   "credits3",
                              "credits4",   "credits5", "level", "wait",     "menu_again", "quit"};

struct MenuPathRun {
  testutil::TempDir dir;
  testutil::ProgramResult result;

  explicit MenuPathRun(const std::string& sound) {
    Script s;
    const fs::path d = dir.path();
    s.Key("enter");  // launcher: start
    s.Key("space");  // notes, three pages
    s.Key("enter");
    s.Key("enter", 40);
    s.Snap(d, "calib_text");
    s.Key("enter", 80);  // the scroll test
    s.Key("space", 40);
    s.Key("space", 300);
    s.Snap(d, "scroll");
    s.Key("enter", 500 + testutil::kFirstStartSequenceRetraces);  // keep entry 2; the sequences
    s.Snap(d, "menu");
    s.Key("down");
    s.Key("down", 40);
    s.Key("enter", 300);  // credits
    s.Snap(d, "credits1");
    for (int i = 2; i <= 5; ++i) {
      s.Key("enter", 200);
      s.Snap(d, "credits" + std::to_string(i));
    }
    s.Key("enter", 300);  // back to the menu
    s.Key("up");
    s.Key("up", 40);
    s.Key("enter", 800 + testutil::kHauntedHouseRetraces);  // start
    s.Snap(d, "level");
    const int esc = s.t;
    s.Key("esc", 1200);
    s.Snap(d, "wait", esc + 60);
    s.Snap(d, "menu_again");
    for (int i = 0; i < 5; ++i) s.Key("down");
    s.Key("enter", 400);  // quit item
    s.Snap(d, "quit");
    s.Key("down", 40);
    s.Key("enter", 600);
    s.Snap(d, "end");
    testutil::WriteFile(d / "keys.txt", s.text);
    result = testutil::RunProgram("--headless --retraces " + std::to_string(s.t + 200) + " --data " +
                                  Quoted(VELDO_TEST_DATA) + " --script " + Quoted(d / "keys.txt") + " --sound " +
                                  sound + " --wav " + Quoted(d / "out.wav"));
  }
  std::string Shot(const std::string& name) const { return testutil::ReadFile(dir / (name + ".png")); }
};

void ExpectTheRoad(const MenuPathRun& a) {
  EXPECT_EQ(a.result.code, 0) << a.result.out;
  EXPECT_NE(a.result.out.find("Thank you for playing VELDORANTH ....\n\nORVANE Software\nBeispielweg 1\n"
                              "00000 Beispielstadt\n"),
            std::string::npos);
  EXPECT_FALSE(fs::exists(a.dir / "end.png"));  // it ended on the quit screen's second choice
  for (const char* shot : kShots) ASSERT_FALSE(a.Shot(shot).empty()) << shot;
  EXPECT_EQ(PngSize(a.Shot("calib_text")), std::make_pair(720, 400));
  EXPECT_EQ(PngSize(a.Shot("scroll")), std::make_pair(320, 200));
  EXPECT_EQ(PngSize(a.Shot("level")), std::make_pair(320, 200));
  EXPECT_EQ(PngSize(a.Shot("wait")), std::make_pair(320, 200));
  EXPECT_TRUE(a.Shot("wait") != a.Shot("level"));
  for (const char* vesa : {"menu", "credits1", "credits5", "quit"})
    EXPECT_EQ(PngSize(a.Shot(vesa)), std::make_pair(640, 480));
  // The menu after a game looks as it did at the first start.
  EXPECT_TRUE(a.Shot("menu") == a.Shot("menu_again"));
  EXPECT_TRUE(a.Shot("quit") != a.Shot("menu"));
  for (int i = 1; i <= 5; ++i) {
    EXPECT_TRUE(a.Shot("credits" + std::to_string(i)) != a.Shot("menu")) << i;
    for (int j = i + 1; j <= 5; ++j)
      EXPECT_TRUE(a.Shot("credits" + std::to_string(i)) != a.Shot("credits" + std::to_string(j))) << i << " " << j;
  }
}

TEST(MenuPath, WithoutACard) {
  MenuPathRun a("none");
  ExpectTheRoad(a);
}

TEST(MenuPath, WithASoundBlaster16TheScrollTestPlaysTheGameMusicAndTheMenuTheWater) {
  MenuPathRun a("sb16");
  ExpectTheRoad(a);

  // The left channel of the output, 10,000 frames a second.
  const std::string wav = testutil::ReadFile(a.dir / "out.wav");
  ASSERT_GT(wav.size(), 44u);
  const std::vector<double> left = LeftChannel(wav);
  // Nothing sounds before the scroll test starts the output.
  std::size_t start = 0;
  while (start < left.size() && left[start] == left[0]) ++start;
  ASSERT_LT(start, left.size());

  const double rate = 10000, tune_rate = 20366.0 / 2;
  const std::vector<double> game = Profile(RawTune("menu_dta", "ZAVAVUDU.raw", 20366 * 4), tune_rate);
  const std::vector<double> water = Profile(RawTune("menu_dta", "WASSER.RAW", 122196), tune_rate);
  ASSERT_LT(Similarity(game, water), 0.2);
  // Two-second windows from the start of the output, one a second.
  int first_game = -1, first_water = -1, game_windows = 0, water_windows = 0;
  for (int s = 0;; ++s) {
    const std::size_t from = start + std::size_t(s) * 10000;
    if (from + 20000 > left.size()) break;
    const std::vector<double> p =
        Profile(std::vector<double>(left.begin() + long(from), left.begin() + long(from) + 20000), rate);
    const double g = Similarity(p, game), w = Similarity(p, water);
    if (g > 0.5 && w < 0.2) {
      ++game_windows;
      if (first_game < 0) first_game = s;
    }
    if (w > 0.9 && g < 0.2) {
      ++water_windows;
      if (first_water < 0) first_water = s;
    }
  }
  EXPECT_EQ(first_game, 0);  // the game's music under the scroll test
  EXPECT_GE(game_windows, 2);
  EXPECT_GT(first_water, first_game);  // then the water in the menu
  EXPECT_GE(water_windows, 10);
}

}  // namespace
