// The game's keyboard handler, driven by scan codes that the keyboard
// controller delivers through IRQ 1, with the BIOS handler chained behind it.
#include "platform/keyboard.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "machine/bios.h"
#include "machine/clock.h"
#include "machine/dos.h"
#include "machine/interrupts.h"
#include "machine/keyboard.h"
#include "machine/memory.h"
#include "platform/fatal.h"
#include "platform/game_flags.h"
#include "test_util.h"

namespace {

class KeyboardHandlerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetKeyboardState();
    ResetGameFlags();
    bios_handler = vpc::GetVect(9);
    InstallKeyboardInterrupt();
  }
  void TearDown() override {
    RestoreKeyboardVector();
    ResetKeyboardState();
    ResetGameFlags();
  }

  // Feeds raw set 1 bytes and runs the machine until IRQ 1 has taken each.
  static void Send(std::initializer_list<std::uint8_t> bytes) {
    const std::vector<std::uint8_t> v(bytes);
    const std::uint64_t before = vpc::IrqCount(1);
    vpc::KeyboardFeed(v.data(), v.size());
    for (int i = 0; i < 100 && vpc::IrqCount(1) < before + v.size(); ++i) vpc::Idle();
    ASSERT_EQ(vpc::IrqCount(1), before + v.size());
  }

  static std::vector<int> Flags() { return std::vector<int>(KeyFlags, KeyFlags + kGameKeys); }

  testutil::MachineFixture pc;
  vpc::IntHandler bios_handler = nullptr;
};

TEST_F(KeyboardHandlerTest, LoadTimeKeysAndFlags) {
  EXPECT_EQ(std::vector<int>(KeyCodes, KeyCodes + kGameKeys),
            (std::vector<int>{0x4D, 0x4B, 0x39, 0x50, 0x1D, 0x38, 0x1E}));
  EXPECT_EQ(Flags(), (std::vector<int>{1, 1, 1, 1, 1, 1, 1}));
  EXPECT_EQ(KeyboardArmed, 1);
}

TEST_F(KeyboardHandlerTest, InstallSavesTheBiosHandlerOnceAndRestoreGivesItBack) {
  EXPECT_EQ(OldKeyboardVector, bios_handler);
  EXPECT_EQ(vpc::GetVect(9), &KeyboardInterrupt);
  InstallKeyboardInterrupt();  // a second install must not chain to itself
  EXPECT_EQ(OldKeyboardVector, bios_handler);
  RestoreKeyboardVector();
  EXPECT_EQ(vpc::GetVect(9), bios_handler);
}

TEST_F(KeyboardHandlerTest, MakeAndBreakCodesSetAndClearEachKeysFlag) {
  Send({0x4D, 0x4B});  // right and left down together
  EXPECT_EQ(Flags(), (std::vector<int>{0, 0, 1, 1, 1, 1, 1}));
  Send({0x39, 0x50, 0x1D, 0x38, 0x1E});
  EXPECT_EQ(Flags(), (std::vector<int>{0, 0, 0, 0, 0, 0, 0}));
  Send({0xCD, 0xB9, 0x9E});  // right, jump and special released
  EXPECT_EQ(Flags(), (std::vector<int>{1, 0, 1, 0, 0, 0, 1}));
  EXPECT_EQ(LastScanCode, 0x9E);
  EXPECT_EQ(vpc::PicInService(), 0);  // every interrupt was acknowledged
}

TEST_F(KeyboardHandlerTest, EscClearsLevelRunningAndNotAborted) {
  Send({0x01});
  EXPECT_EQ(LevelRunning, 0);
  EXPECT_EQ(NotAborted, 0);
  EXPECT_EQ(Flags(), (std::vector<int>{1, 1, 1, 1, 1, 1, 1}));
}

TEST_F(KeyboardHandlerTest, EscThatIsAlsoAGameKeySetsItsFlagToo) {
  KeyCodes[kKeyFire] = 0x01;
  Send({0x01});
  EXPECT_EQ(LevelRunning, 0);
  EXPECT_EQ(NotAborted, 0);
  EXPECT_EQ(KeyFlags[kKeyFire], 0);
  Send({0x81});
  EXPECT_EQ(KeyFlags[kKeyFire], 1);
}

