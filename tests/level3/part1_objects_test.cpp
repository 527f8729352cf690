// What the player sees of the first part's object routines, a row per
// routine: the sprites each one puts on the playfield (by key, every part of
// a creature of several), where they go frame by frame, what they do to the
// hero and the game, and how they end. The routines whose rows live elsewhere
// (the witch, the rat, the stalkers and flyers, the fire bursts, the drops,
// the crushers and the end boss, the bomb, the knight) have tests of their
// own; the second part's middle door is in part2_test.cpp.
#include <algorithm>
#include <cstddef>
#include <functional>
#include <vector>

#include "levels/common/zone_extras.h"
#include "levels_common/object_watch.h"
#include "part1_fixture.h"
#include "sound/channels.h"

namespace level3test {
namespace {

using objecttest::Alive;
using objecttest::PixelSteps;
using objecttest::PixelX;
using objecttest::Place;
using objecttest::RunUntil;
using objecttest::Xof;
using objecttest::XTrack;
using objecttest::Yof;
using objecttest::YTrack;

// ---- helpers: the house fixture's own (the view, test sprites, hero shots,
// map cells) for the rows, and a few of this table's ----

struct Rig : Part1Test {
  using Level3Test::Cell;
  using Level3Test::View;
  using Part1Test::Frame;
  using Part1Test::ShotAt;
  using Part1Test::Sprite;
};
void ViewAt(int x, int y) { Rig::View(x, y); }
std::pair<int, int> CellAt(int column, int row) { return Rig::Cell(column, row); }
// A flying hero shot (1, 0), or one burst on a wall (0, -2), at (x, y).
int ShotIn(int x, int y, int active = 1, int phase = 0) { return Rig::ShotAt(x, y, active, phase); }

bool Playing(int effect) { return IsSamplePlaying(effect) == 1; }
// The picture a sprite shows is the first image of that image slot.
bool Shows(int key, int slot) {
  const int e = FindSprite(key);
  return e >= 0 && SpriteImage[e] == ImageSlots[slot];
}
// The sprite entry of a lying extra of that kind.
int ExtraEntry(int kind) { return PlacedExtras[FindPlacedExtra(kind)].sprite; }
Place PlaceOf(int key) { return Place{Xof(key), Yof(key)}; }
// Calls `frame` and then counts the frames in which the sprite stays on its
// pixel column: the calls until it moves, less the moving one.
int FramesStill(int key, const std::function<void()>& frame) {
  const int at = PixelX(key);
  return RunUntil([&] { return PixelX(key) != at; }, 400, frame) - 1;
}

// ---- the rows ----

// The hopper's height curve: a hill of 27 lines, one line a step.
void HopperCurve() {
  static signed char curve[56];
  for (int i = 0; i < 56; ++i) curve[i] = static_cast<signed char>(i < 28 ? i : 55 - i);
  ImageSlots[213] = reinterpret_cast<std::uint8_t*>(curve);
}

// One frame of the lower floor in the formation of the two hoppers and the
// three risers.
void HopperFormationFrame() {
  V(kRisingCreaturesPickVar) = 2;
  Part1LowerFloor();
  ClearBlockQueue();
}

void HopperHopsAlongItsCurve() {
  HopperCurve();
  ViewAt(1400, 1400);  // in the zone, away from the hoppers
  HopperFormationFrame();
  ASSERT_TRUE(Alive(6029));
  EXPECT_EQ(PixelX(6029), 2 * 1566 + 2);  // out at x, 9 lines below y, first step done
  EXPECT_EQ(Yof(6029), 1487);
  // The second hops left from its own spot.
  EXPECT_EQ(PixelX(6007), 2 * 1678 - 2);
  std::vector<int> right_ys, right_steps, left_steps;
  for (int n = 0; n < 3; ++n) {
    const int right = PixelX(6029), left = PixelX(6007);
    HopperFormationFrame();
    right_ys.push_back(Yof(6029));
    right_steps.push_back(PixelX(6029) - right);
    left_steps.push_back(PixelX(6007) - left);
  }
  EXPECT_EQ(right_ys, (std::vector<int>{1486, 1485, 1484}));
  EXPECT_EQ(right_steps, (std::vector<int>{2, 2, 2}));
  EXPECT_EQ(left_steps, (std::vector<int>{-2, -2, -2}));
  for (int step = 4; step < 56; ++step) HopperFormationFrame();
  EXPECT_EQ(PixelX(6029), 2 * 1566 + 2 * 56);  // 56 steps of 2 pixels
  EXPECT_EQ(Yof(6029), 1487);                  // back on its line
  HopperFormationFrame();
  EXPECT_FALSE(Alive(6029));
  objecttest::Reap();
  // Away for the pause of 55 frames, then out at its start again.
  EXPECT_EQ(RunUntil([] { return Alive(6029); }, 100, HopperFormationFrame), 56);
  EXPECT_EQ(PixelX(6029), 2 * 1566 + 2);
  EXPECT_EQ(Energy, 10000);
}

// Nothing in the level makes a small riser: one of the test's own, key 7348
// at (1500, 1470), rising to line 1410, with a pause of 35.
void SmallRiserRisesStrikesAndGoes() {
  ViewAt(1400, 1400);
  const auto rise = [] { RiseAndStrikeSmall(1300, 1720, 7348, 1500, 1470, 1410, kHopperRiserFirst, 35); };
  EXPECT_EQ(YTrack(7348, 3, rise), (std::vector<int>{1468, 1466, 1464}));  // 2 lines a frame
  EXPECT_EQ(RunUntil([] { return Yof(7348) <= 1410; }, 60, rise), 27);
  EXPECT_EQ(Yof(7348), 1410);
  rise();  // the strike: no shift sideways
  EXPECT_TRUE(Shows(7348, 12));
  EXPECT_EQ(Xof(7348), 1500);
  for (int n = 2; n <= 4; ++n) rise();
  EXPECT_TRUE(Shows(7348, 13));
  rise();
  rise();
  EXPECT_TRUE(Alive(7348));
  rise();  // count 7: gone for the pause
  EXPECT_FALSE(Alive(7348));
  EXPECT_EQ(S(kHopperRiserFirst), -35);
  objecttest::Reap();
  EXPECT_EQ(RunUntil([] { return Alive(7348); }, 100, rise), 36);
  EXPECT_EQ(PlaceOf(7348), (Place{1500, 1468}));
}

void RiserStrikesWithItsSound() {
  ViewAt(1480, 1380);  // the creature on screen, not on the hero, above the deadly floor
  const auto rise = HopperFormationFrame;
  RunUntil([] { return Alive(6348) && Yof(6348) <= 1420; }, 60, rise);
  EXPECT_FALSE(Playing(29));
  rise();
  EXPECT_TRUE(Playing(29));
  EXPECT_TRUE(Shows(6348, 208));
  EXPECT_EQ(Xof(6348), 1564);
  for (int n = 2; n <= 4; ++n) rise();
  EXPECT_TRUE(Shows(6348, 209));
  for (int n = 5; n <= 7; ++n) rise();
  EXPECT_TRUE(Shows(6348, 210));
}

void CeilingDropSplashesAndStartsAgain() {
  ViewAt(1400, 850);
  for (int f = 1; f < 21; ++f) TestCeilingDrop();
  EXPECT_FALSE(Playing(37));
  TestCeilingDrop();  // it lands: the splash and its sound
  EXPECT_TRUE(Playing(37));
  EXPECT_TRUE(Shows(7074, 77));
  for (int f = 22; f <= 24; ++f) TestCeilingDrop();
  EXPECT_TRUE(Shows(7074, 78));
  for (int f = 25; f <= 30; ++f) TestCeilingDrop();
  EXPECT_FALSE(Alive(7074));
  objecttest::Reap();
  // The count passes the period of 45 in the 46th frame; the next drop
  // hangs from the ceiling in the frame after.
  EXPECT_EQ(RunUntil([] { return Alive(7074); }, 100, TestCeilingDrop), 17);
  EXPECT_EQ(PlaceOf(7074), (Place{1450, 900}));
}

void LoweredMonsterComesDownWalksAndBursts() {
  ViewAt(800, 1060);  // past the trigger, its floor on the screen below the hero
  const auto frame = [] { HallLoweredMonsterFrame(); };
  frame();
  EXPECT_EQ(PlaceOf(6056), (Place{946, 1042}));  // both halves, 150 lines above its floor
  EXPECT_EQ(PlaceOf(6057), (Place{962, 1042}));
  EXPECT_EQ(YTrack(6056, 3, frame), (std::vector<int>{1048, 1054, 1060}));
  EXPECT_EQ(Yof(6057), 1060);
  RunUntil([] { return S(kLoweredMonsterState) == 2; }, 40, frame);
  EXPECT_EQ(Yof(6056), 1192);
  EXPECT_EQ(Yof(6057), 1192);
  // It walks: 12 pixels left in each 20 frames, both halves together.
  std::vector<int> steps(40, 0);
  steps[14] = steps[34] = -12;
  EXPECT_EQ(PixelSteps(6056, 40, frame), steps);
  EXPECT_EQ(Xof(6057) - Xof(6056), 16);
  RunUntil([] { return Xof(6056) <= 780; }, 700, frame);
  EXPECT_EQ(Xof(6056), 778);
  EXPECT_EQ(PixelSteps(6056, 40, frame), std::vector<int>(40, 0));  // and stands at its stop
  // Three hits leave it walking; the fourth bursts it with sound 24.
  S(kLoweredMonsterHits) = 3;
  EXPECT_TRUE(objecttest::Changes(frame).removed.empty());
  S(kLoweredMonsterHits) = 4;
  const objecttest::Change burst = objecttest::Changes(frame);
  EXPECT_EQ(burst.created, objecttest::Keys({200}));
  EXPECT_EQ(burst.removed, objecttest::Keys({6056, 6057}));
  EXPECT_TRUE(Playing(24));
  // Three fragments fly apart from its place.
  const objecttest::Change out = objecttest::Changes(frame);
  EXPECT_EQ(out.created, objecttest::Keys({6068, 6069, 6070}));
  for (int key : {6068, 6069, 6070}) EXPECT_EQ(PlaceOf(key), (Place{786, 1192})) << key;
  std::vector<Place> f1, f2, f3;
  for (int n = 0; n < 2; ++n) {
    frame();
    f1.push_back(PlaceOf(6068));
    f2.push_back(PlaceOf(6069));
    f3.push_back(PlaceOf(6070));
  }
  EXPECT_EQ(f1, (std::vector<Place>{{782, 1190}, {778, 1188}}));
  EXPECT_EQ(f2, (std::vector<Place>{{786, 1188}, {786, 1184}}));
  EXPECT_EQ(f3, (std::vector<Place>{{790, 1190}, {794, 1188}}));
  EXPECT_EQ(Energy, 10000);
  // The right one flies through the hero: 250 in each frame it touches him.
  std::vector<int> costs;
  RunUntil([] { return S(kLoweredMonsterState) < 0; }, 200, [&] { costs.push_back(objecttest::EnergyLost(frame)); });
  EXPECT_EQ(S(kLoweredMonsterState), -50);  // all three gone: its pause
  EXPECT_GT(std::count(costs.begin(), costs.end(), 250), 0);
  EXPECT_EQ(std::count(costs.begin(), costs.end(), 0) + std::count(costs.begin(), costs.end(), 250),
            std::ptrdiff_t(costs.size()));
}

// The first hatch monster as the part script runs it (the other two beside it).
void HatchFrame() { Rig::Frame(); }

void HatchMonsterSinksRisesAndFires() {
  ViewAt(1961, 800);  // view x mod 3 = 2: the shot falls straight
  HatchFrame();
  const int keys[4] = {6091, 6092, 6093, 6094};
  const Place at[4] = {{2054, 827}, {2070, 827}, {2054, 859}, {2070, 859}};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(PlaceOf(keys[i]), at[i]) << keys[i];
  EXPECT_EQ(CellAt(240, 52), std::make_pair(2, 101));
  // It sinks 2 lines a frame, all four parts, to 42 lines below its place.
  EXPECT_EQ(YTrack(6091, 3, HatchFrame), (std::vector<int>{829, 831, 833}));
  EXPECT_EQ(Yof(6094), 865);
  RunUntil([] { return Yof(6091) >= 869; }, 40, HatchFrame);
  EXPECT_EQ(Yof(6091), 869);
  EXPECT_EQ(CellAt(240, 54), std::make_pair(2, 101));
  EXPECT_EQ(CellAt(240, 55), std::make_pair(2, 101));
  // It waits below (the turning frame and 20), then rises 2 lines a frame.
  EXPECT_EQ(RunUntil([] { return Yof(6091) != 869; }, 40, HatchFrame), 22);
  EXPECT_EQ(Yof(6091), 867);
  EXPECT_EQ(Yof(6093), 899);
  RunUntil([] { return Yof(6091) <= 787; }, 60, HatchFrame);
  EXPECT_EQ(Yof(6091), 787);
  EXPECT_EQ(CellAt(240, 54), std::make_pair(3, 201));
  EXPECT_EQ(CellAt(240, 55), std::make_pair(3, 201));
  // At the top it fires.
  HatchFrame();
  HatchFrame();
  EXPECT_EQ(PlaceOf(6325), (Place{2068, 843}));
  EXPECT_EQ(PixelSteps(6325, 2, HatchFrame), (std::vector<int>{0, 0}));
  // Up there: the turning frame, 150 frames of pause, then down again.
  EXPECT_EQ(4 + RunUntil([] { return Yof(6091) != 787; }, 200, HatchFrame), 152);
  EXPECT_EQ(Yof(6091), 789);
  EXPECT_EQ(Energy, 10000);
}

void PlainHatchFrame() {
  const HatchMonsterArgs h = TestHatch();
  HatchMonsterPlain(h.x1, h.x2, h.k1, h.k2, h.k3, h.k4, h.x, h.y, h.dead, h.look, h.dir, h.pause_slot, h.hits, h.column,
                    h.row, h.down_sheet, h.down_tile, h.up_sheet, h.up_tile, h.wait, h.burst1, h.burst2, h.burst3,
                    h.spare);
}

void PlainHatchMonsterRestsSeventyFramesUpAndNeverFires() {
  ViewAt(1961, 800);
  const objecttest::Change built = objecttest::Changes(PlainHatchFrame);
  EXPECT_EQ(built.created, objecttest::Keys({7091, 7092, 7093, 7094}));
  EXPECT_EQ(YTrack(7093, 2, PlainHatchFrame), (std::vector<int>{861, 863}));
  RunUntil([] { return Yof(7091) <= 787; }, 200, PlainHatchFrame);
  EXPECT_EQ(RunUntil([] { return Yof(7091) != 787; }, 200, PlainHatchFrame), 72);
  EXPECT_EQ(objecttest::CountAlive(6325), 0);
  EXPECT_EQ(S(kHatch1Shot), 0);
}

void HatchShotFallsSidewaysAndBursts() {
  struct Case {
    int view_x;
    int pixels;  // sideways a frame
  };
  for (const Case c : {Case{1959, -1}, Case{1960, 1}, Case{1961, 0}}) {
    SCOPED_TRACE(c.view_x);
    for (int s : {137, 138, 139, 140, 149, 540, 541}) ScriptSlots[s] = 0;
    ViewAt(c.view_x, 800);
    S(kHatch1Look) = -500;  // the monster itself waits
    S(kHatch1Shot) = c.view_x % 3 + 1;
    HatchFrame();
    EXPECT_EQ(PixelX(6325), 2 * 2068 + c.pixels);
    EXPECT_EQ(Yof(6325), 843);
    EXPECT_EQ(YTrack(6325, 3, HatchFrame), (std::vector<int>{846, 849, 852}));
    EXPECT_EQ(PixelSteps(6325, 3, HatchFrame), (std::vector<int>(3, c.pixels)));
    StopSample(33);
    // Below line 932 (or out at its sides) it bursts with sound 33.
    RunUntil([] { return !Alive(6325); }, 40, HatchFrame);
    EXPECT_EQ(Yof(6325), 933);
    EXPECT_TRUE(Alive(200));
    EXPECT_TRUE(Playing(33));
    EXPECT_EQ(S(kHatch1Shot), 0);
    objecttest::Reap();
    for (int k : {200, 6325}) KillSprite(k);
    objecttest::Reap();
  }
}

// A ferry of the test's own on the springboard's slots: key 7115 between
// 1880 and 2100, resting 90 frames (the level's: 6115, 1880..2158, 100).
void SpringboardFerryShuttlesAndRests() {
  ViewAt(1900, 1000);
  const auto ferry = [] {
    CustomFerryPlatform(1700, 2200, 7115, kSpringFerryDir, kSpringFerryWait, 1880, 1288, 2100, 90, 106);
  };
  ferry();
  EXPECT_EQ(PlaceOf(7115), (Place{1880, 1288}));
  EXPECT_TRUE(Shows(7115, 106));
  EXPECT_EQ(PixelSteps(7115, 3, ferry), (std::vector<int>{2, 2, 2}));
  RunUntil([] { return Xof(7115) >= 2100; }, 400, ferry);
  EXPECT_EQ(Xof(7115), 2100);
  EXPECT_EQ(FramesStill(7115, ferry), 90);
  EXPECT_EQ(PixelSteps(7115, 3, ferry), (std::vector<int>{-2, -2, -2}));
  RunUntil([] { return Xof(7115) <= 1880; }, 400, ferry);
  EXPECT_EQ(Xof(7115), 1880);
  EXPECT_EQ(FramesStill(7115, ferry), 90);
  EXPECT_EQ(Yof(7115), 1288);
}

void BackRiserComesOnlyWhileTheFerryGoesLeft() {
  ViewAt(1000, 1000);
  Rig::Sprite(6012, 1100, 1212);
  Rig::Sprite(6013, 1140, 1212);
  const auto rise = [] { RiseUnderFerryBack(TestHallRiser()); };
  S(kWestFerryADir) = 0;  // going right: nothing rises
  EXPECT_TRUE(objecttest::Changes(rise).created.empty());
  S(kWestFerryADir) = 1;
  EXPECT_EQ(objecttest::Changes(rise).created, objecttest::Keys({6005}));
  EXPECT_EQ(PlaceOf(6005), (Place{1052, 1298}));  // 52 right of its spot, first step up
  EXPECT_EQ(YTrack(6005, 3, rise), (std::vector<int>{1296, 1294, 1292}));
  RunUntil([] { return Yof(6005) <= 1280; }, 40, rise);
  for (int n = 1; n < 7; ++n) rise();
  EXPECT_TRUE(Alive(6005));
  EXPECT_FALSE(Playing(25));
  rise();  // its strike wears the pair down one stage
  EXPECT_FALSE(Alive(6005));
  EXPECT_TRUE(Playing(25));
  EXPECT_EQ(S(kWestPairStage), 1);
  EXPECT_TRUE(Shows(6012, 48));
  EXPECT_TRUE(Shows(6013, 48));
  EXPECT_EQ(Energy, 10000);
  // While the hero stays over its spot it pauses 30 frames, then rises again.
  objecttest::Reap();
  EXPECT_EQ(RunUntil([] { return Alive(6005); }, 100, rise), 31);
  EXPECT_EQ(PlaceOf(6005), (Place{1052, 1298}));
}

// A box 100 units west of the realm's first (2484..2496 x 728..740), its
// extra sliding to a spot of the test's own.
void ShotFreesTheRealmExtraWhichSlidesToItsSpot() {
  ViewAt(2300, 650);
  const int shot = ShotIn(2390, 734);
  const auto release = [shot] { ShotReleasesExtra(shot, 2384, 728, 2396, 740, 239, kRealmBoxExtra9, 9, 2388, 727); };
  const objecttest::Change out = objecttest::Changes(release);
  EXPECT_EQ(HeroShots[shot].active, 0);  // the shot stops there
  EXPECT_EQ(PlacedExtraGone(9), 0);
  const int e = ExtraEntry(9);
  EXPECT_EQ(SpriteX[e], 2388);
  EXPECT_EQ(SpriteY[e], 727);
  EXPECT_EQ(SpriteLayer[e], 0);  // in front, never a floor
  EXPECT_EQ(PlaceOf(239), (Place{2390, 730}));
  EXPECT_EQ(out.created.size(), 2u);  // the extra and the burst, once
  EXPECT_TRUE(objecttest::Changes(release).created.empty());
  // It rises 3 lines a frame for ten frames, 1 pixel right a frame, then
  // sinks 2 lines a frame onto its spot.
  const auto slide = [] { SlideExtraToSpot(9, 2402, 732, 1, kRealmBoxExtra9); };
  std::vector<int> ys, steps;
  for (int n = 0; n < 12; ++n) {
    const int px = 2 * SpriteX[e] + SpriteFineX[e];
    slide();
    ys.push_back(SpriteY[e]);
    steps.push_back(2 * SpriteX[e] + SpriteFineX[e] - px);
  }
  EXPECT_EQ(ys, (std::vector<int>{724, 721, 718, 715, 712, 709, 706, 703, 700, 697, 699, 701}));
  EXPECT_EQ(steps, std::vector<int>(12, 1));
  EXPECT_FALSE(Playing(32));
  RunUntil([] { return S(kRealmBoxExtra9) == 100; }, 60, slide);
  EXPECT_EQ(SpriteX[e], 2402);
  EXPECT_EQ(SpriteY[e], 732);
  EXPECT_TRUE(Playing(32));
}

// Extra 16 hopping onto a floor of the test's own, line 1400 (the level's
// is 1436).
void ExtraHopsOnceOntoItsFloor() {
  ViewAt(2950, 1350);
  PlaceExtra(ExtraImages[16], 16, 3020, 1400);
  const int e = ExtraEntry(16);
  const auto hop = [] { DropExtraBounce(16, 1400, kSwitchExtra16Bounce); };
  std::vector<int> ys;
  for (int n = 0; n < 8; ++n) {
    hop();
    ys.push_back(SpriteY[e]);
  }
  EXPECT_EQ(ys, (std::vector<int>{1397, 1395, 1394, 1394, 1395, 1397, 1400, 1400}));
  EXPECT_TRUE(Playing(32));
  EXPECT_EQ(S(kSwitchExtra16Bounce), -1);
  // An extra above its floor does not hop.
  S(kSwitchExtra16Bounce) = 0;
  SpriteY[e] = 1370;
  hop();
  EXPECT_EQ(SpriteY[e], 1370);
}

void LateExtrasLieInFront() {
  ViewAt(500, 1000);
  PlaceLateExtraInXRange(0, 9999, 18, 600, 1100, kHighJumpTaken);
  ASSERT_EQ(PlacedExtraGone(18), 0);
  EXPECT_EQ(SpriteY[ExtraEntry(18)], 1100);
  SpriteLayer[ExtraEntry(18)] = 1;
  PlaceLateExtraInXRange(0, 9999, 18, 600, 1100, kHighJumpTaken);
  EXPECT_EQ(SpriteLayer[ExtraEntry(18)], 0);  // every frame
  // The zone form: in front as it is laid out, in the rectangle only.
  ViewAt(500, 2000);
  PlaceLateExtraInZone(400, 700, 900, 1200, 31, 650, 1050, kSignalExtraTaken);
  EXPECT_NE(PlacedExtraGone(31), 0);
  ViewAt(500, 1000);
  PlaceLateExtraInZone(400, 700, 900, 1200, 31, 650, 1050, kSignalExtraTaken);
  ASSERT_EQ(PlacedExtraGone(31), 0);
  EXPECT_EQ(SpriteLayer[ExtraEntry(31)], 0);
  ViewAt(500, 902);  // a y band takes it away
  PlaceLateExtraInZone(400, 700, 900, 1200, 31, 650, 1050, kSignalExtraTaken);
  EXPECT_NE(PlacedExtraGone(31), 0);
}

void FerryRidersRideLookAroundAndBurst() {
  ViewAt(1638, 830);  // the hero touches the first rider only
  CreateSprite(ImageSlots[9], ImageSlots[359], 6018, 32, 32, 1700, 913, 0);
  SpriteFineX[FindSprite(6018)] = 1;
  EXPECT_EQ(objecttest::EnergyLost(FerryRiderPair), 500);
  EXPECT_EQ(PlaceOf(6083), (Place{1704, 913}));
  EXPECT_EQ(PlaceOf(6084), (Place{1714, 913}));
  EXPECT_EQ(SpriteFineX[FindSprite(6084)], 1);
  EXPECT_TRUE(Playing(46));
  ViewAt(1500, 600);
  SpriteX[FindSprite(6018)] = 1690;
  for (int f = 2; f <= 5; ++f) FerryRiderPair();
  EXPECT_EQ(Xof(6083), 1694);  // they ride along
  EXPECT_TRUE(Shows(6083, 80));
  EXPECT_TRUE(Shows(6084, 85));
  // The eleventh hit: 50 points, sound 24, three bursts, both gone.
  S(kFerryRiderHits) = 10;
  ShotIn(1700, 920);
  StopSample(24);
  objecttest::Change end;
  EXPECT_EQ(objecttest::ScoreGained([&end] { end = objecttest::Changes(FerryRiderPair); }), 50);
  EXPECT_EQ(end.created, objecttest::Keys({200, 201, 202}));
  EXPECT_EQ(end.removed, objecttest::Keys({6083, 6084}));
  EXPECT_TRUE(Playing(24));
}

// Ten shots into the riders leave them riding; the eleventh bursts them.
void FerryRidersBurstAtTheEleventhShot() {
  ViewAt(1500, 600);  // the hero away from them
  CreateSprite(ImageSlots[9], ImageSlots[359], 6018, 32, 32, 1700, 913, 0);
  FerryRiderPair();
  for (int shot = 1; shot <= 11; ++shot) {
    HeroShotCount = 0;
    ShotIn(1708, 920);
    const objecttest::Change change = objecttest::Changes(FerryRiderPair);
    EXPECT_EQ(change.removed.empty(), shot < 11) << "shot " << shot;
  }
}

void FerryRiderShotFliesLeftAndHurts() {
  ViewAt(1600, 780);  // the shot on the screen, under the hero
  Rig::Sprite(6083, 1700, 913);
  FerryRiderShot();
  ASSERT_TRUE(Alive(6085));
  const int y = Yof(6085);
  EXPECT_TRUE(y == 893 || y == 935) << y;
  EXPECT_TRUE(Shows(6085, y == 893 ? 89 : 90));
  EXPECT_EQ(XTrack(6085, 3, FerryRiderShot), (std::vector<int>{1698, 1696, 1694}));
  // Off the screen it is gone, and the next one leaves 25 frames later.
  RunUntil([] { return !Alive(6085); }, 200, FerryRiderShot);
  EXPECT_EQ(Xof(6085), 1580);
  objecttest::Reap();
  EXPECT_EQ(RunUntil([] { return Alive(6085); }, 40, FerryRiderShot), 26);
  // On the hero: 150 energy and a burst.
  ViewAt(Xof(6085) - 62, Yof(6085) - 90);
  objecttest::Change hit;
  EXPECT_EQ(objecttest::EnergyLost([&hit] { hit = objecttest::Changes(FerryRiderShot); }), 150);
  EXPECT_EQ(hit.created, objecttest::Keys({206}));
  EXPECT_EQ(hit.removed, objecttest::Keys({6085}));
}

void VampireIsFiveSpritesThatChangeLookTogether() {
  ViewAt(1700, 400);
  const auto fly = TestVampire;
  EXPECT_EQ(objecttest::Changes(fly).created, objecttest::Keys({7136, 7137, 7138, 7139, 7140}));
  const Place at[5] = {{1800, 560}, {1808, 560}, {1816, 560}, {1824, 560}, {1800, 592}};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(PlaceOf(7136 + i), at[i]) << i;
    EXPECT_EQ(SpriteLayer[FindSprite(7136 + i)], 0) << i;  // drawn in front of the hero
  }
  // Every fourth frame the next look, whole; hurt, from the next change on.
  for (int f = 2; f <= 3; ++f) fly();
  EXPECT_TRUE(Shows(7136, 9));
  fly();
  for (int i = 0; i < 5; ++i) EXPECT_TRUE(Shows(7136 + i, 14 + i)) << i;
  S(kVampireLook) = 1;
  for (int f = 0; f < 3; ++f) fly();
  EXPECT_TRUE(Shows(7136, 14));
  fly();
  for (int i = 0; i < 5; ++i) EXPECT_TRUE(Shows(7136 + i, 133 + i)) << i;
  // The path puts all five in a row, 8 units apart.
  PlaceVampire(7136, 7137, 7138, 7139, 7140, 7141, 7142, 7143, 2000, 600, 1);
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(PlaceOf(7136 + i), (Place{2000 + 8 * i, 600})) << i;
    EXPECT_EQ(SpriteFineX[FindSprite(7136 + i)], 1) << i;
  }
  // A step moves all five by its pixels and lines.
  VampireMoveBy(7136, 7137, 7138, 7139, 7140, 7141, 7142, 7143, 3, -2);
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(PixelX(7136 + i), 2 * (2000 + 8 * i) + 4) << i;
    EXPECT_EQ(Yof(7136 + i), 598) << i;
  }
}

