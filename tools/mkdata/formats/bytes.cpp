/*
 * Provides little- and big-endian 16-bit writes, bounds-checked reads over byte vectors, appending
 * and an FNV-1a hash. Readers report bad input through Fail, which names the file.
 */
#include "tools/mkdata/formats/bytes.h"

namespace formats {

void Fail(const std::string& name, const std::string& what) { throw FormatError(name + ": " + what); }

void PutLe16(Bytes& out, unsigned value) {
  out.push_back(static_cast<std::uint8_t>(value & 0xFF));
  out.push_back(static_cast<std::uint8_t>((value >> 8) & 0xFF));
}

void PutBe16(Bytes& out, unsigned value) {
  out.push_back(static_cast<std::uint8_t>((value >> 8) & 0xFF));
  out.push_back(static_cast<std::uint8_t>(value & 0xFF));
}

// Overwrites two existing bytes; at() throws std::out_of_range rather than growing the buffer when
// at + 1 is past the end.
void PutLe16At(Bytes& out, std::size_t at, unsigned value) {
  out.at(at) = static_cast<std::uint8_t>(value & 0xFF);
  out.at(at + 1) = static_cast<std::uint8_t>((value >> 8) & 0xFF);
}

unsigned GetLe16(const Bytes& in, std::size_t at, const std::string& name) {
  // Testing at > size first keeps size - at from wrapping around as an unsigned value.
  if (at > in.size() || in.size() - at < 2)
    Fail(name, "ends at byte " + std::to_string(in.size()) + ", a 16-bit value at byte " + std::to_string(at) +
                   " is missing");
  // Bytes 0x34, 0x12 read as 0x1234.
  return in[at] | (in[at + 1] << 8);
}

unsigned GetBe16(const Bytes& in, std::size_t at, const std::string& name) {
  if (at > in.size() || in.size() - at < 2)
    Fail(name, "ends at byte " + std::to_string(in.size()) + ", a 16-bit value at byte " + std::to_string(at) +
                   " is missing");
  // Bytes 0x12, 0x34 read as 0x1234, the reverse order of GetLe16.
  return (in[at] << 8) | in[at + 1];
}

void Append(Bytes& out, const Bytes& more) { out.insert(out.end(), more.begin(), more.end()); }

// Each byte is XORed in and then multiplied by the FNV-1a prime, so the result depends on byte
// order as well as content.
std::uint64_t Fnv1a(const Bytes& bytes, std::uint64_t seed) {
  std::uint64_t h = seed;
  for (std::uint8_t b : bytes) {
    h ^= b;
    h *= 1099511628211ull;
  }
  return h;
}

}  // namespace formats
