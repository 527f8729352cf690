// The VGA's registers, its video memory behind the A000h window, and the
// adapter's switch-on.
#include "machine/vga.h"

#include <bit>
#include <cstring>
#include <map>
#include <memory>

#include "machine/devices.h"
#include "machine/memory.h"
#include "machine/ports.h"
#include "machine/retrace.h"
#include "machine/vga_internal.h"

namespace vpc {
namespace vga {
namespace {

// The latch word is copied with memcpy from four consecutive plane bytes, so plane 0 lands in the
// low byte only on a little-endian host.
static_assert(std::endian::native == std::endian::little, "the latch word assumes a little-endian host");

// The byte that each plane occupies in the 32-bit latch word.
constexpr u32 kPlaneBytes[4] = {0x000000FFu, 0x0000FF00u, 0x00FF0000u, 0xFF000000u};

// Turns a 4-bit plane mask into a byte mask over the latch word: 0101b gives 00FF00FFh.
u32 Expand(u8 plane_bits) {
  u32 m = 0;
  for (int p = 0; p < 4; ++p)
    if (plane_bits & (1 << p)) m |= kPlaneBytes[p];
  return m;
}

// Rotates right by count; for count 0 both shifts are 0, so v comes back unchanged. For example,
// Rotate(81h, 1) gives C0h.
u8 Rotate(u8 v, int count) { return u8((v >> count) | (v << ((8 - count) & 7))); }

u8 Alu(u8 value, u8 latch, int function) {
  switch (function) {
    case 1: return value & latch;
    case 2: return value | latch;
    case 3: return value ^ latch;
    default: return value;
  }
}

class Vga : public PortDevice, public VideoWindow {
 public:
  State s;

  u8 In(u16 port) override;
  void Out(u16 port, u8 value) override;

  // Offsets above 0xFFFF read 0. Video memory is interleaved, with plane p of address a at a * 4 +
  // p. Each planar read loads all four latches. With chain4, offset 1235h reads plane 1 of address
  // 1234h, that is vram[48D1h].
  u8 ReadWindow(u32 offset) override {
    if (offset > 0xFFFF) return 0;
    if (s.vesa_active) {
      u32 a = s.vesa_bank * 0x10000u + offset;
      return a < kVramSize ? s.vram[a] : 0;
    }
    u32 addr = s.chain4 ? (offset & ~3u) : offset;
    std::memcpy(&s.latch, &s.vram[addr * 4], 4);
    if (s.gc[5] & 0x08) return ColourCompare();
    int plane = s.chain4 ? int(offset & 3) : (s.gc[4] & 3);
    return u8(s.latch >> (8 * plane));
  }

  // Only the plane bytes selected by the map mask (narrowed to one plane under chain4) take the
  // new data; the others keep their contents. The simple path copies the value into all four
  // bytes.
  void WriteWindow(u32 offset, u8 value) override {
    if (offset > 0xFFFF) return;
    if (s.vesa_active) {
      u32 a = s.vesa_bank * 0x10000u + offset;
      if (a < kVramSize) {
        s.vram[a] = value;
        TouchPicture(a);
      }
      return;
    }
    u32 addr = offset;
    u32 mask = s.plane_mask32;
    if (s.chain4) {
      addr = offset & ~3u;
      mask &= kPlaneBytes[offset & 3];
    }
    u8* p = &s.vram[addr * 4];
    u32 cur;
    std::memcpy(&cur, p, 4);
    u32 data = s.simple_write ? value * 0x01010101u : WriteData(value);
    cur = (cur & ~mask) | (data & mask);
    std::memcpy(p, &cur, 4);
    TouchPicture(addr * 4);
  }

 private:
  // The version moves only if scanned_blocks marks the written block, so writes outside what was
  // shown don't force a new scan-out.
  void TouchPicture(u32 vram_address) {
    if (s.scanned_blocks[vram_address / kPictureBlock]) ++s.picture_version;
  }

  // A register write that may change what the scan-out shows.
  template <typename T>
  void SetPictureRegister(T& reg, T value) {
    // Writing the value a register already holds leaves the picture version alone.
    if (reg != value) ++s.picture_version;
    reg = value;
  }

