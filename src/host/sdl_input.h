// The player's keyboard and game controller, fed to the virtual PC.
#pragma once
#include <SDL.h>

#include <cstdint>

namespace host {

class InputRecorder;

// Opens the first game controller, if any (call after SDL_Init).
void InputOpen();
void InputClose();
// Handles one SDL event if it is input (keys, controller); returns true when
// it was. Fed input is also written to the recorder when there is one.
bool InputHandleEvent(const SDL_Event& event, InputRecorder* recorder, std::uint64_t retrace);

}  // namespace host
