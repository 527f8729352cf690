// Level 3's hooks for the hero's shots and extras: which shot hits count on
// the level's monsters and wall spots, what an extra gives when taken or
// used, the effect silencing of the talk scenes, the draw hook and the
// smart bomb.
#include <initializer_list>
#include <iterator>

#include "engine/enemy_bar.h"
#include "engine/energy_score.h"
#include "engine/extras.h"
#include "engine/game_state.h"
#include "engine/shots.h"
#include "engine/sprites.h"
#include "levels/common/jump_profiles.h"
#include "levels/common/slots.h"
#include "levels/level3/level3.h"
#include "levels/level3/level3_private.h"
#include "platform/common_data.h"
#include "platform/loaders.h"
#include "platform/palette.h"
#include "sound/channels.h"
#include "sound/dsp.h"
#include "sound/speech_file.h"

namespace {

int ShotX(int shot) { return SpriteField(SpriteX, HeroShots[shot].sprite); }
int ShotY(int shot) { return SpriteField(SpriteY, HeroShots[shot].sprite); }

bool KeyIn(int key, int first, int last) { return key >= first && key <= last; }

// The crushers of the end room: keys, counter slot, sound, first explosion key.
struct Crusher {
  int first_key;
  int counter;
  int sound;
  int burst;
};
constexpr Crusher kCrushers[3] = {{6091, 347, 24, 200}, {6095, 348, 23, 205}, {6099, 349, 22, 210}};

void Effect(int id) { PlayEffect(id, 0, 0, 64); }
void Weapon1() {
  TakeWeapon(1);
  Effect(106);
}
void Weapon0() {
  TakeWeapon(0);
  Effect(115);
}
void ALife() {
  Lives += 2;
  DecrementLives();
}
void Narration(const char* base, int id) {
  LoadLevel3Speech(base);
  PlayRawSample(id, 0, 0, 64);
}

void VampireHit() {
  Effect(22);
  ScriptSlots[kVampireHitFlash] = 10;
  int& count = ScriptSlots[kVampireHits];
  count += 1;
  const int v = FindSprite(6136);
  if (count == 23) {
    ScriptSlots[kVampireLook] = 1;
    if (v >= 0) SpawnExplosion(SpriteX[v] + 10, SpriteY[v] + 30, 219);
  }
  if (count == 32) {
    ScriptSlots[kVampireLook] = 2;
    if (v >= 0) SpawnExplosion(SpriteX[v] + 10, SpriteY[v] + 55, 219);
  }
  if (EnemyEnergy > 0) EnemyEnergy -= 250;
  if (count % 10 == 0 && ScriptSlots[kVampireDropDue] == 0) {
    ScriptSlots[kVampireDropDue] = 1;
    int& kind = ScriptSlots[kVampireDropKind];
    kind = (kind == 0 || kind == 40) ? 22 : kind == 22 ? 14 : 40;
  }
  if (count >= 40) {
    ScriptSlots[kVampireBeaten] = 1;
    HideEnemyBar();
    KillSprite(6421);
  }
}

int Part1Hit(int key, bool counted) {
  if (KeyIn(key, 6037, 6041) && ScriptSlots[kWitchPhaseSlot] >= 6 && ScriptSlots[kWitchHits] < 30) {
    AddScore(20);
    if (counted) {
      ScriptSlots[kWitchHitFlashSlot] = 8;
      if (EnemyEnergy > 0) EnemyEnergy -= 333;
      ScriptSlots[kWitchHits] += 1;
    }
    return 1;
  }
  if (key == 6056 || key == 6057) {
    AddScore(100);
    if (counted) ScriptSlots[kLoweredMonsterHits] += 1;
    return 1;
  }
  if ((key == 6027 || key == 6028) && ScriptSlots[kStalkerFight] == 1 && ScriptSlots[kStalkerHits] <= 4) {
    if (counted) ScriptSlots[kStalkerHits] += 1;
    AddScore(400);
    if (ScriptSlots[kStalkerHits] > 4) StalkerPairDies();
    return 1;
  }
  if (KeyIn(key, 6091, 6102)) return 1;
  if (KeyIn(key, 6136, 6143)) {
    AddScore(20);
    if (counted) VampireHit();
    return 1;
  }
  return 128;
}

// The part 2 pairs: keys, the counter of the counted hits, and the one-off
// extra of two of them (kind, its taken mark; 0 = none).
struct Pair {
  int key1, key2, counter, kind, mark;
};
constexpr Pair kPart2Pairs[] = {
    {6216, 6217, 264, 0, 0},   {6218, 6219, 267, 0, 0}, {6220, 6221, 273, 0, 0},    {6391, 6392, 736, 0, 0},
    {6393, 6394, 740, 0, 0},   {6395, 6396, 744, 0, 0}, {6397, 6398, 748, 0, 0},    {6399, 6400, 752, 0, 0},
    {6222, 6223, 276, 0, 0},   {6273, 6274, 315, 0, 0}, {6275, 6276, 318, 0, 0},    {6277, 6278, 321, 0, 0},
    {6279, 6280, 324, 5, 585}, {6281, 6282, 327, 0, 0}, {6283, 6284, 330, 12, 587},
};

int Part2Hit(int key, bool counted) {
  if (key == 6171 || KeyIn(key, 6156, 6166)) return 1;
  for (const Pair& p : kPart2Pairs) {
    if (key != p.key1 && key != p.key2) continue;
    AddScore(150);
    if (counted) ScriptSlots[p.counter] += 1;
    if (p.kind != 0) {
      const int e = FindSprite(p.key1);
      if (e >= 0 && ScriptSlots[p.mark] == 0) {
        PlaceExtra(ExtraImages[p.kind], p.kind, SpriteX[e], SpriteY[e] + 4);
        ScriptSlots[p.mark] = 1;
      }
    }
    return 1;
  }
  return 128;
}

int Part3Hit(int key, bool counted) {
  for (int g = 0; g < 3; ++g) {
    const Crusher& c = kCrushers[g];
    if (!KeyIn(key, c.first_key, c.first_key + 3) || ScriptSlots[c.counter] < 0) continue;
    if (counted) {
      ScriptSlots[c.counter] += 1;
      PlayEffect(c.sound, 1, 0, 64);
    }
    if (ScriptSlots[c.counter] > 25) DestroyCrusher(g);
    return 1;
  }
  // The drops of the end room.
  int flag = 0;
  if (KeyIn(key, 6467, 6470)) flag = 2 * key - 12063;
  if (key == 6461) flag = 879;
  if (key == 6462) flag = 881;
  if (flag == 0) return 128;
  ScriptSlots[flag] = 1;
  AddScore(100);
  return 1;
}

bool SceneRuns() {
  for (int slot : {kGuardAPage, kParchmentPage, kGuardBPage, kRockTextPage, kRunesPage, kKnightTextPage})
    if (ScriptSlots[slot] > 0) return true;
  return ScriptSlots[kKnightTalk] > 0 && ScriptSlots[kKnightFreeing] == -1;
}

}  // namespace

