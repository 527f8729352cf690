// The object routines of level 5's third part that its script calls with
// literal arguments: the fish swarms, the X creatures and the morays. Every
// routine keeps its state in the ScriptSlots whose numbers it is given; the
// zones are given as left x, right x, top y, bottom y (the object zone rule
// of Level6ZoneOf). Image arguments are level-5 image slots (their second
// images 350 slots on); -1 as a second image means none. Only the files of
// src/levels/level5 and their tests include this header.
#pragma once

// The swarm's y at wave step n (counted from 1): y0 - FISK-SIN[(n - 1) mod 80].
int FishWaveY(int y0, int step);

// ---- fish swarms ----
// The arena swarm; its hit counter is ScriptSlots[kArenaSwarmHits] (the hit slot given).
void FishSwarmBoss(int x1, int x2, int y1, int y2, int leader, int f1, int f2, int f3, int f4, int leader_step,
                   int s1, int s2, int s3, int s4, int hit_slot, int x, int y, int pause, int e1, int e2, int e3,
                   int e4, int e5);
void SineFollower(int leader_step, int own_step, int key, int image, int image2, int width, int height,
                  int drawn_height, int pause, int x, int y, int start);
// The piranha pool's swarm. The two values after the five explosion keys
// are the keys of the bursts of followers 5 and 6.
void BigFishSwarm(int x1, int x2, int y1, int y2, int leader, int f1, int f2, int f3, int f4, int f5, int f6,
                  int leader_step, int s1, int s2, int s3, int s4, int s5, int s6, int hit_slot, int h1, int h2,
                  int h3, int h4, int h5, int h6, int x, int y, int pause, int e1, int e2, int e3, int e4, int e5,
                  int e6, int e7);
void SwarmFollower(int leader_step, int own_step, int key, int image, int image2, int width, int height,
                   int drawn_height, int pause, int x, int y, int start, int own_hit);

// ---- X creatures ----
void XCreature(int x1, int x2, int y1, int y2, int left, int right, int x, int y, int shot, int state_slot,
               int shot_slot, int hit_slot, int aim_y, int shot_burst, int b1, int b2, int b3, int b4, int b5);
// The shot direction slot holds 0 (flying left) or 1 (flying right).
void ChasingXCreature(int x1, int x2, int y1, int y2, int left, int right, int x, int y, int shot, int state_slot,
                      int shot_slot, int hit_slot, int dir_slot, int wave_slot, int shot_dir_slot, int shot_burst,
                      int b1, int b2, int b3, int b4, int b5);

// ---- morays ----
void MorayFromHole(int x1, int x2, int y1, int y2, int head, int tail, int x, int start_y, int top_y, int state_slot,
                   int leave_slot, int cycle_slot, int delay_slot, int hit_slot, int cycles, int b1, int b2, int b3,
                   int trigger_x);
// The tail leads on the way down; start y is the upper end, bottom y the
// lower one.
void MorayFromCeiling(int x1, int x2, int y1, int y2, int tail, int head, int x, int start_y, int bottom_y,
                      int state_slot, int leave_slot, int cycle_slot, int delay_slot, int hit_slot, int cycles,
                      int b1, int b2, int b3, int trigger_x);

// ---- crushers, piranhas, gauge column, colour fade, hopping extras ----
void HorizontalCrusher(int x1, int x2, int y1, int y2, int left_jaw, int left_rest, int right_jaw, int right_rest,
                       int x, int y, int counter_slot, int wait);
void VerticalCrusher(int x1, int x2, int y1, int y2, int upper_jaw, int upper_rest, int lower_jaw, int lower_rest,
                     int x, int y, int counter_slot, int wait);
void PatrollingPiranha(int x1, int x2, int y1, int y2, int key, int right_x, int y, int left_x, int lives_slot,
                       int dir_slot, int appear_slot, int hit_slot, int pause, int lives, int speed,
                       int hits_per_life, int explosion);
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
void BombDropperSwimmer(int x1, int x2, int y1, int y2, int key, int x, int y, int left, int right, int bomb1,
                        int bomb2, int bomb3, int burst1, int burst2, int burst3, int dir_slot, int pause_slot,
                        int drop_x1, int floor_y1, int drop_x2, int floor_y2, int drop_x3, int floor_y3);
// BoxOctopus's nineteen arguments, then where it grows out of the ground.
void EmergingOctopus(int x1, int x2, int y1, int y2, int key, int x, int y, int left, int top, int right, int bottom,
                     int xdir_slot, int ydir_slot, int hit_slot, int burst, int dx, int dy, int start_xdir,
                     int start_ydir, int emerge_x, int emerge_y, int emerge_slot);
// A gate slot of -1 keeps a pausing pair off.
void RisingLightning(int x1, int x2, int y1, int y2, int a, int b, int x, int y, int top_y, int state_slot, int pause,
                     int burst_a, int burst_b, int gate_slot);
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