// Where a lying extra is, in the table's units and lines.
Place ExtraAt(int kind) {
  const int e = ExtraEntry(kind);
  return Place{SpriteX[e], SpriteY[e]};
}
std::vector<Place> ExtraTrack(int kind, int frames, const std::function<void()>& frame) {
  std::vector<Place> out;
  for (int n = 0; n < frames; ++n) {
    frame();
    out.push_back(ExtraAt(kind));
  }
  return out;
}

void SwitchesFreeExtrasThatSlideOutAndFall() {
  ViewAt(2950, 1250);
  const int shot = ShotIn(3030, 1278, 0, -2);  // burst on the upper switch
  ShotTargetSwitches();
  ShotTargetSwitches();
  EXPECT_NE(PlacedExtraGone(22), 0);
  ShotTargetSwitches();  // the third hit frees extra 22, in front, with a burst
  ASSERT_EQ(PlacedExtraGone(22), 0);
  EXPECT_EQ(SpriteLayer[ExtraEntry(22)], 0);
  EXPECT_EQ(PlaceOf(200), (Place{3028, 1274}));
  EXPECT_EQ(ExtraAt(22), (Place{3032, 1283}));  // laid at line 1279, and already falling 4
  // Out of the wall 2 units a frame, 1 line up while it falls 4.
  EXPECT_EQ(ExtraTrack(22, 3, ShotTargetSwitches), (std::vector<Place>{{3030, 1286}, {3028, 1289}, {3026, 1292}}));
  RunUntil([] { return S(kSwitch1) == -2; }, 30, ShotTargetSwitches);
  EXPECT_EQ(ExtraAt(22).x, 3008);
  EXPECT_TRUE(Playing(32));
  RunUntil([] { return ExtraAt(22).y >= 1340; }, 30, ShotTargetSwitches);
  EXPECT_EQ(ExtraAt(22).y, 1340);  // onto the ledge while the gate is shut

  // The lower switch frees extra 16, which slides out downwards.
  SpriteY[HeroShots[shot].sprite] = 1328;
  for (int n = 0; n < 3; ++n) ShotTargetSwitches();
  ASSERT_EQ(PlacedExtraGone(16), 0);
  EXPECT_EQ(PlaceOf(201), (Place{3028, 1322}));
  EXPECT_EQ(ExtraAt(16), (Place{3032, 1327}));
  EXPECT_EQ(ExtraTrack(16, 6, ShotTargetSwitches),
            (std::vector<Place>{{3030, 1329}, {3028, 1332}, {3026, 1335}, {3024, 1338}, {3022, 1342}, {3020, 1346}}));
  RunUntil([] { return S(kSwitch2) == -2; }, 40, ShotTargetSwitches);
  EXPECT_EQ(ExtraAt(16), (Place{3020, 1436}));
  // On the floor it bounces once: up 3, 2 and 1 lines, a frame still, down
  // 1, 2 and 3, and lands with sound 32.
  StopSample(32);
  EXPECT_EQ(ExtraTrack(16, 7, ShotTargetSwitches),
            (std::vector<Place>{
                {3020, 1433}, {3020, 1431}, {3020, 1430}, {3020, 1430}, {3020, 1431}, {3020, 1433}, {3020, 1436}}));
  EXPECT_TRUE(Playing(32));
  // With the gate open extra 22 drops on to the floor as well.
  RunUntil([] { return S(kSwitchExtra22BounceLow) < 0; }, 60, ShotTargetSwitches);
  EXPECT_EQ(ExtraAt(22).y, 1436);
}

