/*
 * Restores status-bar rectangles from the clean bar picture and writes opaque plane-ordered
 * blocks. Both work plane by plane: the map mask selects each plane before its bytes go to
 * 108-byte lines. RestoreBarBlock turns the block size into bytes per plane row. It reads the
 * picture's plane q, row j at q × 3200 + 80 j and skips any byte outside the picture.
 */
#include "platform/status_blit.h"

#include <algorithm>

#include "platform/arena.h"
#include "platform/common_data.h"
#include "platform/modex.h"
#include "platform/vga_regs.h"

using namespace vgaregs;

namespace {

constexpr int kLine = PlayfieldPages.line_bytes;  // 108
constexpr int kSheetLine = 80;
constexpr int kSheetPlane = 3200;
constexpr int kStatusBarRows = 40;

// Bytes per plane row of the block sizes that exist; 0 for any other size.
int BlockBytes(int width, int height) {
  // Each plane byte covers four pixels, so 20 pixels take 5 bytes.
  if (width == 20 && height == 18) return 5;
  if (width == 16 && height >= 1 && height <= 16) return 4;
  if (width == 12 && (height == 11 || height == 16)) return 3;
  return 0;
}

// An opaque block: `bytes` per plane row, `rows` rows per plane, the data's
// planes in drawing order from the start plane.
void PutBlock(int d, std::span<const std::uint8_t> data, int bytes, int rows, int plane) {
  std::size_t at = 0;
  for (int k = 0; k < 4; ++k) {
    int pk = plane + k;
    SetMapMask(std::uint8_t(1 << (pk & 3)));
    // Planes past 3 wrap to the low planes one byte to the right; with start plane 2, the third
    // plane drawn (pk 4) goes to d + 1 under mask 1.
    std::int64_t base = std::int64_t(d) + (pk >= 4 ? 1 : 0);
    for (int j = 0; j < rows; ++j)
      for (int i = 0; i < bytes; ++i, ++at)
        if (at < data.size()) PokeVideo(base + std::int64_t(kLine) * j + i, data[at]);
  }
}

}  // namespace

void RestoreBarBlock(int x, int y, int width, int height) {
  const int bytes = BlockBytes(width, height);
  if (bytes == 0) return;
  std::span<const std::uint8_t> sheet = BlockSpan(CommonTable[kCommonStatusBarSheet]);
  sheet = sheet.first(std::min<std::size_t>(sheet.size(), kStatusBarSheetBytes));
  // x / 4 is the byte column, so each plane's byte holds pixels x .. x + 3.
  const std::int64_t source = std::int64_t(y) * kSheetLine + x / 4;
  const std::int64_t dest = std::int64_t(y) * kLine + x / 4;
  for (int q = 0; q < 4; ++q) {
    SetMapMask(std::uint8_t(1 << q));
    for (int j = 0; j < height; ++j) {
      if (y + j >= kStatusBarRows) break;  // the sheet holds 40 rows a plane
      for (int i = 0; i < bytes; ++i) {
        std::int64_t from = source + std::int64_t(q) * kSheetPlane + std::int64_t(kSheetLine) * j + i;
        // Bytes outside the picture's span (none when no picture is loaded) are skipped.
        if (from < 0 || from >= std::int64_t(sheet.size())) continue;
        PokeVideo(dest + std::int64_t(kLine) * j + i, sheet[std::size_t(from)]);
      }
    }
  }
}

void PutBarBlock12x10(int d, std::span<const std::uint8_t> data) { PutBlock(d, data, 3, 10, 0); }
void PutBarBlock20x17(int d, std::span<const std::uint8_t> data) { PutBlock(d, data, 5, 17, 0); }
void PutBarBlock16x17(int d, std::span<const std::uint8_t> data) { PutBlock(d, data, 4, 17, 0); }
void PutBarBlock24x17(int d, std::span<const std::uint8_t> data) { PutBlock(d, data, 6, 17, 0); }
void PutBarBlock8x8(int d, std::span<const std::uint8_t> data, int plane) { PutBlock(d, data, 2, 8, plane); }
