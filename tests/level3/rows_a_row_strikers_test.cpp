// The strikers under the two falling rows of the lower floor: once a row has
// fallen, its striker waits (50 frames under row A, 60 under row B), comes
// at line 1638 below where its row lay, rises 2 lines a frame to line 1420,
// strikes and is gone for its pause (100 and 90 frames) before it comes
// again.
#include <ostream>
#include <vector>

#include "house_fixture.h"
#include "levels_common/object_watch.h"

namespace level3test {
namespace {

struct Picks {
  int pick_a, pick_b, a, b;
};
void PrintTo(const Picks& p, std::ostream* os) { *os << "picks " << p.pick_a << "," << p.pick_b; }

class RowStrikerRows : public HouseTest, public ::testing::WithParamInterface<Picks> {};

TEST_P(RowStrikerRows, EachStrikerComesAfterItsWaitRisesStrikesAndPauses) {
  const Picks c = GetParam();
  V(kFallingRowAPickVar) = c.pick_a;
  V(kFallingRowBPickVar) = c.pick_b;
  S(kFallingRowATrigger) = -1;  // both rows have fallen
  S(kFallingRowBTrigger) = -1;
  const auto frame = [] {
    View(1400, 1400);
    Part1LowerFloor();
    objecttest::Reap();
  };
  struct Striker {
    int key, x, wait, pause;
  };
  const Striker strikers[] = {{6407, 1380 - c.a, 50, 100}, {6408, 1430 - c.b, 60, 90}};
  struct Seen {
    int made = 0, gone = 0, again = 0;
    objecttest::Place at{};
    std::vector<int> ys;
  };
  Seen seen[2];
  for (int n = 1; n <= 400; ++n) {
    frame();
    for (int i = 0; i < 2; ++i) {
      Seen& w = seen[i];
      const bool alive = objecttest::Alive(strikers[i].key);
      if (alive && w.made == 0) {
        w.made = n;
        w.at = {X(strikers[i].key), Y(strikers[i].key)};
      } else if (alive && w.gone == 0 && w.ys.size() < 3) {
        w.ys.push_back(Y(strikers[i].key));
      } else if (!alive && w.made != 0 && w.gone == 0) {
        w.gone = n;
      } else if (alive && w.gone != 0 && w.again == 0) {
        w.again = n;
      }
    }
  }
  for (int i = 0; i < 2; ++i) {
    const Striker& s = strikers[i];
    const Seen& w = seen[i];
    SCOPED_TRACE(s.key);
    EXPECT_EQ(w.made, s.wait + 1);
    // Made at line 1638 and already 2 lines up in its first frame.
    EXPECT_EQ(w.at, (objecttest::Place{s.x, 1636}));
    EXPECT_EQ(w.ys, (std::vector<int>{w.at.y - 2, w.at.y - 4, w.at.y - 6}));  // 2 lines a frame
    // At line 1420 after 108 more frames; it strikes for 10 frames and is
    // gone in the tenth.
    EXPECT_EQ(w.gone, w.made + 108 + 10);
    EXPECT_EQ(w.again, w.gone + s.pause + 1);
  }
}

INSTANTIATE_TEST_SUITE_P(ByFormation, RowStrikerRows,
                         ::testing::Values(Picks{0, 0, 0, 0}, Picks{1, 1, 8, 8}, Picks{3, 2, -8, -8}));

}  // namespace
}  // namespace level3test
