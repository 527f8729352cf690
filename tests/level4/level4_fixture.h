// The level-wide fixtures of the level 4 tests: the rules fixture over a copy
// of the generated l4_dta, entered as the level start enters it, with small
// helpers to read the block map and to place sprites and shots; and the same
// with plain images in the slots the object routines show. The fixtures of
// each part build on these (part1_fixture.h, part2_fixture.h,
// part3_fixture.h).
#pragma once
#include <filesystem>

#include "engine/blocks.h"
#include "engine/extras.h"
#include "engine/game_state.h"
#include "engine/rules_fixture.h"
#include "engine/sprites.h"
#include "levels/level4/level4.h"
#include "levels/level4/level4_private.h"
#include "levels_common/object_watch.h"
#include "machine/dos.h"
#include "platform/arena.h"
#include "platform/block_map.h"
#include "platform/common_data.h"
#include "platform/loaders.h"

namespace level4test {

// The killed entries given back, as the draw passes would, and the block
// queue emptied (object routines write blocks that no frame draws here).
inline void ReapAndClearBlockQueue() {
  objecttest::Reap();
  ClearBlockQueue();
}

class Level4Test : public rulestest::RulesTest {
 protected:
  void SetUp() override {
    RulesTest::SetUp();
    namespace fs = std::filesystem;
    const fs::path from = fs::path(VELDO_TEST_DATA) / "l4_dta";
    if (!fs::exists(from / "1wald.inc")) GTEST_SKIP() << "no level 4 data";
    const fs::path dir = fx.root.path() / "l4_dta";
    fs::create_directories(dir);
    for (const auto& entry : fs::directory_iterator(from)) fs::copy_file(entry.path(), dir / entry.path().filename());
    ASSERT_TRUE(vpc::DosChDir("l4_dta"));
    LevelNumber = 4;
    LEVELPART = 1;
    SpeedFactor = 1;
  }

 public:
  // The view at (x, y) in 2-pixel units and lines.
  static void View(int x, int y) {
    EdgeXAbsPos = x;
    EdgeYAbsPos = y;
  }

  // A sprite of one colour; returns its entry.
  static int Sprite(int key, int x, int y, int w = 32, int h = 32, int colour = 50) {
    CreateSprite(rulestest::Image(w, h, colour), nullptr, key, w, h, x, y, 1);
    return SpriteCount - 1;
  }

  // Hero shot 0 with its own sprite at (x, y); returns the shot index.
  static int Shot(int x, int y, int impact_phase = -1) {
    const int s = Sprite(20000, x, y, 8, 5, 99);
    HeroShotCount = 1;
    HeroShots[0] = {};
    HeroShots[0].active = 1;
    HeroShots[0].sprite = s;
    HeroShots[0].x = x;
    HeroShots[0].y = y;
    HeroShots[0].impact_phase = impact_phase;
    return 0;
  }

  static int SheetAt(int column, int row) { return BlockMap.sheet_plane[(row - 1) * BlockMap.width + (column - 1)]; }
  static int TileAt(int column, int row) { return BlockMap.tile_plane[(row - 1) * BlockMap.width + (column - 1)]; }
  static std::size_t Bytes(int entry) { return BlockSpan(ImageSlots[entry]).size(); }

  // A released block's address starts no block any more, unless the heap
  // handed it out again to an image slot, an extra image or an entry of the
  // common table (a tile sheet, say). A new larger block may cover a
  // released one's address, so what is asked is whether a block starts there.
  static bool ReleasedOrHandedOutAgain(const std::uint8_t* old) {
    for (const std::uint8_t* p : ImageSlots)
      if (p == old) return true;
    for (const std::uint8_t* p : ExtraImages)
      if (p == old) return true;
    for (const std::uint8_t* p : CommonTable)
      if (p == old) return true;
    return !IsHeapBlock(old);
  }
};

// The fixture of the object-routine tests: the level-4 fixture with plain
// images in the slots the routines show, and helpers that read sprites by key.
class Level4ObjectsFixture : public Level4Test {
 protected:
  void SetUp() override {
    Level4Test::SetUp();
    if (IsSkipped()) return;
    for (int slot = 0; slot <= 130; ++slot) ImageSlots[slot] = rulestest::Image(16, 16, 40 + slot % 60);
    for (int slot = 350; slot <= 480; ++slot) ImageSlots[slot] = nullptr;
    Energy = MaxEnergy = 20000;
  }

 public:
  static int X(int key) { return SpriteX[FindSprite(key)]; }
  static int Y(int key) { return SpriteY[FindSprite(key)]; }
  static bool Has(int key) { return FindSprite(key) >= 0; }
  // Where a live sprite stands, or (-1, -1).
  static objecttest::Place At(int key) {
    return FirstAlive(key) ? objecttest::Place{X(key), Y(key)} : objecttest::Place{-1, -1};
  }
  // The first table entry with the key is in play: present and not killed.
  static bool FirstAlive(int key) {
    const int e = FindSprite(key);
    return e >= 0 && SpriteRemoval[e] == -1;
  }
};

// The level loaded, as the level start loads it.
class Level4LoadedTest : public Level4Test {
 protected:
  void SetUp() override {
    Level4Test::SetUp();
    if (IsSkipped()) return;
    LoadLevel4();
  }
};

// A table of n bytes whose entry i is i, so that a hover index shows in the
// height.
inline std::uint8_t* CountingTable(int n) {
  std::uint8_t* block = MegaAlloc(n);
  for (int i = 0; i < n; ++i) block[i] = static_cast<std::uint8_t>(i);
  return block;
}

// The object routines on the level's sine tables made plain (entry i is i,
// so a hover index shows in the height), the view at (1000, 100): the hero's
// box about x 1062..1075, y 172..207.
class Level4ObjectsTest : public Level4ObjectsFixture {
 protected:
  void SetUp() override {
    Level4ObjectsFixture::SetUp();
    if (IsSkipped()) return;
    for (int slot : {94, 205, 206, 208}) ImageSlots[slot] = CountingTable(80);
    View(1000, 100);
  }
  static void Frame() { ReapAndClearBlockQueue(); }
};

// Free ScriptSlots for the routines under test, ten of each.
inline constexpr Slot kFreeSlots = SlotNumber(10);
inline constexpr Slot kMoreFreeSlots = SlotNumber(20);

}  // namespace level4test
