// What level 2's object tables share: a sprite put on the playfield, the
// hero put over a sprite or far away from everything, a map cell read back.
// The tables' rows are free functions, so these stand beside the fixture's
// own helpers.
#pragma once
#include <cstddef>
#include <utility>
#include <vector>

#include "engine/game_state.h"
#include "engine/sprites.h"
#include "levels_common/object_watch.h"
#include "platform/block_map.h"
#include "platform/loaders.h"

namespace level2test::rows {

using Ints = std::vector<int>;

// A sprite with the key at (x, y), as a part script has made it.
inline void PutSprite(int key, int x, int y, int width = 16, int height = 16) {
  CreateSprite(ImageSlots[1], nullptr, key, width, height, x, y, 1);
}
// The hero's box over the sprite with the key, so that it touches the hero.
inline void HeroOver(int key) {
  EdgeXAbsPos = objecttest::Xof(key) - 60;
  EdgeYAbsPos = objecttest::Yof(key) - 80;
}
// The hero far below every creature of the level, in the same columns.
inline void HeroFarBelow() { EdgeYAbsPos = 4000; }
inline Ints Repeat(int value, int n) { return Ints(static_cast<std::size_t>(n), value); }
// The map cell (column, row from 1) as (sheet, tile).
inline std::pair<int, int> MapCell(int column, int row) {
  const int at = (row - 1) * BlockMap.width + (column - 1);
  return {BlockMap.sheet_plane[at], BlockMap.tile_plane[at]};
}

}  // namespace level2test::rows
