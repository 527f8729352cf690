// Control reading: the keyboard thresholds, keys scripted through IRQ 1, the
// game-port joystick (the virtual one and a scripted port), and the control
// recording and replay.
#include "platform/controls.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "machine/clock.h"
#include "machine/gameport.h"
#include "machine/interrupts.h"
#include "machine/keyboard.h"
#include "machine/memory.h"
#include "machine/ports.h"
#include "platform/fatal.h"
#include "platform/game_flags.h"
#include "platform/keyboard.h"
#include "test_util.h"

namespace {

// Every test starts with the controls, the key flags and the game flags reset and the game's
// handler on the keyboard vector. TearDown puts the saved vector back before resetting, so the
// next fixture's install saves the BIOS handler again.
class ControlsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetControls();
    ResetKeyboardState();
    ResetGameFlags();
    InstallKeyboardInterrupt();
  }
  void TearDown() override {
    RestoreKeyboardVector();
    ResetControls();
    ResetKeyboardState();
    ResetGameFlags();
  }

  // KeyboardMode 1 and ControlType 4 select keyboard steering. SetKeyboardStickLimits must run
  // after both are set, because in joystick mode it leaves the limits untouched (StickRightEdge
  // stays 0 in the first test).
  static void KeyboardSteers() {
    KeyboardMode = 1;
    ControlType = 4;
    SetKeyboardStickLimits();
  }

  // Raw set 1 bytes through the keyboard controller and IRQ 1.
  static void Send(const std::vector<std::uint8_t>& bytes) {
    // The count before the feed lets the loop wait for exactly one IRQ 1 per byte. It idles at
    // most 100 times, and the assertion fails the test if a byte was not taken, so KeyFlags are
    // settled before ReadControls.
    const std::uint64_t before = vpc::IrqCount(1);
    vpc::KeyboardFeed(bytes.data(), bytes.size());
    for (int i = 0; i < 100 && vpc::IrqCount(1) < before + bytes.size(); ++i) vpc::Idle();
    ASSERT_EQ(vpc::IrqCount(1), before + bytes.size());
  }
  static void Press(std::initializer_list<int> keys) {
    std::vector<std::uint8_t> b;
    // Game key indices go through KeyCodes to their set 1 make codes, so a test that changes
    // KeyCodes still presses the configured key.
    for (int k : keys) b.push_back(static_cast<std::uint8_t>(KeyCodes[k]));
    Send(b);
  }
  static void Release(std::initializer_list<int> keys) {
    std::vector<std::uint8_t> b;
    // A set 1 break code is the make code plus 0x80; for example, right's 0x4D is released by
    // 0xCD.
    for (int k : keys) b.push_back(static_cast<std::uint8_t>(KeyCodes[k] + 0x80));
    Send(b);
  }

  testutil::MachineFixture pc;
};

TEST_F(ControlsTest, KeyboardLimitsAndTheirThresholds) {
  SetKeyboardStickLimits();  // joystick mode: nothing changes
  EXPECT_EQ(StickRightEdge, 0);
  KeyboardSteers();
  // In keyboard mode each edge equals its rest value, and each full value lies further out.
  // Smaller counts mean further right and down, so right full is -887 beyond -776 and left full is
  // 234 beyond 122.
  EXPECT_EQ(StickRightEdge, -776);
  EXPECT_EQ(StickRightRest, -776);
  EXPECT_EQ(StickRightFull, -887);
  EXPECT_EQ(StickLeftEdge, 122);
  EXPECT_EQ(StickLeftRest, 122);
  EXPECT_EQ(StickLeftFull, 234);
  EXPECT_EQ(StickUpEdge, 130);
  EXPECT_EQ(StickUpFull, 236);
  EXPECT_EQ(StickDownEdge, -707);
  EXPECT_EQ(StickDownFull, -809);
}

