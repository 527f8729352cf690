// The sine-flyer trios as the parts' own zones run them: where each trio of
// the house, the realm and the second part sets off, how its flyers fly, flap
// and crash, and how the trio comes back after its pause.
#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <ostream>
#include <vector>

#include "flyer_looks.h"
#include "levels_common/object_watch.h"
#include "part1_fixture.h"
#include "part2_fixture.h"

namespace level3test {

// The sine-flyer trios of the house and the realm as the first part's zones
// run them: once all three flyers of a trio are gone it waits out its own
// pause and comes in again; the trios with a crash line lose each flyer that
// passes it, in the flyer's own burst and sound, and nothing short of it.
namespace {

struct ViewAt {
  int x, y;
};
std::ostream& operator<<(std::ostream& os, const ViewAt& v) { return os << '(' << v.x << ',' << v.y << ')'; }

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

class PartOneTrios : public Part1Test {
 protected:
  void SetUp() override {
    Part1Test::SetUp();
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

// Where each sine-flyer trio of the house, the realm and the second part
// sets off: on the first frame the view stands inside its zone the trio's
// three flyers, each of a front and a back half, come in beside the hero,
// from the side the trio flies from; one step outside each edge of the zone
// no flyer comes.
namespace {

struct TrioZone {
  const char* name;
  int part;                     // 1: the house and the realm, 2: the second part
  std::function<void()> state;  // what else the trio waits for
  std::function<void()> frame;  // one frame of the zones that run it
  std::array<int, 6> keys;      // front and back half of each of the three flyers
  int side;                     // 0: it comes in right of the hero flying left, 1: left of him flying right
  std::vector<ViewAt> inside, outside;
  std::function<void()> unmet = nullptr;  // on top of `state`: no flyer even inside
};

void House() { Part1UpperHouse(); }
void RealmFrame() { Part1Realm(); }
void PartTwo() {
  Energy = 10000;
  HeroAlive = 1;
  Level3Part2();
}

std::vector<TrioZone> Zones() {
  const auto realm = [] {
    VampireRealm = 1;
    VampireSetRead = 1;     // no image swap in these tests
    S(kVampireBeaten) = 3;  // the vampire's fight is over
  };
  const auto read_rock = [] { S(kRockTextPage) = -1; };
  return {
      {"top room, first",
       1,
       NoState,
       House,
       {6401, 6402, 6403, 6404, 6405, 6406},
       1,
       {{1521, 710}, {1849, 600}},
       {{1520, 700}, {1850, 700}, {1600, 711}}},
      {"top room, second",
       1,
       NoState,
       House,
       {6409, 6410, 6411, 6412, 6413, 6414},
       0,
       {{1521, 710}, {1699, 600}},
       {{1520, 700}, {1700, 700}, {1600, 711}}},
      {"ferry room, first",
       1,
       NoState,
       House,
       {6083, 6084, 6313, 6314, 6315, 6316},
       1,
       {{1541, 711}, {1890, 849}},
       {{1540, 800}, {1891, 800}, {1600, 710}, {1600, 850}}},
      {"ferry room, second",
       1,
       NoState,
       House,
       {6415, 6416, 6417, 6418, 6419, 6420},
       0,
       {{1541, 711}, {1877, 849}},
       {{1540, 800}, {1878, 800}, {1600, 710}, {1600, 850}}},
      {"store room",
       1,
       NoState,
       House,
       {6317, 6318, 6319, 6320, 6321, 6322},
       1,
       {{1670, 1100}, {1800, 1249}},
       {{1669, 1150}, {1801, 1150}, {1700, 1099}}},
      {"springboard",
       1,
       NoState,
       House,
       {6356, 6357, 6358, 6359, 6360, 6361},
       1,
       {{2120, 1090}, {2460, 1130}},
       {{2119, 1100}, {2461, 1100}, {2200, 1089}, {2200, 1131}}},
      {"springboard, second, after its first wait",
       1,
       [] { S(kSpringTrioBSet) = 1; },
       House,
       {6362, 6363, 6364, 6365, 6366, 6367},
       0,
       {{2120, 1090}, {2400, 1130}},
       {{2119, 1100}, {2401, 1100}, {2200, 1089}, {2200, 1131}},
       [] { S(kSpringTrioBSet) = 0; }},
      {"realm, east",
       1,
       realm,
       RealmFrame,
       {6368, 6369, 6370, 6371, 6372, 6373},
       0,
       {{2388, 610}, {2490, 644}},
       {{2387, 620}, {2491, 620}, {2400, 609}, {2400, 645}}},
      {"realm, west",
       1,
       realm,
       RealmFrame,
       {6374, 6375, 6376, 6377, 6378, 6379},
       1,
       {{2120, 400}, {2300, 644}},
       {{2119, 500}, {2301, 500}, {2200, 399}, {2200, 645}}},
      {"realm, middle",
       1,
       realm,
       RealmFrame,
       {6380, 6381, 6382, 6383, 6384, 6385},
       0,
       {{2120, 400}, {2402, 644}},
       {{2119, 500}, {2403, 500}, {2200, 399}, {2200, 645}}},
      {"realm, before the vampire falls",
       1,
       realm,
       RealmFrame,
       {6323, 6324, 6330, 6331, 6332, 6333},
       0,
       {{2220, 650}, {2444, 500}},
       {{2219, 600}, {2445, 600}, {2300, 651}}},
      {"realm, after the vampire fell",
       1,
       [realm] {
         realm();
         V(kVampireBeatenVar) = 1;
       },
       RealmFrame,
       {6323, 6324, 6330, 6331, 6332, 6333},
       1,
       {{2121, 650}, {2419, 500}},
       {{2120, 600}, {2420, 600}, {2300, 651}}},
      {"lower room, riders",
       2,
       read_rock,
       PartTwo,
       {6083, 6084, 6313, 6314, 6315, 6316},
       0,
       {{3691, 930}, {3854, 1075}},
       {{3690, 1000}, {3855, 1000}, {3700, 929}, {3700, 1076}},
       [] { S(kWeight) = 1; }},
      {"lower room, second",
       2,
       read_rock,
       PartTwo,
       {6447, 6448, 6449, 6450, 6451, 6452},
       1,
       {{3691, 930}, {3854, 1075}},
       {{3690, 1000}, {3855, 1000}, {3700, 929}, {3700, 1076}},
       [] { S(kRockTextPage) = 0; }},
      {"upper floor",
       2,
       NoState,
       PartTwo,
       {6441, 6442, 6443, 6444, 6445, 6446},
       1,
       {{3781, 451}, {3879, 500}},
       {{3780, 480}, {3880, 480}, {3800, 450}, {3800, 501}}},
      {"store, once the weight is down",
       2,
       [] { S(kWeight) = 2; },
       PartTwo,
       {6317, 6318, 6319, 6320, 6321, 6322},
       1,
       {{3320, 1060}, {3653, 1075}},
       {{3319, 1070}, {3654, 1070}, {3400, 1059}, {3400, 1076}},
       [] { S(kWeight) = 1; }},
  };
}

class FlyerTrioZones : public Part1Test {
 protected:
  // A fresh game in the row's part, the view at v, and one frame.
  static void FrameAt(const TrioZone& z, const ViewAt& v, bool unmet = false) {
    for (int i = 0; i < kScriptSlotCount; ++i) ScriptSlots[i] = 0;
    V(kVampireBeatenVar) = 0;
    SpriteCount = 0;
    PlacedExtraCount = 0;
    HeroShotCount = 0;
    LEVELPART = z.part;
    z.state();
    if (unmet) z.unmet();
    View(v.x, v.y);
    z.frame();
    ClearBlockQueue();
  }
};

TEST_F(FlyerTrioZones, TheThreeFlyersComeInBesideTheHeroOnlyInsideTheZone) {
  for (const TrioZone& z : Zones()) {
    SCOPED_TRACE(z.name);
    for (const ViewAt& v : z.inside) {
      SCOPED_TRACE(::testing::Message() << "inside " << v);
      FrameAt(z, v);
      // Flyer k (0 .. 2) is made 70 units right of the view and 100 + 25 k
      // further on its side, its back half 10 units right of its front; then
      // both fly their first k + 1 pixels.
      const int h = z.side == 0 ? -1 : 1;
      for (int k = 0; k < 3; ++k) {
        const int front = z.keys[std::size_t(2 * k)], back = z.keys[std::size_t(2 * k + 1)];
        ASSERT_TRUE(objecttest::Alive(front)) << front;
        ASSERT_TRUE(objecttest::Alive(back)) << back;
        const int made = v.x + 70 - h * (100 + 25 * k);
        EXPECT_EQ(objecttest::PixelX(front), 2 * made + (k + 1) * h) << front;
        EXPECT_EQ(objecttest::PixelX(back), objecttest::PixelX(front) + 20) << back;
      }
    }
    const auto none = [&z] {
      return std::none_of(z.keys.begin(), z.keys.end(), [](int key) { return objecttest::Alive(key); });
    };
    for (const ViewAt& v : z.outside) {
      SCOPED_TRACE(::testing::Message() << "outside " << v);
      FrameAt(z, v);
      EXPECT_TRUE(none());
    }
    if (z.unmet) {
      FrameAt(z, z.inside.front(), true);
      EXPECT_TRUE(none()) << "inside, what it waits for unmet";
    }
  }
}

// The springboard's second trio waits 20 frames the first time the script
// runs it, and comes in the frame after.
TEST_F(FlyerTrioZones, TheSpringboardsSecondTrioFirstWaitsTwentyFrames) {
  LEVELPART = 1;
  View(2200, 1100);
  int frames = 0;
  while (frames < 60 && !objecttest::Alive(6362)) {
    Part1UpperHouse();
    ClearBlockQueue();
    ++frames;
  }
  EXPECT_EQ(frames, 21);
}

}  // namespace

// The realm's three sine-flyer trios as the realm's script runs them: flyer
// k flies k pixels a frame; in the two trios that crash, each flyer bursts
// past the trio's crash line with its own burst and sound; once all three
// are gone the trio comes again after its own pause.
namespace {

struct RealmTrio {
  const char* name;
  int view_x, view_y;
  std::array<int, 3> fronts;  // the back half of each is the next key
  int side;                   // 0: flying left, 1: flying right
  int crash_x;                // 0: it does not crash here
  std::array<int, 3> bursts;
  int pause;
};

class RealmTrioRows : public Part1Test, public ::testing::WithParamInterface<RealmTrio> {
 protected:
  void SetUp() override {
    Part1Test::SetUp();
    VampireRealm = 1;
    VampireSetRead = 1;             // no image swap here
    S(kVampireBeaten) = 3;          // the vampire's fight is over
    ImageSlots[211] = flat_curve_;  // the flyers keep the line they are made on
  }
  static bool AnyFlyer(const std::array<int, 3>& fronts) {
    for (int front : fronts)
      if (objecttest::Alive(front) || objecttest::Alive(front + 1)) return true;
    return false;
  }
  static void RealmFrame() {
    Energy = 10000;
    Part1Realm();
    ClearBlockQueue();
  }
  std::uint8_t flat_curve_[120] = {};
};

TEST_P(RealmTrioRows, FlyersFlyByTheirSpeedsGoAndComeBackAfterThePause) {
  const RealmTrio& t = GetParam();
  View(t.view_x, t.view_y);
  RealmFrame();
  for (int front : t.fronts) ASSERT_TRUE(objecttest::Alive(front)) << front;
  const int h = t.side == 0 ? -1 : 1;
  for (int k = 0; k < 3; ++k)
    EXPECT_EQ(objecttest::PixelSteps(t.fronts[std::size_t(k)], 3, RealmFrame),
              (std::vector<int>{(k + 1) * h, (k + 1) * h, (k + 1) * h}))
        << t.fronts[std::size_t(k)];
  const std::array<int, 3> sounds = {23, 22, 24};
  std::array<int, 3> gone_at = {-1, -1, -1};
  int frame = 4;
  for (; frame < 1000 && AnyFlyer(t.fronts); ++frame) {
    std::array<int, 3> x{};
    for (std::size_t k = 0; k < 3; ++k) x[k] = objecttest::Xof(t.fronts[k]);
    Silence();
    const objecttest::Change c = objecttest::Changes(RealmFrame);
    for (std::size_t k = 0; k < 3; ++k) {
      if (gone_at[k] >= 0 || objecttest::Alive(t.fronts[k])) continue;
      gone_at[k] = frame;
      SCOPED_TRACE(t.fronts[k]);
      EXPECT_FALSE(objecttest::Alive(t.fronts[k] + 1));  // both halves go
      if (t.crash_x == 0) continue;
      // It crashes as it passes the line, in its own burst at its (x + 2,
      // y + 8) and with its own sound.
      EXPECT_TRUE(t.side == 0 ? x[k] >= t.crash_x : x[k] <= t.crash_x) << x[k];
      EXPECT_EQ(c.created, objecttest::Keys({t.bursts[k]}));
      EXPECT_EQ(objecttest::Xof(t.bursts[k]), objecttest::Xof(t.fronts[k]) + 2);
      EXPECT_EQ(objecttest::Yof(t.bursts[k]), objecttest::Yof(t.fronts[k]) + 8);
      EXPECT_TRUE(t.side == 0 ? objecttest::Xof(t.fronts[k]) < t.crash_x : objecttest::Xof(t.fronts[k]) > t.crash_x);
      EXPECT_TRUE(IsSamplePlaying(sounds[k]));
    }
    objecttest::Reap();
  }
  ASSERT_FALSE(AnyFlyer(t.fronts));
  // The faster flyers go first.
  EXPECT_LT(gone_at[2], gone_at[1]);
  EXPECT_LT(gone_at[1], gone_at[0]);
  // The frame after the last goes the pause begins; counted out, the zone
  // starts the trio again the frame after.
  int away = 0;
  for (; away < 200 && !objecttest::Alive(t.fronts[0]); ++away) RealmFrame();
  EXPECT_EQ(away, t.pause + 2);
}

INSTANTIATE_TEST_SUITE_P(Realm, RealmTrioRows,
                         ::testing::Values(RealmTrio{"a", 2400, 620, {6368, 6370, 6372}, 0, 2468, {200, 201, 202}, 22},
                                           RealmTrio{"b", 2200, 620, {6374, 6376, 6378}, 1, 2332, {203, 204, 205}, 20},
                                           RealmTrio{"c", 2130, 620, {6380, 6382, 6384}, 0, 0, {0, 0, 0}, 35}),
                         [](const ::testing::TestParamInfo<RealmTrio>& i) { return std::string(i.param.name); });

// Each flyer flaps on its own count: a new look every 5, 8 or 7 frames
// (flyer 1, 2, 3) for four steps, then its rest look from half its cycle of
// 50, 80 or 70 frames; looks from slot 79 on the trios flying left, 176 on
// the one flying right, the back half 5 slots on.
TEST_P(RealmTrioRows, EachFlyerFlapsThroughItsFiveLooksOnItsOwnCount) {
  const RealmTrio& t = GetParam();
  View(t.view_x, t.view_y);
  ExpectFlyersFlapOnTheirOwnCounts(t.fronts, t.side == 0 ? 79 : 176, RealmFrame);
}

}  // namespace

// The sine-flyer trios of the second part as the part's own script runs
// them: their three flyers crash one by one past the trio's x, each in its
// own burst and with its own sound, the trio waits out its pause and comes in
// again; shot down, a flyer bursts into three explosions keyed by its place
// in the trio.
namespace {

// A trio of the second part that crashes at a given x.
struct CrashingTrio {
  const char* name;
  std::function<void()> state;  // what its zone waits for
  std::array<int, 3> fronts;    // the back half of each is the next key
  int side;                     // 0: from the right flying left, 1: from the left flying right
  int start_x, y;               // a view inside its zone
  int fly_x;                    // a view showing the crash line before the flyers could leave it
  int crash_x;
  std::array<int, 3> bursts;
  int pause;
  std::function<void()> unmet = nullptr;  // on top of `state`: the trio does not come even in its zone
};

class PartTwoTrios : public Part2Test {
 protected:
  void SetUp() override {
    Part2Test::SetUp();
    FixedRandomMode = 1;            // RandomByClock(30) answers 15: bursts from 500 + 9 * 15
    ImageSlots[211] = flat_curve_;  // the flyers keep the line they are made on
    MaxShots = 2;
  }
  static bool AnyFlyer(const std::array<int, 3>& fronts) {
    for (int front : fronts)
      if (objecttest::Alive(front) || objecttest::Alive(front + 1)) return true;
    return false;
  }
  // A fresh game with the trio's zone waiting for the view.
  static void Fresh(const CrashingTrio& t) {
    for (int i = 0; i < kScriptSlotCount; ++i) ScriptSlots[i] = 0;
    SpriteCount = 0;
    HeroShotCount = 0;
    MaxShots = 2;
    t.state();
  }
  // The same, and one frame with the view in the zone: the trio sets off.
  static void Begin(const CrashingTrio& t) {
    Fresh(t);
    View(t.start_x, t.y);
    ScriptFrame();
  }
  std::uint8_t flat_curve_[120] = {};
};

std::vector<CrashingTrio> CrashingTrios() {
  const auto rock_read = [] { S(kRockTextPage) = -1; };
  return {
      {"upper floor", [] {}, {6441, 6443, 6445}, 1, 3800, 480, 3960, 4044, {200, 201, 202}, 40},
      {"lower room, riders",
       rock_read,
       {6083, 6313, 6315},
       0,
       3700,
       1000,
       3700,
       3732,
       {202, 203, 204},
       100,
       [] { S(kWeight) = 1; }},
      {"lower room, second", rock_read, {6447, 6449, 6451}, 1, 3700, 1000, 4050, 4132, {212, 213, 214}, 30},
      {"lower room, third, with more than two shots",
       [rock_read] {
         rock_read();
         MaxShots = 3;
         S(kWeight) = 1;  // the riders, flying the same line, stay away
       },
       {6435, 6437, 6439},
       0,
       3700,
       1000,
       3700,
       3732,
       {206, 207, 208},
       30,
       [] { MaxShots = 2; }},
  };
}

TEST_F(PartTwoTrios, EachFlyerCrashesPastItsXInItsBurstThenTheTrioComesBackAfterItsPause) {
  for (const CrashingTrio& t : CrashingTrios()) {
    SCOPED_TRACE(t.name);
    if (t.unmet) {
      Fresh(t);
      t.unmet();
      View(t.start_x, t.y);
      ScriptFrame();
      EXPECT_FALSE(AnyFlyer(t.fronts)) << "came though what it waits for is unmet";
    }
    Begin(t);
    for (int front : t.fronts) ASSERT_TRUE(objecttest::Alive(front)) << front;
    View(t.fly_x, t.y);
    struct Crash {
      int frame = -1;
      int x = -1, fine = -1;  // the front's x and fine pixel in the frame before
      objecttest::Change change;
    };
    std::array<Crash, 3> crashes;
    const std::array<int, 3> sounds = {23, 22, 24};
    int frame = 0;
    for (; frame < 1200 && AnyFlyer(t.fronts); ++frame) {
      std::array<std::array<int, 2>, 3> before;
      for (std::size_t k = 0; k < 3; ++k) {
        const int e = FindSprite(t.fronts[k]);
        before[k] = {SpriteField(SpriteX, e), SpriteField(SpriteFineX, e)};
      }
      Silence();
      const objecttest::Change c = objecttest::Changes(ScriptFrame);
      for (std::size_t k = 0; k < 3; ++k) {
        if (crashes[k].frame >= 0 || objecttest::Alive(t.fronts[k])) continue;
        crashes[k] = {frame, before[k][0], before[k][1], c};
        EXPECT_NE(SampleChannel(sounds[k]), -1) << "flyer " << k + 1;
      }
      objecttest::Reap();
    }
    ASSERT_LT(frame, 1200) << "the flyers never all went";
    const auto has = [](const std::vector<int>& keys, int key) {
      return std::find(keys.begin(), keys.end(), key) != keys.end();
    };
    for (std::size_t k = 0; k < 3; ++k) {
      SCOPED_TRACE(::testing::Message() << "flyer " << k + 1);
      const Crash& c = crashes[k];
      ASSERT_GE(c.frame, 0);
      // It moves k + 1 pixels a frame and goes in the frame its x passes the
      // crash line (the table's x steps by 2 every 4 pixels), both halves
      // with it, in its own burst 2 units right of and 8 lines below its front.
      const int step = int(k) + 1;
      int after = c.x;
      if (t.side == 1) {
        if (c.fine + step > 3) after += 2;
        EXPECT_LE(c.x, t.crash_x);
        EXPECT_GT(after, t.crash_x);
      } else {
        if (c.fine - step < 0) after -= 2;
        EXPECT_GE(c.x, t.crash_x);
        EXPECT_LT(after, t.crash_x);
      }
      EXPECT_TRUE(has(c.change.removed, t.fronts[k]));
      EXPECT_TRUE(has(c.change.removed, t.fronts[k] + 1));
      ASSERT_TRUE(has(c.change.created, t.bursts[k]));
      for (int other : t.bursts)
        if (other != t.bursts[k]) {
          EXPECT_FALSE(has(c.change.created, other)) << other;
        }
      EXPECT_EQ(objecttest::Xof(t.bursts[k]), after + 2);
      EXPECT_EQ(objecttest::Yof(t.bursts[k]),
                t.y + 78 + 8);  // the flat curve keeps it at the view's y + 78
    }
    // The fastest flyer crashes first, the slowest last.
    EXPECT_LT(crashes[2].frame, crashes[1].frame);
    EXPECT_LT(crashes[1].frame, crashes[0].frame);

    // Back in the zone: nothing for the frames of the pause (and the frame
    // that finds all three gone), then the three come in again.
    View(t.start_x, t.y);
    int away = 0;
    while (!AnyFlyer(t.fronts) && away < 200) {
      ScriptFrame();
      ++away;
    }
    EXPECT_EQ(away, t.pause + 2);
    for (int front : t.fronts) {
      EXPECT_TRUE(objecttest::Alive(front)) << front;
      EXPECT_TRUE(objecttest::Alive(front + 1)) << front + 1;
    }
  }
}

// Shot down by its fourth hit, each flyer bursts into its own three
// explosions: keys 500 + e + 3 (k - 1) onward for flyer k (e = 9 times the
// clock's number of 30), at (x - 2, y - 6), (x + 6, y + 6) and (x + 2, y) of
// its front half, with sound 23; the hero gets 50 points and the flyers not
// yet shot fly on. Each flyer counts its own hits: shot one after the other,
// every one of the three takes four.
TEST_F(PartTwoTrios, EachFlyerShotDownByItsFourthHitBurstsIntoItsOwnThreeKeysForFiftyPoints) {
  for (const CrashingTrio& t : CrashingTrios()) {
    SCOPED_TRACE(t.name);
    Begin(t);
    for (std::size_t k = 0; k < 3; ++k) {
      SCOPED_TRACE(::testing::Message() << "flyer " << k + 1);
      for (int hit = 1; hit <= 4; ++hit) {
        const int e = FindSprite(t.fronts[k]);
        ASSERT_GE(e, 0) << "hit " << hit;
        const int x = SpriteX[e], fine = SpriteFineX[e];
        HeroShotCount = 0;
        ShotAt(x + 2, SpriteY[e] + 10, 1, -1);
        Silence();
        objecttest::Change change;
        const int score = objecttest::ScoreGained([&change] { change = objecttest::Changes(ScriptFrame); });
        objecttest::Reap();
        if (hit < 4) {
          EXPECT_TRUE(objecttest::Alive(t.fronts[k])) << "hit " << hit;
          EXPECT_EQ(score, 0) << "hit " << hit;
          continue;
        }
        EXPECT_EQ(score, 50);
        EXPECT_NE(SampleChannel(23), -1);
        const int step = int(k) + 1;
        int fx = x;  // where the front was shot down
        if (t.side == 1 && fine + step > 3) fx += 2;
        if (t.side == 0 && fine - step < 0) fx -= 2;
        const int fy = t.y + 78;
        const int first = 500 + 9 * 15 + 3 * int(k);
        const auto at = [](int key) { return objecttest::Place{objecttest::Xof(key), objecttest::Yof(key)}; };
        EXPECT_EQ(at(first), (objecttest::Place{fx - 2, fy - 6}));
        EXPECT_EQ(at(first + 1), (objecttest::Place{fx + 6, fy + 6}));
        EXPECT_EQ(at(first + 2), (objecttest::Place{fx + 2, fy}));
        for (int key : change.created) {
          EXPECT_FALSE(key >= 500 && key < 800 && (key < first || key >= first + 3)) << "another flyer's burst " << key;
        }
        EXPECT_FALSE(objecttest::Alive(t.fronts[k]));
        EXPECT_FALSE(objecttest::Alive(t.fronts[k] + 1));
        for (std::size_t later = k + 1; later < 3; ++later) EXPECT_TRUE(objecttest::Alive(t.fronts[later]));
      }
    }
    HeroShotCount = 0;
  }
}

// Each flyer flaps on its own count: a new look every 5, 8 or 7 frames
// (flyer 1, 2, 3) for four steps, then its rest look from half its cycle of
// 50, 80 or 70 frames; looks from slot 79 on the trios from the right, 176 on
// those from the left. The store's trio flies on without a crash line.
TEST_F(PartTwoTrios, EachFlyerFlapsThroughItsFiveLooksOnItsOwnCount) {
  std::vector<CrashingTrio> trios = CrashingTrios();
  trios.push_back({"store", [] { S(kWeight) = 2; }, {6317, 6319, 6321}, 1, 3400, 1070, 3400, 0, {}, 120});
  for (const CrashingTrio& t : trios) {
    SCOPED_TRACE(t.name);
    Fresh(t);
    View(t.start_x, t.y);
    ExpectFlyersFlapOnTheirOwnCounts(t.fronts, t.side == 0 ? 79 : 176, ScriptFrame);
    if (HasFatalFailure()) return;
  }
}

// The store's trio, once the weight is down: flying right, each flyer is gone
// when both its halves have left the view past its middle; the trio waits out
// its pause of 120 and comes in again.
TEST_F(PartTwoTrios, TheStoreTrioFliesOffTheViewAndComesBackAfterItsPause) {
  S(kWeight) = 2;
  View(3400, 1070);
  ScriptFrame();
  const std::array<int, 3> fronts = {6317, 6319, 6321};
  for (int front : fronts) ASSERT_TRUE(objecttest::Alive(front)) << front;
  std::array<int, 3> gone_at = {-1, -1, -1};
  int frame = 0;
  for (; frame < 1000 && AnyFlyer(fronts); ++frame) {
    ScriptFrame();
    for (std::size_t k = 0; k < 3; ++k)
      if (gone_at[k] < 0 && !objecttest::Alive(fronts[k])) {
        gone_at[k] = frame;
        EXPECT_FALSE(objecttest::Alive(fronts[k] + 1));
      }
    objecttest::Reap();
  }
  ASSERT_LT(frame, 1000);
  // Made at 3370, 3345, 3320 (view + 70 - 100, - 125, - 150), moving 1, 2, 3
  // pixels a frame: flyer 3 leaves first.
  EXPECT_LT(gone_at[2], gone_at[1]);
  EXPECT_LT(gone_at[1], gone_at[0]);
  int away = 0;
  while (!AnyFlyer(fronts) && away < 200) {
    ScriptFrame();
    ++away;
  }
  EXPECT_EQ(away, 122);
  for (int front : fronts) EXPECT_TRUE(objecttest::Alive(front)) << front;
}

// Any of the six halves touching the hero costs him 50 a frame, once however
// many touch him.
TEST_F(PartTwoTrios, AFlyerTouchingTheHeroCostsFiftyAFrame) {
  for (const CrashingTrio& t : CrashingTrios()) {
    SCOPED_TRACE(t.name);
    Begin(t);
    for (int key : {t.fronts[0], t.fronts[1] + 1}) {
      const int e = FindSprite(key);
      ASSERT_GE(e, 0) << key;
      HeroAt(SpriteX[e] + 4, SpriteY[e] + 8);
      Energy = 10000;
      HeroAlive = 1;
      EXPECT_EQ(objecttest::EnergyLost([] { Level3Part2(); }), 50) << key;
      ClearBlockQueue();
    }
  }
}

}  // namespace

}  // namespace level3test
