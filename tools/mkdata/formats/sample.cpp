/*
 * Converts between signed sample values and their stored two's-complement bytes, clamping
 * out-of-range input instead of letting it wrap.
 */
#include "tools/mkdata/formats/sample.h"

#include <algorithm>
#include <cmath>

namespace formats {

std::uint8_t SampleByte(int value) { return static_cast<std::uint8_t>(std::clamp(value, -128, 127) & 0xFF); }

// Bytes 128 to 255 stand for -128 to -1, so 0xFF gives -1.
int SampleValue(std::uint8_t byte) { return byte < 128 ? byte : byte - 256; }

std::uint8_t SampleByteFromUnit(double value) {
  const double v = std::clamp(value, -1.0, 1.0) * 127.0;
  // Rounds to the nearest step, so 0.5 becomes 63.5 and is stored as 64.
  return SampleByte(static_cast<int>(std::lround(v)));
}

}  // namespace formats
