// Keys as a desktop sends them, and a pad's buttons, drawn at random from
// fixed seeds and fed through the window's own retraces: both Alts,
// Alt+Enter, F11 and F12, keys held until the desktop repeats them (key-downs
// with `repeat` set), taps, and keys pressed again soon after their release.
// After every retrace the keys the game got (as recorded) keep the window's
// rules.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "host/script.h"
#include "host/window.h"
#include "machine/floppy.h"
#include "test_util.h"

namespace {

// A key on the keyboard or a button on the pad.
struct PhysicalKey {
  SDL_Keycode key;   // SDLK_UNKNOWN: a pad button
  int pad_button;    // SDL_GameControllerButton
  const char* name;  // the key it holds in the game, as the recording names it ("": none)
  Uint16 mod;        // its modifier bit
  int weight;        // how often it is pressed
};
constexpr int kNoButton = SDL_CONTROLLER_BUTTON_INVALID;
const PhysicalKey kKeys[] = {
    {SDLK_LALT, kNoButton, "lalt", KMOD_LALT, 5},
    {SDLK_RALT, kNoButton, "ralt", KMOD_RALT, 5},
    {SDLK_RETURN, kNoButton, "enter", 0, 5},
    {SDLK_RIGHT, kNoButton, "right", 0, 1},
    {SDLK_DOWN, kNoButton, "down", 0, 1},
    {SDLK_SPACE, kNoButton, "space", 0, 1},
    {SDLK_LCTRL, kNoButton, "lctrl", KMOD_LCTRL, 1},
    {SDLK_F11, kNoButton, "f11", 0, 1},
    {SDLK_F12, kNoButton, "f12", 0, 1},
    {SDLK_UNKNOWN, SDL_CONTROLLER_BUTTON_A, "enter", 0, 1},
    {SDLK_UNKNOWN, SDL_CONTROLLER_BUTTON_START, "enter", 0, 1},
    {SDLK_UNKNOWN, SDL_CONTROLLER_BUTTON_BACK, "esc", 0, 1},
    {SDLK_UNKNOWN, SDL_CONTROLLER_BUTTON_DPAD_RIGHT, "right", 0, 1},
    {SDLK_UNKNOWN, SDL_CONTROLLER_BUTTON_DPAD_DOWN, "down", 0, 1},
    {SDLK_UNKNOWN, SDL_CONTROLLER_BUTTON_B, "", 0, 1},
};
constexpr int kKeyCount = int(sizeof kKeys / sizeof kKeys[0]);

bool IsAlt(int k) { return kKeys[k].key == SDLK_LALT || kKeys[k].key == SDLK_RALT; }
bool IsWindowKey(int k) { return kKeys[k].key == SDLK_F11 || kKeys[k].key == SDLK_F12; }
bool OnPad(int k) { return kKeys[k].key == SDLK_UNKNOWN; }
bool OnDpad(int k) {
  return OnPad(k) && (kKeys[k].pad_button == SDL_CONTROLLER_BUTTON_DPAD_RIGHT ||
                      kKeys[k].pad_button == SDL_CONTROLLER_BUTTON_DPAD_DOWN);
}

// The keyboard on the desk, and what the rules say of each key at each
// retrace.
struct Desk {
  struct Key {
    bool held = false;
    std::uint64_t pressed = 0, released = 0, release_at = 0, press_again_at = 0;
    std::uint64_t enter_at = 0;  // an Alt's: the first Enter pressed while it is held (0: none)
    bool in_game_since_press = false;
    bool other_pressed = false;  // an Alt's: another key pressed or the pad moved while it is held
    bool kept_from_tap = false;  // an Alt's: pressed again while the game still held its tap
  };
  Key keys[kKeyCount];
  SDL_Joystick* pad = nullptr;
  // The last retrace the pad moved: a button pressed, or the D-pad changed
  // and still off its centre. The window reads the pad after the retrace's
  // key events, so an Alt pressed in that retrace sees the move after it.
  std::uint64_t pad_moved_at = 0;

