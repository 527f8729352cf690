/*
 * Locks the view for an arena fight: Lock sets ViewLocked, clears SpriteViewLive and stores the
 * left limit and the frozen view, and the two-limit forms then write CameraRightLimit after the
 * lock.
 */
#include "levels/common/arena_view.h"

#include "engine/game_state.h"

namespace {

void Lock(int left, int x, int y, int display_offset) {
  ViewLocked = 1;
  SpriteViewLive = 0;
  CameraLeftLimit = left;
  FrozenViewX = x;
  FrozenViewY = y;
  FrozenDisplayOffset = display_offset;
}

}  // namespace

void LockArenaView(int left, int right) {
  LockArenaView(left);
  CameraRightLimit = right;
}

void LockArenaView(int left) { Lock(left, EdgeXAbsPos, EdgeYAbsPos, DisplayOffset); }

void LockArenaViewAt(int left, int right, int x, int y, int display_offset) {
  Lock(left, x, y, display_offset);
  CameraRightLimit = right;
}
