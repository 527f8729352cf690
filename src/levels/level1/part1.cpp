// Level 1's part 1 script, run once per frame by the part dispatcher: the
// village and the upper tombs. Zones of the view run the guards, the secret
// room, the key doors, the upper passage with its lifts, the lower village
// and the dwarves' scenes; exits lead into the side area and down into the
// deep tombs; last come the pit and the lost life.
#include "engine/blocks.h"
#include "engine/energy_score.h"
#include "engine/extras.h"
#include "engine/game_state.h"
#include "engine/level_start.h"
#include "engine/lifts.h"
#include "engine/restart.h"
#include "engine/shots.h"
#include "engine/sprites.h"
#include "levels/common/falls.h"
#include "levels/common/jump_profiles.h"
#include "levels/common/slots.h"
#include "levels/common/view_place.h"
#include "levels/level1/level1.h"
#include "levels/level1/level1_private.h"
#include "platform/block_map.h"
#include "platform/loaders.h"
#include "platform/palette.h"
#include "platform/random.h"
#include "platform/sprite_draw.h"
#include "sound/sound.h"

namespace {

constexpr int kTele1 = 2, kLaser0 = 9, kLift1 = 30;

// An extra of the kind at (x, y) unless one lies in the level already.
void PlaceIfGone(int kind, int x, int y) {
  if (PlacedExtraGone(kind) == 1) PlaceExtra(ExtraImages[kind], kind, x, y);
}

// A cycle counter: += 1, back to 0 above the limit.
void Cycle(int slot, int limit) {
  S(slot) += 1;
  if (S(slot) > limit) S(slot) = 0;
}

void EmptyForNewMap() {
  SpriteCount = 0;
  PlacedExtraCount = 0;
  HeroShotCount = 0;
  BlockReplaceCount = 0;
}

void BlinkingBlock() {
  Cycle(515, 30);
  if (S(515) == 0) ReplaceBlock(143, 13, 7, 146);
  if (S(515) == 15) ReplaceBlock(143, 13, 0, 190);
}

void VillageGuards(int x) {
  const bool baby_talks = S(18) > 0 || S(19) > 0;
  S(0) += 1;
  if (S(0) > 200 || (S(0) < 10 && x < 190)) S(0) = 0;
  PopUpGuard(4172, 1000, 1005, 0, 6, 18, 12, 20);
  ShootingGuard(280, 375, 7, 4056, 1001, 388, 188, 215, 216, 13);
  S(2) += 1;
  if (S(2) > 180 || (S(2) < 10 && x < 335)) S(2) = 0;
  PopUpGuard(4173, 1002, 1003, 2, 8, 36, 12, 24);
  ShootingGuard(512, 607, 9, 4057, 1003, 620, 172, 217, 218, 11);
  S(4) += 1;
  if (S(4) > 190 || baby_talks || (S(4) < 10 && x < 680)) S(4) = 0;
  PopUpGuard(4174, 1004, 1000, 4, 10, 79, 12, 16);
  S(5) += 1;
  if (S(5) > 180 || baby_talks) S(5) = 0;
  PopUpGuard(4175, 1005, 1001, 5, 11, 102, 12, 20);
}

struct Laser {
  int key, slot, start, end, x, explosion_key, sample;
};
constexpr Laser kLasers[3] = {
    {1006, 15, 15, 45, 1108, 209, 23},
    {1007, 16, 20, 50, 1140, 210, 23},
    {1008, 17, 10, 40, 1172, 211, 22},
};

void SecretRoom() {
  if (S(13) == 0) PlaceIfGone(21, 1214, 556);
  if (S(14) == 0) PlaceIfGone(49, 1204, 566);
  if (S(113) == 0 && Level1FatherBeaten == 0 && PlacedExtraGone(18) == 1) {
    PlaceExtra(ExtraImages[18], 18, 1182, 576);
    const int at = FindPlacedExtra(18);
    if (at >= 0) SpriteField(SpriteLayer, PlacedExtras[at].sprite) = 0;
  }
  Cycle(15, 110);
  Cycle(16, 90);
  Cycle(17, 120);
  for (const Laser& l : kLasers) {
    const int n = S(l.slot);
    if (n == l.start) {
      if (FindSprite(l.key) < 0 &&
          CreateSprite(ImageSlots[kLaser0], Level1SecondImage(kLaser0), l.key, 16, 22, l.x, 522, 0) == 0)
        SpriteField(SpriteWidth, FindSprite(l.key)) = 8;
    } else if (n < l.end) {
      AnimateSprite(l.key, 1, 1, kLaser0, 1, 0, 2);
      Level1ContactDamage(l.key, 100);
    } else if (n == l.end) {
      const int e = FindSprite(l.key);
      if (e >= 0) {
        const int lx = SpriteX[e], ly = SpriteY[e];
        KillSprite(l.key);
        SpawnExplosion(lx - 7, ly - 12, l.explosion_key);
        if (SpriteOffScreen(l.explosion_key) == 0) PlayEffect(l.sample, 1, 0, 64);
      }
    }
  }
}

void ColourSwitch(int x, int y) {
  if (1080 <= x && x <= 1400 && 642 <= y && y <= 676)
    SwitchActiveCount = 0;
  else if ((x < 1210 || x > 1720) && y < 282)
    SwitchActiveCount = 0;
  else
    SwitchActiveCount = static_cast<unsigned>(SwitchFullCount);
}

void ExitToSideArea() {
  EmptyForNewMap();
  Level1LoadMap("2tomb2.inc");
  LEVELPART = 2;
  TeleportHero(kViewOrigin, 656, 410, 642, 8620, 101, 0, 144, 0, 17388);
  EmptyForNewMap();
  LEVELPART = 2;
}

// One key door opening (stage every fifth count, the key used up at 25).
void OpenKeyDoor(int slot, int kind, int column) {
  int& n = S(slot);
  if (n < 0 || ExtraNotCarried(kind) != 0) return;
  if (n % 5 == 0) {
    SinkBlockDoor(column, 13, n / 5, 1);
    if (SampleChannel(40) == -1 && n < 12) PlayEffect(40, 1, 0, 64);
  }
  n += 1;
  if (n == 25) {
    n = -1;
    RemoveExtra(kind);
  }
}

// The same door closing behind the hero once he has passed `past`.
void CloseKeyDoor(int slot, int column, int x, int past) {
  int& n = S(slot);
  if (!((-26 <= n && n < -1) || (n == -1 && x >= past))) return;
  const int m = -n - 1;
  if (m % 5 == 0) {
    RaiseBlockDoor(column, 13, m / 5, 1);
    if (SampleChannel(40) == -1 && n > -12) PlayEffect(40, 1, 0, 64);
  }
  n -= 1;
  if (n <= -25) n = -100;
}

void KeyDoors(int x) {
  if ((1312 < x && x < 1400) || S(58) > 0 || S(59) > 0) {
    OpenKeyDoor(58, 16, 157);
    if (x > 1384) OpenKeyDoor(59, 17, 165);
  }
  if (1312 < x && x < 1500) {
    CloseKeyDoor(58, 157, x, 1355);
    CloseKeyDoor(59, 165, x, 1440);
  }
}

struct LiftPart {
  int key, x;
};
constexpr LiftPart kLiftParts[4] = {{4013, 1665}, {4014, 1673}, {4015, 1681}, {4016, 1689}};

void UpperPassage(int x, int y) {
  if (S(60) == 0) {
    if (S(109) % 8 == 0)
      for (int i = 0; i < 6; ++i) ReplaceBlock(189 + i, 28, 5, (S(109) / 8) * 20 + 1 + i);
    S(109) += 1;
    if (S(109) == 24) S(109) = 0;
  } else {
    S(109) = -1;
  }
  for (const LiftPart& p : kLiftParts) {
    if (FindSprite(p.key) >= 0) continue;
    CreateSprite(ImageSlots[kLift1], nullptr, p.key, 16, 16, p.x, 268, 0);
    if (p.key == 4013) {
      S(62) = 382;
      S(61) = 382;
    }
  }
  const int lift_y = SpriteField(SpriteY, FindSprite(4013));
  if (1597 <= x && x <= 1626 && lift_y - 108 <= y && y <= lift_y - 106) {
    RunLift(1300, 1900, 4013, 4014, 1665, 268, 61, 361, 20, 30, 30);
    RunLift(1300, 1900, 4015, 4016, 1681, 268, 62, 361, 20, 30, 30);
  }
  if (y > 323 && S(60) == 0 && x > 1570) {
    ChangeEnergy(-75);
    if (ProtectionEnded == 0 && ProtectionTimer > 5) ProtectionTimer = 5;
  }
}

void WallSpot() {
  if (S(63) == 0) {
    for (int i = 0; i < HeroShotCount; ++i) {
      if (HeroShots[i].active != 1) continue;
      const int e = HeroShots[i].sprite;
      const int sx = SpriteField(SpriteX, e), sy = SpriteField(SpriteY, e);
      if (1400 <= sx && sx <= 1435 && 667 <= sy && sy <= 712) {
        PlayEffect(25, 1, 0, 64);
        SpawnExplosion(1430, 697, 208);
        PlaceIfGone(22, 1424, 701);
        S(63) = 1;
      }
    }
  }
  if (0 < S(63) && S(63) <= 22) {
    const int at = FindPlacedExtra(22);
    if (at >= 0) SpriteField(SpriteY, PlacedExtras[at].sprite) += S(63) < 22 ? 3 : 1;
    S(63) += 1;
  }
  if (S(63) > 22) S(63) = 100;
}

struct BigDrop {
  int slot, x, key;
};
constexpr BigDrop kBigDrops[5] = {
    {76, 1052, 4020}, {77, 1020, 4021}, {78, 988, 4022}, {79, 956, 4023}, {80, 924, 4024},
};
constexpr int kBigDropPeriods[5] = {45, 40, 55, 52, 43};

void BigDrops() {
  const int formation = LevelVars[kLevel1FormationA];
  if (formation == 0 || formation == 1) {
    for (int i = 0; i < 5; ++i)
      BigFallingDrop(kBigDrops[i].slot, formation == 0 ? kBigDropPeriods[i] : 50, kBigDrops[i].x,
                     kBigDrops[i].key, 35);
    return;
  }
  bool all_past = true;
  for (int i = 0; i < 5; ++i) all_past = all_past && S(76 + i) > 41;
  if (S(709) == 0 || (S(709) > 48 && all_past)) {
    S(710) = RandomByClock(3);
    const int r = RandomByClock(6);
    for (int i = 0; i < 5; ++i) {
      S(711 + i) = RandomByClock(35) + 50;
      S(76 + i) = 48;
    }
    for (int i = 0; i < 3; ++i) S(711 + S(710) + i) = r < 3 ? 50 + 7 * i : 71 - 7 * i;
    S(709) = 1;
  } else {
    S(709) += 1;
  }
  for (int i = 0; i < 5; ++i)
    if (S(76 + i) < S(711 + i) || S(709) < 48)
      BigFallingDrop(kBigDrops[i].slot, S(711 + i), kBigDrops[i].x, kBigDrops[i].key, 35);
}

// A door of part 1 stepped every fifth count of its slot from `first`; the
// door sample plays on the first stages.
void DoorStage(int slot, int first, int column, int row, int door, bool sink, bool sample) {
  const int n = S(slot);
  if ((n - first) % 5 != 0) return;
  const int stage = (n - first) / 5;
  if (sink)
    SinkBlockDoor(column, row, stage, door);
  else
    RaiseBlockDoor(column, row, stage, door);
  if (sample && SampleChannel(40) == -1 && n < 12) PlayEffect(40, 1, 0, 64);
}

void DoorsR4AndS6() {
  if ((S(100) >= 1 && S(110) == 0) || S(110) > 0) {
    DoorStage(110, 0, 52, 27, 4, false, true);
    S(110) += 1;
    if (S(110) == 20) S(110) = -1;
  } else if ((S(110) == -1 && S(111) == 0) || S(111) > 0) {
    if (S(111) > 0 || (ExtraNotCarried(25) == 0 && OverlayOff == 0)) {
      DoorStage(111, 0, 52, 27, 6, true, false);
      S(111) += 1;
      if (S(111) == 20) S(111) = -1;
    }
  }
}

void LowerVillage(int x, int y) {
  if (x < 700) {
    if (S(86) == 0) PlaceIfGone(18, 559, 766);
    if (S(90) == 0 && S(104) >= 0) PlaceIfGone(23, 574, 766);
  }
  if (x < 700 && y > 172) {
    BigFallingDropAt(87, 250, 500, 4005, 48, 656);
    BigFallingDropAt(88, 150, 466, 4006, 55, 602);
    BigFallingDropAt(89, 150, 466, 4007, 111, 362);
  }
  if (S(107) >= 1) {
    DoorStage(107, 1, 22, 46, 3, true, true);
    S(107) += 1;
    if (S(107) == 21) S(107) = -1;
  }
}

void DownToPart3() {
  EmptyForNewMap();
  StartDelay = -1;
  Level1LoadMap("2tomb3.inc");
  LEVELPART = 3;
  BlockReplaceCount = 0;
  Level1LoadPart3Sheets();
  TeleportHero(kViewOrigin, 554, 1240, 1202, 9035, 9, 13, 556, 2, 7452);
}

// Phase 1: back from the side area. False when the script ends the frame.
bool PhaseOne(int x, int y) {
  if (1210 <= x && x < 1726 && y < 172) SwitchActiveCount = static_cast<unsigned>(SwitchFullCount);
  if (x >= 1726 && y < 172) SwitchActiveCount = 0;
  KeyDoors(x);
  if (x > 1300) UpperPassage(x, y);
  if (x >= 1735 && y <= 146 && S(60) == 0 && Level1FirePressed()) {
    PlayEffect(48, 0, 0, 64);
    ReplaceBlock(208, 15, 3, 157);
    S(60) = 1;
    Level1OpenPassage();
  }
  if (y > 532 && S(63) > -1) WallSpot();
  ExtraBob(22, 765, 504);
  if (y > 532) {
    Worm(1402, 749, 64, 50, 4000);
    Worm(1342, 749, 65, 30, 4001);
    Worm(1282, 749, 66, 20, 4002);
    Worm(1222, 749, 67, 15, 4003);
    Worm(1162, 749, 68, 5, 4004);
  }
  if (y > 532 && x < 1300) BigDrops();
  if (600 < x && x < 1000 && y > 500) {
    FullHeightSideTest = x <= 680 ? 1 : 0;
    Worm(848, 749, 351, 40, 4129);
    Worm(812, 749, 352, 50, 4130);
    Worm(776, 749, 353, 48, 4131);
  }
  Level1FirstDwarf();
  BigFallingDropAt(96, 66, 506, 4008, 27, 394);
  BigFallingDropAt(97, 80, 512, 4009, 27, 394);
  Level1MedicineManTalks();
  DoorsR4AndS6();
  Level1SecondDwarf();
  LowerVillage(x, y);
  if (x < 400 && y > 552 && Level1Teleporter(4012, 300, 752)) {
    DownToPart3();
    return false;
  }
  return true;
}

}  // namespace

