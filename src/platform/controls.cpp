/*
 * Turns the keyboard handler's key flags, the game port or a recorded byte stream into one virtual
 * joystick, once per frame. ReadControls picks replay first (ReplaySwitch 0), then keyboard
 * (KeyboardMode 1), else the joystick. The keyboard and joystick paths each append one ControlBits
 * byte per frame while RecordSwitch is 0, and replay turns those bytes back into KeyFlags and runs
 * the same keyboard mapping. The keyboard path writes the threshold values themselves, so
 * SetKeyboardStickLimits or DeriveStickThresholds must run first; otherwise every threshold is
 * still 0.
 */
#include "platform/controls.h"

#include "machine/bios.h"
#include "machine/clock.h"
#include "machine/dos.h"
#include "machine/interrupts.h"
#include "machine/memory.h"
#include "machine/ports.h"
#include "platform/fatal.h"
#include "platform/game_flags.h"
#include "platform/keyboard.h"

int JoyX = 0;
int JoyY = 0;
// Buttons start at 1, which means released.
int JoyFire1 = 1;
int JoyFire2 = 1;
int Fire1Button = 1;
int Fire2Button = 1;
int SelectPress = 1;
int SelectRepeat = 0;

int StickCentreX = 0;
int StickCentreY = 0;
int StickUpLeftX = 0;
int StickUpLeftY = 0;
int StickDownRightX = 0;
int StickDownRightY = 0;
int StickDivisor = 5;

int StickRightEdge = 0;
int StickRightRest = 0;
int StickRightFull = 0;
int StickLeftEdge = 0;
int StickLeftRest = 0;
int StickLeftFull = 0;
int StickUpEdge = 0;
int StickUpFull = 0;
int StickDownEdge = 0;
int StickDownFull = 0;

int KeyboardMode = 0;
int ControlType = 0;

std::uint8_t* ControlRecord = nullptr;
int ControlRecordSize = 0;
int RecordLength = 0;
int AktRecordStep = 0;
int RecordSwitch = 1;
int ReplaySwitch = 1;

int MouseButtonCount = 0;

