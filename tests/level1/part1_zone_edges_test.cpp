// Level 1's part 1 zones walked across: for each band of the view the part
// script runs an object in, the view one step inside and one step outside
// each edge, the script's own frame run there. An object the script makes
// in its zone is made one step inside, not made one step outside and made
// again back inside; an object it leaves standing outside holds there and
// runs on back inside.
#include <functional>
#include <vector>

#include "engine/extras.h"
#include "engine/shots.h"
#include "engine/sprites.h"
#include "part1_fixture.h"
#include "platform/loaders.h"

namespace level1test {
namespace {

// One edge: the last view inside and the first outside it.
struct Across {
  int in_x, in_y, out_x, out_y;
};

// The part's frame at a view, in phase 0 (on the way to the side area) or
// 1 (back from it).
std::function<void(int, int)> At(int phase) {
  return [phase](int x, int y) {
    S(kPart1Phase) = phase;
    View(x, y);
    Frame();
  };
}

// The place and image of a sprite (-1s while it is not there).
std::vector<int> PlaceAndImage(int key) {
  if (!Alive(key)) return {-1, -1, -1};
  const int e = FindSprite(key);
  return {SpriteX[e], SpriteY[e], int(SpriteImage[e] - ImageSlots[0])};
}

// A zone whose objects are made inside and held outside, walked across each
// edge: from `reset` the frame one step outside makes nothing, one step
// inside makes them; then they run inside, hold outside and run on back
// inside (ExpectRunsInsideHoldsOutside), and are still there.
void WalkHeldZone(const std::function<void()>& reset, const std::function<bool()>& made,
                  const std::function<std::vector<int>()>& state, const std::function<void(int, int)>& at,
                  const std::vector<Across>& edges) {
  for (const Across& e : edges) {
    SCOPED_TRACE(testing::Message() << "edge " << e.in_x << "," << e.in_y << " | " << e.out_x << "," << e.out_y);
    reset();
    if (made) {
      at(e.out_x, e.out_y);
      EXPECT_FALSE(made()) << "one step outside: not made";
    }
    ExpectRunsInsideHoldsOutside(state, at, e.in_x, e.in_y, e.out_x, e.out_y);
    if (made) {
      EXPECT_TRUE(made()) << "back inside: there";
    }
  }
}

// A zone whose objects the script makes inside and never outside: from
// `reset`, made one step inside; not made one step outside; made again back
// inside.
void WalkMadeZone(const std::function<void()>& reset, const std::function<bool()>& made,
                  const std::function<void(int, int)>& at, const std::vector<Across>& edges) {
  for (const Across& e : edges) {
    SCOPED_TRACE(testing::Message() << "edge " << e.in_x << "," << e.in_y << " | " << e.out_x << "," << e.out_y);
    reset();
    at(e.in_x, e.in_y);
    EXPECT_TRUE(made()) << "one step inside";
    reset();
    at(e.out_x, e.out_y);
    EXPECT_FALSE(made()) << "one step outside: not made";
    at(e.in_x, e.in_y);
    EXPECT_TRUE(made()) << "back inside: made again";
  }
}

void ClearSprites() {
  SpriteCount = 0;
  PlacedExtraCount = 0;
  HeroShotCount = 0;
}

// A flying hero shot at the father's eye (1130, 182).
void ShotAtTheEye() {
  if (FindSprite(900) < 0) CreateSprite(ImageSlots[1], nullptr, 900, 16, 16, 1130, 182, 0);
  HeroShotCount = 1;
  HeroShots[0] = HeroShot{};
  HeroShots[0].active = 1;
  HeroShots[0].sprite = FindSprite(900);
}

const objecttest::ObjectRow kZones[] = {
    {"pop_up_guards_run_left_of_view_x_1050_and_hold_right_of_it",
     [] {
       const auto guards = [] {
         return PlacesAndSlots({4172, 4173, 4174, 4175, 1000, 1002, 1004, 1005},
                               {kGuard1Timer, kGuard2Timer, kGuard3Timer, kGuard4Timer, kGuard1Bomb, kGuard2Bomb,
                                kGuard3Bomb, kGuard4Bomb});
       };
       WalkHeldZone(
           [] {
             ClearSprites();
             for (Slot s : {kGuard1Timer, kGuard2Timer, kGuard3Timer, kGuard4Timer}) S(s) = 25;
           },
           nullptr, guards, At(1), {{1049, 162, 1050, 162}});
     }},
    {"secret_room_teleporter_made_and_turning_only_inside_its_zone",
     [] {
       WalkHeldZone(
           [] {
             ClearSprites();
             StartDelay = 0;
           },
           [] { return Alive(75); }, [] { return PlaceAndImage(75); }, At(0),
           {{1100, 413, 1100, 412}, {1100, 575, 1100, 576}, {1399, 450, 1400, 450}});
     }},
    {"secret_room_lasers_and_extras_only_inside_its_zone",
     [] {
       const auto lasers = [] {
         return PlacesAndSlots({1006, 1007, 1008}, {kLaserFirst, kLaserFirst + 1, kLaserFirst + 2});
       };
       WalkHeldZone(
           [] {
             ClearSprites();
             for (int i = 0; i < 3; ++i) S(kLaserFirst + i) = 0;
           },
           [] { return FindPlacedExtra(21) >= 0 && FindPlacedExtra(49) >= 0 && FindPlacedExtra(18) >= 0; }, lasers,
           At(0), {{1100, 413, 1100, 412}, {1100, 511, 1100, 512}, {1399, 450, 1400, 450}});
     }},
    {"father_stands_and_throws_only_inside_his_zone",
     [] {
       Level1BabyDone = 1;
       const auto father = [] {
         return PlacesAndSlots({4178, 4179, 4180, 4181, 4182, 4183, 4184, 4185}, {kFatherTimeline});
       };
       WalkHeldZone(
           [] {
             ClearSprites();
             S(kFatherTimeline) = 0;
             Energy = 100000;
           },
           [] { return Alive(4178) && Alive(4185); }, father, At(0),
           {{934, 150, 933, 150}, {1199, 150, 1200, 150}, {1000, 162, 1000, 163}});
     }},
    {"father_eye_counts_a_hit_only_inside_its_zone",
     [] {
       Level1BabyDone = 1;
       const auto at = At(0);
       const Across edges[] = {{901, 150, 900, 150}, {1199, 150, 1200, 150}, {1000, 162, 1000, 163}};
       for (const Across& e : edges) {
         SCOPED_TRACE(testing::Message() << "edge " << e.in_x << "," << e.in_y);
         const auto shoot = [&at](int x, int y, bool counts, const char* where) {
           S(kFatherEyeHits) = 0;
           S(kFatherTimeline) = 0;
           ShotAtTheEye();
           at(x, y);
           EXPECT_EQ(S(kFatherEyeHits), counts ? 1 : 0) << where;
           EXPECT_EQ(HeroShots[0].active, counts ? 0 : 1) << where;
         };
         ClearSprites();
         Energy = 100000;
         shoot(e.in_x, e.in_y, true, "one step inside");
         shoot(e.out_x, e.out_y, false, "one step outside");
         shoot(e.in_x, e.in_y, true, "back inside");
       }
     }},
    {"exit_to_the_side_area_only_inside_its_zone",
     [] {
       Level1BabyDone = 1;
       WalkMadeZone(
           [] {
             ClearSprites();
             LEVELPART = 1;
             Level1LoadMap("2tomb.inc");
           },
           [] { return LEVELPART == 2 && EdgeXAbsPos == 410 && EdgeYAbsPos == 642; }, At(0),
           {{1211, 150, 1210, 150}, {1300, 162, 1300, 163}});
     }},
    {"switch_zones_set_the_active_switches_at_their_edges",
     [] {
       struct Case {
         int phase, x, y;
         bool active;
       } const cases[] = {
           // The lower room's band: none active inside 1080..1400, 642..676.
           {0, 1080, 660, false},
           {0, 1079, 660, true},
           {0, 1400, 660, false},
           {0, 1401, 660, true},
           {0, 1200, 642, false},
           {0, 1200, 641, true},
           {0, 1200, 676, false},
           {0, 1200, 677, true},
           // Above y 282 none left of 1210 and right of 1720.
           {0, 1209, 200, false},
           {0, 1210, 200, true},
           {0, 1721, 200, false},
           {0, 1720, 200, true},
           {0, 1000, 281, false},
           {0, 1000, 282, true},
           // Back from the side area, all active above y 172 from 1210 to 1725.
           {1, 1210, 171, true},
           {1, 1209, 171, false},
           {1, 1725, 171, true},
           {1, 1726, 171, false},
           {1, 1722, 171, true},
           {1, 1722, 172, false},
       };
       const auto at = [](int phase, int x, int y) { At(phase)(x, y); };
       for (const Case& c : cases) {
         SCOPED_TRACE(testing::Message() << "phase " << c.phase << " at " << c.x << "," << c.y);
         SwitchActiveCount = c.active ? 0u : 99u;
         at(c.phase, c.x, c.y);
         EXPECT_EQ(SwitchActiveCount, c.active ? static_cast<unsigned>(SwitchFullCount) : 0u);
       }
     }},
    {"upper_passage_lift_made_and_glow_running_only_right_of_view_x_1300",
     [] {
       WalkHeldZone(
           [] {
             ClearSprites();
             S(kPassageGlow) = 1;
           },
           [] { return Alive(4013) && Alive(4014) && Alive(4015) && Alive(4016); },
           [] {
             return PlacesAndSlots({4013, 4014, 4015, 4016}, {kPassageGlow});
           },
           At(1), {{1301, 300, 1300, 300}});
     }},
    {"upper_passage_lift_runs_only_while_the_view_stands_on_it",
     [] {
       // The lift at rest at 268 is stood on from view x 1597 to 1626 and
       // y 160 to 162.
       WalkHeldZone([] { ClearSprites(); }, nullptr,
                    [] {
                      return PlacesAndSlots({4013, 4015}, {kUpperLiftA, kUpperLiftB});
                    },
                    At(1),
                    {{1597, 161, 1596, 161}, {1626, 161, 1627, 161}, {1610, 160, 1610, 159}, {1610, 162, 1610, 163}});
     }},
    {"village_worms_run_below_view_y_532_and_hold_above",
     [] {
       WalkHeldZone(
           [] {
             ClearSprites();
             const int delays[5] = {50, 30, 20, 15, 5};
             for (int i = 0; i < 5; ++i) S(kVillageWormFirst + i) = delays[i] + 1;
           },
           nullptr,
           [] {
             return PlacesAndSlots({4000, 4001, 4002, 4003, 4004},
                                   {kVillageWormFirst, kVillageWormFirst + 1, kVillageWormFirst + 2,
                                    kVillageWormFirst + 3, kVillageWormFirst + 4});
           },
           At(1), {{1000, 533, 1000, 532}});
     }},
    {"village_big_drops_run_below_view_y_532_left_of_1300_and_hold_outside",
     [] {
       WalkHeldZone(
           [] {
             ClearSprites();
             V(kLevel1FormationA) = 0;
             for (int i = 0; i < 5; ++i) S(kBigDropFirst + i) = 0;
           },
           nullptr,
           [] {
             return PlacesAndSlots({4020, 4021, 4022, 4023, 4024}, {kBigDropFirst, kBigDropFirst + 1, kBigDropFirst + 2,
                                                                    kBigDropFirst + 3, kBigDropFirst + 4});
           },
           At(1), {{1000, 533, 1000, 532}, {1299, 600, 1300, 600}});
     }},
    {"lower_village_drops_run_left_of_view_x_700_below_200_and_hold_outside",
     [] {
       WalkHeldZone(
           [] {
             ClearSprites();
             for (Slot s : {kLowerDropA, kLowerDropB, kLowerDropC}) S(s) = 0;
           },
           nullptr,
           [] {
             return PlacesAndSlots({4005, 4006, 4007}, {kLowerDropA, kLowerDropB, kLowerDropC});
           },
           At(1), {{699, 600, 700, 600}, {500, 201, 500, 200}});
     }},
    {"dwarf_drops_run_below_view_y_200_and_hold_above",
     [] {
       WalkHeldZone(
           [] {
             ClearSprites();
             S(kDwarfDropA) = S(kDwarfDropB) = 0;
           },
           nullptr,
           [] {
             return PlacesAndSlots({4008, 4009}, {kDwarfDropA, kDwarfDropB});
           },
           At(1), {{500, 201, 500, 200}});
     }},
    {"lower_village_extras_laid_out_only_left_of_view_x_700",
     [] {
       WalkMadeZone([] { ClearSprites(); }, [] { return FindPlacedExtra(18) >= 0 && FindPlacedExtra(23) >= 0; }, At(1),
                    {{699, 600, 700, 600}});
     }},
    {"teleporter_down_made_and_turning_only_inside_its_zone",
     [] {
       WalkHeldZone(
           [] {
             ClearSprites();
             StartDelay = 0;
           },
           [] { return Alive(4012); }, [] { return PlaceAndImage(4012); }, At(1),
           {{399, 600, 400, 600}, {300, 553, 300, 552}});
     }},
};

class Part1ZoneEdges : public Part1Test, public ::testing::WithParamInterface<objecttest::ObjectRow> {};

TEST_P(Part1ZoneEdges, WalkedAcross) { GetParam().check(); }
INSTANTIATE_TEST_SUITE_P(Zones, Part1ZoneEdges, ::testing::ValuesIn(kZones), objecttest::RowName);

}  // namespace
}  // namespace level1test
