// The east of the third part: the spike room (its spikes, its exit and its
// entrance), the two mushroom fields with their spore volleys and hopping
// spores, the mines, the skull pairs and the final arena; where each zone's
// object lives along the lower way (the view one step inside and one step
// outside each edge).
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <ostream>
#include <utility>
#include <vector>

#include "engine/blocks.h"
#include "engine/extras.h"
#include "engine/scroller.h"
#include "engine/shots.h"
#include "kept_state.h"
#include "levels_common/condition_row.h"
#include "levels_common/object_watch.h"
#include "map_sprite_reads.h"
#include "part3_fixture.h"
#include "platform/common_data.h"
#include "platform/random.h"
#include "text_box.h"
#include "zone_walk.h"

namespace level4test {
namespace {

constexpr int kY = 658;  // the lower way

// With both laments done, spike 180 sinks a line a frame until it bursts
// the floor open; the exit then opens in three stages, one each fourth frame.
TEST_F(Level4EscortTest, TheSpikeRoomsSpikeBurstsTheFloorAndTheExitOpensInStages) {
  PastTheGuard();
  S(kLeaderFreed) = S(kPrisonDoorOpen) = 1;
  S(kLamentSecond) = S(kLamentSpikeRoom) = 2;
  S(kSpikeEntryShut) = 1;
  View(3700, 658);
  int frames = 0;
  while (S(kSpikeFell) == 0 && frames < 200) {
    Frame();
    ++frames;
  }
  EXPECT_EQ(frames, 95);
  EXPECT_FALSE(Has(180));
  EXPECT_TRUE(Has(201));
  EXPECT_EQ(Y(173), 654 + 19);
  EXPECT_EQ(SheetAt(461, 49), 1);
  EXPECT_EQ(TileAt(461, 49), 40);
  EXPECT_EQ(TileAt(462, 50), 219);
  View(3795, 658);
  Frame(false, StickRightFull);
  EXPECT_EQ(JoyX, StickRightRest) << "the way east is barred";
  S(kSpikeExit) = 1;
  const int stage_cells[3][3] = {{466, 46, 41}, {466, 47, 2}, {466, 48, 22}};
  for (int stage = 0; stage < 3; ++stage) {
    Frames(3);
    EXPECT_NE(TileAt(stage_cells[stage][0], stage_cells[stage][1]), stage_cells[stage][2]);
    Frame();
    EXPECT_EQ(SheetAt(stage_cells[stage][0], stage_cells[stage][1]), 1);
    EXPECT_EQ(TileAt(stage_cells[stage][0], stage_cells[stage][1]), stage_cells[stage][2]);
  }
  EXPECT_EQ(S(kSpikeExit), -1);
  EXPECT_EQ(S(kSpikeExitOpen), 1);
}

// Group A1's own rule: its counter, where it jumps and falls back, and the
// spores' rhythm.
TEST_F(Level4EscortTest, TheFirstFieldsWestGroupFollowsItsOwnRule) {
  PastTheGuard();
  struct Case {
    int leader_x;  // 0: no leader
    int n, after;
  } cases[] = {
      {0, 27, 28}, {3900, 27, 27}, {3988, 27, 28}, {0, 77, 76}, {0, 76, 100}, {0, 100, 99}, {0, 86, 0}, {0, 88, 87},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.leader_x << " " << c.n);
    ResetSpriteTable();
    if (c.leader_x != 0) Prisoner(156, c.leader_x);
    S(kLeaderFreed) = 1;
    S(kLamentSpikeRoom) = S(kLeaderSank) = 2;
    S(kLeaderSpores) = c.n;
    S(kSporeGroupClockFirst) = 60;
    View(3900, 658);
    Frame();
    EXPECT_EQ(S(kLeaderSpores), c.after);
  }
  ResetSpriteTable();
  S(kLeaderSpores) = 31;
  Frame();
  ASSERT_TRUE(Has(185)) << "made at n/2 = 16";
  EXPECT_EQ(X(185), 4004 - 2) << "and moved at once: the count is even";
  EXPECT_EQ(Y(185), 744 - 3);
  Frame();
  EXPECT_EQ(X(185), 4002) << "moves on even counts only";
  Frame();
  EXPECT_EQ(X(185), 4000);
  EXPECT_EQ(Y(185), 738);
}

// A group of the common rule restarts at 20 and counts its volleys; after
// the fourth it pauses.
TEST_F(Level4EscortTest, ASporeGroupRestartsItsVolleysAndPausesAfterTheFourth) {
  PastTheGuard();
  View(4300, 658);
  S(kSporeGroupClockFirst + 1) = 59;
  S(kSporeVolleyFirst + 3) = 0;
  Frame();
  EXPECT_EQ(S(kSporeGroupClockFirst + 1), 20);
  EXPECT_EQ(S(kSporeVolleyFirst + 3), 1);
  EXPECT_TRUE(Has(190));
  EXPECT_FALSE(Has(191));
  Frames(4);
  EXPECT_TRUE(Has(191));
  S(kSporeGroupClockFirst + 1) = 59;
  S(kSporeVolleyFirst + 3) = 4;
  Frame();
  EXPECT_EQ(S(kSporeGroupClockFirst + 1), -14);
  EXPECT_EQ(S(kSporeVolleyFirst + 3), 0);
}

// The first field's groups B1 (spores 190.., x 4204) and C1 (195.., x 4104):
// after the fourth volley a group pauses at its own value (-12, -14), so its
// next first spore comes 32 or 34 frames later, at its spore x less the
// first step; a group restarts at 20 when its count reaches 62 or 60.
TEST_F(Level4EscortTest, TheFirstFieldsGroupsPauseAndRestartAtTheirOwnCounts) {
  PastTheGuard();
  struct Group {
    Slot counter, volley;
    int spore, x, restart, frames;
  };
  const Group groups[] = {{kSporeGroupClockFirst + 1, kSporeVolleyFirst, 190, 4204, 62, 32},
                          {kSporeGroupClockFirst + 2, kSporeVolleyFirst + 1, 195, 4104, 60, 34}};
  View(4000, 658);
  for (const Group& g : groups) {
    SCOPED_TRACE(g.spore);
    S(g.counter) = g.restart - 1;
    S(g.volley) = 4;
    for (int key = g.spore; key < g.spore + 3; ++key) KillSprite(key);
    Frame();
    EXPECT_EQ(S(g.volley), 0);
    EXPECT_FALSE(Has(g.spore));
    EXPECT_EQ(objecttest::RunUntil([&] { return Has(g.spore); }, 60, [] { Frame(); }), g.frames);
    EXPECT_EQ(X(g.spore), g.x - 2);
    EXPECT_EQ(Y(g.spore), 741);
    S(g.counter) = g.restart - 2;
    Frame();
    EXPECT_EQ(S(g.counter), g.restart - 1);
    Frame();
    EXPECT_EQ(S(g.counter), 20);
    EXPECT_EQ(S(g.volley), 1);
  }
}

// The active mine blinks on its counter; once both are shot and the
// splinters are gone the mines are done.
// The fourth hopping spore of the second field runs between x 4570 and
// 4670 (in 2-pixel units; pixels 9140 and 9340) on the floor at y 758,
// 3 pixels a frame, and is gone once it reaches the end it runs to.
TEST_F(Level4EscortTest, TheFourthHoppingSporeRunsBetweenItsEndsAt4570And4670) {
  PastTheGuard();
  constexpr int kKey = 1099;
  View(4300, 658);      // well west of its path
  FixedRandomMode = 1;  // draws of half: rightwards, pauses of 75
  auto run_to_gone = [](std::vector<int>& pixels) {
    for (int n = 0; n < 100 && Has(kKey); ++n) {
      pixels.push_back(objecttest::PixelX(kKey));
      Frame();
    }
  };
  auto pause_then_made_at = [](int x) {
    int pause = 0;
    for (; !Has(kKey) && pause < 100; ++pause) Frame();
    EXPECT_EQ(pause, 76);
    EXPECT_EQ(X(kKey), x);
    EXPECT_EQ(Y(kKey), 758);
  };
  Frame();  // first made at the right end, drawn rightwards: off its path
  EXPECT_EQ(X(kKey), 4670);
  EXPECT_EQ(Y(kKey), 758);
  Frame();
  EXPECT_FALSE(Has(kKey));
  // After a rightward one the next is made at the left end and runs right,
  // gone on reaching the right end.
  pause_then_made_at(4570);
  std::vector<int> pixels;
  run_to_gone(pixels);
  ASSERT_EQ(pixels.size(), 67u);  // 9140 + 3 * 67 = 9341: x 4670
  EXPECT_EQ(std::vector<int>(pixels.begin(), pixels.begin() + 4), (std::vector<int>{9140, 9143, 9146, 9149}));
  EXPECT_EQ(pixels.back(), 9338);
  // Made at the left end again and drawn leftwards: off its path.
  pause_then_made_at(4570);
  S(kSporeMushroom4Pause + 3) = -3;
  Frame();
  EXPECT_FALSE(Has(kKey));
  // After a leftward one it is made at the right end; drawn leftwards it
  // runs to the left end and is gone on reaching it.
  pause_then_made_at(4670);
  S(kSporeMushroom4Pause + 3) = -3;
  pixels.clear();
  run_to_gone(pixels);
  ASSERT_EQ(pixels.size(), 66u);  // 9340 - 3 * 66 = 9142: x 4570
  EXPECT_EQ(pixels.back(), 9145);
  FixedRandomMode = 0;
}

TEST_F(Level4EscortTest, TheActiveMineBlinksAndTheMinesEndWithTheLastSplinters) {
  PastTheGuard();
  View(4200, 658);
  Frame();
  ASSERT_TRUE(Has(20));
  ASSERT_TRUE(Has(21));
  EXPECT_EQ(S(kEastMinesPlaced), 1);
  S(kEastMineTimer) = 79;
  Frame();
  EXPECT_TRUE(Shows(20, 45));
  Frame();
  EXPECT_TRUE(Shows(20, 44));
  EXPECT_TRUE(Shows(21, 45));
  S(kEastMineTimer) = 100;
  Frame();
  EXPECT_TRUE(Shows(20, 45));
  EXPECT_EQ(S(kEastMineTimer), 0);
  ResetSpriteTable();
  S(kEastMineBurst) = 1;
  S(kEastMineIndex) = 2;
  Frame();
  EXPECT_EQ(S(kEastMinePieces), 0);
  EXPECT_EQ(S(kEastMineBurst), 0);
  EXPECT_EQ(S(kEastMinesPlaced), 2);
  Frame();
  EXPECT_FALSE(Has(20));
  EXPECT_FALSE(Has(21));
}

// Both mines go in the bands at either end of their stretch (X 4121..4123
// and 4501..4504); back on the stretch the mine whose turn it is lies again.
TEST_F(Level4EscortTest, TheMinesGoInTheBandsAtEitherEnd) {
  PastTheGuard();
  View(4200, 658);
  Frame();
  ASSERT_TRUE(Has(20) && Has(21));
  for (const int band : {4121, 4123, 4501, 4504}) {
    SCOPED_TRACE(band);
    View(4200, 658);
    Frame();
    ASSERT_TRUE(Has(20));
    View(band, 658);
    Frame();
    EXPECT_FALSE(Has(20));
    EXPECT_FALSE(Has(21));
  }
}

// The arena shuts behind the hero in three stages and ends when the three
// pairs and all twelve small skulls are gone.
TEST_F(Level4EscortTest, TheFinalArenaShutsAndEndsWithTheLastSmallSkull) {
  PastTheGuard();
  for (int slot : {556, 576, 596, 560, 564, 568, 572, 580, 584, 588, 592, 600, 604, 608}) ScriptSlots[slot] = -1;
  View(4700, 658);
  Frame();
  EXPECT_EQ(TileAt(573, 48), 84);
  Frames(7);
  EXPECT_EQ(S(kFinalArenaShut), 0);
  Frame();
  EXPECT_EQ(S(kFinalArenaShut), 1);
  EXPECT_EQ(TileAt(573, 46), 84);
  EXPECT_EQ(TileAt(573, 48), 64);
  EXPECT_EQ(S(kEndPair1Hover), 10);
  EXPECT_EQ(S(kEndPair3OwnHover), 65);
  Frames(3);
  EXPECT_EQ(S(kEndCountSlot), 0) << "small skull 1088 is left";
  S(kEndSmallSkull12Hits) = -1;
  KillSprite(1088);
  ReapAndClearBlockQueue();
  Frame();
  EXPECT_EQ(S(kEndCountSlot), 1);
  Frame(false, StickLeftFull);
  EXPECT_EQ(S(kEndCountSlot), 2) << "the end count runs";
}

// Past x 3675 the spike room's entrance shuts in three steps four frames
// apart (column 446, from the bottom up); from then on the way west is
// barred west of 3664.
TEST_F(Level4EscortTest, TheSpikeRoomsEntranceShutsInThreeStepsBehindTheHero) {
  PastTheGuard();
  S(kLamentSecond) = S(kLamentSpikeRoom) = 2;
  auto column = [] {
    std::vector<int> cells;
    for (int row = 46; row <= 48; ++row) cells.push_back(1000 * SheetAt(446, row) + TileAt(446, row));
    return cells;
  };
  View(3675, 658);
  Frame();
  const std::vector<int> open = column();
  View(3676, 658);
  const std::vector<int> steps[] = {{open[0], open[1], 24}, {open[0], 24, 44}, {24, 44, 64}};
  const int at[] = {1, 5, 9};
  int frame = 0;
  for (int i = 0; i < 3; ++i) {
    while (frame < at[i] - 1) {
      Frame();
      ++frame;
    }
    if (i > 0) {
      EXPECT_NE(column(), steps[i]) << "step " << i << " early";
    }
    Frame();
    ++frame;
    EXPECT_EQ(column(), steps[i]) << "step " << i;
  }
  EXPECT_EQ(S(kSpikeEntryShut), 1);
  View(3663, 658);
  Frame(false, StickLeftFull);
  EXPECT_EQ(JoyX, StickLeftRest) << "the way west is barred";
}

// The spikes of the spike room hang from x 3593 on (173..175) and from 3630
// on (176..182), up to 3876; the west three go at 3547..3549 and 3878..3879,
// the east seven also at 3597..3599.
TEST_F(Level4EscortTest, TheSpikesHangAndGoAtTheirOwnEdges) {
  PastTheGuard();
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
      ASSERT_TRUE(FirstAlive(173) && FirstAlive(176));
    }
    View(s.x, kY);
    Frame();
    EXPECT_EQ(FirstAlive(173), s.west);
    EXPECT_EQ(FirstAlive(176), s.east);
    for (int key = 174; key <= 175; ++key) EXPECT_EQ(FirstAlive(key), s.west) << key;
    for (int key = 177; key <= 182; ++key) EXPECT_EQ(FirstAlive(key), s.east) << key;
  }
}

