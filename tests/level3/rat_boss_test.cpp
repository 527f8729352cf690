// The rat boss: its rise, the cycle of sinking and rising, the hits that
// count, the projectiles, the weapon extras, the death and the walk back to
// where the room locked the view.
#include <algorithm>
#include <vector>

#include "engine/enemy_bar.h"
#include "part2_fixture.h"
#include "platform/arena.h"

namespace level3test {
namespace {

class RatTest : public Part2Test {
 protected:
  void SetUp() override {
    Part2Test::SetUp();
    S(kRatWay) = 2;
    // The hero stands in the dip, where the room froze the view.
    View(3586, 1378);
    FrozenViewX = 3586;
    FrozenViewY = 1378;
    HeroOnGround = 1;
    NotJumping = 1;
    EnemyEnergy = 10000;
  }
  static int StripY() { return Y(6192); }
  // Creates the rat and lets it rise into the fight.
  static void RiseIn() {
    for (int i = 0; i < 22; ++i) RatBoss();
  }
  // The projectiles paused for good, so that only what a test looks at moves.
  static void QuietProjectiles() {
    S(kRatShot1AimX) = -100000;
    S(kRatShot2AimX) = -100000;
  }
  // A frame with the explosions running their course.
  static void Tick() {
    RatBoss();
    UpdateEffects();
    objecttest::Reap();
  }
  static void ExtrasOut() {
    S(kRatExtra4) = 100;
    S(kRatExtra5) = 100;
  }
};

TEST_F(RatTest, TheStripsRiseFourLinesAFrameForTwentyOneFrames) {
  RatBoss();
  for (int i = 0; i < 7; ++i) {
    EXPECT_EQ(X(6192 + i), 3694 + 8 * i);
    EXPECT_EQ(SpriteHeight[FindSprite(6192 + i)], 78);
  }
  EXPECT_EQ(StripY(), 1516);
  EXPECT_EQ(SwitchActiveCount, 0u);
  for (int i = 1; i <= 20; ++i) RatBoss();
  EXPECT_EQ(StripY(), 1436);
  EXPECT_EQ(S(kRatPhase), 0);
  RatBoss();
  EXPECT_EQ(StripY(), 1432);
  EXPECT_EQ(S(kRatPhase), 1);
}

TEST_F(RatTest, TheCycleSinksAndRaisesTheRatEvery281Frames) {
  RiseIn();
  QuietProjectiles();
  ExtrasOut();
  std::vector<int> y(282);
  for (int t = 1; t <= 281; ++t) {
    RatBoss();
    y[std::size_t(t)] = StripY();
    if (t <= 280) {
      EXPECT_EQ(S(kRatCycle), t);
    }
  }
  EXPECT_EQ(S(kRatCycle), 0);
  EXPECT_EQ(y[200], 1432);
  EXPECT_EQ(y[201], 1436);
  EXPECT_EQ(y[221], 1516);
  EXPECT_EQ(y[250], 1516);
  EXPECT_EQ(y[251], 1512);
  EXPECT_EQ(y[271], 1432);
  EXPECT_EQ(y[281], 1432);
}

TEST_F(RatTest, OnlyFlyingShotsInTheBoxBeforeTheBobCountAndTwoInAFrameBothCount) {
  const struct {
    int cycle;  // slot 251 before the frame
    std::vector<std::pair<int, int>> shots;
    int phase;  // impact phase of the shots
    int hits;
  } cases[] = {
      {10, {{3708, 1452}}, -1, 1},  {10, {{3726, 1470}}, -1, 1},
      {10, {{3707, 1460}}, -1, 0},  {10, {{3727, 1460}}, -1, 0},
      {10, {{3716, 1451}}, -1, 0},  {10, {{3716, 1471}}, -1, 0},
      {10, {{3716, 1460}}, -2, 0},  {198, {{3716, 1460}}, -1, 1},
      {199, {{3716, 1460}}, -1, 0}, {10, {{3710, 1460}, {3720, 1460}}, -1, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "cycle " << c.cycle << ", shot at " << c.shots[0].first << ","
                                    << c.shots[0].second);
    SpriteCount = 0;
    HeroShotCount = 0;
    ShotHitCount = 0;
    for (int s = 244; s <= 252; ++s) ScriptSlots[s] = 0;
    S(kRatFlash) = 0;
    S(kRatLifted) = 0;
    RiseIn();
    QuietProjectiles();
    ExtrasOut();
    EnemyEnergy = 10000;
    S(kRatCycle) = c.cycle;
    std::vector<int> shots;
    for (const auto& [x, y] : c.shots) shots.push_back(ShotAt(x, y, 1, c.phase));
    RatBoss();
    EXPECT_EQ(S(kRatHits), c.hits);
    EXPECT_EQ(EnemyEnergy, 10000 - 555 * c.hits);
    EXPECT_EQ(ShotHitCount, c.hits);
    if (c.hits > 0) {
      EXPECT_EQ(HeroShots[shots[0]].impact_phase, -2);
      EXPECT_EQ(HeroShots[shots[0]].active, 0);
      EXPECT_EQ(S(kRatFlash), 30);
      EXPECT_EQ(IsSamplePlaying(28), 1);
    }
    Silence();
  }
}

// The nineteenth hit beats it; the eighteenth leaves it fighting.
TEST_F(RatTest, TheNineteenthHitBeatsIt) {
  const struct { int before, after; } rows[] = {{17, 18}, {18, -1}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.before);
    SpriteCount = 0;
    HeroShotCount = 0;
    for (int s = 244; s <= 252; ++s) ScriptSlots[s] = 0;
    RiseIn();
    QuietProjectiles();
    ExtrasOut();
    S(kRatCycle) = 10;
    S(kRatHits) = r.before;
    ShotAt(3716, 1460, 1, -1);
    RatBoss();
    EXPECT_EQ(S(kRatHits), r.after);
    Silence();
  }
}

TEST_F(RatTest, AHitFlashesTheRatLiftedAndTheNextWalkFrameLowersIt) {
  RiseIn();
  QuietProjectiles();
  ExtrasOut();
  ShotAt(3716, 1460, 1, -1);
  RatBoss();
  EXPECT_EQ(S(kRatFlash), 30);
  RatBoss();  // the flash: lifted 5 lines, hit frame
  EXPECT_EQ(StripY(), 1427);
  EXPECT_EQ(SpriteImage[FindSprite(6194)], ImageSlots[231]);
  for (int i = 0; i < 29; ++i) RatBoss();
  EXPECT_EQ(S(kRatFlash), 0);
  EXPECT_EQ(StripY(), 1427);
  for (int i = 0; i < 4; ++i) RatBoss();  // walk count 4: the next frame
  EXPECT_EQ(StripY(), 1432);
  EXPECT_EQ(SpriteImage[FindSprite(6194)], ImageSlots[58 + 7 + 2]);
}

TEST_F(RatTest, TheNineteenthHitEndsTheFightAndLaterShotsPass) {
  RiseIn();
  QuietProjectiles();
  ExtrasOut();
  ShowEnemyBar();
  S(kRatHits) = 18;
  const int killing = ShotAt(3712, 1460, 1, -1);
  const int next = ShotAt(3720, 1460, 1, -1);
  RatBoss();
  EXPECT_EQ(S(kRatHits), -1);
  EXPECT_EQ(S(kRatPhase), 2);
  EXPECT_EQ(HeroShots[killing].impact_phase, -2);
  EXPECT_EQ(HeroShots[next].impact_phase, -1);
  EXPECT_GE(FindSprite(218), 0);  // the killing hit bursts with key 218
  EXPECT_EQ(EnemyEnergy, -9999);
}

TEST_F(RatTest, ProjectilesFlyToTheLaunchPointAndBurstOrHitTheHero) {
  RiseIn();
  ExtrasOut();
  S(kRatShot2AimX) = -100000;
  View(3500, 1300);  // aim (3564, 1394)
  RatBoss();
  ASSERT_GE(FindSprite(6204), 0);
  EXPECT_EQ(S(kRatShot1AimX), 3564);
  EXPECT_EQ(S(kRatShot1AimY), 1394);
  View(100, 100);  // the hero moved: the aim stays
  int frames = 0;
  while (FindSprite(6204) >= 0 && FirstAlive(6204) && frames < 200) {
    RatBoss();
    ++frames;
  }
  EXPECT_EQ(S(kRatShot1AimX), -30);
  EXPECT_GE(FindSprite(204), 0);  // the small burst, key - 6000
  EXPECT_EQ(Energy, 10000);
  // After the pause one is launched again; the hero standing in its way loses 250.
  objecttest::Reap();
  View(3586, 1378);
  for (int i = 0; i < 31; ++i) RatBoss();
  ASSERT_TRUE(FirstAlive(6204));
  HeroAt(X(6204) - 2, Y(6204));
  RatBoss();
  EXPECT_EQ(Energy, 10000 - 250);
  EXPECT_EQ(S(kRatShot1AimX), -30);
}

TEST_F(RatTest, WhileTheRatIsDownNoProjectileStarts) {
  RiseIn();
  ExtrasOut();
  S(kRatShot1AimX) = -5;
  S(kRatShot2AimX) = -5;
  S(kRatCycle) = 210;
  for (int i = 0; i < 20; ++i) RatBoss();
  EXPECT_EQ(S(kRatShot1AimX), -5);
  EXPECT_LT(FindSprite(6204), 0);
}

TEST_F(RatTest, TheWeaponExtrasHopOutAndLandAtTheirSpots) {
  RiseIn();
  QuietProjectiles();
  for (int i = 0; i < 80; ++i) RatBoss();
  for (const auto& [kind, slot, x] : {std::tuple{4, 565, 3664}, std::tuple{5, 566, 3682}}) {
    SCOPED_TRACE(kind);
    EXPECT_EQ(ScriptSlots[slot], 100);
    const int e = PlacedExtras[FindPlacedExtra(kind)].sprite;
    EXPECT_EQ(SpriteY[e], 1437);
    EXPECT_LE(SpriteX[e], x);
  }
}

// Both extras leave the rat's mouth at (3716, 1459), rise 24 frames slowing
// down (4, 3, 2, 1, 0 lines a frame), fall faster and faster (1, 2, 3, 4)
// onto the floor at 1437 in the 40th frame, drifting left 3 and 2 pixels a
// frame to their spots, and bounce once there (3, 2, 1 up, a rest, 1, 2, 3
// down).
TEST_F(RatTest, TheWeaponExtrasRiseSlowingDownFallSpeedingUpAndBounce) {
  RiseIn();
  QuietProjectiles();
  std::vector<int> want;
  int y = 1459;
  for (int step : {4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 3, 3, 3, 3, 3, 3, 2, 2, 1, 1, 0}) want.push_back(y -= step);
  for (int step : {1, 2, 3, 3, 3, 3, 4, 4, 4, 4, 4, 4, 4, 4, 4}) want.push_back(y += step);
  for (int bounce : {1434, 1432, 1431, 1431, 1432, 1434, 1437}) want.push_back(bounce);  // landed in the first
  struct Hop {
    int kind;
    Slot slot;
    int dx, spot;
    std::vector<int> ys;
    int landed;
  } hops[] = {{4, kRatExtra4, -3, 3664, {}, 0}, {5, kRatExtra5, -2, 3682, {}, 0}};
  for (int f = 1; f <= int(want.size()); ++f) {
    RatBoss();
    for (Hop& h : hops) {
      const int e = PlacedExtras[FindPlacedExtra(h.kind)].sprite;
      h.ys.push_back(SpriteY[e]);
      if (S(h.slot) == 100 && h.landed == 0) h.landed = f;
      if (f == 1) {
        EXPECT_EQ(2 * SpriteX[e] + SpriteFineX[e], 2 * 3716 + h.dx) << h.kind;
      }
    }
  }
  for (const Hop& h : hops) {
    SCOPED_TRACE(h.kind);
    EXPECT_EQ(h.ys, want);
    EXPECT_EQ(h.landed, 40);
    EXPECT_LE(SpriteX[PlacedExtras[FindPlacedExtra(h.kind)].sprite], h.spot);
  }
}

TEST_F(RatTest, AfterTheDeathProjectilesFinishBeforeTheBursts) {
  RiseIn();
  ExtrasOut();
  S(kRatShot2AimX) = -100000;
  View(3400, 1300);
  RatBoss();  // launched
  ASSERT_GE(S(kRatShot1AimX), 0);
  S(kRatPhase) = 2;
  S(kRatHits) = -1;
  int frames = 0;
  while (S(kRatShot1AimX) >= 0 && frames < 300) {
    RatBoss();
    EXPECT_EQ(S(kRatDeathCount), 0);
    ++frames;
  }
  EXPECT_GT(frames, 10);
  RatBoss();
  EXPECT_EQ(S(kRatDeathCount), 1);
  EXPECT_GE(FindSprite(200), 0);
}

TEST_F(RatTest, TheDeathBurstsTwoHundredFramesThenTheRatSinks) {
  RiseIn();
  ExtrasOut();
  S(kRatPhase) = 2;
  S(kRatHits) = -1;
  S(kRatShot1AimX) = -100000;
  S(kRatShot2AimX) = -100000;
  for (int i = 0; i < 200; ++i) Tick();
  EXPECT_EQ(S(kRatDeathCount), -1);
  EXPECT_EQ(S(kRatHits), -1);
  int frames = 0;
  while (S(kRatHits) == -1 && frames < 100) {
    Tick();
    ++frames;
  }
  EXPECT_EQ(frames, 21);
  EXPECT_EQ(S(kRatHits), -31);
  EXPECT_EQ(StripY(), 1516);
}

TEST_F(RatTest, TheHeroIsWalkedBackToTheFrozenViewThenTheRoomIsLeft) {
  std::uint8_t* const before = ImageSlots[58];
  LoadRatSet();
  RatSetLoaded = 1;
  ASSERT_NE(ImageSlots[58], before);
  RiseIn();
  S(kRatPhase) = 2;
  S(kRatHits) = -31;
  ViewLocked = 1;
  SpriteViewLive = 0;
  const struct {
    int x, on_ground, not_jumping;
    int* want;
  } cases[] = {{3590, 1, 1, &StickLeftFull},
               {3580, 1, 1, &StickRightFull},
               {3580, 0, 1, &StickRightRest},
               {3580, 1, 0, &StickRightRest}};
  for (const auto& c : cases) {
    EdgeXAbsPos = c.x;
    HeroOnGround = c.on_ground;
    NotJumping = c.not_jumping;
    JoyX = 12345;
    RatBoss();
    EXPECT_EQ(JoyX, *c.want) << c.x;
    EXPECT_EQ(JoyY, StickUpEdge);
    EXPECT_EQ(S(kRatDone), 0);
  }
  // Equal, but the camera still leads: he waits.
  HeroOnGround = 1;
  NotJumping = 1;
  EdgeXAbsPos = 3586;
  CameraLead = 4;
  RatBoss();
  EXPECT_EQ(S(kRatDone), 0);
  CameraLead = 0;
  EdgeYAbsPos = 1380;
  FrozenDisplayOffset = 777;
  RatBoss();
  EXPECT_EQ(S(kRatDone), 1);
  EXPECT_EQ(RatBossDefeated, 1);
  EXPECT_EQ(RatSetLoaded, 0);
  EXPECT_EQ(ViewLocked, 0);
  EXPECT_EQ(SpriteViewLive, 1);
  EXPECT_EQ(CameraLeftLimit, 96);
  EXPECT_EQ(EdgeYAbsPos, 1378);
  EXPECT_EQ(DisplayOffset, 777);
  EXPECT_EQ(ImageSlots[58], before);
  for (int i = 0; i < 7; ++i) EXPECT_FALSE(FirstAlive(6192 + i));
}

}  // namespace
}  // namespace level3test
