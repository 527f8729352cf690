// Level 2 part 1's frame in the level fixture: the pushed pair of the fire
// zone and the wall colours it shuts, and the stick held still for a forced
// walk.
#include <algorithm>
#include <utility>
#include <vector>

#include "engine/blocks.h"
#include "engine/extras.h"
#include "engine/scroller.h"
#include "level2_fixture.h"
#include "levels_common/object_watch.h"
#include "machine/vga.h"
#include "object_rows.h"
#include "platform/controls.h"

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
TEST_F(Level2, ThePushedPairShutsItsWallAfterFivePushes) {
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
TEST_F(Level2, AForcedWalkCentresTheStickOnTheSideTheHeroFaces) {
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
TEST_F(Level2, TheArrowPlatformsCreepRightUntilTheButtonIsPressed) {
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
TEST_F(Level2, TheRouteEntranceShutsWhileTheViewComesDown) {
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
TEST_F(Level2, ABobbersExtraHopsToItsFloor) {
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
    ResetSpriteTable();
    PlacedExtraCount = 0;
    for (int i = 0; i < kScriptSlotCount; ++i) ScriptSlots[i] = 0;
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
TEST_F(Level2, TheFireZonesTwoExtrasLieAtTheirPlaces) {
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
TEST_F(Level2, TheMiddleAreasRocksFallCrumbleAndComeBack) {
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
TEST_F(Level2, TheColoursAreFullInTheStripBeforeTheCrateLift) {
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

// The part's animated tiles step every frame, except while the view is at
// or past x 1600 and y 1300 (the shaft's foot and the route below it).
TEST_F(Level2, TheTilesAnimateExceptAtTheShaftsFoot) {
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
// frame. At or below y 350 they stand where they are.
TEST_F(Level2, TheCratesLiftsRunLeftOfTheirZoneOnceMade) {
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
    for (int i = 0; i < kScriptSlotCount; ++i) ScriptSlots[i] = 0;
    HeroAt(1200, 200);
    UpperFrame();
    for (const auto& h : halves) {
      ASSERT_TRUE(objecttest::Alive(h.key)) << h.key;
      EXPECT_EQ((objecttest::Place{Xof(h.key), Yof(h.key)}), (objecttest::Place{h.x, 316})) << h.key;
      EXPECT_EQ(rows::ImageSlotOf(h.key), h.image) << h.key;
    }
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
  }
}

}  // namespace
}  // namespace level2test
