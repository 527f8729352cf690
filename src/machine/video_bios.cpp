// The video BIOS (int 10h): mode sets of the 80x25 text mode and mode 13h,
// the text services (cursor, scroll, write character, teletype), refresh
// on/off, display combination, and the VESA functions (vesa.cpp).
#include <algorithm>
#include <cstring>

#include "machine/bios.h"
#include "machine/memory.h"
#include "machine/retrace.h"
#include "machine/vga.h"
#include "machine/vga_internal.h"

namespace vpc::vga {
namespace {

struct ModeRegisters {
  u8 misc;
  u8 seq[5];
  u8 crtc[25];
  u8 gc[9];
  u8 attr[21];
};

// 80x25 colour text, 9-dot characters 16 lines high, 400 lines at 70 Hz.
constexpr ModeRegisters kTextRegs = {
    0x67,
    {0x03, 0x00, 0x03, 0x00, 0x02},
    {0x5F, 0x4F, 0x50, 0x82, 0x55, 0x81, 0xBF, 0x1F, 0x00, 0x4F, 0x0D, 0x0E, 0x00,
     0x00, 0x00, 0x00, 0x9C, 0x8E, 0x8F, 0x28, 0x1F, 0x96, 0xB9, 0xA3, 0xFF},
    {0x00, 0x00, 0x00, 0x00, 0x00, 0x10, 0x0E, 0x00, 0xFF},
    {0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x14, 0x07, 0x38, 0x39, 0x3A,
     0x3B, 0x3C, 0x3D, 0x3E, 0x3F, 0x0C, 0x00, 0x0F, 0x08, 0x00},
};

// 320x200 in 256 colours, chain-4, each line scanned twice.
constexpr ModeRegisters kMode13Regs = {
    0x63,
    {0x03, 0x01, 0x0F, 0x00, 0x0E},
    {0x5F, 0x4F, 0x50, 0x82, 0x54, 0x80, 0xBF, 0x1F, 0x00, 0x41, 0x00, 0x00, 0x00,
     0x00, 0x00, 0x00, 0x9C, 0x8E, 0x8F, 0x28, 0x40, 0x96, 0xB9, 0xA3, 0xFF},
    {0x00, 0x00, 0x00, 0x00, 0x00, 0x40, 0x05, 0x0F, 0xFF},
    {0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09, 0x0A,
     0x0B, 0x0C, 0x0D, 0x0E, 0x0F, 0x41, 0x00, 0x0F, 0x00, 0x00},
};

constexpr u32 kTextPageSize = 0x1000;

// BIOS data area fields of the video BIOS.
constexpr u32 kBdaMode = 0x49;
constexpr u32 kBdaColumns = 0x4A;
constexpr u32 kBdaPageSize = 0x4C;
constexpr u32 kBdaPageOffset = 0x4E;
constexpr u32 kBdaCursor = 0x50;  // 8 pages of (column, row)
constexpr u32 kBdaCursorShape = 0x60;
constexpr u32 kBdaActivePage = 0x62;
constexpr u32 kBdaRows = 0x84;
constexpr u32 kBdaCharHeight = 0x85;

using Rgb = std::array<u8, 3>;

// The 256-colour palette loaded with mode 13h: the 16 standard colours, a
// grey ramp, then 24 hues at three saturations and three intensities, and
// black at the end.
void LoadDefault256(State& s) {
  for (int i = 0; i < 16; ++i) {
    u8 hi = (i & 8) ? 0x15 : 0;
    s.dac[i] = {u8(((i & 4) ? 0x2A : 0) + hi), u8(((i & 2) ? 0x2A : 0) + hi), u8(((i & 1) ? 0x2A : 0) + hi)};
  }
  s.dac[6] = {0x2A, 0x15, 0x00};  // brown
  constexpr u8 kGrey[16] = {0, 5, 8, 11, 14, 17, 20, 24, 28, 32, 36, 40, 45, 50, 56, 63};
  for (int i = 0; i < 16; ++i) s.dac[16 + i] = {kGrey[i], kGrey[i], kGrey[i]};
  // Ramps from the low to the high level of a component: 5 steps each.
  constexpr u8 kRamps[3][3][5] = {
      {{0, 16, 31, 47, 63}, {31, 39, 47, 55, 63}, {45, 49, 54, 58, 63}},
      {{0, 7, 14, 21, 28}, {14, 17, 21, 24, 28}, {20, 22, 24, 26, 28}},
      {{0, 4, 8, 12, 16}, {8, 10, 12, 14, 16}, {11, 12, 13, 15, 16}},
  };
  int n = 32;
  for (int intensity = 0; intensity < 3; ++intensity) {
    for (int sat = 0; sat < 3; ++sat) {
      const u8* r = kRamps[intensity][sat];
      const u8 lo = r[0], hi = r[4];
      // Around the colour circle from blue: red rises, blue falls, green
      // rises, red falls, blue rises, green falls.
      for (int k = 0; k < 24; ++k) {
        int seg = k / 4, step = k % 4;
        Rgb c{};
        switch (seg) {
          case 0: c = {r[step], lo, hi}; break;
          case 1: c = {hi, lo, r[4 - step]}; break;
          case 2: c = {hi, r[step], lo}; break;
          case 3: c = {r[4 - step], hi, lo}; break;
          case 4: c = {lo, hi, r[step]}; break;
          default: c = {lo, r[4 - step], hi}; break;
        }
        s.dac[n++] = c;
      }
    }
  }
  for (; n < 256; ++n) s.dac[n] = {0, 0, 0};
}

// The 64 colours of the 16-colour modes: bits 0..2 give blue, green and red
// at two thirds, bits 3..5 at one third.
void LoadDefault64(State& s) {
  for (int i = 0; i < 64; ++i) {
    auto level = [i](int hi_bit, int lo_bit) { return u8(((i >> hi_bit) & 1) * 42 + ((i >> lo_bit) & 1) * 21); };
    s.dac[i] = {level(2, 5), level(1, 4), level(0, 3)};
  }
}

void GetCursor(int page, int* row, int* col) {
  *col = PeekByte(kBiosSeg, kBdaCursor + 2 * u32(page));
  *row = PeekByte(kBiosSeg, kBdaCursor + 2 * u32(page) + 1);
}

void SetCursor(int page, int row, int col) {
  PokeByte(kBiosSeg, kBdaCursor + 2 * u32(page), u8(col));
  PokeByte(kBiosSeg, kBdaCursor + 2 * u32(page) + 1, u8(row));
  if (page == PeekByte(kBiosSeg, kBdaActivePage)) {
    u32 cell = u32(page) * kTextPageSize / 2 + u32(row) * TextColumns() + u32(col);
    S().crtc[0x0E] = u8(cell >> 8);
    S().crtc[0x0F] = u8(cell);
  }
}

u32 CellOffset(int page, int row, int col) {
  return u32(page) * kTextPageSize + (u32(row) * TextColumns() + u32(col)) * 2;
}

// Moves the rectangle's rows up by `lines` (0 or more than its height
// clears it) and fills the rows that come free with blanks of `attr`.
void ScrollUp(int page, int lines, u8 attr, int top, int left, int bottom, int right) {
  int cols = TextColumns();
  bottom = std::min(bottom, kTextRows - 1);
  right = std::min(right, cols - 1);
  if (top > bottom || left > right) return;
  if (page == 0) ConsoleRowsWillScroll(top, left, bottom, right, lines);
  int height = bottom - top + 1;
  if (lines == 0 || lines > height) lines = height;
  for (int row = top; row <= bottom; ++row) {
    int from = row + lines;
    for (int col = left; col <= right; ++col) {
      u16 cell = from <= bottom ? PeekWord(kTextSeg, CellOffset(page, from, col)) : u16(0x20 | (attr << 8));
      PokeWord(kTextSeg, CellOffset(page, row, col), cell);
    }
  }
  // A row still runs on into the next when both moved up together over the
  // whole width; the row above the rectangle no longer runs on into it.
  u32& runs_on = S().text_runs_on[page & 7];
  const bool whole_width = left == 0 && right == cols - 1;
  for (int row = std::max(top - 1, 0); row <= bottom; ++row) {
    const bool kept = whole_width && row >= top && row + lines < bottom && (runs_on >> (row + lines) & 1);
    runs_on = kept ? runs_on | 1u << row : runs_on & ~(1u << row);
  }
}

void Teletype(int page, u8 ch) {
  int row, col;
  GetCursor(page, &row, &col);
  int cols = TextColumns();
  u32& runs_on = S().text_runs_on[page & 7];
  u8& wrap_pending = S().text_wrap_pending;
  const u8 page_bit = u8(1u << (page & 7));
  if (ch == 0x07) return;  // bell: the virtual PC has no beep here
  const bool wrapped = wrap_pending & page_bit;
  wrap_pending &= u8(~page_bit);
  switch (ch) {
    case 0x08:
      if (col > 0) --col;
      break;
    case 0x0D: col = 0; break;
    case 0x0A:
      if (page == 0 && TextMode()) ConsoleLineBreak(row, wrapped);
      ++row;
      break;
    default:
      if (TextMode() && row < kTextRows && col < cols) {
        // The row before goes on in this one when the character before ran
        // off its end. A character in the row's last cell ends the line
        // there unless the next one runs on; text added anywhere else in the
        // row leaves its line whole.
        if (page == 0) ConsoleCellsWillChange(row, col, 1, ch);
        if (col == cols - 1) runs_on &= ~(1u << row);
        if (wrapped && col == 0 && row > 0) runs_on |= 1u << (row - 1);
        PokeByte(kTextSeg, CellOffset(page, row, col), ch);
        if (page == 0) ConsoleCharWritten(row);
      }
      if (++col >= cols) {
        col = 0;
        ++row;
        if (TextMode()) wrap_pending |= page_bit;
      }
      break;
  }
  if (col >= cols) col = cols - 1;
  if (row >= kTextRows) {
    row = kTextRows - 1;
    if (TextMode()) {
      // The new line takes the attribute of the cell at the cursor.
      u8 attr = PeekByte(kTextSeg, CellOffset(page, row, col) + 1);
      ScrollUp(page, 1, attr, 0, 0, kTextRows - 1, cols - 1);
    }
  }
  SetCursor(page, row, col);
}

void SetMode(Regs& r) {
  u8 mode = r.al() & 0x7F;
  SetStandardMode(mode, r.al() & 0x80);
}

}  // namespace

bool TextMode() { return S().mode == kModeText; }

int TextColumns() {
  const int columns = PeekWord(kBiosSeg, kBdaColumns);
  return columns > 0 ? columns : 80;
}

char TextChar(int row, int column) { return char(PeekByte(kTextSeg, CellOffset(0, row, column))); }

std::string TextRow(int row) {
  std::string text(std::size_t(TextColumns()), ' ');
  for (std::size_t column = 0; column < text.size(); ++column) text[column] = TextChar(row, int(column));
  return text;
}

std::vector<TextLine> TextLines(const std::array<std::string, kTextRows>& rows, u32 runs_on, int first, int last) {
  std::vector<TextLine> lines;
  first = std::max(first, 0);
  last = std::min(last, kTextRows - 1);
  for (int row = first; row <= last; ++row) {
    TextLine line{row, row, rows[std::size_t(row)]};
    // A row the text ran on from is joined whole with the next, blanks and
    // all, so that a word or a number cut by the screen's edge stays one.
    while (line.last < last && (runs_on >> line.last & 1)) line.cp437 += rows[std::size_t(++line.last)];
    while (!line.cp437.empty() && (line.cp437.back() == ' ' || line.cp437.back() == '\0')) line.cp437.pop_back();
    row = line.last;
    lines.push_back(std::move(line));
  }
  return lines;
}

std::string TerminalLines(const std::vector<TextLine>& lines) {
  std::string text;
  std::size_t blank_lines = 0;
  for (const TextLine& line : lines) {
    if (line.cp437.empty()) {
      ++blank_lines;
      continue;
    }
    if (!text.empty()) text.append(blank_lines + 1, '\n');
    blank_lines = 0;
    text += Cp437ToUtf8(line.cp437);
  }
  return text;
}

bool SetStandardMode(u8 mode, bool keep_memory) {
  const ModeRegisters* m = mode == kModeText ? &kTextRegs : mode == kMode13 ? &kMode13Regs : nullptr;
  if (!m) return false;
  ConsoleScreenWillClear();
  State& s = S();
  s.mode = mode;
  s.vesa_active = false;
  s.vesa_bank = 0;
  s.vesa_bpl = 640;
  s.vesa_start = 0;
  s.misc = m->misc;
  s.seq.fill(0);
  s.crtc.fill(0);
  s.gc.fill(0);
  s.attr.fill(0);
  std::copy(std::begin(m->seq), std::end(m->seq), s.seq.begin());
  std::copy(std::begin(m->crtc), std::end(m->crtc), s.crtc.begin());
  std::copy(std::begin(m->gc), std::end(m->gc), s.gc.begin());
  std::copy(std::begin(m->attr), std::end(m->attr), s.attr.begin());
  s.seq_index = s.gc_index = s.crtc_index = 0;
  s.attr_index = 0;
  s.attr_pas = true;
  s.attr_index_next = true;
  s.latch = 0;
  UpdateWritePath();

  LoadDefault256(s);
  if (mode == kModeText) LoadDefault64(s);
  s.pel_mask = 0xFF;
  s.dac_write = s.dac_write_part = s.dac_read = s.dac_read_part = 0;
  s.dac_reading = false;

  s.text_runs_on.fill(0);
  s.text_wrap_pending = 0;
  if (!keep_memory) {
    std::fill(s.vram.begin(), s.vram.begin() + 4 * 0x10000, u8(0));
    if (mode == kModeText)
      for (u32 off = 0; off < 0x8000; off += 2) PokeWord(kTextSeg, off, 0x0720);
  }

  PokeByte(kBiosSeg, kBdaMode, mode);
  PokeWord(kBiosSeg, kBdaColumns, mode == kModeText ? 80 : 40);
  PokeWord(kBiosSeg, kBdaPageSize, mode == kModeText ? 0x1000 : 0xFA00);
  PokeWord(kBiosSeg, kBdaPageOffset, 0);
  for (u32 i = 0; i < 16; ++i) PokeByte(kBiosSeg, kBdaCursor + i, 0);
  PokeWord(kBiosSeg, kBdaCursorShape, u16((m->crtc[0x0A] << 8) | m->crtc[0x0B]));
  PokeByte(kBiosSeg, kBdaActivePage, 0);
  PokeWord(kBiosSeg, kBdaCrtcPort, 0x03D4);
  PokeByte(kBiosSeg, kBdaRows, kTextRows - 1);
  PokeByte(kBiosSeg, kBdaCharHeight, mode == kModeText ? 16 : 8);

  SetRefresh(kFrame70Hz, kRetraceTwoLines70);
  LatchDisplay();
  return true;
}

namespace {

void VideoBiosCall(Regs& r) {
  int page = r.bh() & 7;
  switch (r.ah()) {
    case 0x00: SetMode(r); return;
    case 0x02:
      S().text_wrap_pending &= u8(~(1u << page));  // the text goes on elsewhere
      SetCursor(page, r.dh(), r.dl());
      return;
    case 0x03: {
      int row, col;
      GetCursor(page, &row, &col);
      r.set_dh(u8(row));
      r.set_dl(u8(col));
      r.set_cx(PeekWord(kBiosSeg, kBdaCursorShape));
      r.set_ax(0);
      return;
    }
    case 0x06: {
      const int active = PeekByte(kBiosSeg, kBdaActivePage) & 7;
      S().text_wrap_pending &= u8(~(1u << active));  // the text before moved away from the cursor
      if (TextMode()) ScrollUp(active, r.al(), r.bh(), r.ch(), r.cl(), r.dh(), r.dl());
      return;
    }
    case 0x09: {
      if (!TextMode()) return;
      int row, col;
      GetCursor(page, &row, &col);
      if (page == 0) ConsoleCellsWillChange(row, col, r.cx(), r.al());
      u32 cell = u32(row) * TextColumns() + u32(col);
      u32 end = std::min<u32>(cell + r.cx(), u32(kTextRows) * TextColumns());
      for (; cell < end; ++cell) PokeWord(kTextSeg, u32(page) * kTextPageSize + cell * 2, u16(r.al() | (r.bl() << 8)));
      return;
    }
    case 0x0E: Teletype(page, r.al()); return;
    case 0x0F:
      r.set_al(PeekByte(kBiosSeg, kBdaMode));
      r.set_ah(u8(TextColumns()));
      r.set_bh(PeekByte(kBiosSeg, kBdaActivePage));
      return;
    case 0x12:
      if (r.bl() == 0x36) {  // video refresh: AL 0 on, 1 off
        if (r.al() == 0) S().seq[1] &= u8(~0x20);
        else if (r.al() == 1) S().seq[1] |= 0x20;
        else return;
        r.set_al(0x12);
      }
      return;
    case 0x1A:
      if (r.al() == 0x00) {  // display combination: VGA with colour display
        r.set_al(0x1A);
        r.set_bx(0x0008);
      } else if (r.al() == 0x01) {
        r.set_al(0x1A);
      }
      return;
    case 0x4F:
      if (S().vesa_present) VesaBios(r);
      return;
    default: return;
  }
}

}  // namespace

// Every call may change the picture, some of them (the VESA display start
// taken at a retrace) after a retrace has passed within the call.
void VideoBiosHandler(Regs& r) {
  ++S().picture_version;
  VideoBiosCall(r);
  ++S().picture_version;
}

}  // namespace vpc::vga

namespace vpc {

std::string TextScreenLines(int first, int last) {
  if (!vga::TextMode()) return "";
  std::array<std::string, vga::kTextRows> rows;
  for (int row = 0; row < vga::kTextRows; ++row) rows[std::size_t(row)] = vga::TextRow(row);
  return vga::TerminalLines(vga::TextLines(rows, vga::S().text_runs_on[0], first, last));
}

}  // namespace vpc
