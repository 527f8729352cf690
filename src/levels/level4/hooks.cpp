// Level 4's hooks of its two sets (parts 1-2 and part 3): where the hero
// passes through the background, the one extra that can be used, the overlays
// that the draw hooks paint over some sprites, the cannon trap of part 3, and
// what a taken extra does; and the shot hooks: a shot over a sprite colour
// asks which sprite it hit and counts the hit (points, flashes, explosions,
// destroyed monsters, the rodent's and the end fight's energy); a shot
// against the background breaks walls and opens hidden extras. Counters and
// flags live in ScriptSlots, where the part scripts read them.
#include <span>
#include <utility>

#include "engine/blocks.h"
#include "engine/enemy_bar.h"
#include "engine/energy_score.h"
#include "engine/extras.h"
#include "engine/game_state.h"
#include "engine/render.h"
#include "engine/sprites.h"
#include "levels/common/slots.h"
#include "levels/level4/level4.h"
#include "levels/level4/level4_private.h"
#include "platform/common_data.h"
#include "platform/loaders.h"
#include "platform/random.h"
#include "platform/sprite_draw.h"

namespace {

// Offsets of the overlays below the sprite's drawing point (108 a line).
constexpr int kFlashOffset = 1082;
// With 108 a line, 1190 is 11 lines plus 2; kFlashOffset is 10 lines plus 2, kLegsOffset 13 lines
// and kBodyOverlayOffset 21 lines.
constexpr int kMouthOffset = 1190;
constexpr int kLegsOffset = 1404;
constexpr int kBodyOverlayOffset = 2268;
// One address unit covers 4 pixels, which fine_x subdivides as 0..3.
constexpr int kSecondImageOffset = 4;  // 16 pixels further right

// The hit flash: which key flashes for each value of the flash marker slot.
constexpr int kFlashKeys[] = {0, 4, 5, 6, 13, 14, 15, 141, 142};

constexpr int kBeetleBodyLeft = 57;   // KAEF-L
constexpr int kBeetleBodyRight = 74;  // KAEF-R
constexpr int kBeetleKeyFirst = 95;   // the beetles 95..97
constexpr int kLeaderKey = 156;       // the prisoners 156..158, their leader first

// A null image is skipped.
void Draw(const std::uint8_t* image, int address, int fine_x, int page) {
  if (image) BlitSpriteNoClip(ImageBytes(image), address, fine_x, page);
}

// Both images of a slot, the second 16 pixels right of the first.
void DrawPair(int slot, int address, int fine_x, int page) {
  // A slot outside the first table is skipped, so an out-of-range legs value draws nothing.
  if (slot < 0 || slot >= kImageSlotsPerTable) return;
  Draw(ImageSlots[slot], address, fine_x, page);
  Draw(ImageSlots[slot + kImageSlotsPerTable], address + kSecondImageOffset, fine_x, page);
}

// The legs of a beetle whose body shows: v 1..99 the right-facing legs of
// slot 74 + v, -99..-1 the left-facing ones of slot 57 - v.
void DrawBeetleLegs(int key, int v, int address, int page) {
  const int i = FindSprite(key);
  if (i < 0) return;
  const std::uint8_t* body = SpriteImage[i];
  // Nothing is drawn unless the sprite shows one of the two body images and is on screen. For
  // example, v 3 draws slot 77 and v -2 draws slot 59.
  const bool shows_body = body && (body == ImageSlots[kBeetleBodyLeft] || body == ImageSlots[kBeetleBodyRight]);
  if (!shows_body || SpriteOffScreen(key) != 0) return;
  if (v >= 1 && v <= 99) DrawPair(kBeetleBodyRight + v, address + kLegsOffset, SpriteFineX[i], page);
  else if (v >= -99 && v <= -1) DrawPair(kBeetleBodyLeft - v, address + kLegsOffset, SpriteFineX[i], page);
}

}  // namespace

// Returns 0 in part 1 when the view lies in the x band 3500..3651 and in one of the two y bands,
// and 1 elsewhere.
int Level4HeroFree() {
  const int y = EdgeYAbsPos;
  if (LEVELPART == 1 && Between(EdgeXAbsPos, 3500, 3651) && (Between(y, 262, 290) || Between(y, 565, 594))) return 0;
  return 1;
}

int Level4Part3HeroFree() { return Between(EdgeXAbsPos, 1970, 2129) && Between(EdgeYAbsPos, 234, 308) ? 0 : 1; }

// Kind 41 used at the switch spot sets the lift switch slot and returns 0; anything else returns
// 1.
int Level4UseExtra(int kind) {
  if (kind == 41 && Between(EdgeXAbsPos, 4306, 4329) && Between(EdgeYAbsPos, 143, 150)) {
    S(kLiftSwitchSlot) = 1;
    return 0;
  }
  return 1;
}

int Level4Part3UseExtra(int kind) {
  (void)kind;
  return 1;
}

