// The rodent's arena: the entry, the mouth's intro and its cells, the arms'
// strikes in each formation and their cells, the spit ball, the captive on
// the rope with its button and its end in the lightning, the cries, and the
// beaten arena's end.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/enemy_bar.h"
#include "engine/extras.h"
#include "kept_state.h"
#include "level4_fixture.h"
#include "levels_common/object_watch.h"
#include "part1_fixture.h"

namespace level4test {
namespace {

using CellIs = Level4Part1Test::CellIs;

// Into the arena standing on its floor at X 5040.
void Enter() {
  Level4Test::View(5040, 178);
  CameraLead = 0;
  ASSERT_EQ(Level4ArenaEntry(), 1);
  ReapAndClearBlockQueue();
}
// Entered, with the mouth intro over.
void Fighting() {
  Enter();
  S(kMouthCount) = 11;
  S(kMouthStep) = 11;
}
std::uint8_t* ImageOf(int key) { return SpriteImage[FindSprite(key)]; }
// The arm sprite shows the image of slot 1: "unchanged" below.
void Blank(int key) {
  SpriteImage[FindSprite(key)] = ImageSlots[1];
  SpriteImage2[FindSprite(key)] = nullptr;
}
// One arm through phases 0..22 of a formation-1 strike, the cycle set to
// start it, with the hero at (x, y): per phase the picture the arm shows
// (0: no change, n: the n-th of `pictures`) and the energy it took.
struct Sweep {
  std::vector<int> shown, costs;
};
Sweep ArmSweep(int key, int cycle, const std::vector<int>& pictures, int x, int y) {
  S(kArmFormationCycle) = cycle - 1;
  Level4Test::View(x, y);
  MovementState = 3;
  Sweep sweep;
  for (int phase = 0; phase <= 22; ++phase) {
    Blank(key);
    Energy = 20000;
    ArenaFrame();
    const std::uint8_t* image = ImageOf(key);
    int shown = 0;
    for (std::size_t i = 0; i < pictures.size(); ++i)
      if (image == ImageSlots[pictures[i]]) shown = static_cast<int>(i) + 1;
    sweep.shown.push_back(shown);
    sweep.costs.push_back(20000 - Energy);
  }
  return sweep;
}

TEST_F(Level4ArenaTest, TheEntryLocksTheViewSwapsTheImagesAndShowsTheBar) {
  S(kArenaEntered) = 0;
  S(kBossState) = 0;
  PlaceExtra(ExtraImages[43], 43, 4987, 252);
  Sprite(135, 5000, 200);
  ASSERT_NE(ImageSlots[0], nullptr);
  View(5040, 178);
  DisplayOffset = 1234;
  EnemyEnergy = -9999;
  ASSERT_EQ(Level4ArenaEntry(), 1);
  EXPECT_EQ(S(kArenaEntered), 1);
  EXPECT_EQ(ViewLocked, 1);
  EXPECT_EQ(SpriteViewLive, 0);
  EXPECT_EQ(ArenaViewFlag, 0);
  EXPECT_EQ(CameraLeftLimit, 4973);
  EXPECT_EQ(FrozenViewX, 5040);
  EXPECT_EQ(FrozenViewY, 178);
  EXPECT_EQ(FrozenDisplayOffset, 1234);
  EXPECT_EQ(PlacedExtraGone(43), 1);
  EXPECT_NE(SpriteRemoval[FindSprite(135)], -1);
  EXPECT_EQ(ImageSlots[0], nullptr);  // freed, not in the arena set
  EXPECT_EQ(ImageSlots[350 + 62], nullptr);
  struct Loaded {
    int slot;
    std::size_t bytes;
  } loaded[] = {{62, 1146}, {68, 664}, {69, 575}, {350 + 69, 599}, {74, 819},
                {80, 144},  {81, 213}, {79, 280}, {87, 232},       {88, 314}};
  for (const Loaded& l : loaded) EXPECT_EQ(Bytes(l.slot), l.bytes) << l.slot;
  EXPECT_NE(ImageSlots[19], nullptr);
  EXPECT_NE(ImageSlots[206], nullptr);
  EXPECT_EQ(EnemyEnergy, -9998);  // the bar appears

  // Not yet: Y above the floor (a jump), the boss dead, the view still
  // settling short of 5033.
  struct Case {
    int x, y, lead, boss;
    bool enters;
  } cases[] = {
      {5040, 174, 0, 0, false}, {5040, 178, 0, -1, false}, {5034, 178, 4, 0, false},
      {5033, 178, 0, 0, true},  {5036, 175, 5, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x * 1000 + c.y);
    S(kArenaEntered) = 0;
    S(kBossState) = c.boss;
    View(c.x, c.y);
    CameraLead = c.lead;
    EXPECT_EQ(Level4ArenaEntry(), c.enters ? 1 : 0);
  }
}

// The mouth opens and shuts every 7 frames, ends open, and the arms come in
// the 70th frame after the entry.
TEST_F(Level4ArenaTest, TheMouthIntroTakesSeventyFrames) {
  Enter();
  ReplaceBlock(627, 15, 1, 0);  // neither look
  std::vector<int> opened, closed;
  int fight_at = -1;
  for (int f = 1; f <= 80; ++f) {
    const int before = TileAt(627, 15) + 1000 * SheetAt(627, 15);
    ArenaFrame();
    const int after = TileAt(627, 15) + 1000 * SheetAt(627, 15);
    if (after != before && after == 14) opened.push_back(f);
    if (after != before && after == 1130) closed.push_back(f);
    if (fight_at < 0 && S(kArmCycle) == 1) fight_at = f;
  }
  EXPECT_EQ(opened, (std::vector<int>{3, 10, 17, 24, 31, 38, 45, 52, 59}));
  EXPECT_EQ(closed, (std::vector<int>{6, 13, 20, 27, 34, 41, 48, 55}));
  EXPECT_EQ(fight_at, 70);
  EXPECT_TRUE(Has(98));
  EXPECT_TRUE(Has(99));
}

// Formation 0: the arm images by cycle frame, and what a strike costs.
TEST_F(Level4ArenaTest, FormationZeroArmsStrikeByCycleFrame) {
  Fighting();
  V(kArenaFormationVar) = 0;
  ArenaFrame();  // the arms are created
  struct Case {
    int t, n;          // cycle frame after the step, completed cycles
    int x, y, state;   // the hero
    int upper, lower;  // image slots shown (0: unchanged from 1)
    int cost;
  } cases[] = {
      {2, 0, 5030, 178, 3, 62, 0, 100},    // upper arm out, hero east of 5017
      {2, 0, 5030, 178, 5, 62, 0, 0},      // ducking: spared
      {2, 0, 5010, 178, 3, 62, 0, 0},      // out of reach
      {7, 0, 5050, 178, 3, 63, 0, 100},    // the second reach needs X above 5047
      {7, 0, 5040, 178, 3, 63, 0, 0},      //
      {15, 0, 5040, 178, 3, 64, 0, 0},     // drawn back
      {42, 0, 5030, 178, 3, 0, 65, 100},   // lower arm: X above 5024
      {42, 0, 5030, 170, 3, 0, 65, 0},     // a hero above Y 175 is spared
      {42, 0, 5025, 178, 3, 0, 65, 100},   //
      {42, 0, 5024, 178, 3, 0, 65, 0},     //
      {45, 0, 5023, 178, 3, 0, 66, 100},   // X above 5022
      {48, 0, 5050, 178, 3, 0, 67, 0},     // X above 5054 only
      {48, 0, 5060, 178, 3, 0, 67, 100},   //
      {52, 0, 5070, 178, 3, 0, 68, 0},     // never hurts
      {3, 7, 5030, 178, 5, 62, 65, 100},   // the eighth cycle: the lower arm early
      {12, 7, 5060, 178, 5, 64, 67, 100},  //
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.t * 100 + c.n);
    Blank(98);
    Blank(99);
    S(kArmCycle) = c.t - 1;
    S(kArmCycles) = c.n;
    View(c.x, c.y);
    MovementState = c.state;
    Energy = 20000;
    ArenaFrame();
    EXPECT_EQ(ImageOf(98), ImageSlots[c.upper == 0 ? 1 : c.upper]);
    EXPECT_EQ(ImageOf(99), ImageSlots[c.lower == 0 ? 1 : c.lower]);
    EXPECT_EQ(20000 - Energy, c.cost);
  }
}

// The upper arm (formation 1 strikes with it at cycle 0): out (ARM-O1) at
// phases 0..4, half back (ARM-O2) at 6..9, back (ARM-O3) at 10..19, no
// change at 5 and 20..22. Out it reaches a hero east of 5017, half back one
// east of 5047, 100 a frame.
TEST_F(Level4ArenaTest, TheUpperArmsPicturesAndReachOverAStrike) {
  Fighting();
  V(kArenaFormationVar) = 1;
  ArenaFrame();
  for (const int x : {5048, 5047, 5018, 5017}) {
    SCOPED_TRACE(x);
    const Sweep sweep = ArmSweep(98, 0, {62, 63, 64}, x, 178);
    EXPECT_EQ(sweep.shown, (std::vector<int>{1, 1, 1, 1, 1, 0, 2, 2, 2, 2, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 0, 0, 0}));
    const int o = x > 5017 ? 100 : 0, h = x > 5047 ? 100 : 0;
    EXPECT_EQ(sweep.costs, (std::vector<int>{o, o, o, o, o, 0, h, h, h, h, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
  }
}

// The lower arm (formation 1 strikes with it at cycle 90): ARM-U1 at phases
// 0..4, ARM-U2 at 6..9, ARM-U3 at 10..13, ARM-U4 at 14..19, no change at 5
// and 20..22. It reaches a hero at line 175 or lower east of 5024, 5022 and
// 5054 in its first three pictures, 100 a frame.
TEST_F(Level4ArenaTest, TheLowerArmsPicturesAndReachOverAStrike) {
  Fighting();
  V(kArenaFormationVar) = 1;
  ArenaFrame();
  for (const int y : {175, 174})
    for (const int x : {5055, 5054, 5025, 5024, 5023, 5022}) {
      SCOPED_TRACE(x * 1000 + y);
      const Sweep sweep = ArmSweep(99, 90, {65, 66, 67, 68}, x, y);
      EXPECT_EQ(sweep.shown, (std::vector<int>{1, 1, 1, 1, 1, 0, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4, 4, 4, 0, 0, 0}));
      const bool low = y >= 175;
      const int a = low && x > 5024 ? 100 : 0, b = low && x > 5022 ? 100 : 0, c = low && x > 5054 ? 100 : 0;
      EXPECT_EQ(sweep.costs, (std::vector<int>{a, a, a, a, a, 0, b, b, b, b, c, c, c, c, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    }
}

// Formations 1..3: the calls run 30 frames apart in their written order.
TEST_F(Level4ArenaTest, FormationsOneToThreeStrikeInTheirOrder) {
  Fighting();
  struct Case {
    int formation, s;  // cycle value after the step
    int upper, lower;
  } cases[] = {
      {1, 92, 1, 65},   // lower s-90 at phase 2; the upper calls beyond 22 keep theirs
      {1, 122, 62, 1},  // upper s-120 at 2
      {1, 212, 1, 65},  // lower s-210 at 2
      {2, 62, 1, 65},   // lower s-60
      {2, 122, 62, 1},  // upper s-120
      {3, 32, 1, 65},   // lower s-30
      {3, 97, 63, 1},   // upper s-90 at phase 7
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.formation * 1000 + c.s);
    V(kArenaFormationVar) = c.formation;
    ArenaFrame();
    Blank(98);
    Blank(99);
    S(kArmFormationCycle) = c.s - 1;
    View(5010, 178);
    ArenaFrame();
    EXPECT_EQ(S(kArmFormationCycle), c.s);
    EXPECT_EQ(ImageOf(98), ImageSlots[c.upper]);
    EXPECT_EQ(ImageOf(99), ImageSlots[c.lower]);
  }
  // The cycle wraps after 240 (formation 1) or 180.
  V(kArenaFormationVar) = 1;
  S(kArmFormationCycle) = 240;
  ArenaFrame();
  EXPECT_EQ(S(kArmFormationCycle), 0);
  V(kArenaFormationVar) = 2;
  S(kArmFormationCycle) = 180;
  ArenaFrame();
  EXPECT_EQ(S(kArmFormationCycle), 0);
}

// An arm's cells stand on the map (upper arm row 16, lower arm row 18) while
// its phase is 22 or less; one frame later the rodent leaves them as they are.
TEST_F(Level4ArenaTest, TheArmCellsStandOnTheMapUpToPhase22) {
  Fighting();
  V(kArenaFormationVar) = 1;  // calls: upper s, s-30, s-60, lower s-90, ...
  ArenaFrame();
  struct Case {
    int s;             // cycle value after the step
    int row, column;   // a cell of the arm
    int sheet, block;  // what it shows when drawn
    bool drawn;
  } cases[] = {
      {22, 16, 620, 1, 148, true},  {23, 16, 620, 1, 148, false},   // the first upper call
      {22, 16, 624, 1, 230, true},  {23, 16, 624, 1, 230, false},   //
      {142, 16, 617, 1, 149, true}, {143, 16, 617, 1, 149, false},  // the upper call s-120
      {112, 18, 619, 1, 116, true}, {113, 18, 619, 1, 116, false},  // the lower call s-90
      {112, 18, 618, 1, 163, true}, {113, 18, 618, 1, 163, false},  //
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.s * 1000 + c.column);
    ReplaceBlock(c.column, c.row, 0, 0);
    S(kArmFormationCycle) = c.s - 1;
    View(5010, 178);
    ArenaFrame();
    const int shown = TileAt(c.column, c.row) + 1000 * SheetAt(c.column, c.row);
    EXPECT_EQ(shown, c.drawn ? c.block + 1000 * c.sheet : 0);
  }
}

TEST_F(Level4ArenaTest, TheBodyCostsSevenHundredBeyondX5078) {
  Fighting();
  V(kArenaFormationVar) = 0;
  for (const auto& [x, cost] : {std::pair{5078, 0}, {5079, 700}}) {
    S(kArmCycle) = 30;  // no arm reaches
    View(x, 178);
    Energy = 20000;
    ArenaFrame();
    EXPECT_EQ(20000 - Energy, cost) << x;
  }
  EXPECT_EQ(ShotOnlyCount, 3);
  EXPECT_EQ(ShotOnlyLow[1], 93);
  EXPECT_EQ(ShotOnlyHigh[2], 110);
}

// The spit ball: only while MaxShots is above 3; it starts at SIN80 step 46,
// hops 3 pixels left a frame along the table and ends at x 5020; the next
// comes 30 frames later.
TEST_F(Level4ArenaTest, TheSpitBallHopsAlongTheTableAndPauses) {
  Fighting();
  View(4990, 178);  // out of the ball's way
  for (int f = 0; f < 5; ++f) RodentSpitBall();
  EXPECT_FALSE(Has(1053));
  MaxShots = 4;
  RodentSpitBall();
  ASSERT_TRUE(Has(1053));
  const int ball = FindSprite(1053);
  EXPECT_EQ(X(1053), 5164);
  EXPECT_EQ(Y(1053), 278 - Level4TableByte(206, 46));
  EXPECT_EQ(SpriteWidth[ball], 12);
  EXPECT_EQ(SpriteHeight[ball], 8);
  EXPECT_EQ(SpriteTargetable[ball], 1);
  int frames = 0, step = 46, last_x = X(1053);
  while (FirstAlive(1053) && frames < 200) {
    const int pixel = 2 * SpriteX[ball] + SpriteFineX[ball];
    RodentSpitBall();
    ++frames;
    if (!FirstAlive(1053)) break;
    last_x = X(1053);
    step = step + 1 >= 50 ? 0 : step + 1;
    EXPECT_EQ(Y(1053), 278 - Level4TableByte(206, step));
    EXPECT_EQ(2 * SpriteX[ball] + SpriteFineX[ball], pixel - 3);
  }
  EXPECT_LT(frames, 200);
  // It flew on until it had passed x 5020: its last place lies one hop under it.
  EXPECT_LT(last_x, 5020);
  EXPECT_GE(last_x, 5018);
  EXPECT_EQ(S(kSpitPause), -30);
  ReapAndClearBlockQueue();
  int pause = 0;
  while (!Has(1053) && pause < 100) {
    RodentSpitBall();
    ++pause;
  }
  EXPECT_EQ(pause, 31);
  // No new ball once the second script says so.
  KillSprite(1053);
  ReapAndClearBlockQueue();
  S(kNoSpit) = 1;
  S(kSpitPause) = 5;
  RodentSpitBall();
  EXPECT_FALSE(Has(1053));
}

TEST_F(Level4ArenaTest, TheSpitBallThatMeetsTheHeroCostsTwoHundredFifty) {
  Fighting();
  MaxShots = 4;
  RodentSpitBall();
  ASSERT_TRUE(Has(1053));
  View(X(1053) - 70, Y(1053) - 90);  // the hero's box around the ball
  Energy = 20000;
  RodentSpitBall();
  EXPECT_EQ(20000 - Energy, 250);
  EXPECT_FALSE(FirstAlive(1053));
  EXPECT_EQ(S(kSpitPause), -30);
}

// The captive sinks 2 lines every 36 frames; the rope grows at depths 2,
// 10, 18 and 26; at 32 it hangs in the lightning, and 200 frames there,
// summed over its visits, kill it.
TEST_F(Level4ArenaTest, TheCaptiveSinksIntoTheLightningAndDiesAfterTwoHundredFrames) {
  Fighting();
  View(5010, 178);
  std::vector<int> depths_at;             // frame of each step down
  std::vector<std::pair<int, int>> rope;  // depth, segments
  for (int f = 1; f <= 36 * 16 + 2; ++f) {
    const int depth = S(kRopeDepth);
    ArenaFrame();
    if (S(kRopeDepth) != depth) {
      depths_at.push_back(f);
      rope.push_back({S(kRopeDepth), S(kRopeSegments)});
    }
  }
  ASSERT_EQ(depths_at.size(), 16u);
  for (std::size_t i = 1; i < depths_at.size(); ++i) EXPECT_EQ(depths_at[i] - depths_at[i - 1], 36);
  EXPECT_EQ(rope[0], std::make_pair(2, 1));
  EXPECT_EQ(rope[4], std::make_pair(10, 2));
  EXPECT_EQ(rope[8], std::make_pair(18, 3));
  EXPECT_EQ(rope[12], std::make_pair(26, 4));
  EXPECT_EQ(rope[15], std::make_pair(32, 4));
  for (int key : {104, 105, 106, 107}) EXPECT_TRUE(Has(key)) << key;
  // In the lightning: the burning pair stands in for the captive.
  ArenaFrame();
  EXPECT_TRUE(Has(108));
  EXPECT_TRUE(Has(109));
  EXPECT_FALSE(Has(100));
  // Pulled out after 150 frames, it dies after 50 more in the lightning.
  while (S(kCaptiveInLightning) < 150) ArenaFrame();
  JumpStep = 13;
  View(5010, 168);
  ArenaFrame();
  EXPECT_TRUE(Has(100));
  EXPECT_FALSE(Has(108));
  EXPECT_EQ(S(kRopeDepth), 28);
  JumpStep = 0;
  View(5010, 178);
  int frames = 0;
  while (S(kCaptiveInLightning) < 200 && frames < 1000) {
    ArenaFrame();
    ++frames;
  }
  EXPECT_EQ(S(kCaptiveInLightning), 200);
  ArenaFrame();
  EXPECT_TRUE(Has(232));
  EXPECT_FALSE(Has(108));
  EXPECT_TRUE(Has(200));
  EXPECT_TRUE(Has(201));
  EXPECT_EQ(SheetAt(613, 15) * 1000 + TileAt(613, 15), 1168);
  // Dead: it is not made again.
  for (int f = 0; f < 40; ++f) ArenaFrame();
  EXPECT_FALSE(Has(100));
}

// Only the falling frames of a jump on the button pull; each pulls 4 lines
// and takes back the rope segments above the new depth.
TEST_F(Level4ArenaTest, LandingsOnTheButtonPullTheCaptiveUp) {
  Fighting();
  View(5010, 178);
  ArenaFrame();
  S(kRopeDepth) = 20;
  S(kRopeSegments) = 3;
  for (int key : {104, 105, 106}) Sprite(key, 5058, 171, 16, 16);
  struct Case {
    int jump_step, x, y;
    int depth, segments;
    int button;  // image slot of sprite 103
  } cases[] = {
      {0, 5010, 168, 20, 3, 79},                              // standing there: nothing
      {13, 5000, 168, 20, 3, 79},                             // beside it
      {13, 5010, 170, 20, 3, 79},                             // below the landing height: the image is kept
      {13, 5010, 169, 16, 2, 87},                             // landing: 4 lines up, segment 3 goes
      {13, 5017, 168, 12, 2, 87}, {13, 5001, 168, 8, 1, 87},  // below 10: segment 2 goes
      {13, 5001, 168, 4, 1, 87},  {13, 5001, 168, 4, 1, 87},  // at 6 and less no more pulling
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.depth * 100 + c.jump_step);
    S(kStepTimer) = 1;  // no step down in these frames
    JumpStep = c.jump_step;
    View(c.x, c.y);
    ArenaFrame();
    EXPECT_EQ(S(kRopeDepth), c.depth);
    EXPECT_EQ(S(kRopeSegments), c.segments);
    EXPECT_EQ(ImageOf(103), ImageSlots[c.button]);
  }
  EXPECT_TRUE(FirstAlive(104));
}

// The cries: texts at frames 14, 104 and 204 of the 331-frame cycle, the
// box erased at 10/11, 100/101, 200/201 and 300/301: the first stays 86
// frames, the others 96.
TEST_F(Level4ArenaTest, TheCriesComeInA331FrameCycle) {
  Fighting();
  View(4990, 170);  // above Y 171: the captive does not sink
  std::vector<int> drawn, erased;
  for (int f = 1; f <= 331; ++f) {
    IdleFrames = 99;
    ReplaceBlock(617, 13, 0, 0);
    ArenaFrame();
    if (IdleFrames == 0) drawn.push_back(S(kCryTimer));
    if (SheetAt(617, 13) == 1 && TileAt(617, 13) == 197) erased.push_back(S(kCryTimer));
  }
  EXPECT_EQ(drawn, (std::vector<int>{14, 104, 204}));
  EXPECT_EQ(erased, (std::vector<int>{10, 11, 100, 101, 200, 201, 300, 301}));
}

// Once the rodent is beaten (state 21) the arena counts five quiet frames,
// then erases the cry text in each of four frames, and is done (-1).
TEST_F(Level4ArenaTest, TheBeatenRodentsArenaErasesTheCryTextFourTimesThenEnds) {
  Fighting();
  S(kBossState) = 21;
  std::vector<int> states;
  std::vector<bool> erased;
  for (int f = 0; f < 10; ++f) {
    for (int column = 617; column <= 625; ++column) ReplaceBlock(column, 13, 0, 0);
    ArenaFrame();
    states.push_back(S(kBossState));
    erased.push_back(SheetAt(617, 13) == 1 && TileAt(617, 13) == 197);
    if (f == 5) {  // the whole row of the text box
      const int tiles[] = {197, 198, 16, 16, 81, 80, 60, 102, 153};
      for (int column = 617; column <= 625; ++column) {
        EXPECT_EQ(SheetAt(column, 13), 1) << column;
        EXPECT_EQ(TileAt(column, 13), tiles[column - 617]) << column;
      }
    }
  }
  EXPECT_EQ(states, (std::vector<int>{22, 23, 24, 25, 26, 27, 28, 29, -1, -1}));
  EXPECT_EQ(erased, (std::vector<bool>{false, false, false, false, false, true, true, true, true, false}));
}

TEST_F(Level4ArenaTest, TheSpitBallComesOnlyAboveThreeShots) {
  Fighting();
  View(4990, 178);  // out of the ball's way
  for (const int shots : {3, 4}) {
    SCOPED_TRACE(shots);
    MaxShots = shots;
    for (int f = 0; f < 5; ++f) RodentSpitBall();
    EXPECT_EQ(FindSprite(1053) >= 0, shots > 3);
  }
}

using objecttest::Alive;
using objecttest::Place;

const std::vector<CellIs> kMouthOpen = {{627, 15, 0, 14},  {628, 15, 0, 34},  {629, 15, 0, 54},  {625, 16, 0, 74},
                                        {626, 16, 0, 94},  {627, 16, 0, 114}, {628, 16, 0, 134}, {629, 16, 0, 154},
                                        {630, 16, 0, 174}, {625, 17, 0, 194}, {626, 17, 0, 214}, {627, 17, 0, 234},
                                        {628, 17, 0, 19},  {629, 17, 0, 39},  {630, 17, 0, 59},  {626, 18, 0, 79},
                                        {627, 18, 0, 99},  {628, 18, 0, 119}, {629, 18, 0, 139}, {630, 18, 0, 159}};
const std::vector<CellIs> kMouthClosed = {{627, 15, 1, 130}, {628, 15, 1, 131}, {629, 15, 1, 132}, {625, 16, 1, 144},
                                          {626, 16, 1, 144}, {627, 16, 1, 150}, {628, 16, 1, 151}, {629, 16, 1, 152},
                                          {630, 16, 1, 148}, {625, 17, 1, 144}, {626, 17, 1, 144}, {627, 17, 1, 144},
                                          {628, 17, 1, 144}, {629, 17, 1, 144}, {630, 17, 1, 144}, {626, 18, 1, 144},
                                          {627, 18, 1, 144}, {628, 18, 1, 144}, {629, 18, 1, 144}, {630, 18, 1, 144}};
const std::vector<CellIs> kUpperArm = {{626, 16, 0, 94},  {625, 16, 0, 74},  {624, 16, 1, 230}, {623, 16, 1, 146},
                                       {622, 16, 1, 125}, {621, 16, 1, 124}, {620, 16, 1, 148}, {619, 16, 1, 147},
                                       {618, 16, 1, 146}, {617, 16, 1, 149}};
const std::vector<CellIs> kLowerArm = {{627, 18, 0, 99},  {626, 18, 0, 79},  {625, 18, 1, 144}, {624, 18, 1, 144},
                                       {623, 18, 1, 144}, {622, 18, 1, 144}, {621, 18, 1, 144}, {620, 18, 1, 144},
                                       {619, 18, 1, 116}, {618, 18, 1, 163}};
const std::vector<CellIs> kCaptiveCells = {{612, 16, 1, 148}, {613, 16, 1, 146}, {614, 16, 1, 147},
                                           {612, 15, 1, 222}, {613, 15, 1, 168}, {614, 15, 1, 223}};

// The mouth's intro opens it in its third frame and shuts it in its sixth:
// every cell of each look, exactly.
TEST_F(Level4ArenaCellsTest, TheMouthOpensAndShutsCellByCell) {
  Fighting();
  View(5010, 178);
  S(kMouthCount) = 0;
  S(kMouthStep) = 0;
  Clear(kMouthOpen);
  ArenaFrame();
  ArenaFrame();
  ASSERT_NE(Wrong(kMouthOpen), "");
  ArenaFrame();
  EXPECT_EQ(Wrong(kMouthOpen), "");
  Clear(kMouthClosed);
  ArenaFrame();
  ArenaFrame();
  ArenaFrame();
  EXPECT_EQ(Wrong(kMouthClosed), "");
}

// The arms of formation 0 draw their cells at cycle 20..22: the upper arm's
// ten of row 16 and the lower arm's ten of row 18, each exactly.
TEST_F(Level4ArenaCellsTest, TheArmsDrawEachOfTheirCells) {
  Fighting();
  View(5010, 178);
  V(kArenaFormationVar) = 0;
  ArenaFrame();
  Clear(kUpperArm);
  Clear(kLowerArm);
  S(kArmCycle) = 20;
  ArenaFrame();
  EXPECT_EQ(Wrong(kUpperArm), "");
  EXPECT_EQ(Wrong(kLowerArm), "");
}

// The arena's first frame of the fight makes its sprites at their places:
// the arms, the captive with its upper part, the lightning and the button;
// the lightning then loops its five pictures, three frames each.
TEST_F(Level4ArenaCellsTest, TheFightsSpritesComeAtTheirPlacesAndTheLightningLoops) {
  Fighting();
  View(5010, 178);
  S(kStepTimer) = 1;  // no step down in this frame
  ArenaFrame();
  const struct {
    int key, x, y;
  } places[] = {{98, 5086, 237},  {99, 5094, 269},  {100, 5050, 180},
                {101, 5057, 171}, {102, 5051, 222}, {103, 5075, 275}};
  for (const auto& p : places) EXPECT_EQ(At(p.key), (Place{p.x, p.y})) << p.key;
  std::vector<int> shown;
  for (int f = 0; f < 30; ++f) {
    S(kStepTimer) = 1;
    ArenaFrame();
    int slot = -1;
    for (int s = 82; s <= 86; ++s)
      if (SpriteImage[FindSprite(102)] == ImageSlots[s]) slot = s;
    shown.push_back(slot);
  }
  // Runs of three frames, through 82..86 and round again.
  std::vector<int> runs;
  std::vector<int> order;
  for (std::size_t i = 0; i < shown.size(); ++i) {
    if (i == 0 || shown[i] != shown[i - 1]) {
      runs.push_back(1);
      order.push_back(shown[i]);
    } else {
      ++runs.back();
    }
  }
  ASSERT_GE(runs.size(), 10u);
  for (std::size_t i = 1; i + 1 < runs.size(); ++i) EXPECT_EQ(runs[i], 3) << i;
  for (std::size_t i = 1; i < order.size(); ++i) EXPECT_EQ(order[i], order[i - 1] == 86 ? 82 : order[i - 1] + 1) << i;
}

// The rope grows a segment at depths 2, 10, 18 and 26, each hanging 8 lines
// below the last from (5058, 171).
TEST_F(Level4ArenaCellsTest, TheRopesSegmentsHangEightLinesApart) {
  Fighting();
  View(5010, 178);
  S(kStepTimer) = 1;
  ArenaFrame();
  for (int n = 1; n <= 4; ++n) {
    SCOPED_TRACE(n);
    S(kRopeDepth) = 8 * (n - 1);
    S(kRopeSegments) = n - 1;
    S(kStepTimer) = 35;  // the step down comes in this frame
    ArenaFrame();
    ASSERT_EQ(S(kRopeSegments), n);
    EXPECT_EQ(At(103 + n), (Place{5058, 171 + 8 * (n - 1)}));
  }
}

// In the lightning the captive is shown by its burning pair 9 lines above
// where it hung (x 5049 and 5059); after 200 frames there its remains lie
// at x 5057, both bursts go off at x 5052, and its six cells are written.
TEST_F(Level4ArenaCellsTest, TheCaptiveBurnsAtItsPlaceAndLeavesItsRemainsAndCells) {
  Fighting();
  View(5010, 178);
  S(kStepTimer) = 1;
  ArenaFrame();
  SpriteY[FindSprite(100)] = 212;
  S(kRopeDepth) = 32;
  S(kStepTimer) = 1;
  ArenaFrame();
  EXPECT_EQ(At(108), (Place{5049, 203}));
  EXPECT_EQ(At(109), (Place{5059, 203}));
  EXPECT_FALSE(FirstAlive(100));
  Clear(kCaptiveCells);
  S(kCaptiveInLightning) = 199;
  S(kStepTimer) = 1;
  ArenaFrame();
  EXPECT_FALSE(FirstAlive(108) || FirstAlive(109));
  EXPECT_EQ(At(232), (Place{5057, 203}));
  EXPECT_EQ(At(200), (Place{5052, 203}));
  EXPECT_EQ(At(201), (Place{5052, 203}));
  EXPECT_EQ(Wrong(kCaptiveCells), "");
}

}  // namespace
}  // namespace level4test
