// The scan-out: turns video memory and the display registers into a picture,
// the way the CRTC and the attribute controller walk memory line by line.
#include <algorithm>

#include "machine/memory.h"
#include "machine/retrace.h"
#include "machine/vga.h"
#include "machine/vga_internal.h"

namespace vpc {
namespace vga {
namespace {

// The three picture kinds Measure chooses between: VESA whenever vesa_active is set, text when bit
// 0 of attribute register 10h is clear, and 256-colour graphics otherwise.
enum class Kind { kText, kGraphics256, kVesa };

// width and height are in output pixels. lines counts scan lines in the CRTC's terms; for
// graphics, line_step divides them into output rows.
struct Layout {
  Kind kind = Kind::kText;
  int width = 0, height = 0;
  int lines = 0;                                   // scan lines displayed
  int line_step = 1;                               // scan lines per output row
  int cols = 0, char_height = 16, char_width = 9;  // text
};

// Copies the top two of the six bits into the low two, so 63 becomes 255, 0 stays 0, and 32
// becomes 130.
u32 Expand6(u8 v) { return u32((v << 2) | (v >> 4)); }

void BuildPalette(const State& s, u32* pal) {
  for (int i = 0; i < 256; ++i) {
    // The pel mask applies before the lookup: with a mask of 0Fh, index 1Fh shows DAC entry 0Fh.
    const auto& e = s.dac[i & s.pel_mask];
    pal[i] = (Expand6(e[0]) << 16) | (Expand6(e[1]) << 8) | Expand6(e[2]);
  }
}

int DisplayedLines(const State& s) {
  // Vertical display end is ten bits: CRTC 12h, plus bit 8 from overflow bit 1 and bit 9 from
  // overflow bit 6. The text mode's 8Fh with overflow 1Fh gives 18Fh, which is 399, so 400 lines.
  int vde = s.crtc[0x12] | ((s.crtc[7] & 0x02) << 7) | ((s.crtc[7] & 0x40) << 3);
  return std::clamp(vde + 1, 1, 1024);
}

// Line compare is ten bits as well: bit 8 comes from overflow bit 4 and bit 9 from CRTC 9 bit 6.
// The standard modes give 3FFh, a line past the 400 displayed, so no split occurs.
int LineCompare(const State& s) { return s.crtc[0x18] | ((s.crtc[7] & 0x10) << 4) | ((s.crtc[9] & 0x40) << 3); }

Layout Measure(const State& s) {
  Layout l;
  if (s.vesa_active) {
    l.kind = Kind::kVesa;
    l.width = 640;
    l.height = 480;
    return l;
  }
  l.lines = DisplayedLines(s);
  // Horizontal display end plus one gives the character columns, so 4Fh gives 80. In text mode
  // this gives 80 × 9 = 720 wide and 400 / 16 = 25 rows, 400 high.
  int cols = std::clamp(s.crtc[1] + 1, 1, 132);
  if (!(s.attr[0x10] & 0x01)) {
    l.kind = Kind::kText;
    l.cols = cols;
    l.char_height = (s.crtc[9] & 0x1F) + 1;
    l.char_width = (s.seq[1] & 0x01) ? 8 : 9;
    int rows = std::max(1, l.lines / l.char_height);
    l.width = cols * l.char_width;
    l.height = rows * l.char_height;
    return l;
  }
  l.kind = Kind::kGraphics256;
  // A repeat of 4 still steps by 2, so the output height is always lines/2 or lines.
  int repeat = ((s.crtc[9] & 0x1F) + 1) * ((s.crtc[9] & 0x80) ? 2 : 1);
  // Double-scanned pictures are shown at their row count (200, not 400).
  l.line_step = repeat >= 2 ? 2 : 1;
  l.width = cols * 4;
  l.height = std::max(1, l.lines / l.line_step);
  return l;
}

// CRTC address counter to plane offset: byte, word or doubleword addressing.
inline u32 MemAddress(u32 counter, int addressing, int word_wrap_bit) {
  // Byte mode keeps the counter. Word mode shifts it left one bit and brings bit 13 or 15 into bit
  // 0. Doubleword mode shifts left two bits, rotating bits 14 and 15 into bits 0 and 1; for
  // example, 1234h becomes 48D0h. The callers multiply the result by 4 to get the video memory
  // byte address.
  counter &= 0xFFFF;
  switch (addressing) {
    case 0: return counter;
    case 1: return ((counter << 1) | ((counter >> word_wrap_bit) & 1)) & 0xFFFF;
    default: return ((counter << 2) | (counter >> 14)) & 0xFFFF;
  }
}

// Notes the block of video memory at a byte address as shown.
inline void MarkScanned(State& s, u32 vram_address) { s.scanned_blocks[vram_address / kPictureBlock] = 1; }

void Render256(State& s, const Layout& l, const u32* pal, u32* out) {
  // CRTC 14h bit 6 selects doubleword addressing (set in mode 13h). Otherwise CRTC 17h bit 6
  // selects byte addressing, and word addressing is the default.
  const int addressing = (s.crtc[0x14] & 0x40) ? 2 : (s.crtc[0x17] & 0x40) ? 0 : 1;
  const int wrap_bit = (s.crtc[0x17] & 0x20) ? 15 : 13;
  const int repeat = ((s.crtc[9] & 0x1F) + 1) * ((s.crtc[9] & 0x80) ? 2 : 1);
  // The offset register counts the counter's advance per row in pairs, so 28h gives 80 four-pixel
  // cells, one 320-pixel row.
  const u32 offset = u32(s.crtc[0x13]) * 2;
  const int line_compare = LineCompare(s);
  const bool no_pan_below_split = s.attr[0x10] & 0x20;
  const int pan = (s.shown_pel & 7) / 2;  // 256 colours: two steps per pixel
  const u8* vram = s.vram.data();

  u32 counter = s.shown_start;
  int sub = 0;
  bool split = false;
  for (int line = 0; line < l.lines; ++line) {
    // Only every line_step-th scan line becomes an output row, and none past height when lines is
    // not a multiple of the step.
    if (line % l.line_step == 0 && line / l.line_step < l.height) {
      u32* row = out + std::size_t(line / l.line_step) * l.width;
      int shift = (split && no_pan_below_split) ? 0 : pan;
      int x = 0;
      u32 c = counter + u32(shift / 4);
      // Panning never exceeds 3 pixels, so it picks the plane the row starts at in its first cell.
      // A pan of 3 starts at plane 3 and needs one more cell: (3 + 320 + 3) / 4 = 81 cells.
      int plane = shift & 3;
      const u32 cells = (u32(plane) + u32(l.width) + 3) / 4;
      if (addressing == 0 && (c & 0xFFFF) + cells <= 0x10000) {
        // Byte addressing with no wrap on the row: its cells lie one after
        // the other in memory, planes interleaved, so the row is a run.
        const u32 first = (c & 0xFFFF) * 4;
        const u32 last = first + cells * 4 - 1;
        // Marks every 4 KB block from the run's first byte to its last.
        for (u32 b = first / kPictureBlock; b <= last / kPictureBlock; ++b) s.scanned_blocks[b] = 1;
        const u8* run = vram + first + u32(plane);
        for (; x < l.width; ++x) row[x] = pal[run[x]];
      }
      // Handles word and doubleword addressing and rows that wrap at 64K, one cell at a time. The
      // fast path leaves x at width, so this loop then does nothing.
      while (x < l.width) {
        const u32 address = MemAddress(c, addressing, wrap_bit) * 4;
        MarkScanned(s, address);
        const u8* cell = vram + address;
        for (; plane < 4 && x < l.width; ++plane) row[x++] = pal[cell[plane]];
        plane = 0;
        ++c;
      }
    }
    if (line == line_compare) {
      // The rows after the line compare restart at address 0.
      counter = 0;
      sub = 0;
      split = true;
      // The continue skips the repeat step, so the line after the split reads address 0 and starts
      // a fresh repeat count.
      continue;
    }
    // The counter moves one row only after repeat scan lines, so in mode 13h each memory row fills
    // two scan lines.
    if (++sub >= repeat) {
      sub = 0;
      counter += offset;
    }
  }
}

// Packed 8-bit pixels: row y starts at the display start plus y × bytes per line, and each address
// wraps within the 1 MB of video memory.
void RenderVesa(State& s, const Layout& l, const u32* pal, u32* out) {
  const u8* vram = s.vram.data();
  for (int y = 0; y < l.height; ++y) {
    u32 base = s.shown_vesa_start + u32(y) * s.vesa_bpl;
    // Marks one address per 4 KB step plus the row's last byte, so every block the row crosses is
    // noted even when its start is not aligned.
    for (u32 x = 0; x < u32(l.width); x += kPictureBlock) MarkScanned(s, (base + x) & (kVramSize - 1));
    MarkScanned(s, (base + u32(l.width) - 1) & (kVramSize - 1));
    u32* row = out + std::size_t(y) * l.width;
    for (int x = 0; x < l.width; ++x) row[x] = pal[vram[(base + u32(x)) & (kVramSize - 1)]];
  }
}

u8 TextDacIndex(const State& s, int colour) {
  u8 p = s.attr[colour & 0x0F];
  u8 select = s.attr[0x14];
  // A colour passes through its palette register. With attribute 10h bit 7 set, bits 4 and 5 come
  // from colour select bits 0 and 1; bits 6 and 7 always come from select bits 2 and 3. For
  // example, colour 6 in the text mode gives palette 14h, which becomes DAC index 14h.
  u8 index = (s.attr[0x10] & 0x80) ? u8((p & 0x0F) | ((select & 0x03) << 4)) : u8(p & 0x3F);
  return u8(index | ((select & 0x0C) << 4));
}

void RenderText(const State& s, const Layout& l, const u32* pal, u32* out) {
  // Text comes from the 32 KB window at B8000h, read through LinearPointer rather than straight
  // from vram.
  const u8* text = LinearPointer(0xB8000, 0x8000);
  const TextFont* font = CurrentFont();
  const u32 offset = u32(s.crtc[0x13]) * 2;
  const bool blink_enabled = s.attr[0x10] & 0x08;
  const bool line_graphics = s.attr[0x10] & 0x04;
  const std::uint64_t frame = RetraceCount();
  const bool blink_hidden = (frame / 16) % 2 == 1;  // characters: 16 frames on, 16 off
  // CRTC 0Ah bit 5 hides the cursor; otherwise it blinks 8 frames on and 8 off.
  const bool cursor_on = !(s.crtc[0x0A] & 0x20) && (frame / 8) % 2 == 0;
  const int cursor_top = s.crtc[0x0A] & 0x1F, cursor_bottom = s.crtc[0x0B] & 0x1F;
  // The cursor location is in the same character address space as addr, start address included, so
  // it lands wherever that address is shown.
  const u32 cursor_at = u32(s.crtc[0x0E] << 8 | s.crtc[0x0F]);
  const int rows = l.height / l.char_height;
  const int cw = l.char_width;

  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < l.cols; ++c) {
      // The cell address in characters wraps at 64K and its byte offset at 32 KB, staying inside
      // the window. For example, start 0, row 1, offset 80 and column 5 give cell 85, byte 170.
      u32 addr = (s.shown_start + u32(r) * offset + u32(c)) & 0xFFFF;
      u32 byte = (addr * 2) & 0x7FFF;
      u8 ch = text[byte], at = text[byte + 1];
      int fg = at & 0x0F, bg = at >> 4;
      // With blinking on, attribute bit 7 is the blink bit rather than a bright background: the
      // background keeps eight colours, and in the off phase the glyph is drawn in its background
      // colour.
      if (blink_enabled) {
        bg &= 7;
        if ((at & 0x80) && blink_hidden) fg = bg;
      }
      u32 fgc = pal[TextDacIndex(s, fg)], bgc = pal[TextDacIndex(s, bg)];
      bool cursor_here = cursor_on && addr == cursor_at;
      // Only characters C0h–DFh carry their eighth column into the ninth, and only when line
      // graphics is enabled.
      bool wide = line_graphics && ch >= 0xC0 && ch <= 0xDF;
      for (int y = 0; y < l.char_height; ++y) {
        u8 bits;
        if (font) {
          // Glyph rows are scaled to the cell: an 8-row font in a 16-line cell uses each row
          // twice.
          bits = font->glyphs[ch][y * font->height / l.char_height];
        } else {
          // No font: a block for every visible character.
          bool blank = ch == 0x00 || ch == 0x20 || ch == 0xFF;
          bits = (!blank && y >= 2 && y < l.char_height - 2) ? 0x7E : 0x00;
        }
        bool cursor_row = cursor_here && y >= cursor_top && y <= cursor_bottom;
        // Rows inside the cursor's start..end range show solid foreground, the ninth column
        // included.
        if (cursor_row) bits = 0xFF;
        u32* px = out + std::size_t(r * l.char_height + y) * l.width + std::size_t(c) * cw;
        for (int x = 0; x < 8; ++x) px[x] = (bits & (0x80 >> x)) ? fgc : bgc;
        // The ninth column repeats the eighth for the line-drawing characters.
        if (cw == 9) px[8] = (cursor_row || (wide && (bits & 1))) ? fgc : bgc;
      }
    }
  }
}

}  // namespace
}  // namespace vga

