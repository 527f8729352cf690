#include "host/script.h"

#include <stdexcept>

namespace host {

struct ScriptPlayer::Impl {};
ScriptPlayer::ScriptPlayer(const std::string& path) {
  throw std::runtime_error(path + ": input scripts are not available yet");
}
ScriptPlayer::~ScriptPlayer() = default;
bool ScriptPlayer::OnRetrace(std::uint64_t) { return true; }

struct InputRecorder::Impl {};
InputRecorder::InputRecorder(const std::string&) {}
InputRecorder::~InputRecorder() = default;
void InputRecorder::Key(std::uint64_t, bool, const std::string&) {}
void InputRecorder::Stick(std::uint64_t, double, double) {}
void InputRecorder::Button(std::uint64_t, int, bool) {}
void InputRecorder::Flush() {}

}  // namespace host
