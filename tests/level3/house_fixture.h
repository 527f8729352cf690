// The fixture of the tests of the upper house, the target room, the realm
// and their objects: the first part's fixture with every effect sample
// present, and helpers for sprites, hero shots and the hero's place.
#pragma once
#include "engine/energy_score.h"
#include "engine/extras.h"
#include "engine/shots.h"
#include "levels/level3/level3_private.h"
#include "part1_fixture.h"
#include "platform/random.h"

namespace level3test {

class HouseTest : public Part1Test {
 protected:
  void SetUp() override {
    Part1Test::SetUp();
    EffectSamplesUpTo(60);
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
