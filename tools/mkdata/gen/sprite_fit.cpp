#include "gen/sprite_fit.h"

#include <optional>
#include <stdexcept>

#include "tools/mkdata/formats/planar_sprite.h"

namespace mkdata {
namespace {

using formats::Bytes;
using formats::Image;

// Encodes the image and pads it to `size`. When the gap is odd, one pixel is
// left out (the last ones first) so that the rest can be filled with runs of
// two bytes.
std::optional<Bytes> ExactFit(Image image, std::size_t size) {
  Bytes encoded = formats::EncodePlanarSprite(image);
  if (encoded.size() > size) return std::nullopt;
  if ((size - encoded.size()) % 2 != 0) {
    bool fixed = false;
    int tries = 0;
    for (std::size_t i = image.pixels.size(); i-- > 0 && tries < 256;) {
      if (image.pixels[i] == 0) continue;
      ++tries;
      const std::uint8_t kept = image.pixels[i];
      image.pixels[i] = 0;
      Bytes candidate = formats::EncodePlanarSprite(image);
      if (candidate.size() <= size && (size - candidate.size()) % 2 == 0) {
        encoded = std::move(candidate);
        fixed = true;
        break;
      }
      image.pixels[i] = kept;
    }
    if (!fixed) return std::nullopt;
  }
  formats::PadPlanarSprite(encoded, size);
  return encoded;
}

}  // namespace

std::vector<Bytes> FitSpriteParts(int width, int height, const std::vector<SpritePart>& parts, const Painter& paint,
                                  const std::string& name) {
  for (int step = 0; step <= 21; ++step) {
    const double scale = 1.0 - 0.04 * step;
    Image full(width, height);
    paint(full, scale);
    std::vector<Bytes> out;
    for (const SpritePart& part : parts) {
      std::optional<Bytes> fit = ExactFit(formats::Crop(full, part.x, 0, part.width, height), part.size);
      if (!fit) break;
      out.push_back(std::move(*fit));
    }
    if (out.size() == parts.size()) return out;
  }
  // Last resort: one pixel in the middle of each part.
  std::vector<Bytes> out;
  for (const SpritePart& part : parts) {
    Image dot(part.width, height);
    dot.Set(part.width / 2, height / 2, 7);
    std::optional<Bytes> fit = ExactFit(dot, part.size);
    if (!fit) fit = ExactFit(Image(part.width, height), part.size);
    if (!fit) throw std::runtime_error(name + ": no image fits in " + std::to_string(part.size) + " bytes");
    out.push_back(std::move(*fit));
  }
  return out;
}

Bytes FitSprite(int width, int height, std::size_t size, const Painter& paint, const std::string& name) {
  return FitSpriteParts(width, height, {{0, width, size}}, paint, name).front();
}

}  // namespace mkdata
