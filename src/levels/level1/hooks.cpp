// Level 1's answers to the engine: what a hero shot hits (a sprite or a
// wall), what the smart bomb destroys, what a taken or used extra does, the
// draw hook and the boxes where the hero passes through the background.
#include "engine/enemy_bar.h"
#include "engine/energy_score.h"
#include "engine/extras.h"
#include "engine/game_state.h"
#include "engine/shots.h"
#include "engine/sprites.h"
#include "levels/level1/level1.h"
#include "levels/level1/level1_private.h"
#include "platform/loaders.h"
#include "platform/palette.h"
#include "sound/sound.h"

namespace {

// A hit on either the body or the sting counts as a hit on the bee.
constexpr int kBeeBody = 4049;
constexpr int kBeeSting = 4050;
constexpr int kBossFirstKey = 4120;
constexpr int kBossLastKey = 4127;
// A counted shot adds 1 to the boss's hits and a smart bomb adds 15, so 30 counted shots or two
// bombs defeat it.
constexpr int kBossHitsToKill = 30;

// Returns the first family in table order that belongs to the current part and whose key range
// holds the key, or nullptr.
const Level1TargetFamily* FamilyOf(int key) {
  for (const Level1TargetFamily& f : kLevel1TargetFamilies)
    if (f.part == LEVELPART && f.first_key <= key && key <= f.last_key) return &f;
  return nullptr;
}

// For keys in these ranges, Level1ShotHitSprite returns 1 whatever the other rules did.
bool ShotProof(int k) {
  return (k >= 4064 && k <= 4081) || (k >= 4084 && k <= 4086) || (k >= 4099 && k <= 4107) || (k >= 4159 && k <= 4161);
}

// The first sprite below the temporary keys whose box holds the point; -1.
int SpriteAtShot(int x, int y) {
  // Negative coordinates wrap to large unsigned values in these compares. The test puts a 4x4 shot
  // box against the sprite's left half-width and full height. Example: for a sprite at x 100 with
  // width 32, shots at x 97..115 match.
  for (int i = 0; i < SpriteCount && i < kSpriteEntries; ++i) {
    if (SpriteKeys[i] >= kTemporaryKey) continue;
    const unsigned X = unsigned(SpriteX[i]), Y = unsigned(SpriteY[i]);
    if (unsigned(x + 4) > X && X + unsigned(SpriteWidth[i] / 2) > unsigned(x) && unsigned(y + 4) > Y &&
        Y + unsigned(SpriteHeight[i]) > unsigned(y))
      return i;
  }
  return -1;
}

// The hit throttle: true when this hit counts.
bool HitCounts() {
  // A hit counts only when the counter, scaled by 100/limit, has gone up since the last call; the
  // counter wraps from 101 to 0 and a divisor of 0 is treated as 1. Example: MaxShots 3 and
  // divisor 1 give limit 400, so the step rises every fourth call and about one hit in four
  // counts.
  const int limit = MaxShots * 100 / (HitThrottleDivisor != 0 ? HitThrottleDivisor : 1) + 100;
  HitThrottleCount += 1;
  if (HitThrottleCount > 100) HitThrottleCount = 0;
  const int step = HitThrottleCount * 100 / limit;
  const bool counts = step > HitThrottleLast;
  HitThrottleLast = step;
  return counts;
}

// A destroyed target: its counter -1, points, an explosion at its place.
void DestroyTarget(int& counter, int entry, int points, int explosion_key) {
  counter = -1;
  AddScore(points);
  const int key = SpriteKeys[entry];
  Level1CreateBigExplosion(SpriteX[entry], SpriteY[entry], explosion_key);
  KillSprite(key);
}

int& BeeState() { return S(kBeeState); }
int& BeeHits() { return S(kBeeHits); }

// The bee's end at X >= 842: an explosion, extra 17 where it was.
void BeeDies(int x, int y) {
  // Extra 17 is placed where the bee was only when PlacedExtraGone(17) answers 1.
  SpawnExplosion(x, y, 217);
  if (PlacedExtraGone(17) == 1) PlaceExtra(ExtraImages[17], 17, x, y);
  KillSprite(kBeeBody);
  KillSprite(kBeeSting);
}

// Sets the hit count to 5, which is above 4, so both callers then run BeeDies for a bee at x 842
// or more.
void KillBeeForGood() {
  AddScore(5000);
  BeeState() = 5;
  Level1Part3Progress = 2;
  BeeHits() = 5;
}

void BossDefeated() { Level1BossState = 3; }

void Protection() {
  ProtectionEnded = 0;
  AngelAbsent = 0;
  ProtectionTimer = 1200;
  ChangeEnergy(150);
}

void GiveLife() {
  ChangeEnergy(150);
  Lives += 2;
  DecrementLives();
}

// ---- what taking an extra does ----
enum class Place {
  kAnywhere,
  kP1Y442,          // Y > 442
  kP1Y442to532,     // 442 < Y < 532
  kP1Y426to532,     // 426 < Y < 532
  kP1Y532,          // Y > 532
  kP1Kind23,        // Y > 532, the second dwarf not gone, kind 23 not taken here
  kP1Kind25,        // 282 <= Y <= 362, the second dwarf gone, kind 25 not taken here
  kP1Kind24,        // 250 <= Y < 356, the second dwarf gone
  kBox1Protection,  // X < 1000, Y > 2390, kProtectionBox above 0
  kBox1Hidden,      // X < 1000, Y > 2390, the hidden extra shot free
  kBossFight,
  kBox2,
  kBox3,
  kBox4,
  kBox5,
  kBox6,
  kBox7,
};

enum class Effect {
  kNone,
  kRapidFire,
  kWeapon0,
  kWeapon1,
  kLongJump,
  kExtraLongJump,
  kCandle,
  kProtection,
  kEnergy6000,
  kEnergy150,
  kEnergy150Then6000,
  kEnergy150Weapon0,
  kLife,
};

struct TakeRow {
  int part;
  int kind;
  Place place;
  int sample;
  int points;
  Effect effect;
  Slot slot;  // kNoSlot: none
  int value;  // what the slot is set to
  int result;
};

constexpr TakeRow kTakeRows[] = {
    {1, 21, Place::kP1Y442, 119, 150, Effect::kRapidFire, kSecretRapidFireTaken, 1, 1},
    {1, 49, Place::kP1Y442to532, 115, 150, Effect::kWeapon0, kSecretWeaponTaken, 1, 1},
    {1, 18, Place::kP1Y426to532, 114, 150, Effect::kLongJump, kSecretLongJumpTaken, 1, 1},
    {1, 22, Place::kP1Y532, 106, 150, Effect::kWeapon1, kWallSpotWeapon, -1, 1},
    {1, 18, Place::kP1Y532, 114, 150, Effect::kExtraLongJump, kExtraLongJumpTaken, 1, 1},
    {1, 23, Place::kP1Kind23, 138, 150, Effect::kNone, kVillageKind23Taken, 1, 0},
    {1, 25, Place::kP1Kind25, 138, 150, Effect::kNone, kVillageKind25Taken, 1, 0},
    {1, 24, Place::kP1Kind24, 139, 150, Effect::kCandle, kCandleTaken, 1, 1},

    {2, 18, Place::kAnywhere, 114, 150, Effect::kLongJump, kSideLongJumpTaken, 1, 1},
    {2, 21, Place::kAnywhere, 119, 150, Effect::kRapidFire, kWallSpotA, -2, 1},
    {2, 19, Place::kAnywhere, 125, 0, Effect::kProtection, kNoSlot, 0, 1},
    {2, 16, Place::kAnywhere, 126, 200, Effect::kNone, kKeyATaken, 1, 0},
    {2, 17, Place::kAnywhere, 126, 200, Effect::kNone, kKeyBTaken, 1, 0},
    {2, 50, Place::kAnywhere, 115, 150, Effect::kWeapon0, kSideWeaponTaken, 1, 1},
    {2, 12, Place::kAnywhere, 107, 150, Effect::kEnergy6000, kSideEnergyTaken, 1, 1},

    {3, 19, Place::kBox1Protection, 125, 0, Effect::kProtection, kProtectionBox, -1, 1},
    {3, 51, Place::kBox1Hidden, 115, 0, Effect::kEnergy150Weapon0, kHiddenExtra, -1, 1},
    {3, 34, Place::kBossFight, 122, 200, Effect::kNone, kNoSlot, 0, 0},
    {3, 8, Place::kBox2, 123, 0, Effect::kEnergy150, kSwitchLiftBombTaken, 1, 0},
    {3, 13, Place::kBox2, 107, 0, Effect::kEnergy150Then6000, kSwitchLiftEnergyTaken, 1, 1},
    {3, 22, Place::kBox3, 106, 150, Effect::kWeapon1, kTrialWeaponTaken, 1, 1},
    {3, 21, Place::kBox3, 119, 150, Effect::kRapidFire, kTrialRapidFireTaken, 1, 1},
    {3, 4, Place::kBox3, 106, 150, Effect::kWeapon1, kTrialKind4Taken, 1, 1},
    {3, 26, Place::kBox3, 121, 0, Effect::kLife, kTrialLifeTaken, 1, 1},
    {3, 27, Place::kBox3, 121, 0, Effect::kLife, kTrialLife2Taken, 1, 1},
    {3, 12, Place::kBox4, 107, 150, Effect::kEnergy6000, kUpperEnergyTaken, 1, 1},
    {3, 16, Place::kBox4, 126, 200, Effect::kNone, kUpperKeyTaken, 1, 0},
    {3, 22, Place::kBox4, 106, 150, Effect::kWeapon1, kUpperWeaponTaken, 1, 1},
    {3, 21, Place::kBox5, 119, 150, Effect::kRapidFire, kGalleryRapidFireTaken, 1, 1},
    {3, 22, Place::kBox5, 106, 150, Effect::kWeapon1, kGalleryWeaponTaken, 1, 1},
    {3, 12, Place::kBox5, 107, 150, Effect::kEnergy6000, kGalleryEnergyTaken, 1, 1},
    {3, 4, Place::kBox5, 106, 150, Effect::kWeapon1, kGalleryKind4Taken, 1, 1},
    {3, 13, Place::kBox6, 107, 150, Effect::kEnergy6000, kBeeKind13Taken, 1, 1},
    {3, 26, Place::kBox6, 121, 0, Effect::kLife, kBeeDoor, 1, 1},
    {3, 17, Place::kAnywhere, 126, 200, Effect::kNone, kNoSlot, 0, 0},
    {3, 52, Place::kBox7, 115, 150, Effect::kWeapon0, kLastWeaponTaken, 1, 1},
    {3, 37, Place::kBox7, 106, 150, Effect::kWeapon1, kLastKind37Taken, 1, 1},
    {3, 36, Place::kBox7, 106, 150, Effect::kWeapon1, kLastKind36Taken, 1, 1},
};

// Tests the view position and script slots for each place; the caller has already matched the
// row's part.
bool PlaceHolds(Place p) {
  const int X = EdgeXAbsPos, Y = EdgeYAbsPos;
  switch (p) {
    case Place::kAnywhere: return true;
    case Place::kP1Y442: return Y > 442;
    case Place::kP1Y442to532: return 442 < Y && Y < 532;
    case Place::kP1Y426to532: return 426 < Y && Y < 532;
    case Place::kP1Y532: return Y > 532;
    case Place::kP1Kind23: return Y > 532 && S(kSecondDwarfSpell) >= 0 && S(kVillageKind23Taken) != 1;
    case Place::kP1Kind25: return 282 <= Y && Y <= 362 && S(kSecondDwarfSpell) < 0 && S(kVillageKind25Taken) != 1;
    case Place::kP1Kind24: return 250 <= Y && Y < 356 && S(kSecondDwarfSpell) < 0;
    case Place::kBox1Protection: return X < 1000 && Y > 2390 && S(kProtectionBox) > 0;
    case Place::kBox1Hidden: return X < 1000 && Y > 2390 && S(kHiddenExtra) > 0;
    case Place::kBossFight: return Level1BossState >= 2;
    case Place::kBox2: return 1800 <= X && X <= 1900 && 2200 <= Y && Y <= 2500;
    case Place::kBox3: return 1570 <= X && X <= 1770 && 1980 <= Y && Y <= 2080;
    case Place::kBox4: return X > 1200 && Y < 460;
    case Place::kBox5: return X < 700 && Y < 680;
    case Place::kBox6: return X < 1000 && 700 < Y && Y < 1000;
    case Place::kBox7: return Y > 2400;
  }
  return false;
}

void ApplyEffect(Effect e) {
  switch (e) {
    case Effect::kNone: break;
    case Effect::kRapidFire: FireNeedsCadence = 0; break;
    case Effect::kWeapon0: TakeWeapon(0); break;
    case Effect::kWeapon1: TakeWeapon(1); break;
    case Effect::kLongJump: SetLongJump(); break;
    case Effect::kExtraLongJump: SetExtraLongJump(); break;
    case Effect::kCandle: Level1CandleOverlay(); break;
    case Effect::kProtection: Protection(); break;
    case Effect::kEnergy6000: ChangeEnergy(6000); break;
    case Effect::kEnergy150: ChangeEnergy(150); break;
    case Effect::kEnergy150Then6000:
      ChangeEnergy(150);
      ChangeEnergy(6000);
      break;
    case Effect::kEnergy150Weapon0:
      ChangeEnergy(150);
      TakeWeapon(0);
      break;
    case Effect::kLife: GiveLife(); break;
  }
}

// A wall spot of the side area that gives up a hidden extra when shot.
void WallSpot(Slot slot, int sample, int explosion_key, int ex, int ey, int kind, int kx, int ky) {
  // The shot handler only calls this while the slot is 0 or more, so the first hit breaks the
  // spot. The -1 written here keeps it from calling again.
  S(slot) += 1;
  if (S(slot) < 1) return;
  S(slot) = -1;
  PlayEffect(sample, 1, 0, 64);
  Level1CreateBigExplosion(ex, ey, explosion_key);
  if (PlacedExtraGone(kind) == 1) PlaceExtra(ExtraImages[kind], kind, kx, ky);
}

}  // namespace

