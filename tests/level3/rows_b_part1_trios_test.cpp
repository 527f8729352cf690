// The sine-flyer trios of the house and the realm as the first part's zones
// run them: once all three flyers of a trio are gone it waits out its own
// pause and comes in again; the trios with a crash line lose each flyer that
// passes it, in the flyer's own burst and sound, and nothing short of it.
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "flyer_looks.h"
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
  std::uint8_t ramp_[120] = {};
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

// Each flyer flaps on its own count: a new look every 5, 8 or 7 frames
// (flyer 1, 2, 3) for four steps, then its rest look from half its cycle of
// 50, 80 or 70 frames; looks from slot 79 on the trios flying left, 176 on
// those flying right, the back half 5 slots on.
TEST_F(PartOneTrios, EachFlyerFlapsThroughItsFiveLooksOnItsOwnCount) {
  for (const Trio& t : Trios()) {
    SCOPED_TRACE(t.name);
    Begin(t);
    ExpectFlyersFlapOnTheirOwnCounts(t.fronts, t.side == 0 ? 79 : 176, [&t] { Frame(t); });
    if (HasFatalFailure()) return;
  }
}

// The sine curve as a ramp: entry i is i - 60, so a flyer's line above or
// below its trio's line tells the curve step it is at.
void RampCurve(std::uint8_t (&curve)[120]) {
  for (int i = 0; i < 120; ++i) curve[i] = static_cast<std::uint8_t>(static_cast<std::int8_t>(i - 60));
}
int Ramp(int step) { return step % 120 - 60; }

// Each trio rides the curve on its own line: flyer k (both halves) at curve
// step (phase + 10 (k - 1)), the phase one step on every frame from the frame
// the trio came in. The lines: 764 in the top room, 894 in the ferry room,
// 1188 at the springboard, 692, 684 and 650 for the realm's east, west and
// middle trios, and 650 (634 once the vampire fell) for his room's; the
// store's trio keeps the line it was made on, the view's y + 78.
TEST_F(PartOneTrios, EachTrioRidesTheCurveOnItsOwnLineItsFlyersTenStepsApart) {
  RampCurve(ramp_);
  ImageSlots[211] = ramp_;
  const std::vector<Trio> trios = Trios();
  const int lines[] = {764, 764, 894, 894, 1150 + 78, 1188, 1188, 692, 684, 650, 650, 634};
  ASSERT_EQ(std::size(lines), trios.size());
  for (std::size_t i = 0; i < trios.size(); ++i) {
    const Trio& t = trios[i];
    SCOPED_TRACE(t.name);
    Begin(t);  // the frame it came in (phase 1) and one more
    for (int phase = 3; phase <= 8; ++phase) {
      Frame(t);
      for (std::size_t k = 0; k < 3; ++k) {
        const int y = lines[i] + Ramp(phase + 10 * int(k));
        EXPECT_EQ(objecttest::Yof(t.fronts[k]), y) << "flyer " << k + 1 << " at phase " << phase;
        EXPECT_EQ(objecttest::Yof(t.backs[k]), y) << "flyer " << k + 1 << " at phase " << phase;
      }
    }
  }
}

// The two springboard trios fly together, each on its own phase: the second,
// 20 frames later, is 20 steps behind the first.
TEST_F(PartOneTrios, TheTwoSpringboardTriosFlyTogetherEachOnItsOwnPhase) {
  RampCurve(ramp_);
  ImageSlots[211] = ramp_;
  const std::vector<Trio> trios = Trios();
  const Trio& first = trios[5];
  const Trio& second = trios[6];
  ASSERT_EQ(first.fronts[0], 6356);
  ASSERT_EQ(second.fronts[0], 6362);
  View(2200, 1100);
  std::vector<int> first_y, second_y, want_first, want_second;
  for (int frame = 1; frame <= 30; ++frame) {
    Frame(first);
    if (frame == 1) continue;  // the frame it was made on the view's line
    first_y.push_back(objecttest::Yof(6356));
    want_first.push_back(1188 + Ramp(frame));
    if (frame <= 21) continue;
    second_y.push_back(objecttest::Yof(6362));
    want_second.push_back(1188 + Ramp(frame - 20));
  }
  EXPECT_EQ(first_y, want_first);
  EXPECT_EQ(second_y, want_second);
}

