#include "host/sdl_input.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <vector>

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

// The pad in use: a game controller SDL knows, or else a plain joystick
// (its first two axes, first two buttons and first hat).
struct Pad {
  SDL_GameController* controller = nullptr;
  SDL_Joystick* joystick = nullptr;
  SDL_JoystickID id = -1;
  bool open() const { return controller != nullptr || joystick != nullptr; }
};

struct InputState {
  Pad pad;
  bool subsystem = false;
  double x = 0, y = 0;            // the stick as fed
  double axis_x = 0, axis_y = 0;  // the pad's analogue stick
  int dpad_x = 0, dpad_y = 0;     // the pad's D-pad or hat, -1..1
  bool buttons[2] = {false, false};
  std::map<int, std::uint16_t> pad_keys;  // pad buttons holding a key down
  std::set<int> window_keys;              // keys whose press went to the window
  std::set<int> keys_in_game;             // keys held whose press the game has
  // An Alt press waits a moment: if Alt+Enter follows, the game never sees
  // it. Each Alt waits on its own, in the order pressed.
  struct WaitingAlt {
    SDL_Scancode key;
    std::uint64_t since;
  };
  std::vector<WaitingAlt> waiting_alts;
  std::set<int> swallowed_alts;                                   // held for Alt+Enter: their release stays away too
  std::vector<std::pair<std::uint64_t, std::uint16_t>> releases;  // a tapped Alt's: due retrace, key
};
InputState g_input;

bool IsAlt(SDL_Scancode s) { return s == SDL_SCANCODE_LALT || s == SDL_SCANCODE_RALT; }

void FeedKey(std::uint16_t code, bool down, InputRecorder* recorder, std::uint64_t retrace) {
  vpc::KeyEvent(code, down);
  if (recorder) recorder->Key(retrace, down, KeyNameOf(code));
}

// The first waiting Alt was meant for the game after all: its press goes to it.
void GiveFirstWaitingAltToGame(InputRecorder* recorder, std::uint64_t retrace) {
  const SDL_Scancode alt = g_input.waiting_alts.front().key;
  g_input.waiting_alts.erase(g_input.waiting_alts.begin());
  FeedKey(ScanCodeOf(alt), true, recorder, retrace);
  g_input.keys_in_game.insert(alt);
}

// All of them, in the order pressed.
void GiveWaitingAltsToGame(InputRecorder* recorder, std::uint64_t retrace) {
  while (!g_input.waiting_alts.empty()) GiveFirstWaitingAltToGame(recorder, retrace);
}

// A press (of a key, a button, the stick) means the waiting Alts were meant
// for the game; a release of something pressed before them says nothing of
// them.
void GiveWaitingAltsToGameOnPress(bool down, InputRecorder* recorder, std::uint64_t retrace) {
  if (down) GiveWaitingAltsToGame(recorder, retrace);
}

std::vector<InputState::WaitingAlt>::iterator FindWaitingAlt(SDL_Scancode s) {
  auto& waiting = g_input.waiting_alts;
  return std::find_if(waiting.begin(), waiting.end(), [s](const InputState::WaitingAlt& alt) { return alt.key == s; });
}

// Drops the release still due for a tapped key; false when none was.
bool CancelDueRelease(std::uint16_t code) {
  auto& due = g_input.releases;
  const auto it = std::find_if(due.begin(), due.end(), [code](const auto& r) { return r.second == code; });
  if (it == due.end()) return false;
  due.erase(it);
  return true;
}

// Alt+Enter: the window takes it. An Alt still waiting never reaches the
// game; one the game already has is let go in the game at once. Neither
// reaches the game again, nor does its release, however many Enters follow
// while it is held.
void TakeAltsForWindow(InputRecorder* recorder, std::uint64_t retrace) {
  for (const InputState::WaitingAlt& alt : g_input.waiting_alts) g_input.swallowed_alts.insert(alt.key);
  g_input.waiting_alts.clear();
  for (auto it = g_input.keys_in_game.begin(); it != g_input.keys_in_game.end();) {
    if (!IsAlt(SDL_Scancode(*it))) {
      ++it;
      continue;
    }
    FeedKey(ScanCodeOf(SDL_Scancode(*it)), false, recorder, retrace);
    g_input.swallowed_alts.insert(*it);
    it = g_input.keys_in_game.erase(it);
  }
}

