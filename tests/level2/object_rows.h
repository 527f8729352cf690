// What level 2's object tests share: a sprite put on the playfield, the hero
// put over a sprite or far away from everything, a map cell read back, and
// the arguments of the arrow platforms' walker, which several tests run.
// The tables' rows are free functions, so these stand beside the fixture's
// own helpers.
#pragma once
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <set>
#include <utility>
#include <vector>

#include "engine/game_state.h"
#include "engine/sprites.h"
#include "levels/level2/level2_private.h"
#include "levels_common/object_watch.h"
#include "platform/arena.h"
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
// Every sprite of the change's created ones among them.
inline bool CreatedAll(const objecttest::Change& c, std::initializer_list<int> keys) {
  const std::vector<int> wanted = objecttest::Keys(keys);
  return std::includes(c.created.begin(), c.created.end(), wanted.begin(), wanted.end());
}
// The image slot whose image the sprite with the key shows, -1 for none.
inline int ImageSlotOf(int key) {
  const int i = FindSprite(key);
  if (i < 0) return -1;
  for (int slot = 0; slot < kImageSlotCount; ++slot)
    if (ImageSlots[slot] != nullptr && ImageSlots[slot] == SpriteImage[i]) return slot;
  return -1;
}
// The image slots the sprite with the key shows over the frames, in slot
// order, each once.
inline Ints ImageCycle(int key, int frames, const std::function<void()>& frame) {
  std::set<int> seen;
  for (int n = 0; n < frames; ++n) {
    frame();
    seen.insert(ImageSlotOf(key));
  }
  return Ints(seen.begin(), seen.end());
}
// The big walker of the arrow platforms and the crawlers it breaks into.
constexpr BigWalkerArgs kArrowWalker{.column = 122,
                                     .row = 51,
                                     .key = 5241,
                                     .left_column = 119,
                                     .right_column = 135,
                                     .direction_slot = kWalkerDirection,
                                     .hit_slot = kWalker,
                                     .b1 = 201,
                                     .b2 = 202,
                                     .b3 = 203,
                                     .b4 = 204,
                                     .b5 = 205,
                                     .k1 = 5249,
                                     .k2 = 5250,
                                     .k3 = 5251,
                                     .k4 = 5252,
                                     .s1 = kArrowCrawlerSlots + 1,
                                     .s2 = kArrowCrawlerSlots + 4,
                                     .s3 = kArrowCrawlerSlots + 7,
                                     .s4 = kArrowCrawlerSlots + 10};

// A bob table in the image slot whose `size` entries all differ (0..size-1),
// so that a step read from the wrong entry shows in the height; size is
// even, at most 128 (the entries are read as signed bytes).
inline void DistinctTable(int slot, int size) {
  std::uint8_t* table = HeapBlockAlloc(size);
  for (int i = 0; i < size; ++i) table[i] = std::uint8_t(7 * i % size);
  ImageSlots[slot] = table;
}

// The map cell (column, row from 1) as (sheet, tile).
inline std::pair<int, int> MapCell(int column, int row) {
  const int at = (row - 1) * BlockMap.width + (column - 1);
  return {BlockMap.sheet_plane[at], BlockMap.tile_plane[at]};
}

}  // namespace level2test::rows
