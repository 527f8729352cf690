// Level 2 part 2's helicopters: volleys, crashes, the first pair's clamp and
// its diving pattern, the second pair's hovering, the extras that pop out,
// and what each pair costs the hero.
#include <vector>

#include "part2_fixture.h"

namespace level2test {
namespace {

void Heli(int key, int x, int y) {
  for (int k = 0; k < 3; ++k) CreateSprite(ImageSlots[81], nullptr, key + k, 32, 32, x + 16 * k, y, 1);
}

TEST_F(Part2, AVolleyIsThreeShotsAndWaitsForTheLastToLeave) {
  HeroAt(0, 0);
  EdgeXAbsPos = 1000;
  Heli(5511, 1200, 280);
  std::vector<int> created;
  for (int f = 1; f <= 20; ++f) {
    HeliShot();
    for (int k = 0; k < 3; ++k)
      if (FindSprite(5523 + k) >= 0 && SpriteX[FindSprite(5523 + k)] == 1198) created.push_back(f);
  }
  EXPECT_EQ(created, (std::vector<int>{12, 15, 18}));
  EXPECT_EQ(SpriteY[FindSprite(5523)], 280 + 25);
  EXPECT_EQ(SpriteY[FindSprite(5525)], 280 + 21);
  // While a shot stays, the counter runs on; once all are gone it restarts.
  for (int f = 0; f < 30; ++f) HeliShot();
  EXPECT_GT(S(kHeliAShooting), 20);
  ResetSpriteTable();
  Heli(5511, 1200, 280);
  HeliShot();
  EXPECT_EQ(S(kHeliAShooting), 0);
  // A volley due from a helicopter that is gone fires nothing.
  ResetSpriteTable();
  S(kHeliAShooting) = 11;
  HeliShot();
  EXPECT_LT(FindSprite(5523), 0);
}

TEST_F(Part2, AShotDownHelicopterFallsToItsLineAndExplodes) {
  HeroAt(0, 0);
  Heli(5511, 1100, 300);
  S(kHeliAHits) = 20;
  int frames = 0;
  while (S(kHeliADown) != 1 && frames < 100) {
    HeliCrash();
    ++frames;
    if (S(kHeliADown) == -1) {
      ASSERT_LE(SpriteY[FindSprite(5511)], 352 + 3);
    }
  }
  EXPECT_EQ(frames, 14);  // 13 falls of 4 lines from 300, then the explosions
  for (int b = 203; b <= 207; ++b) EXPECT_GE(FindSprite(b), 0);
  EXPECT_GE(SpriteRemoval[FindSprite(5511)], 0);
}

TEST_F(Part2, TheFirstPairCannotPass1134) {
  V(kPickHeliMode) = 1;
  Heli(5511, 1130, 280);
  SpriteFineX[FindSprite(5511)] = 1;
  S(kHeliPathFrame) = 1200;
  MoveSpriteTrio(5511, 20, 0);  // to 1140 and a pixel
  ASSERT_EQ(SpriteX[FindSprite(5511)], 1140);
  Level2HeliClamp();
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(SpriteX[FindSprite(5511 + k)], 1134 + 16 * k) << k;
    EXPECT_EQ(SpriteFineX[FindSprite(5511 + k)], 0) << k;
  }
  EXPECT_EQ(S(kHeliPathFrame), 152);  // the table path starts again
  // Standing on the bound is not beyond it: the path runs on.
  S(kHeliPathFrame) = 1200;
  Level2HeliClamp();
  EXPECT_EQ(SpriteX[FindSprite(5511)], 1134);
  EXPECT_EQ(S(kHeliPathFrame), 1200);
}

TEST_F(Part2, TrioMovesOnlyWhole) {
  Heli(5511, 100, 50);
  MoveSpriteTrio(5511, -3, 2);
  const int i = FindSprite(5511);
  EXPECT_EQ(2 * SpriteX[i] + SpriteFineX[i], 197);
  EXPECT_EQ(SpriteY[FindSprite(5513)], 52);
  KillSprite(5512);
  RemoveSpriteAt(FindSprite(5512));
  MoveSpriteTrio(5511, 4, 4);
  EXPECT_EQ(SpriteY[FindSprite(5511)], 52);
}

TEST_F(Part2, TheSecondPairHoversCrossing) {
  HeroAt(2900, 700);
  SpriteViewLive = 0;
  Level2CreateSecondHelis();
  int c_low = 9999, c_high = 0, d_low = 9999, d_high = 0;
  bool crossed = false;
  for (int f = 0; f < 200; ++f) {
    Level2SecondHeliFight();
    const int yc = SpriteY[FindSprite(5610)], yd = SpriteY[FindSprite(5613)];
    c_low = std::min(c_low, yc);
    c_high = std::max(c_high, yc);
    d_low = std::min(d_low, yd);
    d_high = std::max(d_high, yd);
    if (yc > yd) crossed = true;
  }
  EXPECT_TRUE(crossed);
  EXPECT_LE(c_low, 722);
  EXPECT_GE(c_high, 859);
  EXPECT_LE(d_low, 722);
  EXPECT_GE(d_high, 859);
}

TEST_F(Part2, AnExtraPopsOutJumpsAndRestsOnTheFloor) {
  constexpr Slot kPop = kPopOutSecondFirst, kEarlyPop = kPopOutSecondFirst + 1;
  HeroAt(0, 0);
  Heli(5610, 2900, 780);
  S(kPop) = 0;
  ExtraPopOut(4, 5610, 880, kPop);
  const int p = FindPlacedExtra(4);
  ASSERT_GE(p, 0);
  const int e = PlacedExtras[p].sprite;
  EXPECT_EQ(SpriteY[e], 783);
  int top = 783, frames = 0;
  while (S(kPop) > 0 && frames < 500) {
    ExtraPopOut(4, 5610, 880, kPop);
    top = std::min(top, SpriteY[e]);
    ++frames;
  }
  EXPECT_EQ(S(kPop), -1);
  EXPECT_EQ(SpriteY[e], 880);
  EXPECT_EQ(top, 783 - 4 * 4 - 3 * 4 - 2 * 4 - 2);
  // Taken early (the level's list emptied): the pop-out ends.
  S(kEarlyPop) = 0;
  ExtraPopOut(5, 5610, 880, kEarlyPop);
  ASSERT_GE(FindPlacedExtra(5), 0);
  PlacedExtraCount = 0;
  ExtraPopOut(5, 5610, 880, kEarlyPop);
  EXPECT_EQ(S(kEarlyPop), -1);
}

using namespace objecttest;
using namespace part2;
using namespace rows;

// Five bursts of a crashed helicopter at x, around the line.
void ExpectBursts(std::initializer_list<int> keys, int x, int line) {
  const int at[5][2] = {{8, 0}, {16, 2}, {20, -4}, {16, 6}, {20, 10}};
  int n = 0;
  for (int key : keys) {
    EXPECT_EQ(Xof(key), x + at[n][0]) << key;
    EXPECT_EQ(Yof(key), line + at[n][1]) << key;
    ++n;
  }
}

// ---- the part 2 table ----

const ObjectRow kHelicopters[] = {
    {"first_pair_keeps_pace_with_the_view_then_parts_and_sweeps_right",
     [] {
       V(kPickHeliMode) = 1;
       EdgeXAbsPos = 900;
       HeroFarBelow();
       Level2HeliPathMode();
       EXPECT_EQ(PixelX(5511), 2 * (900 + 146) - 2) << "made ahead of the view, one step flown";
       EXPECT_EQ(Xof(5512) - Xof(5511), 16);
       EXPECT_EQ(Yof(5511), 268);
       EXPECT_EQ(Yof(5514), 297);
       EXPECT_EQ(PixelSteps(5511, 3, Level2HeliPathMode), Repeat(0, 3)) << "with the scroll";
       RunUntil([] { return S(kHeliPathFrame) == 69; }, 100, Level2HeliPathMode);
       EXPECT_EQ(YTrack(5511, 3, Level2HeliPathMode), (Ints{267, 266, 265})) << "A climbs";
       EXPECT_EQ(YTrack(5514, 2, Level2HeliPathMode), (Ints{301, 302})) << "B sinks";
       RunUntil([] { return S(kHeliPathFrame) == 117; }, 100, Level2HeliPathMode);
       EXPECT_EQ(Yof(5511), 268 - 48);
       EXPECT_EQ(Yof(5514), 297 + 48);
       EXPECT_EQ(PixelSteps(5511, 2, Level2HeliPathMode), Repeat(4, 2)) << "ahead of the scroll";
     }},
    {"first_pair_follows_its_table_path_mirrored_then_chases_back_into_place",
     [] {
       // Path tables that change every step: heights and x offsets.
       auto table = [](int slot, int (*value)(int)) {
         std::uint8_t* bytes = HeapBlockAlloc(200);
         for (int i = 0; i < 200; ++i) bytes[i] = std::uint8_t(std::int8_t(value(i)));
         ImageSlots[slot] = bytes;
       };
       auto height = [](int i) { return i % 9 - 4; };
       auto offset = [](int i) { return 3 * (i % 11) - 15; };
       table(198, height);
       table(199, offset);
       V(kPickHeliMode) = 1;
       EdgeXAbsPos = 900;
       HeroFarBelow();
       RunUntil([] { return S(kHeliPathFrame) == 153; }, 200, Level2HeliPathMode);
       EXPECT_EQ(Yof(5511), 268 - 48);
       const int ax = PixelX(5511), bx = PixelX(5514), base = 268 - 48 + 56;
       // Each frame the pair goes 2 pixels with the scroll, and the table
       // places A above the base line and B mirrored below it.
       for (int n = 1; n <= 210; ++n) {
         Level2HeliPathMode();
         const int i = (n - 1) % 200;
         ASSERT_EQ(Yof(5511), base - height(i)) << n;
         ASSERT_EQ(Yof(5514), base + height(i) + 14) << n;
         ASSERT_EQ(Yof(5513), Yof(5511)) << n;
         ASSERT_EQ(PixelX(5511), ax + 2 * n + offset(i)) << n;
         ASSERT_EQ(PixelX(5514), bx + 2 * n - offset(i)) << n;
       }
       // The chase: each comes back to 130 right of the view, then A drops
       // to line 268 and B climbs to 297, and the pattern starts again.
       S(kHeliPathFrame) = 1153;
       for (int k = 0; k < 3; ++k) {
         SpriteX[FindSprite(5511 + k)] = 900 + 120 + 16 * k;
         SpriteFineX[FindSprite(5511 + k)] = 0;
         SpriteY[FindSprite(5511 + k)] = 250;
         SpriteX[FindSprite(5514 + k)] = 900 + 120 + 16 * k;
         SpriteFineX[FindSprite(5514 + k)] = 0;
         SpriteY[FindSprite(5514 + k)] = 320;
       }
       EXPECT_EQ(PixelSteps(5511, 5, Level2HeliPathMode), Repeat(4, 5)) << "2 ahead of the scroll";
       RunUntil([] { return Xof(5511) >= 900 + 130; }, 20, Level2HeliPathMode);
       EXPECT_EQ(YTrack(5511, 3, Level2HeliPathMode), (Ints{252, 254, 256}));
       EXPECT_EQ(Yof(5514), 314) << "B climbing meanwhile";
       RunUntil([] { return S(kHeliPathFrame) == 0; }, 40, Level2HeliPathMode);
       EXPECT_EQ(Yof(5511), 268);
       EXPECT_EQ(Yof(5514), 296);
     }},
    {"helicopter_volley_shots_fly_4_pixels_left_and_cost_140",
     [] {
       EdgeXAbsPos = 1100;  // the volley on the screen, below the hero
       EdgeYAbsPos = 350;
       for (int k = 0; k < 3; ++k) PutSprite(5511 + k, 1200 + 16 * k, 280, 32, 32);
       RunUntil([] { return Alive(5523); }, 20, HeliShot);
       EXPECT_EQ(Xof(5523), 1200 - 2);
       EXPECT_EQ(Yof(5523), 280 + 25);
       EXPECT_EQ(PixelSteps(5523, 2, HeliShot), Repeat(-4, 2));
       HeroOver(5523);
       EXPECT_EQ(EnergyLost(HeliShot), 140);
     }},
    {"the_first_pair_fires_in_the_dive_mode_only_when_its_turn_has_come",
     [] {
       // In the path mode both fire all the time; in the dive mode each only
       // while its firing count has been started.
       struct Case {
         int mode, a_firing, b_firing;
         bool a_fires, b_fires;
       } cases[] = {{0, 0, 0, false, false}, {0, 1, 0, true, false}, {0, 0, 1, false, true}, {1, 0, 0, true, true}};
       for (const Case& c : cases) {
         SCOPED_TRACE(testing::Message() << c.mode << c.a_firing << c.b_firing);
         ResetSpriteTable();
         V(kPickHeliMode) = c.mode;
         S(kHeliAShooting) = c.a_firing;
         S(kHeliBShooting) = c.b_firing;
         EdgeXAbsPos = 960;  // the pair on the screen, short of where it is blown up
         EdgeYAbsPos = 350;
         for (int k = 0; k < 3; ++k) {
           PutSprite(5511 + k, 1040 + 16 * k, 268, 32, 32);
           PutSprite(5514 + k, 1040 + 16 * k, 297, 32, 32);
         }
         for (int n = 0; n < 20; ++n) Level2HeliUpkeep();
         EXPECT_EQ(Alive(5523), c.a_fires);
         EXPECT_EQ(Alive(5526), c.b_fires);
       }
     }},
    {"every_helicopter_fires_its_volley_of_three_from_its_left_side",
     [] {
       struct Gun {
         const char* who;
         void (*fire)();
         int source, first_shot;
         Slot firing;
       } guns[] = {{"B", HeliShotB, 5514, 5526, kHeliBShooting},
                   {"C", HeliShotC, 5610, 5523, kHeliCShooting},
                   {"D", HeliShotD, 5613, 5526, kHeliDShooting}};
       const int kOffsets[3] = {25, 23, 21}, kFrames[3] = {12, 15, 18};
       for (const Gun& g : guns) {
         SCOPED_TRACE(g.who);
         ResetSpriteTable();
         S(g.firing) = 0;
         const int x = g.source < 5600 ? 1200 : 2914;
         EdgeXAbsPos = x - 100;  // the volley on the screen, below the hero
         EdgeYAbsPos = 350;
         for (int k = 0; k < 3; ++k) PutSprite(g.source + k, x + 16 * k, 280, 32, 32);
         for (int k = 0; k < 3; ++k) {
           const int shot = g.first_shot + k;
           RunUntil([shot] { return Alive(shot); }, 20, g.fire);
           EXPECT_EQ(S(g.firing), kFrames[k]) << shot;
           EXPECT_EQ((objecttest::Place{Xof(shot), Yof(shot)}), (objecttest::Place{x - 2, 280 + kOffsets[k]}));
         }
         EXPECT_EQ(PixelSteps(g.first_shot, 2, g.fire), Repeat(-4, 2));
         HeroOver(g.first_shot);
         EXPECT_EQ(EnergyLost(g.fire), 140);
       }
     }},
    {"second_pairs_shots_vanish_once_both_are_down_before_the_end_fight",
     [] {
       struct Case {
         int c_down, d_down, end_fight;
         bool cleared;
       } cases[] = {{1, 1, 0, true}, {1, 0, 0, false}, {0, 1, 0, false}, {1, 1, 1, false}};
       HeroFarBelow();
       for (const Case& c : cases) {
         SCOPED_TRACE(testing::Message() << c.c_down << c.d_down << c.end_fight);
         ResetSpriteTable();
         for (int k = 5523; k <= 5528; ++k) PutSprite(k, 3000 + 10 * (k - 5523), 800);
         S(kHeliCDown) = c.c_down;
         S(kHeliDDown) = c.d_down;
         S(kEndFight) = c.end_fight;
         const Change gone = Changes(Level2ClearSecondFightShots);
         EXPECT_EQ(gone.removed, c.cleared ? Keys({5523, 5524, 5525, 5526, 5527, 5528}) : Keys({}));
       }
     }},
    {"the_second_fight_ends_only_once_both_are_down_and_their_shots_are_gone",
     [] {
       // While a shot of theirs still flies the fight runs on (the shot
       // keeps going left); the frame after the last has left it is over.
       HeroFarBelow();
       EdgeXAbsPos = 2900;
       S(kHeliCDown) = 1;
       S(kHeliDDown) = 1;
       PutSprite(5524, 3000, 800);
       EXPECT_EQ(PixelSteps(5524, 2, Level2SecondHeliFight), Repeat(-4, 2));
       EXPECT_EQ(S(kHelisCDDone), 0);
       RemoveSpriteAt(FindSprite(5524));
       Level2SecondHeliFight();
       EXPECT_NE(S(kHelisCDDone), 0);
     }},
    {"first_pair_costs_1000_and_explodes_at_the_routes_end",
     [] {
       for (int k = 0; k < 3; ++k) PutSprite(5511 + k, 1100 + 16 * k, 280, 32, 32);
       HeroOver(5511);
       EXPECT_EQ(EnergyLost(Level2HeliUpkeep), 1000);
       EdgeXAbsPos = 1063;
       HeroFarBelow();
       const Change c = Changes(Level2HeliUpkeep);
       EXPECT_EQ(c.created, Keys({214, 215, 216}));
       EXPECT_EQ(c.removed, Keys({5511, 5512, 5513}));
       EXPECT_EQ(S(kHeliADown), 1);
     }},
    {"second_pair_costs_1000_and_explodes_past_3500",
     [] {
       SpriteViewLive = 0;  // the pair not carried along with the view
       EdgeXAbsPos = 2900;
       auto pair = [](int c_y, int d_y) {
         ResetSpriteTable();
         S(kHeliCDirection) = S(kHeliDDirection) = 0;  // C starts down, D up
         for (int k = 0; k < 3; ++k) {
           PutSprite(5610 + k, 2914 + 16 * k, c_y, 32, 32);
           PutSprite(5613 + k, 2914 + 16 * k, d_y, 32, 32);
         }
       };
       for (const int touched : {5610, 5613}) {
         pair(800, 800);
         SpriteY[FindSprite(touched == 5610 ? 5613 : 5610)] += 300;  // only the touched one where the hero is
         HeroOver(touched);
         EXPECT_EQ(EnergyLost(Level2SecondHeliFight), 1000) << touched;
       }
       pair(800, 790);
       EdgeXAbsPos = 3500;
       HeroFarBelow();
       EXPECT_TRUE(Changes(Level2SecondHeliFight).removed.empty()) << "not yet at 3500";
       const int x = Xof(5610), c_y = Yof(5610) + 2, d_y = Yof(5613) - 2;  // this frame's hover: C down, D up
       EdgeXAbsPos = 3501;
       const Change c = Changes(Level2SecondHeliFight);
       EXPECT_EQ(c.created, Keys({214, 215, 216, 217, 218, 219}));
       EXPECT_EQ(c.removed, Keys({5610, 5611, 5612, 5613, 5614, 5615}));
       for (const auto& [first, y] : {std::pair{214, c_y}, std::pair{217, d_y}}) {
         EXPECT_EQ((objecttest::Place{Xof(first), Yof(first)}), (objecttest::Place{x + 2, y + 6}));
         EXPECT_EQ((objecttest::Place{Xof(first + 1), Yof(first + 1)}), (objecttest::Place{x + 8, y + 2}));
         EXPECT_EQ((objecttest::Place{Xof(first + 2), Yof(first + 2)}), (objecttest::Place{x + 12, y + 12}));
       }
       EXPECT_EQ(S(kHeliCDown), 1);
       EXPECT_EQ(S(kHeliDDown), 1);
       Reap();
       EdgeXAbsPos = 3400;  // back before the end
       EXPECT_TRUE(Changes(Level2SecondHeliFight).created.empty()) << "gone for good";
     }},
    {"second_pair_falls_to_its_line_and_bursts_in_five",
     [] {
       HeroFarBelow();
       for (int k = 0; k < 3; ++k) {
         PutSprite(5610 + k, 2914 + 16 * k, 800, 32, 32);
         PutSprite(5613 + k, 2914 + 16 * k, 790, 32, 32);
       }
       S(kHeliCHits) = 20;
       EXPECT_EQ(YTrack(5612, 3, HeliCrashPair2), (Ints{804, 808, 812})) << "falls 4 lines a frame";
       EXPECT_EQ(Yof(5613), 790) << "the other flies on";
       RunUntil([] { return S(kHeliCDown) == 1; }, 40, HeliCrashPair2);
       EXPECT_EQ(CountAlive(5610), 0);
       ExpectBursts({203, 204, 205, 206, 207}, 2914, 884);
       S(kHeliDHits) = 20;
       RunUntil([] { return S(kHeliDDown) == 1; }, 40, HeliCrashPair2);
       ExpectBursts({208, 209, 210, 211, 212}, 2914, 884);
     }},
};

class Level2Part2Helicopters : public Part2Rows {};
TEST_P(Level2Part2Helicopters, DoesWhatThePlayerSees) { GetParam().check(); }
INSTANTIATE_TEST_SUITE_P(Part2, Level2Part2Helicopters, ::testing::ValuesIn(kHelicopters), RowName);

// The first pair in its diving pattern: both come in ahead of the view, the
// upper one dives towards the hero, the lower one climbs to the top while the
// first opens fire, then the first falls back down and right, and past the
// end of the route they drift left.
bool Stage(int stage) { return S(kHeliDiveStage) == stage; }

const ObjectRow kDiveRows[] = {
    {"first_pair_dives_and_climbs_one_after_the_other",
     [] {
       V(kPickHeliMode) = 0;
       EdgeXAbsPos = 900;
       EdgeYAbsPos = 250;
       EXPECT_EQ(Changes(Level2HeliDiveMode).created, Keys({5511, 5512, 5513, 5514, 5515, 5516}));
       EXPECT_EQ(Xof(5514), 900 + 146) << "made ahead of the view";
       EXPECT_EQ(Xof(5515) - Xof(5514), 16);
       EXPECT_EQ(Yof(5514), 351);
       EXPECT_EQ(PixelX(5511), 2 * (900 + 146) - 6) << "A at once dives left";
       EXPECT_EQ(Yof(5511), 264) << "and down";
       EXPECT_EQ(PixelSteps(5511, 3, Level2HeliDiveMode), Repeat(-4, 3)) << "6 left against 2 with the scroll";
       EXPECT_EQ(PixelSteps(5514, 2, Level2HeliDiveMode), Repeat(2, 2)) << "B keeps pace with the scroll";
       EXPECT_EQ(YTrack(5511, 2, Level2HeliDiveMode), (Ints{276, 278}));
       RunUntil([] { return Stage(1); }, 100, Level2HeliDiveMode);
       EXPECT_EQ(Yof(5511), 250 + 72) << "A stops 72 lines below the view";
       EXPECT_EQ(Xof(5511), 900 + 84) << "84 right of it";
       EXPECT_EQ(YTrack(5514, 3, Level2HeliDiveMode), (Ints{349, 347, 345})) << "then B climbs";
       EXPECT_EQ(S(kHeliAShooting), 1) << "while A fires";
       RunUntil([] { return Stage(2); }, 100, Level2HeliDiveMode);
       EXPECT_EQ(Yof(5514), 261);
       EdgeXAbsPos = 920;  // the view has scrolled on past A
       EXPECT_EQ(PixelSteps(5511, 2, Level2HeliDiveMode), Repeat(6, 2)) << "A falls back right, 4 ahead of the scroll";
       EXPECT_EQ(YTrack(5511, 2, Level2HeliDiveMode), (Ints{328, 330})) << "and down";
       RunUntil([] { return Stage(3); }, 100, Level2HeliDiveMode);
       EXPECT_EQ(Yof(5511), 352);
       RunUntil([] { return Stage(4); }, 200, Level2HeliDiveMode);
       EXPECT_EQ(Yof(5514), 323) << "B dives in its turn, to the first line 72 below the view";
       EXPECT_EQ(YTrack(5511, 2, Level2HeliDiveMode), (Ints{350, 348})) << "while A climbs";
       EXPECT_EQ(S(kHeliBShooting), 1) << "and B fires";
       // Past the end of the route they no longer keep pace with the view.
       RunUntil([] { return Stage(5); }, 200, Level2HeliDiveMode);
       EdgeXAbsPos = 1100;
       EXPECT_EQ(PixelSteps(5511, 2, Level2HeliDiveMode), Repeat(0, 2));
     }},
    {"restarted_at_the_sixth_checkpoint_the_pair_comes_in_16_further_left_and_not_once_gone",
     [] {
       V(kPickHeliMode) = 0;
       EdgeXAbsPos = 900;
       EdgeYAbsPos = 250;
       S(kRestartedAtSix) = 1;
       Level2HeliDiveMode();
       EXPECT_EQ(Xof(5514), 900 + 146 - 16);
       ResetSpriteTable();
       S(kHelisAway) = 1;
       EXPECT_TRUE(Changes(Level2HeliDiveMode).created.empty());
     }},
};

class Level2Part2HeliDive : public Part2Rows {};
TEST_P(Level2Part2HeliDive, DoesWhatThePlayerSees) { GetParam().check(); }
INSTANTIATE_TEST_SUITE_P(Part2, Level2Part2HeliDive, ::testing::ValuesIn(kDiveRows), RowName);

}  // namespace
}  // namespace level2test
