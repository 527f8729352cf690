// The vampire's realm: the vampire's path laps, drops, bombs and death, the
// walk back and the teleporter home.
#include <algorithm>
#include <utility>
#include <vector>

#include "levels_common/object_watch.h"
#include "part1_fixture.h"
#include "platform/controls.h"
#include "platform/sprite_draw.h"

namespace level3test {

namespace {

class RealmTest : public Part1RealmTest {
 protected:
  void SetUp() override {
    Part1RealmTest::SetUp();
    View(1961, 610);
    FrozenViewX = 1961;
    FrozenViewY = 610;
    S(kVampireFight) = 1;  // the fight is on
    SpriteViewLive = 1;
    KeyboardMode = 1;
    SetKeyboardStickLimits();
  }
  // A path of n points: vx from the list, vy = 2 * index.
  void Path(const std::vector<int>& vx) {
    std::vector<std::pair<int, int>> points;
    for (std::size_t i = 0; i < vx.size(); ++i) points.emplace_back(vx[i], 2 * int(i));
    PathPoints(points);
  }
  // A path of (vx, vy) points, each a signed 16-bit value.
  void PathPoints(const std::vector<std::pair<int, int>>& points) {
    path_.assign(2 + 4 * points.size(), 0);
    path_[0] = static_cast<std::uint8_t>(points.size() & 0xFF);
    path_[1] = static_cast<std::uint8_t>((points.size() >> 8) & 0xFF);
    for (std::size_t i = 0; i < points.size(); ++i) {
      const auto [v, w] = points[i];
      path_[2 + 4 * i] = static_cast<std::uint8_t>(v & 0xFF);
      path_[3 + 4 * i] = static_cast<std::uint8_t>((v >> 8) & 0xFF);
      path_[4 + 4 * i] = static_cast<std::uint8_t>(w & 0xFF);
      path_[5 + 4 * i] = static_cast<std::uint8_t>((w >> 8) & 0xFF);
    }
    PathTable = path_.data();
  }
  // Frames until the vampire follows his path.
  void Enter() {
    for (int f = 0; f < 200 && S(kVampireFollowing) == 0; ++f) {
      RealmFrame();
      objecttest::Reap();
    }
  }
  std::vector<std::uint8_t> path_;
};

TEST_F(RealmTest, TheFirstLapStartsAtPositionTwoLaterLapsAtZero) {
  Path({0, 10, -6, 30});  // n = 4: positions 0, 2, 4, 6
  Enter();
  ASSERT_EQ(S(kVampireFollowing), 1);
  std::vector<int> xs, fines, laps;
  for (int f = 0; f < 9; ++f) {
    RealmFrame();
    const int v = FindSprite(6136);
    xs.push_back(SpriteX[v]);
    fines.push_back(SpriteFineX[v]);
    laps.push_back(S(kVampireLaps));
  }
  // The entry frame placed position 2 already; then 4, 6, a new lap 0..6, ...
  EXPECT_EQ(xs, (std::vector<int>{1955, 1973, 1958, 1963, 1955, 1973, 1958, 1963, 1955}));
  EXPECT_EQ(fines, (std::vector<int>{-2, 2, 0, 2, -2, 2, 0, 2, -2}));
  EXPECT_EQ(laps, (std::vector<int>{0, 0, 1, 1, 1, 1, 2, 2, 2}));
  EXPECT_EQ(Y(6136), 580 + 4);
}

TEST_F(RealmTest, ADropFallsOnlyAtX2030BelowTheMarkAndBurstsAtLine718) {
  Path({0, 144, 0, 144});   // x 2030 at positions 2 and 6
  V(kDropPathMarkVar) = 5;  // the position after the step must lie below it
  V(kBombPathMarkVar) = -1;
  Enter();  // placed position 2 (then 4): a drop would have been made
  S(kVampireDropDue) = 1;
  S(kVampireDropKind) = 22;
  std::vector<int> made_at;
  for (int f = 0; f < 8; ++f) {
    RealmFrame();
    if (made_at.empty() && LyingExtraEntry(22) >= 0) made_at.push_back(S(kVampirePathPosition));
  }
  ASSERT_EQ(made_at, (std::vector<int>{4}));  // at position 2, not at 6
  const int e = LyingExtraEntry(22);
  EXPECT_EQ(SpriteX[e], 2046);
  EXPECT_EQ(SpriteLayer[e], 0);
  EXPECT_EQ(NarrowPickUp, 0);
  int frames = 0;
  while (S(kVampireDropDue) == 1 && frames < 200) {
    RealmFrame();
    ++frames;
  }
  EXPECT_EQ(S(kVampireDropDue), 0);
  EXPECT_GE(FindSprite(225), 0);
  EXPECT_EQ(PlacedExtraGone(22), 1);
}

TEST_F(RealmTest, ACaughtDropNeverBurstsAndTheNextWaitsForTheHook) {
  Path({0, 144, 0, 144});
  V(kDropPathMarkVar) = 5;
  V(kBombPathMarkVar) = -1;
  Enter();
  S(kVampireDropDue) = 1;
  S(kVampireDropKind) = 14;
  for (int f = 0; f < 8 && LyingExtraEntry(14) < 0; ++f) Part1Realm();
  ASSERT_GE(LyingExtraEntry(14), 0);
  EXPECT_EQ(Level3TakeExtra(14), 1);  // the hook: the drop is taken
  RemovePlacedExtra(14);
  objecttest::Reap();
  for (int f = 0; f < 100; ++f) {
    RealmFrame();
    EXPECT_LT(FindSprite(225), 0);
    EXPECT_LT(LyingExtraEntry(14), 0);
  }
}

TEST_F(RealmTest, BombsAtTheFirstLapsMarkAndOnTheTimer) {
  Path(std::vector<int>(120, 0));
  V(kBombPathMarkVar) = 200;     // beyond the entry's positions
  S(kVampireBombTimer) = -1000;  // keep the timer out of it
  Enter();
  std::vector<int> bomb_at;
  for (int f = 0; f < 120; ++f) {
    RealmFrame();
    if (bomb_at.empty() && FindSprite(6144) >= 0) bomb_at.push_back(S(kVampirePathPosition));
  }
  EXPECT_EQ(bomb_at, (std::vector<int>{200}));
  // The timer: 20, 30, 45.
  SpriteCount = 0;
  Enter();
  S(kVampireBombTimer) = 0;
  S(kVampireLaps) = 1;
  std::vector<int> first(3, -1);
  for (int f = 1; f <= 50; ++f) {
    RealmFrame();
    for (int b = 0; b < 3; ++b)
      if (first[b] < 0 && FindSprite(6144 + b) >= 0) first[b] = S(kVampireBombTimer);
  }
  EXPECT_EQ(first, (std::vector<int>{20, 30, 45}));
}

// A round of bombs ends only once all three have burst. The vampire flies
// 10 lines below his base line but 40 above it while he drops the second
// bomb (at 30 on the timer), so that bomb, falling 2 lines a frame to line
// 710, outlasts the first (20) and the third (45): the next round's first
// bomb comes 20 frames after the second has burst, not before.
TEST_F(RealmTest, TheNextRoundOfBombsWaitsTillTheSecondBombHasBurst) {
  std::vector<std::pair<int, int>> points(200, {0, 10});
  for (std::size_t i = 24; i < 36; ++i) points[i] = {0, -40};
  PathPoints(points);
  V(kBombPathMarkVar) = -1;
  Enter();
  S(kVampireLaps) = 1;
  S(kVampirePathPosition) = 0;
  S(kVampireBombTimer) = 0;
  int burst[3] = {-1, -1, -1}, next_first = -1;
  bool seen[3] = {false, false, false};
  for (int f = 1; f <= 150 && next_first < 0; ++f) {
    RealmFrame();
    objecttest::Reap();
    for (int b = 0; b < 3; ++b) {
      const bool alive = FirstAlive(6144 + b);
      if (alive && burst[b] >= 0 && b == 0) next_first = f;
      if (alive) seen[b] = true;
      if (seen[b] && !alive && burst[b] < 0) burst[b] = f;
    }
  }
  ASSERT_GT(burst[1], 70);
  ASSERT_GT(burst[1], burst[0]);
  ASSERT_GT(burst[1], burst[2]);
  EXPECT_EQ(next_first, burst[1] + 21);
}

TEST_F(RealmTest, TwoHundredDeathFramesThenTheWalkBack) {
  Path({0, 0, 0, 0});
  Enter();
  S(kVampireBeaten) = 1;
  ReversedControls = 100;
  int frames = 0;
  while (S(kVampireBeaten) == 1 && frames < 300) {
    RealmFrame();
    UpdateEffects();  // the bursts run out as in play
    objecttest::Reap();
    ++frames;
  }
  EXPECT_EQ(frames, 200);
  EXPECT_EQ(ReversedControls, 2);
  EXPECT_EQ(V(kVampireBeatenVar), 1);
  EXPECT_EQ(V(kRealmVisitedVar), 1);
  EXPECT_FALSE(FirstAlive(6136));
  EXPECT_GT(S(kVampireDeathBursts), 170);
  EXPECT_EQ(S(kVampireBeaten), 2);
}

TEST_F(RealmTest, TheWalkBackSteersToTheSavedView) {
  S(kVampireBeaten) = 2;
  FrozenViewX = 1961;
  HeroOnGround = 0;
  NotJumping = 1;
  RealmFrame();
  EXPECT_EQ(S(kVampireWalkStage), 0);
  EXPECT_EQ(JoyX, StickLeftRest);
  HeroOnGround = 1;
  RealmFrame();
  EXPECT_EQ(S(kVampireWalkStage), 1);
  enum { kNone, kWalkRight, kJumpRight, kWalkLeft, kJumpLeft };
  const struct {
    int x, not_jumping, want;
  } cases[] = {
      {1900, 1, kWalkRight}, {1928, 1, kWalkRight}, {1929, 1, kJumpRight}, {1936, 1, kJumpRight}, {1936, 0, kNone},
      {1937, 1, kNone},      {1950, 1, kNone},      {1951, 1, kWalkRight}, {1960, 0, kWalkRight}, {1962, 1, kWalkLeft},
      {1979, 1, kWalkLeft},  {1980, 1, kJumpLeft},  {1996, 0, kJumpLeft},  {1997, 1, kWalkLeft},  {2025, 1, kWalkLeft},
      {2026, 1, kJumpLeft},  {2035, 0, kWalkLeft},  {2036, 1, kWalkLeft},
  };
  for (const auto& c : cases) {
    View(c.x, 610);
    NotJumping = c.not_jumping;
    JoyX = 12345;
    JoyY = 12345;
    RealmFrame();
    int got = kNone;
    if (JoyX == StickRightFull) got = JoyY == StickUpFull ? kJumpRight : kWalkRight;
    if (JoyX == StickLeftFull) got = JoyY == StickUpFull ? kJumpLeft : kWalkLeft;
    EXPECT_EQ(got, c.want) << c.x << " " << c.not_jumping;
  }
  // At the saved view: wait for the camera, then the view comes back.
  View(1961, 610);
  FrozenViewY = 611;
  FrozenDisplayOffset = 4321;
  CameraLead = 4;
  RealmFrame();
  EXPECT_EQ(S(kVampireBeaten), 2);
  CameraLead = 0;
  RealmFrame();
  EXPECT_EQ(S(kVampireBeaten), 3);
  EXPECT_EQ(S(kVampireFight), 0);
  EXPECT_EQ(EdgeYAbsPos, 611);
  EXPECT_EQ(DisplayOffset, 4321);
  EXPECT_EQ(ViewLocked, 0);
  EXPECT_EQ(CameraRightLimit, 9999);
  EXPECT_EQ(NarrowPickUp, 1);
}

TEST_F(RealmTest, TheHeroWalksInToX1961WhereTheFightStartsOnceTheCameraRests) {
  constexpr int kBarHidden = -9999;  // the enemy's energy while no bar shows
  enum { kNothing, kWalkLeft, kStand, kFight };
  const struct {
    int x, y, camera_lead, want;
  } cases[] = {{1975, 610, 0, kNothing}, {1974, 610, 0, kWalkLeft}, {1962, 611, 0, kWalkLeft}, {1962, 612, 0, kNothing},
               {1961, 611, 0, kFight},   {1940, 500, 0, kFight},    {1961, 610, 4, kStand}};
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.x << "," << c.y << " lead " << c.camera_lead);
    S(kVampireFight) = 0;
    ViewLocked = 0;
    CameraRightLimit = 9999;
    SpriteCount = 0;
    View(c.x, c.y);
    CameraLead = c.camera_lead;
    JoyX = 12345;
    JoyY = 12345;
    EnemyEnergy = kBarHidden;
    RealmFrame();
    int got = kNothing;
    if (S(kVampireFight) == 1) got = kFight;
    else if (JoyX == StickLeftFull && JoyY == StickUpEdge) got = kWalkLeft;
    else if (JoyX == StickLeftRest && JoyY == StickUpEdge) got = kStand;
    EXPECT_EQ(got, c.want);
    if (got == kFight) {
      EXPECT_EQ(ViewLocked, 1);
      EXPECT_EQ(CameraRightLimit, 2042);
      EXPECT_EQ(EnemyEnergy, -9998);  // the vampire's bar comes up
    } else {
      EXPECT_EQ(EnemyEnergy, kBarHidden);
    }
  }
}

