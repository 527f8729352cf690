/*
 * Keeps the energy, score, lives, collectible and timed-extra displays in the status bar. All of
 * them draw through DrawBarPicture at line x 108 + byte with a fine pixel of 0 to 3. ChangeEnergy
 * scales every change by DamagePercent and applies damage only when both protection flags allow
 * it. It caps the energy and sets off the death explosion once. UpdateEnergyBar and the enemy bar
 * share CatchUpSegmentBar, which draws or restores one 500-point segment per step. The score lives
 * in both Score and ScoreDigits, and AddScore keeps the two in step.
 */
#include "engine/energy_score.h"

#include <cstdio>

#include "engine/extras.h"
#include "engine/game_state.h"
#include "engine/sprites.h"
#include "platform/arena.h"
#include "platform/common_data.h"
#include "platform/loaders.h"
#include "platform/sprite_draw.h"
#include "platform/status_blit.h"
#include "sound/sound.h"

namespace {

constexpr int kBarLineBytes = 108;
constexpr int kEnergyPerSegment = 500;
constexpr int kBarSegments = 20;
constexpr int kScoreLimit = 999999;
constexpr int kTimedExtraKind = 35;
constexpr int kDeathExplosionKey = 199;

void DrawSegment(const SegmentBar& bar, int s) {
  if (s < 0 || s >= kBarSegments) return;
  const int line = s < 10 ? 20 : 30;
  const int byte = bar.first_byte + 3 * ((s % 10) / 2) + (s % 2);
  DrawBarPicture(s % 2 == 0 ? bar.even_image : bar.odd_image, line, byte, bar.fine);
}

void DrawFace() { DrawBarPicture(CommonTable[kCommonFaces + EnergyFace], 3, 4, 0); }

int FaceFor(int energy) {
  if (energy > 5000) return 2;
  if (energy > 1500) return 1;
  return 0;
}

void DrawScoreDigit(int k) {
  const char c = ScoreDigits[k];
  // Digit k counts from the units, which sit at pixel 180 and byte 45.
  RestoreBarBlock(180 - 12 * k, 24, 12, 16);
  // c is the character, so '0' gives ExtraImages[90], the same digit images as ExtraImages[90 + d]
  // elsewhere.
  DrawBarPicture(ExtraImages[42 + c], 24, 45 - 3 * k, 0);
}

// The timed extra's counter over the icon of inventory slot `slot`.
void DrawCounterDigits(int slot, int v) {
  const int x = Inventory[slot].icon_x;
  RestoreBarBlock(4 * x, 3, 20, 18);
  DrawBarPicture(ExtraIcons[ExtraIcon(Inventory[slot].kind)], 3, x, 0);
  ExtraCounterCache = v;
  // The tens go at byte x + 1 and the units at x + 2 with fine pixel 1. The cache lets
  // DrawExtraCounter skip repeats.
  DrawBarPicture(CommonTable[kCommonBarDigits + v / 10], 8, x + 1, 0);
  DrawBarPicture(CommonTable[kCommonBarDigits + v % 10], 8, x + 2, 1);
}

int TimedExtraSlot() {
  for (int i = 0; i < InventoryCount && i < kEngineListEntries; ++i)
    if (Inventory[i].kind == kTimedExtraKind) return i;
  return -1;
}

int CounterValue() {
  // For example ExtraTimer 1234 shows 12; values of 10000 and up wrap through % 100.
  int v = (ExtraTimer / 100) % 100;
  if (v < 0) v = 0;  // a level never runs the timer below 0; keep the digits valid
  return v;
}

}  // namespace

void DrawBarPicture(const std::uint8_t* image, int line, int byte, int fine) {
  if (image == nullptr) return;
  DrawPlanarSprite(BlockSpan(image), line * kBarLineBytes + byte, fine & 3);
}

void AddScore(int points) {
  char old[kScoreDigitCount];
  for (int k = 0; k < kScoreDigitCount; ++k) old[k] = ScoreDigits[k];
  // The sum is taken in long long so a large points value cannot overflow before the clamp.
  long long score = static_cast<long long>(Score) + points;
  if (score > kScoreLimit) score = kScoreLimit;
  if (score < -kScoreLimit) score = -kScoreLimit;  // no overflow; such digits show as 0
  Score = static_cast<int>(score);

  char text[16];
  const int length = std::snprintf(text, sizeof text, "%d", Score);
  for (int k = 0; k < kScoreDigitCount; ++k) {
    // Digits are stored from the units up, so Score 1234 gives "432100"; a '-' sign becomes '0'.
    char c = k < length ? text[length - 1 - k] : '0';
    if (c < '0' || c > '9') c = '0';
    ScoreDigits[k] = c;
  }
  for (int k = 0; k < kScoreDigitCount; ++k)
    if (ScoreDigits[k] != old[k]) DrawScoreDigit(k);
}

