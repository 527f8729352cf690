// The falls into deadly pits and the lost lives of level 3's part scripts.
#include "engine/game_state.h"
#include "engine/restart.h"
#include "engine/sprites.h"
#include "levels/level3/level3_private.h"
#include "platform/palette.h"
#include "sound/channels.h"
#include "sound/timer_isr.h"

void Level3FallFrame(int ground_drop) {
  int& fall = ScriptSlots[kLevel3FallSlot];
  if (fall == 0) {
    FrozenViewX = EdgeXAbsPos;
    FrozenViewY = EdgeYAbsPos;
    FrozenDisplayOffset = DisplayOffset;
  }
  ViewLocked = 1;
  SpriteViewLive = 0;
  DisplayOffset += 216;
  DisplayOffset += 216;
  if (HeroOnGround == 1) DisplayOffset += ground_drop;
  ColoursOff();
  fall += 1;
}

void Level3LostLife() {
  if (!((HeroAlive == 0 && FindSprite(199) < 0) || ScriptSlots[kLevel3FallSlot] >= kLevel3FallFrames)) return;
  InstallMusicIsr();
  FadeOut();
  StopAllSamples();
  ReleaseView();
  if (Lives == 0) {
    LevelRunning = 0;
    return;
  }
  RestartAfterDeath();
  RenderFlag = 0;
}
