// The fixture of the tests of level 5's end room (its fourth part).
#pragma once
#include "level5/objects_rows.h"
#include "levels/level5/level5_private.h"

namespace level5test {

// The end room, its slots cleared, the view short of the bomb's line.
class EndRoomTest : public ObjectTest {
 protected:
  void SetUp() override {
    ObjectTest::SetUp();
    if (IsSkipped()) return;
    for (Slot s = kEndMine1; s <= kFinalBurstsB; s = s + 1) S(s) = 0;
    LEVELPART = 4;
    HeroAlive = 1;
  }
  // The arena locked, the arrows done: the octopus's part of the frame.
  static void Arena() {
    S(kEndStage) = -100;
    S(kArrowDrops) = -1;
  }
};

}  // namespace level5test
