// The zones of the part-1 forest in the order the part-1 script runs them
// each frame: extras, lightning, rocks and runners, the pumpkin, mines,
// fire rows, stars, lifts, the mushroom, bobbers, the dragonflies and
// skulls, the teleporter and lava rooms, the scroll, the key door, the
// beetles and the approach to the rodent's arena.
#include <initializer_list>

#include "engine/extras.h"
#include "engine/game_state.h"
#include "engine/sprites.h"
#include "levels/common/lifts.h"
#include "levels/common/slots.h"
#include "levels/level4/level4_private.h"
#include "platform/controls.h"
#include "platform/loaders.h"

namespace {

// Used for both images of the lift over the morning stars.
constexpr int kLiftImage = 36;

// Zone 2: five bolts over the steps to rock 3, free-running with their own
// phases, or one chained wave when the formation says so.
void LightningRows() {
  // On the first run with formation 0, the five bolt clocks get staggered starts of 130, 170, 180,
  // 160 and 190. kLightningSet keeps this from repeating, and a chained formation leaves the
  // clocks as they are.
  if (S(kLightningSet) == 0 && V(kLightningFormationVar) == 0) {
    S(kLightningClockFirst) = 130;
    S(kLightningClockFirst + 1) = 170;
    S(kLightningClockFirst + 2) = 180;
    S(kLightningClockFirst + 3) = 160;
    S(kLightningClockFirst + 4) = 190;
    S(kLightningSet) = 1;
  }
  // All bolts share the gate slot and name the fifth clock as last_slot. next_slot links each
  // bolt's clock to a following one.
  const bool chained = V(kLightningFormationVar) != 0;
  LightningTrap({.x1 = 0,
                 .y1 = 0,
                 .x2 = 1000,
                 .y2 = 300,
                 .key = 1037,
                 .x = 296,
                 .y = 230,
                 .timer_slot = kLightningClockFirst,
                 .gate_slot = kLightningGate,
                 .next_slot = kLightningClockFirst + 1,
                 .last_slot = kLightningClockFirst + 4,
                 .first = 0,
                 .duration = 80});
  // When chained, 1038 links to 1039 and 1039 to 1040, giving 1037, 1038, 1039, 1040, 1041.
  // Otherwise 1039 is never run and 1038 links straight to clock +3.
  if (chained) {
    LightningTrap({.x1 = 0,
                   .y1 = 0,
                   .x2 = 1000,
                   .y2 = 300,
                   .key = 1038,
                   .x = 328,
                   .y = 214,
                   .timer_slot = kLightningClockFirst + 1,
                   .gate_slot = kLightningGate,
                   .next_slot = kLightningClockFirst + 2,
                   .last_slot = kLightningClockFirst + 4,
                   .first = 1,
                   .duration = 70});
    LightningTrap({.x1 = 0,
                   .y1 = 0,
                   .x2 = 1000,
                   .y2 = 300,
                   .key = 1039,
                   .x = 352,
                   .y = 198,
                   .timer_slot = kLightningClockFirst + 2,
                   .gate_slot = kLightningGate,
                   .next_slot = kLightningClockFirst + 3,
                   .last_slot = kLightningClockFirst + 4,
                   .first = 1,
                   .duration = 60});
  } else {
    LightningTrap({.x1 = 0,
                   .y1 = 0,
                   .x2 = 1000,
                   .y2 = 300,
                   .key = 1038,
                   .x = 328,
                   .y = 214,
                   .timer_slot = kLightningClockFirst + 1,
                   .gate_slot = kLightningGate,
                   .next_slot = kLightningClockFirst + 3,
                   .last_slot = kLightningClockFirst + 4,
                   .first = 1,
                   .duration = 70});
  }
  LightningTrap({.x1 = 0,
                 .y1 = 0,
                 .x2 = 1000,
                 .y2 = 300,
                 .key = 1040,
                 .x = 376,
                 .y = 182,
                 .timer_slot = kLightningClockFirst + 3,
                 .gate_slot = kLightningGate,
                 .next_slot = kLightningClockFirst + 4,
                 .last_slot = kLightningClockFirst + 4,
                 .first = 1,
                 .duration = 65});
  // kNoNextBolt ends the links at the fifth bolt.
  LightningTrap({.x1 = 0,
                 .y1 = 0,
                 .x2 = 1000,
                 .y2 = 300,
                 .key = 1041,
                 .x = 400,
                 .y = 166,
                 .timer_slot = kLightningClockFirst + 4,
                 .gate_slot = kLightningGate,
                 .next_slot = kNoNextBolt,
                 .last_slot = kLightningClockFirst + 4,
                 .first = 1,
                 .duration = 75});
}

// Each bomber has its own keys and its own block of nine slots. The second differs in its narrow X
// range and a bomb_x of 0.
void DragonfliesAndSkulls() {
  DragonflyBomber({.left = 3490,
                   .top = 50,
                   .right = 3940,
                   .bottom = 370,
                   .body = 1025,
                   .tail = 1026,
                   .wings = 1027,
                   .base_y = 172,
                   .crash_y = 252,
                   .bomb_x = 3652,
                   .bomb1 = 1028,
                   .bomb2 = 1029,
                   .bomb3 = 1030,
                   .explosion1 = 209,
                   .explosion2 = 210,
                   .explosion3 = 211,
                   .crash_explosion = 212,
                   .hit_slot = kBomberAFirst,
                   .pass_slot = kBomberAFirst + 1,
                   .side_slot = kBomberAFirst + 2,
                   .base_slot = kBomberAFirst + 3,
                   .phase_slot = kBomberAFirst + 4,
                   .count_slot = kBomberAFirst + 5,
                   .state_slot = kBomberAFirst + 6,
                   .rotor_slot = kBomberAFirst + 7,
                   .bomb_slot = kBomberAFirst + 8});
  DragonflyBomber({.left = 4108,
                   .top = 50,
                   .right = 4208,
                   .bottom = 370,
                   .body = 1031,
                   .tail = 1032,
                   .wings = 1033,
                   .base_y = 172,
                   .crash_y = 252,
                   .bomb_x = 0,
                   .bomb1 = 1034,
                   .bomb2 = 1035,
                   .bomb3 = 1036,
                   .explosion1 = 219,
                   .explosion2 = 220,
                   .explosion3 = 221,
                   .crash_explosion = 222,
                   .hit_slot = kBomberBFirst,
                   .pass_slot = kBomberBFirst + 1,
                   .side_slot = kBomberBFirst + 2,
                   .base_slot = kBomberBFirst + 3,
                   .phase_slot = kBomberBFirst + 4,
                   .count_slot = kBomberBFirst + 5,
                   .state_slot = kBomberBFirst + 6,
                   .rotor_slot = kBomberBFirst + 7,
                   .bomb_slot = kBomberBFirst + 8});
  // The pair is given the hover and direction slots of all four small skulls, so it shares those
  // slots with the SmallSkull calls below.
  SkullPair({.x1 = 3608,
             .y1 = 50,
             .x2 = 4208,
             .y2 = 400,
             .left_key = 1042,
             .right_key = 1043,
             .hit_slot = kEastSkullPairHits,
             .hover_slot = kEastSkullPairHits + 1,
             .direction_slot = kEastSkullPairHits + 2,
             .flash_slot = kEastSkullPairHits + 3,
             .left_x = 3804,
             .base_y = 294,
             .right_x = 3916,
             .burst_key = 229,
             .small_keys = {1044, 1045, 1046, 1047},
             .small_slots = {kEastSmallSkull1Hits + 1, kEastSmallSkull1Hits + 2, kEastSmallSkull2Hits + 1,
                             kEastSmallSkull2Hits + 2, kEastSmallSkull3Hits + 1, kEastSmallSkull3Hits + 2,
                             kEastSmallSkull4Hits + 1, kEastSmallSkull4Hits + 2}});
  // The small skulls run only once the pair's hit slot has gone negative. 1044 and 1045 move at
  // speed 2 and 1046 and 1047 at 1, all between x 3804 and 3924.
  if (S(kEastSkullPairHits) < 0) {
    SmallSkull({.x1 = 3608,
                .y1 = 50,
                .x2 = 4208,
                .y2 = 400,
                .key = 1044,
                .hit_slot = kEastSmallSkull1Hits,
                .hover_slot = kEastSmallSkull1Hits + 1,
                .direction_slot = kEastSmallSkull1Hits + 2,
                .flash_slot = kEastSmallSkull1Hits + 3,
                .left_x = 3804,
                .base_y = 310,
                .right_x = 3924,
                .burst_key = 231,
                .speed = 2});
    SmallSkull({.x1 = 3608,
                .y1 = 50,
                .x2 = 4208,
                .y2 = 400,
                .key = 1045,
                .hit_slot = kEastSmallSkull2Hits,
                .hover_slot = kEastSmallSkull2Hits + 1,
                .direction_slot = kEastSmallSkull2Hits + 2,
                .flash_slot = kEastSmallSkull2Hits + 3,
                .left_x = 3804,
                .base_y = 310,
                .right_x = 3924,
                .burst_key = 232,
                .speed = 2});
    SmallSkull({.x1 = 3608,
                .y1 = 50,
                .x2 = 4208,
                .y2 = 400,
                .key = 1046,
                .hit_slot = kEastSmallSkull3Hits,
                .hover_slot = kEastSmallSkull3Hits + 1,
                .direction_slot = kEastSmallSkull3Hits + 2,
                .flash_slot = kEastSmallSkull3Hits + 3,
                .left_x = 3804,
                .base_y = 310,
                .right_x = 3924,
                .burst_key = 233,
                .speed = 1});
    SmallSkull({.x1 = 3608,
                .y1 = 50,
                .x2 = 4208,
                .y2 = 400,
                .key = 1047,
                .hit_slot = kEastSmallSkull4Hits,
                .hover_slot = kEastSmallSkull4Hits + 1,
                .direction_slot = kEastSmallSkull4Hits + 2,
                .flash_slot = kEastSmallSkull4Hits + 3,
                .left_x = 3804,
                .base_y = 310,
                .right_x = 3924,
                .burst_key = 234,
                .speed = 1});
  }
}

// True while any of the three beetle state slots is nonzero. It lets BeetlesLeave run after the
// arena is entered.
bool BeetlesAwake() {
  return S(kBeetleStateFirst) != 0 || S(kBeetleStateFirst + 1) != 0 || S(kBeetleStateFirst + 2) != 0;
}

}  // namespace

