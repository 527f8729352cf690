// Level 1's shared object routines: the random burst, the bobbing extra,
// rows of strips that form one big picture, and the contact damage.
#include <array>
#include <string>
#include <vector>

#include "engine/extras.h"
#include "engine/sprites.h"
#include "level1_fixture.h"
#include "levels/common/bursts.h"
#include "platform/loaders.h"
#include "platform/random.h"

namespace level1test {
namespace {

// Slots this file's calls count in; the routines take any slot.
constexpr Slot kBurstSlot = SlotNumber(600);
constexpr Slot kPausedBurstSlot = SlotNumber(601);
// The bobbing extra counts in the level's own slots.
constexpr Slot kBobSlot = kBobHoneyLow;
constexpr Slot kIdleBobSlot = kBobHoneyHigh;

TEST_F(Blocks, RandomBurstOfNineCallsMakesThreeExplosions) {
  FixedRandomMode = 1;
  SpriteCount = 0;
  for (int i = 0; i < 9; ++i) SpawnRandomBurst(kBurstSlot, 400, 300, 46, 70, 239);
  EXPECT_EQ(S(kBurstSlot), 9);
  EXPECT_EQ(SpriteCount, 3);
  for (int key : {240, 241, 242}) {
    const int e = FindSprite(key);
    ASSERT_GE(e, 0) << key;
    EXPECT_EQ(SpriteX[e], 400 + 23);
    EXPECT_EQ(SpriteY[e], 300 + 35);
    EXPECT_EQ(SpriteExplosionTick[e], 0);
  }
  // From a negative multiple of 3 the keys lie below the base until 0.
  S(kPausedBurstSlot) = -6;
  SpriteCount = 0;
  for (int i = 0; i < 3; ++i) SpawnRandomBurst(kPausedBurstSlot, 400, 300, 46, 70, 339);
  EXPECT_GE(FindSprite(338), 0);
}

TEST_F(Blocks, ExtraBobJumpsOnceFromItsRestY) {
  SpriteCount = 0;
  PlacedExtraCount = 0;
  PlaceExtra(ExtraImages[17], 17, 300, 200);
  const int e = PlacedExtras[FindPlacedExtra(17)].sprite;
  std::vector<int> ys;
  for (int frame = 0; frame < 12; ++frame) {
    ExtraBob(17, 200, kBobSlot);
    ys.push_back(SpriteY[e] - 200);
  }
  EXPECT_EQ(ys, (std::vector<int>{-3, -6, -9, -7, -5, -3, -1, 1, 3, 0, 0, 0}));
  EXPECT_EQ(S(kBobSlot), -1);

  // Not at its rest y: it waits; not placed: nothing.
  S(kIdleBobSlot) = 0;
  SpriteY[e] = 190;
  ExtraBob(17, 200, kIdleBobSlot);
  EXPECT_EQ(S(kIdleBobSlot), 0);
  ExtraBob(16, 200, kIdleBobSlot);
  EXPECT_EQ(S(kIdleBobSlot), 0);
}

TEST_F(Blocks, SpriteRowsOfTallStripsAreCreatedOnceAndReimaged) {
  SpriteCount = 0;
  AddSpriteRow(191, 4178, 8, 1114, 167, 101, 0);
  AddSpriteRow(191, 4178, 8, 1114, 167, 101, 0);
  EXPECT_EQ(SpriteCount, 8);
  for (int i = 0; i < 8; ++i) {
    const int e = FindSprite(4178 + i);
    ASSERT_GE(e, 0);
    EXPECT_EQ(SpriteX[e], 1114 + 8 * i);
    EXPECT_EQ(SpriteHeight[e], 101);
    EXPECT_EQ(SpriteLayer[e], 0);
    EXPECT_EQ(SpriteImage[e], ImageSlots[191 + i]);
  }
  KillSprite(4180);
  ReapKilledSprites();
  SetSpriteRowImages(4178, 199, 8);
  EXPECT_EQ(SpriteImage[FindSprite(4178)], ImageSlots[199]);
  EXPECT_EQ(SpriteImage[FindSprite(4185)], ImageSlots[206]);
}

TEST_F(Level1Test, ContactDamageOnlyWhileTheSpriteTouchesTheHero) {
  Start();
  SpriteCount = 0;
  ProtectionEnded = AngelAbsent = 1;  // vulnerable
  CreateSprite(ImageSlots[18], nullptr, 4130, 16, 16, EdgeXAbsPos + 66, EdgeYAbsPos + 90, 0);
  CreateSprite(ImageSlots[18], nullptr, 4131, 16, 16, EdgeXAbsPos + 140, EdgeYAbsPos + 90, 0);
  Energy = 5000;
  Level1ContactDamage(4130, 250);
  EXPECT_EQ(Energy, 4750);
  Level1ContactDamage(4131, 250);
  Level1ContactDamage(4999, 250);  // no such sprite
  EXPECT_EQ(Energy, 4750);
}

}  // namespace
}  // namespace level1test
