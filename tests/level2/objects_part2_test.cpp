// Level 2's second part, creature by creature, as the player sees it: how
// the hoppers hop, how the sine walkers and the circuit walker go, what
// touching them costs and what they leave. One row a routine; each row calls
// the routine with the part script's arguments.
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "level2_fixture.h"
#include "levels_common/object_watch.h"
#include "object_rows.h"
#include "platform/arena.h"

namespace level2test {
namespace {

using namespace objecttest;
using namespace rows;

// Each instance runs one ObjectRow's check on a level 2 fixture whose setup has already run.
class Level2Part2Objects : public Level2, public ::testing::WithParamInterface<ObjectRow> {
 protected:
  // The base setup runs first, then the hero is put on foot at a level start. SpeedFactor is
  // assigned last, so 1 is the value every row starts from.
  void SetUp() override {
    Level2::SetUp();
    HeroOnFootAtALevelStart(2, 5000);
    SpeedFactor = 1;
  }
};

// Five bursts of a crashed helicopter at x, around the line.
void ExpectBursts(std::initializer_list<int> keys, int x, int line) {
  // Offsets {dx, dy} of each burst from x and the line, in key order; for example the third key
  // must sit at x + 20, line - 4. The loop indexes this five-row table by key count, so at most
  // five keys may be passed.
  const int at[5][2] = {{8, 0}, {16, 2}, {20, -4}, {16, 6}, {20, 10}};
  int n = 0;
  for (int key : keys) {
    EXPECT_EQ(Xof(key), x + at[n][0]) << key;
    EXPECT_EQ(Yof(key), line + at[n][1]) << key;
    ++n;
  }
}

// A hopper pair of the part script: where the hero stands for it, its keys
// and slots, where the script makes each hopper, the x it turns at on each
// side and its base line; its table's slot, the line above the base, the
// phase's wrap and the second hopper's start.
struct Hopping {
  // Label shown through SCOPED_TRACE, so a failure names the pair.
  const char* what;
  // Written to EdgeXAbsPos and EdgeYAbsPos before the creating frame.
  int hero_x, hero_y;
  // Sprite keys of the first and second hopper; only the first is followed frame by frame.
  int a, b;
  // A direction slot reads 0 while its hopper moves right and 1 after it has turned at its right
  // end, and the slot just after it holds the phase. The flag slot must read 1 after the second
  // frame.
  Slot slot_a, slot_b, flag_slot;
  int a_x, a_y, b_x, b_y, left_x, right_x, base_y;
  // The phase stays below wrap and goes to 0 when it reaches it; b_phase is the second hopper's
  // phase before its first step.
  int table, height, wrap, b_phase;
};

// A frame of the part script.
void Part2Frame() {
  // One frame of the script, followed by ClearBlockQueue and Reap in that order.
  Level2Part2();
  ClearBlockQueue();
  Reap();
}

void WalkerFrame() { SineWalker(5281, kWalkerAHits, kWalkerAState, 229, 230); }

// Each pacing fragment f uses three quartet slots from q + 3f: its direction, then its phase, then
// a third slot that the burst check drives. kPhases lists the phase slot of each of the four.
constexpr Slot q = kQuartetSlots;
constexpr int kBursts[5] = {201, 202, 203, 204, 205};
constexpr int kFragments[4] = {5354, 5355, 5356, 5357};
constexpr Slot kPhases[4] = {q + 1, q + 4, q + 7, q + 10};
void CircuitFrame() { BigWalkerCircuit(5350, kCircuitWalkerLeg, kQuartet, kBursts, kFragments, kPhases); }
// Fragment 5354 runs on slots q, q + 1 and q + 2 between columns 316 and 330. The 3 matches the
// 3-pixel steps and the 53 matches the line in the height check below.
void PacerFrame() { PacingEnemy(5354, q, q + 1, q + 2, 316, 330, 53, 3, 206); }

// Each row pairs a test name with a check lambda; RowName turns the name into the instance's name.
const ObjectRow kRows[] = {
    {"HoppersPaceAPixelAFrameOnTheirTableOutOfStep",
     [] {
       const Hopping pairs[] = {
           {"wall hoppers", 1660, 242, 5060, 5061, kHopperA1Direction, kHopperA2Direction, kHoppersAMoved, 1880, 310,
            1860, 290, 1860, 1908, 301, 206, 19, 50, 20},
           {"floor hoppers", 2480, 700, 5064, 5065, kFloorHopper1Direction, kFloorHopper2Direction, kFloorHoppersMoved,
            2520, 810, 2530, 850, 2500, 2532, 821, 207, 43, 40, 40},
       };
       // Every pass wipes the sprites and the script slots, so the floor pair is made from scratch
       // rather than from the wall pair's leftovers.
       for (const Hopping& h : pairs) {
         SCOPED_TRACE(h.what);
         ResetSpriteTable();
         for (int i = 0; i < kScriptSlotCount; ++i) ScriptSlots[i] = 0;
         Level2FirstCallFlag = 1;
         S(kHelisAway) = 1;
         V(kPickPart2Walkers) = 0;
         EdgeXAbsPos = h.hero_x;
         EdgeYAbsPos = h.hero_y;
         // The very first frame must make both hoppers at the script's places, each with image
         // slot 163.
         EXPECT_TRUE(CreatedAll(Changes(Part2Frame), {h.a, h.b}));
         EXPECT_EQ((objecttest::Place{Xof(h.a), Yof(h.a)}), (objecttest::Place{h.a_x, h.a_y}));
         EXPECT_EQ((objecttest::Place{Xof(h.b), Yof(h.b)}), (objecttest::Place{h.b_x, h.b_y}));
         EXPECT_EQ(ImageSlotOf(h.a), 163);
         EXPECT_EQ(ImageSlotOf(h.b), 163);
         const int a = h.a;
         const Slot slot_a = h.slot_a;
         Part2Frame();
         // For the floor pair, 40 + 1 reaches the wrap of 40, so the phase becomes 0; for the wall
         // pair, 20 + 1 = 21 stays below 50.
         EXPECT_EQ(S(h.slot_b + 1), h.b_phase + 1 >= h.wrap ? 0 : h.b_phase + 1) << "the second hops out of step";
         EXPECT_EQ(S(h.flag_slot), 1);
         // With direction 0 the first hopper moves +1 pixel in each of three frames.
         EXPECT_EQ(PixelSteps(a, 3, Part2Frame), Repeat(1, 3));
         // Runs up to 100 frames until the direction slot flips to 1; the wall hopper must then
         // stand at 1908.
         RunUntil([slot_a] { return S(slot_a) == 1; }, 100, Part2Frame);
         EXPECT_EQ(Xof(a), h.right_x) << "turns at its right end";
         EXPECT_EQ(PixelSteps(a, 3, Part2Frame), Repeat(-1, 3));
         // Running wrap + 5 frames makes the phase wrap at least once. Throughout, y is the base
         // line plus height minus the table byte: for the wall pair a byte of 0 gives 301 + 19 =
         // 320.
         for (int n = 0; n < h.wrap + 5; ++n) {
           Part2Frame();
           EXPECT_EQ(Yof(a), h.base_y + h.height - Level2TableByte(h.table, S(slot_a + 1)));
           EXPECT_LT(S(slot_a + 1), h.wrap);
         }
         // The flip back to 0 must happen exactly at left_x, after which the hopper steps +1
         // again.
         RunUntil([slot_a] { return S(slot_a) == 0; }, 100, Part2Frame);
         EXPECT_EQ(Xof(a), h.left_x) << "turns at its left end";
         EXPECT_EQ(PixelSteps(a, 3, Part2Frame), Repeat(1, 3));
       }
     }},
    {"SineWalkerWalks2PixelsAFrameOnItsTableAndHurts",
     [] {
       HeroFarBelow();
       // One frame makes all three parts of the walker.
       EXPECT_EQ(Changes(WalkerFrame).created, Keys({5281, 5282, 5283}));
       EXPECT_EQ(Xof(5281), 2706);
       EXPECT_EQ(Yof(5281), 828);
       EXPECT_EQ(Xof(5282), 2698);
       EXPECT_EQ(Yof(5283), 854);
       // Both the lead part and the last part move left by 2 pixels a frame.
       EXPECT_EQ(PixelSteps(5281, 3, WalkerFrame), Repeat(-2, 3));
       EXPECT_EQ(PixelSteps(5283, 2, WalkerFrame), Repeat(-2, 2));
       // Over 70 frames the state stays within 1..60 and picks table byte p - 1, so state 1 reads
       // byte 0. The other two parts keep to 9 and 26 lines below the lead part.
       for (int n = 0; n < 70; ++n) {
         WalkerFrame();
         const int p = S(kWalkerAState);
         ASSERT_GE(p, 1);
         ASSERT_LE(p, 60);
         EXPECT_EQ(Yof(5281), 828 + Level2TableByte(200, p - 1));
         EXPECT_EQ(Yof(5282), Yof(5281) + 9);
         EXPECT_EQ(Yof(5283), Yof(5281) + 26);
       }
       // Moving the second part 300 lines down leaves only the lead part over the hero; one frame
       // must then cost 50 energy.
       SpriteY[FindSprite(5282)] += 300;  // only the body where the hero is
       HeroOver(5281);
       EXPECT_EQ(EnergyLost(WalkerFrame), 50);
     }},
    {"CircuitWalkerGoesItsLegsAndHurts40AFrame",
     [] {
       HeroFarBelow();
       // The first frame makes the four parts of the circuit walker.
       EXPECT_EQ(Changes(CircuitFrame).created, Keys({5350, 5351, 5352, 5353}));
       EXPECT_EQ(Xof(5351), 2688);
       EXPECT_EQ(Yof(5352), 820);
       // On leg 0 the walker goes right 1 pixel a frame.
       EXPECT_EQ(PixelSteps(5350, 3, CircuitFrame), Repeat(1, 3));
       EXPECT_EQ(PixelSteps(5353, 2, CircuitFrame), Repeat(1, 2));
       // Leg 1 begins only once x is past 2716, and it goes down 2 lines a frame.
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
    {"PacingFragmentGoesItsSpeedOnItsTableAndBursts",
     [] {
       HeroFarBelow();
       // The fragment is placed by hand; direction 0 with phase 0 must give -3 pixels a frame.
       PutSprite(5354, 2700, 860, 32, 32);
       S(q) = 0;
       S(q + 1) = 0;
       EXPECT_EQ(PixelSteps(5354, 3, PacerFrame), Repeat(-3, 3));
       for (int n = 0; n < 60; ++n) {
         // The phase is read before the frame runs, because y is expected from that phase: a byte
         // of 0 puts the fragment at 16 * 53 + 16 = 864.
         const int p = S(q + 1);
         PacerFrame();
         EXPECT_EQ(Yof(5354), 16 * 53 + 16 - 2 * Level2TableByte(206, p)) << p;
       }
       // Flipping the direction to 1 turns the steps to +3.
       S(q) = 1;
       EXPECT_EQ(PixelSteps(5354, 2, PacerFrame), Repeat(3, 2));
       HeroOver(5354);
       EXPECT_EQ(EnergyLost(PacerFrame), 25);
       HeroFarBelow();
       const int x = Xof(5354);
       // A value of 4 in the third slot makes this frame remove the fragment, make burst 206
       // within 2 pixels of its x and leave the slot at -1.
       S(q + 2) = 4;
       const Change c = Changes(PacerFrame);
       EXPECT_EQ(c.created, Keys({206}));
       EXPECT_EQ(c.removed, Keys({5354}));
       EXPECT_LE(std::abs(Xof(206) - x), 2);
       EXPECT_EQ(S(q + 2), -1);
     }},
    {"PacingFragmentsTurnJustPastTheirColumns",
     [] {
       // The broken circuit walker's fragments as the part script runs
       // them, on columns 316..330: each of the four (2, 3, 3 and 4 pixels
       // a frame) turns in the frame its x goes below 2676 going left, or
       // above 2788 going right.
       Level2FirstCallFlag = 1;
       S(kHelisAway) = 1;
       V(kPickPart2Walkers) = 0;
       // A quartet value of -1 lets the script run the four hand-placed fragments.
       S(kQuartet) = -1;
       // The hero is reset before every frame, so a moving hero cannot shift where the fragments
       // turn.
       const auto frame = [] {
         EdgeXAbsPos = 2450;
         EdgeYAbsPos = 700;
         Part2Frame();
       };
       for (int f = 0; f < 4; ++f) PutSprite(5354 + f, 2700, 800, 32, 32);
       for (int f = 0; f < 4; ++f) {
         SCOPED_TRACE(5354 + f);
         // d is fragment f's direction slot; a change in it counts as a turn.
         const Slot d = q + 3 * f;
         int turns = 0;
         // Stops after two turns or 400 frames, whichever comes first; exactly two turns are
         // required.
         for (int n = 0; n < 400 && turns < 2; ++n) {
           const int before = Xof(5354 + f), was = S(d);
           frame();
           if (S(d) == was) continue;
           ++turns;
           // While moving left the turn comes in the frame x drops below 8 * 316 + 148 = 2676;
           // while moving right, in the frame x rises above 8 * 330 + 148 = 2788.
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
    {"FirstPairKeepsPaceWithTheViewThenPartsAndSweepsRight",
     [] {
       V(kPickHeliMode) = 1;
       EdgeXAbsPos = 900;
       HeroFarBelow();
       // After one call the first helicopter's PixelX is 2 * (900 + 146) - 2 = 2090.
       Level2HeliPathMode();
       EXPECT_EQ(PixelX(5511), 2 * (900 + 146) - 2) << "made ahead of the view, one step flown";
       EXPECT_EQ(Xof(5512) - Xof(5511), 16);
       EXPECT_EQ(Yof(5511), 268);
       EXPECT_EQ(Yof(5514), 297);
       EXPECT_EQ(PixelSteps(5511, 3, Level2HeliPathMode), Repeat(0, 3)) << "with the scroll";
       // From path frame 69 onward A climbs and B sinks, one line each per frame.
       RunUntil([] { return S(kHeliPathFrame) == 69; }, 100, Level2HeliPathMode);
       EXPECT_EQ(YTrack(5511, 3, Level2HeliPathMode), (Ints{267, 266, 265})) << "A climbs";
       EXPECT_EQ(YTrack(5514, 2, Level2HeliPathMode), (Ints{301, 302})) << "B sinks";
       // By frame 117 each is 48 lines from its start, 220 and 345, and A's steps become 4.
       RunUntil([] { return S(kHeliPathFrame) == 117; }, 100, Level2HeliPathMode);
       EXPECT_EQ(Yof(5511), 268 - 48);
       EXPECT_EQ(Yof(5514), 297 + 48);
       EXPECT_EQ(PixelSteps(5511, 2, Level2HeliPathMode), Repeat(4, 2)) << "ahead of the scroll";
     }},
    {"FirstPairFollowsItsTablePathMirroredThenChasesBackIntoPlace",
     [] {
       // Path tables that change every step: heights and x offsets.
       auto table = [](int slot, int (*value)(int)) {
         // A 200-byte block of signed values is installed as image slot 198 or 199, in place of
         // the level's tables.
         std::uint8_t* bytes = HeapBlockAlloc(200);
         for (int i = 0; i < 200; ++i) bytes[i] = std::uint8_t(std::int8_t(value(i)));
         ImageSlots[slot] = bytes;
       };
       // Heights cycle through -4..4 and offsets through -15..15, so every frame gives a new
       // place.
       auto height = [](int i) { return i % 9 - 4; };
       auto offset = [](int i) { return 3 * (i % 11) - 15; };
       table(198, height);
       table(199, offset);
       V(kPickHeliMode) = 1;
       EdgeXAbsPos = 900;
       HeroFarBelow();
       // At path frame 153 A must be at 220, which makes base 220 + 56 = 276.
       RunUntil([] { return S(kHeliPathFrame) == 153; }, 200, Level2HeliPathMode);
       EXPECT_EQ(Yof(5511), 268 - 48);
       const int ax = PixelX(5511), bx = PixelX(5514), base = 268 - 48 + 56;
       // Each frame the pair goes 2 pixels with the scroll, and the table
       // places A above the base line and B mirrored below it.
       for (int n = 1; n <= 210; ++n) {
         Level2HeliPathMode();
         // i wraps at 200, so the last ten frames read the tables again from the start. At n = 1,
         // with height -4 and offset -15, A sits at y 280 and x ax - 13, and B at y 286 and x bx +
         // 17.
         const int i = (n - 1) % 200;
         ASSERT_EQ(Yof(5511), base - height(i)) << n;
         ASSERT_EQ(Yof(5514), base + height(i) + 14) << n;
         ASSERT_EQ(Yof(5513), Yof(5511)) << n;
         ASSERT_EQ(PixelX(5511), ax + 2 * n + offset(i)) << n;
         ASSERT_EQ(PixelX(5514), bx + 2 * n - offset(i)) << n;
       }
       // The chase: each comes back to 130 right of the view, then A drops
       // to line 268 and B climbs to 297, and the pattern starts again.
       S(kHeliPathFrame) = 1153;
       for (int k = 0; k < 3; ++k) {
         SpriteX[FindSprite(5511 + k)] = 900 + 120 + 16 * k;
         SpriteFineX[FindSprite(5511 + k)] = 0;
         SpriteY[FindSprite(5511 + k)] = 250;
         SpriteX[FindSprite(5514 + k)] = 900 + 120 + 16 * k;
         SpriteFineX[FindSprite(5514 + k)] = 0;
         SpriteY[FindSprite(5514 + k)] = 320;
       }
       EXPECT_EQ(PixelSteps(5511, 5, Level2HeliPathMode), Repeat(4, 5)) << "2 ahead of the scroll";
       // Within 20 frames A gets to at least 130 right of the view, then drops 2 lines a frame.
       RunUntil([] { return Xof(5511) >= 900 + 130; }, 20, Level2HeliPathMode);
       EXPECT_EQ(YTrack(5511, 3, Level2HeliPathMode), (Ints{252, 254, 256}));
       EXPECT_EQ(Yof(5514), 314) << "B climbing meanwhile";
       // When the frame counter reaches 0, A sits at 268 and B at 296.
       RunUntil([] { return S(kHeliPathFrame) == 0; }, 40, Level2HeliPathMode);
       EXPECT_EQ(Yof(5511), 268);
       EXPECT_EQ(Yof(5514), 296);
     }},
    {"HelicopterVolleyShotsFly4PixelsLeftAndCost140",
     [] {
       EdgeXAbsPos = 1100;  // the volley on the screen, below the hero
       EdgeYAbsPos = 350;
       for (int k = 0; k < 3; ++k) PutSprite(5511 + k, 1200 + 16 * k, 280, 32, 32);
       // The first shot must appear within 20 calls, 2 left of the helicopter and 25 below it,
       // then fly 4 left a frame.
       RunUntil([] { return Alive(5523); }, 20, HeliShot);
       EXPECT_EQ(Xof(5523), 1200 - 2);
       EXPECT_EQ(Yof(5523), 280 + 25);
       EXPECT_EQ(PixelSteps(5523, 2, HeliShot), Repeat(-4, 2));
       HeroOver(5523);
       EXPECT_EQ(EnergyLost(HeliShot), 140);
     }},
    {"TheFirstPairFiresInTheDiveModeOnlyWhenItsTurnHasCome",
     [] {
       // In the path mode both fire all the time; in the dive mode each only
       // while its firing count has been started.
       struct Case {
         int mode, a_firing, b_firing;
         bool a_fires, b_fires;
       } cases[] = {{0, 0, 0, false, false}, {0, 1, 0, true, false}, {0, 0, 1, false, true}, {1, 0, 0, true, true}};
       for (const Case& c : cases) {
         SCOPED_TRACE(testing::Message() << c.mode << c.a_firing << c.b_firing);
         ResetSpriteTable();
         V(kPickHeliMode) = c.mode;
         S(kHeliAShooting) = c.a_firing;
         S(kHeliBShooting) = c.b_firing;
         EdgeXAbsPos = 960;  // the pair on the screen, short of where it is blown up
         EdgeYAbsPos = 350;
         for (int k = 0; k < 3; ++k) {
           PutSprite(5511 + k, 1040 + 16 * k, 268, 32, 32);
           PutSprite(5514 + k, 1040 + 16 * k, 297, 32, 32);
         }
         // Twenty upkeep calls give a firing helicopter time to make its first shot.
         for (int n = 0; n < 20; ++n) Level2HeliUpkeep();
         EXPECT_EQ(Alive(5523), c.a_fires);
         EXPECT_EQ(Alive(5526), c.b_fires);
       }
     }},
    {"EveryHelicopterFiresItsVolleyOfThreeFromItsLeftSide",
     [] {
       struct Gun {
         const char* who;
         void (*fire)();
         int source, first_shot;
         Slot firing;
       } guns[] = {{"B", HeliShotB, 5514, 5526, kHeliBShooting},
                   {"C", HeliShotC, 5610, 5523, kHeliCShooting},
                   {"D", HeliShotD, 5613, 5526, kHeliDShooting}};
       // The k-th shot appears once the firing count reads 12, 15 or 18, and 25, 23 or 21 lines
       // below the helicopter.
       const int kOffsets[3] = {25, 23, 21}, kFrames[3] = {12, 15, 18};
       for (const Gun& g : guns) {
         SCOPED_TRACE(g.who);
         ResetSpriteTable();
         S(g.firing) = 0;
         // Keys of 5600 and up (C and D) are placed at 2914, the others at 1200.
         const int x = g.source < 5600 ? 1200 : 2914;
         EdgeXAbsPos = x - 100;  // the volley on the screen, below the hero
         EdgeYAbsPos = 350;
         for (int k = 0; k < 3; ++k) PutSprite(g.source + k, x + 16 * k, 280, 32, 32);
         for (int k = 0; k < 3; ++k) {
           const int shot = g.first_shot + k;
           RunUntil([shot] { return Alive(shot); }, 20, g.fire);
           EXPECT_EQ(S(g.firing), kFrames[k]) << shot;
           EXPECT_EQ((objecttest::Place{Xof(shot), Yof(shot)}), (objecttest::Place{x - 2, 280 + kOffsets[k]}));
         }
         EXPECT_EQ(PixelSteps(g.first_shot, 2, g.fire), Repeat(-4, 2));
         HeroOver(g.first_shot);
         EXPECT_EQ(EnergyLost(g.fire), 140);
       }
     }},
    {"SecondPairsShotsVanishOnceBothAreDownBeforeTheEndFight",
     [] {
       struct Case {
         int c_down, d_down, end_fight;
         bool cleared;
       } cases[] = {{1, 1, 0, true}, {1, 0, 0, false}, {0, 1, 0, false}, {1, 1, 1, false}};
       HeroFarBelow();
       for (const Case& c : cases) {
         SCOPED_TRACE(testing::Message() << c.c_down << c.d_down << c.end_fight);
         ResetSpriteTable();
         // All six shots of the second fight are present, spread 10 apart from 3000.
         for (int k = 5523; k <= 5528; ++k) PutSprite(k, 3000 + 10 * (k - 5523), 800);
         S(kHeliCDown) = c.c_down;
         S(kHeliDDown) = c.d_down;
         S(kEndFight) = c.end_fight;
         const Change gone = Changes(Level2ClearSecondFightShots);
         EXPECT_EQ(gone.removed, c.cleared ? Keys({5523, 5524, 5525, 5526, 5527, 5528}) : Keys({}));
       }
     }},
    {"TheSecondFightEndsOnlyOnceBothAreDownAndTheirShotsAreGone",
     [] {
       // While a shot of theirs still flies the fight runs on (the shot
       // keeps going left); the frame after the last has left it is over.
       HeroFarBelow();
       EdgeXAbsPos = 2900;
       S(kHeliCDown) = 1;
       S(kHeliDDown) = 1;
       PutSprite(5524, 3000, 800);
       // With both helicopters down, a live shot keeps flying and the done flag stays 0.
       EXPECT_EQ(PixelSteps(5524, 2, Level2SecondHeliFight), Repeat(-4, 2));
       EXPECT_EQ(S(kHelisCDDone), 0);
       // The frame right after the last shot is removed must set the done flag.
       RemoveSpriteAt(FindSprite(5524));
       Level2SecondHeliFight();
       EXPECT_NE(S(kHelisCDDone), 0);
     }},
    {"FirstPairCosts1000AndExplodesAtTheRoutesEnd",
     [] {
       for (int k = 0; k < 3; ++k) PutSprite(5511 + k, 1100 + 16 * k, 280, 32, 32);
       HeroOver(5511);
       // Touching A costs 1000 in one upkeep call.
       EXPECT_EQ(EnergyLost(Level2HeliUpkeep), 1000);
       // With the view at 1063, one upkeep call turns A into bursts 214..216 and marks it down.
       EdgeXAbsPos = 1063;
       HeroFarBelow();
       const Change c = Changes(Level2HeliUpkeep);
       EXPECT_EQ(c.created, Keys({214, 215, 216}));
       EXPECT_EQ(c.removed, Keys({5511, 5512, 5513}));
       EXPECT_EQ(S(kHeliADown), 1);
     }},
    {"SecondPairCosts1000AndExplodesPast3500",
     [] {
       // With SpriteViewLive at 0 the pair stays at its own x instead of following the view.
       SpriteViewLive = 0;  // the pair not carried along with the view
       EdgeXAbsPos = 2900;
       auto pair = [](int c_y, int d_y) {
         ResetSpriteTable();
         S(kHeliCDirection) = S(kHeliDDirection) = 0;  // C starts down, D up
         for (int k = 0; k < 3; ++k) {
           PutSprite(5610 + k, 2914 + 16 * k, c_y, 32, 32);
           PutSprite(5613 + k, 2914 + 16 * k, d_y, 32, 32);
         }
       };
       // Touching either C or D alone costs 1000.
       for (const int touched : {5610, 5613}) {
         pair(800, 800);
         SpriteY[FindSprite(touched == 5610 ? 5613 : 5610)] += 300;  // only the touched one where the hero is
         HeroOver(touched);
         EXPECT_EQ(EnergyLost(Level2SecondHeliFight), 1000) << touched;
       }
       pair(800, 790);
       EdgeXAbsPos = 3500;
       HeroFarBelow();
       EXPECT_TRUE(Changes(Level2SecondHeliFight).removed.empty()) << "not yet at 3500";
       // C is expected 2 lower and D 2 higher in this frame, so bursts are measured from those
       // lines.
       const int x = Xof(5610), c_y = Yof(5610) + 2, d_y = Yof(5613) - 2;  // this frame's hover: C down, D up
       EdgeXAbsPos = 3501;
       const Change c = Changes(Level2SecondHeliFight);
       EXPECT_EQ(c.created, Keys({214, 215, 216, 217, 218, 219}));
       EXPECT_EQ(c.removed, Keys({5610, 5611, 5612, 5613, 5614, 5615}));
       for (const auto& [first, y] : {std::pair{214, c_y}, std::pair{217, d_y}}) {
         // Each trio of bursts sits at (2, 6), (8, 2) and (12, 12) from its helicopter's x and
         // this frame's line.
         EXPECT_EQ((objecttest::Place{Xof(first), Yof(first)}), (objecttest::Place{x + 2, y + 6}));
         EXPECT_EQ((objecttest::Place{Xof(first + 1), Yof(first + 1)}), (objecttest::Place{x + 8, y + 2}));
         EXPECT_EQ((objecttest::Place{Xof(first + 2), Yof(first + 2)}), (objecttest::Place{x + 12, y + 12}));
       }
       EXPECT_EQ(S(kHeliCDown), 1);
       EXPECT_EQ(S(kHeliDDown), 1);
       Reap();
       // Returning the view to 3400 must not bring the pair back.
       EdgeXAbsPos = 3400;  // back before the end
       EXPECT_TRUE(Changes(Level2SecondHeliFight).created.empty()) << "gone for good";
     }},
    {"SecondPairFallsToItsLineAndBurstsInFive",
     [] {
       HeroFarBelow();
       for (int k = 0; k < 3; ++k) {
         PutSprite(5610 + k, 2914 + 16 * k, 800, 32, 32);
         PutSprite(5613 + k, 2914 + 16 * k, 790, 32, 32);
       }
       // 20 hits make C fall 4 lines a frame while D keeps flying.
       S(kHeliCHits) = 20;
       EXPECT_EQ(YTrack(5612, 3, HeliCrashPair2), (Ints{804, 808, 812})) << "falls 4 lines a frame";
       EXPECT_EQ(Yof(5613), 790) << "the other flies on";
       RunUntil([] { return S(kHeliCDown) == 1; }, 40, HeliCrashPair2);
       EXPECT_EQ(CountAlive(5610), 0);
       ExpectBursts({203, 204, 205, 206, 207}, 2914, 884);
       S(kHeliDHits) = 20;
       RunUntil([] { return S(kHeliDDown) == 1; }, 40, HeliCrashPair2);
       ExpectBursts({208, 209, 210, 211, 212}, 2914, 884);
     }},
};

// Every instance simply runs its row's check.
TEST_P(Level2Part2Objects, DoesWhatThePlayerSees) { GetParam().check(); }
INSTANTIATE_TEST_SUITE_P(Routines, Level2Part2Objects, ::testing::ValuesIn(kRows), RowName);

}  // namespace
}  // namespace level2test
