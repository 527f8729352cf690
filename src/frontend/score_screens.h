// The score screens at the end of the demo: the question whether to store
// the score on the floppy (a blinking yes/no), the writing of the record and
// the report, in the game's unchained screen and its playfield font.
#pragma once

// Draws the text centred within the first 80 byte columns on the line, in
// the playfield font (CommonTable 45..87): letters (lower case as capitals
// but 'a', 'e', 'm'), digits, ',', '.', '!', '?'; a space advances, other
// characters are skipped. 'm', 'M' and 'W' take one column more than the
// others; the centring does not count it.
void DrawModeXText(const char* text, int line);
// Clears the rectangle (whole byte columns x / 4 .. (x + width) / 4 - 1) to
// colour 0 in all four planes.
void ClearModeXRect(int x, int y, int width, int height);

// 0 when the score was stored or the player declined, -1 when a write
// failed. Called in "menu_dta"; a save leaves the working directory at
// "l3_dta".
int SaveScoreScreen();
