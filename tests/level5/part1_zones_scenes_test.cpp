// What the player sees of the scripted places of level 5's first part, run
// through the part's zones on the generated map: the cave's three sine
// octopuses and the extra 0 of its wall creature, the lift section's
// platform, lift, guard monkeys and enemy bar, the end of the captain's
// speech, the two floor breaks of the lift cave, the shore walk and the
// marker of checkpoint 1 shown by the key at the foot of the climb.
// One row per place; each frame ends as the draw pass would, with the killed
// sprites taken away, and starts with an empty queue of replaced cells.
#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/blocks.h"
#include "engine/extras.h"
#include "level5/objects_rows.h"
#include "level5/part1_fixture.h"
#include "platform/controls.h"

namespace level5test {
namespace {

using CellValue = std::pair<int, int>;

// The cells of a map row from `first` to `last`.
std::vector<CellValue> RowCells(int first, int last, int row) {
  std::vector<CellValue> out;
  for (int c = first; c <= last; ++c) out.push_back(Cell(c, row));
  return out;
}

// The replaced cells queued in the last frame, (column, row) from 1, sorted.
std::vector<std::pair<int, int>> QueuedCells() {
  std::vector<std::pair<int, int>> out;
  for (int i = 0; i < BlockReplaceCount; ++i)
    out.emplace_back(BlockReplaceQueue[i].column, BlockReplaceQueue[i].row + 1);
  std::sort(out.begin(), out.end());
  return out;
}

bool StickCentred() { return JoyX == StickRightEdge && JoyY == StickUpEdge; }

const std::vector<ObjectRow>& Rows() {
  static const std::vector<ObjectRow> rows = {
      {"cave_octopuses_appear_at_their_places_and_swim_right_on_the_sine_table",
       [] {
         View(300, 1300);
         Zones();
         struct Octopus {
           int key, x, base_y;
           Slot phase;
         } octopuses[] = {{7887, 380, 1180, kSineOctopus1Phase},
                          {7888, 356, 1292, kSineOctopus2Phase},
                          {7889, 284, 1452, kSineOctopus3Phase}};
         for (const Octopus& o : octopuses) {
           SCOPED_TRACE(o.key);
           ASSERT_TRUE(Alive(o.key));
           EXPECT_EQ(Place({Xof(o.key), Yof(o.key)}), Place({o.x, o.base_y}));
         }
         // Two pixels right a frame, each at its base line plus the table's
         // byte at its phase.
         const std::uint8_t* table = ImageSlots[kSineTableImage];
         ASSERT_NE(table, nullptr);
         for (int frame = 1; frame <= 3; ++frame) {
           Zones();
           for (const Octopus& o : octopuses) {
             SCOPED_TRACE(o.key);
             EXPECT_EQ(Pixel(o.key), 2 * o.x + 2 * frame);
             EXPECT_EQ(Yof(o.key), o.base_y + static_cast<std::int8_t>(table[S(o.phase)]));
           }
         }
       }},
      {"cave_octopuses_go_round_the_first_100_bytes_of_the_sine_table",
       [] {
         // From its 99th byte (phase 98) each takes the 100th and then the
         // first again.
         View(300, 1300);
         Zones();
         const std::uint8_t* table = ImageSlots[kSineTableImage];
         ASSERT_NE(table, nullptr);
         ASSERT_NE(table[99], table[0]);
         struct Octopus {
           int key, base_y;
           Slot phase;
         } octopuses[] = {
             {7887, 1180, kSineOctopus1Phase}, {7888, 1292, kSineOctopus2Phase}, {7889, 1452, kSineOctopus3Phase}};
         for (const Octopus& o : octopuses) S(o.phase) = 98;
         for (const int byte : {99, 0, 1}) {
           Zones();
           for (const Octopus& o : octopuses) {
             SCOPED_TRACE(testing::Message() << o.key << ", byte " << byte);
             ASSERT_TRUE(Alive(o.key));
             EXPECT_EQ(Yof(o.key), o.base_y + static_cast<std::int8_t>(table[byte]));
           }
         }
       }},
      {"lift_section_platform_lift_and_guard_monkeys_under_the_enemy_bar",
       [] {
         View(850, 320);
         Zones();
         ASSERT_TRUE(Alive(7071));
         EXPECT_EQ(Place({Xof(7071), Yof(7071)}), Place({900, 429}));
         EXPECT_EQ(Place({Xof(7072), Yof(7072)}), Place({908, 429}));
         EXPECT_FALSE(EnemyBarShown());
         EXPECT_EQ(PixelSteps(7071, 3, Zones), (std::vector<int>{2, 2, 2}));
         EXPECT_EQ(Pixel(7072), Pixel(7071) + 16);
         // At its right end (x 924) the bar comes up; the monkey blinks in
         // above the lift.
         objecttest::RunUntil([] { return EnemyBarShown(); }, 100, Zones);
         EXPECT_EQ(Xof(7071), 924);
         EXPECT_FALSE(Alive(7106));
         objecttest::RunUntil([] { return Alive(7106); }, 40, Zones);
         EXPECT_EQ(Place({Xof(7106), Yof(7106)}), Place({876, 340}));
         // The lift rises and waits at its top while the monkey lives.
         for (int f = 0; f < 120; ++f) Zones();
         const int top = Yof(7071);
         EXPECT_LT(top, 429);
         EXPECT_EQ(YTrack(7071, 60, Zones), std::vector<int>(60, top));
         EXPECT_EQ(Yof(7072), top);
         // The monkey dead: the bar goes, the lift comes down to 429 and the
         // platform runs on to x 996, where the second fight begins.
         S(kGuardMonkey1Hits) = 6;  // its sixth hit
         const objecttest::Change burst = Changes(Zones);
         EXPECT_EQ(burst.removed, Keys({7106}));
         EXPECT_EQ(burst.created, Keys({502, 503, 504}));
         EXPECT_EQ(Place({Xof(502), Yof(502)}), Place({876, 335}));
         EXPECT_FALSE(EnemyBarShown());
         objecttest::RunUntil([] { return Yof(7071) == 429; }, 200, Zones);
         EXPECT_EQ(Xof(7071), 924);
         View(930, 320);
         objecttest::RunUntil([] { return EnemyBarShown(); }, 200, Zones);
         EXPECT_EQ(Xof(7071), 996);
         EXPECT_FALSE(Alive(7106));
         objecttest::RunUntil([] { return Alive(7107); }, 40, Zones);
         EXPECT_EQ(Place({Xof(7107), Yof(7107)}), Place({1052, 340}));
         // Once it stays, its sixth hit bursts it in three from key 512 on,
         // moved on by the 3 the first monkey's burst took: 515 above it,
         // 516 down to the left, 517 to the right; the bar goes.
         objecttest::RunUntil([] { return S(kGuardMonkey2Blink) < 0; }, 200, Zones);
         ASSERT_TRUE(Alive(7107));
         S(kGuardMonkey2Hits) = 6;
         const objecttest::Change second = Changes(Zones);
         EXPECT_EQ(second.removed, Keys({7107}));
         EXPECT_EQ(second.created, Keys({515, 516, 517}));
         EXPECT_EQ(Place({Xof(515), Yof(515)}), Place({1052, 335}));
         EXPECT_EQ(Place({Xof(516), Yof(516)}), Place({1048, 343}));
         EXPECT_EQ(Place({Xof(517), Yof(517)}), Place({1055, 340}));
         EXPECT_FALSE(EnemyBarShown());
         // The lift down again, the platform's last leg runs from x 996 on to
         // x 1124 and no further.
         objecttest::RunUntil([] { return S(kLiftSection) == 4; }, 300, Zones);
         ASSERT_EQ(S(kLiftSection), 4);
         int furthest = Xof(7071);
         for (int f = 0; f < 200; ++f) {
           Zones();
           furthest = std::max(furthest, Xof(7071));
         }
         EXPECT_EQ(furthest, 1124);
       }},
      {"captains_speech_holds_the_stick_erases_its_box_and_ends_opening_the_floor",
       [] {
         View(1250, 300);
         S(kCaptainScene) = 2;  // the left doors are in and their arrows gone
         S(kDoorPair1State) = 59;
         StickRightEdge = 30;  // a calibrated stick, pushed right and down
         StickUpEdge = 40;
         NotJumping = 0;  // the hero is still in the air
         JoyX = JoyY = 0;
         Zones();
         EXPECT_TRUE(StickCentred());
         EXPECT_EQ(S(kCaptainScene), 2);
         NotJumping = 1;
         Zones();
         EXPECT_EQ(S(kCaptainScene), 3);
         // Fire in the page's first four frames leaves it; the fifth frame's
         // fire erases the box, columns 141..155 of rows 20 and 21.
         JoyFire1 = 0;
         for (int f = 0; f < 5; ++f) {
           JoyX = JoyY = 0;
           Zones();
           EXPECT_TRUE(StickCentred());
           EXPECT_TRUE(QueuedCells().empty()) << f;
         }
         Zones();
         std::vector<std::pair<int, int>> box;
         for (int c = 141; c <= 155; ++c)
           for (int r = 20; r <= 21; ++r) box.emplace_back(c, r);
         EXPECT_EQ(QueuedCells(), box);
         // The fifth page read: the floor (143..146, 27) opens with three
         // explosions and the captain's picture flashes.
         const std::vector<CellValue> floor = RowCells(143, 146, 27);
         EXPECT_NE(floor, std::vector<CellValue>(4, CellValue{0, 0}));
         objecttest::Change end;
         objecttest::RunUntil([] { return S(kCaptainScene) == 4; }, 100, [&end] { end = Changes(Zones); });
         ASSERT_EQ(S(kCaptainScene), 4);
         for (int key : {209, 210, 211}) EXPECT_EQ(objecttest::CountAlive(key), 1) << key;
         EXPECT_EQ(Place({Xof(209), Yof(209)}), Place({1298, 416}));
         EXPECT_EQ(Place({Xof(210), Yof(210)}), Place({1306, 416}));
         EXPECT_EQ(Place({Xof(211), Yof(211)}), Place({1314, 416}));
         EXPECT_TRUE(end.removed.empty());
         EXPECT_EQ(RowCells(143, 146, 27), std::vector<CellValue>(4, CellValue{0, 0}));
         EXPECT_EQ(Cell(151, 23), CellValue(4, 160));
         EXPECT_EQ(Cell(154, 26), CellValue(4, 223));
       }},
      {"lift_cave_floor_breaks_once_each_where_the_view_passes",
       [] {
         struct Case {
           int x, y;
           int route;
           int which;  // 0 none, 1 the break at column 174, 2 the one at 168
         } cases[] = {{1468, 960, 1, 0}, {1469, 940, 1, 1}, {1471, 980, 1, 1}, {1472, 960, 1, 0}, {1469, 939, 1, 0},
                      {1469, 981, 1, 0}, {1416, 960, 1, 0}, {1417, 960, 1, 2}, {1420, 980, 1, 2}, {1421, 960, 1, 0},
                      {1418, 939, 1, 0}, {1418, 981, 1, 0}, {1470, 960, 2, 0}, {1418, 960, 0, 0}};
         struct Break {
           int first_column;
           std::vector<CellValue> cells;
           int x;
         } breaks[] = {{173, {{0, 185}, {1, 86}, {1, 87}, {0, 183}}, 1538},
                       {167, {{0, 185}, {1, 106}, {1, 107}, {0, 183}}, 1490}};
         const std::vector<CellValue> before[2] = {RowCells(173, 176, 69), RowCells(167, 170, 69)};
         for (const Case& c : cases) {
           SCOPED_TRACE(testing::Message() << c.x << ", " << c.y << " route " << c.route);
           ResetSpriteTable();
           for (int b = 0; b < 2; ++b)  // the floor whole again
             for (int i = 0; i < 4; ++i)
               ReplaceBlock(breaks[b].first_column + i, 69, before[b][i].first, before[b][i].second);
           S(kLiftCaveBlast1Done) = 0;
           S(kLiftCaveBlast2Done) = 0;
           S(kCabinRoute) = c.route;
           View(c.x, c.y);
           Zones();
           for (int b = 0; b < 2; ++b) {
             const Break& br = breaks[b];
             SCOPED_TRACE(br.first_column);
             const bool broken = c.which == b + 1;
             const std::vector<CellValue> now = RowCells(br.first_column, br.first_column + 3, 69);
             if (!broken) {
               EXPECT_EQ(now, before[b]);
               continue;
             }
             EXPECT_NE(before[b], br.cells);
             EXPECT_EQ(now, br.cells);
             EXPECT_EQ(Place({Xof(204), Yof(204)}), Place({br.x, 1088}));
             EXPECT_EQ(Place({Xof(205), Yof(205)}), Place({br.x + 6, 1088}));
             EXPECT_EQ(Place({Xof(206), Yof(206)}), Place({br.x + 4, 1092}));
           }
           if (c.which == 0) {
             for (int key : {204, 205, 206}) EXPECT_FALSE(Alive(key)) << key;
             continue;
           }
           // Once only: the explosions gone, the same place breaks nothing.
           for (int key : {204, 205, 206}) KillSprite(key);
           objecttest::Reap();
           Zones();
           for (int key : {204, 205, 206}) EXPECT_FALSE(Alive(key)) << key;
           EXPECT_EQ(QueuedCells(), (std::vector<std::pair<int, int>>{}));
         }
       }},
      {"shore_walk_walks_the_hero_to_x_1155_then_hands_over_to_the_scroll_and_closes_the_way_back",
       [] {
         StickRightEdge = 30;  // a calibrated stick
         StickUpEdge = 40;
         StickRightFull = 5;
         CameraLead = 0;
         struct Cell3 {
           int column, row;
           CellValue value;
         } const closed[] = {{133, 47, {0, 79}},  {134, 47, {0, 195}}, {135, 47, {0, 195}},
                             {133, 48, {0, 196}}, {134, 48, {0, 76}},  {135, 48, {0, 76}},
                             {133, 49, {1, 207}}, {134, 49, {1, 208}}, {135, 49, {1, 207}}};
         std::vector<CellValue> before, after;
         for (const Cell3& c : closed) {
           before.push_back(Cell(c.column, c.row));
           after.push_back(c.value);
         }
         auto cells = [&closed] {
           std::vector<CellValue> out;
           for (const Cell3& c : closed) out.push_back(Cell(c.column, c.row));
           return out;
         };
         EXPECT_NE(before, after);
         // Above the line 657 the stick is held; on it the walk begins.
         View(1150, 656);
         JoyX = JoyY = 0;
         Zones();
         EXPECT_TRUE(StickCentred());
         View(1150, 657);
         JoyX = JoyY = 0;
         Zones();
         EXPECT_EQ(JoyX, StickRightFull);
         EXPECT_EQ(JoyY, StickUpEdge);
         // At x 1155 the stick is held while the view settles.
         View(1155, 657);
         CameraLead = 8;
         JoyX = JoyY = 0;
         Zones();
         EXPECT_TRUE(StickCentred());
         EXPECT_EQ(CameraMode, 1);
         EXPECT_EQ(cells(), before);
         // Settled: the hero walks on land, the view scrolls right by itself
         // and the way back is closed.
         CameraLead = 0;
         Zones();
         EXPECT_EQ(CameraMode, 0);
         EXPECT_EQ(AutoScrollDirection, 1);
         EXPECT_EQ(HeroOnLand, 1);
         EXPECT_EQ(cells(), after);
       }},
      {"cave_extra_0_slides_out_of_the_destroyed_creatures_hole_and_hops_down_to_its_floor",
       [] {
         View(300, 1300);
         Zones();
         EXPECT_LT(FindPlacedExtra(0), 0);  // not while the creature lives
         S(kCaveWall3Hits) = -1;
         Zones();
         const int placed = FindPlacedExtra(0);
         ASSERT_GE(placed, 0);
         const int entry = PlacedExtras[placed].sprite;
         auto pixel = [entry] { return 2 * SpriteX[entry] + SpriteFineX[entry]; };
         EXPECT_EQ(pixel(), 2 * 360 + 3);  // placed at x 360 and out by 3 at once
         // Three pixels a frame while its x is below 367, then two while
         // below 370, then it stays.
         for (int f = 0; f < 8; ++f) {
           const int x = SpriteX[entry], was = pixel();
           Zones();
           EXPECT_EQ(pixel() - was, x < 367 ? 3 : x < 370 ? 2 : 0) << "from x " << x;
         }
         EXPECT_EQ(pixel(), 740);
         objecttest::RunUntil([entry] { return SpriteY[entry] == 1408; }, 200, Zones);
         EXPECT_EQ(SpriteY[entry], 1408);
       }},
      {"checkpoint_one_marker_stays_blank_until_the_key_reaches_the_climb_and_then_shows_with_its_floor",
       [] {
         auto frame = [] {
           ClearBlockQueue();
           Level5Part1();
           objecttest::Reap();
         };
         auto marker = [] {
           std::vector<CellValue> out;
           for (int r = 26; r <= 28; ++r)
             for (int c = 75; c <= 77; ++c) out.push_back(Cell(c, r));
           return out;
         };
         const std::vector<CellValue> floor_before = RowCells(46, 50, 32);
         const std::vector<CellValue> floor_after{{0, 183}, {0, 184}, {0, 184}, {0, 184}, {0, 185}};
         EXPECT_NE(floor_before, floor_after);
         View(600, 1507);  // the bottom of the climb shaft
         frame();          // no key: the marker is blanked, a lone block in its middle row
         std::vector<CellValue> blank(9, CellValue{0, 0});
         blank[5] = {3, 217};
         EXPECT_EQ(marker(), blank);
         EXPECT_FALSE(Alive(7104));
         StoreExtra(15);
         frame();
         EXPECT_EQ(marker(), (std::vector<CellValue>{
                                 {5, 0}, {5, 1}, {5, 2}, {5, 20}, {5, 21}, {5, 22}, {5, 40}, {5, 41}, {5, 42}}));
         EXPECT_EQ(ExtraNotCarried(15), 0);  // the key stays carried
         EXPECT_EQ(RowCells(46, 50, 32), floor_before);
         frame();  // the next frame draws the floor under it
         EXPECT_EQ(RowCells(46, 50, 32), floor_after);
         // The two teleporters up to the door stand from now on.
         frame();
         ASSERT_TRUE(Alive(7104));
         ASSERT_TRUE(Alive(7105));
         EXPECT_EQ(Place({Xof(7104), Yof(7104)}), Place({702, 465}));
         EXPECT_EQ(Place({Xof(7105), Yof(7105)}), Place({608, 465}));
       }},
  };
  return rows;
}

LEVEL5_OBJECT_TABLE(Level5Part1Scenes, Part1MapTest, Rows());

}  // namespace
}  // namespace level5test
