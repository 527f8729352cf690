// A built-in bitmap font for labels and the generated glyph images: 5x7
// glyphs for A-Z, 0-9, the lower-case a, e and m, and . , ! ? - _ : / ' ( ) +
// and space; plus 3x5 digits for very small counters.
#pragma once
#include <array>
#include <cstdint>

namespace formats {

// Seven rows of five bits, bit 4 the leftmost pixel. Characters without a
// glyph of their own fall back to their upper-case form, then to "?".
const std::array<std::uint8_t, 7>& Glyph5x7(char c);
bool HasGlyph5x7(char c);

// Five rows of three bits, bit 2 the leftmost pixel; digit 0..9.
const std::array<std::uint8_t, 5>& Digit3x5(int digit);

}  // namespace formats
