// Level 5's smart bomb where the bottle machine stands: in any part, with
// the view held in the machine's arena, the bomb makes the machine flinch
// (its face shows its hit picture) and counts six hits on it; anywhere
// else the machine is left alone. And the bomb in the mine shafts and
// among the deep krakens and deep piranha pairs of the second part; what one
// bomb counts on the monsters of each part; the third part's crabs bursting;
// and shots at the first part's pop-up creatures.
#include <algorithm>
#include <utility>
#include <vector>

#include "engine/extras.h"
#include "engine/game_state.h"
#include "level5/part1_fixture.h"
#include "levels_common/object_watch.h"

namespace level5test {
namespace {

using Level5HookRowTest = Part1MapTest;

// A fresh game in a part with the view at (x, y), not held: no slot set,
// no sprite on the table.
void BombScene(int part, int x, int y) {
  for (int i = 0; i < kScriptSlotCount; ++i) ScriptSlots[i] = 0;
  ResetSpriteTable();
  LEVELPART = part;
  EdgeXAbsPos = x;
  EdgeYAbsPos = y;
  ViewLocked = 0;
}

TEST_F(Level5HookRowTest, BombInTheHeldArenaMakesTheMachineFlinchAndCountsSixHits) {
  struct Case {
    int x, y, held;
    bool flinches;
  } cases[] = {
      {2901, 1851, 1, true},  {3000, 1999, 1, true},  {2900, 1900, 1, false},
      {3000, 1850, 1, false}, {3000, 2000, 1, false}, {3000, 1900, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y << " held " << c.held);
    LoadTheMap();
    for (int i = 0; i < kScriptSlotCount; ++i) ScriptSlots[i] = 0;
    ResetSpriteTable();
    LEVELPART = 1;
    EdgeXAbsPos = c.x;
    EdgeYAbsPos = c.y;
    ViewLocked = c.held;
    S(kBottleHits) = 2;
    EXPECT_EQ(Level5UseExtra(9), 0);
    EXPECT_EQ(S(kBottleHits), c.flinches ? 8 : 2);
    // The machine's 4x3 face at columns 373..376, rows 129..131: the hit
    // picture from tile 4 of sheet 4.
    bool hit_face = true;
    for (int j = 0; j < 3; ++j)
      for (int i = 0; i < 4; ++i) hit_face = hit_face && Cell(373 + i, 129 + j) == std::make_pair(4, 4 + 20 * j + i);
    EXPECT_EQ(hit_face, c.flinches);
    if (c.flinches) {
      EXPECT_EQ(S(kBottleFreeze), 5);  // it holds still a moment
      EXPECT_EQ(S(kBottleCycle), 28);  // and shows its rest face at 30
    }
  }
}

// In the second part's mine shafts the bomb sets off every visible mine
// that is still waiting: the splinter mines while the view is in their
// shaft (2000 < X < 2700, 1550 < Y < 2100), the chain mines down to Y 2500.
TEST_F(Level5HookRowTest, BombSetsOffTheWaitingMinesOfItsShaft) {
  struct Case {
    int x, y;
    bool splinters, chains;
  } cases[] = {
      {2001, 1551, true, true},   {2699, 2099, true, true},   {2300, 2100, false, true},  {2300, 2499, false, true},
      {2300, 2500, false, false}, {2000, 1800, false, false}, {2700, 1800, false, false}, {2300, 1550, false, false},
  };
  const int splinters[] = {7329, 7334, 7339, 7344};
  const int chains[] = {7349, 7354, 7359, 7364};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
    BombScene(2, c.x, c.y);
    for (int i = 0; i < 4; ++i) {
      AddSprite(splinters[i], c.x + 40 + 20 * i, c.y + 60, 16, 16);
      AddSprite(chains[i], c.x + 40 + 20 * i, c.y + 100, 16, 16);
    }
    S(kSplinterMine3) = 2;  // already bursting: left alone
    S(kChainMine2) = -1;    // gone
    Level5SmartBomb();
    for (int i = 0; i < 4; ++i) {
      SCOPED_TRACE(i);
      const Slot splinter = kSplinterMine1 + i, chain = kChainMine1 + i;
      EXPECT_EQ(S(splinter), i == 2 ? 2 : (c.splinters ? 1 : 0));
      EXPECT_EQ(S(chain), i == 1 ? -1 : (c.chains ? 1 : 0));
    }
  }
  // A mine off the screen is not set off.
  for (int i = 0; i < kScriptSlotCount; ++i) ScriptSlots[i] = 0;
  ResetSpriteTable();
  EdgeXAbsPos = 2300;
  EdgeYAbsPos = 1800;
  AddSprite(7329, 2300 + 400, 1860, 16, 16);
  AddSprite(7349, 2340, 1800 + 400, 16, 16);
  Level5SmartBomb();
  EXPECT_EQ(S(kSplinterMine1), 0);
  EXPECT_EQ(S(kChainMine1), 0);
}

// The krakens of the second part: high up (Y < 2000) the bomb kills each
// visible kraken of 7142..7144, deep down (Y > 2000) each of 7142..7145,
// whose timer is not negative, 50 points each, and starts it afresh (its
// three slots back to 0); at Y 2000 and on a resting kraken it does nothing,
// and a key past its group is none of it.
TEST_F(Level5HookRowTest, BombKillsTheVisibleKrakensOfItsDepthFiftyPointsEach) {
  struct Group {
    int acting_y, count, resting;
    Slot state, timer, kill_count;
  } groups[] = {{1999, 3, 1, kKraken1State, kKraken1Timer, kKraken1Count},
                {2001, 4, 2, kLowKraken1State, kLowKraken1Timer, kLowKraken1Count}};
  for (const Group& g : groups)
    for (const int y : {g.acting_y, 2000}) {
      SCOPED_TRACE(testing::Message() << y << " krakens " << g.count);
      BombScene(2, 2300, y);
      for (int k = 0; k < g.count; ++k) {
        AddSprite(7142 + k, 2340 + 20 * k, y + 60);
        S(g.state + 3 * k) = 5;
        S(g.timer + 3 * k) = k == g.resting ? -1 : 6;
        S(g.kill_count + 3 * k) = 7;
      }
      if (g.count == 3) AddSprite(7145, 2400, y + 60);
      const int score = Score;
      const objecttest::Change c = objecttest::Changes(Level5SmartBomb);
      const bool acts = y != 2000;
      std::vector<int> killed;
      for (int k = 0; k < g.count && acts; ++k)
        if (k != g.resting) killed.push_back(7142 + k);
      EXPECT_EQ(c.removed, killed);
      EXPECT_EQ(Score - score, 50 * static_cast<int>(killed.size()));
      for (int k = 0; k < g.count; ++k) {
        SCOPED_TRACE(k);
        const bool hit = acts && k != g.resting;
        EXPECT_EQ(S(g.state + 3 * k), hit ? 0 : 5);
        EXPECT_EQ(S(g.timer + 3 * k), hit ? 0 : (k == g.resting ? -1 : 6));
        EXPECT_EQ(S(g.kill_count + 3 * k), hit ? 0 : 7);
      }
    }
}

// A shot at one of the first part's pop-up creatures counts a hit and stops
// while the creature lives; through one that has just burst (its hit count
// negative, its sprite not yet taken away) it flies on and wakes nothing.
TEST_F(Level5HookRowTest, ShotCountsOnLivingPopUpsOnlyAndFliesThroughABurstOne) {
  const struct {
    int key;
    Slot hits;
  } popups[] = {{7067, kPopUp1Hits}, {7068, kPopUp2Hits}, {7131, kPopUp3Hits}, {7132, kPopUp4Hits}};
  for (const auto& p : popups) {
    for (const int before : {2, -1}) {
      SCOPED_TRACE(testing::Message() << p.key << " with " << before);
      ResetSpriteTable();
      HeroShotCount = 0;
      LEVELPART = 1;
      EdgeXAbsPos = 240;
      EdgeYAbsPos = 240;
      AddSprite(p.key, 300, 300, 20, 40);
      S(p.hits) = before;
      const int shot = AddShot(304, 310);
      EXPECT_EQ(Level5ShotHitSprite(shot, 0), before >= 0 ? 1 : 128);
      EXPECT_EQ(S(p.hits), before >= 0 ? before + 1 : before);
    }
  }
}

// What one smart bomb counts on a visible monster that is still alive, and
// leaves alone on one that is gone, by part and place.
TEST_F(Level5HookRowTest, BombCountsOnEachVisibleLivingMonsterOfThePart) {
  struct Case {
    int part, x, y, key;
    Slot slot;
    int before, after;
  } cases[] = {
      {1, 240, 240, 7067, kPopUp1Hits, 1, 6},
      {1, 240, 240, 7068, kPopUp2Hits, 0, 5},
      {1, 240, 240, 7131, kPopUp3Hits, 2, 7},
      {1, 240, 240, 7132, kPopUp4Hits, 0, 5},
      {1, 240, 240, 7068, kPopUp2Hits, -1, -1},
      {2, 2401, 2001, 7146, kLowOctopus1Hits, 0, 1},
      {2, 2401, 2001, 7151, kLowOctopus1Hits + 15, 2, 3},
      {2, 2401, 2001, 7148, kLowOctopus1Hits + 6, -1, -1},
      {2, 2400, 2001, 7146, kLowOctopus1Hits, 0, 0},
      {2, 2401, 2000, 7146, kLowOctopus1Hits, 0, 0},
      {2, 2001, 499, 7248, kGoblin3Hits, 0, 5},
      {2, 2699, 300, 7260, kGoblin6Hits, 1, 6},
      {2, 2700, 300, 7248, kGoblin3Hits, 0, 0},
      {2, 2300, 500, 7260, kGoblin6Hits, 0, 0},
      {2, 2001, 801, 7320, kJellyfish9Hits, 0, 5},
      {2, 2699, 999, 7321, kJellyfish9Hits, 2, 7},
      {2, 2300, 1000, 7320, kJellyfish9Hits, 0, 0},
      {2, 300, 300, 7192, kShoreOctopus1Hits + 3 * 4, 0, 5},
      {2, 300, 300, 7203, kBalloon1State + 4 * 4, 3, -80},
      {2, 300, 1901, 7198, kMachineOctopus1Hits + 3 * 3, 0, 5},
      {2, 300, 1900, 7198, kMachineOctopus1Hits + 3 * 3, 0, 0},
      {4, 100, 100, 7329, kEndMine1, 0, 1},
      {4, 100, 100, 7334, kEndMine1 + 1, 0, 1},
      {4, 100, 100, 7339, kEndMine1 + 2, 0, 1},
      {4, 100, 100, 7339, kEndMine1 + 2, 2, 2},
      {4, 100, 100, 7820, kOctopusHits, 0, 5},
      {4, 100, 100, 7820, kOctopusHits, 3, 8},
      {4, 100, 100, 7820, kOctopusHits, -1, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "part " << c.part << " key " << c.key << " from " << c.before);
    BombScene(c.part, c.x, c.y);
    AddSprite(c.key, c.x + 60, c.y + 60);
    S(c.slot) = c.before;
    Level5SmartBomb();
    EXPECT_EQ(S(c.slot), c.after);
  }
}

// Deep in the second part (Y > 2000) the bomb bursts every visible pair of
// deep piranhas still swimming (7628/7629 .. 7636/7637): both fish go, the
// pair counts five hits and stays gone; a pair already gone is left alone.
TEST_F(Level5HookRowTest, BombBurstsEachVisibleDeepPiranhaPairForGood) {
  for (const int y : {2001, 2000}) {
    SCOPED_TRACE(y);
    BombScene(2, 1500, y);
    std::vector<int> fish;
    for (int k = 0; k < 5; ++k) {
      AddSprite(7628 + 2 * k, 1510 + 24 * k, y + 60, 16, 16);
      AddSprite(7629 + 2 * k, 1520 + 24 * k, y + 60, 16, 16);
      fish.push_back(7628 + 2 * k);
      fish.push_back(7629 + 2 * k);
    }
    S(kDeepPiranhaPair1State + 3 * 3) = -1;  // the fourth pair is gone already
    const objecttest::Change c = objecttest::Changes(Level5SmartBomb);
    const bool deep = y > 2000;
    std::vector<int> killed;
    if (deep)
      for (int key : fish)
        if (key != 7634 && key != 7635) killed.push_back(key);
    EXPECT_EQ(c.removed, killed);
    for (int k = 0; k < 5; ++k) {
      SCOPED_TRACE(k);
      const bool hit = deep && k != 3;
      EXPECT_EQ(S(kDeepPiranhaPair1State + 3 * k), hit || k == 3 ? -1 : 0);
      EXPECT_EQ(S(kDeepPiranhaPair1Hits + 3 * k), hit ? 5 : 0);
    }
  }
}

// In the third part the bomb bursts each visible crab still waiting
// (7000..7002): an explosion of key 239..241 where it stood, the crab gone
// for good; a crab already on its way is left alone.
TEST_F(Level5HookRowTest, BombInTheThirdPartBurstsEachWaitingCrabWhereItStands) {
  BombScene(3, 1000, 1000);
  const Slot states[] = {kPart3Crab1State, kPart3Crab2State, kPart3Crab3State};
  for (int c = 0; c < 3; ++c) AddSprite(7000 + c, 1040 + 30 * c, 1060 + 4 * c);
  S(kPart3Crab2State) = 2;  // bursting already
  const objecttest::Change c = objecttest::Changes(Level5SmartBomb);
  EXPECT_EQ(c.removed, objecttest::Keys({7000, 7002}));
  for (const int k : {239, 240, 241})
    EXPECT_EQ(std::count(c.created.begin(), c.created.end(), k), k == 240 ? 0 : 1) << k;
  EXPECT_EQ(objecttest::Xof(239), 1040);
  EXPECT_EQ(objecttest::Yof(239), 1060);
  EXPECT_EQ(objecttest::Xof(241), 1100);
  EXPECT_EQ(objecttest::Yof(241), 1068);
  EXPECT_EQ(S(states[0]), -1);
  EXPECT_EQ(S(states[1]), 2);
  EXPECT_EQ(S(states[2]), -1);
  // A second bomb finds nothing more to burst.
  objecttest::Reap();
  const objecttest::Change again = objecttest::Changes(Level5SmartBomb);
  EXPECT_TRUE(again.removed.empty());
  for (const int k : {239, 240, 241}) EXPECT_EQ(std::count(again.created.begin(), again.created.end(), k), 0) << k;
}

// Among the second part's jellyfish (2000 < X < 2700, 800 < Y < 1000) the
// bomb counts five hits on each pair that shows either of its two sprites
// and pushes it away from the way the hero faces: 25 to the left when he
// faces right, else 25 to the right; one already gone is left alone.
TEST_F(Level5HookRowTest, BombHitsEveryVisibleJellyfishAndPushesItAwayFromTheHero) {
  const int first_keys[] = {7295, 7297, 7299, 7310, 7312, 7314, 7316, 7318, 7320};
  const Slot hits[] = {kJellyfish1Hits, kJellyfish2Hits, kJellyfish3Hits, kJellyfish4Hits, kJellyfish5Hits,
                       kJellyfish6Hits, kJellyfish7Hits, kJellyfish8Hits, kJellyfish9Hits};
  const Slot push[] = {kJellyfish1Dash, kJellyfish2Dash, kJellyfish3Dash, kJellyfish4Dash, kJellyfish5Dash,
                       kJellyfish6Dash, kJellyfish7Dash, kJellyfish8Dash, kJellyfish9Dash};
  for (const int facing : {1, 0})
    for (const int second_sprite : {0, 1}) {
      SCOPED_TRACE(testing::Message() << "facing " << facing << " sprite " << second_sprite);
      BombScene(2, 2300, 900);
      HeroFacing = facing;
      for (int k = 0; k < 9; ++k) AddSprite(first_keys[k] + second_sprite, 2340 + 12 * k, 960, 16, 16);
      S(hits[4]) = -1;  // the fifth is gone
      Level5SmartBomb();
      for (int k = 0; k < 9; ++k) {
        SCOPED_TRACE(first_keys[k]);
        EXPECT_EQ(S(hits[k]), k == 4 ? -1 : 5);
        EXPECT_EQ(S(push[k]), k == 4 ? 0 : (facing == 1 ? -25 : 25));
      }
    }
}

// What one bomb counts on each visible monster of the third part that is
// still there, by place: the slot it tests, what it changes, and places just
// past its zone where it does nothing.
TEST_F(Level5HookRowTest, BombCountsOnEachVisibleLivingMonsterOfTheThirdPart) {
  struct Case {
    int x, y, key;
    Slot test;
    int test_value;
    Slot changed;
    int before, after;
    Slot pause = kNoSlot;  // set to -10 when the monster is hit
  } cases[] = {
      {1999, 2601, 7720, kArenaSwarmHits, 0, kArenaSwarmHits, 0, 5},
      {2000, 2601, 7720, kArenaSwarmHits, 0, kArenaSwarmHits, 0, 0},
      {1999, 2600, 7720, kArenaSwarmHits, 0, kArenaSwarmHits, 0, 0},
      {1999, 2601, 7720, kArenaSwarmHits, -1, kArenaSwarmHits, -1, -1},
      {1500, 2700, 7145, kDeepKraken1Hits + 12, 1, kDeepKraken1Hits + 12, 1, 6},
      {2349, 3001, 7732, kWestXShot, 2, kWestXShot, 2, 4},
      {2349, 3001, 7732, kWestXShot, 0, kWestXShot, 0, 0},
      {2350, 3001, 7732, kWestXShot, 2, kWestXShot, 2, 2},
      {2349, 3001, 7730, kWestXState, 0, kWestXHits, 3, 4},
      {2349, 3001, 7730, kWestXState, -1, kWestXHits, 3, 3},
      {2349, 3000, 7730, kWestXState, 0, kWestXHits, 3, 3},
      {2599, 2901, 7060, kCeilingMoray1Hits + 20, 0, kCeilingMoray1Hits + 20, 0, 5, kCeilingMoray1Hits + 19},
      {2600, 2901, 7060, kCeilingMoray1Hits + 20, 0, kCeilingMoray1Hits + 20, 0, 0},
      {1901, 3001, 7733, kChaser1Shot, 1, kChaser1Shot, 1, 4},
      {1900, 3001, 7733, kChaser1Shot, 1, kChaser1Shot, 1, 1},
      {1901, 3001, 7734, kChaser1State, 0, kChaser1Hits, 0, 5},
      {1901, 3001, 7738, kChaser2Shot, 3, kChaser2Shot, 3, 4},
      {1901, 3001, 7736, kChaser2State, 0, kChaser2Hits, 2, 7},
      {1901, 3001, 7736, kChaser2State, -1, kChaser2Hits, 2, 2},
      {2601, 2901, 7051, kCeilingMoray3Hits, 0, kCeilingMoray3Hits, 0, 5, kCeilingMoray3Hits - 1},
      {2601, 2901, 7068, kHoleMoray7Hits + 15, 0, kHoleMoray7Hits + 15, 0, 5, kHoleMoray7Hits + 14},
      {2601, 2900, 7068, kHoleMoray7Hits + 15, 0, kHoleMoray7Hits + 15, 0, 0},
      {3401, 2501, 7147, kEmergingOctopus1Hits + 20, 0, kEmergingOctopus1Hits + 20, 0, 5},
      {3400, 2501, 7147, kEmergingOctopus1Hits + 20, 0, kEmergingOctopus1Hits + 20, 0, 0},
      {3201, 2301, 7632, kPiranha1Dir + 16, 0, kPiranha1Hits + 16, 0, 5},
      {3201, 2301, 7632, kPiranha1Dir + 16, -1, kPiranha1Hits + 16, 0, 0},
      {3201, 2301, 7790, kPoolFollower1Hits + 5, 0, kPoolFollower1Hits + 5, 0, 5},
      {3200, 2301, 7790, kPoolFollower1Hits + 5, 0, kPoolFollower1Hits + 5, 0, 0},
      {3201, 2301, 7784, kPoolSwarmHits, 0, kPoolSwarmHits, 0, 0},  // its followers still swim
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y << " key " << c.key);
    BombScene(3, c.x, c.y);
    AddSprite(c.key, c.x + 60, c.y + 60);
    S(c.test) = c.test_value;
    S(c.changed) = c.before;
    Level5SmartBomb();
    EXPECT_EQ(S(c.changed), c.after);
    if (c.pause != kNoSlot) {
      EXPECT_EQ(S(c.pause), -10);
    }
  }
  // With all six followers gone the pool swarm's leader counts the bomb.
  BombScene(3, 3201, 2301);
  AddSprite(7784, 3261, 2361);
  for (int k = 0; k < 6; ++k) S(kPoolFollower1Hits + k) = -1;
  Level5SmartBomb();
  EXPECT_EQ(S(kPoolSwarmHits), 5);
  S(kPoolFollower1Hits + 3) = 0;  // one comes back
  Level5SmartBomb();
  EXPECT_EQ(S(kPoolSwarmHits), 5);
}

