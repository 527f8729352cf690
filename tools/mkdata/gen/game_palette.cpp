/*
 * Fills the 256-entry palette ramp by ramp at the start indices named in game_palette.h, with
 * components from 0 up to 63. Together the calls cover every index from 0 to 255 exactly once.
 * AltGamePalette starts from the same palette and scales every entry.
 */
#include "gen/game_palette.h"

namespace mkdata {

using formats::Rgb;

formats::Palette GamePalette() {
  formats::Palette p{};
  formats::SetColour(p, 0, {0, 0, 0});
  // Each SetRamp runs from its dark end colour to its light end colour over its count of entries,
  // starting at the ramp's index.
  formats::SetRamp(p, ramp::kGrey, 7, {6, 6, 8}, {63, 63, 63});
  formats::SetRamp(p, ramp::kSkin, 8, {20, 12, 6}, {63, 52, 40});
  formats::SetRamp(p, ramp::kRed, 8, {16, 0, 0}, {63, 40, 30});
  formats::SetRamp(p, ramp::kGold, 8, {24, 14, 0}, {63, 63, 30});
  formats::SetRamp(p, ramp::kPale, 4, {40, 44, 50}, {63, 63, 63});
  formats::SetRamp(p, ramp::kGreen, 23, {0, 10, 0}, {40, 63, 30});
  formats::SetRamp(p, ramp::kCyan, 8, {0, 16, 20}, {40, 63, 63});
  formats::SetRamp(p, ramp::kOlive, 11, {16, 16, 4}, {50, 50, 20});
  formats::SetRamp(p, ramp::kFur, 8, {12, 8, 4}, {48, 38, 26});
  // Entries 86 and 87 fall between the fur ramp (78..85) and the blue ramp (88..95), so they are
  // set one by one as two browns.
  formats::SetColour(p, 86, {30, 20, 10});
  formats::SetColour(p, 87, {40, 30, 16});
  formats::SetRamp(p, ramp::kBlue, 8, {0, 0, 20}, {30, 40, 63});
  formats::SetRamp(p, ramp::kPurple, 8, {12, 0, 16}, {56, 36, 63});
  formats::SetRamp(p, ramp::kOrange, 8, {24, 8, 0}, {63, 44, 10});
  formats::SetRamp(p, ramp::kStone, 16, {10, 6, 2}, {50, 38, 24});
  formats::SetRamp(p, ramp::kRock, 16, {8, 8, 10}, {48, 48, 52});
  formats::SetRamp(p, ramp::kNight, 16, {0, 0, 6}, {20, 24, 44});
  formats::SetRamp(p, ramp::kLeaf, 16, {0, 8, 2}, {20, 48, 16});
  formats::SetRamp(p, ramp::kWood, 16, {14, 6, 2}, {48, 30, 14});
  formats::SetRamp(p, ramp::kTeal, 16, {0, 10, 10}, {20, 50, 44});
  formats::SetRamp(p, ramp::kDusk, 16, {10, 4, 14}, {48, 30, 50});
  formats::SetRamp(p, ramp::kEarth, 16, {16, 12, 6}, {60, 54, 36});
  formats::SetRamp(p, ramp::kPanel, 16, {4, 4, 8}, {52, 54, 60});
  return p;
}

formats::Palette AltGamePalette() {
  formats::Palette p = GamePalette();
  for (int i = 0; i < 256; ++i) {
    const Rgb c = formats::GetColour(p, i);
    // Red and green are cut to 5/8 and blue to 3/4 plus 4, using integer division. White
    // (63,63,63) becomes (39,39,51). Index 0 gets no +4 and stays black.
    formats::SetColour(p, i, {c.r * 5 / 8, c.g * 5 / 8, c.b * 3 / 4 + 4 * (i != 0)});
  }
  return p;
}

}  // namespace mkdata
