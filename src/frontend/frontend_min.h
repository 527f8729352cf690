// The developer start (--start-level, --start-position): both start
// sequences show no screen; the first installs the keyboard handler and
// starts the sound output. Both write the game settings and enter "l1_DTA".
#pragma once

void DeveloperStartFromIntro();
void DeveloperStartFromMenu();

// Load-time values of the front end's globals.
void ResetFrontEndState();
