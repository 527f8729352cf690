// The upper route of the third part: the bombers over the tower, the cave
// with its beetles, rocks and lift, the extras along the way, the switch
// room, the gunner, the captive ant behind its barrier, and the dragonfly
// that guards the way down with its bullet.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <ostream>
#include <utility>
#include <vector>

#include "engine/blocks.h"
#include "engine/extras.h"
#include "engine/scroller.h"
#include "engine/shots.h"
#include "kept_state.h"
#include "levels_common/object_watch.h"
#include "map_sprite_reads.h"
#include "part3_fixture.h"
#include "platform/arena.h"
#include "platform/common_data.h"
#include "platform/modex.h"
#include "platform/pictures.h"
#include "platform/random.h"
#include "text_box.h"
#include "zone_probe.h"
#include "zone_walk.h"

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

// A hero shot at that sprite as the part's shot hook sees it; whether the
// shot was used up.
bool ShootAt(int key, int down = 2) { return ShotUsed(Level4Part3ShotHitSprite, key, down); }

// One frame of the upper route (the bombers, the cave, the beetles, the
// extras, the switch room and the gunner) with the two tower bombers gone.
void UpperFrame() {
  S(kTowerBomberAFirst + 1) = -10000;
  S(kTowerBomberBFirst + 1) = -10000;
  Level4Part3Upper();
  ReapAndClearBlockQueue();
}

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
  ReapAndClearBlockQueue();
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
  ReapAndClearBlockQueue();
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

