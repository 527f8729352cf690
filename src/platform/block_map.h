// Block map files (.inc) and the block map in memory.
//
// A level section is a grid of 16x16-pixel blocks. The file holds the width
// and the height in blocks (unsigned 16-bit, high byte first), then the sheet
// plane (per block, row by row, the TileSheets entry 0..9; 255 reads as 0)
// and the tile plane (per block the tile number 0..239 in that sheet), each
// width x height bytes. In memory the two planes are MegaBuffer blocks taken
// by LoadMapNew; LoadMap reads later maps of the level into the same planes.
#pragma once
#include <cstdint>
#include <string>

struct BlockMapPlanes {
  std::uint8_t* sheet_plane = nullptr;  // per block: the TileSheets entry
  std::uint8_t* tile_plane = nullptr;   // per block: the tile in that sheet
  int width = 0;                        // blocks per row
  int height = 0;                       // rows
  int plane_bytes = 0;                  // bytes LoadMapNew took for each plane
  std::string sized_by;                 // the map LoadMapNew read (its header sized the planes)
};

// Cell (column, row), both from 1, is byte (row - 1) * width + (column - 1) of
// each plane. A null plane means that no map is loaded.
extern BlockMapPlanes BlockMap;

// Reads the map into two new MegaBuffer blocks of width x height bytes and
// makes them the planes; returns the height, or 0 when the file cannot be
// opened (then nothing changes).
int LoadMapNew(const char* name);

// Reads the map into the planes already there; returns the height, or 0 when
// the file cannot be opened (nothing changes). Without planes the program
// stops (OutOfMemoryStop); a map with more blocks than the planes hold stops
// it with a message naming the file and the map that sized the planes.
int LoadMap(const char* name);

// Load-time values: no planes, size 0.
void ResetBlockMap();
