// The script of the house's second part, run once per frame: from the
// chamber under the switch gate past the knight's gap, the rat's room, the
// lower room and its teleporter, the climb to the heavy rock, the weight and
// the lever, the falling objects, the shot spots and the doors, to the
// entry of the end room. The order of the zones matters: later ones
// override the colours, side flags and steering of earlier ones.
#include "engine/blocks.h"
#include "engine/enemy_bar.h"
#include "engine/energy_score.h"
#include "engine/extras.h"
#include "engine/game_state.h"
#include "engine/level_start.h"
#include "engine/overlay.h"
#include "engine/restart.h"
#include "engine/shots.h"
#include "engine/sprites.h"
#include "engine/trace.h"
#include "levels/common/arena_view.h"
#include "levels/common/slots.h"
#include "levels/common/view_place.h"
#include "levels/level3/level3.h"
#include "levels/level3/level3_private.h"
#include "platform/controls.h"
#include "platform/game_flags.h"
#include "platform/loaders.h"
#include "platform/palette.h"
#include "platform/sprite_draw.h"
#include "sound/channels.h"
#include "sound/timer_isr.h"

namespace {

// Sprite keys of the knight and his shield; EndOfTheRide kills both when the ride ends.
constexpr int kKnight = 6188;
constexpr int kShield = 6189;

// Both ends inclusive, on the view x.
bool XIn(int x1, int x2) { return EdgeXAbsPos >= x1 && EdgeXAbsPos <= x2; }

// The steering helpers overwrite the stick for the frame; only JumpRight uses StickUpFull.
void WalkRight() {
  JoyX = StickRightFull;
  JoyY = StickUpEdge;
}

void WalkLeft() {
  JoyX = StickLeftFull;
  JoyY = StickUpEdge;
}

void JumpRight() {
  JoyY = StickUpFull;
  JoyX = StickRightFull;
}

// Checked before PlayEffect so an effect already on a channel is not started again each frame.
bool EffectFree(int id) { return SampleChannel(id) == -1; }

// True when every key first..last is off screen; an empty range answers true.
bool AllOffScreen(int first, int last) {
  for (int k = first; k <= last; ++k)
    if (SpriteOffScreen(k) == 0) return false;
  return true;
}

// The shield lies under the hero's feet at this offset range from the view.
bool ShieldAt(int from, int to) {
  // False when the shield does not exist; the range counts from the view x, so ShieldAt(38, 76) at
  // view x 3600 accepts shield x 3638..3676.
  const int e = FindSprite(kShield);
  return e >= 0 && SpriteX[e] >= EdgeXAbsPos + from && SpriteX[e] <= EdgeXAbsPos + to;
}

void RatImagesAfterRestart() {
  // A rat set still marked loaded but not read is restored once outside the rat fight; clearing
  // RatSetLoaded keeps this from repeating.
  if (RatSetRead == 0 && RatSetLoaded == 1 && S(kRatWay) == 0) {
    RestoreRatSet();
    RatSetLoaded = 0;
  }
}

// The item that breaks the knight's curse, knocked out of the marked wall.
void CurseBreaker() {
  // State 0 or below is idle; 1 places the extra; then come the slide while slide is below 100,
  // the bounce while the bounce slot is 0 or more, and plain placement after that.
  int& state = S(kCurseBreakerSpot);
  int& slide = S(kCurseBreakerSlide);
  if (state <= 0) return;
  if (state == 1) {
    PlaceExtra(ExtraImages[28], 28, 2996, 1404);
    state = 2;
    slide = 1;
  } else if (slide < 100) {
    SlideExtraToSpot(28, 3012, 1436, 1, kCurseBreakerSlide);
    const int e = LyingExtraEntry(28);
    if (e < 0) return;
    // The slide counter stops at 12 during the fall; 100 marks the landing.
    if (slide < 12) slide += 1;
    MoveSpriteX(e, 1);
    // Two pixels a frame while at 1434 or above it: from 1404 it takes 16 steps to reach 1436, and
    // the 17th frame snaps to 1436 and sets slide 100.
    if (SpriteY[e] <= 1434) {
      SpriteY[e] += 2;
    } else {
      SpriteY[e] = 1436;
      slide = 100;
    }
  } else if (S(kCurseBreakerBounce) >= 0) {
    DropExtraBounce(28, 1436, kCurseBreakerBounce);
  } else {
    PlaceExtraInXRange(2800, 3550, 28, 3012, 1436, kCurseBreakerState);
  }
}

void ChamberDoor() {
  int& n = S(kChamberDoorCounter);
  // The door counts while not finished (n 0 or more) and either the view is at the door, the count
  // has started or kChamberDoorOpens is 1; it also needs extra 16 carried unless that flag is 1.
  if (!(n >= 0 && (ViewIn(2956, 3002, 1330, kOpen) || n > 0 || S(kChamberDoorOpens) == 1))) return;
  if (!(ExtraNotCarried(16) == 0 || S(kChamberDoorOpens) == 1)) return;
  n += 1;
  // One step each five frames: n 1, 6, 11, 16, 21, 26 give steps 0..5, with the sound only on the
  // first three (n below 12).
  if (n % 5 == 1) {
    SlideBlockColumn5({.column = 361,
                       .row = 87,
                       .step = (n - 1) / 5,
                       .s0 = 3,
                       .t0 = 163,
                       .s1 = 3,
                       .t1 = 21,
                       .s2 = 3,
                       .t2 = 21,
                       .s3 = 3,
                       .t3 = 21,
                       .s4 = 3,
                       .t4 = 21});
    if (EffectFree(40) && n < 12) PlayEffect(40, 1, 0, 64);
  }
  // At n 28 the counter and flag go to -1, which keeps both tests above false, and extra 16 is
  // removed.
  if (n > 27) {
    n = -1;
    S(kChamberDoorOpens) = -1;
    RemoveExtra(16);
  }
}

void HatchMonsters() {
  // The hatch monsters run while the view is in the chamber; once all three dead slots are below 0
  // the done slot stops these calls for good.
  if (!ViewIn(2800, 3550, 1301, kOpen) || S(kChamberHatchesDone) != 0) return;
  HatchMonster({.x1 = 2810,
                .x2 = 3390,
                .k1 = 6171,
                .k2 = 6156,
                .k3 = 6157,
                .k4 = 6158,
                .x = 3118,
                .y = 1341,
                .dead = kChamberHatch1Dead,
                .look = kChamberHatch1Look,
                .dir = kChamberHatch1Dir,
                .pause_slot = kChamberHatch1Pause,
                .hits = kChamberHatch1Hits,
                .column = 373,
                .row = 85,
                .down_sheet = 2,
                .down_tile = 120,
                .up_sheet = 3,
                .up_tile = 185,
                .wait = 20,
                .burst1 = 200,
                .burst2 = 201,
                .burst3 = 202,
                .shot_left = 3108,
                .spare = 1350,
                .shot_right = 3152,
                .shot_bottom = 1444,
                .shot_x = 3134,
                .shot_y = 1358,
                .shot_slot = kChamberHatch1Shot,
                .clear_slot = kChamberHatch1ShotClear,
                .shot_key = 6328,
                .shot_burst_key = 204});
  HatchMonster({.x1 = 2810,
                .x2 = 3490,
                .k1 = 6159,
                .k2 = 6160,
                .k3 = 6161,
                .k4 = 6162,
                .x = 3214,
                .y = 1341,
                .dead = kChamberHatch2Dead,
                .look = kChamberHatch2Look,
                .dir = kChamberHatch2Dir,
                .pause_slot = kChamberHatch2Pause,
                .hits = kChamberHatch2Hits,
                .column = 385,
                .row = 85,
                .down_sheet = 2,
                .down_tile = 120,
                .up_sheet = 3,
                .up_tile = 185,
                .wait = 20,
                .burst1 = 203,
                .burst2 = 204,
                .burst3 = 205,
                .shot_left = 3204,
                .spare = 1350,
                .shot_right = 3248,
                .shot_bottom = 1444,
                .shot_x = 3230,
                .shot_y = 1358,
                .shot_slot = kChamberHatch2Shot,
                .clear_slot = kChamberHatch2ShotClear,
                .shot_key = 6329,
                .shot_burst_key = 205});
  HatchMonster({.x1 = 2810,
                .x2 = 3550,
                .k1 = 6163,
                .k2 = 6164,
                .k3 = 6165,
                .k4 = 6166,
                .x = 3310,
                .y = 1341,
                .dead = kChamberHatch3Dead,
                .look = kChamberHatch3Look,
                .dir = kChamberHatch3Dir,
                .pause_slot = kChamberHatch3Pause,
                .hits = kChamberHatch3Hits,
                .column = 397,
                .row = 85,
                .down_sheet = 2,
                .down_tile = 120,
                .up_sheet = 3,
                .up_tile = 185,
                .wait = 20,
                .burst1 = 206,
                .burst2 = 207,
                .burst3 = 208,
                .shot_left = 3300,
                .spare = 1350,
                .shot_right = 3344,
                .shot_bottom = 1444,
                .shot_x = 3324,
                .shot_y = 1358,
                .shot_slot = kChamberHatch3Shot,
                .clear_slot = kChamberHatch3ShotClear,
                .shot_key = 6343,
                .shot_burst_key = 206});
  if (S(kChamberHatch1Dead) < 0 && S(kChamberHatch2Dead) < 0 && S(kChamberHatch3Dead) < 0) S(kChamberHatchesDone) = 1;
}

void EmittersBeforeTheRat() {
  // The emitters pause during the rat fight and run again after it.
  if (S(kRatWay) == 2 && S(kRatDone) != 1) return;
  // Once the rat room is entered, an emitter past 60 is held at 61, keeping it above the 60
  // EnterRatRoom waits for.
  if (S(kRatRoomEntered) == 1)
    for (Slot s = kEmitter1; s <= kEmitter4; s = s + 1)
      if (S(s) > 60) S(s) = 61;
  FireBurstDriftRight(2800, 3700, 6172, 409, 91, kEmitter1, 46, 2);
  FireBurstDriftRight(2800, 3700, 6176, 422, 91, kEmitter2, 46, 2);
  FireBurstDriftLeft(2800, 3700, 6180, 422, 91, kEmitter3, 46, 2);
  FireBurstDriftLeft(2800, 3700, 6184, 435, 91, kEmitter4, 46, 2);
  // Effect 3 stops in the corridor only when all emitter sprites and all shaft fire sprites
  // 6265..6272 are off screen.
  if (XIn(2801, 3699) && AllOffScreen(6172, 6187) && AllOffScreen(6265, 6272) && IsSamplePlaying(3) == 1) StopSample(3);
}

void EndOfTheRide() {
  const int k = FindSprite(kKnight);
  // Only before the rat, with the view at y 1315..1322, the shield 38..76 right of the view and
  // the knight alive past x 3596.
  if (!(S(kRatWay) == 0 && ViewIn(3200, kOpen, 1201, kOpen) && S(kRatDone) == 0 && ViewIn(-kOpen, kOpen, 1315, 1322) &&
        ShieldAt(38, 76) && k >= 0 && SpriteX[k] > 3596))
    return;
  const int kx = SpriteX[k], ky = SpriteY[k];
  if (EdgeYAbsPos <= 1319 && kx <= 3635) {
    Stand();
  } else if (kx <= 3839 && S(kRatWay) == 0) {
    JumpRight();
    S(kRatWay) = 1;
    SpawnExplosion(kx + 4, ky + 4, 201);
    SpawnExplosion(kx + 10, ky + 2, 202);
    KillSprite(kKnight);
    KillSprite(kShield);
  } else {
    Stand();
  }
}

void WalkIn() {
  // Without the ride, in 3570..3700 before the rat the hero walks right to 3586 and the rat way
  // becomes 1; skipped while the knight exists, the view is at 1318..1319 and the shield is 48..66
  // right of it.
  if (!XIn(3570, 3700) || S(kRatWay) != 0 || S(kRatDone) != 0) return;
  if (FindSprite(kKnight) >= 0 && ViewIn(-kOpen, kOpen, 1318, 1319) && ShieldAt(48, 66)) return;
  if (EdgeXAbsPos < 3586) WalkRight();
  else S(kRatWay) = 1;
}

void EnterRatRoom() {
  if (EdgeXAbsPos < 3586) {
    WalkRight();
    S(kRatRoomEntered) = 1;
    return;
  }
  // All four emitters must be past 60 before the fight starts; EmittersBeforeTheRat keeps them at
  // 61.
  const bool burnt_out = S(kEmitter1) > 60 && S(kEmitter2) > 60 && S(kEmitter3) > 60 && S(kEmitter4) > 60;
  if (!(CameraLead == 0 && HeroOnGround == 1 && NotJumping == 1 && EdgeYAbsPos >= 1344 && HeroShotCount == 0 &&
        burnt_out)) {
    Stand();
    return;
  }
  // Rat way 2 makes RatRoom call RatBoss; the set loads only if not loaded, and emitter sprites
  // 6172..6187 are killed.
  S(kRatWay) = 2;
  LockArenaView(3528);
  DriverStop80();
  if (RatSetLoaded == 0) LoadRatSet();
  RatSetLoaded = 1;
  ShowEnemyBar();
  for (int k = 6172; k <= 6187; ++k) KillSprite(k);
}

void RatRoom() {
  EmittersBeforeTheRat();
  if (ViewIn(3200, 3780, 1201, kOpen) && S(kRatWay) == 0 && S(kRatDone) == 0) KnightCarriesHero();
  EndOfTheRide();
  WalkIn();
  if (S(kRatWay) == 1 && S(kRatDone) == 0) EnterRatRoom();
  if (S(kRatWay) == 2 && S(kRatDone) == 0) RatBoss();
  // Extras 4 and 5 are put back while the room is in view and their slots are above 0; a view at y
  // 1248..1250 removes them.
  if (ViewIn(3401, 3799, 1251, kOpen)) {
    if (PlacedExtraGone(4) != 0 && S(kRatExtra4) > 0) PlaceExtra(ExtraImages[4], 4, 3664, 1437);
    if (PlacedExtraGone(5) != 0 && S(kRatExtra5) > 0) PlaceExtra(ExtraImages[5], 5, 3682, 1437);
  } else if (ViewIn(-kOpen, kOpen, 1248, 1250)) {
    RemovePlacedExtra(4);
    RemovePlacedExtra(5);
  }
  // The ferry 6209 appears only after the rat is done and its image set is no longer marked
  // loaded.
  if (ViewIn(3300, 3900, 1201, kOpen) && S(kRatDone) == 1 && RatSetLoaded == 0) {
    if (FindSprite(6209) < 0) CreateSprite(ImageSlots[9], ImageSlots[9 + 350], 6209, 32, 32, 3740, 1452, 0);
    FerryPlatform(3310, 3890, 6209, kPart2FerryADir, kPart2FerryAWait, 3698, 1452, 3740);
  }
}

void LowerRoom() {
  // A view at y 1390..1392 clears the four extras, teleporter 6126 and ferry 6334; outside the
  // room nothing else runs.
  if (!ViewIn(3751, 3949, 1401, kOpen)) {
    if (ViewIn(3751, kOpen, 1390, 1392)) {
      for (int kind : {33, 13, 6, 19}) RemovePlacedExtra(kind);
      KillSprite(6126);
      KillSprite(6334);
    }
    return;
  }
  PlaceExtraInXRange(3752, 3948, 33, 3870, 1676, kLowerRoomCapTaken);
  PlaceExtraInXRange(3752, 3948, 13, 3880, 1677, kLowerRoomEnergyTaken);
  PlaceExtraInXRange(3752, 3948, 6, 3892, 1677, kLowerRoomWeaponTaken);
  PlaceExtraInXRange(3752, 3948, 19, 3958, 1676, kLowerRoomGuardTaken);
  // The four extras go on layer 0 once kind 33 lies placed.
  if (LyingExtraEntry(33) >= 0)
    for (int kind : {33, 13, 6, 19}) SpriteField(SpriteLayer, LyingExtraEntry(kind)) = 0;
  ColoursOn(0);
  FerryPlatform(3752, 3948, 6334, kLowerRoomFerryDir, kLowerRoomFerryWait, 3900, 1677, 3942);
  if (EdgeYAbsPos >= 1619) ChangeEnergy(-200);
  if (FindSprite(6126) < 0) CreateSprite(ImageSlots[2], ImageSlots[2 + 350], 6126, 32, 32, 3976, 1663, 0);
  else AnimateSprite(6126, 2, 7, 2, 1, 0, 0);
  // While touching 6126: at -2 the hero is teleported and StartDelay becomes -1; at -1 effect 38
  // plays and it becomes 0.
  if (SpriteMissesHero(6126) == 0 && StartDelay == -2) {
    StartDelay = -1;
    DriverStop80();
    TeleportHero(kViewOrigin, -15, 3889, 1346, 10359, 153, 0, 1884, 0, 23004);
  } else if (SpriteMissesHero(6126) == 0 && StartDelay == -1) {
    StartDelay = 0;
    PlayEffect(38, 0, 0, 64);
  }
}

void EastOfTheRat() {
  // Two strips at y 1431..1445 cost 250 energy a frame: x 3787..3823 and 3892..3937.
  if (ViewIn(-kOpen, kOpen, 1431, 1445) && (XIn(3787, 3823) || XIn(3892, 3937))) ChangeEnergy(-250);
  RiseAndStrike(3600, 4500, 6335, 3982, 1503, 1373, kLowerRoomRiser1, 30);
  RiseAndStrike(3600, 4500, 6336, 3870, 1506, 1373, kLowerRoomRiser2, 40);
  if (ViewIn(3645, 4061, 1301, kOpen)) AnimatePart2Scenery();
  LowerRoom();
  // From x 3941 colour 13 and side flag 0 replace what LowerRoom set.
  if (EdgeXAbsPos >= 3941) {
    ColoursOn(13);
    SideWallColours = 0;
  }
  if (EdgeXAbsPos >= 3701) {
    FerryPlatform(3710, 4890, 6210, kPart2FerryBDir, kPart2FerryBWait, 3996, 1404, 4116);
    FerryPlatform(3710, 4890, 6211, kPart2FerryCDir, kPart2FerryCWait, 4020, 1292, 4108);
    AnimatedZoneTrap(3810, 4890, 80, 1600, 6212, 4116, 1404, 50, kPart2TrapFirst);
    AnimatedZoneTrap(3810, 4890, 80, 1600, 6213, 4108, 1324, 60, kPart2TrapFirst + 1);
    AnimatedZoneTrap(3810, 4890, 80, 1600, 6214, 4060, 1292, 55, kPart2TrapFirst + 2);
  }
}

void FlyerTrios() {
  // The room only counts once the rock text page is below 0.
  const bool room = ViewIn(3691, 3854, 930, 1075) && S(kRockTextPage) < 0;
  // The rider trio starts only while S(kWeight) is 0; its states start at run + 2, one slot later
  // than the other trios here.
  if (room && S(kRiderTrioRun) == 0 && S(kWeight) == 0) S(kRiderTrioRun) = 1;
  SineFlyerTrio({.k1 = 6083,
                 .k2 = 6084,
                 .k3 = 6313,
                 .k4 = 6314,
                 .k5 = 6315,
                 .k6 = 6316,
                 .run = kRiderTrioRun,
                 .side = 0,
                 .state1 = kRiderTrioRun + 2,
                 .state2 = kRiderTrioRun + 3,
                 .state3 = kRiderTrioRun + 4,
                 .look1 = kRiderTrioRun + 5,
                 .look2 = kRiderTrioRun + 6,
                 .look3 = kRiderTrioRun + 7,
                 .phase = kRiderTrioPhase,
                 .base_y = kRiderTrioBaseY,
                 .pause = 100});
  SineFlyerTrioCrash({.k1 = 6083,
                      .k2 = 6084,
                      .k3 = 6313,
                      .k4 = 6314,
                      .k5 = 6315,
                      .k6 = 6316,
                      .side = 0,
                      .run = kRiderTrioRun,
                      .state1 = kRiderTrioRun + 2,
                      .state2 = kRiderTrioRun + 3,
                      .state3 = kRiderTrioRun + 4,
                      .unused1 = kRiderTrioRun + 5,
                      .unused2 = kRiderTrioRun + 6,
                      .unused3 = kRiderTrioRun + 7,
                      .unused4 = kRiderTrioPhase,
                      .unused5 = kRiderTrioBaseY,
                      .unused6 = 10,
                      .crash_x = 3732,
                      .burst1 = 202,
                      .burst2 = 203,
                      .burst3 = 204});
  if (room && S(kLowerTrio3Run) == 0) S(kLowerTrio3Run) = 1;
  SineFlyerTrio({.k1 = 6447,
                 .k2 = 6448,
                 .k3 = 6449,
                 .k4 = 6450,
                 .k5 = 6451,
                 .k6 = 6452,
                 .run = kLowerTrio3Run,
                 .side = 1,
                 .state1 = kLowerTrio3Run + 1,
                 .state2 = kLowerTrio3Run + 2,
                 .state3 = kLowerTrio3Run + 3,
                 .look1 = kLowerTrio3Run + 4,
                 .look2 = kLowerTrio3Run + 5,
                 .look3 = kLowerTrio3Run + 6,
                 .phase = kLowerTrio3Run + 7,
                 .base_y = kLowerTrio3Run + 8,
                 .pause = 30});
  SineFlyerTrioCrash({.k1 = 6447,
                      .k2 = 6448,
                      .k3 = 6449,
                      .k4 = 6450,
                      .k5 = 6451,
                      .k6 = 6452,
                      .side = 1,
                      .run = kLowerTrio3Run,
                      .state1 = kLowerTrio3Run + 1,
                      .state2 = kLowerTrio3Run + 2,
                      .state3 = kLowerTrio3Run + 3,
                      .unused1 = kLowerTrio3Run + 4,
                      .unused2 = kLowerTrio3Run + 5,
                      .unused3 = kLowerTrio3Run + 6,
                      .unused4 = kLowerTrio3Run + 7,
                      .unused5 = kLowerTrio3Run + 8,
                      .unused6 = 12,
                      .crash_x = 4132,
                      .burst1 = 212,
                      .burst2 = 213,
                      .burst3 = 214});
  // The first lower trio also needs MaxShots above 2.
  if (MaxShots > 2 && room && S(kLowerTrio1Run) == 0) S(kLowerTrio1Run) = 1;
  SineFlyerTrio({.k1 = 6435,
                 .k2 = 6436,
                 .k3 = 6437,
                 .k4 = 6438,
                 .k5 = 6439,
                 .k6 = 6440,
                 .run = kLowerTrio1Run,
                 .side = 0,
                 .state1 = kLowerTrio1Run + 1,
                 .state2 = kLowerTrio1Run + 2,
                 .state3 = kLowerTrio1Run + 3,
                 .look1 = kLowerTrio1Run + 4,
                 .look2 = kLowerTrio1Run + 5,
                 .look3 = kLowerTrio1Run + 6,
                 .phase = kLowerTrio1Run + 7,
                 .base_y = kLowerTrio1Run + 8,
                 .pause = 30});
  SineFlyerTrioCrash({.k1 = 6435,
                      .k2 = 6436,
                      .k3 = 6437,
                      .k4 = 6438,
                      .k5 = 6439,
                      .k6 = 6440,
                      .side = 0,
                      .run = kLowerTrio1Run,
                      .state1 = kLowerTrio1Run + 1,
                      .state2 = kLowerTrio1Run + 2,
                      .state3 = kLowerTrio1Run + 3,
                      .unused1 = kLowerTrio1Run + 4,
                      .unused2 = kLowerTrio1Run + 5,
                      .unused3 = kLowerTrio1Run + 6,
                      .unused4 = kLowerTrio1Run + 7,
                      .unused5 = kLowerTrio1Run + 8,
                      .unused6 = 20,
                      .crash_x = 3732,
                      .burst1 = 206,
                      .burst2 = 207,
                      .burst3 = 208});
  // The second lower trio has its own trigger box at y 451..500.
  if (ViewIn(3781, 3879, 451, 500) && S(kLowerTrio2Run) == 0) S(kLowerTrio2Run) = 1;
  SineFlyerTrio({.k1 = 6441,
                 .k2 = 6442,
                 .k3 = 6443,
                 .k4 = 6444,
                 .k5 = 6445,
                 .k6 = 6446,
                 .run = kLowerTrio2Run,
                 .side = 1,
                 .state1 = kLowerTrio2Run + 1,
                 .state2 = kLowerTrio2Run + 2,
                 .state3 = kLowerTrio2Run + 3,
                 .look1 = kLowerTrio2Run + 4,
                 .look2 = kLowerTrio2Run + 5,
                 .look3 = kLowerTrio2Run + 6,
                 .phase = kLowerTrio2Run + 7,
                 .base_y = kLowerTrio2Run + 8,
                 .pause = 40});
  SineFlyerTrioCrash({.k1 = 6441,
                      .k2 = 6442,
                      .k3 = 6443,
                      .k4 = 6444,
                      .k5 = 6445,
                      .k6 = 6446,
                      .side = 1,
                      .run = kLowerTrio2Run,
                      .state1 = kLowerTrio2Run + 1,
                      .state2 = kLowerTrio2Run + 2,
                      .state3 = kLowerTrio2Run + 3,
                      .unused1 = kLowerTrio2Run + 4,
                      .unused2 = kLowerTrio2Run + 5,
                      .unused3 = kLowerTrio2Run + 6,
                      .unused4 = kLowerTrio2Run + 7,
                      .unused5 = kLowerTrio2Run + 8,
                      .unused6 = 10,
                      .crash_x = 4044,
                      .burst1 = 200,
                      .burst2 = 201,
                      .burst3 = 202});
}

void HeavyRock() {
  // Until extra 23 is taken it lies on layer 0 and TalkFrames is reset to 70 every frame.
  PlaceExtraInXRange(3600, 4000, 23, 3962, 1166, kRockExtraTaken);
  if (S(kRockExtraTaken) == 0 && LyingExtraEntry(23) >= 0) {
    SpriteLayer[LyingExtraEntry(23)] = 0;
    TalkFrames = 70;
  }
  // Once taken, the rock text runs while its page is 0 or more; with the page below 0 and
  // S(kWeight) 0 the trap block blinks; otherwise a blink left running is ended once, block 460,70
  // set to sheet 3 tile 0 and the cycle zeroed.
  if (S(kRockExtraTaken) == 1 && S(kRockTextPage) >= 0) {
    ShowRockText();
  } else if (S(kRockTextPage) < 0 && S(kWeight) == 0) {
    BlinkTrapBlock();
  } else if (S(kTrapBlockCycle) > 0) {
    ReplaceBlock(460, 70, 3, 0);
    S(kTrapBlockCycle) = 0;
  }
}

// Two sprite keys and the phase slot PairWalksInView reads.
struct Pair {
  int key1, key2;
  Slot phase_slot;
};

// The walking sound of monster pairs: on while one walks on screen.
bool PairWalksInView(const Pair* pairs, int count) {
  // Phase 3 with at least one key on screen counts; the first such pair ends the search.
  for (int i = 0; i < count; ++i)
    if (S(pairs[i].phase_slot) == 3 && (SpriteOffScreen(pairs[i].key1) == 0 || SpriteOffScreen(pairs[i].key2) == 0))
      return true;
  return false;
}

// Covers the lower pairs 6216..6223 and the upper pairs 6391..6400.
bool UpperPairsOffScreen() { return AllOffScreen(6216, 6223) && AllOffScreen(6391, 6400); }

void UpperFloor() {
  // Out of view, effect 42 stops only while the corridor close counter is not -1, because at -1
  // CorridorDoorAndPairs runs its pairs and can start effect 42.
  if (!ViewIn(3600, kOpen, -kOpen, 850)) {
    if (UpperPairsOffScreen() && S(kCorridorDoorClose) != -1) StopSample(42);
    return;
  }
  if (S(kWeight) == 0) {
    RisingPairWalkLeft({.key1 = 6216,
                        .key2 = 6217,
                        .trigger_x = 3795,
                        .trigger_y = 722,
                        .x = 3906,
                        .y = 788,
                        .pause_slot = kPair1Pause,
                        .phase_slot = kPair1Phase,
                        .hit_slot = kPair1Hits,
                        .pause = 30,
                        .stop_x = 3830,
                        .burst_key = 200,
                        .frame_slot = kPair1Frame});
    RisingPairWalkLeft({.key1 = 6218,
                        .key2 = 6219,
                        .trigger_x = 3829,
                        .trigger_y = 722,
                        .x = 3956,
                        .y = 788,
                        .pause_slot = kPair2Pause,
                        .phase_slot = kPair2Phase,
                        .hit_slot = kPair2Hits,
                        .pause = 30,
                        .stop_x = 3830,
                        .burst_key = 201,
                        .frame_slot = kPair2Frame});
  } else {
    RisingPairWalkRight({.key1 = 6397,
                         .key2 = 6398,
                         .trigger_x = 3888,
                         .trigger_y = 722,
                         .x = 3884,
                         .y = 788,
                         .pause_slot = kPair3Pause,
                         .phase_slot = kPair3Phase,
                         .hit_slot = kPair3Hits,
                         .pause = 30,
                         .stop_x = 4044,
                         .burst_key = 200,
                         .frame_slot = kPair3Frame});
    RisingPairWalkRight({.key1 = 6399,
                         .key2 = 6400,
                         .trigger_x = 3847,
                         .trigger_y = 722,
                         .x = 3844,
                         .y = 788,
                         .pause_slot = kPair4Pause,
                         .phase_slot = kPair4Phase,
                         .hit_slot = kPair4Hits,
                         .pause = 30,
                         .stop_x = 4044,
                         .burst_key = 201,
                         .frame_slot = kPair4Frame});
  }
  static const Pair kFirst[4] = {
      {6216, 6217, kPair1Phase}, {6218, 6219, kPair2Phase}, {6397, 6398, kPair3Phase}, {6399, 6400, kPair4Phase}};
  // A kFirst pair walking in view starts effect 42 when free; all upper pairs off screen stops it.
  // kSecond below can only start it.
  if (EffectFree(42) && PairWalksInView(kFirst, 4)) PlayEffect(42, 0, 1, 64);
  else if (UpperPairsOffScreen()) StopSample(42);
  FireBurstDriftRight(3710, 4700, 6225, 479, 44, kPart2FireBurst1, 36, 1);
  FireBurstDriftRight(3710, 4700, 6229, 479, 40, kPart2FireBurst2, 36, 1);
  if (S(kWeight) != 0) {
    RisingPairWalkLeft({.key1 = 6391,
                        .key2 = 6392,
                        .trigger_x = 3750,
                        .trigger_y = 498,
                        .x = 3893,
                        .y = 564,
                        .pause_slot = kPair5Pause,
                        .phase_slot = kPair5Phase,
                        .hit_slot = kPair5Hits,
                        .pause = 30,
                        .stop_x = 3000,
                        .burst_key = 202,
                        .frame_slot = kPair5Frame});
    RisingPairWalkLeft({.key1 = 6393,
                        .key2 = 6394,
                        .trigger_x = 3710,
                        .trigger_y = 498,
                        .x = 3834,
                        .y = 564,
                        .pause_slot = kPair6Pause,
                        .phase_slot = kPair6Phase,
                        .hit_slot = kPair6Hits,
                        .pause = 30,
                        .stop_x = 3000,
                        .burst_key = 203,
                        .frame_slot = kPair6Frame});
    RisingPairWalkLeft({.key1 = 6395,
                        .key2 = 6396,
                        .trigger_x = 3810,
                        .trigger_y = 498,
                        .x = 3940,
                        .y = 564,
                        .pause_slot = kPair7Pause,
                        .phase_slot = kPair7Phase,
                        .hit_slot = kPair7Hits,
                        .pause = 30,
                        .stop_x = 3000,
                        .burst_key = 204,
                        .frame_slot = kPair7Frame});
  } else {
    RisingPairWalkRight({.key1 = 6220,
                         .key2 = 6221,
                         .trigger_x = 3897,
                         .trigger_y = 498,
                         .x = 3893,
                         .y = 564,
                         .pause_slot = kPair8Pause,
                         .phase_slot = kPair8Phase,
                         .hit_slot = kPair8Hits,
                         .pause = 30,
                         .stop_x = 3968,
                         .burst_key = 202,
                         .frame_slot = kPair8Frame});
    RisingPairWalkRight({.key1 = 6222,
                         .key2 = 6223,
                         .trigger_x = 3838,
                         .trigger_y = 498,
                         .x = 3834,
                         .y = 564,
                         .pause_slot = kPair9Pause,
                         .phase_slot = kPair9Phase,
                         .hit_slot = kPair9Hits,
                         .pause = 30,
                         .stop_x = 3968,
                         .burst_key = 203,
                         .frame_slot = kPair9Frame});
  }
  static const Pair kSecond[5] = {{6220, 6221, kPair8Phase},
                                  {6222, 6223, kPair9Phase},
                                  {6391, 6392, kPair5Phase},
                                  {6393, 6394, kPair6Phase},
                                  {6395, 6396, kPair7Phase}};
  if (EffectFree(42) && PairWalksInView(kSecond, 5)) PlayEffect(42, 0, 1, 64);
}

void Press() {
  if (!ViewIn(3500, kOpen, 601, 1400)) return;
  // Both press halves sit at 1144 minus S(kPress), so a value of 18 puts them at 1126; Lever moves
  // them as it grows.
  if (FindSprite(6238) < 0)
    CreateSprite(ImageSlots[150], ImageSlots[150 + 350], 6238, 20, 40, 3732, 1144 - S(kPress), 0);
  if (FindSprite(6239) < 0)
    CreateSprite(ImageSlots[151], ImageSlots[151 + 350], 6239, 20, 40, 3742, 1144 - S(kPress), 0);
}

void Lever() {
  // Outside the lever box two views set side flag 0 and colour 13; inside, the side flag is 1.
  if (!ViewIn(3400, 3774, 1030, 1120)) {
    if (ViewIn(3776, kOpen, -kOpen, 1110) || ViewIn(3700, kOpen, -kOpen, 1039)) {
      SideWallColours = 0;
      ColoursOn(13);
    }
    return;
  }
  SideWallColours = 1;
  ColoursOn(13);
  int& on = S(kPedalDown);
  // A press needs the view at 3744..3754 by 1060..1062, the pedal up, S(kPress) below 38, the hero
  // past the middle of a jump (NotJumping 0, JumpStep above half the profile) and S(kWeight) 1.
  if (ViewIn(3744, 3754, 1060, 1062) && on == 0 && S(kPress) < 38 && NotJumping == 0 &&
      JumpStep > JumpProfileLength / 2 && S(kWeight) == 1) {
    PlayEffect(47, 0, 0, 64);
    on = 1;
    ReplaceBlock(458, 74, 2, 103);
    // Each press adds 3: 3, 6, ..., 36, then 39, after which the 38 test blocks more; at 18 block
    // 449,72 changes.
    S(kPress) += 3;
    for (int k : {6238, 6239}) SpriteField(SpriteY, FindSprite(k)) = 1144 - S(kPress);
    if (S(kPress) == 18) ReplaceBlock(449, 72, 3, 83);
    int& look = S(kPressLook);
    // The look runs 0..7 and wraps; look / 2 picks a kLooks row, so each row serves two presses,
    // look 5 using row 2.
    if (++look == 8) look = 0;
    static const int kLooks[4][4] = {{3, 68, 3, 73}, {2, 124, 2, 143}, {2, 123, 2, 142}, {2, 122, 2, 141}};
    const int* l = kLooks[look / 2];
    ReplaceBlock(449, 68, l[0], l[1]);
    ReplaceBlock(456, 68, l[2], l[3]);
  } else if (on == 1 && (EdgeXAbsPos < 3740 || EdgeXAbsPos > 3758 || EdgeYAbsPos < 1063)) {
    on = 0;
    ReplaceBlock(458, 74, 2, 102);
  }
}

void Weight() {
  // With no weight yet, a view at x 3761 or less and y 500 or less walks the hero left while x is
  // 3686 or more, then holds the stick while the weight sprite falls.
  if (S(kWeight) == 0 && ViewIn(-kOpen, 3761, -kOpen, 500)) {
    if (EdgeXAbsPos >= 3686) {
      WalkLeft();
    } else {
      JoyY = StickUpEdge;
      JoyX = StickLeftRest;
      if (FindSprite(6237) < 0) {
        CreateSprite(ImageSlots[349], nullptr, 6237, 16, 16, 3744, 464, 0);
        SpriteField(SpriteWidth, FindSprite(6237)) = 28;
        SpriteField(SpriteHeight, FindSprite(6237)) = 24;
      }
      const int e = FindSprite(6237);
      // Falls 3 a frame, clamped at 546: from 464 it reaches 545 in 27 steps and 546 on the 28th;
      // the next frame turns it into the hero overlay and S(kWeight) becomes 1.
      if (SpriteY[e] < 546) {
        SpriteY[e] = SpriteY[e] + 3 < 546 ? SpriteY[e] + 3 : 546;
      } else {
        KillSprite(6237);
        OverlayFrames[0] = ImageSlots[349];
        AttachHeroOverlaySized(1, 2, 28, 24);
        S(kWeight) = 1;
      }
    }
  }
  if (ViewIn(-kOpen, 3665, -kOpen, 1079)) {
    // Carried to x 3659 or less at y 901..1079, the weight drops with a burst at 3720,1122 and
    // S(kWeight) becomes 2.
    if (EdgeXAbsPos <= 3659 && S(kWeight) == 1 && ViewIn(-kOpen, kOpen, 901, 1079)) {
      SpawnExplosion(3720, 1122, 204);
      PlayEffect(25, 0, 0, 64);
      S(kWeight) = 2;
      DetachHeroOverlay();
    }
    ColoursOff();
    SideWallColours = 1;
  }
}

void GrowingHazards() {
  // Hazards grow only once the weight has been taken and while the view is at x 3699 or less.
  if (!(EdgeXAbsPos <= 3699 && S(kWeight) >= 1)) return;
  struct Hazard {
    int k1, k2, k3, k4, upper_x, lower_x;
    Slot phase, hold;
    int pause, hold_frames;
  };
  // Each hazard's phase and hold slots are two apart from the next; the lower part sits at y 1164,
  // 2 further right than the upper part at 1132.
  static const Hazard kHazards[5] = {
      {6240, 6250, 6241, 6251, 3620, 3622, kLeverHazardPhase, kLeverHazardHold, 60, 25},
      {6242, 6252, 6243, 6253, 3580, 3582, kLeverHazardPhase + 2, kLeverHazardHold + 2, 50, 35},
      {6244, 6254, 6245, 6255, 3540, 3542, kLeverHazardPhase + 4, kLeverHazardHold + 4, 55, 15},
      {6246, 6256, 6247, 6257, 3500, 3502, kLeverHazardPhase + 6, kLeverHazardHold + 6, 45, 20},
      {6248, 6258, 6249, 6259, 3460, 3462, kLeverHazardPhase + 8, kLeverHazardHold + 8, 60, 10}};
  for (const auto& h : kHazards)
    GrowingHazard({.x1 = 3300,
                   .x2 = 3900,
                   .y1 = 500,
                   .y2 = 1300,
                   .k1 = h.k1,
                   .k2 = h.k2,
                   .k3 = h.k3,
                   .k4 = h.k4,
                   .upper_x = h.upper_x,
                   .upper_y = 1132,
                   .lower_x = h.lower_x,
                   .lower_y = 1164,
                   .phase_slot = h.phase,
                   .hold_slot = h.hold,
                   .pause = h.pause,
                   .hold_frames = h.hold_frames});
}

void FallingObjects() {
  // Counts only while the view is in the room: armed on 1..299, unarmed 300..469, and at 470 back
  // to 1 armed, a period of 469 frames.
  if (ViewIn(2801, 3423, 601, 1099)) {
    int& n = S(kFallingObjectsCycle);
    n += 1;
    if (n == 1) S(kFallingObjectsArmed) = 1;
    if (n == 300) S(kFallingObjectsArmed) = 0;
    if (n >= 470) {
      n = 1;
      S(kFallingObjectsArmed) = 1;
    }
  }
  struct Drop {
    int key;
    Slot slot;
    int pause, spot;
  };
  static const Drop kDrops[5] = {{6260, kDrop1State, 6, 1},
                                 {6261, kDrop2State, 10, 2},
                                 {6337, kDrop2State + 1, 2, 3},
                                 {6338, kDrop2State + 2, 12, 4},
                                 {6339, kDrop2State + 3, 14, 5}};
  // The five drops run every frame with the current armed value, even outside the room.
  for (const auto& d : kDrops)
    DropFromSpot(2800, 3424, 600, 1100, d.key, d.slot, d.pause, S(kFallingObjectsArmed), d.spot);
  if (!ViewIn(2801, 3423, 601, 1099)) return;
  if (ViewIn(3133, 3325, 1021, 1099)) {
    ColoursOff();
    SideWallColours = 1;
  } else if (XIn(3001, 3131)) {
    ColoursOn(0);
    SideWallColours = 1;
  }
}

// A door column's counter counted on: -1 (done) once it passes `last`;
// answers whether it still runs.
bool DoorCounter(int& n, int last) {
  // With last 13 the counter runs 1..13 and goes from 14 to -1, answering false; -1 then fails the
  // callers' tests for 0 and above 0, so it never counts again.
  n += 1;
  if (n > last) n = -1;
  return n >= 0;
}

void MiddleDoor() {
  if (!ViewIn(2901, 3399, 600, 1100)) return;
  int& open = S(kMiddleDoorOpen);
  // Once the view crosses x 3137..3139 the door keeps counting; steps come at 1, 5, 9 and 13
  // (steps 0..3). DoorCounter sits after the trigger test so the counter only moves while the door
  // is due.
  if (((XIn(3137, 3139) && open == 0) || open > 0) && DoorCounter(open, 13) && open % 4 == 1) {
    SlideBlockColumn4({.column = 379,
                       .row = 71,
                       .step = (open - 1) / 4,
                       .s0 = 3,
                       .t0 = 163,
                       .s1 = 3,
                       .t1 = 22,
                       .s2 = 3,
                       .t2 = 22,
                       .s3 = 3,
                       .t3 = 22});
    if (EffectFree(40) && open < 12) PlayEffect(40, 1, 0, 64);
  }
  int& close = S(kMiddleDoorClose);
  // Crossing x 3089..3091 raises the column on the same 1, 5, 9, 13 schedule.
  if (((XIn(3089, 3091) && close == 0) || close > 0) && DoorCounter(close, 13) && close % 4 == 1) {
    RaiseBlockColumn4(379, 71, (close - 1) / 4);
    if (EffectFree(39) && close < 12) PlayEffect(39, 1, 0, 64);
  }
}

void ShaftAndSpots() {
  if (!ViewIn(2801, 3199, -kOpen, 1099)) return;
  FerryPlatform(2800, 3200, 6262, kShaftFerryADir, kShaftFerryAWait, 3070, 1102, 3108);
  FerryPlatform(2800, 3200, 6263, kShaftFerryBDir, kShaftFerryBWait, 3112, 1017, 3150);
  FerryPlatform(2800, 3200, 6264, kShaftFerryCDir, kShaftFerryCWait, 3072, 908, 3092);
  FireBurstDriftRight(2800, 3200, 6265, 365, 69, kShaftFireBurst1, 46, 1);
  FireBurstDriftRight(2800, 3200, 6269, 365, 57, kShaftFireBurst2, 46, 1);
  if (AllOffScreen(6265, 6272) && IsSamplePlaying(3) == 1) StopSample(3);
  if (ViewIn(2900, 3099, -kOpen, 1042)) SideWallColours = 0;
  // NarrowPickUp is cleared on every frame the shaft is in view.
  NarrowPickUp = 0;
  struct Spot {
    int px, py;
    Slot counter, open;
    int bx, by, burst_key, kind;
    Slot place;
  };
  static const Spot kSpots[3] = {
      {3090, 1119, kShaftSpot1Hits, kShaftSpot1Open, 3092, 1116, 219, 15, kShaftSpot1Place},
      {3083, 937, kShaftSpot1Hits + 1, kShaftSpot2Open, 3082, 941, 220, 12, kShaftSpot2Place},
      {3131, 834, kShaftSpot1Hits + 2, kShaftSpot3Open, 3128, 838, 221, 22, kShaftSpot3Place}};
  for (const Spot& s : kSpots) {
    if (S(s.open) > 0) {
      PlaceExtraInXRange(2800, 3300, s.kind, s.bx, s.by, s.place);
    } else if (ShotNearPoint(s.px, s.py) == 0 && ++S(s.counter) > 3) {
      SpawnExplosion(s.bx, s.by, s.burst_key);
      S(s.open) = 1;
    }
  }
}

void CorridorDoorAndPairs() {
  int& open = S(kCorridorDoorOpen);
  if ((XIn(2800, 3200) && open == 0) || open > 0) {
    // While the door is not finished, a view at 3074..3090 up to y 708 sets colours on and side
    // flag 1.
    if (ViewIn(3074, 3090, -kOpen, 708) && open >= 0) {
      ColoursOn(0);
      SideWallColours = 1;
    }
    // Carried into view x 3074 or more up to y 708, extra 15 is removed and the counter starts at
    // 1.
    if (ViewIn(3074, kOpen, -kOpen, 708) && open == 0 && ExtraNotCarried(15) == 0) {
      RemoveExtra(15);
      open = 1;
    } else if (open > 0 && DoorCounter(open, 14) && open % 4 == 2) {
      SlideBlockColumn4({.column = 376,
                         .row = 48,
                         .step = (open - 2) / 4,
                         .s0 = 3,
                         .t0 = 163,
                         .s1 = 3,
                         .t1 = 22,
                         .s2 = 3,
                         .t2 = 22,
                         .s3 = 3,
                         .t3 = 22});
      if (EffectFree(40) && open < 12) PlayEffect(40, 1, 0, 64);
    }
  }
  int& close = S(kCorridorDoorClose);
  // Closing starts once the open counter is -1 and the view reaches 3107, with steps at 1, 5, 9
  // and 13.
  if (((ViewIn(3107, kOpen, -kOpen, 708) && open == -1 && close == 0) || close > 0) && DoorCounter(close, 14) &&
      close % 4 == 1) {
    RaiseBlockColumn4(376, 48, (close - 1) / 4);
    if (EffectFree(39) && close < 12) PlayEffect(39, 1, 0, 64);
  }
  // The corridor pairs run only after the door has closed.
  if (close != -1) return;
  RisingPairWalkLeft({.key1 = 6273,
                      .key2 = 6274,
                      .trigger_x = 3128,
                      .trigger_y = 706,
                      .x = 3258,
                      .y = 772,
                      .pause_slot = kPair10Pause,
                      .phase_slot = kPair10Phase,
                      .hit_slot = kPair10Hits,
                      .pause = 30,
                      .stop_x = 3160,
                      .burst_key = 204,
                      .frame_slot = kPair10Frame});
  RisingPairWalkLeft({.key1 = 6275,
                      .key2 = 6276,
                      .trigger_x = 3212,
                      .trigger_y = 706,
                      .x = 3344,
                      .y = 772,
                      .pause_slot = kPair11Pause,
                      .phase_slot = kPair11Phase,
                      .hit_slot = kPair11Hits,
                      .pause = 30,
                      .stop_x = 3160,
                      .burst_key = 205,
                      .frame_slot = kPair11Frame});
  RisingPairWalkLeft({.key1 = 6277,
                      .key2 = 6278,
                      .trigger_x = 3295,
                      .trigger_y = 706,
                      .x = 3434,
                      .y = 772,
                      .pause_slot = kPair12Pause,
                      .phase_slot = kPair12Phase,
                      .hit_slot = kPair12Hits,
                      .pause = 30,
                      .stop_x = 3160,
                      .burst_key = 206,
                      .frame_slot = kPair12Frame});
  RisingPairWalkRight({.key1 = 6279,
                       .key2 = 6280,
                       .trigger_x = 3340,
                       .trigger_y = 706,
                       .x = 3332,
                       .y = 772,
                       .pause_slot = kPair13Pause,
                       .phase_slot = kPair13Phase,
                       .hit_slot = kPair13Hits,
                       .pause = 30,
                       .stop_x = 3434,
                       .burst_key = 207,
                       .frame_slot = kPair13Frame});
  RisingPairWalkRight({.key1 = 6281,
                       .key2 = 6282,
                       .trigger_x = 3267,
                       .trigger_y = 706,
                       .x = 3260,
                       .y = 772,
                       .pause_slot = kPair14Pause,
                       .phase_slot = kPair14Phase,
                       .hit_slot = kPair14Hits,
                       .pause = 30,
                       .stop_x = 3434,
                       .burst_key = 208,
                       .frame_slot = kPair14Frame});
  RisingPairWalkRight({.key1 = 6283,
                       .key2 = 6284,
                       .trigger_x = 3183,
                       .trigger_y = 706,
                       .x = 3178,
                       .y = 772,
                       .pause_slot = kPair15Pause,
                       .phase_slot = kPair15Phase,
                       .hit_slot = kPair15Hits,
                       .pause = 30,
                       .stop_x = 3434,
                       .burst_key = 209,
                       .frame_slot = kPair15Frame});
  static const Pair kLast[6] = {{6273, 6274, kPair10Phase}, {6275, 6276, kPair11Phase}, {6277, 6278, kPair12Phase},
                                {6279, 6280, kPair13Phase}, {6281, 6282, kPair14Phase}, {6283, 6284, kPair15Phase}};
  if (EffectFree(42) && PairWalksInView(kLast, 6)) PlayEffect(42, 0, 1, 64);
  else if (AllOffScreen(6273, 6284)) StopSample(42);
}

void DroppedExtras() {
  if (S(kPairExtra5Mark) > 0) HopPlacedExtra(5, kPairExtra5Hop, 796);
  if (S(kPairExtra12Mark) > 0) HopPlacedExtra(12, kPairExtra12Hop, 797);
  DropExtraBounce(5, 796, kPairExtra5Bounce);
  DropExtraBounce(12, 797, kPairExtra12Bounce);
}

void EndRoomEntry() {
  // Runs once: walks the hero right to 3465, waits for the camera and shots, then sets the left
  // camera limit 3406, holds the view, loads the end-room set and sets LEVELPART to 3.
  if (!ViewIn(3403, 3550, 650, 710) || S(kEndRoomEntered) != 0) return;
  if (EdgeXAbsPos <= 3464) {
    WalkRight();
  } else if (CameraLead != 0 || HeroShotCount > 0) {
    Stand();
  } else {
    EmptySpritesAtOnce();
    CameraLeftLimit = 3406;
    HoldView(true);
    LoadEndRoomSet();
    S(kEndRoomEntered) = 1;
    LEVELPART = 3;
  }
}

void Pit() {
  // Once the fall slot is above 0 the fall keeps running wherever the view is.
  if (!(S(kLevel3FallSlot) > 0 || ViewIn(3601, 3749, 1356, 1750))) return;
  Level3FallFrame(0);
}

void FirstRunWeapons() {
  // Runs once while WeaponSetupDone is 0: weapon power reset, shots and spread cleared, nine
  // TakeWeapon(1) calls and the knight marked freed.
  if (WeaponSetupDone != 0) return;
  WeaponSetupDone = 1;
  ResetWeaponPower();
  HeroShotCount = 0;
  SpreadDirection = 0;
  for (int i = 0; i < 9; ++i) TakeWeapon(1);
  S(kKnightFreed) = 1;
}

}  // namespace