void Level4DrawHook(int sprite, int key, int address, int fine_x, int page) {
  (void)sprite;
  // The flash image is slot 115 in part 2 and slot 10 otherwise.
  const std::uint8_t* flash = ImageSlots[LEVELPART == 2 ? 115 : 10];
  const int mark = S(kHitFlashMarkSlot);
  // The flash shows on the key named by the mark and uses one frame per draw, so HitFlash's count
  // is a count of draws.
  if (mark >= 1 && mark <= 8 && kFlashKeys[mark] == key && S(kHitFlashFramesSlot) > 0) {
    S(kHitFlashFramesSlot) -= 1;
    Draw(flash, address + kFlashOffset, fine_x, page);
  }
  // The cave scissors have their own counters, set to 10 and 2 by the part-2 shot hook.
  for (const auto& [flash_key, slot] : {std::pair{1051, kCaveScissorsFlashA}, std::pair{1052, kCaveScissorsFlashB}}) {
    if (key == flash_key && S(slot) > 0) {
      S(slot) -= 1;
      Draw(flash, address + kFlashOffset, fine_x, page);
    }
  }
  int& mouth = S(kGenieMouthSlot);
  // The mouth counter runs 1..14 and wraps at 15. mouth / 5 picks slot 97 for 1..4, 98 for 5..9
  // and 99 for 10..14. A fine_x of 0 borrows from the address before with fine 3, so the mouth is
  // drawn one pixel left.
  if (key == 131 && mouth > 0) {
    const int at = fine_x == 0 ? address - 1 : address;
    const int fine = fine_x == 0 ? 3 : fine_x - 1;
    const int p = mouth / 5;
    if (p <= 2) Draw(ImageSlots[97 + p], at + kMouthOffset, fine, page);
    mouth += 1;
    if (mouth == 15) mouth = 1;
  }
  // Legs are drawn only while view x is between 4200 and 5000; each beetle reads its own state
  // slot.
  if (key >= 95 && key <= 97 && 4200 < EdgeXAbsPos && EdgeXAbsPos < 5000)
    DrawBeetleLegs(key, S(kBeetleStateFirst + (key - kBeetleKeyFirst)), address, page);
}

// Prisoner 156 shows while both lament slots are -1 or more, 157 while its own slot is, and 158
// always. A frame count c above 0 picks slot 30 - c / 4: c 1..3 draws slot 30 and 4..7 slot 29.
void Level4Part3DrawHook(int sprite, int key, int address, int fine_x, int page) {
  (void)sprite;
  (void)fine_x;
  if ((key == 95 || key == 96) && 720 < EdgeXAbsPos && EdgeXAbsPos < 1520)
    DrawBeetleLegs(key, S(kCaveBeetleStateFirst + (key - kBeetleKeyFirst)), address, page);
  bool shown = false;
  if (key == 156) shown = S(kLamentSecond) >= -1 && S(kLamentSpikeRoom) >= -1;
  if (key == 157) shown = S(kLamentThird) >= -1;
  if (key == 158) shown = true;
  if (!shown) return;
  const int c = S(kLeaderFrame + (key - kLeaderKey));
  const int i = FindSprite(key);
  if (c > 0 && i >= 0 && SpriteOffScreen(key) == 0)
    DrawPair(30 - c / 4, address + kBodyOverlayOffset, SpriteFineX[i], page);
}

// State 0 waits for the view to enter the box around (x, y), then fires a bullet from there and
// sets 1. The bullet moves left 6 a frame until it is off screen, is removed, and the state goes
// to -5, counting back to 0 in five frames. Once fired, the bullet runs on after the view leaves
// the box.
void Level4CannonShot(int x, int y, Slot slot, int key) {
  const int X = EdgeXAbsPos, Y = EdgeYAbsPos;
  int& state = S(slot);
  const bool near = x - 110 < X && X < x + 32 && y - 117 < Y && Y < y - 74;
  if (!near && state == 0) return;
  if (SpriteMissesHero(key) == 0) {
    // A hit costs 200 energy; with protection over and energy at 1000 or less, it also sets the
    // hero's pose timer to 5.
    if (ProtectionEnded == 1 && Energy <= 1000) HeroPoseTimer = 5;
    ChangeEnergy(-200);
  }
  if (state < 0) {
    state += 1;
  } else if (state == 0) {
    CreateSprite(ImageSlots[10], nullptr, key, 16, 16, x, y, 0);
    state = 1;
  } else if (SpriteOffScreen(key) == 1) {
    KillSprite(key);
    state = -5;
  } else if (const int i = FindSprite(key); i >= 0) {
    SpriteX[i] -= 6;
  }
}

