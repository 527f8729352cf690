#include "engine/level_fade.h"

#include "engine/dispatch.h"
#include "engine/render.h"
#include "platform/palette.h"

namespace {

// One level frame and a render into each display page.
void LevelFrameForFade() {
  RunLevelPart();
  RenderFrame();
  RenderFrame();
}

}  // namespace

void FadeInLevel() {
  LevelFrameForFade();
  FadeUpFromBlack(false);
}

void FadeInFirst() {
  LevelFrameForFade();
  FadeUpFromBlack(true);
}
