// The lower floor of the first part as its script runs it: the floor vents,
// the platform hall's ferries and the creatures under them, the falling rows
// and their strikers, the growing hazards, the lever, its lift and its
// silence, and the creatures of the parchment corner.
#include <algorithm>
#include <array>
#include <iterator>
#include <map>
#include <ostream>
#include <vector>

#include "levels_common/object_watch.h"
#include "part1_fixture.h"
#include "platform/controls.h"

namespace level3test {

// The lower floor's objects as the part 1 script runs them: the floor vents,
// the platform hall's ferries and the two falling rows, each watched from
// where the view stands when the script calls them.
namespace {

using objecttest::Place;

class LowerFloorRows : public Part1Test {};

// The five floor vents open one after another by their periods; each puts its
// vent and its shot over its cell, the shot rises 3 lines a frame and bursts
// above the vent with the vent's own burst key.
TEST_F(LowerFloorRows, TheFloorVentsOpenByTheirPeriodsAndTheirShotsRise) {
  struct VentRow {
    int vent, shot, column, row, period, burst;
  };
  const VentRow vents[] = {{6422, 6428, 28, 81, 50, 209},
                           {6423, 6429, 30, 80, 80, 210},
                           {6424, 6430, 32, 79, 70, 211},
                           {6425, 6431, 34, 78, 45, 212},
                           {6426, 6432, 36, 77, 60, 213}};
  View(500, 1200);
  std::map<int, int> opened;  // vent key -> the frame its sprite came
  std::map<int, Place> vent_at, shot_at;
  std::map<int, std::vector<int>> shot_ys;
  std::map<int, int> burst_of;  // vent key -> the burst key seen when its shot went
  for (int n = 1; n <= 130; ++n) {
    const objecttest::Change c = objecttest::Changes([] { Frame(); });
    for (const VentRow& v : vents) {
      if (!opened.count(v.vent) && objecttest::Alive(v.vent)) {
        opened[v.vent] = n;
        vent_at[v.vent] = {X(v.vent), Y(v.vent)};
        shot_at[v.vent] = {X(v.shot), Y(v.shot)};
        EXPECT_EQ(Cell(v.column, v.row), std::make_pair(3, 201)) << v.vent;
        EXPECT_EQ(Cell(v.column, v.row + 1), std::make_pair(3, 201)) << v.vent;
      }
      if (objecttest::Alive(v.shot) && shot_ys[v.vent].size() < 3) shot_ys[v.vent].push_back(Y(v.shot));
      for (int k : c.created)
        if (k == v.burst && !objecttest::Alive(v.shot) && opened.count(v.vent)) burst_of[v.vent] = k;
    }
  }
  for (const VentRow& v : vents) {
    SCOPED_TRACE(v.vent);
    EXPECT_EQ(opened[v.vent], v.period);
    EXPECT_EQ(vent_at[v.vent], (Place{8 * v.column + 146, 16 * v.row - 18}));
    EXPECT_EQ(shot_at[v.vent], (Place{8 * v.column + 148, 16 * v.row - 20}));
    EXPECT_EQ(shot_ys[v.vent], (std::vector<int>{16 * v.row - 20, 16 * v.row - 23, 16 * v.row - 26}));
    EXPECT_EQ(burst_of[v.vent], v.burst);
  }
}

// The platform hall's six ferries: the two staged pairs and the plain pair
// come at their left ends on line 1484, shuttle 2 pixels a frame to their
// right ends, wait there and come back.
TEST_F(LowerFloorRows, TheHallFerriesShuttleBetweenTheirEnds) {
  struct FerryRow {
    int key, xa, xb;
  };
  const FerryRow ferries[] = {{6012, 804, 886},  {6013, 820, 902},   {6014, 944, 1132},
                              {6015, 960, 1148}, {6016, 1186, 1220}, {6017, 1202, 1236}};
  View(1100, 1320);  // in the hall, clear of the creatures under the pairs
  Frame();
  for (const FerryRow& f : ferries) {
    ASSERT_TRUE(objecttest::Alive(f.key)) << f.key;
    EXPECT_EQ((Place{X(f.key), Y(f.key)}), (Place{f.xa, 1484})) << f.key;
  }
  std::map<int, std::vector<int>> xs, steps;
  for (int n = 0; n < 450; ++n) {
    View(1100, 1320);
    std::map<int, int> before;
    for (const FerryRow& f : ferries) before[f.key] = objecttest::PixelX(f.key);
    Frame();
    for (const FerryRow& f : ferries) {
      xs[f.key].push_back(X(f.key));
      steps[f.key].push_back(objecttest::PixelX(f.key) - before[f.key]);
    }
  }
  for (const FerryRow& f : ferries) {
    SCOPED_TRACE(f.key);
    const std::vector<int>& x = xs[f.key];
    const std::vector<int>& step = steps[f.key];
    EXPECT_EQ((std::vector<int>{step[0], step[1], step[2]}), (std::vector<int>{2, 2, 2}));  // pixels a frame
    const auto far = std::max_element(x.begin(), x.end());
    EXPECT_EQ(*far, f.xb);
    EXPECT_EQ(far - x.begin(), f.xb - f.xa - 1);       // 2 pixels a frame
    EXPECT_EQ(*std::min_element(far, x.end()), f.xa);  // and back
  }
}

// The hall's ferries run while the view stands in x 506 .. 1384: each comes
// at its left end and steps 2 pixels a frame; one unit further out (1385 or
// 505) they stand where they are, and in the edge bands (1386 .. 1390 and
// 500 .. 504) they are taken away, to come again at their left ends when the
// view is back inside.
TEST_F(LowerFloorRows, TheHallFerriesRunWhileTheViewIsInsideTheirZone) {
  enum Seen { kMade, kMoves, kStands, kGone };
  struct Step {
    int view_x, frames;
    Seen seen;
  };
  const Step walk[] = {{1300, 1, kMade}, {1300, 3, kMoves}, {1384, 4, kMoves}, {1385, 2, kStands},
                       {1386, 1, kGone}, {1390, 1, kGone},  {1384, 1, kMade},  {1384, 2, kMoves},
                       {506, 3, kMoves}, {505, 2, kStands}, {504, 1, kGone},   {506, 1, kMade}};
  const std::pair<int, int> ferries[] = {{6012, 804}, {6013, 820},  {6014, 944},
                                         {6015, 960}, {6016, 1186}, {6017, 1202}};
  std::map<int, int> pixels;  // ferry key -> where it should stand, in pixels
  for (const Step& s : walk) {
    for (int n = 0; n < s.frames; ++n) {
      View(s.view_x, 1320);
      Frame();
      objecttest::Reap();
    }
    for (const auto& [key, xa] : ferries) {
      SCOPED_TRACE(testing::Message() << "view x " << s.view_x << ", ferry " << key);
      if (s.seen == kMade) pixels[key] = 2 * xa;
      if (s.seen == kMoves) pixels[key] += 2 * s.frames;
      const bool alive = objecttest::Alive(key);
      EXPECT_EQ(alive, s.seen != kGone);
      if (alive && s.seen != kGone) {
        EXPECT_EQ((Place{objecttest::PixelX(key), Y(key)}), (Place{pixels[key], 1484}));
      }
    }
  }
}

// The two falling rows by the formation picks: row A lies at 1372 - a and
// starts at view x 1296 - a, row B at 1420 - b and 1345 - b. The trigger
// sounds 35; the first object falls a line a frame, the second starts at the
// eighth frame.
struct Picks {
  int pick_a, pick_b, a, b;
};
void PrintTo(const Picks& p, std::ostream* os) { *os << "picks " << p.pick_a << "," << p.pick_b; }
class FallingRowRows : public LowerFloorRows, public ::testing::WithParamInterface<Picks> {};

TEST_P(FallingRowRows, TheRowsLieAndFallWhereThePicksPutThem) {
  const Picks c = GetParam();
  V(kFallingRowAPickVar) = c.pick_a;
  V(kFallingRowBPickVar) = c.pick_b;
  View(1400, 1400);
  Frame();
  const struct { int k1, k2, k3, x; } rows[2] = {{6071, 6072, 6022, 1372 - c.a}, {6023, 6024, 6025, 1420 - c.b}};
  for (const auto& r : rows) {
    EXPECT_EQ((Place{X(r.k1), Y(r.k1)}), (Place{r.x, 1484})) << r.k1;
    EXPECT_EQ((Place{X(r.k2), Y(r.k2)}), (Place{r.x + 8, 1484})) << r.k2;
    EXPECT_EQ((Place{X(r.k3), Y(r.k3)}), (Place{r.x + 16, 1484})) << r.k3;
  }
  // One unit short of row A's spot, or past its 6 units, nothing falls.
  Silence();
  for (int x : {1296 - c.a - 1, 1296 - c.a + 7}) {
    View(x, 1400);
    Frame();
  }
  EXPECT_EQ(S(kFallingRowATrigger), 0);
  EXPECT_EQ(Y(6071), 1484);
  View(1296 - c.a, 1400);
  Frame();
  EXPECT_TRUE(IsSamplePlaying(35));
  EXPECT_EQ(Y(6071), 1485);  // the trigger's frame already counts
  const std::vector<int> first = objecttest::YTrack(6071, 6, [] { Frame(); });
  EXPECT_EQ(first, (std::vector<int>{1486, 1487, 1488, 1489, 1490, 1492}));
  EXPECT_EQ(Y(6072), 1485);
  EXPECT_EQ(Y(6023), 1484);  // row B still rests
  Silence();
  View(1345 - c.b - 1, 1400);
  Frame();
  EXPECT_EQ(Y(6023), 1484);
  View(1345 - c.b, 1400);
  Frame();
  EXPECT_TRUE(IsSamplePlaying(35));
  EXPECT_EQ(Y(6023), 1485);
  EXPECT_EQ(Y(6024), 1484);
}
INSTANTIATE_TEST_SUITE_P(ByFormation, FallingRowRows,
                         ::testing::Values(Picks{0, 0, 0, 0}, Picks{1, 1, 8, 8}, Picks{3, 2, -8, -8}));

// Once row A is set off its three objects fall faster and faster, the later
// ones later: by the frames since the trigger (v, the trigger's frame is 2)
// 1, 0, 0 lines up to 7; 2, 1, 0 up to 17; 4, 2, 1 up to 29; 6, 4, 2 up to
// 41; then 10 each, until they leave the screen.
TEST_F(LowerFloorRows, RowAFallsFasterAndFasterObjectByObject) {
  const auto steps = [](int v) -> std::array<int, 3> {
    if (v <= 7) return {1, 0, 0};
    if (v <= 17) return {2, 1, 0};
    if (v <= 29) return {4, 2, 1};
    if (v <= 41) return {6, 4, 2};
    return {10, 10, 10};
  };
  const int keys[3] = {6071, 6072, 6022};
  View(1400, 1400);
  Frame();
  std::array<int, 3> last{};
  for (int i = 0; i < 3; ++i) last[std::size_t(i)] = Y(keys[i]);
  int seen_to = 0;  // the last v with the first object still in sight
  for (int v = 2; v <= 60; ++v) {
    // Set off at its spot, then watched from low and west of the pit, where
    // the row stays in sight longest.
    if (v == 2) View(1296, 1400);
    else View(1250, 1500);
    Frame();
    for (std::size_t i = 0; i < 3; ++i) {
      if (!objecttest::Alive(keys[i])) continue;
      if (i == 0) seen_to = v;
      EXPECT_EQ(Y(keys[i]) - last[i], steps(v)[i]) << "object " << i + 1 << ", v " << v;
      last[i] = Y(keys[i]);
    }
    objecttest::Reap();
  }
  EXPECT_GE(seen_to, 43);
}

}  // namespace

// The lower floor's growing hazards, the lever and its lift, as the part 1
// script runs them.
namespace {

using objecttest::Place;

class LowerHazardRows : public Part1Test {};

// Each of the six growing hazards comes with its upper pair at its place and
// its lower pair 14 lines below its floor line; the lower pair rises 12 lines
// (2 every other frame), holds 25 frames, sinks back, and the four are gone
// in the 50th frame; they come again after the hazard's own pause.
TEST_F(LowerHazardRows, TheGrowingHazardsRiseHoldSinkAndComeBackByTheirPauses) {
  struct HazardRow {
    int k1, k2, k3, k4, ux, uy, lx, ly, pause;
  };
  const HazardRow hazards[] = {
      {6242, 6252, 6243, 6253, 426, 1420, 428, 1468, 60}, {6244, 6254, 6245, 6255, 470, 1420, 472, 1468, 80},
      {6246, 6256, 6247, 6257, 514, 1420, 516, 1468, 70}, {6240, 6250, 6241, 6251, 632, 1420, 634, 1468, 70},
      {6248, 6258, 6249, 6259, 676, 1420, 678, 1468, 60}, {6344, 6345, 6346, 6347, 720, 1420, 722, 1468, 80}};
  View(500, 1300);
  Frame();
  for (const HazardRow& h : hazards) {
    SCOPED_TRACE(h.k1);
    EXPECT_EQ((Place{X(h.k1), Y(h.k1)}), (Place{h.ux, h.uy}));
    EXPECT_EQ((Place{X(h.k2), Y(h.k2)}), (Place{h.ux + 8, h.uy}));
    EXPECT_EQ((Place{X(h.k3), Y(h.k3)}), (Place{h.lx, h.ly + 14}));
    EXPECT_EQ((Place{X(h.k4), Y(h.k4)}), (Place{h.lx + 8, h.ly + 14}));
  }
  std::map<int, std::vector<int>> ys;  // the lower pair's first sprite, -1 when gone
  for (int n = 2; n <= 140; ++n) {
    View(500, 1300);
    Energy = 10000;
    Frame();
    objecttest::Reap();
    for (const HazardRow& h : hazards) ys[h.k1].push_back(objecttest::Alive(h.k3) ? Y(h.k3) : -1);
  }
  for (const HazardRow& h : hazards) {
    SCOPED_TRACE(h.k1);
    const std::vector<int>& y = ys[h.k1];  // y[i] is frame i + 2
    EXPECT_EQ((std::vector<int>{y[0], y[1], y[2], y[3]}),
              (std::vector<int>{h.ly + 12, h.ly + 12, h.ly + 10, h.ly + 10}));
    const int top = h.ly + 2;
    const auto first_top = std::find(y.begin(), y.end(), top) - y.begin() + 2;
    const auto last_top =
        std::find_if(y.begin() + (first_top - 2), y.end(), [&](int v) { return v != top; }) - y.begin() - 1 + 2;
    EXPECT_EQ(first_top, 12);
    EXPECT_EQ(last_top, 38);  // held 25 frames after the rise
    const auto gone = std::find(y.begin(), y.end(), -1) - y.begin() + 2;
    EXPECT_EQ(gone, 50);
    EXPECT_EQ(y[49 - 2], h.ly + 14);  // back down
    const auto back = std::find_if(y.begin() + (gone - 2), y.end(), [](int v) { return v != -1; }) - y.begin() + 2;
    EXPECT_EQ(back, 51 + h.pause);
  }
}

// The growing hazards (x 426..722 on lines 1420..1482) sound 34 in the frame
// they appear and in the frame they begin to sink, only while one of their
// lower halves is on the screen.
TEST_F(LowerHazardRows, TheGrowingHazardsSoundWhenTheyComeAndSinkOnScreenOnly) {
  const auto run = [](int view_x) {
    std::vector<int> frames;  // frames in which sound 34 started
    for (int n = 1; n <= 40; ++n) {
      Silence();
      View(view_x, 1330);
      Part1LowerFloor();
      if (IsSamplePlaying(34) == 1) frames.push_back(n);
    }
    return frames;
  };
  // On the screen: it appears in frame 1 (phase 0) and sinks at its count 14,
  // after a hold of 25 frames at count 12: frame 1 + 11 + 25 + 2.
  EXPECT_EQ(run(400), (std::vector<int>{1, 39}));
  // Inside their zone but off the screen: silent.
  ResetSpriteTable();
  for (int s = 0; s < kScriptSlotCount; ++s) ScriptSlots[s] = 0;
  EXPECT_EQ(run(1000), std::vector<int>{});
}

// The growing hazards cannot be shot: a homing shot fired while they stand
// on screen never takes one of them for its target, and with nothing else to
// go for it flies straight on.
TEST_F(LowerHazardRows, HomingShotsNeverGoForTheGrowingHazards) {
  const int hazard_keys[] = {6242, 6252, 6243, 6253, 6244, 6254, 6245, 6255, 6246, 6256, 6247, 6257,
                             6240, 6250, 6241, 6251, 6248, 6258, 6249, 6259, 6344, 6345, 6346, 6347};
  View(500, 1300);
  for (int n = 0; n < 12; ++n) Frame();  // risen
  int on_screen = 0;
  for (int key : hazard_keys)
    if (objecttest::Alive(key) && SpriteOffScreen(key) == 0) ++on_screen;
  ASSERT_GT(on_screen, 0);
  TakeWeapon(2);
  MaxShots = 12;
  for (int n = 0; n < 4; ++n) {  // three shots at the nearest target, one at the next in turn
    SCOPED_TRACE(n);
    ASSERT_EQ(FireWeapon(), 0);
    const HeroShot& shot = HeroShots[HeroShotCount - 1];
    EXPECT_EQ(shot.weapon, 0);
    if (shot.weapon == 2) {
      EXPECT_EQ(std::count(std::begin(hazard_keys), std::end(hazard_keys), shot.target_key), 0) << shot.target_key;
    }
  }
}

// Fire at the lever (view x 466..510, y 1285..1294) turns its block, sounds
// 48, silences sounds 0 and 45 for 10 frames and starts the lift; the lift's two sprites and the extra of kind 38 on
// it are there from the first frame near it.
// The lift's extra 38 lying where the lift left it is taken away once the
// view passes x 1300 .. 1304 on the lower floor, and only there.
TEST_F(LowerHazardRows, TheLiftsExtraIsTakenAwayWithTheViewAtX1300To1304) {
  const struct {
    int x;
    bool gone;
  } views[] = {{1299, false}, {1300, true}, {1304, true}, {1305, false}};
  for (const auto& v : views) {
    SCOPED_TRACE(v.x);
    PlacedExtraCount = 0;
    PlaceExtra(ExtraImages[38], 38, 392, 1406);
    View(v.x, 1300);
    Frame();
    EXPECT_EQ(PlacedExtraGone(38) != 0, v.gone);
  }
}

TEST_F(LowerHazardRows, TheLeverTurnsItsBlockAndStartsTheLiftWithTheExtraOnIt) {
  View(480, 1290);
  JoyFire1 = 1;  // not pressed
  Frame();
  EXPECT_EQ((Place{X(6010), Y(6010)}), (Place{388, 1412}));
  EXPECT_EQ((Place{X(6011), Y(6011)}), (Place{396, 1412}));
  const int extra = LyingExtraEntry(38);
  ASSERT_GE(extra, 0);
  EXPECT_EQ((Place{SpriteX[extra], SpriteY[extra]}), (Place{392, 1406}));
  const std::pair<int, int> before = Cell(51, 87);
  EXPECT_NE(before, std::make_pair(0, 222));
  View(511, 1290);  // one unit east of the lever
  JoyFire1 = 0;
  Frame();
  EXPECT_EQ(Cell(51, 87), before);
  Silence();
  SampleTable[0] = SampleTable[1];  // the shot's sound, heard here
  PlayEffect(0, 0, 0, 64);
  PlayEffect(45, 0, 0, 64);
  View(510, 1290);
  JoyFire1 = 0;
  Frame();
  EXPECT_EQ(Cell(51, 87), std::make_pair(0, 222));
  EXPECT_TRUE(IsSamplePlaying(48));
  EXPECT_FALSE(IsSamplePlaying(0));  // the lever silences both
  EXPECT_FALSE(IsSamplePlaying(45));
  // ... and keeps them silent for 10 more frames.
  for (int n = 1; n <= 10; ++n) {
    PlayEffect(45, 0, 0, 64);
    Frame();
    EXPECT_FALSE(IsSamplePlaying(45)) << n;
  }
  PlayEffect(45, 0, 0, 64);
  Frame();
  EXPECT_TRUE(IsSamplePlaying(45));
  // The lift moves and the extra rides 6 lines above its first sprite.
  const int y0 = Y(6010);
  for (int n = 0; n < 30; ++n) Frame();
  EXPECT_NE(Y(6010), y0);
  const int e = LyingExtraEntry(38);
  ASSERT_GE(e, 0);
  EXPECT_EQ(SpriteY[e], Y(6010) - 6);
}

}  // namespace

// The lever of the lower floor, pulled with fire from its spot: its own
// sound 48 plays, and sounds 0 and 45 are silenced in that frame and in the
// ten frames after it, as the part 1 script runs.
namespace {

class LeverSilenceRows : public Part1Test {};

TEST_F(LeverSilenceRows, PullingTheLeverSilencesSoundsZeroAndFortyFiveForTenFrames) {
  SampleTable[0] = SampleTable[45];
  const auto start = [] {
    for (int id : {0, 45})
      if (IsSamplePlaying(id) == 0) PlayEffect(id, 0, 0, 64);
  };
  View(480, 1290);
  JoyFire1 = 1;  // fire not pressed: nothing happens
  start();
  Frame();
  EXPECT_EQ(S(kLeverPulled), 0);
  EXPECT_EQ(IsSamplePlaying(45), 1);
  EXPECT_EQ(IsSamplePlaying(0), 1);
  JoyFire1 = 0;
  Frame();
  JoyFire1 = 1;
  EXPECT_EQ(S(kLeverPulled), 1);
  EXPECT_EQ(IsSamplePlaying(48), 1);
  EXPECT_EQ(IsSamplePlaying(45), 0);
  EXPECT_EQ(IsSamplePlaying(0), 0);
  // Started again each frame, both are stopped for ten more frames.
  std::vector<int> silent;  // frames after the pull in which 45 and 0 were stopped
  for (int n = 1; n <= 13; ++n) {
    Silence();
    start();
    Frame();
    if (IsSamplePlaying(45) == 0 && IsSamplePlaying(0) == 0) silent.push_back(n);
    else EXPECT_EQ(IsSamplePlaying(45) + IsSamplePlaying(0), 2) << n;
  }
  EXPECT_EQ(silent, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
}

}  // namespace

// The creatures under the platform hall's staged ferries, as the part 1
// script runs them: each rises where the view stands over it, strikes, and
// wears its ferry pair down a stage.
namespace {

using objecttest::Place;

struct Riser {
  int key, x, view, before, ferry_a, ferry_b;  // the views it rises at and not yet at
};
void PrintTo(const Riser& r, std::ostream* os) { *os << r.key; }

class HallRiserRows : public Part1Test, public ::testing::WithParamInterface<Riser> {};

// With the view within 3 units of its spot the creature comes 92 units east
// of it on line 1543, rises 2 lines a frame to line 1492, strikes with sound
// 25 and is gone; its ferry pair then shows the worn look of the next stage.
// After a pause of one frame it comes again at its place.
TEST_P(HallRiserRows, TheCreatureRisesUnderItsPairAndWearsItDown) {
  const Riser r = GetParam();
  View(r.before, 1300);
  Frame();
  EXPECT_FALSE(objecttest::Alive(r.key));
  ASSERT_TRUE(objecttest::Alive(r.ferry_a));
  EXPECT_EQ(SpriteImage[FindSprite(r.ferry_a)], ImageSlots[9]);
  View(r.view, 1300);
  Frame();
  ASSERT_TRUE(objecttest::Alive(r.key));
  EXPECT_EQ(X(r.key), r.x + 92);
  EXPECT_EQ(Y(r.key), 1543 - 2);  // the first rise comes in the same frame
  EXPECT_EQ(objecttest::YTrack(r.key, 2, [] { Frame(); }), (std::vector<int>{1539, 1537}));
  objecttest::RunUntil([&] { return Y(r.key) <= 1492; }, 40, [] { Frame(); });
  EXPECT_EQ(Y(r.key), 1491);
  Silence();
  objecttest::RunUntil([&] { return !objecttest::Alive(r.key); }, 20, [] { Frame(); });
  EXPECT_FALSE(objecttest::Alive(r.key));
  EXPECT_TRUE(IsSamplePlaying(25));
  // Its strike's sound came without a follow-up; a burst heard after it
  // brings its follow-up again.
  Silence();
  PlayEffect(22, 0, 0, 64);
  EXPECT_EQ(MixChannels[2].followUp, 8);
  EXPECT_EQ(SpriteImage[FindSprite(r.ferry_a)], ImageSlots[48]);
  EXPECT_EQ(SpriteImage[FindSprite(r.ferry_b)], ImageSlots[48]);
  objecttest::Reap();
  int frames = 0;
  for (; frames < 10 && !objecttest::Alive(r.key); ++frames) {
    Frame();
    objecttest::Reap();
  }
  EXPECT_EQ(frames, 2);
  EXPECT_EQ((Place{X(r.key), Y(r.key)}), (Place{r.x + 92, 1541}));
}

// The creatures' zone runs from x 600 to 1900; the hall lets the view reach
// its west edge only. One step inside the active area (x 606) a risen
// creature goes on rising; between the band and the active area (605) it
// stands still; in the band (604) it is taken away, and it stays away at
// 605. Back over its spot it comes again from its start, not from where it
// stood.
TEST_P(HallRiserRows, LeavingTheZoneWestwardTakesTheCreatureAwayAndItComesAgainFromItsStart) {
  const Riser r = GetParam();
  View(r.view, 1300);
  Frame();
  Frame();
  ASSERT_TRUE(objecttest::Alive(r.key));
  ASSERT_EQ(Y(r.key), 1539);
  View(606, 1300);
  Frame();
  EXPECT_EQ((Place{X(r.key), Y(r.key)}), (Place{r.x + 92, 1537})) << "inside: it rises on";
  View(605, 1300);
  Frame();
  EXPECT_EQ((Place{X(r.key), Y(r.key)}), (Place{r.x + 92, 1537})) << "between band and inside: it stands";
  View(604, 1300);
  Frame();
  EXPECT_FALSE(objecttest::Alive(r.key)) << "in the band: taken away";
  objecttest::Reap();
  View(605, 1300);
  Frame();
  EXPECT_FALSE(objecttest::Alive(r.key)) << "between band and inside: not made";
  View(r.view, 1300);
  objecttest::RunUntil([&] { return objecttest::Alive(r.key); }, 200, [] { Frame(); });
  ASSERT_TRUE(objecttest::Alive(r.key));
  EXPECT_EQ((Place{X(r.key), Y(r.key)}), (Place{r.x + 92, 1541})) << "back over its spot";
}

INSTANTIATE_TEST_SUITE_P(
    PlatformHall, HallRiserRows,
    ::testing::Values(Riser{6005, 750, 753, 746, 6012, 6013}, Riser{6006, 766, 763, 762, 6012, 6013},
                      Riser{6030, 788, 788, 784, 6012, 6013}, Riser{6031, 810, 807, 806, 6012, 6013},
                      Riser{6032, 812, 815, 816, 6012, 6013}, Riser{6033, 893, 896, 889, 6014, 6015},
                      Riser{6034, 920, 917, 916, 6014, 6015}, Riser{6035, 946, 946, 942, 6014, 6015},
                      Riser{6036, 966, 969, 962, 6014, 6015}, Riser{6044, 1064, 1061, 1060, 6014, 6015}),
    [](const ::testing::TestParamInfo<Riser>& i) { return std::to_string(i.param.key); });

}  // namespace

// The strikers under the two falling rows of the lower floor: once a row has
// fallen, its striker waits (50 frames under row A, 60 under row B), comes
// at line 1638 below where its row lay, rises 2 lines a frame to line 1420,
// strikes and is gone for its pause (100 and 90 frames) before it comes
// again.
namespace {

class RowStrikerRows : public Part1Test, public ::testing::WithParamInterface<Picks> {};

TEST_P(RowStrikerRows, EachStrikerComesAfterItsWaitRisesStrikesAndPauses) {
  const Picks c = GetParam();
  V(kFallingRowAPickVar) = c.pick_a;
  V(kFallingRowBPickVar) = c.pick_b;
  S(kFallingRowATrigger) = -1;  // both rows have fallen
  S(kFallingRowBTrigger) = -1;
  const auto frame = [] {
    View(1400, 1400);
    Part1LowerFloor();
    objecttest::Reap();
  };
  struct Striker {
    int key, x, wait, pause;
  };
  const Striker strikers[] = {{6407, 1380 - c.a, 50, 100}, {6408, 1430 - c.b, 60, 90}};
  struct Seen {
    int made = 0, gone = 0, again = 0;
    objecttest::Place at{};
    std::vector<int> ys;
  };
  Seen seen[2];
  for (int n = 1; n <= 400; ++n) {
    frame();
    for (int i = 0; i < 2; ++i) {
      Seen& w = seen[i];
      const bool alive = objecttest::Alive(strikers[i].key);
      if (alive && w.made == 0) {
        w.made = n;
        w.at = {X(strikers[i].key), Y(strikers[i].key)};
      } else if (alive && w.gone == 0 && w.ys.size() < 3) {
        w.ys.push_back(Y(strikers[i].key));
      } else if (!alive && w.made != 0 && w.gone == 0) {
        w.gone = n;
      } else if (alive && w.gone != 0 && w.again == 0) {
        w.again = n;
      }
    }
  }
  for (int i = 0; i < 2; ++i) {
    const Striker& s = strikers[i];
    const Seen& w = seen[i];
    SCOPED_TRACE(s.key);
    EXPECT_EQ(w.made, s.wait + 1);
    // Made at line 1638 and already 2 lines up in its first frame.
    EXPECT_EQ(w.at, (objecttest::Place{s.x, 1636}));
    EXPECT_EQ(w.ys, (std::vector<int>{w.at.y - 2, w.at.y - 4, w.at.y - 6}));  // 2 lines a frame
    // At line 1420 after 108 more frames; it strikes for 10 frames and is
    // gone in the tenth.
    EXPECT_EQ(w.gone, w.made + 108 + 10);
    EXPECT_EQ(w.again, w.gone + s.pause + 1);
  }
}

INSTANTIATE_TEST_SUITE_P(ByFormation, RowStrikerRows,
                         ::testing::Values(Picks{0, 0, 0, 0}, Picks{1, 1, 8, 8}, Picks{3, 2, -8, -8}));

}  // namespace

// The creatures that rise out of the lower floor by the parchment corner, as
// the part 1 script runs them in the first formation and in the hoppers'
// formation.
namespace {

using objecttest::Place;

class LowerCreatureRows : public Part1Test {
 protected:
  // Where each key is after each of `frames` frames seen from the corner
  // (-1, -1 while gone): element i is frame i + 1.
  static std::map<int, std::vector<Place>> Watch(const std::vector<int>& keys, int frames) {
    std::map<int, std::vector<Place>> at;
    for (int n = 1; n <= frames; ++n) {
      View(1500, 1350);
      Energy = 10000;
      Frame();
      for (int key : keys) at[key].push_back(objecttest::Alive(key) ? Place{X(key), Y(key)} : Place{-1, -1});
      objecttest::Reap();
    }
    return at;
  }
};

// Each creature comes out of the floor at its spot on line 1478, rises 2
// lines a frame to line 1420, strikes there with sound 29 (stepping 2 units
// left), is gone at the strike's tenth frame and comes again after its own
// pause.
TEST_F(LowerCreatureRows, TheThreeCreaturesRiseStrikeAndComeBackByTheirPauses) {
  struct CreatureRow {
    int key, x, pause;
  };
  const CreatureRow creatures[] = {{6007, 1566, 40}, {6008, 1622, 50}, {6029, 1678, 45}};
  std::map<int, std::vector<Place>> at;
  bool sound29 = false;
  for (int n = 1; n <= 140; ++n) {
    View(1500, 1350);
    Energy = 10000;
    Frame();
    sound29 = sound29 || IsSamplePlaying(29);
    for (const CreatureRow& c : creatures)
      at[c.key].push_back(objecttest::Alive(c.key) ? Place{X(c.key), Y(c.key)} : Place{-1, -1});
    objecttest::Reap();
  }
  EXPECT_TRUE(sound29);
  for (const CreatureRow& c : creatures) {
    SCOPED_TRACE(c.key);
    const std::vector<Place>& p = at[c.key];  // p[i] is frame i + 1
    EXPECT_EQ((std::vector<Place>{p[0], p[1], p[2]}), (std::vector<Place>{{c.x, 1476}, {c.x, 1474}, {c.x, 1472}}));
    EXPECT_EQ(p[28], (Place{c.x, 1420}));      // 29 frames of rising
    EXPECT_EQ(p[29], (Place{c.x - 2, 1420}));  // the strike
    std::size_t gone = 0;
    while (gone < p.size() && p[gone].x != -1) ++gone;
    EXPECT_EQ(gone + 1, 39u);  // the strike's tenth frame
    std::size_t back = gone;
    while (back < p.size() && p[back].x == -1) ++back;
    EXPECT_EQ(back - gone, std::size_t(c.pause + 1));  // the frame it goes and its pause
    ASSERT_LT(back, p.size());
    EXPECT_EQ(p[back], (Place{c.x, 1476}));
  }
}

// The absent stretches of a track (frames between a going and a coming
// back), those that ended within the track.
std::vector<std::size_t> Gaps(const std::vector<Place>& p) {
  std::vector<std::size_t> gaps;
  std::size_t run = 0;
  for (std::size_t i = 0; i < p.size(); ++i) {
    if (p[i].x == -1) {
      ++run;
    } else if (run > 0) {
      gaps.push_back(run);
      run = 0;
    }
  }
  return gaps;
}

// In the bursts' formation each creature strikes its level's limit + 1
// times in a row, coming back after a frame's pause, before one full pause.
TEST_F(LowerCreatureRows, TheBurstsFormationStrikesLimitPlusOneTimesBeforeItsPause) {
  V(kRisingCreaturesPickVar) = 1;
  struct BurstRow {
    int key, limit;
    std::vector<std::size_t> gaps;
  };
  const BurstRow creatures[] = {{6007, 0, {41, 41, 41}}, {6008, 1, {2, 51, 2}}, {6029, 2, {2, 2, 46}}};
  for (int i = 0; i < 3; ++i) V(kCreatureStrikeLimitVar + i) = creatures[i].limit;
  std::map<int, std::vector<Place>> at = Watch({6007, 6008, 6029}, 260);
  for (const BurstRow& c : creatures) {
    SCOPED_TRACE(c.key);
    std::vector<std::size_t> gaps = Gaps(at[c.key]);
    ASSERT_GE(gaps.size(), 3u);
    gaps.resize(3);
    EXPECT_EQ(gaps, c.gaps);
  }
}

// In the hoppers' formation two creatures hop from one opening to the next
// along the height curve (2 pixels a step, 56 steps, gone at the 57th
// frame), while three others rise at the three openings; each comes back
// after its own pause.
TEST_F(LowerCreatureRows, TheHoppersFormationHopsAndRisesByItsOwnPauses) {
  static signed char curve[56];  // a hill of 27 lines, one line a step
  for (int i = 0; i < 56; ++i) curve[i] = static_cast<signed char>(i < 28 ? i : 55 - i);
  ImageSlots[213] = reinterpret_cast<std::uint8_t*>(curve);
  V(kRisingCreaturesPickVar) = 2;
  struct FormationRow {
    int key;
    Place first, last;        // frame 1, and the last frame before it goes
    std::size_t gone, pause;  // the frame it is gone in (from 1), its pause
  };
  const FormationRow rows[] = {
      {6029, {1566, 1487}, {1622, 1487}, 57, 55},  // hops right from the first opening
      {6007, {1676, 1487}, {1622, 1487}, 57, 50},  // hops left from the third
      {6348, {1566, 1476}, {1564, 1420}, 39, 40}, {6008, {1622, 1476}, {1620, 1420}, 39, 50},
      {6349, {1678, 1476}, {1676, 1420}, 39, 45},
  };
  std::map<int, std::vector<Place>> at = Watch({6029, 6007, 6348, 6008, 6349}, 150);
  for (const FormationRow& r : rows) {
    SCOPED_TRACE(r.key);
    const std::vector<Place>& p = at[r.key];  // p[i] is frame i + 1
    EXPECT_EQ(p[0], r.first);
    std::size_t gone = 0;
    while (gone < p.size() && p[gone].x != -1) ++gone;
    EXPECT_EQ(gone + 1, r.gone);
    ASSERT_GT(gone, 0u);
    EXPECT_EQ(p[gone - 1], r.last);
    std::size_t back = gone;
    while (back < p.size() && p[back].x == -1) ++back;
    EXPECT_EQ(back - gone, r.pause + 1);  // the frame it goes and its pause
    ASSERT_LT(back, p.size());
    EXPECT_EQ(p[back], r.first);
  }
}

}  // namespace

}  // namespace level3test