// A smart bomb takes a trio off the screen in one burst; while the view stays
// in its zone its three flyers come straight back in the next frame, fresh
// from their places beside the view (70 + 100, 125 and 150 units ahead of
// their way), and each again needs four hits.
TEST_F(PartOneTrios, ABombedTrioComesStraightBackFreshWhileTheViewStaysInItsZone) {
  for (const Trio& t : Trios()) {
    SCOPED_TRACE(t.name);
    Begin(t);
    // The first flyer in sight, short of any crash line and of the view's middle.
    Put(t, 0, t.start.x + (t.side == 0 ? 72 : 60), 0);
    for (int hit = 1; hit <= 3; ++hit) {
      const int e = FindSprite(t.fronts[0]);
      ASSERT_GE(e, 0) << "hit " << hit;
      HeroShotCount = 0;
      ShotAt(SpriteX[e] + 2, SpriteY[e] + 10, 1, -1);
      Frame(t);
    }
    HeroShotCount = 0;
    ASSERT_TRUE(objecttest::Alive(t.fronts[0]));
    SpriteY[FindSprite(t.fronts[0])] = t.start.y + 80;  // in sight whatever its trio's line
    const objecttest::Change bomb = objecttest::Changes([] { Level3SmartBomb(); });
    EXPECT_EQ(bomb.created.size(), 1u) << "one burst for the trio";
    for (std::size_t k = 0; k < 3; ++k) {
      EXPECT_FALSE(objecttest::Alive(t.fronts[k])) << t.fronts[k];
      EXPECT_FALSE(objecttest::Alive(t.backs[k])) << t.backs[k];
    }
    objecttest::Reap();
    Frame(t);
    const int h = t.side == 0 ? -1 : 1;
    const int ahead[3] = {100, 125, 150};
    for (std::size_t k = 0; k < 3; ++k) {
      ASSERT_TRUE(objecttest::Alive(t.fronts[k])) << t.fronts[k];
      EXPECT_TRUE(objecttest::Alive(t.backs[k])) << t.backs[k];
      // Made there, then its first move of k pixels.
      EXPECT_EQ(objecttest::PixelX(t.fronts[k]), 2 * (t.start.x + 70 - h * ahead[k]) + h * int(k + 1))
          << "flyer " << k + 1;
    }
    Frame(t);  // on its trio's line
    for (int hit = 1; hit <= 4; ++hit) {
      const int e = FindSprite(t.fronts[0]);
      ASSERT_GE(e, 0) << "hit " << hit;
      HeroShotCount = 0;
      ShotAt(SpriteX[e] + 2, SpriteY[e] + 10, 1, -1);
      const int score = objecttest::ScoreGained([&t] { Frame(t); });
      EXPECT_EQ(objecttest::Alive(t.fronts[0]), hit < 4) << "hit " << hit;
      EXPECT_EQ(score, hit < 4 ? 0 : 50) << "hit " << hit;
    }
    HeroShotCount = 0;
  }
}

// The vampire's fall takes his room's trio away: it comes again only when the
// view enters its new zone (x 2121 .. 2419), flying right, fresh.
TEST_F(PartOneTrios, TheVampiresFallTakesHisRoomsTrioAwayUntilTheViewEntersItsNewZone) {
  const Trio t = Trios()[10];
  ASSERT_EQ(t.fronts[0], 6323);
  Begin(t);
  Put(t, 0, t.start.x + 72, 0);
  for (int hit = 1; hit <= 3; ++hit) {
    const int e = FindSprite(t.fronts[0]);
    HeroShotCount = 0;
    ShotAt(SpriteX[e] + 2, SpriteY[e] + 10, 1, -1);
    Frame(t);
  }
  HeroShotCount = 0;
  ASSERT_TRUE(objecttest::Alive(6323));
  // His last death frame, the view in the room's old zone but east of the new.
  S(kVampireBeaten) = 1;
  S(kVampireDeathCount) = 199;
  View(2420, 600);
  Frame(t);
  ASSERT_EQ(V(kVampireBeatenVar), 1);
  const auto any = [&t] { return AnyFlyer(t); };
  EXPECT_FALSE(any());
  EXPECT_EQ(objecttest::RunUntil(any, 60, [&t] { Frame(t); }), 60) << "came back outside its zone";
  View(2419, 600);
  Frame(t);
  for (std::size_t k = 0; k < 3; ++k) {
    ASSERT_TRUE(objecttest::Alive(t.fronts[k])) << t.fronts[k];
    EXPECT_TRUE(objecttest::Alive(t.backs[k])) << t.backs[k];
  }
  EXPECT_EQ(objecttest::PixelX(6323), 2 * (2419 + 70 - 100) + 1);  // flying right
  Frame(t);                                                        // on its trio's line
  for (int hit = 1; hit <= 4; ++hit) {
    const int e = FindSprite(6323);
    ASSERT_GE(e, 0) << "hit " << hit;
    HeroShotCount = 0;
    ShotAt(SpriteX[e] + 2, SpriteY[e] + 10, 1, -1);
    Frame(t);
    EXPECT_EQ(objecttest::Alive(6323), hit < 4) << "hit " << hit;
  }
  HeroShotCount = 0;
}

}  // namespace
}  // namespace level3test
