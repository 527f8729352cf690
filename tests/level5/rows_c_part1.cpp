// What the player sees of two scripted places of level 5's first part, run
// through the part's zones on the generated map: the three hidden walls
// broken by shots, each showing its new block, its burst and its extra, and
// the second pop-up creature below the cabin bursting in two explosions.
#include <utility>
#include <vector>

#include "engine/blocks.h"
#include "level5/objects_rows.h"

namespace level5test {
namespace {

// A hero shot stopping at (x, y) in this frame (the step a wall counts);
// the one stopped the frame before goes on to its explosion.
void ShotStopsAt(int x, int y) {
  if (HeroShotCount > 0) HeroShots[HeroShotCount - 1].impact_phase = 0;
  HeroShots[AddShot(x, y)].impact_phase = -2;
}

const std::vector<ObjectRow>& Rows() {
  static const std::vector<ObjectRow> rows = {
      {"hidden_walls_break_after_their_shots_into_their_new_block_with_a_burst_at_the_spot",
       [] {
         // Once broken, a wall holds its extra from the next frame: 35 lies
         // where it is put; 8 and 12 drop out of theirs at once, 1 line in
         // that frame and 2 in the next.
         View(600, 400);
         struct Wall {
           int column, row;
           std::pair<int, int> opened;  // sheet, block
           int burst, spot_x, spot_y, hits, extra;
           Place first, next;
         } walls[] = {{79, 28, {3, 67}, 213, 776, 429, 2, 35, {774, 428}, {774, 428}},
                      {78, 31, {1, 67}, 214, 765, 471, 3, 8, {770, 493}, {770, 495}},
                      {79, 32, {1, 127}, 215, 773, 487, 3, 12, {768, 481}, {768, 483}}};
         for (const Wall& w : walls) {
           SCOPED_TRACE(w.burst);
           const std::pair<int, int> closed = Cell(w.column, w.row);
           ASSERT_NE(closed, w.opened);
           for (int hit = 1; hit < w.hits; ++hit) {
             ShotStopsAt(w.spot_x, w.spot_y);
             Zones();
             EXPECT_EQ(Cell(w.column, w.row), closed) << hit;
             EXPECT_FALSE(Alive(w.burst)) << hit;
           }
           // Anywhere off the spot a stopping shot counts nothing.
           ShotStopsAt(w.spot_x + 9, w.spot_y);
           Zones();
           EXPECT_EQ(Cell(w.column, w.row), closed);
           ShotStopsAt(w.spot_x, w.spot_y);
           Zones();
           EXPECT_EQ(Cell(w.column, w.row), w.opened);
           ASSERT_TRUE(Alive(w.burst));
           EXPECT_EQ(Place({Xof(w.burst), Yof(w.burst)}), Place({w.spot_x, w.spot_y}));
           EXPECT_EQ(ExtraAt(w.extra), Place({-1, -1}));
           Zones();
           EXPECT_EQ(ExtraAt(w.extra), w.first);
           Zones();
           EXPECT_EQ(ExtraAt(w.extra), w.next);
         }
       }},
      {"second_pop_up_below_the_cabin_bursts_in_its_two_explosions_after_its_fourth_hit",
       [] {
         View(1200, 450);
         objecttest::RunUntil([] { return Alive(7132); }, 300, Zones);
         ASSERT_TRUE(Alive(7132));
         S(kPopUp4Hits) = 4;
         Zones();
         EXPECT_FALSE(Alive(7132));
         ASSERT_TRUE(Alive(246));
         ASSERT_TRUE(Alive(500));
         EXPECT_EQ(Place({Xof(246), Yof(246)}), Place({1236, 552}));
         EXPECT_EQ(Place({Xof(500), Yof(500)}), Place({1244, 550}));
       }},
  };
  return rows;
}

LEVEL5_OBJECT_TABLE(Level5Part1WallsAndPopUp, Part1MapTest, Rows());

}  // namespace
}  // namespace level5test