void LeverStartsTheLiftThatCarriesItsExtra() {
  ViewAt(480, 1290);  // at the lever
  JoyFire1 = 0;
  Part1LowerFloor();
  JoyFire1 = 1;
  EXPECT_TRUE(Playing(48));
  EXPECT_EQ(CellAt(51, 87), std::make_pair(0, 222));
  EXPECT_EQ(PlaceOf(6010), (Place{388, 1412}));
  EXPECT_EQ(PlaceOf(6011), (Place{396, 1412}));
  ASSERT_EQ(PlacedExtraGone(38), 0);
  const int e = ExtraEntry(38);
  EXPECT_EQ(SpriteX[e], 392);
  // From now on the lift runs: it rests out its stop, then goes down a line
  // a frame for 63 frames, and extra 38 rides on it 6 lines up.
  std::vector<int> lift, extra;
  for (int n = 0; n < 100; ++n) {
    Part1LowerFloor();
    lift.push_back(Yof(6010));
    extra.push_back(SpriteY[e] + 6);
  }
  EXPECT_EQ(extra, lift);
  EXPECT_EQ(std::vector<int>(lift.begin() + 16, lift.begin() + 21), (std::vector<int>{1412, 1412, 1413, 1414, 1415}));
  EXPECT_EQ(lift[80], 1475);
  EXPECT_EQ(lift[81], 1475);
}

