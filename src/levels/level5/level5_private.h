// Level 5's own names: the LevelVars and ScriptSlots its frame shares
// between routines, the checkpoints, the water and air rule, the wall and
// block routines that the hooks call, the smart bomb and the air gauge.
// Only the files of src/levels/level5 and their tests include this header.
#pragma once
#include <array>
#include <cstdint>

#include "engine/game_state.h"
#include "engine/sprites.h"
#include "levels/common/checkpoint_table.h"
#include "levels/common/slots.h"
#include "levels/common/sprite_keys.h"
#include "levels/common/zone.h"
#include "levels/level5/slots.h"
#include "platform/common_data.h"
#include "platform/loaders.h"

// ---- LevelVars of level 5 (they survive a lost life) ----
inline int& Level5ScrollStep = V(level5::kScrollStepVar);
inline int& Level5Checkpoint = V(level5::kCheckpointVar);
inline int& Level5GaugeFull = V(level5::kGaugeFullVar);
inline int& Level5GaugePerLine = V(level5::kGaugePerLineVar);
inline int& Level5GaugeUsed = V(level5::kGaugeUsedVar);
inline int& Level5DoorOpened = V(level5::kDoorOpenedVar);
inline int& Level5SwimExtraTaken = V(level5::kSwimExtraTakenVar);
inline int& Level5Part4Reached = V(level5::kPart4ReachedVar);
inline int& Level5Marker1Shown = V(level5::kMarker1ShownVar);

// ---- ScriptSlots that more than one routine reads ----
inline int& UnderWater = S(level5::kUnderWater);
inline int& FishArenaState = S(level5::kFishArena);
constexpr int kLevel5PitFrames = 22;

// 1 once the part-1 script has set up the level's weapons; 0 at load and
// never reset (the set-up happens once per program run).
extern int Level5WeaponsSet;

// ---- the first sprite keys of the families whose slots follow by key ----
// A family member's slots lie at its first member's names plus the stride
// times its key's distance from the first key.
constexpr int kTreeMonkey1Key = 7019;   // any nut monkey's hits: kTreeMonkey1Hits + the distance
constexpr int kShaftWall1Key = 7031;    // wall creatures, two keys a pair
constexpr int kCaveWall1Key = 7046;     // wall creatures, three keys a trio
constexpr int kClimbWall1Key = 7080;    // wall creatures, two keys a pair
constexpr int kFirstOctopusKey = 7142;  // the first octopus or kraken of each stretch that counts from 7142
constexpr int kLowOctopus1Key = 7146;
constexpr int kShoreOctopus1Key = 7188;
constexpr int kMachineOctopus1Key = 7195;
constexpr int kBalloon1Key = 7199;
constexpr int kPiranha1Key = 7628;
constexpr int kPoolFollower1Key = 7785;
constexpr int kPoolFollower2Key = 7786;
constexpr int kLagoonCrab1Key = 7862;
constexpr int kSineOctopus1Key = 7887;
// The image slot that holds the sine octopuses' swim table.
constexpr int kSineTableImage = 335;

// ---- checkpoints ----
constexpr int kLevel5Checkpoints = 11;
// Tests the current part's boxes; the first box holding the view whose
// number differs from Level5Checkpoint becomes the checkpoint.
void Level5CheckRestart();
// The marker of Level5Checkpoint back to its idle blocks (nothing for 0).
void Level5ResetMarker();
void Level5MarkerIdle(int mcol, int mrow, int tcol, int trow);
void Level5MarkerTouched(int mcol, int mrow, int tcol, int trow);
// The row of checkpoint n (1..11): its arrival box and marker.
using Level5CheckpointBox = CheckpointRow<>;
const Level5CheckpointBox& Level5CheckpointRow(int n);

// ---- water and air ----
// The water and air block of the part scripts for part 1, 2 or 3 (the
// part-3 script calls it only while CameraMode is 1); AirOnly is part 4's.
void Level5WaterAndAir(int part);
void Level5AirOnly();

