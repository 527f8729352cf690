// The checked reader behind every loader, checked against the file it reads:
// the first two input bytes set the file's length (content: a fixed pattern),
// the rest is a sequence of reads mixing single bytes (through the
// read-ahead) and exact counts. Every byte handed out must be the file's
// byte at that position; a count beyond the end must stop the program with a
// message naming the file, and a single byte there must read as the end.
#include <string>
#include <vector>

#include "console_capture.h"
#include "fuzz_machine.h"
#include "platform/checked_read.h"

namespace {

constexpr const char* kName = "CHECKED.DAT";

std::uint8_t PatternByte(long i) { return std::uint8_t(i * 7 + (i >> 8)); }

void Fail(const char* what, long position) {
  std::fprintf(stderr, "checked reader: %s at byte %ld\n", what, position);
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  const long length = long(data[0] | data[1] << 8) * 3;
  static std::vector<std::uint8_t> content;
  content.resize(std::size_t(length));
  for (long i = 0; i < length; ++i) content[std::size_t(i)] = PatternByte(i);
  fuzz::PutFile(kName, content.data(), content.size());

  testutil::ConsoleCapture console;
  vpc::SetHostSink(&console);
  console.Clear();  // what earlier inputs left on the screen
  static DataFile file;
  if (!OpenDataFile(file, kName)) Fail("the file did not open", 0);
  long position = 0;
  std::vector<std::uint8_t> buffer;
  for (std::size_t k = 2; k < size && DataFileOpen(file); ++k) {
    if (DataFileLeft(file) != length - position) Fail("wrong count of bytes left", position);
    if (data[k] < 0x80) {
      const int byte = ReadDataByte(file);
      if (position == length ? byte != -1 : byte != PatternByte(position)) Fail("wrong single byte", position);
      if (byte >= 0) ++position;
      continue;
    }
    long count = long(data[k] & 0x7F) << 8;
    if (k + 1 < size) count |= data[++k];
    buffer.assign(std::size_t(count), 0);
    const bool read = fuzz::RunGameCode([&] { ReadDataBytes(file, buffer.data(), count, "a count"); });
    if (read != (count <= length - position))
      Fail(read ? "a read beyond the end returned" : "a read that fits stopped", position);
    if (!read) {
      if (console.Text().find(kName) == std::string::npos) Fail("the stop does not name the file", position);
      if (DataFileOpen(file)) Fail("the file is still open after the stop", position);
      break;
    }
    for (long i = 0; i < count; ++i) {
      if (buffer[std::size_t(i)] != PatternByte(position + i)) Fail("wrong byte of a count", position + i);
    }
    position += count;
  }
  CloseDataFile(file);
  vpc::SetHostSink(nullptr);
  return 0;
}
