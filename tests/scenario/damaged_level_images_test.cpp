// Damaged images and maps of the levels that keep their images in heap
// blocks: a stop while a level loads them names the file and leaves no block
// behind (the sanitizer build reports any it loses), and a folder in place
// of a file is a file not found.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scenario/damaged_data_util.h"

namespace {

using damaged::Case;
using damaged::DataCopy;
using damaged::Expect;
namespace fs = std::filesystem;

// A stop that names the file and says what is wrong with it.
struct StopCase {
  int level;
  const char* file;  // relative to the data root
  Case damage;
  const char* message;
};

void RunStop(const StopCase& c) {
  SCOPED_TRACE(std::string(c.file) + " " + c.damage.what);
  DataCopy copy;
  ASSERT_TRUE(copy.Damage(c.file, c.damage)) << c.file << " is not in the generated data set";
  const testutil::ProgramResult r =
      damaged::RunBounded("--headless --sound none --retraces 200 --start-level " + std::to_string(c.level) +
                          " --start-position 0 --data '" + copy.root().string() + "'");
  damaged::ExpectOutcome(r, Expect::kStops, fs::path(c.file).filename().string());
  EXPECT_TRUE(damaged::ContainsNoCase(r.out, c.message)) << "expected '" << c.message << "' in:\n"
                                                         << damaged::Tail(r.out);
}

TEST(DamagedLevelImages, ExtraImagesStopByNameAndLoseNoBlock) {
  const Case half{"cut to half", damaged::Half, Expect::kStops};
  const Case folder{"a folder in its place", nullptr, Expect::kStops, true};
  const std::vector<StopCase> cases = {
      {2, "l2_dta/EXTRA02.DTA", half, "File too short: EXTRA02.DTA"},
      {2, "l2_dta/EXTRA09.DTA", folder, "File not found error: EXTRA09.DTA"},
      {2, "l2_dta/EXTRA-35.DTA", half, "File too short: EXTRA-35.DTA"},
      {4, "l4_dta/EXTRA9.dta", folder, "File not found error: EXTRA9.dta"},
      {4, "l4_dta/EXTRA13.dta", half, "File too short: EXTRA13.dta"},
  };
  for (const StopCase& c : cases) RunStop(c);
}

// A damaged header that sized the planes: the stop comes at the next map,
// which is intact, and names the damaged one too.
TEST(DamagedLevelImages, AMapThatSizedThePlanesTooSmallIsNamed) {
  RunStop({4,
           "l4_dta/1wald3.inc",
           {"1 x 65535 blocks", damaged::Header({0x00, 0x01, 0xFF, 0xFF}), Expect::kStops},
           "Map 1wald.inc too large: 680 x 100 blocks, the planes hold 65535 (sized by 1wald3.inc)"});
}

TEST(DamagedLevelImages, AMapFolderIsAFileNotFound) {
  const Case folder{"a folder in its place", nullptr, Expect::kStops, true};
  const Case missing{"missing", nullptr, Expect::kStops};
  for (const Case& c : {folder, missing}) RunStop({2, "l2_dta/level3b.inc", c, "File not found error: level3b.inc"});
}

}  // namespace