// Among the first part's piranhas the bomb bursts each pair that shows
// either fish: the explosion 211..216 over the first fish, both gone for
// good. The cave's sine octopuses count ten only when the last pair (7830)
// was not hit.
TEST_F(Level5HookRowTest, BombBurstsEachPiranhaPairShowingEitherFish) {
  const struct {
    int first;
    Slot dir;
    int explosion;
  } pairs[] = {{7027, kShorePiranhaPair1Dir, 211},  {7029, kShorePiranhaPair2Dir, 212},
               {7824, kLagoonPiranhaPair1Dir, 213}, {7826, kLagoonPiranhaPair2Dir, 214},
               {7828, kLagoonPiranhaPair3Dir, 215}, {7830, kLagoonPiranhaPair4Dir, 216}};
  for (const auto& p : pairs)
    for (const int shown : {0, 1}) {
      SCOPED_TRACE(testing::Message() << p.first << " showing fish " << shown);
      BombScene(1, 300, 300);
      // The fish not shown lies far off the screen.
      AddSprite(p.first, shown == 0 ? 340 : 1340, shown == 0 ? 350 : 1350, 16, 16);
      AddSprite(p.first + 1, shown == 1 ? 348 : 1348, shown == 1 ? 350 : 1350, 16, 16);
      AddSprite(7887, 380, 360, 20, 40);  // a sine octopus in view
      const int fx = objecttest::Xof(p.first), fy = objecttest::Yof(p.first);
      const objecttest::Change c = objecttest::Changes(Level5SmartBomb);
      EXPECT_EQ(c.removed, objecttest::Keys({p.first, p.first + 1}));
      ASSERT_TRUE(objecttest::Alive(p.explosion));
      EXPECT_EQ(objecttest::Xof(p.explosion), fx);
      EXPECT_EQ(objecttest::Yof(p.explosion), fy - 4);
      EXPECT_EQ(S(p.dir), -1);
      EXPECT_EQ(S(kSineOctopus1Hits), p.first == 7830 ? 0 : 10);
    }
}

