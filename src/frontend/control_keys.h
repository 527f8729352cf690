// The eight controls of the key set-up and the choices of the title menu that
// reach the game through the start sequences: the keys, the control device
// and whether the hero can die.
#pragma once
#include <cstdint>

constexpr int kControlCount = 8;  // jump, down, left, right, fire, select, special, eighth
constexpr int kControlNameBytes = 8;

// Three parallel arrays: the names shown in the key set-up's list, the scan
// codes the game's keyboard handler compares, and the key identifiers (the
// character code, the negated second code of an extended key, or 1000 plus
// the BIOS shift-state bits 0..3).
struct ControlKeySet {
  char names[kControlCount][kControlNameBytes];
  std::uint8_t scanCodes[kControlCount];
  int keyIds[kControlCount];
};

extern ControlKeySet ControlKeys;
extern const ControlKeySet DefaultControlKeys;

// 1 keyboard, 2 joystick.
extern int ControlDevice;
// 1 until the joystick is calibrated in this run.
extern int JoystickCalibrationNeeded;
// 1 at load; the code-entry screen sets 0 (the game's invincibility switch).
extern int HeroCanDie;

// Load-time values of the above.
void ResetControlChoices();
