// Every condition under which level 6 lays an extra out, probed met and not
// met through the part script the game calls each frame, on the generated
// town map, with the view where the hero stands at the extra. Where a
// condition is "not yet taken", the extra is taken through the engine's
// pick-up, so the slot the take hook marks must be the one the layout
// reads.
#include <vector>

#include "engine/extras.h"
#include "engine/sprites.h"
#include "level6_fixture.h"
#include "levels_common/condition_row.h"
#include "levels_common/object_watch.h"

namespace level6test {
namespace {

using conditiontest::ConditionProbe;
using conditiontest::Place;
using Row = conditiontest::ConditionRow;

// A probe stands in part 1 at its view and runs the part's script; the
// killed sprites leave the table after each frame, as the draw passes
// would.
const conditiontest::Level kLevel6 = {[](const Place& at) {
                                        LEVELPART = at.part;
                                        EdgeXAbsPos = at.x;
                                        EdgeYAbsPos = at.y;
                                      },
                                      [](const Place& at) {
                                        EdgeXAbsPos = at.x;
                                        EdgeYAbsPos = at.y;
                                        Level6Part1();
                                        objecttest::Reap();
                                      },
                                      3};

std::vector<Row> Rows() {
  return {
      // Extra 18 lies in the desert (184, 366): not laid out again once
      // taken, nor after the view has left the zone and come back.
      Taken(kLevel6, "desert_extra_18", {1, 116, 274}, 18, nullptr, Place{1, 600, 274}),
  };
}

class LayoutConditionTest : public Level6TownTest, public ::testing::WithParamInterface<ConditionProbe> {
 protected:
  void SetUp() override {
    Level6TownTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    SelectedExtra = 255;
  }
};

TEST_P(LayoutConditionTest, WhatThePlayerSeesFollowsTheCondition) { conditiontest::ProbeCondition(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Level6, LayoutConditionTest,
                         ::testing::Combine(::testing::ValuesIn(Rows()), ::testing::Bool()),
                         conditiontest::ConditionProbeName);

}  // namespace
}  // namespace level6test