// ---- blocks and the destructible wall of part 2 ----
constexpr int kWallCellCount = 48;
struct WallCell {
  int column, row;
};
extern const WallCell Level5WallCells[kWallCellCount];
// A cell makes its explosion when it breaks; at the wall's next step it
// throws its fragments only while at most this many sprites are alive (its
// explosion counted), else it ends broken without them.
constexpr int kWallBurstMostSprites = 85;
// Face 0..3 of the bottle machine, 4 the wreck; other values write nothing.
void Level5BlockSet(int type);
// Breaks the first intact cell whose window holds the shot: 1, else 128.
int Level5WallHit(int shot);
// Breaks cell j when it is intact and its window holds the fragment (its
// SpriteTable entry; -1 does nothing). The last three values are the
// cell's place in the table and its offset from the corner cell (264, 123).
void WallFragmentHit(int fragment, int place, int j, int dx, int dy);

// ---- shots, smart bomb, air gauge ----
void TwoHitBurst(int key_a, int key_b, Slot slot, int explosion_key);
// An explosion at a sprite's place moved by (dx, dy); nothing when it is gone.
void Level5BurstAtSprite(int key, int dx, int dy, int explosion);
// A guard monkey of the lift section (7106 or 7107) falls: its slots, its
// burst, its sprite and its nut when that is done.
void Level5GuardMonkeyFalls(int key);
void Level5SmartBomb();
// Not called by the level: the old gauge of the timed extra.
int StartAirGauge(int value);
void DrawAirGauge();

// The object routines of level 5 that the part scripts call with literal
// arguments: the shore and sea creatures (also used by parts 2 to 4), the
// part-1 mechanisms and hazards, and the teleporter step. Every routine keeps
// its state in the script slots (Slot) it is given. Zones are given as
// left x, right x, top y, bottom y (the object zone rule of ZoneOf in
// levels/common/zone.h). Only the files of src/levels/level5 and their tests include
// this header.
// The level-5 image slot of an image file name ("KREBS_1"); -1 when unknown.
int Level5Slot(const char* name);

// ---- shore and sea creatures ----
struct CrabPart1Args {
  int x1, x2, y1, y2, crab, x, y, shell1, shell2, shell3, dx1, dy1, dx2, dy2, dx3, dy3;
  Slot state_slot, anim_slot;
  int burst_key;
};
void CrabPart1(const CrabPart1Args& args);
void CrabPatrol(int crab, int left_x, int right_x, Slot dir_slot);
// A crab's zone: false while its state is negative or the view is outside;
// in the edge bands the crab and its shells are killed.
bool CrabZone(int x1, int x2, int y1, int y2, int crab, const int (&shells)[3], int state);
// A crab's burst (state 1: the crab explodes into its three shells, state
// 2) and the shells' flight (150 a frame at the hero; state -1 once all are
// gone), shared by the crabs of every part.
void CrabShells(int crab, const int (&shells)[3], const int (&dx)[3], const int (&dy)[3], int& state, int burst_key);
// A flying shell of 7007..7015 meeting one of the crabs 7000..7002 whose
// state slot (given in that order) is 0 sets it to 1. The first part's copy uses the
// states 5, 7, 9 and is called by no script.
void ShellsHitCrabs(Slot state_a, Slot state_b, Slot state_c);
struct MonkeyInTreeArgs {
  int x1, x2, y1, y2, monkey, x, y;
  Slot anim_slot, hit_slot;
  int burst_key;
};
void MonkeyInTree(const MonkeyInTreeArgs& args);
struct BlinkingMonkeyArgs {
  int x1, x2, y1, y2, monkey, x, y;
  Slot anim_slot, hit_slot;
  int burst_key;
  Slot blink_slot;
};
void BlinkingMonkey(const BlinkingMonkeyArgs& args);
void FallingNut(int monkey, int nut, Slot pause_slot, Slot count_slot, int pause_len, int per_series, int burst_key);
void FallingNutToFloor(int monkey, int nut, Slot pause_slot, Slot count_slot, int pause_len, int per_series,
                       int floor_y, int burst_key);
