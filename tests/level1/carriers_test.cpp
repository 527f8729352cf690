// The lifts of the lower tombs that carry the hero standing on them: the view
// goes along with a lift only while the lift's front stands in the hero's
// band (from the view: the arrow room's lift 58..78 units across, the
// shuttles 54..82, and 106..107 lines down), a unit a frame its way.
#include "tombs_fixture.h"

namespace level1test {
namespace {

class Carriers : public TombsFixture {};

TEST_F(Carriers, TheViewGoesWithALiftOnlyWhileItsFrontIsInTheHerosBand) {
  struct Carrier {
    const char* name;
    int front, y;  // the front's key and line
    int far_x;     // a view in the zone but far from it
    Slot wait, direction;
    int low, high;  // the band across
  } carriers[] = {
      {"arrow room lift", 4116, 2340, 1000, kArrowLiftWait, kArrowLiftDirection, 58, 78},
      {"first shuttle", 4118, 2452, 1200, kShuttlePauseFirst, kShuttleDirectionFirst, 54, 82},
      {"second shuttle", 4016, 2452, 1200, kShuttlePauseFirst + 1, kShuttleDirectionFirst + 1, 54, 82},
      {"third shuttle", 4052, 2452, 1200, kShuttlePauseFirst + 2, kShuttleDirectionFirst + 2, 54, 82},
  };
  for (const Carrier& c : carriers) {
    struct Case {
      int dx, dy;  // the front after its step, from the view
      bool carried;
    } cases[] = {
        {c.low, 106, true},       {c.high, 107, true}, {c.low - 1, 106, false},
        {c.high + 1, 106, false}, {c.low, 105, false}, {c.high, 108, false},
    };
    for (const Case& k : cases) {
      SCOPED_TRACE(testing::Message() << c.name << " at " << k.dx << ", " << k.dy);
      // The lift made and set moving left; its front's x after a frame's
      // step, seen from afar.
      const auto made = [&c] {
        SpriteCount = 0;
        PlacedExtraCount = 0;
        for (int i = 0; i < kScriptSlotCount; ++i) ScriptSlots[i] = 0;
        Lower(c.far_x, c.y - 106);
        S(c.wait) = 0;
        S(c.direction) = 0;
      };
      made();
      ASSERT_GE(FindSprite(c.front), 0);
      const int before = SpriteX[FindSprite(c.front)];
      Lower(c.far_x, c.y - 106);
      const int front_after = SpriteX[FindSprite(c.front)];
      EXPECT_LT(front_after, before);
      EXPECT_EQ(EdgeXAbsPos, c.far_x);
      made();
      const int view_x = front_after - k.dx;
      Lower(view_x, c.y - k.dy);
      EXPECT_EQ(SpriteX[FindSprite(c.front)], front_after);
      EXPECT_EQ(EdgeXAbsPos, k.carried ? view_x - 1 : view_x);
    }
  }
}

}  // namespace
}  // namespace level1test
