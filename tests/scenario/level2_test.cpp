// Level 2 on the generated data, driven headless from its developer starts:
// the normal start, the later place of part 1 on the auto-scrolling route,
// and the start of part 2.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "host/snapshot.h"
#include "test_util.h"

namespace {

namespace fs = std::filesystem;

// Returns true when the sizes differ or any pixel in rows [top, bottom) differs, with bottom
// clipped to the height; with top 0 and bottom 160 on a 200-row picture, only the playfield is
// compared and rows 160 to 199 are left out.
bool RowsDiffer(const host::Picture& a, const host::Picture& b, int top, int bottom) {
  if (a.width != b.width || a.height != b.height) return true;
  for (int y = top; y < bottom && y < a.height; ++y)
    for (int x = 0; x < a.width; ++x)
      if (a.rgb[std::size_t(y) * a.width + x] != b.rgb[std::size_t(y) * b.width + x]) return true;
  return false;
}

// Each test gets its own temporary folder, and each Run call writes its input script and pictures
// into a subfolder named after the run.
class Level2Run : public ::testing::Test {
 protected:
  testutil::TempDir dir;

  void SetUp() override {
    if (!fs::exists(fs::path(VELDO_TEST_DATA) / "l2_dta" / "level3.inc"))
      GTEST_SKIP() << "the data set holds no level 2";
  }

  // Runs level 2 from the start place with the key events and snapshots
  // at the retraces given; returns the folder of the pictures.
  fs::path Run(const std::string& name, int position, std::vector<std::pair<int, std::string>> events,
               std::initializer_list<int> shots, int retraces) {
    const fs::path out = dir / name;
    fs::create_directories(out);
    // Each snapshot is named after its retrace, so a shot at 150 lands in 150.png, the name the
    // tests load.
    for (int r : shots) events.push_back({r, "snapshot " + (out / (std::to_string(r) + ".png")).string()});
    // The stable sort orders the events by retrace and keeps events on the same retrace in the
    // order given.
    std::stable_sort(events.begin(), events.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::string script;
    for (const auto& e : events) script += std::to_string(e.first) + " " + e.second + "\n";
    std::ofstream(out / "input.txt") << script;
    const testutil::ProgramResult r = testutil::RunProgram(
        "--headless --sound none --retraces " + std::to_string(retraces) + " --data " + std::string(VELDO_TEST_DATA) +
        " --start-level 2 --start-position " + std::to_string(position) + " --script " + (out / "input.txt").string());
    EXPECT_EQ(r.code, 0) << r.out.substr(0, 400);
    // Any output at all fails the run; only the first 400 characters are shown.
    EXPECT_TRUE(r.out.empty()) << r.out.substr(0, 400);
    return out;
  }

  static host::Picture Load(const fs::path& file) {
    host::Picture picture;
    // A failed read adds a nonfatal failure and returns the default picture.
    EXPECT_TRUE(host::ReadPng(file.string(), &picture)) << file;
    return picture;
  }
};

TEST_F(Level2Run, TheThreeStartPlacesShowDifferentPlaces) {
  // All three runs last 160 retraces and take one snapshot at 150, so they differ only in the
  // start place.
  const fs::path p0 = Run("p0", 0, {}, {150}, 160);
  const fs::path p1 = Run("p1", 1, {}, {150}, 160);
  const fs::path p2 = Run("p2", 2, {}, {150}, 160);
  const host::Picture a = Load(p0 / "150.png");
  const host::Picture b = Load(p1 / "150.png");
  const host::Picture c = Load(p2 / "150.png");
  ASSERT_EQ(a.height, 200);
  EXPECT_TRUE(RowsDiffer(a, b, 0, 160));
  EXPECT_TRUE(RowsDiffer(a, c, 0, 160));
  EXPECT_TRUE(RowsDiffer(b, c, 0, 160));
}

TEST_F(Level2Run, WalkingRightMovesTheView) {
  // The right key is held from retrace 160 to 400, so shot 150 shows the view before walking and
  // shot 420 shows it after the key is released.
  const fs::path out = Run("walk", 0, {{160, "key down right"}, {400, "key up right"}}, {150, 420}, 430);
  EXPECT_TRUE(RowsDiffer(Load(out / "150.png"), Load(out / "420.png"), 0, 160));
}

}  // namespace