// A key pressed (not a repeat: the virtual keyboard repeats by itself).
void KeyPressed(SDL_Scancode s, InputRecorder* recorder, std::uint64_t retrace) {
  if (g_input.keys_in_game.count(s) || g_input.swallowed_alts.count(s)) return;  // pressed again while held
  const std::uint16_t code = ScanCodeOf(s);
  // Pressed again while its tap is still held in the game: the game keeps it.
  if (code && CancelDueRelease(code)) {
    g_input.keys_in_game.insert(s);
    return;
  }
  if (IsAlt(s)) {
    if (FindWaitingAlt(s) == g_input.waiting_alts.end()) g_input.waiting_alts.push_back({s, retrace});
    return;
  }
  GiveWaitingAltsToGame(recorder, retrace);  // any other key pressed: the Alts were meant for the game
  if (!code) return;
  FeedKey(code, true, recorder, retrace);
  g_input.keys_in_game.insert(s);
}

// A key let go. The game gets the release of every key it has, whoever took
// a later press of it.
bool KeyReleased(SDL_Scancode s, InputRecorder* recorder, std::uint64_t retrace) {
  const bool window = g_input.window_keys.erase(s) != 0;
  const std::uint16_t code = ScanCodeOf(s);
  if (g_input.keys_in_game.erase(s)) {
    FeedKey(code, false, recorder, retrace);
    return true;
  }
  if (window) return false;
  if (g_input.swallowed_alts.erase(s)) return true;
  const auto waiting = FindWaitingAlt(s);
  if (waiting != g_input.waiting_alts.end()) {
    // A tap of Alt alone: pressed now, released a little later, so that the
    // game sees it held.
    g_input.waiting_alts.erase(waiting);
    FeedKey(code, true, recorder, retrace);
    g_input.releases.emplace_back(retrace + kAltTapRetraces, code);
    return true;
  }
  if (code) FeedKey(code, false, recorder, retrace);  // pressed before the window had the keyboard
  return true;
}

// A pad's key: like a key on the keyboard, after the waiting Alts.
void FeedPadKey(std::uint16_t code, bool down, InputRecorder* recorder, std::uint64_t retrace) {
  GiveWaitingAltsToGameOnPress(down, recorder, retrace);
  FeedKey(code, down, recorder, retrace);
}

void FeedStick(double x, double y, InputRecorder* recorder, std::uint64_t retrace) {
  x = QuantiseStick(x);
  y = QuantiseStick(y);
  if (x == g_input.x && y == g_input.y) return;
  GiveWaitingAltsToGameOnPress(x != 0 || y != 0, recorder, retrace);  // back to the centre is a release
  g_input.x = x;
  g_input.y = y;
  vpc::StickAttached(true);
  vpc::SetStick(x, y);
  if (recorder) recorder->Stick(retrace, x, y);
}

// The D-pad moves the stick all the way; else the analogue stick counts.
void FeedPadStick(InputRecorder* recorder, std::uint64_t retrace) {
  FeedStick(g_input.dpad_x != 0 ? g_input.dpad_x : g_input.axis_x,
            g_input.dpad_y != 0 ? g_input.dpad_y : g_input.axis_y, recorder, retrace);
}

void FeedButton(int button, bool down, InputRecorder* recorder, std::uint64_t retrace) {
  if (g_input.buttons[button - 1] == down) return;
  GiveWaitingAltsToGameOnPress(down, recorder, retrace);
  g_input.buttons[button - 1] = down;
  vpc::StickAttached(true);
  vpc::SetButton(button, down);
  if (recorder) recorder->Button(retrace, button, down);
}

void PadButton(int button, bool down, InputRecorder* recorder, std::uint64_t retrace) {
  const PadMapping m = PadButtonMapping(button);
  if (m.game_button) FeedButton(m.game_button, down, recorder, retrace);
  if (m.dx) g_input.dpad_x = down ? m.dx : 0;
  if (m.dy) g_input.dpad_y = down ? m.dy : 0;
  if (m.dx || m.dy) FeedPadStick(recorder, retrace);
  if (m.key == 0) return;
  const bool held = g_input.pad_keys.count(button) != 0;
  if (down && !held) {
    g_input.pad_keys[button] = m.key;
    FeedPadKey(m.key, true, recorder, retrace);
  } else if (!down && held) {
    g_input.pad_keys.erase(button);
    FeedPadKey(m.key, false, recorder, retrace);
  }
}

