// The console's text for the host's terminal (HostSink::OnConsoleText). What
// the program puts on the text screen (through the teletype, the BIOS's
// character writes or straight into its memory) is read in rows, not in the
// order it was written: a page drawn with the cursor set to each place, or
// poked in cell by cell. So the terminal is handed the screen's rows as
// retraces showed them: the rows a retrace showed with text the terminal was
// not handed, once, just before the screen loses some of that text (text
// written over it, a scroll, a clear, a new mode; text poked over it is seen
// at the next retrace) or at the end of the run, from the first to the last
// with the rows between them, as that retrace showed them. The rows the
// program wrote or cleared since the terminal was handed them (even to the
// same text) come again with the next new page, as that page shows them. A
// row that only lost text (a Backspace, blanks written over it) comes as a
// retrace showed it, before anything is written into it; a row that gained
// text may come as text added in its blanks later left it. A line the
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

// `row` holds every character of `text` at its place.
bool Holds(const std::string& row, const std::string& text) {
  for (std::size_t column = 0; column < text.size(); ++column)
    if (!Blank(text[column]) && At(row, int(column)) != text[column]) return false;
  return true;
}

// The row holds a character the host was not handed at its place.
bool NewText(int row, const std::string& text) { return !Holds(C().handed[std::size_t(row)], text); }

// The row holds text, only text the host was handed, and not all of it: some
// was taken away (a Backspace, blanks written over it).
bool LostText(int row, const std::string& text) {
  const std::string& handed = C().handed[std::size_t(row)];
  return HasText(text) && Holds(handed, text) && !Holds(text, handed);
}

// Writing `ch` over `shown`, a character the last retrace showed in a row
// still to be handed over, loses what that retrace showed: text written
// over, or, where the row showed text taken away, anything written at all
// (text added in its blanks may stand for a row that only gained text).
bool Loses(int row, char shown, char ch) {
  if (Blank(shown) ? Blank(ch) : shown == ch) return false;
  return !Blank(shown) || LostText(row, C().shown[std::size_t(row)]);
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

// The host was handed the line over rows first..last as `text` holds them;
// `since` marks the rows written after `text` was taken.
void Handed(int first, int last, const std::array<std::string, kTextRows>& text, u32 since) {
  ConsoleRows& c = C();
  for (int row = first; row <= last; ++row) {
    c.handed[std::size_t(row)] = text[std::size_t(row)];
    // What was written since the retrace is still to come, even the same
    // text again or a row cleared to what it showed.
    if (TextRow(row) != text[std::size_t(row)]) continue;
    c.fresh &= ~Bit(row), c.ended &= ~Bit(row);
    if (!Has(since, row)) c.touched &= ~Bit(row);
  }
  c.carried[std::size_t(first)].clear();
}

// Hands over the lines the last retrace showed with text the host was not
// handed, from the first to the last, as that retrace showed them; the lines
// between them come as it showed them too, even with nothing new (a frame's
// sides around blanks), so that each row reads as the screen showed it.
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
    line.cp437 = c.carried[std::size_t(line.first)] + line.cp437;
    Handed(line.first, line.last, c.shown, c.written);
  }
  Hand(TerminalLines(lines) + "\n");
}

// Hands over the line printed line by line over rows first..last as its
// line break left it.
void HandOverLine(int first, int last) {
  const std::array<std::string, kTextRows>& rows = C().ended_text;
  std::vector<TextLine> lines = TextLines(rows, C().ended_runs_on, first, last);
  const std::string text = C().carried[std::size_t(first)] + lines.front().cp437;
  Handed(first, last, rows, 0);
  Hand(Cp437ToUtf8(text) + "\n");
}

// The line over rows first..last holds text the program printed line by
// line and the host was not handed.
bool PrintedLine(int first, int last) {
  const ConsoleRows& c = C();
  if (!Has(c.ended, last)) return false;
  for (int row = first; row <= last; ++row)
    if (Has(c.fresh, row) && NewText(row, c.ended_text[std::size_t(row)])) return true;
  return false;
}

// The screen is about to lose text a retrace showed in `shown` and text
// it holds now in `rows`: the lines the retrace showed go first (the lines
// printed line by line that are about to go may hold text of theirs), then
// the lines printed line by line among `rows`.
void WillLose(u32 shown, u32 rows) {
  u32 printed = 0;
  for (int row = 0; row < kTextRows; ++row) {
    if (!Has(rows, row)) continue;
    int first, last;
    LineRows(C().ended_runs_on, row, &first, &last);
    if (PrintedLine(first, last)) printed |= RowsMask(first, last);
    row = last;
  }
  if ((shown | printed) & PendingLines()) HandOverShown();
  for (int row = 0; row < kTextRows; ++row) {
    if (!Has(printed, row)) continue;
    int first, last;
    LineRows(C().ended_runs_on, row, &first, &last);
    if (PrintedLine(first, last)) HandOverLine(first, last);
    row = last;
  }
}

