// The end of level 4: the count after the final arena, and the hand-over to
// level 5 (the shared check of a hand-over is
// tests/levels_common/hand_over_check.h).
#include <gtest/gtest.h>

#include <filesystem>
#include <utility>
#include <vector>

#include "engine/extras.h"
#include "levels/level4/level4.h"
#include "levels/level4/slots.h"
#include "levels_common/hand_over_check.h"
#include "levels_common/object_watch.h"
#include "part3_fixture.h"
#include "platform/arena.h"
#include "platform/modex.h"
#include "platform/pictures.h"

namespace level4test {
namespace {

using namespace handovertest;

// Level 4 part 3: the end count at its last frame (the frame that raises
// it to 40 hands over).
void EndOfPart3() {
  S(kEndCountSlot) = 39;
  Level4Part3();
}

TEST(Level4HandOverCall, Level4sEndStartsLevel5FromTheHandOversValuesNotLevel4s) {
  ExpectHandOver({.from_level = 4,
                  .from_start = 12,
                  .from_part = 3,
                  .from_folder = "L4_DTA",
                  .end = EndOfPart3,
                  .level = 5,
                  .folder = "L5_DTA",
                  .start_position = kLeftStartPosition,
                  .camera_mode = 1,
                  .add_veh_x = 0,
                  .add_veh_y = 0,
                  .idle = IdleReset::kUntouched,
                  .bonus_count_state = 1,
                  .edge_x = 126,
                  .edge_y = 226,
                  .map_width = 500,
                  .sheets = 6});
}

const char* Level4SheetNameForTest(int s) {
  static const char* const kNames[9] = {"1rel.pcx",   "1unr.pcx",   "2rel.pcx",   "unrel1.pcx", "unrel2.pcx",
                                        "unrel3.pcx", "unrel4.pcx", "unrel5.pcx", "unrel6.pcx"};
  return kNames[s];
}

TEST_F(Level4Part3Test, TheEndCountHoldsTheFrameAndAMissingNextFolderStops) {
  S(kEndCountSlot) = 1;
  View(4800, 658);
  for (int i = 0; i < 38; ++i) {
    Frame();
    EXPECT_FALSE(Has(1090)) << "no other step runs while the count runs";
  }
  EXPECT_EQ(S(kEndCountSlot), 39);
  const std::string out = ExpectFatalStop([] { Level4Part3(); });
  EXPECT_NE(out.find("File not found error: l5_dta"), std::string::npos) << out;
  EXPECT_EQ(LevelNumber, 4) << "stopped before the level changed";
}

// The hand-over: level 4's sheets, slots and extra images released, the
// next level's folder, sheets 0..5, images and map loaded, its first part
// started; the script's frame ends there.
TEST_F(Level4Part3Test, TheHandOverStartsLevelFiveInItsFirstPart) {
  namespace fs = std::filesystem;
  const fs::path from = fs::path(VELDO_TEST_DATA) / "l5_dta";
  if (!fs::exists(from / "lev51.pcx")) GTEST_SKIP() << "no level 5 data";
  fs::create_directories(fx.root.path() / "l5_dta");
  for (const auto& entry : fs::directory_iterator(from))
    fs::copy_file(entry.path(), fx.root.path() / "l5_dta" / entry.path().filename());
  for (int s = 0; s < 9; ++s) LoadTileSheet(s, Level4SheetNameForTest(s));
  std::uint8_t* const old_sheet = TileSheets[0];
  std::uint8_t* const old_slot = ImageSlots[24];
  std::uint8_t* const old_extra = ExtraImages[15];
  const std::int32_t fill = MegaFill;
  S(kEndCountSlot) = 39;
  View(4900, 658);
  CameraMode = 0;
  Level4Part3();
  EXPECT_TRUE(ReleasedOrHandedOutAgain(old_sheet));
  EXPECT_TRUE(ReleasedOrHandedOutAgain(old_slot));
  EXPECT_TRUE(ReleasedOrHandedOutAgain(old_extra));
  EXPECT_EQ(LevelNumber, 5);
  EXPECT_EQ(LEVELPART, 1);
  EXPECT_EQ(CameraMode, 1);
  for (int s = 0; s < 6; ++s) EXPECT_NE(TileSheets[s], nullptr) << s;
  for (int s = 6; s < 9; ++s) EXPECT_EQ(TileSheets[s], nullptr) << s;
  EXPECT_NE(BlockMap.sheet_plane, nullptr);
  EXPECT_EQ(AddVehX, 0);
  EXPECT_EQ(AddVehY, 0);
  EXPECT_LT(MegaFill, kMegaBufferBytes);
  EXPECT_GT(MegaFill, fill) << "the next level's map planes are new";
}

}  // namespace
}  // namespace level4test