// The first trio crashes east of 2468 by its own rule anywhere; the other two
// fly on until the view comes west of 2070.
TEST_F(RealmTest, WestOfX2070TheMiddleAndTheVampiresTriosCrashEachFlyerInItsOwnBurst) {
  const struct {
    Slot run;
    int keys[6];
    int first_burst;
  } trios[] = {{kRealmTrioCRun, {6380, 6381, 6382, 6383, 6384, 6385}, 203},
               {kRealmTrioRun, {6323, 6324, 6330, 6331, 6332, 6333}, 206}};
  for (int view_x : {2070, 2069}) {
    SCOPED_TRACE(view_x);
    SpriteCount = 0;
    S(kVampireBeaten) = 3;  // the vampire's fight is over
    S(kWayHomeTaken) = 1;
    View(view_x, 600);
    for (const auto& t : trios) {
      S(t.run) = 1;
      for (int k = 0; k < 6; ++k) Sprite(t.keys[k], view_x + 81 + 10 * k, 678);  // on screen, flying left
    }
    RealmFrame();
    const bool crash = view_x <= 2069;
    for (const auto& t : trios) {
      for (int key : t.keys) EXPECT_EQ(FirstAlive(key), !crash) << key;
      for (int b = t.first_burst; b < t.first_burst + 3; ++b) EXPECT_EQ(FirstAlive(b), crash) << b;
    }
  }
}