void ChangeEnergy(int delta) {
  // For example delta -1000 with DamagePercent 50 gives -500. A gain is always applied, but a loss
  // only when AngelAbsent and ProtectionEnded are both 1.
  const int d = static_cast<int>(static_cast<long long>(delta) * DamagePercent / 100);
  if (d > 0) Energy += d;
  else if (d < 0 && AngelAbsent == 1 && ProtectionEnded == 1) Energy += d;
  if (Energy > MaxEnergy) Energy = MaxEnergy;
  if (Invincible == 1 && Energy <= 0) Energy = 5000;
  // The death steps run only while HeroAlive is 1, so they happen once.
  if (Energy > 0 || HeroAlive != 1) return;

  // The hero dies.
  if (IsSamplePlaying(5)) StopSample(5);
  InstallMusicIsr();
  if (HeroShown == 1) {
    int x = EdgeXAbsPos + 63;
    int y = EdgeYAbsPos + 90;
    if (CameraMode == 0) {
      x += AddVehX;
      y += AddVehY;
    }
    CreateSprite(CommonTable[kCommonBigExplosion], CommonTable[kCommonBigExplosion2], kDeathExplosionKey, 32, 32, x, y,
                 0);
    PlayEffect(25, 0, 0, 64);
    // If effect 25 found no channel, the samples on mix channels 1 and 2 are stopped and the
    // effect is tried again.
    if (SampleChannel(25) == -1) {
      StopSample(MixChannels[1].sampleId);
      StopSample(MixChannels[2].sampleId);
      PlayEffect(25, 0, 0, 64);
    }
    SpriteField(SpriteExplosionTick, FindSprite(kDeathExplosionKey)) = 0;
  }
  HeroAlive = 0;
}

void UpdateEnergyBar() {
  // Nothing is redrawn unless the segment count changes; 4600 and 4999 both make 9.
  if (ShownEnergy / kEnergyPerSegment == Energy / kEnergyPerSegment) return;

  const int face = FaceFor(Energy);
  if (face != EnergyFace) {
    EnergyFace = face;
    DrawFace();
  }

  const SegmentBar bar{15, 60, CommonTable[kCommonHeart1], CommonTable[kCommonHeart2], 2};
  CatchUpSegmentBar(&ShownEnergy, Energy, bar);
}

void CatchUpSegmentBar(int* shown, int target, const SegmentBar& bar) {
  // Each step draws segment shown / 500 and clamps to the target. For example shown 1200 and
  // target 2600 draw segments 2, 3 and 4, then shown becomes 2600.
  while (*shown / kEnergyPerSegment < target / kEnergyPerSegment) {
    DrawSegment(bar, *shown / kEnergyPerSegment);
    *shown += kEnergyPerSegment;
    if (*shown > target) *shown = target;
  }
  while (*shown / kEnergyPerSegment > target / kEnergyPerSegment) {
    const int n = *shown / kEnergyPerSegment;
    // The cell of segment n - 1; for n = 0 that would be the cell before the
    // first one, where nothing is shown.
    if (n >= 1 && n <= kBarSegments) {
      const int line = n <= 10 ? 20 : 30;
      RestoreBarBlock(bar.restore_x + 12 * ((n - 1) % 10 / 2), line, 12, 11);
      if (line == 30) DrawCollectibles();  // the lower cells touch the counter
      // When n is even, segment n - 1 shares its cell with segment n - 2, so restoring the cell
      // erased n - 2 as well and it is drawn again.
      if (n % 2 == 0) DrawSegment(bar, n - 2);
    }
    *shown -= kEnergyPerSegment;
    if (*shown < target) *shown = target;
  }
}

void DecrementLives() {
  Lives -= 1;
  // The lives digit is a single image, so Lives is kept in 0 to 9.
  if (Lives < 0) Lives = 0;
  if (Lives > 9) Lives = 9;
  RestoreBarBlock(4, 12, 12, 16);
  DrawBarPicture(ExtraImages[90 + Lives], 12, 1, 0);
}

void DrawCollectibles() {
  // Collectibles / 5 picks the stage and the remainder the units digit; for example 23 gives stage
  // 4 and units 3.
  int stage = Collectibles / 5;
  if (stage > 9) stage = 9;
  if (stage < 0) stage = 0;
  DrawBarPicture(CommonTable[kCommonCollectibleFirst], 30, 13, 2);
  DrawBarPicture(CommonTable[kCommonCollectibleStages + stage], 30, 13, 2);
  // The two digits' background (bytes 63 and 64, 8 lines from line 31).
  RestoreBarBlock(252, 31, 16, 8);
  int units = Collectibles % 5;
  if (units < 0) units = 0;
  // The first digit always shows 0.
  DrawBarPicture(CommonTable[kCommonBarDigits], 31, 63, 3);
  DrawBarPicture(CommonTable[kCommonBarDigits + units], 31, 64, 3);
}

void AddCollectible() {
  Collectibles += 1;
  DrawCollectibles();
}

void DrawExtraCounter() {
  const int slot = TimedExtraSlot();
  if (slot < 0) return;
  const int v = CounterValue();
  if (v != ExtraCounterCache) DrawCounterDigits(slot, v);
}

void RedrawExtraCounter() {
  const int slot = TimedExtraSlot();
  if (slot < 0) return;
  DrawCounterDigits(slot, CounterValue());
}
