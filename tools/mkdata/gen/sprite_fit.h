// Makes generated sprites exactly the size that the game's reading code
// expects of them: the design is painted at the largest scale whose encoding
// fits, and the rest is filled with empty runs.
#pragma once
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "tools/mkdata/formats/bytes.h"
#include "tools/mkdata/formats/image.h"

namespace mkdata {

// Paints the design into a blank image of the sprite's size; scale 1.0 is the
// full design, smaller values make it smaller or plainer.
using Painter = std::function<void(formats::Image&, double scale)>;

// A part of the painted image stored as a sprite of its own (the left and the
// right 16 pixels of a 32-pixel-wide sprite).
struct SpritePart {
  int x = 0;
  int width = 0;
  std::size_t size = 0;
};

// The encoded sprite of width x height pixels, exactly `size` bytes. Throws
// std::runtime_error naming the sprite when even a one-pixel image is larger.
formats::Bytes FitSprite(int width, int height, std::size_t size, const Painter& paint, const std::string& name);

// Several parts painted at one common scale, each exactly its size.
std::vector<formats::Bytes> FitSpriteParts(int width, int height, const std::vector<SpritePart>& parts,
                                           const Painter& paint, const std::string& name);

}  // namespace mkdata
