// The typing font ZEICHEN.DTA of the presentation sequences: 43 VesaSprite
// glyphs back to back, no header, 9,069 bytes, each glyph exactly the size
// the game's font loader reads: A..Z, the glyphs typed for a lower-case "a"
// and "e", one unused glyph, the digits 1..9, 0, and ". , ! ?".
#pragma once
#include <string>
#include <vector>

#include "tools/mkdata/formats/bytes.h"

namespace mkdata {

// Glyph box: every glyph lies within 14 x 15 pixels of its cell.
inline constexpr int kZeichenWidth = 14;
inline constexpr int kZeichenHeight = 15;

// The 43 encoded glyphs in file order.
std::vector<formats::Bytes> ZeichenGlyphs();

// Writes ZEICHEN.DTA into "intro" and "l3_dta" below the data root.
void WriteZeichenFont(const std::string& data_root);

}  // namespace mkdata