// Level 4's take-extra hooks: what a picked-up extra does depends on its
// kind, the part and where the hero stands. The first matching rule of the
// part's table applies; most leave a flag in ScriptSlots so that the part
// scripts do not offer that extra again.
namespace {

constexpr int kRulePoints = 150;
constexpr int kAnywhere = -100000;
constexpr int kNowhere = 100000;

enum class Effect { kNone, kEnergy, kLife, kShots, kCapacity, kRapidFire, kProtection, kTimer };

// A rule: the kind, the view box (bounds excluded), the effect with its
// amount, the flag slot (kNoSlot none) and its value, and the hook's result.
struct Rule {
  int kind;
  int x_low, x_high, y_low, y_high;
  Effect effect;
  int amount;
  Slot flag;
  int value;
  int result;
};

constexpr int A = kAnywhere, N = kNowhere;
using E = Effect;

// As in each table here, the first rule whose kind and box match wins.
constexpr Rule kPart1Rules[] = {
    {23, A, N, A, N, E::kNone, 0, kScrollReadSlot, 1, 1},
    {43, 350, 650, A, N, E::kEnergy, 5000, kSpotTakenFirst, 1, 1},
    {43, 1250, 1500, A, N, E::kEnergy, 5000, kSpotTakenFirst + 1, 1, 1},
    {21, 1600, 1850, A, N, E::kRapidFire, 0, kSpotTakenFirst + 2, 1, 1},
    {33, 2000, 2400, A, N, E::kCapacity, 0, kSpotTakenFirst + 3, 1, 1},
    {22, 2000, 2400, A, N, E::kShots, 0, kSpotTakenFirst + 4, 1, 1},
    {43, 4750, 5200, A, N, E::kEnergy, 5000, kArenaSpotTaken, 1, 1},
    {41, A, N, A, N, E::kNone, 0, kSphereTaken, 1, 0},
    {43, 4400, N, A, 450, E::kEnergy, 4000, kRoomExtraTaken, 1, 1},
    {43, A, N, A, 700, E::kEnergy, 2500, kTeleporterEnergyTaken, 1, 1},
    {43, A, N, 700, N, E::kEnergy, 2500, kLavaEnergyTaken, 1, 1},
};

constexpr Rule kPart2Rules[] = {
    {16, A, N, A, N, E::kNone, 0, kCaveExtraTaken16, 1, 0},     {15, A, N, A, N, E::kNone, 0, kNoSlot, 0, 0},
    {43, A, N, A, N, E::kEnergy, 4000, kCaveEnergyTaken, 1, 1}, {26, A, N, A, N, E::kLife, 0, kCaveExtraTaken26, 1, 1},
    {27, A, N, A, N, E::kLife, 0, kCaveExtraTaken27, 1, 1},     {44, A, N, A, N, E::kLife, 0, kCaveExtraTaken44, 1, 1},
};

constexpr Rule kPart3Rules[] = {
    {33, 1780, 2300, 370, N, E::kCapacity, 0, kGuardWaveExtra, 0, 1},
    {12, 1780, 2300, A, N, E::kEnergy, 7000, kGuardWaveExtra, 0, 1},
    {21, 600, 1000, A, N, E::kRapidFire, 0, kSlopeRapidTaken, 2, 1},
    {22, 600, 1000, A, N, E::kShots, 0, kSlopeShotsTaken, 2, 1},
    {19, A, 600, A, N, E::kProtection, 150, kProtectionTaken, -1, 1},
    {16, 1500, N, A, N, E::kNone, 0, kBulletKeyState, -1, 0},
    {26, A, 400, A, N, E::kLife, 0, kStartExtraTakenFirst, 1, 1},
    {27, A, 400, A, N, E::kLife, 0, kStartExtraTakenFirst + 1, 1, 1},
    {43, A, 400, A, N, E::kEnergy, 7000, kStartExtraTakenFirst + 2, 1, 1},
    {15, 1799, 3000, A, N, E::kNone, 0, kPrisonKeyState, -1, 0},
    {15, 1600, 1800, A, N, E::kNone, 0, kAntKeyOffered, -1, 0},
    {43, 1800, 2300, A, 340, E::kEnergy, 5000, kSwitchRoomExtraTakenFirst, 1, 1},
    {33, 1800, 2300, A, 340, E::kCapacity, 0, kSwitchRoomExtraTakenFirst + 1, 1, 1},
    {22, 1800, 2300, A, 340, E::kShots, 0, kSwitchRoomExtraTakenFirst + 2, 1, 1},
    {43, A, N, A, 250, E::kEnergy, 5000, kRouteExtraTakenFirst, 1, 1},
    {33, A, N, A, 250, E::kCapacity, 0, kRouteExtraTakenFirst + 1, 1, 1},
    {22, A, N, A, 250, E::kShots, 0, kRouteExtraTakenFirst + 2, 1, 1},
    {26, A, N, A, 250, E::kLife, 0, kRouteExtraTakenFirst + 3, 1, 1},
    {43, 1300, 1450, A, N, E::kEnergy, 5000, kFloodEnergyTaken, 1, 1},
    {26, 1300, 1450, A, N, E::kLife, 0, kFloodLifeTaken, 1, 1},
    {35, A, N, A, N, E::kTimer, 900, kTimerExtraTaken, 1, 0},
};

constexpr int kMaxShotsFromExtras = 5;
constexpr int kRangeStep = 4;
constexpr int kCapacityStep = 1500;
constexpr int kCapacityMost = 9000;
constexpr int kProtectionFrames = 1300;

void Apply(const Rule& r) {
  switch (r.effect) {
    case E::kNone: break;
    case E::kEnergy: ChangeEnergy(r.amount); break;
    case E::kLife:
      Lives += 2;
      DecrementLives();
      break;
    case E::kShots:
      if (MaxShots < kMaxShotsFromExtras) MaxShots += 1;
      ShotRange += kRangeStep;
      break;
    case E::kCapacity:
      MaxEnergy += kCapacityStep;
      if (MaxEnergy > kCapacityMost) MaxEnergy = kCapacityMost;
      break;
    case E::kRapidFire: FireNeedsCadence = 0; break;
    case E::kProtection:
      ProtectionEnded = 0;
      AngelAbsent = 0;
      ProtectionTimer = kProtectionFrames;
      ChangeEnergy(r.amount);
      break;
    case E::kTimer: ExtraTimer = r.amount; break;
  }
}

template <std::size_t n>
int Take(const Rule (&rules)[n], int kind) {
  const int X = EdgeXAbsPos, Y = EdgeYAbsPos;
  for (const Rule& r : rules) {
    // A view exactly on a bound misses the rule.
    if (r.kind != kind || !(r.x_low < X && X < r.x_high && r.y_low < Y && Y < r.y_high)) continue;
    if (r.effect != E::kProtection) AddScore(kRulePoints);
    Apply(r);
    // kNoSlot writes nothing: a part-2 kind 15 sets no slot and returns 0.
    if (r.flag != kNoSlot) S(r.flag) = r.value;
    return r.result;
  }
  return 1;
}

}  // namespace

// Part 3 returns 1 here and uses Level4Part3TakeExtra instead.
int Level4TakeExtra(int kind) {
  if (LEVELPART == 1) {
    // The found scroll also marks itself as taken.
    if (kind == 23) S(kScrollTaken) = 1;
    return Take(kPart1Rules, kind);
  }
  if (LEVELPART == 2) return Take(kPart2Rules, kind);
  return 1;
}

int Level4Part3TakeExtra(int kind) { return Take(kPart3Rules, kind); }

