// PCX pictures as the game reads them: a 128-byte header, run-length pixel
// data of 8 bits a pixel, the marker byte 12 and a 768-byte palette of 8-bit
// components (the 6-bit values times 4).
//
// Pixel data: a byte whose two top bits are set (C0h..FFh) is a run, its low 6
// bits the count and the next byte the value; any other byte is one pixel.
// The writer never lets a run cross a row and writes every pixel value of C0h
// or more as a run of one.
#pragma once
#include <string>

#include "tools/mkdata/formats/bytes.h"
#include "tools/mkdata/formats/image.h"
#include "tools/mkdata/formats/palette.h"

namespace formats {

// A header for an 8-bit, single-plane, run-length picture of this size with
// `width` bytes a line.
Bytes PcxHeader(int width, int height);

// The run-length pixel data alone.
Bytes PcxEncodePixels(const Image& image);

// Header, pixels, marker and palette. Throws std::invalid_argument for an
// empty image or one larger than 65535 pixels a side.
Bytes WritePcx(const Image& image, const Palette& palette);

struct PcxPicture {
  Image image;
  Palette palette{};
};

// Reads a picture written as above: the size from the header, the pixels as
// one stream (a run of count 0 consumes its value and writes nothing), then
// the marker and the palette divided by 4. Throws FormatError naming the file
// when the header is not an 8-bit single-plane picture, the data ends early
// or the marker is missing.
PcxPicture ReadPcx(const Bytes& data, const std::string& name);

}  // namespace formats