TEST_F(KeyboardHandlerTest, ALoneBreakCodeOnlyReleasesItsKey) {
  KeyFlags[kKeyLeft] = 0;  // left is held
  Send({0xCD});            // right released without having been pressed
  EXPECT_EQ(Flags(), (std::vector<int>{1, 0, 1, 1, 1, 1, 1}));
  EXPECT_EQ(LevelRunning, 1);
  EXPECT_EQ(NotAborted, 1);
  EXPECT_EQ(LastScanCode, 0xCD);
}

TEST_F(KeyboardHandlerTest, ExtendedKeysActAsTheirBaseKeys) {
  Send({0xE0});  // the prefix alone matches nothing
  EXPECT_EQ(LastScanCode, 0xE0);
  EXPECT_EQ(Flags(), (std::vector<int>{1, 1, 1, 1, 1, 1, 1}));
  Send({0x4D});  // grey cursor right after its prefix
  EXPECT_EQ(KeyFlags[kKeyRight], 0);
  Send({0xE0, 0x1D});  // right Ctrl is the fire key
  EXPECT_EQ(KeyFlags[kKeyFire], 0);
  Send({0xE0, 0xCD, 0xE0, 0x9D});
  EXPECT_EQ(KeyFlags[kKeyRight], 1);
  EXPECT_EQ(KeyFlags[kKeyFire], 1);
}

TEST_F(KeyboardHandlerTest, ExtendedKeysFromTheKeyboardDevice) {
  vpc::KeyEvent(0xE04B, true);  // grey cursor left
  for (int i = 0; i < 10 && vpc::IrqCount(1) < 2; ++i) vpc::Idle();
  EXPECT_EQ(KeyFlags[kKeyLeft], 0);
  vpc::KeyEvent(0xE04B, false);
  for (int i = 0; i < 10 && vpc::IrqCount(1) < 4; ++i) vpc::Idle();
  EXPECT_EQ(KeyFlags[kKeyLeft], 1);
}

TEST_F(KeyboardHandlerTest, ChainsToTheBiosWhichBuffersTheKeyUntilTheNextKey) {
  Send({0x1E});  // A down: the BIOS stores it after the handler emptied the buffer
  EXPECT_TRUE(vpc::DosKbhit());
  EXPECT_EQ(vpc::DosGetch(), 'a');
  Send({0x30});  // B down
  Send({0x2E});  // C down: the handler empties the buffer first, so only C remains
  EXPECT_EQ(vpc::DosGetch(), 'c');
  EXPECT_FALSE(vpc::DosKbhit());
}

TEST_F(KeyboardHandlerTest, ReentryOnlyAcknowledgesTheInterrupt) {
  KeyboardArmed = 0;  // as while the handler runs
  const int scan_before = LastScanCode;
  Send({0x4D});
  EXPECT_EQ(vpc::PicInService(), 0);     // end-of-interrupt sent
  EXPECT_EQ(LastScanCode, scan_before);  // the port was not read
  EXPECT_EQ(KeyFlags[kKeyRight], 1);
  EXPECT_FALSE(vpc::DosKbhit());  // the BIOS handler was not called
  EXPECT_EQ(KeyboardArmed, 0);
}

TEST_F(KeyboardHandlerTest, FlushBiosKeyBufferEmptiesTheRing) {
  vpc::BiosKeyboardStore('x', 0x2D);
  vpc::BiosKeyboardStore('y', 0x2C);
  ASSERT_TRUE(vpc::DosKbhit());
  FlushBiosKeyBuffer();
  EXPECT_FALSE(vpc::DosKbhit());
  EXPECT_EQ(vpc::PeekWord(vpc::kBiosSeg, vpc::kBdaKbdHead), vpc::PeekWord(vpc::kBiosSeg, vpc::kBdaKbdTail));
}

}  // namespace