struct NutThrowingMonkeyArgs {
  int monkey, nut;
  Slot pause_slot, count_slot, dir_slot, face_slot;
  int pause_len, per_series, split_x, burst_key;
};
void NutThrowingMonkey(const NutThrowingMonkeyArgs& args);
struct NutThrowingMonkeyToFloorArgs {
  int monkey, nut;
  Slot pause_slot, count_slot, dir_slot, face_slot;
  int pause_len, per_series, split_x, floor_y, burst_key;
};
void NutThrowingMonkeyToFloor(const NutThrowingMonkeyToFloorArgs& args);
struct SidewaysNutMonkeyArgs {
  int monkey, nut;
  Slot pause_slot, count_slot, dir_slot, face_slot;
  int pause_len, per_series, to_right, ignored;
};
void SidewaysNutMonkey(const SidewaysNutMonkeyArgs& args);
struct PiranhaPairArgs {
  int x1, x2, y1, y2, fish1, fish2, x, y;
  Slot dir_slot, counter_slot, hit_slot;
  int bite, left_x, right_x, period;
};
void PiranhaPair(const PiranhaPairArgs& args);
struct WallCreatureArgs {
  int x1, x2, y1, y2, body, head, third, x, y;
  Slot hit_slot, state_slot;
  int ignored, pause, wait, burst1, burst2;
};
void WallCreatureRight(const WallCreatureArgs& args);
void WallCreatureLeft(const WallCreatureArgs& args);
struct BoxOctopusArgs {
  int x1, x2, y1, y2, octopus, x, y, box_left, box_top, box_right, box_bottom;
  Slot xdir_slot, ydir_slot, hit_slot;
  int burst_key, dx, dy, w, a;
};
void BoxOctopus(const BoxOctopusArgs& args);
struct SineOctopusArgs {
  int x1, x2, y1, y2, octopus, x, base_y, left_x, right_x;
  Slot xdir_slot, phase_slot, hit_slot;
  int burst_key, dx, t, table_slot, period;
};
void SineOctopus(const SineOctopusArgs& args);
struct OctopusRespawnArgs {
  int octopus;
  Slot rise_slot, xdir_slot, ydir_slot, hit_slot;
  int delay, x, y, w, a;
};
void OctopusRespawn(const OctopusRespawnArgs& args);
void RisingArrow(int arrow, int x, int y, int trigger_x, int trigger_y, Slot slot, int hold, int pause);

// ---- part-1 mechanisms ----
void ClimbSequence();
void SinkingGate(int column, int row, int step, int sheet0, int block0, int sheet1, int block1, int sheet2, int block2);
void MovingPlatform(int x1, int x2, int key1, int key2, Slot dir_slot, Slot pause_slot, int left_x, int y, int right_x);
struct RisingDoorPairArgs {
  int x1, x2, y1, y2, door, top1, top2, x, y, arrow1, arrow2, arrow3, arrow4, side;
  Slot state_slot;
  int ignored;
};
void RisingDoorPair(const RisingDoorPairArgs& args);
void TileField4x4(int column, int row, int sheet, int base);
void BlinkingTileField(int x1, int x2, int y1, int y2, int column, int row, Slot cycle_slot, Slot flash_slot);
void PushCaptainGroup(int door_index);
void OpenWhalePassage();
int BlockCentreX(int column);
int BlockCentreY(int row);
struct HiddenExtraWallArgs {
  int x1, x2, y1, y2, kind, extra_x, extra_y, column, row, sheet, block, burst_key;
  Slot state_slot, hit_slot;
  int spot_x, spot_y, hits_needed;
};
void HiddenExtraWall(const HiddenExtraWallArgs& args);
void ExtraHopOutBounce(int kind, int floor_y, Slot slot, int dx, int fall_only);

// ---- part-1 hazards ----
struct PopUpCreatureArgs {
  int x1, x2, y1, y2, creature, x, y;
  Slot hit_slot, state_slot;
  int ignored, pause, wait, burst1, burst2;
};
void PopUpCreature(const PopUpCreatureArgs& args);
struct MorayFromFloorArgs {
  int x1, x2, y1, y2, body, head, x, y, top_y;
  Slot rise_slot, leave_slot, count_slot;
  int per_series;
};
void MorayFromFloor(const MorayFromFloorArgs& args);
void FallingArrow(int arrow, int x, int y, int floor_y, Slot state_slot, int trigger_x, int trigger_y, int burst_key);
struct WhaleArgs {
  int front, middle, tail;
  int start_x, start_y, top_y, bomb_top_y, bomb_left_x;
  Slot cycle_slot, phase_slot, hit_slot, anim_slot, wait_slot, timer_slot;
  int pause;
  int burst1, burst2, burst3;
  int bombs[5];
  int bomb_burst_base;
  int bomb_interval, bomb_floor_y, drop_limit_x;
  int spout, spout_burst, spout_y, spout_left_x;
};
// The whale of the second route; the zone and the four unread values are
// not taken.
void Whale(const WhaleArgs& w);

