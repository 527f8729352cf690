// Skull pairs, small skulls, spiky balls and scissors, and the dragonfly
// family's routines, on hand-made tables.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "engine/energy_score.h"
#include "engine/extras.h"
#include "objects_fixture.h"
#include "platform/arena.h"
#include "platform/random.h"

namespace level4test {
namespace {

class Level4ObjectsTest : public Level4ObjectsFixture {
 protected:
  void SetUp() override {
    Level4ObjectsFixture::SetUp();
    if (IsSkipped()) return;
    // Sine tables: entry i is i, so a hover index shows in the height.
    for (int slot : {94, 205, 206, 208}) ImageSlots[slot] = Table(80);
    View(1000, 100);  // hero box about x 1062..1075, y 172..207
  }
  static std::uint8_t* Table(int n) {
    std::uint8_t* block = MegaAlloc(n);
    for (int i = 0; i < n; ++i) block[i] = static_cast<std::uint8_t>(i);
    return block;
  }
  static void Frame() { Reap(); }
};

// SkullPair over the zone 900..1100 x 0..300, skulls beating between 700 and 760 at base y 0.
void Skulls() {
  SkullPair(900, 0, 1100, 300, 30, 31, 10, 11, 12, 13, 700, 0, 760, 32, 40, 41, 42, 43, 20, 21, 22, 23, 24, 25, 26, 27);
}

TEST_F(Level4ObjectsTest, SkullPairStartsRightHoversAndBurstsIntoFour) {
  Skulls();
  ASSERT_TRUE(Alive(30));
  ASSERT_TRUE(Alive(31));
  EXPECT_EQ(ScriptSlots[12], 0);  // created facing left, turned at once
  EXPECT_EQ(X(30), 702);
  EXPECT_EQ(X(31), 712);
  EXPECT_EQ(Y(30), 70);  // SIN70[0]
  EXPECT_EQ(ScriptSlots[11], 1);
  for (int i = 0; i < 40; ++i) Skulls();
  EXPECT_EQ(ScriptSlots[12], 1);  // turned at right x
  EXPECT_EQ(Energy, 20000);

  struct Case { int h, hovers[4]; };
  const Case cases[] = {{29, {29, 49, 39, 40}}, {30, {30, 30, 40, 40}}, {0, {0, 20, 10, 30}}, {45, {45, 30, 10, 40}}};
  for (const Case& c : cases) {
    ScriptSlots[11] = c.h;
    ScriptSlots[10] = 6;
    Skulls();
    EXPECT_EQ(ScriptSlots[10], -1);
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(ScriptSlots[20 + 2 * i], c.hovers[i]) << c.h << " skull " << i;
      EXPECT_EQ(ScriptSlots[21 + 2 * i], i % 2);
      EXPECT_TRUE(Alive(40 + i));
    }
    EXPECT_FALSE(Alive(30));
    Frame();
    Skulls();  // a burst pair never returns
    EXPECT_LT(FindSprite(30), 0);
    ScriptSlots[10] = 0;
    Skulls();
  }
}

TEST_F(Level4ObjectsTest, SkullPairAtStartsAtItsXAndHoversOnItsOwnSlot) {
  ScriptSlots[50] = 49;
  SkullPairAt(900, 0, 1100, 300, 30, 31, 10, 11, 12, 13, 700, 0, 760, 760, 32, 40, 41, 42, 43, 20, 21, 22, 23, 24,
              25, 26, 27, 50);
  EXPECT_EQ(ScriptSlots[12], 1);  // created at right x: moves left
  EXPECT_EQ(X(30), 758);
  EXPECT_EQ(ScriptSlots[50], 0);  // advanced first, wrapped
  EXPECT_EQ(Y(30), 70);
  EXPECT_EQ(ScriptSlots[11], 0);
  View(902, 100);  // band: the own hover slot stays
  SkullPairAt(900, 0, 1100, 300, 30, 31, 10, 11, 12, 13, 700, 0, 760, 760, 32, 40, 41, 42, 43, 20, 21, 22, 23, 24,
              25, 26, 27, 50);
  EXPECT_EQ(ScriptSlots[50], 0);
  EXPECT_EQ(ScriptSlots[12], 0);
  EXPECT_FALSE(Alive(30));
}

TEST_F(Level4ObjectsTest, SmallSkullTakesFourHitsAndMovesBySpeed) {
  for (int speed : {1, 2}) {
    ScriptSlots[10] = 0;
    Frame();
    SmallSkull(900, 0, 1100, 300, 40, 10, 11, 12, 13, 700, 0, 760, 32, speed);
    SmallSkull(900, 0, 1100, 300, 40, 10, 11, 12, 13, 700, 0, 760, 32, speed);
    EXPECT_EQ(X(40), 700 + 2 * speed);  // 2 x speed pixels a frame
    ScriptSlots[10] = 3;
    SmallSkull(900, 0, 1100, 300, 40, 10, 11, 12, 13, 700, 0, 760, 32, speed);
    EXPECT_TRUE(Alive(40));
    ScriptSlots[10] = 4;
    SmallSkull(900, 0, 1100, 300, 40, 10, 11, 12, 13, 700, 0, 760, 32, speed);
    EXPECT_EQ(ScriptSlots[10], -1);
    EXPECT_FALSE(Alive(40));
  }
}

TEST_F(Level4ObjectsTest, SpikyBallCycleLastsWaitPlus71) {
  const int w = 10;
  SpikyBall(900, 0, 1100, 300, 60, 700, 200, 10, w);
  const int y0 = Y(60);
  int top = y0, frames = 1;
  while (ScriptSlots[10] != 0 && frames < 500) {
    SpikyBall(900, 0, 1100, 300, 60, 700, 200, 10, w);
    top = std::min(top, Y(60));
    ++frames;
  }
  EXPECT_EQ(frames, w + 71);
  EXPECT_EQ(top, y0 - 68);
  EXPECT_EQ(Y(60), y0);
}

TEST_F(Level4ObjectsTest, ScissorsAdvanceABeforeBAndLatchMoving) {
  auto pair = [] { ScissorPair(900, 0, 1100, 300, 70, 71, 1300, 150, 1080, 1010, 10, 11, 12, 13, 14, 15, 16, 17, 72, 73); };
  MaxShots = 5;
  pair();
  EXPECT_EQ(X(70), 1300);
  EXPECT_EQ(X(71), 1340);
  EXPECT_EQ(ScriptSlots[16], 0);  // view not past the trigger yet
  View(1020, 100);
  for (int i = 0; i < 3; ++i) pair();
  EXPECT_LT(X(70), 1300);
  EXPECT_EQ(ScriptSlots[16], 1);
  EXPECT_EQ(X(71), 1340);  // B waits
  View(1000, 100);  // stepped back west of the trigger: A keeps coming
  const int x = X(70);
  for (int i = 0; i < 3; ++i) pair();
  EXPECT_LT(X(70), x);
  ScriptSlots[11] = 6;
  pair();
  EXPECT_EQ(ScriptSlots[10], 1);
  EXPECT_EQ(ScriptSlots[11], -1);
  Frame();
  View(1020, 100);
  for (int i = 0; i < 3; ++i) pair();
  EXPECT_LT(X(71), 1340);  // now B acts
  EXPECT_EQ(ScriptSlots[17], 1);
}

TEST_F(Level4ObjectsTest, ScissorsAtTheHeroCost5000AndSnapping15) {
  struct Case { int sx, cost; };
  const Case cases[] = {{1042, 5000}, {1043, 5015}, {1057, 5015}, {1058, 15}, {1076, 15}, {1077, 0}};
  MaxEnergy = 20000;
  for (const Case& c : cases) {
    Reap();
    View(1000, 100);
    Energy = 20000;
    ScissorPair(900, 0, 1100, 300, 70, 71, c.sx, 150, 2000, 5000, 10, 11, 12, 13, 14, 15, 16, 17, 72, 73);
    EXPECT_EQ(20000 - Energy, c.cost) << c.sx;
    View(902, 100);
    ScissorPair(900, 0, 1100, 300, 70, 71, c.sx, 150, 2000, 5000, 10, 11, 12, 13, 14, 15, 16, 17, 72, 73);
  }
}

TEST_F(Level4ObjectsTest, DragonflyEntersOffScreenAndBurstsPastEndX) {
  DragonflyFlight(80, 81, 82, 0, 50, -3, 10, 11, 12, 13, 14, 900);
  EXPECT_EQ(X(80), 1160);
  EXPECT_EQ(X(81), 1176);
  EXPECT_EQ(Y(82), 46);
  EXPECT_EQ(ScriptSlots[12], 1);
  DragonflyFlight(90, 91, 92, 0, 50, 3, 20, 21, 22, 23, 24, 9999);
  EXPECT_EQ(X(90), 910);
  EXPECT_EQ(SpriteHeight[FindSprite(91)], 5);
  EXPECT_EQ(Y(91), 82);
  DragonflyFlight(80, 81, 82, 0, 50, -3, 10, 11, 12, 13, 14, 900);
  EXPECT_EQ(ScriptSlots[11], 1);
  EXPECT_EQ(Y(80), 51);  // base + SIN12[1]
  EXPECT_EQ(Y(81), 63);
  ScriptSlots[14] = 20;
  SpriteX[FindSprite(80)] = 899;
  DragonflyFlight(80, 81, 82, 0, 50, -3, 10, 11, 12, 13, 14, 900);
  EXPECT_EQ(ScriptSlots[13], -1);
  EXPECT_FALSE(Alive(80));
  EXPECT_EQ(ScriptSlots[14], 0);  // rotor 22 wraps
}

TEST_F(Level4ObjectsTest, BombsFallAtTheirFloorsAndPause) {
  struct Case { int variant, floor_x, floor_y, pause; };
  const Case cases[] = {{0, 2000, 620, -10}, {1, 2000, 300, -50}, {2, 2000, 428, -50}, {2, 2100, 412, -50}};
  for (const Case& c : cases) {
    Frame();
    ScriptSlots[10] = 0;
    Sprite(80, c.floor_x - 4, 200);
    auto drop = [&] {
      if (c.variant == 0) DragonflyBombsA(80, 81, 82, 83, 10, 300, 310, 320);
      if (c.variant == 1) DragonflyBombsB(80, 81, 82, 83, c.floor_y, 10, 300, 310, 320);
      if (c.variant == 2) DragonflyBombsC(80, 81, 82, 83, 999, 10, 300, 310, 320);
    };
    drop();
    ASSERT_TRUE(Alive(81));
    int lowest = 0;
    for (int i = 0; i < 400 && ScriptSlots[10] > 0; ++i) {
      if (FindSprite(81) >= 0) lowest = std::max(lowest, Y(81));
      Frame();
      drop();
    }
    EXPECT_EQ(ScriptSlots[10], c.pause);
    EXPECT_GT(lowest, c.floor_y - 3);
    EXPECT_LE(lowest, c.floor_y + 3);
    KillSprite(80);
  }
}

TEST_F(Level4ObjectsTest, FloorTables) {
  struct Case { int x, a, b; };
  const Case cases[] = {{1940, 732, 428}, {1941, 604, 428}, {1995, 620, 428}, {2019, 636, 428}, {2050, 636, 412},
                        {2051, 652, 412}, {2091, 668, 412}, {2115, 684, 412}, {2187, 700, 412}, {2242, 716, 412},
                        {2243, 732, 412}, {1907, 732, 412}, {1908, 732, 428}, {2027, 636, 428}, {2028, 636, 412}};
  for (const Case& c : cases) {
    EXPECT_EQ(FloorHeightPart3A(c.x), c.a) << c.x;
    EXPECT_EQ(FloorHeightPart3B(c.x), c.b) << c.x;
  }
}

TEST_F(Level4ObjectsTest, ExtraHopsFallsAndBouncesToTheFloor) {
  ExtraImages[12] = rulestest::Image(16, 16, 60);
  PlaceExtra(ExtraImages[12], 12, 2000, 500);
  const int e = PlacedExtras[FindPlacedExtra(12)].sprite;
  ScriptSlots[10] = 1;
  int top = 500, frames = 0;
  bool landed = false;
  while (ScriptSlots[10] > 0 && frames < 300) {
    ExtraFallToFloor(12, 10, 604);
    top = std::min(top, SpriteY[e]);
    if (ScriptSlots[10] == 1000) landed = true;
    ++frames;
  }
  EXPECT_EQ(top, 500 - 16 - 12 - 8 - 2);
  EXPECT_TRUE(landed);
  EXPECT_EQ(ScriptSlots[10], -1);
  EXPECT_EQ(SpriteY[e], 604);
}

TEST_F(Level4ObjectsTest, GroupOfFourLeavesTwelveThenThirtyThree) {
  ExtraImages[12] = rulestest::Image(16, 16, 60);
  ExtraImages[33] = rulestest::Image(16, 16, 61);
  auto group = [] {
    DragonflyDropsExtra(900, 0, 1100, 300, 80, 81, 82, 83, 84, 85, 86, 87, 88, 89, 90, 91, 0, 50, 0, 0, 0, 0, -3, 0,
                        3, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27);
  };
  for (int want : {12, 33, 12}) {
    ScriptSlots[23] = 1;
    group();
    for (int h : {10, 11, 12, 13}) ScriptSlots[h] = 4;
    group();
    EXPECT_EQ(ScriptSlots[25], 1);
    EXPECT_EQ(PlacedExtraGone(want), 0) << want;
    EXPECT_EQ(ScriptSlots[23], 0);  // wave over
    RemovePlacedExtra(want);
    Frame();
    ScriptSlots[25] = 0;
    ScriptSlots[27] = 0;
  }
}

TEST_F(Level4ObjectsTest, GroupMemberThatEscapesLeavesNoExtra) {
  ExtraImages[33] = rulestest::Image(16, 16, 61);
  auto group = [] {
    DragonflyDropsExtra(900, 0, 1100, 300, 80, 81, 82, 83, 84, 85, 86, 87, 88, 89, 90, 91, 0, 50, 0, 0, 0, 0, -3,
                        1150, 3, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27);
  };
  ScriptSlots[23] = 1;
  group();
  for (int h : {11, 12, 13}) ScriptSlots[h] = 4;  // three shot down
  group();
  EXPECT_EQ(ScriptSlots[11], -2);
  for (int i = 0; i < 20 && ScriptSlots[27] == 0; ++i) group();  // the first flies past end x 1150
  EXPECT_EQ(ScriptSlots[27], 1);
  EXPECT_EQ(ScriptSlots[25], 0);
  EXPECT_NE(PlacedExtraGone(33), 0);
}

TEST_F(Level4ObjectsTest, GunnerFiresAtPhase40AndAgainFiveFramesLater) {
  auto gun = [] { DragonflyGunner(900, 0, 1100, 300, 80, 81, 82, 83, 84, 900, 1300, 50, 10, 11, 12, 13, 14, 15); };
  gun();  // created
  int first = -1, second = -1;
  for (int f = 1; f < 60 && second < 0; ++f) {
    gun();
    if (first < 0 && FindSprite(83) >= 0) first = f;
    if (second < 0 && FindSprite(84) >= 0) second = f;
  }
  EXPECT_EQ(first, 40);
  EXPECT_EQ(second - first, 4);
  EXPECT_EQ(X(84), 1298);
  EXPECT_EQ(SpriteHeight[FindSprite(84)], 6);
  ScriptSlots[15] = 9;
  gun();
  EXPECT_EQ(ScriptSlots[15], -1);
  EXPECT_FALSE(Alive(80));
}

TEST_F(Level4ObjectsTest, MoveThreeSpritesOnlyWhenAllExist) {
  Sprite(80, 100, 100);
  Sprite(81, 200, 100);
  MoveThreeSprites(80, 81, 82, 8, 3);
  EXPECT_EQ(X(80), 100);
  Sprite(82, 300, 100);
  MoveThreeSprites(80, 81, 82, 8, 3);
  EXPECT_EQ(X(80), 104);
  EXPECT_EQ(X(82), 304);
  EXPECT_EQ(Y(81), 103);
}

}  // namespace
}  // namespace level4test