int AdvanceHitThrottle() {
  const int d = MaxShots * 100 / HitThrottleDivisor + 100;
  HitThrottleCount += 1;
  if (HitThrottleCount > 100) HitThrottleCount = 0;
  const int q = HitThrottleCount * 100 / d;
  const bool counts = q > HitThrottleLast;
  HitThrottleLast = q;
  return counts ? 1 : 0;
}

void StalkerPairDies() {
  const int a = FindSprite(6027);
  if (a >= 0) {
    const int x = SpriteX[a], y = SpriteY[a];
    SpawnExplosion(x, y, 219);
    SpawnExplosion(x + 4, y, 220);
    SpawnExplosion(x + 2, y + 8, 221);
  }
  const int b = FindSprite(6073);
  if (b >= 0) {
    SpawnExplosion(SpriteX[b] + 2, SpriteY[b] + 2, 222);
    KillSprite(6073);
  }
  KillSprite(6027);
  KillSprite(6028);
  ScriptSlots[kStalkersGone] = 1;
  HeroShotImage = SavedShotImage;
  CurrentWeapon = ScriptSlots[kSavedWeaponSlot];
  MaxShots = ScriptSlots[kSavedShotsSlot];
  ShotRange = ScriptSlots[kSavedRangeSlot];
  FireNeedsCadence = ScriptSlots[kSavedCadenceSlot];
  ScriptSlots[kWeaponCycle] = 0;
  SuperWeaponOn = 0;
}

