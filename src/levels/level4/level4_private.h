// Level 4's own names and routines that the dispatchers do not reach: the
// checkpoint of the level, the image-set loaders of the part changes, the
// checkpoint routines and the cannon trap of part 3. Only the files of
// src/levels/level4 and their tests include this header.
#pragma once
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "engine/game_state.h"
#include "levels/common/view_place.h"
#include "levels/common/zone.h"
#include "levels/level4/slots.h"

inline int& Level4Checkpoint = V(kCheckpointVar);  // last checkpoint reached, 0 = none

// Sprite keys the level shares with the engine.
constexpr int kHeroExplosionKey = 199;
constexpr int kMarkerSpriteKey = 1234;

extern const ViewPlace kLevel4StartView;

// ---- images (load_init_restart.cpp) ----
// Frees the heap block of one ImageSlots entry (0..699), nulls the entry and
// every sprite image that showed the block.
void ReleaseImageSlot(int entry);
// ReleaseImageSlot for slots first..last of both tables.
void ReleaseImageSlots(int first, int last);
// LoadMap into the planes of the level; a missing map stops the program.
void Level4LoadMap(const char* name);
void LoadLevel4Part1Images();
void LoadLevel4Part2Images();
void LoadLevel4Part3();
// The rodent's arena set, into slots freed before.
void LoadLevel4ArenaImages();
// The extra images of the level, each distinct block once (the blocks of the
// last call released first).
void Level4LoadExtraImages();
// Loads the image or table file `base` (no extension) into every slot where
// one of the level's sets loads it, as that set does: the slot released
// first, a movement table's length checked. Returns those ImageSlots
// entries (both of a pair).
std::vector<int> Level4LoadImageFile(const char* base);

// ---- checkpoints and restart (checkpoints.cpp) ----
void Level4CheckRestart();
void Level4FlashRestart();
void Level4MarkerIdle(int col, int row, int tile, int tile_row);
void Level4MarkerTouched(int col, int row, int tile, int tile_row);
void Level4MarkerFinal(int col, int row, int tile, int tile_row);
void Level4ResetMarker();
// Steps 2..5 of the restart for checkpoint c (0..12): map, part, images,
// view, marks and the final marker in the next frame.
void Level4RestoreCheckpoint(int c);
// Whether c is one of the eleven checkpoints (1..4, 6..12).
bool Level4CheckpointExists(int c);

// ---- part-3 cannon trap (hooks.cpp) ----
void Level4CannonShot(int x, int y, Slot slot, int key);

// ---- part scripts (parts.cpp) ----
// The part-1 script's weapon set-up: rapid fire and weapon 1 taken three times.
void Level4WeaponSetUp();
// The zones of the forest, once per frame in part 1; 1 = the script ends
// early this frame (the mushroom's last spore went).
int Level4Part1Zones();
// The part-1 steps of the second script before its death check: the
// rodent's end and the walk-out, the lift machine, the laser room, the
// teleporter into part 2, the pit falls and the colour zones. Returns 1
// when the hero walked out into part 3 (the script ends at once).
int Level4Part1EastEnd();
// The script of the second part (the cave), once per frame in part 2,
// before its death check.
void Level4Part2Cave();

// The object routines of level 4 that the part scripts call once per frame
// with literal arguments: skulls, spiky balls, scissors and the dragonfly
// family. Each keeps its state in the ScriptSlots whose numbers it is given
// and owns the sprites whose keys it is given. Only the files of
// src/levels/level4 and their tests include this header.
// A signed byte of the table in an ImageSlots entry, 0 beyond its block.
int Level4TableByte(int slot, int index);
// A sprite with the image pair of an ImageSlots entry (slot and slot + 350).
void Level4CreatePair(int slot, int key, int width, int height, int x, int y, int targetable);
// The sprite of that key (when it exists) shows the image pair of a slot.
void Level4ShowPair(int key, int slot);

