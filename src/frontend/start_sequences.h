// The two routes from outside the game into a game: StartFromIntro once after
// the launcher, StartFromMenu after every game (declared in frontend.h). Both
// end with the settings below and the working directory "l1_DTA".
#pragma once

// The game settings every game starts from: the fixed values, the control
// device, the invincibility switch and the keys of the key set-up.
void ApplyGameSettings();
