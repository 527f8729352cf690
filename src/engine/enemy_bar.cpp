/*
 * Runs the end monster's energy bar, the end-of-part bonus count and a routine for playfield text.
 * EnemyEnergy holds the bar's state as well as its value: -9999 means hidden, -9998 the start of
 * the appearance, -9997 to -9959 the fill animation and 0 to 10000 the energy. Show and Hide
 * change the state, and UpdateEnemyBar runs each frame. DrawEnemyBar moves ShownEnemyEnergy toward
 * the value through CatchUpSegmentBar. The bonus count is set up by StartBonusCount and then
 * advanced one frame at a time by StepBonusCount through the level dispatcher, turning the bonus
 * into score.
 */
#include "engine/enemy_bar.h"

#include <cctype>

#include "engine/energy_score.h"
#include "engine/game_state.h"
#include "engine/overlay.h"
#include "engine/sprites.h"
#include "platform/arena.h"
#include "platform/common_data.h"
#include "platform/controls.h"
#include "platform/loaders.h"
#include "platform/sprite_draw.h"
#include "sound/sound.h"

namespace {

constexpr int kEnemyHidden = -9999;
constexpr int kEnemyAppearing = -9998;
constexpr int kEnemyFull = 10000;
// Keys 1236 to 1240 belong to the five digit sprites of the bonus count.
constexpr int kBonusFirstKey = 1236;  // ten thousands; 1240 the units
constexpr int kBonusDigits = 5;
constexpr int kBonusPauseFrames = 60;
constexpr int kBonusStep = 33;
constexpr int kBonusSample = 206;

void DrawEnemyPanel(int shown) { DrawBarPicture(EnemyBarPanels[shown], 2, 63, 2); }

int Clamp(int v, int low, int high) { return v < low ? low : v > high ? high : v; }

// Digit k (0 = ten thousands .. 4 = units) of the bonus points.
int BonusDigit(int value, int k) {
  // A negative value gives a negative remainder, which is shown as 0.
  static constexpr int kPowers[kBonusDigits] = {10000, 1000, 100, 10, 1};
  int d = (value / kPowers[k]) % 10;
  return d < 0 ? 0 : d;
}

// The playfield font's image of a character, or null for a blank or a
// character without one.
std::uint8_t* PlayfieldGlyph(char c) {
  // Digit images sit at c + 30, so '0' (48) reads entry 78.
  if (c >= '0' && c <= '9') return CommonTable[c + 30];
  switch (c) {
    case 'a': return CommonTable[kCommonGlyphs + 0];
    case 'e': return CommonTable[kCommonGlyphs + 1];
    case 'm': return CommonTable[kCommonGlyphs + 2];
    case ',': return CommonTable[kCommonGlyphs + 3];
    case '.': return CommonTable[kCommonGlyphs + 4];
    case '!': return CommonTable[kCommonGlyphs + 5];
    case '?': return CommonTable[kCommonGlyphs + 6];
    default: break;
  }
  // The lowercase a, e and m already took their own glyphs above; every other letter is matched
  // without regard to case.
  const int upper = std::toupper(static_cast<unsigned char>(c));
  if (upper >= 'A' && upper <= 'Z') return CommonTable[kCommonLetters + (upper - 'A')];
  return nullptr;
}

}  // namespace

void HideEnemyBar() {
  // Setting the energy to 0 before drawing empties the shown segments; only then is the bar marked
  // hidden.
  if (EnemyEnergy == kEnemyHidden) return;
  DrawEnemyPanel(0);
  EnemyEnergy = 0;
  DrawEnemyBar();
  EnemyEnergy = kEnemyHidden;
}

void ShowEnemyBar() {
  if (EnemyEnergy != kEnemyHidden) return;
  DrawEnemyPanel(1);
  EnemyEnergy = kEnemyAppearing;
}

void DrawEnemyBar() {
  EnemyEnergy = Clamp(EnemyEnergy, 0, kEnemyFull);
  ShownEnemyEnergy = Clamp(ShownEnemyEnergy, 0, kEnemyFull);
  const SegmentBar bar{49, 196, EnemyBarMarks[0], EnemyBarMarks[1], 1};
  CatchUpSegmentBar(&ShownEnemyEnergy, EnemyEnergy, bar);
}