int Level1ShotHitSprite(int shot, int colour) {
  (void)colour;
  // 128 is returned for a shot index out of range and for no sprite under the shot; the hits
  // handled here return 1.
  if (shot < 0 || shot >= HeroShotCount || shot >= kEngineListEntries) return 128;
  const HeroShot& hs = HeroShots[shot];
  const int x = SpriteField(SpriteX, hs.sprite);
  const int y = SpriteField(SpriteY, hs.sprite);
  const int entry = SpriteAtShot(x, y);
  if (entry < 0) return 128;
  // The throttle advances on every hit on a sprite, but only the boss branch reads its answer.
  const bool counts = HitCounts();
  const int k = SpriteKeys[entry];

  if (const Level1TargetFamily* f = FamilyOf(k)) {
    // Each key of a family has its own counter slot at first_slot plus the key's offset in the
    // range. For example, first_key 4000 with first_slot 50 puts key 4003 in slot 53. A destroyed
    // target's counter is -1 and no longer rises.
    int& counter = S(f->first_slot + (k - f->first_key));
    if (counter >= 0) counter += 1;
    if (counter >= f->hits) {
      PlayEffect(f->sample, 1, 0, 64);
      DestroyTarget(counter, entry, f->points, k - f->shot_explosion_offset);
    }
    return 1;
  }

  int result = 128;
  // The bee takes shots only in states 2..4 and with S(kBeeDoor) at -8 or less. From x 842 to 1589
  // one hit kills it for good. At 1590 and beyond it needs four counted hits, each spaced by the
  // hit pause; the fifth sets state 6, and a hit count above 4 blows the bee up.
  if (LEVELPART == 3 && (k == kBeeBody || k == kBeeSting) && BeeState() >= 2 && BeeState() <= 4 && S(kBeeDoor) <= -8) {
    const int bee = FindSprite(kBeeBody);
    const int X = SpriteField(SpriteX, bee);
    if (842 <= X && X < 1590) {
      KillBeeForGood();
    } else if (S(kBeeHitPause) == 0 && BeeHits() < 4 && X >= 842) {
      S(kBeeHitPause) = 6;
      BeeHits() += 1;
      result = 1;
    } else if (BeeHits() >= 4 && X >= 842) {
      AddScore(500);
      BeeState() = 6;
      BeeHits() += 1;
      result = 1;
    }
    if (BeeHits() > 4 && X >= 842) {
      PlayEffect(24, 0, 0, 64);
      BeeDies(X, SpriteField(SpriteY, bee));
      Level1BeeShotDown = 1;
    }
  } else if (LEVELPART == 3 && k >= kBossFirstKey && k <= kBossLastKey) {
    int& hits = S(kBossHits);
    // Each hit in this state scores 75; energy drops by 333 and the hit count rises only when the
    // throttle counts the hit.
    if (hits < kBossHitsToKill && hs.impact_phase == -1) {
      if (counts) {
        hits += 1;
        if (EnemyEnergy > 0) EnemyEnergy -= 333;
        if (hits == kBossHitsToKill) {
          BossDefeated();
          HideEnemyBar();
        }
      }
      AddScore(75);
      result = 1;
    }
  }
  if (ShotProof(k)) return 1;
  return result;
}

