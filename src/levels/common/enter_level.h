// Entering a level: by the level start (the developer start, a level chosen
// on the command line) or by the hand-over at the end of the level before.
#pragma once

// Where a hand-over sets IdleFrames to 0, if it does.
enum class IdleReset { kUntouched, kBeforePartStart, kAfterPartStart };

struct LevelEntry {
  int level;
  // False: the level start. Into the level's folder (level 1's load hook
  // changes folder itself), the load hook, the tile sheets; the level start
  // runs the init hook itself later.
  // True: the hand-over. Into the level's folder; LevelNumber and LEVELPART
  // 1; the init hook, the tile sheets, the load hook; StartLevelPart;
  // LEVELPART 1 again. The fields below are the steps in which the
  // hand-overs differ.
  bool hand_over = false;
  // A folder change that fails stops the program naming the folder.
  bool folder_must_exist = false;
  // StartPosition 0 after LEVELPART: a developer start position belongs to
  // the level it was given for.
  bool start_position_cleared = false;
  // CameraMode 1 after the init hook.
  bool camera_mode_set = false;
  // AddVehX and AddVehY 0 after the load hook.
  bool vehicle_stopped = false;
  IdleReset idle = IdleReset::kUntouched;
};

void EnterLevel(const LevelEntry& entry);
