// The fixture of the level 3 tests: the game rules' machine and images, with
// level 3's files of the generated data set copied into the data root's
// l3_dta, which is the current directory, as at the level start.
#pragma once
#include <filesystem>

#include "engine/blocks.h"
#include "engine/rules_fixture.h"
#include "engine/shots.h"
#include "engine/sprites.h"
#include "levels/level3/images.h"
#include "levels/level3/level3.h"
#include "levels/level3/level3_private.h"
#include "levels_common/object_watch.h"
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

  static void Sprite(int key, int x, int y) {
    CreateSprite(rulestest::Image(16, 16, 50), nullptr, key, 16, 16, x, y, 0);
  }
  // A hero shot whose sprite stands at (x, y), in the given state.
  static int ShotAt(int x, int y, int active, int phase) {
    CreateSprite(rulestest::Image(16, 16, 60), nullptr, 20000 + HeroShotCount, 16, 16, x, y, 0);
    HeroShot& s = AppendHeroShot();
    s.sprite = SpriteCount - 1;
    s.active = active;
    s.impact_phase = phase;
    return HeroShotCount - 1;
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

// The fixture of the tests that drive an object routine on arguments and
// sprites of their own (no map, the first part's slots): the level machine
// with small images in every image slot, each back look the same as its
// front, and the hero fresh.
class RoutineWithTestArguments : public Level3Test {
 protected:
  void SetUp() override {
    Level3Test::SetUp();
    LEVELPART = 1;
    SpriteViewLive = 1;
    View(1000, 1000);
    for (int s = 1; s < 350; ++s)
      if (ImageSlots[s] == nullptr) ImageSlots[s] = rulestest::Image(16, 16, 40 + s % 100);
    for (int s = 351; s < 700; ++s)
      if (ImageSlots[s] == nullptr) ImageSlots[s] = ImageSlots[s - 350];
    for (int k = 0; k < 50; ++k)
      if (ExtraImages[k] == nullptr) ExtraImages[k] = rulestest::Image(16, 16, 90);
    Energy = 10000;
    MaxEnergy = 10000;
    DamagePercent = 100;
    AngelAbsent = 1;
    ProtectionEnded = 1;
  }
};

}  // namespace level3test
