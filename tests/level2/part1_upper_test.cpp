// Level 2 part 1's upper level as its zone routine runs it: the pushed pair
// of the fire zone and the wall colours it shuts, the stick held still for a
// forced walk, the lifts, doors, crates and platforms of the upper floor, the
// middle area's rocks and climbers with the blocks they put into the map, and
// the start lifts' shaft blocks.
#include <algorithm>
#include <utility>
#include <vector>

#include "engine/blocks.h"
#include "engine/extras.h"
#include "engine/scroller.h"
#include "levels_common/object_watch.h"
#include "machine/vga.h"
#include "part1_fixture.h"
#include "platform/controls.h"
#include "platform/random.h"

namespace level2test {
namespace {

using objecttest::PixelX;
using objecttest::Xof;
using objecttest::Yof;

// A frame of the zones, its block changes drawn and its killed sprites
// reaped as the draw passes do.
void UpperFrame() {
  Level2Part1UpperZones();
  ClearBlockQueue();
  objecttest::Reap();
}

// The pair stands at the fire zone's end; each shot pushes it 2 pixels left,
// and from the fifth push on its wall colours are solid. Dropping below the
// zone takes it away, and coming back makes it anew with the count restarted.
TEST_F(Part1, ThePushedPairShutsItsWallAfterFivePushes) {
  SwitchFullCount = 6;
  auto expect_made = [] {
    EXPECT_EQ((objecttest::Place{Xof(5035), Yof(5035)}), (objecttest::Place{1612, 204}));
    EXPECT_EQ((objecttest::Place{Xof(5036), Yof(5036)}), (objecttest::Place{1628, 204}));
    EXPECT_EQ(SwitchActiveCount, 0u) << "open while not pushed";
  };
  HeroAt(1400, 200);
  UpperFrame();
  expect_made();
  for (int push = 1; push <= 5; ++push) {
    const int x = PixelX(5035);
    EXPECT_EQ(Level2ShotHitSprite(Shot(Xof(5035) + 2, 210), 70), 1);
    UpperFrame();
    EXPECT_EQ(PixelX(5035), x - 2) << push;
    EXPECT_EQ(PixelX(5036) - PixelX(5035), 32) << push;
    EXPECT_EQ(SwitchActiveCount, push < 5 ? 0u : 6u) << push;
  }
  HeroAt(1400, 310);
  UpperFrame();
  EXPECT_FALSE(objecttest::Alive(5035));
  EXPECT_FALSE(objecttest::Alive(5036));
  HeroAt(1400, 200);
  UpperFrame();
  expect_made();
}

// While a forced walk runs, the frame first centres the stick on the side the
// hero faces; otherwise the stick stays as the player holds it.
TEST_F(Part1, AForcedWalkCentresTheStickOnTheSideTheHeroFaces) {
  const int right = StickRightEdge, left = StickLeftEdge, up = StickUpEdge;
  StickRightEdge = 140;
  StickLeftEdge = 110;
  StickUpEdge = 95;
  constexpr int kHeld = 12345;  // the stick as the player held it
  struct Case {
    int facing, no_forced_walk, want_x, want_y;
  } cases[] = {{1, 0, 140, 95}, {0, 0, 110, 95}, {1, 1, kHeld, kHeld}, {0, 1, kHeld, kHeld}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.facing << "/" << c.no_forced_walk);
    HeroAt(500, 150);
    HeroFacing = c.facing;
    NoForcedWalk = c.no_forced_walk;
    JoyX = JoyY = kHeld;
    Level2Part1();
    EXPECT_EQ(JoyX, c.want_x);
    EXPECT_EQ(JoyY, c.want_y);
  }
  StickRightEdge = right;
  StickLeftEdge = left;
  StickUpEdge = up;
}

// Once the arrow platforms' zone is entered the two platforms appear with
// their wall blocks and the button far right; they creep right a pixel a
// frame for 300 frames and stop, they hurt instead of moving while the hero
// touches them, and the button, once touched, takes them away with 100
// points and goes itself the frame after.
TEST_F(Part1, TheArrowPlatformsCreepRightUntilTheButtonIsPressed) {
  using namespace objecttest;
  const auto frame = [] {
    HeroAt(1100, 600);
    UpperFrame();
  };
  const Change made = Changes(frame);
  EXPECT_TRUE(rows::CreatedAll(made, {5057, 5058, 5059}));
  EXPECT_EQ((objecttest::Place{Xof(5057), Yof(5057)}), (objecttest::Place{1108, 796}));
  EXPECT_EQ((objecttest::Place{Xof(5058), Yof(5058)}), (objecttest::Place{1108, 828}));
  EXPECT_EQ((objecttest::Place{Xof(5059), Yof(5059)}), (objecttest::Place{1572, 796}));
  EXPECT_EQ(SpriteWidth[FindSprite(5059)], 16);
  EXPECT_EQ(SpriteHeight[FindSprite(5059)], 16);
  EXPECT_EQ(SpriteWidth[FindSprite(5057)], 32);
  EXPECT_EQ(rows::ImageSlotOf(5057), 43);
  EXPECT_EQ(rows::ImageSlotOf(5058), 44);
  EXPECT_EQ(rows::ImageSlotOf(5059), 45);
  const std::pair<std::pair<int, int>, std::pair<int, int>> blocks[] = {{{120, 51}, {2, 71}},  {{120, 52}, {2, 70}},
                                                                        {{120, 53}, {2, 71}},  {{120, 54}, {2, 91}},
                                                                        {{121, 52}, {2, 181}}, {{121, 53}, {2, 91}}};
  for (const auto& [cell, look] : blocks) EXPECT_EQ(Cell(cell.first, cell.second), look) << cell.first;
  EXPECT_EQ(PixelSteps(5057, 3, frame), rows::Repeat(1, 3));
  EXPECT_EQ(PixelSteps(5058, 3, frame), rows::Repeat(1, 3));
  // Touched, a platform hurts and stands.
  const int x = PixelX(5057);
  const auto touching = [] {
    rows::HeroOver(5057);
    UpperFrame();
  };
  EXPECT_EQ(EnergyLost(touching), 100);
  EXPECT_EQ(PixelX(5057), x);
  // 300 frames of creeping, then they stand.
  const int moved = RunUntil([] { return S(kArrowPlatform) >= 300; }, 400, frame);
  EXPECT_EQ(PixelX(5057) - x, moved);
  EXPECT_EQ(PixelSteps(5057, 2, frame), rows::Repeat(0, 2));
  // The button.
  const auto press = [] {
    rows::HeroOver(5059);
    UpperFrame();
  };
  EXPECT_EQ(ScoreGained(press), 100);
  EXPECT_EQ(rows::ImageSlotOf(5059), 46);
  EXPECT_FALSE(Alive(5057));
  EXPECT_FALSE(Alive(5058));
  EXPECT_EQ(S(kArrowTouched), 1);
  EXPECT_EQ(ScoreGained(press), 0) << "pressed once";
  EXPECT_FALSE(Alive(5059));
}

// While the view comes down into the route, the route's entrance is shut
// behind it.
TEST_F(Part1, TheRouteEntranceShutsWhileTheViewComesDown) {
  const std::pair<std::pair<int, int>, std::pair<int, int>> shut[] = {
      {{31, 101}, {2, 70}}, {{32, 101}, {2, 70}}, {{33, 101}, {2, 71}}, {{34, 101}, {1, 98}},
      {{31, 102}, {2, 90}}, {{32, 102}, {2, 90}}, {{33, 102}, {2, 91}}, {{34, 102}, {2, 90}}};
  for (int mode : {0, 3}) {
    for (const auto& [cell, look] : shut) ReplaceBlock(cell.first, cell.second, 0, 0);
    ClearBlockQueue();
    HeroAt(300, 1500);
    CameraMode = mode;
    Level2Part1();
    ClearBlockQueue();
    for (const auto& [cell, look] : shut)
      EXPECT_EQ(Cell(cell.first, cell.second), mode == 3 ? look : std::make_pair(0, 0))
          << cell.first << "," << cell.second << " mode " << mode;
  }
}

// A bobber shot more than four times leaves its extra where it was (the
// second one's 3 lines lower); the extra hops 38 lines up and comes to rest
// on its floor line.
TEST_F(Part1, ABobbersExtraHopsToItsFloor) {
  struct Case {
    int key;
    Slot hits;
    int kind, dy, floor;
  } cases[] = {{5125, kBobberHitsFirst, 4, 0, 700},
               {5126, kBobberHitsFirst + 2, 57, 3, 703},
               {5127, kBobberHitsFirst + 4, 0, 0, 700},
               {5128, kBobberHitsFirst + 6, 1, 0, 700}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    NothingInPlay();
    HeroAt(300, 450);
    UpperFrame();
    ASSERT_TRUE(objecttest::Alive(c.key));
    const objecttest::Place bobber{Xof(c.key), Yof(c.key)};
    S(c.hits) = 5;
    UpperFrame();
    ASSERT_GE(FindPlacedExtra(c.kind), 0);
    // Placed where the bobber was, it has already made its first hop step.
    const int e = ExtraSpriteIndex(c.kind);
    const int start = bobber.y + c.dy;
    EXPECT_EQ((objecttest::Place{SpriteX[e], SpriteY[e]}), (objecttest::Place{bobber.x, start - 4}));
    const auto y = [&c] { return SpriteY[ExtraSpriteIndex(c.kind)]; };
    int top = y();
    const Slot hop = kBobberExtraHopFirst + (c.hits - kBobberHitsFirst) / 2;
    for (int n = 0; n < 200 && S(hop) > 0; ++n) {
      UpperFrame();
      top = std::min(top, y());
    }
    EXPECT_EQ(top, start - 38) << "it hops";
    EXPECT_EQ(S(hop), -1) << "at rest";
    EXPECT_EQ(y(), c.floor);
  }
}

// The teleporter at the part's end: made and animated once the view is near,
// touched on arrival it starts the start delay, touched once the delay has run
// it takes the hero into part 2 on its own map, with no block change of part
// 1 left over to draw.
TEST_F(Level2, TheExitTeleporterTakesTheHeroIntoPart2) {
  using namespace objecttest;
  const auto frame = [] {
    Level2Part1();
    ClearBlockQueue();
  };
  HeroAt(2100, 1400);
  frame();
  ASSERT_TRUE(Alive(5510));
  EXPECT_EQ((objecttest::Place{Xof(5510), Yof(5510)}), (objecttest::Place{2370, 1600}));
  EXPECT_EQ(rows::ImageCycle(5510, 20, frame), (rows::Ints{2, 3, 4, 5, 6, 7, 8}));
  // Touched on arrival: the delay starts.
  StartDelay = -1;
  rows::HeroOver(5510);
  frame();
  EXPECT_EQ(StartDelay, 0);
  EXPECT_EQ(LEVELPART, 1);
  // Touched once it has run: into part 2.
  StartDelay = -2;
  rows::HeroOver(5510);
  // Block changes still queued: one where part 2's first view will be
  // (columns 13..39, rows 15..25), a solid block over the open cell that
  // part 2's map has there, and one elsewhere.
  constexpr int kColumn = 20, kRow = 18, kStale = 150;
  ReplaceBlock(kColumn, kRow, 0, kStale);
  ReplaceBlock(5, 5, 1, 1);
  ASSERT_EQ(BlockReplaceCount, 2);
  BlockMap.tile_plane[(kRow - 1) * BlockMap.width + kColumn - 1] = 0;  // part 2's map in place
  Level2Part1();
  EXPECT_EQ(LEVELPART, 2);
  EXPECT_EQ(StartDelay, -1);
  // The part-1 changes queued before are not drawn on part 2's map: neither
  // left in the queue nor on either page of its first view.
  for (int i = 0; i < BlockReplaceCount; ++i)
    EXPECT_FALSE(BlockReplaceQueue[i].column == 5 && BlockReplaceQueue[i].row == 4) << "left over at " << i;
  for (long page : {0L, 17604L})
    EXPECT_EQ(vpc::VgaPlaneByte(0, std::uint32_t(MapCellScreenOffset(kColumn, kRow) + page)),
              enginetest::TilePixel(0, 0, 0))
        << page;
  EXPECT_EQ(EdgeXAbsPos, 281);
  EXPECT_EQ(S(kHeliAShooting), -50);
  EXPECT_EQ(S(kHeliBShooting), -50);
}

// On the strip 199 < Y < 220 right of x 1319 the fire zone's two extras lie
// at their places, kind 4 at (1644, 396) and kind 22 at (1668, 380), each
// once however long the hero stays there; one taken comes back.
TEST_F(Part1, TheFireZonesTwoExtrasLieAtTheirPlaces) {
  struct Extra {
    int kind, x, y;
  } extras[] = {{4, 1644, 396}, {22, 1668, 380}};
  const auto frame = [] {
    HeroAt(1400, 210);
    UpperFrame();
  };
  PlacedExtraCount = 0;
  frame();
  frame();
  EXPECT_EQ(PlacedExtraCount, 2);
  for (const Extra& e : extras) {
    const int i = ExtraSpriteIndex(e.kind);
    ASSERT_GE(i, 0) << e.kind;
    EXPECT_EQ((objecttest::Place{SpriteX[i], SpriteY[i]}), (objecttest::Place{e.x, e.y})) << e.kind;
  }
  RemovePlacedExtra(4);
  objecttest::Reap();
  frame();
  EXPECT_GE(ExtraSpriteIndex(4), 0) << "back";
}

// The middle area's two rocks as its script runs them, the hero left of the
// bobbers: each is made at its place, falls 5 lines a frame and hurts while
// it falls, crumbles, and the first time comes back 111 frames after it
// appeared.
TEST_F(Part1, TheMiddleAreasRocksFallCrumbleAndComeBack) {
  using namespace objecttest;
  struct Rock {
    int key, column, row;
  } rocks[] = {{5075, 80, 36}, {5076, 46, 36}};
  const auto frame = [] {
    HeroAt(340, 450);
    UpperFrame();
  };
  frame();
  for (const Rock& r : rocks) {
    ASSERT_TRUE(Alive(r.key)) << r.key;
    EXPECT_EQ((objecttest::Place{Xof(r.key), Yof(r.key)}), (objecttest::Place{8 * r.column + 144, 16 * r.row - 23}))
        << r.key;
  }
  std::vector<int> ys[2];
  for (int n = 0; n < 3; ++n) {
    frame();
    for (int k = 0; k < 2; ++k) ys[k].push_back(Yof(rocks[k].key));
  }
  for (int k = 0; k < 2; ++k) {
    const int y0 = 16 * rocks[k].row - 23;
    EXPECT_EQ(ys[k], (std::vector<int>{y0 + 5, y0 + 10, y0 + 15})) << rocks[k].key;
  }
  // Back after 111 frames (4 have run).
  int back[2] = {-1, -1};
  bool gone[2] = {false, false};
  for (int n = 4; n <= 130; ++n) {
    frame();
    for (int k = 0; k < 2; ++k) {
      if (!Alive(rocks[k].key)) gone[k] = true;
      else if (gone[k] && back[k] < 0) back[k] = n;
    }
  }
  for (int k = 0; k < 2; ++k) {
    EXPECT_TRUE(gone[k]) << rocks[k].key << " crumbles";
    EXPECT_EQ(back[k], 111) << rocks[k].key;
  }
}

// Outside the zones that set them, the switchable colours are forced full
// only in the strip between x 1120 and 1160 high on the upper level; in the
// crate's zone they are full below y 112 and none at or above it.
TEST_F(Part1, TheColoursAreFullInTheStripBeforeTheCrateLift) {
  struct Case {
    int x, y;
    bool full;
  } cases[] = {{1119, 100, false}, {1121, 100, true},  {1159, 100, true},
               {1170, 100, false}, {1200, 112, false}, {1200, 113, true}};
  SwitchFullCount = 6;
  for (const Case& c : cases) {
    SwitchActiveCount = 0;
    HeroAt(c.x, c.y);
    Level2Part1();
    ClearBlockQueue();
    EXPECT_EQ(SwitchActiveCount, c.full ? 6u : 0u) << c.x << "," << c.y;
  }
}

// Low in the middle area, below the band where the frame ends with the
// switchable colours on, the area shuts them off; while its walker group is
// on the move they are back on as soon as the hero is at x 616 or further
// right. A group waiting (0) or gone (9999) leaves them off; a group started
// by the hero's step down this frame turns them on from the next.
TEST_F(Part1, TheWalkerGroupOnTheMoveTurnsTheColoursOnFromX616) {
  struct Case {
    int group, x, y;
    bool full;
  } cases[] = {{5, 615, 780, false}, {5, 616, 780, true},     {5, 1000, 810, true}, {300, 700, 790, true},
               {0, 800, 780, false}, {9999, 700, 780, false}, {0, 700, 780, false}};
  SwitchFullCount = 6;
  for (const Case& c : cases) {
    S(kWalkerGroup) = c.group;
    SwitchActiveCount = 6;
    HeroAt(c.x, c.y);
    Level2Part1();
    ClearBlockQueue();
    EXPECT_EQ(SwitchActiveCount, c.full ? 6u : 0u) << c.group << " " << c.x << "," << c.y;
  }
  // The last case started the group: it is on the move from the next frame.
  EXPECT_GT(S(kWalkerGroup), 0);
  Level2Part1();
  ClearBlockQueue();
  EXPECT_EQ(SwitchActiveCount, 6u) << "the group started";
}

// The part's animated tiles step every frame, except while the view is at
// or past x 1600 and y 1300 (the shaft's foot and the route below it).
TEST_F(Part1, TheTilesAnimateExceptAtTheShaftsFoot) {
  struct Case {
    int x, y;
    bool animates;
  } cases[] = {{1000, 1400, true}, {1599, 1300, true}, {1600, 1299, true}, {1600, 1300, false}, {1700, 1350, false}};
  for (const Case& c : cases) {
    S(kTargetCounter) = 0;  // the next frame shows the second set of cells
    HeroAt(c.x, c.y);
    ClearBlockQueue();
    Level2Part1();
    bool stepped = false;
    for (int i = 0; i < BlockReplaceCount; ++i)
      if (BlockReplaceQueue[i].column == 148 && BlockReplaceQueue[i].row + 1 == 19) stepped = true;
    EXPECT_EQ(stepped, c.animates) << c.x << "," << c.y;
  }
}

// The crate's two lifts are made when the hero enters the crate's zone, at
// (1236, 316) and (1252, 316), each of two 16x16 halves. Once made they go
// on running while the hero is anywhere left of x 1400 above y 350, also
// outside the crate's zone: they stand 30 frames and then rise a line a
// frame. At or below y 350 they stand where they are. Entering the zone also
// lays the four blocks of the shelf beside them.
TEST_F(Part1, TheCratesLiftsRunLeftOfTheirZoneOnceMade) {
  const struct {
    int key, x, image;
  } halves[] = {{5026, 1236, 11}, {5027, 1244, 18}, {5028, 1252, 18}, {5029, 1260, 19}};
  const struct {
    int y;
    bool runs;
  } rows[] = {{300, true}, {349, true}, {350, false}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.y);
    ResetSpriteTable();
    ClearScriptSlots();
    HeroAt(1200, 200);
    UpperFrame();
    for (const auto& h : halves) {
      ASSERT_TRUE(objecttest::Alive(h.key)) << h.key;
      EXPECT_EQ((objecttest::Place{Xof(h.key), Yof(h.key)}), (objecttest::Place{h.x, 316})) << h.key;
      EXPECT_EQ(rows::ImageSlotOf(h.key), h.image) << h.key;
    }
    // The shelf under the lifts' top is laid.
    const std::pair<int, int> shelf[] = {{2, 90}, {2, 91}, {2, 90}, {2, 91}};
    for (int k = 0; k < 4; ++k) EXPECT_EQ(Cell(136 + k, 21), shelf[k]) << 136 + k;
    const auto outside = [&r] {
      HeroAt(1100, r.y);
      UpperFrame();
    };
    for (int n = 0; n < 29; ++n) outside();
    EXPECT_EQ(Yof(5026), 316) << "resting";
    std::vector<int> ys;
    for (int n = 0; n < 3; ++n) {
      outside();
      for (const auto& h : halves) ys.push_back(Yof(h.key));
    }
    const std::vector<int> want = r.runs ? std::vector<int>{315, 315, 315, 315, 314, 314, 314, 314, 313, 313, 313, 313}
                                         : std::vector<int>(12, 316);
    EXPECT_EQ(ys, want);
    if (!r.runs) continue;
    // They rise 95 lines in all, to y 221, and stand there.
    int top = Yof(5026);
    for (int n = 0; n < 120; ++n) {
      outside();
      top = std::min(top, Yof(5026));
    }
    EXPECT_EQ(top, 221);
    EXPECT_EQ(Yof(5028), Yof(5026));
  }
}

