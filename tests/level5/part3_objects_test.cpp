// The third part's crushers, patrolling piranhas and their hunter, the gauge
// column, the colour fade and the hopping extras, on a sprite fixture.
#include <algorithm>
#include <array>
#include <vector>

#include "engine/enemy_bar.h"
#include "engine/extras.h"
#include "level5/level5_fixture.h"
#include "levels/level5/level5_private.h"
#include "levels_common/object_watch.h"
#include "platform/palette.h"

namespace level5test {
namespace {

// The slots these tests give their objects: those of a like object of the
// level.
constexpr Slot kHopSlot = kSwarmExtra12Hop;
constexpr Slot kShortHopSlot = kEndExtra12Hop;
constexpr Slot kHunterSlot = kHunterTarget;

constexpr int kZone[4] = {0, 5000, 0, 5000};

using Part3ObjectTest = ObjectTest;

// ---- crushers: the hall's five, as the part's script runs them ----

// One frame of the crusher hall and the piranha pool.
void Hall() {
  level5p3::CrusherHallAndPool();
  objecttest::Reap();
}

// A crusher of the hall: its first jaw (the rest, the other jaw and its rest
// follow), its place and wait.
struct HallCrusher {
  bool vertical;
  int jaw, x, y, wait;
  Slot counter;
};
constexpr HallCrusher kHall[] = {{false, 7762, 3304, 2724, 30, kCrusher1Counter},
                                 {false, 7766, 3304, 2628, 25, kCrusher2Counter},
                                 {true, 7770, 3380, 2465, 30, kCrusher3Counter},
                                 {true, 7774, 3444, 2465, 27, kCrusher4Counter},
                                 {true, 7778, 3508, 2465, 25, kCrusher5Counter}};

TEST_F(Part3ObjectTest, CrushersHurtInTheirFourthAndFifthClosingFramesOnlyInTheirBand) {
  // Horizontal: the hero's height band alone decides; vertical: his x alone.
  struct Case {
    int crusher;      // in kHall
    int hero_offset;  // crusher y - view y (horizontal) or crusher x - view x (vertical)
    int loss;         // per hurting frame
  } cases[] = {{0, 56, 500},  {0, 100, 500}, {0, 55, 0}, {0, 101, 0},   {1, 56, 500}, {1, 101, 0},   {2, 51, 1000},
               {2, 69, 1000}, {2, 50, 0},    {2, 70, 0}, {3, 51, 1000}, {3, 70, 0},   {4, 69, 1000}, {4, 50, 0}};
  LoadTheMap();
  for (const Case& c : cases) {
    const HallCrusher& h = kHall[c.crusher];
    SCOPED_TRACE(testing::Message() << h.jaw << " " << c.hero_offset);
    ResetSpriteTable();
    for (const HallCrusher& o : kHall) S(o.counter) = 0;
    EdgeXAbsPos = h.vertical ? h.x - c.hero_offset : 3100;
    EdgeYAbsPos = h.vertical ? 2900 : h.y - c.hero_offset;
    Hall();  // the four parts
    for (int k = h.jaw; k <= h.jaw + 3; ++k) ASSERT_TRUE(FirstAlive(k)) << k;
    std::vector<int> losses;
    for (int n = 1; n <= 6; ++n) losses.push_back(Loss(Hall));
    EXPECT_EQ(losses, (std::vector<int>{0, 0, 0, c.loss, c.loss, 0}));
  }
}

TEST_F(Part3ObjectTest, CrushersCloseFastOpenSlowlyAndStartAgain) {
  // Each of the five at its place: open 64 (horizontal) or 80 (vertical)
  // wide, closed after five frames, open again after its wait, and its
  // counter back at 0 two waits and 49 (29) frames after it started.
  LoadTheMap();
  EdgeXAbsPos = 3100;
  EdgeYAbsPos = 2900;
  Hall();
  for (const HallCrusher& h : kHall) {
    SCOPED_TRACE(h.jaw);
    EXPECT_EQ(objecttest::Place({Xof(h.jaw), Yof(h.jaw)}), objecttest::Place({h.x, h.y}));
  }
  auto gap = [](const HallCrusher& h) {
    return h.vertical ? Yof(h.jaw + 2) - Yof(h.jaw) : Xof(h.jaw + 2) - Xof(h.jaw);
  };
  std::vector<int> open, closed, reset;
  for (const HallCrusher& h : kHall) open.push_back(gap(h));
  for (int n = 1; n <= 5; ++n) Hall();
  for (const HallCrusher& h : kHall) closed.push_back(gap(h));
  EXPECT_EQ(open, (std::vector<int>{64, 64, 80, 80, 80}));
  EXPECT_EQ(closed, (std::vector<int>{24, 24, 40, 40, 40}));  // 4 a frame for each jaw
  for (const HallCrusher& h : kHall) {
    SCOPED_TRACE(h.jaw);
    EXPECT_EQ(h.vertical ? Yof(h.jaw + 1) - Yof(h.jaw) : Xof(h.jaw + 1) - Xof(h.jaw), h.vertical ? -32 : -16);
  }
  // Closed until wait + 9, then open again (40 frames horizontal, 20 vertical).
  std::vector<int> opened(5, 0), back(5, 0);
  for (int calls = 7; calls <= 200; ++calls) {
    Hall();
    for (std::size_t i = 0; i < 5; ++i) {
      if (opened[i] == 0 && gap(kHall[i]) == open[i]) opened[i] = calls;
      if (back[i] == 0 && S(kHall[i].counter) == 0) back[i] = calls;
    }
  }
  std::vector<int> want_opened, want_back;
  for (const HallCrusher& h : kHall) {
    want_opened.push_back(h.wait + 9 + (h.vertical ? 20 : 40));
    want_back.push_back(1 + 2 * h.wait + (h.vertical ? 29 : 49) + 1);  // after the first call, which made it
  }
  EXPECT_EQ(opened, want_opened);
  EXPECT_EQ(back, want_back);
  // The rests have followed their jaws both ways.
  for (const HallCrusher& h : kHall) {
    SCOPED_TRACE(h.jaw);
    EXPECT_EQ(h.vertical ? Yof(h.jaw + 1) - Yof(h.jaw) : Xof(h.jaw + 1) - Xof(h.jaw), h.vertical ? -32 : -16);
    EXPECT_EQ(h.vertical ? Yof(h.jaw + 3) - Yof(h.jaw + 2) : Xof(h.jaw + 3) - Xof(h.jaw + 2), h.vertical ? 32 : 16);
  }
}

// ---- piranhas: key 7628 ----

void Piranha(int lives = 3) {
  PatrollingPiranha({.x1 = kZone[0],
                     .x2 = kZone[1],
                     .y1 = kZone[2],
                     .y2 = kZone[3],
                     .key = 7628,
                     .right_x = 3700,
                     .y = 2500,
                     .left_x = 3500,
                     .lives_slot = kPiranha1Lives,
                     .dir_slot = kPiranha1Dir,
                     .appear_slot = kPiranha1Appear,
                     .hit_slot = kPiranha1Hits,
                     .pause = 30,
                     .lives = lives,
                     .speed = 2,
                     .hits_per_life = 4,
                     .explosion = 250});
}

TEST_F(Part3ObjectTest, PiranhaComesOutAtItsRightEndPatrolsAndDiesFourTimesWithThreeLives) {
  for (Slot s = kPiranha1Lives; s <= kPiranha1Hits; s = s + 1) S(s) = 0;
  Piranha();
  ASSERT_TRUE(FirstAlive(7628));
  EXPECT_EQ(Xof(7628), 3700);
  EXPECT_EQ(SpriteHeight[FindSprite(7628)], 14);
  for (int i = 0; i < 8; ++i) Piranha();
  EXPECT_EQ(S(kPiranha1Appear), -1);  // appeared (PI-L-2..PI-L-10 shown)
  EXPECT_EQ(SpriteImage[FindSprite(7628)], ImageSlots[Level5Slot("PI-L-1") + 9]);
  // Patrol: left to the left x, then right again.
  int frames = 0;
  while (S(kPiranha1Dir) == 0 && frames++ < 500) Piranha();
  EXPECT_LE(Xof(7628), 3500);
  while (S(kPiranha1Dir) == 1 && frames++ < 1000) Piranha();
  EXPECT_GE(Xof(7628), 3700);
  // Deaths: the fifth hit of a life; three comebacks, then dead for good.
  for (int death = 1; death <= 4; ++death) {
    SCOPED_TRACE(death);
    S(kPiranha1Hits) = 4;
    Piranha();
    EXPECT_TRUE(FirstAlive(7628));
    S(kPiranha1Hits) = 5;
    Piranha();
    EXPECT_FALSE(FirstAlive(7628));
    Reap();
    if (death == 4) {
      EXPECT_EQ(S(kPiranha1Lives), -1);
      break;
    }
    EXPECT_EQ(S(kPiranha1Lives), death);
    EXPECT_EQ(S(kPiranha1Dir), -30);
    for (int i = 0; i < 30; ++i) Piranha();
    EXPECT_FALSE(FirstAlive(7628));  // the pause
    Piranha();
    ASSERT_TRUE(FirstAlive(7628));
    EXPECT_EQ(Xof(7628), 3700);
    for (int i = 0; i < 8; ++i) Piranha();
  }
  for (int i = 0; i < 100; ++i) Piranha();
  EXPECT_FALSE(FirstAlive(7628));
}

TEST_F(Part3ObjectTest, HunterNeedsExtra30AndKillsThePiranhasInItsOrder) {
  EdgeXAbsPos = 3300;
  EdgeYAbsPos = 2400;
  for (Slot s = kPiranha1Lives; s <= kPiranha5Hits; s = s + 1) S(s) = 0;
  S(kHunterSlot) = 0;
  InventoryCount = 0;
  PiranhaHunter(3200, 7627, kHunterSlot);
  EXPECT_FALSE(FirstAlive(7627));  // not carried
  InventoryCount = 1;
  Inventory[0] = InventorySlot{30, 0, 1};
  PiranhaHunter(3400, 7627, kHunterSlot);
  EXPECT_FALSE(FirstAlive(7627));  // the view left of the trigger
  const int keys[5] = {7628, 7629, 7630, 7631, 7632};
  for (int i = 0; i < 5; ++i) AddSprite(keys[i], 3500 + 20 * i, 2500);
  PiranhaHunter(3200, 7627, kHunterSlot);
  ASSERT_TRUE(FirstAlive(7627));
  EXPECT_EQ(Xof(7627), 3370);
  EXPECT_EQ(Yof(7627), 2380);
  EXPECT_EQ(ExtraNotCarried(30), 1);  // used up
  // The order of its targets; each one reached gets 10 on its hit slot.
  std::vector<int> order;
  for (int round = 0; round < 5; ++round) {
    int frames = 0;
    while (S(kHunterSlot) == 0 && frames++ < 10) PiranhaHunter(3200, 7627, kHunterSlot);
    const int target = S(kHunterSlot);
    ASSERT_GE(target, 7628);
    order.push_back(target);
    while (S(kHunterSlot) != 0 && frames++ < 1000) PiranhaHunter(3200, 7627, kHunterSlot);
    EXPECT_EQ(S(kPiranha1Hits + 4 * (target - kPiranha1Key)), 10);
    KillSprite(target);
    Reap();
  }
  EXPECT_EQ(order, (std::vector<int>{7630, 7629, 7631, 7628, 7632}));
  // All dead for good: it swims away and shows the enemy bar.
  HideEnemyBar();
  for (int i = 0; i < 5; ++i) S(kPiranha1Lives + 4 * i) = -1;
  int frames = 0;
  while (S(kHunterSlot) == 0 && frames++ < 1000) PiranhaHunter(3200, 7627, kHunterSlot);
  EXPECT_EQ(S(kHunterSlot), -1);
  EXPECT_NE(EnemyEnergy, -9999);
}

// ---- gauge column ----

TEST_F(Part3ObjectTest, GaugeColumnFillsFromTheTopAndDrainsFromTheBottomWithTestArguments) {
  LoadTheMap();
  using Column = std::array<std::pair<int, int>, 3>;
  struct Case {
    bool drain;
    int step;
    Column cells;
  } cases[] = {
      {false, 0, {{{1, 87}, {2, 88}, {2, 70}}}},   {false, 1, {{{1, 87}, {1, 144}, {2, 88}}}},
      {false, 2, {{{1, 87}, {1, 144}, {1, 164}}}}, {true, 0, {{{1, 87}, {1, 144}, {2, 88}}}},
      {true, 1, {{{1, 87}, {2, 88}, {2, 70}}}},    {true, 2, {{{2, 88}, {2, 70}, {2, 90}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.drain << c.step);
    if (c.drain) TileGaugeDrain(20, 10, c.step);
    else TileGauge(20, 10, c.step, 1, 87, 1, 144, 1, 164);
    EXPECT_EQ((Column{Cell(20, 10), Cell(20, 11), Cell(20, 12)}), c.cells);
  }
  const Column before{Cell(20, 10), Cell(20, 11), Cell(20, 12)};
  TileGauge(20, 10, 3, 1, 87, 1, 144, 1, 164);
  TileGaugeDrain(20, 10, 3);
  EXPECT_EQ((Column{Cell(20, 10), Cell(20, 11), Cell(20, 12)}), before);
}

// ---- colour fade ----

TEST_F(Part3ObjectTest, LevelColoursFadeToBlackAndTheFirst48Stay) {
  for (int choice : {1, 0}) {
    SCOPED_TRACE(choice);
    PaletteChoice = choice;
    for (int i = 0; i < kPaletteBytes; ++i) {
      MasterPalette[i] = std::uint8_t(i % 64);
      AltPalette[i] = std::uint8_t(63 - i % 64);
      WorkPalette[i] = 7;
    }
    FadeOutLevelColours();
    EXPECT_TRUE(std::all_of(WorkPalette, WorkPalette + 3 * 48, [](std::uint8_t v) { return v == 7; }));
    EXPECT_TRUE(std::all_of(WorkPalette + 3 * 48, WorkPalette + kPaletteBytes, [](std::uint8_t v) { return v == 0; }));
  }
}

// ---- hopping extras ----

// The extra's y after each call until its slot settles (at most `limit`).
template <class F>
std::vector<int> Trace(int kind, Slot slot, F&& hop, int limit) {
  std::vector<int> ys;
  for (int i = 0; i < limit && S(slot) >= 0; ++i) {
    hop();
    ys.push_back(SpriteY[PlacedExtras[FindPlacedExtra(kind)].sprite]);
  }
  return ys;
}

TEST_F(Part3ObjectTest, ExtrasHopOutOntoTheirFloor) {
  PlacedExtraCount = 0;
  ASSERT_EQ(PlaceExtra(ExtraImages[12], 12, 600, 400), 0);
  const int sprite = PlacedExtras[FindPlacedExtra(12)].sprite;
  // The plain hop with drift 0: 4 up a frame for 4 frames, 6 down onto the
  // floor, a second hop of 2 up for 4 frames and 2 down onto the floor.
  S(kHopSlot) = 0;
  const std::vector<int> plain = Trace(
      12, kHopSlot, [] { ExtraHopOut(12, 410, kHopSlot, 0); }, 100);
  EXPECT_EQ(plain,
            (std::vector<int>{396, 392, 388, 384, 390, 396, 402, 408, 410, 408, 406, 404, 402, 404, 406, 408, 410}));
  EXPECT_EQ(S(kHopSlot), -1);
  EXPECT_EQ(SpriteX[sprite], 600);
  // Short and long hops: 2 up, 1 up, 1 down, then 2 down a frame to the floor.
  struct Case {
    bool long_hop;
    std::vector<int> ys;
  } cases[] = {
      {false, {408, 406, 404, 402, 400, 399, 398, 399, 400, 401, 403, 405, 407, 409, 410}},
      {true, {408, 406, 404, 402, 400, 398, 396, 395, 394, 393, 394, 395, 396, 398, 400, 402, 404, 406, 408, 410}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.long_hop);
    SpriteY[sprite] = 410;
    S(kShortHopSlot) = 0;
    const std::vector<int> ys = Trace(
        12, kShortHopSlot,
        [&] {
          if (c.long_hop) ExtraHopOutLong(12, kShortHopSlot, 410, 0);
          else ExtraHopOutShort(12, kShortHopSlot, 410, 0);
        },
        100);
    EXPECT_EQ(ys, c.ys);
  }
  // The drift moves it sideways in every frame in which it moves.
  SpriteY[sprite] = 410;
  const int x = SpriteX[sprite];
  S(kShortHopSlot) = 0;
  Trace(
      12, kShortHopSlot, [] { ExtraHopOutShort(12, kShortHopSlot, 410, 4); }, 100);
  EXPECT_EQ(SpriteX[sprite], x + 2 * 15);
}

}  // namespace
}  // namespace level5test
