// Level 2 part 1, the upper level: the start area with its lifts and
// bombers, the carrier platforms, the swing doors, the lift with the crate
// and the key, the fire emitters, the gunners and the door opened with an
// extra, the arrow platforms and their button, the walkers, and the middle
// area with its climbing crushers. The zones are tested in this order every
// frame; several may act in the same frame.
#include "engine/blocks.h"
#include "engine/energy_score.h"
#include "engine/extras.h"
#include "engine/game_state.h"
#include "engine/sprites.h"
#include "levels/common/lifts.h"
#include "levels/common/slots.h"
#include "levels/common/zone_extras.h"
#include "levels/level2/level2_private.h"
#include "platform/controls.h"
#include "platform/loaders.h"

namespace {

// Full and None are plain stores. When several zones call them in one frame the last call wins,
// and Level2Part1's rectangles come after all zones.
void Full() { SwitchActiveCount = static_cast<unsigned>(SwitchFullCount); }
void None() { SwitchActiveCount = 0; }

// Creates one size-by-size sprite. With pair set, the second image comes from slot + 350. Returns
// CreateSprite's result, which CreateWalkerGroup compares with 0.
int Create(int slot, bool pair, int key, int size, int x, int y, int targetable) {
  return CreateSprite(SlotImage(slot), pair ? SlotImage(slot + 350) : nullptr, key, size, size, x, y, targetable);
}

// ---- zone 1: the start area ----

void BonusSpriteMove() {
  // v rises by one on every call, even when sprite 5212 is missing. The if-chain then picks this
  // frame's move from v.
  const int i = FindSprite(5212);
  int& v = S(kBonusSprite);
  v += 1;
  if (i < 0) return;
  int& y = SpriteY[i];
  // Moves down step pixels per frame while y is at most 320, and clamps at 320 on the frame it
  // passes (318 + 4 = 322 becomes 320). The first landing jumps v to 200 for a second hop. The
  // last landing places extra 26 there, removes the sprite and sets v to 1000. When kPickStartArea
  // is not 0, it also removes sprites 5113 and 5123.
  auto fall_to_floor = [&](int step, bool last) {
    if (y > 320) return;
    y += step;
    if (y <= 320) return;
    y = 320;
    if (!last) {
      v = 200;
      return;
    }
    Place(26, SpriteX[i], 320);
    KillSprite(5212);
    v = 1000;
    if (LV(kPickStartArea) != 0) {
      KillSprite(5113);
      KillSprite(5123);
    }
  };
  // v 1..10 rises 1, 2, then 3 pixels per frame; v 11..22 comes back down; then it falls 4 per
  // frame. After the bounce, v 201..212 gives a smaller rise and drop with v 209 still, then it
  // falls 3 per frame.
  if (v <= 2) y -= 1;
  else if (v <= 5) y -= 2;
  else if (v <= 10) y -= 3;
  else if (v <= 13) y += 1;
  else if (v <= 17) y += 2;
  else if (v <= 22) y += 3;
  else if (v <= 199) fall_to_floor(4, false);
  else if (v == 200) {
  } else if (v <= 203) y -= 3;
  else if (v <= 206) y -= 2;
  else if (v <= 208) y -= 1;
  else if (v == 209) {
  } else if (v == 210) y += 1;
  else if (v <= 212) y += 2;
  else fall_to_floor(3, true);
}

void StartArea() {
  const int x = EdgeXAbsPos;
  const int y = EdgeYAbsPos;
  // The three start extras are laid only once.
  if (S(kExtrasLaidStart) == 0) {
    Place(4, 172, 316);
    Place(0, 252, 316);
    Place(5, 204, 316);
    S(kExtrasLaidStart) = 1;
  }
  // Until the bonus sprite starts, kStartTimer counts. kPickStartArea 0 runs the bomber trio while
  // its slot is not negative. Otherwise, above y 280, flyer A arms at timer 50 if x < 340, and
  // flyer B arms at 200 if x is 232..289. Left of x 231 the timer restarts after 80, so B cannot
  // arm there. Flyer A starts 190 pixels right of the hero.
  if (S(kBonusSprite) <= 0) {
    S(kStartTimer) += 1;
    if (LV(kPickStartArea) == 0 && S(kStartHeliGunner) >= 0) {
      BomberTrio(5080, 0, 325, kStartHeliGunner, 120);
    } else if (y < 280 && LV(kPickStartArea) != 0) {
      if (S(kStartTimer) == 50 && S(kStartFlyerA) <= 0 && x < 340) S(kStartFlyerA) = 9999;
      if (S(kStartTimer) == 200 && S(kStartFlyerB) <= 0 && 231 < x && x < 290) S(kStartFlyerB) = 9999;
      if (S(kStartTimer) > 200 || (x < 231 && S(kStartTimer) > 80)) S(kStartTimer) = 0;
      FlyInTrio({.key = 5514,
                 .shot_key = 5123,
                 .trigger_x = 182,
                 .start_x = x + 190,
                 .start_y = 255,
                 .low_y = 269,
                 .state_slot = kStartFlyerA,
                 .target_slot = kStartFlyerATarget,
                 .burst_key = 200,
                 .pause = 10});
      FlyInTrioRight({.key = 5517,
                      .shot_key = 5113,
                      .trigger_x = 247,
                      .start_x = 178,
                      .start_y = 255,
                      .low_y = 269,
                      .state_slot = kStartFlyerB,
                      .target_slot = kStartFlyerBTarget,
                      .burst_key = 201,
                      .pause = 10});
    }
  }
  // While the bonus sprite runs (1..999), both flyer slots are forced to -100 before their
  // routines, and flyer A's start is fixed at x 396.
  if (S(kBonusSprite) > 0 && S(kBonusSprite) < 1000) {
    if (y < 280 && LV(kPickStartArea) != 0) {
      S(kStartFlyerA) = -100;
      FlyInTrio({.key = 5514,
                 .shot_key = 5123,
                 .trigger_x = 182,
                 .start_x = 396,
                 .start_y = 255,
                 .low_y = 269,
                 .state_slot = kStartFlyerA,
                 .target_slot = kStartFlyerATarget,
                 .burst_key = 200,
                 .pause = 10});
      S(kStartFlyerB) = -100;
      FlyInTrioRight({.key = 5517,
                      .shot_key = 5113,
                      .trigger_x = 247,
                      .start_x = 178,
                      .start_y = 255,
                      .low_y = 269,
                      .state_slot = kStartFlyerB,
                      .target_slot = kStartFlyerBTarget,
                      .burst_key = 201,
                      .pause = 10});
    }
    BonusSpriteMove();
  }
  // Six start lifts, each with its own slot. LaterLifts runs lifts 5 and 6 again with other
  // numbers.
  Level2Lift(200, 480, 5000, 35, 21, kStartLift1);
  Level2Lift(308, 520, 5002, 40, 21, kStartLift2);
  Level2Lift(0, 560, 5004, 45, 21, kStartLift3);
  Level2Lift(0, 600, 5006, 50, 21, kStartLift4);
  Level2Lift(416, 640, 5008, 55, 21, kStartLift5);
  Level2Lift(468, 680, 5010, 60, 21, kStartLift6);
  if (x < 1000) {
    HeliGunner(5086, 49, 10, kHeliGunnerHits, 50, 250);
    ShotLeft(5086, 5123, kHeliGunnerHits + 1, 4, 24, 45, 234);
  }
  // Past x 480 the carrier pair is recreated when missing. Recreating 5012 resets kCarrierA to 0.
  if (x > 480) {
    if (FindSprite(5012) < 0) {
      Create(11, true, 5012, 32, 660, 316, 0);
      S(kCarrierA) = 0;
    }
    if (FindSprite(5013) < 0) Create(12, true, 5013, 32, 676, 316, 0);
  }
  Full();
}

void LaterLifts() {
  // Lifts 5 and 6 run again unless their slot holds 100.
  if (S(kStartLift5) != 100) Level2Lift(428, 740, 5008, 55, 21, kStartLift5);
  if (S(kStartLift6) != 100) Level2Lift(468, 780, 5010, 60, 21, kStartLift6);
}

// ---- zone 5: the crate ----

constexpr int kCrate = 5034;

// The y of sprite 5026, the first crate lift created in CrateLifts. Every crate height below is
// taken relative to it.
int LiftY() { return SpriteField(SpriteY, FindSprite(5026)); }

// Steps 4 to 6 of the crate; `second` is the variant outside its zone.
void CrateFalls(bool second) {
  // Right of x 1312, the crate animates while s is below 5, explodes at 5 and counts on to 10.
  // Left of 1268 (1272 outside the zone) and below state 900, it falls while above lift y - 16,
  // adding 1 to s each frame. Landing clamps it to lift y - 16. A landed crate past state 16 that
  // is not yet riding takes the extra image and starts riding; any other landed crate goes to 998.
  int& s = S(kCrateState);
  const int c = FindSprite(kCrate);
  if (c >= 0) {
    const int cx = SpriteX[c];
    const int lift = LiftY();
    if (cx > 1312) {
      if (s < 5) AnimateSprite(kCrate, 1, 1, 20, 1, 2, 2);
      if (s == 5) ExplodeSprite(kCrate, 200, 0, 0, 0);
      if (s < 10) s += 1;
    } else if (cx < (second ? 1272 : 1268) && s < 900) {
      if (SpriteY[c] < lift - 16) {
        s += 1;
        if (second) {
          AnimateSpriteSymmetric(kCrate, 1, 1, 20, 1, s < 21 ? -2 : 0, 2);
        } else {
          // The zone's fall curve: steps 1..2 move (-1, +1), steps 3..5 (-2, +2), steps 6..9 (-2,
          // +3), then straight down by 4. The step resets on landing.
          int& step = S(kCrateFall);
          step += 1;
          if (step < 3) {
            MoveSpriteX(c, -1);
            SpriteY[c] += 1;
          } else if (step < 6) {
            MoveSpriteX(c, -2);
            SpriteY[c] += 2;
          } else if (step < 10) {
            MoveSpriteX(c, -2);
            SpriteY[c] += 3;
          } else {
            SpriteY[c] += 4;
          }
        }
        if (SpriteY[c] >= lift - 16) {
          SpriteY[c] = lift - 16;
          S(kCrateFall) = 0;
        }
      } else if (s > 16 && S(kCrateRiding) == 0) {
        SpriteImage[c] = ExtraImages[25];
        SpriteY[c] -= 1;
        S(kCrateRiding) = 1;
      } else {
        s = 998;
      }
    }
  }
  // State 998 rides the lift at lift y - 15 until left of x 1230; the outside variant pushes it
  // left by 2 past x 1262 at y ≤ 206. State 997 drops to y 320, explodes there and goes to 1000.
  // State 999 keeps extra 15 at lift y - 16 while ExtraNotCarried(15) returns 1, then goes to
  // 1000.
  const int e = FindSprite(kCrate);
  if (s == 997 && e >= 0) {
    if (SpriteY[e] < 320) {
      AnimateSprite(kCrate, 1, 1, 20, 1, 0, 2);
    } else {
      ExplodeSprite(kCrate, 200, 0, 0, 0);
      s = 1000;
    }
  } else if (s == 998 && e >= 0) {
    SpriteY[e] = LiftY() - 15;
    if (second && SpriteX[e] > 1262 && SpriteY[e] <= 206) MoveSpriteX(e, -2);
    if (SpriteX[e] < 1230) s = 997;
  } else if (s == 999) {
    if (ExtraNotCarried(15) == 1) {
      const int k = ExtraSpriteIndex(15);
      if (SpriteEntryValid(k)) SpriteY[k] = LiftY() - 16;
    } else {
      s = 1000;
    }
  }
}

// riding counts 1..10 and keeps the crate at lift y - 1 with the extra image. At 10 the crate
// becomes extra 15 placed on the lift, with state 999.
void Crate() {
  int& s = S(kCrateState);
  int& riding = S(kCrateRiding);
  if (riding > 0 && riding < 10) {
    riding += 1;
    const int c = FindSprite(kCrate);
    if (c >= 0) {
      SpriteImage[c] = ExtraImages[25];
      SpriteY[c] = LiftY() - 1;
    }
    if (riding == 10) {
      s = 999;
      riding = 11;
      const int cx = SpriteField(SpriteX, FindSprite(kCrate));
      Place(15, cx, LiftY());
      KillSprite(kCrate);
    }
  }
  const int c = FindSprite(kCrate);
  // In state 0 with no crate, the crate is created at (1292, 205).
  if (s == 0 && c < 0) {
    Create(20, false, kCrate, 16, 1292, 205, 0);
  } else if (c >= 0 && MovementState == 3) {
    const int x = EdgeXAbsPos;
    const int y = EdgeYAbsPos;
    const int cx = SpriteX[c];
    const int cy = SpriteY[c];
    const bool level = cy - 92 >= y - 2 && cy - 92 <= y + 2;
    const bool beside_left = cx - 78 >= x - 6 && cx - 78 <= x && level && HeroFacing == 1;
    const bool beside_right = cx - 51 >= x && cx - 51 <= x + 6 && level && HeroFacing == 0;
    if (beside_left && JoyX < StickRightEdge) {
      // On top (cx > 1274, y ≤ 206) the crate moves 2 per frame. In 1250..1274 it moves while
      // below 1264 or at y ≤ 207. Crossing 1264 with s not 0, it jumps 4 right onto y 205 and s
      // returns to 0.
      if (cx > 1274 && cy <= 206) {
        MoveSpriteX(c, 2);
      } else if (cx >= 1250 && cx <= 1274) {
        if (cx < 1264 || cy <= 207) MoveSpriteX(c, 2);
        if (SpriteX[c] > 1264 && s != 0) {
          SpriteX[c] += 4;
          SpriteY[c] = 205;
          s = 0;
        }
      }
    } else if (beside_right && JoyX > StickLeftEdge) {
      // At exactly x 1268 with lift y ≤ 222, the crate snaps to 1264.
      MoveSpriteX(c, -2);
      if (SpriteX[c] == 1268 && LiftY() <= 222) {
        SpriteX[c] = 1264;
        SpriteFineX[c] = 0;
      }
    }
  }
  CrateFalls(false);
  const int e = FindSprite(kCrate);
  // After the falls, a crate in state above 0 at x 1265..1275 snaps to 1264 with fine x 2.
  if (e >= 0 && s > 0 && SpriteX[e] > 1264 && SpriteX[e] < 1276) {
    SpriteX[e] = 1264;
    SpriteFineX[e] = 2;
  }
}

// One step of a door that slides down into the floor: four cells of the
// column from the top row; the top cell opens to `open_tile` first.
void SlidingDoorStep(int column, int top, int open_tile, int stage) {
  // Only stages 5, 10, 15 and 20 change blocks, one more cell each time; other stages do nothing.
  // A caller counting one per frame opens the door over 20 frames.
  switch (stage) {
    case 5:
      ReplaceBlock(column, top, 2, open_tile);
      ReplaceBlock(column, top + 1, 0, 29);
      ReplaceBlock(column, top + 2, 0, 49);
      ReplaceBlock(column, top + 3, 0, 69);
      break;
    case 10:
      ReplaceBlock(column, top + 1, 2, 181);
      ReplaceBlock(column, top + 2, 0, 29);
      ReplaceBlock(column, top + 3, 0, 49);
      break;
    case 15:
      ReplaceBlock(column, top + 2, 2, 70);
      ReplaceBlock(column, top + 3, 0, 29);
      break;
    case 20: ReplaceBlock(column, top + 3, 2, 90); break;
    default: break;
  }
}

// d goes 0 to 1 when ExtraNotCarried(15) returns 0, and 1 to 2 when the hero's y is 196..199. It
// then counts by itself to 50, driving the door; at 20 extra 15 is removed.
void KeyDoor() {
  int& d = S(kKeyDoor);
  if (ExtraNotCarried(15) == 0 && d == 0) d = 1;
  if (d == 1 && EdgeYAbsPos > 195 && EdgeYAbsPos < 200) d = 2;
  if (d > 1 && d < 50) {
    d += 1;
    SlidingDoorStep(141, 17, 90, d);
    if (d == 20) RemoveExtra(15);
  }
}

// Two lifts 16 pixels apart, at x 1236 and 1252. The first one's key 5026 is what LiftY reads.
void CrateLifts() {
  RunLift({.a = 940,
           .b = 1400,
           .key1 = 5026,
           .key2 = 5027,
           .x = 1236,
           .y = 316,
           .c = kCrateLiftA,
           .p = 96,
           .s = 30,
           .image1 = 11,
           .image2 = 18});
  RunLift({.a = 940,
           .b = 1400,
           .key1 = 5028,
           .key2 = 5029,
           .x = 1252,
           .y = 316,
           .c = kCrateLiftB,
           .p = 96,
           .s = 30,
           .image1 = 18,
           .image2 = 19});
}

// Left of x 1394 the lifts run and kCratesMade is set, which keeps the lifts and the crate's fall
// running outside this zone. Four blocks of row 21 are rewritten once (stage 0 to 1). The rising
// stone pair runs above y 228 and is removed below it. The crate runs before the key door.
void CrateZone() {
  const int x = EdgeXAbsPos;
  const int y = EdgeYAbsPos;
  KillRange(5020, 5023);
  if (x < 1394) {
    if (251 < y && y < 271) NoForcedWalk = 1;
    CrateLifts();
    S(kCratesMade) = 1;
    if (S(kCrateStage) == 0) {
      ReplaceBlock(136, 21, 2, 90);
      ReplaceBlock(137, 21, 2, 91);
      ReplaceBlock(138, 21, 2, 90);
      ReplaceBlock(139, 21, 2, 91);
      S(kCrateStage) = 1;
    }
    if (y < 228) {
      RisingStonePair(1100, 1550, 5077, 147, 15, kRisingStones, 239);
    } else {
      KillRange(5077, 5078);
    }
  }
  if (y <= 112) None();
  else Full();
  // This small box costs 100 energy per frame.
  if (1246 < x && x < 1274 && 117 < y && y < 133) ChangeEnergy(-100);
  if (x < 1500 && y < 330) {
    Crate();
    KeyDoor();
  }
}

// ---- zone 6: below the crate's lift ----

void LowerLiftZone() {
  const int x = EdgeXAbsPos;
  const int y = EdgeYAbsPos;
  if (x > 1330) None();
  else Full();
  // Stage 1 goes to 2 once, on the first frame right of x 1200 below y 209. Extras are laid, four
  // blocks of row 22 are rewritten, both lower lift slots are set to 328, and their four sprites
  // are created.
  if (S(kCrateStage) == 1 && x > 1200 && y > 209) {
    Place(12, 1424, 604);
    Place(6, 1430, 604);
    Place(8, 1436, 604);
    Place(7, 1442, 604);
    PlaceExtraInZone(1200, 1500, 130, 520, 55, 1448, 604, kCollectibleFirst);
    ReplaceBlock(151, 22, 0, 80);
    ReplaceBlock(152, 22, 2, 103);
    ReplaceBlock(153, 22, 2, 70);
    ReplaceBlock(154, 22, 2, 71);
    S(kCrateStage) = 2;
    S(kLowerLiftA) = 328;
    S(kLowerLiftB) = 328;
    Create(11, false, 5030, 16, 1356, 332, 0);
    Create(18, false, 5031, 16, 1364, 332, 0);
    Create(18, false, 5032, 16, 1372, 332, 0);
    Create(19, false, 5033, 16, 1380, 332, 0);
  }
  if (S(kCrateStage) > 1) {
    RunLift({.a = 940,
             .b = 1800,
             .key1 = 5030,
             .key2 = 5031,
             .x = 1356,
             .y = 588,
             .c = kLowerLiftA,
             .p = 272,
             .s = 20,
             .image1 = 11,
             .image2 = 18});
    RunLift({.a = 940,
             .b = 1800,
             .key1 = 5032,
             .key2 = 5033,
             .x = 1372,
             .y = 588,
             .c = kLowerLiftB,
             .p = 272,
             .s = 20,
             .image1 = 18,
             .image2 = 19});
  }
  // The second upward shot starts once the first's slot passes 24, and then runs while its own
  // slot is positive. The fast left shot runs below y 480 or while its slot is positive. Left of x
  // 1280, all three are removed after they run.
  ShotUp(5111, 151, 38, kShotUpA, 64, S(kShotTable) + 227);
  if (S(kShotUpA) > 24 || S(kShotUpB) > 0) ShotUp(5112, 154, 38, kShotUpB, 64, S(kShotTable) + 238);
  if (y > 480 || S(kShotLeftFast) > 0) ShotLeftFast(5113, 167, 37, kShotLeftFast, 36, 4, -5, 209);
  if (x < 1280) {
    KillRange(5111, 5113);
  }
}

// ---- zone 9: the fire emitters ----

void FireZone() {
  // kPickFireBursts picks upward bursts, waves or arcs for all five emitters; any other value
  // gives none. The zone starts with no switches and goes to full once kLowerLiftZone exceeds 5.
  None();
  struct Emitter {
    int left, right, key, column;
    Slot slot;
    int length, waves;
    Slot s1, s2, s3;
    int speed;
  };
  static const Emitter kEmitters[5] = {
      {1300, 1440, 5041, 165, kFireEmitterA, 30, 24, kFireWavesA, kFireWavesA + 1, kFireWavesA + 2, -1},
      {1305, 1475, 5103, 169, kFireEmitterB, 20, 20, kFireWavesB, kFireWavesB + 1, kFireWavesB + 2, 1},
      {1300, 1490, 5196, 173, kFireEmitterC, 30, 22, kFireWavesC, kFireWavesC + 1, kFireWavesC + 2, -1},
      {1235, 1495, 5037, 157, kFireEmitterD, 30, 30, kFireWavesD, kFireWavesD + 1, kFireWavesD + 2, 2},
      {1230, 1465, 5213, 161, kFireEmitterE, 20, 24, kFireWavesE, kFireWavesE + 1, kFireWavesE + 2, 2},
  };
  for (const Emitter& e : kEmitters) {
    switch (LV(kPickFireBursts)) {
      case 0: FireBurstUp(e.left, e.right, e.key, e.column, 14, e.slot, e.length); break;
      case 1: FireBurstWaves(e.left, e.right, e.key, e.column, 14, e.slot, e.waves, e.s1, e.s2, e.s3); break;
      case 2: FireBurstArc(e.left, e.right, e.key, e.column, 14, e.slot, e.speed); break;
      default: break;
    }
  }
  // On entry the platform 5035/5036 is created if missing, with pause 99. Level2Part1UpperZones
  // sets kLowerLiftZone back to 0 when the hero goes below, so the platform returns.
  if (S(kLowerLiftZone) == 0) {
    if (FindSprite(5035) < 0) {
      Create(11, true, 5035, 32, 1612, 204, 1);
      Create(12, true, 5036, 32, 1628, 204, 1);
      S(kLowerLiftPause) = 99;
    }
    S(kLowerLiftZone) = 1;
  }
  if (S(kLowerLiftZone) > 5) Full();
  // The cannon shots run from x 1311 rightward; left of that, the three shots are removed.
  if (EdgeXAbsPos < 1311) {
    KillRange(5049, 5051);
  } else {
    CannonShotUp(5049, 179, 15, kCannonShotA, 18, 240);
    CannonShotUp(5050, 181, 16, kCannonShotB, 23, 241);
    CannonShotUp(5051, 183, 17, kCannonShotC, 28, 242);
  }
}

// ---- zone 13: the gunners and the door of extra 16 ----

void GunnerZone() {
  // With kPickGunners not 0, one gunner guards the door; its slot reaching 999 places extra 16 and
  // becomes 1000. Otherwise there are two gunners. Each one's range argument changes when the
  // other's slot passes 899 (A's last to 9999, B's fourth to 400). Extra 16 is placed once both
  // slots are 999, and B is then set to 1000.
  const int x = EdgeXAbsPos;
  const int y = EdgeYAbsPos;
  PlaceExtraInZone(1550, 2000, 303, 760, 64, 1636, 671, kCollectibleFirst + 1);
  if (LV(kPickGunners) != 0) {
    Gunner(5046, 196, 38, kGunnerA, 384, 900);
    ShotLeft(5048, 5052, kGunnerA + 1, 0, 0, 184, 235);
    if (S(kGunnerA) == 999) {
      Place(16, 1716, 844);
      S(kGunnerA) = 1000;
    }
  } else {
    Gunner(5046, 196, 38, kGunnerA, 384, S(kGunnerB) > 899 ? 9999 : 900);
    ShotLeft(5048, 5052, kGunnerA + 1, 0, 0, 184, 235);
    Gunner(5114, 196, 47, kGunnerB, S(kGunnerA) > 899 ? 400 : 630, 9999);
    ShotLeft(5116, 5124, kGunnerB + 1, 0, 0, 184, 236);
    if (S(kGunnerA) == 999 && S(kGunnerB) == 999) {
      Place(16, 1716, 844);
      S(kGunnerB) = 1000;
    }
  }
  // The door counter advances only on frames with the hero left of x 1570, below y 702, and
  // ExtraNotCarried(16) returning 0, up to 51. At 20 the extra is removed and kinds 4, 22 and 18
  // are dropped.
  int& door = S(kExitDoor);
  if (x < 1570 && y > 702 && ExtraNotCarried(16) == 0 && door < 51) door += 1;
  if (door > 0 && door < 50) {
    SlidingDoorStep(183, 51, 162, door);
    if (door == 20) {
      RemoveExtra(16);
      Drop(4);
      Drop(22);
      Drop(18);
    }
  }
}

// ---- zone 16: the big walker of the arrow platforms ----

void WalkerZone() {
  BigWalker({.column = 122,
             .row = 51,
             .key = 5241,
             .left_column = 119,
             .right_column = 135,
             .direction_slot = kWalkerDirection,
             .hit_slot = kWalker,
             .b1 = 201,
             .b2 = 202,
             .b3 = 203,
             .b4 = 204,
             .b5 = 205,
             .k1 = 5249,
             .k2 = 5250,
             .k3 = 5251,
             .k4 = 5252,
             .s1 = kArrowCrawlerSlots + 1,
             .s2 = kArrowCrawlerSlots + 4,
             .s3 = kArrowCrawlerSlots + 7,
             .s4 = kArrowCrawlerSlots + 10});
  // The crawlers and splinters run only once kWalker has gone negative.
  if (S(kWalker) >= 0) return;
  WalkerCrawlersAndSplinters(5249, 5258, kArrowCrawlerSlots, 119, 135, 814);
}

// ---- zone 17: the arrow platforms and their button ----

void ArrowPlatforms() {
  // kPickArrowPlatforms 2 brings four patrolling gunners with their shots in place of the four
  // pausing up-down blocks.
  if (LV(kPickArrowPlatforms) == 2) {
    GunnerMoLPatrol(5231, 169, 30, kGunner5231Hits, 672, 976, kGunner5231Frame, kGunner5231Direction);
    ShotRight(5233, 5239, kGunner5231Hits + 1, 8, 28, 139, 221, 220);
    GunnerPatrol(5225, 160, 60, kGunner5225Hits, 672, 976, kGunner5225Direction);
    ShotLeft(5227, 5237, kGunner5225Hits + 1, 0, 0, 135, 219);
    GunnerMoLPatrol(5228, 151, 30, kGunner5228Hits, 672, 976, kGunner5228Frame, kGunner5228Direction);
    ShotRight(5230, 5238, kGunner5228Hits + 1, 8, 28, 139, 220, 220);
    GunnerPatrol(5234, 142, 60, kGunner5234Hits, 672, 976, kGunner5234Direction);
    ShotLeft(5236, 5240, kGunner5234Hits + 1, 0, 0, 135, 222);
  } else {
    UpDownBlockPause(1030, 1620, 5053, 169, 58, kArrowBlock1, 3);
    UpDownBlockPause(1060, 1650, 5054, 160, 58, kArrowBlock2, 3);
    UpDownBlockPause(1030, 1680, 5055, 151, 58, kArrowBlock3, 3);
    UpDownBlockPause(1020, 1610, 5056, 142, 58, kArrowBlock4, 3);
  }
  if (EdgeXAbsPos > 1204) None();
  else Full();
  // p moves from 0 to 1 on entry. 9999 marks the button as used; while no fall is counted, sprite
  // 5059 is then removed each frame. Only values 1..9998 run the platforms.
  int& p = S(kArrowPlatform);
  if (p == 0) p = 1;
  if (p == 9999 && S(kPitFallFrames) == 0) KillSprite(5059);
  if (!(p > 0 && p < 9999)) return;
  // The first active frame creates both arrows, rewrites six cells of columns 120 and 121, creates
  // the button at (1572, 796) and ends the frame.
  if (FindSprite(5057) < 0) {
    Create(43, true, 5057, 32, 1108, 796, 0);
    Create(44, true, 5058, 32, 1108, 828, 0);
    ReplaceBlock(120, 51, 2, 71);
    ReplaceBlock(120, 52, 2, 70);
    ReplaceBlock(120, 53, 2, 71);
    ReplaceBlock(120, 54, 2, 91);
    ReplaceBlock(121, 52, 2, 181);
    ReplaceBlock(121, 53, 2, 91);
    Create(45, false, 5059, 16, 1572, 796, 0);
    return;
  }
  // The first touch of the button switches its image, adds 100 points, removes the arrows and sets
  // p to 9999.
  if (SpriteMissesHero(5059) == 0 && S(kArrowTouched) == 0) {
    const int b = FindSprite(5059);
    SpriteImage[b] = SlotImage(46);
    AddScore(100);
    p = 9999;
    S(kArrowTouched) = 1;
    KillRange(5057, 5058);
  }
  // Touching an arrow costs 100 energy per frame and holds both arrows still. Otherwise they step
  // right once per frame until p reaches 300, which is 299 steps from p 1.
  if (SpriteMissesHero(5057) == 0 || SpriteMissesHero(5058) == 0) {
    ChangeEnergy(-100);
  } else if (p < 300) {
    StepSpriteX(5057, 1, 1);
    StepSpriteX(5058, 1, 1);
    p += 1;
  }
}

// ---- zone 18: the middle area ----

struct ClimberBlock {
  // One block change at a climber phase; column, row, sheet and tile go straight to ReplaceBlock.
  int phase, column, row, sheet, tile;
};
// first holds blocks written once, on the first frame the sprite is found. Each entry of blocks is
// written on the frame the phase slot equals its phase. Entries with column 0 are padding.
struct ClimberForm {
  int left, right, key, column, row;
  Slot slot;
  int step;
  Slot once_slot;  // kNoSlot = no first-frame blocks
  ClimberBlock first[3];
  ClimberBlock blocks[8];
};

// The forms with first-frame blocks pass step 1 and rewrite rows 37..39 once. They then change
// rows 40..43 at phases 1..48 and rows 43..41 at phases 80..112.
const ClimberForm kClimber5063 = {270,
                                  1000,
                                  5063,
                                  98,
                                  40,
                                  kClimber5063Phase,
                                  1,
                                  kClimber5063Once,
                                  {{0, 98, 37, 4, 92}, {0, 98, 38, 4, 112}, {0, 98, 39, 4, 132}},
                                  {{1, 98, 40, 4, 152},
                                   {16, 98, 41, 4, 172},
                                   {32, 98, 42, 4, 192},
                                   {48, 98, 43, 4, 212},
                                   {80, 98, 43, 3, 190},
                                   {96, 98, 42, 2, 84},
                                   {112, 98, 41, 2, 163},
                                   {0, 0, 0, 0, 0}}};
// The forms without first-frame blocks pass step -1. Their blocks go from row 53 up to 50 at
// phases 1..48 and back down to 53 at phases 72..115.
const ClimberForm kClimber5060 = {270,
                                  1100,
                                  5060,
                                  100,
                                  53,
                                  kClimber5060Phase,
                                  -1,
                                  kNoSlot,
                                  {},
                                  {{1, 100, 53, 4, 173},
                                   {16, 100, 52, 4, 153},
                                   {32, 100, 51, 4, 133},
                                   {48, 100, 50, 4, 193},
                                   {72, 100, 50, 3, 34},
                                   {88, 100, 51, 3, 10},
                                   {108, 100, 52, 3, 30},
                                   {115, 100, 53, 3, 50}}};
const ClimberForm kClimber5061 = {270,
                                  1000,
                                  5061,
                                  59,
                                  53,
                                  kClimber5061Phase,
                                  -1,
                                  kNoSlot,
                                  {},
                                  {{1, 59, 53, 4, 235},
                                   {16, 59, 52, 4, 235},
                                   {32, 59, 51, 4, 215},
                                   {48, 59, 50, 4, 195},
                                   {72, 59, 50, 2, 91},
                                   {88, 59, 51, 3, 23},
                                   {108, 59, 52, 0, 80},
                                   {115, 59, 53, 0, 80}}};
const ClimberForm kClimber5062 = {270,
                                  1000,
                                  5062,
                                  41,
                                  53,
                                  kClimber5062Phase,
                                  -1,
                                  kNoSlot,
                                  {},
                                  {{1, 41, 53, 4, 214},
                                   {16, 41, 52, 4, 194},
                                   {32, 41, 51, 4, 174},
                                   {48, 41, 50, 4, 154},
                                   {72, 41, 50, 2, 91},
                                   {88, 41, 51, 2, 90},
                                   {108, 41, 52, 2, 71},
                                   {115, 41, 53, 2, 30}}};
const ClimberForm kClimber5064 = {270,
                                  1000,
                                  5064,
                                  89,
                                  40,
                                  kClimber5064Phase,
                                  1,
                                  kClimber5064Once,
                                  {{0, 89, 37, 4, 92}, {0, 89, 38, 4, 112}, {0, 89, 39, 4, 132}},
                                  {{1, 89, 40, 4, 152},
                                   {16, 89, 41, 4, 172},
                                   {32, 89, 42, 4, 93},
                                   {48, 89, 43, 4, 113},
                                   {80, 89, 43, 3, 47},
                                   {96, 89, 42, 3, 27},
                                   {112, 89, 41, 2, 163},
                                   {0, 0, 0, 0, 0}}};
const ClimberForm kClimber5065 = {270,
                                  1000,
                                  5065,
                                  59,
                                  40,
                                  kClimber5065Phase,
                                  1,
                                  kClimber5065Once,
                                  {{0, 59, 37, 4, 94}, {0, 59, 38, 4, 94}, {0, 59, 39, 4, 94}},
                                  {{1, 59, 40, 4, 94},
                                   {16, 59, 41, 4, 94},
                                   {32, 59, 42, 4, 114},
                                   {48, 59, 43, 4, 134},
                                   {80, 59, 43, 0, 80},
                                   {96, 59, 42, 3, 54},
                                   {112, 59, 41, 3, 34},
                                   {0, 0, 0, 0, 0}}};

// Climber runs first, so the phase read afterwards is this frame's. Phase 1 sets the sprite's fine
// x to 1. The once slot keeps the one-pixel step and first-frame blocks from repeating.
void RunClimber(const ClimberForm& c) {
  Climber(c.left, c.right, c.key, c.column, c.row, c.slot, c.step);
  const int i = FindSprite(c.key);
  if (c.once_slot != kNoSlot && S(c.once_slot) == 0 && i >= 0) {
    S(c.once_slot) = 1;
    StepSpriteIndexX(i, 1, 1);
    for (const ClimberBlock& b : c.first) ReplaceBlock(b.column, b.row, b.sheet, b.tile);
  }
  const int phase = S(c.slot);
  if (phase == 1 && i >= 0) SpriteFineX[i] = 1;
  for (const ClimberBlock& b : c.blocks)
    if (b.column != 0 && b.phase == phase) ReplaceBlock(b.column, b.row, b.sheet, b.tile);
}

// The flag marks the rock's absence. The first frame the sprite is gone sets the flag, and also
// zeroes the rock slot when the count is above 1. The first frame it is back clears the flag and
// advances the count, wrapping past limit to 1 (1..5 for limit 5).
void RockCycle(int key, Slot counter, Slot flag, Slot rock, int limit) {
  int& c = S(counter);
  int& f = S(flag);
  if (FindSprite(key) < 0) {
    if (c > 1 && f == 0) {
      f = 1;
      S(rock) = 0;
    } else if (c <= 1 && f == 0) {
      f = 1;
    }
  } else if (f == 1) {
    f = 0;
    c += 1;
    if (c > limit) c = 1;
  }
}

// kWallBlocks is set to 4 on each call, which keeps MiddleArea's stone and lifts running. On each
// frame that a direction slot holds its listed value, kBobberHits goes up by one.
void Bobbers() {
  S(kWallBlocks) = 4;
  for (Slot slot :
       {kBobberDirectionFirst, kBobberDirectionFirst + 2, kBobberDirectionFirst + 4, kBobberDirectionFirst + 6}) {
    static const int kValues[4] = {5, 7, 3, 9};
    if (S(slot) == kValues[(slot - kBobberDirectionFirst) / 2]) S(kBobberHits) += 1;
  }
  struct BobberExtra {
    int kind, key;
    Slot hit_slot, flag;
    int dy;
  };
  static const BobberExtra kExtras[4] = {{4, 5125, kBobberHitsFirst, kBobberExtraHopFirst, 0},
                                         {57, 5126, kBobberHitsFirst + 2, kBobberExtraHopFirst + 1, 3},
                                         {0, 5127, kBobberHitsFirst + 4, kBobberExtraHopFirst + 2, 0},
                                         {1, 5128, kBobberHitsFirst + 6, kBobberExtraHopFirst + 3, 0}};
  // Each extra is placed at its bobber's position once its hit slot is 5..20 and its flag is
  // clear. ExtraHop then moves the four extras to their floors.
  for (const BobberExtra& e : kExtras) {
    if (S(e.hit_slot) > 4 && S(e.hit_slot) < 21 && S(e.flag) == 0) {
      const int i = FindSprite(e.key);
      Place(e.kind, SpriteField(SpriteX, i), SpriteField(SpriteY, i) + e.dy);
      S(e.flag) = 1;
    }
  }
  ExtraHop(4, kBobberExtraHopFirst, 700);
  ExtraHop(57, kBobberExtraHopFirst + 1, 703);
  ExtraHop(0, kBobberExtraHopFirst + 2, 700);
  ExtraHop(1, kBobberExtraHopFirst + 3, 700);
  // The five bobber phases are seeded once, staggered so the bobbers do not move in step.
  if (S(kBobberPhasesSet) == 0) {
    S(kBobberPhasesSet) = 1;
    S(kBobberPhaseFirst) = 20;
    S(kBobberPhaseFirst + 1) = 30;
    S(kBobberPhaseFirst + 2) = 40;
    S(kBobberPhaseFirst + 3) = 50;
    S(kBobberPhaseFirst + 4) = 10;
  }
  // Key, burst, start place and speed of the five bobbers.
  static const int kBobbers[5][5] = {{5125, 200, 400, 650, 2},
                                     {5126, 201, 390, 690, 1},
                                     {5127, 202, 410, 680, 2},
                                     {5128, 203, 420, 690, 1},
                                     {5129, 204, 386, 700, 2}};
  // Direction slots are two apart and phase slots one apart. All five bobbers share the same side
  // limits.
  for (int i = 0; i < 5; ++i) {
    const int* b = kBobbers[i];
    MiniBobber({.key = b[0],
                .burst_key = b[1],
                .x = b[2],
                .y = b[3],
                .direction_slot = kBobberDirectionFirst + 2 * i,
                .phase_slot = kBobberPhaseFirst + i,
                .speed = b[4],
                .left_x = 402,
                .ignored1 = 637,
                .right_x = 450,
                .ignored2 = 700});
  }
}

// A 2×2 block of 32-pixel sprites, keys 5071..5074, offset 16 across and 32 down. A zero result
// puts the newest sprite on layer 0.
void CreateWalkerGroup(int x, int y) {
  static const int kImages[4] = {56, 60, 64, 68};
  static const int kDx[4] = {0, 16, 0, 16};
  static const int kDy[4] = {0, 0, 32, 32};
  for (int i = 0; i < 4; ++i)
    if (Create(kImages[i], true, 5071 + i, 32, x + kDx[i], y + kDy[i], 1) == 0) SpriteLayer[SpriteCount - 1] = 0;
}

// w means: 0 idle, 1..4999 walking, 9999 gone. Past x 820 a gone group is re-armed to 0. While
// walking, left of x 616 the switches are off, and an off-screen group is removed (w 9999) when
// the hero is below y 780, left of 243 or right of 1200.
void WalkerGroup() {
  const int x = EdgeXAbsPos;
  const int y = EdgeYAbsPos;
  int& w = S(kWalkerGroup);
  if (x > 820 && w > 9000) w = 0;
  if (w > 0 && w < 9000) {
    if (x < 616) {
      None();
      if (SpriteOffScreen(5071) == 1 && (y > 780 || x < 243 || x > 1200)) {
        KillRange(5071, 5074);
        w = 9999;
      }
    } else {
      Full();
    }
  }
  // With kPickWalkerGroup set, the walk starts in the x 765..767 window at y over 610 when no fall
  // is counted. The group is created at (840, 852), then follows a script by w: 2..33 step 3,
  // 34..188 fast 4, 189..221 step 2, 222..254 step 6, 255..409 fast 1, 410..442 step 5. At 443 the
  // walk ends with w 0 and the sprites removed.
  if (LV(kPickWalkerGroup) != 0) {
    if (764 < x && x < 768 && y > 610 && w == 0 && S(kPitFallFrames) == 0) w = 1;
    if (!(w > 0 && w < 5000)) return;
    if (FindSprite(5071) < 0) {
      CreateWalkerGroup(840, 852);
      return;
    }
    w += 1;
    const int v = w;
    if (v <= 33) BigWalkerStep(5071, 3);
    else if (v <= 188) BigWalkerStepFast(5071, 4);
    else if (v <= 221) BigWalkerStep(5071, 2);
    else if (v <= 254) BigWalkerStep(5071, 6);
    else if (v <= 409) BigWalkerStepFast(5071, 1);
    else if (v <= 442) BigWalkerStep(5071, 5);
    else if (v == 443) {
      w = 0;
      KillRange(5071, 5074);
    }
    return;
  }
  // Otherwise the group starts left of x 772 and appears at (704, 756). It loops a 639-frame
  // script of steps 1, 5, 3 and 4, with w going back to 1 at 640.
  if (x < 772 && y > 610 && w == 0) w = 1;
  if (!(w > 0 && w < 5000)) return;
  if (FindSprite(5071) < 0) {
    CreateWalkerGroup(704, 756);
    return;
  }
  w += 1;
  const int v = w;
  if (v <= 269) BigWalkerStep(5071, 1);
  else if (v <= 319) BigWalkerStep(5071, 5);
  else if (v <= 369) BigWalkerStep(5071, 3);
  else if (v <= 639) BigWalkerStep(5071, 4);
  else if (v == 640) w = 1;
}

// The stone and middle lifts run while kWallBlocks is positive. A value of 2 becomes 3 here, and
// above y 711 a value of 1..3 is set back to 2.
void MiddleArea() {
  const int x = EdgeXAbsPos;
  const int y = EdgeYAbsPos;
  None();
  if (S(kWallBlocks) > 0) {
    if (S(kWallBlocks) == 2) S(kWallBlocks) = 3;
    FallingStone(835, 1040, 5101, 117, 41, kStone5101, 40, 229);
    RunLift({.a = 835,
             .b = 1027,
             .key1 = 5067,
             .key2 = 5068,
             .x = 996,
             .y = 796,
             .c = kMiddleLiftA,
             .p = 81,
             .s = 10,
             .image1 = 11,
             .image2 = 18});
    RunLift({.a = 835,
             .b = 1027,
             .key1 = 5069,
             .key2 = 5070,
             .x = 1012,
             .y = 796,
             .c = kMiddleLiftB,
             .p = 81,
             .s = 10,
             .image1 = 18,
             .image2 = 19});
  }
  RunClimber(kClimber5060);
  RunClimber(kClimber5061);
  RunClimber(kClimber5062);
  RunClimber(kClimber5063);
  // Above y 711 the two upper climbers, both rocks with their cycles, and, left of x 450, the
  // bobbers also run.
  if (y < 711) {
    if (S(kWallBlocks) > 0 && S(kWallBlocks) < 4) S(kWallBlocks) = 2;
    RunClimber(kClimber5064);
    RunClimber(kClimber5065);
    FallingRock(300, 920, 5075, 80, 36, kRockA, 30, 110);
    RockCycle(5075, kRockACount, kRockAAway, kRockA, 5);
    FallingRock(330, 700, 5076, 46, 36, kRockB, 30, 110);
    RockCycle(5076, kRockBCount, kRockBAway, kRockB, 4);
    if (x < 450) Bobbers();
  }
  WalkerGroup();
  FallingStone(80, 670, 5107, 25, 41, kStone5107, 40, 230);
  FallingStone(80, 690, 5109, 27, 41, kStone5109, 40, 231);
}

}  // namespace