  bool BothAltsHeld() const {
    int held = 0;
    for (int k = 0; k < kKeyCount; ++k) held += IsAlt(k) && keys[k].held;
    return held == 2;
  }
  Uint16 Mod() const {
    Uint16 mod = 0;
    for (int k = 0; k < kKeyCount; ++k)
      if (keys[k].held) mod = Uint16(mod | kKeys[k].mod);
    return mod;
  }
  // Whether the game may hold the key of this name: a key or button holding
  // it is held, or it is an Alt tapped less than 4 retraces ago.
  bool MayHold(const std::string& name, std::uint64_t n) const {
    for (int k = 0; k < kKeyCount; ++k)
      if (name == kKeys[k].name && (keys[k].held || (IsAlt(k) && n < keys[k].released + 4))) return true;
    return false;
  }
  // Sends a key event, as SDL does: its modifiers after the key's change. A
  // pad's button changes on the pad.
  void Send(int k, bool down, bool repeat, std::uint64_t n) {
    Key& key = keys[k];
    if (!repeat && down) {
      key.held = true;
      key.pressed = n;
      key.enter_at = 0;
      key.in_game_since_press = false;
      key.other_pressed = IsAlt(k) && pad_moved_at == n;
      if (kKeys[k].key == SDLK_RETURN)
        for (int a = 0; a < kKeyCount; ++a)
          if (IsAlt(a) && keys[a].held && keys[a].enter_at == 0) keys[a].enter_at = n;
    } else if (!down) {
      key.held = false;
      key.released = n;
    }
    bool dpad_off_centre = false;
    for (int d = 0; d < kKeyCount; ++d) dpad_off_centre = dpad_off_centre || (OnDpad(d) && keys[d].held);
    if (OnPad(k) && !repeat && (down || (OnDpad(k) && dpad_off_centre))) pad_moved_at = n;
    const bool other_press = !repeat && ((down && !OnPad(k) && !IsAlt(k) && !IsWindowKey(k)) || pad_moved_at == n);
    for (int a = 0; a < kKeyCount; ++a)
      if (IsAlt(a) && keys[a].held && a != k && other_press) keys[a].other_pressed = true;
    if (OnPad(k)) {
      SDL_JoystickSetVirtualButton(pad, kKeys[k].pad_button, down);
      return;
    }
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.type = e.type;
    e.key.keysym.sym = kKeys[k].key;
    e.key.keysym.scancode = SDL_GetScancodeFromKey(kKeys[k].key);
    e.key.keysym.mod = Mod();
    e.key.repeat = repeat ? 1 : 0;
    SDL_PushEvent(&e);
  }
};

// What happened at random, so that the run is seen to reach each case.
struct Seen {
  int enter_repeated_with_alt = 0;  // a repeated Enter carrying an Alt
  int enter_with_both_alts = 0;     // an Enter pressed while both Alts are held
  int alt_pressed_again_soon = 0;   // an Alt pressed again within 4 retraces of its release
  int alt_held_alone = 0;           // an Alt held 10 retraces with no Enter
  int alt_waits_beside_other = 0;   // an Alt waiting, on its own, while the other is held
  bool pad = false;                 // a virtual pad could be attached
  int from_pad = 0;                 // the pad's stick, button or Esc fed to the game
};

TEST(WindowKeys, AtRandomTheGameHoldsOnlyHeldKeysAndTheAltRulesHold) {
  testutil::MachineFixture fx;
  const std::string disk = fx.root.str() + "/a.img";
  vpc::FloppyCreateBlank(disk);
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  unsetenv("SDL_RENDER_DRIVER");
  setenv("SDL_JOYSTICK_ALLOW_BACKGROUND_EVENTS", "1", 1);
  host::Options options;
  options.machine = fx.config;
  options.machine.floppy_image = disk;  // F12 ejects and inserts it
  Seen seen;
  for (const unsigned seed : {1u, 2u, 3u, 4u}) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    const std::string path = fx.root.str() + "/keys" + std::to_string(seed) + ".txt";
    host::InputRecorder recorder(path);
    // A virtual pad, there before the window opens.
    Desk desk;
    const bool pads = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    const int pad = pads ? SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                     SDL_CONTROLLER_BUTTON_MAX, 0)
                         : -1;
    if (pad >= 0) desk.pad = SDL_JoystickOpen(pad);
    seen.pad = seen.pad || desk.pad != nullptr;
    std::unique_ptr<host::Presenter> presenter;
    try {
      presenter = std::make_unique<host::Presenter>(options, &recorder);
    } catch (const std::exception& e) {
      GTEST_SKIP() << "no SDL video: " << e.what();
    }
    // A small window draws quickly.
    for (Uint32 id = 1; id < 100; ++id)
      if (SDL_Window* window = SDL_GetWindowFromID(id)) SDL_SetWindowSize(window, 320, 240);
    std::mt19937 random(seed);
    auto chance = [&random](int percent) { return int(random() % 100) < percent; };
    std::vector<int> weighted;
    for (int k = 0; k < kKeyCount; ++k) weighted.insert(weighted.end(), std::size_t(kKeys[k].weight), k);
    std::map<std::string, bool> game;  // keys the game holds
    std::ifstream record(path);
    std::streamoff read = 0;
    const std::uint64_t kLast = 1000, kQuiet = 20;  // then every key let go
    for (std::uint64_t n = 1; n <= kLast + kQuiet; ++n) {
      // This retrace's events, in a random order.
      std::vector<std::pair<int, int>> events;  // key, 0 press / 1 repeat / 2 release
      for (int k = 0; k < kKeyCount; ++k) {
        const Desk::Key& key = desk.keys[k];
        if (key.held && (n >= key.release_at || n > kLast)) events.push_back({k, 2});
        else if (key.held && !OnPad(k) && n >= key.pressed + 25 && (n - key.pressed - 25) % 3 == 0)
          events.push_back({k, 1});
        else if (!key.held && n == key.press_again_at && n <= kLast) events.push_back({k, 0});
      }
      if (n <= kLast && chance(20)) {
        const int k = weighted[random() % weighted.size()];
        bool listed = false;
        for (const auto& event : events) listed = listed || event.first == k;
        if (!desk.keys[k].held && !listed && (!OnPad(k) || desk.pad != nullptr)) events.push_back({k, 0});
      }
      std::shuffle(events.begin(), events.end(), random);
      for (const auto& [k, what] : events) {
        Desk::Key& key = desk.keys[k];
        if (what == 0) {
          if (IsAlt(k) && key.released != 0 && n <= key.released + 4) ++seen.alt_pressed_again_soon;
          key.kept_from_tap = IsAlt(k) && game[kKeys[k].name];
          desk.Send(k, true, false, n);
          const int hold = int(random() % 3);
          key.release_at = n + (hold == 0 ? 1 + random() % 5 : hold == 1 ? 5 + random() % 16 : 20 + random() % 70);
          if (kKeys[k].key == SDLK_RETURN && desk.BothAltsHeld()) ++seen.enter_with_both_alts;
        } else if (what == 1) {
          if (kKeys[k].key == SDLK_RETURN && (desk.Mod() & KMOD_ALT)) ++seen.enter_repeated_with_alt;
          desk.Send(k, true, true, n);
        } else {
          desk.Send(k, false, false, n);
          if (chance(35)) key.press_again_at = n + 1 + random() % 5;
        }
      }
      ASSERT_TRUE(presenter->OnRetrace(n));
      // What the game got at this retrace.
      recorder.Flush();
      record.clear();
      record.seekg(read);
      for (std::string line; std::getline(record, line);) {
        read = record.tellg();
        std::istringstream words(line);
        std::uint64_t at = 0;
        std::string kind, updown, name;
        words >> at >> kind >> updown >> name;
        ASSERT_EQ(at, n) << line;
        seen.from_pad += kind != "key" || name == "esc";
        if (kind != "key") continue;  // the pad's stick and buttons
        int k = 0;                    // the keyboard's keys come first
        while (k < kKeyCount && name != kKeys[k].name) ++k;
        ASSERT_LT(k, kKeyCount) << "a key nobody pressed reached the game: " << line;
        EXPECT_FALSE(IsWindowKey(k)) << "a window key reached the game: " << line;
        const bool down = updown == "down";
        EXPECT_FALSE(down && IsAlt(k) && desk.keys[k].held && desk.keys[k].enter_at != 0 && desk.keys[k].enter_at < n)
            << "an Alt reached the game after an Enter while held: " << line;
        game[name] = down;
      }
      for (const auto& [name, in_game] : game)
        EXPECT_TRUE(!in_game || desk.MayHold(name, n))
            << "held in the game, let go on the desk: " << name << " at retrace " << n;
      for (int k = 0; k < kKeyCount; ++k) {
        Desk::Key& key = desk.keys[k];
        if (!IsAlt(k) || !key.held) continue;
        const bool in_game = game[kKeys[k].name];
        const std::string at = std::string(kKeys[k].name) + " at retrace " + std::to_string(n);
        if (key.enter_at != 0) {
          EXPECT_FALSE(in_game) << "an Alt held through Enter is in the game: " << at;
          continue;
        }
        // A lone Alt: in the game 10 retraces after its press at the latest,
        // not before unless another key or the pad was pressed with it (or
        // the game still held its tap), and from then until its release.
        if (n == key.pressed + 10) ++seen.alt_held_alone;
        if (n < key.pressed + 10 && !key.other_pressed && !key.kept_from_tap && desk.BothAltsHeld())
          ++seen.alt_waits_beside_other;
        EXPECT_TRUE(in_game || n < key.pressed + 10) << "a lone Alt held 10 retraces is not in the game: " << at;
        EXPECT_TRUE(!in_game || n >= key.pressed + 10 || key.other_pressed || key.kept_from_tap)
            << "a lone Alt is in the game before its 10 retraces: " << at;
        EXPECT_TRUE(in_game || !key.in_game_since_press) << "a lone Alt was let go while held: " << at;
        key.in_game_since_press = key.in_game_since_press || in_game;
      }
      if (HasFailure()) break;
    }
    presenter.reset();
    if (desk.pad != nullptr) SDL_JoystickClose(desk.pad);
    if (pad >= 0) SDL_JoystickDetachVirtual(pad);
    if (pads) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
  }
  // The random runs reach each case.
  if (HasFailure()) return;
  EXPECT_GT(seen.enter_repeated_with_alt, 0);
  EXPECT_GT(seen.enter_with_both_alts, 0);
  EXPECT_GT(seen.alt_pressed_again_soon, 0);
  EXPECT_GT(seen.alt_held_alone, 0);
  EXPECT_GT(seen.alt_waits_beside_other, 0);
  EXPECT_TRUE(!seen.pad || seen.from_pad > 0) << "the pad reached the game";
}

}  // namespace
