// Level 1 played from scripted keys only, in the program's own game loop:
// the pit, the secret room, the passage and the lift, the lower village with
// the dwarves down to the deep tombs, the first phase and the side area.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/game_state.h"
#include "engine/rules_fixture.h"
#include "engine/run_game.h"
#include "engine/sprites.h"
#include "host/script.h"
#include "level1_fixture.h"
#include "levels/level1/level1_private.h"
#include "machine/machine.h"
#include "platform/block_map.h"
#include "platform/fatal.h"
#include "test_util.h"

namespace {

namespace fs = std::filesystem;
// From checkpoint 3: right to the ledge, a jump onto it, fire at the switch,
// then left onto the lift and on along the landing.
constexpr const char* kPassageKeys =
    "1 key down right\n150 key down space\n156 key up space\n260 key up right\n"
    "270 key down lctrl\n276 key up lctrl\n290 key down left\n";

// A recorded script of tests/level1/scripts without its comment lines.
std::string Script(const std::string& name) {
  std::ifstream in(fs::path(VELDO_SOURCE_DIR) / "tests/level1/scripts" / name);
  std::string lines;
  for (std::string line; std::getline(in, line);)
    if (!line.empty() && line[0] != '#') lines += line + "\n";
  return lines;
}

// Feeds the script's keys at each retrace, lets the test look at the game
// after it, and stops the run after `limit` retraces or when told to.
struct KeyRun : vpc::HostSink {
  KeyRun(const std::string& script, std::uint64_t limit) : player(script), limit(limit) {}
  host::ScriptPlayer player;
  std::uint64_t limit;
  std::function<bool(std::uint64_t)> look;  // false stops the run
  void OnRetrace(std::uint64_t n) override {
    player.OnRetrace(n);
    if (n >= limit || (look && !look(n))) throw vpc::HostStop{};
  }
};

class Level1Run : public level1test::Level1RunTest {
 protected:
  testutil::TempDir dir;

