// A switched-on machine for the front end's text screens: keys typed one at
// a time on later retraces, the text screen's cells, the console's output.
#pragma once
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "console_capture.h"
#include "frontend/frontend_min.h"
#include "machine/bios.h"
#include "machine/clock.h"
#include "machine/dos.h"
#include "machine/machine.h"
#include "machine/memory.h"
#include "platform/arena.h"
#include "platform/modex.h"
#include "platform/random.h"
#include "sound/sound.h"
#include "test_util.h"

namespace fetest {

// A key as the BIOS keeps it: character and scan code.
struct Key {
  int character;
  int scan;
};
constexpr Key kEnter{13, 0x1C};
constexpr Key kEsc{27, 0x01};
constexpr Key kUp{0, 0x48};
constexpr Key kDown{0, 0x50};
constexpr Key kPageUp{0, 0x49};
constexpr Key kPageDown{0, 0x51};
constexpr Key kLeft{0, 0x4B};
constexpr Key Char(char c) { return Key{static_cast<unsigned char>(c), 0}; }

// Types the queued keys, one every few retraces, and collects the console.
// Past a limit of retraces it stops the run, so that a wait that never ends
// fails instead of hanging.
struct Typist : testutil::ConsoleCapture {
  std::deque<Key> keys;
  std::uint64_t retraces = 0;
  std::uint64_t limit = 200000;
  std::uint64_t gap = 4;  // retraces between two keys
  // With capture set, the screen's characters (25 rows of 80) as they are
  // before each key is typed.
  bool capture = false;
  std::vector<std::string> screens;
  void OnRetrace(std::uint64_t) override {
    if (++retraces > limit) throw vpc::HostStop{};
    if (retraces % gap == 0 && !keys.empty()) {
      if (capture) {
        std::string s;
        for (int c = 0; c < 80 * 25; ++c) s += static_cast<char>(vpc::PeekByte(0xB800, static_cast<vpc::u16>(c * 2)));
        screens.push_back(s);
      }
      vpc::BiosKeyboardStore(static_cast<vpc::u8>(keys.front().character), static_cast<vpc::u8>(keys.front().scan));
      keys.pop_front();
    }
  }
};

class FrontEndTest : public ::testing::Test {
 protected:
  explicit FrontEndTest(vpc::MachineConfig config = {}) : fx(std::move(config)) {
    ResetFrontEndState();
    ResetArenaState();
    ResetSoundState();
    ConnectMixerFeed();
    ResetRandom();
    vpc::SetHostSink(&typist);
    SetTextMode();
  }
  ~FrontEndTest() override {
    vpc::SetHostSink(nullptr);
    ResetFrontEndState();
  }

  void Type(std::initializer_list<Key> keys) { typist.keys.insert(typist.keys.end(), keys); }

  static int Cell(int column, int row) { return vpc::PeekByte(0xB800, static_cast<vpc::u16>((row * 80 + column) * 2)); }
  static int Attr(int column, int row) {
    return vpc::PeekByte(0xB800, static_cast<vpc::u16>((row * 80 + column) * 2 + 1));
  }
  // The characters of a row from `column`, `count` cells long.
  static std::string Row(int row, int column = 0, int count = 80) {
    std::string s;
    for (int c = column; c < column + count; ++c) s += static_cast<char>(Cell(c, row));
    return s;
  }
  // The row's text without the blanks around it.
  static std::string Trimmed(int row, int from = 0, int to = 80) {
    std::string s = Row(row, from, to - from);
    const auto a = s.find_first_not_of(' ');
    if (a == std::string::npos) return "";
    return s.substr(a, s.find_last_not_of(' ') - a + 1);
  }
  // Whether the text appears anywhere on the screen.
  static bool OnScreen(const std::string& text) {
    for (int row = 0; row < 25; ++row)
      if (Row(row).find(text) != std::string::npos) return true;
    return false;
  }

  testutil::MachineFixture fx;
  Typist typist;
};

}  // namespace fetest
