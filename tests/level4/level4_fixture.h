// The fixture of the level 4 tests: the rules fixture over a copy of the
// generated l4_dta, entered as the level start enters it, and small helpers
// to read the block map and to place sprites and shots.
#pragma once
#include <filesystem>

#include "engine/extras.h"
#include "engine/game_state.h"
#include "engine/rules_fixture.h"
#include "engine/sprites.h"
#include "levels/level4/level4.h"
#include "levels/level4/level4_private.h"
#include "machine/dos.h"
#include "platform/arena.h"
#include "platform/block_map.h"
#include "platform/common_data.h"
#include "platform/loaders.h"

namespace level4test {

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

}  // namespace level4test
