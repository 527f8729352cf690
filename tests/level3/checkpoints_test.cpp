// Level 3's checkpoints: arrival, the flash and the final look of each of
// the ten markers on the generated map.
#include "level3_fixture.h"

namespace level3test {
namespace {

// The marker sprite the level shows while a checkpoint flashes.
constexpr int kMarkerKey = 1234;

// Art adds t + 20 * r to tile 20 * i of set 2 plus column offset k, so checkpoint 1's idle middle
// cell (k 1, i 0) is tile 5 + 40 + 1 = 46.
struct Checkpoint {
  int n;
  int x_low, x_high, y_low, y_high;  // bounds excluded
  int column, row, t, r;
};
// The entries run in order of n, so kCheckpoints[i] is checkpoint i + 1; the later tests pick
// three, five and seven this way.
constexpr Checkpoint kCheckpoints[] = {
    {1, 1683, 1712, 1360, 1385, 201, 91, 5, 2}, {2, 699, 729, 1110, 1130, 78, 75, 9, 2},
    {3, 1908, 1939, 820, 840, 229, 57, 13, 2},  {4, 2450, 2484, 800, 840, 297, 57, 4, 8},
    {5, 2149, 2179, 590, 615, 259, 43, 5, 5},   {6, 2989, 3020, 1330, 1350, 364, 89, 0, 8},
    {7, 3989, 4018, 1330, 1350, 489, 89, 9, 5}, {8, 3879, 3906, 710, 730, 475, 50, 13, 5},
    {9, 3639, 3666, 1050, 1080, 445, 72, 8, 8}, {10, 3060, 3091, 1050, 1080, 373, 72, 12, 8},
};

class CheckpointTest : public Level3MapTest {
 protected:
  // Integer midpoints land strictly inside both open ranges: checkpoint 1 gives (1697, 1372).
  static void Inside(const Checkpoint& c) { View((c.x_low + c.x_high) / 2, (c.y_low + c.y_high) / 2); }
  // The tile of the marker art at row i of column offset k (0 = b).
  static std::pair<int, int> Art(const Checkpoint& c, int k, int i) { return {2, c.t + 20 * c.r + k + 20 * i}; }
};

TEST_F(CheckpointTest, ArrivalFlashAndFinalLookOfEveryMarker) {
  for (const Checkpoint& c : kCheckpoints) {
    SCOPED_TRACE(c.n);
    // Emptying the block queue and freeing every mix channel lets the sound and tile checks see
    // only this checkpoint's arrival.
    ClearBlockQueue();
    for (int i = 1; i <= kMixChannelCount; ++i) MixChannels[i].sampleId = -1;
    // The idle look stands in the map.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Cell(c.column + 1, c.row + i), Art(c, 1, i));

    Inside(c);
    Level3CheckRestart();
    EXPECT_EQ(Level3Checkpoint, c.n);
    EXPECT_EQ(CheckpointFlashTimer, 100);
    EXPECT_NE(SampleChannel(13), -1);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Cell(c.column + 1, c.row + i), Art(c, 3, i));
    // Only checkpoint 4 also sets cell (298, 58) to tile 187 of set 2; for the others the cell is
    // compared with itself, so that check always passes.
    EXPECT_EQ(Cell(298, 58), c.n == 4 ? std::make_pair(2, 187) : Cell(298, 58));

    // 99 flash frames with the marker sprite, the 100th ends it.
    for (int frame = 1; frame <= 99; ++frame) {
      // Each frame lowers the timer by one, and Reap clears killed sprites so FirstAlive sees the
      // marker's real state.
      Level3FlashRestart();
      objecttest::Reap();
      ASSERT_EQ(CheckpointFlashTimer, 100 - frame);
      ASSERT_TRUE(FirstAlive(kMarkerKey)) << frame;
    }
    // The 100th frame brings the timer to 0, removes the marker and draws the final look: art 0, 3
    // and 2 in the three columns.
    Level3FlashRestart();
    EXPECT_EQ(CheckpointFlashTimer, 0);
    EXPECT_FALSE(FirstAlive(kMarkerKey));
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(Cell(c.column, c.row + i), Art(c, 0, i));
      EXPECT_EQ(Cell(c.column + 1, c.row + i), Art(c, 3, i));
      EXPECT_EQ(Cell(c.column + 2, c.row + i), Art(c, 2, i));
    }
    // Later frames leave everything as it is.
    const int queued = BlockReplaceCount;
    Level3FlashRestart();
    EXPECT_EQ(BlockReplaceCount, queued);
    objecttest::Reap();
  }
}

