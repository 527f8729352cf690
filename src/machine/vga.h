// The virtual display adapter: a VGA (sequencer, graphics controller, CRTC,
// attribute controller, DAC, four 64 KB planes) with a VESA mode 101h
// extension (1 MB of packed 8-bit memory behind a banked 64 KB window), and
// its video BIOS (int 10h, installed at switch-on).
//
// The picture is produced on demand by VgaScanOut from video memory and the
// registers; the start address, the pel panning and the VESA display start
// take effect at the start of each vertical retrace, as on the hardware.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "machine/types.h"

namespace vpc {

// A true-colour picture: 0x00RRGGBB per pixel, row by row.
struct Frame {
  int width = 0, height = 0;
  std::vector<u32> rgb;
};

// What the display shows now: 320x200 for the double-scanned 256-colour modes
// (mode 13h, Mode X), 640x480 in VESA mode 101h, 720x400 (9-dot) or 640x400
// (8-dot) for the 80x25 text screen. Screen off gives black.
Frame VgaScanOut();
// The same into an existing frame, reusing its storage (no allocation once
// the frame has the size).
void VgaScanOut(Frame& frame);

// A number that stays the same for as long as VgaScanOut would give the same
// picture, so a viewer can skip the scan-out: it moves with writes to the
// video memory the last scan-out showed, with changed values of the registers
// and colours that shape the picture, with every video BIOS call, and when a
// retrace takes a new display start or panning. On the text screen it moves
// when the screen's memory changed since the last call, and every 8 retraces
// for the cursor and blinking.
std::uint64_t VgaPictureVersion();

// Current video mode as the BIOS set it: 0x03, 0x13 or 0x101.
u16 VgaMode();

// Video memory: plane 0..3, offset 0..0xFFFF (out of range reads 0).
u8 VgaPlaneByte(int plane, u32 offset);
// The four latches (plane 0 in the low byte).
u32 VgaLatches();

// Register files as the CPU last wrote them (index out of range reads 0).
u8 VgaSequencer(int index);
u8 VgaGraphics(int index);
u8 VgaCrtc(int index);
u8 VgaAttribute(int index);
u8 VgaMiscOutput();
// True while the attribute controller's next write to 3C0h is an index.
bool VgaAttributeExpectsIndex();

// DAC entries as 6-bit components.
struct DacColour {
  u8 r = 0, g = 0, b = 0;
};
DacColour VgaDacEntry(int index);

// The display start and pel panning latched at the last retrace.
u16 VgaShownStartAddress();
u8 VgaShownPelPanning();

// VESA state: the bank of window A, the logical line length in bytes, the
// display start (byte address in VESA memory, as set and as latched), and a
// byte of VESA memory (0..0xFFFFF).
u32 VesaBank();
u32 VesaBytesPerLine();
u32 VesaDisplayStart();
u32 VesaShownDisplayStart();
u8 VesaByte(u32 address);

// Text screen cell (character in the low byte, attribute in the high byte)
// of page 0 at B800h.
u16 TextCell(int row, int column);
// True when text the BIOS teletype wrote on page 0 ran past the end of `row`
// and went on at the start of the next row: the two rows are one line.
bool TextRowRunsOn(int row);
// Rows first..last of page 0 as UTF-8 lines, trailing blanks and blank
// lines at the top and bottom left out, joined by "\n"; "" when the display
// is not in a text mode or shows no text there. Rows that printed text ran
// on over (past the screen's right edge) are one line, as it was printed.
std::string TextScreenLines(int first, int last);
// Ends the console's text for the host (HostSink::OnConsoleText): the
// console text the screen still holds is handed over (hand_over) or dropped,
// as when the screen goes out as a stop's message, and a line left open is
// ended.
void EndConsoleText(bool hand_over);
// Cursor position of page 0 as the BIOS keeps it.
int TextCursorRow();
int TextCursorColumn();

}  // namespace vpc