namespace {

// The rotor stays in 0..39, so rotor explosion keys run 204..243.
constexpr int kRotorWrap = 40;
constexpr int kRotorKeyBase = 204;
// HitFlash multiplies this by SpeedFactor.
constexpr int kFlashFrames = 10;

struct ShotPoint {
  int x, y;
};

// An entry out of range gives {-1, -1}, which lies outside every box tested by the block hooks.
ShotPoint PointOf(int shot) {
  if (shot < 0 || shot >= kEngineListEntries) return {-1, -1};
  const int s = HeroShots[shot].sprite;
  if (s < 0 || s >= kSpriteEntries) return {-1, -1};
  return {SpriteX[s], SpriteY[s]};
}

// Level4DrawHook reads the marker to choose the flashing key and counts the frames down.
void HitFlash(int marker) {
  S(kHitFlashFramesSlot) = kFlashFrames * SpeedFactor;
  S(kHitFlashMarkSlot) = marker;
}

// The double modulo keeps the rotor in 0..39 for negative steps too: 39 + 2 gives 1, and 0 - 1
// gives 39.
void AdvanceRotor(int steps) {
  int& rotor = S(kExplosionRotorSlot);
  rotor = ((rotor + steps) % kRotorWrap + kRotorWrap) % kRotorWrap;
}

void RotorExplosion(int x, int y) {
  SpawnExplosion(x, y, kRotorKeyBase + S(kExplosionRotorSlot));
  AdvanceRotor(1);
}

// A 32x32 explosion that the engine plays once, made even when the key is
// in use.
void ExplosionSprite(int key, int x, int y) {
  // A return of 0 is taken as success, with the new sprite as the last entry, whose explosion tick
  // is reset to 0.
  if (CreateSprite(CommonTable[kCommonBigExplosion], CommonTable[kCommonBigExplosion2], key, 32, 32, x, y, 0) == 0)
    SpriteExplosionTick[SpriteCount - 1] = 0;
}

// The three pieces of a shot mine, from M-SPLIT1..3 of the set in use.
void MinePieces(int x0, int y0) {
  // Images start at slot 46 in part 3 and 25 otherwise, under keys 23..25. The pieces sit at x0,
  // x0 + 30 and x0 + 15 raised by 19, so 1440 gives 1440, 1470 and 1455.
  const int first = LEVELPART == 3 ? 46 : 25;
  const int at[3][2] = {{x0, y0}, {x0 + 30, y0}, {x0 + 15, y0 - 19}};
  for (int i = 0; i < 3; ++i) CreateSprite(ImageSlots[first + i], nullptr, 23 + i, 16, 16, at[i][0], at[i][1], 0);
}

// Counted groups: keys first..last count on `slot` while it is 0 or more.
struct Group {
  int first, last;
  Slot slot;
};
constexpr Group kPart1Groups[] = {{1025, 1027, kBomberAFirst}, {1031, 1033, kBomberBFirst}};
constexpr Group kPart1EastGroups[] = {
    {1042, 1043, kEastSkullPairHits},   {1044, 1044, kEastSmallSkull1Hits}, {1045, 1045, kEastSmallSkull2Hits},
    {1046, 1046, kEastSmallSkull3Hits}, {1047, 1047, kEastSmallSkull4Hits},
};
constexpr Group kPart3Groups[] = {
    {1010, 1012, kGuardWaveHitsFirst},
    {1013, 1015, kGuardWaveHitsFirst + 1},
    {1016, 1018, kGuardWaveHitsFirst + 2},
    {1019, 1021, kGuardWaveHitsFirst + 3},
    {1054, 1056, kGunnerHit},
    {1031, 1033, kTowerBomberAFirst},
    {1025, 1027, kTowerBomberBFirst},
};
constexpr Group kPart3EastGroups[] = {
    {1065, 1066, kSkullPair1Hits},  {1067, 1067, kSmallSkull1Hits}, {1068, 1068, kSmallSkull2Hits},
    {1069, 1069, kSmallSkull3Hits}, {1070, 1070, kSmallSkull4Hits}, {1071, 1072, kSkullPair2Hits},
    {1073, 1073, kSmallSkull5Hits}, {1074, 1074, kSmallSkull6Hits}, {1075, 1075, kSmallSkull7Hits},
    {1076, 1076, kSmallSkull8Hits},
};
// The end fight: each counter takes 666 from the bar when it reaches `step`.
struct EndFightGroup {
  int first, last;
  Slot slot;
  int step;
};
// Pair counters drain the bar at their sixth hit, small skulls at their fourth.
constexpr EndFightGroup kEndFight[] = {
    {1090, 1091, kEndPair1Hits, 6},        {1077, 1077, kEndSmallSkull1Hits, 4},  {1078, 1078, kEndSmallSkull2Hits, 4},
    {1079, 1079, kEndSmallSkull3Hits, 4},  {1080, 1080, kEndSmallSkull4Hits, 4},  {1092, 1093, kEndPair2Hits, 6},
    {1081, 1081, kEndSmallSkull5Hits, 4},  {1082, 1082, kEndSmallSkull6Hits, 4},  {1083, 1083, kEndSmallSkull7Hits, 4},
    {1084, 1084, kEndSmallSkull8Hits, 4},  {1094, 1095, kEndPair3Hits, 6},        {1085, 1085, kEndSmallSkull9Hits, 4},
    {1086, 1086, kEndSmallSkull10Hits, 4}, {1087, 1087, kEndSmallSkull11Hits, 4}, {1088, 1088, kEndSmallSkull12Hits, 4},
};
constexpr int kEndFightDrain = 666;

// One counted hit on the group of the key; the counter, or -1 when none counted.
int CountGroup(std::span<const Group> groups, int key, int points) {
  for (const Group& g : groups) {
    // Only the first group whose range holds the key and whose counter is 0 or more counts the
    // hit; a negative counter passes the hit on to later groups.
    if (key < g.first || key > g.last || S(g.slot) < 0) continue;
    S(g.slot) += 1;
    AddScore(points);
    return S(g.slot);
  }
  return -1;
}

// The scissor runners: {key, counter, flag, flash marker}.
struct Runner {
  int key;
  Slot counter, flag;
  int marker;
};
// Each marker indexes kFlashKeys, so marker 7 flashes key 141.
constexpr Runner kRunnersAB[] = {
    {4, kRunnerA1Hits, kRunnerA1State, 1},  {5, kRunnerA2Hits, kRunnerA2State, 2},
    {6, kRunnerA3Hits, kRunnerA3State, 3},  {13, kRunnerB1Hits, kRunnerB1State, 4},
    {14, kRunnerB2Hits, kRunnerB2State, 5}, {15, kRunnerB3Hits, kRunnerB3State, 6},
};
constexpr Runner kRunnersC[] = {
    {4, kLowerRunnerHits, kLowerRunnerState, 1}, {13, kRunnerC1Hits, kRunnerC1State, 4},
    {14, kRunnerC2Hits, kRunnerC2State, 5},      {15, kRunnerC3Hits, kRunnerC3State, 6},
    {141, kRunnerC4Hits, kRunnerC4State, 7},
};

// Returns nullptr when the key has no runner.
const Runner* FindRunner(std::span<const Runner> runners, int key) {
  for (const Runner& r : runners)
    if (r.key == key) return &r;
  return nullptr;
}

// The rodent's body, hit where it is drawn into the map.
bool RodentBodyHit() {
  // A hit counts only in part 1, with view x beyond 4920, a state of 0 or more and the rodent not
  // yet killed. Each hit takes 500 from a positive bar and gives 25 points. Once the state passes
  // 20, the kill gives 4000 points, hides the bar and removes keys 98, 99 and 102. Returns true
  // when a hit counted.
  if (LEVELPART != 1 || EdgeXAbsPos <= 4920 || S(kBossState) < 0 || S(kBossKilled) != 0) return false;
  S(kBossState) += 1;
  if (EnemyEnergy > 0) EnemyEnergy -= 500;
  AddScore(25);
  if (S(kBossState) > 20 && S(kBossKilled) == 0) {
    S(kBossKilled) = 1;
    AddScore(2000);
    AddScore(2000);
    HideEnemyBar();
    for (int key : {98, 99, 102}) KillSprite(key);
    S(kBossState) = 21;
  }
  return true;
}

// Both bounds are excluded.
bool InRange(int low, int value, int high) { return low < value && value < high; }

// ---- the pumpkin wall and the three small walls of part 1 ----

void SinkPumpkinWall(int stage) {
  // Writes consecutive rows downward on sheet 0 in column c, starting at first_row.
  auto column = [](int c, int first_row, std::initializer_list<int> blocks) {
    int r = first_row;
    for (int b : blocks) ReplaceBlock(c, r++, 0, b);
  };
  // Each stage rewrites columns 150 and 151 one row lower than the stage before; any other stage
  // value changes nothing.
  switch (stage) {
    case 1:
      ReplaceBlock(150, 13, 1, 16);
      ReplaceBlock(151, 13, 1, 16);
      column(150, 14, {152, 172, 192, 212});
      column(151, 14, {153, 173, 193, 213});
      break;
    case 2:
      ReplaceBlock(150, 14, 1, 16);
      ReplaceBlock(151, 14, 1, 16);
      column(150, 15, {152, 172, 192});
      column(151, 15, {153, 173, 193});
      break;
    case 3:
      ReplaceBlock(150, 15, 1, 83);
      ReplaceBlock(151, 15, 1, 101);
      column(150, 16, {152, 172});
      column(151, 16, {153, 173});
      break;
    case 4:
      ReplaceBlock(150, 16, 1, 146);
      ReplaceBlock(151, 16, 1, 149);
      ReplaceBlock(150, 17, 0, 152);
      ReplaceBlock(151, 17, 0, 153);
      break;
    case 5:
      ReplaceBlock(150, 17, 1, 144);
      ReplaceBlock(151, 17, 1, 144);
      break;
    default: break;
  }
}

// The twelfth counted hit breaks one stage. It resets the counter, raises the stage and sets
// kPumpkinSinking to 16, which blocks wall hits in Level4ShotHitBlock until the slot is 0 again.
// Shots on sprite 16 raise the same counter.
void PumpkinWallHit(int sy) {
  S(kPumpkinHits) += 1;
  if (S(kPumpkinHits) != 12) return;
  AddScore(475);
  S(kPumpkinHits) = 0;
  S(kPumpkinWallStage) += 1;
  S(kPumpkinSinking) = 16;
  if (const int i = FindSprite(16); i >= 0) {
    SpriteImage[i] = ImageSlots[18];
    SpriteImage2[i] = ImageSlots[18 + kImageSlotsPerTable];
  }
  // From stage 3 on the explosions sit at y 230; before that they sit at 253 for a shot below y
  // 300 and at 213 otherwise.
  const int ye = S(kPumpkinWallStage) >= 3 ? 230 : sy > 300 ? 253 : 213;
  SpawnExplosion(1344, ye, kRotorKeyBase + S(kExplosionRotorSlot));
  SpawnExplosion(1354, ye, kRotorKeyBase + 1 + S(kExplosionRotorSlot));
  // Two rotor keys were used, so the rotor moves by two.
  AdvanceRotor(2);
  SinkPumpkinWall(S(kPumpkinWallStage));
}

// One break of a small wall: the stage it needs, the lowest shot height
// that counts, the explosion keys, the break's limit and explosion height,
// the two top blocks (sheet 1) and whether a high hit sets the memory.
struct WallBreak {
  int stage, min_y, key1, limit, blast_y;
  int top_row, top1, top2;
  bool remembers;
};
struct Wall {
  int x_low, x_high;  // shot zone, bounds excluded
  Slot counter, stage;
  Slot memory;  // the lower pair's memory, kNoSlot none
  int x1;       // the explosions' x
  int col;      // the wall's left column
  bool cooldown_on_hit;
  WallBreak breaks[3];
  int break_count;
};
// Wall A has one break, B two and C three; B and C start a 15-frame cooldown on each counted hit
// and reset their counter after each break.
constexpr Wall kWalls[] = {
    {1636, 1660, kWallAHits, kWallAStage, kNoSlot, 1640, 187, false, {{0, 236, 200, 252, 237, 16, 146, 148, false}}, 1},
    {1676,
     1700,
     kWallBHits,
     kWallBStage,
     kWallBMemory,
     1680,
     192,
     true,
     {{0, 220, 200, 236, 220, 15, 101, 61, true}, {1, 236, 200, 252, 236, 16, 147, 148, true}},
     2},
    {1716,
     1740,
     kWallCHits,
     kWallCStage,
     kWallCMemory,
     1720,
     197,
     true,
     {{0, 204, 200, 220, 204, 14, 87, 81, true},
      {1, 220, 202, 236, 220, 15, 107, 101, true},
      {2, 236, 204, 252, 236, 16, 127, 148, false}},
     3},
};

void SmallWallHit(const Wall& w, int sy) {
  const WallBreak* b = nullptr;
  // The break whose stage equals the wall's stage slot applies; once none is left, the wall takes
  // no more hits.
  for (int i = 0; i < w.break_count; ++i)
    if (w.breaks[i].stage == S(w.stage)) b = &w.breaks[i];
  // Larger y is lower, so the shot must lie below min_y: for wall A a shot at y 240 counts.
  if (!b || S(kWallCooldownSlot) != 0 || sy <= b->min_y) return;
  S(w.counter) += 1;
  if (w.cooldown_on_hit) S(kWallCooldownSlot) = 15;
  if (S(w.counter) != 3) return;
  AddScore(100);
  // For wall A, a third hit at y 240 is high, being under the limit of 252, so both explosions sit
  // at 237; a hit at y 255 places them at 255.
  const bool high = sy < b->limit;
  const int blast_y = high ? b->blast_y : sy;
  ExplosionSprite(b->key1, w.x1, blast_y);
  ExplosionSprite(b->key1 + 1, w.x1 + 10, blast_y);
  ReplaceBlock(w.col, b->top_row, 1, b->top1);
  ReplaceBlock(w.col + 1, b->top_row, 1, b->top2);
  // The memory is read before a high hit sets it; once set, later breaks of that wall use the
  // deeper blocks even on low hits.
  const bool remembered = w.memory != kNoSlot && S(w.memory) == 1;
  if (high && b->remembers) S(w.memory) = 1;
  const bool deep = high || remembered;
  ReplaceBlock(w.col, b->top_row + 1, 0, deep ? 210 : 190);
  ReplaceBlock(w.col + 1, b->top_row + 1, 0, deep ? 211 : 191);
  if (w.cooldown_on_hit) S(w.counter) = 0;
  S(w.stage) += 1;
}

}  // namespace

