// The forest of the first part played from keys on the generated data, as
// the program plays it.
#include <algorithm>

#include "engine/sprites.h"
#include "level4_run.h"
#include "platform/block_map.h"

namespace level4test {
namespace {

using Events = rulestest::ScriptEvents;

void Press(Events& e, int at, const char* key, int frames) {
  e.push_back({at, std::string("key down ") + key});
  e.push_back({at + frames, std::string("key up ") + key});
}

void Sorted(Events& e) {
  std::stable_sort(e.begin(), e.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
}

// From the start: up the four steps (the first bolt of the row over them
// burns the hero once), over the ledge onto rock 3, which crumbles and sets
// runner row A off; runner 4 falls to the fire standing, 5 and 6 with the
// hero stepping back between bursts; then through the bolt chain in its dark
// gaps (a wait between bolts 9 and 10) to checkpoint 1.
Events FromTheStartToCheckpointOne() {
  Events e = {{60, "key down right"}, {552, "key up right"},   {552, "key down lctrl"},
              {840, "key up lctrl"},  {840, "key down right"}, {900, "key up right"}};
  for (int at : {215, 260, 305, 352}) Press(e, at, "space", 6);
  for (int at = 900; at < 2080; at += 86) {
    Press(e, at, "lctrl", 50);
    Press(e, at + 51, "left", 30);
    Press(e, at + 82, "right", 2);
  }
  e.push_back({2110, "key down right"});
  e.push_back({3034, "key up right"});
  e.push_back({3190, "key down right"});
  e.push_back({3440, "key up right"});
  e.push_back({700, "snapshot runners.png"});
  e.push_back({3700, "snapshot checkpoint1.png"});
  Sorted(e);
  return e;
}

TEST_F(Level4Run, FromTheStartRockThreeRunnersAAndTheBoltChainToCheckpointOne) {
  const std::filesystem::path out = Folder("start");
  {
    int lives = -1, lowest_energy = 1 << 30, rock_at = -1, runners_at = -1, row_a_gone_at = -1;
    int checkpoint_at = -1, flash_frames = 0, highest_y = 1000, end_x = 0, end_flash = -1, end_marker = 0;
    std::vector<int> marker_tiles;
    constexpr int kEnd = 3710;
    Play(-1, 0, FromTheStartToCheckpointOne(), kEnd, out, [&](std::uint64_t n) {
      if (n == 30) lives = Lives;
      if (n > 30) lowest_energy = std::min(lowest_energy, Energy);
      if (n > 30) highest_y = std::min(highest_y, EdgeYAbsPos);
      if (rock_at < 0 && S(kRock3Crumbled) == 1) rock_at = int(n);
      if (runners_at < 0 && FindSprite(4) >= 0 && FindSprite(5) >= 0 && FindSprite(6) >= 0) runners_at = int(n);
      if (row_a_gone_at < 0 && S(kRunnerA1State) == 1 && S(kRunnerA2State) == 1 && S(kRunnerA3State) == 1)
        row_a_gone_at = int(n);
      if (checkpoint_at < 0 && Level4Checkpoint == 1) checkpoint_at = int(n);
      if (CheckpointFlashTimer > 1 && FindSprite(kMarkerSpriteKey) >= 0) ++flash_frames;
      if (n == kEnd) {
        end_x = EdgeXAbsPos;
        end_flash = CheckpointFlashTimer;
        end_marker = FindSprite(kMarkerSpriteKey);
        for (int i = 0; i < 3; ++i)
          for (int c : {108, 109, 110}) marker_tiles.push_back(BlockMap.tile_plane[(15 + i - 1) * BlockMap.width + c]);
      }
    });
    EXPECT_EQ(Lives, lives);
    EXPECT_GT(lowest_energy, 3000);  // one bolt over the steps
    EXPECT_EQ(highest_y, 90);        // the top of the last jump onto the ledge
    ASSERT_GT(rock_at, 0);
    EXPECT_EQ(runners_at, rock_at);  // the rock's first crumbling frame brings the row
    ASSERT_GT(row_a_gone_at, rock_at);
    ASSERT_GT(checkpoint_at, row_a_gone_at);
    EXPECT_GT(end_x, 950);
    EXPECT_GE(flash_frames, 90);
    EXPECT_EQ(end_flash, 0);
    EXPECT_LT(end_marker, 0);
    // The final marker: three columns of sheet 2 art.
    EXPECT_EQ(marker_tiles, (std::vector<int>{60, 63, 62, 80, 83, 82, 100, 103, 102}));
  }
  rulestest::ExpectPictures(out, {"runners.png", "checkpoint1.png"});
}

// From checkpoint 3 with formation 0: to the lift pit's edge, a jump onto
// the first lift at the bottom of its rest, a ride up and a jump to the
// second at its bottom, on to the sinking lift (a step off its sinking
// window holds it), to the fourth and the fifth and over onto the far
// floor; the two mines of row B shot while lit, then the three spiky
// bobbers passed under while each is up, and checkpoint 4.
Events FromCheckpointThreeToCheckpointFour() {
  Events e = {{1700, "key down lctrl"}, {1900, "key up lctrl"}, {1978, "key down lctrl"}, {2200, "key up lctrl"}};
  for (const auto& [from, to] : {std::pair{60, 391},
                                 {861, 911},
                                 {949, 959},
                                 {1073, 1143},
                                 {1154, 1235},
                                 {1270, 1287},
                                 {1313, 1379},
                                 {1387, 1467},
                                 {1549, 1629},
                                 {1902, 1976},
                                 {2202, 2439},
                                 {2607, 2727},
                                 {2869, 2989},
                                 {3045, 3235}})
    Press(e, from, "right", to - from);
  // The six jumps: to the five lifts and off the last.
  for (int at : {861, 1073, 1171, 1313, 1403, 1559}) Press(e, at, "space", 6);
  e.push_back({1300, "snapshot lifts.png"});
  e.push_back({2100, "snapshot mines.png"});
  e.push_back({3290, "snapshot checkpoint4.png"});
  Sorted(e);
  return e;
}

TEST_F(Level4Run, FromCheckpointThreeTheLiftPitMineRowBAndTheBobbersToCheckpointFour) {
  const std::filesystem::path out = Folder("checkpoint3");
  {
    int lives = -1, lowest_y = 0, across_at = -1, mines_at = -1, checkpoint_at = -1, sunk = 0;
    int energy_after_mines = 0, end_energy = 0;
    std::vector<int> lifts_ridden;
    constexpr int kEnd = 3300;
    Play(3, 0, FromCheckpointThreeToCheckpointFour(), kEnd, out, [&](std::uint64_t n) {
      const int at = int(n);
      if (n == 30) lives = Lives;
      if (across_at < 0 && n > 100) lowest_y = std::max(lowest_y, EdgeYAbsPos);
      if (across_at < 0 && EdgeXAbsPos >= 3000 && EdgeYAbsPos == 162) across_at = at;
      // Which lift the hero stands on: he is over it and its left sprite
      // lies 104 to 112 lines below him.
      for (int key = 48; key <= 56; key += 2) {
        const int i = FindSprite(key);
        const int x = 2860 + 20 * (key - 48);
        if (i >= 0 && HeroOnGround == 1 && EdgeXAbsPos > x - 73 && EdgeXAbsPos <= x - 47 &&
            SpriteY[i] > EdgeYAbsPos + 104 && SpriteY[i] < EdgeYAbsPos + 112 &&
            (lifts_ridden.empty() || lifts_ridden.back() != key))
          lifts_ridden.push_back(key);
      }
      sunk = std::max(sunk, S(kSinkingLiftSteps));
      if (mines_at < 0 && S(kMineRowBIndex) == 2) mines_at = at;
      if (n == 2250) energy_after_mines = Energy;
      if (checkpoint_at < 0 && Level4Checkpoint == 4) checkpoint_at = at;
      if (n == kEnd) end_energy = Energy;
    });
    EXPECT_EQ(Lives, lives);
    EXPECT_EQ(lifts_ridden, (std::vector<int>{48, 50, 52, 54, 56}));
    EXPECT_LE(lowest_y, 200);  // never below the lifts' reach
    EXPECT_GT(sunk, 1);        // the sinking lift went down under him
    ASSERT_GT(across_at, 0);
    ASSERT_GT(mines_at, across_at);
    ASSERT_GT(checkpoint_at, mines_at);
    EXPECT_GT(energy_after_mines, 0);
    EXPECT_EQ(end_energy, energy_after_mines);  // no bobber touched him
  }
  rulestest::ExpectPictures(out, {"lifts.png", "mines.png", "checkpoint4.png"});
}

// From checkpoint 4 with formation 1: a jump over rock 70 onto the pillar,
// a second onto the pillar beyond rock 71, rock 72 crumbles under the hero
// and he drops into the teleporter room; a jump over the shaft, a wait
// until the three flash posts are dark in turn, a jump through extra 41,
// and teleporter 75 holds him for the start delay and takes him up to the
// ledge at (3871, 162).
Events FromCheckpointFourIntoTheTeleporterRoom() {
  Events e = {{60, "key down right"},  {200, "key up right"},   {230, "key down right"},
              {330, "key up right"},   {620, "key down right"}, {630, "key up right"},
              {840, "key down right"}, {1104, "key up right"},  {2200, "key down right"}};
  for (int at : {126, 230, 886, 2503}) Press(e, at, "space", 6);
  e.push_back({1000, "snapshot room.png"});
  e.push_back({2760, "snapshot ledge.png"});
  Sorted(e);
  return e;
}

TEST_F(Level4Run, FromCheckpointFourTheBridgeTheTeleporterRoomAndTeleporterSeventyFive) {
  const std::filesystem::path out = Folder("bridge");
  {
    int lives = -1, lowest_energy = 1 << 30, room_at = -1, room_y = 0, extra41_at = -1, held_at = -1;
    int teleported_at = -1, rocks_gone = 0, end_x = 0, end_y = 0;
    constexpr int kEnd = 2770;
    Play(4, 1, FromCheckpointFourIntoTheTeleporterRoom(), kEnd, out, [&](std::uint64_t n) {
      if (n == 30) lives = Lives;
      if (n > 30) lowest_energy = std::min(lowest_energy, Energy);
      if (room_at < 0 && S(kRowCOver) == 1) room_at = int(n);
      if (n == 1000) room_y = EdgeYAbsPos;  // standing in the room
      if (extra41_at < 0 && S(kSphereTaken) == 1) extra41_at = int(n);
      if (held_at < 0 && LEVELPART == 1 && StartDelay >= 0) held_at = int(n);
      if (teleported_at < 0 && held_at > 0 && EdgeYAbsPos == 162) teleported_at = int(n);
      if (n == kEnd) {
        rocks_gone = S(kBridgeRockFirst) + S(kBridgeRockFirst + 1) + S(kBridgeRockFirst + 2);
        end_x = EdgeXAbsPos;
        end_y = EdgeYAbsPos;
      }
    });
    EXPECT_EQ(Lives, lives);
    EXPECT_EQ(rocks_gone, 3);  // 70 and 71 crumbled under the jumps, 72 let the hero through
    ASSERT_GT(room_at, 0);
    EXPECT_EQ(room_y, 322);  // the room's floor
    ASSERT_GT(extra41_at, room_at);
    ASSERT_GT(held_at, extra41_at);
    EXPECT_GE(teleported_at - held_at, 42);  // 21 held frames first
    EXPECT_EQ(end_y, 162);
    EXPECT_GT(end_x, 3871);
    EXPECT_GT(lowest_energy, 4000);
  }
  rulestest::ExpectPictures(out, {"room.png", "ledge.png"});
}

// From checkpoint 4 through teleporter 75 as above, then east on the ledge:
// the hero stops before each ball of fire row 3 and goes on when the ball
// has risen out of his reach, likewise under each spiky ball, takes the
// scroll in a jump straight up from X 4270, turns its five pages with the
// fire button, jumps onto the ledge and walks up to the key door, which
// stays shut (no key).
Events FromCheckpointFourPastFireRowThreeToTheShutKeyDoor() {
  Events e = {{60, "key down right"},  {200, "key up right"}, {230, "key down right"}, {330, "key up right"},
              {620, "key down right"}, {630, "key up right"}, {840, "key down right"}, {1104, "key up right"}};
  for (int at : {126, 230, 886, 2503, 4700, 5080}) Press(e, at, "space", 6);
  for (const auto& [from, to] : {std::pair{2200, 2886},
                                 {2966, 3046},
                                 {3264, 3344},
                                 {3562, 3642},
                                 {3660, 3804},
                                 {4008, 4104},
                                 {4170, 4600},
                                 {5000, 5400}})
    Press(e, from, "right", to - from);
  Press(e, 4620, "left", 66);
  for (int at = 4780; at <= 4960; at += 30) Press(e, at, "lctrl", 4);
  e.push_back({4300, "snapshot balls.png"});
  e.push_back({4800, "snapshot scroll.png"});
  e.push_back({5390, "snapshot door.png"});
  Sorted(e);
  return e;
}

TEST_F(Level4Run, FromCheckpointFourFireRowThreeTheSpikyBallsTheScrollAndTheShutKeyDoor) {
  const std::filesystem::path out = Folder("scroll");
  {
    int lives = -1, ledge_at = -1, ledge_energy = 0, lowest_energy = 1 << 30, scroll_at = -1, read_at = -1;
    int end_x = 0, end_y = 0, door_state = -2;
    std::vector<int> pages;
    std::vector<std::pair<int, int>> door;
    constexpr int kEnd = 5400;
    Play(4, 1, FromCheckpointFourPastFireRowThreeToTheShutKeyDoor(), kEnd, out, [&](std::uint64_t n) {
      const int at = int(n);
      if (n == 30) lives = Lives;
      if (ledge_at < 0 && n > 2000 && EdgeYAbsPos == 162 && EdgeXAbsPos > 3860) {
        ledge_at = at;
        ledge_energy = Energy;
      }
      if (ledge_at > 0) lowest_energy = std::min(lowest_energy, Energy);
      if (scroll_at < 0 && S(kScrollReadSlot) == 1) scroll_at = at;
      if (S(kScrollReadSlot) == 1 && (pages.empty() || pages.back() != S(kScrollPage))) pages.push_back(S(kScrollPage));
      if (read_at < 0 && S(kFoundScrollDone) == 1) read_at = at;
      if (n == kEnd) {
        end_x = EdgeXAbsPos;
        end_y = EdgeYAbsPos;
        door_state = S(kKeyDoor);
        for (int row = 13; row <= 16; ++row) {
          const int cell = (row - 1) * BlockMap.width + 535;
          door.push_back({BlockMap.sheet_plane[cell], BlockMap.tile_plane[cell]});
        }
      }
    });
    EXPECT_EQ(Lives, lives);
    ASSERT_GT(ledge_at, 0);
    EXPECT_EQ(lowest_energy, ledge_energy);  // no fire ball, spiky ball or skull touched him
    ASSERT_GT(scroll_at, ledge_at);
    EXPECT_EQ(pages, (std::vector<int>{1, 2, 3, 4, 5}));  // the count of pages drawn
    ASSERT_GT(read_at, scroll_at);
    EXPECT_EQ(door_state, 0);
    EXPECT_EQ(end_y, 146);  // on the ledge before the door
    EXPECT_GE(end_x, 4348);
    EXPECT_LT(end_x, 4365);
    EXPECT_EQ(door, (std::vector<std::pair<int, int>>{{0, 24}, {0, 44}, {0, 44}, {0, 44}}));
  }
  rulestest::ExpectPictures(out, {"balls.png", "scroll.png", "door.png"});
}

// From checkpoint 4 through teleporter 75 and fire row 3 as above, onto the
// east ledge; extra 41 (taken in the teleporter room) selected and used at
// the machine: the hero is held while it burns through the floor, then
// rides a lift down the shaft; east of 4332 the lift stops at the laser
// room, he walks in and back, the lift takes him on down to teleporter
// 235, which holds him and takes him into part 2 at (202, 306).
Events FromCheckpointFourThroughTheMachineToTeleporterTwoThirtyFive() {
  Events e = {{60, "key down right"},  {200, "key up right"}, {230, "key down right"}, {330, "key up right"},
              {620, "key down right"}, {630, "key up right"}, {840, "key down right"}, {1104, "key up right"}};
  for (int at : {126, 230, 886, 2503, 4700}) Press(e, at, "space", 6);
  for (const auto& [from, to] : {std::pair{2200, 2886},
                                 {2966, 3046},
                                 {3264, 3344},
                                 {3562, 3642},
                                 {3660, 3804},
                                 {4008, 4104},
                                 {4170, 4600},
                                 {4700, 4774},
                                 {5380, 5434},
                                 {5800, 6070},
                                 {7000, 7140}})
    Press(e, from, "right", to - from);
  // Select the extra, then duck, right and fire at once: it is used.
  Press(e, 4800, "lalt", 28);
  Press(e, 4840, "down", 22);
  Press(e, 4846, "right", 14);
  Press(e, 4852, "lctrl", 6);
  Press(e, 6100, "left", 340);
  e.push_back({5100, "snapshot machine.png"});
  e.push_back({5900, "snapshot laser.png"});
  e.push_back({7300, "snapshot part2.png"});
  Sorted(e);
  return e;
}

TEST_F(Level4Run, FromCheckpointFourTheLiftMachineTheLaserRoomAndTeleporterTwoThirtyFive) {
  const std::filesystem::path out = Folder("machine");
  {
    int lives = -1, used_at = -1, burnt_at = -1, held_frames = 0, laser_y = 0, laser_x = 0, bottom_y = 0;
    int part2_at = -1, end_x = 0, end_y = 0, end_checkpoint = 0;
    std::vector<std::pair<int, int>> floor;
    constexpr int kEnd = 7300;
    Play(4, 1, FromCheckpointFourThroughTheMachineToTeleporterTwoThirtyFive(), kEnd, out, [&](std::uint64_t n) {
      const int at = int(n);
      if (n == 30) lives = Lives;
      if (used_at < 0 && S(kLiftSwitchSlot) == -1) used_at = at;
      if (burnt_at < 0 && S(kBurnt) == 1) {
        burnt_at = at;
        held_frames = S(kMachineFrames);
        for (int row : {17, 18}) {
          const int cell = (row - 1) * BlockMap.width + 528;
          floor.push_back({BlockMap.sheet_plane[cell], BlockMap.tile_plane[cell]});
        }
      }
      if (n == 5700) {
        laser_y = EdgeYAbsPos;  // on the lift held at the laser room
        laser_x = EdgeXAbsPos;
      }
      if (n == 6000) laser_x = std::max(laser_x, EdgeXAbsPos);
      if (n == 6990) bottom_y = EdgeYAbsPos;
      if (part2_at < 0 && LEVELPART == 2) part2_at = at;
      if (n == kEnd) {
        end_x = EdgeXAbsPos;
        end_y = EdgeYAbsPos;
        end_checkpoint = Level4Checkpoint;
      }
    });
    EXPECT_EQ(Lives, lives);
    ASSERT_GT(used_at, 4840);
    ASSERT_GT(burnt_at, used_at);
    EXPECT_EQ(held_frames, 96);                                             // the second blast burns the lower row
    EXPECT_EQ(floor, (std::vector<std::pair<int, int>>{{1, 2}, {1, 22}}));  // (529, 17-18) burnt through
    EXPECT_EQ(laser_y, 402);                                                // the laser room's floor height
    EXPECT_GT(laser_x, 4400);                                               // walked into the room
    EXPECT_EQ(bottom_y, 635);                                               // on the lift at the shaft's bottom
    ASSERT_GT(part2_at, 7000);
    EXPECT_GE(end_x, 202);  // arrived at 202, then a step of the landing
    EXPECT_LE(end_x, 204);
    EXPECT_EQ(end_y, 306);
    EXPECT_EQ(end_checkpoint, 7);
  }
  rulestest::ExpectPictures(out, {"machine.png", "laser.png", "part2.png"});
}

// From checkpoint 4 again, into the teleporter room as above; walking on,
// the hero drops down the shaft under rock 73 onto the lava room's ledge,
// walks to the switch and presses it with fire: the wall's cells open, the
// bridge lies over the pit, and the lava no longer burns. Back west he
// drops off the ledge to the room's floor.
Events FromCheckpointFourDownTheShaftToTheLavaSwitch() {
  Events e = {{60, "key down right"},   {200, "key up right"},  {230, "key down right"}, {330, "key up right"},
              {620, "key down right"},  {630, "key up right"},  {840, "key down right"}, {910, "key up right"},
              {1300, "key down right"}, {1730, "key up right"}, {1780, "key down left"}, {2400, "key up left"}};
  for (int at : {126, 230}) Press(e, at, "space", 6);
  Press(e, 1740, "lctrl", 20);
  e.push_back({1850, "snapshot switch.png"});
  Sorted(e);
  return e;
}

TEST_F(Level4Run, FromCheckpointFourTheShaftTheLedgeAndTheLavaSwitch) {
  const std::filesystem::path out = Folder("lava");
  {
    int lives = -1, ledge_y = 0, pressed_at = -1, pressed_x = 0, end_y = 0, lowest_energy = 1 << 30;
    std::vector<int> bridge_x;
    std::vector<std::pair<int, int>> wall;
    constexpr int kEnd = 2450;
    Play(4, 1, FromCheckpointFourDownTheShaftToTheLavaSwitch(), kEnd, out, [&](std::uint64_t n) {
      if (n == 30) lives = Lives;
      if (n > 30) lowest_energy = std::min(lowest_energy, Energy);
      if (n == 1300) ledge_y = EdgeYAbsPos;
      if (pressed_at < 0 && S(kLavaSwitchPressed) == 1) {
        pressed_at = int(n);
        pressed_x = EdgeXAbsPos;
      }
      if (n == 1850) {
        for (int key = 77; key <= 80; ++key)
          if (FindSprite(key) >= 0) bridge_x.push_back(SpriteX[FindSprite(key)]);
        for (int row = 52; row <= 55; ++row) {
          const int at = (row - 1) * BlockMap.width + 459;
          wall.push_back({BlockMap.sheet_plane[at], BlockMap.tile_plane[at]});
        }
      }
      if (n == kEnd) end_y = EdgeYAbsPos;
    });
    EXPECT_EQ(Lives, lives);
    EXPECT_EQ(ledge_y, 658);  // on the switch's ledge, row 49
    ASSERT_GT(pressed_at, 1740);
    EXPECT_LE(pressed_at, 1760);
    EXPECT_GE(pressed_x, 3729);
    EXPECT_LE(pressed_x, 3750);
    EXPECT_EQ(bridge_x, (std::vector<int>{3790, 3798, 3806, 3814}));
    EXPECT_EQ(wall, (std::vector<std::pair<int, int>>{{1, 21}, {1, 41}, {1, 2}, {1, 22}}));
    EXPECT_EQ(end_y, 754);  // down on the room's floor, row 55
    EXPECT_EQ(lowest_energy, 5000);
  }
  rulestest::ExpectPictures(out, {"switch.png"});
}

// The lava switch as above, then on east: back down on the room's floor the
// hero walks onto the bridge over the pit (level with the floor), drops into
// the cell under the opened wall and jumps out onto the floor beyond; he
// jumps the four lava holes, each while its bubbles pause, shoots the lower
// runner standing, and teleporter 86 holds him and takes him up to the
// ledge at (3871, 162).
Events FromCheckpointFourOverTheBridgeToTeleporterEightySix() {
  Events e = FromCheckpointFourDownTheShaftToTheLavaSwitch();
  for (const auto& [from, to] :
       {std::pair{2420, 3119}, {3649, 3765}, {4291, 4429}, {4993, 5109}, {5575, 5635}, {6011, 6315}})
    Press(e, from, "right", to - from);
  for (int at : {3020, 3649, 4291, 4993, 5575}) Press(e, at, "space", 6);
  Press(e, 5635, "lctrl", 376);
  e.push_back({2990, "snapshot bridge.png"});
  e.push_back({5800, "snapshot runner.png"});
  e.push_back({6440, "snapshot ledge.png"});
  Sorted(e);
  return e;
}

TEST_F(Level4Run, FromCheckpointFourTheBridgeTheLavaHolesAndTeleporterEightySix) {
  const std::filesystem::path out = Folder("teleporter86");
  {
    int lives = -1, lowest_energy = 1 << 30, bridge_y = 0, dip_y = 0, beyond_y = 0, runner_at = -1;
    int held_at = -1, teleported_at = -1, end_x = 0, end_y = 0;
    constexpr int kEnd = 6450;
    Play(4, 1, FromCheckpointFourOverTheBridgeToTeleporterEightySix(), kEnd, out, [&](std::uint64_t n) {
      const int at = int(n);
      if (n == 30) lives = Lives;
      if (n > 30) lowest_energy = std::min(lowest_energy, Energy);
      if (n == 2990) bridge_y = EdgeYAbsPos;  // X 3749: over the pit, on the bridge
      if (n > 2990 && n < 3100) dip_y = std::max(dip_y, EdgeYAbsPos);
      if (n == 3100) beyond_y = EdgeYAbsPos;
      if (runner_at < 0 && S(kLowerRunnerState) == 1) runner_at = at;
      if (held_at < 0 && n > 5000 && StartDelay >= 0) held_at = at;
      if (teleported_at < 0 && held_at > 0 && EdgeYAbsPos == 162) teleported_at = at;
      if (n == kEnd) {
        end_x = EdgeXAbsPos;
        end_y = EdgeYAbsPos;
      }
    });
    EXPECT_EQ(Lives, lives);
    EXPECT_EQ(lowest_energy, 5000);  // no bubble, runner or lava touched him
    EXPECT_EQ(bridge_y, 754);        // level with the floor
    EXPECT_EQ(dip_y, 770);
    EXPECT_EQ(beyond_y, 754);
    ASSERT_GT(runner_at, 5635);
    ASSERT_GT(held_at, runner_at);
    EXPECT_GE(teleported_at - held_at, 42);  // 21 held frames first
    EXPECT_EQ(end_y, 162);
    EXPECT_GE(end_x, 3871);
  }
  rulestest::ExpectPictures(out, {"bridge.png", "runner.png", "ledge.png"});
}

// From checkpoint 1 with formation 0: runner row B falls to the fire (the
// hero steps back once for runners 14 and 15, short of bolt 12), a jump over
// the pit, the pumpkin's wall shot down in five stages of 12 hits with the
// pumpkin sinking 16 lines a stage until it lies on the floor and falls to
// its fifth hit; the five mines of row A shot one by one while lit (extra
// 43 on the way fills the energy), walls A, B and C shot away, and
// checkpoint 2.
Events FromCheckpointOneToCheckpointTwo() {
  Events e = {{60, "key down lctrl"},   {1150, "key up lctrl"}, {1195, "key down lctrl"}, {1250, "key up lctrl"},
              {1290, "key down lctrl"}, {1950, "key up lctrl"}, {2210, "key down right"}, {2878, "key up right"},
              {2880, "key down lctrl"}, {3290, "key up lctrl"}};
  Press(e, 1151, "left", 38);
  Press(e, 1190, "right", 2);
  Press(e, 1252, "right", 34);
  Press(e, 1951, "left", 38);
  Press(e, 1990, "right", 2);
  Press(e, 1995, "lctrl", 205);
  Press(e, 2516, "space", 6);
  // Up to each mine of row A in turn, and fire while it lights up.
  int at = 3300, x = 1269;
  for (int mine_x : {1440, 1480, 1520, 1560, 1600}) {
    const int walk = 2 * (mine_x - 95 - x);
    Press(e, at, "right", walk);
    at += walk + 2;
    Press(e, at, "lctrl", 240);
    at += 250;
    x = mine_x - 95;
  }
  // Step by step into the small walls, firing at each.
  for (at = 4810; at < 6650; at += 192) {
    Press(e, at, "right", 40);
    Press(e, at + 42, "lctrl", 148);
  }
  e.push_back({3000, "snapshot pumpkin.png"});
  e.push_back({4000, "snapshot mines.png"});
  e.push_back({6640, "snapshot checkpoint2.png"});
  Sorted(e);
  return e;
}

TEST_F(Level4Run, FromCheckpointOneRunnersBThePumpkinsWallTheMinesAndTheWallsToCheckpointTwo) {
  const std::filesystem::path out = Folder("checkpoint1");
  {
    int lives = -1, row_b_at = -1, pumpkin_at = -1, mines_at = -1, walls_at = -1, checkpoint_at = -1;
    int lowest_energy = 1 << 30;
    std::vector<int> pumpkin_y;
    constexpr int kEnd = 6650;
    Play(1, 0, FromCheckpointOneToCheckpointTwo(), kEnd, out, [&](std::uint64_t n) {
      const int at = int(n);
      if (n == 30) lives = Lives;
      if (n > 30) lowest_energy = std::min(lowest_energy, Energy);
      if (row_b_at < 0 && S(kRunnerB1State) == 1 && S(kRunnerB2State) == 1 && S(kRunnerB3State) == 1) row_b_at = at;
      if (S(kPumpkinPlaced) == 1 && (pumpkin_y.empty() || pumpkin_y.back() != S(kPumpkinY)))
        pumpkin_y.push_back(S(kPumpkinY));
      if (pumpkin_at < 0 && S(kPumpkinDead) == 1) pumpkin_at = at;
      if (mines_at < 0 && S(kMineRowAIndex) == 5) mines_at = at;
      if (walls_at < 0 && S(kWallCStage) == 3) walls_at = at;
      if (checkpoint_at < 0 && Level4Checkpoint == 2) checkpoint_at = at;
    });
    EXPECT_EQ(Lives, lives);
    EXPECT_GT(lowest_energy, 1000);
    ASSERT_GT(row_b_at, 0);
    EXPECT_EQ(pumpkin_y, (std::vector<int>{160, 162, 164, 166, 168, 170, 172, 174, 176, 178, 180, 182, 184, 186,
                                           188, 190, 192, 194, 196, 198, 200, 202, 204, 206, 208, 210, 212, 214,
                                           216, 218, 220, 222, 224, 226, 228, 230, 232, 234, 236, 238, 240}));
    ASSERT_GT(pumpkin_at, row_b_at);
    ASSERT_GT(mines_at, pumpkin_at);
    ASSERT_GT(walls_at, mines_at);
    ASSERT_GT(checkpoint_at, walls_at);
  }
  rulestest::ExpectPictures(out, {"pumpkin.png", "mines.png", "checkpoint2.png"});
}

// From checkpoint 2 with formation 0: through fire row 1 and under the
// morning stars (a wait at X 2000 for their swing), down into the lower pit
// at X 2090 short of post 7, a wait at X 2210 out of the stars' reach, on
// past star 36 (it strikes once, about 2250) to lift 38/39, a jump onto it
// at the bottom of its cycle, the ride up, a jump off onto the floor, the
// mushroom shot five times before its first spore, and checkpoint 3.
Events FromCheckpointTwoToCheckpointThree() {
  Events e = {{140, "key down right"},  {742, "key up right"},  {922, "key down right"},  {1092, "key up right"},
              {1136, "key down right"}, {1394, "key up right"}, {1414, "key down right"}, {1788, "key up right"},
              {2152, "key down right"}, {2354, "key up right"}, {2356, "key down lctrl"}, {2620, "key up lctrl"},
              {2622, "key down right"}, {2840, "key up right"}};
  for (int at : {1910, 2154}) Press(e, at, "space", 6);
  e.push_back({1500, "snapshot pit.png"});
  e.push_back({2100, "snapshot lift.png"});
  e.push_back({2890, "snapshot checkpoint3.png"});
  Sorted(e);
  return e;
}

TEST_F(Level4Run, FromCheckpointTwoTheLowerPitLiftThirtyEightAndTheMushroomToCheckpointThree) {
  const std::filesystem::path out = Folder("checkpoint2");
  {
    int lives = -1, pit_y = 0, lift_top_y = 1000, mushroom_at = -1, checkpoint_at = -1, end_energy = 0;
    constexpr int kEnd = 2900;
    Play(2, 0, FromCheckpointTwoToCheckpointThree(), kEnd, out, [&](std::uint64_t n) {
      if (n == 30) lives = Lives;
      if (n == 1500) pit_y = EdgeYAbsPos;  // walking in the lower pit
      if (n > 1950 && n < 2152) lift_top_y = std::min(lift_top_y, EdgeYAbsPos);
      if (mushroom_at < 0 && S(kMushroomDone) == 1) mushroom_at = int(n);
      if (checkpoint_at < 0 && Level4Checkpoint == 3) checkpoint_at = int(n);
      if (n == kEnd) end_energy = Energy;
    });
    EXPECT_EQ(Lives, lives);
    EXPECT_EQ(pit_y, 274);       // the pit's floor, row 25
    EXPECT_LE(lift_top_y, 166);  // carried up to the main floor's height
    ASSERT_GT(mushroom_at, 2356);
    ASSERT_GT(checkpoint_at, mushroom_at);
    EXPECT_GT(end_energy, 0);
  }
  rulestest::ExpectPictures(out, {"pit.png", "lift.png", "checkpoint3.png"});
}

}  // namespace
}  // namespace level4test
