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
  RestartAfterDeath();
  RenderFlag = 0;
}

bool HeroExploded() { return HeroAlive == 0 && FindSprite(kHeroExplosionKey) < 0; }

void RunBlockColumn() {
  int& column = ScriptSlots[kBlockColumnSlot];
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
  PlaceExtraInZone(20, 250, 20, 350, 18, 184, 366, kExtra18Slot);
  RunBlockColumn();
  if (314 <= EdgeYAbsPos && EdgeYAbsPos <= 387 && EdgeXAbsPos < 900) {
    ViewLocked = 1;
    SpriteViewLive = 0;
    DisplayOffset += 432;
    ScriptSlots[kPitFramesSlot] += 1;
  }
  if (HeroExploded() || ScriptSlots[kPitFramesSlot] >= kPitFramesToDie) LoseLife();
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
