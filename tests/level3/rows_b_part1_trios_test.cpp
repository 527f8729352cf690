// The sine-flyer trios of the house and the realm as the first part's zones
// run them: once all three flyers of a trio are gone it waits out its own
// pause and comes in again; the trios with a crash line lose each flyer that
// passes it, in the flyer's own burst and sound, and nothing short of it.
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "house_fixture.h"
#include "levels_common/object_watch.h"

namespace level3test {
namespace {

struct ViewAt {
  int x, y;
};

struct Trio {
  const char* name;
  std::function<void()> state;  // what else it waits for
  std::function<void()> frame;  // the zones that run it
  std::array<int, 3> fronts;    // the back half of each is the next key, but for the realm's last trio
  std::array<int, 3> backs;
  int side;  // 0: flies left, 1: flies right
  ViewAt start;
  int pause;
  Slot run;
};

// The run slots of all the trios of the first part.
constexpr Slot kRuns[] = {kTopTrioARun,   kTopTrioBRun,    kRiderTrioRun,   kCeilingTrioRun,
                          kStoreTrioRun,  kSpringTrioARun, kSpringTrioBRun, kRealmTrioARun,
                          kRealmTrioBRun, kRealmTrioCRun,  kRealmTrioRun};

void NoState() {}
void Realm() {
  VampireRealm = 1;
  VampireSetRead = 1;     // no image swap in these tests
  S(kVampireBeaten) = 3;  // the vampire's fight is over
  S(kWayHomeTaken) = 1;
}

std::vector<Trio> Trios() {
  const auto house = [] { Part1UpperHouse(); };
  const auto realm = [] { Part1Realm(); };
  return {
      {"top room, first", NoState, house, {6401, 6403, 6405}, {6402, 6404, 6406}, 1, {1600, 700}, 30, kTopTrioARun},
      {"top room, second", NoState, house, {6409, 6411, 6413}, {6410, 6412, 6414}, 0, {1600, 700}, 30, kTopTrioBRun},
      {"ferry room, first", NoState, house, {6083, 6313, 6315}, {6084, 6314, 6316}, 1, {1600, 800}, 100, kRiderTrioRun},
      {"ferry room, second",
       NoState,
       house,
       {6415, 6417, 6419},
       {6416, 6418, 6420},
       0,
       {1600, 800},
       40,
       kCeilingTrioRun},
      {"store room", NoState, house, {6317, 6319, 6321}, {6318, 6320, 6322}, 1, {1700, 1150}, 120, kStoreTrioRun},
      {"springboard, first",
       NoState,
       house,
       {6356, 6358, 6360},
       {6357, 6359, 6361},
       1,
       {2200, 1100},
       40,
       kSpringTrioARun},
      {"springboard, second",
       NoState,
       house,
       {6362, 6364, 6366},
       {6363, 6365, 6367},
       0,
       {2200, 1100},
       32,
       kSpringTrioBRun},
      {"realm, east", Realm, realm, {6368, 6370, 6372}, {6369, 6371, 6373}, 0, {2400, 620}, 22, kRealmTrioARun},
      {"realm, west", Realm, realm, {6374, 6376, 6378}, {6375, 6377, 6379}, 1, {2200, 500}, 20, kRealmTrioBRun},
      {"realm, middle", Realm, realm, {6380, 6382, 6384}, {6381, 6383, 6385}, 0, {2350, 500}, 35, kRealmTrioCRun},
      {"realm, before the vampire falls",
       Realm,
       realm,
       {6323, 6330, 6332},
       {6324, 6331, 6333},
       0,
       {2300, 600},
       10,
       kRealmTrioRun},
      {"realm, after the vampire fell",
       [] {
         Realm();
         V(kVampireBeatenVar) = 1;
       },
       realm,
       {6323, 6330, 6332},
       {6324, 6331, 6333},
       1,
       {2300, 600},
       14,
       kRealmTrioRun},
  };
}

class PartOneTrios : public HouseTest {
 protected:
  void SetUp() override {
    HouseTest::SetUp();
    ImageSlots[211] = flat_curve_;  // the flyers keep the line they are made on
    FixedRandomMode = 1;            // RandomByClock(30) answers 15: bursts from 500 + 9 * 15
  }
  static bool AnyFlyer(const Trio& t) {
    for (std::size_t k = 0; k < 3; ++k)
      if (objecttest::Alive(t.fronts[k]) || objecttest::Alive(t.backs[k])) return true;
    return false;
  }
  static void Frame(const Trio& t) {
    t.frame();
    objecttest::Reap();
    ClearBlockQueue();
  }
  // A fresh game, the view in the trio's zone until its three flyers are in.
  static void Begin(const Trio& t) {
    for (int i = 0; i < kScriptSlotCount; ++i) ScriptSlots[i] = 0;
    V(kVampireBeatenVar) = 0;
    for (Slot run : kRuns)
      if (run != t.run) S(run) = -100000;                  // the other trios stay away
    if (t.run != kSpringTrioBRun) S(kSpringTrioBSet) = 1;  // its late start past
    SpriteCount = 0;
    PlacedExtraCount = 0;
    HeroShotCount = 0;
    t.state();
    View(t.start.x, t.start.y);
    objecttest::RunUntil([&t] { return AnyFlyer(t); }, 60, [&t] { Frame(t); });
    for (std::size_t k = 0; k < 3; ++k) ASSERT_TRUE(objecttest::Alive(t.fronts[k])) << t.fronts[k];
    Frame(t);  // on the line the zones keep them on from now
  }
  // Puts flyer k's two halves at x (the back 10 units on) with a fine pixel.
  static void Put(const Trio& t, std::size_t k, int x, int fine) {
    for (const int key : {t.fronts[k], t.backs[k]}) {
      const int e = FindSprite(key);
      SpriteX[e] = key == t.fronts[k] ? x : x + 10;
      SpriteFineX[e] = fine;
    }
  }
  std::uint8_t flat_curve_[120] = {};
};

TEST_F(PartOneTrios, EachTrioComesBackAfterItsOwnPauseOnceItsFlyersHaveGone) {
  for (const Trio& t : Trios()) {
    SCOPED_TRACE(t.name);
    Begin(t);
    // All three leave the view behind them, on the side they fly to.
    for (std::size_t k = 0; k < 3; ++k) Put(t, k, t.side == 0 ? t.start.x - 300 : t.start.x + 500, 0);
    Frame(t);
    ASSERT_FALSE(AnyFlyer(t));
    int away = 0;
    while (!AnyFlyer(t) && away < 300) {
      Frame(t);
      ++away;
    }
    // The frame that finds all three gone, the pause, and the frame that
    // brings them in again.
    EXPECT_EQ(away, t.pause + 2);
    for (std::size_t k = 0; k < 3; ++k) {
      EXPECT_TRUE(objecttest::Alive(t.fronts[k])) << t.fronts[k];
      EXPECT_TRUE(objecttest::Alive(t.backs[k])) << t.backs[k];
    }
  }
}

// The second springboard trio first waits 20 frames more than its zone.
TEST_F(PartOneTrios, TheSecondSpringboardTrioComesTwentyFramesLate) {
  const Trio t = Trios()[6];
  ASSERT_EQ(t.fronts[0], 6362);
  View(t.start.x, t.start.y);
  int frames = 0;
  while (!AnyFlyer(t) && frames < 100) {
    Frame(t);
    ++frames;
  }
  EXPECT_EQ(frames, 21);
  EXPECT_TRUE(objecttest::Alive(6356)) << "the first one came at once";
}

struct Crash {
  const char* name;
  Trio trio;
  ViewAt view;  // where the hero stands as they crash
  int crash_x;  // 0: every flyer crashes wherever it is
  std::array<int, 3> bursts;
};

std::vector<Crash> Crashes() {
  const std::vector<Trio> t = Trios();
  return {
      {"top room, first", t[0], {1800, 700}, 1876, {206, 207, 208}},
      {"realm, east", t[7], {2400, 620}, 2468, {200, 201, 202}},
      {"realm, west", t[8], {2250, 600}, 2332, {203, 204, 205}},
      // West of x 2070 the middle trio and the one of the vampire's room
      // crash at once.
      {"realm, middle, seen from the west", t[9], {2000, 500}, 0, {203, 204, 205}},
      {"realm, vampire's room, seen from the west", t[10], {2000, 600}, 0, {206, 207, 208}},
  };
}

TEST_F(PartOneTrios, AFlyerPastItsTriosCrashLineCrashesInItsOwnBurstAndSound) {
  const int sounds[3] = {23, 22, 24};
  for (const Crash& c : Crashes()) {
    SCOPED_TRACE(c.name);
    const Trio& t = c.trio;
    // The fine pixel that keeps the flyer on its unit through one frame's
    // move of up to three pixels.
    const int fine = t.side == 1 ? 0 : 3;
    for (std::size_t k = 0; k < 3; ++k) {
      SCOPED_TRACE(::testing::Message() << "flyer " << k + 1);
      Begin(t);
      View(c.view.x, c.view.y);
      if (c.crash_x != 0) {
        Put(t, k, c.crash_x, fine);  // on the line: not past it
        Frame(t);
        EXPECT_TRUE(objecttest::Alive(t.fronts[k]));
        EXPECT_FALSE(objecttest::Alive(c.bursts[k]));
      }
      const int past = c.crash_x == 0 ? 2300 : c.crash_x + (t.side == 1 ? 1 : -1);  // one unit past
      Put(t, k, past, fine);
      Silence();
      t.frame();
      // The killed halves wait in the table for the drawing: the front's
      // last line is still there.
      const int y = objecttest::Yof(t.fronts[k]);
      EXPECT_FALSE(objecttest::Alive(t.fronts[k]));
      EXPECT_FALSE(objecttest::Alive(t.backs[k]));
      ASSERT_TRUE(objecttest::Alive(c.bursts[k]));
      EXPECT_EQ(objecttest::Xof(c.bursts[k]), past + 2);
      EXPECT_EQ(objecttest::Yof(c.bursts[k]), y + 8);
      if (c.crash_x != 0) {
        // (Seen from the west all three crash in one frame; their sounds
        // share the channels.)
        EXPECT_NE(SampleChannel(sounds[k]), -1);
        for (std::size_t other = 0; other < 3; ++other)
          if (other != k) {
            EXPECT_TRUE(objecttest::Alive(t.fronts[other])) << "flyer " << other + 1 << " flies on";
          }
      }
      objecttest::Reap();
    }
  }
}

// Each flyer counts its own hits: the fourth shoots it down for 50 points in
// its own three bursts (500 + 135 + 3 (k - 1) onward for flyer k), and the
// flyers not yet shot fly on.
TEST_F(PartOneTrios, EachFlyerFallsToItsOwnFourthHitForFiftyPoints) {
  for (const Trio& t : Trios()) {
    SCOPED_TRACE(t.name);
    Begin(t);
    for (std::size_t k = 0; k < 3; ++k) {
      SCOPED_TRACE(::testing::Message() << "flyer " << k + 1);
      for (int hit = 1; hit <= 4; ++hit) {
        const int e = FindSprite(t.fronts[k]);
        ASSERT_GE(e, 0) << "hit " << hit;
        HeroShotCount = 0;
        ShotAt(SpriteX[e] + 2, SpriteY[e] + 10, 1, -1);
        objecttest::Change change;
        const int score = objecttest::ScoreGained([&] { change = objecttest::Changes([&t] { t.frame(); }); });
        objecttest::Reap();
        ClearBlockQueue();
        if (hit < 4) {
          EXPECT_TRUE(objecttest::Alive(t.fronts[k])) << "hit " << hit;
          EXPECT_EQ(score, 0) << "hit " << hit;
          continue;
        }
        EXPECT_EQ(score, 50);
        EXPECT_FALSE(objecttest::Alive(t.fronts[k]));
        EXPECT_FALSE(objecttest::Alive(t.backs[k]));
        const int first = 500 + 9 * 15 + 3 * int(k);
        std::vector<int> bursts;
        for (int key : change.created)
          if (key >= 500 && key < 800) bursts.push_back(key);
        EXPECT_EQ(bursts, (std::vector<int>{first, first + 1, first + 2}));
        for (std::size_t later = k + 1; later < 3; ++later) EXPECT_TRUE(objecttest::Alive(t.fronts[later]));
      }
    }
    HeroShotCount = 0;
  }
}

// Any of the six halves touching the hero costs him 50 a frame.
TEST_F(PartOneTrios, AFlyerTouchingTheHeroCostsFiftyAFrame) {
  for (const Trio& t : Trios()) {
    SCOPED_TRACE(t.name);
    Begin(t);
    for (const int key : {t.fronts[0], t.backs[2]}) {
      const int e = FindSprite(key);
      ASSERT_GE(e, 0) << key;
      // The hero's box starts at view + (62, 72): put him on the half.
      View(SpriteX[e] + 4 - 64, SpriteY[e] + 8 - 80);
      Energy = 10000;
      EXPECT_EQ(objecttest::EnergyLost([&t] { t.frame(); }), 50) << key;
      objecttest::Reap();
      ClearBlockQueue();
      View(t.start.x, t.start.y);
    }
  }
}

}  // namespace
}  // namespace level3test