  // Runs level 1 from the start place with the script's lines.
  void Run(const std::string& lines, std::uint64_t limit, std::function<bool(std::uint64_t)> look, int position = 0) {
    const fs::path script = dir / "input.txt";
    std::ofstream(script) << lines;
    vpc::MachineConfig config;
    config.data_root = VELDO_TEST_DATA;
    config.sound = vpc::SoundCardType::kNone;
    testutil::MachineFixture fx{config};
    rulestest::ResetGame();
    KeyRun run(script.string(), limit);
    run.look = std::move(look);
    vpc::SetHostSink(&run);
    SetDeveloperStart(1, position);
    try {
      RunGame();
    } catch (const vpc::HostStop&) {}
    vpc::SetHostSink(nullptr);
    RestoreKeyboardVector();
    SetDeveloperStart(-1, -1);
    rulestest::ResetGame();
    FreeArenas();
  }
};

TEST_F(Level1Run, ThePitKillsOnItsTwentySecondFrameAndTheHeroStartsAgain) {
  int highest = 0;      // the highest fall count seen
  bool in_pit = false;  // the view was held by the pit
  bool restarted = false;
  bool hero_died = false;
  Run("1 key down right\n", 3000, [&](std::uint64_t) {
    if (HeroAlive == 0 && !hero_died) {
      hero_died = true;
      ADD_FAILURE() << "the hero died at " << EdgeXAbsPos << ", " << EdgeYAbsPos;
    }
    if (S(kPitFallFrames) > 0) {
      in_pit = true;
      highest = std::max(highest, S(kPitFallFrames));
      EXPECT_EQ(ViewLocked, 1);
      return true;
    }
    if (in_pit && EdgeXAbsPos == 169 && EdgeYAbsPos == 162) {
      restarted = true;
      EXPECT_EQ(ViewLocked, 0);
      EXPECT_EQ(SpriteViewLive, 1);
      return false;
    }
    return true;
  });
  EXPECT_TRUE(in_pit);
  EXPECT_FALSE(hero_died);
  // The restart comes in the frame that counts 22 (its fade shows the count).
  EXPECT_EQ(highest, 22);
  EXPECT_TRUE(restarted);
}

// From checkpoint 1 the hero walks right only: through the hole before the
// baby into the corridor under the street, through its hole onto the thin
// floor, through that (past x 1135) into the secret room, and to its
// teleporter, whose first touch starts the start delay; the teleport puts him
// beside the baby, the room marked as visited.
TEST_F(Level1Run, TheSecretRoomIsReachedAndLeftThroughItsTeleporter) {
  int lowest_in_corridor = 0, room_y = 0, delay_started = 0, teleported = 0, visited = 0, locked = 0;
  Run(
      "1 key down right\n", 1400,
      [&](std::uint64_t n) {
        if (EdgeYAbsPos == 242) lowest_in_corridor = 242;
        if (EdgeYAbsPos == 482) room_y = 482;
        if (room_y != 0 && StartDelay >= 0 && delay_started == 0) delay_started = int(n);
        EXPECT_FALSE(314 <= EdgeYAbsPos && EdgeYAbsPos <= 387 && EdgeXAbsPos < 900) << "in the pit at " << n;
        if (room_y != 0 && EdgeXAbsPos == 848 && EdgeYAbsPos == 162 && teleported == 0) teleported = int(n);
        visited = S(kLeftSecretRoom);
        locked = ViewLocked;
        return teleported == 0 || int(n) < teleported + 60;  // the teleport's fade ends first
      },
      1);
  EXPECT_EQ(lowest_in_corridor, 242);
  EXPECT_EQ(room_y, 482);
  EXPECT_GT(delay_started, 0);
  EXPECT_GT(teleported, delay_started + 21);  // only once the delay has run out
  EXPECT_EQ(visited, 1);
  EXPECT_EQ(locked, 0);
}

// From checkpoint 3: the switch opens the passage, the lift carries the hero
// down through it, and he walks off the landing into the lower village.
TEST_F(Level1Run, TheSwitchOpensThePassageForTheLift) {
  int switched = 0, lowest_lift = 0, village = 0;
  bool passage_open = false;
  Run(
      kPassageKeys, 2000,
      [&](std::uint64_t n) {
        if (switched == 0 && S(kPassageOpen) == 1) {
          switched = int(n);
          passage_open = true;
          for (int c = 189; c <= 193; ++c)
            for (int r = 27; r <= 36; ++r) {
              const std::size_t at = std::size_t(r - 1) * std::size_t(BlockMap.width) + std::size_t(c - 1);
              passage_open = passage_open && BlockMap.sheet_plane[at] == 0 && BlockMap.tile_plane[at] == 236;
            }
        }
        lowest_lift = std::max(lowest_lift, SpriteField(SpriteY, FindSprite(4013)));
        if (EdgeYAbsPos > 532) village = int(n);  // the lower village's zones
        return village == 0;
      },
      3);
  EXPECT_GT(switched, 0);
  EXPECT_TRUE(passage_open);
  EXPECT_GT(lowest_lift, 36 * 16);  // below the passage's last row
  EXPECT_GT(village, switched);
}

}  // namespace