// ---- skulls, spiky balls and scissors (region_objects.cpp) ----
// Two skulls beating between left x and right x over base y in the zone
// x1,y1..x2,y2; shot apart (more than five hits) they burst into four small
// skulls, each with a hover and a direction slot.
struct SkullPairArgs {
  int x1, y1, x2, y2, left_key, right_key;
  Slot hit_slot, hover_slot, direction_slot, flash_slot;
  int left_x, base_y, right_x, burst_key;
  int small_keys[4];
  Slot small_slots[8];  // hover 1, direction 1, ..., hover 4, direction 4
};
void SkullPair(const SkullPairArgs& a);
// The pair created at start x, hovering on its own slot.
void SkullPairAt(const SkullPairArgs& a, int start_x, Slot own_hover_slot);
struct SmallSkullArgs {
  int x1, y1, x2, y2, key;
  Slot hit_slot, hover_slot, direction_slot, flash_slot;
  int left_x, base_y, right_x, burst_key, speed;
};
void SmallSkull(const SmallSkullArgs& a);
void SpikyBall(int x1, int y1, int x2, int y2, int key, int x, int y, Slot counter_slot, int wait);
struct ScissorPairArgs {
  int x1, y1, x2, y2, key_a, key_b, start_x, y, stop_x, trigger_x;
  Slot state_a, hit_a, flash_a, state_b, hit_b, flash_b, moving_a, moving_b;
  int burst_key_a, burst_key_b;
};
void ScissorPair(const ScissorPairArgs& a);

// ---- dragonflies (dragonflies.cpp) ----
struct DragonflyFlightArgs {
  int body, tail, wings, ignored, base_y, dx;
  Slot base_slot, phase_slot, count_slot, state_slot, rotor_slot;
  int end_x;
};
void DragonflyFlight(const DragonflyFlightArgs& a);
void DragonflyBurst(int body, int tail, int wings, Slot rotor_slot);
void DragonflyBombsA(int body, int bomb1, int bomb2, int bomb3, Slot counter_slot, int explosion1, int explosion2,
                     int explosion3);
void DragonflyBombsB(int body, int bomb1, int bomb2, int bomb3, int floor_y, Slot counter_slot, int explosion1,
                     int explosion2, int explosion3);
void DragonflyBombsC(int body, int bomb1, int bomb2, int bomb3, int floor_y, Slot counter_slot, int explosion1,
                     int explosion2, int explosion3);
// A dragonfly that bombs the floor in its zone; burst x is read by the
// second kind (DragonflyBomberB) only.
struct DragonflyBomberArgs {
  int left, top, right, bottom, body, tail, wings, base_y, crash_y, bomb_x;
  int burst_x = 0;
  int bomb1, bomb2, bomb3, explosion1, explosion2, explosion3, crash_explosion;
  Slot hit_slot, pass_slot, side_slot, base_slot, phase_slot, count_slot, state_slot, rotor_slot, bomb_slot;
};
void DragonflyBomber(const DragonflyBomberArgs& a);
void DragonflyBomberB(const DragonflyBomberArgs& a);
struct DragonflyDropsExtraArgs {
  int left, top, right, bottom, body1, tail1, wings1, body2, tail2, wings2, body3, tail3, wings3, body4, tail4, wings4,
      ignored, base_y, drift, drift_left_x, drift_right_x, stagger, dx, end_x, hit_limit;
  Slot hit1, hit2, hit3, hit4, phase1, phase2, phase3, phase4, base1, base2, base3, base4, stagger_slot, run_slot,
      rotor_slot, extra_slot, kind_slot, wave_slot;
};
void DragonflyDropsExtra(const DragonflyDropsExtraArgs& a);
void ExtraFallToFloor(int kind, Slot slot, int floor_y);
int FloorHeightPart3A(int x);
int FloorHeightPart3B(int x);
struct DragonflyGunnerArgs {
  int left, top, right, bottom, body, tail, wings, bullet1, bullet2, bullet_end_x, x, base_y;
  Slot hold_slot, phase_slot, shot_slot, pattern_slot, rotor_slot, hit_slot;
};
void DragonflyGunner(const DragonflyGunnerArgs& a);
void MoveThreeSprites(int key1, int key2, int key3, int dx, int dy);

// ---- lightning, fire and flash posts of part 1 (part1_hazards.cpp) ----
struct LightningTrapArgs {
  int x1, y1, x2, y2, key, x, y;
  Slot timer_slot, gate_slot, next_slot, last_slot;  // next slot kNoNextBolt for the last bolt of a row
  int first, duration;
};
void LightningTrap(const LightningTrapArgs& a);
void LightningChain();
// The caller adds 1 to ScriptSlots[timer] before every call.
void FireSpitter(int source, int ball, Slot timer, Slot count, int x, int y, int period, int burst);
// One frame of fire-spitter row 1, 2 or 3 in its zone.
void FireSpitterRow(int row);
// Removes the row's sources and balls while the view is in one of its end bands.
void FireSpitterRowBands(int row);
// Post 7: deadly while the view is in its window.
void FlashPost7();
// A post with a clock: lit below `lit`, dark up to `cycle`.
void FlashPost(int key, int x, int y, Slot clock_slot, int cycle, int lit);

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
void Level4HintBlock(int column, int row, Slot counter_slot, bool blinks, int hint_sheet, int hint_tile, int sheet,
                     int tile);
