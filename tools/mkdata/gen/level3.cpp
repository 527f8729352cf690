// Level 3's images and archives, flight paths and speech samples.
#include "gen/level3.h"

#include <cmath>
#include <numbers>
#include <string>

#include "gen/game_palette.h"
#include "gen/pen.h"
#include "gen/sprite_fit.h"
#include "gen/synth.h"
#include "levels/level3/images.h"
#include "tools/mkdata/formats/archive.h"
#include "tools/mkdata/formats/planar_bitmap.h"

namespace mkdata {
namespace {

using formats::Bytes;
using formats::Image;
using level3::ArchiveMember;

// ---- sprite sizes and looks ----

struct Size {
  int width, height;
};

bool InRange(int v, int low, int high) { return low <= v && v <= high; }

// The size the level's code draws a slot of dta_1.fil at.
Size LevelSpriteSize(int slot, bool pair) {
  if (InRange(slot, 229, 242)) return {64, 64};  // talking faces
  if (!pair) return {16, 16};
  // Stalkers, sine flyers, the knight's freeing looks and the press.
  if (InRange(slot, 79, 88) || InRange(slot, 176, 185) || InRange(slot, 283, 290) || InRange(slot, 323, 348) ||
      InRange(slot, 150, 151))
    return {32, 40};
  return {32, 32};
}

// Images the hero stands on in the back sprite pass: their top two rows are
// drawn in a solid colour.
bool IsPlatform(int slot) {
  return slot == 9 || InRange(slot, 48, 52) || slot == 14 || slot == 15 || slot == 16 || slot == 175 || slot == 106 ||
         slot == 124 || slot == 129 || InRange(slot, 302, 308) || InRange(slot, 316, 322) || InRange(slot, 336, 348);
}

// Sprite colour families, all outside the level's wall, floor and switchable
// colours: {first, count}.
struct Family {
  int first, count;
};
constexpr Family kFamilies[] = {
    {ramp::kGrey + 1, 6}, {ramp::kSkin, 8}, {ramp::kRed, 8},    {ramp::kGold, 8}, {ramp::kCyan, 8},
    {ramp::kFur, 8},      {ramp::kBlue, 8}, {ramp::kPurple, 8}, {69, 3},          {73, 3},
};
constexpr int kPlatformTop = ramp::kStone + 6;  // 118, solid

const Family& FamilyOf(int seed) { return kFamilies[seed % (sizeof kFamilies / sizeof kFamilies[0])]; }

// A labelled creature or object: a shaded body, eyes or rivets, and the
// number of the slot it belongs to.
Painter SpritePainter(int slot, int seed, bool platform) {
  return [slot, seed, platform](Image& image, double scale) {
    const double w = image.width, h = image.height;
    Pen pen{image, scale, w / 2, h / 2};
    const Family& f = FamilyOf(seed);
    const Family& g = FamilyOf(seed + 3);
    pen.Shade(w / 2, h / 2 + h / 16, w / 2 - 1, h / 2 - 1, f.first, f.count);
    pen.Ring(w / 2, h / 2 + h / 16, w / 2 - 1, h / 2 - 1, f.first);
    if (seed % 3 == 0) {
      pen.Circle(w * 0.35, h * 0.35, w / 10, 7);
      pen.Circle(w * 0.65, h * 0.35, w / 10, 7);
    } else {
      pen.Rect(w * 0.2, h * 0.3, w * 0.6, h / 8, g.first + g.count - 1);
    }
    const std::string label = std::to_string(slot);
    const double gw = w / (label.size() + 1.0);
    for (std::size_t i = 0; i < label.size(); ++i) pen.Glyph(label[i], gw * (0.5 + i), h * 0.55, gw, h / 3, g.first);
    if (platform)
      for (int x = 0; x < image.width; ++x) {
        image.Set(x, 0, C(kPlatformTop));
        image.Set(x, 1, C(kPlatformTop + 1));
      }
  };
}

// A single or a pair of members for one slot, painted as one image of the
// given size; a pair's image is cut into its left 16 pixels and the rest.
void AddMembers(std::vector<Bytes>& out, const ArchiveMember& m, Size size, int seed, const std::string& archive) {
  const std::string name = archive + " slot " + std::to_string(m.slot);
  const Painter paint = SpritePainter(m.slot, seed, archive == "dta_1.fil" && IsPlatform(m.slot));
  if (m.size2 == 0) {
    out.push_back(FitSprite(size.width, size.height, std::size_t(m.size1), paint, name));
    return;
  }
  constexpr int kHalf = 16;
  for (Bytes& part : FitSpriteParts(
           size.width, size.height,
           {{0, kHalf, std::size_t(m.size1)}, {kHalf, size.width - kHalf, std::size_t(m.size2)}}, paint, name))
    out.push_back(std::move(part));
}

// ---- data members of dta_1.fil ----

std::uint8_t Signed(int v) { return static_cast<std::uint8_t>(static_cast<std::int8_t>(v)); }

// Slot 186: the stalkers' loop, 250 (dx, dy) offsets from their place
// beside the hero, within 24 units and 12 lines of it.
Bytes LoopOffsets() {
  Bytes out;
  for (int k = 0; k < 250; ++k) {
    const double a = 2 * std::numbers::pi * k / 250;
    out.push_back(Signed(static_cast<int>(std::lround(24 * std::sin(a)))));
    out.push_back(Signed(static_cast<int>(std::lround(12 * std::sin(2 * a)))));
  }
  return out;
}

// Slot 211: one sine period of 120 lines' offsets, amplitude 24.
Bytes SineCurve() {
  Bytes out;
  for (int k = 0; k < 120; ++k)
    out.push_back(Signed(static_cast<int>(std::lround(24 * std::sin(2 * std::numbers::pi * k / 120)))));
  return out;
}

// Slot 213: 56 heights rising from 0 to 40 and back to 0.
Bytes HeightCurve() {
  Bytes out;
  for (int k = 0; k < 56; ++k) out.push_back(std::uint8_t(std::lround(40.0 * std::min(k, 55 - k) / 27)));
  return out;
}

// Slot 220: 20 bob offsets of up to 3 lines, then 50 at rest.
Bytes BobOffsets() {
  Bytes out;
  for (int k = 0; k < 20; ++k) out.push_back(Signed(k % 4 < 2 ? 3 : -3));
  out.resize(70, 0);
  return out;
}

std::vector<Bytes> SetMembers(const ArchiveMember* members, std::size_t count, Size strip, const std::string& archive,
                              int seed) {
  std::vector<Bytes> out;
  for (std::size_t i = 0; i < count; ++i) {
    const Size size = members[i].size2 ? Size{2 * strip.width, strip.height} : strip;
    AddMembers(out, members[i], size, seed + int(i), archive);
  }
  return out;
}

template <std::size_t N>
std::vector<Bytes> SetMembers(const ArchiveMember (&members)[N], Size strip, const std::string& archive, int seed) {
  return SetMembers(members, N, strip, archive, seed);
}

// ---- flight paths ----

// One variant's 900 points, vampire at (1958 + vx / 2, 580 + vy). A lap
// starts at (0, 0), rises and swings right past x 2030 several times above
// the hero's line, comes back, then hovers low at the left, in reach of the
// hero's shots, and climbs back to the start.
std::vector<std::pair<int, int>> PathPoints(int variant) {
  std::vector<std::pair<int, int>> p;
  const int top = -10 - 3 * variant;
  // Up and to the right (vy <= 0 everywhere right of x 1980).
  for (int i = 0; i < 20; ++i) p.push_back({0, top * i / 19});
  for (int i = 0; i <= 24; ++i) p.push_back({144 * i / 24, top});
  // Swings between x 2030 and further right, meeting 144 exactly each time.
  const int swings = 3 + variant % 2;
  const int reach = 200 + 10 * variant;
  for (int s = 0; s < swings; ++s) {
    for (int i = 1; i <= 10; ++i) p.push_back({144 + (reach - 144) * i / 10, top - 4 * (i % 3)});
    for (int i = 9; i >= 0; --i) p.push_back({144 + (reach - 144) * i / 10, top});
  }
  // Back to the left above the line.
  for (int i = 23; i >= 0; --i) p.push_back({144 * i / 24, top});
  // Down into the hero's reach.
  for (int i = 1; i <= 20; ++i) p.push_back({0, top + (60 - top) * i / 20});
  // Hover: x 1940..1980, vy 34..121.
  const int climb = 40;
  const int hover = 900 - int(p.size()) - climb;
  for (int i = 0; i < hover; ++i) {
    const double a = 2 * std::numbers::pi * i / (90 + 7 * variant);
    const int vx = static_cast<int>(std::lround(4 + 36 * std::sin(a)));
    const int vy = static_cast<int>(std::lround(77 + 40 * std::sin(1.7 * a + variant)));
    p.push_back({vx, vy});
  }
  // Climb back to the start.
  const auto [lx, ly] = p.back();
  for (int i = 1; i <= climb; ++i) p.push_back({lx - lx * i / climb, ly - ly * i / climb});
  return p;
}

void Put16(Bytes& out, int v) {
  out.push_back(static_cast<std::uint8_t>(v & 0xFF));
  out.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFF));
}

