/*
 * Keeps the scrolling playfield in video memory: it draws incoming map lines and columns, restores
 * background rectangles, and draws single map cells and text. Page 0, page 1 (17604 bytes on) and
 * the background copy (35208 on) share a 52812-byte ring, three page-sized areas. PageFlipCounter
 * (kNoPageFlip for none) says how many copy lines are wrapped; WrapLine and RowsToWrap turn it
 * into split points for each tile. When the ring wraps, the flip functions move DrawPage, PageBase
 * and the per-page erase records together. HScrollDrawColumn draws at most three rows of the
 * incoming column per call and resumes from ColumnRowCursor.
 */
#include "engine/scroller.h"

#include <algorithm>

#include "engine/blocks.h"
#include "engine/game_state.h"
#include "engine/render.h"
#include "engine/sprites.h"
#include "platform/arena.h"
#include "platform/block_map.h"
#include "platform/common_data.h"
#include "platform/modex.h"
#include "platform/sprite_draw.h"
#include "platform/tiles.h"
#include "platform/vga_regs.h"

// Written by DrawAngel, read by FlipRecordsDown.
int AngelLastOffset = 0;

namespace {

constexpr int kLine = PlayfieldPages.line_bytes;         // 108
constexpr int kPage1 = PlayfieldPages.page_bytes;        // 17604
constexpr int kCopy = PlayfieldPages.background_offset;  // 35208
constexpr int kRing = PlayfieldPages.ring_bytes;         // 52812
constexpr int kViewLines = 160;
constexpr int kLine160 = kViewLines * kLine;    // 17280
constexpr int kCopyLine160 = kCopy + kLine160;  // 52488
// PageBase at which downward scrolling starts counting wrapped lines and upward scrolling flips
// back.
constexpr int kRingStartBase = 6480;
constexpr int kTileSheetTiles = 240;
// A sheet line is 320 bytes; tile row r, plane q starts at 320 r + 4 q.
constexpr int kSheetLine = 320;

// Where the hero's overlay and angel sit relative to PageBase + DisplayOffset.
constexpr int kOverlayBase = -1744;
// The same offsets DrawAngel and the overlay use, so that rebuilt records match what was drawn.
constexpr int kAngelBase = -2716;

// Top block row g and tile row v of the view: window line 0 shows map line
// EdgeYAbsPos - 3.
struct ViewRows {
  int g, v, rows;
};
// Example: EdgeYAbsPos 40 gives top 37, g 2, v 5 and 11 rows, since partial tiles show at the top
// and bottom; EdgeYAbsPos 35 gives v 0 and 10 rows.
ViewRows CurrentViewRows() {
  int top = EdgeYAbsPos - 3;
  ViewRows r{top / 16, top % 16, 0};
  r.rows = r.v == 0 ? 10 : 11;
  return r;
}

// Wrap line of the background copy in window lines.
int WrapLine() { return PageFlipCounter == kNoPageFlip ? kViewLines : kViewLines - PageFlipCounter; }

// Rows to wrap for a tile whose row 0 lies at window line t.
int RowsToWrap(int t) {
  int w = WrapLine();
  if (PageFlipCounter == kNoPageFlip || w >= t + 15) return kNoWrap;
  return w - t > 0 ? w - t : 0;
}

// The four bytes of tile row `row`, plane `plane` of a map cell, or empty.
TileBytes CellQuad(long index, int row, int plane) {
  int sheet = 0, tile = 0;
  if (!MapCellAt(index, &sheet, &tile)) return {};
  TileBytes t = MapTile(sheet, tile);
  std::size_t at = std::size_t(kSheetLine * row + 4 * plane);
  // The four bytes must lie inside the tile's span, or nothing is returned.
  if (at + 4 > t.size()) return {};
  return t.subspan(at, 4);
}

// The 26 cells of one map line (0-based map row and tile row), plane by
// plane with the map mask set for each plane: put(byte, quad) gets the
// cell's byte offset within a video line and its four bytes of that plane.
// Nothing (not even the map mask) when the line lies outside the map.
template <class Put>
void ForEachLineQuad(int map_row, int tile_row, Put put) {
  // Returns before touching the map mask.
  if (map_row < 0 || tile_row < 0 || BlockMap.width <= 0 || map_row >= BlockMap.height) return;
  // 0-based column of cell k 0. Example: MapColumnBase 20 and HorByteOffset 8 give 15, so cell k
  // -1 is column 14 at byte 0.
  const int first_column = MapColumnBase + HorByteOffset / 4 - 7;
  for (int q = 0; q < 4; ++q) {
    vgaregs::SetMapMask(std::uint8_t(1 << q));
    for (int k = -1; k <= 24; ++k) {
      int column = first_column + k;
      if (column < 0 || column >= BlockMap.width) continue;
      long index = long(map_row) * BlockMap.width + column;
      TileBytes quad = CellQuad(index, tile_row, q);
      if (quad.empty()) continue;
      put(HorByteOffset - 4 + 4 * k, quad);
    }
  }
}

// One map line into the 26 cells of a line. `d_line` is the byte offset of
// the target line on page 0 (page 1 follows 17604 bytes later), `copy_line`
// that of the background copy, `unwrapped` a further target (-1 = none).
void DrawMapLine(int map_row, int tile_row, int d_line, int copy_line, int unwrapped) {
  ForEachLineQuad(map_row, tile_row, [&](int byte, TileBytes quad) {
    // CopyQuad3 writes both pages and the background copy; a further target gets the same bytes
    // while the wrap has just begun.
    CopyQuad3(d_line + byte, copy_line + byte, quad);
    if (unwrapped >= 0) CopyQuad(unwrapped + byte, quad);
  });
}

// The erase records of every drawn thing on page 1 take over those of page
// 0 after the downward flip (the region shown keeps its drawings).
void FlipRecordsDown() {
  // Page 1 records are rebuilt from positions (the PlaceEntry formula with p 1) or copied from
  // page 0, using the PageBase already lowered by DownwardFlip.
  for (int i = 0; i < SpriteCount; ++i) {
    SpriteDrawnAt[i][1] = PageBase + kPage1 + kLine * (SpriteY[i] - EdgeYAbsPos + 7) + (SpriteX[i] - 116) / 2;
    SpritePageFlags[i][1] = SpritePageFlags[i][0];
  }
  HeroEraseAddress(1) = HeroEraseAddress(0);
  AngelDrawnAt[1] = PageBase + DisplayOffset + kAngelBase + kPage1 + AngelLastOffset;
  AngelErasedPage[1] = AngelErasedPage[0];
  OverlayDrawnAt[1] =
      PageBase + DisplayOffset + kOverlayBase + kPage1 - (OverlayWidth - 16) / 4 - kLine * (OverlayHeight - 16);
  OverlayErasedPage[1] = OverlayErasedPage[0];
}

// Page 0 takes page 1's records; page 1's move one page on with flag 0, so they are restored
// there.
void FlipRecordsUp() {
  for (int i = 0; i < SpriteCount; ++i) {
    SpriteDrawnAt[i][0] = SpriteDrawnAt[i][1];
    SpritePageFlags[i][0] = SpritePageFlags[i][1];
    SpriteDrawnAt[i][1] += kPage1;
    SpritePageFlags[i][1] = 0;
  }
  HeroEraseAddress(0) = HeroEraseAddress(1);
  HeroEraseAddress(1) += kPage1;
  AngelDrawnAt[0] = AngelDrawnAt[1];
  AngelErasedPage[0] = AngelErasedPage[1];
  AngelDrawnAt[1] += kPage1;
  AngelErasedPage[1] = 0;
  OverlayDrawnAt[0] = OverlayDrawnAt[1];
  OverlayErasedPage[0] = OverlayErasedPage[1];
  OverlayDrawnAt[1] += kPage1;
  OverlayErasedPage[1] = 0;
}

void DownwardFlip() {
  PageFlipCounter = kNoPageFlip;
  // PageBase is lowered before the records are rebuilt, because FlipRecordsDown reads it.
  PageBase -= kPage1;
  DrawPage = 1;
  FlipRecordsDown();
}

void UpwardFlip() {
  DrawPage = 0;
  FlipRecordsUp();
  // 159 wrapped lines after the flip; VScrollDrawRow then puts the view's top line into the
  // background copy.
  PageFlipCounter = 159;
  PageBase += kPage1;
}

// One tile of the incoming column: row i of the view at page-0 offset d.
void ColumnTile(int i, int d, TileBytes tile, const ViewRows& vr) {
  // t is the window line of tile row 0; the first tile begins v lines above the window.
  const int t = 16 * i - vr.v;
  auto write = [&](int k) {
    // Row 0 is cut to its bottom part when v is above 0, rows 10 and up to their top part.
    if (i == 0 && vr.v > 0) {
      BlitTileBottom3(d, k, tile, vr.v);
    } else if (i >= 10) {
      BlitTileTop3(d, k, tile, vr.v);
    } else {
      BlitTile3(d, k, tile);
    }
  };
  write(RowsToWrap(t));
  const int w = WrapLine();
  // A second write covers a tile that the wrap line crosses.
  if (PageFlipCounter != kNoPageFlip && w >= t && w <= t + 16) write(w == t ? 14 : kNoWrap);
}

// Draws rows first..end-1 of the incoming column whose cells start at map
// column `column0` (0-based) to the page-0 byte `d0` of row 0.
void DrawColumnRows(int first, int end, int column0, int d0, const ViewRows& vr) {
  // column0 is 0-based; out-of-map columns draw nothing.
  if (column0 < 0 || column0 >= BlockMap.width) return;
  for (int i = first; i < end; ++i) {
    int sheet = 0, tile = 0;
    long index = long(vr.g + i) * BlockMap.width + column0;
    if (vr.g + i < 0 || !MapCellAt(index, &sheet, &tile)) continue;
    TileBytes t = MapTile(sheet, tile);
    if (t.empty()) continue;
    // 1728 = 16 lines of 108 bytes, one tile row.
    ColumnTile(i, d0 + 1728 * i - kLine * vr.v, t, vr);
  }
}

// Swaps the frozen view in while SpriteViewLive is 0; the destructor puts
// the live view back.
struct FrozenViewScope {
  int x, y;
  bool active;
  FrozenViewScope() : x(EdgeXAbsPos), y(EdgeYAbsPos), active(SpriteViewLive == 0) {
    if (active) {
      EdgeXAbsPos = FrozenViewX;
      EdgeYAbsPos = FrozenViewY;
    }
  }
  ~FrozenViewScope() {
    if (active) {
      EdgeXAbsPos = x;
      EdgeYAbsPos = y;
    }
  }
};

}  // namespace

