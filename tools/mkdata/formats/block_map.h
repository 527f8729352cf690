// Block maps (.inc): width and height in blocks as big-endian 16-bit values,
// then the sheet plane (per block the tile sheet, row by row; 255 reads as 0)
// and the tile plane (per block the tile number in its sheet), each width x
// height bytes.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "tools/mkdata/formats/bytes.h"

namespace formats {

struct BlockMap {
  int width = 0;                     // blocks
  int height = 0;                    // blocks
  std::vector<std::uint8_t> sheets;  // width x height
  std::vector<std::uint8_t> tiles;   // width x height
};

// The index in either plane of the block in `column`, `row` (both from 1),
// or -1 when it lies outside the map.
inline long BlockIndex(const BlockMap& map, int column, int row) {
  if (column < 1 || column > map.width || row < 1 || row > map.height) return -1;
  return long(row - 1) * map.width + (column - 1);
}

// Puts (sheet, tile) into the block in `column`, `row` (both from 1); a
// block outside the map is left out.
inline void SetBlock(BlockMap& map, int column, int row, int sheet, int tile) {
  const long at = BlockIndex(map, column, row);
  if (at < 0) return;
  map.sheets[std::size_t(at)] = static_cast<std::uint8_t>(sheet);
  map.tiles[std::size_t(at)] = static_cast<std::uint8_t>(tile);
}

// Throws std::invalid_argument when a side is outside 0..65535 or a plane
// does not hold width x height bytes.
Bytes WriteBlockMap(const BlockMap& map);

// Reads the planes as stored (255 stays 255). Throws FormatError naming the
// file when it is shorter or longer than its header says.
BlockMap ReadBlockMap(const Bytes& data, const std::string& name);

}  // namespace formats