void UpdateEnemyBar() {
  // Damage below zero clamps to 0; the state values all lie below -5000 and pass through.
  if (EnemyEnergy > -5000 && EnemyEnergy < 0) EnemyEnergy = 0;
  if (EnemyEnergy >= 0) {
    DrawEnemyBar();
    return;
  }
  if (EnemyEnergy == kEnemyHidden) return;
  // Appearing: the bar fills in 40 frames, drawn on every second one.
  if (EnemyEnergy == kEnemyAppearing) ShownEnemyEnergy = 0;
  EnemyEnergy += 1;
  const int step = EnemyEnergy - kEnemyAppearing;
  if (step % 2 == 0) {
    // On even steps the bar draws 500 x step / 2 and the counting value is then put back. At step
    // 40 the value is 10000, so the bar stays full: 20 draws of one segment each over 40 frames.
    const int counting = EnemyEnergy;
    EnemyEnergy = 500 * step / 2;
    DrawEnemyBar();
    if (EnemyEnergy < kEnemyFull) EnemyEnergy = counting;
  }
}

void StartBonusCount(int bonus, int column, int row) {
  BonusCountState = 0;
  BonusLeft = bonus;
  BonusColumn = column;
  BonusRow = row;
  BonusPause = 0;
  HeroShown = 0;
  DetachHeroOverlay();
}

void StepBonusCount() {
  for (int k = 0; k < kBonusDigits; ++k) {
    // The sprites are created only when missing, that is on the first frame; after that only their
    // images change.
    if (FindSprite(kBonusFirstKey + k) != -1) continue;
    CreateSprite(ExtraImages[90 + BonusDigit(BonusLeft, k)], nullptr, kBonusFirstKey + k, 16, 16,
                 8 * BonusColumn + 148 + 8 * k, 16 * BonusRow - 20, 0);
  }
  // The count sample starts once the 60-frame pause is over and is restarted whenever it stops.
  if (IsSamplePlaying(kBonusSample) == 0 && BonusPause >= kBonusPauseFrames) PlayEffect(kBonusSample, 0, 0, 64);
  if (BonusPause < kBonusPauseFrames) {
    BonusPause += 1;
    return;
  }
  // The count drops by 33 per frame, so 100 goes 67, 34, 1 and then the last 1 is added.
  if (BonusLeft <= kBonusStep - 1) {
    AddScore(BonusLeft);
    BonusLeft = 0;
  } else {
    BonusLeft -= kBonusStep;
    AddScore(kBonusStep);
  }
  for (int k = 0; k < kBonusDigits; ++k) {
    if (k == 0 && BonusLeft >= 100000) continue;
    SpriteField(SpriteImage, FindSprite(kBonusFirstKey + k)) = ExtraImages[90 + BonusDigit(BonusLeft, k)];
  }
  if (BonusLeft == 0) {
    BonusCountState = -1;
    StopSample(kBonusSample);
  }
  // The stick is held during the count, just as in the start delay.
  JoyX = StickRightRest;
  JoyY = StickUpEdge;
}

void DrawPlayfieldText(int x, int y, const char* text) {
  if (text == nullptr) return;
  int wide = 0;  // one more byte for every earlier m, M, w or W
  for (int i = 0; text[i] != '\0'; ++i) {
    const char c = text[i];
    // The offset is x / 4 bytes, plus 108 bytes per line, plus two bytes per character and one per
    // earlier wide letter. For example x 8, y 2, i 3 with one earlier m gives 2 + 216 + 6 + 1 =
    // 225.
    const int offset = x / 4 + 108 * y + 2 * i + wide;
    if (c != ' ') {
      if (std::uint8_t* image = PlayfieldGlyph(c)) {
        // The glyph is drawn at two offsets, one in each playfield page.
        DrawPlanarSprite(BlockSpan(image), offset + 40, 0);
        DrawPlanarSprite(BlockSpan(image), offset + 17388, 0);
      }
    }
    if (c == 'm' || c == 'M' || c == 'w' || c == 'W') ++wide;
  }
}