// The lifts of the start area and the two that run on past it: each is made,
// of two halves at 8 * column + 148 and 8 more, 316, one step inside an edge
// of its zone, and not one step outside. (The start area's right edges of the
// last three lifts are hidden by the next zone, which runs or kills them.)
TEST_F(Part1, TheLiftsAreMadeOnlyInsideTheirZones) {
  const struct {
    int key, column, x;
    bool made;
  } rows[] = {
      {5000, 35, 201, true}, {5000, 35, 200, false}, {5000, 35, 479, true}, {5000, 35, 480, false},
      {5002, 40, 309, true}, {5002, 40, 308, false}, {5002, 40, 519, true}, {5002, 40, 520, false},
      {5004, 45, 1, true},   {5004, 45, 0, false},   {5004, 45, 559, true}, {5004, 45, 560, false},
      {5006, 50, 1, true},   {5006, 50, 0, false},   {5008, 55, 417, true}, {5008, 55, 416, false},
      {5010, 60, 469, true}, {5010, 60, 468, false}, {5008, 55, 739, true}, {5008, 55, 740, false},
      {5010, 60, 779, true}, {5010, 60, 780, false},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(testing::Message() << r.key << " at " << r.x);
    ResetSpriteTable();
    ClearScriptSlots();
    S(kStartLiftsGone) = 1;  // the carrier platform's zone leaves the lifts alone
    HeroAt(r.x, 200);
    UpperFrame();
    ASSERT_EQ(objecttest::Alive(r.key), r.made);
    ASSERT_EQ(objecttest::Alive(r.key + 1), r.made);
    if (!r.made) continue;
    EXPECT_EQ((objecttest::Place{Xof(r.key), Yof(r.key)}), (objecttest::Place{8 * r.column + 148, 316}));
    EXPECT_EQ((objecttest::Place{Xof(r.key + 1), Yof(r.key + 1)}), (objecttest::Place{8 * r.column + 156, 316}));
    EXPECT_EQ(rows::ImageSlotOf(r.key), 13);
    EXPECT_EQ(rows::ImageSlotOf(r.key + 1), 14);
  }
}

