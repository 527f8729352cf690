/*
 * Encodes and decodes sprites stored as four planes of runs. Plane k holds the pixels at x = 4j +
 * k, and each run gives a skip byte, a length byte and that many pixels at byte offset y x
 * line_bytes + j. The encoder builds each plane with a PlaneWriter, then writes an 8-byte header
 * of run counts, plane 3's first, followed by planes 0 to 3. ParsePlanarSprite turns the runs into
 * absolute positions, RenderPlanarSprite places them in an Image, and DecodePlanarSprite chains
 * the two and rejects trailing bytes.
 */
#include "tools/mkdata/formats/planar_sprite.h"

#include <stdexcept>

namespace formats {
namespace {

// Run counts are stored as 16-bit fields.
constexpr unsigned kMaxRuns = 65535;

// Holds one plane's run bytes and its run count; every run, including the empty runs Skip adds,
// goes through Run, so the count always matches the data.
struct PlaneWriter {
  Bytes data;
  unsigned runs = 0;

  void Run(unsigned skip, const std::uint8_t* pixels, unsigned length) {
    if (++runs > kMaxRuns) throw std::invalid_argument("planar sprite: more than 65535 runs in a plane");
    data.push_back(static_cast<std::uint8_t>(skip));
    data.push_back(static_cast<std::uint8_t>(length));
    data.insert(data.end(), pixels, pixels + length);
  }

