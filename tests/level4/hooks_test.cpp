// Level 4's init hook and its small hooks: collision colours, formation
// picks, the boxes where the hero passes through or may use extra 41, the
// overlays of the draw hooks and the part-3 cannon.
#include "level4_fixture.h"
#include "platform/common_data.h"
#include "platform/random.h"

namespace level4test {
namespace {

TEST_F(Level4Test, InitSetsTheStartViewAndTheCollisionColours) {
  StartPosition = 0;
  InitLevel4();
  EXPECT_EQ(EdgeXAbsPos, 169);
  EXPECT_EQ(EdgeYAbsPos, 162);
  EXPECT_EQ(HeroAbsX, 609);
  EXPECT_EQ(FineX, 3);
  EXPECT_EQ(SolidCount, 2);
  EXPECT_EQ(SolidLow[0], 128);
  EXPECT_EQ(SolidHigh[0], 153);
  EXPECT_EQ(SolidLow[1], 144);
  EXPECT_EQ(SolidHigh[1], 144);
  EXPECT_EQ(SpriteRangeCount, 2);
  EXPECT_EQ(SpriteLow[0], 48);
  EXPECT_EQ(SpriteHigh[0], 120);
  EXPECT_EQ(SpriteLow[1], 194);
  EXPECT_EQ(SpriteHigh[1], 228);
  EXPECT_EQ(ShotOnlyCount, 1);
  EXPECT_EQ(ShotOnlyLow[0], 120);
  EXPECT_EQ(ShotOnlyHigh[0], 127);
  EXPECT_EQ(SwitchFullCount, 0);
  EXPECT_EQ(SwitchActiveCount, 0u);
  EXPECT_EQ(ShotColourMode, 1);
  EXPECT_EQ(HeroShown, 1);
  EXPECT_EQ(LEVELPART, 1);
  EXPECT_EQ(Level4Checkpoint, 0);
}

TEST_F(Level4Test, FormationPicksFollowTheOverrideOrTheGenerator) {
  struct Case {
    int override_value;
    int picks[9];
  } cases[] = {
      {0, {0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {1, {1, 1, 1, 1, 1, 1, 1, 1, 1}},
      {3, {1, 3, 3, 3, 3, 1, 1, 3, 1}},
      {9, {1, 9, 9, 9, 9, 1, 1, 3, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.override_value);
    FormationOverride = c.override_value;
    InitLevel4();
    for (int i = 0; i < 9; ++i) EXPECT_EQ(LevelVars[kLightningFormationVar + i], c.picks[i]) << i;
  }
  // Drawn: with the fixed-random mode every Random(n) gives n / 2.
  FormationOverride = -1;
  FixedRandomMode = 1;
  InitLevel4();
  const int drawn[9] = {1, 2, 2, 2, 2, 1, 1, 2, 1};
  for (int i = 0; i < 9; ++i) EXPECT_EQ(LevelVars[kLightningFormationVar + i], drawn[i]) << i;
  // Drawn from the generator: the same seed gives the same picks, each in range.
  FixedRandomMode = 0;
  const int most[9] = {2, 5, 5, 5, 5, 2, 2, 4, 2};
  int first[9];
  for (int run = 0; run < 2; ++run) {
    SeedRandom(7);
    for (int i = 0; i < 9; ++i) {
      LevelVars[kLightningFormationVar + i] = Random(most[i]);
      if (run == 0) first[i] = LevelVars[kLightningFormationVar + i];
      EXPECT_EQ(LevelVars[kLightningFormationVar + i], first[i]);
      EXPECT_GE(LevelVars[kLightningFormationVar + i], 0);
      EXPECT_LE(LevelVars[kLightningFormationVar + i], most[i]);
    }
  }
}

TEST_F(Level4Test, HeroPassesThroughOnlyInsideTheBoxes) {
  struct Case {
    int part, x, y, free;
  } cases[] = {
      {1, 3500, 262, 0}, {1, 3651, 290, 0}, {1, 3499, 270, 1}, {1, 3652, 270, 1}, {1, 3600, 261, 1},
      {1, 3600, 291, 1}, {1, 3600, 565, 0}, {1, 3600, 594, 0}, {1, 3600, 564, 1}, {1, 3600, 595, 1},
      {2, 3600, 270, 1}, {2, 3600, 580, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.part << " " << c.x << "," << c.y);
    LEVELPART = c.part;
    View(c.x, c.y);
    EXPECT_EQ(Level4HeroFree(), c.free);
  }
  struct Box {
    int x, y, free;
  } part3[] = {{1970, 234, 0}, {2129, 308, 0}, {1969, 250, 1}, {2130, 250, 1}, {2000, 233, 1}, {2000, 309, 1}};
  LEVELPART = 3;
  for (const Box& b : part3) {
    View(b.x, b.y);
    EXPECT_EQ(Level4Part3HeroFree(), b.free) << b.x << "," << b.y;
  }
}

TEST_F(Level4Test, ExtraFortyOneWorksOnlyAtTheLiftSwitch) {
  struct Case {
    int kind, x, y, result;
  } cases[] = {
      {41, 4306, 143, 0}, {41, 4329, 150, 0}, {41, 4305, 146, 1}, {41, 4330, 146, 1},
      {41, 4310, 142, 1}, {41, 4310, 151, 1}, {40, 4310, 146, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.kind << " " << c.x << "," << c.y);
    ScriptSlots[kLiftSwitchSlot] = 0;
    View(c.x, c.y);
    EXPECT_EQ(Level4UseExtra(c.kind), c.result);
    EXPECT_EQ(ScriptSlots[kLiftSwitchSlot], c.result == 0 ? 1 : 0);
    EXPECT_EQ(Level4Part3UseExtra(c.kind), 1);
  }
}

// Draw-hook fixture: images of distinct colours in the slots the hooks draw.
class Level4DrawTest : public Level4Test {
 protected:
  void SetUp() override {
    Level4Test::SetUp();
    if (IsSkipped()) return;
    for (int slot : {10, 115, 97, 98, 99, 57, 74, 76, 76 + 350, 59, 59 + 350, 28, 28 + 350})
      ImageSlots[slot] = rulestest::Image(4, 2, 200 + slot % 50);
    rulestest::FillVideo(0);
  }
  static int PixelAt(int address, int fine_x) { return rulestest::VideoPixel(address, fine_x); }
};

TEST_F(Level4DrawTest, HitFlashShowsOnlyOnTheMarkedSpriteForTenFrames) {
  LEVELPART = 1;
  for (int key : {13, 14, 15}) Sprite(key, 300 + 20 * key, 200);
  ScriptSlots[kHitFlashMarkSlot] = 6;  // key 15
  ScriptSlots[kHitFlashFramesSlot] = 10;
  int flashes = 0;
  for (int frame = 0; frame < 12; ++frame)
    for (int key : {13, 14, 15}) {
      const int before = ScriptSlots[kHitFlashFramesSlot];
      Level4DrawHook(0, key, 20000, 0, 0);
      if (ScriptSlots[kHitFlashFramesSlot] != before) {
        EXPECT_EQ(key, 15);
        ++flashes;
      }
    }
  EXPECT_EQ(flashes, 10);
  EXPECT_EQ(PixelAt(20000 + 1082, 0), 200 + 10);
  // Part 2 flashes with slot 115.
  LEVELPART = 2;
  ScriptSlots[kHitFlashFramesSlot] = 1;
  Level4DrawHook(0, 15, 30000, 1, 0);
  EXPECT_EQ(PixelAt(30000 + 1082, 1), 200 + 115 % 50);
}

TEST_F(Level4DrawTest, GenieMouthFollowsItsCounter) {
  struct Case {
    int counter, slot, next;
  } cases[] = {{1, 97, 2}, {4, 97, 5}, {5, 98, 6}, {9, 98, 10}, {10, 99, 11}, {14, 99, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.counter);
    rulestest::FillVideo(0);
    ScriptSlots[kGenieMouthSlot] = c.counter;
    Level4DrawHook(0, 131, 20000, 2, 0);  // one pixel left: fine x 1
    EXPECT_EQ(PixelAt(20000 + 1190, 1), 200 + c.slot % 50);
    EXPECT_EQ(ScriptSlots[kGenieMouthSlot], c.next);
  }
  rulestest::FillVideo(0);
  ScriptSlots[kGenieMouthSlot] = 3;
  Level4DrawHook(0, 131, 20000, 0, 0);  // from fine x 0 to fine x 3 of the byte before
  EXPECT_EQ(PixelAt(20000 - 1 + 1190, 3), 200 + 97 % 50);
  ScriptSlots[kGenieMouthSlot] = 0;
  Level4DrawHook(0, 131, 20000, 0, 0);
  EXPECT_EQ(ScriptSlots[kGenieMouthSlot], 0);
}

TEST_F(Level4DrawTest, BeetleLegsNeedTheBodyImageAndTheWindow) {
  View(4500, 200);
  const int beetle = Sprite(95, 0, 0);
  SpriteX[beetle] = EdgeXAbsPos + 80;
  SpriteY[beetle] = EdgeYAbsPos + 60;
  ASSERT_EQ(SpriteOffScreen(95), 0);
  SpriteFineX[beetle] = 2;
  struct Case {
    const char* what;
    int edge_x, v;
    bool body, null_body;
    int slot;  // drawn leg slot, -1 none
  } cases[] = {
      {"right legs", 4500, 2, true, false, 76},   {"left legs", 4500, -2, true, false, 59},
      {"no legs", 4500, 0, true, false, -1},      {"exploding", 4500, 2, false, false, -1},
      {"outside the window", 5000, 2, true, false, -1}, {"null body", 4500, 2, true, true, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    rulestest::FillVideo(0);
    EdgeXAbsPos = c.edge_x;
    ScriptSlots[kBeetleStateFirst] = c.v;
    std::uint8_t* saved = ImageSlots[74];
    if (c.null_body) ImageSlots[74] = nullptr;
    SpriteImage[beetle] = c.body ? ImageSlots[74] : ImageSlots[28];
    Level4DrawHook(beetle, 95, 20000, 0, 0);
    ImageSlots[74] = saved;
    const int drawn = PixelAt(20000 + 1404, 2);
    EXPECT_EQ(drawn, c.slot < 0 ? 0 : 200 + c.slot % 50);
    if (c.slot >= 0) {
      EXPECT_EQ(PixelAt(20000 + 1408, 2), 200 + (c.slot + 350) % 50);
    }
  }
}

TEST_F(Level4Test, CannonFiresWhileTheHeroIsNearAndFinishesItsShot) {
  const int kSlot = 140, kKey = 660;
  ImageSlots[10] = rulestest::Image(16, 16, 60);
  const int x = 600, y = 300;
  View(x - 50, y - 100);  // in the box
  Level4CannonShot(x, y, kSlot, kKey);
  ASSERT_GE(FindSprite(kKey), 0);
  EXPECT_EQ(ScriptSlots[kSlot], 1);
  EXPECT_EQ(SpriteX[FindSprite(kKey)], x);
  Level4CannonShot(x, y, kSlot, kKey);
  EXPECT_EQ(SpriteX[FindSprite(kKey)], x - 6);
  // The hero leaves the box: the shot flies on until it is off screen.
  View(x - 300, y - 100);
  int frames = 0;
  while (ScriptSlots[kSlot] > 0 && frames < 500) {
    Level4CannonShot(x, y, kSlot, kKey);
    ++frames;
  }
  EXPECT_EQ(ScriptSlots[kSlot], -5);
  EXPECT_NE(SpriteRemoval[FindSprite(kKey)], -1);
  for (int i = 0; i < 5; ++i) Level4CannonShot(x, y, kSlot, kKey);
  EXPECT_EQ(ScriptSlots[kSlot], 0);
  const int count = SpriteCount;
  Level4CannonShot(x, y, kSlot, kKey);  // idle outside the box
  EXPECT_EQ(ScriptSlots[kSlot], 0);
  EXPECT_EQ(SpriteCount, count);
}

TEST_F(Level4Test, CannonShotHurtsTheHeroItTouches) {
  const int kSlot = 140, kKey = 660;
  ImageSlots[10] = rulestest::Image(16, 16, 60);
  View(500, 200);
  // Inside the box with the shot placed on the hero.
  const int x = 520, y = 300;
  Level4CannonShot(x, y, kSlot, kKey);
  const int i = FindSprite(kKey);
  SpriteX[i] = EdgeXAbsPos / SpeedFactor + 66 - AddVehX;
  SpriteY[i] = EdgeYAbsPos + 90;
  ASSERT_EQ(SpriteMissesHero(kKey), 0);
  Energy = MaxEnergy = 5000;
  ProtectionEnded = AngelAbsent = 1;
  Level4CannonShot(x, y, kSlot, kKey);
  EXPECT_EQ(Energy, 4800);
  EXPECT_EQ(HeroPoseTimer, 0);
  Energy = 900;
  SpriteX[i] = EdgeXAbsPos / SpeedFactor + 66 - AddVehX;
  Level4CannonShot(x, y, kSlot, kKey);
  EXPECT_EQ(Energy, 700);
  EXPECT_EQ(HeroPoseTimer, 5);
}

}  // namespace
}  // namespace level4test