TEST_F(ControlsTest, KeyboardAtRestReadsAsTheRestValues) {
  KeyboardSteers();
  ReadControls();
  // With no key held, the axes read the edge values themselves (122 and 130). Fire and select read
  // 1, which means released.
  EXPECT_EQ(JoyX, StickLeftEdge);
  EXPECT_EQ(JoyY, StickUpEdge);
  EXPECT_EQ(JoyFire1, 1);
  EXPECT_EQ(Fire1Button, 1);
  EXPECT_EQ(SelectPress, 1);
  // The strict tests read these as rest.
  EXPECT_FALSE(JoyX < StickRightEdge || JoyX > StickLeftEdge);
  EXPECT_FALSE(JoyY > StickUpEdge || JoyY < StickDownEdge);
}

TEST_F(ControlsTest, HeldKeysSelectTheFullValues) {
  // Each case lists the keys held together, with the JoyX, JoyY and fire value expected (0 =
  // pressed).
  struct Case {
    std::initializer_list<int> keys;
    int x, y, fire;
  };
  const Case cases[] = {
      {{kKeyRight}, -887, 130, 1},
      {{kKeyLeft}, 234, 130, 1},
      {{kKeyRight, kKeyLeft}, -887, 130, 1},  // right wins
      {{kKeyJump}, 122, 236, 1},
      {{kKeyDown}, 122, -809, 1},
      {{kKeyJump, kKeyDown}, 122, 236, 1},  // jump wins
      {{kKeyFire}, 122, 130, 0},
      {{kKeySpecial}, -887, -809, 0},  // right, down and fire at once
      {{kKeyLeft, kKeyJump, kKeySpecial}, -887, -809, 0},
  };
  KeyboardSteers();
  // Each case presses its keys, reads, releases them and reads again. The check for the rest
  // values 122/130 shows no key is left held into the next case.
  for (const Case& c : cases) {
    Press(c.keys);
    ReadControls();
    EXPECT_EQ(JoyX, c.x);
    EXPECT_EQ(JoyY, c.y);
    EXPECT_EQ(JoyFire1, c.fire);
    EXPECT_EQ(Fire1Button, c.fire);
    Release(c.keys);
    ReadControls();
    EXPECT_EQ(JoyX, 122);
    EXPECT_EQ(JoyY, 130);
    EXPECT_EQ(JoyFire1, 1);
  }
}

TEST_F(ControlsTest, SelectPressLastsThreeFramesAndStaysWhileHeld) {
  KeyboardSteers();
  Press({kKeySelect});
  ReadControls();
  Release({kKeySelect});
  std::vector<int> tap;
  // The first entry is taken on the read while select is still down. The three reads after the
  // release give the tap's length: 0, 0, then back to 1 on the third.
  tap.push_back(SelectPress);
  for (int i = 0; i < 3; ++i) {
    ReadControls();
    tap.push_back(SelectPress);
  }
  EXPECT_EQ(tap, (std::vector<int>{0, 0, 0, 1}));

  Press({kKeySelect});
  std::vector<int> held;
  for (int i = 0; i < 7; ++i) {
    ReadControls();
    held.push_back(SelectPress);
  }
  EXPECT_EQ(held, (std::vector<int>{0, 0, 0, 0, 0, 0, 0}));
}

// A record buffer alone records nothing. RecordSwitch and ReplaySwitch keep their load-time value
// 1, and only 0 turns recording or replay on (see the following tests).
TEST_F(ControlsTest, RecordingAndReplayAreOffInThisEdition) {
  KeyboardSteers();
  std::uint8_t record[8] = {};
  ControlRecord = record;
  ControlRecordSize = 8;
  Press({kKeyRight});
  ReadControls();
  EXPECT_EQ(RecordLength, 0);
  EXPECT_EQ(AktRecordStep, 0);
  EXPECT_EQ(record[0], 0);
  EXPECT_EQ(LevelRunning, 1);
}