// Once the room is shut the spikes come down a line every fifth frame, but
// only while the view is west of 3806.
TEST_F(Level4EscortTest, TheSpikesComeDownOnlyWhileTheViewIsWestOf3806) {
  PastTheGuard();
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
TEST_F(Level4EscortTest, TheSpikeBurstsThreeCellsAndTheExitOpensCellByCell) {
  PastTheGuard();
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
TEST_F(Level4EscortTest, TheFirstFieldsMushroomsStandAtTheirPlaces) {
  PastTheGuard();
  View(3900, kY);
  Frame();
  const struct {
    int key, x, y;
  } parts[] = {{183, 3966, 684}, {184, 4000, 748}, {193, 4066, 684},
               {194, 4100, 748}, {188, 4166, 684}, {189, 4200, 748}};
  for (const auto& p : parts) {
    ASSERT_TRUE(FirstAlive(p.key)) << p.key;
    EXPECT_EQ((objecttest::Place{X(p.key), Y(p.key)}), (objecttest::Place{p.x, p.y})) << p.key;
  }
}

// The west mushroom (183, 184) stands while the view is west of 4040 and
// goes at 4040..4044; the middle one (193, 194) west of 4128, gone at
// 4128..4131; one step beyond a band they stay as they were.
TEST_F(Level4EscortTest, TheFirstFieldsWestAndMiddleMushroomsGoInTheirBands) {
  PastTheGuard();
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
    ASSERT_TRUE(FirstAlive(183) && FirstAlive(193));
    View(s.x, kY);
    Frame();
    EXPECT_EQ(FirstAlive(183) && FirstAlive(184), s.west);
    EXPECT_EQ(FirstAlive(193) && FirstAlive(194), s.middle);
  }
}

// The west group blows its spores only with the view east of 3880 (while
// the west mushroom stands), and so does the east group: at 3880 neither
// spore comes out.
TEST_F(Level4EscortTest, TheFirstFieldsGroupsBlowOnlyWithTheViewEastOf3880) {
  PastTheGuard();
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
    EXPECT_EQ(FirstAlive(185), x > 3880);
    EXPECT_EQ(FirstAlive(190), x > 3880);
  }
}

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

