// The data of level 4 (l4_dta).
#include "gen/level4.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <set>

#include "gen/game_palette.h"
#include "gen/registry.h"
#include "gen/sprite_fit.h"
#include "gen/status_bar.h"
#include "levels/level4/images.h"
#include "tools/mkdata/formats/palette.h"
#include "tools/mkdata/formats/pcx.h"
#include "tools/mkdata/formats/planar_sprite.h"

namespace mkdata {
namespace {

using formats::Bytes;
using formats::Image;

bool StartsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }

// Maps any integer, negative ones too, onto the colours of kLevel4HitRanges laid end to end,
// wrapping on their total. With ranges {10, 12} and {20, 21} the total is 5, so n = 4 passes the
// first range (4 > 2), drops to 1 and returns 21; n = -1 normalises to 4, also giving 21.
int HitColour(int n) {
  int count = 0;
  for (const auto& r : kLevel4HitRanges) count += r[1] - r[0] + 1;
  n = ((n % count) + count) % count;
  for (const auto& r : kLevel4HitRanges) {
    if (n <= r[1] - r[0]) return r[0] + n;
    n -= r[1] - r[0] + 1;
  }
  return kLevel4HitRanges[0][0];
}

// Colour painted across the solid rows of platform sprites.
constexpr int kPlatformTop = 140;

// A frame round the used box with a filling that thins out as the scale
// drops; the smallest designs keep the top row only.
Painter BoxPainter(const std::string& base, int seed) {
  const Level4Size size = Level4ImageSize(base);
  const bool platform = Level4PlatformSprite(base);
  // The two KAEF images have their box cut to 16 rows, whatever their used height.
  const bool body_only = base == "KAEF-L" || base == "KAEF-R";
  return [=](Image& image, double scale) {
    const int w = size.used_width, h = body_only ? 16 : size.used_height;
    const std::uint8_t edge = C(HitColour(seed * 3));
    const std::uint8_t fill = C(HitColour(seed * 3 + 7));
    // Below scale 0.3 only the top row is drawn in the edge colour.
    if (scale < 0.3) {
      for (int x = 0; x < w; ++x) image.Set(x, 0, edge);
    } else {
      // The stride sets the fill's diagonal spacing: scale 1 gives 1 (solid fill), 0.5 gives 1 + 6
      // = 7, and 0.3 gives 1 + 8 = 9.
      const int stride = 1 + static_cast<int>((1.0 - scale) * 12);
      for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
          const bool border = x == 0 || y == 0 || x == w - 1 || y == h - 1;
          if (border) image.Set(x, y, edge);
          else if ((x + y) % stride == 0) image.Set(x, y, fill);
        }
    }
    // Drawn last, so the solid rows become the platform colour across the full width at every
    // scale, even over the top-row-only design.
    if (platform)
      for (int y = 0; y < h; ++y)
        if (Level4SolidSpriteRow(base, y))
          for (int x = 0; x < w; ++x) image.Set(x, y, C(kPlatformTop));
  };
}

// What the game needs of each image file: the sizes it reads (none = whole).
struct FileNeed {
  // A base counts as a pair if any of its uses is a pair kind; the sets hold the byte sizes read
  // for the fixed kinds.
  bool pair = false;
  std::set<int> sizes1, sizes2;
};

// Walks every image of every set, merging all uses of one base into a single entry.
std::map<std::string, FileNeed> ImageNeeds() {
  std::map<std::string, FileNeed> needs;
  for (std::span<const level4::Group> set : level4::kAllSets)
    level4::ForEachImage(set, [&needs](int, const level4::GroupFile& f) {
      FileNeed& n = needs[f.base];
      n.pair = n.pair || IsPair(f.kind);
      if (f.kind == ImageKind::kFixed || f.kind == ImageKind::kFixedPair) n.sizes1.insert(f.size1);
      if (f.kind == ImageKind::kFixedPair) n.sizes2.insert(f.size2);
    });
  return needs;
}

// Free sizes: a little room over the painted design.
constexpr int kFreeSingle = 300;
// Used when a pair's first part has no fixed read size; kFreeSecond plays the same role for the
// second part.
constexpr int kFreeFirst = 560;
constexpr int kFreeSecond = 600;

// The image fitted to the smallest size read; larger reads find zeros
// after it (GESCHUE.dta: 556 bytes read in part 1, 236 in part 3).
Bytes PadTo(Bytes bytes, const std::set<int>& sizes) {
  // The last element of the set is its largest size. The image is fitted to the smallest read (see
  // Level4ImageFiles) and padded with zeros up to the largest, so every read finds enough bytes.
  if (!sizes.empty()) bytes.resize(static_cast<std::size_t>(*sizes.rbegin()), 0);
  return bytes;
}

double Sine(double amplitude, double turns, int i, int length) {
  // Spans `turns` half-cycles over `length` entries: SIN80 (50 entries, 1 turn) rises from 0 to 80
  // at i = 25 and falls back toward 0.
  return amplitude * std::sin(turns * std::numbers::pi * i / length);
}

Bytes ByteTable(const std::string& base) {
  struct Curve {
    const char* base;
    int length;
    double amplitude, turns;
  };
  constexpr Curve kCurves[] = {
      {"SIN80", 50, 80, 1},   {"SIN70", 50, 70, 1}, {"SIN12", 50, 12, 2},
      {"SIN2x80", 80, 20, 4}, {"SIN20", 20, 20, 1}, {"SIN-5", 70, 5, 2},
  };
  for (const Curve& c : kCurves) {
    if (base != c.base) continue;
    Bytes out;
    for (int i = 0; i < c.length; ++i)
      out.push_back(
          static_cast<std::uint8_t>(static_cast<std::int8_t>(std::lround(Sine(c.amplitude, c.turns, i, c.length)))));
    return out;
  }
  // A base missing from kCurves yields an empty table.
  return {};
}

