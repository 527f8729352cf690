// DOS console and process services: text output (teletype on the screen and
// the host sink), key input through the keyboard
// BIOS, the time of day from the virtual clock, and terminate.
#include <cstdarg>
#include <cstdio>
#include <string>

#include "machine/clock.h"
#include "machine/dos.h"
#include "machine/dos_internal.h"
#include "machine/interrupts.h"
#include "machine/machine.h"
#include "machine/vga_internal.h"

namespace vpc {
namespace dos {
namespace {

// Scan code of an extended key whose leading 0 was already returned.
int g_pending_scan = -1;

constexpr u16 kZeroFlag = 0x40;

}  // namespace

void ResetConsole() { g_pending_scan = -1; }

}  // namespace dos

using namespace dos;

void DosPrint(const char* text) {
  if (!text || !*text) return;
  std::string s(text);
  for (char ch : s) {
    Regs r;
    r.set_ah(0x0E);
    r.set_al(u8(ch));
    r.set_bh(0);
    Int86(0x10, r);
  }
  if (vga::S().mode != vga::kModeText) vga::ConsolePrintedOffScreen(s);
}

void DosVprintf(const char* format, va_list args) {
  if (!format) return;
  va_list copy;
  va_copy(copy, args);
  int n = std::vsnprintf(nullptr, 0, format, copy);
  va_end(copy);
  if (n <= 0) return;
  std::string text(std::size_t(n) + 1, '\0');
  std::vsnprintf(text.data(), text.size(), format, args);
  text.resize(std::size_t(n));
  DosPrint(text.c_str());
}

void DosPrintf(const char* format, ...) {
  if (!format) return;
  va_list args;
  va_start(args, format);
  DosVprintf(format, args);
  va_end(args);
}

int DosGetch() {
  if (g_pending_scan >= 0) {
    int scan = g_pending_scan;
    g_pending_scan = -1;
    return scan;
  }
  Regs r;
  r.set_ah(0x10);  // the enhanced form, as DOS uses it on enhanced keyboards
  Int86(0x16, r);
  u8 ch = r.al();
  // Extended keys arrive as 0 (grey keys as E0h) with the scan code; the
  // caller sees 0 first and the scan code on the next call.
  if (ch == 0 || (ch == 0xE0 && r.ah() != 0)) {
    g_pending_scan = r.ah();
    return 0;
  }
  return ch;
}

bool DosKbhit() {
  if (g_pending_scan >= 0) return true;
  Regs r;
  r.set_ah(0x11);
  r.flags = kZeroFlag;  // no keyboard service: nothing waiting
  Int86(0x16, r);
  return (r.flags & kZeroFlag) == 0;
}

// The virtual PC is switched on at 12:00:00.00; the time of day follows the
// virtual clock and wraps at midnight. The wall clock is never read.
DosTime DosGetTime() {
  constexpr Nanos kDay = 24 * 3600 * kSecond;
  Nanos now = Now();
  if (now < 0) now = 0;
  Nanos t = (12 * 3600 * kSecond + now % kDay) % kDay;
  DosTime time;
  time.hour = u8(t / (3600 * kSecond));
  time.minute = u8(t / (60 * kSecond) % 60);
  time.second = u8(t / kSecond % 60);
  time.hundredths = u8(t % kSecond / (10 * kMilli));
  return time;
}

void DosTerminate(int code) { throw ProgramExit{code}; }

}  // namespace vpc
