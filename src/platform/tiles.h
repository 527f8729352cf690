// Tile writers for the playfield's background: 16 x 16 tiles from a tile
// sheet into the display pages and the clean background copy, whole or in
// part, with the background copy wrapping around its ring; the quad-byte
// copies of the vertical scroller and the guarded row copy of the sprite
// eraser.
//
// A tile sheet holds 320 bytes per sheet row, rearranged for planar copies:
// tile n starts at (n / 20) * 5120 + (n % 20) * 16, and row r of plane q of a
// tile is the four bytes at tile + 320 r + 4 q. The writers read a tile through
// a span that ends where the sheet ends; bytes the span does not hold are not
// written.
#pragma once
#include <cstdint>
#include <span>

using TileBytes = std::span<const std::uint8_t>;

// The tile n of a sheet, up to the sheet's end (empty when n lies outside it).
TileBytes TileOfSheet(TileBytes sheet, int n);

// Rows to wrap k: 9999 = the ring does not end within this tile; otherwise
// from row k on the background copy's rows are written 52812 bytes earlier,
// row k - 1 at both places.
constexpr int kNoWrap = 9999;

// Three copies: page 0 (d), page 1 (d + 17604), background copy (d + 35208).
void BlitTile3(int d, int k, TileBytes tile);               // rows 0..15
void BlitTileTop3(int d, int k, TileBytes tile, int n);     // rows 0..n-1
void BlitTileBottom3(int d, int k, TileBytes tile, int n);  // rows n..15, d = row 0's place
// Two copies: d and d + 17604 (choice 1) or d + 35208 (any other choice).
void BlitTile2(int d, int k, TileBytes tile, int choice);
void BlitTileTop2(int d, int k, TileBytes tile, int n_and_choice);     // n + 256 * choice
void BlitTileBottom2(int d, int k, TileBytes tile, int n_and_choice);  // n + 256 * choice

// Four bytes into the planes the caller selected: to d, d + 17604 and d2.
void CopyQuad3(int d, int d2, TileBytes source);
void CopyQuad(int d, TileBytes source);
// count bytes in order; destinations in the status bar (4320 and below) or
// beyond the window are refused.
void CopyToVideo(TileBytes source, int d, std::uint16_t count);

// Writers that nothing calls: tile n of a sheet into the three copies without
// a wrap, and a whole tile on 80-byte lines (the logo layout).
void BlitSheetTile3(TileBytes sheet, int n, int d);
void BlitTile80(int d, TileBytes tile);
