// Level 5's first part run in-process through its zones, frame by frame,
// from chosen view positions: the door taking the key, the lift section's
// platform and lift legs, the captain's speech and the teleporters; and what
// the player sees where a place shows it: the morays rising below the cabin,
// the tree monkeys' bursts and nuts, the piranhas, a wall creature of the
// cave with its three segments, a box octopus and the cave's sine octopus.
#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "engine/blocks.h"
#include "engine/enemy_bar.h"
#include "engine/extras.h"
#include "level5/objects_rows.h"
#include "level5/part1_fixture.h"
#include "platform/controls.h"
#include "platform/sprite_draw.h"

namespace level5test {
namespace {

TEST_F(Part1ScriptTest, DoorTakesTheKeyAndTheGateSinksAtCountsTwoFiveEightEleven) {
  // The generated map holds the gate.
  EXPECT_EQ(Cell(80, 25), (std::pair<int, int>{0, 212}));
  EXPECT_EQ(Cell(80, 27), (std::pair<int, int>{0, 213}));
  EdgeXAbsPos = 700;
  EdgeYAbsPos = 380;
  Frame();  // no key: the door stays
  EXPECT_EQ(S(kDoorAnimation), 0);
  StoreExtra(15);
  ASSERT_EQ(ExtraNotCarried(15), 0);
  // Each step clears the top cell and lowers the gate a row: its top tile
  // (3, 115) over its foot (3, 135).
  using Column = std::vector<std::pair<int, int>>;
  std::vector<int> moved_at;
  std::vector<Column> columns;
  auto column = [] { return Column{Cell(80, 25), Cell(80, 26), Cell(80, 27)}; };
  auto before = column();
  for (int f = 0; f < 16; ++f) {
    Frame();
    const auto now = column();
    if (now != before) {
      moved_at.push_back(S(kDoorAnimation));
      columns.push_back(now);
    }
    before = now;
  }
  EXPECT_EQ(moved_at, (std::vector<int>{2, 5, 8}));  // the call at 11 writes nothing
  EXPECT_EQ(columns, (std::vector<Column>{
                         {{0, 0}, {0, 212}, {0, 213}}, {{0, 0}, {3, 115}, {0, 212}}, {{0, 0}, {3, 115}, {3, 135}}}));
  EXPECT_EQ(S(kDoorAnimation), -1);
  EXPECT_EQ(Cell(80, 27), (std::pair<int, int>{3, 135}));
  EXPECT_EQ(Level5DoorOpened, 1);
  EXPECT_EQ(ExtraNotCarried(15), 1);
}

TEST_F(Part1ScriptTest, LiftSectionRunsItsFourLegs) {
  EdgeXAbsPos = 850;
  EdgeYAbsPos = 320;
  std::vector<int> states{S(kLiftSection)};
  for (int f = 0; f < 3000 && S(kLiftSection) < 4; ++f) {
    const int L = S(kLiftSection);
    if (L == 1 && S(kGuardMonkey1Hits) >= 0) {
      EXPECT_LE(S(kLiftCounter), 87);  // the lift waits at the top while the monkey lives
      if (f % 200 == 199) S(kGuardMonkey1Hits) = -1;
    }
    if (L == 2) EdgeXAbsPos = 930;
    if (L == 3 && S(kGuardMonkey2Hits) >= 0 && f % 200 == 199) S(kGuardMonkey2Hits) = -1;
    Frame();
    if (S(kLiftSection) != states.back()) states.push_back(S(kLiftSection));
  }
  EXPECT_EQ(states, (std::vector<int>{0, 1, 2, 3, 4}));
  // The platform rests at its right end when the bar comes up.
  EXPECT_EQ(S(kPlatformDir), 0);
}

TEST_F(Part1ScriptTest, CaptainsSpeechPagesAndTheFloorOpening) {
  struct Case {
    int fire;  // JoyFire1: 0 pressed
    std::vector<int> gaps;
    int end_after_last;
  } cases[] = {{1, {307, 308, 308, 308}, 308}, {0, {9, 9, 9, 9}, 9}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fire);
    ResetSpriteTable();
    for (int s = 100; s < 1100; ++s) ScriptSlots[s] = 0;
    LoadTheMap();
    EXPECT_EQ(Cell(143, 27), (std::pair<int, int>{0, 232}));
    EXPECT_EQ(Cell(152, 24), (std::pair<int, int>{4, 21}));  // the picture
    EdgeXAbsPos = 1240;
    EdgeYAbsPos = 300;
    JoyFire1 = c.fire;
    Frame();
    ASSERT_EQ(S(kCaptainScene), 1);
    // The left doors rise and close in; the shot hook takes the two arrows.
    for (int f = 0; f < 400 && S(kCaptainScene) == 1; ++f) {
      if (S(kDoorPair1State) >= 59 && SpriteField(SpriteX, FindSprite(7110)) >= 1290) {
        KillSprite(7123);
        KillSprite(7124);
      }
      Frame();
    }
    ASSERT_EQ(S(kCaptainScene), 2);
    Frame();
    ASSERT_EQ(S(kCaptainScene), 3);
    std::vector<int> drawn;
    int ended = -1;
    for (int f = 0; f < 2000 && ended < 0; ++f) {
      const int g = S(kSpeechPage);
      Frame();
      if (S(kSpeechPage) > g) drawn.push_back(f);
      if (S(kCaptainScene) == 4) ended = f;
    }
    ASSERT_EQ(drawn.size(), 5u);
    std::vector<int> gaps;
    for (std::size_t i = 1; i < drawn.size(); ++i) gaps.push_back(drawn[i] - drawn[i - 1]);
    EXPECT_EQ(gaps, c.gaps);
    EXPECT_EQ(ended - drawn.back(), c.end_after_last);
    EXPECT_EQ(Cell(144, 27), (std::pair<int, int>{0, 0}));
    EXPECT_EQ(S(kSpeechPage), -1);
  }
}

TEST_F(Part1ScriptTest, ShaftTeleporterTakesTheHeroIntoTheCave) {
  EdgeXAbsPos = 476;  // the teleporter at x 536 touches the hero here
  EdgeYAbsPos = 866;
  StartDelay = -1;
  Frame();
  ASSERT_GE(FindSprite(7045), 0);
  Frame();
  EXPECT_EQ(StartDelay, 0);
  StartDelay = -2;  // the engine's hold of 21 frames is over
  Frame();
  // The teleport's own rendered frame may let the view follow the hero down
  // a few lines.
  EXPECT_EQ(EdgeXAbsPos, 354);
  EXPECT_GE(EdgeYAbsPos, 1042);
  EXPECT_LE(EdgeYAbsPos, 1042 + 8);
  EXPECT_EQ(FineX, 1);
  EXPECT_EQ(LEVELPART, 1);
}

TEST_F(Part1ScriptTest, RoutesOneAndTwoReturnBelowTheCabin) {
  struct Case {
    int route, x, y;
    int back_x, route_after;
  } cases[] = {{1, 1500, 1123, 1355, 1}, {2, 1690, 900, 1282, 0}};  // above the pit
  for (const Case& c : cases) {
    SCOPED_TRACE(c.route);
    ResetSpriteTable();
    S(kCabinRoute) = c.route;
    S(kWhaleHits) = c.route == 2 ? -1 : 0;  // the whale is dead
    S(kCabinLiftCounter) = 50;
    S(kFallingArrowState) = 18;
    EdgeXAbsPos = c.x;
    EdgeYAbsPos = c.y;
    StartDelay = -1;
    // Route 2's exit rises out of the ground first (32 frames).
    for (int f = 0; f < 40 && StartDelay == -1; ++f) Frame();
    ASSERT_EQ(StartDelay, 0);
    if (c.route == 2) {
      EXPECT_EQ(S(kWhaleTeleRise), 32);
    }
    StartDelay = -2;
    Frame();
    EXPECT_EQ(EdgeXAbsPos, c.back_x);
    EXPECT_GE(EdgeYAbsPos, 836);
    EXPECT_LE(EdgeYAbsPos, 836 + 8);
    EXPECT_EQ(S(kCabinRoute), c.route_after);
    if (c.route == 1) {
      EXPECT_EQ(S(kFallingArrowState), 0);  // the falling arrow can fall again
    } else {
      EXPECT_EQ(S(kWhaleHits), 0);
    }
    EXPECT_EQ(LEVELPART, 1);
  }
}

TEST_F(Part1ScriptTest, RouteThreeHandsTheGameToPartTwo) {
  S(kCabinRoute) = 3;
  EdgeXAbsPos = 1876;
  EdgeYAbsPos = 1123;
  StartDelay = -1;
  Frame();
  ASSERT_GE(FindSprite(7186), 0);
  Frame();
  EXPECT_EQ(StartDelay, 0);
  EXPECT_EQ(S(kWayToPart2Open), 1);
  EXPECT_EQ(Cell(144, 27), (std::pair<int, int>{0, 233}));  // the cabin floor is whole again
  // The hero jumps in diving, wet and under water.
  HeroFigureA = HeroFigureB = 0;
  UnderWater = 1;
  StartDelay = -2;
  Frame();
  EXPECT_EQ(EdgeXAbsPos, 1241);
  EXPECT_GE(EdgeYAbsPos, 306);
  EXPECT_LE(EdgeYAbsPos, 306 + 8);
  EXPECT_EQ(LEVELPART, 2);
  EXPECT_EQ(UnderWater, 0);
  EXPECT_EQ(FineX, 3);
  EXPECT_EQ(HeroFigureA, 1);  // he lands not diving
  EXPECT_EQ(HeroFigureB, 1);  // and dry
}

}  // namespace
}  // namespace level5test

