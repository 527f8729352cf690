// Byte buffers and the error that every reader in this library throws.
#pragma once
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace formats {

using Bytes = std::vector<std::uint8_t>;

// A file or member that does not have the layout its reader expects. The
// message names the file (or member) and what is wrong with it.
struct FormatError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Throws FormatError("<name>: <what>").
[[noreturn]] void Fail(const std::string& name, const std::string& what);

void PutLe16(Bytes& out, unsigned value);
void PutBe16(Bytes& out, unsigned value);
void PutLe16At(Bytes& out, std::size_t at, unsigned value);

// Checked reads: throw FormatError naming the file when at + 2 > size.
unsigned GetLe16(const Bytes& in, std::size_t at, const std::string& name);
unsigned GetBe16(const Bytes& in, std::size_t at, const std::string& name);

void Append(Bytes& out, const Bytes& more);

// 64-bit FNV-1a of the bytes, for comparing generated files.
std::uint64_t Fnv1a(const Bytes& bytes, std::uint64_t seed = 14695981039346656037ull);

}  // namespace formats