using Cells = std::vector<std::pair<int, int>>;
// The (sheet, tile) of the two signal cells after each frame.
Cells SignalTrack(int frames) {
  Cells out;
  for (int n = 0; n < frames; ++n) {
    Part1UpperHouse();
    out.push_back(CellAt(163, 58));
    EXPECT_EQ(CellAt(164, 58).first, CellAt(163, 58).first);
  }
  return out;
}

void SignalOfExtra31BlinksUntilForty() {
  ViewAt(100, 100);      // away from the house's zones
  S(kKind31Signal) = 1;  // the extra was used
  EXPECT_EQ(SignalTrack(4), (Cells{{3, 201}, {3, 201}, {1, 154}, {1, 154}}));
  EXPECT_EQ(CellAt(164, 58), std::make_pair(1, 155));
  EXPECT_EQ(SignalTrack(34).back(), std::make_pair(3, 201));  // 38: open
  EXPECT_EQ(SignalTrack(2).back(), std::make_pair(1, 154));   // 40: shut for good
  EXPECT_EQ(CellAt(164, 58), std::make_pair(1, 155));
  EXPECT_EQ(S(kKind31Signal), -1);
  EXPECT_EQ(SignalTrack(8), Cells(8, {1, 154}));
}

void StalkersEnterWithSoundSixteenOnce() {
  ViewAt(1400, 1050);
  Part1UpperHouse();
  EXPECT_TRUE(Playing(16));
  EXPECT_EQ(S(kStalkersEntered), 1);
  StopSample(16);
  Part1UpperHouse();
  EXPECT_FALSE(Playing(16));
  // The super weapon's look cycle: 2, 1, 0 five frames each.
  S(kWeaponCycle) = 1;
  CurrentWeapon = 2;
  std::vector<int> looks;
  for (int n = 0; n < 15; ++n) {
    Part1UpperHouse();
    looks.push_back(CurrentWeapon);
  }
  EXPECT_EQ(looks, (std::vector<int>{2, 2, 2, 2, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 2}));
}

