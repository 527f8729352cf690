// The object routines of level 4 that the part scripts call once per frame
// with literal arguments: skulls, spiky balls, scissors and the dragonfly
// family. Each keeps its state in the ScriptSlots whose numbers it is given
// and owns the sprites whose keys it is given. Only the files of
// src/levels/level4 and their tests include this header.
#pragma once

#include "levels/common/zone.h"

// A signed byte of the table in an ImageSlots entry, 0 beyond its block.
int Level4TableByte(int slot, int index);
// A sprite with the image pair of an ImageSlots entry (slot and slot + 350).
void Level4CreatePair(int slot, int key, int width, int height, int x, int y, int targetable);
// The sprite of that key (when it exists) shows the image pair of a slot.
void Level4ShowPair(int key, int slot);

// ---- skulls, spiky balls and scissors (region_objects.cpp) ----
void SkullPair(int x1, int y1, int x2, int y2, int left_key, int right_key, int hit_slot, int hover_slot,
               int direction_slot, int flash_slot, int left_x, int base_y, int right_x, int burst_key,
               int small_key1, int small_key2, int small_key3, int small_key4, int small_hover1,
               int small_direction1, int small_hover2, int small_direction2, int small_hover3,
               int small_direction3, int small_hover4, int small_direction4);
void SkullPairAt(int x1, int y1, int x2, int y2, int left_key, int right_key, int hit_slot, int hover_slot,
                 int direction_slot, int flash_slot, int left_x, int base_y, int right_x, int start_x,
                 int burst_key, int small_key1, int small_key2, int small_key3, int small_key4,
                 int small_hover1, int small_direction1, int small_hover2, int small_direction2,
                 int small_hover3, int small_direction3, int small_hover4, int small_direction4,
                 int own_hover_slot);
void SmallSkull(int x1, int y1, int x2, int y2, int key, int hit_slot, int hover_slot, int direction_slot,
                int flash_slot, int left_x, int base_y, int right_x, int burst_key, int speed);
void SpikyBall(int x1, int y1, int x2, int y2, int key, int x, int y, int counter_slot, int wait);
void ScissorPair(int x1, int y1, int x2, int y2, int key_a, int key_b, int start_x, int y, int stop_x,
                 int trigger_x, int state_a, int hit_a, int flash_a, int state_b, int hit_b, int flash_b,
                 int moving_a, int moving_b, int burst_key_a, int burst_key_b);

// ---- dragonflies (dragonflies.cpp) ----
void DragonflyFlight(int body, int tail, int wings, int ignored, int base_y, int dx, int base_slot,
                     int phase_slot, int count_slot, int state_slot, int rotor_slot, int end_x);
void DragonflyBurst(int body, int tail, int wings, int rotor_slot);
void DragonflyBombsA(int body, int bomb1, int bomb2, int bomb3, int counter_slot, int explosion1,
                     int explosion2, int explosion3);
void DragonflyBombsB(int body, int bomb1, int bomb2, int bomb3, int floor_y, int counter_slot,
                     int explosion1, int explosion2, int explosion3);
void DragonflyBombsC(int body, int bomb1, int bomb2, int bomb3, int floor_y, int counter_slot,
                     int explosion1, int explosion2, int explosion3);
void DragonflyBomber(int left, int top, int right, int bottom, int body, int tail, int wings, int base_y,
                     int crash_y, int bomb_x, int bomb1, int bomb2, int bomb3, int explosion1, int explosion2,
                     int explosion3, int crash_explosion, int hit_slot, int pass_slot, int side_slot,
                     int base_slot, int phase_slot, int count_slot, int state_slot, int rotor_slot,
                     int bomb_slot);
void DragonflyBomberB(int left, int top, int right, int bottom, int body, int tail, int wings, int base_y,
                      int crash_y, int bomb_x, int burst_x, int bomb1, int bomb2, int bomb3, int explosion1,
                      int explosion2, int explosion3, int crash_explosion, int hit_slot, int pass_slot,
                      int side_slot, int base_slot, int phase_slot, int count_slot, int state_slot,
                      int rotor_slot, int bomb_slot);
void DragonflyDropsExtra(int left, int top, int right, int bottom, int body1, int tail1, int wings1, int body2,
                         int tail2, int wings2, int body3, int tail3, int wings3, int body4, int tail4,
                         int wings4, int ignored, int base_y, int drift, int drift_left_x, int drift_right_x,
                         int stagger, int dx, int end_x, int hit_limit, int hit1, int hit2, int hit3, int hit4,
                         int phase1, int phase2, int phase3, int phase4, int base1, int base2, int base3,
                         int base4, int stagger_slot, int run_slot, int rotor_slot, int extra_slot,
                         int kind_slot, int wave_slot);