  // Emits the skip of a run that must start `advance` bytes after the current
  // position, inserting empty runs where one skip byte cannot say it.
  unsigned Skip(unsigned advance, SkipRule rule) {
    if (rule == SkipRule::kExact) {
      // For example, under kExact an advance of 600 gives two empty runs of 255 and returns a skip
      // of 90.
      while (advance > 255) {
        Run(255, nullptr, 0);
        advance -= 255;
      }
      return advance;
    }
    // Playfield: a skip s moves s bytes when s <= 40, else s + 8; so one skip
    // byte reaches 0..40 and 49..263.
    while (advance > 263) {
      Run(255, nullptr, 0);
      advance -= 263;
    }
    // No single byte can move 41..48 bytes, so an empty run of 40 first leaves 1..8.
    if (advance > 40 && advance < 49) {
      Run(40, nullptr, 0);
      advance -= 40;
    }
    return advance <= 40 ? advance : advance - 8;
  }
};

// Undoes the final step of Skip, so the parser can turn a skip byte back into a distance.
unsigned SkipDistance(unsigned skip, SkipRule rule) {
  return rule == SkipRule::kPlayfield && skip > 40 ? skip + 8 : skip;
}

}  // namespace

Bytes EncodePlanarSpriteMasked(const Image& image, const std::vector<std::uint8_t>& mask, const PlanarLayout& layout) {
  if (mask.size() != image.pixels.size())
    throw std::invalid_argument("planar sprite: mask size differs from the image");
  // Limiting the width keeps j below line_bytes, so a row's runs never spill into the next line.
  if (layout.line_bytes <= 0 || image.width > 4 * layout.line_bytes)
    throw std::invalid_argument("planar sprite: image wider than the line layout");
  std::array<PlaneWriter, 4> planes;
  const unsigned line = static_cast<unsigned>(layout.line_bytes);
  for (int k = 0; k < 4; ++k) {
    PlaneWriter& w = planes[k];
    // Counts the x values congruent to k mod 4 below the width: a width of 10 gives 3, 3, 2 and 2
    // for k = 0..3.
    const int columns = image.width > k ? (image.width - k + 3) / 4 : 0;
    // The offset just past the last run in this plane; each skip is measured from it.
    unsigned position = 0;
    std::vector<std::uint8_t> run;
    for (int y = 0; y < image.height; ++y) {
      int j = 0;
      while (j < columns) {
        // The mask alone decides which pixels are drawn, so a masked pixel of value 0 is still
        // stored.
        auto drawn = [&](int jj) { return mask[static_cast<std::size_t>(y) * image.width + 4 * jj + k] != 0; };
        if (!drawn(j)) {
          ++j;
          continue;
        }
        const unsigned start = static_cast<unsigned>(y) * line + static_cast<unsigned>(j);
        run.clear();
        // A run ends at an undrawn pixel, at the end of the row, or at 255 pixels, because the
        // length is one byte.
        while (j < columns && drawn(j) && run.size() < 255) {
          run.push_back(image.At(4 * j + k, y));
          ++j;
        }
        const unsigned skip = w.Skip(start - position, layout.rule);
        w.Run(skip, run.data(), static_cast<unsigned>(run.size()));
        position = start + static_cast<unsigned>(run.size());
      }
    }
    // A plane with nothing drawn still gets one empty run, because the parser rejects a count of
    // 0.
    if (w.runs == 0) w.Run(0, nullptr, 0);
  }
  Bytes out;
  // Counts are written in reverse plane order, and ParsePlanarSprite reads counts[3 - k] for plane
  // k to match.
  for (int c = 0; c < 4; ++c) PutLe16(out, planes[3 - c].runs);
  for (int k = 0; k < 4; ++k) Append(out, planes[k].data);
  return out;
}

Bytes EncodePlanarSprite(const Image& image, const PlanarLayout& layout) {
  std::vector<std::uint8_t> mask(image.pixels.size());
  // Here a pixel of value 0 marks a transparent pixel.
  for (std::size_t i = 0; i < mask.size(); ++i) mask[i] = image.pixels[i] != 0;
  return EncodePlanarSpriteMasked(image, mask, layout);
}

Bytes EncodeLogoFrame(const Image& previous, const Image& next) {
  if (previous.width != next.width || previous.height != next.height)
    throw std::invalid_argument("logo frame: the two images differ in size");
  std::vector<std::uint8_t> mask(next.pixels.size());
  // Only the pixels that changed are encoded, so drawing this frame over `previous` yields `next`.
  for (std::size_t i = 0; i < mask.size(); ++i) mask[i] = previous.pixels[i] != next.pixels[i];
  return EncodePlanarSpriteMasked(next, mask, kLogoLayout);
}

void PadPlanarSprite(Bytes& sprite, std::size_t size) {
  if (sprite.size() < 8) throw std::invalid_argument("planar sprite: no header to pad");
  if (sprite.size() > size)
    throw std::invalid_argument("planar sprite: " + std::to_string(sprite.size()) + " bytes do not fit in " +
                                std::to_string(size));
  // Each added run is two zero bytes, a skip of 0 and a length of 0, so the padding must be even.
  if ((size - sprite.size()) % 2 != 0)
    throw std::invalid_argument("planar sprite: an odd byte count cannot be padded with runs");
  const std::size_t extra = (size - sprite.size()) / 2;
  // Only the first count, plane 3's, is raised. Plane 3's data comes last, so the appended empty
  // runs join it, and a skip of 0 moves nothing under either rule.
  const unsigned count = sprite[0] | (sprite[1] << 8);
  if (count + extra > kMaxRuns) throw std::invalid_argument("planar sprite: padding needs too many runs");
  PutLe16At(sprite, 0, static_cast<unsigned>(count + extra));
  sprite.resize(size, 0);
}

PlanarSpriteData ParsePlanarSprite(const Bytes& data, const std::string& name, const PlanarLayout& layout) {
  PlanarSpriteData out;
  std::array<unsigned, 4> counts{};
  for (int c = 0; c < 4; ++c) {
    counts[c] = GetLe16(data, 2 * c, name);
    if (counts[c] == 0) Fail(name, "run count " + std::to_string(c) + " is 0");
  }
  std::size_t at = 8;
  for (int k = 0; k < 4; ++k) {
    std::uint32_t position = 0;
    const unsigned runs = counts[3 - k];
    for (unsigned r = 0; r < runs; ++r) {
      // Each step checks the remaining size first, so at never passes data.size() and the
      // subtraction cannot wrap.
      if (data.size() - at < 2) Fail(name, "ends inside run " + std::to_string(r) + " of plane " + std::to_string(k));
      PlanarRun run;
      run.skip = data[at];
      const unsigned length = data[at + 1];
      at += 2;
      if (data.size() - at < length)
        Fail(name, "ends inside the pixels of run " + std::to_string(r) + " of plane " + std::to_string(k));
      // The skip is applied before the pixels, so position marks where the run starts.
      position += SkipDistance(run.skip, layout.rule);
      run.position = position;
      run.pixels.assign(data.begin() + static_cast<std::ptrdiff_t>(at),
                        data.begin() + static_cast<std::ptrdiff_t>(at + length));
      at += length;
      position += length;
      out.planes[k].push_back(std::move(run));
    }
  }
  // Lets callers detect bytes left after the last run.
  out.bytes_used = at;
  return out;
}

void RenderPlanarSprite(const PlanarSpriteData& sprite, Image& target, const std::string& name,
                        const PlanarLayout& layout) {
  const unsigned line = static_cast<unsigned>(layout.line_bytes);
  for (int k = 0; k < 4; ++k) {
    for (const PlanarRun& run : sprite.planes[k]) {
      for (std::size_t i = 0; i < run.pixels.size(); ++i) {
        const std::uint32_t p = run.position + static_cast<std::uint32_t>(i);
        const int y = static_cast<int>(p / line);
        // For example, with 80-byte lines, p = 165 in plane 2 gives y = 2 and x = 5 x 4 + 2 = 22.
        const int x = static_cast<int>(p % line) * 4 + k;
        // A pixel outside the target throws partway through; pixels already drawn stay in the
        // target.
        if (!target.Inside(x, y))
          Fail(name, "pixel of plane " + std::to_string(k) + " lands at (" + std::to_string(x) + ", " +
                         std::to_string(y) + "), outside the " + std::to_string(target.width) + "x" +
                         std::to_string(target.height) + " image");
        target.At(x, y) = run.pixels[i];
      }
    }
  }
}

Image DecodePlanarSprite(const Bytes& data, int width, int height, const std::string& name,
                         const PlanarLayout& layout) {
  const PlanarSpriteData sprite = ParsePlanarSprite(data, name, layout);
  if (sprite.bytes_used != data.size())
    Fail(name, std::to_string(data.size() - sprite.bytes_used) + " bytes follow the last run");
  // The image starts zero-filled, so every pixel no run covers stays 0.
  Image image(width, height);
  RenderPlanarSprite(sprite, image, name, layout);
  return image;
}

}  // namespace formats
