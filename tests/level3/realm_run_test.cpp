// The vampire's realm played as the program plays it, from start 3 (the
// realm, east of the arena) with a recorded key script: the walk west (a
// jump over the kind 20 that turns the controls round), the fight, a drop
// caught in the air, the vampire beaten by shots, the walk back, the way east
// and down the steps to the teleporter and home.
#include <algorithm>

#include "engine/extras.h"
#include "engine/sprites.h"
#include "platform/sprite_draw.h"
#include "program_run.h"

namespace level3test {
namespace {

class RealmRun : public ProgramRun {};

std::vector<std::pair<int, std::string>> FightScript() {
  std::vector<std::pair<int, std::string>> events = {
      {60, "key down left"},
      {92, "key down space"},
      {98, "key up space"},
      {462, "key up left"},
      {2000, "snapshot fight.png"},
      // The drop of the second lap falls at x 2046: stand under it.
      {2560, "key down right"},
      {2612, "key up right"},
      {2660, "key down left"},
      {2712, "key up left"},
      // Home: east along the floor, over kind 20, down the steps.
      {3200, "key down right"},
      {3504, "key down space"},
      {3510, "key up space"},
      {4800, "snapshot home.png"},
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
TEST_F(RealmRun, FromStartThreeTheVampireIsBeatenByShotsAndTheHeroGoesHome) {
  const std::vector<std::pair<int, std::string>> events = FightScript();
  const fs::path out = RunFolder("start3");
  {
    VampireFight fight;
    Play(3, events, 4820, out, [&](std::uint64_t) { fight.Watch(); });
    fight.ExpectBeatenAndHome();
    EXPECT_EQ(fight.lives_home, fight.lives_before - 1);
  }
  ExpectPictures(out, {"fight.png", "home.png"});
}

}  // namespace
}  // namespace level3test
