// Where the objects of the tower's lower way live: the view is put one step
// inside and one step outside each edge of the zones east of the prison, and
// the zone's object is looked at after a frame or a few: made (or started,
// taken away) inside, not outside.
#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "kept_state.h"
#include "levels_common/object_watch.h"
#include "part3_fixture.h"

namespace level4test {
namespace {

using objecttest::Alive;

bool AnyAlive(std::initializer_list<int> keys) {
  for (int k : keys)
    if (Alive(k)) return true;
  return false;
}

struct Step {
  int x, y;
  bool seen;
};

struct ZoneEdges {
  const char* zone;
  int home_x;  // 0, or where the view makes the zone's objects first
  int frames;  // frames at the edge's view
  bool (*seen)();
  std::vector<Step> steps;
};

constexpr int kY = 658;  // the lower way

const ZoneEdges kZones[] = {
    {"crushers 2851..3584",
     0,
     2,
     [] {
       return AnyAlive({159, 160, 161, 162, 163, 164, 165, 166, 167, 168});
     },
     {{2851, kY, true}, {2850, kY, false}}},
    {"crushers 1..4 go at 3551..3584, inside the crushers' zone",
     3400,
     1,
     [] { return !Alive(159); },
     {{3551, kY, true}, {3550, kY, false}, {3584, kY, true}, {3585, kY, false}}},
    {"crushers taken away at 2831..2839 and 3787..3789",
     3000,
     1,
     [] {
       return !AnyAlive({159, 160, 161, 162, 163, 164, 165, 166, 167, 168});
     },
     {{2831, kY, true},
      {2830, kY, false},
      {2839, kY, true},
      {2840, kY, false},
      {3787, kY, true},
      {3786, kY, false},
      {3789, kY, true},
      {3790, kY, false}}},
    {"mushroom field 3801..4249",
     0,
     2,
     [] { return Alive(188); },
     {{3801, kY, true}, {3800, kY, false}, {4249, kY, true}, {4250, kY, false}}},
    {"mushroom field taken away at 3797..3799 and 4251..4253",
     4000,
     1,
     [] {
       return !AnyAlive({183, 188, 193});
     },
     {{3797, kY, true},
      {3796, kY, false},
      {3799, kY, true},
      {4251, kY, true},
      {4250, kY, false},
      {4253, kY, true},
      {4254, kY, false}}},
    {"mines 4125..4499",
     0,
     2,
     [] {
       return AnyAlive({20, 21});
     },
     {{4125, kY, true}, {4124, kY, false}, {4499, kY, true}, {4500, kY, false}}},
    {"mines taken away at 4121..4123 and 4501..4504",
     4300,
     1,
     [] {
       return !AnyAlive({20, 21});
     },
     {{4121, kY, true},
      {4120, kY, false},
      {4123, kY, true},
      {4501, kY, true},
      {4500, kY, false},
      {4504, kY, true},
      {4505, kY, false}}},
    {"final arena shuts east of 4680",
     0,
     1,
     [] { return S(kFinalArenaDoor) > 0; },
     {{4681, kY, true}, {4680, kY, false}}},
};

class Level4LowerWayZoneEdgesTest : public Level4Part3Test {
 protected:
  void SetUp() override {
    Level4Part3Test::SetUp();
    if (IsSkipped()) return;
    S(kGuardState) = -1;
    S(kPleaPage) = -1;
  }
};

TEST_F(Level4LowerWayZoneEdgesTest, EachZoneWorksOneStepInsideItsEdgesAndNotOneStepOutside) {
  const Kept kept = Keep();
  for (const ZoneEdges& z : kZones) {
    for (const Step& s : z.steps) {
      SCOPED_TRACE(testing::Message() << z.zone << " at " << s.x << ", " << s.y);
      Back(kept);
      if (z.home_x != 0) {
        View(z.home_x, kY);
        Frames(3);
        ASSERT_FALSE(z.seen()) << "not made at home";
      }
      View(s.x, s.y);
      Frames(z.frames);
      EXPECT_EQ(z.seen(), s.seen);
    }
  }
}

}  // namespace
}  // namespace level4test
