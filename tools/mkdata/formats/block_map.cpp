/*
 * Writes and reads block maps: a 4-byte big-endian width and height header, then the sheet plane,
 * then the tile plane, each width times height bytes.
 */
#include "tools/mkdata/formats/block_map.h"

#include <stdexcept>

namespace formats {

Bytes WriteBlockMap(const BlockMap& map) {
  if (map.width < 0 || map.height < 0 || map.width > 65535 || map.height > 65535)
    throw std::invalid_argument("block map: side outside 0..65535");
  // Computed in size_t because 65535 x 65535 would overflow a 32-bit int.
  const std::size_t n = static_cast<std::size_t>(map.width) * map.height;
  if (map.sheets.size() != n || map.tiles.size() != n)
    throw std::invalid_argument("block map: a plane does not hold width x height bytes");
  Bytes out;
  PutBe16(out, static_cast<unsigned>(map.width));
  PutBe16(out, static_cast<unsigned>(map.height));
  Append(out, map.sheets);
  Append(out, map.tiles);
  return out;
}

BlockMap ReadBlockMap(const Bytes& data, const std::string& name) {
  BlockMap map;
  map.width = static_cast<int>(GetBe16(data, 0, name));
  map.height = static_cast<int>(GetBe16(data, 2, name));
  const std::size_t n = static_cast<std::size_t>(map.width) * map.height;
  // GetBe16 has already thrown for data under 4 bytes; a 3x2 map must be exactly 4 + 2 * 6 = 16
  // bytes.
  if (data.size() != 4 + 2 * n)
    Fail(name, "is " + std::to_string(data.size()) + " bytes, a " + std::to_string(map.width) + "x" +
                   std::to_string(map.height) + " map is " + std::to_string(4 + 2 * n));
  map.sheets.assign(data.begin() + 4, data.begin() + 4 + static_cast<std::ptrdiff_t>(n));
  // After the size check, the rest of the data is exactly n bytes.
  map.tiles.assign(data.begin() + 4 + static_cast<std::ptrdiff_t>(n), data.end());
  return map;
}

}  // namespace formats
