// The per-frame scripts of level 4: Level4Part1 and Level4Part2 run in
// parts 1 and 2 (in that order), Level4Part3 in part 3. They give the
// level's arms, keep the checkpoints, let a pit swallow the hero in part 3
// and restart after a lost life. Level 4 has no game over: a restart takes
// a life whatever the count.
#include "engine/game_state.h"
#include "engine/restart.h"
#include "engine/shots.h"
#include "engine/sprites.h"
#include "levels/common/falls.h"
#include "levels/common/slots.h"
#include "levels/level4/level4.h"
#include "levels/level4/level4_private.h"
#include "platform/palette.h"

namespace {

// Frames in a pit that cost the life, by zone of part 1.
constexpr int kShortFall = 25;
constexpr int kLongFall = 37;
constexpr int kPart3Fall = 25;

void LoseLife() { LoseLifeAndRestart({ViewRelease::kAfterRestart, AlsoReleased::kArenaView}); }

bool FellTooLong() {
  const int x = EdgeXAbsPos / (SpeedFactor != 0 ? SpeedFactor : 1);
  const int frames = S(kFallFramesSlot);
  return (frames >= kShortFall && 260 <= x && x <= 1900) || (frames >= kLongFall && 2750 <= x && x <= 3300) ||
         (frames >= kLongFall && 3300 < x && x <= 5000);
}

}  // namespace

void Level4WeaponSetUp() {
  S(kWeaponSetUpSlot) = 1;
  FireNeedsCadence = 0;
  HeroShotCount = 0;
  SpreadDirection = 0;
  ResetWeaponPower();
  for (int i = 0; i < 3; ++i) TakeWeapon(1);
}

void Level4Part1() {
  if (S(kWeaponSetUpSlot) == 0) Level4WeaponSetUp();
  Level4CheckRestart();
  Level4FlashRestart();
  if (LEVELPART != 1) return;
  Level4Part1Zones();
}

void Level4Part2() {
  if (LEVELPART == 1) {
    if (Level4Part1EastEnd() == 1) return;
    if (FellTooLong() || HeroExploded()) LoseLife();
  } else if (LEVELPART == 2) {
    Level4Part2Cave();
    if (HeroExploded()) LoseLife();
  }
}

void Level4Part3() {
  Level4CheckRestart();
  Level4FlashRestart();
  Level4Part3TimedExtra();
  if (Level4Part3EndCount() != 0) return;
  Level4Part3West();
  Level4Part3Tower();
  Level4Part3Upper();
  Level4Part3Captive();
  Level4Part3Escort();
  Level4Part3East();
  // The pit at the east end: the picture slides up as the hero drops.
  if (EdgeYAbsPos >= 709 && EdgeXAbsPos > 2500) {
    FreezeViewForFall(false, 432);
    S(kFallFramesSlot) += 1;
  }
  if (HeroExploded() || (EdgeYAbsPos >= 660 && S(kFallFramesSlot) >= kPart3Fall)) LoseLife();
}
