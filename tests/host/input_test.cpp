// The player's keys and pads as the machine's keyboard controller and game
// port receive them: the Alt of Alt+Enter stays with the window, an Alt of
// its own still reaches the game, and a pad moves the stick and the menus.
#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "host/script.h"
#include "host/sdl_input.h"
#include "machine/clock.h"
#include "machine/interrupts.h"
#include "machine/ports.h"
#include "test_util.h"

namespace {

using vpc::u8;

SDL_Event Key(SDL_Scancode s, bool down, Uint16 mod = KMOD_NONE) {
  SDL_Event e{};
  e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  e.key.keysym.scancode = s;
  e.key.keysym.mod = mod;
  return e;
}

// The bytes the keyboard controller hands to interrupt 9.
struct KeyBytes {
  testutil::MachineFixture fx;
  static std::vector<u8>* seen;
  std::vector<u8> bytes;
  KeyBytes() {
    seen = &bytes;
    vpc::SetVect(9, [](vpc::Regs&) {
      seen->push_back(vpc::inp(0x60));
      vpc::outp(0x20, 0x20);
    });
  }
  ~KeyBytes() { host::InputClose(); }
  const std::vector<u8>& Delivered() {
    vpc::delay(20);
    return bytes;
  }
};
std::vector<u8>* KeyBytes::seen = nullptr;

TEST(SdlInput, TheAltOfAltEnterNeverReachesTheGame) {
  const auto alt = SDL_SCANCODE_LALT, ret = SDL_SCANCODE_RETURN, space = SDL_SCANCODE_SPACE;
  const struct Step {
    std::uint64_t retrace;
    SDL_Event event;  // type 0: only the retrace passes
  } none{};
  auto key = [](std::uint64_t n, SDL_Scancode s, bool down, Uint16 mod = KMOD_NONE) {
    return Step{n, Key(s, down, mod)};
  };
  auto retrace = [](std::uint64_t n) { return Step{n, SDL_Event{}}; };
  (void)none;
  const struct {
    const char* name;
    std::vector<Step> steps;
    std::vector<u8> bytes;
  } cases[] = {
      {"Alt+Enter",
       {key(1, alt, true), key(2, ret, true, KMOD_LALT), key(3, ret, false, KMOD_LALT), key(4, alt, false)},
       {}},
      {"Alt+Enter, then Enter",
       {key(1, SDL_SCANCODE_RALT, true), key(2, ret, true, KMOD_RALT), key(3, SDL_SCANCODE_RALT, false),
        key(4, ret, false), key(5, ret, true)},
       {0x1C}},
      {"Alt tapped alone",
       {key(1, alt, true), key(3, alt, false), retrace(4), retrace(3 + host::kAltTapRetraces)},
       {0x38, 0xB8}},
      {"Alt held alone, a retrace short of its wait", {key(1, alt, true), retrace(10)}, {}},
      {"Alt held alone until its wait is over", {key(1, alt, true), retrace(10), retrace(11)}, {0x38}},
      {"Alt with another key",
       {key(1, alt, true), key(2, space, true), key(3, space, false), key(4, alt, false)},
       {0x38, 0x39, 0xB9, 0xB8}},
      {"Alt held alone, then two Enters: the game lets it go at the first",
       {key(1, alt, true), retrace(11), key(20, ret, true, KMOD_LALT), key(26, ret, false, KMOD_LALT),
        key(50, ret, true, KMOD_LALT), key(56, ret, false, KMOD_LALT), key(70, alt, false), retrace(80)},
       {0x38, 0xB8}},
      {"a key pressed before the Alt and let go while it waits, then Enter",
       {key(1, space, true), key(2, alt, true), key(4, space, false, KMOD_LALT), key(6, ret, true, KMOD_LALT),
        key(8, ret, false, KMOD_LALT), key(9, alt, false), retrace(30)},
       {0x39, 0xB9}},
      {"F11, also while an Alt waits",
       {key(1, SDL_SCANCODE_F11, true), key(2, SDL_SCANCODE_F11, false), key(3, alt, true),
        key(4, SDL_SCANCODE_F11, true), key(5, SDL_SCANCODE_F11, false), key(6, ret, true, KMOD_LALT),
        key(7, ret, false, KMOD_LALT), key(8, alt, false), retrace(30)},
       {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    KeyBytes k;
    for (const Step& s : c.steps) {
      if (s.event.type != 0) host::InputHandleEvent(s.event, nullptr, s.retrace);
      host::InputOnRetrace(nullptr, s.retrace);
    }
    EXPECT_EQ(k.Delivered(), c.bytes);
  }
  // The tapped Alt is released only at its retrace, so that the game sees it
  // held for a frame or more.
  KeyBytes k;
  host::InputHandleEvent(Key(alt, true), nullptr, 10);
  host::InputHandleEvent(Key(alt, false), nullptr, 11);
  host::InputOnRetrace(nullptr, 11 + host::kAltTapRetraces - 1);
  EXPECT_EQ(k.Delivered(), std::vector<u8>{0x38});
}

TEST(SdlInput, PadButtonsAreTheStickTheButtonsAndTheMenuKeys) {
  const struct {
    SDL_GameControllerButton button;
    int game_button;
    std::uint16_t key;
    int dx, dy;
  } cases[] = {
      {SDL_CONTROLLER_BUTTON_DPAD_UP, 0, 0xE048, 0, -1},
      {SDL_CONTROLLER_BUTTON_DPAD_DOWN, 0, 0xE050, 0, 1},
      {SDL_CONTROLLER_BUTTON_DPAD_LEFT, 0, 0xE04B, -1, 0},
      {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, 0, 0xE04D, 1, 0},
      {SDL_CONTROLLER_BUTTON_A, 1, 0x1C, 0, 0},
      {SDL_CONTROLLER_BUTTON_B, 2, 0, 0, 0},
      {SDL_CONTROLLER_BUTTON_START, 0, 0x1C, 0, 0},
      {SDL_CONTROLLER_BUTTON_BACK, 0, 0x01, 0, 0},
      {SDL_CONTROLLER_BUTTON_X, 0, 0, 0, 0},
      {SDL_CONTROLLER_BUTTON_GUIDE, 0, 0, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(SDL_GameControllerGetStringForButton(c.button));
    const host::PadMapping m = host::PadButtonMapping(c.button);
    EXPECT_EQ(m.game_button, c.game_button);
    EXPECT_EQ(m.key, c.key);
    EXPECT_EQ(m.dx, c.dx);
    EXPECT_EQ(m.dy, c.dy);
  }
}

// A virtual pad SDL knows as a game controller; `Pump` hands its events to
// the input.
struct VirtualPads {
  bool ok = false;
  VirtualPads() {
    setenv("SDL_JOYSTICK_ALLOW_BACKGROUND_EVENTS", "1", 1);
    ok = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
  }
  ~VirtualPads() {
    while (SDL_NumJoysticks() > 0) SDL_JoystickDetachVirtual(0);
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
  }
  int Attach() {
    return SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                     SDL_CONTROLLER_BUTTON_MAX, 0);
  }
  static void Pump(host::InputRecorder* recorder, std::uint64_t retrace) {
    SDL_JoystickUpdate();
    SDL_PumpEvents();
    SDL_Event e;
    while (SDL_PollEvent(&e)) host::InputHandleEvent(e, recorder, retrace);
  }
};

TEST(SdlInput, APadMovesTheStickPressesKeysAndTheNextPadTakesOver) {
  KeyBytes k;
  VirtualPads pads;
  if (!pads.ok) GTEST_SKIP() << "no SDL game controllers: " << SDL_GetError();
  const int first = pads.Attach(), second = pads.Attach();
  ASSERT_GE(second, 0) << SDL_GetError();
  ASSERT_TRUE(SDL_IsGameController(first));
  const std::string path = (k.fx.root / "pad.txt").string();
  {
    host::InputRecorder rec(path);
    host::InputOpen();
    VirtualPads::Pump(&rec, 1);
    SDL_Joystick* one = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(first));
    SDL_Joystick* two = SDL_JoystickOpen(second);
    ASSERT_NE(one, nullptr);
    ASSERT_NE(two, nullptr);
    SDL_JoystickSetVirtualButton(one, SDL_CONTROLLER_BUTTON_DPAD_RIGHT, 1);
    VirtualPads::Pump(&rec, 2);
    SDL_JoystickSetVirtualButton(one, SDL_CONTROLLER_BUTTON_DPAD_RIGHT, 0);
    SDL_JoystickSetVirtualButton(one, SDL_CONTROLLER_BUTTON_A, 1);
    VirtualPads::Pump(&rec, 3);
    // Pulled while A is down: everything let go; the second pad takes over.
    ASSERT_EQ(SDL_JoystickDetachVirtual(first), 0);
    VirtualPads::Pump(&rec, 4);
    SDL_JoystickSetVirtualButton(two, SDL_CONTROLLER_BUTTON_BACK, 1);
    SDL_JoystickSetVirtualAxis(two, SDL_CONTROLLER_AXIS_LEFTY, -32768);
    VirtualPads::Pump(&rec, 5);
    SDL_JoystickClose(two);
    rec.Flush();
  }
  EXPECT_EQ(testutil::ReadFile(path),
            "2 stick 1.0000 0.0000\n2 key down right\n"  // the D-pad: the stick all the way and the arrow key
            "3 button 1 down\n3 key down enter\n"        // A: the first button and Enter
            "3 stick 0.0000 0.0000\n3 key up right\n"
            "4 button 1 up\n4 key up enter\n"             // pulled: let go
            "5 stick 0.0000 -1.0000\n5 key down esc\n");  // the second pad: its stick moves, Back is Esc
  EXPECT_EQ(k.Delivered(), (std::vector<u8>{0xE0, 0x4D, 0x1C, 0xE0, 0xCD, 0x9C, 0x01}));
}

// A pad pressed while an Alt waits hands the Alt to the game first, so the
// order holds; pad input pressed before the Alt and let go while it waits
// does not: the Alt reaches the game when its wait is over.
TEST(SdlInput, APadPressHandsAWaitingAltOverALetGoDoesNot) {
  using Set = void (*)(SDL_Joystick*, bool);
  const Set dpad = [](SDL_Joystick* j, bool on) {
    SDL_JoystickSetVirtualButton(j, SDL_CONTROLLER_BUTTON_DPAD_RIGHT, on);
  };
  const Set stick = [](SDL_Joystick* j, bool on) {
    SDL_JoystickSetVirtualAxis(j, SDL_CONTROLLER_AXIS_LEFTX, on ? -32768 : 0);
  };
  const Set back = [](SDL_Joystick* j, bool on) { SDL_JoystickSetVirtualButton(j, SDL_CONTROLLER_BUTTON_BACK, on); };
  const Set second = [](SDL_Joystick* j, bool on) { SDL_JoystickSetVirtualButton(j, SDL_CONTROLLER_BUTTON_B, on); };
  const struct {
    const char* what;
    Set set;
    bool before_alt;  // pressed at retrace 1 before the Alt, let go at 2; else pressed at 2
    const char* recorded;
  } cases[] = {
      {"the D-pad pressed", dpad, false, "2 key down lalt\n2 stick 1.0000 0.0000\n2 key down right\n"},
      {"the stick pushed", stick, false, "2 key down lalt\n2 stick -1.0000 0.0000\n"},
      {"Back pressed", back, false, "2 key down lalt\n2 key down esc\n"},
      {"the second button pressed", second, false, "2 key down lalt\n2 button 2 down\n"},
      {"the D-pad let go", dpad, true,
       "1 stick 1.0000 0.0000\n1 key down right\n2 stick 0.0000 0.0000\n2 key up right\n11 key down lalt\n"},
      {"the stick let go", stick, true, "1 stick -1.0000 0.0000\n2 stick 0.0000 0.0000\n11 key down lalt\n"},
      {"the second button let go", second, true, "1 button 2 down\n2 button 2 up\n11 key down lalt\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    KeyBytes k;
    VirtualPads pads;
    if (!pads.ok) GTEST_SKIP() << "no SDL game controllers: " << SDL_GetError();
    const int index = pads.Attach();
    ASSERT_GE(index, 0) << SDL_GetError();
    const std::string path = (k.fx.root / "pad.txt").string();
    {
      host::InputRecorder rec(path);
      host::InputOpen();
      VirtualPads::Pump(&rec, 1);
      SDL_Joystick* pad = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(index));
      ASSERT_NE(pad, nullptr);
      if (c.before_alt) {
        c.set(pad, true);
        VirtualPads::Pump(&rec, 1);
      }
      host::InputHandleEvent(Key(SDL_SCANCODE_LALT, true), &rec, 1);
      host::InputOnRetrace(&rec, 1);
      c.set(pad, !c.before_alt);
      VirtualPads::Pump(&rec, 2);
      for (std::uint64_t n = 2; n <= 12; ++n) host::InputOnRetrace(&rec, n);
      rec.Flush();
    }
    EXPECT_EQ(testutil::ReadFile(path), c.recorded);
  }
}

}  // namespace
