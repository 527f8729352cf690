// Level 2's enemy shots and bombs: where each is made, how it flies, what
// it costs the hero and where it bursts.
#include <functional>
#include <vector>

#include "part1_fixture.h"

namespace level2test {
namespace {

using namespace objecttest;
using namespace rows;
using namespace part1;

// ---- shots and bombs ----

// The lower lift's zone, the view at (1290, 300): in the zone, above the
// floor's shots and clear of them.
void LowerLiftZoneAt() {
  EdgeXAbsPos = 1290;
  EdgeYAbsPos = 300;
}
void ShotUpFrame() { UpperZonesFrame(); }
// The fire zone with its cannons, the view at (1320, 100): in the zone, left
// of the cannons' shots and clear of them.
void CannonZoneAt() {
  EdgeXAbsPos = 1320;
  EdgeYAbsPos = 100;
}
// The lower lift's zone low down, the view at (1290, 490): the floor's fast
// shot flies; the hero is left of its flight and clear of it.
void FastShotZoneAt() {
  EdgeXAbsPos = 1290;
  EdgeYAbsPos = 490;
}
void ShotLeftFrame() { ShotLeft(5048, 5052, kGunnerA + 1, 0, 0, 100, 235); }
void ShotRightFrame() { ShotRight(5219, 5223, (kGunnerWalkerTimer + 1), 8, 28, 0, 209, 220); }
// The end monster's bomb on the test's own floor, row 110 (the level's is
// 101).
void BombFrame() { BossBomb(5273, 5089, kBossBombFirst, 110, 200); }

// The gunner zone's first gunner, the view at (1560, 600): in the zone, left
// of the gunner and above its shot's line.
void GunnerZoneAt() {
  V(kPickGunners) = 1;
  EdgeXAbsPos = 1560;
  EdgeYAbsPos = 600;
}
// The MO-L gunner of the arrow platforms once the arrow is touched, the view
// high above it: it climbs to its top, 608.
void MolGunnerZoneAt() {
  V(kPickArrowPlatforms) = 1;
  S(kArrowTouched) = 1;
  EdgeXAbsPos = 1400;
  EdgeYAbsPos = 300;
  UpperZonesFrame();
  RunUntil([] { return Yof(5217) <= 608; }, 400, UpperZonesFrame);
}
// A frame of the upper zones with the view 80 pixels left of the shot and 40
// lines above it, so that it stays on the screen, clear of the hero, until
// its end column ends it.
std::function<void()> ViewFollows(int shot) {
  return [shot] {
    if (Alive(shot)) {
      EdgeXAbsPos = Xof(shot) - 80;
      EdgeYAbsPos = Yof(shot) - 40;
    }
    UpperZonesFrame();
  };
}

const ObjectRow kShots[] = {
    {"shot_up_rises_4_lines_a_frame_and_bursts_on_the_hero",
     [] {
       LowerLiftZoneAt();
       ShotUpFrame();
       EXPECT_EQ(Xof(5111), 8 * 151 + 150);
       EXPECT_EQ(Yof(5111), 16 * 38 - 12);
       EXPECT_EQ(YTrack(5111, 3, ShotUpFrame), (Ints{592, 588, 584}));
       const int counter = S(kShotTable);
       HeroOver(5111);
       EXPECT_EQ(EnergyLost(ShotUpFrame), 300);
       EXPECT_TRUE(Alive(227));
       EXPECT_FALSE(Alive(5111));
       EXPECT_EQ(S(kShotUpA), -50);
       EXPECT_EQ(S(kShotTable), counter + 1);
     }},
    {"fast_shot_flies_4_pixels_left_a_frame_and_costs_1000",
     [] {
       FastShotZoneAt();
       const auto frame = UpperZonesFrame;
       frame();
       EXPECT_EQ(Xof(5113), 8 * 167 + 150);
       EXPECT_EQ(Yof(5113), 16 * 37 - 16 + 4 - 5);
       EXPECT_EQ(PixelSteps(5113, 3, frame), Repeat(-4, 3));
       HeroOver(5113);
       EXPECT_EQ(EnergyLost(frame), 1000);
       LowerLiftZoneAt();  // up in the zone: the shot, once fired, flies on
       frame();
       EXPECT_TRUE(Alive(209)) << "bursts";
     }},
    {"monster_shot_flies_2_pixels_left_to_its_end_column_on_test_arguments",
     [] {
       PutSprite(5048, 1000, 700);
       S(kGunnerA + 1) = 11;
       HeroFarBelow();
       ShotLeftFrame();
       EXPECT_EQ(PixelX(5052), 2 * 1000 - 2) << "made at the gunner and flown one frame";
       EXPECT_EQ(Yof(5052), 700);
       EXPECT_EQ(PixelSteps(5052, 3, ShotLeftFrame), Repeat(-2, 3));
       RunUntil([] { return Alive(235); }, 100, ShotLeftFrame);
       EXPECT_LT(Xof(235), 8 * 100 + 148);
       EXPECT_GE(Xof(235), 8 * 100 + 148 - 2);
     }},
    {"right_shot_flies_4_pixels_a_frame_and_bursts_off_screen_on_test_arguments",
     [] {
       PutSprite(5219, 1600, 700);
       S((kGunnerWalkerTimer + 1)) = 11;
       EdgeXAbsPos = 1600;
       EdgeYAbsPos = 600;  // the shot on the screen, below the hero
       ShotRightFrame();
       EXPECT_EQ(Xof(5223), 1608 + 2) << "made at the gunner and flown one frame";
       EXPECT_EQ(Yof(5223), 728);
       EXPECT_EQ(PixelSteps(5223, 3, ShotRightFrame), Repeat(4, 3));
       RunUntil([] { return Alive(209); }, 200, ShotRightFrame);
       EXPECT_LT(Xof(209), 8 * 220 + 146) << "burst off the screen, short of its end column";
       EXPECT_GE(Xof(209), 1600 + 161) << "at the right edge of the screen";
       EXPECT_EQ(Energy, 5000);
       EXPECT_EQ(S((kGunnerWalkerTimer + 1)), 1000);
       S((kGunnerWalkerTimer + 1)) = 11;
       Reap();
       ShotRightFrame();
       HeroOver(5223);
       EXPECT_EQ(EnergyLost(ShotRightFrame), 200);
     }},
    {"boss_bomb_falls_askew_and_bursts_on_the_floor_on_test_arguments",
     [] {
       PutSprite(5089, 900, 1400, 32, 32);
       HeroFarBelow();
       BombFrame();
       EXPECT_EQ(Xof(5273), 908);
       EXPECT_EQ(Yof(5273), 1438);
       EXPECT_EQ(PixelSteps(5273, 2, BombFrame), Repeat(-1, 2));
       EXPECT_EQ(YTrack(5273, 2, BombFrame), (Ints{1447, 1450}));
       const int lost = EnergyLost([] { RunUntil([] { return Alive(200); }, 100, BombFrame); });
       EXPECT_EQ(lost, 0);
       EXPECT_GT(Yof(200), 16 * 110 - 14);
       EXPECT_LE(Yof(200), 16 * 110 - 14 + 3);
       EXPECT_EQ(S(kBossBombFirst), 0);
     }},
    {"gunners_shots_burst_at_their_end_columns",
     [] {
       // Each shot armed by hand once its gunner is out; it bursts one step
       // past its end column.
       struct Case {
         const char* name;
         void (*zone)();
         Slot armed;
         int shooter, shot, burst;
         int first_x, last_x;  // where its burst may lie
         bool follow;          // the view goes with it
       };
       const Case cases[] = {
           {"the first gunner's, left", GunnerZoneAt, kGunnerA + 1, 5048, 5052, 235, 8 * 184 + 148 - 2, 8 * 184 + 147,
            false},
           {"the MO-L gunner's, right", MolGunnerZoneAt, kGunnerWalkerTimer + 1, 5219, 5223, 209, 8 * 220 + 147,
            8 * 220 + 148, true},
       };
       for (const Case& c : cases) {
         SCOPED_TRACE(c.name);
         NothingInPlay();
         EnergyToSpare();
         c.zone();
         UpperZonesFrame();
         if (c.follow) {
           EdgeXAbsPos = Xof(c.shooter) - 80;  // its gunner on the screen
           EdgeYAbsPos = Yof(c.shooter) - 40;
         }
         S(c.armed) = 11;
         const std::function<void()> frame = c.follow ? ViewFollows(c.shot) : std::function<void()>(UpperZonesFrame);
         frame();
         ASSERT_TRUE(Alive(c.shot));
         RunUntil([&c] { return Alive(c.burst); }, 400, frame);
         ASSERT_TRUE(Alive(c.burst));
         EXPECT_GE(Xof(c.burst), c.first_x);
         EXPECT_LE(Xof(c.burst), c.last_x);
       }
     }},
    {"cannon_shot_costs_1000_in_flight",
     [] {
       CannonZoneAt();
       const auto frame = UpperZonesFrame;
       frame();
       EXPECT_EQ(Xof(5049), 8 * 179 + 150);
       EXPECT_EQ(YTrack(5049, 2, frame), (Ints{225, 222}));
       HeroOver(5049);
       EXPECT_EQ(EnergyLost(frame), 1000);
       EXPECT_EQ(S(kCannonShotA), 18) << "its flight ends";
     }},
};

class Level2EnemyShots : public Part1Rows {};
TEST_P(Level2EnemyShots, DoesWhatThePlayerSees) { GetParam().check(); }
INSTANTIATE_TEST_SUITE_P(Part1, Level2EnemyShots, ::testing::ValuesIn(kShots), RowName);

// ---- shots ----

TEST_F(Part1, CannonShotRises17FramesAndFiresAgain) {
  constexpr Slot kShot = kCannonShotA;
  CannonZoneAt();
  UpperZonesFrame();
  const int y0 = SpriteY[FindSprite(5049)];
  int top = y0;
  for (int n = 0; n < 17; ++n) {
    UpperZonesFrame();
    top = std::min(top, SpriteY[FindSprite(5049)]);
  }
  EXPECT_EQ(y0 - top, 51);
  int frames = 0;
  while (S(kShot) >= 0 && frames < 40) {
    UpperZonesFrame();
    ReapKilledSprites();
    ++frames;
  }
  EXPECT_EQ(S(kShot), -8);
}

TEST_F(Level2, MonsterShotHittingTheHeroRearmsThirteenFramesLaterWithTestArguments) {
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

TEST_F(Level2, BossBombDoesNotDoubleItselfWithTestArguments) {
  Sprite(5089, 900, 1400, 32, 32);
  BombFrame();
  BombFrame();
  int bombs = 0;
  for (int i = 0; i < SpriteCount; ++i) bombs += SpriteKeys[i] == 5273;
  EXPECT_EQ(bombs, 1);
  EXPECT_EQ(S(kBossBombFirst), 1);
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
      {"boss bomb on test arguments", 5273, 2000, BombFrame},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ResetSpriteTable();
    ClearScriptSlots();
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

}  // namespace
}  // namespace level2test