// Every smart bomb kind (8 to 11) is used up and bursts what it finds; no
// other kind does anything.
TEST_F(Level5HookRowTest, EverySmartBombKindIsUsedUpAndNoOtherKind) {
  for (int kind = 6; kind <= 13; ++kind) {
    SCOPED_TRACE(kind);
    BombScene(1, 300, 300);
    AddSprite(7019, 360, 330);  // a tree monkey in view
    const bool bomb = kind >= 8 && kind <= 11;
    EXPECT_EQ(Level5UseExtra(kind), bomb ? 0 : 1);
    EXPECT_EQ(S(kTreeMonkey1Hits), bomb ? 10 : 0);
  }
}

// What one bomb does to each kind of creature of the first part that it
// finds on the screen, the slot the kind tests holding or not: the slot it
// counts on (several keys of a wall creature share one), the points it pays
// and the view's rows where it acts only while the view is high enough.
TEST_F(Level5HookRowTest, BombCountsOnEveryCreatureKindOfTheFirstPart) {
  struct Case {
    int y, key;
    Slot slot;
    int before, after, points;
  } cases[] = {
      // the tree monkeys fall at once: 10 hits, 20 points each
      {300, 7019, kTreeMonkey1Hits, 0, 10, 20},
      {300, 7020, kTreeMonkey2Hits, 0, 10, 20},
      {300, 7021, kTreeMonkey3Hits, 0, 10, 20},
      {300, 7022, kTreeMonkey4Hits, 0, 10, 20},
      {300, 7022, kTreeMonkey4Hits, 3, 3, 0},
      {300, 7020, kTreeMonkey2Hits, -1, -1, 0},
      // the shaft's wall creatures, two keys each: 5
      {300, 7031, kShaftWall1Hits, 0, 5, 0},
      {300, 7032, kShaftWall1Hits, 2, 7, 0},
      {300, 7033, kShaftWall2Hits, 0, 5, 0},
      {300, 7044, kShaftWall7Hits, 1, 6, 0},
      {300, 7044, kShaftWall7Hits, -1, -1, 0},
      // the cave's wall creatures, three keys each: 5
      {1300, 7046, kCaveWall1Hits, 0, 5, 0},
      {1300, 7048, kCaveWall1Hits, 0, 5, 0},
      {1300, 7049, kCaveWall2Hits, 0, 5, 0},
      {1300, 7066, kCaveWall7Hits, 2, 7, 0},
      {1300, 7061, kCaveWall6Hits, -1, -1, 0},
      // the climb's wall creatures, two keys each: 4
      {1000, 7080, kClimbWall1Hits, 0, 4, 0},
      {1000, 7081, kClimbWall1Hits, 1, 5, 0},
      {1000, 7082, kClimbWall2Hits, 0, 4, 0},
      {1000, 7103, kClimbWall12Hits, 0, 4, 0},
      {1000, 7103, kClimbWall12Hits, -1, -1, 0},
      // the cave's sine octopuses: 10
      {1300, 7887, kSineOctopus1Hits, 0, 10, 0},
      {1300, 7888, kSineOctopus1Hits + 3, 1, 11, 0},
      {1300, 7889, kSineOctopus1Hits + 6, 0, 10, 0},
      {1300, 7889, kSineOctopus1Hits + 6, -1, -1, 0},
      // the box octopuses below the cabin, only while the view is above 2000
      {600, 7142, kBoxOctopus1Hits, 0, 5, 0},
      {1999, 7156, kBoxOctopus1Hits + 3 * 14, 2, 7, 0},
      {600, 7150, kBoxOctopus1Hits + 3 * 8, -1, -1, 0},
      // the whale, by any of its three sprites
      {1000, 7166, kWhaleHits, 0, 5, 0},
      {1000, 7167, kWhaleHits, 1, 6, 0},
      {1000, 7168, kWhaleHits, 0, 5, 0},
      {1000, 7168, kWhaleHits, -1, -1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "key " << c.key << " from " << c.before << " view y " << c.y);
    BombScene(1, 300, c.y);
    AddSprite(c.key, 360, c.y + 60, 16, 16);
    S(c.slot) = c.before;
    EXPECT_EQ(objecttest::ScoreGained(Level5SmartBomb), c.points);
    EXPECT_EQ(S(c.slot), c.after);
  }
  // At 2000 and below the box octopuses are left alone.
  BombScene(1, 300, 2000);
  AddSprite(7142, 360, 2060, 16, 16);
  Level5SmartBomb();
  EXPECT_EQ(S(kBoxOctopus1Hits), 0);
}