// ---- teleporters ----
// One frame of a teleporter sprite (32x32, the TELE images): created when
// missing (returns kTeleCreated), else animated; a touch with StartDelay -1
// starts the delay (kTeleStarted), a touch with StartDelay -2 answers
// kTeleJump: the caller sets its values and calls Level5TeleportJump.
enum Level5TeleResult { kTeleIdle = 0, kTeleCreated = 1, kTeleStarted = 2, kTeleJump = 3 };
int Level5Teleporter(int key, int x, int y);
// TeleportHero with the level's origin and the nine view values.
void Level5TeleportJump(const int (&view)[9]);
// The zones of part 1, after the water and air rule of its frame.
void Level5Part1Zones();

// What level 5's object routines share: their state slots by name and the
// sprite helpers by key (an absent key reads 0 and changes nothing), with
// sprites made from the level's named images. Only the files of
// src/levels/level5 include this header.
namespace level5kit {

using bykey::Move;
using bykey::Touches;
using bykey::X;
using bykey::Y;

// Clip row 0 (rows drawn from the top) or 1 (rows left from the other side).
inline int& Clip(int key, int which = 0) { return SpriteField(SpriteClipRow, FindSprite(key), which); }
inline int& Field(int (&field)[kSpriteEntries], int key) { return SpriteField(field, FindSprite(key)); }
// A sprite of a named image with its second image (350 slots on); an
// unknown name makes none.
inline void Create(const char* image, int key, int width, int height, int x, int y, int targetable = 0) {
  const int slot = Level5Slot(image);
  if (slot >= 0) bykey::CreateFromSlot(slot, key, width, height, x, y, targetable);
}
// The same without a second image.
inline void CreateSingle(const char* image, int key, int width, int height, int x, int y, int targetable = 0) {
  const int slot = Level5Slot(image);
  if (slot >= 0) CreateSprite(ImageSlots[slot], nullptr, key, width, height, x, y, targetable);
}
// The named image pair given to a sprite.
inline void Show(int key, const char* image) {
  const int slot = Level5Slot(image);
  if (slot >= 0) ShowSlot(key, slot);
}

}  // namespace level5kit

// The object routines of level 5's second part (the shore and cliffs, the
// caves, the destructible wall, the bottle machine and the ground
// creatures) and the per-frame steps of its script. Every routine keeps its
// state in the script slots (Slot) it is given; zones are given as
// left x, right x, top y, bottom y (the object zone rule of ZoneOf).
// Only the files of src/levels/level5 and their tests include this header.
// ---- hazards ----
struct BalloonShooterArgs {
  int x1, x2, y1, y2, balloon, x, y, shot, ignored;
  Slot state_slot, rise_slot, cleared_slot, count_slot;
  int pause, interval;
};
void BalloonShooter(const BalloonShooterArgs& args);
// The part-2 shells 7007..7018 and 7219..7221 meeting the crabs 7000..7004.
void ShellHitTest(Slot s0, Slot s1, Slot s2, Slot s3, Slot s4);
struct GirderPairArgs {
  int x1, x2, y1, y2, g1, g2, p1, p2, x, y;
  Slot counter_slot;
  int rest, b1, b2;
};
void GirderPair(const GirderPairArgs& args);
struct FlyingBeamArgs {
  int x1, x2, y1, y2, key, x, y;
  Slot state_slot, push_slot;
  int pause, push_length, burst;
};
void FlyingBeam(const FlyingBeamArgs& args);
void ForcedScrollLeft(Slot push_slot, int steps);
struct LeapingKrakenArgs {
  int x1, x2, y1, y2, key;
  Slot state_slot, timer_slot, count_slot;
  int short_pause, long_pause, jumps, x, start_y, top_y;
};
void LeapingKraken(const LeapingKrakenArgs& args);
void RollingRock(int x1, int x2, int y1, int y2, int key, Slot state_slot, Slot step_slot, int pause, int start_x);
void RockHop(int x1, int y1, int x2, int y2, Slot step_slot, int key);
void FireJetRow(int x1, int x2, int first_key, int column, int row, Slot counter_slot, int burn, int rest);
void FireJetRowLeft(int x1, int x2, int first_key, int column, int row, Slot counter_slot, int burn, int rest);
// table 0 reads "LAV_FLUG" (80 steps), 1 "LAV_FL2" (40 steps).
struct LavaBallArgs {
  int x1, x2, y1, y2;
  Slot counter_slot;
  int x, y, key, pause, dx, burst, table;
};
void LavaBall(const LavaBallArgs& args);
void ExtraHopArc(int kind, Slot counter_slot, int floor_y, int dx);
// The crab of the lower shore that throws its three shells when the hero
// comes against it (state 0 walking, 1 burst, 2 shells flying, -1 done).
struct CrabThrowsShellsArgs {
  int x1, x2, y1, y2, crab, x, y, shell1, shell2, shell3, dx1, dy1, dx2, dy2, dx3, dy3;
  Slot state_slot, step_slot, dir_slot, hop_slot;
  int burst_key, left_x, right_x, hop_right_x, hop_left_x;
};
void CrabThrowsShells(const CrabThrowsShellsArgs& args);

