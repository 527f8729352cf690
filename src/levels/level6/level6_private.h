// Level 6's own routines that the dispatchers do not reach: the smart bomb
// that nothing calls and the sliding block column of part 1. Only the files
// of src/levels/level6 and their tests include this header.
#pragma once

// ScriptSlots of level 6 used by more than one routine.
constexpr int kPitFramesSlot = 12;   // part 1: frames spent falling into the pit
constexpr int kExtra18Slot = 64;     // 1 once extra 18 was taken (or laid out)
constexpr int kBlockColumnSlot = 65; // 0 waiting, 1..20 running, -1 done

// The forced jump of part 2 fires while the hero stands with
// kForcedJumpLow < EdgeXAbsPos < kForcedJumpHigh.
constexpr int kForcedJumpLow = 1170;
constexpr int kForcedJumpHigh = 1178;

void Level6SmartBomb();
// One step of the block column at (column, row): step 0, 1, 2 lower the
// column cell by cell; 3 and more change nothing.
void Level6SlideBlockColumn(int column, int row, int step);