void DrippingCeilingHasFiveDropsThatGoAtItsEdge() {
  ViewAt(1400, 900);
  Part1UpperHouse();
  const Place at[5] = {{1550, 957}, {1520, 988}, {1488, 1020}, {1520, 1116}, {1550, 1148}};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(PlaceOf(6074 + i), at[i]) << i;
  ViewAt(1603, 900);
  EXPECT_EQ(objecttest::Changes(Part1UpperHouse).removed, objecttest::Keys({6074, 6075, 6076, 6077, 6078}));
}

void FirstPartSceneryCyclesItsTiles() {
  ViewAt(1500, 1250);  // where the block rows and the long row run too
  Cells torch, water, row3, long_row;
  for (int n = 1; n <= 12; ++n) {
    AnimateLevel3Blocks();
    ClearBlockQueue();
    if (n % 4 == 0) {  // the torches and the first water, every fourth frame
      torch.push_back(CellAt(76, 75));
      water.push_back(CellAt(133, 93));
      EXPECT_EQ(CellAt(76, 76), std::make_pair(0, CellAt(76, 75).second + 3)) << n;
      EXPECT_EQ(CellAt(135, 94), std::make_pair(2, CellAt(133, 93).second + 22)) << n;
    }
    if (n % 5 == 0) row3.push_back(CellAt(176, 94));
    if (n % 5 == 3) long_row.push_back(CellAt(186, 82));
  }
  EXPECT_EQ(torch, (Cells{{0, 224}, {0, 225}, {0, 223}}));
  EXPECT_EQ(water, (Cells{{2, 7}, {2, 11}, {2, 3}}));
  EXPECT_EQ(row3, (Cells{{2, 223}, {2, 226}}));
  EXPECT_EQ(CellAt(178, 94), std::make_pair(2, 228));
  EXPECT_EQ(long_row, (Cells{{2, 15}, {2, 35}}));
  EXPECT_EQ(CellAt(220, 82), std::make_pair(2, 36));
  EXPECT_EQ(CellAt(253, 82), std::make_pair(2, 37));
}

