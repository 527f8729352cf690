// What the program printed, caught the way the host's terminal gets it: the
// console's text (vpc::HostSink::OnConsoleText).
#pragma once
#include <string>

#include "machine/machine.h"
#include "machine/vga.h"

namespace testutil {

class ConsoleCapture : public vpc::HostSink {
 public:
  void OnConsoleText(const std::string& utf8) override { text_ += utf8; }

  // The console's text so far. What the screen still holds is handed over
  // first, as at the end of a run, so the last message is in it.
  const std::string& Text() {
    vpc::HostSink* sink = vpc::GetHostSink();
    vpc::SetHostSink(this);
    vpc::EndConsoleText(true);
    vpc::SetHostSink(sink);
    return text_;
  }

  // Starts over: the text so far and what the screen still holds are handed
  // over and dropped. Rows the screen keeps come again with the next Text()
  // (as at the end of a new run); a fatal stop's mode set clears them.
  void Clear() {
    Text();
    text_.clear();
  }

 private:
  std::string text_;
};

}  // namespace testutil