void DestroyCrusher(int group) {
  const Crusher& c = kCrushers[group];
  const int e = FindSprite(c.first_key);
  if (e >= 0) {
    const int x = SpriteX[e], y = SpriteY[e];
    const int at[5][2] = {{x, y}, {x + 8, y + 12}, {x, y + 40}, {x + 20, y + 50}, {x + 14, y - 10}};
    for (int i = 0; i < 5; ++i) SpawnExplosion(at[i][0], at[i][1], c.burst + i);
  }
  for (int k = c.first_key; k < c.first_key + 4; ++k) KillSprite(k);
  for (int k = 6285; k <= 6294; ++k) {
    const int s = FindSprite(k);
    if (s < 0) continue;
    SpriteKeys[s] = k + 172;
    KillSprite(k + 172);
  }
  ScriptSlots[c.counter] = -1;
}

int Level3ShotHitSprite(int shot, int colour) {
  (void)colour;
  const int sx = ShotX(shot), sy = ShotY(shot);
  int found = -1;
  for (int i = 0; i < SpriteCount; ++i) {
    if (SpriteKeys[i] >= kTemporaryKey) continue;
    if (SpriteX[i] < sx + 4 && sx < SpriteX[i] + SpriteWidth[i] / 2 && SpriteY[i] < sy + 4 &&
        sy < SpriteY[i] + SpriteHeight[i]) {
      found = i;
      break;
    }
  }
  if (found < 0) return 128;
  const bool counted = AdvanceHitThrottle() == 1;
  if (HeroShots[shot].active != 1) return 128;
  const int key = SpriteKeys[found];
  switch (LEVELPART) {
    case 1: return Part1Hit(key, counted);
    case 2: return Part2Hit(key, counted);
    case 3: return Part3Hit(key, counted);
    default: return 128;
  }
}

void Level3CountTargetHit(int shot, int slot) {
  int& v = ScriptSlots[slot];
  v = v % 999 + 1;
  const int sy = ShotY(shot);
  if (sy >= 1150 && sy <= 1206) v += 1000;
  else if (sy >= 1207 && sy <= 1228) v += 2000;
}

void Level3ShotHitBlock(int shot) {
  if (HeroShots[shot].impact_phase != 1) return;
  const int sx = ShotX(shot), sy = ShotY(shot);
  const bool door_spot = sx >= 2976 && sx <= 3001 && sy >= 1384 && sy <= 1454 && ScriptSlots[kCurseBreakerSpot] == 0;
  if (LEVELPART == 1) {
    if (ScriptSlots[kFallingBlockRunning] > 0 && sx >= 2640 && sx <= 2716 && sy >= 1150 && sy <= 1240) return;
    if (sx >= 2640 && sx <= 2676 && sy >= 1200 && sy <= 1240 && ScriptSlots[kWallSpot1Hits] < 4)
      ScriptSlots[kWallSpot1Hits] += 1;
    else if (sx >= 2720 && sx <= 2756 && sy >= 1184 && sy <= 1224 && ScriptSlots[kWallSpot2Hits] < 4)
      ScriptSlots[kWallSpot2Hits] += 1;
    else if (sx >= 2720 && sx <= 2756 && sy >= 1200 && sy <= 1240 && ScriptSlots[kWallSpot3Hits] < 4 &&
             ScriptSlots[kWallSpot2Hits] > 100)
      ScriptSlots[kWallSpot3Hits] += 1;
    else if (sx >= 2674 && sx <= 2716 && ScriptSlots[kDoorAStep] < 2) Level3CountTargetHit(shot, 179);
    else if (sx >= 2754 && sx <= 2796 && ScriptSlots[kDoorBStep] < 2) Level3CountTargetHit(shot, 181);
    if (door_spot) {
      ScriptSlots[kCurseBreakerSpot] = 1;
      PlayEffect(25, 1, 0, 64);
    }
  } else if (LEVELPART == 2 && door_spot) {
    ScriptSlots[kCurseBreakerSpot] = 1;
    PlayEffect(24, 1, 0, 64);
  }
}

