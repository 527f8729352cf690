// Level 2's moving scenery: lifts whose shaft blocks change while they run,
// swing doors that walk the hero through, carrier platforms and pistons.
#include "engine/blocks.h"
#include "engine/camera.h"
#include "engine/game_state.h"
#include "engine/sprites.h"
#include "levels/common/lifts.h"
#include "levels/level2/level2.h"
#include "levels/level2/level2_private.h"
#include "platform/controls.h"
#include "platform/random.h"

namespace {

// A missing sprite is skipped, so callers need not check that the lift sprite still exists.
void ShowImage(int key, int slot) {
  const int i = FindSprite(key);
  if (i >= 0) SpriteImage[i] = SlotImage(slot);
}

void EndWalk() { NoForcedWalk = 1; }

bool StickNeutralX() { return JoyX >= StickRightEdge && JoyX <= StickLeftEdge; }

struct DoorCell {
  int sheet, tile;
};
// Writes a 3x3 door minus its bottom corners: row r columns c..c+2, row r+1 the same, then the
// single cell (c+1, r+2), in the order of the cells array.
void WriteDoor(int c, int r, const DoorCell (&cells)[7]) {
  static const int kDx[7] = {0, 1, 2, 0, 1, 2, 1};
  static const int kDy[7] = {0, 0, 0, 1, 1, 1, 2};
  for (int i = 0; i < 7; ++i) ReplaceBlock(c + kDx[i], r + kDy[i], cells[i].sheet, cells[i].tile);
}

const DoorCell kDoorClosed[7] = {{1, 140}, {1, 141}, {2, 70}, {1, 180}, {1, 181}, {3, 112}, {3, 171}};

}  // namespace

void Level2Lift(int zone_left, int zone_right, int key, int column, int row, Slot slot) {
  const int x = EdgeXAbsPos;
  // Outside the zone nothing runs; once the hero is past its right edge and sprite 5000 exists,
  // both lift sprites are killed.
  if (!(zone_left < x && x < zone_right)) {
    if (x > zone_right && FindSprite(5000) >= 0) {
      KillSprite(key);
      KillSprite(key + 1);
    }
    return;
  }
  int& phase = S(slot);
  // A negative phase is a delay counting up to 0 before RunLift drives the lift.
  if (phase < 0) phase += 1;
  else
    RunLift({.a = zone_left,
             .b = zone_right,
             .key1 = key,
             .key2 = key + 1,
             .x = 8 * column + 148,
             .y = 16 * row - 20,
             .c = slot,
             .p = 32,
             .s = 50,
             .image1 = 13,
             .image2 = 14});
  // kLiftContact is one counter for all lifts: it climbs to at most 15 while the hero stands in
  // the band under the lift, and only the step to 1 shows images 79 and 80; on leaving, the step
  // from 1 to 0 restores 13 and 14.
  int& contact = S(kLiftContact);
  const int i = FindSprite(key);
  if (8 * column + 75 < x && x < 8 * column + 94 && i >= 0 && EdgeYAbsPos + 110 >= SpriteY[i]) {
    if (contact < 15) contact += 1;
    if (contact == 1) {
      ShowImage(key, 79);
      ShowImage(key + 1, 80);
    }
  } else {
    if (contact == 1) {
      ShowImage(key, 13);
      ShowImage(key + 1, 14);
    }
    if (contact > 0) contact -= 1;
  }
  switch (phase) {
    case 1:
    // At phase 1 or 82 the phase jumps ahead by Random(8) times 5, skipping part of the lift's
    // cycle.
    case 82: phase += Random(8) * 5; break;
    case 48:
      ReplaceBlock(column, row, 1, 198);
      ReplaceBlock(column + 1, row, 1, 199);
      break;
    case 66:
      ReplaceBlock(column, row - 1, 1, 198);
      ReplaceBlock(column + 1, row - 1, 1, 199);
      ReplaceBlock(column, row, 1, 218);
      ReplaceBlock(column + 1, row, 1, 219);
      break;
    case 147:
      ReplaceBlock(column, row - 1, 2, 90);
      ReplaceBlock(column + 1, row - 1, 2, 90);
      break;
    default: break;
  }
}

