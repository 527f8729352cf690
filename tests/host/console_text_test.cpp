// What a terminal gets of the console's text (a headless run's standard
// output), checked over seeded random sequences of what a program does to the
// text screen (printing through the teletype, the BIOS's character writes,
// writing straight into the screen's memory, scrolls, clears, mode sets)
// against a simple model of that screen. The model keeps the characters,
// where a line ran on past a row's end and the cursor, as the video BIOS
// does; it records the rows each retrace showed, the line each line break
// ended and the text printed while a picture showed. Then:
// - every line on the terminal is a line a retrace showed, a line a line
//   break ended (printed line by line) or text printed while a picture
//   showed;
// - every line a retrace showed reaches the terminal, each row's lines in
//   order, and again, as the new page shows it, when the program cleared the
//   row (in part or whole) and drew a new page; a row's text that only text
//   added in its blanks followed may come as that left it, but a row that
//   only lost text (a Backspace, blanks written over it) comes as it showed;
// - what the terminal is handed of a retrace's screen at once is a run of
//   its lines, from the first with new text to the last, each as it showed
//   (no blank line where it showed text);
// - no line comes more often than the screen gave reason to: a row that stays
//   on the screen is written once, unless it comes again between the lines
//   of such a run.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "machine/clock.h"
#include "machine/dos.h"
#include "machine/interrupts.h"
#include "machine/machine.h"
#include "machine/memory.h"
#include "machine/text_font.h"
#include "machine/vga.h"
#include "test_util.h"