namespace {

void StartSuperWeapon() {
  SavedShotImage = HeroShotImage;
  HeroShotImage = ImageSlots[kSuperShotSlot];
  const int state[4] = {CurrentWeapon, MaxShots, ShotRange, FireNeedsCadence};
  for (int i = 0; i < 4; ++i) {
    ScriptSlots[kSavedWeaponSlot + i] = state[i];
    LevelVars[kSavedWeaponVar + i] = state[i];
  }
  ScriptSlots[kWeaponCycle] = 1;
  SuperWeaponOn = 1;
  FireNeedsCadence = 0;
  ShotRange = 20;
  MaxShots = 10;
  CurrentWeapon = 2;
}

// The extras of the two wall switches, the last rows of parts 1 and 2.
int TakeSwitchExtra(int kind) {
  const int X = EdgeXAbsPos, Y = EdgeYAbsPos;
  const bool switch_room = X >= 2700 && X <= 3200 && Y > 1200;
  if (kind == 22 && ScriptSlots[kSwitch1] < 0 && switch_room) {
    ScriptSlots[kSwitch1] = -3;
    AddScore(150);
    Weapon1();
    return 1;
  }
  if (kind == 16 && ScriptSlots[kSwitch2] < 0 && switch_room) {
    ScriptSlots[kSwitch2] = -3;
    AddScore(150);
    Effect(126);
    return 0;
  }
  return 1;
}

int TakePart1(int kind) {
  const int X = EdgeXAbsPos, Y = EdgeYAbsPos;
  const bool realm = VampireRealm == 1;
  const bool drop = ScriptSlots[kVampireDropDue] != 0;
  const bool place_a = X >= 1630 && X <= 2000 && Y >= 1080 && Y < 1140;
  const bool place_b = X >= 1350 && X <= 1800 && Y >= 500 && Y <= 750;
  const bool place_c = X >= 1704 && Y >= 1300;
  if ((kind == 5 || kind == 7) && X > 500 && X < 800 && Y > 1000 && Y < 1200) {
    AddScore(150);
    ScriptSlots[kind == 5 ? kGuardExtra5Taken : kGuardExtra7Taken] = -1;
    Weapon1();
    return 1;
  }
  if (kind == 23 && X > 2700 && Y < 1190 && ScriptSlots[kRunesState] == 0) {
    AddScore(150);
    ScriptSlots[kRunesState] = -1;
    Narration("ERZ_HL5", 204);
    return 1;
  }
  if (kind == 39 && X <= 1200 && Y > 1200) {
    Weapon0();
    AddScore(100);
    ScriptSlots[kHangingExtra39] = -1;
    return 1;
  }
  if (kind == 6 && X < 1200 && Y > 1200) {
    AddScore(150);
    ScriptSlots[kHangingExtra6] = -1;
    Weapon1();
    return 1;
  }
  if (kind == 38 && X <= 400 && Y >= 1260 && Y <= 1380) {
    Weapon0();
    AddScore(100);
    ScriptSlots[kLiftExtraTaken] = 1;
    return 1;
  }
  if (kind == 38 && ScriptSlots[kParchmentCornerTaken] == 0 && Y > 1200) {
    ScriptSlots[kParchmentCornerTaken] = 1;
    AddScore(150);
    Weapon0();
    return 1;
  }
  if (kind == 23 && ScriptSlots[kParchmentTaken] == 0 && Y > 1200) {
    ScriptSlots[kParchmentTaken] = 1;
    AddScore(150);
    Narration("ERZ_HL4", 200);
    return 1;
  }
  if (realm) {
    switch (kind) {
      case 4:
      case 5:
        ScriptSlots[kind == 4 ? kRealmExtra4 : kRealmExtra5] = -1;
        Weapon1();
        AddScore(150);
        return 1;
      case 38:
        ScriptSlots[kRealmExtra38] = -1;
        Weapon0();
        AddScore(150);
        return 1;
      case 49:
        Weapon0();
        AddScore(100);
        ScriptSlots[kRealmBoxExtra49] = -1;
        return 1;
      case 39:
        ScriptSlots[kRealmExtra39] = -1;
        Weapon0();
        AddScore(150);
        return 1;
      case 20:
        ScriptSlots[kRealmExtra20] = -1;
        ReversedControls = 150;
        AddScore(150);
        Effect(128);
        return 1;
      case 9:
        ScriptSlots[kRealmBoxExtra9] = -1;
        AddScore(150);
        Effect(123);
        return 0;
      case 21:
        ScriptSlots[kRealmBoxExtra21] = -1;
        Effect(119);
        FireNeedsCadence = 0;
        AddScore(150);
        return 1;
      case 26:
        ScriptSlots[kRealmBoxExtra26] = -1;
        ALife();
        AddScore(150);
        Effect(121);
        return 1;
      default: break;
    }
  }
  if (drop && (kind == 22 || kind == 14 || kind == 40)) {
    ScriptSlots[kVampireDropDue] = 0;
    AddScore(150);
    if (kind == 22) Weapon1();
    if (kind == 14) {
      ChangeEnergy(7000);
      Effect(107);
    }
    if (kind == 40) {
      ReversedControls = 250;
      Effect(128);
    }
    return 1;
  }
  if (kind == 34 && X >= 2000 && X <= 3000 && Y > 1000 && Y < 1300) {
    ScriptSlots[kBombExtraTaken] = 1;
    Effect(122);
    return 0;
  }
  if (place_a) {
    switch (kind) {
      case 26:
        ScriptSlots[kStoreLife26Taken] = 1;
        ChangeEnergy(150);
        ALife();
        Effect(121);
        return 1;
      case 27:
        ScriptSlots[kStoreLife27Taken] = 1;
        ChangeEnergy(150);
        ALife();
        Effect(121);
        return 1;
      case 21:
        AddScore(150);
        FireNeedsCadence = 0;
        ScriptSlots[kStoreRapidFireTaken] = -1;
        Effect(119);
        return 1;
      case 20:
        AddScore(150);
        ReversedControls = 450;
        ScriptSlots[kStoreReverseTaken] = 1;
        Effect(128);
        return 1;
      case 8:
        AddScore(150);
        ScriptSlots[kStoreBombTaken] = 1;
        Effect(123);
        return 0;
      case 4:
        AddScore(150);
        ScriptSlots[kStoreWeaponTaken] = 1;
        Weapon1();
        return 1;
      case 12:
        AddScore(150);
        ScriptSlots[kStoreEnergyTaken] = 1;
        ChangeEnergy(6000);
        Effect(107);
        return 1;
      default: break;
    }
  }
  if (place_b) {
    switch (kind) {
      case 12:
        ScriptSlots[kTopRoomEnergyTaken] = 1;
        ChangeEnergy(6000);
        AddScore(100);
        ScriptSlots[kWitchDropEnergy] = -1;
        Effect(107);
        return 1;
      case 26:
        ScriptSlots[kTopRoomLifeTaken] = 1;
        ChangeEnergy(150);
        ALife();
        Effect(121);
        return 1;
      case 22:
      case 4:
      case 5: {
        const int taken = kind == 22 ? kTopRoomWeapon22Taken : kind == 4 ? kTopRoomWeapon4Taken : kTopRoomWeapon5Taken;
        ScriptSlots[taken] = 1;
        AddScore(150);
        Weapon1();
        return 1;
      }
      case 0:
        ScriptSlots[kTopRoomWeapon0Taken] = 1;
        TakeWeapon(2);
        Effect(118);
        return 1;
      case 33:
        ScriptSlots[kTopRoomEnergyCapTaken] = 1;
        AddScore(150);
        MaxEnergy += 1500;
        if (MaxEnergy > 9000) MaxEnergy = 9000;
        Effect(124);
        return 1;
      default: break;
    }
  }
  switch (kind) {
    case 32:
      AddScore(200);
      ScriptSlots[kSuperWeaponTaken] = 1;
      ScriptSlots[kStalkerFight] = 1;
      StartSuperWeapon();
      Effect(120);
      return 1;
    case 31:
      AddScore(200);
      ScriptSlots[kSignalExtraTaken] = 1;
      Effect(129);
      return 0;
    case 18:
      AddScore(150);
      SetHighJump();
      ScriptSlots[kHighJumpTaken] = 1;
      Effect(114);
      return 1;
    default: break;
  }
  if (place_c) {
    switch (kind) {
      case 12:
        ChangeEnergy(6000);
        AddScore(100);
        ScriptSlots[kWitchDropEnergy] = -1;
        Effect(107);
        return 1;
      case 21:
        AddScore(150);
        FireNeedsCadence = 0;
        ScriptSlots[kWitchDropRapidFire] = -1;
        Effect(119);
        return 1;
      case 29:
        AddScore(150);
        ScriptSlots[kWitchDropDiamond] = -1;
        Effect(109);
        return 0;
      case 30:
        AddScore(150);
        ScriptSlots[kWitchDropPotion] = -1;
        Effect(108);
        return 0;
      default: break;
    }
  }
  return TakeSwitchExtra(kind);
}

int TakePart2(int kind) {
  const int X = EdgeXAbsPos, Y = EdgeYAbsPos;
  const bool place_d = X > 3750 && Y > 1440;
  const bool place_e = X >= 2800 && X <= 3300 && Y < 1100;
  const bool rat_room = RatSetLoaded == 1 || (X > 3580 && X < 3646 && Y > 1300);
  if (kind == 28 && X < 3300 && Y > 1290) {
    AddScore(250);
    ScriptSlots[kCurseBreakerState] = -1;
    Effect(127);
    return 0;
  }
  if (kind == 5 && X > 2900 && Y < 720) {
    AddScore(250);
    Weapon1();
    ScriptSlots[kPairExtra5Hop] = -1;
    ScriptSlots[kPairExtra5Mark] = -1;
    return 1;
  }
  if (kind == 12 && X > 2900 && Y < 720) {
    AddScore(250);
    ChangeEnergy(8000);
    ScriptSlots[kPairExtra12Mark] = -1;
    ScriptSlots[kPairExtra12Hop] = -1;
    Effect(107);
    return 1;
  }
  if (kind == 23 && X > 3800 && Y < 1090) {
    ScriptSlots[kRockExtraTaken] = 1;
    AddScore(250);
    Narration("ERZ_HL6", 205);
    return 1;
  }
  if (place_d) {
    switch (kind) {
      case 33:
        MaxEnergy += 3000;
        AddScore(250);
        ScriptSlots[kLowerRoomCapTaken] = 1;
        Effect(124);
        return 1;
      case 13:
        ChangeEnergy(8000);
        AddScore(250);
        ScriptSlots[kLowerRoomEnergyTaken] = 1;
        Effect(107);
        return 1;
      case 6:
        AddScore(250);
        Weapon1();
        ScriptSlots[kLowerRoomWeaponTaken] = 1;
        return 1;
      case 19:
        AddScore(250);
        ProtectionEnded = 0;
        AngelAbsent = 0;
        ProtectionTimer = 500;
        ScriptSlots[kLowerRoomGuardTaken] = 1;
        Effect(125);
        return 1;
      default: break;
    }
  }
  if (kind == 15 && place_e) {
    AddScore(250);
    ScriptSlots[kShaftSpot1Place] = -1;
    ScriptSlots[kShaftSpot1Open] = -1;
    Effect(126);
    return 0;
  }
  if ((kind == 4 || kind == 5) && rat_room) {
    ScriptSlots[kind == 4 ? kRatExtra4 : kRatExtra5] = -1;
    AddScore(150);
    Weapon1();
    return 1;
  }
  if (kind == 12 && place_e) {
    AddScore(150);
    ScriptSlots[kShaftSpot2Place] = -1;
    ScriptSlots[kShaftSpot2Open] = -1;
    ChangeEnergy(6000);
    Effect(107);
    return 1;
  }
  if (kind == 22 && place_e) {
    AddScore(150);
    ScriptSlots[kShaftSpot3Place] = -1;
    ScriptSlots[kShaftSpot3Open] = -1;
    Weapon1();
    return 1;
  }
  return TakeSwitchExtra(kind);
}

}  // namespace

