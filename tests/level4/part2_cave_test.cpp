// The cave of the second part: the falling key and its door, the bolts, the
// skull pairs, the lamp and the genie's pages and escort, the rolling stones,
// the biter, the scissors and the way back to the forest; where each zone's
// object lives (the view one step inside and one step outside each edge);
// and the cells the door writes.
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <ostream>
#include <utility>
#include <vector>

#include "engine/blocks.h"
#include "engine/extras.h"
#include "kept_state.h"
#include "levels_common/object_watch.h"
#include "map_sprite_reads.h"
#include "part2_fixture.h"
#include "platform/controls.h"
#include "text_box.h"
#include "zone_walk.h"

namespace level4test {
namespace {

using objecttest::Xof;
using objecttest::Yof;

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
    if (FirstAlive(10)) on_frames_10.push_back(S(kCaveBoltCounterFirst));
    if (FirstAlive(11)) on_frames_11.push_back(S(kCaveBoltCounterFirst + 1));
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
  for (int key : {10, 11, 12, 66}) EXPECT_FALSE(FirstAlive(key)) << key;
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
  ReapAndClearBlockQueue();
  S(kBiterDown) = 1;
  Frame();
  EXPECT_FALSE(Has(135));
}

// The biter counts a shot only once its cool-down of 15 cave frames is over
// (shots in between pass it by); the sixth counted hit turns it into a burst
// (key 201) where it stands, and it is not made again.
TEST_F(Level4CaveTest, TheBiterBurstsAtItsSixthCountedHit) {
  View(1500, 290);
  Frame();
  ASSERT_TRUE(FirstAlive(135));
  for (int hit = 1; hit <= 6; ++hit) {
    SCOPED_TRACE(hit);
    for (int f = 1; hit > 1 && f <= 15; ++f) {
      Frame();
      if (f < 15) {
        EXPECT_FALSE(ShotUsed(Level4ShotHitSprite, 135)) << f;
      }
    }
    const objecttest::Place last = At(135);
    EXPECT_TRUE(ShotUsed(Level4ShotHitSprite, 135));
    EXPECT_EQ(FirstAlive(135), hit < 6);
    if (hit == 6) {
      EXPECT_EQ(At(201), last);
    }
  }
  for (int f = 0; f < 20; ++f) Frame();
  EXPECT_FALSE(FirstAlive(135));
}

// Shot through the shot hook in their upper half, the scissors behind the
// opened door each burst at their sixth shot, A first (its burst 219), then
// B, which comes once A is down (its burst 220).
void CaveFrame() { Level4CaveTest::Frame(); }
TEST_F(Level4CaveTest, ScissorsBurstEachAtItsSixthShot) {
  S(kCaveDoor) = 6;
  MaxShots = 5;
  View(200, 300);
  Frame();
  for (const auto& [key, burst] : {std::pair{1051, 219}, std::pair{1052, 220}}) {
    SCOPED_TRACE(key);
    EXPECT_EQ(ShotsToBurst(Level4ShotHitSprite, key, CaveFrame, 10), 6);
    EXPECT_TRUE(FirstAlive(burst));
  }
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
  EXPECT_FALSE(FirstAlive(1051));
  ASSERT_TRUE(FirstAlive(219));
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
  EXPECT_FALSE(FirstAlive(1052));
  ASSERT_TRUE(FirstAlive(220));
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
  EXPECT_TRUE(FirstAlive(1051) && FirstAlive(1052));
  View(54, 300);
  Frame();
  EXPECT_FALSE(Has(1051) || Has(1052));
  View(200, 300);
  Frame();
  EXPECT_EQ(Xof(1051), 1060);
  EXPECT_EQ(Xof(1052), 1100);
}

using objecttest::Alive;
using objecttest::Xof;

// `frames` frames of the cave's script with the view at (x, y).
void RunAt(int x, int y, int frames) {
  for (int f = 0; f < frames; ++f) {
    EdgeXAbsPos = x;
    EdgeYAbsPos = y;
    Level4Part2Cave();
    ReapAndClearBlockQueue();
  }
}

bool AllAlive(std::initializer_list<int> keys) {
  for (int k : keys)
    if (!Alive(k)) return false;
  return true;
}
bool NoneAlive(std::initializer_list<int> keys) {
  for (int k : keys)
    if (Alive(k)) return false;
  return true;
}

struct Step {
  int x, y;
  bool seen;
};

struct ZoneEdges {
  const char* zone;
  void (*prepare)();  // what the zone needs before the edge's frames
  int frames;         // frames at the edge's view
  bool (*seen)();     // the zone's object made / at work
  std::vector<Step> steps;
};

void Nothing() {}
void Bolts() { RunAt(300, 306, 2); }
void Skulls() { RunAt(600, 306, 2); }
void KeyCarried() {
  ReplaceBlock(100, 23, 0, 0);
  StoreExtra(15);
}
void Parked() {
  S(kLampState) = 40;
  S(kGenieMouthSlot) = -1;
  S(kSpeechOver) = 1;
  S(kParked) = 1;
  S(kLampX) = 1166;
  S(kLampY) = 352;
  S(kGenieX) = 1300;
  S(kGenieY) = 306;
}
int biter_x = 0;
void BiterMade() {
  RunAt(1500, 290, 1);
  biter_x = Xof(135);
}

const ZoneEdges kZones[] = {
    {"key falls from x 339..354 at line 278 or above",
     Nothing,
     1,
     [] { return FindPlacedExtra(15) >= 0; },
     {{339, 274, true}, {338, 274, false}, {354, 274, true}, {355, 274, false}, {345, 278, true}, {345, 279, false}}},
    {"bolts west of 420",
     Nothing,
     1,
     [] {
       return AllAlive({10, 11, 12, 66});
     },
     {{419, 306, true}, {420, 306, false}}},
    {"bolts taken away at 420..422",
     Bolts,
     1,
     [] {
       return NoneAlive({10, 11, 12, 66});
     },
     {{420, 306, true}, {422, 306, true}, {419, 306, false}, {423, 306, false}}},
    {"skull pairs 356..974",
     Nothing,
     1,
     [] {
       return AllAlive({1101, 1102, 1103, 1104, 1105, 1106});
     },
     {{356, 306, true}, {355, 306, false}, {974, 306, true}, {975, 306, false}}},
    {"skull pairs taken away at 350..354 and 976..978",
     Skulls,
     1,
     [] {
       return NoneAlive({1101, 1102, 1103, 1104, 1105, 1106});
     },
     {{350, 306, true},
      {354, 306, true},
      {349, 306, false},
      {355, 306, false},
      {976, 306, true},
      {978, 306, true},
      {975, 306, false},
      {979, 306, false}}},
    {"door opens with the key at 862..919",
     KeyCarried,
     1,
     [] {
       const int at = 22 * BlockMap.width + 99;  // column 100, row 23
       return BlockMap.sheet_plane[at] == 1 && BlockMap.tile_plane[at] == 1;
     },
     {{862, 306, true}, {861, 306, false}, {919, 306, true}, {920, 306, false}}},
    {"stone rolls in at 1251..1493",
     Nothing,
     1,
     [] { return Alive(129); },
     {{1251, 274, true}, {1250, 274, false}, {1493, 274, true}, {1494, 274, false}}},
    {"lamp found at 1049..1074, lines 260..263",
     Nothing,
     1,
     [] { return S(kLampState) > 0 && Score == 1000; },
     {{1049, 261, true},
      {1048, 261, false},
      {1074, 261, true},
      {1075, 261, false},
      {1060, 260, true},
      {1060, 259, false},
      {1060, 263, true},
      {1060, 264, false}}},
    {"parked lamp and genie back east of 1005",
     Parked,
     1,
     [] {
       return AllAlive({130, 131, 132, 133}) && Xof(130) == 1166 && Xof(131) == 1300;
     },
     {{1006, 290, true}, {1005, 290, false}}},
    {"teleporter and biter east of 1380 below line 200",
     Nothing,
     1,
     [] {
       return AllAlive({75, 135});
     },
     {{1381, 290, true}, {1380, 290, false}, {1500, 201, true}, {1500, 200, false}}},
    {"biter walks at a hero east of 1578 below line 240",
     BiterMade,
     6,
     [] { return Xof(135) < biter_x; },
     {{1579, 290, true}, {1578, 290, false}, {1600, 241, true}, {1600, 240, false}}},
};

TEST_F(Level4CaveTest, EachZoneWorksOneStepInsideItsEdgesAndNotOneStepOutside) {
  const Kept kept = Keep();
  for (const ZoneEdges& z : kZones) {
    for (const Step& s : z.steps) {
      SCOPED_TRACE(testing::Message() << z.zone << " at " << s.x << ", " << s.y);
      Back(kept);
      PlacedExtraCount = 0;
      Score = 0;
      z.prepare();
      RunAt(s.x, s.y, z.frames);
      EXPECT_EQ(z.seen(), s.seen);
    }
  }
}

using objecttest::Alive;
using objecttest::Place;
using objecttest::RunUntil;
using objecttest::Xof;
using objecttest::XTrack;
using objecttest::Yof;

constexpr int kSinMinus5 = 116;  // the genie's hover table

// The lamp comes at (1166, 302), the genie at (1160, 316) with his tail at
// (1162, 341) and (1170, 341); after his speech he rises a line, hovers on
// his table and follows the hero 2 pixels a frame while he is less than 100
// ahead; at x 1668 he bursts and his tail goes with him.
void GenieComesOutOfTheLampAndLeadsTheWay() {
  Invincible = 1;
  ViewAt(1060, 262);
  CaveFrame();
  EXPECT_EQ(PlaceOf(130), (Place{1166, 302}));
  EXPECT_EQ(RunUntil([] { return Alive(131); }, 40, CaveFrame), 27);
  EXPECT_EQ(PlaceOf(131), (Place{1160, 316}));
  EXPECT_EQ(PlaceOf(132), (Place{1162, 341}));
  EXPECT_EQ(PlaceOf(133), (Place{1170, 341}));
  RunUntil([] { return S(kSpeechOver) == 1; }, 100, [] { Level4CaveTest::Frame(true); });
  ASSERT_EQ(S(kSpeechOver), 1);
  // In the frame the speech ends he and his tail rise a line, once.
  EXPECT_EQ(Yof(131), 315);
  EXPECT_EQ(Yof(132), 340);
  EXPECT_EQ(Yof(133), 340);
  ViewAt(1100, 274);
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    const int dy = Level4TableByte(kSinMinus5, i);
    EXPECT_EQ(objecttest::PixelSteps(131, 1, CaveFrame), (std::vector<int>{2}));
    EXPECT_EQ(Yof(131), 306 + dy);
    EXPECT_EQ(Yof(132), 331 + dy);
    EXPECT_EQ(Yof(133), 331 + dy);
    EXPECT_EQ(Xof(132) * 2 + SpriteFineX[FindSprite(132)] - (Xof(131) * 2 + SpriteFineX[FindSprite(131)]), 4);
  }
  // 100 ahead of the hero he waits; 99 ahead he goes on.
  ViewAt(Xof(131) - 100, 274);
  EXPECT_EQ(objecttest::PixelSteps(131, 3, CaveFrame), (std::vector<int>{0, 0, 0}));
  ViewAt(Xof(131) - 99, 274);
  EXPECT_EQ(objecttest::PixelSteps(131, 2, CaveFrame), (std::vector<int>{2, 2}));
  // At 1668 he bursts where he is.
  const int e = FindSprite(131);
  SpriteX[e] = 1666;
  SpriteFineX[e] = 0;
  ViewAt(1600, 274);
  CaveFrame();
  CaveFrame();
  ASSERT_TRUE(Alive(131));
  EXPECT_EQ(objecttest::PixelX(131), 2 * 1668);
  const int y = Yof(131);
  CaveFrame();
  EXPECT_FALSE(Alive(131));
  EXPECT_FALSE(Alive(132));
  EXPECT_FALSE(Alive(133));
  ASSERT_TRUE(Alive(200));
  EXPECT_EQ(PlaceOf(200), (Place{1668, y}));
  EXPECT_TRUE(objecttest::Exploding(200));
  CaveFrame();
  EXPECT_FALSE(Alive(131)) << "gone for good";
}