// Each of the six swing doors of the upper level, at columns 107 to 127 of
// row 21, opens when the hero stands on the ground beside it: from its left
// side it swings right (closed at the 94th frame), from its right side left
// (closed at the 95th). The door's top left block shows each step.
TEST_F(Part1, EachSwingDoorSwingsThroughItsStepsFromEitherSide) {
  using Step = std::pair<int, std::pair<int, int>>;  // frame, (sheet, tile)
  // (From the left, with the hero still beside it, it opens again at once.)
  const std::vector<Step> right = {{2, {1, 235}},  {40, {1, 232}}, {45, {1, 96}}, {90, {1, 232}},
                                   {92, {1, 235}}, {94, {1, 140}}, {95, {1, 235}}};
  const std::vector<Step> left = {{2, {2, 183}},  {40, {2, 186}}, {45, {2, 189}},
                                  {90, {2, 186}}, {92, {2, 183}}, {95, {1, 140}}};
  for (int d = 0; d < 6; ++d) {
    const int column = 107 + 4 * d;
    for (const bool from_left : {true, false}) {
      SCOPED_TRACE(testing::Message() << column << (from_left ? " from the left" : " from the right"));
      ClearScriptSlots();
      ReplaceBlock(column, 21, 1, 140);
      ClearBlockQueue();
      HeroOnGround = 1;
      std::vector<Step> seen;
      std::pair<int, int> shown = Cell(column, 21);
      for (int frame = 1; frame <= 95; ++frame) {
        HeroAt(8 * column + (from_left ? 90 : 80), 226);
        UpperFrame();
        if (Cell(column, 21) != shown) seen.push_back({frame, shown = Cell(column, 21)});
      }
      EXPECT_EQ(seen, from_left ? right : left);
    }
  }
}

