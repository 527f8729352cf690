// The console's text for the host's terminal (HostSink::OnConsoleText). What
// the program prints lands on the text screen, where a page drawn with the
// cursor set to each place is read in rows, not in the order it was printed.
// So the terminal is handed the screen's rows as retraces showed them: the
// rows a retrace showed with text the terminal was not handed, once, just
// before the screen loses some of that text (text written over it, a scroll,
// a clear, a new mode) or at the end of the run. A row the program clears and
// prints again as part of a new page comes again with that page. A line the
// program printed line by line (a line break left it) comes whole, as it
// stands, when it leaves the screen before a retrace showed it. Text printed
// while no text mode shows it is handed over as printed.
#include <algorithm>

#include "machine/machine.h"
#include "machine/vga.h"
#include "machine/vga_internal.h"

namespace vpc {
namespace vga {
namespace {

ConsoleRows& C() { return S().console; }

u32 Bit(int row) { return 1u << row; }
bool Has(u32 rows, int row) { return rows >> row & 1; }
bool Blank(char ch) { return ch == ' ' || ch == 0; }
char At(const std::string& row, int column) {
  return std::size_t(column) < row.size() ? row[std::size_t(column)] : ' ';
}

bool HasText(const std::string& row) {
  return std::any_of(row.begin(), row.end(), [](char ch) { return !Blank(ch); });
}

// The row holds a character the host was not handed at its place.
bool NewText(int row, const std::string& text) {
  const std::string& handed = C().handed[std::size_t(row)];
  for (std::size_t column = 0; column < text.size(); ++column)
    if (!Blank(text[column]) && At(handed, int(column)) != text[column]) return true;
  return false;
}

void Hand(const std::string& utf8) {
  if (utf8.empty()) return;
  if (HostSink* sink = GetHostSink()) sink->OnConsoleText(utf8);
}

// Ends a line printed while no text mode showed it.
void EndLine() {
  if (!C().line_open) return;
  C().line_open = false;
  Hand("\n");
}

// The rows of the line `row` is part of, as `runs_on` joins rows.
void LineRows(u32 runs_on, int row, int* first, int* last) {
  *first = *last = row;
  while (*first > 0 && Has(runs_on, *first - 1)) --*first;
  while (*last < kTextRows - 1 && Has(runs_on, *last)) ++*last;
}

u32 RowsMask(int first, int last) { return (Bit(last) << 1) - Bit(first); }

// The rows of the lines the last retrace showed with text to hand over.
u32 PendingLines() {
  u32 rows = 0;
  for (int row = 0; row < kTextRows; ++row) {
    if (!Has(C().pending, row)) continue;
    int first, last;
    LineRows(C().shown_runs_on, row, &first, &last);
    rows |= RowsMask(first, last);
  }
  return rows;
}

// The host was handed the line over rows first..last as `text` holds them.
void Handed(int first, int last, const std::array<std::string, kTextRows>& text) {
  ConsoleRows& c = C();
  for (int row = first; row <= last; ++row) {
    c.handed[std::size_t(row)] = text[std::size_t(row)];
    c.cleared &= ~Bit(row);
    c.reprinted &= ~Bit(row);
    // What the teletype wrote since the retrace is still to come.
    if (TextRow(row) == text[std::size_t(row)]) c.fresh &= ~Bit(row), c.ended &= ~Bit(row);
  }
  c.carried[std::size_t(first)].clear();
}

// Hands over the lines the last retrace showed with text the host was not
// handed, from the first to the last, as that retrace showed them; a line
// between them that holds nothing new leaves a blank line.
void HandOverShown() {
  ConsoleRows& c = C();
  const u32 pending = PendingLines();
  c.pending = 0;
  if (pending == 0) return;
  int first = 0, last = kTextRows - 1;
  while (!Has(pending, first)) ++first;
  while (!Has(pending, last)) --last;
  std::vector<TextLine> lines = TextLines(c.shown, c.shown_runs_on, first, last);
  for (TextLine& line : lines) {
    if (!Has(pending, line.first)) {
      line.cp437.clear();
      continue;
    }
    line.cp437 = c.carried[std::size_t(line.first)] + line.cp437;
    Handed(line.first, line.last, c.shown);
  }
  Hand(TerminalLines(lines) + "\n");
}

// Hands over the line over rows first..last as the screen holds it now.
void HandOverLine(int first, int last) {
  std::array<std::string, kTextRows> rows;
  for (int row = first; row <= last; ++row) rows[std::size_t(row)] = TextRow(row);
  std::vector<TextLine> lines = TextLines(rows, S().text_runs_on[0], first, last);
  const std::string text = C().carried[std::size_t(first)] + lines.front().cp437;
  Handed(first, last, rows);
  Hand(Cp437ToUtf8(text) + "\n");
}

// The line over rows first..last holds text the program printed line by
// line and the host was not handed.
bool PrintedLine(int first, int last) {
  const ConsoleRows& c = C();
  if (!Has(c.ended, last)) return false;
  for (int row = first; row <= last; ++row)
    if (Has(c.fresh, row) && NewText(row, TextRow(row))) return true;
  return false;
}

// The line `row` is part of now was left by a line break.
bool EndedLine(int row) {
  int first, last;
  LineRows(S().text_runs_on[0], row, &first, &last);
  return Has(C().ended, last);
}

// The screen is about to lose text a retrace showed in `shown` and text
// it holds now in `rows`: the lines the retrace showed go first, then the
// lines printed line by line among `rows`.
void WillLose(u32 shown, u32 rows) {
  if (shown & PendingLines()) HandOverShown();
  const u32 runs_on = S().text_runs_on[0];
  for (int row = 0; row < kTextRows; ++row) {
    if (!Has(rows, row)) continue;
    int first, last;
    LineRows(runs_on, row, &first, &last);
    if (PrintedLine(first, last)) HandOverLine(first, last);
    row = last;
  }
}

void Forget() {
  ConsoleRows& c = C();
  const bool line_open = c.line_open;
  c = ConsoleRows();
  c.line_open = line_open;
}

// Moves the rows top..bottom and what is known of them up by `lines`.
void MoveRows(int top, int bottom, int lines) {
  ConsoleRows& c = C();
  const u32 rectangle = RowsMask(top, bottom);
  for (u32* rows : {&c.fresh, &c.ended, &c.printed, &c.cleared, &c.reprinted})
    *rows = (*rows & ~rectangle) | ((*rows & rectangle) >> lines & rectangle);
  for (auto* rows : {&c.handed, &c.carried})
    for (int row = top; row <= bottom; ++row)
      (*rows)[std::size_t(row)] = row + lines <= bottom ? std::move((*rows)[std::size_t(row + lines)]) : std::string();
}

}  // namespace

void ConsoleCellsWillChange(int row, int column, int count, u8 ch) {
  ConsoleRows& c = C();
  if (!TextMode()) return;
  const int columns = TextColumns();
  const int end = std::min(row * columns + column + count, kTextRows * columns);
  const u32 pending = PendingLines();
  u32 losing_shown = 0, losing = 0, clearing = 0;
  for (int cell = row * columns + column; cell < end; ++cell) {
    const int at_row = cell / columns, at_column = cell % columns;
    const char now = TextChar(at_row, at_column);
    if (!Blank(now) && now != char(ch)) {
      losing |= Bit(at_row);
      if (Blank(char(ch))) clearing |= Bit(at_row);
    } else if (now != char(ch) && Has(c.ended | c.fresh, at_row) && EndedLine(at_row)) {
      losing |= Bit(at_row);  // a line printed line by line is written on
    }
    // Text a retrace showed is written over; text added in its blanks keeps it.
    const char shown = At(c.shown[std::size_t(at_row)], at_column);
    if (Has(pending, at_row) && !Blank(shown) && shown != char(ch)) losing_shown |= Bit(at_row);
  }
  if ((losing_shown | losing) != 0) WillLose(losing_shown, losing);
  c.cleared |= clearing;
}

void ConsoleRowsWillScroll(int top, int left, int bottom, int right, int lines) {
  ConsoleRows& c = C();
  const int columns = TextColumns();
  bottom = std::min(bottom, kTextRows - 1);
  right = std::min(right, columns - 1);
  if (!TextMode() || top > bottom || left > right) return;
  const int height = bottom - top + 1;
  if (lines == 0 || lines > height) lines = height;
  const bool whole_width = left == 0 && right == columns - 1;
  u32 text = 0;
  for (int row = top; row <= bottom; ++row)
    for (int column = left; column <= right; ++column)
      if (!Blank(TextChar(row, column)) || !Blank(At(c.shown[std::size_t(row)], column))) {
        text |= Bit(row);
        break;
      }
  if (text == 0) return;
  if (!whole_width || lines == height) {
    // Text moves within its rows or is cleared away.
    WillLose(text, text);
    c.cleared |= text;
    if (!whole_width) {
      // The console's text shows in other rows of the window now.
      c.fresh |= RowsMask(top, bottom);
      return;
    }
  } else {
    // Whole rows move up; those at the top leave the screen.
    WillLose(text, text & RowsMask(top, top + lines - 1));
    // A line still being printed below keeps the rows of it that leave.
    const int stays = top + lines;
    if (Has(S().text_runs_on[0], stays - 1)) {
      int first, last;
      LineRows(S().text_runs_on[0], stays - 1, &first, &last);
      first = std::max(first, top);
      std::string carried = c.carried[std::size_t(first)];
      bool new_text = false;
      for (int row = first; row < stays; ++row) {
        const std::string text_row = TextRow(row);
        carried += text_row;
        new_text = new_text || (Has(c.fresh, row) && NewText(row, text_row));
      }
      if (new_text) c.carried[std::size_t(stays)] = carried;
    }
  }
  MoveRows(top, bottom, lines);
}

void ConsoleScreenWillClear() {
  if (TextMode()) WillLose(RowsMask(0, kTextRows - 1), RowsMask(0, kTextRows - 1));
  Forget();
  // A new mode ends a line printed while no text mode showed it.
  EndLine();
}

void ConsoleCharWritten(int row) {
  if (row < 0 || row >= kTextRows) return;
  ConsoleRows& c = C();
  c.fresh |= Bit(row);
  c.printed |= Bit(row);
  if (Has(c.cleared, row)) c.reprinted |= Bit(row);
}

void ConsoleLineBreak(int row, bool wrapped) {
  ConsoleRows& c = C();
  if (wrapped && row > 0) c.ended |= Bit(row - 1);
  else if (Has(c.fresh, row)) c.ended |= Bit(row);
}

void ConsoleScreenShown() {
  ConsoleRows& c = C();
  if (c.fresh == 0 || !TextMode()) {
    c.printed = 0;
    return;
  }
  u32 fresh = 0;
  for (int row = 0; row < kTextRows; ++row) {
    c.shown[std::size_t(row)] = TextRow(row);
    if (Has(c.fresh, row) && NewText(row, c.shown[std::size_t(row)])) fresh |= Bit(row);
  }
  c.shown_runs_on = S().text_runs_on[0];
  // A page drawn since the last retrace: the rows that were cleared and
  // printed again since the host was handed them come with it, even with
  // the same text as before.
  u32 again = 0;
  if (fresh & c.printed)
    for (int row = 0; row < kTextRows; ++row)
      if (Has(c.reprinted, row) && HasText(c.shown[std::size_t(row)])) again |= Bit(row);
  c.pending = (c.pending & c.fresh) | fresh | again;
  c.printed = 0;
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
  Hand(text);
  C().line_open = text.back() != '\n';
}

}  // namespace vga

void EndConsoleText(bool hand_over) {
  if (hand_over && vga::TextMode()) {
    // The screen the run ends on stays on the terminal, as a retrace shows it.
    vga::ConsoleScreenShown();
    vga::HandOverShown();
  }
  vga::Forget();
  vga::EndLine();
}

}  // namespace vpc