bool IsTable(const std::string& base) {
  // The check uses level4::kByteTables, not kCurves; a base found here but absent from kCurves is
  // written through ByteTable as an empty file.
  for (const level4::ByteTable& t : level4::kByteTables)
    if (base == t.base) return true;
  return false;
}

}  // namespace

// Listed bases take fixed sizes first; otherwise any base used as a pair is 32 by 32 and every
// other base 16 by 16.
Level4Size Level4ImageSize(const std::string& base) {
  static const std::set<std::string> kTall = {"LASER1",   "LASER2",   "NAG-B1-1", "NAG-B2-1", "NAG-B3-1",
                                              "NAG-B1-2", "NAG-B2-2", "NAG-B3-2", "LIBEL-2",  "LIB-L-1C",
                                              "TOTK1-2",  "TOTK2-2",  "T-KLEIN"};
  if (kTall.count(base)) return {20, 40, 20, 40};
  if (StartsWith(base, "BLITZ")) return {16, 22, 16, 22};
  if (base == "SPUCK1") return {16, 16, 9, 8};
  if (base == "LIB-BULL" || base == "PILZKS-2") return {16, 16, 9, 6};
  if (base == "LIB-L-1B") return {32, 32, 29, 5};
  if (base == "NAGER-S") return {32, 32, 16, 32};
  // Built once, on the first call that gets past the listed bases.
  static const std::map<std::string, FileNeed> needs = ImageNeeds();
  const auto it = needs.find(base);
  if (it != needs.end() && it->second.pair) return {32, 32, 32, 32};
  return {16, 16, 16, 16};
}

bool Level4PlatformSprite(const std::string& base) {
  static const std::set<std::string> kPlatforms = {"FELS1", "FELS2",  "FELS3",   "FELS4",  "LIFT1",
                                                   "LIFT3", "BALLON", "BALLON2", "KNOPF1", "KNOPF2"};
  return kPlatforms.count(base) != 0;
}

bool Level4SolidSpriteRow(const std::string& base, int y) {
  if (!Level4PlatformSprite(base)) return false;
  // The top row of every platform sprite is solid, and LIFT1 has row 3 as well.
  return y == 0 || (y == 3 && base == "LIFT1");
}

std::vector<Level4File> Level4ImageFiles() {
  std::vector<Level4File> out;
  // The seed advances once per base in the map's sorted name order, tables included, so each
  // base's colours depend on its position in that order.
  int seed = 0;
  for (const auto& [base, need] : ImageNeeds()) {
    ++seed;
    if (IsTable(base)) {
      out.push_back({base + ".dta", ByteTable(base)});
      continue;
    }
    const Level4Size size = Level4ImageSize(base);
    const Painter paint = BoxPainter(base, seed);
    // The smallest fixed size read, or the free size for its kind when no fixed size is read.
    const int s1 = need.sizes1.empty() ? (need.pair ? kFreeFirst : kFreeSingle) : *need.sizes1.begin();
    if (!need.pair) {
      // A single image is the left 16 columns of a wider sprite.
      const Bytes image = FitSprite(std::min(size.width, 16), size.height, std::size_t(s1), paint, base);
      out.push_back({base + ".dta", PadTo(image, need.sizes1)});
      continue;
    }
    const int s2 = need.sizes2.empty() ? kFreeSecond : *need.sizes2.begin();
    // A pair is split into its left 16 columns and the remainder, each fitted to its own byte
    // budget and written as .dta and .dt2.
    auto parts = FitSpriteParts(size.width, size.height,
                                {{0, 16, std::size_t(s1)}, {16, size.width - 16, std::size_t(s2)}}, paint, base);
    out.push_back({base + ".dta", PadTo(parts[0], need.sizes1)});
    out.push_back({base + ".dt2", PadTo(parts[1], need.sizes2)});
  }
  std::set<std::string> written;
  for (const level4::ExtraFile& e : level4::kExtraImages) {
    const std::string base = e.base;
    // Skips extras that share another file and any base already written by this loop; insert's
    // second value is false on a repeat.
    if (e.shares >= 0 || !written.insert(base + ".dta").second) continue;
    // The seed continues from where the image loop stopped, so extras get colours distinct from
    // the earlier bases.
    out.push_back({base + ".dta", FitSprite(16, 16, std::size_t(e.bytes), BoxPainter(base, ++seed), base)});
  }
  return out;
}

void GenerateLevel4Data(const DataRoot& root) {
  // Writes the image files, the tile sheets as PCX, the status bar, both palettes and one block
  // map for each of the three parts.
  for (const Level4File& f : Level4ImageFiles()) root.Write(kLevel4Dir, f.name, f.bytes);
  const formats::Palette palette = GamePalette();
  for (int s = 0; s < kLevel4Sheets; ++s)
    root.Write(kLevel4Dir, Level4SheetName(s), formats::WritePcx(PaintLevel4TileSheet(s), palette));
  root.Write(kLevel4Dir, "LEISTE.dtx", formats::WritePcx(PaintStatusBarPicture(), palette));
  root.Write(kLevel4Dir, "Pal.dta", formats::PaletteBytes(palette));
  root.Write(kLevel4Dir, "Pal2.dta", formats::PaletteBytes(AltGamePalette()));
  // Part p writes kMaps[p - 1]; the three names must stay in part order.
  const char* const kMaps[] = {"1wald.inc", "1wald2.inc", "1wald3.inc"};
  for (int part = 1; part <= 3; ++part)
    root.Write(kLevel4Dir, kMaps[part - 1], formats::WriteBlockMap(BuildLevel4Map(part)));
}

}  // namespace mkdata