// The carrier platforms: the start area makes the first (32x32 halves at
// (660, 316) and (676, 316)) once the view is past x 480, and it travels while
// 584 < X, until the view passes 759 with it at home, which takes it away.
// The second (at (820, 316) and (836, 316)) is made right of 584 and travels
// while 750 < X < 920; right of that it travels on only once it has moved
// off (its count above 10), else it goes. A travelling platform stands its
// first five frames and then moves 2 pixels a frame.
TEST_F(Part1, TheCarrierPlatformsAreMadeAndTravelInTheirZones) {
  const std::vector<int> travels = {0, 0, 0, 0, 2, 2, 2}, stands(7, 0);
  const struct {
    int x, key, home_x, count;  // count: the second platform's count before, -1 fresh
    bool made, travel;
  } rows[] = {
      {585, 5012, 660, -1, true, true}, {584, 5012, 660, -1, true, false}, {759, 5012, 660, -1, true, true},
      {760, 5012, 0, -1, false, false}, {751, 5014, 820, -1, true, true},  {750, 5014, 820, -1, true, false},
      {919, 5014, 820, -1, true, true}, {1000, 5014, 820, 11, true, true}, {1000, 5014, 0, 10, false, false},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(testing::Message() << r.key << " at " << r.x << " count " << r.count);
    ResetSpriteTable();
    ClearScriptSlots();
    if (r.count >= 0) {
      HeroAt(800, 200);
      UpperFrame();
      S(kCarrierB) = r.count;
    }
    const auto frame = [&r] {
      HeroAt(r.x, 200);
      UpperFrame();
    };
    frame();
    ASSERT_EQ(objecttest::Alive(r.key), r.made);
    if (!r.made) continue;
    for (int half : {0, 1}) {
      const int key = r.key + half;
      SCOPED_TRACE(key);
      EXPECT_EQ(rows::ImageSlotOf(key), 11 + half);
      EXPECT_EQ(SpriteWidth[FindSprite(key)], 32);
      EXPECT_EQ(SpriteHeight[FindSprite(key)], 32);
      if (r.count < 0) {
        EXPECT_EQ((objecttest::Place{Xof(key), Yof(key)}), (objecttest::Place{r.home_x + 16 * half, 316}));
      }
    }
    if (r.count < 0) {
      EXPECT_EQ(objecttest::PixelSteps(r.key, 7, frame), r.travel ? travels : stands);
    } else {
      EXPECT_EQ(objecttest::PixelSteps(r.key, 2, frame), (std::vector<int>{2, 2}));
    }
  }
}