namespace {

constexpr std::uint16_t kGamePort = 0x201;
// Bounds only the button-polling loop of PollJoystickPort.
constexpr int kPollLimit = 10000;
// The axis counts have no time-out of their own: an axis stops when its
// one-shot expires (with no stick attached the game port expires at the
// centre). This bound only keeps a port that never clears from hanging the
// program; it lies far beyond any real reading.
constexpr int kAxisReadLimit = 100000;

// KeyFlags holds 0 while a key is down.
bool Held(int key) { return KeyFlags[key] == 0; }

// Keyboard flags to VirtualStick (right wins over left, jump over down; the
// special key is right, down and fire at once).
void MapKeyFlags() {
  // With the keyboard calibration, rest is StickLeftRest = 122. That is neither above
  // StickLeftEdge (122) nor below StickRightEdge (-776), so it reads as neither left nor right.
  if (Held(kKeyRight)) JoyX = StickRightFull;
  else if (Held(kKeyLeft)) JoyX = StickLeftFull;
  else JoyX = StickLeftRest;

  // Rest is StickUpEdge (130), which lies on the up edge and above StickDownEdge (-707), so it
  // reads as neither up nor down.
  if (Held(kKeyJump)) JoyY = StickUpFull;
  else if (Held(kKeyDown)) JoyY = StickDownFull;
  else JoyY = StickUpEdge;

  // After a press, SelectPress stays 0 for the next two frames whatever the key does, and the key
  // is tested again on the third.
  if (SelectRepeat > 0) {
    --SelectRepeat;
  } else if (Held(kKeySelect)) {
    SelectPress = 0;
    SelectRepeat = 2;
  } else {
    SelectPress = 1;
  }

  if (Held(kKeyFire)) {
    JoyFire1 = 0;
    Fire1Button = 0;
  } else {
    JoyFire1 = 1;
    Fire1Button = 1;
  }

  // Tested last, so the special key overrides the direction and fire chosen above.
  if (Held(kKeySpecial)) {
    JoyX = StickRightFull;
    JoyY = StickDownFull;
    JoyFire1 = 0;
    Fire1Button = 0;
  }
}

// Recording simply stops once the buffer is full or absent.
bool RecordSlotFree() { return ControlRecord && RecordLength >= 0 && RecordLength < ControlRecordSize; }

void RecordByte(int bits) {
  if (RecordSlotFree()) {
    // The bits are ORed into the byte already at this position, not stored over it.
    ControlRecord[RecordLength] = static_cast<std::uint8_t>(ControlRecord[RecordLength] | bits);
    ++RecordLength;
  }
}

void ReplayStep() {
  // Every key is released first, so each frame's KeyFlags come only from the record. A step
  // outside the buffer reads as no key.
  for (int& flag : KeyFlags) flag = 1;
  int bits = 0;
  if (ControlRecord && AktRecordStep >= 0 && AktRecordStep < ControlRecordSize) bits = ControlRecord[AktRecordStep];
  for (int i = 0; i < kGameKeys; ++i)
    if (bits & (1 << i)) KeyFlags[i] = 0;
  ++AktRecordStep;
  // With RecordLength 3, bytes 0..3 are replayed and LevelRunning drops on the frame that reads
  // byte 3.
  if (AktRecordStep > RecordLength) LevelRunning = 0;
  MapKeyFlags();
  // MapKeyFlags already counted SelectRepeat down once, so here it falls by two per frame. A
  // replayed select therefore keeps SelectPress 0 for two frames.
  if (SelectRepeat > 0) --SelectRepeat;
  else SelectPress = 1;
}

void KeyboardStep() {
  // The raw key bits are recorded before mapping, with bit i standing for key i.
  if (RecordSwitch == 0) {
    int bits = 0;
    for (int i = 0; i < kGameKeys; ++i)
      if (Held(i)) bits |= 1 << i;
    RecordByte(bits);
  }
  MapKeyFlags();
}

std::uint8_t ReadPortQuiet(bool hold_interrupts) {
  // Interrupts are held off only around the single port read.
  if (!hold_interrupts) return vpc::inp(kGamePort);
  vpc::Cli();
  const std::uint8_t v = vpc::inp(kGamePort);
  vpc::Sti();
  return v;
}

// Counts both axes down from 255 while their bits stay set.
void CountAxes(bool hold_interrupts) {
  // Each read while an axis bit is set lowers its count, so a longer pulse gives a smaller value.
  // The count is not clamped at 0, which is why calibration values such as -887 occur.
  int x = 255, y = 255;
  bool x_runs = true, y_runs = true;
  for (int reads = 0; (x_runs || y_runs) && reads < kAxisReadLimit; ++reads) {
    const std::uint8_t v = ReadPortQuiet(hold_interrupts);
    if (x_runs) {
      if (v & 0x01) --x;
      else x_runs = false;
    }
    if (y_runs) {
      if (v & 0x02) --y;
      else y_runs = false;
    }
  }
  JoyX = x;
  JoyY = y;
}

void TestButtons(std::uint8_t v, bool set_buttons) {
  // Bits 4 and 5 are buttons 1 and 2, 0 while pressed. The test only ever clears the flags, so
  // callers set them to 1 first and a press seen in any poll sticks.
  if (!(v & 0x10)) {
    JoyFire1 = 0;
    if (set_buttons) Fire1Button = 0;
  }
  if (!(v & 0x20)) {
    JoyFire2 = 0;
    if (set_buttons) Fire2Button = 0;
  }
}

void JoystickStep() {
  // Must come before CountAxes: it reads the buttons and starts the timers that CountAxes then
  // measures.
  PollJoystickPort();
  if (SelectRepeat > 0) {
    --SelectRepeat;
  } else if (JoyFire2 == 0 && SelectRepeat == 0) {
    SelectPress = 0;
    SelectRepeat = 2;
  } else {
    SelectPress = 1;
  }
  CountAxes(true);
  if (RecordSwitch == 0) {
    int bits = 0;
    // Right and down together with fire are recorded as the special bit. Otherwise button 2 is
    // recorded as select, and otherwise right and down each get their own bit. Left, jump and fire
    // are added in every case.
    if (JoyX < StickRightEdge && JoyY < StickDownEdge && JoyFire1 == 0) {
      bits = kBitSpecial;
    } else if (Fire2Button == 0) {
      bits = kBitSelect;
    } else {
      if (JoyX < StickRightEdge) bits |= kBitRight;
      if (JoyY < StickDownEdge) bits |= kBitDown;
    }
    if (JoyX > StickLeftEdge) bits |= kBitLeft;
    if (JoyY > StickUpEdge) bits |= kBitJump;
    if (JoyFire1 == 0) bits |= kBitFire;
    RecordByte(bits);
  }
}

}  // namespace

int ReadControls() {
  if (ReplaySwitch == 0) ReplayStep();
  else if (KeyboardMode == 1) KeyboardStep();
  else JoystickStep();
  // Always 0.
  return 0;
}

