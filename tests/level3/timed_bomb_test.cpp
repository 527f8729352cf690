// The timed bomb: blinking fuse, burst, fragment flight.
#include <functional>
#include <string>

#include "engine/energy_score.h"
#include "level3_fixture.h"
#include "levels_common/object_watch.h"
#include "part3_fixture.h"

namespace level3test {

namespace {

class BombTest : public Level3Test {
 protected:
  void SetUp() override {
    Level3Test::SetUp();
    ImageSlots[219] = rulestest::Image(16, 16, 30);
    // As the use of extra 34 puts it down.
    BombFuse = 120;
    BombX = 400;
    BombY = 1200;
    ShowBomb();
  }
  // One frame: the bomb, then the renderer's removal of killed sprites.
  static void Frame() {
    RunBomb();
    for (int e = SpriteCount - 1; e >= 0; --e)
      if (SpriteRemoval[e] != -1) RemoveSpriteAt(e);
  }
};

TEST_F(BombTest, FuseBlinkBurstAndFlight) {
  ASSERT_TRUE(FirstAlive(6135));
  EXPECT_EQ(SpriteX[FindSprite(6135)], 400);
  EXPECT_EQ(SpriteY[FindSprite(6135)], 1200);
  // The fuse values after each frame's step at which the bomb is shown.
  std::string seen;
  std::string expected;
  const int switches[] = {105, 92, 80, 73, 65, 60, 55, 50, 45, 40, 35, 30, 25, 22, 18, 15, 12, 10, 8, 6, 5, 3};
  bool shown = true;
  for (int fuse = 119; fuse >= 1; --fuse) {
    for (std::size_t i = 0; i < std::size(switches); ++i)
      if (switches[i] == fuse) shown = i % 2 == 1;
    expected += shown ? '#' : '.';
    Frame();
    ASSERT_EQ(BombFuse, fuse);
    seen += FirstAlive(6135) ? '#' : '.';
  }
  EXPECT_EQ(seen, expected);
  EXPECT_EQ(seen.substr(0, 14), std::string(14, '#'));  // 119 .. 106
  EXPECT_EQ(seen[14], '.');                             // 105

  // The burst: nine fragments around the bomb, its sound, the bomb gone.
  for (int i = 1; i <= kMixChannelCount; ++i) MixChannels[i].sampleId = -1;
  Frame();
  EXPECT_EQ(BombFuse, 1009);
  EXPECT_FALSE(FirstAlive(6135));
  EXPECT_NE(SampleChannel(30), -1);
  const int at[9][2] = {{-6, -4}, {-5, -10}, {-4, -16}, {-2, -22}, {0, -28}, {2, -22}, {4, -16}, {5, -10}, {6, -4}};
  for (int k = 0; k < 9; ++k) {
    const int e = FindSprite(247 + k);
    ASSERT_GE(e, 0) << k;
    EXPECT_EQ(SpriteX[e], 400 + at[k][0]) << k;
    EXPECT_EQ(SpriteY[e], 1200 + at[k][1]) << k;
  }

  // One frame of flight: each fragment by its direction, two pixels and two
  // lines at a time.
  auto pixel_x = [](int key) {
    const int e = FindSprite(key);
    return 2 * SpriteX[e] + SpriteFineX[e];
  };
  int px[9], py[9];
  for (int k = 0; k < 9; ++k) {
    px[k] = pixel_x(247 + k);
    py[k] = SpriteY[FindSprite(247 + k)];
  }
  Frame();
  const int step[9][2] = {{-2, 0}, {-2, -2}, {-2, -2}, {-2, -2}, {0, -2}, {2, -2}, {2, -2}, {2, -2}, {2, 0}};
  for (int k = 0; k < 9; ++k) {
    EXPECT_EQ(pixel_x(247 + k) - px[k], step[k][0]) << k;
    EXPECT_EQ(SpriteY[FindSprite(247 + k)] - py[k], step[k][1]) << k;
  }
  // A fragment whose explosion ended is skipped; the flight lasts 21 frames.
  KillSprite(250);
  int frames = 1;
  while (BombFuse > 0) {
    Frame();
    ++frames;
    ASSERT_LE(frames, 30);
  }
  EXPECT_EQ(frames, 21);
  EXPECT_EQ(BombFuse, -1);
  // With no bomb nothing happens.
  const int count = SpriteCount;
  Frame();
  EXPECT_EQ(BombFuse, -1);
  EXPECT_EQ(SpriteCount, count);
}

TEST_F(BombTest, TheEmptyFlightOfAnotherRoutineEndsAfterTwentyFrames) {
  BombFuse = 1010;
  int frames = 0;
  while (BombFuse > 0 && frames < 30) {
    Frame();
    ++frames;
  }
  EXPECT_EQ(frames, 20);
  EXPECT_EQ(BombFuse, -1);
}

TEST_F(BombTest, TheContactPhaseCostsEnergyOncePerFrameThenFlies) {
  rulestest::PlaceLevel3StartView();
  Energy = 5000;
  BombFuse = 1000;
  // Two fragments on the hero, one far away.
  CreateSprite(rulestest::Image(16, 16, 81), nullptr, 247, 16, 16, EdgeXAbsPos + 64, EdgeYAbsPos + 90, 0);
  CreateSprite(rulestest::Image(16, 16, 81), nullptr, 248, 16, 16, EdgeXAbsPos + 64, EdgeYAbsPos + 90, 0);
  CreateSprite(rulestest::Image(16, 16, 81), nullptr, 249, 16, 16, EdgeXAbsPos + 400, EdgeYAbsPos, 0);
  for (int frame = 1; frame <= 9; ++frame) {
    Frame();
    EXPECT_EQ(BombFuse, 1000 + frame);
  }
  EXPECT_EQ(Energy, 5000 - 9 * 250);
  Frame();
  EXPECT_EQ(BombFuse, 1010);
  EXPECT_EQ(Energy, 5000 - 9 * 250);
}

}  // namespace

// The timed bomb in every part of the level, as each part's own script runs
// it: put down, it burns 119 frames and on the next bursts into its nine
// fragments.
namespace {

class BombInEveryPart : public EndRoomTest {
 protected:
  void SetUp() override {
    EndRoomTest::SetUp();
    ImageSlots[219] = rulestest::Image(16, 16, 30);
  }
};

int Fragments() {
  int n = 0;
  for (int key = 247; key <= 255; ++key) n += objecttest::CountAlive(key);
  return n;
}

TEST_F(BombInEveryPart, ItBurstsOnTheHundredAndTwentiethFrameOfItsPartsScript) {
  const struct {
    int part;
    std::function<void()> script;
  } parts[] = {{1, Level3Part1}, {2, Level3Part2}, {3, Level3Part3}};
  for (const auto& p : parts) {
    SCOPED_TRACE(p.part);
    SpriteCount = 0;
    LEVELPART = p.part;
    HeroAway();
    // As the use of extra 34 puts it down.
    BombFuse = 120;
    BombX = 160;
    BombY = 190;
    ShowBomb();
    const auto frame = [&p] {
      Energy = 5000;
      HeroAlive = 1;
      p.script();
      ClearBlockQueue();
      objecttest::Reap();
    };
    for (int n = 1; n <= 119; ++n) {
      frame();
      ASSERT_EQ(Fragments(), 0) << "frame " << n;
    }
    frame();
    EXPECT_EQ(Fragments(), 9);
    EXPECT_FALSE(objecttest::Alive(6135));
  }
}

}  // namespace

}  // namespace level3test
