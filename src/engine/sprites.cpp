/*
 * Keeps the sprite table as parallel arrays indexed by entry number. AppendSprite and CreateSprite
 * fill the entry at SpriteCount, and the key services search linearly for the first entry with a
 * key. A removal is either immediate (RemoveSpriteAt erases both pages, then UnlinkEntry) or
 * requested (RequestSpriteRemoval marks it, and ReapKilledSprites unlinks it once SpriteRemoval
 * has reached 2). UnlinkEntry compacts the table, drops the hero shot and placed extra tied to the
 * entry, and lowers the entry numbers that HeroShots and PlacedExtras keep for later entries.
 */
#include "engine/sprites.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "engine/scroller.h"
#include "engine/trace.h"
#include "platform/fatal.h"
#include "platform/loaders.h"
#include "platform/sprite_draw.h"

// Entries at SpriteCount and above keep stale values after a removal; AppendSprite rewrites every
// field before reuse.
int SpriteCount = 0;
int SpriteCountPeak = 0;
int SpriteKeys[kSpriteEntries];
int SpriteX[kSpriteEntries];
int SpriteFineX[kSpriteEntries];
int SpriteY[kSpriteEntries];
int SpriteWidth[kSpriteEntries];
int SpriteHeight[kSpriteEntries];
std::uint8_t* SpriteImage[kSpriteEntries];
std::uint8_t* SpriteImage2[kSpriteEntries];
std::uint8_t SpriteSizeClass[kSpriteEntries];
int SpriteTick[kSpriteEntries];
int SpriteRemoval[kSpriteEntries];
int SpriteExplosionTick[kSpriteEntries];
int SpriteSmallExplosionTick[kSpriteEntries];
int SpriteLayer[kSpriteEntries];
int SpriteTargetable[kSpriteEntries];
int SpriteClipRow[kSpriteEntries][2];
int SpriteDrawnAt[kSpriteEntries][2];
std::uint8_t SpritePageFlags[kSpriteEntries][2];

