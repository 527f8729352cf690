/*
 * Freezes the view during a fall into a pit and handles the life it costs: the view is locked
 * through ViewLocked and SpriteViewLive, given back at the chosen point, and the level restarts
 * through RestartAfterDeath unless the last life ends it.
 */
#include "levels/common/falls.h"

#include "engine/game_state.h"
#include "engine/restart.h"
#include "engine/sprites.h"
#include "platform/palette.h"
#include "sound/channels.h"
#include "sound/timer_isr.h"

namespace {

// The key of the hero's death explosion sprite; HeroExploded waits until it is gone.
constexpr int kHeroExplosionKey = 199;

void ReleaseFallView(AlsoReleased also) {
  ViewLocked = 0;
  SpriteViewLive = 1;
  if (also == AlsoReleased::kScrollFollows) ScrollFollows = 1;
  if (also == AlsoReleased::kArenaView) ArenaViewFlag = 1;
}

}  // namespace

void SaveFrozenView() {
  FrozenViewX = EdgeXAbsPos;
  FrozenViewY = EdgeYAbsPos;
  FrozenDisplayOffset = DisplayOffset;
}

void FreezeViewForFall(bool save, int drop) {
  if (save) SaveFrozenView();
  ViewLocked = 1;
  SpriteViewLive = 0;
  // The drop adds up frame by frame, so DisplayOffset keeps growing while the fall lasts.
  DisplayOffset += drop;
}

bool HeroExploded() { return HeroAlive == 0 && FindSprite(kHeroExplosionKey) < 0; }

void LoseLifeAndRestart(const LifeLoss& how) {
  if (how.music_and_samples) InstallMusicIsr();
  FadeOut();
  if (how.music_and_samples) StopAllSamples();
  if (how.release == ViewRelease::kBeforeRestart) ReleaseFallView(how.also);
  // When this ends the level, the restart is skipped, RenderFlag is left as it is and a
  // kAfterRestart release never happens.
  if (how.last_life_ends && Lives == 0) {
    LevelRunning = 0;
    return;
  }
  RestartAfterDeath();
  if (how.release == ViewRelease::kAfterRestart) ReleaseFallView(how.also);
  RenderFlag = 0;
}
