// The routines of the house's second part: its script, the object routines
// it calls with literal arguments, the rat boss and the knight. Only the
// files of src/levels/level3 include this header.
#pragma once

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
void HopPlacedExtra(int kind, int slot, int floor_y);
struct RisingPairArgs {
  int key1, key2, trigger_x, trigger_y, x, y, pause_slot, phase_slot, hit_slot, pause, stop_x, burst_key,
      frame_slot;
};
void RisingPairWalkLeft(const RisingPairArgs& a);
void RisingPairWalkRight(const RisingPairArgs& a);
void DropFromSpot(int x1, int x2, int y1, int y2, int key, int slot, int pause, int armed, int spot);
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
void RatBossBob(int direction, int slot, int value);
void RatBossShots(int key, int aim_slot, int aim_y_slot, int pause);
void HopExtraFromRat(int kind, int slot, int target_x, int floor_y, int dx);

// ---- the knight and the rock ----
void KnightCarriesHero();
void TalkKnight();
void ShowRockText();
// A line of the two texts' pages (text 0 the knight, 1 the rock), or null.
const char* Part2TextLine(int text, int page, int line);