namespace {

constexpr int kRows = 25, kColumns = 80;

void Int10(vpc::u16 ax, vpc::u16 bx = 0, vpc::u16 cx = 0, vpc::u16 dx = 0) {
  vpc::Regs r;
  r.eax = ax;
  r.ebx = bx;
  r.ecx = cx;
  r.edx = dx;
  vpc::Int86(0x10, r);
}

std::string Trimmed(std::string text) {
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

// `wide` holds every character of `narrow` at its place: a row with text
// added in its blanks, or cleared in part, shows no other text.
bool Covers(const std::string& wide, const std::string& narrow) {
  for (std::size_t i = 0; i < narrow.size(); ++i)
    if (narrow[i] != ' ' && (i >= wide.size() || wide[i] != narrow[i])) return false;
  return true;
}

// The text screen as the video BIOS keeps it, page 0 of the 80x25 text mode.
struct Screen {
  std::array<std::string, kRows> rows;
  std::array<bool, kRows> runs_on{};
  std::array<int, kRows> id{};  // a row's identity, which moves with it when whole rows scroll
  int next_id = 0;
  std::set<int> touched;  // rows printed into or cleared since the last retrace
  int row = 0, column = 0;
  bool wrap_pending = false;

  Screen() { Clear(); }
  void Clear() {
    rows.fill(std::string(kColumns, ' '));
    runs_on.fill(false);
    for (int& i : id) i = next_id++;
    row = column = 0;
    wrap_pending = false;
  }
  // The line `at` is part of, rows run on joined whole.
  std::pair<int, int> LineRows(int at) const {
    int first = at, last = at;
    while (first > 0 && runs_on[std::size_t(first - 1)]) --first;
    while (last < kRows - 1 && runs_on[std::size_t(last)]) ++last;
    return {first, last};
  }
  std::string Line(int first, int last) const {
    std::string text;
    for (int r = first; r <= last; ++r) text += rows[std::size_t(r)];
    return Trimmed(text);
  }
  struct Shown {
    int first, last;
    std::string text;
  };
  // Each line with text.
  std::vector<Shown> Lines() const {
    std::vector<Shown> lines;
    for (int r = 0; r < kRows; ++r) {
      const auto [first, last] = LineRows(r);
      const std::string text = Line(first, last);
      if (!text.empty()) lines.push_back({first, last, text});
      r = last;
    }
    return lines;
  }
  void Touch(int r) { touched.insert(id[std::size_t(r)]); }
  // A character written into the screen by the BIOS or straight into its
  // memory.
  void Write(int r, int c, char ch) {
    rows[std::size_t(r)][std::size_t(c)] = ch;
    Touch(r);
  }
  void Scroll(int top, int left, int bottom, int right, int lines) {
    const int height = bottom - top + 1;
    if (lines == 0 || lines > height) lines = height;
    const bool whole_width = left == 0 && right == kColumns - 1;
    // Rows cleared in part stay where they are; whole rows moved take their
    // identity along, and whole rows cleared are new rows.
    const bool moves = whole_width;
    for (int r = top; r <= bottom; ++r) {
      const int from = r + lines;
      if (!moves) Touch(r);
      for (int c = left; c <= right; ++c)
        rows[std::size_t(r)][std::size_t(c)] = from <= bottom ? rows[std::size_t(from)][std::size_t(c)] : ' ';
      if (moves) id[std::size_t(r)] = from <= bottom ? id[std::size_t(from)] : next_id++;
    }
    for (int r = std::max(top - 1, 0); r <= bottom; ++r)
      runs_on[std::size_t(r)] = whole_width && r >= top && r + lines < bottom && runs_on[std::size_t(r + lines)];
  }
  // A character through the teletype; a line break ends the line it leaves.
  void Teletype(char ch, std::vector<std::string>* ended) {
    const bool wrapped = wrap_pending;
    wrap_pending = false;
    if (ch == '\r') {
      column = 0;
    } else if (ch == '\b') {
      if (column > 0) --column;
    } else if (ch == '\n') {
      const auto [first, last] = LineRows(wrapped && row > 0 ? row - 1 : row);
      ended->push_back(Line(first, last));
      ++row;
    } else {
      // A character in a row's last cell ends its line there unless the next
      // one runs on; text added anywhere else leaves the line whole.
      if (column == kColumns - 1) runs_on[std::size_t(row)] = false;
      Write(row, column, ch);
      if (wrapped && column == 0 && row > 0) runs_on[std::size_t(row - 1)] = true;
      if (++column >= kColumns) {
        column = 0;
        ++row;
        wrap_pending = true;
      }
    }
    if (row >= kRows) {
      row = kRows - 1;
      Scroll(0, 0, kRows - 1, kColumns - 1, 1);
    }
  }
};

// A text screen's lines in UTF-8, blank rows as empty lines.
using ScreenLines = std::vector<std::string>;

// What the terminal was handed at once, and the text screen the last
// retrace showed then: one, or, while the run ends, the one before or the
// screen it ends on; none while a picture showed.
struct Handed {
  std::string text;
  std::vector<ScreenLines> screens;
};

// The sink: the terminal's text, and the screen as each retrace showed it.
struct Terminal : vpc::HostSink {
  std::string text;
  std::vector<Handed> handed;
  std::vector<ScreenLines> screens;  // kept by the sequence
  int retraces = 0;
  void OnConsoleText(const std::string& utf8) override {
    text += utf8;
    handed.push_back({utf8, screens});
  }
  void OnRetrace(std::uint64_t) override { ++retraces; }
};

// A row's text as retraces showed it, from one change to the next.
struct Showing {
  std::string text;
  bool again;        // the row was cleared and printed again with a new page
  std::string line;  // the line it is part of
};

// Where a step draws two numbers, which it draws first. Each order gives
// other sequences from the same seeds (as two compilers did when both draws
// stood in one expression), and both found faults.
enum class DrawOrder {
  kColumnFirst,  // a cursor's column before its row, a line break before the text
  kRowFirst,     // a cursor's row before its column, the text before its line break
};

class Sequence {
 public:
  // `edits`: some steps edit a field at the cursor, as a program's input
  // line does, key by key.
  Sequence(unsigned seed, DrawOrder order, bool edits) : random_(seed), order_(order), edits_(edits) {}

  void Go(int steps) {
    Int10(0x0003);
    for (int step = 0; step < steps; ++step) Step();
    if (graphics_) SetMode(0x03);
    // The screen the run ends on stays on the terminal, after what the
    // last retrace showed of text written over since.
    const std::vector<ScreenLines> before = terminal_->screens;
    Shown();
    terminal_->screens.insert(terminal_->screens.begin(), before.begin(), before.end());
    vpc::EndConsoleText(true);
  }

  // The checks, each a line of text naming what broke; empty when all hold.
  std::vector<std::string> Check(const Terminal& terminal) const;

  const std::string& Transcript() const { return transcript_; }

 private:
  int Pick(int n) { return int(random_() % unsigned(n)); }

  void Note(const std::string& what) { transcript_ += what + "\n"; }

  std::string Text(int most) {
    static const char* const kWords[] = {"Kopie", "zu", "8%", "15%", "beendet", "Weiter", "a", "bb", "ccc", "x"};
    std::string text;
    const int words = 1 + Pick(most);
    for (int i = 0; i < words; ++i) text += std::string(i > 0 ? " " : "") + kWords[Pick(10)];
    return text;
  }

  void Print(const std::string& text) {
    vpc::DosPrint(text.c_str());
    if (graphics_) {
      for (char ch : text)
        if (ch != '\r') graphics_text_ += ch;
      return;
    }
    for (char ch : text) screen_.Teletype(ch, &ended_);
  }

  // Writes `text` into the screen's memory from (row, column) on, running
  // over row ends.
  void Poke(int row, int column, const std::string& text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
      const int cell = row * kColumns + column + int(i);
      if (cell >= kRows * kColumns) break;
      vpc::PokeByte(0xB800, vpc::u32(cell * 2), vpc::u8(text[i]));
      screen_.Write(cell / kColumns, cell % kColumns, text[i]);
    }
  }

  void SetCursor(int row, int column) {
    Int10(0x0200, 0, 0, vpc::u16(row << 8 | column));
    screen_.row = row;
    screen_.column = column;
    screen_.wrap_pending = false;
  }

  void SetMode(int mode) {
    Int10(vpc::u16(mode));
    Note("mode " + std::to_string(mode));
    graphics_ = mode != 0x03;
    if (graphics_) terminal_->screens.clear();
    screen_.Clear();
    last_lines_.clear();
    screen_.touched.clear();
    redrawn_.clear();
    // A new mode ends a line printed while a picture showed.
    std::size_t at = 0;
    for (std::size_t end; (end = graphics_text_.find('\n', at)) != std::string::npos; at = end + 1)
      graphic_lines_.push_back(graphics_text_.substr(at, end - at));
    if (at < graphics_text_.size()) graphic_lines_.push_back(graphics_text_.substr(at));
    graphics_text_.clear();
  }

  // The screen as a retrace shows it.
  void Shown() {
    if (graphics_) return;
    ScreenLines screen;
    for (int r = 0; r < kRows; ++r) {
      const auto [first, last] = screen_.LineRows(r);
      screen.push_back(vpc::Cp437ToUtf8(screen_.Line(first, last)));
      r = last;
    }
    terminal_->screens = {screen};
    std::set<std::string> lines;
    for (const Screen::Shown& line : screen_.Lines()) {
      bool changed = false, touched = false;
      for (int r = line.first; r <= line.last; ++r) {
        const int id = screen_.id[std::size_t(r)];
        const std::string text = Trimmed(screen_.rows[std::size_t(r)]);
        const bool again = redrawn_.count(id) > 0;
        touched = touched || screen_.touched.count(id) > 0;
        std::vector<Showing>& row = shown_[id];
        if (text.empty() || (!row.empty() && row.back().text == text && !again)) continue;
        row.push_back({text, again, line.text});
        changed = true;
      }
      // A line printed over or cleared may come again with the same text,
      // and one whose rows ran on differently before.
      if (changed || touched || !last_lines_.count(line.text)) ++allowed_[line.text];
      lines.insert(line.text);
    }
    last_lines_ = lines;
    screen_.touched.clear();
    redrawn_.clear();
  }

  void Retrace() {
    const int before = terminal_->retraces;
    vpc::delay(15);
    Note("retrace");
    if (terminal_->retraces == before) return;
    for (int r = 0; !graphics_ && r < kRows; ++r)
      for (int c = 0; c < kColumns; ++c)
        if (char(vpc::TextCell(r, c) & 0xFF) != screen_.rows[std::size_t(r)][std::size_t(c)] &&
            (vpc::TextCell(r, c) & 0xFF) != 0)
          ADD_FAILURE() << "the model's screen is not the machine's at " << r << "," << c << "\n" << transcript_;
    Shown();
  }

  void Step();
  void PageAgain();
  void EditField();

  std::mt19937 random_;
  DrawOrder order_;
  bool edits_;
  Screen screen_;
  bool graphics_ = false;
  std::string graphics_text_;
  std::vector<std::string> graphic_lines_;
  std::vector<std::string> ended_;             // lines line breaks ended
  std::map<int, std::vector<Showing>> shown_;  // the rows retraces showed, by the row's identity
  std::map<std::string, int> allowed_;         // the lines retraces showed: how often each may come
  std::set<std::string> last_lines_;           // the lines the last retrace showed
  std::set<int> redrawn_;                      // rows of a page drawn again since the last retrace
  std::string transcript_;

 public:
  Terminal* terminal_ = nullptr;
};

// A page drawn again: a window cleared, whole or inside a frame of its first
// and last column, and its lines written again the same but one (through
// the teletype, the BIOS's character writes or the screen's memory) before
// the next retrace. Every row of it that shows text is part of the new page.
void Sequence::PageAgain() {
  const int top = Pick(kRows - 3), bottom = top + 1 + Pick(3);
  const bool framed = Pick(2);
  const int left = framed ? 1 : 0, right = framed ? kColumns - 2 : kColumns - 1;
  std::vector<std::string> lines;
  for (int r = top; r <= bottom; ++r)
    lines.push_back(screen_.rows[std::size_t(r)].substr(std::size_t(left), std::size_t(right - left + 1)));
  if (screen_.runs_on[std::size_t(bottom)] || (top > 0 && screen_.runs_on[std::size_t(top - 1)])) return;
  for (int r = top; r <= bottom; ++r)
    if (screen_.runs_on[std::size_t(r)]) return;
  const int how = Pick(3);
  Note("page again " + std::to_string(top) + ".." + std::to_string(bottom) + (framed ? " framed" : "") + " by " +
       std::to_string(how));
  if (Pick(2)) {
    Int10(0x0600, 0x0700, vpc::u16(top << 8 | left), vpc::u16(bottom << 8 | right));
    screen_.Scroll(top, left, bottom, right, 0);
  } else {
    for (int r = top; r <= bottom; ++r) {
      SetCursor(r, left);
      Int10(0x0920, 0x0017, vpc::u16(right - left + 1));
      for (int c = left; c <= right; ++c) screen_.Write(r, c, ' ');
    }
  }
  // The changed line holds text it did not before (a page with only text
  // taken away is no new page), kept short of the window's last column, so
  // that no line runs on.
  const std::size_t width = std::size_t(right - left);
  const int changed = Pick(int(lines.size()));
  const std::string& before = lines[std::size_t(changed)];
  std::string changed_text = (Trimmed(before.substr(0, 40)) + " " + Text(2)).substr(0, width);
  while (Covers(before, changed_text) && changed_text.size() < width) changed_text += 'x';
  const bool new_page = !Covers(before, changed_text);
  for (int r = top; r <= bottom; ++r) {
    std::string text = r - top == changed ? changed_text : Trimmed(lines[std::size_t(r - top)]).substr(0, width);
    const std::size_t start = text.find_first_not_of(' ');
    if (start != std::string::npos) {
      const int column = left + int(start);
      text = text.substr(start);
      if (how == 0) {
        SetCursor(r, column);
        Print(text);
      } else if (how == 1) {
        for (std::size_t i = 0; i < text.size(); ++i) {
          SetCursor(r, column + int(i));
          Int10(vpc::u16(0x0900 | vpc::u8(text[i])), 0x0017, 1);
          screen_.Write(r, column + int(i), text[i]);
        }
      } else {
        Poke(r, column, text);
      }
    }
    if (new_page && !Trimmed(screen_.rows[std::size_t(r)]).empty()) redrawn_.insert(screen_.id[std::size_t(r)]);
  }
  Retrace();
}

// Keys typed into a field at the cursor, most of them shown by a retrace
// before the next: text, or a Backspace that takes the character before the
// cursor away (the cursor moved back and a blank written there, through the
// teletype as an input line echoes it or by the BIOS).
void Sequence::EditField() {
  const int keys = 2 + Pick(5);
  for (int key = 0; key < keys; ++key) {
    const int how = Pick(3);
    if (how == 0) {
      // A field ends short of the row's end.
      const std::string text = Text(1).substr(0, 2);
      if (screen_.column + int(text.size()) >= kColumns) continue;
      Note("type '" + text + "'");
      Print(text);
    } else if (how == 1) {
      Note("backspace by the teletype");
      Print("\b \b");
    } else if (screen_.column > 0) {
      Note("backspace by the BIOS");
      SetCursor(screen_.row, screen_.column - 1);
      Int10(0x0920, 0x0017, 1);
      screen_.Write(screen_.row, screen_.column, ' ');
    }
    if (Pick(4)) Retrace();
  }
}

void Sequence::Step() {
  const int what = Pick(edits_ ? 115 : 100);
  if (what >= 100 && !graphics_) {
    EditField();
    return;
  }
  if (graphics_) {
    if (what < 50) {
      // Drawn one at a time: the order of a call's arguments or of the two
      // sides of a + is the compiler's, and the sequences must not be.
      std::string text;
      bool line_break;
      if (order_ == DrawOrder::kColumnFirst) {
        line_break = Pick(2);
        text = Text(2);
      } else {
        text = Text(2);
        line_break = Pick(2);
      }
      if (line_break) text += "\n\r";
      Note("print in a picture '" + text + "'");
      Print(text);
    } else if (what < 70) {
      Retrace();
    } else {
      SetMode(what < 85 ? 0x13 : 0x03);
    }
    return;
  }
  if (what < 26) {
    // Printed at the cursor, with or without a line break; a line kept to a
    // few rows.
    const auto [first, last] = screen_.LineRows(screen_.row);
    std::string text = Text(last - first > 3 ? 1 : 12);
    if (Pick(2)) text += "\n\r";
    // A line that runs on from the top row and is cut where the screen
    // scrolls is left out of the model (as by the scrolls below).
    if (edits_ && screen_.runs_on[0] && screen_.row == kRows - 1) return;
    Note("print '" + text + "'");
    Print(text);
  } else if (what < 38) {
    int row, column;
    if (order_ == DrawOrder::kColumnFirst) {
      column = Pick(kColumns);
      row = Pick(kRows);
    } else {
      row = Pick(kRows);
      column = Pick(kColumns);
    }
    SetCursor(row, column);
    Note("cursor " + std::to_string(screen_.row) + "," + std::to_string(screen_.column));
  } else if (what < 44) {
    // A character, or blanks, written over a part of the screen by the BIOS.
    const int count = 1 + Pick(120);
    const char ch = Pick(3) ? ' ' : "xyz"[Pick(3)];
    Note("bios '" + std::string(1, ch) + "' x" + std::to_string(count));
    Int10(vpc::u16(0x0900 | vpc::u8(ch)), 0x0017, vpc::u16(count));
    const int start = screen_.row * kColumns + screen_.column;
    for (int cell = start; cell < std::min(start + count, kRows * kColumns); ++cell)
      screen_.Write(cell / kColumns, cell % kColumns, ch);
  } else if (what < 50) {
    // Text or blanks written straight into the screen's memory.
    const int row = Pick(kRows), column = Pick(kColumns);
    const std::string text = Pick(3) ? Text(4) : std::string(std::size_t(1 + Pick(40)), ' ');
    Note("poke " + std::to_string(row) + "," + std::to_string(column) + " '" + text + "'");
    Poke(row, column, text);
  } else if (what < 58) {
    // A scroll or a clear of the whole screen or of a window.
    int top = 0, left = 0, bottom = kRows - 1, right = kColumns - 1;
    if (Pick(2)) {
      top = Pick(kRows);
      bottom = top + Pick(kRows - top);
      if (Pick(2)) {
        left = Pick(kColumns);
        right = left + Pick(kColumns - left);
      }
    }
    const int lines = Pick(4);
    const int height = bottom - top + 1;
    const int leaving = lines == 0 || lines >= height ? height : lines;
    // A line cut where whole rows leave is left out of the model.
    if (left == 0 && right == kColumns - 1 && leaving < height && screen_.runs_on[std::size_t(top + leaving - 1)])
      return;
    Note("scroll " + std::to_string(top) + "," + std::to_string(left) + " " + std::to_string(bottom) + "," +
         std::to_string(right) + " by " + std::to_string(lines));
    Int10(vpc::u16(0x0600 | lines), 0x0700, vpc::u16(top << 8 | left), vpc::u16(bottom << 8 | right));
    screen_.Scroll(top, left, bottom, right, lines);
    screen_.wrap_pending = false;
  } else if (what < 66) {
    PageAgain();
  } else if (what < 92) {
    Retrace();
  } else {
    SetMode(what < 97 ? 0x13 : 0x03);
  }
}

using testutil::Lines;

// `handed` is a run of the lines of the screen it was handed with, each as
// the screen showed it; a line may start with the rows of it that ran on and
// left the screen.
bool RunOfScreenLines(const std::vector<std::string>& handed, const ScreenLines& screen) {
  const auto same = [](const std::string& line, const std::string& shown) {
    return line.size() >= shown.size() && line.compare(line.size() - shown.size(), shown.size(), shown) == 0;
  };
  for (std::size_t first = 0; first + handed.size() <= screen.size(); ++first) {
    std::size_t k = 0;
    while (k < handed.size() && same(handed[k], screen[first + k])) ++k;
    if (k == handed.size()) return true;
  }
  return false;
}

std::vector<std::string> Sequence::Check(const Terminal& terminal) const {
  std::vector<std::string> faults;
  const std::string& out = terminal.text;
  if (!out.empty() && out.back() != '\n') faults.push_back("the text does not end with a line break");
  auto utf8 = [](const std::string& cp437) { return vpc::Cp437ToUtf8(cp437); };
  std::map<std::string, int> allowed;  // how often a line may come
  for (const auto& [text, n] : allowed_) allowed[utf8(text)] += n;
  for (const std::string& text : ended_) ++allowed[utf8(text)];
  for (const std::string& text : graphic_lines_) ++allowed[utf8(text)];
  const std::vector<std::string> lines = Lines(out);
  // Lines between the first and the last of a run handed at once come as
  // the screen showed them, however often.
  std::vector<bool> inside(lines.size(), false);
  std::size_t line = 0;  // the line of `out` a handed text starts in
  for (const Handed& handed : terminal.handed) {
    const std::vector<std::string> run = Lines(handed.text);
    // Several lines at once from a screen: a run of its lines.
    if (run.size() > 1 && !handed.screens.empty()) {
      const auto of = [&](const ScreenLines& screen) { return RunOfScreenLines(run, screen); };
      if (std::none_of(handed.screens.begin(), handed.screens.end(), of)) {
        std::string screen;
        for (const std::string& shown : handed.screens.back()) screen += shown + "\n";
        faults.push_back("lines handed at once are not a run of the screen's lines as it showed them:\n" + handed.text +
                         "the screen:\n" + screen);
      }
      for (std::size_t k = 1; k + 1 < run.size(); ++k) inside[line + k] = true;
    }
    line += std::size_t(std::count(handed.text.begin(), handed.text.end(), '\n'));
  }
  std::map<std::string, int> count;
  for (std::size_t k = 0; k < lines.size(); ++k) {
    if (lines[k].empty()) continue;
    if (!allowed.count(lines[k])) faults.push_back("a line the screen never showed: '" + lines[k] + "'");
    else if (!inside[k] && ++count[lines[k]] > allowed[lines[k]])
      faults.push_back("a line more often than shown: '" + lines[k] + "'");
  }
  // Each row's texts, in order; one line on the terminal may stand for the
  // texts a row showed while text was added in its blanks (the last of
  // them). A text left by only taking some away comes as it showed.
  for (const auto& shown : shown_) {
    const std::vector<Showing>& row = shown.second;
    std::size_t at = 0;
    for (std::size_t i = 0; i < row.size(); ++i) {
      const bool next_same = i + 1 < row.size() && !row[i + 1].again;
      const bool lost = i > 0 && Covers(row[i - 1].text, row[i].text) && !Covers(row[i].text, row[i - 1].text);
      if (!lost && next_same && Covers(row[i + 1].text, row[i].text)) continue;
      const std::string text = utf8(row[i].text);
      const std::size_t before = at;
      // The row's place in a line: it may have run on from the row above
      // at one retrace and not at another. A row of a page drawn again
      // comes as that page showed it: its line, or the row's text whole in
      // a line that ran on into it since, leaving its text as it was.
      const auto covers = [&](const std::string& line) {
        if (row[i].again && line == utf8(row[i].line)) return true;
        for (std::size_t at_row = 0; at_row < line.size(); at_row += kColumns) {
          const std::string from_row = line.substr(at_row);
          const bool exact = row[i].again || lost;
          if (exact ? Trimmed(from_row.substr(0, kColumns)) == text : Covers(from_row, text)) return true;
        }
        return false;
      };
      while (at < lines.size() && !covers(lines[at])) ++at;
      if (at == lines.size()) {
        faults.push_back("a line a retrace showed is missing" +
                         std::string(row[i].again ? " (printed again)"
                                     : lost       ? " (text taken away)"
                                                  : "") +
                         ": '" + text + "'");
        for (const Showing& showing : row)
          faults.push_back("  the row showed" + std::string(showing.again ? " again" : "") + ": '" +
                           utf8(showing.text) + "'");
        at = before;
        continue;
      }
      ++at;
    }
  }
  return faults;
}

struct Kind {
  DrawOrder order;
  bool edits;  // with fields edited key by key
};

class ConsoleTextRandom : public testing::TestWithParam<Kind> {};

TEST_P(ConsoleTextRandom, SequencesReadAsTheScreenShowedThem) {
  for (unsigned seed = 1; seed <= 300; ++seed) {
    testutil::MachineFixture fx;
    Terminal terminal;
    vpc::SetHostSink(&terminal);
    Sequence run(seed, GetParam().order, GetParam().edits);
    run.terminal_ = &terminal;
    run.Go(80);
    vpc::SetHostSink(nullptr);
    const std::vector<std::string> faults = run.Check(terminal);
    if (!faults.empty()) {
      std::string all;
      for (const std::string& f : faults) all += f + "\n";
      ADD_FAILURE() << "seed " << seed << ":\n"
                    << all << "terminal:\n"
                    << terminal.text << "sequence:\n"
                    << run.Transcript();
      break;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(BothDrawOrders, ConsoleTextRandom,
                         testing::Values(Kind{DrawOrder::kColumnFirst, false}, Kind{DrawOrder::kRowFirst, false},
                                         Kind{DrawOrder::kColumnFirst, true}, Kind{DrawOrder::kRowFirst, true}),
                         [](const testing::TestParamInfo<Kind>& info) {
                           return std::string(info.param.order == DrawOrder::kColumnFirst ? "ColumnFirst"
                                                                                          : "RowFirst") +
                                  (info.param.edits ? "FieldsEdited" : "");
                         });

}  // namespace
