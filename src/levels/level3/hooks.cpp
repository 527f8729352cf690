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

// A shot's position is that of its sprite, read through SpriteField.
int ShotX(int shot) { return SpriteField(SpriteX, HeroShots[shot].sprite); }
int ShotY(int shot) { return SpriteField(SpriteY, HeroShots[shot].sprite); }

bool KeyIn(int key, int first, int last) { return key >= first && key <= last; }

// The crushers of the end room: keys, counter slot, sound, first explosion key.
struct Crusher {
  int first_key;
  Slot counter;
  int sound;
  // DestroyCrusher uses the five explosion ids from burst to burst + 4.
  int burst;
};
// Each crusher owns four keys from first_key, so together they cover 6091 to 6102.
constexpr Crusher kCrushers[3] = {
    {6091, kCrusher1Hits, 24, 200}, {6095, kCrusher2Hits, 23, 205}, {6099, kCrusher3Hits, 22, 210}};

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
// LoadLevel3Speech stops any narration sample from 200 to 206 before loading, so two narrations
// never overlap.
void Narration(const char* base, int id) {
  LoadLevel3Speech(base);
  PlayRawSample(id, 0, 0, 64);
}

// Every counted hit sets a 10-frame flash and takes 250 enemy energy. The looks change at 23 and
// 32 hits, and 40 hits beats the vampire.
void VampireHit() {
  Effect(22);
  S(kVampireHitFlash) = 10;
  int& count = S(kVampireHits);
  count += 1;
  const int v = FindSprite(6136);
  if (count == 23) {
    S(kVampireLook) = 1;
    if (v >= 0) SpawnExplosion(SpriteX[v] + 10, SpriteY[v] + 30, 219);
  }
  if (count == 32) {
    S(kVampireLook) = 2;
    if (v >= 0) SpawnExplosion(SpriteX[v] + 10, SpriteY[v] + 55, 219);
  }
  if (EnemyEnergy > 0) EnemyEnergy -= 250;
  // Every tenth hit schedules a drop if none is pending. The kind cycles 22, 14, 40 and back to
  // 22, starting at 22 from 0; hits 10, 20 and 30 give 22, 14 and 40 when each drop is taken in
  // time.
  if (count % 10 == 0 && S(kVampireDropDue) == 0) {
    S(kVampireDropDue) = 1;
    int& kind = S(kVampireDropKind);
    kind = (kind == 0 || kind == 40) ? 22 : kind == 22 ? 14 : 40;
  }
  if (count >= 40) {
    S(kVampireBeaten) = 1;
    HideEnemyBar();
    KillSprite(6421);
  }
}

// Answers 1 for a shot that hit one of this part's targets and 128 otherwise, the same value
// Level3ShotHitSprite gives for no hit. Score is added for every hit, but counters move only for
// hits the throttle counts.
int Part1Hit(int key, bool counted) {
  // The witch's keys react only from phase 6 on and only below 30 hits.
  if (KeyIn(key, 6037, 6041) && S(kWitchPhaseSlot) >= 6 && S(kWitchHits) < 30) {
    AddScore(20);
    if (counted) {
      S(kWitchHitFlashSlot) = 8;
      if (EnemyEnergy > 0) EnemyEnergy -= 333;
      S(kWitchHits) += 1;
    }
    return 1;
  }
  if (key == 6056 || key == 6057) {
    AddScore(100);
    if (counted) S(kLoweredMonsterHits) += 1;
    return 1;
  }
  // Each stalker hit scores 400 even when it is not counted. The pair dies once the hits pass 4,
  // which is the fifth counted hit.
  if ((key == 6027 || key == 6028) && S(kStalkerFight) == 1 && S(kStalkerHits) <= 4) {
    if (counted) S(kStalkerHits) += 1;
    AddScore(400);
    if (S(kStalkerHits) > 4) StalkerPairDies();
    return 1;
  }
  // Crusher keys stop shots in part 1 without any other effect.
  if (KeyIn(key, 6091, 6102)) return 1;
  if (KeyIn(key, 6136, 6143)) {
    AddScore(20);
    if (counted) VampireHit();
    return 1;
  }
  return 128;
}

