// What costs the hero energy in level 2, one table: the zones that burn him
// or drop him into a pit, and every creature, shot and hazard by the sprite
// that touches him. Each row puts the hero on the last spot inside an edge
// for one frame of the routine, where it costs exactly its amount, and one
// pixel beyond each edge, where it costs nothing.
#include <vector>

#include "level2_fixture.h"

namespace level2test {
namespace {

struct Spot {
  int x, y;
};

// The hero's spot inside and the spots just beyond the edges.
struct Edges {
  Spot inside;
  std::vector<Spot> outside;
};

// A sprite of w x h pixels at (x, y) touches the hero on foot, with the view
// (X, Y) scrolled by hand, while x + w / 2 > X + 54 and y + h >= Y + 72: the
// last spot that touches at its right and lower edge (relative to the
// sprite), one pixel right of the right edge (8 lines higher) and one below
// the lower edge (8 pixels to the left), so that each of these sees one edge.
Edges Corner(int w, int h) {
  const Spot in{w / 2 - 55, h - 72};
  return {in, {{in.x + 1, in.y - 8}, {in.x - 8, in.y + 1}}};
}

// The same where another sprite of the group touches just below: only the
// right edge is seen.
Edges RightEdge(int w, int h) {
  const Spot in{w / 2 - 55, h - 72};
  return {in, {{in.x + 1, in.y - 8}}};
}

// The cost of a pit: the hero falls (a life lost 25 frames on).
constexpr int kFalls = -1;

// Where the sprite stands at its contact check: where it was before the
// frame (it moves after the check), or where a frame with the hero at the
// setup's spot left it (it moves before the check).
enum class At { kBefore, kAfter };

struct Row {
  const char* what;
  void (*setup)();  // brings the thing into play; the hero where it leaves him
  void (*frame)();  // one frame of the routine that takes the energy
  int key;          // 0: the spots are view positions; else offsets from the sprite
  Edges edges;
  int cost;  // energy a frame or a hit, or kFalls
  At at = At::kBefore;
  Spot shift = {0, 0};  // the sprite's own move in the frame before its check
};

// The start area's first trio as its script flies it in, the hero where it
// wakes.
void TrioFliesIn() {
  V(kPickStartArea) = 1;
  EdgeXAbsPos = 178;
  EdgeYAbsPos = 200;
  Level2Part1UpperZones();
}

// A big walker and the crawlers and splinters it breaks into, on the test's
// own arguments (keys 5400.., crawlers 5410.., splinters 5420.., 80 columns
// further left and 20 rows higher than the arrow platforms' walker, on its
// slots), pacing on its own with no zone around it.
constexpr BigWalkerArgs kTestWalker{.column = 42,
                                    .row = 31,
                                    .key = 5400,
                                    .left_column = 39,
                                    .right_column = 55,
                                    .direction_slot = kWalkerDirection,
                                    .hit_slot = kWalker,
                                    .b1 = 211,
                                    .b2 = 212,
                                    .b3 = 213,
                                    .b4 = 214,
                                    .b5 = 215,
                                    .k1 = 5410,
                                    .k2 = 5411,
                                    .k3 = 5412,
                                    .k4 = 5413,
                                    .s1 = kArrowCrawlerSlots + 1,
                                    .s2 = kArrowCrawlerSlots + 4,
                                    .s3 = kArrowCrawlerSlots + 7,
                                    .s4 = kArrowCrawlerSlots + 10};
void TestWalker() { BigWalker(kTestWalker); }
void TestWalkerBroken() {
  TestWalker();
  S(kWalker) = 7;
  TestWalker();
}
void TestCrawlers() { WalkerCrawlersAndSplinters(5410, 5420, kArrowCrawlerSlots, 39, 55, 494); }

constexpr SkullBouncerArgs kBouncer{.key = 5400,
                                    .burst_key = 220,
                                    .x = 100,
                                    .y = 100,
                                    .h_slot = kSkullBouncerH,
                                    .v_slot = kSkullBouncerV,
                                    .step = 2,
                                    .left_x = 90,
                                    .top_y = 90,
                                    .right_x = 104,
                                    .bottom_y = 120};

// Part 2's walker on its circuit and the fragments it breaks into, on the
// test's own burst keys (211.., the level's 201..) and the fragments on their
// own columns 310..336 and row 50 (the level's 316..330 and 53).
void CircuitWalker() {
  constexpr Slot q = kQuartetSlots;
  BigWalkerCircuit(5350, kCircuitWalkerLeg, kQuartet, {211, 212, 213, 214, 215}, {5354, 5355, 5356, 5357},
                   {q + 1, q + 4, q + 7, q + 10});
}
void PacingFragments() {
  constexpr Slot q = kQuartetSlots;
  PacingQuartet({5354, 5355, 5356, 5357},
                {q, q + 1, q + 2, q + 3, q + 4, q + 5, q + 6, q + 7, q + 8, q + 9, q + 10, q + 11}, 310, 336, 50,
                {216, 217, 218, 219});
}

void RemoveSprite(int key) { RemoveSpriteAt(FindSprite(key)); }

// Part 1's hazards and shots on the test's own columns (each a few columns
// off the level's) or, for the bomb, its own floor row 110 (the level's 101),
// and part 2's sine walker on its own keys 5400..5402: what they cost does
// not hang on where they stand.
void TestRisingStones() { RisingStonePair(1100, 1550, 5077, 150, 15, kRisingStones, 239); }
void TestUpDownBlock() { UpDownBlockPause(1030, 1620, 5053, 172, 58, kArrowBlock1, 3); }
void TestFallingRock() { FallingRock(300, 920, 5075, 84, 36, kRockA, 30, 110); }
void TestFallingStone() { FallingStone(80, 670, 5107, 30, 41, kStone5107, 40, 230); }
void TestGunnerShot() { ShotLeft(5048, 5052, kGunnerA + 1, 0, 0, 100, 235); }
void TestCannonShot() { CannonShotUp(5049, 175, 15, kCannonShotA, 18, 240); }
void TestFastShot() { ShotLeftFast(5113, 160, 37, kShotLeftFast, 36, 4, -5, 209); }
void TestBossBomb() { BossBomb(5273, 5089, kBossBombFirst, 110, 200); }
void TestFireBurst() { FireBurstUp(1605, 1795, 5502, 210, 105, kShaftBurstUp, 40); }
void TestSineWalker() { SineWalker(5400, kWalkerAHits, kWalkerAState, 229, 230); }
// Part 1's climber 5065 on its own column 63 (the level's 59), its floor
// and ceiling spikes 5363 and 5367 at x 540 (the level's 548), the shot from
// the floor on its column 155 (the level's 151), the end monster's
// helicopter on its column 110 (the level's 102), the fire arc 5037 on its
// column 161 (the level's 157) and part 2's flickering hazard at x 2370 (the
// level's 2378).
void TestClimber() { Climber(270, 1000, 5065, 63, 40, kClimber5065Phase, 1); }
void TestFloorSpike() { FloorSpike(300, 900, 1000, 5000, 540, 1597, 5363, kFirstSpikes, 5); }
void TestCeilingSpike() { CeilingSpike(300, 900, 1000, 5000, 540, 1517, 5367, kFirstSpikes + 4, 8); }
void TestShotUp() { ShotUp(5111, 155, 38, kShotUpA, 64, 227); }
void TestHelicopter() { MiniHeli(5089, 110, 95, kBoss, kBossShape, 0); }
void TestUpright() { MiniHeli(5089, 110, 95, kBoss, kBossShape, 1); }
void TestFireArc() { FireBurstArc(1235, 1495, 5037, 161, 14, kFireEmitterD, 2); }
void TestFlicker() { Level2FlickerHazard(5598, 5599, 2370, 815, 838, 40, 44, kFlickerHazardFirst); }
void WithSpikesArmed() {
  EdgeXAbsPos = 500;
  EdgeYAbsPos = 2000;
  S(kFirstSpikes) = -1;
  S(kFirstSpikes + 4) = -1;
}

class Level2Energy : public Level2 {
 protected:
  std::uint8_t* path_ = nullptr;

