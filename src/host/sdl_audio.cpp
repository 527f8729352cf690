#include "host/sdl_audio.h"

#include <SDL.h>
#include <dlfcn.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <vector>

#include "host/sound_sink.h"

namespace host {
namespace {

constexpr int kDeviceRate = 44100;
constexpr int kDeviceFrames = 512;            // the device's own buffer: 11.6 ms
constexpr std::size_t kRingBytes = 1u << 18;  // about 1.5 s of 16-bit stereo
// The ring's level as the device finds it that the rate follower steers to:
// with the device's period on top, the sound plays this much plus 11.6 ms
// after the machine made it.
constexpr int kTargetMs = 26;
// The level the device waits for after running dry: below the target, so
// that the follower, finding the ring short, fills it up again.
constexpr int kStartMs = 15;
// What the device keeps of the machine's first pieces, which come in a rush
// and then no sooner than the machine's steady pace: the target and the most
// the level moves below it as the pieces and the periods fall.
constexpr int kFirstMs = kTargetMs + 10;
constexpr int kMaxLatencyMs = 150;  // newer sound is dropped beyond this

extern "C" void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

}  // namespace

void QuietSoundLibrary() {
  // SDL loads the library at run time; loading it first here gives SDL the
  // same instance, with the handler set. The handle stays open for good.
  static const bool done = [] {
    void* lib = dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL);
    if (lib == nullptr) return false;
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    using SetHandler = int (*)(Handler);
    auto set = reinterpret_cast<SetHandler>(dlsym(lib, "snd_lib_error_set_handler"));
    if (set != nullptr) set(&IgnoreAlsaError);
    return true;
  }();
  (void)done;
}

// The machine's sound is converted to the device's format on the main thread
// as it comes, at the rate follower's ratio, passes the level guard and is
// handed to the device's thread through a single-producer single-consumer
// ring of bytes.
struct AudioOut::Impl {
  SDL_AudioDeviceID device = 0;
  SDL_AudioSpec have{};
  std::vector<std::int16_t> converted;     // main thread only
  std::unique_ptr<Resampler> resampler;    // main thread only
  std::unique_ptr<LevelGuard> guard;       // main thread only
  std::unique_ptr<RateFollower> follower;  // main thread only
  std::size_t frame_bytes = 4;
  std::size_t max_fill = 0;
  std::unique_ptr<DeviceGate> gate;    // device thread only
  std::unique_ptr<DeviceClock> clock;  // device thread only

  std::vector<std::uint8_t> ring = std::vector<std::uint8_t>(kRingBytes);
  std::atomic<std::size_t> head{0};  // bytes written, by the main thread
  std::atomic<std::size_t> tail{0};  // bytes read, by the device thread
  // The gate's level and the device's clock at the last period, by the
  // device thread.
  std::atomic<std::size_t> seen{DeviceGate::kNotYet};
  std::atomic<double> device_ratio{1.0};

  // Counted by the device thread, read when it has stopped.
  AudioStats stats;
  std::atomic<std::uint64_t> dropped{0};  // bytes, by the main thread
  double late_ms = 0;                     // by the main thread
  std::size_t skipped = 0;                // bytes, by the device thread

  static void Callback(void* user, Uint8* out, int len) {
    Impl& a = *static_cast<Impl*>(user);
    std::size_t t = a.tail.load(std::memory_order_relaxed);
    std::size_t h = a.head.load(std::memory_order_acquire);
    std::size_t fill = h - t;
    const std::uint64_t now = SDL_GetPerformanceCounter();
    a.clock->Period(now, std::size_t(len) / a.frame_bytes);
    a.device_ratio.store(a.clock->Ratio(), std::memory_order_relaxed);
    const bool was_playing = a.gate->Playing();
    const DeviceGate::Turn turn = a.gate->Take(fill, std::size_t(len));
    a.seen.store(a.gate->Seen(), std::memory_order_relaxed);
    t += turn.skip;
    fill -= turn.skip;
    a.skipped += turn.skip;
    const std::size_t n = turn.take;
    for (std::size_t i = 0; i < n; ++i) out[i] = a.ring[(t + i) & (kRingBytes - 1)];
    std::memset(out + n, a.have.silence, std::size_t(len) - n);
    a.tail.store(t + n, std::memory_order_release);
    if (a.stats.callbacks == 0 && n == 0) return;  // not started yet
    a.stats.last_tick = now;
    if (a.stats.callbacks == 0) a.stats.first_tick = a.stats.last_tick;
    ++a.stats.callbacks;
    a.stats.fill_sum_ms += double(fill / a.frame_bytes) * 1000.0 / a.have.freq;
    a.stats.fill_min_ms = std::min(a.stats.fill_min_ms, double(fill / a.frame_bytes) * 1000.0 / a.have.freq);
    a.stats.fill_max_ms = std::max(a.stats.fill_max_ms, double(fill / a.frame_bytes) * 1000.0 / a.have.freq);
    if (n < std::size_t(len)) {
      a.stats.gap_ms += double((std::size_t(len) - n) / a.frame_bytes) * 1000.0 / a.have.freq;
      if (was_playing) ++a.stats.underruns;
    }
  }