void DeriveStickThresholds() {
  // A zero divisor falls back to 5 rather than dividing by zero.
  const int d = StickDivisor != 0 ? StickDivisor : 5;
  // Each edge lies one d-th of the way from full deflection toward the centre. Example: -887 +
  // (-330 + 887) / 5 = -887 + 111 = -776.
  StickRightEdge = StickRightRest = StickDownRightX + (StickCentreX - StickDownRightX) / d;
  StickRightFull = StickDownRightX;
  // Integer division truncates toward zero: 234 + (-564 / 5) = 234 - 112 = 122.
  StickLeftEdge = StickLeftRest = StickUpLeftX + (StickCentreX - StickUpLeftX) / d;
  StickLeftFull = StickUpLeftX;
  StickUpEdge = StickUpLeftY + (StickCentreY - StickUpLeftY) / d;
  StickUpFull = StickUpLeftY;
  StickDownEdge = StickDownRightY + (StickCentreY - StickDownRightY) / d;
  StickDownFull = StickDownRightY;
}

void SetKeyboardStickLimits() {
  if (KeyboardMode != 1) return;
  StickCentreX = -330;
  StickCentreY = -298;
  StickUpLeftX = 234;
  StickUpLeftY = 236;
  StickDownRightX = -887;
  StickDownRightY = -809;
  DeriveStickThresholds();
}

void PollJoystickPort() {
  // All four button values are reset, so only presses seen during these polls count.
  JoyFire1 = JoyFire2 = Fire1Button = Fire2Button = 1;
  std::uint8_t v = vpc::inp(kGamePort);
  // The loop polls while either axis bit is still set, at most kPollLimit times. Buttons are
  // tested on each poll.
  for (int polls = 0; (v & 0x03) && polls < kPollLimit; ++polls) {
    vpc::Cli();
    vpc::outp(kGamePort, v);
    const std::uint8_t next = vpc::inp(kGamePort);
    vpc::Sti();
    TestButtons(v, true);
    v = next;
  }
  vpc::outp(kGamePort, v);  // starts the axis timers
  TestButtons(v, true);
}

void ReadJoystick() {
  // Only JoyFire1 and JoyFire2 are reset, and set_buttons is false, so Fire1Button and Fire2Button
  // keep their values. This loop is bounded by kAxisReadLimit and leaves interrupts enabled.
  JoyFire1 = JoyFire2 = 1;
  std::uint8_t v = vpc::inp(kGamePort);
  for (int polls = 0; (v & 0x03) && polls < kAxisReadLimit; ++polls) {
    vpc::outp(kGamePort, v);
    const std::uint8_t next = vpc::inp(kGamePort);
    TestButtons(v, false);
    v = next;
  }
  vpc::outp(kGamePort, v);
  TestButtons(v, false);
  CountAxes(false);
}

void ResetControlGameState() {
  Fire1Button = 1;
  Fire2Button = 1;
  SelectPress = 1;
  SelectRepeat = 0;
  RecordSwitch = 1;
  ReplaySwitch = 1;
  RecordLength = 0;
  AktRecordStep = 0;
}

void ResetControls() {
  ResetControlGameState();
  JoyX = JoyY = 0;
  JoyFire1 = JoyFire2 = 1;
  StickCentreX = StickCentreY = StickUpLeftX = StickUpLeftY = StickDownRightX = StickDownRightY = 0;
  StickDivisor = 5;
  StickRightEdge = StickRightRest = StickRightFull = 0;
  StickLeftEdge = StickLeftRest = StickLeftFull = 0;
  StickUpEdge = StickUpFull = StickDownEdge = StickDownFull = 0;
  KeyboardMode = 0;
  ControlType = 0;
  ControlRecord = nullptr;
  ControlRecordSize = 0;
  MouseButtonCount = 0;
}

// ---- mouse driver ----

namespace {
// Loads the function into AX and the arguments into CX and DX, calls interrupt 33h and returns the
// registers as the driver left them.
vpc::Regs MouseCall(std::uint16_t function, std::uint16_t cx = 0, std::uint16_t dx = 0) {
  vpc::Regs r;
  r.set_ax(function);
  r.set_cx(cx);
  r.set_dx(dx);
  vpc::Int86(0x33, r);
  return r;
}
}  // namespace

int MouseReset() {
  const vpc::Regs r = MouseCall(0x0000);
  // Function 0 answers AX 0xFFFF when a driver is present, with the button count in BX.
  if (r.ax() != 0xFFFF) return 0;
  MouseButtonCount = r.bx();
  return 1;
}

void MouseShow() { MouseCall(0x0001); }
void MouseHide() { MouseCall(0x0002); }