// The realm's walls: east of x 2450 seven more colours are walls, and over
// the ledges (x 2464 .., y .. 837) the side tests see them only from x 2678.
TEST_F(RealmTest, TheEasternLedgesHaveTheirWallsFromX2678) {
  S(kVampireBeaten) = 3;
  S(kVampireFight) = 0;
  constexpr int kUntouched = 7;
  const struct {
    int x, y;
    int extra_walls;  // beyond the level's full list
    int side_walls;
  } cases[] = {
      {2449, 700, 0, kUntouched}, {2450, 700, 7, kUntouched}, {2463, 800, 7, kUntouched}, {2464, 800, 7, 0},
      {2677, 837, 7, 0},          {2678, 837, 7, 1},          {2678, 838, 7, kUntouched}, {3000, 700, 7, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.x << "," << c.y);
    SpriteCount = 0;
    SideWallColours = kUntouched;
    SwitchActiveCount = 99;
    View(c.x, c.y);
    RealmFrame();
    EXPECT_EQ(int(SwitchActiveCount), SwitchFullCount + c.extra_walls);
    EXPECT_EQ(SideWallColours, c.side_walls);
  }
}

// The realm's seven traps: where each grows out, the view places where they
// act, and each one's pause before it grows again.
TEST_F(RealmTest, TheSevenTrapsGrowAtTheirPlacesInTheirZoneAndComeBackAfterTheirPauses) {
  S(kVampireBeaten) = 3;
  S(kVampireFight) = 0;
  const struct {
    int key, x, y, pause;
  } traps[] = {{6127, 2548, 892, 50}, {6128, 2580, 876, 60}, {6129, 2644, 844, 45}, {6130, 2588, 812, 40},
               {6131, 2532, 780, 56}, {6132, 2532, 716, 60}, {6133, 2580, 748, 70}};
  const struct {
    int x, y;
    bool act;
  } views[] = {{2316, 884, true},  {2315, 884, false}, {2984, 884, true}, {2985, 884, false},
               {2500, 885, false}, {2500, 16, true},   {2500, 15, false}};
  for (const auto& v : views) {
    SCOPED_TRACE(::testing::Message() << v.x << "," << v.y);
    SpriteCount = 0;
    for (int i = 0; i < 7; ++i) S(kRealmTrapPauseFirst + i) = 0;
    View(v.x, v.y);
    RealmFrame();
    for (const auto& t : traps) {
      EXPECT_EQ(FirstAlive(t.key), v.act) << t.key;
      if (v.act && FirstAlive(t.key)) {
        EXPECT_EQ(X(t.key), t.x) << t.key;
        EXPECT_EQ(Y(t.key), t.y) << t.key;
      }
    }
  }
  // Each is gone from its 42nd frame on: that frame, the next (its pause is
  // set) and the frames of its pause; it grows again in the frame after.
  SpriteCount = 0;
  for (int i = 0; i < 7; ++i) S(kRealmTrapPauseFirst + i) = 0;
  View(2500, 700);
  std::vector<int> gone_at(7, -1), away(7, 0);
  for (int f = 1; f <= 150; ++f) {
    RealmFrame();
    objecttest::Reap();
    for (int i = 0; i < 7; ++i) {
      if (FirstAlive(traps[i].key)) continue;
      if (gone_at[i] < 0) gone_at[i] = f;
      if (f - gone_at[i] == away[i]) away[i] += 1;  // counts the unbroken run only
    }
  }
  for (int i = 0; i < 7; ++i) {
    EXPECT_EQ(gone_at[i], 42) << traps[i].key;
    EXPECT_EQ(away[i], traps[i].pause + 2) << traps[i].key;
  }
}

