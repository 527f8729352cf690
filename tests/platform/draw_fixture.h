// Shared helpers of the Mode X drawing tests: a machine with the drawing
// layer's globals at their load-time values, a recorder that stands in for
// the VGA's ports and renders what was written as a short token string, a
// recording video BIOS, and helpers to fill and read the four planes.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "console_capture.h"
#include "machine/clock.h"
#include "machine/interrupts.h"
#include "machine/machine.h"
#include "machine/memory.h"
#include "machine/ports.h"
#include "machine/retrace.h"
#include "machine/vga.h"
#include "platform/modex.h"
#include "platform/palette.h"
#include "platform/sprite_draw.h"
#include "platform/status_blit.h"
#include "test_util.h"
#include "tools/mkdata/formats/image.h"
#include "tools/mkdata/formats/planar_sprite.h"

namespace drawtest {

inline void ResetDrawingGlobals() {
  ResetModeXState();
  ResetPaletteState();
  ResetSpriteDrawState();
}

// Stands in for the VGA on ports 3C0h..3DAh. Reads of 3DAh report the
// retrace bit of the virtual display; other reads give the value last
// written to that port. Every access is recorded with the interrupt flag.
class PortRecorder : public vpc::PortDevice {
 public:
  struct Event {
    bool out;
    std::uint16_t port;
    std::uint8_t value;
    bool interrupts_on;
    std::uint64_t serial;  // vpc::PortAccessCount() at the access
  };
  std::vector<Event> events;

  PortRecorder() { vpc::RegisterPorts(0x3C0, 0x3DA, this); }
  ~PortRecorder() override { vpc::RegisterPorts(0x3C0, 0x3DA, nullptr); }
  PortRecorder(const PortRecorder&) = delete;
  PortRecorder& operator=(const PortRecorder&) = delete;

  std::uint8_t In(std::uint16_t port) override {
    std::uint8_t v = port == 0x3DA ? (vpc::InVerticalRetrace() ? 0x09 : 0x00) : last_[port - 0x3C0];
    events.push_back({false, port, v, vpc::InterruptsEnabled(), vpc::PortAccessCount()});
    return v;
  }
  void Out(std::uint16_t port, std::uint8_t value) override {
    last_[port - 0x3C0] = value;
    events.push_back({true, port, value, vpc::InterruptsEnabled(), vpc::PortAccessCount()});
  }

  // The accesses as tokens: "wait" (a run of status reads), "pel=v" (a pel
  // panning write), "hi=v" / "lo=v" (start address), "crtc[i]=v", "dac" (a
  // whole palette upload), "out[p]=v" and "in[p]" for the rest; spans with
  // interrupts off are put in brackets.
  std::string Tokens() const {
    std::string text;
    bool off = false;
    auto emit = [&](const std::string& token, bool interrupts_on) {
      if (interrupts_on == off) {
        if (!text.empty()) text += ' ';
        text += interrupts_on ? "]" : "[";
        off = !interrupts_on;
      }
      if (!text.empty()) text += ' ';
      text += token;
    };
    std::size_t i = 0, n = events.size();
    auto is = [&](std::size_t k, bool out, std::uint16_t port) {
      return k < n && events[k].out == out && events[k].port == port;
    };
    while (i < n) {
      const Event& e = events[i];
      if (is(i, false, 0x3DA)) {
        std::size_t j = i;
        while (is(j, false, 0x3DA)) ++j;
        if (is(j, true, 0x3C0) && events[j].value == 0x13 && is(j + 1, true, 0x3C0) && is(j + 2, true, 0x3C0)) {
          if (j - 1 > i) emit("wait", events[i].interrupts_on);
          emit("pel=" + std::to_string(events[j + 1].value), events[j - 1].interrupts_on);
          i = j + 3;
        } else {
          emit("wait", e.interrupts_on);
          i = j;
        }
      } else if (is(i, true, 0x3D4) && is(i + 1, true, 0x3D5)) {
        std::string v = std::to_string(events[i + 1].value);
        if (e.value == 0x0C) emit("hi=" + v, e.interrupts_on);
        else if (e.value == 0x0D) emit("lo=" + v, e.interrupts_on);
        else emit("crtc[" + std::to_string(e.value) + "]=" + v, e.interrupts_on);
        i += 2;
      } else if (is(i, true, 0x3C8) && i + 768 < n) {
        std::size_t j = i + 1;
        while (j < i + 769 && is(j, true, 0x3C9)) ++j;
        if (j == i + 769) {
          emit("dac", e.interrupts_on);
          i = j;
        } else {
          emit("out[3C8]=" + std::to_string(e.value), e.interrupts_on);
          ++i;
        }
      } else {
        char port[8];
        std::snprintf(port, sizeof port, "%X", e.port);
        emit(e.out ? "out[" + std::string(port) + "]=" + std::to_string(e.value) : "in[" + std::string(port) + "]",
             e.interrupts_on);
        ++i;
      }
    }
    if (off) text += " ]";
    return text;
  }

