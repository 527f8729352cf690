// The upper house of the first part as its script runs it: the hatch
// monsters, the extras, the ceiling drops, the climbing room, the upper
// ferries, the fire emitters and their sound, the store room, the high jump,
// and the zones that start each of them, walked across on their edges.
#include <algorithm>
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "levels/common/jump_profiles.h"
#include "levels_common/object_watch.h"
#include "part1_fixture.h"
#include "platform/sprite_draw.h"
#include "view_box.h"

namespace level3test {

// The upper house's objects as the part 1 script runs them: the three hatch
// monsters, each watched from its build through a whole sink, rise and shot.
namespace {

using objecttest::Place;

class HouseRows : public Part1Test {};

// Each hatch monster is built of four sprites at its place on line 827 and
// shuts its opening with its down tile; it sinks 2 lines a frame to line 869,
// waits there its own pause, rises to line 787 writing its up tile, and at
// the top fires a shot from its own point that bursts below with its own key.
TEST_F(HouseRows, TheThreeHatchMonstersSinkRiseAndFireFromTheirOwnPlaces) {
  struct HatchRow {
    int k1, x, column;
    std::pair<int, int> down, up;
    int wait, shot_key, shot_x, burst_key;
  };
  const HatchRow hatches[] = {{6091, 2054, 240, {2, 101}, {3, 201}, 20, 6325, 2068, 200},
                              {6095, 2150, 252, {2, 100}, {3, 29}, 25, 6326, 2166, 201},
                              {6099, 2246, 264, {2, 100}, {3, 29}, 22, 6327, 2260, 202}};
  View(1961, 800);  // view x mod 3 = 2: the shots fall straight
  const objecttest::Change built = objecttest::Changes([] { Frame(); });
  for (const HatchRow& h : hatches) {
    SCOPED_TRACE(h.k1);
    for (int k = h.k1; k < h.k1 + 4; ++k) EXPECT_EQ(std::count(built.created.begin(), built.created.end(), k), 1) << k;
    const Place at[4] = {{h.x, 827}, {h.x + 16, 827}, {h.x, 859}, {h.x + 16, 859}};
    for (int i = 0; i < 4; ++i) EXPECT_EQ((Place{X(h.k1 + i), Y(h.k1 + i)}), at[i]) << h.k1 + i;
    for (int row : {53, 52, 51}) EXPECT_EQ(Cell(h.column, row), h.down) << row;
  }
  std::map<int, std::vector<int>> ys;
  std::map<int, Place> shot_first;
  std::map<int, int> burst;
  std::map<int, std::pair<int, int>> cell54_low, cell55_low;
  for (int n = 0; n < 200; ++n) {
    const objecttest::Change c = objecttest::Changes([] { Frame(); });
    for (const HatchRow& h : hatches) {
      ys[h.k1].push_back(Y(h.k1));
      if (Y(h.k1) == 869 && !cell55_low.count(h.k1)) {
        cell54_low[h.k1] = Cell(h.column, 54);
        cell55_low[h.k1] = Cell(h.column, 55);
      }
      if (objecttest::Alive(h.shot_key) && !shot_first.count(h.k1)) shot_first[h.k1] = {X(h.shot_key), Y(h.shot_key)};
      if (shot_first.count(h.k1) && !objecttest::Alive(h.shot_key) && !burst.count(h.k1))
        for (int k : c.created)
          if (k == h.burst_key) burst[h.k1] = k;
    }
  }
  for (const HatchRow& h : hatches) {
    SCOPED_TRACE(h.k1);
    const std::vector<int>& y = ys[h.k1];
    EXPECT_EQ((std::vector<int>{y[0], y[1], y[2]}), (std::vector<int>{829, 831, 833}));
    EXPECT_EQ(cell54_low[h.k1], h.down);
    EXPECT_EQ(cell55_low[h.k1], h.down);
    const auto low = std::find(y.begin(), y.end(), 869);
    ASSERT_NE(low, y.end());
    EXPECT_EQ(std::find_if(low, y.end(), [](int v) { return v != 869; }) - low, h.wait + 2);
    EXPECT_EQ(*std::min_element(low, y.end()), 787);
    EXPECT_EQ(Cell(h.column, 54), h.up);
    EXPECT_EQ(Cell(h.column, 55), h.up);
    EXPECT_EQ(shot_first[h.k1], (Place{h.shot_x, 843}));
    EXPECT_EQ(burst[h.k1], h.burst_key);
  }
}

// Where the house's extras lie once the view comes near them: the signal
// key, the high jump, the super weapon, the top room's seven and the store
// room's seven.
TEST_F(HouseRows, TheHouseExtrasLieAtTheirPlaces) {
  struct Spot {
    int view_x, view_y, kind, x, y;
  };
  const Spot spots[] = {{800, 1100, 31, 810, 1218},   {1500, 1200, 18, 1600, 1215}, {1500, 1000, 32, 1552, 941},
                        {1600, 800, 12, 1610, 797},   {1600, 800, 26, 1636, 800},   {1600, 800, 22, 1664, 797},
                        {1600, 800, 4, 1696, 796},    {1600, 800, 5, 1734, 796},    {1600, 800, 0, 1818, 800},
                        {1600, 800, 33, 1778, 797},   {1700, 1100, 26, 1802, 1224}, {1700, 1100, 27, 1758, 1224},
                        {1700, 1100, 21, 1780, 1220}, {1700, 1100, 20, 1862, 1220}, {1700, 1100, 8, 1822, 1220},
                        {1700, 1100, 4, 1842, 1220},  {1700, 1100, 12, 1740, 1221}};
  for (const Spot& s : spots) {
    SCOPED_TRACE(testing::Message() << "kind " << s.kind << " seen from " << s.view_x << "," << s.view_y);
    PlacedExtraCount = 0;  // nothing lies in the level yet
    for (int i = SpriteCount - 1; i >= 0; --i) RemoveSpriteAt(i);
    View(s.view_x, s.view_y);
    Frame();
    const int e = LyingExtraEntry(s.kind);
    ASSERT_GE(e, 0);
    EXPECT_EQ((Place{SpriteX[e], SpriteY[e]}), (Place{s.x, s.y}));
  }
}

// The five drops of the dripping ceiling: each starts at its place, falls 2
// lines a frame, drops 14 lines with its splash and sound 37 at its own
// frame, is gone 9 frames later and starts again after its period.
TEST_F(HouseRows, TheCeilingDropsFallSplashAndComeBackByTheirPeriods) {
  struct Drop {
    int key, period, x, fall, y;
  };
  const Drop drops[] = {{6074, 60, 1550, 21, 957},
                        {6075, 50, 1520, 22, 988},
                        {6076, 55, 1488, 21, 1020},
                        {6077, 60, 1520, 21, 1116},
                        {6078, 55, 1550, 21, 1148}};
  View(1400, 1000);
  std::map<int, std::vector<int>> ys;
  std::map<int, std::vector<int>> made;  // the frames each drop was created
  std::map<int, int> sound_at;
  for (int n = 1; n <= 80; ++n) {
    Silence();
    const objecttest::Change c = objecttest::Changes([] {
      Frame();
      objecttest::Reap();  // as the frame's drawing would
    });
    for (const Drop& d : drops) {
      ys[d.key].push_back(objecttest::Alive(d.key) ? Y(d.key) : -1);
      if (std::count(c.created.begin(), c.created.end(), d.key) > 0) made[d.key].push_back(n);
    }
    if (IsSamplePlaying(37) && !sound_at.count(n)) sound_at[n] = 1;
  }
  for (const Drop& d : drops) {
    SCOPED_TRACE(d.key);
    const std::vector<int>& y = ys[d.key];
    ASSERT_FALSE(made[d.key].empty());
    EXPECT_EQ(made[d.key].front(), 1);
    EXPECT_EQ((std::vector<int>{y[0], y[1], y[2]}), (std::vector<int>{d.y, d.y + 2, d.y + 4}));
    EXPECT_EQ(y[d.fall - 2], d.y + 2 * (d.fall - 2));
    EXPECT_EQ(y[d.fall - 1], d.y + 2 * (d.fall - 2) + 14);  // the splash
    EXPECT_TRUE(sound_at.count(d.fall)) << "no sound 37 at " << d.fall;
    EXPECT_EQ(y[d.fall + 7], y[d.fall - 1]);
    EXPECT_EQ(y[d.fall + 8], -1);  // gone
    ASSERT_GE(made[d.key].size(), 2u);
    EXPECT_EQ(made[d.key][1], d.period + 2);
    EXPECT_EQ(y[d.period + 1], d.y);
  }
  // Just east of the ceiling's stretch they are taken away.
  View(1603, 1000);
  Frame();
  for (const Drop& d : drops) EXPECT_FALSE(objecttest::Alive(d.key)) << d.key;
}

// The climbing room's row of three at (1604, 940) falls only once the view
// stands in its rectangle (x 1525..1575, y 794..850), with sound 35.
TEST_F(HouseRows, TheClimbingRoomRowFallsInItsRectangle) {
  View(1450, 900);
  Frame();
  for (int i = 0; i < 3; ++i) EXPECT_EQ((Place{X(6080 + i), Y(6080 + i)}), (Place{1604 + 8 * i, 940})) << 6080 + i;
  const Place outside[] = {{1524, 834}, {1576, 834}, {1525, 793}, {1575, 851}};
  for (const Place& v : outside) {
    View(v.x, v.y);
    Frame();
    EXPECT_EQ(Y(6080), 940) << v;
  }
  Silence();
  View(1575, 850);
  Frame();
  EXPECT_EQ(Y(6080), 941);
  EXPECT_TRUE(IsSamplePlaying(35));
  EXPECT_EQ(objecttest::YTrack(6080, 3, [] { Frame(); }), (std::vector<int>{942, 943, 944}));
}

// The three ferries over the store room shuttle on line 948 between their
// ends, 2 pixels a frame.
TEST_F(HouseRows, TheUpperFerriesShuttleBetweenTheirEnds) {
  struct FerryRow {
    int key, xa, xb;
  };
  const FerryRow ferries[] = {{6018, 1656, 1744}, {6019, 1786, 1856}, {6086, 1896, 1920}};
  View(1700, 1100);
  Frame();
  for (const FerryRow& f : ferries) EXPECT_EQ((Place{X(f.key), Y(f.key)}), (Place{f.xa, 948})) << f.key;
  std::map<int, std::vector<int>> xs;
  for (int n = 0; n < 260; ++n) {
    View(1700, 1100);
    Frame();
    for (const FerryRow& f : ferries) xs[f.key].push_back(X(f.key));
  }
  for (const FerryRow& f : ferries) {
    SCOPED_TRACE(f.key);
    const std::vector<int>& x = xs[f.key];
    const auto far = std::max_element(x.begin(), x.end());
    EXPECT_EQ(*far, f.xb);
    EXPECT_EQ(far - x.begin(), f.xb - f.xa - 1);
    EXPECT_EQ(*std::min_element(far, x.end()), f.xa);
  }
}

// The fire emitters of the upper storey (drifting right) and of the target
// room (rising): four balls, four frames apart, leave each emitter's own
// cell; the first drifts 2 pixels a frame or rises 2 lines a frame.
TEST_F(HouseRows, TheFireEmittersSendTheirBallsFromTheirOwnCells) {
  FixedRandomMode = 1;  // Random(2) = 1: the later balls sit one off
  struct Emitter {
    int view_x, view_y, key, column, row;
    bool rises;
  };
  const Emitter emitters[] = {{2000, 900, 6103, 271, 62, false},
                              {2000, 900, 6107, 280, 65, false},
                              {2000, 900, 6111, 287, 68, false},
                              {2600, 1100, 6116, 321, 76, true},
                              {2600, 1100, 6120, 326, 76, true}};
  for (const Emitter& m : emitters) {
    SCOPED_TRACE(m.key);
    for (int i = SpriteCount - 1; i >= 0; --i) RemoveSpriteAt(i);
    for (Slot s : {kFireBurst1, kFireBurst2, kFireBurst3, kTargetFireBurst1, kTargetFireBurst2}) S(s) = 0;
    View(m.view_x, m.view_y);
    const Place first =
        m.rises ? Place{8 * m.column + 146, 16 * m.row - 16} : Place{8 * m.column + 148, 16 * m.row - 20};
    std::vector<int> born(4, -1);
    std::vector<int> steps;
    int last = 0;
    for (int n = 1; n <= 16; ++n) {
      Frame();
      if (n > 1) steps.push_back(m.rises ? Y(m.key) - last : objecttest::PixelX(m.key) - last);
      last = m.rises ? Y(m.key) : objecttest::PixelX(m.key);
      for (int i = 0; i < 4; ++i)
        if (born[i] < 0 && objecttest::Alive(m.key + i)) {
          born[i] = n;
          const Place off = i == 0 ? Place{0, 0} : m.rises ? Place{1, 0} : Place{0, 1};
          EXPECT_EQ((Place{X(m.key + i), Y(m.key + i)}), (Place{first.x + off.x, first.y + off.y})) << "ball " << i;
        }
    }
    EXPECT_EQ(born, (std::vector<int>{1, 5, 9, 13}));
    EXPECT_EQ((std::vector<int>{steps[0], steps[1], steps[2]}),
              (m.rises ? std::vector<int>{-2, -2, -2} : std::vector<int>{2, 2, 2}));
  }
}

// The hatch monsters are built while the view is 6 units or more inside x
// 1810..2390; 5 units in they stay as they are; in the edge bands (4 units
// in or less) all three are taken away.
TEST_F(HouseRows, TheHatchMonstersComeAndGoByTheirZonesEdges) {
  const struct {
    int x;
    bool there_before;
    int after;
  } views[] = {{1816, false, 12}, {1815, true, 12}, {1814, true, 0},
               {2384, false, 12}, {2385, true, 12}, {2386, true, 0}};
  const auto count = [] {
    int n = 0;
    for (int key = 6091; key <= 6102; ++key) n += objecttest::Alive(key) ? 1 : 0;
    return n;
  };
  for (const auto& v : views) {
    SCOPED_TRACE(v.x);
    for (int i = 0; i < kScriptSlotCount; ++i) ScriptSlots[i] = 0;
    SpriteCount = 0;
    if (v.there_before) {
      View(2000, 800);
      Frame();
      ASSERT_EQ(count(), 12);
    }
    View(v.x, 800);
    Frame();
    objecttest::Reap();
    EXPECT_EQ(count(), v.after);
  }
}

}  // namespace

// Rules of the upper house that the script applies by zone: the high jump
// laid out again, the emitters' sound, the deadly store-room floor.
namespace {

class HouseZonesTest : public Part1Test {
 protected:
  void SetUp() override {
    Part1Test::SetUp();
    S(kStalkersGone) = 1;  // no stalker pair in these tests
  }
};

TEST_F(HouseZonesTest, TheHighJumpComesBackOnlyWithTheNormalJumpInForce) {
  const struct {
    bool high;
    bool placed;
  } cases[] = {{false, true}, {true, false}};
  for (const auto& c : cases) {
    SpriteCount = 0;
    PlacedExtraCount = 0;
    S(kHighJumpTaken) = -1;  // kind 18 was taken
    if (c.high) SetHighJump();
    else SetNormalJump();
    View(1500, 1122);
    Part1UpperHouse();
    EXPECT_EQ(LyingExtraEntry(18) >= 0, c.placed) << c.high;
    EXPECT_EQ(JumpProfileLength, c.high ? 38 : 24);
  }
}

TEST_F(HouseZonesTest, SoundThreeStopsOnlyWhenEveryBallIsOutOfSight) {
  View(2000, 834);
  PlayEffect(3, 0, 1, 64);
  Sprite(6121, 2100, 900);  // one ball of the target room's emitters on screen
  Part1UpperHouse();
  EXPECT_NE(SampleChannel(3), -1);
  KillSprite(6121);
  objecttest::Reap();
  Sprite(6121, 3000, 900);  // out of sight
  S(kFireBurst1) = S(kFireBurst2) = S(kFireBurst3) = 0;
  View(1700, 834);  // no house emitter near: their balls stay off screen
  Part1UpperHouse();
  EXPECT_EQ(SampleChannel(3), -1);
}

TEST_F(HouseZonesTest, TheStoreRoomFloorCostsFiveHundredEveryFrame) {
  const struct {
    int x, y, loss;
  } cases[] = {{1570, 1190, 500}, {2110, 1300, 500}, {1569, 1190, 0}, {1700, 1189, 0}, {2111, 1200, 0}};
  for (const auto& c : cases) {
    View(c.x, c.y);
    Energy = 5000;
    SpriteCount = 0;
    Part1UpperHouse();
    EXPECT_EQ(5000 - Energy, c.loss) << c.x << "," << c.y;
  }
}

TEST_F(HouseZonesTest, TheClimbingRoomsStepEndsAHighJumpOnlyOnItsThreeColumns) {
  const struct {
    int x, y;
    int length;  // of the jump profile after the frame
  } cases[] = {{1525, 770, 24}, {1527, 840, 24}, {1526, 800, 24}, {1524, 800, 38},
               {1528, 800, 38}, {1526, 769, 38}, {1526, 841, 38}};
  for (const auto& c : cases) {
    SetHighJump();
    View(c.x, c.y);
    Part1UpperHouse();
    EXPECT_EQ(JumpProfileLength, c.length) << c.x << "," << c.y;
  }
}

TEST_F(HouseZonesTest, TheClimbingRoomsRowHangsInPlaceUntilTheHeroComesToTheStep) {
  View(1400, 900);
  Part1UpperHouse();
  const struct { int key, x; } row[] = {{6080, 1604}, {6081, 1612}, {6082, 1620}};
  for (const auto& r : row) EXPECT_EQ(std::make_pair(X(r.key), Y(r.key)), std::make_pair(r.x, 940)) << r.key;
  // At the step the first object comes loose and falls a line a frame; the
  // others hang on.
  View(1525, 834);
  std::vector<int> first, second;
  for (int n = 0; n < 3; ++n) {
    Part1UpperHouse();
    first.push_back(Y(6080));
    second.push_back(Y(6081));
  }
  EXPECT_EQ(first, (std::vector<int>{941, 942, 943}));
  EXPECT_EQ(second, (std::vector<int>{940, 940, 940}));
  EXPECT_EQ(X(6080), 1604);
}

}  // namespace

// The zones of the upper house that start an object, a sound or an extra,
// each tried with the view one step inside every edge of its zone (the
// frame of the upper house's script makes it) and one step outside (it
// does not).
namespace {

constexpr int kFull = 12;  // the switchable colours' full count

struct ZoneRow {
  const char* name;
  Box box;
  std::function<bool()> seen;  // what the frame shows when the view is inside
  int at_x = 0, at_y = 0;      // where the probes of one axis stand on the other; 0 = the middle
};
void PrintTo(const ZoneRow& row, std::ostream* os) { *os << row.name; }

bool Lies(int kind) { return LyingExtraEntry(kind) >= 0; }

class UpperHouseZones : public Part1Test, public ::testing::WithParamInterface<ZoneRow> {};

TEST_P(UpperHouseZones, OneStepInsideEachEdgeTheFrameMakesItOneStepOutsideNot) {
  const ZoneRow& row = GetParam();
  for (const Probe& p : EdgeProbes(row.box, row.at_x, row.at_y)) {
    SCOPED_TRACE(std::to_string(p.x) + "," + std::to_string(p.y) + (p.inside ? " inside" : " outside"));
    for (int s = 0; s < kScriptSlotCount; ++s) ScriptSlots[s] = 0;
    ResetSpriteTable();
    PlacedExtraCount = 0;
    Silence();
    SwitchFullCount = kFull;
    SwitchActiveCount = kFull + 3;  // a count no zone sets
    View(p.x, p.y);
    Part1UpperHouse();
    EXPECT_EQ(row.seen(), p.inside);
  }
}

const ZoneRow kRows[] = {
    // The stalker pair comes in with sound 16.
    {"stalkers_come_in_with_sound_16",
     {1353, kOpen, 1001, 1129},
     [] { return IsSamplePlaying(16) == 1 && objecttest::Alive(6027) && objecttest::Alive(6028); },
     0,
     1050},
    // The looping sound of the hatch hall and the corridor below it.
    {"hatch_hall_sound_26", {1567, 2190, 971, 1219}, [] { return IsSamplePlaying(26) == 1; }},
    // The three ferries over the store room.
    {"store_room_ferries",
     {1401, 1999, -kOpen, 1199},
     [] { return objecttest::Alive(6018) || objecttest::Alive(6019) || objecttest::Alive(6086); },
     1700,
     1000},
    // Extra 31 lies at (810, 1218) for views x 606..994 above line 1200.
    {"extra_31", {606, 994, -kOpen, 1199}, [] { return Lies(31); }, 800, 1100},
    // The high jump (18) at (1600, 1215) for x 1206..1744 above line 1300;
    // the y edge is probed east of the spot where it comes back.
    {"high_jump_18", {1206, 1744, -kOpen, 1299}, [] { return Lies(18); }, 1700, 1200},
    // The super weapon (32) at (1552, 941) for x 1206..1744 above line 1100.
    {"super_weapon_32", {1206, 1744, -kOpen, 1099}, [] { return Lies(32); }, 1300, 1000},
    // The top room's extras for x 1306..1894 above line 900.
    {"top_room_energy_12", {1306, 1894, -kOpen, 899}, [] { return Lies(12); }, 1600, 800},
    // The store room's door: colours on (the full count), which nothing
    // else there sets.
    {"store_room_door_colours_on",
     {1630, 1900, 1080, 1139},
     [] { return int(SwitchActiveCount) == kFull; },
     1700,
     1110},
    // The springboard waits at (2322, 1212) while the view is at x 1700..2500.
    {"springboard", {1700, 2500, -kOpen, kOpen}, [] { return objecttest::Alive(6115); }, 0, 1100},
};
INSTANTIATE_TEST_SUITE_P(PartOne, UpperHouseZones, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<ZoneRow>& i) { return std::string(i.param.name); });

}  // namespace

// The fire balls' sound: the part 1 script stops sound 3 once no ball of the
// upper storey or the target room shows on the screen.
namespace {

class FireSoundRows : public Part1Test {};

TEST_F(FireSoundRows, SoundThreeStopsOnlyInsideTheStoreyWithNoBallOnScreen) {
  struct Case {
    int view_x, view_y;
    bool stops;
  };
  // The balls leave cells far east of these views, off the screen.
  for (const Case c : {Case{1600, 600, false}, Case{1601, 600, true}, Case{1700, 600, true}}) {
    SCOPED_TRACE(c.view_x);
    for (int i = SpriteCount - 1; i >= 0; --i) RemoveSpriteAt(i);
    Silence();
    PlayEffect(3, 0, 0, 64);
    ASSERT_TRUE(IsSamplePlaying(3));
    View(c.view_x, c.view_y);
    Frame();
    EXPECT_EQ(!IsSamplePlaying(3), c.stops);
  }
}

}  // namespace

}  // namespace level3test