TEST_F(ControlsTest, KeyboardRecordingStoresTheHeldKeysAndStopsAtTheBufferEnd) {
  KeyboardSteers();
  std::uint8_t record[3] = {};
  ControlRecord = record;
  // The size is 2 while the array has 3 bytes. The third byte is a guard that must stay 0, which
  // shows writing stops at ControlRecordSize and not at the array's end.
  ControlRecordSize = 2;
  RecordSwitch = 0;
  Press({kKeyRight, kKeyFire});
  ReadControls();
  // Right and fire are still held from the first press, so the second byte holds all three bits.
  Press({kKeyJump});
  ReadControls();
  ReadControls();  // the buffer is full: nothing more is written
  EXPECT_EQ(RecordLength, 2);
  EXPECT_EQ(record[0], kBitRight | kBitFire);
  EXPECT_EQ(record[1], kBitRight | kBitFire | kBitJump);
  EXPECT_EQ(record[2], 0);
}

TEST_F(ControlsTest, ReplayDrivesTheControlsAndEndsTheGame) {
  KeyboardSteers();
  std::uint8_t record[3] = {kBitLeft, kBitJump | kBitFire, kBitSpecial};
  ControlRecord = record;
  ControlRecordSize = 3;
  // RecordLength 2 limits the replay to the first two bytes, so the third byte, kBitSpecial, is
  // never applied.
  RecordLength = 2;
  ReplaySwitch = 0;
  ReadControls();
  EXPECT_EQ(JoyX, 234);
  EXPECT_EQ(JoyY, 130);
  EXPECT_EQ(LevelRunning, 1);
  ReadControls();
  EXPECT_EQ(JoyX, 122);
  EXPECT_EQ(JoyY, 236);
  EXPECT_EQ(JoyFire1, 0);
  // The replayed step writes through the key flags: jump's flag reads 0 (pressed) just as if the
  // key were held.
  EXPECT_EQ(KeyFlags[kKeyJump], 0);
  EXPECT_EQ(LevelRunning, 1);
  ReadControls();  // step 3 exceeds the two recorded bytes
  EXPECT_EQ(LevelRunning, 0);
  // Running past the recording ends the level without an abort: LevelRunning drops to 0 while
  // NotAborted stays 1, unlike Esc.
  EXPECT_EQ(NotAborted, 1);
  EXPECT_EQ(AktRecordStep, 3);
  ReadControls();  // beyond the buffer: no keys, no read outside it
  EXPECT_EQ(JoyX, 122);
  EXPECT_EQ(JoyY, 130);
}

TEST_F(ControlsTest, ResetsGiveTheLoadTimeValues) {
  KeyboardSteers();
  SelectPress = 0;
  SelectRepeat = 2;
  RecordSwitch = ReplaySwitch = 0;
  RecordLength = AktRecordStep = 5;
  Fire1Button = Fire2Button = 0;
  // ResetControlGameState restores only the per-game values: select, record and replay switches,
  // step counts and buttons. The keyboard configuration and limits stay; ResetControls below
  // returns everything to load time, including StickDivisor 5.
  ResetControlGameState();
  EXPECT_EQ(SelectPress, 1);
  EXPECT_EQ(SelectRepeat, 0);
  EXPECT_EQ(RecordSwitch, 1);
  EXPECT_EQ(ReplaySwitch, 1);
  EXPECT_EQ(RecordLength, 0);
  EXPECT_EQ(AktRecordStep, 0);
  EXPECT_EQ(Fire1Button, 1);
  EXPECT_EQ(Fire2Button, 1);
  EXPECT_EQ(KeyboardMode, 1);  // configuration survives a new game
  EXPECT_EQ(StickRightEdge, -776);
  ResetControls();
  EXPECT_EQ(KeyboardMode, 0);
  EXPECT_EQ(ControlType, 0);
  EXPECT_EQ(StickRightEdge, 0);
  EXPECT_EQ(StickDivisor, 5);
}

// ---- joystick ----