void PadHat(Uint8 hat, InputRecorder* recorder, std::uint64_t retrace) {
  const struct {
    Uint8 bit;
    int button;
  } directions[] = {{SDL_HAT_UP, SDL_CONTROLLER_BUTTON_DPAD_UP},
                    {SDL_HAT_DOWN, SDL_CONTROLLER_BUTTON_DPAD_DOWN},
                    {SDL_HAT_LEFT, SDL_CONTROLLER_BUTTON_DPAD_LEFT},
                    {SDL_HAT_RIGHT, SDL_CONTROLLER_BUTTON_DPAD_RIGHT}};
  for (const auto& d : directions) {
    const bool down = (hat & d.bit) != 0;
    if (down != (g_input.pad_keys.count(d.button) != 0)) PadButton(d.button, down, recorder, retrace);
  }
}

bool OpenPad(int device_index) {
  if (g_input.pad.open()) return true;
  Pad pad;
  if (SDL_IsGameController(device_index)) {
    pad.controller = SDL_GameControllerOpen(device_index);
    if (pad.controller) pad.id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad.controller));
  } else {
    pad.joystick = SDL_JoystickOpen(device_index);
    if (pad.joystick) pad.id = SDL_JoystickInstanceID(pad.joystick);
  }
  if (!pad.open()) return false;
  g_input.pad = pad;
  g_input.x = g_input.y = g_input.axis_x = g_input.axis_y = 0;
  g_input.dpad_x = g_input.dpad_y = 0;
  g_input.buttons[0] = g_input.buttons[1] = false;
  vpc::SetStick(0, 0);
  vpc::SetButton(1, false);
  vpc::SetButton(2, false);
  vpc::StickAttached(true);
  return true;
}

// The first connected pad other than `skip`.
void OpenNextPad(SDL_JoystickID skip) {
  for (int i = 0; i < SDL_NumJoysticks() && !g_input.pad.open(); ++i)
    if (SDL_JoystickGetDeviceInstanceID(i) != skip) OpenPad(i);
}

// A pulled pad leaves the stick centred and its buttons and keys released,
// which is also how a replay sees it.
void ClosePad(InputRecorder* recorder, std::uint64_t retrace) {
  if (!g_input.pad.open()) return;
  for (const auto& [button, key] : g_input.pad_keys) FeedPadKey(key, false, recorder, retrace);
  g_input.pad_keys.clear();
  g_input.axis_x = g_input.axis_y = 0;
  g_input.dpad_x = g_input.dpad_y = 0;
  FeedStick(0, 0, recorder, retrace);
  FeedButton(1, false, recorder, retrace);
  FeedButton(2, false, recorder, retrace);
  if (g_input.pad.controller) SDL_GameControllerClose(g_input.pad.controller);
  if (g_input.pad.joystick) SDL_JoystickClose(g_input.pad.joystick);
  g_input.pad = Pad();
  vpc::StickAttached(false);
}

double Axis(Sint16 v) { return v < 0 ? v / 32768.0 : v / 32767.0; }

bool FromPad(SDL_JoystickID which, bool controller) {
  return which == g_input.pad.id && (controller ? g_input.pad.controller != nullptr : g_input.pad.joystick != nullptr);
}

}  // namespace

PadMapping PadButtonMapping(int button) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_A: return {1, 0x1C, 0, 0};  // the first button; Enter in menus
    case SDL_CONTROLLER_BUTTON_B: return {2, 0, 0, 0};
    case SDL_CONTROLLER_BUTTON_START: return {0, 0x1C, 0, 0};
    case SDL_CONTROLLER_BUTTON_BACK: return {0, 0x01, 0, 0};
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return {0, 0xE048, 0, -1};
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return {0, 0xE050, 0, 1};
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return {0, 0xE04B, -1, 0};
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return {0, 0xE04D, 1, 0};
    default: return {};
  }
}

void InputOpen() {
  InputClose();  // nothing fed before, a held Alt or a tap's release, carries over
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) return;
  g_input.subsystem = true;
  OpenNextPad(-1);
}

