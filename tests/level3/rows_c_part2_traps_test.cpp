// The three traps of the second part's east rooms as the part's script runs
// them: each grows out of its place while the view is inside x 3816 .. 4884,
// y 86 .. 1594, through the looks of slots 120 down to 107, holds, shrinks
// back, is gone from its 42nd frame and comes again after its own pause; it
// costs the hero 150 a frame while he stands at it.
#include <vector>

#include "levels_common/object_watch.h"
#include "part2_fixture.h"

namespace level3test {
namespace {

struct Trap {
  int key, x, y, pause;
};
constexpr Trap kTraps[] = {{6212, 4116, 1404, 50}, {6213, 4108, 1324, 60}, {6214, 4060, 1292, 55}};

class PartTwoTraps : public Part2Test {
 protected:
  static void Fresh() {
    SpriteCount = 0;
    for (int i = 0; i < kScriptSlotCount; ++i) ScriptSlots[i] = 0;
  }
  // The look a trap shows: its image slot among 107 .. 120, or -1.
  static int Look(int key) {
    const int e = FindSprite(key);
    for (int s = 107; s <= 120; ++s)
      if (e >= 0 && SpriteImage[e] == ImageSlots[s] && SpriteImage2[e] == ImageSlots[s + 350]) return s;
    return -1;
  }
};

TEST_F(PartTwoTraps, EachTrapGrowsAtItsPlaceOnlyInsideItsZone) {
  const struct {
    int x, y;
    bool act;
  } views[] = {{3816, 1300, true}, {3815, 1300, false}, {4884, 1300, true}, {4885, 1300, false},
               {4000, 86, true},   {4000, 85, false},   {4000, 1594, true}, {4000, 1595, false}};
  for (const auto& v : views) {
    SCOPED_TRACE(::testing::Message() << v.x << "," << v.y);
    Fresh();
    View(v.x, v.y);
    ScriptFrame();
    for (const Trap& t : kTraps) {
      EXPECT_EQ(objecttest::Alive(t.key), v.act) << t.key;
      if (!v.act || !objecttest::Alive(t.key)) continue;
      EXPECT_EQ((objecttest::Place{X(t.key), Y(t.key)}), (objecttest::Place{t.x, t.y})) << t.key;
      EXPECT_EQ(SpriteLayer[FindSprite(t.key)], 0) << t.key;  // drawn in front of the hero
    }
  }
}

TEST_F(PartTwoTraps, EachTrapGrowsHoldsShrinksAndComesBackAfterItsOwnPause) {
  View(4000, 1300);
  // The looks of the frames 1 .. 41: made with 120, again 120, then 119 down
  // to 107 by frame 15, held to frame 28, then 108 up to 120 by frame 41.
  std::vector<int> want;
  for (int f = 1; f <= 41; ++f) want.push_back(f <= 15 ? 122 - (f < 2 ? 2 : f) : f <= 27 ? 107 : 79 + f);
  std::vector<std::vector<int>> looks(3);
  std::vector<int> gone_at(3, -1), away(3, 0);
  for (int f = 1; f <= 150; ++f) {
    ScriptFrame();
    objecttest::Reap();
    for (std::size_t i = 0; i < 3; ++i) {
      if (f <= 41) looks[i].push_back(Look(kTraps[i].key));
      if (objecttest::Alive(kTraps[i].key)) continue;
      if (gone_at[i] < 0) gone_at[i] = f;
      if (f - gone_at[i] == away[i]) away[i] += 1;  // the unbroken run only
    }
  }
  for (std::size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(kTraps[i].key);
    EXPECT_EQ(looks[i], want);
    EXPECT_EQ(gone_at[i], 42);
    // The frame it goes, the next (its pause is set) and its pause.
    EXPECT_EQ(away[i], kTraps[i].pause + 2);
  }
}

// The view leaving through the band at the zone's edge stops a trap where it
// is: it keeps its look and goes on when the view is back inside.
TEST_F(PartTwoTraps, InTheEdgeBandATrapStaysOnItsLookAndGoesOnInside) {
  View(4000, 1300);
  for (int f = 1; f <= 10; ++f) ScriptFrame();
  const int look = Look(6212);
  ASSERT_EQ(look, 112);  // frame 10
  View(3812, 1300);
  for (int f = 1; f <= 5; ++f) ScriptFrame();
  EXPECT_TRUE(objecttest::Alive(6212));
  EXPECT_EQ(Look(6212), 112);
  View(4000, 1300);
  ScriptFrame();
  EXPECT_EQ(Look(6212), 111);
}

// Standing at a trap costs the hero 150 a frame while it shows.
TEST_F(PartTwoTraps, AtATrapTheHeroLoses150AFrame) {
  for (const Trap& t : kTraps) {
    SCOPED_TRACE(t.key);
    Fresh();
    View(t.x - 66, t.y - 60);  // the trap at the hero's place
    ScriptFrame();
    ASSERT_TRUE(objecttest::Alive(t.key));
    Energy = 10000;
    HeroAlive = 1;
    EXPECT_EQ(objecttest::EnergyLost([] { Level3Part2(); }), 150);
    ClearBlockQueue();
  }
}

}  // namespace
}  // namespace level3test
