// The background scroller: the playfield is a 160-line window onto the
// level's block map, kept three times in video memory (page 0, page 1 and a
// clean background copy 35208 bytes after page 0, from which sprites are
// erased). The view scrolls by hardware; this layer draws only what scrolls
// in: one line of blocks per vertical step, a third of the incoming block
// column per horizontal step, single replaced blocks and the text of the
// level scripts. As the view moves down the background copy wraps around a
// ring 52812 bytes earlier and the three regions swap roles (the page flips).
//
// Map cells, tile sheets and tile numbers are checked: a cell outside the
// map, a missing tile sheet or a tile number of 240 or more draws nothing.
#pragma once
#include <cstdint>
#include <span>

constexpr int kViewOriginDefault = 95244;
constexpr int kNoPageFlip = 9999;
constexpr int kColumnsPerRedraw = 26;

// Direction codes.
constexpr int kScrollDown = 5;
constexpr int kScrollUp = 4;
constexpr int kScrollRight = 1;
constexpr int kScrollLeft = 0;

// The line of blocks that scrolls in at the bottom (5) or the top (4); called
// before the caller moves PageBase by +-108 and EdgeYAbsPos by +-1.
void VScrollDrawRow(int direction);

// Older forms that nothing calls in this edition:
// the line of an upward step (map line EdgeYAbsPos - 4 into line -1 of both
// pages and the background copy), without the ring and its flips;
void VScrollDrawRowUpOld();
// after a page flip, the sprites and the hero drawn again on the page (0 or
// 1) and that page shown, in place of carrying the erase records over.
void RedrawAtPageFlip(int page);

// One pixel of horizontal scroll (unless a lock holds it) plus up to three
// block rows of the incoming column; 1 right, 0 left.
void HScrollDrawColumn(int direction);

// One block (column from 1, row from 0) into the page and the background
// copy when it is in view.
void DrawMapBlock(int column, int row, int sheet, int tile, int page);

// Copies a rectangle (offset on the page, page code 3 = page 1, any other =
// page 0, width in pixels, height in lines) from the background copy back
// to the page through the VGA latches, clipped to the page's lines -1..161.
void RestoreBackgroundRect(int offset, int page_code, int width, int height);

// Page-0 video offset of the top-left byte of map cell (column, row), both from 1.
int MapCellScreenOffset(int column, int row);

// Queues the cell (both from 1) for redrawing with its own contents.
void RefreshMapCell(int column, int row);
void RefreshMapRect(int column, int row, int width, int height);

// Writes the text with the playfield font onto both pages at the map cell
// (both from 1), line_offset lines below its top.
void DrawTextLine(int column, int row, const char* text, int line_offset);
// The CommonTable entry of the playfield font's glyph for a character, and
// whether the next one moves a byte further; -1 = nothing drawn.
int PlayfieldGlyph(char c, bool* wide);

// The first map column of the line draws: (ViewOrigin - 95202) / 32.
int MapColumnBaseFromOrigin();

// Paints the whole view from the block map: 26 full columns without panning.
void ColumnRedraw();

// ---- block map access (checked) ----
// True and the cell's sheet and tile when the 0-based index lies in the map.
bool MapCellAt(long index, int* sheet, int* tile);
// True and the cell's contents for a cell (column, row) from 1 inside the map.
bool MapCellAt(int column, int row, int* sheet, int* tile);
// The 16x16 tile of a sheet entry, or an empty span when the sheet entry is
// outside 0..9, not loaded, or the tile number is 240 or more.
std::span<const std::uint8_t> MapTile(int sheet, int tile);

// The angel's and the overlay's last placement offsets, which a page flip
// uses to recompute their page-1 erase addresses.
extern int AngelLastOffset;  // byte offset + 108 x line offset of the last orbit step
