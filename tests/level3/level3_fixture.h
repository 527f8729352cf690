// The fixture of the level 3 tests: the game rules' machine and images, with
// level 3's files of the generated data set copied into the data root's
// l3_dta, which is the current directory, as at the level start.
#pragma once
#include <filesystem>

#include "engine/blocks.h"
#include "engine/rules_fixture.h"
#include "engine/sprites.h"
#include "levels/level3/images.h"
#include "levels/level3/level3.h"
#include "levels/level3/level3_private.h"
#include "machine/dos.h"
#include "sound/channels.h"
#include "sound/dsp.h"
#include "sound/timer_isr.h"

namespace level3test {

class Level3Test : public rulestest::RulesTest {
 protected:
  void SetUp() override {
    RulesTest::SetUp();
    namespace fs = std::filesystem;
    const fs::path from = fs::path(VELDO_TEST_DATA) / "l3_dta";
    dir_ = fx.root.path() / "l3_dta";
    fs::create_directories(dir_);
    for (const auto& entry : fs::directory_iterator(from)) fs::copy_file(entry.path(), dir_ / entry.path().filename());
    ASSERT_TRUE(vpc::DosChDir("l3_dta"));
    LevelNumber = 3;
    ResetLevel3State();
    // A sound card and effect samples, so that the effects played can be seen.
    SoundCard = 2;
    static std::uint8_t effect[4000];
    for (int id : {13, 30}) SampleTable[id] = {effect, std::int32_t(sizeof effect)};
  }
  void TearDown() override {
    RemoveMusicIsr();
    ResetLevel3State();
    RulesTest::TearDown();
  }

  // The view, and the sprites of a key.
  static void View(int x, int y) {
    EdgeXAbsPos = x;
    EdgeYAbsPos = y;
  }
  static int X(int key) { return SpriteField(SpriteX, FindSprite(key)); }
  static int Y(int key) { return SpriteField(SpriteY, FindSprite(key)); }
  static bool Alive(int key) {
    const int e = FindSprite(key);
    return e >= 0 && SpriteRemoval[e] == -1;
  }
  // Gives killed entries back, as the draw passes would.
  static void Reap() {
    for (int i = SpriteCount - 1; i >= 0; --i)
      if (SpriteRemoval[i] != -1) RemoveSpriteAt(i);
  }

  // The map planes of the generated Level4.inc, as the level start leaves them.
  void LoadTheMap() { ASSERT_GT(LoadMapNew("level4.inc"), 0); }

  // The (sheet, tile) of a map cell, column and row from 1.
  static std::pair<int, int> Cell(int column, int row) {
    const std::size_t at = std::size_t(row - 1) * std::size_t(BlockMap.width) + std::size_t(column - 1);
    return {BlockMap.sheet_plane[at], BlockMap.tile_plane[at]};
  }

  std::filesystem::path dir_;
};

}  // namespace level3test