// The part 2 pairs: keys, the counter of the counted hits, and the one-off
// extra of two of them (kind, 0 = none, and its taken mark, kNoSlot = none).
struct Pair {
  int key1, key2;
  Slot counter;
  int kind;
  Slot mark;
};
// Keys come in consecutive pairs. The counter slots are not in key order.
constexpr Pair kPart2Pairs[] = {
    {6216, 6217, kPair1Hits, 0, kNoSlot},
    {6218, 6219, kPair2Hits, 0, kNoSlot},
    {6220, 6221, kPair8Hits, 0, kNoSlot},
    {6391, 6392, kPair5Hits, 0, kNoSlot},
    {6393, 6394, kPair6Hits, 0, kNoSlot},
    {6395, 6396, kPair7Hits, 0, kNoSlot},
    {6397, 6398, kPair3Hits, 0, kNoSlot},
    {6399, 6400, kPair4Hits, 0, kNoSlot},
    {6222, 6223, kPair9Hits, 0, kNoSlot},
    {6273, 6274, kPair10Hits, 0, kNoSlot},
    {6275, 6276, kPair11Hits, 0, kNoSlot},
    {6277, 6278, kPair12Hits, 0, kNoSlot},
    {6279, 6280, kPair13Hits, 5, kPairExtra5Mark},
    {6281, 6282, kPair14Hits, 0, kNoSlot},
    {6283, 6284, kPair15Hits, 12, kPairExtra12Mark},
};

// Keys 6156 to 6166 and 6171 only stop shots.
int Part2Hit(int key, bool counted) {
  if (key == 6171 || KeyIn(key, 6156, 6166)) return 1;
  for (const Pair& p : kPart2Pairs) {
    if (key != p.key1 && key != p.key2) continue;
    AddScore(150);
    if (counted) S(p.counter) += 1;
    // The extra drops on the first hit of the pair, counted or not, 4 px below key1. It needs key1
    // to exist and the mark to be 0; TakePart2 later sets the mark to -1.
    if (p.kind != 0) {
      const int e = FindSprite(p.key1);
      if (e >= 0 && S(p.mark) == 0) {
        PlaceExtra(ExtraImages[p.kind], p.kind, SpriteX[e], SpriteY[e] + 4);
        S(p.mark) = 1;
      }
    }
    return 1;
  }
  return 128;
}

// A negative counter marks a destroyed crusher, whose keys then fall through to the drop checks.
int Part3Hit(int key, bool counted) {
  for (int g = 0; g < 3; ++g) {
    const Crusher& c = kCrushers[g];
    if (!KeyIn(key, c.first_key, c.first_key + 3) || S(c.counter) < 0) continue;
    if (counted) {
      S(c.counter) += 1;
      PlayEffect(c.sound, 1, 0, 64);
    }
    // Destruction comes on the 26th counted hit. Uncounted hits still stop the shot.
    if (S(c.counter) > 25) DestroyCrusher(g);
    return 1;
  }
  // The drops of the end room.
  Slot flag = kNoSlot;
  // The four drop keys map to slots two apart. For example, key 6469 gives kDropAHit + 4.
  if (KeyIn(key, 6467, 6470)) flag = kDropAHit + 2 * (key - 6467);
  if (key == 6461) flag = kDropEHit;
  if (key == 6462) flag = kDropFHit;
  if (flag == kNoSlot) return 128;
  S(flag) = 1;
  AddScore(100);
  return 1;
}

// A page of a talk or a text is on the screen.
bool PageShown() {
  for (Slot slot : {kGuardAPage, kParchmentPage, kGuardBPage, kRockTextPage, kRunesPage, kKnightTextPage})
    if (S(slot) > 0) return true;
  return false;
}

// A scene also runs during the knight's talk while kKnightFreeing is -1.
bool SceneRuns() { return PageShown() || (S(kKnightTalk) > 0 && S(kKnightFreeing) == -1); }

}  // namespace

int Level3HoldsFire() { return PageShown() ? 1 : 0; }

// HitThrottleCount runs 1 to 100 and then wraps to 0. A hit counts only when count * 100 / d has
// grown since the last call. With MaxShots 0, d is 100, so 100 of every 101 calls count. With
// MaxShots 10 and divisor 10, d is 200, so about every second call counts.
int AdvanceHitThrottle() {
  const int d = MaxShots * 100 / HitThrottleDivisor + 100;
  HitThrottleCount += 1;
  if (HitThrottleCount > 100) HitThrottleCount = 0;
  const int q = HitThrottleCount * 100 / d;
  const bool counts = q > HitThrottleLast;
  HitThrottleLast = q;
  return counts ? 1 : 0;
}

