// The lines of a talk box as the player sees them: the first glyph of each
// line gets a colour of its own, and a line stands where that colour's top
// row shows, 12 lines below the one before it.
#pragma once
#include "engine/rules_fixture.h"
#include "engine/scroller.h"
#include "platform/common_data.h"

namespace level4test::textbox {

inline int FirstGlyphColour(int line) { return 211 + line; }

// Colours the font's glyph of each line's first character (three distinct
// characters).
inline void ColourFirstGlyphs(const char* const (&firsts)[3]) {
  for (int line = 0; line < 3; ++line) {
    bool wide = false;
    CommonTable[PlayfieldGlyph(firsts[line][0], &wide)] = rulestest::Image(8, 8, FirstGlyphColour(line));
  }
}

// Whether the three lines start at the box's map cell, 0, 12 and 24 lines
// down: each first glyph's top row there and nothing of it a line above.
inline bool LinesStandAt(int column, int row) {
  constexpr int kLine = 108;
  const int a = MapCellScreenOffset(column, row);
  for (int line = 0; line < 3; ++line) {
    const int top = a + kLine * 12 * line;
    if (rulestest::VideoPixel(top, 0) != FirstGlyphColour(line)) return false;
    if (rulestest::VideoPixel(top - kLine, 0) == FirstGlyphColour(line)) return false;
  }
  return true;
}

}  // namespace level4test::textbox
