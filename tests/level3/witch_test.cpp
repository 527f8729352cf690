// The witch's routines: her body's looks, patrol and turn, the bolts with the
// mirror and her hits, and the extras that hop out of her.
#include <algorithm>
#include <tuple>
#include <vector>

#include "levels_common/object_watch.h"
#include "part1_fixture.h"

namespace level3test {

namespace {

// The witch's routines on arguments of the test's own: her body where each
// test puts it, her bolt under key 7042 (the level's is 6042).
class WitchWithTestArguments : public Part1Test {
 protected:
  void SetUp() override {
    Part1Test::SetUp();
    View(1790, 1330);
    S(kWitchPhaseSlot) = 3;
  }
  void Body(int x, int y) { CreateWitchBody(6037, 6038, 6039, 6040, 6041, x, y); }
  static std::uint8_t* Look(int k) { return SpriteField(SpriteImage, FindSprite(k)); }
  static std::uint8_t* First(int slot) { return ImageSlots[slot]; }
  static std::uint8_t* Second(int slot) { return ImageSlots[slot + 350]; }
  static void Bolt(bool slow) {
    if (slow)
      WitchSlowBolt(7042, 6037, kWitchBoltState, kWitchBoltTargetX, kWitchBoltTargetY, kWitchBoltStep, kWitchCast,
                    kWitchBoltHits);
    else
      WitchBolt(7042, 6037, kWitchBoltState, kWitchBoltTargetX, kWitchBoltTargetY, kWitchBoltStep, kWitchCast,
                kWitchBoltHits);
  }
};

TEST_F(WitchWithTestArguments, TheBodyIsFiveTallSpritesInARowFacingLeft) {
  Body(1850, 1260);
  for (int i = 0; i < 5; ++i) {
    const int e = FindSprite(6037 + i);
    ASSERT_GE(e, 0);
    EXPECT_EQ(SpriteX[e], 1850 + 8 * i);
    EXPECT_EQ(SpriteY[e], 1260);
    EXPECT_EQ(SpriteHeight[e], 62);
    EXPECT_EQ(SpriteWidth[e], 16);
    EXPECT_EQ(SpriteTargetable[e], 1);
    EXPECT_EQ(SpriteImage[e], Second(58 + i));
    EXPECT_EQ(SpriteImage2[e], nullptr);
  }
  Body(1000, 1000);  // a second call adds nothing
  EXPECT_EQ(SpriteCount, 5);
}

TEST_F(WitchWithTestArguments, TurningShowsTheTurnLookForFiveFramesAndHoldsHerStill) {
  Body(1790, 1360);
  S(kWitchFacingSlot) = 0;  // walking left, two pixels from the bound
  WitchPatrol(6037, 1788, 1882, kWitchFacingSlot, 44, 1360);
  ASSERT_EQ(S(kWitchFacingSlot), 1);
  EXPECT_EQ(X(6037), 1788);
  EXPECT_EQ(X(6041), 1788 + 32);
  // Turning to the right: the negative countdown shows the second images.
  for (int frame = 1; frame <= 5; ++frame) {
    SCOPED_TRACE(frame);
    if (frame > 1) WitchMoveBy(6037, 4, 2, kWitchCast);
    EXPECT_EQ(Look(6037), Second(308));
    EXPECT_EQ(Look(6039), Second(310));
    EXPECT_EQ(Y(6037), 1360);  // no move while the turn look runs
  }
  EXPECT_EQ(S(kWitchTurnLook), 0);
  WitchMoveBy(6037, 4, 2, kWitchCast);
  EXPECT_EQ(Y(6037), 1362);
  EXPECT_EQ(Look(6037), First(58 + 5));  // walk frame 1, facing right: first images
}

// At each turn of her patrol the five parts are lined up again from the
// first, 8 units apart, on the patrol's line, wherever her moves had left
// them (her body is the first thing in the table here).
TEST_F(WitchWithTestArguments, EachTurnLinesHerFivePartsUpOnThePatrolLine) {
  for (const auto& [from, x] : {std::pair{0, 1792}, std::pair{1, 1878}}) {
    const int facing = from;
    SCOPED_TRACE(facing);
    SpriteCount = 0;
    Body(x, 1360);
    ASSERT_EQ(FindSprite(6037), 0);
    for (int i = 0; i < 5; ++i) SpriteY[FindSprite(6037 + i)] = 1366 + i;
    SpriteX[FindSprite(6039)] += 5;
    S(kWitchFacingSlot) = facing;
    const auto patrol = [] { WitchPatrol(6037, 1788, 1882, kWitchFacingSlot, 44, 1360); };
    objecttest::RunUntil([facing] { return S(kWitchFacingSlot) != facing; }, 10, patrol);
    ASSERT_EQ(S(kWitchFacingSlot), 1 - facing);
    EXPECT_TRUE(facing == 0 ? X(6037) <= 1788 : X(6037) >= 1882) << X(6037);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(std::pair(X(6037 + i), Y(6037 + i)), std::pair(X(6037) + 8 * i, 1360)) << i;
  }
}

TEST_F(WitchWithTestArguments, MovingSheHoldsTheCastPoseAfterABoltElseWalkFrameOne) {
  // (cast slot before the move, what she shows: walk frame 0, 1, or the
  // look she had; the cast slot after)
  const struct {
    int facing, cast;
    int frame;  // -1: untouched
    int cast_after;
  } cases[] = {
      {1, 0, 1, 0}, {0, 0, 1, 0}, {1, 10, 0, 9}, {0, 10, 0, 9}, {1, 1, 0, 0}, {1, -1, -1, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.facing << "/" << c.cast);
    SpriteCount = 0;
    Body(1800, 1360);
    S(kWitchTurnLook) = 0;
    S(kWitchFacingSlot) = c.facing;
    WitchFrames(6037, 7);  // the look she had
    S(kWitchCast) = c.cast;
    WitchMoveBy(6037, -2, 3, kWitchCast);
    EXPECT_EQ(objecttest::PixelX(6037), 2 * 1800 - 2);
    EXPECT_EQ(Y(6041), 1363);
    const int slot = 58 + 5 * (c.frame < 0 ? 7 : c.frame);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(Look(6037 + i), c.facing == 1 ? First(slot + i) : Second(slot + i)) << i;
    EXPECT_EQ(S(kWitchCast), c.cast_after);
  }
  // After a bolt the pose holds for ten moves, then she walks in frame 1.
  S(kWitchFacingSlot) = 1;
  S(kWitchCast) = 10;
  std::vector<bool> casting;
  for (int n = 0; n < 12; ++n) {
    WitchMoveBy(6037, 0, 0, kWitchCast);
    casting.push_back(Look(6037) == First(58));
  }
  EXPECT_EQ(casting, (std::vector<bool>{true, true, true, true, true, true, true, true, true, true, false, false}));
  EXPECT_EQ(Look(6037), First(63));
}

TEST_F(WitchWithTestArguments, FramesFollowFlashFacingAndDamage) {
  Body(1800, 1360);
  const struct {
    int phase, facing, flash, n;
    int slot;
    bool second;
  } cases[] = {
      {3, 1, 0, 2, 58 + 10, false}, {3, 0, 0, 2, 58 + 10, true}, {5, 1, 0, 7, 258 + 35, false},
      {6, 0, 0, 0, 258, true},      {3, 1, 8, 2, 298, true},     {3, 0, 8, 2, 298, false},
      {6, 1, 3, 2, 303, true},      {6, 0, 1, 2, 303, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.phase << "/" << c.facing << "/" << c.flash);
    S(kWitchPhaseSlot) = c.phase;
    S(kWitchFacingSlot) = c.facing;
    S(kWitchHitFlashSlot) = c.flash;
    S(kWitchTurnLook) = 0;
    WitchFrames(6037, c.n);
    EXPECT_EQ(Look(6037), c.second ? Second(c.slot) : First(c.slot));
    EXPECT_EQ(Look(6041), c.second ? Second(c.slot + 4) : First(c.slot + 4));
    EXPECT_EQ(S(kWitchHitFlashSlot), c.flash > 0 ? c.flash - 1 : 0);
  }
  // From phase 5 on the turn countdown no longer shows the turn look.
  S(kWitchPhaseSlot) = 5;
  S(kWitchTurnLook) = 3;
  S(kWitchFacingSlot) = 1;
  WitchFrames(6037, 0);
  EXPECT_EQ(Look(6037), First(258));
  EXPECT_EQ(S(kWitchTurnLook), 3);
}

TEST_F(WitchWithTestArguments, AMissingBodySpriteStopsTheMovingRoutines) {
  Body(1800, 1360);
  KillSprite(6040);
  objecttest::Reap();
  S(kWitchFacingSlot) = 0;
  WitchPatrol(6037, 1788, 1882, kWitchFacingSlot, 44, 1360);
  WitchWalkIn(6037, 1788, 1794, kWitchFacingSlot, 44, 1415);
  WitchMoveBy(6037, 4, 4, kWitchCast);
  EXPECT_EQ(X(6037), 1800);
  EXPECT_EQ(Y(6037), 1360);
  EXPECT_EQ(S(kWitchWalk), 0);
}

TEST_F(WitchWithTestArguments, BoltsLaunchOnlyFacingRightAimedByPhaseAndKind) {
  const struct {
    bool slow;
    int phase, divisor;
  } cases[] = {{false, 3, 11}, {false, 6, 5}, {true, 3, 168}, {true, 6, 15}};
  View(2000, 1330);
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.slow << "/" << c.phase);
    SpriteCount = 0;
    for (int s = 44; s <= 49; ++s) ScriptSlots[s] = 0;
    S(kWitchBoltCounter) = 7;
    Body(1800, 1360);
    S(kWitchPhaseSlot) = c.phase;
    S(kWitchFacingSlot) = 0;
    Bolt(c.slow);
    EXPECT_LT(FindSprite(7042), 0);
    S(kWitchFacingSlot) = 1;
    Bolt(c.slow);
    ASSERT_GE(FindSprite(7042), 0);
    EXPECT_EQ(X(7042), 1832);
    EXPECT_EQ(Y(7042), 1380);
    EXPECT_EQ(S(kWitchBoltTargetX), 2000 + 64);
    EXPECT_EQ(S(kWitchBoltTargetY), 1330 + 96);
    EXPECT_EQ(S(kWitchBoltStep), (2064 - 1836) / c.divisor);
    EXPECT_EQ(S(kWitchBoltState), 1);
    EXPECT_EQ(S(kWitchCast), 10);
    EXPECT_EQ(S(kWitchBoltCounter), c.slow ? 0 : 7);
  }
}