// Every rule below is tried on each hit, so one shot can count several times; the result is 1 when
// any rule used the hit.
int Level4ShotHitSprite(int shot, int colour) {
  (void)colour;
  const ShotPoint p = PointOf(shot);
  const int t = SpriteAtShotPoint(p.x, p.y);
  // With no sprite under the shot, a rodent body hit beyond x 5150 counts as used.
  if (t < 0) return p.x > 5150 && RodentBodyHit() ? 1 : 0;
  const int key = SpriteKeys[t], x = SpriteX[t], y = SpriteY[t];
  // upper means the shot lies within the sprite's top 12 pixels; runners count only hits there.
  const bool upper = p.y < y + 12;
  const int X = EdgeXAbsPos;
  bool used = false;

  // The first runners count only while view x is below 2000; once a counter passes 5, its flag is
  // set, the flash stops and the runner is removed.
  if (const Runner* r = FindRunner(kRunnersAB, key); r && upper && X < 2000) {
    HitFlash(r->marker);
    S(r->counter) += 1;
    AddScore(5);
    used = true;
    if (S(r->counter) > 5) {
      S(r->flag) = 1;
      S(kHitFlashFramesSlot) = 0;
      SpawnExplosion(x, y + 3, 200);
      KillSprite(key);
      AddScore(250);
    }
  }
  if (key == 16) {
    used = true;
    S(kPumpkinHits) += 1;
    // This counter is shared with the pumpkin wall; once it passes 4, sprite 16 is removed.
    if (S(kPumpkinHits) > 4) {
      AddScore(300);
      S(kPumpkinDead) = 1;
      ReplaceBlock(154, 18, 0, 160);
      ReplaceBlock(155, 18, 0, 161);
      RotorExplosion(x, y);
      KillSprite(16);
      AddScore(975);
    }
  }
  constexpr int kMinesA[] = {20, 21, 22, 40, 41};
  constexpr int kMinesAX[] = {1440, 1480, 1520, 1560, 1600};
  // Only the row's next mine counts, after its timer reaches 81 and while no burst is pending; the
  // index then moves on, and kMinesAX places the pieces.
  if (X < 1600 && S(kMineRowABurst) == 0 && S(kMineRowAIndex) >= 0 && S(kMineRowAIndex) < 5 &&
      S(kMineRowATimer) >= 81 && key == kMinesA[S(kMineRowAIndex)]) {
    AddScore(250);
    used = true;
    S(kMineRowABurst) = 1;
    MinePieces(kMinesAX[S(kMineRowAIndex)], 257);
    S(kMineRowAIndex) += 1;
    RotorExplosion(x, y);
    KillSprite(key);
  }
  if (key == 42) {
    used = true;
    // Every hit on 42 is used, but one counts only after a pause above 14 and while kMushroomDone
    // is 0; once the count passes 5, the mushroom is removed.
    if (S(kMushroomDone) == 0 && S(kMushroomHitPause) > 14) {
      AddScore(5);
      S(kMushroomHitPause) = 0;
      S(kMushroomHits) += 1;
      if (S(kMushroomHits) > 5) {
        RotorExplosion(x, y);
        KillSprite(42);
        AddScore(475);
      }
    }
  }
  // Keys 137..140 absorb shots without any other effect.
  if (key >= 137 && key <= 140) used = true;
  // The later runners count only for view x strictly between 3000 and 5000, and each hit gives 200
  // points.
  if (const Runner* r = FindRunner(kRunnersC, key); r && upper && 3000 < X && X < 5000) {
    AddScore(200);
    HitFlash(r->marker);
    S(r->counter) += 1;
    used = true;
    if (S(r->counter) > 5) {
      S(r->flag) = 1;
      S(kHitFlashFramesSlot) = 0;
      RotorExplosion(x, y);
      KillSprite(key);
    }
  }
  if (CountGroup(kPart1Groups, key, 15) >= 0) used = true;
  if (InRange(3600, X, 4200) && CountGroup(kPart1EastGroups, key, 25) >= 0) used = true;
  // Row B has two mines, 41 first and then 233, whose pieces appear at x 3092 and 3132.
  if (InRange(2900, X, 3200) && S(kMineRowBBurst) == 0 && S(kMineRowBIndex) >= 0 && S(kMineRowBIndex) < 2 &&
      S(kMineRowBTimer) >= 81 && key == (S(kMineRowBIndex) == 0 ? 41 : 233)) {
    AddScore(240);
    used = true;
    S(kMineRowBBurst) = 1;
    S(kMineRowBTimer) = 0;
    MinePieces(key == 41 ? 3092 : 3132, 241);
    S(kMineRowBIndex) = key == 41 ? 1 : 2;
    RotorExplosion(x, y);
    KillSprite(key);
  }
  if (LEVELPART == 2) {
    if (key >= 1101 && key <= 1106) used = true;
    // A scissor counter counts while it is 0 or more; the flash counts of 10 and 2 are used up by
    // Level4DrawHook.
    if ((key == 1051 || key == 1052) && upper) {
      used = true;
      const bool first = key == 1051;
      int& hits = S(first ? kCaveScissorsHitA : kCaveScissorsHitB);
      if (hits >= 0) {
        hits += 1;
        S(first ? kCaveScissorsFlashA : kCaveScissorsFlashB) = first ? 10 : 2;
        AddScore(first ? 25 : 35);
      }
    }
    // A hit counts only while the biter is up and its 15-frame cooldown is over; once the count
    // passes 5, the same entry becomes a big explosion under key 201.
    if (key == 135 && S(kBiterDown) == 0 && S(kBiterCool) == 0) {
      used = true;
      S(kBiterCool) = 15;
      S(kBiterHits) += 1;
      if (S(kBiterHits) > 5) {
        SpriteKeys[t] = 201;
        SpriteImage[t] = CommonTable[kCommonBigExplosion];
        SpriteImage2[t] = CommonTable[kCommonBigExplosion2];
        SpriteExplosionTick[t] = 0;
        S(kBiterDown) = 1;
      }
    }
  }
  // A single pause of 5 covers all three beetles; a beetle is removed when its count reaches 3.
  if (key >= 95 && key <= 97 && S(kBeetleHitPause) == 0) {
    AddScore(245);
    used = true;
    int& hits = S(kBeetleHitsFirst + (key - kBeetleKeyFirst));
    hits += 1;
    if (hits >= 3) {
      RotorExplosion(x, y);
      KillSprite(key);
      AddScore(875);
    }
    S(kBeetleHitPause) = 5;
  }
  return used ? 1 : 0;
}

