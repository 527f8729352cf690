// The vampire's realm played as the program plays it, from start 3 (the
// realm, east of the arena) with a recorded key script: the walk west (a
// jump over the kind 20 that turns the controls round), the fight, a drop
// caught in the air, the vampire beaten by shots, the walk back, the way east
// and down the steps to the teleporter and home. Each run twice, the
// pictures the same.
#include <algorithm>

#include "engine/extras.h"
#include "engine/sprites.h"
#include "part1_run.h"
#include "platform/sprite_draw.h"

namespace level3test {
namespace {

std::vector<std::pair<int, std::string>> FightScript() {
  std::vector<std::pair<int, std::string>> events = {
      {60, "key down left"},     {92, "key down space"},    {98, "key up space"},      {462, "key up left"},
      {2000, "snapshot fight.png"},
      // The drop of the second lap falls at x 2046: stand under it.
      {2560, "key down right"},  {2612, "key up right"},    {2660, "key down left"},   {2712, "key up left"},
      // Home: east along the floor, over kind 20, down the steps.
      {3200, "key down right"},  {3504, "key down space"},  {3510, "key up space"},    {4800, "snapshot home.png"},
  };
  for (int r = 700; r <= 3000; r += 8) {
    events.push_back({r, "key down lctrl"});
    events.push_back({r + 3, "key up lctrl"});
  }
  std::stable_sort(events.begin(), events.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  return events;
}

// From start 3: the fight to the vampire's death and home. On the way east
// the flyer trio that comes once he is beaten takes the hero's last energy:
// the restart at checkpoint 5 keeps the vampire beaten.
TEST_F(Part1Run, FromStartThreeTheVampireIsBeatenByShotsAndTheHeroGoesHome) {
  const std::vector<std::pair<int, std::string>> events = FightScript();
  fs::path runs[2];
  for (int run = 0; run < 2; ++run) {
    runs[run] = dir_.path() / ("start3_" + std::to_string(run));
    fs::create_directories(runs[run]);
    int fight_at = -1, beaten_at = -1, death_end = -1, walked_back = -1, hits_at_beaten = -1;
    bool drop_lay = false, drop_caught = false, burst_seen = false, sound38 = false;
    int hold_frames = 0, home_at = -1, home_x = 0, home_y = 0, lives_before = 0, lives_home = 0;
    int beaten_home = 0, stalkers_home = 0;
    Play(3, events, 4820, runs[run], [&](std::uint64_t) {
      if (fight_at < 0 && ScriptSlots[199] == 1) {
        fight_at = FrameCounter;
        lives_before = Lives;
      }
      bool lying = false;
      for (int k : {22, 14, 40}) lying = lying || LyingExtraEntry(k) >= 0;
      if (FindSprite(225) >= 0) burst_seen = true;
      if (lying) drop_lay = true;
      if (drop_lay && !lying && !drop_caught && ScriptSlots[209] == 0 && !burst_seen) drop_caught = true;
      if (beaten_at < 0 && ScriptSlots[205] == 1) {
        beaten_at = FrameCounter;
        hits_at_beaten = ScriptSlots[210];
      }
      if (death_end < 0 && beaten_at >= 0 && ScriptSlots[205] == 2) death_end = FrameCounter;
      if (walked_back < 0 && ScriptSlots[205] == 3) walked_back = EdgeXAbsPos;
      if (StartDelay >= 0 && StartDelay <= 20 && VampireRealm == 1 && ScriptSlots[205] == 3) {
        sound38 = true;
        ++hold_frames;
      }
      if (home_at < 0 && ScriptSlots[211] == 1 && VampireRealm == 0 && FrameCounter < 20) {
        home_at = FrameCounter;
        home_x = EdgeXAbsPos;
        home_y = EdgeYAbsPos;
        lives_home = Lives;
        beaten_home = LevelVars[23];
        stalkers_home = ScriptSlots[516];
      }
    });
    ASSERT_GT(fight_at, 0);
    EXPECT_EQ(hits_at_beaten, 40);
    EXPECT_TRUE(drop_caught);
    EXPECT_EQ(death_end - beaten_at, 200);
    EXPECT_EQ(walked_back, 1961);
    EXPECT_EQ(beaten_home, 1);
    EXPECT_TRUE(sound38);
    EXPECT_GE(hold_frames, 21);  // 21 frames held (two retraces each are seen)
    ASSERT_GE(home_at, 0);
    EXPECT_EQ(home_x, 2564);
    EXPECT_EQ(home_y, 1122);
    EXPECT_EQ(lives_home, lives_before - 1);
    EXPECT_EQ(stalkers_home, 1);  // the stalker pair comes in the house
  }
  SamePictures(runs[0], runs[1], {"fight.png", "home.png"});
}

}  // namespace
}  // namespace level3test
