// Raw samples (.raw files and archive members): headerless 8-bit mono PCM in
// two's complement, 00h silence, played at about 20,366 samples a second.
#pragma once
#include <cstdint>

#include "tools/mkdata/formats/bytes.h"

namespace formats {

constexpr int kSampleRate = 20366;

// A value in -128..127 (clamped) as its stored byte.
std::uint8_t SampleByte(int value);

// The stored byte as its value in -128..127.
int SampleValue(std::uint8_t byte);

// A value in -1.0..1.0 (clamped) scaled to -127..127 and stored.
std::uint8_t SampleByteFromUnit(double value);

}  // namespace formats