// ---- creature groups ----
struct GoblinTrioArgs {
  int x1, x2, y1, y2;
  int keys[3][3];  // body, hand, arm per goblin
  int home[3][2];
  int chase_x1, chase_y1, chase_x2, chase_y2;
  int min_x, min_y, max_x, max_y;
  Slot tick_slot;
  Slot dir_slots[3][2];
  Slot cooldown_slots[3];
  Slot shot_dir_slots[3];
  Slot hit_slots[3];
  int shots[3], bursts[3], explosions[3];
};
void GoblinTrio(const GoblinTrioArgs& a);
// The two goblin groups of the cliffs.
extern const GoblinTrioArgs Level5Goblins[2];
void GoblinArm(int body, int hand, int arm, int tick, int x, int y);
void MoveSpriteTriple(int a, int b, int c, int dx, int dy);
struct JellyfishTrioArgs {
  int x1, x2, y1, y2;
  int keys[3][2];  // left and right half
  int home[3][2];
  int chase_x1, chase_y1, chase_x2, chase_y2;
  int min_x, min_y, max_x, max_y;
  Slot tick_slot;
  Slot dir_slots[3][2];
  Slot dash_slots[3];
  Slot shot_state_slots[3];
  Slot hit_slots[3];
  int shots[3], bursts[3], explosions[3];
  int shot_pause;
};
void JellyfishTrio(const JellyfishTrioArgs& a);
// The three jellyfish groups over the cave water.
extern const JellyfishTrioArgs Level5Jellyfish[3];
void JellyfishHalves(int left, int right, int tick, int x, int y);
void MoveSpritePair(int a, int b, int dx, int dy);
struct PiranhaPathEntry {
  int x, y, fine;
};
constexpr int kPiranhaPathLength = 299;
// Built from its run-length form when the program is compiled.
extern const std::array<PiranhaPathEntry, kPiranhaPathLength> PiranhaPath;
struct PiranhaSchoolArgs {
  int x1, x2, y1, y2, k1, k2, k3, k4, k5, k6;
  Slot counter_slot;
  int pause;
};
void PiranhaSchool(const PiranhaSchoolArgs& args);