bool Level1Teleporter(int key, int x, int y) {
  if (FindSprite(key) < 0)
    CreateSprite(ImageSlots[kTele1], Level1SecondImage(kTele1), key, 32, 32, x, y, 0);
  else
    AnimateSprite(key, 2, 7, kTele1, 1, 0, 0);
  if (SpriteMissesHero(key) != 0) return false;
  if (StartDelay == -2) {
    StartDelay = -1;
    return true;
  }
  if (StartDelay == -1) {
    StartDelay = 0;
    PlayEffect(38, 0, 0, 64);
  }
  return false;
}

bool Level1LostLife(bool fell) {
  if (!(HeroExploded() || fell)) return false;
  LoseLifeAndRestart({ViewRelease::kBeforeRestart, AlsoReleased::kNothing});
  return true;
}

void Level1Part1() {
  Level1CheckRestart();
  Level1FlashRestart();
  const int phase = S(57);
  if (phase == 1) BlinkingBlock();
  if (EdgeXAbsPos < 1050) VillageGuards(EdgeXAbsPos);
  {
    const int x = EdgeXAbsPos, y = EdgeYAbsPos;
    if (412 < y && y < 576 && x < 1400 && Level1Teleporter(75, 1369, 528)) {
      RemovePlacedExtra(21);
      RemovePlacedExtra(22);
      KillSprite(1006);
      KillSprite(1007);
      KillSprite(1008);
      TeleportHero(kViewOrigin, 567, 848, 162, 8838, 112, 13, 360, 2, 18360);
      S(729) = 1;
    }
  }
  {
    const int x = EdgeXAbsPos, y = EdgeYAbsPos;
    if (412 < y && y < 512 && x < 1400) SecretRoom();
  }
  if (phase == 0) Level1BabyAndFather();
  ColourSwitch(EdgeXAbsPos, EdgeYAbsPos);
  if (phase == 0 && EdgeXAbsPos > 1210 && EdgeYAbsPos < 163) ExitToSideArea();
  if (phase == 1 && !PhaseOne(EdgeXAbsPos, EdgeYAbsPos)) return;
  const int x = EdgeXAbsPos, y = EdgeYAbsPos;
  if (314 <= y && y <= 387 && x < 900 && S(83) == 0) {
    // The view stays where the fall began; sprites keep to it.
    FreezeViewForFall(ViewLocked == 0, 432);
    S(12) += 1;
  }
  Level1LostLife(S(12) >= 22);
}
