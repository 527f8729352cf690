// Level 3's shot and extra hooks and the smart bomb, on small sprites of
// their own.
#include <algorithm>
#include <functional>
#include <ostream>
#include <vector>

#include "engine/enemy_bar.h"
#include "engine/extras.h"
#include "engine/shots.h"
#include "engine/sprites.h"
#include "level3_fixture.h"
#include "levels/common/jump_profiles.h"
#include "levels_common/object_watch.h"
#include "part1_fixture.h"

namespace level3test {

namespace {

class HooksTest : public Level3Test {
 protected:
  void SetUp() override {
    Level3Test::SetUp();
    LEVELPART = 1;
    EdgeXAbsPos = 1000;
    EdgeYAbsPos = 1000;
    SpriteViewLive = 1;
    MaxShots = 0;
    HitThrottleDivisor = 3;
    for (int s = 200; s <= 230; ++s) ImageSlots[s] = ImageSlots[s] ? ImageSlots[s] : rulestest::Image(16, 16, 40);
  }
  // A 32 x 32 sprite with that key at (x, y).
  void Monster(int key, int x = 1050, int y = 1050) {
    CreateSprite(rulestest::Image(32, 32, 50), nullptr, key, 32, 32, x, y, 1);
  }
  // A flying shot whose sprite is at (x, y); answers its HeroShots entry.
  static int Shot(int x = 1052, int y = 1060, int active = 1) { return ShotAt(x, y, active, -1); }
  int Hit(int shot) { return Level3ShotHitSprite(shot, 0); }
};

TEST_F(HooksTest, ThrottleRhythmByWeaponStrength) {
  const struct {
    int max_shots;
    std::vector<int> counted;  // slot 93 after each of 10 hits
  } cases[] = {
      {0, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
      {3, {0, 1, 1, 2, 2, 3, 3, 4, 4, 5}},
      {12, {0, 0, 0, 0, 1, 1, 1, 1, 1, 2}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.max_shots);
    S(kLoweredMonsterHits) = 0;
    HitThrottleCount = 0;
    HitThrottleLast = 0;
    MaxShots = c.max_shots;
    ResetSpriteTable();
    HeroShotCount = 0;
    Monster(6056);
    const int shot = Shot();
    for (int expected : c.counted) {
      EXPECT_EQ(Hit(shot), 1);
      EXPECT_EQ(S(kLoweredMonsterHits), expected);
    }
  }
}

TEST_F(HooksTest, WrapHitNeverCountsAndStoppedShotsAdvanceTheThrottle) {
  Monster(6056);
  const int shot = Shot();
  HitThrottleCount = 100;
  HitThrottleLast = 100;
  EXPECT_EQ(Hit(shot), 1);
  EXPECT_EQ(HitThrottleCount, 0);
  EXPECT_EQ(S(kLoweredMonsterHits), 0);
  EXPECT_EQ(Hit(shot), 1);
  EXPECT_EQ(S(kLoweredMonsterHits), 1);

  HeroShots[shot].active = 0;
  EXPECT_EQ(Hit(shot), 128);
  EXPECT_EQ(HitThrottleCount, 2);
  // Nothing under the shot: the throttle stands.
  const int away = Shot(1300, 1300);
  EXPECT_EQ(Hit(away), 128);
  EXPECT_EQ(HitThrottleCount, 2);
}

TEST_F(HooksTest, PartOneRows) {
  const int shot = Shot();
  // The witch counts only from phase 6 and below 30 hits.
  Monster(6039);
  EXPECT_EQ(Hit(shot), 128);
  S(kWitchPhaseSlot) = 6;
  EnemyEnergy = 10000;
  EXPECT_EQ(Hit(shot), 1);
  EXPECT_EQ(S(kWitchHits), 1);
  EXPECT_EQ(S(kWitchHitFlashSlot), 8);
  EXPECT_EQ(EnemyEnergy, 10000 - 333);
  S(kWitchHits) = 30;
  EXPECT_EQ(Hit(shot), 128);
  ResetSpriteTable();
  HeroShotCount = 0;

  // The stalker pair: only under the super weapon; its death undoes it.
  const int s2 = Shot();
  Monster(6028);
  EXPECT_EQ(Hit(s2), 128);
  S(kStalkerFight) = 1;
  S(kSavedWeaponSlot) = 1, S(kSavedShotsSlot) = 3, S(kSavedRangeSlot) = 9, S(kSavedCadenceSlot) = 1;
  SuperWeaponOn = 1;
  S(kWeaponCycle) = 1;
  for (int i = 0; i < 5; ++i) EXPECT_EQ(Hit(s2), 1);
  EXPECT_EQ(S(kStalkerHits), 5);
  EXPECT_EQ(S(kStalkersGone), 1);
  EXPECT_EQ(SuperWeaponOn, 0);
  EXPECT_EQ(S(kWeaponCycle), 0);
  EXPECT_EQ(MaxShots, 3);
  EXPECT_EQ(ShotRange, 9);
  EXPECT_EQ(Hit(s2), 128);

  // Absorbing rows.
  ResetSpriteTable();
  HeroShotCount = 0;
  const int s3 = Shot();
  Monster(6100);
  const int score = Score;
  EXPECT_EQ(Hit(s3), 1);
  EXPECT_EQ(Score, score);
}

TEST_F(HooksTest, VampireHitsStepTheDropsAndEndAtForty) {
  Monster(6136);
  const int shot = Shot();
  EnemyEnergy = 10000;
  std::vector<int> kinds;
  for (int i = 1; i <= 40; ++i) {
    EXPECT_EQ(Hit(shot), 1);
    if (S(kVampireDropDue) == 1) {
      kinds.push_back(S(kVampireDropKind));
      S(kVampireDropDue) = 0;
    }
    if (i == 23 || i == 32) {
      // Her look changes, with a burst on her body (key 219).
      EXPECT_EQ(S(kVampireLook), i == 23 ? 1 : 2);
      const int b = FindSprite(219);
      ASSERT_GE(b, 0) << i;
      EXPECT_EQ(SpriteX[b], 1050 + 10);
      EXPECT_EQ(SpriteY[b], 1050 + (i == 23 ? 30 : 55));
      RemoveSpriteAt(b);
    }
    EXPECT_LT(FindSprite(219), 0) << i;
    if (i < 40) {
      EXPECT_EQ(S(kVampireBeaten), 0);
      EXPECT_EQ(EnemyEnergy, 10000 - 250 * i);  // her bar empties in 40 hits
    }
  }
  EXPECT_EQ(kinds, (std::vector<int>{22, 14, 40, 22}));
  EXPECT_EQ(S(kVampireBeaten), 1);
  EXPECT_EQ(EnemyEnergy, -9999);
}

TEST_F(HooksTest, PartTwoCountersAndOneOffExtras) {
  LEVELPART = 2;
  ExtraImages[5] = rulestest::Image(16, 16, 70);
  Monster(6280);
  Monster(6279, 1200, 1100);
  const int shot = Shot();
  EXPECT_EQ(Hit(shot), 1);
  EXPECT_EQ(S(kPairWithExtra5Hits), 1);
  EXPECT_EQ(S(kPairExtra5Mark), 1);
  EXPECT_GE(FindPlacedExtra(5), 0);
  EXPECT_EQ(Hit(shot), 1);
  EXPECT_EQ(PlacedExtraCount, 1);
  EXPECT_EQ(S(kPairWithExtra5Hits), 2);
}

TEST_F(HooksTest, PartThreeCrusherAndDrops) {
  LEVELPART = 3;
  Monster(6096);
  Monster(6095, 1060, 1020);
  Monster(6290, 1100, 1000);
  const int shot = Shot();
  for (int i = 1; i <= 25; ++i) EXPECT_EQ(Hit(shot), 1);
  EXPECT_EQ(S(kCrusher2Hits), 25);
  EXPECT_EQ(SpriteRemoval[FindSprite(6096)], -1);
  EXPECT_EQ(Hit(shot), 1);
  EXPECT_EQ(S(kCrusher2Hits), -1);
  EXPECT_NE(SpriteRemoval[FindSprite(6096)], -1);
  EXPECT_EQ(FindSprite(6290), -1);
  EXPECT_GE(FindSprite(6462), 0);  // re-keyed by 172 and killed
  EXPECT_FALSE(FirstAlive(6462));  // the chain link goes from the screen
  EXPECT_GE(FindSprite(205), 0);
  EXPECT_GE(FindSprite(209), 0);
  EXPECT_EQ(Hit(shot), 128);

  ResetSpriteTable();
  HeroShotCount = 0;
  const int s2 = Shot();
  const struct { int key, flag; } drops[] = {{6467, 871}, {6470, 877}, {6461, 879}, {6462, 881}};
  for (const auto& d : drops) {
    Monster(d.key);
    EXPECT_EQ(Hit(s2), 1);
    EXPECT_EQ(ScriptSlots[d.flag], 1) << d.key;
    KillSprite(d.key);
    ReapKilledSprites();
    RemoveSpriteAt(FindSprite(d.key));
  }
}

TEST_F(HooksTest, TargetCountsAndBlockSpots) {
  const struct {
    int y;
    std::vector<int> values;
  } cases[] = {{1160, {1001, 1003, 1005}}, {1220, {2001, 2004}}, {1300, {1, 2}}};
  for (const auto& c : cases) {
    S(kDoorARecord) = 0;
    const int shot = Shot(1052, c.y);
    for (int v : c.values) {
      Level3CountTargetHit(shot, kDoorARecord);
      EXPECT_EQ(S(kDoorARecord), v) << c.y;
    }
  }
  // The wall spots: only at impact phase 1, first spot that applies.
  const struct {
    int x, y, slot;
  } spots[] = {{2650, 1210, 185}, {2730, 1190, 186}, {2690, 1160, 179}, {2770, 1220, 181}};
  for (const auto& s : spots) {
    const int shot = Shot(s.x, s.y);
    const int before = ScriptSlots[s.slot];
    HeroShots[shot].impact_phase = 2;
    Level3ShotHitBlock(shot);
    EXPECT_EQ(ScriptSlots[s.slot], before);
    HeroShots[shot].impact_phase = 1;
    Level3ShotHitBlock(shot);
    EXPECT_NE(ScriptSlots[s.slot], before) << s.slot;
  }
  S(kWallSpot2Hits) = 101;
  S(kWallSpot3Hits) = 0;
  const int late = Shot(2730, 1230);
  HeroShots[late].impact_phase = 1;
  Level3ShotHitBlock(late);
  EXPECT_EQ(S(kWallSpot3Hits), 1);
  // The falling block's job shields the first spots.
  S(kFallingBlockRunning) = 1;
  const int shielded = Shot(2650, 1210);
  HeroShots[shielded].impact_phase = 1;
  const int before = S(kWallSpot1Hits);
  Level3ShotHitBlock(shielded);
  EXPECT_EQ(S(kWallSpot1Hits), before);
}

TEST_F(HooksTest, TakeExtraRows) {
  // weapon: the weapon held after the take; the hero holds 2 before, which
  // no row here gives.
  const struct {
    int part, x, y, kind, result, slot, value, weapon;
  } cases[] = {
      {1, 501, 1001, 5, 1, 658, -1, 1},   {1, 500, 1001, 5, 1, 658, 0, 2},   {1, 1200, 1201, 39, 1, 514, -1, 0},
      {1, 1199, 1201, 6, 1, 515, -1, 1},  {1, 1000, 1201, 38, 1, 503, 1, 0}, {1, 400, 1260, 38, 1, 11, 1, 0},
      {1, 2000, 1001, 34, 0, 194, 1, 2},  {1, 1999, 1001, 34, 1, 194, 0, 2}, {1, 1630, 1139, 8, 0, 166, 1, 2},
      {1, 1630, 1140, 8, 1, 166, 0, 2},   {1, 1704, 1300, 29, 0, 75, -1, 2}, {1, 500, 500, 31, 0, 105, 1, 2},
      {2, 3299, 1291, 28, 0, 653, -1, 2}, {2, 3751, 1441, 19, 1, 570, 1, 2}, {2, 2800, 1099, 15, 0, 302, -1, 2},
      {3, 3751, 1441, 19, 1, 570, 0, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.kind << " at " << c.x << "," << c.y);
    std::fill(ScriptSlots, ScriptSlots + 1000, 0);
    LEVELPART = c.part;
    EdgeXAbsPos = c.x;
    EdgeYAbsPos = c.y;
    CurrentWeapon = 2;
    EXPECT_EQ(Level3TakeExtra(c.kind), c.result);
    EXPECT_EQ(ScriptSlots[c.slot], c.value);
    EXPECT_EQ(CurrentWeapon, c.weapon);
  }
}

TEST_F(HooksTest, TheEnergyOfThePairsRoomFillsUpWithItsSound) {
  static std::uint8_t sound[4000];
  SampleTable[107] = {sound, std::int32_t(sizeof sound)};
  LEVELPART = 2;
  EdgeXAbsPos = 2901;
  EdgeYAbsPos = 719;
  Energy = 1000;
  MaxEnergy = 10000;
  const int score = Score;
  EXPECT_EQ(Level3TakeExtra(12), 1);
  EXPECT_EQ(Energy, 9000);
  EXPECT_EQ(Score - score, 250);
  EXPECT_EQ(IsSamplePlaying(107), 1);
}

TEST_F(HooksTest, ExtraThirtyThreeLimitsAndTheSuperWeapon) {
  const struct {
    int part, x, y, before, after;
  } cases[] = {{1, 1350, 500, 7000, 8500}, {1, 1350, 500, 8000, 9000}, {2, 3751, 1441, 8000, 11000}};
  for (const auto& c : cases) {
    LEVELPART = c.part;
    EdgeXAbsPos = c.x;
    EdgeYAbsPos = c.y;
    MaxEnergy = c.before;
    EXPECT_EQ(Level3TakeExtra(33), 1);
    EXPECT_EQ(MaxEnergy, c.after);
  }
  LEVELPART = 1;
  EdgeXAbsPos = 100;
  EdgeYAbsPos = 100;
  CurrentWeapon = 1, MaxShots = 3, ShotRange = 9, FireNeedsCadence = 1;
  std::uint8_t* shot_image = HeroShotImage;
  EXPECT_EQ(Level3TakeExtra(32), 1);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(S(kSavedWeaponSlot + i), V(kSavedWeaponVar + i));
  EXPECT_EQ(S(kSavedShotsSlot), 3);
  EXPECT_EQ(SavedShotImage, shot_image);
  EXPECT_EQ(HeroShotImage, ImageSlots[75]);
  EXPECT_EQ(MaxShots, 10);
  EXPECT_EQ(CurrentWeapon, 2);
  EXPECT_EQ(SuperWeaponOn, 1);
  EXPECT_EQ(S(kStalkerFight), 1);
}

TEST_F(HooksTest, UseExtra) {
  EdgeXAbsPos = 1000;
  EdgeYAbsPos = 1000;
  EXPECT_EQ(Level3UseExtra(31), 0);  // wasted
  EXPECT_EQ(S(kKind31Signal), 0);
  EdgeXAbsPos = 1200;
  EdgeYAbsPos = 600;
  EXPECT_EQ(Level3UseExtra(31), 0);
  EXPECT_EQ(S(kKind31Signal), 1);

  EdgeXAbsPos = 2500;
  EdgeYAbsPos = 1100;
  EXPECT_EQ(Level3UseExtra(34), 0);
  EXPECT_EQ(BombFuse, 120);
  EXPECT_GE(FindSprite(kBombKey), 0);
  EXPECT_EQ(BombX, 2560);
  EXPECT_EQ(Level3UseExtra(34), 1);  // ticking

  const struct {
    int part, x, y, realm, s199, s242;
  } refused[] = {{1, 1961, 611, 1, 0, 0}, {2, 3699, 1151, 0, 0, 1}, {3, 100, 100, 0, 0, 0}};
  for (const auto& r : refused) {
    BombFuse = 0;
    LEVELPART = r.part;
    EdgeXAbsPos = r.x;
    EdgeYAbsPos = r.y;
    VampireRealm = r.realm;
    S(kVampireFight) = r.s199;
    S(kRatWay) = r.s242;
    EXPECT_EQ(Level3UseExtra(34), 1) << r.part;
    EXPECT_EQ(BombFuse, 0);
  }
  VampireRealm = 0;
  LEVELPART = 1;
  EdgeXAbsPos = 1000;
  EXPECT_EQ(Level3UseExtra(30), 0);
  EXPECT_EQ(V(kPotionSignalVar), 1);
  EXPECT_EQ(Level3UseExtra(30), 1);
  EXPECT_EQ(Level3UseExtra(7), 1);
}

TEST_F(HooksTest, StopNonSpeechSamplesByMusicChannels) {
  const struct {
    int music_volume, two_music;
    bool third_stopped;
  } cases[] = {{1, 1, true}, {12, 0, true}, {12, 1, false}};
  for (const auto& c : cases) {
    MusicVolume = c.music_volume;
    TwoMusicChannels = static_cast<std::int16_t>(c.two_music);
    MixChannels[1].sampleId = 201;
    MixChannels[2].sampleId = 40;
    MixChannels[3].sampleId = 41;
    S(kGuardAPage) = 0;
    StopNonSpeechSamples();
    EXPECT_EQ(MixChannels[2].sampleId, 40);  // no scene
    S(kGuardAPage) = 1;
    StopNonSpeechSamples();
    EXPECT_EQ(MixChannels[1].sampleId, 201);
    EXPECT_NE(MixChannels[2].sampleId, 40);
    EXPECT_EQ(MixChannels[3].sampleId != 41, c.third_stopped) << c.music_volume << c.two_music;
  }
}

class SmartBombTest : public HooksTest {};

TEST_F(SmartBombTest, GroupsOnScreenAreStruckOnce) {
  for (int k = 6356; k <= 6361; ++k) Monster(k, 3000, 3000);  // off the screen
  Monster(6364, 3000, 3000);
  Monster(6366);  // one of six on the screen
  S(kSpringTrioARun) = 5;
  S(kSpringTrioBRun) = 5;
  const int before = SpriteCount;
  Level3SmartBomb();
  EXPECT_EQ(FlashState, 1);
  EXPECT_EQ(S(kSpringTrioARun), 5);
  EXPECT_EQ(SpriteRemoval[FindSprite(6356)], -1);
  EXPECT_EQ(S(kSpringTrioBRun), 0);
  EXPECT_NE(SpriteRemoval[FindSprite(6364)], -1);
  EXPECT_EQ(SpriteCount, before + 1);  // one explosion
}

TEST_F(SmartBombTest, BossCounters) {
  // The witch: +15 from phase 6 on.
  Monster(6040);
  S(kWitchPhaseSlot) = 6;
  Level3SmartBomb();
  EXPECT_EQ(S(kWitchHits), 15);
  EXPECT_EQ(S(kWitchDropEnergy), 1);
  ResetSpriteTable();

  // The vampire: two bombs to 40.
  Monster(6140);
  Level3SmartBomb();
  EXPECT_EQ(S(kVampireHits), 20);
  EXPECT_EQ(S(kVampireBeaten), 0);
  Level3SmartBomb();
  EXPECT_EQ(S(kVampireHits), 40);
  EXPECT_EQ(S(kVampireBeaten), 1);
  ResetSpriteTable();

  // The rat: 9 + 9.
  LEVELPART = 2;
  Monster(6199);
  Level3SmartBomb();
  EXPECT_EQ(S(kRatHits), 9);
  EXPECT_EQ(S(kRatFlash), 30);
  Level3SmartBomb();
  EXPECT_EQ(S(kRatHits), -1);
  EXPECT_EQ(S(kRatWay), 2);
  EXPECT_EQ(S(kRatFlash), 9999);
  ResetSpriteTable();

  // The wall: 24, 48, then down; the explosion key follows the counter.
  LEVELPART = 3;
  Monster(6303);
  const struct { int counter, key; } wall[] = {{24, 219}, {48, 219}, {-1, 218}};
  for (const auto& w : wall) {
    Level3SmartBomb();
    EXPECT_EQ(S(kEndWallHits), w.counter);
    EXPECT_GE(FindSprite(w.key), 0);
  }
}

TEST_F(SmartBombTest, TheEndWallFallsToTheBombThatTakesItsCountPast48) {
  // The hero's shots on the wall count 1 each, a bomb 24: the wall stands
  // up to 48 and falls past it, with a burst (218 right after the fall).
  const struct { int before, after, burst; } cases[] = {{0, 24, 219}, {24, 48, 219}, {25, -1, 218}, {48, -1, 218}};
  LEVELPART = 3;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.before);
    ResetSpriteTable();
    Monster(6303);
    S(kEndWallHits) = c.before;
    Level3SmartBomb();
    EXPECT_EQ(S(kEndWallHits), c.after);
    EXPECT_TRUE(FirstAlive(c.burst));
  }
}

TEST_F(SmartBombTest, TheStalkerPairFallsToOneBombAndAShotInThatFrameFliesThrough) {
  Monster(6027);
  Monster(6028, 1060, 1050);
  S(kStalkerFight) = 1;  // under the super weapon
  S(kSavedShotsSlot) = 3, S(kSavedRangeSlot) = 9;
  SuperWeaponOn = 1;
  const int score = Score;
  Level3SmartBomb();
  EXPECT_EQ(Score, score + 400);
  for (int key : {219, 220, 221}) EXPECT_GE(FindSprite(key), 0) << key;
  EXPECT_NE(SpriteRemoval[FindSprite(6027)], -1);
  EXPECT_NE(SpriteRemoval[FindSprite(6028)], -1);
  EXPECT_EQ(S(kStalkersGone), 1);
  EXPECT_EQ(SuperWeaponOn, 0);
  EXPECT_EQ(MaxShots, 3);
  // A shot that meets the dying pair before it leaves the table is not
  // stopped by it and scores nothing more.
  const int shot = Shot();
  EXPECT_EQ(Hit(shot), 128);
  EXPECT_EQ(Hit(shot), 128);
  EXPECT_EQ(Score, score + 400);
}

TEST_F(SmartBombTest, FreshCrusherNeedsOneCountedHitMore) {
  LEVELPART = 3;
  Monster(6092);
  Monster(6091, 1060, 1020);
  Level3SmartBomb();
  EXPECT_EQ(S(kCrusher1Hits), 25);
  EXPECT_EQ(SpriteRemoval[FindSprite(6091)], -1);
  const int shot = Shot();
  EXPECT_EQ(Hit(shot), 1);
  EXPECT_EQ(S(kCrusher1Hits), -1);

  // A crusher with one counted hit falls to one bomb.
  S(kCrusher2Hits) = 1;
  S(kCrusherRunning) = 5;
  Monster(6097);
  Level3SmartBomb();
  EXPECT_EQ(S(kCrusher2Hits), -1);
  EXPECT_EQ(S(kCrusherRunning), 0);
}

// The curse breaker's spot in the wall (x 2976..3001, y 1384..1454): a shot
// bursting on it marks it once, with sound 25 in the first part and 24 in
// the second; a burst one step outside, or a second one, does nothing.
TEST_F(HooksTest, AShotBurstingOnTheCurseBreakersSpotMarksItOnce) {
  SampleTable[24] = SampleTable[13];
  SampleTable[25] = SampleTable[13];
  const struct {
    int part, x, y;
    bool marks;
  } cases[] = {{1, 2976, 1384, true},  {1, 3001, 1454, true},  {2, 2976, 1454, true},  {2, 3001, 1384, true},
               {1, 2975, 1400, false}, {1, 3002, 1400, false}, {1, 2990, 1383, false}, {1, 2990, 1455, false},
               {2, 2975, 1400, false}, {2, 2990, 1455, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "part " << c.part << " at " << c.x << "," << c.y);
    LEVELPART = c.part;
    S(kCurseBreakerSpot) = 0;
    for (int ch = 1; ch <= 4; ++ch) StopSample(MixChannels[ch].sampleId);
    const int shot = Shot(c.x, c.y);
    HeroShots[shot].impact_phase = 1;
    Level3ShotHitBlock(shot);
    const int sound = c.part == 1 ? 25 : 24;
    EXPECT_EQ(S(kCurseBreakerSpot), c.marks ? 1 : 0);
    EXPECT_EQ(IsSamplePlaying(sound), c.marks ? 1 : 0);
    if (!c.marks) continue;
    StopSample(sound);
    Level3ShotHitBlock(shot);
    EXPECT_EQ(S(kCurseBreakerSpot), 1);
    EXPECT_EQ(IsSamplePlaying(sound), 0);
  }
}

}  // namespace

