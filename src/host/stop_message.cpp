#include "host/stop_message.h"

#include <SDL.h>

#include "machine/bios.h"
#include "machine/memory.h"
#include "machine/text_font.h"

namespace host {

std::string TextScreenText() {
  const int mode = vpc::PeekByte(vpc::kBiosSeg, 0x49) & 0x7F;
  if (mode > 3 && mode != 7) return "";
  const int columns = vpc::PeekWord(vpc::kBiosSeg, 0x4A);
  if (columns <= 0 || columns > 132) return "";
  const vpc::u16 segment = mode == 7 ? 0xB000 : 0xB800;
  std::string text;
  std::size_t blank_lines = 0;
  for (int row = 0; row < 25; ++row) {
    std::string line;
    for (int column = 0; column < columns; ++column)
      line += char(vpc::PeekByte(segment, vpc::u16(2 * (row * columns + column))));
    while (!line.empty() && (line.back() == ' ' || line.back() == '\0')) line.pop_back();
    if (line.empty()) {
      ++blank_lines;
      continue;
    }
    if (!text.empty()) text.append(blank_lines + 1, '\n');
    blank_lines = 0;
    text += vpc::Cp437ToUtf8(line);
  }
  return text;
}

bool ShowErrorBox(const std::string& utf8, void* window) {
  return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Veldoranth", utf8.c_str(), static_cast<SDL_Window*>(window)) ==
         0;
}

}  // namespace host