void WitchDropsLeaveHerTenFramesApartWithTheirSoundWithTestKeys() {
  ViewAt(0, 0);            // the hero far away
  S(kWitchPhaseSlot) = 3;  // in her fight, facing left between her turns
  S(kWitchFacingSlot) = 0;
  Rig::Sprite(6037, 1850, 1360);
  WitchDropsWithTestKeys();
  EXPECT_EQ(objecttest::CountAlive(7350), 0);
  EXPECT_FALSE(Playing(27));
  WitchDropsWithTestKeys();  // the second frame in her place
  EXPECT_EQ(PlaceOf(7350), (Place{1850, 1417}));
  EXPECT_EQ(YTrack(7350, 3, WitchDropsWithTestKeys), (std::vector<int>{1420, 1423, 1426}));
  EXPECT_TRUE(Playing(27));
  // The count runs on wherever she goes: the next two 10 frames apart.
  SpriteX[FindSprite(6037)] = 1700;
  EXPECT_EQ(RunUntil([] { return Alive(7351); }, 20, WitchDropsWithTestKeys), 7);
  EXPECT_EQ(PlaceOf(7351), (Place{1700, 1417}));
  EXPECT_EQ(RunUntil([] { return Alive(7352); }, 20, WitchDropsWithTestKeys), 10);
  // The sound loops while one is out, and stops with the last.
  RunUntil([] { return !Alive(7352); }, 40, WitchDropsWithTestKeys);
  EXPECT_TRUE(Playing(27));
  objecttest::Reap();
  WitchDropsWithTestKeys();
  EXPECT_FALSE(Playing(27));
}

