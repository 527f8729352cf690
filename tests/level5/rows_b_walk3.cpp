// What the player sees of more of level 5's third-part routines, run as the
// part's script places them: where the scroll stops for the second RS
// creature and goes on again once it is dead; where the swarm spot's four
// extras lie once they have landed.
// One row per routine. Each frame ends as the draw pass would, with the
// killed sprites taken away.
#include <vector>

#include "engine/extras.h"

#include "level5/rows_b_rows.h"

namespace level5test {
namespace {

const std::vector<ObjectRow>& Rows() {
  static const std::vector<ObjectRow> rows = {
      {"second_rs_creature_stops_the_scroll_past_x_3578_and_lets_it_go_once_dead",
       [] {
         // In the last scroll step the view stops once it is past x 3578
         // while the creature lives; with the creature dead it scrolls right
         // again from there.
         struct Case {
           int view_x;
           bool dead;
           int direction_before, direction_after;
         } cases[] = {{3578, false, 1, 1}, {3579, false, 1, -99}, {3578, true, -99, -99}, {3579, true, -99, 1}};
         for (const Case& c : cases) {
           SCOPED_TRACE(testing::Message() << "x " << c.view_x << (c.dead ? ", dead" : ", alive"));
           ResetSpriteTable();
           for (Slot s = kRsFirstPause; s <= kRsSecondState; s = s + 1) S(s) = 0;
           S(kRsFirstState) = -100;
           S(kRsSecondState) = c.dead ? -100 : 0;
           Level5ScrollStep = 11;
           AutoScrollDirection = c.direction_before;
           View(c.view_x, 3150);
           Part3Frame();
           EXPECT_EQ(AutoScrollDirection, c.direction_after);
         }
       }},
      {"swarm_spot_extras_lie_side_by_side_once_landed",
       [] {
         // Landed, bomb 16, energy 12, extra shot 0 and extra 41 lie 8 units
         // apart from x 3774 on line 2540.
         for (Slot s : {kExtra16Hop, kSwarmExtra12Hop, kSwarmExtra0Hop, kExtra41Hop}) S(s) = -1;
         View(3500, 2500);
         Part3Frame();
         struct Lying {
           int kind, x;
         } extras[] = {{16, 3774}, {12, 3782}, {0, 3790}, {41, 3798}};
         for (const Lying& e : extras) {
           SCOPED_TRACE(e.kind);
           const int i = FindPlacedExtra(e.kind);
           ASSERT_GE(i, 0);
           const int sprite = PlacedExtras[i].sprite;
           EXPECT_EQ(Place({SpriteField(SpriteX, sprite), SpriteField(SpriteY, sprite)}), Place({e.x, 2540}));
         }
       }},
  };
  return rows;
}

LEVEL5_OBJECT_TABLE(Level5Part3WalkedObjects, Part3Test, Rows());

}  // namespace
}  // namespace level5test
