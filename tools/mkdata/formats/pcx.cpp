/*
 * Writes and reads 8-bit PCX pictures. WritePcx chains PcxHeader, PcxEncodePixels, the marker 12
 * and the palette scaled from 6 to 8 bits. ReadPcx walks the same layout back, checking each part
 * in turn and dividing the palette by 4. The reader decodes whole lines of the header's
 * bytes-per-line value and drops any bytes past the width.
 */
#include "tools/mkdata/formats/pcx.h"

#include <stdexcept>

namespace formats {

Bytes PcxHeader(int width, int height) {
  // This range keeps width - 1, height - 1 and the sizes within the 16-bit fields.
  if (width <= 0 || height <= 0 || width > 65535 || height > 65535)
    throw std::invalid_argument("pcx: picture size outside 1..65535");
  Bytes h;
  h.push_back(0x0A);  // maker
  h.push_back(5);     // version with a 256-colour palette
  h.push_back(1);     // run-length encoding
  h.push_back(8);     // bits per pixel
  // xmin and ymin go at offsets 4 and 6. xmax and ymax follow at 8 and 10 as inclusive bounds, so
  // a 320x200 picture stores 319 and 199.
  PutLe16(h, 0);
  PutLe16(h, 0);
  PutLe16(h, static_cast<unsigned>(width - 1));
  PutLe16(h, static_cast<unsigned>(height - 1));
  PutLe16(h, 72);
  PutLe16(h, 72);
  // Pads to offset 64, so the plane count lands at offset 65, where ReadPcx checks it.
  h.resize(64, 0);                           // 16-colour palette, unused
  h.push_back(0);                            // reserved
  h.push_back(1);                            // planes
  // At offset 66; it equals the width, so this writer never adds line padding.
  PutLe16(h, static_cast<unsigned>(width));  // bytes per line
  PutLe16(h, 1);                             // colour palette
  // The width and height fields at offsets 70 and 72.
  PutLe16(h, static_cast<unsigned>(width));
  PutLe16(h, static_cast<unsigned>(height));
  h.resize(128, 0);
  return h;
}

Bytes PcxEncodePixels(const Image& image) {
  Bytes out;
  for (int y = 0; y < image.height; ++y) {
    int x = 0;
    while (x < image.width) {
      const std::uint8_t v = image.At(x, y);
      int n = 1;
      while (x + n < image.width && n < 63 && image.At(x + n, y) == v) ++n;
      // A lone value of C0h or more would read back as a run code, so it is written as C1h
      // followed by the value.
      if (n > 1 || v >= 0xC0) {
        out.push_back(static_cast<std::uint8_t>(0xC0 | n));
        out.push_back(v);
      } else {
        out.push_back(v);
      }
      x += n;
    }
  }
  return out;
}

Bytes WritePcx(const Image& image, const Palette& palette) {
  Bytes out = PcxHeader(image.width, image.height);
  Append(out, PcxEncodePixels(image));
  out.push_back(12);
  // Each 6-bit component is multiplied by 4, so 63 becomes 252.
  for (std::uint8_t c : PaletteBytes(palette)) out.push_back(static_cast<std::uint8_t>(c * 4));
  return out;
}

PcxPicture ReadPcx(const Bytes& data, const std::string& name) {
  if (data.size() < 128) Fail(name, "is " + std::to_string(data.size()) + " bytes, shorter than a PCX header");
  if (data[0] != 0x0A) Fail(name, "does not start with the PCX maker byte 0Ah");
  // Checks the encoding at byte 2, the bits per pixel at byte 3 and the plane count at byte 65;
  // the version byte is not checked.
  if (data[2] != 1 || data[3] != 8 || data[65] != 1) Fail(name, "is not an 8-bit single-plane run-length PCX picture");
  const int xmin = static_cast<int>(GetLe16(data, 4, name));
  const int ymin = static_cast<int>(GetLe16(data, 6, name));
  const int xmax = static_cast<int>(GetLe16(data, 8, name));
  const int ymax = static_cast<int>(GetLe16(data, 10, name));
  if (xmax < xmin || ymax < ymin) Fail(name, "header gives an empty picture");
  const int line = static_cast<int>(GetLe16(data, 66, name));
  const int width = xmax - xmin + 1;
  // The bytes-per-line value may exceed the width; the extra bytes of each line are padding.
  if (line < width) Fail(name, "header gives fewer bytes a line than pixels");
  PcxPicture out;
  out.image = Image(width, ymax - ymin + 1);
  // The total includes padding bytes, and runs may cross line boundaries because decoding treats
  // all lines as one stream.
  const std::size_t total = static_cast<std::size_t>(line) * out.image.height;
  std::size_t at = 128;
  std::size_t written = 0;
  while (written < total) {
    if (at >= data.size()) Fail(name, "pixel data ends after " + std::to_string(written) + " pixels");
    std::uint8_t b = data[at++];
    std::size_t count = 1;
    if ((b & 0xC0) == 0xC0) {
      count = b & 0x3F;
      if (at >= data.size()) Fail(name, "pixel data ends inside a run");
      b = data[at++];
    }
    // The written < total test stops a run that overshoots the last line; the excess count is
    // dropped.
    for (std::size_t i = 0; i < count && written < total; ++i, ++written) {
      const int x = static_cast<int>(written % line);
      const int y = static_cast<int>(written / line);
      // Bytes at x >= width are padding and are discarded.
      if (x < width) out.image.At(x, y) = b;
    }
  }
  // The marker must come immediately after the last pixel byte.
  if (at >= data.size() || data[at] != 12) Fail(name, "has no palette marker (12) after the pixels");
  ++at;
  if (data.size() - at < 768) Fail(name, "palette is shorter than 768 bytes");
  // Division truncates, so 252 through 255 all give 63, and values written by WritePcx return
  // unchanged.
  for (std::size_t i = 0; i < 768; ++i) out.palette[i] = static_cast<std::uint8_t>(data[at + i] / 4);
  return out;
}

}  // namespace formats