TEST_F(RealmTest, TheTeleporterHomeSoundsThenCarriesTheHeroBack) {
  S(kVampireBeaten) = 3;
  S(kVampireFight) = 0;
  View(2600, 834);
  RealmFrame();
  ASSERT_EQ(X(6154), 2644);
  EXPECT_EQ(Y(6154), 912);
  StartDelay = -1;
  PutOnHero(6154);
  RealmFrame();
  EXPECT_EQ(StartDelay, 0);
  EXPECT_NE(SampleChannel(38), -1);
  StartDelay = -2;
  PutOnHero(6154);
  RealmFrame();
  EXPECT_EQ(VampireRealm, 0);
  EXPECT_EQ(S(kWayHomeTaken), 1);
  EXPECT_EQ(S(kStalkersEntered), 1);
  EXPECT_EQ(EdgeXAbsPos, 2564);
  EXPECT_NEAR(EdgeYAbsPos, 1122, 8);  // the teleport's first frame may move the view
  EXPECT_EQ(S(kWallSpot3Hits), 110);  // the target room put back
  // Once home, no teleporter is made again.
  SpriteCount = 0;
  VampireRealm = 1;
  RealmFrame();
  EXPECT_LT(FindSprite(6154), 0);
}

// The fight plays its loop, sound 5, while the hero has energy; back in the
// house the script stops it.
TEST_F(RealmTest, TheFightLoopsSoundFiveWhileTheHeroHasEnergy) {
  Path({2000, 2010, 2020});
  Silence();
  Energy = 10000;
  RealmFrame();
  EXPECT_EQ(IsSamplePlaying(5), 1);
  Silence();
  Energy = 0;
  RealmFrame();
  EXPECT_EQ(IsSamplePlaying(5), 0);
  Energy = 10000;
  RealmFrame();
  ASSERT_EQ(IsSamplePlaying(5), 1);
  VampireRealm = 0;
  View(1000, 1000);
  Frame();
  EXPECT_EQ(IsSamplePlaying(5), 0);
}

}  // namespace

