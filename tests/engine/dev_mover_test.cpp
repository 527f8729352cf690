// The developer sprite mover and position recorder: arrow keys with Alt or
// Ctrl held, fed through the virtual keyboard, move the traced sprite, the
// recorded sprite (whose positions go to the "Rec" file in the data root)
// and the traced extra.
#include "engine/dev_mover.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/extras.h"
#include "engine/run_game.h"
#include "machine/clock.h"
#include "machine/keyboard.h"
#include "world_fixture.h"

namespace {

using enginetest::World;

constexpr std::uint16_t kAlt = 0x38, kCtrl = 0x1D;
constexpr std::uint16_t kUp = 0xE048, kDown = 0xE050, kLeft = 0xE04B, kRight = 0xE04D;
constexpr std::uint16_t kKeypadUp = 0x48;

class DevMover : public World {
 protected:
  void SetUp() override {
    World::SetUp();
    PlaceView();
    StartView();
    ResetSpriteTable();
    // On screen, to the right of the hero.
    const int x = 2 * ((HeroDrawAddress(0) - PageBase) % 108) + 156;
    entry_ = CreateSprite(SpriteImageOf(16, 16, 120), nullptr, 6000, 16, 16, x, EdgeYAbsPos + 40, 0);
    ASSERT_GE(entry_, 0);
  }

  // Presses and releases the keys (set 1 codes, E0xx for grey keys) with a
  // modifier held, and lets the keyboard deliver every byte.
  static void Type(std::uint16_t modifier, std::initializer_list<std::uint16_t> keys) {
    if (modifier != 0) vpc::KeyEvent(modifier, true);
    for (std::uint16_t k : keys) {
      vpc::KeyEvent(k, true);
      vpc::KeyEvent(k, false);
    }
    Settle();
    if (modifier != 0) {
      // The modifier is released only after the mover has seen it held.
      held_ = modifier;
    }
  }
  static void Release() {
    if (held_ != 0) vpc::KeyEvent(held_, false);
    held_ = 0;
    Settle();
  }
  static void Settle() {
    const vpc::Nanos end = vpc::Now() + 50 * vpc::kMilli;
    while (vpc::Now() < end) vpc::Idle();
  }
  // Runs the mover for one acting frame (the debounce skips every other).
  static void ActOnce() {
    DeveloperMover();
    DeveloperMover();
  }

  int entry_ = -1;
  static inline std::uint16_t held_ = 0;
};

TEST_F(DevMover, AltArrowsMoveTheTracedSprite) {
  TracedImage = 6000;
  struct Case {
    std::uint16_t key;
    int dx, dy;
  };
  const Case cases[] = {{kUp, 0, -1}, {kDown, 0, 1}, {kLeft, -2, 0}, {kRight, 2, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    const int x = SpriteX[entry_], y = SpriteY[entry_];
    Type(kAlt, {c.key});
    ActOnce();
    Release();
    EXPECT_EQ(SpriteX[entry_] - x, c.dx);
    EXPECT_EQ(SpriteY[entry_] - y, c.dy);
  }
}

TEST_F(DevMover, NothingMovesWhileSwitchedOffOrWithoutTheModifier) {
  const int x = SpriteX[entry_], y = SpriteY[entry_];
  Type(kAlt, {kUp});  // all three switches at their new-game -1
  ActOnce();
  Release();
  EXPECT_EQ(MoverDebounce, 0);
  EXPECT_TRUE(vpc::DosKbhit());  // the key was not even read
  vpc::DosGetch();
  vpc::DosGetch();

  TracedImage = 6000;
  Type(0, {kUp});  // no Alt: the key stays unread
  ActOnce();
  EXPECT_TRUE(vpc::DosKbhit());
  vpc::DosGetch();
  vpc::DosGetch();
  Type(kAlt, {kKeypadUp});  // Alt with the keypad gives no key
  ActOnce();
  Release();
  EXPECT_EQ(SpriteX[entry_], x);
  EXPECT_EQ(SpriteY[entry_], y);
}

TEST_F(DevMover, ActsAtMostEveryOtherFrame) {
  TracedImage = 6000;
  const int y = SpriteY[entry_];
  Type(kAlt, {kDown, kDown, kDown});
  for (int frame = 0; frame < 4; ++frame) DeveloperMover();
  Release();
  EXPECT_EQ(SpriteY[entry_], y + 2);
}

TEST_F(DevMover, RenderFrameRunsTheMoverBeforeDrawing) {
  TracedImage = 6000;
  const int y = SpriteY[entry_];
  Type(kAlt, {kUp});
  RenderFrame();
  RenderFrame();
  Release();
  EXPECT_EQ(SpriteY[entry_], y - 1);
}

TEST_F(DevMover, RecorderMovesTheRecordedSpriteAndWritesItsPositions) {
  RecordImage = 6000;
  TracedImage = 6000;  // the recorder takes Alt then
  const int handle = vpc::DosCreate("Rec");
  ASSERT_GE(handle, 5);
  CommonInts[kCommonRecStream] = handle;

  const int x = SpriteX[entry_], y = SpriteY[entry_];
  Type(kAlt, {kRight, kDown});  // two keys in one acting frame: one record
  ActOnce();
  Release();
  EXPECT_EQ(SpriteX[entry_], x);
  EXPECT_EQ(SpriteFineX[entry_], 2);  // horizontally by pixels
  EXPECT_EQ(SpriteY[entry_], y + 1);
  for (std::uint16_t key : {kRight, kUp, kLeft, kRight}) {
    Type(kAlt, {key});
    ActOnce();
    Release();
  }
  ASSERT_TRUE(vpc::DosClose(handle));
  CommonInts[kCommonRecStream] = 0;
  auto record = [](int rx, int ry, int fine) {
    return std::to_string(rx) + ", " + std::to_string(ry) + ", " + std::to_string(fine) + ", ";
  };
  EXPECT_EQ(testutil::ReadFile(fx.root.path() / "Rec"), record(x, y + 1, 2) + record(x + 2, y + 1, 0) +
                                                            record(x + 2, y, 0) + record(x, y, 2) + "\n\r" +
                                                            record(x + 2, y, 0));
  EXPECT_EQ(RecordCounter, 5);
}

TEST_F(DevMover, CtrlArrowsMoveThePlacedExtraOfTheTracedKind) {
  ASSERT_EQ(PlaceExtra(SpriteImageOf(16, 16, 121), 12, 500, 280), 0);
  const int placed = FindPlacedExtra(12);
  ASSERT_GE(placed, 0);
  const int sprite = PlacedExtras[placed].sprite;
  TracedExtra = 12;
  const int x = SpriteX[sprite], y = SpriteY[sprite];
  Type(kCtrl, {kUp});
  ActOnce();
  Release();
  Type(kCtrl, {kRight});
  ActOnce();
  Release();
  Type(kAlt, {kLeft});  // Alt is not the extra's modifier
  ActOnce();
  Release();
  EXPECT_EQ(SpriteX[sprite], x + 2);
  EXPECT_EQ(SpriteY[sprite], y - 1);
}

}  // namespace
