// The second part's script: the door of the chamber, the rat room's entry,
// the rock's text, the weight and the lever that raises the press, the
// falling objects' cycle and the entry of the end room.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/overlay.h"
#include "levels_common/object_watch.h"
#include "part2_fixture.h"

namespace level3test {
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
    Reap();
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
  EXPECT_FALSE(Alive(6237));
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
    Reap();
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
}  // namespace level3test
