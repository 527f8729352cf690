#include "machine/speaker.h"

#include <algorithm>

#include "machine/audio_out.h"
#include "machine/devices.h"
#include "machine/pit.h"

namespace vpc {
namespace {

// Phase of the square wave in units of 1 / (kPitHz * rate) seconds, so that
// it advances by an integer kPitHz per output frame and stays exact.
struct SpeakerState {
  std::uint64_t phase = 0;
};
SpeakerState g_speaker;

}  // namespace

void SpeakerReset(const MachineConfig&) {
  g_speaker = SpeakerState();
  AudioOutReset();
}

bool SpeakerSounding() { return (SpeakerControl() & 3) == 3; }

void SpeakerMix(u8* data, std::size_t frames, int channels, int rate) {
  if (!SpeakerSounding() || rate <= 0 || channels <= 0) return;
  std::uint64_t period = std::uint64_t(PitDivisor(2)) * std::uint64_t(rate);
  std::uint64_t& phase = g_speaker.phase;
  phase %= period;
  for (std::size_t f = 0; f < frames; ++f) {
    int delta = phase < period / 2 ? kSpeakerAmplitude : -kSpeakerAmplitude;
    for (int c = 0; c < channels; ++c) {
      u8& s = data[f * std::size_t(channels) + std::size_t(c)];
      s = u8(std::clamp(int(s) + delta, 0, 255));
    }
    phase = (phase + std::uint64_t(kPitHz)) % period;
  }
}

}  // namespace vpc
