// Level 1's timeline objects: the worm, the flickering hazards, the dwarf's
// hop and the bee's wings and hover.
#include <cstdint>
#include <set>
#include <vector>

#include "engine/sprites.h"
#include "level1_fixture.h"
#include "platform/arena.h"
#include "platform/common_data.h"
#include "platform/loaders.h"

namespace level1test {
namespace {

// The level's slots this file's calls count in.
constexpr Slot kHazardSlot = kFlickerRowBFirst;
// The aliases only rename level slots so that each test below names the slot whose count it resets
// and reads.
constexpr Slot kSputterSlot = kFlickerRowA1;
constexpr Slot kHopCounterSlot = kDwarfHopCounter;
constexpr Slot kHopDirectionSlot = kDwarfHopDirection;
constexpr Slot kFlapSlot = kBeeFlap;

using Timelines = Level1ObjectTest;

// Worm is called at the touch point each frame, so once out it touches the hero. With delay 5 it
// appears on frame 5, first hurts on frame 6 for 100 energy, and is gone on frame 73.
TEST_F(Timelines, WormRisesBitesAndSinksOnItsTimelineWithTestArguments) {
  View(300, 600);
  const int key = 4000, delay = 5;
  const Slot slot = kVillageWormFirst;
  int created = 0, first_hurt = 0, gone = 0;
  // There are 68 phases because the worm is present from frame 5 through frame 72. Each phase is
  // the slot's count less the delay, and records which of image slots 18..26 the worm showed.
  std::vector<int> image_by_phase(68, -1);
  for (int frame = 1; frame <= 80 && gone == 0; ++frame) {
    const int before = Energy;
    Worm(TouchX(), TouchY(), slot, delay, key);
    if (created == 0 && Present(key)) created = frame;
    if (first_hurt == 0 && Energy < before) {
      first_hurt = frame;
      EXPECT_EQ(before - Energy, 100);
    }
    if (created != 0 && !Present(key)) gone = frame;
    const int e = S(slot) - delay;
    if (Present(key) && e >= 0 && e < 68)
      for (int s = 18; s <= 26; ++s)
        if (SpriteImage[FindSprite(key)] == ImageSlots[s]) image_by_phase[e] = s;
  }
  EXPECT_EQ(created, 5);
  EXPECT_EQ(first_hurt, 6);
  EXPECT_EQ(gone, 73);
  // After its cycle the slot rests at -20, the wait the next test counts through.
  EXPECT_EQ(S(slot), -20);
  struct Case {
    int phase, slot;
  } cases[] = {{0, 18},  {3, 18},  {4, 19},  {27, 24}, {28, 22}, {31, 22}, {32, 25}, {35, 25},
               {36, 26}, {43, 26}, {44, 22}, {47, 22}, {48, 22}, {52, 21}, {64, 18}, {67, 18}};
  for (const Case& c : cases) EXPECT_EQ(image_by_phase[c.phase], c.slot) << "phase " << c.phase;
}

// The counter advances only while the view edge lies left of x - 36 and below y 500. Once past the
// delay (count 10 with delay 5), the worm counts wherever the view is.
TEST_F(Timelines, WormWaitsAgainAfterACycleAndCountsOnlyInViewWithTestArguments) {
  View(300, 600);
  const int key = 4000, x = 700;
  const Slot slot = kVillageWormFirst;
  struct Case {
    const char* name;
    int counter, edge_x, edge_y;
    int counter_after;
  } cases[] = {
      {"InView", 3, x - 37, 501, 4},
      {"TooFarRight", 3, x - 36, 501, 3},
      {"TooHigh", 3, x - 37, 500, 3},
      {"AfterACycle", -20, x - 100, 400, -20},
      {"OutFinishesAnywhere", 10, x + 500, 0, 11},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SpriteCount = 0;
    // A count above the delay means the worm is already out, so its sprite must exist for Worm to
    // find it.
    if (c.counter > 5) CreateSprite(ImageSlots[18], nullptr, key, 32, 32, x, 749, 1);
    S(slot) = c.counter;
    EdgeXAbsPos = c.edge_x;
    EdgeYAbsPos = c.edge_y;
    Worm(x, 749, slot, 5, key);
    EXPECT_EQ(S(slot), c.counter_after);
  }
  // From -20 the next worm comes out after delay + 20 counted frames.
  SpriteCount = 0;
  EdgeXAbsPos = x - 100;
  EdgeYAbsPos = 600;
  S(slot) = -20;
  int frames = 0;
  while (!Present(key) && frames < 100) {
    Worm(x, 749, slot, 5, key);
    ++frames;
  }
  EXPECT_EQ(frames, 25);
  EXPECT_EQ(SpriteLayer[FindSprite(key)], 0);
  EXPECT_EQ(SpriteTargetable[FindSprite(key)], 1);
}

// The counts of one cycle at which the hazard shows.
std::set<int> LitCounts(Timelines& t, bool sputter, int on, int off, Slot slot) {
  // One cycle is on + off calls. A call counts as lit when the sprite exists and is not marked for
  // removal, that is, when SpriteRemoval is -1. Reap then removes the marked sprites so the next
  // call starts from the tables a frame leaves.
  std::set<int> lit;
  for (int n = 1; n <= on + off; ++n) {
    // Both hazard calls take off before on, the reverse of LitCounts' own order.
    if (sputter) FlickerHazardSingleSputter(4200, 500, 700, off, on, slot);
    else FlickerHazardSingle(4200, 500, 700, off, on, slot);
    const int e = FindSprite(4200);
    if (e >= 0 && SpriteRemoval[e] == -1) lit.insert(n);
    Reap();
  }
  (void)t;
  return lit;
}

TEST_F(Timelines, HazardsShowOnTheirCountsAndStartOverWithTestArguments) {
  View(300, 600);
  std::set<int> sputter;
  // The sputtering hazard with on 75 shows in short bursts up to count 28, and then steadily from
  // 38 to 74.
  for (int n : {1, 2, 11, 12, 13, 19, 20, 21, 26, 27, 28}) sputter.insert(n);
  for (int n = 38; n <= 74; ++n) sputter.insert(n);
  std::set<int> plain;
  // A plain hazard shows on counts 1..on-1, so 74 of the 75 on counts. The 20 off counts are dark.
  for (int n = 1; n <= 74; ++n) plain.insert(n);
  std::set<int> short_plain = {1, 2, 3};
  struct Case {
    const char* name;
    bool sputter;
    int on, off;
    std::set<int> lit;
  } cases[] = {
      {"Sputter75", true, 75, 20, sputter},
      {"Plain75", false, 75, 20, plain},
      {"Plain4", false, 4, 6, short_plain},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    S(kHazardSlot) = 0;
    SpriteCount = 0;
    EXPECT_EQ(LitCounts(*this, c.sputter, c.on, c.off, kHazardSlot), c.lit);
    // The last count of the cycle resets the slot to 0, so the second pass must give the same set.
    EXPECT_EQ(S(kHazardSlot), 0);  // the last count resets the slot
    EXPECT_EQ(LitCounts(*this, c.sputter, c.on, c.off, kHazardSlot),
              c.lit);  // and the cycle repeats
  }
}

TEST_F(Timelines, HazardSpritesTakeTheirPlaceAndImagesWithTestArguments) {
  View(300, 600);
  // The lower sprite is placed 22 lines under the upper, the height each sprite gets. The upper
  // one has fine x 2 and width 16, and is not targetable.
  FlickerHazard(4201, 4202, 500, 600, 622, 10, 30, kFlickerRowA2);
  ASSERT_TRUE(Present(4201));
  ASSERT_TRUE(Present(4202));
  const int a = FindSprite(4201), b = FindSprite(4202);
  EXPECT_EQ(SpriteY[a], 600);
  EXPECT_EQ(SpriteY[b], 622);
  EXPECT_EQ(SpriteFineX[a], 2);
  EXPECT_EQ(SpriteWidth[a], 16);
  EXPECT_EQ(SpriteHeight[a], 22);
  EXPECT_EQ(SpriteTargetable[a], 0);
  EXPECT_EQ(SpriteLayer[a], 1);
  // Every third frame the next image: the upper from BL-1, the lower from BL-2.
  FlickerHazard(4201, 4202, 500, 600, 622, 10, 30, kFlickerRowA2);
  FlickerHazard(4201, 4202, 500, 600, 622, 10, 30, kFlickerRowA2);
  EXPECT_EQ(SpriteImage[a], ImageSlots[68]);
  EXPECT_EQ(SpriteImage[b], ImageSlots[69]);
}

TEST_F(Timelines, AHazardPairHurtsOncePerFrameWithTestArguments) {
  View(300, 600);
  // Here far means 200 lines below the touch point, out of reach. In the Neither case the second
  // sprite sits a further 22 below.
  const int far = TouchY() + 200;
  struct Case {
    const char* name;
    int y1, y2, loss;
  } cases[] = {
      {"UpperOnly", TouchY(), far, 30},
      {"LowerOnly", far, TouchY(), 30},
      {"Both", TouchY(), TouchY() + 4, 30},
      {"Neither", far, far + 22, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SpriteCount = 0;
    S(kSputterSlot) = 0;
    Energy = 1000;
    // Each call is one frame. Whether one sprite or both touch, a frame costs 30, and a second
    // frame costs 30 again.
    FlickerHazardSputter(4203, 4204, TouchX(), c.y1, c.y2, 10, 75, kSputterSlot);
    EXPECT_EQ(1000 - Energy, c.loss);
    FlickerHazardSputter(4203, 4204, TouchX(), c.y1, c.y2, 10, 75, kSputterSlot);
    EXPECT_EQ(1000 - Energy, 2 * c.loss);
  }
}

TEST_F(Timelines, DwarfHopsEndHigherByFourLinesAHeightStepWithTestArguments) {
  View(300, 600);
  struct Case {
    int height, dx;
    int pixels;  // a frame's step: leftward steps below 4 count their remainder twice
  } cases[] = {{4, -2, -4}, {9, -3, -6}, {19, 3, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.height);
    SpriteCount = 0;
    S(kHopCounterSlot) = S(kHopDirectionSlot) = 0;
    CreateSprite(ImageSlots[33], nullptr, 4100, 32, 32, 600, 748, 0);
    // Horizontal position is measured as 2 * SpriteX + SpriteFineX so that the fine step counts.
    const int x0 = 2 * SpriteX[0] + SpriteFineX[0];
    int calls = 0;
    // The hop ends when the direction slot becomes -1. Take height 4 and dx -2: that is 8 calls,
    // the end y is 748 - 16 = 732, and the measure moves -4 * 8 = -32.
    while (S(kHopDirectionSlot) != -1 && calls < 100) {
      DwarfHop(4100, c.height, kHopCounterSlot, kHopDirectionSlot, c.dx);
      ++calls;
      if (calls == c.height + 5) {
        EXPECT_EQ(SpriteY[0], 748 - 4 * c.height);
      }
    }
    EXPECT_EQ(calls, c.height + 6);
    EXPECT_EQ(SpriteY[0], 748 - 4 * c.height);
    EXPECT_EQ(2 * SpriteX[0] + SpriteFineX[0] - x0, c.pixels * (c.height + 4));
    EXPECT_EQ(SpriteImage[0], ImageSlots[34]);
  }
  // No dwarf: the slots stay.
  SpriteCount = 0;
  // With no dwarf sprite, DwarfHop leaves the counter at 3.
  S(kHopCounterSlot) = 3;
  S(kHopDirectionSlot) = 0;
  DwarfHop(4100, 4, kHopCounterSlot, kHopDirectionSlot, 2);
  EXPECT_EQ(S(kHopCounterSlot), 3);
}

// A bee and its wing of the test's own keys.
TEST_F(Timelines, BeeWingsFollowTheBeeStateWithTestArguments) {
  View(300, 600);
  struct Case {
    int state, calls, a_slot, b_slot;
  } cases[] = {
      {0, 4, 75, 78}, {0, 8, 76, 79}, {0, 12, 74, 77}, {3, 4, 75, 78}, {1, 4, 81, 84}, {2, 8, 82, 85}, {5, 12, 80, 83},
  };
  // States 0 and 3 give images 74..79, while states 1, 2 and 5 give 80..85. The image steps after
  // 4, 8 and 12 calls, and the flap slot wraps at 12, so 12 calls leave it at 0.
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.state << " " << c.calls);
    SpriteCount = 0;
    S(kFlapSlot) = 0;
    S(kBeeState) = c.state;
    // The wing's second image points at this byte, so the test can see that BeeFlap leaves it
    // alone.
    std::uint8_t marker = 0;
    CreateSprite(nullptr, nullptr, 4266, 32, 32, 900, 935, 1);
    CreateSprite(nullptr, &marker, 4267, 16, 32, 916, 935, 1);
    for (int i = 0; i < c.calls; ++i) BeeFlap(4266, 4267, kFlapSlot);
    EXPECT_EQ(SpriteImage[0], ImageSlots[c.a_slot]);
    // The bee's second image comes from the second table, kImageSlotsPerTable slots on.
    EXPECT_EQ(SpriteImage2[0], ImageSlots[c.a_slot + kImageSlotsPerTable]);
    EXPECT_EQ(SpriteImage[1], ImageSlots[c.b_slot]);
    EXPECT_EQ(SpriteImage2[1], &marker);  // the wing's second image stays
    EXPECT_EQ(S(kFlapSlot), c.calls % 12);
  }
}

// The hover counter runs 0..34 and wraps at 35, so call 35 reads entry 0. The bee's y is 935 plus
// the entry read as a signed byte, and the wing takes the same y.
TEST_F(Timelines, BeeHoversOnTheSineTable) {
  View(300, 600);
  const std::uint8_t* sine = ImageSlots[189];
  ASSERT_NE(sine, nullptr);
  // With no bee sprite, BeeHover leaves the counter at 0.
  BeeHover();  // no bee: nothing counts
  EXPECT_EQ(S(kBeeHover), 0);
  CreateSprite(nullptr, nullptr, 4049, 32, 32, 900, 0, 1);
  CreateSprite(nullptr, nullptr, 4050, 16, 32, 916, 0, 1);
  for (int call = 1; call <= 36; ++call) {
    BeeHover();
    const int index = call % 35;
    EXPECT_EQ(S(kBeeHover), index);
    EXPECT_EQ(SpriteY[0], 935 + static_cast<std::int8_t>(sine[index])) << call;
    EXPECT_EQ(SpriteY[1], SpriteY[0]);
  }
}

// A SIN-4 file shorter than the 35 entries: past its end the bee rests at
// the hover line instead of reading the memory behind the block.
TEST_F(Timelines, BeeHoverPastAShortSineTableRestsAtTheHoverLine) {
  View(300, 600);
  std::uint8_t* table = HeapBlockAlloc(10);
  ASSERT_NE(table, nullptr);
  // The entries are -1..-10 as signed bytes.
  for (int i = 0; i < 10; ++i) table[i] = static_cast<std::uint8_t>(-(i + 1));
  std::uint8_t* kept = ImageSlots[189];
  ImageSlots[189] = table;
  CreateSprite(nullptr, nullptr, 4049, 32, 32, 900, 0, 1);
  CreateSprite(nullptr, nullptr, 4050, 16, 32, 916, 0, 1);
  for (int call = 1; call <= 34; ++call) {
    BeeHover();
    // Call 3 reads entry 3, which is -4, so y is 931. From call 10 the index passes the 10-byte
    // block and the bee stays at 935.
    EXPECT_EQ(SpriteY[0], call < 10 ? 935 - (call + 1) : 935) << call;
  }
  // The level's table is put back before the block is freed, so later reads of slot 189 find it.
  ImageSlots[189] = kept;
  FreeHeapBlock(table);
}

}  // namespace
}  // namespace level1test
