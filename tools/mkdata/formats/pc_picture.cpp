/*
 * Converts between an Image with its Palette and .pc bytes, which are the palette bytes followed
 * by the pixels. On reading, the caller supplies width and height because the file stores neither.
 */
#include "tools/mkdata/formats/pc_picture.h"

namespace formats {

Bytes WritePcPicture(const Image& image, const Palette& palette) {
  // PaletteBytes throws for a component above 63 before any pixels are appended.
  Bytes out = PaletteBytes(palette);
  Append(out, image.pixels);
  return out;
}

PcPicture ReadPcPicture(const Bytes& data, int width, int height, const std::string& name) {
  // For example, 320x200 gives 768 + 64000 = 64768 bytes.
  const std::size_t expected = 768 + static_cast<std::size_t>(width) * height;
  if (data.size() != expected)
    Fail(name, "is " + std::to_string(data.size()) + " bytes, a " + std::to_string(width) + "x" +
                   std::to_string(height) + " picture is " + std::to_string(expected));
  PcPicture out;
  out.palette = ReadPalette(Bytes(data.begin(), data.begin() + 768), name);
  out.image = Image(width, height);
  // The size was checked above, so the remaining bytes fill the pixels exactly.
  std::copy(data.begin() + 768, data.end(), out.image.pixels.begin());
  return out;
}

}  // namespace formats
