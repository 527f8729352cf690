// An 8-bit image: palette indices, row after row.
#pragma once
#include <cstdint>
#include <vector>

namespace formats {

struct Image {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;  // width * height, row-major

  Image() = default;
  Image(int w, int h, std::uint8_t fill = 0);

  bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
  std::uint8_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
  std::uint8_t& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
  // Writes only inside the image.
  void Set(int x, int y, std::uint8_t colour) {
    if (Inside(x, y)) At(x, y) = colour;
  }
  bool operator==(const Image& other) const = default;
};

// The part of the image from (x, y), width by height; pixels outside the
// source are 0.
Image Crop(const Image& source, int x, int y, int width, int height);

// Copies the non-zero pixels of the source onto the target at (x, y).
void Paste(Image& target, const Image& source, int x, int y);

void FlipHorizontal(Image& image);

}  // namespace formats
