/*
 * Drives the emulated keyboard from key events to programs. Scan codes queue in the controller
 * behind port 0x60, each raises IRQ1 through vector 9, and the BIOS handler fills the ring that
 * int 16h serves. The fixture installs a game-style vector 9 handler that records every byte with
 * its virtual time and then chains to the saved BIOS handler, so tests can check both the raw byte
 * stream and the BIOS results. Cases cover extended codes, byte pacing, the German layout, shift
 * and lock flags, typematic repeat, and a full ring.
 */
#include <gtest/gtest.h>

#include <vector>

#include "machine/bios.h"
#include "machine/clock.h"
#include "machine/interrupts.h"
#include "machine/keyboard.h"
#include "machine/memory.h"
#include "machine/ports.h"
#include "machine/retrace.h"
#include "test_util.h"

using namespace vpc;

namespace {

// One byte the handler read from port 0x60, with the virtual time of the read.
struct Seen {
  u8 byte;
  Nanos at;
};
std::vector<Seen> g_seen;
// The BIOS vector 9 handler, saved in SetUp before it is replaced.
IntHandler g_bios9 = nullptr;

// A game-style keyboard handler: reads the byte, then chains to the BIOS.
void GameKeyboardHandler(Regs& r) {
  // The BIOS handler reads port 0x60 again after this. It gets the same byte, because a read of an
  // empty buffer returns the last byte.
  g_seen.push_back({inp(0x60), Now()});
  g_bios9(r);
}

// Idles until virtual time has advanced by d, so pending key bytes and interrupts are delivered.
void RunFor(Nanos d) {
  Nanos end = Now() + d;
  while (Now() < end) Idle();
}

// int 16h AH=00h waits for a key and removes it, giving the scan code in AH and the character in
// AL.
u16 ReadKey() {
  Regs r;
  r.set_ah(0x00);
  Int86(0x16, r);
  return r.ax();
}

// int 16h AH=01h leaves the key in the ring. The zero flag (0x40) set means the ring is empty, and
// the word is stored either way.
bool PeekKey(u16* word) {
  Regs r;
  r.set_ah(0x01);
  Int86(0x16, r);
  *word = r.ax();
  return !(r.flags & 0x40);
}

// Make and break are queued back to back with no virtual time between them; the controller paces
// the bytes.
void Press(u16 key) {
  KeyEvent(key, true);
  KeyEvent(key, false);
}

struct KeyboardTest : ::testing::Test {
  testutil::MachineFixture fx;
  // Runs after the fixture is built, so vector 9 still holds the BIOS handler when it is saved.
  void SetUp() override {
    g_seen.clear();
    g_bios9 = GetVect(9);
    SetVect(9, GameKeyboardHandler);
  }
};

TEST_F(KeyboardTest, KeyReachesVector9ThroughIrq1AndTheBiosRing) {
  KeyEvent(0x15, true);  // the key right of T: Z on a German board
  RunFor(5 * kMilli);
  KeyEvent(0x15, false);
  RunFor(5 * kMilli);
  ASSERT_EQ(g_seen.size(), 2u);
  EXPECT_EQ(g_seen[0].byte, 0x15);
  EXPECT_EQ(g_seen[1].byte, 0x95) << "break = make + 80h";
  EXPECT_EQ(IrqCount(1), 2u);
  EXPECT_EQ(PicInService(), 0) << "the BIOS handler sent the end-of-interrupt";
  u16 w = 0;
  ASSERT_TRUE(PeekKey(&w));
  // The scan code sits in the high byte and the character in the low byte. 'z' comes from the
  // German layout.
  EXPECT_EQ(w, 0x1500 | 'z');
  EXPECT_EQ(ReadKey(), 0x1500 | 'z');
  EXPECT_FALSE(PeekKey(&w)) << "taken by 00h";
}

TEST_F(KeyboardTest, ExtendedKeyArrivesAsTwoBytesOneIrqEachAfterTheRead) {
  KeyEvent(0xE048, true);
  RunFor(5 * kMilli);
  ASSERT_EQ(g_seen.size(), 2u);
  EXPECT_EQ(g_seen[0].byte, 0xE0);
  EXPECT_EQ(g_seen[1].byte, 0x48);
  // The second byte follows the first by at least the byte gap and by less than 20 us more.
  EXPECT_GE(g_seen[1].at - g_seen[0].at, kKeyboardByteGap);
  EXPECT_LT(g_seen[1].at - g_seen[0].at, kKeyboardByteGap + 20 * kMicro);
  // The ring keeps the enhanced form; the old service gives character 0.
  EXPECT_EQ(PeekWord(kBiosSeg, kBdaKbdRing), 0x48E0);
  // The old service turns the E0h marker byte into character 0.
  EXPECT_EQ(ReadKey(), 0x4800);
}

TEST_F(KeyboardTest, CtrlAndAltWithTheCursorKeysGiveTheEnhancedCodes) {
  struct Case {
    const char* what;
    u16 modifier, key;
    u16 stored;    // the word in the ring, 0 = no key
    u16 old_form;  // what 00h gives, 0 = skipped there
  };
  // A stored value of 0 means no key reaches the ring; an old_form of 0 means service 00h skips
  // the key.
  const Case cases[] = {
      {"Ctrl+grey Up", 0x1D, 0xE048, 0x8DE0, 0},
      {"Ctrl+grey Down", 0x1D, 0xE050, 0x91E0, 0},
      {"Ctrl+grey Right", 0x1D, 0xE04D, 0x74E0, 0x7400},
      {"Ctrl+keypad Left", 0x1D, 0x4B, 0x7300, 0x7300},
      {"Alt+grey Up", 0x38, 0xE048, 0x9800, 0},
      {"Alt+grey Left", 0x38, 0xE04B, 0x9B00, 0},
      {"Alt+keypad Up", 0x38, 0x48, 0, 0},  // Alt with the keypad enters character codes
      {"grey Up alone", 0, 0xE048, 0x48E0, 0x4800},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.modifier != 0) KeyEvent(c.modifier, true);
    Press(c.key);
    if (c.modifier != 0) KeyEvent(c.modifier, false);
    RunFor(20 * kMilli);
    Regs r;
    r.set_ah(0x11);
    Int86(0x16, r);
    if (c.stored == 0) {
      // The zero flag set here means the ring stayed empty.
      EXPECT_TRUE(r.flags & 0x40);
      continue;
    }
    ASSERT_FALSE(r.flags & 0x40);
    EXPECT_EQ(r.ax(), c.stored);
    u16 w = 0;
    if (c.old_form == 0) {
      EXPECT_FALSE(PeekKey(&w));  // skipped (and taken) by the old service
    } else {
      EXPECT_EQ(ReadKey(), c.old_form);
    }
  }
  // 10h takes the key in its enhanced form.
  KeyEvent(0x38, true);
  Press(0xE050);
  KeyEvent(0x38, false);
  RunFor(20 * kMilli);
  Regs r;
  r.set_ah(0x10);
  Int86(0x16, r);
  // Alt with grey Down stores scan code A0h with character 0.
  EXPECT_EQ(r.ax(), 0xA000);
  u16 w = 0;
  EXPECT_FALSE(PeekKey(&w));
}

