// Text and effects of the VESA menu screens: the typing font ZEICHEN.DTA
// (loaded into FontGlyphs for the sequences' typewriter), text in the menu
// font (VesaSprite letters and digits in ImageSlots 204..239), the vertical
// slide between the two VESA pages, ChangeColor (recolours one colour inside
// a rectangle of page 0) and the menu line editor.
//
// ZEICHEN.DTA: 43 VesaSprite glyphs back to back, no header, 9,069 bytes. In
// file order: A..Z (FontGlyphs 22..47), the glyphs typed for a lower-case "a"
// (48) and "e" (49), one glyph the typewriter does not use (50), the digits
// 1..9 (52..60), 0 (51), then ".", ",", "!", "?" (61..64).
#pragma once
#include <cstdint>

constexpr int kFontGlyphCount = 43;
constexpr long kFontFileBytes = 9069;
constexpr int kFontFirstIndex = 22;
constexpr int kFontTableSize = 65;  // FontGlyphs indexes 22..64 are used

// Sizes of the glyphs in file order, and where each goes in FontGlyphs.
extern const int FontGlyphSizes[kFontGlyphCount];
extern const int FontGlyphIndexes[kFontGlyphCount];

// The typing font's glyphs (null until loaded).
extern std::uint8_t* FontGlyphs[kFontTableSize];

// Widths in pixels of the menu font: A..Z, then 0..9. A blank is as wide as A.
constexpr int kMenuLetterSlot = 204;   // A..Z in ImageSlots 204..229
constexpr int kMenuDigitSlot = 230;    // 0..9 in ImageSlots 230..239
constexpr int kMenuPictureSlot = 203;  // the menu picture (768 palette bytes, then pixels)
extern const std::uint16_t MenuGlyphWidths[36];

// Reads ZEICHEN.DTA from the current directory into MegaBuffer blocks
// (LoadFont) or MegaBuffer2 blocks (LoadFont2). A missing file stops the
// program with "File not found error"; a short file or a glyph whose runs do
// not fit its size stops it with a message naming the file.
void LoadFont();
void LoadFont2();

// Draws the text in the menu font from (x, y) rightwards: digits and letters
// (lower case drawn in capitals); each character advances by its glyph width
// plus 2, a blank (and any character without a glyph) by 20. Returns the
// text's length.
int DrawVesaText(const char* text, int x, int y);
// The same at x = (640 - the text's total advance) / 2.
int DrawVesaTextCentered(const char* text, int y);
// The total advance of the text.
int VesaTextWidth(const char* text);

// Slides the display start from the base line by 488 lines in the direction
// (+1 or -1), slowly at first, one frame per step.
void SlideScreen(int base_line, int direction);

// In the rectangle (x1, y1)..(x2, y2) of page 0 (corners included) every
// pixel of the from colour gets the to colour. The 5000th matching pixel
// stops the program.
void ChangeColor(int x1, int y1, int x2, int y2, int from_colour, int to_colour);

// Line editor in the menu font (the code-entry screen, not shown in this
// edition). The buffer holds maximum characters plus the terminating zero.
// Returns 0 after Enter (text terminated), 27 after Esc.
int EditVesaText(char* buffer, int maximum, int field_width, int x, int y);

// Load-time values of this group (FontGlyphs empty).
void ResetVesaTextState();
