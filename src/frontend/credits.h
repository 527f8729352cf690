// The credits (five pictures, ENTER for the next, ESC skips the rest) and the
// code-entry screen that switches the hero's invincibility on.
#pragma once

// Called by the title menu after its speech; returns with the menu slid in.
void CreditsScreens();
// One further credits picture from the file, unless *key is ESC; *key is
// the key that left it.
void CreditsPage(const char* file, int* key);
// The first picture read back into its slot, then the menu with item 3.
void CreditsEnd();

// The access code ("WUMPS"), asked again until a wrong or empty input ends
// with ESC. Nothing calls it.
void CodeEntryScreen();
