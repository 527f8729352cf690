// The zones of the part-1 forest in the order the part-1 script runs them
// each frame: extras, lightning, rocks and runners, the pumpkin, mines,
// fire rows, stars, lifts, the mushroom, bobbers, the dragonflies and
// skulls, the teleporter and lava rooms, the scroll, the key door, the
// beetles and the approach to the rodent's arena.
#include <initializer_list>

#include "engine/extras.h"
#include "engine/game_state.h"
#include "engine/lifts.h"
#include "engine/sprites.h"
#include "levels/common/slots.h"
#include "levels/level4/level4_objects.h"
#include "levels/level4/level4_private.h"
#include "platform/controls.h"
#include "platform/loaders.h"

namespace {

// Zone 2: five bolts over the steps to rock 3, free-running with their own
// phases, or one chained wave when the formation says so.
void LightningRows() {
  if (S(447) == 0 && LevelVars[6] == 0) {
    S(441) = 130;
    S(442) = 170;
    S(443) = 180;
    S(444) = 160;
    S(445) = 190;
    S(447) = 1;
  }
  const bool chained = LevelVars[6] != 0;
  LightningTrap(0, 0, 1000, 300, 1037, 296, 230, 441, 446, 442, 445, 0, 80);
  if (chained) {
    LightningTrap(0, 0, 1000, 300, 1038, 328, 214, 442, 446, 443, 445, 1, 70);
    LightningTrap(0, 0, 1000, 300, 1039, 352, 198, 443, 446, 444, 445, 1, 60);
  } else {
    LightningTrap(0, 0, 1000, 300, 1038, 328, 214, 442, 446, 444, 445, 1, 70);
  }
  LightningTrap(0, 0, 1000, 300, 1040, 376, 182, 444, 446, 445, 445, 1, 65);
  LightningTrap(0, 0, 1000, 300, 1041, 400, 166, 445, 446, kNoNextBolt, 445, 1, 75);
}

void DragonfliesAndSkulls() {
  DragonflyBomber(3490, 50, 3940, 370, 1025, 1026, 1027, 172, 252, 3652, 1028, 1029, 1030, 209, 210, 211, 212, 405,
                  406, 407, 408, 409, 410, 411, 412, 413);
  DragonflyBomber(4108, 50, 4208, 370, 1031, 1032, 1033, 172, 252, 0, 1034, 1035, 1036, 219, 220, 221, 222, 414, 415,
                  416, 417, 418, 419, 420, 421, 422);
  SkullPair(3608, 50, 4208, 400, 1042, 1043, 448, 449, 450, 451, 3804, 294, 3916, 229, 1044, 1045, 1046, 1047, 453,
            454, 457, 458, 461, 462, 465, 466);
  if (S(448) < 0) {
    SmallSkull(3608, 50, 4208, 400, 1044, 452, 453, 454, 455, 3804, 310, 3924, 231, 2);
    SmallSkull(3608, 50, 4208, 400, 1045, 456, 457, 458, 459, 3804, 310, 3924, 232, 2);
    SmallSkull(3608, 50, 4208, 400, 1046, 460, 461, 462, 463, 3804, 310, 3924, 233, 1);
    SmallSkull(3608, 50, 4208, 400, 1047, 464, 465, 466, 467, 3804, 310, 3924, 234, 1);
  }
}

bool BeetlesAwake() { return S(94) != 0 || S(95) != 0 || S(96) != 0; }

}  // namespace