// Starts the flash. A visible family target is skipped when the explode call answers nonzero;
// otherwise it gets 5 hits at once and is destroyed with the bomb points when that reaches its
// hits.
void Level1SmartBomb() {
  StartFlash();
  for (const Level1TargetFamily& f : kLevel1TargetFamilies) {
    if (f.part != LEVELPART) continue;
    for (int k = f.first_key; k <= f.last_key; ++k) {
      if (ExplodeAtSpriteIfVisible(k) != 0) continue;
      int& counter = S(f.first_slot + (k - f.first_key));
      if (counter >= 0) counter += 5;
      // FindSprite(k) supplies the entry, and the explosion key is the target key less the
      // family's bomb offset.
      if (counter >= f.hits) DestroyTarget(counter, FindSprite(k), f.bomb_points, k - f.bomb_explosion_offset);
    }
  }
  if (LEVELPART != 3) return;

  // Works as for a shot but with no hit pause: from x 842 to 1589 the bee is killed for good, and
  // farther right one bomb sets state 6 and raises the hit count.
  if ((ExplodeAtSpriteIfVisible(kBeeBody) == 0 || ExplodeAtSpriteIfVisible(kBeeSting) == 0) && BeeState() >= 2 &&
      BeeState() <= 4) {
    const int bee = FindSprite(kBeeBody);
    const int X = SpriteField(SpriteX, bee);
    if (842 <= X && X < 1590) {
      KillBeeForGood();
    } else if (X >= 842) {
      AddScore(500);
      BeeState() = 6;
      BeeHits() += 1;
    }
    if (BeeHits() > 4 && X >= 842) BeeDies(X, SpriteField(SpriteY, bee));
  }

  // The boss takes the bomb once, on the first of its keys the explode call answers 0 for: 15
  // hits, 5000 energy and 75 points. The loop then stops.
  for (int k = kBossFirstKey; k <= kBossLastKey; ++k) {
    if (ExplodeAtSpriteIfVisible(k) != 0) continue;
    int& hits = S(kBossHits);
    if (hits < kBossHitsToKill) {
      hits += 15;
      if (EnemyEnergy > 0) EnemyEnergy -= 5000;
      if (hits >= kBossHitsToKill) BossDefeated();
      AddScore(75);
    }
    break;
  }
}

