// The lower tombs' zones run frame by frame at a chosen view, each object
// where the part script runs it: the walkers below view y 1204, the
// fireballs, the deadly floors, the falling shots, the spears, the walker
// pairs and their shots, the staircase creature, the direction-sign trial,
// the shuttles and the lifts that carry the hero, the switch lift, the arrow
// room, the side shooters and the hidden extra.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <ostream>
#include <utility>
#include <vector>

#include "engine/blocks.h"
#include "engine/extras.h"
#include "levels_common/object_watch.h"
#include "machine/clock.h"
#include "part3_fixture.h"
#include "platform/arena.h"
#include "platform/common_data.h"
#include "platform/controls.h"
#include "platform/loaders.h"
#include "platform/random.h"
#include "platform/sample_tables.h"
#include "sound/channels.h"
#include "sound/dsp.h"

namespace level1test {
namespace {

using objecttest::Alive;
using objecttest::Xof;
using objecttest::Yof;

// Energy lost in each of `frames` frames.
std::vector<int> LossPerFrame(int frames, const std::function<void()>& frame) {
  std::vector<int> out;
  for (int i = 0; i < frames; ++i) out.push_back(objecttest::EnergyLost(frame));
  return out;
}

// The six spears of the lower tombs: all at x 2030, each with its height,
// its hold and its pause.
struct Spear {
  int key, y, hold, pause;
};
constexpr Spear kSpears[] = {{4150, 1879, 20, 45}, {4151, 1979, 18, 50}, {4152, 2070, 16, 55},
                             {4153, 2171, 14, 42}, {4154, 2265, 20, 54}, {4155, 2362, 18, 48}};

// The spears thrust, hold and rest on their own clocks: each is there for
// its hold + 31 frames, gone for its pause + 1, and back.
void SpearsKeepTheirClocks() {
  const int frames = 2 * (20 + 32 + 55);
  std::vector<std::vector<bool>> seen(std::size(kSpears));
  std::vector<std::vector<int>> xs(std::size(kSpears));
  for (int f = 0; f < frames; ++f) {
    Lower(1970, 1800);
    for (std::size_t i = 0; i < std::size(kSpears); ++i) {
      seen[i].push_back(Alive(kSpears[i].key));
      xs[i].push_back(objecttest::PixelX(kSpears[i].key));
    }
  }
  for (std::size_t i = 0; i < std::size(kSpears); ++i) {
    const Spear& s = kSpears[i];
    SCOPED_TRACE(s.key);
    const int there = s.hold + 31, cycle = s.hold + 32 + s.pause;
    for (int f = 1; f <= frames; ++f) {
      const int in_cycle = (f - 1) % cycle + 1;
      EXPECT_EQ(seen[i][std::size_t(f - 1)], in_cycle <= there) << "frame " << f;
    }
    // 10 pixels right of its x, 14 pixels out, held, and back.
    EXPECT_EQ(xs[i][0], 2 * 2030 + 10);
    EXPECT_EQ(xs[i][14], 2 * 2030 - 4);
    EXPECT_EQ(xs[i][std::size_t(s.hold + 15)], 2 * 2030 - 4);
    EXPECT_EQ(xs[i][std::size_t(there - 1)], 2 * 2030 + 10);
    EXPECT_EQ(xs[i][std::size_t(cycle)], 2 * 2030 + 10);  // the next thrust starts where the first did
    EXPECT_EQ(SpriteField(SpriteY, FindSprite(s.key)), s.y);
  }
}

// Each spear costs the hero it reaches 100 a frame from its second frame to
// its last.
void SpearsCost100AFrame() {
  for (const Spear& s : kSpears) {
    SCOPED_TRACE(s.key);
    SpriteCount = 0;
    for (int i = 0; i < kScriptSlotCount; ++i) ScriptSlots[i] = 0;
    S(kStairState) = -1;  // the staircase creature beaten
    const std::vector<int> lost = LossPerFrame(s.hold + 33, LowerAt(1970, s.y - 79));
    std::vector<int> expected(std::size_t(s.hold + 33), 0);
    for (int f = 2; f <= s.hold + 31; ++f) expected[std::size_t(f - 1)] = 100;
    EXPECT_EQ(lost, expected);
  }
}

// A falling shot: made at (x, 1818), falling 3 lines a frame to 1857,
// bursting there and back after 30 frames.
void FallingShotFalls(int key, int x, int burst_x, int burst_key, int view_x) {
  SCOPED_TRACE(key);
  const auto frame = LowerAt(view_x, 1760);
  frame();
  ASSERT_TRUE(Alive(key));
  EXPECT_EQ(objecttest::PixelX(key), 2 * x + 1);
  EXPECT_EQ(Yof(key), 1818);
  std::vector<int> ys = objecttest::YTrack(key, 14, frame);
  std::vector<int> expected;
  for (int y = 1821; y <= 1857; y += 3) expected.push_back(y);
  expected.push_back(-1);  // burst in its fifteenth frame
  EXPECT_EQ(ys, expected);
  ASSERT_TRUE(Alive(burst_key));
  EXPECT_EQ(Xof(burst_key), burst_x);
  EXPECT_EQ(Yof(burst_key), 1851);
  EXPECT_EQ(objecttest::RunUntil([key] { return Alive(key); }, 100, frame), 31);
  EXPECT_EQ(Yof(key), 1818);
}

// A walker pair's shots: made where the walker stands while it walks left,
// flying 2 units left a frame, costing 75 a frame while they touch.
void PairShoots(int walker, int shot, int dy, int view_x, int view_y) {
  SCOPED_TRACE(walker);
  HeroFacing = 0;
  const auto frame = LowerAt(view_x, view_y);
  int walker_x = 0;
  const int made = objecttest::RunUntil(
      [&] {
        walker_x = Xof(walker);
        return Alive(shot);
      },
      400, frame);
  ASSERT_TRUE(Alive(shot)) << made;
  EXPECT_EQ(Xof(shot), Xof(walker));
  EXPECT_EQ(Yof(shot), Yof(walker) + dy);
  EXPECT_LE(Xof(walker), walker_x);  // walking left
  EXPECT_EQ(SpriteWidth[FindSprite(shot)], 32);
  std::vector<int> steps;
  std::vector<int> lost_touching;
  for (int f = 0; f < 200 && Alive(shot); ++f) {
    const int x = Xof(shot);
    const int lost = objecttest::EnergyLost(frame);
    if (Alive(shot)) steps.push_back(Xof(shot) - x);
    if (SpriteMissesHero(shot) == 0) lost_touching.push_back(lost);
  }
  EXPECT_FALSE(Alive(shot));  // gone off the screen's left
  EXPECT_EQ(steps, std::vector<int>(steps.size(), -2));
  EXPECT_FALSE(lost_touching.empty());
  EXPECT_EQ(lost_touching, std::vector<int>(lost_touching.size(), 75));
}

// A trap that comes and goes on its own clock, watched over `frames`
// frames of the lower tombs at one view: the frames each of its sprites is
// made in (checking where) and the frames it leaves in.
struct Comings {
  std::vector<int> made, gone;
};
struct Placed {
  int key, x, y;
};
std::vector<Comings> WatchComings(const std::vector<Placed>& sprites, int frames, int view_x, int view_y) {
  std::vector<Comings> out(sprites.size());
  std::vector<bool> was(sprites.size());
  for (int f = 1; f <= frames; ++f) {
    Lower(view_x, view_y);
    for (std::size_t i = 0; i < sprites.size(); ++i) {
      const Placed& p = sprites[i];
      const bool now = Alive(p.key);
      if (now && !was[i]) {
        out[i].made.push_back(f);
        EXPECT_EQ(Xof(p.key), p.x) << p.key << " made in frame " << f;
        EXPECT_EQ(Yof(p.key), p.y) << p.key << " made in frame " << f;
      }
      if (!now && was[i]) out[i].gone.push_back(f);
      was[i] = now;
    }
  }
  return out;
}

// The side shooters of the lowest room: each shot is made at its place,
// flies 4 units a frame to its end in 15 frames, bursts there in its own
// explosion in its 17th frame and comes again once its pause is over.
void SideShootersBurstAtTheirEndsAndRestTheirPauses() {
  struct Shooter {
    int key, x, y, end_x, burst, pause;
  } const shooters[] = {
      {4060, 956, 2529, 1016, 205, 60}, {4061, 956, 2769, 1016, 206, 45}, {4062, 1008, 2673, 948, 207, 50}};
  for (const Shooter& s : shooters) {
    SCOPED_TRACE(s.key);
    SpriteCount = 0;
    for (int i = 0; i < kScriptSlotCount; ++i) ScriptSlots[i] = 0;
    for (int f = 1; f <= 16; ++f) Lower(900, 2600);
    ASSERT_TRUE(Alive(s.key));
    EXPECT_EQ(Xof(s.key), s.end_x);
    Lower(900, 2600);
    EXPECT_FALSE(Alive(s.key));
    ASSERT_TRUE(Alive(s.burst));
    EXPECT_EQ(Xof(s.burst), s.end_x);
    EXPECT_EQ(Yof(s.burst), s.y);
    SpriteCount = 0;
    const std::vector<Comings> c = WatchComings({{s.key, s.x, s.y}}, s.pause + 2, 900, 2600);
    EXPECT_EQ(c[0].made, (std::vector<int>{s.pause + 1}));
  }
}

// The arrow room's four traps: both arrows of a trap spring out at its
// place (the second 10 units right of the first), go back and leave in
// their 85th frame, and come again when the trap's pause is over.
void ArrowTrapsComeAndGoEachOnItsPause() {
  struct Trap {
    int key1, key2, x, y, pause;
  } const traps[] = {{4108, 4109, 1396, 2316, 80},
                     {4110, 4111, 1196, 2348, 70},
                     {4112, 4113, 1156, 2380, 110},
                     {4114, 4115, 1076, 2444, 120}};
  std::vector<Placed> arrows;
  for (const Trap& t : traps) {
    arrows.push_back({t.key1, t.x, t.y});
    arrows.push_back({t.key2, t.x + 10, t.y});
  }
  const std::vector<Comings> c = WatchComings(arrows, 85 + 120 + 1, 1310, 2230);
  for (std::size_t i = 0; i < arrows.size(); ++i) {
    const Trap& t = traps[i / 2];
    SCOPED_TRACE(arrows[i].key);
    EXPECT_EQ(c[i].made, (std::vector<int>{1, 85 + t.pause}));
    EXPECT_EQ(c[i].gone, (std::vector<int>{85}));
  }
}

// The spears run while the view is right of 1700 and below 1550.
void SpearsRunOnlyInsideTheirZone() {
  const auto spears = [] {
    return PlacesAndSlots({4150, 4151, 4152, 4153, 4154, 4155}, {kSpearFirst, kSpearFirst + 1, kSpearFirst + 2,
                                                                 kSpearFirst + 3, kSpearFirst + 4, kSpearFirst + 5});
  };
  ExpectRunsInsideHoldsOutside(spears, Lower, 1701, 1800, 1700, 1800);
  ExpectRunsInsideHoldsOutside(spears, Lower, 1970, 1551, 1970, 1550);
}

// The arrow room's walker pair runs while the view is inside 1100 < x <
// 1700, y > 2150.
void ArrowRoomWalkersRunOnlyInsideTheirZone() {
  const auto walkers = [] {
    return PlacesAndSlots({4099, 4100, 4101, 4102, 4103, 4104}, {kArrowWalkerA, kArrowWalkerB});
  };
  ExpectRunsInsideHoldsOutside(walkers, Lower, 1101, 2300, 1100, 2300);
  ExpectRunsInsideHoldsOutside(walkers, Lower, 1699, 2300, 1700, 2300);
  ExpectRunsInsideHoldsOutside(walkers, Lower, 1400, 2151, 1400, 2150);
}

// The trial runs while the view is inside 1900 <= y <= 2100, x >= 1500:
// once it has begun (its markers coming up) it holds while the view is
// outside and goes on back inside; nothing of it is taken away.
void TrialRunsOnlyInsideItsZone() {
  const auto trial = [] { return PlacesAndSlots({4088, 4089, 4090, 4091}, {kTrialState, kTrialTicks}); };
  const struct {
    int in_x, in_y, out_x, out_y;
  } edges[] = {{1500, 2000, 1499, 2000}, {1600, 1900, 1600, 1899}, {1600, 2100, 1600, 2101}};
  for (const auto& e : edges) {
    SpriteCount = 0;
    S(kStairState) = -1;
    S(kTrialState) = 2;  // the doors shut, the markers coming up
    S(kTrialTicks) = 0;
    ExpectRunsInsideHoldsOutside(trial, Lower, e.in_x, e.in_y, e.out_x, e.out_y);
  }
}

// The staircase creature: its head A (4084), head B (4085) and legs (4086).
constexpr int kStairKeys[3] = {4084, 4085, 4086};

// A frame of the lower tombs with the hero close by the staircase creature
// and facing it, as a player drives it off its ledges: from the west on the
// even steps (it runs east), from the east on the odd ones (it runs west).
// Its x moves 2 units at a time (with a fine pixel), so it passes an odd
// limit on the even x beyond.
void DriveStairCreature() {
  const bool even = S(kStairStep) % 2 == 0;
  HeroFacing = even ? 1 : 0;
  NotJumping = 1;
  const int ax = Xof(4084), ay = Yof(4084);
  Lower(even ? ax - 80 : ax - 20, ay - 60);
}

// The staircase's doors at columns 198 and 208, rows 134..136, top down.
std::vector<Cell> TrialDoor(int column) { return {MapCell(column, 134), MapCell(column, 135), MapCell(column, 136)}; }
// Both columns' cells after each of `frames` frames.
struct DoorFrames {
  std::vector<std::vector<Cell>> west, east;
};
DoorFrames TrialDoorFrames(int frames, const std::function<void()>& frame) {
  DoorFrames out;
  for (int f = 0; f < frames; ++f) {
    frame();
    out.west.push_back(TrialDoor(198));
    out.east.push_back(TrialDoor(208));
  }
  return out;
}
std::vector<std::vector<Cell>> Stages(std::initializer_list<std::vector<Cell>> looks) {
  std::vector<std::vector<Cell>> out;
  for (const std::vector<Cell>& look : looks)
    for (int f = 0; f < 5; ++f) out.push_back(look);
  return out;
}

// The three side shooters of the lowest room run while the view's x is below
// 972. One step inside that edge their shots are made at their places and
// fly 4 units a frame toward their ends; one step outside none is made, and
// a shot already flying holds where it is until the view comes back.
TEST_F(Tombs, SideShootersRunOnlyWhileTheViewIsLeftOf972) {
  struct Shooter {
    int key, x, y, step;
  } const shooters[] = {{4060, 956, 2529, 4}, {4061, 956, 2769, 4}, {4062, 1008, 2673, -4}};
  constexpr int kInside = 971, kOutside = 972, kY = 2600;
  const auto at = [&](int frames_moved) {
    std::vector<int> xs;
    for (const Shooter& s : shooters) xs.push_back(Alive(s.key) ? Xof(s.key) - s.x - frames_moved * s.step : -1);
    return xs;
  };
  const std::vector<int> home = {0, 0, 0};

  Lower(kOutside, kY);
  for (const Shooter& s : shooters) EXPECT_FALSE(Alive(s.key)) << s.key << " made one step outside";

  Lower(kInside, kY);
  EXPECT_EQ(at(0), home) << "made at their places one step inside";
  for (const Shooter& s : shooters) EXPECT_EQ(Yof(s.key), s.y) << s.key;
  Lower(kInside, kY);
  EXPECT_EQ(at(1), home) << "flying one step inside";

  Lower(kOutside, kY);
  Lower(kOutside, kY);
  EXPECT_EQ(at(1), home) << "held one step outside";

  Lower(kInside, kY);
  EXPECT_EQ(at(2), home) << "flying on, back inside";
}

// Each zone of the lower tombs makes its objects only while the view lies
// inside it: from empty tables, one frame with the view one step outside an
// edge makes nothing, one step inside makes the object at once (a sprite
// by key, or an extra lying by kind).
TEST_F(Tombs, EachZoneMakesItsObjectsOneStepInsideEachEdgeAndNotOneStepOutside) {
  struct Edge {
    const char* name;
    int key;  // the sprite made; 0: the extra `kind` laid out
    int kind;
    int in_x, in_y, out_x, out_y;
  } const edges[] = {
      {"fireball, left", 4060, 0, 1269, 1700, 1268, 1700},
      {"fireball, right", 4060, 0, 1367, 1700, 1368, 1700},
      {"falling shots, top", 4082, 0, 1500, 1700, 1500, 1699},
      {"falling shots, bottom", 4083, 0, 1500, 2300, 1500, 2301},
      {"shuttles, left", 4118, 0, 973, 2100, 972, 2100},
      {"shuttles, top", 4052, 0, 1500, 2065, 1500, 2064},
      {"switch lift, left", 4054, 0, 1801, 2100, 1800, 2100},
      {"switch lift, top", 4096, 0, 1900, 2065, 1900, 2064},
      {"stamping block, left", 4097, 0, 1201, 2200, 1200, 2200},
      {"stamping block, right", 4097, 0, 1599, 2200, 1600, 2200},
      {"stamping block, top", 4097, 0, 1400, 2151, 1400, 2150},
      {"arrow room lift, right", 4116, 0, 1449, 2200, 1450, 2200},
      {"arrow room lift, top", 4117, 0, 1300, 2101, 1300, 2100},
      {"last extras, right", 0, 52, 1199, 2600, 1200, 2600},
      {"last extras, top", 0, 36, 1000, 2551, 1000, 2550},
  };
  const auto made = [](const Edge& e) { return e.key != 0 ? Alive(e.key) : FindPlacedExtra(e.kind) >= 0; };
  const auto fresh = [] {
    SpriteCount = 0;
    PlacedExtraCount = 0;
    for (int i = 0; i < kScriptSlotCount; ++i) ScriptSlots[i] = 0;
    V(kLevel1FormationD) = 0;  // the single fireball
  };
  for (const Edge& e : edges) {
    SCOPED_TRACE(e.name);
    fresh();
    Lower(e.out_x, e.out_y);
    EXPECT_FALSE(made(e)) << "one step outside";
    fresh();
    Lower(e.in_x, e.in_y);
    EXPECT_TRUE(made(e)) << "one step inside";
  }
}

// One fireball in 8 cycles, then a pause of 40 frames; or three one after
// the other in 4 cycles with pauses of 6, then 40.
// The stamping block as the lower tombs make it: at (1526, 2378), from where
// it rises 85 lines and stamps back.
TEST_F(Tombs, TheStampingBlockIsMadeAtItsPlaceAndStampsFromThere) {
  SpriteCount = 0;
  for (int i = 0; i < kScriptSlotCount; ++i) ScriptSlots[i] = 0;
  Lower(1400, 2200);
  ASSERT_TRUE(Alive(4097));
  EXPECT_EQ(objecttest::Xof(4097), 1526);
  EXPECT_EQ(objecttest::Yof(4097), 2378);
  std::vector<int> ys;
  for (int f = 0; f < 26; ++f) {
    Lower(1400, 2200);
    ys.push_back(objecttest::Yof(4097));
  }
  EXPECT_EQ(*std::min_element(ys.begin(), ys.end()), 2378 - 85);
  EXPECT_EQ(objecttest::Xof(4097), 1526);
}

TEST_F(Tombs, TheFireballFormationFollowsItsPick) {
  for (int pick : {0, 1}) {
    SCOPED_TRACE(pick);
    SpriteCount = 0;
    for (int i = 284; i <= 285; ++i) ScriptSlots[i] = 0;
    S(kFireballADone) = S(kFireballBDone) = S(kFireballCDone) = 0;
    V(kLevel1FormationD) = pick;
    int made = 0, frames = 0;
    bool had[3] = {};
    while (S(kFireballPhase) >= -6 && frames < 2000) {
      Lower(1300, 1600);
      const int keys[3] = {4060, 4171, 4170};
      for (int i = 0; i < 3; ++i) {
        const bool now = Alive(keys[i]);
        if (now && !had[i]) ++made;
        had[i] = now;
      }
      ++frames;
    }
    EXPECT_EQ(S(kFireballPhase), -40);
    EXPECT_EQ(S(kFireballBursts), 0);
    EXPECT_EQ(made, pick == 0 ? 8 : 12);
  }
}

// The runtime generator as the game has it: state x 1103515245 + 12345,
// bits 16..30; a draw of n is n x value / 32767.
struct Generator {
  std::uint32_t state;
  int Draw(int n) {
    state = state * 1103515245u + 12345u;
    return int(std::int64_t(n) * int((state >> 16) & 0x7FFFu) / 32767);
  }
};

// Moves the clock on to the start of the given hundredth of its second.
void ClockAtHundredth(int h) {
  const vpc::Nanos step = 10 * vpc::kMilli;
  const vpc::Nanos into = vpc::Now() % vpc::kSecond;
  vpc::Nanos ahead = ((h - int(into / step) + 100) % 100) * step - into % step;
  if (ahead < 0) ahead += vpc::kSecond;
  vpc::AdvanceTime(ahead);
}
int Hundredth() { return int(vpc::Now() % vpc::kSecond / (10 * vpc::kMilli)); }

// The level's formations are drawn from the clock's hundredths when it is
// loaded: the drop formation one of three, the others one of two, and in
// the lower tombs one fireball or three one after the other.
TEST_F(Tombs, EachLoadDrawsFormationsFromTheClockAndTheFireballsFollowTheDraw) {
  FormationOverride = -1;
  bool fireballs_seen[2] = {};
  // Every eleventh hundredth of the second.
  for (int h = 0; h < 100; h += 11) {
    SCOPED_TRACE(h);
    ResetArenas();
    FixedRandomMode = 0;
    V(kLevel1FormationsDrawn) = 0;
    ClockAtHundredth(h);
    try {
      LoadLevel1();
    } catch (...) {
      FAIL() << "stopped: " << h;
    }
    ASSERT_EQ(Hundredth(), h);  // the draw saw this hundredth
    UseMapOf(3);
    // Seeded with 1000 x h / 100, twice.
    Generator g{std::uint32_t(10 * h)};
    const int a = g.Draw(3), b = g.Draw(2);
    g = Generator{std::uint32_t(10 * h)};
    g.Draw(2);
    const int c = g.Draw(2), d = g.Draw(2);
    EXPECT_EQ(V(kLevel1FormationA), a);
    EXPECT_EQ(V(kLevel1FormationB), b);
    EXPECT_EQ(V(kLevel1FormationC), c);
    EXPECT_EQ(V(kLevel1FormationD), d);
    // What the lower tombs place: a second fireball only in formation 1.
    SpriteCount = 0;
    S(kFireballPhase) = S(kFireballBursts) = 0;
    S(kFireballADone) = S(kFireballBDone) = S(kFireballCDone) = 0;
    bool second = false;
    for (int f = 0; f < 20; ++f) {
      Lower(1300, 1600);
      second = second || Alive(4171);
    }
    EXPECT_EQ(second, d == 1);
    fireballs_seen[second ? 1 : 0] = true;
  }
  EXPECT_TRUE(fireballs_seen[0]);
  EXPECT_TRUE(fireballs_seen[1]);
}

TEST_F(Tombs, TheTrialLocksTheDoorsFires31ShotsAndLetsTheHeroGo) {
  std::vector<int> directions;
  int markers_max = 0, doors_raised = 0, doors_sunk = 0;
  int frames = 0;
  JoyX = JoyY = -300;
  while (S(kTrialState) != 6 && frames < 5000) {
    EdgeXAbsPos = 1700;
    EdgeYAbsPos = 2042;
    const int shots = S(kShotsFired);
    const int drawn = S(kShotDrawn);
    Level1LowerTombs();
    if (S(kShotsFired) > shots && drawn >= 1) directions.push_back(drawn);
    int markers = 0;
    for (int key : {4088, 4089, 4090, 4091, 4093, 4094, 4095}) markers += Alive(key) ? 1 : 0;
    markers_max = std::max(markers_max, markers);
    for (int i = 0; i < BlockReplaceCount; ++i) {
      const BlockReplacement& b = BlockReplaceQueue[i];
      if (b.column == 198 && b.row == 133 && b.sheet == 6 && b.tile == 118) ++doors_raised;
      if (b.column == 198 && b.row == 133 && b.sheet == 8) ++doors_sunk;
    }
    Reap();
    BlockReplaceCount = 0;
    ++frames;
  }
  EXPECT_EQ(S(kTrialState), 6);
  EXPECT_EQ(directions.size(), 31u);
  EXPECT_EQ(markers_max, 7);
  EXPECT_GE(doors_raised, 1);
  EXPECT_GE(doors_sunk, 1);
  for (int key : {4087, 4088, 4095}) EXPECT_FALSE(Alive(key)) << key;
  Lower(1750, 2042);
  EXPECT_EQ(S(kTrialState), 0);  // ready again
  EXPECT_EQ(S(kShotsFired), 0);
}

TEST_F(Tombs, TheShuttlesFirstFrameOnlyMakesThem) {
  Lower(1700, 2100);
  for (int key : {4118, 4119, 4016, 4051, 4052, 4053}) EXPECT_TRUE(Alive(key)) << key;
  EXPECT_EQ(SpriteField(SpriteX, FindSprite(4118)), 1966);
  EXPECT_EQ(SpriteField(SpriteX, FindSprite(4119)), 1958);
  Lower(1700, 2100);
  EXPECT_LT(2 * SpriteField(SpriteX, FindSprite(4118)) + SpriteField(SpriteFineX, FindSprite(4118)), 2 * 1966);
}

// The two deadly floors cost 2500 a frame; a step outside costs nothing.
TEST_F(Tombs, TheDeadlyFloorsOfTheLowerTombsBurnOnlyInsideTheirBoxes) {
  const struct {
    int x, y;
    bool inside;
  } rows[] = {
      // X 822..1277, Y 1660..1720
      {822, 1660, true},
      {1277, 1720, true},
      {1000, 1690, true},
      {821, 1690, false},
      {1278, 1690, false},
      {1000, 1659, false},
      {1000, 1721, false},
      // X 1641..1853, Y 1778..1840
      {1641, 1778, true},
      {1853, 1840, true},
      {1750, 1800, true},
      {1640, 1800, false},
      {1854, 1800, false},
      {1750, 1777, false},
      {1750, 1841, false},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(testing::Message() << r.x << "," << r.y);
    Energy = 500000;
    Lower(r.x, r.y);
    EXPECT_EQ(500000 - Energy, r.inside ? 2500 : 0);
  }
}

// The lifts of the lower tombs that carry the hero standing on them: the view
// goes along with a lift only while the lift's front stands in the hero's
// band (from the view: the arrow room's lift 58..78 units across, the
// shuttles 54..82, and 106..107 lines down), a unit a frame its way.
TEST_F(Tombs, TheViewGoesWithALiftOnlyWhileItsFrontIsInTheHerosBand) {
  struct Carrier {
    const char* name;
    int front, y;  // the front's key and line
    int far_x;     // a view in the zone but far from it
    Slot wait, direction;
    int low, high;  // the band across
  } carriers[] = {
      {"arrow room lift", 4116, 2340, 1000, kArrowLiftWait, kArrowLiftDirection, 58, 78},
      {"first shuttle", 4118, 2452, 1200, kShuttlePauseFirst, kShuttleDirectionFirst, 54, 82},
      {"second shuttle", 4016, 2452, 1200, kShuttlePauseFirst + 1, kShuttleDirectionFirst + 1, 54, 82},
      {"third shuttle", 4052, 2452, 1200, kShuttlePauseFirst + 2, kShuttleDirectionFirst + 2, 54, 82},
  };
  for (const Carrier& c : carriers) {
    struct Case {
      int dx, dy;  // the front after its step, from the view
      bool carried;
    } cases[] = {
        {c.low, 106, true},       {c.high, 107, true}, {c.low - 1, 106, false},
        {c.high + 1, 106, false}, {c.low, 105, false}, {c.high, 108, false},
    };
    for (const Case& k : cases) {
      SCOPED_TRACE(testing::Message() << c.name << " at " << k.dx << ", " << k.dy);
      // The lift made and set moving left; its front's x after a frame's
      // step, seen from afar.
      const auto made = [&c] {
        SpriteCount = 0;
        PlacedExtraCount = 0;
        for (int i = 0; i < kScriptSlotCount; ++i) ScriptSlots[i] = 0;
        Lower(c.far_x, c.y - 106);
        S(c.wait) = 0;
        S(c.direction) = 0;
      };
      made();
      ASSERT_GE(FindSprite(c.front), 0);
      const int before = SpriteX[FindSprite(c.front)];
      Lower(c.far_x, c.y - 106);
      const int front_after = SpriteX[FindSprite(c.front)];
      EXPECT_LT(front_after, before);
      EXPECT_EQ(EdgeXAbsPos, c.far_x);
      made();
      const int view_x = front_after - k.dx;
      Lower(view_x, c.y - k.dy);
      EXPECT_EQ(SpriteX[FindSprite(c.front)], front_after);
      EXPECT_EQ(EdgeXAbsPos, k.carried ? view_x - 1 : view_x);
    }
  }
}

// Walker 4064 below the tombs keeps its shot timer at 0 while it stands at
// x 1185 or more with the timer below 100, and counts it on elsewhere.
TEST_F(Tombs, Walker4064RestartsItsTimerFrom1185WhileBelow100) {
  HeroFacing = 0;     // turned away: the walker holds its place
  Below(1100, 1600);  // makes the walker
  const int a = FindSprite(4064);
  ASSERT_GE(a, 0);
  const struct { int x, before, after; } rows[] = {{1184, 50, 51}, {1185, 50, 0}, {1205, 99, 0}, {1184, 99, 100}};
  for (const auto& r : rows) {
    SCOPED_TRACE(testing::Message() << "x " << r.x << " timer " << r.before);
    const int dx = r.x - SpriteX[FindSprite(4064)];
    for (int k = 4064; k <= 4066; ++k) SpriteX[FindSprite(k)] += dx;
    S(kWalkerBelowATimer) = r.before;
    Below(1100, 1600);
    ASSERT_EQ(SpriteX[FindSprite(4064)], r.x);
    EXPECT_EQ(S(kWalkerBelowATimer), r.after);
  }
}

const objecttest::ObjectRow kRows[] = {
    {"staircase_creature_comes_east_of_view_1800_and_paces_its_first_ledge_from_1982_past_2009",
     [] {
       Lower(1800, 1950);
       for (int key : kStairKeys) EXPECT_FALSE(Alive(key)) << key;
       Lower(1801, 1950);
       for (int key : kStairKeys) ASSERT_TRUE(Alive(key)) << key;
       EXPECT_EQ(Xof(4084), 1982);
       EXPECT_EQ(Yof(4084), 1856);
       EXPECT_EQ(Xof(4085), 1992);
       EXPECT_EQ(Yof(4085), 1856);
       EXPECT_EQ(Xof(4086), 1984);
       EXPECT_EQ(Yof(4086), 1880);
       // With the hero above its level it walks east till it is past 2009
       // (at 2010), turns and walks back to 1982, never leaving its ledge;
       // the heads keep over the legs.
       int west = 1 << 30, east = 0;
       for (int f = 0; f < 200; ++f) {
         Lower(1801, 1950);
         west = std::min(west, Xof(4084));
         east = std::max(east, Xof(4084));
         ASSERT_EQ(Xof(4085), Xof(4084) + 10) << f;
         ASSERT_EQ(Yof(4086), Yof(4084) + 24) << f;
       }
       EXPECT_EQ(west, 1982);
       EXPECT_EQ(east, 2010);
       EXPECT_EQ(S(kStairStep), 0);
       EXPECT_LE(Yof(4084), 1857);
       // Once beaten it never comes.
       SpriteCount = 0;
       S(kStairState) = -1;
       Lower(1801, 1950);
       EXPECT_FALSE(Alive(4084));
     }},
    {"staircase_creature_driven_off_its_twelve_ledges_goes_down_a_step_each_and_bursts_at_the_foot",
     [] {
       Audible(24);
       MaxEnergy = Energy = 100000000;  // its heads and the shuttles' pit cost the hero all the way
       Lower(1801, 1950);
       // Where it stood as each step down began: east at x 2012 off the
       // even ledges, west at 1980 off the odd ones (1966, the first x at
       // or below 1967, off the last); its ledge 48 lines below the one
       // before from 1856 (its heads a line lower while it is turned west),
       // the last at 1888 + 48 x 11.
       std::vector<std::pair<int, int>> starts;
       std::vector<int> heard;  // frames that start sound 24
       int frame = 0, x_before = 0, y_before = 0;
       while (Alive(4084) && frame < 4000) {
         const int state = S(kStairState);
         x_before = Xof(4084);
         y_before = Yof(4084);
         DriveStairCreature();
         ++frame;
         if (state == 0 && S(kStairState) == 1) starts.push_back({x_before, y_before});
         if (SampleChannel(24) != -1) heard.push_back(frame);
         StopAllSamples();
       }
       const std::vector<std::pair<int, int>> expected = {{2012, 1857}, {1980, 1904}, {2012, 1953}, {1980, 2000},
                                                          {2012, 2049}, {1980, 2096}, {2012, 2145}, {1980, 2192},
                                                          {2012, 2241}, {1980, 2288}, {2012, 2337}, {1966, 2416}};
       EXPECT_EQ(starts, expected);
       EXPECT_EQ(S(kStairStep), 12);
       EXPECT_EQ(S(kStairState), -1);
       // At the foot it bursts in two explosions with sound 24, and is gone
       // with its legs for good.
       EXPECT_EQ(heard, std::vector<int>{frame});
       for (int key : kStairKeys) EXPECT_FALSE(Alive(key)) << key;
       ASSERT_TRUE(Alive(216));
       ASSERT_TRUE(Alive(215));
       EXPECT_EQ(Yof(216), 2442 + 7);
       EXPECT_EQ(Yof(215), 2442 + 14);
       EXPECT_EQ(Xof(215), Xof(216) + 4);
       EXPECT_LE(std::abs(Xof(216) - 4 - x_before), 1);
       for (int f = 0; f < 30; ++f) Lower(1940, 2380);
       for (int key : kStairKeys) EXPECT_FALSE(Alive(key)) << key;
     }},
    {"trial_walks_the_hero_west_from_view_1730_and_starts_at_1708_on_its_floor_only",
     [] {
       StickLeftFull = 300;
       StickLeftEdge = 120;
       constexpr int kUntouched = -777;
       struct Case {
         int x, y;
         int phase;
         int stick_x;
       } cases[] = {
           {1731, 2042, 0, kUntouched}, {1730, 2042, 0, 300},        {1709, 2042, 0, 300},
           {1708, 2042, 1, 120},        {1500, 2042, 1, 120},        {1499, 2042, 0, kUntouched},
           {1700, 2041, 0, kUntouched}, {1700, 2043, 0, kUntouched},
       };
       for (const Case& c : cases) {
         SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
         for (int i = 0; i < kScriptSlotCount; ++i) ScriptSlots[i] = 0;
         S(kStairState) = -1;
         JoyX = kUntouched;
         Lower(c.x, c.y);
         EXPECT_EQ(S(kTrialState), c.phase);
         EXPECT_EQ(JoyX, c.stick_x);
       }
     }},
    {"trial_doors_rise_a_row_every_fifth_frame_and_sink_back_after_the_shots",
     [] {
       S(kStairState) = -1;
       const auto frame = LowerAt(1700, 2042);
       // The door of each column: sheet 6 blocks 118, 138, 158 from its top;
       // it rises from the floor at counts 0, 5 and 10 and is shut at 15.
       const Cell d118{6, 118}, d138{6, 138}, d158{6, 158};
       const Cell u70{8, 70}, u12{8, 12}, u32{8, 32};
       const std::vector<Cell> open[2] = {TrialDoor(198), TrialDoor(208)};
       S(kTrialState) = 1;
       const DoorFrames rising = TrialDoorFrames(15, frame);
       EXPECT_EQ(S(kTrialState), 2);
       EXPECT_EQ(S(kTrialDoor), -1);
       // After the shots it sinks a row at counts 0, 5 and 10 and leaves
       // the blocks behind it, sheet 8 blocks 70, 12, 32.
       S(kTrialState) = 5;
       S(kTrialDoor) = 0;
       const DoorFrames sinking = TrialDoorFrames(15, frame);
       EXPECT_EQ(S(kTrialState), 6);
       for (int side = 0; side < 2; ++side) {
         SCOPED_TRACE(side == 0 ? "column 198" : "column 208");
         const std::vector<Cell>& o = open[side];
         EXPECT_EQ(side == 0 ? rising.west : rising.east,
                   Stages({{o[0], o[1], d118}, {o[0], d118, d138}, {d118, d138, d158}}));
         EXPECT_EQ(side == 0 ? sinking.west : sinking.east,
                   Stages({{u70, d118, d138}, {u70, u12, d118}, {u70, u12, u32}}));
       }
     }},
    {"lower_tombs_spears_thrust_hold_and_rest_each_on_its_own_clock", SpearsKeepTheirClocks},
    {"side_shooters_burst_at_their_ends_and_rest_their_pauses", SideShootersBurstAtTheirEndsAndRestTheirPauses},
    {"arrow_traps_come_and_go_each_on_its_pause", ArrowTrapsComeAndGoEachOnItsPause},
    {"spears_run_only_inside_their_zone", SpearsRunOnlyInsideTheirZone},
    {"arrow_room_walkers_run_only_inside_their_zone", ArrowRoomWalkersRunOnlyInsideTheirZone},
    {"trial_runs_only_inside_its_zone", TrialRunsOnlyInsideItsZone},
    {"lower_tombs_spears_cost_100_a_frame_while_out", SpearsCost100AFrame},
    {"falling_shots_drop_3_a_frame_burst_and_come_again",
     [] {
       FallingShotFalls(4082, 1588, 1584, 217, 1516);
       SpriteCount = 0;
       S(kFallingShotA) = S(kFallingShotB) = 0;
       FallingShotFalls(4083, 1956, 1952, 218, 1884);
     }},
    {"falling_shot_costs_250_a_frame_while_it_touches",
     [] {
       const std::vector<int> lost = LossPerFrame(16, LowerAt(1516, 1760));
       EXPECT_EQ(lost[0], 0);  // made, not yet dangerous
       int hits = 0;
       for (int l : lost) {
         EXPECT_TRUE(l == 0 || l == 250) << l;
         hits += l == 250;
       }
       EXPECT_GT(hits, 0);
       EXPECT_EQ(lost[15], 0);  // burst
     }},
    {"pair_walkers_shoot_left_from_where_they_stand",
     [] {
       PairShoots(4070, 4141, 1, 1634, 1740);
       PairShoots(4073, 4147, 2, 1762, 1740);
       PairShoots(4159, 4162, 12, 960, 2790);
     }},
    {"one_fireball_flies_left_6_a_frame_and_bursts_on_the_spot",
     [] {
       V(kLevel1FormationD) = 0;
       const auto frame = LowerAt(1300, 1600);
       EXPECT_EQ(objecttest::XTrack(4060, 9, frame),
                 (std::vector<int>{1408, 1402, 1396, 1390, 1384, 1378, 1372, 1366, 1360}));
       EXPECT_EQ(Yof(4060), 1718);
       // It bursts 2 units right and 3 lines down of where it stopped and
       // shows the explosion frames there for 8 frames.
       for (int f = 0; f < 8; ++f) {
         frame();
         ASSERT_TRUE(Alive(4060)) << f;
         EXPECT_EQ(Xof(4060), 1362);
         EXPECT_EQ(Yof(4060), 1721);
         EXPECT_EQ(SpriteImage[FindSprite(4060)], CommonTable[131 + f]) << f;
       }
       frame();
       EXPECT_FALSE(Alive(4060));
       frame();
       EXPECT_EQ(Xof(4060), 1408);  // the next one
       EXPECT_EQ(Yof(4060), 1718);
     }},
    {"three_fireballs_follow_each_other_and_burst_in_small_explosions",
     [] {
       V(kLevel1FormationD) = 1;
       const auto frame = LowerAt(1300, 1600);
       const int keys[3] = {4060, 4171, 4170}, bursts[3] = {200, 201, 202};
       int last_x[3] = {-1, -1, -1};
       bool burst[3] = {};
       for (int f = 0; f < 60; ++f) {
         frame();
         for (int i = 0; i < 3; ++i) {
           SCOPED_TRACE(keys[i]);
           if (burst[i]) continue;  // the first cycle only
           if (Alive(keys[i])) {
             EXPECT_EQ(Yof(keys[i]), 1718);
             if (last_x[i] >= 0) {
               EXPECT_EQ(Xof(keys[i]), last_x[i] - 6);
             } else if (i > 0) {
               EXPECT_EQ(last_x[i - 1], 1402);  // made once the one before is left of 1404
             }
             last_x[i] = Xof(keys[i]);
           } else if (last_x[i] >= 0 && !burst[i]) {
             burst[i] = true;
             EXPECT_EQ(last_x[i], 1360);
             ASSERT_TRUE(Alive(bursts[i]));
             EXPECT_EQ(Xof(bursts[i]), 1362);
             EXPECT_EQ(Yof(bursts[i]), 1721);
           }
         }
       }
       for (int i = 0; i < 3; ++i) EXPECT_TRUE(burst[i]) << keys[i];
     }},
    {"hidden_extra_shot_free_hops_out_to_its_rest",
     [] {
       const auto frame = LowerAt(900, 2600);
       frame();
       EXPECT_LT(FindPlacedExtra(51), 0);
       FlyingHeroShot(920, 2650);
       frame();
       ASSERT_GE(FindPlacedExtra(51), 0);
       const auto sprite = [] { return PlacedExtras[FindPlacedExtra(51)].sprite; };
       EXPECT_EQ(SpriteX[sprite()], 954);
       EXPECT_EQ(SpriteY[sprite()], 2658);
       ASSERT_TRUE(Alive(210));
       EXPECT_EQ(Xof(210), 948);
       EXPECT_EQ(Yof(210), 2646);
       // 3 pixels right and a line down twice, 4 right and 2 down three
       // times, then 2 lines down six times to its rest at y 2678, where it
       // bobs once.
       std::vector<Move> moves;
       for (int f = 0; f < 10; ++f) {
         const int e = sprite();
         const int x = 2 * SpriteX[e] + SpriteFineX[e], y = SpriteY[e];
         frame();
         const int g = sprite();
         moves.push_back({2 * SpriteX[g] + SpriteFineX[g] - x, SpriteY[g] - y});
       }
       std::vector<Move> expected(2, Move{3, 1});
       expected.insert(expected.end(), 3, Move{4, 2});
       expected.insert(expected.end(), 5, Move{0, 2});
       EXPECT_EQ(moves, expected);
       std::vector<int> ys;
       for (int f = 0; f < 11; ++f) {
         frame();
         ys.push_back(SpriteY[sprite()]);
       }
       const int rest = 2678;
       EXPECT_EQ(ys, (std::vector<int>{rest - 3, rest - 6, rest - 9, rest - 7, rest - 5, rest - 3, rest - 1, rest + 1,
                                       rest + 3, rest, rest}));
     }},
    {"switch_lift_starts_on_the_switch_and_carries_its_extras",
     [] {
       JoyFire1 = 1;
       const auto frame = LowerAt(1960, 2330);
       frame();
       const auto extra_y = [](int kind) { return SpriteY[PlacedExtras[FindPlacedExtra(kind)].sprite]; };
       ASSERT_TRUE(Alive(4096) && Alive(4054));
       EXPECT_EQ(Xof(4096), 1908);
       EXPECT_EQ(Xof(4054), 1916);
       EXPECT_EQ(extra_y(13), 2470);
       EXPECT_EQ(extra_y(8), 2468);
       EXPECT_EQ(objecttest::YTrack(4054, 100, frame), std::vector<int>(100, 2481));  // still
       ThrowSwitch(Level1LowerTombs, 1960, 2330, 235, 153, {3, 157});
       JoyFire1 = 1;
       // It rests 80 frames, rises 16 lines, rests at the top and comes down
       // again; the extras ride 14 and 16 lines above it.
       std::vector<int> ys{Yof(4054)};
       for (int f = 0; f < 200; ++f) {
         frame();
         ys.push_back(Yof(4054));
         ASSERT_EQ(extra_y(13), Yof(4054) - 14) << f;
         ASSERT_EQ(extra_y(8), Yof(4054) - 16) << f;
         ASSERT_EQ(Yof(4096), Yof(4054));
       }
       ExpectLiftCycle(ys, 2481, 80, 17);
     }},
    {"walker_below_the_tombs_flees_from_the_hero_to_its_edge_and_falls_to_its_end",
     [] {
       HeroFacing = 1;
       NotJumping = 1;
       Below(1000, 1650);
       ASSERT_TRUE(Alive(4067));
       EXPECT_EQ(Xof(4067), 1234);
       EXPECT_EQ(Yof(4067), 1721);
       // It stands while the hero keeps away, and flees right from a hero
       // who faces it from close by, the hero following.
       EXPECT_EQ(objecttest::PixelSteps(4067, 5, [] { Below(1000, 1650); }), std::vector<int>(5, 0));
       const auto chase = [] { Below(Xof(4067) - 80, 1650); };
       objecttest::RunUntil([] { return Xof(4067) >= 1302; }, 1000, chase);
       ASSERT_EQ(Xof(4067), 1302);
       // From the frame it reaches x 1302 it falls 3 lines a frame with its
       // head and legs, and past y 1739 it bursts and is gone for good.
       EXPECT_EQ(Yof(4067), 1724);
       const int legs_y = Yof(4069);
       EXPECT_EQ(objecttest::YTrack(4067, 3, chase), (std::vector<int>{1727, 1730, 1733}));
       EXPECT_EQ(Yof(4069), legs_y + 9);
       EXPECT_EQ(Yof(4068), 1733);
       objecttest::RunUntil([] { return !Alive(4067); }, 100, chase);
       EXPECT_FALSE(Alive(4068) || Alive(4069));
       ASSERT_TRUE(Alive(212));
       EXPECT_EQ(Xof(212), 1302 + 4);
       EXPECT_EQ(Yof(212), 1742 + 4);
       for (int f = 0; f < 20; ++f) chase();
       EXPECT_FALSE(Alive(4067));
     }},
    {"arrow_room_walkers_are_made_at_1374_and_1530_while_the_view_is_in_their_room",
     [] {
       // The room: 1100 < x < 1700 and y > 2150.
       struct Case {
         int x, y;
         bool made;
       } cases[] = {
           {1101, 2151, true}, {1699, 2400, true}, {1100, 2400, false}, {1700, 2400, false}, {1300, 2150, false}};
       for (const Case& c : cases) {
         SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
         SpriteCount = 0;
         S(kArrowWalkerA) = S(kArrowWalkerB) = 0;
         Lower(c.x, c.y);
         EXPECT_EQ(Alive(4099), c.made);
         EXPECT_EQ(Alive(4102), c.made);
         if (!c.made || !Alive(4099) || !Alive(4102)) continue;
         EXPECT_EQ(Xof(4099), 1374);
         EXPECT_EQ(Xof(4102), 1530);
         EXPECT_EQ(Yof(4099), 2416);
         EXPECT_EQ(Yof(4102), 2416);
       }
     }},
    {"arrow_room_walkers_pace_between_1368_and_1538_heads_over_their_legs",
     [] {
       HeroFacing = 1;
       const auto frame = LowerAt(1200, 2200);  // the hero well above them
       for (const int a : {4099, 4102}) {
         SCOPED_TRACE(a);
         const int b = a + 1, legs = a + 2;
         int lowest = 1 << 20, highest = -1, turns = 0, last = -1, way = 0;
         for (int f = 0; f < 1500; ++f) {
           frame();
           ASSERT_TRUE(Alive(a) && Alive(b) && Alive(legs));
           const int x = Xof(a);
           if (f > 0) {
             ASSERT_EQ(Xof(a), Xof(legs) - 2);
             ASSERT_EQ(Xof(b), Xof(legs) + 8);
           }
           if (last >= 0 && x != last) {
             const int now = x > last ? 1 : -1;
             if (way != 0 && now != way) ++turns;
             way = now;
             // Walking right the heads stand at y 2416, walking left a line lower.
             ASSERT_EQ(Yof(a), way > 0 ? 2416 : 2417);
             ASSERT_EQ(Yof(legs), Yof(a) + 24);
           }
           last = x;
           lowest = std::min(lowest, x);
           highest = std::max(highest, x);
         }
         EXPECT_GE(turns, 2);
         EXPECT_GE(lowest, 1366);
         EXPECT_LE(lowest, 1368);
         EXPECT_GE(highest, 1538);
         EXPECT_LE(highest, 1540);
       }
     }},
    {"walker_below_the_tombs_fires_two_shots_a_cycle_that_fly_left_2_a_frame",
     [] {
       const auto frame = [] { Below(920, 1650); };
       frame();
       ASSERT_TRUE(Alive(4064));  // standing at (1030, 1721), the hero in reach
       EXPECT_EQ(Xof(4064), 1030);
       EXPECT_EQ(Yof(4064), 1721);
       // The first shot at the 100th count, from 27 lines below his head,
       // moving in the frame it is made.
       EXPECT_EQ(objecttest::RunUntil([] { return Alive(4138); }, 200, frame), 99);
       EXPECT_EQ(Xof(4138), 1030 - 2);
       EXPECT_EQ(Yof(4138), 1721 + 27);
       EXPECT_EQ(objecttest::XTrack(4138, 3, frame), (std::vector<int>{1026, 1024, 1022}));
       // The second at the 135th.
       EXPECT_EQ(objecttest::RunUntil([] { return Alive(4140); }, 200, frame), 32);
       EXPECT_EQ(Xof(4140), 1030 - 2);
       EXPECT_EQ(Yof(4140), 1721 + 27);
       // Each leaves at the view's left.
       objecttest::RunUntil([] { return !Alive(4138); }, 200, frame);
       EXPECT_FALSE(Alive(4138));
       EXPECT_TRUE(Alive(4140));
     }},
};

class LowerTombsRows : public Tombs, public ::testing::WithParamInterface<objecttest::ObjectRow> {};

TEST_P(LowerTombsRows, DoesWhatThePlayerSees) { GetParam().check(); }
INSTANTIATE_TEST_SUITE_P(Routines, LowerTombsRows, ::testing::ValuesIn(kRows), objecttest::RowName);

}  // namespace
}  // namespace level1test