  void Produce(const std::uint8_t* data, std::size_t count) {
    std::size_t h = head.load(std::memory_order_relaxed);
    std::size_t t = tail.load(std::memory_order_acquire);
    std::size_t fill = h - t;
    std::size_t n = fill >= max_fill ? 0 : std::min(count, max_fill - fill);
    n -= n % frame_bytes;
    if (n < count) dropped.fetch_add(count - n, std::memory_order_relaxed);
    for (std::size_t i = 0; i < n; ++i) ring[(h + i) & (kRingBytes - 1)] = data[i];
    head.store(h + n, std::memory_order_release);
  }

  // The ring's level as the device last found it, before it took its
  // period: the sound that plays before what is pushed now. Measured where it
  // is taken, it does not depend on how the pushes fall between periods.
  std::size_t SeenFrames() const {
    const std::size_t s = seen.load(std::memory_order_relaxed);
    return s == DeviceGate::kNotYet ? s : s / frame_bytes;
  }
};

AudioOut::AudioOut() : impl_(std::make_unique<Impl>()) {
  QuietSoundLibrary();
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    std::cerr << "veldoranth: no sound device (" << SDL_GetError() << "): the game runs silent\n";
    return;
  }
  SDL_AudioSpec want{};
  want.freq = kDeviceRate;
  want.format = AUDIO_S16SYS;
  want.channels = 2;
  want.samples = kDeviceFrames;
  want.callback = &Impl::Callback;
  want.userdata = impl_.get();
  impl_->device = SDL_OpenAudioDevice(nullptr, 0, &want, &impl_->have,
                                      SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE);
  if (impl_->device == 0) {
    std::cerr << "veldoranth: no sound device (" << SDL_GetError() << "): the game runs silent\n";
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  Impl& a = *impl_;
  a.frame_bytes = std::size_t(a.have.channels) * 2;
  const std::size_t frames_per_ms = std::size_t(a.have.freq) / 1000;
  a.max_fill = std::min(kRingBytes, frames_per_ms * kMaxLatencyMs * a.frame_bytes);
  a.gate = std::make_unique<DeviceGate>(std::min(a.max_fill / 2, frames_per_ms * kStartMs * a.frame_bytes),
                                        std::min(a.max_fill / 2, frames_per_ms * kFirstMs * a.frame_bytes));
  a.clock = std::make_unique<DeviceClock>(a.have.freq, SDL_GetPerformanceFrequency());
  a.guard = std::make_unique<LevelGuard>(a.have.channels, a.have.freq);
  a.resampler = std::make_unique<Resampler>(a.have.channels, a.have.freq);
  a.follower = std::make_unique<RateFollower>(a.have.freq, double(frames_per_ms * kTargetMs));
  SDL_PauseAudioDevice(a.device, 0);
}

AudioOut::~AudioOut() {
  if (impl_->device == 0) return;
  SDL_CloseAudioDevice(impl_->device);  // the device thread has stopped after this
  if (const char* want = std::getenv("VELDO_AUDIO_STATS"); want != nullptr && *want != '\0') {
    AudioStats s = impl_->stats;
    s.dropped_ms = double(impl_->dropped.load() / impl_->frame_bytes) * 1000.0 / impl_->have.freq;
    const double late_ms = impl_->late_ms + double(impl_->skipped / impl_->frame_bytes) * 1000.0 / impl_->have.freq;
    s.ratio = impl_->follower->Ratio();
    std::cerr << "veldoranth: sound: ring level " << s.fill_min_ms << " / " << s.MeanFillMs() << " / " << s.fill_max_ms
              << " ms (least / mean / most) over " << s.callbacks << " device periods of " << impl_->have.samples
              << " frames, " << s.underruns << " underruns, " << s.gap_ms << " ms of gaps, " << s.dropped_ms
              << " ms dropped, " << late_ms << " ms skipped as late, rate " << s.ratio << "; the device took "
              << s.DeviceRate(impl_->have.samples, SDL_GetPerformanceFrequency()) << " frames a second (nominal "
              << impl_->have.freq << ")\n";
  }
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioOut::Push(const std::uint8_t* data, std::size_t count, int channels, int rate) {
  Impl& a = *impl_;
  if (a.device == 0 || count == 0 || channels < 1 || channels > 2 || rate <= 0) return;
  // A piece longer than the ring may hold (the silence before the machine's
  // first sound comes in one piece) is mostly past when it arrives: only its
  // newest part is played, so that the ring starts at its level, not full.
  const std::size_t frame = std::size_t(channels);
  const std::size_t longest = std::size_t(rate) * kMaxLatencyMs / 1000 * frame;
  if (count > longest) {
    const std::size_t keep = std::max<std::size_t>(frame, std::size_t(rate) * kTargetMs / 1000 * frame);
    a.late_ms += double((count - keep) / frame) * 1000.0 / rate;
    data += count - keep;
    count = keep;
  }
  const double frames = double(count / frame) * a.have.freq / rate;
  const double ratio = a.follower->Update(frames, a.SeenFrames(), a.device_ratio.load(std::memory_order_relaxed));
  a.converted.clear();
  a.resampler->Process(data, count, channels, rate, ratio, &a.converted);
  if (a.converted.empty()) return;
  a.guard->Process(a.converted.data(), a.converted.size());
  a.Produce(reinterpret_cast<const std::uint8_t*>(a.converted.data()), a.converted.size() * 2);
}

}  // namespace host
