// The data of level 1 (l1_old): the images of the load hook and of the end
// monster, the extra images, the tile sheets, the maps, the speech samples,
// the status-bar picture and the palettes.
//
// Every image that the level keeps in the arena is at most 400 bytes (a
// strip of the father creature 800), so that a level-1 start leaves room in
// MegaBuffer. Colours: whatever a shot must hit (worms, the bee, the end
// monster, guards, walkers, stones) in 80..127; what the hero stands on
// (platforms, lift, metal block, breaking blocks) solid on top in 129..141;
// everything else in 1..45, which no collision test of the level reads.
#include "gen/level1.h"

#include <cmath>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

#include "gen/game_palette.h"
#include "gen/pen.h"
#include "gen/registry.h"
#include "gen/sprite_fit.h"
#include "gen/status_bar.h"
#include "gen/synth.h"
#include "levels/level1/images.h"
#include "tools/mkdata/formats/block_map.h"
#include "tools/mkdata/formats/pcx.h"
#include "tools/mkdata/formats/sample.h"

namespace mkdata {
namespace {

using formats::Bytes;
using formats::Image;

constexpr std::size_t kArenaImageBytes = 400;
constexpr std::size_t kStripBytes = 800;
constexpr std::size_t kHeapHalfBytes = 1000;   // a 16-pixel half at full scale
constexpr std::size_t kHeapNarrowBytes = 500;  // the 4-pixel right part of a 20-wide image

struct Ramp {
  int first, count;
};
// Targets of the shots.
constexpr Ramp kWormRamp = {ramp::kOrange, 8};
constexpr Ramp kBeeRamp = {ramp::kPurple, 8};
constexpr Ramp kGuardRamp = {ramp::kBlue, 8};
constexpr Ramp kWalkerRamp = {ramp::kFur + 2, 6};  // 80..85
constexpr Ramp kStoneRamp = {ramp::kStone, 16};
// Everything else.
constexpr Ramp kSkinRamp = {ramp::kSkin, 8};
constexpr Ramp kGoldRamp = {ramp::kGold, 8};
constexpr Ramp kRedRamp = {ramp::kRed, 8};
constexpr Ramp kGreenRamp = {ramp::kGreen, 10};  // 36..45
constexpr Ramp kGreyRamp = {ramp::kGrey, 7};

enum class Look { kCreature, kSlab, kRing, kGem, kBolt };

struct ImageLook {
  int width, height;
  Look look;
  Ramp ramp;
};

bool Starts(const std::string& name, const char* prefix) { return name.rfind(prefix, 0) == 0; }

bool WalkerHead(const std::string& n) {
  return Starts(n, "ML_NOFE") || Starts(n, "MR_NOFE") || Starts(n, "OLNOFE") || Starts(n, "ORNOFE");
}

// The geometry and look of an image of the load hook by its loader and name.
ImageLook LookOf(char loader, const std::string& n) {
  const bool pair = loader != 'D';
  int w = pair ? 32 : 16, h = pair ? 32 : 16;
  if (WalkerHead(n)) w = 20, h = 40;
  if (n == "LASER0" || Starts(n, "BL-") || Starts(n, "LANZ_") || n == "BI-1B" || n == "BI-2B" || n == "BI-3B" ||
      n == "BJ-1B" || n == "BJ-2B" || n == "BJ-3B")
    h = 22;
  if (n == "PLATF" || n == "LIFT1" || n == "METALLK" || Starts(n, "ZERBR_")) return {w, h, Look::kSlab, kGreyRamp};
  if (Starts(n, "WURM")) return {w, h, Look::kCreature, kWormRamp};
  if (Starts(n, "BI-") || Starts(n, "BJ-")) return {w, h, Look::kCreature, kBeeRamp};
  if (Starts(n, "WACH")) return {w, h, Look::kCreature, kGuardRamp};
  if (WalkerHead(n) || Starts(n, "MLF") || Starts(n, "MRF") || Starts(n, "OLF") || Starts(n, "ORF"))
    return {w, h, Look::kCreature, kWalkerRamp};
  if (Starts(n, "STEIN")) return {w, h, Look::kCreature, kStoneRamp};
  if (Starts(n, "TELE")) return {w, h, Look::kRing, kGoldRamp};
  if (Starts(n, "ZW")) return {w, h, Look::kCreature, kSkinRamp};
  if (Starts(n, "EXTRA")) return {w, h, Look::kGem, kGoldRamp};
  if (Starts(n, "SHOT") || Starts(n, "SCHU") || Starts(n, "SCH-") || Starts(n, "GES_") || Starts(n, "SHIL") ||
      Starts(n, "PFEIL") || Starts(n, "LANZ") || n == "BISCHUSS" || n == "LASER0" || Starts(n, "BL-"))
    return {w, h, Look::kBolt, kRedRamp};
  return {w, h, Look::kCreature, kGreenRamp};
}

int Variant(const std::string& name) {
  int v = 0;
  for (char c : name) v = (v * 31 + static_cast<unsigned char>(c)) % 997;
  return v;
}

// Paints a design into the image; `phase` varies it (animation frames).
Painter Design(Look look, Ramp r, int phase) {
  return [look, r, phase](Image& image, double scale) {
    const double w = image.width, h = image.height;
    Pen pen{image, scale, w / 2, h - 1};
    const int dark = r.first, light = r.first + r.count - 1;
    switch (look) {
      case Look::kCreature: {
        const double sway = (phase % 3 - 1) * w / 16;
        pen.Shade(w / 2 + sway, h * 0.55, w * 0.42, h * 0.38, r.first, r.count);
        // Eyes in the ramp's own colours, so that a target is all target.
        pen.Circle(w * 0.36 + sway, h * 0.42, std::max(1.0, w * 0.08), light);
        pen.Circle(w * 0.64 + sway, h * 0.42, std::max(1.0, w * 0.08), light);
        pen.Circle(w * 0.38 + sway, h * 0.43, std::max(0.6, w * 0.04), dark);
        pen.Circle(w * 0.66 + sway, h * 0.43, std::max(0.6, w * 0.04), dark);
        pen.Rect(w * 0.25, h * 0.88, w * 0.14, h * 0.12, dark);
        pen.Rect(w * 0.61, h * 0.88, w * 0.14, h * 0.12, dark);
        break;
      }
      case Look::kSlab:
        // The top rows are floor colour: the hero stands on them.
        formats::FillRect(image, 0, 0, image.width, 3, C(133 + phase % 4));
        formats::FillRect(image, 0, 0, image.width, 1, C(141));
        for (int x = 1; x < image.width; x += 4) formats::FillRect(image, x, 3, 2, image.height / 3, C(r.first + 2));
        break;
      case Look::kRing:
        pen.Ring(w / 2, h / 2, w * 0.45, h * 0.45, light);
        pen.Ring(w / 2, h / 2, w * (0.2 + 0.03 * (phase % 7)), h * 0.25, dark + 3);
        break;
      case Look::kGem:
        pen.Triangle(w / 2, 1, 1, h / 2, w - 1, h / 2, light);
        pen.Triangle(1, h / 2, w - 1, h / 2, w / 2, h - 1, dark + 3);
        pen.Circle(w / 2, h / 2, std::max(1.0, w / 8), ramp::kGrey + 6);
        break;
      case Look::kBolt:
        pen.Ellipse(w / 2, h / 2, w * 0.4, std::min(h * 0.4, 4.0 + phase % 3), light);
        pen.Ellipse(w / 2, h / 2, w * 0.2, std::min(h * 0.2, 2.0), dark + 2);
        break;
    }
  };
}

const std::string kDir = kLevel1Dir;

void WriteSingle(const DataRoot& root, const std::string& name, const ImageLook& l, std::size_t size) {
  root.Write(kDir, name + ".dta", FitSprite(l.width, l.height, size, Design(l.look, l.ramp, Variant(name)), name));
}

// A 32- or 20-pixel-wide image: the left 16 pixels as .dta, the rest as .dt2.
void WritePair(const DataRoot& root, const std::string& name, const ImageLook& l, std::size_t size1,
               std::size_t size2) {
  std::vector<Bytes> halves = FitSpriteParts(l.width, l.height, {{0, 16, size1}, {16, l.width - 16, size2}},
                                             Design(l.look, l.ramp, Variant(name)), name);
  root.Write(kDir, name + ".dta", halves[0]);
  root.Write(kDir, name + ".dt2", halves[1]);
}

// SIN-4: the bee's vertical offsets, 40 signed bytes in -8..8.
Bytes SineTable() {
  Bytes table;
  for (int i = 0; i < 40; ++i)
    table.push_back(formats::SampleByte(static_cast<int>(std::lround(8 * std::sin(i * 2 * M_PI / 40)))));
  return table;
}

// The father creature: 8 strips 16 x 101 of one big picture per frame.
void WriteFather(const DataRoot& root) {
  for (int f = 1; f <= kLevel1FatherFrames; ++f) {
    Painter big = [f](Image& image, double scale) {
      Pen pen{image, scale, 64, 100};
      const double arm = 10 * std::sin(f * 0.9);
      pen.Shade(64, 62, 52, 38, kGreenRamp.first, kGreenRamp.count);
      pen.Shade(64, 24, 30, 22, kSkinRamp.first, kSkinRamp.count);
      pen.Circle(52, 20, 5, ramp::kGrey + 6);
      pen.Circle(76, 20, 5, ramp::kGrey + 6);
      pen.Circle(53, 21, 2, ramp::kRed + 6);
      pen.Circle(77, 21, 2, ramp::kRed + 6);
      pen.Stroke(16, 50, 4, 30 + arm, 8, kSkinRamp.first + 3);
      pen.Stroke(112, 50, 124, 30 - arm, 8, kSkinRamp.first + 3);
      pen.Rect(36, 92, 18, 9, kGreenRamp.first);
      pen.Rect(74, 92, 18, 9, kGreenRamp.first);
    };
    std::vector<SpritePart> parts;
    for (int s = 0; s < kLevel1FatherStrips; ++s) parts.push_back({16 * s, 16, kStripBytes});
    std::vector<Bytes> strips = FitSpriteParts(128, 101, parts, big, "the father creature");
    for (int s = 0; s < kLevel1FatherStrips; ++s) {
      char name[32];
      Level1FatherStripName(f, s, name);
      root.Write(kDir, std::string(name) + ".dta", strips[std::size_t(s)]);
    }
  }
}

void WriteLoadHookImages(const DataRoot& root) {
  for (const Level1ImageRun& run : kLevel1ImageRuns) {
    if (run.names == nullptr) {
      WriteFather(root);
      continue;
    }
    std::string names = run.names;
    std::size_t at = 0;
    while (at <= names.size()) {
      std::size_t end = names.find(' ', at);
      if (end == std::string::npos) end = names.size();
      const std::string name = names.substr(at, end - at);
      at = end + 1;
      if (name == "SIN-4") {
        root.Write(kDir, "SIN-4.dta", SineTable());
        continue;
      }
      const ImageLook l = LookOf(run.loader, name);
      if (run.loader == 'D') {
        WriteSingle(root, name, l, kArenaImageBytes);
      } else if (run.loader == 'P') {
        WritePair(root, name, l, kArenaImageBytes, kArenaImageBytes);
      } else {
        WritePair(root, name, l, kHeapHalfBytes, kHeapHalfBytes);
      }
    }
  }
}

void WriteExtraImages(const DataRoot& root) {
  // EXTRA23 serves two kinds and EXTRA12 is also image slot 86: the same
  // bytes are written again.
  for (const Level1ExtraImage& e : kLevel1ExtraImages) WriteSingle(root, e.name, LookOf('D', e.name), kArenaImageBytes);
}

// The end monster: eight parts of 20 x 40 (two rows of four) per frame, and
// the candle and the two halves of its projectile.
void WriteBossImages(const DataRoot& root) {
  for (int f = 1; f <= kLevel1BossFrames; ++f)
    for (int row = 0; row < 2; ++row) {
      Painter half = [f, row](Image& image, double scale) {
        Pen pen{image, scale, 40, row == 0 ? 79.0 : 39.0};
        pen.offset_y = row == 0 ? 0 : -40;
        const double lift = f >= 4 ? -6 : 0;
        pen.Shade(40, 46 + lift, 38, 32, kStoneRamp.first, kStoneRamp.count);
        pen.Shade(40, 22 + lift, 22, 16, ramp::kOrange, 8);
        pen.Circle(31, 18 + lift, 4, ramp::kStone + 15);
        pen.Circle(49, 18 + lift, 4, ramp::kStone + 15);
        pen.Ellipse(40, 30 + lift, 10, f == 3 ? 5 : 2, ramp::kPurple + 1);
        pen.Rect(14, 72 + lift / 2, 14, 8, kStoneRamp.first);
        pen.Rect(52, 72 + lift / 2, 14, 8, kStoneRamp.first);
      };
      std::vector<SpritePart> parts;
      for (int c = 0; c < 4; ++c) {
        parts.push_back({20 * c, 16, kHeapHalfBytes});
        parts.push_back({20 * c + 16, 4, kHeapNarrowBytes});
      }
      std::vector<Bytes> pieces = FitSpriteParts(80, 40, parts, half, "the end monster");
      for (int c = 0; c < 4; ++c) {
        char name[32];
        Level1BossPartName(f, 4 * row + c + 1, name);
        root.Write(kDir, std::string(name) + ".dta", pieces[std::size_t(2 * c)]);
        root.Write(kDir, std::string(name) + ".dt2", pieces[std::size_t(2 * c + 1)]);
      }
    }
  WriteSingle(root, kLevel1BossSingles[0], {16, 16, Look::kGem, kGoldRamp}, kArenaImageBytes);
  for (int i = 1; i < 3; ++i)
    WriteSingle(root, kLevel1BossSingles[i], {16, 16, Look::kBolt, kRedRamp}, kArenaImageBytes);
}

void WriteSheets(const DataRoot& root) {
  const formats::Palette palette = GamePalette();
  std::vector<std::string> files;
  for (const char* f : kLevel1StartSheets) files.emplace_back(f);
  for (const char* f : kLevel1Part3Sheets) files.emplace_back(f);
  for (const char* f : kLevel1BossSheets) files.emplace_back(f);
  std::vector<std::string> written;
  for (const std::string& f : files) {
    bool seen = false;
    for (const std::string& w : written) seen = seen || w == f;
    if (seen) continue;
    written.push_back(f);
    root.Write(kDir, f, formats::WritePcx(PaintLevel1Sheet(f), palette));
  }
}

void WriteSpeech(const DataRoot& root) {
  int id = 0;
  for (const char* name : kLevel1Speech) {
    // Half a second to two seconds each.
    const std::size_t length = std::size_t(formats::kSampleRate / 2 + (id * formats::kSampleRate) / 6);
    root.Write(kDir, std::string(name) + ".raw", SynthEffect(200 + id, length));
    ++id;
  }
}

}  // namespace

void GenerateLevel1Data(const DataRoot& root) {
  WriteLoadHookImages(root);
  WriteExtraImages(root);
  WriteBossImages(root);
  WriteSheets(root);
  root.Write(kDir, "2tomb.inc", formats::WriteBlockMap(BuildLevel1Part1Map()));
  root.Write(kDir, "2tomb2.inc", formats::WriteBlockMap(BuildLevel1SideMap()));
  root.Write(kDir, "2tomb3.inc", formats::WriteBlockMap(BuildLevel1Part3Map()));
  root.Write(kDir, "2tomb4.inc", formats::WriteBlockMap(BuildLevel1BossMap()));
  WriteSpeech(root);
  const formats::Palette palette = GamePalette();
  root.Write(kDir, "LEISTE.dtx", formats::WritePcx(PaintStatusBarPicture(), palette));
  root.Write(kDir, "Pal.dta", formats::PaletteBytes(palette));
  root.Write(kDir, "Pal2.dta", formats::PaletteBytes(AltGamePalette()));
}

}  // namespace mkdata
