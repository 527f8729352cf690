/*
 * Edits palettes and converts them to and from the 768-byte file form. SetColour and SetRamp clamp
 * components into 0..63, while PaletteBytes and ReadPalette reject anything above 63 instead.
 */
#include "tools/mkdata/formats/palette.h"

#include <algorithm>
#include <stdexcept>

namespace formats {

void SetColour(Palette& palette, int index, Rgb c) {
  if (index < 0 || index > 255) throw std::invalid_argument("palette index outside 0..255");
  // Entry `index` occupies bytes 3 x index to 3 x index + 2.
  palette[3 * index] = static_cast<std::uint8_t>(std::clamp(c.r, 0, 63));
  palette[3 * index + 1] = static_cast<std::uint8_t>(std::clamp(c.g, 0, 63));
  palette[3 * index + 2] = static_cast<std::uint8_t>(std::clamp(c.b, 0, 63));
}

void SetRamp(Palette& palette, int first, int count, Rgb from, Rgb to) {
  for (int i = 0; i < count; ++i) {
    // d stays at least 1, so a count of 1 avoids dividing by zero and gives that single entry
    // `from`.
    const int d = count > 1 ? count - 1 : 1;
    // A linear blend rounded to the nearest value: from 0 to 63 over 4 entries, d = 3 and i = 1
    // gives (126 + 3) / 6 = 21, then 42, then 63.
    auto mix = [&](int a, int b) { return a + ((b - a) * i * 2 + d) / (2 * d); };
    SetColour(palette, first + i, {mix(from.r, to.r), mix(from.g, to.g), mix(from.b, to.b)});
  }
}

Rgb GetColour(const Palette& palette, int index) {
  // at() throws std::out_of_range for an index outside 0..255.
  return {palette.at(3 * index), palette.at(3 * index + 1), palette.at(3 * index + 2)};
}

Bytes PaletteBytes(const Palette& palette) {
  for (std::uint8_t c : palette)
    if (c > 63) throw std::invalid_argument("palette component above 63");
  return Bytes(palette.begin(), palette.end());
}

Palette ReadPalette(const Bytes& data, const std::string& name) {
  if (data.size() != 768) Fail(name, "is " + std::to_string(data.size()) + " bytes, a palette is 768");
  Palette palette{};
  for (std::size_t i = 0; i < 768; ++i) {
    // The message gives the byte offset within the 768 bytes, not the entry number.
    if (data[i] > 63) Fail(name, "component " + std::to_string(i) + " is " + std::to_string(data[i]) + ", above 63");
    palette[i] = data[i];
  }
  return palette;
}

}  // namespace formats