  // The four plane bytes the graphics controller makes of a CPU byte in write
  // modes 1..3 and in write mode 0 with rotate, set/reset, function or mask.
  u32 WriteData(u8 value) const {
    // Write mode 1 stores the latches as read. In mode 2, bit p of the value fills plane p. Mode 3
    // uses set/reset for every plane and ANDs the rotated value into the bit mask. Mode 0 takes
    // set/reset only for planes enabled in register 1. Bits outside the bit mask come from the
    // latch.
    int mode = s.gc[5] & 3;
    if (mode == 1) return s.latch;
    int function = (s.gc[3] >> 3) & 3;
    u8 bit_mask = s.gc[8];
    u8 rotated = Rotate(value, s.gc[3] & 7);
    if (mode == 3) {
      bit_mask &= rotated;
    }
    u32 out = 0;
    for (int p = 0; p < 4; ++p) {
      u8 latch = u8(s.latch >> (8 * p));
      u8 v;
      if (mode == 2) v = (value & (1 << p)) ? 0xFF : 0x00;
      else if (mode == 3 || (s.gc[1] & (1 << p))) v = (s.gc[0] & (1 << p)) ? 0xFF : 0x00;
      else v = rotated;
      v = Alu(v, latch, function);
      v = u8((v & bit_mask) | (latch & ~bit_mask));
      out |= u32(v) << (8 * p);
    }
    return out;
  }

