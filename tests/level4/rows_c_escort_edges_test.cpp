// Where the escort east of the guard, the spike room and the first mushroom
// field work: the view one step inside and one step outside each of their
// edges, and what the player sees there (a prisoner hanging or gone, a
// prisoner turned to the hero to mourn, a spike there or not, a spore
// coming out), and the exact cells the spike room writes.
#include <gtest/gtest.h>

#include <vector>

#include "engine/extras.h"
#include "kept_state.h"
#include "levels_common/condition_row.h"
#include "levels_common/object_watch.h"
#include "part3_fixture.h"

namespace level4test {
namespace {

using objecttest::Alive;

constexpr int kWalking = 24, kTurned = 88;
constexpr int kY = 658;  // the lower way

class Level4EscortEdgesTest : public Level4EscortFixture {
 protected:
  static bool Shows(int key, int slot) { return Alive(key) && SpriteImage[FindSprite(key)] == ImageSlots[slot]; }
  static int Cell(int column, int row) { return 1000 * SheetAt(column, row) + TileAt(column, row); }
};

// The chained prisoners hang on the lower way (view line above 332) between
// x 1801 and 3999, and only once the dragonfly guard no longer fights (shot
// down or gone).
TEST_F(Level4EscortEdgesTest, ThePrisonersHangOnlyOnTheLowerWayOnceTheGuardNoLongerFights) {
  struct Case {
    int x, y, guard;
    bool hang;
  } cases[] = {
      {2300, 333, -1, true}, {2300, 332, -1, false},  // the way's top line
      {1801, kY, -1, true},  {1800, kY, -1, false},   // west end
      {3999, kY, -1, true},  {4000, kY, -1, false},   // east end
      {2300, kY, 1, true},                            // the guard shot down, falling
      {2300, kY, 0, false},                           // the guard still fights
  };
  const Kept kept = Keep();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << ", " << c.y << " guard " << c.guard);
    Back(kept);
    S(kGuardState) = c.guard;
    View(c.x, c.y);
    Frame();
    EXPECT_EQ(Alive(156), c.hang);
  }
}

// Off the lower way the chained prisoners and their key (lying below them)
// are taken away in two bands, x 1951..1989 and 2611..2619; one step
// outside a band they stay as they were.
TEST_F(Level4EscortEdgesTest, OffTheLowerWayThePrisonersAndTheirKeyGoInTwoBands) {
  struct Step {
    int x;
    bool gone;
  } steps[] = {{1951, true}, {1950, false}, {1989, true}, {1990, false},
               {2611, true}, {2610, false}, {2619, true}, {2620, false}};
  const Kept kept = Keep();
  for (const Step& s : steps) {
    SCOPED_TRACE(s.x);
    Back(kept);
    PlacedExtraCount = 0;
    S(kPrisonKeyState) = 1;  // the key was shot free
    View(2300, kY);
    Frames(2);
    ASSERT_TRUE(Alive(156) && Alive(157) && Alive(158));
    ASSERT_TRUE(conditiontest::Lies(15));
    View(s.x, 300);  // the upper way: out of the prisoners' zone
    Frame();
    EXPECT_EQ(!Alive(156) && !Alive(157) && !Alive(158), s.gone);
    EXPECT_EQ(Alive(156) && Alive(157) && Alive(158), !s.gone);
    EXPECT_EQ(conditiontest::Lies(15), !s.gone);
  }
}

// The carried key frees the leader once the view is east of 2229: he takes
// his walking pictures and stands 2 lines higher.
TEST_F(Level4EscortEdgesTest, TheKeyFreesTheLeaderOnlyEastOf2229) {
  const Kept kept = Keep();
  for (const int x : {2230, 2229}) {
    SCOPED_TRACE(x);
    Back(kept);
    S(kPrisonKeyState) = -1;
    StoreExtra(15);
    View(x, kY);
    Frame();
    const bool freed = x > 2229;
    EXPECT_EQ(Shows(156, kWalking), freed);
    EXPECT_EQ(Y(156), freed ? 732 : 734);
    EXPECT_EQ(ExtraNotCarried(15), freed ? 1 : 0);
  }
}

