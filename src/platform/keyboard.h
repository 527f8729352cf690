// The game's keyboard interrupt handler: one flag per game key, kept from the
// scan codes of IRQ 1, with Esc ending the running game. The BIOS handler is
// chained, so keys still reach the BIOS keyboard buffer.
#pragma once
#include "machine/interrupts.h"

constexpr int kGameKeys = 7;
// Indexes into KeyCodes and KeyFlags.
constexpr int kKeyRight = 0;
constexpr int kKeyLeft = 1;
constexpr int kKeyJump = 2;
constexpr int kKeyDown = 3;
constexpr int kKeyFire = 4;
constexpr int kKeySelect = 5;
constexpr int kKeySpecial = 6;

// Make codes of the game keys: right, left, jump, down, fire, select,
// special. At load: cursor right, cursor left, space, cursor down, Ctrl, Alt, A.
extern int KeyCodes[kGameKeys];
// 0 while the key is held, 1 while released.
extern int KeyFlags[kGameKeys];
// The last byte read from the keyboard port.
extern int LastScanCode;
// The handler's re-entry guard: 0 while it runs.
extern int KeyboardArmed;

// The interrupt 9 handler.
void KeyboardInterrupt(vpc::Regs& r);

// Saves the current interrupt 9 handler in OldKeyboardVector and installs
// KeyboardInterrupt; does nothing when it is installed already. Removed again
// by RestoreKeyboardVector (fatal.h).
void InstallKeyboardInterrupt();

// Empties the BIOS keyboard buffer (head word copied into the tail word).
void FlushBiosKeyBuffer();

// Marks all seven game keys released.
void ReleaseAllKeys();

// Load-time values of KeyCodes, KeyFlags, LastScanCode and KeyboardArmed.
void ResetKeyboardState();
