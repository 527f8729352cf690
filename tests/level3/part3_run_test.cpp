// The end room played as the program plays it, on the generated data, by
// keys: the start-4 run of the second part into the end room, then the
// crushers shot down, the wall beaten through its dives, the bonus count, the
// end of the demo and the next game; and a death in the end room with the
// restart that leads back into it.
#include <algorithm>
#include <vector>

#include "program_run.h"

namespace level3test {
namespace {

class Part3Run : public ProgramRun {};

// The events of the start-4 run continued by an end-room script, with the
// snapshots (retrace, name) added.
std::vector<std::pair<int, std::string>> EndRoomEvents(const std::vector<std::pair<int, std::string>>& part2,
                                                       const std::vector<std::pair<int, std::string>>& end_room,
                                                       const std::vector<std::pair<int, std::string>>& shots) {
  std::vector<std::pair<int, std::string>> events = part2;
  events.insert(events.end(), end_room.begin(), end_room.end());
  for (const auto& [at, name] : shots) events.push_back({at, "snapshot " + name});
  std::stable_sort(events.begin(), events.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  return events;
}

std::vector<std::string> Names(const std::vector<std::pair<int, std::string>>& shots) {
  std::vector<std::string> names;
  for (const auto& shot : shots) names.push_back(shot.second);
  return names;
}

// Whether the wall's projectile at line `y` is within the hero's reach now
// (its x inside his body's span, as the touch test reads it).
bool ProjectileAtHero(int y) {
  const int e = FindSprite(6311);
  if (e < 0 || SpriteField(SpriteY, e) != y) return false;
  const int x = SpriteField(SpriteX, e);
  return x > EdgeXAbsPos + 54 && x < EdgeXAbsPos + 75;
}

// What the winning run shows, looked at every retrace.
struct EndRoomWatch {
  int entered = -1, lives = -1, energy = -1, lowest_energy = 1 << 30;
  int destroyed[3] = {-1, -1, -1};
  int wall_phase = -1, most_hits = -1, beaten = -1, dives = 0, last_dive = 0;
  bool facing_east = false, drops = false;
  int ducked = 0, jumped = 0;
  int bonus_from = -1, bonus_start = -1, bonus_done = -1, demo_end = -1, next_game = -1, next_lives = -1;
  int next_part = -1, next_x = -1;

  void Look(std::uint64_t n) {
    if (entered < 0 && LEVELPART == 3) {
      entered = int(n);
      lives = Lives;
      energy = Energy;
    }
    if (entered < 0 || demo_end >= 0) {
      // After the end of the demo: the next game's first running frame.
      if (demo_end >= 0 && next_game < 0 && LevelRunning == 1 && FrameCounter > 0) {
        next_game = int(n);
        next_lives = Lives;
        next_part = LEVELPART;
        next_x = EdgeXAbsPos;
      }
      return;
    }
    lowest_energy = std::min(lowest_energy, Energy);
    for (int g = 0; g < 3; ++g)
      if (destroyed[g] < 0 && S(kCrusher1Hits + g) == -1) destroyed[g] = int(n);
    if (wall_phase < 0 && S(kBossPhase) == 1) wall_phase = int(n);
    const int hits = S(kEndWallHits);
    if (wall_phase >= 0 && hits >= 0) {
      most_hits = std::max(most_hits, hits);
      const int dive = S(kDiveStage);
      if (last_dive != 0 && dive == 0) ++dives;
      last_dive = dive;
      if (S(kEndBossFacing) == 1) facing_east = true;
      for (int key : {6461, 6462, 6467, 6468, 6469, 6470}) drops = drops || FindSprite(key) >= 0;
      // The held view shows on odd retraces: read the hero on even ones.
      if (n % 2 == 0 && ProjectileAtHero(769) && MovementState == 5) ++ducked;
      if (n % 2 == 0 && ProjectileAtHero(799) && EdgeYAbsPos < 692) ++jumped;
    }
    if (beaten < 0 && wall_phase >= 0 && hits == -1) beaten = int(n);
    if (bonus_start < 0 && BonusCountState == 0) {
      bonus_start = int(n);
      bonus_from = BonusLeft;
    }
    if (bonus_start >= 0 && bonus_done < 0 && BonusCountState == -1) bonus_done = int(n);
    if (bonus_done >= 0 && demo_end < 0 && BonusCountState == 1 && LevelRunning == 0) demo_end = int(n);
  }
};

// From the end room's entry the hero shoots the three crushers down, beats
// the wall with 49 hits through two dives (the wall facing east between
// them), ducking the high projectiles and jumping the low ones, never
// touched; the bonus of 10000 is counted, the demo ends with the score offer
// declined, the between-games picture shows and the next game starts at the
// same start.
TEST_F(Part3Run, FromStartFourTheEndRoomIsWonAndTheNextGameStarts) {
  const std::vector<std::pair<int, std::string>> shots = {
      {12500, "crushers.png"},      {16350, "crushers_down.png"}, {17400, "wall_dive.png"},
      {19450, "wall_beaten.png"},   {19800, "bonus_count.png"},   {20340, "score_offer.png"},
      {20470, "between_games.png"}, {20530, "next_game.png"},
  };
  const auto events = EndRoomEvents(LoadScript("part2_start4.txt"), LoadScript("end_room_start4.txt"), shots);
  const fs::path out = RunFolder("won");
  {
    EndRoomWatch w;
    Play(4, events, 20540, out, [&](std::uint64_t n) { w.Look(n); });
    ASSERT_GT(w.entered, 0);
    for (int g = 0; g < 3; ++g) EXPECT_GT(w.destroyed[g], w.entered) << g;
    EXPECT_GT(w.wall_phase, std::max({w.destroyed[0], w.destroyed[1], w.destroyed[2]}));
    EXPECT_EQ(w.lowest_energy, w.energy);
    // The 49th hit kills; two shots can land in one frame.
    EXPECT_GE(w.most_hits, 47);
    EXPECT_LE(w.most_hits, 48);
    EXPECT_GT(w.beaten, w.wall_phase);
    EXPECT_EQ(w.dives, 2);
    EXPECT_TRUE(w.facing_east);
    EXPECT_TRUE(w.drops);
    EXPECT_GT(w.ducked, 0);
    EXPECT_GT(w.jumped, 0);
    EXPECT_GT(w.bonus_start, w.beaten);
    EXPECT_EQ(w.bonus_from, 10000);
    EXPECT_GT(w.bonus_done, w.bonus_start);
    EXPECT_GT(w.demo_end, w.bonus_done);
    EXPECT_GT(w.next_game, w.demo_end);
    EXPECT_EQ(w.next_part, 2);
    EXPECT_EQ(w.next_x, 3586);
    EXPECT_EQ(w.next_lives, w.lives);
  }
  ExpectPictures(out, Names(shots));
}

// A death in the end room: the hero walks under the running crusher and is
// crushed; the restart puts him in the second part at the end room's door
// and the next step takes him in again, a life less, with full energy and
// the crushers' counts started anew.
TEST_F(Part3Run, FromStartFourADeathInTheEndRoomLeadsBackIntoIt) {
  const std::vector<std::pair<int, std::string>> shots = {{10700, "crushed.png"}, {10800, "end_room_again.png"}};
  const auto events = EndRoomEvents(LoadScript("part2_start4.txt"), LoadScript("end_room_death_start4.txt"), shots);
  const fs::path out = RunFolder("death");
  {
    int entered = -1, lives = -1, died = -1, back_in_part2 = -1, again = -1;
    int part2_x = -1, part2_y = -1, lives_again = -1, energy_again = -1, hits_again = -1;
    Play(4, events, 10810, out, [&](std::uint64_t n) {
      if (entered < 0 && LEVELPART == 3) {
        entered = int(n);
        lives = Lives;
      }
      if (entered < 0) return;
      if (died < 0 && HeroAlive == 0) died = int(n);
      if (died >= 0 && back_in_part2 < 0 && LEVELPART == 2) {
        back_in_part2 = int(n);
        part2_x = EdgeXAbsPos;
        part2_y = EdgeYAbsPos;
      }
      if (back_in_part2 >= 0 && again < 0 && LEVELPART == 3) {
        again = int(n);
        lives_again = Lives;
        energy_again = Energy;
        hits_again = S(kCrusher1Hits) + S(kCrusher2Hits) + S(kCrusher3Hits);
      }
    });
    ASSERT_GT(entered, 0);
    EXPECT_GT(died, entered);
    EXPECT_GT(back_in_part2, died);
    EXPECT_EQ(part2_x, 3465);
    EXPECT_EQ(part2_y, 706);
    EXPECT_GT(again, back_in_part2);
    EXPECT_EQ(lives_again, lives - 1);
    EXPECT_EQ(energy_again, 5000);
    EXPECT_EQ(hits_again, 0);
  }
  ExpectPictures(out, Names(shots));
}

}  // namespace
}  // namespace level3test
