/*
 * Translates between the key names that scripts and recordings use and keyboard scan codes, and
 * rounds stick positions so that recorded and replayed values match. Both lookups scan one fixed
 * table from the start and return the first entry that matches. A name or code that is not in the
 * table gives 0 or an empty string.
 */
#include "host/keynames.h"

#include <cmath>

namespace host {
namespace {

struct KeyName {
  const char* name;
  std::uint16_t code;
};

// Base keys have one-byte codes. Extended keys carry 0xE0 in the high byte, so "kpenter" (0xE01C)
// shares its low byte with "enter" (0x1C) but is a different code.
constexpr KeyName kKeys[] = {
    {"esc", 0x01},    {"1", 0x02},         {"2", 0x03},        {"3", 0x04},         {"4", 0x05},
    {"5", 0x06},      {"6", 0x07},         {"7", 0x08},        {"8", 0x09},         {"9", 0x0A},
    {"0", 0x0B},      {"-", 0x0C},         {"=", 0x0D},        {"backspace", 0x0E}, {"tab", 0x0F},
    {"q", 0x10},      {"w", 0x11},         {"e", 0x12},        {"r", 0x13},         {"t", 0x14},
    {"y", 0x15},      {"u", 0x16},         {"i", 0x17},        {"o", 0x18},         {"p", 0x19},
    {"[", 0x1A},      {"]", 0x1B},         {"enter", 0x1C},    {"lctrl", 0x1D},     {"a", 0x1E},
    {"s", 0x1F},      {"d", 0x20},         {"f", 0x21},        {"g", 0x22},         {"h", 0x23},
    {"j", 0x24},      {"k", 0x25},         {"l", 0x26},        {";", 0x27},         {"'", 0x28},
    {"`", 0x29},      {"lshift", 0x2A},    {"\\", 0x2B},       {"z", 0x2C},         {"x", 0x2D},
    {"c", 0x2E},      {"v", 0x2F},         {"b", 0x30},        {"n", 0x31},         {"m", 0x32},
    {",", 0x33},      {".", 0x34},         {"/", 0x35},        {"rshift", 0x36},    {"kp*", 0x37},
    {"lalt", 0x38},   {"space", 0x39},     {"capslock", 0x3A}, {"f1", 0x3B},        {"f2", 0x3C},
    {"f3", 0x3D},     {"f4", 0x3E},        {"f5", 0x3F},       {"f6", 0x40},        {"f7", 0x41},
    {"f8", 0x42},     {"f9", 0x43},        {"f10", 0x44},      {"numlock", 0x45},   {"scrolllock", 0x46},
    {"kp7", 0x47},    {"kp8", 0x48},       {"kp9", 0x49},      {"kp-", 0x4A},       {"kp4", 0x4B},
    {"kp5", 0x4C},    {"kp6", 0x4D},       {"kp+", 0x4E},      {"kp1", 0x4F},       {"kp2", 0x50},
    {"kp3", 0x51},    {"kp0", 0x52},       {"kp.", 0x53},      {"oem102", 0x56},    {"f11", 0x57},
    {"f12", 0x58},    {"kpenter", 0xE01C}, {"rctrl", 0xE01D},  {"kp/", 0xE035},     {"ralt", 0xE038},
    {"home", 0xE047}, {"up", 0xE048},      {"pgup", 0xE049},   {"left", 0xE04B},    {"right", 0xE04D},
    {"end", 0xE04F},  {"down", 0xE050},    {"pgdn", 0xE051},   {"ins", 0xE052},     {"del", 0xE053},
};

}  // namespace

// The name is compared exactly and case matters, so "Esc" gives 0. No entry has code 0, so 0
// always means "unknown".
std::uint16_t KeyCodeOf(const std::string& name) {
  for (const KeyName& k : kKeys)
    if (name == k.name) return k.code;
  return 0;
}

// For example, 0x1C gives "enter" and 0xE01C gives "kpenter". A code missing from the table, such
// as 0x54, gives an empty string.
std::string KeyNameOf(std::uint16_t code) {
  for (const KeyName& k : kKeys)
    if (code == k.code) return k.name;
  return "";
}

}  // namespace host

namespace host {

double QuantiseStick(double v) {
  // NaN becomes 0, so a position with no number is neither recorded nor replayed as NaN.
  if (std::isnan(v)) return 0.0;
  if (v < -1.0) v = -1.0;
  if (v > 1.0) v = 1.0;
  // For example, 0.123456 becomes 1234.56, which std::round (halves away from zero) turns into
  // 1235, giving 0.1235.
  double q = std::round(v * 10000.0) / 10000.0;
  // A tiny negative value such as -0.00001 rounds to -0.0, which compares equal to 0.0. Returning
  // +0.0 keeps "%.4f" from writing "-0.0000".
  return q == 0.0 ? 0.0 : q;
}

}  // namespace host
