// Level 2 part 1's lower level as its zone routine runs it: the burning
// spot beside the crate's lift, the shaft's forced walks by band, the route's
// gate, the breakable wall, the pistons, the ledge's splinters, the end
// monster's bar and, in the forms a formation override picks, the end
// monster itself.
#include <algorithm>
#include <map>
#include <utility>
#include <vector>

#include "engine/enemy_bar.h"
#include "levels_common/object_watch.h"
#include "part1_fixture.h"
#include "platform/controls.h"

namespace level2test {
namespace {

using objecttest::Xof;
using objecttest::Yof;

// The spot 1246 < X < 1274, 117 < Y < 133 of the crate's zone burns 100
// energy a frame; a step onto its edge costs nothing.
TEST_F(Part1, TheBurningSpotBesideTheCratesLiftCosts100AFrame) {
  const struct {
    int x, y;
    bool inside;
  } rows[] = {{1247, 118, true},  {1273, 132, true},  {1260, 125, true}, {1246, 125, false},
              {1274, 125, false}, {1260, 117, false}, {1260, 133, false}};
  for (const auto& r : rows) {
    SCOPED_TRACE(testing::Message() << r.x << "," << r.y);
    ResetSpriteTable();
    ClearScriptSlots();
    MaxEnergy = Energy = 5000;
    HeroAt(r.x, r.y);
    Level2Part1UpperZones();
    EXPECT_EQ(5000 - Energy, r.inside ? 100 : 0);
  }
}

// On ground in the shaft the hero is walked left or right by the band of the
// view's Y; between the bands, off the ground or beyond X 250 he is left alone.
TEST_F(Part1, TheShaftWalksTheHeroByBand) {
  struct Case {
    int x, y, ground;
    int want_walk, want_facing;  // NoForcedWalk after the frame; facing when walked
  } cases[] = {
      {240, 718, 1, 0, 0},  {240, 792, 1, 0, 0},   {240, 802, 1, 0, 1},  {240, 889, 1, 0, 1},  {240, 795, 1, 1, -1},
      {240, 900, 1, 1, -1}, {240, 1000, 1, 0, 1},  {240, 1100, 1, 0, 0}, {240, 1200, 1, 0, 1}, {240, 1300, 1, 0, 0},
      {240, 1372, 1, 0, 0}, {240, 1380, 1, 1, -1}, {240, 850, 0, 1, -1}, {250, 850, 1, 1, -1},
  };
  for (const Case& c : cases) {
    HeroAt(c.x, c.y);
    GroundBelow1 = c.ground;
    NoForcedWalk = 1;
    HeroFacing = c.want_facing == 0 ? 1 : 0;
    S(kSineFlyerPause) = 0;
    Level2Part1LowerZones();
    EXPECT_EQ(NoForcedWalk, c.want_walk) << c.x << "," << c.y;
    if (c.want_walk == 0) {
      EXPECT_EQ(HeroFacing, c.want_facing) << c.y;
      // The stick is held neutral vertically for the next frames.
      EXPECT_EQ(JoyY, StickUpEdge) << c.y;
      EXPECT_EQ(S(kSineFlyerPause), 2) << c.y;
    }
  }
}

// A forced walk in the shaft also takes the view two lines down a frame;
// between the bands the view stays.
TEST_F(Part1, TheShaftsForcedWalkTakesTheViewTwoLinesDown) {
  struct Case {
    int y, lines;
  } cases[] = {{850, 2}, {750, 2}, {1000, 2}, {1300, 2}, {795, 0}};
  for (const Case& c : cases) {
    HeroAt(240, c.y);
    GroundBelow1 = 1;
    CameraMode = 1;
    HeroOnLand = 1;
    Level2Part1LowerZones();
    EXPECT_EQ(EdgeYAbsPos - c.y, c.lines) << c.y;
  }
}

// The route starts at its gate 321 < X < 346 below Y 1400: the view takes
// over (camera mode 12), the route scrolls right and the 19 switchable
// colours are solid for that frame; from then on they are open. While the
// hero runs ahead of the view before the start, the stick is centred.
TEST_F(Part1, TheRouteStartsAtItsGateAndThenOpensTheSwitchableColours) {
  struct Case {
    int x, started, lead;
    int want_camera, want_started;
    unsigned want_switches;  // the count given beforehand is 7
    bool centred;
  } cases[] = {
      {330, 0, 0, 12, 1, 19, true}, {322, 0, 0, 12, 1, 19, true}, {346, 0, 0, 0, 0, 0, false},
      {321, 0, 0, 0, 0, 0, false},  {330, 1, 0, 0, 1, 0, false},  {330, 0, 5, 0, 0, 7, true},
  };
  constexpr int kHeld = 12345;  // the stick as the player held it
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x);
    ClearScriptSlots();
    HeroAt(c.x, 1450);
    S(kForcedWalkStarted) = c.started;
    CameraLead = c.lead;
    CameraMode = 0;
    AutoScrollDirection = 0;
    SwitchActiveCount = 7;
    JoyX = JoyY = kHeld;
    Level2RouteStart();
    EXPECT_EQ(CameraMode, c.want_camera);
    EXPECT_EQ(S(kForcedWalkStarted), c.want_started);
    EXPECT_EQ(SwitchActiveCount, c.want_switches);
    EXPECT_EQ(AutoScrollDirection, c.want_camera == 12 ? 1 : 0);
    EXPECT_EQ(JoyX, c.centred ? StickRightEdge : kHeld);
    EXPECT_EQ(JoyY, c.centred ? StickUpEdge : kHeld);
  }
}

