/*
 * Runs one game frame: sound polling, controls, extras, shots, the energy bar, the level's part
 * script and the angel. Unless the part script cleared RenderFlag, it then runs effects, movement
 * and the render. Each step is announced to RunFrameObserver just before it runs, when an observer
 * is set.
 */
#include "engine/frame.h"

#include "engine/dispatch.h"
#include "engine/enemy_bar.h"
#include "engine/energy_score.h"
#include "engine/extras.h"
#include "engine/game_state.h"
#include "engine/marker_angel.h"
#include "engine/movement.h"
#include "engine/render.h"
#include "engine/shots.h"
#include "platform/keyboard.h"
#include "platform/palette.h"
#include "sound/sound.h"

FrameStepObserver RunFrameObserver = nullptr;

namespace {

void Step(const char* name) {
  if (RunFrameObserver != nullptr) RunFrameObserver(name);
}

}  // namespace

void RunFrame() {
  Step("PollSound");
  PollSound();
  Step("FlushBiosKeyBuffer");
  FlushBiosKeyBuffer();

  // The per-frame claims.
  RenderFlag = 1;
  // These lift claims are reset before any step runs, so the lift code claims them afresh each
  // frame.
  HeroOnLift = 0;
  LiftContactFree = 1;
  VerticalStepFree = 1;

  if (HeroFigureC > 0) HeroFigureC -= 1;
  // HeroTurn 255 means no turn, so the normal frame speed is restored.
  if (HeroTurn == 255) HeroFrameTicks = HeroFrameTicksNormal;

  Step("UpdateEnemyBar");
  UpdateEnemyBar();
  Step("ProcessControls");
  ProcessControls();
  Step("UpdateExtras");
  UpdateExtras();
  Step("PollSound");
  PollSound();
  Step("UpdateShots");
  UpdateShots();
  Step("UpdateEnergyBar");
  UpdateEnergyBar();
  // Cleared after the earlier steps, so the part script starts this frame's horizontal request
  // from 0.
  HeroSpeedX = 0;
  Step("RunLevelPart");
  RunLevelPart();
  Step("UpdateAngelSprite");
  UpdateAngelSprite();
  if (HeroPoseTimer > 0) HeroPoseTimer -= 1;
  Step("PollSound");
  PollSound();

  // A part script that set RenderFlag to 0 skips effects, movement and the render, and
  // PendingWalkSteps is not raised.
  if (RenderFlag != 1) return;
  Step("UpdateEffects");
  UpdateEffects();
  Step("FlushBiosKeyBuffer");
  FlushBiosKeyBuffer();
  Step("UpdateMovementState");
  UpdateMovementState();
  PendingWalkSteps += 1;
  Step("PollSound");
  PollSound();
  Step("RenderFrame");
  RenderFrame();
}
