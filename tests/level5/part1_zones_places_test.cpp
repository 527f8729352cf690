// What the player sees at the places of level 5's first part, run through
// the part's own zones on the generated map, object table by object table:
// every crab bursting into its shells; every wall creature's wait, rest and
// burst; every box octopus's first way and burst; every piranha pair's ends
// and beat; the tree nuts' series and their throws; the guard monkeys; and
// the three hidden walls broken by shots and the second pop-up creature.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/blocks.h"
#include "level5/objects_rows.h"
#include "level5/part1_fixture.h"

namespace level5test {
namespace {

// The sprite's width and height.
std::pair<int, int> Size(int key) {
  const int i = FindSprite(key);
  return {SpriteField(SpriteWidth, i), SpriteField(SpriteHeight, i)};
}

const std::vector<ObjectRow>& PlacesRows() {
  static const std::vector<ObjectRow> rows = {
      {"guard_monkeys_throw_their_nuts_the_first_to_the_right_the_second_to_"
       "the_left",
       [] {
         struct Monkey {
           int lift_state, view_x, key, x, nut;
           Slot blink;
           const char* face;
           int step;  // pixels a frame
         } monkeys[] = {{1, 800, 7106, 876, 7108, kGuardMonkey1Blink, "AFFE_R", 4},
                        {3, 1066, 7107, 1052, 7109, kGuardMonkey2Blink, "AFFE_L", -4}};
         for (const Monkey& m : monkeys) {
           SCOPED_TRACE(m.key);
           Afresh();
           S(kLiftSection) = m.lift_state;
           S(m.blink) = -1;      // done blinking: it stays and throws
           View(m.view_x, 260);  // the hero behind the monkey
           Zones();              // the monkey sits in its tree, its nut at its hand
           ASSERT_TRUE(Alive(m.key));
           EXPECT_EQ(Place({Xof(m.key), Yof(m.key)}), Place({m.x, 340}));
           ASSERT_TRUE(Alive(m.nut));
           EXPECT_EQ(Place({Xof(m.nut), Yof(m.nut)}), Place({m.x + 8, 361}));
           Zones();  // the throw: the nut jumps up ten lines, the monkey turns
           EXPECT_EQ(Yof(m.nut), 351);
           EXPECT_TRUE(Shows(m.key, m.face));
           EXPECT_EQ(PixelSteps(m.nut, 3, Zones), (std::vector<int>{m.step, m.step, m.step}));
           EXPECT_EQ(Yof(m.nut), 351);
         }
       }},
      {"tree_monkeys_throw_their_nuts_away_from_the_view_each_at_its_own_split",
       [] {
         // 7021 throws 7025 left while the view is left of 511, 7022 throws
         // 7026 left while it is left of 637; else to the right.
         for (const int x : {510, 511, 636, 637}) {
           SCOPED_TRACE(x);
           Afresh();
           View(x, 100);  // the hero high above the nuts' way
           Zones();       // the monkeys appear with their nuts at their hands
           ASSERT_TRUE(Alive(7025));
           ASSERT_TRUE(Alive(7026));
           EXPECT_EQ(Place({Xof(7025), Yof(7025)}), Place({588, 367}));
           EXPECT_EQ(Place({Xof(7026), Yof(7026)}), Place({708, 367}));
           const int third = x < 511 ? -2 : 2, fourth = x < 637 ? -2 : 2;
           EXPECT_TRUE(Shows(7021, third < 0 ? "AFFE_5" : "AFFE_4"));
           EXPECT_TRUE(Shows(7022, fourth < 0 ? "AFFE_5" : "AFFE_4"));
           std::vector<int> steps3, steps4;
           for (int f = 0; f < 3; ++f) {
             const int x3 = Pixel(7025), x4 = Pixel(7026);
             Zones();
             steps3.push_back(Pixel(7025) - x3);
             steps4.push_back(Pixel(7026) - x4);
           }
           EXPECT_EQ(steps3, std::vector<int>(3, third));
           EXPECT_EQ(steps4, std::vector<int>(3, fourth));
           EXPECT_EQ(Yof(7025), 376);  // falling 3 lines a frame
           EXPECT_EQ(Yof(7026), 376);
         }
       }},
      {"every_crab_of_the_part_bursts_into_its_own_three_shells_flying_their_"
       "own_ways",
       [] {
         struct Crab {
           int key, x, y, shell;
           int steps[3][2];  // pixels, lines a frame
           int burst;
           Slot state;
         } crabs[] = {
             {7000, 212, 309, 7007, {{-5, -1}, {0, -5}, {5, 2}}, 200, kShoreCrab1State},
             {7001, 254, 344, 7010, {{-5, -1}, {0, -5}, {5, 3}}, 201, kShoreCrab2State},
             {7002, 312, 409, 7013, {{-5, -2}, {0, -5}, {5, 1}}, 202, kShoreCrab3State},
             {7862, 460, 421, 7832, {{-5, -1}, {0, -5}, {5, 2}}, 512, kLagoonCrab1State},
             {7863, 508, 421, 7835, {{-5, -1}, {0, -5}, {5, 2}}, 513, kLagoonCrab2State},
             {7864, 604, 421, 7838, {{-5, -1}, {0, -5}, {5, 2}}, 514, kLagoonCrab3State},
             {7865, 700, 421, 7841, {{-5, -1}, {0, -5}, {5, 2}}, 515, kLagoonCrab4State},
             {7866, 580, 469, 7844, {{-5, -1}, {0, -5}, {5, 2}}, 516, kLagoonCrab5State},
             {7867, 356, 469, 7847, {{-5, -1}, {0, -5}, {5, 2}}, 517, kLagoonCrab6State},
             {7868, 700, 469, 7850, {{-5, -1}, {0, -5}, {5, 2}}, 517, kLagoonCrab7State},
             {7869, 384, 1189, 7853, {{-5, -1}, {0, -5}, {5, 2}}, 219, kCaveCrab1State},
             {7870, 312, 1397, 7856, {{-5, -1}, {0, -5}, {5, 2}}, 220, kCaveCrab2State},
             {7871, 280, 1461, 7859, {{-5, -1}, {0, -5}, {5, 2}}, 221, kCaveCrab3State},
             {7872, 392, 1461, 7877, {{-5, -1}, {0, -5}, {5, 2}}, 222, kCaveCrab4State},
             {7873, 344, 1525, 7880, {{-5, -1}, {0, -5}, {5, 2}}, 223, kCaveCrab5State},
             {7874, 288, 1589, 7883, {{-5, -1}, {0, -5}, {5, 2}}, 224, kCaveCrab6State},
             {7875, 1228, 376, 7893, {{-4, -2}, {0, -5}, {5, 2}}, 517, kCabinCrab1State},
             {7876, 1180, 405, 7896, {{-4, -2}, {0, -5}, {5, 2}}, 518, kCabinCrab2State},
         };
         for (const Crab& c : crabs) {
           SCOPED_TRACE(c.key);
           Afresh();
           for (const Crab& other : crabs)
             if (other.key != c.key) S(other.state) = -1;  // the others gone: only this one on show
           View(c.x - 40, c.y - 60);
           Zones();  // it appears
           ASSERT_TRUE(Alive(c.key));
           S(c.state) = 1;  // set off, as a shot does
           const int cx = Xof(c.key), cy = Yof(c.key);
           const objecttest::Change burst = Changes(Zones);
           EXPECT_EQ(burst.removed, Keys({c.key}));
           EXPECT_EQ(burst.created, Keys({c.burst, c.shell, c.shell + 1, c.shell + 2}));
           EXPECT_EQ(Place({Xof(c.burst), Yof(c.burst)}), Place({cx, cy}));
           for (int i = 0; i < 3; ++i) {
             SCOPED_TRACE(i);
             const int k = c.shell + i;
             EXPECT_EQ(Place({Xof(k), Yof(k)}), Place({cx + 4, cy + 8}));
             EXPECT_TRUE(Shows(k, "KREBS_S"));
           }
           int px[3], py[3];
           for (int i = 0; i < 3; ++i) px[i] = Pixel(c.shell + i), py[i] = Yof(c.shell + i);
           Zones();
           for (int i = 0; i < 3; ++i) {
             SCOPED_TRACE(i);
             ASSERT_TRUE(Alive(c.shell + i));
             EXPECT_EQ(Pixel(c.shell + i) - px[i], c.steps[i][0]);
             EXPECT_EQ(Yof(c.shell + i) - py[i], c.steps[i][1]);
           }
         }
       }},
      {"every_wall_creature_waits_out_and_rests_in_its_own_time_and_bursts_at_"
       "its_hole",
       [] {
         struct Wall {
           int body, head, third, x, y;
           bool left;
           Slot hits, state;
           int y2, pause, wait, burst1, burst2;
         } walls[] = {
             {7031, 7032, 0, 524, 512, false, kShaftWall1Hits, kShaftWall1State, 1200, 80, 30, 229, 230},
             {7033, 7034, 0, 556, 576, true, kShaftWall2Hits, kShaftWall2State, 1200, 75, 20, 231, 232},
             {7035, 7036, 0, 524, 638, false, kShaftWall3Hits, kShaftWall3State, 1200, 75, 30, 233, 234},
             {7037, 7038, 0, 556, 702, true, kShaftWall4Hits, kShaftWall4State, 1200, 85, 25, 235, 236},
             {7039, 7040, 0, 524, 766, false, kShaftWall5Hits, kShaftWall5State, 1200, 78, 26, 237, 238},
             {7041, 7042, 0, 556, 830, true, kShaftWall6Hits, kShaftWall6State, 1200, 78, 23, 239, 240},
             {7043, 7044, 0, 524, 894, false, kShaftWall7Hits, kShaftWall7State, 1200, 73, 23, 241, 242},
             {7046, 7047, 7048, 380, 1150, false, kCaveWall1Hits, kCaveWall1State, 1200, 73, 23, 229, 230},
             {7049, 7050, 7051, 452, 1230, false, kCaveWall2Hits, kCaveWall2State, 1800, 73, 30, 231, 232},
             {7052, 7053, 7054, 356, 1342, false, kCaveWall3Hits, kCaveWall3State, 1800, 73, 35, 233, 234},
             {7055, 7056, 7057, 284, 1406, false, kCaveWall4Hits, kCaveWall4State, 1800, 73, 40, 235, 236},
             {7058, 7059, 7060, 468, 1406, true, kCaveWall5Hits, kCaveWall5State, 1800, 80, 30, 237, 238},
             {7061, 7062, 7063, 284, 1470, false, kCaveWall6Hits, kCaveWall6State, 1800, 76, 30, 239, 240},
             {7064, 7065, 7066, 468, 1470, true, kCaveWall7Hits, kCaveWall7State, 1800, 66, 30, 241, 242},
             {7080, 7081, 0, 674, 1516, true, kClimbWall1Hits, kClimbWall1State, 1450, 75, 20, 231, 232},
             {7082, 7083, 0, 642, 1426, false, kClimbWall2Hits, kClimbWall2State, 1500, 75, 25, 233, 234},
             {7084, 7085, 0, 674, 1336, true, kClimbWall3Hits, kClimbWall3State, 1500, 75, 20, 235, 236},
             {7086, 7087, 0, 642, 1246, false, kClimbWall4Hits, kClimbWall4State, 1500, 75, 25, 235, 236},
             {7088, 7089, 0, 674, 1156, true, kClimbWall5Hits, kClimbWall5State, 1500, 75, 20, 237, 238},
             {7090, 7091, 0, 642, 1066, false, kClimbWall6Hits, kClimbWall6State, 1500, 75, 25, 239, 240},
             {7092, 7093, 0, 674, 976, true, kClimbWall7Hits, kClimbWall7State, 1500, 75, 20, 241, 242},
             {7094, 7095, 0, 642, 886, false, kClimbWall8Hits, kClimbWall8State, 1500, 75, 25, 243, 244},
             {7096, 7097, 0, 674, 796, true, kClimbWall9Hits, kClimbWall9State, 1500, 75, 20, 219, 220},
             {7098, 7099, 0, 642, 706, false, kClimbWall10Hits, kClimbWall10State, 1500, 75, 25, 221, 222},
             {7100, 7101, 0, 674, 616, true, kClimbWall11Hits, kClimbWall11State, 1500, 75, 20, 223, 224},
             {7102, 7103, 0, 642, 526, false, kClimbWall12Hits, kClimbWall12State, 1500, 75, 25, 225, 226},
         };
         for (const Wall& w : walls) {
           SCOPED_TRACE(w.body);
           Afresh();
           // In its zone, well away from the hero.
           View(w.x - 100 >= 210 ? w.x - 100 : w.x + 40, std::min(w.y - 60, w.y2 - 10));
           // Out of its hole, it waits its time before the body turns back.
           objecttest::RunUntil([&] { return S(w.state) == 28; }, 40, Zones);
           ASSERT_EQ(S(w.state), 28);
           const int out = Pixel(w.body);
           const int waited = objecttest::RunUntil([&] { return Pixel(w.body) != out; }, 200, Zones);
           EXPECT_EQ(waited, w.wait + (w.third != 0 ? 2 : 1));
           EXPECT_EQ(Pixel(w.body) - out, w.left ? 2 : -2);
           // Back in its hole it rests before it comes out again.
           objecttest::RunUntil([&] { return !Alive(w.body); }, 200, Zones);
           EXPECT_EQ(objecttest::RunUntil([&] { return Alive(w.body); }, 300, Zones), w.pause + 1);
           // Hit enough, it bursts in two explosions at its hole.
           S(w.hits) = 4;
           const objecttest::Change burst = Changes(Zones);
           EXPECT_EQ(burst.removed, Keys({w.body}));
           for (const int k : {w.burst1, w.burst2})
             EXPECT_EQ(std::count(burst.created.begin(), burst.created.end(), k), 1) << k;
           EXPECT_EQ(Place({Xof(w.burst1), Yof(w.burst1)}), Place({w.x, w.y}));
           EXPECT_EQ(Place({Xof(w.burst2), Yof(w.burst2)}), Place({w.left ? w.x - 8 : w.x + 8, w.y - 2}));
           EXPECT_EQ(S(w.hits), -1);
         }
       }},
      {"every_box_octopus_below_the_cabin_starts_its_own_way_and_bursts_with_"
       "its_own_key",
       [] {
         struct Octopus {
           int key, x, y, dx, dy, w, a, burst;
         } octopuses[] = {
             {7142, 1240, 680, 2, 1, 0, 5, 219}, {7143, 1500, 700, 2, 2, 0, 4, 220}, {7144, 1224, 668, 2, 3, 1, 5, 221},
             {7145, 1400, 720, 3, 2, 1, 4, 222}, {7146, 1330, 696, 4, 1, 0, 5, 223}, {7147, 1460, 660, 2, 1, 0, 4, 224},
             {7148, 1420, 730, 2, 2, 1, 4, 225}, {7149, 1330, 710, 1, 3, 1, 5, 226}, {7150, 1280, 668, 4, 3, 0, 4, 227},
             {7151, 1506, 699, 3, 1, 0, 5, 228}, {7152, 1300, 900, 3, 1, 0, 5, 229}, {7153, 1330, 897, 3, 1, 0, 4, 230},
             {7154, 1350, 905, 3, 1, 1, 5, 231}, {7155, 1430, 912, 3, 1, 1, 4, 232}, {7156, 1480, 916, 3, 1, 0, 5, 233},
         };
         for (const Octopus& o : octopuses) {
           SCOPED_TRACE(o.key);
           Afresh();
           View(1200, o.key < 7152 ? 600 : 800);
           Zones();
           ASSERT_TRUE(Alive(o.key));
           EXPECT_EQ(Place({Xof(o.key), Yof(o.key)}), Place({o.x, o.y}));
           // Right when w is 1, else left; down when a is 5, else up.
           const int x0 = Pixel(o.key), y0 = Yof(o.key);
           Zones();
           EXPECT_EQ(Pixel(o.key) - x0, o.w == 1 ? o.dx : -o.dx);
           EXPECT_EQ(Yof(o.key) - y0, o.a == 5 ? o.dy : -o.dy);
           // Its fourth hit bursts it where it is.
           const int nth = o.key - 7142;
           S(kBoxOctopus1Hits + 3 * nth) = 4;
           const int x = Xof(o.key), y = Yof(o.key);
           const objecttest::Change burst = Changes(Zones);
           EXPECT_EQ(burst.removed, Keys({o.key}));
           ASSERT_TRUE(Alive(o.burst));
           EXPECT_EQ(Place({Xof(o.burst), Yof(o.burst)}), Place({x, y}));
         }
       }},
      {"every_piranha_pair_swims_between_its_own_ends_changing_pictures_on_its_"
       "own_beat",
       [] {
         struct Pair {
           int fish1, x, y, left_x, right_x, period;
         } pairs[] = {
             {7027, 600, 470, 556, 618, 12}, {7029, 700, 470, 672, 738, 14}, {7824, 356, 476, 356, 436, 16},
             {7826, 380, 467, 380, 500, 12}, {7828, 460, 479, 460, 588, 14}, {7830, 708, 466, 708, 764, 13},
         };
         for (const Pair& p : pairs) {
           SCOPED_TRACE(p.fish1);
           Afresh();
           View(400, 300);
           Zones();
           ASSERT_TRUE(Alive(p.fish1) && Alive(p.fish1 + 1));
           EXPECT_EQ(Place({Xof(p.fish1), Yof(p.fish1)}), Place({p.x, p.y}));
           EXPECT_EQ(Place({Xof(p.fish1 + 1), Yof(p.fish1 + 1)}), Place({p.x + 8, p.y}));
           // A new picture only a period, or half of it, after it appeared.
           const int T = p.period;
           std::vector<int> changes;
           const std::uint8_t* last = SpriteField(SpriteImage, FindSprite(p.fish1));
           for (int f = 1; f <= 2 * T; ++f) {
             Zones();
             const std::uint8_t* now = SpriteField(SpriteImage, FindSprite(p.fish1));
             if (now != last) changes.push_back(f);
             last = now;
           }
           for (const int f : {T, T + T / 2, 2 * T})
             EXPECT_NE(std::find(changes.begin(), changes.end(), f), changes.end()) << f;
           for (const int f : changes) EXPECT_TRUE(f == T / 2 || f == T || f == T + T / 2 || f == 2 * T) << f;
           // The first fish goes no further left than its left end, the
           // second no further right than its right end; both reach them.
           int lowest = Xof(p.fish1), highest = Xof(p.fish1 + 1);
           for (int f = 0; f < 600; ++f) {
             Zones();
             lowest = std::min(lowest, Xof(p.fish1));
             highest = std::max(highest, Xof(p.fish1 + 1));
           }
           EXPECT_EQ(lowest, p.left_x);
           EXPECT_EQ(highest, p.right_x);
         }
       }},
      {"tree_nuts_fall_in_series_hanging_five_frames_between_nuts_and_long_"
       "after_a_series",
       [] {
         // The second monkey drops 7024 in series of five, 70 frames' rest
         // after a series; the fourth throws 7026 in series of six, 75
         // frames' rest. Each nut bursts at the floor line 480 with its
         // monkey's key plus its place in the series (mod 5).
         struct Monkey {
           int key;
           Slot hits;
           int nut, burst_key;
           std::vector<int> hangs;
         } monkeys[] = {{7020, kTreeMonkey2Hits, 7024, 502, {0, 5, 5, 5, 5, 70}},
                        {7022, kTreeMonkey4Hits, 7026, 522, {0, 5, 5, 5, 5, 5, 75}}};
         for (const Monkey& m : monkeys) {
           SCOPED_TRACE(m.key);
           Afresh();
           for (const Slot other : {kTreeMonkey1Hits, kTreeMonkey2Hits, kTreeMonkey3Hits, kTreeMonkey4Hits})
             if (other != m.hits) S(other) = -1;  // the others are gone: only this one throws
           View(300, 100);                        // the hero high above the nuts
           std::vector<int> hangs, bursts;
           int hang = -1;
           for (int f = 0; f < 1000 && hangs.size() < m.hangs.size(); ++f) {
             // An earlier burst has long ended.
             for (int k = m.burst_key; k < m.burst_key + 5; ++k)
               if (FindSprite(k) >= 0) RequestSpriteRemoval(FindSprite(k));
             objecttest::Reap();
             const bool before = Alive(m.nut);
             const objecttest::Change c = Changes(Zones);
             if (!before && Alive(m.nut)) {
               hang = 0;
             } else if (Alive(m.nut) && hang >= 0) {
               if (Yof(m.nut) == 367) {
                 ++hang;
               } else {
                 hangs.push_back(hang);
                 hang = -1;
               }
             }
             if (before && !Alive(m.nut))
               for (const int k : c.created)
                 if (k >= m.burst_key && k < m.burst_key + 5) bursts.push_back(k);
           }
           EXPECT_EQ(hangs, m.hangs);
           std::vector<int> want;
           for (std::size_t n = 0; n + 1 < m.hangs.size(); ++n) want.push_back(m.burst_key + int(n % 5));
           EXPECT_EQ(bursts, want);
         }
       }},
      {"guard_monkeys_blink_into_view_faster_and_faster_and_then_stay",
       [] {
         // Shown every 16 frames up to 48, every 12 up to 95, every 6 up to
         // 127, each time gone half-way between; then it stays.
         const std::vector<int> want = {16, 24, 32,  40,  48,  54,  60,  66,  72,  78,  84, 90,
                                        96, 99, 102, 105, 108, 111, 114, 117, 120, 123, 126};
         struct Monkey {
           int lift_state, key;
           Slot blink;
         } monkeys[] = {{1, 7106, kGuardMonkey1Blink}, {3, 7107, kGuardMonkey2Blink}};
         for (const Monkey& m : monkeys) {
           SCOPED_TRACE(m.key);
           Afresh();
           S(kLiftSection) = m.lift_state;
           View(1000, 300);
           std::vector<int> changes;
           bool shown = Alive(m.key);
           for (int f = 1; f <= 160; ++f) {
             Zones();
             if (Alive(m.key) != shown) changes.push_back(f);
             shown = Alive(m.key);
           }
           EXPECT_EQ(changes, want);
           EXPECT_TRUE(shown);
           EXPECT_LT(S(m.blink), 0);
         }
       }},
      {"lift_section_platform_is_two_16_by_16_halves_at_900_and_908_on_line_"
       "429",
       [] {
         View(850, 320);
         Zones();
         ASSERT_TRUE(Alive(7071));
         ASSERT_TRUE(Alive(7072));
         EXPECT_EQ(Place({Xof(7071), Yof(7071)}), Place({900, 429}));
         EXPECT_EQ(Place({Xof(7072), Yof(7072)}), Place({908, 429}));
         EXPECT_TRUE(Shows(7071, "PLAT_3"));
         EXPECT_TRUE(Shows(7072, "PLAT_4"));
         EXPECT_EQ(Size(7071), std::make_pair(16, 16));
         EXPECT_EQ(Size(7072), std::make_pair(16, 16));
       }},
      {"climb_lift_waits_at_the_foot_of_the_shaft_at_654_and_rises_a_line_a_"
       "frame_once_the_climb_runs",
       [] {
         View(500, 1500);
         Zones();
         ASSERT_TRUE(Alive(7069));
         ASSERT_TRUE(Alive(7070));
         EXPECT_EQ(Place({Xof(7069), Yof(7069)}), Place({654, 1613}));
         EXPECT_EQ(Place({Xof(7070), Yof(7070)}), Place({662, 1613}));
         // Without the key it stays down.
         EXPECT_EQ(YTrack(7069, 3, Zones), (std::vector<int>{1613, 1613, 1613}));
         // A stage whose creature is dead sets it moving.
         S(kClimbStage) = 2;
         S(kClimbWall1Hits) = -1;
         Zones();
         EXPECT_EQ(S(kClimbStage), 3);
         EXPECT_EQ(YTrack(7069, 3, Zones), (std::vector<int>{1612, 1611, 1610}));
         EXPECT_EQ(Xof(7069), 654);
         EXPECT_EQ(Yof(7070), 1610);
       }},
      {"climb_way_out_is_blasted_in_eight_explosions_when_the_last_climb_"
       "creature_dies",
       [] {
         View(600, 700);
         Zones();
         S(kClimbStage) = 13;
         S(kClimbWall12Hits) = -1;
         Zones();
         const int places[8][2] = {{638, 497}, {648, 500}, {658, 495}, {668, 505},
                                   {672, 508}, {656, 508}, {640, 508}, {624, 508}};
         for (int k = 0; k < 8; ++k) {
           SCOPED_TRACE(200 + k);
           ASSERT_TRUE(Alive(200 + k));
           EXPECT_EQ(Place({Xof(200 + k), Yof(200 + k)}), Place({places[k][0], places[k][1]}));
         }
         const std::pair<int, int> top[6] = {{2, 141}, {0, 17}, {0, 137}, {1, 112}, {1, 105}, {2, 147}};
         for (int i = 0; i < 6; ++i) EXPECT_EQ(Cell(61 + i, 32), top[i]) << i;
         EXPECT_EQ(Cell(61, 34), std::make_pair(0, 183));
         for (int c = 62; c <= 65; ++c) EXPECT_EQ(Cell(c, 34), std::make_pair(0, 184)) << c;
         EXPECT_EQ(Cell(66, 34), std::make_pair(0, 185));
         EXPECT_EQ(S(kClimbStage), 14);
       }},
      {"cave_pop_ups_appear_inside_their_zone_and_vanish_in_its_edge_bands",
       [] {
         // The zone 200..700 x 1000..1800: made while 206 <= X <= 694 and
         // 1006 <= Y <= 1794, taken away within 4 of an edge, left alone
         // beyond.
         struct Case {
           int x, y;
           bool made, taken;
         } cases[] = {
             {206, 1500, true, false},  {694, 1500, true, false},  {600, 1006, true, false},  {600, 1794, true, false},
             {205, 1500, false, false}, {695, 1500, false, false}, {600, 1005, false, false}, {600, 1795, false, false},
             {204, 1500, false, true},  {696, 1500, false, true},  {700, 1500, false, true},  {600, 1004, false, true},
             {600, 1796, false, true},  {701, 1500, false, false}, {600, 1801, false, false},
         };
         for (const Case& c : cases) {
           SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
           Afresh();
           View(c.x, c.y);
           Zones();
           const bool made = Alive(7067) && Alive(7068);
           EXPECT_EQ(made, c.made);
           if (made) {
             EXPECT_EQ(Place({Xof(7067), Yof(7067)}), Place({586, 1612}));
             EXPECT_EQ(Place({Xof(7068), Yof(7068)}), Place({636, 1612}));
           }
           // Risen ones in view: taken away in the bands only.
           ResetSpriteTable();
           AddSprite(7067, 586, 1580, 20, 40);
           AddSprite(7068, 636, 1580, 20, 40);
           S(kPopUp1State) = S(kPopUp2State) = 20;
           Zones();
           EXPECT_EQ(!Alive(7067), c.taken);
           EXPECT_EQ(!Alive(7068), c.taken);
           if (c.taken) {
             EXPECT_EQ(S(kPopUp1State), 0);
             EXPECT_EQ(S(kPopUp2State), 0);
           }
         }
       }},
      {"tree_nuts_are_taken_away_in_the_bands_right_of_and_below_the_trees_"
       "only",
       [] {
         struct Case {
           int x, y;
           bool taken;
         } cases[] = {
             {811, 700, false}, {812, 700, true}, {814, 700, true}, {815, 700, false},
             {900, 611, false}, {900, 612, true}, {900, 614, true}, {900, 615, false},
             {44, 300, false},  {700, 613, true}, {30, 613, true},  {30, 700, false},
         };
         for (const Case& c : cases) {
           SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
           Afresh();
           View(c.x, c.y);
           for (int nut = 7023; nut <= 7026; ++nut) AddSprite(nut, 2000, 2000, 16, 16);  // far from the hero
           Zones();
           for (int nut = 7023; nut <= 7026; ++nut) EXPECT_EQ(!Alive(nut), c.taken) << nut;
         }
       }},
      {"teleporters_are_taken_away_in_the_bands_past_their_zones_and_only_"
       "there",
       [] {
         const int teleporters[8][3] = {{7045, 536, 946},   {7104, 702, 465},  {7105, 608, 465},   {7164, 1378, 946},
                                        {7165, 1750, 1003}, {7178, 1306, 946}, {7186, 1936, 1203}, {7187, 1450, 946}};
         struct Case {
           int x, y, route;
           std::vector<int> gone;
         } cases[] = {
             {900, 1201, 0, {}},
             {900, 1202, 0, {7045}},
             {900, 1204, 0, {7045}},
             {900, 1205, 0, {}},
             {781, 500, 0, {}},
             {782, 500, 0, {7104, 7105}},
             {784, 999, 0, {7104, 7105}},
             {785, 500, 0, {}},
             {783, 1000, 0, {}},
             {1200, 1001, 0, {}},
             {1200, 1002, 0, {7164, 7178, 7187}},
             {1200, 1004, 0, {7164, 7178, 7187}},
             {1200, 1005, 0, {}},
             {1200, 1501, 0, {}},
             {1200, 1502, 0, {7105, 7165, 7186}},
             {1200, 1504, 0, {7105, 7165, 7186}},
             {1200, 1505, 0, {}},
             {1200, 1503, 1, {7165, 7186}},  // the lift cave keeps its way back
             {1200, 1503, 3, {7105, 7165}},  // the rising arrows keep theirs
         };
         for (const Case& c : cases) {
           SCOPED_TRACE(testing::Message() << c.x << "," << c.y << " route " << c.route);
           Afresh();
           S(kCabinRoute) = c.route;
           View(c.x, c.y);
           for (const auto& t : teleporters) AddSprite(t[0], t[1], t[2]);
           std::vector<int> gone;
           for (const auto& t : teleporters)
             if (!Alive(t[0])) gone.push_back(t[0]);
           ASSERT_TRUE(gone.empty());
           Zones();
           for (const auto& t : teleporters)
             if (!Alive(t[0])) gone.push_back(t[0]);
           EXPECT_EQ(gone, c.gone);
         }
       }},
      {"climb_exit_teleporters_lay_the_floor_row_61_to_65_and_take_the_hero_up_"
       "dry",
       [] {
         for (const int key : {7104, 7105}) {
           SCOPED_TRACE(key);
           Afresh();
           View(600, 420);
           S(kClimbStage) = 15;  // the climb is over
           UnderWater = 1;
           HeroFigureA = HeroFigureB = 0;
           TeleportPalette = 0;
           FineX = 0;
           // The row as the blast left it.
           const std::pair<int, int> blasted[6] = {{2, 141}, {0, 17}, {0, 137}, {1, 112}, {1, 105}, {2, 147}};
           for (int i = 0; i < 6; ++i) ReplaceBlock(61 + i, 32, blasted[i].first, blasted[i].second);
           AddSprite(key, HeroX(), HeroY());  // the teleporter at the hero
           StartDelay = -2;
           Zones();
           EXPECT_EQ(Cell(61, 32), std::make_pair(0, 183));
           for (int c = 62; c <= 64; ++c) EXPECT_EQ(Cell(c, 32), std::make_pair(0, 184)) << c;
           EXPECT_EQ(Cell(65, 32), std::make_pair(0, 185));
           EXPECT_EQ(Cell(66, 32), std::make_pair(2, 147));
           EXPECT_EQ(UnderWater, 0);
           EXPECT_EQ(HeroFigureA, 1);
           EXPECT_EQ(HeroFigureB, 1);
           EXPECT_EQ(TeleportPalette, 0);
           EXPECT_EQ(FineX, 3);
           EXPECT_EQ(EdgeXAbsPos, 595);
           EXPECT_GE(EdgeYAbsPos, 338);
           EXPECT_LE(EdgeYAbsPos, 338 + 8);
         }
       }},
      {"shore_walk_holds_the_hero_walks_him_right_lands_him_and_closes_the_shore_behind",
       [] {
         enum Stick { kUntouched, kCentred, kFullRight };
         struct Case {
           int walk, x, y, lead, camera;
           int walk_after;
           Stick stick;
         } cases[] = {
             {0, 1150, 656, 1, 1, 0, kCentred},   {0, 1150, 657, 1, 1, 1, kFullRight},
             {1, 1154, 660, 1, 1, 1, kFullRight}, {1, 1155, 660, 1, 1, 2, kCentred},
             {2, 1160, 660, 1, 1, 2, kCentred},   {2, 1160, 660, 0, 1, 4, kCentred},
             {3, 1160, 660, 1, 1, 3, kCentred},   {3, 1160, 660, 1, 0, 4, kUntouched},
             {0, 1100, 660, 1, 1, 0, kUntouched}, {0, 1200, 660, 1, 1, 0, kUntouched},
             {0, 1150, 570, 1, 1, 0, kUntouched}, {0, 1150, 680, 1, 1, 0, kUntouched},
             {5, 1150, 660, 1, 1, 5, kUntouched},
         };
         for (const Case& c : cases) {
           SCOPED_TRACE(testing::Message() << "walk " << c.walk << " at " << c.x << "," << c.y);
           Afresh();
           S(kShoreWalk) = c.walk;
           View(c.x, c.y);
           CameraLead = c.lead;
           CameraMode = c.camera;
           StartDelay = -1;
           AutoScrollDirection = 0;
           HeroOnLand = HeroFigureA = HeroFigureB = 0;
           JoyX = JoyY = 12345;
           std::vector<std::pair<int, int>> before;
           for (int r = 0; r < 3; ++r)
             for (int col = 0; col < 3; ++col) before.push_back(Cell(133 + col, 47 + r));
           Zones();
           EXPECT_EQ(S(kShoreWalk), c.walk_after);
           if (c.stick == kUntouched) {
             EXPECT_EQ(JoyX, 12345);
           } else {
             EXPECT_EQ(JoyX, c.stick == kCentred ? StickRightEdge : StickRightFull);
             EXPECT_EQ(JoyY, StickUpEdge);
           }
           const bool landed = c.walk == 2 && c.walk_after == 4;  // from the walk to the landing in one frame
           if (landed) {
             EXPECT_EQ(HeroOnLand, 1);
             EXPECT_EQ(HeroFigureA, 1);
             EXPECT_EQ(HeroFigureB, 1);
             EXPECT_EQ(CameraMode, 0);
             EXPECT_EQ(AutoScrollDirection, 1);
           }
           // The shore closes behind him once the view has settled.
           const bool closed = c.walk_after == 4 && c.walk != 4;
           const std::pair<int, int> cells[9] = {{0, 79}, {0, 195}, {0, 195}, {0, 196}, {0, 76},
                                                 {0, 76}, {1, 207}, {1, 208}, {1, 207}};
           for (int r = 0; r < 3; ++r)
             for (int col = 0; col < 3; ++col)
               EXPECT_EQ(Cell(133 + col, 47 + r), closed ? cells[3 * r + col] : before[3 * r + col])
                   << 133 + col << "," << 47 + r;
         }
       }},
      {"every_crab_turns_at_its_own_patrol_ends",
       [] {
         // Each crab of the part's zones with where it is made (x), its
         // patrol ends (x) and the slot of its way, run at a view that lets
         // it live. It turns right on the frame it reaches its left end,
         // left on the frame it reaches its right end (its steps of its
         // own picture may carry it one step past the end afterwards). A
         // crab made at its left end first walks one step left, past it.
         const struct {
           int key, view_x, view_y, x, left, right;
           Slot way;
         } crabs[] = {
             {7000, 300, 300, 212, 184, 216, kShoreCrab1Dir},     {7001, 300, 300, 254, 236, 262, kShoreCrab2Dir},
             {7002, 300, 300, 312, 310, 328, kShoreCrab3Dir},     {7862, 300, 300, 460, 456, 476, kLagoonCrab1Dir},
             {7863, 300, 300, 508, 504, 524, kLagoonCrab2Dir},    {7864, 300, 300, 604, 600, 620, kLagoonCrab3Dir},
             {7865, 300, 300, 700, 696, 716, kLagoonCrab4Dir},    {7866, 300, 300, 580, 580, 628, kLagoonCrab5Dir},
             {7867, 300, 300, 356, 356, 508, kLagoonCrab6Dir},    {7868, 300, 300, 700, 700, 716, kLagoonCrab7Dir},
             {7869, 300, 1300, 384, 384, 436, kCaveCrab1Dir},     {7870, 300, 1300, 312, 312, 428, kCaveCrab2Dir},
             {7871, 300, 1300, 280, 280, 348, kCaveCrab3Dir},     {7872, 300, 1300, 392, 392, 460, kCaveCrab4Dir},
             {7873, 300, 1300, 344, 344, 396, kCaveCrab5Dir},     {7874, 300, 1300, 288, 288, 420, kCaveCrab6Dir},
             {7875, 1000, 300, 1228, 1228, 1260, kCabinCrab1Dir}, {7876, 1000, 300, 1180, 1180, 1196, kCabinCrab2Dir},
         };
         for (const auto& c : crabs) {
           SCOPED_TRACE(c.key);
           Afresh();
           View(c.view_x, c.view_y);
           std::vector<int> turned_right, turned_left;
           // Two whole ways there and back of the longest patrol.
           for (int n = 0; n < 1300; ++n) {
             const int way = S(c.way);
             Zones();
             ASSERT_TRUE(Alive(c.key));
             if (way == 0 && S(c.way) == 1) turned_right.push_back(Xof(c.key));
             if (way == 1 && S(c.way) == 0) turned_left.push_back(Xof(c.key));
           }
           ASSERT_GE(turned_right.size(), 2u);
           ASSERT_GE(turned_left.size(), 2u);
           std::vector<int> want(turned_right.size(), c.left);
           if (c.x == c.left) want[0] = c.left - 2;
           EXPECT_EQ(turned_right, want);
           EXPECT_EQ(turned_left, std::vector<int>(turned_left.size(), c.right));
         }
       }},
      {"every_sine_octopus_of_the_cave_bursts_at_its_fourth_hit_with_its_own_explosion",
       [] {
         const struct {
           int key;
           Slot hits;
           int burst;
         } octopuses[] = {
             {7887, kSineOctopus1Hits, 229}, {7888, kSineOctopus2Hits, 230}, {7889, kSineOctopus3Hits, 231}};
         for (const auto& o : octopuses) {
           SCOPED_TRACE(o.key);
           Afresh();
           View(300, 1300);
           Zones();
           ASSERT_TRUE(Alive(o.key));
           S(o.hits) = 3;  // three hits: it swims on
           Zones();
           ASSERT_TRUE(Alive(o.key));
           EXPECT_FALSE(Alive(o.burst));
           S(o.hits) = 4;
           const Place was{Xof(o.key), Yof(o.key)};
           Zones();
           EXPECT_FALSE(Alive(o.key));
           EXPECT_EQ(S(o.hits), -1);
           ASSERT_TRUE(Alive(o.burst));
           EXPECT_EQ(Place({Xof(o.burst), Yof(o.burst)}), was);
           Zones();
           EXPECT_FALSE(Alive(o.key));  // gone for good
         }
       }},
      {"second_floor_moray_passes_its_top_line_506_as_the_first_does",
       [] {
         View(1200, 450);
         objecttest::RunUntil([] { return Alive(7136); }, 300, Zones);
         ASSERT_TRUE(Alive(7136));
         EXPECT_EQ(Place({Xof(7136), Yof(7136)}), Place({1260, 588}));
         // It rises to its top line with its body shown from above ...
         objecttest::RunUntil([] { return ClipRow(7136, 0) == -1; }, 300, Zones);
         // ... and passes it: from 506 to 505 it is shown from below only.
         EXPECT_EQ(Yof(7136), 505);
         EXPECT_EQ(ClipRow(7136, 1), 39);
         EXPECT_EQ(YTrack(7136, 2, Zones), (std::vector<int>{504, 503}));
         EXPECT_EQ(ClipRow(7136, 1), 37);
       }},
  };
  return rows;
}

LEVEL5_OBJECT_TABLE(Level5Part1PlacesRows, Part1MapTest, PlacesRows());

}  // namespace
}  // namespace level5test