// Explosions appear at stalker 6027 and at sprite 6073 when they exist. The weapon is then put
// back: SavedShotImage, which StartSuperWeapon stores, and the saved weapon slots.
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
  S(kStalkersGone) = 1;
  HeroShotImage = SavedShotImage;
  CurrentWeapon = S(kSavedWeaponSlot);
  MaxShots = S(kSavedShotsSlot);
  ShotRange = S(kSavedRangeSlot);
  FireNeedsCadence = S(kSavedCadenceSlot);
  S(kWeaponCycle) = 0;
  SuperWeaponOn = 0;
}

// Five explosions are placed around the crusher's first sprite and all four of its keys die. The
// counter becomes -1, which makes Part3Hit and the smart bomb skip this crusher.
void DestroyCrusher(int group) {
  const Crusher& c = kCrushers[group];
  const int e = FindSprite(c.first_key);
  if (e >= 0) {
    const int x = SpriteX[e], y = SpriteY[e];
    const int at[5][2] = {{x, y}, {x + 8, y + 12}, {x, y + 40}, {x + 20, y + 50}, {x + 14, y - 10}};
    for (int i = 0; i < 5; ++i) SpawnExplosion(at[i][0], at[i][1], c.burst + i);
  }
  for (int k = c.first_key; k < c.first_key + 4; ++k) KillSprite(k);
  // Every existing sprite from 6285 to 6294 is re-keyed to key + 172 and killed under that key.
  // This happens for any crusher group.
  for (int k = 6285; k <= 6294; ++k) {
    const int s = FindSprite(k);
    if (s < 0) continue;
    SpriteKeys[s] = k + 172;
    KillSprite(k + 172);
  }
  S(c.counter) = -1;
}

// Takes the first sprite below kTemporaryKey that overlaps the shot. The test spans 4 px around
// the shot against the left half of the sprite's width and its full height; for a sprite at x 100
// with width 32, shot x must be 97 to 115.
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
  // The throttle advances on every overlap, even when the inactive-shot check below then returns
  // 128.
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

// The low part is reduced with % 999 and raised by one. A band is then added: 1000 for shot y 1150
// to 1206, or 2000 for 1207 to 1228. For example, 0 with a hit at y 1160 becomes 1001, and the
// next call turns 1001 into 3 before adding its band.
void Level3CountTargetHit(int shot, Slot slot) {
  int& v = S(slot);
  v = v % 999 + 1;
  const int sy = ShotY(shot);
  if (sy >= 1150 && sy <= 1206) v += 1000;
  else if (sy >= 1207 && sy <= 1228) v += 2000;
}

// Acts only on the shot's first impact phase. The door spot counts once in part 1 or part 2, each
// with its own effect.
void Level3ShotHitBlock(int shot) {
  if (HeroShots[shot].impact_phase != 1) return;
  const int sx = ShotX(shot), sy = ShotY(shot);
  const bool door_spot = sx >= 2976 && sx <= 3001 && sy >= 1384 && sy <= 1454 && S(kCurseBreakerSpot) == 0;
  if (LEVELPART == 1) {
    // While the falling block runs, hits in its area count nothing, not even the door spot.
    if (S(kFallingBlockRunning) > 0 && sx >= 2640 && sx <= 2716 && sy >= 1150 && sy <= 1240) return;
    // Only the first matching area of this chain counts. Wall spots stop at 4 hits. Spot 3 needs
    // kWallSpot2Hits above 100, a value these increments never reach. Door records count while
    // their step is below 2.
    if (sx >= 2640 && sx <= 2676 && sy >= 1200 && sy <= 1240 && S(kWallSpot1Hits) < 4) S(kWallSpot1Hits) += 1;
    else if (sx >= 2720 && sx <= 2756 && sy >= 1184 && sy <= 1224 && S(kWallSpot2Hits) < 4) S(kWallSpot2Hits) += 1;
    else if (sx >= 2720 && sx <= 2756 && sy >= 1200 && sy <= 1240 && S(kWallSpot3Hits) < 4 && S(kWallSpot2Hits) > 100)
      S(kWallSpot3Hits) += 1;
    else if (sx >= 2674 && sx <= 2716 && S(kDoorAStep) < 2) Level3CountTargetHit(shot, kDoorARecord);
    else if (sx >= 2754 && sx <= 2796 && S(kDoorBStep) < 2) Level3CountTargetHit(shot, kDoorBRecord);
    if (door_spot) {
      S(kCurseBreakerSpot) = 1;
      PlayEffect(25, 1, 0, 64);
    }
  } else if (LEVELPART == 2 && door_spot) {
    S(kCurseBreakerSpot) = 1;
    PlayEffect(24, 1, 0, 64);
  }
}

