// Run-length sprites of the 640x480 menu screen (menu sprites and the typing
// font's glyphs).
//
// Layout: a 16-bit run count, then per run a 16-bit skip, an 8-bit length (0
// means 256) and the pixels, all of which are drawn (colour 0 too). Skips count
// in a layout of 1024 bytes a line and are turned into 640-byte lines while
// drawing: the first skip s (from the sprite's top-left pixel) becomes s when
// s <= 384, s - 384 when s < 1024, else s - (s / 1024) * 384; every later skip
// (from the byte after the previous run) becomes s when s <= 384, s - 384 when
// s < 1024, else s - (s / 1024 + 1) * 384.
#pragma once
#include <cstdint>
#include <string>

#include "tools/mkdata/formats/bytes.h"
#include "tools/mkdata/formats/image.h"

namespace formats {

// Screen distance (640-byte lines) that a skip stands for.
unsigned VesaFirstSkipDistance(unsigned skip);
unsigned VesaLaterSkipDistance(unsigned skip);

// Encodes the non-zero pixels of the image. Throws std::invalid_argument when
// the image is wider than 640 pixels or a distance cannot be written in one
// skip (the first pixel lower than line 63, or a gap of more than 63 lines).
Bytes EncodeVesaSprite(const Image& image);

// Draws the sprite onto `target` (a window of the 640-wide screen with the
// sprite's top-left pixel at (0, 0)); throws FormatError naming `name` when
// the data is short or a pixel falls outside the target. Returns the bytes
// used.
std::size_t RenderVesaSprite(const Bytes& data, Image& target, const std::string& name);

// Renders onto a width x height image filled with `background`; throws when
// bytes follow the last run.
Image DecodeVesaSprite(const Bytes& data, int width, int height, const std::string& name, std::uint8_t background = 0);

}  // namespace formats