// Returns 1 when SporeSpitter or Level4ArenaEntry does, which skips every later zone for that
// frame, and 0 otherwise. The bands below use X divided by SpeedFactor (a factor of 0 counts as
// 1), while the room functions read EdgeXAbsPos themselves.
int Level4Part1Zones() {
  const int X = EdgeXAbsPos / (SpeedFactor != 0 ? SpeedFactor : 1);
  const int Y = EdgeYAbsPos;
  Level4Extras();
  LightningRows();
  // Below X 1000, rock 3 and runner row A run. Past it, sprite 3 is killed in the strip 1001..1002
  // and row A's leave step runs every frame.
  if (X < 1000) {
    CrumblingRocks(kRock3);
    ScissorRunners(kRunnerRowA);
  } else {
    if (Between(X, 1001, 1002)) KillSprite(3);
    ScissorRunnersLeave(kRunnerRowA);
  }
  // The chain runs in 621..1029. Past 1030 its sprites 7..12 are killed and its clocks zeroed, and
  // setting kChainBoltsOff to -1 keeps this cleanup from repeating.
  if (Between(X, 621, 1029)) {
    LightningChain();
  } else if (X > 1030 && S(kChainBoltsOff) != -1) {
    S(kChainBoltsOff) = -1;
    for (int key = 7; key <= 12; ++key) KillSprite(key);
    for (int i = 0; i < kChainBoltClockCount; ++i) S(kChainBoltClockFirst + i) = 0;
  }
  if (Between(X, 901, 1599)) ScissorRunners(kRunnerRowB);
  else ScissorRunnersLeave(kRunnerRowB);
  // The spitter also runs outside its band while kSeedFlying is 1.
  if (Between(X, 1200, 1550) || S(kSeedFlying) == 1) PumpkinSpitter();
  else PumpkinSpitterLeave();
  // Mine row A needs the pumpkin dead and its own state below 5, as well as the band.
  if (S(kPumpkinDead) == 1 && S(kMineRowAState) < 5 && Between(X, 1201, 1699)) MineRows(kMineRowA);
  else MineRowsLeave(kMineRowA);
  // The wall cooldown is counted down before it is tested, so fire row 1 can start on the frame it
  // reaches 0. The row's bands run every frame regardless.
  if (S(kWallCooldownSlot) > 0) S(kWallCooldownSlot) -= 1;
  if (Between(X, 1501, 2149) && S(kWallCStage) == 3 && S(kWallCooldownSlot) == 0) FireSpitterRow(1);
  FireSpitterRowBands(1);
  if (Between(X, 1861, 2599)) {
    FlashPost7();
    MorningStars();
  }
  MorningStarsRemoval();
  if (Between(X, 2201, 2599))
    RunLift({.a = 2200,
             .b = 2600,
             .key1 = 38,
             .key2 = 39,
             .x = 2458,
             .y = 370,
             .c = kStarLiftClock,
             .p = 100,
             .s = 30,
             .image1 = kLiftImage,
             .image2 = kLiftImage});
  // The mushroom runs in its band until kMushroomDone, and anywhere while spores fly. A return of
  // 1 ends this frame's zones at once.
  if ((Between(X, 2350, 2750) && S(kMushroomDone) == 0) || S(kSporesFlying) == 1) {
    if (SporeSpitter() == 1) return 1;
  } else {
    SporeSpitterLeave();
  }
  if (Between(X, 2337, 2985)) {
    FireSpitterRow(2);
    FireSpitterRowBands(2);
  }
  if (Between(X, 2501, 3099)) Level4PitLifts();
  if (S(kMineRowBState) < 2 && X > 2876 && X < 3200) MineRows(kMineRowB);
  else MineRowsLeave(kMineRowB);
  if (Between(X, 3001, 3399)) SpikyBobbers();
  else SpikyBobbersLeave();
  // The bridge rocks run only above y 350; elsewhere their leave step runs.
  if (Between(X, 3201, 3799) && Y < 350) CrumblingRocks(kBridgeRocks);
  else CrumblingRocksLeave();
  // no_sphere means the cave is not yet visited, the sphere (extra 41) is not carried and the lift
  // switch is 0. Only then, and only in X 3351..4199, does the block at column 434, row 17 blink.
  const bool no_sphere = V(kCaveVisitedVar) == 0 && ExtraNotCarried(41) == 1 && S(kLiftSwitchSlot) == 0;
  Level4HintBlock(434, 17, kSphereHintCounter, Between(X, 3351, 4199) && no_sphere, 2, 22, 1, 144);
  DragonfliesAndSkulls();
  // The two rooms are split by Y: 251..369 for the teleporter room and 401..899 for the lava room.
  // Each Leave runs whenever its room does not, but acts only in its doorway strips.
  if (Between(X, 3482, 3999) && Between(Y, 251, 369)) Level4TeleporterRoom();
  else Level4TeleporterRoomLeave();
  if (Between(X, 3482, 4299) && Between(Y, 401, 899)) Level4LavaRoom();
  else Level4LavaRoomLeave();
  Level4LavaRoomRemovals();
  ScissorRunners(kRunnerRowC);  // its zone (X 3631..3999, Y up to 249) and removal are its own
  if (Between(X, 3717, 4335) && Y < 200) {
    FireSpitterRow(3);
    FireSpitterRowBands(3);
  }
  // Three spiky balls at x 4180, 4228 and 4276 share one area. They differ in their clock slot and
  // their last argument (40, 70, 60).
  SpikyBall(3000, 50, 4300, 300, 1048, 4180, 236, kSpikyBallClockFirst, 40);
  SpikyBall(3000, 50, 4300, 300, 1049, 4228, 236, kSpikyBallClockFirst + 1, 70);
  SpikyBall(3000, 50, 4300, 300, 1050, 4276, 236, kSpikyBallClockFirst + 2, 60);
  // The scroll, extra 23, is offered at 4339, 238 in X 3401..4599 until taken, and not at all once
  // the cave has been visited.
  if (S(kScrollTaken) == 0 && V(kCaveVisitedVar) == 0 && Between(X, 3401, 4599) && PlacedExtraGone(23) == 1)
    PlaceExtra(ExtraImages[23], 23, 4339, 238);
  if (S(kScrollReadSlot) > 0) Level4FoundScroll();
  // door_shut means the door is not yet open, the sphere is not carried, and the lift switch,
  // machine frames and kBackFromCave are all 0. BackToPartOne sets kBackFromCave to 1.
  const bool door_shut = S(kKeyDoor) != -1 && ExtraNotCarried(41) == 1 && S(kLiftSwitchSlot) == 0 &&
                         S(kMachineFrames) == 0 && S(kBackFromCave) == 0;
  Level4HintBlock(529, 14, kDoorHintCounter, Between(X, 4201, 4499) && door_shut, 2, 2, 1, 168);
  // The key door is polled at X 4348..4354 until open, and every frame once opening has started,
  // so its steps go on when the hero moves away.
  if ((Between(X, 4348, 4354) && S(kKeyDoor) != -1) || S(kKeyDoor) > 0) Level4KeyDoor();
  // Beetles run above y 200 in 4201..4999 until the arena is entered. BeetlesLeave runs in the
  // strips just outside that band, and after the arena is entered for as long as any beetle is
  // awake.
  if (Between(X, 4201, 4999) && Y < 200 && S(kArenaEntered) == 0) Beetles();
  else if (Between(X, 4181, 4199) || Between(X, 5001, 5019) || (S(kArenaEntered) != 0 && BeetlesAwake()))
    BeetlesLeave();
  // Near the arena and above y 200, the stick is forced to full right while SpriteViewLive is 1.
  if (X > 4972 && Y < 200 && SpriteViewLive == 1) {
    JoyX = StickRightFull;
    JoyY = StickUpEdge;
  }
  // Level4ArenaFrame runs only on frames where the entry check returns 0.
  if (Level4ArenaEntry() == 1) return 1;
  Level4ArenaFrame();
  return 0;
}
