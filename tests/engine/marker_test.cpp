// The checkpoint marker, the end of a protection and the talk timers.
#include "blank_map_fixture.h"
#include "engine/blocks.h"
#include "engine/energy_score.h"
#include "engine/marker_angel.h"

namespace rulestest {
namespace {

// Places the view edge at x 200, y 100. The angel sprite's expected position is built on these:
// 200 + 63 + 5 and 100 + 38.
class MarkerTest : public BlankMapTest {
 protected:
  void SetUp() override {
    BlankMapTest::SetUp();
    EdgeXAbsPos = 200;
    EdgeYAbsPos = 100;
  }
  // Draws a 3 by 2 marker at column 10, row 5: blocks 11..13 on the top row and 21..23 on the
  // bottom row.
  void Marker() {
    const MarkerCells cells = {.top = {{1, 11}, {1, 12}, {1, 13}}, .bottom = {{2, 21}, {2, 22}, {2, 23}}};
    DrawCheckpointMarker(10, 5, cells);
  }
  // Cell gives a pair; only its second part, the block, is compared.
  int Block(int column, int row) { return Cell(column, row).second; }
};

TEST_F(MarkerTest, MarkerIsPlacedOnceAndThenAnimates) {
  Marker();
  // The first call queues six replacements, one per marker cell, and creates sprite 1234.
  EXPECT_EQ(BlockReplaceCount, 6);
  EXPECT_EQ(Block(10, 5), 11);
  EXPECT_EQ(Block(12, 5), 13);
  EXPECT_EQ(Block(10, 6), 21);
  EXPECT_EQ(Block(12, 6), 23);
  EXPECT_EQ(BlockMap.sheet_plane[5 * 40 + 10], 2);
  const int s = FindSprite(1234);
  ASSERT_GE(s, 0);
  // 8 * 10 + 148 = 228 and 16 * 5 - 20 = 60: sprite x and y derived from column 10 and row 5.
  EXPECT_EQ(SpriteX[s], 8 * 10 + 148);
  EXPECT_EQ(SpriteY[s], 16 * 5 - 20);
  EXPECT_EQ(SpriteWidth[s], 48);
  EXPECT_EQ(SpriteHeight[s], 48);
  EXPECT_EQ(SpriteImage[s], CommonTable[kCommonCheckpoint]);
  EXPECT_EQ(MarkerNew, 0);

  std::string frames;
  // Nine further calls give the image digits 0,0,1,1,1,2,2,2,0. Each image except the very first
  // is held for three calls, and the ninth call wraps back to image 0.
  for (int call = 0; call < 9; ++call) {
    Marker();
    frames += char('0' + (SpriteImage[s] - CommonTable[kCommonCheckpoint] == 0   ? 0
                          : SpriteImage[s] == CommonTable[kCommonCheckpoint + 1] ? 1
                                                                                 : 2));
  }
  EXPECT_EQ(frames, "001112220");
  // The animating calls neither queue more blocks nor add a sprite.
  EXPECT_EQ(BlockReplaceCount, 6);
  EXPECT_EQ(SpriteCount, 1);

  // A restart emptied the sprite table: the next call places it again.
  SpriteCount = 0;
  // The queue is emptied as well, so seeing six entries again proves the blocks were queued anew.
  ClearBlockQueue();
  Marker();
  EXPECT_EQ(BlockReplaceCount, 6);
  EXPECT_GE(FindSprite(1234), 0);
}

// A 250-frame protection without an angel ends after 248 loop frames. HeroBlinkPhase cycles 1, 2,
// 0, and every energy loss meanwhile is ignored. Once the protection has ended, the same loss of
// 100 takes energy to 4900.
TEST_F(MarkerTest, RestartProtectionBlinksAndEndsWithoutAnAngel) {
  ProtectionEnded = 0;
  ProtectionTimer = 250;
  AngelAbsent = 1;
  Energy = 5000;
  std::string blink;
  int frames = 0;
  // The cap of 300 frames keeps a protection that never ends from hanging the test.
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

// With a 500-frame protection the angel frame counts 2..19 and wraps to 0, and the protection ends
// after 498 frames. The angel then climbs from y 138 to 136 on its first flight call.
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
  // 2 / 4 is integer division, so this expects the base angel image itself.
  EXPECT_EQ(SpriteImage[s], CommonTable[kCommonAngel + 2 / 4]);
  int flight = 1;
  // Flies until the sprite is marked for removal; the cap of 200 calls keeps a flight that never
  // ends from hanging.
  while (SpriteRemoval[s] == -1 && flight < 200) {
    UpdateAngelSprite();
    ++flight;
  }
  // The angel must end above 100 - 16 - 64 = 20 before its removal is set.
  EXPECT_LT(SpriteY[s], 100 - 16 - 64);
  EXPECT_EQ(SpriteRemoval[s], 0);
  EXPECT_EQ(AngelFrame, 1);
}

TEST_F(MarkerTest, TalkTimers) {
  std::string answers;
  // TalkTimer(3) answers 1, 1, 0 in a repeating cycle, while TalkTimer(1) answers 0 on every call.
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