// The door opened with extra 16, one step a frame.
void Level4KeyDoor();
// One frame of the found scroll: the hero is held while its pages show.
void Level4FoundScroll();

// ---- the rodent's arena (part1_arena.cpp) ----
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

// The routines of level 4's part 3 (the tower, the caves, the prisoners'
// escort and the final arena): the object routines the part-3 script places
// with literal arguments, the script's groups of steps in frame order, and
// the small terms they share. Only the files of src/levels/level4 and their
// tests include this header.
// ---- object routines (part3_objects.cpp) ----
// A freed prisoner's one-line thanks while ScriptSlots[request] is 1.
void ThankfulCaptive(int column, int row, Slot timer_slot, Slot state_slot, Slot request_slot);
// 0 when the sprite touches the hero in the spores' wide box, 1 when not or
// when it does not exist.
int SpriteMissesHeroWide(int key);
// One spore hopping between left x and right x on floor y.
struct SporeMushroomArgs {
  int left, top, right, bottom, key;
  Slot pause_slot, hop_slot, explosion_slot, direction_slot;
  int left_x, right_x, floor_y, ignored;
};
void SporeMushroom(const SporeMushroomArgs& a);
// The five crushers that rise and fall together.
void StamperRow();
// One crusher (type 1..5) with its own timer.
void Stamper(int type, Slot state_slot, Slot timer_slot, int cycles);
void StamperColumnUp(int type);
void StamperColumnDown(int type);

// ---- the script's steps, in frame order (part3_west.cpp, part3_upper.cpp,
// part3_escort.cpp, part3_east.cpp, part3_handover.cpp) ----
void Level4Part3TimedExtra();
// 1 while the end count runs or the frame handed over to level 5: the rest
// of the frame's steps do not run.
int Level4Part3EndCount();
void Level4Part3West();     // first prisoner, start extras, fire pots, cannons, slope extras
void Level4Part3Tower();    // switch path, tower floor, balloon and flooded floor
void Level4Part3Upper();    // bombers, cave, beetles, route extras, switch room, gunner
void Level4Part3Captive();  // the captive ant, its key and the dragonfly guard
void Level4Part3Escort();   // key reminder, thanks, the three prisoners
void Level4Part3East();     // crushers, skulls, spike room, mushrooms, mines, final arena
// The hand-over to level 5 in its twelve steps.
void Level4HandOverToLevel5();

// The terms the part-3 steps share.
namespace part3 {

constexpr int kPairOffset = 350;                          // second image of a pair
constexpr int kBigExplosion = 105, kBigExplosion2 = 122;  // CommonTable entries of EXP-G
constexpr int kInPlaceExplosionKey = 200;

// Places extra `kind` at (x, y) when it does not lie in the level already.
void Offer(int kind, int x, int y);
// Removes extra `kind` where it lies.
void TakeBack(int kind);
bool Fire();
bool HeroStands();
bool PushedRight();
bool PushedLeft();
// The hero neither walks nor jumps (facing kept, or facing right).
void HoldHero();
void HoldHeroRight();
// The hero stops at the bound; the other direction stays free.
void BarRight(int bound);
void BarLeft(int bound);
// A 16x16 sprite of one image slot.
void CreateSingle(int slot, int key, int x, int y, int targetable);
void ShowSingle(int key, int slot);
// Moves the sprite by (dx pixels, dy lines) when it exists.
void MoveKey(int key, int dx, int dy);
// A 32x32 explosion the engine plays once.
void Explosion(int key, int x, int y);
// The sprite becomes an explosion where it stands (key 200).
void ExplodeInPlace(int key);
void SetBlocks(std::initializer_list<std::initializer_list<int>> cells);  // {column, row, sheet, tile}

// The talk pager on timer slot t and the pages of a dialogue: the first page
// when the page count is 0, each later one when the timer is 0; answers 1 in
// the frame in which the timer is 0 after the last page.
struct Page {
  const char* lines[3];
};
void TalkPager(int& timer, int column, int row);
void DrawTalkPage(int column, int row, const Page& page, int& timer);
bool Dialogue(int& timer, int& count, int column, int row, const Page* pages, int page_count);

}  // namespace part3
