// For the targets whose readers sit in screens that wait for keys: the keys
// are typed one at a time, a few retraces apart, as a player types them.
// A screen that still waits long after the last key ends the run with an
// uncaught stop, which libFuzzer reports: a wait that never ends is a hang.
#pragma once
#include <cstdint>
#include <deque>

#include "machine/bios.h"
#include "machine/dos.h"
#include "machine/machine.h"
#include "machine/types.h"

namespace fuzz {

class KeyFeeder : public vpc::HostSink {
 public:
  // Retraces between two keys, and how long a screen may wait after the last.
  // One feeder per input: what it leaves in the keyboard buffer is dropped.
  static constexpr std::uint64_t kGap = 3;
  static constexpr std::uint64_t kPatience = 20000;

  KeyFeeder() { vpc::SetHostSink(this); }
  ~KeyFeeder() override {
    vpc::SetHostSink(nullptr);
    while (vpc::DosKbhit()) vpc::DosGetch();
  }
  KeyFeeder(const KeyFeeder&) = delete;
  KeyFeeder& operator=(const KeyFeeder&) = delete;

  // The key, `wait` retraces after the one before.
  void Type(std::uint8_t character, std::uint8_t scan, std::uint64_t wait = kGap) {
    keys_.push_back({character, scan, wait});
  }

  void OnRetrace(std::uint64_t) override {
    if (keys_.empty()) {
      if (++idle_ > kPatience) throw vpc::HostStop{};
      return;
    }
    if (++waited_ < keys_.front().wait) return;
    vpc::BiosKeyboardStore(keys_.front().character, keys_.front().scan);
    keys_.pop_front();
    waited_ = 0;
    idle_ = 0;
  }

 private:
  struct Key {
    std::uint8_t character, scan;
    std::uint64_t wait;  // retraces after the previous key
  };
  std::deque<Key> keys_;
  std::uint64_t waited_ = 0, idle_ = 0;
};

}  // namespace fuzz
