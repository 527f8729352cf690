// The program's own pictures (.pc): 768 bytes of 6-bit palette, used as
// stored, then the raw pixels row after row; 320x200 (64,768 bytes) or
// 640x480 (307,968 bytes). No header, no compression.
#pragma once
#include <string>

#include "tools/mkdata/formats/bytes.h"
#include "tools/mkdata/formats/image.h"
#include "tools/mkdata/formats/palette.h"

namespace formats {

Bytes WritePcPicture(const Image& image, const Palette& palette);

struct PcPicture {
  Image image;
  Palette palette{};
};

// Throws FormatError naming the file when its size is not 768 + width x
// height or the palette holds a component above 63.
PcPicture ReadPcPicture(const Bytes& data, int width, int height, const std::string& name);

}  // namespace formats
