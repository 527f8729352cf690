// The joystick screen of the title menu's control item, also shown once as
// the game starts with an uncalibrated joystick: three stick positions, each
// confirmed with a fire button, give StickCalibration and StickThresholds; a
// test lights the eight directions and both buttons on the picture; a
// three-row menu repeats the test or the calibration, or leaves.
#pragma once

struct JoyRect {
  int left, top, right, bottom;
};

// Directions 1..8 (up, up-right, right, down-right, down, down-left, left,
// up-left) and the two buttons.
JoyRect JoyDirectionRect(int direction);
JoyRect JoyButtonRect(int button);

// The direction the stick shows against StickThresholds, or 0 in the centre;
// -1 when it lies on an edge (neither a direction nor the centre). A
// direction equal to lit does not count (the next one that holds is taken).
int JoyDirectionFor(int x, int y, int lit);

// Darkens the old direction unless it is 0, lights the new one unless it is
// 0; answers the new one.
int JoyDirectionLight(int old_direction, int new_direction);
// Highlights menu row new (1 test, 2 calibrate again, 3 leave) and returns
// row old to normal (rows outside 1..3 are skipped).
void JoyRowHighlight(int new_row, int old_row);

// Until both buttons are held at once (or ESC): lights the direction and the
// buttons. The text areas are restored at the end; the lights stay.
void JoystickTest();

// from_start 0: from the title menu's control item (it returns to the menu);
// 1: as the game starts (it returns without the menu). Leaving clears
// JoystickCalibrationNeeded. ESC during a capture abandons the calibration:
// the old calibration stays, JoystickCalibrationNeeded stays 1, and at the
// game's start the keyboard becomes the control device.
void JoystickCalibration(int from_start);