// Which slots level 3's smart bomb clears for each six-sprite group it
// strikes, and which counter each struck pair of part 2 raises.
namespace {

class SmartBombGroups : public Level3Test {
 protected:
  void SetUp() override {
    Level3Test::SetUp();
    EdgeXAbsPos = 1000;
    EdgeYAbsPos = 1000;
    SpriteViewLive = 1;
  }
  static void OnScreen(int key) { CreateSprite(rulestest::Image(32, 32, 50), nullptr, key, 32, 32, 1050, 1050, 1); }
  static void Fresh() {
    ResetSpriteTable();
    for (int i = 0; i < kScriptSlotCount; ++i) ScriptSlots[i] = 0;
  }
};

TEST_F(SmartBombGroups, AStruckGroupClearsItsOwnSlotsOnly) {
  const struct {
    int part;
    int keys[6];
    int first_slot, last_slot, other_slot;
  } groups[] = {
      {1, {6083, 6084, 6313, 6314, 6315, 6316}, 527, 532, 525},
      {1, {6415, 6416, 6417, 6418, 6419, 6420}, 792, 797, 791},
      {1, {6317, 6318, 6319, 6320, 6321, 6322}, 533, 539, 0},
      {1, {6323, 6324, 6330, 6331, 6332, 6333}, 548, 554, 0},
      {1, {6356, 6357, 6358, 6359, 6360, 6361}, 685, 691, 0},
      {1, {6362, 6363, 6364, 6365, 6366, 6367}, 696, 702, 0},
      {1, {6368, 6369, 6370, 6371, 6372, 6373}, 705, 711, 0},
      {1, {6374, 6375, 6376, 6377, 6378, 6379}, 714, 720, 0},
      {1, {6380, 6381, 6382, 6383, 6384, 6385}, 723, 729, 0},
      {1, {6401, 6402, 6403, 6404, 6405, 6406}, 762, 768, 0},
      {1, {6409, 6410, 6411, 6412, 6413, 6414}, 782, 788, 0},
      {2, {6083, 6084, 6313, 6314, 6315, 6316}, 527, 532, 525},
      {2, {6435, 6436, 6437, 6438, 6439, 6440}, 839, 845, 0},
      {2, {6441, 6442, 6443, 6444, 6445, 6446}, 848, 854, 0},
      {2, {6447, 6448, 6449, 6450, 6451, 6452}, 857, 863, 0},
  };
  for (const auto& g : groups) {
    SCOPED_TRACE(testing::Message() << "part " << g.part << " group " << g.keys[0]);
    Fresh();
    LEVELPART = g.part;
    for (int s = g.first_slot - 1; s <= g.last_slot + 1; ++s) ScriptSlots[s] = 7;
    if (g.other_slot != 0) ScriptSlots[g.other_slot] = 7;
    for (int k : g.keys) OnScreen(k);
    Level3SmartBomb();
    for (int k : g.keys) EXPECT_NE(SpriteRemoval[FindSprite(k)], -1) << "key " << k;
    for (int s = g.first_slot - 1; s <= g.last_slot + 1; ++s) {
      const bool cleared = (g.first_slot <= s && s <= g.last_slot) || s == g.other_slot;
      EXPECT_EQ(ScriptSlots[s], cleared ? 0 : 7) << "slot " << s;
    }
    if (g.other_slot != 0) {
      EXPECT_EQ(ScriptSlots[g.other_slot], 0);
    }
  }
}

TEST_F(SmartBombGroups, EachPairOfPart2RaisesItsOwnCounter) {
  const int pairs[15][2] = {{6216, 264}, {6218, 267}, {6220, 273}, {6222, 276}, {6273, 315},
                            {6275, 318}, {6277, 321}, {6279, 324}, {6281, 327}, {6283, 330},
                            {6391, 736}, {6393, 740}, {6395, 744}, {6397, 748}, {6399, 752}};
  LEVELPART = 2;
  for (const auto& p : pairs) {
    SCOPED_TRACE(p[0]);
    Fresh();
    OnScreen(p[0] + 1);  // the pair's second sprite alone shows
    Level3SmartBomb();
    for (const auto& q : pairs) EXPECT_EQ(ScriptSlots[q[1]], q[1] == p[1] ? 10 : 0) << "counter " << q[1];
  }
}

// In the second part each of the hatches and the rat takes the bomb through
// any one of its own sprites: 150 points and its own counter, no other.
// In the first part the bomb counts ten hits on the lowered monster (it
// bursts from four) and on each hatch monster (from six), so one bomb ends
// each of them.
TEST_F(SmartBombGroups, TheLoweredMonsterAndEachHatchOfPart1TakeTheBombThroughTheirOwnSprites) {
  const struct {
    int key;
    Slot counter;
    int score;
  } rows[] = {{6056, kLoweredMonsterHits, 100}, {6091, kHatch1Hits, 150},     {6094, kHatch1Hits, 150},
              {6095, kHatch1Hits + 1, 150},     {6099, kHatch1Hits + 2, 150}, {6102, kHatch1Hits + 2, 150}};
  LEVELPART = 1;
  for (const auto& r : rows) {
    SCOPED_TRACE(r.key);
    Fresh();
    OnScreen(r.key);
    EXPECT_EQ(objecttest::ScoreGained([] { Level3SmartBomb(); }), r.score);
    for (Slot s : {kLoweredMonsterHits, kHatch1Hits, kHatch1Hits + 1, kHatch1Hits + 2})
      EXPECT_EQ(S(s), s == r.counter ? 10 : 0);
  }
}

TEST_F(SmartBombGroups, EachHatchAndTheRatOfPart2TakeTheBombThroughTheirOwnSprites) {
  const struct {
    int key;
    Slot counter;
    int value;
  } rows[] = {{6171, kChamberHatch1Hits, 10},
              {6158, kChamberHatch1Hits, 10},
              {6159, kChamberHatch2Hits, 10},
              {6162, kChamberHatch2Hits, 10},
              {6163, kChamberHatch3Hits, 10},
              {6166, kChamberHatch3Hits, 10},
              {6192, kRatHits, 9},
              {6202, kRatHits, 9}};
  LEVELPART = 2;
  for (const auto& r : rows) {
    SCOPED_TRACE(r.key);
    Fresh();
    OnScreen(r.key);
    EXPECT_EQ(objecttest::ScoreGained([] { Level3SmartBomb(); }), 150);
    for (Slot s : {kChamberHatch1Hits, kChamberHatch2Hits, kChamberHatch3Hits, kRatHits})
      EXPECT_EQ(S(s), s == r.counter ? r.value : 0);
  }
}

}  // namespace
namespace {

// The hero's fire is held back while a page of a talk or a text is on the
// screen, and only in level 3: the engine's FireWeapon asks the level.
class FireHoldTest : public Level3Test {};

TEST_F(FireHoldTest, APageOnTheScreenHoldsTheHerosFire) {
  const struct {
    const char* what;
    Slot page;
    int value;
    int level;
    bool fires;
  } rows[] = {
      {"the first guard's talk", kGuardAPage, 1, 3, false},
      {"the second guard's talk", kGuardBPage, 2, 3, false},
      {"the parchment", kParchmentPage, 1, 3, false},
      {"the rock's text", kRockTextPage, 1, 3, false},
      {"the runes", kRunesPage, 1, 3, false},
      {"the knight's text", kKnightTextPage, 1, 3, false},
      {"no page", kGuardAPage, 0, 3, true},
      {"a talk that is over", kGuardAPage, -1, 3, true},
      {"a page slot set in level 2", kParchmentPage, 1, 2, true},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.what);
    for (Slot page : {kGuardAPage, kGuardBPage, kParchmentPage, kRockTextPage, kRunesPage, kKnightTextPage})
      S(page) = 0;
    S(r.page) = r.value;
    LevelNumber = r.level;
    HeroShotCount = 0;
    SpriteCount = 0;
    EXPECT_EQ(FireWeapon(), r.fires ? 0 : 1);
    EXPECT_EQ(HeroShotCount, r.fires ? 1 : 0);
  }
}

}  // namespace

