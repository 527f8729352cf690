/*
 * Keeps one overlay picture on the hero. Attach and Detach switch OverlayOff. DrawHeroOverlay
 * places and animates it through OverlayPosition once per drawn page. OverlayDrawnAt and
 * OverlayErasedPage record each page's draw, so Detach can restore the background there.
 */
#include "engine/overlay.h"

#include "engine/game_state.h"
#include "engine/render.h"
#include "engine/scroller.h"
#include "platform/sprite_draw.h"

namespace {
constexpr int kLine = 108;
// Page 1 lies 17604 bytes, 163 lines of kLine, after page 0.
constexpr int kPage1 = 17604;
}  // namespace

void AttachHeroOverlaySized(int frames, int ticks, int width, int height) {
  if (OverlayOff == 0) return;
  OverlayOff = 0;
  // Both pages start marked erased, so a detach before a page is drawn restores nothing there.
  OverlayErasedPage[0] = OverlayErasedPage[1] = 1;
  OverlayFrameCount = frames;
  OverlayTick = 0;
  OverlayTicks = ticks;
  OverlayFrame = 0;
  OverlayWidth = width;
  OverlayHeight = height;
}

void AttachHeroOverlay(int frames, int ticks) { AttachHeroOverlaySized(frames, ticks, 16, 16); }

void DetachHeroOverlay() {
  if (OverlayOff == 1) return;
  OverlayOff = 1;
  for (int p = 0; p < 2; ++p) {
    if (OverlayErasedPage[p] == 0)
      RestoreBackgroundRect(OverlayDrawnAt[p], p == 0 ? 2 : 3, OverlayWidth, OverlayHeight);
  }
  OverlayErasedPage[0] = OverlayErasedPage[1] = 1;
}

int OverlayPosition(int page) {
  // A larger overlay shifts left (width - 16) / 4 bytes and up (height - 16) lines; a 32 x 32
  // overlay moves 4 bytes and 16 lines.
  int a = PageBase + DisplayOffset - 1744 + kPage1 * page - (OverlayWidth - 16) / 4 - kLine * (OverlayHeight - 16);
  if (CameraMode == 0) {
    a += kLine * AddVehY;
  } else if (CameraMode == 1) {
    if (MovementState == 5) a += 5 * kLine;
    if (HeroFacing == 0) a -= 1;
    if (HeroWalkFrame >= 5) a += kLine;
    // Walk frame 5 and frames from 9 sit one line lower; frames 6 to 8 sit two lines lower.
    if (HeroWalkFrame >= 6 && HeroWalkFrame <= 8) a += kLine;
  }
  return a;
}

void DrawHeroOverlay(int page) {
  const int p = page == 1 ? 1 : 0;
  if (OverlayOff != 0) {
    OverlayErasedPage[p] = 1;
    return;
  }
  OverlayDrawnAt[p] = OverlayPosition(p);
  OverlayErasedPage[p] = 0;
  OverlayTick += 1;
  if (OverlayTick > OverlayTicks) {
    OverlayTick = 0;
    OverlayFrame += 1;
    if (OverlayFrame >= OverlayFrameCount) OverlayFrame = 0;
  }
  int f = FineX + 2;
  // FineX 2 gives f 4, which wraps to pixel 0 of the next byte.
  if (f > 3) {
    f -= 4;
    OverlayDrawnAt[p] += 1;
  }
  std::uint8_t* image = nullptr;
  if (OverlayFrame >= 0 && OverlayFrame < kOverlayFrameEntries) image = OverlayFrames[OverlayFrame];
  BlitAngelSprite(ImageBytes(image), OverlayDrawnAt[p], f, p, -1, -1);
}
