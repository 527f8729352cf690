/*
 * Drives the joystick screen. JoystickCalibration shows the picture and captures centre,
 * upper-left and lower-right stick readings, each confirmed with a fire button; it stores them and
 * derives the thresholds only when all three were taken. JoyDirectionFor maps a reading against
 * those thresholds to one of eight directions or the centre. JoystickTest lights the matching
 * rectangles by swapping palette indices 254 and 255 inside them. A three-row menu then repeats
 * the test, recaptures the calibration or leaves. Prompts are drawn over the picture's top strip
 * and erased by restoring that strip from the loaded picture.
 */
#include "frontend/joystick_screen.h"

#include "frontend/control_keys.h"
#include "frontend/menu_assets.h"
#include "platform/controls.h"
#include "platform/loaders.h"
#include "platform/palette.h"
#include "platform/vesa.h"
#include "platform/vesa_text.h"

namespace {

constexpr int kDark = 254;
constexpr int kLit = 255;

// Indexed by direction minus 1, in the direction order given in the header.
constexpr JoyRect kDirectionRects[8] = {
    {281, 131, 352, 169}, {364, 150, 413, 198}, {389, 204, 426, 274}, {362, 281, 413, 330},
    {279, 310, 351, 347}, {226, 281, 274, 329}, {212, 204, 249, 275}, {225, 149, 276, 198},
};
constexpr JoyRect kButtonRects[2] = {{9, 202, 205, 311}, {438, 202, 555, 311}};
constexpr JoyRect kRowRects[3] = {{555, 364, 628, 395}, {547, 402, 634, 431}, {568, 435, 614, 468}};

enum JoySpeech {
  kSayCentre = 9,
  kSayUpLeft = 10,
  kSayDownRight = 11,
  kSayTest = 12,
  kSayAgain = 14,
  kSayJoystickScreen = 18,
};

// Swaps colour index from for to inside the rectangle, so lighting and darkening undo each other.
void Recolour(const JoyRect& r, int from, int to) { ChangeColor(r.left, r.top, r.right, r.bottom, from, to); }

// Copies pixels back from the picture data past its palette; an empty picture slot leaves the
// screen as it is.
void RestoreFromPicture(int x, int y, int width, int height) {
  const std::uint8_t* picture = ImageSlots[kJoystickPicture];
  if (picture) RestoreRect(picture + kPaletteBytes, x, y, width, height);
}

void RestorePromptArea() { RestoreFromPicture(2, 10, 630, 80); }

void Prompt(const char* first, const char* second) {
  DrawVesaTextCentered(first, 10);
  DrawVesaTextCentered(second, 50);
}

// Waits for the button with the stick read each frame; false on ESC.
bool WaitButton(int button, int* x, int* y) {
  // The chosen fire flag is set to 1 first so that a 0 left over from an earlier read cannot end
  // the wait before ReadJoystick runs. The position answered comes from the same read that saw the
  // button.
  if (button == 1) JoyFire1 = 1;
  else JoyFire2 = 1;
  for (;;) {
    if (PollMenuKey() == kMenuEsc) return false;
    ReadJoystick();
    if ((button == 1 ? JoyFire1 : JoyFire2) == 0) break;
  }
  *x = JoyX;
  *y = JoyY;
  return true;
}

// The prompt area is restored whether the capture finished or was abandoned.
bool CapturePosition(const char* first, const char* second, int speech, int button, int* x, int* y) {
  Prompt(first, second);
  SayAndWait(speech);
  const bool done = WaitButton(button, x, y);
  RestorePromptArea();
  return done;
}

// The three positions and the thresholds; on ESC nothing changes.
bool CaptureCalibration() {
  // The readings go to locals first, so ESC at the second or third capture leaves the stored
  // calibration untouched.
  int cx, cy, ulx, uly, drx, dry;
  if (!CapturePosition("Joystick zentrieren und", "Feuerknopf 1 betaetigen", kSayCentre, 1, &cx, &cy)) return false;
  if (!CapturePosition("Joystick nach links oben", "und Feuerknopf 2 betaetigen", kSayUpLeft, 2, &ulx, &uly))
    return false;
  if (!CapturePosition("Joystick nach rechts unten", "und Feuerknopf 1 betaetigen", kSayDownRight, 1, &drx, &dry))
    return false;
  StickCentreX = cx;
  StickCentreY = cy;
  StickUpLeftX = ulx;
  StickUpLeftY = uly;
  StickDownRightX = drx;
  StickDownRightY = dry;
  DeriveStickThresholds();
  return true;
}

// Recolours only when the state changes, so a held button is not swapped back and forth; here
// button is the array index 0 or 1.
void LightButton(int button, int pressed, bool* lit) {
  if (pressed && !*lit) Recolour(kButtonRects[button], kDark, kLit);
  else if (!pressed && *lit) Recolour(kButtonRects[button], kLit, kDark);
  *lit = pressed != 0;
}

}  // namespace

JoyRect JoyDirectionRect(int direction) {
  // An out-of-range argument gives an empty rectangle with right and bottom at -1.
  return direction >= 1 && direction <= 8 ? kDirectionRects[direction - 1] : JoyRect{0, 0, -1, -1};
}