// The vampire's realm as the part 1 script runs it: the hit flash that rides
// on the vampire, the two signal blocks that blink once he is beaten, and
// the moving scenery.
namespace {

using objecttest::Place;

class RealmRows : public Part1RealmTest {
 protected:
  // The fight is on and the vampire follows a path of 120 points, all at
  // the path's start.
  void EnterTheFight() {
    View(1961, 610);
    S(kVampireFight) = 1;
    path_.assign(2 + 4 * 120, 0);
    path_[0] = 120;
    PathTable = path_.data();
    for (int f = 0; f < 200 && S(kVampireFollowing) == 0; ++f) {
      RealmFrame();
      objecttest::Reap();
    }
    ASSERT_TRUE(objecttest::Alive(6136));
  }
  std::vector<std::uint8_t> path_;
};

// The 40th hit: in his first death frame bursts 200 and 201 show at the
// vampire and at (+20, +40) with sounds 23 and 24; in the tenth, four more
// (202 .. 205) around him with sound 22.
TEST_F(RealmRows, TheBeatenVampireBurstsInHisFirstAndTenthDeathFrames) {
  EnterTheFight();
  const int x = X(6136), y = Y(6136);
  S(kVampireBeaten) = 1;
  Silence();
  const objecttest::Change first = objecttest::Changes([] { RealmFrame(); });
  EXPECT_EQ(first.created, objecttest::Keys({200, 201}));
  EXPECT_EQ((Place{objecttest::Xof(200), objecttest::Yof(200)}), (Place{x, y}));
  EXPECT_EQ((Place{objecttest::Xof(201), objecttest::Yof(201)}), (Place{x + 20, y + 40}));
  EXPECT_TRUE(IsSamplePlaying(23));
  EXPECT_TRUE(IsSamplePlaying(24));
  for (int n = 2; n <= 9; ++n) RealmFrame();
  objecttest::Reap();
  Silence();
  const objecttest::Change tenth = objecttest::Changes([] { RealmFrame(); });
  EXPECT_EQ(tenth.created, objecttest::Keys({202, 203, 204, 205}));
  EXPECT_EQ((Place{objecttest::Xof(202), objecttest::Yof(202)}), (Place{x + 10, y + 10}));
  EXPECT_EQ((Place{objecttest::Xof(205), objecttest::Yof(205)}), (Place{x + 30, y}));
  EXPECT_TRUE(IsSamplePlaying(22));
}

// A hit lights the flash for 10 frames: sprite 6421 comes at the vampire's
// (x + 4, y + 27), rides with him, and is gone in the tenth frame.
TEST_F(RealmRows, TheHitFlashRidesOnTheVampireForTenFrames) {
  EnterTheFight();
  S(kVampireHitFlash) = 10;
  std::vector<bool> lit;
  for (int n = 1; n <= 11; ++n) {
    RealmFrame();
    lit.push_back(objecttest::Alive(6421));
    if (objecttest::Alive(6421)) {
      EXPECT_EQ((Place{X(6421), Y(6421)}), (Place{X(6136) + 4, Y(6136) + 27})) << n;
      EXPECT_EQ(SpriteFineX[FindSprite(6421)], SpriteFineX[FindSprite(6136)]) << n;
    }
    objecttest::Reap();
  }
  EXPECT_EQ(lit, (std::vector<bool>{true, true, true, true, true, true, true, true, true, false, false}));
}

// Once the vampire is beaten the two signal blocks blink on a 31-frame
// cycle: lit (sheet 2) at the 15th frame, dark (sheet 3, block 201) at the
// 31st.
TEST_F(RealmRows, TheSignalBlocksBlinkOnceTheVampireIsBeaten) {
  S(kVampireBeaten) = 3;
  V(kVampireBeatenVar) = 1;
  View(2300, 700);
  std::vector<std::pair<int, int>> a, b;
  for (int n = 1; n <= 31; ++n) {
    RealmFrame();
    a.push_back(Cell(241, 42));
    b.push_back(Cell(297, 44));
  }
  const std::pair<int, int> before_a = a[0], before_b = b[0];
  EXPECT_EQ(a[13], before_a);
  EXPECT_EQ(a[14], std::make_pair(2, 43));
  EXPECT_EQ(b[14], std::make_pair(2, 44));
  EXPECT_EQ(a[29], std::make_pair(2, 43));
  EXPECT_EQ(a[30], std::make_pair(3, 201));
  EXPECT_EQ(b[30], std::make_pair(3, 201));
  EXPECT_EQ(b[13], before_b);
  // Before he is beaten they stay as they are.
  V(kVampireBeatenVar) = 0;
  for (int n = 0; n < 31; ++n) RealmFrame();
  EXPECT_EQ(Cell(241, 42), std::make_pair(3, 201));
}

// The realm's scenery moves: every frame one of the six groups of three
// blocks on row 46 (columns 226, 231, .. 251) shows the next of its five
// looks (sheet 2, blocks 220 + 3 per look), a whole turn in 30 frames.
TEST_F(RealmRows, TheSceneryGroupsOnRow46TakeTheirLooksInTurn) {
  View(2300, 700);
  struct Step {
    int frame, column, first_block;
  };
  const Step steps[] = {{1, 231, 220}, {5, 251, 220}, {6, 226, 223}, {17, 251, 226}, {29, 251, 232}, {30, 226, 220}};
  int n = 0;
  for (const Step& s : steps) {
    while (n < s.frame) {
      RealmFrame();
      ++n;
    }
    SCOPED_TRACE(s.frame);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Cell(s.column + i, 46), std::make_pair(2, s.first_block + i)) << i;
  }
}

}  // namespace