// The biter is made at (1768, 364); it walks west 2 units every third frame
// while the hero is east of 1578 (and lower than line 240) and it is east of
// 1668, and snaps in place otherwise.
void BiterWalksWestWhileTheHeroComesAndStopsAt1668() {
  Invincible = 1;
  ViewAt(1578, 290);
  CaveFrame();
  ASSERT_TRUE(Alive(135));
  EXPECT_EQ(PlaceOf(135), (Place{1768, 364}));
  EXPECT_EQ(XTrack(135, 6, CaveFrame), (std::vector<int>(6, 1768))) << "the hero at 1578";
  ViewAt(1579, 290);
  EXPECT_EQ(XTrack(135, 6, CaveFrame), (std::vector<int>{1768, 1768, 1766, 1766, 1766, 1764}));
  ViewAt(1579, 240);
  EXPECT_EQ(XTrack(135, 6, CaveFrame), (std::vector<int>(6, 1764))) << "the view at line 240";
  ViewAt(1579, 241);
  EXPECT_EQ(RunUntil([] { return Xof(135) <= 1668; }, 400, CaveFrame), 144);
  EXPECT_EQ(XTrack(135, 6, CaveFrame), (std::vector<int>(6, 1668)));
  EXPECT_EQ(Yof(135), 364);
}

