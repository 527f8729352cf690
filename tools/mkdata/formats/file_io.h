// Whole-file reads and writes for the generator and the tests.
#pragma once
#include <filesystem>

#include "tools/mkdata/formats/bytes.h"

namespace formats {

// Writes the file, creating missing folders; throws std::runtime_error with
// the path and the reason on failure.
void WriteBinaryFile(const std::filesystem::path& path, const Bytes& bytes);

// Throws std::runtime_error with the path when the file cannot be read.
Bytes ReadBinaryFile(const std::filesystem::path& path);

}  // namespace formats
