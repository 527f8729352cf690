/*
 * Each sprite blitter passes its sprite's offset, page and clip rows to ClipSpriteRows, and the
 * signed row cut that comes back selects a drawer: whole, clipped at the top, clipped at the
 * bottom, clipped to a band, or thinned out. Every drawer sets the graphics controller mode to 40h
 * and lets WalkRuns hand the image's runs to a small visitor (AllRuns, BandRuns or SparseRuns),
 * which decides which runs or pixels reach video memory. The two-image blitters read
 * SpriteHalfHidden per sprite and page. The tall and angel blitters read StartDelay to decide on
 * thinning. ResetSpriteDrawState puts both back.
 */
#include "platform/sprite_draw.h"

#include <algorithm>
#include <cstring>

#include "platform/modex.h"
#include "platform/planar_runs.h"
#include "platform/vga_regs.h"

using namespace vgaregs;

int SpriteHalfHidden[SpriteTableEntries][2][2];
int StartDelay = -1;

void ResetSpriteDrawState() {
  // All zero shows both images of every entry on both pages.
  std::memset(SpriteHalfHidden, 0, sizeof SpriteHalfHidden);
  StartDelay = -1;
}

namespace {

using planar::AllRuns;
using planar::WalkRuns;
using planar::WriteRun;

constexpr int kLine = PlayfieldPages.line_bytes;  // 108

// Runs starting beyond `top` are drawn until the first run starting beyond
// `bottom`; the rest of the plane is stepped over.
struct BandRuns {
  // These are video offsets compared with each run's start offset; a run that starts exactly at
  // top is not yet inside the band.
  std::int64_t top, bottom;
  int phase = 0;  // 0 before the band, 1 inside, 2 after
  // Called once per plane, so each plane is cut on its own.
  void Plane() { phase = 0; }
  void Run(std::int64_t start, const std::uint8_t* pixels, unsigned length) {
    if (phase == 0 && start > top) phase = 1;
    // A run that passes both limits at once goes straight to phase 2 and is not drawn; from phase
    // 2 on, the plane's remaining runs are skipped.
    if (phase == 1 && start > bottom) phase = 2;
    if (phase == 1) WriteRun(start, pixels, length);
  }
};

// g pixels drawn, one left out, counted in stream order across runs and planes.
struct SparseRuns {
  int gap;
  // Pixels still to draw before the next one is left out; with a gap of 0 every pixel is left out.
  int countdown;
  // Empty, so the count runs on from one plane into the next.
  void Plane() {}
  void Run(std::int64_t start, const std::uint8_t* pixels, unsigned length) {
    for (unsigned i = 0; i < length; ++i) {
      if (countdown == 0) {
        countdown = gap;
      } else {
        PokeVideo(start + i, pixels[i]);
        countdown -= 1;
      }
    }
  }
};

// Band ends that no run start can pass: as the bottom, kNoLimit never closes the band; as the top,
// kNoClip lets the first run in.
constexpr std::int64_t kNoLimit = INT64_MAX;
constexpr std::int64_t kNoClip = INT64_MIN;

void DrawBand(PlanarSprite image, int d, int p, std::int64_t top, std::int64_t bottom) {
  SetGcMode(0x40);
  BandRuns band{top, bottom};
  WalkRuns(image, d, p, true, band);
}

// The window is open below at `above` and closed above at 65535.
bool InWindow(int d, int above) { return d > above && d <= 0xFFFF; }

// Offsets and row counts this far out draw nothing on any page; the blitters
// return early for them so that their clip arithmetic stays in range.
constexpr int kFar = 1 << 24;
// With the default rows of 0 only the offset is checked; the row bound works out to kFar / 108 =
// 155344 rows.
bool Reasonable(int offset, int rows = 0) {
  return offset > -kFar && offset < kFar && rows > -kFar / 108 && rows < kFar / 108;
}

// How a single-image blitter treats an unclipped sprite, and its bottom cut.
enum class WholeRule { kUnlessLowClip, kAlwaysSparse };
struct SingleClass {
  int rows;
  WholeRule whole;
  int bottom_back;      // the bottom clip lies this many bytes before the first cut row
  int small_clip;       // a bottom clip below this is replaced ...
  int small_clip_with;  // ... by this (small_clip 0: never)
};

void DrawThinning(PlanarSprite image, int offset, int plane) {
  // The gap shrinks as StartDelay grows: StartDelay 6 gives a gap of 10 - 3 = 7, so seven pixels
  // are drawn and then one is left out; StartDelay 20 gives a gap of 0, and nothing is drawn.
  if (StartDelay < 0) DrawPlanarSprite(image, offset, plane);
  else DrawPlanarSpriteSparse(image, offset, plane, 10 - StartDelay / 2);
}

void BlitSingle(const SingleClass& c, PlanarSprite image, int offset, int plane, int page, int clip_low, int clip_up) {
  int rows = c.rows;
  if (!Reasonable(offset, rows)) return;
  int r = ClipSpriteRows(offset, rows, page, clip_low, clip_up);
  if (r == 0) {
    if (c.whole == WholeRule::kAlwaysSparse) DrawThinning(image, offset, plane);
    else if (clip_low == -1 || clip_low >= rows) DrawPlanarSprite(image, offset, plane);
    return;
  }
  // This also catches 9999 and any cut that leaves no rows.
  if (r >= rows || r <= -rows) return;
  if (r > 0) {
    // Only offsets past 2160 are drawn, and only the runs starting after offset + 108 r + 50
    // appear; for example, offset 5000 and r 3 give 5374.
    if (offset > 2160) DrawPlanarSpriteClipTop(image, offset, plane, offset + kLine * r + 50);
    return;
  }
  // rows + r rows remain; for example, rows 22, r -5, offset 6000 and bottom_back 47 give 6000 +
  // 1836 - 47 = 7789. The sum is worked in 64 bits so the product cannot overflow before the int
  // cast.
  std::int64_t b = std::int64_t(offset) + std::int64_t(kLine) * (rows + r) - c.bottom_back;
  if (c.small_clip && b < c.small_clip) b = c.small_clip_with;
  DrawPlanarSpriteClipBottom(image, offset, plane, int(b));
}

// The half flags of a two-image sprite; an entry outside the table shows neither.
bool HalfHidden(int sprite, int page, int half) {
  if (sprite < 0 || sprite >= SpriteTableEntries) return true;
  // Any nonzero page reads the page-1 flags.
  return SpriteHalfHidden[sprite][page ? 1 : 0][half] != 0;
}

}  // namespace

