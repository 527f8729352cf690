// The data of level 2 (l2_dta): sprite images and tables by name, the three
// recorded paths of the part-2 end monster, the extra images at their fixed
// sizes, the six tile sheets, the status bar picture and the palettes. The
// maps are written by level2_map.cpp.
#include "gen/level2.h"

#include <cmath>
#include <stdexcept>

#include "gen/game_palette.h"
#include "gen/level3.h"
#include "gen/registry.h"
#include "gen/sprite_fit.h"
#include "gen/status_bar.h"
#include "tools/mkdata/formats/draw.h"
#include "tools/mkdata/formats/palette.h"
#include "tools/mkdata/formats/pcx.h"
#include "tools/mkdata/formats/planar_sprite.h"

namespace mkdata {
namespace {

using formats::Bytes;
using formats::Image;

// Colour families. Everything a hero shot must hit lies in 61..79 or
// 81..120; what the hero stands on shows 121..143 on its top rows; open
// background is 185..239.
enum class Look {
  kEnemy,     // targetable monsters
  kHazard,    // fireballs, shots, bombs, stones
  kPlatform,  // lifts, platforms, blocks: solid on top
  kThing,     // teleporter, crate, button, small parts
  kEmpty,     // LEER16
};

constexpr int kEnemyRamps[] = {61, 67, 81, 88, 96, 104, 112};

// Draws one look over the whole image and leaves every pixel it does not touch at 0. The seed
// picks the ramp or shade, and the frame shifts the shape so that successive frames of one group
// differ.
void PaintLook(Image& image, Look look, int seed, int frame) {
  const int w = image.width;
  const int h = image.height;
  switch (look) {
    // Only the top-left pixel gets a colour; the rest of the 16x16 image stays 0.
    case Look::kEmpty: image.Set(0, 0, C(ramp::kGrey + 1)); break;
    case Look::kEnemy: {
      // With the ramps listed above, the largest offset drawn is base + 5. So the start 67 reaches
      // 72, inside 61..79, and 112 reaches 117, inside 81..120.
      const int base = kEnemyRamps[seed % 7];
      // Odd frames shrink the vertical radius by one, so the body alternates in height from frame
      // to frame.
      formats::FillEllipse(image, w / 2.0, h / 2.0, w / 2.0 - 1, h / 2.0 - 1 - (frame % 2), C(base + 2));
      formats::FillEllipse(image, w / 2.0, h / 3.0, w / 4.0, h / 5.0, C(base + 4));
      image.Set(w / 3, h / 3, C(base));
      image.Set(2 * w / 3, h / 3, C(base));
      // A 2x2 spot slides along the bottom rows, three pixels per frame, wrapping within w - 2.
      // For w = 16, frame 5 puts it at x = 15 % 14 = 1.
      formats::FillRect(image, (frame * 3) % (w - 2), h - 3, 2, 2, C(base + 5));
      break;
    }
    case Look::kHazard: {
      // Odd seeds use the red ramp and even seeds the gold one.
      const int base = (seed % 2) ? ramp::kRed : ramp::kGold;
      // The radius shrinks by frame % 3, so a 16x16 hazard cycles through radius 7, 6 and 5 over
      // frames 0, 1 and 2.
      formats::FillCircle(image, w / 2.0, h / 2.0, std::min(w, h) / 2.0 - 1 - (frame % 3), C(base + 3));
      formats::FillCircle(image, w / 2.0, h / 2.0, std::min(w, h) / 5.0, C(base + 7));
      break;
    }
    case Look::kPlatform: {
      // Only the top 16 rows are filled, so the lower rows of a taller platform image stay 0. The
      // first three rows get the stone edge.
      const int rows = std::min(h, 16);
      formats::FillRect(image, 0, 0, w, rows, C(ramp::kOrange + 2 + seed % 4));
      formats::FillRect(image, 0, 0, w, 3, C(ramp::kStone + 10 + seed % 4));
      // Vertical posts two pixels wide every six pixels, running from row 4 to the bottom of the
      // filled band.
      for (int x = 2; x < w; x += 6) formats::FillRect(image, x, 4, 2, rows - 5, C(ramp::kOrange + 6));
      break;
    }
    case Look::kThing: {
      // The fill steps through eight blue shades with the seed, and the purple of the outline
      // cycles with the frame.
      const int base = ramp::kBlue + seed % 8;
      formats::FillRect(image, 1, 1, w - 2, h - 2, C(std::min(base, ramp::kBlue + 7)));
      formats::OutlineRect(image, 0, 0, w, h, C(ramp::kPurple + 2 + frame % 4));
      break;
    }
  }
}

Image Crop(const Image& image, int x0, int width) {
  Image out(width, image.height, 0);
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < width; ++x) out.Set(x, y, image.At(x0 + x, y));
  return out;
}

// Collects output files in the order they are added. The seed is shared by every painting call:
// Frames advances it, and callers may also bump it directly, so groups differ in shade while calls
// in between reuse it.
struct Files {
  std::vector<NamedFile> list;
  int seed = 0;