// The vampire's realm after his fight, as the realm's own zones run it: a
// shot into one of the four boxes frees its extra under the box's own burst,
// the extra slides to its ledge and settles there.
namespace {

class RealmAfterTheFight : public Part1RealmTest {
 protected:
  void SetUp() override {
    Part1RealmTest::SetUp();
    S(kVampireBeaten) = 3;  // the vampire's fight is over
    S(kWayHomeTaken) = 1;
  }
  // A frame of the realm, and the removals it asked for.
  static void RealmFrame() {
    Part1RealmTest::RealmFrame();
    objecttest::Reap();
  }
};

TEST_F(RealmAfterTheFight, AShotIntoABoxFreesItsExtraUnderItsBurstAndTheExtraSettlesOnItsLedge) {
  const struct {
    int kind;
    int shot_x, shot_y;  // inside the box
    int burst;
    int placed_x, placed_y;
    int ledge_x, ledge_y;
    Slot slot;
  } cases[] = {
      {9, 2490, 734, 239, 2488, 727, 2502, 732, kRealmBoxExtra9},
      {21, 2472, 718, 240, 2465, 714, 2483, 716, kRealmBoxExtra21},
      {26, 2446, 702, 241, 2442, 700, 2460, 705, kRealmBoxExtra26},
      {49, 2344, 704, 242, 2344, 701, 2324, 710, kRealmBoxExtra49},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    SpriteCount = 0;
    PlacedExtraCount = 0;
    HeroShotCount = 0;
    View(2300, 660);  // below the flyer trios' zones
    const int shot = ShotAt(c.shot_x, c.shot_y, 1, 0);
    RealmFrame();
    EXPECT_EQ(HeroShots[shot].active, 0) << "the box stops the shot";
    ASSERT_TRUE(objecttest::Alive(c.burst));
    EXPECT_EQ(objecttest::Xof(c.burst), c.shot_x);
    EXPECT_EQ(objecttest::Yof(c.burst), c.shot_y - 4);
    const int e = LyingExtraEntry(c.kind);
    ASSERT_GE(e, 0);
    EXPECT_EQ(SpriteX[e], c.placed_x);
    EXPECT_EQ(SpriteY[e], c.placed_y);
    EXPECT_EQ(S(c.slot), 1);
    // A second shot into the same box frees nothing more.
    const int again = ShotAt(c.shot_x, c.shot_y, 1, 0);
    RealmFrame();
    EXPECT_EQ(HeroShots[again].active, 1);
    // It rises as it moves a pixel a frame toward its ledge, then settles
    // there and stays.
    const int toward = c.ledge_x > c.placed_x ? 1 : -1;
    const int key = SpriteKeys[e];
    EXPECT_EQ(objecttest::PixelSteps(key, 6, RealmFrame), std::vector<int>(6, toward));
    int highest = c.placed_y;
    for (int n = 0; n < 120; ++n) {
      RealmFrame();
      highest = std::min(highest, SpriteY[LyingExtraEntry(c.kind)]);
    }
    EXPECT_LT(highest, c.placed_y);
    EXPECT_EQ(SpriteX[LyingExtraEntry(c.kind)], c.ledge_x);
    EXPECT_EQ(SpriteY[LyingExtraEntry(c.kind)], c.ledge_y);
  }
}

}  // namespace