using Level4LowerWayZoneEdgesTest = Level4Part3Test;

TEST_F(Level4LowerWayZoneEdgesTest, EachZoneWorksOneStepInsideItsEdgesAndNotOneStepOutside) {
  PastTheGuard();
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

using objecttest::Alive;
using objecttest::Place;
using objecttest::RunUntil;
using objecttest::Track;
using objecttest::Xof;
using objecttest::XTrack;
using objecttest::Yof;
using objecttest::YTrack;

// The first spore mushroom of the second field, as the east's script runs
// it.
void EastFrame() {
  Level4Part3East();
  ReapAndClearBlockQueue();
}

void SporeHopsAlongItsPathAndBurstsOnTheHero() {
  ViewAt(3900, 700);    // the hero west of the path
  FixedRandomMode = 1;  // draws of half: rightwards, pauses of 75
  EastFrame();
  EXPECT_EQ(PlaceOf(1096), (Place{4106, 758}));  // first at the right end
  // Drawn to go right from there, off its path: gone the next frame, and
  // after its pause out at the left end.
  EastFrame();
  EXPECT_FALSE(Alive(1096));
  EXPECT_EQ(RunUntil([] { return Alive(1096); }, 100, EastFrame), 76);
  EXPECT_EQ(PlaceOf(1096), (Place{4008, 758}));
  EXPECT_EQ(objecttest::PixelSteps(1096, 3, EastFrame), (std::vector<int>{3, 3, 3}));
  std::vector<int> ys = YTrack(1096, 20, EastFrame);  // it hops
  EXPECT_NE(*std::min_element(ys.begin(), ys.end()), *std::max_element(ys.begin(), ys.end()));
  // On the hero it bursts: 250 energy, an explosion just up-left of it.
  const int px = objecttest::PixelX(1096), y = Yof(1096);
  ViewAt(px / 2 - 65, y - 80);
  AngelAbsent = ProtectionEnded = 1;
  EXPECT_EQ(objecttest::EnergyLost(EastFrame), 250);
  EXPECT_FALSE(Alive(1096));
  ASSERT_TRUE(Alive(220));
  EXPECT_EQ(PlaceOf(220), (Place{(px + 3) / 2 - 4, y - 6}));  // after its last step
  EXPECT_EQ(RunUntil([] { return Alive(1096); }, 100, EastFrame), 76);
  // Gone at the band at the west end of the field, and made at the right
  // end again.
  ViewAt(3263, 700);
  EastFrame();
  EXPECT_FALSE(Alive(1096));
  ViewAt(3900, 700);
  EastFrame();
  EXPECT_EQ(PlaceOf(1096), (Place{4106, 758}));
}

// The four spore mushrooms of the fields: inside the fields' zone (x from
// 3266, y 406 to 794) each is made at the right end of its own path on the
// floor at 758, and after it has hopped off there and paused, at its left
// end.
void SporeMushroomsComeAtTheEndsOfTheirOwnPaths() {
  struct Path {
    int key, left_x, right_x;
  };
  const Path paths[] = {{1096, 4008, 4106}, {1097, 4106, 4208}, {1098, 4470, 4570}, {1099, 4570, 4670}};
  struct At {
    int x, y;
    bool made;
  };
  const At views[] = {{3900, 405, false}, {3900, 406, true},  {3900, 794, true},
                      {3900, 795, false}, {3265, 700, false}, {3266, 700, true}};
  FixedRandomMode = 1;  // draws of half: rightwards, the same pause for all
  const Kept kept = Keep();
  for (const At& v : views) {
    SCOPED_TRACE(testing::Message() << v.x << "," << v.y);
    Back(kept);
    ViewAt(v.x, v.y);
    EastFrame();
    for (const Path& p : paths) {
      EXPECT_EQ(Alive(p.key), v.made) << p.key;
      if (v.made && Alive(p.key)) {
        EXPECT_EQ(PlaceOf(p.key), (Place{p.right_x, 758})) << p.key;
      }
    }
  }
  EastFrame();  // off their right ends
  for (const Path& p : paths) EXPECT_FALSE(Alive(p.key)) << p.key;
  EXPECT_LT(RunUntil([] { return Alive(1096); }, 100, EastFrame), 100);
  for (const Path& p : paths) EXPECT_EQ(PlaceOf(p.key), (Place{p.left_x, 758})) << p.key;
  FixedRandomMode = 0;
}

// Once the final arena is shut its three skull pairs come at their own
// places (x 4948, 5028 and 4908, each right skull 10 units on) and beat 2
// units a frame between 4748 and 5028; the small skulls a burst pair leaves
// do not steer the others.
void FinalArenaSkullPairsBeatFromTheirOwnPlaces() {
  S(kFinalArenaShut) = 1;
  ViewAt(4800, 600);
  EastFrame();
  struct Pair {
    int left, right, x;
  };
  const Pair pairs[] = {{1090, 1091, 4948}, {1092, 1093, 5028}, {1094, 1095, 4908}};
  for (const Pair& p : pairs) {
    ASSERT_TRUE(Alive(p.left) && Alive(p.right)) << p.left;
    EXPECT_EQ(Xof(p.left), p.x - 2) << p.left;  // made and moved west at once
    EXPECT_EQ(Xof(p.right), p.x + 8) << p.right;
  }
  // Each pair hovers on its own slot from the script's start values 10, 35
  // and 65 (past its end: from 0), advanced before it is read: both skulls
  // at y = 738 - SIN80[h]. Pair 3 walks on west 2 units a frame.
  const int hovers[3][3] = {{11, 12, 13}, {36, 37, 38}, {0, 1, 2}};
  const int xs[] = {4904, 4902, 4900};
  for (int n = 0; n < 3; ++n) {
    EastFrame();
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(Yof(pairs[i].left), 738 - Level4TableByte(208, hovers[i][n])) << pairs[i].left << " frame " << n;
      EXPECT_EQ(Yof(pairs[i].right), Yof(pairs[i].left)) << pairs[i].right;
    }
    EXPECT_EQ(Xof(1094), xs[n]);
  }
  // Pair 3 turns at 4748 and comes back east.
  int last = Xof(1094);
  EXPECT_EQ(RunUntil(
                [&] {
                  const bool back = Xof(1094) > last;
                  last = Xof(1094);
                  return back;
                },
                120, EastFrame),
            77);
  EXPECT_EQ(Xof(1094), 4750);
  // Pair 2 bursts into its four small skulls; pair 3 keeps going east.
  S(kEndPair2Hits) = 6;
  EastFrame();
  EXPECT_FALSE(Alive(1092));
  EXPECT_TRUE(Alive(1081) && Alive(1082) && Alive(1083) && Alive(1084));
  EXPECT_EQ(Xof(1094), 4752);
  EXPECT_EQ(XTrack(1094, 3, EastFrame), (std::vector<int>{4754, 4756, 4758}));
}

