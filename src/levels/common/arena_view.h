// The view locked for a fight in an arena: it no longer scrolls with the
// hero, the sprites keep to the frozen view and the camera keeps between
// the arena's limits.
#pragma once

// The view locked at the place it has now; the camera keeps to left .. right.
void LockArenaView(int left, int right);
// The same with the right limit left as it is.
void LockArenaView(int left);
// The view locked at a place of the level's own: x, y and the display offset.
void LockArenaViewAt(int left, int right, int x, int y, int display_offset);
