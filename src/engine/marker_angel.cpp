/*
 * Runs three frame-by-frame animations over shared globals: the checkpoint marker, the protection
 * countdown that ends with the angel rising off screen, and the talk-page counter. The marker and
 * the rising angel are sprites looked up on each call by keys 1234 and 1235, with MarkerTick,
 * AngelFrame and the Protection and Angel flags holding the rest.
 */
#include "engine/marker_angel.h"

#include "engine/blocks.h"
#include "engine/game_state.h"
#include "engine/scroller.h"
#include "engine/sprites.h"
#include "platform/common_data.h"

namespace {

constexpr int kMarkerKey = 1234;
constexpr int kMarkerSize = 48;
constexpr int kMarkerTicks = 9;  // three frames of three frames each
constexpr int kRisingAngelKey = 1235;
constexpr int kAngelFrames = 20;  // AngelFrame runs 0..19

}  // namespace

void DrawCheckpointMarker(int column, int row, const MarkerCells& cells) {
  if (MarkerNew == 1 || FindSprite(kMarkerKey) == -1) {
    for (int i = 0; i < 3; ++i) ReplaceBlock(column + i, row, cells.top[i].sheet, cells.top[i].block);
    for (int i = 0; i < 3; ++i) ReplaceBlock(column + i, row + 1, cells.bottom[i].sheet, cells.bottom[i].block);
    // The sprite goes at x = 8 * column + 148, y = 16 * row - 20; block (10, 5) gives (228, 60).
    // It is then resized to 48 x 48.
    CreateSprite(CommonTable[kCommonCheckpoint], nullptr, kMarkerKey, 16, 16, 8 * column + 148, 16 * row - 20, 0);
    const int marker = FindSprite(kMarkerKey);
    SpriteField(SpriteWidth, marker) = kMarkerSize;
    SpriteField(SpriteHeight, marker) = kMarkerSize;
    MarkerNew = 0;
    MarkerTick = 0;
    return;
  }
  // MarkerTick runs 0..8, and on ticks 0, 3 and 6 the image becomes checkpoint frame 0, 1 or 2;
  // tick 6 shows kCommonCheckpoint + 2.
  MarkerTick += 1;
  if (MarkerTick == kMarkerTicks) MarkerTick = 0;
  if (MarkerTick % 3 == 0)
    SpriteField(SpriteImage, FindSprite(kMarkerKey)) = CommonTable[kCommonCheckpoint + MarkerTick / 3];
}

void UpdateAngelSprite() {
  const int rising = FindSprite(kRisingAngelKey);
  if (rising != -1) {
    AngelFrame += 1;
    if (AngelFrame >= kAngelFrames) AngelFrame = 0;
    // AngelFrame / 4 picks one of five images, each held for four frames, while the angel climbs 2
    // pixels a frame.
    SpriteImage[rising] = CommonTable[kCommonAngel + AngelFrame / 4];
    SpriteY[rising] -= 2;
    MoveSpriteX(rising, 1);
    if (SpriteOffScreen(kRisingAngelKey) == 1) {
      KillSprite(kRisingAngelKey);
      AngelFrame = 1;
    }
    return;
  }

  // The timer stops at 1. Its step from 3 to 2 sets AngelFrame to -1, which the next test acts on
  // in the same call.
  if (ProtectionTimer > 1) {
    ProtectionTimer -= 1;
    if (ProtectionTimer == 2) AngelFrame = -1;
  }

  if (AngelFrame < 0 && ProtectionEnded == 0) {
    // The protection ends; the guardian angel flies off.
    AngelFrame = 1;
    HeroBlinkPhase = 0;
    if (AngelAbsent == 0) {
      CreateSprite(CommonTable[kCommonAngel + 1], nullptr, kRisingAngelKey, 16, 16, EdgeXAbsPos + 63 + CameraLead / 2,
                   EdgeYAbsPos + 38, 0);
      for (int page = 0; page < 2; ++page)
        if (AngelErasedPage[page] == 0) RestoreBackgroundRect(AngelDrawnAt[page], page == 0 ? 2 : 3, 16, 16);
    }
    ProtectionEnded = 1;
    AngelAbsent = 1;
    return;
  }

  if (ProtectionEnded == 1 && AngelAbsent == 1) {
    HeroBlinkPhase = 0;
    return;
  }
  HeroBlinkPhase = (HeroBlinkPhase + 1) % 3;
  if (ProtectionEnded == 0) {
    AngelFrame += 1;
    if (AngelFrame >= kAngelFrames) AngelFrame = 0;
  }
}

int TalkTimer(int n) {
  // TalkFrames is shared by every n. With n 300, calls 1 to 299 return 1, and the 300th returns 0
  // and restarts the count.
  TalkFrames += 1;
  if (TalkFrames >= n) {
    TalkFrames = 0;
    return 0;
  }
  return 1;
}

int TalkTimer300() { return TalkTimer(300); }