// Every 11 counted hits break one row of the wall, after its three
// explosions; five rows in all, then nothing more breaks.
// The first spikes as the lower zones make them: four from the floor and
// four from the ceiling, each at its own column, seen once all are out.
TEST_F(Part1, TheFirstSpikesComeOutAtTheirOwnColumns) {
  EnergyToSpare();
  const auto out = [] {
    for (int key = 5363; key <= 5370; ++key)
      if (!objecttest::Alive(key)) return false;
    return true;
  };
  objecttest::RunUntil(out, 100, [] { LowerAt(500, 1500); });
  ASSERT_TRUE(out());
  const int columns[4] = {548, 596, 644, 692};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(Xof(5363 + i), columns[i]) << "floor spike " << 5363 + i;
    EXPECT_EQ(Xof(5367 + i), columns[i]) << "ceiling spike " << 5367 + i;
  }
}

TEST_F(Part1, TheBreakableWallBreaksOneRowAfterElevenHits) {
  HeroAt(1000, 1500);
  S(kWallHitX) = 700;
  S(kWallHitY) = 1560;
  for (int row = 0; row < 5; ++row) {
    S(kWallHits) = 10;
    Level2Part1LowerZones();
    EXPECT_EQ(S(kWallBlastStep), 0) << "ten hits are not enough";
    S(kWallHits) = 11;
    for (int n = 0; n < 24; ++n) Level2Part1LowerZones();
    EXPECT_EQ(S(kWallRowsBroken), row);
    Level2Part1LowerZones();
    EXPECT_EQ(S(kWallRowsBroken), row + 1);
    EXPECT_EQ(S(kWallHits), 0);
    EXPECT_EQ(S(kWallBlastStep), 0);
    EXPECT_NE(Cell(85, 94 + row), std::make_pair(0, 0)) << row;
    EXPECT_NE(Cell(86, 94 + row), std::make_pair(0, 0)) << row;
  }
  S(kWallHits) = 40;
  Level2Part1LowerZones();
  EXPECT_EQ(S(kWallRowsBroken), 5);
  EXPECT_EQ(S(kWallBlastStep), 0);
}

