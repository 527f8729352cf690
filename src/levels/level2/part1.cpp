// The frame of level 2's part 1: the start weapons, the checkpoint and tile
// steps, the stick held during forced walks, the auto-scrolling route, the
// deadly strip and falls, the restart after a lost life, the teleporter to
// part 2 and the switchable colours by place.
#include "engine/blocks.h"
#include "engine/energy_score.h"
#include "engine/extras.h"
#include "engine/game_state.h"
#include "engine/level_start.h"
#include "engine/restart.h"
#include "engine/shots.h"
#include "engine/sprites.h"
#include "engine/trace.h"
#include "levels/common/falls.h"
#include "levels/common/view_place.h"
#include "levels/level2/level2.h"
#include "levels/level2/level2_private.h"
#include "platform/block_map.h"
#include "platform/controls.h"
#include "platform/palette.h"
#include "platform/sprite_draw.h"

namespace {

// Stores the full switch count. Zones and the rectangles in Level2Part1 overwrite the same global,
// so the last store in a frame decides.
void FullColours() { SwitchActiveCount = static_cast<unsigned>(SwitchFullCount); }

// Runs its body once only. The first call sets the flag, then takes weapon 2 five times and weapon
// 1 five times; later calls return at once.
void GiveStartWeapons() {
  if (Level2FirstCallFlag != 0) return;
  Level2FirstCallFlag = 1;
  for (int n = 0; n < 5; ++n) TakeWeapon(2);
  for (int n = 0; n < 5; ++n) TakeWeapon(1);
}

// Works only while CameraMode is 0. The boss test comes first and wins in any stage. Each later
// branch needs the stage it advances from, so the stage climbs 0 to 4 one step at a time. For
// example, stage 0 at x 950 becomes stage 1 with direction 5 and stays there until y reaches 1735.
void Route() {
  if (CameraMode != 0) return;
  const int x = EdgeXAbsPos;
  const int y = EdgeYAbsPos;
  int& stage = Level2RouteStage;
  if (x >= 860 && S(kBoss) >= 0 && S(kBoss) <= 30 && FindSprite(5089) >= 0) {
    AutoScrollDirection = -99;
  } else if (x < 947 && stage == 0) {
    AutoScrollDirection = 1;
  } else if (x >= 947 && stage == 0) {
    stage = 1;
    AutoScrollDirection = 5;
  } else if (y >= 1735 && stage == 1) {
    stage = 2;
    AutoScrollDirection = 1;
  } else if (x >= 1150 && stage == 2) {
    stage = 3;
    AutoScrollDirection = 4;
  } else if (y <= 1533 && stage == 3) {
    stage = 4;
    AutoScrollDirection = 1;
  }
}

// The teleporter sprite is created on the first frame right of x 2000 and below y 1300, and is
// animated after that. A touch while StartDelay is -2 clears sprites, extras and shots, loads the
// next map and teleports the hero. A touch at -1 only moves StartDelay to 0.
void Exit() {
  if (!(EdgeXAbsPos > 2000 && EdgeYAbsPos > 1300)) return;
  if (FindSprite(5510) < 0) CreateSprite(SlotImage(2), SlotImage(2 + 350), 5510, 32, 32, 2370, 1600, 0);
  else AnimateSprite(5510, 2, 7, 2, 1, 0, 0);
  if (SpriteMissesHero(5510) != 0) return;
  if (StartDelay == -2) {
    StartDelay = -1;
    LEVELPART = 2;
    SpriteCount = 0;
    PlacedExtraCount = 0;
    HeroShotCount = 0;
    DriverStop80();
    LoadMap("Level3b.inc");
    BlockReplaceCount = 0;
    TeleportHero(kViewOrigin, 561, 281, 242, 8555, 26, 15, 76, 6, 9396);
    AutoScrollHalfSpeed = 0;
    S(kHeliAShooting) = -50;
    S(kHeliBShooting) = -50;
  } else if (StartDelay == -1) {
    StartDelay = 0;
  }
}

// Counting starts in either pit strip. After the first count it goes on every frame wherever the
// hero is, until Level2LostLife sees 25.
void Falls() {
  const int x = EdgeXAbsPos;
  const int y = EdgeYAbsPos;
  if (!((1000 < x && x < 1700 && 765 < y && y < 800) || (300 < x && x < 900 && 715 < y && y < 800) ||
        S(kPitFallFrames) > 0))
    return;
  FreezeViewForFall(ViewLocked == 0, 432);
  S(kPitFallFrames) += 1;
}

// Rewrites the same eight cells of rows 101 and 102 on every frame that CameraMode is 3.
void CloseRouteEntrance() {
  if (CameraMode != 3) return;
  ReplaceBlock(31, 101, 2, 70);
  ReplaceBlock(32, 101, 2, 70);
  ReplaceBlock(33, 101, 2, 71);
  ReplaceBlock(34, 101, 1, 98);
  ReplaceBlock(31, 102, 2, 90);
  ReplaceBlock(32, 102, 2, 90);
  ReplaceBlock(33, 102, 2, 91);
  ReplaceBlock(34, 102, 2, 90);
}

}  // namespace

