// The creatures that rise out of the lower floor by the parchment corner, as
// the part 1 script runs them in the first formation and in the hoppers'
// formation.
#include <map>
#include <vector>

#include "house_fixture.h"
#include "levels_common/object_watch.h"

namespace level3test {
namespace {

using objecttest::Place;

class LowerCreatureRows : public HouseTest {
 protected:
  // Where each key is after each of `frames` frames seen from the corner
  // (-1, -1 while gone): element i is frame i + 1.
  static std::map<int, std::vector<Place>> Watch(const std::vector<int>& keys, int frames) {
    std::map<int, std::vector<Place>> at;
    for (int n = 1; n <= frames; ++n) {
      View(1500, 1350);
      Energy = 10000;
      Frame();
      for (int key : keys) at[key].push_back(objecttest::Alive(key) ? Place{X(key), Y(key)} : Place{-1, -1});
      objecttest::Reap();
    }
    return at;
  }
};

// Each creature comes out of the floor at its spot on line 1478, rises 2
// lines a frame to line 1420, strikes there with sound 29 (stepping 2 units
// left), is gone at the strike's tenth frame and comes again after its own
// pause.
TEST_F(LowerCreatureRows, TheThreeCreaturesRiseStrikeAndComeBackByTheirPauses) {
  struct CreatureRow {
    int key, x, pause;
  };
  const CreatureRow creatures[] = {{6007, 1566, 40}, {6008, 1622, 50}, {6029, 1678, 45}};
  std::map<int, std::vector<Place>> at;
  bool sound29 = false;
  for (int n = 1; n <= 140; ++n) {
    View(1500, 1350);
    Energy = 10000;
    Frame();
    sound29 = sound29 || IsSamplePlaying(29);
    for (const CreatureRow& c : creatures)
      at[c.key].push_back(objecttest::Alive(c.key) ? Place{X(c.key), Y(c.key)} : Place{-1, -1});
    objecttest::Reap();
  }
  EXPECT_TRUE(sound29);
  for (const CreatureRow& c : creatures) {
    SCOPED_TRACE(c.key);
    const std::vector<Place>& p = at[c.key];  // p[i] is frame i + 1
    EXPECT_EQ((std::vector<Place>{p[0], p[1], p[2]}), (std::vector<Place>{{c.x, 1476}, {c.x, 1474}, {c.x, 1472}}));
    EXPECT_EQ(p[28], (Place{c.x, 1420}));      // 29 frames of rising
    EXPECT_EQ(p[29], (Place{c.x - 2, 1420}));  // the strike
    std::size_t gone = 0;
    while (gone < p.size() && p[gone].x != -1) ++gone;
    EXPECT_EQ(gone + 1, 39u);  // the strike's tenth frame
    std::size_t back = gone;
    while (back < p.size() && p[back].x == -1) ++back;
    EXPECT_EQ(back - gone, std::size_t(c.pause + 1));  // the frame it goes and its pause
    ASSERT_LT(back, p.size());
    EXPECT_EQ(p[back], (Place{c.x, 1476}));
  }
}

// The absent stretches of a track (frames between a going and a coming
// back), those that ended within the track.
std::vector<std::size_t> Gaps(const std::vector<Place>& p) {
  std::vector<std::size_t> gaps;
  std::size_t run = 0;
  for (std::size_t i = 0; i < p.size(); ++i) {
    if (p[i].x == -1) {
      ++run;
    } else if (run > 0) {
      gaps.push_back(run);
      run = 0;
    }
  }
  return gaps;
}

// In the bursts' formation each creature strikes its level's limit + 1
// times in a row, coming back after a frame's pause, before one full pause.
TEST_F(LowerCreatureRows, TheBurstsFormationStrikesLimitPlusOneTimesBeforeItsPause) {
  V(kRisingCreaturesPickVar) = 1;
  struct BurstRow {
    int key, limit;
    std::vector<std::size_t> gaps;
  };
  const BurstRow creatures[] = {{6007, 0, {41, 41, 41}}, {6008, 1, {2, 51, 2}}, {6029, 2, {2, 2, 46}}};
  for (int i = 0; i < 3; ++i) V(kCreatureStrikeLimitVar + i) = creatures[i].limit;
  std::map<int, std::vector<Place>> at = Watch({6007, 6008, 6029}, 260);
  for (const BurstRow& c : creatures) {
    SCOPED_TRACE(c.key);
    std::vector<std::size_t> gaps = Gaps(at[c.key]);
    ASSERT_GE(gaps.size(), 3u);
    gaps.resize(3);
    EXPECT_EQ(gaps, c.gaps);
  }
}

// In the hoppers' formation two creatures hop from one opening to the next
// along the height curve (2 pixels a step, 56 steps, gone at the 57th
// frame), while three others rise at the three openings; each comes back
// after its own pause.
TEST_F(LowerCreatureRows, TheHoppersFormationHopsAndRisesByItsOwnPauses) {
  static signed char curve[56];  // a hill of 27 lines, one line a step
  for (int i = 0; i < 56; ++i) curve[i] = static_cast<signed char>(i < 28 ? i : 55 - i);
  ImageSlots[213] = reinterpret_cast<std::uint8_t*>(curve);
  V(kRisingCreaturesPickVar) = 2;
  struct FormationRow {
    int key;
    Place first, last;        // frame 1, and the last frame before it goes
    std::size_t gone, pause;  // the frame it is gone in (from 1), its pause
  };
  const FormationRow rows[] = {
      {6029, {1566, 1487}, {1622, 1487}, 57, 55},  // hops right from the first opening
      {6007, {1676, 1487}, {1622, 1487}, 57, 50},  // hops left from the third
      {6348, {1566, 1476}, {1564, 1420}, 39, 40}, {6008, {1622, 1476}, {1620, 1420}, 39, 50},
      {6349, {1678, 1476}, {1676, 1420}, 39, 45},
  };
  std::map<int, std::vector<Place>> at = Watch({6029, 6007, 6348, 6008, 6349}, 150);
  for (const FormationRow& r : rows) {
    SCOPED_TRACE(r.key);
    const std::vector<Place>& p = at[r.key];  // p[i] is frame i + 1
    EXPECT_EQ(p[0], r.first);
    std::size_t gone = 0;
    while (gone < p.size() && p[gone].x != -1) ++gone;
    EXPECT_EQ(gone + 1, r.gone);
    ASSERT_GT(gone, 0u);
    EXPECT_EQ(p[gone - 1], r.last);
    std::size_t back = gone;
    while (back < p.size() && p[back].x == -1) ++back;
    EXPECT_EQ(back - gone, r.pause + 1);  // the frame it goes and its pause
    ASSERT_LT(back, p.size());
    EXPECT_EQ(p[back], r.first);
  }
}

}  // namespace
}  // namespace level3test
