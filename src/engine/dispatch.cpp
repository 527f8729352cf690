/*
 * Routes the engine's level hooks to the six level modules by LevelNumber, and for level 4 also by
 * LEVELPART. Unknown level numbers get fixed defaults: extras taken and used at once (1), hero
 * tests off (0), fire not held (0), and a sprite hit answered as 128, which becomes 0 with
 * SpriteHitAnswered 0. RunLevelPart is the per-frame driver. It hands the frame to StepBonusCount
 * while a count runs; otherwise it runs FallTest, holds the stick during the start delay, runs the
 * part script, restores HeroOnGround, forces the stick for a dead hero and clears the switch
 * count.
 */
#include "engine/dispatch.h"

#include "engine/colour_tests.h"
#include "engine/enemy_bar.h"
#include "engine/energy_score.h"
#include "engine/game_state.h"
#include "engine/overlay.h"
#include "levels/level1/level1.h"
#include "levels/level2/level2.h"
#include "levels/level3/level3.h"
#include "levels/level4/level4.h"
#include "levels/level5/level5.h"
#include "levels/level6/level6.h"
#include "platform/controls.h"

namespace {
// Part 3 of level 4 has its own hook set; parts 1 and 2 share the other set.
bool Level4Part3Set() { return LEVELPART == 3; }
}  // namespace

void LevelDrawHook(int sprite, int key, int address, int fine_x, int page) {
  switch (LevelNumber) {
    case 1: Level1DrawHook(sprite, key, address, fine_x, page); break;
    case 2: Level2DrawHook(sprite, key, address, fine_x, page); break;
    case 3: Level3DrawHook(sprite, key, address, fine_x, page); break;
    case 4:
      if (Level4Part3Set()) {
        Level4Part3DrawHook(sprite, key, address, fine_x, page);
      } else {
        Level4DrawHook(sprite, key, address, fine_x, page);
      }
      break;
    case 5: Level5DrawHook(sprite, key, address, fine_x, page); break;
    case 6: Level6DrawHook(sprite, key, address, fine_x, page); break;
    default: break;
  }
}

int LevelTakeExtra(int kind) {
  switch (LevelNumber) {
    case 1: return Level1TakeExtra(kind);
    case 2: return Level2TakeExtra(kind);
    case 3: return Level3TakeExtra(kind);
    case 4: return Level4Part3Set() ? Level4Part3TakeExtra(kind) : Level4TakeExtra(kind);
    case 5: return Level5TakeExtra(kind);
    case 6: return Level6TakeExtra(kind);
    // With no module the extra counts as used at once.
    default: return 1;
  }
}

void LevelShotHitBlock(int shot) {
  switch (LevelNumber) {
    case 1: Level1ShotHitBlock(shot); break;
    case 2: Level2ShotHitBlock(shot); break;
    case 3: Level3ShotHitBlock(shot); break;
    case 4:
      if (Level4Part3Set()) {
        Level4Part3ShotHitBlock(shot);
      } else {
        Level4ShotHitBlock(shot);
      }
      break;
    case 5: Level5ShotHitBlock(shot); break;
    case 6: Level6ShotHitBlock(shot); break;
    default: break;
  }
}

int LevelShotHitSprite(int shot, int colour) {
  int r;
  switch (LevelNumber) {
    case 1: r = Level1ShotHitSprite(shot, colour); break;
    case 2: r = Level2ShotHitSprite(shot, colour); break;
    case 3: r = Level3ShotHitSprite(shot, colour); break;
    case 4: r = Level4Part3Set() ? Level4Part3ShotHitSprite(shot, colour) : Level4ShotHitSprite(shot, colour); break;
    case 5: r = Level5ShotHitSprite(shot, colour); break;
    case 6: r = Level6ShotHitSprite(shot, colour); break;
    default: r = 128; break;  // no module: nothing of a level there
  }
  // For example, r = 130 gives SpriteHitAnswered 0 and returns 2, while r = 5 gives
  // SpriteHitAnswered 1 and returns 5.
  if (r >= 128) {
    SpriteHitAnswered = 0;
    return r - 128;
  }
  SpriteHitAnswered = 1;
  return r;
}

int LevelUseExtra(int kind) {
  int r;
  switch (LevelNumber) {
    case 1: r = Level1UseExtra(kind); break;
    case 2: r = Level2UseExtra(kind); break;
    case 3: r = Level3UseExtra(kind); break;
    case 4: r = Level4Part3Set() ? Level4Part3UseExtra(kind) : Level4UseExtra(kind); break;
    case 5: r = Level5UseExtra(kind); break;
    case 6: r = Level6UseExtra(kind); break;
    default: r = 1; break;
  }
  // The counter is redrawn whatever the module answered, so a level's change to the timer shows at
  // once.
  if (LevelNumber == 4 || LevelNumber == 5) RedrawExtraCounter();
  return r;
}