// A game port whose axis bits stay set for a given number of reads after a
// write (or for ever); the buttons as set. Counts the writes.
class ScriptedPort : public vpc::PortDevice {
 public:
  // The number of In calls after a write that report the axis bit set; with 2, reads one and two
  // see bit 0 and the third sees it clear.
  int x_reads = 0, y_reads = 0;  // reads with the bit set after a write
  bool never_clear = false;
  // Bits 4 and 5 are active low: 0x20 means button 1 is down and 0x10 means button 2 is down.
  std::uint8_t buttons = 0x30;  // bits 4 and 5, 0 = pressed
  int writes = 0;
  int x_left = 0, y_left = 0;

  ScriptedPort() { vpc::RegisterPorts(0x201, 0x201, this); }
  std::uint8_t In(std::uint16_t) override {
    // Bits 6 and 7 always read set. Only bits 0 and 1 (the axes) and bits 4 and 5 (the buttons)
    // vary.
    std::uint8_t v = static_cast<std::uint8_t>(0xC0 | buttons);
    if (never_clear || x_left > 0) v |= 0x01;
    if (never_clear || y_left > 0) v |= 0x02;
    if (x_left > 0) --x_left;
    if (y_left > 0) --y_left;
    return v;
  }
  // A one-shot that still runs is not restarted.
  void Out(std::uint16_t, std::uint8_t) override {
    ++writes;
    // A countdown is reloaded only once it has reached 0, so a write during a running measurement
    // does not lengthen it.
    if (x_left == 0) x_left = x_reads;
    if (y_left == 0) y_left = y_reads;
  }
};

// The cases show JoyX = 255 minus the number of reads that saw the axis bit set. For example, 300
// reads give 255 - 300 = -45, and 585 reads give -330, the centre.
TEST_F(ControlsTest, AxisCountsFromAScriptedPort) {
  ScriptedPort port;
  struct Case {
    int x_reads, y_reads, x, y;
  };
  const Case cases[] = {
      {0, 0, 255, 255},     // both bits already clear at the first read
      {0, 40, 255, 215},    // one axis clear at once keeps 255
      {300, 10, -45, 245},  // each axis stops for good at its first clear read
      {1142, 585, -887, -330},
  };
  for (const Case& c : cases) {
    port.x_reads = c.x_reads;
    port.y_reads = c.y_reads;
    ReadControls();
    EXPECT_EQ(JoyX, c.x) << c.x_reads;
    EXPECT_EQ(JoyY, c.y) << c.y_reads;
  }
}

TEST_F(ControlsTest, PollGivesUpAfterTenThousandPollsAndTheCountStillEnds) {
  ScriptedPort port;
  port.never_clear = true;
  PollJoystickPort();
  // With the bits never clearing, the poll still ends after its bounded number of writes. The
  // following axis count also ends, after more than 10255 reads (255 - reads < -10000).
  EXPECT_EQ(port.writes, 10001);  // 10,000 polls and the start of the measurement
  ReadControls();                 // the axis count is bounded too
  EXPECT_LT(JoyX, -10000);
}

TEST_F(ControlsTest, ButtonsCountWhenAnyPollSawThemDown) {
  ScriptedPort port;
  // Only bit 4 is clear, so button 1 is down. Button 2 and select read released.
  port.buttons = 0x20;  // button 1 down
  ReadControls();
  EXPECT_EQ(JoyFire1, 0);
  EXPECT_EQ(Fire1Button, 0);
  EXPECT_EQ(JoyFire2, 1);
  EXPECT_EQ(SelectPress, 1);
  port.buttons = 0x10;  // button 2 down: the select control
  ReadControls();
  EXPECT_EQ(JoyFire1, 1);
  EXPECT_EQ(JoyFire2, 0);
  EXPECT_EQ(Fire2Button, 0);
  EXPECT_EQ(SelectPress, 0);
  // Button 2 doubles as select. It clears SelectPress and sets SelectRepeat to 2.
  EXPECT_EQ(SelectRepeat, 2);
}

