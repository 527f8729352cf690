// What the player sees of more of level 5's second-part routines: a goblin's
// thrown arm from a body standing between two units.
// One row per routine. Each frame ends as the draw pass would, with the
// killed sprites taken away.
#include <vector>

#include "level5/part2_fixture.h"
#include "level5/rows_b_rows.h"

namespace level5test {
namespace {

const std::vector<ObjectRow>& Rows() {
  static const std::vector<ObjectRow> rows = {
      {"goblin_arm_leaves_two_pixels_right_of_the_body_whatever_its_fine_x",
       [] {
         // The arm comes 10 units right and 30 lines below the body, 2 pixels
         // further right than the body's own fine x; every 4 pixels of that
         // are 2 whole units, so the arm's pixel is the body's + 22 and its
         // fine x stays below 4.
         for (int fine = 0; fine < 4; ++fine) {
           SCOPED_TRACE(fine);
           ResetSpriteTable();
           AddSprite(7242, 2534, 495);
           AddSprite(7243, 2545, 503, 16, 22);
           SpriteFineX[FindSprite(7242)] = fine;
           GoblinArm(7242, 7243, 7244, 8, 2534, 495);
           ASSERT_TRUE(Alive(7244));
           EXPECT_EQ(Pixel(7244), 2 * 2534 + fine + 22);
           EXPECT_EQ(Xof(7244), 2544 + 2 * ((fine + 2) / 4));
           EXPECT_EQ(Yof(7244), 525);
         }
       }},
  };
  return rows;
}

LEVEL5_OBJECT_TABLE(Level5Part2WalkedObjects, Part2Test, Rows());

}  // namespace
}  // namespace level5test
