// The data of level 6 (l6_dta).
#include "gen/level6.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "gen/game_palette.h"
#include "gen/level_image_files.h"
#include "gen/registry.h"
#include "gen/sprite_fit.h"
#include "gen/status_bar.h"
#include "levels/level6/images.h"
#include "tools/mkdata/formats/draw.h"
#include "tools/mkdata/formats/palette.h"
#include "tools/mkdata/formats/pcx.h"

namespace mkdata {
namespace {

using formats::Bytes;
using formats::Image;

// rfind starting at position 0 can only match at index 0, so this is true exactly when s begins
// with prefix.
bool StartsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }

// The part-1 targets are drawn in the sprite colours 36..87 that the hero's
// shots test; the runner figure uses the same family.
constexpr int kTargetFirst = 36;
constexpr int kTargetCount = 52;

// The lambda copies label and seed, so the Painter stays valid after this call returns. The first
// shade is 36 + (seed*7) % 44, which lies in 36..79, and the eight shades after it end by 87 at
// most, inside the target family. For example, seed 10 gives 70 % 44 = 26, so shades 62..69 and
// text in 69.
Painter LabelPainter(const std::string& label, int seed) {
  return [label, seed](Image& image, double scale) {
    const int w = image.width, h = image.height;
    const int first = kTargetFirst + (seed * 7) % (kTargetCount - 8);
    formats::ShadeEllipse(image, w / 2.0, h / 2.0, w / 2.0 - 0.5, h / 2.0 - 0.5, first, 8);
    if (scale >= 0.5 && w >= 16) {
      // The tag is the label cut to w/6 characters, at least 1: 5 for a 32-pixel width, 2 for 16.
      // It is drawn only at scale 0.5 or more, so shrunken fits lose their text.
      const std::string tag = label.substr(0, std::size_t(std::max(1, w / 6)));
      formats::DrawTextCentred(image, w / 2, h / 2 - 3, tag, C(first + 7));
    }
  };
}

Image Paint(int width, int height, const std::string& label, int seed) {
  Image image(width, height, 0);
  LabelPainter(label, seed)(image, 1.0);
  return image;
}

// The extra's kind serves as the seed, so extras of one kind share a colour family.
Image ExtraImage(const level6::ExtraFile& e) { return Paint(16, 16, e.base, e.kind); }

// Rounds to the nearest whole number and clamps it to a signed byte. For example, Sin2(49) = 30 -
// 174 = -144 becomes -128.
std::int8_t Clamp(double v) { return static_cast<std::int8_t>(std::clamp(std::lround(v), -128L, 127L)); }

Bytes ByteTable(int length, double (*curve)(int)) {
  Bytes out;
  // The signed value is stored as its two's-complement byte, so -3 is written as 253.
  for (int k = 0; k < length; ++k) out.push_back(static_cast<std::uint8_t>(Clamp(curve(k))));
  return out;
}

// A roll bob of 3 lines.
double Sin1(int k) { return 3 * std::sin(2 * std::numbers::pi * k / 50); }
// A throw: up some 30 lines, then down well past the ground line.
double Sin2(int k) { return k < 20 ? 30 * std::sin(std::numbers::pi * k / 40) : 30 - 6.0 * (k - 20); }
// A sway of 8.
double Sin3(int k) { return 8 * std::sin(2 * std::numbers::pi * k / 80); }

}  // namespace

bool Level6IsFigure(const std::string& base) { return StartsWith(base, "LORE") || StartsWith(base, "LO-HE"); }

// The tests run in order and the first match wins, so figures are sized before any other prefix.
// Among the KAK- names, only the four listed are 32x32.
Level6Size Level6ImageSize(const std::string& base) {
  if (Level6IsFigure(base)) return {60, 51};
  if (StartsWith(base, "I-WK") || StartsWith(base, "X-WK") || StartsWith(base, "MEX") || StartsWith(base, "B-LAUF"))
    return {20, 40};
  if (StartsWith(base, "KAK-"))
    return base == "KAK-1A" || base == "KAK-1B" || base == "KAK-2A" || base == "KAK-2B" ? Level6Size{32, 32}
                                                                                        : Level6Size{20, 40};
  if (StartsWith(base, "TR-")) return {16, 22};
  if (StartsWith(base, "IN-FELS") || StartsWith(base, "I-AXT") || StartsWith(base, "MESSER") || base == "SHOT-1" ||
      base == "B-SCHU" || StartsWith(base, "EXTRA"))
    return {16, 16};
  return {32, 32};  // Indians, chickens, the bandit's top, the teleport looks
}

// The seed counts every table entry, the byte tables included, so an image's colours depend on its
// position in the table. Entries named like the three byte tables become .dta files of curve
// values and are not painted.
std::vector<Level6File> Level6ImageFiles() {
  std::vector<Level6File> out;
  int seed = 0;
  for (const level6::ImageFile& f : level6::LevelImages()) {
    ++seed;
    if (f.base == level6::kSin1.base) {
      out.push_back({f.base + ".dta", ByteTable(level6::kSin1.bytes, Sin1)});
      continue;
    }
    if (f.base == level6::kSin2.base) {
      out.push_back({f.base + ".dta", ByteTable(level6::kSin2.bytes, Sin2)});
      continue;
    }
    if (f.base == level6::kSin3.base) {
      out.push_back({f.base + ".dta", ByteTable(level6::kSin3.bytes, Sin3)});
      continue;
    }
    const Level6Size size = Level6ImageSize(f.base);
    Image image = Paint(size.width, size.height, f.base, seed);
    // A single figure image is painted only kLevel6FigureRows (46) rows high and copied into a
    // blank image of full height. That leaves rows 46 to 50 at colour 0, as the floor tests need.
    if (f.kind == level6::ImageKind::kSingle && Level6IsFigure(f.base)) {
      const Image body = Paint(size.width, kLevel6FigureRows, f.base, seed);
      image = Image(size.width, size.height, 0);
      std::copy(body.pixels.begin(), body.pixels.end(), image.pixels.begin());
    }
    // The painter passed on is the full-size one. Fixed kinds repaint from it at shrinking scales,
    // while pairs and singles encode `image` as it is.
    AddImageEntryFiles(f, image, LabelPainter(f.base, seed), out);
  }
  // Extras come after the table, so a table file with the same name is kept and the extra is
  // skipped.
  AddExtraImageFiles(level6::LevelExtras(), ExtraImage, out);
  return out;
}

void GenerateLevel6Data(const DataRoot& root) {
  // The five sheets are written as lev61.pcx to lev65.pcx. Everything except the palette files is
  // drawn with the game palette.
  for (const Level6File& f : Level6ImageFiles()) root.Write(kLevel6Dir, f.name, f.bytes);
  const formats::Palette palette = GamePalette();
  for (int s = 0; s < kLevel6Sheets; ++s)
    root.Write(kLevel6Dir, "lev6" + std::to_string(s + 1) + ".pcx",
               formats::WritePcx(PaintLevel6TileSheet(s), palette));
  root.Write(kLevel6Dir, "LEISTE.dtx", formats::WritePcx(PaintStatusBarPicture(), palette));
  root.Write(kLevel6Dir, "Pal.dta", formats::PaletteBytes(palette));
  root.Write(kLevel6Dir, "Pal2.dta", formats::PaletteBytes(AltGamePalette()));
  root.Write(kLevel6Dir, "level62.inc", formats::WriteBlockMap(BuildLevel62Map()));
  root.Write(kLevel6Dir, "level6.inc", formats::WriteBlockMap(BuildLevel6Map()));
}

}  // namespace mkdata
