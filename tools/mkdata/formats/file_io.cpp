/*
 * Writes and reads whole files as Bytes, and turns each failure into a std::runtime_error whose
 * message starts with the path.
 */
#include "tools/mkdata/formats/file_io.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <system_error>

namespace formats {

void WriteBinaryFile(const std::filesystem::path& path, const Bytes& bytes) {
  std::error_code ec;
  // The error_code overload reports a folder failure through the message below instead of a
  // filesystem_error; a bare file name skips this step.
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
  if (ec) throw std::runtime_error(path.parent_path().string() + ": cannot create folder: " + ec.message());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) throw std::runtime_error(path.string() + ": cannot open for writing: " + std::strerror(errno));
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // Closing before the check also catches errors raised while flushing buffered data, not only
  // errors from write.
  out.close();
  if (!out) throw std::runtime_error(path.string() + ": write failed");
}

Bytes ReadBinaryFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error(path.string() + ": cannot open for reading");
  // The extra parentheses keep this a variable definition rather than a function declaration. It
  // reads to end of file, and an empty file gives empty Bytes.
  Bytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // Only bad() is treated as a failure here.
  if (in.bad()) throw std::runtime_error(path.string() + ": read failed");
  return bytes;
}

}  // namespace formats