namespace {

constexpr int kBigExplosionSlot = kCommonBigExplosion;      // 105
constexpr int kBigExplosionSlot2 = kCommonBigExplosion2;    // 122
constexpr int kSmallExplosionSlot = kCommonSmallExplosion;  // 131
// ExplodeAtSpriteIfVisible names its explosions 700 + BombExplosionCounter, so keys run from 700
// to 720; a key still alive makes that call skip its explosion.
constexpr int kBombKeyBase = 700;
constexpr int kBombCounterLast = 20;

// Scratch targets of the checked accessors.
int g_scratch_int = 0;
std::uint8_t* g_scratch_pointer = nullptr;

// Copies every field of entry `from` to entry `to`.
void MoveEntry(int to, int from) {
  // Every per-entry array is copied here, SpriteHalfHidden included. A field added to the table
  // must also be added here, in AppendSprite and in ResetSpriteTable, or compaction leaves the
  // removed entry's value behind.
  SpriteKeys[to] = SpriteKeys[from];
  SpriteX[to] = SpriteX[from];
  SpriteFineX[to] = SpriteFineX[from];
  SpriteY[to] = SpriteY[from];
  SpriteWidth[to] = SpriteWidth[from];
  SpriteHeight[to] = SpriteHeight[from];
  SpriteImage[to] = SpriteImage[from];
  SpriteImage2[to] = SpriteImage2[from];
  SpriteSizeClass[to] = SpriteSizeClass[from];
  SpriteTick[to] = SpriteTick[from];
  SpriteRemoval[to] = SpriteRemoval[from];
  SpriteExplosionTick[to] = SpriteExplosionTick[from];
  SpriteSmallExplosionTick[to] = SpriteSmallExplosionTick[from];
  SpriteLayer[to] = SpriteLayer[from];
  SpriteTargetable[to] = SpriteTargetable[from];
  for (int p = 0; p < 2; ++p) {
    SpriteClipRow[to][p] = SpriteClipRow[from][p];
    SpriteDrawnAt[to][p] = SpriteDrawnAt[from][p];
    SpritePageFlags[to][p] = SpritePageFlags[from][p];
    for (int h = 0; h < 2; ++h) SpriteHalfHidden[to][p][h] = SpriteHalfHidden[from][p][h];
  }
}

// The bookkeeping of a removal without the erase: the shot that refers to
// the entry, the placed extra on it, the compaction of the table and the
// entry numbers kept by the placed extras and the shots.
void UnlinkEntry(int entry) {
  // IsNotHeroShot gives 0 only for a key at or above kTemporaryKey while shots exist; the search
  // then finds no shot for other temporary keys.
  if (IsNotHeroShot(entry) == 0) {
    for (int s = 0; s < HeroShotCount; ++s) {
      if (HeroShots[s].sprite != entry) continue;
      for (int t = s; t + 1 < HeroShotCount; ++t) HeroShots[t] = HeroShots[t + 1];
      HeroShotCount -= 1;
      // Hit entries of the removed shot would name another shot from now
      // on: they go with it. Entries of the shots behind it follow them.
      int kept = 0;
      // Example: removing shot 1 of four drops its hits, keeps the hits of shot 0 and renames a
      // hit of shot 3 to shot 2; kept never passes h, so compacting in place is sound.
      for (int h = 0; h < ShotHitCount; ++h) {
        ShotHit hit = ShotHitList[h];
        if (hit.shot == s) continue;
        if (hit.shot > s) hit.shot -= 1;
        ShotHitList[kept++] = hit;
      }
      ShotHitCount = kept;
      break;
    }
  }
  // The count drops before the compaction. With 5 entries and entry 2 removed, MoveEntry(2, 3) and
  // MoveEntry(3, 4) run, and entry 4 is left stale beyond the new count of 4.
  SpriteCount -= 1;
  for (int p = 0; p < PlacedExtraCount; ++p) {
    if (PlacedExtras[p].sprite != entry) continue;
    for (int q = p; q + 1 < PlacedExtraCount; ++q) PlacedExtras[q] = PlacedExtras[q + 1];
    PlacedExtraCount -= 1;
    break;
  }
  for (int i = entry; i < SpriteCount; ++i) MoveEntry(i, i + 1);
  // Renumbering runs after both removals, so the shot and extra that named this entry are gone and
  // only larger numbers drop by one, matching MoveEntry's shift.
  for (int p = 0; p < PlacedExtraCount; ++p)
    if (PlacedExtras[p].sprite > entry) PlacedExtras[p].sprite -= 1;
  for (int s = 0; s < HeroShotCount; ++s)
    if (HeroShots[s].sprite > entry) HeroShots[s].sprite -= 1;
}

// The camera window of the visibility tests.
struct Window {
  int cx, cy;
};

Window OffScreenWindow() {
  // A live view near the left limit (below CameraLeftLimit + 59) moves the window to
  // CameraLeftLimit + 63.
  if (SpriteViewLive == 0) return {FrozenViewX, FrozenViewY};
  int cx = EdgeXAbsPos;
  if (EdgeXAbsPos < CameraLeftLimit + 59) cx = CameraLeftLimit + 63;
  return {cx, EdgeYAbsPos};
}

// The horizontal range uses half of CameraLead, halved as an integer. Example: cx 1000, margin 20,
// CameraLead 10 (lead 5): x from 976 to 1155 is inside. A top edge up to height + 64 lines above
// cy and less than 160 lines below it is also inside.
bool InsideWindow(int entry, Window w, int left_margin) {
  int lead = CameraLead / 2;
  int x = SpriteX[entry];
  int y = SpriteY[entry];
  bool horizontal = w.cx - left_margin - lead < x && x < w.cx + 161 - lead;
  bool vertical = w.cy - SpriteHeight[entry] - 64 <= y && y < w.cy + 160;
  return horizontal && vertical;
}

// dx pixels: symmetric moves exactly dx; the other form counts a negative
// remainder twice.
void MovePixels(int entry, int dx, bool symmetric) {
  // The remainder goes into the fine position first, and each 4 pixels carry as 2 SpriteX units.
  // Example: fine 2, dx 7 gives fine 5, which becomes 1 with X + 2, then X + 2 more, for 7 pixels
  // in all.
  if (dx > 0) {
    SpriteFineX[entry] += dx % 4;
    while (SpriteFineX[entry] >= 4) {
      SpriteFineX[entry] -= 4;
      SpriteX[entry] += 2;
    }
    SpriteX[entry] += 2 * (dx / 4);
  } else if (dx < 0) {
    // Division truncates: dx -5 gives q -1, r -1. From fine 0, the symmetric form ends at X - 4,
    // fine 3 (5 pixels); the other form adds -2 to fine and ends at X - 4, fine 2 (6 pixels).
    int q = dx / 4;
    int r = dx % 4;
    SpriteFineX[entry] += symmetric ? r : 2 * r;
    SpriteX[entry] += 2 * q;
    while (SpriteFineX[entry] < 0) {
      SpriteFineX[entry] += 4;
      SpriteX[entry] -= 2;
    }
  }
}

// Tests only the first slot of a pair, whose partner lies kImageSlotsPerTable higher; a frame
// outside the range keeps the current images.
bool SlotPairInRange(int slot) { return slot >= 0 && slot < kImageSlotsPerTable; }

// Acts on every entry with the key. Only each ticks-th call moves the entry and picks frame tick /
// ticks; ticks below 1 count as 1. Example: ticks 3, frames 4: calls 3, 6 and 9 show first_slot +
// 1, + 2 and + 3. Call 12 restarts at first_slot (loop 1) or requests removal, and that request is
// ignored on later calls.
void AnimateEntries(int key, int ticks, int frames, int first_slot, int loop, int dx, int dy, bool symmetric) {
  int t = ticks < 1 ? 1 : ticks;
  for (int i = 0; i < SpriteCount; ++i) {
    if (SpriteKeys[i] != key) continue;
    SpriteTick[i] += 1;
    if (SpriteTick[i] % t != 0) continue;
    MovePixels(i, dx, symmetric);
    SpriteY[i] += dy;
    int f = SpriteTick[i] / t;
    if (f < frames) {
      if (SlotPairInRange(first_slot + f)) {
        SpriteImage[i] = SlotImage(first_slot + f);
        SpriteImage2[i] = SlotImage(first_slot + f + kImageSlotsPerTable);
      }
    } else if (loop == 1) {
      SpriteTick[i] = 0;
      if (SlotPairInRange(first_slot)) {
        SpriteImage[i] = SlotImage(first_slot);
        SpriteImage2[i] = SlotImage(first_slot + kImageSlotsPerTable);
      }
    } else {
      RequestSpriteRemoval(i);
    }
  }
}

std::uint8_t* ExtraImage(int index) {
  if (index < 0 || index >= kExtraImageKinds) return nullptr;
  return ExtraImages[index];
}

}  // namespace