// The laments begin where they are set: 157 mourns 158 once it has passed x
// 2618, turning to the hero only with the view east of 2560; the leader
// mourns 157 while he stands at 3020..3149 with the view east of 2960. A
// prisoner that does not mourn is not turned to the hero.
TEST_F(Level4EscortEdgesTest, TheLamentsBeginOnlyInsideTheirPlaces) {
  struct Case {
    const char* name;
    int speaker, at, view;
    bool turned;
  } cases[] = {
      {"157 past 2618", 157, 2619, 2561, true},   {"157 at 2618", 157, 2618, 2561, false},
      {"view at 2560", 157, 2619, 2560, false},   {"leader at 3020", 156, 3020, 2961, true},
      {"leader at 3019", 156, 3019, 2961, false}, {"leader at 3149", 156, 3149, 3060, true},
      {"leader at 3150", 156, 3150, 3060, false}, {"view at 2960", 156, 3020, 2960, false},
  };
  const Kept kept = Keep();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Back(kept);
    S(kLeaderFreed) = S(kSecondFreed) = S(kPrisonDoorOpen) = 1;
    S(kPrisonDoor) = -1;
    S(kLamentThird) = c.speaker == 157 ? 0 : 2;
    S(kLamentSecond) = 0;
    if (c.speaker == 157) {
      Prisoner(156, 2900);  // well ahead
      Prisoner(157, c.at);
    } else {
      Prisoner(156, c.at);
    }
    View(c.view, kY);
    Frame();
    EXPECT_EQ(Shows(c.speaker, kTurned), c.turned);
  }
}

// The spikes of the spike room hang from x 3593 on (173..175) and from 3630
// on (176..182), up to 3876; the west three go at 3547..3549 and 3878..3879,
// the east seven also at 3597..3599.
TEST_F(Level4EscortEdgesTest, TheSpikesHangAndGoAtTheirOwnEdges) {
  struct Step {
    int home;  // 0, or where the spikes are first made
    int x;
    bool west, east;  // 173 and 176 there after the frame
  } steps[] = {
      {0, 3592, false, false},    {0, 3593, true, false},   {0, 3629, true, false},     {0, 3630, true, true},
      {0, 3876, true, true},      {0, 3877, false, false},  {3700, 3597, true, false},  {3700, 3596, true, true},
      {3700, 3599, true, false},  {3700, 3600, true, true}, {3700, 3878, false, false}, {3700, 3877, true, true},
      {3700, 3879, false, false}, {3700, 3880, true, true}, {3700, 3547, false, false}, {3700, 3546, true, true},
      {3700, 3549, false, false}, {3700, 3550, true, true},
  };
  const Kept kept = Keep();
  for (const Step& s : steps) {
    SCOPED_TRACE(testing::Message() << s.home << " then " << s.x);
    Back(kept);
    S(kLamentSecond) = S(kLamentSpikeRoom) = 2;
    if (s.home != 0) {
      View(s.home, kY);
      Frame();
      ASSERT_TRUE(Alive(173) && Alive(176));
    }
    View(s.x, kY);
    Frame();
    EXPECT_EQ(Alive(173), s.west);
    EXPECT_EQ(Alive(176), s.east);
    for (int key = 174; key <= 175; ++key) EXPECT_EQ(Alive(key), s.west) << key;
    for (int key = 177; key <= 182; ++key) EXPECT_EQ(Alive(key), s.east) << key;
  }
}

// Once the room is shut the spikes come down a line every fifth frame, but
// only while the view is west of 3806.
TEST_F(Level4EscortEdgesTest, TheSpikesComeDownOnlyWhileTheViewIsWestOf3806) {
  for (const int x : {3805, 3806}) {
    SCOPED_TRACE(x);
    ResetSpriteTable();
    S(kLamentSecond) = S(kLamentSpikeRoom) = 2;
    S(kSpikeEntryShut) = 1;
    View(x, kY);
    Frame();
    ASSERT_EQ(Y(173), 654);
    Frames(5);
    EXPECT_EQ(Y(173), x < 3806 ? 655 : 654);
    EXPECT_EQ(Y(182), x < 3806 ? 655 : 654);
  }
}

