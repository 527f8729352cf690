// What the files of the level 1 module share among themselves: the level's
// progress values, the start and restart helpers, the object conventions and
// shared routines, the checkpoints, the block doors and patches, and the
// tile animation. The engine reaches the module only through level1.h.
#pragma once

#include "engine/game_state.h"
#include "levels/common/checkpoint_table.h"
#include "levels/level1/slots.h"

// ---- progress values (LevelVars) ----
// 1 once the father creature is beaten.
inline int& Level1FatherBeaten = V(kVarFatherBeaten);
inline int& Level1Part1Progress = V(kVarPart1Progress);
inline int& Level1Part3Progress = V(kVarPart3Progress);  // 1 or 2
inline int& Level1BabyDone = V(kVarBabyDone);
// 0 tombs, -1 after a boss-room restart, 2.. the fight.
inline int& Level1BossState = V(kVarBossState);
inline int& Level1BeeShotDown = V(kVarBeeShotDown);
inline int& Level1Checkpoint = V(kVarCheckpoint);  // 0 none, else 1..10

// ---- module loading, start and restart ----
// The long jump of extra 18: 56 steps.
void SetLongJump();
// The nine tile sheets of part 3 read into their blocks, with the music
// timer handler installed meanwhile.
void Level1LoadPart3Sheets();
// The seven sheets of the boss room, read the same way.
void Level1LoadBossSheets();
// The view fixed on the boss arena.
void Level1ArenaView();
// LoadMap into the planes that exist; a map file that is not there stops the
// program with the file-not-found message.
void Level1LoadMap(const char* name);
// The magic candle (the images of slots 86..89) as the hero's overlay.
void Level1CandleOverlay();

// ---- object conventions and shared routines ----
// The object routines change nothing for a slot outside ScriptSlots
// (InScriptSlots).
// The second image of an image slot.
std::uint8_t* Level1SecondImage(int slot);
// The sprite with the key shows the image slot's first and second image, or
// only its first; a missing sprite is skipped.
void Level1ShowPair(int key, int slot);
void Level1ShowFirst(int key, int slot);
// PlayEffect(id, mode, 0, 64) only while the sample plays on no channel and
// the sprite with the key lies in the camera window.
void Level1GuardedEffect(int id, int mode, int key);
// ChangeEnergy(-damage) while the sprite with the key touches the hero.
void Level1ContactDamage(int key, int damage);
// A 32 x 32 explosion sprite (the big explosion's images, not targetable)
// at (x, y) with its animation started; made even when the key exists.
void Level1CreateBigExplosion(int x, int y, int key);
// A placed extra jumps up and drops back to its rest y once; the slot counts.
void ExtraBob(int kind, int rest_y, Slot slot);
// A row of count strips 16 pixels wide from image slot first_slot, keys
// first_key + i, x + 8i, each height lines high; existing keys are skipped.
void AddSpriteRow(int first_slot, int first_key, int count, int x, int y, int height, int targetable);
void SetSpriteRowImages(int first_key, int first_slot, int count);
// The longest jump: 60 steps.
void SetExtraLongJump();

// ---- shot and extra hooks ----
void Level1SmartBomb();

// A family of targets that the shot and bomb hooks count (all worms).
struct Level1TargetFamily {
  int first_key, last_key;
  int part;
  Slot first_slot;  // the counter of first_key; each next key's counter follows it
  int hits;         // counter value that destroys the target
  int points;
  int sample;
  int bomb_points;
  int shot_explosion_offset;  // explosion key = key - offset
  int bomb_explosion_offset;
};
inline constexpr Level1TargetFamily kLevel1TargetFamilies[] = {
    {4000, 4003, 2, kSideWormHitsFirst, 3, 50, 24, 80, 3759, 3800},
    {4000, 4004, 1, kVillageWormHitsFirst, 6, 60, 23, 70, 3759, 3800},
    {4128, 4131, 1, kLowerWormHitsFirst, 3, 70, 22, 60, 3887, 3928},
    {4132, 4133, 3, kTombWormHitsFirst, 3, 60, 24, 70, 3891, 3932},
};

