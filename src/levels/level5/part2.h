// The object routines of level 5's second part (the shore and cliffs, the
// caves, the destructible wall, the bottle machine and the ground
// creatures) and the per-frame steps of its script. Every routine keeps its
// state in the ScriptSlots whose numbers it is given; zones are given as
// left x, right x, top y, bottom y (the object zone rule of ZoneOf).
// Only the files of src/levels/level5 and their tests include this header.
#pragma once
#include "levels/level5/object_kit.h"
#include <array>
#include <cstdint>

#include "engine/game_state.h"
#include "engine/sprites.h"
#include "levels/common/sprite_keys.h"
#include "levels/common/zone.h"
#include "levels/level5/level5_part1.h"

// ---- hazards ----
struct BalloonShooterArgs {
  int x1, x2, y1, y2, balloon, x, y, shot, ignored, state_slot, rise_slot, cleared_slot, count_slot, pause, interval;
};
void BalloonShooter(const BalloonShooterArgs& args);
// The part-2 shells 7007..7018 and 7219..7221 meeting the crabs 7000..7004.
void ShellHitTest(int s0, int s1, int s2, int s3, int s4);
struct GirderPairArgs {
  int x1, x2, y1, y2, g1, g2, p1, p2, x, y, counter_slot, rest, b1, b2;
};
void GirderPair(const GirderPairArgs& args);
struct FlyingBeamArgs {
  int x1, x2, y1, y2, key, x, y, state_slot, push_slot, pause, push_length, burst;
};
void FlyingBeam(const FlyingBeamArgs& args);
void ForcedScrollLeft(int push_slot, int steps);
struct LeapingKrakenArgs {
  int x1, x2, y1, y2, key, state_slot, timer_slot, count_slot, short_pause, long_pause, jumps, x, start_y, top_y;
};
void LeapingKraken(const LeapingKrakenArgs& args);
void RollingRock(int x1, int x2, int y1, int y2, int key, int state_slot, int step_slot, int pause, int start_x);
void RockHop(int x1, int y1, int x2, int y2, int step_slot, int key);
void FireJetRow(int x1, int x2, int first_key, int column, int row, int counter_slot, int burn, int rest);
void FireJetRowLeft(int x1, int x2, int first_key, int column, int row, int counter_slot, int burn, int rest);
// table 0 reads "LAV_FLUG" (80 steps), 1 "LAV_FL2" (40 steps).
struct LavaBallArgs {
  int x1, x2, y1, y2, counter_slot, x, y, key, pause, dx, burst, table;
};
void LavaBall(const LavaBallArgs& args);
void ExtraHopArc(int kind, int counter_slot, int floor_y, int dx);
// The crab of the lower shore that throws its three shells when the hero
// comes against it (state 0 walking, 1 burst, 2 shells flying, -1 done).
struct CrabThrowsShellsArgs {
  int x1, x2, y1, y2, crab, x, y, shell1, shell2, shell3, dx1, dy1, dx2, dy2, dx3, dy3, state_slot, step_slot,
      dir_slot, hop_slot, burst_key, left_x, right_x, hop_right_x, hop_left_x;
};
void CrabThrowsShells(const CrabThrowsShellsArgs& args);

// ---- creature groups ----
struct GoblinTrioArgs {
  int x1, x2, y1, y2;
  int keys[3][3];  // body, hand, arm per goblin
  int home[3][2];
  int chase_x1, chase_y1, chase_x2, chase_y2;
  int min_x, min_y, max_x, max_y;
  int tick_slot;
  int dir_slots[3][2];
  int cooldown_slots[3];
  int shot_dir_slots[3];
  int hit_slots[3];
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
  int tick_slot;
  int dir_slots[3][2];
  int dash_slots[3];
  int shot_state_slots[3];
  int hit_slots[3];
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
  int x1, x2, y1, y2, k1, k2, k3, k4, k5, k6, counter_slot, pause;
};
void PiranhaSchool(const PiranhaSchoolArgs& args);

// ---- ground creatures ----
void RmCreatureParts(int x, int y, int k0, int frame, int depth);
void RsCreatureParts(int x, int y, int k0, int frame, int depth);
struct CaptureHeroArgs {
  int x1, x2, y1, y2, phase_slot, toggle_slot, captured_slot, x, y, k0, pause, view_line;
};
void CaptureHero(const CaptureHeroArgs& args);
struct RsMonsterArgs {
  int x1, x2, y1, y2;
  int pause_slot, shot_slot, captured_slot, saved_y_slot, saved_x_slot, hit_slot;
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
  int spare_slot, shot_slot, grab_slot, target_y_slot, target_x_slot, hit_slot, rise_slot;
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
  int x1, x2, y1, y2, mine, s1, s2, s3, s4, x, y, state_slot, explosion, b1, b2, b3, b4;
};
void SplinterMine(const SplinterMineArgs& args);
void ChainMine(int x1, int x2, int y1, int y2, int mine, int s1, int s2, int s3, int s4, int x, int y, int state_slot,
               int explosion);
int SplinterHitsMine(int mine, int s1, int s2, int s3, int s4);
void MineChain();
void StraightDart(int x1, int x2, int y1, int y2, int key, int x0, int y0, int x1_end, int y1_end, int slot, int pause,
                  int burst);
struct ProjectileVolleyArgs {
  int x1, x2, y1, y2, k1, k2, x, y, limit_x, dx, slot, volleys, pause, b1, b2;
};
void ProjectileVolley(const ProjectileVolleyArgs& args);
struct FanShooterArgs {
  int x1, x2, y1, y2, watched_slot, own_slot, x, y, f1, f2, f3, limit_x1, limit_y1, limit_x2, limit_x3, limit_y3, b1,
      b2, b3;
};
void FanShooter(const FanShooterArgs& args);
struct RisingArrowZoneArgs {
  int x1, x2, y1, y2, arrow, x, y, trigger_x, trigger_y, slot, hold, pause;
};
void RisingArrowZone(const RisingArrowZoneArgs& args);
struct DescendingArrowArgs {
  int x1, x2, y1, y2, arrow, x, y, trigger_x, trigger_y, slot, hidden, out;
};
void DescendingArrow(const DescendingArrowArgs& args);

// ---- block mechanisms ----
struct BottleMachineArgs {
  int x1, x2, y1, y2, cycle_slot, freeze_slot, flight_slot, toggle_slot, hit_slot, burst, ignored;
};
void BottleMachine(const BottleMachineArgs& args);
struct BlockPair {
  int sheet, tile;
};
void BlockColumnGauge(int column, int row, int k, const BlockPair (&pairs)[4]);
void BlockRowFlip(int column, int row, int slot);
void BlockColumnFlip(int column, int row, int slot);
void WallSwitch();
void BlinkThenBurst(int key, const std::uint8_t* image, int x, int y, int slot, int explosion);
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
