// What the objects of the village and the side area do on the playfield, a
// row per object, with the part scripts run frame by frame: the sprites they
// make (each part of a creature made of several), where those go, what
// they leave behind and the blocks they change. The object routines that
// the scripts call with their own arguments (worms, drops, stones, guards,
// walkers, shots and traps, lifts) are held by their own tests.
#include <ostream>
#include <vector>

#include "engine/extras.h"
#include "level1_fixture.h"
#include "levels/common/jump_profiles.h"
#include "levels_common/object_watch.h"

namespace level1test {
namespace {

using objecttest::Alive;
using objecttest::PixelX;
using objecttest::Xof;
using objecttest::Yof;

void View(int x, int y) {
  EdgeXAbsPos = x;
  EdgeYAbsPos = y;
}
// The script of the part the row plays in; a frame runs it and takes off
// what it killed, as the draw passes would.
void (*g_script)() = Level1Part1;
void Frame() {
  BlockReplaceCount = 0;
  g_script();
  objecttest::Reap();
}
void Frames(int n) {
  for (int i = 0; i < n; ++i) Frame();
}
// Frames until `done` holds: how many ran (the limit when it never held).
int FramesUntil(const std::function<bool()>& done, int limit = 1000) {
  return objecttest::RunUntil(done, limit, Frame);
}
// The side area on its own map.
void SideArea() {
  LEVELPART = 2;
  Level1LoadMap("2tomb2.inc");
  g_script = Level1Part2;
}

// A frame's move of a sprite: pixels right, lines down.
struct Step {
  int dx, dy;
  bool operator==(const Step&) const = default;
};
std::ostream& operator<<(std::ostream& os, const Step& s) { return os << '(' << s.dx << ',' << s.dy << ')'; }
std::vector<Step> Steps(const std::function<int()>& entry, int frames) {
  std::vector<Step> out;
  for (int i = 0; i < frames; ++i) {
    const int e = entry();
    const int x = 2 * SpriteX[e] + SpriteFineX[e], y = SpriteY[e];
    Frame();
    const int f = entry();
    out.push_back({2 * SpriteX[f] + SpriteFineX[f] - x, SpriteY[f] - y});
  }
  return out;
}
std::vector<Step> Steps(int key, int frames) {
  return Steps([key] { return FindSprite(key); }, frames);
}
std::vector<Step> Repeat(Step s, int n) { return std::vector<Step>(std::size_t(n), s); }
std::vector<Step> Join(std::initializer_list<std::vector<Step>> parts) {
  std::vector<Step> out;
  for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

// The big creature of eight strips 101 lines high, 8 units apart from x.
void ExpectEightStrips(int x, int y) {
  for (int i = 0; i < 8; ++i) {
    const int key = 4178 + i;
    ASSERT_TRUE(Alive(key)) << key;
    EXPECT_EQ(Xof(key), x + 8 * i) << key;
    EXPECT_EQ(Yof(key), y) << key;
    EXPECT_EQ(SpriteHeight[FindSprite(key)], 101) << key;
  }
}
// The creature's stone: made when his timeline reaches 172, at his hand,
// and flying up and left from that frame on, 3 lines a frame and 2 to the
// left as the animation takes it: a negative step counted twice, 4 pixels.
void ThrowsAStone(Slot timeline, int hand_x, int hand_y) {
  EXPECT_FALSE(Alive(129));
  FramesUntil([timeline] { return S(timeline) >= 172; }, 100);
  ASSERT_EQ(S(timeline), 172);  // 4 a frame
  ASSERT_TRUE(Alive(129));
  EXPECT_EQ(PixelX(129), 2 * hand_x - 4);
  EXPECT_EQ(Yof(129), hand_y - 3);
  EXPECT_EQ(Steps(129, 4), Repeat({-4, -3}, 4));
}

// A field of drops, each (key, x, period of formation 0), all with one
// period in formation 1: in either formation each drop forms at its x and
// the start y every period + 1 frames.
struct Drop {
  int key, x, period;
};
void ExpectDropField(const std::vector<Drop>& drops, int start_y, int formation_1_period, Slot first_slot) {
  for (int formation : {0, 1}) {
    SCOPED_TRACE(formation);
    V(kLevel1FormationA) = formation;
    SpriteCount = 0;
    for (std::size_t i = 0; i < drops.size(); ++i) S(first_slot + int(i)) = 0;
    std::vector<std::vector<int>> made(drops.size());
    std::vector<bool> was(drops.size());
    for (int f = 1; f <= 160; ++f) {
      Frame();
      for (std::size_t i = 0; i < drops.size(); ++i) {
        const bool now = Alive(drops[i].key);
        if (now && !was[i]) {
          made[i].push_back(f);
          EXPECT_EQ(Xof(drops[i].key), drops[i].x);
          EXPECT_EQ(Yof(drops[i].key), start_y);
        }
        was[i] = now;
      }
    }
    for (std::size_t i = 0; i < drops.size(); ++i) {
      const int p = (formation == 0 ? drops[i].period : formation_1_period) + 1;
      made[i].resize(3);
      EXPECT_EQ(made[i], (std::vector<int>{1, 1 + p, 1 + 2 * p})) << drops[i].key;
    }
  }
}

// Worms of a part, each (key, x, y, delay): from cleared counters each comes
// out of the ground at its place in the frame its delay is counted.
struct WormAt {
  int key, x, y, delay;
};
void ExpectWorms(const std::vector<WormAt>& worms) {
  std::vector<int> out(worms.size(), -1);
  for (int f = 1; f <= 60; ++f) {
    Frame();
    for (std::size_t i = 0; i < worms.size(); ++i) {
      if (out[i] >= 0 || !Alive(worms[i].key)) continue;
      out[i] = f;
      EXPECT_EQ(Xof(worms[i].key), worms[i].x) << worms[i].key;
      EXPECT_EQ(Yof(worms[i].key), worms[i].y) << worms[i].key;
    }
  }
  for (std::size_t i = 0; i < worms.size(); ++i) EXPECT_EQ(out[i], worms[i].delay) << worms[i].key;
}

// A wall spot shot at: a shot at miss_x finds nothing, one at (x, y)
// bursts the spot at the burst's place and gives up an extra of the kind at
// extra_x. The extra's y in the frame of the hit and in the frames after.
struct Spot {
  int kind, miss_x, x, y, burst_key, burst_x, burst_y, extra_x;
};
std::vector<int> ShootSpot(const Spot& s, int frames_after) {
  FlyingHeroShot(s.miss_x, s.y);
  Frame();
  EXPECT_LT(FindPlacedExtra(s.kind), 0);
  HeroShotCount = 0;
  FlyingHeroShot(s.x, s.y);
  Frame();
  EXPECT_TRUE(Alive(s.burst_key));
  EXPECT_EQ(Xof(s.burst_key), s.burst_x);
  EXPECT_EQ(Yof(s.burst_key), s.burst_y);
  if (FindPlacedExtra(s.kind) < 0) return {};
  const auto extra = [&s] { return PlacedExtras[FindPlacedExtra(s.kind)].sprite; };
  EXPECT_EQ(SpriteX[extra()], s.extra_x);
  std::vector<int> ys{SpriteY[extra()]};
  for (int i = 0; i < frames_after; ++i) {
    Frame();
    ys.push_back(SpriteY[extra()]);
  }
  return ys;
}

const objecttest::ObjectRow kRows[] = {
    {"father_stands_in_eight_strips_and_throws_a_stone_up_and_left",
     [] {
       Level1BabyDone = 1;
       S(kBabyTalkPage) = -1;  // the baby has called him
       View(1000, 150);
       Frame();
       ExpectEightStrips(1114, 167);
       ThrowsAStone(kFatherTimeline, 1114, 224);
     }},
    {"side_areas_creature_stands_in_eight_strips_and_throws_a_stone_up_and_left",
     [] {
       SideArea();
       View(200, 300);
       Frame();
       ExpectEightStrips(330, 247);
       ThrowsAStone(kCreatureTimeline, 334, 299);
     }},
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
    {"side_areas_drops_fall_from_their_places_each_on_the_period_of_its_formation",
     [] {
       SideArea();
       S(kCreatureDeathSeries) = -1;
       View(400, 200);
       ExpectDropField(
           {{4005, 392, 75}, {4006, 422, 50}, {4007, 452, 65}, {4008, 482, 55}, {4009, 512, 60}, {4010, 532, 70}}, 250,
           60, kDropFirst);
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
    {"side_areas_worms_come_out_at_their_places_after_their_delays",
     [] {
       SideArea();
       S(kCreatureDeathSeries) = -1;
       View(200, 600);
       ExpectWorms({{4000, 434, 717, 50}, {4001, 374, 717, 20}, {4002, 324, 717, 10}, {4003, 264, 717, 20}});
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
    {"first_dwarf_walks_left_3_pixels_every_third_frame_then_hops_up_and_walks_right",
     [] {
       S(kPart1Phase) = 1;
       View(690, 700);
       Frame();  // he stands at the medicine man's way, not yet talked to
       ASSERT_TRUE(Alive(4025));
       EXPECT_EQ(Xof(4025), 714);
       EXPECT_EQ(Yof(4025), 748);
       S(kDwarfTalkDone) = 1;
       EXPECT_EQ(objecttest::PixelSteps(4025, 6, Frame), (std::vector<int>{-3, 0, 0, -3, 0, 0}));
       FramesUntil([] { return Xof(4025) <= 518; }, 400);
       const int x = PixelX(4025);
       Frames(20);
       EXPECT_EQ(PixelX(4025), x);  // he waits there for the hero
       EXPECT_EQ(S(kDwarfWalkState), 0);
       View(487, 700);
       Frame();
       EXPECT_EQ(S(kDwarfWalkState), 0);
       View(486, 700);
       Frame();
       EXPECT_EQ(S(kDwarfWalkState), 1);  // the hops begin once the hero is left of 487
       // After his last hop he stands on the level above and walks right
       // while the hero is there, up to x 624.
       S(kDwarfWalkState) = 4;
       S(kDwarfHopDirection) = -1;
       Frame();
       EXPECT_EQ(Xof(4025), 538);
       EXPECT_EQ(Yof(4025), 428);
       View(460, 300);
       FramesUntil([] { return S(kDwarfWalkState) == 6; }, 400);
       EXPECT_GT(Xof(4025), 624);
       const int stood = PixelX(4025);
       Frames(10);
       EXPECT_EQ(PixelX(4025), stood);
     }},
    {"first_dwarf_hops_up_three_ledges_each_hop_as_high_as_its_own_height",
     [] {
       S(kPart1Phase) = 1;
       View(690, 700);
       Frame();
       ASSERT_TRUE(Alive(4025));
       S(kDwarfTalkDone) = 1;
       FramesUntil([] { return Xof(4025) <= 518; }, 400);
       View(486, 700);
       Frame();
       ASSERT_EQ(S(kDwarfWalkState), 1);
       // A hop of height b: up 4 lines a frame for b + 2 frames, a frame at
       // the top, down 4 lines a frame for two, a frame to land; across in
       // each frame that moves him his hop's dx of -2, -3 and 3, a leftward
       // dx moving twice its pixels.
       std::vector<Step> expected;
       for (const auto& [b, dx] : {std::pair{4, -4}, std::pair{9, -6}, std::pair{19, 3}}) {
         const auto hop = Join({Repeat({dx, -4}, b + 2), {{0, 0}}, Repeat({dx, 4}, 2), {{0, 0}}});
         expected.insert(expected.end(), hop.begin(), hop.end());
       }
       EXPECT_EQ(Steps(4025, int(expected.size())), expected);
       EXPECT_EQ(S(kDwarfWalkState), 4);
     }},
    {"door_R4_comes_down_at_column_52_a_block_every_5_frames_after_the_spell_door",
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

class Level1Objects : public Level1ObjectTest, public ::testing::WithParamInterface<objecttest::ObjectRow> {
 protected:
  void SetUp() override {
    Level1ObjectTest::SetUp();
    g_script = Level1Part1;
    JoyFire1 = 1;
  }
};

TEST_P(Level1Objects, DoesWhatThePlayerSees) { GetParam().check(); }
INSTANTIATE_TEST_SUITE_P(Routines, Level1Objects, ::testing::ValuesIn(kRows), objecttest::RowName);

}  // namespace
}  // namespace level1test
