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
};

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
      {"top room, first", NoState, house, {6401, 6403, 6405}, {6402, 6404, 6406}, 1, {1600, 700}, 30},
      {"top room, second", NoState, house, {6409, 6411, 6413}, {6410, 6412, 6414}, 0, {1600, 700}, 30},
      {"ferry room, first", NoState, house, {6083, 6313, 6315}, {6084, 6314, 6316}, 1, {1600, 800}, 100},
      {"ferry room, second", NoState, house, {6415, 6417, 6419}, {6416, 6418, 6420}, 0, {1600, 800}, 40},
      {"store room", NoState, house, {6317, 6319, 6321}, {6318, 6320, 6322}, 1, {1700, 1150}, 120},
      {"springboard, first", NoState, house, {6356, 6358, 6360}, {6357, 6359, 6361}, 1, {2200, 1100}, 40},
      {"springboard, second", NoState, house, {6362, 6364, 6366}, {6363, 6365, 6367}, 0, {2200, 1100}, 32},
      {"realm, east", Realm, realm, {6368, 6370, 6372}, {6369, 6371, 6373}, 0, {2400, 620}, 22},
      {"realm, west", Realm, realm, {6374, 6376, 6378}, {6375, 6377, 6379}, 1, {2200, 500}, 20},
      {"realm, middle", Realm, realm, {6380, 6382, 6384}, {6381, 6383, 6385}, 0, {2350, 500}, 35},
      {"realm, before the vampire falls", Realm, realm, {6323, 6330, 6332}, {6324, 6331, 6333}, 0, {2300, 600}, 10},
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
       14},
  };
}

class PartOneTrios : public HouseTest {
 protected:
  void SetUp() override {
    HouseTest::SetUp();
    ImageSlots[211] = flat_curve_;  // the flyers keep the line they are made on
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
    SpriteCount = 0;
    PlacedExtraCount = 0;
    HeroShotCount = 0;
    t.state();
    View(t.start.x, t.start.y);
    objecttest::RunUntil([&t] { return AnyFlyer(t); }, 60, [&t] { Frame(t); });
    for (std::size_t k = 0; k < 3; ++k) ASSERT_TRUE(objecttest::Alive(t.fronts[k])) << t.fronts[k];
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

}  // namespace
}  // namespace level3test
