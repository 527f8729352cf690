// Sounds that objects of the house's first part start: the growing hazards
// of the lower floor as they come out of the floor and sink back, the witch
// as her fight begins, and the witch's death, count by count.
#include <map>
#include <set>

#include "house_fixture.h"
#include "levels_common/object_watch.h"

namespace level3test {
namespace {

class Part1SoundRows : public HouseTest {};

// The growing hazards (x 426..722 on lines 1420..1482) sound 34 in the frame
// they appear and in the frame they begin to sink, only while one of their
// lower halves is on the screen.
TEST_F(Part1SoundRows, TheGrowingHazardsSoundWhenTheyComeAndSinkOnScreenOnly) {
  const auto run = [](int view_x) {
    std::vector<int> frames;  // frames in which sound 34 started
    for (int n = 1; n <= 40; ++n) {
      Silence();
      View(view_x, 1330);
      Part1LowerFloor();
      if (IsSamplePlaying(34) == 1) frames.push_back(n);
    }
    return frames;
  };
  // On the screen: it appears in frame 1 (phase 0) and sinks at its count 14,
  // after a hold of 25 frames at count 12: frame 1 + 11 + 25 + 2.
  EXPECT_EQ(run(400), (std::vector<int>{1, 39}));
  // Inside their zone but off the screen: silent.
  ResetSpriteTable();
  for (int s = 0; s < kScriptSlotCount; ++s) ScriptSlots[s] = 0;
  EXPECT_EQ(run(1000), std::vector<int>{});
}

// The witch's fight begins at view x 1780 with sound 2, unless the camera
// still leads or shots are flying.
TEST_F(Part1SoundRows, TheWitchsFightBeginsWithSoundTwo) {
  struct Case {
    int view_x, lead, shots;
    bool begins;
  };
  const Case cases[] = {{1780, 0, 0, true}, {1779, 0, 0, false}, {1800, 1, 0, false}, {1800, 0, 1, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.view_x << " lead " << c.lead << " shots " << c.shots);
    ResetSpriteTable();
    HeroShotCount = 0;
    S(kWitchPhaseSlot) = 0;
    View(c.view_x, 1330);
    CameraLead = c.lead;
    if (c.shots != 0) ShotAt(c.view_x + 100, 1400, 1, -1);
    Silence();
    Part1Lair();
    EXPECT_EQ(S(kWitchPhaseSlot), c.begins ? 1 : 0);
    EXPECT_EQ(IsSamplePlaying(2) == 1, c.begins);
  }
  CameraLead = 0;
}

// Her death: the sounds started at each count of her death counter.
TEST_F(Part1SoundRows, TheWitchsDeathSoundsAtItsCounts) {
  SampleTable[207] = SampleTable[22];
  View(1790, 1330);
  S(kWitchPhaseSlot) = 8;
  CreateWitchBody(6037, 6038, 6039, 6040, 6041, 1800, 1430);
  const std::map<int, std::set<int>> want = {{6, {207}},     {12, {25, 22}}, {25, {23, 22}},     {36, {25, 22}},
                                             {48, {23, 24}}, {60, {25, 23}}, {70, {22, 23, 24}}, {80, {22, 25}}};
  std::map<int, std::set<int>> seen;
  for (int count = 1; count <= 91; ++count) {
    Silence();
    Part1Lair();
    objecttest::Reap();
    for (int id : {22, 23, 24, 25, 207})
      if (IsSamplePlaying(id) == 1) seen[count].insert(id);
  }
  EXPECT_EQ(seen, want);
}

}  // namespace
}  // namespace level3test