// What the hero gets for each extra he takes in level 3, by where he takes
// it: the points, the sound, the energy and the life, and whether the extra
// goes into his inventory.
namespace {

struct Take {
  const char* name;
  int part, x, y, kind;
  int result;  // 0: into the inventory
  int score, sound, energy, lives;
  std::function<void()> state = nullptr;
};
void PrintTo(const Take& t, std::ostream* os) { *os << t.name; }

// Every effect sample up to 139 is present, so that each sound can be heard.
class ExtraRows : public Part1Test {
 protected:
  void SetUp() override {
    Part1Test::SetUp();
    EffectSamplesUpTo(140);
  }
  // The hero stands at the view (x, y) of that part, the row's state set.
  static void StandAt(int part, int x, int y, const std::function<void()>& state) {
    LEVELPART = part;
    View(x, y);
    if (state) state();
  }
  // The sound the row expects, when it names one, is heard.
  static void ExpectHeard(int sound) {
    if (sound != 0) {
      EXPECT_TRUE(IsSamplePlaying(sound)) << "sound " << sound;
    }
  }
};

class TakeRows : public ExtraRows, public ::testing::WithParamInterface<Take> {};

TEST_P(TakeRows, TheHeroGetsWhatThePlaceGives) {
  const Take& t = GetParam();
  StandAt(t.part, t.x, t.y, t.state);
  Energy = 1000;
  MaxEnergy = 10000;
  Lives = 3;
  Silence();
  int result = -1;
  const objecttest::HeroEffect got = objecttest::EffectOn([&] { result = Level3TakeExtra(t.kind); });
  EXPECT_EQ(result, t.result);
  EXPECT_EQ(got.score_gained, t.score);
  EXPECT_EQ(-got.energy_lost, t.energy);
  EXPECT_EQ(-got.lives_lost, t.lives);
  ExpectHeard(t.sound);
}

void Realm() { VampireRealm = 1; }
void DropDue() { S(kVampireDropDue) = 1; }
void Switch1Open() { S(kSwitch1) = -1; }
void Switch2Open() { S(kSwitch2) = -1; }

const Take kTakes[] = {
    // The first part.
    {"guard_room_weapon_5", 1, 600, 1100, 5, 1, 150, 106, 0, 0},
    {"guard_room_weapon_7", 1, 600, 1100, 7, 1, 150, 106, 0, 0},
    {"hanging_extra_39", 1, 1200, 1201, 39, 1, 100, 115, 0, 0},
    {"hanging_extra_6", 1, 1199, 1201, 6, 1, 150, 106, 0, 0},
    {"lift_extra_38", 1, 400, 1300, 38, 1, 100, 115, 0, 0},
    {"parchment_corner_extra_38", 1, 1000, 1201, 38, 1, 150, 115, 0, 0},
    {"realm_weapon_4", 1, 2300, 700, 4, 1, 150, 106, 0, 0, Realm},
    {"realm_weapon_5", 1, 2300, 700, 5, 1, 150, 106, 0, 0, Realm},
    {"realm_extra_38", 1, 2300, 700, 38, 1, 150, 115, 0, 0, Realm},
    {"realm_extra_49", 1, 2300, 700, 49, 1, 100, 115, 0, 0, Realm},
    {"realm_extra_39", 1, 2300, 700, 39, 1, 150, 115, 0, 0, Realm},
    {"realm_reverse_20", 1, 2300, 700, 20, 1, 150, 128, 0, 0, Realm},
    {"realm_bomb_9", 1, 2300, 700, 9, 0, 150, 123, 0, 0, Realm},
    {"realm_rapid_fire_21", 1, 2300, 700, 21, 1, 150, 119, 0, 0, Realm},
    {"realm_life_26", 1, 2300, 700, 26, 1, 150, 121, 0, 1, Realm},
    {"vampire_drop_weapon_22", 1, 1900, 600, 22, 1, 150, 106, 0, 0, DropDue},
    {"vampire_drop_energy_14", 1, 1900, 600, 14, 1, 150, 107, 7000, 0, DropDue},
    {"vampire_drop_reverse_40", 1, 1900, 600, 40, 1, 150, 128, 0, 0, DropDue},
    {"target_room_bomb_34", 1, 2500, 1100, 34, 0, 0, 122, 0, 0},
    {"store_room_life_26", 1, 1700, 1100, 26, 1, 0, 121, 150, 1},
    {"store_room_life_27", 1, 1700, 1100, 27, 1, 0, 121, 150, 1},
    {"store_room_rapid_fire_21", 1, 1700, 1100, 21, 1, 150, 119, 0, 0},
    {"store_room_reverse_20", 1, 1700, 1100, 20, 1, 150, 128, 0, 0},
    {"store_room_bomb_8", 1, 1700, 1100, 8, 0, 150, 123, 0, 0},
    {"store_room_weapon_4", 1, 1700, 1100, 4, 1, 150, 106, 0, 0},
    {"store_room_energy_12", 1, 1700, 1100, 12, 1, 150, 107, 6000, 0},
    {"top_room_energy_12", 1, 1500, 600, 12, 1, 100, 107, 6000, 0},
    {"top_room_life_26", 1, 1500, 600, 26, 1, 0, 121, 150, 1},
    {"top_room_weapon_22", 1, 1500, 600, 22, 1, 150, 106, 0, 0},
    {"top_room_weapon_4", 1, 1500, 600, 4, 1, 150, 106, 0, 0},
    {"top_room_weapon_5", 1, 1500, 600, 5, 1, 150, 106, 0, 0},
    {"top_room_weapon_0", 1, 1500, 600, 0, 1, 0, 118, 0, 0},
    {"top_room_energy_cap_33", 1, 1500, 600, 33, 1, 150, 124, 0, 0},
    {"super_weapon_32", 1, 100, 100, 32, 1, 200, 120, 0, 0},
    {"signal_extra_31", 1, 100, 100, 31, 0, 200, 129, 0, 0},
    {"high_jump_18", 1, 100, 100, 18, 1, 150, 114, 0, 0},
    {"lower_room_energy_12", 1, 1710, 1310, 12, 1, 100, 107, 6000, 0},
    {"lower_room_rapid_fire_21", 1, 1710, 1310, 21, 1, 150, 119, 0, 0},
    {"lower_room_diamond_29", 1, 1710, 1310, 29, 0, 150, 109, 0, 0},
    {"lower_room_potion_30", 1, 1710, 1310, 30, 0, 150, 108, 0, 0},
    {"switch_1_weapon_22", 1, 2800, 1300, 22, 1, 150, 106, 0, 0, Switch1Open},
    {"switch_2_extra_16", 1, 2800, 1300, 16, 0, 150, 126, 0, 0, Switch2Open},
    // The second part.
    {"curse_breaker_28", 2, 3000, 1300, 28, 0, 250, 127, 0, 0},
    {"pair_room_weapon_5", 2, 3000, 700, 5, 1, 250, 106, 0, 0},
    {"pair_room_energy_12", 2, 3000, 700, 12, 1, 250, 107, 8000, 0},
    {"lower_room_energy_cap_33", 2, 3800, 1450, 33, 1, 250, 124, 0, 0},
    {"lower_room_energy_13", 2, 3800, 1450, 13, 1, 250, 107, 8000, 0},
    {"lower_room_weapon_6", 2, 3800, 1450, 6, 1, 250, 106, 0, 0},
    {"lower_room_angel_19", 2, 3800, 1450, 19, 1, 250, 125, 0, 0},
    {"shaft_spot_extra_15", 2, 3000, 1000, 15, 0, 250, 126, 0, 0},
    {"rat_room_weapon_4", 2, 3600, 1310, 4, 1, 150, 106, 0, 0},
    {"rat_room_weapon_5", 2, 3600, 1310, 5, 1, 150, 106, 0, 0},
    {"shaft_spot_energy_12", 2, 3000, 1000, 12, 1, 150, 107, 6000, 0},
    {"shaft_spot_weapon_22", 2, 3000, 1000, 22, 1, 150, 106, 0, 0},
    {"part_two_switch_1_weapon_22", 2, 2800, 1300, 22, 1, 150, 106, 0, 0, Switch1Open},
    {"part_two_switch_2_extra_16", 2, 2800, 1300, 16, 0, 150, 126, 0, 0, Switch2Open},
};
INSTANTIATE_TEST_SUITE_P(Level3, TakeRows, ::testing::ValuesIn(kTakes),
                         [](const ::testing::TestParamInfo<Take>& i) { return std::string(i.param.name); });

// Using an extra from the inventory: 0 when it is used up, 1 when it stays;
// the sound it starts and, for the time bomb, where the bomb lies.
struct Use {
  const char* name;
  int part, x, y, kind, result, sound;
  bool bomb_laid;
  std::function<void()> state = nullptr;
};
void PrintTo(const Use& u, std::ostream* os) { *os << u.name; }

class UseRows : public ExtraRows, public ::testing::WithParamInterface<Use> {};

TEST_P(UseRows, TheExtraActsWhereItIsUsed) {
  const Use& u = GetParam();
  StandAt(u.part, u.x, u.y, u.state);
  Silence();
  EXPECT_EQ(Level3UseExtra(u.kind), u.result);
  ExpectHeard(u.sound);
  EXPECT_EQ(objecttest::Alive(kBombKey), u.bomb_laid);
  if (u.bomb_laid) {
    EXPECT_EQ((objecttest::Place{X(kBombKey), Y(kBombKey)}), (objecttest::Place{u.x + 60, u.y + 90}));
  }
}

void FightNotBegun() { VampireRealm = 1; }

const Use kUses[] = {
    {"smart_bomb_8", 1, 1000, 1000, 8, 0, 31, false},
    {"smart_bomb_11", 2, 3000, 1000, 11, 0, 31, false},
    {"potion_poured_west_of_the_hall", 1, 1119, 1300, 30, 0, 0, false},
    {"potion_kept_at_the_hall", 1, 1120, 1300, 30, 1, 0, false},
    {"potion_kept_in_part_two", 2, 1100, 1300, 30, 1, 0, false},
    {"signal_extra_in_the_upper_room", 1, 1200, 600, 31, 0, 137, false},
    {"signal_extra_east_of_the_room", 1, 1501, 870, 31, 0, 0, false},
    {"time_bomb_laid", 1, 1000, 1000, 34, 0, 0, true},
    {"time_bomb_kept_before_the_vampire", 1, 1961, 611, 34, 1, 0, false, FightNotBegun},
    {"time_bomb_kept_in_part_three", 3, 1000, 1000, 34, 1, 0, false},
    {"other_extra_kept", 1, 1000, 1000, 29, 1, 0, false},
};
INSTANTIATE_TEST_SUITE_P(Level3, UseRows, ::testing::ValuesIn(kUses),
                         [](const ::testing::TestParamInfo<Use>& i) { return std::string(i.param.name); });

// The super weapon of extra 32: ten shots at once, range 20, no cadence, in
// the weapon slot 2 with its own shot image.
class SuperWeaponRow : public ExtraRows {};

TEST_F(SuperWeaponRow, TheSuperWeaponFiresTenShotsOfRangeTwenty) {
  View(100, 100);
  CurrentWeapon = 0, MaxShots = 1, ShotRange = 6, FireNeedsCadence = 1;
  ASSERT_EQ(Level3TakeExtra(32), 1);
  EXPECT_EQ(MaxShots, 10);
  EXPECT_EQ(ShotRange, 20);
  EXPECT_EQ(FireNeedsCadence, 0);
  EXPECT_EQ(CurrentWeapon, 2);
  EXPECT_EQ(HeroShotImage, ImageSlots[75]);
}

}  // namespace

