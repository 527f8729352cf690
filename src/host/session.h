// What happens at every retrace of a run, windowed or headless: scripted
// input, recording, snapshots, the sound file and the retrace limit.
#pragma once
#include <memory>

#include "host/options.h"
#include "machine/machine.h"

namespace host {

class Presenter;  // the SDL window (absent when headless)

class Session : public vpc::HostSink {
 public:
  explicit Session(const Options& options);
  ~Session() override;
  void OnRetrace(std::uint64_t n) override;
  void OnAudio(const vpc::u8* data, std::size_t count, int channels, int rate) override;
  void OnConsoleText(const std::string& utf8) override;
  // After the program ended by itself with `code`: a stop's message (the
  // text screen) goes to standard error and, in a window, into a message
  // box; a window's closing text screen goes to standard output.
  void ReportEnd(int code);
  // Flushes the recording and the sound file (also done by the destructor).
  void Finish();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// Runs `program` on a freshly switched-on virtual PC as the options say and
// returns the process exit code.
using Program = void (*)(const Options& options);
int Run(const Options& options, Program program);

// main(): parses the command line, then Run.
int Main(int argc, char** argv, Program program);

}  // namespace host
