// The level 3 module's own routines and data: the names it gives to its
// LevelVars and ScriptSlots, the load, init and restart helpers, the
// checkpoints, the image-set swaps of the big monsters and the timed bomb.
// Only the files of src/levels/level3 include this header.
#pragma once
#include <cstdint>

#include "engine/game_state.h"
#include "levels/common/zone.h"
#include "levels/level3/slots.h"
#include "platform/loaders.h"

// The level's own state: the slots by name (levels/level3/slots.h).
inline int& VampireRealm = V(kVampireRealmVar);          // 1 while the hero is in the vampire's area
inline int& RatBossDefeated = V(kRatBossDefeatedVar);    // 1 after the rat boss died
inline int& RatSetLoaded = V(kRatSetLoadedVar);          // the rat image set is swapped in
inline int& SuperWeaponOn = V(kSuperWeaponOnVar);        // extra 32's weapon is in force
inline int& Level3Checkpoint = V(kLevel3CheckpointVar);  // 0 none, 1..10 the last one reached
inline int& VampireVariant = S(kVampireVariant);         // the flight path picked at load, 0..6
inline int& BombFuse = S(kBombFuse);
inline int& BombX = S(kBombX);  // the bomb's place, 2-pixel units
inline int& BombY = S(kBombY);
inline int& VampireSetRead = S(kVampireSetRead);  // the vampire set was read since the last restart
inline int& RatSetRead = S(kRatSetRead);          // the rat set was read since the last restart

// ---- images ----
constexpr int kPathSlot = 212;       // the vampire's flight path (a heap block)
constexpr int kBombImageSlot = 219;  // the timed bomb
constexpr int kSuperShotSlot = 75;   // the super weapon's shot

// The vampire's flight path: a little-endian 16-bit count n, then n (vx, vy)
// pairs of 16-bit values. LoadLevel3 clamps the count to what the file holds.
extern std::uint8_t* PathTable;
// The shot image from before the super weapon.
extern std::uint8_t* SavedShotImage;
// The pointers of the range an image-set swap saved (first and second images).
extern std::uint8_t* SavedImageSlots[kImageSlotCount];

// ---- load, init and restart ----
// The map, inventory and slots as they are after the two guards' deal.
void ApplyGuardDeal();
// Reads the flight path of a variant (0..6; others as 3) into slot 212 and
// sets the path marks. The block of the previous load is given back first,
// and the stored count is cut to the points that the file holds.
void LoadVampirePath(int variant);
// Number of (vx, vy) points of the loaded flight path, and one point (0, 0
// outside the path).
int VampirePathLength();
void VampirePathPoint(int index, int* vx, int* vy);

// ---- checkpoints ----
void Level3CheckRestart();
void Level3FlashRestart();
void Level3ResetMarker();
void Level3MarkerIdle(int column, int row, int t, int r);
void Level3MarkerTouched(int column, int row, int t, int r);
void Level3MarkerFinal(int column, int row, int t, int r);

// ---- image-set swaps ----
void LoadRatSet();
void RestoreRatSet();
void LoadVampireSet();
void RestoreVampireSet();
void LoadWitchSet();
void RestoreWitchSet();
void LoadEndRoomSet();

// ---- timed bomb ----
constexpr int kBombKey = 6135;
constexpr int kBombStartFuse = 120;
void RunBomb();
void ShowBomb();

// ==== the object routines and the hooks' helpers ====
// The object routines' zones are object zones (levels/common/zone.h).

// ---- shot and extra hooks ----
void Level3CountTargetHit(int shot, Slot slot);
void StopNonSpeechSamples();
// Stops the speech ids 200..206 still playing, then loads the file into the
// speech buffer they play from.
void LoadLevel3Speech(const char* base);
// The throttle of the shot hooks: 1 when this hit on a big monster counts.
int AdvanceHitThrottle();
// The stalker pair dies: explosions, sprites killed, the super weapon ends.
void StalkerPairDies();
// An end-room crusher (0..2) is destroyed: explosions, sprites killed and
// re-keyed, counter := -1.
void DestroyCrusher(int group);

