// The text-mode launcher: the first screen, with the detected sound card and
// six choices (start, manual, install, read the stored score, sound card,
// quit), and the three pages of competition notes shown before the start.
#pragma once

// Returns only when the player chooses to start (after the competition
// notes, in the program's directory); "Ende" ends the program with code 0.
// With a developer start it only detects the sound card.
void LauncherMenu();

// The read-score dialogue of the launcher.
void ReadScoreDialogue();
// The three pages of competition notes.
void CompetitionNotes();

// The lines the program ends with when the player quits.
void PrintClosingLines();
