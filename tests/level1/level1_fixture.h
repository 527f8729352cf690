// The fixture of the level 1 tests: a machine over the generated data set,
// every global of the game at its load-time value, and level 1 started as a
// game starts it (common data, the level's images, maps and tile sheets, the
// status bar, the start values and the first frame).
#pragma once
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/blocks.h"
#include "engine/dispatch.h"
#include "engine/game_state.h"
#include "engine/level_start.h"
#include "engine/rules_fixture.h"
#include "engine/sprites.h"
#include "levels/level1/level1.h"
#include "levels/level1/level1_private.h"
#include "levels_common/object_watch.h"
#include "machine/dos.h"
#include "platform/block_map.h"
#include "sound/dsp.h"

namespace level1test {

// What the draw passes do between frames: killed entries leave.
using objecttest::Reap;

inline vpc::MachineConfig GeneratedData() {
  vpc::MachineConfig config;
  config.data_root = VELDO_TEST_DATA;
  return config;
}

// A sprite counts as there while it is in the table and not killed.
inline bool Present(int key) {
  const int e = FindSprite(key);
  return e >= 0 && SpriteRemoval[e] == -1;
}
inline int X(int key) { return SpriteX[FindSprite(key)]; }
inline int Y(int key) { return SpriteY[FindSprite(key)]; }
// Whether the sprite of the key is there and shows the image of the slot.
inline bool Shows(int key, int slot) { return Present(key) && SpriteImage[FindSprite(key)] == ImageSlots[slot]; }

inline void View(int x, int y) {
  EdgeXAbsPos = x;
  EdgeYAbsPos = y;
}
// The hero's touch box lies around (EdgeXAbsPos + 66, EdgeYAbsPos + 90).
inline int TouchX() { return EdgeXAbsPos + 66; }
inline int TouchY() { return EdgeYAbsPos + 90; }

// The (sheet, tile) of map cell (column, row), both from 1.
struct Cell {
  int sheet, tile;
  bool operator==(const Cell&) const = default;
};
inline Cell MapCell(int column, int row) {
  const std::size_t at = std::size_t(row - 1) * std::size_t(BlockMap.width) + std::size_t(column - 1);
  return {BlockMap.sheet_plane[at], BlockMap.tile_plane[at]};
}

class Level1Test : public ::testing::Test, public rulestest::FatalStops {
 protected:
  testutil::MachineFixture fx{GeneratedData()};

  void SetUp() override {
    rulestest::ResetGame();
    ASSERT_TRUE(AllocateArenas());
    ASSERT_TRUE(vpc::DosChDir("l1_DTA"));
    StartLevelNumber = 1;
  }
  void TearDown() override {
    SoundCard = 3;  // no card, as at load time
    vpc::SetHostSink(nullptr);
    rulestest::ResetGame();
    FreeArenas();
  }

  void Start() {
    StartLevel();
    LoadPalettes();
  }

  // The map of the part (the level's directory is the current one).
  void UseMapOf(int part) { Level1LoadMap(part == 3 ? "2tomb3.inc" : part == 2 ? "2tomb2.inc" : "2tomb.inc"); }

  // The queued block replacements since the queue was last emptied. Assigned
  // rather than built from the range: GCC 12 at -O3, with the range
  // constructor inlined into the loops of Cells and Queued, takes the
  // vector's free for one of a pointer into the middle of a block and stops
  // on a false -Wfree-nonheap-object.
  std::vector<BlockReplacement> Queue() const {
    std::vector<BlockReplacement> queued;
    queued.assign(BlockReplaceQueue, BlockReplaceQueue + BlockReplaceCount);
    return queued;
  }
};

// The whole-program runs of the level: skipped where the data set has no
// level 1.
class Level1RunTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!std::filesystem::exists(std::filesystem::path(VELDO_TEST_DATA) / "l1_DTA" / "ALL.FIL"))
      GTEST_SKIP() << "no level 1 data";
  }
};

// The level started with an empty block queue, for the routines that
// rewrite map cells.
class Blocks : public Level1Test {
 protected:
  void SetUp() override {
    Level1Test::SetUp();
    Start();
    ClearBlockQueue();
  }
  // The queued cells as (column, row from 1, sheet, tile).
  std::vector<std::array<int, 4>> Cells() const {
    std::vector<std::array<int, 4>> cells;
    for (const BlockReplacement& b : Queue()) cells.push_back({b.column, b.row + 1, b.sheet, b.tile});
    return cells;
  }
  // Whether the cell (column, row from 1) is queued to become (sheet, tile).
  bool Queued(int column, int row, int sheet, int tile) const {
    for (const BlockReplacement& b : Queue())
      if (b.column == column && b.row == row - 1 && b.sheet == sheet && b.tile == tile) return true;
    return false;
  }
};
using CellList = std::vector<std::array<int, 4>>;

// The fixture of the object routines: the level started, then an empty
// sprite table, cleared slots and a vulnerable hero with energy to spare.
class Level1ObjectTest : public Level1Test {
 protected:
  void SetUp() override {
    Level1Test::SetUp();
    Start();
    SpriteCount = 0;
    for (int i = 0; i < kScriptSlotCount; ++i) ScriptSlots[i] = 0;
    ProtectionEnded = AngelAbsent = 1;
    MaxEnergy = Energy = 100000;
  }
};

// Level 1 started in the boss room (start 11) with energy to spare.
class BossRoomTest : public Level1Test {
 protected:
  void SetUp() override {
    Level1Test::SetUp();
    StartPosition = 11;
    Start();
    MaxEnergy = Energy = 1000000;
  }
};

// A flying hero shot whose sprite stands at (x, y), stopped in its first
// impact frame when impact_phase is 1: its index among the hero's shots.
inline int FlyingHeroShot(int x, int y, int impact_phase = -1) {
  const int s = AppendSprite(ImageSlots[1], nullptr, 20000 + HeroShotCount, 16, 16, x, y, 0, kSize8x5);
  HeroShot& h = AppendHeroShot();
  h = HeroShot{};
  h.active = 1;
  h.impact_phase = impact_phase;
  h.sprite = s;
  return HeroShotCount - 1;
}

// An object whose zone the level leaves without taking it away: one step
// inside an edge it runs (what `state` reads changes over four frames of
// `at`, the part's frame with the view at x, y), one step outside it holds
// where and as it is, and back inside it runs on.
inline void ExpectRunsInsideHoldsOutside(const std::function<std::vector<int>()>& state,
                                         const std::function<void(int, int)>& at, int in_x, int in_y, int out_x,
                                         int out_y) {
  SCOPED_TRACE(testing::Message() << "inside at " << in_x << "," << in_y);
  const auto frames = [&at](int x, int y) {
    for (int f = 0; f < 4; ++f) at(x, y);
  };
  at(in_x, in_y);
  std::vector<int> before = state();
  frames(in_x, in_y);
  EXPECT_NE(state(), before) << "one step inside: runs";
  before = state();
  frames(out_x, out_y);
  EXPECT_EQ(state(), before) << "one step outside: holds";
  frames(in_x, in_y);
  EXPECT_NE(state(), before) << "back inside: runs on";
}
// The places of the sprites and the values of the slots.
inline std::vector<int> PlacesAndSlots(std::initializer_list<int> keys, std::initializer_list<Slot> slots) {
  std::vector<int> out;
  for (int key : keys) {
    const bool alive = objecttest::Alive(key);
    out.push_back(alive ? objecttest::PixelX(key) : -1);
    out.push_back(alive ? objecttest::Yof(key) : -1);
  }
  for (Slot s : slots) out.push_back(S(s));
  return out;
}

}  // namespace level1test
