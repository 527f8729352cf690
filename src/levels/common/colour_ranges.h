// The colour ranges a level sets up at its start: the solid colours, the
// colours of sprites, the colours only shots stop at, and the colours the
// switch turns on.
#pragma once
#include <cstdint>
#include <span>

struct ColourRange {
  int low, high;
};

// ShotOnlyCount as it is.
constexpr int kKeepCount = -1;

struct ColourRanges {
  std::span<const ColourRange> solid;
  std::span<const ColourRange> sprite;
  std::span<const ColourRange> shot_only;
  int shot_only_count;  // may name fewer ranges than are written, or kKeepCount
  std::span<const std::uint8_t> switchable;
  int switch_full_count;  // may name fewer colours than are written
};

// The ranges and the colours written and counted; the switch off.
void SetColourRanges(const ColourRanges& r);