// One crab of the first part per bomb: of all eighteen on the screen the
// first in the part's order whose state is still 0 sets off (state 1);
// each further bomb takes the next, a crab already on its way is passed.
TEST_F(Level5HookRowTest, BombSetsOffOneCrabOfTheFirstPartAtATimeInItsOrder) {
  const std::pair<int, Slot> crabs[] = {{7000, kShoreCrab1State},  {7001, kShoreCrab2State},  {7002, kShoreCrab3State},
                                        {7862, kLagoonCrab1State}, {7863, kLagoonCrab2State}, {7864, kLagoonCrab3State},
                                        {7865, kLagoonCrab4State}, {7866, kLagoonCrab5State}, {7867, kLagoonCrab6State},
                                        {7868, kLagoonCrab7State}, {7869, kCaveCrab1State},   {7870, kCaveCrab2State},
                                        {7871, kCaveCrab3State},   {7872, kCaveCrab4State},   {7873, kCaveCrab5State},
                                        {7874, kCaveCrab6State},   {7875, kCabinCrab1State},  {7876, kCabinCrab2State}};
  BombScene(1, 300, 300);
  // Added in the reverse order: the table's order must not decide.
  for (int i = 17; i >= 0; --i) AddSprite(crabs[i].first, 310 + 6 * i, 360, 16, 16);
  S(kLagoonCrab3State) = 2;  // already on its way
  for (int bomb = 0; bomb < 17; ++bomb) {
    SCOPED_TRACE(bomb);
    Level5SmartBomb();
    // The crabs up to this bomb's one, the one already going passed over.
    const int last = bomb < 5 ? bomb : bomb + 1;
    for (int i = 0; i < 18; ++i) EXPECT_EQ(S(crabs[i].second), i == 5 ? 2 : (i <= last ? 1 : 0)) << crabs[i].first;
  }
  // A crab off the screen is not set off.
  BombScene(1, 300, 300);
  AddSprite(7000, 300 + 400, 360, 16, 16);
  Level5SmartBomb();
  EXPECT_EQ(S(kShoreCrab1State), 0);
}

