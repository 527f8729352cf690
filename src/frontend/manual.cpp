/*
 * Views a text file on the 80x25 text screen. The file's size comes from a directory search, and
 * the file is read into a MegaBuffer block with a NUL written after it. DrawTextPage redraws 22
 * rows starting from a given line while the key loop moves that line. MegaFill is saved on entry
 * and restored on return, which gives the block back.
 */
#include "frontend/manual.h"

#include <algorithm>
#include <string>

#include "frontend/text_screen.h"
#include "machine/dos.h"
#include "platform/arena.h"
#include "platform/loaders.h"
#include "platform/realmode.h"

namespace {

constexpr std::uint16_t kTextSegment = 0xB800;
constexpr int kWindowRows = 22;
constexpr int kEsc = 27;

void DrawViewerFrame() {
  ClearTextRect(kWhite, kBlue, 0, 0, 79, 24);
  GotoXY(0, 22);
  vpc::DosPrint(std::string(80, '\xCD').c_str());
  // Text in code page 437: \x81 is u umlaut.
  PrintCentered(23, "Zeilenweise scrollen: Pfeil hoch/runter, Bildschirmweise: PageUp/Down");
  PrintCentered(24,
                "Zur\x81"
                "ck mit ESCAPE");
}

void WaitForEsc() {
  while (vpc::DosGetch() != kEsc) {}
}

}  // namespace

void LoadTextFile(const char* name, std::uint8_t** buffer, long size) { LoadFile(name, *buffer, size); }

void DrawTextPage(int first, std::uint8_t** buffer) {
  const std::uint8_t* p = *buffer;
  // Skips past the first-th LF. If the text has fewer lines, p stops on the NUL and the window is
  // drawn empty.
  for (int skipped = 0; skipped < first && *p != 0; ++p)
    if (*p == '\n') ++skipped;
  ClearTextRect(kWhite, kBlue, 0, 0, 79, kWindowRows - 1);
  int row = 0, column = 0;
  for (; row < kWindowRows && *p != 0; ++p) {
    const std::uint8_t ch = *p;
    if (ch == '\t') {
      // TAB moves 8 columns on from the current column, not to the next tab stop.
      column += 8;
    } else if (ch == '\n') {
      ++row;
      column = 0;
    } else if (ch != '\r') {
      // The offset (row * 80 + column + 1) * 2 is the character byte of a text cell, one screen
      // column to the right of the text column; the column < 79 test keeps it inside the row.
      if (column < 79) PokeByte(kTextSegment, static_cast<std::uint16_t>((row * 80 + column + 1) * 2), ch);
      ++column;
    }
  }
}

int CountLines(std::uint8_t** buffer) {
  int n = 0;
  for (const std::uint8_t* p = *buffer; *p != 0; ++p)
    if (*p == '\n') ++n;
  return n;
}

void ShowTextFile(const char* name) {
  const std::int32_t fill = MegaFill;
  vpc::DosFindData found;
  DrawViewerFrame();
  if (!vpc::DosFindFirst(name, &found) || found.directory) {
    PrintCentered(10, "Die Datei ANLEITUN.TXT fehlt.");
    WaitForEsc();
    ClearTextRect(kWhite, kBlue, 0, 0, 79, 24);
    return;
  }
  const long size = found.size;
  // The text and its end marker.
  std::uint8_t* text = MegaBlockForFile(name, size, 2);
  LoadTextFile(name, &text, size);
  text[size] = 0;
  DrawTextPage(0, &text);
  const int n = CountLines(&text);
  int top = 0;
  for (;;) {
    const int key = vpc::DosGetch();
    int next = top;
    if (key == kEsc) break;
    // 72, 80, 73 and 81 are the second codes of up, down, page up and page down.
    if (key == 72 && top > 0) next = top - 1;
    if (key == 80 && top < n - 1) next = top + 1;
    if (key == 73 && top > 0) next = std::max(top - 20, 0);
    // Page down stops at n - 10. For example, with n = 100 and top = 85 it gives min(105, 90) =
    // 90, and a further press yields 90 again, so nothing is redrawn. For n below 10 the result is
    // clamped to 0.
    if (key == 81 && top < n - 1) next = std::max(std::min(top + 20, n - 10), 0);
    if (next == top) continue;
    top = next;
    DrawTextPage(top, &text);
  }
  ClearTextRect(kWhite, kBlue, 0, 0, 79, 24);
  MegaFill = fill;
}