// A smart bomb that goes off while the witch stands on the screen: one
// explosion over her, and from her last phase on (and below 30 hits) a
// quarter of her bar and 15 hits gone, her flash, and the four extras that
// hop out of her at once.
namespace {

using objecttest::Place;

class BombOnTheWitchRows : public Part1Test {
 protected:
  // The witch standing in her lair at x 1791, the view on her, the rest of
  // the state fresh.
  static void Stand(int phase, int hits, int facing) {
    ResetSpriteTable();
    PlacedExtraCount = 0;
    for (int s = 0; s < kScriptSlotCount; ++s) ScriptSlots[s] = 0;
    View(1790, 1330);
    CreateWitchBody(6037, 6038, 6039, 6040, 6041, 1791, 1415);
    S(kWitchPhaseSlot) = phase;
    S(kWitchHits) = hits;
    S(kWitchFacingSlot) = facing;
    EnemyEnergy = 9000;
  }
  static void Bomb() {
    Level3SmartBomb();
    objecttest::Reap();
  }
  static void LairFrame() {
    Energy = 10000;
    Part1Lair();
    objecttest::Reap();
    ClearBlockQueue();
  }
};

TEST_F(BombOnTheWitchRows, FromHerLastPhaseTheBombCountsFifteenHitsAndTheFourExtrasHopOut) {
  struct Case {
    int phase, hits, facing;
    bool counts;
  };
  const Case cases[] = {{5, 0, 0, false}, {6, 0, 0, true}, {6, 15, 0, true}, {6, 0, 1, true}, {6, 30, 0, false}};
  const int kinds[] = {12, 21, 30, 29};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "phase " << c.phase << ", hits " << c.hits << ", facing " << c.facing);
    Stand(c.phase, c.hits, c.facing);
    const objecttest::Change change = objecttest::Changes([] { Level3SmartBomb(); });
    int explosions = 0;
    for (int k : change.created)
      if (k >= 700 && k <= 720) explosions += 1;  // the bomb's explosions
    EXPECT_EQ(explosions, 1);
    EXPECT_EQ(S(kWitchHits), c.counts ? c.hits + 15 : c.hits);
    EXPECT_EQ(EnemyEnergy, c.counts ? 4000 : 9000);
    EXPECT_EQ(S(kWitchHitFlashSlot), c.counts ? 8 : 0);
    // Each extra comes out beside her and at once takes its first step:
    // 2 pixels right and 4 lines up.
    const Place out = c.facing == 0 ? Place{1791 + 30, 1415 - 42} : Place{1791 + 10, 1415 + 3};
    for (int kind : kinds) {
      SCOPED_TRACE(kind);
      const int e = LyingExtraEntry(kind);
      ASSERT_EQ(e >= 0, c.counts);
      if (e < 0) continue;
      EXPECT_EQ((Place{2 * SpriteX[e] + SpriteFineX[e], SpriteY[e]}), (Place{2 * out.x + 2, out.y - 4}));
      EXPECT_EQ(SpriteLayer[e], 0);
    }
  }
}

