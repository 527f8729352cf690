#include "host/script.h"

#include <charconv>
#include <cmath>
#include <cstdarg>
#include <cstdio>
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

struct Event {
  std::uint64_t retrace = 0;
  Kind kind = Kind::kQuit;
  std::uint16_t key = 0;
  bool down = false;
  int button = 0;
  double x = 0, y = 0;
  bool readonly = false;
  std::string file;
  int line = 0;
};

bool ParseRetrace(const std::string& s, std::uint64_t* out) {
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), *out);
  return ec == std::errc() && end == s.data() + s.size();
}

bool ParseAxis(const std::string& s, double* out) {
  std::istringstream in(s);
  in >> *out;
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
    if (w[0] == '#') break;
    words.push_back(w);
  }
  return words;
}

}  // namespace

struct ScriptPlayer::Impl {
  std::string path;
  std::vector<Event> events;
  std::size_t next = 0;
  bool quit = false;

  [[noreturn]] void Fail(int line, const std::string& what) const {
    throw std::runtime_error(path + ":" + std::to_string(line) + ": " + what);
  }

  void Parse(const std::string& text, int number, std::uint64_t previous) {
    std::vector<std::string> w = Words(text);
    if (w.empty()) return;
    Event e;
    e.line = number;
    if (!ParseRetrace(w[0], &e.retrace)) Fail(number, "'" + w[0] + "' is not a retrace number");
    if (!events.empty() && e.retrace < previous)
      Fail(number, "retrace " + w[0] + " comes before the retrace of the line above");
    if (w.size() < 2) Fail(number, "an event is missing after the retrace number");
    const std::string& what = w[1];
    std::size_t want = 0;
    if (what == "key") {
      want = 4;
      e.kind = Kind::kKey;
      if (w.size() >= 4) {
        if (!ParseUpDown(w[2], &e.down)) Fail(number, "key wants down or up, not '" + w[2] + "'");
        e.key = KeyCodeOf(w[3]);
        if (!e.key) Fail(number, "unknown key name '" + w[3] + "'");
      }
    } else if (what == "stick") {
      want = 4;
      e.kind = Kind::kStick;
      if (w.size() >= 4 && (!ParseAxis(w[2], &e.x) || !ParseAxis(w[3], &e.y)))
        Fail(number, "stick wants two numbers from -1 to 1");
    } else if (what == "button") {
      want = 4;
      e.kind = Kind::kButton;
      if (w.size() >= 4) {
        if (w[2] != "1" && w[2] != "2") Fail(number, "button wants 1 or 2, not '" + w[2] + "'");
        e.button = w[2][0] - '0';
        if (!ParseUpDown(w[3], &e.down)) Fail(number, "button wants down or up, not '" + w[3] + "'");
      }
    } else if (what == "floppy") {
      want = 3;
      e.kind = Kind::kFloppy;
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
      Fail(number, "unknown event '" + what + "' (key, stick, button, floppy, snapshot, quit)");
    }
    if (w.size() < want) Fail(number, "'" + what + "' is missing a value");
    if (w.size() > want) Fail(number, "unexpected '" + w[want] + "' after the event");
    events.push_back(e);
  }

  void Apply(const Event& e) {
    switch (e.kind) {
      case Kind::kKey:
        vpc::KeyEvent(e.key, e.down);
        break;
      case Kind::kStick:
        vpc::StickAttached(true);
        vpc::SetStick(e.x, e.y);
        break;
      case Kind::kButton:
        vpc::StickAttached(true);
        vpc::SetButton(e.button, e.down);
        break;
      case Kind::kFloppy:
        vpc::FloppyChange(e.file, e.readonly);
        break;
      case Kind::kSnapshot:
        if (!WritePng(e.file, CaptureScreen()))
          throw vpc::MachineError(path + ":" + std::to_string(e.line) + ": cannot write the snapshot '" + e.file + "'");
        break;
      case Kind::kQuit:
        quit = true;
        break;
    }
  }
};

ScriptPlayer::ScriptPlayer(const std::string& path) : impl_(std::make_unique<Impl>()) {
  impl_->path = path;
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error(path + ": cannot open the input script");
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.find('\0') != std::string::npos) impl_->Fail(number, "the script is not text");
    impl_->Parse(line, number, impl_->events.empty() ? 0 : impl_->events.back().retrace);
  }
  if (in.bad()) throw std::runtime_error(path + ": cannot read the input script");
}

ScriptPlayer::~ScriptPlayer() = default;

bool ScriptPlayer::OnRetrace(std::uint64_t n) {
  Impl& s = *impl_;
  while (!s.quit && s.next < s.events.size() && s.events[s.next].retrace <= n) s.Apply(s.events[s.next++]);
  return !s.quit;
}

struct InputRecorder::Impl {
  std::string path;
  std::FILE* file = nullptr;

  void Line(const char* format, ...) __attribute__((format(printf, 2, 3))) {
    va_list args;
    va_start(args, format);
    std::vfprintf(file, format, args);
    va_end(args);
  }
};

InputRecorder::InputRecorder(const std::string& path) : impl_(std::make_unique<Impl>()) {
  impl_->path = path;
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
  impl_->Line("%llu stick %.4f %.4f\n", static_cast<unsigned long long>(retrace), QuantiseStick(x), QuantiseStick(y));
}

void InputRecorder::Button(std::uint64_t retrace, int button, bool down) {
  impl_->Line("%llu button %d %s\n", static_cast<unsigned long long>(retrace), button, down ? "down" : "up");
}

void InputRecorder::Flush() {
  if (std::fflush(impl_->file) != 0 || std::ferror(impl_->file))
    throw std::runtime_error(impl_->path + ": cannot write the input recording");
}

}  // namespace host