void FlyerDropsLeaveItOverTheirStretchOnlyWithTestKeys() {
  ViewAt(0, 0);
  Rig::Sprite(7330, 2200, 600);
  FlyerDropsWithTestKeys();
  FlyerDropsWithTestKeys();
  EXPECT_EQ(PlaceOf(7388), (Place{2210, 631}));  // under the flyer, falling 3
  EXPECT_EQ(YTrack(7388, 2, FlyerDropsWithTestKeys), (std::vector<int>{634, 637}));
  const int carrier = FindSprite(7330);
  SpriteX[carrier] = 2179;  // off its stretch the count waits
  for (int n = 0; n < 10; ++n) FlyerDropsWithTestKeys();
  EXPECT_EQ(objecttest::CountAlive(7389), 0);
  SpriteX[carrier] = 2332;
  EXPECT_EQ(RunUntil([] { return Alive(7389); }, 20, FlyerDropsWithTestKeys), 5);
  EXPECT_EQ(PlaceOf(7389), (Place{2342, 631}));
  EXPECT_EQ(RunUntil([] { return Alive(7390); }, 20, FlyerDropsWithTestKeys), 7);
}

void WestSignalBlinksUntilTheBackDoorOpens() {
  ViewAt(1000, 1300);  // east of the west ferry, below the rooms
  Cells signal;
  for (int n = 1; n <= 31; ++n) {
    Part1WestFirstZones();
    ClearBlockQueue();
    if (n == 15 || n == 30 || n == 31) signal.push_back(CellAt(22, 71));
  }
  EXPECT_EQ(signal, (Cells{{0, 88}, {0, 88}, {3, 201}}));  // lit from 15, dark from 31
  // Once the back door is open it ends dark at the next turn, for good.
  for (int n = 1; n <= 5; ++n) Part1WestFirstZones();
  V(kLairDoneVar) = 1;
  signal.clear();
  for (int n = 6; n <= 60; ++n) {
    Part1WestFirstZones();
    ClearBlockQueue();
    if (n == 15 || n == 31 || n == 46 || n == 60) signal.push_back(CellAt(22, 71));
  }
  EXPECT_EQ(signal, (Cells{{0, 88}, {3, 201}, {3, 201}, {3, 201}}));
}