namespace {

// Saves weapon, shot count, range and cadence, in that order, into both the S slots and the V
// variables. It then gives 10 shots with range 20 and weapon 2, with no cadence needed.
void StartSuperWeapon() {
  SavedShotImage = HeroShotImage;
  HeroShotImage = ImageSlots[kSuperShotSlot];
  const int state[4] = {CurrentWeapon, MaxShots, ShotRange, FireNeedsCadence};
  for (int i = 0; i < 4; ++i) {
    S(kSavedWeaponSlot + i) = state[i];
    V(kSavedWeaponVar + i) = state[i];
  }
  S(kWeaponCycle) = 1;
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
  if (kind == 22 && S(kSwitch1) < 0 && switch_room) {
    S(kSwitch1) = -3;
    AddScore(150);
    Weapon1();
    return 1;
  }
  if (kind == 16 && S(kSwitch2) < 0 && switch_room) {
    S(kSwitch2) = -3;
    AddScore(150);
    Effect(126);
    return 0;
  }
  return 1;
}

// Checks run in order and the first match wins. For example, kind 38 at (300, 1300) is the lift
// extra, not the parchment corner.
int TakePart1(int kind) {
  const int X = EdgeXAbsPos, Y = EdgeYAbsPos;
  const bool realm = VampireRealm == 1;
  const bool drop = S(kVampireDropDue) != 0;
  const bool place_a = X >= 1630 && X <= 2000 && Y >= 1080 && Y < 1140;
  const bool place_b = X >= 1350 && X <= 1800 && Y >= 500 && Y <= 750;
  const bool place_c = X >= 1704 && Y >= 1300;
  if ((kind == 5 || kind == 7) && X > 500 && X < 800 && Y > 1000 && Y < 1200) {
    AddScore(150);
    S(kind == 5 ? kGuardExtra5Taken : kGuardExtra7Taken) = -1;
    Weapon1();
    return 1;
  }
  if (kind == 23 && X > 2700 && Y < 1190 && S(kRunesState) == 0) {
    AddScore(150);
    S(kRunesState) = -1;
    Narration("ERZ_HL5", 204);
    return 1;
  }
  if (kind == 39 && X <= 1200 && Y > 1200) {
    Weapon0();
    AddScore(100);
    S(kHangingExtra39) = -1;
    return 1;
  }
  if (kind == 6 && X < 1200 && Y > 1200) {
    AddScore(150);
    S(kHangingExtra6) = -1;
    Weapon1();
    return 1;
  }
  if (kind == 38 && X <= 400 && Y >= 1260 && Y <= 1380) {
    Weapon0();
    AddScore(100);
    S(kLiftExtraTaken) = 1;
    return 1;
  }
  if (kind == 38 && S(kParchmentCornerTaken) == 0 && Y > 1200) {
    S(kParchmentCornerTaken) = 1;
    AddScore(150);
    Weapon0();
    return 1;
  }
  if (kind == 23 && S(kParchmentTaken) == 0 && Y > 1200) {
    S(kParchmentTaken) = 1;
    AddScore(150);
    Narration("ERZ_HL4", 200);
    return 1;
  }
  // These cases apply only while VampireRealm is 1.
  if (realm) {
    switch (kind) {
      case 4:
      case 5:
        S(kind == 4 ? kRealmExtra4 : kRealmExtra5) = -1;
        Weapon1();
        AddScore(150);
        return 1;
      case 38:
        S(kRealmExtra38) = -1;
        Weapon0();
        AddScore(150);
        return 1;
      case 49:
        Weapon0();
        AddScore(100);
        S(kRealmBoxExtra49) = -1;
        return 1;
      case 39:
        S(kRealmExtra39) = -1;
        Weapon0();
        AddScore(150);
        return 1;
      case 20:
        S(kRealmExtra20) = -1;
        ReversedControls = 150;
        AddScore(150);
        Effect(128);
        return 1;
      case 9:
        S(kRealmBoxExtra9) = -1;
        AddScore(150);
        Effect(123);
        return 0;
      case 21:
        S(kRealmBoxExtra21) = -1;
        Effect(119);
        FireNeedsCadence = 0;
        AddScore(150);
        return 1;
      case 26:
        S(kRealmBoxExtra26) = -1;
        ALife();
        AddScore(150);
        Effect(121);
        return 1;
      default: break;
    }
  }
  // Any kind 22, 14 or 40 taken while a vampire drop is due counts as that drop and clears it.
  if (drop && (kind == 22 || kind == 14 || kind == 40)) {
    S(kVampireDropDue) = 0;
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
    S(kBombExtraTaken) = 1;
    Effect(122);
    return 0;
  }
  if (place_a) {
    switch (kind) {
      case 26:
        S(kStoreLife26Taken) = 1;
        ChangeEnergy(150);
        ALife();
        Effect(121);
        return 1;
      case 27:
        S(kStoreLife27Taken) = 1;
        ChangeEnergy(150);
        ALife();
        Effect(121);
        return 1;
      case 21:
        AddScore(150);
        FireNeedsCadence = 0;
        S(kStoreRapidFireTaken) = -1;
        Effect(119);
        return 1;
      case 20:
        AddScore(150);
        ReversedControls = 450;
        S(kStoreReverseTaken) = 1;
        Effect(128);
        return 1;
      case 8:
        AddScore(150);
        S(kStoreBombTaken) = 1;
        Effect(123);
        return 0;
      case 4:
        AddScore(150);
        S(kStoreWeaponTaken) = 1;
        Weapon1();
        return 1;
      case 12:
        AddScore(150);
        S(kStoreEnergyTaken) = 1;
        ChangeEnergy(6000);
        Effect(107);
        return 1;
      default: break;
    }
  }
  if (place_b) {
    switch (kind) {
      case 12:
        S(kTopRoomEnergyTaken) = 1;
        ChangeEnergy(6000);
        AddScore(100);
        S(kWitchDropEnergy) = -1;
        Effect(107);
        return 1;
      case 26:
        S(kTopRoomLifeTaken) = 1;
        ChangeEnergy(150);
        ALife();
        Effect(121);
        return 1;
      case 22:
      case 4:
      case 5: {
        const Slot taken = kind == 22 ? kTopRoomWeapon22Taken : kind == 4 ? kTopRoomWeapon4Taken : kTopRoomWeapon5Taken;
        S(taken) = 1;
        AddScore(150);
        Weapon1();
        return 1;
      }
      case 0:
        S(kTopRoomWeapon0Taken) = 1;
        TakeWeapon(2);
        Effect(118);
        return 1;
      case 33:
        S(kTopRoomEnergyCapTaken) = 1;
        AddScore(150);
        MaxEnergy += 1500;
        // The energy cap stops at 9000.
        if (MaxEnergy > 9000) MaxEnergy = 9000;
        Effect(124);
        return 1;
      default: break;
    }
  }
  // These three kinds act wherever they are taken.
  switch (kind) {
    case 32:
      AddScore(200);
      S(kSuperWeaponTaken) = 1;
      S(kStalkerFight) = 1;
      StartSuperWeapon();
      Effect(120);
      return 1;
    case 31:
      AddScore(200);
      S(kSignalExtraTaken) = 1;
      Effect(129);
      return 0;
    case 18:
      AddScore(150);
      SetHighJump();
      S(kHighJumpTaken) = 1;
      Effect(114);
      return 1;
    default: break;
  }
  if (place_c) {
    switch (kind) {
      case 12:
        ChangeEnergy(6000);
        AddScore(100);
        S(kWitchDropEnergy) = -1;
        Effect(107);
        return 1;
      case 21:
        AddScore(150);
        FireNeedsCadence = 0;
        S(kWitchDropRapidFire) = -1;
        Effect(119);
        return 1;
      case 29:
        AddScore(150);
        S(kWitchDropDiamond) = -1;
        Effect(109);
        return 0;
      case 30:
        AddScore(150);
        S(kWitchDropPotion) = -1;
        Effect(108);
        return 0;
      default: break;
    }
  }
  // Anything left over goes to the switch check, which also supplies the default answer of 1.
  return TakeSwitchExtra(kind);
}

int TakePart2(int kind) {
  const int X = EdgeXAbsPos, Y = EdgeYAbsPos;
  const bool place_d = X > 3750 && Y > 1440;
  const bool place_e = X >= 2800 && X <= 3300 && Y < 1100;
  // The rat room also counts whenever RatSetLoaded is 1.
  const bool rat_room = RatSetLoaded == 1 || (X > 3580 && X < 3646 && Y > 1300);
  if (kind == 28 && X < 3300 && Y > 1290) {
    AddScore(250);
    S(kCurseBreakerState) = -1;
    Effect(127);
    return 0;
  }
  if (kind == 5 && X > 2900 && Y < 720) {
    AddScore(250);
    Weapon1();
    S(kPairExtra5Hop) = -1;
    S(kPairExtra5Mark) = -1;
    return 1;
  }
  if (kind == 12 && X > 2900 && Y < 720) {
    AddScore(250);
    ChangeEnergy(8000);
    S(kPairExtra12Mark) = -1;
    S(kPairExtra12Hop) = -1;
    Effect(107);
    return 1;
  }
  if (kind == 23 && X > 3800 && Y < 1090) {
    S(kRockExtraTaken) = 1;
    AddScore(250);
    Narration("ERZ_HL6", 205);
    return 1;
  }
  if (place_d) {
    switch (kind) {
      case 33:
        MaxEnergy += 3000;
        AddScore(250);
        S(kLowerRoomCapTaken) = 1;
        Effect(124);
        return 1;
      case 13:
        ChangeEnergy(8000);
        AddScore(250);
        S(kLowerRoomEnergyTaken) = 1;
        Effect(107);
        return 1;
      case 6:
        AddScore(250);
        Weapon1();
        S(kLowerRoomWeaponTaken) = 1;
        return 1;
      case 19:
        AddScore(250);
        ProtectionEnded = 0;
        AngelAbsent = 0;
        ProtectionTimer = 500;
        S(kLowerRoomGuardTaken) = 1;
        Effect(125);
        return 1;
      default: break;
    }
  }
  if (kind == 15 && place_e) {
    AddScore(250);
    S(kShaftSpot1Place) = -1;
    S(kShaftSpot1Open) = -1;
    Effect(126);
    return 0;
  }
  if ((kind == 4 || kind == 5) && rat_room) {
    S(kind == 4 ? kRatExtra4 : kRatExtra5) = -1;
    AddScore(150);
    Weapon1();
    return 1;
  }
  if (kind == 12 && place_e) {
    AddScore(150);
    S(kShaftSpot2Place) = -1;
    S(kShaftSpot2Open) = -1;
    ChangeEnergy(6000);
    Effect(107);
    return 1;
  }
  if (kind == 22 && place_e) {
    AddScore(150);
    S(kShaftSpot3Place) = -1;
    S(kShaftSpot3Open) = -1;
    Weapon1();
    return 1;
  }
  return TakeSwitchExtra(kind);
}

}  // namespace

