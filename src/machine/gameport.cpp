/*
 * Emulates the game port at 201h as a port device. A write arms four one-shots, each ending after
 * a time that GamePortAxisTime derives from that axis's stick position; a read reports
 * still-running one-shots in bits 0-3 and clears bits 4-5 for pressed buttons. GamePortReset must
 * run before SetStick, SetButton or StickAttached, which reach the device through g_port.
 */
#include "machine/gameport.h"

#include <algorithm>
#include <cmath>

#include "machine/clock.h"
#include "machine/devices.h"
#include "machine/ports.h"

namespace vpc {
namespace {

// One-shot lengths at full left/up, centre and full right/down.
constexpr double kMinMicros = 22.0;
constexpr double kCentreMicros = 586.0;
constexpr double kMaxMicros = 1143.0;

class GamePort : public PortDevice {
 public:
  bool attached = false;
  double x = 0, y = 0;
  bool buttons[2] = {false, false};
  // Virtual time at which each one-shot expires; bit i reads 1 while Now() is before ends[i].
  Nanos ends[4] = {0, 0, 0, 0};

  u8 In(u16) override {
    Nanos now = Now();
    u8 v = 0xF0;
    for (int i = 0; i < 4; ++i)
      if (now < ends[i]) v = u8(v | (1 << i));
    if (attached) {
      if (buttons[0]) v &= u8(~0x10);
      if (buttons[1]) v &= u8(~0x20);
    }
    return v;
  }

  void Out(u16, u8) override {
    Nanos now = Now();
    // Axes 2 and 3, and all axes when detached, use position 0: the 586 us centre length.
    double pos[4] = {attached ? x : 0.0, attached ? y : 0.0, 0.0, 0.0};
    for (int i = 0; i < 4; ++i)
      if (now >= ends[i]) ends[i] = now + GamePortAxisTime(pos[i]);
  }
};

GamePort* g_port = nullptr;

}  // namespace

Nanos GamePortAxisTime(double p) {
  if (!(p >= -1.0)) p = -1.0;  // also catches NaN
  if (p > 1.0) p = 1.0;
  // Each half scales separately: p = -1 gives 586 - 564 = 22 us, and p = 0.5 gives 586 + 0.5 * 557
  // = 864.5 us.
  double us =
      p <= 0 ? kCentreMicros + p * (kCentreMicros - kMinMicros) : kCentreMicros + p * (kMaxMicros - kCentreMicros);
  return Nanos(std::llround(us * double(kMicro)));
}

void GamePortReset(const MachineConfig&) {
  static GamePort port;
  // Replacing the static instance clears position, buttons and timers at every switch-on.
  port = GamePort();
  g_port = &port;
  RegisterPorts(0x201, 0x201, &port);
}

void SetStick(double x, double y) {
  auto clamp = [](double v) { return std::isnan(v) ? 0.0 : std::clamp(v, -1.0, 1.0); };
  g_port->x = clamp(x);
  g_port->y = clamp(y);
}

void SetButton(int button, bool down) {
  if (button == 1 || button == 2) g_port->buttons[button - 1] = down;
}

void StickAttached(bool attached) { g_port->attached = attached; }
bool IsStickAttached() { return g_port->attached; }

}  // namespace vpc