// The lower lift's zone (1200 < X < 1500, 130 < Y < 520) shoots while the
// view is right of x 1279: the shot from the floor (5111 at (1358, 596)),
// and below y 480 the fast shot to the left (5113 at (1486, 575)). Left of
// that it takes the shots away.
TEST_F(Part1, TheLowerLiftZoneShootsInItsZone) {
  const struct {
    int x, y;
    bool up, left;
  } rows[] = {{1280, 300, true, false}, {1279, 300, false, false}, {1280, 481, true, true},  {1280, 480, true, false},
              {1499, 300, true, false}, {1500, 300, false, false}, {1300, 131, true, false}, {1300, 130, false, false},
              {1300, 519, true, true},  {1300, 520, false, false}};
  for (const auto& r : rows) {
    SCOPED_TRACE(testing::Message() << r.x << "," << r.y);
    ResetSpriteTable();
    ClearScriptSlots();
    HeroAt(r.x, r.y);
    UpperFrame();
    ASSERT_EQ(objecttest::Alive(5111), r.up);
    ASSERT_EQ(objecttest::Alive(5113), r.left);
    if (r.up) {
      EXPECT_EQ((objecttest::Place{Xof(5111), Yof(5111)}), (objecttest::Place{1358, 596}));
    }
    if (r.left) {
      EXPECT_EQ((objecttest::Place{Xof(5113), Yof(5113)}), (objecttest::Place{1486, 575}));
    }
  }
  // The second shot from the floor follows once the first has risen 24 frames.
  ResetSpriteTable();
  ClearScriptSlots();
  HeroAt(1280, 300);
  const int frames = objecttest::RunUntil([] { return objecttest::Alive(5112); }, 40, UpperFrame);
  EXPECT_EQ(frames, 26);
  EXPECT_EQ((objecttest::Place{Xof(5112), Yof(5112)}), (objecttest::Place{1382, 596}));
}

// Once the crate's lift has run, coming down right of x 1200 below y 209
// lays out the lower lift's extras, opens its floor and makes its two lifts,
// which then sink from y 332 to their foot.
TEST_F(Part1, TheLowerLiftZoneLaysOutItsExtrasFloorAndLifts) {
  // Kind 55 is laid too where the zone's own extra lies (6 units inside it).
  const struct {
    int x, y;
    bool laid, zone_extra;
  } rows[] = {{1201, 210, true, false},
              {1200, 210, false, false},
              {1300, 209, false, false},
              {1499, 519, true, false},
              {1300, 300, true, true}};
  for (const auto& r : rows) {
    SCOPED_TRACE(testing::Message() << r.x << "," << r.y);
    NothingInPlay();
    std::fill(tiles_.begin(), tiles_.end(), 0);
    std::fill(sheets_.begin(), sheets_.end(), 0);
    S(kCrateStage) = 1;
    HeroAt(r.x, r.y);
    UpperFrame();
    ASSERT_EQ(S(kCrateStage), r.laid ? 2 : 1);
    const struct { int kind, x; } extras[] = {{12, 1424}, {6, 1430}, {8, 1436}, {7, 1442}};
    for (const auto& e : extras) {
      const int i = ExtraSpriteIndex(e.kind);
      ASSERT_EQ(i >= 0, r.laid) << e.kind;
      if (i >= 0) {
        EXPECT_EQ((objecttest::Place{SpriteX[i], SpriteY[i]}), (objecttest::Place{e.x, 604})) << e.kind;
      }
    }
    const int zone_extra = ExtraSpriteIndex(55);
    ASSERT_EQ(zone_extra >= 0, r.zone_extra);
    if (r.zone_extra) {
      EXPECT_EQ((objecttest::Place{SpriteX[zone_extra], SpriteY[zone_extra]}), (objecttest::Place{1448, 604}));
    }
    const std::pair<int, int> floor[] = {{0, 80}, {2, 103}, {2, 70}, {2, 71}};
    for (int k = 0; k < 4; ++k) EXPECT_EQ(Cell(151 + k, 22), r.laid ? floor[k] : std::make_pair(0, 0)) << 151 + k;
    const struct {
      int key, x, image;
    } lifts[] = {{5030, 1356, 11}, {5031, 1364, 18}, {5032, 1372, 18}, {5033, 1380, 19}};
    for (const auto& l : lifts) {
      ASSERT_EQ(objecttest::Alive(l.key), r.laid) << l.key;
      if (!r.laid) continue;
      EXPECT_EQ((objecttest::Place{Xof(l.key), Yof(l.key)}), (objecttest::Place{l.x, 333})) << l.key;
      EXPECT_EQ(rows::ImageSlotOf(l.key), l.image) << l.key;
    }
    if (r.laid) {
      EXPECT_EQ(objecttest::YTrack(5032, 3, UpperFrame), (std::vector<int>{334, 335, 336}));
    }
  }
}

// The exit door of the gunners' zone slides open while the hero stands at
// it (X < 1570, below y 702) carrying extra 16: its four blocks of column
// 183, rows 51 to 54, change at the 5th, 10th, 15th and 20th frame, and at
// the 20th the extra is used up and the zone's extras 4, 22 and 18 go.
// Anywhere else in the zone, or without the extra, it stays shut.
TEST_F(Part1, TheExitDoorSlidesOpenInFourStepsWithExtra16) {
  using Cells = std::vector<std::pair<int, int>>;
  const auto door = [] { return Cells{Cell(183, 51), Cell(183, 52), Cell(183, 53), Cell(183, 54)}; };
  const Cells shut(4, {0, 0});
  const std::pair<int, Cells> steps[] = {{5, {{2, 162}, {0, 29}, {0, 49}, {0, 69}}},
                                         {10, {{2, 162}, {2, 181}, {0, 29}, {0, 49}}},
                                         {15, {{2, 162}, {2, 181}, {2, 70}, {0, 29}}},
                                         {20, {{2, 162}, {2, 181}, {2, 70}, {2, 90}}}};
  const struct {
    int x, y;
    bool carried, opens;
  } rows[] = {{1560, 710, true, true},  {1569, 710, true, true},  {1570, 710, true, false}, {1560, 703, true, true},
              {1560, 702, true, false}, {1551, 710, true, true},  {1550, 710, true, false}, {1560, 759, true, true},
              {1560, 760, true, false}, {1560, 710, false, false}};
  for (const auto& r : rows) {
    SCOPED_TRACE(testing::Message() << r.x << "," << r.y << (r.carried ? " with" : " without") << " extra 16");
    ResetSpriteTable();
    PlacedExtraCount = 0;
    InventoryCount = 0;
    ClearScriptSlots();
    std::fill(tiles_.begin(), tiles_.end(), 0);
    std::fill(sheets_.begin(), sheets_.end(), 0);
    if (r.carried) StoreExtra(16);
    for (int kind : {4, 22, 18}) Place(kind, 1600 + kind, 400);
    Cells last = shut;
    int frame = 0;
    for (const auto& [at, cells] : steps) {
      for (; frame < at - 1; ++frame) {
        HeroAt(r.x, r.y);
        UpperFrame();
      }
      EXPECT_EQ(door(), last) << "before frame " << at;
      HeroAt(r.x, r.y);
      UpperFrame();
      ++frame;
      if (r.opens) last = cells;
      EXPECT_EQ(door(), last) << "at frame " << at;
    }
    EXPECT_EQ(ExtraNotCarried(16), r.carried && !r.opens ? 0 : 1) << "used up";
    for (int kind : {4, 22, 18}) EXPECT_EQ(PlacedExtraGone(kind), r.opens ? 1 : 0) << kind;
  }
}