// ---- checkpoints ----
// A marker look: its art starts at block + 20 * block_row of the sheet.
struct Level1MarkerLook {
  int block, block_row, sheet;
};
// Level 1's markers take three looks, each of its own.
struct Level1MarkerLooks {
  Level1MarkerLook idle, touched, final_look;
};
using Level1CheckpointSpot = CheckpointRow<Level1MarkerLooks>;
// Indexed by the checkpoint number 1..10 (entry 0 unused).
inline constexpr Level1CheckpointSpot kLevel1Checkpoints[11] = {
    {},
    {1,
     {819, 848, 100, 175},
     93,
     15,
     {{14, 0, 6}, {164, 0, 4}, {164, 0, 4}},
     {{{6, 14}, {6, 15}, {6, 16}}, {{6, 34}, {6, 35}, {6, 36}}}},
    {2,
     {180, 208, 580, 650},
     13,
     45,
     {{185, 0, 5}, {185, 0, 5}, {185, 0, 5}},
     {{{7, 172}, {7, 158}, {7, 159}}, {{7, 57}, {7, 58}, {7, 59}}}},
    {1,
     {1643, 1674, 100, 170},
     196,
     15,
     {{112, 0, 3}, {112, 0, 3}, {112, 0, 3}},
     {{{6, 89}, {6, 90}, {6, 10}}, {{6, 109}, {6, 110}, {6, 30}}}},
    {1,
     {461, 492, 600, 680},
     48,
     47,
     {{34, 0, 5}, {34, 0, 5}, {34, 0, 5}},
     {{{7, 73}, {7, 74}, {7, 75}}, {{7, 93}, {7, 94}, {7, 95}}}},
    {3,
     {1229, 1247, 1100, 1210},
     144,
     80,
     {{188, 0, 0}, {188, 0, 0}, {188, 0, 0}},
     {{{8, 11}, {8, 12}, {8, 13}}, {{8, 31}, {8, 32}, {8, 33}}}},
    {3,
     {1490, 1522, 780, 855},
     177,
     58,
     {{128, 0, 2}, {128, 0, 2}, {128, 0, 2}},
     {{{8, 52}, {8, 53}, {8, 54}}, {{8, 72}, {8, 73}, {8, 74}}}},
    {3,
     {899, 930, 1585, 1655},
     103,
     108,
     {{188, 0, 0}, {188, 0, 0}, {188, 0, 0}},
     {{{8, 11}, {8, 12}, {8, 13}}, {{8, 31}, {8, 32}, {8, 33}}}},
    {3,
     {1852, 1880, 1690, 1765},
     222,
     115,
     {{188, 0, 0}, {188, 0, 0}, {188, 0, 0}},
     {{{8, 11}, {8, 12}, {8, 13}}, {{8, 31}, {8, 32}, {8, 33}}}},
    {3,
     {1492, 1521, 2250, 2328},
     177,
     150,
     {{0, 0, 7}, {0, 0, 7}, {7, 0, 0}},
     {{{2, 102}, {2, 103}, {2, 104}}, {{2, 82}, {2, 44}, {2, 84}}}},
    {3,
     {933, 965, 2700, 2814},
     107,
     178,
     {{63, 0, 7}, {63, 0, 7}, {4, 0, 3}},
     {{{0, 6}, {0, 6}, {2, 82}}, {{0, 6}, {0, 6}, {2, 102}}}},
};
// Checkpoint 3's bottom-left marker cell, overwritten after its touched and
// its final look.
constexpr int kCheckpoint3PatchColumn = 196, kCheckpoint3PatchRow = 17;
constexpr int kCheckpoint3PatchSheet = 6, kCheckpoint3PatchBlock = 77;

void Level1MarkerIdle(int column, int row, int block, int block_row, int sheet);
void Level1MarkerTouched(int column, int row, int block, int block_row, int sheet);
void Level1MarkerFinal(int column, int row, int block, int block_row, int sheet);
void Level1ResetMarker();
void Level1CheckRestart();
void Level1FlashRestart();

// ---- block doors and block patches ----
// A door that sinks: rows cells high; the uncovered blocks appear top to
// bottom above it, the door blocks are its upper rows - 1 rows.
struct Level1SinkDoor {
  int rows;
  int uncovered_sheet;
  int uncovered[5];
  int door_sheet;
  int door[4];
};
// A door that rises: its blocks from the top down.
struct Level1RaiseDoor {
  int rows;
  int sheet;
  int door[5];
};
// Indexed by the door number: S1..S12 and R1..R6 (entry 0 unused).
inline constexpr Level1SinkDoor kLevel1SinkDoors[13] = {
    {},
    {5, 6, {115, 115, 115, 115, 115}, 3, {212, 232, 172, 172}},  // S1
    {4, 7, {71, 91, 111, 19}, 5, {177, 197, 217}},               // S2
    {4, 7, {155, 74, 94, 114}, 5, {176, 196, 216}},              // S3
    {3, 8, {73, 10, 30}, 6, {37, 57}},                           // S4
    {3, 0, {52, 31, 51}, 1, {66, 46}},                           // S5
    {3, 7, {76, 96, 116}, 3, {64, 84}},                          // S6
    {3, 8, {152, 54, 74}, 0, {129, 149}},                        // S7
    {4, 0, {70, 52, 31, 51}, 1, {66, 25, 46}},                   // S8
    {3, 8, {152, 34, 54}, 0, {130, 150}},                        // S9
    {4, 8, {133, 34, 14, 34}, 0, {111, 151, 171}},               // S10
    {3, 8, {70, 12, 32}, 6, {118, 138}},                         // S11
    {3, 0, {51, 32, 52}, 1, {66, 26}},                           // S12
};
inline constexpr Level1RaiseDoor kLevel1RaiseDoors[7] = {
    {},
    {5, 3, {212, 232, 172, 172, 193}},  // R1
    {3, 6, {37, 57, 77}},               // R2
    {3, 1, {66, 46, 106}},              // R3
    {3, 0, {191, 211, 231}},            // R4
    {3, 0, {130, 150, 170}},            // R5
    {3, 6, {118, 138, 158}},            // R6
};

