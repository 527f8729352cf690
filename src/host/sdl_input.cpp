#include "host/sdl_input.h"

#include <cmath>
#include <set>

#include "host/keynames.h"
#include "host/script.h"
#include "machine/gameport.h"
#include "machine/keyboard.h"

namespace host {
namespace {

// Set 1 make code of a key by its place on the keyboard (0 = not fed).
std::uint16_t ScanCodeOf(SDL_Scancode s) {
  static const std::uint8_t kLetters[26] = {0x1E, 0x30, 0x2E, 0x20, 0x12, 0x21, 0x22, 0x23, 0x17,
                                            0x24, 0x25, 0x26, 0x32, 0x31, 0x18, 0x19, 0x10, 0x13,
                                            0x1F, 0x14, 0x16, 0x2F, 0x11, 0x2D, 0x15, 0x2C};
  if (s >= SDL_SCANCODE_A && s <= SDL_SCANCODE_Z) return kLetters[s - SDL_SCANCODE_A];
  if (s >= SDL_SCANCODE_1 && s <= SDL_SCANCODE_0) return std::uint16_t(0x02 + (s - SDL_SCANCODE_1));
  if (s >= SDL_SCANCODE_F1 && s <= SDL_SCANCODE_F10) return std::uint16_t(0x3B + (s - SDL_SCANCODE_F1));
  switch (s) {
    case SDL_SCANCODE_RETURN: return 0x1C;
    case SDL_SCANCODE_ESCAPE: return 0x01;
    case SDL_SCANCODE_BACKSPACE: return 0x0E;
    case SDL_SCANCODE_TAB: return 0x0F;
    case SDL_SCANCODE_SPACE: return 0x39;
    case SDL_SCANCODE_MINUS: return 0x0C;
    case SDL_SCANCODE_EQUALS: return 0x0D;
    case SDL_SCANCODE_LEFTBRACKET: return 0x1A;
    case SDL_SCANCODE_RIGHTBRACKET: return 0x1B;
    case SDL_SCANCODE_BACKSLASH:
    case SDL_SCANCODE_NONUSHASH: return 0x2B;
    case SDL_SCANCODE_SEMICOLON: return 0x27;
    case SDL_SCANCODE_APOSTROPHE: return 0x28;
    case SDL_SCANCODE_GRAVE: return 0x29;
    case SDL_SCANCODE_COMMA: return 0x33;
    case SDL_SCANCODE_PERIOD: return 0x34;
    case SDL_SCANCODE_SLASH: return 0x35;
    case SDL_SCANCODE_CAPSLOCK: return 0x3A;
    case SDL_SCANCODE_F11: return 0x57;
    case SDL_SCANCODE_F12: return 0x58;
    case SDL_SCANCODE_SCROLLLOCK: return 0x46;
    case SDL_SCANCODE_NUMLOCKCLEAR: return 0x45;
    case SDL_SCANCODE_INSERT: return 0xE052;
    case SDL_SCANCODE_HOME: return 0xE047;
    case SDL_SCANCODE_PAGEUP: return 0xE049;
    case SDL_SCANCODE_DELETE: return 0xE053;
    case SDL_SCANCODE_END: return 0xE04F;
    case SDL_SCANCODE_PAGEDOWN: return 0xE051;
    case SDL_SCANCODE_RIGHT: return 0xE04D;
    case SDL_SCANCODE_LEFT: return 0xE04B;
    case SDL_SCANCODE_DOWN: return 0xE050;
    case SDL_SCANCODE_UP: return 0xE048;
    case SDL_SCANCODE_KP_DIVIDE: return 0xE035;
    case SDL_SCANCODE_KP_MULTIPLY: return 0x37;
    case SDL_SCANCODE_KP_MINUS: return 0x4A;
    case SDL_SCANCODE_KP_PLUS: return 0x4E;
    case SDL_SCANCODE_KP_ENTER: return 0xE01C;
    case SDL_SCANCODE_KP_1: return 0x4F;
    case SDL_SCANCODE_KP_2: return 0x50;
    case SDL_SCANCODE_KP_3: return 0x51;
    case SDL_SCANCODE_KP_4: return 0x4B;
    case SDL_SCANCODE_KP_5: return 0x4C;
    case SDL_SCANCODE_KP_6: return 0x4D;
    case SDL_SCANCODE_KP_7: return 0x47;
    case SDL_SCANCODE_KP_8: return 0x48;
    case SDL_SCANCODE_KP_9: return 0x49;
    case SDL_SCANCODE_KP_0: return 0x52;
    case SDL_SCANCODE_KP_PERIOD: return 0x53;
    case SDL_SCANCODE_NONUSBACKSLASH: return 0x56;
    case SDL_SCANCODE_LCTRL: return 0x1D;
    case SDL_SCANCODE_LSHIFT: return 0x2A;
    case SDL_SCANCODE_LALT: return 0x38;
    case SDL_SCANCODE_RCTRL: return 0xE01D;
    case SDL_SCANCODE_RSHIFT: return 0x36;
    case SDL_SCANCODE_RALT: return 0xE038;
    default: return 0;
  }
}

struct InputState {
  SDL_GameController* controller = nullptr;
  SDL_JoystickID id = -1;
  bool subsystem = false;
  double x = 0, y = 0;
  bool buttons[2] = {false, false};
  std::set<int> window_keys;  // keys whose press went to the window
};
InputState g_input;

void OpenController(int device_index) {
  if (g_input.controller || !SDL_IsGameController(device_index)) return;
  g_input.controller = SDL_GameControllerOpen(device_index);
  if (!g_input.controller) return;
  g_input.id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(g_input.controller));
  g_input.x = g_input.y = 0;
  g_input.buttons[0] = g_input.buttons[1] = false;
  vpc::SetStick(0, 0);
  vpc::SetButton(1, false);
  vpc::SetButton(2, false);
  vpc::StickAttached(true);
}

void FeedStick(double x, double y, InputRecorder* recorder, std::uint64_t retrace) {
  x = QuantiseStick(x);
  y = QuantiseStick(y);
  if (x == g_input.x && y == g_input.y) return;
  g_input.x = x;
  g_input.y = y;
  vpc::StickAttached(true);
  vpc::SetStick(x, y);
  if (recorder) recorder->Stick(retrace, x, y);
}

void FeedButton(int button, bool down, InputRecorder* recorder, std::uint64_t retrace) {
  if (g_input.buttons[button - 1] == down) return;
  g_input.buttons[button - 1] = down;
  vpc::StickAttached(true);
  vpc::SetButton(button, down);
  if (recorder) recorder->Button(retrace, button, down);
}

// A pulled controller leaves the stick centred and its buttons released,
// which is also how a replay sees it.
void CloseController(InputRecorder* recorder, std::uint64_t retrace) {
  if (!g_input.controller) return;
  FeedStick(0, 0, recorder, retrace);
  FeedButton(1, false, recorder, retrace);
  FeedButton(2, false, recorder, retrace);
  SDL_GameControllerClose(g_input.controller);
  g_input.controller = nullptr;
  g_input.id = -1;
  vpc::StickAttached(false);
}

double Axis(Sint16 v) { return v < 0 ? v / 32768.0 : v / 32767.0; }

}  // namespace