// With the key carried at the door, column 100 (rows 23..25) opens from the
// top: the frame the door starts, its third frame and its fifth.
void CaveDoorOpensItsColumnFromTheTop() {
  Level4Test::View(870, 290);
  Level4CaveTest::Frame();
  StoreExtra(15);
  const std::vector<Cell> top = {{1, 1}, {0, 24}, {0, 44}};
  const std::vector<Cell> middle = {{1, 1}, {1, 21}, {0, 24}};
  const std::vector<Cell> open = {{1, 1}, {1, 21}, {1, 41}};
  const std::vector<Cell> want[6] = {top, top, middle, middle, open, open};
  for (int f = 0; f < 6; ++f) {
    Level4CaveTest::Frame();
    EXPECT_EQ(Column(100, 23, 25), want[f]) << "frame " << f + 1;
  }
}

// The scissors' zone behind the open door (x 50..1500, lines 100..600), as
// the cave's script makes their call.
const ZoneWalk kScissors = {50, 1500, 100, 600, 1000, 300, {1051, 1052}, CaveFrame, [] { S(kCaveDoor) = 6; }};

const objecttest::ObjectRow kRows[] = {
    {"scissors_go_in_the_bands_of_their_zone_and_come_back_inside", [] { WalkZoneEdges(kScissors); }},
    {"genie_comes_from_the_lamp_at_his_places_leads_2_pixels_a_frame_and_bursts_at_1668",
     GenieComesOutOfTheLampAndLeadsTheWay},
    {"biter_walks_west_2_units_every_3rd_frame_while_the_hero_is_east_of_1578_and_stops_at_1668",
     BiterWalksWestWhileTheHeroComesAndStopsAt1668},
    {"cave_door_opens_column_100_from_the_top_in_its_1st_3rd_and_5th_frames", CaveDoorOpensItsColumnFromTheTop},
};

class Level4Part2Rows : public Level4CaveTest, public ::testing::WithParamInterface<objecttest::ObjectRow> {};

TEST_P(Level4Part2Rows, DoesWhatThePlayerSees) { GetParam().check(); }
INSTANTIATE_TEST_SUITE_P(Routines, Level4Part2Rows, ::testing::ValuesIn(kRows), objecttest::RowName);

}  // namespace
}  // namespace level4test
