// What the player sees of the objects of level 4's third part, a row per
// routine: the sprites each one puts on the playfield (by key), where they go
// frame by frame, the blocks and extras they change, what they do to the hero
// and how they end. The routines with tests of their own (the other
// dragonflies, the skull pairs, the crushers, the prisoners and their escort,
// the spike room, the mines, the final arena, the fire pots, the cannons, the
// switch path and the balloon) have no row here.
#include <algorithm>
#include <functional>
#include <ostream>
#include <vector>

#include "engine/blocks.h"
#include "engine/extras.h"
#include "engine/scroller.h"
#include "engine/shots.h"
#include "kept_state.h"
#include "levels_common/object_watch.h"
#include "part3_fixture.h"
#include "platform/common_data.h"
#include "platform/random.h"
#include "text_box.h"

namespace level4test {
namespace {

using objecttest::Alive;
using objecttest::Place;
using objecttest::RunUntil;
using objecttest::Track;
using objecttest::Xof;
using objecttest::XTrack;
using objecttest::Yof;
using objecttest::YTrack;

// ---- helpers: the fixture's own for the rows, and a few of this table's ----

struct Rig : Level4Part3Test {
  using Level4ObjectsFixture::Reap;
  using Level4Part3Test::Held;
  using Level4Part3Test::kFree;
  using Level4Test::SheetAt;
  using Level4Test::Shot;
  using Level4Test::TileAt;
  using Level4Test::View;
};
void ViewAt(int x, int y) { Rig::View(x, y); }

struct Cell {
  int sheet, tile;
  bool operator==(const Cell&) const = default;
};
std::ostream& operator<<(std::ostream& os, const Cell& c) { return os << '(' << c.sheet << ',' << c.tile << ')'; }
Cell CellAt(int column, int row) { return Cell{Rig::SheetAt(column, row), Rig::TileAt(column, row)}; }

// The picture a sprite shows is the first image of that image slot.
bool Shows(int key, int slot) {
  const int e = FindSprite(key);
  return e >= 0 && SpriteImage[e] == ImageSlots[slot];
}
Place PlaceOf(int key) { return Place{Xof(key), Yof(key)}; }
// Where a lying extra of that kind is, or (-1, -1) when none lies.
Place ExtraAt(int kind) {
  if (PlacedExtraGone(kind) == 1) return Place{-1, -1};
  const int e = PlacedExtras[FindPlacedExtra(kind)].sprite;
  return Place{SpriteX[e], SpriteY[e]};
}

// A hero shot near the left end of that sprite, `down` lines below its top,
// as the shot hook of the part sees it; whether the shot was used up.
bool ShootAt(int key, int down = 2) {
  const int shot = Rig::Shot(Xof(key) + 2, Yof(key) + down);
  const bool used = Level4Part3ShotHitSprite(shot, 60) == 1;
  KillSprite(20000);
  return used;
}

// One frame of the upper route (the bombers, the cave, the beetles, the
// extras, the switch room and the gunner) with the two tower bombers gone.
void UpperFrame() {
  S(kTowerBomberAFirst + 1) = -10000;
  S(kTowerBomberBFirst + 1) = -10000;
  Level4Part3Upper();
  Rig::Reap();
}

// ---- the rows ----

// Image slots of the beetle's pictures: walking right and left, turning,
// standing at its east end.
constexpr int kBeetleRight = 74, kBeetleLeft = 57, kBeetleTurn = 81, kBeetleRightEnd = 79;

void CaveBeetleWakesWalksTurnsAndGoes() {
  ViewAt(1000, 185);  // west of where it wakes
  UpperFrame();
  EXPECT_FALSE(Alive(95));
  ViewAt(1020, 185);
  UpperFrame();  // out of the floor: its two blocks open, it stands at its start
  ASSERT_TRUE(Alive(95));
  EXPECT_EQ(PlaceOf(95), (Place{1052, 283}));
  EXPECT_TRUE(Shows(95, kBeetleRight));
  EXPECT_EQ(CellAt(114, 19), (Cell{1, 16}));
  EXPECT_EQ(CellAt(115, 19), (Cell{1, 16}));
  EXPECT_EQ(Track(95, 3, UpperFrame), (std::vector<Place>{{1054, 285}, {1056, 285}, {1058, 285}}));
  // On to its east end at 1107, where it stands a little lower, facing out.
  EXPECT_EQ(RunUntil([] { return Yof(95) == 287; }, 60, UpperFrame), 26);
  EXPECT_EQ(Xof(95), 1108);
  UpperFrame();
  EXPECT_TRUE(Shows(95, kBeetleRightEnd));
  EXPECT_EQ(Xof(95), 1108);
  // The hero more than 98 units west of it: it turns, shows its turning
  // picture for a frame, and walks back west 2 units a frame.
  ViewAt(1000, 185);
  UpperFrame();
  EXPECT_EQ(PlaceOf(95), (Place{1106, 285}));
  EXPECT_TRUE(Shows(95, kBeetleLeft));
  UpperFrame();
  EXPECT_TRUE(Shows(95, kBeetleTurn));
  EXPECT_EQ(Xof(95), 1106);
  EXPECT_EQ(XTrack(95, 3, UpperFrame), (std::vector<int>{1104, 1102, 1100}));
  EXPECT_TRUE(Shows(95, kBeetleLeft));
  // Gone at the band east of the cave, its blocks closed again; back in the
  // cave it comes out at its start once more.
  ViewAt(1702, 185);
  UpperFrame();
  EXPECT_FALSE(Alive(95));
  EXPECT_EQ(CellAt(114, 19), (Cell{2, 0}));
  EXPECT_EQ(CellAt(115, 19), (Cell{2, 1}));
  ViewAt(1020, 185);
  UpperFrame();
  EXPECT_EQ(PlaceOf(95), (Place{1052, 283}));
}

// At either end of its walk the beetle stands 2 lines lower showing the
// picture that faces out of its walk: KAEF-RU at the east end, KAEF-LU at
// the west end, never the other.
constexpr int kBeetleLeftEnd = 80;
void CaveBeetleFacesOutAtBothEnds() {
  ViewAt(1020, 185);
  UpperFrame();
  ViewAt(1100, 185);  // behind it: it walks on east
  ASSERT_LT(RunUntil([] { return Yof(95) == 287; }, 60, UpperFrame), 60);
  for (int n = 0; n < 4; ++n) {
    UpperFrame();
    EXPECT_TRUE(Shows(95, kBeetleRightEnd)) << n;
    EXPECT_EQ(PlaceOf(95), (Place{1108, 287})) << n;
  }
  ViewAt(900, 185);  // far west of it: it turns and walks to its west end
  UpperFrame();
  EXPECT_EQ(PlaceOf(95), (Place{1106, 285}));
  ASSERT_LT(RunUntil([] { return Yof(95) == 287; }, 80, UpperFrame), 80);
  for (int n = 0; n < 4; ++n) {
    UpperFrame();
    EXPECT_TRUE(Shows(95, kBeetleLeftEnd)) << n;
    EXPECT_EQ(PlaceOf(95), (Place{1012, 287})) << n;
  }
}

void SecondCaveBeetleWakesFurtherEast() {
  ViewAt(1240, 185);
  UpperFrame();
  EXPECT_FALSE(Alive(96));
  ViewAt(1260, 185);
  UpperFrame();
  ASSERT_TRUE(Alive(96));
  EXPECT_EQ(PlaceOf(96), (Place{1292, 283}));
  EXPECT_EQ(CellAt(144, 19), (Cell{1, 16}));
  EXPECT_EQ(CellAt(145, 19), (Cell{1, 16}));
  EXPECT_EQ(XTrack(96, 3, UpperFrame), (std::vector<int>{1294, 1296, 1298}));
  // Its east end is 1363 (the hero following, so that it does not turn).
  ViewAt(1300, 185);
  EXPECT_EQ(RunUntil([] { return Yof(96) == 287; }, 60, UpperFrame), 34);
  EXPECT_EQ(Xof(96), 1364);
  ViewAt(1260, 336);  // the band below the cave
  UpperFrame();
  EXPECT_FALSE(Alive(96));
  EXPECT_EQ(CellAt(144, 19), (Cell{2, 0}));
  EXPECT_EQ(CellAt(145, 19), (Cell{2, 1}));
}

// A counted hit on a cave beetle scores 245, and for 5 frames of the cave
// (the hero above line 274, even where the beetle stands still) shots pass
// it by; below the cave the pause stands. The third counted hit bursts it
// (key 219, 3 lines below it) for 875 more.
void CaveBeetleTakesThreeHitsFiveCaveFramesApart() {
  ViewAt(1020, 185);
  UpperFrame();
  ASSERT_TRUE(Alive(95));
  Score = 0;
  EXPECT_TRUE(ShootAt(95));
  EXPECT_EQ(Score, 245);
  ViewAt(1020, 273);  // low in the cave: the beetle stands, its pause runs
  const Place still = PlaceOf(95);
  for (int f = 0; f < 4; ++f) {
    UpperFrame();
    EXPECT_FALSE(ShootAt(95)) << f;
  }
  UpperFrame();
  EXPECT_EQ(PlaceOf(95), still);
  EXPECT_TRUE(ShootAt(95));
  EXPECT_EQ(Score, 2 * 245);
  ViewAt(1020, 274);  // out of the cave's band: the pause does not run
  for (int f = 0; f < 8; ++f) UpperFrame();
  EXPECT_FALSE(ShootAt(95));
  EXPECT_EQ(Score, 2 * 245);
  ViewAt(1020, 185);
  for (int f = 0; f < 5; ++f) UpperFrame();
  const Place last = PlaceOf(95);
  EXPECT_TRUE(ShootAt(95));
  Rig::Reap();
  EXPECT_EQ(Score, 3 * 245 + 875);
  EXPECT_FALSE(Alive(95));
  EXPECT_EQ(PlaceOf(219), (Place{last.x, last.y + 3}));
  UpperFrame();
  EXPECT_FALSE(Alive(95));  // not made again
}

void CaveRocksCrumbleWhereTheHeroPasses() {
  ViewAt(900, 300);  // in the cave, short of every trigger
  UpperFrame();
  EXPECT_EQ(PlaceOf(70), (Place{1204, 428}));
  EXPECT_EQ(PlaceOf(71), (Place{1134, 428}));
  EXPECT_EQ(PlaceOf(72), (Place{1058, 428}));
  EXPECT_TRUE(Shows(70, 13));
  EXPECT_EQ(YTrack(70, 3, UpperFrame), (std::vector<int>{428, 428, 428}));
  // The hero over the first rock's stretch, on its floor: the rock crumbles
  // through its four pictures, 5 frames each, sinking 2 lines a picture,
  // and keeps crumbling when he has gone on.
  ViewAt(1140, 316);
  std::vector<int> ys;
  for (int f = 1; f <= 20; ++f) {
    UpperFrame();
    if (f == 1) ViewAt(1200, 300);
    if (f % 5 == 4) ys.push_back(Yof(70));
    if (f == 5) {
      EXPECT_TRUE(Shows(70, 14));
    }
    if (f == 15) {
      EXPECT_TRUE(Shows(70, 16));
    }
  }
  EXPECT_EQ(ys, (std::vector<int>{428, 430, 432, 434}));
  EXPECT_FALSE(Alive(70));
  EXPECT_EQ(PlaceOf(71), (Place{1134, 428}));  // the others still lie
  for (int f = 0; f < 10; ++f) UpperFrame();
  EXPECT_FALSE(Alive(70));  // it is not made again
  // The second and third at their own stretches.
  ViewAt(1070, 316);
  UpperFrame();
  ViewAt(995, 316);
  UpperFrame();
  ViewAt(900, 300);
  EXPECT_EQ(RunUntil([] { return !Alive(71) && !Alive(72); }, 40, UpperFrame), 19);
  // Gone with the lift at the band east of the cave.
  EXPECT_TRUE(Alive(48));
  EXPECT_TRUE(Alive(49));
  ViewAt(1553, 300);
  UpperFrame();
  EXPECT_FALSE(Alive(48));
  EXPECT_FALSE(Alive(49));
}

void UpperRouteExtrasLieAlongTheWay() {
  ViewAt(1000, 300);
  UpperFrame();
  EXPECT_EQ(ExtraAt(43), (Place{1041, 284}));
  EXPECT_EQ(ExtraAt(33), (Place{1111, 286}));
  EXPECT_EQ(ExtraAt(22), (Place{1181, 292}));
  EXPECT_EQ(ExtraAt(26), (Place{1251, 288}));
  // Taken ones stay away; the rest go at the band east of the route.
  RemovePlacedExtra(33);
  S(kRouteExtraTakenFirst + 1) = 1;
  Rig::Reap();
  UpperFrame();
  UpperFrame();
  EXPECT_EQ(ExtraAt(33), (Place{-1, -1}));
  ViewAt(1704, 300);
  UpperFrame();
  for (int kind : {43, 33, 22, 26}) EXPECT_EQ(ExtraAt(kind), (Place{-1, -1})) << kind;
}

void SwitchRoomSwitchDropsAndOpensTheFloor() {
  ViewAt(1900, 320);
  UpperFrame();
  EXPECT_EQ(PlaceOf(172), (Place{2052, 412}));
  EXPECT_TRUE(Shows(172, 11));
  EXPECT_EQ(ExtraAt(43), (Place{2207, 428}));
  EXPECT_EQ(ExtraAt(33), (Place{2224, 429}));
  EXPECT_EQ(ExtraAt(22), (Place{2244, 437}));
  const Cell floor = CellAt(203, 28);
  const int pixel_x = objecttest::PixelX(172);
  JoyFire1 = 0;  // fire short of the switch does nothing
  UpperFrame();
  EXPECT_EQ(PlaceOf(172), (Place{2052, 412}));
  EXPECT_EQ(CellAt(203, 28), floor);
  ViewAt(1980, 320);
  UpperFrame();  // fire at the switch: it goes down 3 lines and the floor opens
  EXPECT_EQ(PlaceOf(172), (Place{2052, 415}));
  EXPECT_EQ(objecttest::PixelX(172), pixel_x);  // straight down, not a pixel sideways
  EXPECT_TRUE(Shows(172, 12));
  EXPECT_EQ(CellAt(203, 28), (Cell{1, 159}));
  EXPECT_EQ(CellAt(204, 28), (Cell{1, 40}));
  EXPECT_EQ(CellAt(205, 28), (Cell{1, 41}));
  UpperFrame();  // once only
  EXPECT_EQ(PlaceOf(172), (Place{2052, 415}));
  JoyFire1 = 1;
  // Gone at the room's west band with its extras; back, it is shown down.
  ViewAt(1790, 320);
  UpperFrame();
  EXPECT_FALSE(Alive(172));
  for (int kind : {43, 33, 22}) EXPECT_EQ(ExtraAt(kind), (Place{-1, -1})) << kind;
  ViewAt(1900, 320);
  UpperFrame();
  EXPECT_EQ(PlaceOf(172), (Place{2052, 415}));
  EXPECT_TRUE(Shows(172, 12));
}

// The switch is pulled only from 1972..1989 above Y 337, and it goes with
// the room's extras only at the bands below and on either side of the room.
void SwitchRoomSwitchPullsAndGoesOnlyInsideItsBands() {
  struct Case {
    int x, y;
    bool pulls;
  } pulls[] = {{1971, 320, false}, {1972, 320, true}, {1989, 336, true}, {1990, 320, false}, {1980, 337, false}};
  JoyFire1 = 0;
  for (const Case& c : pulls) {
    SCOPED_TRACE(c.x * 1000 + c.y);
    S(kSwitchRoomSwitch) = 0;
    KillSprite(172);
    ViewAt(1900, 320);
    UpperFrame();
    ViewAt(c.x, c.y);
    UpperFrame();
    EXPECT_EQ(S(kSwitchRoomSwitch), c.pulls ? 1 : 0);
    EXPECT_EQ(Yof(172), c.pulls ? 415 : 412);
  }
  JoyFire1 = 1;
  struct Band {
    int x, y;
    bool goes;
  } bands[] = {{1900, 369, false}, {1900, 370, true}, {1900, 499, true}, {1900, 500, false}, {1800, 400, false},
               {2300, 320, false}, {2301, 320, true}, {2329, 320, true}, {2330, 320, false}, {1780, 320, false},
               {1781, 320, true},  {1794, 320, true}, {1795, 320, false}};
  for (const Band& b : bands) {
    SCOPED_TRACE(b.x * 1000 + b.y);
    ViewAt(1900, 320);
    UpperFrame();
    ASSERT_TRUE(Alive(172));
    ASSERT_EQ(ExtraAt(43), (Place{2207, 428}));
    ViewAt(b.x, b.y);
    UpperFrame();
    EXPECT_EQ(Alive(172), !b.goes);
    EXPECT_EQ(ExtraAt(43) == (Place{-1, -1}), b.goes);
  }
}

// One frame of the west end (the first prisoner, the start extras, the fire
// pots, the cannons and the slope extras).
void WestFrame() {
  Level4Part3West();
  Rig::Reap();
}

void StartAreaExtrasLieAndThePotsGoWestOfThem() {
  ViewAt(300, 1298);
  WestFrame();
  EXPECT_EQ(ExtraAt(43), (Place{460, 1356}));
  EXPECT_EQ(ExtraAt(19), (Place{500, 1341}));
  EXPECT_EQ(ExtraAt(26), (Place{-1, -1}));  // the prisoner's gifts come with his thanks
  EXPECT_EQ(ExtraAt(27), (Place{-1, -1}));
  S(kPrisonerThanked) = 1;
  WestFrame();
  EXPECT_EQ(ExtraAt(26), (Place{230, 1392}));
  EXPECT_EQ(ExtraAt(27), (Place{210, 1392}));
  // The three fire pots come out one a frame, and go when the hero is back
  // at the west end.
  WestFrame();
  EXPECT_EQ(PlaceOf(26), (Place{331, 1373}));
  EXPECT_EQ(PlaceOf(27), (Place{371, 1373}));
  EXPECT_EQ(PlaceOf(28), (Place{411, 1373}));
  ViewAt(150, 1298);
  WestFrame();
  for (int pot : {26, 27, 28}) EXPECT_FALSE(Alive(pot)) << pot;
  // Taken extras stay away; all go at the band east of the start.
  RemovePlacedExtra(43);
  S(kStartExtraTakenFirst + 2) = 1;
  Rig::Reap();
  WestFrame();
  WestFrame();
  EXPECT_EQ(ExtraAt(43), (Place{-1, -1}));
  ViewAt(607, 1298);
  WestFrame();
  for (int kind : {19, 26, 27}) EXPECT_EQ(ExtraAt(kind), (Place{-1, -1})) << kind;
}

void SlopeExtrasLieOnceShotFreeAndGoWestOfTheSlope() {
  ViewAt(700, 1200);
  WestFrame();
  EXPECT_EQ(ExtraAt(22), (Place{-1, -1}));
  EXPECT_EQ(ExtraAt(21), (Place{-1, -1}));
  S(kSlopeShotsTaken) = 1;
  S(kSlopeRapidTaken) = 1;
  WestFrame();
  EXPECT_EQ(ExtraAt(22), (Place{782, 1221}));
  EXPECT_EQ(ExtraAt(21), (Place{943, 1132}));
  ViewAt(495, 1200);
  WestFrame();
  EXPECT_EQ(ExtraAt(22), (Place{-1, -1}));
  EXPECT_EQ(ExtraAt(21), (Place{-1, -1}));
}

// The first bomber over the tower, as the upper route's script runs it
// (the second one kept away).
void BomberFrame() {
  S(kTowerBomberBFirst + 1) = -10000;
  Level4Part3Upper();
  Rig::Reap();
}
// The tail's and the wings' places against the body's, in pixels and lines.
std::vector<Place> PartsAgainstBody() {
  const int bx = objecttest::PixelX(1031), by = Yof(1031);
  return {Place{objecttest::PixelX(1032) - bx, Yof(1032) - by}, Place{objecttest::PixelX(1033) - bx, Yof(1033) - by}};
}

void BomberCrossesFromEitherSideDroppingBombs() {
  ViewAt(1000, 300);
  FixedRandomMode = 1;  // a draw of 5 of 10: from the right
  BomberFrame();
  // Three parts, just off the right edge of the view.
  EXPECT_EQ(PlaceOf(1031), (Place{1160, 332}));
  EXPECT_EQ(PlaceOf(1032), (Place{1176, 344}));
  EXPECT_EQ(PlaceOf(1033), (Place{1168, 328}));
  ASSERT_TRUE(Alive(1034));  // its first bomb under it at once
  EXPECT_EQ(Xof(1034), 1164);
  const int bomb_y = Yof(1034);
  EXPECT_EQ(objecttest::PixelSteps(1031, 3, BomberFrame), (std::vector<int>{-3, -3, -3}));
  EXPECT_EQ(Yof(1034), bomb_y + 9);  // falling 3 lines a frame
  EXPECT_EQ(PartsAgainstBody(), (std::vector<Place>{{32, 12}, {16, -4}}));
  // The second bomb at its 12th frame, the third at its 24th.
  EXPECT_EQ(RunUntil([] { return Alive(1035); }, 30, BomberFrame), 8);
  EXPECT_EQ(RunUntil([] { return Alive(1036); }, 30, BomberFrame), 12);
  EXPECT_EQ(PartsAgainstBody(), (std::vector<Place>{{32, 12}, {16, -4}}));
  // Gone once past the left edge; back after a pause of 30 frames.
  EXPECT_LT(RunUntil([] { return !Alive(1031); }, 200, BomberFrame), 200);
  EXPECT_FALSE(Alive(1032));
  EXPECT_FALSE(Alive(1033));
  for (int f = 0; f < 30; ++f) BomberFrame();
  EXPECT_FALSE(Alive(1031));
  FixedRandomMode = 0;
  SeedRandom(2);  // a draw of 0: from the left
  BomberFrame();
  EXPECT_EQ(PlaceOf(1031), (Place{910, 332}));
  EXPECT_EQ(objecttest::PixelSteps(1031, 3, BomberFrame), (std::vector<int>{3, 3, 3}));
  EXPECT_EQ(PartsAgainstBody(), (std::vector<Place>{{0, 32}, {32, 0}}));
}

void ShotBomberFallsAndBurstsAtItsCrashHeight() {
  ViewAt(1000, 300);
  FixedRandomMode = 1;
  BomberFrame();
  BomberFrame();
  S(kTowerBomberAFirst) = 6;  // its sixth hit
  const int x = Xof(1031), y = Yof(1031);
  EXPECT_EQ(Track(1031, 3, BomberFrame), (std::vector<Place>{{x, y + 3}, {x, y + 6}, {x, y + 9}}));
  EXPECT_EQ(Yof(1032) - Yof(1031), 12);
  // It bursts when it has come down to 16 lines above its crash height.
  const int frames = RunUntil([] { return !Alive(1031); }, 100, BomberFrame);
  EXPECT_EQ(frames, (396 - (y + 9) + 2) / 3 + 1);
  ASSERT_TRUE(Alive(222));
  EXPECT_EQ(Yof(222), y + 9 + 3 * (frames - 1) + 10);
  EXPECT_EQ(Xof(222), x + 4);
  EXPECT_FALSE(Alive(1032));
  EXPECT_FALSE(Alive(1033));
  EXPECT_EQ(RunUntil([] { return Alive(1031); }, 60, BomberFrame), 31);
}

void CaveLiftRestsThenRidesUpALineAFrame() {
  ViewAt(900, 300);
  UpperFrame();  // both halves at the bottom stop
  EXPECT_EQ(PlaceOf(48), (Place{965, 416}));
  EXPECT_EQ(PlaceOf(49), (Place{973, 416}));
  // At rest for 50 frames, then up one line a frame, both halves together.
  EXPECT_EQ(RunUntil([] { return Yof(49) != 416; }, 100, UpperFrame), 50);
  EXPECT_EQ(Yof(49), 415);
  EXPECT_EQ(YTrack(49, 3, UpperFrame), (std::vector<int>{414, 413, 412}));
  EXPECT_EQ(Yof(48), 412);
}

// The gunner over the switch room hovers at x 2012 from line 376, fires at
// hover phase 40 from two units west of it, the second bullet four frames
// later; the bullets fly 3 pixels a frame west and burst past x 1908. At its
// ninth counted hit all three parts go for good.
void GunnerFiresTwoBulletsWestAndFallsAtItsNinthHit() {
  ViewAt(1700, 100);
  UpperFrame();
  EXPECT_EQ(PlaceOf(1054), (Place{2012, 376}));
  EXPECT_EQ(PlaceOf(1055), (Place{2028, 388}));
  EXPECT_EQ(PlaceOf(1056), (Place{2020, 372}));
  EXPECT_EQ(RunUntil([] { return Alive(1057); }, 80, UpperFrame), 40);
  EXPECT_EQ(PlaceOf(1057), (Place{2010, Yof(1054) + 28}));
  EXPECT_EQ(RunUntil([] { return Alive(1058); }, 20, UpperFrame), 4);
  EXPECT_EQ(PlaceOf(1058).y, Yof(1057));
  EXPECT_EQ(objecttest::PixelSteps(1058, 3, UpperFrame), (std::vector<int>{-3, -3, -3}));
  int last = Xof(1057);
  while (Alive(1057)) {
    last = Xof(1057);
    UpperFrame();
  }
  EXPECT_EQ(last, 1908);  // from 2010, 3 pixels a frame: 1908 is the last place not past it
  EXPECT_FALSE(Alive(1054) && Alive(1057));
  S(kGunnerHit) = 9;
  UpperFrame();
  for (int key : {1054, 1055, 1056}) EXPECT_FALSE(Alive(key)) << key;
  for (int f = 0; f < 5; ++f) UpperFrame();
  EXPECT_FALSE(Alive(1054));
}

// One frame of the captive ant and the guard.
void GuardFrame() {
  Level4Part3Captive();
  Rig::Reap();
}

void GuardHoversTowardTheHeroALineEveryThreeFrames() {
  S(kGuardState) = 0;
  ViewAt(2100, 600);
  GuardFrame();  // three parts
  EXPECT_EQ(PlaceOf(228), (Place{2150, 640}));
  EXPECT_EQ(PlaceOf(229), (Place{2166, 652}));
  EXPECT_EQ(PlaceOf(230), (Place{2158, 636}));
  // Down toward 68 lines below the view's top, one line every third frame.
  EXPECT_EQ(YTrack(228, 6, GuardFrame), (std::vector<int>{640, 640, 641, 641, 641, 642}));
  EXPECT_EQ(Yof(229), 654);
  EXPECT_EQ(Yof(230), 638);
  EXPECT_FALSE(Alive(231));  // too high above the hero to fire
  // And up again when the hero is higher.
  ViewAt(2100, 540);
  EXPECT_EQ(YTrack(228, 6, GuardFrame), (std::vector<int>{642, 642, 641, 641, 641, 640}));
  EXPECT_EQ(Xof(228), 2150);
  // Gone at the band west of it, once its shot has burst.
  ViewAt(1896, 390);
  EXPECT_LT(RunUntil([] { return !Alive(228) && !Alive(229) && !Alive(230); }, 80, GuardFrame), 80);
  EXPECT_FALSE(Alive(231) || Alive(202));
}

// The guard takes a counted hit, 175 points, once every 5 frames; at the
// sixth its body, head and wings all go, it bursts at (2154, 644) and is
// not made again.
void GuardFallsAtItsSixthCountedHit() {
  S(kGuardState) = 0;
  ViewAt(2100, 600);
  GuardFrame();
  ASSERT_TRUE(Alive(228) && Alive(229) && Alive(230));
  Score = 0;
  for (int hit = 1; hit <= 6; ++hit) {
    SCOPED_TRACE(hit);
    EXPECT_TRUE(ShootAt(228, hit == 1 ? 31 : 2));  // its body is 32 lines high
    EXPECT_EQ(Score, 175 * hit);
    Rig::Reap();
    if (hit == 6) break;
    EXPECT_TRUE(Alive(228) && Alive(229) && Alive(230));
    for (int f = 0; f < 4; ++f) {
      GuardFrame();
      EXPECT_FALSE(ShootAt(228)) << f;
    }
    GuardFrame();
  }
  EXPECT_FALSE(Alive(228) || Alive(229) || Alive(230));
  EXPECT_EQ(PlaceOf(201), (Place{2154, 644}));
  // The burst plays its pictures for 14 frames and goes in the 15th.
  EXPECT_EQ(RunUntil([] { return !Alive(201); }, 40,
                     [] {
                       UpdateEffects();
                       Rig::Reap();
                     }),
            15);
  for (int f = 0; f < 5; ++f) GuardFrame();
  EXPECT_FALSE(Alive(228) || Alive(229) || Alive(230));
}

void ChainedAntStrugglesAndGoesWithItsKeyAtTheBands() {
  ViewAt(1650, 450);  // west of its plea
  GuardFrame();
  EXPECT_EQ(PlaceOf(155), (Place{1775, 462}));
  EXPECT_TRUE(Shows(155, 31));
  // Two pictures, 15 frames each.
  EXPECT_EQ(RunUntil([] { return Shows(155, 32); }, 40, GuardFrame), 15);
  EXPECT_EQ(RunUntil([] { return Shows(155, 31); }, 40, GuardFrame), 15);
  EXPECT_EQ(Xof(155), 1775);
  // Its key, once given, lies below it; the ant and the key go at the bands.
  S(kAntKeyOffered) = 1;
  GuardFrame();
  EXPECT_EQ(ExtraAt(15), (Place{1820, 476}));
  ViewAt(1493, 450);
  GuardFrame();
  EXPECT_FALSE(Alive(155));
  EXPECT_EQ(ExtraAt(15), (Place{-1, -1}));
  ViewAt(1650, 450);  // back: it hangs there again
  GuardFrame();
  EXPECT_EQ(PlaceOf(155), (Place{1775, 462}));
}

// The first spore mushroom of the second field, as the east's script runs
// it.
void SporeFrame() {
  Level4Part3East();
  Rig::Reap();
}

void SporeHopsAlongItsPathAndBurstsOnTheHero() {
  ViewAt(3900, 700);    // the hero west of the path
  FixedRandomMode = 1;  // draws of half: rightwards, pauses of 75
  SporeFrame();
  EXPECT_EQ(PlaceOf(1096), (Place{4106, 758}));  // first at the right end
  // Drawn to go right from there, off its path: gone the next frame, and
  // after its pause out at the left end.
  SporeFrame();
  EXPECT_FALSE(Alive(1096));
  EXPECT_EQ(RunUntil([] { return Alive(1096); }, 100, SporeFrame), 76);
  EXPECT_EQ(PlaceOf(1096), (Place{4008, 758}));
  EXPECT_EQ(objecttest::PixelSteps(1096, 3, SporeFrame), (std::vector<int>{3, 3, 3}));
  std::vector<int> ys = YTrack(1096, 20, SporeFrame);  // it hops
  EXPECT_NE(*std::min_element(ys.begin(), ys.end()), *std::max_element(ys.begin(), ys.end()));
  // On the hero it bursts: 250 energy, an explosion just up-left of it.
  const int px = objecttest::PixelX(1096), y = Yof(1096);
  ViewAt(px / 2 - 65, y - 80);
  AngelAbsent = ProtectionEnded = 1;
  EXPECT_EQ(objecttest::EnergyLost(SporeFrame), 250);
  EXPECT_FALSE(Alive(1096));
  ASSERT_TRUE(Alive(220));
  EXPECT_EQ(PlaceOf(220), (Place{(px + 3) / 2 - 4, y - 6}));  // after its last step
  EXPECT_EQ(RunUntil([] { return Alive(1096); }, 100, SporeFrame), 76);
  // Gone at the band at the west end of the field, and made at the right
  // end again.
  ViewAt(3263, 700);
  SporeFrame();
  EXPECT_FALSE(Alive(1096));
  ViewAt(3900, 700);
  SporeFrame();
  EXPECT_EQ(PlaceOf(1096), (Place{4106, 758}));
}

// The four spore mushrooms of the fields: inside the fields' zone (x from
// 3266, y 406 to 794) each is made at the right end of its own path on the
// floor at 758, and after it has hopped off there and paused, at its left
// end.
void SporeMushroomsComeAtTheEndsOfTheirOwnPaths() {
  struct Path {
    int key, left_x, right_x;
  };
  const Path paths[] = {{1096, 4008, 4106}, {1097, 4106, 4208}, {1098, 4470, 4570}, {1099, 4570, 4670}};
  struct At {
    int x, y;
    bool made;
  };
  const At views[] = {{3900, 405, false}, {3900, 406, true},  {3900, 794, true},
                      {3900, 795, false}, {3265, 700, false}, {3266, 700, true}};
  FixedRandomMode = 1;  // draws of half: rightwards, the same pause for all
  const Kept kept = Keep();
  for (const At& v : views) {
    SCOPED_TRACE(testing::Message() << v.x << "," << v.y);
    Back(kept);
    ViewAt(v.x, v.y);
    SporeFrame();
    for (const Path& p : paths) {
      EXPECT_EQ(Alive(p.key), v.made) << p.key;
      if (v.made && Alive(p.key)) {
        EXPECT_EQ(PlaceOf(p.key), (Place{p.right_x, 758})) << p.key;
      }
    }
  }
  SporeFrame();  // off their right ends
  for (const Path& p : paths) EXPECT_FALSE(Alive(p.key)) << p.key;
  EXPECT_LT(RunUntil([] { return Alive(1096); }, 100, SporeFrame), 100);
  for (const Path& p : paths) EXPECT_EQ(PlaceOf(p.key), (Place{p.left_x, 758})) << p.key;
  FixedRandomMode = 0;
}

void ArenaFrame() {
  Level4Part3East();
  Rig::Reap();
}

// Once the final arena is shut its three skull pairs come at their own
// places (x 4948, 5028 and 4908, each right skull 10 units on) and beat 2
// units a frame between 4748 and 5028; the small skulls a burst pair leaves
// do not steer the others.
void FinalArenaSkullPairsBeatFromTheirOwnPlaces() {
  S(kFinalArenaShut) = 1;
  ViewAt(4800, 600);
  ArenaFrame();
  struct Pair {
    int left, right, x;
  };
  const Pair pairs[] = {{1090, 1091, 4948}, {1092, 1093, 5028}, {1094, 1095, 4908}};
  for (const Pair& p : pairs) {
    ASSERT_TRUE(Alive(p.left) && Alive(p.right)) << p.left;
    EXPECT_EQ(Xof(p.left), p.x - 2) << p.left;  // made and moved west at once
    EXPECT_EQ(Xof(p.right), p.x + 8) << p.right;
  }
  // Each pair hovers on its own slot from the script's start values 10, 35
  // and 65 (past its end: from 0), advanced before it is read: both skulls
  // at y = 738 - SIN80[h]. Pair 3 walks on west 2 units a frame.
  const int hovers[3][3] = {{11, 12, 13}, {36, 37, 38}, {0, 1, 2}};
  const int xs[] = {4904, 4902, 4900};
  for (int n = 0; n < 3; ++n) {
    ArenaFrame();
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(Yof(pairs[i].left), 738 - Level4TableByte(208, hovers[i][n])) << pairs[i].left << " frame " << n;
      EXPECT_EQ(Yof(pairs[i].right), Yof(pairs[i].left)) << pairs[i].right;
    }
    EXPECT_EQ(Xof(1094), xs[n]);
  }
  // Pair 3 turns at 4748 and comes back east.
  int last = Xof(1094);
  EXPECT_EQ(RunUntil(
                [&] {
                  const bool back = Xof(1094) > last;
                  last = Xof(1094);
                  return back;
                },
                120, ArenaFrame),
            77);
  EXPECT_EQ(Xof(1094), 4750);
  // Pair 2 bursts into its four small skulls; pair 3 keeps going east.
  S(kEndPair2Hits) = 6;
  ArenaFrame();
  EXPECT_FALSE(Alive(1092));
  EXPECT_TRUE(Alive(1081) && Alive(1082) && Alive(1083) && Alive(1084));
  EXPECT_EQ(Xof(1094), 4752);
  EXPECT_EQ(XTrack(1094, 3, ArenaFrame), (std::vector<int>{4754, 4756, 4758}));
}

// The two skull pairs of the east stretch (view in x 3108..4208, lines
// 50..2400): made at their left ends 3596 and 3428 (the right skull 10 units
// on) and turned east at once, both skulls at 738 - SIN70[h] over their base
// 668, beating 2 units a frame up to 3700 and 3524; a burst pair's four small
// skulls hover at 751 - SIN70[h] over their base 681.
void EastSkullPairsBeatFromTheirLeftEndsOverLine668() {
  ViewAt(3500, 600);
  ArenaFrame();
  struct Pair {
    int left, right, x, right_x;
    Slot hits, small_hits;
    int small_first;
  };
  const Pair pairs[] = {{1065, 1066, 3596, 3700, kSkullPair1Hits, kSmallSkull1Hits, 1067},
                        {1071, 1072, 3428, 3524, kSkullPair2Hits, kSmallSkull5Hits, 1073}};
  for (const Pair& p : pairs) {
    ASSERT_TRUE(Alive(p.left) && Alive(p.right)) << p.left;
    EXPECT_EQ(Xof(p.left), p.x + 2) << p.left;
    EXPECT_EQ(Xof(p.right), p.x + 12) << p.right;
  }
  for (int h = 0; h < 3; ++h) {
    for (const Pair& p : pairs) {
      EXPECT_EQ(Yof(p.left), 738 - Level4TableByte(94, h)) << p.left << " hover " << h;
      EXPECT_EQ(Yof(p.right), Yof(p.left)) << p.right;
    }
    ArenaFrame();
  }
  std::vector<int> xs[2];
  for (int n = 0; n < 120; ++n) {
    ArenaFrame();
    for (int i = 0; i < 2; ++i) xs[i].push_back(Xof(pairs[i].left));
  }
  for (int i = 0; i < 2; ++i) {
    const auto top = std::max_element(xs[i].begin(), xs[i].end());
    EXPECT_EQ(*top, pairs[i].right_x) << pairs[i].left;
    ASSERT_NE(top + 1, xs[i].end());
    EXPECT_EQ(*(top + 1), pairs[i].right_x - 2) << pairs[i].left;
  }
  for (const Pair& p : pairs) S(p.hits) = 6;
  ArenaFrame();
  for (const Pair& p : pairs) {
    EXPECT_FALSE(Alive(p.left) || Alive(p.right)) << p.left;
    int hovers[4];
    for (int i = 0; i < 4; ++i) {
      ASSERT_TRUE(Alive(p.small_first + i)) << p.small_first + i;
      hovers[i] = S(p.small_hits + 4 * i + 1);
    }
    ArenaFrame();
    for (int i = 0; i < 4; ++i) EXPECT_EQ(Yof(p.small_first + i), 751 - Level4TableByte(94, hovers[i])) << i;
  }
}

void TowerFrame() {
  Level4Part3Tower();
  Rig::Reap();
}
bool ShowsExtra(int key, int kind) {
  const int e = FindSprite(key);
  return e >= 0 && SpriteImage[e] == ExtraImages[kind];
}

void TowerFloorShowsItsThreeExtrasUntilEmptied() {
  ViewAt(1300, 950);
  TowerFrame();
  EXPECT_EQ(PlaceOf(169), (Place{1414, 1084}));
  EXPECT_EQ(PlaceOf(170), (Place{1414, 1100}));
  EXPECT_EQ(PlaceOf(171), (Place{1423, 1103}));
  EXPECT_TRUE(ShowsExtra(169, 1));
  EXPECT_TRUE(ShowsExtra(170, 4));
  EXPECT_TRUE(ShowsExtra(171, 5));
  for (int key : {169, 170, 171})  // pictures only: no homing shot turns toward them
    EXPECT_EQ(SpriteTargetable[FindSprite(key)], 0) << key;
  // The west band takes the lower two; the east band all three.
  ViewAt(1247, 950);
  TowerFrame();
  EXPECT_TRUE(Alive(169));
  EXPECT_FALSE(Alive(170) || Alive(171));
  ViewAt(1300, 950);
  TowerFrame();
  EXPECT_TRUE(Alive(170) && Alive(171));
  ViewAt(1554, 950);
  TowerFrame();
  EXPECT_FALSE(Alive(169) || Alive(170) || Alive(171));
  // Emptied, with the balloon made before: it is back at its top stop.
  S(kWaterBack) = 98;
  S(kBalloonState) = 1;
  ViewAt(1300, 950);
  TowerFrame();
  EXPECT_EQ(PlaceOf(169), (Place{1410, 426}));
  EXPECT_TRUE(Shows(169, 53));
  EXPECT_FALSE(Alive(170) || Alive(171));
  // The balloon stays at the east band above line 337 and west of the
  // tower until the view is in 801..804.
  ViewAt(1554, 300);
  TowerFrame();
  EXPECT_TRUE(Alive(169));
  ViewAt(805, 300);
  TowerFrame();
  EXPECT_TRUE(Alive(169));
  ViewAt(804, 300);
  TowerFrame();
  EXPECT_FALSE(Alive(169));
}

// The bomber that follows the gunner, from the left only, as the upper
// route's script runs it once the gunner is shot down (the tower's two
// bombers kept away).
void LeftBomberFrame() {
  S(kGunnerHit) = -1;
  UpperFrame();
}

// The left bomber's zone is x 1849..1950, y 0..400: a bomber comes only with
// the view 6 or more inside it (1855..1944), from 90 units west of the view.
void LeftBomberComesOnlyWellInsideItsZone() {
  const struct {
    int x;
    bool comes;
  } cases[] = {{1854, false}, {1855, true}, {1944, true}, {1945, false}};
  for (const auto& c : cases) {
    KillAll({1059, 1060, 1061});
    Rig::Reap();
    for (int i = 0; i < 9; ++i) S(kTowerBomberCFirst + i) = 0;  // no pass begun
    ViewAt(c.x, 300);
    LeftBomberFrame();
    EXPECT_EQ(Alive(1059), c.comes) << c.x;
    if (c.comes) {
      EXPECT_EQ(Xof(1059), c.x - 90) << c.x;
    }
  }
}

void LeftBomberWaitsForThePleaAndBurstsPast2036() {
  ViewAt(1900, 300);
  S(kAntPleaSlot) = 1;  // while the ant pleads, none comes
  for (int f = 0; f < 5; ++f) LeftBomberFrame();
  EXPECT_FALSE(Alive(1059));
  S(kAntPleaSlot) = 0;
  FixedRandomMode = 1;  // a draw that would send the other bombers from the right
  LeftBomberFrame();
  EXPECT_EQ(PlaceOf(1059), (Place{1810, 316}));
  EXPECT_TRUE(Alive(1060) && Alive(1061));
  EXPECT_EQ(objecttest::PixelSteps(1059, 3, LeftBomberFrame), (std::vector<int>{3, 3, 3}));
  // It drops its three bombs (1062..1064) on the way; on past x 2036 it
  // bursts, the three parts gone.
  int last_x = 0, last_y = 0;
  std::vector<int> bombs;
  RunUntil(
      [&] {
        for (int key : {1062, 1063, 1064})
          if (Alive(key) && std::find(bombs.begin(), bombs.end(), key) == bombs.end()) bombs.push_back(key);
        if (!Alive(1059)) return true;
        last_x = Xof(1059);
        last_y = Yof(1059);
        return false;
      },
      300, LeftBomberFrame);
  EXPECT_EQ(bombs, (std::vector<int>{1062, 1063, 1064}));
  EXPECT_GT(last_x, 2036);  // the first frame past it, a step of 1 or 2 units
  EXPECT_LE(last_x, 2038);
  ASSERT_TRUE(Alive(203));
  EXPECT_EQ(PlaceOf(203), (Place{last_x + 4, last_y + 10}));
  EXPECT_FALSE(Alive(1060) || Alive(1061));
  // Its pause of 30 begins in the frame of the burst.
  EXPECT_EQ(RunUntil([] { return Alive(1059); }, 60, LeftBomberFrame), 30);
}

void FlameGoesWhenTheHeroLeavesItsPotsStretch() {
  ViewAt(300, 1298);
  WestFrame();
  S(kPotTimerFirst) = 119;  // the first pot throws its flame
  WestFrame();
  ASSERT_TRUE(Alive(30));
  EXPECT_EQ(PlaceOf(30), (Place{337, 1359}));
  ViewAt(365, 1298);  // still over the pot's stretch
  WestFrame();
  EXPECT_TRUE(Alive(30));
  ViewAt(366, 1298);
  WestFrame();
  EXPECT_FALSE(Alive(30));
  EXPECT_TRUE(Alive(26));  // the pot stays
}

// ---- a freed prisoner's thanks ----

// The playfield font's glyphs of "Danke." in colours of their own.
constexpr char kThanks[] = "Danke.";
int GlyphColour(int i) { return 201 + i; }
void ColourThanksGlyphs() {
  for (int i = 0; kThanks[i] != '\0'; ++i) {
    bool wide = false;
    CommonTable[PlayfieldGlyph(kThanks[i], &wide)] = rulestest::Image(8, 8, GlyphColour(i));
  }
}
// The line of thanks stands at its map cell: each glyph's first pixel.
bool ThanksShownAt(int column, int row) {
  const int a = MapCellScreenOffset(column, row);
  for (int i = 0; kThanks[i] != '\0'; ++i)
    if (rulestest::VideoPixel(a + 2 * i, 0) != GlyphColour(i)) return false;
  return true;
}
// Cells of the 15 by 2 box from (column, row) given back to the map in the
// frame (queued for drawing).
int BoxCellsRestored(int column, int row) {
  int n = 0;
  for (int i = 0; i < BlockReplaceCount; ++i) {
    const BlockReplacement& b = BlockReplaceQueue[i];
    if (b.column >= column && b.column < column + 15 && b.row + 1 >= row && b.row + 1 < row + 2) ++n;
  }
  return n;
}
// A frame of the escort's script west of the prisoners' zone (only the
// thanks run there), with fire held or not; the cells of the box at
// (column, row) it gave back.
int ThanksFrame(int column, int row, bool fire = false) {
  JoyFire1 = fire ? 0 : 1;
  JoyX = JoyY = Rig::kFree;
  Level4Part3Escort();
  const int restored = BoxCellsRestored(column, row);
  Rig::Reap();
  return restored;
}

// 300 frames after the leader's plea, at his door (X 2230..2245) without
// the key (with it, nothing), he holds the hero and says one page at (266, 43), three lines 12
// lines apart; fire from the page's 5th frame on gives the box back, the
// hero is free 4 frames later, and it is said once.
void KeyReminderSaysItsPageOnceAfterThreeHundredFrames() {
  SpriteViewLive = 1;
  textbox::ColourFirstGlyphs({"Geh und befreie meine", "Kollegen.", "Bitte !"});
  S(kGuardState) = -1;
  S(kPleaPage) = -1;  // the plea was heard
  ViewAt(2228, 658);
  S(kKeyReminder) = 300;
  EXPECT_EQ(ThanksFrame(266, 43), 0);
  EXPECT_FALSE(Rig::Held());          // west of the door
  for (const int x : {2229, 2246}) {  // one step outside 2230..2245
    ViewAt(x, 658);
    EXPECT_EQ(ThanksFrame(266, 43), 0);
    EXPECT_FALSE(Rig::Held()) << x;
  }
  ViewAt(2235, 658);
  StoreExtra(15);
  EXPECT_EQ(ThanksFrame(266, 43), 0);
  EXPECT_FALSE(Rig::Held());  // he has the key already
  RemoveExtra(15);
  S(kKeyReminder) = 1;
  const auto frame = [](bool fire = false) { return ThanksFrame(266, 43, fire); };
  EXPECT_EQ(RunUntil([] { return Rig::Held(); }, 400, [] { ThanksFrame(266, 43); }), 300);
  EXPECT_TRUE(textbox::LinesStandAt(266, 43));
  for (int n = 0; n < 4; ++n) {
    EXPECT_EQ(frame(true), 0) << n;
    EXPECT_TRUE(Rig::Held());
  }
  EXPECT_EQ(frame(true), 30);
  for (int n = 0; n < 4; ++n) {
    EXPECT_EQ(frame(), 0);
    EXPECT_TRUE(Rig::Held()) << n;
  }
  for (int n = 0; n < 3; ++n) {
    EXPECT_EQ(frame(true), 0);
    EXPECT_FALSE(Rig::Held()) << n;
  }
  // Due again: it says its page at both ends of its window.
  for (const int x : {2230, 2245}) {
    S(kKeyReminder) = 300;
    S(kReminderTimer) = S(kReminderPage) = 0;
    ViewAt(x, 658);
    frame();
    EXPECT_TRUE(Rig::Held()) << x;
    EXPECT_EQ(S(kReminderPage), 1) << x;
  }
}

// Each freed prisoner, once asked, holds the hero facing right and says
// "Danke." at his own place: not while the hero is in the air, at least 5
// frames, then fire (or the talk timer) gives the box back to the map, and
// 4 frames after it the hero is free; it is said once.
void FreedPrisonersSayThanksOnce() {
  SpriteViewLive = 1;
  ColourThanksGlyphs();
  ViewAt(1700, 658);
  struct Captive {
    Slot request;
    int column, row;
  };
  for (const Captive& c :
       {Captive{kLeaderThanks, 266, 43}, Captive{kSecondThanks, 282, 44}, Captive{kThirdThanks, 294, 44}}) {
    SCOPED_TRACE(c.column);
    const auto frame = [&c](bool fire = false) { return ThanksFrame(c.column, c.row, fire); };
    EXPECT_EQ(frame(), 0);
    EXPECT_FALSE(Rig::Held());  // nobody asked yet
    S(c.request) = 1;
    NotJumping = 0;
    JumpStep = 3;
    frame();
    EXPECT_TRUE(Rig::Held());
    EXPECT_FALSE(ThanksShownAt(c.column, c.row));
    NotJumping = 1;
    JumpStep = 0;
    frame();
    EXPECT_TRUE(Rig::Held());
    EXPECT_TRUE(ThanksShownAt(c.column, c.row));
    for (int n = 0; n < 4; ++n) {
      EXPECT_EQ(frame(true), 0) << n;  // fire is not taken yet
      EXPECT_TRUE(Rig::Held());
    }
    EXPECT_EQ(frame(true), 30);  // the 6th frame: the box is given back to the map
    for (int n = 0; n < 4; ++n) {
      EXPECT_EQ(frame(), 0);
      EXPECT_TRUE(Rig::Held()) << n;
    }
    for (int n = 0; n < 2; ++n) {
      EXPECT_EQ(frame(true), 0);
      EXPECT_FALSE(Rig::Held()) << n;
    }
  }
  // Without fire the talk timer clears it at its 300th count; its first
  // count came in the frame the line was said, the next from the 6th frame.
  S(kLeaderThanks) = 1;
  S(kCaptiveTalkFirst) = S(kCaptiveTalkFirst + 1) = 0;
  TalkFrames = 0;
  for (int n = 0; n < 303; ++n) ASSERT_EQ(ThanksFrame(266, 43), 0) << n;
  EXPECT_EQ(ThanksFrame(266, 43), 30);
}

const objecttest::ObjectRow kRows[] = {
    {"cave_beetle_wakes_walks_2_units_turns_and_goes_at_its_band", CaveBeetleWakesWalksTurnsAndGoes},
    {"cave_beetle_faces_out_of_its_walk_at_both_ends", CaveBeetleFacesOutAtBothEnds},
    {"second_cave_beetle_wakes_at_1250_and_walks_to_1363", SecondCaveBeetleWakesFurtherEast},
    {"cave_beetle_takes_a_counted_hit_every_5_cave_frames_and_bursts_at_the_third",
     CaveBeetleTakesThreeHitsFiveCaveFramesApart},
    {"cave_rocks_crumble_2_lines_a_picture_where_the_hero_passes", CaveRocksCrumbleWhereTheHeroPasses},
    {"cave_lift_rests_50_frames_then_rides_up_a_line_a_frame", CaveLiftRestsThenRidesUpALineAFrame},
    {"upper_route_extras_lie_along_the_way_and_go_at_the_band", UpperRouteExtrasLieAlongTheWay},
    {"switch_room_switch_drops_3_lines_and_opens_the_floor", SwitchRoomSwitchDropsAndOpensTheFloor},
    {"switch_room_switch_pulls_and_goes_only_inside_its_bands", SwitchRoomSwitchPullsAndGoesOnlyInsideItsBands},
    {"start_extras_lie_and_the_fire_pots_go_at_the_west_end", StartAreaExtrasLieAndThePotsGoWestOfThem},
    {"slope_extras_lie_once_shot_free_and_go_west_of_the_slope", SlopeExtrasLieOnceShotFreeAndGoWestOfTheSlope},
    {"bomber_crosses_3_pixels_a_frame_from_either_side_with_three_bombs", BomberCrossesFromEitherSideDroppingBombs},
    {"shot_bomber_falls_3_lines_and_bursts_16_above_its_crash_height", ShotBomberFallsAndBurstsAtItsCrashHeight},
    {"gunner_fires_two_bullets_west_and_falls_at_its_ninth_hit", GunnerFiresTwoBulletsWestAndFallsAtItsNinthHit},
    {"guard_hovers_toward_the_hero_a_line_every_third_frame", GuardHoversTowardTheHeroALineEveryThreeFrames},
    {"guard_falls_with_all_its_parts_at_its_sixth_counted_hit", GuardFallsAtItsSixthCountedHit},
    {"chained_ant_changes_picture_every_15_frames_and_goes_with_its_key_at_the_bands",
     ChainedAntStrugglesAndGoesWithItsKeyAtTheBands},
    {"spore_hops_3_pixels_a_frame_and_bursts_on_the_hero_for_250", SporeHopsAlongItsPathAndBurstsOnTheHero},
    {"spore_mushrooms_come_at_the_ends_of_their_own_paths_inside_the_fields",
     SporeMushroomsComeAtTheEndsOfTheirOwnPaths},
    {"final_arena_skull_pairs_beat_from_their_own_places", FinalArenaSkullPairsBeatFromTheirOwnPlaces},
    {"east_skull_pairs_beat_from_their_left_ends_over_line_668", EastSkullPairsBeatFromTheirLeftEndsOverLine668},
    {"tower_floor_shows_its_three_extras_until_emptied", TowerFloorShowsItsThreeExtrasUntilEmptied},
    {"left_bomber_comes_only_with_the_view_6_inside_its_zone", LeftBomberComesOnlyWellInsideItsZone},
    {"left_bomber_waits_for_the_plea_comes_from_the_left_and_bursts_past_2036",
     LeftBomberWaitsForThePleaAndBurstsPast2036},
    {"flame_goes_when_the_hero_leaves_its_pots_stretch", FlameGoesWhenTheHeroLeavesItsPotsStretch},
    {"key_reminder_says_its_page_once_300_frames_after_the_plea", KeyReminderSaysItsPageOnceAfterThreeHundredFrames},
    {"freed_prisoners_hold_the_hero_and_say_thanks_once_at_their_places", FreedPrisonersSayThanksOnce},
};

class Level4Part3Objects : public Level4Part3Test, public ::testing::WithParamInterface<objecttest::ObjectRow> {};

TEST_P(Level4Part3Objects, DoesWhatThePlayerSees) { GetParam().check(); }
INSTANTIATE_TEST_SUITE_P(Routines, Level4Part3Objects, ::testing::ValuesIn(kRows), objecttest::RowName);

}  // namespace
}  // namespace level4test