// Only exact sizes get a dedicated class; 16x22 and 16x24 share one.
std::uint8_t SpriteSizeClassFor(int width, int height) {
  if (width == 32 && height == 32) return kSize32x32;
  if (width == 8 && height == 5) return kSize8x5;
  if (width == 16 && height == 16) return kSize16x16;
  if (width == 16 && (height == 22 || height == 24)) return kSize16x22;
  if (width == 20 && height == 40) return kSize20x40;
  return kSizeOther;
}

void SpriteLimitStop() {
  // A row that filled all 80 columns would run on into the next one.
  constexpr int kRowColumns = 79;
  std::string text = "\n\r\n\rFatal Error: Too many Sprites.";
  char line[64];
  std::snprintf(line, sizeof line, "\n\rAnzahl Sprites: %d", SpriteCount);
  text += line;
  // The column is counted after the last carriage return. With 200 sprites the count line leaves
  // column 19, and each "key -" piece adds its printed width.
  int column = int(text.size() - text.rfind('\r') - 1);
  // Only entries below kCreateSpriteLimit are listed, even when AppendSprite has filled more.
  const int listed = std::clamp(SpriteCount, 0, kCreateSpriteLimit);
  for (int i = 0; i < listed; ++i) {
    const int width = std::snprintf(line, sizeof line, "%d -", SpriteKeys[i]);
    if (column + width > kRowColumns) {
      text += "\n\r";
      column = 0;
    }
    text += line;
    column += width;
  }
  CloseTraceForFatal();
  FatalStop("%s", text.c_str());
}

