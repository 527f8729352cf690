// Control reading: once per frame the key flags of the keyboard handler, the
// game-port joystick or a recorded replay become one virtual joystick in
// joystick-count scale, VirtualStick, which the hero control, the extras and
// the level scripts read. Also the joystick reader of the set-up screens and
// the input routines that nothing calls in this edition (mouse driver
// wrappers, raw axis and deviation readers, the shift-flag reader, the BIOS
// joystick service).
#pragma once
#include <cstdint>

// VirtualStick: JoyX smaller is further right, JoyY larger is further up
// (jump); JoyFire1 and JoyFire2 are 0 while pressed.
extern int JoyX;
extern int JoyY;
extern int JoyFire1;
extern int JoyFire2;
// The buttons as the hero control reads them, 0 = pressed.
extern int Fire1Button;
extern int Fire2Button;
// 0 = select is active this frame; SelectRepeat counts frames down.
extern int SelectPress;
extern int SelectRepeat;

// StickCalibration: raw readings of the centre, upper left and lower right.
extern int StickCentreX;
extern int StickCentreY;
extern int StickUpLeftX;
extern int StickUpLeftY;
extern int StickDownRightX;
extern int StickDownRightY;
extern int StickDivisor;  // 5

// StickThresholds, derived from the calibration. Right when JoyX <
// StickRightEdge, left when JoyX > StickLeftEdge, up when JoyY > StickUpEdge,
// down when JoyY < StickDownEdge; a value on an edge is rest.
extern int StickRightEdge;
extern int StickRightRest;
extern int StickRightFull;
extern int StickLeftEdge;
extern int StickLeftRest;
extern int StickLeftFull;
extern int StickUpEdge;
extern int StickUpFull;
extern int StickDownEdge;
extern int StickDownFull;

// 1 = the keyboard steers, otherwise the joystick.
extern int KeyboardMode;
// The start sequences set 4 before every game.
extern int ControlType;

// Control recording and replay: one ControlBits byte per frame. 0 switches
// recording / replay on; both are 1 (off) in this edition. ControlRecord is
// the buffer of CommonTable entry 17 and ControlRecordSize its capacity;
// nothing reads or writes outside it.
extern std::uint8_t* ControlRecord;
extern int ControlRecordSize;
extern int RecordLength;
extern int AktRecordStep;
extern int RecordSwitch;
extern int ReplaySwitch;

// ControlBits: bit i stands for key i of KeyCodes.
constexpr int kBitRight = 0x01;
constexpr int kBitLeft = 0x02;
constexpr int kBitJump = 0x04;
constexpr int kBitDown = 0x08;
constexpr int kBitFire = 0x10;
constexpr int kBitSelect = 0x20;
constexpr int kBitSpecial = 0x40;

// Once per frame: replay, keyboard or joystick (the first that applies).
// Returns 0.
int ReadControls();

// Derives StickThresholds from StickCalibration and StickDivisor.
void DeriveStickThresholds();

// While KeyboardMode is 1: the fixed calibration of the keyboard (centre
// -330/-298, upper left 234/236, lower right -887/-809) and its thresholds.
void SetKeyboardStickLimits();

// Reads both buttons (pressed when any poll saw them down) while the axis
// timers of the previous measurement run out (at most 10,000 polls), then
// starts a new measurement.
void PollJoystickPort();

// The set-up screens' reading: buttons into JoyFire1/JoyFire2, axis counts
// into JoyX/JoyY; interrupts stay enabled.
void ReadJoystick();

// The game state's control values (a new game): Fire1Button, Fire2Button,
// SelectPress 1, SelectRepeat 0, RecordSwitch and ReplaySwitch 1,
// RecordLength and AktRecordStep 0.
void ResetControlGameState();
// Every value of this group at load (the above, VirtualStick, calibration,
// thresholds, KeyboardMode, ControlType, the record buffer).
void ResetControls();

// ---- not called in this edition ----

// Mouse driver (interrupt 33h). MouseReset answers 1 when a driver is
// present and stores its button count in MouseButtonCount.
extern int MouseButtonCount;
int MouseReset();
void MouseShow();
void MouseHide();
// Position (x limited to 319) and the button bits.
int MousePosition(int* x, int* y);
int MouseButtons();
// Motion counters since the last call.
void MouseMotion(int* dx, int* dy);
void MouseSetPosition(int x, int y);
void MouseSetRange(int x_min, int x_max, int y_min, int y_max);

// Raw single-axis counts of port 201h (reads until the axis bit clears).
int ReadStickAxisX();
int ReadStickAxisY();

// Single-axis deviation from a reference reading: 0 while the raw count lies
// within the tolerance (100 for X, 40 for Y), else count - reference (signed,
// in the raw readers' scale, which fits the raw readers they build on).
int StickDeviationX(int reference);
int StickDeviationY(int reference);

// BIOS shift flags as a joystick: Alt gives JoyX -100, Ctrl JoyX 100, right
// Shift JoyY 100, left Shift JoyFire1 0; Ctrl and Alt together end the
// program in text mode.
void ReadShiftControls();

// BIOS joystick service (interrupt 15h, function 84h). The buttons as four
// bits (set = pressed), -1 when the service refuses; the positions of
// both sticks, false when it refuses.
int BiosJoystickButtons();
bool BiosJoystickPosition(int* ax, int* ay, int* bx, int* by);
// Prints positions and buttons until a key is waiting.
void BiosJoystickMonitor();
