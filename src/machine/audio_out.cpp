/*
 * Turns the sound card's blocks and the PC speaker into one stream of unsigned 8-bit frames in a
 * single format and hands it to the host. Card appends the card's bytes with the speaker mixed in.
 * AppendQuiet fills stretches without card data with silence or the speaker alone. RunEvent, every
 * kAudioTick, marks the card idle after kAudioGrace without data, fills the time up to now and
 * flushes. Until a format is known, silence is only counted in owed; SetFormat sends it in the new
 * format. covered keeps the output gap-free.
 */
#include "machine/audio_out.h"

#include <algorithm>
#include <vector>

#include "machine/clock.h"
#include "machine/machine.h"
#include "machine/speaker.h"

namespace vpc {
namespace {

constexpr u8 kSilence = 0x80;

class AudioOut : public TimedDevice {
 public:
  int channels = 0, rate = 0;
  __int128 fraction = 0;  // (time x rate) left over from the last conversion
  Nanos covered = 0;      // output exists up to here
  bool idle = true;       // the card is quiet: fill the time with the speaker
  Nanos owed = 0;         // silence before the first format
  std::vector<u8> pending;
  std::uint64_t frames_out = 0;
  Nanos next_tick = kAudioTick;

  // Carries the remainder so ticks never drift: at 22050 Hz, 5 ms gives 5e6 x 22050 = 110.25e9, so
  // 110 frames with 0.25e9 kept, and the fourth such tick gets 111.
  std::size_t FramesFor(Nanos duration) {
    if (duration <= 0) return 0;
    __int128 total = __int128(duration) * rate + fraction;
    fraction = total % kSecond;
    return std::size_t(total / kSecond);
  }

  // Flushes first so the buffered bytes go out in the old format; the fraction belongs to the old
  // rate and is dropped.
  void SetFormat(int ch, int r) {
    Flush();
    channels = ch;
    rate = r;
    fraction = 0;
    Nanos silence = owed;
    owed = 0;
    AppendQuiet(silence, false);
  }

  // Silence or the speaker alone for a stretch of time.
  void AppendQuiet(Nanos duration, bool speaker) {
    // Silence before any format is only counted; the speaker sets mono at kSpeakerRate, and
    // SetFormat then emits that counted silence before this stretch.
    if (rate == 0) {
      if (!speaker) {
        owed += std::max<Nanos>(duration, 0);
        return;
      }
      SetFormat(1, kSpeakerRate);
    }
    // In pieces of a second, so that a long silence never makes one huge
    // buffer.
    while (duration > 0) {
      Nanos piece = std::min(duration, kSecond);
      duration -= piece;
      std::size_t frames = FramesFor(piece);
      std::size_t at = pending.size();
      pending.resize(at + frames * std::size_t(channels), kSilence);
      if (speaker) SpeakerMix(pending.data() + at, frames, channels, rate);
      // Hands over about one second of audio at a time.
      if (pending.size() >= std::size_t(rate) * std::size_t(channels)) Flush();
    }
  }

  void Card(const u8* data, std::size_t frames, int ch, int r, Nanos from, Nanos to) {
    bool speaker = SpeakerSounding();
    // After an idle stretch, the time from covered to this block's start is filled first, so the
    // block lands at its own time.
    if (idle) {
      AppendQuiet(from - covered, speaker);
      idle = false;
    }
    std::size_t bytes = frames * std::size_t(ch);
    if (ch != channels || r != rate) {
      // A silent block in another format keeps the current format and is emitted as silence in it.
      bool quiet = !speaker && std::all_of(data, data + bytes, [](u8 b) { return b == kSilence; });
      if (quiet) {
        AppendQuiet(to - from, false);
        covered = std::max(covered, to);
        return;
      }
      SetFormat(ch, r);
    }
    std::size_t at = pending.size();
    pending.insert(pending.end(), data, data + bytes);
    SpeakerMix(pending.data() + at, frames, channels, rate);
    covered = std::max(covered, to);
  }

  void Flush() {
    if (pending.empty() || channels == 0) return;
    frames_out += pending.size() / std::size_t(channels);
    if (HostSink* sink = GetHostSink()) sink->OnAudio(pending.data(), pending.size(), channels, rate);
    pending.clear();
  }

  Nanos NextEvent() const override { return next_tick; }
  void RunEvent(Nanos now) override {
    // A card silent for kAudioGrace counts as quiet; shorter gaps are left for its next block to
    // fill.
    if (!idle && now - covered >= kAudioGrace) idle = true;
    if (idle && now > covered) {
      AppendQuiet(now - covered, SpeakerSounding());
      covered = now;
    }
    Flush();
    next_tick = now + kAudioTick;
  }
};

AudioOut* g_out = nullptr;

}  // namespace

void AudioOutReset() {
  // The single instance is reset by assignment; g_out must be set before any other AudioOut call.
  static AudioOut out;
  out = AudioOut();
  g_out = &out;
  RegisterTimed(&out);
}

void AudioOutCard(const u8* data, std::size_t frames, int channels, int rate, Nanos from, Nanos to) {
  // Empty or malformed blocks are dropped without touching the timeline.
  if (frames == 0 || channels <= 0 || rate <= 0) return;
  g_out->Card(data, frames, channels, rate, from, to);
}

void AudioOutFlush() { g_out->Flush(); }
std::uint64_t AudioOutFrames() { return g_out->frames_out; }
int AudioOutChannels() { return g_out->channels; }
int AudioOutRate() { return g_out->rate; }

}  // namespace vpc
