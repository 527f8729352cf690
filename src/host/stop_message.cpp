/*
 * Takes the text screen's text from the machine's VGA code and shows errors in SDL's message box,
 * true on success.
 */
#include "host/stop_message.h"

#include <SDL.h>

#include "machine/vga.h"

namespace host {

std::string TextScreenText() { return vpc::TextScreenLines(0, 24); }

bool ShowErrorBox(const std::string& utf8, void* window) {
  return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Veldoranth", utf8.c_str(), static_cast<SDL_Window*>(window)) ==
         0;
}

}  // namespace host
