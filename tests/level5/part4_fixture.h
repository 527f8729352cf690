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

// The end room's arena, locked and without its arrows, the octopus fighting
// at (380, 130): there it turns in both axes in its first frame, so its
// shot leaves from (408, 177).
class EndShotTest : public EndRoomTest {
 protected:
  void SetUp() override {
    EndRoomTest::SetUp();
    if (IsSkipped()) return;
    Arena();
    S(kOctopusPhase) = 1;
    AddSprite(7820, 380, 130, 140, 112);
  }
};

}  // namespace level5test
