// The game's unchained 256-colour mode (Mode X with 108-byte lines) and its
// hardware scrolling: mode set-up, display start and pel panning, screen
// shake, the split screen that shows the status bar, and the frame pacing on
// the vertical retrace, which feeds the sound mixer while it waits.
//
// Video offsets are byte offsets 0..65535 into the window at A000h, the same
// in all four planes; pixel x of a line lies in plane x & 3 at byte x / 4.
#pragma once
#include <cstdint>

// Layout of the playfield in video memory.
struct PlayfieldLayout {
  int line_bytes;           // 108 bytes = 432 pixels per line
  int status_bar_lines;     // the status bar at offset 0, shown below the split
  int page_bytes;           // page 1 lies this far after page 0 (163 lines)
  int background_offset;    // the clean background copy, after page 0 (326 lines)
  int ring_bytes;           // distance by which the background copy wraps (489 lines)
  int level_start_display;  // display start at level start, until the first frame
  int split_line;           // the scan line of the split screen
};
constexpr PlayfieldLayout PlayfieldPages{108, 40, 17604, 35208, 52812, 53485, 319};

// ---- globals of the mode and the scrolling ----
extern int CrtcPort;              // CRTC index port (BIOS word 0040:0063); data +1, status +6
extern int ScrollArt;             // 2: pel panning with the start address; 1: at the end
extern std::uint8_t HorShiftDiv;  // 1 or 2: divisor of the pel-panning value
extern std::uint8_t HorArt;       // 1..4: where the retrace wait stands
extern int RetraceWaitOn;         // 0: WaitFrame returns at once
extern int ShakeCounter;          // display updates of screen shake still to come

// The engine's view values that enter the display start (their meaning is
// the camera's; this is their one home).
extern int PageBase;       // video offset of page 0's line 0
extern int HorByteOffset;  // horizontal byte offset of the display, +4 per block column
extern int HorFineStep;    // 0..15 pixel steps within the block column
extern int PelPanning;     // 0, 2, 4, 6

// Puts every global above back to its load-time value.
void ResetModeXState();

// ---- mode set-up ----
void InitModeX();                       // playfield mode; screen left off
void InitModeXBlack();                  // the same, then an all-black palette; screen left off
void SetLineWidth(std::uint8_t width);  // CRTC offset := width / 2
void SetStartAddress(int offset);       // CRTC 0Ch/0Dh, no retrace wait
void SetSplitScreen(int line);          // line compare, pel panning off below it
void SetPelPanning(std::uint8_t value);
void SetTextMode();  // BIOS mode 3
// Older set-ups that nothing calls: the first also clears the graphics
// controller's chaining, set/reset, rotate and colour-don't-care registers,
// sets its bit mask to FFh, shows position 0 and uploads a black palette; the
// second sets 256-byte lines and clears nothing.
void InitModeXFullReset();
void InitModeXWide();

// ---- display updates and frame pacing ----
// Position in eighths of a video byte: position / 8 is the display start,
// position % 8 the fine part that becomes the pel panning.
void SetScrollPosition(int position);  // the playfield's per-frame update
void SetScrollPosPlain(int position);  // still screens outside the game
void WaitFrame();                      // retrace wait that feeds the mixer
void WaitRetraceStart();               // returns at the start of a retrace
void WaitRetraceEnd();                 // returns at the end of a retrace

// Map mask := 1 << (x & 3), colour at y * 108 + x / 4 (kept to 16 bits).
void PutPixelX(int x, int y, std::uint8_t colour);
