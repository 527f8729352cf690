// Planar run-length images: the playfield sprites (.dta and .dt2 files and
// archive members) and the logo's animation frames.
//
// Layout: four little-endian 16-bit run counts, count[3] for the plane drawn
// first (image columns 0, 4, 8, ...), count[2] for the second (columns 1, 5,
// ...), count[1] for the third, count[0] for the fourth; then the runs of the
// first plane, the second, the third and the fourth, back to back. A run is
// one byte skip, one byte length and that many pixel bytes. Within a plane the
// write position starts at the image's top-left byte; a run adds its skip to
// the position and then receives its pixels. Every count is at least 1; a run
// may be empty.
//
// Playfield sprites are laid out for 108-byte lines, and a skip above 40 moves
// 8 bytes further than it says (so distances of 41 to 48 bytes need an empty
// run in between). Logo frames are laid out for 80-byte lines and every skip
// is the exact distance.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "tools/mkdata/formats/bytes.h"
#include "tools/mkdata/formats/image.h"

namespace formats {

enum class SkipRule {
  kPlayfield,  // skip > 40 moves skip + 8 bytes
  kExact,      // skip moves exactly skip bytes
};

struct PlanarLayout {
  int line_bytes = 108;
  SkipRule rule = SkipRule::kPlayfield;
};

constexpr PlanarLayout kPlayfieldLayout{108, SkipRule::kPlayfield};
constexpr PlanarLayout kLogoLayout{80, SkipRule::kExact};

// Encodes the non-zero pixels of the image (colour 0 is transparent). Throws
// std::invalid_argument when the image is wider than four pixels per line
// byte or needs more than 65535 runs in a plane.
Bytes EncodePlanarSprite(const Image& image, const PlanarLayout& layout = kPlayfieldLayout);

// Encodes the pixels whose mask byte is non-zero, whatever their colour.
Bytes EncodePlanarSpriteMasked(const Image& image, const std::vector<std::uint8_t>& mask,
                               const PlanarLayout& layout = kPlayfieldLayout);

// A logo frame: the pixels of `next` that differ from `previous`, in the
// 80-byte logo layout.
Bytes EncodeLogoFrame(const Image& previous, const Image& next);

// Grows an encoded sprite to exactly `size` bytes by appending empty runs
// (skip 0, length 0) to the plane drawn last; they draw nothing and do not
// move the write position. Throws std::invalid_argument when the sprite is
// already larger or the difference is odd.
void PadPlanarSprite(Bytes& sprite, std::size_t size);

// One run as read back: its skip byte, where its pixels start and the pixels.
struct PlanarRun {
  std::uint8_t skip = 0;
  std::uint32_t position = 0;  // where the pixels start, from the plane's first byte
  std::vector<std::uint8_t> pixels;
};

struct PlanarSpriteData {
  std::array<std::vector<PlanarRun>, 4> planes;  // in drawing order
  std::size_t bytes_used = 0;                    // header and runs
};

// Reads the runs; throws FormatError naming `name` when a count is 0 or the
// data ends inside a run. Bytes after the last run are allowed and are not
// counted in bytes_used.
PlanarSpriteData ParsePlanarSprite(const Bytes& data, const std::string& name,
                                   const PlanarLayout& layout = kPlayfieldLayout);

// Draws the runs into `target` with the sprite's top-left pixel at (0, 0);
// throws FormatError when a pixel falls outside the target.
void RenderPlanarSprite(const PlanarSpriteData& sprite, Image& target, const std::string& name,
                        const PlanarLayout& layout = kPlayfieldLayout);

// Parse and render onto a width x height image of colour 0; throws FormatError
// when the data holds bytes after the last run.
Image DecodePlanarSprite(const Bytes& data, int width, int height, const std::string& name,
                         const PlanarLayout& layout = kPlayfieldLayout);

}  // namespace formats
