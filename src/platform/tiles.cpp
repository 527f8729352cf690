/*
 * Writes 16 × 16 background tiles plane by plane. For each plane the map mask is set, and each
 * row's four bytes, taken at 320 r + 4 q in the sheet, go to d + 108 r and to the other copies.
 * WriteTile holds the shared loop. When the background copy's ring ends inside the tile, the copy
 * moves back 52812 bytes from row k on. The quad and row copies write straight to video with no
 * map-mask change.
 */
#include "platform/tiles.h"

#include "platform/modex.h"
#include "platform/vga_regs.h"

using namespace vgaregs;

namespace {

constexpr int kLine = PlayfieldPages.line_bytes;         // 108
constexpr int kPage1 = PlayfieldPages.page_bytes;        // 17604
constexpr int kCopy = PlayfieldPages.background_offset;  // 35208
constexpr int kRing = PlayfieldPages.ring_bytes;         // 52812
constexpr int kSheetLine = 320;

// Four bytes of the source from `at` to the video offset; bytes beyond the
// source's end are not written.
void Write4(std::int64_t offset, TileBytes source, std::size_t at) {
  for (std::size_t i = 0; i < 4 && at + i < source.size(); ++i) PokeVideo(offset + std::int64_t(i), source[at + i]);
}

// The tile writers' common loop. Rows first..last-1 go to d and to the wrapped
// copy at d + copy_offset (and to page 1 when three copies are written).
void WriteTile(std::int64_t d, int k, TileBytes tile, bool three_copies, int copy_offset, int first, int last) {
  const bool wraps = k != kNoWrap;
  for (int q = 0; q < 4; ++q) {
    SetMapMask(std::uint8_t(1 << q));
    // The copy is reset for each plane, so every plane wraps at the same row.
    std::int64_t copy = d + copy_offset;
    bool wrapped = false;
    for (int r = 0; r < 16; ++r) {
      // A k of 0 or less wraps the copy before row 0.
      if (r == 0 && wraps && k <= 0) {
        copy -= kRing;
        wrapped = true;
      }
      const bool drawn = r >= first && r < last;
      const std::size_t at = std::size_t(kSheetLine * r + 4 * q);
      const std::int64_t row = std::int64_t(kLine) * r;
      if (drawn) {
        Write4(d + row, tile, at);
        if (three_copies) Write4(d + kPage1 + row, tile, at);
        Write4(copy + row, tile, at);
      }
      // After row k - 1 the copy moves back and that row is written again. For example, with k 5,
      // rows 0..4 go to d + copy_offset, row 4 also goes 52812 bytes earlier, and rows 5..15 go
      // only there. The move happens even for undrawn rows, so later rows land in place.
      if (!wrapped && wraps && k <= r + 1) {
        copy -= kRing;
        wrapped = true;
        if (drawn) Write4(copy + row, tile, at);
      }
    }
  }
}

bool InWindow(int d) { return d > 0 && d <= 0xFFFF; }

int SecondCopy(int choice) { return choice == 1 ? kPage1 : kCopy; }

}  // namespace

TileBytes TileOfSheet(TileBytes sheet, int n) {
  if (n < 0) return {};
  // For example, n 23 gives 1 × 5120 + 3 × 16 = 5168.
  std::size_t start = std::size_t(n / 20) * 5120 + std::size_t(n % 20) * 16;
  if (start >= sheet.size()) return {};
  return sheet.subspan(start);
}

void BlitTile3(int d, int k, TileBytes tile) {
  if (!InWindow(d)) return;
  WriteTile(d, k, tile, true, kCopy, 0, 16);
}

void BlitTileTop3(int d, int k, TileBytes tile, int n) {
  if (!InWindow(d)) return;
  WriteTile(d, k, tile, true, kCopy, 0, n);
}

void BlitTileBottom3(int d, int k, TileBytes tile, int n) {
  // Only a lower bound is checked here.
  if (d <= 256) return;
  WriteTile(d, k, tile, true, kCopy, n, 16);
}

void BlitTile2(int d, int k, TileBytes tile, int choice) {
  if (!InWindow(d)) return;
  WriteTile(d, k, tile, false, SecondCopy(choice), 0, 16);
}

void BlitTileTop2(int d, int k, TileBytes tile, int n_and_choice) {
  // Only an upper bound is checked here.
  if (d > 0xFFFF) return;
  // For example, 266 gives choice 1 and rows 0..9.
  WriteTile(d, k, tile, false, SecondCopy(n_and_choice / 256), 0, n_and_choice % 256);
}

void BlitTileBottom2(int d, int k, TileBytes tile, int n_and_choice) {
  if (!InWindow(d)) return;
  WriteTile(d, k, tile, false, SecondCopy(n_and_choice / 256), n_and_choice % 256, 16);
}

void CopyQuad3(int d, int d2, TileBytes source) {
  Write4(d, source, 0);
  Write4(std::int64_t(d) + kPage1, source, 0);
  Write4(d2, source, 0);
}

void CopyQuad(int d, TileBytes source) { Write4(d, source, 0); }

void CopyToVideo(TileBytes source, int d, std::uint16_t count) {
  if (d <= 4320 || d > 0xFFFF) return;
  for (std::size_t i = 0; i < count && i < source.size(); ++i) PokeVideo(std::int64_t(d) + std::int64_t(i), source[i]);
}

// There is no window check on d.
void BlitSheetTile3(TileBytes sheet, int n, int d) { WriteTile(d, kNoWrap, TileOfSheet(sheet, n), true, kCopy, 0, 16); }

void BlitTile80(int d, TileBytes tile) {
  for (int q = 0; q < 4; ++q) {
    SetMapMask(std::uint8_t(1 << q));
    // Rows are 80 bytes apart here, not 108.
    for (int r = 0; r < 16; ++r) Write4(std::int64_t(d) + 80 * r, tile, std::size_t(kSheetLine * r + 4 * q));
  }
}
