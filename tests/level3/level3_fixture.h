// The fixture of the level 3 tests: the game rules' machine and images, with
// level 3's files of the generated data set copied into the data root's
// l3_dta, which is the current directory, as at the level start.
#pragma once
#include <filesystem>

#include "engine/blocks.h"
#include "engine/game_state.h"
#include "engine/rules_fixture.h"
#include "engine/shots.h"
#include "engine/sprites.h"
#include "levels/level3/images.h"
#include "levels/level3/level3.h"
#include "levels/level3/level3_private.h"
#include "levels/level3/slots.h"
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
  // The first table entry with the key is in play.
  static bool FirstAlive(int key) {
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

// The level 3 machine with the level's map loaded.
class Level3MapTest : public Level3Test {
 protected:
  void SetUp() override {
    Level3Test::SetUp();
    LoadTheMap();
  }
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

// A hatch monster on arguments of the tests' own: the first hatch's slots,
// shot and bursts, with a band, keys, place, column and down tile none of
// the level's.
inline HatchMonsterArgs TestHatch() {
  return {.x1 = 1710,
          .x2 = 2290,
          .k1 = 7091,
          .k2 = 7092,
          .k3 = 7093,
          .k4 = 7094,
          .x = 1954,
          .y = 827,
          .dead = kHatch1Dead,
          .look = kHatch1Look,
          .dir = kHatch1Dir,
          .pause_slot = kHatch1Pause,
          .hits = kHatch1Hits,
          .column = 230,
          .row = 53,
          .down_sheet = 2,
          .down_tile = 105,
          .up_sheet = 3,
          .up_tile = 201,
          .wait = 20,
          .burst1 = 219,
          .burst2 = 220,
          .burst3 = 221,
          .shot_left = 2044,
          .spare = 834,
          .shot_right = 2088,
          .shot_bottom = 932,
          .shot_x = 2068,
          .shot_y = 840,
          .shot_slot = kHatch1Shot,
          .clear_slot = kHatch1ShotClear,
          .shot_key = 6325,
          .shot_burst_key = 200};
}

// One frame of the guards' hall script once the guards have dealt: it
// lowers the monster into the hall, placed against the current view.
inline void HallLoweredMonsterFrame() {
  S(kGuardsDeal) = 1;
  Part1GuardsHall();
}

// A riser, a hopper and a ceiling drop on arguments of the tests' own (the
// level's stand at x 1566 and 1550): the riser and the hopper come out at
// (1500, 1470) in the band 1300..1720 and rise to line 1410, the drop hangs
// at (1450, 900) with a period of 45.
inline void TestRiser() { RiseAndStrike(1300, 1720, 7007, 1500, 1470, 1410, kCreature1State, 35); }
inline void TestHopper() { HopAlongTable(1300, 1720, 7029, 1500, 1470, 1410, kCreature1State, 45, 1); }
inline void TestCeilingDrop() { CeilingDrop(kCeilingDropFirst, 45, 1450, 7074, 21, 900); }
// The hall's first riser on arguments of the tests' own: its spot at x 1000
// (the level's stands at 750, and at 752 on the way back).
inline RiseUnderFerryArgs TestHallRiser() {
  return {.x1 = 600,
          .x2 = 1900,
          .key = 6005,
          .x = 1000,
          .y = 1300,
          .top = 1280,
          .slot = kHallRiser1State,
          .pause = 30,
          .ferry_a = 6012,
          .ferry_b = 6013,
          .stage = kWestPairStage,
          .trigger = kHallRiser1Trigger,
          .ferry_dir = kWestFerryADir};
}
// A vampire of the tests' own: keys 7136 .. at (1800, 560) (the level's:
// 6136 .. at 1880, 580).
inline void TestVampire() {
  CreateVampire(7136, 7137, 7138, 7139, 7140, 7141, 7142, 7143, kVampireTick, kVampireFrame, 1800, 560, 3);
}

}  // namespace level3test
