// The two droppers, the witch's and the flyer's: each drop bursts under its
// own explosion key, on the floor and on the hero.
#include <functional>

#include "part1_fixture.h"

namespace level3test {
namespace {

struct Dropper {
  const char* name;
  int carrier, carrier_x, carrier_y;
  int keys[3], bursts[3];
  int drop_x, floor_y;  // where a drop falls, and where it lands
  int floor_sound, contact_sound;
  std::function<void()> frame;  // one frame of the dropper
};

class DropsTest : public Part1Test {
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
        {"witch",
         6037,
         1850,
         1360,
         {6350, 6351, 6352},
         {239, 240, 241},
         1850,
         1469,
         23,
         24,
         [] {
           WitchDrops({.k1 = 6350,
                       .k2 = 6351,
                       .k3 = 6352,
                       .spare1 = 681,
                       .spare2 = 682,
                       .spare3 = 683,
                       .slot = kWitchDropsCycle,
                       .burst1 = 239,
                       .burst2 = 240,
                       .burst3 = 241});
         }},
        {"flyer",
         6330,
         2200,
         600,
         {6388, 6389, 6390},
         {209, 210, 211},
         2210,
         700,
         24,
         23,
         [] { FlyerDrops(6330, 6388, 6389, 6390, kRealmFlyerDrops, 209, 210, 211, 40); }},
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

TEST_F(DropsTest, EachDropBurstsUnderItsOwnKeyWhereItLands) {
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
    Reap();
  }
}

TEST_F(DropsTest, ADropThatHitsTheHeroBurstsUnderItsOwnKeyAndCosts250) {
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
    Reap();
  }
}

}  // namespace
}  // namespace level3test
