/*
 * Writes unsigned 8-bit PCM as a WAV file: the constructor puts down a 44-byte header with no data
 * size, Write appends samples and counts frames, and Close seeks back to rewrite the header with
 * the real format and size. The first Write fixes the file's channels and rate; later calls in
 * another format are converted by sample and hold, with a per-writer position kept between calls
 * in a map that the destructor clears.
 */
#include "host/wav.h"

#include <map>
#include <stdexcept>
#include <vector>

namespace host {
namespace {

constexpr std::uint64_t kHeaderBytes = 44;
constexpr std::uint64_t kMaxData = 0xFFFFFFFFull - 36;  // what the RIFF sizes can say
constexpr int kDefaultRate = 22050;

// Position of the next output frame inside the next input, in units of
// 1 / (output rate) input frames, for each writer that converts.
std::map<const WavWriter*, std::int64_t> g_resample_pos;

void Put16(std::uint8_t* p, std::uint32_t v) {
  p[0] = std::uint8_t(v);
  p[1] = std::uint8_t(v >> 8);
}
void Put32(std::uint8_t* p, std::uint32_t v) {
  Put16(p, v);
  Put16(p + 2, v >> 16);
}

// The placeholder size at offset 4 is overwritten here, and one byte per sample makes the byte
// rate rate times channels.
void Header(std::uint8_t* h, int channels, int rate, std::uint32_t data_bytes) {
  const char* tags = "RIFF----WAVEfmt ";
  for (int i = 0; i < 16; ++i) h[i] = std::uint8_t(tags[i]);
  Put32(h + 4, 36 + data_bytes);
  Put32(h + 16, 16);
  Put16(h + 20, 1);  // PCM
  Put16(h + 22, std::uint32_t(channels));
  Put32(h + 24, std::uint32_t(rate));
  Put32(h + 28, std::uint32_t(rate * channels));  // bytes a second
  Put16(h + 32, std::uint32_t(channels));         // bytes a frame
  Put16(h + 34, 8);
  h[36] = 'd', h[37] = 'a', h[38] = 't', h[39] = 'a';
  Put32(h + 40, data_bytes);
}

}  // namespace

WavWriter::WavWriter(const std::string& path) : path_(path) {
  file_ = std::fopen(path.c_str(), "wb");
  if (!file_) throw std::runtime_error(path + ": cannot write the sound file");
  std::uint8_t h[kHeaderBytes];
  Header(h, 1, kDefaultRate, 0);
  if (std::fwrite(h, 1, kHeaderBytes, file_) != kHeaderBytes) {
    std::fclose(file_);
    file_ = nullptr;
    throw std::runtime_error(path + ": cannot write the sound file");
  }
}

WavWriter::~WavWriter() {
  try {
    Close();
  } catch (const std::exception&) {}
  // Dropped so that a later writer at the same address starts its conversion at zero.
  g_resample_pos.erase(this);
}

void WavWriter::Write(const std::uint8_t* data, std::size_t count, int channels, int rate) {
  if (!file_ || count == 0 || channels <= 0 || rate <= 0) return;
  if (channels_ == 0) {
    channels_ = channels;
    rate_ = rate;
  }
  std::vector<std::uint8_t> converted;
  std::size_t in_frames = count / std::size_t(channels);
  if (channels != channels_ || rate != rate_) {
    // Sample and hold to the file's rate, channels mixed or repeated.
    std::int64_t& pos = g_resample_pos[this];
    // For a file at 22050 and input at 44100 with 4 frames, pos takes 0 and 44100 (below 88200),
    // picking input frames 0 and 2.
    for (; pos < std::int64_t(in_frames) * rate_; pos += rate) {
      const std::uint8_t* f = data + std::size_t(pos / rate_) * std::size_t(channels);
      for (int c = 0; c < channels_; ++c) {
        int v;
        if (channels == channels_) v = f[c];
        else if (channels_ == 1) v = (f[0] + f[channels - 1] + 1) / 2;
        else v = f[c < channels ? c : channels - 1];
        converted.push_back(std::uint8_t(v));
      }
    }
    // The leftover carries into the next call, so conversion stays in step across pieces.
    pos -= std::int64_t(in_frames) * rate_;
    data = converted.data();
    count = converted.size();
  } else {
    count = in_frames * std::size_t(channels);
  }
  std::uint64_t written = frames_ * std::uint64_t(channels_);
  if (written + count > kMaxData)
    count = std::size_t((kMaxData - written) / std::uint64_t(channels_) * std::uint64_t(channels_));
  if (count == 0) return;
  if (std::fwrite(data, 1, count, file_) != count) throw std::runtime_error(path_ + ": cannot write the sound file");
  frames_ += count / std::size_t(channels_);
}

void WavWriter::Close() {
  if (!file_) return;
  std::FILE* f = file_;
  // Cleared first, so a failure still leaves the writer closed and the destructor does not retry.
  file_ = nullptr;
  std::uint8_t h[kHeaderBytes];
  Header(h, channels_ ? channels_ : 1, rate_ ? rate_ : kDefaultRate,
         std::uint32_t(frames_ * std::uint64_t(channels_ ? channels_ : 1)));
  bool ok = std::fseek(f, 0, SEEK_SET) == 0 && std::fwrite(h, 1, kHeaderBytes, f) == kHeaderBytes;
  ok = (std::fclose(f) == 0) && ok;
  if (!ok) throw std::runtime_error(path_ + ": cannot write the sound file");
}

}  // namespace host
