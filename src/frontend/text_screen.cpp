/*
 * Draws the launcher's text screens through video BIOS interrupt 10h (cursor position and
 * attribute fills) and the DOS console. It also runs one shared vertical menu, whose entries,
 * count and bar width live in globals that SetTextMenu fills before TextMenu runs. An attribute
 * fill writes spaces, so each caller paints colours first and prints text afterwards.
 */
#include "frontend/text_screen.h"

#include <cstring>
#include <string>

#include "machine/clock.h"
#include "machine/dos.h"
#include "machine/interrupts.h"
#include "platform/realmode.h"

char TextMenuEntries[kTextMenuMaxEntries][kTextMenuEntryBytes];
int TextMenuCount = 0;
int TextMenuWidth = 0;

namespace {

// The colour text screen's memory segment, two bytes per cell: character then attribute.
constexpr std::uint16_t kTextSegment = 0xB800;

// Frame characters of code page 437.
constexpr char kTopLeft = '\xC9';
constexpr char kTopRight = '\xBB';
constexpr char kBottomLeft = '\xC8';
constexpr char kBottomRight = '\xBC';
constexpr char kHorizontal = '\xCD';
constexpr char kVertical = '\xBA';
constexpr char kTeeLeft = '\xCC';
constexpr char kTeeRight = '\xB9';

// First, 78 horizontal bars and last make 80 cells. With last 0 the line is 79 cells long, so
// printing stops short of column 79.
std::string Line(char first, char last) {
  std::string s(1, first);
  s.append(78, kHorizontal);
  if (last) s += last;
  return s;
}

// The bar overwrites its cells with spaces, so callers print the entry again afterwards.
void PutBar(int column, int row, int foreground, int background) {
  GotoXY(column, row);
  FillAttr(foreground, background, TextMenuWidth);
}

}  // namespace

void GotoXY(int column, int row) {
  vpc::Regs r;
  r.set_ah(0x02);
  r.set_bh(0);
  r.set_dh(static_cast<vpc::u8>(row));
  r.set_dl(static_cast<vpc::u8>(column));
  vpc::Int86(0x10, r);
}

void FillAttr(int foreground, int background, int count) {
  vpc::Regs r;
  // AH 09h writes the character CX times with the attribute in BL and does not move the cursor.
  r.set_ah(0x09);
  r.set_al(' ');
  r.set_bh(0);
  // White on blue gives 1 * 16 + 15 = 31.
  r.set_bl(static_cast<vpc::u8>(background * 16 + foreground));
  r.set_cx(static_cast<vpc::u16>(count));
  vpc::Int86(0x10, r);
}

void PrintCentered(int row, const char* text) {
  // Integer halving: "Keine Soundkarte" (16 characters) starts at column 31.
  GotoXY(39 - static_cast<int>(std::strlen(text)) / 2, row);
  vpc::DosPrint(text);
}

void ClearTextRect(int foreground, int background, int left, int top, int right, int bottom) {
  for (int row = top; row <= bottom; ++row) {
    GotoXY(left, row);
    FillAttr(foreground, background, right - left + 1);
  }
}

void DrawLauncherFrame() {
  ScreenOff();
  ClearTextScreen();
  for (int row = 0; row <= 24; ++row) {
    GotoXY(0, row);
    FillAttr(kWhite, kBlue, 80);
  }
  PrintCentered(1, "VELDORANTH - DEMO");
  GotoXY(0, 0);
  vpc::DosPrint(Line(kTopLeft, kTopRight).c_str());
  const char vertical[2] = {kVertical, '\0'};
  for (int row = 1; row <= 23; ++row) {
    GotoXY(0, row);
    vpc::DosPrint(vertical);
    GotoXY(79, row);
    vpc::DosPrint(vertical);
  }
  // The last cell is written into the screen memory: printing it would
  // scroll the screen.
  GotoXY(0, 24);
  vpc::DosPrint(Line(kBottomLeft, '\0').c_str());
  // Offset (24 * 80 + 79) * 2 = 3998 is the character byte of the bottom-right cell; its attribute
  // stays from the blue fill.
  PokeByte(kTextSegment, (24 * 80 + 79) * 2, static_cast<std::uint8_t>(kBottomRight));
  GotoXY(0, 2);
  vpc::DosPrint(Line(kTeeLeft, kTeeRight).c_str());
  ScreenOn();
}

int TextMenu(int first_row, int selection) {
  // A 30-wide bar starts at column 24, the same centring as PrintCentered.
  const int column = 39 - TextMenuWidth / 2;
  // The bar goes down before the entries are printed, because painting it blanks its cells.
  PutBar(column, first_row + selection, kBlue, kCyan);
  for (int i = 0; i < TextMenuCount; ++i) PrintCentered(first_row + i, TextMenuEntries[i]);
  int key = 0;
  while (key != 13) {
    key = WaitKey();
    while (vpc::DosKbhit()) key = vpc::DosGetch();
    // Only 72 and 80 move the bar, which stops at the first and last entries. Any other key, ENTER
    // included, leaves the selection as it is.
    const int step = key == 72 && selection > 0 ? -1 : key == 80 && selection < TextMenuCount - 1 ? 1 : 0;
    if (step == 0) continue;
    PutBar(column, first_row + selection, kWhite, kBlue);
    PrintCentered(first_row + selection, TextMenuEntries[selection]);
    selection += step;
    PutBar(column, first_row + selection, kBlue, kCyan);
    PrintCentered(first_row + selection, TextMenuEntries[selection]);
  }
  return selection;
}

void SetTextMenu(const char* const* texts, int count, int width) {
  // At most 10 entries are kept, and each text is cut to 49 characters plus the terminator.
  if (count > kTextMenuMaxEntries) count = kTextMenuMaxEntries;
  for (int i = 0; i < count; ++i) {
    std::strncpy(TextMenuEntries[i], texts[i], kTextMenuEntryBytes - 1);
    TextMenuEntries[i][kTextMenuEntryBytes - 1] = '\0';
  }
  TextMenuCount = count;
  TextMenuWidth = width;
}

void OneEntryMenu(const char* text, int width, int row) {
  // The single pointer serves as a one-entry array.
  SetTextMenu(&text, 1, width);
  TextMenu(row, 0);
}

int WaitKey() {
  while (!vpc::DosKbhit()) vpc::Idle();
  return vpc::DosGetch();
}

void FlushKeys() {
  while (vpc::DosKbhit()) vpc::DosGetch();
}

// Clears the entries and resets the count and width.
void ResetTextScreenState() {
  std::memset(TextMenuEntries, 0, sizeof TextMenuEntries);
  TextMenuCount = 0;
  TextMenuWidth = 0;
}
