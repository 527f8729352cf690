// The hand-over from level 1 into level 2, run by level 1's own end, and the
// level kit's last step of every hand-over.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/game_state.h"
#include "levels/common/enter_level.h"
#include "levels/level1/level1.h"
#include "levels_common/hand_over_check.h"
#include "machine/dos.h"
#include "platform/common_data.h"
#include "platform/modex.h"
#include "platform/realmode.h"

namespace handovertest {
namespace {

// Level 1 part 3: the bonus count after the thanks has finished.
void EndOfPart3() {
  BonusCountState = -1;
  Level1Part3();
}

TEST(HandOver, Level1sEndStartsLevel2FromTheHandOversValuesNotLevel1s) {
  ExpectHandOver({.from_level = 1,
                  .from_start = 11,
                  .from_part = 3,
                  .from_folder = "L1_OLD",
                  .end = EndOfPart3,
                  .level = 2,
                  .folder = "L2_DTA",
                  .start_position = 0,
                  .camera_mode = kLeftCameraMode,
                  // Level 1's free mode goes on: the part start's fade-in
                  // scrolls the view one step and the hero's offset with it.
                  .add_veh_x = kLeftAddVehX - 1,
                  .add_veh_y = kLeftAddVehY,
                  .idle = IdleReset::kAfterPartStart,
                  .bonus_count_state = 1,
                  .edge_x = 155 + 1,
                  .edge_y = 226,
                  .map_width = 320,
                  .sheets = 6});
}

// The entry's last step: whatever part the entered level's init hook chose,
// the level goes on in its first. No level's hand-over keeps a start position
// that moves the entered level on (levels 1 and 2 clear it, level 5's init
// hook acts only on a start of level 5 itself), so this entry keeps level 2's
// second start, which moves level 2 to its second part.
TEST(HandOver, AnEntryEndsInTheFirstPartWhateverPartTheInitHookChose) {
  GeneratedDataMachine machine;
  ASSERT_TRUE(machine.arenas());
  ASSERT_TRUE(vpc::DosChDir("\\l1_DTA"));
  CrtcPort = PeekWord(0, 0x463);
  InitModeX();
  SetLineWidth(108);
  LoadCommonData();
  CommonDataFill = MegaFill;
  LevelNumber = 1;
  LEVELPART = 3;
  StartPosition = 2;
  PartStartWatch watch(2);
  Watched(watch, [] { EnterLevel({.level = 2, .hand_over = true}); });
  ASSERT_EQ(watch.parts_seen, std::set<int>{2}) << "the part the init hook chose";
  EXPECT_EQ(LEVELPART, 1);
}

}  // namespace
}  // namespace handovertest
