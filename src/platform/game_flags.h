// The two game-loop flags that the keyboard handler clears on Esc. They belong
// to the game loop and the game state; they live here, header-only, so that
// the keyboard handler and the game loop share one definition.
#pragma once

// RunGame calls RunFrame while this is 1; Esc, game over, the end of the demo
// and the end of a control replay set 0. New-game default 1.
inline int LevelRunning = 1;

// Set to 1 before the first frame of a game; only Esc sets 0, which tells
// RunGame that the game was aborted (it then fades the picture out).
inline int NotAborted = 1;

// Load-time values of both flags.
inline void ResetGameFlags() {
  LevelRunning = 1;
  NotAborted = 1;
}
