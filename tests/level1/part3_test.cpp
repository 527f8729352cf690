// Level 1's part 3 script: the boss room's developer start, the fight's
// timeline, the creature's death and the hand-over to level 2 with the
// memory it gives back; the speech under the thank-you pages.
#include "engine/enemy_bar.h"
#include "engine/extras.h"
#include "engine/sprites.h"
#include "level1_fixture.h"
#include "levels_common/object_watch.h"
#include "part3_fixture.h"
#include "platform/arena.h"
#include "platform/loaders.h"
#include "platform/pictures.h"
#include "sound/channels.h"
#include "sound/dsp.h"
#include "sound/sound.h"

namespace level1test {
namespace {

using Part3 = BossRoomTest;

TEST_F(Part3, TheBossRoomStartRebuildsTheArenaAndPlacesTheCreature) {
  EXPECT_EQ(LEVELPART, 3);
  EXPECT_EQ(Level1BossState, -1);
  EXPECT_EQ(Level1Checkpoint, 10);
  EXPECT_EQ(BlockMap.width, 56);
  EXPECT_EQ(EdgeXAbsPos, 302);
  EXPECT_EQ(EdgeYAbsPos, 98);
  for (int slot = 91; slot <= 133; ++slot) EXPECT_TRUE(IsHeapBlock(ImageSlots[slot])) << slot;
  Level1Part3();
  EXPECT_EQ(Level1BossState, 2);
  EXPECT_EQ(ViewLocked, 1);
  EXPECT_EQ(FrozenViewX, 302);
  Level1Part3();
  EXPECT_EQ(S(kBossTimeline), 1);
  EXPECT_EQ(BossFrame(), 0);
  EXPECT_EQ(SpriteCount, 8);
}

// The fight's timeline from its first frame to the wrap: frames, the candle,
// the attacks, the jumps and the shakes on the frames the table gives.
TEST_F(Part3, TheFightTimelineRunsItsOpeningAndOneCycle) {
  Level1Part3();  // the arena
  Level1Part3();  // the creature placed, timeline 1
  struct Event {
    int t;
    std::string what;
    bool operator==(const Event&) const = default;
  };
  std::vector<Event> events;
  int frame = BossFrame(), x = SpriteX[FindSprite(4124)];
  bool spitting = false;
  for (int n = 0; n < 510; ++n) {
    EdgeYAbsPos = 98;  // the hero stays in the room
    ShakeCounter = 0;
    const int overlay = OverlayFrames[0] == ImageSlots[131];
    Level1Part3();
    Reap();
    const int t = S(kBossTimeline);
    if (BossFrame() != frame) {
      frame = BossFrame();
      events.push_back({t, "frame " + std::to_string(frame)});
    }
    if (!overlay && OverlayFrames[0] == ImageSlots[131]) events.push_back({t, "candle"});
    const bool spit = FindSprite(4108) >= 0;
    if (spit && !spitting && S(kBossSpit) == 25) events.push_back({t, "spit"});
    spitting = spit;
    if (ShakeCounter == 8) events.push_back({t, "shake"});
    const int nx = SpriteX[FindSprite(4124)];
    if (nx != x && (t == 360 || t == 397 || t == 460 || t == 497)) events.push_back({t, "x " + std::to_string(nx)});
    x = nx;
    if (t == 71 && n > 100) {
      events.push_back({t, "wrapped"});
      break;
    }
  }
  const std::vector<Event> expected = {
      {30, "frame 1"},  {50, "frame 2"},  {50, "candle"},   {70, "frame 0"},  {75, "frame 2"},  {75, "spit"},
      {83, "frame 0"},  {95, "frame 2"},  {105, "frame 0"}, {170, "frame 2"}, {170, "spit"},    {178, "frame 0"},
      {190, "frame 2"}, {200, "frame 0"}, {270, "frame 2"}, {270, "spit"},    {278, "frame 0"}, {290, "frame 2"},
      {300, "frame 0"}, {360, "frame 3"}, {360, "x 418"},   {363, "frame 4"}, {397, "frame 0"}, {397, "x 344"},
      {399, "shake"},   {410, "frame 2"}, {410, "spit"},    {418, "frame 0"}, {430, "frame 2"}, {440, "frame 0"},
      {460, "frame 3"}, {460, "x 346"},   {463, "frame 4"}, {497, "frame 0"}, {497, "x 420"},   {499, "shake"},
      {71, "wrapped"},
  };
  ASSERT_EQ(events.size(), expected.size());
  for (std::size_t i = 0; i < events.size(); ++i) {
    EXPECT_EQ(events[i].t, expected[i].t) << i << " " << events[i].what;
    EXPECT_EQ(events[i].what, expected[i].what) << i;
  }
}

TEST_F(Part3, TheCreatureDiesIntoTheLiftAndTheRoomOpensOnItsTop) {
  const Cell shaft[2] = {{6, 51}, {6, 52}};  // the lift's blocks at (28, 10), (29, 10)
  EXPECT_NE(MapCell(28, 10), shaft[0]);
  EXPECT_NE(MapCell(29, 10), shaft[1]);
  EXPECT_EQ(DieIntoTheLift(), 80);
  EXPECT_EQ(Level1BossState, 4);
  for (int key = 4120; key <= 4127; ++key) EXPECT_LT(FindSprite(key), 0) << key;
  EXPECT_GE(FindSprite(4014), 0);
  EXPECT_GE(FindSprite(4015), 0);
  EXPECT_EQ(MapCell(28, 10), shaft[0]);
  EXPECT_EQ(MapCell(29, 10), shaft[1]);
  EXPECT_GE(FindPlacedExtra(34), 0);
  // Not standing at the lift's top: nothing; standing there: the wall opens.
  EdgeXAbsPos = 306;
  EdgeYAbsPos = 42;
  NotJumping = 0;
  Level1Part3();
  EXPECT_EQ(Level1BossState, 4);
  NotJumping = 1;
  EdgeYAbsPos = 42;
  Level1Part3();
  EXPECT_EQ(Level1BossState, 5);
  BlockReplaceCount = 0;
  EdgeYAbsPos = 42;
  Level1Part3();
  EXPECT_EQ(Level1BossState, 6);
  bool wall = false;
  for (int i = 0; i < BlockReplaceCount; ++i)
    if (BlockReplaceQueue[i].column == 33 && BlockReplaceQueue[i].row == 10 - 1) wall = true;
  EXPECT_TRUE(wall);
}

// After the creature's death the two halves of the arena's lift ride as one
// platform: they appear at the top, rest there 30 frames, go down 55 lines,
// rest 31 frames at the bottom, come back up and rest at the top again. Only
// standing at the top spot (view x 290..322, y 41..43) blows the wall open.
TEST_F(Part3, TheArenaLiftRidesAsOnePlatformAndItsTopSpotBlowsTheWall) {
  DieIntoTheLift();
  ASSERT_EQ(Level1BossState, 4);
  constexpr int kTop = 148, kBottom = 203;
  EXPECT_EQ(objecttest::Yof(4014), kTop);
  EXPECT_EQ(objecttest::Yof(4015), kTop);

  // The hero watches from the arena's floor, off the lift.
  std::vector<int> left, right;
  for (int n = 0; n < 172; ++n) {
    EdgeXAbsPos = 280;
    EdgeYAbsPos = 98;
    NotJumping = 1;
    Level1Part3();
    objecttest::Reap();
    ASSERT_TRUE(objecttest::Alive(4014) && objecttest::Alive(4015)) << n;
    EXPECT_EQ(objecttest::Xof(4014), 372) << n;
    EXPECT_EQ(objecttest::Xof(4015), 380) << n;
    EXPECT_EQ(SpriteImage[FindSprite(4014)], ImageSlots[30]) << n;  // both halves the lift's block
    EXPECT_EQ(SpriteImage[FindSprite(4015)], ImageSlots[30]) << n;
    left.push_back(objecttest::Yof(4014));
    right.push_back(objecttest::Yof(4015));
  }
  std::vector<int> expected(30, kTop);
  for (int y = kTop + 1; y <= kBottom; ++y) expected.push_back(y);
  expected.insert(expected.end(), 31, kBottom);
  for (int y = kBottom - 1; y >= kTop; --y) expected.push_back(y);
  expected.push_back(kTop);  // the first frame of the next rest at the top
  EXPECT_EQ(left, expected);
  EXPECT_EQ(right, expected);
  EXPECT_EQ(Level1BossState, 4);

  // Spots on and around the top, the lift resting there meanwhile.
  struct Spot {
    int x, y, not_jumping;
    bool opens;
  };
  const Spot kSpots[] = {
      {289, 42, 1, false}, {323, 42, 1, false}, {295, 40, 1, false}, {295, 44, 1, false}, {306, 42, 0, false},
      {290, 41, 1, true},  {295, 43, 1, true},  {322, 42, 1, true},  {306, 42, 1, true},
  };
  for (const Spot& spot : kSpots) {
    Level1BossState = 4;
    EdgeXAbsPos = spot.x;
    EdgeYAbsPos = spot.y;
    NotJumping = spot.not_jumping;
    Level1Part3();
    objecttest::Reap();
    EXPECT_EQ(objecttest::Yof(4014), kTop) << spot.x << "," << spot.y;
    EXPECT_EQ(Level1BossState, spot.opens ? 5 : 4) << spot.x << "," << spot.y << " standing " << spot.not_jumping;
  }

  // The next frame blows the wall: four explosions over it, its 4 x 4 blocks
  // become the opening. (The death's explosions have long burnt out by now.)
  ASSERT_EQ(Level1BossState, 5);
  for (int key = 200; key <= 203; ++key) KillSprite(key);
  objecttest::Reap();
  const objecttest::Change blast = objecttest::Changes([] {
    Level1Part3();
    objecttest::Reap();
  });
  EXPECT_EQ(Level1BossState, 6);
  EXPECT_EQ(blast.created, objecttest::Keys({200, 201, 202, 203}));
  const objecttest::Place kBlasts[] = {{385, 120}, {380, 90}, {390, 110}, {395, 140}};
  for (int key = 200; key <= 203; ++key)
    EXPECT_EQ((objecttest::Place{objecttest::Xof(key), objecttest::Yof(key)}), kBlasts[key - 200]) << key;
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) EXPECT_EQ(MapCell(30 + c, 7 + r), (Cell{2, 16 + 20 * r + c})) << c << "," << r;
}

TEST_F(Part3, SixPagesOfThanksThenTheBonusCount) {
  Level1BossState = 7;
  S(kBossTimeline) = 1;
  std::vector<int> drawn_at;
  int frames = 0;
  while (Level1BossState == 7 && frames < 3000) {
    EdgeYAbsPos = 42;
    const int page = S(kThanksPage);
    JoyFire1 = S(kThanksTimer) == 1 ? 0 : 1;  // fire closes each page
    BlockReplaceCount = 0;                    // the frame draws the queue
    Level1Part3();
    if (S(kThanksPage) != page && S(kThanksPage) > 0) drawn_at.push_back(frames);
    ++frames;
  }
  EXPECT_EQ(drawn_at.size(), 6u);
  EXPECT_EQ(Level1BossState, 8);
  EXPECT_EQ(BonusCountState, 0);  // counting
  EXPECT_EQ(S(kThanksPage), -1);
  // A page shows 5 frames before fire may close it, then 4 frames pass.
  for (std::size_t i = 1; i < drawn_at.size(); ++i) EXPECT_EQ(drawn_at[i] - drawn_at[i - 1], 9);
}

// The hand-over gives MegaBuffer back to the fill after the common data;
// level 2's only blocks there are its map planes.
TEST_F(Part3, TheHandOverStartsLevel2WithLevel1sMemoryGivenBack) {
  const std::int32_t recorded = CommonDataFill;
  ASSERT_GT(recorded, 0);
  EXPECT_GT(MegaFill - recorded, 1000000);  // what level 1 holds
  BonusCountState = -1;
  Level1Part3();
  EXPECT_EQ(LevelNumber, 2);
  EXPECT_EQ(LEVELPART, 1);
  EXPECT_EQ(StartPosition, 0);
  EXPECT_EQ(BonusCountState, 1);
  EXPECT_EQ(MegaFill, recorded + 2 * BlockMap.plane_bytes);
  EXPECT_EQ(EdgeXAbsPos, 155);
  EXPECT_EQ(EdgeYAbsPos, 226);
  for (int i = 0; i < 6; ++i) EXPECT_TRUE(IsHeapBlock(TileSheets[i])) << i;
  EXPECT_EQ(TileSheets[8], nullptr);
  EXPECT_EQ(SpeechBuffer, nullptr);
  for (std::uint8_t* image : ImageSlots) EXPECT_FALSE(InArena(image) && image >= MegaBuffer + recorded);
  for (std::uint8_t* image : ExtraImages) EXPECT_FALSE(InArena(image) && image >= MegaBuffer + recorded);
  std::string dir;
  ASSERT_TRUE(vpc::DosGetCurDir(vpc::DosGetDrive(), &dir));
  EXPECT_EQ(dir, "L2_DTA");
}

// The speech under the thank-you pages stops when the last page is closed
// with fire, and runs on when the page's timer closes it.
using ThanksSpeech = BossRoomTest;

TEST_F(ThanksSpeech, FireOnTheLastPageStopsTheSpeechTheTimerDoesNot) {
  for (const bool fire_on_last : {true, false}) {
    SCOPED_TRACE(fire_on_last);
    SoundCard = 0;  // the channels answer as with a card
    MixChannels[1].sampleId = 200;
    Level1BossState = 7;
    S(kThanksPage) = 0;
    S(kThanksTimer) = 1;
    int frames = 0;
    while (Level1BossState == 7 && frames < 3000) {
      EdgeYAbsPos = 42;
      const bool last = S(kThanksPage) == 6;
      JoyFire1 = S(kThanksTimer) == 1 && (!last || fire_on_last) ? 0 : 1;
      BlockReplaceCount = 0;
      Level1Part3();
      if (!last) {
        EXPECT_EQ(MixChannels[1].sampleId, 200) << frames;
      }
      ++frames;
    }
    ASSERT_EQ(Level1BossState, 8);
    EXPECT_EQ(MixChannels[1].sampleId, fire_on_last ? -1 : 200);
  }
}
}  // namespace
}  // namespace level1test