int Level3TakeExtra(int kind) {
  if (LEVELPART == 1) return TakePart1(kind);
  if (LEVELPART == 2) return TakePart2(kind);
  return 1;
}

int Level3UseExtra(int kind) {
  const int X = EdgeXAbsPos, Y = EdgeYAbsPos;
  if (kind >= 8 && kind <= 11) {
    Effect(31);
    Level3SmartBomb();
    return 0;
  }
  if (kind == 30 && LEVELPART == 1 && ScriptSlots[kPotionPoured] == 0 && X < 1120) {
    ScriptSlots[kPotionPoured] = 1;
    LevelVars[kPotionSignalVar] = 1;
    return 0;
  }
  if (kind == 31) {
    if (LEVELPART == 1 && X >= 1200 && X <= 1500 && Y >= 600 && Y <= 870) {
      ScriptSlots[kKind31Signal] = 1;
      Effect(137);
    }
    return 0;
  }
  if (kind == 34 && BombFuse == 0) {
    if (X <= 1961 && Y <= 611 && ScriptSlots[kVampireFight] == 0 && VampireRealm == 1) return 1;
    if ((ScriptSlots[kRatWay] == 1 || ScriptSlots[kRatWay] == 2) && ScriptSlots[kRatDone] == 0 && LEVELPART == 2 &&
        X < 3700 && Y > 1150)
      return 1;
    if (LEVELPART == 3) return 1;
    BombFuse = kBombStartFuse;
    if (FindSprite(kBombKey) < 0)
      CreateSprite(ImageSlots[kBombImageSlot], nullptr, kBombKey, 16, 16, X + 60, Y + 90, 0);
    BombX = X + 60;
    BombY = Y + 90;
    return 0;
  }
  return 1;
}

