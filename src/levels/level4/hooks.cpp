// Level 4's hooks of its two sets (parts 1-2 and part 3) but the shot hooks
// (shot_hooks.cpp): where the hero passes through the background, the one
// extra that can be used, the overlays that the draw hooks paint over some
// sprites, the cannon trap of part 3, and what a taken extra does.
#include <utility>

#include "engine/energy_score.h"
#include "engine/extras.h"
#include "engine/game_state.h"
#include "engine/render.h"
#include "engine/sprites.h"
#include "levels/common/slots.h"
#include "levels/level4/level4.h"
#include "levels/level4/level4_private.h"
#include "platform/loaders.h"
#include "platform/random.h"
#include "platform/sprite_draw.h"

namespace {

// Offsets of the overlays below the sprite's drawing point (108 a line).
constexpr int kFlashOffset = 1082;
constexpr int kMouthOffset = 1190;
constexpr int kLegsOffset = 1404;
constexpr int kBodyOverlayOffset = 2268;
constexpr int kSecondImageOffset = 4;  // 16 pixels further right

// The hit flash: which key flashes for each value of the flash marker slot.
constexpr int kFlashKeys[] = {0, 4, 5, 6, 13, 14, 15, 141, 142};

constexpr int kBeetleBodyLeft = 57;   // KAEF-L
constexpr int kBeetleBodyRight = 74;  // KAEF-R

void Draw(const std::uint8_t* image, int address, int fine_x, int page) {
  if (image) BlitSpriteNoClip(ImageBytes(image), address, fine_x, page);
}

// Both images of a slot, the second 16 pixels right of the first.
void DrawPair(int slot, int address, int fine_x, int page) {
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
  const bool shows_body =
      body && (body == ImageSlots[kBeetleBodyLeft] || body == ImageSlots[kBeetleBodyRight]);
  if (!shows_body || SpriteOffScreen(key) != 0) return;
  if (v >= 1 && v <= 99)
    DrawPair(kBeetleBodyRight + v, address + kLegsOffset, SpriteFineX[i], page);
  else if (v >= -99 && v <= -1)
    DrawPair(kBeetleBodyLeft - v, address + kLegsOffset, SpriteFineX[i], page);
}

}  // namespace


int Level4HeroFree() {
  const int y = EdgeYAbsPos;
  if (LEVELPART == 1 && Between(EdgeXAbsPos, 3500, 3651) && (Between(y, 262, 290) || Between(y, 565, 594)))
    return 0;
  return 1;
}

int Level4Part3HeroFree() {
  return Between(EdgeXAbsPos, 1970, 2129) && Between(EdgeYAbsPos, 234, 308) ? 0 : 1;
}

