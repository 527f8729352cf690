// The hazards only level 5's first part places: on a sprite and map
// fixture the pop-up creature, the moray rising through the floor, the
// falling arrow, the whale and the teleporter step; through the part's zones
// what the player sees of the hazards below the captain's cabin: the whale of
// the second route, the lift and the arrow from the lift cave's ceiling, the
// third route's rising arrows.
#include <algorithm>
#include <cstddef>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/blocks.h"
#include "engine/extras.h"
#include "level5/level5_fixture.h"
#include "level5/objects_rows.h"
#include "level5/part1_fixture.h"
#include "platform/controls.h"
#include "platform/sprite_draw.h"

namespace level5test {
namespace {

using Part1HazardTest = Part1Test;

TEST_F(Part1HazardTest, PopUpCreatureHurtsEvenWhenDeadWithTestArguments) {
  AddSprite(7067, EdgeXAbsPos + 60, EdgeYAbsPos + 80, 20, 40);
  S(kPopUp1Hits) = -1;
  const int before = Energy;
  PopUpCreature({.x1 = 200,
                 .x2 = 700,
                 .y1 = 100,
                 .y2 = 1800,
                 .creature = 7067,
                 .x = 586,
                 .y = 1573,
                 .hit_slot = kPopUp1Hits,
                 .state_slot = kPopUp1State,
                 .ignored = 203,
                 .pause = 66,
                 .wait = 30,
                 .burst1 = 241,
                 .burst2 = 242});
  EXPECT_EQ(before - Energy, 15);
  // A full cycle: rises 39, waits W, sinks, pauses P.
  ResetSpriteTable();
  S(kPopUp1Hits) = 0;
  S(kPopUp1State) = 0;
  int frames = 0;
  int top = 9999;
  while (S(kPopUp1State) >= 0 && frames < 500) {
    PopUpCreature({.x1 = 200,
                   .x2 = 700,
                   .y1 = 100,
                   .y2 = 1800,
                   .creature = 7067,
                   .x = 586,
                   .y = 1573,
                   .hit_slot = kPopUp1Hits,
                   .state_slot = kPopUp1State,
                   .ignored = 203,
                   .pause = 66,
                   .wait = 30,
                   .burst1 = 241,
                   .burst2 = 242});
    if (FindSprite(7067) >= 0) top = std::min(top, Yof(7067));
    ++frames;
  }
  EXPECT_EQ(top, 1573);
  EXPECT_EQ(frames, 1 + 39 + 31 + 40 + 1);
  EXPECT_EQ(S(kPopUp1State), -66);
}

TEST_F(Part1HazardTest, MorayRisesOnlyWhileTheViewIsInItsBand) {
  for (int y : {400, 401, 511, 512}) {
    ResetSpriteTable();
    EdgeXAbsPos = 1200;
    EdgeYAbsPos = y;
    S(kFloorMoray1Rise) = 0;
    Level5Part1Zones();  // below the cabin: the floor moray
    EXPECT_EQ(FindSprite(7134) >= 0, y > 400 && y < 512) << y;
  }
  // One whole rising: body up to the top line, through it, then the head.
  ResetSpriteTable();
  EdgeYAbsPos = 450;
  for (int s : {144, 145, 146}) ScriptSlots[s] = 0;
  int frames = 0;
  while (S(kFloorMoray1Rise) >= 0 && frames < 500) {
    Level5Part1Zones();  // below the cabin: the floor moray
    Reap();
    ++frames;
  }
  EXPECT_EQ(S(kFloorMoray1Rise), -20);
  EXPECT_EQ(S(kFloorMoray1Count), 1);
  EXPECT_LT(FindSprite(7134), 0);
  EXPECT_LT(FindSprite(7135), 0);
}

TEST_F(Part1HazardTest, FallingArrowFallsOnce) {
  EdgeXAbsPos = 1344;
  EdgeYAbsPos = 994;
  S(kFallingArrowState) = 0;
  int frames = 0;
  while (S(kFallingArrowState) != 18 && frames < 200) {
    LiftCaveFrame();
    Reap();
    ++frames;
  }
  EXPECT_EQ(S(kFallingArrowState), 18);
  EXPECT_LT(FindSprite(7162), 0);
  for (int f = 0; f < 10; ++f) LiftCaveFrame();
  EXPECT_LT(FindSprite(7162), 0);
  // The trigger box.
  for (const auto& [x, y, made] : std::vector<std::tuple<int, int, bool>>{
           {1339, 964, true}, {1354, 1004, true}, {1338, 994, false}, {1355, 994, false}, {1344, 963, false}}) {
    ResetSpriteTable();
    S(kFallingArrowState) = 0;
    EdgeXAbsPos = x;
    EdgeYAbsPos = y;
    LiftCaveFrame();
    EXPECT_EQ(FindSprite(7162) >= 0, made) << x << "," << y;
  }
}

TEST_F(Part1HazardTest, WhaleDiesAtTheEleventhHitAndDropsFiveBombsAtMost) {
  const int bombs[] = {7172, 7173, 7174, 7175, 7176};
  EdgeXAbsPos = 1600;
  EdgeYAbsPos = 900;
  for (Slot s = kWhaleCycle; s <= kWhaleTimer; s = s + 1) S(s) = 0;
  WhaleCaveFrame();
  ASSERT_GE(FindSprite(7166), 0);
  for (int hits : {10, 11}) {
    S(kWhaleHits) = hits;
    WhaleCaveFrame();
    EXPECT_EQ(S(kWhaleHits), hits == 11 ? -1 : 10);
  }
  // A bomb pass (cycle 1): bombs every 10 frames left of the drop limit, five at most.
  ResetSpriteTable();
  for (Slot s = kWhaleCycle; s <= kWhaleTimer; s = s + 1) S(s) = 0;
  S(kWhaleCycle) = 1;
  WhaleCaveFrame();
  int most = 0;
  for (int f = 0; f < 400 && S(kWhalePhase) >= 0; ++f) {
    WhaleCaveFrame();
    int n = 0;
    for (int b : bombs) n += FindSprite(b) >= 0 ? 1 : 0;
    most = std::max(most, n);
    EXPECT_LT(FindSprite(7177), 0);  // no spout on a bomb pass
    Reap();
  }
  EXPECT_GE(most, 1);
  EXPECT_LE(S(kWhaleTimer), 60);
  EXPECT_EQ(S(kWhaleCycle), 2);
  EXPECT_EQ(S(kWhalePhase), -20);
}

TEST_F(Part1HazardTest, TeleporterHoldsThenJumps) {
  EdgeXAbsPos = 500;
  EdgeYAbsPos = 900;
  StartDelay = -1;
  EXPECT_EQ(Level5Teleporter(7045, 560, 980), kTeleCreated);
  EXPECT_EQ(Level5Teleporter(7045, 560, 980), kTeleStarted);
  EXPECT_EQ(StartDelay, 0);
  StartDelay = -2;
  EXPECT_EQ(Level5Teleporter(7045, 560, 980), kTeleJump);
  SpriteX[FindSprite(7045)] = 100;
  EXPECT_EQ(Level5Teleporter(7045, 560, 980), kTeleIdle);
}

}  // namespace
}  // namespace level5test

