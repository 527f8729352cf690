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
  // One frame of the script with the hero kept alive; the block queue is
  // emptied as the frame's drawing would.
  static void Frame() {
    Energy = 10000;
    HeroAlive = 1;
    Level3Part2();
    ClearBlockQueue();
  }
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

TEST_F(Part2ScriptTest, TheChamberHatchMonstersAreFourPartsEachThatSinkTogether) {
  View(3050, 1346);  // in the chamber, inside all three zones
  const objecttest::Change built = objecttest::Changes(Frame);
  // (the four keys, the top left corner) of each monster
  const struct {
    int keys[4];
    int x, y;
  } monsters[] = {
      {{6171, 6156, 6157, 6158}, 3118, 1341},
      {{6159, 6160, 6161, 6162}, 3214, 1341},
      {{6163, 6164, 6165, 6166}, 3310, 1341},
  };
  for (const auto& m : monsters) {
    SCOPED_TRACE(m.keys[0]);
    for (int key : m.keys) EXPECT_EQ(std::count(built.created.begin(), built.created.end(), key), 1) << key;
    const int dx[4] = {0, 16, 0, 16}, dy[4] = {0, 0, 32, 32};
    for (int i = 0; i < 4; ++i)
      EXPECT_EQ(std::make_pair(X(m.keys[i]), Y(m.keys[i])), std::make_pair(m.x + dx[i], m.y + dy[i])) << m.keys[i];
  }
  // They sink 2 lines a frame, every part with its monster.
  for (int frame = 1; frame <= 3; ++frame) {
    Frame();
    for (const auto& m : monsters)
      for (int i = 0; i < 4; ++i) EXPECT_EQ(Y(m.keys[i]), m.y + 32 * (i / 2) + 2 * frame) << m.keys[i];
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
  Frame();
  EXPECT_EQ(S(kWeight), 2);
  EXPECT_EQ(OverlayOff, 1);
  EXPECT_GE(FindSprite(204), 0);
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
