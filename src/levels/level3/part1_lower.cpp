// The lower floor of the house's first part: the gate that the first guard's
// key opens, the floor vents, the lever and its lift, the hanging extras,
// the growing hazards, the platform hall before the witch, the falling rows
// and rising creatures of the formation picks, sound 26 of this stretch and
// the parchment's corner.
#include "engine/blocks.h"
#include "engine/energy_score.h"
#include "engine/extras.h"
#include "engine/game_state.h"
#include "engine/sprites.h"
#include "levels/common/lifts.h"
#include "levels/level3/level3_private.h"
#include "platform/controls.h"
#include "platform/loaders.h"
#include "sound/channels.h"

namespace {

// While the gate is shut and extra 17 is not carried, any stick value short of the right edge
// becomes the right rest at x ≥ 610, y ≥ 1341. Carrying the extra to x ≥ 594, y ≥ 1351 starts the
// opening.
void Gate() {
  const int x = EdgeXAbsPos, y = EdgeYAbsPos;
  int& gate = S(kGateState);
  if (x >= 610 && y >= 1341 && gate == 0 && JoyX < StickRightEdge && ExtraNotCarried(17) == 1) JoyX = StickRightRest;
  if (gate == 0 && ExtraNotCarried(17) == 0 && x >= 594 && y >= 1351) {
    gate = 1;
  } else if (gate > 0) {
    int& n = S(kGateCounter);
    n += 1;
    // Opens in 5-frame steps (n = 1, 6, 11, 16, 21 give steps 0..4), with sample 40 on the first
    // three. At 22 the gate is -1, so counting stops, and extra 17 is removed.
    if (n % 5 == 1) {
      SlideBlockColumn4({.column = 68,
                         .row = 90,
                         .step = (n - 1) / 5,
                         .s0 = 3,
                         .t0 = 184,
                         .s1 = 3,
                         .t1 = 76,
                         .s2 = 3,
                         .t2 = 21,
                         .s3 = 3,
                         .t3 = 20});
      if (SampleChannel(40) == -1 && n < 12) PlayEffect(40, 1, 0, 64);
    }
    if (n == 22) {
      V(kGateOpenVar) = 1;
      gate = -1;
      RemoveExtra(17);
    }
  }
}

struct Vent {
  int vent, shot, column, row;
  Slot cycle, shot_state;
  int period, burst;
};
// Each vent uses every second slot after the first vent's cycle and shot-state slots.
constexpr Vent kVents[] = {{6422, 6428, 28, 81, kVent1Cycle, kVent1ShotState, 50, 209},
                           {6423, 6429, 30, 80, kVent1Cycle + 2, kVent1ShotState + 2, 80, 210},
                           {6424, 6430, 32, 79, kVent1Cycle + 4, kVent1ShotState + 4, 70, 211},
                           {6425, 6431, 34, 78, kVent1Cycle + 6, kVent1ShotState + 6, 45, 212},
                           {6426, 6432, 36, 77, kVent1Cycle + 8, kVent1ShotState + 8, 60, 213}};

void Lever() {
  // Pulls once, while the view is in the box, fire 1 is 0 and the lever is not yet pulled. Ten
  // more frames of silence for samples 0 and 45 follow in Part1GateVentsSilence.
  if (!(ViewIn(466, 510, 1285, 1294) && JoyFire1 == 0 && S(kLeverPulled) == 0)) return;
  StopSample(0);
  StopSample(45);
  S(kLeverSilence) = 10;
  PlayEffect(48, 0, 0, 64);
  ReplaceBlock(51, 87, 0, 222);
  S(kLeverPulled) = 1;
}

void Lift() {
  const int x = EdgeXAbsPos, y = EdgeYAbsPos;
  // East of x 1200 only extra 38 is handled: at x 1300..1304 a placed one is removed.
  if (x >= 1200) {
    if (x >= 1300 && x <= 1304 && PlacedExtraGone(38) == 0) RemovePlacedExtra(38);
    return;
  }
  if (x >= 301 && x <= 350 && y >= 1281) SideWallColours = 0;
  else if (x >= 352 && x <= 354 && y >= 1281) SideWallColours = 1;
  // Extra 38 is put back on the lift while it has not been taken.
  if (S(kLiftExtraTaken) == 0 && PlacedExtraGone(38) == 1) PlaceExtra(ExtraImages[38], 38, 392, 1406);
  if (FindSprite(6010) < 0) CreateSprite(ImageSlots[14], nullptr, 6010, 16, 16, 388, 1412, 0);
  // Recreating the second lift sprite also resets the lift counter to 85.
  if (FindSprite(6011) < 0) {
    CreateSprite(ImageSlots[15], nullptr, 6011, 16, 16, 396, 1412, 0);
    S(kLiftCounter) = 85;
  }
  // The lift runs only after the lever is pulled.
  if (S(kLeverPulled) != 1) return;
  if (ViewIn(304, 360, 1260, 1380)) ColoursOn(0);
  RunLift({.a = 0,
           .b = 1250,
           .key1 = 6010,
           .key2 = 6011,
           .x = 392,
           .y = 1412,
           .c = kLiftCounter,
           .p = 64,
           .s = 20,
           .image1 = 14,
           .image2 = 15});
  const int e = LyingExtraEntry(38);
  // A lying extra 38 rides 6 pixels above lift sprite 6010.
  if (e >= 0) SpriteY[e] = SpriteField(SpriteY, FindSprite(6010)) - 6;
}

// A hanging extra: the shot box that brings it down, where it lands, and
// the direction of its glide.
struct Hanging {
  // 0 hanging, 1 gliding, 2 landed.
  Slot slot;
  int kind;
  int x1, x2, y1, y2;
  int place_x, place_y, burst;
  int land_x, land_y, dx;
};
constexpr Hanging kHanging[2] = {{kHangingExtra39, 39, 609, 630, 1360, 1368, 614, 1360, 209, 600, 1374, -3},
                                 {kHangingExtra6, 6, 540, 559, 1344, 1350, 554, 1336, 210, 569, 1348, 3}};

// Uses up the shot and sets its sprite to 16 by 16. The extra is placed at its hanging point, a
// burst appears 4 above the shot, and the glide starts.
void BringDown(const Hanging& h, int shot) {
  HeroShot& s = HeroShots[shot];
  s.active = 0;
  SpriteField(SpriteWidth, s.sprite) = 16;
  SpriteField(SpriteHeight, s.sprite) = 16;
  PlaceExtra(ExtraImages[h.kind], h.kind, h.place_x, h.place_y);
  SpawnExplosion(SpriteField(SpriteX, s.sprite), SpriteField(SpriteY, s.sprite) - 4, h.burst);
  S(h.slot) = 1;
}

// Only an active shot with a valid sprite counts, tested against the inclusive box, e.g. x
// 609..630, y 1360..1368 for extra 39.
bool InBox(const Hanging& h, int shot) {
  const HeroShot& s = HeroShots[shot];
  if (s.active != 1 || !SpriteEntryValid(s.sprite)) return false;
  const int x = SpriteX[s.sprite], y = SpriteY[s.sprite];
  return x >= h.x1 && x <= h.x2 && y >= h.y1 && y <= h.y2;
}

void Glide(const Hanging& h) {
  const int e = LyingExtraEntry(h.kind);
  if (S(h.slot) != 1 || e < 0) return;
  // It moves dx and 1 down per frame until past land_x, then falls 3 per frame, clamped at land_y.
  // Example for extra 6 starting at 554,1336: five steps to 569,1341, then 1344, 1347, 1350,
  // clamped to 1348 and marked landed.
  if (h.dx < 0 ? SpriteX[e] > h.land_x : SpriteX[e] < h.land_x) {
    SpriteX[e] += h.dx;
    SpriteY[e] += 1;
  } else if (SpriteY[e] < h.land_y) {
    SpriteY[e] += 3;
  }
  if (SpriteY[e] >= h.land_y) {
    SpriteY[e] = h.land_y;
    S(h.slot) = 2;
  }
}

void HangingExtras() {
  const Hanging& a = kHanging[0];
  const Hanging& b = kHanging[1];
  // A landed extra that has gone is placed again at its landing point; the else lets only one
  // return per frame.
  if (S(a.slot) == 2 && PlacedExtraGone(a.kind) == 1) PlaceExtra(ExtraImages[a.kind], a.kind, a.land_x, a.land_y);
  else if (S(b.slot) == 2 && PlacedExtraGone(b.kind) == 1) PlaceExtra(ExtraImages[b.kind], b.kind, b.land_x, b.land_y);
  if (S(a.slot) == 0 || S(b.slot) == 0) {
    // Shots are scanned only while either extra still hangs, and each shot brings down at most
    // one.
    for (int i = 0; i < HeroShotCount && i < kEngineListEntries; ++i) {
      if (InBox(a, i) && S(a.slot) == 0) BringDown(a, i);
      else if (InBox(b, i) && S(b.slot) == 0) BringDown(b, i);
    }
  }
  Glide(a);
  Glide(b);
}

struct Hazard {
  int k1, k2, k3, k4, ux, uy, lx, ly;
  Slot phase, hold;
  int pause, hold_frames;
  Slot counter;
  int rest_value;  // the formation that rests only every third time
};
// Each rest value is one more than the negated pause (pause 60 gives -59), the value HazardRests
// watches.
constexpr Hazard kHazards[] = {{6242, 6252, 6243, 6253, 426, 1420, 428, 1468, kHazard1Phase, kHazard1Phase + 1, 60, 25,
                                kHazardRestCounterFirst, -59},
                               {6244, 6254, 6245, 6255, 470, 1420, 472, 1468, kHazard1Phase + 2, kHazard1Phase + 3, 80,
                                25, kHazardRestCounterFirst + 1, -79},
                               {6246, 6256, 6247, 6257, 514, 1420, 516, 1468, kHazard1Phase + 4, kHazard1Phase + 5, 70,
                                25, kHazardRestCounterFirst + 2, -69},
                               {6240, 6250, 6241, 6251, 632, 1420, 634, 1468, kHazard1Phase + 6, kHazard1Phase + 7, 70,
                                25, kHazardRestCounterFirst + 3, -69},
                               {6248, 6258, 6249, 6259, 676, 1420, 678, 1468, kHazard1Phase + 8, kHazard1Phase + 9, 60,
                                25, kHazardRestCounterFirst + 4, -59},
                               {6344, 6345, 6346, 6347, 720, 1420, 722, 1468, kHazard6Phase, kHazard6Phase + 1, 80, 25,
                                kHazardRestCounterFirst + 5, -79}};

void GrowingHazards() {
  for (const Hazard& h : kHazards)
    GrowingHazard({.x1 = 10,
                   .x2 = 1680,
                   .y1 = 1226,
                   .y2 = 1700,
                   .k1 = h.k1,
                   .k2 = h.k2,
                   .k3 = h.k3,
                   .k4 = h.k4,
                   .upper_x = h.ux,
                   .upper_y = h.uy,
                   .lower_x = h.lx,
                   .lower_y = h.ly,
                   .phase_slot = h.phase,
                   .hold_slot = h.hold,
                   .pause = h.pause,
                   .hold_frames = h.hold_frames});
  HazardRests();
}

constexpr HallRiser kHallRisers[kHallRiserCount] = {{6005, 750, kHallRiser1State, kHallRiser1Trigger},
                                                    {6006, 766, kHallRiser1State + 1, kHallRiser1Trigger + 1},
                                                    {6030, 788, kHallRiser3State, kHallRiser1Trigger + 2},
                                                    {6031, 810, kHallRiser3State + 1, kHallRiser1Trigger + 3},
                                                    {6032, 812, kHallRiser3State + 2, kHallRiser1Trigger + 4},
                                                    {6033, 893, kHallRiser3State + 3, kHallRiser1Trigger + 5},
                                                    {6034, 920, kHallRiser3State + 4, kHallRiser1Trigger + 6},
                                                    {6035, 946, kHallRiser3State + 5, kHallRiser1Trigger + 7},
                                                    {6036, 966, kHallRiser3State + 6, kHallRiser1Trigger + 8},
                                                    {6044, 1064, kHallRiser3State + 7, kHallRiser1Trigger + 9}};

void PlatformHall() {
  // Runs only before the fight starts (witch phase 0) and for x 501..1399, with both ferry pairs
  // always on.
  if (!(EdgeXAbsPos >= 501 && EdgeXAbsPos <= 1399 && S(kWitchPhaseSlot) == 0)) return;
  if (ViewIn(720, 1300, 1250, 1500)) {
    ColoursOn(0);
    SideWallColours = 0;
  }
  HallFerries(true, true);
  if (ViewIn(759, 830, 1200, 1375)) ChangeEnergy(-150);
  if (ViewIn(893, 1059, 1200, 1375)) ChangeEnergy(-150);
  HallRisers(kHallRisers, RiseUnderFerry);
}

void FormationBlocks() {
  if (S(kFormationBlocksSet) != 0) return;
  S(kFormationBlocksSet) = 1;
  // Row A picks 0, 1 and 2 put the blocks at columns 153, 152 and 151, and any higher pick at 154.
  // Row B picks 0 and 1 give 159 and 158, higher 160. The set flag makes this run once.
  const int c = V(kFallingRowAPickVar) < 3 ? 153 - V(kFallingRowAPickVar) : 154;
  const int d = V(kFallingRowBPickVar) < 2 ? 159 - V(kFallingRowBPickVar) : 160;
  for (int start : {c, d}) {
    ReplaceBlock(start, 94, 3, 95);
    ReplaceBlock(start + 1, 94, 3, 96);
    ReplaceBlock(start + 2, 94, 3, 95);
  }
}

void FallingRows() {
  if (!ViewIn(1151, 1679, 1300, 1500)) return;
  SideWallColours = 1;
  ColoursOn(7);
  // Row A picks 0..2 give shifts of 0, 8 and 16, and higher picks -8. Example: pick 2 puts the row
  // at x 1356 with its trigger at 1280.
  const int a = V(kFallingRowAPickVar) >= 3 ? -8 : 8 * V(kFallingRowAPickVar);
  const int b = V(kFallingRowBPickVar) >= 2 ? -8 : 8 * V(kFallingRowBPickVar);
  FallingTrio({.x1 = 1150,
               .x2 = 1675,
               .k1 = 6071,
               .k2 = 6072,
               .k3 = 6022,
               .x = 1372 - a,
               .y = 1484,
               .s1 = kFallingRowA1,
               .s2 = kFallingRowA2,
               .s3 = kFallingRowA3,
               .trigger = kFallingRowATrigger,
               .trigger_x = 1296 - a});
  FallingTrio({.x1 = 1150,
               .x2 = 1675,
               .k1 = 6023,
               .k2 = 6024,
               .k3 = 6025,
               .x = 1420 - b,
               .y = 1484,
               .s1 = kFallingRowB1,
               .s2 = kFallingRowB2,
               .s3 = kFallingRowB3,
               .trigger = kFallingRowBTrigger,
               .trigger_x = 1345 - b});
  // A negative trigger starts the riser. The pause of -50 is set only on its first frame, guarded
  // by the started flag.
  if (S(kFallingRowATrigger) < 0) {
    if (S(kRiserAStarted) == 0) {
      S(kRiserAPause) = -50;
      S(kRiserAStarted) = 1;
    }
    RiseAndStrike(1150, 1675, 6407, 1380 - a, 1638, 1420, kRiserAPause, 100);
  }
  if (S(kFallingRowBTrigger) < 0) {
    if (S(kRiserBStarted) == 0) {
      S(kRiserBPause) = -60;
      S(kRiserBStarted) = 1;
    }
    RiseAndStrike(1150, 1675, 6408, 1430 - b, 1638, 1420, kRiserBPause, 90);
  }
}

struct Creature {
  int key, x;
  Slot slot;
  int pause;
  Slot counter;
  LevelVar limit_var;
};
constexpr Creature kCreatures[3] = {
    {6007, 1566, kCreature1State, 40, kCreatureCounterFirst, kCreatureStrikeLimitVar},
    {6008, 1622, kCreature1State + 1, 50, kCreatureCounterFirst + 1, kCreatureStrikeLimitVar + 1},
    {6029, 1678, kCreature1State + 2, 45, kCreatureCounterFirst + 2, kCreatureStrikeLimitVar + 2}};

void RisingCreatures() {
  if (!ViewIn(1301, 1709, 1331, kOpen)) return;
  const int formation = V(kRisingCreaturesPickVar);
  // Formations 0 and 1 raise all three creatures; formation 1 also limits their strikes through
  // the burst rule with the limit var. Higher formations use two hoppers and three risers.
  if (formation <= 1) {
    for (const Creature& c : kCreatures) {
      RiseAndStrike(1310, 1710, c.key, c.x, 1478, 1420, c.slot, c.pause);
      if (formation == 1) StrikeBurstRule(c.slot, -c.pause, c.counter, V(c.limit_var));
    }
  } else {
    HopAlongTable(1310, 1710, 6029, 1566, 1478, 1420, kCreature1State, 55, 1);
    HopAlongTable(1310, 1710, 6007, 1678, 1478, 1420, kCreature1State + 1, 50, -1);
    RiseAndStrike(1310, 1710, 6348, 1566, 1478, 1420, kHopperRiserFirst, 40);
    RiseAndStrike(1310, 1710, 6008, 1622, 1478, 1420, kHopperRiserFirst + 1, 50);
    RiseAndStrike(1310, 1710, 6349, 1678, 1478, 1420, kHopperRiserFirst + 2, 45);
  }
  if (ViewIn(1472, 1655, 1388, 1500)) ChangeEnergy(-500);
}

void Sound26() {
  const int x = EdgeXAbsPos, y = EdgeYAbsPos;
  const int phase = S(kWitchPhaseSlot);
  const int parchment = S(kParchmentPage);
  const bool playing = IsSamplePlaying(26) == 1;
  // The loop starts only at x 1379..1699 with no parchment page up and the witch phase at most 1
  // or at least 10. It stops at x ≥ 1701 or ≤ 1377, so at 1378 and 1700 it keeps its state.
  // Outside the stretch it is stopped only at y ≥ 1221.
  if (x >= 1191 && x <= 1999 && y >= 1301) {
    if (!playing && (parchment == 0 || parchment == -1) && (phase <= 1 || phase >= 10) && x >= 1379 && x <= 1699)
      PlayEffect(26, 0, 1, 64);
    else if (playing && ((phase >= 2 && phase <= 9) || parchment > 0 || x >= 1701 || x <= 1377)) StopSample(26);
  } else if (playing && y >= 1221) {
    StopSample(26);
  }
}

void ParchmentCorner() {
  if (!ViewIn(1400, kOpen, 1301, kOpen)) return;
  // Extra 38 is put back in the corner while not taken.
  if (S(kParchmentCornerTaken) == 0 && PlacedExtraGone(38) == 1) PlaceExtra(ExtraImages[38], 38, 1740, 1478);
  const bool lies = PlacedExtraGone(23) == 0;
  // The parchment is placed while unread and not yet taken. Once it lies there and the view is at
  // x ≥ 1636 the stick is held up, and after it is taken the text is shown.
  if (S(kParchmentTaken) == 0 && !lies && V(kParchmentReadVar) == 0) {
    PlaceExtra(ExtraImages[23], 23, 1730, 1470);
  } else if (lies && EdgeXAbsPos >= 1636 && V(kParchmentReadVar) == 0) {
    JoyY = StickUpEdge;
  } else if (S(kParchmentTaken) == 1 && V(kParchmentReadVar) == 0) {
    JoyY = StickUpEdge;
    ShowParchmentText();
  }
}

}  // namespace