// The rows were written or cleared.
void Touch(u32 rows) {
  C().touched |= rows;
  C().written |= rows;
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
  for (u32* rows : {&c.fresh, &c.ended, &c.touched, &c.written, &c.ended_runs_on})
    *rows = (*rows & ~rectangle) | ((*rows & rectangle) >> lines & rectangle);
  for (auto* rows : {&c.handed, &c.carried, &c.seen, &c.ended_text})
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
  u32 losing_shown = 0, losing = 0, writing = 0;
  for (int cell = row * columns + column; cell < end; ++cell) {
    const int at_row = cell / columns, at_column = cell % columns;
    const char now = TextChar(at_row, at_column);
    writing |= Bit(at_row);
    // Text is written over; text added in its blanks keeps it.
    if (!Blank(now) && now != char(ch)) losing |= Bit(at_row);
    const char shown = At(c.shown[std::size_t(at_row)], at_column);
    if (Has(pending, at_row) && Loses(at_row, shown, char(ch))) losing_shown |= Bit(at_row);
  }
  if ((losing_shown | losing) != 0) WillLose(losing_shown, losing);
  Touch(writing);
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
  if (text == 0) {
    Touch(RowsMask(top, bottom));  // blank rows, cleared all the same
    return;
  }
  if (!whole_width || lines == height) {
    // Text moves within its rows or is cleared away.
    WillLose(text, text);
    Touch(RowsMask(top, bottom));
    if (!whole_width) {
      // The console's text shows in other rows of the window now.
      c.fresh |= RowsMask(top, bottom);
      return;
    }
  } else {
    // Whole rows move up; those at the top leave the screen, and a line
    // printed line by line that runs on out of the rectangle is torn apart.
    u32 torn = 0;
    for (int row = top; row <= bottom; ++row) {
      int first, last;
      LineRows(c.ended_runs_on, row, &first, &last);
      if (first < top || last > bottom) torn |= Bit(row);
    }
    WillLose(text, (text & RowsMask(top, top + lines - 1)) | torn);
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
  Touch(Bit(row));
}

void ConsoleLineBreak(int row, bool wrapped) {
  ConsoleRows& c = C();
  if (wrapped && row > 0) --row;
  else if (!Has(c.fresh, row)) return;
  c.ended |= Bit(row);
  int first, last;
  LineRows(S().text_runs_on[0], row, &first, &last);
  for (int at = first; at <= last; ++at) c.ended_text[std::size_t(at)] = TextRow(at);
  const u32 joined = first > 0 ? RowsMask(first - 1, last) : RowsMask(first, last);
  c.ended_runs_on = (c.ended_runs_on & ~joined) | (RowsMask(first, last) & ~Bit(last));
}

void ConsoleScreenShown() {
  ConsoleRows& c = C();
  if (!TextMode()) return;
  std::array<std::string, kTextRows> rows;
  for (int row = 0; row < kTextRows; ++row) rows[std::size_t(row)] = TextRow(row);
  // Text the last retrace showed that was written over in the screen's
  // memory since goes first, as that retrace showed it.
  for (int row = 0; row < kTextRows; ++row) {
    if (!Has(c.pending, row)) continue;
    const std::string& now = rows[std::size_t(row)];
    const std::string& shown = c.shown[std::size_t(row)];
    bool loses = false;
    for (int column = 0; !loses && column < int(std::max(now.size(), shown.size())); ++column)
      loses = Loses(row, At(shown, column), At(now, column));
    if (loses) {
      HandOverShown();
      break;
    }
  }
  // The rows with text the host was not handed, and among them those
  // written since the last retrace: a page drawn since. The rows written or
  // cleared since the host was handed them come with it, even with the same
  // text as before. A row that only lost text comes too, as it shows, but
  // makes no new page.
  u32 fresh = 0;
  bool drawn = false;
  for (int row = 0; row < kTextRows; ++row) {
    const std::string& text = rows[std::size_t(row)];
    const bool changed = text != c.seen[std::size_t(row)];
    if (changed) c.touched |= Bit(row);
    if (LostText(row, text)) fresh |= Bit(row);
    if (!NewText(row, text)) continue;
    fresh |= Bit(row);
    drawn = drawn || changed;
  }
  u32 again = 0;
  if (drawn)
    for (int row = 0; row < kTextRows; ++row)
      if (Has(c.touched, row) && HasText(rows[std::size_t(row)])) again |= Bit(row);
  c.shown = rows;
  c.seen = std::move(rows);
  c.shown_runs_on = S().text_runs_on[0];
  c.written = 0;
  c.pending |= fresh | again;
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
  // What the screen holds now was handed over or dropped: only what is
  // written from here on is new.
  if (vga::TextMode())
    for (int row = 0; row < vga::kTextRows; ++row) {
      vga::ConsoleRows& c = vga::C();
      c.handed[std::size_t(row)] = c.seen[std::size_t(row)] = vga::TextRow(row);
    }
}

}  // namespace vpc
