// The VESA BIOS extension (int 10h AH = 4Fh), version 1.2, with one mode:
// 101h, 640x480 in 256 colours, packed 8-bit in 1 MB of video memory seen
// through a 64 KB window at A000h positioned in 64 KB steps.
#include <algorithm>

#include "machine/memory.h"
#include "machine/ports.h"
#include "machine/retrace.h"
#include "machine/vga_internal.h"

namespace vpc::vga {
namespace {

constexpr u16 kRomSeg = 0xC000;  // video BIOS area
constexpr u16 kRomOem = 0x0100;
constexpr u16 kRomModes = 0x0120;
constexpr char kOemName[] = "VELDO VGA";

constexpr u16 kOk = 0x004F;
constexpr u16 kFailed = 0x014F;

constexpr u32 kInfoSize = 256;

// The buffer at ES:DI must lie wholly in conventional memory.
bool BufferOk(const Regs& r, u32* linear) {
  *linear = (u32(r.es) << 4) + u16(r.edi);
  return *linear + kInfoSize <= 0xA0000;
}

void Fill(u32 linear, u8 value, u32 count) {
  for (u32 i = 0; i < count; ++i) WriteLinear(linear + i, value);
}
void Put16(u32 linear, u16 v) {
  WriteLinear(linear, u8(v));
  WriteLinear(linear + 1, u8(v >> 8));
}

// 4F00h: controller information.
void ControllerInfo(Regs& r) {
  u32 a;
  if (!BufferOk(r, &a)) return r.set_ax(kFailed);
  Fill(a, 0, kInfoSize);
  WriteLinear(a + 0, 'V');
  WriteLinear(a + 1, 'E');
  WriteLinear(a + 2, 'S');
  WriteLinear(a + 3, 'A');
  Put16(a + 4, 0x0102);   // version 1.2
  Put16(a + 6, kRomOem);  // OEM string, far pointer
  Put16(a + 8, kRomSeg);
  Put16(a + 14, kRomModes);  // mode list, far pointer
  Put16(a + 16, kRomSeg);
  Put16(a + 18, u16(kVramSize >> 16));  // memory in 64 KB blocks
  r.set_ax(kOk);
}

// 4F01h: mode information of mode 101h.
void ModeInfo(Regs& r) {
  u32 a;
  if ((r.cx() & 0x1FF) != kModeVesa || !BufferOk(r, &a)) return r.set_ax(kFailed);
  Fill(a, 0, kInfoSize);
  Put16(a + 0, 0x001B);      // supported, extended information, colour, graphics
  WriteLinear(a + 2, 0x07);  // window A: present, readable, writable
  WriteLinear(a + 3, 0x00);  // no window B
  Put16(a + 4, 64);          // granularity in KB
  Put16(a + 6, 64);          // window size in KB
  Put16(a + 8, 0xA000);      // window A segment
  Put16(a + 10, 0x0000);     // window B segment
  Put16(a + 16, 640);        // bytes per scan line
  Put16(a + 18, 640);
  Put16(a + 20, 480);
  WriteLinear(a + 22, 8);  // character cell
  WriteLinear(a + 23, 16);
  WriteLinear(a + 24, 1);                                // planes
  WriteLinear(a + 25, 8);                                // bits per pixel
  WriteLinear(a + 26, 1);                                // banks
  WriteLinear(a + 27, 4);                                // packed pixel
  WriteLinear(a + 28, 0);                                // bank size
  WriteLinear(a + 29, u8(kVramSize / (640 * 480) - 1));  // further image pages
  WriteLinear(a + 30, 1);
  r.set_ax(kOk);
}

void SetVesaMode(bool keep_memory) {
  SetStandardMode(kMode13, keep_memory);  // the 256-colour register set and palette
  State& s = S();
  s.mode = kModeVesa;
  s.vesa_active = true;
  s.vesa_bank = 0;
  s.vesa_bpl = 640;
  s.vesa_start = 0;
  if (!keep_memory) std::fill(s.vram.begin(), s.vram.end(), u8(0));
  SetRefresh(kFrame60Hz, kRetraceTwoLines70);
  LatchDisplay();
}

// 4F02h.
void SetMode(Regs& r) {
  u16 mode = r.bx() & 0x1FF;
  bool keep = r.bx() & 0x8000;
  bool ok = false;
  if (r.bx() & 0x4000) ok = false;  // no linear frame buffer
  else if (mode == kModeVesa) SetVesaMode(keep), ok = true;
  else if (mode < 0x100) ok = SetStandardMode(u8(mode), keep);
  r.set_ax(ok ? kOk : kFailed);
}

// 4F05h: window A positioning, BH 0 set, 1 get.
void Window(Regs& r) {
  State& s = S();
  if (r.bl() != 0) return r.set_ax(kFailed);  // only window A exists
  if (r.bh() == 0) s.vesa_bank = r.dx();
  else if (r.bh() == 1) r.set_dx(u16(s.vesa_bank));
  else return r.set_ax(kFailed);
  r.set_ax(kOk);
}

// 4F06h: logical scan-line length, BL 0 set in pixels, 1 get.
void ScanLineLength(Regs& r) {
  State& s = S();
  if (!s.vesa_active) return r.set_ax(kFailed);
  if (r.bl() == 0) {
    if (r.cx() < 640 || u32(r.cx()) * 480 > kVramSize) return r.set_ax(kFailed);
    s.vesa_bpl = r.cx();
  } else if (r.bl() != 1) {
    return r.set_ax(kFailed);
  }
  r.set_bx(u16(s.vesa_bpl));
  r.set_cx(u16(s.vesa_bpl));
  r.set_dx(u16(std::min<u32>(kVramSize / s.vesa_bpl, 0xFFFF)));
  r.set_ax(kOk);
}

// 4F07h: display start, BL 0 set, 80h set during the vertical retrace, 1 get.
void DisplayStart(Regs& r) {
  State& s = S();
  if (!s.vesa_active) return r.set_ax(kFailed);
  if (r.bl() == 0x00 || r.bl() == 0x80) {
    u32 start = u32(r.dx()) * s.vesa_bpl + r.cx();
    if (r.bl() == 0x80) {
      while (inp(0x3DA) & 0x08) {}
      while (!(inp(0x3DA) & 0x08)) {}
      s.vesa_start = start;
      s.shown_vesa_start = start;  // taken within this retrace
    } else {
      s.vesa_start = start;
    }
  } else if (r.bl() == 0x01) {
    r.set_bh(0);
    r.set_cx(u16(s.vesa_start % s.vesa_bpl));
    r.set_dx(u16(s.vesa_start / s.vesa_bpl));
  } else {
    return r.set_ax(kFailed);
  }
  r.set_ax(kOk);
}

}  // namespace

void VesaRomSetup() {
  for (u32 i = 0; i < sizeof kOemName; ++i) PokeByte(kRomSeg, kRomOem + i, u8(kOemName[i]));
  PokeWord(kRomSeg, kRomModes, kModeVesa);
  PokeWord(kRomSeg, kRomModes + 2, 0xFFFF);
}

void VesaBios(Regs& r) {
  switch (r.al()) {
    case 0x00: ControllerInfo(r); return;
    case 0x01: ModeInfo(r); return;
    case 0x02: SetMode(r); return;
    case 0x03:
      r.set_bx(S().mode);
      r.set_ax(kOk);
      return;
    case 0x05: Window(r); return;
    case 0x06: ScanLineLength(r); return;
    case 0x07: DisplayStart(r); return;
    default: return;  // not supported: AL stays other than 4Fh
  }
}

}  // namespace vpc::vga