// Spike 180 bursts the floor open: the three cells it breaks, each exactly;
// then the exit opens from the top in three stages, each stage's cells
// exactly.
TEST_F(Level4EscortEdgesTest, TheSpikeBurstsThreeCellsAndTheExitOpensCellByCell) {
  S(kLeaderFreed) = S(kPrisonDoorOpen) = 1;
  S(kLamentSecond) = S(kLamentSpikeRoom) = 2;
  S(kSpikeEntryShut) = 1;
  View(3700, kY);
  ASSERT_LT(objecttest::RunUntil([] { return S(kSpikeFell) != 0; }, 200, [] { Frame(); }), 200);
  EXPECT_EQ(Cell(461, 49), 1040);
  EXPECT_EQ(Cell(461, 50), 1118);
  EXPECT_EQ(Cell(462, 50), 219);
  S(kSpikeExit) = 1;
  const std::vector<int> stages[] = {{1041, 24, 44}, {1041, 1002, 24}, {1041, 1002, 1022}};
  for (const std::vector<int>& stage : stages) {
    Frames(4);
    EXPECT_EQ((std::vector<int>{Cell(466, 46), Cell(466, 47), Cell(466, 48)}), stage);
  }
}

// The first field's mushrooms stand at their places: tops at line 684,
// feet at 748.
TEST_F(Level4EscortEdgesTest, TheFirstFieldsMushroomsStandAtTheirPlaces) {
  View(3900, kY);
  Frame();
  const struct {
    int key, x, y;
  } parts[] = {{183, 3966, 684}, {184, 4000, 748}, {193, 4066, 684},
               {194, 4100, 748}, {188, 4166, 684}, {189, 4200, 748}};
  for (const auto& p : parts) {
    ASSERT_TRUE(Alive(p.key)) << p.key;
    EXPECT_EQ((objecttest::Place{X(p.key), Y(p.key)}), (objecttest::Place{p.x, p.y})) << p.key;
  }
}

// The west mushroom (183, 184) stands while the view is west of 4040 and
// goes at 4040..4044; the middle one (193, 194) west of 4128, gone at
// 4128..4131; one step beyond a band they stay as they were.
TEST_F(Level4EscortEdgesTest, TheFirstFieldsWestAndMiddleMushroomsGoInTheirBands) {
  struct Step {
    int x;
    bool west, middle;
  } steps[] = {{4039, true, true}, {4040, false, true}, {4044, false, true}, {4045, true, true},
               {4127, true, true}, {4128, true, false}, {4131, true, false}, {4132, true, true}};
  const Kept kept = Keep();
  for (const Step& s : steps) {
    SCOPED_TRACE(s.x);
    Back(kept);
    S(kLeaderSpores) = 60;  // the west group at rest
    View(3900, kY);
    Frame();
    ASSERT_TRUE(Alive(183) && Alive(193));
    View(s.x, kY);
    Frame();
    EXPECT_EQ(Alive(183) && Alive(184), s.west);
    EXPECT_EQ(Alive(193) && Alive(194), s.middle);
  }
}

// The west group blows its spores only with the view east of 3880 (while
// the west mushroom stands), and so does the east group: at 3880 neither
// spore comes out.
TEST_F(Level4EscortEdgesTest, TheFirstFieldsGroupsBlowOnlyWithTheViewEastOf3880) {
  for (const int x : {3880, 3881}) {
    SCOPED_TRACE(x);
    ResetSpriteTable();
    S(kLeaderFreed) = 1;                // the leader is gone: the west group need not wait
    S(kSporeGroupClockFirst) = 60;      // the second field's count: no help
    S(kLeaderSpores) = 31;              // the next count makes spore 185
    S(kSporeGroupClockFirst + 1) = 61;  // the next count restarts: spore 190
    S(kSporeVolleyFirst) = 0;
    View(x, kY);
    Frame();
    EXPECT_EQ(Alive(185), x > 3880);
    EXPECT_EQ(Alive(190), x > 3880);
  }
}

