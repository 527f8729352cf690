#include "host/stop_message.h"

#include <SDL.h>

#include "machine/bios.h"
#include "machine/memory.h"
#include "machine/text_font.h"
#include "machine/vga.h"

namespace host {

std::string TextScreenText() {
  const int mode = vpc::PeekByte(vpc::kBiosSeg, 0x49) & 0x7F;
  if (mode > 3 && mode != 7) return "";
  const int columns = vpc::PeekWord(vpc::kBiosSeg, 0x4A);
  if (columns <= 0 || columns > 132) return "";
  const vpc::u16 segment = mode == 7 ? 0xB000 : 0xB800;
  std::string text;
  std::size_t blank_lines = 0;
  std::string line;  // one line of the text, over as many rows as it ran on
  for (int row = 0; row < 25; ++row) {
    for (int column = 0; column < columns; ++column)
      line += char(vpc::PeekByte(segment, vpc::u16(2 * (row * columns + column))));
    // A row the text ran on from is joined whole with the next, blanks and
    // all, so that a word or a number cut by the screen's edge stays one.
    if (vpc::TextRowRunsOn(row)) continue;
    while (!line.empty() && (line.back() == ' ' || line.back() == '\0')) line.pop_back();
    if (line.empty()) {
      ++blank_lines;
      continue;
    }
    if (!text.empty()) text.append(blank_lines + 1, '\n');
    blank_lines = 0;
    text += vpc::Cp437ToUtf8(line);
    line.clear();
  }
  return text;
}

bool ShowErrorBox(const std::string& utf8, void* window) {
  return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Veldoranth", utf8.c_str(), static_cast<SDL_Window*>(window)) ==
         0;
}

}  // namespace host
