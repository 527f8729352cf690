// The level 2 tests' fixture: the engine tests' in-process world with level 2
// as the level played, a block map as large as level 2's maps (so that every
// cell the level writes lies inside it), and helpers that place sprites and
// hero shots. Beside it, in level2test::rows, what the tables' rows (free
// functions) share: a sprite put on the playfield, the hero put over a
// sprite or far away from everything, a map cell and an image read back.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <set>
#include <utility>
#include <vector>

#include "engine/blocks.h"
#include "engine/extras.h"
#include "engine/game_state.h"
#include "engine/sprites.h"
#include "engine/world_fixture.h"
#include "levels/level2/level2.h"
#include "levels/level2/level2_private.h"
#include "levels_common/object_watch.h"
#include "platform/arena.h"
#include "platform/block_map.h"
#include "platform/common_data.h"
#include "platform/loaders.h"

namespace level2test {

namespace rows {

using Ints = std::vector<int>;

// The place where a sprite touches the hero standing at view (x, y).
constexpr int kTouchDx = 66, kTouchDy = 80;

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

}  // namespace rows

// Every script slot back at its start.
inline void ClearScriptSlots() {
  for (int i = 0; i < kScriptSlotCount; ++i) ScriptSlots[i] = 0;
}
// Nothing on the playfield, no extra placed and every script slot at its
// start.
inline void NothingInPlay() {
  ResetSpriteTable();
  PlacedExtraCount = 0;
  ClearScriptSlots();
}
// Energy that no run of a zone uses up.
inline void EnergyToSpare() { Energy = MaxEnergy = 1000000; }

class Level2 : public enginetest::World {
 protected:
  static constexpr int kWidth = 410;
  static constexpr int kHeight = 124;
  std::vector<std::uint8_t> sheets_, tiles_;

  void SetUp() override {
    enginetest::World::SetUp();
    LevelNumber = 2;
    LEVELPART = 1;
    sheets_.assign(kWidth * kHeight, 0);
    tiles_.assign(kWidth * kHeight, 0);
    BlockMap.sheet_plane = sheets_.data();
    BlockMap.tile_plane = tiles_.data();
    BlockMap.width = kWidth;
    BlockMap.height = kHeight;
    BlockMap.plane_bytes = kWidth * kHeight;
    ClearBlockQueue();
    // Images for the slots the routines create sprites from.
    for (int slot = 1; slot <= 209; ++slot) ImageSlots[slot] = SpriteImageOf(16, 16, std::uint8_t(60 + slot % 40));
    for (int kind = 0; kind < 68; ++kind) ExtraImages[kind] = SpriteImageOf(16, 16, 90);
  }

  void TearDown() override {
    BlockMap.sheet_plane = nullptr;
    BlockMap.tile_plane = nullptr;
    enginetest::World::TearDown();
  }

  // Everything back to a level start of the part, the hero on foot and alive
  // with the view scrolled by hand, the energy given of 10000 and no
  // protection.
  static void HeroOnFootAtALevelStart(int part, int energy) {
    ResetGameState();
    ResetSpriteTable();
    LevelNumber = 2;
    LEVELPART = part;
    MaxEnergy = 10000;
    Energy = energy;
    DamagePercent = 100;
    AngelAbsent = 1;
    ProtectionEnded = 1;
    Invincible = 0;
    HeroAlive = 1;
    CameraMode = 0;
    AutoScrollDirection = 0;
    MovementState = 3;
    AddVehX = AddVehY = 0;
    SpriteViewLive = 1;
    ViewLocked = 0;
    FixedRandomMode = 1;
  }

  // The cell (column, row from 1) as (sheet, tile).
  static std::pair<int, int> Cell(int column, int row) { return rows::MapCell(column, row); }

  // A 16x16 sprite with the key at (x, y); its entry.
  static int Sprite(int key, int x, int y, int width = 16, int height = 16) {
    CreateSprite(ImageSlots[1], nullptr, key, width, height, x, y, 1);
    return SpriteCount - 1;
  }

  // A flying hero shot whose sprite lies at (x, y); its HeroShots entry.
  static int Shot(int x, int y) {
    const int s = AppendSprite(ImageSlots[1], nullptr, NextShotKey++, 8, 5, x, y, 1, kSize8x5);
    HeroShot& h = AppendHeroShot();
    h.active = 1;
    h.sprite = s;
    h.x = x;
    h.y = y;
    return HeroShotCount - 1;
  }

  // Puts the hero's box over the sprite with the key (SpriteMissesHero 0).
  static void HeroAt(int x, int y) {
    EdgeXAbsPos = x;
    EdgeYAbsPos = y;
  }
};

}  // namespace level2test
