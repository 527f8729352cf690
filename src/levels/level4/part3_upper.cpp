// The upper route of part 3: the dragonfly bombers over the tower, the cave
// with its crumbling rocks and lift, the beetles, the extras along the way,
// the switch room with its hatch, the gunner, the captive ant behind its
// barrier and the dragonfly that guards the way down.
#include "engine/blocks.h"
#include "engine/energy_score.h"
#include "engine/extras.h"
#include "engine/game_state.h"
#include "engine/lifts.h"
#include "engine/sprites.h"
#include "levels/level4/level4_objects.h"
#include "levels/level4/level4_private.h"
#include "levels/level4/part3.h"
#include "platform/common_data.h"
#include "platform/controls.h"
#include "platform/loaders.h"

using namespace part3;

namespace {

constexpr int kRock = 13;                                  // FELS1..4
constexpr int kBeetleLeft = 57, kBeetleRight = 74;         // KAEF-L, KAEF-R
constexpr int kBeetleRightDown = 79, kBeetleLeftDown = 80;  // KAEF-RU, KAEF-LU
constexpr int kBeetleTurn = 81;                            // KAEF-T
constexpr int kSwitchUp = 11, kSwitchDown = 12;
constexpr int kChainedAnt = 31;  // AMEISE7
constexpr int kGuardBody = 82, kGuardTail = 83, kGuardWings = 84, kGuardBullet = 87;
constexpr int kBulletBurst = 131;  // CommonTable entry of the burst's first image

int ViewXFine() { return EdgeXAbsPos / (SpeedFactor != 0 ? SpeedFactor : 1); }

void Bombers() {
  DragonflyBomber(829, 50, 1389, 470, 1031, 1032, 1033, 332, 412, 0, 1034, 1035, 1036, 219, 220, 221, 222, 423, 424,
                  425, 426, 427, 428, 429, 430, 431);
  DragonflyBomber(829, 0, 1389, 400, 1025, 1026, 1027, 204, 284, 0, 1022, 1023, 1024, 229, 230, 231, 232, 432, 433,
                  434, 435, 436, 437, 438, 439, 440);
}

struct Rock {
  int key, x, y, lo, hi, flag;
};
constexpr Rock kRocks[3] = {
    {70, 1204, 428, 1127, 1155, 175},
    {71, 1134, 428, 1057, 1085, 176},
    {72, 1058, 428, 981, 1009, 177},
};

void UpperCave() {
  const int X = EdgeXAbsPos, Y = EdgeYAbsPos;
  if (X < 1550 && Y < 334) {
    const int Xf = ViewXFine();
    for (const Rock& r : kRocks) {
      const int e = FindSprite(r.key);
      if (e < 0 && S(r.flag) == 0) {
        Level4CreatePair(kRock, r.key, 32, 32, r.x, r.y, 0);
      } else if ((r.lo < Xf && Xf < r.hi && 314 < Y && Y < 319) || (e >= 0 && SpriteTick[e] > 0)) {
        AnimateSprite(r.key, 5, 4, kRock, 0, 0, 2);
        S(r.flag) = 1;
      }
    }
    RunLiftFixed(700, 1480, 48, 49, 965, 416, 178, 120, 50);
    const int a = FindSprite(48), b = FindSprite(49);
    if (a >= 0 && b >= 0) SpriteY[a] = SpriteY[b];
  } else if ((1550 < X && X < 1556) || (432 < Y && Y < 437)) {
    KillAll({70, 71, 72, 48, 49});
  }
}

struct Beetle {
  int key, state_slot, hits_slot, start_x, column, left_x, right_x, y_bound, x_wake;
};
constexpr Beetle kBeetles[2] = {
    {95, 318, 323, 1052, 114, 1013, 1107, 196, 1008},
    {96, 319, 324, 1292, 144, 1293, 1363, 195, 1250},
};

void BeetleStep(const Beetle& b) {
  const int X = EdgeXAbsPos, Y = EdgeYAbsPos;
  int& s = S(b.state_slot);
  if (!((X > b.x_wake || s != 0) && S(b.hits_slot) < 3 && Y < b.y_bound)) return;
  if (s == 0) {
    ReplaceBlock(b.column, 19, 1, 16);
    ReplaceBlock(b.column + 1, 19, 1, 16);
    Level4CreatePair(kBeetleRight, b.key, 32, 32, b.start_x, 283, 1);
    s = 1;
    return;
  }
  const int e = FindSprite(b.key);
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
  if (Between(s, 1, 99) && X < bx - 98) {
    s = -100;
  } else if (Between(s, -99, -1) && bx - 28 < X) {
    s = 100;
  }
  if (e < 0) return;
  if (s == 101 || s == -101) {
    SpriteY[e] = 285;
  } else if (s >= 1 && bx <= b.right_x) {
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

void CaveBeetles() {
  const int X = EdgeXAbsPos, Y = EdgeYAbsPos;
  if ((X < 1700 && Y < 274) || Exists(96)) {
    if (S(325) > 0) S(325) -= 1;
    for (const Beetle& b : kBeetles) BeetleStep(b);
  }
  if ((1700 < X && X < 1705) || (333 < Y && Y < 339)) {
    SetBlocks({{114, 19, 2, 0}, {115, 19, 2, 1}, {144, 19, 2, 0}, {145, 19, 2, 1}});
    S(318) = S(319) = S(320) = 0;
    KillAll({95, 96, 97});
  }
}

void RouteExtras() {
  const int X = EdgeXAbsPos, Y = EdgeYAbsPos;
  if (Y < 330 && X < 1700) {
    if (S(179) == 0) Offer(43, 1041, 284);
    if (S(180) == 0) Offer(33, 1111, 286);
    if (S(181) == 0) Offer(22, 1181, 292);
    if (S(182) == 0) Offer(26, 1251, 288);
  } else if ((339 < Y && Y < 342) || (1702 < X && X < 1707)) {
    for (int kind : {26, 33, 43, 22}) TakeBack(kind);
  }
}

void SwitchRoom() {
  const int X = EdgeXAbsPos, Y = EdgeYAbsPos;
  if (1800 < X && X < 2300 && Y < 343) {
    if (S(183) == 0) Offer(43, 2207, 428);
    if (S(184) == 0) Offer(33, 2224, 429);
    if (S(185) == 0) Offer(22, 2244, 437);
    if (!Exists(172)) {
      if (S(186) == 1)
        CreateSingle(kSwitchDown, 172, 2052, 415, 0);
      else
        CreateSingle(kSwitchUp, 172, 2052, 412, 0);
    }
    if (Fire() && 1971 < X && X < 1990 && Y < 337 && S(186) == 0) {
      S(186) = 1;
      MoveKey(172, 0, 3);
      ShowSingle(172, kSwitchDown);
      SetBlocks({{203, 28, 1, 159}, {204, 28, 1, 40}, {205, 28, 1, 41}});
    }
  } else if ((369 < Y && Y < 500 && X > 1800) || (2300 < X && X < 2330) || (1780 < X && X < 1795)) {
    KillSprite(172);
    for (int kind : {33, 43, 22}) TakeBack(kind);
  }
}

void GunnerAndBomber() {
  DragonflyGunner(1600, 40, 3000, 500, 1054, 1055, 1056, 1057, 1058, 1908, 2012, 376, 478, 479, 480, 481, 482, 483);
  if (S(483) < 0)
    DragonflyBomberB(1849, 0, 1950, 400, 1059, 1060, 1061, 316, 428, 0, 2036, 1062, 1063, 1064, 200, 201, 202, 203,
                     484, 485, 486, 487, 488, 489, 490, 491, 492);
}

constexpr Page kPlea[2] = {
    {{"Helft mir ! Bitte !", "Ihr werdet es nicht", "bereuen......"}},
    {{"Aber macht schnell !", "Wir haben nicht viel", "Zeit..."}},
};
constexpr Page kThanks[2] = {
    {{"Danke ! Danke !", "Ich gebe Dir fuer die", "Rettung alles,"}},
    {{"was ich besitze. Hier", "hast Du einen Schluessel.", nullptr}},
};

void CaptiveAnt() {
  const int X = EdgeXAbsPos, Y = EdgeYAbsPos;
  if (!(1600 < X && X < 1980 && Y < 500)) {
    if ((1490 < X && X < 1496) || (2020 < X && X < 2028) || (402 < Y && Y < 408)) {
      KillSprite(155);
      TakeBack(15);
    }
    return;
  }
  if (S(193) != -1 && X > 1765 && Y > 339 && PushedRight()) {
    if (ExtraNotCarried(15) == 1)
      JoyX = StickRightRest;
    else if (S(193) == 0)
      S(193) = 1;
  }
  if (S(192) == 0) {
    if (!Exists(155))
      Level4CreatePair(kChainedAnt, 155, 32, 32, 1775, 462, 1);
    else
      AnimateSprite(155, 15, 2, kChainedAnt, 1, 0, 0);
  }
  if ((1725 <= X && X < 2200 && HeroStands() && S(189) == 0 && S(188) != 1) ||
      (S(190) > 0 && S(192) == 0 && S(188) != 1)) {
    HoldHeroRight();
    S(493) = 1;
    if (S(188) == 0 && Dialogue(S(189), S(190), 203, 22, kPlea, 2)) {
      S(189) = 0;
      S(190) = 0;
      S(188) = 1;
      TalkFrames = 0;
      S(493) = 0;
    }
  }
  if (HeroStands() && S(192) == 1 && Y > 335) {
    HoldHeroRight();
    if (Dialogue(S(189), S(190), 201, 26, kThanks, 2)) {
      S(194) = 1;
      S(192) = -1;
      S(189) = -1;
      TalkFrames = 0;
    }
  }
  if (S(194) == 1) Offer(15, 1820, 476);
  int& c = S(193);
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

void GuardFights() {
  const int Y = EdgeYAbsPos;
  if (S(327) == 0 && !Exists(228)) {
    Level4CreatePair(kGuardBody, 228, 32, 32, 2150, 640, 1);
    CreateSprite(ImageSlots[kGuardTail], ImageSlots[433], 229, 20, 40, 2166, 652, 1);
    Level4CreatePair(kGuardWings, 230, 32, 32, 2158, 636, 1);
  } else if (S(327) == 0) {
    const int y = SpriteField(SpriteY, FindSprite(228));
    const int d = y > Y + 68 ? -1 : y < Y + 68 ? 1 : 0;
    AnimateSprite(228, 3, 1, kGuardBody, 1, 0, d);
    AnimateSprite(229, 3, 1, kGuardTail, 1, 0, d);
    AnimateSprite(230, 3, 3, kGuardWings, 1, 0, d);
  }
  if (S(330) > 0) S(330) -= 1;
  if (S(346) > 0) S(346) -= 1;
  if (SpriteMissesHero(228) == 0) ChangeEnergy(-5000);
  const int y = SpriteField(SpriteY, FindSprite(228));
  int& b = S(328);
  if (!(b != 0 || (Y + 50 < y && y < Y + 110 && S(346) == 0))) return;
  if (SpriteMissesHero(231) == 0) ChangeEnergy(-250);
  if (!Exists(231) && b == 0) {
    CreateSingle(kGuardBullet, 231, 2146, y + 28, 0);
    b = 1;
  } else if (b >= 1) {
    if (const int e = FindSprite(231); e >= 0) SpriteX[e] -= 3;
    b += 1;
    if (b > 21) {
      b = -1;
      S(346) = 10;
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
      if (S(327) == 1) S(327) = -1;
    }
  }
}

void DragonflyGuard() {
  const int X = EdgeXAbsPos, Y = EdgeYAbsPos;
  if (!((X > 1800 && Y > 400 && (S(327) != -1 || MaxShots > 3)) || S(328) != 0)) {
    if (1894 < X && X < 1899) KillAll({231, 228, 229, 230});
    return;
  }
  if (MaxShots < 4) {
    GuardFights();
    return;
  }
  if (2014 < X && X < 2041 && S(399) == 0) S(399) = 1;
  DragonflyDropsExtra(1900, 400, 3000, 900, 1010, 1011, 1012, 1013, 1014, 1015, 1016, 1017, 1018, 1019, 1020, 1021,
                      2284, 636, -1, 1988, 2132, 30, -2, 1940, 5, 386, 387, 388, 389, 390, 391, 392, 393, 394, 395, 396,
                      397, 398, 399, 400, 401, 402, 403);
  S(327) = -1;
  if (S(403) > 1) DragonflyBombsA(1013, 1022, 1023, 1024, 404, 229, 239, 502);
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
