// The west rooms of the first part as its script runs them: the start room's
// ferry, the signal block, the guards' extras and their deal, the low passage
// and the guards' door on their edges, and the monster the guards' hall lowers.
#include <algorithm>
#include <string>
#include <vector>

#include "levels_common/object_watch.h"
#include "part1_fixture.h"
#include "platform/controls.h"
#include "view_box.h"

namespace level3test {

// The west rooms as the part 1 script runs them: the start room's ferry, the
// signal block, the guards' two extras and the passage their deal opens.
namespace {

using objecttest::Place;

class WestRows : public Part1Test {};

// The start room's ferry comes at x 300 on line 1212 and shuttles to x 432
// and back.
TEST_F(WestRows, TheStartFerryShuttlesBetween300And432) {
  View(200, 1100);
  Frame();
  EXPECT_EQ((Place{X(6000), Y(6000)}), (Place{300, 1212}));
  std::vector<int> xs;
  for (int n = 0; n < 330; ++n) {
    View(200, 1100);
    Frame();
    xs.push_back(X(6000));
  }
  const auto far = std::max_element(xs.begin(), xs.end());
  EXPECT_EQ(*far, 432);
  EXPECT_EQ(far - xs.begin(), 432 - 300 - 1);
  EXPECT_EQ(*std::min_element(far, xs.end()), 300);
}

// Until the lair is done the signal block at (22, 71) blinks: lit (sheet 0,
// block 88) from the 15th frame of each 31, dark (sheet 3, block 201) from
// the 31st.
TEST_F(WestRows, TheSignalBlockBlinksUntilTheLairIsDone) {
  View(200, 1100);
  std::vector<std::pair<int, int>> cells;
  for (int n = 1; n <= 31; ++n) {
    Frame();
    cells.push_back(Cell(22, 71));
  }
  EXPECT_EQ(cells[14], std::make_pair(0, 88));
  EXPECT_EQ(cells[29], std::make_pair(0, 88));
  EXPECT_EQ(cells[30], std::make_pair(3, 201));
  V(kLairDoneVar) = 1;  // the count runs out and stops at 0
  for (int n = 0; n < 31; ++n) Frame();
  EXPECT_EQ(Cell(22, 71), std::make_pair(3, 201));
}

// The guards' extras 7 and 5 lie at (828, 1212) and (840, 1212) while the
// view is 6 units or more inside x 500..1000, and not in its edge band.
TEST_F(WestRows, TheGuardsExtrasLieInsideTheirZoneOnly) {
  struct Spot {
    int view_x;
    bool lies;
  };
  for (const Spot s : {Spot{505, false}, Spot{506, true}, Spot{994, true}, Spot{995, false}}) {
    SCOPED_TRACE(s.view_x);
    PlacedExtraCount = 0;
    for (int i = SpriteCount - 1; i >= 0; --i) RemoveSpriteAt(i);
    View(s.view_x, 1100);
    Frame();
    for (const auto& [kind, x] : {std::pair{7, 828}, std::pair{5, 840}}) {
      const int e = LyingExtraEntry(kind);
      EXPECT_EQ(e >= 0, s.lies) << kind;
      if (e >= 0) {
        EXPECT_EQ((Place{SpriteX[e], SpriteY[e]}), (Place{x, 1212})) << kind;
      }
    }
  }
}

// The deal with the second guard slides the passage's column (74, 74 .. 77)
// open in steps at the 1st, 6th, 11th and 16th frame; at the 22nd it is open.
TEST_F(WestRows, TheDealSlidesThePassageOpenIn22Frames) {
  S(kGuardsDeal) = 1;
  View(700, 1100);
  Frame();
  EXPECT_EQ(Cell(74, 74), std::make_pair(3, 0));
  EXPECT_EQ(Cell(74, 75), std::make_pair(0, 17));
  EXPECT_EQ(Cell(74, 77), std::make_pair(0, 57));
  for (int n = 2; n <= 16; ++n) Frame();
  EXPECT_EQ(Cell(74, 75), std::make_pair(3, 20));
  EXPECT_EQ(Cell(74, 76), std::make_pair(3, 0));
  EXPECT_EQ(Cell(74, 77), std::make_pair(3, 20));
  for (int n = 17; n <= 21; ++n) Frame();
  EXPECT_EQ(V(kGuardPassageOpenVar), 0);
  Frame();
  EXPECT_EQ(V(kGuardPassageOpenVar), 1);
}

}  // namespace

// The zones of the west rooms on their edges: the low passage that lowers
// the hero's jump (and gives the whole jump back once he leaves it), and the
// guards' door, where the hall goes dark, the side walls count and the
// hero cannot walk on past the guards until he has made his deal.
namespace {

class WestZoneRows : public Part1Test {
 protected:
  void SetUp() override {
    Part1Test::SetUp();
    KeyboardMode = 1;
    SetKeyboardStickLimits();
  }
};

// Entries 2, 3, 8, 15, 20 and 21 of the 24-step jump: lowered in the low
// passage (x 480..570, y 1115..1355).
bool Lowered() {
  return JumpProfile[2] == 216 && JumpProfile[3] == 216 && JumpProfile[8] == 108 && JumpProfile[15] == -108 &&
         JumpProfile[20] == -216 && JumpProfile[21] == -216;
}
bool Normal() {
  return JumpProfile[2] == 324 && JumpProfile[3] == 324 && JumpProfile[8] == 216 && JumpProfile[15] == -216 &&
         JumpProfile[20] == -324 && JumpProfile[21] == -324;
}

TEST_F(WestZoneRows, TheLowPassageLowersTheJumpInsideEachEdgeAndGivesItBackOutside) {
  const Box passage = {480, 570, 1115, 1355};
  for (const Probe& p : EdgeProbes(passage, 0, 0)) {
    SCOPED_TRACE(std::to_string(p.x) + "," + std::to_string(p.y) + (p.inside ? " inside" : " outside"));
    // Coming from a normal jump: lowered one step inside, not outside.
    SetDefaultJumpProfile();
    S(kLowJumpOn) = 0;
    View(p.x, p.y);
    Part1WestFirstZones();
    EXPECT_EQ(Lowered(), p.inside);
    EXPECT_EQ(Normal(), !p.inside);
    // Coming from the lowered jump (a view in the middle first): kept one
    // step inside, given back one step outside. Below the passage's top it
    // is only given back from line 1113 up.
    SetDefaultJumpProfile();
    S(kLowJumpOn) = 0;
    View(520, 1200);
    Part1WestFirstZones();
    ASSERT_TRUE(Lowered());
    View(p.x, p.y);
    Part1WestFirstZones();
    const bool kept = p.inside || p.y == 1114;
    EXPECT_EQ(Lowered(), kept);
    EXPECT_EQ(Normal(), !kept);
  }
  // From line 1113 up the jump comes back.
  View(520, 1113);
  Part1WestFirstZones();
  EXPECT_TRUE(Normal());
}

// At the guards' door (x 577..629, up to line 1199) before the deal the hall
// goes dark and the side walls count; from x 583 a push to the right is
// turned into standing low.
TEST_F(WestZoneRows, TheGuardsDoorHoldsTheHeroUntilTheDeal) {
  struct Row {
    const char* name;
    Box box;
    int at_x, at_y;
    bool stand;  // the push to the right is what the zone takes away
  };
  const Row rows[] = {{"Dark", {577, 629, -kOpen, 1199}, 0, 1150, false},
                      {"StandLow", {583, 629, -kOpen, 1199}, 0, 1150, true}};
  for (const Row& r : rows) {
    for (int deal : {0, 1}) {
      for (const Probe& p : EdgeProbes(r.box, r.at_x != 0 ? r.at_x : 600, r.at_y)) {
        SCOPED_TRACE(std::string(r.name) + " deal " + std::to_string(deal) + " at " + std::to_string(p.x) + "," +
                     std::to_string(p.y) + (p.inside ? " inside" : " outside"));
        S(kGuardsDeal) = deal;
        S(kGuardAPage) = -1;  // no talk: the pages are done
        S(kGuardBPage) = -1;
        SwitchFullCount = 12;
        SwitchActiveCount = 12;
        SideWallColours = 0;
        JoyX = StickRightFull;
        JoyY = StickUpEdge;
        View(p.x, p.y);
        Part1GuardsHall();
        const bool held = p.inside && deal == 0;
        if (r.stand) {
          EXPECT_EQ(JoyX == StickRightRest && JoyY == StickDownEdge, held);
        } else {
          EXPECT_EQ(SwitchActiveCount == 0u && SideWallColours == 1, held);
        }
      }
    }
  }
}

}  // namespace

// The monster that the guards' hall lowers from its ceiling once the deal is
// made, as the hall's script calls it: where it comes down for views from
// its trigger to its limit, and its pause of 50 frames before the next one
// after its fragments are gone.
namespace {

using objecttest::Place;

class GuardsHallRows : public Part1Test {
 protected:
  void SetUp() override {
    Part1Test::SetUp();
    S(kGuardsDeal) = 1;
    S(kGuardAPage) = -1;
    S(kGuardBPage) = -1;
  }
};

TEST_F(GuardsHallRows, TheLoweredMonsterComesDownBetweenItsTriggerAndItsLimit) {
  struct Case {
    int view_x;
    bool made;
  };
  const Case cases[] = {{730, false}, {731, true}, {1000, true}, {1313, true}, {1314, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.view_x);
    ResetSpriteTable();
    S(kLoweredMonsterState) = 0;
    S(kLoweredMonsterDone) = 0;
    View(c.view_x, 1060);
    Part1GuardsHall();
    ASSERT_EQ(objecttest::Alive(6056), c.made);
    ASSERT_EQ(objecttest::Alive(6057), c.made);
    if (!c.made) continue;
    // Both halves 150 lines above its floor at line 1192, in front of the hero.
    EXPECT_EQ((Place{X(6056), Y(6056)}), (Place{c.view_x + 146, 1042}));
    EXPECT_EQ((Place{X(6057), Y(6057)}), (Place{c.view_x + 162, 1042}));
  }
}

TEST_F(GuardsHallRows, AfterItsFragmentsAreGoneTheNextComesFiftyFramesLater) {
  View(800, 1060);
  S(kLoweredMonsterState) = 4;  // bursting done: its fragments are gone
  Part1GuardsHall();
  EXPECT_FALSE(objecttest::Alive(6056));
  const int frames = objecttest::RunUntil([] { return objecttest::Alive(6056); }, 100, [] { Part1GuardsHall(); });
  EXPECT_EQ(frames, 51);  // 50 frames of pause, then it comes
  EXPECT_EQ((Place{X(6056), Y(6056)}), (Place{800 + 146, 1042}));
}

}  // namespace

}  // namespace level3test