// One stage of a door at its top cell (column, row); a door number outside
// the table or a stage outside 0 .. rows - 1 changes nothing.
void SinkBlockDoor(int column, int row, int stage, int door);
void RaiseBlockDoor(int column, int row, int stage, int door);
// The brick wall of columns 121..127, rows 10..15 laid again.
void Level1RebuildWall();
// The same, also marking the father beaten; nothing calls it.
void Level1RebuildWallAndMarks();
// The passage of part 1 (columns 188..194, rows 27..36) opened.
void Level1OpenPassage();
// The cells of the passage in the order they are written: column, row,
// sheet, block.
struct Level1Cell {
  int column, row, sheet, block;
};
inline constexpr Level1Cell kLevel1PassageWalls[16] = {
    {194, 29, 4, 63},  {194, 30, 4, 3},   {194, 31, 4, 23},  {194, 32, 4, 43},  {194, 28, 4, 128}, {188, 31, 4, 108},
    {188, 32, 4, 128}, {188, 33, 4, 148}, {188, 35, 4, 108}, {188, 36, 4, 128}, {188, 28, 4, 128}, {188, 29, 4, 148},
    {194, 33, 4, 63},  {194, 34, 4, 3},   {194, 35, 4, 23},  {194, 36, 4, 43},
};
constexpr int kLevel1PassageSheet = 0, kLevel1PassageBlock = 236;

// ---- tile animation ----
// Variants 0..3 (A..D) of the 2 x 2 scenery tiles on sheet 3.
struct Level1AnimVariant {
  int frame_tile[4];                         // top-left tile of frames 1..4
  int top_right, bottom_left, bottom_right;  // offsets from the top-left tile
};
inline constexpr Level1AnimVariant kLevel1AnimVariants[4] = {
    {{68, 108, 74, 108}, 1, 20, 21},
    {{64, 104, 70, 104}, 1, 20, 21},
    {{64, 104, 70, 104}, 1, 24, 25},
    {{66, 106, 72, 106}, 3, 20, 23},
};
constexpr int kLevel1AnimSheet = 3;

// Draws frame 1..4 of the variant (0..3) at (column, row); any other frame or
// variant draws nothing.
void Level1AnimTile(int column, int row, int frame, int variant);
// One step of each driver; nothing calls them.
void Level1AnimateTiles();
void Level1AnimateTiles2();
void Level1AnimateTiles3();
void Level1AnimateTiles4();

// ---- timeline objects (one ScriptSlots counter each) ----
// A worm at (x, y) that waits `delay` counted frames hidden, rises, bites
// and sinks back; its slot reads -20 after a cycle.
void Worm(int x, int y, Slot slot, int delay, int key);
// One hop of the dwarf sprite: up 4 lines a frame, down in two frames; the
// direction slot reads -1 when the hop is over.
void DwarfHop(int key, int height, Slot counter_slot, Slot direction_slot, int dx);
// Hazards on for `on` frames and off for `off` (the sputtering forms blink
// first); a pair at (x, y1) and (x, y2) or a single sprite.
void FlickerHazard(int key1, int key2, int x, int y1, int y2, int off, int on, Slot slot);
void FlickerHazardSputter(int key1, int key2, int x, int y1, int y2, int off, int on, Slot slot);
void FlickerHazardSingle(int key, int x, int y, int off, int on, Slot slot);
void FlickerHazardSingleSputter(int key, int x, int y, int off, int on, Slot slot);
// The bee's wing frames and its vertical bob.
void BeeFlap(int key_a, int key_b, Slot slot);
void BeeHover();

