// The tombs played from recorded key scripts (tests/level1/scripts) in the
// program's own game loop, each run with pictures: the upper
// tombs from their arrival, the cart's missed and good blasts, the lift, the
// lever, the nest switch and its text page, the bee's flight through door S9,
// the bee shot down, its honey opening door S7, extra 16 opening the well
// door and the way down the well; the lower tombs from checkpoint 7, the
// walkers driven into their holes, the fireballs' corridor and the walker
// pairs, up to checkpoint 8; from checkpoint 9 onto the first shuttle, which
// carries the hero east over the pit, and west from checkpoint 9 past the
// stamping block, the walker pair, the arrow traps, the side lift and the
// breaking floors down to checkpoint 10.
#include "tombs_run.h"
#include "engine/extras.h"
#include "engine/sprites.h"

namespace level1test {
namespace {

TEST_F(Level1TombsRun, UpperTombsFromTheArrivalDownTheWell) {
  struct Seen {
    Life life;
    int missed = 0, blasted_at = -1, cart_again_at_1270 = 0, highest_on_lift = 2000;
    int lever_x = -1, checkpoint = 0, text_page = 0, bee_y_at_nest = -1, door_s9_open = 0;
    int fuse = 0, shot_down = 0, honey_door = 0, well_door = 0, lowest_y = 0;
    bool extra16_carried = false;
    int cart_x = -1;
    std::vector<int> nest, bee;
  };
  auto seen = std::make_shared<Seen>();
  Play(5, ScriptEvents("upper_tombs.txt"), 15900, {"bee_text.png"}, [seen] {
    *seen = Seen{};
    return [seen](std::uint64_t n) {
      Seen& s = *seen;
      if (LevelNumber != 1 || n < 30) return;
      s.life.Look();
      // A fuse that burns down ([202] back to 0) without opening the wall.
      const int cart = FindSprite(4027);
      if (cart >= 0) {
        // A new cart: made at 1270 and moved once in that frame.
        if (s.cart_x >= 0 && SpriteX[cart] > s.cart_x + 50 && SpriteX[cart] >= 1268) s.cart_again_at_1270 += 1;
        s.cart_x = SpriteX[cart];
      }
      if (s.fuse > 0 && S(kFuseStage) == 0 && S(kCartWallBlown) == 0) s.missed += 1;
      s.fuse = S(kFuseStage);
      if (s.blasted_at < 0 && S(kCartWallBlown) == 1) s.blasted_at = int(n);
      if (EdgeXAbsPos > 1075 && EdgeXAbsPos <= 1101 && HeroOnLift != 0)
        s.highest_on_lift = std::min(s.highest_on_lift, EdgeYAbsPos);
      if (s.lever_x < 0 && S(kLever) == 1) s.lever_x = EdgeXAbsPos;
      s.checkpoint = std::max(s.checkpoint, Level1Checkpoint);
      Note(s.nest, S(kNestSwitch));
      if (S(kNestSwitch) == 2 && S(kBeeTextPage) == 1) s.text_page = 1;
      if (s.bee_y_at_nest < 0 && S(kNestSwitch) == 3) s.bee_y_at_nest = SpriteField(SpriteY, FindSprite(4049));
      Note(s.bee, S(kBeeState));
      if (S(kBeeDoor) > 0) s.door_s9_open = std::max(s.door_s9_open, S(kBeeDoor));
      if (S(kBeeDoor) == -8 && s.door_s9_open > 0) s.door_s9_open = 100;  // opened, then closed
      s.shot_down = Level1BeeShotDown;
      s.honey_door = S(kHoneyDoor);
      if (S(kHoneyDoor) == -1 && ExtraNotCarried(16) == 0) s.extra16_carried = true;
      s.well_door = S(kWellDoor);
      s.lowest_y = std::max(s.lowest_y, EdgeYAbsPos);
    };
  });
  const Seen& s = *seen;
  EXPECT_EQ(s.life.lost, 0);
  EXPECT_GT(s.life.lowest_energy, 0);
  // A blast away from x 1140..1170 brings a new cart; the next one starts the lift.
  EXPECT_EQ(s.missed, 1);
  EXPECT_EQ(s.cart_again_at_1270, 1);
  EXPECT_GT(s.blasted_at, 0);
  EXPECT_LE(s.highest_on_lift, 922);  // carried up to the lever's level
  EXPECT_GE(s.lever_x, 1201);
  EXPECT_LE(s.lever_x, 1212);
  EXPECT_GE(s.checkpoint, 6);
  EXPECT_EQ(s.nest, (std::vector<int>{0, 1, 2, 3}));
  EXPECT_EQ(s.text_page, 1);
  EXPECT_EQ(s.bee_y_at_nest, 981 - 80);
  // The flight: left and down, up through door S9, then the new place; shot
  // down, the honey at rest, taken.
  EXPECT_EQ(s.bee, (std::vector<int>{0, 1, 2, 3, 6, 9, 10}));
  EXPECT_EQ(s.door_s9_open, 100);
  EXPECT_EQ(s.shot_down, 1);
  // The honey carried up the stair and the upper lift opens door S7; extra 16
  // from behind it opens the well door, down which the hero reaches the
  // lower tombs' first level (view y 1650).
  EXPECT_EQ(s.honey_door, -1);
  EXPECT_TRUE(s.extra16_carried);
  EXPECT_EQ(s.well_door, -1);
  EXPECT_GE(s.lowest_y, 1640);
}

// The keys of the lower tombs' run from checkpoint 7. A walker runs off from
// a hero who faces it from 75 to 98 units away and stands still otherwise:
// the hero inches after it (a step every 12 retraces), so that it runs on
// until it falls into its hole, and jumps over its shots.
Events LowerTombsKeys() {
  Events e;
  auto press = [&e](int at, const char* key, int retraces) { Press(e, at, key, retraces); };
  // Steps from `from` to `to`, none within the windows.
  auto inch = [&press](int from, int to, const std::vector<std::pair<int, int>>& windows) {
    for (int t = from; t < to;) {
      bool quiet = false;
      for (const auto& [a, b] : windows) quiet = quiet || (a - 4 <= t && t < b);
      if (quiet) {
        t += 2;
        continue;
      }
      press(t, "right", 4);
      t += 12;
    }
  };
  press(20, "right", 50);
  // Walker 4064 to its hole; its shots leave it at these retraces.
  inch(80, 1200, {});
  for (int shot : {245, 315, 377, 447, 509, 579, 641, 711, 773, 843, 905, 975, 1037, 1107})
    press(shot + 10, "space", 4);
  // Over its hole, then walker 4067 to the next.
  press(1205, "right", 60);
  press(1215, "space", 4);
  std::vector<std::pair<int, int>> jumps;
  for (int shot : {1411, 1481, 1543, 1613}) {
    press(shot + 6, "space", 4);
    jumps.push_back({shot + 6, shot + 54});
  }
  inch(1290, 1860, jumps);
  // Over that hole, along the corridor under the fireballs and down to
  // checkpoint 8's level; past the falling shot between two of its drops.
  press(1864, "right", 500);
  press(1898, "space", 4);
  press(2495, "right", 374);
  // Walker pair 4070 runs off into its hole; ducking under its last shot.
  press(2945, "down", 50);
  // Over the hole to walker pair 4073, which runs off into the next; over
  // that one onto checkpoint 8.
  press(3000, "right", 300);
  press(3076, "space", 4);
  press(3330, "right", 120);
  press(3332, "space", 4);
  e.push_back({2060, "snapshot fireballs.png"});
  e.push_back({3500, "snapshot checkpoint8.png"});
  std::sort(e.begin(), e.end());
  return e;
}

TEST_F(Level1TombsRun, LowerTombsFromCheckpointSevenToEight) {
  struct Seen {
    Life life;
    int checkpoint = 0, fireballs = 0, falling_shots = 0, chaser_low = 1 << 30, chaser_high = 0;
    std::vector<int> walker_4064, walker_4067, pair_4070, pair_4073;
  };
  auto seen = std::make_shared<Seen>();
  Play(7, LowerTombsKeys(), 3520, {"fireballs.png", "checkpoint8.png"}, [seen] {
    *seen = Seen{};
    return [seen](std::uint64_t n) {
      Seen& s = *seen;
      if (LevelNumber != 1 || n < 30) return;
      s.life.Look();
      s.checkpoint = std::max(s.checkpoint, Level1Checkpoint);
      Note(s.walker_4064, S(kWalkerBelowAGone));
      Note(s.walker_4067, S(kWalkerBelowBGone));
      Note(s.pair_4070, S(kPairADead));
      Note(s.pair_4073, S(kPairBDead));
      if (S(kFireballPhase) > 0) s.fireballs += 1;
      if (FindSprite(4082) >= 0) s.falling_shots += 1;
      const int chaser = FindSprite(4076);
      if (chaser >= 0) {
        s.chaser_low = std::min(s.chaser_low, SpriteX[chaser]);
        s.chaser_high = std::max(s.chaser_high, SpriteX[chaser]);
      }
    };
  });
  const Seen& s = *seen;
  EXPECT_EQ(s.life.lost, 0);
  EXPECT_GT(s.life.lowest_energy, 0);
  EXPECT_EQ(s.checkpoint, 8);
  // Both walkers fall ([282], [283] from 0 to -1); the pairs fall, their
  // last shots fly on, then they are done (0, 1, -2, -1).
  EXPECT_EQ(s.walker_4064, (std::vector<int>{0, -1}));
  EXPECT_EQ(s.walker_4067, (std::vector<int>{0, -1}));
  EXPECT_EQ(s.pair_4070, (std::vector<int>{0, 1, -2, -1}));
  EXPECT_EQ(s.pair_4073, (std::vector<int>{0, 1, -2, -1}));
  EXPECT_GT(s.fireballs, 0);
  EXPECT_GT(s.falling_shots, 0);
  EXPECT_GE(s.chaser_high - s.chaser_low, 200);  // the running walker paces its level
}

// From checkpoint 9 the hero walks east off his floor while the west shuttle
// pauses at its left turn (view Y 2346, 24 lines down), stands on it and is
// carried east to its right turn with no key held, above the pit's band.
TEST_F(Level1TombsRun, CheckpointNineOntoTheShuttleThatCarriesTheHeroEast) {
  struct Seen {
    Life life;
    int landed_x = -1, carried_to = 0, lowest_y = 0, front_at_end = 0, x_at_end = 0;
  };
  auto seen = std::make_shared<Seen>();
  const Events keys = {{250, "key down right"}, {316, "key up right"}, {480, "snapshot shuttle.png"}};
  Play(9, keys, 640, {"shuttle.png"}, [seen] {
    *seen = Seen{};
    return [seen](std::uint64_t n) {
      Seen& s = *seen;
      if (LevelNumber != 1 || n < 30) return;
      s.life.Look();
      s.lowest_y = std::max(s.lowest_y, EdgeYAbsPos);
      if (n > 316 && EdgeYAbsPos == 2346) {
        if (s.landed_x < 0) s.landed_x = EdgeXAbsPos;
        s.carried_to = std::max(s.carried_to, EdgeXAbsPos);
      }
      s.front_at_end = SpriteField(SpriteX, FindSprite(4052));
      s.x_at_end = EdgeXAbsPos;
    };
  });
  const Seen& s = *seen;
  EXPECT_EQ(s.life.lost, 0);
  EXPECT_EQ(s.life.lowest_energy, 5000);  // never in the pit's band
  EXPECT_EQ(s.lowest_y, 2346);
  EXPECT_GE(s.landed_x, 1530);
  EXPECT_LE(s.landed_x, 1540);
  // Carried about 100 units to the right turn (front x 1716), standing on it.
  EXPECT_GE(s.carried_to, 1630);
  EXPECT_GE(s.front_at_end, s.x_at_end + 54);
  EXPECT_LE(s.front_at_end, s.x_at_end + 82);
}

// The keys of the way west from checkpoint 9. Onto the walk above the walker
// pair while the stamping block rises, up the stair to the step beside the
// first arrow trap; there the hero waits for the trap's pause that meets the
// side lift at its east end, rides it west and hops onto the breaking floors;
// he waits east of the second trap for the pause of the second and third and
// walks on past the fourth, down the shaft west of x 972 onto its ledge,
// whence a shot reveals the hidden extra, takes it on the shelf below and
// goes down to checkpoint 10.
Events WestFromCheckpointNineKeys() {
  Events e;
  auto press = [&e](int at, const char* key, int retraces) { Press(e, at, key, retraces); };
  press(90, "left", 440);
  for (int jump : {120, 300, 360, 420, 480}) press(jump, "space", 4);
  press(1066, "left", 414);
  press(1066, "space", 4);   // onto the trap's step as its pause begins
  press(1244, "space", 4);   // off the lift onto the breaking floors
  press(1934, "left", 396);  // stops over the shaft's ledge
  press(2560, "left", 112);  // to its west end, where a shot reveals the hidden extra
  press(2680, "lctrl", 4);
  press(2760, "left", 120);  // down onto the extra's shelf, then back for the extra
  press(2900, "right", 150);
  press(3056, "left", 204);  // off the shelf onto checkpoint 10's floor
  press(3400, "right", 300);
  e.push_back({1200, "snapshot side_lift.png"});
  e.push_back({3670, "snapshot checkpoint10.png"});
  std::sort(e.begin(), e.end());
  return e;
}

TEST_F(Level1TombsRun, WestFromCheckpointNineToCheckpointTen) {
  struct Seen {
    Life life;
    int checkpoint = 0, block_low = 1 << 30, block_high = 0, on_lift_from = 0, on_lift_to = 1 << 30;
    int below_x972 = 0, lowest_y = 0, hidden_revealed = 0, hidden_end = 0;
    std::vector<int> breaking;
    std::vector<int> traps_paused;
  };
  auto seen = std::make_shared<Seen>();
  Play(9, WestFromCheckpointNineKeys(), 3680, {"side_lift.png", "checkpoint10.png"}, [seen] {
    *seen = Seen{};
    return [seen](std::uint64_t n) {
      Seen& s = *seen;
      if (LevelNumber != 1 || n < 30) return;
      s.life.Look();
      s.checkpoint = std::max(s.checkpoint, Level1Checkpoint);
      const int block = FindSprite(4097);
      if (block >= 0) {
        s.block_low = std::min(s.block_low, SpriteY[block]);
        s.block_high = std::max(s.block_high, SpriteY[block]);
      }
      // Standing on the side lift (its top 8 lines below the level's floor).
      const int lift = FindSprite(4116);
      if (EdgeYAbsPos == 2234 && lift >= 0) {
        s.on_lift_from = std::max(s.on_lift_from, SpriteX[lift]);
        s.on_lift_to = std::min(s.on_lift_to, SpriteX[lift]);
      }
      Note(s.breaking, S(kBreakingBlockA));
      for (int slot : {323, 326, 327, 328})
        if (ScriptSlots[slot] < 0 &&
            std::find(s.traps_paused.begin(), s.traps_paused.end(), slot) == s.traps_paused.end())
          s.traps_paused.push_back(slot);
      if (EdgeXAbsPos < 972) s.below_x972 += 1;
      s.hidden_revealed = std::max(s.hidden_revealed, S(kHiddenExtra));
      s.hidden_end = S(kHiddenExtra);
      s.lowest_y = std::max(s.lowest_y, EdgeYAbsPos);
    };
  });
  const Seen& s = *seen;
  EXPECT_EQ(s.life.lost, 0);
  // No trap, walker or block touches him; one side shot grazes him on the shelf.
  EXPECT_GE(s.life.lowest_energy, 4500);
  EXPECT_EQ(s.checkpoint, 10);
  EXPECT_EQ(s.block_low, 2293);  // the block stamped its whole way meanwhile
  EXPECT_EQ(s.block_high, 2378);
  // Carried on the lift from its east end to its west end.
  EXPECT_GE(s.on_lift_from, 1374);
  EXPECT_LE(s.on_lift_to, 1340);
  // The first breaking floor broke under him and is gone.
  ASSERT_GE(s.breaking.size(), 3u);
  EXPECT_EQ(s.breaking.front(), 0);
  EXPECT_EQ(s.breaking.back(), -1);
  EXPECT_EQ(s.traps_paused.size(), 4u);
  EXPECT_GT(s.below_x972, 0);
  // The shot from the ledge reveals the hidden extra; taken, it is done.
  EXPECT_GT(s.hidden_revealed, 0);
  EXPECT_EQ(s.hidden_end, -1);
  EXPECT_GE(s.lowest_y, 2770);  // down on checkpoint 10's floor
}

}  // namespace
}  // namespace level1test
