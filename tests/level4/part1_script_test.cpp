// The part-1 script's own steps: the found scroll's paging, the key door,
// the teleporters, the lava switch, the hint blocks, the extra spots, the
// sinking lift, the approach to the arena and the zone order.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/extras.h"
#include "objects_fixture.h"
#include "platform/controls.h"

namespace level4test {
namespace {

class Level4ScriptTest : public Level4ScriptFixture {
 protected:
  // One frame of the script as the engine runs it, with the fire button.
  static constexpr int kFree = 777;  // a stick value the script never writes
  static void Frame(bool fire = false) {
    JoyFire1 = fire ? 0 : 1;
    JoyX = kFree;
    JoyY = kFree;
    Level4Part1();
    Reap();
  }
  static bool Held() { return JoyX == StickRightRest && JoyY == StickUpEdge; }
};

// The scroll's pages: page 0 at once, each page at least 5 frames, fire
// turns it when the page timer has reached 1, else 300 frames of waiting;
// after a turn the box stays empty for 4 frames.
TEST_F(Level4ScriptTest, TheScrollTurnsItsPagesByFireOrAfterThreeHundredFrames) {
  View(4300, 162);
  S(kScrollTaken) = 1;  // taken
  S(kScrollReadSlot) = 1;
  struct Step {
    int frames;  // frames to run
    bool fire;   // fire held in them
    int page;    // pages drawn after them
    int timer;   // page timer after them
  } steps[] = {
      {1, false, 1, 5},                       // page 0 in the first frame
      {4, true, 1, 1},                        // fire during the first 4 frames does not turn
      {1, true, 1, -4},                       // at timer 1 it turns at once: the box is cleared
      {3, false, 1, -1},                      // three more empty frames
      {1, false, 2, 5},                       // page 1 in the fifth
      {4, false, 2, 1},  {299, false, 2, 1},  // no fire: the 300th frame of waiting turns it
      {1, false, 2, -4}, {4, false, 3, 5},   {5, true, 3, -4}, {4, false, 4, 5},
      {5, true, 4, -4},  {4, false, 5, 5},   {5, true, 5, -4}, {3, false, 5, -1},
  };
  int n = 0;
  for (const Step& s : steps) {
    SCOPED_TRACE(n++);
    for (int f = 0; f < s.frames; ++f) {
      Frame(s.fire);
      ASSERT_TRUE(Held());
    }
    EXPECT_EQ(S(kScrollPage), s.page);
    EXPECT_EQ(S(kScrollPageTimer), s.timer);
  }
  // The fifth page went: the reading ends and frees the hero.
  Frame();
  EXPECT_EQ(S(kFoundScrollDone), 1);
  EXPECT_EQ(S(kScrollReadSlot), -1);
  EXPECT_EQ(S(kScrollPageTimer), -1);
  EXPECT_EQ(TalkFrames, 0);
  Frame();
  EXPECT_FALSE(Held());
}

TEST_F(Level4ScriptTest, TheScrollWaitsWhileAZoneDragonflyLives) {
  View(4300, 162);
  S(kScrollTaken) = 1;
  S(kScrollReadSlot) = 1;
  for (int key : {1025, 1031}) {
    SCOPED_TRACE(key);
    Sprite(key, 100, 900, 16, 16);  // far from every zone that would move it
    Frame();
    EXPECT_TRUE(Held());
    EXPECT_EQ(S(kScrollPage), 0);
    EXPECT_EQ(S(kScrollPageTimer), 0);
    KillSprite(key);
    Reap();
  }
  Frame();
  EXPECT_EQ(S(kScrollPage), 1);
}

TEST_F(Level4ScriptTest, TheKeyDoorOpensOverFifteenFramesWithExtraSixteen) {
  View(4351, 146);
  Frame();
  EXPECT_EQ(S(kKeyDoor), 0);  // no key: shut
  StoreExtra(16);
  const int score = Score;
  Frame();
  EXPECT_EQ(S(kKeyDoor), 1);
  EXPECT_EQ(ExtraNotCarried(16), 1);
  EXPECT_EQ(Score, score + 2000);
  View(4300, 146);  // the opening goes on away from the door
  // The door's column, rows 13..16, after each step; the cell below it
  // keeps what the map had.
  constexpr int kColumn = 536, kBelow = 17;
  const int below_sheet = SheetAt(kColumn, kBelow), below_tile = TileAt(kColumn, kBelow);
  struct Cell {
    int sheet, tile;
  };
  struct Stage {
    int frames, row;  // frames to the step; the row it opens
    Cell cells[4];    // rows 13..16 after it
  } stages[] = {
      {3, 13, {{1, 86}, {0, 24}, {0, 44}, {0, 44}}},
      {4, 14, {{1, 86}, {1, 106}, {0, 24}, {0, 44}}},
      {4, 15, {{1, 86}, {1, 106}, {1, 126}, {0, 24}}},
      {4, 16, {{1, 86}, {1, 106}, {1, 126}, {1, 144}}},
  };
  for (const Stage& s : stages) {
    SCOPED_TRACE(s.row);
    for (int f = 0; f < s.frames - 1; ++f) Frame();
    EXPECT_EQ(SheetAt(kColumn, s.row), 0);
    Frame();
    for (int row = 13; row <= 16; ++row) {
      SCOPED_TRACE(row);
      EXPECT_EQ(SheetAt(kColumn, row), s.cells[row - 13].sheet);
      EXPECT_EQ(TileAt(kColumn, row), s.cells[row - 13].tile);
    }
    EXPECT_EQ(SheetAt(kColumn, kBelow), below_sheet);
    EXPECT_EQ(TileAt(kColumn, kBelow), below_tile);
  }
  EXPECT_EQ(S(kKeyDoor), -1);
}

TEST_F(Level4ScriptTest, ATeleporterWaitsForTheHeldFramesThenTakesTheHeroUp) {
  View(3845, 300);  // the teleporter room, touching teleporter 75
  StartDelay = 5;   // a hold running: no teleport
  Frame();          // created
  ASSERT_TRUE(Has(75));
  EXPECT_EQ(S(kRowCOver), 1);
  StartDelay = -1;
  Frame();
  EXPECT_EQ(StartDelay, 0);  // the engine holds the controls first
  EXPECT_EQ(EdgeXAbsPos, 3845);
  StartDelay = -2;
  Frame();
  EXPECT_EQ(EdgeXAbsPos, 3871);
  EXPECT_NEAR(EdgeYAbsPos, 162, 8);  // the first frame at the ledge settles the view
  EXPECT_EQ(StartDelay, -1);
}

TEST_F(Level4ScriptTest, TheLavaSwitchNeedsFireAndOpensTheWallAndLaysTheBridge) {
  View(3740, 658);  // on the switch's ledge, touching it
  Frame();
  ASSERT_TRUE(Has(76));
  EXPECT_EQ(Y(76), 749);
  Frame();  // walking over it does nothing
  EXPECT_EQ(S(kLavaSwitchPressed), 0);
  EXPECT_FALSE(Has(77));
  Frame(true);
  EXPECT_EQ(S(kLavaSwitchPressed), 1);
  EXPECT_EQ(Y(76), 751);
  const int cells[4][2] = {{52, 21}, {53, 41}, {54, 2}, {55, 22}};
  for (const auto& c : cells) {
    EXPECT_EQ(SheetAt(460, c[0]), 1);
    EXPECT_EQ(TileAt(460, c[0]), c[1]);
  }
  Frame();
  for (int i = 0; i < 4; ++i) {
    ASSERT_TRUE(Has(77 + i));
    EXPECT_EQ(X(77 + i), 3790 + 8 * i);
    EXPECT_EQ(Y(77 + i), 857);
  }
  // Lava costs nothing once the switch is pressed; before, 1000 a frame.
  View(3980, 780);
  const int energy = Energy;
  S(kLavaSwitchPressed) = 0;
  Frame();
  EXPECT_LE(Energy, energy - 1000);
}

// The lava room's second teleporter stands at (4240, 848) with extra 43
// before it at (4200, 861); from the west part of the room, below y 370,
// both are taken away every frame, and they come back east of it.
TEST_F(Level4ScriptTest, TheLavaRoomsTeleporterAndItsExtraAreGoneFromTheWestPart) {
  struct Case {
    int x, y;
    bool shown;  // teleporter 86 and extra 43 there after the frame
  } cases[] = {
      {4100, 700, true}, {3964, 700, false}, {3965, 700, true}, {3700, 700, false}, {3601, 700, false},
      {4100, 700, true}, {3700, 371, false}, {4100, 700, true}, {3700, 370, true},  {3680, 380, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
    View(c.x, c.y);
    Frame();
    EXPECT_EQ(Has(86), c.shown);
    if (c.shown) {
      EXPECT_EQ(X(86), 4240);
      EXPECT_EQ(Y(86), 848);
    }
    EXPECT_EQ(PlacedExtraGone(43), c.shown ? 0 : 1);
  }
}

// The lava room's teleporter loops through the seven pictures of the first
// one, 2 frames each, and touching it takes the hero up to the same ledge.
TEST_F(Level4ScriptTest, TheLavaRoomsTeleporterLoopsItsPicturesAndTakesTheHeroUp) {
  S(kLavaSwitchPressed) = 1;
  View(4100, 700);
  Frame();  // made
  ASSERT_TRUE(Has(86));
  std::vector<int> pictures;
  for (int n = 0; n < 16; ++n) {
    int shown = -1;
    for (int slot = 43; slot <= 49; ++slot)
      if (SpriteImage[FindSprite(86)] == ImageSlots[slot]) shown = slot;
    pictures.push_back(shown);
    Frame();
  }
  EXPECT_EQ(pictures, (std::vector<int>{43, 43, 44, 44, 45, 45, 46, 46, 47, 47, 48, 48, 49, 49, 43, 43}));
  View(4180, 780);  // touching it
  Frame();
  EXPECT_EQ(EdgeXAbsPos, 3871);
  EXPECT_NEAR(EdgeYAbsPos, 162, 8);
  // The picture of the ledge, scrolled with the view as the frame settles.
  EXPECT_EQ(PageBase - 108 * (EdgeYAbsPos - 162), 18360);
  EXPECT_EQ(HorByteOffset, 1872);
  EXPECT_EQ(HeroAbsX, -282);
}

TEST_F(Level4ScriptTest, HintBlocksBlinkInTwentyFramesAndFallBackWhenTheyStop) {
  View(3400, 162);
  std::vector<int> changes;
  int last = TileAt(434, 17);
  for (int f = 1; f <= 40; ++f) {
    Frame();
    if (TileAt(434, 17) != last) changes.push_back(f);
    last = TileAt(434, 17);
  }
  EXPECT_EQ(changes, (std::vector<int>{10, 20, 30, 40}));
  for (int f = 0; f < 12; ++f) Frame();  // counter 12: the hint shows
  EXPECT_EQ(SheetAt(434, 17), 2);
  StoreExtra(41);  // carrying the sphere stops it
  Frame();
  EXPECT_EQ(SheetAt(434, 17), 1);
  EXPECT_EQ(TileAt(434, 17), 144);
  EXPECT_EQ(S(kSphereHintCounter), 0);
}

// The hint block over the key door (529, 14) blinks only with the view in
// 4201..4499 while the door is shut, the sphere is neither carried nor used
// and the lift machine has not run; else its cell keeps block (1, 168).
TEST_F(Level4ScriptTest, TheDoorHintBlinksOnlyWhileTheDoorIsShutAndTheMachineUnused) {
  struct Case {
    const char* name;
    int x;
    Slot slot;  // set to `value` for the case
    int value;
    bool blinks;
  } cases[] = {
      {"shut", 4300, kKeyDoor, 0, true},
      {"west end", 4201, kKeyDoor, 0, true},
      {"east end", 4499, kKeyDoor, 0, true},
      {"west of it", 4200, kKeyDoor, 0, false},
      {"east of it", 4500, kKeyDoor, 0, false},
      {"door open", 4300, kKeyDoor, -1, false},
      {"sphere used", 4300, kLiftSwitchSlot, 1, false},
      {"machine running", 4300, kMachineFrames, 1, false},
      {"back from the cave", 4300, kBackFromCave, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    S(kKeyDoor) = S(kLiftSwitchSlot) = S(kMachineFrames) = S(kBackFromCave) = S(kDoorHintCounter) = 0;
    ReplaceBlock(529, 14, 1, 168);
    S(c.slot) = c.value;
    View(c.x, 162);
    for (int f = 0; f < 9; ++f) Frame();
    EXPECT_EQ(SheetAt(529, 14) * 1000 + TileAt(529, 14), 1168);
    Frame();
    EXPECT_EQ(SheetAt(529, 14) * 1000 + TileAt(529, 14), c.blinks ? 2002 : 1168);
  }
  // Carrying the sphere stops it too; a shown hint goes back at once.
  S(kBackFromCave) = 0;
  for (int f = 0; f < 10; ++f) Frame();
  ASSERT_EQ(SheetAt(529, 14) * 1000 + TileAt(529, 14), 2002);
  StoreExtra(41);
  Frame();
  EXPECT_EQ(SheetAt(529, 14) * 1000 + TileAt(529, 14), 1168);
  EXPECT_EQ(S(kDoorHintCounter), 0);
}

TEST_F(Level4ScriptTest, ExtraSpotsFillInsideTheirRangeAndEmptyInTheBands) {
  struct Case {
    int x, kind;
    bool placed;
  } cases[] = {{351, 43, true}, {649, 43, true}, {346, 43, false}, {1770, 21, true}, {2200, 33, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x);
    View(c.x, 162);
    Frame();
    EXPECT_EQ(PlacedExtraGone(c.kind), c.placed ? 0 : 1);
    View(c.x < 1000 ? 652 : c.x < 2000 ? 1902 : 2402, 162);  // a band
    Frame();
    EXPECT_EQ(PlacedExtraGone(c.kind), 1);
  }
  View(4800, 162);
  S(kArenaEntered) = 1;  // the arena was entered: no more extra at 4987
  Frame();
  EXPECT_EQ(PlacedExtraGone(43), 1);
  S(kArenaEntered) = 0;
  Frame();
  EXPECT_EQ(PlacedExtraGone(43), 0);
}

TEST_F(Level4ScriptTest, TheSinkingLiftGoesDownOneLineAFrameUnderTheHero) {
  View(2710, 162);
  Frame();  // held still at the start
  ASSERT_TRUE(Has(52));
  const int top = Y(52);
  EXPECT_EQ(top, 278);
  EXPECT_EQ(S(kSinkingLiftSteps), 1);
  for (int f = 0; f < 10; ++f) {
    View(2870, Y(52) - 108);  // standing on it
    Frame();
  }
  EXPECT_EQ(Y(52), top + 10);
  EXPECT_EQ(Y(53), top + 10);
  EXPECT_EQ(S(kSinkingLiftSteps), 11);
  View(2900, 170);  // stepped off: it stays
  Frame();
  EXPECT_EQ(Y(52), top + 10);
}

// While the hero falls into the pit the sinking lift falls with him, both
// halves 4 lines a frame, until it has passed line 357.
TEST_F(Level4ScriptTest, TheSinkingLiftFallsWithAFallingHeroPastLine357) {
  View(2710, 162);
  Frame();  // held still at 278
  S(kFallFramesSlot) = 1;
  std::vector<int> left, right;
  for (int f = 0; f < 22; ++f) {
    Frame();
    left.push_back(Y(52));
    right.push_back(Y(53));
  }
  std::vector<int> want;
  for (int f = 1; f <= 22; ++f) want.push_back(278 + 4 * std::min(f, 20));
  EXPECT_EQ(left, want);
  EXPECT_EQ(right, want);
}

// Ridden all the way, the lift goes down a line a frame, both halves
// together, for 104 frames and then stays where it is under the hero.
TEST_F(Level4ScriptTest, TheSinkingLiftStopsAfter104Lines) {
  View(2710, 162);
  Frame();  // held still at 278
  std::vector<int> left, right;
  for (int f = 0; f < 120; ++f) {
    View(2875, Y(52) - 108);  // standing on it
    Frame();
    left.push_back(Y(52));
    right.push_back(Y(53));
  }
  std::vector<int> want;
  for (int f = 1; f <= 120; ++f) want.push_back(278 + std::min(f, 104));
  EXPECT_EQ(left, want);
  EXPECT_EQ(right, want);
}

TEST_F(Level4ScriptTest, PastTheBeetlesTheHeroRunsRightOnHisOwnTillTheArenaLocks) {
  View(4980, 162);
  Frame();
  EXPECT_EQ(JoyX, StickRightFull);
  EXPECT_EQ(JoyY, StickUpEdge);
  SpriteViewLive = 0;
  Frame();
  EXPECT_EQ(JoyX, kFree);
  SpriteViewLive = 1;
}

// The mushroom's last spore ends the frame's script: the zones after it
// (here the scroll's hold) do not run.
TEST_F(Level4ScriptTest, TheMushroomsLastSporeEndsTheFrame) {
  View(2400, 162);
  S(kScrollReadSlot) = 1;
  S(kSporesFlying) = 1;
  S(kMushroomHits) = 6;  // more than 5 hits, no spore left
  Frame();
  EXPECT_EQ(S(kMushroomDone), 1);
  EXPECT_FALSE(Held());
  Frame();
  EXPECT_TRUE(Held());
}

TEST_F(Level4ScriptTest, FreeBoltsTakeTheirPhaseOffsetsOnceAndChainedOnesNone) {
  View(200, 162);
  V(kLightningFormationVar) = 0;
  Frame();
  EXPECT_EQ(S(kLightningSet), 1);
  // 130, 170, 180, 160, 190, each counted on by its bolt's first frame;
  // bolt 1039 runs only in the chain, so its clock stays.
  const int clocks[5] = {131, 171, 180, 161, 191};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(S(kLightningClockFirst + i), clocks[i]) << i;
  // Chained: the lead starts at once and no offsets are given.
  for (int i = 441; i <= 447; ++i) ScriptSlots[i] = 0;
  for (int key = 1037; key <= 1041; ++key) KillSprite(key);
  Reap();
  V(kLightningFormationVar) = 1;
  Frame();
  EXPECT_EQ(S(kLightningSet), 0);
  EXPECT_TRUE(Has(1037));
  EXPECT_FALSE(Has(1038));
}

}  // namespace
}  // namespace level4test
