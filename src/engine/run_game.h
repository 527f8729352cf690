// The game's main routine.
#pragma once
#include <string>

// Start-up and the endless game loop; returns only through DOS terminate.
void RunGame();

// Developer start: a start level (1..6) and start position that replace the
// ones the start sequences set; -1 keeps them.
void SetDeveloperStart(int level, int position);
// Empty when the level (1..6; -1: level 3, the start sequences' choice) has
// the start position (-1: none given); else a message naming the level's
// start positions (level 1: 0..11, 2: 0..2, 3: 0..5, 4: 0..4 and 6..12,
// 5: 0..12, 6: 0).
std::string DeveloperStartProblem(int level, int position);
// Developer formation: FormationOverride := formation after the start
// sequences of every game; -1 leaves the picks to the random draw.
void SetDeveloperFormation(int formation);
// Whether a developer start was given (the launcher then shows nothing).
bool DeveloperStartSet();

// The pieces of RunGame, in the order it runs them:
//   RunGameStartUp once, then for ever PlayGame, ShowBetweenGames, PrepareNextGame.
// Prepares the machine, runs the launcher and the first start sequence, and
// starts the first level with the sound set up for play.
void RunGameStartUp();
// Starts the music and runs frames until LevelRunning drops.
void PlayGame();
// Fades out (the picture only after Esc), waits for the music fade and shows
// the between-games picture with the music timer handler installed.
void ShowBetweenGames();
// Resets the game, empties the arenas, runs the return-to-menu sequence and
// starts the next level.
void PrepareNextGame();

// The CommonTable entry that holds the "Rec" position file (a DOS handle;
// 0 = not open).
constexpr int kCommonRecStream = 19;
