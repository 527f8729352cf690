// Level 4's hand-over into level 5, run by level 4's own end (the row's
// check is tests/levels_common/hand_over_check.h).
#include "levels/level4/level4.h"
#include "levels/level4/slots.h"
#include "levels_common/hand_over_check.h"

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

}  // namespace
}  // namespace level4test
