/*
 * Reorders whole pictures between row-major Images and two stored orders. One is a plane-by-plane
 * split in which each plane keeps every fourth pixel of each row. The other is a 320x200 tile
 * sheet whose 16-byte groups are transposed as 4x4 matrices. Each encoder is undone by its
 * decoder. The decoders check the byte count and report a wrong size through Fail.
 */
#include "tools/mkdata/formats/planar_bitmap.h"

#include <stdexcept>

namespace formats {

Bytes EncodePlanarBitmap(const Image& image) {
  if (image.width % 4 != 0) throw std::invalid_argument("planar bitmap: width is not a multiple of 4");
  const int row = image.width / 4;
  // The output is the size of the pixels, and a width that is a multiple of 4 ensures every byte
  // is filled.
  Bytes out(image.pixels.size());
  for (int q = 0; q < 4; ++q)
    for (int y = 0; y < image.height; ++y)
      for (int i = 0; i < row; ++i)
        out[static_cast<std::size_t>(q) * row * image.height + static_cast<std::size_t>(y) * row + i] =
            image.At(4 * i + q, y);
  return out;
}

Image DecodePlanarBitmap(const Bytes& data, int width, int height, const std::string& name) {
  // A bad width is a caller error and throws invalid_argument; a wrong data size is a file error
  // and goes through Fail.
  if (width % 4 != 0) throw std::invalid_argument("planar bitmap: width is not a multiple of 4");
  const std::size_t expected = static_cast<std::size_t>(width) * height;
  if (data.size() != expected)
    Fail(name, "is " + std::to_string(data.size()) + " bytes, a planar " + std::to_string(width) + "x" +
                   std::to_string(height) + " picture is " + std::to_string(expected));
  const int row = width / 4;
  Image image(width, height);
  for (int q = 0; q < 4; ++q)
    for (int y = 0; y < height; ++y)
      for (int i = 0; i < row; ++i)
        image.At(4 * i + q, y) =
            data[static_cast<std::size_t>(q) * row * height + static_cast<std::size_t>(y) * row + i];
  return image;
}

namespace {

// Groups start every 16 bytes and never straddle a 320-byte row. A transpose undoes itself, so the
// same routine serves both directions.
void TransposeGroups(Bytes& bytes) {
  for (std::size_t g = 0; g + 16 <= bytes.size(); g += 16)
    for (int r = 0; r < 4; ++r)
      for (int c = r + 1; c < 4; ++c) std::swap(bytes[g + 4 * r + c], bytes[g + 4 * c + r]);
}

}  // namespace

Bytes EncodeTileSheet(const Image& image) {
  if (image.width != 320 || image.height != 200) throw std::invalid_argument("tile sheet: not 320x200");
  // The pixels are copied, then reordered in place.
  Bytes out = image.pixels;
  TransposeGroups(out);
  return out;
}

Image DecodeTileSheet(const Bytes& data, const std::string& name) {
  if (data.size() != 64000) Fail(name, "is " + std::to_string(data.size()) + " bytes, a tile sheet is 64000");
  Image image(320, 200);
  image.pixels = data;
  TransposeGroups(image.pixels);
  return image;
}

}  // namespace formats