TEST_F(ControlsTest, JoystickRecordingBits) {
  ScriptedPort port;
  KeyboardMode = 0;
  // The calibration is given as counts: centre -330 (585 reads), up-left 234 (21 reads) and
  // down-right -887 (1142 reads). DeriveStickThresholds places the edges and full values from
  // these.
  StickCentreX = -330;
  StickCentreY = -330;
  StickUpLeftX = 234;
  StickUpLeftY = 234;
  StickDownRightX = -887;
  StickDownRightY = -887;
  DeriveStickThresholds();
  std::uint8_t record[4] = {};
  ControlRecord = record;
  ControlRecordSize = 4;
  RecordSwitch = 0;
  struct Frame {
    int x_reads, y_reads;
    std::uint8_t buttons;
  };
  const Frame frames[] = {
      {1142, 1142, 0x20},  // right, down and fire: the special key
      {1142, 585, 0x30},   // right
      {21, 21, 0x10},      // left and up with button 2: select, left, jump
      {585, 585, 0x30},    // centre: nothing
  };
  for (const Frame& f : frames) {
    port.x_reads = f.x_reads;
    port.y_reads = f.y_reads;
    port.buttons = f.buttons;
    ReadControls();
  }
  EXPECT_EQ(RecordLength, 4);
  // Right, down and fire together are recorded as the special key's bit plus fire, not as separate
  // right and down bits.
  EXPECT_EQ(record[0], kBitSpecial | kBitFire);
  EXPECT_EQ(record[1], kBitRight);
  EXPECT_EQ(record[2], kBitSelect | kBitLeft | kBitJump);
  EXPECT_EQ(record[3], 0);
}

TEST_F(ControlsTest, VirtualStickAtItsEndsAndCentre) {
  vpc::StickAttached(true);
  struct Case {
    double x, y;
    int joy_x, joy_y;
  };
  // Smaller counts are further right and down.
  const Case cases[] = {{0.0, 0.0, -330, -330}, {1.0, 1.0, -887, -887}, {-1.0, -1.0, 234, 234}, {1.0, -1.0, -887, 234}};
  for (const Case& c : cases) {
    vpc::SetStick(c.x, c.y);
    ReadControls();
    EXPECT_NEAR(JoyX, c.joy_x, 2) << c.x;
    EXPECT_NEAR(JoyY, c.joy_y, 2) << c.y;
  }
  vpc::SetButton(1, true);
  ReadControls();
  EXPECT_EQ(JoyFire1, 0);
  EXPECT_EQ(Fire1Button, 0);
}

TEST_F(ControlsTest, NoStickAttachedReadsCentredAndReleased) {
  vpc::StickAttached(false);
  // Several reads with no stick attached must keep giving the centre and released buttons.
  for (int i = 0; i < 3; ++i) ReadControls();
  EXPECT_NEAR(JoyX, -330, 2);
  EXPECT_NEAR(JoyY, -330, 2);
  EXPECT_EQ(JoyFire1, 1);
  EXPECT_EQ(JoyFire2, 1);
  ReadJoystick();
  EXPECT_NEAR(JoyX, -330, 2);
}

TEST_F(ControlsTest, ReadJoystickLeavesTheGameButtonsAlone) {
  ScriptedPort port;
  port.buttons = 0x00;  // both down
  port.x_reads = 100;
  port.y_reads = 200;
  Fire1Button = Fire2Button = 1;
  ReadJoystick();
  EXPECT_EQ(JoyFire1, 0);
  EXPECT_EQ(JoyFire2, 0);
  EXPECT_EQ(Fire1Button, 1);
  EXPECT_EQ(Fire2Button, 1);
  // ReadJoystick applies the same formula: 255 - 100 = 155 and 255 - 200 = 55. It sets JoyFire1
  // and JoyFire2 but not the game's Fire1Button and Fire2Button, and it ends with interrupts
  // enabled.
  EXPECT_EQ(JoyX, 155);
  EXPECT_EQ(JoyY, 55);
  EXPECT_TRUE(vpc::InterruptsEnabled());
}

// ---- routines nothing calls in this edition ----