// Each broken row opens with its own two blocks, after three explosions at
// the last hit's place (+0, +6 and +4 units across, 8 frames apart).
TEST_F(Part1, TheBreakableWallOpensEachRowWithItsOwnBlocks) {
  HeroAt(1000, 1500);
  S(kWallHitX) = 700;
  S(kWallHitY) = 1560;
  struct Row {
    std::pair<int, int> left, right;  // columns 85 and 86: (sheet, tile)
  } rows[] = {{{0, 80}, {2, 155}}, {{2, 48}, {2, 49}}, {{2, 68}, {2, 69}}, {{2, 88}, {2, 89}}, {{2, 109}, {2, 46}}};
  for (int r = 0; r < 5; ++r) {
    SCOPED_TRACE(r);
    ResetSpriteTable();  // the last row's explosions gone
    const auto below = std::make_pair(Cell(85, 95 + r), Cell(86, 95 + r));
    S(kWallHits) = 11;
    std::vector<std::vector<int>> blasts;  // (frame, key, x, y) of each new explosion
    for (int n = 0; n < 25; ++n) {
      const int before = SpriteCount;
      Level2Part1LowerZones();
      for (int i = before; i < SpriteCount; ++i)
        if (SpriteKeys[i] >= 200 && SpriteKeys[i] <= 202) blasts.push_back({n, SpriteKeys[i], SpriteX[i], SpriteY[i]});
      ClearBlockQueue();
      objecttest::Reap();
    }
    EXPECT_EQ(Cell(85, 94 + r), rows[r].left);
    EXPECT_EQ(Cell(86, 94 + r), rows[r].right);
    if (r < 4) {
      EXPECT_EQ(std::make_pair(Cell(85, 95 + r), Cell(86, 95 + r)), below) << "the next row still stands";
    }
    const std::vector<std::vector<int>> wanted = {{0, 200, 700, 1560}, {8, 201, 706, 1560}, {16, 202, 704, 1560}};
    EXPECT_EQ(blasts, wanted);
  }
}

// The sine wave's fifth flyer, shot down once the first four are down, leaves
// its extra (kind 21) where it was, 8 units right and 2 lines below its body;
// the extra hops and comes to rest on the floor line 1628, the only extra
// in the level.
TEST_F(Part1, TheSineWavesLastFlyerLeavesItsExtraWhichRestsOnItsFloor) {
  const auto frame = [] {
    HeroAt(1300, 1350);  // the sine wave's zone, clear of the others
    Level2Part1LowerZones();
    ClearBlockQueue();
  };
  PlacedExtraCount = 0;
  S(kSineFlyers) = 4 * 140 + 1;  // the fifth flyer's turn
  for (Slot hits : {kWaveSineHits1, kWaveSineHits2, kWaveSineHits3, kWaveSineHits4}) S(hits + 1) = -2;
  frame();
  frame();
  const int body = FindSprite(5347);
  ASSERT_GE(body, 0);
  const int x = SpriteX[body], y = SpriteY[body];
  S(kWaveSineHits5) = 3;
  frame();
  const int e = ExtraSpriteIndex(21);
  ASSERT_GE(e, 0) << "kind 21 left";
  EXPECT_EQ(std::make_pair(SpriteX[e], SpriteY[e]), std::make_pair(x + 8, y + 2));
  int top = SpriteY[e];
  for (int n = 0; n < 300 && S(kSineFlyersExtra) < 1000; ++n) {
    frame();
    top = std::min(top, SpriteY[e]);
  }
  EXPECT_LT(top, y + 2) << "it hops";
  EXPECT_EQ(SpriteY[e], 1628);
  EXPECT_EQ(PlacedExtraCount, 1);
}

