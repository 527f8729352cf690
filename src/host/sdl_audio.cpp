#include "host/sdl_audio.h"

namespace host {

struct AudioOut::Impl {};
AudioOut::AudioOut() = default;
AudioOut::~AudioOut() = default;
void AudioOut::Push(const std::uint8_t*, std::size_t, int, int) {}

}  // namespace host