TEST_F(WitchWithTestArguments, TheMirrorTurnsABoltBackOnlyBeforePhaseSix) {
  for (int phase : {5, 6}) {
    SCOPED_TRACE(phase);
    SpriteCount = 0;
    Body(1700, 1415);
    S(kWitchPhaseSlot) = phase;
    CreateSprite(First(32), nullptr, 7042, 16, 16, 1850, 1459, 0);
    S(kWitchBoltState) = 1;
    S(kWitchBoltStep) = 0;
    Bolt(false);
    if (phase == 5) {
      EXPECT_EQ(S(kWitchBoltState), 2);
      EXPECT_EQ(Look(7042), First(313));
      EXPECT_EQ(Y(7042), 1459 + 3 - 3);  // fell, then rose in the same frame
      EXPECT_EQ(X(7042), 1850);
      EXPECT_EQ(SpriteFineX[FindSprite(7042)], 2);
    } else {
      EXPECT_EQ(S(kWitchBoltState), 1);
      EXPECT_EQ(Y(7042), 1462);
    }
  }
}

TEST_F(WitchWithTestArguments, ATurnedBoltHitsHerOrBurstsAtTheEdges) {
  const struct {
    int witch_x, bolt_x, bolt_y;
    bool hit;
    bool burst;
  } cases[] = {
      {1800, 1850, 1400, true, false},   // inside her reach
      {1800, 1870, 1420, false, false},  // too low yet: flies on
      {1800, 1928, 1420, false, true},   // reached x 1928
      {1700, 1880, 1371, false, true},   // rose to 1368
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bolt_x);
    SpriteCount = 0;
    Body(c.witch_x, 1360);
    S(kWitchPhaseSlot) = 4;
    S(kWitchBoltHits) = 0;
    S(kWitchHitFlashSlot) = 0;
    Score = 0;
    CreateSprite(First(313), nullptr, 7042, 16, 16, c.bolt_x, c.bolt_y, 0);
    S(kWitchBoltState) = 2;
    Bolt(false);
    EXPECT_EQ(S(kWitchBoltHits), c.hit ? 1 : 0);
    EXPECT_EQ(S(kWitchHitFlashSlot), c.hit ? 8 : 0);
    EXPECT_EQ(Score, c.hit ? 150 : 0);
    EXPECT_EQ(S(kWitchBoltState), c.hit || c.burst ? -20 : 2);
    EXPECT_EQ(FirstAlive(7042), !(c.hit || c.burst));
  }
}

