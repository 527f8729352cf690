// The rules fixture with a blank 40 x 20 block map in the arena (every cell
// sheet 0, block 0), for tests of what writes blocks into the map.
#pragma once
#include <cstring>
#include <utility>

#include "engine/rules_fixture.h"

namespace rulestest {

class BlankMapTest : public RulesTest {
 protected:
  static constexpr int kWidth = 40, kHeight = 20;

  void SetUp() override {
    RulesTest::SetUp();
    BlockMap.width = kWidth;
    BlockMap.height = kHeight;
    BlockMap.plane_bytes = kWidth * kHeight;
    BlockMap.sheet_plane = MegaAlloc(kWidth * kHeight);
    BlockMap.tile_plane = MegaAlloc(kWidth * kHeight);
    std::memset(BlockMap.sheet_plane, 0, kWidth * kHeight);
    std::memset(BlockMap.tile_plane, 0, kWidth * kHeight);
  }
  // The (sheet, block) of a cell; columns and rows count from 1.
  std::pair<int, int> Cell(int column, int row) {
    const int i = (row - 1) * kWidth + column - 1;
    return {BlockMap.sheet_plane[i], BlockMap.tile_plane[i]};
  }
};

}  // namespace rulestest