TEST_F(KeyboardTest, NextByteWaitsUntilPort60IsRead) {
  // The handler only sends the end-of-interrupt, so the first byte stays in the output buffer.
  SetVect(9, [](Regs&) { outp(0x20, 0x20); });  // acknowledges without reading
  KeyEvent(0x1E, true);
  KeyEvent(0x1E, false);
  RunFor(10 * kMilli);
  // The break code cannot raise a second IRQ until the make code has been read.
  EXPECT_EQ(IrqCount(1), 1u);
  EXPECT_EQ(inp(0x64) & 1, 1) << "output buffer full";
  EXPECT_EQ(KeyboardQueued(), 1u);
  EXPECT_EQ(inp(0x60), 0x1E);
  EXPECT_EQ(inp(0x64) & 1, 0);
  // Once port 0x60 has been read, the queued break code arrives and raises the next IRQ within 2
  // ms.
  RunFor(2 * kMilli);
  EXPECT_EQ(IrqCount(1), 2u);
  EXPECT_EQ(inp(0x60), 0x9E);
  EXPECT_EQ(inp(0x60), 0x9E) << "an empty buffer reads the last byte again";
}

// German layout, code page 437, through int 16h 00h.
struct LayoutCase {
  const char* what;
  // Pressed in order before the key and released after it.
  std::vector<u16> held;  // keys held around the press
  u16 key;
  u16 expect;
};

