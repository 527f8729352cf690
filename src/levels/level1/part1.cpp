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
#include "engine/restart.h"
#include "engine/shots.h"
#include "engine/sprites.h"
#include "levels/common/falls.h"
#include "levels/common/jump_profiles.h"
#include "levels/common/lifts.h"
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

// Image slot indexes used as the first frame of the teleporter, the lasers and the lift sprites.
constexpr int kTele1 = 2, kLaser0 = 9, kLift1 = 30;

// An extra of the kind at (x, y) unless one lies in the level already.
void PlaceIfGone(int kind, int x, int y) {
  if (PlacedExtraGone(kind) == 1) PlaceExtra(ExtraImages[kind], kind, x, y);
}

// A cycle counter: += 1, back to 0 above the limit.
void Cycle(Slot slot, int limit) {
  // With a limit of 30 the values run from 0 to 30, so one cycle lasts 31 frames.
  S(slot) += 1;
  if (S(slot) > limit) S(slot) = 0;
}

// Zeroing these counts drops the old map's sprites, placed extras, hero shots and block
// replacements before another map takes over.
void EmptyForNewMap() {
  SpriteCount = 0;
  PlacedExtraCount = 0;
  HeroShotCount = 0;
  BlockReplaceCount = 0;
}

void BlinkingBlock() {
  // Over the 31-frame cycle the block at (143, 13) shows 146 on layer 7 for frames 0 to 14 and 190
  // on layer 0 for frames 15 to 30.
  Cycle(kBlinkingBlock, 30);
  if (S(kBlinkingBlock) == 0) ReplaceBlock(143, 13, 7, 146);
  if (S(kBlinkingBlock) == 15) ReplaceBlock(143, 13, 0, 190);
}

// Each guard timer counts up and wraps above its limit. While it is under 10 and the hero is left
// of its threshold, it is held at 0: guard 1 at x 150 stays at 0, while at x 200 it climbs to 200
// and wraps. Guards 3 and 4 are also held at 0 while the baby talks.
void VillageGuards(int x) {
  const bool baby_talks = S(kBabyTalkPage) > 0 || S(kBabyTalkTimer) > 0;
  S(kGuard1Timer) += 1;
  if (S(kGuard1Timer) > 200 || (S(kGuard1Timer) < 10 && x < 190)) S(kGuard1Timer) = 0;
  PopUpGuard(4172, 1000, 1005, kGuard1Timer, kGuard1Bomb, 18, 12, 20);
  ShootingGuard(280, 375, kFlyingGuard1, 4056, 1001, 388, 188, 215, 216, 13);
  S(kGuard2Timer) += 1;
  if (S(kGuard2Timer) > 180 || (S(kGuard2Timer) < 10 && x < 335)) S(kGuard2Timer) = 0;
  PopUpGuard(4173, 1002, 1003, kGuard2Timer, kGuard2Bomb, 36, 12, 24);
  ShootingGuard(512, 607, kFlyingGuard2, 4057, 1003, 620, 172, 217, 218, 11);
  S(kGuard3Timer) += 1;
  if (S(kGuard3Timer) > 190 || baby_talks || (S(kGuard3Timer) < 10 && x < 680)) S(kGuard3Timer) = 0;
  PopUpGuard(4174, 1004, 1000, kGuard3Timer, kGuard3Bomb, 79, 12, 16);
  S(kGuard4Timer) += 1;
  if (S(kGuard4Timer) > 180 || baby_talks) S(kGuard4Timer) = 0;
  PopUpGuard(4175, 1005, 1001, kGuard4Timer, kGuard4Bomb, 102, 12, 20);
}

struct Laser {
  int key;
  Slot slot;
  int start, end, x, explosion_key, sample;
};
// Each laser appears when its counter reaches start, animates and does contact damage until end,
// then explodes at end. The counters cycle through 111, 91 and 121 frames.
constexpr Laser kLasers[3] = {
    {1006, kLaserFirst, 15, 45, 1108, 209, 23},
    {1007, kLaserFirst + 1, 20, 50, 1140, 210, 23},
    {1008, kLaserFirst + 2, 10, 40, 1172, 211, 22},
};

