// The per-frame scripts of level 6. The level always plays part 2, the
// runner's stretch; part 1 keeps its script all the same, part 3 is empty.
#include "engine/blocks.h"
#include "engine/game_state.h"
#include "engine/restart.h"
#include "engine/sprites.h"
#include "levels/level3/jump_profiles.h"
#include "levels/level3/zone_extras.h"
#include "levels/level6/level6.h"
#include "levels/level6/level6_private.h"
#include "platform/common_data.h"
#include "platform/controls.h"
#include "platform/palette.h"

using namespace level6;

namespace {

constexpr int kHeroExplosionKey = 199;
constexpr int kPitFramesToDie = 22;

// The cells a step of the block column lowers to: the step's own cell takes
// the step's (sheet, block); the cells below it down to row + 2 take the
// ground blocks in order.
constexpr int kColumnCells[3][2] = {{1, 215}, {2, 112}, {2, 131}};
constexpr int kGroundBlocks[2] = {204, 56};

void LoseLife() {
  FadeOut();
  ViewLocked = 0;
  SpriteViewLive = 1;
  ArenaViewFlag = 1;
  RestartAfterDeath();
  RenderFlag = 0;
}

bool HeroExploded() { return HeroAlive == 0 && FindSprite(kHeroExplosionKey) < 0; }

void RunBlockColumn() {
  int& column = ScriptSlots[kBlockColumn];
  if (column == 0 && EdgeXAbsPos > 397) column = 1;
  if (column <= 0) return;
  if (column % 5 == 1) Level6SlideBlockColumn(42, 22, column / 5);
  column += 1;
  if (column > 20) {
    column = -1;
    SetNormalJump();
  }
}

}  // namespace

void Level6SlideBlockColumn(int column, int row, int step) {
  if (step < 0 || step > 2) return;
  ReplaceBlock(column, row + step, kColumnCells[step][0], kColumnCells[step][1]);
  for (int r = row + step + 1, g = 0; r <= row + 2; ++r, ++g) ReplaceBlock(column, r, 0, kGroundBlocks[g]);
}

void Level6Part1() {
  PlaceExtraInZone(20, 250, 20, 350, 18, 184, 366, kExtra18Taken);
  Cactus(20, 300, 20, 350, 8026, 8027, 8028, 8029, 246, 349, 56, 57, 58, 59);
  Bandit(20, 500, 20, 350, 8030, 8031, 8032, 332, 8033, 221, 286, 70, 100, 6, 1, 61, 62, 63, 213, 214, 215, 216);
  RunBlockColumn();
  RockThrowingIndian(435, 662, 20, 350, 8000, 8001, 562, 257, 8010, 550, 272, 361, 20, 21, 22, 32, 200, 204, 20,
                     -250, 0, 3);
  RockThrowingIndian(456, 692, 20, 350, 8002, 8003, 602, 258, 8011, 622, 271, 361, 23, 24, 25, 33, 201, 205, 30,
                     -250, 1, 4);
  RockThrowingIndian(486, 696, 20, 350, 8004, 8005, 658, 258, 8012, 646, 274, 361, 26, 27, 28, 34, 202, 206, 25,
                     -250, 0, 5);
  RockThrowingIndian(510, 712, 20, 350, 8006, 8007, 694, 258, 8013, 682, 271, 361, 29, 30, 31, 35, 203, 207, 15,
                     -250, 0, 4);
  TomahawkIndian(440, 636, 20, 350, 8008, 8009, 341, 8017, 332, 368, 36, 37, 38, 39, 40, 208, 209, 60, -200, 3);
  KnifeThrower(440, 950, 20, 350, 8018, 8019, 814, 270, 8020, 41, 42, 43, 44, 45, 46, 210, 211, 10, -150, 5, 640,
               20, 773, 350);
  Chicken(440, 950, 20, 350, 8022, 756, 349, 47, 48, 41, 49, 0, 4);
  Chicken(440, 950, 20, 350, 8023, 790, 349, 50, 51, 41, 52, 1, 5);
  Chicken(440, 950, 20, 350, 8024, 822, 349, 53, 54, 41, 55, 0, 6);
  if (314 <= EdgeYAbsPos && EdgeYAbsPos <= 387 && EdgeXAbsPos < 900) {
    ViewLocked = 1;
    SpriteViewLive = 0;
    DisplayOffset += 432;
    ScriptSlots[kPitFrames] += 1;
  }
  if (HeroExploded() || ScriptSlots[kPitFrames] >= kPitFramesToDie) LoseLife();
}

void Level6Part2() {
  if (HeroOwnFigure == 1) {
    HeroOwnFigure = 0;
    RunLevel = 0;
    FigureJumpState = 1;
    SetHighJump();
  }
  if (HeroOnGround == 1 && kForcedJumpLow < EdgeXAbsPos && EdgeXAbsPos < kForcedJumpHigh) {
    SetNormalJump();
    JoyY = StickUpFull;
    FigureJumpState = 0;
  }
  if (HeroExploded()) LoseLife();
}

void Level6Part3() {}
