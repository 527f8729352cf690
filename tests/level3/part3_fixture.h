// The fixture of the end room's tests: the second part's fixture in the third
// part, with samples for the effects the end room plays and the hero placed
// far from everything.
#pragma once
#include <algorithm>
#include <vector>

#include "levels/level3/level3_private.h"
#include "levels/level3/part3.h"
#include "part2_fixture.h"

namespace level3test {

class EndRoomTest : public Part2Test {
 protected:
  void SetUp() override {
    Part2Test::SetUp();
    LEVELPART = 3;
    for (int id : {22, 23, 24, 25, 134}) SampleTable[id] = {effect_, std::int32_t(sizeof effect_)};
    Energy = 5000;
    MaxEnergy = 5000;
    HeroAway();
    // Images of their own for the crushers, the chain, the projectile, the
    // wall (both facings) and the drops, so that the looks can be told apart.
    for (int slot : {49, 173, 322, 323}) ImageSlots[slot] = rulestest::Image(16, 16, slot % 200 + 1);
    for (int slot = 91; slot <= 98; ++slot) {
      ImageSlots[slot] = rulestest::Image(16, 32, slot);
      ImageSlots[slot + kImageSlotsPerTable] = rulestest::Image(16, 32, slot + 100);
    }
    for (int slot = 258; slot <= 321; ++slot) {
      ImageSlots[slot] = rulestest::Image(16, 16, slot - 100);
      ImageSlots[slot + kImageSlotsPerTable] = rulestest::Image(16, 16, slot - 200);
    }
  }
  // The effect ids on the effect channels now.
  static std::vector<int> Playing() {
    std::vector<int> ids;
    for (int c = 1; c <= kMixChannelCount; ++c)
      if (MixChannels[c].sampleId >= 0 && MixChannels[c].sampleId < 9999) ids.push_back(MixChannels[c].sampleId);
    std::sort(ids.begin(), ids.end());
    return ids;
  }
};

}  // namespace level3test