// Wherever a bolt ends, its burst (key 201) stands 4 units left of and 4
// lines above the bolt's last place: at the floor, on the hero, at the edges
// and on her.
TEST_F(WitchWithTestArguments, EveryBoltBurstsAtItsLastPlace) {
  const struct {
    const char* where;
    int state, bolt_x, bolt_y;
    bool on_hero;
  } cases[] = {
      {"floor", 1, 1700, 1478, false},    {"hero", 1, 1700, 1400, true}, {"east edge", 2, 1928, 1420, false},
      {"top edge", 2, 1880, 1371, false}, {"her", 2, 1850, 1400, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.where);
    SpriteCount = 0;
    Body(1800, 1360);
    S(kWitchPhaseSlot) = 4;
    CreateSprite(First(313), nullptr, 7042, 16, 16, c.bolt_x, c.bolt_y, 0);
    if (c.on_hero) View(c.bolt_x - 64, c.bolt_y - 80);
    else View(100, 100);
    S(kWitchBoltState) = c.state;
    S(kWitchBoltStep) = 0;
    Bolt(false);
    ASSERT_TRUE(objecttest::Alive(201));
    EXPECT_EQ(std::pair(X(201), Y(201)), std::pair(X(7042) - 4, Y(7042) - 4));
    EXPECT_FALSE(objecttest::Alive(7042));
  }
}

