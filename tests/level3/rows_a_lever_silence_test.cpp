// The lever of the lower floor, pulled with fire from its spot: its own
// sound 48 plays, and sounds 0 and 45 are silenced in that frame and in the
// ten frames after it, as the part 1 script runs.
#include <vector>

#include "house_fixture.h"

namespace level3test {
namespace {

class LeverSilenceRows : public HouseTest {};

TEST_F(LeverSilenceRows, PullingTheLeverSilencesSoundsZeroAndFortyFiveForTenFrames) {
  SampleTable[0] = SampleTable[45];
  const auto start = [] {
    for (int id : {0, 45})
      if (IsSamplePlaying(id) == 0) PlayEffect(id, 0, 0, 64);
  };
  View(480, 1290);
  JoyFire1 = 1;  // fire not pressed: nothing happens
  start();
  Frame();
  EXPECT_EQ(S(kLeverPulled), 0);
  EXPECT_EQ(IsSamplePlaying(45), 1);
  EXPECT_EQ(IsSamplePlaying(0), 1);
  JoyFire1 = 0;
  Frame();
  JoyFire1 = 1;
  EXPECT_EQ(S(kLeverPulled), 1);
  EXPECT_EQ(IsSamplePlaying(48), 1);
  EXPECT_EQ(IsSamplePlaying(45), 0);
  EXPECT_EQ(IsSamplePlaying(0), 0);
  // Started again each frame, both are stopped for ten more frames.
  std::vector<int> silent;  // frames after the pull in which 45 and 0 were stopped
  for (int n = 1; n <= 13; ++n) {
    Silence();
    start();
    Frame();
    if (IsSamplePlaying(45) == 0 && IsSamplePlaying(0) == 0) silent.push_back(n);
    else EXPECT_EQ(IsSamplePlaying(45) + IsSamplePlaying(0), 2) << n;
  }
  EXPECT_EQ(silent, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
}

}  // namespace
}  // namespace level3test
