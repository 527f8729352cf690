// The object routines of level 5 that the part scripts call with literal
// arguments: the shore and sea creatures (also used by parts 2 to 4), the
// part-1 mechanisms and hazards, and the teleporter step. Every routine keeps
// its state in the ScriptSlots whose numbers it is given. Zones are given as
// left x, right x, top y, bottom y (the object zone rule of level 6's
// Level6ZoneOf). Only the files of src/levels/level5 and their tests include
// this header.
#pragma once

// The level-5 image slot of an image file name ("KREBS_1"); -1 when unknown.
int Level5Slot(const char* name);

// ---- shore and sea creatures ----
void CrabPart1(int x1, int x2, int y1, int y2, int crab, int x, int y, int shell1, int shell2, int shell3, int dx1,
               int dy1, int dx2, int dy2, int dx3, int dy3, int state_slot, int anim_slot, int burst_key);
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
void MonkeyInTree(int x1, int x2, int y1, int y2, int monkey, int x, int y, int anim_slot, int hit_slot,
                  int burst_key);
void BlinkingMonkey(int x1, int x2, int y1, int y2, int monkey, int x, int y, int anim_slot, int hit_slot,
                    int burst_key, int blink_slot);
void FallingNut(int monkey, int nut, int pause_slot, int count_slot, int pause_len, int per_series, int burst_key);
void FallingNutToFloor(int monkey, int nut, int pause_slot, int count_slot, int pause_len, int per_series,
                       int floor_y, int burst_key);
void NutThrowingMonkey(int monkey, int nut, int pause_slot, int count_slot, int dir_slot, int face_slot,
                       int pause_len, int per_series, int split_x, int burst_key);
void NutThrowingMonkeyToFloor(int monkey, int nut, int pause_slot, int count_slot, int dir_slot, int face_slot,
                              int pause_len, int per_series, int split_x, int floor_y, int burst_key);
void SidewaysNutMonkey(int monkey, int nut, int pause_slot, int count_slot, int dir_slot, int face_slot,
                       int pause_len, int per_series, int to_right, int ignored);
void PiranhaPair(int x1, int x2, int y1, int y2, int fish1, int fish2, int x, int y, int dir_slot, int counter_slot,
                 int hit_slot, int bite, int left_x, int right_x, int period);
void WallCreatureRight(int x1, int x2, int y1, int y2, int body, int head, int third, int x, int y, int hit_slot,
                       int state_slot, int ignored, int pause, int wait, int burst1, int burst2);
void WallCreatureLeft(int x1, int x2, int y1, int y2, int body, int head, int third, int x, int y, int hit_slot,
                      int state_slot, int ignored, int pause, int wait, int burst1, int burst2);
void BoxOctopus(int x1, int x2, int y1, int y2, int octopus, int x, int y, int box_left, int box_top, int box_right,
                int box_bottom, int xdir_slot, int ydir_slot, int hit_slot, int burst_key, int dx, int dy, int w,
                int a);
void SineOctopus(int x1, int x2, int y1, int y2, int octopus, int x, int base_y, int left_x, int right_x,
                 int xdir_slot, int phase_slot, int hit_slot, int burst_key, int dx, int t, int table_slot,
                 int period);
void OctopusRespawn(int octopus, int rise_slot, int xdir_slot, int ydir_slot, int hit_slot, int delay, int x, int y,
                    int w, int a);
void RisingArrow(int arrow, int x, int y, int trigger_x, int trigger_y, int slot, int hold, int pause);

// ---- part-1 mechanisms ----
void ClimbSequence();
void SinkingGate(int column, int row, int step, int sheet0, int block0, int sheet1, int block1, int sheet2,
                 int block2);
void MovingPlatform(int x1, int x2, int key1, int key2, int dir_slot, int pause_slot, int left_x, int y,
                    int right_x);
void RisingDoorPair(int x1, int x2, int y1, int y2, int door, int top1, int top2, int x, int y, int arrow1,
                    int arrow2, int arrow3, int arrow4, int side, int state_slot, int ignored);
void TileField4x4(int column, int row, int sheet, int base);
void BlinkingTileField(int x1, int x2, int y1, int y2, int column, int row, int cycle_slot, int flash_slot);
void PushCaptainGroup(int door_index);
void OpenWhalePassage();
int BlockCentreX(int column);
int BlockCentreY(int row);
void HiddenExtraWall(int x1, int x2, int y1, int y2, int kind, int extra_x, int extra_y, int column, int row,
                     int sheet, int block, int burst_key, int state_slot, int hit_slot, int spot_x, int spot_y,
                     int hits_needed);
void ExtraHopOutBounce(int kind, int floor_y, int slot, int dx, int fall_only);

// ---- part-1 hazards ----
void PopUpCreature(int x1, int x2, int y1, int y2, int creature, int x, int y, int hit_slot, int state_slot,
                   int ignored, int pause, int wait, int burst1, int burst2);
void MorayFromFloor(int x1, int x2, int y1, int y2, int body, int head, int x, int y, int top_y, int rise_slot,
                    int leave_slot, int count_slot, int per_series);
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