void HallFerries(bool west_pair, bool east_pair) {
  // Each pair shares one stage slot, with side 0 and 1 telling its two platforms apart. The two
  // plain ferries run whatever the flags.
  if (west_pair) {
    StagedFerryPlatform({.x1 = 500,
                         .x2 = 1390,
                         .key = 6012,
                         .dir = kWestFerryADir,
                         .wait = kWestFerryAWait,
                         .xa = 804,
                         .y = 1484,
                         .xb = 886,
                         .stage = kWestPairStage,
                         .side = 0});
    StagedFerryPlatform({.x1 = 500,
                         .x2 = 1390,
                         .key = 6013,
                         .dir = kWestFerryBDir,
                         .wait = kWestFerryBWait,
                         .xa = 820,
                         .y = 1484,
                         .xb = 902,
                         .stage = kWestPairStage,
                         .side = 1});
  }
  if (east_pair) {
    StagedFerryPlatform({.x1 = 500,
                         .x2 = 1390,
                         .key = 6014,
                         .dir = kEastFerryADir,
                         .wait = kEastFerryAWait,
                         .xa = 944,
                         .y = 1484,
                         .xb = 1132,
                         .stage = kEastPairStage,
                         .side = 0});
    StagedFerryPlatform({.x1 = 500,
                         .x2 = 1390,
                         .key = 6015,
                         .dir = kEastFerryBDir,
                         .wait = kEastFerryBWait,
                         .xa = 960,
                         .y = 1484,
                         .xb = 1148,
                         .stage = kEastPairStage,
                         .side = 1});
  }
  FerryPlatform(500, 1390, 6016, kHallFerryADir, kHallFerryAWait, 1186, 1484, 1220);
  FerryPlatform(500, 1390, 6017, kHallFerryBDir, kHallFerryBWait, 1202, 1484, 1236);
}

