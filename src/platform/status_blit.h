// Status-bar blocks: restoring a small rectangle of the status bar (at video
// offset 0, 108-byte lines) from the clean status-bar picture before a counter,
// an icon, a digit or a bar segment is drawn anew, and opaque block writers.
//
// The status-bar picture holds the 320 x 40 bar plane by plane: plane q at
// q * 3200, row r of it at r * 80, pixel 4i + q of the row at byte i.
#pragma once
#include <cstdint>
#include <span>

constexpr int kStatusBarSheetBytes = 12800;

// Copies the block with top-left pixel (x, y), x a multiple of 4, from the
// picture (CommonTable slot 11, "leiste" of the common data) to the bar.
// Sizes: 20x18, 16x16, 12x11, 12x16 and 16x1 .. 16x15; any other size does
// nothing. Only the bytes of the picture's block are read: without a loaded
// picture nothing is copied.
void RestoreBarBlock(int x, int y, int width, int height);

// Opaque writers that nothing calls: plane-by-plane data (all rows of the
// first plane drawn, then the next) to 108-byte lines at video offset d.
void PutBarBlock12x10(int d, std::span<const std::uint8_t> data);
void PutBarBlock20x17(int d, std::span<const std::uint8_t> data);
void PutBarBlock16x17(int d, std::span<const std::uint8_t> data);
void PutBarBlock24x17(int d, std::span<const std::uint8_t> data);
// 8 x 8 starting at plane p: planes p..3 at d, the planes below p at d + 1.
void PutBarBlock8x8(int d, std::span<const std::uint8_t> data, int plane);