// The first bomber over the tower, as the upper route's script runs it
// (the second one kept away).
void BomberFrame() {
  S(kTowerBomberBFirst + 1) = -10000;
  Level4Part3Upper();
  ReapAndClearBlockQueue();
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

// Shot through the part's shot hook, the bomber counts every hit (15 points
// each) and keeps to its way until its sixth; from that one it falls.
void ShotBomberLeavesItsWayAtItsSixthShot() {
  ViewAt(1000, 300);
  FixedRandomMode = 1;
  const Kept kept = Keep();
  std::vector<Place> way;  // where it is after each frame when nobody shoots
  for (int f = 0; f < 30; ++f) {
    BomberFrame();
    way.push_back(PlaceOf(1031));
  }
  Back(kept);
  ViewAt(1000, 300);
  for (int f = 0; f < 20; ++f) BomberFrame();
  ASSERT_EQ(PlaceOf(1031), way[19]);
  Score = 0;
  int left_at = 0;
  for (int n = 1; n <= 10 && left_at == 0; ++n) {
    ShootAt(1031);
    BomberFrame();
    if (PlaceOf(1031) != way[19 + n]) left_at = n;
  }
  EXPECT_EQ(left_at, 6);
  EXPECT_EQ(Score, 6 * 15);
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

// Shot through the part's shot hook, the gunner counts every hit on any of
// its three parts (15 points each) and falls at the ninth.
void GunnerFallsAtItsNinthShot() {
  ViewAt(1700, 100);
  UpperFrame();
  Score = 0;
  EXPECT_EQ(ShotsToBurst(Level4Part3ShotHitSprite, 1054, UpperFrame, 12), 9);
  EXPECT_FALSE(Alive(1055) || Alive(1056));
  EXPECT_EQ(Score, 9 * 15);
}

// One frame of the captive ant and the guard.
void GuardFrame() {
  Level4Part3Captive();
  ReapAndClearBlockQueue();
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
    ReapAndClearBlockQueue();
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
                       ReapAndClearBlockQueue();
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
    ReapAndClearBlockQueue();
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

TEST_F(Level4Part3Test, TheCaptivesBarrierHoldsWithoutTheKeyAndOpensInElevenFramesWithIt) {
  View(1770, 386);
  S(kTalkDone) = 1;
  S(kAntFreed) = -1;
  Frame(false, StickRightFull);
  EXPECT_EQ(JoyX, StickRightRest) << "no key: the hero cannot pass";
  EXPECT_EQ(S(kAntDoor), 0);
  StoreExtra(15);
  ASSERT_EQ(ExtraNotCarried(15), 0);
  Frame(false, StickRightFull);
  EXPECT_EQ(ExtraNotCarried(15), 0);
  EXPECT_EQ(JoyX, StickRightFull);
  EXPECT_EQ(S(kAntDoor), 2);
  struct Cell {
    int after, column, row, sheet, tile;
  } cells[] = {
      {3, 213, 29, 1, 118}, {3, 213, 30, 0, 24}, {7, 213, 30, 1, 21}, {7, 213, 31, 0, 24}, {11, 213, 31, 1, 41},
  };
  for (int c = 2; c <= 11; ++c) {
    Frame();
    for (const Cell& cell : cells)
      if (cell.after == c) {
        EXPECT_EQ(SheetAt(cell.column, cell.row), cell.sheet) << c;
        EXPECT_EQ(TileAt(cell.column, cell.row), cell.tile) << c;
      }
  }
  EXPECT_EQ(S(kAntDoor), -1);
  EXPECT_EQ(ExtraNotCarried(15), 1) << "the key is used up";
}

TEST_F(Level4Part3Test, TheCaptivePleadsOnTwoPagesThenThanksAndGivesTheKeyOnceShotFree) {
  View(1730, 386);
  Frame();
  EXPECT_TRUE(Held());
  EXPECT_EQ(S(kAntPleaSlot), 1);
  EXPECT_EQ(S(kTalkTimer), 1);
  EXPECT_TRUE(FirstAlive(155));
  Frames(4);
  Frame(true);  // timer 1: fire turns
  EXPECT_EQ(S(kTalkPage), -4);
  Frames(4);
  EXPECT_EQ(S(kTalkTimer), 2);
  Frames(4);
  Frame(true);
  Frames(4);
  EXPECT_EQ(S(kTalkDone), 1);
  EXPECT_EQ(S(kAntPleaSlot), 0);
  // Freed by a shot: the thanks, then the key lies at (1820, 476).
  S(kAntFreed) = 1;
  Frame();
  EXPECT_EQ(S(kTalkTimer), 1);
  for (int i = 0; i < 2; ++i) {
    Frames(4);
    Frame(true);
    Frames(4);
  }
  EXPECT_EQ(S(kAntFreed), -1);
  EXPECT_EQ(S(kAntKeyOffered), 1);
  Frame();
  EXPECT_GE(FindPlacedExtra(15), 0);
}

// The guard shoots when its body lies 50..110 below the view: the bullet
// flies 21 frames 3 units a frame, then bursts for 18 frames.
TEST_F(Level4Part3Test, TheGuardsBulletFliesThenBursts) {
  S(kGuardState) = 0;
  View(2100, 600);
  Frame();
  ASSERT_TRUE(FirstAlive(228));
  ASSERT_TRUE(FirstAlive(229));
  ASSERT_TRUE(FirstAlive(230));
  View(2100, 560);
  Frame();
  ASSERT_TRUE(FirstAlive(231));
  EXPECT_EQ(S(kGuardBulletState), 1);
  const int x0 = X(231);
  Frames(20);
  EXPECT_EQ(X(231), x0 - 60);
  EXPECT_EQ(S(kGuardBulletState), 21);
  Frame();
  EXPECT_EQ(S(kGuardBulletState), -1);
  EXPECT_FALSE(FirstAlive(231));
  ASSERT_TRUE(FirstAlive(202));
  EXPECT_EQ(S(kGuardBulletPause), 10);
  Frames(16);
  EXPECT_EQ(S(kGuardBulletState), -17);
  EXPECT_EQ(SpriteImage[FindSprite(202)], CommonTable[131 + 8]);
  Frame();
  EXPECT_EQ(S(kGuardBulletState), 0);
  EXPECT_FALSE(FirstAlive(202));
}

// The gunner's zone (x 1600..3000, lines 40..500), as the upper route's
// script makes its call.
const ZoneWalk kGunnerZone = {1600, 3000, 40, 500, 2200, 300, {1054, 1055, 1056}, UpperFrame};
// The tower's two bombers over the upper route (x 829..1389, lines 50..470
// and 0..400): the band does not take one away; it flies on its way.
void TowerBombersFrame() {
  Level4Part3Upper();
  ReapAndClearBlockQueue();
}
const ZoneWalk kTowerBomberA = {829, 1389, 50, 470, 1100, 300, {1031, 1032, 1033}, TowerBombersFrame};
const ZoneWalk kTowerBomberB = {829, 1389, 0, 400, 1100, 300, {1025, 1026, 1027}, TowerBombersFrame};
// The left bomber's zone (x 1849..1950, lines 0..400), once the gunner is
// down.
const ZoneWalk kLeftBomber = {1849, 1950, 0, 400, 1900, 300, {1059, 1060, 1061}, LeftBomberFrame};

const objecttest::ObjectRow kRows[] = {
    {"gunner_goes_in_the_bands_of_its_zone_and_comes_back_inside", [] { WalkZoneEdges(kGunnerZone); }},
    {"tower_bomber_a_is_made_only_one_step_inside_its_zone", [] { ProbeMadeOnlyInside(kTowerBomberA, Keep()); }},
    {"tower_bomber_b_is_made_only_one_step_inside_its_zone", [] { ProbeMadeOnlyInside(kTowerBomberB, Keep()); }},
    {"left_bomber_is_made_only_one_step_inside_its_zone", [] { ProbeMadeOnlyInside(kLeftBomber, Keep()); }},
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
    {"bomber_crosses_3_pixels_a_frame_from_either_side_with_three_bombs", BomberCrossesFromEitherSideDroppingBombs},
    {"shot_bomber_falls_3_lines_and_bursts_16_above_its_crash_height", ShotBomberFallsAndBurstsAtItsCrashHeight},
    {"shot_bomber_keeps_its_way_until_its_sixth_shot", ShotBomberLeavesItsWayAtItsSixthShot},
    {"gunner_fires_two_bullets_west_and_falls_at_its_ninth_hit", GunnerFiresTwoBulletsWestAndFallsAtItsNinthHit},
    {"gunner_falls_at_its_ninth_shot", GunnerFallsAtItsNinthShot},
    {"guard_hovers_toward_the_hero_a_line_every_third_frame", GuardHoversTowardTheHeroALineEveryThreeFrames},
    {"guard_falls_with_all_its_parts_at_its_sixth_counted_hit", GuardFallsAtItsSixthCountedHit},
    {"chained_ant_changes_picture_every_15_frames_and_goes_with_its_key_at_the_bands",
     ChainedAntStrugglesAndGoesWithItsKeyAtTheBands},
    {"left_bomber_comes_only_with_the_view_6_inside_its_zone", LeftBomberComesOnlyWellInsideItsZone},
    {"left_bomber_waits_for_the_plea_comes_from_the_left_and_bursts_past_2036",
     LeftBomberWaitsForThePleaAndBurstsPast2036},
};

class Level4Part3UpperRows : public Level4Part3Test, public ::testing::WithParamInterface<objecttest::ObjectRow> {};

TEST_P(Level4Part3UpperRows, DoesWhatThePlayerSees) { GetParam().check(); }
INSTANTIATE_TEST_SUITE_P(Routines, Level4Part3UpperRows, ::testing::ValuesIn(kRows), objecttest::RowName);

}  // namespace
}  // namespace level4test