// The two skull pairs of the east stretch (view in x 3108..4208, lines
// 50..2400): made at their left ends 3596 and 3428 (the right skull 10 units
// on) and turned east at once, both skulls at 738 - SIN70[h] over their base
// 668, beating 2 units a frame up to 3700 and 3524; a burst pair's four small
// skulls hover at 751 - SIN70[h] over their base 681.
void EastSkullPairsBeatFromTheirLeftEndsOverLine668() {
  ViewAt(3500, 600);
  EastFrame();
  struct Pair {
    int left, right, x, right_x;
    Slot hits, small_hits;
    int small_first;
  };
  const Pair pairs[] = {{1065, 1066, 3596, 3700, kSkullPair1Hits, kSmallSkull1Hits, 1067},
                        {1071, 1072, 3428, 3524, kSkullPair2Hits, kSmallSkull5Hits, 1073}};
  for (const Pair& p : pairs) {
    ASSERT_TRUE(Alive(p.left) && Alive(p.right)) << p.left;
    EXPECT_EQ(Xof(p.left), p.x + 2) << p.left;
    EXPECT_EQ(Xof(p.right), p.x + 12) << p.right;
  }
  for (int h = 0; h < 3; ++h) {
    for (const Pair& p : pairs) {
      EXPECT_EQ(Yof(p.left), 738 - Level4TableByte(94, h)) << p.left << " hover " << h;
      EXPECT_EQ(Yof(p.right), Yof(p.left)) << p.right;
    }
    EastFrame();
  }
  std::vector<int> xs[2];
  for (int n = 0; n < 120; ++n) {
    EastFrame();
    for (int i = 0; i < 2; ++i) xs[i].push_back(Xof(pairs[i].left));
  }
  for (int i = 0; i < 2; ++i) {
    const auto top = std::max_element(xs[i].begin(), xs[i].end());
    EXPECT_EQ(*top, pairs[i].right_x) << pairs[i].left;
    ASSERT_NE(top + 1, xs[i].end());
    EXPECT_EQ(*(top + 1), pairs[i].right_x - 2) << pairs[i].left;
  }
  for (const Pair& p : pairs) S(p.hits) = 6;
  EastFrame();
  for (const Pair& p : pairs) {
    EXPECT_FALSE(Alive(p.left) || Alive(p.right)) << p.left;
    int hovers[4];
    for (int i = 0; i < 4; ++i) {
      ASSERT_TRUE(Alive(p.small_first + i)) << p.small_first + i;
      hovers[i] = S(p.small_hits + 4 * i + 1);
    }
    EastFrame();
    for (int i = 0; i < 4; ++i) EXPECT_EQ(Yof(p.small_first + i), 751 - Level4TableByte(94, hovers[i])) << i;
  }
}