// The two guard monkeys of the lift section take ten hits a bomb: the
// first still sits after one bomb, the second makes it fall: an explosion
// (239, 240) where it sat, the monkey gone, its hits -1 and its state 2,
// and its nut taken away with it while the nut is out (pause below 0).
// Only the first monkey's bomb takes energy off the enemy bar; a monkey not
// on the screen is left alone.
TEST_F(Level5HookRowTest, BombTwiceMakesEachGuardMonkeyFallWithItsNut) {
  struct Case {
    int key, nut;
    Slot hits, state, pause, other_hits;
    int explosion, bar_after_first;
  } cases[] = {
      {7106, 7108, kGuardMonkey1Hits, kGuardMonkey1State, kGuardMonkey1Pause, kGuardMonkey2Hits, 239, 2000},
      {7107, 7109, kGuardMonkey2Hits, kGuardMonkey2State, kGuardMonkey2Pause, kGuardMonkey1Hits, 240, 12000},
  };
  for (const Case& c : cases)
    for (const int nut_out : {1, 0}) {
      SCOPED_TRACE(testing::Message() << c.key << " nut out " << nut_out);
      BombScene(1, 1000, 300);
      EnemyEnergy = 12000;
      AddSprite(c.key, 1060, 340, 16, 16);
      AddSprite(c.nut, 1200, 340, 8, 8);  // off the screen
      S(c.pause) = nut_out != 0 ? -5 : 3;
      const objecttest::Change first = objecttest::Changes(Level5SmartBomb);
      EXPECT_EQ(S(c.hits), 10);
      EXPECT_EQ(EnemyEnergy, c.bar_after_first);
      EXPECT_TRUE(first.removed.empty());
      EXPECT_FALSE(objecttest::Alive(c.explosion));
      EXPECT_EQ(S(c.other_hits), 0);  // the other monkey is not on the screen
      const objecttest::Change second = objecttest::Changes(Level5SmartBomb);
      EXPECT_EQ(S(c.hits), -1);
      EXPECT_EQ(S(c.state), 2);
      EXPECT_EQ(second.removed, nut_out != 0 ? objecttest::Keys({c.key, c.nut}) : objecttest::Keys({c.key}));
      ASSERT_TRUE(objecttest::Alive(c.explosion));
      EXPECT_EQ(objecttest::Place({objecttest::Xof(c.explosion), objecttest::Yof(c.explosion)}),
                objecttest::Place({1060, 340}));
    }
}

}  // namespace
}  // namespace level5test
