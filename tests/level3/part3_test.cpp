// The end room's script: the wall, its projectiles, its dives, its death and
// the bonus count, the end of the demo, a death in the end room, and the room
// in the generated map.
#include <algorithm>
#include <filesystem>
#include <vector>

#include "engine/enemy_bar.h"
#include "level3_fixture.h"
#include "levels_common/object_watch.h"
#include "machine/bios.h"
#include "machine/machine.h"
#include "part3_fixture.h"
#include "platform/block_map.h"
#include "platform/common_data.h"
#include "platform/random.h"

namespace level3test {

// The wall of the end room: its projectiles by the formation pick and the
// kind pick, its sinking in, the hits that count, the dives with the drops
// and the change of facing, the sound's pause, the death, the bonus count.
namespace {

class EndShotTest : public EndRoomTest {
 protected:
  void SetUp() override {
    EndRoomTest::SetUp();
    FixedRandomMode = 1;  // both picks 5: a low shot of the second kind
  }
  static int& Pick() { return V(kEndBossPickVar); }
  static void Shot(bool right) {
    if (right) EndBossShotRight(6311, kProjectileAimX, kProjectileAimY, 32);
    else EndBossShotLeft(6311, kProjectileAimX, kProjectileAimY, 32);
  }
  // Launches a projectile (the hero far away), then sets its kind pick and
  // height as the draws could have.
  static void Launch(bool right, int kind_pick, int height) {
    Shot(right);
    S(kBossTurn) = 0;
    S(kBossKindPick) = kind_pick;
    if (height != 0) SpriteY[FindSprite(6311)] = height;
  }
  // Flies it until it is gone; the x positions on the way.
  static std::vector<int> Fly(bool right) {
    std::vector<int> xs;
    for (int i = 0; i < 3000 && FirstAlive(6311); ++i) {
      xs.push_back(X(6311));
      Shot(right);
    }
    return xs;
  }
};

TEST_F(EndShotTest, TheLaunchTakesTheHerosPlaceAndTheHeightOfTheFlatKinds) {
  const struct {
    int pick;
    int y;  // with both picks at 5
  } cases[] = {{0, 784}, {1, 799}, {2, 784}, {3, 784}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "pick " << c.pick);
    SpriteCount = 0;
    Pick() = c.pick;
    S(kBossShotsLaunched) = 2;
    S(kBossTurn) = 7;
    View(3400, 690);
    Shot(false);
    EXPECT_EQ(X(6311), 3552);
    EXPECT_EQ(Y(6311), c.y);
    EXPECT_EQ(S(kProjectileAimX), 3464);
    EXPECT_EQ(S(kProjectileAimY), 784);
    EXPECT_EQ(S(kBossShotsLaunched), 3);
    EXPECT_EQ(S(kBossTurn), c.pick == 1 ? 0 : 7);
  }
}

TEST_F(EndShotTest, TheKindFollowsTheFormationPickAndTheKindPick) {
  enum Kind { kAimed, kStraight, kBoomerang };
  const struct {
    int pick, kind_pick;
    Kind kind;
  } cases[] = {
      {0, 2, kAimed},    {0, 7, kAimed}, {1, 2, kStraight},  {1, 7, kBoomerang},
      {2, 2, kStraight}, {2, 7, kAimed}, {3, 2, kBoomerang}, {3, 7, kAimed},
  };
  for (bool right : {false, true}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(testing::Message() << (right ? "right" : "left") << " pick " << c.pick << " kind pick "
                                      << c.kind_pick);
      SpriteCount = 0;
      S(kProjectileAimX) = 0;
      Pick() = c.pick;
      View(right ? 3600 : 3400, 600);  // aimed: toward (3664 or 3464, 694)
      Launch(right, c.kind_pick, c.kind == kAimed ? 0 : 769);
      HeroAway();
      const int y0 = Y(6311);
      Shot(right);
      if (c.kind == kAimed) {
        EXPECT_EQ(Y(6311), y0 - 2);
        EXPECT_EQ(X(6311), (right ? 3516 : 3552) + (right ? 2 : -2));
        continue;
      }
      EXPECT_EQ(Y(6311), y0);
      const std::vector<int> xs = Fly(right);
      const int far = right ? *std::max_element(xs.begin(), xs.end()) : *std::min_element(xs.begin(), xs.end());
      const int last = xs.back();
      if (c.kind == kStraight) {
        // Out to the room's edge and gone there.
        EXPECT_EQ(last, far);
        EXPECT_EQ(S(kProjectileAimX), -3);
      } else {
        // Out, round and back toward the wall.
        EXPECT_NE(last, far);
        EXPECT_TRUE(right ? last < 3532 : last > 3530) << last;
        EXPECT_EQ(S(kProjectileAimX), -3);
      }
    }
  }
}