int Level4Part1Zones() {
  const int X = EdgeXAbsPos / (SpeedFactor != 0 ? SpeedFactor : 1);
  const int Y = EdgeYAbsPos;
  Level4Extras();
  LightningRows();
  if (X < 1000) {
    CrumblingRocks(kRock3);
    ScissorRunners(kRunnerRowA);
  } else {
    if (Between(X, 1001, 1002)) KillSprite(3);
    ScissorRunnersLeave(kRunnerRowA);
  }
  if (Between(X, 621, 1029)) {
    LightningChain();
  } else if (X > 1030 && S(21) != -1) {
    S(21) = -1;
    for (int key = 7; key <= 12; ++key) KillSprite(key);
    for (int slot = 9; slot <= 14; ++slot) S(slot) = 0;
  }
  if (Between(X, 901, 1599))
    ScissorRunners(kRunnerRowB);
  else
    ScissorRunnersLeave(kRunnerRowB);
  if (Between(X, 1200, 1550) || S(24) == 1)
    PumpkinSpitter();
  else
    PumpkinSpitterLeave();
  if (S(33) == 1 && S(34) < 5 && Between(X, 1201, 1699))
    MineRows(kMineRowA);
  else
    MineRowsLeave(kMineRowA);
  if (S(45) > 0) S(45) -= 1;
  if (Between(X, 1501, 2149) && S(44) == 3 && S(45) == 0) FireSpitterRow(1);
  FireSpitterRowBands(1);
  if (Between(X, 1861, 2599)) {
    FlashPost7();
    MorningStars();
  }
  MorningStarsRemoval();
  if (Between(X, 2201, 2599)) RunLift(2200, 2600, 38, 39, 2458, 370, 52, 100, 30, 36, 36);
  if ((Between(X, 2350, 2750) && S(55) == 0) || S(59) == 1) {
    if (SporeSpitter() == 1) return 1;
  } else {
    SporeSpitterLeave();
  }
  if (Between(X, 2337, 2985)) {
    FireSpitterRow(2);
    FireSpitterRowBands(2);
  }
  if (Between(X, 2501, 3099)) Level4PitLifts();
  if (S(67) < 2 && X > 2876 && X < 3200)
    MineRows(kMineRowB);
  else
    MineRowsLeave(kMineRowB);
  if (Between(X, 3001, 3399))
    SpikyBobbers();
  else
    SpikyBobbersLeave();
  if (Between(X, 3201, 3799) && Y < 350)
    CrumblingRocks(kBridgeRocks);
  else
    CrumblingRocksLeave();
  const bool no_sphere = LevelVars[0] == 0 && ExtraNotCarried(41) == 1 && S(277) == 0;
  Level4HintBlock(434, 17, 363, Between(X, 3351, 4199) && no_sphere, 2, 22, 1, 144);
  DragonfliesAndSkulls();
  if (Between(X, 3482, 3999) && Between(Y, 251, 369))
    Level4TeleporterRoom();
  else
    Level4TeleporterRoomLeave();
  if (Between(X, 3482, 4299) && Between(Y, 401, 899))
    Level4LavaRoom();
  else
    Level4LavaRoomLeave();
  Level4LavaRoomRemovals();
  ScissorRunners(kRunnerRowC);  // its zone (X 3631..3999, Y up to 249) and removal are its own
  if (Between(X, 3717, 4335) && Y < 200) {
    FireSpitterRow(3);
    FireSpitterRowBands(3);
  }
  SpikyBall(3000, 50, 4300, 300, 1048, 4180, 236, 468, 40);
  SpikyBall(3000, 50, 4300, 300, 1049, 4228, 236, 469, 70);
  SpikyBall(3000, 50, 4300, 300, 1050, 4276, 236, 470, 60);
  if (S(350) == 0 && LevelVars[0] == 0 && Between(X, 3401, 4599) && PlacedExtraGone(23) == 1)
    PlaceExtra(ExtraImages[23], 23, 4339, 238);
  if (S(354) > 0) Level4FoundScroll();
  const bool door_shut = S(345) != -1 && ExtraNotCarried(41) == 1 && S(277) == 0 && S(111) == 0 && S(378) == 0;
  Level4HintBlock(529, 14, 364, Between(X, 4201, 4499) && door_shut, 2, 2, 1, 168);
  if ((Between(X, 4348, 4354) && S(345) != -1) || S(345) > 0) Level4KeyDoor();
  if (Between(X, 4201, 4999) && Y < 200 && S(97) == 0)
    Beetles();
  else if (Between(X, 4181, 4199) || Between(X, 5001, 5019) || (S(97) != 0 && BeetlesAwake()))
    BeetlesLeave();
  if (X > 4972 && Y < 200 && SpriteViewLive == 1) {
    JoyX = StickRightFull;
    JoyY = StickUpEdge;
  }
  if (Level4ArenaEntry() == 1) return 1;
  Level4ArenaFrame();
  return 0;
}
