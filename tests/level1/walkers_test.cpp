// Level 1's cave walkers and the walker that chases the dwarf.
#include <vector>

#include "engine/sprites.h"
#include "level1_fixture.h"
#include "levels_common/object_watch.h"
#include "part3_fixture.h"
#include "platform/loaders.h"

namespace level1test {
namespace {

constexpr int kA = 4140, kB = 4141, kF = 4142;

using Walkers = Level1ObjectTest;

// The x of the head after the given frames of the call.
template <class Call>
int XAfter(int frames, Call call) {
  for (int f = 0; f < frames; ++f) call();
  return X(kA);
}

TEST_F(Walkers, PartsAreMadeFirstAndTheHeadsFollowTheLegsWithTestArguments) {
  View(1000, 500);
  HeroFacing = 1;
  NotJumping = 1;
  CaveWalkerLeft(kA, kB, kF, 1300, 560, 1100, 1400, 1200, 0);
  ASSERT_TRUE(Present(kA) && Present(kB) && Present(kF));
  EXPECT_EQ(X(kB), 1310);
  EXPECT_EQ(X(kF), 1302);
  EXPECT_EQ(Y(kF), 584);
  EXPECT_TRUE(Shows(kA, 102) && Shows(kB, 103) && Shows(kF, 115));
  EXPECT_EQ(SpriteTick[FindSprite(kF)], 0);  // nothing moved in the frame that made them
  for (int f = 0; f < 7; ++f) CaveWalkerLeft(kA, kB, kF, 1300, 560, 1100, 1400, 1200, 0);
  EXPECT_LT(X(kF), 1302);
  EXPECT_EQ(X(kA), X(kF) - 2);
  EXPECT_EQ(X(kB), X(kF) + 8);
  EXPECT_EQ(SpriteFineX[FindSprite(kA)], SpriteFineX[FindSprite(kF)]);
  EXPECT_EQ(SpriteFineX[FindSprite(kB)], SpriteFineX[FindSprite(kF)]);

  // The right-walking form is made with its own images.
  CaveWalkerRight(4150, 4151, 4152, 700, 560, 600, 900, 650, 0);
  EXPECT_TRUE(Shows(4150, 127) && Shows(4151, 128) && Shows(4152, 138));
}

// The left walker 80 units right of the view (x 1080) as the hero stands,
// faces and jumps; -1 walks left, 0 stands, 1 runs right.
TEST_F(Walkers, TheLeftWalkerFleesOnlyUpToItsFleeLimitWithTestArguments) {
  View(1000, 500);
  HeroFacing = 1;
  NotJumping = 1;
  struct Case {
    const char* name;
    int x, y, flee, hold, facing, jumping;
    int way;
    int head_slot;
  } cases[] = {
      {"faced, inside the flee limit", 1080, 560, 1100, 0, 1, 0, 1, 104},
      {"faced, past the flee limit", 1080, 560, 1050, 0, 1, 0, 0, 104},
      {"hero facing away", 1080, 560, 1100, 0, 0, 0, -1, 102},
      {"too low while the hero stands", 1080, 592, 1100, 0, 1, 0, -1, 102},
      {"as low while the hero jumps", 1080, 592, 1100, 0, 1, 1, 1, 104},
      {"too high", 1080, 530, 1100, 0, 1, 0, -1, 102},
      {"watching, 104 units away", 1104, 560, 1200, 0, 1, 0, 0, 104},
      {"out of reach, 110 units away", 1110, 560, 1200, 0, 1, 0, -1, 102},
      {"held", 1080, 560, 1100, 1, 0, 0, 0, 102},
      {"at its left limit", 1080, 560, 1100, 0, 0, 0, 0, 102},
      // The edges of the flee range (75..98 units right of the view) and the
      // watch range (up to 105), held so that only the faced ranges move it.
      {"held, faced, 74 units away", 1074, 560, 1200, 1, 1, 0, 0, 102},
      {"held, faced, 75 units away", 1075, 560, 1200, 1, 1, 0, 1, 104},
      {"held, faced, 98 units away", 1098, 560, 1200, 1, 1, 0, 1, 104},
      {"held, watching, 99 units away", 1099, 560, 1200, 1, 1, 0, 0, 104},
      {"held, watching, 105 units away", 1105, 560, 1200, 1, 1, 0, 0, 104},
      {"held, faced, 106 units away", 1106, 560, 1200, 1, 1, 0, 0, 102},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SpriteCount = 0;
    HeroFacing = c.facing;
    NotJumping = c.jumping ? 0 : 1;
    const int left = c.way == 0 && c.hold == 0 && c.facing == 0 ? c.x : 900;
    const auto call = [&] { CaveWalkerLeft(kA, kB, kF, c.x, c.y, left, 1400, c.flee, c.hold); };
    call();
    const int x = XAfter(6, call);
    EXPECT_EQ(x > c.x ? 1 : x < c.x ? -1 : 0, c.way);
    EXPECT_TRUE(Shows(kA, c.head_slot));
    EXPECT_TRUE(Shows(kB, c.head_slot + 1));
  }
}

TEST_F(Walkers, TheRightWalkerFleesFromTheFleeLimitOnWithTestArguments) {
  View(1000, 500);
  HeroFacing = 1;
  NotJumping = 1;
  struct Case {
    const char* name;
    int x, flee, facing;
    int way;
    int head_slot;
  } cases[] = {
      {"faced, past the flee limit", 1050, 1000, 0, -1, 125},
      {"faced, short of the flee limit", 1050, 1060, 0, 0, 125},
      {"faced from 90 units left", 910, 800, 0, -1, 125},
      {"hero facing away", 1050, 1000, 1, 1, 127},
      {"faced but beyond 70 units", 1072, 1000, 0, 1, 127},
      // The edges of its reach, 100 units left to 70 right of the view, with
      // the flee limit far on: inside it stands, past the right end it walks.
      {"faced from 100 units left", 900, 2000, 0, 0, 125},
      {"faced from 70 units right", 1070, 2000, 0, 0, 125},
      {"faced from 71 units right", 1071, 2000, 0, 1, 127},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SpriteCount = 0;
    HeroFacing = c.facing;
    const auto call = [&] { CaveWalkerRight(kA, kB, kF, c.x, 560, 600, 1400, c.flee, 0); };
    call();
    const int x = XAfter(6, call);
    EXPECT_EQ(x > c.x ? 1 : x < c.x ? -1 : 0, c.way);
    EXPECT_TRUE(Shows(kA, c.head_slot));
  }
}

// Walking or fleeing, the legs run through nine images, a change every
// third frame, each change a step of 2 pixels; the heads stay over them.
TEST_F(Walkers, EveryWalkOfBothWalkersRunsItsNineLegImagesWithTestArguments) {
  View(1000, 500);
  HeroFacing = 1;
  NotJumping = 1;
  struct Case {
    const char* name;
    bool left_walker;
    int x, facing, first_slot, way;
  } cases[] = {
      {"left walker fleeing right", true, 1075, 1, 116, 1},
      {"left walker walking left", true, 1075, 0, 106, -1},
      {"right walker fleeing left", false, 1060, 0, 129, -1},
      {"right walker walking right", false, 1060, 1, 139, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SpriteCount = 0;
    HeroFacing = c.facing;
    // The limits far off: only the hero decides how it goes.
    const auto call = [&c] {
      if (c.left_walker) CaveWalkerLeft(kA, kB, kF, c.x, 560, 200, 3000, 3000, 0);
      else CaveWalkerRight(kA, kB, kF, c.x, 560, 200, 3000, 200, 0);
    };
    call();
    std::vector<int> slots;  // the legs' image at each step
    std::vector<int> frames;
    int x = objecttest::PixelX(kF);
    for (int f = 1; f <= 60; ++f) {
      call();
      if (objecttest::PixelX(kF) == x) continue;
      EXPECT_EQ(objecttest::PixelX(kF) - x, 2 * c.way) << f;
      x = objecttest::PixelX(kF);
      frames.push_back(f);
      int slot = -1;
      for (int s = c.first_slot; s <= c.first_slot + 9; ++s)
        if (SpriteImage[FindSprite(kF)] == ImageSlots[s]) slot = s;
      slots.push_back(slot);
      EXPECT_EQ(X(kA), X(kF) - 2);
    }
    std::vector<int> expected_slots, expected_frames;
    for (int i = 1; i <= 20; ++i) {
      expected_slots.push_back(c.first_slot + i % 9);
      expected_frames.push_back(3 * i);
    }
    EXPECT_EQ(slots, expected_slots);
    EXPECT_EQ(frames, expected_frames);
  }
}

TEST_F(Walkers, OnlyTheFirstHeadHurtsWithTestArguments) {
  View(1000, 500);
  HeroFacing = 1;
  NotJumping = 1;
  const int tx = EdgeXAbsPos + 66, ty = EdgeYAbsPos + 70;
  CaveWalkerRight(kA, kB, kF, tx, ty, 0, 3000, 0, 0);
  EXPECT_EQ(Energy, 100000 - 500);
  Energy = 100000;
  SpriteCount = 0;
  CaveWalkerRight(kA, kB, kF, tx - 40, ty, 0, 3000, 0, 0);  // only the second head and legs near
  RemoveSpriteAt(FindSprite(kA));
  CreateSprite(ImageSlots[127], nullptr, kA, 20, 40, 200, 100, 0);
  Energy = 100000;
  CaveWalkerRight(kA, kB, kF, tx - 40, ty, 0, 3000, 0, 0);
  EXPECT_EQ(Energy, 100000);
}

// The walkers as the lower tombs run them, each frame of the zone script.
using TombWalkers = Tombs;

// The first pair of the arrow room paces between x 1368 and 1538, a unit a
// step, turning on the limit itself: walking right its heads stand at y 2416
// (legs 2440), walking left a line lower.
TEST_F(TombWalkers, TheArrowRoomPairPacesBetweenItsLimits) {
  const Slot slot = kArrowWalkerA;
  const auto frame = [] { Lower(1200, 2200); };  // the hero well above them
  frame();
  ASSERT_TRUE(Present(4099) && Present(4100) && Present(4101));
  EXPECT_EQ(X(4099), 1374);
  EXPECT_EQ(S(slot), 1);  // 0 starts walking right
  int turned_right = 0, turned_left = 0;
  for (int f = 1; f < 1500 && turned_left == 0; ++f) {
    const int before = S(slot);
    frame();
    if (before == 1 && S(slot) == 2) {
      turned_right = f;
      EXPECT_EQ(X(4099), 1538);
      EXPECT_EQ(SpriteTick[FindSprite(4101)], 1);
    }
    if (before == 2 && S(slot) == 1) {
      turned_left = f;
      EXPECT_EQ(X(4099), 1368);
    }
    // Both heads over the legs, in either direction.
    if (S(slot) == 2 && before == 2) {
      EXPECT_EQ(Y(4099), 2417);
      EXPECT_EQ(Y(4100), 2417);
      EXPECT_EQ(Y(4101), 2441);
    }
    if (S(slot) == 1 && before == 1) {
      EXPECT_EQ(Y(4099), 2416);
      EXPECT_EQ(Y(4100), 2416);
      EXPECT_EQ(Y(4101), 2440);
    }
  }
  EXPECT_GT(turned_right, 0);
  EXPECT_GT(turned_left, turned_right);
}

// The walker that chases the dwarf (from x 1608 to 1968): the dwarf is made
// at (1640, 1764), runs ahead of it up to the right end and hops back over it.
TEST_F(TombWalkers, TheDwarfRunsAheadAndHopsBackOverTheWalker) {
  const Slot slot = kChaseWalker;
  const auto frame = [] { Lower(900, 1300); };  // the hero far from them
  frame();
  ASSERT_TRUE(Present(4025));
  EXPECT_EQ(X(4025), 1640);
  EXPECT_EQ(Y(4025), 1764);
  int top = 1764, hop_seen = 0;
  for (int f = 0; f < 600 && S(slot) == 1; ++f) {
    frame();
    top = std::min(top, Y(4025));
    if (S(kDwarfHopOver) > 0) hop_seen = 1;
  }
  EXPECT_EQ(S(slot), 2);
  EXPECT_EQ(hop_seen, 1);
  EXPECT_GE(X(4025), 1968 - 18 - 4 * 20);  // ran ahead up to the right end, then hopped back
  EXPECT_LT(top, 1764);                    // the hop went up
  EXPECT_EQ(S(kDwarfHopOver), 0);          // the turn resets the hop
}

}  // namespace
}  // namespace level1test