void HallRisers(const HallRiser (&risers)[kHallRiserCount], RiserRoutine rise) {
  for (const HallRiser& r : risers) {
    // Risers up to key 6032 work with the west pair and the rest with the east pair; e.g. 6033
    // uses ferries 6014 and 6015.
    const bool west = r.key <= 6032;
    rise({.x1 = 600,
          .x2 = 1900,
          .key = r.key,
          .x = r.x,
          .y = 1543,
          .top = 1492,
          .slot = r.slot,
          .pause = 1,
          .ferry_a = west ? 6012 : 6014,
          .ferry_b = west ? 6013 : 6015,
          .stage = west ? kWestPairStage : kEastPairStage,
          .trigger = r.trigger,
          .ferry_dir = west ? kWestFerryADir : kEastFerryADir});
  }
}

// With the pick var 1, the first two of every three times a hazard's phase reaches its rest value
// it is set to -1. The third time the phase is left alone and the count restarts.
void HazardRests() {
  if (V(kHazardRestsPickVar) != 1) return;
  for (const Hazard& h : kHazards) {
    if (S(h.phase) != h.rest_value) continue;
    int& n = S(h.counter);
    n += 1;
    if (n < 3) S(h.phase) = -1;
    else if (n == 3) n = 0;
  }
}

