// The hero standing on a carrier (a ferry, a moving platform, a shuttle)
// whose sprite moves sideways: the sprite's top-left lies in a window of
// view positions under the hero's feet. The level then moves the view with
// the carrier.
#pragma once

// The window, relative to the view position (EdgeXAbsPos, EdgeYAbsPos),
// bounds included.
struct CarrierReach {
  int x_low, x_high, y_low, y_high;
};

// The reach of the moving platforms and ferries.
constexpr CarrierReach kPlatformReach = {49, 74, 105, 106};

// A carrier sprite at (x, y) carries the hero.
bool HeroOnCarrier(int x, int y, const CarrierReach& reach);