// ---- ground creatures ----
void RmCreatureParts(int x, int y, int k0, int frame, int depth);
void RsCreatureParts(int x, int y, int k0, int frame, int depth);
struct CaptureHeroArgs {
  int x1, x2, y1, y2;
  Slot phase_slot, toggle_slot, captured_slot;
  int x, y, k0, pause, view_line;
};
void CaptureHero(const CaptureHeroArgs& args);
struct RsMonsterArgs {
  int x1, x2, y1, y2;
  Slot pause_slot, shot_slot, captured_slot, saved_y_slot, saved_x_slot, hit_slot;
  int x, y, k0, shot_pause;
  int shots[3];
  int height_line, speed_line;
  int bursts[3];
  int explosions[7];
  int hits;
};
void RsMonster(const RsMonsterArgs& a);
// The RM creature of the third part: it rises in 60 frames, fires three
// shots a cycle that drift toward the hero's height, grabs him, and sinks
// after more hits than the limit (with bursts; the silent one without).
struct RmMonsterArgs {
  int x1, x2, y1, y2;
  Slot spare_slot, shot_slot, grab_slot, target_y_slot, target_x_slot, hit_slot, rise_slot;
  int x, y, k0, pause;
  int shots[3];
  int reference_y, speed_x;
  int shot_bursts[3];
  int explosions[7];
  int hit_limit;
};
void RmMonster(const RmMonsterArgs& a);
void SilentRmMonster(const RmMonsterArgs& a);
// The two RS creatures of the ground (the second only once the first dies).
extern const RsMonsterArgs Level5RsCreatures[2];

// ---- mines and projectiles ----
int HeroAtSprite(int key);
struct SplinterMineArgs {
  int x1, x2, y1, y2, mine, s1, s2, s3, s4, x, y;
  Slot state_slot;
  int explosion, b1, b2, b3, b4;
};
void SplinterMine(const SplinterMineArgs& args);
void ChainMine(int x1, int x2, int y1, int y2, int mine, int s1, int s2, int s3, int s4, int x, int y, Slot state_slot,
               int explosion);
int SplinterHitsMine(int mine, int s1, int s2, int s3, int s4);
void MineChain();
void StraightDart(int x1, int x2, int y1, int y2, int key, int x0, int y0, int x1_end, int y1_end, Slot slot, int pause,
                  int burst);
struct ProjectileVolleyArgs {
  int x1, x2, y1, y2, k1, k2, x, y, limit_x, dx;
  Slot slot;
  int volleys, pause, b1, b2;
};
void ProjectileVolley(const ProjectileVolleyArgs& args);
struct FanShooterArgs {
  int x1, x2, y1, y2;
  Slot watched_slot, own_slot;
  int x, y, f1, f2, f3, limit_x1, limit_y1, limit_x2, limit_x3, limit_y3, b1, b2, b3;
};
void FanShooter(const FanShooterArgs& args);
struct RisingArrowZoneArgs {
  int x1, x2, y1, y2, arrow, x, y, trigger_x, trigger_y;
  Slot slot;
  int hold, pause;
};
void RisingArrowZone(const RisingArrowZoneArgs& args);
struct DescendingArrowArgs {
  int x1, x2, y1, y2, arrow, x, y, trigger_x, trigger_y;
  Slot slot;
  int hidden, out;
};
void DescendingArrow(const DescendingArrowArgs& args);

// ---- block mechanisms ----
struct BottleMachineArgs {
  int x1, x2, y1, y2;
  Slot cycle_slot, freeze_slot, flight_slot, toggle_slot, hit_slot;
  int burst, ignored;
};
void BottleMachine(const BottleMachineArgs& args);
struct BlockPair {
  int sheet, tile;
};
void BlockColumnGauge(int column, int row, int k, const BlockPair (&pairs)[4]);
void BlockRowFlip(int column, int row, Slot slot);
void BlockColumnFlip(int column, int row, Slot slot);
void WallSwitch();
void BlinkThenBurst(int key, const std::uint8_t* image, int x, int y, Slot slot, int explosion);
void ChargeTrio();
// The key gauge of the piranha water: started by a carried key (extra 15),
// which it uses up.
void Level5KeyGauge();
// The destructible wall's step of the part-2 script.
void Level5WallStep();

// ---- the script ----
// The steps of the part-2 placement list, in order (after the water and air
// rule and the switch back to part 1).
void Level5Part2Steps();

// Small sprite helpers of the part-2 routines, by key; an absent key reads 0
// and changes nothing.
namespace level5p2 {
using level5kit::Clip;
using level5kit::Create;
using level5kit::CreateSingle;
using level5kit::Field;
using level5kit::Show;
// The four splinters of a mine or a wall cell: pictures, start offsets from
// the corner and their flight (units, lines per frame).
inline constexpr const char* kSplinterImages[4] = {"M-SPL1", "M-SPL2", "M-SPL3", "M-SPL4"};
inline constexpr int kSplinterStart[4][2] = {{3, 2}, {14, 3}, {0, 14}, {14, 14}};
inline constexpr int kSplinterMove[4][2] = {{-4, -2}, {4, -2}, {-4, 2}, {4, 2}};
}  // namespace level5p2

