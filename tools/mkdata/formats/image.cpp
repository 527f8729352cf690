/*
 * Creates images and copies pixels between them. Crop reads through Inside, so source pixels out
 * of range stay 0. Paste writes through Set, so it clips to the target and treats 0 as
 * transparent. FlipHorizontal mirrors each row in place.
 */
#include "tools/mkdata/formats/image.h"

#include <algorithm>
#include <stdexcept>

namespace formats {

Image::Image(int w, int h, std::uint8_t fill) : width(w), height(h) {
  // A zero width or height is accepted and gives an empty pixel vector.
  if (w < 0 || h < 0) throw std::invalid_argument("image size must not be negative");
  pixels.assign(static_cast<std::size_t>(w) * h, fill);
}

Image Crop(const Image& source, int x, int y, int width, int height) {
  // The new image starts zero-filled, which supplies the 0 for areas outside the source; a
  // negative size throws here.
  Image out(width, height);
  for (int j = 0; j < height; ++j)
    for (int i = 0; i < width; ++i)
      if (source.Inside(x + i, y + j)) out.At(i, j) = source.At(x + i, y + j);
  return out;
}

void Paste(Image& target, const Image& source, int x, int y) {
  for (int j = 0; j < source.height; ++j)
    for (int i = 0; i < source.width; ++i)
      if (source.At(i, j) != 0) target.Set(x + i, y + j, source.At(i, j));
}

void FlipHorizontal(Image& image) {
  for (int y = 0; y < image.height; ++y) {
    // Each row is a contiguous span of width bytes, so reversing every span mirrors the image left
    // to right.
    auto row = image.pixels.begin() + static_cast<std::ptrdiff_t>(y) * image.width;
    std::reverse(row, row + image.width);
  }
}

}  // namespace formats
