/*
 * Enters a level either by the level start, which only changes folder, runs the load hook and
 * loads the sheets, or by the hand-over, which also resets the level's state and starts its first
 * part. Levels 2 to 6 have data folders of their own, reached from the folder of the level before
 * by way of "..".
 */
#include "levels/common/enter_level.h"

#include "engine/dispatch.h"
#include "engine/game_state.h"
#include "engine/level_start.h"
#include "levels/common/level_sheets.h"
#include "machine/dos.h"
#include "platform/fatal.h"

namespace {

// Indexed by level number; entries 0 and 1 are never read, since HasFolder keeps folder changes to
// levels 2 to 6.
constexpr const char* kFolders[] = {"", "", "l2_dta", "l3_dta", "l4_dta", "l5_dta", "l6_dta"};

void ChangeFolder(const char* name, bool must_exist) {
  // A failed change is passed over unless must_exist is set.
  if (!vpc::DosChDir(name) && must_exist) FatalStop("\n\rFile not found error: %s", name);
}

// From the folder of the level before into the level's own.
void IntoLevelFolder(int level, bool must_exist) {
  ChangeFolder("..", must_exist);
  ChangeFolder(kFolders[level], must_exist);
}

bool HasFolder(int level) { return level >= 2 && level <= 6; }

void HandOver(const LevelEntry& e) {
  if (HasFolder(e.level)) IntoLevelFolder(e.level, e.folder_must_exist);
  LevelNumber = e.level;
  LEVELPART = 1;
  if (e.start_position_cleared) StartPosition = 0;
  InitLevel();
  if (e.camera_mode_set) CameraMode = 1;
  // The hand-over loads the sheets before the load hook; the level start below loads them after
  // it.
  LoadLevelSheets(e.level, SheetLoad::kHandOver);
  LoadLevel();
  if (e.vehicle_stopped) {
    AddVehX = 0;
    AddVehY = 0;
  }
  // With kUntouched neither reset runs and IdleFrames keeps its value.
  if (e.idle == IdleReset::kBeforePartStart) IdleFrames = 0;
  StartLevelPart();
  if (e.idle == IdleReset::kAfterPartStart) IdleFrames = 0;
  // Whatever StartLevelPart leaves in LEVELPART is overwritten.
  LEVELPART = 1;
}

}  // namespace

void EnterLevel(const LevelEntry& e) {
  if (e.hand_over) {
    HandOver(e);
    return;
  }
  // The level start never stops on a missing folder.
  if (HasFolder(e.level)) IntoLevelFolder(e.level, false);
  LoadLevel();
  LoadLevelSheets(e.level, SheetLoad::kLevelStart);
}