// Each time the slot equals value the count rises, and up to limit times the slot is set to -1.
// The next time the count returns to 0 and the slot is left; e.g. with limit 2 every third strike
// is left.
void StrikeBurstRule(Slot slot, int value, Slot counter, int limit) {
  if (S(slot) != value) return;
  int& n = S(counter);
  n += 1;
  if (n <= limit) S(slot) = -1;
  else n = 0;
}

void Part1GateVentsSilence() {
  Gate();
  if (EdgeXAbsPos <= 1199)
    for (const Vent& v : kVents)
      VentShooter({.x1 = 0,
                   .x2 = 1190,
                   .vent = v.vent,
                   .shot = v.shot,
                   .column = v.column,
                   .row = v.row,
                   .cycle = v.cycle,
                   .shot_state = v.shot_state,
                   .period = v.period,
                   .burst_key = v.burst});
  // Counts down the ten frames set by the lever, stopping samples 0 and 45 on each.
  if (S(kLeverSilence) > 0) {
    StopSample(0);
    StopSample(45);
    S(kLeverSilence) -= 1;
  }
}

void Part1LowerFloor() {
  // Any view reaching x ≤ 282 at y ≥ 1386 costs 1000 energy each frame.
  if (ViewIn(-kOpen, 282, 1386, kOpen)) ChangeEnergy(-1000);
  Lever();
  Lift();
  if (EdgeXAbsPos <= 1199) HangingExtras();
  GrowingHazards();
  PlatformHall();
  FormationBlocks();
  FallingRows();
  RisingCreatures();
  Sound26();
  ParchmentCorner();
  // The lair runs after the lower floor, so its phase changes are read by Sound26 and PlatformHall
  // only on the next frame.
  Part1Lair();
}