void SwingDoorFrame(int column, int row, int frame) {
  static const DoorCell kFrames[3][7] = {
      {{2, 183}, {2, 184}, {2, 185}, {2, 203}, {2, 204}, {2, 205}, {2, 223}},
      {{2, 186}, {2, 187}, {2, 188}, {2, 206}, {2, 207}, {2, 208}, {2, 227}},
      {{2, 189}, {2, 190}, {2, 191}, {2, 209}, {2, 210}, {2, 211}, {2, 230}},
  };
  // A negative frame draws nothing, 0 the closed door, and frames above 3 clamp to the last: frame
  // 5 uses kFrames[2].
  if (frame < 0) return;
  if (frame == 0) WriteDoor(column, row, kDoorClosed);
  else WriteDoor(column, row, kFrames[(frame > 3 ? 3 : frame) - 1]);
}

void SwingDoorFrameRight(int column, int row, int frame) {
  static const DoorCell kFrames[3][7] = {
      {{1, 235}, {1, 236}, {1, 237}, {1, 203}, {1, 204}, {1, 205}, {2, 223}},
      {{1, 232}, {1, 233}, {1, 234}, {1, 200}, {1, 201}, {1, 202}, {1, 221}},
      {{1, 96}, {1, 97}, {1, 98}, {1, 116}, {1, 117}, {1, 118}, {1, 137}},
  };
  if (frame < 0) return;
  if (frame == 0) WriteDoor(column, row, kDoorClosed);
  else WriteDoor(column, row, kFrames[(frame > 3 ? 3 : frame) - 1]);
}

// A positive phase swings right and counts up, a negative one swings left and counts down; busy is
// set to 5 on each swinging frame and counts down afterwards.
void SwingDoor(int column, int row, Slot slot, Slot busy_slot) {
  int& p = S(slot);
  int& b = S(busy_slot);
  const int y = EdgeYAbsPos;
  if (p > 0) {
    b = 5;
    p += 1;
    if (p == 2) {
      SwingDoorFrameRight(column, row, 1);
      EndWalk();
    } else if (p == 40) {
      SwingDoorFrameRight(column, row, 2);
      EndWalk();
    } else if (p >= 41 && p <= 44) {
      if (StickNeutralX() && y < 252) ForceHeroRight();
      else EndWalk();
    } else if (p == 45) {
      SwingDoorFrameRight(column, row, 3);
      if (y >= 252) EndWalk();
    } else if (p >= 46 && p <= 89) {
      if (y < 252) ForceHeroRight();
      else EndWalk();
    } else if (p == 90) {
      SwingDoorFrameRight(column, row, 2);
      EndWalk();
    } else if (p == 92) {
      SwingDoorFrameRight(column, row, 1);
      if (y >= 252) EndWalk();
    } else if (p == 94) {
      SwingDoorFrameRight(column, row, 0);
      p = 0;
      EndWalk();
    }
  } else if (p < 0) {
    b = 5;
    p -= 1;
    if (p == -2) {
      SwingDoorFrame(column, row, 1);
      EndWalk();
    } else if (p == -40) {
      SwingDoorFrame(column, row, 2);
      EndWalk();
    } else if (p <= -41 && p >= -44) {
      if (StickNeutralX() && y < 252) ForceHeroLeft();
      else EndWalk();
    } else if (p == -45) {
      SwingDoorFrame(column, row, 3);
      if (y >= 252) EndWalk();
    } else if (p <= -46 && p >= -89) {
      if (y < 252) ForceHeroLeft();
      else EndWalk();
    } else if (p == -90) {
      SwingDoorFrame(column, row, 2);
      EndWalk();
    } else if (p == -92) {
      SwingDoorFrame(column, row, 1);
      if (y >= 252) EndWalk();
    } else if (p == -95) {
      SwingDoorFrame(column, row, 0);
      p = 0;
      EndWalk();
    }
  }
  const int x = EdgeXAbsPos;
  // For column 10 the door reacts to hero x 153..183: x up to 162 starts a left swing, 168 or more
  // a right one, only from the ground and with the door idle.
  if (8 * column + 72 < x && x < 8 * column + 104) {
    if (16 * row - 130 < y && y < 16 * row - 90) {
      if (x <= 8 * column + 82) {
        if (p == 0 && HeroOnGround == 1) p = -1;
      } else if (x >= 8 * column + 88) {
        if (p == 0 && HeroOnGround == 1) p = 1;
      } else {
        if (p != 0 && b == 0) {
          SwingDoorFrameRight(column, row, 0);
          if (y >= 252) EndWalk();
        }
        p = 0;
        EndWalk();
      }
    } else {
      if (p != 0) {
        SwingDoorFrameRight(column, row, 0);
        if (y >= 252) EndWalk();
      }
      p = 0;
    }
  }
  if (b > 0) b -= 1;
  if (y >= 252) EndWalk();
}