// Digits and a few punctuation marks and lowercase letters have their own glyphs; other letters
// fall back to their capitals; space and anything else give -1. A wide glyph makes DrawTextLine
// shift the rest of the line by one byte.
int PlayfieldGlyph(char c, bool* wide) {
  *wide = false;
  if (c >= '0' && c <= '9') return kCommonFontDigits + (c - '0');
  switch (c) {
    case 'a': return 71;
    case 'e': return 72;
    case 'm': *wide = true; return 73;
    case ',': return 74;
    case '.': return 75;
    case '!': return 76;
    case '?': return 77;
    case ' ': return -1;
    default: break;
  }
  char upper = (c >= 'a' && c <= 'z') ? char(c - 'a' + 'A') : c;
  if (upper < 'A' || upper > 'Z') return -1;
  if (upper == 'M' || upper == 'W') *wide = true;
  return kCommonLetters + (upper - 'A');
}

bool MapCellAt(long index, int* sheet, int* tile) {
  if (BlockMap.sheet_plane == nullptr || BlockMap.tile_plane == nullptr) return false;
  long cells = long(BlockMap.width) * BlockMap.height;
  // The index must fall inside the map and inside the plane's bytes.
  if (index < 0 || index >= cells || index >= BlockMap.plane_bytes) return false;
  *sheet = BlockMap.sheet_plane[index];
  *tile = BlockMap.tile_plane[index];
  return true;
}

