// The object routines of level 5 that the part scripts call with literal
// arguments: the shore and sea creatures (also used by parts 2 to 4), the
// part-1 mechanisms and hazards, and the teleporter step. Every routine keeps
// its state in the ScriptSlots whose numbers it is given. Zones are given as
// left x, right x, top y, bottom y (the object zone rule of ZoneOf in
// levels/common/zone.h). Only the files of src/levels/level5 and their tests include
// this header.
#pragma once

// The level-5 image slot of an image file name ("KREBS_1"); -1 when unknown.
int Level5Slot(const char* name);

// ---- shore and sea creatures ----
struct CrabPart1Args {
  int x1, x2, y1, y2, crab, x, y, shell1, shell2, shell3, dx1, dy1, dx2, dy2, dx3, dy3, state_slot, anim_slot,
      burst_key;
};
void CrabPart1(const CrabPart1Args& args);
void CrabPatrol(int crab, int left_x, int right_x, int dir_slot);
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
void ShellsHitCrabs(int state_a, int state_b, int state_c);
struct MonkeyInTreeArgs {
  int x1, x2, y1, y2, monkey, x, y, anim_slot, hit_slot, burst_key;
};
void MonkeyInTree(const MonkeyInTreeArgs& args);
struct BlinkingMonkeyArgs {
  int x1, x2, y1, y2, monkey, x, y, anim_slot, hit_slot, burst_key, blink_slot;
};
void BlinkingMonkey(const BlinkingMonkeyArgs& args);
void FallingNut(int monkey, int nut, int pause_slot, int count_slot, int pause_len, int per_series, int burst_key);
void FallingNutToFloor(int monkey, int nut, int pause_slot, int count_slot, int pause_len, int per_series,
                       int floor_y, int burst_key);
struct NutThrowingMonkeyArgs {
  int monkey, nut, pause_slot, count_slot, dir_slot, face_slot, pause_len, per_series, split_x, burst_key;
};
void NutThrowingMonkey(const NutThrowingMonkeyArgs& args);
struct NutThrowingMonkeyToFloorArgs {
  int monkey, nut, pause_slot, count_slot, dir_slot, face_slot, pause_len, per_series, split_x, floor_y, burst_key;
};
void NutThrowingMonkeyToFloor(const NutThrowingMonkeyToFloorArgs& args);
struct SidewaysNutMonkeyArgs {
  int monkey, nut, pause_slot, count_slot, dir_slot, face_slot, pause_len, per_series, to_right, ignored;
};
void SidewaysNutMonkey(const SidewaysNutMonkeyArgs& args);
struct PiranhaPairArgs {
  int x1, x2, y1, y2, fish1, fish2, x, y, dir_slot, counter_slot, hit_slot, bite, left_x, right_x, period;
};
void PiranhaPair(const PiranhaPairArgs& args);
struct WallCreatureArgs {
  int x1, x2, y1, y2, body, head, third, x, y, hit_slot, state_slot, ignored, pause, wait, burst1, burst2;
};
void WallCreatureRight(const WallCreatureArgs& args);
void WallCreatureLeft(const WallCreatureArgs& args);
struct BoxOctopusArgs {
  int x1, x2, y1, y2, octopus, x, y, box_left, box_top, box_right, box_bottom, xdir_slot, ydir_slot, hit_slot,
      burst_key, dx, dy, w, a;
};
void BoxOctopus(const BoxOctopusArgs& args);
struct SineOctopusArgs {
  int x1, x2, y1, y2, octopus, x, base_y, left_x, right_x, xdir_slot, phase_slot, hit_slot, burst_key, dx, t,
      table_slot, period;
};
void SineOctopus(const SineOctopusArgs& args);
struct OctopusRespawnArgs {
  int octopus, rise_slot, xdir_slot, ydir_slot, hit_slot, delay, x, y, w, a;
};
void OctopusRespawn(const OctopusRespawnArgs& args);
void RisingArrow(int arrow, int x, int y, int trigger_x, int trigger_y, int slot, int hold, int pause);

// ---- part-1 mechanisms ----
void ClimbSequence();
void SinkingGate(int column, int row, int step, int sheet0, int block0, int sheet1, int block1, int sheet2,
                 int block2);
void MovingPlatform(int x1, int x2, int key1, int key2, int dir_slot, int pause_slot, int left_x, int y,
                    int right_x);
struct RisingDoorPairArgs {
  int x1, x2, y1, y2, door, top1, top2, x, y, arrow1, arrow2, arrow3, arrow4, side, state_slot, ignored;
};
void RisingDoorPair(const RisingDoorPairArgs& args);
void TileField4x4(int column, int row, int sheet, int base);
void BlinkingTileField(int x1, int x2, int y1, int y2, int column, int row, int cycle_slot, int flash_slot);
void PushCaptainGroup(int door_index);
void OpenWhalePassage();
int BlockCentreX(int column);
int BlockCentreY(int row);
struct HiddenExtraWallArgs {
  int x1, x2, y1, y2, kind, extra_x, extra_y, column, row, sheet, block, burst_key, state_slot, hit_slot, spot_x,
      spot_y, hits_needed;
};
void HiddenExtraWall(const HiddenExtraWallArgs& args);
void ExtraHopOutBounce(int kind, int floor_y, int slot, int dx, int fall_only);

// ---- part-1 hazards ----
struct PopUpCreatureArgs {
  int x1, x2, y1, y2, creature, x, y, hit_slot, state_slot, ignored, pause, wait, burst1, burst2;
};
void PopUpCreature(const PopUpCreatureArgs& args);
struct MorayFromFloorArgs {
  int x1, x2, y1, y2, body, head, x, y, top_y, rise_slot, leave_slot, count_slot, per_series;
};
void MorayFromFloor(const MorayFromFloorArgs& args);
void FallingArrow(int arrow, int x, int y, int floor_y, int state_slot, int trigger_x, int trigger_y, int burst_key);
struct WhaleArgs {
  int front, middle, tail;
  int start_x, start_y, top_y, bomb_top_y, bomb_left_x;
  int cycle_slot, phase_slot, hit_slot, anim_slot, wait_slot, timer_slot;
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
