// The upper route of part 3: the dragonfly bombers over the tower, the cave
// with its crumbling rocks and lift, the beetles, the extras along the way,
// the switch room with its hatch, the gunner, the captive ant behind its
// barrier and the dragonfly that guards the way down.
#include "engine/blocks.h"
#include "engine/energy_score.h"
#include "engine/extras.h"
#include "engine/game_state.h"
#include "engine/sprites.h"
#include "levels/common/lifts.h"
#include "levels/common/slots.h"
#include "levels/level4/level4_private.h"
#include "platform/common_data.h"
#include "platform/controls.h"
#include "platform/loaders.h"

using namespace part3;

namespace {

constexpr int kRock = 13;                                   // FELS1..4
constexpr int kBeetleLeft = 57, kBeetleRight = 74;          // KAEF-L, KAEF-R
constexpr int kBeetleRightDown = 79, kBeetleLeftDown = 80;  // KAEF-RU, KAEF-LU
constexpr int kBeetleTurn = 81;                             // KAEF-T
constexpr int kSwitchUp = 11, kSwitchDown = 12;
constexpr int kChainedAnt = 31;  // AMEISE7
constexpr int kGuardBody = 82, kGuardTail = 83, kGuardWings = 84, kGuardBullet = 87;
constexpr int kBulletBurst = 131;  // CommonTable entry of the burst's first image

// Returns the hero X divided by SpeedFactor, using 1 when SpeedFactor is 0; the rock trigger
// windows are compared in these units.
int ViewXFine() { return EdgeXAbsPos / (SpeedFactor != 0 ? SpeedFactor : 1); }

// Both bombers cover x 829..1389 at different heights, each with crash_y 80 below base_y. Each
// owns its own nine-slot run, from kTowerBomberAFirst or from kTowerBomberBFirst.
void Bombers() {
  DragonflyBomber({.left = 829,
                   .top = 50,
                   .right = 1389,
                   .bottom = 470,
                   .body = 1031,
                   .tail = 1032,
                   .wings = 1033,
                   .base_y = 332,
                   .crash_y = 412,
                   .bomb_x = 0,
                   .bomb1 = 1034,
                   .bomb2 = 1035,
                   .bomb3 = 1036,
                   .explosion1 = 219,
                   .explosion2 = 220,
                   .explosion3 = 221,
                   .crash_explosion = 222,
                   .hit_slot = kTowerBomberAFirst,
                   .pass_slot = kTowerBomberAFirst + 1,
                   .side_slot = kTowerBomberAFirst + 2,
                   .base_slot = kTowerBomberAFirst + 3,
                   .phase_slot = kTowerBomberAFirst + 4,
                   .count_slot = kTowerBomberAFirst + 5,
                   .state_slot = kTowerBomberAFirst + 6,
                   .rotor_slot = kTowerBomberAFirst + 7,
                   .bomb_slot = kTowerBomberAFirst + 8});
  DragonflyBomber({.left = 829,
                   .top = 0,
                   .right = 1389,
                   .bottom = 400,
                   .body = 1025,
                   .tail = 1026,
                   .wings = 1027,
                   .base_y = 204,
                   .crash_y = 284,
                   .bomb_x = 0,
                   .bomb1 = 1022,
                   .bomb2 = 1023,
                   .bomb3 = 1024,
                   .explosion1 = 229,
                   .explosion2 = 230,
                   .explosion3 = 231,
                   .crash_explosion = 232,
                   .hit_slot = kTowerBomberBFirst,
                   .pass_slot = kTowerBomberBFirst + 1,
                   .side_slot = kTowerBomberBFirst + 2,
                   .base_slot = kTowerBomberBFirst + 3,
                   .phase_slot = kTowerBomberBFirst + 4,
                   .count_slot = kTowerBomberBFirst + 5,
                   .state_slot = kTowerBomberBFirst + 6,
                   .rotor_slot = kTowerBomberBFirst + 7,
                   .bomb_slot = kTowerBomberBFirst + 8});
}

// A crumbling rock: its sprite key and position, the ViewXFine window lo..hi that sets it off, and
// a slot that stays 1 once it has fallen.
struct Rock {
  int key, x, y, lo, hi;
  Slot flag;
};
// Each window starts 77 left of the rock's x and is 28 wide; for x 1204 that gives 1127..1155.
constexpr Rock kRocks[3] = {
    {70, 1204, 428, 1127, 1155, kCaveRockFirst},
    {71, 1134, 428, 1057, 1085, kCaveRockFirst + 1},
    {72, 1058, 428, 981, 1009, kCaveRockFirst + 2},
};

// While the hero is west of 1550 and above 334, it runs the rocks and the lift; the strips at X
// 1551..1555 or Y 433..436 remove all their sprites.
void UpperCave() {
  const int X = EdgeXAbsPos, Y = EdgeYAbsPos;
  if (X < 1550 && Y < 334) {
    const int Xf = ViewXFine();
    for (const Rock& r : kRocks) {
      const int e = FindSprite(r.key);
      // A rock is created only while its flag is 0, so a fallen rock does not return after its
      // sprite is removed.
      if (e < 0 && S(r.flag) == 0) {
        Level4CreatePair(kRock, r.key, 32, 32, r.x, r.y, 0);
      } else if ((r.lo < Xf && Xf < r.hi && 314 < Y && Y < 319) || (e >= 0 && SpriteTick[e] > 0)) {
        AnimateSprite(r.key, 5, 4, kRock, 0, 0, 2);
        S(r.flag) = 1;
      }
    }
    RunLiftFixed(700, 1480, 48, 49, 965, 416, kCaveLiftClock, 120, 50);
    const int a = FindSprite(48), b = FindSprite(49);
    // Gives both lift sprites b's Y, so the two stand at one height; this is skipped if either
    // sprite is missing.
    if (a >= 0 && b >= 0) SpriteY[a] = SpriteY[b];
  } else if ((1550 < X && X < 1556) || (432 < Y && Y < 437)) {
    KillAll({70, 71, 72, 48, 49});
  }
}

// A beetle that wakes when the hero passes x_wake and acts only while hits_slot is under 3 and the
// hero's Y is under y_bound. It walks between left_x and right_x, and waking opens sheet-1 blocks
// at column and column + 1 on row 19.
struct Beetle {
  int key;
  Slot state_slot, hits_slot;
  int start_x, column, left_x, right_x, y_bound, x_wake;
};
constexpr Beetle kBeetles[2] = {
    {95, kCaveBeetleStateFirst, kCaveBeetleHitsFirst, 1052, 114, 1013, 1107, 196, 1008},
    {96, kCaveBeetleStateFirst + 1, kCaveBeetleHitsFirst + 1, 1292, 144, 1293, 1363, 195, 1250},
};

// State slot: 0 means asleep; 1..4 and -1..-4 cycle each frame while walking right or left. ±100
// asks for a turn and shows kBeetleTurn, becoming ±101; 101 then faces right as 1, and -101 faces
// left as -1.
void BeetleStep(const Beetle& b) {
  const int X = EdgeXAbsPos, Y = EdgeYAbsPos;
  int& s = S(b.state_slot);
  if (!((X > b.x_wake || s != 0) && S(b.hits_slot) < 3 && Y < b.y_bound)) return;
  // The first active frame only wakes the beetle: it opens two blocks, creates the sprite at
  // start_x and y 283, and sets s to 1, so movement starts on the next frame.
  if (s == 0) {
    ReplaceBlock(b.column, 19, 1, 16);
    ReplaceBlock(b.column + 1, 19, 1, 16);
    Level4CreatePair(kBeetleRight, b.key, 32, 32, b.start_x, 283, 1);
    s = 1;
    return;
  }
  const int e = FindSprite(b.key);
  // Contact costs 100 energy per frame: the hero's Y must be 174..y_bound-1 and X 51..78 left of
  // the beetle's x.
  if (173 < Y && Y < b.y_bound && e >= 0 && SpriteX[e] - 78 <= X && X <= SpriteX[e] - 51) ChangeEnergy(-100);
  if (Between(s, 1, 99)) {
    s = s + 1 == 5 ? 1 : s + 1;
  } else if (Between(s, -99, -1)) {
    s = s - 1 == -5 ? -1 : s - 1;
  } else if (s == 100 || s == -100) {
    Level4ShowPair(b.key, kBeetleTurn);
    s = s == 100 ? 101 : -101;
  } else if (s == 101) {
    Level4ShowPair(b.key, kBeetleRight);
    s = 1;
  } else if (s == -101) {
    Level4ShowPair(b.key, kBeetleLeft);
    s = -1;
  }
  const int bx = SpriteField(SpriteX, e);
  // A right-walker more than 98 right of the hero turns, and so does a left-walker within 28 of
  // the hero. With bx 1200, a right-walker turns once X < 1102, going -100, -101 and then -1 over
  // three frames.
  if (Between(s, 1, 99) && X < bx - 98) {
    s = -100;
  } else if (Between(s, -99, -1) && bx - 28 < X) {
    s = 100;
  }
  if (e < 0) return;
  if (s == 101 || s == -101) {
    SpriteY[e] = 285;
  } else if (s >= 1 && bx <= b.right_x) {
    // Inside its bounds the beetle walks 2 per frame at y 285; past the bound for its direction it
    // sits at y 287 and plays the down images for its facing.
    SpriteY[e] = 285;
    SpriteX[e] += 2;
    Level4ShowPair(b.key, kBeetleRight);
  } else if (s <= -1 && bx >= b.left_x) {
    SpriteY[e] = 285;
    SpriteX[e] -= 2;
    Level4ShowPair(b.key, kBeetleLeft);
  } else {
    SpriteY[e] = 287;
    AnimateSprite(b.key, 2, 1, s < 1 ? kBeetleLeftDown : kBeetleRightDown, 1, 0, 0);
  }
}

// Runs while the hero is in the cave part (X < 1700, Y < 274) or while beetle 96 exists;
// kCaveBeetleHitPause counts down here.
void CaveBeetles() {
  const int X = EdgeXAbsPos, Y = EdgeYAbsPos;
  if ((X < 1700 && Y < 274) || Exists(96)) {
    if (S(kCaveBeetleHitPause) > 0) S(kCaveBeetleHitPause) -= 1;
    for (const Beetle& b : kBeetles) BeetleStep(b);
  }
  // The exit strips write sheet-2 blocks at both beetle columns, zero the beetle state slots and
  // remove keys 95..97, so the beetles sleep and wake anew on return.
  if ((1700 < X && X < 1705) || (333 < Y && Y < 339)) {
    SetBlocks({{114, 19, 2, 0}, {115, 19, 2, 1}, {144, 19, 2, 0}, {145, 19, 2, 1}});
    S(kCaveBeetleStateFirst) = S(kCaveBeetleStateFirst + 1) = S(kCaveBeetleStateFirst + 2) = 0;
    KillAll({95, 96, 97});
  }
}

// Each extra is offered while its taken slot is 0; the exit strips take all four kinds back, so
// any extras not taken are offered again on return.
void RouteExtras() {
  const int X = EdgeXAbsPos, Y = EdgeYAbsPos;
  if (Y < 330 && X < 1700) {
    if (S(kRouteExtraTakenFirst) == 0) Offer(43, 1041, 284);
    if (S(kRouteExtraTakenFirst + 1) == 0) Offer(33, 1111, 286);
    if (S(kRouteExtraTakenFirst + 2) == 0) Offer(22, 1181, 292);
    if (S(kRouteExtraTakenFirst + 3) == 0) Offer(26, 1251, 288);
  } else if ((339 < Y && Y < 342) || (1702 < X && X < 1707)) {
    for (int kind : {26, 33, 43, 22}) TakeBack(kind);
  }
}

// Fire at X 1972..1989 and Y < 337 throws the switch once and writes three sheet-1 blocks on row
// 28. A recreated thrown switch sits at y 415, 3 below the unthrown 412, which matches
// MoveKey(172, 0, 3).
void SwitchRoom() {
  const int X = EdgeXAbsPos, Y = EdgeYAbsPos;
  if (1800 < X && X < 2300 && Y < 343) {
    if (S(kSwitchRoomExtraTakenFirst) == 0) Offer(43, 2207, 428);
    if (S(kSwitchRoomExtraTakenFirst + 1) == 0) Offer(33, 2224, 429);
    if (S(kSwitchRoomExtraTakenFirst + 2) == 0) Offer(22, 2244, 437);
    if (!Exists(172)) {
      if (S(kSwitchRoomSwitch) == 1) CreateSingle(kSwitchDown, 172, 2052, 415, 0);
      else CreateSingle(kSwitchUp, 172, 2052, 412, 0);
    }
    if (Fire() && 1971 < X && X < 1990 && Y < 337 && S(kSwitchRoomSwitch) == 0) {
      S(kSwitchRoomSwitch) = 1;
      MoveKey(172, 0, 3);
      ShowSingle(172, kSwitchDown);
      SetBlocks({{203, 28, 1, 159}, {204, 28, 1, 40}, {205, 28, 1, 41}});
    }
  } else if ((369 < Y && Y < 500 && X > 1800) || (2300 < X && X < 2330) || (1780 < X && X < 1795)) {
    // Leaving below Y 369 or through the side strips removes the switch and takes its three extras
    // back.
    KillSprite(172);
    for (int kind : {33, 43, 22}) TakeBack(kind);
  }
}

void GunnerAndBomber() {
  DragonflyGunner({.left = 1600,
                   .top = 40,
                   .right = 3000,
                   .bottom = 500,
                   .body = 1054,
                   .tail = 1055,
                   .wings = 1056,
                   .bullet1 = 1057,
                   .bullet2 = 1058,
                   .bullet_end_x = 1908,
                   .x = 2012,
                   .base_y = 376,
                   .hold_slot = kGunnerHold,
                   .phase_slot = kGunnerPhase,
                   .shot_slot = kGunnerShot,
                   .pattern_slot = kGunnerPattern,
                   .rotor_slot = kGunnerRotor,
                   .hit_slot = kGunnerHit});
  // The third bomber runs only while kGunnerHit is negative, and it uses its own nine-slot run
  // from kTowerBomberCFirst.
  if (S(kGunnerHit) < 0)
    DragonflyBomberB({.left = 1849,
                      .top = 0,
                      .right = 1950,
                      .bottom = 400,
                      .body = 1059,
                      .tail = 1060,
                      .wings = 1061,
                      .base_y = 316,
                      .crash_y = 428,
                      .bomb_x = 0,
                      .burst_x = 2036,
                      .bomb1 = 1062,
                      .bomb2 = 1063,
                      .bomb3 = 1064,
                      .explosion1 = 200,
                      .explosion2 = 201,
                      .explosion3 = 202,
                      .crash_explosion = 203,
                      .hit_slot = kTowerBomberCFirst,
                      .pass_slot = kTowerBomberCFirst + 1,
                      .side_slot = kTowerBomberCFirst + 2,
                      .base_slot = kTowerBomberCFirst + 3,
                      .phase_slot = kTowerBomberCFirst + 4,
                      .count_slot = kTowerBomberCFirst + 5,
                      .state_slot = kTowerBomberCFirst + 6,
                      .rotor_slot = kTowerBomberCFirst + 7,
                      .bomb_slot = kTowerBomberCFirst + 8});
}

// Each entry is one Dialogue page of three lines; kThanks ends its second page with nullptr in
// place of a third line.
constexpr Page kPlea[2] = {
    {{"Helft mir ! Bitte !", "Ihr werdet es nicht", "bereuen......"}},
    {{"Aber macht schnell !", "Wir haben nicht viel", "Zeit..."}},
};
constexpr Page kThanks[2] = {
    {{"Danke ! Danke !", "Ich gebe Dir fuer die", "Rettung alles,"}},
    {{"was ich besitze. Hier", "hast Du einen Schluessel.", nullptr}},
};

// Active in X 1601..1979 with Y < 500; outside that area, the thin strips remove the ant and take
// back extra 15.
void CaptiveAnt() {
  const int X = EdgeXAbsPos, Y = EdgeYAbsPos;
  if (!(1600 < X && X < 1980 && Y < 500)) {
    if ((1490 < X && X < 1496) || (2020 < X && X < 2028) || (402 < Y && Y < 408)) {
      KillSprite(155);
      TakeBack(15);
    }
    return;
  }
  // Pushing right at the barrier while ExtraNotCarried(15) returns 1 overwrites JoyX with
  // StickRightRest. Otherwise a door counter still at 0 starts at 1, and a counter of -1 skips
  // this test.
  if (S(kAntDoor) != -1 && X > 1765 && Y > 339 && PushedRight()) {
    if (ExtraNotCarried(15) == 1) JoyX = StickRightRest;
    else if (S(kAntDoor) == 0) S(kAntDoor) = 1;
  }
  if (S(kAntFreed) == 0) {
    if (!Exists(155)) Level4CreatePair(kChainedAnt, 155, 32, 32, 1775, 462, 1);
    else AnimateSprite(155, 15, 2, kChainedAnt, 1, 0, 0);
  }
  // The plea starts when the hero stands in X 1725..2199 on page 0, and it goes on while
  // kTalkTimer runs. Once Dialogue reports the end of its 2 pages, the talk slots reset and
  // kTalkDone becomes 1, which blocks any repeat.
  if ((1725 <= X && X < 2200 && HeroStands() && S(kTalkPage) == 0 && S(kTalkDone) != 1) ||
      (S(kTalkTimer) > 0 && S(kAntFreed) == 0 && S(kTalkDone) != 1)) {
    HoldHeroRight();
    S(kAntPleaSlot) = 1;
    if (S(kTalkDone) == 0 && Dialogue(S(kTalkPage), S(kTalkTimer), 203, 22, kPlea, 2)) {
      S(kTalkPage) = 0;
      S(kTalkTimer) = 0;
      S(kTalkDone) = 1;
      TalkFrames = 0;
      S(kAntPleaSlot) = 0;
    }
  }
  // With kAntFreed at 1 and Y over 335 the thanks play. At their end kAntKeyOffered keeps the key
  // on offer, kAntFreed -1 stops a replay, and kTalkPage -1 keeps the plea's page-0 test false.
  if (HeroStands() && S(kAntFreed) == 1 && Y > 335) {
    HoldHeroRight();
    if (Dialogue(S(kTalkPage), S(kTalkTimer), 201, 26, kThanks, 2)) {
      S(kAntKeyOffered) = 1;
      S(kAntFreed) = -1;
      S(kTalkPage) = -1;
      TalkFrames = 0;
    }
  }
  if (S(kAntKeyOffered) == 1) Offer(15, 1820, 476);
  // A push at frame t sets the counter to 1, and the step of +1 per frame brings 3 at t + 2, 7 at
  // t + 6 and 11 at t + 10, each redrawing column 213. At 11 the counter becomes -1 and extra 15
  // is removed.
  int& c = S(kAntDoor);
  if (c > 0) {
    if (c == 3) SetBlocks({{213, 29, 1, 118}, {213, 30, 0, 24}, {213, 31, 0, 44}});
    if (c == 7) SetBlocks({{213, 30, 1, 21}, {213, 31, 0, 24}});
    if (c == 11) {
      ReplaceBlock(213, 31, 1, 41);
      c = -1;
      RemoveExtra(15);
    } else {
      c += 1;
    }
  }
}

// Keys 228..230 are created once and then animated with a last argument of -1, 1 or 0, depending
// on whether the body's Y is above, below or equal to the hero's Y + 68. Touching the body costs
// 5000 energy.
void GuardFights() {
  const int Y = EdgeYAbsPos;
  if (S(kGuardState) == 0 && !Exists(228)) {
    Level4CreatePair(kGuardBody, 228, 32, 32, 2150, 640, 1);
    CreateSprite(ImageSlots[kGuardTail], ImageSlots[433], 229, 20, 40, 2166, 652, 1);
    Level4CreatePair(kGuardWings, 230, 32, 32, 2158, 636, 1);
  } else if (S(kGuardState) == 0) {
    const int y = SpriteField(SpriteY, FindSprite(228));
    const int d = y > Y + 68 ? -1 : y < Y + 68 ? 1 : 0;
    AnimateSprite(228, 3, 1, kGuardBody, 1, 0, d);
    AnimateSprite(229, 3, 1, kGuardTail, 1, 0, d);
    AnimateSprite(230, 3, 3, kGuardWings, 1, 0, d);
  }
  if (S(kGuardHitPause) > 0) S(kGuardHitPause) -= 1;
  if (S(kGuardBulletPause) > 0) S(kGuardBulletPause) -= 1;
  if (SpriteMissesHero(228) == 0) ChangeEnergy(-5000);
  const int y = SpriteField(SpriteY, FindSprite(228));
  int& b = S(kGuardBulletState);
  // A shot needs a bullet already active, or the guard's Y 51..109 past the hero's Y with the
  // pause over.
  if (!(b != 0 || (Y + 50 < y && y < Y + 110 && S(kGuardBulletPause) == 0))) return;
  if (SpriteMissesHero(231) == 0) ChangeEnergy(-250);
  // For b from 1 to 21 the bullet moves 3 left per frame. Past 21 it is rekeyed 202 with the first
  // burst image, and b counts down, stepping the image every two frames (b -2 and -3 show
  // kBulletBurst + 1). At -18 the sprite is removed and b returns to 0.
  if (!Exists(231) && b == 0) {
    CreateSingle(kGuardBullet, 231, 2146, y + 28, 0);
    b = 1;
  } else if (b >= 1) {
    if (const int e = FindSprite(231); e >= 0) SpriteX[e] -= 3;
    b += 1;
    if (b > 21) {
      b = -1;
      S(kGuardBulletPause) = 10;
      if (const int e = FindSprite(231); e >= 0) {
        SpriteImage[e] = CommonTable[kBulletBurst];
        SpriteImage2[e] = nullptr;
        SpriteKeys[e] = 202;
      }
    }
  } else if (b < 0) {
    b -= 1;
    if (const int e = FindSprite(202); e >= 0) SpriteImage[e] = CommonTable[kBulletBurst + (-b) / 2];
    if (b < -17) {
      KillSprite(202);
      b = 0;
      if (S(kGuardState) == 1) S(kGuardState) = -1;
    }
  }
}

// Runs in the lower right (X > 1800, Y > 400) while the guard is not finished or MaxShots > 3, and
// also whenever a bullet is active; the 1895..1898 strip removes the guard sprites.
void DragonflyGuard() {
  const int X = EdgeXAbsPos, Y = EdgeYAbsPos;
  if (!((X > 1800 && Y > 400 && (S(kGuardState) != -1 || MaxShots > 3)) || S(kGuardBulletState) != 0)) {
    if (1894 < X && X < 1899) KillAll({231, 228, 229, 230});
    return;
  }
  // Below 4 shots the single guard fights. From 4 on the four-dragonfly wave runs instead, and
  // kGuardState is set to -1 every frame, which fails GuardFights' creation test for 0.
  if (MaxShots < 4) {
    GuardFights();
    return;
  }
  // The wave's run slot is set once, when the hero reaches X 2015..2040.
  if (2014 < X && X < 2041 && S(kGuardWaveStarted) == 0) S(kGuardWaveStarted) = 1;
  DragonflyDropsExtra({.left = 1900,
                       .top = 400,
                       .right = 3000,
                       .bottom = 900,
                       .body1 = 1010,
                       .tail1 = 1011,
                       .wings1 = 1012,
                       .body2 = 1013,
                       .tail2 = 1014,
                       .wings2 = 1015,
                       .body3 = 1016,
                       .tail3 = 1017,
                       .wings3 = 1018,
                       .body4 = 1019,
                       .tail4 = 1020,
                       .wings4 = 1021,
                       .ignored = 2284,
                       .base_y = 636,
                       .drift = -1,
                       .drift_left_x = 1988,
                       .drift_right_x = 2132,
                       .stagger = 30,
                       .dx = -2,
                       .end_x = 1940,
                       .hit_limit = 5,
                       .hit1 = kGuardWaveHitsFirst,
                       .hit2 = kGuardWaveHitsFirst + 1,
                       .hit3 = kGuardWaveHitsFirst + 2,
                       .hit4 = kGuardWaveHitsFirst + 3,
                       .phase1 = kGuardWavePhaseFirst,
                       .phase2 = kGuardWavePhaseFirst + 1,
                       .phase3 = kGuardWavePhaseFirst + 2,
                       .phase4 = kGuardWavePhaseFirst + 3,
                       .base1 = kGuardWaveBaseFirst,
                       .base2 = kGuardWaveBaseFirst + 1,
                       .base3 = kGuardWaveBaseFirst + 2,
                       .base4 = kGuardWaveBaseFirst + 3,
                       .stagger_slot = kGuardWaveStagger,
                       .run_slot = kGuardWaveStarted,
                       .rotor_slot = kGuardWaveRotor,
                       .extra_slot = kGuardWaveExtra,
                       .kind_slot = kGuardWaveExtraKind,
                       .wave_slot = kGuardWaveLast});
  S(kGuardState) = -1;
  if (S(kGuardWaveLast) > 1) DragonflyBombsA(1013, 1022, 1023, 1024, kGuardBombs, 229, 239, 502);
}

}  // namespace

void Level4Part3Upper() {
  Bombers();
  UpperCave();
  CaveBeetles();
  RouteExtras();
  SwitchRoom();
  GunnerAndBomber();
}

void Level4Part3Captive() {
  CaptiveAnt();
  DragonflyGuard();
}