// ---- smart bomb ----
void Level3SmartBomb();
// The witch lets an extra hop out of a sprite (built with the witch fight).
void ExtraHopFromSprite(int key, Slot slot, int floor_y, int kind, int rise, int glide);

// ---- zone hazards and traps ----
// Shows both images of an image slot on a sprite entry.
void ShowSlotImages(int entry, int slot);
void RiseAndStrike(int x1, int x2, int key, int x, int y, int top, Slot slot, int pause);
void HopAlongTable(int x1, int x2, int key, int x, int y, int spare, Slot slot, int pause, int dir);
void RiseAndStrikeSmall(int x1, int x2, int key, int x, int y, int top, Slot slot, int pause);
void CeilingDrop(Slot slot, int period, int x, int key, int fall, int y);
void AnimatedZoneTrap(int x1, int x2, int y1, int y2, int key, int x, int y, int pause, Slot slot);
// 0 when the sprite lies where the hero stands, 1 otherwise or when absent.
int HeroNearSprite(int key);

// ---- multi-sprite monsters ----
struct LoweredMonsterArgs {
  int key_a, key_b, view_x;
  Slot state_slot, walk_slot, hits_slot;
  int limit_x, stop_x, floor_y, pause, burst_key, fragment1, fragment2, fragment3, trigger_x;
};
void LoweredMonster(const LoweredMonsterArgs& a);
struct HatchMonsterArgs {
  int x1, x2, k1, k2, k3, k4, x, y;
  Slot dead, look, dir, pause_slot, hits;
  int column, row, down_sheet, down_tile, up_sheet, up_tile, wait, burst1, burst2, burst3, shot_left, spare, shot_right,
      shot_bottom, shot_x, shot_y;
  Slot shot_slot, clear_slot;
  int shot_key, shot_burst_key;
};
void HatchMonster(const HatchMonsterArgs& a);
void HatchMonsterPlain(int x1, int x2, int k1, int k2, int k3, int k4, int x, int y, Slot dead, Slot look, Slot dir,
                       Slot pause_slot, Slot hits, int column, int row, int down_sheet, int down_tile, int up_sheet,
                       int up_tile, int wait, int burst1, int burst2, int burst3, int spare);
void FerryRiderPair();
void FerryRiderShot();

// ---- ferries, springboard and bounce profiles ----
void FerryPlatform(int x1, int x2, int key, Slot dir, Slot wait, int xa, int y, int xb);
struct StagedFerryPlatformArgs {
  int x1, x2, key;
  Slot dir, wait;
  int xa, y, xb;
  Slot stage;
  int side;
};
void StagedFerryPlatform(const StagedFerryPlatformArgs& a);
struct RiseUnderFerryArgs {
  int x1, x2, key, x, y, top;
  Slot slot;
  int pause, ferry_a, ferry_b;
  Slot stage, trigger, ferry_dir;
};
void RiseUnderFerry(const RiseUnderFerryArgs& a);
void RiseUnderFerryBack(const RiseUnderFerryArgs& a);
void CustomFerryPlatform(int x1, int x2, int key, Slot dir, Slot wait, int xa, int y, int xb, int pause, int slot);
void SpringBoard();
void SetBounceJump1();
void SetBounceJump2();
void SetBounceJump3();

