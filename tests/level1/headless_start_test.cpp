// Level 1 started by the program itself, headless, with the developer start
// options: the village with the status bar, and two later checkpoints.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "host/snapshot.h"
#include "test_util.h"
#include "tools/mkdata/formats/file_io.h"

namespace {

namespace fs = std::filesystem;

constexpr int kShotRetrace = 400;

// The palette index of each colour of the level's palette.
std::map<std::uint32_t, int> PaletteIndex() {
  const formats::Bytes pal = formats::ReadBinaryFile(fs::path(VELDO_TEST_DATA) / "l1_old" / "Pal.dta");
  std::map<std::uint32_t, int> index;
  auto expand = [](int v) { return std::uint32_t((v << 2) | (v >> 4)); };
  for (int i = 255; i >= 0; --i) {
    const std::uint32_t rgb = expand(pal[std::size_t(3 * i)]) << 16 | expand(pal[std::size_t(3 * i + 1)]) << 8 |
                              expand(pal[std::size_t(3 * i + 2)]);
    index[rgb] = i;
  }
  return index;
}

// Pixels of the playfield (rows 0..159) whose colour lies in low..high.
int PlayfieldPixels(const host::Picture& p, const std::map<std::uint32_t, int>& index, int low, int high) {
  int n = 0;
  for (int y = 0; y < 160 && y < p.height; ++y)
    for (int x = 0; x < p.width; ++x) {
      const auto it = index.find(p.rgb[std::size_t(y) * p.width + x]);
      if (it != index.end() && it->second >= low && it->second <= high) ++n;
    }
  return n;
}

bool RowsEqual(const host::Picture& a, const host::Picture& b, int top, int bottom) {
  for (int y = top; y < bottom; ++y)
    for (int x = 0; x < a.width; ++x)
      if (a.rgb[std::size_t(y) * a.width + x] != b.rgb[std::size_t(y) * b.width + x]) return false;
  return true;
}

struct Start {
  const char* name;
  const char* options;
  int low, high;  // the background colours that fill much of the view
};

TEST(Level1Headless, StartsShowTheirOwnPlacesUnderOneStatusBar) {
  const Start starts[] = {
      {"village", "", 160, 175},                        // leaf green of the village sheets
      {"checkpoint3", "--start-position 3", 176, 191},  // the tombs' wood
      {"checkpoint9", "--start-position 9", 176, 191},
  };
  const std::map<std::uint32_t, int> index = PaletteIndex();
  testutil::TempDir dir;
  std::vector<host::Picture> pictures;
  for (const Start& s : starts) {
    const fs::path file = dir / (std::string(s.name) + ".png");
    const testutil::ProgramResult r =
        testutil::RunProgram("--headless --sound none --start-level 1 " + std::string(s.options) + " --retraces " +
                             std::to_string(kShotRetrace + 2) + " --snapshot " + std::to_string(kShotRetrace) + ":" +
                             file.string() + " --data " + std::string(VELDO_TEST_DATA));
    EXPECT_EQ(r.code, 0) << s.name << ": " << r.out.substr(0, 400);
    ASSERT_FALSE(formats::ReadBinaryFile(file).empty()) << s.name;
    host::Picture p;
    ASSERT_TRUE(host::ReadPng(file.string(), &p));
    ASSERT_EQ(p.height, 200);
    EXPECT_GT(PlayfieldPixels(p, index, s.low, s.high), 320 * 160 / 4) << s.name;
    // Floors and walls are in view.
    EXPECT_GT(PlayfieldPixels(p, index, 129, 141), 320) << s.name;
    pictures.push_back(p);
  }
  // One status bar for all; three different views.
  EXPECT_TRUE(RowsEqual(pictures[0], pictures[1], 161, 200));
  EXPECT_TRUE(RowsEqual(pictures[0], pictures[2], 161, 200));
  EXPECT_FALSE(RowsEqual(pictures[0], pictures[1], 0, 160));
  EXPECT_FALSE(RowsEqual(pictures[1], pictures[2], 0, 160));
}

}  // namespace
