/*
 * Loads an input script into one list of timed events and replays it retrace by retrace. It also
 * writes the player's input as lines in the same format. The ScriptPlayer constructor reads the
 * top file and follows each include into its own file. Each included file's retraces are shifted
 * by the include's retrace and filtered to its range. Every event then goes into one list, sorted
 * stably by retrace. `chain` holds the canonical paths of the files being read, which is how
 * include loops and over-deep nesting are caught. OnRetrace applies every event that is due.
 * InputRecorder writes key, stick and button lines with printf, and Flush reports any write error.
 */
#include "host/script.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "host/keynames.h"
#include "host/snapshot.h"
#include "machine/floppy.h"
#include "machine/gameport.h"
#include "machine/keyboard.h"

namespace host {
namespace {

enum class Kind { kKey, kStick, kButton, kFloppy, kSnapshot, kQuit };

// Which fields matter depends on kind: key and down for keys, x and y for the stick, button and
// down for buttons, file and readonly for the floppy, and file for snapshots.
struct Event {
  std::uint64_t retrace = 0;
  Kind kind = Kind::kQuit;
  std::uint16_t key = 0;
  bool down = false;
  int button = 0;
  double x = 0, y = 0;
  bool readonly = false;
  std::string file;
  // source and line are kept so that a snapshot failure during replay can name the script line.
  std::string source;  // the script file the event comes from
  std::string text;    // the event as written, without its retrace
  int line = 0;
};

bool ParseRetrace(const std::string& s, std::uint64_t* out) {
  // from_chars into an unsigned type takes digits only: a sign, a space or a trailing "x" as in
  // "12x" makes the parse fail.
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), *out);
  return ec == std::errc() && end == s.data() + s.size();
}

bool ParseAxis(const std::string& s, double* out) {
  std::istringstream in(s);
  in >> *out;
  // peek() must reach the end, so "0.5x" is refused. Stream forms such as "5e-1" (0.5) are
  // accepted, and -1 and 1 themselves are allowed.
  return in && in.peek() == EOF && *out >= -1.0 && *out <= 1.0;
}

bool ParseUpDown(const std::string& s, bool* down) {
  if (s == "down") *down = true;
  else if (s == "up") *down = false;
  else return false;
  return true;
}

// Splits a line into words; a word starting with # begins a comment.
std::vector<std::string> Words(const std::string& line) {
  std::vector<std::string> words;
  std::istringstream in(line);
  std::string w;
  while (in >> w) {
    // Only a word that starts with '#' opens a comment: "key#x" is an ordinary word.
    if (w[0] == '#') break;
    words.push_back(w);
  }
  return words;
}

// A script line longer than this is refused: no event needs more than a few
// dozen characters, and a file of one endless line must not fill the memory.
constexpr std::size_t kMaxLineLength = 4096;
// Includes may nest this deep; deeper is taken for a loop gone astray.
constexpr int kMaxIncludeDepth = 8;

// At most the first few characters of a word from the script, for messages.
std::string Quote(const std::string& word) {
  // For example, a 100-character word shows as its first 40 characters followed by "...' (100
  // characters)".
  constexpr std::size_t kShown = 40;
  // Appended piece by piece: GCC 12 at -O3 takes "'" + word for an
  // overlapping copy and stops a -Werror build.
  std::string quoted = "'";
  if (word.size() <= kShown) {
    quoted.append(word);
    quoted.push_back('\'');
    return quoted;
  }
  quoted.append(word, 0, kShown);
  quoted.append("...' (");
  quoted.append(std::to_string(word.size()));
  quoted.append(" characters)");
  return quoted;
}

// Reads one line of at most kMaxLineLength characters (without its end).
// Returns false at the end of the file; sets *too_long when the line runs on.
bool ReadLine(std::istream& in, const std::string& path, std::string* line, bool* too_long) {
  // Reads through the streambuf one character at a time, so no line grows past the limit.
  line->clear();
  *too_long = false;
  std::streambuf* buf = in.rdbuf();
  bool any = false;
  for (;;) {
    int c = 0;
    try {
      c = buf->sbumpc();
    } catch (const std::ios_base::failure&) {
      throw std::runtime_error(path + ": cannot read the input script");
    }
    // A last line with no '\n' is still returned, because any is already set.
    if (c == std::char_traits<char>::eof()) return any;
    any = true;
    if (c == '\n') return true;
    // A line of exactly kMaxLineLength characters followed by '\n' passes, since the '\n' is seen
    // before this test. The next character after a full line sets too_long, and the rest of the
    // line stays unread.
    if (line->size() == kMaxLineLength) {
      *too_long = true;
      return true;
    }
    line->push_back(static_cast<char>(c));
  }
}

