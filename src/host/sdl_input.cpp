#include "host/sdl_input.h"

namespace host {

void InputOpen() {}
void InputClose() {}
bool InputHandleEvent(const SDL_Event&, InputRecorder*, std::uint64_t) { return false; }

}  // namespace host