TEST_F(EndShotTest, HighFlatShotsPassOverADuckingHeroLowOnesAndAimedOnesHit) {
  const struct {
    int pick, kind_pick, height;
    int movement;
    bool hit;
  } cases[] = {
      {1, 2, 769, 5, false}, {1, 2, 769, 3, true}, {1, 2, 799, 5, true}, {1, 2, 799, 3, true},
      {3, 2, 769, 5, false}, {3, 2, 799, 5, true}, {0, 2, 0, 5, true},   {0, 2, 0, 3, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "pick " << c.pick << " height " << c.height << " movement " << c.movement);
    SpriteCount = 0;
    S(kProjectileAimX) = 0;
    Pick() = c.pick;
    MovementState = 3;
    Launch(false, c.kind_pick, c.height);
    View(3490, 706);  // in the projectile's way
    MovementState = c.movement;
    Energy = 5000;
    StopAllSamples();
    Shot(false);
    MovementState = 3;
    EXPECT_EQ(Energy, c.hit ? 4500 : 5000);
    EXPECT_EQ(FirstAlive(6311), !c.hit);
    if (c.hit) {
      EXPECT_EQ(S(kProjectileAimX), -32);
      EXPECT_EQ(Playing(), std::vector<int>{25});
      EXPECT_GE(SpriteExplosionTick[FindSprite(204)], 0);
    }
  }
}

TEST_F(EndShotTest, PausesBetweenProjectiles) {
  Pick() = 1;
  S(kProjectileAimX) = -32;
  for (int i = 0; i < 32; ++i) Shot(false);
  EXPECT_EQ(S(kProjectileAimX), 0);
  EXPECT_FALSE(FirstAlive(6311));
  Shot(false);
  EXPECT_TRUE(FirstAlive(6311));
  // Lost below the room: the caller's pause.
  SpriteY[FindSprite(6311)] = 813;
  Shot(false);
  EXPECT_FALSE(FirstAlive(6311));
  EXPECT_EQ(S(kProjectileAimX), -32);
}

