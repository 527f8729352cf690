// Level 1's drops, stones and breaking blocks.
#include <algorithm>
#include <functional>
#include <vector>

#include "engine/sprites.h"
#include "level1_fixture.h"
#include "platform/common_data.h"
#include "platform/loaders.h"

namespace level1test {
namespace {

// The level's slots this file's calls count in.
constexpr Slot kDropSlot = kDropFirst;
constexpr Slot kStoneSlot = kStone;
constexpr Slot kBounceSlot = kStoneBounces;
// A tumbling stone of the tests' own, beside the level's (4040).
constexpr int kTestStone = 4265;

using Falling = Level1ObjectTest;

// One cycle of a drop as the counts show it.
struct DropCycle {
  int lowest_y = 0;      // where the drop stops falling
  int first_splash = 0;  // first and last count showing the splash image
  int last_splash = 0;
  int removed = 0;       // the count at which it goes
  int formed_again = 0;  // the frame of the next drop
};

TEST_F(Falling, DropsFallSplashAndFormAgainWithTestArguments) {
  View(300, 100);
  struct Case {
    const char* name;
    std::function<void()> step;
    int edge_y, key;
    Slot slot;
    int start_y, splash_slot;
    DropCycle cycle;
  } cases[] = {
      {"Drop", [] { FallingDrop(kDropSlot, 75, 600, 4300); }, 244, 4300, kDropSlot, 250, 28, {332, 43, 46, 47, 77}},
      {"Lower",
       [] { FallingDropLower(kDropSlot, 70, 600, 4300); },
       644,
       4300,
       kDropSlot,
       560,
       28,
       {660, 52, 53, 54, 72}},
      {"At",
       [] { FallingDropAt(kDropSlot, 30, 600, 400, 10, 4300); },
       900,
       4300,
       kDropSlot,
       400,
       28,
       {416, 10, 11, 12, 32}},
      {"Big",
       [] { BigFallingDrop(kDropSlot, 60, 600, 4300, 40); },
       501,
       4300,
       kDropSlot,
       698,
       32,
       {774, 40, 44, 45, 62}},
      {"BigAt",
       [] { BigFallingDropAt(kDropSlot, 60, 600, 4300, 40, 300); },
       201,
       4300,
       kDropSlot,
       300,
       32,
       {376, 40, 44, 45, 62}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SpriteCount = 0;
    S(c.slot) = 0;
    EdgeYAbsPos = c.edge_y;
    DropCycle seen;
    for (int frame = 1; frame <= 200 && seen.formed_again == 0; ++frame) {
      const bool before = Present(c.key);
      c.step();
      const int n = S(c.slot);
      if (frame == 1) {
        EXPECT_EQ(n, 1);
        EXPECT_EQ(Y(c.key), c.start_y);
      }
      if (frame > 1 && !before && Present(c.key)) seen.formed_again = frame;
      if (seen.formed_again == 0 && Present(c.key) && !Shows(c.key, c.splash_slot)) seen.lowest_y = Y(c.key);
      if (Shows(c.key, c.splash_slot)) {
        if (seen.first_splash == 0) seen.first_splash = n;
        seen.last_splash = n;
      }
      if (before && !Present(c.key) && seen.removed == 0) seen.removed = n;
      Reap();
    }
    EXPECT_EQ(seen.lowest_y, c.cycle.lowest_y);
    EXPECT_EQ(seen.first_splash, c.cycle.first_splash);
    EXPECT_EQ(seen.last_splash, c.cycle.last_splash);
    EXPECT_EQ(seen.removed, c.cycle.removed);
    EXPECT_EQ(seen.formed_again, c.cycle.formed_again);
  }
}

TEST_F(Falling, DropsStayOutsideTheirViewAndAShotDropWaitsForThePeriodWithTestArguments) {
  View(300, 100);
  struct Case {
    const char* name;
    std::function<void()> step;
    int edge_y;
  } idle[] = {
      {"DropLow", [] { FallingDrop(kDropSlot, 75, 600, 4300); }, 245},
      {"LowerLow", [] { FallingDropLower(kDropSlot, 75, 600, 4300); }, 645},
      {"BigHigh", [] { BigFallingDrop(kDropSlot, 60, 600, 4300, 40); }, 500},
      {"BigAtHigh", [] { BigFallingDropAt(kDropSlot, 60, 600, 4300, 40, 300); }, 200},
  };
  for (const Case& c : idle) {
    SCOPED_TRACE(c.name);
    EdgeYAbsPos = c.edge_y;
    c.step();
    EXPECT_FALSE(Present(4300));
    EXPECT_EQ(S(kDropSlot), 0);
  }
  EdgeYAbsPos = 100;
  for (int frame = 1; frame <= 20; ++frame) FallingDrop(kDropSlot, 75, 600, 4300);
  RemoveSpriteAt(FindSprite(4300));  // shot down
  int frame = 20;
  while (!Present(4300) && frame < 200) {
    FallingDrop(kDropSlot, 75, 600, 4300);
    ++frame;
  }
  EXPECT_EQ(frame, 77);
}

TEST_F(Falling, DropsHurtOnTouchWithTestArguments) {
  View(300, 100);
  EdgeYAbsPos = 100;
  CreateSprite(ImageSlots[27], nullptr, 4300, 16, 16, EdgeXAbsPos + 66, EdgeYAbsPos + 90, 0);
  S(kDropSlot) = 5;
  FallingDrop(kDropSlot, 75, 600, 4300);
  EXPECT_EQ(Energy, 100000 - 80);
}

// dx of each bounce of a tumbling stone, in x units, and what the bounces
// do to y.
TEST_F(Falling, TumblingStonesBounceEightTimesThenShatterWithTestArguments) {
  View(300, 100);
  struct Case {
    int parity;
    std::vector<int> dx;
  } cases[] = {
      {0, {2, -2, 2, -2, 2, -2, 2, -2}},
      {1, {-2, 2, -2, 2, -2, 2, 2, -2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.parity);
    SpriteCount = 0;
    CreateSprite(ImageSlots[45], ImageSlots[45 + kImageSlotsPerTable], kTestStone, 32, 32, 600, 300, 1);
    S(kStoneSlot) = 1;
    S(kBounceSlot) = 0;
    std::vector<int> dx(8, 0);
    std::vector<int> frames(9, 0);
    int falling_y = 0;
    std::vector<int> landings, tops;
    for (int frame = 0; frame < 1000 && Present(kTestStone); ++frame) {
      const int b = S(kBounceSlot);
      const int x = SpriteX[FindSprite(kTestStone)];
      const int y = Y(kTestStone);
      TumblingStones(kTestStone, kStoneSlot, kBounceSlot, c.parity);
      if (!Present(kTestStone)) break;
      if (S(kStoneSlot) == 52) falling_y = Y(kTestStone);
      if (S(kStoneSlot) == 53) landings.push_back(y);
      if (S(kStoneSlot) == 58 && b < 8) tops.push_back(Y(kTestStone));
      if (b < 8) {
        frames[b] += 1;
        const int step = SpriteX[FindSprite(kTestStone)] - x;
        if (step != 0) dx[b] = step;
      } else {
        frames[8] += 1;
      }
    }
    EXPECT_EQ(falling_y, 300 + 3 * 51);
    EXPECT_EQ(dx, c.dx);
    EXPECT_EQ(S(kBounceSlot), 8);
    EXPECT_FALSE(Present(kTestStone));
    EXPECT_EQ(frames[0], 51 + 18);        // falls at counts 2..52, bounces at 53..70
    EXPECT_EQ(frames[1], 16);             // 54..69, count 53 ran with the end of the last
    EXPECT_EQ(frames[7], frames[1] - 2);  // the last bounce skips counts 66 and 67
    // Every bounce rises 16 lines; the first falls 41, the next six 36, the last 28.
    ASSERT_EQ(landings.size(), 9u);
    ASSERT_EQ(tops.size(), 8u);
    const int falls[] = {41, 36, 36, 36, 36, 36, 36, 28};
    for (int k = 0; k < 8; ++k) {
      EXPECT_EQ(landings[k] - tops[k], 16) << k;
      EXPECT_EQ(landings[k + 1] - tops[k], falls[k]) << k;
    }
  }
}

TEST_F(Falling, TheStoneSpinsThroughItsFourImagesWithTestArguments) {
  View(300, 100);
  CreateSprite(ImageSlots[45], nullptr, kTestStone, 32, 32, 600, 300, 1);
  S(kStoneSlot) = 1;
  const int expected[] = {45, 45, 46, 46, 46, 47, 47, 47, 48, 48, 48, 45, 45};
  for (int call = 1; call <= 13; ++call) {
    TumblingStones(kTestStone, kStoneSlot, kBounceSlot, 0);
    EXPECT_EQ(SpriteImage[FindSprite(kTestStone)], ImageSlots[expected[call - 1]]) << call;
    EXPECT_EQ(SpriteImage2[FindSprite(kTestStone)], ImageSlots[expected[call - 1] + kImageSlotsPerTable]);
  }
}

// The father throws his stone from his hand (1114, 224) on the frame his
// timeline reaches 172: it climbs 82 lines, is 24 below the hand at count
// 73, shatters and leaves, and his script is idle again.
TEST_F(Falling, TheFathersThrownStoneFliesAnArcFromHisHandAndShatters) {
  Level1BabyDone = 1;
  MaxEnergy = Energy = 1000000;
  S(kFatherTimeline) = 168;
  const auto frame = [] {
    View(1000, 100);
    Level1BabyAndFather();
    Reap();
  };
  frame();
  ASSERT_TRUE(Present(129));
  EXPECT_EQ(X(129), 1114 - 2);  // made at the hand and moved in the same frame
  int top = 224, y73 = 0, frames = 0;
  while (Present(129) && frames < 200) {
    top = std::min(top, Y(129));
    if (S(kFatherStoneThrown) == 73) y73 = Y(129);
    frame();
    ++frames;
  }
  EXPECT_EQ(top, 224 - 82);
  EXPECT_EQ(y73, 224 + 24);
  EXPECT_GT(S(kFatherStoneThrown), 74);
  frame();  // the stone is gone: idle again
  EXPECT_EQ(S(kFatherStoneThrown), 0);
}

// The side area's creature throws its stone from its hand (334, 299) on
// the frame its timeline reaches 172: after its flight the stone is 82
// lines lower, then lands 32 lower after each of eleven arcs, shatters,
// and the creature throws again only 349 frames later.
TEST_F(Falling, TheCreaturesBouncingStoneArcsElevenTimesFromItsHandAndRearmsLate) {
  LEVELPART = 2;
  UseMapOf(2);
  MaxEnergy = Energy = 1000000;
  S(kCreatureTimeline) = 168;
  const auto frame = [] {
    View(200, 300);
    Level1Part2();
    Reap();
  };
  frame();
  ASSERT_TRUE(Present(129));
  ASSERT_EQ(S(kCreatureStone), 2);  // made at count 1 and moved in the same frame
  std::vector<int> landings;        // y at the start of each arc
  int after_flight = 0, frames = 0;
  while (Present(129) && frames < 1000) {
    const int n = S(kCreatureStone);
    if (n == 77) after_flight = Y(129);
    if (n >= 109 && n <= 429 && (n - 78) % 32 == 31) landings.push_back(Y(129));
    frame();
    ++frames;
  }
  EXPECT_EQ(after_flight, 299 + 82);
  ASSERT_EQ(landings.size(), 11u);
  for (std::size_t i = 0; i < landings.size(); ++i) EXPECT_EQ(landings[i], 299 + 82 + 32 * int(i + 1));
  EXPECT_EQ(S(kStoneRearm), 350);
  int waited = 0;
  while (S(kCreatureStone) > 0 && waited < 1000) {
    frame();
    ++waited;
  }
  EXPECT_EQ(waited, 349);
  EXPECT_EQ(S(kStoneRearm), 0);
}

TEST_F(Falling, BreakingBlocksCrumbleWhenTheViewStandsOnThemWithTestArguments) {
  View(300, 100);
  const int tx = 1000, ty = 700;
  struct Case {
    int edge_x, edge_y;
    bool triggers;
  } cases[] = {
      {tx - 3, ty, false},  {tx - 2, ty, true},  {tx + 14, ty + 4, true},
      {tx + 15, ty, false}, {tx, ty - 1, false}, {tx, ty + 5, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.edge_x - tx << " " << c.edge_y - ty);
    SpriteCount = 0;
    S(kBreakingBlockA) = 0;
    EdgeXAbsPos = c.edge_x;
    EdgeYAbsPos = c.edge_y;
    BreakingBlocks(4166, 900, 760, tx, ty, kBreakingBlockA);
    EXPECT_TRUE(Present(4166));
    EXPECT_EQ(S(kBreakingBlockA), c.triggers ? 2 : 0);
  }
  // The crumbling: images at counts 2, 8 and 14, gone at 20 for good.
  SpriteCount = 0;
  S(kBreakingBlockA) = 0;
  EdgeXAbsPos = tx;
  EdgeYAbsPos = ty;
  struct Stage {
    int count, image, y;
  } stages[] = {{2, 186, 760}, {7, 186, 760}, {8, 187, 762}, {14, 188, 765}, {19, 188, 765}};
  int count = 0;
  for (const Stage& s : stages) {
    while (count < s.count) {
      BreakingBlocks(4166, 900, 760, tx, ty, kBreakingBlockA);
      count = S(kBreakingBlockA);
    }
    EXPECT_EQ(SpriteImage[FindSprite(4166)], ImageSlots[s.image]) << s.count;
    EXPECT_EQ(SpriteImage2[FindSprite(4166)], ImageSlots[s.image + kImageSlotsPerTable]);
    EXPECT_EQ(Y(4166), s.y);
  }
  BreakingBlocks(4166, 900, 760, tx, ty, kBreakingBlockA);
  EXPECT_FALSE(Present(4166));
  EXPECT_EQ(S(kBreakingBlockA), -1);
  Reap();
  BreakingBlocks(4166, 900, 760, tx, ty, kBreakingBlockA);
  EXPECT_EQ(FindSprite(4166), -1);
}

}  // namespace
}  // namespace level1test
