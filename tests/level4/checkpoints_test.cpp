// Level 4's checkpoints: each marker touched, flashing and ending in its
// final look, the boxes strict and of the current part only, and an arrival
// resetting the part's old marker.
#include <gtest/gtest.h>

#include <array>

#include "engine/extras.h"
#include "level4_fixture.h"
#include "levels/level4/images.h"
#include "levels_common/view_row.h"
#include "platform/arena.h"
#include "platform/common_data.h"
#include "platform/random.h"
#include "test_util.h"

namespace level4test {
namespace {

struct CheckpointRow {
  int n, part, x, y, col, row, tile, tile_row;
};
constexpr CheckpointRow kCheckpoints[] = {
    {1, 1, 963, 160, 109, 15, 0, 3},   {2, 1, 1700, 160, 201, 15, 4, 3},  {3, 1, 2610, 160, 315, 15, 8, 3},
    {4, 1, 3370, 160, 410, 15, 12, 3}, {6, 1, 4404, 160, 539, 15, 0, 6},  {7, 2, 212, 300, 15, 24, 4, 6},
    {8, 2, 924, 290, 104, 23, 8, 6},   {9, 3, 165, 1298, 9, 86, 12, 6},   {10, 3, 1437, 930, 168, 63, 16, 6},
    {11, 3, 1757, 386, 208, 29, 0, 9}, {12, 3, 2451, 658, 295, 46, 4, 9},
};

// The tile of sheet 2 of the marker column in row i of the checkpoint.
void ExpectMarker(const CheckpointRow& c, int look) {
  const int t = c.tile + 20 * c.tile_row;
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(Level4Test::SheetAt(c.col + 1, c.row + i), 2);
    EXPECT_EQ(Level4Test::TileAt(c.col + 1, c.row + i), t + look + 20 * i);
  }
}

using Level4CheckpointTest = Level4LoadedTest;

TEST_F(Level4CheckpointTest, EachCheckpointIsTouchedFlashesAndEndsInItsFinalLook) {
  for (const CheckpointRow& c : kCheckpoints) {
    SCOPED_TRACE(c.n);
    LEVELPART = c.part;
    Level4Checkpoint = 0;
    SpriteCount = 0;
    View(c.x, c.y);
    Level4CheckRestart();
    EXPECT_EQ(Level4Checkpoint, c.n);
    EXPECT_EQ(CheckpointFlashTimer, 100);
    ExpectMarker(c, 3);
    for (int frame = 1; frame <= 99; ++frame) Level4FlashRestart();
    const int marker = FindSprite(1234);
    ASSERT_GE(marker, 0);
    EXPECT_EQ(SpriteRemoval[marker], -1);
    EXPECT_EQ(SpriteX[marker], 8 * c.col + 148);
    EXPECT_EQ(SpriteY[marker], 16 * c.row - 20);
    Level4FlashRestart();
    EXPECT_EQ(CheckpointFlashTimer, 0);
    EXPECT_NE(SpriteRemoval[marker], -1);
    const int t = c.tile + 20 * c.tile_row;
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(TileAt(c.col, c.row + i), t + 20 * i);
      EXPECT_EQ(TileAt(c.col + 1, c.row + i), t + 3 + 20 * i);
      EXPECT_EQ(TileAt(c.col + 2, c.row + i), t + 2 + 20 * i);
    }
    Level4FlashRestart();  // nothing more afterwards
    EXPECT_EQ(CheckpointFlashTimer, 0);
  }
}

TEST_F(Level4CheckpointTest, BoxesAreStrictAndOnlyOfTheCurrentPart) {
  struct Case {
    int part, x, y, reached;
  } cases[] = {
      {1, 951, 146, 1}, {1, 974, 169, 1}, {1, 950, 160, 0}, {1, 975, 160, 0},   {1, 960, 145, 0},  {1, 960, 170, 0},
      {2, 963, 160, 0}, {2, 195, 281, 7}, {3, 212, 300, 0}, {3, 2437, 641, 12}, {1, 4391, 141, 6}, {1, 4391, 140, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.part << " " << c.x << "," << c.y);
    LEVELPART = c.part;
    Level4Checkpoint = 0;
    CheckpointFlashTimer = 0;
    View(c.x, c.y);
    Level4CheckRestart();
    EXPECT_EQ(Level4Checkpoint, c.reached);
    EXPECT_EQ(CheckpointFlashTimer, c.reached ? 100 : 0);
  }
}

TEST_F(Level4CheckpointTest, ArrivalResetsTheOldMarkerOfThePartOnly) {
  const CheckpointRow& one = kCheckpoints[0];
  const CheckpointRow& two = kCheckpoints[1];
  LEVELPART = 1;
  View(one.x, one.y);
  Level4CheckRestart();
  ExpectMarker(one, 3);
  // Standing on in the same box changes nothing.
  CheckpointFlashTimer = 40;
  Level4CheckRestart();
  EXPECT_EQ(CheckpointFlashTimer, 40);
  View(two.x, two.y);
  Level4CheckRestart();
  EXPECT_EQ(Level4Checkpoint, 2);
  ExpectMarker(one, 1);
  ExpectMarker(two, 3);
  // Back to the older one: it is the checkpoint again.
  View(one.x, one.y);
  Level4CheckRestart();
  EXPECT_EQ(Level4Checkpoint, 1);
  ExpectMarker(two, 1);
  // A part-2 checkpoint leaves the part-1 marker alone.
  LEVELPART = 2;
  View(kCheckpoints[5].x, kCheckpoints[5].y);
  Level4CheckRestart();
  EXPECT_EQ(Level4Checkpoint, 7);
  ExpectMarker(one, 3);
}

}  // namespace
}  // namespace level4test