// Shot through the part's shot hook, each skull pair of the east stretch
// counts every hit that lands on either skull (25 points each) and bursts at
// the sixth, with its own burst, the other pair flying on.
void EastSkullPairsBurstAtTheirSixthShot() {
  const struct { int left, right, burst, other; } pairs[] = {{1065, 1066, 229, 1071}, {1071, 1072, 239, 1065}};
  const Kept kept = Keep();
  for (const auto& p : pairs) {
    SCOPED_TRACE(p.left);
    Back(kept);
    ViewAt(3500, 600);
    EastFrame();
    Score = 0;
    EXPECT_EQ(ShotsToBurst(Level4Part3ShotHitSprite, p.left, EastFrame, 10), 6);
    EXPECT_FALSE(Alive(p.right));
    EXPECT_TRUE(Alive(p.burst));
    EXPECT_TRUE(Alive(p.other));
    EXPECT_EQ(Score, 6 * 25);
  }
}

// A third prisoner hanging alone (the second one not there) is taken away
// while the view is in x 3701..3809 of the spike room, and stays on either
// side of that stretch.
void LoneThirdPrisonerGoesInTheSpikeRoomsMiddle() {
  const struct {
    int x;
    bool stays;
  } steps[] = {{3700, true}, {3701, false}, {3809, false}, {3810, true}};
  const Kept kept = Keep();
  for (const auto& s : steps) {
    Back(kept);
    Level4Part3Test::Prisoner(158, 3760);
    ViewAt(s.x, 658);
    EastFrame();
    EXPECT_EQ(Alive(158), s.stays) << s.x;
  }
}