// ---- extras in zones, switches and doors ----
// An extra of a kind lying at (x, y) until the slot marks it taken.
struct ExtraSpot {
  int kind, x, y;
  Slot taken;
};
void PlaceExtraInXRange(int x1, int x2, int kind, int x, int y, Slot slot);
void PlaceLateExtraInXRange(int x1, int x2, int kind, int x, int y, Slot slot);
void PlaceLateExtraInZone(int x1, int x2, int y1, int y2, int kind, int x, int y, Slot slot);
void SlideExtraToSpot(int kind, int x, int y, int dir, Slot slot);
void DropExtraBounce(int kind, int floor_y, Slot slot);
void ShotReleasesExtra(int shot, int x1, int y1, int x2, int y2, int burst_key, Slot slot, int kind, int x, int y);
void ShotTargetSwitches();
void OpenSwitchGate();
struct BreakDoorStepArgs {
  int half, state;
  Slot slot;
  int s1, t1, s2, t2, s3, t3, s4, t4, offset;
};
void BreakDoorStep(const BreakDoorStepArgs& a);
void StartFallingBlock(int running, int key1, int key2, int rows, int column, int row);
void RunFallingBlock(int sheet_a, int tile_a, int sheet_b, int tile_b);
void RestoreBrokenDoors();

// ---- falling groups and the vampire ----
struct FallingTrioArgs {
  int x1, x2, k1, k2, k3, x, y;
  Slot s1, s2, s3, trigger;
  int trigger_x;
};
void FallingTrio(const FallingTrioArgs& a);
struct FallingTrioRectArgs {
  int x1, x2, k1, k2, k3, x, y;
  Slot s1, s2, s3, trigger;
  int trigger_x, trigger_y;
};
void FallingTrioRect(const FallingTrioRectArgs& a);
void CreateVampire(int k1, int k2, int k3, int k4, int k5, int spare1, int spare2, int spare3, Slot tick, Slot frame,
                   int x, int y, int period);
void PlaceVampire(int k1, int k2, int k3, int k4, int k5, int spare1, int spare2, int spare3, int x, int y, int fine);
void VampireDropBomb(int key, int vampire_key);
void VampireBombs();
void VampireMoveBy(int k1, int k2, int k3, int k4, int k5, int spare1, int spare2, int spare3, int dx, int dy);
void VampireStepTo(int key, int target_x, int target_y, int dx, int dy, Slot phase_slot, int phase, int next,
                   Slot wait_slot, int wait);

// ---- mechanisms and animated blocks ----
void SetBlockPair(int column, int row, int sheet, int tile);
struct SlideBlockColumn4Args {
  int column, row, step, s0, t0, s1, t1, s2, t2, s3, t3;
};
void SlideBlockColumn4(const SlideBlockColumn4Args& a);
void RiseBlockColumn4(int column, int row, int step);
struct WitchDropsArgs {
  int k1, k2, k3, spare1, spare2, spare3;
  Slot slot;
  int burst1, burst2, burst3;
};
void WitchDrops(const WitchDropsArgs& a);
void FlyerDrops(int carrier, int k1, int k2, int k3, Slot slot, int burst1, int burst2, int burst3, int pause);
struct VentShooterArgs {
  int x1, x2, vent, shot, column, row;
  Slot cycle, shot_state;
  int period, burst_key;
};
void VentShooter(const VentShooterArgs& a);
void SetAnimBlockRow3(int column, int row, int frame);
void SetAnimBlockRowLong(int column, int row, int frame);
void AnimateBlockRows();
void AnimateLevel3Blocks();

// ==== the first part's script ====
constexpr int kOpen = 1 << 20;  // an open end of a zone range

// Steering, colours and the view, as the part scripts set them.
void Stand();     // rest on both axes
void StandLow();  // the down edge and rest
void NoFire();
void ColoursOn(int extra);  // the switchable colours: the full count plus `extra`
void ColoursOff();
void HoldView(bool save);
void ReleaseView();
// Empties the sprite table, the placed extras and the hero shots at once,
// each sprite erased from both pages first.
void EmptySpritesAtOnce();
bool ViewIn(int x1, int x2, int y1, int y2);
// The sprite entry of a live extra of that kind lying in the level, or -1.
int LyingExtraEntry(int kind);

