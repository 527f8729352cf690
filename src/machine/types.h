// Basic types of the virtual PC.
#pragma once
#include <cstdint>
#include <stdexcept>
#include <string>

namespace vpc {

using u8 = std::uint8_t;
using u16 = std::uint16_t;
using u32 = std::uint32_t;
using i64 = std::int64_t;

// Virtual time in nanoseconds since the machine was switched on.
using Nanos = std::int64_t;
constexpr Nanos kNever = INT64_MAX;
constexpr Nanos kMicro = 1000;
constexpr Nanos kMilli = 1000000;
constexpr Nanos kSecond = 1000000000;

// The program ended through DOS terminate (or the host asked it to stop).
// It unwinds to main so files are flushed and the host shuts down cleanly.
struct ProgramExit {
  int code;
};

// The host stopped the run (a retrace limit, a script's quit, the window
// closed). Unwinds to main like ProgramExit; the exit code is 0.
struct HostStop {};

// A fault of the virtual PC itself or of the host set-up (bad option, missing
// folder): reported on standard error, exit code 2.
struct MachineError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

}  // namespace vpc
