// The fixture of the first part's tests (the west rooms, the lower floor,
// the lair, the upper house, the target room and the realm, and the object
// families they run): the level 3 machine with small images in every image
// slot and extra image, every effect sample below 60 present, the generated
// map, and helpers for sprites, hero shots and the hero's place.
#pragma once
#include "engine/energy_score.h"
#include "engine/extras.h"
#include "engine/shots.h"
#include "level3_fixture.h"
#include "levels/level3/level3_private.h"
#include "platform/controls.h"
#include "platform/random.h"

namespace level3test {

class Part1Test : public Level3Test {
 protected:
  void SetUp() override {
    Level3Test::SetUp();
    LoadTheMap();
    LEVELPART = 1;
    SpriteViewLive = 1;
    View(1000, 1000);
    for (int s = 1; s < 350; ++s)
      if (ImageSlots[s] == nullptr) ImageSlots[s] = rulestest::Image(16, 16, 40 + s % 100);
    for (int s = 351; s < 700; ++s)
      if (ImageSlots[s] == nullptr) ImageSlots[s] = rulestest::Image(16, 16, 140 - s % 100);
    for (int k = 0; k < 70; ++k)
      if (ExtraImages[k] == nullptr) ExtraImages[k] = rulestest::Image(16, 16, 90);
    for (int id : {1, 22, 23, 24, 26, 27, 39, 40, 48}) SampleTable[id] = {effect_, std::int32_t(sizeof effect_)};
    Energy = 10000;
    MaxEnergy = 10000;
    DamagePercent = 100;
    AngelAbsent = 1;
    ProtectionEnded = 1;
    SetDefaultJumpProfile();
    EffectSamplesUpTo(60);
  }
  static void Carry(int kind) {
    Inventory[InventoryCount].kind = kind;
    Inventory[InventoryCount].quantity = 1;
    InventoryCount += 1;
  }
  // One frame of the script; the block queue is emptied as the frame's
  // drawing would.
  static void Frame() {
    Level3Part1();
    ClearBlockQueue();
  }
  static void Silence() {
    for (int c = 1; c <= 4; ++c) StopSample(MixChannels[c].sampleId);
  }
  // Every effect sample below `end` that the data left empty plays the
  // fixture's effect.
  void EffectSamplesUpTo(int end) {
    for (int id = 1; id < end; ++id)
      if (SampleTable[id].data == nullptr) SampleTable[id] = {effect_, std::int32_t(sizeof effect_)};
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

  std::uint8_t effect_[4000] = {};
};

// The fixture of the realm's tests: the hero in the vampire's realm, its
// image swap done.
class Part1RealmTest : public Part1Test {
 protected:
  void SetUp() override {
    Part1Test::SetUp();
    VampireSetRead = 1;  // the image swap is not part of these tests
    VampireRealm = 1;
  }
  // One frame of the realm's zones; the block queue is emptied as the
  // frame's drawing would.
  static void RealmFrame() {
    Part1Realm();
    ClearBlockQueue();
  }
};

// The two droppers on keys of the tests' own: the witch's drops 7350..7352
// bursting under 249..251, the flyer's 7388..7390 under 219..221 from
// carrier 7330 (the level's are 6350.., 239.. and 6388.., 209.., 6330).
inline void WitchDropsWithTestKeys() {
  WitchDrops({.k1 = 7350,
              .k2 = 7351,
              .k3 = 7352,
              .spare1 = 691,
              .spare2 = 692,
              .spare3 = 693,
              .slot = kWitchDropsCycle,
              .burst1 = 249,
              .burst2 = 250,
              .burst3 = 251});
}
inline void FlyerDropsWithTestKeys() { FlyerDrops(7330, 7388, 7389, 7390, kRealmFlyerDrops, 219, 220, 221, 40); }

}  // namespace level3test
