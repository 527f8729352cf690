// Level 5's second-part creatures on a sprite fixture: the goblins and the
// jellyfish, the piranha school and its path, the two ground creatures and
// their bodies, and the mines, darts, volleys, the fan and the arrow from
// the ceiling.
#include <algorithm>
#include <vector>

#include "level5/part2_fixture.h"

namespace level5test {
namespace {

class Part2CreatureTest : public Part2Test {};

const GoblinTrioArgs& kGoblins = Level5Goblins[0];

TEST_F(Part2CreatureTest, GoblinsOutsideTheChaseWalkHomeOnlyWhenMoreThanTwoUnitsAway) {
  View(2300, 300);  // left of the chase rectangle
  GoblinTrio(kGoblins);
  ASSERT_TRUE(Alive(7242));
  EXPECT_EQ(Xof(7243), 2534 + 11);
  EXPECT_EQ(SpriteFineX[FindSprite(7243)], 2);
  // Off by (dx units, dy lines): the pixel and line moves toward home.
  struct Case {
    int dx, dy, moved_pixels, moved_lines;
  } cases[] = {{2, 0, 0, 0}, {3, 0, -2, 0}, {-3, 0, 2, 0}, {0, 2, 0, 0}, {0, -3, 0, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "off by " << c.dx << ", " << c.dy);
    SpriteX[FindSprite(7242)] = 2534 + c.dx;
    SpriteFineX[FindSprite(7242)] = 0;
    SpriteY[FindSprite(7242)] = 495 + c.dy;
    const int hand_x = Pixel(7243), hand_y = Yof(7243);
    GoblinTrio(kGoblins);
    EXPECT_EQ(Pixel(7242), 2 * (2534 + c.dx) + c.moved_pixels);
    EXPECT_EQ(Yof(7242), 495 + c.dy + c.moved_lines);
    // The hand goes along with the body.
    EXPECT_EQ(Pixel(7243), hand_x + c.moved_pixels);
    EXPECT_EQ(Yof(7243), hand_y + c.moved_lines);
  }
}

TEST_F(Part2CreatureTest, GoblinsBounceInTheirBoxAndFireAtTheHerosHeight) {
  View(2450, 440);  // inside the chase rectangle
  GoblinTrio(kGoblins);
  // Goblin 1 (steps 2, 2) moving left reaches the box's left edge and turns.
  SpriteX[FindSprite(7242)] = 2407;
  SpriteFineX[FindSprite(7242)] = 0;
  SpriteY[FindSprite(7242)] = 520;
  S(kGoblin1XDir) = 0;
  GoblinTrio(kGoblins);
  EXPECT_EQ(Pixel(7242), 2 * 2407 - 2);
  GoblinTrio(kGoblins);
  EXPECT_EQ(S(kGoblin1XDir), 1) << "at the edge: turned, no move";
  EXPECT_EQ(Pixel(7242), 2 * 2407 - 2);
  // Firing: body 52..54 lines below the view and its shot gone (the one of
  // the first frame, at y 493, is taken away).
  KillSprite(7251);
  Reap();
  S(kGoblin1Cooldown) = 0;
  S(kGoblin1YDir) = 1;  // moving down, 2 lines a frame
  SpriteY[FindSprite(7242)] = 440 + 48;
  GoblinTrio(kGoblins);
  EXPECT_FALSE(Alive(7251)) << "y 490 is not yet in the firing band";
  GoblinTrio(kGoblins);
  ASSERT_TRUE(Alive(7251));
  EXPECT_EQ(S(kGoblin1Cooldown), -8);
  EXPECT_EQ(S(kGoblin1ShotDir), 0) << "a goblin left of X + 70 fires right";
  const int shot_x = Xof(7251);
  GoblinTrio(kGoblins);
  EXPECT_EQ(Xof(7251), shot_x + 2);
  // Six hits burst it for good.
  S(kGoblin1Hits) = 6;
  GoblinTrio(kGoblins);
  EXPECT_EQ(S(kGoblin1Hits), -1);
  EXPECT_FALSE(Alive(7242));
}

const JellyfishTrioArgs& kJellyfish = Level5Jellyfish[0];

TEST_F(Part2CreatureTest, JellyfishDashAwayWhenShotAndOnlyTheOthersTurnWhileDashing) {
  View(2600, 900);
  JellyfishTrio(kJellyfish);
  ASSERT_TRUE(Alive(7295) && Alive(7296));
  EXPECT_EQ(Xof(7296), Xof(7295) + 10);
  // A shot from a hero facing left: dash 25, 4 units left a frame.
  HeroFacing = 0;
  const int shot = AddShot(Xof(7295) + 4, Yof(7295) + 10);
  EXPECT_EQ(Level5ShotHitSprite(shot, 0), 1);
  EXPECT_EQ(S(kJellyfish1Dash), 25);
  EXPECT_EQ(S(kJellyfish1Hits), 1);
  const int x = Xof(7295);
  JellyfishTrio(kJellyfish);
  EXPECT_EQ(Xof(7295), x - 4);
  EXPECT_EQ(Xof(7296), x - 4 + 10);
  EXPECT_EQ(S(kJellyfish1Dash), 24);
  // Turning toward the hero when left of X + 46.
  struct Case {
    int jellyfish, dash, xdir_after;
  } cases[] = {{0, 10, 0}, {0, 0, 1}, {1, 10, 1}, {2, -10, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "jellyfish " << c.jellyfish + 1 << " dash " << c.dash);
    const int left = kJellyfish.keys[c.jellyfish][0];
    SpriteX[FindSprite(left)] = 2600 + 40;
    SpriteY[FindSprite(left)] = 960;
    S(kJellyfish.dir_slots[c.jellyfish][0]) = 0;
    S(kJellyfish.dash_slots[c.jellyfish]) = c.dash;
    JellyfishTrio(kJellyfish);
    EXPECT_EQ(S(kJellyfish.dir_slots[c.jellyfish][0]), c.xdir_after);
  }
}

TEST_F(Part2CreatureTest, PiranhaSchoolFollowsItsPathAndDoesNotStartFarEast) {
  EXPECT_EQ(PiranhaPath[0].x, 2924);
  EXPECT_EQ(PiranhaPath[0].y, 2128);
  EXPECT_EQ(PiranhaPath[0].fine, 2);
  EXPECT_EQ(PiranhaPath[298].x, 2712);
  EXPECT_EQ(PiranhaPath[298].y, 2272);
  EXPECT_EQ(PiranhaPath[298].fine, 0);
  View(2500, 2300);
  auto call = [] {
    PiranhaSchool({.x1 = 2000,
                   .x2 = 3200,
                   .y1 = 2000,
                   .y2 = 2800,
                   .k1 = 7027,
                   .k2 = 7028,
                   .k3 = 7029,
                   .k4 = 7030,
                   .k5 = 7622,
                   .k6 = 7623,
                   .counter_slot = kPiranhaSchoolCounter,
                   .pause = 80});
  };
  call();
  ASSERT_TRUE(Alive(7027));
  EXPECT_EQ(Xof(7027), 2926);
  EXPECT_EQ(SpriteField(SpriteHeight, FindSprite(7027)), 16);
  EXPECT_EQ(S(kPiranhaSchoolCounter), -80) << "the first piranha waits out the pause";
  for (int i = 0; i < 80; ++i) call();
  EXPECT_EQ(Xof(7027), 2926);
  call();
  EXPECT_EQ(Xof(7027), 2924);
  EXPECT_EQ(Yof(7027), 2128);
  EXPECT_EQ(SpriteFineX[FindSprite(7027)], 2);
  for (int i = 0; i < 24; ++i) call();
  EXPECT_TRUE(Alive(7028)) << "the second starts at 25";
  for (int i = 0; i < 298 - 24; ++i) call();
  EXPECT_EQ(Xof(7027), 2712);
  EXPECT_EQ(Yof(7027), 2272);
  // With the view at X 2806 the school never starts: it keeps pausing.
  ResetSpriteTable();
  S(kPiranhaSchoolCounter) = 0;
  View(2806, 2300);
  for (int i = 0; i < 200; ++i) {
    call();
    ASSERT_FALSE(Alive(7027));
  }
  EXPECT_LT(S(kPiranhaSchoolCounter), 0);
}

TEST_F(Part2CreatureTest, BodySegmentsSinkIntoTheGroundLine) {
  // Depth e: the upper segments' y and clip row, the hand's clip row, the
  // lower ones' clip row (absent: not made at that depth).
  constexpr int kAbsent = 99;
  struct Case {
    int e, upper_y, upper_clip, hand_clip, lower_clip;
  } cases[] = {{0, 2000, -1, -1, -1},
               {10, 2010, -1, -1, 10},
               {19, 2019, -1, -1, 1},
               {20, 2020, -1, 21, kAbsent},
               {30, 2030, 30, 11, kAbsent},
               {40, 2040, 20, 1, kAbsent},
               {41, 2041, 19, kAbsent, kAbsent},
               {59, 2059, 1, kAbsent, kAbsent},
               {60, 0, kAbsent, kAbsent, kAbsent}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "depth " << c.e);
    ResetSpriteTable();
    RmCreatureParts(2000, 2000, 7638, 0, c.e);
    auto clip = [&](int key) { return Alive(key) ? Clip(key) : kAbsent; };
    EXPECT_EQ(clip(7638), c.upper_clip);
    if (c.upper_clip != kAbsent) {
      EXPECT_EQ(Yof(7641), c.upper_y);
    }
    EXPECT_EQ(clip(7642), c.hand_clip);
    EXPECT_EQ(clip(7643), c.lower_clip);
    EXPECT_EQ(clip(7646), c.lower_clip);
  }
  // Sinking from depth 0: the lower segments go at 20, the hand at 41.
  ResetSpriteTable();
  RmCreatureParts(2000, 2000, 7638, 0, 0);
  EXPECT_EQ(Xof(7642), 2036);
  EXPECT_EQ(Yof(7643), 2040);
  RmCreatureParts(2000, 2000, 7638, 0, 20);
  EXPECT_FALSE(Alive(7643));
  EXPECT_EQ(Clip(7642), 21);
  // The grabbing pose's grip, 2 pixels right of its place; the RS body mirrors the hand.
  ResetSpriteTable();
  RmCreatureParts(2000, 2000, 7638, 2, 0);
  EXPECT_EQ(Pixel(7647), 2 * 2030 + 2);
  EXPECT_EQ(Yof(7647), 2040);
  RmCreatureParts(2000, 2000, 7638, 2, 70);
  EXPECT_TRUE(Alive(7647)) << "the grip stays, hidden";
  EXPECT_EQ(Clip(7647), 0);
  ResetSpriteTable();
  RsCreatureParts(2000, 2000, 7672, 2, 0);
  EXPECT_EQ(Xof(7676), 2000 - 4);
  EXPECT_EQ(Xof(7677), 2004);
  EXPECT_EQ(Pixel(7681), 2 * 2000 + 2);
}

TEST_F(Part2CreatureTest, CaptureCreatureRisesStaysSinksAndGrabs) {
  auto call = [] {
    CaptureHero({.x1 = 1800,
                 .x2 = 2800,
                 .y1 = 1500,
                 .y2 = 2900,
                 .phase_slot = kCapture1Phase,
                 .toggle_slot = kCapture1Toggle,
                 .captured_slot = kCapture1Captured,
                 .x = 2100,
                 .y = 2654,
                 .k0 = 7638,
                 .pause = 70,
                 .view_line = 2670});
  };
  View(2300, 2600);
  struct Step {
    int call, phase, upper_y;
  } steps[] = {{1, 1, 0},        {2, 2, 2654 + 59}, {60, 60, 2655}, {61, 61, 2654},
               {179, 179, 2654}, {200, 200, 2674},  {240, 240, 0},  {241, -70, 0}};
  int n = 0;
  for (const Step& s : steps) {
    while (n < s.call) {
      call();
      Reap();
      ++n;
    }
    SCOPED_TRACE(testing::Message() << "call " << n);
    EXPECT_EQ(S(kCapture1Phase), s.phase);
    EXPECT_EQ(Yof(7638), s.upper_y);
  }
  // A view below the line makes a risen creature sink at once, 2 a frame.
  ResetSpriteTable();
  S(kCapture1Phase) = 100;
  View(2300, 2671);
  call();
  EXPECT_EQ(S(kCapture1Phase), 181) << "101 becomes 180, then one more";
  // The pause ends only with the view at or above the line.
  S(kCapture1Phase) = -1;
  call();
  EXPECT_EQ(S(kCapture1Phase), -1);
  View(2300, 2670);
  call();
  EXPECT_EQ(S(kCapture1Phase), 0);
  // Grab: the hero close in front of it and his feet between its top and ground line.
  ResetSpriteTable();
  S(kCapture1Phase) = 100;
  View(2060, 2560);
  call();
  EXPECT_EQ(S(kCapture1Captured), 1);
  HeroShown = 1;
  const int loss = Loss(call);
  EXPECT_EQ(loss, 100);
  EXPECT_EQ(HeroShown, 0) << "no firing while held";
  EXPECT_EQ(S(kCapture1Phase), 101) << "the grip holds";
  EXPECT_TRUE(Alive(7647));
}

const RsMonsterArgs& kRs = Level5RsCreatures[0];

TEST_F(Part2CreatureTest, RsCreatureFiresVolleysOfThreeAndDiesInAChainOfExplosions) {
  View(1950, 2200);
  std::vector<int> fired;
  int lowest = 0;
  for (int i = 0; i < 70; ++i) {
    RsMonster(kRs);
    for (int k : kRs.shots)
      if (Alive(k) && SpriteField(SpriteHeight, FindSprite(k)) == 14 && Xof(k) == 2086) fired.push_back(i + 1);
    lowest = std::min(lowest, S(kRs1Shot));
    Reap();
  }
  EXPECT_EQ(fired, (std::vector<int>{10, 20, 30}));
  EXPECT_EQ(S(kRs1SavedY), 2200);
  EXPECT_EQ(lowest, -29) << "paused once all three were gone, counting up in the same frame";
  // Dying: past the hits to survive, then 61 frames of sinking with explosions.
  ResetSpriteTable();
  S(kRs1Hits) = 6;
  RsMonster(kRs);
  EXPECT_EQ(S(kRs1Hits), -1);
  std::vector<std::pair<int, int>> bursts;  // (H, explosion key) first seen
  std::vector<int> seen;
  for (int i = 0; i < 70 && S(kRs1Hits) > -100; ++i) {
    RsMonster(kRs);
    for (int e = 212; e <= 218; ++e)
      if (FindSprite(e) >= 0 && std::find(seen.begin(), seen.end(), e) == seen.end()) {
        seen.push_back(e);
        bursts.push_back({S(kRs1Hits), e});
      }
  }
  EXPECT_EQ(S(kRs1Hits), -100);
  // A key whose explosion still shows is not spawned again: E1 at -39, E2
  // at -42, E3 at -56, E4 and E5 at -58 find theirs alive (no draw passes here).
  EXPECT_EQ(bursts, (std::vector<std::pair<int, int>>{
                        {-2, 212}, {-8, 213}, {-20, 214}, {-24, 215}, {-28, 216}, {-47, 217}, {-54, 218}}));
}

TEST_F(Part2CreatureTest, SplintersBurstAtTheirOwnTimesS4First) {
  View(2300, 1800);
  auto call = [] {
    SplinterMine({.x1 = 2100,
                  .x2 = 2700,
                  .y1 = 1550,
                  .y2 = 2100,
                  .mine = 7329,
                  .s1 = 7330,
                  .s2 = 7331,
                  .s3 = 7332,
                  .s4 = 7333,
                  .x = 2324,
                  .y = 1744,
                  .state_slot = kSplinterMine1,
                  .explosion = 229,
                  .b1 = 230,
                  .b2 = 231,
                  .b3 = 232,
                  .b4 = 233});
  };
  call();
  ASSERT_TRUE(Alive(7329));
  S(kSplinterMine1) = 1;
  call();
  EXPECT_FALSE(Alive(7329));
  std::vector<std::pair<int, int>> ends;  // (S at the call, splinter)
  for (int i = 0; i < 30 && S(kSplinterMine1) > 0; ++i) {
    const int s = S(kSplinterMine1);
    call();
    for (int k = 7330; k <= 7333; ++k)
      if (FindSprite(k) >= 0 && !Alive(k)) {
        ends.push_back({s, k});
        RemoveSpriteAt(FindSprite(k));
      }
  }
  EXPECT_EQ(ends, (std::vector<std::pair<int, int>>{{8, 7333}, {9, 7330}, {12, 7331}, {13, 7332}}));
  EXPECT_EQ(S(kSplinterMine1), -1);
  // Spent: not even the edge bands touch it.
  View(2102, 1800);
  call();
  EXPECT_EQ(S(kSplinterMine1), -1);
}

TEST_F(Part2CreatureTest, ChainMinesSetOffOnlyTheirListedNeighbours) {
  const int mines[4] = {7349, 7354, 7359, 7364};
  struct Case {
    int bursting;    // index of the mine in state 2
    int hit_mask;    // mines whose window holds a splinter of it
    int blocked;     // index of a candidate not in state 0 (-1 none)
    int expect_set;  // index set to 1, -1 none
  } cases[] = {{0, 0b1000, -1, -1}, {0, 0b0110, -1, 1}, {0, 0b0110, 1, 2},
               {3, 0b0001, -1, -1}, {3, 0b0110, -1, 1}, {1, 0b1101, -1, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "mine " << c.bursting + 1 << " mask " << c.hit_mask);
    ResetSpriteTable();
    for (int m = 0; m < 4; ++m) {
      S(kChainMine1 + m) = m == c.bursting ? 2 : m == c.blocked ? -1 : 0;
      AddSprite(mines[m], 2300 + 100 * m, 1800);
    }
    int splinter = mines[c.bursting] + 1;
    for (int m = 0; m < 4; ++m)
      if (c.hit_mask & (1 << m)) AddSprite(splinter++, 2300 + 100 * m + 8, 1810, 8, 5);
    MineChain();
    for (int m = 0; m < 4; ++m) {
      if (m == c.bursting) continue;
      const int expect = m == c.expect_set ? 1 : m == c.blocked ? -1 : 0;
      EXPECT_EQ(S(kChainMine1 + m), expect) << "mine " << m + 1;
    }
  }
}

TEST_F(Part2CreatureTest, DartsFlyLeftTwiceAsFastAsRightAndAPointDartNeverEnds) {
  struct Case {
    int x0, y0, x1, y1, frames;  // flying frames to the end point; 0 = never
  } cases[] = {{2558, 1920, 2514, 1920, 11},
               {2308, 1920, 2354, 1920, 23},
               {2318, 1780, 2318, 1689, 23},
               {2318, 1780, 2318, 1780, 0}};
  View(2300, 1800);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "dart from " << c.x0 << ", " << c.y0);
    ResetSpriteTable();
    S(kDart1) = 0;
    auto call = [&] { StraightDart(2100, 2800, 1650, 2100, 7323, c.x0, c.y0, c.x1, c.y1, kDart1, 80, 204); };
    call();
    ASSERT_TRUE(Alive(7323));
    EXPECT_EQ(SpriteWidth[FindSprite(7323)], 12);
    int frames = 0;
    while (Alive(7323) && frames < 100) {
      call();
      ++frames;
    }
    EXPECT_EQ(frames, c.frames == 0 ? 100 : c.frames);
    if (c.frames != 0) {
      EXPECT_EQ(S(kDart1), -80);
    }
  }
}

