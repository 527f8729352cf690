// Level 5's third part, its east end: the gauge room, the crusher hall and
// the piranha pool, the swarm's extras, the RS creatures and the gate, and
// the teleporter to the end room. The part's script runs them in its order
// of zones.
#include "engine/blocks.h"
#include "engine/enemy_bar.h"
#include "engine/energy_score.h"
#include "engine/extras.h"
#include "engine/game_state.h"
#include "engine/overlay.h"
#include "engine/sprites.h"
#include "levels/common/arena_view.h"
#include "levels/common/zone_extras.h"
#include "levels/level5/level5_private.h"
#include "levels/level5/slots.h"
#include "platform/block_map.h"
#include "platform/checked_read.h"
#include "platform/controls.h"
#include "platform/palette.h"

using namespace level5;

using namespace level5kit;

namespace level5p3 {

void GaugeRoom() {
  // Runs only while EdgeXAbsPos is above 3300 and EdgeYAbsPos above 2400.
  if (!(EdgeXAbsPos > 3300 && EdgeYAbsPos > 2400)) return;
  // The timer counts down and, on reaching 0, starts the fill.
  if (S(kGaugeTimer) > 0) {
    S(kGaugeTimer) -= 1;
    if (S(kGaugeTimer) == 0) S(kGaugeFill) = 1;
  }
  // A positive drain count runs while no fill is going. At counts 2, 5 and 8 it drains steps 0, 1
  // and 2; count 11 gives step 3, which TileGaugeDrain ignores; at 13 the drain ends and the
  // 350-frame timer starts.
  if (S(kGaugeDrain) > 0 && S(kGaugeFill) <= 0) {
    S(kGaugeDrain) += 1;
    if (S(kGaugeDrain) == 13) {
      S(kGaugeDrain) = 0;
      S(kGaugeTimer) = 350;
    } else if (S(kGaugeDrain) % 3 == 2) {
      TileGaugeDrain(445, 186, (S(kGaugeDrain) - 2) / 3);
    }
  } else if (S(kGaugeFill) > 0) {
    S(kGaugeFill) += 1;
    if (S(kGaugeFill) == 13) S(kGaugeFill) = 0;
    else if (S(kGaugeFill) % 3 == 2) TileGauge(445, 186, (S(kGaugeFill) - 2) / 3, 1, 87, 1, 144, 1, 164);
  }
  // In scroll steps 3 and 8, with the edge at y 2912 to 2914 and the gauge idle,
  // AutoScrollDirection is set to -99. That value, in those same steps, is what runs the octopuses
  // below.
  const bool stop_step = Level5ScrollStep == 3 || Level5ScrollStep == 8;
  if (EdgeYAbsPos >= 2912 && EdgeYAbsPos <= 2914 && stop_step && S(kGaugeTimer) == 0 && S(kGaugeDrain) == 0)
    AutoScrollDirection = -99;
  if (AutoScrollDirection == -99 && stop_step) {
    // kOctopusStop counts frames up to 100. The octopuses join one every 10 frames, the second
    // once the count passes 10 and the sixth once it passes 50. All emerge at the same spot, each
    // with its own burst, dx, dy and start direction.
    if (S(kOctopusStop) < 100) S(kOctopusStop) += 1;
    EmergingOctopus({.x1 = 3400,
                     .x2 = 3800,
                     .y1 = 2600,
                     .y2 = 3100,
                     .key = 7142,
                     .x = 3716,
                     .y = 2975,
                     .left = 3654,
                     .top = 2814,
                     .right = 3700,
                     .bottom = 3067,
                     .xdir_slot = kEmergingOctopus1XDir,
                     .ydir_slot = kEmergingOctopus1YDir,
                     .hit_slot = kEmergingOctopus1Hits,
                     .burst = 224,
                     .dx = 1,
                     .dy = 3,
                     .start_xdir = 0,
                     .start_ydir = 5,
                     .emerge_x = 3716,
                     .emerge_y = 2975,
                     .emerge_slot = kEmergingOctopus1Emerge});
    if (S(kOctopusStop) > 10)
      EmergingOctopus({.x1 = 3400,
                       .x2 = 3800,
                       .y1 = 2600,
                       .y2 = 3100,
                       .key = 7143,
                       .x = 3716,
                       .y = 2975,
                       .left = 3654,
                       .top = 2814,
                       .right = 3700,
                       .bottom = 3067,
                       .xdir_slot = kEmergingOctopus2XDir,
                       .ydir_slot = kEmergingOctopus2YDir,
                       .hit_slot = kEmergingOctopus2Hits,
                       .burst = 225,
                       .dx = 1,
                       .dy = 3,
                       .start_xdir = 0,
                       .start_ydir = 4,
                       .emerge_x = 3716,
                       .emerge_y = 2975,
                       .emerge_slot = kEmergingOctopus2Emerge});
    if (S(kOctopusStop) > 20)
      EmergingOctopus({.x1 = 3400,
                       .x2 = 3800,
                       .y1 = 2600,
                       .y2 = 3100,
                       .key = 7144,
                       .x = 3716,
                       .y = 2975,
                       .left = 3654,
                       .top = 2814,
                       .right = 3700,
                       .bottom = 3067,
                       .xdir_slot = kEmergingOctopus3XDir,
                       .ydir_slot = kEmergingOctopus3YDir,
                       .hit_slot = kEmergingOctopus3Hits,
                       .burst = 226,
                       .dx = 1,
                       .dy = 2,
                       .start_xdir = 0,
                       .start_ydir = 4,
                       .emerge_x = 3716,
                       .emerge_y = 2975,
                       .emerge_slot = kEmergingOctopus3Emerge});
    if (S(kOctopusStop) > 30)
      EmergingOctopus({.x1 = 3400,
                       .x2 = 3800,
                       .y1 = 2600,
                       .y2 = 3100,
                       .key = 7145,
                       .x = 3716,
                       .y = 2975,
                       .left = 3654,
                       .top = 2814,
                       .right = 3700,
                       .bottom = 3067,
                       .xdir_slot = kEmergingOctopus4XDir,
                       .ydir_slot = kEmergingOctopus4YDir,
                       .hit_slot = kEmergingOctopus4Hits,
                       .burst = 227,
                       .dx = 1,
                       .dy = 2,
                       .start_xdir = 0,
                       .start_ydir = 5,
                       .emerge_x = 3716,
                       .emerge_y = 2975,
                       .emerge_slot = kEmergingOctopus4Emerge});
    if (S(kOctopusStop) > 40)
      EmergingOctopus({.x1 = 3400,
                       .x2 = 3800,
                       .y1 = 2600,
                       .y2 = 3100,
                       .key = 7146,
                       .x = 3716,
                       .y = 2975,
                       .left = 3654,
                       .top = 2814,
                       .right = 3700,
                       .bottom = 3067,
                       .xdir_slot = kEmergingOctopus5XDir,
                       .ydir_slot = kEmergingOctopus5YDir,
                       .hit_slot = kEmergingOctopus5Hits,
                       .burst = 228,
                       .dx = 2,
                       .dy = 2,
                       .start_xdir = 0,
                       .start_ydir = 4,
                       .emerge_x = 3716,
                       .emerge_y = 2975,
                       .emerge_slot = kEmergingOctopus5Emerge});
    if (S(kOctopusStop) > 50)
      EmergingOctopus({.x1 = 3400,
                       .x2 = 3800,
                       .y1 = 2600,
                       .y2 = 3100,
                       .key = 7147,
                       .x = 3716,
                       .y = 2975,
                       .left = 3654,
                       .top = 2814,
                       .right = 3700,
                       .bottom = 3067,
                       .xdir_slot = kEmergingOctopus6XDir,
                       .ydir_slot = kEmergingOctopus6YDir,
                       .hit_slot = kEmergingOctopus6Hits,
                       .burst = 229,
                       .dx = 2,
                       .dy = 3,
                       .start_xdir = 0,
                       .start_ydir = 5,
                       .emerge_x = 3716,
                       .emerge_y = 2975,
                       .emerge_slot = kEmergingOctopus6Emerge});
    // Touching any of the six keys 7142 to 7147 costs 75 energy, once per frame.
    bool touched = false;
    for (int k = 7142; k <= 7147; ++k) touched = touched || Touches(k);
    if (touched) ChangeEnergy(-75);
  }
}

void CrusherHallAndPool() {
  // The local X and Y hold the edge position and hide the X() and Y() sprite helpers inside this
  // function.
  const int X = EdgeXAbsPos, Y = EdgeYAbsPos;
  if (X > 3000 && 2300 < Y && Y < 3200) {
    // The switches count as all active only in scroll steps 5 and 6, and as none otherwise.
    const bool on = Level5ScrollStep == 5 || Level5ScrollStep == 6;
    SwitchActiveCount = on ? static_cast<unsigned>(SwitchFullCount) : 0;
    // Two horizontal crushers share x 3304, at rows 2724 and 2628. Their waits of 30 and 25 give
    // periods of 110 and 100 frames, so they drift out of step.
    HorizontalCrusher({.x1 = 3000,
                       .x2 = 3800,
                       .y1 = 2300,
                       .y2 = 3200,
                       .left_jaw = 7762,
                       .left_rest = 7763,
                       .right_jaw = 7764,
                       .right_rest = 7765,
                       .x = 3304,
                       .y = 2724,
                       .counter_slot = kCrusher1Counter,
                       .wait = 30});
    HorizontalCrusher({.x1 = 3000,
                       .x2 = 3800,
                       .y1 = 2300,
                       .y2 = 3200,
                       .left_jaw = 7766,
                       .left_rest = 7767,
                       .right_jaw = 7768,
                       .right_rest = 7769,
                       .x = 3304,
                       .y = 2628,
                       .counter_slot = kCrusher2Counter,
                       .wait = 25});
    // Three vertical crushers stand 64 apart at y 2465. Their waits of 30, 27 and 25 give periods
    // of 90, 84 and 80 frames.
    VerticalCrusher({.x1 = 3000,
                     .x2 = 3800,
                     .y1 = 2300,
                     .y2 = 3200,
                     .upper_jaw = 7770,
                     .upper_rest = 7771,
                     .lower_jaw = 7772,
                     .lower_rest = 7773,
                     .x = 3380,
                     .y = 2465,
                     .counter_slot = kCrusher3Counter,
                     .wait = 30});
    VerticalCrusher({.x1 = 3000,
                     .x2 = 3800,
                     .y1 = 2300,
                     .y2 = 3200,
                     .upper_jaw = 7774,
                     .upper_rest = 7775,
                     .lower_jaw = 7776,
                     .lower_rest = 7777,
                     .x = 3444,
                     .y = 2465,
                     .counter_slot = kCrusher4Counter,
                     .wait = 27});
    VerticalCrusher({.x1 = 3000,
                     .x2 = 3800,
                     .y1 = 2300,
                     .y2 = 3200,
                     .upper_jaw = 7778,
                     .upper_rest = 7779,
                     .lower_jaw = 7780,
                     .lower_rest = 7781,
                     .x = 3508,
                     .y = 2465,
                     .counter_slot = kCrusher5Counter,
                     .wait = 25});
    // Extra 30, which PiranhaHunter needs carried before it appears.
    PlaceExtraInZone(3000, 3800, 2300, 3200, 30, 3484, 2540, kExtra30Taken);
  }
  // The pool runs until the swarm hit slot drops to -100 or below.
  if (X > 3000 && Y > 2300 && S(kPoolSwarmHits) > -100) {
    // The five piranhas use keys 7628 to 7632, the ones PiranhaHunter expects, on rows 32 apart
    // from 2566 up to 2438. Each needs more than 5 hits per life and respawns 3 times.
    PatrollingPiranha({.x1 = 3000,
                       .x2 = 3800,
                       .y1 = 2300,
                       .y2 = 3200,
                       .key = 7628,
                       .right_x = 3766,
                       .y = 2566,
                       .left_x = 3632,
                       .lives_slot = kPiranha1Lives,
                       .dir_slot = kPiranha1Dir,
                       .appear_slot = kPiranha1Appear,
                       .hit_slot = kPiranha1Hits,
                       .pause = 20,
                       .lives = 3,
                       .speed = 2,
                       .hits_per_life = 5,
                       .explosion = 219});
    PatrollingPiranha({.x1 = 3000,
                       .x2 = 3800,
                       .y1 = 2300,
                       .y2 = 3200,
                       .key = 7629,
                       .right_x = 3766,
                       .y = 2534,
                       .left_x = 3540,
                       .lives_slot = kPiranha2Lives,
                       .dir_slot = kPiranha2Dir,
                       .appear_slot = kPiranha2Appear,
                       .hit_slot = kPiranha2Hits,
                       .pause = 5,
                       .lives = 3,
                       .speed = 3,
                       .hits_per_life = 5,
                       .explosion = 220});
    PatrollingPiranha({.x1 = 3000,
                       .x2 = 3800,
                       .y1 = 2300,
                       .y2 = 3200,
                       .key = 7630,
                       .right_x = 3766,
                       .y = 2502,
                       .left_x = 3540,
                       .lives_slot = kPiranha3Lives,
                       .dir_slot = kPiranha3Dir,
                       .appear_slot = kPiranha3Appear,
                       .hit_slot = kPiranha3Hits,
                       .pause = 10,
                       .lives = 3,
                       .speed = 4,
                       .hits_per_life = 5,
                       .explosion = 221});
    PatrollingPiranha({.x1 = 3000,
                       .x2 = 3800,
                       .y1 = 2300,
                       .y2 = 3200,
                       .key = 7631,
                       .right_x = 3766,
                       .y = 2470,
                       .left_x = 3540,
                       .lives_slot = kPiranha4Lives,
                       .dir_slot = kPiranha4Dir,
                       .appear_slot = kPiranha4Appear,
                       .hit_slot = kPiranha4Hits,
                       .pause = 5,
                       .lives = 3,
                       .speed = 2,
                       .hits_per_life = 5,
                       .explosion = 222});
    PatrollingPiranha({.x1 = 3000,
                       .x2 = 3800,
                       .y1 = 2300,
                       .y2 = 3200,
                       .key = 7632,
                       .right_x = 3766,
                       .y = 2438,
                       .left_x = 3632,
                       .lives_slot = kPiranha5Lives,
                       .dir_slot = kPiranha5Dir,
                       .appear_slot = kPiranha5Appear,
                       .hit_slot = kPiranha5Hits,
                       .pause = 8,
                       .lives = 3,
                       .speed = 3,
                       .hits_per_life = 5,
                       .explosion = 223});
    // The hunter appears once the edge reaches x 3445, if extra 30 is carried.
    PiranhaHunter(3445, 7783, kHunterTarget);
    // The swarm runs only once every piranha is finished, with its lives slot below 0.
    if (S(kPiranha1Lives) < 0 && S(kPiranha2Lives) < 0 && S(kPiranha3Lives) < 0 && S(kPiranha4Lives) < 0 &&
        S(kPiranha5Lives) < 0) {
      BigFishSwarm({.x1 = 3000,
                    .x2 = 3800,
                    .y1 = 2300,
                    .y2 = 3200,
                    .leader = 7784,
                    .f1 = 7785,
                    .f2 = 7786,
                    .f3 = 7787,
                    .f4 = 7788,
                    .f5 = 7789,
                    .f6 = 7790,
                    .leader_step = kPoolSwarmLeaderStep,
                    .s1 = kPoolFollower1Step,
                    .s2 = kPoolFollower2Step,
                    .s3 = kPoolFollower3Step,
                    .s4 = kPoolFollower4Step,
                    .s5 = kPoolFollower5Step,
                    .s6 = kPoolFollower6Step,
                    .hit_slot = kPoolSwarmHits,
                    .h1 = kPoolFollower1Hits,
                    .h2 = kPoolFollower2Hits,
                    .h3 = kPoolFollower3Hits,
                    .h4 = kPoolFollower4Hits,
                    .h5 = kPoolFollower5Hits,
                    .h6 = kPoolFollower6Hits,
                    .x = 3774,
                    .y = 2501,
                    .pause = 50,
                    .e1 = 215,
                    .e2 = 216,
                    .e3 = 217,
                    .e4 = 218,
                    .e5 = 219,
                    .e6 = 220,
                    .e7 = 221});
    }
    // Past x 3630 the direction is set to -99 while the swarm hit slot is 0 or more.
    if (X > 3630 && AutoScrollDirection != -99 && S(kPoolSwarmHits) >= 0) AutoScrollDirection = -99;
  }
}

void SwarmSpot() {
  // Runs only while the edge is past x 3200 and above y 2600.
  if (!(EdgeXAbsPos > 3200 && EdgeYAbsPos < 2600)) return;
  // The timer counts down to 1 and holds there.
  if (S(kSwarmExtrasTimer) > 1) S(kSwarmExtrasTimer) -= 1;
  // With the swarm done (hit slot below 0), the timer at 1 and scroll step 6, a nonzero direction
  // is set to 0.
  if (AutoScrollDirection != 0 && S(kPoolSwarmHits) < 0 && S(kSwarmExtrasTimer) == 1 && Level5ScrollStep == 6)
    AutoScrollDirection = 0;
  struct SpotExtra {
    Slot hop;
    int kind, x;
    Slot taken;
  };
  constexpr SpotExtra kSpot[4] = {{kExtra16Hop, 16, 3774, kExtra16Taken},
                                  {kSwarmExtra12Hop, 12, 3782, kSwarmExtra12Taken},
                                  {kSwarmExtra0Hop, 0, 3790, kSwarmWeaponTaken},
                                  {kExtra41Hop, 41, 3798, kExtra41Taken}};
  // Each extra goes to PlaceExtraInZone only while its hop slot is negative. The four sit 8 apart
  // on row 2540.
  for (const SpotExtra& e : kSpot)
    if (S(e.hop) < 0) PlaceExtraInZone(3000, 3800, 2300, 3200, e.kind, e.x, 2540, e.taken);
  // Once the hops of extras 16 and 41 are over and both extras are taken, a zero timer is set to
  // 100. When it has counted down to 1, the test above resets the direction.
  if (S(kExtra41Hop) < 0 && S(kExtra16Hop) < 0 && S(kExtra16Taken) != 0 && S(kExtra41Taken) != 0 &&
      S(kSwarmExtrasTimer) == 0)
    S(kSwarmExtrasTimer) = 100;
  const int d = S(kSwarmExtraDrift);
  // A drift of 0 holds all four hops. Otherwise extra 41 falls straight, while 16, 0 and 12 drift
  // 1, 2 and 3 times as far, each onto its own floor.
  if (d != 0) {
    ExtraHopOut(16, 2572, kExtra16Hop, d);
    ExtraHopOut(41, 2573, kExtra41Hop, 0);
    ExtraHopOut(0, 2577, kSwarmExtra0Hop, 2 * d);
    ExtraHopOut(12, 2573, kSwarmExtra12Hop, 3 * d);
  }
}

void RsCreaturesAndGate() {
  const int X = EdgeXAbsPos, Y = EdgeYAbsPos;
  const int step = Level5ScrollStep;
  // In scroll step 7, below y 2757, the direction is set to -99.
  if (Y > 2757 && step == 7 && AutoScrollDirection != -99) AutoScrollDirection = -99;
  // The first RS creature runs in steps 6 to 8 until its state reaches -100.
  if ((step == 6 || step == 7 || step == 8) && S(kRsFirstState) > -100) {
    RsMonster({3000,
               3800,
               2200,
               3200,
               kRsFirstPause,
               kRsFirstShot,
               kRsFirstCaptured,
               kRsFirstSavedY,
               kRsFirstSavedX,
               kRsFirstState,
               3376,
               2826,
               7752,
               30,
               {7682, 7683, 7684},
               2763,
               3290,
               {209, 210, 211},
               {212, 213, 214, 215, 216, 217, 218},
               4});
  } else if (S(kRsFirstState) == -100 && AutoScrollDirection != 1 && step == 7) {
    AutoScrollDirection = 1;
    DetachHeroOverlay();
    // These loops zero every slot from the first named slot to the last in slot order, so they
    // rely on the octopus slots and the gauge slots each being contiguous. Zeroing kOctopusStop
    // and the emerge counters lets the octopuses start over.
    for (Slot s = kOctopusStop; s <= kEmergingOctopus6Emerge; s = s + 1) S(s) = 0;
    for (Slot s = kGaugeTimer; s <= kGaugeDrain; s = s + 1) S(s) = 0;
    for (int k = 7726; k <= 7729; ++k) KillSprite(k);
  }
  if (step == 10) {
    // Going below y 3200 in step 10 starts the gate and removes extra 16.
    if (Y > 3200 && S(kGateCounter) == 0) {
      S(kGateCounter) = 1;
      RemoveExtra(16);
    }
    // The count runs up to 16 and then becomes -1. At 2, 5, 8, 11 and 14 it passes steps 0 to 4 to
    // BlockColumnGauge, along with its four sheet and block pairs.
    if (S(kGateCounter) > 0) {
      S(kGateCounter) += 1;
      if (S(kGateCounter) == 16) S(kGateCounter) = -1;
      else if (S(kGateCounter) % 3 == 2)
        BlockColumnGauge(425, 206, (S(kGateCounter) - 2) / 3, {{1, 164}, {1, 142}, {1, 162}, {1, 145}});
    }
    // Past x 3565 the row slot is set to 1, once. From then on BlockRowFlip gets that slot every
    // frame in step 10.
    if (X > 3565 && S(kGateRow) == 0) S(kGateRow) = 1;
    if (S(kGateRow) > 0) BlockRowFlip(425, 206, kGateRow);
  }
  if (step > 8) {
    // In steps after 8 the second RS creature runs while its state is above -100, except on the
    // frame in step 11 past x 3578 that first sets the direction to -99. Once its state is -100
    // there, the direction is set to 1.
    if (step == 11 && X > 3578 && AutoScrollDirection != -99 && S(kRsSecondState) > -100) {
      AutoScrollDirection = -99;
    } else if (S(kRsSecondState) > -100) {
      RsMonster({3000,
                 3900,
                 3000,
                 3800,
                 kRsSecondPause,
                 kRsSecondShot,
                 kRsSecondCaptured,
                 kRsSecondSavedY,
                 kRsSecondSavedX,
                 kRsSecondState,
                 3670,
                 3293,
                 7793,
                 30,
                 {7682, 7683, 7684},
                 3230,
                 3640,
                 {209, 210, 211},
                 {212, 213, 214, 215, 216, 217, 218},
                 4});
    } else if (step == 11 && X > 3578 && AutoScrollDirection != 1 && S(kRsSecondState) == -100) {
      AutoScrollDirection = 1;
    }
    // The gate's extras 1 and 5 are placed whenever the step is past 8.
    PlaceExtraInZone(3000, 3900, 2300, 3800, 1, 3720, 3329, kGateExtra1Taken);
    PlaceExtraInZone(3000, 3900, 2300, 3800, 5, 3732, 3328, kGateExtra5Taken);
  }
}

void TeleporterToTheEndRoom() {
  // Runs only from scroll step 8 on.
  if (Level5ScrollStep <= 7) return;
  // On the jump, the hero, camera and vehicle state are reset and the map Level52.inc is loaded;
  // if it is not found, the game stops with a file-not-found. Only then is the jump made, and
  // LEVELPART is set to 4.
  if (Level5Teleporter(7045, 3768, 3312) == kTeleJump) {
    HeroFigureB = 1;
    HeroFigureA = 1;
    CameraMode = 1;
    AddVehX = 0;
    AddVehY = 0;
    HeroOnLand = 0;
    ViewLocked = 0;
    if (LoadMap("Level52.inc") == 0) StopFileNotFound("Level52.inc");
    Level5TeleportJump({558, 100, 370, 8465, 155, 13, 16, 2, 23220});
    FineX = 1;
    LEVELPART = 4;
  }
  // Runs every frame from step 8 on, whether or not the jump happened: past x 3629 and y 3100 the
  // direction is set to -99.
  if (EdgeXAbsPos > 3629 && EdgeYAbsPos > 3100) AutoScrollDirection = -99;
}

}  // namespace level5p3
