// State of the display adapter shared by its files: the register device
// (vga.cpp), the scan-out (vga_scanout.cpp), the video BIOS (video_bios.cpp)
// and the VESA BIOS (vesa.cpp). Not for callers outside these files.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "machine/interrupts.h"
#include "machine/text_font.h"
#include "machine/types.h"

namespace vpc::vga {

// 1 MB of video memory. In the VGA modes plane p's byte at offset o is at
// 4 o + p, so the four latches are one 32-bit word and a Mode X line is
// contiguous; in VESA mode the same memory is packed 8-bit.
constexpr u32 kVramSize = 1u << 20;
constexpr u32 kPictureBlock = 4096;

constexpr u16 kModeText = 0x03;
constexpr u16 kMode13 = 0x13;
constexpr u16 kModeVesa = 0x101;

struct State {
  std::vector<u8> vram;  // kVramSize bytes once switched on

  u8 misc = 0;
  u8 seq_index = 0;
  std::array<u8, 8> seq{};
  u8 gc_index = 0;
  std::array<u8, 16> gc{};
  u8 crtc_index = 0;
  std::array<u8, 64> crtc{};
  u8 attr_index = 0;     // register number 0..1Fh
  bool attr_pas = true;  // palette address source: 0 blanks the display
  bool attr_index_next = true;
  std::array<u8, 32> attr{};

  std::array<std::array<u8, 3>, 256> dac{};
  u8 dac_write = 0, dac_write_part = 0;
  u8 dac_read = 0, dac_read_part = 0;
  bool dac_reading = false;  // 3C7h written last
  u8 pel_mask = 0xFF;

  u32 latch = 0;

  // Write path, derived from the registers (see UpdateWritePath).
  bool chain4 = false;
  bool simple_write = true;  // write mode 0 with no rotate, set/reset, function or bit mask
  u32 plane_mask32 = 0xFFFFFFFF;

  // Mode and VESA.
  u16 mode = kModeText;
  bool vesa_present = true;
  bool vesa_active = false;  // the window shows VESA memory at the bank
  u32 vesa_bank = 0;
  u32 vesa_bpl = 640;
  u32 vesa_start = 0;

  // Latched at the start of each retrace.
  u16 shown_start = 0;
  u8 shown_pel = 0;
  u32 shown_vesa_start = 0;

  // Moves with every change that can alter the picture (see VgaPictureVersion).
  std::uint64_t picture_version = 0;
  // The 4 KB blocks of video memory the last scan-out read: writes elsewhere
  // (a page being drawn while another shows) leave the picture as it is.
  std::array<u8, kVramSize / kPictureBlock> scanned_blocks{};
  // The text screen and its blink phase as VgaPictureVersion last saw them.
  std::vector<u8> text_seen;
  std::uint64_t text_phase_seen = ~std::uint64_t(0);

  // Per text page, bit r: the teletype ran past the end of row r and its next
  // character landed at the start of row r + 1, so the two rows hold one line
  // of text.
  std::array<u32, 8> text_runs_on{};
  // Per text page, bit p: the teletype's last character filled its row's last
  // cell and left the cursor at the start of the next row. Only when the next
  // teletype character lands there did the line run on; a cursor move, a
  // line break or a scroll in between ends it.
  u8 text_wrap_pending = 0;
  // Bit r: the teletype wrote console text into row r of page 0 since the
  // host was last handed that row (console_text.cpp).
  u32 console_rows_new = 0;
  // Per row of page 0 with new console text: the row as the last retrace
  // showed it, trailing blanks left out.
  std::array<std::string, 25> console_rows_seen;
  // Per row of page 0: the row as the host was last handed it, trailing
  // blanks left out. A row whose text is the same again is not new.
  std::array<std::string, 25> console_rows_handed;
  // The console text handed to the host ends inside a line.
  bool console_line_open = false;

  // Text screen font (loaded on first use unless configured).
  std::string font_path;
  const TextFont* font = nullptr;
  bool font_tried = false;
};

State& S();

// Recomputes the write path after a change of the map mask, memory mode or
// the graphics controller's write registers.
void UpdateWritePath();
// Takes the start address, pel panning and VESA display start for display.
void LatchDisplay();

// Video BIOS (video_bios.cpp).
void VideoBiosHandler(Regs& r);
// Sets a standard mode (03h or 13h): registers, DAC, memory cleared unless
// keep_memory, refresh rate, BIOS data. Returns false for other modes.
bool SetStandardMode(u8 mode, bool keep_memory);

// VESA BIOS (vesa.cpp): handles AH = 4Fh.
void VesaBios(Regs& r);
// Places the VESA BIOS's read-only data (OEM string, mode list) in the
// video BIOS area at switch-on.
void VesaRomSetup();

// The console's text for the host (console_text.cpp). The video BIOS calls
// these before it changes page 0 of the text screen, so that console text
// about to leave the screen is handed over first: `count` cells from (row,
// column) on, running over row ends, are to become `ch` (blanks clear text
// away; other text replaces only text the player saw at a retrace, as a
// page still being drawn may draw over itself); the rectangle is to scroll
// up by `lines` (0: cleared); the whole screen is to be cleared or the mode
// changed.
void ConsoleCellsWillChange(int row, int column, int count, u8 ch);
void ConsoleRowsWillScroll(int top, int left, int bottom, int right, int lines);
void ConsoleScreenWillClear();
// The teletype wrote a character of the console into `row` of page 0.
void ConsoleCharWritten(int row);
// A retrace showed the screen: text written over what it showed from now on
// replaces text the player saw.
void ConsoleScreenShown();
// DOS printed `printed` while no text mode showed it: handed over as printed.
void ConsolePrintedOffScreen(const std::string& printed);

// The text screen's font, or nullptr when none could be loaded.
const TextFont* CurrentFont();

}  // namespace vpc::vga
