/*
 * Holds the live key set and the title-menu choices; each starts as a copy of its load-time value,
 * and ResetControlChoices copies those values back.
 */
#include "frontend/control_keys.h"

const ControlKeySet DefaultControlKeys = {
    {"space", "runter", "links", "rchts", "strg", "alt", "a", "b"},
    {0x39, 0x50, 0x4B, 0x4D, 0x1D, 0x38, 0x1E, 0x1F},
    {32, -80, -75, -77, 1004, 1008, 97, 98},
};

ControlKeySet ControlKeys = DefaultControlKeys;
int ControlDevice = 1;
int JoystickCalibrationNeeded = 1;
int HeroCanDie = 1;

void ResetControlChoices() {
  ControlKeys = DefaultControlKeys;
  ControlDevice = 1;
  JoystickCalibrationNeeded = 1;
  HeroCanDie = 1;
}