TEST_F(KeyboardTest, GermanLayoutCharacters) {
  const LayoutCase cases[] = {
      {"y position gives z", {}, 0x15, 0x1500 | 'z'},
      {"z position gives y", {}, 0x2C, 0x2C00 | 'y'},
      {"sharp s", {}, 0x0C, 0x0C00 | 225},
      {"u umlaut", {}, 0x1A, 0x1A00 | 129},
      {"o umlaut", {}, 0x27, 0x2700 | 148},
      {"a umlaut", {}, 0x28, 0x2800 | 132},
      {"shift u umlaut", {0x2A}, 0x1A, 0x1A00 | 154},
      {"shift 7 is slash", {0x2A}, 0x08, 0x0800 | '/'},
      {"shift 0 is equals", {0x36}, 0x0B, 0x0B00 | '='},
      {"shift 2 is quote", {0x2A}, 0x03, 0x0300 | '"'},
      {"shift sharp s is question mark", {0x2A}, 0x0C, 0x0C00 | '?'},
      {"hash key", {}, 0x2B, 0x2B00 | '#'},
      {"plus key", {}, 0x1B, 0x1B00 | '+'},
      {"extra key less-than", {}, 0x56, 0x5600 | '<'},
      {"shift extra key greater-than", {0x2A}, 0x56, 0x5600 | '>'},
      {"AltGr q is at", {0xE038}, 0x10, 0x1000 | '@'},
      {"AltGr extra key is bar", {0xE038}, 0x56, 0x5600 | '|'},
      {"Ctrl-C", {0x1D}, 0x2E, 0x2E03},
      {"right Ctrl-C", {0xE01D}, 0x2E, 0x2E03},
      {"Alt-A", {0x38}, 0x1E, 0x1E00},
      {"F1", {}, 0x3B, 0x3B00},
      {"shift F1", {0x2A}, 0x3B, 0x5400},
      {"enter", {}, 0x1C, 0x1C0D},
      {"keypad enter", {}, 0xE01C, 0x1C0D},
      {"keypad slash", {}, 0xE035, 0x3500 | '/'},
      {"grey down", {}, 0xE050, 0x5000},
      {"keypad 8 without Num Lock", {}, 0x48, 0x4800},
      {"keypad minus", {}, 0x4A, 0x4A00 | '-'},
      {"escape", {}, 0x01, 0x011B},
      {"space", {}, 0x39, 0x3920},
  };
  for (const LayoutCase& c : cases) {
    for (u16 k : c.held) KeyEvent(k, true);
    Press(c.key);
    for (u16 k : c.held) KeyEvent(k, false);
    RunFor(20 * kMilli);
    u16 w = 0;
    ASSERT_TRUE(PeekKey(&w)) << c.what;
    EXPECT_EQ(ReadKey(), c.expect) << c.what << std::hex << " got " << w;
    // Each case must leave the ring empty, so the next case starts clean.
    EXPECT_FALSE(PeekKey(&w)) << c.what << ": one key only";
  }
}

TEST_F(KeyboardTest, LocksToggleOnPress) {
  Press(0x3A);  // Caps Lock
  Press(0x1E);
  Press(0x45);  // Num Lock
  Press(0x48);
  RunFor(30 * kMilli);
  EXPECT_EQ(ReadKey(), 0x1E00 | 'A');
  EXPECT_EQ(ReadKey(), 0x4800 | '8');
  Regs r;
  r.set_ah(0x02);
  Int86(0x16, r);
  // 0x60 has bits 5 and 6 set, Num Lock and Caps Lock, both toggled on.
  EXPECT_EQ(r.al(), 0x60);
}

TEST_F(KeyboardTest, ShiftFlagsFollowHeldKeys) {
  auto flags = [] {
    Regs r;
    r.set_ah(0x02);
    Int86(0x16, r);
    return r.al();
  };
  KeyEvent(0x2A, true);
  KeyEvent(0xE01D, true);
  RunFor(10 * kMilli);
  // Right Ctrl (E0h 1Dh) sets the same Ctrl bit 0x04 as left Ctrl; bit 0x02 is the left Shift.
  EXPECT_EQ(flags(), 0x02 | 0x04);
  EXPECT_EQ(PeekByte(kBiosSeg, kBdaShiftFlags), 0x06);
  KeyEvent(0x38, true);
  KeyEvent(0x2A, false);
  RunFor(10 * kMilli);
  EXPECT_EQ(flags(), 0x04 | 0x08);
  KeyEvent(0xE01D, false);
  KeyEvent(0x38, false);
  RunFor(10 * kMilli);
  EXPECT_EQ(flags(), 0);
}

// Host sink that presses the key when the retrace numbered `at` is reported.
struct KeyAtRetrace : HostSink {
  std::uint64_t at;
  u16 key;
  KeyAtRetrace(std::uint64_t n, u16 k) : at(n), key(k) {}
  void OnRetrace(std::uint64_t n) override {
    if (n == at) Press(key);
  }
};

TEST_F(KeyboardTest, ReadWaitsForAKeyWithInterruptsEnabled) {
  KeyAtRetrace sink(5, 0x1C);
  SetHostSink(&sink);
  Cli();
  // Called with interrupts disabled, yet the key pressed at retrace 5 still arrives. The wait
  // therefore runs with interrupts enabled.
  u16 w = ReadKey();
  EXPECT_FALSE(InterruptsEnabled()) << "the caller's interrupt flag is restored";
  Sti();
  SetHostSink(nullptr);
  EXPECT_EQ(w, 0x1C0D);
  EXPECT_EQ(RetraceCount(), 5u) << "returned right after the key came";
}

