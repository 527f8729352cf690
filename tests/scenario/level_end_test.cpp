// A game ended with Esc in each level that plays in a folder of its own:
// the between-games picture is read from the folder the game ended in, and
// the next game starts. Run as a separate process on the generated data.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "host/snapshot.h"
#include "test_util.h"

namespace {

namespace fs = std::filesystem;

// The between-games picture has faded in fully 110 retraces after Esc; the
// next game runs well before 500 retraces after it.
constexpr int kStartShot = 150, kEsc = 300, kBetweenShot = 410, kNextShot = 800;

host::Picture Load(const fs::path& file) {
  host::Picture picture;
  EXPECT_TRUE(host::ReadPng(file.string(), &picture)) << file;
  return picture;
}

// The share of pixels within the rows [top, bottom) that differ.
double DifferingShare(const host::Picture& a, const host::Picture& b, int top, int bottom) {
  int differ = 0, total = 0;
  for (int y = top; y < bottom && y < a.height && y < b.height; ++y)
    for (int x = 0; x < a.width && x < b.width; ++x, ++total)
      differ += a.rgb[std::size_t(y) * a.width + x] != b.rgb[std::size_t(y) * b.width + x] ? 1 : 0;
  return total == 0 ? 1 : double(differ) / total;
}

// The program runs without the sanitizer's leak report at its end: this
// test is about the way from one game to the next, and blocks a level keeps
// to the end of the program are for the loaders' own tests.
struct NoLeakReport {
  NoLeakReport() {
    const char* old = std::getenv("ASAN_OPTIONS");
    had_ = old != nullptr;
    if (had_) old_ = old;
    setenv("ASAN_OPTIONS", (had_ && !old_.empty() ? old_ + ":" : std::string()).append("detect_leaks=0").c_str(), 1);
  }
  ~NoLeakReport() {
    if (had_) setenv("ASAN_OPTIONS", old_.c_str(), 1);
    else unsetenv("ASAN_OPTIONS");
  }
  bool had_ = false;
  std::string old_;
};

TEST(LevelEnd, EscShowsTheBetweenGamesPictureAndStartsTheNextGameInEveryLevelFolder) {
  const NoLeakReport no_leak_report;
  testutil::TempDir dir;
  host::Picture between_first;
  for (int level : {1, 2, 4}) {
    SCOPED_TRACE("level " + std::to_string(level));
    const fs::path out = dir / std::to_string(level);
    fs::create_directories(out);
    std::string script;
    script += std::to_string(kStartShot) + " snapshot " + (out / "start.png").string() + "\n";
    script += std::to_string(kEsc) + " key down esc\n" + std::to_string(kEsc + 6) + " key up esc\n";
    script += std::to_string(kBetweenShot) + " snapshot " + (out / "between.png").string() + "\n";
    script += std::to_string(kNextShot) + " snapshot " + (out / "next.png").string() + "\n";
    testutil::WriteFile(out / "input.txt", script);
    const testutil::ProgramResult r = testutil::RunProgram(
        "--headless --start-level " + std::to_string(level) + " --start-position 0 --sound none --retraces " +
        std::to_string(kNextShot + 10) + " --data '" + std::string(VELDO_TEST_DATA) + "' --script '" +
        (out / "input.txt").string() + "'");
    ASSERT_EQ(r.code, 0) << r.out.substr(0, 400);
    EXPECT_TRUE(r.out.empty()) << r.out.substr(0, 400);

    const host::Picture start = Load(out / "start.png");
    const host::Picture between = Load(out / "between.png");
    const host::Picture next = Load(out / "next.png");
    ASSERT_EQ(start.height, 200);
    ASSERT_EQ(between.height, 200);
    // The between-games picture covers playfield and status bar alike, and
    // it is the same picture whichever level ended.
    EXPECT_GE(DifferingShare(start, between, 0, 160), 0.5);
    EXPECT_GE(DifferingShare(start, between, 160, 200), 0.5);
    if (between_first.rgb.empty()) between_first = between;
    else EXPECT_EQ(DifferingShare(between_first, between, 0, 200), 0.0);
    // The next game runs: no longer the between-games picture, and the
    // status bar of the first game (its counters may have moved).
    EXPECT_GE(DifferingShare(between, next, 0, 200), 0.5);
    EXPECT_LT(DifferingShare(start, next, 160, 200), 0.05);
  }
}

}  // namespace