// ---- falling things ----
// Drops that form under the ceiling, fall, splash and form again once the
// count passes the period.
void FallingDrop(Slot slot, int period, int x, int key);
void FallingDropLower(Slot slot, int period, int x, int key);
void FallingDropAt(Slot slot, int period, int x, int y, int fall_end, int key);
void BigFallingDrop(Slot slot, int period, int x, int key, int fall_end);
void BigFallingDropAt(Slot slot, int period, int x, int key, int fall_end, int y);
// The big stone: falls, bounces eight times down the slope and shatters.
void TumblingStones(int key, Slot slot, Slot bounce_slot, int parity);
void StoneBounce(int key, Slot slot, int index, Slot bounce_slot, int dx);
// The father creature's stone (key 129): the plain throw and the bouncing one.
void ThrownStone();
void ThrownStoneBouncing();
void StoneArcStep(int dx, int step);
// A floor block that crumbles once the view stands at the trigger.
void BreakingBlocks(int key, int x, int y, int trigger_x, int trigger_y, Slot slot);

// ---- guards and cannons ----
struct Level1PatrolStep {
  int dx, dy;  // x units, lines
};
// The flying guard's loop, one step a frame; both columns sum to 0.
extern const Level1PatrolStep kLevel1GuardPatrol[44];
void ShootingGuard(int x1, int x2, Slot slot, int key, int bomb_key, int gx, int gy, int explosion_key,
                   int bomb_explosion_key, int rise_frames);
void PopUpGuard(int key, int bomb_key, int explosion_key, Slot timer_slot, Slot bomb_slot, int column, int row,
                int vanish_time);
struct Level1Cannon {
  int key;
  Slot slot;
  int fire_count, x, y, image, dx, pause;
};
extern const Level1Cannon kLevel1Cannons[5];
void WallCannons();

// ---- cave walkers ----
// A walker of two head halves (keys a, b) over its legs (key f), made at
// (x, y) when missing. The left-walking one paces left to the left limit and
// runs right from a hero facing it while its x is at most the flee limit; the
// right-walking one is its mirror (right limit, runs left from the flee limit
// on). Each uses only its own limit; hold 1 keeps the left walker standing.
void CaveWalkerLeft(int key_a, int key_b, int key_f, int x, int y, int left, int right, int flee, int hold);
void CaveWalkerRight(int key_a, int key_b, int key_f, int x, int y, int left, int right, int flee, int hold);
// A walker pacing between the limits at height y; the slot holds its
// direction (1 right, 2 left; 0 starts right).
struct CaveWalkerPairArgs {
  int key_a, key_b, key_f, x, y, left, right;
  Slot slot;
  int left_flee, right_flee;
};
void CaveWalkerPair(const CaveWalkerPairArgs& a);
// The pacing walker with the dwarf (key 4025) running ahead of it and hopping
// back over it at each end.
struct CaveWalkerChaseArgs {
  int key_a, key_b, key_f, x, y, left, right;
  Slot slot;
  int left_flee, right_flee, dwarf_x, dwarf_y;
};
void CaveWalkerChase(const CaveWalkerChaseArgs& a);

// ---- shots, traps and the direction sign ----
// A shot from the left cannons (x 573) made each time the slot, counted
// while the view is left of x 556, reaches the cadence; the counted form also
// counts the shots that leave the screen in kGalleryShotsLeftA (y 732) or kGalleryShotsLeftB.
void HorizontalShot(int key, Slot slot, int y, int cadence);
void HorizontalShotCounted(int key, Slot slot, int y, int cadence);
// The bee's shot: from x 1596 to the left, counted while the view is right of
// x 1400.
void BeeShot(int key, Slot slot, int y, int cadence);
// A shot from (x, y) to end_x (direction 1 right, 0 left) that bursts there
// and pauses; any other direction does nothing.
void SideShot(int direction, int key, int x, int y, int end_x, Slot slot, int explosion_key, int pause);
// Two arrows that spring out of the wall and back, then pause.
void ArrowTrap(int key1, int key2, int x, int y, Slot slot, int pause);
// A spear made 10 pixels right of x that thrusts 14 pixels left, holds and
// returns, then pauses.
void SpearTrap(int key, int x, int y, Slot slot, int hold, int pause);
// The compass sign (sprite 4087) at the direction the controls push;
// kSignDirection := that direction (0 up .. 7 up-right), -1 at rest.
void DirectionSign();
// One frame of the shot from the direction (0, 1, 2, 3, 5, 6, 7) towards the
// compass centre; its end rewards a sign that points at it.
void DirectionalShot(int ticks, int direction);