void InputOpen() {
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) return;
  g_input.subsystem = true;
  for (int i = 0; i < SDL_NumJoysticks() && !g_input.controller; ++i) OpenController(i);
}

void InputClose() {
  if (g_input.controller) SDL_GameControllerClose(g_input.controller);
  if (g_input.subsystem) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
  g_input = InputState();
}

bool InputHandleEvent(const SDL_Event& e, InputRecorder* recorder, std::uint64_t retrace) {
  switch (e.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      bool down = e.type == SDL_KEYDOWN;
      SDL_Scancode s = e.key.keysym.scancode;
      // Alt+Enter belongs to the window (full screen), press and release.
      if (down && s == SDL_SCANCODE_RETURN && (e.key.keysym.mod & KMOD_ALT)) {
        g_input.window_keys.insert(s);
        return false;
      }
      if (!down && g_input.window_keys.erase(s)) return false;
      if (e.key.repeat) return true;  // the virtual keyboard repeats by itself
      std::uint16_t code = ScanCodeOf(s);
      if (!code) return true;
      vpc::KeyEvent(code, down);
      if (recorder) recorder->Key(retrace, down, KeyNameOf(code));
      return true;
    }
    case SDL_CONTROLLERDEVICEADDED:
      OpenController(e.cdevice.which);
      return true;
    case SDL_CONTROLLERDEVICEREMOVED:
      if (g_input.controller && e.cdevice.which == g_input.id) CloseController(recorder, retrace);
      return true;
    case SDL_CONTROLLERAXISMOTION:
      if (!g_input.controller || e.caxis.which != g_input.id) return true;
      if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) FeedStick(Axis(e.caxis.value), g_input.y, recorder, retrace);
      else if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY) FeedStick(g_input.x, Axis(e.caxis.value), recorder, retrace);
      return true;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
      if (!g_input.controller || e.cbutton.which != g_input.id) return true;
      bool down = e.type == SDL_CONTROLLERBUTTONDOWN;
      if (e.cbutton.button == SDL_CONTROLLER_BUTTON_A) FeedButton(1, down, recorder, retrace);
      else if (e.cbutton.button == SDL_CONTROLLER_BUTTON_B) FeedButton(2, down, recorder, retrace);
      return true;
    }
    default:
      return false;
  }
}

}  // namespace host