// Part 3 takes every extra with answer 1.
int Level3TakeExtra(int kind) {
  if (LEVELPART == 1) return TakePart1(kind);
  if (LEVELPART == 2) return TakePart2(kind);
  return 1;
}

int Level3UseExtra(int kind) {
  const int X = EdgeXAbsPos, Y = EdgeYAbsPos;
  // Kinds 8 to 11 set off the smart bomb.
  if (kind >= 8 && kind <= 11) {
    Effect(31);
    Level3SmartBomb();
    return 0;
  }
  if (kind == 30 && LEVELPART == 1 && S(kPotionPoured) == 0 && X < 1120) {
    S(kPotionPoured) = 1;
    V(kPotionSignalVar) = 1;
    return 0;
  }
  if (kind == 31) {
    if (LEVELPART == 1 && X >= 1200 && X <= 1500 && Y >= 600 && Y <= 870) {
      S(kKind31Signal) = 1;
      Effect(137);
    }
    return 0;
  }
  // Kind 34 places a bomb only while no fuse burns. It answers 1 in the vampire realm before the
  // fight, during the rat fight area and in part 3. Otherwise the bomb goes 60 px right of and 90
  // px below the hero's edge position.
  if (kind == 34 && BombFuse == 0) {
    if (X <= 1961 && Y <= 611 && S(kVampireFight) == 0 && VampireRealm == 1) return 1;
    if ((S(kRatWay) == 1 || S(kRatWay) == 2) && S(kRatDone) == 0 && LEVELPART == 2 && X < 3700 && Y > 1150) return 1;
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

// Only during a scene, non-narration samples are stopped on mixer channels 1 to n. n is 4 when
// music volume is at most 1, 3 with one music channel and 2 with two. Channel 0 is never touched.
void StopNonSpeechSamples() {
  if (!SceneRuns()) return;
  const int n = MusicVolume <= 1 ? 4 : TwoMusicChannels == 0 ? 3 : 2;
  for (int c = 1; c <= n; ++c) {
    const int id = MixChannels[c].sampleId;
    if (id < 200 || id > 206) StopSample(id);
  }
}

// The draw hook has no effect for this level.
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
// Works like StrikeGroup but over an inclusive key range.
int StrikeRange(int first, int last) {
  for (int k = first; k <= last; ++k)
    if (ExplodeAtSpriteIfVisible(k) == 0) return k;
  return 0;
}

// Clears every slot from first to last inclusive.
void ClearSlots(Slot first, Slot last) {
  for (Slot s = first; s <= last; s = s + 1) S(s) = 0;
}

// A sprite key and the slot that counts its hits.
struct KeyedSlot {
  int key;
  Slot slot;
};

// A six-sprite monster: killed with its slots cleared (and one more slot,
// kNoSlot = none).
struct Six {
  int keys[6];
  Slot first_slot, last_slot, other_slot;
};

// A monster is killed and its slots cleared only when one of its six sprites was visible and
// exploded.
void StrikeSix(const Six& m) {
  const auto& k = m.keys;
  if (StrikeGroup({k[0], k[1], k[2], k[3], k[4], k[5]}) == 0) return;
  KillAll({k[0], k[1], k[2], k[3], k[4], k[5]});
  ClearSlots(m.first_slot, m.last_slot);
  if (m.other_slot != kNoSlot) S(m.other_slot) = 0;
}

// Builds the six consecutive keys that start at first.
Six Run6(int first, Slot first_slot, Slot last_slot, Slot other_slot = kNoSlot) {
  return {{first, first + 1, first + 2, first + 3, first + 4, first + 5}, first_slot, last_slot, other_slot};
}

// The ferry riders are struck in both part 1 and part 2. Their cleared slots are kRiderTrioRun + 2
// to + 7 together with kRiderTrioRun itself.
const Six kFerryRiders = {{6083, 6084, 6313, 6314, 6315, 6316}, kRiderTrioRun + 2, kRiderTrioRun + 7, kRiderTrioRun};

void Lower(int& energy, int by) {
  if (energy > 0) energy -= by;
}

void Part1() {
  StrikeSix(kFerryRiders);
  StrikeSix(Run6(6415, kCeilingTrioRun + 1, kCeilingTrioRun + 6, kCeilingTrioRun));
  StrikeSix(Run6(6317, kStoreTrioRun, kStoreTrioRun + 6));
  StrikeSix({{6323, 6324, 6330, 6331, 6332, 6333}, kRealmTrioRun, kRealmTrioLast, kNoSlot});
  StrikeSix(Run6(6356, kSpringTrioARun, kSpringTrioARun + 6));
  StrikeSix(Run6(6362, kSpringTrioBRun, kSpringTrioBRun + 6));
  StrikeSix(Run6(6368, kRealmTrioARun, kRealmTrioARun + 6));
  StrikeSix(Run6(6374, kRealmTrioBRun, kRealmTrioBRun + 6));
  StrikeSix(Run6(6380, kRealmTrioCRun, kRealmTrioCRun + 6));
  StrikeSix(Run6(6401, kTopTrioARun, kTopTrioARun + 6));
  StrikeSix(Run6(6409, kTopTrioBRun, kTopTrioBRun + 6));
  // A witch strike counts as 15 hits and takes 5000 energy. Drop slots from energy to diamond that
  // are still 0 become 1, so taken ones (-1) stay taken, and each then hops out of sprite 6037.
  if (StrikeRange(6037, 6041) != 0 && S(kWitchPhaseSlot) >= 6 && S(kWitchHits) < 30) {
    S(kWitchHitFlashSlot) = 8;
    Lower(EnemyEnergy, 5000);
    S(kWitchHits) += 15;
    for (Slot s = kWitchDropEnergy; s <= kWitchDropDiamond; s = s + 1)
      if (S(s) == 0) S(s) = 1;
    ExtraHopFromSprite(6037, kWitchDropEnergy, 1469, 12, 18, 8);
    ExtraHopFromSprite(6037, kWitchDropRapidFire, 1469, 21, 14, 4);
    ExtraHopFromSprite(6037, kWitchDropPotion, 1469, 30, 24, 10);
    ExtraHopFromSprite(6037, kWitchDropDiamond, 1470, 29, 30, 15);
  }
  if (StrikeGroup({6056}) != 0) {
    AddScore(100);
    S(kLoweredMonsterHits) += 10;
  }
  // The stalker group is struck only during the stalker fight. Setting hits to 5 passes the limit
  // of 4 at once.
  if (S(kStalkerFight) == 1 && StrikeGroup({6027, 6028}) != 0 && S(kStalkerHits) <= 4) {
    AddScore(400);
    S(kStalkerHits) = 5;
    StalkerPairDies();
  }
  // Here crusher strikes add 10 to the kHatch1Hits slots, not to the part 3 crusher counters.
  const KeyedSlot crushers[3] = {{6091, kHatch1Hits}, {6095, kHatch1Hits + 1}, {6099, kHatch1Hits + 2}};
  for (const auto& c : crushers)
    if (StrikeRange(c.key, c.key + 3) != 0) {
      AddScore(150);
      S(c.slot) += 10;
    }
  // One strike adds 20 hits, so a drop becomes due only if the count was already a multiple of 10.
  // Unlike VampireHit, the drop kind is not advanced and the enemy bar is not hidden.
  if (StrikeRange(6136, 6143) != 0) {
    int& count = S(kVampireHits);
    count += 20;
    if (count % 10 == 0 && S(kVampireDropDue) == 0) S(kVampireDropDue) = 1;
    Lower(EnemyEnergy, 5000);
    if (count >= 40) S(kVampireBeaten) = 1;
  }
}

void Part2() {
  if (StrikeGroup({6171, 6156, 6157, 6158}) != 0) {
    AddScore(150);
    S(kChamberHatch1Hits) += 10;
  }
  if (StrikeRange(6159, 6162) != 0) {
    AddScore(150);
    S(kChamberHatch2Hits) += 10;
  }
  // One strike adds 9 rat hits, so the second strike reaches 18 and ends the fight.
  if (StrikeGroup({6192, 6196, 6199, 6202}) != 0) {
    AddScore(150);
    S(kRatHits) += 9;
    Lower(EnemyEnergy, 5000);
    S(kRatFlash) = 30;
    if (S(kRatHits) >= 18) {
      HideEnemyBar();
      S(kRatPhase) = 2;
      S(kRatHits) = -1;
      S(kRatWay) = 2;
      S(kRatDone) = 0;
      S(kRatFlash) = 9999;
    }
  }
  if (StrikeRange(6163, 6166) != 0) {
    AddScore(150);
    S(kChamberHatch3Hits) += 10;
  }
  const KeyedSlot pairs[15] = {{6216, kPair1Hits},  {6218, kPair2Hits},  {6220, kPair8Hits},  {6222, kPair9Hits},
                               {6273, kPair10Hits}, {6275, kPair11Hits}, {6277, kPair12Hits}, {6279, kPair13Hits},
                               {6281, kPair14Hits}, {6283, kPair15Hits}, {6391, kPair5Hits},  {6393, kPair6Hits},
                               {6395, kPair7Hits},  {6397, kPair3Hits},  {6399, kPair4Hits}};
  for (const auto& p : pairs)
    if (StrikeGroup({p.key, p.key + 1}) != 0) {
      AddScore(150);
      S(p.slot) += 10;
    }
  StrikeSix(kFerryRiders);
  StrikeSix(Run6(6435, kLowerTrio1Run, kLowerTrio1Run + 6));
  StrikeSix(Run6(6441, kLowerTrio2Run, kLowerTrio2Run + 6));
  StrikeSix(Run6(6447, kLowerTrio3Run, kLowerTrio3Run + 6));
}

void Part3() {
  // Each end-wall strike adds 24 and the third passes 48. The explosion id uses counter % 8: the
  // first two strikes both give 219, and the third, after the counter is set to -1, gives 218
  // because C++ % keeps the sign.
  const int wall = StrikeGroup({6295, 6299, 6303, 6306});
  if (wall != 0) {
    Lower(EnemyEnergy, 5000);
    int& counter = S(kEndWallHits);
    counter += 24;
    if (counter > 48) {
      counter = -1;
      HideEnemyBar();
    }
    const int e = FindSprite(wall);
    SpawnExplosion(SpriteField(SpriteX, e), SpriteField(SpriteY, e) + 16, 219 + counter % 8);
  }
  const int crushers[3] = {6091, 6095, 6099};
  // Each strike adds 25, so a crusher at 0 survives the first strike and is destroyed by the
  // second. Destroyed crushers, with a negative counter, are skipped.
  for (int g = 0; g < 3; ++g) {
    int& counter = S(kCrusher1Hits + g);
    if (counter < 0 || StrikeRange(crushers[g], crushers[g] + 3) == 0) continue;
    counter += 25;
    if (counter > 25) {
      DestroyCrusher(g);
      S(kCrusherRunning) = 0;
    }
  }
}

}  // namespace

// The flash always starts, even when the part has no targets here.
void Level3SmartBomb() {
  StartFlash();
  switch (LEVELPART) {
    case 1: Part1(); break;
    case 2: Part2(); break;
    case 3: Part3(); break;
    default: break;
  }
}
