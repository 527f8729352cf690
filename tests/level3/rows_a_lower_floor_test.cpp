// The lower floor's objects as the part 1 script runs them: the floor vents,
// the platform hall's ferries and the two falling rows, each watched from
// where the view stands when the script calls them.
#include <array>
#include <map>
#include <vector>

#include "house_fixture.h"
#include "levels_common/object_watch.h"

namespace level3test {
namespace {

using objecttest::Place;

class LowerFloorRows : public HouseTest {};

// The five floor vents open one after another by their periods; each puts its
// vent and its shot over its cell, the shot rises 3 lines a frame and bursts
// above the vent with the vent's own burst key.
TEST_F(LowerFloorRows, TheFloorVentsOpenByTheirPeriodsAndTheirShotsRise) {
  struct VentRow {
    int vent, shot, column, row, period, burst;
  };
  const VentRow vents[] = {{6422, 6428, 28, 81, 50, 209},
                           {6423, 6429, 30, 80, 80, 210},
                           {6424, 6430, 32, 79, 70, 211},
                           {6425, 6431, 34, 78, 45, 212},
                           {6426, 6432, 36, 77, 60, 213}};
  View(500, 1200);
  std::map<int, int> opened;  // vent key -> the frame its sprite came
  std::map<int, Place> vent_at, shot_at;
  std::map<int, std::vector<int>> shot_ys;
  std::map<int, int> burst_of;  // vent key -> the burst key seen when its shot went
  for (int n = 1; n <= 130; ++n) {
    const objecttest::Change c = objecttest::Changes([] { Frame(); });
    for (const VentRow& v : vents) {
      if (!opened.count(v.vent) && objecttest::Alive(v.vent)) {
        opened[v.vent] = n;
        vent_at[v.vent] = {X(v.vent), Y(v.vent)};
        shot_at[v.vent] = {X(v.shot), Y(v.shot)};
        EXPECT_EQ(Cell(v.column, v.row), std::make_pair(3, 201)) << v.vent;
        EXPECT_EQ(Cell(v.column, v.row + 1), std::make_pair(3, 201)) << v.vent;
      }
      if (objecttest::Alive(v.shot) && shot_ys[v.vent].size() < 3) shot_ys[v.vent].push_back(Y(v.shot));
      for (int k : c.created)
        if (k == v.burst && !objecttest::Alive(v.shot) && opened.count(v.vent)) burst_of[v.vent] = k;
    }
  }
  for (const VentRow& v : vents) {
    SCOPED_TRACE(v.vent);
    EXPECT_EQ(opened[v.vent], v.period);
    EXPECT_EQ(vent_at[v.vent], (Place{8 * v.column + 146, 16 * v.row - 18}));
    EXPECT_EQ(shot_at[v.vent], (Place{8 * v.column + 148, 16 * v.row - 20}));
    EXPECT_EQ(shot_ys[v.vent], (std::vector<int>{16 * v.row - 20, 16 * v.row - 23, 16 * v.row - 26}));
    EXPECT_EQ(burst_of[v.vent], v.burst);
  }
}

// The platform hall's six ferries: the two staged pairs and the plain pair
// come at their left ends on line 1484, shuttle 2 pixels a frame to their
// right ends, wait there and come back.
TEST_F(LowerFloorRows, TheHallFerriesShuttleBetweenTheirEnds) {
  struct FerryRow {
    int key, xa, xb;
  };
  const FerryRow ferries[] = {{6012, 804, 886},  {6013, 820, 902},   {6014, 944, 1132},
                              {6015, 960, 1148}, {6016, 1186, 1220}, {6017, 1202, 1236}};
  View(1100, 1320);  // in the hall, clear of the creatures under the pairs
  Frame();
  for (const FerryRow& f : ferries) {
    ASSERT_TRUE(objecttest::Alive(f.key)) << f.key;
    EXPECT_EQ((Place{X(f.key), Y(f.key)}), (Place{f.xa, 1484})) << f.key;
  }
  std::map<int, std::vector<int>> xs, steps;
  for (int n = 0; n < 450; ++n) {
    View(1100, 1320);
    std::map<int, int> before;
    for (const FerryRow& f : ferries) before[f.key] = objecttest::PixelX(f.key);
    Frame();
    for (const FerryRow& f : ferries) {
      xs[f.key].push_back(X(f.key));
      steps[f.key].push_back(objecttest::PixelX(f.key) - before[f.key]);
    }
  }
  for (const FerryRow& f : ferries) {
    SCOPED_TRACE(f.key);
    const std::vector<int>& x = xs[f.key];
    const std::vector<int>& step = steps[f.key];
    EXPECT_EQ((std::vector<int>{step[0], step[1], step[2]}), (std::vector<int>{2, 2, 2}));  // pixels a frame
    const auto far = std::max_element(x.begin(), x.end());
    EXPECT_EQ(*far, f.xb);
    EXPECT_EQ(far - x.begin(), f.xb - f.xa - 1);       // 2 pixels a frame
    EXPECT_EQ(*std::min_element(far, x.end()), f.xa);  // and back
  }
}

// The hall's ferries run while the view stands in x 506 .. 1384: each comes
// at its left end and steps 2 pixels a frame; one unit further out (1385 or
// 505) they stand where they are, and in the edge bands (1386 .. 1390 and
// 500 .. 504) they are taken away, to come again at their left ends when the
// view is back inside.
TEST_F(LowerFloorRows, TheHallFerriesRunWhileTheViewIsInsideTheirZone) {
  enum Seen { kMade, kMoves, kStands, kGone };
  struct Step {
    int view_x, frames;
    Seen seen;
  };
  const Step walk[] = {{1300, 1, kMade}, {1300, 3, kMoves}, {1384, 4, kMoves}, {1385, 2, kStands},
                       {1386, 1, kGone}, {1390, 1, kGone},  {1384, 1, kMade},  {1384, 2, kMoves},
                       {506, 3, kMoves}, {505, 2, kStands}, {504, 1, kGone},   {506, 1, kMade}};
  const std::pair<int, int> ferries[] = {{6012, 804}, {6013, 820},  {6014, 944},
                                         {6015, 960}, {6016, 1186}, {6017, 1202}};
  std::map<int, int> pixels;  // ferry key -> where it should stand, in pixels
  for (const Step& s : walk) {
    for (int n = 0; n < s.frames; ++n) {
      View(s.view_x, 1320);
      Frame();
      Reap();
    }
    for (const auto& [key, xa] : ferries) {
      SCOPED_TRACE(testing::Message() << "view x " << s.view_x << ", ferry " << key);
      if (s.seen == kMade) pixels[key] = 2 * xa;
      if (s.seen == kMoves) pixels[key] += 2 * s.frames;
      const bool alive = objecttest::Alive(key);
      EXPECT_EQ(alive, s.seen != kGone);
      if (alive && s.seen != kGone) {
        EXPECT_EQ((Place{objecttest::PixelX(key), Y(key)}), (Place{pixels[key], 1484}));
      }
    }
  }
}

// The two falling rows by the formation picks: row A lies at 1372 - a and
// starts at view x 1296 - a, row B at 1420 - b and 1345 - b. The trigger
// sounds 35; the first object falls a line a frame, the second starts at the
// eighth frame.
struct Picks {
  int pick_a, pick_b, a, b;
};
class FallingRowRows : public LowerFloorRows, public ::testing::WithParamInterface<Picks> {};

TEST_P(FallingRowRows, TheRowsLieAndFallWhereThePicksPutThem) {
  const Picks c = GetParam();
  V(kFallingRowAPickVar) = c.pick_a;
  V(kFallingRowBPickVar) = c.pick_b;
  View(1400, 1400);
  Frame();
  const struct { int k1, k2, k3, x; } rows[2] = {{6071, 6072, 6022, 1372 - c.a}, {6023, 6024, 6025, 1420 - c.b}};
  for (const auto& r : rows) {
    EXPECT_EQ((Place{X(r.k1), Y(r.k1)}), (Place{r.x, 1484})) << r.k1;
    EXPECT_EQ((Place{X(r.k2), Y(r.k2)}), (Place{r.x + 8, 1484})) << r.k2;
    EXPECT_EQ((Place{X(r.k3), Y(r.k3)}), (Place{r.x + 16, 1484})) << r.k3;
  }
  // One unit short of row A's spot, or past its 6 units, nothing falls.
  Silence();
  for (int x : {1296 - c.a - 1, 1296 - c.a + 7}) {
    View(x, 1400);
    Frame();
  }
  EXPECT_EQ(S(kFallingRowATrigger), 0);
  EXPECT_EQ(Y(6071), 1484);
  View(1296 - c.a, 1400);
  Frame();
  EXPECT_TRUE(IsSamplePlaying(35));
  EXPECT_EQ(Y(6071), 1485);  // the trigger's frame already counts
  const std::vector<int> first = objecttest::YTrack(6071, 6, [] { Frame(); });
  EXPECT_EQ(first, (std::vector<int>{1486, 1487, 1488, 1489, 1490, 1492}));
  EXPECT_EQ(Y(6072), 1485);
  EXPECT_EQ(Y(6023), 1484);  // row B still rests
  Silence();
  View(1345 - c.b - 1, 1400);
  Frame();
  EXPECT_EQ(Y(6023), 1484);
  View(1345 - c.b, 1400);
  Frame();
  EXPECT_TRUE(IsSamplePlaying(35));
  EXPECT_EQ(Y(6023), 1485);
  EXPECT_EQ(Y(6024), 1484);
}
INSTANTIATE_TEST_SUITE_P(ByFormation, FallingRowRows,
                         ::testing::Values(Picks{0, 0, 0, 0}, Picks{1, 1, 8, 8}, Picks{3, 2, -8, -8}));

// Once row A is set off its three objects fall faster and faster, the later
// ones later: by the frames since the trigger (v, the trigger's frame is 2)
// 1, 0, 0 lines up to 7; 2, 1, 0 up to 17; 4, 2, 1 up to 29; 6, 4, 2 up to
// 41; then 10 each, until they leave the screen.
TEST_F(LowerFloorRows, RowAFallsFasterAndFasterObjectByObject) {
  const auto steps = [](int v) -> std::array<int, 3> {
    if (v <= 7) return {1, 0, 0};
    if (v <= 17) return {2, 1, 0};
    if (v <= 29) return {4, 2, 1};
    if (v <= 41) return {6, 4, 2};
    return {10, 10, 10};
  };
  const int keys[3] = {6071, 6072, 6022};
  View(1400, 1400);
  Frame();
  std::array<int, 3> last{};
  for (int i = 0; i < 3; ++i) last[std::size_t(i)] = Y(keys[i]);
  int seen_to = 0;  // the last v with the first object still in sight
  for (int v = 2; v <= 60; ++v) {
    // Set off at its spot, then watched from low and west of the pit, where
    // the row stays in sight longest.
    if (v == 2) View(1296, 1400);
    else View(1250, 1500);
    Frame();
    for (std::size_t i = 0; i < 3; ++i) {
      if (!objecttest::Alive(keys[i])) continue;
      if (i == 0) seen_to = v;
      EXPECT_EQ(Y(keys[i]) - last[i], steps(v)[i]) << "object " << i + 1 << ", v " << v;
      last[i] = Y(keys[i]);
    }
    objecttest::Reap();
  }
  EXPECT_GE(seen_to, 43);
}

}  // namespace
}  // namespace level3test