// ---- speech ----
struct Speech {
  const char* name;
  int id;
  std::size_t length;
};
constexpr Speech kSpeech[] = {
    {"WACHTERA.raw", 201, 52000}, {"WACHTERB.raw", 202, 47000}, {"RITTER.raw", 203, 64000},
    {"ERZ_HL4.raw", 204, 78000},  {"ERZ_HL5.raw", 205, 36000},  {"ERZ_HL6.raw", 206, 58000},
};

Bytes Archive(const std::vector<Bytes>& members) { return formats::BuildArchive(members); }

}  // namespace

std::vector<Bytes> Level3ArchiveMembers() {
  std::vector<Bytes> out;
  for (const ArchiveMember& m : level3::kLevelMembers) {
    switch (m.slot) {
      case 186: out.push_back(LoopOffsets()); continue;
      case 211: out.push_back(SineCurve()); continue;
      case 213: out.push_back(HeightCurve()); continue;
      case 220: out.push_back(BobOffsets()); continue;
      default: break;
    }
    AddMembers(out, m, LevelSpriteSize(m.slot, m.size2 != 0), m.slot, "dta_1.fil");
  }
  for (const level3::ExtraMember& e : level3::kLevelExtraMembers)
    out.push_back(FitSprite(16, 16, std::size_t(e.size), SpritePainter(e.kind, e.kind + 5, false),
                            "dta_1.fil extra " + std::to_string(e.kind)));
  return out;
}

