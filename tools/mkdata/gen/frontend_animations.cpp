/*
 * Builds the delta-frame animations of the intro and the haunted house by painting each frame in
 * memory, marking the pixels it rewrites, and encoding the target's pixels under that mask as
 * runs. The logo and the house alternate two pages, so each mask compares a frame against the
 * image last shown on the same page, and `shown` is updated after every frame. The turning CD
 * instead rewrites its whole disc square in every frame. Padded encodes repeatedly, widening the
 * mask, until the bytes left are a whole number of empty runs, then encodes once more with that
 * many. The base pictures are written from the same images the first deltas compare against.
 */
#include "gen/frontend_animations.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "frontend/sequence_frames.h"
#include "gen/game_palette.h"
#include "gen/pictures.h"
#include "tools/mkdata/formats/draw.h"
#include "tools/mkdata/formats/pc_picture.h"

namespace mkdata {

using formats::Bytes;
using formats::Image;
using namespace sequence_frames;

namespace {

// Byte i of plane p of a 320x200 page: pixel (4 * (i % 80) + p, i / 80).
constexpr int kPlaneBytes = 16000;

// A run of set mask entries; start is relative to the scanned range's beginning and length never
// exceeds the cap given to Runs.
struct Run {
  int start, length;
};

// Maximal runs of set entries in mask[from, to) as offsets from `from`.
std::vector<Run> Runs(const std::vector<bool>& mask, long from, long to, int longest) {
  std::vector<Run> runs;
  // Scans with absolute indices; a run stops at the range end, at a clear entry, or on reaching
  // `longest`, in which case the next run starts right after it with a gap of zero.
  for (long i = from; i < to;) {
    if (!mask[static_cast<std::size_t>(i)]) {
      ++i;
      continue;
    }
    long e = i;
    while (e < to && mask[static_cast<std::size_t>(e)] && e - i < longest) ++e;
    runs.push_back({static_cast<int>(i - from), static_cast<int>(e - i)});
    i = e;
  }
  return runs;
}

// Plane p of the logo mask: byte i is pixel index (i / 80) * 320 + (i % 80) * 4 + p, e.g. byte 81
// of plane 2 is pixel (6, 1), index 326.
std::vector<bool> PlaneMask(const std::vector<bool>& mask, int p) {
  std::vector<bool> plane(kPlaneBytes);
  for (int i = 0; i < kPlaneBytes; ++i) plane[i] = mask[static_cast<std::size_t>((i / 80) * 320 + (i % 80) * 4 + p)];
  return plane;
}

// Emits planes 0 to 3 in order; a run is a gap byte (bytes skipped since the previous run's end),
// a length byte and its pixels, and counts[p] receives every run written for plane p, empty ones
// included.
Bytes LogoFrameBody(const Image& target, const std::vector<bool>& mask, int pad_runs, int counts[4]) {
  Bytes body;
  for (int p = 0; p < 4; ++p) {
    int count = 0, at = 0;
    for (const Run& r : Runs(PlaneMask(mask, p), 0, kPlaneBytes, 255)) {
      int gap = r.start - at;
      // A gap over 255 is bridged by empty runs that each skip 255 bytes: a gap of 600 becomes
      // (255, 0), (255, 0), then a gap byte of 90.
      while (gap > 255) {
        body.insert(body.end(), {255, 0});
        gap -= 255;
        ++count;
      }
      body.push_back(static_cast<std::uint8_t>(gap));
      body.push_back(static_cast<std::uint8_t>(r.length));
      for (int i = r.start; i < r.start + r.length; ++i) body.push_back(target.At((i % 80) * 4 + p, i / 80));
      at = r.start + r.length;
      ++count;
    }
    // An empty plane still gets one empty run, so no plane's count is zero.
    if (count == 0) {
      body.insert(body.end(), {0, 0});
      count = 1;
    }
    // Pads go after plane 3, the last one in the body, so they follow every real run and each adds
    // exactly 2 bytes.
    if (p == 3) {
      for (int i = 0; i < pad_runs; ++i) body.insert(body.end(), {0, 0});
      count += pad_runs;
    }
    counts[p] = count;
  }
  return body;
}

// Splits the linear page into sections of 65536 pixels, five for 640x480 with 45056 in the last.
// Each section is a 3-byte big-endian size, then a 16-bit run count and runs of 16-bit gap, 16-bit
// length and pixels, all little-endian.
Bytes VesaFrame(const Image& target, const std::vector<bool>& mask, int pad_runs) {
  Bytes out;
  const long page = static_cast<long>(target.width) * target.height;
  for (int k = 0; k < 5; ++k) {
    const long from = k * 65536L, to = std::min(page, from + 65536L);
    Bytes list;
    int count = 0, at = 0;
    // The cap of 65535 keeps each length within its 16-bit field, and gaps stay inside one
    // section.
    for (const Run& r : Runs(mask, from, to, 65535)) {
      formats::PutLe16(list, static_cast<unsigned>(r.start - at));
      formats::PutLe16(list, static_cast<unsigned>(r.length));
      for (long i = from + r.start; i < from + r.start + r.length; ++i)
        list.push_back(target.pixels[static_cast<std::size_t>(i)]);
      at = r.start + r.length;
      ++count;
    }
    // Pads go only into the last section; the count field and size prefix have fixed widths, so
    // each pad adds exactly 4 bytes.
    const int pads = k == 4 ? pad_runs : 0;
    if (count == 0) {
      formats::PutLe16(list, 0);
      formats::PutLe16(list, 0);
      count = 1;
    }
    for (int i = 0; i < pads; ++i) {
      formats::PutLe16(list, 0);
      formats::PutLe16(list, 0);
    }
    Bytes section;
    // The size prefix covers the run count and the runs but not the prefix itself.
    formats::PutLe16(section, static_cast<unsigned>(count + pads));
    formats::Append(section, list);
    out.push_back(static_cast<std::uint8_t>(section.size() >> 16));
    out.push_back(static_cast<std::uint8_t>(section.size() >> 8));
    out.push_back(static_cast<std::uint8_t>(section.size()));
    formats::Append(out, section);
  }
  return out;
}

// Marks one more pixel next to the first marked one (the frame rewrites a
// pixel with the value it has anyway), so that the size moves by an odd step.
void MarkOneMore(std::vector<bool>& mask) {
  // Moves past the first run of marked entries and marks the entry after it; with nothing marked,
  // or with the first run reaching the end, index 0 is marked instead.
  std::size_t i = 0;
  while (i < mask.size() && !mask[i]) ++i;
  while (i < mask.size() && mask[i]) ++i;
  if (i >= mask.size()) i = 0;
  mask[i] = true;
}

// Pads the frame that `encode` makes from the mask (with a number of empty
// runs of `unit` bytes each) to exactly `size` bytes.
template <typename Encode>
Bytes Padded(std::vector<bool> mask, int size, int unit, Encode encode, const char* what) {
  // Example with unit 2: size 100 and natural 97 leave 3, which is not a multiple of 2, so one
  // more pixel is marked; if the frame then takes 98 bytes, one pad run gives 100. At most 16
  // tries are made.
  for (int tries = 0; tries < 16; ++tries) {
    const long natural = static_cast<long>(encode(mask, 0).size());
    // Padding only adds bytes, so a frame whose real runs already exceed the size cannot be
    // fitted.
    if (natural > size) throw std::runtime_error(std::string(what) + ": the frame's runs need more than its size");
    if ((size - natural) % unit == 0) {
      Bytes out = encode(mask, static_cast<int>((size - natural) / unit));
      if (static_cast<long>(out.size()) != size) throw std::runtime_error(std::string(what) + ": padding failed");
      return out;
    }
    MarkOneMore(mask);
  }
  throw std::runtime_error(std::string(what) + ": no padding fits");
}

// ---- the logo ----

Image LogoPicture(int t) {
  Image image(320, 200);
  // Sky in 16 bands over 200 rows, band y * 16 / 200: rows 0..12 get kNight and row 199 gets
  // kNight + 15.
  for (int y = 0; y < 200; ++y) formats::FillRect(image, 0, y, 320, 1, C(ramp::kNight + std::min(15, y * 16 / 200)));
  // Negative t (the base pictures) counts as 0 and reveals 40 columns; t = 128 reveals 280, and
  // the copy below stops at 320.
  const int reveal = 40 + std::max(0, t) * 240 / 128;
  Image title(320, 200);
  formats::DrawTextCentred(title, 160, 86, "VELDORANTH", C(ramp::kGold + 7), 4);
  formats::DrawTextCentred(title, 160, 130, "ORVANE SOFTWARE", C(ramp::kCyan + 5), 1);
  for (int y = 0; y < 200; ++y)
    for (int x = 0; x < std::min(reveal, 320); ++x)
      if (title.At(x, y) != 0) image.At(x, y) = title.At(x, y);
  // A pale dot marks the reveal edge in every frame but the last.
  if (t < 128) formats::FillCircle(image, reveal, 100, 7, C(ramp::kPale + 3));
  // The red dot circles (160, 40) with radii 120 and 20 at 0.2 radians per step of t; it is the
  // only difference between the two base pictures.
  const double a = t * 0.2;
  formats::FillCircle(image, 160 + 120 * std::cos(a), 40 + 20 * std::sin(a), 4, C(ramp::kRed + 6));
  return image;
}

// ---- the turning CD ----

constexpr int kCdX = 212, kCdY = 132, kCdSize = 216;

Image CdPicture(int frame, const std::string& label) {
  Image image = PaintLabelledPicture(640, 480, label, "PC CD ROM");
  // Paints a 216x216 square at (212, 132); its corners and the centre inside radius 8 keep the
  // shade kNight + 1.
  const double c = kCdSize / 2.0;
  for (int y = 0; y < kCdSize; ++y)
    for (int x = 0; x < kCdSize; ++x) {
      const double dx = x - c + 0.5, dy = y - c + 0.5, r = std::hypot(dx, dy);
      std::uint8_t colour = C(ramp::kNight + 1);
      if (r < c - 2 && r > 18) {
        // Between radius 18 and 106 there are 8 angular sectors, and each frame turns them by π/4,
        // one sector; the radial band r / 24 shifts the shade modulo 7.
        const double angle = std::atan2(dy, dx) + frame * M_PI / 4;
        // Adding 8π keeps the fmod argument positive for any angle above -8π, so shade lands in
        // 0..7.
        const int shade = static_cast<int>(std::fmod(angle + 8 * M_PI, 2 * M_PI) / (2 * M_PI) * 8);
        colour = C(ramp::kGrey + 1 + (shade + static_cast<int>(r) / 24) % 7);
      } else if (r <= 18 && r > 8) {
        colour = C(ramp::kCyan + 4);
      }
      image.At(kCdX + x, kCdY + y) = colour;
    }
  return image;
}

// ---- the haunted house ----

Image HousePicture(int page) {
  Image image = PaintLabelledPicture(640, 480, page == 0 ? "HAUS" : "HAUS II", "");
  formats::FillRect(image, 220, 200, 200, 170, C(ramp::kDusk + 1));
  formats::FillTriangle(image, 200, 200, 440, 200, 320, 110, C(ramp::kDusk));
  for (int i = 0; i < 3; ++i) formats::FillRect(image, 240 + i * 60, 240, 30, 36, C(ramp::kGold + 3 + page));
  return image;
}

// Frame i draws on base page i % 2: the ghost moves 10 pixels right per frame from x 80 and bobs
// 30 pixels around y 150, and every third frame the middle window, at x 300, turns red.
Image HouseFrame(int i) {
  Image image = HousePicture(i % 2);
  const double gx = 80 + i * 10, gy = 150 + 30 * std::sin(i * 0.4);
  formats::FillEllipse(image, gx, gy, 18, 26, C(ramp::kPale + 3));
  formats::FillCircle(image, gx - 6, gy - 8, 3, C(ramp::kGrey));
  formats::FillCircle(image, gx + 6, gy - 8, 3, C(ramp::kGrey));
  if (i % 3 == 0) formats::FillRect(image, 300, 240, 30, 36, C(ramp::kRed + 5));
  return image;
}

}  // namespace

// Both images must hold the same pixel count; `before` is indexed with the size of `after`.
std::vector<bool> ChangedPixels(const Image& before, const Image& after) {
  std::vector<bool> mask(after.pixels.size());
  for (std::size_t i = 0; i < mask.size(); ++i) mask[i] = before.pixels[i] != after.pixels[i];
  return mask;
}

// The frame is an 8-byte header of run counts for planes 3, 2, 1 and 0, then the body in plane
// order 0..3; an empty run takes 2 bytes, hence unit 2.
Bytes EncodeLogoFrame(const Image& target, const std::vector<bool>& mask, int size) {
  const auto encode = [&target](const std::vector<bool>& m, int pads) {
    int counts[4];
    const Bytes body = LogoFrameBody(target, m, pads, counts);
    Bytes out;
    for (int p = 3; p >= 0; --p) formats::PutLe16(out, static_cast<unsigned>(counts[p]));
    formats::Append(out, body);
    return out;
  };
  return Padded(mask, size, 2, encode, "logo_new.dta");
}

// An empty VESA run takes 4 bytes, hence unit 4.
Bytes EncodeVesaDeltaFrame(const Image& target, const std::vector<bool>& mask, int size) {
  const auto encode = [&target](const std::vector<bool>& m, int pads) { return VesaFrame(target, m, pads); };
  return Padded(mask, size, 4, encode, "VESA delta frame");
}

void WriteLogoAnimation(const DataRoot& root) {
  const formats::Palette palette = GamePalette();
  root.Write(kIntroDir, "LOGVGA_0.PC", formats::WritePcPicture(LogoPicture(-2), palette));
  root.Write(kIntroDir, "LOGVGA_1.PC", formats::WritePcPicture(LogoPicture(-1), palette));
  Bytes file;
  Image shown[2] = {LogoPicture(-2), LogoPicture(-1)};
  // 129 frames alternate pages: page 0 takes k = 0, 2, ..., 128 (65 frames, size index 0..64) and
  // page 1 the 64 odd ones.
  for (int k = 0; k < 129; ++k) {
    const int page = k % 2;
    const Image next = LogoPicture(k);
    const int size = page == 0 ? kLogoPage0FrameSizes[k / 2] : kLogoPage1FrameSizes[k / 2];
    formats::Append(file, EncodeLogoFrame(next, ChangedPixels(shown[page], next), size));
    // Later deltas on this page compare against this frame.
    shown[page] = next;
  }
  root.Write(kIntroDir, "logo_new.dta", file);
}

void WriteTurningCd(const DataRoot& root) {
  const formats::Palette palette = GamePalette();
  root.Write(kIntroDir, "CD-FULL1.pc", formats::WritePcPicture(CdPicture(-2, "CD-FULL1"), palette));
  root.Write(kIntroDir, "CD-FULL2.pc", formats::WritePcPicture(CdPicture(-1, "CD-FULL2"), palette));
  // The mask covers the whole disc square, so every frame rewrites all 46656 of its pixels whether
  // they change or not.
  std::vector<bool> disc(640 * 480);
  for (int y = 0; y < kCdSize; ++y)
    for (int x = 0; x < kCdSize; ++x) disc[static_cast<std::size_t>((kCdY + y) * 640 + kCdX + x)] = true;
  Bytes file;
  for (int i = 0; i < 8; ++i) {
    // Frames follow the table's order; even frames carry the CD-FULL1 label and odd ones CD-FULL2,
    // matching the two base pictures.
    const int frame = kTurnCdFileOrder[i];
    formats::Append(file, EncodeVesaDeltaFrame(CdPicture(frame, frame % 2 == 0 ? "CD-FULL1" : "CD-FULL2"), disc,
                                               kTurnCdFrameSizes[i]));
  }
  root.Write(kIntroDir, "TURN-CD.dta", file);
}

void WriteHauntedHouse(const DataRoot& root) {
  const formats::Palette palette = GamePalette();
  // The two full pictures open the file itself, ahead of the deltas.
  Bytes file = formats::WritePcPicture(HousePicture(0), palette);
  formats::Append(file, formats::WritePcPicture(HousePicture(1), palette));
  Image shown[2] = {HousePicture(0), HousePicture(1)};
  // 49 frames: page 0 takes the 25 even ones (size index 0..24), page 1 the 24 odd ones.
  for (int i = 0; i < 49; ++i) {
    const int page = i % 2;
    const Image next = HouseFrame(i);
    const int size = page == 0 ? kHorrorPage0FrameSizes[i / 2] : kHorrorPage1FrameSizes[i / 2];
    formats::Append(file, EncodeVesaDeltaFrame(next, ChangedPixels(shown[page], next), size));
    shown[page] = next;
  }
  root.Write(kLevel3Dir, "HORR_I.dta", file);
}

}  // namespace mkdata
