/*
 * Turns images into the menu screen's run-length sprites and reads them back. The encoder scans
 * rows left to right, cuts each stretch of non-zero pixels into runs and writes each gap as a skip
 * made by the two private helpers. The renderer undoes those skips with the public distance
 * functions while moving one screen offset through all runs. Decoding renders onto a fresh image
 * and then requires that every byte was used.
 */
#include "tools/mkdata/formats/vesa_sprite.h"

#include <stdexcept>

namespace formats {
namespace {

constexpr unsigned kScreenLine = 640;

// The skip that a later run needs to land `distance` bytes on.
unsigned LaterSkipFor(unsigned distance) {
  // Example: a gap of 700 bytes matches k = 1 (256..1279), giving skip 700 + 768 = 1468, which
  // VesaLaterSkipDistance turns back into 1468 - 2 * 384 = 700. Where ranges of k overlap, the
  // first match wins.
  if (distance <= 384) return distance;
  // Skips 1024k .. 1024k + 1023 reach 640k - 384 .. 640k + 639.
  for (unsigned k = 1; k <= 63; ++k) {
    const unsigned low = 640 * k - 384;
    const unsigned high = 640 * k + 639;
    if (distance >= low && distance <= high) {
      const unsigned skip = distance + (k + 1) * 384;
      if (skip <= 0xFFFF) return skip;
    }
  }
  throw std::invalid_argument("vesa sprite: a gap of " + std::to_string(distance) +
                              " bytes cannot be written in one skip");
}

unsigned FirstSkipFor(unsigned x, unsigned y) {
  if (y == 0) return x <= 384 ? x : x + 384;
  const unsigned skip = y * 1024 + x;
  if (skip > 0xFFFF) throw std::invalid_argument("vesa sprite: the first pixel lies too low for one skip");
  return skip;
}

}  // namespace

unsigned VesaFirstSkipDistance(unsigned s) {
  if (s <= 384) return s;
  if (s < 1024) return s - 384;
  return s - (s / 1024) * 384;
}

unsigned VesaLaterSkipDistance(unsigned s) {
  if (s <= 384) return s;
  if (s < 1024) return s - 384;
  return s - (s / 1024 + 1) * 384;
}

Bytes EncodeVesaSprite(const Image& image) {
  if (image.width > static_cast<int>(kScreenLine))
    throw std::invalid_argument("vesa sprite: wider than the 640-pixel screen");
  Bytes runs;
  unsigned count = 0;
  bool first = true;
  unsigned position = 0;  // screen offset after the previous run
  for (int y = 0; y < image.height; ++y) {
    int x = 0;
    while (x < image.width) {
      if (image.At(x, y) == 0) {
        ++x;
        continue;
      }
      const unsigned start = static_cast<unsigned>(y) * kScreenLine + static_cast<unsigned>(x);
      int end = x;
      while (end < image.width && image.At(end, y) != 0 && end - x < 256) ++end;
      const unsigned skip =
          first ? FirstSkipFor(static_cast<unsigned>(x), static_cast<unsigned>(y)) : LaterSkipFor(start - position);
      first = false;
      if (++count > 0xFFFF) throw std::invalid_argument("vesa sprite: more than 65535 runs");
      PutLe16(runs, skip);
      const int length = end - x;
      runs.push_back(static_cast<std::uint8_t>(length == 256 ? 0 : length));
      for (int i = x; i < end; ++i) runs.push_back(image.At(i, y));
      position = start + static_cast<unsigned>(length);
      x = end;
    }
  }
  // The count goes in front of the runs, so it is written only after all runs are known.
  Bytes out;
  PutLe16(out, count);
  Append(out, runs);
  return out;
}

std::size_t RenderVesaSprite(const Bytes& data, Image& target, const std::string& name) {
  const unsigned count = GetLe16(data, 0, name);
  std::size_t at = 2;
  unsigned position = 0;
  for (unsigned r = 0; r < count; ++r) {
    const unsigned skip = GetLe16(data, at, name);
    // The skip and the length byte must both be present before the pixels.
    if (data.size() - at < 3) Fail(name, "ends inside run " + std::to_string(r));
    unsigned length = data[at + 2];
    if (length == 0) length = 256;
    at += 3;
    if (data.size() - at < length) Fail(name, "ends inside the pixels of run " + std::to_string(r));
    // Only the first run's skip counts from the sprite's top-left pixel; each later skip counts
    // from the byte after the previous run.
    position += r == 0 ? VesaFirstSkipDistance(skip) : VesaLaterSkipDistance(skip);
    for (unsigned i = 0; i < length; ++i, ++position) {
      const int x = static_cast<int>(position % kScreenLine);
      const int y = static_cast<int>(position / kScreenLine);
      if (!target.Inside(x, y))
        Fail(name, "pixel of run " + std::to_string(r) + " lands at (" + std::to_string(x) + ", " + std::to_string(y) +
                       "), outside the " + std::to_string(target.width) + "x" + std::to_string(target.height) +
                       " image");
      target.At(x, y) = data[at + i];
    }
    at += length;
  }
  return at;
}

Image DecodeVesaSprite(const Bytes& data, int width, int height, const std::string& name, std::uint8_t background) {
  Image image(width, height, background);
  const std::size_t used = RenderVesaSprite(data, image, name);
  // Any bytes left over are an error here, although RenderVesaSprite itself allows them.
  if (used != data.size()) Fail(name, std::to_string(data.size() - used) + " bytes follow the last run");
  return image;
}

}  // namespace formats
