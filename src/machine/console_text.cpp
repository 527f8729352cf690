// The console's text for the host's terminal (HostSink::OnConsoleText). What
// the program prints lands on the text screen, where a page drawn with the
// cursor set to each place is read in rows, not in the order it was printed.
// So the terminal is handed the screen's rows: each row that holds console
// text, once, just before the screen loses that text (a scroll takes it off
// the top, a clear or a new mode, other text written over it) or at the end
// of the run. Text printed while no text mode shows it is handed over as
// printed.
#include <algorithm>

#include "machine/bios.h"
#include "machine/machine.h"
#include "machine/memory.h"
#include "machine/text_font.h"
#include "machine/vga.h"
#include "machine/vga_internal.h"

namespace vpc {
namespace vga {
namespace {

constexpr int kRows = 25;

bool OnTextScreen() { return S().mode == kModeText; }

int Columns() {
  const int columns = PeekWord(kBiosSeg, 0x4A);
  return columns > 0 ? columns : 80;
}

u8 CharAt(int cell) { return PeekByte(0xB800, u16(2 * cell)); }

bool Blank(u8 ch) { return ch == ' ' || ch == 0; }

// The row's characters, trailing blanks left out.
std::string RowText(int row) {
  const int columns = Columns();
  std::string text;
  for (int column = 0; column < columns; ++column) text += char(CharAt(row * columns + column));
  while (!text.empty() && Blank(u8(text.back()))) text.pop_back();
  return text;
}

// The row holds console text the host has not been handed: a character
// other than the one the row held there when it was handed over. A row only
// cleared in part holds nothing new.
bool NewText(int row) {
  if (!(S().console_rows_new >> row & 1)) return false;
  const std::string text = RowText(row);
  const std::string& handed = S().console_rows_handed[std::size_t(row)];
  for (std::size_t column = 0; column < text.size(); ++column)
    if (!Blank(u8(text[column])) && (column >= handed.size() || handed[column] != text[column])) return true;
  return false;
}

void Hand(const std::string& utf8) {
  if (utf8.empty()) return;
  if (HostSink* sink = GetHostSink()) sink->OnConsoleText(utf8);
}

// Hands over the rows from the first to the last that hold new console text,
// as the screen shows them (a line run on over rows whole), and keeps what
// every row handed over holds.
void HandOverNewRows() {
  int first = kRows, last = -1;
  for (int row = 0; row < kRows; ++row)
    if (NewText(row)) first = std::min(first, row), last = row;
  S().console_rows_new = 0;
  for (std::string& row : S().console_rows_seen) row.clear();
  if (last < 0) return;
  while (first > 0 && TextRowRunsOn(first - 1)) --first;
  while (last < kRows - 1 && TextRowRunsOn(last)) ++last;
  for (int row = first; row <= last; ++row) S().console_rows_handed[std::size_t(row)] = RowText(row);
  std::string text = TextScreenLines(first, last);
  if (text.empty()) return;
  const bool line_open = S().console_line_open;
  S().console_line_open = false;
  Hand((line_open ? "\n" : "") + text + "\n");
}

// The cell holds `ch` as new console text: its row has new text and the
// host was not handed the row with `ch` there; `seen`: and the last retrace
// showed it.
bool NewCell(int row, int column, u8 ch, bool seen) {
  if (!(S().console_rows_new >> row & 1)) return false;
  const auto at = std::size_t(column);
  const std::string& shown = S().console_rows_seen[std::size_t(row)];
  const std::string& handed = S().console_rows_handed[std::size_t(row)];
  if (seen && !(at < shown.size() && u8(shown[at]) == ch)) return false;
  return !(at < handed.size() && u8(handed[at]) == ch);
}

bool RowHasText(int row, int left, int right) {
  const int columns = Columns();
  for (int column = left; column <= right; ++column)
    if (!Blank(CharAt(row * columns + column))) return true;
  return false;
}

void ForgetHandedRows() {
  S().console_rows_new = 0;
  for (std::string& row : S().console_rows_handed) row.clear();
  for (std::string& row : S().console_rows_seen) row.clear();
}

}  // namespace

void ConsoleCellsWillChange(int row, int column, int count, u8 ch) {
  if (S().console_rows_new == 0 || !OnTextScreen()) return;
  const int columns = Columns();
  const int end = std::min(row * columns + column + count, kRows * columns);
  for (int cell = row * columns + column; cell < end; ++cell) {
    const u8 old = CharAt(cell);
    // Blanks clear new text away; other text replaces it only once the player
    // saw it, so that a page being drawn may draw over itself.
    if (!Blank(old) && old != ch && NewCell(cell / columns, cell % columns, old, !Blank(ch))) {
      HandOverNewRows();
      return;
    }
  }
}

void ConsoleRowsWillScroll(int top, int left, int bottom, int right, int lines) {
  State& s = S();
  const int columns = Columns();
  bottom = std::min(bottom, kRows - 1);
  right = std::min(right, columns - 1);
  if (!OnTextScreen() || top > bottom || left > right) return;
  const int height = bottom - top + 1;
  if (lines == 0 || lines > height) lines = height;
  const bool whole_width = left == 0 && right == columns - 1;
  // Text leaves the screen off the rectangle's top, or moves by part of a
  // row, where the row it came from no longer shows it.
  for (int row = top; row <= bottom; ++row) {
    if ((!whole_width || row < top + lines) && RowHasText(row, left, right) && NewText(row)) {
      HandOverNewRows();
      break;
    }
  }
  if (!whole_width) return;
  // Whole rows move up with what they hold; the rows that come free are blank.
  const u32 rectangle = ((1u << height) - 1) << top;
  s.console_rows_new = (s.console_rows_new & ~rectangle) | ((s.console_rows_new & rectangle) >> lines & rectangle);
  for (auto* rows : {&s.console_rows_handed, &s.console_rows_seen})
    for (int row = top; row <= bottom; ++row)
      (*rows)[std::size_t(row)] = row + lines <= bottom ? std::move((*rows)[std::size_t(row + lines)]) : std::string();
}

void ConsoleScreenWillClear() {
  if (OnTextScreen()) HandOverNewRows();
  ForgetHandedRows();
}

void ConsoleCharWritten(int row) {
  if (row >= 0 && row < kRows) S().console_rows_new |= 1u << row;
}

void ConsoleScreenShown() {
  if (S().console_rows_new == 0 || !OnTextScreen()) return;
  for (int row = 0; row < kRows; ++row)
    S().console_rows_seen[std::size_t(row)] = S().console_rows_new >> row & 1 ? RowText(row) : std::string();
}

void ConsolePrintedOffScreen(const std::string& printed) {
  // Line breaks as the terminal takes them; the other control characters
  // show nothing.
  std::string text, run;
  for (char ch : printed) {
    if (u8(ch) >= 0x20) {
      run += ch;
      continue;
    }
    text += Cp437ToUtf8(run);
    run.clear();
    if (ch == '\n' || ch == '\t') text += ch;
  }
  text += Cp437ToUtf8(run);
  if (text.empty()) return;
  S().console_line_open = text.back() != '\n';
  Hand(text);
}

}  // namespace vga

std::string TextScreenLines(int first, int last) {
  const int mode = PeekByte(kBiosSeg, 0x49) & 0x7F;
  if (mode > 3 && mode != 7) return "";
  const int columns = PeekWord(kBiosSeg, 0x4A);
  if (columns <= 0 || columns > 132) return "";
  const u16 segment = mode == 7 ? 0xB000 : 0xB800;
  first = std::max(first, 0);
  last = std::min(last, vga::kRows - 1);
  std::string text;
  std::size_t blank_lines = 0;
  std::string line;  // one line of the text, over as many rows as it ran on
  for (int row = first; row <= last; ++row) {
    for (int column = 0; column < columns; ++column) line += char(PeekByte(segment, u16(2 * (row * columns + column))));
    // A row the text ran on from is joined whole with the next, blanks and
    // all, so that a word or a number cut by the screen's edge stays one.
    if (row < last && TextRowRunsOn(row)) continue;
    while (!line.empty() && (line.back() == ' ' || line.back() == '\0')) line.pop_back();
    if (line.empty()) {
      ++blank_lines;
      continue;
    }
    if (!text.empty()) text.append(blank_lines + 1, '\n');
    blank_lines = 0;
    text += Cp437ToUtf8(line);
    line.clear();
  }
  return text;
}

void EndConsoleText(bool hand_over) {
  if (hand_over && vga::OnTextScreen()) vga::HandOverNewRows();
  vga::ForgetHandedRows();
  if (vga::S().console_line_open) {
    vga::S().console_line_open = false;
    vga::Hand("\n");
  }
}

}  // namespace vpc