// The areas of the house, in the order the script runs them.
void Part1WestFirstZones();
void Part1GateVentsSilence();
void Part1LowerFloor();  // ends with the lair and the way back
void Part1Lair();
void Part1PlatformResetAndPotionSignal();
void Part1HallSideFlags();
// The platform hall before the witch and on the way back: the staged pairs
// (each when asked for) and the last pair of ferries; the creatures that rise
// under the staged pairs, by one of the two routines.
void HallFerries(bool west_pair, bool east_pair);
struct HallRiser {
  int key, x;
  Slot slot, trigger;
};
constexpr int kHallRiserCount = 10;
using RiserRoutine = void (*)(const RiseUnderFerryArgs&);
void HallRisers(const HallRiser (&risers)[kHallRiserCount], RiserRoutine rise);
// The formation rules of the lower floor: the growing hazards that rest only
// every third time, and a creature that strikes limit + 1 times in a row
// before its pause (the pause begins when the slot holds `value`).
void HazardRests();
void StrikeBurstRule(Slot slot, int value, Slot counter, int limit);
void Part1GuardsHall();

// ---- talking characters ----
void TalkGuardA();
void TalkGuardB();
void ShowParchmentText();
void ShowRunesText();
// A line of a scene's pages (scenes: 0 guard A, 1 guard B, 2 parchment,
// 3 runes), or null.
const char* SceneLine(int scene, int page, int line);

// ---- the witch ----
void CreateWitchBody(int k1, int k2, int k3, int k4, int k5, int x, int y);
void WitchFramesLeft(int k, int n);
void WitchFramesRight(int k, int n);
void WitchFrames(int k, int n);
void PlaceWitchBody(int k, int facing, int y);
void WitchPatrol(int k, int left, int right, Slot state_slot, int spare, int y);
void WitchWalkIn(int k, int target, int spare1, Slot state_slot, int spare2, int y);
void WitchMoveBy(int k, int dx, int dy, Slot cast_slot);
void WitchBolt(int bolt, int k, Slot state, Slot target_x, Slot target_y, Slot step, Slot cast, Slot hits);
void WitchSlowBolt(int bolt, int k, Slot state, Slot target_x, Slot target_y, Slot step, Slot cast, Slot hits);

// ---- the growing hazard ----
struct GrowingHazardArgs {
  int x1, x2, y1, y2, k1, k2, k3, k4, upper_x, upper_y, lower_x, lower_y;
  Slot phase_slot, hold_slot;
  int pause, hold_frames;
};
void GrowingHazard(const GrowingHazardArgs& a);

// ---- falls and lost lives of the part scripts ----
// A fall into a deadly pit counts its frames in kLevel3FallSlot; the life is
// lost on the last.
constexpr int kLevel3FallFrames = 22;
// One frame of a fall: the view frozen where it began and the picture
// dropping away (`ground_drop` lines more while the hero still stands).
void Level3FallFrame(int ground_drop);
// The end of a life (dead and gone, or the fall over): music, fade, the
// restart at the last checkpoint, or the end of the level with no lives left.
void Level3LostLife();

// The first part's upper house, target room and vampire realm, and the
// objects that live there and further on: fire-burst emitters, the stalker
// pair and the sine-flyer trios. Only the files of src/levels/level3 include
// this header.
// ---- fire bursts ----
// Four fireballs (keys c .. c + 3) leave the map cell one after another,
// burn for `life` frames and start again after a random pause; S(slot)
// counts the cycle. The emitter runs while x1 < EdgeXAbsPos < x2 or while a
// cycle is under way.
void FireBurstRise(int x1, int x2, int c, int column, int row, Slot slot, int life, int spare);
void FireBurstDriftRight(int x1, int x2, int c, int column, int row, Slot slot, int life, int drift);
void FireBurstDriftLeft(int x1, int x2, int c, int column, int row, Slot slot, int life, int drift);
// `count` times adds (dir >= 0) or subtracts `pixels` to the sprite's fine x;
// a carry moves x by 2 units and drops the remainder.
void DriftSpriteX(int key, int dir, int count, int pixels);
// 1 when every sprite of the keys first .. last is off screen or absent.
int KeysOffScreen(int first, int last);

