#include "gen/zeichen.h"

#include <cstdlib>
#include <stdexcept>

#include "gen/data_root.h"
#include "gen/game_palette.h"
#include "tools/mkdata/formats/draw.h"
#include "tools/mkdata/formats/image.h"
#include "tools/mkdata/formats/vesa_sprite.h"

namespace mkdata {
namespace {

using formats::Bytes;
using formats::Image;

// File order: the character each glyph shows and its size in bytes.
struct GlyphEntry {
  char shown;
  int size;
};
constexpr GlyphEntry kGlyphs[] = {
    {'A', 223}, {'B', 234}, {'C', 194}, {'D', 238}, {'E', 210}, {'F', 188}, {'G', 237}, {'H', 254},
    {'I', 160}, {'J', 186}, {'K', 236}, {'L', 197}, {'M', 250}, {'N', 253}, {'O', 226}, {'P', 215},
    {'Q', 230}, {'R', 197}, {'S', 224}, {'T', 182}, {'U', 253}, {'V', 222}, {'W', 245}, {'X', 232},
    {'Y', 194}, {'Z', 228}, {'a', 232}, {'e', 228}, {'m', 256},  // the lower-case a and e, and the unused glyph
    {'1', 171}, {'2', 221}, {'3', 227}, {'4', 178}, {'5', 238}, {'6', 219}, {'7', 181}, {'8', 226},
    {'9', 219}, {'0', 235}, {'.', 81},  {',', 76},  {'!', 174}, {'?', 199},
};
static_assert(sizeof kGlyphs / sizeof kGlyphs[0] == 43);

const std::uint8_t kInk = C(ramp::kGrey + 6);  // near white
const std::uint8_t kShade = C(ramp::kGrey);    // nearly black

// Encoded size of the image as a VesaSprite: the count, then per run three
// bytes and its pixels (runs never reach 256 pixels in the glyph box).
int EncodedSize(const Image& image) {
  int size = 2;
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x)
      if (image.At(x, y) != 0) size += (x == 0 || image.At(x - 1, y) == 0) ? 4 : 1;
  return size;
}

// The letter at twice the 5x7 font's size with a shade one pixel right and
// below.
Image PaintGlyph(char c) {
  Image image(kZeichenWidth, kZeichenHeight);
  formats::DrawGlyphScaled(image, c, 2, 1, 10, 14, kShade);
  Image ink(kZeichenWidth, kZeichenHeight);
  formats::DrawGlyphScaled(ink, c, 1, 0, 10, 14, kInk);
  formats::Paste(image, ink, 0, 0);
  return image;
}

// Adds and removes shade pixels until the encoding has exactly `size` bytes.
// Each step takes the change that brings the size closest to it; changes
// next to the drawn pixels (growing or trimming the shade around the letter)
// are tried first, and cells elsewhere only when those do not help.
void FitToSize(Image& image, int size, char c) {
  for (int step = 0; step < 1000; ++step) {
    const int current = EncodedSize(image);
    if (current == size) return;
    int best_x = -1, best_y = -1;
    for (int pass = 0; pass < 2 && best_x < 0; ++pass) {
      int best_cost = std::abs(current - size);
      for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
          const std::uint8_t was = image.At(x, y);
          if (was == kInk) continue;
          const bool near = (x > 0 && image.At(x - 1, y) != 0) || (y > 0 && image.At(x, y - 1) != 0) ||
                            (x + 1 < image.width && image.At(x + 1, y) != 0);
          if (pass == 0 && !near) continue;
          image.At(x, y) = was == 0 ? kShade : 0;
          const int cost = std::abs(EncodedSize(image) - size);
          image.At(x, y) = was;
          if (cost < best_cost) {
            best_cost = cost;
            best_x = x;
            best_y = y;
          }
        }
      }
    }
    if (best_x < 0) break;
    image.At(best_x, best_y) = image.At(best_x, best_y) == 0 ? kShade : 0;
  }
  throw std::runtime_error(std::string("ZEICHEN.DTA: the glyph '") + c + "' cannot be made " + std::to_string(size) +
                           " bytes long");
}

}  // namespace

std::vector<Bytes> ZeichenGlyphs() {
  std::vector<Bytes> glyphs;
  for (const GlyphEntry& g : kGlyphs) {
    Image image = PaintGlyph(g.shown);
    FitToSize(image, g.size, g.shown);
    Bytes encoded = formats::EncodeVesaSprite(image);
    if (static_cast<int>(encoded.size()) != g.size)
      throw std::runtime_error(std::string("ZEICHEN.DTA: the glyph '") + g.shown + "' encodes to " +
                               std::to_string(encoded.size()) + " bytes instead of " + std::to_string(g.size));
    glyphs.push_back(std::move(encoded));
  }
  return glyphs;
}

void WriteZeichenFont(const std::string& data_root) {
  Bytes file;
  for (const Bytes& glyph : ZeichenGlyphs()) formats::Append(file, glyph);
  if (file.size() != 9069)
    throw std::runtime_error("ZEICHEN.DTA: " + std::to_string(file.size()) + " bytes instead of 9069");
  const DataRoot root(data_root);
  root.Write(kIntroDir, "ZEICHEN.DTA", file);
  root.Write(kLevel3Dir, "ZEICHEN.DTA", file);
}

}  // namespace mkdata
