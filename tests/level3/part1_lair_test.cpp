// The witch's lair as the first part's script runs it: her fight and its
// sounds, her smoke, the objects she lets fall, the extras her hits knock out
// of her, her last stand, her fall through the floor and her death's sounds,
// and the way back from the lair.
#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <vector>

#include "levels_common/object_watch.h"
#include "part1_fixture.h"

namespace level3test {

// The witch's lair as its script runs it, from her last patrol to her fall
// through the floor: walking right she reaches x 1830, the floor under her
// breaks with a burst and sound 24, she sinks 3 lines a frame to line 1415
// and can be shot.
namespace {

class LairRows : public Part1Test {
 protected:
  // Runs the lair (the hero's energy kept up) until done; the witch's place
  // before the last frame run goes to *before. Returns the frames run.
  static int LairUntil(const std::function<bool()>& done, int limit, objecttest::Place* before) {
    *before = {X(6037), Y(6037)};
    return objecttest::RunUntil(done, limit, [before] {
      *before = {X(6037), Y(6037)};
      Energy = 10000;
      Part1Lair();
    });
  }
};

TEST_F(LairRows, WalkingRightToX1830SheBreaksTheFloorAndSinksTo1415) {
  View(1701, 1300);  // in the lair, away from her
  CreateWitchBody(6037, 6038, 6039, 6040, 6041, 1816, 1360);
  S(kWitchPhaseSlot) = 4;
  S(kWitchBoltHits) = 3;
  S(kWitchFacingSlot) = 1;
  const std::pair<int, int> left = Cell(213, 93), right = Cell(214, 93);
  objecttest::Place before{};
  const int frames = LairUntil([] { return S(kWitchPhaseSlot) == 5; }, 40, &before);
  ASSERT_EQ(S(kWitchPhaseSlot), 5) << frames;
  EXPECT_LT(before.x, 1830);
  EXPECT_GE(X(6037), 1830);
  EXPECT_LE(X(6037), 1838);
  EXPECT_EQ(Cell(213, 93), left);  // not yet
  Silence();
  const objecttest::Change breaks = objecttest::Changes([] { Part1Lair(); });
  EXPECT_EQ(std::count(breaks.created.begin(), breaks.created.end(), 227), 1);
  EXPECT_EQ(objecttest::Xof(227), 1855);
  EXPECT_EQ(objecttest::Yof(227), 1472);
  EXPECT_TRUE(IsSamplePlaying(24));
  EXPECT_EQ(Cell(213, 93), std::make_pair(3, 153));
  EXPECT_EQ(Cell(214, 93), std::make_pair(3, 154));
  EXPECT_NE(right, std::make_pair(3, 154));
  EXPECT_EQ(Y(6037), 1363);
  EXPECT_EQ(objecttest::YTrack(6037, 3, [] { Part1Lair(); }), (std::vector<int>{1366, 1369, 1372}));
  objecttest::RunUntil([] { return S(kWitchPhaseSlot) != 5; }, 40, [] { Part1Lair(); });
  EXPECT_EQ(S(kWitchPhaseSlot), 6);
  EXPECT_GE(Y(6037), 1415);
  EXPECT_LE(Y(6037), 1417);
}

// Patrolling right before her floor breaks, she turns at x 1882 and walks
// back left.
TEST_F(LairRows, PatrollingRightSheTurnsAtX1882) {
  View(1701, 1300);
  CreateWitchBody(6037, 6038, 6039, 6040, 6041, 1870, 1360);
  S(kWitchPhaseSlot) = 3;
  S(kWitchFacingSlot) = 1;
  objecttest::Place before{};
  const int frames = LairUntil([] { return S(kWitchFacingSlot) == 0; }, 40, &before);
  ASSERT_EQ(S(kWitchFacingSlot), 0) << frames;
  EXPECT_EQ(before.x, 1880);
  EXPECT_EQ(X(6037), 1882);
  EXPECT_EQ(Y(6037), 1360);
  Part1Lair();
  EXPECT_LT(X(6037), 1882);
  EXPECT_EQ(S(kWitchPhaseSlot), 3);
}

// Sunk through the floor (a line or two below 1415) and east of x 1788, she
// walks in slowly; at 1788 she turns to face right, standing on line
// 1415.
TEST_F(LairRows, WalkingInSheStopsAtX1788OnLine1415) {
  View(1790, 1330);
  CreateWitchBody(6037, 6038, 6039, 6040, 6041, 1792, 1417);
  S(kWitchPhaseSlot) = 6;
  S(kWitchFacingSlot) = 0;
  S(kWitchFastBoltDone) = 1;
  S(kWitchBoltState) = -10000;  // no bolt comes in these frames
  objecttest::Place before{};
  const int frames = LairUntil([] { return S(kWitchFacingSlot) == 1; }, 20, &before);
  ASSERT_EQ(S(kWitchFacingSlot), 1) << frames;
  EXPECT_EQ(before.y, 1417);
  EXPECT_EQ(X(6037), 1788);
  EXPECT_EQ(Y(6037), 1415);
  for (int k = 6038; k <= 6041; ++k) EXPECT_EQ(objecttest::Yof(k), 1415) << k;
}

}  // namespace

// The witch's last stand in her lair, as the lair's own zones run it: she
// bobs on the spot, the fast bolt still in the air finishes before her slow
// bolts begin, and the four extras her hits knock out of her hop onto the
// floor and bounce once there.
namespace {

constexpr int kWitch = 6037;
constexpr int kBolt = 6042;

class LairLastStand : public Part1Test {
 protected:
  void SetUp() override {
    Part1Test::SetUp();
    View(1790, 1330);
    S(kWitchPhaseSlot) = 6;
    // She stands west of her walk-in mark, so she only bobs.
    CreateWitchBody(kWitch, kWitch + 1, kWitch + 2, kWitch + 3, kWitch + 4, 1780, 1415);
  }
  // One frame of the lair; the drawing then takes killed sprites away.
  static void LairFrame() {
    Part1Lair();
    objecttest::Reap();
    ClearBlockQueue();
  }
};

// Her y climbs a line a frame for five frames and sinks back for five; after
// the first ten frames of standing the cycle is thirteen frames long.
TEST_F(LairLastStand, SheBobsFiveLinesUpAndDownEveryThirteenFrames) {
  S(kWitchFastBoltDone) = 1;
  S(kWitchBoltState) = -10000;  // no bolt comes in these frames
  const std::vector<int> ys = objecttest::YTrack(kWitch, 35, LairFrame);
  std::vector<int> want;
  for (int n = 1; n <= 9; ++n) want.push_back(1415);
  for (int cycle = 0; cycle < 2; ++cycle) {
    for (int d = 1; d <= 5; ++d) want.push_back(1415 - d);
    for (int d = 4; d >= 0; --d) want.push_back(1415 - d);
    want.insert(want.end(), {1415, 1415, 1415});
  }
  ASSERT_EQ(want.size(), 35u);
  EXPECT_EQ(ys, want);
  for (int k = kWitch + 1; k <= kWitch + 4; ++k) EXPECT_EQ(objecttest::Yof(k), ys.back()) << k;
}

// The fast bolt in flight when she reaches her last stand falls on three
// lines a frame and bursts on the floor; twenty frames later her first slow
// bolt leaves her, one line a frame.
TEST_F(LairLastStand, TheFastBoltInFlightFinishesThenHerBoltsAreSlow) {
  S(kWitchFacingSlot) = 1;
  CreateSprite(ImageSlots[32], nullptr, kBolt, 16, 16, 1700, 1460, 0);
  S(kWitchBoltState) = 1;
  S(kWitchBoltStep) = 0;
  EXPECT_EQ(objecttest::YTrack(kBolt, 7, LairFrame), (std::vector<int>{1463, 1466, 1469, 1472, 1475, 1478, -1}));
  for (int n = 0; n < 20; ++n) {
    LairFrame();
    ASSERT_FALSE(objecttest::Alive(kBolt)) << "frame " << n + 1 << " of the pause";
  }
  const int witch_y = objecttest::Yof(kWitch);  // she bobs after casting
  LairFrame();
  ASSERT_TRUE(objecttest::Alive(kBolt));
  EXPECT_EQ(objecttest::Xof(kBolt), objecttest::Xof(kWitch) + 32);
  EXPECT_EQ(objecttest::Yof(kBolt), witch_y + 20);
  std::vector<int> falls;
  int y = objecttest::Yof(kBolt);
  for (int n = 0; n < 5; ++n) {
    LairFrame();
    falls.push_back(objecttest::Yof(kBolt) - y);
    y = objecttest::Yof(kBolt);
  }
  EXPECT_EQ(falls, (std::vector<int>{1, 1, 1, 1, 1}));
}

// With her four extras out, her thirtieth hit ends her last stand: she
// begins to sink; twenty-nine leave her standing.
TEST_F(LairLastStand, HerThirtiethHitEndsHerLastStand) {
  for (const int hits : {29, 30}) {
    SCOPED_TRACE(hits);
    S(kWitchPhaseSlot) = 6;
    for (Slot s : {kWitchDropEnergy, kWitchDropRapidFire, kWitchDropPotion, kWitchDropDiamond}) S(s) = 1000;
    S(kWitchFastBoltDone) = 1;
    S(kWitchBoltState) = -10000;
    S(kWitchHits) = hits;
    LairFrame();
    EXPECT_EQ(S(kWitchPhaseSlot), hits == 30 ? 7 : 6);
  }
}

// At 4, 10, 16 and 22 hits an extra hops out of her: it rises four lines a
// frame for its rise less two frames, glides two lines a frame for its glide,
// comes down onto its floor, bounces once there (3, 2, 1 up, 0, 1, 2, 3
// down) and lands with sound 32.
TEST_F(LairLastStand, EachExtraHopsOutAtItsHitCountAndBouncesOnItsFloor) {
  const struct {
    int hits, kind, rise, glide, floor;
    Slot bounce;
  } cases[] = {
      {4, 12, 18, 8, 1469, kLairBounceFirst},
      {10, 21, 14, 4, 1469, kLairBounceFirst + 1},
      {16, 30, 24, 10, 1469, kLairBounceFirst + 2},
      {22, 29, 30, 15, 1470, kLairBounceFirst + 3},
  };
  const Slot hops[4] = {kWitchDropEnergy, kWitchDropRapidFire, kWitchDropPotion, kWitchDropDiamond};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    PlacedExtraCount = 0;
    for (Slot s : hops) S(s) = 1000;  // the earlier ones are out
    for (int i = 0; i < 4; ++i) S(kLairBounceFirst + i) = 0;
    const int n = c.hits / 6;
    S(hops[n]) = 0;
    S(kWitchHits) = c.hits;
    S(kWitchFacingSlot) = 0;
    S(kWitchFastBoltDone) = 1;
    S(kWitchBoltState) = -10000;
    Silence();
    LairFrame();
    ASSERT_GE(LyingExtraEntry(c.kind), 0);
    const auto y_of = [&c] { return SpriteY[LyingExtraEntry(c.kind)]; };
    // Placed 30 units right of her and 42 lines above, then its first step.
    EXPECT_EQ(SpriteX[LyingExtraEntry(c.kind)], objecttest::Xof(kWitch) + 30);
    std::vector<int> steps, ys;
    int y = y_of();
    const int limit = objecttest::RunUntil([&c] { return S(c.bounce) == -1; }, 300,
                                           [&] {
                                             LairFrame();
                                             steps.push_back(y_of() - y);
                                             y = y_of();
                                             ys.push_back(y);
                                           });
    ASSERT_LT(limit, 300);
    EXPECT_EQ(y, c.floor);
    EXPECT_NE(SampleChannel(32), -1);
    // The rise and glide: the placing call was the rise's first step.
    int up4 = 1, up2 = 0;
    std::size_t i = 0;
    while (i < steps.size() && steps[i] == -4) ++up4, ++i;
    while (i < steps.size() && steps[i] == -2) ++up2, ++i;
    EXPECT_EQ(up4, c.rise - 2);
    EXPECT_EQ(up2, c.glide);
    ASSERT_GE(ys.size(), 7u);
    const int f = c.floor;
    EXPECT_EQ(std::vector<int>(ys.end() - 7, ys.end()), (std::vector<int>{f - 3, f - 5, f - 6, f - 6, f - 5, f - 3, f}))
        << "its bounce on line " << f;
  }
}

}  // namespace