// The 1-based form: column 1, row 1 is cell 0.
bool MapCellAt(int column, int row, int* sheet, int* tile) {
  if (column < 1 || column > BlockMap.width || row < 1 || row > BlockMap.height) return false;
  return MapCellAt(long(row - 1) * BlockMap.width + (column - 1), sheet, tile);
}

std::span<const std::uint8_t> MapTile(int sheet, int tile) {
  if (sheet < 0 || sheet >= kTileSheetCount || tile < 0 || tile >= kTileSheetTiles) return {};
  std::uint8_t* base = TileSheets[sheet];
  if (base == nullptr) return {};
  std::span<std::uint8_t> bytes = BlockSpan(base);
  return TileOfSheet(TileBytes(bytes.data(), bytes.size()), tile);
}

// ViewOrigin turned into a 0-based map column, 32 units per column.
int MapColumnBaseFromOrigin() { return (ViewOrigin - 95202) / 32; }

void VScrollDrawRow(int direction) {
  MapColumnBase = MapColumnBaseFromOrigin();
  if (direction == kScrollDown) {
    int copy_target;
    bool flip = false;
    if (PageFlipCounter == kNoPageFlip) {
      copy_target = PageBase + kCopyLine160;
      // Counting starts once PageBase reaches the ring start.
      if (PageBase >= kRingStartBase) PageFlipCounter = 1;
    } else {
      PageFlipCounter += 1;
      // While wrapped, the copy line goes 324 bytes (three lines) before PageBase.
      copy_target = PageBase - 324;
      // Flips only on page 0, once 160 lines are wrapped.
      flip = PageFlipCounter >= kViewLines && DrawPage == 0;
    }
    const int page_target = PageBase + kLine160;
    // The first two wrapped lines also go to the unwrapped copy place, unless this call flips.
    const int unwrapped = PageFlipCounter <= 2 ? PageBase + kCopyLine160 : -1;
    if (flip) DownwardFlip();
    int line = EdgeYAbsPos + 157;
    DrawMapLine(line / 16, line % 16, page_target, copy_target, flip ? -1 : unwrapped);
    return;
  }
  if (direction != kScrollUp) return;
  if (PageFlipCounter == kNoPageFlip) {
    if (PageBase <= kRingStartBase && DrawPage == 1) UpwardFlip();
  } else {
    PageFlipCounter -= 1;
    // Back to no wrap once the counter reaches 0.
    if (PageFlipCounter == 0) PageFlipCounter = kNoPageFlip;
  }
  int line = EdgeYAbsPos - 4;
  if (line >= 0) DrawMapLine(line / 16, line % 16, PageBase - kLine, PageBase + kCopy - kLine, -1);
  if (PageFlipCounter == 159) {
    // The top line of the view into the background copy.
    int top = EdgeYAbsPos - 3;
    if (top >= 0) {
      ForEachLineQuad(top / 16, top % 16, [](int byte, TileBytes quad) { CopyQuad(PageBase + kCopy + byte, quad); });
    }
  }
}