// Past the open door the prisoners jump the three pits, from x 2589..2598,
// 2658..2668 and 2756..2765: a prisoner that reaches one starts its jump
// (the leader in a frame of its own, 157 at once), then rises and falls by
// the hero's jump profile (a hundredth of each step, in lines) over 25
// frames, 2 pixels east a frame, showing its jumping pictures, and lands on
// its line again. One step short of a place it walks on.
TEST_F(Level4EscortEdgesTest, ThePrisonersJumpThePitsFromTheirPlacesAlongTheHerosProfile) {
  struct Case {
    int key, x;
    bool jumps;
  } cases[] = {{156, 2589, true}, {156, 2588, false}, {156, 2598, true},  {156, 2599, false}, {156, 2658, true},
               {156, 2668, true}, {156, 2765, true},  {156, 2766, false}, {157, 2658, true},  {157, 2657, false}};
  const Kept kept = Keep();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.key << " at " << c.x);
    Back(kept);
    S(kLeaderFreed) = S(kSecondFreed) = S(kThirdFreed) = S(kPrisonDoorOpen) = 1;
    S(kPrisonDoor) = -1;
    S(kLamentThird) = S(kLamentSecond) = 2;
    Prisoner(156, c.key == 156 ? c.x : 2900);
    if (c.key == 157) Prisoner(157, c.x);
    View(c.x - 60, kY);
    if (!c.jumps) {
      Frame();
      EXPECT_EQ(objecttest::PixelX(c.key), 2 * c.x + 2) << "walked on";
      continue;
    }
    if (c.key == 156) {  // the leader starts his jump in a frame of its own
      Frame();
      EXPECT_EQ(objecttest::PixelX(c.key), 2 * c.x) << "no step in the frame the jump starts";
    }
    std::vector<int> ys, want_ys, pixels, want_pixels;
    int y = 732;
    for (int j = 1; j <= 25; ++j) {
      Frame();
      ys.push_back(Y(c.key));
      pixels.push_back(objecttest::PixelX(c.key));
      y -= JumpProfile[j - 1] / 100;
      want_ys.push_back(y);
      want_pixels.push_back(2 * c.x + 2 * j);
      if (j == 12) {
        EXPECT_TRUE(Shows(c.key, 34)) << "jumping";
      }
    }
    EXPECT_EQ(ys, want_ys);
    EXPECT_EQ(ys.back(), 732) << "lands on its line";
    EXPECT_EQ(pixels, want_pixels);
  }
}

// In the spike room, once spike 180 has opened the floor, the leader (at x
// 3835 or more) sinks 2 lines a frame from line 732; in the frame he passes
// 763 he sets cell (462, 50) to sheet 0, tile 179, which starts the exit,
// and then rises 2 lines a frame back to 732, where he stays.
TEST_F(Level4EscortEdgesTest, TheLeaderSinksIntoTheOpenFloorSetsItsCellAndComesBackUp) {
  S(kLeaderFreed) = S(kPrisonDoorOpen) = 1;
  S(kLamentSecond) = S(kLamentSpikeRoom) = 2;
  S(kSpikeEntryShut) = S(kSpikeFell) = 1;
  Prisoner(156, 3840);
  View(3760, kY);
  std::vector<int> ys, want;
  for (int y = 734; y <= 764; y += 2) want.push_back(y);
  for (int y = 762; y >= 732; y -= 2) want.push_back(y);
  want.push_back(732);
  want.push_back(732);
  int cell_at = -1;
  for (std::size_t f = 0; f < want.size(); ++f) {
    Frame();
    ys.push_back(Y(156));
    if (cell_at < 0 && Cell(462, 50) == 179) cell_at = int(f) + 1;
  }
  EXPECT_EQ(ys, want);
  EXPECT_EQ(cell_at, 16) << "set as he passes 763";
  EXPECT_EQ(S(kLeaderSank), 2);
}

}  // namespace
}  // namespace level4test
