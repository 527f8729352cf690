// The object routines of level 5's third part that its script calls with
// literal arguments: the fish swarms, the X creatures and the morays. Every
// routine keeps its state in the ScriptSlots whose numbers it is given; the
// zones are given as left x, right x, top y, bottom y (the object zone rule
// of ZoneOf). Image arguments are level-5 image slots (their second
// images 350 slots on); -1 as a second image means none. Only the files of
// src/levels/level5 and their tests include this header.
#pragma once

// The swarm's y at wave step n (counted from 1): y0 - FISK-SIN[(n - 1) mod 80].
int FishWaveY(int y0, int step);

// ---- fish swarms ----
// The arena swarm; its hit counter is ScriptSlots[kArenaSwarmHits] (the hit slot given).
struct FishSwarmBossArgs {
  int x1, x2, y1, y2, leader, f1, f2, f3, f4, leader_step, s1, s2, s3, s4, hit_slot, x, y, pause, e1, e2, e3, e4, e5;
};
void FishSwarmBoss(const FishSwarmBossArgs& args);
void SineFollower(int leader_step, int own_step, int key, int image, int image2, int width, int height,
                  int drawn_height, int pause, int x, int y, int start);
// The piranha pool's swarm. The two values after the five explosion keys
// are the keys of the bursts of followers 5 and 6.
struct BigFishSwarmArgs {
  int x1, x2, y1, y2, leader, f1, f2, f3, f4, f5, f6, leader_step, s1, s2, s3, s4, s5, s6, hit_slot, h1, h2, h3, h4,
      h5, h6, x, y, pause, e1, e2, e3, e4, e5, e6, e7;
};
void BigFishSwarm(const BigFishSwarmArgs& args);
void SwarmFollower(int leader_step, int own_step, int key, int image, int image2, int width, int height,
                   int drawn_height, int pause, int x, int y, int start, int own_hit);

// ---- X creatures ----
struct XCreatureArgs {
  int x1, x2, y1, y2, left, right, x, y, shot, state_slot, shot_slot, hit_slot, aim_y, shot_burst, b1, b2, b3, b4, b5;
};
void XCreature(const XCreatureArgs& args);
// The shot direction slot holds 0 (flying left) or 1 (flying right).
struct ChasingXCreatureArgs {
  int x1, x2, y1, y2, left, right, x, y, shot, state_slot, shot_slot, hit_slot, dir_slot, wave_slot, shot_dir_slot,
      shot_burst, b1, b2, b3, b4, b5;
};
void ChasingXCreature(const ChasingXCreatureArgs& args);

// ---- morays ----
struct MorayFromHoleArgs {
  int x1, x2, y1, y2, head, tail, x, start_y, top_y, state_slot, leave_slot, cycle_slot, delay_slot, hit_slot, cycles,
      b1, b2, b3, trigger_x;
};
void MorayFromHole(const MorayFromHoleArgs& args);
// The tail leads on the way down; start y is the upper end, bottom y the
// lower one.
struct MorayFromCeilingArgs {
  int x1, x2, y1, y2, tail, head, x, start_y, bottom_y, state_slot, leave_slot, cycle_slot, delay_slot, hit_slot,
      cycles, b1, b2, b3, trigger_x;
};
void MorayFromCeiling(const MorayFromCeilingArgs& args);

// ---- crushers, piranhas, gauge column, colour fade, hopping extras ----
struct HorizontalCrusherArgs {
  int x1, x2, y1, y2, left_jaw, left_rest, right_jaw, right_rest, x, y, counter_slot, wait;
};
void HorizontalCrusher(const HorizontalCrusherArgs& args);
struct VerticalCrusherArgs {
  int x1, x2, y1, y2, upper_jaw, upper_rest, lower_jaw, lower_rest, x, y, counter_slot, wait;
};
void VerticalCrusher(const VerticalCrusherArgs& args);
struct PatrollingPiranhaArgs {
  int x1, x2, y1, y2, key, right_x, y, left_x, lives_slot, dir_slot, appear_slot, hit_slot, pause, lives, speed,
      hits_per_life, explosion;
};
void PatrollingPiranha(const PatrollingPiranhaArgs& args);
// The hunter fish of extra 30 against the pool's piranhas 7628..7632.
void PiranhaHunter(int trigger_x, int key, int target_slot);
// Step 0..2 fills the three cells (column, row..row + 2) from the top;
// the drain empties them from the bottom. Other steps change nothing.
void TileGauge(int column, int row, int step, int sheet0, int block0, int sheet1, int block1, int sheet2,
               int block2);
void TileGaugeDrain(int column, int row, int step);
// Fades palette entries 48..255 to black within the call, one shown step a
// retrace.
void FadeOutLevelColours();
// The placed extra of the kind hops out of its spot and lands on floor y.
void ExtraHopOut(int kind, int floor_y, int slot, int drift);
void ExtraHopOutShort(int kind, int slot, int floor_y, int drift);
void ExtraHopOutLong(int kind, int slot, int floor_y, int drift);

// ---- small hazards ----
// Bombs i = 1..3 drop where the swimmer's x is drop x i; each bursts below
// its floor y or at the hero.
struct BombDropperSwimmerArgs {
  int x1, x2, y1, y2, key, x, y, left, right, bomb1, bomb2, bomb3, burst1, burst2, burst3, dir_slot, pause_slot,
      drop_x1, floor_y1, drop_x2, floor_y2, drop_x3, floor_y3;
};
void BombDropperSwimmer(const BombDropperSwimmerArgs& args);
// BoxOctopus's nineteen arguments, then where it grows out of the ground.
struct EmergingOctopusArgs {
  int x1, x2, y1, y2, key, x, y, left, top, right, bottom, xdir_slot, ydir_slot, hit_slot, burst, dx, dy, start_xdir,
      start_ydir, emerge_x, emerge_y, emerge_slot;
};
void EmergingOctopus(const EmergingOctopusArgs& args);
// A gate slot of -1 keeps a pausing pair off.
struct RisingLightningArgs {
  int x1, x2, y1, y2, a, b, x, y, top_y, state_slot, pause, burst_a, burst_b, gate_slot;
};
void RisingLightning(const RisingLightningArgs& args);
// State 1 (set by the shot hook): the mine explodes; 2: the splinters fly.
void MineSplinters(int s1, int s2, int s3, int s4, int x, int y, int burst1, int burst2, int state_slot);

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
void PathFollower(int mine1, int mine2, int mine3, int key, int x, int y, int counter_slot);

// ---- the end room (part 4) ----
// The arrow row over the arena: two arrows at a time drop and return; the
// count slot counts the drops.
void ArrowRow(int a_slot, int a_timer, int b_slot, int b_timer, int count_slot);
// The end room's steps after the water and air rule: mines, extras, octopuses, the
// bomb, the swim into the arena, the arrows and the end octopus. False when
// the frame ends early (no death check then).
bool Level5EndFight();

// ---- the third part's script ----
// The part's frame after its water rule and the way back to part 2: the
// scroll steps, the charges and the zones, in order.
void Level5Part3Steps();