TEST_F(EndShotTest, TheEndEffectsOfBothSides) {
  const struct {
    bool right;
    int pick, kind_pick;
    int effect;
  } cases[] = {
      {false, 0, 2, 23}, {false, 1, 2, 23}, {false, 1, 7, 23}, {false, 2, 2, 23}, {false, 2, 7, 24},
      {false, 3, 2, 23}, {false, 3, 7, 22}, {true, 0, 2, 23},  {true, 1, 2, 22},  {true, 1, 7, 24},
      {true, 2, 2, 23},  {true, 2, 7, 24},  {true, 3, 2, 24},  {true, 3, 7, 22},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << (c.right ? "right" : "left") << " pick " << c.pick << " kind pick "
                                    << c.kind_pick);
    SpriteCount = 0;
    S(kProjectileAimX) = 0;
    Pick() = c.pick;
    View(c.right ? 3480 : 3436, 600);  // aimed: toward (3544 or 3500, 694)
    Launch(c.right, c.kind_pick, 0);
    HeroAway();
    StopAllSamples();
    Fly(c.right);
    EXPECT_EQ(Playing(), std::vector<int>{c.effect});
    EXPECT_GE(SpriteSmallExplosionTick[FindSprite(204)], 0);
  }
}

}  // namespace
namespace {

class WallTest : public EndRoomTest {
 protected:
  void SetUp() override {
    EndRoomTest::SetUp();
    LoadTheMap();
    for (int s : {347, 348, 349, 665, 666, 667}) ScriptSlots[s] = -1;  // the crushers are done
    S(kBossPhase) = 1;
    Quiet();
  }
  // No projectile for a long time.
  static void Quiet() { S(kProjectileAimX) = -100000; }
  static void Tick() {
    Level3Part3();
    UpdateEffects();
    objecttest::Reap();
  }
  static void WallTo(int y) {
    for (int k = 6295; k <= 6310; ++k) SpriteY[FindSprite(k)] = y + (k >= 6303 ? 62 : 0);
  }
  // The wall down and fighting.
  void Fighting() {
    while (S(kWallFights) == 0) Tick();
    Quiet();
  }
};

TEST_F(WallTest, TheWallSinksInTwoLinesAFrameThenTheBarShows) {
  int frames = 0;
  while (S(kWallFights) == 0 && frames < 100) {
    Tick();
    ++frames;
  }
  EXPECT_EQ(frames, 60);
  EXPECT_EQ(Y(6295), 690);
  EXPECT_EQ(Y(6303), 752);
  EXPECT_EQ(X(6295), 3536);
  EXPECT_EQ(X(6310), 3592);
  EXPECT_EQ(SpriteHeight[FindSprite(6300)], 62);
  EXPECT_NE(EnemyEnergy, -9999);
  EXPECT_EQ(Cell(428, 45), std::make_pair(2, 104));
}

TEST_F(WallTest, OnlyFlyingShotsInTheBoxOfTheFacingCountWhileTheWallFights) {
  const struct {
    int fights, dive, facing;
    int x, y, phase;
    int counted;
  } cases[] = {
      {1, 0, 0, 3544, 770, -1, 1}, {1, 0, 0, 3567, 799, -1, 1}, {1, 0, 0, 3543, 780, -1, 0},
      {1, 0, 0, 3568, 780, -1, 0}, {1, 0, 0, 3550, 769, -1, 0}, {1, 0, 0, 3550, 800, -1, 0},
      {1, 0, 0, 3550, 780, -2, 0}, {1, 2, 0, 3550, 780, -1, 0}, {0, 0, 0, 3550, 780, -1, 0},
      {1, 0, 1, 3484, 780, -1, 1}, {1, 0, 1, 3524, 780, -1, 1}, {1, 0, 1, 3544, 780, -1, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "fights " << c.fights << " dive " << c.dive << " facing " << c.facing << " shot "
                                    << c.x << "," << c.y);
    SpriteCount = 0;
    HeroShotCount = 0;
    ShotHitCount = 0;
    for (int s : {351, 352, 353, 754, 755, 803, 882}) ScriptSlots[s] = 0;
    Tick();  // the wall appears
    WallTo(c.fights == 1 ? 690 : 600);
    S(kWallFights) = c.fights;
    S(kDiveStage) = c.dive;
    S(kEndBossFacing) = c.facing;
    EnemyEnergy = 10000;
    Quiet();
    const int shot = ShotAt(c.x, c.y, 1, c.phase);
    Level3Part3();
    EXPECT_EQ(S(kEndWallHits), c.counted);
    EXPECT_EQ(EnemyEnergy, 10000 - 208 * c.counted);
    EXPECT_EQ(ShotHitCount, c.counted);
    if (c.counted == 1) {
      EXPECT_EQ(HeroShots[shot].active, 0);
      EXPECT_EQ(HeroShots[shot].impact_phase, -2);
    }
  }
}

// The forty-ninth hit beats the wall; the forty-eighth leaves it fighting.
TEST_F(WallTest, TheFortyNinthHitBeatsTheWall) {
  const struct { int before, after; } rows[] = {{47, 48}, {48, -1}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.before);
    SpriteCount = 0;
    HeroShotCount = 0;
    for (int s : {351, 352, 353, 754, 755, 803, 882}) ScriptSlots[s] = 0;
    Tick();  // the wall appears
    WallTo(690);
    S(kWallFights) = 1;
    S(kEndWallHits) = r.before;
    Quiet();
    ShotAt(3550, 780, 1, -1);
    Level3Part3();
    EXPECT_EQ(S(kEndWallHits), r.after);
  }
}

