// The tombs played from recorded key scripts (tests/level1/scripts) in the
// program's own game loop, each run twice with the same pictures: the upper
// tombs from their arrival, the cart's missed and good blasts, the lift, the
// lever, the nest switch and its text page, the bee's flight through door S9,
// the bee shot down, its honey opening door S7, extra 16 opening the well
// door and the way down the well.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "engine/extras.h"
#include "engine/scripted_run.h"
#include "engine/sprites.h"
#include "level1_fixture.h"

namespace level1test {
namespace {

namespace fs = std::filesystem;
using Events = rulestest::ScriptEvents;

// The events of a recorded script without its comment lines.
Events ScriptEvents(const std::string& name) {
  std::ifstream in(fs::path(VELDO_SOURCE_DIR) / "tests/level1/scripts" / name);
  Events events;
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    int at = 0;
    fields >> at >> std::ws;
    std::string what;
    std::getline(fields, what);
    events.push_back({at, what});
  }
  return events;
}

// Appends `value` unless it repeats the last one.
void Note(std::vector<int>& seen, int value) {
  if (seen.empty() || seen.back() != value) seen.push_back(value);
}

class Level1TombsRun : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!fs::exists(fs::path(VELDO_TEST_DATA) / "l1_DTA" / "ALL.FIL"))
      GTEST_SKIP() << "no level 1 data";
  }
  // Plays the script twice from the start position, `watch` made afresh for
  // each run; both runs write the same pictures.
  static void PlayTwice(int position, const std::string& script, int retraces,
                        const std::vector<std::string>& pictures,
                        const std::function<std::function<void(std::uint64_t)>()>& watch) {
    const Events events = ScriptEvents(script);
    ASSERT_FALSE(events.empty()) << script;
    fs::path runs[2];
    for (int run = 0; run < 2; ++run) {
      SCOPED_TRACE(run);
      runs[run] = fs::path(testing::TempDir()) / ("level1_tombs_" + std::to_string(position) + "_" +
                                                  std::to_string(run));
      fs::remove_all(runs[run]);
      fs::create_directories(runs[run]);
      rulestest::PlayScript(1, position, 0, events, std::uint64_t(retraces), runs[run], watch());
    }
    rulestest::ExpectSamePictures(runs[0], runs[1], pictures);
  }
};

TEST_F(Level1TombsRun, UpperTombsFromTheArrivalDownTheWell) {
  struct Seen {
    int lives = -1, lives_lost = 0, lowest_energy = 1 << 30;
    int missed = 0, blasted_at = -1, cart_again_at_1270 = 0, highest_on_lift = 2000;
    int lever_x = -1, checkpoint = 0, text_page = 0, bee_y_at_nest = -1, door_s9_open = 0;
    int fuse = 0, shot_down = 0, honey_door = 0, well_door = 0, lowest_y = 0;
    bool extra16_carried = false;
    int cart_x = -1;
    std::vector<int> nest, bee;
  };
  auto seen = std::make_shared<Seen>();
  PlayTwice(5, "upper_tombs.txt", 15900, {"bee_text.png"}, [seen] {
    *seen = Seen{};
    return [seen](std::uint64_t n) {
      Seen& s = *seen;
      if (LevelNumber != 1 || n < 30) return;
      if (s.lives < 0) s.lives = Lives;
      s.lives_lost = s.lives - Lives;
      s.lowest_energy = std::min(s.lowest_energy, Energy);
      // A fuse that burns down ([202] back to 0) without opening the wall.
      const int cart = FindSprite(4027);
      if (cart >= 0) {
        // A new cart: made at 1270 and moved once in that frame.
        if (s.cart_x >= 0 && SpriteX[cart] > s.cart_x + 50 && SpriteX[cart] >= 1268) s.cart_again_at_1270 += 1;
        s.cart_x = SpriteX[cart];
      }
      if (s.fuse > 0 && ScriptSlots[202] == 0 && ScriptSlots[205] == 0) s.missed += 1;
      s.fuse = ScriptSlots[202];
      if (s.blasted_at < 0 && ScriptSlots[205] == 1) s.blasted_at = int(n);
      if (EdgeXAbsPos > 1075 && EdgeXAbsPos <= 1101 && HeroOnLift != 0)
        s.highest_on_lift = std::min(s.highest_on_lift, EdgeYAbsPos);
      if (s.lever_x < 0 && ScriptSlots[229] == 1) s.lever_x = EdgeXAbsPos;
      s.checkpoint = std::max(s.checkpoint, Level1Checkpoint);
      Note(s.nest, ScriptSlots[232]);
      if (ScriptSlots[232] == 2 && ScriptSlots[233] == 1) s.text_page = 1;
      if (s.bee_y_at_nest < 0 && ScriptSlots[232] == 3) s.bee_y_at_nest = SpriteField(SpriteY, FindSprite(4049));
      Note(s.bee, ScriptSlots[235]);
      if (ScriptSlots[238] > 0) s.door_s9_open = std::max(s.door_s9_open, ScriptSlots[238]);
      if (ScriptSlots[238] == -8 && s.door_s9_open > 0) s.door_s9_open = 100;  // opened, then closed
      s.shot_down = Level1BeeShotDown;
      s.honey_door = ScriptSlots[243];
      if (ScriptSlots[243] == -1 && ExtraNotCarried(16) == 0) s.extra16_carried = true;
      s.well_door = ScriptSlots[250];
      s.lowest_y = std::max(s.lowest_y, EdgeYAbsPos);
    };
  });
  const Seen& s = *seen;
  EXPECT_EQ(s.lives_lost, 0);
  EXPECT_GT(s.lowest_energy, 0);
  // A blast away from x 1140..1170 brings a new cart; the next one starts the lift.
  EXPECT_EQ(s.missed, 1);
  EXPECT_EQ(s.cart_again_at_1270, 1);
  EXPECT_GT(s.blasted_at, 0);
  EXPECT_LE(s.highest_on_lift, 922);  // carried up to the lever's level
  EXPECT_GE(s.lever_x, 1201);
  EXPECT_LE(s.lever_x, 1212);
  EXPECT_GE(s.checkpoint, 6);
  EXPECT_EQ(s.nest, (std::vector<int>{0, 1, 2, 3}));
  EXPECT_EQ(s.text_page, 1);
  EXPECT_EQ(s.bee_y_at_nest, 981 - 80);
  // The flight: left and down, up through door S9, then the new place; shot
  // down, the honey at rest, taken.
  EXPECT_EQ(s.bee, (std::vector<int>{0, 1, 2, 3, 6, 9, 10}));
  EXPECT_EQ(s.door_s9_open, 100);
  EXPECT_EQ(s.shot_down, 1);
  // The honey carried up the stair and the upper lift opens door S7; extra 16
  // from behind it opens the well door, down which the hero reaches the
  // lower tombs' first level (view y 1650).
  EXPECT_EQ(s.honey_door, -1);
  EXPECT_TRUE(s.extra16_carried);
  EXPECT_EQ(s.well_door, -1);
  EXPECT_GE(s.lowest_y, 1640);
}

}  // namespace
}  // namespace level1test
