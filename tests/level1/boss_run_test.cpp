// The boss room played from scripted keys only, in the program's own game
// loop: from checkpoint 10 onto the teleporter and into the room, and from
// the developer start in the room. The fight to the thirtieth hit with the
// spits dodged, the creature's death, the lift up to the wall, the six pages
// of thanks, the bonus and the hand-over to level 2.
#include <algorithm>
#include <filesystem>
#include <functional>

#include "engine/scripted_run.h"
#include "engine/sprites.h"
#include "level1_fixture.h"
#include "platform/arena.h"
#include "platform/block_map.h"
#include "test_util.h"

namespace level1test {
namespace {

namespace fs = std::filesystem;
using Events = rulestest::ScriptEvents;

void Press(Events& e, int at, const char* key, int retraces) {
  e.push_back({at, std::string("key down ") + key});
  e.push_back({at + retraces, std::string("key up ") + key});
}

// The spits of the first two cycles by their launch frame and height: a
// spit at y 184 is jumped over, one at 156 ducked under; the second of each
// pair follows 25 frames later at the same height.
struct Spit {
  int frame, y;
};
constexpr Spit kSpits[8] = {{75, 184},  {170, 156}, {270, 184}, {410, 156},
                            {505, 184}, {600, 156}, {700, 156}, {840, 184}};

// The fight and what follows, from the room's first fight frame at retrace
// `first` + 1 (the timeline counts 1 a frame, every second retrace, and
// wraps from 501 to 71: fight frame f is the second cycle's f - 430).
Events FightKeys(int first) {
  auto at = [first](int f) { return first + 2 * f - 2; };
  Events e;
  // After the view's pan, up to the creature (the hero stops at its side).
  Press(e, at(58), "right", 104);
  // The hero at X 334 meets each spit from its first to its fifth frame.
  for (const Spit& s : kSpits)
    for (int f : {s.frame, s.frame + 25}) {
      // The first pair meets him walking in under the wall, which a jump
      // would run into: he takes those hits.
      if (f < 110) continue;
      if (s.y == 184) Press(e, at(f - 3), "space", 6);
      else Press(e, at(f - 1), "down", 16);
    }
  for (int r = at(60); r < at(980); r += 10) Press(e, r, "lctrl", 3);
  // The creature gone: back under the lift, which carries him up.
  Press(e, at(1030), "left", 52);
  // Fire closes each page of thanks.
  for (int r = at(1240); r < at(1380); r += 8) Press(e, r, "lctrl", 3);
  e.push_back({at(480), "snapshot fight.png"});
  e.push_back({at(1260), "snapshot thanks.png"});
  e.push_back({at(1530), "snapshot level2.png"});
  return e;
}

void Sort(Events& e) {
  std::stable_sort(e.begin(), e.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
}

// What a run showed.
struct Seen {
  int lives_lost = 0, lowest_energy = 1 << 30;
  int teleport_sound_at = -1, room_at = -1, won_at = -1, wall_at = -1, top_y = 1000, pages_end = -1;
  int level2_at = -1, level2_x = 0, level2_y = 0, bonus = 0;
  std::int32_t recorded = -1, fill = -1, planes = -1;
  std::vector<int> states;
};

Seen Play(int position, const Events& events, int retraces, const fs::path& out) {
  Seen s;
  int lives = -1, score_before = 0;
  rulestest::PlayScript(1, position, 0, events, std::uint64_t(retraces), out, [&](std::uint64_t n) {
    if (n == 30) {
      lives = Lives;
      s.recorded = CommonDataFill;
    }
    if (LevelNumber == 1 && n > 30) {
      s.lives_lost = lives - Lives;
      s.lowest_energy = std::min(s.lowest_energy, Energy);
      if (s.teleport_sound_at < 0 && StartDelay >= 0) s.teleport_sound_at = int(n);
      if (s.room_at < 0 && BlockMap.width == 56) s.room_at = int(n);
      if (s.room_at >= 0 && (s.states.empty() || s.states.back() != Level1BossState))
        s.states.push_back(Level1BossState);
      if (s.won_at < 0 && S(kBossHits) >= 30) s.won_at = int(n);
      // (The locked view's values stand in the view's place while a frame
      // is drawn: the hero's are the smaller.)
      if (Level1BossState == 5 || Level1BossState == 6) {
        if (s.wall_at < 0) s.wall_at = int(n);
        s.top_y = std::min(s.top_y, EdgeYAbsPos);
      }
      if (s.pages_end < 0 && Level1BossState == 8) {
        s.pages_end = int(n);
        score_before = Score;
      }
    }
    if (s.level2_at < 0 && LevelNumber == 2) {
      s.level2_at = int(n);
      s.level2_x = EdgeXAbsPos;
      s.level2_y = EdgeYAbsPos;
      s.bonus = Score - score_before;
      s.fill = MegaFill;
      s.planes = 2 * BlockMap.plane_bytes;
    }
  });
  return s;
}

void ExpectTheFightWonAndLevel2Begun(const Seen& s) {
  EXPECT_EQ(s.lives_lost, 0);
  EXPECT_GT(s.lowest_energy, 0);
  EXPECT_EQ(s.states, (std::vector<int>{2, 3, 4, 5, 6, 7, 8}));
  ASSERT_GT(s.won_at, s.room_at);
  EXPECT_GE(s.top_y, 41);  // the lift's top stop
  EXPECT_LE(s.top_y, 43);
  ASSERT_GT(s.pages_end, s.wall_at);
  EXPECT_EQ(s.bonus, 5000);
  ASSERT_GT(s.level2_at, s.pages_end);
  EXPECT_EQ(s.level2_x, 155);
  EXPECT_EQ(s.level2_y, 226);
  ASSERT_GT(s.recorded, 0);
  EXPECT_EQ(s.fill, s.recorded + s.planes);  // level 1's memory given back
}

class Level1BossRun : public Level1RunTest {
 protected:
  // Plays the keys from the start position; `check` looks at what the run
  // showed, and the run wrote its pictures.
  static void PlayThrough(int position, Events events, int retraces, const std::string& name,
                          const std::function<void(const Seen&)>& check) {
    Sort(events);
    SCOPED_TRACE(name);
    // A folder of this process only: other test programs may play the same run at the same time.
    testutil::TempDir dir;
    const Seen s = Play(position, events, retraces, dir.path());
    check(s);
    ExpectTheFightWonAndLevel2Begun(s);
    rulestest::ExpectPictures(dir.path(), {"fight.png", "thanks.png", "level2.png"});
  }
};

// From checkpoint 10: once the walker of the bottom has paced away, right
// onto the teleporter; its sound and the held controls, then the room.
TEST_F(Level1BossRun, FromCheckpointTenThroughTheTeleporterToLevel2) {
  Events e = {{200, "key down right"}, {310, "key up right"}};
  for (const auto& k : FightKeys(400)) e.push_back(k);
  PlayThrough(10, e, 3480, "cp10_", [](const Seen& s) {
    ASSERT_GT(s.teleport_sound_at, 200);
    EXPECT_GE(s.room_at, s.teleport_sound_at + 42);  // 21 frames of held controls
    EXPECT_LT(s.room_at, 400);
  });
}

TEST_F(Level1BossRun, FromTheBossRoomStartToLevel2) {
  PlayThrough(11, FightKeys(39), 3110, "room_", [](const Seen&) {});
}

}  // namespace
}  // namespace level1test
