// The fixture of the tests of level 5's third part: the generated map, the
// part set to 3 and the hero alive; and one frame of the part's script.
#pragma once
#include "level5/objects_rows.h"
#include "levels/level5/level5_private.h"

namespace level5test {

// The third part on the generated map, the hero alive.
class Part3Test : public ObjectTest {
 protected:
  void SetUp() override {
    ObjectTest::SetUp();
    if (IsSkipped()) return;
    LoadTheMap();
    LEVELPART = 3;
    HeroAlive = 1;
  }
};

// One frame of the third part's script, ended as the draw pass would, with
// the killed sprites taken away.
inline void Part3Frame() {
  Level5Part3Steps();
  objecttest::Reap();
}

}  // namespace level5test