void CarrierPlatform(int key, int column, int row, Slot slot, int travel, int rest) {
  int& s = S(slot);
  const int x0 = 8 * column + 148;
  const int y0 = 16 * row - 4;
  if (FindSprite(key) < 0) {
    CreateSprite(SlotImage(11), SlotImage(11 + 350), key, 32, 32, x0, y0, 0);
    s = 0;
  }
  if (FindSprite(key + 1) < 0) CreateSprite(SlotImage(12), SlotImage(12 + 350), key + 1, 32, 32, x0 + 16, y0, 0);
  s += 1;
  // For travel 40 and rest 20: wait on 1..5, out on 6..45, rest on 46..65, back on 66..105, and at
  // 106 the phase resets with no move.
  if (s > 2 * travel + rest + 5) {
    s = 0;
    return;
  }
  int direction = -1;
  if (s >= 6 && s <= travel + 5) direction = 1;
  else if (s > travel + rest + 5) direction = 0;
  if (direction < 0) return;
  StepSpriteX(key + 1, direction == 1 ? 1 : -1, 2);
  StepSpriteX(key, direction == 1 ? 1 : -1, 2);
  const int i = FindSprite(key);
  const int x = SpriteField(SpriteX, i);
  if (x - 72 < EdgeXAbsPos && EdgeXAbsPos < x - 34 && HeroOnGround == 1 && EdgeYAbsPos <= 220) {
    SwitchActiveCount = static_cast<unsigned>(SwitchFullCount);
    CameraStepX(direction);
    if (EdgeYAbsPos >= 211) {
      VerticalTarget = -4;
      ScrollVerticalStep();
    }
  }
}

void PistonBlocks(int column, int row, Slot slot, int hold) {
  int& s = S(slot);
  s += 1;
  auto draw = [&](int t) {
    for (int i = 0; i < 4; ++i) {
      ReplaceBlock(column, row + i, 4, t + 20 * i);
      ReplaceBlock(column + 1, row + i, 4, t + 20 * i + 1);
    }
  };
  // Extension runs on s 1..15: tiles 0, 2 .. 16 for s 1..9, then 80 .. 90; each draw fills four
  // rows of two columns from sheet 4.
  if (s <= 15) draw(s <= 9 ? 2 * (s - 1) : 80 + 2 * (s - 10));
  // Retraction replays it backwards from s = hold, 90 down to 80 then 16 down to 0; with hold 30
  // the piston stays out on 16..29, retracts on 30..44 and restarts at 44; with hold 15 or less
  // both draws run in one frame and the later wins.
  if (s >= hold) {
    const int n = s - hold + 1;
    if (n >= 1 && n <= 6) draw(80 + 2 * (6 - n));
    else if (n >= 7 && n <= 15) draw(2 * (15 - n));
  }
  if (s >= hold + 14) s = 0;
}
