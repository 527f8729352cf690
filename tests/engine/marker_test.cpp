// The checkpoint marker, the end of a protection and the talk timers.
#include "engine/blocks.h"
#include "engine/energy_score.h"
#include "engine/marker_angel.h"
#include "rules_fixture.h"

namespace rulestest {
namespace {

class MarkerTest : public RulesTest {
 protected:
  void SetUp() override {
    RulesTest::SetUp();
    // A 40 x 20 block map in the arena.
    BlockMap.width = 40;
    BlockMap.height = 20;
    BlockMap.plane_bytes = 800;
    BlockMap.sheet_plane = MegaAlloc(800);
    BlockMap.tile_plane = MegaAlloc(800);
    std::memset(BlockMap.sheet_plane, 0, 800);
    std::memset(BlockMap.tile_plane, 0, 800);
    EdgeXAbsPos = 200;
    EdgeYAbsPos = 100;
  }
  // The marker's block, and the sheets of its upper and lower row of cells.
  static constexpr int kColumn = 10, kRow = 5, kUpperSheet = 1, kLowerSheet = 2;
  void Marker() {
    DrawCheckpointMarker(kColumn, kRow, kUpperSheet, 11, kUpperSheet, 12, kUpperSheet, 13, kLowerSheet, 21, kLowerSheet,
                         22, kLowerSheet, 23);
  }
  int Cell(int column, int row) { return BlockMap.tile_plane[(row - 1) * 40 + column - 1]; }
};

TEST_F(MarkerTest, MarkerIsPlacedOnceAndThenAnimates) {
  Marker();
  EXPECT_EQ(BlockReplaceCount, 6);
  EXPECT_EQ(Cell(kColumn, kRow), 11);
  EXPECT_EQ(Cell(kColumn + 2, kRow), 13);
  EXPECT_EQ(Cell(kColumn, kRow + 1), 21);
  EXPECT_EQ(Cell(kColumn + 2, kRow + 1), 23);
  EXPECT_EQ(BlockMap.sheet_plane[kRow * 40 + kColumn], kLowerSheet);  // the lower row's middle cell
  const int s = FindSprite(1234);
  ASSERT_GE(s, 0);
  EXPECT_EQ(SpriteX[s], 8 * kColumn + 148);
  EXPECT_EQ(SpriteY[s], 16 * kRow - 20);
  EXPECT_EQ(SpriteWidth[s], 48);
  EXPECT_EQ(SpriteHeight[s], 48);
  EXPECT_EQ(SpriteImage[s], CommonTable[kCommonCheckpoint]);
  EXPECT_EQ(MarkerNew, 0);

  std::string frames;
  for (int call = 0; call < 9; ++call) {
    Marker();
    frames += char('0' + (SpriteImage[s] - CommonTable[kCommonCheckpoint] == 0   ? 0
                          : SpriteImage[s] == CommonTable[kCommonCheckpoint + 1] ? 1
                                                                                 : 2));
  }
  EXPECT_EQ(frames, "001112220");
  EXPECT_EQ(BlockReplaceCount, 6);
  EXPECT_EQ(SpriteCount, 1);

  // A restart emptied the sprite table: the next call places it again.
  SpriteCount = 0;
  ClearBlockQueue();
  Marker();
  EXPECT_EQ(BlockReplaceCount, 6);
  EXPECT_GE(FindSprite(1234), 0);
}

TEST_F(MarkerTest, RestartProtectionBlinksAndEndsWithoutAnAngel) {
  ProtectionEnded = 0;
  ProtectionTimer = 250;
  AngelAbsent = 1;
  Energy = 5000;
  std::string blink;
  int frames = 0;
  while (ProtectionEnded == 0 && frames < 300) {
    ChangeEnergy(-100);
    UpdateAngelSprite();
    if (frames < 6) blink += char('0' + HeroBlinkPhase);
    ++frames;
  }
  EXPECT_EQ(frames, 248);
  EXPECT_EQ(blink, "120120");
  EXPECT_EQ(Energy, 5000);  // every loss of the protected frames ignored
  EXPECT_EQ(AngelAbsent, 1);
  EXPECT_EQ(HeroBlinkPhase, 0);
  EXPECT_EQ(FindSprite(1235), -1);
  ChangeEnergy(-100);
  EXPECT_EQ(Energy, 4900);
  UpdateAngelSprite();
  EXPECT_EQ(HeroBlinkPhase, 0);
}

TEST_F(MarkerTest, GuardianAngelCirclesThenFliesOffUpAndRight) {
  ProtectionEnded = 0;
  AngelAbsent = 0;
  ProtectionTimer = 500;
  AngelFrame = 1;
  CameraLead = 10;
  std::vector<int> angel_frames;
  int frames = 0;
  while (ProtectionEnded == 0 && frames < 600) {
    UpdateAngelSprite();
    if (frames < 21) angel_frames.push_back(AngelFrame);
    ++frames;
  }
  EXPECT_EQ(frames, 498);
  EXPECT_EQ(angel_frames[0], 2);
  EXPECT_EQ(angel_frames[17], 19);
  EXPECT_EQ(angel_frames[18], 0);
  EXPECT_EQ(AngelAbsent, 1);
  EXPECT_EQ(AngelFrame, 1);
  const int s = FindSprite(1235);
  ASSERT_GE(s, 0);
  EXPECT_EQ(SpriteX[s], 200 + 63 + 5);
  EXPECT_EQ(SpriteY[s], 100 + 38);
  EXPECT_EQ(SpriteImage[s], CommonTable[kCommonAngel + 1]);

  UpdateAngelSprite();
  EXPECT_EQ(SpriteY[s], 136);
  EXPECT_EQ(SpriteFineX[s], 1);
  EXPECT_EQ(SpriteImage[s], CommonTable[kCommonAngel + 2 / 4]);
  int flight = 1;
  while (SpriteRemoval[s] == -1 && flight < 200) {
    UpdateAngelSprite();
    ++flight;
  }
  EXPECT_LT(SpriteY[s], 100 - 16 - 64);
  EXPECT_EQ(SpriteRemoval[s], 0);
  EXPECT_EQ(AngelFrame, 1);
}

TEST_F(MarkerTest, TalkTimers) {
  std::string answers;
  for (int call = 0; call < 6; ++call) answers += char('0' + TalkTimer(3));
  EXPECT_EQ(answers, "110110");
  for (int call = 0; call < 4; ++call) EXPECT_EQ(TalkTimer(1), 0);
  int calls = 1;
  while (TalkTimer300() == 1) ++calls;
  EXPECT_EQ(calls, 300);
  EXPECT_EQ(TalkFrames, 0);
}

}  // namespace
}  // namespace rulestest
