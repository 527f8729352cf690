// The script of the second part: the falling key, the bolts, the skull
// pairs, the door, the lamp and the genie's pages, and the way back.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/extras.h"
#include "kept_state.h"
#include "levels_common/object_watch.h"
#include "objects_fixture.h"
#include "platform/controls.h"
#include "text_box.h"

namespace level4test {
namespace {

using objecttest::Xof;
using objecttest::Yof;

class Level4CaveTest : public Level4CaveFixture {
 protected:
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
  while (S(kCaveKey) > 0) {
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
  EXPECT_EQ(S(kCaveDoor), 0);
  EXPECT_EQ(TileAt(100, 24), 44);
  StoreExtra(15);
  ASSERT_EQ(ExtraNotCarried(15), 0);
  std::vector<std::pair<int, int>> cells;
  for (int f = 0; f < 6; ++f) {
    Frame();
    cells.push_back({SheetAt(100, 23 + f / 2) * 1000 + TileAt(100, 23 + f / 2), S(kCaveDoor)});
  }
  EXPECT_EQ(ExtraNotCarried(15), 1);
  EXPECT_EQ(S(kCaveDoor), 6);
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
  EXPECT_EQ(S(kSkullPairIndexFirst), 11);
  for (int f = 0; f < 60; ++f) {
    const int i = S(kSkullPairIndexFirst);
    Frame();
    EXPECT_EQ(Y(1101), 363 - Level4TableByte(117, i));
    const int now = S(kSkullPairIndexFirst);
    if (now == 46) {
      EXPECT_EQ(SpriteImage[FindSprite(1101)], ImageSlots[74]);
    }
    if (now == 4) {
      EXPECT_EQ(SpriteImage[FindSprite(1101)], ImageSlots[72]);
    }
  }
  // Pair A moves right for 192 frames, then left.
  S(kSkullCounterA) = 191;
  const int x = X(1101);
  Frame();
  EXPECT_EQ(X(1101), x + 2);
  Frame();
  EXPECT_EQ(X(1101), x);
}

// Each pair where it is made, its first hop index and its sideways step:
// pair C never moves sideways and its index is never set, so it hops on
// from whatever it holds. Leaving by an exit band removes the pairs and
// zeroes the sideways counters only; back in the zone pairs A and B start
// their hops afresh while pair C goes on where it stopped.
TEST_F(Level4CaveTest, EachSkullPairStartsAsItsRowSaysAndPairCKeepsItsIndex) {
  struct Pair {
    int key, x, index_slot, first_index, step;
  };
  constexpr int kHeldIndex = 17;
  const Pair pairs[] = {{1101, 546, 653, 10, 2}, {1103, 930, 654, 40, -2}, {1105, 834, 655, kHeldIndex, 0}};
  S(kSkullPairIndexFirst + 2) = kHeldIndex;
  View(600, 290);
  Frame();  // made, then moved and hopped in the same frame
  for (const Pair& p : pairs) {
    SCOPED_TRACE(p.key);
    ASSERT_TRUE(Has(p.key) && Has(p.key + 1));
    EXPECT_EQ(X(p.key), p.x + p.step);
    EXPECT_EQ(X(p.key + 1), X(p.key) + 10);
    EXPECT_EQ(Y(p.key), 363 - Level4TableByte(117, p.first_index));
    EXPECT_EQ(ScriptSlots[p.index_slot], p.first_index + 1);
  }
  for (int f = 0; f < 30; ++f) Frame();
  int index_at_exit[3];
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(pairs[i].key);
    EXPECT_EQ(X(pairs[i].key), pairs[i].x + 31 * pairs[i].step);
    index_at_exit[i] = ScriptSlots[pairs[i].index_slot];
  }
  View(352, 290);  // the western exit band
  Frame();
  for (int key = 1101; key <= 1106; ++key) EXPECT_FALSE(Has(key)) << key;
  EXPECT_EQ(S(kSkullCounterA), 0);
  EXPECT_EQ(S(kSkullCounterB), 0);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(ScriptSlots[pairs[i].index_slot], index_at_exit[i]) << pairs[i].key;
  View(600, 290);
  Frame();
  EXPECT_EQ(S(kSkullPairIndexFirst), 11);
  EXPECT_EQ(S(kSkullPairIndexFirst + 1), 41);
  EXPECT_EQ(S(kSkullPairIndexFirst + 2), index_at_exit[2] + 1);
  EXPECT_EQ(X(1105), 834);
}

// At the lamp: 1000 points, the lamp drops while the hero is held, the
// genie comes at counter 28 and his three pages turn like the scroll's.
TEST_F(Level4CaveTest, TheLampTheGenieAndHisThreePages) {
  View(1060, 262);
  const int score = Score;
  Frame();
  EXPECT_EQ(Score - score, 1000);
  EXPECT_EQ(S(kLampState), 2);
  ASSERT_TRUE(Has(130));
  const int y = Y(130);
  for (int f = 0; f < 26; ++f) Frame();
  EXPECT_EQ(Y(130), y + 2 * 25 + 1);
  EXPECT_FALSE(Has(131));
  Frame();  // counter 28: the genie
  ASSERT_TRUE(Has(131));
  for (int key : {131, 132, 133}) {
    ASSERT_TRUE(Has(key)) << key;
    EXPECT_EQ(SpriteTargetable[FindSprite(key)], 0) << key << ": homing shots do not seek him";
  }
  EXPECT_EQ(S(kGenieMouthSlot), 1);
  // Pages: the first at once, each held at least 5 frames, fire turns it.
  std::vector<int> pages_at;
  int f = 0;
  while (S(kSpeechOver) == 0 && f < 400) {
    const int before = S(kPages);
    Frame(true);
    ++f;
    if (S(kPages) != before) pages_at.push_back(f);
  }
  ASSERT_EQ(pages_at.size(), 3u);
  EXPECT_EQ(pages_at[0], 1);
  EXPECT_EQ(pages_at[1] - pages_at[0], 9);
  EXPECT_EQ(pages_at[2] - pages_at[1], 9);
  EXPECT_EQ(S(kGenieMouthSlot), -1);
  // Then he escorts: he keeps 100 units ahead of the hero.
  View(1100, 274);
  const int gx = X(131);
  for (int g = 0; g < 10; ++g) Frame();
  EXPECT_GT(X(131), gx);
}

// Without fire each page waits for the talk timer's 300 frames, and the
// hero stays held until the last one is gone.
TEST_F(Level4CaveTest, WithoutFireEachPageWaitsThreeHundredFrames) {
  View(1060, 262);
  for (int f = 0; f < 28; ++f) Frame();
  ASSERT_TRUE(Has(131));
  std::vector<int> pages_at;
  int f = 0;
  while (S(kSpeechOver) == 0 && f < 1200) {
    const int before = S(kPages);
    Frame();
    ++f;
    EXPECT_EQ(JoyX, StickRightRest);
    if (S(kPages) != before) pages_at.push_back(f);
  }
  ASSERT_EQ(pages_at.size(), 3u);
  for (int i = 1; i < 3; ++i) {
    EXPECT_GE(pages_at[i] - pages_at[i - 1], 300) << i;
    EXPECT_LE(pages_at[i] - pages_at[i - 1], 310) << i;
  }
  EXPECT_EQ(S(kGenieMouthSlot), -1);
}

// The genie's lines stand 12 lines apart at the box's cell, and a page
// turned by fire starts the talk timer afresh: the next page, left alone,
// stays 4 frames and then its 300 counted frames, and the one after it comes
// 4 blank frames later, 308 frames after it.
TEST_F(Level4CaveTest, APageTurnedByFireLeavesTheNextItsWholeThreeHundredFrames) {
  SpriteViewLive = 1;
  textbox::ColourFirstGlyphs({"Danke Meister ! Nach", "all den langen Jahren", "tut es wieder gut, ein"});
  View(1060, 262);
  for (int f = 0; f < 28; ++f) Frame();
  ASSERT_TRUE(Has(131));
  Frame();
  ASSERT_EQ(S(kPages), 1);
  EXPECT_TRUE(textbox::LinesStandAt(120, 18));
  for (int f = 0; f < 50; ++f) Frame();  // read for a while, then turned by fire
  ASSERT_EQ(S(kPages), 1);
  int f = 0;
  for (Frame(true); S(kPages) == 1 && f < 20; ++f) Frame();
  EXPECT_EQ(f, 4);
  int wait = 0;
  for (; S(kPages) == 2 && wait < 400; ++wait) Frame();
  EXPECT_EQ(wait, 308);
}

// The bolts: on for the first 60 (10, 12) or 70 (11, 66) frames of a
// 120-frame cycle, 250 a frame to a hero they touch, then at their later x.
TEST_F(Level4CaveTest, TheBoltsRunTheirCyclesAndMoveToTheirLaterPlaces) {
  View(200, 306);
  Frame();
  ASSERT_TRUE(Has(10));
  EXPECT_EQ(X(10), 316);
  std::vector<int> on_frames_10, on_frames_11;
  for (int f = 1; f <= 130; ++f) {
    Frame();
    if (Alive(10)) on_frames_10.push_back(S(kCaveBoltCounterFirst));
    if (Alive(11)) on_frames_11.push_back(S(kCaveBoltCounterFirst + 1));
  }
  EXPECT_EQ(on_frames_10.front(), 1);
  EXPECT_EQ(std::count_if(on_frames_10.begin(), on_frames_10.end(), [](int c) { return c < 60; }), 59 + 10);
  EXPECT_EQ(std::count_if(on_frames_11.begin(), on_frames_11.end(), [](int c) { return c < 70; }), 69 + 10);
  EXPECT_EQ(X(10), 376);  // the second cycle at the later x
  EXPECT_EQ(X(12), 316);
  // A touch costs 250 a frame.
  S(kCaveBoltCounterFirst) = 5;
  View(X(10) - 70, 306);
  Energy = 20000;
  Frame();
  EXPECT_EQ(20000 - Energy, 250);
  // Leaving west of 423 takes them away.
  View(421, 290);
  Frame();
  for (int key : {10, 11, 12, 66}) EXPECT_FALSE(Alive(key)) << key;
  EXPECT_EQ(S(kCaveBoltCounterFirst), 0);
}

// While on, a bolt flickers through the four pictures of slot 11 onward, 3
// frames each.
TEST_F(Level4CaveTest, TheBoltsFlickerThroughFourPicturesThreeFramesEach) {
  View(200, 306);
  Frame();  // made
  ASSERT_TRUE(Has(10));
  std::vector<int> order, runs;
  for (int f = 0; f < 27; ++f) {
    Frame();
    int shown = -1;
    for (int slot = 11; slot <= 14; ++slot)
      if (SpriteImage[FindSprite(10)] == ImageSlots[slot]) shown = slot;
    if (order.empty() || order.back() != shown) {
      order.push_back(shown);
      runs.push_back(0);
    }
    ++runs.back();
  }
  ASSERT_GE(order.size(), 9u);
  for (std::size_t i = 1; i < order.size(); ++i) EXPECT_EQ(order[i], 11 + (order[i - 1] - 11 + 1) % 4) << i;
  // Every run but the first and the last (cut by the frames watched) is 3.
  for (std::size_t i = 1; i + 1 < runs.size(); ++i) EXPECT_EQ(runs[i], 3) << i;
}

// Stones roll in 150 units ahead of the hero; the escorting genie blasts a
// stone that comes within 22 units of him: it explodes, his blast shows 20
// frames.
TEST_F(Level4CaveTest, TheGenieBlastsTheRollingStones) {
  View(1300, 274);
  Frame();
  ASSERT_TRUE(Has(129));
  EXPECT_EQ(X(129), 1450 - 2);  // made at X + 150, it rolls in the same frame
  const int x = X(129);
  Frame();
  EXPECT_EQ(X(129), x - 2);
  // A genie after his speech, just east of the stone.
  S(kLampState) = 40;
  S(kGenieMouthSlot) = -1;
  S(kSpeechOver) = 1;
  Sprite(131, X(129) - 21, 306, 32, 32);
  Frame();
  EXPECT_EQ(S(kBlast), 19);
  EXPECT_TRUE(Has(134));
  EXPECT_FALSE(Has(129));
  EXPECT_TRUE(Has(200));  // the stone turned into an explosion
  EXPECT_EQ(SpriteImage[FindSprite(131)], ImageSlots[101]);
  for (int f = 0; f < 19; ++f) Frame();
  EXPECT_EQ(S(kBlast), 0);
  EXPECT_FALSE(Has(134));
  EXPECT_EQ(SpriteImage[FindSprite(131)], ImageSlots[100]);
}

// West of 1000 with the genie off screen he is parked (lamp and genie taken
// away, their places kept); east of 1005 they come back where they were.
TEST_F(Level4CaveTest, TheGenieIsParkedWestAndComesBackEast) {
  S(kLampState) = 40;
  S(kGenieMouthSlot) = -1;
  S(kSpeechOver) = 1;
  Sprite(130, 1166, 352, 32, 32);
  Sprite(131, 1300, 306, 32, 32);
  Sprite(132, 1302, 331, 16, 16);
  Sprite(133, 1310, 331, 16, 16);
  Sprite(134, 1314, 320, 16, 16);
  View(600, 290);  // far west: all of them off screen
  Frame();
  EXPECT_EQ(S(kParked), 1);
  for (int key : {130, 131, 132, 133}) EXPECT_FALSE(Has(key)) << key;
  EXPECT_TRUE(Has(134));  // the blast sprite stays
  EXPECT_EQ(S(kLampX), 1166);
  EXPECT_EQ(S(kGenieX), 1300);
  View(1004, 290);
  Frame();
  EXPECT_EQ(S(kParked), 1);
  View(1006, 290);
  Frame();
  EXPECT_EQ(S(kParked), 0);
  ASSERT_TRUE(Has(131));
  EXPECT_EQ(X(130), 1166);
  EXPECT_EQ(Y(132), 331);
}

// The biter snaps in place, walks toward a hero east of 1578 while it is
// east of 1668, costs 600 a frame at a touch, and its hit cool-down counts
// down; shot down it is not made again.
TEST_F(Level4CaveTest, TheBiterWalksSnapsAndBites) {
  View(1500, 290);
  Frame();
  ASSERT_TRUE(Has(135));
  EXPECT_EQ(X(135), 1768);
  for (int f = 0; f < 6; ++f) Frame();
  EXPECT_EQ(X(135), 1768);  // snaps in place
  View(1600, 290);
  S(kBiterCool) = 15;
  for (int f = 0; f < 6; ++f) Frame();
  EXPECT_LT(X(135), 1768);  // walks, 2 units an animation step
  EXPECT_EQ(S(kBiterCool), 9);
  View(X(135) - 70, 290);
  Energy = 20000;
  Frame();
  EXPECT_EQ(20000 - Energy, 600);
  KillSprite(135);
  Reap();
  S(kBiterDown) = 1;
  Frame();
  EXPECT_FALSE(Has(135));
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
  // The view of part 1 beside its teleporter, scrolled as the teleport sets it.
  EXPECT_EQ(EdgeXAbsPos, 4353);
  EXPECT_GE(EdgeYAbsPos, 146);  // the rest of the frame may let him settle a few lines, the page with him
  EXPECT_LT(EdgeYAbsPos, 160);
  EXPECT_EQ(PageBase - 108 * (EdgeYAbsPos - 146), 16632);
  EXPECT_EQ(HeroAbsX, -247);
  EXPECT_EQ(DisplayOffset, 10591);
  EXPECT_EQ(HorByteOffset, 2116);
  EXPECT_EQ(V(kCaveVisitedVar), 1);
  EXPECT_EQ(S(kBackFromCave), 1);
}

// Behind the opened door the scissor pair waits at x 1060 (A) and 1100 (B).
// A comes on once the hero has passed x 250 and keeps coming after; only
// when A is shot down does B come.
TEST_F(Level4CaveTest, ScissorsAdvanceABeforeBAndLatchMoving) {
  S(kCaveDoor) = 6;
  MaxShots = 5;
  View(200, 300);
  Frame();
  EXPECT_EQ(Xof(1051), 1060);
  EXPECT_EQ(Xof(1052), 1100);
  EXPECT_EQ(Yof(1051), 364);
  View(250, 300);  // not past the trigger yet
  for (int i = 0; i < 3; ++i) Frame();
  EXPECT_EQ(Xof(1051), 1060);
  View(251, 300);
  for (int i = 0; i < 3; ++i) Frame();
  EXPECT_LT(Xof(1051), 1060);
  EXPECT_EQ(Xof(1052), 1100);  // B waits
  View(200, 300);              // stepped back west of the trigger: A keeps coming
  const int x = Xof(1051);
  for (int i = 0; i < 3; ++i) Frame();
  EXPECT_LT(Xof(1051), x);
  // Shot down: A bursts where it is and B starts.
  const int ax = Xof(1051), ay = Yof(1051);
  S(kCaveScissorsHitA) = 6;
  Frame();
  EXPECT_FALSE(Alive(1051));
  ASSERT_TRUE(Alive(219));
  EXPECT_EQ(Xof(219), ax);
  EXPECT_EQ(Yof(219), ay);
  View(251, 300);
  for (int i = 0; i < 3; ++i) Frame();
  EXPECT_LT(Xof(1052), 1100);
  // A is gone for good.
  for (int i = 0; i < 3; ++i) Frame();
  EXPECT_FALSE(Has(1051));
  // B shot down bursts where it is, with its own burst.
  const int bx = Xof(1052), by = Yof(1052);
  S(kCaveScissorsHitB) = 6;
  Frame();
  EXPECT_FALSE(Alive(1052));
  ASSERT_TRUE(Alive(220));
  EXPECT_EQ(Xof(220), bx);
  EXPECT_EQ(Yof(220), by);
  for (int i = 0; i < 3; ++i) Frame();
  EXPECT_FALSE(Has(1051) || Has(1052));  // neither comes back
}

// Coming on, A stops at x 588 and stands there.
TEST_F(Level4CaveTest, ScissorsComeOnAsFarAs588) {
  S(kCaveDoor) = 6;
  View(251, 300);
  EXPECT_LT(objecttest::RunUntil([] { return Xof(1051) == 588; }, 2000, [] { Frame(); }), 2000);
  for (int i = 0; i < 30; ++i) Frame();
  EXPECT_EQ(Xof(1051), 588);
  EXPECT_EQ(Xof(1052), 1100);
}

// A pair of scissors standing 42 units or less right of the view is behind
// the hero: 5000; from 43 to 76 units they snap at him for 15 a frame.
TEST_F(Level4CaveTest, ScissorsAtTheHeroCost5000AndSnapping15) {
  struct Case {
    int d, cost;
  };
  const Case cases[] = {{42, 5000}, {43, 5015}, {57, 5015}, {58, 15}, {76, 15}, {77, 0}};
  S(kCaveDoor) = 6;
  const Kept kept = Keep();
  for (const Case& c : cases) {
    Back(kept);
    View(1060 - c.d, 300);  // the pair made at x 1060 in this frame
    Frame();
    EXPECT_EQ(20000 - Energy, c.cost) << c.d;
  }
}

// The pair's zone starts 6 units inside x 50 and its band is x 50 to 54:
// from 56 on A comes on, at 55 they stand, in the band both go, and they
// start over at their places.
TEST_F(Level4CaveTest, ScissorsGoAtTheWestBandAndComeBackAtTheirPlaces) {
  S(kCaveDoor) = 6;
  View(300, 300);
  for (int i = 0; i < 5; ++i) Frame();
  ASSERT_LT(Xof(1051), 1060);
  View(56, 300);
  int x = Xof(1051);
  for (int i = 0; i < 6; ++i) Frame();
  EXPECT_LT(Xof(1051), x);
  View(55, 300);
  x = Xof(1051);
  for (int i = 0; i < 6; ++i) Frame();
  EXPECT_EQ(Xof(1051), x);
  EXPECT_TRUE(Alive(1051) && Alive(1052));
  View(54, 300);
  Frame();
  EXPECT_FALSE(Has(1051) || Has(1052));
  View(200, 300);
  Frame();
  EXPECT_EQ(Xof(1051), 1060);
  EXPECT_EQ(Xof(1052), 1100);
}

}  // namespace
}  // namespace level4test