// ---- drawers ----

void DrawPlanarSprite(PlanarSprite image, int d, int p) {
  // Offsets of 80 and below, and above 65535, are ignored.
  if (!InWindow(d, 80)) return;
  SetGcMode(0x40);
  AllRuns all;
  WalkRuns(image, d, p, true, all);
}

void DrawPlanarSpriteClipTop(PlanarSprite image, int d, int p, int clip) {
  if (!InWindow(d, 512)) return;
  DrawBand(image, d, p, clip, kNoLimit);
}

void DrawPlanarSpriteClipBottom(PlanarSprite image, int d, int p, int clip) {
  // Only a lower bound is checked here; there is no check against 65535.
  if (d <= 512) return;
  DrawBand(image, d, p, kNoClip, clip);
}

void DrawPlanarSpriteClipBand(PlanarSprite image, int d, int p, int top_clip, int bottom_clip) {
  if (!InWindow(d, 512)) return;
  DrawBand(image, d, p, top_clip, bottom_clip);
}

void DrawPlanarSpriteSparse(PlanarSprite image, int d, int p, int gap) {
  if (!InWindow(d, 512)) return;
  SetGcMode(0x40);
  // The countdown begins at the gap, so the first gap pixels are drawn before the first one is
  // left out.
  SparseRuns sparse{gap, gap};
  WalkRuns(image, d, p, true, sparse);
}

// ---- window clipping ----

