// The target room: door records broken in steps, the wall spots, the
// teleporter into the realm; and the doors put back from LevelVars.
#include <ostream>

#include "engine/dispatch.h"
#include "levels_common/object_watch.h"
#include "part1_fixture.h"
#include "platform/controls.h"
#include "platform/sprite_draw.h"

namespace level3test {

namespace {

class TargetRoomTest : public Part1Test {
 protected:
  void SetUp() override {
    Part1Test::SetUp();
    View(2600, 1122);
    VampireSetRead = 1;  // the swap is not part of these tests
  }
  // A hit counted on door 1 (slot 179) by a shot at line y.
  static void HitDoor1(int y) {
    HeroShotCount = 0;
    const int s = ShotAt(2690, y, 0, 1);
    Level3CountTargetHit(s, kDoorARecord);
  }
};

TEST_F(TargetRoomTest, ADoorStepAfterTwoStandingOrThreeJumpingHitsAndNoneFromZoneZero) {
  const struct {
    int y, hits;
    int step, record_after;  // ScriptSlots[kDoorAStep], ScriptSlots[kDoorARecord] after the frame
  } cases[] = {
      {1213, 1, 0, 2001}, {1213, 2, 1, 0},  // standing: zone 2
      {1190, 2, 0, 1003}, {1190, 3, 1, 0},  // jumping: zone 1
      {1300, 5, 0, 5},    {1300, 6, 0, 0},  // zone 0: cleared, nothing broken
  };
  for (const auto& c : cases) {
    S(kDoorARecord) = S(kDoorAStep) = 0;
    V(kTargetDoorAVar) = 0;
    LoadTheMap();
    ClearBlockQueue();
    for (int i = 0; i < c.hits; ++i) HitDoor1(c.y);
    SpriteCount = 0;
    Part1TargetRoom();
    EXPECT_EQ(S(kDoorAStep), c.step) << c.y << " x" << c.hits;
    EXPECT_EQ(S(kDoorARecord), c.record_after) << c.y << " x" << c.hits;
    EXPECT_EQ(V(kTargetDoorAVar), c.step) << c.y << " x" << c.hits;
    EXPECT_EQ(Cell(318, 76) == std::make_pair(1, 31), c.step > 0) << c.y << " x" << c.hits;
    EXPECT_EQ(BlockReplaceCount > 0, c.step > 0) << c.y << " x" << c.hits;
  }
}

TEST_F(TargetRoomTest, ADoorAtStepTwoIgnoresItsRecordAndKeepsIt) {
  S(kDoorAStep) = 2;
  S(kDoorARecord) = 2004;
  ClearBlockQueue();
  Part1TargetRoom();
  EXPECT_EQ(S(kDoorAStep), 2);
  EXPECT_EQ(S(kDoorARecord), 2004);
  EXPECT_EQ(BlockReplaceCount, 0);
  // Door 2 works the same with its own slots and LevelVars[kTargetDoorBVar].
  S(kDoorBRecord) = 2004;
  Part1TargetRoom();
  EXPECT_EQ(S(kDoorBStep), 1);
  EXPECT_EQ(V(kTargetDoorBVar), 1);
  EXPECT_EQ(S(kDoorBRecord), 0);
}

TEST_F(TargetRoomTest, SpotsBreakOnceAndTheThirdMakesTheTeleporterOnlyBeforeComingHome) {
  const struct { int slot, var; } spots[] = {{185, 18}, {186, 21}, {800, 21}};
  for (const auto& s : spots) {
    LevelVars[s.var] = 0;
    ScriptSlots[s.slot] = 3;
    Part1TargetRoom();
    EXPECT_EQ(ScriptSlots[s.slot], 3) << s.slot;  // below 4: nothing
    ScriptSlots[s.slot] = 4;
    Part1TargetRoom();
    EXPECT_EQ(ScriptSlots[s.slot], 110) << s.slot;
    EXPECT_EQ(LevelVars[s.var], 1) << s.slot;
    EXPECT_GE(FindSprite(200), 0);
    SpriteCount = 0;
  }
  // Spot 3 after the way home: no teleporter.
  SpriteCount = 0;
  S(kWayHomeTaken) = 1;
  S(kWallSpot3Hits) = 4;
  Part1TargetRoom();
  EXPECT_LT(FindSprite(6126), 0);
  EXPECT_EQ(S(kWallSpot3Hits), 110);
  // Before it: made at the spot, then animated in place.
  SpriteCount = 0;
  S(kWayHomeTaken) = 0;
  S(kWallSpot3Hits) = 4;
  Part1TargetRoom();
  EXPECT_EQ(X(6126), 2732);
  EXPECT_EQ(Y(6126), 1200);
  // The vampire beaten: the teleporter no longer works.
  SpriteCount = 0;
  V(kVampireBeatenVar) = 1;
  Part1TargetRoom();
  EXPECT_LT(FindSprite(6126), 0);
}

TEST_F(TargetRoomTest, EachSpotBreaksItsTwoWallBlocksWithThreeBurstsAtItsPlace) {
  const struct {
    Slot slot;
    int x, y, column, row, tile_a, tile_b;
  } spots[] = {{kWallSpot1Hits, 2644, 1204, 313, 77, 52, 53},
               {kWallSpot2Hits, 2724, 1188, 323, 76, 32, 33},
               {kWallSpot3Hits, 2724, 1204, 323, 77, 53, 50}};
  for (const auto& s : spots) {
    SCOPED_TRACE(s.column * 100 + s.row);
    SpriteCount = 0;
    S(s.slot) = 4;
    Part1TargetRoom();
    EXPECT_EQ(Cell(s.column, s.row), std::make_pair(1, s.tile_a));
    EXPECT_EQ(Cell(s.column + 1, s.row), std::make_pair(1, s.tile_b));
    EXPECT_EQ(std::make_pair(X(200), Y(200)), std::make_pair(s.x, s.y));
    EXPECT_EQ(std::make_pair(X(201), Y(201)), std::make_pair(s.x + 16, s.y + 8));
    EXPECT_EQ(std::make_pair(X(202), Y(202)), std::make_pair(s.x + 8, s.y + 12));
  }
}

// A spot breaks at the fourth shot that bursts on it, counted by the block
// hook and broken by the room's frame; three shots leave the wall whole (the
// third spot counts only once the second is broken).
TEST_F(TargetRoomTest, EachSpotBreaksAtTheFourthShotOnIt) {
  const struct {
    Slot slot;
    int shot_x, shot_y, column, row, tile_a;
  } spots[] = {{kWallSpot1Hits, 2650, 1210, 313, 77, 52},
               {kWallSpot2Hits, 2730, 1190, 323, 76, 32},
               {kWallSpot3Hits, 2730, 1230, 323, 77, 53}};
  for (const auto& s : spots) {
    SCOPED_TRACE(s.column * 100 + s.row);
    SpriteCount = 0;
    S(kWallSpot1Hits) = 0;
    S(kWallSpot2Hits) = s.slot == kWallSpot3Hits ? 110 : 0;
    S(kWallSpot3Hits) = 0;
    const std::pair<int, int> whole = Cell(s.column, s.row);
    for (int hit = 1; hit <= 4; ++hit) {
      EXPECT_EQ(Cell(s.column, s.row), whole) << "before hit " << hit;
      HeroShotCount = 0;
      Level3ShotHitBlock(ShotAt(s.shot_x, s.shot_y, 0, 1));
      Part1TargetRoom();
    }
    EXPECT_EQ(Cell(s.column, s.row), std::make_pair(1, s.tile_a));
    EXPECT_EQ(S(s.slot), 110);
  }
}

TEST_F(TargetRoomTest, TheTeleporterSoundsHoldsTwentyOneFramesThenCarriesTheHeroIntoTheRealm) {
  LEVELPART = 1;
  S(kWallSpot3Hits) = 110;
  Part1TargetRoom();
  ASSERT_EQ(X(6126), 2736);
  EXPECT_EQ(Y(6126), 1180);
  StartDelay = -1;
  PutOnHero(6126);
  Part1TargetRoom();
  EXPECT_EQ(StartDelay, 0);
  EXPECT_NE(SampleChannel(38), -1);
  // The engine holds: 21 frames without the script, the controls at rest.
  int held = 0;
  while (StartDelay >= 0 && held < 50) {
    JoyX = StickRightFull;
    RunLevelPart();
    if (StartDelay >= 0 || StartDelay == -2) ++held;
    EXPECT_EQ(JoyX, StickRightRest);
    if (StartDelay == 21) break;
  }
  EXPECT_EQ(held, 21);
  // The first frame after the hold: carried away.
  StartDelay = -2;
  PutOnHero(6126);
  Part1TargetRoom();
  EXPECT_EQ(VampireRealm, 1);
  EXPECT_EQ(V(kRealmVisitedVar), 1);
  EXPECT_EQ(StartDelay, -1);
  EXPECT_EQ(EdgeXAbsPos, 2464);
  EXPECT_EQ(EdgeYAbsPos, 834);
  const int pauses[7] = {-20, -2, -25, -35, -45, -55, -65};
  // (the realm's traps may have counted one frame of the teleport's own)
  for (int i = 0; i < 7; ++i) EXPECT_NEAR(S(kRealmTrapPauseFirst + i), pauses[i], 1) << i;
}

TEST_F(TargetRoomTest, RestoreBrokenDoorsFromLevelVars) {
  const struct {
    int first_spot, door1, door2;
    int slot185, slot182, slot184;
  } cases[] = {{0, 0, 0, 0, 0, 0}, {1, 1, 0, 110, 1, 0}, {1, 2, 1, 110, 2, 1}, {0, 0, 2, 0, 0, 2}};
  for (const auto& c : cases) {
    for (int s : {185, 182, 184, 186, 800}) ScriptSlots[s] = 0;
    V(kWallSpot1BrokenVar) = c.first_spot;
    V(kTargetDoorAVar) = c.door1;
    V(kTargetDoorBVar) = c.door2;
    LoadTheMap();
    ClearBlockQueue();
    RestoreBrokenDoors();
    EXPECT_EQ(S(kWallSpot1Hits), c.slot185);
    EXPECT_EQ(S(kDoorAStep), c.slot182);
    EXPECT_EQ(S(kDoorBStep), c.slot184);
    EXPECT_EQ(S(kWallSpot2Hits), 110);
    EXPECT_EQ(S(kWallSpot3Hits), 110);
    EXPECT_EQ(Cell(313, 77), c.first_spot ? std::make_pair(1, 52) : std::make_pair(1, 190));
    EXPECT_EQ(Cell(328, 77), c.door2 == 2 ? std::make_pair(1, 51) : std::make_pair(1, 185));
    if (c.door1 >= 1) {
      EXPECT_EQ(Cell(318, 76), std::make_pair(1, 31));
      EXPECT_EQ(Cell(319, 76), std::make_pair(1, 32));
    }
    if (c.door1 >= 2) {
      EXPECT_EQ(Cell(318, 77), std::make_pair(1, 51));
      EXPECT_EQ(Cell(319, 77), std::make_pair(1, 52));
    }
    if (c.door2 >= 1) {
      EXPECT_EQ(Cell(328, 76), std::make_pair(1, 31));
      EXPECT_EQ(Cell(329, 76), std::make_pair(1, 32));
    }
    if (c.door2 >= 2) {
      EXPECT_EQ(Cell(329, 77), std::make_pair(1, 52));
    }
    if (c.first_spot) {
      EXPECT_EQ(Cell(314, 77), std::make_pair(1, 53));
    }
    // The third spot's wall is always left broken, and the bomb's fuse spent.
    EXPECT_EQ(Cell(323, 76), std::make_pair(1, 32));
    EXPECT_EQ(Cell(324, 76), std::make_pair(1, 33));
    EXPECT_EQ(Cell(323, 77), std::make_pair(1, 53));
    EXPECT_EQ(Cell(324, 77), std::make_pair(1, 50));
    EXPECT_EQ(S(kBombFuse), 1010);
  }
}

}  // namespace

// The target room's two doors as the part 1 script breaks them: more than
// five hits in a record break the half that took them.
namespace {

using objecttest::Place;

struct DoorBreak {
  const char* name;
  Slot record, step;
  LevelVar var;
  int offset, half;
};
void PrintTo(const DoorBreak& d, std::ostream* os) { *os << d.name; }

class TargetDoorRows : public Part1Test, public ::testing::WithParamInterface<DoorBreak> {};

// Five hits change nothing; the sixth breaks the half hit: the upper half's
// two cells, or the whole door, whose falling block lands and leaves its own
// cells; the bursts show at the half hit and the door's step is kept.
TEST_P(TargetDoorRows, TheHalfHitBreaksAtTheDoorsColumn) {
  const DoorBreak& d = GetParam();
  const int c = 318 + d.offset;
  View(2600, 1100);
  const std::pair<int, int> upper = Cell(c, 76), lower = Cell(c, 77);
  S(d.record) = 1000 * d.half + 5 - d.half;  // five hits
  Frame();
  EXPECT_EQ(Cell(c, 76), upper);
  EXPECT_EQ(S(d.step), 0);
  S(d.record) = 1000 * d.half + 6 - d.half;  // the sixth
  Frame();
  EXPECT_EQ(S(d.step), 1);
  EXPECT_EQ(V(d.var), 1);
  EXPECT_EQ(S(d.record), 0);
  EXPECT_EQ(Cell(c, 76), std::make_pair(1, 31));
  EXPECT_EQ(Cell(c + 1, 76), std::make_pair(1, 32));
  EXPECT_EQ((Place{objecttest::Xof(200), objecttest::Yof(200)}), (Place{8 * d.offset + 2697, 16 * d.half + 1164}));
  if (d.half == 1) {
    EXPECT_EQ(Cell(c, 77), lower);
    EXPECT_FALSE(objecttest::Alive(6125));
    return;
  }
  EXPECT_EQ(Cell(c, 77), std::make_pair(1, 51));
  EXPECT_EQ(Cell(c + 1, 77), std::make_pair(1, 52));
  ASSERT_TRUE(objecttest::Alive(6125));
  EXPECT_EQ(X(6125), 8 * d.offset + 2692);
  for (int n = 0; n < 8; ++n) Frame();
  EXPECT_FALSE(objecttest::Alive(6125));
  EXPECT_EQ(Cell(c, 77), std::make_pair(0, 108));
  EXPECT_EQ(Cell(c + 1, 77), std::make_pair(0, 109));
}

INSTANTIATE_TEST_SUITE_P(
    TargetRoom, TargetDoorRows,
    ::testing::Values(DoorBreak{"first_door_upper", kDoorARecord, kDoorAStep, kTargetDoorAVar, 0, 1},
                      DoorBreak{"first_door_whole", kDoorARecord, kDoorAStep, kTargetDoorAVar, 0, 2},
                      DoorBreak{"second_door_upper", kDoorBRecord, kDoorBStep, kTargetDoorBVar, 10, 1},
                      DoorBreak{"second_door_whole", kDoorBRecord, kDoorBStep, kTargetDoorBVar, 10, 2}),
    [](const ::testing::TestParamInfo<DoorBreak>& i) { return std::string(i.param.name); });

}  // namespace

}  // namespace level3test