TEST_F(CheckpointTest, TheRectanglesAreOpen) {
  for (const Checkpoint& c : kCheckpoints) {
    SCOPED_TRACE(c.n);
    const int mx = (c.x_low + c.x_high) / 2, my = (c.y_low + c.y_high) / 2;
    // Points on each edge's midpoint lie outside the open box and must not select a checkpoint.
    const int outside[][2] = {{c.x_low, my}, {c.x_high, my}, {mx, c.y_low}, {mx, c.y_high}};
    for (const auto& o : outside) {
      View(o[0], o[1]);
      Level3CheckRestart();
      EXPECT_EQ(Level3Checkpoint, 0) << o[0] << "," << o[1];
    }
    // A point one step inside a corner must still select it.
    View(c.x_low + 1, c.y_high - 1);
    Level3CheckRestart();
    EXPECT_EQ(Level3Checkpoint, c.n);
    // Clearing the checkpoint lets the next entry count as a new arrival.
    Level3Checkpoint = 0;
  }
}

TEST_F(CheckpointTest, StandingInTheCurrentOneDoesNothingGoingBackTakesAnEarlierOne) {
  const Checkpoint& three = kCheckpoints[2];
  const Checkpoint& five = kCheckpoints[4];
  Inside(five);
  Level3CheckRestart();
  // Thirty flash frames take the timer from 100 to 70, and checking again inside five does not
  // restart it.
  for (int i = 0; i < 30; ++i) Level3FlashRestart();
  Level3CheckRestart();  // still inside five
  EXPECT_EQ(CheckpointFlashTimer, 70);

  // An earlier checkpoint is still taken, and five's middle column returns to its idle art.
  Inside(three);
  Level3CheckRestart();
  EXPECT_EQ(Level3Checkpoint, 3);
  EXPECT_EQ(CheckpointFlashTimer, 100);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(Cell(five.column + 1, five.row + i), Art(five, 1, i));  // back to idle
    EXPECT_EQ(Cell(three.column + 1, three.row + i), Art(three, 3, i));
  }
}

TEST_F(CheckpointTest, CheckpointSixPutsTheLevelImagesBackUnlessTheRatIsBeaten) {
  FormationOverride = 0;
  LoadLevel3();
  for (int beaten : {0, 1}) {
    SCOPED_TRACE(beaten);
    // The slot-58 image is recorded before the rat set loads, so the branches below can tell
    // whether checkpoint 6 swapped it.
    std::uint8_t* const level_image = ImageSlots[58];
    LoadRatSet();
    RatSetLoaded = 1;
    RatBossDefeated = beaten;
    Level3Checkpoint = 0;
    Inside(kCheckpoints[5]);
    Level3CheckRestart();
    EXPECT_EQ(Level3Checkpoint, 6);
    if (beaten) {
      EXPECT_NE(ImageSlots[58], level_image);
      EXPECT_NE(MegaMark, -1);
      EXPECT_EQ(RatSetLoaded, 1);
      // This resets the rat set so the next pass starts from the same state.
      RestoreRatSet();
    } else {
      EXPECT_EQ(ImageSlots[58], level_image);
      EXPECT_EQ(MegaMark, -1);
      EXPECT_EQ(RatSetLoaded, 0);
    }
  }
}

TEST_F(CheckpointTest, AfterARestartTheFirstFlashDrawsTheFinalLook) {
  const Checkpoint& seven = kCheckpoints[6];
  Level3Checkpoint = 7;
  LEVELPART = 2;
  RestartLevel3(0, 0);
  ClearBlockQueue();
  Level3FlashRestart();
  EXPECT_EQ(CheckpointFlashTimer, 0);
  EXPECT_EQ(Cell(seven.column, seven.row), Art(seven, 0, 0));
  // Nine replacements are the three columns times three rows of the final look.
  EXPECT_EQ(BlockReplaceCount, 9);

  // With no checkpoint the marker sprite still goes, nothing is drawn.
  Level3Checkpoint = 0;
  // With the timer at 2 and no checkpoint, the first frame keeps the marker (timer 1) and the
  // second removes it; neither frame draws blocks.
  CheckpointFlashTimer = 2;
  CreateSprite(nullptr, nullptr, kMarkerKey, 16, 16, 0, 0, 0);
  ClearBlockQueue();
  Level3FlashRestart();
  EXPECT_EQ(BlockReplaceCount, 0);
  EXPECT_TRUE(FirstAlive(kMarkerKey));
  Level3FlashRestart();
  EXPECT_EQ(BlockReplaceCount, 0);
  EXPECT_FALSE(FirstAlive(kMarkerKey));
}

}  // namespace
}  // namespace level3test
