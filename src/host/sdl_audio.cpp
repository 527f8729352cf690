#include "host/sdl_audio.h"

#include <SDL.h>
#include <dlfcn.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <numbers>
#include <cstring>
#include <iostream>
#include <vector>

namespace host {
namespace {

constexpr int kDeviceRate = 44100;
constexpr std::size_t kRingBytes = 1u << 18;  // about 1.5 s of 16-bit stereo
constexpr int kStartLatencyMs = 80;  // the device waits for this much before it plays
constexpr int kMaxLatencyMs = 200;   // newer sound is dropped beyond this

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

DcBlocker::DcBlocker(int channels, int rate, double corner_hz)
    : channels_(std::clamp(channels, 1, kMaxChannels)),
      pole_(std::exp(-2.0 * std::numbers::pi * corner_hz / (rate > 0 ? rate : 1))) {}

void DcBlocker::Process(std::int16_t* samples, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) {
    const int c = next_channel_;
    next_channel_ = (next_channel_ + 1) % channels_;
    const double in = samples[i];
    // The first frame sets the level the capacitor is charged to, so that the
    // sound does not start with a step of its own.
    if (!primed_) {
      last_in_[std::size_t(c)] = in;
      if (next_channel_ == 0) primed_ = true;
    }
    const double out = in - last_in_[std::size_t(c)] + pole_ * last_out_[std::size_t(c)];
    last_in_[std::size_t(c)] = in;
    last_out_[std::size_t(c)] = out;
    samples[i] = std::int16_t(std::lround(std::clamp(out, -32768.0, 32767.0)));
  }
}

// The machine's sound is converted to the device's format on the main thread
// (an SDL audio stream used there only) and handed to the device's thread
// through a single-producer single-consumer ring of bytes.
struct AudioOut::Impl {
  SDL_AudioDeviceID device = 0;
  SDL_AudioSpec have{};
  SDL_AudioStream* stream = nullptr;  // main thread only
  int stream_channels = 0, stream_rate = 0;
  std::vector<std::int16_t> converted;  // main thread only
  std::unique_ptr<DcBlocker> dc;        // main thread only
  std::size_t max_fill = 0;
  std::size_t start_fill = 0;
  bool playing = false;  // device thread only

  std::vector<std::uint8_t> ring = std::vector<std::uint8_t>(kRingBytes);
  std::atomic<std::size_t> head{0};  // bytes written, by the main thread
  std::atomic<std::size_t> tail{0};  // bytes read, by the device thread

  static void Callback(void* user, Uint8* out, int len) {
    Impl& a = *static_cast<Impl*>(user);
    std::size_t t = a.tail.load(std::memory_order_relaxed);
    std::size_t h = a.head.load(std::memory_order_acquire);
    // After a start or a run dry, wait until a little sound is buffered, so
    // that the machine's chunks never arrive just too late.
    if (!a.playing && h - t >= a.start_fill) a.playing = true;
    std::size_t n = a.playing ? std::min(h - t, std::size_t(len)) : 0;
    if (n < std::size_t(len)) a.playing = false;
    for (std::size_t i = 0; i < n; ++i) out[i] = a.ring[(t + i) & (kRingBytes - 1)];
    std::memset(out + n, a.have.silence, std::size_t(len) - n);
    a.tail.store(t + n, std::memory_order_release);
  }

  void Produce(const std::uint8_t* data, std::size_t count) {
    std::size_t h = head.load(std::memory_order_relaxed);
    std::size_t t = tail.load(std::memory_order_acquire);
    std::size_t fill = h - t;
    if (fill >= max_fill) return;
    std::size_t frame = std::size_t(SDL_AUDIO_BITSIZE(have.format) / 8) * have.channels;
    std::size_t n = std::min(count, max_fill - fill);
    n -= n % frame;
    for (std::size_t i = 0; i < n; ++i) ring[(h + i) & (kRingBytes - 1)] = data[i];
    head.store(h + n, std::memory_order_release);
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
  want.samples = 1024;
  want.callback = &Impl::Callback;
  want.userdata = impl_.get();
  impl_->device = SDL_OpenAudioDevice(nullptr, 0, &want, &impl_->have,
                                      SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE);
  if (impl_->device == 0) {
    std::cerr << "veldoranth: no sound device (" << SDL_GetError() << "): the game runs silent\n";
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  std::size_t bytes_per_ms = std::size_t(impl_->have.freq) * impl_->have.channels * 2 / 1000;
  impl_->max_fill = std::min(kRingBytes, bytes_per_ms * kMaxLatencyMs);
  impl_->start_fill = std::min(impl_->max_fill / 2, bytes_per_ms * kStartLatencyMs);
  impl_->dc = std::make_unique<DcBlocker>(impl_->have.channels, impl_->have.freq);
  SDL_PauseAudioDevice(impl_->device, 0);
}

AudioOut::~AudioOut() {
  if (impl_->device == 0) return;
  SDL_CloseAudioDevice(impl_->device);  // the device thread has stopped after this
  if (impl_->stream) SDL_FreeAudioStream(impl_->stream);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioOut::Push(const std::uint8_t* data, std::size_t count, int channels, int rate) {
  Impl& a = *impl_;
  if (a.device == 0 || count == 0 || channels < 1 || channels > 2 || rate <= 0) return;
  if (!a.stream || channels != a.stream_channels || rate != a.stream_rate) {
    if (a.stream) SDL_FreeAudioStream(a.stream);
    a.stream = SDL_NewAudioStream(AUDIO_U8, Uint8(channels), rate, a.have.format, a.have.channels, a.have.freq);
    a.stream_channels = channels;
    a.stream_rate = rate;
    if (!a.stream) return;
  }
  if (SDL_AudioStreamPut(a.stream, data, int(count)) != 0) return;
  int available = SDL_AudioStreamAvailable(a.stream);
  if (available <= 0) return;
  a.converted.resize((std::size_t(available) + 1) / 2);
  int got = SDL_AudioStreamGet(a.stream, a.converted.data(), available & ~1);
  if (got <= 0) return;
  a.dc->Process(a.converted.data(), std::size_t(got) / 2);
  a.Produce(reinterpret_cast<const std::uint8_t*>(a.converted.data()), std::size_t(got));
}

}  // namespace host