TEST_F(WallTest, TheDiveRisesRainsDropsTurnsAndComesBackDown) {
  Fighting();
  for (int dive = 1; dive <= 2; ++dive) {
    SCOPED_TRACE(testing::Message() << "dive " << dive);
    S(kBossShotsLaunched) = 5;
    S(kProjectileAimX) = -50;
    Tick();
    EXPECT_EQ(S(kProjectileAimX), -9);  // pinned, then counted up by the projectile
    EXPECT_EQ(S(kDiveStage), 1);
    int frames = 1;
    bool drops = false;
    while (S(kDiveStage) == 1 && frames < 500) {
      Tick();
      ++frames;
    }
    EXPECT_LT(Y(6295), 572);
    EXPECT_EQ(Cell(428, 45), std::make_pair(3, 21));
    EXPECT_EQ(Cell(418, 45), std::make_pair(1, 24));
    while (S(kDiveStage) >= 2 && S(kDiveStage) <= 100 && frames < 2000) {
      Tick();
      ++frames;
      for (int k : {6461, 6462, 6467, 6468, 6469, 6470}) drops = drops || FirstAlive(k);
      if (S(kDiveStage) < 100) {
        EXPECT_LT(S(kProjectileAimX), 0);
      }
    }
    EXPECT_TRUE(drops);
    EXPECT_EQ(S(kDiveStage), 101);
    EXPECT_EQ(S(kEndBossFacing), dive == 1 ? 1 : 0);
    EXPECT_EQ(S(kBossFacingToggle), dive == 1 ? 1 : 0);
    while (S(kDiveStage) == 101 && frames < 3000) {
      Tick();
      ++frames;
    }
    EXPECT_EQ(S(kDiveStage), 0);
    EXPECT_EQ(S(kBossShotsLaunched), 0);
    EXPECT_GE(Y(6295), 689);
    if (dive == 1) {
      EXPECT_EQ(Cell(418, 45), std::make_pair(2, 83));
    } else {
      EXPECT_EQ(Cell(428, 45), std::make_pair(2, 104));
    }
    for (int i = 0; i < 4; ++i) Tick();
    EXPECT_EQ(X(6295), dive == 1 ? 3468 : 3536);
    Quiet();
  }
}

// Topped out, the wall stays away while the drops rain for 98 frames; with
// no drop left it turns in the next and comes back down 2 lines a frame.
TEST_F(WallTest, TheDivingWallStaysUpNinetyEightFramesOfDropsThenComesBack) {
  Fighting();
  S(kBossShotsLaunched) = 5;
  for (int f = 0; f < 500 && S(kDiveStage) != 2; ++f) Tick();
  ASSERT_EQ(S(kDiveStage), 2);
  const int top = Y(6295);
  std::vector<int> moves;
  for (int f = 1; f <= 102; ++f) {
    for (int k : {6461, 6462, 6467, 6468, 6469, 6470}) KillSprite(k);
    objecttest::Reap();
    const int before = Y(6295);
    Tick();
    if (Y(6295) != before) moves.push_back(f);
  }
  EXPECT_EQ(moves, (std::vector<int>{100, 101, 102}));
  EXPECT_EQ(Y(6295), top + 6);
}

TEST_F(WallTest, TheSoundPauses140FramesAfterItsSampleEnded) {
  View(3465, 706);
  Fighting();
  ASSERT_EQ(SpriteOffScreen(6307), 0);
  EXPECT_GE(SampleChannel(134), 0);
  EXPECT_EQ(S(kBossSoundPause), -140);
  for (int i = 0; i < 10; ++i) Tick();
  EXPECT_EQ(S(kBossSoundPause), -140);
  StopSample(134);
  int frames = 0;
  while (SampleChannel(134) < 0 && frames < 300) {
    Tick();
    ++frames;
  }
  EXPECT_EQ(frames, 141);
  // Not while the wall is up in its dive.
  StopSample(134);
  S(kBossSoundPause) = 0;
  S(kDiveStage) = 2;
  S(kBossShotsLaunched) = 5;
  Tick();
  EXPECT_LT(SampleChannel(134), 0);
}

