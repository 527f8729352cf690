/*
 * Copies a level's colour ranges into the engine's low and high arrays, sets their counts and the
 * switch colours, and turns the switch off.
 */
#include "levels/common/colour_ranges.h"

#include <cstddef>

#include "engine/game_state.h"

namespace {

void WriteRanges(std::span<const ColourRange> ranges, int* low, int* high) {
  // At most kSolidRangeEntries pairs are written; the same cap holds for the solid, sprite and
  // shot-only ranges.
  for (std::size_t i = 0; i < ranges.size() && i < static_cast<std::size_t>(kSolidRangeEntries); ++i) {
    low[i] = ranges[i].low;
    high[i] = ranges[i].high;
  }
}

}  // namespace

void SetColourRanges(const ColourRanges& r) {
  WriteRanges(r.solid, SolidLow, SolidHigh);
  SolidCount = static_cast<int>(r.solid.size());
  WriteRanges(r.sprite, SpriteLow, SpriteHigh);
  SpriteRangeCount = static_cast<int>(r.sprite.size());
  WriteRanges(r.shot_only, ShotOnlyLow, ShotOnlyHigh);
  if (r.shot_only_count != kKeepCount) ShotOnlyCount = r.shot_only_count;
  for (std::size_t i = 0; i < r.switchable.size() && i < static_cast<std::size_t>(kSwitchColourEntries); ++i)
    SwitchColours[i] = r.switchable[i];
  SwitchFullCount = r.switch_full_count;
  // The switch starts off; a lift carrying the hero later sets SwitchActiveCount to
  // SwitchFullCount.
  SwitchActiveCount = 0;
}
