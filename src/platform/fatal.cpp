/*
 * Puts back interrupt 9 and text mode 3 before ending the program, either after printing a
 * printf-style message or silently; both paths exit with code 1.
 */
#include "platform/fatal.h"

#include <cstdarg>

#include "machine/dos.h"

vpc::IntHandler OldKeyboardVector = nullptr;

void RestoreKeyboardVector() {
  // Clearing the saved vector makes any later call do nothing.
  if (OldKeyboardVector) {
    vpc::SetVect(9, OldKeyboardVector);
    OldKeyboardVector = nullptr;
  }
}

namespace {
void TextMode3() {
  vpc::Regs r;
  r.set_ax(0x0003);
  vpc::Int86(0x10, r);
}
}  // namespace

void FatalStop(const char* format, ...) {
  RestoreKeyboardVector();
  TextMode3();
  va_list args;
  va_start(args, format);
  vpc::DosVprintf(format, args);
  va_end(args);
  vpc::DosTerminate(1);
}

void FatalStopSilent() {
  RestoreKeyboardVector();
  TextMode3();
  vpc::DosTerminate(1);
}