void Level1ShotHitBlock(int shot) {
  if (shot < 0 || shot >= HeroShotCount || shot >= kEngineListEntries) return;
  const HeroShot& hs = HeroShots[shot];
  // Only part 2 has wall spots, and only a shot whose impact_phase is 1 tests them.
  if (hs.impact_phase != 1 || LEVELPART != 2) return;
  const int x = SpriteField(SpriteX, hs.sprite);
  const int y = SpriteField(SpriteY, hs.sprite);
  // The left spot needs x up to 188 and y 431..474, the right spot x 242 or more and y 401..434;
  // the left one is tested first.
  if (x <= 188 && 430 < y && y < 475 && S(kWallSpotA) >= 0) {
    WallSpot(kWallSpotA, 23, 209, 178, 433, 21, 194, 432);
  } else if (x >= 242 && 400 < y && y < 435 && S(kWallSpotB) >= 0) {
    WallSpot(kWallSpotB, 24, 208, 251, 401, 19, 238, 401);
  }
}

// The first row that matches part, kind and place applies its sound, points, effect and slot
// value. Example: in part 1, kind 18 at view y 500 gives the long jump and at 600 the extra-long
// jump. At exactly 532 no row matches, so the result is 1 with no sound.
int Level1TakeExtra(int kind) {
  for (const TakeRow& r : kTakeRows) {
    if (r.part != LEVELPART || r.kind != kind || !PlaceHolds(r.place)) continue;
    PlayEffect(r.sample, 0, 0, 64);
    if (r.points != 0) AddScore(r.points);
    ApplyEffect(r.effect);
    if (r.slot != kNoSlot) S(r.slot) = r.value;
    return r.result;
  }
  return 1;
}