// ---- lift, stamping block and stair steps ----
// The lift of two sprites (key 2 8 units left of key 1) between the ends,
// pausing 20 frames at each; it carries the view with a hero on it.
void Level1Lift(int key1, int key2, int x, int y, Slot wait_slot, Slot direction_slot, int left_end, int right_end);
// The same for the shuttles of the lower tombs (front and rear 8 units
// apart, made at rear_x and rear_x + 8), carrying in a wider band.
void Level1Shuttle(int front, int rear, int rear_x, int y, Slot pause_slot, Slot direction_slot, int left_turn,
                   int right_turn);
// The metal block of the sprite table entry rising and stamping down.
void StampingBlock(int index);
// One frame of the stair walker's descent to its step's target line.
enum class Level1StairForm { kA, kB, kC };
void WalkerStepDown(int index, Level1StairForm form);

// ---- part 3 ----
// The steps of every tomb frame, the zones of the upper tombs (view y up to
// 1204), the walkers that run only below it, and the zones of every frame.
void Level1TombsEveryFrame();
void Level1UpperTombs();
void Level1LowerTombsBelow();
void Level1LowerTombs();
void BeeNestPatch();
// The level's end: level 1's memory given back and level 2 started.
void Level1HandOverToLevel2();

// ---- the end monster ----
void LoadLevel1BossImages();
void PlaceLevel1Boss();
// Frame 0..4 on all eight parts; nothing while a part is missing.
void SetLevel1BossFrame(int frame);
void MoveLevel1Boss(int dx, int dy);
// One frame (step 0..37) of the jump, direction 1 to the right, else left.
void Level1BossJump(int direction, int step);
// One frame of the spit attack of the two projectiles (key1/key2, key3/key4).
void Level1BossAttack(int key1, int key2, int key3, int key4);
// The spit poses around an attack starting at timeline value start; 1 on the
// frame that launched it.
int Level1BossAttackWindow(int start);

// ---- talks ----
struct Level1Talk {
  const char* name;  // also the speech file's name without ".raw"
  int pages;
  Slot page_slot, timer_slot, once_slot;
  int column, row, width;  // the box on the map
  int speech_id;
  int page_timer;            // frames a page stays before the timer or fire may end it
  bool baby;                 // fire ends a baby's page only once its timer has run down
  int stop_page;             // fire on this page also stops the speech
  const char* const* lines;  // three a page; null draws nothing
};
enum Level1TalkId {
  kTalkBaby1,
  kTalkBaby2,
  kTalkZwerg1,
  kTalkZwerg2,
  kTalkZwerg3,
  kTalkZwerg4,
  kTalkZwerg5,
  kTalkZwerg6
};
extern const Level1Talk kLevel1Talks[8];
// The stick at rest (both axes) or only the jump axis at rest.
void Level1FreezeControls();
void Level1HoldJump();
// The first fire button is down.
bool Level1FirePressed();
// One frame of a talk: the controls held, the speech started once, the page
// timer, the page ended by timer or fire, the next page drawn after a pause
// of four frames. True once the last page has ended (the talk's end).
bool Level1TalkStep(const Level1Talk& talk);

// ---- part scripts ----
// The teleporter at (x, y) made or animated; true when the hero's touch
// makes the teleport now (the first touch after an arrival only starts the
// start delay).
bool Level1Teleporter(int key, int x, int y);
// The scenes of part 1: the baby, its father and his eye (phase 0), the
// dwarves, their talks and jokes, the spell door and the second dwarf's
// extras (phase 1).
void Level1BabyAndFather();
void Level1FirstDwarf();
void Level1MedicineManTalks();
void Level1SecondDwarf();
// Each flying hero shot whose sprite lies in the box stops and counts as a
// hit on an eye: the hit counter slot += 1, an explosion at the shot.
void Level1EyeHits(int x0, int x1, int y0, int y1, Slot hits_slot);
// The creature's timeline of images (part 1's father and part 2's creature);
// at 172 it throws from (stone_x, stone_y) and marks the stone slot.
void Level1CreatureFrames(int timeline, Slot stone_slot, int stone_x, int stone_y);
// A creature's death series: at each listed count its explosions and its
// sample; the count 1 also removes the creature's strips.
struct Level1Blast {
  int x, y, key;  // key 0 ends the list
};
struct Level1BlastRow {
  int count;
  int sample;  // 0 none
  Level1Blast blasts[7];
};
void Level1DeathBlasts(const Level1BlastRow* rows, int row_count, int n);
// A lost life: the fade, the view set free and the restart; true when it
// happened (the rest of the frame is skipped).
bool Level1LostLife(bool fell);