// The object routines of level 5's third part that its script calls with
// literal arguments: the fish swarms, the X creatures and the morays. Every
// routine keeps its state in the script slots (Slot) it is given; the
// zones are given as left x, right x, top y, bottom y (the object zone rule
// of ZoneOf). Image arguments are level-5 image slots (their second
// images 350 slots on); -1 as a second image means none. Only the files of
// src/levels/level5 and their tests include this header.
// The swarm's y at wave step n (counted from 1): y0 - FISK-SIN[(n - 1) mod 80].
int FishWaveY(int y0, int step);

// ---- fish swarms ----
// The arena swarm; its hit counter is ScriptSlots[kArenaSwarmHits] (the hit slot given).
struct FishSwarmBossArgs {
  int x1, x2, y1, y2, leader, f1, f2, f3, f4;
  Slot leader_step, s1, s2, s3, s4, hit_slot;
  int x, y, pause, e1, e2, e3, e4, e5;
};
void FishSwarmBoss(const FishSwarmBossArgs& args);
void SineFollower(Slot leader_step, Slot own_step, int key, int image, int image2, int width, int height,
                  int drawn_height, int pause, int x, int y, int start);
// The piranha pool's swarm. The two values after the five explosion keys
// are the keys of the bursts of followers 5 and 6.
struct BigFishSwarmArgs {
  int x1, x2, y1, y2, leader, f1, f2, f3, f4, f5, f6;
  Slot leader_step, s1, s2, s3, s4, s5, s6, hit_slot, h1, h2, h3, h4, h5, h6;
  int x, y, pause, e1, e2, e3, e4, e5, e6, e7;
};
void BigFishSwarm(const BigFishSwarmArgs& args);
void SwarmFollower(Slot leader_step, Slot own_step, int key, int image, int image2, int width, int height,
                   int drawn_height, int pause, int x, int y, int start, Slot own_hit);

// ---- X creatures ----
struct XCreatureArgs {
  int x1, x2, y1, y2, left, right, x, y, shot;
  Slot state_slot, shot_slot, hit_slot;
  int aim_y, shot_burst, b1, b2, b3, b4, b5;
};
void XCreature(const XCreatureArgs& args);
// The shot direction slot holds 0 (flying left) or 1 (flying right).
struct ChasingXCreatureArgs {
  int x1, x2, y1, y2, left, right, x, y, shot;
  Slot state_slot, shot_slot, hit_slot, dir_slot, wave_slot, shot_dir_slot;
  int shot_burst, b1, b2, b3, b4, b5;
};
void ChasingXCreature(const ChasingXCreatureArgs& args);

// ---- morays ----
struct MorayFromHoleArgs {
  int x1, x2, y1, y2, head, tail, x, start_y, top_y;
  Slot state_slot, leave_slot, cycle_slot, delay_slot, hit_slot;
  int cycles, b1, b2, b3, trigger_x;
};
void MorayFromHole(const MorayFromHoleArgs& args);
// The tail leads on the way down; start y is the upper end, bottom y the
// lower one.
struct MorayFromCeilingArgs {
  int x1, x2, y1, y2, tail, head, x, start_y, bottom_y;
  Slot state_slot, leave_slot, cycle_slot, delay_slot, hit_slot;
  int cycles, b1, b2, b3, trigger_x;
};
void MorayFromCeiling(const MorayFromCeilingArgs& args);

