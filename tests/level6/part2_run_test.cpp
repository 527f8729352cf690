// Level 6 played from a script of keys, in-process and as the program: the
// runner speeds up under the right key, the forced jump fires where the
// level marks it, Esc leads to the between-games picture and the next game
// sets the runner up again.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>

#include "engine/game_state.h"
#include "engine/scripted_run.h"
#include "host/keynames.h"
#include "host/snapshot.h"
#include "machine/keyboard.h"
#include "machine/machine.h"
#include "platform/fatal.h"
#include "test_util.h"
#include "tools/mkdata/formats/file_io.h"
#include "tools/mkdata/formats/pc_picture.h"

namespace level6test {
namespace {

namespace fs = std::filesystem;

struct Frame {
  int x, y, on_ground, run_level, jump_state, not_jumping, own_figure, level, jump_length;
};

// Presses and releases keys at given retraces and notes the game's state at
// every retrace.
struct KeyScript : vpc::HostSink {
  std::map<std::uint64_t, std::pair<std::string, bool>> keys;
  std::uint64_t limit;
  std::vector<Frame> frames;
  explicit KeyScript(std::uint64_t limit) : limit(limit) {}
  void OnRetrace(std::uint64_t n) override {
    frames.push_back({EdgeXAbsPos, EdgeYAbsPos, HeroOnGround, RunLevel, FigureJumpState, NotJumping, HeroOwnFigure,
                      LevelNumber, JumpProfileLength});
    auto k = keys.find(n);
    if (k != keys.end()) vpc::KeyEvent(host::KeyCodeOf(k->second.first), k->second.second);
    if (n >= limit) throw vpc::HostStop{};
  }
};

constexpr std::uint64_t kRightDown = 210, kRightUp = 480, kEscDown = 500, kEscUp = 506;

class Level6Run : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!fs::exists(fs::path(VELDO_TEST_DATA) / "l6_dta" / "level62.inc")) GTEST_SKIP() << "no level 6 data";
  }
};

TEST_F(Level6Run, RunnerSpeedsUpTakesTheForcedJumpAndIsSetUpAgainInTheNextGame) {
  KeyScript script(900);
  script.keys[kRightDown] = {"right", true};
  script.keys[kRightUp] = {"right", false};
  script.keys[kEscDown] = {"esc", true};
  script.keys[kEscUp] = {"esc", false};
  rulestest::RunDeveloperStart(6, -1, -1, script);
  const std::vector<Frame>& f = script.frames;
  ASSERT_EQ(f.size(), 900u);
  auto at = [&](std::uint64_t retrace) { return f[retrace - 1]; };

  // Standing at the start view, set up as the runner with the high jump.
  EXPECT_EQ(at(200).x, 1078);
  EXPECT_EQ(at(200).y, 274);
  EXPECT_EQ(at(200).on_ground, 1);
  EXPECT_EQ(at(200).own_figure, 0);
  EXPECT_EQ(at(200).jump_state, 1);
  EXPECT_EQ(at(200).jump_length, 38);

  // The right key speeds the run up step by step.
  int fastest = 0;
  std::size_t fired = 0;
  for (std::size_t i = kRightDown; i < f.size() && f[i].jump_state == 1; ++i) {
    EXPECT_GE(f[i].run_level, fastest) << "retrace " << i + 1;
    fastest = std::max(fastest, f[i].run_level);
    fired = i + 1;
  }
  EXPECT_EQ(fastest, 4);
  EXPECT_GT(at(300).x - at(290).x, at(240).x - at(230).x);

  // The forced jump: fired on the ground in the frame that crossed into
  // 1170 < X < 1178, then the figure is in the air with the normal jump.
  ASSERT_LT(fired, f.size());
  const Frame before = f[fired - 1], after = f[fired];
  EXPECT_LT(before.x, 1178);
  EXPECT_GT(after.x, 1170);
  EXPECT_EQ(before.on_ground, 1);
  EXPECT_EQ(before.not_jumping, 1);
  EXPECT_EQ(after.jump_length, 24);
  EXPECT_EQ(f[fired + 8].not_jumping, 0);
  EXPECT_LT(f[fired + 8].y, 274);

  // Esc ends the game; the next one enters level 6 with a new figure set-up.
  std::size_t reset = 0;
  for (std::size_t i = kEscDown; i < f.size() && reset == 0; ++i)
    if (f[i].own_figure == 1) reset = i;
  ASSERT_GT(reset, 0u);
  std::size_t set_up = 0;
  for (std::size_t i = reset; i < f.size() && set_up == 0; ++i)
    if (f[i].own_figure == 0) set_up = i;
  ASSERT_GT(set_up, 0u);
  EXPECT_EQ(f[set_up].level, 6);
  EXPECT_EQ(f[set_up].x, 1078);
  EXPECT_EQ(f[set_up].jump_state, 1);
  EXPECT_EQ(f[set_up].jump_length, 38);
  EXPECT_EQ(f.back().x, 1078);
  EXPECT_EQ(f.back().y, 274);
  EXPECT_EQ(f.back().on_ground, 1);
}

