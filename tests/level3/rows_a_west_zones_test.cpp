// The zones of the west rooms on their edges: the low passage that lowers
// the hero's jump (and gives the whole jump back once he leaves it), and the
// guards' door, where the hall goes dark, the side walls count and the
// hero cannot walk on past the guards until he has made his deal.
#include <string>

#include "house_fixture.h"
#include "platform/controls.h"
#include "view_box.h"

namespace level3test {
namespace {

class WestZoneRows : public HouseTest {
 protected:
  void SetUp() override {
    HouseTest::SetUp();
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
}  // namespace level3test
