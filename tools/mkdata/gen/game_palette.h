// The palette of the generated pictures and sprites, and the colour ranges the
// generator draws with. Sprites keep to colours that the levels treat as
// neither wall nor floor (1..35, 59..66, 78..85, 88..103); backgrounds have
// ramps of their own above 103; 240..255 are the status bar's.
#pragma once
#include <cstdint>

#include "tools/mkdata/formats/palette.h"

namespace mkdata {

// First entry of each ramp, dark to light.
namespace ramp {
inline constexpr int kGrey = 1;      // 1..7, 1 nearly black, 7 white
inline constexpr int kSkin = 8;      // 8..15
inline constexpr int kRed = 16;      // 16..23
inline constexpr int kGold = 24;     // 24..31
inline constexpr int kPale = 32;     // 32..35
inline constexpr int kGreen = 36;    // 36..58
inline constexpr int kCyan = 59;     // 59..66
inline constexpr int kOlive = 67;    // 67..77
inline constexpr int kFur = 78;      // 78..85
inline constexpr int kBlue = 88;     // 88..95
inline constexpr int kPurple = 96;   // 96..103
inline constexpr int kOrange = 104;  // 104..111
inline constexpr int kStone = 112;   // 112..127
inline constexpr int kRock = 128;    // 128..143
inline constexpr int kNight = 144;   // 144..159
inline constexpr int kLeaf = 160;    // 160..175
inline constexpr int kWood = 176;    // 176..191
inline constexpr int kTeal = 192;    // 192..207
inline constexpr int kDusk = 208;    // 208..223
inline constexpr int kEarth = 224;   // 224..239
inline constexpr int kPanel = 240;   // 240..255
}  // namespace ramp

inline std::uint8_t C(int index) { return static_cast<std::uint8_t>(index); }

// Pal.dta: the colours of the generated data.
formats::Palette GamePalette();
// Pal2.dta: a darker, bluer variant for the levels' alternative fades.
formats::Palette AltGamePalette();

}  // namespace mkdata
