// The fatal stop every part of the game shares: the keyboard vector is put
// back, the screen returns to text mode 3, the message is printed and the
// program ends. A fatal stop ends with exit code 1 so that a failure never
// reports success.
#pragma once
#include "machine/interrupts.h"

// The previous interrupt 9 handler, saved when the game's keyboard handler
// is installed; null while it is not installed.
extern vpc::IntHandler OldKeyboardVector;

// Restores interrupt 9 from OldKeyboardVector when the handler is installed.
void RestoreKeyboardVector();

// Restores the keyboard vector, sets text mode 3, prints the message
// (printf-style, "\n\r" line ends as given) and ends the program.
[[noreturn]] void FatalStop(const char* format, ...) __attribute__((format(printf, 1, 2)));

// The same with no message (an exhausted heap stops silently).
[[noreturn]] void FatalStopSilent();
