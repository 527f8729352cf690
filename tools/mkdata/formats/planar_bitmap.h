// Whole pictures stored for the planar video modes.
#pragma once
#include <string>

#include "tools/mkdata/formats/bytes.h"
#include "tools/mkdata/formats/image.h"

namespace formats {

// Plane by plane: plane q (pixels 4i + q of each row) at q x (width / 4 x
// height), within it row r at r x width / 4. The 320x40 status-bar sheet of
// the common data (12,800 bytes) is stored this way. The width must be a
// multiple of 4 (std::invalid_argument otherwise).
Bytes EncodePlanarBitmap(const Image& image);
Image DecodePlanarBitmap(const Bytes& data, int width, int height, const std::string& name);

// Tile sheets stored ready for the tile blitters: a 320x200 picture, 320 bytes
// a row, in which every group of 16 bytes is transposed as a 4x4 matrix, so
// that bytes 4i .. 4i + 3 of a group are its pixels i, i + 4, i + 8, i + 12.
// 64,000 bytes.
Bytes EncodeTileSheet(const Image& image);
Image DecodeTileSheet(const Bytes& data, const std::string& name);

}  // namespace formats
