// Level 2's first helicopter pair in its diving pattern, as the player sees
// it: both come in ahead of the view, the upper one dives towards the hero,
// the lower one climbs to the top while the first opens fire, then the
// first falls back down and right, and past the end of the route they drift
// left.
#include <vector>

#include "level2_fixture.h"
#include "levels_common/object_watch.h"
#include "object_rows.h"

namespace level2test {
namespace {

using namespace objecttest;
using namespace rows;

class Level2HeliDiveObjects : public Level2, public ::testing::WithParamInterface<ObjectRow> {
 protected:
  void SetUp() override {
    Level2::SetUp();
    HeroOnFootAtALevelStart(2, 5000);
    SpeedFactor = 1;
  }
};

bool Stage(int stage) { return S(kHeliDiveStage) == stage; }

const ObjectRow kRows[] = {
    {"FirstPairDivesAndClimbsOneAfterTheOther",
     [] {
       V(kPickHeliMode) = 0;
       EdgeXAbsPos = 900;
       EdgeYAbsPos = 250;
       EXPECT_EQ(Changes(Level2HeliDiveMode).created, Keys({5511, 5512, 5513, 5514, 5515, 5516}));
       EXPECT_EQ(Xof(5514), 900 + 146) << "made ahead of the view";
       EXPECT_EQ(Xof(5515) - Xof(5514), 16);
       EXPECT_EQ(Yof(5514), 351);
       EXPECT_EQ(PixelX(5511), 2 * (900 + 146) - 6) << "A at once dives left";
       EXPECT_EQ(Yof(5511), 264) << "and down";
       EXPECT_EQ(PixelSteps(5511, 3, Level2HeliDiveMode), Repeat(-4, 3)) << "6 left against 2 with the scroll";
       EXPECT_EQ(PixelSteps(5514, 2, Level2HeliDiveMode), Repeat(2, 2)) << "B keeps pace with the scroll";
       EXPECT_EQ(YTrack(5511, 2, Level2HeliDiveMode), (Ints{276, 278}));
       RunUntil([] { return Stage(1); }, 100, Level2HeliDiveMode);
       EXPECT_EQ(Yof(5511), 250 + 72) << "A stops 72 lines below the view";
       EXPECT_EQ(Xof(5511), 900 + 84) << "84 right of it";
       EXPECT_EQ(YTrack(5514, 3, Level2HeliDiveMode), (Ints{349, 347, 345})) << "then B climbs";
       EXPECT_EQ(S(kHeliAShooting), 1) << "while A fires";
       RunUntil([] { return Stage(2); }, 100, Level2HeliDiveMode);
       EXPECT_EQ(Yof(5514), 261);
       EdgeXAbsPos = 920;  // the view has scrolled on past A
       EXPECT_EQ(PixelSteps(5511, 2, Level2HeliDiveMode), Repeat(6, 2)) << "A falls back right, 4 ahead of the scroll";
       EXPECT_EQ(YTrack(5511, 2, Level2HeliDiveMode), (Ints{328, 330})) << "and down";
       RunUntil([] { return Stage(3); }, 100, Level2HeliDiveMode);
       EXPECT_EQ(Yof(5511), 352);
       RunUntil([] { return Stage(4); }, 200, Level2HeliDiveMode);
       EXPECT_EQ(Yof(5514), 323) << "B dives in its turn, to the first line 72 below the view";
       EXPECT_EQ(YTrack(5511, 2, Level2HeliDiveMode), (Ints{350, 348})) << "while A climbs";
       EXPECT_EQ(S(kHeliBShooting), 1) << "and B fires";
       // Past the end of the route they no longer keep pace with the view.
       RunUntil([] { return Stage(5); }, 200, Level2HeliDiveMode);
       EdgeXAbsPos = 1100;
       EXPECT_EQ(PixelSteps(5511, 2, Level2HeliDiveMode), Repeat(0, 2));
     }},
    {"RestartedAtTheSixthCheckpointThePairComesIn16FurtherLeftAndNotOnceGone",
     [] {
       V(kPickHeliMode) = 0;
       EdgeXAbsPos = 900;
       EdgeYAbsPos = 250;
       S(kRestartedAtSix) = 1;
       Level2HeliDiveMode();
       EXPECT_EQ(Xof(5514), 900 + 146 - 16);
       ResetSpriteTable();
       S(kHelisAway) = 1;
       EXPECT_TRUE(Changes(Level2HeliDiveMode).created.empty());
     }},
};

TEST_P(Level2HeliDiveObjects, DoesWhatThePlayerSees) { GetParam().check(); }
INSTANTIATE_TEST_SUITE_P(Routines, Level2HeliDiveObjects, ::testing::ValuesIn(kRows), RowName);

}  // namespace
}  // namespace level2test
