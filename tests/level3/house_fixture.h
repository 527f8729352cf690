// The fixture of the tests of the upper house, the target room, the realm
// and their objects: level 3's machine with stand-in images in every empty
// slot, full energy, no guardian angel, the view at (1000, 1000).
#pragma once
#include "engine/energy_score.h"
#include "engine/extras.h"
#include "engine/shots.h"
#include "level3_fixture.h"
#include "levels/level3/house.h"
#include "platform/random.h"

namespace level3test {

class HouseTest : public Level3Test {
 protected:
  void SetUp() override {
    Level3Test::SetUp();
    LEVELPART = 1;
    SpriteViewLive = 1;
    View(1000, 1000);
    for (int s = 1; s < 350; ++s)
      if (ImageSlots[s] == nullptr) ImageSlots[s] = rulestest::Image(16, 16, 40 + s % 100);
    for (int s = 351; s < 700; ++s)
      if (ImageSlots[s] == nullptr) ImageSlots[s] = ImageSlots[s - 350];
    for (int k = 0; k < 50; ++k)
      if (ExtraImages[k] == nullptr) ExtraImages[k] = rulestest::Image(16, 16, 90);
    static std::uint8_t effect[4000];
    for (int id = 1; id < 60; ++id)
      if (SampleTable[id].data == nullptr) SampleTable[id] = {effect, std::int32_t(sizeof effect)};
    Energy = 10000;
    MaxEnergy = 10000;
    DamagePercent = 100;
    AngelAbsent = 1;
    ProtectionEnded = 1;
  }
  static void Sprite(int key, int x, int y) {
    CreateSprite(rulestest::Image(16, 16, 50), nullptr, key, 16, 16, x, y, 0);
  }
  // A hero shot whose sprite stands at (x, y).
  static int ShotAt(int x, int y, int active, int phase) {
    CreateSprite(rulestest::Image(16, 16, 60), nullptr, 20000 + HeroShotCount, 16, 16, x, y, 0);
    HeroShot& s = AppendHeroShot();
    s.sprite = SpriteCount - 1;
    s.active = active;
    s.impact_phase = phase;
    return HeroShotCount - 1;
  }
  // The hero's box as SpriteMissesHero sees it starts at view + (62, 72).
  static void PutOnHero(int key) {
    const int e = FindSprite(key);
    SpriteX[e] = EdgeXAbsPos + AddVehX + 64;
    SpriteFineX[e] = 0;
    SpriteY[e] = EdgeYAbsPos + AddVehY + 80;
  }
  static int Pixels(int key) {
    const int e = FindSprite(key);
    return 2 * SpriteX[e] + SpriteFineX[e];
  }
};

}  // namespace level3test