// While he is not freed, the prisoners' leader hanging on the lower way is
// taken away (with the others) as long as the view is in the crushers'
// stretch (x 2851..3584).
void PrisonersGoInTheCrushersStretchTillTheLeaderIsFreed() {
  const struct {
    int x, freed;
    bool stays;
  } steps[] = {{2850, 0, true}, {2851, 0, false}, {3584, 0, false}, {3585, 0, true}, {2851, 1, true}};
  const Kept kept = Keep();
  for (const auto& s : steps) {
    Back(kept);
    S(kLeaderFreed) = s.freed;
    Level4Part3Test::Prisoner(156, 3000);
    ViewAt(s.x, 658);
    EastFrame();
    EXPECT_EQ(Alive(156), s.stays) << s.x << " freed " << s.freed;
  }
}

void Frame(bool fire = false) { Level4Part3Test::Frame(fire); }

// The spike room: the east rows of the room, with the prisoners' laments
// over and its entrance shut behind the hero.
void InTheSpikeRoom() {
  S(kGuardState) = -1;
  S(kPleaPage) = -1;
  S(kLeaderFreed) = S(kPrisonDoorOpen) = 1;
  S(kLamentSecond) = S(kLamentSpikeRoom) = 2;
  S(kSpikeEntryShut) = 1;
}