// Draws the line above the view only, without any wrap bookkeeping.
void VScrollDrawRowUpOld() {
  MapColumnBase = MapColumnBaseFromOrigin();
  const int line = EdgeYAbsPos - 4;
  if (line >= 0) DrawMapLine(line / 16, line % 16, PageBase - kLine, PageBase + kCopy - kLine, -1);
}

// The back sprite pass, the hero and a display update for page p, without angel, shots or erasing.
void RedrawAtPageFlip(int page) {
  const int p = page == 1 ? 1 : 0;
  DrawSpritesOnPage(p);
  const int a = HeroDrawAddress(p);
  DrawHero(a, p);
  HeroEraseAddress(p) = a + kLine * AddVehY - (HeroFigureA != 0 && HeroFigureC <= 1 ? 0 : 540);
  SetScrollPosition(PageDisplayPosition(p));
}

void HScrollDrawColumn(int direction) {
  const ViewRows vr = CurrentViewRows();
  if (direction == kScrollRight) {
    const bool was_right = LastColumnRight != 0;
    if (!was_right) ColumnRowCursor = 0;
    if (ViewLocked != 1 && EdgeLocked != 1) {
      // PelPanning steps 0, 2, 4, 6; 16 fine steps move HorByteOffset by one 4-byte column.
      PelPanning += 2;
      if (PelPanning >= 8) PelPanning = 0;
      HorFineStep += 1;
      if (HorFineStep >= 16) {
        HorFineStep = 0;
        HorByteOffset += 4;
      }
    }
    if (ColumnRowCursor >= vr.rows) ColumnRowCursor = 0;
    // After a direction change all rows are drawn at once; otherwise three per call. Example: 11
    // rows take calls at cursors 0, 3, 6 and 9.
    int end = !was_right ? vr.rows : std::min(ColumnRowCursor + 3, vr.rows);
    // The incoming column on the right is HorByteOffset / 4 + 18.
    DrawColumnRows(ColumnRowCursor, end, HorByteOffset / 4 + 18, PageBase + HorByteOffset + 92, vr);
    ColumnRowCursor += 3;
    LastColumnRight = 1;
    return;
  }
  const bool was_right = LastColumnRight == 1;
  if (was_right) ColumnRowCursor = 0;
  // IncomingColumnFlag 0, as set by ColumnRedraw, stops panning and makes every call draw all
  // rows.
  if (IncomingColumnFlag == 1 && ViewLocked != 1 && EdgeLocked != 1) {
    PelPanning -= 2;
    if (PelPanning < 0) PelPanning = 6;
    HorFineStep -= 1;
    if (HorFineStep < 0) {
      HorFineStep = 15;
      HorByteOffset -= 4;
    }
  }
  if (ColumnRowCursor >= vr.rows || IncomingColumnFlag == 0) ColumnRowCursor = 0;
  int end = (was_right || IncomingColumnFlag == 0) ? vr.rows : std::min(ColumnRowCursor + 3, vr.rows);
  DrawColumnRows(ColumnRowCursor, end, HorByteOffset / 4 - 7, PageBase + HorByteOffset - 8, vr);
  ColumnRowCursor += 3;
  if (ColumnRowCursor >= vr.rows) ColumnRowCursor = 0;
  LastColumnRight = 0;
}

