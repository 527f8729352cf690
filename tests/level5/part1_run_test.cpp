// Level 5's first part played from keys on the generated data. From the
// start the hero walks the shore above the lagoon, takes the air behind the
// hidden wall before the door, goes down the flooded shaft and through its
// teleporter into the cave, down to checkpoint 2, takes the key, rides the
// climb to its top and the teleporter to checkpoint 1, opens the door with
// the key, crosses the lift section, hears the captain in his cabin, falls
// through its floor and rides to checkpoint 3. From checkpoint 3 the hero
// walks west along the floor below the cabin, past the box octopuses,
// jumping the gaps over the first two routes' teleporters, steps down to the
// third route's teleporter, is held for the start delay and
// lands in the rising arrows' cave; from there he crosses the four arrows,
// each while it is down, and the last teleporter hands him over to part 2
// in the emptied cabin, out of which he walks east onto the shore.
#include <algorithm>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/extras.h"
#include "host/script.h"
#include "level5/program_fixture.h"
#include "platform/sprite_draw.h"
#include "tools/mkdata/formats/file_io.h"

namespace level5test {
namespace {

struct RouteWatch : vpc::HostSink {
  RouteWatch(const std::string& script, int limit) : player(script), limit(limit) {}
  host::ScriptPlayer player;
  int limit;
  int most_delay = -3, held_x = -1, lowest_energy = 1 << 30, lives_at_start = -1, lives = -1;
  void OnRetrace(std::uint64_t retrace) override {
    player.OnRetrace(retrace);
    const int n = int(retrace);
    if (n == 20) lives_at_start = Lives;
    if (StartDelay >= 0 && LEVELPART == 1 && S(kCabinRoute) == 0) held_x = EdgeXAbsPos;
    most_delay = std::max(most_delay, StartDelay);
    if (n > 20) lowest_energy = std::min(lowest_energy, Energy);
    lives = Lives;
    if (n >= limit) throw vpc::HostStop{};
  }
};

TEST_F(Level5Program, KeysWalkFromCheckpointThreeIntoTheRisingArrowsCave) {
  testutil::TempDir dir;
  const std::filesystem::path script = dir / "route3.txt";
  // Two jumps over the gaps above the first two route teleporters.
  std::ofstream(script) << "30 key down left\n86 key down space\n92 key up space\n230 key down space\n"
                           "236 key up space\n400 key up left\n";
  RouteWatch watch(script.string(), 520);
  Run(3, &watch);
  EXPECT_EQ(watch.held_x, 1259);    // on the teleporter, held for the start delay
  EXPECT_EQ(watch.most_delay, 21);  // the engine counts the hold up to 21, then -2
  EXPECT_EQ(LEVELPART, 1);
  EXPECT_EQ(S(kCabinRoute), 3);
  EXPECT_EQ(EdgeXAbsPos, 1750);
  EXPECT_NEAR(EdgeYAbsPos, 1123, 1);  // on the cave's floor, row 78
  EXPECT_EQ(watch.lives, watch.lives_at_start);
  EXPECT_GT(watch.lowest_energy, 0);
  EXPECT_LT(watch.lowest_energy, 5000);  // the octopuses bit on the way
  CleanUp();
}

// The start to the climb: east along the shore's steps and the walk above
// the lagoon, a jump over the flooded shaft's mouth, on to the hidden wall
// before the gate, one shot at it (two hits: the weapon fires a pair), a
// step onto the air behind it, back west and down the mouth, keeping to the
// shaft's left wall past its creatures' reach, right onto teleporter 7045,
// in the cave off the landing's east end down to checkpoint 2, west to the
// cave's air (and the energy beside it) and back, east to shoot the two
// pop-up creatures, the key taken where the second stood and carried to the
// foot of the climb. On the climb's lift the hero fires a shot every 12
// frames, and a short tap turns him to the hole the next creature comes out
// of (even stages right, odd stages left). Stage 12's creature dies before
// the lift reaches its stop (once there it bites faster than it dies), the
// last one on the way up; the rock at the top bursts, the lift stops under
// the walk's ledge, and the hero walks off it west and drops onto the pad
// of the teleporter to checkpoint 1.
Events RunAKeys() {
  Events keys = {
      {30, "key down right"},   {635, "key down space"}, {641, "key up space"},    {1218, "key up right"},
      {1240, "key down right"}, {1251, "key up right"},  {1252, "key down left"},  {2352, "key up left"},
      {2353, "key down right"}, {2461, "key up right"},  {2528, "key down right"}, {2687, "key up right"},
      {3153, "key down left"},  {3248, "key up left"},   {3260, "key down left"},  {3522, "key up left"},
      {3522, "key down right"}, {3836, "key up right"},  {3838, "key down right"}, {4086, "key up right"},
      {4286, "key down right"}, {4386, "key up right"},  {4419, "key down right"}, {4494, "key up right"},
      {4513, "key down right"}, {4556, "key up right"},
  };
  for (const auto& [at, side] : {std::pair{4848, "left"},
                                 {5040, "right"},
                                 {5300, "left"},
                                 {5618, "right"},
                                 {5766, "left"},
                                 {6096, "right"},
                                 {6308, "left"},
                                 {6648, "right"},
                                 {6858, "left"},
                                 {7238, "right"},
                                 {7400, "left"}}) {
    keys.push_back({at, std::string("key down ") + side});
    keys.push_back({at + 4, std::string("key up ") + side});
  }
  // Fire, a press every 12 frames: the hidden wall, the two pop-ups, the
  // climb, the guard monkeys, the captain's arrows and the speech.
  const std::pair<int, int> volleys[] = {{1234, 1234}, {4098, 4278}, {4386, 4410},   {4668, 4836},  {4855, 5035},
                                         {5054, 5294}, {5313, 5757}, {5776, 6088},   {6107, 6299},  {6318, 6642},
                                         {6661, 6853}, {6872, 7232}, {7251, 7359},   {7366, 7390},  {7409, 7605},
                                         {8622, 8766}, {9252, 9396}, {10198, 10498}, {10509, 10617}};
  for (const auto& [first, last] : volleys)
    for (int at = first; at <= last; at += 12) {
      keys.push_back({at, "key down lctrl"});
      keys.push_back({at + 4, "key up lctrl"});
    }
  // Off the lift at the top onto the pad of teleporter 7105.
  keys.push_back({7738, "key down left"});
  keys.push_back({7796, "key up left"});
  // From checkpoint 1: east through the door, a jump up onto the lift
  // section's ledge, onto the platform as it waits at its west end; on each
  // guard lift a tap turns him to its monkey and he fires; off the last
  // platform onto the ledge by the cabin, jumping over the first crab, up
  // into the cabin (a jump there takes its air), a tap west and fire at the
  // captain's arrows and through the speech; west while falling through the
  // floor, down at the start of the ride, right as it turns down.
  const Events rest = {
      {7862, "key down right"}, {8191, "key down space"},  {8197, "key up space"},   {8357, "key up right"},
      {8357, "key down right"}, {8385, "key up right"},    {8615, "key down left"},  {8619, "key up left"},
      {9245, "key down right"}, {9249, "key up right"},    {9833, "key down right"}, {9911, "key down space"},
      {9917, "key up space"},   {10027, "key down space"}, {10033, "key up space"},  {10089, "key down space"},
      {10095, "key up space"},  {10191, "key up right"},   {10191, "key down left"}, {10195, "key up left"},
      {10627, "key down left"}, {10847, "key up left"},    {11057, "key down down"}, {12139, "key down right"},
      {12155, "key up right"},  {12221, "key down right"},
  };
  keys.insert(keys.end(), rest.begin(), rest.end());
  return keys;
}

struct RunAWatch : vpc::HostSink {
  RunAWatch(const std::string& script, int limit) : player(script), limit(limit) {}
  host::ScriptPlayer player;
  int limit;
  int lives_at_start = -1, lives = -1, wall_opened_at = -1, air_at = -1, air_timer = -1;
  int highest_over_mouth = 1 << 30, wet_at = -1, checkpoint_before_cave = 0;
  int shaft_top_energy = -1, shaft_bottom_energy = -1, cave_x = -1, cave_y = -1, checkpoint2_at = -1;
  int popups_gone_at = -1, key_at = -1, climb_at = -1, key_at_climb = 0, energy_at_climb = -1;
  int most_air_in_cave = -1;
  int stage12_x = -1, stage12_y = -1, stage12 = -1, top_at = -1, top_y = -1, checkpoint1_at = -1;
  int checkpoint1_x = -1, checkpoint1_y = -1, energy_at_top = -1;
  int door_at = -1, bar_shown_in_lifts = 0, guards_gone_at = -1, last_platform_at = -1, cabin_at = -1;
  int speech_at = -1, most_pages = 0, floor_open_at = -1, ride_at = -1, checkpoint3_at = -1;
  int checkpoint3_x = -1, checkpoint3_y = -1, cabin_air = -1, checkpoint_at_climb = -1;
  bool last_two_burst = false;
  // Per climb stage: retraces on the lift held at its stop line, and the
  // lowest view Y in that stage once the stop was reached.
  int standing_at_stop[14] = {}, deepest_after_stop[14] = {};
  void OnRetrace(std::uint64_t retrace) override {
    player.OnRetrace(retrace);
    const int n = int(retrace);
    const int X = EdgeXAbsPos, Y = EdgeYAbsPos;
    if (n == 20) lives_at_start = Lives;
    if (X >= 434 && X <= 450 && n < 700) highest_over_mouth = std::min(highest_over_mouth, Y);
    if (S(kHiddenWall1State) == 1 && wall_opened_at < 0) wall_opened_at = n;
    if (ExtraNotCarried(35) == 0 && air_at < 0) {
      air_at = n;
      air_timer = ExtraTimer;
    }
    if (S(kUnderWater) == 1 && wet_at < 0) wet_at = n;
    if (Y < 1000 && S(kClimbStage) == 0) checkpoint_before_cave |= Level5Checkpoint;
    if (Y == 390 && shaft_top_energy < 0) shaft_top_energy = Energy;
    if (Y == 866 && shaft_bottom_energy < 0) shaft_bottom_energy = Energy;
    if (Y > 1000 && cave_x < 0) {
      cave_x = X;
      cave_y = Y;
    }
    if (Level5Checkpoint == 2 && checkpoint2_at < 0) checkpoint2_at = n;
    if (S(kPopUp1Hits) < 0 && S(kPopUp2Hits) < 0 && popups_gone_at < 0) popups_gone_at = n;
    if (ExtraNotCarried(15) == 0 && key_at < 0) key_at = n;
    if (S(kClimbStage) >= 1 && climb_at < 0) {
      climb_at = n;
      key_at_climb = ExtraNotCarried(15) == 0;
      energy_at_climb = Energy;
      checkpoint_at_climb = Level5Checkpoint;
    }
    if (Level5Checkpoint == 2 && S(kClimbStage) == 0) most_air_in_cave = std::max(most_air_in_cave, ExtraTimer);
    const int k = S(kClimbStage);
    if (k >= 2 && k <= 13) {
      if (Y == 1430 - 90 * (k - 2) && S(kClimbLiftCounter) == 1 && HeroOnGround == 1) standing_at_stop[k] += 1;
      if (standing_at_stop[k] > 0) deepest_after_stop[k] = std::max(deepest_after_stop[k], Y);
    }
    if (n == 7360) {
      stage12 = S(kClimbStage);
      stage12_x = X;
      stage12_y = Y;
    }
    if (S(kClimbStage) == 15 && top_at < 0) {
      top_at = n;
      last_two_burst = S(kClimbWall11Hits) < 0 && S(kClimbWall12Hits) < 0;
    }
    if (top_at > 0 && n == top_at + 20) {
      top_y = Y;
      energy_at_top = Energy;
    }
    if (top_at > 0 && Y < 360 && checkpoint1_at < 0) {
      checkpoint1_at = n;
      checkpoint1_x = X;
      checkpoint1_y = Y;
    }
    const int lifts = S(kLiftSection);
    if (S(kDoorAnimation) > 0 && door_at < 0) door_at = n;
    if ((lifts == 1 || lifts == 3) && EnemyEnergy != -9999) bar_shown_in_lifts |= 1 << lifts;
    if (S(kGuardMonkey1Hits) < 0 && S(kGuardMonkey2Hits) < 0 && guards_gone_at < 0) guards_gone_at = n;
    if (lifts == 4 && last_platform_at < 0) last_platform_at = n;
    if (S(kCaptainScene) >= 1 && cabin_at < 0) {
      cabin_at = n;
      cabin_air = ExtraTimer;
    }
    if (S(kCaptainScene) == 3 && speech_at < 0) speech_at = n;
    most_pages = std::max(most_pages, S(kSpeechPage));
    if (S(kCaptainScene) == 4 && floor_open_at < 0) floor_open_at = n;
    if (S(kShoreWalk) == 4 && ride_at < 0) ride_at = n;
    if (Level5Checkpoint == 3 && checkpoint3_at < 0) {
      checkpoint3_at = n;
      checkpoint3_x = X;
      checkpoint3_y = Y;
    }
    lives = Lives;
    if (n >= limit) throw vpc::HostStop{};
  }
};

// The start to checkpoint 3, with pictures: the start, over the mouth, the wall bursting, the air taken, in the shaft,
// held on the teleporter, the cave's landing, checkpoint 2, the cave's air, the key taken, riding the climb's lift and
// standing on it where it waits for a creature, high up the climb, at its top, at checkpoint 1, the door, on a guard
// lift with the enemy bar, on the last platform, in the cabin, a page of the speech, falling through its floor, the
// ride, held on its teleporter and at checkpoint 3.
TEST_F(Level5Program, KeysPlayFromTheStartToCheckpointThree) {
  testutil::TempDir dir;
  const Events shots = {
      {100, "start.png"},     {655, "mouth.png"},     {1238, "wall.png"},        {1270, "air.png"},
      {2100, "shaft.png"},    {2490, "held.png"},     {2560, "cave.png"},        {3300, "checkpoint2.png"},
      {3560, "cave_air.png"}, {4528, "key.png"},      {4868, "climb.png"},       {5500, "stop.png"},
      {7000, "high.png"},     {7740, "top.png"},      {7900, "checkpoint1.png"}, {8110, "door.png"},
      {8700, "guard.png"},    {9700, "platform.png"}, {10300, "cabin.png"},      {10530, "speech.png"},
      {10800, "fall.png"},    {11500, "ride.png"},    {12180, "held3.png"},      {12290, "checkpoint3.png"}};
  PlayKeys<RunAWatch>(dir, 0, RunAKeys(), shots, 12300, [](const RunAWatch& w) {
    EXPECT_LT(w.highest_over_mouth, 338);  // in the air over the mouth
    EXPECT_GT(w.wall_opened_at, 1234);
    EXPECT_LT(w.wall_opened_at, 1250);
    EXPECT_GT(w.air_at, w.wall_opened_at);
    EXPECT_EQ(w.air_timer, 2000);
    EXPECT_GT(w.wet_at, 1800);               // dry until the shaft
    EXPECT_EQ(w.checkpoint_before_cave, 0);  // checkpoint 1's box counts only once its marker is shown
    EXPECT_GT(w.shaft_top_energy, 0);
    EXPECT_EQ(w.shaft_bottom_energy, w.shaft_top_energy);  // no creature reached him
    EXPECT_EQ(w.cave_x, 354);
    EXPECT_EQ(w.cave_y, 1042);
    EXPECT_GT(w.checkpoint2_at, 3000);
    EXPECT_GT(w.popups_gone_at, w.checkpoint2_at);
    EXPECT_GT(w.key_at, w.popups_gone_at);
    EXPECT_GT(w.climb_at, w.key_at);
    EXPECT_EQ(w.key_at_climb, 1);  // the climb keeps the key for the door
    EXPECT_EQ(w.lives, w.lives_at_start);
    EXPECT_EQ(w.checkpoint_at_climb, 2);
    EXPECT_EQ(Level5Marker1Shown, 1);     // the key spot shows checkpoint 1
    EXPECT_GT(w.most_air_in_cave, 2900);  // the cave's air: 3000 frames
    // The lift stood still at the stop lines of stages 5, 6, 7, 9, 10 and 11
    // with the hero on it until that stage's creature burst (the body of a
    // left one lies beside him: it must leave him the lift's top line); he
    // never sank below the stop line.
    int held = 0;
    for (int k = 2; k <= 13; ++k) {
      SCOPED_TRACE(k);
      if (w.standing_at_stop[k] > 20) held += 1;
      if (w.standing_at_stop[k] > 0) {
        EXPECT_EQ(w.deepest_after_stop[k], 1430 - 90 * (k - 2));
      }
    }
    EXPECT_GE(held, 5);
    EXPECT_EQ(w.stage12, 12);
    EXPECT_NEAR(w.stage12_x, 588, 1);
    EXPECT_LT(w.stage12_y, 620);
    // The top: both last creatures burst, the lift stopped at y 486 with the
    // hero standing on it under the ledge, then the teleporter.
    EXPECT_GT(w.top_at, 7500);
    EXPECT_TRUE(w.last_two_burst);
    EXPECT_EQ(w.top_y, 486 - 106);
    EXPECT_GT(w.energy_at_top, 0);
    EXPECT_GT(w.checkpoint1_at, w.top_at);
    EXPECT_EQ(w.checkpoint1_x, 595);
    EXPECT_EQ(w.checkpoint1_y, 338);
    EXPECT_EQ(S(kClimbStage), 15);
    // The door takes the key; both guard monkeys fall, each while the enemy
    // bar shows, and the platform carries the hero on to the cabin.
    EXPECT_GT(w.door_at, w.checkpoint1_at);
    EXPECT_EQ(ExtraNotCarried(15), 1);
    EXPECT_EQ(w.bar_shown_in_lifts, (1 << 1) | (1 << 3));
    EXPECT_GT(w.guards_gone_at, w.door_at);
    EXPECT_GT(w.last_platform_at, w.guards_gone_at);
    // The cabin: the captain's speech, all five pages, then the floor opens.
    EXPECT_GT(w.cabin_at, w.last_platform_at);
    EXPECT_EQ(w.cabin_air, 5000);  // its air, taken on the way in
    EXPECT_GT(w.speech_at, w.cabin_at);
    EXPECT_EQ(w.most_pages, 5);
    EXPECT_GT(w.floor_open_at, w.speech_at);
    // The shore walk's ride to the teleporter of checkpoint 3.
    EXPECT_GT(w.ride_at, w.floor_open_at);
    EXPECT_GT(w.checkpoint3_at, w.ride_at);
    EXPECT_EQ(w.checkpoint3_x, 1426);
    EXPECT_NEAR(w.checkpoint3_y, 835, 1);
    EXPECT_EQ(Level5Checkpoint, 3);
    EXPECT_EQ(S(kShoreWalk), 5);
    EXPECT_EQ(ExtraNotCarried(35), 0);
    EXPECT_GT(ExtraTimer, 4000);
    EXPECT_GT(Energy, 0);
  });
}

struct RouteCaveWatch : vpc::HostSink {
  RouteCaveWatch(const std::string& script, int limit) : player(script), limit(limit) {}
  host::ScriptPlayer player;
  int limit;
  int lives_at_start = -1, lives = -1, route = 0, landing_x = -1, landing_y = -1, back_x = -1, back_y = -1;
  int lifted_y = 1 << 30, floor_broken = 0;
  void OnRetrace(std::uint64_t retrace) override {
    player.OnRetrace(retrace);
    const int n = int(retrace);
    const int X = EdgeXAbsPos, Y = EdgeYAbsPos;
    if (n == 20) lives_at_start = Lives;
    if (route == 0) route = S(kCabinRoute);
    if (route != 0 && landing_x < 0 && Y > 880 && HeroOnGround == 1 && StartDelay == -1) {
      landing_x = X;
      landing_y = Y;
    }
    if (landing_x >= 0 && X < 1240 && HeroOnGround == 1) lifted_y = std::min(lifted_y, Y);  // on the lift
    floor_broken |= S(kLiftCaveBlast2Done);
    if (landing_x >= 0 && back_x < 0 && Y < 880) {
      back_x = X;
      back_y = Y;
    }
    lives = Lives;
    if (n >= limit) throw vpc::HostStop{};
  }
};

// The ways down to the first two routes from checkpoint 3, with pictures.
// Into the first one's pit: the lift cave's floor, a jump
// onto its lift, up to the walk under the falling arrow, up the steps to the
// floor that breaks under him, along the landing floor to the exit and back
// onto checkpoint 3's floor. Over the first pit and into the second one: the
// whale's cave.
TEST_F(Level5Program, KeysDropIntoTheFirstTwoRoutesFromCheckpointThree) {
  struct Case {
    const char* name;
    Events keys;
    int limit;
    int route, landing_x, landing_y;
  };
  Events lift_cave = {{30, "key down left"}, {96, "key up left"},  {200, "key down left"},  {350, "key down space"},
                      {356, "key up space"}, {366, "key up left"}, {570, "key down right"}, {1235, "key up right"}};
  for (int at = 820; at <= 980; at += 40) {  // up the steps
    lift_cave.push_back({at, "key down space"});
    lift_cave.push_back({at + 6, "key up space"});
  }
  const Case cases[] = {
      {"lift", lift_cave, 1300, 1, 1261, 1122},
      {"whale",
       {{30, "key down left"}, {86, "key down space"}, {92, "key up space"}, {330, "key up left"}},
       420,
       2,
       1603,
       898},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testutil::TempDir dir;
    const Events shots = {{c.limit - 10, "end.png"}};
    PlayKeys<RouteCaveWatch>(dir, 3, c.keys, shots, c.limit, [&c](const RouteCaveWatch& w) {
      EXPECT_EQ(w.route, c.route);
      EXPECT_NEAR(w.landing_x, c.landing_x, 1);  // the view may settle by a unit
      EXPECT_NEAR(w.landing_y, c.landing_y, 1);
      EXPECT_EQ(w.lives, w.lives_at_start);
      if (c.route == 1) {
        EXPECT_LE(w.lifted_y, 1027);  // the lift's top, row 72
        EXPECT_EQ(w.floor_broken, 1);
        EXPECT_EQ(w.back_x, 1355);  // the exit's place on checkpoint 3's floor
        EXPECT_NEAR(w.back_y, 835, 1);
      } else {
        EXPECT_EQ(S(kCabinRoute), 2);
      }
    });
  }
}

// The way through the rising arrows: the hero waits before each arrow's
// reach until it has sunk, then walks across while it stays down (about
// 44 frames for a reach of 22 units under water). The last one shares its
// reach with the teleporter, whose hold has to fall in that arrow's pause.
const Events kRouteThreeKeys = {
    {30, "key down left"},    {86, "key down space"},   {92, "key up space"},     {230, "key down space"},
    {236, "key up space"},    {400, "key up left"},     {478, "key down right"},  {496, "key up right"},
    {602, "key down right"},  {674, "key up right"},    {768, "key down right"},  {840, "key up right"},
    {940, "key down right"},  {1000, "key up right"},   {1086, "key down right"}, {1150, "key up right"},
    {1230, "key down right"}, {1322, "key down space"}, {1328, "key up space"},   {1560, "key up right"},
};

struct PartTwoWatch : vpc::HostSink {
  PartTwoWatch(const std::string& script, int limit) : player(script), limit(limit) {}
  host::ScriptPlayer player;
  int limit;
  int lives_at_start = -1, lives = -1, lowest_in_cave = 1 << 30, cave_energy = -1;
  int part2_at = -1, arrival_x = -1, arrival_y = -1, arrows_risen = 0, farthest_on_shore = -1;
  int left_part2 = 0;
  void OnRetrace(std::uint64_t retrace) override {
    player.OnRetrace(retrace);
    const int n = int(retrace);
    if (n == 20) lives_at_start = Lives;
    if (n == 470) cave_energy = Energy;
    if (n > 470 && LEVELPART == 1) lowest_in_cave = std::min(lowest_in_cave, Energy);
    for (int slot = 208; slot <= 211; ++slot)
      if (ScriptSlots[slot] == 20) arrows_risen |= 1 << (slot - 208);
    if (n > 470 && EdgeYAbsPos < 400 && arrival_x < 0) {  // the teleporter's place, set before the fade-in
      arrival_x = EdgeXAbsPos;
      arrival_y = EdgeYAbsPos;
    }
    if (LEVELPART == 2 && part2_at < 0) part2_at = n;
    if (part2_at > 0 && LEVELPART != 2) left_part2 = 1;
    if (part2_at > 0 && EdgeYAbsPos == 306) farthest_on_shore = std::max(farthest_on_shore, EdgeXAbsPos);
    lives = Lives;
    if (n >= limit) throw vpc::HostStop{};
  }
};

// Checkpoint 3 to part 2 through the third route, with pictures: in the cave before the arrows, under the first arrow's
// reach while it is down, held on the last teleporter, and in part 2; then
// east out of the emptied cabin (a jump over the sill the picture left,
// whose middle block is solid) onto the shore.
TEST_F(Level5Program, KeysCrossTheRisingArrowsIntoPartTwo) {
  testutil::TempDir dir;
  const Events shots = {{470, "cave.png"},   {640, "arrow.png"}, {1120, "held.png"},
                        {1200, "part2.png"}, {1340, "sill.png"}, {1590, "shore.png"}};
  const std::filesystem::path a =
      PlayKeys<PartTwoWatch>(dir, 3, kRouteThreeKeys, shots, 1600, [](const PartTwoWatch& w) {
        EXPECT_EQ(w.arrows_risen, 0xF);              // all four rose while he passed
        EXPECT_EQ(w.lowest_in_cave, w.cave_energy);  // and none touched him
        EXPECT_EQ(w.lives, w.lives_at_start);
        EXPECT_GT(w.part2_at, 1100);
        EXPECT_EQ(w.arrival_x, 1241);
        EXPECT_EQ(w.arrival_y, 306);
        EXPECT_EQ(LEVELPART, 2);
        EXPECT_EQ(S(kWayToPart2Open), 1);
        EXPECT_EQ(S(kUnderWater), 0);  // out of the water
        // Out of the emptied cabin through its east wall onto the dry shore
        // of part 2 (the cabin's east wall stands at X 1354).
        EXPECT_GT(w.farthest_on_shore, 1380);
        EXPECT_EQ(w.left_part2, 0);
      });
  EXPECT_NE(formats::ReadBinaryFile(a / "held.png"), formats::ReadBinaryFile(a / "part2.png"));
}

}  // namespace
}  // namespace level5test
