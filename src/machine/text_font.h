// The character generator of the text screen: a console font in PSF format
// (version 1 or 2, plain or gzip-compressed), arranged by code page 437.
#pragma once
#include <array>
#include <string>

#include "machine/types.h"

namespace vpc {

struct TextFont {
  int height = 0;  // rows per glyph, 1..32
  // Glyph rows per code page 437 character, bit 7 = leftmost pixel.
  std::array<std::array<u8, 32>, 256> glyphs{};
};

// The font the text screen uses when the configuration names none.
const char* DefaultTextFontPath();

// The system's own 8 x 16 font, used when the default font file is missing:
// ASCII, the German letters, box drawing, shades and blocks; other
// characters are blank.
TextFont BuiltInTextFont();

// Text in code page 437 as UTF-8 (code 0 as a space), the control
// characters and 7Fh as the glyphs the screen shows for them.
std::string Cp437ToUtf8(const std::string& text);

// Reads a PSF font. Glyphs are taken by their Unicode table when the font has
// one (so fonts of any code page show code page 437 text right), else by
// position. On failure returns false and sets *error to a message naming the
// file and what is wrong with it.
bool LoadTextFont(const std::string& path, TextFont* font, std::string* error);

}  // namespace vpc
