/*
 * Thin wrappers around the machine layer: memory peeks and pokes, video BIOS calls on interrupt
 * 10h, a console line editor built on DOS character input, a DPMI memory query, port access that
 * records its last use, and small file tests. InputLine edits the caller's buffer in place. The
 * two port functions share LastPort and LastPortValue, which ResetRealModeState clears.
 */
#include "platform/realmode.h"

#include <cstring>
#include <memory>

#include "machine/bios.h"
#include "machine/dos.h"
#include "machine/dpmi.h"
#include "machine/interrupts.h"
#include "machine/memory.h"
#include "machine/ports.h"
#include "platform/fatal.h"

int LastPort = 0;
int LastPortValue = 0;

std::uint8_t PeekByte(std::uint16_t segment, std::uint16_t offset) { return vpc::PeekByte(segment, offset); }
std::uint16_t PeekWord(std::uint16_t segment, std::uint16_t offset) { return vpc::PeekWord(segment, offset); }
void PokeByte(std::uint16_t segment, std::uint16_t offset, std::uint8_t value) {
  vpc::PokeByte(segment, offset, value);
}
void PokeWord(std::uint16_t segment, std::uint16_t offset, std::uint16_t value) {
  vpc::PokeWord(segment, offset, value);
}

namespace {

// Loads AX to DX and issues interrupt 10h; any result left in the registers is discarded.
void VideoBios(std::uint16_t ax, std::uint16_t bx, std::uint16_t cx = 0, std::uint16_t dx = 0) {
  vpc::Regs r;
  r.set_ax(ax);
  r.set_bx(bx);
  r.set_cx(cx);
  r.set_dx(dx);
  vpc::Int86(0x10, r);
}

void PrintChar(char c) {
  const char text[2] = {c, '\0'};
  vpc::DosPrint(text);
}

bool Accepted(int key) {
  return (key >= 'A' && key <= 'Z') || (key >= 'a' && key <= 'z') || (key >= '0' && key <= '9') || key == '.';
}

}  // namespace

void ClearTextScreen() {
  VideoBios(0x0600, 0x0200, 0x0000, 0x184F);  // scroll up the whole window, attribute 02h
  VideoBios(0x0200, 0x0000, 0, 0x0000);       // cursor to row 0, column 0 of page 0
}

void ScreenOff() { VideoBios(0x1201, 0x0036); }
void ScreenOn() { VideoBios(0x1200, 0x0036); }

char* InputLine(char* buffer, int maximum) {
  // The length starts from the text already in the buffer, so the buffer must hold a terminated
  // string on entry. If it is already longer than maximum, nothing more is appended, but Backspace
  // still works.
  int length = static_cast<int>(std::strlen(buffer));
  if (length > 0) vpc::DosPrint(buffer);
  for (;;) {
    const int key = vpc::DosGetch();
    // Ctrl-C restores the keyboard vector first and then ends the program with code 0.
    if (key == 3) {
      vpc::DosPrint("\n\r*** ^C - Programm beendet ***\n\r");
      RestoreKeyboardVector();
      vpc::DosTerminate(0);
    }
    if (key == 13) break;
    if (key == 8) {
      if (length > 0) {
        vpc::DosPrint("\b \b");
        buffer[--length] = '\0';
      }
      continue;
    }
    if (key == 0) {  // an extended key: its scan code follows and is ignored
      vpc::DosGetch();
      continue;
    }
    // Keys that are not accepted, and accepted keys once maximum is reached, are dropped without
    // echo.
    if (Accepted(key) && length < maximum) {
      PrintChar(static_cast<char>(key));
      buffer[length++] = static_cast<char>(key);
      buffer[length] = '\0';
    }
  }
  buffer[length] = '\0';
  return buffer + length;
}

void GetFreeMemory(int* largest, int* lockable) {
  std::uint8_t info[48];
  vpc::DpmiFreeMemoryInfo(info);
  std::uint32_t a = 0, b = 0;
  // The first doubleword of the info block gives *largest and the third (bytes 8 to 11) gives
  // *lockable.
  std::memcpy(&a, info, 4);
  std::memcpy(&b, info + 8, 4);
  *largest = static_cast<int>(a);
  *lockable = static_cast<int>(b);
}

int PortRead(int port) {
  LastPort = port;
  LastPortValue = vpc::inp(static_cast<std::uint16_t>(port));
  return LastPortValue;
}

void PortWrite(int port, int value) {
  LastPort = port;
  // Only the low byte is remembered, matching the byte written: 0x1234 records 0x34.
  LastPortValue = value & 0xFF;
  vpc::outp(static_cast<std::uint16_t>(port), static_cast<std::uint8_t>(value));
}

std::uint32_t ResidentDriverRequest(std::uint32_t eax, std::uint32_t ebx, std::uint32_t ecx) {
  vpc::RealModeRegs rm{};
  rm.eax = eax;
  rm.ebx = ebx;
  rm.ecx = ecx;
  // The request goes through DPMI as a simulated real-mode interrupt, and the returned EAX is read
  // from the same register block.
  vpc::DpmiRealModeInt(0x80, rm);
  return rm.eax;
}

namespace {

std::uint32_t BiosTicks() {
  // Joins the two words of the BIOS tick counter, low word first, into one 32-bit count.
  return vpc::PeekWord(vpc::kBiosSeg, vpc::kBdaTicks) |
         (static_cast<std::uint32_t>(vpc::PeekWord(vpc::kBiosSeg, vpc::kBdaTicks + 2)) << 16);
}

}  // namespace

int DiskSpeedTest(const char* name) {
  constexpr long kBytes = 500000;
  // The 500,000-byte block lives on the heap and is freed on every return.
  std::unique_ptr<std::uint8_t[]> block(new std::uint8_t[kBytes]);
  // The timing covers both passes, each with its open, read and close. A failed pass returns -1
  // without a time.
  const std::uint32_t start = BiosTicks();
  for (int pass = 0; pass < 2; ++pass) {
    const int handle = vpc::DosOpen(name, vpc::kDosRead);
    if (handle < 0) return -1;
    const long got = vpc::DosRead(handle, block.get(), kBytes);
    vpc::DosClose(handle);
    if (got != kBytes) return -1;
  }
  return static_cast<int>(BiosTicks() - start);
}

int CurrentDirectoryWritable() {
  constexpr const char* kProbe = "092018vc.qwe";
  // Success of the create is the whole test; the probe file is closed and deleted right away.
  const int handle = vpc::DosCreate(kProbe);
  if (handle < 0) return 0;
  vpc::DosClose(handle);
  vpc::DosDelete(kProbe);
  return 1;
}

void ResetRealModeState() {
  LastPort = 0;
  LastPortValue = 0;
}