// ---- crushers, piranhas, gauge column, colour fade, hopping extras ----
struct HorizontalCrusherArgs {
  int x1, x2, y1, y2, left_jaw, left_rest, right_jaw, right_rest, x, y;
  Slot counter_slot;
  int wait;
};
void HorizontalCrusher(const HorizontalCrusherArgs& args);
struct VerticalCrusherArgs {
  int x1, x2, y1, y2, upper_jaw, upper_rest, lower_jaw, lower_rest, x, y;
  Slot counter_slot;
  int wait;
};
void VerticalCrusher(const VerticalCrusherArgs& args);
struct PatrollingPiranhaArgs {
  int x1, x2, y1, y2, key, right_x, y, left_x;
  Slot lives_slot, dir_slot, appear_slot, hit_slot;
  int pause, lives, speed, hits_per_life, explosion;
};
void PatrollingPiranha(const PatrollingPiranhaArgs& args);
// The hunter fish of extra 30 against the pool's piranhas 7628..7632.
void PiranhaHunter(int trigger_x, int key, Slot target_slot);
// Step 0..2 fills the three cells (column, row..row + 2) from the top;
// the drain empties them from the bottom. Other steps change nothing.
void TileGauge(int column, int row, int step, int sheet0, int block0, int sheet1, int block1, int sheet2, int block2);
void TileGaugeDrain(int column, int row, int step);
// Fades palette entries 48..255 to black within the call, one shown step a
// retrace.
void FadeOutLevelColours();
// The placed extra of the kind hops out of its spot and lands on floor y.
void ExtraHopOut(int kind, int floor_y, Slot slot, int drift);
void ExtraHopOutShort(int kind, Slot slot, int floor_y, int drift);
void ExtraHopOutLong(int kind, Slot slot, int floor_y, int drift);

// ---- small hazards ----
// Bombs i = 1..3 drop where the swimmer's x is drop x i; each bursts below
// its floor y or at the hero.
struct BombDropperSwimmerArgs {
  int x1, x2, y1, y2, key, x, y, left, right, bomb1, bomb2, bomb3, burst1, burst2, burst3;
  Slot dir_slot, pause_slot;
  int drop_x1, floor_y1, drop_x2, floor_y2, drop_x3, floor_y3;
};
void BombDropperSwimmer(const BombDropperSwimmerArgs& args);
// BoxOctopus's nineteen arguments, then where it grows out of the ground.
struct EmergingOctopusArgs {
  int x1, x2, y1, y2, key, x, y, left, top, right, bottom;
  Slot xdir_slot, ydir_slot, hit_slot;
  int burst, dx, dy, start_xdir, start_ydir, emerge_x, emerge_y;
  Slot emerge_slot;
};
void EmergingOctopus(const EmergingOctopusArgs& args);
// A gate slot of -1 keeps a pausing pair off.
struct RisingLightningArgs {
  int x1, x2, y1, y2, a, b, x, y, top_y;
  Slot state_slot;
  int pause, burst_a, burst_b;
  Slot gate_slot;
};
void RisingLightning(const RisingLightningArgs& args);
// State 1 (set by the shot hook): the mine explodes; 2: the splinters fly.
void MineSplinters(int s1, int s2, int s3, int s4, int x, int y, int burst1, int burst2, Slot state_slot);

// The path of the follower: three legs of (x, y, fine x).
struct PathPoint {
  int x, y, fine;
};
struct Level5PathLeg {
  const PathPoint* points;
  int count;
};
extern const Level5PathLeg Level5Part3Path[3];
// Leg 1 waits at counter 0 for mine 1, leg 2 at 51 for mine 2, leg 3 at 80
// for mine 3; from 115 the sprite sinks away. x and y are not used.
void PathFollower(Slot mine1, Slot mine2, Slot mine3, int key, int x, int y, Slot counter_slot);

// ---- the end room (part 4) ----
// The arrow row over the arena: two arrows at a time drop and return; the
// count slot counts the drops.
void ArrowRow(Slot a_slot, Slot a_timer, Slot b_slot, Slot b_timer, Slot count_slot);
// The end room's steps after the water and air rule: mines, extras, octopuses, the
// bomb, the swim into the arena, the arrows and the end octopus. False when
// the frame ends early (no death check then).
bool Level5EndFight();

// ---- the third part's script ----
// The part's frame after its water rule and the way back to part 2: the
// scroll steps, the charges and the zones, in order.
void Level5Part3Steps();
// Zones of the third part's east end (part3_rooms.cpp), run by its script.
namespace level5p3 {
void GaugeRoom();
void CrusherHallAndPool();
void SwarmSpot();
void RsCreaturesAndGate();
void TeleporterToTheEndRoom();
}  // namespace level5p3