TEST_F(WitchWithTestArguments, ABoltAtTheFloorBurstsAndPausesByItsKind) {
  for (bool slow : {false, true}) {
    SCOPED_TRACE(slow);
    SpriteCount = 0;
    Body(1700, 1360);
    S(kWitchPhaseSlot) = 6;
    CreateSprite(First(32), nullptr, 7042, 16, 16, 1700, 1477, 0);
    S(kWitchBoltState) = 1;
    Bolt(slow);
    EXPECT_FALSE(FirstAlive(7042));
    EXPECT_EQ(S(kWitchBoltState), slow ? -100 : -20);
    Bolt(slow);
    EXPECT_EQ(S(kWitchBoltState), slow ? -99 : -19);
  }
}

TEST_F(WitchWithTestArguments, SlowBoltsFallOneLineAFrame) {
  Body(1700, 1360);
  S(kWitchPhaseSlot) = 6;
  CreateSprite(First(32), nullptr, 7042, 16, 16, 1700, 1400, 0);
  S(kWitchBoltState) = 1;
  S(kWitchBoltStep) = 2;
  Bolt(true);
  EXPECT_EQ(Y(7042), 1401);
  Bolt(false);
  EXPECT_EQ(Y(7042), 1404);
}

TEST_F(WitchWithTestArguments, AHopRisesForRiseMinusTwoFramesAndLandsOnTheFloor) {
  const struct { int facing, rise, glide; } cases[] = {{0, 18, 8}, {1, 30, 15}, {0, 14, 4}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.rise);
    SpriteCount = 0;
    PlacedExtraCount = 0;
    Body(1790, 1415);
    S(kWitchFacingSlot) = c.facing;
    S(kWitchDropEnergy) = 1;
    ExtraHopFromSprite(6037, kWitchDropEnergy, 1469, 12, c.rise, c.glide);
    const int e = LyingExtraEntry(12);
    ASSERT_GE(e, 0);
    EXPECT_EQ(SpriteLayer[e], 0);
    EXPECT_EQ(SpriteX[e], c.facing == 0 ? 1820 : 1800);
    EXPECT_EQ(SpriteFineX[e], 2);  // two pixels to the right
    const int first_y = c.facing == 0 ? 1373 : 1418;
    EXPECT_EQ(SpriteY[e], first_y - 4);
    int rising = 1, y = SpriteY[e], frames = 1;
    while (S(kWitchDropEnergy) < 1000 && frames < 200) {
      ExtraHopFromSprite(6037, kWitchDropEnergy, 1469, 12, c.rise, c.glide);
      const int now = SpriteY[LyingExtraEntry(12)];
      if (now == y - 4 && rising == frames) rising += 1;
      y = now;
      frames += 1;
    }
    EXPECT_EQ(rising, c.rise - 2);
    EXPECT_EQ(y, 1469);
    EXPECT_EQ(S(kWitchDropEnergy), 1000);
  }
}