const objecttest::ObjectRow kRows[] = {
    {"hopper_hops_2_pixels_a_step_along_its_curve_both_ways", HopperHopsAlongItsCurve},
    {"small_riser_rises_2_lines_strikes_and_is_gone_35_frames_on_test_arguments", SmallRiserRisesStrikesAndGoes},
    {"riser_strikes_2_units_left_with_sound_29_and_three_looks", RiserStrikesWithItsSound},
    {"ceiling_drop_splashes_with_sound_37_and_hangs_again_after_45_on_test_arguments",
     CeilingDropSplashesAndStartsAgain},
    {"lowered_monster_comes_down_6_lines_walks_12_pixels_in_20_and_bursts", LoweredMonsterComesDownWalksAndBursts},
    {"hatch_monster_sinks_waits_rises_2_lines_and_fires", HatchMonsterSinksRisesAndFires},
    {"hatch_shot_falls_3_lines_left_right_or_straight_and_bursts", HatchShotFallsSidewaysAndBursts},
    {"plain_hatch_monster_rests_70_frames_up_and_never_fires_on_test_arguments",
     PlainHatchMonsterRestsSeventyFramesUpAndNeverFires},
    {"springboard_ferry_shuttles_2_pixels_and_rests_90_frames_on_test_arguments", SpringboardFerryShuttlesAndRests},
    {"back_riser_rises_52_right_while_the_ferry_goes_left_on_test_arguments", BackRiserComesOnlyWhileTheFerryGoesLeft},
    {"shot_frees_the_realm_extra_which_slides_to_its_spot_on_test_arguments",
     ShotFreesTheRealmExtraWhichSlidesToItsSpot},
    {"extra_hops_3_2_1_up_and_lands_with_sound_32_on_test_arguments", ExtraHopsOnceOntoItsFloor},
    {"late_extras_lie_in_front_of_the_hero_on_test_arguments", LateExtrasLieInFront},
    {"ferry_riders_ride_change_looks_and_burst_for_50_points", FerryRidersRideLookAroundAndBurst},
    {"ferry_riders_burst_at_the_eleventh_shot", FerryRidersBurstAtTheEleventhShot},
    {"ferry_rider_shot_flies_2_units_left_and_costs_150", FerryRiderShotFliesLeftAndHurts},
    {"vampire_is_five_sprites_changing_look_together_on_test_arguments", VampireIsFiveSpritesThatChangeLookTogether},
    {"switches_free_extras_22_and_16_which_slide_out_and_fall", SwitchesFreeExtrasThatSlideOutAndFall},
    {"signal_of_extra_31_blinks_its_two_blocks_until_40", SignalOfExtra31BlinksUntilForty},
    {"stalkers_enter_with_sound_16_once_and_the_weapon_look_cycles", StalkersEnterWithSoundSixteenOnce},
    {"dripping_ceiling_has_five_drops_that_go_at_its_edge", DrippingCeilingHasFiveDropsThatGoAtItsEdge},
    {"first_part_scenery_cycles_torches_water_and_block_rows", FirstPartSceneryCyclesItsTiles},
    {"witch_drops_leave_her_10_frames_apart_and_loop_sound_27_on_test_arguments",
     WitchDropsLeaveHerTenFramesApartWithTheirSoundWithTestKeys},
    {"flyer_drops_leave_it_7_frames_apart_over_its_stretch_on_test_arguments",
     FlyerDropsLeaveItOverTheirStretchOnlyWithTestKeys},
    {"west_signal_blinks_every_15_frames_until_the_back_door_opens", WestSignalBlinksUntilTheBackDoorOpens},
    {"lever_starts_the_lift_that_carries_extra_38", LeverStartsTheLiftThatCarriesItsExtra},
};

class Part1Objects : public Part1Test, public ::testing::WithParamInterface<objecttest::ObjectRow> {
 protected:
  void SetUp() override {
    Part1Test::SetUp();
    AddVehX = 0;
    AddVehY = 0;
  }
};

TEST_P(Part1Objects, DoesWhatThePlayerSees) { GetParam().check(); }
INSTANTIATE_TEST_SUITE_P(Routines, Part1Objects, ::testing::ValuesIn(kRows), objecttest::RowName);

}  // namespace
}  // namespace level3test
