// Text-mode screen routines of the launcher, the installer and the sound-card
// dialogue: cursor and attribute fills through the video BIOS, centred
// printing, cleared rectangles, the launcher's framed blue screen and a
// vertical menu with a highlighted bar.
//
// Text goes through the console at the cursor and leaves each cell's
// attribute as it was; the colours come only from the attribute fills.
#pragma once

// Text colours: attribute = background * 16 + foreground.
constexpr int kBlue = 1;
constexpr int kCyan = 3;
constexpr int kWhite = 15;

// The menu of TextMenu, filled by each caller.
constexpr int kTextMenuMaxEntries = 10;
constexpr int kTextMenuEntryBytes = 50;
extern char TextMenuEntries[kTextMenuMaxEntries][kTextMenuEntryBytes];
extern int TextMenuCount;
extern int TextMenuWidth;

// Video BIOS: cursor to (column, row) of page 0.
void GotoXY(int column, int row);
// Video BIOS: `count` spaces with attribute background * 16 + foreground from
// the cursor on; the cursor stays.
void FillAttr(int foreground, int background, int count);
// The text at column 39 - length / 2 of the row.
void PrintCentered(int row, const char* text);
// Rows top..bottom, columns left..right become spaces in the given colours.
void ClearTextRect(int foreground, int background, int left, int top, int right, int bottom);
// The launcher's screen: white on blue, a double frame, the title on row 1
// and a dividing line on row 2.
void DrawLauncherFrame();
// Shows TextMenuCount entries from `first_row` on with the bar on
// `selection`; returns the entry chosen with ENTER. Only the last character
// of a burst of keys counts; 72 moves up and 80 down, without wrapping.
int TextMenu(int first_row, int selection);

// Fills the menu with one entry and runs it on `row` (bar `width` wide).
void OneEntryMenu(const char* text, int width, int row);
// Copies `count` texts into the menu entries and sets the count and width.
void SetTextMenu(const char* const* texts, int count, int width);

// Waits for a key (letting virtual time pass) and returns its character; an
// extended key gives 0 and its scan code on the next call.
int WaitKey();
// Empties the BIOS keyboard buffer.
void FlushKeys();

// Load-time values of the menu globals.
void ResetTextScreenState();
