// The data of level 5 (l5_dta).
#include "gen/level5.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "gen/game_palette.h"
#include "gen/level_image_files.h"
#include "gen/registry.h"
#include "gen/sprite_fit.h"
#include "gen/status_bar.h"
#include "levels/level5/images.h"
#include "tools/mkdata/formats/draw.h"
#include "tools/mkdata/formats/palette.h"
#include "tools/mkdata/formats/pcx.h"

namespace mkdata {
namespace {

using formats::Bytes;
using formats::Image;

// True only when `s` begins with `prefix`: `rfind` from position 0 can match only at index 0, so
// an empty prefix always matches.
bool StartsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }
// Compares the whole string against each name; an empty list gives false.
bool OneOf(const std::string& s, std::initializer_list<const char*> names) {
  for (const char* n : names)
    if (s == n) return true;
  return false;
}

// Eight-colour ramps of sprite colours that hold no colour of the level's
// switchable list (26, 55, 61, 66, 72, 80, 81, 83, 84, 86..91).
constexpr int kRamps[] = {8, 16, 36, 44, 96, 104};

// The wall creatures' bodies are 32x32 pictures of which the game shows and
// tests only the top 17 lines; the rest stays clear, so that a body beside
// the climb's lift leaves the lift's top line to the hero's feet.
int DrawnHeight(const std::string& label, int height) {
  return StartsWith(label, "MR_R_") || StartsWith(label, "MR_L_") ? std::min(height, 17) : height;
}

// The painter captures label, seed and carrier flag by value, so it outlives this call. `scale`
// shrinks the ellipse radii. The ramp is kRamps[seed % 6]; for example, seed 7 picks ramp 16,
// shaded over 16..23 with text in the ramp's last colour. The label text appears only near full
// scale on boxes of at least 16x10.
Painter LabelPainter(const std::string& label, int seed) {
  const bool carrier = Level5ImageIsCarrier(label);
  return [label, seed, carrier](Image& image, double scale) {
    const int w = image.width, h = DrawnHeight(label, image.height);
    const int first = kRamps[seed % 6];
    formats::ShadeEllipse(image, w / 2.0, h / 2.0, (w / 2.0 - 0.5) * scale, (h / 2.0 - 0.5) * scale, first, 8);
    if (scale >= 0.9 && w >= 16 && h >= 10) {
      // The tag keeps w / 6 characters, at least one: a 40-wide image shows the first 6 characters
      // of its label.
      const std::string tag = label.substr(0, std::size_t(std::max(1, w / 6)));
      formats::DrawTextCentred(image, w / 2, h / 2 - 3, tag, C(first + 7));
    }
    // Painted after the ellipse, so on carriers the full-width top two rows always hold the
    // carrier colour.
    if (carrier) formats::FillRect(image, 0, 0, w, 2, C(kLevel5CarrierColour));
  };
}

// Paints at full scale into an image cleared to colour 0.
Image Paint(const Level5Size& size, const std::string& label, int seed) {
  Image image(size.width, size.height, 0);
  LabelPainter(label, seed)(image, 1.0);
  return image;
}

// Extras are 16x16, and their kind stands in for the seed, so the kind picks the ramp.
Image ExtraImage(const level6::ExtraFile& e) { return Paint({16, 16}, e.base, e.kind); }

// Rounds, clamps to -128..127 and stores the two's-complement byte: -10 becomes 246, and 300
// becomes 127.
std::uint8_t Signed(double v) {
  return static_cast<std::uint8_t>(static_cast<std::int8_t>(std::clamp(std::lround(v), -128L, 127L)));
}

// A sine of the given amplitude over the table, or an arc from 0 up to the
// height and back.
Bytes SineTable(int length, double amplitude) {
  Bytes out;
  // One full period over `length` entries: for length 16 and amplitude 10, entry 4 is 10 and entry
  // 12 is -10, stored as 246.
  for (int k = 0; k < length; ++k) out.push_back(Signed(amplitude * std::sin(2 * std::numbers::pi * k / length)));
  return out;
}
Bytes ArcTable(int length, double height) {
  Bytes out;
  // Half a period, so the first and last entries are 0 and the middle one peaks: for length 9 and
  // height 48, entry 4 is 48.
  for (int k = 0; k < length; ++k) out.push_back(Signed(height * std::sin(std::numbers::pi * k / (length - 1))));
  return out;
}

Bytes ByteTableFile(const level5::ByteTable& t) {
  const std::string base = t.base;
  // The base name picks the table's shape; any table not named here gets an arc of height 24.
  if (base == "sin16") return SineTable(t.bytes, 10);
  if (base == "FISK-SIN") return SineTable(t.bytes, 16);
  if (base == "LAV_FLUG") return ArcTable(t.bytes, 48);
  return ArcTable(t.bytes, 24);  // LAV_FL2
}

// A linear search of the byte tables; nullptr means the file is painted as an image instead.
const level5::ByteTable* ByteTableOf(const std::string& base) {
  for (const level5::ByteTable& t : level5::kByteTables)
    if (base == t.base) return &t;
  return nullptr;
}

}  // namespace