void SecretRoom() {
  if (S(kSecretRapidFireTaken) == 0) PlaceIfGone(21, 1214, 556);
  if (S(kSecretWeaponTaken) == 0) PlaceIfGone(49, 1204, 566);
  // The long jump lies here only while the father is not beaten, and its sprite's layer is set to
  // 0.
  if (S(kSecretLongJumpTaken) == 0 && Level1FatherBeaten == 0 && PlacedExtraGone(18) == 1) {
    PlaceExtra(ExtraImages[18], 18, 1182, 576);
    const int at = FindPlacedExtra(18);
    if (at >= 0) SpriteField(SpriteLayer, PlacedExtras[at].sprite) = 0;
  }
  Cycle(kLaserFirst, 110);
  Cycle(kLaserFirst + 1, 90);
  Cycle(kLaserFirst + 2, 120);
  for (const Laser& l : kLasers) {
    const int n = S(l.slot);
    if (n == l.start) {
      // The width is set to 8 only when CreateSprite returns 0.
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
        // The explosion sample plays only while the explosion is on screen.
        if (SpriteOffScreen(l.explosion_key) == 0) PlayEffect(l.sample, 1, 0, 64);
      }
    }
  }
}

// The switch count is 0 in the lower rectangle x 1080 to 1400, y 642 to 676, and above y 282
// outside x 1210 to 1720; everywhere else it is the full count. At x 1300, y 100 it is full.
void ColourSwitch(int x, int y) {
  if (1080 <= x && x <= 1400 && 642 <= y && y <= 676) SwitchActiveCount = 0;
  else if ((x < 1210 || x > 1720) && y < 282) SwitchActiveCount = 0;
  else SwitchActiveCount = static_cast<unsigned>(SwitchFullCount);
}

// The counts are emptied and LEVELPART is set again after TeleportHero, so nothing the teleport
// leaves in them carries over.
void ExitToSideArea() {
  EmptyForNewMap();
  Level1LoadMap("2tomb2.inc");
  LEVELPART = 2;
  TeleportHero(kViewOrigin, 656, 410, 642, 8620, 101, 0, 144, 0, 17388);
  EmptyForNewMap();
  LEVELPART = 2;
}

