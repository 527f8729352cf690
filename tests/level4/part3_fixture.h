// The fixture of the part-3 script tests: level 4 loaded with the part-3
// map and images, the keyboard's stick limits, and one frame of the script
// as the engine runs it.
#pragma once
#include "level4_fixture.h"
#include "levels/common/slots.h"
#include "levels/level4/level4_private.h"
#include "platform/controls.h"

namespace level4test {

class Level4Part3Test : public Level4ObjectsFixture {
 protected:
  void SetUp() override {
    Level4ObjectsFixture::SetUp();
    if (IsSkipped()) return;
    LoadLevel4();
    Level4LoadMap("1wald3.inc");
    LoadLevel4Part3();
    LEVELPART = 3;
    V(kCrusherFormationVar) = 0;
    MaxShots = 1;
    StartDelay = -2;
    NotJumping = 1;
    JoyFire1 = 1;
    Invincible = 1;
    KeyboardMode = 1;
    SetKeyboardStickLimits();
    S(kPrisonerTalk) = -1;  // the first prisoner has spoken, as after a restart
  }

 public:
  static constexpr int kFree = -331;  // the stick at rest, a value the script never writes
  // One frame of the script as the engine runs it.
  static void Frame(bool fire = false, int stick_x = kFree) {
    JoyFire1 = fire ? 0 : 1;
    JoyX = stick_x;
    JoyY = kFree;
    Level4Part3();
    ReapAndClearBlockQueue();
  }
  static void Frames(int n, bool fire = false) {
    for (int i = 0; i < n; ++i) Frame(fire);
  }
  static bool Held() { return JoyX == StickRightRest && JoyY == StickUpEdge; }

  // East of the guard: the guard gone and the plea heard.
  static void PastTheGuard() {
    S(kGuardState) = -1;
    S(kPleaPage) = -1;
  }
  // A prisoner hangs walking, on the lower way's line unless a test says.
  static void Prisoner(int key, int x, int y = 732) { Level4CreatePair(kWalking, key, 32, 32, x, y, 1); }
  // Image slots of a prisoner's pictures.
  static constexpr int kWalking = 24, kStanding = 33, kTurned = 88;
  static bool Shows(int key, int slot) { return FirstAlive(key) && SpriteImage[FindSprite(key)] == ImageSlots[slot]; }
  static int Cell(int column, int row) { return 1000 * SheetAt(column, row) + TileAt(column, row); }
};

// The escort east of the guard and what lies on its way.
using Level4EscortTest = Level4Part3Test;

}  // namespace level4test