// Spike 180 sinks until it bursts the floor: in that frame (461, 49) sheet 1
// tile 40, (461, 50) sheet 1 tile 118 and (462, 50) sheet 0 tile 219.
void FallingSpikeBurstsItsThreeFloorCells() {
  InTheSpikeRoom();
  Level4Test::View(3700, 658);
  const std::vector<Cell> shut = {CellAt(461, 49), CellAt(461, 50), CellAt(462, 50)};
  ASSERT_EQ(objecttest::RunUntil([] { return S(kSpikeFell) == 1; }, 200,
                                 [&] {
                                   Frame();
                                   if (S(kSpikeFell) == 0) {
                                     EXPECT_EQ(CellAt(461, 50), (Cell{shut[1]})) << "before the spike lands";
                                     EXPECT_EQ(CellAt(462, 50), (Cell{shut[2]})) << "before the spike lands";
                                   }
                                 }),
            95);
  EXPECT_EQ((std::vector<Cell>{CellAt(461, 49), CellAt(461, 50), CellAt(462, 50)}),
            (std::vector<Cell>{{1, 40}, {1, 118}, {0, 219}}));
}

// The exit (column 466, rows 46..48) opens from the top in three stages, one
// each fourth frame.
void SpikeRoomExitOpensColumn466InThreeStages() {
  InTheSpikeRoom();
  S(kSpikeFell) = 1;
  Level4Test::View(3795, 658);
  Frame();
  const std::vector<Cell> shut = Column(466, 46, 48);
  S(kSpikeExit) = 1;
  const std::vector<Cell> stage1 = {{1, 41}, {0, 24}, {0, 44}};
  const std::vector<Cell> stage2 = {{1, 41}, {1, 2}, {0, 24}};
  const std::vector<Cell> open = {{1, 41}, {1, 2}, {1, 22}};
  for (int f = 1; f <= 12; ++f) {
    Frame();
    const std::vector<Cell>& want = f < 4 ? shut : f < 8 ? stage1 : f < 12 ? stage2 : open;
    EXPECT_EQ(Column(466, 46, 48), want) << "frame " << f;
  }
  EXPECT_EQ(S(kSpikeExitOpen), 1);
}

// East of 4680 the final arena shuts behind the hero: column 573 (rows
// 46..48, sheet 0) closes from the bottom in its 1st, 5th and 9th frames.
void FinalArenaShutsColumn573FromTheBottom() {
  S(kGuardState) = -1;
  S(kPleaPage) = -1;
  Level4Test::View(4680, 658);
  Frame();
  const std::vector<Cell> open = Column(573, 46, 48);
  Level4Test::View(4700, 658);
  const std::vector<Cell> first = {open[0], open[1], {0, 84}};
  const std::vector<Cell> second = {open[0], {0, 84}, {0, 44}};
  const std::vector<Cell> shut = {{0, 84}, {0, 44}, {0, 64}};
  for (int f = 1; f <= 10; ++f) {
    Frame();
    const std::vector<Cell>& want = f < 5 ? first : f < 9 ? second : shut;
    EXPECT_EQ(Column(573, 46, 48), want) << "frame " << f;
  }
}