// -------------------------------------------------------------------------
// What the player sees of the hazards below the captain's cabin, run
// through the first part's zones on the generated map: the whale of the
// second route with its spout and its bombs and the teleporter that rises
// when it dies and takes the hero out, the lift and the arrow that drops
// from the lift cave's ceiling, the third route's rising arrows and the
// first touch of its teleporter, and the three teleporters that lead to the
// routes.
// One row per object; each frame ends as the draw pass would, with the
// killed sprites taken away.

namespace level5test {
namespace {

Place At(int key) { return {Xof(key), Yof(key)}; }

// The whale's three pieces stand where the front is: the middle 16 units on,
// the tail 30 units on and 12 lines lower.
void ExpectWhaleWhole() {
  ASSERT_TRUE(Alive(7166) && Alive(7167) && Alive(7168));
  EXPECT_EQ(At(7167), Place({Xof(7166) + 16, Yof(7166)}));
  EXPECT_EQ(At(7168), Place({Xof(7166) + 30, Yof(7166) + 12}));
}

const std::vector<ObjectRow>& Level5Part1HazardsRows() {
  static const std::vector<ObjectRow> rows = {
      {"whale_rises_to_its_line_swims_left_spits_its_spout_and_swims_back_down_out_of_sight",
       [] {
         S(kCabinRoute) = 2;
         View(1600, 900);  // the hero left of the whale's way, the spout flying above his head
         Zones();
         ExpectWhaleWhole();
         EXPECT_EQ(At(7166), Place({1764, 1058}));
         // Up 2 lines a frame to its line 950, the three pieces together.
         EXPECT_EQ(YTrack(7166, 3, Zones), (std::vector<int>{1056, 1054, 1052}));
         ExpectWhaleWhole();
         objecttest::RunUntil([] { return Yof(7166) == 950; }, 100, Zones);
         // Then left, 2 pixels a frame.
         Zones();
         EXPECT_EQ(PixelSteps(7166, 3, Zones), (std::vector<int>{-2, -2, -2}));
         EXPECT_EQ(Yof(7166), 950);
         ExpectWhaleWhole();
         // At the 26th frame of the swim it spits its spout at line 964,
         // which flies 5 pixels a frame to the left.
         objecttest::RunUntil([] { return Alive(7177); }, 100, Zones);
         EXPECT_EQ(At(7177), Place({1738, 964}));
         EXPECT_EQ(PixelSteps(7177, 3, Zones), (std::vector<int>{-5, -5, -5}));
         // The spout ends left of x 1660 in a small burst.
         objecttest::RunUntil([] { return !Alive(7177); }, 100, Zones);
         EXPECT_TRUE(Alive(230));
         EXPECT_LT(Xof(230), 1660);
         // The swim ends at x 1704; it waits 10 frames, swims back right to
         // 1764 and down to 1058, and is gone for 20 frames.
         objecttest::RunUntil([] { return Xof(7166) <= 1704; }, 100, Zones);
         EXPECT_EQ(Xof(7166), 1704);
         std::vector<int> turn(11, 0);
         turn.push_back(2);
         turn.push_back(2);
         EXPECT_EQ(PixelSteps(7166, 13, Zones), turn);
         objecttest::RunUntil([] { return Xof(7166) >= 1764; }, 100, Zones);
         EXPECT_EQ(Xof(7166), 1764);
         Zones();
         EXPECT_EQ(YTrack(7166, 2, Zones), (std::vector<int>{952, 954}));
         const int down = objecttest::RunUntil([] { return !Alive(7166); }, 100, Zones);
         EXPECT_EQ(down, 53);
         EXPECT_FALSE(Alive(7167) || Alive(7168));
         const int back = objecttest::RunUntil([] { return Alive(7166); }, 100, Zones);
         EXPECT_EQ(back, 21);
         EXPECT_EQ(At(7166), Place({1764, 1058}));
       }},
      {"whale_on_its_bomb_pass_rises_higher_and_drops_a_bomb_every_ten_frames_that_bursts_on_the_floor",
       [] {
         S(kCabinRoute) = 2;
         S(kWhaleCycle) = 1;  // every third pass drops bombs
         View(1560, 900);
         Zones();
         // Up above its line 923 (2 lines a frame from 1058 ends at 922).
         objecttest::RunUntil([] { return Yof(7166) <= 923; }, 100, Zones);
         EXPECT_EQ(YTrack(7166, 3, Zones), (std::vector<int>{922, 922, 922}));
         // Once its front is left of x 1704, a bomb every 10 frames below
         // the front, falling 3 lines a frame and bursting on the floor line
         // 982 with its own key; the swim ends at x 1664.
         std::vector<int> drop_frames, fall;
         std::vector<Place> drops, bursts;
         int first_under = -1;  // the first frame the front is left of 1704 or at it
         for (int f = 0; f < 120 && S(kWhalePhase) <= 2; ++f) {
           const objecttest::Change c = Changes(Zones);
           if (first_under < 0 && Xof(7166) <= 1704) first_under = f;
           for (int k : c.created) {
             if (k >= 7172 && k <= 7176) {
               drop_frames.push_back(f - first_under);
               drops.push_back(At(k));
               EXPECT_EQ(At(k), Place({Xof(7166), 948})) << k;  // under the front
             }
             if (k >= 225 && k <= 229) bursts.push_back(At(k));
           }
           if (Alive(7172)) fall.push_back(Yof(7172));
           EXPECT_FALSE(Alive(7177));  // no spout on a bomb pass
         }
         EXPECT_EQ(Xof(7166), 1664);
         EXPECT_EQ(drop_frames, (std::vector<int>{9, 19, 29, 39}));
         EXPECT_EQ(std::vector<int>(fall.begin(), fall.begin() + 3), (std::vector<int>{948, 951, 954}));
         ASSERT_EQ(bursts.size(), 3u);
         for (std::size_t i = 0; i < bursts.size(); ++i) EXPECT_EQ(bursts[i], Place({drops[i].x, 984})) << i;
       }},
      {"whale_costs_100_to_touch_its_bombs_and_spout_500_and_at_its_eleventh_hit_it_bursts_and_the_way_out_rises",
       [] {
         S(kCabinRoute) = 2;
         View(1600, 900);
         Zones();
         ASSERT_TRUE(Alive(7166));
         // Touching the whale.
         for (int key : {7166, 7167, 7168}) {
           SCOPED_TRACE(key);
           SpriteX[FindSprite(key)] = HeroX();
           SpriteY[FindSprite(key)] = HeroY();
           EXPECT_EQ(Loss(Zones), 100);
           SpriteX[FindSprite(key)] = 1900;
           SpriteY[FindSprite(key)] = 1300;
         }
         // A bomb or the spout that meets the hero bursts and costs 500.
         AddSprite(7173, HeroX(), HeroY() - 3, 16, 16);
         const objecttest::Change bomb = Changes([] { EXPECT_EQ(Loss(Zones), 500); });
         EXPECT_EQ(bomb.removed, Keys({7173}));
         EXPECT_TRUE(Alive(226));
         AddSprite(7177, HeroX() + 2, HeroY(), 12, 7);
         const objecttest::Change spout = Changes([] { EXPECT_EQ(Loss(Zones), 500); });
         EXPECT_EQ(spout.removed, Keys({7177}));
         EXPECT_TRUE(Alive(230));
         // Ten hits are not enough, the eleventh bursts it three times.
         SpriteX[FindSprite(7166)] = 1764;
         SpriteX[FindSprite(7167)] = 1780;
         SpriteX[FindSprite(7168)] = 1794;
         SpriteY[FindSprite(7166)] = SpriteY[FindSprite(7167)] = 1000;
         SpriteY[FindSprite(7168)] = 1012;
         S(kWhaleHits) = 10;
         Zones();
         ExpectWhaleWhole();
         S(kWhaleHits) = 11;
         const int fx = Xof(7166), fy = Yof(7166);
         const objecttest::Change death = Changes(Zones);
         EXPECT_EQ(death.removed, Keys({7166, 7167, 7168}));
         ASSERT_TRUE(Alive(222) && Alive(223) && Alive(224));
         EXPECT_EQ(At(222), Place({fx, fy}));
         EXPECT_EQ(At(223), Place({fx + 6, fy + 4}));
         EXPECT_EQ(At(224), Place({fx + 12, fy}));
         // Its teleporter rises out of the ground at x 1750: 26 lines up,
         // whole after 31 frames.
         ASSERT_TRUE(Alive(7165));
         EXPECT_EQ(At(7165), Place({1750, 1003}));
         EXPECT_EQ(ClipRow(7165, 0), 1);
         EXPECT_EQ(YTrack(7165, 3, Zones), (std::vector<int>{1002, 1001, 1000}));
         for (int f = 0; f < 27; ++f) Zones();
         EXPECT_EQ(Yof(7165), 977);
         EXPECT_EQ(ClipRow(7165, 0), 31);
         Zones();
         EXPECT_EQ(Yof(7165), 977);
         EXPECT_EQ(ClipRow(7165, 0), -1);
         EXPECT_FALSE(Alive(7166));  // the whale is gone for good
       }},
      {"lift_cave_arrow_slides_out_of_the_ceiling_falls_whole_and_bursts_on_the_floor_once",
       [] {
         S(kCabinRoute) = 1;
         View(1344, 994);  // the hero under the arrow
         Zones();
         ASSERT_TRUE(Alive(7162));
         EXPECT_EQ(At(7162), Place({1420, 1021}));
         EXPECT_EQ(ClipRow(7162, 1), 22);
         // Out of the ceiling 2 lines a frame for 8 frames, more of it shown.
         EXPECT_EQ(YTrack(7162, 3, Zones), (std::vector<int>{1023, 1025, 1027}));
         EXPECT_EQ(ClipRow(7162, 1), 28);
         for (int f = 0; f < 5; ++f) Zones();
         EXPECT_EQ(Yof(7162), 1037);
         EXPECT_EQ(ClipRow(7162, 1), 38);
         // Then whole, 2 lines a frame, to the floor line 1082.
         EXPECT_EQ(YTrack(7162, 2, Zones), (std::vector<int>{1039, 1041}));
         EXPECT_EQ(ClipRow(7162, 1), -1);
         objecttest::RunUntil([] { return !Alive(7162); }, 100, Zones);
         ASSERT_TRUE(Alive(239));
         EXPECT_EQ(At(239), Place({1420, 1083}));
         // It falls only once.
         for (int f = 0; f < 10; ++f) Zones();
         EXPECT_FALSE(Alive(7162));
       }},
      {"whale_caves_way_out_takes_the_hero_back_and_the_whale_starts_afresh",
       [] {
         S(kCabinRoute) = 2;
         S(kWhaleHits) = -1;  // the whale is beaten
         S(kWhaleCycle) = 2;
         View(1690, 923);                       // the hero in front of the teleporter's place
         for (int f = 0; f < 34; ++f) Zones();  // it rises out of the ground, whole
         ASSERT_TRUE(Alive(7165));
         EXPECT_EQ(ClipRow(7165, 0), -1);
         StartDelay = -2;
         Zones();
         EXPECT_EQ(EdgeXAbsPos, 1282);
         EXPECT_EQ(FineX, 1);
         EXPECT_FALSE(Alive(7165));
         EXPECT_EQ(S(kCabinRoute), 0);
         EXPECT_EQ(S(kWhaleHits), 0);  // a new whale next time
         EXPECT_EQ(S(kWhaleCycle), 0);
       }},
      {"lift_cave_lift_rests_40_frames_rises_80_lines_rests_and_comes_back_down",
       [] {
         S(kCabinRoute) = 1;
         View(1300, 1100);  // beside the lift, not on it
         Zones();
         ASSERT_TRUE(Alive(7160) && Alive(7161));
         EXPECT_EQ(At(7160), Place({1284, 1213}));
         EXPECT_EQ(At(7161), Place({1292, 1213}));
         std::vector<int> seen, want;
         for (int f = 0; f < 250; ++f) {
           Zones();
           seen.push_back(Yof(7160));
           EXPECT_EQ(Yof(7161), Yof(7160)) << f;
         }
         // 40 frames at the bottom with the one it appears in, 80 lines up a
         // line a frame, 41 frames at the top, 80 lines down, and again.
         for (int k = 0; k < 39; ++k) want.push_back(1213);
         for (int k = 1; k <= 80; ++k) want.push_back(1213 - k);
         for (int k = 0; k < 41; ++k) want.push_back(1133);
         for (int k = 1; k <= 80; ++k) want.push_back(1133 + k);
         while (want.size() < seen.size()) want.push_back(1213);
         EXPECT_EQ(seen, want);
       }},
      {"below_the_cabin_each_teleporter_takes_the_hero_to_its_own_route",
       [] {
         struct Route {
           int key, x;      // the teleporter, standing at (x, 946)
           int to_x, to_y;  // the view it lands at
           int fine_x;
           int shows;  // what the route puts up first
         } routes[] = {
             {7187, 1450, 1261, 1123, 3, 7160}, {7164, 1378, 1603, 899, 3, 7166}, {7178, 1306, 1750, 1123, 1, 7186}};
         for (const Route& r : routes) {
           SCOPED_TRACE(r.key);
           ResetSpriteTable();
           for (int i = 0; i < kScriptSlotCount; ++i) ScriptSlots[i] = 0;
           View(r.x - 60, 866);  // the hero in front of it
           Zones();
           ASSERT_TRUE(Alive(r.key));
           EXPECT_EQ(At(r.key), Place({r.x, 946}));
           StartDelay = -2;
           Zones();
           EXPECT_EQ(EdgeXAbsPos, r.to_x);
           EXPECT_NEAR(EdgeYAbsPos, r.to_y, 8);  // the landing settles the view a few lines
           EXPECT_EQ(FineX, r.fine_x);
           Zones();
           EXPECT_TRUE(Alive(r.shows));
         }
       }},
      {"rising_arrows_come_up_20_lines_wait_their_own_time_sink_back_and_pause",
       [] {
         S(kCabinRoute) = 3;
         StartDelay = 0;    // the route's teleporter stays still
         View(1870, 1123);  // past all four triggers, the hero over the fourth arrow
         Zones();
         struct Arrow {
           int key, x, hold, pause;
         } arrows[] = {{7179, 1834, 20, 40}, {7180, 1870, 22, 42}, {7181, 1906, 24, 45}, {7182, 1936, 26, 33}};
         for (const Arrow& a : arrows) {
           SCOPED_TRACE(a.key);
           ASSERT_TRUE(Alive(a.key));
           EXPECT_EQ(At(a.key), Place({a.x, 1231}));
           EXPECT_EQ(ClipRow(a.key, 0), 1);
         }
         // Each rises a line a frame for 20 frames, stays for its hold time,
         // sinks 21 lines, is gone for its pause and comes up again.
         constexpr int kFrames = 115;
         std::vector<std::vector<int>> seen(4);
         std::vector<int> losses;
         for (int f = 0; f < kFrames; ++f) {
           const int loss = Loss(Zones);
           if (f < 3) losses.push_back(loss);
           for (int i = 0; i < 4; ++i) seen[i].push_back(Alive(arrows[i].key) ? Yof(arrows[i].key) : -1);
         }
         // The fourth reaches the hero with its first line up: 100 a frame.
         EXPECT_EQ(losses, (std::vector<int>{0, 100, 100}));
         for (int i = 0; i < 4; ++i) {
           const Arrow& a = arrows[i];
           SCOPED_TRACE(a.key);
           std::vector<int> want;
           for (int k = 1; k <= 20; ++k) want.push_back(1231 - k);
           for (int k = 0; k < a.hold; ++k) want.push_back(1211);
           for (int k = 1; k <= 21; ++k) want.push_back(1211 + k);
           for (int k = 0; k <= a.pause; ++k) want.push_back(-1);
           want.push_back(1231);
           want.resize(kFrames, -2);
           for (int f = 0; f < kFrames; ++f)
             if (want[f] == -2) seen[i][f] = -2;  // later frames are not compared
           EXPECT_EQ(seen[i], want);
         }
       }},
      {"route_three_teleporter_first_touch_removes_the_captains_picture_and_closes_the_cabin_floor",
       [] {
         S(kCabinRoute) = 3;
         StartDelay = -1;
         TileField4x4(151, 23, 4, 80);  // the captain's picture on the wall
         ReplaceBlock(143, 27, 0, 0);   // the open floor
         ReplaceBlock(146, 27, 0, 0);
         View(1870, 1123);
         Zones();  // the teleporter appears
         ASSERT_TRUE(Alive(7186));
         EXPECT_EQ(At(7186), Place({1936, 1203}));
         EXPECT_EQ(Cell(152, 24), std::make_pair(4, 80 + 1 + 20));
         Zones();  // the hero touches it
         EXPECT_EQ(StartDelay, 0);
         for (int c = 151; c <= 154; ++c)
           for (int r = 23; r <= 25; ++r) EXPECT_EQ(Cell(c, r), std::make_pair(0, 0)) << c << "," << r;
         const std::vector<std::pair<int, int>> wall = {Cell(151, 26), Cell(152, 26), Cell(153, 26), Cell(154, 26)};
         EXPECT_EQ(wall, (std::vector<std::pair<int, int>>{{0, 10}, {0, 8}, {0, 9}, {0, 10}}));
         const std::vector<std::pair<int, int>> floor = {Cell(143, 27), Cell(144, 27), Cell(145, 27), Cell(146, 27)};
         EXPECT_EQ(floor, (std::vector<std::pair<int, int>>{{0, 232}, {0, 233}, {0, 233}, {0, 234}}));
         EXPECT_EQ(S(kWayToPart2Open), 1);  // the cabin's steps are over
         EXPECT_EQ(LEVELPART, 1);           // until the jump itself
       }},
  };
  return rows;
}

LEVEL5_OBJECT_TABLE(Level5Part1Hazards, Part1MapTest, Level5Part1HazardsRows());

}  // namespace
}  // namespace level5test
