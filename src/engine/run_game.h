// The game's main routine.
#pragma once

// Start-up and the endless game loop; returns only through DOS terminate.
void RunGame();

// Developer start: a start level (1..6) and start position that replace the
// ones the start sequences set; -1 keeps them.
void SetDeveloperStart(int level, int position);