namespace {

using LairBolt = Part1Test;

// On her patrol the third of her own bolts that hits her turns her to smoke;
// two leave her patrolling.
TEST_F(LairBolt, HerThirdBoltHitTurnsHerPatrolToSmoke) {
  for (const int hits : {2, 3}) {
    SCOPED_TRACE(hits);
    SpriteCount = 0;
    View(1701, 1300);  // in the lair, away from her
    CreateWitchBody(6037, 6038, 6039, 6040, 6041, 1816, 1360);
    S(kWitchPhaseSlot) = 3;
    S(kWitchBoltHits) = hits;
    Part1Lair();
    EXPECT_EQ(S(kWitchPhaseSlot), hits == 3 ? 4 : 3);
  }
}

// Her bolt belongs to the lair: a frame of the part's script with the view
// out of the lair but at x 1697 or more on the lower floor (left of the lair,
// above it, or in it once the guards' passage is open) takes it away, so it
// cannot hang still there and fly on when the view comes back. Left of x 1697,
// above the lower floor, and in the lair while her fight is on, it stays.
TEST_F(LairBolt, HerBoltIsTakenAwayOnceTheViewLeavesTheLairEastOf1697) {
  const struct {
    int x, y, passage_open;
    bool stays;
  } cases[] = {
      {1696, 1300, 0, true},   // west of the line
      {1697, 1300, 0, false},  // on it
      {1700, 1300, 0, false},  // between it and the lair
      {1701, 1220, 0, false},  // above the lair, still on the lower floor
      {1701, 1200, 0, true},   // above the lower floor: its zones do not run
      {1701, 1300, 0, true},   // in the lair
      {1750, 1300, 1, false},  // in the lair with the passage open
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y << " passage " << c.passage_open);
    KillSprite(6042);
    objecttest::Reap();
    CreateSprite(ImageSlots[32], nullptr, 6042, 16, 16, 1740, 1400, 0);
    V(kGuardPassageOpenVar) = c.passage_open;
    View(c.x, c.y);
    Frame();
    EXPECT_EQ(FirstAlive(6042), c.stays);
  }
}

}  // namespace