void DrawMapBlock(int column, int row, int sheet, int tile, int page) {
  FrozenViewScope view;
  const ViewRows vr = CurrentViewRows();
  // row and column are 0-based; cells outside the view's rows or the drawn columns are skipped.
  const int last_row = vr.g + (vr.v == 0 ? 9 : 10);
  if (row < vr.g || row > last_row) return;
  if (column < HorByteOffset / 4 - 6 || column > HorByteOffset / 4 + 20) return;
  TileBytes t = MapTile(sheet, tile);
  if (t.empty()) return;
  const int b = row - vr.g;
  const int top = 16 * b - vr.v;
  // choice picks page 1 (it is also added as 256 to the partial-row argument).
  const int d = PageBase + (HorByteOffset % 4) + kPage1 * page + 4 * column + 1728 * b - kLine * vr.v + 16;
  const int choice = page == 1 ? 1 : 0;
  auto write = [&](int k) {
    if (b == 0 && vr.v > 0) {
      BlitTileBottom2(d, k, t, vr.v + 256 * choice);
    } else if (b > 9) {
      BlitTileTop2(d, k, t, vr.v + 256 * choice);
    } else {
      BlitTile2(d, k, t, choice);
    }
  };
  write(RowsToWrap(top));
  const int w = WrapLine();
  // A second write covers the part past the wrap line.
  if (w < top + 15 && (b == 0 || w >= top - 1)) {
    int k = kNoWrap;
    if (w <= top && PageFlipCounter != kNoPageFlip) k = std::max(0, w - top + 14);
    write(k);
  }
}

