// Level 2 part 2's creatures and hazards: the hoppers, the sine walkers, the
// circuit walker and its pacing fragments, the patrols and the flickering
// hazards, with the cases that show their timing and their ends.
#include <vector>

#include "levels_common/object_watch.h"
#include "part2_fixture.h"

namespace level2test {
namespace {

using namespace objecttest;

TEST_F(Part2, ASputteringHazardShowsInBurstsWithTestArguments) {
  constexpr Slot kCycle = kFlickerHazardFirst;
  HeroAt(0, 0);
  std::vector<int> shown;
  for (int n = 1; n <= 83; ++n) {
    Level2FlickerHazardSputter(5400, 5401, 500, 700, 730, 40, 44, kCycle);
    if (Alive(5400) && Alive(5401)) shown.push_back(n);
    Reap();
  }
  std::vector<int> want;
  for (int n : {1, 2, 11, 12, 13, 19, 20, 21, 26, 27, 28}) want.push_back(n);
  for (int n = 38; n <= 43; ++n) want.push_back(n);
  EXPECT_EQ(shown, want);
  Level2FlickerHazardSputter(5400, 5401, 500, 700, 730, 40, 44, kCycle);
  EXPECT_EQ(S(kCycle), 0);  // the cycle starts again
}

TEST_F(Part2, ASteadyHazardShows43FramesAndHides40WithTestArguments) {
  constexpr Slot kCycle = kFlickerHazardFirst;
  HeroAt(0, 0);
  int shown = 0, hidden = 0;
  for (int n = 1; n <= 84; ++n) {
    Level2FlickerHazard(5400, 5401, 500, 700, 730, 40, 44, kCycle);
    if (S(kCycle) == 0) continue;
    (Alive(5400) ? shown : hidden) += 1;
  }
  EXPECT_EQ(shown, 43);
  EXPECT_EQ(hidden, 40);
  EXPECT_EQ(SpriteFineX[FindSprite(5400)], 2);
}

// Each sprite of a hazard pair costs 30 on its own.
TEST_F(Part2, EitherSpriteOfAHazardHurtsWithTestArguments) {
  constexpr Slot kCycle = kFlickerHazardFirst;
  for (int y : {700, 800}) {
    ResetSpriteTable();
    S(kCycle) = 0;
    Energy = 5000;
    HeroAt(500 - 66, y - 80);  // the hero's box over the sprite at (500, y)
    Level2FlickerHazard(5400, 5401, 500, 700, 800, 40, 44, kCycle);
    EXPECT_EQ(Energy, 4970) << y;
  }
}

// A sine walker on the test's own keys (5400..5402) and bursts (239, 240).
void TestSineWalker() { SineWalker(5400, kWalkerAHits, kWalkerAState, 239, 240); }

TEST_F(Part2, SineWalkersEndShotDownOrAtTheirLimitWithTestArguments) {
  struct Case {
    int x, hits, want;
  } cases[] = {{2315, 3, -2}, {2314, 3, -1}, {2314, 0, 0}, {2313, 0, -1}};
  for (const Case& c : cases) {
    ResetSpriteTable();
    HeroAt(0, 0);
    S(kWalkerAHits) = 0;
    S(kWalkerAState) = 0;
    TestSineWalker();
    ASSERT_EQ(SpriteX[FindSprite(5400)], 2706);
    SpriteX[FindSprite(5400)] = c.x;
    S(kWalkerAHits) = c.hits;
    TestSineWalker();
    if (c.want == 0) {
      EXPECT_EQ(S(kWalkerAState), 1) << c.x;  // walked on
      EXPECT_EQ(SpriteY[FindSprite(5401)], SpriteY[FindSprite(5400)] + 9);
    } else {
      EXPECT_EQ(S(kWalkerAState), c.want) << c.x << "/" << c.hits;
      EXPECT_FALSE(Alive(5400));
    }
  }
}

// The extra springs from the shot-down walker, rises, falls to the floor,
// bounces once and rests there; a walker that walked off gives none. The
// walker on the test's own key, 5400 (the level's is 5293).
TEST_F(Part2, TheWalkersExtraSpringsBouncesAndRestsWithTestArguments) {
  const auto drop = [] { WalkerExtraDrop(5400, kWalkerEHits, 4, kWalkerExtraDrop, kWalkerExtraSide); };
  HeroAt(0, 0);
  Sprite(5400, 2450, 820, 32, 32);
  S(kWalkerEHits) = 3;
  drop();
  ASSERT_GE(ExtraSpriteIndex(4), 0);
  EXPECT_EQ(SpriteY[ExtraSpriteIndex(4)], 822);
  EXPECT_EQ(S(kWalkerExtraSide), 0);
  int top = 822, frames = 0, landed = 0;
  std::vector<int> track;
  while (S(kWalkerExtraDrop) < 1000 && frames < 500) {
    drop();
    ++frames;
    track.push_back(SpriteY[ExtraSpriteIndex(4)]);
    top = std::min(top, SpriteY[ExtraSpriteIndex(4)]);
    if (!landed && S(kWalkerExtraDrop) == 500) landed = frames;
  }
  EXPECT_EQ(S(kWalkerExtraDrop), 1000);
  EXPECT_EQ(SpriteY[ExtraSpriteIndex(4)], 876);
  EXPECT_LT(top, 822 - 20);
  EXPECT_GT(landed, 0);
  // Up 4, 3, 2 and 1 lines a frame, down 1, 2, 3 and then 4 to the floor;
  // the bounce up 3, 2, 1 and down 1, 2, 3 until 3 more lines would reach
  // the floor, where it rests.
  std::vector<int> want = {818, 814, 810, 807, 804, 802, 800, 799, 799, 800,
                           801, 803, 805, 807, 809, 812, 815, 818, 821};
  for (int y = 825; y <= 873; y += 4) want.push_back(y);
  for (int y : {876, 873, 870, 867, 865, 863, 861, 860, 859, 859, 860, 862, 864, 867, 870, 876}) want.push_back(y);
  EXPECT_EQ(track, want);
  // Walked off: no walker sprite when the extra is due.
  ResetSpriteTable();
  PlacedExtraCount = 0;
  S(kWalkerExtraDrop) = 0;
  drop();
  EXPECT_EQ(S(kWalkerExtraDrop), -1);
}

// The circuit walker and its fragments as the part script calls them, run
// by hand.
TEST_F(Part2, TheCircuitWalkerBreaksIntoPacingFragmentsWithTestArguments) {
  HeroAt(0, 0);
  const int bursts[5] = {201, 202, 203, 204, 205};
  const int fragments[4] = {5354, 5355, 5356, 5357};
  // The fragments' (direction, phase, hits) slots, the phase slots apart.
  constexpr Slot q = kQuartetSlots;
  const Slot slots[12] = {q, q + 1, q + 2, q + 3, q + 4, q + 5, q + 6, q + 7, q + 8, q + 9, q + 10, q + 11};
  const Slot phases[4] = {slots[1], slots[4], slots[7], slots[10]};
  constexpr Slot kLegs = kCircuitWalkerLeg, kHits = kQuartet;  // the walker's
  BigWalkerCircuit(5350, kLegs, kHits, bursts, fragments, phases);
  ASSERT_EQ(SpriteX[FindSprite(5350)], 2672);
  // It walks its legs: right, down and up, right, left, down and up, left.
  std::vector<int> legs{0};
  for (int n = 0; n < 3000; ++n) {
    BigWalkerCircuit(5350, kLegs, kHits, bursts, fragments, phases);
    if (S(kLegs) != legs.back()) legs.push_back(S(kLegs));
    if (legs.size() > 9) break;
  }
  EXPECT_EQ(legs, (std::vector<int>{0, 1, 2, 3, 4, 6, 7, 8, 0, 1}));
  S(kHits) = 7;
  BigWalkerCircuit(5350, kLegs, kHits, bursts, fragments, phases);
  EXPECT_EQ(S(kHits), -1);
  EXPECT_EQ(S(slots[1]), 75);
  EXPECT_EQ(S(slots[4]), 71);
  EXPECT_EQ(S(slots[0]), 1);
  EXPECT_EQ(S(slots[3]), 0);
  for (int k : fragments) EXPECT_GE(FindSprite(k), 0);
  const int frag_bursts[4] = {206, 207, 208, 209};
  PacingQuartet(fragments, slots, 316, 330, 53, frag_bursts);
  EXPECT_EQ(S(slots[1]), 0);  // past 49: back to the table's start
  EXPECT_EQ(S(slots[4]), 0);
  S(slots[2]) = 4;
  PacingQuartet(fragments, slots, 316, 330, 53, frag_bursts);
  EXPECT_EQ(S(slots[2]), -1);
  EXPECT_FALSE(Alive(5354));
  EXPECT_GE(FindSprite(206), 0);
}

TEST_F(Part2, PartTwoTilesChangeEveryTenFrames) {
  S(kTargetCounter) = 39;
  std::vector<std::pair<int, int>> changed;
  for (int n = 0; n < 40; ++n) {
    const int before = BlockReplaceCount;
    Level2Part2AnimateTiles();
    if (BlockReplaceCount != before) changed.push_back({n, S(kTargetCounter)});
  }
  ASSERT_EQ(changed.size(), 20u);  // five places, four frames each
  EXPECT_EQ(changed.front(), std::make_pair(0, 0));
  EXPECT_EQ(changed[4], std::make_pair(4, 4));
  EXPECT_EQ(changed[5], std::make_pair(10, 10));
}

TEST_F(Part2, UncalledPatrolsKeepToTheirRectangles) {
  Sprite(5066, 2666, 780);
  int x_min = 9999, x_max = 0, y_min = 9999, y_max = 0;
  for (int n = 0; n < 1000; ++n) {
    LoopPatrol();
    const int i = FindSprite(5066);
    x_min = std::min(x_min, SpriteX[i]);
    x_max = std::max(x_max, SpriteX[i]);
    y_min = std::min(y_min, SpriteY[i]);
    y_max = std::max(y_max, SpriteY[i]);
  }
  EXPECT_EQ(x_min, 2666);
  EXPECT_EQ(x_max, 2798);
  EXPECT_EQ(y_min, 780);
  EXPECT_GE(y_max, 862);
  Sprite(5400, 100, 100);
  for (int n = 0; n < 200; ++n) BouncingPair(5400, 5401, 90, 90, 130, 120, kBouncingPairA, kBouncingPairB);
  const int i = FindSprite(5400);
  EXPECT_GE(SpriteX[i], 88);
  EXPECT_LE(SpriteX[i], 132);
  EXPECT_GE(SpriteY[i], 88);
  EXPECT_LE(SpriteY[i], 122);
}

// Each of part 2's five animated places (columns 160, 167, 173, 181 and 200
// of row 20) shows the blocks 93, 92, 94 and 92 of sheet 5 in turn, each for
// ten frames, the places one frame apart.
TEST_F(Part2, PartTwoTilesShowTheirFourBlocksInTurn) {
  const int columns[5] = {160, 167, 173, 181, 200};
  using Change = std::pair<int, std::pair<int, int>>;  // counter, (sheet, tile)
  std::vector<Change> seen[5];
  for (auto& s : seen) s.push_back({-1, {0, 0}});
  S(kTargetCounter) = 39;
  for (int n = 0; n < 40; ++n) {
    Level2Part2AnimateTiles();
    ClearBlockQueue();
    for (int k = 0; k < 5; ++k)
      if (seen[k].empty() || seen[k].back().second != Cell(columns[k], 20))
        seen[k].push_back({S(kTargetCounter), Cell(columns[k], 20)});
  }
  for (int k = 0; k < 5; ++k) {
    SCOPED_TRACE(columns[k]);
    const std::vector<Change> want = {
        {-1, {0, 0}}, {k, {5, 93}}, {10 + k, {5, 92}}, {20 + k, {5, 94}}, {30 + k, {5, 92}}};
    EXPECT_EQ(seen[k], want);
  }
}

// A flickering hazard's two flames stand still at their place (x 2378, y 815
// and 838) while it burns: 43 frames of its count of 44, then it is out for
// the rest of its cycle of 84 frames, and burns again.
TEST_F(Part2, AFlickeringHazardsFlamesStandStillWhileItBurns) {
  const auto frame = [] {
    Level2FlickerHazard(5598, 5599, 2378, 815, 838, 40, 44, kFlickerHazardFirst);
    objecttest::Reap();
  };
  int first_x = -1, burnt = 0, back = -1;
  for (int n = 1; n <= 100; ++n) {
    frame();
    const bool alive = objecttest::Alive(5598) && objecttest::Alive(5599);
    if (!alive) continue;
    if (n > 44 && back < 0) back = n;
    if (n > 44) continue;
    ++burnt;
    if (first_x < 0) first_x = objecttest::PixelX(5598);
    EXPECT_EQ(objecttest::PixelX(5598), first_x) << n;
    EXPECT_EQ(objecttest::PixelX(5599), first_x) << n;
    EXPECT_EQ(Yof(5598), 815) << n;
    EXPECT_EQ(Yof(5599), 838) << n;
  }
  EXPECT_EQ(first_x, 2 * 2378 + 2);
  EXPECT_EQ(burnt, 43);
  EXPECT_EQ(back, 85);
}

using namespace objecttest;
using namespace part2;
using namespace rows;

// A hopper pair of the part script: where the hero stands for it, its keys
// and slots, where the script makes each hopper, the x it turns at on each
// side and its base line; its table's slot, the line above the base, the
// phase's wrap and the second hopper's start.
struct Hopping {
  const char* what;
  int hero_x, hero_y;
  int a, b;
  Slot slot_a, slot_b, flag_slot;
  int a_x, a_y, b_x, b_y, left_x, right_x, base_y;
  int table, height, wrap, b_phase;
};

void WalkerFrame() { TestSineWalker(); }

constexpr Slot q = kQuartetSlots;
constexpr int kBursts[5] = {201, 202, 203, 204, 205};
constexpr int kFragments[4] = {5354, 5355, 5356, 5357};
constexpr Slot kPhases[4] = {q + 1, q + 4, q + 7, q + 10};
void CircuitFrame() { BigWalkerCircuit(5350, kCircuitWalkerLeg, kQuartet, kBursts, kFragments, kPhases); }
void PacerFrame() { PacingEnemy(5354, q, q + 1, q + 2, 316, 330, 53, 3, 206); }

// The part script past its helicopters with the walkers' pick given, energy
// to spare.
void WalkersPicked(int pick) {
  Level2FirstCallFlag = 1;
  S(kHelisAway) = 1;
  V(kPickPart2Walkers) = pick;
  EnergyToSpare();
}
// A frame of the part script with the view at (2450, 700), the hero left of
// the walkers' way.
void WalkersFrame() {
  EdgeXAbsPos = 2450;
  EdgeYAbsPos = 700;
  Part2ScriptFrame();
}

// ---- the part 2 table ----

const ObjectRow kCreatures[] = {
    {"hoppers_pace_a_pixel_a_frame_on_their_table_out_of_step",
     [] {
       const Hopping pairs[] = {
           {"wall hoppers", 1660, 242, 5060, 5061, kHopperA1Direction, kHopperA2Direction, kHoppersAMoved, 1880, 310,
            1860, 290, 1860, 1908, 301, 206, 19, 50, 20},
           {"floor hoppers", 2480, 700, 5064, 5065, kFloorHopper1Direction, kFloorHopper2Direction, kFloorHoppersMoved,
            2520, 810, 2530, 850, 2500, 2532, 821, 207, 43, 40, 40},
       };
       for (const Hopping& h : pairs) {
         SCOPED_TRACE(h.what);
         ResetSpriteTable();
         ClearScriptSlots();
         Level2FirstCallFlag = 1;
         S(kHelisAway) = 1;
         V(kPickPart2Walkers) = 0;
         EdgeXAbsPos = h.hero_x;
         EdgeYAbsPos = h.hero_y;
         EXPECT_TRUE(CreatedAll(Changes(Part2ScriptFrame), {h.a, h.b}));
         EXPECT_EQ((objecttest::Place{Xof(h.a), Yof(h.a)}), (objecttest::Place{h.a_x, h.a_y}));
         EXPECT_EQ((objecttest::Place{Xof(h.b), Yof(h.b)}), (objecttest::Place{h.b_x, h.b_y}));
         EXPECT_EQ(ImageSlotOf(h.a), 163);
         EXPECT_EQ(ImageSlotOf(h.b), 163);
         const int a = h.a;
         const Slot slot_a = h.slot_a;
         Part2ScriptFrame();
         EXPECT_EQ(S(h.slot_b + 1), h.b_phase + 1 >= h.wrap ? 0 : h.b_phase + 1) << "the second hops out of step";
         EXPECT_EQ(S(h.flag_slot), 1);
         EXPECT_EQ(PixelSteps(a, 3, Part2ScriptFrame), Repeat(1, 3));
         RunUntil([slot_a] { return S(slot_a) == 1; }, 100, Part2ScriptFrame);
         EXPECT_EQ(Xof(a), h.right_x) << "turns at its right end";
         EXPECT_EQ(PixelSteps(a, 3, Part2ScriptFrame), Repeat(-1, 3));
         for (int n = 0; n < h.wrap + 5; ++n) {
           Part2ScriptFrame();
           EXPECT_EQ(Yof(a), h.base_y + h.height - Level2TableByte(h.table, S(slot_a + 1)));
           EXPECT_LT(S(slot_a + 1), h.wrap);
         }
         RunUntil([slot_a] { return S(slot_a) == 0; }, 100, Part2ScriptFrame);
         EXPECT_EQ(Xof(a), h.left_x) << "turns at its left end";
         EXPECT_EQ(PixelSteps(a, 3, Part2ScriptFrame), Repeat(1, 3));
       }
     }},
    {"sine_walker_walks_2_pixels_a_frame_on_its_table_and_hurts_on_test_arguments",
     [] {
       HeroFarBelow();
       EXPECT_EQ(Changes(WalkerFrame).created, Keys({5400, 5401, 5402}));
       EXPECT_EQ(Xof(5400), 2706);
       EXPECT_EQ(Yof(5400), 828);
       EXPECT_EQ(Xof(5401), 2698);
       EXPECT_EQ(Yof(5402), 854);
       EXPECT_EQ(PixelSteps(5400, 3, WalkerFrame), Repeat(-2, 3));
       EXPECT_EQ(PixelSteps(5402, 2, WalkerFrame), Repeat(-2, 2));
       for (int n = 0; n < 70; ++n) {
         WalkerFrame();
         const int p = S(kWalkerAState);
         ASSERT_GE(p, 1);
         ASSERT_LE(p, 60);
         EXPECT_EQ(Yof(5400), 828 + Level2TableByte(200, p - 1));
         EXPECT_EQ(Yof(5401), Yof(5400) + 9);
         EXPECT_EQ(Yof(5402), Yof(5400) + 26);
       }
       SpriteY[FindSprite(5401)] += 300;  // only the body where the hero is
       HeroOver(5400);
       EXPECT_EQ(EnergyLost(WalkerFrame), 50);
     }},
    {"circuit_walker_goes_its_legs_and_hurts_40_a_frame_on_test_arguments",
     [] {
       HeroFarBelow();
       EXPECT_EQ(Changes(CircuitFrame).created, Keys({5350, 5351, 5352, 5353}));
       EXPECT_EQ(Xof(5351), 2688);
       EXPECT_EQ(Yof(5352), 820);
       EXPECT_EQ(PixelSteps(5350, 3, CircuitFrame), Repeat(1, 3));
       EXPECT_EQ(PixelSteps(5353, 2, CircuitFrame), Repeat(1, 2));
       RunUntil([] { return S(kCircuitWalkerLeg) == 1; }, 200, CircuitFrame);
       EXPECT_GT(Xof(5350), 2716);
       const int y = Yof(5350);
       EXPECT_EQ(YTrack(5350, 3, CircuitFrame), (Ints{y + 2, y + 4, y + 6})) << "down";
       RunUntil([] { return S(kCircuitWalkerLeg) == 2; }, 200, CircuitFrame);
       EXPECT_GT(Yof(5350), 844);
       const int low = Yof(5350);
       EXPECT_EQ(YTrack(5350, 2, CircuitFrame), (Ints{low - 2, low - 4})) << "up";
       // Standing on two parts at once still costs 40 a frame.
       EdgeXAbsPos = Xof(5350) - 45;
       EdgeYAbsPos = Yof(5350) - 80;
       EXPECT_EQ(EnergyLost(CircuitFrame), 40);
     }},
    {"pacing_fragment_goes_its_speed_on_its_table_and_bursts_on_test_arguments",
     [] {
       HeroFarBelow();
       PutSprite(5354, 2700, 860, 32, 32);
       S(q) = 0;
       S(q + 1) = 0;
       EXPECT_EQ(PixelSteps(5354, 3, PacerFrame), Repeat(-3, 3));
       for (int n = 0; n < 60; ++n) {
         const int p = S(q + 1);
         PacerFrame();
         EXPECT_EQ(Yof(5354), 16 * 53 + 16 - 2 * Level2TableByte(206, p)) << p;
       }
       S(q) = 1;
       EXPECT_EQ(PixelSteps(5354, 2, PacerFrame), Repeat(3, 2));
       HeroOver(5354);
       EXPECT_EQ(EnergyLost(PacerFrame), 25);
       HeroFarBelow();
       const int x = Xof(5354);
       S(q + 2) = 4;
       const Change c = Changes(PacerFrame);
       EXPECT_EQ(c.created, Keys({206}));
       EXPECT_EQ(c.removed, Keys({5354}));
       EXPECT_LE(std::abs(Xof(206) - x), 2);
       EXPECT_EQ(S(q + 2), -1);
     }},
    {"sine_walkers_come_in_turn_and_burst_at_their_third_hit_with_their_own_bursts",
     [] {
       // The part script's five sine walkers, the hero left of their way.
       WalkersPicked(1);
       const auto frame = WalkersFrame;
       struct Walker {
         int key;
         Slot hits;
         int burst1, burst2;
       };
       const Walker walkers[] = {{5281, kWalkerAHits, 229, 230},
                                 {5284, kWalkerBHits, 231, 232},
                                 {5287, kWalkerCHits, 233, 234},
                                 {5290, kWalkerDHits, 235, 236},
                                 {5293, kWalkerEHits, 237, 238}};
       for (const Walker& w : walkers) {
         SCOPED_TRACE(w.key);
         const int key = w.key;
         RunUntil([key] { return Alive(key); }, 200, frame);
         ASSERT_TRUE(Alive(key));
         S(w.hits) = 2;
         frame();
         ASSERT_TRUE(Alive(key)) << "two hits stand";
         S(w.hits) = 3;
         EXPECT_TRUE(CreatedAll(Changes(frame), {w.burst1, w.burst2}));
         EXPECT_FALSE(Alive(key));
       }
     }},
    {"circuit_walker_breaks_at_its_seventh_hit_into_fragments_that_burst_at_their_fourth",
     [] {
       // The walker and its fragments as the part script runs them, the
       // hero left of their way.
       WalkersPicked(0);
       const auto frame = WalkersFrame;
       EXPECT_TRUE(CreatedAll(Changes(frame), {5350, 5351, 5352, 5353}));
       S(kQuartet) = 6;
       frame();
       for (int key = 5350; key <= 5353; ++key) EXPECT_TRUE(Alive(key)) << "six hits stand";
       S(kQuartet) = 7;
       const Change broken = Changes(frame);
       EXPECT_TRUE(CreatedAll(broken, {201, 202, 203, 204, 205, 5354, 5355, 5356, 5357}));
       EXPECT_EQ(broken.removed, Keys({5350, 5351, 5352, 5353}));
       for (int f = 0; f < 4; ++f) {
         SCOPED_TRACE(5354 + f);
         const int key = 5354 + f;
         const Slot phase = q + 3 * f + 1, hits = q + 3 * f + 2;
         const int p = S(phase);
         S(hits) = 3;
         frame();
         ASSERT_TRUE(Alive(key)) << "three hits stand";
         EXPECT_EQ(Yof(key), 16 * 53 + 16 - 2 * Level2TableByte(206, p)) << "on row 53";
         S(hits) = 4;
         EXPECT_TRUE(CreatedAll(Changes(frame), {206 + f}));
         EXPECT_FALSE(Alive(key));
       }
     }},
    {"pacing_fragments_turn_just_past_their_columns",
     [] {
       // The broken circuit walker's fragments as the part script runs
       // them, on columns 316..330: each of the four (2, 3, 3 and 4 pixels
       // a frame) turns in the frame its x goes below 2676 going left, or
       // above 2788 going right.
       Level2FirstCallFlag = 1;
       S(kHelisAway) = 1;
       V(kPickPart2Walkers) = 0;
       S(kQuartet) = -1;
       const auto frame = [] {
         EdgeXAbsPos = 2450;
         EdgeYAbsPos = 700;
         Part2ScriptFrame();
       };
       for (int f = 0; f < 4; ++f) PutSprite(5354 + f, 2700, 800, 32, 32);
       for (int f = 0; f < 4; ++f) {
         SCOPED_TRACE(5354 + f);
         const Slot d = q + 3 * f;
         int turns = 0;
         for (int n = 0; n < 400 && turns < 2; ++n) {
           const int before = Xof(5354 + f), was = S(d);
           frame();
           if (S(d) == was) continue;
           ++turns;
           if (was == 0) {
             EXPECT_GE(before, 8 * 316 + 148);
             EXPECT_LT(Xof(5354 + f), 8 * 316 + 148);
           } else {
             EXPECT_LE(before, 8 * 330 + 148);
             EXPECT_GT(Xof(5354 + f), 8 * 330 + 148);
           }
         }
         EXPECT_EQ(turns, 2);
       }
     }},
};

class Level2Part2Creatures : public Part2Rows {};
TEST_P(Level2Part2Creatures, DoesWhatThePlayerSees) { GetParam().check(); }
INSTANTIATE_TEST_SUITE_P(Part2, Level2Part2Creatures, ::testing::ValuesIn(kCreatures), RowName);

}  // namespace
}  // namespace level2test