void LoadLevel3Speech(const char* base) {
  for (int id = 200; id <= 206; ++id)
    if (IsSamplePlaying(id) == 1) StopSample(id);
  LoadRawSample(base);
}

void StopNonSpeechSamples() {
  if (!SceneRuns()) return;
  const int n = MusicVolume <= 1 ? 4 : TwoMusicChannels == 0 ? 3 : 2;
  for (int c = 1; c <= n; ++c) {
    const int id = MixChannels[c].sampleId;
    if (id < 200 || id > 206) StopSample(id);
  }
}

void Level3DrawHook(int sprite, int key, int address, int fine_x, int page) {
  (void)sprite;
  (void)key;
  (void)address;
  (void)fine_x;
  (void)page;
}

int Level3HeroFree() { return 1; }

// The smart bomb: a palette flash and one strike on every monster group of
// the current part that shows on the screen.
namespace {

// Tries the keys in order; the first visible one gets the group's explosion.
// Answers that key, or 0 when no sprite of the group shows.
int StrikeGroup(std::initializer_list<int> keys) {
  for (int k : keys)
    if (ExplodeAtSpriteIfVisible(k) == 0) return k;
  return 0;
}
int StrikeRange(int first, int last) {
  for (int k = first; k <= last; ++k)
    if (ExplodeAtSpriteIfVisible(k) == 0) return k;
  return 0;
}

void ClearSlots(int first, int last) {
  for (int s = first; s <= last; ++s) ScriptSlots[s] = 0;
}

// A six-sprite monster: killed with its slots cleared (and one more slot,
// 0 = none).
struct Six {
  int keys[6];
  int first_slot, last_slot, other_slot;
};

void StrikeSix(const Six& m) {
  const auto& k = m.keys;
  if (StrikeGroup({k[0], k[1], k[2], k[3], k[4], k[5]}) == 0) return;
  KillAll({k[0], k[1], k[2], k[3], k[4], k[5]});
  ClearSlots(m.first_slot, m.last_slot);
  if (m.other_slot != 0) ScriptSlots[m.other_slot] = 0;
}

Six Run6(int first, int first_slot, int last_slot, int other_slot = 0) {
  return {{first, first + 1, first + 2, first + 3, first + 4, first + 5}, first_slot, last_slot, other_slot};
}

const Six kFerryRiders = {{6083, 6084, 6313, 6314, 6315, 6316}, 527, 532, 525};

void Lower(int& energy, int by) {
  if (energy > 0) energy -= by;
}

void Part1() {
  StrikeSix(kFerryRiders);
  StrikeSix(Run6(6415, 792, 797, 791));
  StrikeSix(Run6(6317, 533, 539));
  StrikeSix({{6323, 6324, 6330, 6331, 6332, 6333}, 548, 554, 0});
  StrikeSix(Run6(6356, 685, 691));
  StrikeSix(Run6(6362, 696, 702));
  StrikeSix(Run6(6368, 705, 711));
  StrikeSix(Run6(6374, 714, 720));
  StrikeSix(Run6(6380, 723, 729));
  StrikeSix(Run6(6401, 762, 768));
  StrikeSix(Run6(6409, 782, 788));
  if (StrikeRange(6037, 6041) != 0 && ScriptSlots[kWitchPhaseSlot] >= 6 && ScriptSlots[kWitchHits] < 30) {
    ScriptSlots[kWitchHitFlashSlot] = 8;
    Lower(EnemyEnergy, 5000);
    ScriptSlots[kWitchHits] += 15;
    for (int s = kWitchDropEnergy; s <= kWitchDropDiamond; ++s)
      if (ScriptSlots[s] == 0) ScriptSlots[s] = 1;
    ExtraHopFromSprite(6037, 72, 1469, 12, 18, 8);
    ExtraHopFromSprite(6037, 73, 1469, 21, 14, 4);
    ExtraHopFromSprite(6037, 74, 1469, 30, 24, 10);
    ExtraHopFromSprite(6037, 75, 1470, 29, 30, 15);
  }
  if (StrikeGroup({6056}) != 0) {
    AddScore(100);
    ScriptSlots[kLoweredMonsterHits] += 10;
  }
  if (ScriptSlots[kStalkerFight] == 1 && StrikeGroup({6027, 6028}) != 0 && ScriptSlots[kStalkerHits] <= 4) {
    AddScore(400);
    ScriptSlots[kStalkerHits] = 5;
    StalkerPairDies();
  }
  const int crushers[3][2] = {{6091, 149}, {6095, 150}, {6099, 151}};
  for (const auto& c : crushers)
    if (StrikeRange(c[0], c[0] + 3) != 0) {
      AddScore(150);
      ScriptSlots[c[1]] += 10;
    }
  if (StrikeRange(6136, 6143) != 0) {
    int& count = ScriptSlots[kVampireHits];
    count += 20;
    if (count % 10 == 0 && ScriptSlots[kVampireDropDue] == 0) ScriptSlots[kVampireDropDue] = 1;
    Lower(EnemyEnergy, 5000);
    if (count >= 40) ScriptSlots[kVampireBeaten] = 1;
  }
}

void Part2() {
  if (StrikeGroup({6171, 6156, 6157, 6158}) != 0) {
    AddScore(150);
    ScriptSlots[kChamberHatch1Hits] += 10;
  }
  if (StrikeRange(6159, 6162) != 0) {
    AddScore(150);
    ScriptSlots[kChamberHatch2Hits] += 10;
  }
  if (StrikeGroup({6192, 6196, 6199, 6202}) != 0) {
    AddScore(150);
    ScriptSlots[kRatHits] += 9;
    Lower(EnemyEnergy, 5000);
    ScriptSlots[kRatFlash] = 30;
    if (ScriptSlots[kRatHits] >= 18) {
      HideEnemyBar();
      ScriptSlots[kRatPhase] = 2;
      ScriptSlots[kRatHits] = -1;
      ScriptSlots[kRatWay] = 2;
      ScriptSlots[kRatDone] = 0;
      ScriptSlots[kRatFlash] = 9999;
    }
  }
  if (StrikeRange(6163, 6166) != 0) {
    AddScore(150);
    ScriptSlots[kChamberHatch3Hits] += 10;
  }
  const int pairs[15][2] = {{6216, 264}, {6218, 267}, {6220, 273}, {6222, 276}, {6273, 315},
                            {6275, 318}, {6277, 321}, {6279, 324}, {6281, 327}, {6283, 330},
                            {6391, 736}, {6393, 740}, {6395, 744}, {6397, 748}, {6399, 752}};
  for (const auto& p : pairs)
    if (StrikeGroup({p[0], p[0] + 1}) != 0) {
      AddScore(150);
      ScriptSlots[p[1]] += 10;
    }
  StrikeSix(kFerryRiders);
  StrikeSix(Run6(6435, 839, 845));
  StrikeSix(Run6(6441, 848, 854));
  StrikeSix(Run6(6447, 857, 863));
}

void Part3() {
  const int wall = StrikeGroup({6295, 6299, 6303, 6306});
  if (wall != 0) {
    Lower(EnemyEnergy, 5000);
    int& counter = ScriptSlots[kEndWallHits];
    counter += 24;
    if (counter > 48) {
      counter = -1;
      HideEnemyBar();
    }
    const int e = FindSprite(wall);
    SpawnExplosion(SpriteField(SpriteX, e), SpriteField(SpriteY, e) + 16, 219 + counter % 8);
  }
  const int crushers[3] = {6091, 6095, 6099};
  for (int g = 0; g < 3; ++g) {
    int& counter = ScriptSlots[kCrusher1Hits + g];
    if (counter < 0 || StrikeRange(crushers[g], crushers[g] + 3) == 0) continue;
    counter += 25;
    if (counter > 25) {
      DestroyCrusher(g);
      ScriptSlots[kCrusherRunning] = 0;
    }
  }
}

}  // namespace

void Level3SmartBomb() {
  StartFlash();
  switch (LEVELPART) {
    case 1: Part1(); break;
    case 2: Part2(); break;
    case 3: Part3(); break;
    default: break;
  }
}
