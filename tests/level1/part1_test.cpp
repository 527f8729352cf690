// Level 1's part 1 script, the village and the lower village, run frame by
// frame at a chosen view: the teleporters, the key doors, the wall spot, the
// pit, the secret room, the upper passage with its glow and lift, the
// blinking block, the big drops, the worms and door R4.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/extras.h"
#include "engine/sprites.h"
#include "levels/common/jump_profiles.h"
#include "part1_fixture.h"
#include "platform/block_map.h"
#include "platform/loaders.h"
#include "platform/pictures.h"
#include "platform/sprite_draw.h"

namespace level1test {
namespace {

TEST_F(Part1Test, ATeleporterTakesTheHeroOnlyAfterTheStartDelay) {
  struct Case {
    const char* name;
    int start_delay;
    bool touching;
    bool teleports;
    int delay_after;
  } cases[] = {
      {"just arrived: the delay starts", -1, true, false, 0},
      {"delay over", -2, true, true, -1},
      {"delay running", 7, true, false, 7},
      {"not touched", -2, false, false, -2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SpriteCount = 0;
    View(1300, 450);
    Level1Teleporter(75, c.touching ? TouchX() : 100, c.touching ? TouchY() : 100);  // made
    StartDelay = c.start_delay;
    EXPECT_EQ(Level1Teleporter(75, 0, 0), c.teleports);
    EXPECT_EQ(StartDelay, c.delay_after);
  }
}

TEST_F(Part1Test, KeyDoorsOpenWithTheirKeysAndCloseBehindTheHero) {
  S(kPart1Phase) = 1;
  StoreExtra(16);
  StoreExtra(17);
  // Before the first door: it sinks and uses its key up; the second waits.
  View(1330, 162);
  for (int f = 0; f < 25; ++f) ScriptFrame(Level1Part1);
  EXPECT_EQ(S(kKeyDoorA), -1);
  EXPECT_EQ(S(kKeyDoorB), 0);
  EXPECT_EQ(ExtraNotCarried(16), 1);
  EXPECT_EQ(ExtraNotCarried(17), 0);
  for (int row = 13; row <= 17; ++row) EXPECT_EQ(MapCell(157, row), (Cell{6, 115})) << row;
  // Between the doors: the first rises behind the hero, the second sinks.
  View(1390, 162);
  for (int f = 0; f < 25; ++f) ScriptFrame(Level1Part1);
  EXPECT_EQ(S(kKeyDoorA), -100);
  EXPECT_EQ(S(kKeyDoorB), -1);
  EXPECT_EQ(ExtraNotCarried(17), 1);
  const int r1[5] = {212, 232, 172, 172, 193};
  for (int row = 13; row <= 17; ++row) {
    EXPECT_EQ(MapCell(157, row), (Cell{3, r1[row - 13]})) << row;
    EXPECT_EQ(MapCell(165, row), (Cell{6, 115})) << row;
  }
  // Past x 1440 the second closes too.
  View(1440, 162);
  for (int f = 0; f < 25; ++f) ScriptFrame(Level1Part1);
  EXPECT_EQ(S(kKeyDoorB), -100);
  EXPECT_EQ(MapCell(165, 13), (Cell{3, 212}));
}

// A key door sinks a stage every fifth frame, the first in the frame the
// hero comes to it with its key: its column changes in frames 1, 6, 11, 16
// and 21, and the key is used up in the 25th.
TEST_F(Part1Test, AKeyDoorSinksAStageEveryFifthFrameFromTheFirst) {
  struct Door {
    int view_x, column, key;
    Slot slot;
  } doors[] = {{1330, 157, 16, kKeyDoorA}, {1390, 165, 17, kKeyDoorB}};
  for (const Door& d : doors) {
    SCOPED_TRACE(d.column);
    S(kPart1Phase) = 1;
    S(kKeyDoorA) = d.slot == kKeyDoorB ? -100 : 0;  // the first door done when the second is watched
    S(kKeyDoorB) = 0;
    StoreExtra(d.key);
    View(d.view_x, 162);
    const auto column = [&d] {
      std::vector<Cell> cells;
      for (int row = 13; row <= 17; ++row) cells.push_back(MapCell(d.column, row));
      return cells;
    };
    std::vector<int> changed;
    int used_up = 0;
    for (int f = 1; f <= 25; ++f) {
      const auto before = column();
      ScriptFrame(Level1Part1);
      if (column() != before) changed.push_back(f);
      if (used_up == 0 && ExtraNotCarried(d.key) == 1) used_up = f;
    }
    EXPECT_EQ(changed, (std::vector<int>{1, 6, 11, 16, 21}));
    EXPECT_EQ(used_up, 25);
    EXPECT_EQ(S(d.slot), -1);
  }
}

TEST_F(Part1Test, AWallSpotHitDropsItsExtraOntoTheFloor) {
  S(kPart1Phase) = 1;
  View(1350, 600);
  CreateSprite(ImageSlots[1], nullptr, 900, 16, 16, 1410, 690, 0);
  HeroShotCount = 1;
  HeroShots[0] = HeroShot{};
  HeroShots[0].active = 1;
  HeroShots[0].sprite = FindSprite(900);
  ScriptFrame(Level1Part1);
  HeroShotCount = 0;
  const auto extra_y = [] { return SpriteField(SpriteY, PlacedExtras[FindPlacedExtra(22)].sprite); };
  ASSERT_GE(FindPlacedExtra(22), 0);
  EXPECT_EQ(extra_y(), 704);
  int frames = 1;
  while (S(kWallSpotWeapon) != 100 && frames < 40) {
    ScriptFrame(Level1Part1);
    ++frames;
  }
  EXPECT_EQ(frames, 22);
  EXPECT_EQ(extra_y(), 765 - 3);  // the bob starts in the frame it lands
  for (int f = 0; f < 12; ++f) ScriptFrame(Level1Part1);
  EXPECT_EQ(extra_y(), 765);
  EXPECT_EQ(S(kBobWallSpotExtra), -1);
}

TEST_F(Part1Test, ThePitKillsOnItsTwentySecondFrameUntilTheDwarfHasTalked) {
  struct Case {
    const char* name;
    int dwarf_talked;
    int restart_frame;  // 0: none in 40 frames
  } cases[] = {{"before the first dwarf's talk", 0, 22}, {"after it", 1, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (int i = 0; i < kScriptSlotCount; ++i) ScriptSlots[i] = 0;
    Level1Checkpoint = 0;
    LEVELPART = 1;
    S(kDwarfTalkDone) = c.dwarf_talked;
    int restart = 0;
    for (int f = 1; f <= 40 && restart == 0; ++f) {
      View(700, 340);
      ScriptFrame(Level1Part1);
      if (f < 22) {
        EXPECT_EQ(ViewLocked, c.dwarf_talked == 0 ? 1 : 0);
      }
      if (EdgeXAbsPos == 169 && EdgeYAbsPos == 162) restart = f;
    }
    EXPECT_EQ(restart, c.restart_frame);
    if (restart != 0) {
      EXPECT_EQ(ViewLocked, 0);
      EXPECT_EQ(SpriteViewLive, 1);
    }
  }
}

// The lower village's teleporter at (300, 752) takes the hero down into the
// deep tombs: their map (a few of its cells already changed by the
// arrival), the view at (1240, 1202), and the nine tile sheets of the tombs.
TEST_F(Part1Test, TheTeleporterDownLeadsIntoTheDeepTombsWithTheirTileSheets) {
  const std::vector<std::uint8_t> tombs_map = MapOf("2tomb3.inc");
  Level1LoadMap("2tomb.inc");
  S(kPart1Phase) = 1;
  View(300 - 66, 752 - 90);
  ScriptFrame(Level1Part1);  // the teleporter is made
  ASSERT_TRUE(Present(4012));
  StartDelay = -2;
  ScriptFrame(Level1Part1);
  EXPECT_EQ(LEVELPART, 3);
  EXPECT_EQ(EdgeXAbsPos, 1240);
  EXPECT_EQ(EdgeYAbsPos, 1202);
  EXPECT_EQ(StartDelay, -1);
  // The tombs' map, but for the few cells the arrival changes.
  const std::vector<std::uint8_t> now = MapNow();
  ASSERT_EQ(now.size(), tombs_map.size());
  int differ = 0;
  for (std::size_t i = 0; i < now.size(); ++i) differ += now[i] != tombs_map[i];
  EXPECT_LT(differ, 40) << "cells of another map";
  const char* const tombs[9] = {"1rel.pcx", "1rel2.pcx", "1rel3.pcx", "1rel4.pcx", "h5.pcx",
                                "h6.pcx",   "h71.pcx",   "h8.pcx",    "h9.pcx"};
  for (int i = 0; i < 9; ++i) {
    SCOPED_TRACE(tombs[i]);
    const std::vector<std::uint8_t> shown(TileSheets[i], TileSheets[i] + kTileSheetLayoutBytes);
    ReloadTileSheet(i, tombs[i]);
    EXPECT_TRUE(std::equal(shown.begin(), shown.end(), TileSheets[i]));
  }
}

// Key door 1 of level 1, open with its key used up, closes behind the hero
// from view x 1355 on, not a pixel before.
TEST_F(Part1Test, KeyDoor1ClosesFromX1355) {
  JoyFire1 = 1;
  const struct { int x, after; } rows[] = {{1354, -1}, {1355, -2}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.x);
    S(kPart1Phase) = 1;  // back from the side area
    S(kKeyDoorA) = -1;   // open, its key used up
    EdgeXAbsPos = r.x;
    EdgeYAbsPos = 162;
    BlockReplaceCount = 0;
    Level1Part1();
    EXPECT_EQ(S(kKeyDoorA), r.after);
  }
}

// The teleporter of the secret room: its first touch after arriving only
// starts the start delay; once the delay has run out a touch takes the hero
// out beside the baby, the room marked as left; nothing of the room (its
// extras, its lasers) follows him.
using SecretRoom = Part1Test;

// The view where the hero's box lies on the teleporter at (1369, 528).
void OnTheTeleporter() {
  EdgeXAbsPos = 1369 - 66;
  EdgeYAbsPos = 528 - 70;
}
// The room as the hero finds it: teleporter, extras and the three lasers
// made in one frame, the wall spot's extra 22 lying elsewhere in the level.
void Furnish() {
  OnTheTeleporter();
  StartDelay = 0;
  S(kLaserFirst) = 14;
  S(kLaserFirst + 1) = 19;
  S(kLaserFirst + 2) = 9;
  PlaceExtra(ExtraImages[22], 22, 765, 504);
  Level1Part1();
  ASSERT_TRUE(Present(75));
  for (int key : {1006, 1007, 1008}) ASSERT_TRUE(Present(key)) << key;
  for (int kind : {21, 49, 18, 22}) ASSERT_GE(FindPlacedExtra(kind), 0) << kind;
}

TEST_F(SecretRoom, TheFirstTouchAfterArrivingOnlyStartsTheDelay) {
  Furnish();
  StartDelay = -1;
  Level1Part1();
  EXPECT_EQ(StartDelay, 0);
  EXPECT_EQ(EdgeXAbsPos, 1303);
  EXPECT_EQ(EdgeYAbsPos, 458);
  EXPECT_EQ(S(kLeftSecretRoom), 0);
  for (int kind : {21, 22}) EXPECT_GE(FindPlacedExtra(kind), 0) << kind;
}

TEST_F(SecretRoom, LeavingPutsTheHeroBesideTheBabyAndLeavesTheRoomBehind) {
  Furnish();
  StartDelay = -2;
  Level1Part1();
  EXPECT_EQ(EdgeXAbsPos, 848);
  EXPECT_EQ(EdgeYAbsPos, 162);
  EXPECT_EQ(S(kLeftSecretRoom), 1);
  EXPECT_EQ(StartDelay, -1);
  EXPECT_LT(FindPlacedExtra(21), 0);
  EXPECT_LT(FindPlacedExtra(22), 0);
  for (int key : {1006, 1007, 1008}) EXPECT_FALSE(Present(key)) << key;
}

// The two flying guards of the village walked across both edges of their
// range (x1 .. x2, at view y 162): one step inside the guard is there; in
// the band past the edge (up to 29 units out) it is blown up in its own
// explosion; 30 units out it is not made; back one step inside it is made
// again at its place.
void FlyingGuardsWalkedAcrossTheirEdges() {
  struct Flyer {
    int key, x1, x2, gx, gy, explosion;
  } const flyers[] = {{4056, 280, 375, 388, 188, 215}, {4057, 512, 607, 620, 172, 217}};
  for (const Flyer& g : flyers) {
    struct Edge {
      int inside, band, outside;
    } const edges[] = {{g.x1 + 1, g.x1 - 1, g.x1 - 30}, {g.x2 - 1, g.x2 + 1, g.x2 + 30}};
    for (const Edge& e : edges) {
      SCOPED_TRACE(testing::Message() << g.key << " at " << e.inside);
      SpriteCount = 0;
      for (int i = 0; i < kScriptSlotCount; ++i) ScriptSlots[i] = 0;
      const auto at = [](int x) {
        View(x, 162);
        Frame();
      };
      at(e.inside);
      ASSERT_TRUE(Alive(g.key)) << "inside";
      at(e.band);
      EXPECT_FALSE(Alive(g.key)) << "in the band";
      EXPECT_TRUE(Alive(g.explosion)) << "in the band";
      SpriteCount = 0;  // the explosion over
      at(e.outside);
      EXPECT_FALSE(Alive(g.key)) << "outside";
      at(e.inside);
      ASSERT_TRUE(Alive(g.key)) << "back inside";
      EXPECT_EQ(Xof(g.key), g.gx);
      EXPECT_EQ(Yof(g.key), g.gy);
    }
  }
}

const objecttest::ObjectRow kRows[] = {
    {"flying_guards_blow_up_in_the_bands_past_their_edges_and_come_back_inside", FlyingGuardsWalkedAcrossTheirEdges},
    {"secret_room_lasers_come_down_2_a_frame_and_burst_at_their_end",
     [] {
       View(1100, 450);
       EXPECT_EQ(FramesUntil([] { return Alive(1008); }, 200), 10);
       EXPECT_EQ(Xof(1008), 1172);
       EXPECT_EQ(Yof(1008), 522);
       EXPECT_EQ(SpriteWidth[FindSprite(1008)], 8);
       EXPECT_EQ(FramesUntil([] { return Alive(1006); }, 200), 5);  // at count 15
       EXPECT_EQ(Xof(1006), 1108);
       EXPECT_EQ(FramesUntil([] { return Alive(1007); }, 200), 5);  // at count 20
       EXPECT_EQ(Xof(1007), 1140);
       // Laser 1008 has come down from count 11 to 20, 2 lines a frame.
       EXPECT_EQ(Yof(1008), 522 + 2 * 10);
       EXPECT_EQ(Steps(1008, 3), Repeat({0, 2}, 3));
       // It goes at count 40 after 29 moves, bursting 7 units left and 12
       // lines above where it stood.
       EXPECT_EQ(FramesUntil([] { return !Alive(1008); }, 200), 17);
       ASSERT_TRUE(Alive(211));
       EXPECT_EQ(Xof(211), 1172 - 7);
       EXPECT_EQ(Yof(211), 522 + 2 * 29 - 12);
     }},
    {"village_wall_spot_gives_up_its_weapon_that_sinks_to_its_rest_and_bobs",
     [] {
       S(kPart1Phase) = 1;
       View(1350, 600);
       // From y 701, 3 lines a frame from the frame of the hit on, then one
       // line to its rest at 765, where it bobs once.
       const std::vector<int> ys = ShootSpot({22, 1436, 1410, 690, 208, 1430, 697, 1424}, 31);
       std::vector<int> expected;
       for (int n = 1; n <= 21; ++n) expected.push_back(701 + 3 * n);
       const int rest = 765;
       for (int d : {-3, -6, -9, -7, -5, -3, -1, 1, 3, 0, 0}) expected.push_back(rest + d);
       EXPECT_EQ(ys, expected);
     }},
    {"village_wall_spot_opens_only_to_a_shot_inside_its_box",
     [] {
       // The box: x 1400..1435, y 667..712.
       struct Shot {
         int x, y;
         bool opens;
       };
       const Shot shots[] = {{1400, 667, true},  {1435, 712, true},  {1399, 690, false},
                             {1436, 690, false}, {1420, 666, false}, {1420, 713, false}};
       for (const Shot& s : shots) {
         SCOPED_TRACE(testing::Message() << s.x << ", " << s.y);
         SpriteCount = 0;
         PlacedExtraCount = 0;
         HeroShotCount = 0;
         S(kWallSpotWeapon) = 0;
         S(kPart1Phase) = 1;
         View(1350, 600);
         FlyingHeroShot(s.x, s.y);
         Frame();
         EXPECT_EQ(Alive(208), s.opens);
         EXPECT_EQ(FindPlacedExtra(22) >= 0, s.opens);
       }
     }},
    {"village_big_drops_fall_from_their_places_each_on_the_period_of_its_formation",
     [] {
       S(kPart1Phase) = 1;
       View(1000, 600);
       ExpectDropField({{4020, 1052, 45}, {4021, 1020, 40}, {4022, 988, 55}, {4023, 956, 52}, {4024, 924, 43}}, 698, 50,
                       kBigDropFirst);
     }},
    {"village_worms_come_out_at_their_places_after_their_delays",
     [] {
       S(kPart1Phase) = 1;
       View(1000, 600);
       ExpectWorms({{4000, 1402, 749, 50},
                    {4001, 1342, 749, 30},
                    {4002, 1282, 749, 20},
                    {4003, 1222, 749, 15},
                    {4004, 1162, 749, 5}});
     }},
    {"lower_village_worms_come_out_at_their_places_after_their_delays",
     [] {
       S(kPart1Phase) = 1;
       View(700, 600);
       ExpectWorms({{4129, 848, 749, 40}, {4130, 812, 749, 50}, {4131, 776, 749, 48}});
     }},
    {"lower_village_worms_run_only_inside_their_zone",
     [] {
       // Back from the side area, the worms of the lower village, each
       // out past its delay, run while the view is inside 600 < x < 1000,
       // y > 500.
       S(kPart1Phase) = 1;
       const auto worms = [] {
         return PlacesAndSlots({4129, 4130, 4131}, {kLowerWormFirst, kLowerWormFirst + 1, kLowerWormFirst + 2});
       };
       const auto at = [](int x, int y) {
         View(x, y);
         Frame();
       };
       const struct {
         int in_x, in_y, out_x, out_y;
       } edges[] = {{601, 600, 600, 600}, {999, 600, 1000, 600}, {800, 501, 800, 500}};
       for (const auto& e : edges) {
         SpriteCount = 0;
         S(kLowerWormFirst) = 41;  // one past each delay
         S(kLowerWormFirst + 1) = 51;
         S(kLowerWormFirst + 2) = 49;
         ExpectRunsInsideHoldsOutside(worms, at, e.in_x, e.in_y, e.out_x, e.out_y);
       }
     }},
    {"blinking_block_of_the_upper_village_turns_every_fifteen_frames",
     [] {
       S(kPart1Phase) = 1;
       View(1100, 300);
       std::vector<Cell> cells;
       for (int f = 1; f <= 46; ++f) {
         Frame();
         cells.push_back(MapCell(143, 13));
       }
       const Cell off{0, 190}, on{7, 146};
       EXPECT_EQ(cells[15 - 1], off);
       EXPECT_EQ(cells[30 - 1], off);
       EXPECT_EQ(cells[31 - 1], on);
       EXPECT_EQ(cells[45 - 1], on);
       EXPECT_EQ(cells[46 - 1], off);
     }},
    {"upper_passage_glows_in_three_steps_until_the_switch_is_pulled",
     [] {
       S(kPart1Phase) = 1;
       View(1400, 300);
       const auto row = [] {
         std::vector<Cell> r;
         for (int i = 0; i < 6; ++i) r.push_back(MapCell(189 + i, 28));
         return r;
       };
       const auto glow = [](int step) {
         std::vector<Cell> r;
         for (int i = 0; i < 6; ++i) r.push_back({5, 20 * step + 1 + i});
         return r;
       };
       Frame();
       EXPECT_EQ(row(), glow(0));
       Frames(7);
       EXPECT_EQ(row(), glow(0));
       Frame();
       EXPECT_EQ(row(), glow(1));
       Frames(8);
       EXPECT_EQ(row(), glow(2));
       Frames(8);
       EXPECT_EQ(row(), glow(0));  // and round again
       Frames(8);
       S(kPassageOpen) = 1;
       Frames(20);
       EXPECT_EQ(row(), glow(1));  // the glow stops where it was
       EXPECT_EQ(S(kPassageGlow), -1);
     }},
    {"door_r4_comes_down_at_column_52_a_block_every_5_frames_after_the_spell_door",
     [] {
       S(kPart1Phase) = 1;
       S(kSpellDoor) = 1;
       View(690, 700);
       const Cell top{0, 191}, middle{0, 211}, bottom{0, 231};
       Frame();  // count 0: the lowest cell shows the door's top block
       EXPECT_EQ(MapCell(52, 29), top);
       Frames(5);
       EXPECT_EQ(MapCell(52, 28), top);
       EXPECT_EQ(MapCell(52, 29), middle);
       Frames(5);
       EXPECT_EQ(MapCell(52, 27), top);
       EXPECT_EQ(MapCell(52, 28), middle);
       EXPECT_EQ(MapCell(52, 29), bottom);
       Frames(9);
       EXPECT_EQ(S(kDoorR4), -1);  // closed at count 20
       EXPECT_EQ(MapCell(52, 27), top);
     }},
    {"upper_passage_lift_stands_in_four_parts",
     [] {
       S(kPart1Phase) = 1;
       View(1400, 300);
       Frame();
       const int x[4] = {1665, 1673, 1681, 1689};
       for (int i = 0; i < 4; ++i) {
         ASSERT_TRUE(Alive(4013 + i)) << 4013 + i;
         EXPECT_EQ(Xof(4013 + i), x[i]);
         EXPECT_EQ(Yof(4013 + i), 268);
       }
     }},
};

class Part1Rows : public Part1Test, public ::testing::WithParamInterface<objecttest::ObjectRow> {};

TEST_P(Part1Rows, DoesWhatThePlayerSees) { GetParam().check(); }
INSTANTIATE_TEST_SUITE_P(Routines, Part1Rows, ::testing::ValuesIn(kRows), objecttest::RowName);

}  // namespace
}  // namespace level1test
