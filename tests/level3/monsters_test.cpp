// The looks of the house's monsters as the player sees them: which picture
// each part shows from the frame it appears.
#include <vector>

#include "part1_fixture.h"

namespace level3test {
namespace {

using MonsterLooksTest = Part1Test;

// The slot whose first image a sprite shows, or -1.
int ShownSlot(int key) {
  const int e = FindSprite(key);
  for (int s = 1; e >= 0 && s < 350; ++s)
    if (SpriteImage[e] == ImageSlots[s]) return s;
  return -1;
}

// The lowered monster's three fragments appear in the first of their own
// four looks (slots 275, 271 and 279) and run through those four only.
TEST_F(MonsterLooksTest, TheLoweredMonstersFragmentsEachRunTheirOwnFourLooks) {
  View(800, 1060);
  const auto frame = [] { HallLoweredMonsterFrame(); };
  for (int f = 0; f < 40 && S(kLoweredMonsterState) != 2; ++f) frame();
  ASSERT_EQ(S(kLoweredMonsterState), 2);
  S(kLoweredMonsterHits) = 4;
  frame();  // the burst
  frame();  // the fragments
  const struct { int key, first; } fragments[] = {{6068, 275}, {6069, 271}, {6070, 279}};
  for (const auto& f : fragments) EXPECT_EQ(ShownSlot(f.key), f.first) << f.key;
  std::vector<std::vector<int>> seen(3);
  for (int n = 0; n < 12; ++n) {
    frame();
    for (int i = 0; i < 3; ++i)
      if (FindSprite(fragments[i].key) >= 0) seen[std::size_t(i)].push_back(ShownSlot(fragments[i].key));
  }
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(fragments[i].key);
    ASSERT_FALSE(seen[std::size_t(i)].empty());
    for (int slot : seen[std::size_t(i)]) {
      EXPECT_GE(slot, fragments[i].first);
      EXPECT_LE(slot, fragments[i].first + 3);
    }
  }
}

// Both parts of the lowered monster come down targetable, so that the
// homing shots go for them from their first frame.
TEST_F(MonsterLooksTest, TheLoweredMonstersPartsAreTargetsForHomingShots) {
  View(800, 1060);
  HallLoweredMonsterFrame();
  for (int key : {6056, 6057}) {
    ASSERT_GE(FindSprite(key), 0) << key;
    EXPECT_EQ(SpriteTargetable[FindSprite(key)], 1) << key;
  }
}

}  // namespace
namespace {

TEST_F(RoutineWithTestArguments, LoweredMonsterTouchedAndShotInOneFrameBurstsOnce) {
  View(800, 1100);
  for (int f = 0; f < 40 && S(kLoweredMonsterState) != 2; ++f) HallLoweredMonsterFrame();
  ASSERT_EQ(S(kLoweredMonsterState), 2);
  EXPECT_EQ(Y(6056), 1192);
  // Bring the hero onto it and count the fourth hit.
  const int a = FindSprite(6056);
  View(SpriteX[a] - 62, SpriteY[a] - 80);
  S(kLoweredMonsterHits) = 4;
  const int explosions_before = SpriteCount;
  HallLoweredMonsterFrame();
  EXPECT_EQ(S(kLoweredMonsterState), 3);
  EXPECT_EQ(SpriteCount, explosions_before + 1);
  EXPECT_EQ(Energy, 9000);
}

TEST_F(RoutineWithTestArguments, HatchMonsterOnTestArgumentsResetByABandDeadOneIncluded) {
  auto run = [] { HatchMonster(TestHatch()); };
  LoadTheMap();
  View(2000, 800);
  run();
  EXPECT_EQ(Cell(230, 53), std::make_pair(2, 105));
  EXPECT_EQ(Cell(230, 51), std::make_pair(2, 105));
  EXPECT_TRUE(FirstAlive(7094));
  S(kHatch1Hits) = 10;  // a smart bomb
  run();
  EXPECT_EQ(S(kHatch1Dead), 1);
  EXPECT_FALSE(FirstAlive(7091));
  objecttest::Reap();
  run();
  EXPECT_EQ(FindSprite(7091), -1);  // stays dead
  View(1712, 800);
  run();
  for (int s : {137, 138, 139, 140, 149, 540, 541}) EXPECT_EQ(ScriptSlots[s], 0) << s;
  View(2000, 800);
  run();
  EXPECT_TRUE(FirstAlive(7091));
}

}  // namespace

}  // namespace level3test