// "FROM..TO" of an include's range.
bool ParseRange(const std::string& s, std::uint64_t* from, std::uint64_t* to) {
  // For example, "10..20" gives 10 and 20. "20..10" is refused, and "5..5" plays the single
  // retrace 5.
  std::size_t dots = s.find("..");
  if (dots == std::string::npos) return false;
  return ParseRetrace(s.substr(0, dots), from) && ParseRetrace(s.substr(dots + 2), to) && *from <= *to;
}

}  // namespace

// events holds every event, sorted once loading is done. next indexes the first event not yet
// applied. quit, set by a quit event, stops all later application.
struct ScriptPlayer::Impl {
  std::string path;
  std::vector<Event> events;
  std::size_t next = 0;
  bool quit = false;

  // One script file being read: its name, where its retraces start, and the
  // range of its own retraces that is played.
  struct Source {
    std::string path;
    // offset is added to each of the file's own retraces. from and to limit which own retraces are
    // played.
    std::uint64_t offset = 0;
    std::uint64_t from = 0, to = UINT64_MAX;
  };

  [[noreturn]] static void Fail(const std::string& file, int line, const std::string& what) {
    throw std::runtime_error(file + ":" + std::to_string(line) + ": " + what);
  }

  // The file's canonical path stays on chain only while the file is being read. Two includes of
  // the same file one after another are therefore allowed, and only a file that includes itself
  // through its own includes is caught.
  void Load(const Source& src, std::vector<std::string>* chain) {
    std::ifstream in(src.path, std::ios::binary);
    if (!in) throw std::runtime_error(src.path + ": cannot open the input script");
    std::error_code ec;
    // Opening a folder as a stream can succeed, so a folder is refused separately.
    if (std::filesystem::is_directory(src.path, ec))
      throw std::runtime_error(src.path + ": cannot read the input script (a folder)");
    chain->push_back(std::filesystem::weakly_canonical(src.path, ec).string());
    std::string line;
    bool too_long = false;
    int number = 0;
    // previous belongs to this file alone, so an included file's order is checked apart from the
    // file that includes it.
    std::uint64_t previous = 0;  // the file's own retrace of the line above
    while (ReadLine(in, src.path, &line, &too_long)) {
      ++number;
      if (too_long) Fail(src.path, number, "the line is longer than " + std::to_string(kMaxLineLength) + " characters");
      // Removing a trailing '\r' lets files with CRLF line ends read the same as LF files.
      if (!line.empty() && line.back() == '\r') line.pop_back();
      if (line.find('\0') != std::string::npos) Fail(src.path, number, "the script is not text");
      Parse(src, line, number, &previous, chain);
    }
    if (in.bad()) throw std::runtime_error(src.path + ": cannot read the input script");
    chain->pop_back();
  }

  // A relative path is resolved against the including file's folder, not the current folder.
  void Include(const Source& src, const std::vector<std::string>& w, int number, std::uint64_t at,
               std::vector<std::string>* chain) {
    if (w.size() < 3) Fail(src.path, number, "'include' is missing a file");
    if (w.size() > 4) Fail(src.path, number, "unexpected " + Quote(w[4]) + " after the event");
    Source inner;
    std::filesystem::path file(w[2]);
    inner.path = (file.is_absolute() ? file : std::filesystem::path(src.path).parent_path() / file).string();
    if (w.size() == 4 && !ParseRange(w[3], &inner.from, &inner.to))
      Fail(src.path, number, "include wants a range FROM..TO of the file's retraces, not " + Quote(w[3]));
    // The top file counts as one on chain. With a limit of 8, at most 8 files are read at once:
    // the top file and 7 nested includes.
    if (chain->size() >= static_cast<std::size_t>(kMaxIncludeDepth))
      Fail(src.path, number, "includes nest deeper than " + std::to_string(kMaxIncludeDepth));
    std::error_code ec;
    std::string canonical = std::filesystem::weakly_canonical(inner.path, ec).string();
    for (const std::string& open : *chain)
      if (open == canonical) Fail(src.path, number, "'" + w[2] + "' includes itself");
    // at already contains the outer file's offset, so offsets add up through nested includes.
    inner.offset = at;
    if (!std::filesystem::is_regular_file(inner.path, ec))
      Fail(src.path, number, "cannot open the included script '" + inner.path + "'");
    Load(inner, chain);
  }