// The four pistons of the lower level run while 1600 < X < 2401 below Y 1300.
// Each pushes its 2x4 blocks out of the wall over 15 frames, holds them until
// its own hold frame, pulls them back and is fully in 14 frames later, then
// starts again.
TEST_F(Part1, TheFourPistonsOfTheLowerLevelRunInTheirZoneEachWithItsHold) {
  struct Piston {
    int column, row, hold;
  } const pistons[] = {{248, 100, 30}, {255, 99, 32}, {262, 100, 38}, {271, 101, 36}};
  const auto frame = [](int x, int y) {
    HeroAt(x, y);
    Level2Part1LowerZones();
    ClearBlockQueue();
  };
  // One step inside each edge of the zone the pistons start; one step outside
  // they do not.
  const struct {
    int x, y;
    bool runs;
  } edges[] = {{1601, 1301, true}, {2400, 1301, true}, {1600, 1301, false}, {2401, 1301, false}, {2000, 1300, false}};
  for (const auto& e : edges) {
    SCOPED_TRACE(testing::Message() << e.x << "," << e.y);
    ClearScriptSlots();
    std::fill(tiles_.begin(), tiles_.end(), 0);
    std::fill(sheets_.begin(), sheets_.end(), 0);
    for (int n = 0; n < 9; ++n) frame(e.x, e.y);
    for (const Piston& p : pistons) {
      EXPECT_EQ(Cell(p.column, p.row), e.runs ? std::make_pair(4, 16) : std::make_pair(0, 0)) << p.column;
    }
  }
  ClearScriptSlots();
  std::vector<std::pair<int, int>> top[4], foot[4];
  for (int n = 1; n <= 56; ++n) {
    frame(2000, 1500);
    for (int k = 0; k < 4; ++k) {
      top[k].push_back(Cell(pistons[k].column, pistons[k].row));
      foot[k].push_back(Cell(pistons[k].column + 1, pistons[k].row + 3));
    }
  }
  for (int k = 0; k < 4; ++k) {
    const Piston& p = pistons[k];
    SCOPED_TRACE(p.column);
    const auto at = [&](int frame_number) { return top[k][frame_number - 1]; };
    EXPECT_EQ(at(1), std::make_pair(4, 0)) << "in at the first frame";
    EXPECT_EQ(at(14), std::make_pair(4, 88));
    EXPECT_EQ(at(15), std::make_pair(4, 90)) << "fully out at the 15th";
    EXPECT_EQ(foot[k][14], std::make_pair(4, 90 + 61)) << "the lower right block";
    EXPECT_EQ(at(p.hold), std::make_pair(4, 90)) << "held out";
    EXPECT_EQ(at(p.hold + 1), std::make_pair(4, 88)) << "retracting";
    EXPECT_EQ(at(p.hold + 14), std::make_pair(4, 0)) << "fully in";
    EXPECT_EQ(at(p.hold + 16), std::make_pair(4, 2)) << "extending again";
  }
}

// Once the ledge's walker has broken, each of its splinters 5312..5316 shot
// leaves its extra (kinds 4, 5, 58, 1, 8) once, where it was; the ledge's
// zone then makes the extra hop and come to rest on the floor line 1372.
TEST_F(Part1, TheLedgeSplintersLeaveTheirExtrasOnceWhichHopToTheFloor) {
  const int kinds[5] = {4, 5, 58, 1, 8};
  for (int n = 0; n < 5; ++n) {
    const int key = 5312 + n;
    SCOPED_TRACE(key);
    NothingInPlay();
    S(kLedgeWalkerHits) = -1;  // the walker has broken
    Sprite(key, 600, 1300);
    for (int shot = 0; shot < 2; ++shot) Level2ShotHitSprite(Shot(602, 1305), 70);
    EXPECT_EQ(PlacedExtraCount, 1) << "once";
    const int e = ExtraSpriteIndex(kinds[n]);
    ASSERT_GE(e, 0);
    EXPECT_EQ((objecttest::Place{SpriteX[e], SpriteY[e]}), (objecttest::Place{600, 1300}));
    int top = SpriteY[e];
    for (int f = 0; f < 200; ++f) {
      HeroAt(300, 1270);
      Level2Part1LowerZones();
      ClearBlockQueue();
      top = std::min(top, SpriteY[e]);
    }
    EXPECT_LT(top, 1300) << "it hops";
    EXPECT_EQ(SpriteY[e], 1372) << "at rest on the floor";
    EXPECT_EQ(SpriteX[e], 600);
  }
}

// The end monster's enemy bar is shown once the view reaches the monster,
// unless the monster has been beaten; once the bar is taken away (the
// monster shot down) it does not come back.
TEST_F(Part1, TheEndMonstersBarIsShownOnceAndNotAgainAfterItsFall) {
  constexpr int kHidden = -9999;  // the enemy energy while no bar is shown
  const auto frame = [] {
    HeroAt(950, 2000);
    Level2Part1LowerZones();
    ClearBlockQueue();
  };
  for (const int beaten : {0, 1}) {
    SCOPED_TRACE(beaten);
    ClearScriptSlots();
    ResetSpriteTable();
    EnemyEnergy = kHidden;
    if (beaten) S(kBoss) = 1000;
    frame();
    EXPECT_EQ(EnemyEnergy != kHidden, beaten == 0) << "shown";
    HideEnemyBar();
    for (int n = 0; n < 3; ++n) frame();
    EXPECT_EQ(EnemyEnergy, kHidden) << "not again";
  }
}

