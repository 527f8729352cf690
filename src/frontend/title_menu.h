// The VESA title menu with its six items, the quit screen and the help screen.
#pragma once

// Runs the menu (water music, speech); returns when item 1 is chosen with
// ENTER, with the music stopped, the music timer handler removed and both
// arenas emptied.
void TitleMenu();

// Asks whether to quit: returns to the menu (ESC, or ENTER on the first
// choice), or shuts the program down and ends it with code 0.
void QuitScreen();

// The help picture until ENTER or ESC, then the menu again (nothing calls it).
void HelpScreen();

// The title menu's item 2 with ENTER: the key set-up, or the joystick screen.
void ControlSetupScreen();
