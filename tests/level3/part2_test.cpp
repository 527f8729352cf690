// The second part's script: the chamber's door, the rat room's entry, the
// rock's text, the weight, the lever and the press, the falling objects, the
// lower room, the shaft's spots, the colour zones, the chamber's hatch zones,
// the corridor door and the entry of the end room.
#include <algorithm>
#include <array>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "engine/extras.h"
#include "engine/overlay.h"
#include "levels_common/object_watch.h"
#include "part2_fixture.h"

namespace level3test {

// The second part's script: the door of the chamber, the rat room's entry,
// the rock's text, the weight and the lever that raises the press, the
// falling objects' cycle and the entry of the end room.
namespace {

using objecttest::RunUntil;

class Part2ScriptTest : public Part2Test {
 protected:
  static void Frame() { ScriptFrame(); }
};

TEST_F(Part2ScriptTest, TheChamberDoorOpensInFiveStepsFiveFramesApartAndUsesTheKeyUp) {
  View(2980, 1346);
  Frame();
  EXPECT_EQ(S(kChamberDoorCounter), 0);  // without the key nothing moves
  Carry(16);
  std::vector<int> step_frames, sound_frames;
  for (int f = 1; f <= 30; ++f) {
    const int before = S(kChamberDoorCounter);
    Silence();
    Frame();
    if (before >= 0 && S(kChamberDoorCounter) % 5 == 1) step_frames.push_back(f);
    if (IsSamplePlaying(40) == 1) sound_frames.push_back(f);
  }
  EXPECT_EQ(step_frames, (std::vector<int>{1, 6, 11, 16, 21, 26}));
  EXPECT_EQ(sound_frames, (std::vector<int>{1, 6, 11}));
  EXPECT_EQ(S(kChamberDoorCounter), -1);
  EXPECT_EQ(ExtraNotCarried(16), 1);
  EXPECT_EQ(Cell(361, 87), std::pair(3, 163));
  for (int r = 88; r <= 91; ++r) EXPECT_EQ(Cell(361, r), std::pair(3, 21)) << r;
}

// The door's sound is not started again while it still plays: one channel
// holds it all the time the door moves.
TEST_F(Part2ScriptTest, TheChamberDoorsSoundPlaysOnOneChannelOnly) {
  View(2980, 1346);
  Carry(16);
  Silence();
  for (int f = 1; f <= 30; ++f) {
    Frame();
    int channels = 0;
    for (int c = 1; c <= kMixChannelCount; ++c) channels += MixChannels[c].sampleId == 40 ? 1 : 0;
    EXPECT_EQ(channels, 1) << "frame " << f;
  }
}

TEST_F(Part2ScriptTest, AtTheChamberCheckpointTheDoorOpensWithoutTheKey) {
  S(kChamberDoorOpens) = 1;
  View(3100, 1346);
  for (int f = 0; f < 28; ++f) Frame();
  EXPECT_EQ(S(kChamberDoorCounter), -1);
  EXPECT_EQ(S(kChamberDoorOpens), -1);
  EXPECT_EQ(Cell(361, 91), std::pair(3, 21));
}

// The middle door as the part's script runs it: at its opening spot it slides
// down into the floor a step every four frames with sound 40, at its closing
// spot it rises back out of the floor with sound 39, and neither starts again.
TEST_F(Part2ScriptTest, TheMiddleDoorSlidesDownAndRisesBackInFourSteps) {
  using Cells = std::vector<std::pair<int, int>>;
  // The four cells of the door column at (379, 71), top first.
  const auto column = [] { return Cells{Cell(379, 71), Cell(379, 72), Cell(379, 73), Cell(379, 74)}; };
  View(3138, 900);  // at its opening spot
  Frame();
  EXPECT_EQ(column(), (Cells{{3, 163}, {0, 17}, {0, 37}, {0, 57}}));
  EXPECT_TRUE(IsSamplePlaying(40));
  for (int n = 2; n <= 4; ++n) Frame();
  EXPECT_EQ(column(), (Cells{{3, 163}, {0, 17}, {0, 37}, {0, 57}}));
  StopSample(40);
  Frame();  // four frames on, the next step
  EXPECT_EQ(column(), (Cells{{3, 163}, {3, 22}, {0, 17}, {0, 37}}));
  EXPECT_TRUE(IsSamplePlaying(40));
  for (int n = 6; n <= 13; ++n) Frame();
  EXPECT_EQ(column(), (Cells{{3, 163}, {3, 22}, {3, 22}, {3, 22}}));  // open
  View(3090, 900);  // at its closing spot: it rises back out of the floor
  Frame();
  EXPECT_EQ(column(), (Cells{{3, 163}, {3, 22}, {3, 22}, {0, 17}}));
  EXPECT_TRUE(IsSamplePlaying(39));
  for (int n = 2; n <= 13; ++n) Frame();
  EXPECT_EQ(column(), (Cells{{0, 17}, {0, 37}, {0, 57}, {0, 77}}));  // shut
  for (int n = 0; n < 8; ++n) Frame();
  EXPECT_EQ(S(kMiddleDoorOpen), -1);  // neither starts again
  EXPECT_EQ(S(kMiddleDoorClose), -1);
  EXPECT_EQ(Cell(379, 71), std::make_pair(0, 17));
}

TEST_F(Part2ScriptTest, TheRatFightWaitsForAQuietHeroOnTheGroundAndBurntOutEmitters) {
  const struct {
    const char* what;
    int y, on_ground, not_jumping, lead, shots, emitter;
    bool starts;
  } cases[] = {
      {"ready", 1378, 1, 1, 0, 0, 61, true},         {"a shot out", 1378, 1, 1, 0, 1, 61, false},
      {"jumping", 1378, 1, 0, 0, 0, 61, false},      {"off the ground", 1378, 0, 1, 0, 0, 61, false},
      {"camera leads", 1378, 1, 1, 3, 0, 61, false}, {"an emitter burns", 1378, 1, 1, 0, 0, 30, false},
      {"too high", 1343, 1, 1, 0, 0, 61, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    for (int i = 0; i < kScriptSlotCount; ++i) ScriptSlots[i] = 0;
    SpriteCount = 0;
    HeroShotCount = 0;
    ViewLocked = 0;
    WeaponSetupDone = 1;
    S(kRatWay) = 1;
    // The emitters count on by one before the test: 61 stays past their
    // burning, 30 is in it.
    for (int s = 232; s <= 235; ++s) ScriptSlots[s] = 61;
    S(kEmitter3) = c.emitter;
    View(3590, c.y);
    HeroOnGround = c.on_ground;
    NotJumping = c.not_jumping;
    CameraLead = c.lead;
    if (c.shots > 0) ShotAt(100, 100, 1, -1);
    JoyX = StickRightFull;
    Frame();
    EXPECT_EQ(S(kRatWay), c.starts ? 2 : 1);
    EXPECT_EQ(ViewLocked, c.starts ? 1 : 0);
    if (c.starts) {
      EXPECT_EQ(CameraLeftLimit, 3528);
      EXPECT_EQ(FrozenViewX, 3590);
      EXPECT_EQ(RatSetLoaded, 1);
      EXPECT_NE(EnemyEnergy, -9999);
      if (RatSetLoaded == 1) RestoreRatSet();
    } else {
      EXPECT_EQ(JoyX, StickRightRest);
    }
  }
}

TEST_F(Part2ScriptTest, TheRockTextsFourPagesAndASkippedLastStopsTheNarration) {
  LoadLevel3Speech("ERZ_HL6");
  PlayRawSample(205, 0, 0, 64);
  S(kRockExtraTaken) = 1;
  std::vector<int> talk_after_close;
  int pages = 0;
  for (int i = 0; i < 100 && S(kRockTextPage) >= 0; ++i) {
    JoyFire1 = 0;
    const int before = S(kRockTextPage), n = S(kRockTextCount);
    ShowRockText();
    ClearBlockQueue();
    if (S(kRockTextPage) == before + 1) ++pages;
    if (n == 1) talk_after_close.push_back(TalkFrames);
  }
  EXPECT_EQ(pages, 4);
  EXPECT_EQ(talk_after_close, (std::vector<int>{46, 86, 5, 0}));
  EXPECT_EQ(IsSamplePlaying(205), 0);
  EXPECT_EQ(S(kRockTextPage), -1);
  EXPECT_EQ(Part2TextLine(1, 2, 0), std::string("mehmen koennen."));
  EXPECT_EQ(Part2TextLine(1, 3, 2), std::string("Gegenstaende frei....."));
  EXPECT_EQ(Part2TextLine(1, 4, 0), nullptr);
}

TEST_F(Part2ScriptTest, TheRockLiesInFrontAndItsFirstPageRunsTheTalkTimerFromSeventy) {
  View(3894, 1071);  // the hero at the rock
  JoyFire1 = 1;
  Frame();
  const int rock = PlacedExtras[FindPlacedExtra(23)].sprite;
  ASSERT_EQ(PlacedExtraGone(23), 0);
  EXPECT_EQ(SpriteX[rock], 3962);
  EXPECT_EQ(SpriteY[rock], 1166);
  EXPECT_EQ(SpriteLayer[rock], 0);  // drawn after the hero's colour tests: never a floor or a wall
  TalkFrames = 3;
  Frame();
  EXPECT_EQ(TalkFrames, 70);  // held while it lies there
  // The hero picks it up. The page comes up in a frame that also steps the
  // talk timer (71); after it the page stands its four frames and the 129
  // the timer still needs to reach 200.
  SelectedExtra = 255;  // nothing selected
  UpdateExtras();
  ASSERT_EQ(S(kRockExtraTaken), 1);
  ASSERT_EQ(RunUntil([] { return S(kRockTextPage) == 1; }, 5, Frame), 1);
  EXPECT_EQ(RunUntil([] { return S(kRockTextCount) < 0; }, 300, Frame), 4 + 129);
}

TEST_F(Part2ScriptTest, TheShotWallLetsTheCurseBreakerOutWhichSlidesDownAndHopsOnTheFloor) {
  using objecttest::PixelSteps;
  using objecttest::YTrack;
  EffectSamplesUpTo(40);
  View(2980, 1346);
  S(kCurseBreakerSpot) = 1;  // the marked wall was shot
  Frame();
  ASSERT_EQ(PlacedExtraGone(28), 0);
  const int key = SpriteKeys[PlacedExtras[FindPlacedExtra(28)].sprite];
  EXPECT_EQ(std::make_pair(X(key), Y(key)), std::make_pair(2996, 1404));
  // It rises 3 and falls 2 a frame while its slide counts to 11 (twice a
  // frame), then sinks 2 and falls 2 until it lies on line 1436; all the
  // while it moves 2 pixels right.
  std::vector<int> ys = {1403, 1402, 1401, 1400, 1399};
  for (int y = 1403; y <= 1435; y += 4) ys.push_back(y);
  ys.push_back(1436);
  const int pixel_x = objecttest::PixelX(key);
  EXPECT_EQ(YTrack(key, int(ys.size()), Frame), ys);
  EXPECT_EQ(objecttest::PixelX(key) - pixel_x, 2 * int(ys.size()));
  // On the floor it hops once: up 3, 2, 1, a frame's rest, down 1, 2, 3 and
  // onto the floor with sound 32.
  EXPECT_EQ(YTrack(key, 7, Frame), (std::vector<int>{1433, 1431, 1430, 1430, 1431, 1433, 1436}));
  EXPECT_EQ(S(kCurseBreakerBounce), -1);
  EXPECT_NE(SampleChannel(32), -1);
  EXPECT_EQ(PixelSteps(key, 3, Frame), (std::vector<int>{0, 0, 0}));
}

// Once it has hopped, the curse breaker lies at (3012, 1436) whenever the
// hero comes into the chamber, until the knight has used it up.
TEST_F(Part2ScriptTest, TheLandedCurseBreakerIsLaidOutAgainOnTheFloorUntilUsed) {
  const auto lying_at = [] {
    const int p = FindPlacedExtra(28);
    if (PlacedExtraGone(28) != 0 || p < 0) return std::pair(-1, -1);
    return std::pair(SpriteX[PlacedExtras[p].sprite], SpriteY[PlacedExtras[p].sprite]);
  };
  S(kCurseBreakerSpot) = 2;
  S(kCurseBreakerSlide) = 100;
  S(kCurseBreakerBounce) = -1;
  View(3100, 1346);
  Frame();
  EXPECT_EQ(lying_at(), std::pair(3012, 1436));
  for (const int used : {0, -2}) {
    SCOPED_TRACE(used);
    S(kCurseBreakerState) = used;
    View(3548, 1346);  // out through the chamber's east band
    Frame();
    objecttest::Reap();
    EXPECT_EQ(lying_at(), std::pair(-1, -1));
    View(3100, 1346);
    Frame();
    EXPECT_EQ(lying_at(), used == 0 ? std::pair(3012, 1436) : std::pair(-1, -1));
  }
}

TEST_F(Part2ScriptTest, TheChamberHatchMonstersAreFourPartsEachThatSinkTogether) {
  View(3050, 1346);  // in the chamber, inside all three zones
  const objecttest::Change built = objecttest::Changes(Frame);
  // (the four keys, the top left corner) of each monster
  const struct {
    int keys[4];
    int x, y;
    int column;  // of its hatch, whose rows 83 .. 87 open as it comes and sinks
  } monsters[] = {
      {{6171, 6156, 6157, 6158}, 3118, 1341, 373},
      {{6159, 6160, 6161, 6162}, 3214, 1341, 385},
      {{6163, 6164, 6165, 6166}, 3310, 1341, 397},
  };
  const std::pair<int, int> open{2, 120};
  for (const auto& m : monsters) {
    SCOPED_TRACE(m.keys[0]);
    for (int key : m.keys) EXPECT_EQ(std::count(built.created.begin(), built.created.end(), key), 1) << key;
    const int dx[4] = {0, 16, 0, 16}, dy[4] = {0, 0, 32, 32};
    for (int i = 0; i < 4; ++i)
      EXPECT_EQ(std::make_pair(X(m.keys[i]), Y(m.keys[i])), std::make_pair(m.x + dx[i], m.y + dy[i])) << m.keys[i];
    for (int row = 83; row <= 85; ++row) EXPECT_EQ(Cell(m.column, row), open) << "row " << row;
    EXPECT_NE(Cell(m.column, 86), open);
  }
  // They sink 2 lines a frame, every part with its monster; 14 lines down the
  // hatch's row 86 opens, 30 lines down its row 87. Each part changes its
  // look every fifth frame, between slots 91 + i and 95 + i.
  for (int frame = 1; frame <= 16; ++frame) {
    Frame();
    const int base = frame % 10 >= 4 && frame % 10 <= 8 ? 95 : 91;
    for (const auto& m : monsters) {
      for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(Y(m.keys[i]), m.y + 32 * (i / 2) + 2 * frame) << m.keys[i];
        EXPECT_EQ(SpriteImage[FindSprite(m.keys[i])], ImageSlots[base + i]) << m.keys[i] << " frame " << frame;
      }
      EXPECT_EQ(Cell(m.column, 86) == open, frame >= 8) << m.keys[0] << " frame " << frame;
      EXPECT_EQ(Cell(m.column, 87) == open, frame >= 16) << m.keys[0] << " frame " << frame;
    }
  }
}

TEST_F(Part2ScriptTest, TheWeightFallsOnTheHeroAndDropsNearTheHazards) {
  View(3700, 480);
  Frame();
  EXPECT_EQ(JoyX, StickLeftFull);
  View(3680, 480);
  int frames = 0;
  while (S(kWeight) == 0 && frames < 100) {
    Frame();
    ++frames;
    if (S(kWeight) == 0) {
      EXPECT_EQ(JoyX, StickLeftRest);
    }
  }
  EXPECT_EQ(frames, 29);  // 27 falls of 3 lines and one to 546, then it hangs on him
  EXPECT_EQ(OverlayOff, 0);
  EXPECT_FALSE(FirstAlive(6237));
  View(3662, 1000);
  Frame();
  EXPECT_EQ(S(kWeight), 1);
  View(3659, 1000);
  Silence();
  Frame();
  EXPECT_EQ(S(kWeight), 2);
  EXPECT_EQ(OverlayOff, 1);
  EXPECT_GE(FindSprite(204), 0);
  EXPECT_EQ(X(204), 3720);  // it drops in a burst by the hazards, with sound 25
  EXPECT_EQ(Y(204), 1122);
  EXPECT_NE(SampleChannel(25), -1);
}

TEST_F(Part2ScriptTest, SixLandingsWithTheWeightOnTheLeverOpenThePressCell) {
  S(kWeight) = 1;
  const auto land = [] {
    View(3749, 1061);
    NotJumping = 0;
    JumpStep = JumpProfileLength / 2 + 1;
    Frame();
  };
  const auto step_off = [] {
    View(3730, 1074);
    NotJumping = 1;
    Frame();
  };
  // Going up in the jump, or without the weight, it does not press.
  View(3749, 1061);
  NotJumping = 0;
  JumpStep = JumpProfileLength / 2;
  Frame();
  EXPECT_EQ(S(kPress), 0);
  for (int i = 1; i <= 6; ++i) {
    SCOPED_TRACE(i);
    const auto press_cell = Cell(449, 72);
    land();
    EXPECT_EQ(S(kPedalDown), 1);
    EXPECT_EQ(S(kPress), 3 * i);
    EXPECT_EQ(Cell(458, 74), std::pair(2, 103));
    EXPECT_EQ(Y(6238), 1144 - 3 * i);
    if (i < 6) {
      EXPECT_EQ(Cell(449, 72), press_cell);
    }
    land();  // standing on it does not press again
    EXPECT_EQ(S(kPress), 3 * i);
    step_off();
    EXPECT_EQ(S(kPedalDown), 0);
    EXPECT_EQ(Cell(458, 74), std::pair(2, 102));
  }
  EXPECT_EQ(Cell(449, 72), std::pair(3, 83));
  S(kWeight) = 2;
  land();
  EXPECT_EQ(S(kPress), 18);
}

// The press's two halves stand as high as it has risen (after a restart
// it may have risen already): line 1144 less the rise.
TEST_F(Part2ScriptTest, ThePressIsBuiltAsHighAsItHasRisen) {
  WeaponSetupDone = 1;
  for (const int risen : {0, 18, 38}) {
    SCOPED_TRACE(risen);
    SpriteCount = 0;
    S(kPress) = risen;
    View(3600, 1000);
    Frame();
    EXPECT_EQ(std::pair(X(6238), Y(6238)), std::pair(3732, 1144 - risen));
    EXPECT_EQ(std::pair(X(6239), Y(6239)), std::pair(3742, 1144 - risen));
    EXPECT_EQ(SpriteImage[FindSprite(6238)], ImageSlots[150]);
    EXPECT_EQ(SpriteImage[FindSprite(6239)], ImageSlots[151]);
  }
}

TEST_F(Part2ScriptTest, ObjectsFallOnlyInTheFirst299FramesOfA469FrameCycle) {
  View(3300, 1000);
  std::vector<int> armed;
  for (int f = 1; f <= 470; ++f) {
    Frame();
    armed.push_back(S(kFallingObjectsArmed));
  }
  EXPECT_EQ(armed[0], 1);
  EXPECT_EQ(armed[298], 1);
  EXPECT_EQ(armed[299], 0);
  EXPECT_EQ(armed[468], 0);
  EXPECT_EQ(armed[469], 1);
  EXPECT_EQ(S(kFallingObjectsCycle), 1);
}

// The five falling objects appear together at their spots when the hero
// comes in, fall 3 lines a frame onto line 1157, shatter and, after their
// pauses, fall again from the same spots.
TEST_F(Part2ScriptTest, EachFallingObjectFallsFromItsOwnSpotAgainAndAgain) {
  const struct {
    int key, x, y;
  } drops[] = {{6260, 3356, 1106}, {6261, 3316, 1057}, {6337, 3276, 1089}, {6338, 3252, 1089}, {6339, 3332, 1074}};
  WeaponSetupDone = 1;
  View(3000, 900);
  Frame();
  for (const auto& d : drops) {
    SCOPED_TRACE(d.key);
    ASSERT_TRUE(objecttest::Alive(d.key));
    EXPECT_EQ(std::pair(X(d.key), Y(d.key)), std::pair(d.x, d.y));
  }
  for (int f = 1; f <= 4; ++f) {
    Frame();
    for (const auto& d : drops) EXPECT_EQ(Y(d.key), d.y + 3 * f) << d.key;
  }
  std::vector<int> landed(5, 0), again(5, 0);
  for (int f = 0; f < 200; ++f) {
    Frame();
    objecttest::Reap();
    for (std::size_t i = 0; i < 5; ++i) {
      const auto& d = drops[i];
      if (!objecttest::Alive(d.key)) continue;
      if (Y(d.key) == 1157) landed[i] = 1;
      if (landed[i] == 1 && Y(d.key) == d.y && X(d.key) == d.x) again[i] = 1;
    }
  }
  EXPECT_EQ(landed, std::vector<int>(5, 1));
  EXPECT_EQ(again, std::vector<int>(5, 1));
}

// Below the upper floors, from x 3941 on the ferries' hall lets the hero's
// sides pass its colours (13 more of them on); west of it its walls stop him.
TEST_F(Part2ScriptTest, TheFerriesHallEastOf3941LetsTheHerosSidesPass) {
  WeaponSetupDone = 1;
  const struct {
    int x;
    int side_walls;
    unsigned more_colours;
  } cases[] = {{3941, 0, 13}, {4300, 0, 13}, {3940, 1, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.x);
    View(c.x, 1300);
    Frame();
    EXPECT_EQ(SideWallColours, c.side_walls);
    EXPECT_EQ(SwitchActiveCount, unsigned(SwitchFullCount) + c.more_colours);
  }
}

TEST_F(Part2ScriptTest, TheEndRoomIsEnteredOnceNoShotIsOut) {
  View(3450, 700);
  Frame();
  EXPECT_EQ(JoyX, StickRightFull);
  View(3470, 700);
  ShotAt(3500, 800, 1, -1);
  Frame();
  EXPECT_EQ(JoyX, StickRightRest);
  EXPECT_EQ(LEVELPART, 2);
  HeroShotCount = 0;
  Frame();
  EXPECT_EQ(LEVELPART, 3);
  EXPECT_EQ(S(kEndRoomEntered), 1);
  EXPECT_EQ(SpriteCount, 0);
  EXPECT_EQ(ViewLocked, 1);
  EXPECT_EQ(ScrollFollows, 0);
  EXPECT_EQ(CameraLeftLimit, 3406);
  EXPECT_EQ(FrozenViewX, 3470);
}

// The lower room's teleporter stands at (3976, 1663) turning through its
// seven looks; touched, it sounds and holds the hero, and the first touch
// after the hold carries him back up to (3889, 1346). Leaving the room
// upwards takes it away.
TEST_F(Part2ScriptTest, TheLowerRoomsTeleporterCarriesTheHeroBackUp) {
  WeaponSetupDone = 1;
  View(3850, 1500);
  Frame();
  ASSERT_TRUE(objecttest::Alive(6126));
  EXPECT_EQ(std::pair(X(6126), Y(6126)), std::pair(3976, 1663));
  std::vector<int> looks;
  for (int f = 0; f < 20; ++f) {
    Frame();
    for (int s = 2; s <= 8; ++s)
      if (SpriteImage[FindSprite(6126)] == ImageSlots[s] && std::find(looks.begin(), looks.end(), s) == looks.end())
        looks.push_back(s);
  }
  std::sort(looks.begin(), looks.end());
  EXPECT_EQ(looks, (std::vector<int>{2, 3, 4, 5, 6, 7, 8}));
  StartDelay = -1;
  Frame();
  EXPECT_EQ(StartDelay, -1);  // not touched: nothing
  HeroAt(3976 + 2, 1663 + 2);
  Frame();
  EXPECT_EQ(StartDelay, 0);
  EXPECT_NE(SampleChannel(38), -1);
  StartDelay = -2;  // the engine's hold is over
  HeroAt(3976 + 2, 1663 + 2);
  Frame();
  EXPECT_EQ(EdgeXAbsPos, 3889);
  EXPECT_NEAR(EdgeYAbsPos, 1346, 8);  // the frame drawn on arrival lets the view follow the hero's fall
  EXPECT_EQ(StartDelay, -1);
  // Back in the room and out through its top band: gone.
  View(3850, 1500);
  Frame();
  ASSERT_TRUE(objecttest::Alive(6126));
  View(3850, 1391);
  Frame();
  EXPECT_FALSE(objecttest::Alive(6126));
}

TEST_F(Part2ScriptTest, AFallIntoTheRatsPitGoesOnOutsideItsZoneAndTheTwentySecondFrameEndsTheGame) {
  Lives = 0;
  LevelRunning = 1;
  WeaponSetupDone = 1;
  View(3650, 1400);
  DisplayOffset = 10000;
  for (int frame = 1; frame <= 21; ++frame) {
    HeroOnGround = 1;  // no extra drop on the ground here
    RenderFlag = 1;
    Level3Part2();
    ClearBlockQueue();
    if (frame == 1) {
      EXPECT_EQ(FrozenViewX, 3650);
      EXPECT_EQ(FrozenDisplayOffset, 10000);
      View(2000, 1000);  // out of the zone: the fall goes on
    }
    ASSERT_EQ(LevelRunning, 1) << frame;
  }
  EXPECT_EQ(S(kLevel3FallSlot), 21);
  EXPECT_EQ(ViewLocked, 1);
  EXPECT_EQ(DisplayOffset, 10000 + 21 * 432);
  Level3Part2();
  EXPECT_EQ(S(kLevel3FallSlot), 22);
  EXPECT_EQ(LevelRunning, 0);  // no life left: the game ends after this frame
}

// A game that starts in this part gets the spread weapon taken nine times
// over fresh weapons: power 3 and range 9 at the first take, then 1 and 4
// more a take. The knight counts as freed. It happens once.
TEST_F(Part2ScriptTest, AGameStartedHereTakesTheSpreadWeaponNineTimesOnce) {
  View(1000, 1000);
  WeaponSetupDone = 0;
  CurrentWeapon = 2, MaxShots = 7, ShotRange = 30;
  WeaponShots[0] = 5, WeaponShots[1] = 6, WeaponShots[2] = 7;
  WeaponRange[0] = 10, WeaponRange[1] = 20, WeaponRange[2] = 30;
  Frame();
  EXPECT_EQ(WeaponSetupDone, 1);
  EXPECT_EQ(CurrentWeapon, 1);
  EXPECT_EQ(MaxShots, 11);
  EXPECT_EQ(ShotRange, 41);
  EXPECT_EQ((std::vector<int>{WeaponShots[0], WeaponShots[1], WeaponShots[2]}), (std::vector<int>{0, 11, -1}));
  EXPECT_EQ((std::vector<int>{WeaponRange[0], WeaponRange[1], WeaponRange[2]}), (std::vector<int>{2, 41, 1}));
  EXPECT_EQ(S(kKnightFreed), 1);
  Frame();
  EXPECT_EQ(MaxShots, 11);
  EXPECT_EQ(ShotRange, 41);
}

// The extras 5 and 12 that shot monster pairs drop hop 11 frames up, 3
// lines a frame, fall 2 lines a frame until they are past their floor
// (796 and 797), are set onto it, and bounce once there.
TEST_F(Part2ScriptTest, ExtrasDroppedByMonsterPairsHopFallOntoTheirFloorAndBounce) {
  WeaponSetupDone = 1;
  View(1000, 1000);
  PlaceExtra(ExtraImages[5], 5, 3200, 780);
  PlaceExtra(ExtraImages[12], 12, 3300, 781);
  S(kPairExtra5Mark) = 1;
  S(kPairExtra12Mark) = 1;
  std::vector<int> want;
  for (int f = 1; f <= 11; ++f) want.push_back(780 - 3 * f);
  for (int y = 749; y <= 799; y += 2) want.push_back(y);
  for (int y : {793, 791, 790, 790, 791, 793, 796, 796}) want.push_back(y);
  std::vector<int> ys5, ys12, landed;
  for (int f = 1; f <= int(want.size()); ++f) {
    Frame();
    ys5.push_back(SpriteY[PlacedExtras[FindPlacedExtra(5)].sprite]);
    ys12.push_back(SpriteY[PlacedExtras[FindPlacedExtra(12)].sprite] - 1);
    if (S(kPairExtra5Hop) == 100 && landed.empty()) landed.push_back(f);
  }
  EXPECT_EQ(ys5, want);
  EXPECT_EQ(ys12, want);
  EXPECT_EQ(landed, std::vector<int>{38});
  EXPECT_EQ(S(kPairExtra5Bounce), -1);
  EXPECT_EQ(S(kPairExtra12Bounce), -1);
}

TEST_F(Part2ScriptTest, AfterARestartOutsideTheFightTheRatImagesGoBack) {
  std::uint8_t* const level_image = ImageSlots[58];
  LoadRatSet();
  RatSetLoaded = 1;
  ASSERT_NE(ImageSlots[58], level_image);
  WeaponSetupDone = 1;
  View(1000, 1000);
  // During the fight, and while the set's mark of this life is there, nothing
  // changes.
  S(kRatWay) = 2;
  Frame();
  EXPECT_EQ(RatSetLoaded, 1);
  S(kRatWay) = 0;
  Frame();
  EXPECT_EQ(RatSetLoaded, 1);
  // A restart cleared the slots: the mark is gone.
  RatSetRead = 0;
  Frame();
  EXPECT_EQ(RatSetLoaded, 0);
  EXPECT_EQ(ImageSlots[58], level_image);
}

}  // namespace

// The switchable colours and the side flag across the second part: for a view
// on each edge of a colour zone, and one step outside it, one frame of the
// part 2 script leaves the colours that the last zone there asks for (off,
// on, on + 13) and its side flag, or leaves both as they were.
namespace {

constexpr int kOff = -1;        // colours off: no switchable colour blocks
constexpr int kUntouched = -9;  // the frame leaves the colours or the flag as they were

struct ColourView {
  const char* name;
  int x, y;
  int extra;  // kOff, kUntouched, or the count above the full count
  int side;   // 0, 1 or kUntouched
};
void PrintTo(const ColourView& v, std::ostream* os) { *os << v.name << " (" << v.x << ", " << v.y << ")"; }

class Part2ColourZones : public Part2Test, public ::testing::WithParamInterface<ColourView> {};

constexpr int kFull = 12;
constexpr unsigned kUnset = kFull + 3;  // a count no zone sets

TEST_P(Part2ColourZones, TheLastZoneSetsTheColoursAndTheSideFlag) {
  const ColourView& v = GetParam();
  SwitchFullCount = kFull;
  SwitchActiveCount = kUnset;
  SideWallColours = kUntouched;
  View(v.x, v.y);
  ScriptFrame();
  const int want = v.extra == kUntouched ? int(kUnset) : v.extra == kOff ? 0 : kFull + v.extra;
  EXPECT_EQ(int(SwitchActiveCount), want);
  EXPECT_EQ(SideWallColours, v.side);
}

const ColourView kViews[] = {
    // The lower halls, x 2850.., y 1138..: on, side 1.
    {"lower_halls_corner", 2850, 1138, 0, 1},
    {"west_of_lower_halls", 2849, 1138, kUntouched, kUntouched},
    {"above_lower_halls", 2850, 1137, kUntouched, kUntouched},
    // East of x 3941: on + 13, side 0 (after the lower halls).
    {"far_east_edge", 3941, 1200, 13, 0},
    {"west_of_far_east", 3940, 1200, 0, 1},
    // The lever, x 3400..3774, y 1030..1120: on + 13, side 1.
    {"lever_west_edge", 3400, 1100, 13, 1},
    {"west_of_lever", 3399, 1100, kUntouched, kUntouched},
    {"lever_east_edge", 3774, 1100, 13, 1},
    {"east_of_lever", 3775, 1100, kUntouched, kUntouched},
    {"lever_top_edge", 3700, 1030, 13, 1},
    {"lever_bottom_edge", 3700, 1120, 13, 1},
    {"below_lever", 3700, 1121, kUntouched, kUntouched},
    // Outside the lever zone: x 3776.. with y ..1110, or y ..1039 with x
    // 3700..: on + 13, side 0.
    {"east_of_lever_band", 3776, 1110, 13, 0},
    {"below_east_of_lever_band", 3776, 1111, kUntouched, kUntouched},
    {"above_lever", 3700, 1029, 13, 0},
    {"above_lever_west_of_band", 3699, 1029, kUntouched, kUntouched},
    // Where the weight drops, x ..3665 with y ..1079: off, side 1 (after the
    // lever).
    {"weight_drop_corner", 3665, 1079, kOff, 1},
    {"east_of_weight_drop", 3666, 1079, 13, 1},
    {"below_weight_drop", 3665, 1080, 13, 1},
    // The falling objects' rooms, x 2801..3423, y 601..1099: x 3133..3325
    // with y 1021..1099 off, side 1; otherwise x 3001..3131 on, side 1.
    {"dark_room_west_edge", 3133, 1080, kOff, 1},
    {"dark_room_east_edge", 3325, 1099, kOff, 1},
    {"east_of_dark_room", 3326, 1099, kUntouched, kUntouched},
    {"below_dark_room", 3200, 1100, kUntouched, kUntouched},
    {"lit_room_west_edge", 3001, 1090, 0, 1},
    {"west_of_lit_room", 3000, 1090, kUntouched, kUntouched},
    {"lit_room_east_edge", 3131, 1090, 0, 1},
    {"between_lit_and_dark", 3132, 1090, kUntouched, kUntouched},
    {"lit_room_top_edge", 3100, 601, 0, 1},
    {"above_lit_room", 3100, 600, kOff, 1},
    // The shaft, x 2900..3099 with y ..1042: side 0.
    {"shaft_west_edge", 2900, 1042, kOff, 0},
    {"west_of_shaft", 2899, 1042, kOff, 1},
    {"shaft_east_edge", 3099, 1042, 0, 0},
    {"east_of_shaft", 3100, 1042, 0, 1},
    {"below_shaft", 3099, 1043, 0, 1},
    // Before the corridor door, x 3074..3090 with y ..708, the door shut: on,
    // side 1 (after the shaft).
    {"corridor_door_west_edge", 3074, 708, 0, 1},
    {"west_of_corridor_door", 3073, 708, 0, 0},
    {"corridor_door_east_edge", 3090, 708, 0, 1},
    {"east_of_corridor_door", 3091, 708, 0, 0},
    {"below_corridor_door", 3080, 709, 0, 0},
    // A dark corner, x 3888..3904, y 1050..1075: off (after the band east of
    // the lever).
    {"dark_corner_top_left", 3888, 1050, kOff, 0},
    {"dark_corner_bottom_right", 3904, 1075, kOff, 0},
    {"west_of_dark_corner", 3887, 1050, 13, 0},
    {"east_of_dark_corner", 3905, 1075, 13, 0},
    {"above_dark_corner", 3888, 1049, 13, 0},
    {"below_dark_corner", 3888, 1076, 13, 0},
};

INSTANTIATE_TEST_SUITE_P(Views, Part2ColourZones, ::testing::ValuesIn(kViews),
                         [](const testing::TestParamInfo<ColourView>& info) { return std::string(info.param.name); });

}  // namespace

// Places of the second part where the script starts and ends things by the
// view: the chamber's three hatch monsters, built inside their zones and
// taken away in the zones' edge bands, and the door column of the upper
// corridor, which the key (extra 15) opens and which shuts behind the hero.
namespace {

class Part2Zones : public Part2Test {
 protected:
  void SetUp() override {
    Part2Test::SetUp();
    EffectSamplesUpTo(60);
  }
  static void Fresh() {
    std::fill(ScriptSlots, ScriptSlots + kScriptSlotCount, 0);
    SpriteCount = 0;
  }
  static void FrameAt(int x, int y) {
    View(x, y);
    ScriptFrame();
    objecttest::Reap();
  }
};

struct HatchZone {
  std::array<int, 4> keys;
  int x1, x2;
};
constexpr HatchZone kHatches[] = {
    {{6171, 6156, 6157, 6158}, 2810, 3390},
    {{6159, 6160, 6161, 6162}, 2810, 3490},
    {{6163, 6164, 6165, 6166}, 2810, 3550},
};

bool AllAlive(const std::array<int, 4>& keys) {
  for (int k : keys)
    if (!objecttest::Alive(k)) return false;
  return true;
}
bool NoneAlive(const std::array<int, 4>& keys) {
  for (int k : keys)
    if (objecttest::Alive(k)) return false;
  return true;
}

// Each monster is built from 6 units inside its zone; one unit nearer the
// edge nothing happens; in the 5-unit band at either edge it is taken away.
TEST_F(Part2Zones, EachChamberHatchMonsterComesInsideItsZoneAndGoesInItsEdgeBands) {
  constexpr int y = 1346;
  for (const HatchZone& h : kHatches) {
    SCOPED_TRACE(h.keys[0]);
    for (int x : {h.x1 + 6, h.x2 - 6}) {
      Fresh();
      FrameAt(x, y);
      EXPECT_TRUE(AllAlive(h.keys)) << "built at " << x;
    }
    for (int x : {h.x1 + 5, h.x2 - 5}) {
      Fresh();
      FrameAt(x, y);
      EXPECT_TRUE(NoneAlive(h.keys)) << "nothing at " << x;
    }
    for (const auto& [inside, band] : {std::pair{h.x1 + 6, h.x1 + 4}, std::pair{h.x2 - 6, h.x2 - 4}}) {
      Fresh();
      FrameAt(inside, y);
      ASSERT_TRUE(AllAlive(h.keys));
      FrameAt(inside == h.x1 + 6 ? h.x1 + 5 : h.x2 - 5, y);
      EXPECT_TRUE(AllAlive(h.keys)) << "kept one unit short of the band";
      FrameAt(band, y);
      EXPECT_TRUE(NoneAlive(h.keys)) << "taken away at " << band;
    }
  }
}

using Cells = std::vector<std::pair<int, int>>;

// The corridor door: with the key carried, at x 3074 on the corridor the key
// is used up and the column at (376, 48) slides down a cell every four
// frames, with sound 40 for its first three steps; walked on past x 3107 it
// rises back a cell every four frames, with sound 39.
TEST_F(Part2Zones, TheCorridorDoorOpensForTheKeyAndShutsBehindTheHero) {
  const auto column = [] { return Cells{Cell(376, 48), Cell(376, 49), Cell(376, 50), Cell(376, 51)}; };
  const Cells shut = column();
  Carry(15);
  FrameAt(3073, 700);
  EXPECT_EQ(ExtraNotCarried(15), 0) << "not yet at the door";
  FrameAt(3074, 700);
  EXPECT_NE(ExtraNotCarried(15), 0) << "the key is used up";
  EXPECT_EQ(column(), shut);
  const Cells opening[4] = {{{3, 163}, {0, 17}, {0, 37}, {0, 57}},
                            {{3, 163}, {3, 22}, {0, 17}, {0, 37}},
                            {{3, 163}, {3, 22}, {3, 22}, {0, 17}},
                            {{3, 163}, {3, 22}, {3, 22}, {3, 22}}};
  for (int step = 0; step < 4; ++step) {
    SCOPED_TRACE(::testing::Message() << "opening step " << step);
    Silence();
    FrameAt(3080, 700);
    EXPECT_EQ(column(), opening[step]);
    EXPECT_EQ(SampleChannel(40) != -1, step < 3);
    for (int n = 0; n < 3; ++n) {
      FrameAt(3080, 700);
      EXPECT_EQ(column(), opening[step]);
    }
  }
  FrameAt(3106, 700);
  EXPECT_EQ(column(), opening[3]) << "it shuts only past x 3107";
  const Cells closing[4] = {{{3, 163}, {3, 22}, {3, 22}, {0, 17}},
                            {{3, 163}, {3, 22}, {0, 17}, {0, 37}},
                            {{3, 163}, {0, 17}, {0, 37}, {0, 57}},
                            {{0, 17}, {0, 37}, {0, 57}, {0, 77}}};
  for (int step = 0; step < 4; ++step) {
    SCOPED_TRACE(::testing::Message() << "closing step " << step);
    Silence();
    FrameAt(3110, 700);
    EXPECT_EQ(column(), closing[step]);
    EXPECT_EQ(SampleChannel(39) != -1, step < 3);
    if (step < 3)
      for (int n = 0; n < 3; ++n) FrameAt(3110, 700);
  }
  for (int n = 0; n < 10; ++n) FrameAt(3110, 700);
  EXPECT_EQ(column(), closing[3]) << "shut for good";
}

}  // namespace

// The second part's lower room as the part's own script runs it: the
// teleporter back stands at its place only while the view is in the room,
// the pit floor costs the hero 200 a frame, and going up out of the room
// clears it.
namespace {

class LowerRoomTest : public Part2Test {
 protected:
  static void Fresh() {
    std::fill(ScriptSlots, ScriptSlots + kScriptSlotCount, 0);
    SpriteCount = 0;
    PlacedExtraCount = 0;
  }
};

TEST_F(LowerRoomTest, TheTeleporterStandsAtItsPlaceOnlyWithTheViewInTheRoom) {
  const struct {
    int x, y;
    bool in;
  } views[] = {{3751, 1401, true},  {3949, 1500, true},  {3750, 1500, false},
               {3950, 1500, false}, {3800, 1400, false}, {3751, 1700, true}};
  for (const auto& v : views) {
    SCOPED_TRACE(::testing::Message() << v.x << "," << v.y);
    Fresh();
    View(v.x, v.y);
    ScriptFrame();
    ASSERT_EQ(objecttest::Alive(6126), v.in);
    if (v.in) {
      EXPECT_EQ(objecttest::Xof(6126), 3976);
      EXPECT_EQ(objecttest::Yof(6126), 1663);
    }
  }
}

TEST_F(LowerRoomTest, ThePitFloorCostsTwoHundredAFrame) {
  const struct { int y, lost; } rows[] = {{1619, 200}, {1650, 200}, {1618, 0}};
  for (const auto& r : rows) {
    Fresh();
    View(3800, r.y);
    for (int f = 0; f < 3; ++f) {
      Energy = 10000;
      HeroAlive = 1;
      EXPECT_EQ(objecttest::EnergyLost([] { Level3Part2(); }), r.lost) << r.y << " frame " << f;
      ClearBlockQueue();
    }
  }
}

TEST_F(LowerRoomTest, GoingUpOutOfTheRoomTakesTheTeleporterAndTheFerryAway) {
  Fresh();
  View(3800, 1500);
  ScriptFrame();
  ASSERT_TRUE(objecttest::Alive(6126));
  ASSERT_TRUE(objecttest::Alive(6334));
  for (const int y : {1393, 1392}) {
    View(3800, y);
    ScriptFrame();
    EXPECT_EQ(objecttest::Alive(6126), y == 1393) << y;
    EXPECT_EQ(objecttest::Alive(6334), y == 1393) << y;
  }
}

// The extras lying in the lower room and in the rat's room are taken away as
// the view goes up out of them: the lower room's four at y 1390 .. 1392 east
// of x 3750, the rat's two at y 1248 .. 1250.
TEST_F(LowerRoomTest, GoingUpOutOfTheLowerRoomOrTheRatsRoomTakesTheirExtrasAway) {
  const std::vector<int> lower = {33, 13, 6, 19}, rat = {4, 5};
  const struct {
    int x, y;
    const std::vector<int>& kinds;
    bool gone;
  } views[] = {{3800, 1392, lower, true},  {3751, 1390, lower, true}, {3800, 1393, lower, false},
               {3750, 1391, lower, false}, {3100, 1249, rat, true},   {3100, 1248, rat, true},
               {3100, 1251, rat, false},   {3100, 1247, rat, false}};
  for (const auto& v : views) {
    SCOPED_TRACE(::testing::Message() << v.x << "," << v.y);
    Fresh();
    for (int kind : v.kinds) PlaceExtra(ExtraImages[kind], kind, 3870, 1676);
    View(v.x, v.y);
    ScriptFrame();
    for (int kind : v.kinds) EXPECT_EQ(PlacedExtraGone(kind) != 0, v.gone) << kind;
  }
}

}  // namespace

// The lever under the press in the second part, as its script runs it: each
// landing on it with the weight raises the press three lines with sound 47
// (played once, not looping) and turns the two wheels above it one look on,
// through four looks of two landings each; the press stops once it has risen
// 39 lines.
namespace {

class PressLever : public Part2Test {
 protected:
  void SetUp() override {
    Part2Test::SetUp();
    EffectSamplesUpTo(60);
    WeaponSetupDone = 1;
    S(kWeight) = 1;  // he carries the weight
  }
  // Comes down on the lever in a jump, then steps off it.
  static void Land() {
    View(3749, 1061);
    NotJumping = 0;
    JumpStep = JumpProfileLength / 2 + 1;
    ScriptFrame();
  }
  // The effect plays on a channel and, when `loops`, starts again at its end.
  static bool PlaysOnce(int id) {
    for (int c = 1; c <= kMixChannelCount; ++c)
      if (MixChannels[c].sampleId == id) return MixChannels[c].loop == 0;
    return false;
  }
  static void StepOff() {
    View(3730, 1074);
    NotJumping = 1;
    ScriptFrame();
  }
};

TEST_F(PressLever, EachLandingRaisesThePressAndTurnsTheWheelsOneLookOn) {
  using Cell2 = std::pair<std::pair<int, int>, std::pair<int, int>>;
  // The two wheel cells (449, 68) and (456, 68) by look.
  const Cell2 looks[4] = {{{3, 68}, {3, 73}}, {{2, 124}, {2, 143}}, {{2, 123}, {2, 142}}, {{2, 122}, {2, 141}}};
  for (int landing = 1; landing <= 13; ++landing) {
    SCOPED_TRACE(landing);
    Silence();
    Land();
    EXPECT_EQ(S(kPress), 3 * landing);
    EXPECT_EQ(objecttest::Yof(6238), 1144 - 3 * landing);
    EXPECT_EQ(objecttest::Yof(6239), 1144 - 3 * landing);
    EXPECT_TRUE(PlaysOnce(47));
    // The wheel counter runs 1 .. 7, 0, 1, ...; its look is the counter / 2.
    EXPECT_EQ(Cell2(Cell(449, 68), Cell(456, 68)), looks[(landing % 8) / 2]);
    StepOff();
  }
  // Risen 39 lines, it goes no higher.
  const Cell2 wheels{Cell(449, 68), Cell(456, 68)};
  Silence();
  Land();
  EXPECT_EQ(S(kPress), 39);
  EXPECT_EQ(objecttest::Yof(6238), 1144 - 39);
  EXPECT_EQ(SampleChannel(47), -1);
  EXPECT_EQ(Cell2(Cell(449, 68), Cell(456, 68)), wheels);
}

// The lever is pressed only with the view at x 3744..3754, y 1060..1062 (the
// pedal cell (458, 74) goes to sheet 2, block 103); once down it stays down
// while the view keeps within x 3740..3758 and y 1063.., and comes up again
// (block 102) one step outside that.
TEST_F(PressLever, TheLeverGoesDownOnItsSpotAndUpOneStepOffIt) {
  struct ViewAt {
    int x, y;
    bool down;  // the lever is down after the frame
  };
  const auto pedal = [](bool down) { return down ? std::pair(2, 103) : std::pair(2, 102); };
  const ViewAt lands[] = {{3744, 1060, true},  {3754, 1062, true},  {3743, 1061, false},
                          {3755, 1061, false}, {3749, 1059, false}, {3749, 1063, false}};
  for (const ViewAt& l : lands) {
    SCOPED_TRACE(testing::Message() << "landing at " << l.x << "," << l.y);
    S(kPress) = 0;
    S(kPedalDown) = 0;
    LoadTheMap();  // the pedal up, as the map has it
    View(l.x, l.y);
    NotJumping = 0;
    JumpStep = JumpProfileLength / 2 + 1;
    ScriptFrame();
    EXPECT_EQ(Cell(458, 74), pedal(l.down));
    EXPECT_EQ(S(kPress), l.down ? 3 : 0);
  }
  const ViewAt stands[] = {{3740, 1063, true},  {3758, 1063, true},  {3749, 1110, true},
                           {3739, 1063, false}, {3759, 1063, false}, {3749, 1062, false}};
  for (const ViewAt& s : stands) {
    SCOPED_TRACE(testing::Message() << "standing at " << s.x << "," << s.y);
    S(kPress) = 0;
    S(kPedalDown) = 0;
    Land();
    ASSERT_EQ(Cell(458, 74), pedal(true));
    View(s.x, s.y);
    NotJumping = 1;
    ScriptFrame();
    EXPECT_EQ(Cell(458, 74), pedal(s.down));
    EXPECT_EQ(S(kPress), 3);
  }
}

}  // namespace

// The three spots on the shaft's walls as the second part's script runs them:
// a shot that has struck within 6 units and 10 lines of a spot counts, the
// fourth frame it counts bursts the spot open, and its extra lies there from
// then on.
namespace {

struct Spot {
  int px, py;         // the point a shot must strike near
  int bx, by, burst;  // the burst and where the extra then lies
  int kind;
};
constexpr Spot kSpots[] = {
    {3090, 1119, 3092, 1116, 219, 15},
    {3083, 937, 3082, 941, 220, 12},
    {3131, 834, 3128, 838, 221, 22},
};

class ShaftSpotsTest : public Part2Test {
 protected:
  static void Fresh() {
    std::fill(ScriptSlots, ScriptSlots + kScriptSlotCount, 0);
    SpriteCount = 0;
    PlacedExtraCount = 0;
    HeroShotCount = 0;
    WeaponSetupDone = 1;  // the first run's weapon set-up, which clears the shots, is over
    View(3000, 900);
  }
};

TEST_F(ShaftSpotsTest, FourFramesOfAStruckShotNearASpotBurstItOpenAndItsExtraLiesThere) {
  for (const Spot& s : kSpots) {
    SCOPED_TRACE(s.burst);
    Fresh();
    ShotAt(s.px + 6, s.py - 10, 0, -2);  // waiting for its burst, at the corner of the reach
    for (int f = 1; f <= 3; ++f) {
      ScriptFrame();
      EXPECT_FALSE(objecttest::Alive(s.burst)) << "frame " << f;
    }
    ScriptFrame();
    ASSERT_TRUE(objecttest::Alive(s.burst));
    EXPECT_EQ((objecttest::Place{objecttest::Xof(s.burst), objecttest::Yof(s.burst)}), (objecttest::Place{s.bx, s.by}));
    HeroShotCount = 0;
    ScriptFrame();
    const int at = FindPlacedExtra(s.kind);
    ASSERT_GE(at, 0);
    const int e = PlacedExtras[at].sprite;
    EXPECT_EQ((objecttest::Place{SpriteX[e], SpriteY[e]}), (objecttest::Place{s.bx, s.by}));
  }
}

TEST_F(ShaftSpotsTest, AShotBeyondTheReachOrStillFlyingDoesNotCount) {
  for (const Spot& s : kSpots) {
    SCOPED_TRACE(s.burst);
    const struct { int dx, dy, phase; } shots[] = {{7, 0, -2}, {-7, 0, -2}, {0, 11, -2}, {0, -11, -2}, {0, 0, -1}};
    for (const auto& shot : shots) {
      Fresh();
      ShotAt(s.px + shot.dx, s.py + shot.dy, 0, shot.phase);
      for (int f = 0; f < 6; ++f) ScriptFrame();
      EXPECT_FALSE(objecttest::Alive(s.burst)) << shot.dx << "," << shot.dy << " phase " << shot.phase;
    }
  }
}

}  // namespace

// The falling objects of the second part's shaft as its script runs them:
// each of the five drops from its own spot, falls three lines a frame to line
// 1157, shatters there with sound 43, and after its own pause drops again
// while the shaft's cycle is armed.
namespace {

struct Drop {
  int key;
  int x, y;  // its spot
  int pause;
};
constexpr Drop kDrops[] = {
    {6260, 3356, 1106, 6},  {6261, 3316, 1057, 10}, {6337, 3276, 1089, 2},
    {6338, 3252, 1089, 12}, {6339, 3332, 1074, 14},
};

class ShaftDrops : public Part2Test {
 protected:
  void SetUp() override {
    Part2Test::SetUp();
    EffectSamplesUpTo(60);
    View(3240, 1060);  // in the shaft, its floor and all five spots in view
  }
  static void ShaftFrame() {
    ScriptFrame();
    objecttest::Reap();
  }
};

TEST_F(ShaftDrops, EachObjectFallsFromItsSpotShattersAndDropsAgainAfterItsPause) {
  ShaftFrame();
  for (const Drop& d : kDrops) {
    SCOPED_TRACE(d.key);
    ASSERT_TRUE(objecttest::Alive(d.key));
    EXPECT_EQ(objecttest::Xof(d.key), d.x);
    EXPECT_EQ(objecttest::Yof(d.key), d.y);
  }
  // (frame it lands on 1157, frame it is gone, frame it is back at its spot)
  struct Seen {
    int landed = -1, gone = -1, back = -1;
    bool sound = false;
  };
  std::array<Seen, 5> seen;
  std::array<int, 5> last_y;
  for (std::size_t i = 0; i < 5; ++i) last_y[i] = kDrops[i].y;
  for (int frame = 1; frame <= 150; ++frame) {
    Silence();
    ShaftFrame();
    for (std::size_t i = 0; i < 5; ++i) {
      const Drop& d = kDrops[i];
      Seen& s = seen[i];
      const bool alive = objecttest::Alive(d.key);
      if (s.landed < 0 && alive) {
        const int y = objecttest::Yof(d.key);
        if (y == 1157) {
          s.landed = frame;
          s.sound = SampleChannel(43) != -1;
        } else {
          EXPECT_EQ(y - last_y[i], 3) << d.key << " frame " << frame;
        }
        last_y[i] = y;
      } else if (s.landed >= 0 && s.gone < 0 && !alive) {
        s.gone = frame;
      } else if (s.gone >= 0 && s.back < 0 && alive) {
        s.back = frame;
        EXPECT_EQ(objecttest::Xof(d.key), d.x) << d.key;
        EXPECT_EQ(objecttest::Yof(d.key), d.y) << d.key;
      }
    }
  }
  for (std::size_t i = 0; i < 5; ++i) {
    const Drop& d = kDrops[i];
    SCOPED_TRACE(d.key);
    const Seen& s = seen[i];
    ASSERT_GE(s.back, 0);
    // The fall: three lines a frame while it is at or above 1153, then 1157.
    EXPECT_EQ(s.landed, (1153 - d.y) / 3 + 2);
    EXPECT_TRUE(s.sound) << "sound 43 as it lands";
    // Six pictures of two ticks; then the frame that finds it gone, the
    // pause, and the frame it drops again.
    EXPECT_EQ(s.gone - s.landed, 12);
    EXPECT_EQ(s.back - s.gone, d.pause + 2);
  }
}

}  // namespace

}  // namespace level3test