// The shaft foot's two fire emitters start their first ball (5502 at (1802,
// 1664) rising, 5506 at (1866, 1536) falling) while the view is between y
// 1299 and 1701 and inside each emitter's own reach: 1605 < X < 1795 for the
// rising one, 1645 < X < 1855 for the falling one.
TEST_F(Part1, TheShaftsFireEmittersStartInTheirReach) {
  const struct {
    int x, y;
    bool up, down;
  } rows[] = {{1700, 1300, true, true},   {1700, 1299, false, false}, {1700, 1700, true, true},
              {1700, 1701, false, false}, {1606, 1500, true, false},  {1605, 1500, false, false},
              {1794, 1500, true, true},   {1795, 1500, false, true},  {1646, 1500, true, true},
              {1645, 1500, true, false},  {1854, 1500, false, true},  {1855, 1500, false, false}};
  for (const auto& r : rows) {
    SCOPED_TRACE(testing::Message() << r.x << "," << r.y);
    ClearScriptSlots();
    ResetSpriteTable();
    HeroAt(r.x, r.y);
    Level2Part1LowerZones();
    ClearBlockQueue();
    ASSERT_EQ(objecttest::Alive(5502), r.up);
    ASSERT_EQ(objecttest::Alive(5506), r.down);
    if (r.up) {
      EXPECT_EQ((objecttest::Place{Xof(5502), Yof(5502)}), (objecttest::Place{1802, 1664}));
    }
    if (r.down) {
      EXPECT_EQ((objecttest::Place{Xof(5506), Yof(5506)}), (objecttest::Place{1866, 1536}));
    }
  }
}

// The fireball pair of the shaft's foot (5500 at (1708, 1532), 5501 at
// (1708, 1660)) starts on the second frame in 1499 < X < 1801, 1299 < Y <
// 1701, and not outside.
TEST_F(Part1, TheFireballPairStartsInItsZone) {
  const struct {
    int x, y;
    bool made;
  } rows[] = {{1500, 1500, true}, {1499, 1500, false}, {1800, 1500, true}, {1801, 1500, false},
              {1600, 1300, true}, {1600, 1299, false}, {1600, 1700, true}, {1600, 1701, false}};
  for (const auto& r : rows) {
    SCOPED_TRACE(testing::Message() << r.x << "," << r.y);
    ClearScriptSlots();
    ResetSpriteTable();
    for (int n = 0; n < 2; ++n) {
      HeroAt(r.x, r.y);
      Level2Part1LowerZones();
      ClearBlockQueue();
    }
    ASSERT_EQ(objecttest::Alive(5500), r.made);
    ASSERT_EQ(objecttest::Alive(5501), r.made);
    if (r.made) {
      EXPECT_EQ((objecttest::Place{Xof(5500), Yof(5500)}), (objecttest::Place{1708, 1532}));
      EXPECT_EQ((objecttest::Place{Xof(5501), Yof(5501)}), (objecttest::Place{1708, 1660}));
    }
  }
}

// Coming down into the lower level clears what the upper levels left: the
// extras of kinds 4, 0, 5, 1, 8 and 12 go at the first frame there, the
// groups 5139..5142 and 5130..5134 at the third.
TEST_F(Part1, EnteringTheLowerLevelClearsTheUpperLevelsExtrasAndGroups) {
  const auto frame = [] {
    HeroAt(300, 1450);
    Level2Part1LowerZones();
    ClearBlockQueue();
  };
  PlacedExtraCount = 0;
  const int kinds[] = {4, 0, 5, 1, 8, 12};
  for (int kind : kinds) Place(kind, 100 + 20 * kind, 200);
  for (int key = 5130; key <= 5142; ++key) Sprite(key, 50, 100);
  frame();
  for (int kind : kinds) EXPECT_EQ(PlacedExtraGone(kind), 1) << kind;
  frame();
  EXPECT_TRUE(objecttest::Alive(5139)) << "not yet at the second frame";
  frame();
  for (int key : {5130, 5134, 5139, 5142}) EXPECT_FALSE(objecttest::Alive(key)) << key;
}

