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

constexpr int kTextRows = 25;
constexpr u16 kTextSeg = 0xB800;

// What the host was handed of the console's text on page 0 of the text
// screen and what it is still to be handed (console_text.cpp). Bit r of a
// mask stands for row r; rows are kept with all their columns.
struct ConsoleRows {
  u32 fresh = 0;    // the teletype wrote into the row since the host was handed it
  u32 ended = 0;    // a line break left the row: the line there was printed line by line
  u32 touched = 0;  // the row was written or cleared, by whatever, since the host was handed it
  u32 written = 0;  // the same, since the last retrace
  u32 pending = 0;  // the last retrace showed the row with text the host is still to be handed
  u32 shown_runs_on = 0;
  std::array<std::string, kTextRows> shown;    // the rows as the last retrace showed them
  std::array<std::string, kTextRows> seen;     // the same, moved along with rows that scrolled since
  std::array<std::string, kTextRows> handed;   // the rows as the host was last handed them
  std::array<std::string, kTextRows> carried;  // a line's rows that ran on into the row and left the screen
  // The rows of the lines printed line by line as their line breaks left
  // them, joined as text_runs_on joined them then.
  std::array<std::string, kTextRows> ended_text;
  u32 ended_runs_on = 0;
  bool line_open = false;  // the text handed to the host ends inside a line
};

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
  // The console's text for the host (console_text.cpp), rows of page 0 as
  // bits and strings.
  ConsoleRows console;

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

// The text screen as the video BIOS keeps it, page 0 at B800h: the display
// is in the text mode, the characters of a row, a row's characters (all
// columns) and the lines that rows first..last of `rows` make, a row text ran
// on from joined whole with the next as `runs_on` (bit r) says. A line's
// trailing blanks are left out; blank rows are blank lines.
bool TextMode();
int TextColumns();
char TextChar(int row, int column);
std::string TextRow(int row);
struct TextLine {
  int first = 0, last = 0;  // its rows
  std::string cp437;
};
std::vector<TextLine> TextLines(const std::array<std::string, kTextRows>& rows, u32 runs_on, int first, int last);
// Lines as a terminal takes them: UTF-8, joined by "\n", blank lines at the
// top and the bottom left out.
std::string TerminalLines(const std::vector<TextLine>& lines);

// The console's text for the host (console_text.cpp). The video BIOS calls
// these before it changes page 0 of the text screen, so that text about to
// leave the screen is handed over first: `count` cells from (row, column) on,
// running over row ends, are to become `ch`; the rectangle is to scroll up by
// `lines` (0: cleared); the whole screen is to be cleared or the mode
// changed.
void ConsoleCellsWillChange(int row, int column, int count, u8 ch);
void ConsoleRowsWillScroll(int top, int left, int bottom, int right, int lines);
void ConsoleScreenWillClear();
// The teletype wrote a character of the console into `row` of page 0.
void ConsoleCharWritten(int row);
// A line break left `row` of page 0; `wrapped`: the text before it ran off
// the end of the row above, which is where its line ends.
void ConsoleLineBreak(int row, bool wrapped);
// A retrace showed the screen.
void ConsoleScreenShown();
// DOS printed `printed` while no text mode showed it: handed over as printed.
void ConsolePrintedOffScreen(const std::string& printed);

// The text screen's font, or nullptr when none could be loaded.
const TextFont* CurrentFont();

}  // namespace vpc::vga