bool Level5ImageIsCarrier(const std::string& base) {
  return OneOf(base, {"PLATF_L1", "PLATF_L2", "PLAT_3", "PLAT_4", "U-LIFT1", "U-LIFT2"});
}

bool Level5SpriteColour(int colour) {
  static constexpr int kSwitchable[] = {26, 55, 61, 66, 72, 80, 81, 83, 84, 86, 87, 88, 89, 90, 91};
  // Colour 0 and colours above 113 never count as sprite colours, nor do those in the switchable
  // list.
  if (colour < 1 || colour > 113) return false;
  return std::find(std::begin(kSwitchable), std::end(kSwitchable), colour) == std::end(kSwitchable);
}

// The checks run in order and the first match wins, so RS_SCHU gets 20x22 before the RS rule
// below. Names with no rule fall through to 16x16.
Level5Size Level5ImageSize(const std::string& base) {
  if (StartsWith(base, "OCTO-")) return {140, 112};
  if (StartsWith(base, "UW-") || StartsWith(base, "UD-")) return {40, 35};
  if (StartsWith(base, "SWIM-")) return {40, 45};
  if (StartsWith(base, "M-SPL") && base != "M-SPLIT") return {8, 5};
  if (OneOf(base, {"KRAKE1", "KRAKE2", "PFEIL-HO", "PFEIL-UN", "MR_VER", "MUR_Y1", "TUER_R_1", "TUER_L_1", "FISK-1",
                   "FISK-2", "FISK-5", "RS_SCHU"}) ||
      StartsWith(base, "QUALLE-") || StartsWith(base, "KRAK-S-") ||
      (StartsWith(base, "X-") && !StartsWith(base, "X-S-")))
    return base == "RS_SCHU" ? Level5Size{20, 22} : Level5Size{20, 40};
  for (const level5::ImageFile& f : level5::LevelImages()) {
    if (f.base != base) continue;
    // RM or RS names of at most four characters: paired kinds get 20x40, others 16x22.
    const bool rm_rs = (StartsWith(base, "RM") || StartsWith(base, "RS")) && base.size() <= 4;
    if (f.kind == level5::ImageKind::kPair || f.kind == level5::ImageKind::kFixedPair)
      return rm_rs ? Level5Size{20, 40} : Level5Size{32, 32};
    if (rm_rs || StartsWith(base, "KOB-H-")) return {16, 22};
  }
  return {16, 16};
}

std::vector<Level5File> Level5ImageFiles() {
  std::vector<Level5File> out;
  int seed = 0;
  for (const level5::ImageFile& f : level5::LevelImages()) {
    // The seed counts every entry, byte tables included, so an image's ramp follows its position
    // in LevelImages, starting from 1.
    ++seed;
    // Byte tables are written as raw .dta bytes and never painted.
    if (const level5::ByteTable* t = ByteTableOf(f.base)) {
      out.push_back({f.base + ".dta", ByteTableFile(*t)});
      continue;
    }
    const Level5Size size = Level5ImageSize(f.base);
    AddImageEntryFiles(f, Paint(size, f.base, seed), LabelPainter(f.base, seed), out);
  }
  // Extras follow the level images in the output.
  AddExtraImageFiles(level5::LevelExtras(), ExtraImage, out);
  return out;
}

void GenerateLevel5Data(const DataRoot& root) {
  for (const Level5File& f : Level5ImageFiles()) root.Write(kLevel5Dir, f.name, f.bytes);
  const formats::Palette palette = GamePalette();
  const char* sheets[kLevel5Sheets] = {"lev51.pcx", "lev521.pcx", "lev53.pcx", "lev54.pcx", "lev55.pcx", "lev56.pcx"};
  // Sheet s is painted by PaintLevel5TileSheet(s) and written under the s-th name, with the game
  // palette.
  for (int s = 0; s < kLevel5Sheets; ++s)
    root.Write(kLevel5Dir, sheets[s], formats::WritePcx(PaintLevel5TileSheet(s), palette));
  root.Write(kLevel5Dir, "LEISTE.dtx", formats::WritePcx(PaintStatusBarPicture(), palette));
  root.Write(kLevel5Dir, "Pal.dta", formats::PaletteBytes(palette));
  // Pal2 holds the alternate palette; both palettes are written as raw palette bytes.
  root.Write(kLevel5Dir, "Pal2.dta", formats::PaletteBytes(AltGamePalette()));
  root.Write(kLevel5Dir, "level5.inc", formats::WriteBlockMap(BuildLevel5Map()));
  root.Write(kLevel5Dir, "Level52.inc", formats::WriteBlockMap(BuildLevel52Map()));
}

}  // namespace mkdata
