// The main road of the program, run as a separate process on the generated
// data: start-up, a game in which scripted keys walk, jump, shoot and duck
// with the hero, Esc, the between-games picture, the next game.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "host/snapshot.h"
#include "test_util.h"
#include "tools/mkdata/formats/file_io.h"

namespace {

namespace fs = std::filesystem;

using Result = testutil::ProgramResult;
using testutil::RunProgram;

struct Shot {
  int retrace;
  const char* name;
};
const Shot kShots[] = {
    {150, "01_start"},      {400, "02_walked_right"},      {580, "03_jump"},  {700, "04_over_the_step"},
    {730, "05_shot"},       {900, "06_walked_left"},       {1040, "07_duck"}, {1420, "08_between_games"},
    {1700, "09_next_game"}, {2000, "10_next_game_walked"}, {2900, "11_end"},
};

std::string Script(const fs::path& dir) {
  std::string s;

  std::vector<std::pair<int, std::string>> events = {
      {200, "key down right"},  {560, "key down space"}, {576, "key up space"},   {690, "key up right"},
      {720, "key down lctrl"},  {726, "key up lctrl"},   {740, "key down left"},  {1000, "key up left"},
      {1010, "key down down"},  {1050, "key up down"},   {1300, "key down esc"},  {1306, "key up esc"},
      {1750, "key down right"}, {1900, "key up right"},  {2500, "key down left"}, {2700, "key up left"},
  };
  for (const Shot& shot : kShots)
    events.push_back({shot.retrace, "snapshot " + (dir / (std::string(shot.name) + ".png")).string()});
  std::stable_sort(events.begin(), events.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto& e : events) s += std::to_string(e.first) + " " + e.second + "\n";
  return s;
}

host::Picture Load(const fs::path& file) {
  host::Picture picture;
  EXPECT_TRUE(host::ReadPng(file.string(), &picture)) << file;
  return picture;
}

// Whether two pictures differ within the rows [top, bottom).
bool RowsDiffer(const host::Picture& a, const host::Picture& b, int top, int bottom) {
  if (a.width != b.width || a.height != b.height) return true;
  for (int y = top; y < bottom && y < a.height; ++y)
    for (int x = 0; x < a.width; ++x)
      if (a.rgb[std::size_t(y) * a.width + x] != b.rgb[std::size_t(y) * b.width + x]) return true;
  return false;
}

// How far the playfield moved from picture a to picture b: b shows at (x, y)
// what a shows at (x + dx, y + dy), for the shift under which the most
// pixels agree (every third pixel of every third line is compared).
struct Shift {
  int dx = 0, dy = 0;
  double match = 0;
};
Shift PlayfieldShift(const host::Picture& a, const host::Picture& b) {
  Shift best;
  for (int dy = -8; dy <= 8; ++dy) {
    for (int dx = -250; dx <= 250; ++dx) {
      int same = 0, total = 0;
      for (int y = 8; y < 150; y += 3) {
        const int ya = y + dy;
        if (ya < 0 || ya >= 160) continue;
        for (int x = 0; x < b.width; x += 3) {
          const int xa = x + dx;
          if (xa < 0 || xa >= a.width) continue;
          ++total;
          same += a.rgb[std::size_t(ya) * a.width + xa] == b.rgb[std::size_t(y) * b.width + x] ? 1 : 0;
        }
      }
      if (total < 2000) continue;
      const double match = double(same) / total;
      if (match > best.match) best = {dx, dy, match};
    }
  }
  return best;
}

// The share of pixels within the rows [top, bottom) that differ.
double DifferingShare(const host::Picture& a, const host::Picture& b, int top, int bottom) {
  int differ = 0, total = 0;
  for (int y = top; y < bottom && y < a.height && y < b.height; ++y)
    for (int x = 0; x < a.width && x < b.width; ++x, ++total)
      differ += a.rgb[std::size_t(y) * a.width + x] != b.rgb[std::size_t(y) * b.width + x] ? 1 : 0;
  return total == 0 ? 0 : double(differ) / total;
}

class MainRoad : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!fs::exists(fs::path(VELDO_TEST_DATA) / "l3_dta" / "pics.fil"))
      GTEST_SKIP() << "the data set holds no level 3 tile sheets";
  }
};

TEST_F(MainRoad, PlaysEndsWithEscAndStartsTheNextGame) {
  testutil::TempDir dir;
  const fs::path a = dir.path();
  const fs::path script = a / "input.txt";
  std::ofstream(script) << Script(a);
  const Result r = RunProgram("--headless --start-level 3 --start-position 2 --sound none --retraces 3000 --data " +
                              std::string(VELDO_TEST_DATA) + " --script " + script.string());
  EXPECT_EQ(r.code, 0) << r.out.substr(0, 400);
  EXPECT_TRUE(r.out.empty()) << r.out.substr(0, 400);
  for (const Shot& shot : kShots) {
    const std::string name = std::string(shot.name) + ".png";
    EXPECT_FALSE(formats::ReadBinaryFile(a / name).empty()) << name;
  }

  const host::Picture start = Load(a / "01_start.png");
  const host::Picture walked = Load(a / "02_walked_right.png");
  const host::Picture left = Load(a / "06_walked_left.png");
  const host::Picture duck = Load(a / "07_duck.png");
  const host::Picture between = Load(a / "08_between_games.png");
  const host::Picture next = Load(a / "09_next_game.png");
  ASSERT_EQ(start.height, 200);
  // The playfield moved while the hero walked, in both directions, on the
  // same level. Walking right for 100 frames from rest pans the view by well
  // over 100 pixels (the hero first moves 8 steps on the screen, then the view
  // follows at one and then two pixels a step); walking left pans it back.
  // The shift explains nearly the whole playfield: only the stalker pair,
  // which keeps pace with the view, changed besides.
  EXPECT_TRUE(RowsDiffer(start, walked, 0, 160));
  EXPECT_TRUE(RowsDiffer(walked, left, 0, 160));
  const Shift right_walk = PlayfieldShift(start, walked);
  EXPECT_GE(right_walk.dx, 100);
  EXPECT_EQ(right_walk.dy, 0);
  EXPECT_GE(right_walk.match, 0.93);  // the stalker pair keeps pace with the view
  const Shift left_walk = PlayfieldShift(left, duck);
  EXPECT_LT(left_walk.dx, 0);
  EXPECT_EQ(left_walk.dy, 0);
  EXPECT_GE(left_walk.match, 0.85);
  // The between-games picture is no game frame: it covers the status bar too.
  EXPECT_TRUE(RowsDiffer(start, between, 0, 200));
  EXPECT_TRUE(RowsDiffer(start, between, 160, 200));
  EXPECT_GE(DifferingShare(start, between, 0, 160), 0.5);
  EXPECT_GE(DifferingShare(start, between, 160, 200), 0.5);
  // The next game starts like the first: the same status bar.
  EXPECT_FALSE(RowsDiffer(start, next, 160, 200));
}

}  // namespace
