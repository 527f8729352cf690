// The third part of level 4 played from keys on the generated data, as the
// program plays it.
#include <algorithm>
#include <utility>
#include <vector>

#include "engine/extras.h"
#include "engine/sprites.h"
#include "level4_run.h"

namespace level4test {
namespace {

using Events = rulestest::ScriptEvents;

// From checkpoint 9: right with a jump every 50 retraces, past the fire pots
// (extra 43 on the way refills the energy), up the cannon slope one row at a
// time to its top and down into the tower's pit, where the switch path's
// zone begins.
TEST_F(Level4Run, FromCheckpointNineUpTheCannonSlopeIntoTheTower) {
  constexpr int kEnd = 2800;
  const std::filesystem::path out = Folder("slope");
  {
    Events e = {{60, "key down right"}, {1500, "snapshot slope.png"}, {2790, "snapshot tower.png"}};
    for (int at = 300; at < kEnd; at += 50) PressKey(e, at, "space", 6);
    std::stable_sort(e.begin(), e.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    int lives = -1, end_lives = -2, top_y = 2000, path_at = -1, end_x = 0, end_y = 0;
    Play(9, 0, e, kEnd, out, [&](std::uint64_t n) {
      if (n == 30) lives = Lives;
      top_y = std::min(top_y, EdgeYAbsPos);
      if (path_at < 0 && S(kWaterFront) == 7) path_at = int(n);
      if (n == kEnd) {
        end_lives = Lives;
        end_x = EdgeXAbsPos;
        end_y = EdgeYAbsPos;
      }
    });
    EXPECT_EQ(end_lives, lives);
    EXPECT_LE(top_y, 930) << "the top of the slope, row 66";
    EXPECT_GT(path_at, 2500);
    EXPECT_GT(end_x, 1300);
    EXPECT_GT(end_y, 960) << "down in the pit";
  }
  rulestest::ExpectPictures(out, {"slope.png", "tower.png"});
}

// From checkpoint 12 west up the steps of the ground: the top of the
// row-45 step shot from the east (four hits: the prisoners' key), the
// dropping dragonflies met facing east, then up to row 41 and the top of
// the row-40 step shot (the door's key).
Events FromCheckpointTwelveToTheKeySpots() {
  Events e = {{60, "key down left"},    {722, "key up left"},   {800, "key down left"},  {1100, "key up left"},
              {1110, "key down right"}, {1112, "key up right"}, {1610, "key down left"}, {1860, "key up left"}};
  for (int at : {520, 600, 680, 880, 960, 1040, 1630, 1710, 1790}) PressKey(e, at, "space", 6);
  PressKey(e, 760, "lctrl", 4);
  for (int at = 1120; at <= 1600; at += 12) PressKey(e, at, "lctrl", 4);
  PressKey(e, 1880, "lctrl", 4);
  e.push_back({790, "snapshot key15.png"});
  e.push_back({1900, "snapshot key16.png"});
  std::stable_sort(e.begin(), e.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  return e;
}

TEST_F(Level4Run, FromCheckpointTwelveTheTwoKeySpotsAreShotOpen) {
  const std::filesystem::path out = Folder("keys");
  {
    int lives = -1, end_lives = -2, key15_at = -1, key16_at = -1, fallen_dragonflies = 0, lowest_y = 1000;
    constexpr int kEnd = 1910;
    Play(12, 0, FromCheckpointTwelveToTheKeySpots(), kEnd, out, [&](std::uint64_t n) {
      if (n == 30) lives = Lives;
      lowest_y = std::min(lowest_y, EdgeYAbsPos);
      if (key15_at < 0 && S(kPrisonKeyState) == 1 && FindPlacedExtra(15) >= 0) key15_at = int(n);
      if (key16_at < 0 && S(kBulletKeyState) == 1 && FindPlacedExtra(16) >= 0) key16_at = int(n);
      if (n == kEnd) {
        end_lives = Lives;
        fallen_dragonflies = 0;
        for (Slot slot = kGuardWaveHitsFirst; slot < kGuardWaveHitsFirst + 4; slot = slot + 1)
          fallen_dragonflies += S(slot) < 0 ? 1 : 0;
      }
    });
    EXPECT_EQ(end_lives, lives);
    EXPECT_GT(key15_at, 700);
    EXPECT_LT(key15_at, 800);
    EXPECT_GT(key16_at, 1860);
    EXPECT_LE(lowest_y, 530) << "up on row 41";
    EXPECT_GE(fallen_dragonflies, 2);
  }
  rulestest::ExpectPictures(out, {"key15.png", "key16.png"});
}

void Hold(Events& e, int from, int to, const char* key) {
  e.push_back({from, std::string("key down ") + key});
  e.push_back({to, std::string("key up ") + key});
}

// The keys of a climb: at a retrace a key goes down (+) or up (-): l left,
// r right, s jump, f fire.
struct KeyStep {
  int at;
  const char* what;
};

Events KeysOf(const std::vector<KeyStep>& steps, int shift = 0) {
  Events e;
  for (const KeyStep& k : steps) {
    const char c = k.what[1];
    const char* name = c == 'l' ? "left" : c == 'r' ? "right" : c == 's' ? "space" : "lctrl";
    e.push_back({k.at + shift, std::string(k.what[0] == '+' ? "key down " : "key up ") + name});
  }
  return e;
}

// The keys from checkpoint 10 up the scaffold, through the switches' windows,
// back to the recess and up with the balloon; west along the cave's floor
// from retrace 3838 on.
std::vector<KeyStep> CheckpointTenToTheCave() {
  return {
      {60, "+l"},   {60, "+s"},   {66, "-s"},   {106, "-l"},  {108, "+l"},  {108, "+s"},  {114, "-s"},  {162, "+s"},
      {168, "-s"},  {204, "+r"},  {204, "-l"},  {204, "+s"},  {210, "-s"},  {259, "+s"},  {265, "-s"},  {304, "-r"},
      {306, "+r"},  {306, "+s"},  {312, "-s"},  {346, "-r"},  {348, "+r"},  {369, "+s"},  {375, "-s"},  {427, "+s"},
      {433, "-s"},  {497, "+s"},  {503, "-s"},  {540, "+l"},  {540, "-r"},  {540, "+s"},  {546, "-s"},  {595, "+s"},
      {601, "-s"},  {647, "+s"},  {653, "-s"},  {700, "+s"},  {706, "-s"},  {757, "+s"},  {763, "-s"},  {826, "+s"},
      {832, "-s"},  {868, "+r"},  {868, "-l"},  {868, "+s"},  {874, "-s"},  {923, "+s"},  {929, "-s"},  {968, "-r"},
      {970, "+r"},  {970, "+s"},  {976, "-s"},  {1010, "-r"}, {1012, "+r"}, {1033, "+s"}, {1039, "-s"}, {1091, "+s"},
      {1097, "-s"}, {1161, "+s"}, {1167, "-s"}, {1213, "+l"}, {1213, "-r"}, {1213, "+s"}, {1219, "-s"}, {1267, "+s"},
      {1273, "-s"}, {1312, "-l"}, {1314, "+l"}, {1329, "+s"}, {1335, "-s"}, {1382, "+s"}, {1388, "-s"}, {1439, "+s"},
      {1445, "-s"}, {1508, "+s"}, {1514, "-s"}, {1550, "+r"}, {1550, "-l"}, {1550, "+s"}, {1556, "-s"}, {1605, "+s"},
      {1611, "-s"}, {1650, "-r"}, {1652, "+r"}, {1652, "+s"}, {1658, "-s"}, {1692, "-r"}, {1694, "+r"}, {1873, "-r"},
      {1873, "+f"}, {2235, "-f"}, {2235, "+l"}, {2559, "-l"}, {3838, "+l"},
  };
}

// From checkpoint 10 on the tower's ledge up the scaffold, a row per jump
// and back by the turning planks, six flights to the walk on row 41 (the
// extra on row 48 taken at the fifth turn); off its east end with fire
// held, through the six switches' windows, onto the floor below, and back
// west (drifting west from the last window on) to the plank over the
// balloon's recess. The water runs the path, fills the tower in its three
// stages and runs out; the balloon that appears takes the hero into its
// basket and up the shaft to the cave, where he steps off onto its floor.
TEST_F(Level4Run, FromCheckpointTenUpTheScaffoldThroughTheSixSwitchesAndUpWithTheBalloon) {
  constexpr int kEnd = 3990;
  const std::filesystem::path out = Folder("switches");
  {
    std::vector<KeyStep> steps = CheckpointTenToTheCave();
    steps.push_back({3959, "-l"});
    Events e = KeysOf(steps);
    for (const auto& [at, name] : std::initializer_list<std::pair<int, const char*>>{
             {1000, "scaffold.png"}, {1800, "walk.png"}, {2150, "drop.png"}, {3000, "balloon.png"}, {3980, "cave.png"}})
      e.push_back({at, std::string("snapshot ") + name});
    std::stable_sort(e.begin(), e.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    int lives = -1, energy = -1, extra_at = -1, top_at = -1, first_switch_at = -1, all_switches_at = -1;
    int full_at = -1, empty_at = -1, basket_at = -1, end_lives = -2, end_energy = -2, end_x = 0, end_y = 0;
    Play(10, 0, e, kEnd, out, [&](std::uint64_t n) {
      const int t = int(n);
      if (n == 30) {
        lives = Lives;
        energy = Energy;
      }
      if (extra_at < 0 && ExtraNotCarried(35) == 0) extra_at = t;
      if (top_at < 0 && EdgeYAbsPos == 530) top_at = t;
      int thrown = 0;
      for (Slot slot = kTowerSwitchFirst; slot < kTowerSwitchFirst + kTowerSwitchCount; slot = slot + 1)
        thrown += S(slot) == 1 ? 1 : 0;
      if (first_switch_at < 0 && thrown > 0) first_switch_at = t;
      if (all_switches_at < 0 && thrown == 6) all_switches_at = t;
      if (full_at < 0 && S(kWaterFront) == 101) full_at = t;
      if (empty_at < 0 && S(kWaterBack) == 98) empty_at = t;
      if (basket_at < 0 && S(kInBasket) == 1) basket_at = t;
      if (t == kEnd) {
        end_lives = Lives;
        end_energy = Energy;
        end_x = EdgeXAbsPos;
        end_y = EdgeYAbsPos;
      }
    });
    EXPECT_GT(extra_at, 1000) << "the extra on row 48";
    EXPECT_GT(top_at, extra_at) << "the walk on row 41";
    EXPECT_GT(first_switch_at, top_at) << "thrown in the drop";
    EXPECT_GT(all_switches_at, first_switch_at);
    EXPECT_GT(full_at, all_switches_at);
    EXPECT_GT(empty_at, full_at);
    EXPECT_GE(basket_at, empty_at);
    EXPECT_EQ(end_y, 322) << "on the cave's floor";
    EXPECT_LT(end_x, 1300);
    EXPECT_EQ(end_lives, lives);
    EXPECT_EQ(end_energy, energy);
  }
  rulestest::ExpectPictures(out, {"scaffold.png", "walk.png", "drop.png", "balloon.png", "cave.png"});
}

// From the cave's floor (retrace 3838 of the run from checkpoint 10): west
// under the bomber, stopping and stepping back so that none of its bombs
// meets the hero, to the foot of the lift; there a lift's round is let pass
// (a bomb is met while waiting), then a jump onto the lift at rest, up to
// the gallery and east onto it; the first beetle, woken at the gallery's
// third of the way, is shot three times facing east while it digs in.
std::vector<KeyStep> CaveToTheFirstBeetle() {
  return {
      {3909, "-l"}, {4043, "+l"}, {4567, "-l"}, {4625, "+l"}, {4627, "-l"}, {4631, "+l"}, {4923, "-l"}, {5285, "+l"},
      {5299, "-l"}, {5313, "+r"}, {5315, "-r"}, {5385, "+r"}, {5399, "-r"}, {5861, "+s"}, {5867, "-s"}, {6174, "+r"},
      {6239, "-r"}, {6277, "+r"}, {6281, "-r"}, {6285, "+r"}, {6289, "-r"}, {6291, "+r"}, {6293, "-r"}, {6295, "+r"},
      {6297, "-r"}, {6301, "+r"}, {6397, "+f"}, {6400, "-f"}, {6408, "+f"}, {6412, "-f"}, {6420, "+f"}, {6424, "-f"},
      {6432, "+f"}, {6436, "-f"}, {6437, "-r"}, {6444, "+f"}, {6448, "-f"}, {6456, "+f"}, {6460, "-f"}, {6468, "+f"},
      {6472, "-f"}, {6480, "+f"}, {6484, "-f"}, {6491, "+r"},
  };
}

// From the cave's floor on (retrace 3838 of the run from checkpoint 10), the
// whole way to the barrier: west under the bomber clear of its bombs,
// waiting east of the lift's foot for its round and jumping onto it at
// rest; up to the gallery, the first beetle shot as it digs in; through the
// gallery's dip, where the second beetle sleeps; down into the switch room,
// the captive's plea paged by fire; a pair of the gunner's bullets let pass
// short of their reach, then the gunner shot from the dip, nine hits; the
// switch thrown, back west out of the dip to the open hatch and down
// onto checkpoint 11; there the keys of the run from checkpoint 11: the ant
// shot free, its thanks paged, its key taken, the barrier opened with it.
std::vector<KeyStep> CaveToTheBarrier() {
  return {
      {3909, "-l"}, {4043, "+l"}, {4567, "-l"}, {4625, "+l"}, {4627, "-l"}, {4631, "+l"}, {4923, "-l"}, {4924, "+r"},
      {5057, "-r"}, {5643, "+l"}, {5707, "-l"}, {5731, "+l"}, {5741, "-l"}, {5861, "+s"}, {5867, "-s"}, {6174, "+r"},
      {6351, "+f"}, {6352, "-f"}, {6360, "+f"}, {6364, "-f"}, {6372, "+f"}, {6376, "-f"}, {6384, "+f"}, {6388, "-f"},
      {6391, "-r"}, {6396, "+f"}, {6400, "-f"}, {6408, "+f"}, {6412, "-f"}, {6420, "+f"}, {6424, "-f"}, {6432, "+f"},
      {6436, "-f"}, {6441, "+r"}, {6571, "-r"}, {6623, "+r"}, {6625, "-r"}, {6627, "+r"}, {7192, "+s"}, {7198, "-s"},
      {7417, "-r"}, {7487, "+r"}, {8001, "-r"}, {8002, "+r"}, {8015, "-r"}, {8015, "+f"}, {8016, "-f"}, {8022, "+f"},
      {8028, "-f"}, {8034, "+f"}, {8040, "-f"}, {8046, "+f"}, {8052, "-f"}, {8055, "+r"}, {8257, "-r"}, {8257, "+f"},
      {8325, "+r"}, {8325, "-f"}, {8413, "-r"}, {8413, "+f"}, {8729, "-f"}, {8730, "+r"}, {8892, "+s"}, {8898, "-s"},
      {8967, "-r"}, {8967, "+f"}, {8968, "-f"}, {8972, "+f"}, {8973, "-f"}, {8974, "+l"}, {9296, "+s"}, {9302, "-s"},
      {9582, "-l"}, {9582, "+r"}, {9733, "-r"}, {9793, "+l"}, {9795, "-l"}, {9813, "+f"}, {9817, "-f"}, {9833, "+f"},
      {9837, "-f"}, {9853, "+f"}, {9857, "-f"}, {9873, "+f"}, {9877, "-f"}, {9893, "+f"}, {9897, "-f"}, {9913, "+l"},
      {9925, "-l"}, {9953, "+r"},
  };
}

// From checkpoint 10 on through the cave, up its lift and past the first
// beetle (the keys above).
TEST_F(Level4Run, FromCheckpointTenThroughTheCaveUpItsLiftAndPastTheFirstBeetle) {
  constexpr int kEnd = 6600;
  const std::filesystem::path out = Folder("cave");
  {
    std::vector<KeyStep> steps = CheckpointTenToTheCave();
    const std::vector<KeyStep> cave = CaveToTheFirstBeetle();
    steps.insert(steps.end(), cave.begin(), cave.end());
    Events e = KeysOf(steps);
    for (const auto& [at, name] : std::initializer_list<std::pair<int, const char*>>{
             {4500, "cave_floor.png"}, {6100, "lift.png"}, {6590, "gallery.png"}})
      e.push_back({at, std::string("snapshot ") + name});
    std::stable_sort(e.begin(), e.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    int lives = -1, energy = -1, floor_at = -1, foot_at = -1, foot_energy = -2, lift_at = -1, gallery_at = -1;
    int woken_at = -1, shot_at = -1, end_lives = -2, end_energy = 0, end_x = 0;
    Play(10, 0, e, kEnd, out, [&](std::uint64_t n) {
      const int t = int(n);
      if (n == 30) {
        lives = Lives;
        energy = Energy;
      }
      if (floor_at < 0 && EdgeYAbsPos == 322 && EdgeXAbsPos < 1330) floor_at = t;
      if (floor_at > 0 && foot_at < 0 && EdgeXAbsPos <= 910) {
        foot_at = t;
        foot_energy = Energy;
      }
      if (lift_at < 0 && HeroOnLift == 1) lift_at = t;
      if (lift_at > 0 && gallery_at < 0 && EdgeYAbsPos == 194 && HeroOnLift == 0) gallery_at = t;
      if (woken_at < 0 && S(kCaveBeetleStateFirst) != 0) woken_at = t;
      if (shot_at < 0 && S(kCaveBeetleHitsFirst) >= 3) shot_at = t;
      if (t == kEnd) {
        end_lives = Lives;
        end_energy = Energy;
        end_x = EdgeXAbsPos;
      }
    });
    EXPECT_GT(floor_at, 3838);
    EXPECT_GT(foot_at, floor_at);
    EXPECT_EQ(foot_energy, energy) << "no bomb met on the cave's floor";
    EXPECT_GT(lift_at, foot_at);
    EXPECT_GT(gallery_at, lift_at) << "on the gallery, row 20";
    EXPECT_GT(woken_at, gallery_at);
    EXPECT_GT(shot_at, woken_at);
    EXPECT_EQ(FindSprite(95), -1);
    EXPECT_GT(end_x, 1050);
    EXPECT_GT(end_energy, 0);
    EXPECT_EQ(end_lives, lives);
  }
  rulestest::ExpectPictures(out, {"cave_floor.png", "lift.png", "gallery.png"});
}

// From checkpoint 9 the whole way to the barrier: up the cannon slope with a
// jump every 50 retraces and on up the pit's steps onto the tower's ledge,
// where the hero stops where a start at checkpoint 10 puts him; from there,
// 3,100 retraces on, the keys of the runs from checkpoint 10: the scaffold,
// the six switches, the water's fill and emptying, the balloon, the cave,
// its lift, the beetles' gallery, the switch room and its hatch down to
// checkpoint 11, the ant and the barrier.
TEST_F(Level4Run, FromCheckpointNineThroughTheTowerTheCaveAndTheSwitchRoomToTheBarrier) {
  constexpr int kShift = 3100, kEnd = kShift + 10400;
  const std::filesystem::path out = Folder("nine");
  {
    std::vector<KeyStep> steps = CheckpointTenToTheCave();
    const std::vector<KeyStep> rest = CaveToTheBarrier();
    steps.insert(steps.end(), rest.begin(), rest.end());
    Events e = KeysOf(steps, kShift);
    Hold(e, 60, 2994, "right");
    for (int at = 300; at <= 2950; at += 50) PressKey(e, at, "space", 6);
    for (const auto& [at, name] :
         std::initializer_list<std::pair<int, const char*>>{{1500, "slope.png"},
                                                            {kShift + 1800, "walk.png"},
                                                            {kShift + 3000, "balloon.png"},
                                                            {kShift + 4500, "cave.png"},
                                                            {kShift + 7000, "gallery.png"},
                                                            {kShift + 9000, "switch_room.png"},
                                                            {kShift + 9800, "checkpoint11.png"},
                                                            {kEnd - 10, "barrier.png"}})
      e.push_back({at, std::string("snapshot ") + name});
    std::stable_sort(e.begin(), e.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    int lives = -1, ledge_at = -1, all_switches_at = -1, full_at = -1, empty_at = -1, basket_at = -1;
    int lift_at = -1, shot_at = -1, dip_at = -1, switch_at = -1, eleven_at = -1, freed_at = -1, key_at = -1;
    int open_at = -1, key_after_open = -1, end_lives = -2, end_x = 0, end_energy = 0;
    Play(9, 0, e, kEnd, out, [&](std::uint64_t n) {
      const int t = int(n);
      if (n == 30) lives = Lives;
      if (ledge_at < 0 && Level4Checkpoint == 10) ledge_at = t;
      int thrown = 0;
      for (Slot slot = kTowerSwitchFirst; slot < kTowerSwitchFirst + kTowerSwitchCount; slot = slot + 1)
        thrown += S(slot) == 1 ? 1 : 0;
      if (all_switches_at < 0 && thrown == 6) all_switches_at = t;
      if (full_at < 0 && S(kWaterFront) == 101) full_at = t;
      if (empty_at < 0 && S(kWaterBack) == 98) empty_at = t;
      if (basket_at < 0 && S(kInBasket) == 1) basket_at = t;
      if (lift_at < 0 && HeroOnLift == 1) lift_at = t;
      if (shot_at < 0 && S(kCaveBeetleHitsFirst) >= 3) shot_at = t;
      if (dip_at < 0 && EdgeYAbsPos == 210 && EdgeXAbsPos > 1220) dip_at = t;
      if (switch_at < 0 && S(kSwitchRoomSwitch) == 1) switch_at = t;
      if (eleven_at < 0 && Level4Checkpoint == 11) eleven_at = t;
      if (freed_at < 0 && S(kAntFreed) == 1) freed_at = t;
      if (freed_at > 0 && key_at < 0 && ExtraNotCarried(15) == 0) key_at = t;
      if (open_at < 0 && S(kAntDoor) == -1) {
        open_at = t;
        key_after_open = ExtraNotCarried(15) == 0 ? 1 : 0;
      }
      if (t == kEnd) {
        end_lives = Lives;
        end_x = EdgeXAbsPos;
        end_energy = Energy;
      }
    });
    EXPECT_GT(ledge_at, 2900) << "the checkpoint on the ledge";
    EXPECT_LT(ledge_at, kShift);
    EXPECT_GT(all_switches_at, ledge_at);
    EXPECT_GT(full_at, all_switches_at);
    EXPECT_GT(empty_at, full_at);
    EXPECT_GE(basket_at, empty_at);
    EXPECT_GT(lift_at, basket_at);
    EXPECT_GT(shot_at, lift_at) << "the first beetle";
    EXPECT_GT(dip_at, shot_at) << "the gallery's dip";
    EXPECT_GT(switch_at, dip_at);
    EXPECT_GT(eleven_at, switch_at) << "through the hatch";
    EXPECT_GT(freed_at, eleven_at);
    EXPECT_GT(key_at, freed_at);
    EXPECT_GT(open_at, key_at);
    EXPECT_EQ(key_after_open, 0) << "the key is used up";
    EXPECT_GT(end_x, 1900) << "through the barrier";
    EXPECT_GT(end_energy, 1000);
    EXPECT_EQ(end_lives, lives);
  }
  rulestest::ExpectPictures(out, {"slope.png", "walk.png", "balloon.png", "cave.png", "gallery.png", "switch_room.png",
                                  "checkpoint11.png", "barrier.png"});
}

// From checkpoint 11 in the captive's corridor (the plea already heard):
// turned west, the ant shot free, its thanks paged by fire, a few steps west
// onto its key, then east against the barrier, which opens with the key and
// uses it up, and on through it.
TEST_F(Level4Run, FromCheckpointElevenTheAntIsFreedAndTheBarrierOpensWithItsKey) {
  constexpr int kEnd = 380;
  const std::filesystem::path out = Folder("ant");
  {
    Events e = {{110, "snapshot freed.png"}, {210, "snapshot key.png"}, {300, "snapshot open.png"}};
    PressKey(e, 60, "left", 2);
    for (int at = 80; at < 170; at += 20) PressKey(e, at, "lctrl", 4);
    PressKey(e, 180, "left", 12);
    Hold(e, 220, kEnd, "right");
    std::stable_sort(e.begin(), e.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    int lives = -1, energy = -1, freed_at = -1, offered_at = -1, carried_at = -1, open_at = -1, end_x = 0;
    int end_energy = -2, end_lives = -2, carried_after_open = -1;
    Play(11, 0, e, kEnd, out, [&](std::uint64_t n) {
      const int t = int(n);
      if (n == 30) {
        lives = Lives;
        energy = Energy;
      }
      if (freed_at < 0 && S(kAntFreed) == 1) freed_at = t;
      if (offered_at < 0 && S(kAntKeyOffered) == 1 && FindPlacedExtra(15) >= 0) offered_at = t;
      if (offered_at > 0 && carried_at < 0 && ExtraNotCarried(15) == 0) carried_at = t;
      if (open_at < 0 && S(kAntDoor) == -1) {
        open_at = t;
        carried_after_open = ExtraNotCarried(15) == 0 ? 1 : 0;
      }
      if (t == kEnd) {
        end_x = EdgeXAbsPos;
        end_energy = Energy;
        end_lives = Lives;
      }
    });
    EXPECT_GT(freed_at, 60);
    EXPECT_GT(offered_at, freed_at);
    EXPECT_GT(carried_at, offered_at);
    EXPECT_GT(open_at, carried_at);
    EXPECT_EQ(carried_after_open, 0) << "the key is used up";
    EXPECT_GT(end_x, 1800) << "through the barrier";
    EXPECT_EQ(end_energy, energy);
    EXPECT_EQ(end_lives, lives);
  }
  rulestest::ExpectPictures(out, {"freed.png", "key.png", "open.png"});
}

// From checkpoint 12: both keys taken (each by dropping past its spot onto
// the step below, the pick-up window is narrow), the three waves of
// dragonflies shot facing east, back down to the prisoners. The key frees
// the leader, who frees the other two; the door's key opens the door; the
// three pits jumped; the crusher row crossed while it is up; a wait before
// the last crusher until the leader has crossed it; the spike room, whose
// exit the leader opens; from `climb` to `climb_end` a jump every 40
// retraces takes the hero up the steps to the walk over both mushroom
// fields and the mines while the spores kill the leader below, and into
// the final arena, which shuts behind him. Fire every 40 retraces turns the pages of the
// thanks and the laments. `waits` are the stretches without the right key:
// formation 0 waits once before the last crusher of the row; formation 1
// before the first single until its rest begins, before the third and the
// fourth for theirs, and behind the fifth until the leader has crossed it.
Events FromCheckpointTwelveTheEscort(int end, int climb, int climb_end, const std::vector<std::pair<int, int>>& waits) {
  Events e;
  Hold(e, 60, 722, "left");
  for (int at : {520, 600, 680}) PressKey(e, at, "space", 6);
  PressKey(e, 760, "lctrl", 4);
  Hold(e, 800, 1100, "left");
  for (int at : {880, 960, 1040}) PressKey(e, at, "space", 6);
  PressKey(e, 1110, "right", 2);
  for (int at = 1120; at <= 2110; at += 12) PressKey(e, at, "lctrl", 4);
  Hold(e, 2130, 2420, "left");
  for (int at : {2200, 2280, 2360}) PressKey(e, at, "space", 6);
  PressKey(e, 2440, "lctrl", 4);
  Hold(e, 2480, 2530, "left");
  PressKey(e, 2482, "space", 6);
  Hold(e, 2540, 3230, "right");
  int from = 3320;
  for (const auto& [stop, go] : waits) {
    Hold(e, from, stop, "right");
    from = go;
  }
  Hold(e, from, end, "right");
  for (int at = 3300; at < end; at += 40) PressKey(e, at, "lctrl", 4);
  for (int at : {3985, 4220, 4412}) PressKey(e, at, "space", 6);
  for (int at = climb; at < climb_end; at += 40) PressKey(e, at, "space", 6);
  std::stable_sort(e.begin(), e.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  return e;
}

struct EscortCase {
  int formation, end, climb;
  std::vector<std::pair<int, int>> waits;
  int snapshots[6];
};

class Level4EscortRun : public Level4Run {
 protected:
  void PlayEscort(const EscortCase& c);
};

void Level4EscortRun::PlayEscort(const EscortCase& c) {
  const int kEnd = c.end;
  const std::filesystem::path out = Folder("escort" + std::to_string(c.formation));
  {
    Events e = FromCheckpointTwelveTheEscort(kEnd, c.climb, kEnd, c.waits);
    const char* const names[6] = {"freed.png", "door.png", "crushed.png", "spikes.png", "spores.png", "arena.png"};
    for (int i = 0; i < 6; ++i) e.push_back({c.snapshots[i], std::string("snapshot ") + names[i]});
    std::stable_sort(e.begin(), e.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    int lives = -1, end_lives = -2, freed_at = -1, door_at = -1, fell_at = -1, crushed_at = -1, shut_at = -1;
    int burst_at = -1, exit_at = -1, leader_gone_at = -1, arena_at = -1, end_x = 0;
    int exit_energy = -1, arena_energy = -2;
    Play(12, c.formation, e, kEnd, out, [&](std::uint64_t n) {
      const int t = int(n);
      if (n == 30) lives = Lives;
      if (freed_at < 0 && S(kLeaderFreed) == 1) freed_at = t;
      if (door_at < 0 && S(kPrisonDoorOpen) == 1) door_at = t;
      if (fell_at < 0 && S(kThirdFell) == 1) fell_at = t;
      if (crushed_at < 0 && S(kSecondFreed) == 1 && FindSprite(157) < 0) crushed_at = t;
      if (shut_at < 0 && S(kSpikeEntryShut) == 1) shut_at = t;
      if (burst_at < 0 && S(kSpikeFell) == 1) burst_at = t;
      if (exit_at < 0 && S(kSpikeExitOpen) == 1) {
        exit_at = t;
        exit_energy = Energy;
      }
      if (arena_at < 0 && S(kFinalArenaShut) == 1) {
        arena_at = t;
        arena_energy = Energy;
      }
      if (leader_gone_at < 0 && S(kLeaderFreed) == 1 && FindSprite(156) < 0) leader_gone_at = t;
      if (t == kEnd) {
        end_lives = Lives;
        end_x = EdgeXAbsPos;
      }
    });
    EXPECT_EQ(end_lives, lives);
    EXPECT_GT(freed_at, 3000);
    EXPECT_GT(door_at, freed_at);
    EXPECT_GT(fell_at, door_at);
    EXPECT_GT(crushed_at, fell_at);
    EXPECT_GT(shut_at, crushed_at);
    EXPECT_GT(burst_at, shut_at);
    EXPECT_GT(exit_at, burst_at);
    EXPECT_GT(leader_gone_at, exit_at);
    EXPECT_GT(arena_at, leader_gone_at);
    EXPECT_EQ(arena_energy, exit_energy) << "the spores and the mines pass below the walk";
    EXPECT_GT(end_x, 4680) << "in the final arena";
  }
  rulestest::ExpectPictures(out, {"freed.png", "door.png", "crushed.png", "spikes.png", "spores.png", "arena.png"});
}

TEST_F(Level4EscortRun, FromCheckpointTwelveTheEscortUnderTheCrusherRowIntoTheArena) {
  PlayEscort({0, 10560, 8500, {{6978, 7800}}, {3240, 3920, 5500, 8200, 9400, 10550}});
}

TEST_F(Level4EscortRun, FromCheckpointTwelveTheEscortUnderTheSingleCrushersIntoTheArena) {
  PlayEscort({1,
              10120,
              8100,
              {{4800, 4956}, {5776, 5882}, {6064, 6080}, {6590, 7400}},
              {3240, 3920, 5200, 7900, 9000, 10110}});
}

// Formation 0 on from the escort: along the walk over the arena to its east
// end, down onto row 49 where the skulls' beat does not reach, turned west
// and firing every 5 retraces until the three pairs and their twelve small
// skulls are gone; the end count hands over to level 5 (retrace 22013),
// whose start plays 300 retraces on (the fire key still pressed every 5
// retraces; its pictures are taken just after the hand-over and near the
// run's end).
TEST_F(Level4Run, FromCheckpointTwelveTheFinalArenaAndTheHandOverToLevelFive) {
  constexpr int kEnd = 22400;
  const std::filesystem::path out = Folder("arena");
  {
    Events e = FromCheckpointTwelveTheEscort(11162, 8500, 10700, {{6978, 7800}});
    PressKey(e, 11300, "left", 2);
    for (int at = 11320; at < kEnd; at += 5) PressKey(e, at, "lctrl", 3);
    for (const auto& [at, name] : std::initializer_list<std::pair<int, const char*>>{
             {11310, "east_end.png"}, {16000, "skulls.png"}, {22035, "level5.png"}, {22390, "level5_later.png"}})
      e.push_back({at, std::string("snapshot ") + name});
    std::stable_sort(e.begin(), e.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    int lives = -1, shut_at = -1, shut_energy = -1, end_energy = -2, cleared_at = -1, handover_at = -1;
    int handover_part = -1, handover_camera = -1, end_level = -1, end_lives = -2;
    Play(12, 0, e, kEnd, out, [&](std::uint64_t n) {
      const int t = int(n);
      if (n == 30) lives = Lives;
      if (LevelNumber == 4 && shut_at < 0 && S(kFinalArenaShut) == 1) {
        shut_at = t;
        shut_energy = Energy;
      }
      if (LevelNumber == 4 && cleared_at < 0 && S(kEndCountSlot) == 1) {
        cleared_at = t;
        end_energy = Energy;
      }
      if (handover_at < 0 && LevelNumber == 5) {
        handover_at = t;
        handover_part = LEVELPART;
        handover_camera = CameraMode;
      }
      if (t == kEnd) {
        end_level = LevelNumber;
        end_lives = Lives;
      }
    });
    EXPECT_GT(shut_at, 10000);
    EXPECT_GT(cleared_at, shut_at);
    EXPECT_EQ(end_energy, shut_energy) << "the skulls never reach the east end";
    EXPECT_GT(handover_at, cleared_at);
    EXPECT_LE(handover_at, kEnd - 300);
    EXPECT_EQ(handover_part, 1);
    EXPECT_EQ(handover_camera, 1);
    EXPECT_EQ(end_level, 5);
    EXPECT_EQ(end_lives, lives);
  }
  rulestest::ExpectPictures(out, {"east_end.png", "skulls.png", "level5.png", "level5_later.png"});
}

}  // namespace
}  // namespace level4test