int LevelHeroFree() {
  switch (LevelNumber) {
    case 1: return Level1HeroFree();
    case 2: return Level2HeroFree();
    case 3: return Level3HeroFree();
    case 4: return Level4Part3Set() ? Level4Part3HeroFree() : Level4HeroFree();
    case 5: return Level5HeroFree();
    case 6: return Level6HeroFree();
    default: return 0;
  }
}

int LevelHoldsFire() {
  switch (LevelNumber) {
    // Only level 3 has such a hook.
    case 3: return Level3HoldsFire();
    default: return 0;
  }
}

void LoadLevel() {
  switch (LevelNumber) {
    case 1: LoadLevel1(); break;
    case 2: LoadLevel2(); break;
    case 3: LoadLevel3(); break;
    case 4: LoadLevel4(); break;
    case 5: LoadLevel5(); break;
    case 6: LoadLevel6(); break;
    default: break;
  }
}

void InitLevel() {
  switch (LevelNumber) {
    case 1: InitLevel1(); break;
    case 2: InitLevel2(); break;
    case 3: InitLevel3(); break;
    case 4: InitLevel4(); break;
    case 5: InitLevel5(); break;
    case 6: InitLevel6(); break;
    default: break;
  }
}

void RestartLevel(int x, int y) {
  switch (LevelNumber) {
    case 1: RestartLevel1(x, y); break;
    case 2: RestartLevel2(x, y); break;
    case 3: RestartLevel3(x, y); break;
    case 4: RestartLevel4(x, y); break;
    case 5: RestartLevel5(x, y); break;
    case 6: RestartLevel6(x, y); break;
    default: break;
  }
}

namespace {

void RunPartScript() {
  switch (LevelNumber) {
    case 1:
      if (LEVELPART == 1) Level1Part1();
      else if (LEVELPART == 2) Level1Part2();
      else if (LEVELPART == 3) Level1Part3();
      break;
    case 2:
      if (LEVELPART == 1) Level2Part1();
      else if (LEVELPART == 2) Level2Part2();
      break;
    case 3:
      if (LEVELPART == 1) Level3Part1();
      else if (LEVELPART == 2) Level3Part2();
      else if (LEVELPART == 3) Level3Part3();
      break;
    case 4:
      // Parts 1 and 2 both run both scripts each frame, Part1 first, so each script must check the
      // part itself.
      if (LEVELPART == 1 || LEVELPART == 2) {
        Level4Part1();
        Level4Part2();
      } else if (LEVELPART == 3) {
        Level4Part3();
      }
      break;
    case 5:
      if (LEVELPART == 1) Level5Part1();
      else if (LEVELPART == 2) Level5Part2();
      else if (LEVELPART == 3) Level5Part3();
      else if (LEVELPART == 4) Level5Part4();
      break;
    case 6:
      if (LEVELPART == 1) Level6Part1();
      else if (LEVELPART == 2) Level6Part2();
      else if (LEVELPART == 3) Level6Part3();
      break;
    default: break;
  }
}

}  // namespace

void RunLevelPart() {
  // BonusCountState 0 means a bonus count is running: StartBonusCount sets it and StepBonusCount
  // sets -1 at the end. During the count neither FallTest nor the part script runs.
  if (BonusCountState == 0) {
    StepBonusCount();
    return;
  }
  // FallTest's fresh HeroOnGround is seen by the part script, and the saved value is put back
  // after the script. In the start-delay frames the fresh value stays, because the function
  // returns early.
  const int saved_ground = HeroOnGround;
  FallTest();
  // StartDelay 0 to 20 holds the stick for 21 frames. On the frame it reads 21 it becomes -2, so
  // neither test matches again, and the script runs that same frame.
  if (StartDelay >= 0 && StartDelay <= 20) {
    StartDelay += 1;
    JoyX = StickRightRest;
    JoyY = StickUpEdge;
    return;
  }
  if (StartDelay > 20) StartDelay = -2;
  RunPartScript();
  HeroOnGround = saved_ground;
  // A dead hero's stick is forced every frame, and the overlay is detached unless OverlayOff is
  // set.
  if (HeroAlive == 0) {
    JoyX = StickLeftRest;
    JoyY = StickUpEdge;
    if (OverlayOff == 0) DetachHeroOverlay();
  }
  // Outside level 5, in camera mode 0, the active count drops to 0 after every script. A script
  // must therefore set SwitchActiveCount again each frame for its switchable colours to count as
  // solid.
  if (CameraMode == 0 && LevelNumber != 5) SwitchActiveCount = 0;
}