// A swing door opens only while the hero stands on the ground in its reach:
// 8 * column + 72 < X < 8 * column + 104 and 16 * row - 130 < Y < 16 * row
// - 90. Up to 10 units in it swings left, from 16 units in right, and in
// between it stays shut.
TEST_F(Part1, ASwingDoorOpensOnlyWithTheHeroOnTheGroundInItsReach) {
  constexpr int kColumn = 111, kX = 8 * kColumn;
  const std::pair<int, int> shut{1, 140}, swings_left{2, 183}, swings_right{1, 235};
  const struct {
    int x, y, ground;
    std::pair<int, int> want;
  } rows[] = {
      {kX + 73, 226, 1, swings_left},   {kX + 72, 226, 1, shut},         {kX + 82, 226, 1, swings_left},
      {kX + 83, 226, 1, shut},          {kX + 87, 226, 1, shut},         {kX + 88, 226, 1, swings_right},
      {kX + 103, 226, 1, swings_right}, {kX + 104, 226, 1, shut},        {kX + 90, 207, 1, swings_right},
      {kX + 90, 206, 1, shut},          {kX + 90, 245, 1, swings_right}, {kX + 90, 246, 1, shut},
      {kX + 90, 226, 0, shut},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(testing::Message() << r.x - kX << "," << r.y << " ground " << r.ground);
    ClearScriptSlots();
    ReplaceBlock(kColumn, 21, 1, 140);
    ClearBlockQueue();
    HeroOnGround = r.ground;
    for (int frame = 0; frame < 2; ++frame) {
      HeroAt(r.x, r.y);
      UpperFrame();
    }
    EXPECT_EQ(Cell(kColumn, 21), r.want);
  }
}

// The crate pushed off its shelf's left edge onto the low lift: it falls 1,
// 2, 3 and then 4 lines a frame (1, then 2 pixels left a frame over its
// first nine frames) until it lies on the lift (y 300), 28 frames: long
// enough that it rides the lift and turns into the key (kind 15) where it
// lies, which then goes up with the lift.
TEST_F(Part1, TheCrateOffItsShelfFallsOntoTheLowLiftAndTurnsIntoTheKey) {
  using objecttest::Alive;
  const auto frame = [] {
    HeroAt(1200, 200);
    UpperFrame();
  };
  frame();
  ASSERT_TRUE(Alive(5034));
  SpriteX[FindSprite(5034)] = 1262;  // just off the shelf
  std::vector<int> dx, dy;
  for (int n = 0; n < 9; ++n) {
    const int x = objecttest::PixelX(5034), y = Yof(5034);
    frame();
    dx.push_back(objecttest::PixelX(5034) - x);
    dy.push_back(Yof(5034) - y);
  }
  EXPECT_EQ(dx, (std::vector<int>{-1, -1, -2, -2, -2, -2, -2, -2, -2}));
  EXPECT_EQ(dy, (std::vector<int>{1, 1, 2, 2, 2, 3, 3, 3, 3}));
  EXPECT_EQ(objecttest::RunUntil([] { return Yof(5034) >= 300; }, 40, frame), 19) << "4 lines a frame";
  EXPECT_EQ(Yof(5034), 300) << "on the lift";
  const int x = Xof(5034);
  EXPECT_EQ(ExtraSpriteIndex(15), -1);
  objecttest::RunUntil([] { return !Alive(5034); }, 20, frame);
  ASSERT_FALSE(Alive(5034));
  const int key = ExtraSpriteIndex(15);
  ASSERT_GE(key, 0) << "the key";
  EXPECT_EQ(SpriteX[key], x);
  for (int n = 0; n < 30; ++n) frame();
  EXPECT_LT(Yof(5026), 316) << "the lift rises";
  ASSERT_GE(ExtraSpriteIndex(15), 0);
  EXPECT_EQ(SpriteY[ExtraSpriteIndex(15)], Yof(5026) - 16) << "and the key with it";
}

// The crate lying on a lift and pushed left of x 1230 falls off it, 2 lines
// a frame, and bursts (under 200) once it has passed y 320.
TEST_F(Part1, TheCratePushedOffTheLiftFallsAndBursts) {
  const auto frame = [] {
    HeroAt(1200, 200);
    UpperFrame();
  };
  frame();
  ASSERT_TRUE(objecttest::Alive(5034));
  S(kCrateState) = 998;  // lying on the lift
  SpriteX[FindSprite(5034)] = 1228;
  frame();
  const int y = Yof(5034);
  EXPECT_EQ(y, Yof(5026) - 15) << "on the lift";
  EXPECT_EQ(objecttest::YTrack(5034, 3, frame), (std::vector<int>{y + 2, y + 4, y + 6}));
  int last = Yof(5034);
  for (int n = 0; n < 40 && !objecttest::Alive(200); ++n) {
    last = Yof(5034);
    frame();
  }
  ASSERT_TRUE(objecttest::Alive(200)) << "bursts";
  EXPECT_EQ(last, 321) << "the first line past 320";
}

// Unless the gunners take their place, the arrow platforms' zone has four
// moving blocks (5053 to 5056 at columns 169, 160, 151 and 142, y 908),
// each made one step inside either end of its own reach and not one step
// outside it; once made each rises 3 lines a frame.
TEST_F(Part1, TheArrowZonesFourBlocksAreMadeInTheirReach) {
  struct Block {
    int key, column, left, right;
  };
  const Block blocks[] = {
      {5053, 169, 1030, 1620}, {5054, 160, 1060, 1650}, {5055, 151, 1030, 1680}, {5056, 142, 1020, 1610}};
  V(kPickArrowPlatforms) = 0;
  for (const Block& b : blocks) {
    for (const auto& [x, made] :
         {std::pair{b.left + 1, true}, {b.left, false}, {b.right - 1, true}, {b.right, false}}) {
      SCOPED_TRACE(testing::Message() << b.key << " at " << x);
      ResetSpriteTable();
      ClearScriptSlots();
      const auto frame = [x = x] {
        HeroAt(x, 600);
        UpperFrame();
      };
      frame();
      ASSERT_EQ(objecttest::Alive(b.key), made);
      if (!made) continue;
      EXPECT_EQ((objecttest::Place{Xof(b.key), Yof(b.key)}), (objecttest::Place{8 * b.column + 144, 908}));
      EXPECT_EQ(objecttest::YTrack(b.key, 2, frame), (std::vector<int>{905, 902}));
    }
  }
}

