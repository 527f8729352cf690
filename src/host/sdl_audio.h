// Sound output to the host's audio device. The machine produces the sound on
// the main thread; the device pulls it on its own thread through one
// single-producer single-consumer ring, the only data the threads share.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>

namespace host {

// A first-order high-pass that takes the constant part off the sound, as the
// coupling capacitor of a sound card's line output does: the card's idle level
// differs between play and silence, and played straight it would thump at
// every change. Works on interleaved signed 16-bit frames of 1 to kMaxChannels
// channels.
class DcBlocker {
 public:
  DcBlocker(int channels, int rate, double corner_hz = kCornerHz);
  // Filters count samples (not frames) in place.
  void Process(std::int16_t* samples, std::size_t count);

  static constexpr double kCornerHz = 15.0;
  static constexpr int kMaxChannels = 8;

 private:
  int channels_;
  double pole_;
  std::array<double, kMaxChannels> last_in_{}, last_out_{};
  bool primed_ = false;
  int next_channel_ = 0;
};

// Keeps the sound library's own error lines (ALSA's, when SDL plays through
// it) off the terminal; AudioOut reports a missing device in one line of its
// own. Call before SDL's audio is initialised.
void QuietSoundLibrary();

class AudioOut {
 public:
  // Opens the default device; without one the game runs silent (a note on
  // standard error) and Push does nothing. What the device plays passes a
  // DcBlocker; the machine's own bytes are not changed.
  AudioOut();
  ~AudioOut();
  void Push(const std::uint8_t* data, std::size_t count, int channels, int rate);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace host
