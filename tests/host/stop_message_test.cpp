// The message box of a stop in a window. It shows the text screen's text as
// the program left it (TextScreenText), and the desktop sizes the box from
// that text alone: one line of the box per line of text, as wide as the
// widest line, never wrapped. So the box fits the screen only when every
// line of the text does: the stop with the longest list the program prints,
// the sprite table's, must leave no line wider than the 80-column text
// screen, while a short stop's text reaches the box as printed.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/sprites.h"
#include "host/stop_message.h"
#include "machine/types.h"
#include "test_util.h"

namespace {

// The size of the box's text: its lines and the widest one in characters.
struct BoxText {
  int lines = 0, widest = 0;
};

BoxText Measure(const std::string& utf8) {
  BoxText box;
  int column = 0;
  for (std::size_t i = 0; i <= utf8.size(); ++i) {
    if (i == utf8.size() || utf8[i] == '\n') {
      ++box.lines;
      box.widest = std::max(box.widest, column);
      column = 0;
    } else if ((static_cast<unsigned char>(utf8[i]) & 0xC0) != 0x80) {
      ++column;  // the first byte of a character
    }
  }
  return box;
}

// The sprite table's stop with `count` entries of the keys from `first_key`
// on; returns the text its message box shows.
std::string SpriteStopBoxText(int count, int first_key) {
  ResetSpriteTable();
  for (int i = 0; i < count; ++i) AppendSprite(nullptr, nullptr, first_key + i, 16, 16, 0, 0, 0, kSize16x16);
  try {
    SpriteLimitStop();
    ADD_FAILURE() << "the stop returned";
  } catch (const vpc::ProgramExit& exit) {
    EXPECT_EQ(exit.code, 1);
  }
  std::string text = host::TextScreenText();
  ResetSpriteTable();
  return text;
}

TEST(StopMessageBox, TheLongestSpriteListFitsTheScreenAndAShortStopIsAsPrinted) {
  testutil::MachineFixture fx;
  // The list holds the keys of the first kCreateSpriteLimit entries; keys
  // have at most five digits.
  const std::string longest = SpriteStopBoxText(kSpriteEntries, 20000);
  const BoxText box = Measure(longest);
  EXPECT_LE(box.widest, 80) << longest;
  EXPECT_LE(box.lines, 25) << longest;
  EXPECT_EQ(longest.rfind("Fatal Error: Too many Sprites.\nAnzahl Sprites: 240", 0), 0u) << longest;
  EXPECT_NE(longest.find(std::to_string(20000 + kCreateSpriteLimit - 1) + " -"), std::string::npos) << longest;

  const std::string short_stop = SpriteStopBoxText(3, 4000);
  EXPECT_EQ(short_stop, "Fatal Error: Too many Sprites.\nAnzahl Sprites: 34000 -4001 -4002 -");
  EXPECT_EQ(Measure(short_stop).lines, 2);
}

}  // namespace
