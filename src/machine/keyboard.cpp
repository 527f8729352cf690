#include "machine/keyboard.h"

#include <algorithm>
#include <deque>
#include <vector>

#include "machine/clock.h"
#include "machine/devices.h"
#include "machine/interrupts.h"
#include "machine/keyboard_bios.h"
#include "machine/ports.h"

namespace vpc {

namespace {

constexpr u8 kStatusOutputFull = 0x01;
constexpr u8 kStatusSystem = 0x04;
constexpr u8 kStatusNotInhibited = 0x10;
constexpr int kKeyboardIrq = 1;

// Delay before the first repeat and the repeat period, as the keyboard's
// typematic command encodes them.
Nanos DelayFor(int delay) { return Nanos((delay & 3) + 1) * 250 * kMilli; }
Nanos PeriodFor(int rate) {
  // (8 + bits 0-2) * 2^(bits 3-4) / 240 seconds: 0 is 30/s, 0Fh 8/s, 1Fh 2/s.
  Nanos units = Nanos(8 + (rate & 7)) << ((rate >> 3) & 3);
  return units * kSecond / 240;
}

class KeyboardController : public PortDevice, public TimedDevice {
 public:
  std::deque<u8> queue;
  u8 output = 0;
  bool full = false;
  Nanos ready = 0;  // earliest arrival of the next byte
  std::vector<u16> held;
  u16 repeat_key = 0;
  Nanos next_repeat = kNever;
  Nanos delay = DelayFor(1);
  Nanos period = PeriodFor(0x0B);

  u8 In(u16 port) override {
    if (port == 0x64) return u8(kStatusSystem | kStatusNotInhibited | (full ? kStatusOutputFull : 0));
    if (full) {
      full = false;
      SetIrqLine(kKeyboardIrq, false);
      ready = Now() + kKeyboardByteGap;
      Reschedule();
    }
    return output;  // an empty buffer reads the last byte again
  }
  void Out(u16, u8) override {}  // keyboard and controller commands are not modelled

  Nanos NextEvent() const override {
    Nanos t = kNever;
    if (!full && !queue.empty()) t = ready;
    if (repeat_key) t = std::min(t, next_repeat);
    return t;
  }
  void RunEvent(Nanos now) override {
    if (repeat_key && next_repeat <= now) {
      // The keyboard sends a repeat only when its own buffer is empty, so a
      // handler that does not read port 60h never piles up repeats.
      if (queue.empty()) Push(repeat_key, true);
      next_repeat += period;
    }
    if (!full && !queue.empty() && ready <= now) {
      output = queue.front();
      queue.pop_front();
      full = true;
      SetIrqLine(kKeyboardIrq, true);
    }
  }

  void Push(u16 key, bool down) {
    if (key & 0xFF00) queue.push_back(u8(key >> 8));
    queue.push_back(u8((key & 0x7F) | (down ? 0 : 0x80)));
  }
};

KeyboardController* g_kbd = nullptr;

}  // namespace

void KeyboardReset(const MachineConfig&) {
  static KeyboardController kbd;
  kbd = KeyboardController();
  g_kbd = &kbd;
  RegisterPorts(0x60, 0x60, &kbd);
  RegisterPorts(0x64, 0x64, &kbd);
  RegisterTimed(&kbd);
  KeyboardBiosInstall();
}

void KeyEvent(u16 key, bool down) {
  KeyboardController& k = *g_kbd;
  auto it = std::find(k.held.begin(), k.held.end(), key);
  if (down) {
    if (it != k.held.end()) return;
    k.held.push_back(key);
    k.repeat_key = key;
    k.next_repeat = Now() + k.delay;
  } else {
    if (it != k.held.end()) k.held.erase(it);
    if (k.repeat_key == key) {
      k.repeat_key = 0;
      k.next_repeat = kNever;
    }
  }
  k.Push(key, down);
  Reschedule();
}

void KeyboardFeed(const u8* bytes, std::size_t count) {
  g_kbd->queue.insert(g_kbd->queue.end(), bytes, bytes + count);
  Reschedule();
}

void KeyboardSetTypematic(int delay, int rate) {
  g_kbd->delay = DelayFor(delay);
  g_kbd->period = PeriodFor(rate);
}

Nanos KeyboardRepeatDelay() { return g_kbd->delay; }
Nanos KeyboardRepeatPeriod() { return g_kbd->period; }
std::size_t KeyboardQueued() { return g_kbd->queue.size(); }

}  // namespace vpc
