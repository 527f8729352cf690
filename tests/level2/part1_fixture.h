// Level 2's first part: a level start of the part with the hero on foot, the
// part script's zone frames, and the tables of its objects (one row a
// routine, objecttest::ObjectRow). Every test of part 1 uses Part1;
// a table's suite derives from Part1Rows.
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>

#include "level2_fixture.h"
#include "levels_common/object_watch.h"

namespace level2test {

class Part1 : public Level2 {
 protected:
  void SetUp() override {
    Level2::SetUp();
    HeroOnFootAtALevelStart(1, 5000);
    SpeedFactor = 1;
  }
  void TearDown() override {
    FormationOverride = -1;
    Level2::TearDown();
  }

  // Nothing on the playfield and every object of the part at its start.
  static void Fresh() {
    NothingInPlay();
    CameraMode = 0;
  }

  // One frame of the lower level's zones (or the upper level's) with the
  // view at (x, y), its block changes drawn and its killed sprites reaped as
  // the draw passes do.
  static void LowerAt(int x, int y) {
    HeroAt(x, y);
    Level2Part1LowerZones();
    ClearBlockQueue();
    objecttest::Reap();
  }
  static void UpperAt(int x, int y) {
    HeroAt(x, y);
    Level2Part1UpperZones();
    ClearBlockQueue();
    objecttest::Reap();
  }

  // Level 2 started with the formation override; LevelVars[kPickBossSweep]
  // is the end monster's form.
  static void StartWith(int formation) {
    for (int& v : LevelVars) v = 0;
    FormationOverride = formation;
    InitLevel2();
    ASSERT_EQ(V(kPickBossSweep), formation);
  }
};

// The part's zones probed at their edges: energy to spare and every object
// at its start.
class Part1Zones : public Part1 {
 protected:
  void SetUp() override {
    Part1::SetUp();
    EnergyToSpare();
    Fresh();
  }
};

// A table of the part's objects, one row a routine.
class Part1Rows : public Part1, public ::testing::WithParamInterface<objecttest::ObjectRow> {};

namespace part1 {

inline void Run(int frames, const std::function<void()>& frame) {
  for (int n = 0; n < frames; ++n) frame();
}
// The frame run with a reaping of the killed sprites after it, as the draw
// passes of a real frame do.
inline std::function<void()> Reaped(const std::function<void()>& frame) {
  return [frame] {
    frame();
    objecttest::Reap();
  };
}
// Each key of the list on the playfield.
inline void ExpectAllAlive(std::initializer_list<int> keys) {
  for (int key : keys) EXPECT_TRUE(objecttest::Alive(key)) << key;
}
inline void ExpectNoneAlive(std::initializer_list<int> keys) {
  for (int key : keys) EXPECT_FALSE(objecttest::Alive(key)) << key;
}
// A frame of the part script's zones, the block changes drawn.
inline void UpperZonesFrame() {
  Level2Part1UpperZones();
  ClearBlockQueue();
}
inline void LowerZonesFrame() {
  Level2Part1LowerZones();
  ClearBlockQueue();
}
// A frame of the start area's zone, its trios flying.
inline void StartAreaFrame() {
  V(kPickStartArea) = 1;
  UpperZonesFrame();
}

}  // namespace part1
}  // namespace level2test