TEST_F(KeyboardTest, TypematicAfterRateCommand) {
  Regs r;
  r.set_ax(0x0305);
  // BH selects the delay and BL the repeat rate.
  r.set_bx(0x030F);  // 1000 ms, 8 a second
  Int86(0x16, r);
  EXPECT_EQ(KeyboardRepeatDelay(), 1000 * kMilli);
  EXPECT_EQ(KeyboardRepeatPeriod(), 125 * kMilli);

  Nanos t0 = Now();
  KeyEvent(0x1E, true);
  RunFor(2000 * kMilli + kMilli);
  KeyEvent(0x1E, false);
  RunFor(10 * kMilli);
  // Make at once, repeats at 1000, 1125, ... 2000 ms, then the break.
  ASSERT_EQ(g_seen.size(), 1u + 9u + 1u);
  for (std::size_t i = 0; i + 1 < g_seen.size(); ++i) {
    EXPECT_EQ(g_seen[i].byte, 0x1E);
    Nanos expect = i == 0 ? 0 : 1000 * kMilli + Nanos(i - 1) * 125 * kMilli;
    EXPECT_NEAR(double(g_seen[i].at - t0), double(expect), double(20 * kMicro)) << "byte " << i;
  }
  EXPECT_EQ(g_seen.back().byte, 0x9E);
  int keys = 0;
  u16 w;
  while (PeekKey(&w)) {
    EXPECT_EQ(ReadKey(), 0x1E00 | 'a');
    ++keys;
  }
  // The make and all 9 repeats each store a key; the break stores none.
  EXPECT_EQ(keys, 10);
}

TEST_F(KeyboardTest, TypematicTable) {
  struct Case {
    u8 delay, rate;
    Nanos first, period;
  };
  // The delay steps by 250 ms for each BH value from 0 to 3; each case checks one rate code
  // against its period.
  const Case cases[] = {
      {0, 0x00, 250 * kMilli, kSecond / 30},
      {1, 0x0B, 500 * kMilli, 22 * kSecond / 240},  // the power-on setting
      {2, 0x14, 750 * kMilli, 200 * kMilli},
      {3, 0x1F, 1000 * kMilli, 500 * kMilli},
  };
  EXPECT_EQ(KeyboardRepeatDelay(), 500 * kMilli) << "power-on delay";
  EXPECT_EQ(KeyboardRepeatPeriod(), 22 * kSecond / 240) << "power-on rate 10.9/s";
  for (const Case& c : cases) {
    Regs r;
    r.set_ax(0x0305);
    r.set_bh(c.delay);
    r.set_bl(c.rate);
    Int86(0x16, r);
    EXPECT_EQ(KeyboardRepeatDelay(), c.first);
    EXPECT_EQ(KeyboardRepeatPeriod(), c.period);
  }
}

TEST_F(KeyboardTest, RepeatStopsWhenAnotherKeyIsPressedAndReleased) {
  KeyEvent(0x1E, true);
  // 100 ms is shorter than the 500 ms power-on delay, so A gives only its make before S is
  // pressed.
  RunFor(100 * kMilli);
  KeyEvent(0x1F, true);  // S takes over the repeat
  RunFor(100 * kMilli);
  KeyEvent(0x1F, false);
  // A is still held through this whole stretch, but repeating stopped with S and does not return
  // to A.
  RunFor(1500 * kMilli);
  auto count = [](u8 byte) {
    int n = 0;
    for (const Seen& s : g_seen) n += s.byte == byte;
    return n;
  };
  EXPECT_EQ(count(0x1E), 1) << "A does not repeat again after S took over";
  EXPECT_EQ(count(0x1F), 1);
  EXPECT_EQ(count(0x9F), 1);
  // Releases A so the key is not left held.
  KeyEvent(0x1E, false);
}

TEST_F(KeyboardTest, FullRingDropsKeysQuietly) {
  // Each press gets 5 ms so its bytes and IRQs are handled before the next one.
  for (int i = 0; i < 20; ++i) {
    Press(0x1E);
    RunFor(5 * kMilli);
  }
  int keys = 0;
  u16 w;
  while (PeekKey(&w)) {
    ReadKey();
    ++keys;
  }
  // Of 20 presses only 15 fit in the ring; the rest are dropped without any error showing here.
  EXPECT_EQ(keys, 15);
}

}  // namespace