void ExtraFallToFloor(int kind, int slot, int floor_y);
int FloorHeightPart3A(int x);
int FloorHeightPart3B(int x);
void DragonflyGunner(int left, int top, int right, int bottom, int body, int tail, int wings, int bullet1,
                     int bullet2, int bullet_end_x, int x, int base_y, int hold_slot, int phase_slot,
                     int shot_slot, int pattern_slot, int rotor_slot, int hit_slot);
void MoveThreeSprites(int key1, int key2, int key3, int dx, int dy);

// ---- lightning, fire and flash posts of part 1 (part1_hazards.cpp) ----
constexpr int kNoNextBolt = -1;  // LightningTrap's next slot for the last bolt of a row
void LightningTrap(int x1, int y1, int x2, int y2, int key, int x, int y, int timer, int gate, int next, int last,
                   int first, int duration);
void LightningChain();
// The caller adds 1 to ScriptSlots[timer] before every call.
void FireSpitter(int source, int ball, int timer, int count, int x, int y, int period, int burst);
// One frame of fire-spitter row 1, 2 or 3 in its zone.
void FireSpitterRow(int row);
// Removes the row's sources and balls while the view is in one of its end bands.
void FireSpitterRowBands(int row);
// Post 7: deadly while the view is in its window.
void FlashPost7();
// A post with a clock: lit below `lit`, dark up to `cycle`.
void FlashPost(int key, int x, int y, int clock_slot, int cycle, int lit);

// ---- zone monsters of the part-1 forest (part1_monsters.cpp) ----
// Rock 3 with runner row A behind it, and rocks 70..74 of the bridge.
enum CrumblingRockGroup { kRock3 = 0, kBridgeRocks = 1 };
void CrumblingRocks(int group);
// The bridge rocks' removal in frames in which their zone does not run.
void CrumblingRocksLeave();
enum RunnerRow { kRunnerRowA = 0, kRunnerRowB = 1, kRunnerRowC = 2, kLowerRunner = 3 };
void ScissorRunners(int row);
// The removals of rows A, B and C in frames in which their zones do not run.
void ScissorRunnersLeave(int row);
void PumpkinSpitter();
void PumpkinSpitterLeave();
enum MineRow { kMineRowA = 0, kMineRowB = 1 };
void MineRows(int row);
void MineRowsLeave(int row);
void MorningStars();
// Every frame after the morning stars' zone, whether it ran or not.
void MorningStarsRemoval();

// ---- zone monsters of the east half (part1_monsters_east.cpp) ----
// Returns 1 when the finished mushroom's last spore went: the part-1 script
// ends for this frame.
int SporeSpitter();
void SporeSpitterLeave();
void SpikyBobbers();
void SpikyBobbersLeave();
void LavaPit();
void Beetles();
// The beetles' removal: restores the cells and clears the states.
void BeetlesLeave();

// ---- rooms and devices of the part-1 script (part1_rooms.cpp) ----
// The hero stands still this frame (the stick at rest).
void Level4HoldHero();
// The extra spots of the forest: refilled inside their ranges, taken away
// in the bands just outside.
void Level4Extras();
// The five lifts of the pit east of checkpoint 3, the third one sinking.
void Level4PitLifts();
void Level4TeleporterRoom();
// The teleporter room's removal in frames in which its zone does not run.
void Level4TeleporterRoomLeave();
void Level4LavaRoom();
void Level4LavaRoomLeave();
// Every frame after the lava room: its second teleporter, extra and bridge
// are taken away while the view is far from them.
void Level4LavaRoomRemovals();
// A cell that blinks its hint block while `blinks` holds (counter 10 shows
// the hint, 20 the normal block again).
void Level4HintBlock(int column, int row, int counter_slot, bool blinks, int hint_sheet, int hint_tile,
                     int sheet, int tile);
// The door opened with extra 16, one step a frame.
void Level4KeyDoor();
// One frame of the found scroll: the hero is held while its pages show.
void Level4FoundScroll();

// ---- the rodent's arena (arena.cpp) ----
// The arm sprites for one phase of their strike (below 0 nothing, up to 22
// the arm's cells first); a strike that reaches the hero costs 100.
void RodentUpperArm(int phase);
void RodentLowerArm(int phase);
// The cells of the upper arm (row 16) and of the lower arm (row 18).
void RodentArmBlocksUpper();
void RodentArmBlocksLower();
// One frame of the spit ball that hops from the mouth toward the hero.
void RodentSpitBall();
// The entry into the arena: returns 1 in the frame it locks the view (the
// part-1 script ends there).
int Level4ArenaEntry();
// Gives back what the arena took from the rest of the level: the left camera
// limit 96 and the single shot-only colour range 120..127. The walk-out and
// the restart after a lost life call it.
void Level4ArenaLimitsOff();
// One arena frame: the mouth intro, the fight, then the boss's last states.
void Level4ArenaFrame();