int ClipSpriteRows(int offset, int rows, int page, int clip_low, int clip_up) {
  using u32 = std::uint32_t;
  using i64 = std::int64_t;
  const u32 line = u32(kLine);
  const u32 h = u32(rows);
  const u32 top = u32(HorByteOffset) + u32(PageBase);
  // Page-1 offsets are made relative to page 1; the sums that follow are unsigned 32-bit.
  const u32 o = page == 0 ? u32(offset) : u32(offset) - u32(PlayfieldPages.page_bytes);
  const i64 n = rows, low = clip_low, up = clip_up;
  auto result = [](i64 r) { return int(std::clamp<i64>(r, INT32_MIN, INT32_MAX)); };
  // A page-1 sprite that starts before page 1 itself lies above the view; the
  // distance is taken as it stands rather than wrapped round, which would call
  // it inside and draw it whole into page 0.
  const i64 before_page = page == 0 ? 0 : std::min<i64>(0, i64(offset) - PlayfieldPages.page_bytes);

  if (before_page < 0 || o < top - line) {
    const std::uint64_t above =
        before_page < 0 ? std::uint64_t(top - line) + std::uint64_t(-before_page) : std::uint64_t(top - line - o);
    // k is the number of rows above the view, rounded up and at least 1; for example, 250 bytes
    // above gives ceil(250 / 108) = 3, and a 22-row sprite then returns 3, or n - U when that is
    // larger.
    i64 k = i64((above + line - 1) / line);
    k = std::max<i64>(k, 1);
    if (k >= n) return 9999;
    if (up != -1) return result(std::max(k, n - up));
    return result(k);
  }
  // The sprite ends past top + 17172, which is 159 lines of 108 bytes below the view top.
  if (o + line * h > top + 17172) {
    // m counts the rows below the 161-line mark (17388 = 161 × 108); the modulo test adds a row
    // for a partial line.
    i64 m = n + i64(o / line) - i64(top / line) - 161;
    if ((o + line * h - (top + 17388)) % line != 0) m += 1;
    if (m > 0 && m >= n) return 9999;
    if (low != -1) return result(-std::max(m, n - low));
    if (m > 0) return result(-m);
    return 0;
  }
  // Inside the window the clip rows alone decide, and U takes precedence over L; for example, with
  // n 22, U 10 gives 12 (draw from row 13 on) and L 15 gives -7 (cut the last 7 rows).
  if (low == -1 && up == -1) return 0;
  if (up != -1) return result(n - up);
  return result(low - n);
}

// ---- blitters ----

void BlitSprite8x5(PlanarSprite image, int offset, int plane, int page, int clip_low, int clip_up) {
  // 5 rows; the bottom clip lies 47 bytes back, and any bottom clip below 5000 becomes 65335.
  static constexpr SingleClass kClass{5, WholeRule::kUnlessLowClip, 47, 5000, 65335};
  BlitSingle(kClass, image, offset, plane, page, clip_low, clip_up);
}

void BlitSprite16x22(PlanarSprite image, int offset, int plane, int page, int clip_low, int clip_up) {
  static constexpr SingleClass kClass{22, WholeRule::kUnlessLowClip, 47, 5000, 65335};
  BlitSingle(kClass, image, offset, plane, page, clip_low, clip_up);
}

void BlitSprite16(PlanarSprite image, int offset, int plane, int page, int clip_low, int clip_up, int rows) {
  // The row count comes from the caller; the bottom clip lies 50 bytes back with no small-clip
  // replacement.
  SingleClass c{rows, WholeRule::kUnlessLowClip, 50, 0, 0};
  BlitSingle(c, image, offset, plane, page, clip_low, clip_up);
}

void BlitSprite48(PlanarSprite image, int offset, int plane, int page, int clip_low, int clip_up) {
  static constexpr SingleClass kClass{48, WholeRule::kUnlessLowClip, 50, 0, 0};
  BlitSingle(kClass, image, offset, plane, page, clip_low, clip_up);
}

void BlitTallSprite(PlanarSprite image, int offset, int plane, int page, int clip_low, int clip_up) {
  // An uncut tall sprite goes through DrawThinning whatever its clip rows; bottom clips below 5400
  // become 65319.
  static constexpr SingleClass kClass{35, WholeRule::kAlwaysSparse, 47, 5400, 65319};
  BlitSingle(kClass, image, offset, plane, page, clip_low, clip_up);
}