// The witch's smoke while she patrols after her third bolt hit, as the lair
// script runs it: a burst every 12th frame beside her while she walks left,
// every 8th above her while she walks right, each with its own key and the
// sounds 22 and 23.
namespace {

class WitchSmokeRows : public Part1Test {};

TEST_F(WitchSmokeRows, TheSmokeFollowsHerFacing) {
  struct Puff {
    int frame, key, dx, dy;  // from her place in that frame
  };
  const struct {
    int facing, x;
    std::vector<Puff> puffs;
  } cases[] = {
      {0, 1880, {{12, 204, -7, 18}, {24, 205, -4, 12}, {36, 206, -1, 6}}},
      {1, 1840, {{8, 204, 0, -12}, {16, 205, 2, -20}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.facing);
    for (int i = 0; i < kScriptSlotCount; ++i) ScriptSlots[i] = 0;
    SpriteCount = 0;
    View(1790, 1330);
    CreateWitchBody(6037, 6038, 6039, 6040, 6041, c.x, 1360);
    S(kWitchPhaseSlot) = 4;
    S(kWitchBoltHits) = 3;
    S(kWitchFacingSlot) = c.facing;
    std::vector<Puff> seen;
    const int last = c.puffs.back().frame;
    for (int n = 1; n <= last; ++n) {
      Energy = 10000;
      Silence();
      const objecttest::Change change = objecttest::Changes([] { Part1Lair(); });
      for (int key : change.created) {
        if (key < 203 || key > 210) continue;
        seen.push_back({n, key, X(key) - X(6037), Y(key) - Y(6037)});
        EXPECT_TRUE(IsSamplePlaying(22)) << n;
        EXPECT_TRUE(IsSamplePlaying(23)) << n;
      }
      objecttest::Reap();
    }
    ASSERT_EQ(seen.size(), c.puffs.size());
    for (std::size_t i = 0; i < seen.size(); ++i) {
      EXPECT_EQ(seen[i].frame, c.puffs[i].frame) << i;
      EXPECT_EQ(seen[i].key, c.puffs[i].key) << i;
      EXPECT_EQ(seen[i].dx, c.puffs[i].dx) << i;
      EXPECT_EQ(seen[i].dy, c.puffs[i].dy) << i;
    }
    EXPECT_EQ(S(kWitchPhaseSlot), 4);
  }
}

}  // namespace

// The three objects that the witch lets fall while she patrols (in the
// formation that has them), as the lair's script runs her: each comes at her
// x on line 1414, falls 3 lines a frame and bursts on the floor with its own
// burst key (239, 240, 241) 4 units left of it and sound 23.
namespace {

using objecttest::Place;

class WitchFallRows : public Part1Test {};

TEST_F(WitchFallRows, EachObjectBurstsOnTheFloorWithItsOwnKey) {
  V(kWitchDropsPickVar) = 1;
  S(kWitchPhaseSlot) = 3;
  S(kWitchFacingSlot) = 0;
  CreateWitchBody(6037, 6038, 6039, 6040, 6041, 1850, 1360);
  const std::map<int, int> burst_of = {{6350, 239}, {6351, 240}, {6352, 241}};
  std::map<int, Place> last;      // drop key -> where it was last seen
  std::map<int, Place> burst_at;  // drop key -> where its burst came
  std::map<int, bool> sound23;    // drop key -> sound 23 in its burst frame
  for (int n = 0; n < 200 && burst_at.size() < 3; ++n) {
    Energy = 10000;
    Silence();
    View(1710, 1260);  // in the lair, the hero clear of the falling objects
    const objecttest::Change c = objecttest::Changes([] { Part1Lair(); });
    for (const auto& [key, burst] : burst_of) {
      if (objecttest::Alive(key)) {
        last[key] = {X(key), Y(key)};
        continue;
      }
      if (!last.count(key) || burst_at.count(key)) continue;
      for (int k : c.created)
        if (k == burst) burst_at[key] = {objecttest::Xof(k), objecttest::Yof(k)};
      sound23[key] = IsSamplePlaying(23) == 1;
      if (!burst_at.count(key)) burst_at[key] = {-1, -1};
    }
    objecttest::Reap();
  }
  for (const auto& [key, burst] : burst_of) {
    SCOPED_TRACE(key);
    ASSERT_TRUE(last.count(key));
    EXPECT_EQ(burst_at[key], (Place{last[key].x - 4, last[key].y}));  // at (x - 4, y - 3) after its last 3 lines
    EXPECT_GE(last[key].y + 3, 1469);
    EXPECT_LT(last[key].y, 1469);
    EXPECT_TRUE(sound23[key]);
  }
}

}  // namespace

// The four extras that hop out of the witch as her hits add up, as the lair
// script runs them: each rises, glides and falls onto its own floor line,
// then bounces there once and lands with sound 32.
namespace {

class WitchDropRows : public Part1Test {};

TEST_F(WitchDropRows, EachExtraHopsOutOfHerByItsOwnArcAndBouncesOnItsFloor) {
  struct DropRow {
    int kind, floor, rise, glide;
  };
  const DropRow drops[] = {{12, 1469, 18, 8}, {21, 1469, 14, 4}, {30, 1469, 24, 10}, {29, 1470, 30, 15}};
  View(1790, 1330);
  CreateWitchBody(6037, 6038, 6039, 6040, 6041, 1791, 1415);
  S(kWitchPhaseSlot) = 6;  // she can be shot
  S(kWitchHits) = 22;      // enough for all four drops, one a frame
  S(kWitchFastBoltDone) = 1;
  std::map<int, std::vector<int>> ys;
  std::map<int, std::vector<bool>> sound32;
  for (int n = 0; n < 220; ++n) {
    Energy = 10000;
    Silence();
    Part1Lair();
    for (const DropRow& d : drops) {
      const int e = LyingExtraEntry(d.kind);
      if (e < 0) continue;
      ys[d.kind].push_back(SpriteY[e]);
      sound32[d.kind].push_back(IsSamplePlaying(32) == 1);
    }
  }
  for (const DropRow& d : drops) {
    SCOPED_TRACE(d.kind);
    const std::vector<int>& y = ys[d.kind];
    // At rest: the first frame on its floor, the bounce's last.
    std::size_t rest = 0;
    while (rest < y.size() && y[rest] != d.floor) ++rest;
    ASSERT_LT(rest, y.size());
    ASSERT_GE(rest, 10u);
    EXPECT_TRUE(sound32[d.kind][rest]);
    EXPECT_EQ(y.back(), d.floor);
    // The bounce: it lands and goes up 3, 2, 1 in that frame and the next
    // two, stays a frame, and comes down 1, 2 and 3 onto the floor.
    EXPECT_EQ(
        std::vector<int>(y.begin() + long(rest) - 6, y.begin() + long(rest) + 1),
        (std::vector<int>{d.floor - 3, d.floor - 5, d.floor - 6, d.floor - 6, d.floor - 5, d.floor - 3, d.floor}));
    // The hop, up to the frame before it lands (its first frame, 4 lines up
    // from where it came out, is not a step here).
    std::map<int, int> steps;  // lines a frame -> frames
    for (std::size_t i = 1; i + 6 < rest; ++i) steps[y[i] - y[i - 1]] += 1;
    EXPECT_EQ(steps[-4] + 1, d.rise - 2);
    EXPECT_EQ(steps[-2], d.glide);
    EXPECT_EQ(steps[-1], 4);
    EXPECT_EQ(steps[1], 4);
    EXPECT_EQ(steps[2], d.glide);
  }
}

}  // namespace

// The sounds of the witch: as her fight begins, and at her death, count by
// count.
namespace {

class WitchSoundRows : public Part1Test {};

// The witch's fight begins at view x 1780 with sound 2, unless the camera
// still leads or shots are flying.
TEST_F(WitchSoundRows, TheWitchsFightBeginsWithSoundTwo) {
  struct Case {
    int view_x, lead, shots;
    bool begins;
  };
  const Case cases[] = {{1780, 0, 0, true}, {1779, 0, 0, false}, {1800, 1, 0, false}, {1800, 0, 1, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.view_x << " lead " << c.lead << " shots " << c.shots);
    ResetSpriteTable();
    HeroShotCount = 0;
    S(kWitchPhaseSlot) = 0;
    View(c.view_x, 1330);
    CameraLead = c.lead;
    if (c.shots != 0) ShotAt(c.view_x + 100, 1400, 1, -1);
    Silence();
    Part1Lair();
    EXPECT_EQ(S(kWitchPhaseSlot), c.begins ? 1 : 0);
    EXPECT_EQ(IsSamplePlaying(2) == 1, c.begins);
  }
  CameraLead = 0;
}

// Her death: the sounds started at each count of her death counter.
TEST_F(WitchSoundRows, TheWitchsDeathSoundsAtItsCounts) {
  SampleTable[207] = SampleTable[22];
  View(1790, 1330);
  S(kWitchPhaseSlot) = 8;
  CreateWitchBody(6037, 6038, 6039, 6040, 6041, 1800, 1430);
  const std::map<int, std::set<int>> want = {{6, {207}},     {12, {25, 22}}, {25, {23, 22}},     {36, {25, 22}},
                                             {48, {23, 24}}, {60, {25, 23}}, {70, {22, 23, 24}}, {80, {22, 25}}};
  std::map<int, std::set<int>> seen;
  for (int count = 1; count <= 91; ++count) {
    Silence();
    Part1Lair();
    objecttest::Reap();
    for (int id : {22, 23, 24, 25, 207})
      if (IsSamplePlaying(id) == 1) seen[count].insert(id);
  }
  EXPECT_EQ(seen, want);
}

}  // namespace

// The way back from the witch's lair as the first part's script runs it: a
// restart behind the won fight without the potion brings the hall's two
// staged ferry pairs back once, at their places, and they shuttle from there.
namespace {

using objecttest::Place;

class WayBackTest : public Part1Test {
 protected:
  // A frame of the script; the sprites it killed go as the drawing would
  // take them.
  static void Step() {
    Frame();
    objecttest::Reap();
  }
};

TEST_F(WayBackTest, ARestartBehindTheFightRebuildsBothStagedPairsOnceAndTheyShuttle) {
  View(1000, 1300);  // in the hall, on the way back west
  S(kPlatformsReset) = 1;
  Step();
  EXPECT_EQ(S(kWitchPhaseSlot), 10);  // the fight counts as won: the lair's back door opens
  const struct { int key, x; } rebuilt[] = {{6012, 804}, {6013, 820}, {6014, 1120}, {6015, 1136}};
  for (const auto& r : rebuilt) {
    SCOPED_TRACE(r.key);
    ASSERT_EQ(objecttest::CountAlive(r.key), 1);
    EXPECT_EQ((Place{objecttest::Xof(r.key), objecttest::Yof(r.key)}), (Place{r.x, 1484}));
  }
  // Made once: from the next frame on the west pair runs east from 804 to its
  // far end 886, 2 pixels a frame, and is not put back at its start.
  EXPECT_EQ(objecttest::PixelSteps(6012, 6, Step), (std::vector<int>{2, 2, 2, 2, 2, 2}));
  EXPECT_EQ(objecttest::RunUntil([] { return objecttest::Xof(6012) >= 886; }, 200, Step), 886 - 810);
  EXPECT_EQ(objecttest::Xof(6013), 902);
  for (const auto& r : rebuilt) EXPECT_EQ(objecttest::CountAlive(r.key), 1) << r.key;
}

// Worn pairs are whole again after the rebuild: both show the first stage's
// look (image slot 9) as they shuttle, and the creatures under them need all
// five strikes again.
TEST_F(WayBackTest, TheRebuiltPairsShowTheirFirstLookAgain) {
  View(1000, 1300);
  S(kWestPairStage) = 3;
  S(kEastPairStage) = 4;
  S(kPlatformsReset) = 1;
  Step();
  for (int n = 0; n < 8; ++n) {
    Step();
    for (int key = 6012; key <= 6015; ++key) {
      const int e = FindSprite(key);
      ASSERT_GE(e, 0) << key;
      EXPECT_TRUE(SpriteImage[e] == ImageSlots[9] || SpriteImage[e] == ImageSlots[9 + kImageSlotsPerTable])
          << key << " at frame " << n;
    }
  }
}

}  // namespace

}  // namespace level3test