TEST_F(Part2CreatureTest, VolleysFireTwentyProjectilesThenPause) {
  View(2300, 1300);
  int fired = 0;
  for (int i = 0; i < 320; ++i) {
    const bool a = Alive(7323), b = Alive(7324);
    ProjectileVolley({.x1 = 2100,
                      .x2 = 2450,
                      .y1 = 1100,
                      .y2 = 1500,
                      .k1 = 7323,
                      .k2 = 7324,
                      .x = 2328,
                      .y = 1264,
                      .limit_x = 2300,
                      .dx = -2,
                      .slot = kVolley1Counter,
                      .volleys = 10,
                      .pause = 75,
                      .b1 = 200,
                      .b2 = 201});
    fired += (!a && Alive(7323)) + (!b && Alive(7324));
    Reap();
  }
  EXPECT_EQ(fired, 20);
  EXPECT_LT(S(kVolley1Counter), 0);
}

TEST_F(Part2CreatureTest, FanShooterFinishesItsVolleyAndRestartsOnlyWhenTheCreatureShows) {
  View(2700, 2200);
  auto call = [] {
    FanShooter({.x1 = 2000,
                .x2 = 3200,
                .y1 = 2050,
                .y2 = 2700,
                .watched_slot = kFanWatched,
                .own_slot = kFanShooter,
                .x = 2892,
                .y = 2285,
                .f1 = 7624,
                .f2 = 7625,
                .f3 = 7626,
                .limit_x1 = 2857,
                .limit_y1 = 2261,
                .limit_x2 = 2835,
                .limit_x3 = 2847,
                .limit_y3 = 2327,
                .b1 = 220,
                .b2 = 221,
                .b3 = 222});
  };
  S(kFanWatched) = 28;
  std::vector<std::pair<int, int>> made;
  for (int i = 1; i <= 60 && S(kFanShooter) >= 0; ++i) {
    if (i == 3) S(kFanWatched) = 0;  // the creature withdraws: the volley goes on
    const bool had[3] = {Alive(7624), Alive(7625), Alive(7626)};
    call();
    for (int k = 0; k < 3; ++k)
      if (!had[k] && Alive(7624 + k)) made.push_back({S(kFanShooter), 7624 + k});
    Reap();
  }
  EXPECT_EQ(made, (std::vector<std::pair<int, int>>{{1, 7624}, {5, 7625}, {10, 7626}}));
  EXPECT_EQ(S(kFanShooter), -20);
  for (int i = 0; i < 25; ++i) call();
  EXPECT_EQ(S(kFanShooter), 0) << "waits for the creature";
  S(kFanWatched) = 30;
  call();
  EXPECT_EQ(S(kFanShooter), 1);
}