  // Read mode 1: a bit is set where the planes not ignored by the colour
  // don't care register match the colour compare register.
  u8 ColourCompare() const {
    // For example, with 0Fh in register 7 and 05h in register 2, a bit is set where planes 0 and 2
    // are 1 and planes 1 and 3 are 0. If every plane is ignored, the result is FFh.
    u8 result = 0xFF;
    for (int p = 0; p < 4; ++p) {
      if (!(s.gc[7] & (1 << p))) continue;
      u8 plane = u8(s.latch >> (8 * p));
      u8 want = (s.gc[2] & (1 << p)) ? 0xFF : 0x00;
      result &= u8(~(plane ^ want));
    }
    return result;
  }
};

Vga g_vga;

// A 3C9h read steps through red, green and blue of one entry before moving to the next. A 3DAh
// read also resets the attribute flip-flop, so the next 3C0h write is an index; during retrace
// both status bits read as set.
u8 Vga::In(u16 port) {
  switch (port) {
    case 0x3C0: return u8(s.attr_index | (s.attr_pas ? 0x20 : 0));
    case 0x3C1: return s.attr[s.attr_index & 0x1F];
    case 0x3C2: return 0x00;  // input status 0
    case 0x3C4: return s.seq_index;
    case 0x3C5: return s.seq[s.seq_index & 7];
    case 0x3C6: return s.pel_mask;
    case 0x3C7: return s.dac_reading ? 0x03 : 0x00;
    case 0x3C8: return s.dac_write;
    case 0x3C9: {
      u8 v = s.dac[s.dac_read][s.dac_read_part];
      if (++s.dac_read_part == 3) {
        s.dac_read_part = 0;
        ++s.dac_read;
      }
      return v;
    }
    case 0x3CA: return 0x00;  // feature control
    case 0x3CC: return s.misc;
    case 0x3CE: return s.gc_index;
    case 0x3CF: return s.gc[s.gc_index & 0x0F];
    case 0x3D4: return s.crtc_index;
    case 0x3D5: return s.crtc[s.crtc_index & 0x3F];
    case 0x3DA: {
      // Input status 1: bit 3 vertical retrace, bit 0 display disabled.
      s.attr_index_next = true;
      bool retrace = InVerticalRetrace();
      return retrace ? 0x09 : 0x00;
    }
    default: return 0xFF;
  }
}

// The graphics controller, the map mask and the index registers only steer
// the CPU's access to video memory; the other registers shape the picture.
void Vga::Out(u16 port, u8 v) {
  // Each 3C0h write toggles between index and data, and attribute data past index 14h is dropped.
  // Sequencer and graphics writes recompute the write path because the map mask, chain4 and write
  // modes live there. 3C7h and 3C8h restart at the red component.
  switch (port) {
    case 0x3C0:
      if (s.attr_index_next) {
        s.attr_index = v & 0x1F;
        SetPictureRegister(s.attr_pas, bool(v & 0x20));
      } else if (s.attr_index < 0x15) {
        SetPictureRegister(s.attr[s.attr_index], v);
      }
      s.attr_index_next = !s.attr_index_next;
      return;
    case 0x3C2: SetPictureRegister(s.misc, v); return;
    case 0x3C4: s.seq_index = v; return;
    case 0x3C5:
      if ((s.seq_index & 7) == 2) s.seq[2] = v;
      else SetPictureRegister(s.seq[s.seq_index & 7], v);
      UpdateWritePath();
      return;
    case 0x3C6: SetPictureRegister(s.pel_mask, v); return;
    case 0x3C7:
      s.dac_read = v;
      s.dac_read_part = 0;
      s.dac_reading = true;
      return;
    case 0x3C8:
      s.dac_write = v;
      s.dac_write_part = 0;
      s.dac_reading = false;
      return;
    case 0x3C9:
      SetPictureRegister(s.dac[s.dac_write][s.dac_write_part], u8(v & 0x3F));  // 6-bit DAC
      if (++s.dac_write_part == 3) {
        s.dac_write_part = 0;
        ++s.dac_write;
      }
      return;
    case 0x3CE: s.gc_index = v; return;
    case 0x3CF:
      s.gc[s.gc_index & 0x0F] = v;
      UpdateWritePath();
      return;
    case 0x3D4: s.crtc_index = v; return;
    case 0x3D5: {
      u8 i = s.crtc_index & 0x3F;
      // Protect bit (11h bit 7): registers 0..7 are read-only except the
      // line compare bit 8 in the overflow register.
      if (i <= 7 && (s.crtc[0x11] & 0x80)) {
        if (i == 7) SetPictureRegister(s.crtc[7], u8((s.crtc[7] & ~0x10) | (v & 0x10)));
        return;
      }
      SetPictureRegister(s.crtc[i], v);
      return;
    }
    default: return;  // 3C3h, 3CAh/3DAh feature control: nothing to do
  }
}

// The display values are latched first, so anything reacting to ConsoleScreenShown sees what this
// retrace shows.
void OnRetraceStart() {
  LatchDisplay();
  ConsoleScreenShown();
}

// Fonts are read once per path for the life of the process.
struct FontCacheEntry {
  std::unique_ptr<TextFont> font;
  std::string error;
};
std::map<std::string, FontCacheEntry>& FontCache() {
  static std::map<std::string, FontCacheEntry> cache;
  return cache;
}
// Failed loads are cached with their message, so a bad path is not read again. Nodes of std::map
// don't move, and each font is heap-allocated, so the reference and the font pointer stay valid
// for the life of the process.
const FontCacheEntry& CachedFont(const std::string& path) {
  auto& cache = FontCache();
  auto it = cache.find(path);
  if (it != cache.end()) return it->second;
  FontCacheEntry e;
  auto font = std::make_unique<TextFont>();
  if (LoadTextFont(path, font.get(), &e.error)) e.font = std::move(font);
  return cache.emplace(path, std::move(e)).first->second;
}

}  // namespace

State& S() { return g_vga.s; }

// simple_write holds when write mode is 0, there is no rotate or function, no set/reset is enabled
// and the bit mask is FFh; WriteData would then give the value in every plane byte. The function
// must run after any change to these registers, the map mask or chain4.
void UpdateWritePath() {
  State& s = g_vga.s;
  s.chain4 = s.seq[4] & 0x08;
  s.plane_mask32 = Expand(s.seq[2] & 0x0F);
  s.simple_write = (s.gc[5] & 3) == 0 && (s.gc[3] == 0) && (s.gc[1] & 0x0F) == 0 && s.gc[8] == 0xFF;
}

// CRTC 0Ch is the high byte and 0Dh the low byte of the start: 12h and 34h give 1234h.
void LatchDisplay() {
  State& s = g_vga.s;
  const u16 start = u16((s.crtc[0x0C] << 8) | s.crtc[0x0D]);
  if (start != s.shown_start || s.attr[0x13] != s.shown_pel || s.vesa_start != s.shown_vesa_start) ++s.picture_version;
  s.shown_start = start;
  s.shown_pel = s.attr[0x13];
  s.shown_vesa_start = s.vesa_start;
}

// The font is loaded on first use. If the configured path fails, the process-wide built-in font is
// used.
const TextFont* CurrentFont() {
  State& s = g_vga.s;
  if (!s.font_tried) {
    s.font_tried = true;
    const FontCacheEntry& e = CachedFont(s.font_path);
    s.font = e.font.get();
    if (!s.font) {  // no console font installed: the built-in one
      static const TextFont built_in = BuiltInTextFont();
      s.font = &built_in;
    }
  }
  return s.font;
}

}  // namespace vga

// State is rebuilt from defaults, but the vram storage moves across and the version only grows, so
// a version a viewer cached before the reset never matches again. Ports, window, listener and
// interrupt vector are set up before the text mode is set.
void VgaReset(const MachineConfig& config) {
  using namespace vga;
  State& s = g_vga.s;
  std::vector<u8> vram = std::move(s.vram);  // keep the megabyte allocated
  const std::uint64_t version = s.picture_version;
  s = State();
  s.vram = std::move(vram);
  s.picture_version = version + 1;  // a version seen before the reset never comes back
  s.vram.assign(kVramSize, 0);
  s.vesa_present = config.vesa_present;
  s.font_path = config.text_font.empty() ? DefaultTextFontPath() : config.text_font;
  if (!config.text_font.empty()) {
    // A font the user named must be usable; the default may be missing.
    const FontCacheEntry& e = CachedFont(s.font_path);
    if (!e.font) throw MachineError(e.error);
    s.font = e.font.get();
    s.font_tried = true;
  }
  RegisterPorts(0x3C0, 0x3CF, &g_vga);
  RegisterPorts(0x3D4, 0x3D5, &g_vga);
  RegisterPorts(0x3DA, 0x3DA, &g_vga);
  SetVideoWindow(&g_vga);
  SetRetraceListener(OnRetraceStart);
  SetVect(0x10, VideoBiosHandler);
  VesaRomSetup();
  SetStandardMode(kModeText, false);
}

// Attribute register 10h bit 0 clear means text mode. The 32 KB at B8000h is compared with a copy
// taken at the last change, so text writes that bypass WriteWindow still move the version.
std::uint64_t VgaPictureVersion() {
  using namespace vga;
  State& s = S();
  if (!s.vesa_active && !(s.attr[0x10] & 0x01)) {
    // The text screen lies in ordinary memory, and its cursor and blinking
    // characters change every 8 retraces.
    const u8* text = LinearPointer(0xB8000, 0x8000);
    const std::uint64_t phase = RetraceCount() / 8;
    if (phase != s.text_phase_seen || s.text_seen.size() != 0x8000 ||
        std::memcmp(text, s.text_seen.data(), 0x8000) != 0) {
      s.text_seen.assign(text, text + 0x8000);
      s.text_phase_seen = phase;
      ++s.picture_version;
    }
  }
  return s.picture_version;
}

u16 VgaMode() { return vga::S().mode; }

// Reads the interleaved layout, in which plane p of offset o lies at o * 4 + p.
u8 VgaPlaneByte(int plane, u32 offset) {
  if (plane < 0 || plane > 3 || offset > 0xFFFF) return 0;
  return vga::S().vram[offset * 4 + u32(plane)];
}
u32 VgaLatches() { return vga::S().latch; }

u8 VgaSequencer(int i) { return i >= 0 && i < 8 ? vga::S().seq[i] : 0; }
u8 VgaGraphics(int i) { return i >= 0 && i < 16 ? vga::S().gc[i] : 0; }
u8 VgaCrtc(int i) { return i >= 0 && i < 64 ? vga::S().crtc[i] : 0; }
u8 VgaAttribute(int i) { return i >= 0 && i < 32 ? vga::S().attr[i] : 0; }
u8 VgaMiscOutput() { return vga::S().misc; }
bool VgaAttributeExpectsIndex() { return vga::S().attr_index_next; }

// The index wraps to 0..255, so 256 reads entry 0.
DacColour VgaDacEntry(int index) {
  const auto& e = vga::S().dac[index & 0xFF];
  return {e[0], e[1], e[2]};
}

u16 VgaShownStartAddress() { return vga::S().shown_start; }
u8 VgaShownPelPanning() { return vga::S().shown_pel; }

u32 VesaBank() { return vga::S().vesa_bank; }
u32 VesaBytesPerLine() { return vga::S().vesa_bpl; }
u32 VesaDisplayStart() { return vga::S().vesa_start; }
u32 VesaShownDisplayStart() { return vga::S().shown_vesa_start; }
u8 VesaByte(u32 address) { return address < vga::kVramSize ? vga::S().vram[address] : 0; }

// Each row is 160 bytes of character and attribute pairs, so row 1, column 2 is at offset 164.
u16 TextCell(int row, int column) {
  if (row < 0 || row >= 25 || column < 0 || column >= 80) return 0;
  return PeekWord(0xB800, u32(row * 160 + column * 2));
}
// Bit row of text_runs_on[0]; row 24 has no next row, so it never runs on.
bool TextRowRunsOn(int row) { return row >= 0 && row < 24 && (vga::S().text_runs_on[0] >> row & 1); }
// The BIOS data area keeps the page 0 cursor with the column at 40:50h and the row at 40:51h.
int TextCursorRow() { return PeekByte(0x40, 0x51); }
int TextCursorColumn() { return PeekByte(0x40, 0x50); }

}  // namespace vpc
