// The fire balls' sound: the part 1 script stops sound 3 once no ball of the
// upper storey or the target room shows on the screen.
#include "house_fixture.h"

namespace level3test {
namespace {

class FireSoundRows : public HouseTest {};

TEST_F(FireSoundRows, SoundThreeStopsOnlyInsideTheStoreyWithNoBallOnScreen) {
  struct Case {
    int view_x, view_y;
    bool stops;
  };
  // The balls leave cells far east of these views, off the screen.
  for (const Case c : {Case{1600, 600, false}, Case{1601, 600, true}, Case{1700, 600, true}}) {
    SCOPED_TRACE(c.view_x);
    for (int i = SpriteCount - 1; i >= 0; --i) RemoveSpriteAt(i);
    Silence();
    PlayEffect(3, 0, 0, 64);
    ASSERT_TRUE(IsSamplePlaying(3));
    View(c.view_x, c.view_y);
    Frame();
    EXPECT_EQ(!IsSamplePlaying(3), c.stops);
  }
}

}  // namespace
}  // namespace level3test
