// The sound output as a WAV file (unsigned 8-bit PCM).
#pragma once
#include <cstdint>
#include <cstdio>
#include <string>

namespace host {

class WavWriter {
 public:
  explicit WavWriter(const std::string& path);  // throws std::runtime_error
  ~WavWriter();
  // Appends samples; the first call fixes channels and rate. Output at
  // another rate or channel count is converted to the first.
  void Write(const std::uint8_t* data, std::size_t count, int channels, int rate);
  void Close();

 private:
  std::FILE* file_ = nullptr;
  std::string path_;
  int channels_ = 0;
  int rate_ = 0;
  std::uint64_t frames_ = 0;
};

}  // namespace host
