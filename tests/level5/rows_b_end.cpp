// What the player sees of the end room's mines, run as the end fight's
// script places them: each mine where it lies, its burst when it is hit and
// its four splinters flying out and bursting one after the other.
// Each frame ends as the draw pass would, with the killed sprites taken
// away.
#include <vector>

#include "level5/rows_b_rows.h"

namespace level5test {
namespace {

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
};

void EndFrame() {
  Level5EndFight();
  objecttest::Reap();
}

const std::vector<ObjectRow>& Rows() {
  static const std::vector<ObjectRow> rows = {
      {"end_room_mines_lie_at_their_places_and_burst_into_four_splinters_with_their_own_keys",
       [] {
         // A hit mine bursts where it lies; its splinters leave from
         // (x + 3, y + 2), (x + 14, y + 3), (x, y + 14) and (x + 14, y + 14),
         // 4 units and 2 lines a frame outwards, and burst in the order
         // fourth, first, second, third (the 8th, 9th, 12th and 13th frame).
         struct Mine {
           int key, x, y;
           Slot state;
           int burst;
         } mines[] = {
             {7329, 222, 335, kEndMine1, 200}, {7334, 250, 288, kEndMine2, 205}, {7339, 274, 241, kEndMine3, 210}};
         View(100, 100);
         EndFrame();
         for (const Mine& m : mines) {
           SCOPED_TRACE(m.key);
           ASSERT_TRUE(Alive(m.key));
           EXPECT_EQ(Place({Xof(m.key), Yof(m.key)}), Place({m.x, m.y}));
         }
         for (const Mine& m : mines) {
           SCOPED_TRACE(m.key);
           S(m.state) = 1;
           int frame = 0;
           auto step = [&frame] {
             ++frame;
             EndFrame();
           };
           const std::vector<FirstShow> want = {{m.burst, 1, {m.x, m.y}},
                                                {m.burst + 4, 8, {m.x + 38, m.y + 26}},
                                                {m.burst + 1, 9, {m.x - 25, m.y - 12}},
                                                {m.burst + 2, 12, {m.x + 54, m.y - 17}},
                                                {m.burst + 3, 13, {m.x - 44, m.y + 36}}};
           EXPECT_EQ(FirstShows(m.burst, m.burst + 4, 15, step, [&frame] { return frame; }), want);
           EXPECT_FALSE(Alive(m.key));
         }
       }},
  };
  return rows;
}

LEVEL5_OBJECT_TABLE(Level5EndRoomMines, EndRoomTest, Rows());

}  // namespace
}  // namespace level5test
