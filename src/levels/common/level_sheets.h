// The tile sheet files of the levels that load theirs as plain files, in
// sheet order: the same list for the level start and for the hand-over from
// the level before. Level 1 (sheets in the mega arena and one more) and
// level 3 (an archive at the start, files at the hand-over) read theirs
// their own way.
#pragma once
#include <span>

// Levels 2, 4, 5 and 6; empty for the others.
std::span<const char* const> LevelSheetFiles(int level);

// Each file of the level's list into its tile sheet, in order.
void LoadLevelSheets(int level);
