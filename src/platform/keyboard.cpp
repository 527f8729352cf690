/*
 * Keeps one held/released flag per game key from the scan codes of IRQ 1 and ends the running game
 * on Esc. KeyboardInterrupt compares each byte with KeyCodes: a make code sets the flag to 0, and
 * the same code plus 0x80 sets it to 1. It then chains to the handler saved by
 * InstallKeyboardInterrupt.
 */
#include "platform/keyboard.h"

#include "machine/bios.h"
#include "machine/memory.h"
#include "machine/ports.h"
#include "platform/fatal.h"
#include "platform/game_flags.h"

namespace {
constexpr int kDefaultKeyCodes[kGameKeys] = {0x4D, 0x4B, 0x39, 0x50, 0x1D, 0x38, 0x1E};
constexpr int kEscMake = 0x01;
constexpr int kBreakBit = 0x80;
}  // namespace

int KeyCodes[kGameKeys] = {0x4D, 0x4B, 0x39, 0x50, 0x1D, 0x38, 0x1E};
int KeyFlags[kGameKeys] = {1, 1, 1, 1, 1, 1, 1};
int LastScanCode = 0;
int KeyboardArmed = 1;

void FlushBiosKeyBuffer() {
  vpc::PokeWord(vpc::kBiosSeg, vpc::kBdaKbdTail, vpc::PeekWord(vpc::kBiosSeg, vpc::kBdaKbdHead));
}

void KeyboardInterrupt(vpc::Regs& r) {
  if (KeyboardArmed == 0) {  // re-entered: acknowledge only
    vpc::outp(0x20, 0x20);
    return;
  }
  KeyboardArmed = 0;
  vpc::Cli();
  FlushBiosKeyBuffer();
  LastScanCode = vpc::inp(0x60);
  // Clearing NotAborted tells RunGame the game was aborted.
  if (LastScanCode == kEscMake) {
    LevelRunning = 0;
    NotAborted = 0;
  }
  for (int i = 0; i < kGameKeys; ++i) {
    // Both codes are compared for every key, so a scan code shared by two entries updates both.
    if (LastScanCode == KeyCodes[i]) KeyFlags[i] = 0;
    if (LastScanCode == KeyCodes[i] + kBreakBit) KeyFlags[i] = 1;
  }
  vpc::Sti();
  KeyboardArmed = 1;
  if (OldKeyboardVector) OldKeyboardVector(r);  // acknowledges the interrupt and buffers the key
  else vpc::outp(0x20, 0x20);                   // called without a saved handler: acknowledge here
}

void InstallKeyboardInterrupt() {
  // Without this check, a second install would save KeyboardInterrupt as its own old vector and
  // chain to itself.
  if (vpc::GetVect(9) == KeyboardInterrupt) return;
  OldKeyboardVector = vpc::GetVect(9);
  vpc::SetVect(9, KeyboardInterrupt);
}

void ReleaseAllKeys() {
  for (int& flag : KeyFlags) flag = 1;
}

void ResetKeyboardState() {
  for (int i = 0; i < kGameKeys; ++i) KeyCodes[i] = kDefaultKeyCodes[i];
  ReleaseAllKeys();
  LastScanCode = 0;
  KeyboardArmed = 1;
}