// A second bomb while her four extras hop (her hits at 15) steps each of them
// on by the same lines as a frame of her lair would, at every step of its
// rise, glide and fall. (As it lands the lair starts its bounce on its floor;
// the bomb leaves that to the lair.)
TEST_F(BombOnTheWitchRows, ASecondBombStepsHerHoppingExtrasOnAsHerLairDoes) {
  const int kinds[] = {12, 21, 30, 29};
  const Slot hops[] = {kWitchDropEnergy, kWitchDropRapidFire, kWitchDropPotion, kWitchDropDiamond};
  const auto start = [] {
    Stand(6, 0, 0);
    S(kWitchFastBoltDone) = 1;
    S(kWitchBoltState) = -10000;  // no bolt comes in these frames
    Bomb();
  };
  // Each extra's step in y over one call, 0 for one that has landed by its end.
  const auto steps = [&kinds, &hops](const std::function<void()>& step) {
    bool hopping[4];
    int before[4];
    for (int i = 0; i < 4; ++i) {
      hopping[i] = S(hops[i]) < 1000;
      before[i] = SpriteY[LyingExtraEntry(kinds[i])];
    }
    step();
    std::vector<int> out;
    for (int i = 0; i < 4; ++i)
      out.push_back(hopping[i] && S(hops[i]) < 1000 ? SpriteY[LyingExtraEntry(kinds[i])] - before[i] : 0);
    return out;
  };
  const auto landed = [&hops] {
    return std::all_of(std::begin(hops), std::end(hops), [](Slot s) { return S(s) == 1000; });
  };
  start();
  std::vector<std::vector<int>> lair_steps;
  for (int n = 0; n < 200 && !landed(); ++n) lair_steps.push_back(steps(LairFrame));
  ASSERT_TRUE(landed());
  for (std::size_t t = 0; t < lair_steps.size(); ++t) {
    SCOPED_TRACE(testing::Message() << "second bomb after " << t << " lair frames");
    start();
    for (std::size_t n = 0; n < t; ++n) LairFrame();
    ASSERT_EQ(S(kWitchHits), 15);
    EXPECT_EQ(steps(Bomb), lair_steps[t]);
    EXPECT_EQ(S(kWitchHits), 30);
  }
}

}  // namespace

}  // namespace level3test
