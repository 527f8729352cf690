/*
 * Turns the virtual display's current scan-out into a Picture and moves Pictures to and from PNG
 * files through libpng's simplified API. Each pixel is unpacked from 0x00RRGGBB into three bytes
 * for writing and packed back the same way after reading. Every failure prints one line on
 * standard error and returns false.
 */
#include "host/snapshot.h"

#include <png.h>

#include <cerrno>
#include <cstring>
#include <iostream>

#include "machine/machine.h"
#include "machine/vga.h"

namespace host {
namespace {

// A cap of 16M pixels, checked before any buffer is sized from a width and height.
constexpr long kMaxPixels = 16L * 1024 * 1024;

void Complain(const char* what, const std::string& path, const char* detail) {
  std::cerr << "veldoranth: cannot " << what << " the PNG file '" << path << "': " << detail << "\n";
}

// libpng's own message comes first; otherwise errno, which each caller clears just before the
// libpng call, so a stale errno is not reported.
const char* Detail(const png_image& image) {
  if (image.message[0]) return image.message;
  return errno ? std::strerror(errno) : "unknown error";
}

}  // namespace

bool WritePng(const std::string& path, const Picture& picture) {
  if (picture.width <= 0 || picture.height <= 0 || long(picture.width) * picture.height > kMaxPixels ||
      picture.rgb.size() != std::size_t(picture.width) * std::size_t(picture.height)) {
    Complain("write", path, "the picture is empty or its size does not match its pixels");
    return false;
  }
  // Three bytes per pixel, red first: 0x00123456 becomes 0x12, 0x34, 0x56, and the top byte is
  // dropped.
  std::vector<png_byte> bytes(picture.rgb.size() * 3);
  for (std::size_t i = 0; i < picture.rgb.size(); ++i) {
    std::uint32_t c = picture.rgb[i];
    bytes[3 * i] = png_byte(c >> 16);
    bytes[3 * i + 1] = png_byte(c >> 8);
    bytes[3 * i + 2] = png_byte(c);
  }
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  image.width = png_uint_32(picture.width);
  image.height = png_uint_32(picture.height);
  image.format = PNG_FORMAT_RGB;
  errno = 0;
  // A row stride of 0 lets libpng derive it from the width and format.
  if (!png_image_write_to_file(&image, path.c_str(), 0, bytes.data(), 0, nullptr)) {
    Complain("write", path, Detail(image));
    png_image_free(&image);
    return false;
  }
  return true;
}

bool ReadPng(const std::string& path, Picture* picture) {
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  errno = 0;
  if (!png_image_begin_read_from_file(&image, path.c_str())) {
    Complain("read", path, Detail(image));
    png_image_free(&image);
    return false;
  }
  // The size is checked before the buffer is allocated from it.
  if (image.width == 0 || image.height == 0 || long(image.width) * long(image.height) > kMaxPixels) {
    Complain("read", path, "the picture size is out of range");
    png_image_free(&image);
    return false;
  }
  // Set after the header is read, so libpng converts the file's own format into 8-bit RGB.
  image.format = PNG_FORMAT_RGB;
  std::vector<png_byte> bytes(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, bytes.data(), 0, nullptr)) {
    Complain("read", path, Detail(image));
    png_image_free(&image);
    return false;
  }
  picture->width = int(image.width);
  picture->height = int(image.height);
  picture->rgb.resize(std::size_t(image.width) * image.height);
  for (std::size_t i = 0; i < picture->rgb.size(); ++i)
    picture->rgb[i] = std::uint32_t(bytes[3 * i]) << 16 | std::uint32_t(bytes[3 * i + 1]) << 8 | bytes[3 * i + 2];
  return true;
}

Picture CaptureScreen() {
  Picture p;
  // With the machine off the picture stays 0 by 0, which WritePng rejects.
  if (!vpc::MachineOn()) return p;
  vpc::Frame f = vpc::VgaScanOut();
  p.width = f.width;
  p.height = f.height;
  p.rgb = std::move(f.rgb);
  return p;
}

}  // namespace host
