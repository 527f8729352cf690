// A shot at the last monster of each group of level 5, in each part, with
// the view just inside and just outside the stretch where the group lives:
// which hit count it adds to (the group's last slot, so a wrong step
// between the monsters shows), whether the shot stops, and what goes with
// it (the monster burst and gone, points, the push of a jellyfish).
#include <vector>

#include "engine/energy_score.h"
#include "level5/objects_rows.h"
#include "levels_common/object_watch.h"

namespace level5test {
namespace {

using Level5ShotRowTest = ObjectTest;

// Result the hit hook returns when the shot is spent on the monster.
constexpr int kUsed = 1;
// Result when the shot flies on: the monster is gone, or the view is outside its group's stretch.
constexpr int kMissed = 128;

// One row of a shot test: where the view stands, which sprite key is hit, which slot counts the
// hit with its value before and after, and the hook's result. The defaults mean no points, the
// monster stays and no second slot is checked.
struct ShotCase {
  int part, x, y;  // the view
  int key;
  Slot slot;
  int before, after, result;
  int points = 0;       // score gained
  bool gone = false;    // the monster is taken away
  Slot also = kNoSlot;  // a second slot the hit sets ...
  int also_value = 0;   // ... to this value
};

// Each case starts from cleared script slots, sprite table and hero shots, so no case depends on
// the one before it.
void RunShot(const ShotCase& c) {
  SCOPED_TRACE(testing::Message() << "part " << c.part << " view " << c.x << "," << c.y << " key " << c.key);
  for (int i = 0; i < kScriptSlotCount; ++i) ScriptSlots[i] = 0;
  ResetSpriteTable();
  HeroShotCount = 0;
  LEVELPART = c.part;
  HeroFacing = 1;  // the hero faces right: a jellyfish he hits dashes to the left
  EdgeXAbsPos = c.x;
  EdgeYAbsPos = c.y;
  S(c.slot) = c.before;
  // The shot at (104, 210) lands inside the monster placed at (100, 200), so only the part, the
  // view and the slot decide what happens.
  AddSprite(c.key, 100, 200);
  // Score is read before the shot so that only the hit's own points are compared, e.g. 20 for the
  // tree monkey at 7022.
  const int score = Score;
  const int shot = AddShot(104, 210);
  EXPECT_EQ(Level5ShotHitSprite(shot, 0), c.result);
  EXPECT_EQ(S(c.slot), c.after);
  EXPECT_EQ(Score - score, c.points);
  EXPECT_EQ(objecttest::Alive(c.key), !c.gone);
  if (c.also != kNoSlot) {
    EXPECT_EQ(S(c.also), c.also_value);
  }
}

TEST_F(Level5ShotRowTest, ShotCountsOnTheLastMonsterOfEachGroupOfTheFirstPart) {
  // Where a slot is written as the group's first slot plus an offset, the offset picks the group's
  // last monster, so a wrong step between monsters fails the row.
  const ShotCase cases[] = {
      {1, 300, 300, 7022, kTreeMonkey4Hits, 0, 1, kUsed, 20},
      {1, 300, 300, 7889, kSineOctopus3Hits, 0, 1, kUsed},
      {1, 300, 300, 7889, kSineOctopus3Hits, -1, -1, kMissed},  // gone: the shot flies on
      {1, 300, 300, 7044, kShaftWall7Hits, 0, 1, kUsed},
      {1, 300, 300, 7044, kShaftWall7Hits, -1, -1, kMissed},
      {1, 300, 300, 7066, kCaveWall7Hits, 0, 1, kUsed},
      {1, 300, 300, 7066, kCaveWall7Hits, -1, -1, kMissed},
      {1, 300, 300, 7132, kPopUp4Hits, 0, 1, kUsed},
      {1, 300, 300, 7103, kClimbWall12Hits, 0, 4, kUsed},
      {1, 300, 300, 7103, kClimbWall12Hits, -1, -1, kMissed},
      {1, 300, 300, 7876, kCabinCrab2State, 0, 1, kUsed},
      {1, 300, 300, 7002, kShoreCrab3State, 0, 1, kUsed},
      {1, 300, 1999, 7156, kBoxOctopus1Hits + 3 * 14, 0, 1, kUsed},
      {1, 300, 1999, 7156, kBoxOctopus1Hits + 3 * 14, -1, -1, kMissed},
      {1, 300, 2000, 7156, kBoxOctopus1Hits + 3 * 14, 0, 0, kMissed},
      {1, 300, 300, 7168, kWhaleHits, 0, 1, kUsed},
      {1, 300, 300, 7168, kWhaleHits, -1, -1, kMissed},
  };
  for (const ShotCase& c : cases) RunShot(c);
}

// Hits in the second part can do more than count. A balloon hit sets its state to -80 and removes
// it. A kraken hit gives 50 points, clears its timer and, for the first one, its count too. A
// jellyfish hit sets its dash to -25.
TEST_F(Level5ShotRowTest, ShotCountsOnTheLastMonsterOfEachGroupOfTheSecondPart) {
  // The goblin rows at x 2699 and 2700 put the view one step inside and one step outside the
  // goblins' stretch. The deep piranha pair at count 2 goes to 3, is removed and sets the fifth
  // pair's state to -1.
  const ShotCase cases[] = {
      {2, 300, 300, 7192, kShoreOctopus1Hits + 3 * 4, 0, 1, kUsed},
      {2, 300, 300, 7192, kShoreOctopus1Hits + 3 * 4, -1, -1, kMissed},
      {2, 300, 300, 7203, kBalloon1State + 4 * 4, 0, -80, kUsed, 0, true},
      {2, 300, 300, 7203, kBalloon1State + 4 * 4, -5, -5, kMissed},
      {2, 300, 1999, 7144, kKraken1Timer + 3 * 2, 4, 0, kUsed, 50, true, kKraken1Count + 3 * 2, 0},
      {2, 300, 2001, 7145, kLowKraken1Timer + 3 * 3, 4, 0, kUsed, 50, true},
      {2, 2001, 499, 7248, kGoblin3Hits, 0, 1, kUsed},
      {2, 2699, 300, 7260, kGoblin6Hits, 0, 1, kUsed},
      {2, 2700, 300, 7260, kGoblin6Hits, 0, 0, kMissed},
      {2, 2300, 500, 7248, kGoblin3Hits, 0, 0, kMissed},
      {2, 2001, 801, 7321, kJellyfish9Hits, 0, 1, kUsed, 0, false, kJellyfish9Dash, -25},
      {2, 2699, 999, 7320, kJellyfish9Hits, 0, 1, kUsed},
      {2, 2300, 800, 7321, kJellyfish9Hits, 0, 0, kMissed},
      {2, 2300, 1000, 7321, kJellyfish9Hits, 0, 0, kMissed},
      {2, 2401, 2001, 7151, kLowOctopus1Hits + 3 * 5, 0, 1, kUsed},
      {2, 2401, 2001, 7151, kLowOctopus1Hits + 3 * 5, -1, -1, kMissed},
      {2, 2400, 2001, 7151, kLowOctopus1Hits + 3 * 5, 0, 0, kMissed},
      {2, 300, 2001, 7637, kDeepPiranhaPair1Hits + 3 * 4, 0, 1, kUsed},
      {2, 300, 2001, 7637, kDeepPiranhaPair1Hits + 3 * 4, 2, 3, kUsed, 0, true, kDeepPiranhaPair5State, -1},
      {2, 300, 2000, 7637, kDeepPiranhaPair1Hits + 3 * 4, 0, 0, kMissed},
      {2, 1601, 2001, 7681, kRs1Hits, 0, 1, kUsed},
      {2, 2499, 2001, 7701, kRs2Hits, 0, 1, kUsed},
      {2, 1600, 2001, 7681, kRs1Hits, 0, 0, kMissed},
      {2, 300, 1901, 7198, kMachineOctopus1Hits + 3 * 3, 0, 1, kUsed},
      {2, 300, 1901, 7198, kMachineOctopus1Hits + 3 * 3, -1, -1, kMissed},
      {2, 300, 1900, 7198, kMachineOctopus1Hits + 3 * 3, 0, 0, kMissed},
  };
  for (const ShotCase& c : cases) RunShot(c);
}

// In the third part a moray hit also sets its delay to -10. A piranha whose direction slot is -1
// has burst: the shot flies on and its hit slot stays 0.
TEST_F(Level5ShotRowTest, ShotCountsOnTheLastMonsterOfEachGroupOfTheThirdPart) {
  const ShotCase cases[] = {
      {3, 1999, 2601, 7145, kDeepKraken4Hits, 0, 1, kUsed},
      {3, 1999, 2601, 7145, kDeepKraken4Hits, -1, -1, kMissed},
      {3, 2000, 2601, 7145, kDeepKraken4Hits, 0, 0, kMissed},
      {3, 1999, 2600, 7145, kDeepKraken4Hits, 0, 0, kMissed},
      {3, 2599, 2901, 7060, kCeilingMoray2Hits, 0, 1, kUsed, 0, false, kCeilingMoray2Delay, -10},
      {3, 2599, 2900, 7060, kCeilingMoray2Hits, 0, 0, kMissed},
      {3, 2601, 2901, 7060, kHoleMoray6Hits, 0, 1, kUsed, 0, false, kHoleMoray6Delay, -10},
      {3, 2601, 2901, 7068, kHoleMoray9Hits, 0, 1, kUsed},
      {3, 2600, 2901, 7068, kHoleMoray9Hits, 0, 0, kMissed},
      {3, 3401, 2501, 7147, kEmergingOctopus6Hits, 0, 1, kUsed},
      {3, 3401, 2501, 7147, kEmergingOctopus6Hits, -1, -1, kMissed},
      {3, 3400, 2501, 7147, kEmergingOctopus6Hits, 0, 0, kMissed},
      {3, 3401, 2500, 7147, kEmergingOctopus6Hits, 0, 0, kMissed},
      {3, 1901, 3001, 7734, kChaser1Hits, 0, 1, kUsed},
      {3, 1900, 3001, 7734, kChaser1Hits, 0, 0, kMissed},
      {3, 3201, 2301, 7632, kPiranha5Hits, 0, 1, kUsed},
      {3, 3201, 2301, 7632, kPiranha5Dir, -1, -1, kMissed, 0, false, kPiranha5Hits, 0},  // one that has burst
      {3, 3200, 2301, 7632, kPiranha5Hits, 0, 0, kMissed},
      {3, 3201, 2301, 7790, kPoolFollower6Hits, 0, 1, kUsed},
      {3, 3201, 2300, 7790, kPoolFollower6Hits, 0, 0, kMissed},
  };
  // Each row runs through RunShot on its own, from the same fresh start.
  for (const ShotCase& c : cases) RunShot(c);
}

}  // namespace
}  // namespace level5test