// Both pages are restored from the background copy: page 1's offset plus 17604 and page 0's plus
// 35208 land in it. Rows outside the page's window are clipped by whole lines, and rows past the
// wrap line read one ring length lower.
void RestoreBackgroundRect(int offset, int page_code, int width, int height) {
  const bool page1 = page_code == 3;
  long n = long(offset) - kLine;
  long count = long(height) + 1;
  const long base = long(PageBase) + HorByteOffset;
  const long top = page1 ? base + 17496 : base - kLine;
  const long bottom = page1 ? base + 34992 : base + 17388;
  if (n < top) {
    // Rounds up to whole lines. Example: n 50 bytes above top drops one line.
    long drop = (top - n + kLine - 1) / kLine;
    n += kLine * drop;
    count -= drop;
  } else if (n + kLine * count > bottom) {
    long drop = (n + kLine * count - bottom + kLine - 1) / kLine;
    count -= drop;
  }
  if (count <= 0) return;
  long s = n + (page1 ? kPage1 : kCopy);
  const long wrap = PageFlipCounter == kNoPageFlip ? 65535 : base + kCopyLine160 - long(kLine) * PageFlipCounter;
  if (PageFlipCounter != kNoPageFlip && s > wrap + kLine) s -= kRing;
  // The row (counted from 0) from which on the rectangle lies in the wrapped
  // part; -1 = none. The wrap line itself is read at its unwrapped place,
  // where the line scroller's first ring line lies.
  long switch_row = -1;
  const long row_bytes = width / 4;
  const long end = s + kLine * (count - 1) + row_bytes;
  if (end >= wrap) {
    // Rows counted from switch_row on read 52812 bytes lower.
    switch_row = count - (end - wrap) / kLine;
    if (switch_row < 1) switch_row = 0;
  }
  // More than 116 remaining rows restores nothing.
  if (count > 116) return;

  // Write mode 1: each read fills the four plane latches and each write stores them, copying all
  // planes at once.
  vgaregs::SetGcMode(0x41);
  vgaregs::SetMapMask(0x0F);
  long d = n - 1;
  s -= 1;
  // One byte either side of the width: the copy starts at n - 1 and spans width / 4 + 2 bytes per
  // row.
  const long bytes = row_bytes + 2;
  for (long j = 0; j < count; ++j) {
    if (j == switch_row) s -= kRing;
    if (d > 4320 && d <= 0xFFFF) {
      for (long i = 0; i < bytes; ++i) {
        long from = s + i, to = d + i;
        if (from < 0 || from > 0xFFFF || to > 0xFFFF) continue;
        (void)vpc::PeekByte(vgaregs::kVideoSegment, std::uint32_t(from));  // loads the latches
        vpc::PokeByte(vgaregs::kVideoSegment, std::uint32_t(to), 0);       // writes them
      }
    }
    d += kLine;
    s += kLine;
  }
  vgaregs::SetGcMode(0x40);
}

// Takes a 1-based column and row and gives the page-0 offset of the cell's top-left corner.
int MapCellScreenOffset(int column, int row) {
  return PageBase + (HorByteOffset % 4) + 4 * column + 16 + kLine * (16 * (row - 1) - (EdgeYAbsPos - 3));
}

void RefreshMapCell(int column, int row) {
  int sheet = 0, tile = 0;
  if (!MapCellAt(column, row, &sheet, &tile)) return;
  ReplaceBlock(column, row, sheet, tile);
}

void RefreshMapRect(int column, int row, int width, int height) {
  for (int r = row; r < row + height; ++r)
    for (int c = column; c < column + width; ++c) RefreshMapCell(c, r);
}

void DrawTextLine(int column, int row, const char* text, int line_offset) {
  // Idle time is reset even when text is null.
  IdleFrames = 0;
  if (text == nullptr) return;
  FrozenViewScope view;
  const int a = MapCellScreenOffset(column, row) + kLine * line_offset;
  int extra = 0;
  // Each character advances 2 bytes and a wide glyph one more; every glyph goes to both pages.
  for (int i = 0; text[i] != '\0'; ++i) {
    bool wide = false;
    int glyph = PlayfieldGlyph(text[i], &wide);
    if (glyph >= 0) {
      std::span<std::uint8_t> bytes = BlockSpan(CommonTable[glyph]);
      PlanarSprite image(bytes.data(), bytes.size());
      DrawPlanarSprite(image, a + 2 * i + extra, 0);
      DrawPlanarSprite(image, a + 2 * i + extra + kPage1, 0);
    }
    if (wide) extra += 1;
  }
}

// Draws kColumnsPerRedraw columns with the left-column routine, stepping HorByteOffset and then
// restoring it. LastColumnRight 1 and IncomingColumnFlag 0 make each call draw every row with no
// panning.
void ColumnRedraw() {
  IncomingColumnFlag = 0;
  for (int i = 0; i < kColumnsPerRedraw; ++i) {
    LastColumnRight = 1;
    HScrollDrawColumn(kScrollLeft);
    HorByteOffset += 4;
  }
  HorByteOffset -= 4 * kColumnsPerRedraw;
  IncomingColumnFlag = 1;
}