TEST_F(ControlsTest, ShiftFlagsAsAJoystick) {
  struct Case {
    std::uint8_t flags;
    int x, y, fire;
  };
  // The cases poke the BIOS keyboard flag byte at 0040:0017. Bit 0x08 gives x -100, 0x04 gives x
  // +100, 0x01 gives y +100 and 0x02 gives fire; both 0x08 and 0x04 together end the program.
  const Case cases[] = {{0x00, 0, 0, 1}, {0x08, -100, 0, 1}, {0x04, 100, 0, 1}, {0x01, 0, 100, 1}, {0x02, 0, 0, 0}};
  for (const Case& c : cases) {
    vpc::PokeByte(0x40, 0x17, c.flags);
    ReadShiftControls();
    EXPECT_EQ(JoyX, c.x);
    EXPECT_EQ(JoyY, c.y);
    EXPECT_EQ(JoyFire1, c.fire);
  }
  vpc::PokeByte(0x40, 0x17, 0x0C);
  EXPECT_THROW(ReadShiftControls(), vpc::ProgramExit);
}

TEST_F(ControlsTest, MouseAndBiosJoystickWithoutDriversAnswerAbsent) {
  // With no INT 33h handler installed, the mouse reset reports 0. The BIOS joystick routines
  // report -1 and false.
  EXPECT_EQ(MouseReset(), 0);
  EXPECT_EQ(BiosJoystickButtons(), -1);
  int a = 0, b = 0, c = 0, d = 0;
  EXPECT_FALSE(BiosJoystickPosition(&a, &b, &c, &d));
}

TEST_F(ControlsTest, MousePositionLimitsXTo319) {
  // INT 33h function 0 answers AX FFFFh (driver present) with 2 buttons in BX. Function 3 answers
  // button state 1, x 600 in CX and y 100 in DX.
  vpc::SetVect(0x33, [](vpc::Regs& r) {
    if (r.ax() == 0x0000) {
      r.set_ax(0xFFFF);
      r.set_bx(2);
    } else if (r.ax() == 0x0003) {
      r.set_bx(1);
      r.set_cx(600);
      r.set_dx(100);
    }
  });
  EXPECT_EQ(MouseReset(), 1);
  EXPECT_EQ(MouseButtonCount, 2);
  int x = 0, y = 0;
  EXPECT_EQ(MousePosition(&x, &y), 1);
  EXPECT_EQ(x, 319);
  EXPECT_EQ(y, 100);
}

TEST_F(ControlsTest, RawAxisReaders) {
  ScriptedPort port;
  port.x_reads = 77;
  port.y_reads = 33;
  // The raw readers return the count of reads with the axis bit set, without the 255 offset that
  // ReadControls applies.
  EXPECT_EQ(ReadStickAxisX(), 77);
  EXPECT_EQ(ReadStickAxisY(), 33);
}

TEST_F(ControlsTest, DeviationReadersIgnoreReadingsWithinTheirTolerance) {
  ScriptedPort port;
  struct Case {
    int reads, reference, x, y;
  };
  // Inside the tolerance the result is 0; outside it is reads minus reference. X accepts 400..600
  // around 500, and Y accepts 460..540. The last case counts zero reads: 0 - 250 = -250 on both
  // axes.
  const Case cases[] = {
      {500, 500, 0, 0},                           // at the reference
      {600, 500, 0, 100},                         // X tolerates 100 on either side, Y only 40
      {400, 500, 0, -100}, {601, 500, 101, 101},  // just outside both
      {540, 500, 0, 0},                           // the edge of the Y tolerance still counts as rest
      {541, 500, 0, 41},   {459, 500, 0, -41},   {0, 250, -250, -250},  // the axis bit already clear
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.reads << " around " << c.reference);
    port.x_reads = port.y_reads = c.reads;
    EXPECT_EQ(StickDeviationX(c.reference), c.x);
    EXPECT_EQ(StickDeviationY(c.reference), c.y);
  }
}

}  // namespace