// The hook acts only when the shot's impact phase is 1. Rodent hits need x 5146 or more, and
// pumpkin wall hits need part 1, a stage below 5 and a wall that is not sinking.
void Level4ShotHitBlock(int shot) {
  if (shot < 0 || shot >= kEngineListEntries || HeroShots[shot].impact_phase != 1) return;
  const ShotPoint p = PointOf(shot);
  if (p.x >= 5146) RodentBodyHit();
  if (InRange(1335, p.x, 1350) && InRange(100, p.y, 333) && S(kPumpkinWallStage) < 5 && S(kPumpkinSinking) == 0 &&
      LEVELPART == 1)
    PumpkinWallHit(p.y);
  // The outer box holds all three wall zones, whose x ranges do not overlap, so at most one wall
  // counts a shot.
  if (!InRange(1636, p.x, 1740) || !InRange(188, p.y, 268)) return;
  for (const Wall& w : kWalls)
    if (InRange(w.x_low, p.x, w.x_high)) SmallWallHit(w, p.y);
}

int Level4Part3ShotHitSprite(int shot, int colour) {
  (void)colour;
  const ShotPoint p = PointOf(shot);
  const int t = SpriteAtShotPoint(p.x, p.y);
  // Unlike part 1, a shot with no sprite under it returns 0.
  if (t < 0) return 0;
  const int key = SpriteKeys[t], x = SpriteX[t], y = SpriteY[t];
  const int X = EdgeXAbsPos;
  bool used = false;

  if (CountGroup(kPart3Groups, key, 15) >= 0) used = true;
  // Shooting the ant frees it: its image changes, it moves up 2 and its talk restarts; this alone
  // does not mark the hit as used.
  if (key == 155 && S(kAntFreed) == 0) {
    SpriteImage[t] = ImageSlots[33];
    SpriteImage2[t] = ImageSlots[33 + kImageSlotsPerTable];
    SpriteY[t] -= 2;
    S(kAntFreed) = 1;
    S(kTalkTimer) = 0;
    S(kTalkPage) = 0;
  }
  // The balloon bursts on its first hit, and kBalloonShot keeps later shots from counting.
  if (key == 169 && S(kBalloonShot) == 0) {
    AddScore(175);
    used = true;
    KillSprite(169);
    ExplosionSprite(201, x, y - 10);
    S(kBalloonShot) = 1;
    S(kBalloonState) = 2;
  }
  if (key >= 95 && key <= 97 && S(kCaveBeetleHitPause) == 0) {
    AddScore(245);
    used = true;
    // The third counter has its own slot, apart from the first two, which is why a table maps each
    // key.
    constexpr Slot kCounters[] = {kCaveBeetleHitsFirst, kCaveBeetleHitsFirst + 1, kCaveBeetle3Hits};
    int& hits = S(kCounters[key - kBeetleKeyFirst]);
    hits += 1;
    if (hits >= 3) {
      // The explosion keys run 219..221 for beetles 95..97.
      SpawnExplosion(x, y + 3, 219 + key - 95);
      KillSprite(key);
      AddScore(875);
    }
    S(kCaveBeetleHitPause) = 5;
  }
  // A guard hit counts only for view x 1900..4500, with the guard up and no pause running. Once
  // the count passes 5, keys 228..230 are removed and the state becomes 1 if 231 still exists, or
  // -1 otherwise.
  if (key == 228 && InRange(1900, X, 4500) && S(kGuardState) == 0 && S(kGuardHitPause) == 0) {
    AddScore(175);
    used = true;
    S(kGuardHitPause) = 5;
    S(kGuardHits) += 1;
    if (S(kGuardHits) > 5) {
      for (int k : {228, 229, 230}) KillSprite(k);
      S(kGuardState) = FindSprite(231) < 0 ? -1 : 1;
      ExplosionSprite(201, 2154, 644);
    }
  }
  if (InRange(1000, X, 4500) && CountGroup(kPart3EastGroups, key, 25) >= 0) used = true;
  if (InRange(3950, X, 4500) && S(kEastMineBurst) == 0 && S(kEastMineIndex) >= 0 && S(kEastMineIndex) < 2 &&
      S(kEastMineTimer) >= 81 && key == (S(kEastMineIndex) == 0 ? 20 : 21)) {
    AddScore(175);
    used = true;
    S(kEastMineBurst) = 1;
    // The three AddScore calls give 725 points per mine.
    AddScore(275);
    MinePieces(key == 20 ? 4310 : 4350, 737);
    S(kEastMineIndex) += 1;
    AddScore(275);
    SpawnExplosion(x, y + 3, key + 203);
    KillSprite(key);
  }
  // Unlike CountGroup, every matching group counts. The drain clamps at 0: 500 becomes 0, and 2000
  // becomes 1334.
  for (const EndFightGroup& g : kEndFight) {
    if (key < g.first || key > g.last || S(g.slot) < 0) continue;
    S(g.slot) += 1;
    AddScore(25);
    used = true;
    if (S(g.slot) == g.step && EnemyEnergy > 0)
      EnemyEnergy = EnemyEnergy > kEndFightDrain ? EnemyEnergy - kEndFightDrain : 0;
  }
  return used ? 1 : 0;
}

