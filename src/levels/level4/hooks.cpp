// Level 4's init hook and the small hooks of its two sets (parts 1-2 and
// part 3): where the hero passes through the background, the one extra that
// can be used, the overlays that the draw hooks paint over some sprites, and
// the cannon trap of part 3.
#include <utility>

#include "engine/energy_score.h"
#include "engine/game_state.h"
#include "engine/level_start.h"
#include "engine/render.h"
#include "engine/sprites.h"
#include "levels/common/colour_ranges.h"
#include "levels/common/slots.h"
#include "levels/level4/level4.h"
#include "levels/level4/level4_private.h"
#include "platform/loaders.h"
#include "platform/random.h"
#include "platform/sprite_draw.h"

namespace {


// Level4Formations: {drawn with Random(n), the most an override gives}.
constexpr int kAnyPick = 1 << 30;
constexpr int kFormationPicks[kFormationCount][2] = {
    {2, 1}, {5, kAnyPick}, {5, kAnyPick}, {5, kAnyPick}, {5, kAnyPick}, {2, 1}, {2, 1}, {4, 3}, {2, 1},
};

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

constexpr ColourRange kSolid[] = {{128, 153}, {144, 144}};
constexpr ColourRange kSpriteColours[] = {{48, 120}, {194, 228}};
constexpr ColourRange kShotOnly[] = {{120, 127}};
constexpr ColourRanges kColourRanges = {kSolid, kSpriteColours, kShotOnly, 1, {}, 0};

void PickFormations() {
  for (int i = 0; i < kFormationCount; ++i) {
    const int o = FormationOverride;
    const int* pick = kFormationPicks[i];
    LevelVars[kFormationFirstVar + i] = o == -1 ? Random(pick[0]) : (o < pick[1] ? o : pick[1]);
  }
}

// The developer start at a checkpoint, as a restart there would put it.
void StartAtCheckpoint(int c) {
  Level4Checkpoint = c;
  Level4RestoreCheckpoint(c);
  if (LEVELPART == 3) {
    LoadLevel4Part3();
    Level4WeaponSetUp();
  }
}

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

const ViewPlace kLevel4StartView = {609, 169, 162, 8499, 112, 15, 20, 6, 18360, 3};

void InitLevel4() {
  SetPosition(kLevel4StartView);
  SetColourRanges(kColourRanges);
  SeedRandom(static_cast<std::uint32_t>(RandomByClock(1000)));
  PickFormations();
  HeroShown = 1;
  ShotColourMode = 1;
  if (Level4CheckpointExists(StartPosition)) StartAtCheckpoint(StartPosition);
}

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