// Level 2's part-1 end monster in the forms a formation override picks, run
// through the part's lower zones with the hero below the route: form A's
// timeline (bombs, change of shape, the start over at (964, 1500)), its fall
// when shot down, and form B1's sweep against form B0's bobbing in place.
// One frame of the lower zones with the hero far below the monster; what
// the last frame killed has left the table, as the drawing takes it away.
void EndMonsterFrame() {
  objecttest::Reap();
  EdgeXAbsPos = 950;
  EdgeYAbsPos = 2000;
  Level2Part1LowerZones();
}

TEST_F(Part1, FormAFliesItsTimelineAndStartsOverAt964Every599Frames) {
  StartWith(2);
  std::map<int, int> bomb_at;  // bomb key -> first frame it was there
  std::map<int, int> shot_at;  // shot key -> first frame it was there
  std::map<int, int> shot_dy;  // shot key -> its height below the monster then
  std::map<int, int> burst_y;  // a bomb's burst key -> its height when first there
  int shape_change = 0;
  bool old_parts_rekeyed = false;
  int x599 = 0;
  for (int f = 1; f <= 600; ++f) {
    const int shape = S(kBossShape);
    EndMonsterFrame();
    for (int key = 5273; key <= 5281; ++key)
      if (FindSprite(key) >= 0 && bomb_at.count(key) == 0) bomb_at[key] = f;
    for (int key = 200; key <= 208; ++key)
      if (FindSprite(key) >= 0 && burst_y.count(key) == 0) burst_y[key] = objecttest::Yof(key);
    for (int key = 5266; key <= 5271; ++key)
      if (FindSprite(key) >= 0 && shot_at.count(key) == 0) {
        shot_at[key] = f;
        shot_dy[key] = objecttest::Yof(key) - objecttest::Yof(5089);
      }
    if (shape_change == 0 && S(kBossShape) != shape) {
      shape_change = f;
      old_parts_rekeyed = FindSprite(239) >= 0 && FindSprite(240) >= 0 && FindSprite(5091) >= 0;
    }
    if (f == 1) {
      // Made at (964, 1500). Its flying shape is two sprites, and the moves
      // of three sprites (left, in that shape) find no third: it stays.
      EXPECT_EQ(objecttest::Xof(5089), 964);
      EXPECT_EQ(objecttest::Yof(5089), 1500);
    }
    if (f == 599) x599 = objecttest::Xof(5089);
    if (f == 147) {
      EXPECT_EQ(objecttest::Yof(5089), 1500);
    }
    if (f == 195) {
      EXPECT_EQ(objecttest::Yof(5089), 1596);
    }
  }
  // A bomb every 10 frames while it flies left: 5274 at 10 .. 5281 at 80.
  for (int k = 1; k <= 8; ++k) EXPECT_EQ(bomb_at[5273 + k], 10 * k) << 5273 + k;
  // Its shots, 22 lines below it: three while it flies right (206, 219,
  // 234) and three while it climbs (289, 319, 325).
  EXPECT_EQ(shot_at,
            (std::map<int, int>{{5266, 289}, {5267, 319}, {5268, 325}, {5269, 206}, {5270, 219}, {5271, 234}}));
  for (const auto& [key, dy] : shot_dy) EXPECT_EQ(dy, 22) << key;
  // Its bombs burst on the floor, row 101, the hero far below.
  EXPECT_FALSE(burst_y.empty());
  for (const auto& [key, y] : burst_y) {
    EXPECT_GT(y, 16 * 101 - 14) << key;
    EXPECT_LE(y, 16 * 101 - 14 + 3) << key;
  }
  // The standing shape from frame 89 (set at 88), the flying parts killed under 239 and 240.
  EXPECT_EQ(shape_change, 89);
  EXPECT_TRUE(old_parts_rekeyed);
  // Frame 600 starts the timeline over from (964, 1500).
  EXPECT_EQ(S(kBossMove), 1);
  EXPECT_NE(x599, 964);
  EXPECT_EQ(objecttest::Xof(5089), 964);
  EXPECT_EQ(objecttest::Yof(5089), 1500);
  EXPECT_EQ(objecttest::Xof(5090), 980);
  EXPECT_EQ(objecttest::Yof(5090), 1500);
}