int AppendSprite(std::uint8_t* image, std::uint8_t* image2, int key, int width, int height, int x, int y,
                 int targetable, std::uint8_t size_class) {
  if (SpriteCount < 0 || SpriteCount >= kSpriteEntries) SpriteLimitStop();
  int n = SpriteCount++;
  SpriteCountPeak = std::max(SpriteCountPeak, SpriteCount);
  // A reused entry may still hold a removed sprite's values, so every field is written. A new
  // entry has nothing drawn: both pages are clean, both halves hidden, there is no clip row, and
  // it is drawn in the back pass.
  SpriteSizeClass[n] = size_class;
  SpriteExplosionTick[n] = -1;
  SpriteSmallExplosionTick[n] = -1;
  SpriteRemoval[n] = -1;
  for (int p = 0; p < 2; ++p)
    for (int h = 0; h < 2; ++h) SpriteHalfHidden[n][p][h] = 1;
  SpriteKeys[n] = key;
  SpriteImage[n] = image;
  SpriteImage2[n] = image2;
  SpriteWidth[n] = width;
  SpriteHeight[n] = height;
  SpriteX[n] = x;
  SpriteY[n] = y;
  SpriteTargetable[n] = targetable;
  SpriteTick[n] = 0;
  SpriteFineX[n] = 0;
  SpritePageFlags[n][0] = SpritePageFlags[n][1] = 1;
  SpriteClipRow[n][0] = SpriteClipRow[n][1] = -1;
  SpriteDrawnAt[n][0] = SpriteDrawnAt[n][1] = 0;
  SpriteLayer[n] = 1;
  return n;
}

int CreateSprite(std::uint8_t* image, std::uint8_t* image2, int key, int width, int height, int x, int y,
                 int targetable) {
  // The limit is tested before the size, so even a refused size stops the program at 200 entries.
  // Example: 32x32 = 1024 is accepted and 33x32 = 1056 is refused.
  if (SpriteCount >= kCreateSpriteLimit) SpriteLimitStop();
  if (long(width) * long(height) > 1024) return 1;
  // The new entry is always the last, which is why callers read SpriteCount - 1 after a 0.
  AppendSprite(image, image2, key, width, height, x, y, targetable, SpriteSizeClassFor(width, height));
  return 0;
}

int FindSprite(int key) {
  for (int i = 0; i < SpriteCount; ++i)
    if (SpriteKeys[i] == key) return i;
  return -1;
}

int SpriteAtShotPoint(int x, int y) {
  for (int i = 0; i < SpriteCount && i < kSpriteEntries; ++i) {
    // Width is halved to 2-pixel units; height stays in lines. Example: SpriteX 100 with width 16
    // covers units 100 to 107, so a shot at x 106 hits and one at x 108 does not.
    if (SpriteKeys[i] >= kTemporaryKey) continue;
    if (SpriteX[i] < x + 4 && SpriteX[i] + SpriteWidth[i] / 2 > x && SpriteY[i] < y + 4 &&
        SpriteY[i] + SpriteHeight[i] > y)
      return i;
  }
  return -1;
}

void RequestSpriteRemoval(int entry) {
  // A repeat request, or an entry not in use such as FindSprite's -1, changes nothing, so
  // PendingRemovals counts each entry once.
  if (!SpriteEntryValid(entry) || SpriteRemoval[entry] != -1) return;
  SpriteRemoval[entry] = 0;
  PendingRemovals += 1;
}

void KillSprite(int key) { RequestSpriteRemoval(FindSprite(key)); }

int SpriteAliveOrAbsent(int key) {
  int i = FindSprite(key);
  if (i < 0) return 1;
  // 0 only when the entry exists and its removal has been requested.
  return SpriteRemoval[i] == -1 ? 1 : 0;
}

int SpriteOffScreen(int key) {
  int i = FindSprite(key);
  if (i < 0) return 1;
  return InsideWindow(i, OffScreenWindow(), 20) ? 0 : 1;
}

int SpriteIndexOffScreen(int entry) {
  if (!SpriteEntryValid(entry)) return 1;
  Window w{SpriteViewLive == 0 ? FrozenViewX : EdgeXAbsPos, SpriteViewLive == 0 ? FrozenViewY : EdgeYAbsPos};
  // Same test as SpriteOffScreen, but near the left limit the window moves to CameraLeftLimit +
  // 61.
  if (w.cx < CameraLeftLimit + 59) w.cx = CameraLeftLimit + 61;
  return InsideWindow(entry, w, 20) ? 0 : 1;
}

