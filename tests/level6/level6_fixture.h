// The fixture of the in-process level 6 tests: the game rules' machine with
// the generated l6_dta copied into its drive and made the current directory.
#pragma once
#include <filesystem>

#include "engine/energy_score.h"
#include "engine/game_state.h"
#include "engine/rules_fixture.h"
#include "engine/sprites.h"
#include "levels/level6/level6.h"
#include "levels/level6/level6_private.h"
#include "machine/dos.h"
#include "platform/block_map.h"
#include "platform/loaders.h"

namespace level6test {

using namespace level6;

constexpr int kHighJumpLength = 38;
constexpr int kNormalJumpLength = 24;

class Level6Test : public rulestest::RulesTest {
 protected:
  void SetUp() override {
    RulesTest::SetUp();
    namespace fs = std::filesystem;
    const fs::path from = fs::path(VELDO_TEST_DATA) / "l6_dta";
    if (!fs::exists(from / "level62.inc")) GTEST_SKIP() << "no level 6 data";
    const fs::path dir = fx.root.path() / "l6_dta";
    fs::create_directories(dir);
    for (const auto& entry : fs::directory_iterator(from)) fs::copy_file(entry.path(), dir / entry.path().filename());
    ASSERT_TRUE(vpc::DosChDir("l6_dta"));
    LevelNumber = 6;
  }
};

// The first part in the town: the level loaded and started on the generated
// town map, the hero alive with energy to spare, the view's sprites live.
class Level6TownTest : public Level6Test {
 protected:
  void SetUp() override {
    Level6Test::SetUp();
    if (IsSkipped()) return;
    LoadLevel6();
    ASSERT_GT(LoadMap("level6.inc"), 0);
    InitLevel6();
    LEVELPART = 1;
    HeroAlive = 1;
    SpriteViewLive = 1;
    Energy = MaxEnergy = 1000000;
    DamagePercent = 100;
    AngelAbsent = 1;
    ProtectionEnded = 1;
  }
};

}  // namespace level6test