void BlitAngelSprite(PlanarSprite image, int offset, int plane, int page, int clip_low, int clip_up) {
  static constexpr SingleClass kClass{16, WholeRule::kAlwaysSparse, 47, 5000, 65335};
  BlitSingle(kClass, image, offset, plane, page, clip_low, clip_up);
}

void BlitSprite20x40(PlanarSprite left, PlanarSprite right, int offset, int plane, int page, int sprite, int clip_low,
                     int clip_up) {
  constexpr int kRows = 40;
  // Clip rows at or past the 40 rows count as none before the cut is worked out.
  if (clip_low >= kRows) clip_low = -1;
  if (clip_up >= kRows) clip_up = -1;
  if (!Reasonable(offset)) return;
  const bool show_left = !HalfHidden(sprite, page, 0);
  const bool show_right = !HalfHidden(sprite, page, 1) && !right.empty();
  int r = ClipSpriteRows(offset, kRows, page, clip_low, clip_up);
  if (r == 0) {
    // Unlike the single-image blitters, any clip row here leaves an uncut sprite undrawn.
    if (clip_low != -1 || clip_up != -1) return;
    if (show_left) DrawPlanarSprite(left, offset, plane);
    if (show_right) DrawPlanarSprite(right, offset + 4, plane);
    return;
  }
  if (r >= kRows || r <= -kRows) return;
  if (r > 0) {
    int clip = offset + kLine * r + 50;
    if (show_left) DrawPlanarSpriteClipTop(left, offset, plane, clip);
    if (show_right) DrawPlanarSpriteClipTop(right, offset + 4, plane, clip);
    return;
  }
  // A bottom cut together with an upper clip row draws nothing.
  if (clip_up != -1) return;
  int b = offset + kLine * (kRows + r) - 50;
  if (b < 5000) b = 65319;
  if (show_left) DrawPlanarSpriteClipBottom(left, offset, plane, b);
  // The right half's bottom limit moves with its 4-byte shift.
  if (show_right) DrawPlanarSpriteClipBottom(right, offset + 4, plane, b + 4);
}

void BlitSprite32(PlanarSprite left, PlanarSprite right, int offset, int plane, int page, int sprite, int clip_low,
                  int clip_up) {
  constexpr int kRows = 32;
  if (!Reasonable(offset)) return;
  const bool show_left = !HalfHidden(sprite, page, 0);
  const bool show_right = !HalfHidden(sprite, page, 1) && !right.empty();
  int r = ClipSpriteRows(offset, kRows, page, clip_low, clip_up);
  if (r == 0) {
    // A low clip row inside the 32 rows hides the uncut sprite.
    if (clip_low != -1 && clip_low < kRows) return;
    if (show_left) DrawPlanarSprite(left, offset, plane);
    if (show_right) DrawPlanarSprite(right, offset + 4, plane);
    return;
  }
  if (r >= kRows || r <= -kRows) return;
  if (r > 0) {
    int top = offset + kLine * r + 50;
    // With a top cut and a low clip row inside the sprite both limits apply; the band ends at
    // offset + 108 L + 90, clamped to int range.
    if (clip_low != -1 && clip_low < kRows) {
      int bottom = int(
          std::clamp<std::int64_t>(std::int64_t(offset) + std::int64_t(kLine) * clip_low + 90, INT32_MIN, INT32_MAX));
      if (show_left) DrawPlanarSpriteClipBand(left, offset, plane, top, bottom);
      if (show_right) DrawPlanarSpriteClipBand(right, offset + 4, plane, top, bottom);
    } else {
      if (show_left) DrawPlanarSpriteClipTop(left, offset, plane, top);
      if (show_right) DrawPlanarSpriteClipTop(right, offset + 4, plane, top);
    }
    return;
  }
  int b = offset + kLine * (kRows + r) - 50;
  if (b < 5000) b = 65535;
  if (show_left) DrawPlanarSpriteClipBottom(left, offset, plane, b);
  if (show_right) DrawPlanarSpriteClipBottom(right, offset + 4, plane, b + 4);
}

void BlitSpriteNoClip(PlanarSprite image, int offset, int plane, int unused) {
  (void)unused;
  DrawPlanarSprite(image, offset, plane);
}