int Level1UseExtra(int kind) {
  // Kinds 8..10 all set off the smart bomb and return 0.
  if (kind >= 8 && kind <= 10) {
    Level1SmartBomb();
    return 0;
  }
  const int X = EdgeXAbsPos, Y = EdgeYAbsPos;
  // Kind 23 opens the spell door once, in part 1 with the view past x 517 and y 320..360, while
  // the second dwarf's spell is not negative, the medicine talk is at -1 and no joke runs. Kind 25
  // opens the lower door once the spell is negative. Each of these returns 0; any other use
  // returns 1.
  if (LEVELPART == 1 && kind == 23 && S(kSpellDoor) == 0 && S(kMedicineTalkPage) == -1 && S(kSecondDwarfSpell) >= 0 &&
      X > 517 && 320 <= Y && Y <= 360 && S(kJokeRunning) == 0) {
    S(kSpellDoor) = 1;
    return 0;
  }
  if (LEVELPART == 1 && kind == 25 && S(kLowerDoor) == 0 && S(kSecondDwarfSpell) < 0) {
    S(kLowerDoor) = 1;
    return 0;
  }
  return 1;
}

// This level draws nothing extra, and the hook ignores all its arguments.
void Level1DrawHook(int sprite, int key, int address, int fine_x, int page) {
  (void)sprite;
  (void)key;
  (void)address;
  (void)fine_x;
  (void)page;
}

int Level1HeroFree() {
  // While pit-fall frames remain the answer is 1 everywhere. Otherwise two part-1 boxes answer 0
  // and every other place answers 1.
  if (S(kPitFallFrames) > 0) return 1;
  const int x = EdgeXAbsPos, y = EdgeYAbsPos;
  if (LEVELPART == 1 && 868 <= x && x < 1150 && 246 <= y && y <= 306) return 0;
  if (LEVELPART == 1 && 1135 <= x && x < 1304 && 412 <= y && y <= 448) return 0;
  return 1;
}
