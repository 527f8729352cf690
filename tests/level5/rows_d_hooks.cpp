// What the level's hooks do that the player sees in the first two parts:
// the three places where the hero's background tests are off, one step
// inside and outside each edge; the guard monkeys of the lift section
// beaten by shots, with the enemy bar going down and the monkey bursting
// at its eleventh hit; and the crab of the lower cave dropping its smart
// bomb where it was shot; and the hidden spots of the second part's walls
// that a shot opens, each into its own blocks with its bursts.
#include <utility>
#include <vector>

#include "engine/extras.h"
#include "level5/objects_rows.h"

namespace level5test {
namespace {

constexpr int kUsed = 1;
constexpr int kMissed = 128;

// One hero shot at a sprite standing at (x, y); the shot leaves the table.
int ShootAt(int x, int y) {
  const int shot = AddShot(x + 4, y + 10);
  const int r = Level5ShotHitSprite(shot, 0);
  RequestSpriteRemoval(HeroShots[shot].sprite);
  HeroShotCount = 0;
  objecttest::Reap();
  return r;
}

const std::vector<ObjectRow>& Rows() {
  static const std::vector<ObjectRow> rows = {
      {"the_hero_free_places_end_exactly_at_their_edges",
       [] {
         // (part, x low, x high, y low, y high), all bounds inclusive.
         struct Box {
           int part, x1, x2, y1, y2;
         } boxes[] = {{1, 380, 524, 1485, 1508}, {2, 2253, 2363, 1160, 1189}, {2, 2525, 2626, 1633, 1661}};
         for (const Box& b : boxes) {
           SCOPED_TRACE(testing::Message() << "part " << b.part << " box at " << b.x1 << "," << b.y1);
           const int mx = (b.x1 + b.x2) / 2, my = (b.y1 + b.y2) / 2;
           struct Probe {
             int x, y, free;
           } probes[] = {{b.x1, my, 0},     {b.x2, my, 0},     {mx, b.y1, 0},     {mx, b.y2, 0},
                         {b.x1 - 1, my, 1}, {b.x2 + 1, my, 1}, {mx, b.y1 - 1, 1}, {mx, b.y2 + 1, 1}};
           for (const Probe& p : probes) {
             LEVELPART = b.part;
             View(p.x, p.y);
             EXPECT_EQ(Level5HeroFree(), p.free) << p.x << "," << p.y;
           }
           // The same place in another part is normal.
           LEVELPART = b.part == 1 ? 2 : 1;
           View(mx, my);
           EXPECT_EQ(Level5HeroFree(), 1);
         }
       }},
      {"shots_beat_each_guard_monkey_at_its_eleventh_hit_the_first_taking_the_rest_of_the_enemy_bar",
       [] {
         // key, nut, hit slot, blink slot, state slot, nut pause slot, burst,
         // the bar's extra fall at the last hit.
         struct Monkey {
           int key, nut, hits, blink, state, pause, burst, last_extra;
         } monkeys[] = {{7106, 7108, 110, 1022, 116, 112, 239, 10000}, {7107, 7109, 121, 1023, 127, 123, 240, 0}};
         for (const Monkey& m : monkeys)
           for (const bool nut_out : {true, false}) {
             SCOPED_TRACE(testing::Message() << m.key << (nut_out ? " nut out" : " nut held"));
             ResetSpriteTable();
             for (int i = 0; i < kScriptSlotCount; ++i) ScriptSlots[i] = 0;
             LEVELPART = 1;
             View(1000, 300);
             EnemyEnergy = 40000;
             AddSprite(m.key, 1060, 340, 16, 16);
             AddSprite(m.nut, 1100, 380, 8, 8);
             ScriptSlots[m.pause] = nut_out ? -5 : 3;
             // While it blinks a shot is not taken by it.
             ScriptSlots[m.blink] = 0;
             EXPECT_EQ(ShootAt(1060, 340), kMissed);
             EXPECT_EQ(ScriptSlots[m.hits], 0);
             EXPECT_EQ(EnemyEnergy, 40000);
             ScriptSlots[m.blink] = -1;
             for (int hit = 1; hit <= 10; ++hit) {
               EXPECT_EQ(ShootAt(1060, 340), kUsed) << hit;
               EXPECT_EQ(ScriptSlots[m.hits], hit);
               EXPECT_EQ(EnemyEnergy, 40000 - 2000 * hit);
               EXPECT_TRUE(Alive(m.key));
             }
             EXPECT_FALSE(Alive(m.burst));
             const objecttest::Change last = Changes([] { ShootAt(1060, 340); });
             EXPECT_EQ(EnemyEnergy, 40000 - 2000 * 11 - m.last_extra);
             EXPECT_EQ(ScriptSlots[m.hits], -1);
             EXPECT_EQ(ScriptSlots[m.state], 2);
             EXPECT_EQ(last.removed, nut_out ? Keys({m.key, m.nut}) : Keys({m.key}));
             ASSERT_TRUE(Alive(m.burst));
             EXPECT_EQ(Place({Xof(m.burst), Yof(m.burst)}), Place({1060, 340}));
           }
       }},
      {"the_lower_caves_fourth_crab_drops_its_smart_bomb_three_lines_above_where_it_was_shot",
       [] {
         LEVELPART = 1;
         View(400, 1100);
         AddSprite(7872, 420, 1150, 16, 16);
         EXPECT_EQ(ShootAt(420, 1150), kUsed);
         EXPECT_EQ(S(level5::kCaveCrab4State), 1);
         EXPECT_EQ(ExtraAt(9), Place({420, 1147}));
         // A crab already on its way lets the next shot by.
         EXPECT_EQ(ShootAt(420, 1150), kMissed);
         EXPECT_EQ(S(level5::kCaveCrab4State), 1);
       }},
      {"each_wall_spot_of_the_second_part_opens_at_a_shot_inside_it_into_its_blocks_with_its_bursts",
       [] {
         // A block the spot writes (column, row, sheet, tile) and the burst
         // that goes with it (key, place).
         struct Opened {
           int column, row, sheet, tile, burst, bx, by;
         };
         struct Spot {
           int x1, x2, y1, y2, flag;  // the shot's place, inclusive
           std::vector<Opened> opened;
         } spots[] = {
             {2500, 2522, 380, 410, 284, {{295, 26, 0, 0, 211, 2512, 398}, {296, 25, 0, 0, 212, 2518, 384}}},
             {2350, 2380, 555, 580, 302, {{278, 36, 1, 127, 200, 2371, 562}}},
             {2740, 2758, 644, 662, 340, {{325, 42, 1, 129, 201, 2753, 653}}},
             {2270, 2288, 980, 1008, 399, {{266, 63, 1, 111, 229, 2278, 990}}},
             {2235, 2258, 925, 945, 402, {{262, 59, 1, 111, 230, 2245, 930}}},
             {2677, 2700, 2301, 2338, 507, {{317, 146, 1, 132, 230, 2692, 2320}}},
             {2720, 2746, 2286, 2320, 510, {{322, 145, 1, 132, 231, 2732, 2306}}},
         };
         LEVELPART = 2;
         // A shot stopping at (x, y) at its first impact step.
         const auto shoot = [](int x, int y) {
           ResetSpriteTable();
           HeroShotCount = 0;
           ClearBlockQueue();
           const int s = AddShot(x, y);
           HeroShots[s].impact_phase = 1;
           Level5ShotHitBlock(s);
         };
         for (const Spot& spot : spots) {
           SCOPED_TRACE(testing::Message() << "spot " << spot.flag);
           std::vector<std::pair<int, int>> closed;
           for (const Opened& o : spot.opened) {
             closed.push_back(Cell(o.column, o.row));
             ASSERT_NE(closed.back(), (std::pair<int, int>{o.sheet, o.tile}));
           }
           const int mx = (spot.x1 + spot.x2) / 2, my = (spot.y1 + spot.y2) / 2;
           const std::pair<int, int> outside[] = {
               {spot.x1 - 1, my}, {spot.x2 + 1, my}, {mx, spot.y1 - 1}, {mx, spot.y2 + 1}};
           for (const auto& [x, y] : outside) {
             ScriptSlots[spot.flag] = 0;
             shoot(x, y);
             EXPECT_EQ(ScriptSlots[spot.flag], 0) << x << "," << y;
             for (std::size_t i = 0; i < spot.opened.size(); ++i) {
               EXPECT_EQ(Cell(spot.opened[i].column, spot.opened[i].row), closed[i]) << x << "," << y;
               EXPECT_FALSE(Alive(spot.opened[i].burst)) << x << "," << y;
             }
           }
           const std::pair<int, int> inside[] = {{spot.x1, spot.y1}, {spot.x2, spot.y2}};
           for (const auto& [x, y] : inside) {
             ScriptSlots[spot.flag] = 0;
             shoot(x, y);
             EXPECT_EQ(ScriptSlots[spot.flag], 1) << x << "," << y;
             for (const Opened& o : spot.opened) {
               EXPECT_EQ(Cell(o.column, o.row), (std::pair<int, int>{o.sheet, o.tile})) << x << "," << y;
               ASSERT_TRUE(Alive(o.burst)) << x << "," << y;
               EXPECT_EQ(Place({Xof(o.burst), Yof(o.burst)}), Place({o.bx, o.by}));
             }
           }
           // Once open, a shot there bursts nothing more.
           shoot(mx, my);
           for (const Opened& o : spot.opened) EXPECT_FALSE(Alive(o.burst));
         }
       }},
  };
  return rows;
}

LEVEL5_OBJECT_TABLE(Level5HookRows, Part1MapTest, Rows());

}  // namespace
}  // namespace level5test
