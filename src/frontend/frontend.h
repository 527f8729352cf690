// The front end's services that the game's start-up and game loop call.
#pragma once

// Takes the 1024-byte DOS-memory transfer buffer for the floppy, once;
// result 0.
int AllocDiskBuffer();

// Sets up the sound buffers, takes both asset arenas and asks for a VESA
// BIOS; when something is missing it prints the requirement texts and ends
// the program with code 1.
void CheckRequirements();

// The text-mode launcher; returns when the player chooses to start.
void LauncherMenu();

// The first-start sequence, ending in the game settings of every game; it
// leaves the working directory at "l1_DTA" with the keyboard handler installed.
void StartFromIntro();

// The return-to-menu sequence after a game (called from the program's
// directory), ending in the same game settings; leaves the working directory
// at "l1_DTA".
void StartFromMenu();

// The end of the demo: offers to store the score on the floppy in drive A:,
// asking again after every failed write (with the error picture and a key
// between the tries). Called from the program's directory with the music
// timer handler installed; leaves the working directory at "l3_dta" after a
// save and at "menu_dta" when the player declined.
void SaveScoreToDisk();