// The crate's lifts, once made, go when the view comes within 50 units left
// of their reach (x 940), and stay at its edge.
TEST_F(Part1, TheCratesLiftsGoLeftOfTheirReach) {
  for (const auto& [x, stay] : {std::pair{940, true}, {939, false}, {890, false}}) {
    SCOPED_TRACE(x);
    ResetSpriteTable();
    ClearScriptSlots();
    HeroAt(1200, 200);
    UpperFrame();
    HeroAt(x, 300);
    UpperFrame();
    for (int key = 5026; key <= 5029; ++key) EXPECT_EQ(objecttest::Alive(key), stay) << key;
  }
}

// In the crate's zone above y 228 the two rising stones stand at (1328, 220)
// and (1329, 220); from y 228 on they are taken away.
TEST_F(Part1, TheCrateZonesRisingStonesStandAboveY228) {
  for (const auto& [y, made] : {std::pair{200, true}, {227, true}, {228, false}}) {
    SCOPED_TRACE(y);
    ResetSpriteTable();
    ClearScriptSlots();
    HeroAt(1200, y);
    UpperFrame();
    ASSERT_EQ(objecttest::Alive(5077), made);
    ASSERT_EQ(objecttest::Alive(5078), made);
    if (made) {
      EXPECT_EQ((objecttest::Place{Xof(5077), Yof(5077)}), (objecttest::Place{1328, 220}));
      EXPECT_EQ((objecttest::Place{Xof(5078), Yof(5078)}), (objecttest::Place{1329, 220}));
    }
  }
}

// Level 2's climbing crushers of the middle area put the pieces of their
// shafts into the map as they climb: each block at its phase, and the three
// upper crushers their first blocks once. Run by the zone routine, with the
// hero high in the middle area, so that all six climb.
struct Block {
  int phase, column, row, sheet, tile;
};
struct Crusher {
  int key;
  Slot phase;
  std::vector<Block> first;  // put once, on the first frame
  std::vector<Block> blocks;
};

TEST_F(Part1, TheMiddleAreaCrushersPutTheirShaftBlocksAtTheirPhases) {
  EdgeXAbsPos = 500;  // in the middle area, above 711
  EdgeYAbsPos = 600;
  EnergyToSpare();
  const Crusher crushers[] = {
      {5063,
       kClimber5063Phase,
       {{0, 98, 37, 4, 92}, {0, 98, 38, 4, 112}, {0, 98, 39, 4, 132}},
       {{1, 98, 40, 4, 152},
        {16, 98, 41, 4, 172},
        {32, 98, 42, 4, 192},
        {48, 98, 43, 4, 212},
        {80, 98, 43, 3, 190},
        {96, 98, 42, 2, 84},
        {112, 98, 41, 2, 163}}},
      {5060,
       kClimber5060Phase,
       {},
       {{1, 100, 53, 4, 173},
        {16, 100, 52, 4, 153},
        {32, 100, 51, 4, 133},
        {48, 100, 50, 4, 193},
        {72, 100, 50, 3, 34},
        {88, 100, 51, 3, 10},
        {108, 100, 52, 3, 30},
        {115, 100, 53, 3, 50}}},
      {5061,
       kClimber5061Phase,
       {},
       {{1, 59, 53, 4, 235},
        {16, 59, 52, 4, 235},
        {32, 59, 51, 4, 215},
        {48, 59, 50, 4, 195},
        {72, 59, 50, 2, 91},
        {88, 59, 51, 3, 23},
        {108, 59, 52, 0, 80},
        {115, 59, 53, 0, 80}}},
      {5062,
       kClimber5062Phase,
       {},
       {{1, 41, 53, 4, 214},
        {16, 41, 52, 4, 194},
        {32, 41, 51, 4, 174},
        {48, 41, 50, 4, 154},
        {72, 41, 50, 2, 91},
        {88, 41, 51, 2, 90},
        {108, 41, 52, 2, 71},
        {115, 41, 53, 2, 30}}},
      {5064,
       kClimber5064Phase,
       {{0, 89, 37, 4, 92}, {0, 89, 38, 4, 112}, {0, 89, 39, 4, 132}},
       {{1, 89, 40, 4, 152},
        {16, 89, 41, 4, 172},
        {32, 89, 42, 4, 93},
        {48, 89, 43, 4, 113},
        {80, 89, 43, 3, 47},
        {96, 89, 42, 3, 27},
        {112, 89, 41, 2, 163}}},
      {5065,
       kClimber5065Phase,
       {{0, 59, 37, 4, 94}, {0, 59, 38, 4, 94}, {0, 59, 39, 4, 94}},
       {{1, 59, 40, 4, 94},
        {16, 59, 41, 4, 94},
        {32, 59, 42, 4, 114},
        {48, 59, 43, 4, 134},
        {80, 59, 43, 0, 80},
        {96, 59, 42, 3, 54},
        {112, 59, 41, 3, 34}}},
  };
  // Each frame, the blocks of the crushers' cells that changed, with the
  // phase of the crusher at that frame.
  std::vector<Block> changed[6];
  std::vector<Block> last[6];
  bool climbed[6] = {};
  auto look = [&crushers](int c) {
    std::vector<Block> now;
    for (const Block& b : crushers[c].blocks) {
      bool again = false;  // a cell that an earlier phase also writes
      for (const Block& o : now) again = again || (o.column == b.column && o.row == b.row);
      if (again) continue;
      const auto [sheet, tile] = Cell(b.column, b.row);
      now.push_back({S(crushers[c].phase), b.column, b.row, sheet, tile});
    }
    return now;
  };
  // What a player sees change: the table's writes that put a new block into
  // their cell (a crusher that puts back the map's own block changes nothing).
  std::vector<Block> wanted[6];
  for (int c = 0; c < 6; ++c) {
    last[c] = look(c);
    std::vector<Block> cells = last[c];
    for (const Block& b : crushers[c].blocks)
      for (Block& cell : cells)
        if (cell.column == b.column && cell.row == b.row && (cell.sheet != b.sheet || cell.tile != b.tile)) {
          cell = b;
          wanted[c].push_back(b);
        }
  }
  for (int frame = 1; frame <= 160; ++frame) {
    Level2Part1UpperZones();
    ClearBlockQueue();
    objecttest::Reap();
    for (int c = 0; c < 6; ++c) {
      if (S(crushers[c].phase) > 128) climbed[c] = true;  // one climb up and down is enough
      if (climbed[c]) continue;
      const std::vector<Block> now = look(c);
      for (std::size_t n = 0; n < now.size(); ++n)
        if (now[n].sheet != last[c][n].sheet || now[n].tile != last[c][n].tile) changed[c].push_back(now[n]);
      last[c] = now;
      if (frame == 1) {
        for (const Block& b : crushers[c].first)
          EXPECT_EQ(Cell(b.column, b.row), std::make_pair(b.sheet, b.tile)) << crushers[c].key << " first blocks";
      }
    }
  }
  auto text = [](const std::vector<Block>& blocks) {
    std::vector<std::vector<int>> rows;
    for (const Block& b : blocks) rows.push_back({b.phase, b.column, b.row, b.sheet, b.tile});
    return rows;
  };
  for (int c = 0; c < 6; ++c) {
    EXPECT_GE(wanted[c].size(), crushers[c].blocks.size() - 1) << crushers[c].key;
    EXPECT_EQ(text(changed[c]), text(wanted[c])) << crushers[c].key;
  }
}