  void Parse(const Source& src, const std::string& text, int number, std::uint64_t* previous,
             std::vector<std::string>* chain) {
    std::vector<std::string> w = Words(text);
    if (w.empty()) return;
    Event e;
    e.line = number;
    std::uint64_t own = 0;
    if (!ParseRetrace(w[0], &own)) Fail(src.path, number, Quote(w[0]) + " is not a retrace number");
    if (w.size() < 2) Fail(src.path, number, "an event is missing after the retrace number");
    const std::string& what = w[1];
    // An include takes its place in the file's order at its first retrace,
    // N + FROM; its events then merge with the lines that follow.
    std::uint64_t place = own, from = 0, to = 0;
    // For example, "100 include a.txt 50..80" takes its place at 150, so the next line must be at
    // 150 or later.
    if (what == "include" && w.size() == 4 && ParseRange(w[3], &from, &to)) place = own + from;
    // place is below own only when own + from wrapped past UINT64_MAX.
    if (place < own) Fail(src.path, number, "retrace " + w[0] + " is out of range");
    if (place < *previous) Fail(src.path, number, "retrace " + w[0] + " comes before the retrace of the line above");
    *previous = place;
    // Lines outside this file's range are skipped only after the order check, so a line out of
    // order is refused even if it is never played. Includes outside the range are not opened.
    if (own < src.from || own > src.to) return;
    // The offset can push own past UINT64_MAX, so a wrapped sum is refused.
    if (own + src.offset < own) Fail(src.path, number, "retrace " + w[0] + " is out of range");
    e.retrace = own + src.offset;
    // An include adds no event of its own, only the events of its file.
    if (what == "include") return Include(src, w, number, e.retrace, chain);
    // want is the exact word count, retrace included. A floppy line has 3 words, or 4 when
    // "readonly" follows a file name. "floppy none readonly" therefore fails with "unexpected
    // 'readonly'".
    std::size_t want = 0;
    if (what == "key") {
      want = 4;
      e.kind = Kind::kKey;
      if (w.size() >= 4) {
        if (!ParseUpDown(w[2], &e.down)) Fail(src.path, number, "key wants down or up, not " + Quote(w[2]));
        e.key = KeyCodeOf(w[3]);
        if (!e.key) Fail(src.path, number, "unknown key name " + Quote(w[3]));
      }
    } else if (what == "stick") {
      want = 4;
      e.kind = Kind::kStick;
      if (w.size() >= 4 && (!ParseAxis(w[2], &e.x) || !ParseAxis(w[3], &e.y)))
        Fail(src.path, number, "stick wants two numbers from -1 to 1");
    } else if (what == "button") {
      want = 4;
      e.kind = Kind::kButton;
      if (w.size() >= 4) {
        if (w[2] != "1" && w[2] != "2") Fail(src.path, number, "button wants 1 or 2, not " + Quote(w[2]));
        e.button = w[2][0] - '0';
        if (!ParseUpDown(w[3], &e.down)) Fail(src.path, number, "button wants down or up, not " + Quote(w[3]));
      }
    } else if (what == "floppy") {
      want = 3;
      e.kind = Kind::kFloppy;
      // "none" leaves file empty.
      if (w.size() >= 3 && w[2] != "none") e.file = w[2];
      if (w.size() == 4 && w[3] == "readonly" && !e.file.empty()) {
        e.readonly = true;
        want = 4;
      }
    } else if (what == "snapshot") {
      want = 3;
      e.kind = Kind::kSnapshot;
      if (w.size() >= 3) e.file = w[2];
    } else if (what == "quit") {
      want = 2;
      e.kind = Kind::kQuit;
    } else {
      Fail(src.path, number, "unknown event " + Quote(what) + " (key, stick, button, floppy, snapshot, quit, include)");
    }
    if (w.size() < want) Fail(src.path, number, "'" + what + "' is missing a value");
    if (w.size() > want) Fail(src.path, number, "unexpected " + Quote(w[want]) + " after the event");
    e.source = src.path;
    // Words are joined by single spaces and comments are dropped, so "10  key   down a # x" keeps
    // "key down a".
    for (std::size_t i = 1; i < w.size(); ++i) e.text += (i > 1 ? " " : "") + w[i];
    events.push_back(e);
  }