// -------------------------------------------------------------------------
// What the player sees of more of level 5's first part, run through the
// part's zones on the generated map where a place shows it: the two morays
// that rise through the floor below the cabin, one after the other; the
// tree monkeys' bursts and nuts; the piranhas' pictures and edge band; a wall creature of
// the cave with all three of its segments; a box octopus; the cave's sine
// octopuses at the ends of their way; the lift section's lift coming down;
// the shore crab's steps; the cabin's door pairs and their arrows; the
// cave's pop-ups; the whale cave's exit; the cabin lift of the first route
// and its start at the teleporter; and the smart bomb thrown at the
// captain's doors.
// One row per object; each frame ends as the draw pass would, with the
// killed sprites taken away.

namespace level5test {
namespace {

// The clip rows (first, second) of a sprite.
std::vector<int> Clips(int key) { return {ClipRow(key, 0), ClipRow(key, 1)}; }

// The picture a sprite shows among the wall creatures' body and head
// frames ("MR_R_1".."MR_R_11", "MR_H_1".."MR_H_8"); "-" when it is gone.
std::string WallPicture(int key) {
  if (!Alive(key)) return "-";
  for (int k = 1; k <= 11; ++k)
    if (Shows(key, ("MR_R_" + std::to_string(k)).c_str())) return "MR_R_" + std::to_string(k);
  for (int k = 1; k <= 8; ++k)
    if (Shows(key, ("MR_H_" + std::to_string(k)).c_str())) return "MR_H_" + std::to_string(k);
  return "?";
}
std::string R(int k) { return "MR_R_" + std::to_string(k); }
std::string H(int k) { return "MR_H_" + std::to_string(k); }

const std::vector<ObjectRow>& Level5Part1ZoneObjectsRows() {
  static const std::vector<ObjectRow> rows = {
      {"floor_moray_rises_out_of_its_hole_passes_through_its_top_line_and_the_second_follows",
       [] {
         View(1200, 450);
         Zones();  // the body appears in the hole, one row of it showing
         ASSERT_TRUE(Alive(7134));
         EXPECT_EQ(Place({Xof(7134), Yof(7134)}), Place({1260, 588}));
         EXPECT_EQ(ClipRow(7134, 0), 1);
         // It rises a line a frame, one more row showing each frame.
         EXPECT_EQ(YTrack(7134, 3, Zones), (std::vector<int>{587, 586, 585}));
         EXPECT_EQ(ClipRow(7134, 0), 4);
         objecttest::RunUntil([] { return Alive(7135); }, 60, Zones);
         // Whole out after 39 lines; the head comes out of the same hole.
         EXPECT_EQ(Yof(7134), 548);
         EXPECT_EQ(Place({Xof(7135), Yof(7135)}), Place({1260, 588}));
         EXPECT_EQ(ClipRow(7135, 0), 1);
         EXPECT_EQ(YTrack(7135, 2, Zones), (std::vector<int>{587, 586}));
         EXPECT_EQ(Yof(7134), 546);
         // Both rise together until the body meets the top line 506 ...
         objecttest::RunUntil([] { return Yof(7134) <= 507; }, 100, Zones);
         EXPECT_EQ(Yof(7135), 547);
         Zones();
         EXPECT_EQ(Yof(7134), 506);
         EXPECT_FALSE(Alive(7136));  // the second waits for the first at its top line
         Zones();                    // ... and pass through it, the body shown from below only
         EXPECT_EQ(Yof(7134), 505);
         EXPECT_EQ(Clips(7134), (std::vector<int>{-1, 39}));
         // The second moray starts out of the same hole.
         ASSERT_TRUE(Alive(7136));
         EXPECT_EQ(Place({Xof(7136), Yof(7136)}), Place({1260, 588}));
         EXPECT_EQ(YTrack(7134, 2, Zones), (std::vector<int>{504, 503}));
         EXPECT_EQ(Clips(7134), (std::vector<int>{-1, 37}));
         EXPECT_EQ(Yof(7135), 543);
         // Through the line the body goes, then the head.
         const int body_gone = objecttest::RunUntil([] { return !Alive(7134); }, 100, Zones);
         EXPECT_EQ(body_gone, 38);
         EXPECT_EQ(Yof(7135), 505);
         EXPECT_EQ(Clips(7135), (std::vector<int>{-1, 15}));
         EXPECT_EQ(YTrack(7135, 3, Zones), (std::vector<int>{504, 503, 502}));
         EXPECT_EQ(Clips(7135), (std::vector<int>{-1, 13}));
         const int head_gone = objecttest::RunUntil([] { return !Alive(7135); }, 100, Zones);
         EXPECT_EQ(head_gone, 14);
         // The first rests 20 frames before its next rising.
         EXPECT_EQ(S(kFloorMoray1Rise), -20);
         EXPECT_EQ(S(kFloorMoray1Count), 1);
         const int back = objecttest::RunUntil([] { return Alive(7134); }, 100, Zones);
         EXPECT_EQ(back, 21);
         // Its fourth rising ends in a long rest: 150 frames.
         S(kFloorMoray1Count) = 3;
         objecttest::RunUntil([] { return !Alive(7134); }, 300, Zones);
         objecttest::RunUntil([] { return !Alive(7135); }, 300, Zones);
         EXPECT_EQ(S(kFloorMoray1Count), 0);
         EXPECT_EQ(objecttest::RunUntil([] { return Alive(7134); }, 300, Zones), 151);
       }},
      {"tree_monkeys_burst_at_their_sixth_hit_into_three_explosions_whose_keys_move_on_by_three",
       [] {
         View(300, 300);
         Zones();  // the four monkeys appear in their trees
         struct Monkey {
           int key, x;
           Slot hits;
           int first_burst;  // the key of its first explosion: its own key plus the shared offset
         } monkeys[] = {{7019, 412, kTreeMonkey1Hits, 200},
                        {7020, 484, kTreeMonkey2Hits, 209 + 3},
                        {7021, 580, kTreeMonkey3Hits, 219 + 6},
                        {7022, 700, kTreeMonkey4Hits, 229 + 9}};
         for (const Monkey& m : monkeys) {
           SCOPED_TRACE(m.key);
           ASSERT_TRUE(Alive(m.key));
           EXPECT_EQ(Place({Xof(m.key), Yof(m.key)}), Place({m.x, 340}));
           S(m.hits) = 5;
           Zones();
           EXPECT_TRUE(Alive(m.key));  // five hits are not enough
           S(m.hits) = 6;
           const objecttest::Change burst = Changes(Zones);
           EXPECT_EQ(burst.removed, Keys({m.key}));
           const int b = m.first_burst;
           ASSERT_TRUE(Alive(b) && Alive(b + 1) && Alive(b + 2));
           EXPECT_EQ(Place({Xof(b), Yof(b)}), Place({m.x, 335}));
           EXPECT_EQ(Place({Xof(b + 1), Yof(b + 1)}), Place({m.x - 4, 343}));
           EXPECT_EQ(Place({Xof(b + 2), Yof(b + 2)}), Place({m.x + 3, 340}));
           Zones();
           EXPECT_FALSE(Alive(m.key));  // gone for good
         }
         // After four bursts the shared offset is back at 0.
         EXPECT_EQ(S(kMonkeyBurst), 0);
       }},
      {"shore_piranhas_show_their_own_pictures_swimming_left_and_right",
       [] {
         View(400, 400);
         Zones();
         ASSERT_TRUE(Alive(7027));
         ASSERT_TRUE(Alive(7028));
         // Period 12: a new picture for both fish at counter 0 and 6.
         struct Step {
           int frames;
           const char* first;
           const char* second;
         } left[] = {{6, "PIRAN_1a", "PIRAN_1b"}, {6, "PIRAN_2a", "PIRAN_2b"}, {6, "PIRAN_1a", "PIRAN_1b"}};
         for (const Step& s : left) {
           for (int f = 0; f < s.frames; ++f) Zones();
           EXPECT_TRUE(Shows(7027, s.first)) << s.first;
           EXPECT_TRUE(Shows(7028, s.second)) << s.second;
         }
         S(kShorePiranhaPair1Dir) = 1;  // turned: swimming right
         Step right[] = {{6, "PIRAN_3a", "PIRAN_3b"}, {6, "PIRAN_4a", "PIRAN_4b"}};
         for (const Step& s : right) {
           for (int f = 0; f < s.frames; ++f) Zones();
           EXPECT_TRUE(Shows(7027, s.first)) << s.first;
           EXPECT_TRUE(Shows(7028, s.second)) << s.second;
         }
       }},
      {"smart_bomb_at_the_captains_doors_bursts_the_lower_arrow_and_the_upper_once_the_door_is_past_1272",
       [] {
         LEVELPART = 1;
         View(1240, 300);
         AddSprite(7110, 1272, 360, 20, 40);
         AddSprite(7123, 1312, 330, 16, 16);
         AddSprite(7124, 1312, 380, 16, 16);
         const objecttest::Change first = Changes([] { EXPECT_EQ(Level5UseExtra(8), 0); });
         EXPECT_EQ(first.removed, Keys({7124}));
         ASSERT_TRUE(Alive(200));
         EXPECT_EQ(Place({Xof(200), Yof(200)}), Place({1308, 376}));
         EXPECT_TRUE(Alive(7123));  // the door is not yet past 1272
         objecttest::Reap();
         SpriteX[FindSprite(7110)] = 1273;
         const objecttest::Change second = Changes(Level5SmartBomb);
         EXPECT_EQ(second.removed, Keys({7123}));
         ASSERT_TRUE(Alive(201));
         EXPECT_EQ(Place({Xof(201), Yof(201)}), Place({1308, 326}));
       }},
      {"cave_wall_creature_slides_out_in_three_segments_turning_through_its_pictures_waits_and_goes_back",
       [] {
         View(300, 1100);
         // The first of the cave's triples (7046, 7047, 7048 at 380, 1150),
         // waiting 23 frames out and pausing 73; one entry per frame from its
         // state 0: the body's, head's and third segment's pictures and the
         // body's and head's left edge in pixels (-1 when gone).
         struct Frame {
           std::string body, head, third;
           int body_x, head_x;
           bool operator==(const Frame&) const = default;
         };
         constexpr int W = 23;
         std::vector<Frame> want;
         int bx = 760, hx = -1;
         std::string body = R(11), head = "-", third = "-";
         for (int s = 0; s <= W + 54; ++s) {
           if (s >= 1 && s <= 11) body = R(12 - s);
           if (s == 12) head = H(8), hx = 760;
           if (s >= 13 && s <= 19) head = H(20 - s);
           if (s == 20) third = H(8);
           if (s >= 21 && s <= 27) third = H(28 - s);
           if (s >= W + 29 && s <= W + 34) third = H(s - W - 27);
           if (s == W + 35) third = "-";
           if (s >= W + 36 && s <= W + 42) head = H(s - W - 34);
           if (s == W + 43) head = "-", hx = -1;
           if (s >= W + 44 && s <= W + 53) body = R(s - W - 42);
           if (s == W + 54) body = "-", bx = -1;
           if (s >= 12 && s <= 27) bx += 2;  // out to the right
           if (s >= 20 && s <= 27) hx += 2;
           if (s >= W + 29 && s <= W + 43) bx -= 2;  // and back in
           if (s >= W + 29 && s <= W + 35) hx -= 2;
           want.push_back({body, head, third, bx, hx});
         }
         std::vector<Frame> seen;
         for (std::size_t f = 0; f < want.size(); ++f) {
           Zones();
           seen.push_back({WallPicture(7046), WallPicture(7047), WallPicture(7048), Alive(7046) ? Pixel(7046) : -1,
                           Alive(7047) ? Pixel(7047) : -1});
         }
         for (std::size_t f = 0; f < want.size(); ++f) {
           SCOPED_TRACE(testing::Message() << "state " << f);
           EXPECT_EQ(seen[f].body, want[f].body);
           EXPECT_EQ(seen[f].head, want[f].head);
           EXPECT_EQ(seen[f].third, want[f].third);
           EXPECT_EQ(seen[f].body_x, want[f].body_x);
           EXPECT_EQ(seen[f].head_x, want[f].head_x);
         }
         EXPECT_FALSE(Alive(7046));
         // Out again after its pause.
         const int back = objecttest::RunUntil([] { return Alive(7046); }, 200, Zones);
         EXPECT_EQ(back, 73 + 1);
         EXPECT_EQ(Place({Xof(7046), Yof(7046)}), Place({380, 1150}));
       }},
      {"box_octopus_below_the_cabin_swims_its_box_two_pixels_and_a_line_a_frame_and_turns_at_its_edges",
       [] {
         View(1200, 600);
         Zones();  // 7142 appears at (1240, 680), heading left and down
         ASSERT_TRUE(Alive(7142));
         EXPECT_EQ(Place({Xof(7142), Yof(7142)}), Place({1240, 680}));
         const int x0 = Pixel(7142);
         std::vector<int> xs, ys;
         for (int f = 0; f < 12; ++f) {
           Zones();
           xs.push_back(Pixel(7142) - x0);
           ys.push_back(Yof(7142));
         }
         EXPECT_EQ(xs, (std::vector<int>{-2, -4, -6, -8, -10, -12, -14, -16, -18, -20, -22, -24}));
         EXPECT_EQ(ys, (std::vector<int>{681, 682, 683, 684, 685, 686, 687, 688, 689, 690, 691, 692}));
         // Past the box's left edge 1222 it turns right; past its bottom 732, up.
         objecttest::RunUntil([] { return Xof(7142) < 1222; }, 100, Zones);
         EXPECT_EQ(PixelSteps(7142, 3, Zones), (std::vector<int>{2, 2, 2}));
         SpriteY[FindSprite(7142)] = 733;
         EXPECT_EQ(YTrack(7142, 3, Zones), (std::vector<int>{734, 733, 732}));
         // Touching it costs 20 a frame.
         SpriteX[FindSprite(7142)] = HeroX();
         SpriteY[FindSprite(7142)] = HeroY();
         S(kBoxOctopus1XDir) = 2;  // held still where it is
         S(kBoxOctopus1XDir + 1) = 2;
         EXPECT_EQ(Loss(Zones), 20);
       }},
      {"lift_section_lift_comes_down_after_the_first_guard_monkey_dies_before_the_platform_moves_on",
       [] {
         View(850, 320);
         objecttest::RunUntil([] { return S(kLiftSection) == 1; }, 200, Zones);
         for (int f = 0; f < 120; ++f) Zones();  // up at its top, waiting while the monkey lives
         const int top = Yof(7071);
         ASSERT_LT(top, 429);
         S(kGuardMonkey1Hits) = 6;
         // It rests out its time at the top, then comes down a line a frame
         // to 429, without moving sideways.
         std::vector<int> ys;
         for (int f = 0; f < 200 && Yof(7071) < 429; ++f) {
           Zones();
           EXPECT_EQ(Xof(7071), 924) << f;
           ys.push_back(Yof(7071));
         }
         ASSERT_EQ(Yof(7071), 429);
         EXPECT_EQ(ys.back() - top, 429 - top);
         const auto first_down = std::find_if(ys.begin(), ys.end(), [top](int y) { return y != top; });
         ASSERT_NE(first_down, ys.end());
         for (auto it = first_down; it != ys.end(); ++it) EXPECT_EQ(*it - *(it - 1), 1);
         EXPECT_EQ(S(kLiftSection), 1);
         // Only then the platform runs on to the right.
         objecttest::RunUntil([] { return S(kLiftSection) == 2; }, 100, Zones);
         EXPECT_EQ(Yof(7071), 429);
         EXPECT_EQ(PixelSteps(7071, 3, Zones), (std::vector<int>{2, 2, 2}));
       }},
      {"shore_crab_steps_through_its_three_pictures_every_18_frames_shuffling_left_and_back_on_its_beat",
       [] {
         View(100, 230);  // the crab is in view but not in the hero's way
         Zones();         // it appears, and does nothing else this frame
         ASSERT_TRUE(Alive(7000));
         std::vector<std::string> pictures, want;
         std::vector<int> steps;
         int last = Pixel(7000);
         for (int f = 1; f <= 18; ++f) {
           Zones();
           for (const char* name : {"KREBS_1", "KREBS_2", "KREBS_3"})
             if (Shows(7000, name)) pictures.push_back(name);
           steps.push_back(Pixel(7000) - last);
           last = Pixel(7000);
           want.push_back(f < 6 || f == 18 ? "KREBS_1" : f < 12 ? "KREBS_2" : "KREBS_3");
         }
         EXPECT_EQ(pictures, want);
         // The beat walks it a pixel left a frame; with its third picture it
         // shuffles one more to the left, and back right with its first.
         std::vector<int> want_steps(18, -1);
         want_steps[11] = -2;
         want_steps[17] = 0;
         EXPECT_EQ(steps, want_steps);
         EXPECT_EQ(S(kShoreCrab1State), 0);  // it did not burst
       }},
      {"cave_sine_octopuses_turn_just_past_both_ends_of_their_way",
       [] {
         View(300, 1300);
         Zones();  // the three appear
         struct Octopus {
           int key, left_x, right_x;
           Slot xdir;
         } octopuses[] = {{7887, 380, 476, kSineOctopus1XDir},
                          {7888, 356, 468, kSineOctopus2XDir},
                          {7889, 284, 460, kSineOctopus3XDir}};
         for (const Octopus& o : octopuses) {
           SCOPED_TRACE(o.key);
           ASSERT_TRUE(Alive(o.key));
           const int e = FindSprite(o.key);
           // Heading left from one unit inside its left end: it turns as
           // soon as a step takes it past the end (its x below left x).
           SpriteX[e] = o.left_x + 1;
           SpriteFineX[e] = 0;
           S(o.xdir) = 1;
           EXPECT_EQ(PixelTrack(o.key, 4, Zones),
                     (std::vector<int>{2 * o.left_x, 2 * o.left_x + 2, 2 * o.left_x + 4, 2 * o.left_x + 6}));
           // And the same at its right end.
           SpriteX[e] = o.right_x - 1;
           SpriteFineX[e] = 0;
           S(o.xdir) = 0;
           EXPECT_EQ(PixelTrack(o.key, 4, Zones),
                     (std::vector<int>{2 * o.right_x, 2 * o.right_x + 2, 2 * o.right_x, 2 * o.right_x - 2}));
         }
       }},
      {"tree_monkeys_nuts_burst_above_their_floor_with_the_scripts_cycling_keys",
       [] {
         View(300, 300);
         S(kScriptNutBurst) = 9;  // the last key of the cycle
         Zones();                 // the monkeys appear, the nuts at their hands
         ASSERT_TRUE(Alive(7023) && Alive(7025));
         EXPECT_EQ(Place({Xof(7023), Yof(7023)}), Place({420, 367}));
         EXPECT_EQ(Yof(7025), 367);
         // Both fall 3 lines a frame and burst together on the first line
         // below 428: the first monkey's with key 512 + 9, and the cycle
         // back at 0 gives the third monkey's 522 + 0.
         objecttest::RunUntil([] { return !Alive(7023); }, 100, Zones);
         EXPECT_FALSE(Alive(7025));
         ASSERT_TRUE(Alive(521) && Alive(522));
         EXPECT_EQ(Place({Xof(521), Yof(521)}), Place({420, 430}));
         EXPECT_EQ(Yof(522), 430);
         EXPECT_EQ(S(kScriptNutBurst), 1);
         for (const Slot pause : {kFallingNut1Pause, kNutMonkey1Pause}) {
           const int p = S(pause);
           EXPECT_TRUE(p == -10 || p == -40) << p;
         }
       }},
      {"tree_monkeys_falling_nuts_pause_70_after_a_series_of_5_and_60_after_a_hit",
       [] {
         // The second monkey's nut falls to its floor: 5 frames between the
         // nuts of a series, 70 after the fifth, its bursts from key 502 on.
         View(600, 100);  // the hero well away from the nuts
         Zones();
         ASSERT_TRUE(Alive(7024));
         std::vector<int> pauses;
         for (int n = 0; n < 3000 && pauses.size() < 6; ++n) {
           Zones();
           if (!Alive(7024)) {
             if (pauses.empty()) {
               EXPECT_TRUE(Alive(502));
             }
             pauses.push_back(S(kFallingNut2Pause));
             objecttest::RunUntil([] { return Alive(7024); }, 200, Zones);
           }
         }
         EXPECT_EQ(pauses, (std::vector<int>{-5, -5, -5, -5, -70, -5}));
         // The first monkey's nut on the hero bursts with key 239, costs 150
         // and pauses 60.
         ResetSpriteTable();
         S(kFallingNut1Pause) = 0;
         View(300, 300);
         Zones();
         ASSERT_TRUE(Alive(7023));
         const int e = FindSprite(7023);
         SpriteX[e] = HeroX();
         SpriteY[e] = HeroY();
         EXPECT_EQ(Loss(Zones), 150);
         EXPECT_FALSE(Alive(7023));
         EXPECT_TRUE(Alive(239));
         EXPECT_EQ(S(kFallingNut1Pause), -60);
       }},
      {"cabin_door_pairs_rise_out_of_the_floor_each_with_its_four_arrows_in_turn",
       [] {
         View(1250, 300);  // the cabin in view, the hero past 1240: the scene starts
         // The right pair (7113) rises from the first frame, the left (7110)
         // from the second, once the scene has started.
         for (int f = 0; f < 61; ++f) Zones();
         struct Pair {
           int door, top1, top2, arrow, x, arrow_x;
           const char *door_image, *top1_image, *top2_image, *arrow_image;
         } pairs[] = {{7113, 7114, 7115, 7125, 1332, 1324, "TUER_L_1", "TUER_L_2", "TUER_L_3", "PFEIL_L"},
                      {7110, 7111, 7112, 7121, 1240, 1248, "TUER_R_1", "TUER_R_2", "TUER_R_3", "PFEIL_R"}};
         for (const Pair& p : pairs) {
           SCOPED_TRACE(p.door);
           ASSERT_TRUE(Alive(p.door) && Alive(p.top1) && Alive(p.top2));
           // The door rose 48 lines from 401, its tops 7 from 399.
           EXPECT_EQ(Yof(p.door), 353);
           EXPECT_EQ(Yof(p.top1), 392);
           EXPECT_EQ(Yof(p.top2), 392);
           EXPECT_TRUE(Shows(p.door, p.door_image));
           EXPECT_TRUE(Shows(p.top1, p.top1_image));
           EXPECT_TRUE(Shows(p.top2, p.top2_image));
           // The door shows all its 40 rows, each top 8 (one from the start).
           EXPECT_EQ(ClipRow(p.door, 0), 40);
           EXPECT_EQ(ClipRow(p.top1, 0), 8);
           EXPECT_EQ(ClipRow(p.top2, 0), 8);
           // Arrow k came out at 402 - k and rose until the 49th frame,
           // showing 10, 9, 9 and 8 rows.
           const int ys[] = {353, 363, 382, 391};
           const int rows[] = {10, 9, 9, 8};
           for (int k = 0; k < 4; ++k) {
             SCOPED_TRACE(p.arrow + k);
             ASSERT_TRUE(Alive(p.arrow + k));
             EXPECT_EQ(Yof(p.arrow + k), ys[k]);
             EXPECT_EQ(ClipRow(p.arrow + k, 0), rows[k]);
             EXPECT_TRUE(Shows(p.arrow + k, p.arrow_image));
           }
           if (p.door == 7113) {
             EXPECT_EQ(Xof(p.door), p.x);
             EXPECT_EQ(Xof(p.top2), p.x + 8);
             for (int k = 0; k < 4; ++k) EXPECT_EQ(Xof(p.arrow + k), p.arrow_x);
           }
         }
         // The left pair up, its group is pushed right towards the hero.
         EXPECT_GT(Pixel(7110), 2 * 1240);
       }},
      {"whale_cave_exit_rises_out_of_the_ground_once_the_whale_is_dead",
       [] {
         S(kCabinRoute) = 2;
         S(kWhaleHits) = -1;
         View(1500, 900);
         Zones();  // made in the ground, one row showing
         ASSERT_TRUE(Alive(7165));
         EXPECT_EQ(Place({Xof(7165), Yof(7165)}), Place({1750, 1003}));
         EXPECT_EQ(ClipRow(7165, 0), 1);
         // One more row shows each frame; it rises a line a frame while its
         // count is below 28, and is whole out at 32.
         std::vector<int> want;
         for (int r = 2; r <= 32; ++r) want.push_back(1003 - (std::min(r, 27) - 1));
         EXPECT_EQ(YTrack(7165, 31, Zones), want);
         EXPECT_EQ(ClipRow(7165, 0), -1);
       }},
      {"cabin_lift_rests_40_frames_rises_80_lines_rests_and_comes_down_on_the_first_route",
       [] {
         S(kCabinRoute) = 1;
         View(1400, 1000);  // not over the lift: the hero is not carried
         Zones();
         ASSERT_TRUE(Alive(7160) && Alive(7161));
         EXPECT_EQ(Place({Xof(7160), Yof(7160)}), Place({1284, 1213}));
         EXPECT_EQ(Place({Xof(7161), Yof(7161)}), Place({1292, 1213}));
         std::vector<int> ys{Yof(7160)};
         for (int f = 0; f < 250; ++f) {
           Zones();
           ys.push_back(Yof(7160));
           EXPECT_EQ(Yof(7161), ys.back());
         }
         // Frame by frame from the first: 40 at rest at 1213, 80 up a line a
         // frame to 1133, 41 at rest there, 80 down, one more at rest, and
         // round again.
         std::vector<int> want;
         for (int t = 1; t <= 251; ++t) {
           const int c = (t - 1) % 242 + 1;
           want.push_back(c <= 40    ? 1213
                          : c <= 120 ? 1213 - (c - 40)
                          : c <= 161 ? 1133
                                     : std::min(1213, 1133 + (c - 161)));
         }
         EXPECT_EQ(ys, want);
       }},
      {"touching_the_first_teleporter_below_the_cabin_brings_up_the_cabin_lift_and_starts_the_jump",
       [] {
         View(1390, 866);  // the hero on teleporter 7187 at (1450, 946)
         StartDelay = -1;
         Zones();  // the teleporters are made
         ASSERT_TRUE(Alive(7187));
         EXPECT_FALSE(Alive(7160));
         Zones();
         EXPECT_EQ(StartDelay, 0);
         ASSERT_TRUE(Alive(7160) && Alive(7161));
         EXPECT_EQ(Place({Xof(7160), Yof(7160)}), Place({1284, 1213}));
         EXPECT_EQ(Place({Xof(7161), Yof(7161)}), Place({1292, 1213}));
       }},
      {"cave_pop_ups_rise_39_lines_wait_sink_back_into_the_ground_and_come_again_after_their_pause",
       [] {
         View(400, 1300);  // in the cave, away from them
         struct PopUp {
           int key, x, wait, pause;
         } popups[] = {{7067, 586, 30, 66}, {7068, 636, 40, 80}};
         // Its y frame by frame (-1 while gone): made at 1612 with one row
         // showing, up a line a frame to 1573, the wait, down a line a frame
         // to 1613, gone for the pause, and made again.
         auto want_y = [](const PopUp& p, int f) {
           const int W = p.wait, P = p.pause;
           if (f <= 40) return 1613 - f;
           if (f <= W + 41) return 1573;
           if (f <= W + 81) return 1573 + (f - W - 41);
           if (f <= W + 82 + P) return -1;
           return 1612;
         };
         std::vector<int> seen[2], want[2];
         for (int f = 1; f <= 40 + 82 + 80 + 1; ++f) {
           Zones();
           for (int i = 0; i < 2; ++i) {
             const PopUp& p = popups[i];
             seen[i].push_back(Alive(p.key) ? Yof(p.key) : -1);
             want[i].push_back(f <= p.wait + 83 + p.pause ? want_y(p, f) : seen[i].back());
             if (Alive(p.key)) {
               EXPECT_EQ(Xof(p.key), p.x);
             }
           }
         }
         EXPECT_EQ(seen[0], want[0]);
         EXPECT_EQ(seen[1], want[1]);
       }},
      {"shore_piranhas_vanish_in_the_lower_edge_band_of_their_zone",
       [] {
         View(400, 400);
         Zones();
         ASSERT_TRUE(Alive(7027) && Alive(7028));
         View(400, 696);  // within 4 lines of the zone's bottom 700
         Zones();
         EXPECT_FALSE(Alive(7027) || Alive(7028));
         EXPECT_EQ(S(kShorePiranhaPair1Dir), 0);  // the slots keep their values
       }},
  };
  return rows;
}

LEVEL5_OBJECT_TABLE(Level5Part1ZoneObjects, Part1MapTest, Level5Part1ZoneObjectsRows());

}  // namespace
}  // namespace level5test