// One key door opening (stage every fifth count, the key used up at 25).
void OpenKeyDoor(Slot slot, int kind, int column) {
  // n runs from 0 to 24, lowering the door one stage at each multiple of 5 (stages 0 to 4). The
  // sample plays only at 0, 5 and 10. At 25 the key is used up and n becomes -1. Nothing happens
  // while n is negative or the key is not carried.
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
void CloseKeyDoor(Slot slot, int column, int x, int past) {
  // Closing starts from -1 once x reaches past and then counts down. m = -n - 1 raises stages at n
  // = -1, -6, -11, -16 and -21, with the sample at the first three. Reaching -25 parks the door at
  // -100, which neither function acts on.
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
  // Opening goes on outside the x window once either door has started. Door B opens only past x
  // 1384.
  if ((1312 < x && x < 1400) || S(kKeyDoorA) > 0 || S(kKeyDoorB) > 0) {
    OpenKeyDoor(kKeyDoorA, 16, 157);
    if (x > 1384) OpenKeyDoor(kKeyDoorB, 17, 165);
  }
  if (1312 < x && x < 1500) {
    CloseKeyDoor(kKeyDoorA, 157, x, 1355);
    CloseKeyDoor(kKeyDoorB, 165, x, 1440);
  }
}

struct LiftPart {
  int key, x;
};
// Four lift sprites, 8 units apart from x 1665: keys 4013 and 4014 make one lift and 4015 and 4016
// the other.
constexpr LiftPart kLiftParts[4] = {{4013, 1665}, {4014, 1673}, {4015, 1681}, {4016, 1689}};

void UpperPassage(int x, int y) {
  if (S(kPassageOpen) == 0) {
    // While the passage is closed, the glow counter runs from 0 to 23, and each multiple of 8
    // rewrites columns 189 to 194 of row 28 with blocks 1 to 6, 21 to 26 or 41 to 46.
    if (S(kPassageGlow) % 8 == 0)
      for (int i = 0; i < 6; ++i) ReplaceBlock(189 + i, 28, 5, (S(kPassageGlow) / 8) * 20 + 1 + i);
    S(kPassageGlow) += 1;
    if (S(kPassageGlow) == 24) S(kPassageGlow) = 0;
  } else {
    S(kPassageGlow) = -1;
  }
  for (const LiftPart& p : kLiftParts) {
    if (FindSprite(p.key) >= 0) continue;
    CreateSprite(ImageSlots[kLift1], nullptr, p.key, 16, 16, p.x, 268, 0);
    // Recreating key 4013 resets both lift slots to 382.
    if (p.key == 4013) {
      S(kUpperLiftB) = 382;
      S(kUpperLiftA) = 382;
    }
  }
  const int lift_y = SpriteField(SpriteY, FindSprite(4013));
  // The lifts move only while the hero stands in x 1597 to 1626 and between 108 and 106 above lift
  // 4013's y: with the lift at 268, that is y 160 to 162.
  if (1597 <= x && x <= 1626 && lift_y - 108 <= y && y <= lift_y - 106) {
    RunLift({.a = 1300,
             .b = 1900,
             .key1 = 4013,
             .key2 = 4014,
             .x = 1665,
             .y = 268,
             .c = kUpperLiftA,
             .p = 361,
             .s = 20,
             .image1 = 30,
             .image2 = 30});
    RunLift({.a = 1300,
             .b = 1900,
             .key1 = 4015,
             .key2 = 4016,
             .x = 1681,
             .y = 268,
             .c = kUpperLiftB,
             .p = 361,
             .s = 20,
             .image1 = 30,
             .image2 = 30});
  }
  // Below y 323 with the passage closed, the hero loses 75 energy each frame, and a protection
  // timer above 5 is cut to 5.
  if (y > 323 && S(kPassageOpen) == 0 && x > 1570) {
    ChangeEnergy(-75);
    if (ProtectionEnded == 0 && ProtectionTimer > 5) ProtectionTimer = 5;
  }
}

void WallSpot() {
  if (S(kWallSpotWeapon) == 0) {
    for (int i = 0; i < HeroShotCount; ++i) {
      if (HeroShots[i].active != 1) continue;
      const int e = HeroShots[i].sprite;
      const int sx = SpriteField(SpriteX, e), sy = SpriteField(SpriteY, e);
      // A hero shot inside x 1400 to 1435, y 667 to 712 blows the wall spot open and places extra
      // 22.
      if (1400 <= sx && sx <= 1435 && 667 <= sy && sy <= 712) {
        PlayEffect(25, 1, 0, 64);
        SpawnExplosion(1430, 697, 208);
        PlaceIfGone(22, 1424, 701);
        S(kWallSpotWeapon) = 1;
      }
    }
  }
  // Values 1 to 21 lower the extra by 3 and value 22 by 1, 64 units in all; after that it is
  // parked at 100.
  if (0 < S(kWallSpotWeapon) && S(kWallSpotWeapon) <= 22) {
    const int at = FindPlacedExtra(22);
    if (at >= 0) SpriteField(SpriteY, PlacedExtras[at].sprite) += S(kWallSpotWeapon) < 22 ? 3 : 1;
    S(kWallSpotWeapon) += 1;
  }
  if (S(kWallSpotWeapon) > 22) S(kWallSpotWeapon) = 100;
}

struct BigDrop {
  Slot slot;
  int x, key;
};
constexpr BigDrop kBigDrops[5] = {
    {kBigDropFirst, 1052, 4020},    {kBigDropFirst + 1, 1020, 4021}, {kBigDropFirst + 2, 988, 4022},
    {kBigDropFirst + 3, 956, 4023}, {kBigDropFirst + 4, 924, 4024},
};
constexpr int kBigDropPeriods[5] = {45, 40, 55, 52, 43};

void BigDrops() {
  const int formation = V(kLevel1FormationA);
  // Formation 0 gives each drop its own period from kBigDropPeriods, 1 gives all five drops 50,
  // and any other value uses the random timing below.
  if (formation == 0 || formation == 1) {
    for (int i = 0; i < 5; ++i)
      BigFallingDrop(kBigDrops[i].slot, formation == 0 ? kBigDropPeriods[i] : 50, kBigDrops[i].x, kBigDrops[i].key, 35);
    return;
  }
  bool all_past = true;
  for (int i = 0; i < 5; ++i) all_past = all_past && S(kBigDropFirst + i) > 41;
  // A new random round starts on the first frame, or once the timer is past 48 and every drop's
  // counter is above 41. Each counter restarts at 48.
  if (S(kBigDropTimer) == 0 || (S(kBigDropTimer) > 48 && all_past)) {
    S(kBigDropGapStart) = RandomByClock(3);
    const int r = RandomByClock(6);
    for (int i = 0; i < 5; ++i) {
      S(kBigDropPeriodFirst + i) = RandomByClock(35) + 50;
      S(kBigDropFirst + i) = 48;
    }
    // Three drops from kBigDropGapStart get periods 50, 57, 64 when r is below 3, otherwise 71,
    // 64, 57.
    for (int i = 0; i < 3; ++i) S(kBigDropPeriodFirst + S(kBigDropGapStart) + i) = r < 3 ? 50 + 7 * i : 71 - 7 * i;
    S(kBigDropTimer) = 1;
  } else {
    S(kBigDropTimer) += 1;
  }
  // A drop keeps falling while its counter is below its period, or while the round is under 48
  // frames old.
  for (int i = 0; i < 5; ++i)
    if (S(kBigDropFirst + i) < S(kBigDropPeriodFirst + i) || S(kBigDropTimer) < 48)
      BigFallingDrop(kBigDrops[i].slot, S(kBigDropPeriodFirst + i), kBigDrops[i].x, kBigDrops[i].key, 35);
}

// A door of part 1 stepped every fifth count of its slot from `first`; the
// door sample plays on the first stages.
void DoorStage(Slot slot, int first, int column, int row, int door, bool sink, bool sample) {
  // With first 1, stages 0 to 3 fall on counts 1, 6, 11 and 16; the sample can play only below
  // count 12.
  const int n = S(slot);
  if ((n - first) % 5 != 0) return;
  const int stage = (n - first) / 5;
  if (sink) SinkBlockDoor(column, row, stage, door);
  else RaiseBlockDoor(column, row, stage, door);
  if (sample && SampleChannel(40) == -1 && n < 12) PlayEffect(40, 1, 0, 64);
}

void DoorsR4AndS6() {
  // Door 4 rises once the spell door is set, counting 0 to 19 (stages 0 to 3) and then parking at
  // -1. Only after that can door 6 in the same place sink, which starts while extra 25 is carried
  // and the overlay is on, and then runs to its end.
  if ((S(kSpellDoor) >= 1 && S(kDoorR4) == 0) || S(kDoorR4) > 0) {
    DoorStage(kDoorR4, 0, 52, 27, 4, false, true);
    S(kDoorR4) += 1;
    if (S(kDoorR4) == 20) S(kDoorR4) = -1;
  } else if ((S(kDoorR4) == -1 && S(kDoorS6) == 0) || S(kDoorS6) > 0) {
    if (S(kDoorS6) > 0 || (ExtraNotCarried(25) == 0 && OverlayOff == 0)) {
      DoorStage(kDoorS6, 0, 52, 27, 6, true, false);
      S(kDoorS6) += 1;
      if (S(kDoorS6) == 20) S(kDoorS6) = -1;
    }
  }
}

void LowerVillage(int x, int y) {
  if (x < 700) {
    if (S(kExtraLongJumpTaken) == 0) PlaceIfGone(18, 559, 766);
    if (S(kVillageKind23Taken) == 0 && S(kSecondDwarfSpell) >= 0) PlaceIfGone(23, 574, 766);
  }
  if (x < 700 && y > 172) {
    BigFallingDropAt(kLowerDropA, 250, 500, 4005, 48, 656);
    BigFallingDropAt(kLowerDropB, 150, 466, 4006, 55, 602);
    BigFallingDropAt(kLowerDropC, 150, 466, 4007, 111, 362);
  }
  // The lower door counts from 1 to 20, sinking stages 0 to 3, and then parks at -1.
  if (S(kLowerDoor) >= 1) {
    DoorStage(kLowerDoor, 1, 22, 46, 3, true, true);
    S(kLowerDoor) += 1;
    if (S(kLowerDoor) == 21) S(kLowerDoor) = -1;
  }
}

void DownToPart3() {
  EmptyForNewMap();
  // The teleporter state goes back to -1, and the block replacements are zeroed again after the
  // map load.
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
  // Pressing fire at the passage switch opens the passage, once only.
  if (x >= 1735 && y <= 146 && S(kPassageOpen) == 0 && Level1FirePressed()) {
    PlayEffect(48, 0, 0, 64);
    ReplaceBlock(208, 15, 3, 157);
    S(kPassageOpen) = 1;
    Level1OpenPassage();
  }
  if (y > 532 && S(kWallSpotWeapon) > -1) WallSpot();
  ExtraBob(22, 765, kBobWallSpotExtra);
  if (y > 532) {
    Worm(1402, 749, kVillageWormFirst, 50, 4000);
    Worm(1342, 749, kVillageWormFirst + 1, 30, 4001);
    Worm(1282, 749, kVillageWormFirst + 2, 20, 4002);
    Worm(1222, 749, kVillageWormFirst + 3, 15, 4003);
    Worm(1162, 749, kVillageWormFirst + 4, 5, 4004);
  }
  if (y > 532 && x < 1300) BigDrops();
  if (600 < x && x < 1000 && y > 500) {
    FullHeightSideTest = x <= 680 ? 1 : 0;
    Worm(848, 749, kLowerWormFirst, 40, 4129);
    Worm(812, 749, kLowerWormFirst + 1, 50, 4130);
    Worm(776, 749, kLowerWormFirst + 2, 48, 4131);
  }
  Level1FirstDwarf();
  BigFallingDropAt(kDwarfDropA, 66, 506, 4008, 27, 394);
  BigFallingDropAt(kDwarfDropB, 80, 512, 4009, 27, 394);
  Level1MedicineManTalks();
  DoorsR4AndS6();
  Level1SecondDwarf();
  LowerVillage(x, y);
  if (x < 400 && y > 552 && Level1Teleporter(4012, 300, 752)) {
    DownToPart3();
    // Returning false ends Level1Part1's frame, so the pit and lost-life checks are skipped after
    // going down.
    return false;
  }
  return true;
}

}  // namespace

