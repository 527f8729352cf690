// Level 5's water and air rule, run by every part script near the start of
// its frame: whether the hero is under water, his air supply (the timed
// extra 35) and the energy he loses without it, and how deep he stands in a
// water surface band.
#include "engine/energy_score.h"
#include "engine/extras.h"
#include "engine/game_state.h"
#include "levels/level5/level5_private.h"

namespace {

constexpr int kAirKind = 35;
constexpr int kDrownDamage = -15;

// HeroFigureA is the engine's "not diving" flag, HeroFigureB "dry",
// HeroFigureC the frames of the tall erase area after leaving the water and
// HeroClipRow the depth in a surface band.
void LeaveWater() {
  HeroFigureC = 2;
  HeroFigureB = 1;
  HeroFigureA = 1;
  UnderWater = 0;
}

// The water lines of parts 1 and 2 (part 3 has part 2's).
bool BelowEnteringLine(int part, int x, int y) {
  if (part == 1) return (y > 382 && x < 1180) || (y > 350 && x > 1180);
  return (y > 350 && 1380 < x && x < 1850) || (y > 366 && x > 1850);
}

bool AboveLeavingLine(int part, int x, int y) {
  if (part == 1) return ((y < 382 && x <= 1180) || (y < 350 && x > 1180)) && (x < 1200 || x > 1300);
  return (y < 350 && 1380 < x && x < 1850) || (y < 366 && x > 1850);
}

int SurfaceDepth(int part, int x, int y) {
  if (part == 1) {
    if (356 <= y && y <= 390 && x < 760) return y - 353;
    if (340 <= y && y <= 374 && 764 < x && x <= 1150) return y - 337;
    if (324 <= y && y <= 358 && x > 1180) return y - 321;
    return -1;
  }
  if (324 <= y && y <= 358 && 1380 < x && x <= 1850) return y - 321;
  if (340 <= y && y <= 374 && x > 1850) return y - 337;
  return -1;
}

// The air while under water; part 1 changes the figure only while the view
// follows the hero.
void Air(bool figure_follows) {
  if (ExtraNotCarried(kAirKind) == 0) {
    if (figure_follows) HeroFigureA = 0;
    if (ExtraTimer > 0) {
      ExtraTimer -= 1;
      if (ExtraTimer == 0) {
        RemoveExtra(kAirKind);
      } else {
        DrawExtraCounter();
      }
    }
  } else {
    ChangeEnergy(kDrownDamage);
    HeroFigureA = 1;
    if (figure_follows) HeroFigureB = 0;
  }
}

}  // namespace

void Level5WaterAndAir(int part) {
  const int x = EdgeXAbsPos;
  const int y = EdgeYAbsPos;
  if (part != 1 && x > 2700 && y > 1850) {
    LeaveWater();
  } else if (UnderWater <= 0 && BelowEnteringLine(part, x, y) && (UnderWater == 0 || part == 3)) {
    UnderWater = UnderWater < 0 ? UnderWater + 1 : 1;
  } else if (UnderWater == 1 && AboveLeavingLine(part, x, y)) {
    LeaveWater();
  }
  if (UnderWater == 1) Air(part != 1 || CameraMode == 1);
  HeroClipRow = SurfaceDepth(part, x, y);
  if (part != 3) SwitchActiveCount = static_cast<unsigned>(SwitchFullCount);
}

void Level5AirOnly() { Air(true); }