// -------------------------------------------------------------------------
// What the player sees of two scripted places of level 5's first part, run
// through the part's zones on the generated map: the three hidden walls
// broken by shots, each showing its new block, its burst and its extra, and
// the second pop-up creature below the cabin bursting in two explosions.

namespace level5test {
namespace {

// A hero shot stopping at (x, y) in this frame (the step a wall counts);
// the one stopped the frame before goes on to its explosion.
void ShotStopsAt(int x, int y) {
  if (HeroShotCount > 0) HeroShots[HeroShotCount - 1].impact_phase = 0;
  HeroShots[AddShot(x, y)].impact_phase = -2;
}

const std::vector<ObjectRow>& Level5Part1WallsAndPopUpRows() {
  static const std::vector<ObjectRow> rows = {
      {"hidden_walls_break_after_their_shots_into_their_new_block_with_a_burst_at_the_spot",
       [] {
         // Once broken, a wall holds its extra from the next frame: 35 lies
         // where it is put; 8 and 12 drop out of theirs at once, 1 line in
         // that frame and 2 in the next, as low as lines 513 and 510 before
         // they bounce.
         View(600, 400);
         struct Wall {
           int column, row;
           std::pair<int, int> opened;  // sheet, block
           int burst, spot_x, spot_y, hits, extra;
           Place first, next;
           int lowest_y;  // the floor it drops to
         } walls[] = {{79, 28, {3, 67}, 213, 776, 429, 2, 35, {774, 428}, {774, 428}, 428},
                      {78, 31, {1, 67}, 214, 765, 471, 3, 8, {770, 493}, {770, 495}, 513},
                      {79, 32, {1, 127}, 215, 773, 487, 3, 12, {768, 481}, {768, 483}, 510}};
         for (const Wall& w : walls) {
           SCOPED_TRACE(w.burst);
           const std::pair<int, int> closed = Cell(w.column, w.row);
           ASSERT_NE(closed, w.opened);
           for (int hit = 1; hit < w.hits; ++hit) {
             ShotStopsAt(w.spot_x, w.spot_y);
             Zones();
             EXPECT_EQ(Cell(w.column, w.row), closed) << hit;
             EXPECT_FALSE(Alive(w.burst)) << hit;
           }
           // Anywhere off the spot a stopping shot counts nothing.
           ShotStopsAt(w.spot_x + 9, w.spot_y);
           Zones();
           EXPECT_EQ(Cell(w.column, w.row), closed);
           ShotStopsAt(w.spot_x, w.spot_y);
           Zones();
           EXPECT_EQ(Cell(w.column, w.row), w.opened);
           ASSERT_TRUE(Alive(w.burst));
           EXPECT_EQ(Place({Xof(w.burst), Yof(w.burst)}), Place({w.spot_x, w.spot_y}));
           EXPECT_EQ(ExtraAt(w.extra), Place({-1, -1}));
           Zones();
           EXPECT_EQ(ExtraAt(w.extra), w.first);
           Zones();
           EXPECT_EQ(ExtraAt(w.extra), w.next);
           int lowest = w.next.y;
           for (int n = 0; n < 100; ++n) {
             Zones();
             lowest = std::max(lowest, ExtraAt(w.extra).y);
           }
           EXPECT_EQ(lowest, w.lowest_y);
         }
       }},
      {"second_pop_up_below_the_cabin_bursts_in_its_two_explosions_after_its_fourth_hit",
       [] {
         View(1200, 450);
         objecttest::RunUntil([] { return Alive(7132); }, 300, Zones);
         ASSERT_TRUE(Alive(7132));
         S(kPopUp4Hits) = 4;
         Zones();
         EXPECT_FALSE(Alive(7132));
         ASSERT_TRUE(Alive(246));
         ASSERT_TRUE(Alive(500));
         EXPECT_EQ(Place({Xof(246), Yof(246)}), Place({1236, 552}));
         EXPECT_EQ(Place({Xof(500), Yof(500)}), Place({1244, 550}));
       }},
  };
  return rows;
}

LEVEL5_OBJECT_TABLE(Level5Part1WallsAndPopUp, Part1MapTest, Level5Part1WallsAndPopUpRows());

}  // namespace
}  // namespace level5test
