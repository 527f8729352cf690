// Pictures and tile sheets.
//
// PCX files (a 128-byte header, run-length pixels, the marker byte 12 and a
// palette of 8-bit components) feed the level tile sheets and the status-bar
// picture; the program's own .pc pictures (768 bytes of 6-bit palette, then
// raw pixels) feed the front end and the between-games screen. None of the
// loaders uploads a palette to the DAC: the fades do that.
//
// A tile sheet is a block of 64,001 bytes holding a 320x200 picture, 320
// bytes a row, of which the top 192 rows (61,440 pixels, 20 x 12 tiles of
// 16x16) are decoded. After loading, every group of 16 bytes is transposed as
// a 4x4 matrix: byte 4i + p holds pixel 4p + i, so that the four pixels of
// Mode X plane i lie together. Row r of tile n in plane p thus starts at
// (n / 20) * 5120 + r * 320 + (n % 20) * 16 + 4p.
#pragma once
#include <cstdint>

constexpr int kTileSheetBytes = 64001;
constexpr int kTileSheetPixels = 61440;  // the decoded top 192 rows
constexpr int kTileSheetLayoutBytes = 64000;
constexpr int kPcxHeaderBytes = 128;
constexpr int kPc640Pixels = 640 * 480;
constexpr int kPc320Pixels = 320 * 200;

// 0: the next palette a tile-sheet loader reads goes into MasterPalette,
// after which it becomes 1. The new-game reset sets it to 0.
extern std::uint8_t PaletteLoaded;

// Load-time value of PaletteLoaded.
void ResetPictureState();

// Slot: the low byte of the first argument, a TileSheets entry 0..9 (any
// other slot changes nothing). A missing file stops the program with
// "\n\rFile not found error: %s"; pixel data that ends before 61,440 pixels,
// or a missing palette that is to be read, stops it with a message naming
// the file.
void LoadTileSheet(int slot, const char* name);      // new heap block
void LoadTileSheetMega(int slot, const char* name);  // new MegaBuffer block
// Into the block the entry already holds; an empty entry stops the program
// with the out-of-memory message.
void ReloadTileSheet(int slot, const char* name);

// Decodes a 320-pixel-wide PCX into Mode X video memory, pixel i at column
// i % 320 and row i / 320 of the 108-byte lines; stops after pixel 63,999 or
// at the end of the file, whichever comes first. The palette is not read.
void LoadPcxToScreen(const char* name);

// .pc pictures: the 768 palette bytes into MasterPalette, then the pixels.
void LoadPc640(const char* name, std::uint8_t* buffer);  // 307,200 pixels
void LoadPc320(const char* name, std::uint8_t* buffer);  // 64,000 pixels
// The 320x200 pixels into Mode X video memory (108-byte lines from 0).
void LoadPcModeX(const char* name);
// The same, every pixel 12 bytes (48 pixels) further right.
void LoadPcModeXOffset(const char* name);

// PutPixelX with 12 added to the byte offset.
void PutPixelXOffset(int x, int y, std::uint8_t colour);

// ---- readers and writers that nothing calls in this edition ----
// PCX pictures of width x height pixels; the palette (divided by 4) is taken
// from behind the first marker byte 12 that follows the pixels.
void LoadPcxToBuffer(const char* name, std::uint8_t* buffer, int width, int height, std::uint8_t* palette);
void LoadPcx640(const char* name, std::uint8_t* buffer);  // palette into MasterPalette
void LoadPcx320(const char* name, std::uint8_t* buffer);  // palette into AltPalette
// The same onto the VESA screen, pixel by pixel; palette into MasterPalette.
void LoadPcx640ToVesa(const char* name);
void LoadPcx320ToVesa(const char* name);
// Screenshots as "PCX" + number + ".pcx" (the first number whose file does not
// exist): the header from CommonTable[91] (or, when a name is given, copied
// from that file), every pixel as C1h and its value, the marker 12 and
// MasterPalette times 4. Each returns the number used, or -1 when no file
// could be written.
// The Mode X screen: 160 playfield rows from the display offset, then the 40
// status-bar rows, 320 pixels each.
int SaveModeXScreenshot(int display_offset, const char* header_file);
// The VESA screen, 640x480, from the 640-byte and from the 1024-byte layout.
int SaveVesaScreenshot(const char* header_file);
int SaveVesa1024Screenshot(const char* header_file);
