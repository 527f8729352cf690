// Sound output to the host's audio device. The machine produces the sound on
// the main thread; the device pulls it on its own thread through one
// single-producer single-consumer ring, the only data the threads share.
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>

namespace host {

// How the device kept up over a run, from the level of the ring in front of
// it each time it took a period of sound.
struct AudioStats {
  std::uint64_t callbacks = 0;  // device periods since the sound started
  double fill_min_ms = 1e9, fill_max_ms = 0, fill_sum_ms = 0;
  std::uint64_t underruns = 0;  // times the ring ran dry while playing
  double gap_ms = 0;            // silence played for want of sound, after the start
  double dropped_ms = 0;        // sound thrown away because the ring was full
  double ratio = 1.0;           // the rate follower's last ratio
  // The device's clock: the wall-clock instants (SDL's performance counter)
  // of the first and the last counted period.
  std::uint64_t first_tick = 0, last_tick = 0;
  // Frames the device took per wall-clock second between those periods.
  double DeviceRate(std::uint64_t frames_per_period, std::uint64_t ticks_per_second) const {
    if (callbacks < 2 || last_tick <= first_tick || ticks_per_second == 0) return 0.0;
    return double(callbacks - 1) * double(frames_per_period) * double(ticks_per_second) /
           double(last_tick - first_tick);
  }
  double MeanFillMs() const { return callbacks ? fill_sum_ms / double(callbacks) : 0.0; }
};

// Keeps the sound library's own error lines (ALSA's, when SDL plays through
// it) off the terminal; AudioOut reports a missing device in one line of its
// own. Call before SDL's audio is initialised.
void QuietSoundLibrary();

class AudioOut {
 public:
  // Opens the default device; without one the game runs silent (a note on
  // standard error) and Push does nothing. What the device plays passes a
  // Resampler, at the RateFollower's ratio, and a LevelGuard; the machine's
  // own bytes are not changed.
  // With VELDO_AUDIO_STATS set in the environment the statistics are
  // written to standard error when the device is closed.
  AudioOut();
  ~AudioOut();
  void Push(const std::uint8_t* data, std::size_t count, int channels, int rate);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace host
