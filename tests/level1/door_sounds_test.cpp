// The doors of level 1 as the player hears and sees them: the door sound
// starts on a door's first stage steps only, and the honey's door leaves
// the marks of its way dark.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/blocks.h"
#include "engine/extras.h"
#include "level1_fixture.h"
#include "levels_common/object_watch.h"
#include "platform/sample_tables.h"
#include "sound/channels.h"
#include "tombs_fixture.h"

namespace level1test {
namespace {

// The door sound can be heard: a sound card and a silent sample under 40.
void DoorSoundAudible() {
  static std::uint8_t silence[4000] = {};
  SoundCard = 2;
  SampleTable[40] = {silence, std::int32_t(sizeof silence)};
}

// The counter values of `counter` on the frames that start the door sound;
// the sound is stopped after each frame, so a later start shows again.
std::vector<int> CountsHeard(Slot counter, int frames, const std::function<void()>& frame) {
  std::vector<int> heard;
  for (int f = 0; f < frames; ++f) {
    const int n = S(counter);
    frame();
    if (SampleChannel(40) != -1) heard.push_back(n);
    StopSample(40);
  }
  return heard;
}

struct DoorRow {
  std::string name;
  Slot counter;
  int start;  // the counter's value before the first frame
  std::function<void()> setup;
  std::function<void()> frame;
  int frames;
  std::vector<int> heard;
};

void VillageFrame(int x, int y) {
  EdgeXAbsPos = x;
  EdgeYAbsPos = y;
  BlockReplaceCount = 0;
  Level1Part1();
  objecttest::Reap();
}

TEST_F(Level1ObjectTest, VillageDoorsSoundOnTheirFirstStagesOnly) {
  const std::vector<DoorRow> rows = {
      // R4 comes down on counts 0, 5, 10, 15; heard on 5 and 10 from count 1.
      {"door_R4", kDoorR4, 1, [] { S(kSpellDoor) = -1; }, [] { VillageFrame(690, 700); }, 20, {5, 10}},
      // S3 in the lower village sinks on counts 1, 6, 11, 16.
      {"door_S3", kLowerDoor, 1, [] {}, [] { VillageFrame(690, 700); }, 20, {1, 6, 11}},
      // The medicine man's door S2 sinks on counts 1, 6, 11, 16.
      {"spell_door_S2",
       kSpellDoor,
       1,
       [] {
         S(kDoorR4) = -1;
         S(kDoorS6) = -1;
       },
       [] { VillageFrame(690, 700); },
       20,
       {1, 6, 11}},
      // Key door 1 sinks on counts 0, 5, 10, 15, 20 with its key carried.
      {"key_door_1_opening", kKeyDoorA, 0, [] { StoreExtra(16); }, [] { VillageFrame(1330, 162); }, 25, {0, 5, 10}},
      // The same door rising behind the hero on counts -1, -6, -11, -16, -21.
      {"key_door_1_closing", kKeyDoorA, -1, [] {}, [] { VillageFrame(1360, 162); }, 25, {-1, -6, -11}},
  };
  for (const DoorRow& r : rows) {
    SCOPED_TRACE(r.name);
    SpriteCount = 0;
    for (int i = 0; i < kScriptSlotCount; ++i) ScriptSlots[i] = 0;
    S(kPart1Phase) = 1;
    DoorSoundAudible();
    r.setup();
    S(r.counter) = r.start;
    EXPECT_EQ(CountsHeard(r.counter, r.frames, r.frame), r.heard);
  }
}

// Above the tombs: the honey's door and the well's door sink on counts 1,
// 4, 7 (and 10), each stage with the door sound; below them the trial's
// doors.
TEST_F(TombsFixture, TombDoorsSoundOnEachStage) {
  const std::vector<DoorRow> rows = {
      {"honey_door_S7", kHoneyDoor, 1, [] { S(kBeeState) = 3; }, [] { Upper(1420, 440); }, 12, {1, 4, 7}},
      {"well_door", kWellDoor, 1, [] {}, [] { Upper(860, 1180); }, 14, {1, 4, 7, 10}},
      // The trial's two doors rise together on counts 0, 5, 10 and sink
      // back on the same counts after the shots: one sound a stage.
      {"trial_doors_rising", kTrialDoor, 0, [] { S(kTrialState) = 1; }, [] { Lower(1700, 2042); }, 16, {0, 5, 10}},
      {"trial_doors_sinking", kTrialDoor, 0, [] { S(kTrialState) = 5; }, [] { Lower(1700, 2042); }, 16, {0, 5, 10}},
  };
  for (const DoorRow& r : rows) {
    SCOPED_TRACE(r.name);
    for (int i = 0; i < kScriptSlotCount; ++i) ScriptSlots[i] = 0;
    DoorSoundAudible();
    r.setup();
    S(r.counter) = r.start;
    EXPECT_EQ(CountsHeard(r.counter, r.frames, r.frame), r.heard);
    EXPECT_EQ(S(r.counter), -1);  // open for good
  }
}

// While the honey's door opens, the marks of its way are dark on every
// frame, also when their blink had just lit them.
TEST_F(TombsFixture, HoneyDoorOpeningLeavesTheMarksOfItsWayDark) {
  S(kBeeState) = 3;
  S(kHoneyDoor) = 1;
  const Cell lit_a{7, 44}, lit_b{7, 5}, dark_a{8, 33}, dark_b{8, 13};
  for (int f = 0; f < 7; ++f) {
    SCOPED_TRACE(f);
    ReplaceBlock(99, 65, lit_a.sheet, lit_a.tile);
    ReplaceBlock(129, 64, lit_b.sheet, lit_b.tile);
    Upper(1420, 440);
    EXPECT_EQ(MapCell(99, 65), dark_a);
    EXPECT_EQ(MapCell(129, 64), dark_b);
  }
  EXPECT_EQ(S(kHoneyDoor), -1);
}

}  // namespace
}  // namespace level1test