void Level3Part2() {
  // The rat set is restored and the restart checks run before any zone.
  RatImagesAfterRestart();
  AnimatePart2Blocks();
  RunBomb();
  Level3CheckRestart();
  Level3FlashRestart();
  S(kUnusedFrameSlot) = 0;
  if (ViewIn(2800, 3200, 1101, kOpen)) ShotTargetSwitches();
  if (ViewIn(2850, kOpen, 1138, kOpen)) {
    ColoursOn(0);
    SideWallColours = 1;
  }
  CurseBreaker();
  ChamberDoor();
  HatchMonsters();
  // Carrying extra 28 through view x 3258..3294 forces JoyY to StickUpEdge.
  if (ViewIn(3258, 3294, 1291, kOpen) && ExtraNotCarried(28) == 0) JoyY = StickUpEdge;
  if (S(kKnightTalk) > 0) TalkKnight();
  RatRoom();
  EastOfTheRat();
  FlyerTrios();
  HeavyRock();
  UpperFloor();
  Press();
  Lever();
  // The store trio is triggered only after the weight has been dropped (S(kWeight) 2).
  if (ViewIn(3320, 3653, 1060, 1075) && S(kStoreTrioRun) == 0 && S(kWeight) == 2) S(kStoreTrioRun) = 1;
  StoreTrio();
  // Weight runs after Lever, so on the frame the weight drops Lever still sees S(kWeight) 1.
  Weight();
  GrowingHazards();
  FallingObjects();
  MiddleDoor();
  ShaftAndSpots();
  CorridorDoorAndPairs();
  DroppedExtras();
  EndRoomEntry();
  if (ViewIn(3888, 3904, 1050, 1075)) ColoursOff();
  Pit();
  FirstRunWeapons();
  StopNonSpeechSamples();
  Level3LostLife();
}
