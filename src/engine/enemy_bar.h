// The end monster's energy bar in the status bar, the bonus count at the end
// of a part (a bonus turned into score with five digit sprites) and a routine
// that writes a short text into both playfield pages. (The palette flash,
// StartFlash, lives with the palettes.)
#pragma once

// Shows the bar when it is hidden: the "on" panel and the fill animation.
void ShowEnemyBar();
// Hides the bar when it is shown: the "off" panel, the segments emptied.
void HideEnemyBar();
// Per frame: the fill animation and the redraw of the bar.
void UpdateEnemyBar();
// Moves the shown segments toward EnemyEnergy.
void DrawEnemyBar();

// Starts a bonus count of `bonus` points whose digits stand at block
// (column, row); the hero disappears.
void StartBonusCount(int bonus, int column, int row);
// One frame of the bonus count (run by the level dispatcher).
void StepBonusCount();

// Writes the text into both playfield pages at pixel x, line y with the
// playfield font. Nothing calls it in this edition.
void DrawPlayfieldText(int x, int y, const char* text);
