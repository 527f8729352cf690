// 256-colour palettes: 768 bytes, red, green and blue of each entry as 6-bit
// values (0..63), entry 0 first. Pal.dta and Pal2.dta hold exactly this.
#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "tools/mkdata/formats/bytes.h"

namespace formats {

using Palette = std::array<std::uint8_t, 768>;

struct Rgb {
  int r = 0, g = 0, b = 0;  // 0..63
};

// Sets one entry; components are clamped to 0..63.
void SetColour(Palette& palette, int index, Rgb colour);

// Entries first .. first + count - 1 blend from `from` to `to`.
void SetRamp(Palette& palette, int first, int count, Rgb from, Rgb to);

Rgb GetColour(const Palette& palette, int index);

// The 768 file bytes; throws std::invalid_argument for a component above 63.
Bytes PaletteBytes(const Palette& palette);

// Throws FormatError naming the file when it is not 768 bytes of 0..63.
Palette ReadPalette(const Bytes& data, const std::string& name);

}  // namespace formats