// Shot down (hits 30), the small helicopter bursts at hits 35, 50 and 65 under
// keys 201, 202 and 203, falls from 66 and is gone past 100.
TEST_F(Part1, FormAShotDownBurstsThreeTimesAndFalls) {
  StartWith(2);
  EndMonsterFrame();
  const int x = objecttest::Xof(5089), y = objecttest::Yof(5089);
  S(kBoss) = 30;
  std::map<int, int> burst_at;
  std::map<int, std::pair<int, int>> burst_place;
  for (int f = 1; f <= 80 && S(kBoss) < 999; ++f) {
    EndMonsterFrame();
    for (int key = 200; key <= 205; ++key)
      if (FindSprite(key) >= 0 && burst_at.count(key) == 0) {
        burst_at[key] = f;
        burst_place[key] = {objecttest::Xof(key), objecttest::Yof(key)};
      }
  }
  // H 30 goes to 35 in five frames: the bursts come in frames 6, 21 and 36.
  EXPECT_EQ(burst_at, (std::map<int, int>{{201, 6}, {202, 21}, {203, 36}}));
  EXPECT_EQ(burst_place[201], std::make_pair(x - 3, y - 2));
  EXPECT_EQ(burst_place[202], std::make_pair(x + 3, y));
  EXPECT_EQ(burst_place[203], std::make_pair(x + 3, y + 2));
  EXPECT_EQ(S(kBoss), 999);
}

// Form B1 sweeps left below x 884 and back past 963 once it stands at the
// height it picked; form B0 only bobs where it was made.
TEST_F(Part1, FormB1SweepsTo884AndBackFormB0StaysInPlace) {
  struct Case {
    int formation, lowest_x, highest_x;
  } cases[] = {{1, 882, 964}, {0, 964, 964}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.formation);
    ResetSpriteTable();
    for (int n = 0; n < kScriptSlotCount; ++n) ScriptSlots[n] = 0;
    StartWith(c.formation);
    int lowest = 9999, highest = 0, sweeps = 0;
    std::vector<int> apart;  // each part's x from the first part's, as made
    for (int f = 1; f <= 700; ++f) {
      const int before = S(kBossSweepState);
      EndMonsterFrame();
      ASSERT_GE(FindSprite(5089), 0) << f;
      // The monster's three parts move as one.
      std::vector<int> now;
      for (int key : {5090, 5091})
        now.push_back(FindSprite(key) >= 0 ? objecttest::Xof(key) - objecttest::Xof(5089) : -1);
      if (apart.empty()) apart = now;
      ASSERT_EQ(now, apart) << f;
      lowest = std::min(lowest, objecttest::Xof(5089));
      highest = std::max(highest, objecttest::Xof(5089));
      if (before != 1000 && S(kBossSweepState) == 1000) ++sweeps;
    }
    EXPECT_EQ(lowest, c.lowest_x);
    EXPECT_EQ(highest, c.highest_x);
    EXPECT_EQ(sweeps > 0, c.formation == 1);
  }
}

// The forms B bob by their counter, one frame at a time: form B0 rises 2
// lines a frame for 41 frames, hovers 59, sinks 2 lines a frame for 41, and
// hovers 120 before it rises again. Form B1 rises a line a frame (until it
// reaches the height it picked, where it sweeps).
TEST_F(Part1, FormsBBobByTheirCounter) {
  using Run = std::pair<int, int>;  // a step in lines, for so many frames
  StartWith(0);
  EndMonsterFrame();
  ASSERT_GE(FindSprite(5089), 0);
  std::vector<Run> runs;
  for (int f = 0; f < 560; ++f) {
    const int y = objecttest::Yof(5089);
    EndMonsterFrame();
    const int dy = objecttest::Yof(5089) - y;
    if (runs.empty() || runs.back().first != dy) runs.push_back({dy, 0});
    ++runs.back().second;
  }
  ASSERT_GE(runs.size(), 7u);
  EXPECT_EQ((std::vector<Run>(runs.begin() + 1, runs.begin() + 7)),
            (std::vector<Run>{{-2, 41}, {0, 59}, {2, 41}, {0, 120}, {-2, 41}, {0, 59}}));
}

}  // namespace
}  // namespace level2test