// ---- the stalker pair ----
constexpr int kStalkerA = 6027;
constexpr int kStalkerB = 6028;
constexpr int kStalkerShot = 6073;
void HeroStalkerPair();
void StalkerShot(int owner, int shot);
// Moves both stalkers by (dx units, dy lines) and counts the step in
// S(kStalkerSteps).
void StalkerPairStep(int dx, int dy);

// ---- sine flyers ----
struct SineFlyerTrioArgs {
  int k1, k2, k3, k4, k5, k6;
  Slot run;
  int side;
  Slot state1, state2, state3, look1, look2, look3, phase, base_y;
  int pause;
};
void SineFlyerTrio(const SineFlyerTrioArgs& a);
struct FlyerShotHitArgs {
  int front, back;
  Slot state;
  int burst1, burst2, burst3, shot, shot_x, shot_y, front_key, back_key;
};
void FlyerShotHit(const FlyerShotHitArgs& a);
struct SineFlyerTrioCrashArgs {
  int k1, k2, k3, k4, k5, k6, side;
  Slot run, state1, state2, state3;
  Slot unused1, unused2, unused3, unused4, unused5;
  int unused6, crash_x, burst1, burst2, burst3;
};
void SineFlyerTrioCrash(const SineFlyerTrioCrashArgs& a);
// One frame of the store room's trio (keys 6317..6322), which both parts of
// the house drive.
void StoreTrio();

// ---- the first part's areas ----
// While x1 <= EdgeXAbsPos <= x2: sound 3 of the emitters stops once every
// ball of the house's five emitters is out of sight.
void QuietFireBursts(int x1, int x2);
void Part1UpperHouse();
void Part1TargetRoom();
void Part1Realm();
// The way into the realm through the target room's teleporter.
void EnterRealm();

// The routines of the house's second part: its script, the object routines
// it calls with literal arguments, the rat boss and the knight. Only the
// files of src/levels/level3 include this header.
// ---- door columns ----
// One step of a column of five (three) cells whose top slides down: the step
// row gets its (sheet, tile) pair, the rows below it the moving column.
struct SlideBlockColumn5Args {
  int column, row, step, s0, t0, s1, t1, s2, t2, s3, t3, s4, t4;
};
void SlideBlockColumn5(const SlideBlockColumn5Args& a);
void SlideBlockColumn3(int column, int row, int step, int s0, int t0, int s1, int t1, int s2, int t2);
// One step of a column of four (three) cells growing up out of the floor.
void RaiseBlockColumn4(int column, int row, int step);
void RaiseBlockColumn3(int column, int row, int step);

// ---- objects ----
void HopPlacedExtra(int kind, Slot slot, int floor_y);
struct RisingPairArgs {
  int key1, key2, trigger_x, trigger_y, x, y;
  Slot pause_slot, phase_slot, hit_slot;
  int pause, stop_x, burst_key;
  Slot frame_slot;
};
void RisingPairWalkLeft(const RisingPairArgs& a);
void RisingPairWalkRight(const RisingPairArgs& a);
void DropFromSpot(int x1, int x2, int y1, int y2, int key, Slot slot, int pause, int armed, int spot);
// 0 when a shot that has just struck something waits near the point, else 1.
int ShotNearPoint(int x, int y);

// ---- scenery ----
void SetAnimBlockRow7(int column, int row, int frame);
void AnimatePart2Scenery();
void AnimatePart1Scenery();
void AnimatePart2Blocks();
void BlinkTrapBlock();

// ---- the rat boss ----
void RatBoss();
void CreateRatBoss();
void RatBossBob(int direction, Slot slot, int value);
void RatBossShots(int key, Slot aim_slot, Slot aim_y_slot, int pause);
void HopExtraFromRat(int kind, Slot slot, int target_x, int floor_y, int dx);

// ---- the knight and the rock ----
void KnightCarriesHero();
void TalkKnight();
void ShowRockText();
// A line of the two texts' pages (text 0 the knight, 1 the rock), or null.
const char* Part2TextLine(int text, int page, int line);