  void SetUp() override {
    Level2::SetUp();
    path_ = PathTable;
  }
  void TearDown() override {
    PathTable = path_;
    Level2::TearDown();
  }

  // Everything back to a level start of part 1, the hero on foot with the
  // view scrolled by hand, 5000 energy and no protection.
  static void Fresh() {
    HeroOnFootAtALevelStart(1, 5000);
    PathTable = nullptr;
    HeroAt(0, 0);
  }

  // Where the row's sprite stands at its contact check.
  static Spot Base(const Row& r) {
    if (r.key == 0) return {0, 0};
    Fresh();
    r.setup();
    if (r.at == At::kAfter) r.frame();
    const int i = FindSprite(r.key);
    EXPECT_GE(i, 0) << "no sprite " << r.key;
    if (i < 0) return {0, 0};
    return {SpriteX[i] + r.shift.x, SpriteY[i] + r.shift.y};
  }

  // One frame with the hero at base + spot: the row's cost or nothing.
  static void Probe(const Row& r, Spot base, Spot spot, bool inside) {
    Fresh();
    r.setup();
    HeroAt(base.x + spot.x, base.y + spot.y);
    const int before = Energy;
    r.frame();
    if (r.cost == kFalls) {
      EXPECT_EQ(S(kPitFallFrames), inside ? 1 : 0) << "at " << EdgeXAbsPos << "," << EdgeYAbsPos;
    } else {
      EXPECT_EQ(before - Energy, inside ? r.cost : 0) << "at " << EdgeXAbsPos << "," << EdgeYAbsPos;
    }
  }