  void Add(const std::string& name, Bytes bytes) { list.push_back({name, std::move(bytes)}); }

  // name.dta alone, width x height.
  void Dta(const std::string& name, int width, int height, Look look, int frame = 0) {
    Image image(width, height, 0);
    // Dta reads the seed but never advances it, so consecutive Dta calls give the same shade and
    // differ only by look and frame.
    PaintLook(image, look, seed, frame);
    Add(name + ".dta", formats::EncodePlanarSprite(image));
  }
  // name.dta for the left 16 pixels and name.dt2 for the rest.
  void Pair(const std::string& name, int width, int height, Look look, int frame = 0) {
    Image image(width, height, 0);
    PaintLook(image, look, seed, frame);
    // The left part is always 16 columns wide. A 32-wide image splits into two 16-wide sprites,
    // and a 20-wide one into 16 and 4 columns.
    Add(name + ".dta", formats::EncodePlanarSprite(Crop(image, 0, 16)));
    Add(name + ".dt2", formats::EncodePlanarSprite(Crop(image, 16, width - 16)));
  }
  void Frames(const std::string& prefix, int first, int last, bool pair, Look look, int width = 32, int height = 32,
              const std::string& suffix = "") {
    // The seed is bumped once, before the loop, so every frame of one prefix shares a shade and
    // only the frame number varies them.
    ++seed;
    for (int n = first; n <= last; ++n) {
      // Frame numbers run from first to last inclusive. Frames("HUL-", 1, 4, ..., "A") yields
      // HUL-1A through HUL-4A.
      const std::string name = prefix + std::to_string(n) + suffix;
      if (pair) Pair(name, width, height, look, n);
      else Dta(name, width, height, look, n);
    }
  }
  // A table of signed bytes in low..high: a smooth wave.
  void Table(const std::string& name, int count, int low, int high, double periods = 1.0) {
    Bytes bytes(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
      // periods counts full sine waves across the table, and 0.5 gives half a wave.
      const double t = std::sin(2.0 * M_PI * periods * i / count);
      // Maps sin's -1..1 onto low..high. With count 80, low -20 and high 20, entry 0 gives -20 +
      // 20 = 0 and entry 20 gives -20 + 40 = 20.
      const int v = low + static_cast<int>(std::lround((t + 1.0) / 2.0 * (high - low)));
      // Values are stored as two's-complement bytes, so -20 is written as byte 236.
      bytes[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(static_cast<std::int8_t>(v));
    }
    Add(name + ".dta", std::move(bytes));
  }
};

// The look painted at a scale around the sprite's centre.
Painter ScaledPainter(Look look, int seed) {
  // Paints the look at full size with frame 0, then samples it back through the centre. Each
  // output pixel reads the source at its distance from the centre divided by scale, so a scale
  // below 1 shrinks the figure.
  return [look, seed](Image& image, double scale) {
    Image full(image.width, image.height, 0);
    PaintLook(full, look, seed, 0);
    for (int y = 0; y < image.height; ++y)
      for (int x = 0; x < image.width; ++x) {
        // With width 32 and scale 0.5, output x 0 reads source x (0 - 16) / 0.5 + 16 = -16. That
        // point lies outside, so the pixel stays 0.
        const int sx = static_cast<int>((x - image.width / 2.0) / scale + image.width / 2.0);
        const int sy = static_cast<int>((y - image.height / 2.0) / scale + image.height / 2.0);
        if (full.Inside(sx, sy)) image.Set(x, y, full.At(sx, sy));
      }
  };
}

// 32x32 pair of fixed sizes.
void FixedPair(Files& f, const std::string& name, std::size_t left, std::size_t right, Look look, int seed) {
  // The two column ranges are 0..15 and 16..31, with byte sizes left and right. The code writes
  // parts[0] as the .dta and parts[1] as the .dt2.
  std::vector<Bytes> parts = FitSpriteParts(32, 32, {{0, 16, left}, {16, 16, right}}, ScaledPainter(look, seed), name);
  f.Add(name + ".dta", std::move(parts[0]));
  f.Add(name + ".dt2", std::move(parts[1]));
}

void FixedDta(Files& f, const std::string& name, std::size_t size, Look look, int seed) {
  // The name is written exactly as given, extension included, which is why callers pass names such
  // as "SHOT-1.dta" and "EXTRA03.DTA". The image is 16x16.
  f.Add(name, FitSprite(16, 16, size, ScaledPainter(look, seed), name));
}

}  // namespace

// Output is a little-endian 16-bit count n = 200 + 100 * shape, followed by n signed 16-bit x, y
// pairs. Shape 0 gives 200 points, shape 1 gives 300 and shape 2 gives 400.
Bytes Level2Path(int shape) {
  const int n = 200 + 100 * shape;
  Bytes out;
  formats::PutLe16(out, static_cast<unsigned>(n));
  for (int i = 0; i < n; ++i) {
    const double t = 2.0 * M_PI * i / n;
    int x = 0, y = 0;
    switch (shape) {
      case 0:
        // Shape 0 traces a figure eight around the centre (70, -30), with x in about 0..140 and y
        // in about -100..40.
        x = 70 + static_cast<int>(70 * std::sin(t));
        y = -30 + static_cast<int>(70 * std::sin(2 * t));
        break;
      case 1:
        // Shape 1 traces a circle of radius 70 around the same centre.
        x = 70 + static_cast<int>(70 * std::cos(t));
        y = -30 + static_cast<int>(70 * std::sin(t));
        break;
      default:
        // Shapes 2 and above swing three times horizontally for each vertical swing.
        x = 70 + static_cast<int>(70 * std::sin(3 * t));
        y = -30 + static_cast<int>(70 * std::cos(t));
        break;
    }
    // Negative values go through int16_t, so y = -100 is stored as 65436.
    formats::PutLe16(out, static_cast<unsigned>(static_cast<std::uint16_t>(static_cast<std::int16_t>(x))));
    formats::PutLe16(out, static_cast<unsigned>(static_cast<std::uint16_t>(static_cast<std::int16_t>(y))));
  }
  return out;
}

// Every call runs in a fixed order, and the shared seed carries over from each call to the next.
// Moving a call therefore changes the shades of later groups, but not the set of files written.
std::vector<NamedFile> Level2ImageFiles() {
  Files f;
  FixedDta(f, "SHOT-1.dta", 128, Look::kHazard, 1);
  // The left and right byte sizes of each TELE pair. Pair i is painted with seed i.
  const std::size_t tele[7][2] = {{530, 624}, {498, 574}, {494, 595}, {518, 604}, {559, 668}, {539, 640}, {532, 640}};
  for (int i = 0; i < 7; ++i) FixedPair(f, "TELE" + std::to_string(i + 1), tele[i][0], tele[i][1], Look::kThing, i);
  // FixedPair leaves f.seed alone, so it is still 0 here. This step makes it 1 for the platform
  // calls that follow.
  ++f.seed;
  // Neither Pair nor Dta advances the seed, so these four pairs share one shade.
  for (const char* n : {"PF1A", "PF1B", "PL1A", "PL1B"}) f.Pair(n, 32, 32, Look::kPlatform);
  for (const char* n : {"PF1AL", "PF1AL2"}) f.Dta(n, 16, 16, Look::kPlatform);
  f.Frames("ST_", 1, 3, false, Look::kHazard, 16, 16);
  for (const char* n : {"PL1AL2", "PL1AL3"}) f.Dta(n, 16, 16, Look::kPlatform);
  f.Dta("EXTRA22", 16, 16, Look::kPlatform);  // the crate: the hero stands on it
  f.Frames("FW1_", 1, 7, false, Look::kHazard, 16, 16);
  for (const char* n : {"L3_MO1A", "L3_MO1B"}) f.Dta(n, 16, 16, Look::kEnemy);
  f.Frames("L3_MO1_", 1, 8, true, Look::kEnemy);
  for (const char* n : {"SCHU_U", "SCHU_L", "SCHU_D", "SCHU_R"}) f.Dta(n, 16, 16, Look::kHazard);
  f.Pair("BLOCK", 32, 32, Look::kPlatform);
  f.Pair("PFEILPF", 32, 32, Look::kPlatform);
  f.Pair("PFEILPFB", 32, 32, Look::kPlatform);
  f.Dta("KNOPF", 16, 16, Look::kThing);
  f.Dta("KNOPF1B", 16, 16, Look::kThing, 1);
  f.Frames("KR_U_", 1, 4, true, Look::kEnemy);
  f.Frames("KR_D_", 1, 4, true, Look::kEnemy);
  f.Dta("LEER16", 16, 16, Look::kEmpty);
  for (const char* p : {"KR_G", "KRL_G"})
    for (const char* q : {"_", "2_", "3_", "4_"}) f.Frames(std::string(p) + q, 1, 4, true, Look::kEnemy);
  f.Pair("FELS1", 32, 32, Look::kHazard);
  // FELS1 itself is painted with frame 0 under the previous seed. FELS1_2 through FELS1_7 then
  // follow under a new one.
  f.Frames("FELS1_", 2, 7, true, Look::kHazard);
  for (const char* n : {"PF1BL", "PF1BL2"}) f.Dta(n, 16, 16, Look::kPlatform, 1);
  for (const char* p : {"HUB1A", "HUB1B", "HUB1C"}) f.Frames(p, 1, 4, true, Look::kEnemy);
  f.Frames("BOMBE", 1, 3, false, Look::kHazard, 16, 16);
  f.Dta("TOTENK", 16, 16, Look::kEnemy);
  f.Dta("TOTENK2", 16, 16, Look::kEnemy, 1);
  f.Frames("QUADER_", 1, 2, true, Look::kPlatform);
  f.Frames("BL-", 1, 5, false, Look::kThing, 16, 16);
  f.Dta("EXTRA33", 16, 16, Look::kThing);
  f.Frames("V_ABGAS", 1, 3, false, Look::kHazard, 16, 16);
  f.Table("sin34-80", 80, -20, 20);
  f.Table("sin82-80", 80, -20, 20, 2.0);
  for (const char* s : {"A", "B", "C"}) f.Frames("HUL-", 1, 4, true, Look::kEnemy, 32, 32, s);
  f.Dta("HUL-SCH", 16, 16, Look::kHazard);
  f.Table("SIN-FLAM", 64, 0, 60, 0.5);
  f.Dta("MO-L-1", 16, 16, Look::kEnemy);
  for (const char* p : {"MO-L-2", "MO-L-3"}) {
    // Each of the two prefixes gets its own seed, and its images a..h use frames 0..7.
    ++f.seed;
    for (char c = 'a'; c <= 'h'; ++c) f.Pair(std::string(p) + c, 32, 32, Look::kEnemy, c - 'a');
  }
  f.Frames("KL-", 1, 4, true, Look::kEnemy);
  f.Table("SIN-KR", 80, -20, 20);
  f.Frames("KLL-", 1, 4, true, Look::kEnemy);
  f.Frames("MINIK-", 1, 4, false, Look::kEnemy, 16, 16);
  f.Frames("MINIKR-", 1, 4, false, Look::kEnemy, 16, 16);
  f.Table("SIN-MINI", 30, -20, 20);
  f.Frames("MHUB-", 1, 4, true, Look::kEnemy, 32, 32, "A");
  f.Frames("MHUB-", 1, 4, true, Look::kEnemy, 32, 32, "B");
  // These frames are 20 wide, so each .dt2 is only 4 columns wide.
  f.Frames("MH-S-", 1, 4, true, Look::kEnemy, 20, 40, "A");
  f.Frames("MH-S-", 1, 4, true, Look::kEnemy, 20, 40, "B");
  f.Frames("MH-S-", 1, 4, true, Look::kEnemy, 32, 32, "C");
  f.Dta("MH-BG", 16, 16, Look::kEnemy);
  f.Dta("MH-BS", 16, 16, Look::kHazard);
  f.Table("SIN-HUB6", 200, -20, 20, 2.0);
  f.Table("SIN-HUBX", 200, -20, 20, 3.0);
  f.Table("SIN-ADLX", 60, -20, 20);
  // The three end-monster paths, in shape order, with 200, 300 and 400 points.
  f.Add("ENDMO.dta", Level2Path(0));
  f.Add("ENDMO2.dta", Level2Path(1));
  f.Add("ENDMO3.dta", Level2Path(2));
  f.Table("SIN-100", 80, -20, 20);
  f.Table("SIN-72", 80, -20, 20, 2.0);
  f.Table("SIN-50", 30, -20, 20);
  f.Table("SIN-64", 40, -20, 20);
  f.Table("SIN-68", 80, -20, 20, 2.0);
  f.Table("SIN-164", 40, -20, 20);
  f.Pair("PF-HOCH", 32, 32, Look::kHazard);
  f.Pair("PF-RUNTE", 32, 32, Look::kHazard);
  // The part-2 end monster's images.
  f.Frames("ENDM_H_", 1, 4, true, Look::kEnemy);
  f.Frames("ENDM_A_", 1, 4, true, Look::kEnemy);
  f.Frames("ENDM_B_", 1, 4, false, Look::kEnemy, 16, 32);
  f.Frames("ENDM_C_", 1, 4, false, Look::kEnemy, 16, 32);
  f.Table("SIN", 80, -20, 20);
  // Extra images at the sizes the loader reads.
  const struct {
    const char* name;
    std::size_t size;
  } extras[] = {{"EXTRA03.DTA", 259}, {"EXTRA02.DTA", 310}, {"EXTRA04.DTA", 347}, {"EXTRA10.DTA", 304},
                {"EXTRA09.DTA", 361}, {"EXTRA29.DTA", 366}, {"EXTRA30.DTA", 375}, {"EXTRA06.DTA", 283},
                {"EXTRA13.DTA", 373}, {"EXTRA25.DTA", 363}, {"EXTRA27.DTA", 397}, {"EXTRA16.DTA", 338},
                {"EXTRA34.DTA", 386}, {"EXTRA7.DTA", 258},  {"EXTRA6.DTA", 338},  {"EXTRA-35.DTA", 314}};
  // The extras use a local seed running 0..15, independent of f.seed.
  int seed = 0;
  for (const auto& e : extras) FixedDta(f, e.name, e.size, Look::kThing, seed++);
  return f.list;
}

// Classifies each of a sheet's 240 blocks by how the hero meets it. PaintLevel2TileSheet draws
// each block from this same answer, so a block's look follows its class. Sheet 4 is solid
// throughout, and sheet 5 and any other number are passable throughout.
Level2Tile Level2TileClass(int sheet, int tile) {
  switch (sheet) {
    case 0:
      if (tile == 29 || tile == 49 || tile == 69 || tile == 136 || tile == 137) return Level2Tile::kSolid;
      // Blocks kWall .. kLowFloor - 1 are solid over their whole height. The ten blocks from
      // kLowFloor on are solid only from row 4 down.
      if (tile >= l2tile::kWall && tile < l2tile::kLowFloor) return Level2Tile::kSolid;
      if (tile >= l2tile::kLowFloor && tile < l2tile::kLowFloor + 10) return Level2Tile::kSolidFrom4;
      if (tile == l2tile::kRampDownLeft) return Level2Tile::kRampDownLeft;
      if (tile == l2tile::kRampDownRight) return Level2Tile::kRampDownRight;
      return Level2Tile::kPassable;
    case 1:
      if (tile == 140 || tile == 141 || tile == 180 || tile == 181) return Level2Tile::kSolid;
      // A swing door's middle row lies in the floor: while the door swings
      // right its frames keep the floor there.
      if ((tile >= 200 && tile <= 205) || (tile >= 116 && tile <= 118)) return Level2Tile::kSolid;
      return Level2Tile::kPassable;
    case 2:
      // The same row of the frames swinging left.
      if (tile >= 203 && tile <= 211) return Level2Tile::kSolid;
      return Level2Tile::kPassable;
    case 3:
      if (tile == 112 || tile == 171) return Level2Tile::kSolid;
      return Level2Tile::kPassable;
    case 4: return Level2Tile::kSolid;
    default: return Level2Tile::kPassable;
  }
}

Image PaintLevel2TileSheet(int sheet) {
  // Places the 240 blocks 20 per row as 16x16 cells, for example block 45 at x 80, y 32. The cells
  // fill rows 0..191, and rows 192..199 stay 0.
  Image image(320, 200, 0);
  // Each sheet's background has a ramp of its own within 185..239.
  const int ramps[kLevel2Sheets][2] = {{185, 7}, {192, 16}, {208, 16}, {224, 16}, {200, 8}, {216, 8}};
  for (int tile = 0; tile < 240; ++tile) {
    const int x0 = (tile % 20) * 16;
    const int y0 = (tile / 20) * 16;
    const Level2Tile kind = Level2TileClass(sheet, tile);
    if (kind == Level2Tile::kPassable) {
      const int first = ramps[sheet][0];
      const int count = ramps[sheet][1];
      // Adjacent blocks differ through (tile * 3) % count. With the ramp {192, 16}, block 7 uses
      // 192 + 21 % 16 = 197.
      formats::FillRect(image, x0, y0, 16, 16, C(first + (tile * 3) % count));
      for (int i = 0; i < 16; i += 4) image.Set(x0 + i, y0 + (i + tile) % 16, C(first + (tile + 5) % count));
      // Only sheet 5 adds an inner square outline to its passable blocks.
      if (sheet == 5) formats::OutlineRect(image, x0 + 3, y0 + 3, 10, 10, C(first + count - 1));
    } else if (kind == Level2Tile::kRampDownLeft || kind == Level2Tile::kRampDownRight) {
      // Background above the slope, rock under it with a lighter edge.
      formats::FillRect(image, x0, y0, 16, 16, C(ramps[sheet][0] + tile % ramps[sheet][1]));
      for (int x = 0; x < 16; ++x) {
        // At column 0 the rock of a down-left ramp starts at row 15, and that of a down-right ramp
        // at row 0. Rows surface and surface + 1 get the lighter edge.
        const int surface = kind == Level2Tile::kRampDownLeft ? 15 - x : x;
        for (int y = surface; y < 16; ++y)
          image.Set(x0 + x, y0 + y, C(y < surface + 2 ? ramp::kStone + 12 : ramp::kRock + 2 + tile % 12));
      }
    } else {
      // kSolidFrom4 keeps the top four rows as background. Every other solid block starts its rock
      // at row 0.
      const int top = kind == Level2Tile::kSolidFrom4 ? 4 : 0;
      if (top > 0) formats::FillRect(image, x0, y0, 16, top, C(ramps[sheet][0] + tile % ramps[sheet][1]));
      formats::FillRect(image, x0, y0 + top, 16, 16 - top, C(ramp::kRock + 2 + tile % 12));
      formats::FillRect(image, x0, y0 + top, 16, 2, C(ramp::kStone + 12));
      for (int y = top + 6; y < 16; y += 6) formats::FillRect(image, x0, y0 + y, 16, 1, C(ramp::kStone + 9));
      // One vertical crack per block, at column 5 on odd blocks and column 11 on even ones, from
      // just under the light edge to the bottom.
      formats::FillRect(image, x0 + (tile % 2 ? 5 : 11), y0 + top + 2, 1, 14 - top, C(ramp::kStone + 9));
    }
  }
  return image;
}

// Writes everything into kLevel2Dir: the image files, the six sheets as PCX with the game palette,
// the status bar picture, both palettes and then the maps. Level 3's sheets go last, into
// kLevel3Dir.
void GenerateLevel2Data(const DataRoot& root) {
  for (const NamedFile& file : Level2ImageFiles()) root.Write(kLevel2Dir, file.name, file.bytes);
  const formats::Palette palette = GamePalette();
  // The names follow the index order used by Level2TileClass, so back3.pcx is sheet 0 and
  // back6.pcx is sheet 5.
  const char* sheets[kLevel2Sheets] = {"back3.pcx",    "backrel1.pcx", "backunr2.pcx",
                                       "backunre.pcx", "back5.pcx",    "back6.pcx"};
  for (int s = 0; s < kLevel2Sheets; ++s)
    root.Write(kLevel2Dir, sheets[s], formats::WritePcx(PaintLevel2TileSheet(s), palette));
  root.Write(kLevel2Dir, "LEISTE.dtx", formats::WritePcx(PaintStatusBarPicture(), palette));
  root.Write(kLevel2Dir, "Pal.dta", formats::PaletteBytes(palette));
  root.Write(kLevel2Dir, "Pal2.dta", formats::PaletteBytes(AltGamePalette()));
  WriteLevel2Maps(root);
  // Level 3 entered from level 2's end reads its four tile sheets as
  // pictures: the same sheets that its own start reads from "pics.fil".
  const char* level3_sheets[kLevel3Sheets] = {"lev4.pcx", "lev42.pcx", "lev43blo.pcx", "lev43.pcx"};
  for (int s = 0; s < kLevel3Sheets; ++s)
    root.Write(kLevel3Dir, level3_sheets[s], formats::WritePcx(PaintLevel3TileSheet(s), palette));
}

}  // namespace mkdata