void Level4Part3ShotHitBlock(int shot) {
  const ShotPoint p = PointOf(shot);
  const int sx = p.x, sy = p.y, X = EdgeXAbsPos;
  // The fourth hit opens the lock: extra 15 appears, a block is replaced and kPrisonKeyState
  // becomes 1; the part-3 rule for kind 15 later sets that slot to -1.
  if (2176 <= sx && sx <= 2188 && 695 <= sy && sy <= 710 && S(kChainLockHits) < 4) {
    AddScore(75);
    S(kChainLockHits) += 1;
    if (S(kChainLockHits) == 4) {
      AddScore(300);
      PlaceExtra(ExtraImages[15], 15, 2184, 700);
      ExplosionSprite(200, 2180, 698);
      ReplaceBlock(254, 45, 1, 22);
      S(kPrisonKeyState) = 1;
    }
  }
  // A single hit suffices, since the counter jumps straight to 4.
  if (1985 <= sx && sx <= 2000 && 616 <= sy && sy <= 630 && S(kBulletKeyHits) < 4) {
    AddScore(75);
    AddScore(300);
    S(kBulletKeyHits) = 4;
    PlaceExtra(ExtraImages[16], 16, 1994, 622);
    ExplosionSprite(201, 1990, 616);
    ReplaceBlock(230, 40, 1, 22);
    S(kBulletKeyState) = 1;
  }
  // Each slope spot works once, guarded by the taken slot it sets.
  if (InRange(787, sx, 795) && InRange(1208, sy, 1220) && InRange(500, X, 900) && S(kSlopeShotsTaken) == 0) {
    S(kSlopeShotsTaken) = 1;
    ExplosionSprite(205, 777, 1204);
    // The extra is placed only when PlacedExtraGone reports none lying there.
    if (PlacedExtraGone(22) != 0) PlaceExtra(ExtraImages[22], 22, 782, 1221);
    ReplaceBlock(80, 77, 1, 16);
  }
  if (InRange(943, sx, 950) && InRange(1128, sy, 1140) && InRange(800, X, 960) && S(kSlopeRapidTaken) == 0) {
    S(kSlopeRapidTaken) = 1;
    ExplosionSprite(206, 936, 1124);
    if (PlacedExtraGone(21) != 0) PlaceExtra(ExtraImages[21], 21, 943, 1132);
    ReplaceBlock(100, 72, 1, 16);
  }
}
