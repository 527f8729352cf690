// The per-frame scripts of level 5's four parts: the checkpoints, the
// water and air rule, the part changes by view position, the pit of part 1
// and the death check that ends every frame.
#include "engine/blocks.h"
#include "engine/game_state.h"
#include "engine/restart.h"
#include "engine/shots.h"
#include "engine/sprites.h"
#include "levels/common/falls.h"
#include "levels/level5/level5.h"
#include "levels/level5/level5_private.h"
#include "levels/level5/slots.h"
#include "platform/common_data.h"
#include "platform/palette.h"

using namespace level5;

namespace {

void SwitchColoursOn() { SwitchActiveCount = static_cast<unsigned>(SwitchFullCount); }

// The end of every part's frame: after the hero's death explosion (or when
// the part says so) the restart at the last checkpoint.
void DeathCheck(bool forced) {
  if (!forced && !HeroExploded()) return;
  LoseLifeAndRestart({ViewRelease::kBeforeRestart, AlsoReleased::kScrollFollows});
}

// The first step of part 1: the marker of checkpoint 1 stays blank until the climb
// shows it; then the floor row under the climb's top is drawn once.
void Checkpoint1Marker() {
  if (Level5Marker1Shown == 0 && S(kMarker1Blanked) == 0) {
    for (int r = 26; r <= 28; ++r)
      for (int c = 75; c <= 77; ++c) ReplaceBlock(c, r, 0, 0);
    ReplaceBlock(77, 27, 3, 217);
    S(kMarker1Blanked) = 1;
  }
  if (Level5Marker1Shown == 1 && S(kMarker1FloorDrawn) == 0) {
    S(kMarker1FloorDrawn) = 1;
    ReplaceBlock(46, 32, 0, 183);
    for (int c = 47; c <= 49; ++c) ReplaceBlock(c, 32, 0, 184);
    ReplaceBlock(50, 32, 0, 185);
  }
}

// The level's weapons, once per program run (part 1).
void SetUpWeapons() {
  if (Level5WeaponsSet != 0) return;
  ResetWeaponPower();
  HeroShotCount = 0;
  SpreadDirection = 0;
  Level5WeaponsSet = 1;
  for (int i = 0; i < 3; ++i) TakeWeapon(1);
}

// The pit of part 1; the view stays and the picture sinks.
void Pit() {
  int& frames = S(kPitFall);
  const int X = EdgeXAbsPos, Y = EdgeYAbsPos;
  if (!(frames > 0 || (910 <= Y && Y <= 930 && 1652 < X && X < 1740))) return;
  FreezeViewForFall(frames == 0, 432);
  SwitchActiveCount = 0;
  frames += 1;
}

}  // namespace

void Level5Part1() {
  Checkpoint1Marker();
  Level5CheckRestart();
  SetUpWeapons();
  if (S(kShoreWalk) == 4 && EdgeXAbsPos > 1434) {
    S(kShoreWalk) = 5;
    AutoScrollDirection = 5;
  }
  Level5WaterAndAir(1);
  Level5Part1Zones();
  const int X = EdgeXAbsPos, Y = EdgeYAbsPos;
  if (561 <= X && X <= 624 && 380 <= Y && Y <= 1530) {
    SwitchColoursOn();
    SideWallColours = 0;
  } else {
    SwitchActiveCount = 0;
    SideWallColours = 1;
  }
  Pit();
  DeathCheck(S(kPitFall) >= kLevel5PitFrames);
}

void Level5Part2() {
  Level5CheckRestart();
  Level5WaterAndAir(2);
  if (EdgeXAbsPos < 1192) {
    LEVELPART = 1;
    return;
  }
  Level5Part2Steps();
  SwitchActiveCount = 0;
  if (2132 <= EdgeXAbsPos && EdgeXAbsPos <= 2150 && 245 < EdgeYAbsPos && EdgeYAbsPos <= 247) SwitchColoursOn();
  DeathCheck(false);
}

void Level5Part3() {
  Level5CheckRestart();
  if (CameraMode == 1) Level5WaterAndAir(3);
  if (EdgeXAbsPos > 1922 && EdgeYAbsPos < 2100) LEVELPART = 2;
  Level5Part3Steps();
  if (HeroExploded()) ArenaViewFlag = 1;
  DeathCheck(false);
}

void Level5Part4() {
  Level5CheckRestart();
  Level5AirOnly();
  if (!Level5EndFight()) return;
  if (HeroExploded()) ArenaViewFlag = 1;
  DeathCheck(false);
}
