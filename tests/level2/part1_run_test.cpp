// Level 2's first part played from its developer starts by recorded key
// scripts: the upper level through the shaft to the route, the ledge above
// the route, and the route past the end monster into the teleporter.
#include <string>
#include <vector>

#include "program_fixture.h"

namespace level2test {
namespace {

// From the later start place the view scrolls right on its own along the
// last stretch of the route; the hero dodges its fireballs, fire bursts and
// spikes, climbs over the pistons and flies into the teleporter, which holds
// him 21 frames and then puts him into part 2.
TEST_F(Level2Run, TheRouteEndsInTheTeleporterAfterItsHold) {
  const std::vector<Seen> seen = Play(1, "route.txt", 2700);
  ASSERT_EQ(seen.size(), 2700u);
  std::size_t start = 0, touch = 0, leave = 0, arrival = 0;
  while (start < seen.size() && !(seen[start].x == 1594 && seen[start].y == 1538)) ++start;
  ASSERT_LT(start, 400u) << "the later start place was never shown";
  for (std::size_t i = start; i < seen.size(); ++i) {
    if (!touch && seen[i].start_delay == 0) touch = i;
    if (!leave && seen[i].part == 2) leave = i;
    // The teleport places the view after the fade-out.
    if (leave && !arrival && seen[i].y != seen[leave].y) arrival = i;
  }
  ASSERT_GT(touch, 0u) << "the teleporter was never reached";
  ASSERT_GT(leave, touch);
  ASSERT_GT(arrival, leave);
  // Up to the teleporter: part 1, the last stage, inside the corridor,
  // unhurt, the view moving right, never back.
  int lowest = seen[start].y, highest = seen[start].y;
  for (std::size_t i = start; i < touch; ++i) {
    ASSERT_EQ(seen[i].part, 1) << i;
    ASSERT_EQ(seen[i].stage, 4) << i;
    ASSERT_EQ(seen[i].energy, 5000) << i;
    ASSERT_EQ(seen[i].lives, seen[start].lives) << i;
    if (i > start) {
      ASSERT_GE(seen[i].x, seen[i - 1].x) << i;
    }
    lowest = std::max(lowest, seen[i].y);
    highest = std::min(highest, seen[i].y);
  }
  // The dodges move the view: down to the floor spikes' gaps, up over the
  // pistons.
  EXPECT_GE(lowest, 1536);
  EXPECT_LE(highest, 1496);
  // All of them were there to be dodged.
  int met = 0;
  for (std::size_t i = start; i < touch; ++i) met |= seen[i].hazards;
  EXPECT_EQ(met, 0x3f);
  EXPECT_GT(seen[touch].x, 2150);
  // The hold: the view stands still while the delay counts one a frame up
  // to 21; the frame after it changes the part.
  std::vector<int> delays;
  for (std::size_t i = touch; i < leave; ++i) {
    EXPECT_EQ(seen[i].x, seen[touch].x);
    EXPECT_EQ(seen[i].part, 1);
    if (seen[i].start_delay >= 0 && (delays.empty() || seen[i].frame != seen[i - 1].frame))
      delays.push_back(seen[i].start_delay);
  }
  ASSERT_EQ(delays.size(), 22u);
  for (int d = 0; d <= 21; ++d) EXPECT_EQ(delays[d], d);
  EXPECT_EQ(seen[leave - 1].map_width, 320);
  // Arrival on part 2's map.
  EXPECT_EQ(seen[arrival].x, 281);
  EXPECT_EQ(seen[arrival].y, 242);
  EXPECT_EQ(seen[arrival].map_width, 410);
  EXPECT_EQ(seen.back().part, 2);
  EXPECT_GT(seen.back().x, 281);  // and flies on
}

// The route from its start, played on from the run through the upper level
// and the shaft: the hero flies over the first spikes, under the breakable
// wall, and shoots the end monster while the route holds for it; the route
// then turns down, right, up and right again, where the hero shoots the sine
// flyers and reaches checkpoint 5, without a life lost. Beyond it the low
// flyers take his life; he starts again at checkpoint 5's place and flies on
// into the teleporter and the second part.
TEST_F(Level2Run, TheRouteFromItsStartPastTheEndMonsterIntoTheSecondPart) {
  const rulestest::ScriptEvents shots = {
      {18400, "monster.png"}, {19600, "down.png"}, {22790, "checkpoint5.png"}, {26450, "part2.png"}};
  const char* scripts = "upper_start.txt route_start.txt route_end.txt";
  const std::vector<Seen> seen = Play(0, scripts, 26500, -1, shots);
  ASSERT_EQ(seen.size(), 26500u);
  std::size_t flying = 0;
  while (flying < seen.size() && !(seen[flying].route_started != 0 && seen[flying].camera_mode == 0)) ++flying;
  ASSERT_LT(flying, seen.size()) << "the route never started";
  std::size_t spikes = 0, hold = 0, beaten = 0, checkpoint5 = 0;
  std::size_t stage_at[5] = {flying, 0, 0, 0, 0};
  int stage = 0;
  std::size_t lost = 0;
  while (lost < seen.size() && seen[lost].lives == 7) ++lost;
  ASSERT_LT(lost, seen.size()) << "no life was lost";
  for (std::size_t i = flying; i < lost; ++i) {
    const Seen& s = seen[i];
    ASSERT_EQ(s.part, 1) << i;
    if (!checkpoint5) {
      ASSERT_GT(s.energy, 0) << i;
    }
    // The stages only go on, one at a time.
    ASSERT_GE(s.stage, stage) << i;
    ASSERT_LE(s.stage, stage + 1) << i;
    if (s.stage != stage) stage_at[stage = s.stage] = i;
    if (!spikes && s.first_spikes && s.x + s.add_x > 480) spikes = i;
    if (!hold && s.direction == -99) hold = i;
    if (hold && !beaten && s.direction == 1) beaten = i;
    if (!checkpoint5 && s.checkpoint == 5) checkpoint5 = i;
  }
  // The spikes, then the hold from X 860 while the monster fights (its hits
  // 0..30), the view standing still, until it is beaten.
  ASSERT_GT(spikes, flying);
  ASSERT_GT(hold, spikes);
  ASSERT_GT(beaten, hold);
  EXPECT_EQ(seen[hold].stage, 0);
  EXPECT_GE(seen[hold].x, 860);
  // (A retrace may fall between a frame's hit and its route step.)
  for (std::size_t i = hold + 2; i + 2 < beaten; ++i) {
    ASSERT_EQ(seen[i].x, seen[hold].x) << i;
    ASSERT_TRUE(seen[i].monster) << i;
    ASSERT_LE(seen[i].monster_hits, 30) << i;
  }
  EXPECT_TRUE(seen[beaten].monster_hits > 30 || !seen[beaten].monster);
  // Down at X 947, right at Y 1735, up at X 1150, right at Y 1533.
  for (int k = 1; k <= 4; ++k) ASSERT_GT(stage_at[k], stage_at[k - 1]) << "stage " << k;
  EXPECT_GT(stage_at[1], beaten);
  EXPECT_GE(seen[stage_at[1]].x, 947);
  EXPECT_GE(seen[stage_at[2]].y, 1735);
  EXPECT_GE(seen[stage_at[3]].x, 1150);
  EXPECT_LE(seen[stage_at[4]].y, 1533);
  for (std::size_t i = stage_at[1]; i < stage_at[2]; ++i) ASSERT_EQ(seen[i].x, seen[stage_at[1]].x) << i;
  for (std::size_t i = stage_at[3]; i < stage_at[4]; ++i) ASSERT_EQ(seen[i].x, seen[stage_at[3]].x) << i;
  // Checkpoint 5 where the later start place lies.
  ASSERT_GT(checkpoint5, stage_at[4]);
  EXPECT_GT(seen[checkpoint5].x + seen[checkpoint5].add_x, 1581);
  EXPECT_LT(seen[checkpoint5].x + seen[checkpoint5].add_x, 1612);
  // Past checkpoint 5 the life is lost; the next start is checkpoint 5's
  // place on the last stage, and from there the teleporter leads into the
  // second part with the one life less.
  ASSERT_GT(lost, checkpoint5);
  std::size_t again = lost;
  while (again < seen.size() &&
         !(seen[again].x >= 1594 && seen[again].x <= 1596 && seen[again].y == 1538 && seen[again].lives == 6))
    ++again;
  ASSERT_LT(again, seen.size()) << "no new start at checkpoint 5's place";
  EXPECT_EQ(seen[again].stage, 4);
  std::size_t arrival = again;
  while (arrival < seen.size() && !(seen[arrival].part == 2 && seen[arrival].x == 281 && seen[arrival].y == 242))
    ++arrival;
  ASSERT_LT(arrival, seen.size()) << "the second part was never reached";
  for (std::size_t i = again; i < seen.size(); ++i) ASSERT_EQ(seen[i].lives, 6) << i;
  EXPECT_EQ(seen[arrival].map_width, 410);
  // The pictures of the fight, the way down, checkpoint 5 and the second
  // part.
  ASSERT_GT(18400u, hold);
  ASSERT_LT(18400u, beaten);
  ASSERT_LT(arrival, 26450u);
  rulestest::ExpectPictures(dir_ / "run", {"monster.png", "down.png", "checkpoint5.png", "part2.png"});
}

// From the normal start along the upper floor: the first trio's shot passes
// over the ducking hero, the lifts are walked past, the carrier platforms are
// climbed onto and left again, each swing door opens under the hero who jumps
// onto it and sets him down on its far side, and the crate's lift carries him
// up to the shelf. Pushed off the shelf onto the lift, the crate turns into
// the key; the hero takes it from the lift, rides down past the key door,
// which opens and uses the key up, and walks through it on to the right. He
// drops into the gunners' room, shoots the gunner down, takes extra 16 where
// it comes to lie and opens its door with it. In the corridor behind it he
// jumps to the button, walks past the four up-down blocks unhurt, shoots the
// big walker and everything it breaks into, goes on through the arrows'
// launcher and up into the middle area, crosses it unhurt past the climbers,
// the walker group and the falling stones, and steps into the shaft, whose
// slopes walk him down to the lower level. There he shoots the gunner by the
// shaft's foot and walks right to where the route starts.
TEST_F(Level2Run, FromTheStartThroughTheShaftToTheRoute) {
  const std::vector<Seen> seen = Play(0, "upper_start.txt", 16200);
  std::size_t start = 0;
  while (start < seen.size() && !(seen[start].x == 155 && seen[start].y == 226)) ++start;
  ASSERT_LT(start, 100u) << "the start place was never shown";
  bool first_platform = false, second_platform = false, lifted = false;
  bool door_opened[6] = {};
  std::size_t shelf = 0, key = 0, carried = 0, opening = 0, opened = 0, through = 0;
  std::size_t room = 0, shot_down = 0, extra16 = 0, extra_door = 0, button = 0, walker_stand = 0;
  std::size_t broken = 0, cleared = 0, middle = 0, checkpoint3 = 0, shaft = 0, lower = 0, gunner_down = 0;
  std::size_t route = 0, flying = 0, forced_frames = 0;
  for (std::size_t i = start; i < seen.size(); ++i) {
    const Seen& s = seen[i];
    ASSERT_EQ(s.part, 1) << i;
    ASSERT_EQ(s.lives, 7) << i;
    ASSERT_GT(s.energy, 0) << i;
    // Nothing ever lets the hero down into the deadly strip under the floor.
    ASSERT_FALSE(s.y > 240 && s.y < 260 && s.x < 1240) << i;
    // On a platform the hero stands 16 lines above the floor.
    if (s.on_ground && s.y == 210 && s.x > 585 && s.x < 690) first_platform = true;
    if (s.on_ground && s.y == 210 && s.x > 745 && s.x < 830) second_platform = true;
    for (int d = 0; d < 6; ++d)
      if (s.doors[d] != 0) door_opened[d] = true;
    if (s.on_lift) lifted = true;
    if (!shelf && s.y == 114 && s.on_ground) shelf = i;
    if (!key && s.crate == 999) key = i;
    if (!carried && s.carried == 1) carried = i;
    if (!opening && s.key_door >= 2) opening = i;
    if (!opened && s.key_door >= 20) opened = i;
    // Through the door's column on the passage floor.
    if (!through && s.y == 198 && s.x > 1230) through = i;
    if (!room && s.y == 754 && s.on_ground) room = i;
    if (!shot_down && s.gunner == 1000) shot_down = i;
    if (shot_down && !extra16 && s.carried == 1) extra16 = i;
    if (!extra_door && s.extra_door >= 20) extra_door = i;
    if (!button && s.button == 1) button = i;
    if (button && !walker_stand && s.x <= 1200) walker_stand = i;
    if (!broken && s.walker < 0) broken = i;
    if (broken && !cleared && s.crawlers == 0) cleared = i;
    if (!middle && s.y == 706 && s.on_ground) middle = i;
    if (!checkpoint3 && s.checkpoint == 3) checkpoint3 = i;
    if (!shaft && s.x < 290 && s.y > 755) shaft = i;
    if (shaft && !lower) {
      if (s.forced_walk == 0) ++forced_frames;
      if (s.y == 1522 && s.on_ground) lower = i;
    }
    if (!gunner_down && s.ledge_gunner >= 999) gunner_down = i;
    if (!route && s.route_started != 0) route = i;
    if (route && !flying && s.camera_mode == 0) flying = i;
  }
  EXPECT_TRUE(first_platform);
  EXPECT_TRUE(second_platform);
  for (int d = 0; d < 6; ++d) EXPECT_TRUE(door_opened[d]) << "door " << d;
  EXPECT_TRUE(lifted);
  ASSERT_GT(shelf, 0u) << "the shelf was never reached";
  EXPECT_GT(seen[shelf].x, 1190);
  // The order of the crate's way: key, taken, the door opening as the hero
  // rides past it, the key used up, the hero through.
  ASSERT_GT(key, shelf);
  ASSERT_GT(carried, key);
  EXPECT_EQ(seen[carried].key_door, 1);
  ASSERT_GT(opening, carried);
  EXPECT_GE(seen[opening].y, 196);
  EXPECT_LE(seen[opening].y, 199);
  ASSERT_GT(opened, opening);
  EXPECT_EQ(seen[opened + 1].carried, 0);
  ASSERT_GT(through, opened);
  // The gunners' room, at the foot of the shaft beyond the key door.
  ASSERT_GT(room, through);
  EXPECT_GT(seen[room].x, 1600);
  ASSERT_GT(shot_down, room);
  ASSERT_GT(extra16, shot_down);
  EXPECT_EQ(seen[extra16].extra_door, 0);
  ASSERT_GT(extra_door, extra16);
  EXPECT_LT(seen[extra_door].x, 1570);
  EXPECT_EQ(seen[extra_door + 1].carried, 0);  // the door takes the extra
  // The corridor: the button, pressed with a jump near the door, before the
  // first up-down block; the blocks cost nothing on the way to the walker.
  ASSERT_GT(button, extra_door);
  EXPECT_GT(seen[button].x, 1490);
  EXPECT_LT(seen[button].y, 754);
  ASSERT_GT(walker_stand, button);
  for (std::size_t i = button; i <= walker_stand; ++i) {
    ASSERT_EQ(seen[i].energy, seen[button].energy) << i;
    ASSERT_TRUE(seen[i].y <= 754) << i;
  }
  // The walker breaks into crawlers and splinters, all shot down before the
  // hero walks on through the launcher's column.
  ASSERT_GT(broken, walker_stand);
  ASSERT_GT(cleared, broken);
  for (std::size_t i = walker_stand; i <= cleared; ++i) ASSERT_GT(seen[i].x, 1150) << i;
  // Up into the middle area, across it to checkpoint 3 and into the shaft,
  // without a scratch.
  ASSERT_GT(middle, cleared);
  EXPECT_LT(seen[middle].x, 1039);
  ASSERT_GT(checkpoint3, middle);
  ASSERT_GT(shaft, checkpoint3);
  for (std::size_t i = cleared; i < seen.size(); ++i) ASSERT_EQ(seen[i].energy, seen[cleared].energy) << i;
  // The shaft: down its slopes, walked by the script's forced walks, to the
  // floor of the lower level.
  ASSERT_GT(lower, shaft);
  EXPECT_GT(forced_frames, 200u);
  for (std::size_t i = shaft + 1; i <= lower; ++i) ASSERT_LT(seen[i].x, 260) << i;
  // The gunner at the shaft's foot is shot down before the hero walks on;
  // the route starts where he reaches X 322..345 and the view then flies.
  ASSERT_GT(gunner_down, lower);
  ASSERT_GT(route, gunner_down);
  EXPECT_GT(seen[route].x, 321);
  EXPECT_LT(seen[route].x, 346);
  ASSERT_GT(flying, route);
  EXPECT_EQ(seen.back().stage, 0);
  EXPECT_GT(seen.back().x, seen[flying].x);
}

// Off the shaft's last slope the hero may keep right: he falls through the
// place over the route start where he is not tested against the background
// and lands on the ledge above the route, where the big walker paces and extra 66 lies while he is there;
// back left, the crack beside the ledge lets him down to the lower level.
TEST_F(Level2Run, TheLedgeAboveTheRouteFromTheShaftsLastSlope) {
  rulestest::ScriptEvents events;
  for (const auto& e : LoadScript("upper_start.txt"))
    if (e.first < 14300) events.push_back(e);
  const rulestest::ScriptEvents ledge = LoadScript("ledge.txt");
  events.insert(events.end(), ledge.begin(), ledge.end());
  std::vector<Seen> seen;
  std::vector<int> free_of_tests, walker_x, extra;
  fs::create_directories(dir_ / "ledge");
  rulestest::PlayScript(2, 0, -1, events, 14900, dir_ / "ledge", [&](std::uint64_t) {
    seen.push_back(Look());
    free_of_tests.push_back(Level2HeroFree());
    const int w = FindSprite(5299);
    walker_x.push_back(w >= 0 ? SpriteX[w] : -1);
    extra.push_back(PlacedExtraGone(66));
  });
  ASSERT_EQ(seen.size(), 14900u);
  std::size_t off_slope = 0, landed = 0, on_ledge = 0, left_ledge = 0, lower = 0;
  bool freed = false;
  for (std::size_t i = 14300; i < seen.size(); ++i) {
    const Seen& s = seen[i];
    ASSERT_EQ(s.energy, seen[14300].energy) << i;
    if (!off_slope && !s.on_ground && s.y > 1260) off_slope = i;
    if (off_slope && !landed && s.on_ground) landed = i;
    if (free_of_tests[i] == 0 && !s.on_ground) freed = true;
    if (!on_ledge && s.on_ground && s.y == 1282 && s.x > 266) on_ledge = i;
    if (on_ledge && !left_ledge && s.y > 1290) left_ledge = i;
    if (!lower && s.on_ground && s.y == 1522) lower = i;
  }
  // Off the slope the hero falls through the free place onto the ledge's
  // low first cells, out of the shaft's forced walks.
  ASSERT_GT(landed, off_slope);
  EXPECT_TRUE(freed);
  EXPECT_EQ(seen[landed + 4].y, 1286);
  EXPECT_GT(seen[landed].x, 240);
  EXPECT_LT(seen[landed].x, 250);
  EXPECT_EQ(seen[landed + 4].forced_walk, 1);
  // On the ledge proper: the walker paces and the extra lies there.
  ASSERT_GT(on_ledge, landed);
  ASSERT_GT(left_ledge, on_ledge);
  int lowest = 1 << 30, highest = -1;
  for (std::size_t i = on_ledge; i < left_ledge; ++i) {
    ASSERT_GE(walker_x[i], 0) << i;
    lowest = std::min(lowest, walker_x[i]);
    highest = std::max(highest, walker_x[i]);
  }
  EXPECT_GT(highest, lowest);
  EXPECT_EQ(extra[on_ledge + 4], 0);
  // Down the crack to the lower level, left of the route start.
  ASSERT_GT(lower, left_ledge);
  EXPECT_LT(seen[left_ledge].x, 250);
  EXPECT_LT(seen[lower].x, 321);
  EXPECT_EQ(seen[lower].route_started, 0);
}

}  // namespace
}  // namespace level2test