// The drops of the realm's last trio once the vampire has fallen, as the
// realm's own zones run them: the trio's middle flyer (6330) carries them,
// and only over its stretch, x 2180 .. 2332, does their count run; each drop
// falls 3 lines a frame to line 700 and bursts there under its own key.
namespace {

using objecttest::Alive;
using objecttest::Place;
using objecttest::Xof;
using objecttest::Yof;

constexpr int kCarrier = 6330, kDrops[3] = {6388, 6389, 6390};

class RealmFlyerDrops : public RealmAfterTheFight {
 protected:
  void SetUp() override {
    RealmAfterTheFight::SetUp();
    V(kVampireBeatenVar) = 1;
    ImageSlots[211] = flat_;  // the flyers keep their line, 634
    FixedRandomMode = 1;
    for (Slot run : {kRealmTrioARun, kRealmTrioBRun, kRealmTrioCRun}) S(run) = -100000;  // the other trios away
    View(2200, 480);  // in the trio's zone, the hero above the drops
  }
  static void Frame() { RealmFrame(); }
  // The drop keys made in one frame.
  static std::vector<int> DropsMade() {
    std::vector<int> made;
    for (int key : objecttest::Changes(Frame).created)
      if (std::find(std::begin(kDrops), std::end(kDrops), key) != std::end(kDrops)) made.push_back(key);
    return made;
  }
  std::uint8_t flat_[120] = {};
};

// The carrier comes in from the left, a step of 2 units every second frame
// (on the odd units from 2145); its count goes up by one each frame it is
// over the stretch and never outside it. The drops leave it in the frames
// the count is 2, 9 and 16, with the carrier at 2181, 2189 and 2195, 10 units
// right of it and 28 lines below; no drop is made off the stretch, and the
// last ones fall on after the carrier has passed it.
TEST_F(RealmFlyerDrops, TheDropsLeaveTheirCarrierOnlyOverItsStretch) {
  struct Made {
    int key, carrier_x;
  };
  std::vector<Made> made;
  bool seen = false;
  int frames = 0;
  for (; frames < 400; ++frames) {
    const int count = S(kRealmFlyerDrops);
    const std::vector<int> keys = DropsMade();
    if (!FirstAlive(kCarrier)) {
      ASSERT_TRUE(keys.empty());
      if (seen) break;
      continue;
    }
    seen = true;
    const int x = Xof(kCarrier);
    const bool over = 2180 <= x && x <= 2332, rose = S(kRealmFlyerDrops) == count + 1;
    SCOPED_TRACE(testing::Message() << "carrier at " << x << ", count " << count);
    if (over) {
      EXPECT_TRUE(rose || S(kRealmFlyerDrops) < 0);
    } else {
      EXPECT_FALSE(rose);
      EXPECT_TRUE(keys.empty());
    }
    for (int key : keys) {
      made.push_back({key, x});
      EXPECT_EQ((Place{Xof(key), Yof(key)}), (Place{x + 10, Yof(kCarrier) + 28 + 3}));
    }
  }
  ASSERT_TRUE(seen);
  ASSERT_LT(frames, 400) << "the carrier never left";
  ASSERT_GE(made.size(), 3u);
  const int first_at[3] = {2181, 2189, 2195};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(made[std::size_t(i)].key, kDrops[i]);
    EXPECT_EQ(made[std::size_t(i)].carrier_x, first_at[i]);
  }
  // Past the stretch: what still falls bursts on line 700, nothing new.
  for (int n = 0; n < 20; ++n) EXPECT_TRUE(DropsMade().empty());
  for (int key : kDrops) EXPECT_FALSE(FirstAlive(key)) << key;
}