// From checkpoint 3 by the recorded script: the switch, the lift, the walk
// above the worms with the wall spot shot, the first dwarf's talk and hops, the extra long jump up
// the climb, the medicine man's talk and the three jokes, the spell opening
// door S2 (and raising R4), the second dwarf's talk and farewell, the spell
// and the candle opening door S6, down again, the spell opening door S3 and
// the teleporter down into the deep tombs.
TEST_F(Level1Run, TheLowerVillageIsPlayedDownToTheDeepTombs) {
  std::map<int, int> pages;             // talk slot -> highest page drawn
  std::set<std::pair<int, int>> jokes;  // (joke, page) seen
  int extra_long_jump = 0, normal_again = 0, dead = 0, arrived = 0;
  bool candle = false, dwarf_gone = false, spot_extra = false;
  std::set<int> doors;  // door counters seen at their end (-1)
  Run(
      Script("lower_village.txt"), 9000,
      [&](std::uint64_t n) {
        for (int door : {100, 107, 110, 111})
          if (LEVELPART == 1 && ScriptSlots[door] == -1) doors.insert(door);
        for (int slot : {84, 98, 102}) pages[slot] = std::max(pages[slot], ScriptSlots[slot]);
        if (S(kJokeRunning) == 1 && S(kJokeTalkPage) > 0) jokes.insert({S(kJokeNext), S(kJokeTalkPage)});
        if (JumpProfileLength == 60 && extra_long_jump == 0) extra_long_jump = int(n);
        if (S(kSpellDoor) == -1 && normal_again == 0) {
          normal_again = int(n);
          EXPECT_EQ(JumpProfileLength, 24);
        }
        // The first dwarf explodes with the spell.
        dwarf_gone = dwarf_gone || (normal_again > 0 && LEVELPART == 1 && FindSprite(4025) < 0);
        candle = candle || (S(kCandleTaken) == 1 && OverlayOff == 0);
        spot_extra = spot_extra || (LEVELPART == 1 && S(kWallSpotWeapon) == 100);
        if (HeroAlive == 0 && dead == 0) dead = int(n);
        if (LEVELPART == 3 && EdgeXAbsPos == 1240 && EdgeYAbsPos == 1202) arrived = int(n);
        return arrived == 0;
      },
      3);
  EXPECT_EQ(dead, 0);
  EXPECT_EQ(pages[84], 3);
  EXPECT_EQ(pages[98], 4);
  EXPECT_EQ(pages[102], 4);
  const std::set<std::pair<int, int>> all_jokes = {{0, 1}, {0, 2}, {0, 3}, {1, 1}, {2, 1}, {2, 2}, {2, 3}};
  EXPECT_EQ(jokes, all_jokes);
  EXPECT_GT(extra_long_jump, 0);
  EXPECT_GT(normal_again, extra_long_jump);
  EXPECT_TRUE(dwarf_gone);
  EXPECT_TRUE(candle);
  EXPECT_TRUE(spot_extra);  // the wall spot's extra 22 came down and lies
  EXPECT_EQ(doors, (std::set<int>{100, 107, 110, 111}));
  EXPECT_GT(arrived, normal_again);
}

namespace {

// What a run through the level's first phase must show, looked at each
// retrace until the hero is in the side area: past the guards and over the
// pit's hole, into the secret room and over its extras 49 and 18 (the long
// jump), out through its teleporter, BABY2 (not BABY1, the room having been
// visited), the father beaten by four eye hits fired from the tops of long
// jumps (the normal jump again after his death series), and out into the
// side area at (410, 642).
struct FirstPhaseWatch {
  int room = 0, long_jump = 0, baby = 0, hits = 0, normal_again = 0, side = 0;
  std::set<int> pages;

  void Look(std::uint64_t n) {
    if (side != 0) return;
    EXPECT_EQ(S(kPitFallFrames), 0) << "in the pit at " << n;
    if (EdgeYAbsPos == 482 && room == 0) room = int(n);
    if (JumpProfileLength == 56 && long_jump == 0) long_jump = int(n);
    if (LEVELPART == 1 && S(kBabyTalkPage) > 0) {
      pages.insert(S(kBabyTalkPage));
      EXPECT_EQ(S(kLeftSecretRoom), 1);  // BABY2: the room was visited
      baby = int(n);
    }
    if (LEVELPART == 1) hits = std::max(hits, S(kFatherEyeHits));
    if (S(kFatherDeathSeries) == -1 && normal_again == 0) {
      normal_again = int(n);
      EXPECT_EQ(JumpProfileLength, 24);
      EXPECT_EQ(Level1FatherBeaten, 1);
    }
    if (LEVELPART == 2 && EdgeXAbsPos == 410 && EdgeYAbsPos == 642) side = int(n);
  }
  void Check() const {
    EXPECT_GT(room, 0);
    EXPECT_GT(long_jump, room);
    EXPECT_EQ(pages, (std::set<int>{1, 2, 3, 4}));
    EXPECT_GT(baby, long_jump);
    EXPECT_EQ(hits, 4);
    EXPECT_GT(normal_again, baby);
    EXPECT_GT(side, normal_again);
  }
};

// What a run through the side area and back must show: the long-jump spot
// shot from the top of a jump, its extra (the long jump), the climb to the
// creature's level west of the creature with wall spot B shot on the way,
// four eye hits from the tops of long jumps and the creature's death series
// (the normal jump again), both keys, the teleporter back to (1188, 162) in
// the village's second phase, both key doors opening with their keys and
// closing behind the hero, checkpoint 3. Done once checkpoint 3 is reached.
struct SideAreaWatch {
  int long_jump = 0, hits = 0, normal_again = 0, keys = 0, back = 0, checkpoint = 0;
  int spot_b = 0;  // lowest count of wall spot B (-1 revealed, then the hop)
  std::set<int> doors_open, doors_closed;

