// Level 4's dragonfly gunner fires its first bullet at hover phase 40, or at
// phase 15 when the last volley drew pattern 1.
#include "objects_fixture.h"
#include "platform/arena.h"

namespace level4test {
namespace {

class Level4GunnerPattern : public Level4ObjectsFixture {
 protected:
  void SetUp() override {
    Level4ObjectsFixture::SetUp();
    if (IsSkipped()) return;
    std::uint8_t* flat = MegaAlloc(80);  // a level hover: the phase alone decides
    for (int i = 0; i < 80; ++i) flat[i] = 0;
    for (int slot : {94, 205, 206, 208}) ImageSlots[slot] = flat;
    View(1000, 100);
  }
};

TEST_F(Level4GunnerPattern, TheFirstBulletComesAtPhase40OrAt15AfterPattern1) {
  struct Case {
    int pattern, phase;
  } cases[] = {{0, 40}, {1, 15}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pattern);
    for (int key : {80, 81, 82, 83, 84}) KillSprite(key);
    Reap();
    for (Slot slot : {kGunner.hold_slot, kGunner.phase_slot, kGunner.shot_slot, kGunner.pattern_slot,
                      kGunner.rotor_slot, kGunner.hit_slot})
      S(slot) = 0;
    auto gun = [] { DragonflyGunner(kGunner); };
    gun();  // created
    S(kGunner.pattern_slot) = c.pattern;
    int fired_at = -1;
    for (int f = 1; f < 80 && fired_at < 0; ++f) {
      gun();
      if (FindSprite(83) >= 0) fired_at = S(kGunner.phase_slot);
    }
    EXPECT_EQ(fired_at, c.phase);
  }
}

}  // namespace
}  // namespace level4test
