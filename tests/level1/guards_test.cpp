// Level 1's flying and pop-up guards and the wall cannons.
#include <vector>

#include "engine/sprites.h"
#include "level1_fixture.h"
#include "platform/common_data.h"
#include "platform/loaders.h"

namespace level1test {
namespace {

// The level's slots this file's calls count in.
constexpr Slot kGuardSlot = kFlyingGuard1;
constexpr Slot kPopUpTimerSlot = kGuard1Timer;
constexpr Slot kPopUpBombSlot = kGuard1Bomb;

using Guards = Level1ObjectTest;

TEST_F(Guards, ThePatrolLoopCloses) {
  int dx = 0, dy = 0;
  for (const Level1PatrolStep& s : kLevel1GuardPatrol) {
    dx += s.dx;
    dy += s.dy;
  }
  EXPECT_EQ(dx, 0);
  EXPECT_EQ(dy, 0);
}

// x1 500, x2 700: the view stands at 600; the guard comes at (650, 400).
void Guard() { ShootingGuard(500, 700, kGuardSlot, 4110, 4111, 650, 400, 4112, 4113, 13); }

TEST_F(Guards, AFlyingGuardRisesLoopsAndBombsWithTestArguments) {
  EdgeXAbsPos = 600;
  EdgeYAbsPos = 100;
  Guard();
  ASSERT_TRUE(Present(4110));
  EXPECT_EQ(S(kGuardSlot), 0);
  for (int f = 0; f < 13; ++f) Guard();
  EXPECT_EQ(Y(4110), 400 - 91);
  EXPECT_EQ(S(kGuardSlot), 1);
  int bomb_frame = 0;
  for (int f = 1; f <= 8 && bomb_frame == 0; ++f) {
    Guard();
    if (Present(4111)) bomb_frame = f;
  }
  EXPECT_EQ(bomb_frame, 8);  // rows 2..9
  EXPECT_EQ(S(kGuardSlot), 9);
  EXPECT_EQ(X(4111), X(4110) + 6);
  EXPECT_EQ(Y(4111), Y(4110) + 23);
  // Back where the loop started after 44 steps (rows 10..44, 1..9).
  const int gx = X(4110), gy = Y(4110);
  for (int f = 0; f < 44; ++f) Guard();
  EXPECT_EQ(X(4110), gx);
  EXPECT_EQ(Y(4110), gy);
}

// The loop row by row: the first after the rise from its second row, every
// later one from the first.
TEST_F(Guards, TheGuardFliesItsLoopRowByRowWithTestArguments) {
  struct Rows {
    int first, last, dx, dy;
  } const table[] = {{1, 6, -2, 6},   {7, 10, 0, 6},   {11, 16, 2, 6},   {17, 20, 2, 3},   {21, 22, 2, 1},
                     {23, 28, 2, -6}, {29, 32, 0, -6}, {33, 38, -2, -6}, {39, 42, -2, -3}, {43, 44, -2, -1}};
  const auto row = [&](int n) {
    for (const Rows& r : table)
      if (r.first <= n && n <= r.last) return std::pair<int, int>{r.dx, r.dy};
    return std::pair<int, int>{99, 99};
  };
  EdgeXAbsPos = 600;
  EdgeYAbsPos = 100;
  for (int f = 0; f < 14; ++f) Guard();  // made, then 13 frames of rising
  std::vector<std::pair<int, int>> seen, expected;
  for (int n = 2; n <= 44 + 44; ++n) {
    const int x = X(4110), y = Y(4110);
    Guard();
    seen.push_back({X(4110) - x, Y(4110) - y});
    expected.push_back(row((n - 1) % 44 + 1));
  }
  EXPECT_EQ(seen, expected);
}

TEST_F(Guards, ABombWaitsAtTheFloorForTheLastExplosionWithTestArguments) {
  EdgeXAbsPos = 600;
  EdgeYAbsPos = 100;
  Guard();
  S(kGuardSlot) = 20;  // flying, so no new bomb
  CreateSprite(ImageSlots[1], nullptr, 4111, 16, 16, 640, 262, 0);
  CreateSprite(ImageSlots[1], nullptr, 4113, 16, 16, 0, 0, 0);  // the last bomb's explosion
  Guard();
  EXPECT_EQ(Y(4111), 264);
  Guard();
  Guard();
  EXPECT_TRUE(Present(4111));
  EXPECT_EQ(Y(4111), 264);
  RemoveSpriteAt(FindSprite(4113));
  Guard();
  EXPECT_FALSE(Present(4111));
  ASSERT_GE(FindSprite(4113), 0);
  EXPECT_EQ(X(4113), 640 - 7);
  EXPECT_EQ(Y(4113), 264 - 12);
}

TEST_F(Guards, LeavingTheInnerRangeBlowsTheGuardUpWithTestArguments) {
  struct Case {
    int edge_x;
    bool blown;
  } cases[] = {{501, false}, {699, false}, {700, false}, {500, false}, {701, true}, {499, true}, {729, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.edge_x);
    SpriteCount = 0;
    S(kGuardSlot) = 0;
    EdgeXAbsPos = 600;
    Guard();
    for (int f = 0; f < 20; ++f) Guard();
    EdgeXAbsPos = c.edge_x;
    Guard();
    EXPECT_EQ(Present(4110), !c.blown);
    EXPECT_EQ(FindSprite(4112) >= 0, c.blown);
    if (c.blown) {
      EXPECT_EQ(S(kGuardSlot), 0);
    }
  }
  // Outside the outer range nothing happens at all.
  SpriteCount = 0;
  S(kGuardSlot) = 0;
  EdgeXAbsPos = 730;
  Guard();
  EXPECT_EQ(SpriteCount, 0);
}

TEST_F(Guards, APopUpGuardShowsThrowsAndVanishesWithTestArguments) {
  const int column = 50, row = 12, vanish = 20;
  auto call = [&] { PopUpGuard(4120, 4121, 4122, kPopUpTimerSlot, kPopUpBombSlot, column, row, vanish); };
  EdgeXAbsPos = 8 * column + 148 - 66;
  EdgeYAbsPos = 16 * row - 20 - 200;
  int explode_frame = 0;
  for (int t = 0; t <= 80; ++t) {
    S(kPopUpTimerSlot) = t;
    call();
    if (t == 10) {
      ASSERT_TRUE(Present(4120));
      EXPECT_EQ(X(4120), 8 * column + 148);
      EXPECT_EQ(Y(4120), 16 * row - 20);
    }
    if (t == 30) {
      EXPECT_EQ(SpriteImage[FindSprite(4120)], ImageSlots[190]);
      ASSERT_TRUE(Present(4121));
      EXPECT_EQ(X(4121), 8 * column + 154);
      EXPECT_EQ(Y(4121), 16 * row + 9 + 2);
    }
    if (t == vanish + 30) {
      EXPECT_TRUE(Present(4120));
    }
    if (t == vanish + 31) {
      EXPECT_FALSE(Present(4120));
    }
    if (explode_frame == 0 && FindSprite(4122) >= 0) explode_frame = t;
    Reap();
  }
  EXPECT_EQ(explode_frame, 30 + 32);  // -1 .. -34 in 33 frames
  EXPECT_EQ(S(kPopUpBombSlot), 0);
}

TEST_F(Guards, CannonsFireOnlyFromTheirZoneAndRearm) {
  EdgeXAbsPos = 1150;
  EdgeYAbsPos = 1300;
  WallCannons();
  for (const Level1Cannon& c : kLevel1Cannons) EXPECT_EQ(S(c.slot), 0);
  EdgeXAbsPos = 850;
  EdgeYAbsPos = 1200;
  const Level1Cannon& first = kLevel1Cannons[3];  // fires at 5, flies right
  for (int f = 0; f < 5; ++f) WallCannons();
  EXPECT_EQ(S(first.slot), 5);
  EXPECT_FALSE(Present(first.key));
  WallCannons();
  ASSERT_TRUE(Present(first.key));
  EXPECT_EQ(X(first.key), 876);
  EXPECT_EQ(Y(first.key), 1542);
  // Away from the zone everything goes on counting while a shot flies.
  EdgeXAbsPos = 2000;
  EdgeYAbsPos = 0;
  const int before = S(kLevel1Cannons[0].slot);
  int flights = 0;
  while (X(first.key) < 928 && flights < 50) {
    WallCannons();
    ++flights;
  }
  EXPECT_EQ(flights, 13);
  EXPECT_EQ(S(kLevel1Cannons[0].slot), before + 13);
  for (int frame = 0; frame < 9; ++frame) {
    WallCannons();
    EXPECT_EQ(SpriteImage[FindSprite(first.key)], CommonTable[kCommonSmallExplosion + frame]) << frame;
  }
  WallCannons();
  EXPECT_FALSE(Present(first.key));
  EXPECT_EQ(S(first.slot), -30);
}

// The four pop-up guards of the village as the first part runs them, the
// view on the street at x 700 (each guard's timer free to run): each pops up
// on its cell when its timer reaches 10, throws its bomb at 30, is gone at its
// vanish time + 31 and comes back when its timer has wrapped (200, 180, 190
// and 180 being the last values).
TEST_F(Guards, TheVillagePopUpGuardsComeAndGoEachOnItsOwnCellAndPeriod) {
  struct Guard {
    int key, bomb, column, row, vanish, last;
  } guards[] = {
      {4172, 1000, 18, 12, 20, 200},
      {4173, 1002, 36, 12, 24, 180},
      {4174, 1004, 79, 12, 16, 190},
      {4175, 1005, 102, 12, 20, 180},
  };
  std::vector<int> came[4], went[4], thrown[4];
  bool there[4] = {}, bomb_there[4] = {};
  constexpr int kFrames = 380;  // two rounds each (the bursts stay unanimated here)
  for (int f = 1; f <= kFrames; ++f) {
    EdgeXAbsPos = 700;
    EdgeYAbsPos = 162;
    Level1Part1();
    for (int g = 0; g < 4; ++g) {
      const Guard& d = guards[g];
      const bool now = Present(d.key), bomb_now = Present(d.bomb);
      if (now && !there[g]) {
        came[g].push_back(f);
        EXPECT_EQ(X(d.key), 8 * d.column + 148) << d.key;
        EXPECT_EQ(Y(d.key), 16 * d.row - 20) << d.key;
      }
      if (!now && there[g]) went[g].push_back(f);
      if (bomb_now && !bomb_there[g] && now) {
        thrown[g].push_back(f);
        EXPECT_EQ(X(d.bomb), 8 * d.column + 154) << d.key;
        EXPECT_EQ(Y(d.bomb), 16 * d.row + 9 + 2) << d.key;  // and its first fall
      }
      there[g] = now;
      bomb_there[g] = bomb_now;
    }
    Reap();
  }
  for (int g = 0; g < 4; ++g) {
    const Guard& d = guards[g];
    SCOPED_TRACE(d.key);
    const auto every_period_from = [&d](int first) {
      std::vector<int> frames;
      for (int f = first; f <= kFrames; f += d.last + 1) frames.push_back(f);
      return frames;
    };
    EXPECT_EQ(came[g], every_period_from(10));
    EXPECT_EQ(thrown[g], every_period_from(30));
    EXPECT_EQ(went[g], every_period_from(d.vanish + 31));
  }
}

// The pop-up guards wait for the hero: the first three stay away while the
// view is left of their street marks (190, 335, 680), and the last two while
// the baby talks; otherwise each comes on the tenth frame.
TEST_F(Guards, TheVillagePopUpGuardsWaitLeftOfTheirMarksAndWhileTheBabyTalks) {
  struct Case {
    const char* name;
    int x, baby_page;
    std::vector<int> coming;  // of 4172..4175, the guards there after 10 frames
  } cases[] = {
      {"left of 190", 189, -1, {4175}},
      {"at 190", 190, -1, {4172, 4175}},
      {"left of 335", 334, -1, {4172, 4175}},
      {"at 335", 335, -1, {4172, 4173, 4175}},
      {"left of 680", 679, -1, {4172, 4173, 4175}},
      {"at 680", 680, -1, {4172, 4173, 4174, 4175}},
      {"baby talking", 700, 1, {4172, 4173}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SpriteCount = 0;
    for (int i = 0; i < kScriptSlotCount; ++i) ScriptSlots[i] = 0;
    S(kBabyTalkPage) = c.baby_page;
    S(kBabyTalkTimer) = -1;
    std::vector<int> there;
    for (int f = 1; f <= 10; ++f) {
      EdgeXAbsPos = c.x;
      EdgeYAbsPos = 162;
      Level1Part1();
      S(kBabyTalkPage) = c.baby_page;  // the page held open
      Reap();
    }
    for (int key = 4172; key <= 4175; ++key)
      if (Present(key)) there.push_back(key);
    EXPECT_EQ(there, c.coming);
  }
}

// The two flying guards of the village as the first part runs them: each
// comes at its place once the view is inside its range, rises 7 lines a
// frame for its rise frames into its loop, and blows up with its own
// explosion once the view passes the right end of its range.
TEST_F(Guards, TheVillageFlyingGuardsRiseFromTheirPlacesAndBlowUpPastTheirRange) {
  struct Flyer {
    int key, x1, x2, gx, gy, explosion, rise;
    Slot slot;
  } flyers[] = {
      {4056, 280, 375, 388, 188, 215, 13, kFlyingGuard1},
      {4057, 512, 607, 620, 172, 217, 11, kFlyingGuard2},
  };
  for (const Flyer& g : flyers) {
    SCOPED_TRACE(g.key);
    SpriteCount = 0;
    for (int i = 0; i < kScriptSlotCount; ++i) ScriptSlots[i] = 0;
    const auto frame = [](int x) {
      EdgeXAbsPos = x;
      EdgeYAbsPos = 162;
      Level1Part1();
      Reap();
    };
    frame(g.x1);  // the first view that is not inside
    EXPECT_FALSE(Present(g.key));
    frame(g.x1 + 1);
    ASSERT_TRUE(Present(g.key));
    EXPECT_EQ(X(g.key), g.gx);
    EXPECT_EQ(Y(g.key), g.gy);
    int frames = 0;
    while (S(g.slot) != 1 && frames < 40) {
      frame(g.x1 + 1);
      ++frames;
    }
    EXPECT_EQ(frames, g.rise);
    EXPECT_EQ(Y(g.key), g.gy - 7 * g.rise);
    frame(g.x2);
    EXPECT_TRUE(Present(g.key));
    frame(g.x2 + 1);
    EXPECT_FALSE(Present(g.key));
    EXPECT_GE(FindSprite(g.explosion), 0);
  }
}

}  // namespace
}  // namespace level1test