int MousePosition(int* x, int* y) {
  const vpc::Regs r = MouseCall(0x0003);
  *x = r.cx() > 319 ? 319 : r.cx();
  *y = r.dx();
  return r.bx();
}

int MouseButtons() { return MouseCall(0x0003).bx(); }

void MouseMotion(int* dx, int* dy) {
  const vpc::Regs r = MouseCall(0x000B);
  *dx = static_cast<std::int16_t>(r.cx());
  *dy = static_cast<std::int16_t>(r.dx());
}

void MouseSetPosition(int x, int y) { MouseCall(0x0004, static_cast<std::uint16_t>(x), static_cast<std::uint16_t>(y)); }

void MouseSetRange(int x_min, int x_max, int y_min, int y_max) {
  // Functions 7 and 8 take the minimum in CX and the maximum in DX, for horizontal and vertical
  // range.
  MouseCall(0x0007, static_cast<std::uint16_t>(x_min), static_cast<std::uint16_t>(x_max));
  MouseCall(0x0008, static_cast<std::uint16_t>(y_min), static_cast<std::uint16_t>(y_max));
}

// ---- raw axis readers ----

namespace {
int CountAxisBit(std::uint8_t bit) {
  // The count rises while the bit stays set, so a longer pulse gives a larger value. CountAxes
  // runs the other way, counting down from 255.
  vpc::outp(kGamePort, 0);
  int count = 0;
  while ((vpc::inp(kGamePort) & bit) && count < kAxisReadLimit) ++count;
  return count;
}
}  // namespace

int ReadStickAxisX() { return CountAxisBit(0x01); }
int ReadStickAxisY() { return CountAxisBit(0x02); }

namespace {
int Deviation(int count, int reference, int tolerance) {
  const int d = count - reference;
  // The tolerance is inclusive. With reference 500 and tolerance 100, a count of 580 gives 0 and a
  // count of 620 gives 120.
  return d > tolerance || d < -tolerance ? d : 0;
}
}  // namespace

int StickDeviationX(int reference) { return Deviation(ReadStickAxisX(), reference, 100); }
int StickDeviationY(int reference) { return Deviation(ReadStickAxisY(), reference, 40); }

// ---- shift flags as a joystick ----

void ReadShiftControls() {
  // BIOS shift-flag byte: bit 0 right Shift, bit 1 left Shift, bit 2 Ctrl, bit 3 Alt.
  const std::uint8_t flags = vpc::PeekByte(vpc::kBiosSeg, vpc::kBdaShiftFlags);
  const bool right_shift = flags & 0x01, left_shift = flags & 0x02, ctrl = flags & 0x04, alt = flags & 0x08;
  // Ctrl and Alt together restore the keyboard vector, set text mode 3 and end the program with
  // code 0.
  if (ctrl && alt) {
    RestoreKeyboardVector();
    vpc::Regs r;
    r.set_ax(0x0003);
    vpc::Int86(0x10, r);
    vpc::DosTerminate(0);
  }
  JoyX = 0;
  JoyY = 0;
  JoyFire1 = 1;
  if (alt) JoyX = -100;
  if (ctrl) JoyX = 100;
  if (right_shift) JoyY = 100;
  if (left_shift) JoyFire1 = 0;
}

// ---- BIOS joystick service ----

int BiosJoystickButtons() {
  vpc::Regs r;
  r.set_ah(0x84);
  r.set_dx(0);
  vpc::Int86(0x15, r);
  // Carry set means the service is not available.
  if (r.carry()) return -1;
  // AL bits 4..7 are 0 while a button is pressed; inverting and shifting yields 1 = pressed in
  // bits 0..3.
  return (~r.al() >> 4) & 0x0F;
}

bool BiosJoystickPosition(int* ax, int* ay, int* bx, int* by) {
  vpc::Regs r;
  r.set_ah(0x84);
  r.set_dx(1);
  vpc::Int86(0x15, r);
  if (r.carry()) return false;
  *ax = r.ax();
  *ay = r.bx();
  *bx = r.cx();
  *by = r.dx();
  return true;
}

void BiosJoystickMonitor() {
  while (!vpc::DosKbhit()) {
    int ax = 0, ay = 0, bx = 0, by = 0;
    const bool ok = BiosJoystickPosition(&ax, &ay, &bx, &by);
    const int buttons = BiosJoystickButtons();
    if (ok) vpc::DosPrintf("\rX1: %4d Y1: %4d X2: %4d Y2: %4d Buttons: %X ", ax, ay, bx, by, buttons & 0x0F);
    else vpc::DosPrint("\rNo BIOS joystick service ");
    // About 55 ms between refreshes.
    vpc::delay(55);
  }
}