TEST_F(WallTest, The49thHitKillsThenExplosionsAPauseOf49FramesAndTheBonus) {
  Fighting();
  S(kEndWallHits) = 48;
  EnemyEnergy = 300;
  StopAllSamples();
  ShotAt(3550, 780, 1, -1);
  Level3Part3();
  EXPECT_EQ(S(kEndWallHits), -1);
  EXPECT_EQ(EnemyEnergy, -9999);
  EXPECT_EQ(S(kBossDeathCount), 1);
  EXPECT_EQ(S(kEndBossDeathX), 3536);
  for (int k = 6295; k <= 6310; ++k) EXPECT_FALSE(FirstAlive(k));
  EXPECT_EQ(Cell(428, 45), std::make_pair(3, 21));
  EXPECT_EQ(Cell(418, 45), std::make_pair(1, 24));
  // Through the bursts of its death the blasts 25 and 24 sound.
  StopAllSamples();
  Tick();
  const std::vector<int> sounding = Playing();
  for (int id : {24, 25}) EXPECT_EQ(std::count(sounding.begin(), sounding.end(), id), 1) << id;
  int frames = 2;
  while (S(kEndWallHits) == -1 && frames < 300) {
    Tick();
    ++frames;
  }
  EXPECT_EQ(S(kEndWallHits), -2);
  EXPECT_GE(frames, 95);
  EXPECT_LE(frames, 105);
  int pause = 0;
  while (BonusCountState != 0 && pause < 100) {
    Tick();
    ++pause;
  }
  EXPECT_EQ(pause - 1, 49);
  EXPECT_EQ(BonusLeft, 10000);
  EXPECT_EQ(BonusColumn, 421);
  EXPECT_EQ(BonusRow, 47);
}

}  // namespace
namespace {

// While the wall is up, each of the six drops first comes after its own
// delay (5, 12, 9, 3, 17 and 14 frames) and, falling past line 800, bursts
// in its own key (200 .. 205).
TEST_F(WallTest, EachDiveDropComesAfterItsDelayAndBurstsInItsOwnKey) {
  Fighting();
  S(kBossShotsLaunched) = 5;
  for (int f = 0; f < 500 && S(kDiveStage) != 2; ++f) Tick();
  ASSERT_EQ(S(kDiveStage), 2);
  const struct {
    int key, delay, burst;
  } drops[] = {{6467, 5, 200}, {6468, 12, 201}, {6469, 9, 202}, {6470, 3, 203}, {6461, 17, 204}, {6462, 14, 205}};
  int first_seen[6] = {-1, -1, -1, -1, -1, -1};
  bool burst_seen[6] = {};
  for (int frame = 1; frame <= 90; ++frame) {
    int y_before[6];
    for (int i = 0; i < 6; ++i) y_before[i] = FirstAlive(drops[i].key) ? Y(drops[i].key) : -1;
    const objecttest::Change c = objecttest::Changes([] {
      Level3Part3();
      UpdateEffects();
    });
    for (int i = 0; i < 6; ++i) {
      if (first_seen[i] < 0 && FirstAlive(drops[i].key)) first_seen[i] = frame;
      if (y_before[i] > 790 && !FirstAlive(drops[i].key)) {
        burst_seen[i] = std::count(c.created.begin(), c.created.end(), drops[i].burst) == 1;
      }
    }
    objecttest::Reap();
  }
  for (int i = 0; i < 6; ++i) {
    SCOPED_TRACE(drops[i].key);
    ASSERT_GE(first_seen[i], 0);
    EXPECT_EQ(first_seen[i] - first_seen[3], drops[i].delay - drops[3].delay);
    EXPECT_TRUE(burst_seen[i]) << "burst " << drops[i].burst;
  }
}

}  // namespace

