// Level 1's part 2 script, the side area, run frame by frame at a chosen
// view: the way in and out, the creature of the father's kind, the wall
// spots, the long-jump spot, the field of drops, the worms and the sinking
// platform; its zones (the colour tests, the creature's eye, the platform,
// the teleporter) walked across their edges.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/extras.h"
#include "engine/sprites.h"
#include "levels/common/jump_profiles.h"
#include "part1_fixture.h"
#include "platform/block_map.h"

namespace level1test {
namespace {

// The side area, entered by the village's way into it.
using Part2Test = Part1Test;

// The side area is entered from the village in phase 0; its teleporter at
// (470, 720) is there once both keys are taken and takes the hero back to
// the village at view (1188, 162), on the village's map, the side area's
// extras gone with him.
TEST_F(Part2Test, TheSideAreaIsEnteredInPhaseZeroAndLeftWithBothKeys) {
  const std::vector<std::uint8_t> village = MapOf("2tomb.inc");
  View(1250, 150);
  ScriptFrame(Level1Part1);
  EXPECT_EQ(LEVELPART, 2);
  EXPECT_EQ(BlockMap.width, 96);
  EXPECT_EQ(EdgeXAbsPos, 410);
  EXPECT_EQ(EdgeYAbsPos, 642);

  // No way back before both keys are taken.
  View(404, 630);
  S(kKeyATaken) = 1;
  ScriptFrame(Level1Part2);
  EXPECT_LT(FindSprite(4012), 0);
  S(kKeyBTaken) = 1;
  ScriptFrame(Level1Part2);
  ASSERT_GE(FindSprite(4012), 0);
  EXPECT_EQ(X(4012), 470);
  EXPECT_EQ(Y(4012), 720);
  SetExtraLongJump();
  StartDelay = -2;
  SpriteField(SpriteX, FindSprite(4012)) = TouchX();
  SpriteField(SpriteY, FindSprite(4012)) = TouchY();
  ScriptFrame(Level1Part2);
  EXPECT_EQ(LEVELPART, 1);
  EXPECT_EQ(BlockMap.width, 230);
  EXPECT_EQ(EdgeXAbsPos, 1188);
  EXPECT_EQ(EdgeYAbsPos, 162);
  EXPECT_EQ(S(kPart1Phase), 1);
  EXPECT_LT(JumpProfileLength, 40);                                       // the normal jump again
  for (int kind : {50, 12}) EXPECT_LT(FindPlacedExtra(kind), 0) << kind;  // they lay in the side area
  EXPECT_EQ(MapNow(), village);
}

TEST_F(Part2Test, StandingOnTheSinkingPlatformWhenItExplodesCosts500) {
  LEVELPART = 2;
  UseMapOf(2);
  S(kCreatureDeathSeries) = -1;  // the creature is beaten
  View(510, 200);
  int frames = 0, before = 0;
  while (S(kSinkingPlatform) != -1 && frames < 60) {
    before = Energy;
    ScriptFrame(Level1Part2);
    ++frames;
  }
  EXPECT_EQ(frames, 26);  // made and stood on in the first frame, 26 sinking frames
  EXPECT_EQ(before - Energy, 500);
  EXPECT_FALSE(Present(4011));
}

// The side area's zones walked across their edges, each a pair of views one
// step inside and one step outside, through the part's script: inside,
// outside, back inside.
struct EdgePair {
  int in_x, in_y, out_x, out_y;
};
void WalkPairs(const std::vector<EdgePair>& pairs, const std::function<void()>& fresh,
               const std::function<void(bool inside)>& check) {
  for (const EdgePair& p : pairs) {
    SCOPED_TRACE(testing::Message() << "inside " << p.in_x << "," << p.in_y << " outside " << p.out_x << ","
                                    << p.out_y);
    for (const auto& [x, y, inside] :
         {std::tuple{p.in_x, p.in_y, true}, std::tuple{p.out_x, p.out_y, false}, std::tuple{p.in_x, p.in_y, true}}) {
      SCOPED_TRACE(inside ? "inside" : "outside");
      fresh();
      View(x, y);
      Frame();
      check(inside);
    }
  }
}

// All colours are tested at the left end (view x < 185) and past x 482
// above y 250, both from y 175 down; nowhere else.
TEST_F(Part2Test, TheColourTestsRunOnlyInTheirZones) {
  SideArea();
  S(kCreatureDeathSeries) = -1;
  ASSERT_NE(SwitchFullCount, 0);
  WalkPairs(
      {{184, 300, 185, 300}, {100, 175, 100, 174}, {483, 200, 482, 200}, {500, 249, 500, 250}, {600, 175, 600, 174}},
      [] { SwitchActiveCount = 7; },
      [](bool inside) { EXPECT_EQ(SwitchActiveCount, inside ? unsigned(SwitchFullCount) : 0u); });
}

// A shot into the creature's eye (338..356, 254..268) counts as a hit while
// the view is above y 244, unless the creature shields its eye (timeline
// 136 .. 160).
TEST_F(Part2Test, TheCreaturesEyeCountsHitsAboveTheZonesEdgeAndUnshielded) {
  SideArea();
  int timeline = 100;
  const auto fresh = [&timeline] {
    HeroShotCount = 0;
    SpriteCount = 0;
    S(kCreatureEyeHits) = 0;
    S(kCreatureTimeline) = timeline - 4;  // the frame adds 4 first
    FlyingHeroShot(345, 260);
  };
  const auto counted = [](bool inside) {
    EXPECT_EQ(S(kCreatureEyeHits), inside ? 1 : 0);
    EXPECT_EQ(HeroShots[0].active, inside ? 0 : 1);
  };
  WalkPairs({{200, 243, 200, 244}, {900, 243, 900, 244}}, fresh, counted);
  // The shield, with the view inside the zone.
  for (const auto& [in, out] : {std::pair{135, 136}, std::pair{161, 160}}) {
    SCOPED_TRACE(testing::Message() << "timeline " << in << " / " << out);
    for (const auto& [t, inside] : {std::pair{in, true}, std::pair{out, false}, std::pair{in, true}}) {
      timeline = t;
      fresh();
      View(200, 243);
      Frame();
      counted(inside);
    }
  }
}

// The sinking platform is made once the view is above y 245; it starts to
// sink once the view stands on it (x 504 .. 526, y 202 and above), and
// waits where it is while the view is a step off it.
TEST_F(Part2Test, TheSinkingPlatformIsMadeAndSinksOnlyInItsZones) {
  SideArea();
  S(kCreatureDeathSeries) = -1;
  const auto fresh = [] {
    SpriteCount = 0;
    S(kSinkingPlatform) = 0;
  };
  WalkPairs({{600, 244, 600, 245}}, fresh, [](bool inside) {
    EXPECT_EQ(Alive(4011), inside);
    EXPECT_EQ(S(kSinkingPlatform), inside ? 1 : 0);
  });
  WalkPairs(
      {{504, 202, 503, 202}, {526, 202, 527, 202}, {510, 202, 510, 203}},
      [] {
        SpriteCount = 0;
        S(kSinkingPlatform) = 0;
        View(600, 230);
        Frame();
        ASSERT_TRUE(Alive(4011));
      },
      [](bool inside) {
        EXPECT_EQ(S(kSinkingPlatform), inside ? 3 : 1);  // stood on and its first sinking step
        EXPECT_EQ(Yof(4011), inside ? 203 : 200);
      });
  // Held a step off it for frames, it sinks on once stood on again.
  fresh();
  View(600, 230);
  Frame();
  View(503, 202);
  Frames(10);
  EXPECT_EQ(Yof(4011), 200);
  View(504, 202);
  Frames(3);
  EXPECT_EQ(Yof(4011), 209);
}

// With both keys taken the teleporter back to the village is made once the
// view is below y 500; made, it stays and turns wherever the view goes.
TEST_F(Part2Test, TheSideTeleporterIsMadeBelowItsZonesEdgeAndThenStays) {
  SideArea();
  S(kCreatureDeathSeries) = -1;
  S(kKeyATaken) = S(kKeyBTaken) = 1;
  View(404, 500);
  Frames(3);
  EXPECT_FALSE(Alive(4012)) << "one step outside: not made";
  View(404, 501);
  Frame();
  ASSERT_TRUE(Alive(4012)) << "one step inside: made";
  EXPECT_EQ(Xof(4012), 470);
  EXPECT_EQ(Yof(4012), 720);
  View(404, 500);
  std::vector<const std::uint8_t*> images;
  for (int f = 0; f < 16; ++f) {
    Frame();
    ASSERT_TRUE(Alive(4012)) << "back outside: stays";
    images.push_back(SpriteImage[FindSprite(4012)]);
  }
  EXPECT_NE(std::count(images.begin(), images.end(), images.front()), 16) << "back outside: turns";
}

const objecttest::ObjectRow kRows[] = {
    {"side_areas_creature_stands_in_eight_strips_and_throws_a_stone_up_and_left",
     [] {
       SideArea();
       View(200, 300);
       Frame();
       ExpectEightStrips(330, 247);
       ThrowsAStone(kCreatureTimeline, 334, 299);
     }},
    {"sinking_platform_sinks_3_a_frame_under_the_hero_and_bursts",
     [] {
       SideArea();
       S(kCreatureDeathSeries) = -1;
       View(600, 230);
       Frame();
       ASSERT_TRUE(Alive(4011));
       EXPECT_EQ(Xof(4011), 577);
       EXPECT_EQ(Yof(4011), 200);
       Frames(5);
       EXPECT_EQ(Yof(4011), 200);  // it waits for the hero
       View(510, 200);
       EXPECT_EQ(Steps(4011, 3), Repeat({0, 3}, 3));
       EXPECT_EQ(FramesUntil([] { return !Alive(4011); }, 100), 23);  // 26 frames of sinking
       ASSERT_TRUE(Alive(200));
       EXPECT_EQ(Xof(200), 577);
       EXPECT_EQ(Yof(200), 280);
       Frames(10);
       EXPECT_FALSE(Alive(4011));  // gone for good
     }},
    {"side_creature_dies_in_one_series_of_blasts_and_gives_the_normal_jump_back",
     [] {
       SideArea();
       SetHighJump();
       const int high = JumpProfileLength;
       ASSERT_NE(high, 24);
       View(100, 600);  // far from its eye
       S(kCreatureEyeHits) = 4;
       // The series' first frame: a blast on its chest; then, frame by
       // frame, more blasts up and down its body.
       Frame();
       EXPECT_EQ(S(kCreatureDeathSeries), 1);
       EXPECT_EQ(S(kCreatureDying), 1);
       ASSERT_TRUE(Alive(205));
       EXPECT_EQ(Xof(205), 340);
       EXPECT_EQ(Yof(205), 447);
       Frames(14);
       ASSERT_TRUE(Alive(208));  // series 15
       EXPECT_EQ(Xof(208), 345);
       EXPECT_EQ(Yof(208), 305);
       Frames(104);
       SpriteCount = 0;  // the earlier blasts under the same keys have long gone
       Frame();
       ASSERT_TRUE(Alive(216));  // series 120
       EXPECT_EQ(Xof(216), 350);
       EXPECT_EQ(Yof(216), 276);
       EXPECT_EQ(JumpProfileLength, high);
       // At 125 it is over for good: the normal jump, and no more blasts.
       EXPECT_EQ(FramesUntil([] { return S(kCreatureDeathSeries) < 0; }, 200), 5);
       EXPECT_EQ(S(kCreatureDeathSeries), -1);
       EXPECT_EQ(JumpProfileLength, 24);
       SpriteCount = 0;
       Frames(150);
       EXPECT_EQ(S(kCreatureDeathSeries), -1);
       EXPECT_FALSE(Alive(205));
       EXPECT_FALSE(Alive(216));
     }},
    {"side_area_wall_spot_extras_hop_out_sideways_and_drop",
     [] {
       SideArea();
       S(kCreatureDeathSeries) = -1;
       View(100, 600);
       Level1ShotHitBlock(FlyingHeroShot(188, 450, 1));
       Level1ShotHitBlock(FlyingHeroShot(242, 420, 1));
       ASSERT_GE(FindPlacedExtra(21), 0);
       ASSERT_GE(FindPlacedExtra(19), 0);
       const auto extra = [](int kind) { return [kind] { return PlacedExtras[FindPlacedExtra(kind)].sprite; }; };
       EXPECT_EQ(SpriteX[extra(21)()], 194);
       EXPECT_EQ(SpriteY[extra(21)()], 432);
       // Both hop in the same frames: 21 to the right, 19 to the left.
       const std::vector<Step> right = Join({Repeat({6, 1}, 2), Repeat({2, 2}, 3), Repeat({0, 2}, 6), {{0, 0}}});
       std::vector<Step> left = right;
       for (Step& s : left) s.dx = -s.dx;
       std::vector<Step> seen_left;
       for (int i = 0; i < 12; ++i) {
         const int e19 = extra(19)();
         const int x19 = 2 * SpriteX[e19] + SpriteFineX[e19], y19 = SpriteY[e19];
         EXPECT_EQ(Steps(extra(21), 1)[0], right[std::size_t(i)]) << "frame " << i + 1;
         const int f19 = extra(19)();
         seen_left.push_back({2 * SpriteX[f19] + SpriteFineX[f19] - x19, SpriteY[f19] - y19});
       }
       EXPECT_EQ(seen_left, left);
     }},
    {"side_areas_long_jump_spot_gives_up_its_extra_that_sinks_3_a_frame",
     [] {
       SideArea();
       S(kCreatureDeathSeries) = -1;
       View(100, 600);
       // It sinks 3 lines in the frame of the hit and in the 13 after it,
       // from y 692, and then lies still.
       const std::vector<int> ys = ShootSpot({18, 241, 225, 690, 207, 232, 670, 232}, 20);
       std::vector<int> expected;
       for (int n = 1; n <= 14; ++n) expected.push_back(692 + 3 * n);
       expected.resize(21, 692 + 3 * 14);
       EXPECT_EQ(ys, expected);
       // With both keys taken an armed spot closes and a shot finds nothing.
       PlacedExtraCount = 0;
       HeroShotCount = 0;
       S(kLongJumpSpot) = 0;
       S(kKeyATaken) = S(kKeyBTaken) = 1;
       FlyingHeroShot(225, 690);
       Frame();
       EXPECT_LT(FindPlacedExtra(18), 0);
     }},
    {"side_areas_drops_fall_from_their_places_each_on_the_period_of_its_formation",
     [] {
       SideArea();
       S(kCreatureDeathSeries) = -1;
       View(400, 200);
       ExpectDropField(
           {{4005, 392, 75}, {4006, 422, 50}, {4007, 452, 65}, {4008, 482, 55}, {4009, 512, 60}, {4010, 532, 70}}, 250,
           60, kDropFirst);
     }},
    {"side_areas_drops_hold_below_their_zone_and_go_in_the_band_past_its_edge",
     [] {
       // The drops fall while the view is above 245; below it, down to 279,
       // they hold where they are; in the band 280..282 they are taken
       // away; below it they are not made; back inside they come again.
       SideArea();
       S(kCreatureDeathSeries) = -1;
       V(kLevel1FormationA) = 0;
       const int keys[] = {4005, 4006, 4007, 4008, 4009, 4010};
       const auto count = [&] {
         int n = 0;
         for (int key : keys) n += Alive(key) ? 1 : 0;
         return n;
       };
       const auto at = [](int y) {
         View(400, y);
         Frame();
       };
       for (int band : {280, 282}) {
         SCOPED_TRACE(band);
         at(244);
         ASSERT_EQ(count(), 6) << "one step inside";
         const int y = Yof(4005);
         at(244);
         EXPECT_NE(Yof(4005), y) << "one step inside: falling";
         const int held = Yof(4005);
         at(245);
         at(279);
         EXPECT_EQ(count(), 6) << "below the drops' zone: still there";
         EXPECT_EQ(Yof(4005), held) << "below the drops' zone: held";
         at(band);
         EXPECT_EQ(count(), 0) << "in the band: taken away";
         for (int f = 0; f < 80; ++f) at(283);
         EXPECT_EQ(count(), 0) << "past the band: not made";
         for (int f = 0; f < 80 && count() < 6; ++f) at(244);
         EXPECT_EQ(count(), 6) << "back inside: made again";
       }
     }},
    {"side_areas_worms_come_out_at_their_places_after_their_delays",
     [] {
       SideArea();
       S(kCreatureDeathSeries) = -1;
       View(200, 600);
       ExpectWorms({{4000, 434, 717, 50}, {4001, 374, 717, 20}, {4002, 324, 717, 10}, {4003, 264, 717, 20}});
     }},
};

class Part2Rows : public Part1Test, public ::testing::WithParamInterface<objecttest::ObjectRow> {};

TEST_P(Part2Rows, DoesWhatThePlayerSees) { GetParam().check(); }
INSTANTIATE_TEST_SUITE_P(Routines, Part2Rows, ::testing::ValuesIn(kRows), objecttest::RowName);

}  // namespace
}  // namespace level1test
