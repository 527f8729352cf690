// The state a table's rows all start from: kept once the stage is entered
// and put back before each row, so that what one row did (a lost life and
// its restart, a taken extra, a fall begun) reaches no other.
#pragma once
#include <algorithm>
#include <array>
#include <iterator>

#include "engine/blocks.h"
#include "engine/game_state.h"
#include "engine/sprites.h"
#include "platform/common_data.h"
#include "platform/controls.h"

namespace level4test {

// The common integers (with the script slots), the level flags and the
// hero's own.
struct Kept {
  std::array<int, kCommonTableEntries> ints;
  std::array<int, kLevelVarCount> vars;
  int part, lives, shots, joy_x, joy_y, fire;
};

inline Kept Keep() {
  Kept k;
  std::copy(std::begin(CommonInts), std::end(CommonInts), k.ints.begin());
  std::copy(std::begin(LevelVars), std::end(LevelVars), k.vars.begin());
  k.part = LEVELPART;
  k.lives = Lives;
  k.shots = MaxShots;
  k.joy_x = JoyX;
  k.joy_y = JoyY;
  k.fire = JoyFire1;
  return k;
}

// The kept state back, no sprite in the table, the hero standing alive on
// his own view and 20000 energy.
inline void Back(const Kept& k) {
  ResetSpriteTable();
  ClearBlockQueue();
  std::copy(k.ints.begin(), k.ints.end(), std::begin(CommonInts));
  std::copy(k.vars.begin(), k.vars.end(), std::begin(LevelVars));
  LEVELPART = k.part;
  Lives = k.lives;
  MaxShots = k.shots;
  JoyX = k.joy_x;
  JoyY = k.joy_y;
  JoyFire1 = k.fire;
  AddVehX = AddVehY = 0;
  MovementState = 3;
  HeroAlive = 1;
  ViewLocked = 0;
  SpriteViewLive = 1;
  Energy = MaxEnergy = 20000;
}

}  // namespace level4test
