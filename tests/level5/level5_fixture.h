// The fixtures of the level 5 tests shared by every part: the game rules'
// machine and images, with level 5's files of the generated data set copied
// into the data root's l5_dta, which is the current directory, as at the
// level start (Level5Test); and the level's objects on it (ObjectTest).
#pragma once
#include <filesystem>
#include <utility>

#include "engine/blocks.h"
#include "engine/energy_score.h"
#include "engine/game_state.h"
#include "engine/rules_fixture.h"
#include "engine/sprites.h"
#include "levels/level5/level5.h"
#include "levels/level5/level5_private.h"
#include "levels_common/object_watch.h"
#include "machine/dos.h"
#include "platform/block_map.h"
#include "platform/loaders.h"

namespace level5test {

using namespace level5;
using objecttest::Reap;
using objecttest::Xof;
using objecttest::Yof;

// The sprites and the script's slots as at a part's start.
inline void Afresh() {
  ResetSpriteTable();
  for (int i = 0; i < kScriptSlotCount; ++i) ScriptSlots[i] = 0;
}

class Level5Test : public rulestest::RulesTest {
 protected:
  void SetUp() override {
    RulesTest::SetUp();
    namespace fs = std::filesystem;
    const fs::path from = fs::path(VELDO_TEST_DATA) / "l5_dta";
    if (!fs::exists(from / "level5.inc")) GTEST_SKIP() << "no level 5 data";
    dir_ = fx.root.path() / "l5_dta";
    fs::create_directories(dir_);
    for (const auto& entry : fs::directory_iterator(from)) fs::copy_file(entry.path(), dir_ / entry.path().filename());
    ASSERT_TRUE(vpc::DosChDir("l5_dta"));
    LevelNumber = 5;
    StartLevelNumber = 5;
    Level5WeaponsSet = 0;
  }

  // A fresh game inside one test: every global back to its load-time value,
  // the arenas and the rule images anew, level 5 started.
  void Fresh() {
    rulestest::ResetGame();
    FreeArenas();
    ASSERT_TRUE(AllocateArenas());
    InitModeX();
    SetLineWidth(108);
    SetUpImages();
    LevelNumber = 5;
    StartLevelNumber = 5;
  }

  // The map planes of the generated level5.inc, as the level start leaves them.
  void LoadTheMap() { ASSERT_GT(LoadMapNew("level5.inc"), 0); }

  // The (sheet, tile) of a map cell, column and row from 1.
  static std::pair<int, int> Cell(int column, int row) {
    const std::size_t at = std::size_t(row - 1) * std::size_t(BlockMap.width) + std::size_t(column - 1);
    return {BlockMap.sheet_plane[at], BlockMap.tile_plane[at]};
  }

  // A sprite of the table at (x, y), w x h pixels; returns its entry.
  static int AddSprite(int key, int x, int y, int w = 32, int h = 32) {
    const int i = SpriteCount++;
    SpriteKeys[i] = key;
    SpriteX[i] = x;
    SpriteY[i] = y;
    SpriteFineX[i] = 0;
    SpriteWidth[i] = w;
    SpriteHeight[i] = h;
    SpriteRemoval[i] = -1;
    SpriteExplosionTick[i] = -1;
    SpriteSmallExplosionTick[i] = -1;
    SpriteImage[i] = nullptr;
    SpriteImage2[i] = nullptr;
    return i;
  }

  // A flying hero shot of the weapon whose sprite stands at (x, y); returns
  // its HeroShots entry.
  static int AddShot(int x, int y, int weapon = 0, int active = 1) {
    const int sprite = AddSprite(20500 + HeroShotCount, x, y, 8, 8);
    HeroShot& s = AppendHeroShot();
    s = HeroShot{};
    s.sprite = sprite;
    s.weapon = weapon;
    s.active = active;
    s.impact_phase = -1;
    return HeroShotCount - 1;
  }

  std::filesystem::path dir_;
};

// The level's objects on a sprite fixture: the level's images loaded, the
// view at (300, 300) on land, damage taken in full and plenty of energy,
// with a few sprite helpers. Killed sprites leave the table by
// objecttest::Reap (the draw passes are not run here).
class ObjectTest : public Level5Test {
 protected:
  void SetUp() override {
    Level5Test::SetUp();
    if (IsSkipped()) return;
    LoadLevel5();
    EdgeXAbsPos = 300;
    EdgeYAbsPos = 300;
    AutoScrollDirection = 0;
    CameraMode = 0;
    DamagePercent = 100;
    AngelAbsent = 1;
    ProtectionEnded = 1;
    MaxEnergy = 100000;
    Energy = 100000;
  }
  // Energy lost in one call.
  template <class F>
  int Loss(F&& f) {
    const int before = Energy;
    f();
    return before - Energy;
  }
  // A place where a sprite touches the hero at the current view.
  static int HeroX() { return EdgeXAbsPos + 60; }
  static int HeroY() { return EdgeYAbsPos + 80; }
  // The first table entry with the key is in play.
  static bool FirstAlive(int key) {
    const int e = FindSprite(key);
    return e >= 0 && SpriteRemoval[e] == -1;
  }
};

}  // namespace level5test