// The end of the demo: on the first frame after the bonus count has
// finished, the end room lets go of the level, offers to save the score
// (declined here with Esc) and stops the game loop from the menu's directory.
namespace {

// Types Esc once, a few retraces into the score screen.
struct EscTypist : vpc::HostSink {
  std::uint64_t retraces = 0;
  int typed = 0;
  void OnRetrace(std::uint64_t) override {
    if (++retraces > 100000) throw vpc::HostStop{};
    if (retraces == 20) {
      vpc::BiosKeyboardStore(27, 0x01);
      ++typed;
    }
  }
};

class EndDemoTest : public EndRoomTest {
 protected:
  void SetUp() override {
    EndRoomTest::SetUp();
    namespace fs = std::filesystem;
    // The score screen's pictures, and its font from the first level's files.
    for (const char* dir : {"menu_dta", "l1_DTA"}) {
      const fs::path from = fs::path(VELDO_TEST_DATA) / dir;
      const fs::path to = fx.root.path() / dir;
      fs::create_directories(to);
      for (const auto& entry : fs::directory_iterator(from)) fs::copy_file(entry.path(), to / entry.path().filename());
    }
    LoadTheMap();
  }
  void TearDown() override {
    vpc::SetHostSink(nullptr);
    EndRoomTest::TearDown();
  }
  static std::string CurrentDir() {
    std::string dir;
    vpc::DosGetCurDir(vpc::DosGetDrive(), &dir);
    return dir;
  }
};

TEST_F(EndDemoTest, TheFrameAfterTheCountEndsTheDemoFromTheMenusDirectory) {
  for (int s = 0; s < 4; ++s) TileSheets[s] = rulestest::Image(16, 16, 1);
  LevelRunning = 1;
  RenderFlag = 1;
  EscTypist typist;
  vpc::SetHostSink(&typist);
  S(kEndWallHits) = -60;
  S(kBossPhase) = 1;
  BonusCountState = -1;
  Level3Part3();
  vpc::SetHostSink(nullptr);
  EXPECT_EQ(typist.typed, 1);
  EXPECT_EQ(BonusCountState, 1);
  for (int s = 0; s < 4; ++s) EXPECT_EQ(TileSheets[s], nullptr) << s;
  EXPECT_EQ(BlockMap.sheet_plane, nullptr);
  EXPECT_EQ(BlockMap.tile_plane, nullptr);
  EXPECT_EQ(OverlayOff, 1);
  EXPECT_EQ(CurrentDir(), "MENU_DTA");
  EXPECT_EQ(LevelRunning, 0);
  EXPECT_EQ(RenderFlag, 0);
}

}  // namespace
namespace {

class EndDeathTest : public EndRoomTest {};

TEST_F(EndDeathTest, ADeathInTheEndRoomRestartsOrEndsTheGame) {
  const struct {
    int lives;
    int running;
  } cases[] = {{0, 0}, {3, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "lives " << c.lives);
    LEVELPART = 3;
    LevelRunning = 1;
    RenderFlag = 1;
    Lives = c.lives;
    HeroAlive = 0;
    ViewLocked = 1;
    for (int s : {347, 348, 349, 665, 666, 667}) ScriptSlots[s] = -1;
    S(kBossPhase) = 0;
    S(kEndWallHits) = 0;
    Level3Part3();
    EXPECT_EQ(LevelRunning, c.running);
    if (c.lives == 0) {
      EXPECT_EQ(ViewLocked, 0);
      EXPECT_EQ(SpriteViewLive, 1);
    } else {
      // The restart has run.
      EXPECT_EQ(RenderFlag, 0);
      EXPECT_EQ(HeroAlive, 1);
    }
  }
}

}  // namespace

// The end room in the generated map: the floor the hero dodges on, the east
// wall, and the open cells the wall's script and the bonus count write.
namespace {

class EndMapTest : public Level3Test {
 protected:
  void SetUp() override {
    Level3Test::SetUp();
    LoadTheMap();
  }
  // Floors and rock of the map's sheets: tiles 160..199 of sheets 0 and 1.
  static bool Solid(int column, int row) {
    const auto [sheet, tile] = Cell(column, row);
    return sheet <= 1 && tile >= 160 && tile <= 199;
  }
};

TEST_F(EndMapTest, TheRoomIsOpenAboveItsFloorAndWalledInTheEast) {
  // The view is held at about X 3465; the hero moves between X 3406 and 3540.
  for (int column = (3406 - 84) / 8; column <= (3540 - 84) / 8; ++column) {
    EXPECT_TRUE(Solid(column, 52)) << column;
    for (int row = 44; row <= 51; ++row) EXPECT_FALSE(Solid(column, row)) << column << "," << row;
  }
  for (int row = 44; row <= 52; ++row) EXPECT_TRUE(Solid(434, row)) << row;
  for (const auto& [column, row] : {std::pair{418, 45}, std::pair{428, 45}, std::pair{421, 47}})
    EXPECT_FALSE(Solid(column, row)) << column << "," << row;
}

}  // namespace

}  // namespace level3test