// Returns true after the restart, so Level2Part1 skips the rest of that frame.
bool Level2LostLife() {
  if (!(HeroExploded() || S(kPitFallFrames) >= 25)) return false;
  LoseLifeAndRestart({ViewRelease::kAfterRestart, AlsoReleased::kNothing});
  return true;
}

// Before the start, with the camera leading, the stick is held up-right past x 321. A frame at x
// 322..345 starts the walk once: camera mode 12, 19 switches and the route scroll. The stick then
// stays held until the camera mode returns to 0. At mode 0, a hero above y 1409 loses 2500 energy
// per frame.
void Level2RouteStart() {
  const int x = EdgeXAbsPos;
  const int y = EdgeYAbsPos;
  int& started = S(kForcedWalkStarted);
  if (started == 0 && x > 321 && y > 1400 && CameraLead != 0) {
    JoyX = StickRightEdge;
    JoyY = StickUpEdge;
  } else if (started != 0) {
    SwitchActiveCount = 0;
  } else if (321 < x && x < 346 && y > 1400) {
    CameraMode = 12;
    SwitchActiveCount = 19;
    started += 1;
    AutoScrollDirection = 1;
    S(kRouteAutoScroll) = 1;
  } else {
    SwitchActiveCount = 0;
  }
  if (S(kRouteAutoScroll) == 1) {
    if (CameraMode != 0) {
      JoyX = StickRightEdge;
      JoyY = StickUpEdge;
    } else {
      S(kRouteAutoScroll) = 0;
    }
  }
  if (CameraMode == 0 && y < 1409) ChangeEnergy(-2500);
}

// The zones run before the colour rectangles, so these rectangles override them. A lost life
// returns before the last three rectangles.
void Level2Part1() {
  GiveStartWeapons();
  Level2CheckRestart();
  Level2FlashRestart();
  if (!(EdgeXAbsPos >= 1600 && EdgeYAbsPos >= 1300)) Level2AnimateTiles();
  if (NoForcedWalk == 0) Level2CentreStick();
  Route();
  if (EdgeXAbsPos < 1240 && 228 < EdgeYAbsPos && EdgeYAbsPos < 260) ChangeEnergy(-100);
  Level2Part1UpperZones();
  Level2Part1LowerZones();
  Exit();
  {
    const int x = EdgeXAbsPos;
    const int y = EdgeYAbsPos;
    if (1217 < x && x < 1420 && 190 < y && y < 530) FullColours();
    if (910 < x && x < 976 && 600 < y && y < 740) FullColours();
    // This store comes after the two rectangles above, so the top-left corner always ends with no
    // switches.
    if (y < 230 && x < 345) SwitchActiveCount = 0;
  }
  Falls();
  CloseRouteEntrance();
  if (Level2LostLife()) return;
  const int x = EdgeXAbsPos;
  const int y = EdgeYAbsPos;
  if (1120 < x && x < 1160 && y < 260) FullColours();
  if (1540 < x && x < 1700 && y < 770) FullColours();
  if (290 < x && x < 1040 && 300 < y && y < 770) FullColours();
}