bool Level1Teleporter(int key, int x, int y) {
  // The teleporter is created on the first call and animated on later ones. Touching it with
  // StartDelay at -1 sets 0 and plays sample 38; touching it at -2 resets to -1 and gives true;
  // any other touch gives false.
  if (FindSprite(key) < 0) CreateSprite(ImageSlots[kTele1], Level1SecondImage(kTele1), key, 32, 32, x, y, 0);
  else AnimateSprite(key, 2, 7, kTele1, 1, 0, 0);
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
  // True only after an explosion or a fall, and then the life is lost and the restart runs.
  if (!(HeroExploded() || fell)) return false;
  LoseLifeAndRestart({ViewRelease::kBeforeRestart, AlsoReleased::kNothing});
  return true;
}

void Level1Part1() {
  Level1CheckRestart();
  Level1FlashRestart();
  const int phase = S(kPart1Phase);
  if (phase == 1) BlinkingBlock();
  if (EdgeXAbsPos < 1050) VillageGuards(EdgeXAbsPos);
  {
    const int x = EdgeXAbsPos, y = EdgeYAbsPos;
    // The secret room teleporter clears the room's two extras and three lasers before moving the
    // hero out.
    if (412 < y && y < 576 && x < 1400 && Level1Teleporter(75, 1369, 528)) {
      RemovePlacedExtra(21);
      RemovePlacedExtra(22);
      KillSprite(1006);
      KillSprite(1007);
      KillSprite(1008);
      TeleportHero(kViewOrigin, 567, 848, 162, 8838, 112, 13, 360, 2, 18360);
      S(kLeftSecretRoom) = 1;
    }
  }
  {
    const int x = EdgeXAbsPos, y = EdgeYAbsPos;
    if (412 < y && y < 512 && x < 1400) SecretRoom();
  }
  if (phase == 0) Level1BabyAndFather();
  ColourSwitch(EdgeXAbsPos, EdgeYAbsPos);
  // In phase 0, passing right of x 1210 above y 163 leads into the side area.
  if (phase == 0 && EdgeXAbsPos > 1210 && EdgeYAbsPos < 163) ExitToSideArea();
  if (phase == 1 && !PhaseOne(EdgeXAbsPos, EdgeYAbsPos)) return;
  const int x = EdgeXAbsPos, y = EdgeYAbsPos;
  // Each frame in this pit band, while the dwarf's talk is not done, adds to the fall count, and
  // the life is lost once it reaches 22 frames.
  if (314 <= y && y <= 387 && x < 900 && S(kDwarfTalkDone) == 0) {
    // The view stays where the fall began; sprites keep to it.
    FreezeViewForFall(ViewLocked == 0, 432);
    S(kPitFallFrames) += 1;
  }
  Level1LostLife(S(kPitFallFrames) >= 22);
}
