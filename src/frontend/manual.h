// The manual viewer: a text file (code page 437, lines ended by CR LF) shown
// in a 22-line window of the text screen, scrolled by line or by page.
#pragma once
#include <cstdint>

// Reads the whole file (its size from the directory) into the block
// *buffer points to.
void LoadTextFile(const char* name, std::uint8_t** buffer, long size);
// Draws 22 lines of the NUL-terminated text from line `first` (from 0) into
// rows 0..21: text column c at screen column c + 1 while c < 79; TAB adds 8
// columns, CR draws nothing, LF ends the line.
void DrawTextPage(int first, std::uint8_t** buffer);
// The number of LF characters before the text's NUL.
int CountLines(std::uint8_t** buffer);
// The viewer; returns on ESC with MegaBuffer's fill as it was.
void ShowTextFile(const char* name);