// A hop of extra 21 onto a floor, a rise and a glide of the test's own.
TEST_F(WitchWithTestArguments, AHopEndsWhenItsExtraIsTakenOrItsSourceIsGoneWithTestArguments) {
  Body(1790, 1415);
  S(kWitchDropRapidFire) = 1;
  ExtraHopFromSprite(6037, kWitchDropRapidFire, 1460, 21, 12, 3);
  ASSERT_GE(LyingExtraEntry(21), 0);
  RemovePlacedExtra(21);
  ExtraHopFromSprite(6037, kWitchDropRapidFire, 1460, 21, 12, 3);
  EXPECT_EQ(S(kWitchDropRapidFire), 1000);
  S(kWitchDropPotion) = 5;
  ExtraHopFromSprite(6099, kWitchDropPotion, 1469, 30, 24, 10);  // no such sprite
  EXPECT_EQ(S(kWitchDropPotion), 5);
}

}  // namespace

// The witch's death: the bursts at the counts of her death counter, placed
// from her x, and her body gone at 88.
namespace {

TEST_F(Part1Test, TheWitchDiesInHerTableOfBursts) {
  View(1790, 1330);
  S(kWitchPhaseSlot) = 8;
  const int X = 1800;
  CreateWitchBody(6037, 6038, 6039, 6040, 6041, X, 1430);
  // (count, x from hers, y, key) of every burst, in order.
  using Burst = std::tuple<int, int, int, int>;
  std::vector<Burst> seen;
  bool body_gone_at_88 = false;
  for (int count = 1; count <= 91; ++count) {
    Part1Lair();
    ASSERT_EQ(S(kWitchDeathCount), count);
    for (int i = SpriteCount - 1; i >= 0; --i) {
      const int key = SpriteKeys[i];
      if (key < 200 || key > 219) continue;
      seen.emplace_back(count, SpriteX[i] - X, SpriteY[i], key);
      RemoveSpriteAt(i);  // the drawing takes a finished burst away
    }
    if (count == 87) {
      EXPECT_EQ(SpriteRemoval[FindSprite(6037)], -1);
    }
    if (count == 88) {
      body_gone_at_88 = true;
      for (int k = 6037; k <= 6041; ++k) body_gone_at_88 &= SpriteRemoval[FindSprite(k)] != -1;
    }
  }
  std::sort(seen.begin(), seen.end());
  std::vector<Burst> want = {
      {2, 9, 1426, 200},   {6, 10, 1430, 201},  {6, 8, 1426, 202},   {12, 10, 1434, 203}, {12, 8, 1430, 204},
      {12, 16, 1440, 205}, {25, 4, 1424, 206},  {25, 8, 1434, 207},  {25, 11, 1430, 208}, {36, 24, 1434, 210},
      {36, 28, 1444, 211}, {36, -4, 1450, 212}, {48, 14, 1460, 213}, {48, 16, 1453, 214}, {60, 30, 1424, 215},
      {60, 20, 1444, 216}, {60, 10, 1420, 217}, {70, 24, 1440, 218}, {70, 18, 1433, 219}, {70, 28, 1419, 209},
      {70, 22, 1439, 210}, {80, 12, 1444, 216}, {80, 22, 1420, 217}, {80, 19, 1437, 211}, {80, 15, 1437, 212},
      {80, 26, 1427, 213},
  };
  std::sort(want.begin(), want.end());
  EXPECT_EQ(seen, want);
  EXPECT_TRUE(body_gone_at_88);
}

}  // namespace

}  // namespace level3test
