// Input as scripts and recordings spell it.
//
// Key names and their scan codes (set 1 make codes; 0xE0xx for extended
// keys). Keys are named by their place on a US keyboard: letters, digits,
// `-`, `=`, `[`, `]`, `;`, `'`, `` ` ``, `\`, `,`, `.`, `/`, and esc, enter,
// space, backspace, tab, up, down, left, right, pgup, pgdn, home, end, ins,
// del, lctrl, rctrl, lalt, ralt, lshift, rshift, f1..f12; also capslock,
// numlock, scrolllock, the keypad (kp0..kp9, kp., kp+, kp-, kp*, kp/,
// kpenter) and oem102 (the key between left Shift and Z on European boards).
#pragma once
#include <cstdint>
#include <string>

namespace host {

// Scan code of a key name, or 0 when the name is unknown.
std::uint16_t KeyCodeOf(const std::string& name);
// Name of a scan code, or "" when the key has none.
std::string KeyNameOf(std::uint16_t code);

// Stick positions are recorded with four decimals; the host feeds them
// rounded the same way so that a recording replays exactly.
double QuantiseStick(double v);

}  // namespace host
