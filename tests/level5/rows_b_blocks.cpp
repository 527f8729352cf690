// The map blocks the third part's script changes: each mine gone off opens
// its four cells, and the dive's entrance closes behind the hero once the
// scroll has taken over. After the trigger each cell holds its tile.
#include <utility>
#include <vector>

#include "engine/blocks.h"
#include "level5/rows_b_rows.h"

namespace level5test {
namespace {

// A cell of the map and the (sheet, tile) it holds after the change.
struct Block {
  int column, row, sheet, tile;
};

void ExpectBlocks(const std::vector<Block>& blocks) {
  for (const Block& b : blocks)
    EXPECT_EQ(Cell(b.column, b.row), std::make_pair(b.sheet, b.tile)) << b.column << ", " << b.row;
}

const std::vector<ObjectRow>& Rows() {
  static const std::vector<ObjectRow> rows = {
      {"each_mine_gone_off_opens_its_four_cells_once",
       [] {
         struct Mine {
           Slot state;
           std::vector<Block> blocks;
         } mines[] = {
             {kMine1, {{197, 194, 1, 111}, {198, 194, 1, 109}, {197, 195, 2, 203}, {198, 195, 2, 204}}},
             {kMine2, {{200, 197, 1, 110}, {201, 197, 1, 111}, {200, 198, 2, 203}, {201, 198, 2, 204}}},
             {kMine3, {{202, 199, 1, 110}, {203, 199, 1, 111}, {202, 200, 2, 203}, {203, 200, 2, 204}}},
         };
         View(1900, 2900);
         for (const Mine& m : mines) {
           SCOPED_TRACE(m.blocks[0].column);
           S(m.state) = 1;
           ClearBlockQueue();
           Part3Frame();
           ExpectBlocks(m.blocks);
           EXPECT_EQ(S(m.state), 2);
         }
       }},
      {"the_dive_entrance_closes_once_the_scroll_has_taken_over",
       [] {
         View(1900, 3300);
         CameraMode = 0;
         S(kDiveClosed) = 0;
         ClearBlockQueue();
         Part3Frame();
         ExpectBlocks({{214, 209, 1, 67},
                       {215, 209, 1, 151},
                       {216, 209, 1, 193},
                       {214, 210, 1, 87},
                       {215, 210, 1, 132},
                       {216, 210, 1, 213},
                       {214, 211, 1, 208},
                       {215, 211, 1, 211},
                       {216, 211, 2, 66}});
         EXPECT_EQ(S(kDiveClosed), 1);
       }},
  };
  return rows;
}

LEVEL5_OBJECT_TABLE(Level5Part3Blocks, Part3Test, Rows());

}  // namespace
}  // namespace level5test
