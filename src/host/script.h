// Input scripts: one event a line, at a given retrace.
//   RETRACE key down|up NAME     RETRACE stick X Y (-1..1)
//   RETRACE button 1|2 down|up   RETRACE snapshot FILE.png     RETRACE quit
//   RETRACE floppy FILE [readonly]   RETRACE floppy none  (a disk change in A:)
//   RETRACE include FILE [FROM..TO]  (FILE's events, those of its retraces FROM..TO
//                                     if given, each played RETRACE retraces later;
//                                     FILE is found beside the including script;
//                                     its events merge with those around it; the
//                                     line stands in the file's order at RETRACE + FROM)
// The same format is written by --record, so a played game replays headless.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace host {

class ScriptPlayer {
 public:
  // Throws std::runtime_error naming the file and line on a bad script (an
  // unknown event, a line over 4,096 characters, a missing or looping include).
  explicit ScriptPlayer(const std::string& path);
  ~ScriptPlayer();
  // Feeds the events of retrace n into the machine; returns false after a quit.
  bool OnRetrace(std::uint64_t n);
  // Every event as (retrace, event text), includes expanded, in playing order.
  std::vector<std::pair<std::uint64_t, std::string>> Lines() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

class InputRecorder {
 public:
  explicit InputRecorder(const std::string& path);
  ~InputRecorder();
  // Called by the window for each input it feeds to the machine.
  void Key(std::uint64_t retrace, bool down, const std::string& name);
  void Stick(std::uint64_t retrace, double x, double y);
  void Button(std::uint64_t retrace, int button, bool down);
  void Flush();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace host