// Level 2's two falling rocks of the middle area as the zone routine runs
// them: a rock falls, crumbles and, after the long wait of its phase, comes
// back at the top; each new rock is counted, and while the count is past 1
// the next rock comes as soon as the last has crumbled away. The count runs
// back to 1 past the rock's limit (5 for the right rock, 4 for the left).
using namespace objecttest;

TEST_F(Part1, TheMiddleAreaRocksComeBackInTheirCountedRhythm) {
  EdgeXAbsPos = 500;  // in the middle area, above 711, right of the bobbers
  EdgeYAbsPos = 600;
  EnergyToSpare();
  constexpr int kLong = 110 + 1;          // the whole phase, then a new rock
  constexpr int kShort = 30 + 7 * 2 + 1;  // the fall, the crumbling, a new rock
  struct Rock {
    int key;
    std::vector<int> gaps;  // frames between one new rock and the next
  };
  const Rock rocks[] = {
      {5075, {kLong, kLong, kShort, kShort, kShort, kShort, kLong, kShort}},
      {5076, {kLong, kLong, kShort, kShort, kShort, kLong, kShort}},
  };
  std::vector<int> born[2];
  bool was[2] = {false, false};
  for (int frame = 1; frame <= 900; ++frame) {
    Level2Part1UpperZones();
    ClearBlockQueue();
    Reap();
    for (int r = 0; r < 2; ++r) {
      const bool is = Alive(rocks[r].key);
      if (is && !was[r]) born[r].push_back(frame);
      was[r] = is;
    }
  }
  for (int r = 0; r < 2; ++r) {
    SCOPED_TRACE(rocks[r].key);
    ASSERT_GT(born[r].size(), rocks[r].gaps.size());
    std::vector<int> gaps;
    for (std::size_t n = 1; n <= rocks[r].gaps.size(); ++n) gaps.push_back(born[r][n] - born[r][n - 1]);
    EXPECT_EQ(gaps, rocks[r].gaps);
  }
}

// Level 2's six start lifts as the zone routine runs them: each lift puts
// its shaft blocks into the map at its own column as its phase passes 48
// (the top blocks), 66 (the lift down a row) and 147 (the shaft closed).
// Where the upper zones put their creatures: each at the column of its call,
// seen in the first frame it is on the playfield (the zone's choice made and
// the view in the zone, energy to spare).
TEST_F(Part1, EachCreatureStandsAtTheColumnItsZoneGivesIt) {
  struct Case {
    const char* name;
    void (*ready)();
    int key, x;
  };
  const Case cases[] = {
      {"the gunner zone's first gunner",
       [] {
         V(kPickGunners) = 1;
         HeroAt(1560, 600);
       },
       5046, 8 * 196 + 146},
      {"the MO-L gunner",
       [] {
         V(kPickArrowPlatforms) = 1;
         S(kArrowTouched) = 1;
         HeroAt(1400, 300);
       },
       5217, 8 * 160 + 144},
      {"the patrolling MO-L gunner",
       [] {
         V(kPickArrowPlatforms) = 2;
         HeroAt(1100, 600);
       },
       5231, 8 * 169 + 140},
      {"the middle area's climber 5065", [] { HeroAt(300, 450); }, 5065, 8 * 59 + 144},
      {"the middle area's falling stone 5107", [] { HeroAt(300, 450); }, 5107, 8 * 25 + 152},
      {"the fire zone's arc emitter D",
       [] {
         V(kPickFireBursts) = 2;
         HeroAt(1300, 100);
       },
       5037, 8 * 157 + 146},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fresh();
    EnergyToSpare();
    c.ready();
    const int key = c.key;
    objecttest::RunUntil([key] { return objecttest::Alive(key); }, 200, UpperFrame);
    ASSERT_TRUE(objecttest::Alive(key));
    EXPECT_EQ(Xof(key), c.x);
  }
}

TEST_F(Part1, EachStartLiftPutsItsShaftBlocksAtItsColumn) {
  EdgeXAbsPos = 470;  // inside all six lifts' zones
  EdgeYAbsPos = 200;
  EnergyToSpare();
  FixedRandomMode = 1;  // the rests: Random(8) = 4
  struct Lift {
    int key, column;
    Slot phase;
  } lifts[] = {{5000, 35, kStartLift1}, {5002, 40, kStartLift2}, {5004, 45, kStartLift3},
               {5006, 50, kStartLift4}, {5008, 55, kStartLift5}, {5010, 60, kStartLift6}};
  using Cells = std::vector<std::pair<int, int>>;
  for (const Lift& l : lifts) {
    SCOPED_TRACE(l.key);
    std::vector<int> seen;
    for (int n = 0; n < 400 && seen.size() < 3; ++n) {
      Level2Part1UpperZones();
      ClearBlockQueue();
      objecttest::Reap();
      const int c = l.column;
      const Cells top = {Cell(c, 20), Cell(c + 1, 20)}, low = {Cell(c, 21), Cell(c + 1, 21)};
      switch (S(l.phase)) {
        case 48:
          EXPECT_EQ(low, (Cells{{1, 198}, {1, 199}}));
          seen.push_back(48);
          break;
        case 66:
          EXPECT_EQ(top, (Cells{{1, 198}, {1, 199}}));
          EXPECT_EQ(low, (Cells{{1, 218}, {1, 219}}));
          seen.push_back(66);
          break;
        case 147:
          EXPECT_EQ(top, (Cells{{2, 90}, {2, 90}}));
          seen.push_back(147);
          break;
        default: break;
      }
    }
    EXPECT_EQ(seen, (std::vector<int>{48, 66, 147}));
    EXPECT_TRUE(objecttest::Alive(l.key));
  }
}

}  // namespace
}  // namespace level2test
