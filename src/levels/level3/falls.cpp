// The falls into deadly pits and the lost lives of level 3's part scripts.
#include "levels/common/falls.h"
#include "engine/game_state.h"
#include "engine/restart.h"
#include "engine/sprites.h"
#include "levels/level3/level3_private.h"
#include "platform/palette.h"
#include "sound/channels.h"
#include "sound/timer_isr.h"

// Runs once per frame of a fall. The fall slot counts those frames, so only the first call passes
// true to FreezeViewForFall, and Level3LostLife later compares the count with kLevel3FallFrames.
void Level3FallFrame(int ground_drop) {
  int& fall = S(kLevel3FallSlot);
  FreezeViewForFall(fall == 0, 2 * 216);
  if (HeroOnGround == 1) DisplayOffset += ground_drop;
  ColoursOff();
  fall += 1;
}

void Level3LostLife() {
  // Does nothing until the hero has exploded or the fall has lasted kLevel3FallFrames frames.
  if (!(HeroExploded() || S(kLevel3FallSlot) >= kLevel3FallFrames)) return;
  LoseLifeAndRestart({.release = ViewRelease::kBeforeRestart,
                      .also = AlsoReleased::kScrollFollows,
                      .music_and_samples = true,
                      .last_life_ends = true});
}