// The same keys given to the program, with pictures: standing, in the air
// over the forced jump, between games, and standing again in the next game.
// The level's own picture between games is replaced by one colour in a copy
// of the data, so that the picture shows which file it came from.
TEST_F(Level6Run, ProgramRunShowsTheJumpTheLevelsPictureBetweenGamesAndTheStartAgain) {
  testutil::TempDir dir;
  const fs::path data = dir / "data";
  fs::copy(VELDO_TEST_DATA, data, fs::copy_options::recursive);
  const fs::path wait = data / "l6_dta" / "WAIT.PC";
  formats::PcPicture picture = formats::ReadPcPicture(formats::ReadBinaryFile(wait), 320, 200, "WAIT.PC");
  constexpr int kWaitColour = 15;
  picture.palette[3 * kWaitColour] = 63;
  picture.palette[3 * kWaitColour + 1] = 40;
  picture.palette[3 * kWaitColour + 2] = 10;
  formats::WriteBinaryFile(wait, formats::WritePcPicture(formats::Image(320, 200, kWaitColour), picture.palette));

  struct Shot {
    int retrace;
    const char* name;
  };
  const Shot shots[] = {{200, "stand"}, {330, "jump"}, {610, "between"}, {850, "next"}};
  const fs::path out = dir / "run";
  fs::create_directories(out);
  std::vector<std::pair<std::uint64_t, std::string>> events = {
      {kRightDown, "key down right"}, {kRightUp, "key up right"}, {kEscDown, "key down esc"}, {kEscUp, "key up esc"}};
  for (const Shot& s : shots)
    events.push_back({s.retrace, "snapshot " + (out / (std::string(s.name) + ".png")).string()});
  std::stable_sort(events.begin(), events.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
  std::ofstream script(out / "keys.txt");
  for (const auto& e : events) script << e.first << " " << e.second << "\n";
  script.close();
  const testutil::ProgramResult r =
      testutil::RunProgram("--headless --sound none --retraces 900 --start-level 6 --data " + data.string() +
                           " --script " + (out / "keys.txt").string());
  EXPECT_EQ(r.code, 0) << r.out.substr(0, 400);
  std::vector<std::string> names;
  for (const Shot& s : shots) names.push_back(std::string(s.name) + ".png");
  rulestest::ExpectPictures(out, names);
  host::Picture stand, jump, between, next;
  ASSERT_TRUE(host::ReadPng((out / "stand.png").string(), &stand));
  ASSERT_TRUE(host::ReadPng((out / "jump.png").string(), &jump));
  ASSERT_TRUE(host::ReadPng((out / "between.png").string(), &between));
  ASSERT_TRUE(host::ReadPng((out / "next.png").string(), &next));
  EXPECT_NE(stand.rgb, jump.rgb);
  // Between games: the whole screen in the one colour of the level's picture.
  ASSERT_FALSE(between.rgb.empty());
  EXPECT_NE(between.rgb[0], 0u);
  EXPECT_EQ(std::count(between.rgb.begin(), between.rgb.end(), between.rgb[0]), std::ptrdiff_t(between.rgb.size()));
  // The next game starts as the first did.
  EXPECT_EQ(stand.rgb, next.rgb);
}

}  // namespace
}  // namespace level6test