// The final arena's skull pairs (zone x 3108..8208, lines 50..2400, run only
// east of 4660 once the arena is shut), walked across the edges a view from
// the arena reaches, its east end and its top and bottom lines: one step
// inside they are there, in the band taken away, one step short of the
// inside not made, back inside made again.
void FinalArenaSkullPairsGoInTheBandsOfTheirZoneAndComeBackInside() {
  S(kFinalArenaShut) = 1;
  struct Step {
    int x, y;
    bool there;
  };
  const Step steps[] = {
      {8202, 600, true},  {8204, 600, false},  {8203, 600, false},  {8202, 600, true},
      {4800, 56, true},   {4800, 54, false},   {4800, 55, false},   {4800, 56, true},
      {4800, 2394, true}, {4800, 2396, false}, {4800, 2395, false}, {4800, 2394, true},
  };
  for (const Step& s : steps) {
    ViewAt(s.x, s.y);
    EastFrame();
    for (int key : {1090, 1091, 1092, 1093, 1094, 1095})
      EXPECT_EQ(Alive(key), s.there) << "view " << s.x << "," << s.y << ": " << key;
  }
}

// The zone of the two skull pairs over the lower way (x 3108..4208, lines
// 50..2400), as the east's script makes their calls.
const ZoneWalk kSkullPairs = {3108, 4208, 50, 2400, 3500, 600, {1065, 1066, 1071, 1072}, EastFrame};
// The four spore mushrooms' zone (x 3260..6000, lines 400..800); before each
// edge the fields' west band clears them, so that none has hopped off its
// path.
const ZoneWalk kSporeMushrooms = {3260, 6000, 400, 800, 3900, 700, {1096, 1097, 1098, 1099}, EastFrame, [] {
                                    ViewAt(3262, 700);
                                    EastFrame();
                                  }};

const objecttest::ObjectRow kRows[] = {
    {"east_skull_pairs_go_in_the_bands_of_their_zone_and_come_back_inside", [] { WalkZoneEdges(kSkullPairs); }},
    {"spore_mushrooms_go_in_the_bands_of_their_zone_and_come_back_inside", [] { WalkZoneEdges(kSporeMushrooms); }},
    {"spore_hops_3_pixels_a_frame_and_bursts_on_the_hero_for_250", SporeHopsAlongItsPathAndBurstsOnTheHero},
    {"spore_mushrooms_come_at_the_ends_of_their_own_paths_inside_the_fields",
     SporeMushroomsComeAtTheEndsOfTheirOwnPaths},
    {"final_arena_skull_pairs_beat_from_their_own_places", FinalArenaSkullPairsBeatFromTheirOwnPlaces},
    {"final_arena_skull_pairs_go_in_the_bands_of_their_zone_and_come_back_inside",
     FinalArenaSkullPairsGoInTheBandsOfTheirZoneAndComeBackInside},
    {"east_skull_pairs_beat_from_their_left_ends_over_line_668", EastSkullPairsBeatFromTheirLeftEndsOverLine668},
    {"east_skull_pairs_burst_each_at_its_sixth_shot", EastSkullPairsBurstAtTheirSixthShot},
    {"lone_third_prisoner_goes_in_the_spike_rooms_middle", LoneThirdPrisonerGoesInTheSpikeRoomsMiddle},
    {"prisoners_go_in_the_crushers_stretch_till_the_leader_is_freed",
     PrisonersGoInTheCrushersStretchTillTheLeaderIsFreed},
    {"falling_spike_bursts_its_three_floor_cells", FallingSpikeBurstsItsThreeFloorCells},
    {"spike_room_exit_opens_column_466_from_the_top_every_4th_frame", SpikeRoomExitOpensColumn466InThreeStages},
    {"final_arena_shuts_column_573_from_the_bottom_in_its_1st_5th_and_9th_frames",
     FinalArenaShutsColumn573FromTheBottom},
};

class Level4Part3EastRows : public Level4Part3Test, public ::testing::WithParamInterface<objecttest::ObjectRow> {};

TEST_P(Level4Part3EastRows, DoesWhatThePlayerSees) { GetParam().check(); }
INSTANTIATE_TEST_SUITE_P(Routines, Level4Part3EastRows, ::testing::ValuesIn(kRows), objecttest::RowName);

}  // namespace
}  // namespace level4test
