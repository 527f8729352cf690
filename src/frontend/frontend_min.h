// The minimal start sequences: both install the keyboard handler (the first
// also starts the sound output), write the game settings and enter "l1_DTA".
#pragma once
#include <cstdint>

// The game settings the start sequences write before every game.
void ApplyGameSettings();

// Load-time values of the front end's globals.
void ResetFrontEndState();