// West of x 2070 the trio crashes, the carrier in its own burst (206 .. 208):
// the drop it let go falls on and bursts on line 700 under 209, and no other
// comes; at 2070 the carrier flies on and lets the next one go 7 frames on.
TEST_F(RealmFlyerDrops, WestOf2070TheCarrierCrashesAndItsDropFallsOn) {
  for (const int west : {2070, 2069}) {
    SCOPED_TRACE(west);
    std::fill(ScriptSlots, ScriptSlots + kScriptSlotCount, 0);
    for (Slot run : {kRealmTrioARun, kRealmTrioBRun, kRealmTrioCRun}) S(run) = -100000;
    SpriteCount = 0;
    View(2200, 480);
    ASSERT_LT(objecttest::RunUntil([] { return FirstAlive(kDrops[0]); }, 100, Frame), 100);
    View(west, 480);
    const int y = Yof(kDrops[0]);
    const objecttest::Change c = objecttest::Changes(Frame);
    const bool crash = west == 2069;
    EXPECT_EQ(FirstAlive(kCarrier), !crash);
    for (int b : {206, 207, 208}) EXPECT_EQ(std::count(c.created.begin(), c.created.end(), b), crash ? 1 : 0) << b;
    EXPECT_EQ(Yof(kDrops[0]), y + 3) << "falls on";
    const int x = Xof(kDrops[0]);
    std::vector<int> later;
    bool burst = false;
    for (int n = 2; n <= 40; ++n) {
      if (!DropsMade().empty()) later.push_back(n);
      if (!burst && !FirstAlive(kDrops[0])) {
        burst = true;
        ASSERT_TRUE(FirstAlive(209));
        EXPECT_EQ((Place{Xof(209), Yof(209)}), (Place{x - 4, 698})) << "3 lines short of where it passed 700";
      }
    }
    EXPECT_TRUE(burst);
    EXPECT_EQ(later, crash ? std::vector<int>() : std::vector<int>({7, 14}));
  }
}

}  // namespace

}  // namespace level3test
