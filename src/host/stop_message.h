// What the player is told when the program ends: the game's last words on
// its text screen, readable on a terminal and in a message box.
#pragma once
#include <string>

namespace host {

// The text screen's lines (page 0) as UTF-8, trailing blanks and blank lines
// at the top and bottom left out, joined by "\n"; "" when the display is not
// in a text mode or shows no text. Rows that printed text ran on over (past
// the screen's right edge) are one line, as the text was printed.
std::string TextScreenText();

// Shows an error in a message box over `window` (an SDL_Window*, or null);
// false when there is no display to show it on.
bool ShowErrorBox(const std::string& utf8, void* window);

}  // namespace host
