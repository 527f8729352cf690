// Level 2's sprite helpers and object families, each in a small fixture with
// the cases that show their timing and their limits.
#include <vector>

#include "level2_fixture.h"
#include "object_rows.h"
#include "platform/controls.h"

namespace level2test {
namespace {

// The place where a sprite touches the hero standing at view (x, y).
constexpr int kTouchDx = 66, kTouchDy = 80;

TEST_F(Level2, QuarterStepsMoveOnePixelEach) {
  struct Case {
    int x, fine, direction, count, want_x, want_fine;
  } cases[] = {
      {100, 0, -1, 1, 98, 3}, {98, 3, -1, 1, 98, 2},  {100, 0, 1, 4, 102, 0},
      {100, 3, 1, 1, 102, 0}, {100, 1, -1, 6, 96, 3}, {100, 2, 1, 0, 100, 2},
  };
  for (const Case& c : cases) {
    ResetSpriteTable();
    const int i = Sprite(5400, c.x, 50);
    SpriteFineX[i] = c.fine;
    EXPECT_EQ(StepSpriteX(5400, c.direction, c.count), i);
    EXPECT_EQ(SpriteX[i], c.want_x) << c.x << "/" << c.fine;
    EXPECT_EQ(SpriteFineX[i], c.want_fine) << c.x << "/" << c.fine;
    SpriteX[i] = c.x;
    SpriteFineX[i] = c.fine;
    EXPECT_EQ(StepSpriteIndexX(i, c.direction, c.count), c.count);
    EXPECT_EQ(SpriteX[i], c.want_x);
    EXPECT_EQ(SpriteFineX[i], c.want_fine);
  }
  EXPECT_EQ(StepSpriteX(5401, 1, 1), -1);
}

TEST_F(Level2, ASmallExplosionReplacesTheSpriteOnce) {
  Sprite(5400, 300, 200);
  for (int n = 0; n < 10; ++n) ReplaceBySmallExplosion(5400, 0, 230);
  int explosions = 0;
  for (int i = 0; i < SpriteCount; ++i) explosions += SpriteKeys[i] == 230;
  EXPECT_EQ(explosions, 1);
  EXPECT_GE(SpriteRemoval[FindSprite(5400)], 0);
  RemoveSpriteAt(FindSprite(5400));
  EXPECT_EQ(ReplaceBySmallExplosion(5400, 0, 230), -1);
}

TEST_F(Level2, ExplodeSpriteKeepsOrKills) {
  Sprite(5400, 300, 200);
  ExplodeSprite(5400, 210, 3, 2, 1);
  const int e = FindSprite(210);
  ASSERT_GE(e, 0);
  EXPECT_EQ(SpriteX[e], 303);
  EXPECT_EQ(SpriteY[e], 202);
  EXPECT_EQ(SpriteWidth[e], 32);
  EXPECT_LT(SpriteRemoval[FindSprite(5400)], 0);
  ExplodeSprite(5400, 211, 0, 0, 0);
  EXPECT_GE(SpriteRemoval[FindSprite(5400)], 0);
}

TEST_F(Level2, MoveGroupMovesTwoOrThree) {
  const int a = Sprite(5400, 100, 50);
  const int b = Sprite(5401, 110, 50);
  const int c = Sprite(5402, 120, 50);
  MoveGroup(5400, 4, 3, 1);
  EXPECT_EQ(SpriteX[a], 102);
  EXPECT_EQ(SpriteX[b], 112);
  EXPECT_EQ(SpriteX[c], 120);
  EXPECT_EQ(SpriteY[c], 50);
  MoveTrio(5400, 4, 1);
  EXPECT_EQ(SpriteX[c], 122);
  EXPECT_EQ(SpriteY[a], 54);
  RemoveSpriteAt(FindSprite(5402));
  MoveTrio(5400, 4, 1);
  EXPECT_EQ(SpriteX[FindSprite(5400)], 104) << "a missing member stops the whole group";
}

TEST_F(Level2, ForcedWalksSetTheStickAndTheFlag) {
  ForceHeroLeft();
  EXPECT_EQ(JoyX, StickLeftFull);
  EXPECT_EQ(HeroFacing, 0);
  EXPECT_EQ(NoForcedWalk, 0);
  ForceHeroRight();
  EXPECT_EQ(JoyX, StickRightFull);
  EXPECT_EQ(HeroFacing, 1);
}

// ---- lifts, doors, platforms, pistons ----

// The first door's cycle started by the hero on the ground beside it, the
// view at x.
void StartTheFirstDoor(int x) {
  S(kSwingDoorFirst) = 0;
  S(kSwingDoorTimerFirst) = 0;
  EdgeXAbsPos = x;
  EdgeYAbsPos = 226;
  HeroOnGround = 1;
  SwingDoor(107, 21, kSwingDoorFirst, kSwingDoorTimerFirst);
}

TEST_F(Level2, SwingDoorCyclesLast94And95Frames) {
  constexpr Slot kDoor = kSwingDoorFirst, kBusy = kSwingDoorTimerFirst;  // the first door's cycle and timer
  struct Case {
    int x;  // view x beside the door at column 107
    int frames;
  } cases[] = {{8 * 107 + 90, 94}, {8 * 107 + 80, 95}};
  for (const Case& c : cases) {
    StartTheFirstDoor(c.x);
    ASSERT_NE(S(kDoor), 0);
    int frames = 1;
    EdgeXAbsPos = 200;  // out of the door's reach: the cycle runs on by itself
    while (S(kDoor) != 0 && frames < 200) {
      SwingDoor(107, 21, kDoor, kBusy);
      ClearBlockQueue();
      ++frames;
    }
    EXPECT_EQ(frames, c.frames) << c.x;
    EXPECT_EQ(Cell(107, 21), std::make_pair(1, 140)) << "closed again";
    EXPECT_EQ(NoForcedWalk, 1);
  }
}

// A door ends any forced walk under way at the turns of its cycle: as it
// starts to open, when it opens further, when the stick is held during the
// first steps of the walk-through, as it starts to close and when shut.
TEST_F(Level2, ASwingDoorEndsAWalkAtTheTurnsOfItsCycle) {
  constexpr Slot kDoor = kSwingDoorFirst, kBusy = kSwingDoorTimerFirst;  // the first door's cycle and timer
  // A calibrated stick.
  StickRightFull = 20;
  StickRightEdge = 60;
  StickLeftEdge = 90;
  StickLeftFull = 130;
  const int neutral = 75;
  struct Case {
    int x, stick;
    std::vector<int> ends;  // the cycle values after which the walk has ended
  } cases[] = {
      {8 * 107 + 90, neutral, {2, 40, 90, 94}},
      {8 * 107 + 90, StickLeftFull, {2, 40, 41, 42, 43, 44, 90, 94}},
      {8 * 107 + 80, neutral, {-2, -40, -90, -95}},
      {8 * 107 + 80, StickRightFull, {-2, -40, -41, -42, -43, -44, -90, -95}},
  };
  for (const Case& c : cases) {
    StartTheFirstDoor(c.x);
    EdgeXAbsPos = 200;  // the cycle runs on by itself
    std::vector<int> ends;
    for (int frames = 0; S(kDoor) != 0 && frames < 200; ++frames) {
      const int next = S(kDoor) + (S(kDoor) > 0 ? 1 : -1);
      NoForcedWalk = 0;  // a walk under way
      JoyX = c.stick;
      SwingDoor(107, 21, kDoor, kBusy);
      ClearBlockQueue();
      if (NoForcedWalk == 1) ends.push_back(next);
    }
    EXPECT_EQ(ends, c.ends) << c.x << " stick " << c.stick;
  }
  StickRightFull = StickRightEdge = StickLeftEdge = StickLeftFull = 0;
}

TEST_F(Level2, ASwingDoorDoesNotOpenForAHeroInTheAir) {
  constexpr Slot kDoor = kSwingDoorFirst, kBusy = kSwingDoorTimerFirst;  // the first door's cycle and timer
  EdgeXAbsPos = 8 * 107 + 90;
  EdgeYAbsPos = 226;
  HeroOnGround = 0;
  SwingDoor(107, 21, kDoor, kBusy);
  EXPECT_EQ(S(kDoor), 0);
}

TEST_F(Level2, SwingDoorFrames) {
  SwingDoorFrameRight(10, 5, 3);
  EXPECT_EQ(Cell(10, 5), std::make_pair(1, 96));
  EXPECT_EQ(Cell(11, 7), std::make_pair(1, 137));
  SwingDoorFrame(10, 5, 7);  // above 3 acts as 3
  EXPECT_EQ(Cell(10, 5), std::make_pair(2, 189));
  SwingDoorFrame(10, 5, -1);  // writes nothing
  EXPECT_EQ(Cell(10, 5), std::make_pair(2, 189));
  SwingDoorFrame(10, 5, 0);
  EXPECT_EQ(Cell(12, 6), std::make_pair(3, 112));
}

TEST_F(Level2, CarrierPlatformTravelsRestsAndReturns) {
  EdgeXAbsPos = 0;  // the hero is nowhere near
  EdgeYAbsPos = 500;
  CarrierPlatform(5012, 64, 20, kCarrierA, 110, 32);
  const int start = SpriteX[FindSprite(5012)] * 4 + SpriteFineX[FindSprite(5012)];
  int far = start;
  int frames = 1;
  while (S(kCarrierA) != 0) {
    CarrierPlatform(5012, 64, 20, kCarrierA, 110, 32);
    const int i = FindSprite(5012);
    far = std::max(far, SpriteX[i] * 4 + SpriteFineX[i]);
    ++frames;
  }
  EXPECT_EQ(frames, 258);
  EXPECT_EQ((far - start) / 2, 220) << "pixels (two per unit)";
  const int i = FindSprite(5012);
  EXPECT_EQ(SpriteX[i] * 4 + SpriteFineX[i], start);
}

TEST_F(Level2, PistonFrames) {
  std::vector<int> tiles;
  for (int frame = 1; frame <= 44; ++frame) {
    PistonBlocks(50, 20, kBallState, 30);
    ClearBlockQueue();
    tiles.push_back(Cell(50, 20).second);
  }
  EXPECT_EQ(tiles[0], 0);
  EXPECT_EQ(tiles[8], 16);
  EXPECT_EQ(tiles[14], 90) << "fully out at the 15th frame";
  EXPECT_EQ(tiles[29], 90) << "still out at the 30th";
  EXPECT_EQ(tiles[30], 88) << "retracting from the 31st";
  EXPECT_EQ(tiles[43], 0) << "fully in at the 44th";
  EXPECT_EQ(S(kBallState), 0);
  EXPECT_EQ(Cell(51, 23), std::make_pair(4, 61));
}

TEST_F(Level2, LiftBlocksChangeByPhase) {
  constexpr Slot kPhase = kStartLift1;
  EdgeXAbsPos = 300;
  EdgeYAbsPos = 800;
  FixedRandomMode = 1;  // Random(8) = 4: skips 20 frames of its rests
  for (int n = 0; n < 200 && S(kPhase) != 48; ++n) Level2Lift(200, 480, 5000, 35, 21, kPhase);
  EXPECT_EQ(Cell(35, 21), std::make_pair(1, 198));
  EXPECT_GE(FindSprite(5000), 0);
  for (int n = 0; n < 400 && S(kPhase) != 147; ++n) Level2Lift(200, 480, 5000, 35, 21, kPhase);
  EXPECT_EQ(Cell(35, 20), std::make_pair(2, 90));
  EXPECT_EQ(Cell(35, 21), std::make_pair(1, 218)) << "the lower blocks keep 218 until phase 48";
}

// ---- stones, blocks, climbers, rocks, spikes ----

TEST_F(Level2, UpDownBlockRisesAndSinks207Lines) {
  constexpr Slot kPhase = kUpDownBlock5188, kPausePhase = kArrowBlock1;
  EdgeXAbsPos = 1300;
  UpDownBlock(1190, 1380, 5188, 151, 107, kPhase, 3);
  const int y0 = SpriteY[FindSprite(5188)];
  int top = y0;
  for (int n = 0; n < 140; ++n) {
    UpDownBlock(1190, 1380, 5188, 151, 107, kPhase, 3);
    top = std::min(top, SpriteY[FindSprite(5188)]);
  }
  EXPECT_EQ(y0 - top, 207);
  EXPECT_EQ(SpriteY[FindSprite(5188)], y0);
  EXPECT_EQ(S(kPhase), 1);
  // Outside its zone UpDownBlock starts over; the pausing kind keeps its phase.
  S(kPausePhase) = 0;
  UpDownBlockPause(1030, 1620, 5053, 169, 58, kPausePhase, 3);
  for (int n = 0; n < 10; ++n) UpDownBlockPause(1030, 1620, 5053, 169, 58, kPausePhase, 3);
  EdgeXAbsPos = 2000;
  UpDownBlock(1190, 1380, 5188, 151, 107, kPhase, 3);
  UpDownBlockPause(1030, 1620, 5053, 169, 58, kPausePhase, 3);
  EXPECT_EQ(S(kPhase), 0);
  EXPECT_EQ(S(kPausePhase), 11);
}

TEST_F(Level2, FallingRockFalls28FramesThenCrumbles) {
  EdgeXAbsPos = 500;
  EdgeYAbsPos = 0;
  FallingRock(300, 920, 5075, 80, 36, kRockA, 30, 110);
  const int y0 = SpriteY[FindSprite(5075)];
  for (int n = 0; n < 30; ++n) FallingRock(300, 920, 5075, 80, 36, kRockA, 30, 110);
  EXPECT_EQ(SpriteY[FindSprite(5075)] - y0, 140);
}

TEST_F(Level2, AStoneCreatedOnTheHeroBurstsAtOnce) {
  constexpr Slot kStone = kRisingStones;
  EdgeXAbsPos = 8 * 147 + 152 - kTouchDx;
  EdgeYAbsPos = 16 * 15 - 20 - kTouchDy;
  Energy = 5000;
  RisingStonePair(1000, 1550, 5077, 147, 15, kStone, 239);
  EXPECT_EQ(S(kStone), 10020);
  EXPECT_GE(FindSprite(239), 0);
  EXPECT_EQ(Energy, 5000);
}

TEST_F(Level2, FloorSpikeTiming) {
  constexpr Slot kSpike = kFirstSpikes;
  EdgeXAbsPos = 500;
  EdgeYAbsPos = 2000;
  S(kSpike) = -5;
  std::vector<int> heights;
  int created_at = -1, gone_at = -1;
  for (int frame = 1; frame <= 60; ++frame) {
    FloorSpike(300, 900, 1000, 5000, 548, 1600, 5363, kSpike, 5);
    const int i = FindSprite(5363);
    if (i >= 0 && created_at < 0) created_at = frame;
    if (created_at > 0 && gone_at < 0 && S(kSpike) < 0) gone_at = frame;
    if (i >= 0) heights.push_back(SpriteClipRow[i][0]);
  }
  EXPECT_EQ(created_at, 5);
  EXPECT_EQ(gone_at, 5 + 39);
  EXPECT_EQ(*std::max_element(heights.begin(), heights.end()), 13);
}

TEST_F(Level2, LeavingASpikeRectangleThroughABandResetsIt) {
  constexpr Slot kSpike = kFirstSpikes;
  EdgeXAbsPos = 500;
  EdgeYAbsPos = 2000;
  for (int n = 0; n < 5; ++n) FloorSpike(300, 900, 1000, 5000, 548, 1600, 5363, kSpike, 5);
  EdgeXAbsPos = 897;
  FloorSpike(300, 900, 1000, 5000, 548, 1600, 5363, kSpike, 5);
  EXPECT_EQ(S(kSpike), -5);
  S(kSpike) = 7;
  EdgeXAbsPos = 895;  // between the band and the active range
  FloorSpike(300, 900, 1000, 5000, 548, 1600, 5363, kSpike, 5);
  EXPECT_EQ(S(kSpike), 7);
}

// ---- fire ----

TEST_F(Level2, FireBurstBallsStartInTurn) {
  constexpr Slot kBurst = kFireEmitterA;
  EdgeXAbsPos = 1350;
  FixedRandomMode = 1;
  std::vector<int> created(4, -1), finals(4, -1);
  for (int frame = 1; frame <= 50; ++frame) {
    FireBurstUp(1300, 1440, 5041, 165, 14, kBurst, 30);
    for (int b = 0; b < 4; ++b)
      if (created[b] < 0 && FindSprite(5041 + b) >= 0) created[b] = S(kBurst);
  }
  EXPECT_EQ(created[0], 1);
  EXPECT_EQ(created[3], 13);
  // Leaving the zone with the burst over kills what is left.
  S(kBurst) = 0;
  EdgeXAbsPos = 2000;
  FireBurstUp(1300, 1440, 5041, 165, 14, kBurst, 30);
  for (int b = 0; b < 4; ++b) {
    const int i = FindSprite(5041 + b);
    if (i >= 0) {
      EXPECT_GE(SpriteRemoval[i], 0);
    }
  }
}

TEST_F(Level2, FireballPairHitsTwiceInOneFrame) {
  Energy = 5000;
  DamagePercent = 100;
  FireballPair(3);  // creates the pair
  // Put the hero over both balls.
  const int a = FindSprite(5500);
  const int b = FindSprite(5501);
  SpriteY[b] = SpriteY[a];
  const int x = SpriteX[a], y = SpriteY[a];
  EdgeXAbsPos = SpriteX[a] + 2 - kTouchDx;
  EdgeYAbsPos = SpriteY[a] + 4 - kTouchDy;
  S(kBallStepB) = S(kBallStepA);
  FireballPair(3);
  EXPECT_EQ(Energy, 3000);
  // Both burst where they hit, after their step (2 right, 4 down).
  for (int key : {200, 202})
    EXPECT_EQ((objecttest::Place{objecttest::Xof(key), objecttest::Yof(key)}),
              (objecttest::Place{x + 2 - 3, y + 4 - 4}))
        << key;
  EXPECT_EQ(S(kBallState), -3);
  EXPECT_EQ(S(kFireballPasses), 1);
}

// ---- shots ----

TEST_F(Level2, CannonShotRises17FramesAndFiresAgain) {
  constexpr Slot kShot = kCannonShotA;
  EdgeXAbsPos = 0;
  EdgeYAbsPos = 0;
  CannonShotUp(5049, 179, 15, kShot, 18, 240);
  const int y0 = SpriteY[FindSprite(5049)];
  int top = y0;
  for (int n = 0; n < 17; ++n) {
    CannonShotUp(5049, 179, 15, kShot, 18, 240);
    top = std::min(top, SpriteY[FindSprite(5049)]);
  }
  EXPECT_EQ(y0 - top, 51);
  int frames = 0;
  while (S(kShot) >= 0 && frames < 40) {
    CannonShotUp(5049, 179, 15, kShot, 18, 240);
    ReapKilledSprites();
    ++frames;
  }
  EXPECT_EQ(S(kShot), -8);
}

TEST_F(Level2, MonsterShotHittingTheHeroRearmsThirteenFramesLater) {
  constexpr Slot kShot = kGunnerA + 1;
  Sprite(5048, 1500, 700);
  S(kShot) = 11;
  ShotLeft(5048, 5052, kShot, 0, 0, 100, 235);
  const int s = FindSprite(5052);
  ASSERT_GE(s, 0);
  EdgeXAbsPos = SpriteX[s] - kTouchDx + 2;
  EdgeYAbsPos = SpriteY[s] - kTouchDy;
  ShotLeft(5048, 5052, kShot, 0, 0, 100, 235);
  EXPECT_EQ(S(kShot), 1000);
  int frames = 0;
  EdgeXAbsPos = 0;
  while (S(kShot) != 0 && frames < 40) {
    ShotLeft(5048, 5052, kShot, 0, 0, 100, 235);
    ++frames;
  }
  EXPECT_EQ(frames, 13);
  // Disarmed: nothing flies until the gunner arms it again.
  ShotLeft(5048, 5052, kShot, 0, 0, 100, 235);
  EXPECT_EQ(S(kShot), 0);
}

TEST_F(Level2, BossBombDoesNotDoubleItself) {
  Sprite(5089, 900, 1400, 32, 32);
  BossBomb(5273, 5089, kBossBombFirst, 101, 200);
  BossBomb(5273, 5089, kBossBombFirst, 101, 200);
  int bombs = 0;
  for (int i = 0; i < SpriteCount; ++i) bombs += SpriteKeys[i] == 5273;
  EXPECT_EQ(bombs, 1);
  EXPECT_EQ(S(kBossBombFirst), 1);
}

// A frame of the start area's zone, its trios flying.
void StartAreaFrame() {
  V(kPickStartArea) = 1;
  Level2Part1UpperZones();
  ClearBlockQueue();
}

// A shot or bomb that hits the hero is killed; while it stays listed until
// both pages are clean it must not hit again on the following frames.
TEST_F(Level2, AKilledShotOrBombHitsOnce) {
  struct Case {
    const char* what;
    int key, cost;
    void (*frame)();
  } cases[] = {
      {"trio shot", 5123, 750, StartAreaFrame},
      {"boss bomb", 5273, 2000, [] { BossBomb(5273, 5089, kBossBombFirst, 101, 200); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ResetSpriteTable();
    for (int i = 0; i < kScriptSlotCount; ++i) ScriptSlots[i] = 0;
    Energy = 5000;
    DamagePercent = 100;
    Sprite(5089, 900, 1400, 32, 32);
    S(kStartFlyerA) = -5;                   // the trio pauses; its shot flies on
    const int s = Sprite(c.key, 300, 250);  // in the start area
    EdgeXAbsPos = SpriteX[s] - kTouchDx + 2;
    EdgeYAbsPos = SpriteY[s] - kTouchDy;
    for (int frame = 0; frame < 3; ++frame) c.frame();
    EXPECT_EQ(Energy, 5000 - c.cost);
  }
}

// ---- flyers and gunners ----

TEST_F(Level2, BomberSpawnsRelativeToTheView) {
  struct Case {
    int x, want;
  } cases[] = {{100, 290}, {200, 330}};
  for (const Case& c : cases) {
    ResetSpriteTable();
    S(kStartHeliGunner) = 0;
    EdgeXAbsPos = c.x;
    EdgeYAbsPos = 200;
    BomberTrio(5080, 0, 325, kStartHeliGunner, 120);
    EXPECT_EQ(SpriteX[FindSprite(5080)], c.want);
    EXPECT_EQ(SpriteY[FindSprite(5080)], 152);
  }
}

TEST_F(Level2, AFlyingTrioWaitsForItsTrigger) {
  EdgeXAbsPos = 100;
  EdgeYAbsPos = 200;
  for (int n = 0; n < 10; ++n) StartAreaFrame();
  EXPECT_EQ(S(kStartFlyerA), 0);
  EXPECT_LT(FindSprite(5514), 0);
  EdgeXAbsPos = 178;
  StartAreaFrame();
  EXPECT_EQ(S(kStartFlyerA), 1) << "flying in";
  EXPECT_GE(FindSprite(5516), 0);
}

TEST_F(Level2, AGunnerLevelWithTheHeroArmsItsShot) {
  EdgeYAbsPos = 600;
  Gunner(5046, 196, 38, kGunnerA, 384, 900);  // created
  const int body = FindSprite(5046);
  for (int k = 0; k < 3; ++k) SpriteY[FindSprite(5046 + k)] = 672;
  for (int n = 0; n < 11; ++n) Gunner(5046, 196, 38, kGunnerA, 384, 900);
  EXPECT_EQ(SpriteY[body], 672) << "level with the hero: it stays";
  EXPECT_EQ(S(kGunnerA + 1), 11);  // its shot's slot follows its hits
  // Far below the hero it climbs, never above its top.
  EdgeYAbsPos = 0;
  for (int n = 0; n < 400; ++n) Gunner(5046, 196, 38, kGunnerA, 384, 900);
  EXPECT_EQ(SpriteY[body], 384);
  EXPECT_EQ(SpriteY[FindSprite(5048)], 384 + 26);
}

TEST_F(Level2, AShotDownGunnerFallsAndExplodes) {
  EdgeYAbsPos = 600;
  Gunner(5046, 196, 38, kGunnerA, 384, 900);
  for (int k = 0; k < 3; ++k) SpriteY[FindSprite(5046 + k)] = 700;
  S(kGunnerA) = 20;
  int frames = 0;
  while (S(kGunnerA) != 999 && frames < 200) {
    Gunner(5046, 196, 38, kGunnerA, 384, 900);
    ++frames;
  }
  EXPECT_EQ(S(kGunnerA), 999);
  for (int key : {200, 201, 202, 203, 219, 220, 221}) EXPECT_GE(FindSprite(key), 0) << key;
  EXPECT_GE(SpriteRemoval[FindSprite(5046)], 0);
}

// A gunner arms its shot only level with the hero: its body more than 67 and
// less than 77 lines below the view's top. The hovering form stays where it
// is, so the band shows at its very edges.
TEST_F(Level2, AGunnerArmsItsShotOnlyLevelWithTheHero) {
  const auto frame = [] { HoverHeli(5089, 102, 100, kBoss, 1400, 1600); };
  frame();
  const int y = SpriteY[FindSprite(5089)];
  ASSERT_EQ(y, 16 * 100 - 20);
  struct Case {
    int below;  // the body's y less the view's top
    bool arms;
  } cases[] = {{67, false}, {68, true}, {72, true}, {76, true}, {77, false}};
  for (const Case& c : cases) {
    S(kBoss + 1) = 0;
    EdgeYAbsPos = y - c.below;
    frame();
    EXPECT_EQ(S(kBoss + 1), c.arms ? 1 : 0) << c.below;
  }
}

TEST_F(Level2, HoverHeliTakes30Hits) {
  HoverHeli(5089, 102, 100, kBoss, 1400, 1600);
  S(kBoss) = 29;
  HoverHeli(5089, 102, 100, kBoss, 1400, 1600);
  EXPECT_EQ(S(kBoss), 29);
  S(kBoss) = 30;
  for (int n = 0; n < 6; ++n) HoverHeli(5089, 102, 100, kBoss, 1400, 1600);
  EXPECT_LT(FindSprite(200), 0);
  EXPECT_GE(FindSprite(201), 0);
}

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

// ---- extras that hop and drop ----

TEST_F(Level2, ExtraHopRisesFallsAndBouncesToRest) {
  constexpr Slot kHop = kBobberExtraHopFirst;
  PlaceExtra(ExtraImages[4], 4, 400, 650);
  S(kHop) = 1;
  const int e = ExtraSpriteIndex(4);
  int top = 650, bounce_top = 10000;
  bool landed = false;
  for (int n = 0; n < 200 && S(kHop) > 0; ++n) {
    ExtraHop(4, kHop, 700);
    if (S(kHop) >= 1000) landed = true;
    if (!landed) top = std::min(top, SpriteY[e]);
    if (landed) bounce_top = std::min(bounce_top, SpriteY[e]);
  }
  EXPECT_EQ(650 - top, 38);
  EXPECT_EQ(700 - bounce_top, 17);
  EXPECT_EQ(SpriteY[e], 700);
  EXPECT_EQ(S(kHop), -1);
}

TEST_F(Level2, ADroppedExtraDriftsOnlyFromItsRanges) {
  constexpr Slot kHits = kWaveLowHits5, kDrift = kFlyersLowExtra + 1;  // the flyer's hits, the extra's drift
  struct Case {
    int x8, drift;
  } cases[] = {{1904, 1}, {1905, 0}};
  for (const Case& c : cases) {
    ResetSpriteTable();
    PlacedExtraCount = 0;
    S(kFlyersLowExtra) = 0;
    S(kHits) = 3;
    Sprite(5293, c.x8 - 8, 1500);
    ExtraDrop(5293, kHits, 4, kFlyersLowExtra, kDrift);
    EXPECT_EQ(S(kDrift), c.drift) << c.x8;
    EXPECT_GE(FindPlacedExtra(4), 0);
  }
  // A monster with fewer than three hits releases nothing.
  PlacedExtraCount = 0;
  S(kHits) = 2;
  ExtraDrop(5293, kHits, 4, kFlyersLowExtra, kDrift);
  EXPECT_LT(FindPlacedExtra(4), 0);
}

}  // namespace
}  // namespace level2test