  // The palettes uploaded (each 768 bytes as written to the DAC port), only
  // those that started before port access `before` when it is given.
  std::vector<std::vector<std::uint8_t>> Uploads(std::uint64_t before = UINT64_MAX) const {
    std::vector<std::vector<std::uint8_t>> uploads;
    for (std::size_t i = 0; i < events.size(); ++i) {
      if (!(events[i].out && events[i].port == 0x3C8) || events[i].serial >= before) continue;
      std::vector<std::uint8_t> palette;
      for (std::size_t j = i + 1; j < events.size() && palette.size() < 768; ++j) {
        if (!(events[j].out && events[j].port == 0x3C9)) break;
        palette.push_back(events[j].value);
      }
      if (palette.size() == 768) uploads.push_back(palette);
    }
    return uploads;
  }

  std::size_t StatusReads() const {
    std::size_t count = 0;
    for (const Event& e : events) count += !e.out && e.port == 0x3DA;
    return count;
  }

 private:
  std::uint8_t last_[0x1B] = {};
};

// A video BIOS that only records its calls (AX, BX, and the port access
// count at the call) and changes nothing.
struct BiosCall {
  std::uint16_t ax, bx;
  std::uint64_t serial = 0;
  bool operator==(const BiosCall& o) const { return ax == o.ax && bx == o.bx; }
};
inline std::vector<BiosCall>& BiosCalls() {
  static std::vector<BiosCall> calls;
  return calls;
}
inline void RecordingVideoBios(vpc::Regs& r) { BiosCalls().push_back({r.ax(), r.bx(), vpc::PortAccessCount()}); }
inline void InstallRecordingVideoBios() {
  BiosCalls().clear();
  vpc::SetVect(0x10, RecordingVideoBios);
}

// Collects what the program writes to the console.
struct ConsoleCapture : testutil::ConsoleCapture {
  ConsoleCapture() { vpc::SetHostSink(this); }
  ~ConsoleCapture() override { vpc::SetHostSink(nullptr); }
};

// Writes `value` to video offsets first..last (inclusive) of the planes in `mask`.
inline void FillPlanes(std::uint8_t value, std::uint32_t first, std::uint32_t last, std::uint8_t mask = 0x0F) {
  vpc::outp(0x3C4, 2);
  vpc::outp(0x3C5, mask);
  for (std::uint32_t o = first; o <= last; ++o) vpc::PokeByte(0xA000, o, value);
}

// The pixel at column x of the line that starts at video offset `line_start`
// (x may run past 4 * line width; it simply moves on through memory).
inline std::uint8_t PixelAt(std::int64_t line_start, int x) {
  std::int64_t offset = line_start + x / 4;
  return vpc::VgaPlaneByte(x & 3, std::uint32_t(offset));
}

inline formats::Image PatternImage(int width, int height, int seed, bool holes = false) {
  formats::Image image(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      int v = 1 + (x * 7 + y * 13 + seed) % 250;
      if (holes && (x + y) % 5 == 0) v = 0;
      image.At(x, y) = std::uint8_t(v);
    }
  return image;
}

inline PlanarSprite AsSprite(const formats::Bytes& bytes) { return PlanarSprite(bytes.data(), bytes.size()); }

// A machine with the drawing globals at their load-time values, before and
// after every test.
struct DrawingGlobalsTest : ::testing::Test {
  testutil::MachineFixture fx;
  void SetUp() override { ResetDrawingGlobals(); }
  void TearDown() override { ResetDrawingGlobals(); }
};

// The same machine in the playfield mode.
struct DrawTest : DrawingGlobalsTest {
  void SetUp() override {
    DrawingGlobalsTest::SetUp();
    InitModeX();
    SetLineWidth(108);
  }
};

}  // namespace drawtest
