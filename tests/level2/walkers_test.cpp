// Level 2's walkers, crawlers, splinters and bobbers: how they pace and
// bob, what they cost and what they break into.
#include <cstdint>
#include <vector>
#include "platform/arena.h"

#include "part1_fixture.h"

namespace level2test {
namespace {

using namespace objecttest;
using namespace rows;
using namespace part1;

// ---- walkers, crawlers, bobbers ----

// The arrow platforms' big walker as the script runs it, once the button
// has been pressed, the hero between the platforms in the walker's zone.
void WalkerFrame() { UpperZonesFrame(); }
void InTheWalkersZone() {
  S(kArrowTouched) = 1;
  EdgeXAbsPos = 1045;
  EdgeYAbsPos = 500;
}

// A walker group of four 32x32 parts 5071..5074 in a 2x2 block.
void WalkerGroup() {
  PutSprite(5071, 1000, 800, 32, 32);
  PutSprite(5072, 1016, 800, 32, 32);
  PutSprite(5073, 1000, 832, 32, 32);
  PutSprite(5074, 1016, 832, 32, 32);
}

// The crawler 5249 of the arrow walker, its slots direction, phase, hit.
constexpr Slot kCrawlerD = kArrowCrawlerSlots, kCrawlerP = kArrowCrawlerSlots + 1, kCrawlerH = kArrowCrawlerSlots + 2;
void CrawlerFrame() { MinikFragment(5249, kCrawlerD, kCrawlerP, kCrawlerH, 119, 135, 794, 2, 206, 5258, 5259); }
// The arrow platforms' walker broken and its crawlers burst, the hero
// between the platforms where the walker's zone runs: the splinters of the
// first crawler, on their script slots.
constexpr Slot kSplinterD1 = kArrowCrawlerSlots + 12, kSplinterP1 = kSplinterD1 + 1;
constexpr Slot kSplinterD2 = kSplinterD1 + 3, kSplinterH2 = kSplinterD1 + 5;
void SplintersZone() {
  // Bob tables of the crawlers and the splinters that change every step and
  // keep the splinters high enough for the hero over them to stay in the
  // walker's zone.
  for (int slot : {203, 204}) {
    std::uint8_t* table = HeapBlockAlloc(32);
    for (int i = 0; i < 32; ++i) table[i] = std::uint8_t(10 + (slot - 196) * i % 23);
    ImageSlots[slot] = table;
  }
  S(kArrowTouched) = 1;
  S(kWalker) = -1;
  EdgeXAbsPos = 1045;
  EdgeYAbsPos = 500;
}
void PairFrame() { UpperZonesFrame(); }

const ObjectRow kWalkers[] = {
    {"big_walker_paces_a_pixel_a_frame_hurts_and_breaks_into_four_crawlers",
     [] {
       InTheWalkersZone();
       EXPECT_EQ(Changes(WalkerFrame).created, Keys({5241, 5242, 5243, 5244}));
       EXPECT_EQ(Xof(5241), 8 * 122 + 144);
       EXPECT_EQ(Yof(5241), 16 * 51 - 12);
       EXPECT_EQ(Xof(5242), 8 * 122 + 160);
       EXPECT_EQ(Yof(5244), 16 * 51 + 20);
       EXPECT_EQ(PixelSteps(5241, 3, WalkerFrame), Repeat(1, 3));
       EXPECT_EQ(PixelSteps(5244, 2, WalkerFrame), Repeat(1, 2));
       HeroOver(5241);
       EXPECT_EQ(EnergyLost(WalkerFrame), 200);
       InTheWalkersZone();
       RunUntil([] { return S(kWalkerDirection) == 1; }, 2000, WalkerFrame);
       EXPECT_EQ(Xof(5241), 8 * 135 + 148 + 2) << "turns at its right column";
       EXPECT_EQ(PixelSteps(5241, 3, WalkerFrame), Repeat(-1, 3));
       const int x = Xof(5241);
       S(kWalker) = 7;
       const Change c = Changes(WalkerFrame);
       EXPECT_TRUE(CreatedAll(c, {201, 202, 203, 204, 205, 5249, 5250, 5251, 5252}));
       EXPECT_EQ(c.removed, Keys({5241, 5242, 5243, 5244}));
       // Where the walker broke; the script moves the crawlers on in the
       // same frame, one step each.
       EXPECT_NEAR(Xof(5250), x + 20, 2);
       EXPECT_NEAR(Xof(5252), x + 33, 2);
     }},
    {"walker_group_steps_by_the_scripts_moves",
     [] {
       struct Move {
         void (*step)(int, int);
         int move, dx, dy;
       } moves[] = {{BigWalkerStep, 1, 1, 0},    {BigWalkerStep, 4, -1, 0},    {BigWalkerStep, 2, 0, 3},
                    {BigWalkerStep, 3, 0, -3},   {BigWalkerStep, 5, 0, 3},     {BigWalkerStep, 6, 0, -3},
                    {BigWalkerStep, 7, 0, 0},    {BigWalkerStepFast, 1, 2, 0}, {BigWalkerStepFast, 4, -2, 0},
                    {BigWalkerStepFast, 2, 0, 0}};
       HeroFarBelow();
       for (const Move& m : moves) {
         ResetSpriteTable();
         WalkerGroup();
         auto frame = [&m] { m.step(5071, m.move); };
         const int y = Yof(5074);
         EXPECT_EQ(PixelSteps(5074, 2, frame), Repeat(m.dx, 2)) << m.move;
         EXPECT_EQ(Yof(5074), y + 2 * m.dy) << m.move;
         EXPECT_EQ(PixelX(5072) - PixelX(5071), 32) << "the group keeps together";
         HeroOver(5071);
         EXPECT_EQ(EnergyLost(frame), 200) << m.move;
         HeroFarBelow();
       }
     }},
    {"walker_group_of_the_other_layout_goes_up_left_down_up_right_down_and_is_gone",
     [] {
       // The middle area with the other layout: the group starts once the
       // hero stands at x 765 below the pit's lines and walks its loop once.
       V(kPickWalkerGroup) = 1;
       DamagePercent = 0;
       EdgeXAbsPos = 765;
       EdgeYAbsPos = 750;
       const auto frame = UpperZonesFrame;
       EXPECT_TRUE(CreatedAll(Changes(frame), {5071, 5072, 5073, 5074}));
       EXPECT_EQ(Xof(5071), 840);
       EXPECT_EQ(Yof(5071), 852);
       EXPECT_EQ(Xof(5072), 856);
       EXPECT_EQ(Yof(5074), 884);
       struct Leg {
         int last, dx, dy;  // the leg's last count, its pixels and lines a frame
       } legs[] = {{33, 0, -3}, {188, -2, 0}, {221, 0, 3}, {254, 0, -3}, {409, 2, 0}, {442, 0, 3}};
       for (const Leg& leg : legs) {
         SCOPED_TRACE(leg.last);
         const int x = PixelX(5074), y = Yof(5074);
         const int frames = leg.last - S(kWalkerGroup);
         EXPECT_EQ(PixelSteps(5074, frames, frame), Repeat(leg.dx, frames));
         EXPECT_EQ(PixelX(5074), x + frames * leg.dx);
         EXPECT_EQ(Yof(5074), y + frames * leg.dy);
         EXPECT_EQ(PixelX(5072) - PixelX(5071), 32) << "the group keeps together";
       }
       EXPECT_EQ(Changes(frame).removed, Keys({5071, 5072, 5073, 5074}));
     }},
    {"ledge_walker_bobs_on_its_table_while_pacing_and_breaks_into_crawlers",
     [] {
       // A bob table that changes every step and crosses 0.
       std::uint8_t* table = HeapBlockAlloc(64);
       auto bob = [](int i) { return (7 * i) % 23 - 11; };
       for (int i = 0; i < 64; ++i) table[i] = std::uint8_t(std::int8_t(bob(i)));
       ImageSlots[205] = table;
       EdgeXAbsPos = 300;  // on the ledge above the route
       EdgeYAbsPos = 1270;
       const auto frame = LowerZonesFrame;
       EXPECT_TRUE(CreatedAll(Changes(frame), {5299, 5300, 5301, 5302}));
       EXPECT_EQ(Xof(5299), 8 * 50 + 144);
       EXPECT_EQ(PixelSteps(5299, 3, frame), Repeat(1, 3)) << "paces right first";
       // The whole walker rides the table, 40 entries round, and turns just
       // past x 548 going right and x 500 going left (columns 44..50).
       Ints turns;
       for (int n = 5; n <= 140; ++n) {
         const int d = S(kLedgeWalkerDirection);
         frame();
         if (S(kLedgeWalkerDirection) != d) turns.push_back(Xof(5299));
         const int y = 1332 - bob((n - 1) % 40);
         ASSERT_EQ(Yof(5299), y) << n;
         ASSERT_EQ(Yof(5300), y) << n;
         ASSERT_EQ(Yof(5301), y + 32) << n;
         ASSERT_EQ(Yof(5302), y + 32) << n;
       }
       EXPECT_EQ(turns, (Ints{8 * 50 + 148 + 2, 8 * 44 + 148 - 2}));
       S(kLedgeWalkerHits) = 7;
       const objecttest::Place at{Xof(5299), Yof(5299)};
       const Change broke = Changes(frame);
       EXPECT_EQ(broke.removed, Keys({5299, 5300, 5301, 5302}));
       EXPECT_TRUE(CreatedAll(broke, {5303, 5304, 5305, 5306}));
       // Five bursts around where the walker was.
       const objecttest::Place bursts[5] = {
           {at.x, at.y + 10}, {at.x + 12, at.y}, {at.x + 25, at.y + 30}, {at.x + 5, at.y + 40}, {at.x + 28, at.y + 60}};
       for (int b = 0; b < 5; ++b) EXPECT_EQ((objecttest::Place{Xof(201 + b), Yof(201 + b)}), bursts[b]) << 201 + b;
     }},
    {"crawler_bobs_on_its_table_at_its_speed_and_splits_after_four_hits",
     [] {
       HeroFarBelow();
       PutSprite(5249, 1150, 800, 32, 32);
       S(kCrawlerD) = 1;
       S(kCrawlerP) = 0;
       EXPECT_EQ(PixelSteps(5249, 3, CrawlerFrame), Repeat(2, 3));
       for (int n = 0; n < 30; ++n) {
         const int p = S(kCrawlerP);
         CrawlerFrame();
         EXPECT_EQ(Yof(5249), 794 + 38 - Level2TableByte(203, p)) << p;
       }
       S(kCrawlerD) = 0;
       EXPECT_EQ(PixelSteps(5249, 2, CrawlerFrame), Repeat(-2, 2));
       HeroOver(5249);
       EXPECT_EQ(EnergyLost(CrawlerFrame), 25);
       HeroFarBelow();
       const int x = Xof(5249), y = Yof(5249);
       S(kCrawlerH) = 4;
       const Change c = Changes(CrawlerFrame);
       EXPECT_EQ(c.created, Keys({206, 5258, 5259}));
       EXPECT_EQ(c.removed, Keys({5249}));
       EXPECT_EQ(Xof(5259), Xof(5258) + 4);
       EXPECT_EQ(Yof(5259), Yof(5258) + 3);
       EXPECT_LE(std::abs(Xof(5258) - x), 2);
       EXPECT_LE(std::abs(Yof(5258) - y), 64);
       EXPECT_EQ(S(kCrawlerH), -1);
     }},
    {"quartet_crawlers_go_2334_pixels_a_frame",
     [] {
       SplintersZone();
       for (int k = 0; k < 4; ++k) {
         PutSprite(5249 + k, 1150, 800, 32, 32);
         S(kArrowCrawlerSlots + 3 * k) = 1;
         S(kArrowCrawlerSlots + 3 * k + 1) = 7 * k;
       }
       const int speeds[4] = {2, 3, 3, 4};
       for (int n = 0; n < 3; ++n) {
         int before[4], phase[4];
         for (int k = 0; k < 4; ++k) {
           before[k] = PixelX(5249 + k);
           phase[k] = S(kArrowCrawlerSlots + 3 * k + 1);
         }
         UpperZonesFrame();
         for (int k = 0; k < 4; ++k) {
           EXPECT_EQ(PixelX(5249 + k) - before[k], speeds[k]) << 5249 + k;
           EXPECT_EQ(Yof(5249 + k), 814 - 20 + 38 - Level2TableByte(203, phase[k])) << 5249 + k;
         }
       }
     }},
    {"each_crawler_of_a_broken_walker_bursts_under_its_own_key_into_its_two_splinters",
     [] {
       struct Group {
         int crawler, splinter;
         Slot slots;
         int left, right, base_y;
       } groups[] = {{5249, 5258, kArrowCrawlerSlots, 119, 135, 814}, {5303, 5312, kLedgeCrawlerSlots, 44, 52, 1343}};
       HeroFarBelow();
       for (const Group& g : groups) {
         for (int k = 0; k < 4; ++k) {
           SCOPED_TRACE(g.crawler + k);
           ResetSpriteTable();
           PutSprite(g.crawler + k, 8 * g.left + 200, g.base_y - 30, 32, 32);
           S(g.slots + 3 * k + 2) = 4;
           const Change c =
               Changes([&g] { WalkerCrawlersAndSplinters(g.crawler, g.splinter, g.slots, g.left, g.right, g.base_y); });
           EXPECT_EQ(c.created, Keys({206 + k, g.splinter + 2 * k, g.splinter + 2 * k + 1}));
           EXPECT_EQ(c.removed, Keys({g.crawler + k}));
         }
       }
     }},
    {"splinters_go_2_pixels_a_frame_opposite_ways_and_burst_after_three_hits",
     [] {
       SplintersZone();
       PutSprite(5258, 1150, 800);
       PutSprite(5259, 1152, 803);
       EXPECT_EQ(PixelSteps(5258, 2, PairFrame), Repeat(-2, 2)) << "the first splinter with 0 goes left";
       EXPECT_EQ(PixelSteps(5259, 2, PairFrame), Repeat(2, 2)) << "the second with 0 goes right";
       S(kSplinterD1) = 1;
       S(kSplinterD2) = 1;
       EXPECT_EQ(PixelSteps(5258, 2, PairFrame), Repeat(2, 2));
       EXPECT_EQ(PixelSteps(5259, 2, PairFrame), Repeat(-2, 2));
       const int p = S(kSplinterP1);
       PairFrame();
       EXPECT_EQ(Yof(5258), 814 - 18 + 50 - Level2TableByte(204, p));
       S(kSplinterH2) = 3;
       const Change c = Changes(PairFrame);
       EXPECT_EQ(c.created, Keys({211}));
       EXPECT_EQ(c.removed, Keys({5259}));
       EXPECT_EQ(S(kSplinterH2), -1);
       HeroOver(5258);
       EXPECT_EQ(EnergyLost(PairFrame), 25);
     }},
    {"splinters_turn_just_past_their_columns",
     [] {
       // Columns 119..135: a splinter going right turns once it is past
       // x 1228, one going left once it is below x 1100 (x counts 2 units
       // per 4 pixels). The second splinter reads its direction the other
       // way round.
       SplintersZone();
       struct Case {
         int key;
         Slot direction;
         int right;  // the slot's value that sends it right
       } cases[] = {{5258, kSplinterD1, 1}, {5259, kSplinterD2, 0}};
       for (const Case& c : cases) {
         SCOPED_TRACE(c.key);
         ResetSpriteTable();
         PutSprite(c.key, 1220, 800);
         S(c.direction) = c.right;
         Ints turns;
         for (int n = 0; n < 200 && turns.size() < 2; ++n) {
           const int d = S(c.direction);
           PairFrame();
           if (S(c.direction) != d) turns.push_back(Xof(c.key));
         }
         EXPECT_EQ(turns, (Ints{8 * 135 + 148 + 2, 8 * 119 + 148 - 2}));
       }
     }},
    {"bobbers_go_their_speeds_between_their_limits_on_their_table_and_hurt",
     [] {
       // The middle area's five bobbers as its script runs them, the hero
       // left of them and above their lines, on a bob table whose entries
       // all differ.
       struct Bobber {
         int key, x, y, speed, first_entry;
       } bobbers[] = {{5125, 400, 650, 2, 20},
                      {5126, 390, 690, 1, 30},
                      {5127, 410, 680, 2, 0},
                      {5128, 420, 690, 1, 0},
                      {5129, 386, 700, 2, 10}};
       DistinctTable(205, 64);
       EdgeXAbsPos = 300;
       EdgeYAbsPos = 450;
       const auto frame = UpperZonesFrame;
       EXPECT_TRUE(CreatedAll(Changes(frame), {5125, 5126, 5127, 5128, 5129}));
       for (const Bobber& b : bobbers)
         EXPECT_EQ((objecttest::Place{Xof(b.key), Yof(b.key)}), (objecttest::Place{b.x, b.y})) << b.key;
       // They start at phases 20, 30, 40, 50 and 10; past 40 a phase wraps
       // to the table's first entry.
       frame();
       for (const Bobber& b : bobbers) EXPECT_EQ(Yof(b.key), 702 - Level2TableByte(205, b.first_entry)) << b.key;
       int turns[5] = {0, 0, 0, 0, 0};
       for (int n = 0; n < 300; ++n) {
         int x[5], units[5], dir[5];
         for (int k = 0; k < 5; ++k) {
           x[k] = PixelX(bobbers[k].key);
           units[k] = Xof(bobbers[k].key);
           dir[k] = S(kBobberDirectionFirst + 2 * k);
         }
         frame();
         for (int k = 0; k < 5; ++k) {
           const Bobber& b = bobbers[k];
           SCOPED_TRACE(b.key);
           const int now = S(kBobberDirectionFirst + 2 * k);
           ASSERT_EQ(PixelX(b.key) - x[k], now == 0 ? b.speed : -b.speed) << n;
           if (now != dir[k]) {
             ++turns[k];
             EXPECT_EQ(units[k], now == 1 ? 450 : 402) << "turns at its limit";
           }
           const int p = S(kBobberPhaseFirst + k);
           ASSERT_GE(p, 1);
           ASSERT_LE(p, 40);
           EXPECT_EQ(Yof(b.key), 702 - Level2TableByte(205, p - 1)) << n;
         }
       }
       for (int k = 0; k < 5; ++k) EXPECT_GE(turns[k], 2) << bobbers[k].key;
       for (int key = 5126; key <= 5129; ++key) SpriteY[FindSprite(key)] += 300;  // only the first where the hero is
       HeroOver(5125);
       EXPECT_EQ(EnergyLost(frame), 100);
     }},
};

class Level2Walkers : public Part1Rows {};
TEST_P(Level2Walkers, DoesWhatThePlayerSees) { GetParam().check(); }
INSTANTIATE_TEST_SUITE_P(Part1, Level2Walkers, ::testing::ValuesIn(kWalkers), RowName);

// ---- walkers ----

// The arrow platforms' walker as the upper level's script runs it: it turns
// just past x 1228 going right and x 1100 going left; shot down it breaks
// into four crawlers which set off at once, the first two at phases 75 and
// 71 of their bob table, the last two at 0 and 8, going right, left, right
// and left at 2, 3, 3 and 4 pixels a frame.
TEST_F(Level2, TheArrowWalkerTurnsAtItsColumnsAndBreaksIntoCrawlersThatSetOff) {
  using namespace objecttest;
  rows::DistinctTable(203, 80);
  const auto frame = [] {
    S(kArrowTouched) = 1;
    HeroAt(1045, 500);
    Level2Part1UpperZones();
    ClearBlockQueue();
  };
  frame();
  ASSERT_TRUE(Alive(5241));
  int turned[2] = {-1, -1};  // going right, going left
  for (int n = 0; n < 2000 && turned[1] < 0; ++n) {
    const int d = S(kWalkerDirection);
    frame();
    if (S(kWalkerDirection) != d) turned[d] = Xof(5241);
  }
  EXPECT_EQ(turned[0], 8 * 135 + 148 + 2);
  EXPECT_EQ(turned[1], 8 * 119 + 148 - 2);
  RunUntil([] { return Xof(5241) >= 1160; }, 200, frame);  // away from both ends
  S(kWalker) = 7;
  frame();
  EXPECT_EQ(S(kWalker), -1);
  const int phases[4] = {75, 71, 0, 8};
  const int steps[4] = {2, -3, 3, -4};
  for (int k = 0; k < 4; ++k) {
    SCOPED_TRACE(5249 + k);
    ASSERT_TRUE(Alive(5249 + k));
    EXPECT_EQ(Yof(5249 + k), 814 - 20 + 38 - Level2TableByte(203, phases[k]));
  }
  for (int k = 0; k < 4; ++k) EXPECT_EQ(PixelSteps(5249 + k, 2, frame), rows::Repeat(steps[k], 2)) << 5249 + k;
}

// Nothing in the level makes a bobber at an odd x; the routine's own rule.
TEST_F(Level2, MiniBobberAtAnOddXStartsOneUnitRight) {
  constexpr MiniBobberArgs kBobber{.key = 5126,
                                   .burst_key = 201,
                                   .x = 391,
                                   .y = 690,
                                   .direction_slot = kBobberDirectionFirst + 2,
                                   .phase_slot = kBobberPhaseFirst + 1,
                                   .speed = 1,
                                   .left_x = 402,
                                   .ignored1 = 637,
                                   .right_x = 450,
                                   .ignored2 = 700};
  // The bobber's hits follow its direction slot.
  constexpr Slot kHits = kBobber.direction_slot + 1;
  MiniBobber(kBobber);
  EXPECT_EQ(SpriteX[FindSprite(5126)], 392);
  S(kHits) = 5;
  MiniBobber(kBobber);
  EXPECT_EQ(S(kHits), 999);
  EXPECT_GE(FindSprite(201), 0);
}

}  // namespace
}  // namespace level2test