int Level4UseExtra(int kind) {
  if (kind == 41 && Between(EdgeXAbsPos, 4306, 4329) && Between(EdgeYAbsPos, 143, 150)) {
    ScriptSlots[kLiftSwitchSlot] = 1;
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
  const std::uint8_t* flash = ImageSlots[LEVELPART == 2 ? 115 : 10];
  const int mark = ScriptSlots[kHitFlashMarkSlot];
  if (mark >= 1 && mark <= 8 && kFlashKeys[mark] == key && ScriptSlots[kHitFlashFramesSlot] > 0) {
    ScriptSlots[kHitFlashFramesSlot] -= 1;
    Draw(flash, address + kFlashOffset, fine_x, page);
  }
  for (const auto& [flash_key, slot] : {std::pair{1051, 470}, std::pair{1052, 473}}) {
    if (key == flash_key && ScriptSlots[slot] > 0) {
      ScriptSlots[slot] -= 1;
      Draw(flash, address + kFlashOffset, fine_x, page);
    }
  }
  int& mouth = ScriptSlots[kGenieMouthSlot];
  if (key == 131 && mouth > 0) {
    const int at = fine_x == 0 ? address - 1 : address;
    const int fine = fine_x == 0 ? 3 : fine_x - 1;
    const int p = mouth / 5;
    if (p <= 2) Draw(ImageSlots[97 + p], at + kMouthOffset, fine, page);
    mouth += 1;
    if (mouth == 15) mouth = 1;
  }
  if (key >= 95 && key <= 97 && 4200 < EdgeXAbsPos && EdgeXAbsPos < 5000)
    DrawBeetleLegs(key, ScriptSlots[kBeetleStateFirst + key - 95], address, page);
}

void Level4Part3DrawHook(int sprite, int key, int address, int fine_x, int page) {
  (void)sprite;
  (void)fine_x;
  if ((key == 95 || key == 96) && 720 < EdgeXAbsPos && EdgeXAbsPos < 1520)
    DrawBeetleLegs(key, ScriptSlots[kCaveBeetleStateFirst + key - 95], address, page);
  bool shown = false;
  if (key == 156) shown = ScriptSlots[kLamentSecond] >= -1 && ScriptSlots[kLamentSpikeRoom] >= -1;
  if (key == 157) shown = ScriptSlots[kLamentThird] >= -1;
  if (key == 158) shown = true;
  if (!shown) return;
  const int c = ScriptSlots[kLeaderFrame + key - 156];
  const int i = FindSprite(key);
  if (c > 0 && i >= 0 && SpriteOffScreen(key) == 0)
    DrawPair(30 - c / 4, address + kBodyOverlayOffset, SpriteFineX[i], page);
}

void Level4CannonShot(int x, int y, int slot, int key) {
  const int X = EdgeXAbsPos, Y = EdgeYAbsPos;
  int& state = ScriptSlots[slot];
  const bool near = x - 110 < X && X < x + 32 && y - 117 < Y && Y < y - 74;
  if (!near && state == 0) return;
  if (SpriteMissesHero(key) == 0) {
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
// amount, the flag slot (-1 none) and its value, and the hook's result.
struct Rule {
  int kind;
  int x_low, x_high, y_low, y_high;
  Effect effect;
  int amount;
  int flag, value;
  int result;
};

constexpr int A = kAnywhere, N = kNowhere;
using E = Effect;

constexpr Rule kPart1Rules[] = {
    {23, A, N, A, N, E::kNone, 0, 354, 1, 1},
    {43, 350, 650, A, N, E::kEnergy, 5000, 263, 1, 1},
    {43, 1250, 1500, A, N, E::kEnergy, 5000, 264, 1, 1},
    {21, 1600, 1850, A, N, E::kRapidFire, 0, 265, 1, 1},
    {33, 2000, 2400, A, N, E::kCapacity, 0, 266, 1, 1},
    {22, 2000, 2400, A, N, E::kShots, 0, 267, 1, 1},
    {43, 4750, 5200, A, N, E::kEnergy, 5000, 268, 1, 1},
    {41, A, N, A, N, E::kNone, 0, 81, 1, 0},
    {43, 4400, N, A, 450, E::kEnergy, 4000, 118, 1, 1},
    {43, A, N, A, 700, E::kEnergy, 2500, 82, 1, 1},
    {43, A, N, 700, N, E::kEnergy, 2500, 89, 1, 1},
};

constexpr Rule kPart2Rules[] = {
    {16, A, N, A, N, E::kNone, 0, 344, 1, 0},   {15, A, N, A, N, E::kNone, 0, -1, 0, 0},
    {43, A, N, A, N, E::kEnergy, 4000, 134, 1, 1}, {26, A, N, A, N, E::kLife, 0, 133, 1, 1},
    {27, A, N, A, N, E::kLife, 0, 135, 1, 1},   {44, A, N, A, N, E::kLife, 0, 298, 1, 1},
};

constexpr Rule kPart3Rules[] = {
    {33, 1780, 2300, 370, N, E::kCapacity, 0, 401, 0, 1},
    {12, 1780, 2300, A, N, E::kEnergy, 7000, 401, 0, 1},
    {21, 600, 1000, A, N, E::kRapidFire, 0, 362, 2, 1},
    {22, 600, 1000, A, N, E::kShots, 0, 361, 2, 1},
    {19, A, 600, A, N, E::kProtection, 150, 316, -1, 1},
    {16, 1500, N, A, N, E::kNone, 0, 317, -1, 0},
    {26, A, 400, A, N, E::kLife, 0, 312, 1, 1},
    {27, A, 400, A, N, E::kLife, 0, 313, 1, 1},
    {43, A, 400, A, N, E::kEnergy, 7000, 314, 1, 1},
    {15, 1799, 3000, A, N, E::kNone, 0, 201, -1, 0},
    {15, 1600, 1800, A, N, E::kNone, 0, 194, -1, 0},
    {43, 1800, 2300, A, 340, E::kEnergy, 5000, 183, 1, 1},
    {33, 1800, 2300, A, 340, E::kCapacity, 0, 184, 1, 1},
    {22, 1800, 2300, A, 340, E::kShots, 0, 185, 1, 1},
    {43, A, N, A, 250, E::kEnergy, 5000, 179, 1, 1},
    {33, A, N, A, 250, E::kCapacity, 0, 180, 1, 1},
    {22, A, N, A, 250, E::kShots, 0, 181, 1, 1},
    {26, A, N, A, 250, E::kLife, 0, 182, 1, 1},
    {43, 1300, 1450, A, N, E::kEnergy, 5000, 331, 1, 1},
    {26, 1300, 1450, A, N, E::kLife, 0, 332, 1, 1},
    {35, A, N, A, N, E::kTimer, 900, 173, 1, 0},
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
    if (r.kind != kind || !(r.x_low < X && X < r.x_high && r.y_low < Y && Y < r.y_high)) continue;
    if (r.effect != E::kProtection) AddScore(kRulePoints);
    Apply(r);
    if (r.flag >= 0) ScriptSlots[r.flag] = r.value;
    return r.result;
  }
  return 1;
}

}  // namespace

int Level4TakeExtra(int kind) {
  if (LEVELPART == 1) {
    // The found scroll also marks itself as taken.
    if (kind == 23) ScriptSlots[kScrollTaken] = 1;
    return Take(kPart1Rules, kind);
  }
  if (LEVELPART == 2) return Take(kPart2Rules, kind);
  return 1;
}

int Level4Part3TakeExtra(int kind) { return Take(kPart3Rules, kind); }