void InputClose() {
  if (g_input.pad.controller) SDL_GameControllerClose(g_input.pad.controller);
  if (g_input.pad.joystick) SDL_JoystickClose(g_input.pad.joystick);
  if (g_input.subsystem) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
  g_input = InputState();
}

bool SwitchesScreen(const SDL_KeyboardEvent& key) {
  if (key.type != SDL_KEYDOWN || key.repeat) return false;
  const SDL_Scancode s = key.keysym.scancode;
  return s == SDL_SCANCODE_F11 || (s == SDL_SCANCODE_RETURN && (key.keysym.mod & KMOD_ALT));
}

void InputOnRetrace(InputRecorder* recorder, std::uint64_t retrace) {
  // Each Alt whose wait is over goes to the game; they were pressed in order.
  while (!g_input.waiting_alts.empty() && retrace >= g_input.waiting_alts.front().since + kAltHoldRetraces)
    GiveFirstWaitingAltToGame(recorder, retrace);
  auto& due = g_input.releases;
  for (auto it = due.begin(); it != due.end();) {
    if (retrace < it->first) {
      ++it;
      continue;
    }
    FeedKey(it->second, false, recorder, retrace);
    it = due.erase(it);
  }
}

bool InputHandleEvent(const SDL_Event& e, InputRecorder* recorder, std::uint64_t retrace) {
  switch (e.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      const SDL_Scancode s = e.key.keysym.scancode;
      // F11 belongs to the window (full screen), press, repeat and release,
      // with no Alt to it.
      if (s == SDL_SCANCODE_F11) return false;
      // So does Alt+Enter, and the Alt held for it.
      if (SwitchesScreen(e.key)) {
        g_input.window_keys.insert(s);
        TakeAltsForWindow(recorder, retrace);
        return false;
      }
      if (e.type == SDL_KEYUP) return KeyReleased(s, recorder, retrace);
      // A repeat is never a new press: the virtual keyboard repeats by itself.
      if (e.key.repeat) return g_input.window_keys.count(s) == 0;
      KeyPressed(s, recorder, retrace);
      return true;
    }
    case SDL_JOYDEVICEADDED: OpenPad(e.jdevice.which); return true;
    case SDL_JOYDEVICEREMOVED:
      if (g_input.pad.open() && e.jdevice.which == g_input.pad.id) {
        ClosePad(recorder, retrace);
        OpenNextPad(e.jdevice.which);
      }
      return true;
    case SDL_CONTROLLERAXISMOTION:
      if (!FromPad(e.caxis.which, true)) return true;
      if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) g_input.axis_x = Axis(e.caxis.value);
      else if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY) g_input.axis_y = Axis(e.caxis.value);
      FeedPadStick(recorder, retrace);
      return true;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      if (FromPad(e.cbutton.which, true))
        PadButton(e.cbutton.button, e.type == SDL_CONTROLLERBUTTONDOWN, recorder, retrace);
      return true;
    case SDL_JOYAXISMOTION:
      if (!FromPad(e.jaxis.which, false)) return true;
      if (e.jaxis.axis == 0) g_input.axis_x = Axis(e.jaxis.value);
      else if (e.jaxis.axis == 1) g_input.axis_y = Axis(e.jaxis.value);
      FeedPadStick(recorder, retrace);
      return true;
    case SDL_JOYBUTTONDOWN:
    case SDL_JOYBUTTONUP:
      if (FromPad(e.jbutton.which, false) && e.jbutton.button < 2)
        PadButton(e.jbutton.button == 0 ? SDL_CONTROLLER_BUTTON_A : SDL_CONTROLLER_BUTTON_B,
                  e.type == SDL_JOYBUTTONDOWN, recorder, retrace);
      return true;
    case SDL_JOYHATMOTION:
      if (FromPad(e.jhat.which, false) && e.jhat.hat == 0) PadHat(e.jhat.value, recorder, retrace);
      return true;
    case SDL_CONTROLLERDEVICEADDED:
    case SDL_CONTROLLERDEVICEREMOVED:
    case SDL_CONTROLLERDEVICEREMAPPED:
    case SDL_JOYBALLMOTION: return true;  // pads come and go through the joystick events
    default: return false;
  }
}

}  // namespace host
