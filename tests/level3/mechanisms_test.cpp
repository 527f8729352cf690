// The droppers and the floor vents: each drop bursts under its own key where
// it lands, and a vent's shot bursts on the hero.
#include <algorithm>
#include <functional>
#include <vector>

#include "levels_common/object_watch.h"
#include "part1_fixture.h"

namespace level3test {

// The two droppers, the witch's and the flyer's, on keys of the test's own:
// each drop bursts under its own explosion key, on the floor and on the hero.
namespace {

struct Dropper {
  const char* name;
  int carrier, carrier_x, carrier_y;
  int keys[3], bursts[3];
  int drop_x, floor_y;  // where a drop falls, and where it lands
  int floor_sound, contact_sound;
  std::function<void()> frame;  // one frame of the dropper
};

class DroppersWithTestArguments : public Part1Test {
 protected:
  void SetUp() override {
    Part1Test::SetUp();
    AddVehX = 0;
    AddVehY = 0;
    View(0, 0);  // the hero far from every drop
    // The witch in her fight, facing left between her turning points.
    S(kWitchPhaseSlot) = 3;
    S(kWitchFacingSlot) = 0;
    S(kWitchBoltHits) = 0;
  }

  static std::vector<Dropper> Droppers() {
    return {
        {"witch", 6037, 1850, 1360, {7350, 7351, 7352}, {249, 250, 251}, 1850, 1469, 23, 24, WitchDropsWithTestKeys},
        {"flyer", 7330, 2200, 600, {7388, 7389, 7390}, {219, 220, 221}, 2210, 700, 24, 23, FlyerDropsWithTestKeys},
    };
  }

  // Runs the dropper's frames until drop `i` has come and gone; the last y it
  // was seen at goes to `last_y`, and `touch` is called in each frame that
  // drop `i` is about to be seen, to move the hero onto it.
  static void RunUntilGone(const Dropper& d, int i, int& last_y, const std::function<void(int, int)>& touch = {}) {
    bool seen = false;
    for (int frame = 0; frame < 200; ++frame) {
      const int e = FindSprite(d.keys[i]);
      if (e >= 0 && SpriteRemoval[e] == -1) {
        seen = true;
        last_y = SpriteY[e];
        if (touch) touch(SpriteX[e], SpriteY[e]);
      } else if (seen) {
        return;
      }
      d.frame();
    }
    ADD_FAILURE() << d.name << ": drop " << i + 1 << " never came and went";
  }

