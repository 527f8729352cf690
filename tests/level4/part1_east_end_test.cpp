// The east end of the forest after the rodent: its end and the captive's
// walk-out, the lift machine and its burnt floor, the laser and cannon room,
// teleporter 235 into the cave, the pit falls and the colour zones.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/extras.h"
#include "kept_state.h"
#include "levels_common/object_watch.h"
#include "part1_fixture.h"
#include "platform/controls.h"

namespace level4test {
namespace {

using CellIs = Level4Part1Test::CellIs;

using objecttest::Place;

// The waves: each starts when the last sprite of the one before is gone;
// then 12 frames in which the captive rises 8 lines a frame, the walk to
// X 5036 and, with no jump running, out into part 3 at (163, 1298).
TEST_F(Level4EastEndTest, TheRodentsEndTheCaptiveAndTheWalkOut) {
  View(5050, 178);
  S(kBossState) = -1;
  Sprite(108, 5049, 240, 20, 40);  // the captive in the lightning
  Sprite(109, 5059, 240, 20, 40);
  Sprite(104, 5058, 171, 16, 16);
  Sprite(103, 5075, 275, 16, 16);
  EastEndFrame();
  EXPECT_EQ(S(kDeathWave), -1);
  EXPECT_EQ(S(kNoSpit), 1);
  ASSERT_TRUE(Has(100));  // turned back: 108 became 100, 109 became 101
  EXPECT_EQ(Y(100), 249);
  EXPECT_EQ(X(101), 5057);
  EXPECT_EQ(Y(101), 240);
  EXPECT_FALSE(Has(108));
  // The captive's hanging cells, the mouth shut and the arms drawn in (all
  // sheet 1): {column, row, block}.
  std::vector<std::array<int, 3>> cells = {
      {612, 16, 148}, {613, 16, 146}, {614, 16, 147}, {612, 15, 222}, {613, 15, 168}, {614, 15, 223}, {627, 15, 130},
      {628, 15, 131}, {629, 15, 132}, {625, 16, 144}, {626, 16, 144}, {627, 16, 150}, {628, 16, 151}, {629, 16, 152},
      {630, 16, 148}, {624, 16, 230}, {623, 16, 146}, {622, 16, 125}, {621, 16, 124}, {620, 16, 148}, {619, 16, 147},
      {618, 16, 146}, {617, 16, 149}, {619, 18, 116}, {618, 18, 163}};
  for (int c = 625; c <= 630; ++c) cells.push_back({c, 17, 144});
  for (int c = 620; c <= 630; ++c) cells.push_back({c, 18, 144});
  for (const auto& [column, row, block] : cells)
    EXPECT_EQ(SheetAt(column, row) * 1000 + TileAt(column, row), 1000 + block) << column << "," << row;
  ASSERT_TRUE(Has(200));
  EXPECT_EQ(X(200), 5156);
  EXPECT_EQ(Y(200), 265);
  struct Blast {
    int key, x, y;
  };
  struct Wave {
    int burns;  // the key whose end starts the next wave
    int state;
    std::vector<Blast> blasts;
  } waves[] = {{200, -2, {{201, 5150, 245}, {202, 5160, 260}}},
               {201, -3, {{200, 5150, 245}, {201, 5160, 260}, {203, 5165, 250}}},
               {203, -4, {{200, 5152, 250}, {201, 5150, 260}, {202, 5162, 248}, {203, 5158, 255}, {204, 5170, 240}}},
               {204, 1, {}}};
  for (const Wave& w : waves) {
    SCOPED_TRACE(w.state);
    EastEndFrame();  // still burning: nothing
    EXPECT_NE(S(kDeathWave), w.state);
    for (int key = 200; key <= 204; ++key) KillSprite(key);
    ReapAndClearBlockQueue();
    EastEndFrame();
    EXPECT_EQ(S(kDeathWave), w.state);
    for (const Blast& b : w.blasts) {
      ASSERT_TRUE(Has(b.key)) << b.key;
      EXPECT_EQ(X(b.key), b.x) << b.key;
      EXPECT_EQ(Y(b.key), b.y) << b.key;
    }
  }
  // 12 frames of rising.
  std::vector<int> ys;
  for (int f = 0; f < 14; ++f) {
    EastEndFrame();
    ys.push_back(Y(100));
  }
  EXPECT_EQ(S(kBossState), -13);
  EXPECT_EQ(ys.front(), 241);
  EXPECT_EQ(ys[11], 249 - 96);
  EXPECT_EQ(ys[13], 249 - 96);
  EXPECT_FALSE(Has(103));
  EXPECT_EQ(Y(104), 171 - 96);
  // The walk: left of 5036 the stick goes right, right of it left; a jump
  // keeps the hero at 5036 in part 1.
  for (const auto& [x, stick] : {std::pair{5030, StickRightRest - 2}, {5040, StickLeftRest + 2}}) {
    View(x, 178);
    JoyX = 777;
    EastEndFrame();
    EXPECT_EQ(JoyX, stick) << x;
  }
  View(5036, 170);
  NotJumping = 0;
  EXPECT_EQ(EastEndFrame(), 0);
  EXPECT_EQ(LEVELPART, 1);
  NotJumping = 1;
  HeroOnLift = 1;
  EXPECT_EQ(EastEndFrame(), 1);
  EXPECT_EQ(LEVELPART, 3);
  EXPECT_EQ(EdgeXAbsPos, 163);
  EXPECT_GE(EdgeYAbsPos, 1298);  // the teleport's own frame may let him settle
  EXPECT_LT(EdgeYAbsPos, 1310);
  EXPECT_EQ(HeroOnLift, 0);
  EXPECT_EQ(ViewLocked, 0);
  EXPECT_EQ(SpriteViewLive, 1);
  EXPECT_EQ(CameraLeftLimit, 96);
  EXPECT_EQ(ShotOnlyCount, 1);
  EXPECT_EQ(ShotOnlyLow[0], 120);
  EXPECT_EQ(ShotOnlyHigh[0], 127);
}

// Extra 41 used at the machine: the hero held 97 frames, the floor burnt
// at 48 and 96, then the lifts let down a line a frame; east of 4332 a lift
// at 510 or lower is held there.
TEST_F(Level4EastEndTest, TheLiftMachineBurnsThroughTheFloorAndLetsTheLiftsDown) {
  View(4320, 146);
  EastEndFrame();
  ASSERT_TRUE(Has(110));
  ASSERT_TRUE(Has(201));
  S(kLiftSwitchSlot) = 1;
  int held = 0;
  std::vector<int> burnt_at;
  for (int f = 1; f <= 120; ++f) {
    JoyX = 777;  // a value the script never writes
    const int cell = TileAt(529, 17) + 1000 * SheetAt(529, 17);
    const int cell2 = TileAt(529, 18) + 1000 * SheetAt(529, 18);
    EastEndFrame();
    if (JoyX == StickRightRest) ++held;
    if (TileAt(529, 17) + 1000 * SheetAt(529, 17) != cell) burnt_at.push_back(f);
    if (TileAt(529, 18) + 1000 * SheetAt(529, 18) != cell2) burnt_at.push_back(f);
  }
  EXPECT_EQ(held, 97);
  EXPECT_EQ(burnt_at, (std::vector<int>{48, 96}));
  EXPECT_EQ(S(kLiftSwitchSlot), -1);
  EXPECT_EQ(S(kBurnt), 1);
  EXPECT_FALSE(Has(110));
  EXPECT_FALSE(Has(201));
  ASSERT_TRUE(Has(116));
  const int y0 = Y(116);
  for (int f = 0; f < 10; ++f) EastEndFrame();
  EXPECT_EQ(Y(116), y0 + 10);
  EXPECT_EQ(Y(118), Y(116));
  EXPECT_EQ(S(kLetDown), 25 + 10);  // frames let down from the burn on
  // East of 4332 the lift stops at 510.
  View(4340, 146);
  for (int f = 0; f < 400 && Y(116) < 520; ++f) EastEndFrame();
  EXPECT_EQ(Y(116), 510);
}

TEST_F(Level4EastEndTest, BackFromPartTwoTheMachineStaysOff) {
  V(kCaveVisitedVar) = 1;
  View(4320, 146);
  S(kLiftSwitchSlot) = 1;
  EastEndFrame();
  EXPECT_FALSE(Has(110));
  EXPECT_FALSE(Has(112));
  EXPECT_EQ(S(kMachineFrames), 0);
  EXPECT_EQ(TileAt(527, 17), 63);
  EXPECT_EQ(TileAt(532, 17), 63);
}

// The beam burns 150 a frame in the frames 51..100 of its cycle, in
// 4486..4503 only.
TEST_F(Level4EastEndTest, TheLaserBurnsInTheSecondHalfOfItsCycle) {
  S(kCannon) = -100;  // no cannonball
  for (const auto& [x, cost] : {std::pair{4490, 150 * 50}, {4485, 0}, {4504, 0}}) {
    View(x, 380);
    S(kLaserCycle) = 0;
    Energy = 20000;
    std::vector<int> burning;
    for (int f = 1; f <= 100; ++f) {
      const int before = Energy;
      S(kCannon) = -100;
      EastEndFrame();
      if (Energy != before) burning.push_back(f);
    }
    EXPECT_EQ(20000 - Energy, cost) << x;
    if (cost > 0) {
      EXPECT_EQ(burning.front(), 51);
      EXPECT_EQ(burning.back(), 100);
    }
    EXPECT_EQ(S(kLaserCycle), 0);
  }
}

// Teleporter 235: a touch with StartDelay -1 starts the engine's hold; a
// touch after it takes the hero into part 2.
TEST_F(Level4EastEndTest, TeleporterTwoThirtyFiveHoldsThenTakesTheHeroToPartTwo) {
  View(4360, 620);
  StartDelay = -1;
  EastEndFrame();
  ASSERT_TRUE(Has(235));
  EXPECT_EQ(LEVELPART, 1);
  EXPECT_EQ(StartDelay, 0);
  StartDelay = -2;
  EastEndFrame();
  EXPECT_EQ(LEVELPART, 2);
  EXPECT_EQ(EdgeXAbsPos, 202);
  EXPECT_GE(EdgeYAbsPos, 306);
  EXPECT_LT(EdgeYAbsPos, 318);
}

// The five pit cases: the view freezes and the picture slides 216 bytes a
// frame, 540 where the fall is deep; 25 frames in 260..1900 and 37
// elsewhere cost the life.
TEST_F(Level4EastEndTest, PitFallsSlideTheViewAndCostTheLifeAfterTwentyFiveOrThirtySevenFrames) {
  struct Case {
    int x, y, live;
    int step;  // DisplayOffset per frame, 0: no fall
    int frames;
  } cases[] = {
      {1000, 190, 1, 216, 25}, {1000, 200, 1, 540, 25}, {1000, 189, 1, 0, 0},
      {2800, 250, 1, 540, 37}, {3400, 250, 1, 540, 37}, {3550, 200, 0, 540, 37},
      {3550, 792, 1, 540, 37}, {3550, 791, 1, 0, 0},    {2000, 400, 1, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x * 1000 + c.y);
    S(kFallFramesSlot) = 0;
    View(c.x, c.y);
    SpriteViewLive = c.live;
    ViewLocked = 0;
    DisplayOffset = 10000;
    EastEndFrame();
    EXPECT_EQ(DisplayOffset - 10000, c.step);
    if (c.step == 0) continue;
    EXPECT_EQ(ViewLocked, 1);
    EXPECT_EQ(FrozenViewX, c.x);
    int frames = 1;
    while (S(kFallFramesSlot) < c.frames) {
      EastEndFrame();
      ++frames;
    }
    EXPECT_EQ(frames, c.frames);
    const int lives = Lives;
    Level4Part2();
    EXPECT_EQ(Lives, lives - 1);
    LEVELPART = 1;
    S(kWeaponSetUpSlot) = 1;
  }
}

// In the laser room, once the hero is east of 4483, the cannon fires its
// ball from (4594, 481): it rolls west 2 units a frame, goes when it is off
// the screen and is fired again 3 frames later.
TEST_F(Level4EastEndTest, TheCannonballRollsWestAndIsFiredAgainWhenOffScreen) {
  View(4483, 350);
  EastEndFrame();
  EXPECT_FALSE(Has(122));
  View(4490, 350);
  EastEndFrame();
  ASSERT_TRUE(Has(122));
  EXPECT_EQ(X(122), 4592);
  EXPECT_EQ(Y(122), 481);
  std::vector<int> xs;
  for (int f = 0; f < 3; ++f) {
    EastEndFrame();
    xs.push_back(X(122));
  }
  EXPECT_EQ(xs, (std::vector<int>{4590, 4588, 4586}));
  View(4690, 350);  // far east of it: off the screen
  EastEndFrame();
  EXPECT_FALSE(Has(122));
  View(4490, 350);
  int again = 0;
  while (!Has(122) && again < 20) {
    EastEndFrame();
    ++again;
  }
  EXPECT_EQ(again, 3);
  EXPECT_EQ(X(122), 4592);
}

// The zones of the switchable colours, with a full count of 5 (level 4
// leaves it 0): the first matching rule sets the active count. In the laser
// room (X 4301..4699, Y 321..404) it is 0 east of 4450 below line 350.
TEST_F(Level4EastEndTest, TheColourZonesSetTheActiveCount) {
  SwitchFullCount = 5;
  struct Case {
    int x, y, s35;
    int count;  // -1: kept
  } cases[] = {
      {3050, 200, 0, 0}, {2997, 200, 0, 5},  {3102, 200, 0, 5}, {4320, 500, 0, 5},  {4297, 200, 0, 0},
      {1318, 200, 0, 5}, {2400, 200, 0, 5},  {1400, 170, 0, 0}, {1400, 170, 5, -1}, {1600, 170, 0, 5},
      {4000, 150, 0, 0}, {2700, 150, 0, 0},  {3200, 150, 0, 0}, {4980, 150, 0, 0},  {5000, 170, 0, 13},
      {5080, 170, 0, 5}, {2000, 150, 0, -1}, {4451, 351, 0, 0}, {4699, 404, 0, 0},  {4451, 350, 0, 5},
      {4450, 351, 0, 5}, {4400, 380, 0, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x * 1000 + c.y);
    SwitchActiveCount = 99;
    S(kMineRowAIndex) = c.s35;
    View(c.x, c.y);
    EastEndFrame();
    EXPECT_EQ(int(SwitchActiveCount), c.count < 0 ? 99 : c.count);
  }
}

// Extra 41 at the machine: its heads stand at (4365, 252) and (4405, 252)
// with the sphere between them at (4385, 236); at the 48th frame two bursts
// at (4377, 252) and (4387, 252) and row 17 burnt, at the 96th four bursts
// along line 268 and row 18 burnt, each cell exactly.
TEST_F(Level4EastEndTest, TheLiftMachineBurnsItsCellsWithItsBurstsAtTheirPlaces) {
  View(4320, 146);
  EastEndFrame();
  EXPECT_EQ(At(110), (Place{4365, 252}));
  EXPECT_EQ(At(111), (Place{4405, 252}));
  EXPECT_EQ(At(201), (Place{4385, 236}));
  const std::vector<CellIs> row17 = {{528, 17, 1, 1}, {529, 17, 1, 2}, {530, 17, 1, 0}, {531, 17, 1, 1}};
  const std::vector<CellIs> row18 = {{528, 18, 1, 21}, {529, 18, 1, 22}, {530, 18, 1, 20}, {531, 18, 1, 21}};
  Clear(row17);
  Clear(row18);
  S(kLiftSwitchSlot) = 1;
  for (int f = 1; f < 48; ++f) EastEndFrame();
  EXPECT_NE(Wrong(row17), "");
  EastEndFrame();
  EXPECT_EQ(Wrong(row17), "");
  EXPECT_EQ(At(200), (Place{4377, 252}));
  EXPECT_EQ(At(201), (Place{4387, 252}));
  for (int key = 200; key <= 203; ++key) KillSprite(key);
  ReapAndClearBlockQueue();
  for (int f = 49; f < 96; ++f) EastEndFrame();
  EXPECT_NE(Wrong(row18), "");
  EastEndFrame();
  EXPECT_EQ(Wrong(row18), "");
  const struct { int key, x; } bursts[] = {{200, 4361}, {201, 4403}, {202, 4381}, {203, 4383}};
  for (const auto& b : bursts) EXPECT_EQ(At(b.key), (Place{b.x, 268})) << b.key;
}

// The machine room's sprites go at x 4181..4199; at 4180 and 4200 they stay.
TEST_F(Level4EastEndTest, TheMachineRoomsSpritesGoInTheBandWestOfIt) {
  const Kept kept = Keep();
  for (const auto& [x, gone] : {std::pair{4181, true}, {4199, true}, {4180, false}, {4200, false}}) {
    SCOPED_TRACE(x);
    Back(kept);
    View(4320, 146);
    EastEndFrame();
    ASSERT_TRUE(FirstAlive(110));
    View(x, 146);
    EastEndFrame();
    EXPECT_EQ(!FirstAlive(110) && !FirstAlive(111) && !FirstAlive(201), gone);
  }
}

// At the end of its cycle the laser puts its wall back, four cells of
// column 551 exactly.
TEST_F(Level4EastEndTest, TheLasersWallComesBackCellByCell) {
  const std::vector<CellIs> wall = {{551, 29, 1, 118}, {551, 30, 1, 21}, {551, 31, 1, 41}, {551, 32, 1, 2}};
  Clear(wall);
  S(kCannon) = -100;
  View(4400, 380);
  S(kLaserCycle) = 98;
  EastEndFrame();
  EXPECT_NE(Wrong(wall), "");
  EastEndFrame();
  EXPECT_EQ(Wrong(wall), "");
}

// Teleporter 235 stands at (4434, 720) while the view is at 4100..4500
// below line 500.
TEST_F(Level4EastEndTest, TeleporterTwoThirtyFiveStandsInsideItsRoomOnly) {
  const Kept kept = Keep();
  const struct {
    int x, y;
    bool there;
  } steps[] = {{4100, 501, true}, {4099, 501, false}, {4500, 501, true}, {4501, 501, false}, {4300, 500, false}};
  for (const auto& s : steps) {
    SCOPED_TRACE(s.x * 1000 + s.y);
    Back(kept);
    View(s.x, s.y);
    EastEndFrame();
    EXPECT_EQ(At(235), s.there ? (Place{4434, 720}) : (Place{-1, -1}));
  }
}

}  // namespace
}  // namespace level4test