int ExplodeAtSpriteIfVisible(int key) {
  int i = FindSprite(key);
  if (i < 0) return 1;
  Window w{SpriteViewLive == 0 ? FrozenViewX : EdgeXAbsPos, SpriteViewLive == 0 ? FrozenViewY : EdgeYAbsPos};
  // Uses a left margin of 17. The 32x32 explosion sits 4 units left of and 4 lines above the
  // target's corner, and tick 0 starts its animation.
  if (!InsideWindow(i, w, 17)) return 1;
  int k = kBombKeyBase + BombExplosionCounter;
  if (FindSprite(k) < 0) {
    if (CreateSprite(CommonTable[kBigExplosionSlot], CommonTable[kBigExplosionSlot2], k, 32, 32, SpriteX[i] - 4,
                     SpriteY[i] - 4, 0) == 0)
      SpriteExplosionTick[SpriteCount - 1] = 0;
  }
  // The counter advances even when the key was taken, and wraps from 20 to 0.
  BombExplosionCounter += 1;
  if (BombExplosionCounter > kBombCounterLast) BombExplosionCounter = 0;
  return 0;
}

int SpriteMissesHero(int key) {
  int i = FindSprite(key);
  if (i < 0) return 1;
  int x = SpriteX[i], y = SpriteY[i], width = SpriteWidth[i], height = SpriteHeight[i];
  int hx = EdgeXAbsPos + AddVehX;
  int hy = EdgeYAbsPos + AddVehY;
  // The hero box shifts 8 units left when AutoScrollDirection is 0 or -100 in camera mode 0, and
  // its top lies 6 lines lower in movement state 5. Example with hx 0 and no shift: a 16-wide
  // sprite at x 70 overlaps, because 78 > 62 and 70 < 75.
  int s = ((AutoScrollDirection == 0 || AutoScrollDirection == -100) && CameraMode == 0) ? 8 : 0;
  int d = MovementState == 5 ? 6 : 0;
  bool touches = x + width / 2 > hx + 62 - s && x < hx + 75 - s && y + height >= hy + 72 + d && y <= hy + 107;
  return touches ? 0 : 1;
}

int IsNotHeroShot(int entry) {
  if (HeroShotCount <= 0) return 1;
  if (!SpriteEntryValid(entry)) return 1;
  // Only the lower key bound is tested; with no shots, every entry counts as not a shot.
  return SpriteKeys[entry] < kTemporaryKey ? 1 : 0;
}

void AnimateSprite(int key, int ticks, int frames, int first_slot, int loop, int dx, int dy) {
  AnimateEntries(key, ticks, frames, first_slot, loop, dx, dy, false);
}

void AnimateSpriteSymmetric(int key, int ticks, int frames, int first_slot, int loop, int dx, int dy) {
  AnimateEntries(key, ticks, frames, first_slot, loop, dx, dy, true);
}

// Uses the same frame schedule as AnimateEntries, with the tick kept per placed extra and the
// second image always cleared. An extra whose sprite number is not in use still advances its tick.
void AnimateExtra(int kind, int ticks, int frames, int first_image, int loop, int dx, int dy) {
  if (PlacedExtraCount <= 0) return;
  int t = ticks < 1 ? 1 : ticks;
  for (int p = 0; p < PlacedExtraCount && p < kEngineListEntries; ++p) {
    if (PlacedExtras[p].kind != kind) continue;
    PlacedExtraTick[p] += 1;
    if (PlacedExtraTick[p] % t != 0) continue;
    int s = PlacedExtras[p].sprite;
    if (!SpriteEntryValid(s)) continue;
    MovePixels(s, dx, true);
    SpriteY[s] += dy;
    int f = PlacedExtraTick[p] / t;
    if (f < frames) {
      SpriteImage[s] = ExtraImage(first_image + f);
      SpriteImage2[s] = nullptr;
    } else if (loop == 1) {
      PlacedExtraTick[p] = 0;
      SpriteImage[s] = ExtraImage(first_image);
      SpriteImage2[s] = nullptr;
    } else {
      RequestSpriteRemoval(s);
    }
  }
}