  void Apply(const Event& e) {
    switch (e.kind) {
      case Kind::kKey: vpc::KeyEvent(e.key, e.down); break;
      // Stick and button events first mark the stick as attached.
      case Kind::kStick:
        vpc::StickAttached(true);
        vpc::SetStick(e.x, e.y);
        break;
      case Kind::kButton:
        vpc::StickAttached(true);
        vpc::SetButton(e.button, e.down);
        break;
      case Kind::kFloppy: vpc::FloppyChange(e.file, e.readonly); break;
      case Kind::kSnapshot:
        // A failed snapshot becomes a MachineError naming the script file and line.
        if (!WritePng(e.file, CaptureScreen()))
          throw vpc::MachineError(e.source + ":" + std::to_string(e.line) + ": cannot write the snapshot '" + e.file +
                                  "'");
        break;
      case Kind::kQuit: quit = true; break;
    }
  }
};

ScriptPlayer::ScriptPlayer(const std::string& path) : impl_(std::make_unique<Impl>()) {
  impl_->path = path;
  Impl::Source top;
  top.path = path;
  std::vector<std::string> chain;
  // The included files are read inside this call, depth first, so events are appended in reading
  // order before the sort.
  impl_->Load(top, &chain);
  // Each file is in order by itself; an include's events merge with the
  // lines around it, those of one retrace in the order they were read.
  std::stable_sort(impl_->events.begin(), impl_->events.end(),
                   [](const Event& a, const Event& b) { return a.retrace < b.retrace; });
}

// Gives each event in sorted order, with its retrace after offsets, and its text.
std::vector<std::pair<std::uint64_t, std::string>> ScriptPlayer::Lines() const {
  std::vector<std::pair<std::uint64_t, std::string>> lines;
  for (const Event& e : impl_->events) lines.emplace_back(e.retrace, e.text);
  return lines;
}

ScriptPlayer::~ScriptPlayer() = default;

bool ScriptPlayer::OnRetrace(std::uint64_t n) {
  Impl& s = *impl_;
  while (!s.quit && s.next < s.events.size() && s.events[s.next].retrace <= n) s.Apply(s.events[s.next++]);
  // Returns false from the retrace whose events include a quit, and from every call after it.
  return !s.quit;
}

struct InputRecorder::Impl {
  std::string path;
  std::FILE* file = nullptr;

  // The format attribute lets the compiler check the arguments against the format string. Write
  // errors are not checked here; Flush finds them.
  void Line(const char* format, ...) __attribute__((format(printf, 2, 3))) {
    va_list args;
    va_start(args, format);
    std::vfprintf(file, format, args);
    va_end(args);
  }
};

InputRecorder::InputRecorder(const std::string& path) : impl_(std::make_unique<Impl>()) {
  impl_->path = path;
  // "w" empties an existing file before recording into it.
  impl_->file = std::fopen(path.c_str(), "w");
  if (!impl_->file) throw std::runtime_error(path + ": cannot write the input recording");
}

InputRecorder::~InputRecorder() {
  if (impl_->file) std::fclose(impl_->file);
}

void InputRecorder::Key(std::uint64_t retrace, bool down, const std::string& name) {
  impl_->Line("%llu key %s %s\n", static_cast<unsigned long long>(retrace), down ? "down" : "up", name.c_str());
}

void InputRecorder::Stick(std::uint64_t retrace, double x, double y) {
  // Positions are quantised so that the values written equal those the host feeds the machine, and
  // a replay repeats them exactly.
  impl_->Line("%llu stick %.4f %.4f\n", static_cast<unsigned long long>(retrace), QuantiseStick(x), QuantiseStick(y));
}

void InputRecorder::Button(std::uint64_t retrace, int button, bool down) {
  impl_->Line("%llu button %d %s\n", static_cast<unsigned long long>(retrace), button, down ? "down" : "up");
}

void InputRecorder::Flush() {
  // ferror stays set once a write has failed, so an error on any line since the file was opened
  // shows up here.
  if (std::fflush(impl_->file) != 0 || std::ferror(impl_->file))
    throw std::runtime_error(impl_->path + ": cannot write the input recording");
}

}  // namespace host