TEST_F(Part2CreatureTest, CeilingArrowShowsWholeAtFirstAndComesDownLater) {
  View(2500, 1700);
  auto call = [] {
    DescendingArrow({.x1 = 2100,
                     .x2 = 2900,
                     .y1 = 1550,
                     .y2 = 2100,
                     .arrow = 7181,
                     .x = 2728,
                     .y = 1704,
                     .trigger_x = 0,
                     .trigger_y = 1650,
                     .slot = kCeilingArrow,
                     .hidden = 20,
                     .out = 40});
  };
  call();
  ASSERT_TRUE(Alive(7181));
  EXPECT_EQ(SpriteHeight[FindSprite(7181)], 20);
  EXPECT_EQ(Clip(7181, 1), 40);
  EXPECT_EQ(S(kCeilingArrow), 0);
  for (int i = 0; i < 20; ++i) call();
  EXPECT_EQ(Clip(7181, 1), 20);
  EXPECT_EQ(Yof(7181), 1684);
  call();
  EXPECT_FALSE(Alive(7181));
  Reap();
  for (int i = 0; i < 19; ++i) call();
  EXPECT_FALSE(Alive(7181));
  call();
  ASSERT_TRUE(Alive(7181));
  EXPECT_EQ(SpriteHeight[FindSprite(7181)], 40);
  EXPECT_EQ(Clip(7181, 1), 21);
  for (int i = 0; i < 20; ++i) call();
  EXPECT_EQ(Clip(7181, 1), 40);
  EXPECT_EQ(Yof(7181), 1704);
  call();
  EXPECT_EQ(S(kCeilingArrow), -40);
}

}  // namespace
}  // namespace level5test
