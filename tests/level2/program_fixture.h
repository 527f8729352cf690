// Level 2 played on the generated data from its developer starts, in
// process, by recorded key scripts (tests/level2/scripts): what a retrace
// shows of the game, and the fixture that plays a script and notes it after
// every retrace (it reads the game's state and never writes it).
#pragma once
#include <gtest/gtest.h>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>
#include "engine/extras.h"
#include "engine/game_state.h"
#include "engine/rules_fixture.h"
#include "engine/run_game.h"
#include "engine/scripted_run.h"
#include "engine/sprites.h"
#include "host/script.h"
#include "host/snapshot.h"
#include "levels/level2/level2_private.h"
#include "machine/machine.h"
#include "platform/block_map.h"
#include "platform/fatal.h"
#include "platform/palette.h"
#include "platform/sprite_draw.h"
#include "test_util.h"

namespace level2test {

namespace fs = std::filesystem;

// What a retrace shows of the game.
struct Seen {
  int x, y, part, stage, start_delay, frame, energy, lives, on_ground, map_width, on_lift;
  int doors[6];  // the swing doors' cycles
  int crate, key_door, carried;
  int gunner, extra_door;  // gunner 5046's hits (1000 shot down, extra laid out), extra 16's door
  int button, walker;      // the arrows' button pressed; the big walker's hits (-1 broken)
  int crawlers;            // crawlers and splinters of the broken walker still alive
  int checkpoint;
  int forced_walk, ledge_gunner, route_started, camera_mode;  // NoForcedWalk, [kLedgeGunner], [kForcedWalkStarted]
  int hazards;                                                // RouteHazards()
  // The second part and the hand-over.
  int level, locked, direction, half_speed, add_x, add_y, left_limit, right_limit;
  int heli_a, heli_b, heli_c, heli_d;  // states: 0 flying, -1 falling, 1 gone
  int set_up, walked_in, hits, timeline, end_counter, bonus, score;
  bool alt_palette;
  // The first part's route from its start.
  int monster_hits;   // [150]
  bool monster;       // sprite 5089 there
  bool first_spikes;  // any of the spikes at 548..692 there
};

inline bool AnyOf(int first, int last) {
  for (int key = first; key <= last; ++key)
    if (FindSprite(key) >= 0) return true;
  return false;
}

// Crawlers (hit slots 645..654, 3 apart) and splinters (657..678) of the big
// walker that are still in play: their slots are -1 once shot down.
inline int CrawlersAlive() {
  int alive = 0;
  for (int slot = 645; slot <= 678; slot += 3)
    if (ScriptSlots[slot] != -1) ++alive;
  return alive;
}

// The later route's hazards in play, one bit each: the fireball pair, the
// rising and the falling fire burst, a floor and a ceiling spike of the later
// row, a piston pushed out (its clock running).
inline int RouteHazards() {
  int bits = 0;
  const int keys[] = {5500, 5502, 5506, 5371, 5378};
  for (int b = 0; b < 5; ++b)
    if (FindSprite(keys[b]) >= 0) bits |= 1 << b;
  if (S(kPistonClock) > 0) bits |= 1 << 5;
  return bits;
}

// What a retrace shows.
inline Seen Look() {
  return {EdgeXAbsPos,
          EdgeYAbsPos,
          LEVELPART,
          Level2RouteStage,
          StartDelay,
          FrameCounter,
          Energy,
          Lives,
          HeroOnGround,
          BlockMap.width,
          HeroOnLift,
          {S(kSwingDoorFirst), S(kSwingDoorFirst + 1), S(kSwingDoorFirst + 2), S(kSwingDoorFirst + 3),
           S(kSwingDoorFirst + 4), S(kSwingDoorFirst + 5)},
          S(kCrateState),
          S(kKeyDoor),
          InventoryCount,
          S(kGunnerA),
          S(kExitDoor),
          S(kArrowTouched),
          S(kWalker),
          CrawlersAlive(),
          Level2Checkpoint(),
          NoForcedWalk,
          S(kLedgeGunner),
          S(kForcedWalkStarted),
          CameraMode,
          RouteHazards(),
          LevelNumber,
          ViewLocked,
          AutoScrollDirection,
          AutoScrollHalfSpeed,
          AddVehX,
          AddVehY,
          CameraLeftLimit,
          CameraRightLimit,
          S(kHeliADown),
          S(kHeliBDown),
          S(kHeliCDown),
          S(kHeliDDown),
          S(kEndFight),
          S(kEndPalette),
          S(kEndMonsterHits),
          S(kEndMonsterTimeline),
          S(kBonusWait),
          BonusCountState,
          Score,
          std::memcmp(MasterPalette, AltPalette, kPaletteBytes) == 0,
          S(kBoss),
          FindSprite(5089) >= 0,
          AnyOf(5363, 5370)};
}

// The recorded key scripts of tests/level2/scripts named in `names`, their
// events one after the other.
inline rulestest::ScriptEvents LoadScript(const std::string& names) {
  rulestest::ScriptEvents events;
  std::stringstream list(names);
  std::string name;
  while (list >> name) {
    const rulestest::ScriptEvents more =
        rulestest::LoadScriptFile(fs::path(VELDO_SOURCE_DIR) / "tests/level2/scripts" / name);
    events.insert(events.end(), more.begin(), more.end());
  }
  return events;
}

class Level2Run : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!fs::exists(fs::path(VELDO_TEST_DATA) / "l2_dta" / "level3.inc")) GTEST_SKIP() << "no level 2 data";
  }

  // Plays the script from the start place (with the formation; -1 drawn as
  // the game draws it) and notes the game after every retrace; `snapshots`
  // (retrace, name) are written into `out`.
  std::vector<Seen> Play(int position, const std::string& script, std::size_t retraces, int formation = -1,
                         const rulestest::ScriptEvents& snapshots = {}, const std::string& out = "run") {
    rulestest::ScriptEvents events = LoadScript(script);
    for (const auto& [at, name] : snapshots) events.push_back({at, "snapshot " + name});
    std::stable_sort(events.begin(), events.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    fs::create_directories(dir_ / out);
    std::vector<Seen> seen;
    rulestest::PlayScript(2, position, formation, events, retraces, dir_ / out,
                          [&seen](std::uint64_t) { seen.push_back(Look()); });
    return seen;
  }

  testutil::TempDir dir_;
};

}  // namespace level2test
