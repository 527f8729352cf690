// The first start as a player sees it, by keys only, with and without a sound
// card: launcher, calibration, the logo to its last frame, the story, the
// advert (down to the second item, ENTER, ESC) and its order form, the
// feature list, the title menu and its intro replay cut short by ESC, then
// the start with the haunted house and level 3. With a card the output holds
// the logo sound, the narrations and the haunted house, and two runs give
// the same pictures and the same sound.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "scenario/output_checks.h"
#include "test_util.h"

namespace {

namespace fs = std::filesystem;
using namespace scenario;

// Without a card the story is typed in full: everything after it comes this
// much later.
constexpr int kTypedStoryRetraces = 3200;

struct Script {
  std::string text;
  void Key(int t, const std::string& name) {
    text += std::to_string(t) + " key down " + name + "\n" + std::to_string(t + 2) + " key up " + name + "\n";
  }
  void Snap(int t, const fs::path& dir, const std::string& name) {
    text += std::to_string(t) + " snapshot " + (dir / (name + ".png")).string() + "\n";
  }
};

constexpr const char* kShots[] = {"logo",   "story",      "order",   "features", "menu",
                                  "replay", "menu_again", "haunted", "level"};

struct FirstStartRun {
  testutil::TempDir dir;
  testutil::ProgramResult result;

  explicit FirstStartRun(const std::string& sound) {
    const bool card = sound != "none";
    const int d = card ? 0 : kTypedStoryRetraces;
    const fs::path p = dir.path();
    Script s;
    // Launcher, notes, calibration text and scroll test (entry 2).
    int t = 300;
    for (const char* k : {"enter", "space", "enter"}) s.Key(t += 20, k);
    s.Key(t += 20, "enter");
    s.Key(t += 40, "enter");
    s.Key(t += 80, "space");
    s.Key(t += 40, "space");
    s.Key(t += 300, "enter");
    // The logo's last frame, as soon with a card (which loads its sound
    // first) as without.
    s.Snap(card ? 1640 : 1625, p, "logo");
    s.Snap(card ? 1900 : 5270, p, "story");  // the map; the typed text
    s.Key(2150 + d, "down");                 // the advert's second item
    s.Key(2190 + d, "enter");                // its narration over the menu
    s.Key(2600 + d, "esc");
    s.Snap(2900 + d, p, "order");
    s.Snap(5620 + d, p, "features");
    s.Snap(6090 + d, p, "menu");
    for (int i = 0; i < 4; ++i) s.Key(6100 + d + 20 * i, "down");
    s.Snap(6175 + d, p, "replay");  // the intro item lit
    s.Key(6180 + d, "enter");
    s.Key(7000 + d, "esc");  // in the hold of the third picture
    s.Snap(7790 + d, p, "menu_again");
    for (int i = 0; i < 4; ++i) s.Key(7800 + d + 20 * i, "up");
    s.Key(7900 + d, "enter");  // start
    s.Snap(8300 + d, p, "haunted");
    s.Snap(9500 + d, p, "level");
    testutil::WriteFile(p / "keys.txt", s.text);
    result = testutil::RunProgram("--headless --retraces " + std::to_string(9510 + d) + " --data " +
                                  Quoted(VELDO_TEST_DATA) + " --script " + Quoted(p / "keys.txt") + " --sound " +
                                  sound + " --wav " + Quoted(p / "out.wav"));
  }
  std::string Shot(const std::string& name) const { return testutil::ReadFile(dir / (name + ".png")); }
};

void ExpectTheFirstStart(const FirstStartRun& a) {
  EXPECT_EQ(a.result.code, 0) << a.result.out;
  for (const char* shot : kShots) ASSERT_FALSE(a.Shot(shot).empty()) << shot << "\n" << a.result.out;
  EXPECT_EQ(PngSize(a.Shot("logo")), std::make_pair(320, 200));
  EXPECT_EQ(PngSize(a.Shot("level")), std::make_pair(320, 200));
  for (const char* vesa : {"story", "order", "features", "menu", "menu_again", "haunted"})
    EXPECT_EQ(PngSize(a.Shot(vesa)), std::make_pair(640, 480)) << vesa;
  EXPECT_TRUE(a.Shot("menu_again") == a.Shot("replay"));  // the title rebuilt as it was
  EXPECT_TRUE(a.Shot("menu") != a.Shot("replay"));
  const char* const screens[] = {"story", "order", "features", "menu", "haunted"};
  for (const char* x : screens)
    for (const char* y : screens)
      if (std::string(x) < y) {
        EXPECT_TRUE(a.Shot(x) != a.Shot(y)) << x << " " << y;
      }
}

// The front end's determinism: the same keys with a card give the same
// pictures and the same sound on every run.
TEST(FirstStart, WithASoundBlaster16EveryRunIsTheSameAndTheScreensAfterTheStoryLookAsWithout) {
  FirstStartRun a("sb16"), b("sb16"), none("none");
  ExpectTheFirstStart(a);
  ExpectTheFirstStart(none);
  for (const char* shot : kShots) EXPECT_TRUE(a.Shot(shot) == b.Shot(shot)) << shot << " differs between two runs";
  const std::string wav = testutil::ReadFile(a.dir / "out.wav");
  ASSERT_GT(wav.size(), 44u);
  EXPECT_TRUE(wav == testutil::ReadFile(b.dir / "out.wav")) << "the sound differs between two runs";
  // The logo's 129 frames take as many retraces with a card as without, and
  // from the advert on the screens are the same.
  for (const char* shot : {"logo", "order", "features", "menu", "menu_again", "haunted"})
    EXPECT_TRUE(a.Shot(shot) == none.Shot(shot)) << shot;
  EXPECT_TRUE(a.Shot("story") != none.Shot("story"));  // the map alone, not typed

  // Two-second windows, one a second: each tune is heard (the tunes are
  // told apart).
  const std::vector<double> left = LeftChannel(wav);
  const double rate = 10000, tune_rate = 20366.0 / 2;
  struct Tune {
    const char* dir;
    const char* name;
  };
  const Tune tunes[] = {{"intro", "logo.raw"},
                        {"intro", "MORVEXA.RAW"},
                        {"intro", "TEXT3.RAW"},
                        {"intro", "ENDE_ALL.RAW"},
                        {"l3_dta", "HORROR.RAW"}};
  std::vector<std::vector<double>> profiles;
  for (const Tune& tune : tunes) profiles.push_back(Profile(RawTune(tune.dir, tune.name, 40000), tune_rate));
  for (std::size_t i = 0; i < profiles.size(); ++i) {
    for (std::size_t j = i + 1; j < profiles.size(); ++j)
      EXPECT_LT(Similarity(profiles[i], profiles[j]), 0.5) << tunes[i].name << " " << tunes[j].name;
    double best = 0;
    for (std::size_t from = 0; from + 20000 <= left.size(); from += 10000) {
      const std::vector<double> window(left.begin() + long(from), left.begin() + long(from) + 20000);
      best = std::max(best, Similarity(profiles[i], Profile(window, rate)));
    }
    EXPECT_GT(best, 0.9) << tunes[i].name;
  }
}

}  // namespace
