// Level 2's second part: a level start of the part with the hero on foot,
// the part's frame past the first helicopter pair, the end monster's path
// block, and the tables of its objects (one row a routine,
// objecttest::ObjectRow). Every test of part 2 uses Part2; a table's
// suite derives from Part2Rows.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "level2_fixture.h"
#include "levels_common/object_watch.h"
#include "platform/arena.h"

namespace level2test {

class Part2 : public Level2 {
 protected:
  std::uint8_t* path_ = nullptr;

  void SetUp() override {
    Level2::SetUp();
    HeroOnFootAtALevelStart(2, 5000);
    SpeedFactor = 1;
  }
  void TearDown() override {
    if (path_ != nullptr) {
      PathTable = nullptr;
      FreeHeapBlock(path_);
    }
    Level2::TearDown();
  }

  // The part's frame past the first helicopter pair: the route's first call
  // made, no bonus count, and no helicopter upkeep.
  static void PastTheFirstPair() {
    Level2FirstCallFlag = 1;
    BonusCountState = 1;
    V(kPickHeliMode) = 1;
    S(kHelisAway) = 1;
  }

  // Past the first pair, nothing on the playfield yet and every object at
  // its start.
  static void Fresh() {
    NothingInPlay();
    PastTheFirstPair();
  }

  // One frame of the part with the view at (x, y), its block changes drawn
  // and its killed sprites reaped as the draw passes do.
  static void FrameAt(int x, int y) {
    HeroAt(x, y);
    Level2RouteStage = y > 600 ? 6 : 4;
    Level2Part2();
    ClearBlockQueue();
    objecttest::Reap();
  }

  // The end monster's path block with the count n and the given (x, y)
  // pairs.
  void Path(int n, const std::vector<std::pair<int, int>>& pairs) {
    FreeHeapBlock(path_);
    path_ = HeapBlockAlloc(static_cast<long>(2 + 4 * pairs.size()));
    ASSERT_NE(path_, nullptr);
    auto put = [&](int at, int v) {
      path_[at] = std::uint8_t(v & 0xFF);
      path_[at + 1] = std::uint8_t((v >> 8) & 0xFF);
    };
    put(0, n);
    for (std::size_t i = 0; i < pairs.size(); ++i) {
      put(static_cast<int>(2 + 4 * i), pairs[i].first);
      put(static_cast<int>(4 + 4 * i), pairs[i].second);
    }
    PathTable = path_;
  }
  // The end monster's head.
  static int Head() { return FindSprite(5616); }
};

// The part's frame run by hand: past the first pair, the view at (0, 0).
class Part2Frame : public Part2 {
 protected:
  void SetUp() override {
    Part2::SetUp();
    PastTheFirstPair();
    HeroAt(0, 0);
  }
};

// The part's zones probed at their edges: energy to spare and every object
// at its start.
class Part2Zones : public Part2 {
 protected:
  void SetUp() override {
    Part2::SetUp();
    EnergyToSpare();
    Fresh();
  }
};

// A table of the part's objects, one row a routine.
class Part2Rows : public Part2, public ::testing::WithParamInterface<objecttest::ObjectRow> {};

namespace part2 {

// A frame of the part script, its block changes drawn and its killed
// sprites reaped as the draw passes do.
inline void Part2ScriptFrame() {
  Level2Part2();
  ClearBlockQueue();
  objecttest::Reap();
}

}  // namespace part2
}  // namespace level2test