void Level2Part1UpperZones() {
  const int x = EdgeXAbsPos;
  const int y = EdgeYAbsPos;
  // 1, 2, 3: the start area, the lifts, the carrier platforms.
  if (x < 700 && y < 260) StartArea();
  else if (700 < x && x < 710 && y < 260) Full();
  // In the band x 700..734, on every frame, the first start lifts are removed, three extra kinds
  // are dropped, and lifts 5 and 6 run at their later places.
  if (699 < x && x < 735 && y < 260) {
    KillRange(5000, 5005);
    Drop(4);
    Drop(5);
    Drop(0);
    LaterLifts();
    Full();
  }
  if (584 < x && x < 920 && y < 260) {
    Full();
    KillRange(5006, 5007);
    LaterLifts();
    // This runs once. Past x 759 with carrier A at 0 or past 200, sprites 5008..5013 are removed;
    // otherwise carrier A keeps running.
    if (S(kStartLiftsGone) == 0) {
      if (x > 759 && (S(kCarrierA) == 0 || S(kCarrierA) > 200)) {
        S(kStartLiftsGone) = 1;
        KillRange(5008, 5013);
      } else if (x > 584) {
        CarrierPlatform(5012, 64, 20, kCarrierA, 110, 32);
      }
    }
    // Carrier B is recreated with its slot reset whenever missing, and runs in x 751..919.
    if (FindSprite(5014) < 0) {
      Create(11, true, 5014, 32, 820, 316, 0);
      Create(12, true, 5015, 32, 836, 316, 0);
      S(kCarrierB) = 0;
    }
    if (750 < x && x < 920) CarrierPlatform(5014, 84, 20, kCarrierB, 135, 32);
  }
  // 4: the swing doors.
  if (919 < x && x < 1400 && y < 260) {
    // Carrier B keeps running here only once its slot passes 10; otherwise its sprites are
    // removed. The six swing doors stand four columns apart, from 107 to 127.
    None();
    if (S(kCarrierB) > 10) {
      CarrierPlatform(5014, 84, 20, kCarrierB, 135, 32);
    } else {
      KillRange(5014, 5015);
    }
    for (int d = 0; d < 6; ++d) SwingDoor(107 + 4 * d, 21, kSwingDoorFirst + d, kSwingDoorTimerFirst + d);
    if (251 < y && y < 271) NoForcedWalk = 1;
  }
  // 5: the lift with the crate and the key door.
  if (1149 < x && x < 1380 && y < 260) {
    // Outside its zone, once the lifts were made, the lifts and the outside fall variant continue
    // left of x 1400 and above y 350.
    CrateZone();
  } else if (S(kCratesMade) == 1 && x < 1400 && y < 350) {
    CrateLifts();
    CrateFalls(true);
  }
  // 6, 7, 8.
  if (1200 < x && x < 1500 && 130 < y && y < 520) LowerLiftZone();
  if (y > 250 && x > 1500) KillSprite(kCrate);
  // ShotOnlyCount becomes 0 at x 1380..1382 with y ≤ 150. It becomes 3 right of x 1542 below y
  // 204, but only when it is still 0.
  if (y <= 150 && 1379 < x && x < 1383) ShotOnlyCount = 0;
  else if (y > 204 && x > 1542 && ShotOnlyCount == 0) ShotOnlyCount = 3;
  // 9, 10, 11, 12.
  if (1233 < x && x < 2000 && y < 250) FireZone();
  // Below y 300 and right of x 1319, the fire zone's platform and cannon shots are removed.
  // Resetting kLowerLiftZone lets FireZone create the platform again on return.
  if (y > 300 && x > 1319) {
    if (FindSprite(5035) >= 0) {
      KillSprite(5035);
      S(kLowerLiftZone) = 0;
    }
    KillSprite(5036);
    KillRange(5049, 5051);
  }
  if (1319 < x && x < 2000 && 199 < y && y < 220) {
    // Extras 4 and 22 are placed again whenever PlacedExtraGone reports them gone.
    if (PlacedExtraGone(4) == 1) Place(4, 1644, 396);
    if (PlacedExtraGone(22) == 1) Place(22, 1668, 380);
  }
  if (900 < x && x < 1300 && y > 700) {
    // Kinds 7 and 2 come back only until their taken flags are set.
    if (S(kMiddleKind7Taken) == 0 && PlacedExtraGone(7) == 1) Place(7, 1250, 844);
    if (S(kMiddleKind2Taken) == 0 && PlacedExtraGone(2) == 1) Place(2, 1240, 844);
  }
  // 13, 14, 15, 16, 17.
  if (1550 < x && x < 2000 && 303 < y && y < 760) GunnerZone();
  // Unless kPickArrowPlatforms is 2, the state goes 0 to 1 on the first frame left of x 1275 below
  // y 700. Because of the else chain, the gunner runs from the next frame. The second gunner joins
  // once the first's timer passes 20.
  if (LV(kPickArrowPlatforms) != 2) {
    if (x < 1275 && y > 700 && S(kGunnerLowerState) == 0) {
      S(kGunnerLowerState) = 1;
    } else if (S(kGunnerLowerState) == 1) {
      Gunner(5204, 160, 58, kGunnerLowerTimer, 384, 900);
      ShotLeft(5206, 5210, kGunnerLowerTimer + 1, 0, 0, 139, 237);
      if (S(kGunnerLowerTimer) > 20) {
        Gunner(5207, 169, 58, kGunner5207Hits, 384, 900);
        ShotLeft(5209, 5211, kGunner5207Hits + 1, 0, 0, 148, 238);
      }
    }
  }
  // This runs only after the arrow button is touched and with kPickArrowPlatforms 1. The second
  // gunner joins once the first's timer passes 998.
  if (S(kArrowTouched) == 1 && y < 765 && LV(kPickArrowPlatforms) == 1) {
    GunnerMoL(5217, 160, 60, kGunnerWalkerTimer, 608, 928, kGunner5217Frame);
    ShotRight(5219, 5223, kGunnerWalkerTimer + 1, 8, 28, 139, 209, 220);
    if (S(kGunnerWalkerTimer) > 998) {
      GunnerMoL(5220, 142, 60, kGunner5220Hits, 608, 928, kGunner5220Frame);
      ShotRight(5222, 5224, kGunner5220Hits + 1, 8, 28, 139, 210, 220);
    }
  }
  if (y < 760 && 800 < x && x < 1500 && S(kArrowTouched) != 0) WalkerZone();
  if (1000 < x && x < 2040 && 520 < y && y < 760) ArrowPlatforms();
  // 18, 19, 20: the middle area and the entry of the shaft.
  if (269 < x && x < 1039 && 400 < y && y < 820) {
    // The column x 250..269 just left of the middle area clears its climbers, rocks and bobbers
    // and drops four kinds on every frame there.
    MiddleArea();
  } else if (249 < x && x < 270 && 400 < y && y < 800) {
    KillRange(5064, 5065);
    KillRange(5075, 5076);
    for (int kind : {4, 0, 57, 1}) Drop(kind);
    KillRange(5125, 5129);
    if (y < 760) {
      FallingStone(80, 670, 5107, 25, 41, kStone5107, 40, 230);
      FallingStone(80, 690, 5109, 27, 41, kStone5109, 40, 231);
    }
  }
  // In this four-pixel band left of x 290, most middle-area sprites are cleared and four kinds
  // dropped. The stones run with other last arguments than in MiddleArea.
  if (x < 290 && 755 < y && y < 760) {
    KillRange(5101, 5102);
    KillRange(5067, 5070);
    KillRange(5060, 5063);
    KillRange(5071, 5074);
    KillRange(5135, 5138);
    for (int kind : {4, 0, 5, 1}) Drop(kind);
    None();
    FallingStone(10, 670, 5107, 25, 41, kStone5107, 40, 232);
    FallingStone(10, 690, 5109, 27, 41, kStone5109, 40, 233);
  }
}