  bool Done() const { return back > 0 && checkpoint == 3; }
  void Look(std::uint64_t n) {
    if (LEVELPART == 2) {
      if (JumpProfileLength == 56 && long_jump == 0) long_jump = int(n);
      EXPECT_FALSE(EdgeXAbsPos > 272 && EdgeYAbsPos < 244 && S(kCreatureDying) == 0) << "beside the creature at " << n;
      hits = std::max(hits, S(kCreatureEyeHits));
      spot_b = std::min(spot_b, S(kWallSpotB));
      if (S(kCreatureDeathSeries) == -1 && normal_again == 0) {
        normal_again = int(n);
        EXPECT_EQ(JumpProfileLength, 24);
      }
      if (S(kKeyATaken) == 1 && S(kKeyBTaken) == 1 && keys == 0) keys = int(n);
    }
    // Back in the village's second phase.
    if (LEVELPART == 1 && S(kPart1Phase) == 1 && back == 0) {
      back = int(n);
      EXPECT_EQ(EdgeXAbsPos, 1188);
      EXPECT_EQ(EdgeYAbsPos, 162);
    }
    if (back > 0) {
      for (int slot : {58, 59}) {
        if (ScriptSlots[slot] == -1) doors_open.insert(slot);
        if (ScriptSlots[slot] == -100) doors_closed.insert(slot);
      }
      if (LEVELPART == 1) checkpoint = Level1Checkpoint;
    }
  }
  void Check() const {
    EXPECT_GT(long_jump, 0);
    EXPECT_EQ(hits, 4);
    EXPECT_EQ(spot_b, -13);  // revealed, and its extra hopped out to the end
    EXPECT_GT(normal_again, long_jump);
    EXPECT_GT(keys, normal_again);
    EXPECT_GT(back, keys);
    EXPECT_EQ(doors_open, (std::set<int>{58, 59}));
    EXPECT_EQ(doors_closed, (std::set<int>{58, 59}));
    EXPECT_EQ(checkpoint, 3);
  }
};

}  // namespace

TEST_F(Level1Run, TheSideAreaIsPlayedBackToTheKeyDoorsAndCheckpointThree) {
  SideAreaWatch side;
  int dead = 0;
  Run(
      Script("side_area.txt"), 5800,
      [&](std::uint64_t n) {
        if (HeroAlive == 0 && dead == 0) dead = int(n);
        side.Look(n);
        return !side.Done();
      },
      2);
  EXPECT_EQ(dead, 0);
  side.Check();
}

TEST_F(Level1Run, TheFirstPhaseIsPlayedFromTheStartIntoTheSideArea) {
  FirstPhaseWatch first;
  int dead = 0;
  Run(Script("phase0.txt"), 5000, [&](std::uint64_t n) {
    if (HeroAlive == 0 && dead == 0) dead = int(n);
    first.Look(n);
    return first.side == 0;
  });
  EXPECT_EQ(dead, 0);
  first.Check();
}

// The same script played on in one run: in the side area the hero walks
// west along the hall past its worms to the step and plays the side area
// through, back to the key doors and checkpoint 3.
TEST_F(Level1Run, TheLevelIsPlayedFromTheStartThroughTheSideAreaToCheckpointThree) {
  FirstPhaseWatch first;
  SideAreaWatch side;
  int dead = 0, lowest_energy = 5000;
  Run(Script("phase0.txt"), 11600, [&](std::uint64_t n) {
    if (HeroAlive == 0 && dead == 0) dead = int(n);
    first.Look(n);
    if (first.side != 0) {
      side.Look(n);
      lowest_energy = std::min(lowest_energy, Energy);
    }
    return !side.Done();
  });
  EXPECT_EQ(dead, 0);
  EXPECT_GT(lowest_energy, 0);
  first.Check();
  side.Check();
  EXPECT_GT(side.long_jump, first.side);
}