void VgaScanOut(Frame& frame) {
  using namespace vga;
  State& s = S();
  // Cleared first, so afterwards it holds exactly the blocks this frame read; a blank or empty
  // screen marks none.
  s.scanned_blocks.fill(0);
  if (s.vram.empty()) {
    frame.width = frame.height = 0;
    frame.rgb.clear();
    return;
  }
  Layout l = Measure(s);
  frame.width = l.width;
  frame.height = l.height;
  frame.rgb.resize(std::size_t(l.width) * l.height);
  u32 pal[256];
  BuildPalette(s, pal);
  // Sequencer 1 bit 5 turns the screen off, showing black; a cleared palette address source shows
  // the border colour from attribute 11h.
  if ((s.seq[1] & 0x20) || !s.attr_pas) {
    // Screen off shows black; a cleared palette address source the border.
    u32 blank = (s.seq[1] & 0x20) ? 0 : pal[s.attr[0x11]];
    std::fill(frame.rgb.begin(), frame.rgb.end(), blank);
    return;
  }
  switch (l.kind) {
    case Kind::kText: RenderText(s, l, pal, frame.rgb.data()); break;
    case Kind::kGraphics256: Render256(s, l, pal, frame.rgb.data()); break;
    case Kind::kVesa: RenderVesa(s, l, pal, frame.rgb.data()); break;
  }
}

Frame VgaScanOut() {
  Frame f;
  VgaScanOut(f);
  return f;
}

}  // namespace vpc
