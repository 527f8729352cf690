// The VESA 640x480 256-colour screen (mode 101h) of the menus and sequences:
// detection and set-up through the VESA BIOS, bank selection in the 64 KB
// window at A000h, pixels, whole pictures and rectangles copied from 640x480
// pictures in memory, run-length sprites (VesaSprite) and per-bank run lists
// (VesaRunList). Page 0 starts at bank 0 (line 0), page 1 at bank 5 (line
// 512). A line is 640 bytes; pixel (x, y) is at y * 640 + x, in bank
// offset / 65536 at window offset offset % 65536.
//
// VesaSprite: a 16-bit run count, then per run a 16-bit skip, an 8-bit length
// (0 = 256) and the pixels (colour 0 is drawn too). Skips count in a layout of
// 1024 bytes a line and are converted to the 640-byte screen while drawing.
// VesaRunList: a 16-bit run count, then per run a 16-bit skip added to the
// window offset, a 16-bit length and the pixels; no bank change.
#pragma once
#include <cstdint>

constexpr int kVesaMode = 0x101;
constexpr int kVesaWidth = 640;
constexpr int kVesaHeight = 480;
constexpr long kVesaPictureBytes = 640L * 480L;

// The bank last selected through this layer (the hardware's, as long as every
// bank change goes through it).
extern int VesaBank;
// The window (0 = A, 1 = B) that SetVesaBank positions.
extern int VesaWindow;
// Segment of the write window (from the mode information).
extern std::uint16_t VesaWindowSegment;
// Segment through which pixels are read, and which windows read and write.
extern std::uint16_t VesaReadSegment;
extern int VesaReadWindow;
extern int VesaWriteWindow;

// 0 when the VESA BIOS answers its controller information with the "VESA"
// signature, else 1.
int VesaPresent();
// Mode information of the mode: sets VesaReadSegment, VesaReadWindow and
// VesaWriteWindow; returns window A's segment.
std::uint16_t GetVesaModeInfo(int mode);
void SetVesaMode(int mode);
// Positions window VesaWindow at the bank (64 KB units); VesaBank unchanged.
void SetVesaBank(int bank);
void SetVesaDisplayStart(int first_pixel, int first_line);
void SetScanLineLength(int pixels);

// Mode 101h with 640-pixel lines and display start (0, 0), banks 0..7
// cleared, bank 0 selected. Without a VESA BIOS: the screen is switched on
// and the program stops with the "Keine VESA-Karte" message.
void InitVesa();

void PutVesaPixel(int x, int y, int colour);
// Copies a 640x480 picture (307,200 bytes) to banks b..b+4 (b = 0: page 0,
// b = 5: page 1).
void ShowPicture(const std::uint8_t* picture, int first_bank);
// Copies a rectangle of a 640x480 picture to the same place of page 0. Only
// bytes inside the picture are read.
void RestoreRect(const std::uint8_t* picture, int x, int y, int width, int height);
// Draws a VesaSprite with its top-left pixel at (x, y) of page 0.
void DrawVesaSprite(const std::uint8_t* sprite, int x, int y);
// Draws a VesaSprite from the window offset in the given (selected) bank,
// moving to the next bank (window A) when the offset passes the window's end.
void BlitVesaSprite(const std::uint8_t* sprite, std::uint16_t address, int bank);
// Applies one VesaRunList inside the current bank.
void BlitVesaRuns(const std::uint8_t* runs, std::uint16_t address);
// Clears banks 0..11 (both pages); bank 11 stays selected.
void ClearVesa();

// Bytes that a VesaSprite of at most `size` bytes uses, or -1 when its runs
// do not fit in `size` bytes. Loaders check sprite data with it.
long VesaSpriteLength(const std::uint8_t* sprite, long size);
// The same for a VesaRunList.
long VesaRunListLength(const std::uint8_t* runs, long size);

// Load-time values of this layer's variables.
void ResetVesaState();

// ---- not called in this edition ----

// Pixel readers through VesaReadSegment (the read window is positioned when
// it differs from the write window): 640-wide with the bank cache, 640-wide
// always selecting the bank, 640-wide in the current bank, 1024-wide.
int GetVesaPixel(int x, int y);
int GetVesaPixelUncached(int x, int y);
int GetVesaPixelInBank(int x, int y);
int GetVesaPixel1024(int x, int y);
// Copies a 640x480 picture into a layout of 1024-byte lines (64 lines a bank)
// from the first bank on.
void ShowPicture1024(const std::uint8_t* picture, int first_bank);
// Copies 32 lines of a 640x480 picture, from the first line on, into the
// 1024-byte layout (the same lines).
void CopyBlock1024(const std::uint8_t* picture, int first_line);
// A sprite blitter without skip conversion or bank change; it refuses
// destinations outside the window (above 65,535).
void BlitVesaSpritePlain(const std::uint8_t* sprite, long address);