  // The drop's burst: a big explosion under the burst key at (x - 4, y - 3)
  // of the drop's last place, the drop itself killed.
  static void ExpectBurst(const Dropper& d, int i, int x, int y) {
    const int b = FindSprite(d.bursts[i]);
    ASSERT_GE(b, 0) << d.name << ": no explosion " << d.bursts[i];
    EXPECT_GE(SpriteExplosionTick[b], 0);
    EXPECT_EQ(SpriteX[b], x - 4);
    EXPECT_EQ(SpriteY[b], y - 3);
    const int e = FindSprite(d.keys[i]);
    EXPECT_TRUE(e < 0 || SpriteRemoval[e] != -1) << d.name << ": the drop is still there";
  }
};

TEST_F(DroppersWithTestArguments, EachDropBurstsUnderItsOwnKeyWhereItLands) {
  for (const Dropper& d : Droppers()) {
    SCOPED_TRACE(d.name);
    CreateSprite(ImageSlots[58], nullptr, d.carrier, 16, 16, d.carrier_x, d.carrier_y, 0);
    for (int i = 0; i < 3; ++i) {
      SCOPED_TRACE(i);
      Silence();
      int y = 0;
      RunUntilGone(d, i, y);
      // The frame it vanished it fell 3 more lines onto the floor.
      EXPECT_GE(y + 3, d.floor_y);
      EXPECT_LT(y, d.floor_y);
      ExpectBurst(d, i, d.drop_x, y + 3);
      EXPECT_NE(SampleChannel(d.floor_sound), -1);
    }
    EXPECT_EQ(Energy, 10000);
    for (int k : d.bursts) KillSprite(k);
    KillSprite(d.carrier);
    objecttest::Reap();
  }
}

TEST_F(DroppersWithTestArguments, ADropThatHitsTheHeroBurstsUnderItsOwnKeyAndCosts250) {
  for (const Dropper& d : Droppers()) {
    SCOPED_TRACE(d.name);
    CreateSprite(ImageSlots[58], nullptr, d.carrier, 16, 16, d.carrier_x, d.carrier_y, 0);
    // The first drop, caught as it appears (the others are not out yet):
    // the hero stands where it falls.
    Silence();
    const int before = Energy;
    int caught_y = -1, y = 0;
    RunUntilGone(d, 0, y, [&](int x, int drop_y) {
      if (caught_y >= 0) return;
      caught_y = drop_y;
      View(x - 64, drop_y - 80);
    });
    ASSERT_GE(caught_y, 0);
    EXPECT_EQ(y, caught_y);  // it bursts where it met him, falling no further
    ExpectBurst(d, 0, d.drop_x, caught_y);
    EXPECT_EQ(Energy, before - 250);
    EXPECT_NE(SampleChannel(d.contact_sound), -1);
    View(0, 0);
    for (int k : d.bursts) KillSprite(k);
    KillSprite(d.carrier);
    for (int k : d.keys) KillSprite(k);
    objecttest::Reap();
  }
}

}  // namespace

// The floor vents of the first part as its script runs them: a vent's shot
// that reaches the hero bursts on him and is gone.
namespace {

using VentRowsTest = Part1Test;

TEST_F(VentRowsTest, AVentShotThatTouchesTheHeroCosts500BurstsAndIsGone) {
  View(1100, 900);
  objecttest::RunUntil([] { return objecttest::Alive(6428); }, 60, Frame);
  ASSERT_TRUE(objecttest::Alive(6428));
  PutOnHero(6428);
  EXPECT_EQ(objecttest::EnergyLost(Frame), 500);
  EXPECT_FALSE(objecttest::Alive(6428));
  EXPECT_TRUE(objecttest::Alive(209));  // its small burst
  objecttest::Reap();
  EXPECT_EQ(objecttest::EnergyLost(Frame), 0);
  EXPECT_FALSE(objecttest::Alive(6428));
}

// Where the shot ends, its small burst (key 209) stands 2 units left of and
// 2 lines above the shot: where it touched the hero, with sound 25 and 500
// energy, or after its last 3-line rise past line 16 * 81 - 100 above the
// vent, with sound 23.
TEST_F(VentRowsTest, AVentShotsBurstStandsUpAndLeftOfWhereTheShotEnded) {
  const struct {
    const char* end;
    bool on_hero;
    int rise, sound, energy;
  } cases[] = {{"on the hero", true, 0, 25, 500}, {"above the vent", false, 3, 23, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.end);
    SpriteCount = 0;
    std::fill(ScriptSlots, ScriptSlots + kScriptSlotCount, 0);
    Silence();
    View(352, 1150);  // the vent at the screen's left, the hero well right of it
    objecttest::RunUntil([] { return objecttest::Alive(6428); }, 60, Frame);
    ASSERT_TRUE(objecttest::Alive(6428));
    if (c.on_hero) PutOnHero(6428);
    int x = 0, y = 0, lost = 0;
    for (int f = 0; f < 60 && objecttest::Alive(6428); ++f) {
      x = objecttest::Xof(6428);
      y = objecttest::Yof(6428);
      lost += objecttest::EnergyLost(Frame);
    }
    ASSERT_FALSE(objecttest::Alive(6428));
    ASSERT_TRUE(objecttest::Alive(209));
    EXPECT_EQ((objecttest::Place{objecttest::Xof(209), objecttest::Yof(209)}),
              (objecttest::Place{x - 2, y - c.rise - 2}));
    EXPECT_NE(SampleChannel(c.sound), -1);
    EXPECT_EQ(lost, c.energy);
    if (!c.on_hero) {
      EXPECT_LT(y - 3, 16 * 81 - 100);
    }
  }
}

}  // namespace

namespace {

// A column of four at (10, 20) sliding down with tiles of the test's own.
void SlideColumnWithTestTiles(int step) {
  SlideBlockColumn4({.column = 10,
                     .row = 20,
                     .step = step,
                     .s0 = 3,
                     .t0 = 186,
                     .s1 = 3,
                     .t1 = 78,
                     .s2 = 3,
                     .t2 = 23,
                     .s3 = 3,
                     .t3 = 22});
}

TEST_F(RoutineWithTestArguments, BlockColumnsPairsAndRows) {
  LoadTheMap();
  ClearBlockQueue();
  SlideColumnWithTestTiles(1);
  EXPECT_EQ(Cell(10, 21), std::make_pair(3, 78));
  EXPECT_EQ(Cell(10, 22), std::make_pair(0, 17));
  EXPECT_EQ(Cell(10, 23), std::make_pair(0, 37));
  RiseBlockColumn4(12, 20, 2);
  EXPECT_EQ(Cell(12, 21), std::make_pair(0, 17));
  EXPECT_EQ(Cell(12, 23), std::make_pair(0, 57));
  const int queued = BlockReplaceCount;
  SlideColumnWithTestTiles(4);
  RiseBlockColumn4(12, 20, 4);
  EXPECT_EQ(BlockReplaceCount, queued);
  SetBlockPair(30, 30, 0, 224);
  EXPECT_EQ(Cell(30, 31), std::make_pair(0, 227));
  ClearBlockQueue();
  View(1500, 1100);
  int most = 0;
  for (int f = 0; f < 60; ++f) {
    const int before = BlockReplaceCount;
    AnimateLevel3Blocks();
    most = std::max(most, BlockReplaceCount - before);
    ClearBlockQueue();
  }
  EXPECT_EQ(most, 68 + 6 + 6);
  EXPECT_LT(most, 200);
}

// A vent of the test's own with the first vent's slots and period: keys
// 7422 and 7428 at column 26, row 80 (the level's: 6422, 6428 at 28, 81).
void TestVent() {
  VentShooter({.x1 = 0,
               .x2 = 1190,
               .vent = 7422,
               .shot = 7428,
               .column = 26,
               .row = 80,
               .cycle = kVent1Cycle,
               .shot_state = kVent1ShotState,
               .period = 50,
               .burst_key = 209});
}

TEST_F(RoutineWithTestArguments, VentShooterCycle) {
  LoadTheMap();
  View(500, 1200);
  for (int f = 1; f < 50; ++f) TestVent();
  EXPECT_EQ(FindSprite(7422), -1);
  TestVent();
  EXPECT_EQ(Cell(26, 80), std::make_pair(3, 201));
  EXPECT_EQ(X(7422), 8 * 26 + 146);
  EXPECT_EQ(Y(7428), 16 * 80 - 20);
  EXPECT_EQ(S(kVent1ShotState), 1);
  TestVent();
  EXPECT_EQ(Y(7428), 16 * 80 - 23);
  for (int f = 0; f < 10; ++f) TestVent();
  EXPECT_EQ(S(kVent1Cycle), 61);
  EXPECT_TRUE(FirstAlive(7422));
  TestVent();
  EXPECT_EQ(S(kVent1Cycle), 0);
  EXPECT_EQ(Cell(26, 80), std::make_pair(1, 133));
  EXPECT_EQ(Cell(26, 81), std::make_pair(1, 153));
  EXPECT_FALSE(FirstAlive(7422));
  // The projectile bursts above 16 * row - 100.
  for (int f = 0; f < 40 && FirstAlive(7428); ++f) TestVent();
  EXPECT_FALSE(FirstAlive(7428));
  EXPECT_EQ(S(kVent1ShotState), 0);
}

}  // namespace

}  // namespace level3test
