// The hero's shots and weapons.
#include "engine/shots.h"
#include "rules_fixture.h"

namespace rulestest {
namespace {

// Every test starts from one view: left edge 1000, top 400, page base 14688, firing permitted and
// the stick at its left rest. The expected coordinates and video offsets in the tables below are
// worked out from these numbers, so changing them means recomputing those tables.
class ShotsTest : public Level3KeyboardTest {
 protected:
  void SetUp() override {
    Level3KeyboardTest::SetUp();
    EdgeXAbsPos = 1000;
    EdgeYAbsPos = 400;
    PageBase = 14688;
    FirePermit = 1;
    JoyX = StickLeftRest;
    // Video starts all colour 0; the background tests later fill it with 50 or 115 to put a sprite
    // or solid colour under the shot.
    FillVideo(0);
  }
  // One frame of the shot rules with the fire control pressed or not.
  void Frame(bool fire) {
    // The fire input is active low: 0 means pressed, 1 released.
    JoyFire1 = fire ? 0 : 1;
    UpdateShots();
  }
  // Returns the table index of the new 16×16 target; targetable 0 makes a sprite the homing scan
  // must pass over.
  int Target(int key, int x, int y, int targetable = 1) {
    CreateSprite(Image(16, 16, 30), nullptr, key, 16, 16, x, y, targetable);
    return FindSprite(key);
  }
};

// Each case resets the game, takes the listed weapons and checks the current weapon's shots and
// range in both the live values and the per-weapon arrays. Weapon 2 taken twice goes from 2 and 9
// to 3 and 13, and coming back to it from weapon 0 restores 3 and 13. Fifteen takes of weapon 0
// stop at 12 and 62, and the numbers 3 and -1 leave weapon 0 with 0 and 2.
TEST_F(ShotsTest, TakeWeaponPowersUp) {
  struct Case {
    const char* what;
    std::vector<int> takes;
    int current, max_shots, range;
  };
  const Case cases[] = {
      {"weapon 0", {0}, 0, 1, 6},
      {"first weapon 1", {1}, 1, 3, 9},
      {"first weapon 2", {2}, 2, 2, 9},
      {"weapon 2 twice", {2, 2}, 2, 3, 13},
      {"back to weapon 0", {2, 0}, 0, 1, 6},
      {"back to weapon 2 keeps its power", {2, 0, 2}, 2, 3, 13},
      {"power stops at 12", std::vector<int>(15, 0), 0, 12, 62},
      {"no weapon 3", {3, -1}, 0, 0, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ResetGameState();
    for (int w : c.takes) TakeWeapon(w);
    EXPECT_EQ(CurrentWeapon, c.current);
    EXPECT_EQ(MaxShots, c.max_shots);
    EXPECT_EQ(ShotRange, c.range);
    EXPECT_EQ(WeaponShots[c.current], c.max_shots);
    EXPECT_EQ(WeaponRange[c.current], c.range);
  }
}

TEST_F(ShotsTest, FireNeedsThreeReleasedFramesAndFiveFramesSpacing) {
  MaxShots = 12;
  std::string fired;
  // Fire held from the start: the cadence is 0.
  for (int f = 0; f < 3; ++f) {
    const int before = HeroShotCount;
    Frame(true);
    fired += HeroShotCount > before ? '*' : '.';
  }
  // Three released frames raise the cadence from 0 to 6, after which the next held frame shoots.
  for (int f = 0; f < 3; ++f) Frame(false);
  EXPECT_EQ(FireCadence, 6);
  for (int f = 0; f < 6; ++f) {
    const int before = HeroShotCount;
    Frame(true);
    fired += HeroShotCount > before ? '*' : '.';
  }
  // Three held frames with cadence 0 fire nothing; after the release the first held frame fires
  // and the five after it do not.
  EXPECT_EQ(fired, "...*.....");

  // Rapid fire: a shot on every fourth frame while held.
  FireNeedsCadence = 0;
  // With the cadence requirement off, a held button fires on frames 1, 5 and 9 of twelve.
  fired.clear();
  for (int f = 0; f < 12; ++f) {
    const int before = HeroShotCount;
    Frame(true);
    fired += HeroShotCount > before ? '*' : '.';
  }
  EXPECT_EQ(fired, "*...*...*...");
}

TEST_F(ShotsTest, FiringIsBlockedByTurnsHiddenHeroLimitAndTheUseGesture) {
  // Each call starts from a state that fires, which the first check below proves, then applies one
  // change and reports whether one held frame added a shot. Each false result is therefore caused
  // by that one change alone.
  auto fires = [&](auto&& prepare) {
    ResetGameState();
    HeroTurn = 255;
    MovementState = 3;
    FirePermit = 1;
    FireCadence = 6;
    HeroShotCount = 0;
    SpriteCount = 0;
    JoyX = StickLeftRest;
    prepare();
    const int before = HeroShotCount;
    Frame(true);
    return HeroShotCount > before;
  };
  EXPECT_TRUE(fires([] {}));
  EXPECT_FALSE(fires([] { HeroTurn = 1; }));
  EXPECT_FALSE(fires([] { HeroShown = 0; }));
  EXPECT_FALSE(fires([] { FirePermit = 0; }));
  EXPECT_FALSE(fires([] { ShotSpacing = 2; }));
  // Movement state 5 with the stick pushed fully right fires nothing, while state 5 with the stick
  // at rest still fires.
  EXPECT_FALSE(fires([] {
    MovementState = 5;
    JoyX = StickRightFull;
  }));
  EXPECT_TRUE(fires([] { MovementState = 5; }));
  // The limit: power 0 lets one shot fly.
  EXPECT_FALSE(fires([] { HeroShotCount = 1; }));
}

// Each row sets the camera mode, facing, movement state, jump flag, auto-scroll direction, vehicle
// addends and at most one pressed key, then spawns one shot and checks its position, step and
// sprite. The expected offsets fit PageBase + 108 × (sprite y − 400 + 11) + (sprite x − 1000) / 2
// + 10, halving with truncation. For "right" that is 14688 + 108 × 102 + 47 = 25751, and page 1
// lies 17604 bytes further.
TEST_F(ShotsTest, ShotPlacement) {
  struct Case {
    const char* what;
    int camera_mode, facing, state, not_jumping, auto_dir, add_x, add_y, key;
    int shot_x, shot_y, sprite_x, sprite_y, dx;
    int drawn_at;  // video offset on page 0 (PageBase 14688, EdgeYAbsPos 400)
  };
  const Case cases[] = {
      {"right", 1, 1, 3, 1, 1, 0, 0, -1, 1021, 422, 1075, 491, 2, 25751},
      {"left", 1, 0, 3, 1, 1, 0, 0, -1, 1000, 422, 1058, 491, -2, 25743},
      {"ducking", 1, 1, 5, 1, 1, 0, 0, -1, 1021, 432, 1075, 496, 2, 26291},
      {"jumping", 1, 1, 3, 0, 1, 0, 0, -1, 1021, 422, 1075, 484, 2, 24995},
      {"free mode", 0, 1, 3, 1, 1, 10, 5, -1, 1033, 431, 1087, 505, 2, 27269},
      {"free mode going left", 0, 1, 3, 1, -100, 10, 5, -1, 1022, 431, 1076, 505, -2, 27264},
      {"free mode jump key", 0, 1, 3, 1, 1, 0, 0, kKeyJump, 1023, 419, 1077, 493, 2, 25968},
      {"free mode down key", 0, 1, 3, 1, 1, 0, 0, kKeyDown, 1023, 433, 1077, 507, 2, 27480},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    HeroShotCount = 0;
    SpriteCount = 0;
    CameraMode = c.camera_mode;
    HeroFacing = c.facing;
    MovementState = c.state;
    NotJumping = c.not_jumping;
    AutoScrollDirection = c.auto_dir;
    AddVehX = c.add_x;
    AddVehY = c.add_y;
    for (int& f : KeyFlags) f = 1;
    if (c.key >= 0) KeyFlags[c.key] = 0;
    SpawnHeroShot();
    ASSERT_EQ(HeroShotCount, 1);
    const HeroShot& shot = HeroShots[0];
    EXPECT_EQ(shot.x, c.shot_x);
    EXPECT_EQ(shot.y, c.shot_y);
    EXPECT_EQ(shot.dx, c.dx);
    const int s = shot.sprite;
    EXPECT_EQ(SpriteX[s], c.sprite_x);
    EXPECT_EQ(SpriteY[s], c.sprite_y);
    EXPECT_EQ(SpriteSizeClass[s], kSize8x5);
    EXPECT_EQ(SpriteImage[s], HeroShotImage);
    EXPECT_EQ(SpriteDrawnAt[s][0], c.drawn_at);
    EXPECT_EQ(SpriteDrawnAt[s][1], c.drawn_at + 17604);
  }
  // Keys cycle through 20000..20999.
  NextShotKey = 20999;
  // A spawn at key 20999 leaves the next key at 20000, so the counter wraps within its range.
  SpawnHeroShot();
  EXPECT_EQ(NextShotKey, 20000);
}

// Weapon 1 at power 3 fires three shots with directions 0, 1 and 2. With the count already at the
// limit of 3, only the direction-0 shot starts, and the count becomes 4.
TEST_F(ShotsTest, SpreadFiresUpToThreeShotsInTurn) {
  TakeWeapon(1);  // power 3
  FireWeapon();
  ASSERT_EQ(HeroShotCount, 3);
  EXPECT_EQ(HeroShots[0].direction, 0);
  EXPECT_EQ(HeroShots[1].direction, 1);
  EXPECT_EQ(HeroShots[2].direction, 2);
  // At the limit only the first shot of the spread starts.
  SpriteCount = 0;
  HeroShotCount = 3;
  FireWeapon();
  EXPECT_EQ(HeroShotCount, 4);
  EXPECT_EQ(HeroShots[3].direction, 0);
  // A range of 2 becomes 4 for the spread.
  ShotRange = 2;
  HeroShotCount = 0;
  FireWeapon();
  EXPECT_EQ(ShotRange, 4);
}

// Per move the side shots change height by 2 lines, up for direction 0 and down for direction 2,
// while the middle one advances 4 units. With range 3 the fourth move ends all three, putting them
// in the hit list with impact phase -2.
TEST_F(ShotsTest, SpreadShotsFlyTheirDirectionAndVanishAfterTheRange) {
  TakeWeapon(1);
  ShotRange = 3;
  FireWeapon();
  const int y0[3] = {HeroShots[0].y, HeroShots[1].y, HeroShots[2].y};
  const int x0 = HeroShots[0].x;
  for (int move = 0; move < 3; ++move) MoveHeroShots(0);
  EXPECT_EQ(HeroShots[0].y, y0[0] - 6);
  EXPECT_EQ(HeroShots[1].y, y0[1]);
  EXPECT_EQ(HeroShots[2].y, y0[2] + 6);
  EXPECT_EQ(HeroShots[1].x, x0 + 12);
  EXPECT_EQ(ShotHitCount, 0);
  MoveHeroShots(0);
  EXPECT_EQ(ShotHitCount, 3);
  EXPECT_EQ(HeroShots[0].active, 0);
  EXPECT_EQ(HeroShots[0].impact_phase, -2);
}

// With range 2 the shot keeps its height for two moves and drops 4 lines on the third, advancing 4
// units on every move. Its sprite started at x 1075, as in the "right" placement row.
TEST_F(ShotsTest, StraightShotFallsAfterItsRange) {
  ShotRange = 2;
  SpawnHeroShot();
  HeroShots[0].direction = 0;
  const int y0 = HeroShots[0].y;
  const int x0 = HeroShots[0].x;
  MoveHeroShots(0);
  MoveHeroShots(1);
  EXPECT_EQ(HeroShots[0].y, y0);
  MoveHeroShots(0);
  EXPECT_EQ(HeroShots[0].y, y0 + 4);
  EXPECT_EQ(HeroShots[0].x, x0 + 12);
  EXPECT_EQ(SpriteX[HeroShots[0].sprite], 1075 + 12);
}

// Key 102 is not targetable and entry 4 gets a temporary key, so key 100 at x 1090 is the nearest
// candidate. Three shots home on it, after which the count is back to 0. The fourth shot takes key
// 103, the next entry from where the scan stood, rather than the nearest.
TEST_F(ShotsTest, HomingPicksTheNearestThreeTimesThenTheNextInTurn) {
  TakeWeapon(2);
  MaxShots = 12;
  Target(100, 1090, 470);  // nearest to the shot
  Target(101, 1120, 470);
  Target(102, 1091, 470, 0);  // not targetable
  Target(103, 1130, 470);
  Target(104, 1091, 470);
  SpriteKeys[4] = 20500;  // a temporary key never counts
  std::vector<int> targets;
  for (int n = 0; n < 4; ++n) {
    FireWeapon();
    targets.push_back(HeroShots[HeroShotCount - 1].target_key);
    EXPECT_EQ(HeroShots[HeroShotCount - 1].direction, n % 3);
  }
  EXPECT_EQ(targets[0], 100);
  EXPECT_EQ(targets[1], 100);
  EXPECT_EQ(targets[2], 100);
  EXPECT_EQ(HomingCount, 0);
  EXPECT_EQ(targets[3], 103);  // the scan stood at entry 3 after three shots
}

// With no sprite to aim at, the shot's weapon field is 0, so it moves like a straight shot.
TEST_F(ShotsTest, HomingWithoutTargetFliesStraight) {
  TakeWeapon(2);
  FireWeapon();
  EXPECT_EQ(HeroShots[0].weapon, 0);
}

TEST_F(ShotsTest, HomingShotSteersToItsTargetAndStopsWhenItLeaves) {
  TakeWeapon(2);
  Target(100, 1110, 480);
  FireWeapon();
  ASSERT_EQ(HeroShots[0].weapon, 2);
  const int x0 = HeroShots[0].x;
  ASSERT_EQ(HeroShots[0].y, 422);
  // The target lies right of and above the aim point (y + 75 - 8 = 489):
  // the shot flies 4 units right and 4 lines up a step while it stays so.
  MoveHeroShots(0);
  EXPECT_EQ(HeroShots[0].x, x0 + 4);
  EXPECT_EQ(HeroShots[0].y, 418);
  MoveHeroShots(1);
  EXPECT_EQ(HeroShots[0].x, x0 + 8);
  EXPECT_EQ(HeroShots[0].y, 414);
  // The target leaves the screen: the shot stops at once.
  SpriteX[FindSprite(100)] = 5000;
  MoveHeroShots(0);
  EXPECT_EQ(HeroShots[0].active, 0);
  EXPECT_EQ(HeroShots[0].impact_phase, -2);
  EXPECT_EQ(ShotHitCount, 1);
}

// A target behind the hero makes the shot first climb away: 2 units forward and 4 lines up on the
// first move. The loop runs until facing becomes -1, capped at 40 moves so that an arc that never
// ends fails the test instead of hanging. before_end holds the sprite's height before the last
// move.
TEST_F(ShotsTest, HomingShotFiredAwayFliesItsLaunchArcFirst) {
  TakeWeapon(2);
  HeroFacing = 1;
  Target(100, 1000, 470);  // behind the hero
  FireWeapon();
  const int x0 = HeroShots[0].x;
  const int sy0 = SpriteY[HeroShots[0].sprite];
  MoveHeroShots(0);
  EXPECT_EQ(HeroShots[0].x, x0 + 2);  // away from the hero and up
  EXPECT_EQ(SpriteY[HeroShots[0].sprite], sy0 - 4);
  int moves = 1;
  int before_end = 0;
  while (HeroShots[0].facing != -1 && moves < 40) {
    before_end = SpriteY[HeroShots[0].sprite];
    MoveHeroShots(moves % 2);
    ++moves;
  }
  EXPECT_EQ(HeroShots[0].facing, -1);
  // The arc rose until the shot was 55 lines below the view's top.
  EXPECT_LE(before_end, EdgeYAbsPos + 55);
  EXPECT_GT(before_end, EdgeYAbsPos + 51);
}

// Sprite colours are 1..103, solid colours 110..123, and colour 50 is the one switchable colour.
// Filling the video with 50 therefore puts a colour under the shot that is both a sprite colour
// and switchable; filling it with 115 puts a solid one there.
class ShotBackgroundTest : public ShotsTest {
 protected:
  void SetUp() override {
    ShotsTest::SetUp();
    SpriteRangeCount = 1;
    SpriteLow[0] = 1;
    SpriteHigh[0] = 103;
    SolidCount = 1;
    SolidLow[0] = 110;
    SolidHigh[0] = 123;
    SwitchColours[0] = 50;
    SwitchFullCount = 1;
  }
};

TEST_F(ShotBackgroundTest, SpriteColoursGoToTheLevelHook) {
  SpawnHeroShot();
  FillVideo(50);

  // A hook that answers 128 (nothing of the level here): the active
  // switchable colour stops the shot as a wall.
  SwitchActiveCount = 1;
  SpriteHitAnswered = 1;
  EXPECT_EQ(ShotVsBackground(0, 0), 1);
  EXPECT_EQ(SpriteHitAnswered, 0);

  // A hook that answers 0 (nothing hit): the switchable colours are off for
  // the wall test.
  LevelNumber = 2;
  SpriteHitAnswered = 0;
  EXPECT_EQ(ShotVsBackground(0, 0), 0);
  EXPECT_EQ(SpriteHitAnswered, 1);
  // The count is 1 again after the call, so switching the colours off lasts only for the wall
  // test.
  EXPECT_EQ(SwitchActiveCount, 1u);

  // Answer 128 with the side tests ignoring the list: the whole list counts.
  LevelNumber = 3;
  SwitchActiveCount = 0;
  SideWallColours = 0;
  EXPECT_EQ(ShotVsBackground(0, 0), 1);
  EXPECT_EQ(SwitchActiveCount, 0u);
  SideWallColours = 1;
  EXPECT_EQ(ShotVsBackground(0, 0), 0);

  // A shot that is no longer flying asks no hook.
  HeroShots[0].active = 0;
  SpriteHitAnswered = 7;
  ShotVsBackground(0, 0);
  EXPECT_EQ(SpriteHitAnswered, 7);
}

// Solid colour 115 stops the shot. The first move marks it -3, the move on page 1 makes it 0 and
// widens its sprite to 16, and the next update lists the hit with impact phase -2. The hit entry
// survives state 1 and goes at state 2, which starts the small explosion. Eight updates then show
// its eight images, and the ninth requests removal.
TEST_F(ShotBackgroundTest, WallStopsTheShotAndItBurstsAfterTwoPages) {
  SpawnHeroShot();
  const int s = HeroShots[0].sprite;
  FillVideo(115);
  MoveHeroShots(0);
  EXPECT_EQ(HeroShots[0].active, -3);
  MoveHeroShots(1);
  EXPECT_EQ(HeroShots[0].active, 0);
  EXPECT_EQ(SpriteWidth[s], 16);
  UpdateShots();
  EXPECT_EQ(HeroShots[0].impact_phase, -2);
  ASSERT_EQ(ShotHitCount, 1);
  EXPECT_EQ(ShotHitList[0].shot, 0);
  // The shot pass counts the pages on which it was not drawn.
  ShotHitList[0].state = 1;
  ShotHitsToExplosions();
  EXPECT_EQ(ShotHitCount, 1);
  ShotHitList[0].state = 2;
  ShotHitsToExplosions();
  EXPECT_EQ(ShotHitCount, 0);
  EXPECT_EQ(HeroShots[0].impact_phase, 0);
  EXPECT_EQ(SpriteSizeClass[s], kSize16x16);
  for (int phase = 0; phase < 8; ++phase) {
    UpdateShots();
    EXPECT_EQ(SpriteImage[s], CommonTable[kCommonSmallExplosion + phase]);
  }
  EXPECT_EQ(SpriteRemoval[s], -1);
  UpdateShots();
  EXPECT_EQ(SpriteRemoval[s], 0);
  EXPECT_EQ(PendingRemovals, 1);
}

// Sixteen slow steps end the shot even on colour 0. With the page-1 drawn offset cleared and solid
// video, the call with second argument 0 finds nothing, while the call with 1 reports the wall.
TEST_F(ShotBackgroundTest, SlowHomingShotStopsAndUndrawnShotTestsNothing) {
  SpawnHeroShot();
  HeroShots[0].slow_steps = 16;
  EXPECT_EQ(ShotVsBackground(0, 0), 1);
  HeroShots[0].slow_steps = 0;
  SpriteDrawnAt[HeroShots[0].sprite][1] = 0;
  FillVideo(115);
  EXPECT_EQ(ShotVsBackground(0, 0), 0);
  EXPECT_EQ(ShotVsBackground(0, 1), 1);
}

// The off-screen count is not reset when the shot comes back. The first frame away leaves it at 0,
// the next frame away raises it to 1, and the frame after that requests removal.
TEST_F(ShotsTest, ShotOffScreenIsRemovedOnItsThirdFrameAway) {
  SpawnHeroShot();
  const int s = HeroShots[0].sprite;
  SpriteX[s] = 5000;
  JoyFire1 = 1;
  UpdateShots();
  EXPECT_EQ(HeroShots[0].off_screen, 0);
  SpriteX[s] = 1075;  // back on screen: the count is kept
  UpdateShots();
  EXPECT_EQ(HeroShots[0].off_screen, 0);
  SpriteX[s] = 5000;
  UpdateShots();
  EXPECT_EQ(HeroShots[0].off_screen, 1);
  EXPECT_EQ(SpriteRemoval[s], -1);
  UpdateShots();
  EXPECT_EQ(SpriteRemoval[s], 0);
}

// Each image shows for two ticks, chosen by tick / 2. Ticks 1..14 keep both sprites alive, and the
// fifteenth update requests removal of both.
TEST_F(ShotsTest, ExplosionsRunFifteenTicks) {
  SpawnExplosion(1050, 450, 300);
  SpawnSmallExplosion(1060, 450, 301);
  const int big = FindSprite(300);
  const int small = FindSprite(301);
  for (int tick = 1; tick < 15; ++tick) {
    UpdateEffects();
    EXPECT_EQ(SpriteImage[big], CommonTable[kCommonBigExplosion + tick / 2]);
    EXPECT_EQ(SpriteImage2[big], CommonTable[kCommonBigExplosion2 + tick / 2]);
    EXPECT_EQ(SpriteImage[small], CommonTable[kCommonSmallExplosion + tick / 2]);
    EXPECT_EQ(SpriteRemoval[big], -1);
  }
  UpdateEffects();
  EXPECT_EQ(SpriteRemoval[big], 0);
  EXPECT_EQ(SpriteRemoval[small], 0);
  EXPECT_EQ(PendingRemovals, 2);
}

// Sprite 0 is listed once and sprite 1 twice. After the pass, one list entry remains and sprite 0
// has become a 32×32 explosion in place with tick 0. Sprite 1 is marked for removal, and a new
// explosion sprite with key 255 starts at its position 1070, 460.
TEST_F(ShotsTest, DestroyedSpritesExplode) {
  CreateSprite(Image(32, 16, 30), nullptr, 500, 32, 16, 1050, 450, 1);  // 512 pixels
  CreateSprite(Image(16, 16, 30), nullptr, 501, 16, 16, 1070, 460, 1);  // 256 pixels
  AppendDestroyed(0, 2);
  AppendDestroyed(1, 2);
  AppendDestroyed(1, 1);
  ExplodeDestroyedSprites();
  EXPECT_EQ(DestroyedCount, 1);
  EXPECT_EQ(SpriteExplosionTick[0], 0);
  EXPECT_EQ(SpriteSizeClass[0], kSize32x32);
  EXPECT_EQ(SpriteRemoval[1], 0);
  const int boom = FindSprite(255);
  ASSERT_GE(boom, 0);
  EXPECT_EQ(SpriteX[boom], 1070);
  EXPECT_EQ(SpriteY[boom], 460);
  EXPECT_EQ(SpriteExplosionTick[boom], 0);
}

}  // namespace
}  // namespace rulestest
