// Level 1's tomb zones run in the part script's order: the dynamite cart,
// the honey, the bee's text, the fireballs, the direction-sign trial and the
// shuttles, each at the view that runs it.
#include <cstdint>

#include "engine/blocks.h"
#include "engine/extras.h"
#include "engine/sprites.h"
#include "level1_fixture.h"
#include "machine/clock.h"
#include "platform/arena.h"
#include "platform/controls.h"
#include "platform/loaders.h"
#include "platform/random.h"
#include "tombs_fixture.h"

namespace level1test {
namespace {

// Part 3 from checkpoint 5 (tombs_fixture.h).
class Tombs : public TombsFixture {
 protected:
  static bool Present(int key) {
    const int e = FindSprite(key);
    return e >= 0 && SpriteRemoval[e] == -1;
  }
  static int CartX() { return SpriteField(SpriteX, FindSprite(4027)); }
};

TEST_F(Tombs, ElevenFramesBesideTheCartLightItsFuseAndWalkingAwayStartsTheCountAgain) {
  // The cart is made at x 1270 and stops there 35 frames: the view at 1204
  // puts it between X + 60 and X + 72.
  for (int f = 0; f < 5; ++f) Upper(1204, 1202);
  EXPECT_EQ(S(kFuseLighting), 5);
  Upper(900, 1202);  // away for one frame
  EXPECT_EQ(S(kFuseLighting), 0);
  for (int f = 0; f < 10; ++f) Upper(1204, 1202);
  EXPECT_EQ(S(kFuseStage), 0);
  EXPECT_FALSE(Present(4029));
  Upper(1204, 1202);  // the eleventh frame
  EXPECT_EQ(S(kFuseStage), 1);
  EXPECT_TRUE(Present(4029));  // the flame
}

// Lit at one of the cart's stops, the blast comes 81 frames later: lit at
// 1222 it falls into the stop at 1150 and opens the wall; lit at 1270 it
// misses, and a new cart comes at 1270.
TEST_F(Tombs, OnlyABlastBetween1140And1170OpensTheWall) {
  struct Case {
    int view_x;  // the stop's x - 66
    bool wall;
  } cases[] = {{1270 - 66, false}, {1222 - 66, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.view_x);
    SpriteCount = 0;
    for (int i = 200; i <= 206; ++i) ScriptSlots[i] = 0;
    Level1Part3Progress = 0;
    // Away from the cart until it reaches the stop.
    int frames = 0;
    Upper(700, 1202);
    while (frames < 400 && !(CartX() > c.view_x + 60 && CartX() < c.view_x + 72)) {
      Upper(700, 1202);
      ++frames;
    }
    while (frames < 800 && S(kFuseStage) == 0) {
      Upper(c.view_x, 1202);
      ++frames;
    }
    ASSERT_EQ(S(kFuseStage), 1);
    int blast_x = -1;
    for (int f = 0; f < 200 && Present(4027); ++f) {
      blast_x = CartX();
      Upper(700, 1202);
    }
    EXPECT_FALSE(Present(4027));
    EXPECT_EQ(S(kCartWallBlown), c.wall ? 1 : 0) << blast_x;
    EXPECT_EQ(Level1Part3Progress, c.wall ? 1 : 0);
    EXPECT_EQ(blast_x >= 1140 && blast_x <= 1170, c.wall) << blast_x;
    if (!c.wall) {
      Upper(700, 1202);
      EXPECT_EQ(CartX(), 1270);  // a new cart
    }
  }
}

TEST_F(Tombs, TheHoneyComesToRestWhereTheBeeDroppedIt) {
  struct Case {
    int state, y0, rest;
  } cases[] = {{5, 1000, 1036}, {6, 900, 940}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.state);
    PlacedExtraCount = 0;
    SpriteCount = 0;
    PlaceExtra(ExtraImages[17], 17, 1596, c.y0);
    S(kBeeState) = c.state;
    for (int f = 0; f < 100 && S(kBeeState) == c.state; ++f) Upper(1500, 1100);
    EXPECT_EQ(S(kBeeState), 9);
    EXPECT_EQ(SpriteField(SpriteY, PlacedExtras[FindPlacedExtra(17)].sprite), c.rest);
  }
}

TEST_F(Tombs, TheBeeTextIsOnePageAndClosingItDestroysTheNest) {
  for (int row = 60; row <= 62; ++row) ASSERT_NE(MapCell(163, row), (Cell{6, 96})) << row;
  ASSERT_NE(MapCell(85, 64), (Cell{8, 152}));
  S(kNestSwitch) = 2;
  Upper(1500, 762);
  EXPECT_EQ(S(kBeeTextPage), 1);
  EXPECT_EQ(S(kBeeTextTimer), 5);
  const int bee_y = SpriteField(SpriteY, FindSprite(4049));
  int frames = 0;
  JoyFire1 = 1;
  while (S(kNestSwitch) == 2 && frames < 100) {
    JoyFire1 = S(kBeeTextTimer) == 1 ? 0 : 1;  // fire on the page's last frame
    EdgeXAbsPos = 1500;
    EdgeYAbsPos = 762;
    Level1UpperTombs();
    ++frames;
    if (S(kNestSwitch) == 3) {
      // The nest's 21 blocks and the door's three, queued this frame.
      int nest = 0;
      for (int i = 0; i < BlockReplaceCount; ++i) {
        const BlockReplacement& b = BlockReplaceQueue[i];
        if (b.column >= 160 && b.column <= 166 && b.row >= 59 && b.row <= 61 && b.tile == 96) ++nest;
      }
      EXPECT_EQ(nest, 21);
    }
    Reap();
    BlockReplaceCount = 0;
  }
  EXPECT_EQ(S(kNestSwitch), 3);
  EXPECT_EQ(S(kBeeTextPage), -1);
  EXPECT_EQ(frames, 4 + 4 + 1);  // the page, closed by fire, four frames of pause
  EXPECT_EQ(SpriteField(SpriteY, FindSprite(4049)), bee_y - 80);
  // On the map: the nest's 7 x 3 blocks from (160, 60) are rubble, and the
  // bee's door at (85, 64) shows its three open blocks.
  for (int column = 160; column <= 166; ++column)
    for (int row = 60; row <= 62; ++row) EXPECT_EQ(MapCell(column, row), (Cell{6, 96})) << column << "," << row;
  EXPECT_EQ(MapCell(85, 64), (Cell{8, 152}));
  EXPECT_EQ(MapCell(85, 65), (Cell{8, 34}));
  EXPECT_EQ(MapCell(85, 66), (Cell{8, 54}));
}

// One fireball in 8 cycles, then a pause of 40 frames; or three one after
// the other in 4 cycles with pauses of 6, then 40.
TEST_F(Tombs, TheFireballFormationFollowsItsPick) {
  for (int pick : {0, 1}) {
    SCOPED_TRACE(pick);
    SpriteCount = 0;
    for (int i = 284; i <= 285; ++i) ScriptSlots[i] = 0;
    S(kFireballADone) = S(kFireballBDone) = S(kFireballCDone) = 0;
    V(kLevel1FormationD) = pick;
    int made = 0, frames = 0;
    bool had[3] = {};
    while (S(kFireballPhase) >= -6 && frames < 2000) {
      Lower(1300, 1600);
      const int keys[3] = {4060, 4171, 4170};
      for (int i = 0; i < 3; ++i) {
        const bool now = Present(keys[i]);
        if (now && !had[i]) ++made;
        had[i] = now;
      }
      ++frames;
    }
    EXPECT_EQ(S(kFireballPhase), -40);
    EXPECT_EQ(S(kFireballBursts), 0);
    EXPECT_EQ(made, pick == 0 ? 8 : 12);
  }
}

// The runtime generator as the game has it: state x 1103515245 + 12345,
// bits 16..30; a draw of n is n x value / 32767.
struct Generator {
  std::uint32_t state;
  int Draw(int n) {
    state = state * 1103515245u + 12345u;
    return int(std::int64_t(n) * int((state >> 16) & 0x7FFFu) / 32767);
  }
};

// Moves the clock on to the start of the given hundredth of its second.
void ClockAtHundredth(int h) {
  const vpc::Nanos step = 10 * vpc::kMilli;
  const vpc::Nanos into = vpc::Now() % vpc::kSecond;
  vpc::Nanos ahead = ((h - int(into / step) + 100) % 100) * step - into % step;
  if (ahead < 0) ahead += vpc::kSecond;
  vpc::AdvanceTime(ahead);
}
int Hundredth() { return int(vpc::Now() % vpc::kSecond / (10 * vpc::kMilli)); }

// The level's formations are drawn from the clock's hundredths when it is
// loaded: the drop formation one of three, the others one of two, and in
// the lower tombs one fireball or three one after the other.
TEST_F(Tombs, EachLoadDrawsFormationsFromTheClockAndTheFireballsFollowTheDraw) {
  FormationOverride = -1;
  bool fireballs_seen[2] = {};
  // Every eleventh hundredth of the second.
  for (int h = 0; h < 100; h += 11) {
    SCOPED_TRACE(h);
    ResetArenas();
    FixedRandomMode = 0;
    V(kLevel1FormationsDrawn) = 0;
    ClockAtHundredth(h);
    try {
      LoadLevel1();
    } catch (...) {
      FAIL() << "stopped: " << h;
    }
    ASSERT_EQ(Hundredth(), h);  // the draw saw this hundredth
    UseMapOf(3);
    // Seeded with 1000 x h / 100, twice.
    Generator g{std::uint32_t(10 * h)};
    const int a = g.Draw(3), b = g.Draw(2);
    g = Generator{std::uint32_t(10 * h)};
    g.Draw(2);
    const int c = g.Draw(2), d = g.Draw(2);
    EXPECT_EQ(V(kLevel1FormationA), a);
    EXPECT_EQ(V(kLevel1FormationB), b);
    EXPECT_EQ(V(kLevel1FormationC), c);
    EXPECT_EQ(V(kLevel1FormationD), d);
    // What the lower tombs place: a second fireball only in formation 1.
    SpriteCount = 0;
    S(kFireballPhase) = S(kFireballBursts) = 0;
    S(kFireballADone) = S(kFireballBDone) = S(kFireballCDone) = 0;
    bool second = false;
    for (int f = 0; f < 20; ++f) {
      Lower(1300, 1600);
      second = second || Present(4171);
    }
    EXPECT_EQ(second, d == 1);
    fireballs_seen[second ? 1 : 0] = true;
  }
  EXPECT_TRUE(fireballs_seen[0]);
  EXPECT_TRUE(fireballs_seen[1]);
}

TEST_F(Tombs, TheTrialLocksTheDoorsFires31ShotsAndLetsTheHeroGo) {
  std::vector<int> directions;
  int markers_max = 0, doors_raised = 0, doors_sunk = 0;
  int frames = 0;
  JoyX = JoyY = -300;
  while (S(kTrialState) != 6 && frames < 5000) {
    EdgeXAbsPos = 1700;
    EdgeYAbsPos = 2042;
    const int shots = S(kShotsFired);
    const int drawn = S(kShotDrawn);
    Level1LowerTombs();
    if (S(kShotsFired) > shots && drawn >= 1) directions.push_back(drawn);
    int markers = 0;
    for (int key : {4088, 4089, 4090, 4091, 4093, 4094, 4095}) markers += Present(key) ? 1 : 0;
    markers_max = std::max(markers_max, markers);
    for (int i = 0; i < BlockReplaceCount; ++i) {
      const BlockReplacement& b = BlockReplaceQueue[i];
      if (b.column == 198 && b.row == 133 && b.sheet == 6 && b.tile == 118) ++doors_raised;
      if (b.column == 198 && b.row == 133 && b.sheet == 8) ++doors_sunk;
    }
    Reap();
    BlockReplaceCount = 0;
    ++frames;
  }
  EXPECT_EQ(S(kTrialState), 6);
  EXPECT_EQ(directions.size(), 31u);
  EXPECT_EQ(markers_max, 7);
  EXPECT_GE(doors_raised, 1);
  EXPECT_GE(doors_sunk, 1);
  for (int key : {4087, 4088, 4095}) EXPECT_FALSE(Present(key)) << key;
  Lower(1750, 2042);
  EXPECT_EQ(S(kTrialState), 0);  // ready again
  EXPECT_EQ(S(kShotsFired), 0);
}

TEST_F(Tombs, TheShuttlesFirstFrameOnlyMakesThem) {
  Lower(1700, 2100);
  for (int key : {4118, 4119, 4016, 4051, 4052, 4053}) EXPECT_TRUE(Present(key)) << key;
  EXPECT_EQ(SpriteField(SpriteX, FindSprite(4118)), 1966);
  EXPECT_EQ(SpriteField(SpriteX, FindSprite(4119)), 1958);
  Lower(1700, 2100);
  EXPECT_LT(2 * SpriteField(SpriteX, FindSprite(4118)) + SpriteField(SpriteFineX, FindSprite(4118)), 2 * 1966);
}

}  // namespace
}  // namespace level1test