void MoveSpriteX(int entry, int pixels) {
  if (!SpriteEntryValid(entry)) return;
  // Either sign is allowed, and the fine position ends in 0..3. Example: fine 1 with pixels -6
  // gives -5, then two borrows leave fine 3 and SpriteX lowered by 4.
  SpriteFineX[entry] += pixels;
  while (SpriteFineX[entry] < 0) {
    SpriteFineX[entry] += 4;
    SpriteX[entry] -= 2;
  }
  while (SpriteFineX[entry] > 3) {
    SpriteFineX[entry] -= 4;
    SpriteX[entry] += 2;
  }
}

void SpawnExplosion(int x, int y, int key) {
  if (FindSprite(key) >= 0) return;
  if (CreateSprite(CommonTable[kBigExplosionSlot], CommonTable[kBigExplosionSlot2], key, 32, 32, x, y, 0) == 0)
    SpriteExplosionTick[SpriteCount - 1] = 0;
}

void SpawnSmallExplosion(int x, int y, int key) {
  if (FindSprite(key) >= 0) return;
  if (CreateSprite(CommonTable[kSmallExplosionSlot], nullptr, key, 16, 16, x, y, 0) == 0)
    SpriteSmallExplosionTick[SpriteCount - 1] = 0;
}

void EraseSpriteBothPages(int entry) {
  if (!SpriteEntryValid(entry)) return;
  for (int p = 0; p < 2; ++p) {
    // Only a page whose flag is 0 holds a drawn image. The flag is set before the restore, so a
    // second erase does nothing.
    if (SpritePageFlags[entry][p] != 0) continue;
    SpritePageFlags[entry][p] = 1;
    RestoreBackgroundRect(SpriteDrawnAt[entry][p], p == 0 ? 2 : 3, SpriteWidth[entry], SpriteHeight[entry]);
  }
}

void RemoveSpriteAt(int entry) {
  // The background is restored first, because after UnlinkEntry this entry number names another
  // sprite.
  if (entry == kNoSpriteEntry || !SpriteEntryValid(entry)) return;
  EraseSpriteBothPages(entry);
  UnlinkEntry(entry);
}

void ReapKilledSprites() {
  if (PendingRemovals <= 0 || SpriteCount <= 0) return;
  int i = 0;
  while (i < SpriteCount) {
    // Unlinking moves the next entry into i, so i advances only when nothing was removed.
    if (SpriteRemoval[i] >= 2) {
      UnlinkEntry(i);
      PendingRemovals -= 1;
    } else {
      ++i;
    }
  }
}

bool SpriteEntryValid(int entry) { return entry >= 0 && entry < SpriteCount && entry < kSpriteEntries; }

int& SpriteField(int (&field)[kSpriteEntries], int entry) {
  if (SpriteEntryValid(entry)) return field[entry];
  // The scratch value is zeroed on each call, so reads give 0 and earlier writes are lost.
  g_scratch_int = 0;
  return g_scratch_int;
}

std::uint8_t*& SpriteField(std::uint8_t* (&field)[kSpriteEntries], int entry) {
  if (SpriteEntryValid(entry)) return field[entry];
  g_scratch_pointer = nullptr;
  return g_scratch_pointer;
}

int& SpriteField(int (&field)[kSpriteEntries][2], int entry, int which) {
  if (SpriteEntryValid(entry) && (which == 0 || which == 1)) return field[entry][which];
  g_scratch_int = 0;
  return g_scratch_int;
}

void ResetSpriteTable() {
  SpriteCount = 0;
  SpriteCountPeak = 0;
  PendingRemovals = 0;
  // Clears all kSpriteEntries entries, not only those in use.
  for (int i = 0; i < kSpriteEntries; ++i) {
    SpriteKeys[i] = SpriteX[i] = SpriteFineX[i] = SpriteY[i] = 0;
    SpriteWidth[i] = SpriteHeight[i] = 0;
    SpriteImage[i] = SpriteImage2[i] = nullptr;
    SpriteSizeClass[i] = 0;
    SpriteTick[i] = 0;
    SpriteRemoval[i] = -1;
    SpriteExplosionTick[i] = SpriteSmallExplosionTick[i] = -1;
    SpriteLayer[i] = 1;
    SpriteTargetable[i] = 0;
    for (int p = 0; p < 2; ++p) {
      SpriteClipRow[i][p] = -1;
      SpriteDrawnAt[i][p] = 0;
      SpritePageFlags[i][p] = 1;
      for (int h = 0; h < 2; ++h) SpriteHalfHidden[i][p][h] = 1;
    }
  }
}
