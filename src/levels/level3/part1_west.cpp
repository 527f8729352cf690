// The west rooms of the house's first part: the start room with its ferry,
// the low passage that lowers the jump, the signal block, and the guards'
// hall with its two guards, the passage they open and the lowered monster.
#include "engine/blocks.h"
#include "engine/extras.h"
#include "engine/game_state.h"
#include "engine/sprites.h"
#include "levels/level3/level3_private.h"
#include "platform/controls.h"

namespace {

// The low passage's jump: entries (index, normal, lowered) of the 24-step jump.
struct JumpEntry {
  int index, normal, lowered;
};
// In both columns the values sum to zero (324 + 324 - 324 - 324 + 216 - 216); the lowered values
// are two thirds of 324 and half of 216.
constexpr JumpEntry kLowJump[] = {{2, 324, 216},    {3, 324, 216}, {20, -324, -216},
                                  {21, -324, -216}, {8, 216, 108}, {15, -216, -108}};

// Only the six listed JumpProfile entries change; the flag slot records which table is in place.
void SetLowJump(bool lowered) {
  for (const JumpEntry& j : kLowJump) JumpProfile[j.index] = lowered ? j.lowered : j.normal;
  S(kLowJumpOn) = lowered ? 1 : 0;
}

void LowCeilingJump() {
  const int x = EdgeXAbsPos, y = EdgeYAbsPos;
  // The low jump is switched on only while the default profile length is in use, so another
  // profile is not overwritten.
  const bool normal_jump = JumpProfileLength == kDefaultJumpProfileLength;
  // Entry needs view x 480..570 and y 1115..1355; exit comes outside that x range, from y 1356, or
  // at y 1113 or less with the default profile, so y 1114 changes nothing either way.
  if (S(kLowJumpOn) == 0) {
    if (x >= 480 && x <= 570 && y >= 1115 && y <= 1355 && normal_jump) SetLowJump(true);
  } else if (S(kLowJumpOn) == 1) {
    if (x <= 479 || x >= 571 || y >= 1356 || (y <= 1113 && normal_jump)) SetLowJump(false);
  }
}

void SignalBlock() {
  int& n = S(kWestSignalCycle);
  // The block cycles while V(kLairDoneVar) is 0; once it changes, a running cycle still counts on
  // to 0, where tile 201 is set, and then stops. Period 31: 0, 1, ..., 30, 0.
  if (!(V(kLairDoneVar) == 0 || n > 0)) return;
  n += 1;
  if (n > 30) n = 0;
  if (n == 0) ReplaceBlock(22, 71, 3, 201);
  if (n == 15) ReplaceBlock(22, 71, 0, 88);
}

void Passage() {
  // After the deal the column slides on frames 1, 6, 11, 16 and 21 (steps 0..4); at 22 the state
  // goes to -1, which ends these calls, and the passage var is set.
  if (!(S(kGuardsDeal) == 1 && S(kPassageState) >= 0)) return;
  int& n = S(kPassageCounter);
  n += 1;
  if (n % 5 == 1)
    SlideBlockColumn4({.column = 74,
                       .row = 74,
                       .step = (n - 1) / 5,
                       .s0 = 3,
                       .t0 = 0,
                       .s1 = 3,
                       .t1 = 20,
                       .s2 = 3,
                       .t2 = 0,
                       .s3 = 3,
                       .t3 = 20});
  if (n == 22) {
    S(kPassageState) = -1;
    V(kGuardPassageOpenVar) = 1;
  }
}

}  // namespace

void Part1WestFirstZones() {
  const int x = EdgeXAbsPos, y = EdgeYAbsPos;
  if (y <= 1117) ColoursOn(0);
  else ColoursOff();
  if (x <= 799) {
    if (x <= 390 && y <= 1119) ColoursOn(0);
    else if (x <= 390 && y >= 1120 && y <= 1122) ColoursOff();
    FerryPlatform(0, 1200, 6000, kWestFerryDir, kWestFerryWait, 300, 1212, 432);
    // The ferry sprite is put on layer 1 every frame after FerryPlatform has run.
    SpriteField(SpriteLayer, FindSprite(6000)) = 1;
  }
  LowCeilingJump();
  SignalBlock();
}

void Part1HallSideFlags() {
  const int x = EdgeXAbsPos;
  // Inside 477..574 the side flag is 0 with colours on; in 472..475 and 576..580 it becomes 1; at
  // 476, 575 and elsewhere it keeps its value.
  if (x >= 477 && x <= 574) {
    SideWallColours = 0;
    ColoursOn(0);
  } else if ((x >= 472 && x <= 475) || (x >= 576 && x <= 580)) {
    SideWallColours = 1;
  }
}

void Part1GuardsHall() {
  const int x = EdgeXAbsPos, y = EdgeYAbsPos;
  if (x >= 577 && x <= 629 && y <= 1199 && S(kGuardsDeal) == 0) {
    if (x >= 583 && JoyX < StickRightEdge) StandLow();
    ColoursOff();
    SideWallColours = 1;
    if (ExtraNotCarried(29) == 1 && S(kGuardAPage) >= 0 && V(kGateOpenVar) == 0) TalkGuardA();
    else if (ExtraNotCarried(29) == 0 && S(kGuardBPage) >= 0) TalkGuardB();
  }
  PlaceExtraInXRange(500, 1000, 7, 828, 1212, kGuardExtra7Taken);
  PlaceExtraInXRange(500, 1000, 5, 840, 1212, kGuardExtra5Taken);
  Passage();
  // The lowered monster runs only after the deal, from view x 581, until its done slot is set.
  if (x >= 581 && S(kLoweredMonsterDone) == 0 && S(kGuardsDeal) == 1)
    LoweredMonster({.key_a = 6056,
                    .key_b = 6057,
                    .view_x = EdgeXAbsPos,
                    .state_slot = kLoweredMonsterState,
                    .walk_slot = kLoweredMonsterWalk,
                    .hits_slot = kLoweredMonsterHits,
                    .limit_x = 1314,
                    .stop_x = 780,
                    .floor_y = 1201,
                    .pause = 50,
                    .burst_key = 200,
                    .fragment1 = 6068,
                    .fragment2 = 6069,
                    .fragment3 = 6070,
                    .trigger_x = 731});
}
