// The rooms and devices the forest's script works itself: the found scroll,
// the key door, the teleporters and the lava room with its switch and bridge,
// the hint blocks, the extra spots, the sinking lift and the pit's lifts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "engine/extras.h"
#include "kept_state.h"
#include "levels_common/object_watch.h"
#include "map_sprite_reads.h"
#include "part1_fixture.h"
#include "platform/controls.h"

namespace level4test {
namespace {

using objecttest::Place;

// The scroll's pages: page 0 at once, each page at least 5 frames, fire
// turns it when the page timer has reached 1, else 300 frames of waiting;
// after a turn the box stays empty for 4 frames.
TEST_F(Level4Part1Test, TheScrollTurnsItsPagesByFireOrAfterThreeHundredFrames) {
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

TEST_F(Level4Part1Test, TheScrollWaitsWhileAZoneDragonflyLives) {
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
    ReapAndClearBlockQueue();
  }
  Frame();
  EXPECT_EQ(S(kScrollPage), 1);
}

TEST_F(Level4Part1Test, TheKeyDoorOpensOverFifteenFramesWithExtraSixteen) {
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

TEST_F(Level4Part1Test, ATeleporterWaitsForTheHeldFramesThenTakesTheHeroUp) {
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

TEST_F(Level4Part1Test, TheLavaSwitchNeedsFireAndOpensTheWallAndLaysTheBridge) {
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
TEST_F(Level4Part1Test, TheLavaRoomsTeleporterAndItsExtraAreGoneFromTheWestPart) {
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
TEST_F(Level4Part1Test, TheLavaRoomsTeleporterLoopsItsPicturesAndTakesTheHeroUp) {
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

TEST_F(Level4Part1Test, HintBlocksBlinkInTwentyFramesAndFallBackWhenTheyStop) {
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
TEST_F(Level4Part1Test, TheDoorHintBlinksOnlyWhileTheDoorIsShutAndTheMachineUnused) {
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

TEST_F(Level4Part1Test, ExtraSpotsFillInsideTheirRangeAndEmptyInTheBands) {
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

TEST_F(Level4Part1Test, TheSinkingLiftGoesDownOneLineAFrameUnderTheHero) {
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
TEST_F(Level4Part1Test, TheSinkingLiftFallsWithAFallingHeroPastLine357) {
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
TEST_F(Level4Part1Test, TheSinkingLiftStopsAfter104Lines) {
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

// The teleporter of the room under the crumbling rocks comes at (3905, 368)
// once the view is east of 3720.
TEST_F(Level4Part1Test, TheTeleporterUnderTheRocksComesEastOf3720) {
  View(3720, 300);
  Level4TeleporterRoom();
  ReapAndClearBlockQueue();
  EXPECT_FALSE(FirstAlive(75));
  View(3721, 300);
  Level4TeleporterRoom();
  ReapAndClearBlockQueue();
  EXPECT_EQ(At(75), (Place{3905, 368}));
}

using objecttest::Alive;
using objecttest::Place;
using objecttest::RunUntil;
using objecttest::Xof;
using objecttest::Yof;

void PitLiftsFrame() {
  Level4PitLifts();
  ReapAndClearBlockQueue();
}

// The four lifts of the pit that ride by themselves: two halves side by side
// at their bottom stops, resting there for their own number of frames and
// then rising a line a frame; gone at the pit's bands.
void PitLiftsRestThenRise() {
  struct Lift {
    int left, right, x, y, rest;
  };
  const Lift lifts[] = {
      {48, 49, 2860, 290, 50}, {50, 51, 2900, 280, 10}, {54, 55, 2980, 280, 30}, {56, 57, 3020, 290, 2}};
  Level4Test::View(2800, 200);
  PitLiftsFrame();
  for (const Lift& l : lifts) {
    EXPECT_EQ((Place{Xof(l.left), Yof(l.left)}), (Place{l.x, l.y})) << l.left;
    EXPECT_EQ((Place{Xof(l.right), Yof(l.right)}), (Place{l.x + 8, l.y})) << l.right;
  }
  std::vector<int> still(4, -1);
  for (int f = 1; f <= 60; ++f) {
    PitLiftsFrame();
    for (int i = 0; i < 4; ++i) {
      const Lift& l = lifts[i];
      if (still[i] >= 0) continue;
      if (Yof(l.left) == l.y) continue;
      still[i] = f;                               // frames at rest, the first included
      EXPECT_EQ(Yof(l.left), l.y - 1) << l.left;  // up, one line
      EXPECT_EQ(Yof(l.right), l.y - 1) << l.right;
    }
  }
  EXPECT_EQ(still, (std::vector<int>{50, 10, 30, 2}));
  // West of the pit all go; east of it, the two of the shorter zone first.
  Level4Test::View(2660, 200);
  PitLiftsFrame();
  for (const Lift& l : lifts) EXPECT_FALSE(Alive(l.left) || Alive(l.right)) << l.left;
  Level4Test::View(2800, 200);
  PitLiftsFrame();
  Level4Test::View(3010, 200);
  PitLiftsFrame();
  EXPECT_FALSE(Alive(48) || Alive(49) || Alive(50) || Alive(51));
  EXPECT_TRUE(Alive(54) && Alive(55) && Alive(56) && Alive(57));
}

// The lifts of the pit come only once the view is east of 2700 and go
// again in the band 2650..2699 west of it; at 2649 and at 2700 they stay as
// they are.
void PitLiftsComeEastOf2700AndGoInTheBandWestOfIt() {
  const int keys[] = {48, 49, 50, 51, 52, 53, 54, 55, 56, 57};
  auto alive = [&keys] {
    std::vector<int> out;
    for (int key : keys)
      if (Alive(key)) out.push_back(key);
    return out;
  };
  const std::vector<int> all(std::begin(keys), std::end(keys)), none;
  // Whether the lifts are out before the view moves to `to`, and after.
  const struct {
    bool before;
    int to;
    bool after;
  } steps[] = {{false, 2700, false}, {false, 2701, true}, {true, 2700, true},
               {true, 2699, false},  {true, 2650, false}, {true, 2649, true}};
  for (const auto& s : steps) {
    Level4Test::View(2680, 200);
    PitLiftsFrame();  // none left
    if (s.before) {
      Level4Test::View(2800, 200);
      PitLiftsFrame();
    }
    ASSERT_EQ(alive(), s.before ? all : none) << s.to;
    Level4Test::View(s.to, 200);
    PitLiftsFrame();
    EXPECT_EQ(alive(), s.after ? all : none) << s.before << " to " << s.to;
  }
}

void TeleporterRoomFrame() {
  Level4TeleporterRoom();
  ReapAndClearBlockQueue();
}
int PictureOf(int key) {
  const int e = FindSprite(key);
  for (int slot = 0; e >= 0 && slot <= 130; ++slot)
    if (SpriteImage[e] == ImageSlots[slot]) return slot;
  return -1;
}

// The teleporter room under the bridge: entering it takes runner row C
// away for good; its three bolts flash; the teleporter stands at (3905, 368)
// once the view is east of 3720, looping through its seven pictures 2
// frames each; extras 43 and 41 lie on its floor. Its bands take it all away.
void TeleporterRoomShowsItsTeleporterAndTakesRowCAway() {
  for (int i = 0; i < 5; ++i) S(kBridgeRockFirst + i) = 1;
  Level4Test::View(3700, 200);
  RowCFrame();
  ASSERT_TRUE(Alive(13) && Alive(141));
  Extra41Offered = 1;
  Level4Test::View(3720, 300);
  TeleporterRoomFrame();
  for (int key : {13, 14, 15, 141}) EXPECT_FALSE(Alive(key)) << key;
  EXPECT_FALSE(Alive(75));
  EXPECT_EQ((Place{Xof(9), Yof(9)}), (Place{3710, 374}));
  EXPECT_EQ((Place{Xof(10), Yof(10)}), (Place{3740, 374}));
  EXPECT_EQ((Place{Xof(11), Yof(11)}), (Place{3770, 374}));
  EXPECT_EQ(ExtraAt(43), (Place{3840, 381}));
  EXPECT_EQ(ExtraAt(41), (Place{3860, 381}));
  Level4Test::View(3721, 300);
  TeleporterRoomFrame();
  ASSERT_TRUE(Alive(75));
  EXPECT_EQ((Place{Xof(75), Yof(75)}), (Place{3905, 368}));
  std::vector<int> pictures{PictureOf(75)};
  for (int n = 0; n < 15; ++n) {
    TeleporterRoomFrame();
    pictures.push_back(PictureOf(75));
  }
  EXPECT_EQ(pictures, (std::vector<int>{43, 43, 44, 44, 45, 45, 46, 46, 47, 47, 48, 48, 49, 49, 43, 43}));
  Level4Test::View(3700, 200);  // back on the bridge: row C does not come again
  RowCFrame();
  EXPECT_FALSE(Alive(13));
  // The bands.
  for (const BandView& v : AcrossBands({{3671, 3694}, {4006, 4029}}, 300, {371, 379}, 3800)) {
    Level4Test::View(3800, 300);
    for (int n = 0; n < 2; ++n) TeleporterRoomFrame();
    ASSERT_TRUE(Alive(75));
    Level4Test::View(v.x, v.y);
    Level4TeleporterRoomLeave();
    ReapAndClearBlockQueue();
    EXPECT_EQ(Alive(75), !v.gone) << v.x << ' ' << v.y;
    EXPECT_EQ(Alive(9) && Alive(10) && Alive(11), !v.gone) << v.x << ' ' << v.y;
    EXPECT_EQ(ExtraAt(43) == (Place{-1, -1}), v.gone) << v.x << ' ' << v.y;
    EXPECT_EQ(ExtraAt(41) == (Place{-1, -1}), v.gone) << v.x << ' ' << v.y;
  }
}

const objecttest::ObjectRow kRows[] = {
    {"teleporter_room_shows_its_teleporter_bolts_and_extras_and_ends_runner_row_c",
     TeleporterRoomShowsItsTeleporterAndTakesRowCAway},
    {"pit_lifts_rest_50_10_30_and_2_frames_then_rise_a_line_a_frame", PitLiftsRestThenRise},
    {"pit_lifts_come_east_of_2700_and_go_in_the_band_2650_to_2699", PitLiftsComeEastOf2700AndGoInTheBandWestOfIt},
};

class Level4Part1RoomRows : public Level4Part1Test, public ::testing::WithParamInterface<objecttest::ObjectRow> {};

TEST_P(Level4Part1RoomRows, DoesWhatThePlayerSees) { GetParam().check(); }
INSTANTIATE_TEST_SUITE_P(Routines, Level4Part1RoomRows, ::testing::ValuesIn(kRows), objecttest::RowName);

void LavaRoomFrame() {
  Level4LavaRoom();
  ReapAndClearBlockQueue();
}

// The flashing posts of the teleporter room and of the lava room below it,
// as their rooms run them: each is made at its place in the room's first
// frame, goes dark and comes back on a clock of its own (the frames at which
// it is there or not change).
TEST_F(Level4Part1Test, TheRoomsPostsFlashEachOnItsOwnClock) {
  struct Post {
    int key;
    Place at;
    std::vector<int> changes;
  };
  struct Room {
    const char* name;
    void (*frame)();
    int view_x, view_y;
    Post posts[3];
  };
  const Room rooms[] = {
      {"teleporter room",
       TeleporterRoomFrame,
       3800,
       300,
       {{9, {3710, 374}, {1, 81, 132}}, {10, {3740, 374}, {1, 61, 122}}, {11, {3770, 374}, {1, 71, 122}}}},
      {"lava room",
       LavaRoomFrame,
       4100,
       700,
       {{12, {3710, 678}, {1, 81, 132}}, {66, {3740, 678}, {1, 61, 122}}, {67, {3770, 678}, {1, 71, 122}}}},
  };
  for (const Room& r : rooms) {
    SCOPED_TRACE(r.name);
    Level4Test::View(r.view_x, r.view_y);
    std::vector<int> changes[3];
    bool there[3] = {false, false, false};
    for (int f = 1; f <= 140; ++f) {
      r.frame();
      for (int i = 0; i < 3; ++i) {
        if (f == 1) {
          EXPECT_EQ(At(r.posts[i].key), r.posts[i].at) << r.posts[i].key;
        }
        if (FirstAlive(r.posts[i].key) == there[i]) continue;
        there[i] = !there[i];
        changes[i].push_back(f);
      }
    }
    for (int i = 0; i < 3; ++i) EXPECT_EQ(changes[i], r.posts[i].changes) << r.posts[i].key;
  }
}

}  // namespace
}  // namespace level4test
