// The vampire's realm as the part 1 script runs it: the hit flash that rides
// on the vampire, the two signal blocks that blink once he is beaten, and
// the moving scenery.
#include <vector>

#include "house_fixture.h"
#include "levels_common/object_watch.h"

namespace level3test {
namespace {

using objecttest::Place;

class RealmRows : public HouseTest {
 protected:
  void SetUp() override {
    HouseTest::SetUp();
    VampireSetRead = 1;  // the image swap is not part of these rows
    VampireRealm = 1;
  }
  static void RealmFrame() {
    Part1Realm();
    ClearBlockQueue();
  }
  // The fight is on and the vampire follows a path of 120 points, all at
  // the path's start.
  void EnterTheFight() {
    View(1961, 610);
    S(kVampireFight) = 1;
    path_.assign(2 + 4 * 120, 0);
    path_[0] = 120;
    PathTable = path_.data();
    for (int f = 0; f < 200 && S(kVampireFollowing) == 0; ++f) {
      RealmFrame();
      objecttest::Reap();
    }
    ASSERT_TRUE(objecttest::Alive(6136));
  }
  std::vector<std::uint8_t> path_;
};

// The 40th hit: in his first death frame bursts 200 and 201 show at the
// vampire and at (+20, +40) with sounds 23 and 24; in the tenth, four more
// (202 .. 205) around him with sound 22.
TEST_F(RealmRows, TheBeatenVampireBurstsInHisFirstAndTenthDeathFrames) {
  EnterTheFight();
  const int x = X(6136), y = Y(6136);
  S(kVampireBeaten) = 1;
  Silence();
  const objecttest::Change first = objecttest::Changes([] { RealmFrame(); });
  EXPECT_EQ(first.created, objecttest::Keys({200, 201}));
  EXPECT_EQ((Place{objecttest::Xof(200), objecttest::Yof(200)}), (Place{x, y}));
  EXPECT_EQ((Place{objecttest::Xof(201), objecttest::Yof(201)}), (Place{x + 20, y + 40}));
  EXPECT_TRUE(IsSamplePlaying(23));
  EXPECT_TRUE(IsSamplePlaying(24));
  for (int n = 2; n <= 9; ++n) RealmFrame();
  objecttest::Reap();
  Silence();
  const objecttest::Change tenth = objecttest::Changes([] { RealmFrame(); });
  EXPECT_EQ(tenth.created, objecttest::Keys({202, 203, 204, 205}));
  EXPECT_EQ((Place{objecttest::Xof(202), objecttest::Yof(202)}), (Place{x + 10, y + 10}));
  EXPECT_EQ((Place{objecttest::Xof(205), objecttest::Yof(205)}), (Place{x + 30, y}));
  EXPECT_TRUE(IsSamplePlaying(22));
}

// A hit lights the flash for 10 frames: sprite 6421 comes at the vampire's
// (x + 4, y + 27), rides with him, and is gone in the tenth frame.
TEST_F(RealmRows, TheHitFlashRidesOnTheVampireForTenFrames) {
  EnterTheFight();
  S(kVampireHitFlash) = 10;
  std::vector<bool> lit;
  for (int n = 1; n <= 11; ++n) {
    RealmFrame();
    lit.push_back(objecttest::Alive(6421));
    if (objecttest::Alive(6421)) {
      EXPECT_EQ((Place{X(6421), Y(6421)}), (Place{X(6136) + 4, Y(6136) + 27})) << n;
      EXPECT_EQ(SpriteFineX[FindSprite(6421)], SpriteFineX[FindSprite(6136)]) << n;
    }
    objecttest::Reap();
  }
  EXPECT_EQ(lit, (std::vector<bool>{true, true, true, true, true, true, true, true, true, false, false}));
}

// Once the vampire is beaten the two signal blocks blink on a 31-frame
// cycle: lit (sheet 2) at the 15th frame, dark (sheet 3, block 201) at the
// 31st.
TEST_F(RealmRows, TheSignalBlocksBlinkOnceTheVampireIsBeaten) {
  S(kVampireBeaten) = 3;
  V(kVampireBeatenVar) = 1;
  View(2300, 700);
  std::vector<std::pair<int, int>> a, b;
  for (int n = 1; n <= 31; ++n) {
    RealmFrame();
    a.push_back(Cell(241, 42));
    b.push_back(Cell(297, 44));
  }
  const std::pair<int, int> before_a = a[0], before_b = b[0];
  EXPECT_EQ(a[13], before_a);
  EXPECT_EQ(a[14], std::make_pair(2, 43));
  EXPECT_EQ(b[14], std::make_pair(2, 44));
  EXPECT_EQ(a[29], std::make_pair(2, 43));
  EXPECT_EQ(a[30], std::make_pair(3, 201));
  EXPECT_EQ(b[30], std::make_pair(3, 201));
  EXPECT_EQ(b[13], before_b);
  // Before he is beaten they stay as they are.
  V(kVampireBeatenVar) = 0;
  for (int n = 0; n < 31; ++n) RealmFrame();
  EXPECT_EQ(Cell(241, 42), std::make_pair(3, 201));
}

// The realm's scenery moves: every frame one of the six groups of three
// blocks on row 46 (columns 226, 231, .. 251) shows the next of its five
// looks (sheet 2, blocks 220 + 3 per look), a whole turn in 30 frames.
TEST_F(RealmRows, TheSceneryGroupsOnRow46TakeTheirLooksInTurn) {
  View(2300, 700);
  struct Step {
    int frame, column, first_block;
  };
  const Step steps[] = {{1, 231, 220}, {5, 251, 220}, {6, 226, 223}, {17, 251, 226}, {29, 251, 232}, {30, 226, 220}};
  int n = 0;
  for (const Step& s : steps) {
    while (n < s.frame) {
      RealmFrame();
      ++n;
    }
    SCOPED_TRACE(s.frame);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Cell(s.column + i, 46), std::make_pair(2, s.first_block + i)) << i;
  }
}

}  // namespace
}  // namespace level3test