JoyRect JoyButtonRect(int button) {
  return button == 1 || button == 2 ? kButtonRects[button - 1] : JoyRect{0, 0, -1, -1};
}

// The edge tests are inverted: x above StickLeftEdge counts as left and y above StickUpEdge counts
// as up. holds[0] is the centre and holds[1..8] follow the direction order. All comparisons are
// strict, so a reading exactly equal to an edge value is neither side nor middle, and the answer
// is -1. When only the lit direction holds, the answer is also -1, which JoystickTest treats as no
// change.
int JoyDirectionFor(int x, int y, int lit) {
  const bool left = x > StickLeftEdge;
  const bool right = x < StickRightEdge;
  const bool middle_x = x > StickRightEdge && x < StickLeftEdge;
  const bool up = y > StickUpEdge;
  const bool down = y < StickDownEdge;
  const bool middle_y = y > StickDownEdge && y < StickUpEdge;
  const bool holds[9] = {middle_x && middle_y, middle_x && up, right && up,      right && middle_y, right && down,
                         middle_x && down,     left && down,   left && middle_y, left && up};
  for (int d = 1; d <= 8; ++d)
    if (d != lit && holds[d]) return d;
  if (holds[0]) return 0;
  return -1;
}

int JoyDirectionLight(int old_direction, int new_direction) {
  if (old_direction >= 1 && old_direction <= 8) Recolour(kDirectionRects[old_direction - 1], kLit, kDark);
  if (new_direction >= 1 && new_direction <= 8) Recolour(kDirectionRects[new_direction - 1], kDark, kLit);
  return new_direction;
}

// Skipping old when it equals new keeps a re-highlighted row lit.
void JoyRowHighlight(int new_row, int old_row) {
  if (new_row >= 1 && new_row <= 3) Recolour(kRowRects[new_row - 1], kDark, kLit);
  if (old_row >= 1 && old_row <= 3 && old_row != new_row) Recolour(kRowRects[old_row - 1], kLit, kDark);
}

void JoystickTest() {
  Prompt("Beide Feuerknoepfe druecken", "um Testmodus zu verlassen");
  // Both flags start at 1 so the loop runs until a read reports both buttons as 0 at the same
  // time.
  JoyFire1 = JoyFire2 = 1;
  int lit = 0;
  bool fire1 = false, fire2 = false;
  while (JoyFire1 != 0 || JoyFire2 != 0) {
    if (PollMenuKey() == kMenuEsc) break;
    ReadJoystick();
    const int direction = JoyDirectionFor(JoyX, JoyY, lit);
    // An answer of -1 leaves the light as it is; 0 darkens the lit direction and returns lit to 0.
    if (direction > 0) lit = JoyDirectionLight(lit, direction);
    else if (direction == 0 && lit != 0) lit = JoyDirectionLight(lit, 0);
    // A JoyFire value of 0 means pressed; button index 0 is fire button 1.
    LightButton(0, JoyFire1 == 0, &fire1);
    LightButton(1, JoyFire2 == 0, &fire2);
  }
  RestorePromptArea();
  RestoreFromPicture(2, 120, 630, 300);
}

void JoystickCalibration(int from_start) {
  SayAndWait(kSayJoystickScreen);
  ShowMenuPicture(kJoystickPicture);
  SlideIn();

  bool calibrated = CaptureCalibration();
  if (calibrated) {
    JoyRowHighlight(1, 0);
    JoystickTest();
    JoyRowHighlight(1, 0);
    int row = 1;
    for (;;) {
      const int key = WaitMenuKey();
      // ESC and Enter on row 3 both leave with the current calibrated state.
      if (key == kMenuEsc || (key == kMenuEnter && row == 3)) break;
      const int before = row;
      if (key == kMenuUp && row > 1) --row;
      if (key == kMenuDown && row < 3) ++row;
      if (row != before) JoyRowHighlight(row, before);
      if (key == kMenuEnter && row == 1) {
        Say(kSayTest);
        JoystickTest();
        JoyRowHighlight(1, 0);
      } else if (key == kMenuEnter && row == 2) {
        Say(kSayAgain);
        // ESC during a recapture leaves the menu and counts as uncalibrated, even though the
        // earlier calibration is still stored.
        if (!CaptureCalibration()) {
          calibrated = false;
          break;
        }
        // Row 2 was highlighted; the highlight moves back to row 1 for the test.
        JoyRowHighlight(1, 2);
        JoystickTest();
        JoyRowHighlight(1, 0);
        row = 1;
      }
    }
  }

  SayAndWait(kSayBye);
  // Only a completed calibration clears the flag. An abandoned one at the game's start switches
  // ControlDevice to 1.
  if (calibrated) JoystickCalibrationNeeded = 0;
  else if (from_start == 1) ControlDevice = 1;
  SlideOut();
  // Only the title-menu entry hands control back to the menu; from the game's start the function
  // just returns.
  if (from_start == 0) ReturnToTitleMenu(2);
}