std::vector<Bytes> RatSetMembers() { return SetMembers(level3::kRatSetMembers, {16, 78}, "ratte.fil", 5); }
std::vector<Bytes> VampireSetMembers() { return SetMembers(level3::kVampireSetMembers, {16, 87}, "vamp.fil", 7); }
std::vector<Bytes> WitchSetMembers() { return SetMembers(level3::kWitchSetMembers, {16, 62}, "hexe.fil", 2); }
std::vector<Bytes> EndRoomSetMembers() { return SetMembers(level3::kEndRoomSetMembers, {16, 62}, "endraum.fil", 9); }

Bytes VampirePathFile(int variant) {
  const std::vector<std::pair<int, int>> points = PathPoints(variant);
  Bytes out;
  Put16(out, int(points.size()));
  for (const auto& [vx, vy] : points) {
    Put16(out, vx);
    Put16(out, vy);
  }
  return out;
}

void GenerateLevel3Data(const DataRoot& root) {
  root.Write(kLevel3Dir, "dta_1.fil", Archive(Level3ArchiveMembers()));
  root.Write(kLevel3Dir, "ratte.fil", Archive(RatSetMembers()));
  root.Write(kLevel3Dir, "vamp.fil", Archive(VampireSetMembers()));
  root.Write(kLevel3Dir, "hexe.fil", Archive(WitchSetMembers()));
  root.Write(kLevel3Dir, "endraum.fil", Archive(EndRoomSetMembers()));
  for (int v = 0; v < 7; ++v) root.Write(kLevel3Dir, "VAMP" + std::to_string(v + 1) + ".dta", VampirePathFile(v));
  for (const Speech& s : kSpeech) root.Write(kLevel3Dir, s.name, SynthEffect(s.id, s.length));
  std::vector<Bytes> sheets;
  for (int sheet = 0; sheet < kLevel3Sheets; ++sheet)
    sheets.push_back(formats::EncodeTileSheet(PaintLevel3TileSheet(sheet)));
  root.Write(kLevel3Dir, "pics.fil", Archive(sheets));
  root.Write(kLevel3Dir, "Level4.inc", formats::WriteBlockMap(BuildLevel3Map()));
}

}  // namespace mkdata
