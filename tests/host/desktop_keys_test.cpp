// Keys as a desktop sends them, drawn at random from fixed seeds and fed
// through the window's own retraces: both Alts, Alt+Enter, F11 and F12, keys
// held until the desktop repeats them (key-downs with `repeat` set), taps,
// and keys pressed again soon after their release. After every retrace the
// keys the game got (as recorded) keep the window's rules.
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

struct PhysicalKey {
  SDL_Keycode key;
  const char* name;  // as the recording names it
  Uint16 mod;        // its modifier bit
  int weight;        // how often it is pressed
};
const PhysicalKey kKeys[] = {
    {SDLK_LALT, "lalt", KMOD_LALT, 4},    {SDLK_RALT, "ralt", KMOD_RALT, 3}, {SDLK_RETURN, "enter", 0, 4},
    {SDLK_RIGHT, "right", 0, 1},          {SDLK_DOWN, "down", 0, 1},         {SDLK_SPACE, "space", 0, 1},
    {SDLK_LCTRL, "lctrl", KMOD_LCTRL, 1}, {SDLK_F11, "f11", 0, 1},           {SDLK_F12, "f12", 0, 1},
};
constexpr int kKeyCount = int(sizeof kKeys / sizeof kKeys[0]);

bool IsAlt(int k) { return kKeys[k].key == SDLK_LALT || kKeys[k].key == SDLK_RALT; }
bool IsWindowKey(int k) { return kKeys[k].key == SDLK_F11 || kKeys[k].key == SDLK_F12; }

// The keyboard on the desk, and what the rules say of each key at each
// retrace.
struct Desk {
  struct Key {
    bool held = false;
    std::uint64_t pressed = 0, released = 0, release_at = 0, press_again_at = 0;
    std::uint64_t enter_at = 0;  // an Alt's: the first Enter pressed while it is held (0: none)
    bool in_game_since_press = false;
  };
  Key keys[kKeyCount];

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
  // Sends a key event, as SDL does: its modifiers after the key's change.
  void Send(int k, bool down, bool repeat, std::uint64_t n) {
    Key& key = keys[k];
    if (!repeat && down) {
      key.held = true;
      key.pressed = n;
      key.enter_at = 0;
      key.in_game_since_press = false;
      if (kKeys[k].key == SDLK_RETURN)
        for (int a = 0; a < kKeyCount; ++a)
          if (IsAlt(a) && keys[a].held && keys[a].enter_at == 0) keys[a].enter_at = n;
    } else if (!down) {
      key.held = false;
      key.released = n;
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
};

TEST(WindowKeys, AtRandomTheGameHoldsOnlyHeldKeysAndTheAltRulesHold) {
  testutil::MachineFixture fx;
  const std::string disk = fx.root.str() + "/a.img";
  vpc::FloppyCreateBlank(disk);
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  unsetenv("SDL_RENDER_DRIVER");
  host::Options options;
  options.machine = fx.config;
  options.machine.floppy_image = disk;  // F12 ejects and inserts it
  Seen seen;
  for (const unsigned seed : {1u, 2u, 3u, 4u}) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    const std::string path = fx.root.str() + "/keys" + std::to_string(seed) + ".txt";
    host::InputRecorder recorder(path);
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
    Desk desk;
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
        else if (key.held && n >= key.pressed + 25 && (n - key.pressed - 25) % 3 == 0) events.push_back({k, 1});
        else if (!key.held && n == key.press_again_at && n <= kLast) events.push_back({k, 0});
      }
      if (n <= kLast && chance(20)) {
        const int k = weighted[random() % weighted.size()];
        bool listed = false;
        for (const auto& event : events) listed = listed || event.first == k;
        if (!desk.keys[k].held && !listed) events.push_back({k, 0});
      }
      std::shuffle(events.begin(), events.end(), random);
      for (const auto& [k, what] : events) {
        Desk::Key& key = desk.keys[k];
        if (what == 0) {
          if (IsAlt(k) && key.released != 0 && n <= key.released + 4) ++seen.alt_pressed_again_soon;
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
        ASSERT_EQ(kind, "key") << line;
        int k = 0;
        while (k < kKeyCount && name != kKeys[k].name) ++k;
        ASSERT_LT(k, kKeyCount) << "a key nobody pressed reached the game: " << line;
        EXPECT_FALSE(IsWindowKey(k)) << "a window key reached the game: " << line;
        const bool down = updown == "down";
        EXPECT_FALSE(down && IsAlt(k) && desk.keys[k].held && desk.keys[k].enter_at != 0 && desk.keys[k].enter_at < n)
            << "an Alt reached the game after an Enter while held: " << line;
        game[name] = down;
      }
      for (int k = 0; k < kKeyCount; ++k) {
        Desk::Key& key = desk.keys[k];
        const bool in_game = game[kKeys[k].name];
        const std::string at = std::string(kKeys[k].name) + " at retrace " + std::to_string(n);
        if (!key.held) {
          // A tapped Alt stays in the game a few retraces after its release.
          EXPECT_TRUE(!in_game || (IsAlt(k) && n < key.released + 4)) << "held in the game, let go on the desk: " << at;
          continue;
        }
        if (!IsAlt(k)) continue;
        if (key.enter_at != 0) {
          EXPECT_FALSE(in_game) << "an Alt held through Enter is in the game: " << at;
          continue;
        }
        // A lone Alt: in the game 10 retraces after its press at the latest,
        // and from then until its release.
        if (n == key.pressed + 10) ++seen.alt_held_alone;
        EXPECT_TRUE(in_game || n < key.pressed + 10) << "a lone Alt held 10 retraces is not in the game: " << at;
        EXPECT_TRUE(in_game || !key.in_game_since_press) << "a lone Alt was let go while held: " << at;
        key.in_game_since_press = key.in_game_since_press || in_game;
      }
      if (HasFailure()) break;
    }
    presenter.reset();
  }
  // The random runs reach each case.
  if (HasFailure()) return;
  EXPECT_GT(seen.enter_repeated_with_alt, 0);
  EXPECT_GT(seen.enter_with_both_alts, 0);
  EXPECT_GT(seen.alt_pressed_again_soon, 0);
  EXPECT_GT(seen.alt_held_alone, 0);
}

}  // namespace
