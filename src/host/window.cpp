#include "host/window.h"

#include <stdexcept>

namespace host {

struct Presenter::Impl {};
Presenter::Presenter(const Options&, InputRecorder*) {
  throw std::runtime_error("no window support yet: run with --headless");
}
Presenter::~Presenter() = default;
bool Presenter::OnRetrace(std::uint64_t) { return true; }
void Presenter::OnAudio(const std::uint8_t*, std::size_t, int, int) {}

}  // namespace host
