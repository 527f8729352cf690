// What costs the hero energy in level 3, one row per place or creature: the
// view places from which the hero is hurt (a zone of the view, or the places
// from which he touches a creature or a shot), the frame that hurts him and
// its cost. Each row is tried with the hero just inside every edge of its box
// (the cost, once) and just outside it (nothing); a fatal row starts a fall.
#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "levels/common/slots.h"
#include "part2_fixture.h"
#include "view_box.h"

namespace level3test {
namespace {

constexpr int kFall = -1;  // the cost of a deadly pit: the fall begins

// The view places from which the hero touches a sprite at (x, y), w x h
// (SpriteMissesHero with the camera in its default mode and no vehicle).
// Several sprites side by side make one box with w = 2 * (right - x).
constexpr Box Touching(int x, int y, int w, int h) { return {x - 74, x + w / 2 - 63, y - 107, y + h - 72}; }

// The view places within the 59..73 x 38..84 reach of HeroNearSprite.
constexpr Box Near(int x, int y) { return {x - 73, x - 59, y - 84, y - 38}; }

struct Row {
  const char* name;
  Box box;
  int cost;                       // energy lost in the frame, or kFall
  std::function<void()> prepare;  // the state before the frame (the view is set)
  std::function<void()> frame;
  // Where the probes of one axis stand on the other; 0 = the middle.
  int at_x = 0, at_y = 0;
};

void PrintTo(const Row& row, std::ostream* os) { *os << row.name; }

// The sprites of those keys out of the table at once.
void Remove(std::initializer_list<int> keys) {
  for (int key : keys) {
    const int e = FindSprite(key);
    if (e >= 0) RemoveSpriteAt(e);
  }
}

void Sprite(int key, int x, int y) { CreateSprite(rulestest::Image(16, 16, 50), nullptr, key, 16, 16, x, y, 0); }

// Runs until the predicate holds (at most 100 frames).
void FramesUntil(const std::function<void()>& frame, const std::function<bool()>& done) {
  for (int f = 0; f < 100 && !done(); ++f) frame();
}

void LoweredOne() { HallLoweredMonsterFrame(); }

void HallRiserOne() { RiseUnderFerry(TestHallRiser()); }

// The witch's bolt under a key of the test's own (the level's is 6042).
void Bolt() {
  WitchBolt(7042, 6037, kWitchBoltState, kWitchBoltTargetX, kWitchBoltTargetY, kWitchBoltStep, kWitchCast,
            kWitchBoltHits);
}

void Nothing() {}

std::vector<Row> Rows() {
  return {
      // ---- creatures and shots ----
      {"hall_riser_under_a_ferry_on_test_arguments", Touching(1092, 1300, 16, 16), 150,
       [] {
         S(kHallRiser1Trigger) = 1;  // already started, wherever the hero is
       },
       HallRiserOne},
      // Created with its first frame, it hurts at once, then rises.
      // The lower floor's risers and hoppers stand on its deadly zone: a
      // riser and a hopper of the test's own stand clear of it.
      {"rising_creature_on_test_arguments", Touching(1500, 1470, 20, 16), 150, Nothing, TestRiser},
      {"hopping_creature_on_test_arguments", Touching(1500, 1479, 12, 8), 150, Nothing, TestHopper},
      {"ceiling_drop", Touching(1550, 957, 16, 16), 80, Part1UpperHouse, Part1UpperHouse},
      // The realm's first trap (6127 at 2548, 892), the others beside it.
      {"realm_trap", Near(2548, 892), 150,
       [] {
         VampireRealm = 1;
         Part1Realm();
       },
       Part1Realm},
      // The first vent's shot (column 28, row 81), the other vents with it.
      {"vent_shot", Touching(8 * 28 + 148, 16 * 81 - 20, 8, 10), 500,
       [] { FramesUntil(Part1GateVentsSilence, [] { return S(kVent1ShotState) == 1; }); }, Part1GateVentsSilence},
      // Only the lower two of the four sprites hurt.
      {"hatch_monster_lower_pair", Touching(2054, 827 + 32, 64, 32), 250,
       [] {
         Part1UpperHouse();      // built
         S(kHatch1Pause) = -10;  // and held still
       },
       Part1UpperHouse},
      {"hatch_monster_shot", Touching(2068, 840, 16, 16), 75, [] { S(kHatch1Shot) = 1; }, Part1UpperHouse},
      // Fragment 2 alone, 20 x 20, four lines up from where the monster burst.
      {"lowered_monster_fragment", Touching(1008, 1150 - 4, 20, 20), 250,
       [] {
         CreateSprite(rulestest::Image(32, 32, 50), nullptr, 6056, 32, 32, 1000, 1150, 1);
         S(kLoweredMonsterState) = 3;
         LoweredOne();
         Remove({6068, 6070});
       },
       LoweredOne},
      // Each rider costs 500; the probes on the box's left edge touch only
      // the first and those on its right edge only the second.
      {"ferry_riders", Touching(1670, 913, 40, 40), 500, Nothing, FerryRiderPair, 1670 - 74},
      {"ferry_rider_shot", Touching(1670 - 2, 935, 16, 16), 150,
       [] {
         Sprite(6083, 1670, 913);
         FerryRiderShot();
         SpriteY[FindSprite(6085)] = 935;
       },
       FerryRiderShot},
      // The first two of the vampire's five sprites hurt, 8 apart: a vampire
      // of the test's own at (1800, 560) (the level's stands at 1880, 580).
      {"vampire_on_test_arguments", Touching(1800, 560, 32, 87), 150, TestVampire, TestVampire},
      // Five sprites 8 apart, 16 wide and 62 high, held still.
      {"witch_in_her_last_fight", Touching(1780, 1415, 80, 62), 100,
       [] {
         CreateWitchBody(6037, 6038, 6039, 6040, 6041, 1780, 1415);
         S(kWitchPhaseSlot) = 6;
         S(kWitchFastBoltDone) = 1;
         S(kWitchBoltState) = -1000;  // no bolt
       },
       Part1Lair},
      {"witch_bolt_on_test_arguments", Touching(1780 + 32, 1300 + 20, 16, 16), 500,
       [] {
         CreateWitchBody(6037, 6038, 6039, 6040, 6041, 1780, 1300);
         S(kWitchPhaseSlot) = 3;
         S(kWitchFacingSlot) = 1;
         Bolt();  // cast
       },
       Bolt},
      // Strips 1, 2 and 7 of the seven hurt; the probes on the top and bottom
      // stand on strip 1 alone.
      {"rat_boss", Touching(3694, 1432, 2 * (3742 + 8 - 3694), 78), 2500,
       [] {
         for (int i = 0; i < 22; ++i) RatBoss();         // risen
         S(kRatShot1AimX) = S(kRatShot2AimX) = -100000;  // no projectiles
         S(kRatExtra4) = S(kRatExtra5) = 100;            // the extras out
       },
       RatBoss, 3694 - 74},
      // The four lower strips on the right of the end room's wall, as it
      // appears and steps down two lines; the probes on the left edge touch
      // the lower left strips, which do not hurt.
      {"end_wall_lower_right", Touching(3568, 634 + 2, 64, 62), 200,
       [] {
         LEVELPART = 3;
         for (Slot s : {kCrusher1Hits, kCrusher2Hits, kCrusher3Hits, kCrusher1Burst, kCrusher2Burst, kCrusher3Burst})
           S(s) = -1;  // the crushers are done
         S(kBossPhase) = 1;
         S(kProjectileAimX) = -100000;  // no projectile
       },
       Level3Part3},
      // The top room's first trio as the house runs it, flying right on its
      // line 764 (a flat curve), its other two flyers gone and the room's
      // other trios away: the first flyer put at x 1700 (its back at 1710),
      // short of where it crashes; the frame moves it a pixel right. Both
      // 20 x 40.
      {"top_room_first_sine_flyer", Touching(1700, 764, 2 * (1710 + 10 - 1700), 40), 50,
       [] {
         ImageSlots[211] = nullptr;  // the curve: flat
         for (Slot run : {kTopTrioBRun, kRiderTrioRun, kCeilingTrioRun}) S(run) = -100000;
         S(kTopTrioARun) = 1;
         Part1UpperHouse();
         Remove({6403, 6404, 6405, 6406});
         S(kTopTrioAState2) = S(kTopTrioARun + 3) = -1;
         for (int k = 6401; k <= 6402; ++k) {
           const int e = FindSprite(k);
           SpriteX[e] = 1700 + 10 * (k - 6401);
           SpriteFineX[e] = 0;
         }
       },
       Part1UpperHouse},

      // ---- zones of the view ----
      {"platform_hall_west_gap", {759, 830, 1200, 1375}, 150, Nothing, Part1LowerFloor},
      {"platform_hall_east_gap", {893, 1059, 1200, 1375}, 150, Nothing, Part1LowerFloor},
      {"way_back_west_gap", {759, 835, 1200, 1375}, 150, [] { S(kWitchPhaseSlot) = 10; }, Part1Lair},
      {"way_back_east_gap", {893, 1073, 1200, 1375}, 150, [] { S(kWitchPhaseSlot) = 10; }, Part1Lair},
      // The probes on the floor's top and bottom stand clear of the creatures
      // that rise out of it.
      {"rising_creatures_floor", {1472, 1655, 1388, 1500}, 500, Nothing, Part1LowerFloor, 1530},
      {"lower_floor_west_end", {-kOpen, 282, 1386, kOpen}, 1000, Nothing, Part1LowerFloor, 200, 1450},
      {"realm_floor", {1840, 2126, 615, 670}, 500, [] { VampireRealm = 1; }, Part1Realm},
      {"lower_room_deep_floor", {-kOpen, kOpen, 1619, kOpen}, 200, [] { LEVELPART = 2; }, Level3Part2, 3800, 1700},
      // The probes on the top and bottom stand clear of the creatures rising in
      // the gaps.
      {"east_of_the_rat_west_gap", {3787, 3823, 1431, 1445}, 250, [] { LEVELPART = 2; }, Level3Part2, 3790},
      {"east_of_the_rat_east_gap", {3892, 3937, 1431, 1445}, 250, [] { LEVELPART = 2; }, Level3Part2, 3900},

      // ---- deadly pits ----
      {"pit_under_the_hall", {721, 1199, 1384, 1550}, kFall, [] { LEVELPART = 1; }, Level3Part1},
      {"pit_of_the_rising_creatures", {1269, 1439, 1424, 1550}, kFall, [] { LEVELPART = 1; }, Level3Part1},
      {"pit_of_the_upper_house", {2272, 2330, 1128, 1440}, kFall, [] { LEVELPART = 1; }, Level3Part1},
      {"pit_west_of_the_lower_room", {3601, 3749, 1356, 1750}, kFall, [] { LEVELPART = 2; }, Level3Part2},
  };
}

class EnergyCostTest : public EdgeTableTest, public ::testing::WithParamInterface<Row> {};

TEST_P(EnergyCostTest, InsideEveryEdgeItCostsOnceJustOutsideNothing) {
  const Row& row = GetParam();
  const std::vector<int> slots(ScriptSlots, ScriptSlots + kScriptSlotCount);
  const std::vector<int> vars(std::begin(LevelVars), std::end(LevelVars));
  const int part = LEVELPART;
  for (const Probe& p : EdgeProbes(row.box, row.at_x, row.at_y)) {
    SCOPED_TRACE(std::to_string(p.x) + "," + std::to_string(p.y) + (p.inside ? " inside" : " outside"));
    std::copy(slots.begin(), slots.end(), ScriptSlots);
    std::copy(vars.begin(), vars.end(), LevelVars);
    LEVELPART = part;
    SpriteCount = 0;
    PlacedExtraCount = 0;
    HeroShotCount = 0;
    Silence();
    View(p.x, p.y);
    row.prepare();
    Energy = MaxEnergy = 10000;
    row.frame();
    if (row.cost == kFall) EXPECT_EQ(S(kLevel3FallSlot), p.inside ? 1 : 0);
    else EXPECT_EQ(10000 - Energy, p.inside ? row.cost : 0);
  }
}

INSTANTIATE_TEST_SUITE_P(Level3, EnergyCostTest, ::testing::ValuesIn(Rows()),
                         [](const ::testing::TestParamInfo<Row>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace level3test