  static std::vector<Row> Rows();
};

std::vector<Row> Level2Energy::Rows() {
  return {
      // ---- part 1's zones ----
      {"the ceiling over the route", [] {}, Level2RouteStart, 0, {{300, 1408}, {{300, 1409}}}, 2500},
      {"the strip left of X 1240, top", [] {}, Level2Part1, 0, {{1239, 229}, {{1240, 229}, {1239, 228}}}, 100},
      {"the strip left of X 1240, bottom", [] {}, Level2Part1, 0, {{1239, 259}, {{1239, 260}}}, 100},
      {"the pit between X 1000 and 1700, top left",
       [] {},
       Level2Part1,
       0,
       {{1001, 766}, {{1000, 766}, {1001, 765}}},
       kFalls},
      {"the pit between X 1000 and 1700, bottom right",
       [] {},
       Level2Part1,
       0,
       {{1699, 799}, {{1700, 799}, {1699, 800}}},
       kFalls},
      {"the pit between X 300 and 900, top left",
       [] {},
       Level2Part1,
       0,
       {{301, 716}, {{300, 716}, {301, 715}}},
       kFalls},
      {"the pit between X 300 and 900, bottom right",
       [] {},
       Level2Part1,
       0,
       {{899, 799}, {{900, 799}, {899, 800}}},
       kFalls},
      // ---- part 1's creatures, hazards and shots ----
      {"the arrow platforms",
       [] {
         HeroAt(1040, 600);
         Level2Part1UpperZones();
       },
       Level2Part1UpperZones, 5057, RightEdge(32, 32), 100},
      {"the gunner at the route's start",
       [] {
         HeroAt(200, 1500);
         Level2Part1LowerZones();
       },
       Level2Part1LowerZones,
       5117,
       Corner(32, 32),
       500,
       At::kBefore,
       {0, 1}},
      {"a rising stone on test arguments",
       [] {
         HeroAt(1120, 0);
         TestRisingStones();
       },
       TestRisingStones, 5078, Corner(16, 16), 250},
      {"an up-down block on test arguments",
       [] {
         HeroAt(1040, 0);
         TestUpDownBlock();
       },
       TestUpDownBlock, 5053, Corner(32, 32), 50},
      {"a climber on test arguments",
       [] {
         HeroAt(300, 0);
         TestClimber();
         S(kClimber5065Phase) = 0;
       },
       TestClimber, 5065, Corner(32, 32), 100},
      {"a falling rock on test arguments",
       [] {
         HeroAt(310, 0);
         TestFallingRock();
       },
       TestFallingRock, 5075, Corner(32, 32), 100},
      {"a falling stone on test arguments",
       [] {
         HeroAt(90, 0);
         TestFallingStone();
         S(kStone5107) = 0;
       },
       TestFallingStone, 5107, Corner(16, 16), 250},
      {"a floor spike on test arguments, right and top",
       [] {
         WithSpikesArmed();
         TestFloorSpike();
       },
       TestFloorSpike,
       5363,
       {{-51, -56}, {{-50, -56}, {-51, -55}}},
       150},
      {"a floor spike on test arguments, left and bottom",
       [] {
         WithSpikesArmed();
         TestFloorSpike();
       },
       TestFloorSpike,
       5363,
       {{-74, -104}, {{-75, -104}, {-74, -105}}},
       150},
      {"a ceiling spike on test arguments, right and top",
       [] {
         WithSpikesArmed();
         TestCeilingSpike();
       },
       TestCeilingSpike,
       5367,
       {{-51, -62}, {{-50, -62}, {-51, -61}}},
       150},
      {"a ceiling spike on test arguments, left and bottom",
       [] {
         WithSpikesArmed();
         TestCeilingSpike();
       },
       TestCeilingSpike,
       5367,
       {{-74, -110}, {{-75, -110}, {-74, -111}}},
       150},
      {"a gunner's shot on test arguments",
       [] {
         Sprite(5048, 1500, 700);
         S(kGunnerA + 1) = 11;
         TestGunnerShot();
       },
       TestGunnerShot, 5052, Corner(16, 16), 200},
      {"a cannon's shot on test arguments", TestCannonShot, TestCannonShot, 5049, Corner(16, 16), 1000, At::kAfter},
      {"a shot from the floor on test arguments", TestShotUp, TestShotUp, 5111, Corner(16, 16), 300, At::kAfter},
      {"a fast shot to the left on test arguments", TestFastShot, TestFastShot, 5113, Corner(16, 16), 1000, At::kAfter},
      {"the end monster's bomb on test arguments",
       [] {
         Sprite(5089, 900, 1400, 32, 32);
         TestBossBomb();
       },
       TestBossBomb, 5273, Corner(16, 16), 2000},
      {"a flying trio's front", TrioFliesIn, Level2Part1UpperZones, 5514, Corner(32, 32), 50},
      {"a flying trio's back", TrioFliesIn, Level2Part1UpperZones, 5516, Corner(32, 32), 50},
      {"a flying trio's shot",
       [] {
         TrioFliesIn();
         S(kStartFlyerA) = 3;
         Level2Part1UpperZones();  // fires
         S(kStartFlyerA) = -5;     // the trio pauses; its shot flies on
       },
       Level2Part1UpperZones, 5123, Corner(16, 10), 750},
      {"a bomber's bomb bursting on test arguments",
       [] {
         BomberDropBomb(5095, 600, 300, kStartHeliGunner + 1);
         S(kStartHeliGunner + 1) = 15;
         BomberBombFall(5095, 200, kStartHeliGunner + 1, 16);
       },
       [] { BomberBombFall(5095, 200, kStartHeliGunner + 1, 16); }, 200, Corner(32, 32), 100},
      {"the end monster as a helicopter on test arguments", TestHelicopter, TestHelicopter, 5090, Corner(32, 32), 50},
      // A 20 x 40 box; below it the foot touches from 8 pixels further left.
      {"the end monster upright on test arguments, its top",
       TestUpright,
       TestUpright,
       5090,
       {{-45, -32}, {{-44, -40}, {-47, -31}}},
       50},
      {"the end monster upright on test arguments, its foot", TestUpright, TestUpright, 5091, Corner(28, 14), 50},
      {"a path flyer's body", [] { FixedPathFlyer(5281, kWaveLowHits1, kWaveLowHits1 + 1, 229, 230); },
       [] { FixedPathFlyer(5281, kWaveLowHits1, kWaveLowHits1 + 1, 229, 230); }, 5281, Corner(32, 32), 50},
      // Left of the body only the upper part touches.
      {"a path flyer's upper part",
       [] { FixedPathFlyer(5281, kWaveLowHits1, kWaveLowHits1 + 1, 229, 230); },
       [] { FixedPathFlyer(5281, kWaveLowHits1, kWaveLowHits1 + 1, 229, 230); },
       5282,
       {{-60, -56}, {{-60, -55}}},
       50},
      {"a fire burst on test arguments",
       [] {
         HeroAt(1700, 0);
         TestFireBurst();
       },
       TestFireBurst, 5502, Corner(16, 16), 100, At::kAfter},
      {"a fire arc on test arguments",
       [] {
         HeroAt(1300, 0);
         TestFireArc();
       },
       TestFireArc, 5037, Corner(16, 16), 30, At::kAfter},
      {"a fireball of the pair", [] { FireballPair(3); }, [] { FireballPair(3); }, 5500, Corner(16, 16), 1000,
       At::kAfter},
      {"a big walker on test arguments", TestWalker, TestWalker, 5403, Corner(32, 32), 200, At::kAfter},
      {"a crawler of a broken walker on test arguments", TestWalkerBroken, TestCrawlers, 5413, Corner(32, 32), 25},
      {"a splinter of a crawler on test arguments",
       [] {
         TestWalkerBroken();
         for (int key : {5410, 5411, 5412}) RemoveSprite(key);
         S(kArrowCrawlerHitsFirst + 9) = 4;
         TestCrawlers();
         RemoveSprite(5426);
       },
       TestCrawlers, 5427, Corner(16, 16), 25},
      {"a bobber",
       [] {
         EdgeXAbsPos = 300;  // the middle area's bobbers wake
         EdgeYAbsPos = 450;
         Level2Part1UpperZones();
         for (int key = 5126; key <= 5129; ++key) RemoveSprite(key);  // only the first where the hero is
       },
       Level2Part1UpperZones, 5125, Corner(16, 16), 100},
      {"a skull hopper", [] { SkullHopper(5400, 220, 30, 20, kSkullHopper, 1); },
       [] { SkullHopper(5400, 220, 30, 20, kSkullHopper, 1); }, 5400, Corner(16, 16), 100},
      {"a skull bouncer", [] { SkullBouncer(kBouncer); }, [] { SkullBouncer(kBouncer); }, 5400, Corner(16, 16), 100},
      // ---- part 2 ----
      {"helicopter A",
       [] {
         HeroAt(500, 0);
         HeliPair();
       },
       Level2HeliUpkeep, 5511, RightEdge(32, 32), 1000},
      {"helicopter B",
       [] {
         HeroAt(500, 0);
         HeliPair();
       },
       Level2HeliUpkeep, 5514, Corner(32, 32), 1000},
      {"helicopter A's volley",
       [] {
         HeroAt(500, 230);  // the shot on the screen
         HeliPair();
         S(kHeliAShooting) = 11;
         HeliShot();
       },
       HeliShot, 5523, Corner(16, 16), 140, At::kAfter},
      {"helicopter C",
       [] {
         HeroAt(2800, 0);
         Level2CreateSecondHelis();
       },
       Level2SecondHeliFight, 5610, Corner(32, 32), 1000, At::kAfter},
      {"helicopter D",
       [] {
         HeroAt(2800, 0);
         Level2CreateSecondHelis();
       },
       Level2SecondHeliFight, 5613, Corner(32, 32), 1000, At::kAfter},
      {"a hopper",
       [] {
         LEVELPART = 2;
         Level2FirstCallFlag = 1;
         Level2RouteStage = 6;
         S(kHelisAway) = 1;
         HeroAt(1660, 0);
         Level2Part2();
       },
       Level2Part2, 5060, Corner(32, 32), 100, At::kAfter},
      {"a flickering hazard on test arguments, upper", TestFlicker, TestFlicker, 5598, RightEdge(16, 22), 30},
      {"a flickering hazard on test arguments, lower", TestFlicker, TestFlicker, 5599, Corner(16, 22), 30},
      {"a sine walker's body on test arguments", TestSineWalker, TestSineWalker, 5400, Corner(32, 32), 50},
      {"a sine walker's upper part on test arguments",
       TestSineWalker,
       TestSineWalker,
       5401,
       {{-60, -56}, {{-60, -55}}},
       50},
      {"the walker on its circuit on test arguments", CircuitWalker, CircuitWalker, 5353, Corner(32, 32), 40,
       At::kAfter},
      {"a fragment of the circuit walker on test arguments",
       [] {
         CircuitWalker();
         S(kQuartet) = 7;
         CircuitWalker();
       },
       PacingFragments, 5357, Corner(32, 32), 25},
      {"the end monster's head",
       [] {
         Level2BossFight();  // it appears
         S(kEndMonsterTimeline) = 60;
       },
       Level2BossFight, 5616, Corner(32, 32), 30, At::kAfter},
      {"the end monster's shot",
       [] {
         HeroAt(3150, 790);  // the shots on the screen, out of reach
         Level2BossFight();
         Level2BossShotFan();
       },
       Level2BossShotFan, 5629, Corner(16, 16), 40, At::kAfter},
  };
}

TEST_F(Level2Energy, EachCostTakesItsAmountInsideItsEdgesAndNothingBeyond) {
  for (const Row& r : Rows()) {
    SCOPED_TRACE(r.what);
    const Spot base = Base(r);
    Probe(r, base, r.edges.inside, true);
    for (const Spot& o : r.edges.outside) Probe(r, base, o, false);
  }
}

}  // namespace
}  // namespace level2test
