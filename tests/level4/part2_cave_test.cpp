// The script of the second part: the falling key, the bolts, the skull
// pairs, the door, the lamp and the genie's pages, and the way back.
#include <gtest/gtest.h>

#include <vector>

#include "engine/extras.h"
#include "objects_fixture.h"
#include "platform/controls.h"

namespace level4test {
namespace {

class Level4CaveTest : public Level4ObjectsFixture {
 protected:
  void SetUp() override {
    Level4ObjectsFixture::SetUp();
    if (IsSkipped()) return;
    LoadLevel4();
    LoadLevel4Part2Images();
    Level4LoadMap("1wald2.inc");
    LEVELPART = 2;
    StartDelay = -2;
    JoyFire1 = 1;
  }
  static void Frame(bool fire = false) {
    JoyFire1 = fire ? 0 : 1;
    Level4Part2Cave();
    Reap();
  }
  static int KeyY() {
    const int p = FindPlacedExtra(15);
    return p < 0 ? -1 : SpriteY[PlacedExtras[p].sprite];
  }
};

// The key is placed when the hero stands on the block (X 339..354, Y 278 or
// above) and falls 39 lines in 13 frames and 4 more in the next 4.
TEST_F(Level4CaveTest, TheKeyFallsFortyThreeLinesInSeventeenFrames) {
  View(338, 274);
  Frame();
  EXPECT_EQ(FindPlacedExtra(15), -1);
  View(340, 279);
  Frame();
  EXPECT_EQ(FindPlacedExtra(15), -1);
  View(340, 274);
  Frame();
  ASSERT_NE(FindPlacedExtra(15), -1);
  EXPECT_EQ(KeyY(), 337);
  View(200, 306);  // it falls on wherever the hero goes
  std::vector<int> ys;
  while (ScriptSlots[119] > 0) {
    Frame();
    ys.push_back(KeyY());
  }
  ASSERT_EQ(ys.size(), 17u);
  EXPECT_EQ(ys[12], 337 + 39);
  EXPECT_EQ(ys.back(), 337 + 43);
}

// Without the key the door stays shut; with it the column opens over six
// frames in the zone and the scissor pair starts.
TEST_F(Level4CaveTest, TheDoorOpensWithTheKeyInSixFrames) {
  View(870, 290);
  for (int f = 0; f < 10; ++f) Frame();
  EXPECT_EQ(ScriptSlots[123], 0);
  EXPECT_EQ(TileAt(100, 24), 44);
  StoreExtra(15);
  ASSERT_EQ(ExtraNotCarried(15), 0);
  std::vector<std::pair<int, int>> cells;
  for (int f = 0; f < 6; ++f) {
    Frame();
    cells.push_back({SheetAt(100, 23 + f / 2) * 1000 + TileAt(100, 23 + f / 2), ScriptSlots[123]});
  }
  EXPECT_EQ(ExtraNotCarried(15), 1);
  EXPECT_EQ(ScriptSlots[123], 6);
  EXPECT_EQ(SheetAt(100, 23) * 1000 + TileAt(100, 23), 1001);
  EXPECT_EQ(SheetAt(100, 24) * 1000 + TileAt(100, 24), 1021);
  EXPECT_EQ(SheetAt(100, 25) * 1000 + TileAt(100, 25), 1041);
  EXPECT_TRUE(Has(1051));  // the scissor pair runs
}

// The skulls hop on SIN80 and show their open mouths from index 46 to 4.
TEST_F(Level4CaveTest, TheSkullPairsHopOnTheTableAndOpenTheirMouths) {
  View(600, 290);
  Frame();
  ASSERT_TRUE(Has(1101));
  EXPECT_EQ(ScriptSlots[653], 11);
  for (int f = 0; f < 60; ++f) {
    const int i = ScriptSlots[653];
    Frame();
    EXPECT_EQ(Y(1101), 363 - Level4TableByte(117, i));
    const int now = ScriptSlots[653];
    if (now == 46) {
      EXPECT_EQ(SpriteImage[FindSprite(1101)], ImageSlots[74]);
    }
    if (now == 4) {
      EXPECT_EQ(SpriteImage[FindSprite(1101)], ImageSlots[72]);
    }
  }
  // Pair A moves right for 192 frames, then left.
  ScriptSlots[120] = 191;
  const int x = X(1101);
  Frame();
  EXPECT_EQ(X(1101), x + 2);
  Frame();
  EXPECT_EQ(X(1101), x);
}

// At the lamp: 1000 points, the lamp drops while the hero is held, the
// genie comes at counter 28 and his three pages turn like the scroll's.
TEST_F(Level4CaveTest, TheLampTheGenieAndHisThreePages) {
  View(1060, 262);
  const int score = Score;
  Frame();
  EXPECT_EQ(Score - score, 1000);
  EXPECT_EQ(ScriptSlots[124], 2);
  ASSERT_TRUE(Has(130));
  const int y = Y(130);
  for (int f = 0; f < 26; ++f) Frame();
  EXPECT_EQ(Y(130), y + 2 * 25 + 1);
  EXPECT_FALSE(Has(131));
  Frame();  // counter 28: the genie
  ASSERT_TRUE(Has(131));
  EXPECT_EQ(ScriptSlots[125], 1);
  // Pages: the first at once, each held at least 5 frames, fire turns it.
  std::vector<int> pages_at;
  int f = 0;
  while (ScriptSlots[126] == 0 && f < 400) {
    const int before = ScriptSlots[129];
    Frame(true);
    ++f;
    if (ScriptSlots[129] != before) pages_at.push_back(f);
  }
  ASSERT_EQ(pages_at.size(), 3u);
  EXPECT_EQ(pages_at[0], 1);
  EXPECT_EQ(pages_at[1] - pages_at[0], 9);
  EXPECT_EQ(pages_at[2] - pages_at[1], 9);
  EXPECT_EQ(ScriptSlots[125], -1);
  // Then he escorts: he keeps 100 units ahead of the hero.
  View(1100, 274);
  const int gx = X(131);
  for (int g = 0; g < 10; ++g) Frame();
  EXPECT_GT(X(131), gx);
}

// Teleporter 75 takes the hero back only with extra 16; back in part 1 the
// lift machine stays off.
TEST_F(Level4CaveTest, TheWayBackNeedsExtraSixteen) {
  View(1790, 290);
  Frame();
  ASSERT_TRUE(Has(75));
  View(X(75) - 70, 290);
  Frame();
  EXPECT_EQ(LEVELPART, 2);
  ASSERT_NE(FindPlacedExtra(16), -1);  // the extras row
  StoreExtra(16);
  ASSERT_EQ(ExtraNotCarried(16), 0);
  StartDelay = -1;
  Frame();
  EXPECT_EQ(StartDelay, 0);
  EXPECT_EQ(LEVELPART, 2);
  StartDelay = -2;
  Frame();
  EXPECT_EQ(LEVELPART, 1);
  EXPECT_EQ(EdgeXAbsPos, 4353);
  EXPECT_EQ(LevelVars[0], 1);
  EXPECT_EQ(ScriptSlots[378], 1);
}

}  // namespace
}  // namespace level4test
