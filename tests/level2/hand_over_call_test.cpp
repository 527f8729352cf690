// Level 2's hand-over into level 3, run by level 2's own end (the row's
// check is tests/levels_common/hand_over_check.h).
#include "engine/game_state.h"
#include "levels/level2/level2.h"
#include "levels/level2/slots.h"
#include "levels_common/hand_over_check.h"

namespace level2test {
namespace {

using namespace handovertest;

// Level 2 part 2: the end counter past 50 and the bonus count finished.
void EndOfPart2() {
  S(kBonusWait) = 51;
  BonusCountState = -1;
  Level2Part2();
}

TEST(Level2HandOverCall, Level2sEndStartsLevel3FromTheHandOversValuesNotLevel2s) {
  ExpectHandOver({.from_level = 2,
                  .from_start = 2,
                  .from_part = 2,
                  .from_folder = "L2_DTA",
                  .end = EndOfPart2,
                  .level = 3,
                  .folder = "L3_DTA",
                  .start_position = 0,
                  .camera_mode = 1,
                  .add_veh_x = 0,
                  .add_veh_y = 0,
                  .idle = IdleReset::kBeforePartStart,
                  .bonus_count_state = 1,
                  .edge_x = 183,
                  .edge_y = 1106,
                  .map_width = 520,
                  .sheets = 4});
}

}  // namespace
}  // namespace level2test
