// The restart after a lost life.
#include "engine/restart.h"
#include "engine/blocks.h"
#include "engine/energy_score.h"
#include "engine/extras.h"
#include "engine/level_start.h"
#include "engine/shots.h"
#include "rules_fixture.h"

namespace rulestest {
namespace {

class RestartTest : public Level3KeyboardTest {
 protected:
  void SetUp() override {
    Level3KeyboardTest::SetUp();
    LEVELPART = 2;
    PlaceLevel3StartView();
    // The level's part script waits out a start delay during the fade-in's
    // frames, so only the restart's own steps are seen.
    StartDelay = 0;
  }
};

TEST_F(RestartTest, SixteenStepsOfTheRestart) {
  // A game in progress at the moment of the death.
  for (int i = 0; i < kScriptSlotCount; ++i) ScriptSlots[i] = i + 1;
  constexpr int kVarA = 3, kVarB = 40;  // two level variables, which the restart keeps
  LevelVars[kVarA] = 7;
  LevelVars[kVarB] = 9;
  Lives = 5;
  Score = 1234;
  Energy = -50;
  HeroAlive = 0;
  HeroShown = 0;
  CurrentWeapon = 2;
  WeaponShots[0] = 3, WeaponShots[1] = -1, WeaponShots[2] = 5;
  WeaponRange[0] = 20, WeaponRange[1] = 1, WeaponRange[2] = 5;
  InventoryCount = 3;
  // Kinds that level 3's restart keeps in the inventory.
  Inventory[0] = InventorySlot{41, 0, 3};
  Inventory[1] = InventorySlot{30, 0, 1};
  Inventory[2] = InventorySlot{35, 0, 9};
  DrawInventory();
  Collectibles = 4;
  EnemyEnergy = 6000;
  ShownEnemyEnergy = 6000;
  PlaceExtra(Image(16, 16, 50), 16, 300, 1200);
  CreateSprite(Image(16, 16, 51), nullptr, 6100, 16, 16, 320, 1200, 1);
  SpawnHeroShot();
  ShotHitCount = 1;
  DestroyedCount = 1;
  ReplaceBlock(1, 1, 0, 0);
  BlockReplaceCount = 3;
  CameraLead = 20;
  ViewLocked = 1;
  SpriteViewLive = 0;
  FireNeedsCadence = 0;
  AddVehX = 5;
  CameraMode = 1;
  MovementState = 5;
  HeroTurn = 1;
  HeroPoseTimer = 9;
  CheckpointFlashTimer = 50;
  SwitchActiveCount = 21;
  InstallMusicIsr();

  RestartAfterDeath();

  for (int i = 0; i < kScriptSlotCount; ++i) ASSERT_EQ(ScriptSlots[i], 0) << i;
  EXPECT_EQ(LevelVars[kVarA], 7);
  EXPECT_EQ(LevelVars[kVarB], 9);
  EXPECT_EQ(EnemyEnergy, -9999);
  // Stacks lose their count, the slots stay.
  ASSERT_EQ(InventoryCount, 3);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Inventory[i].quantity, 0) << i;
  EXPECT_EQ(BarPixel(4 * (Inventory[0].icon_x + 1) + 1, 8 + 3), kIconColour + 8);  // no digit
  // The weapon penalty.
  EXPECT_EQ(WeaponRange[0], 14);
  EXPECT_EQ(WeaponRange[1], 2);
  EXPECT_EQ(WeaponRange[2], 2);
  EXPECT_EQ(WeaponShots[0], 1);
  EXPECT_EQ(WeaponShots[1], 2);
  EXPECT_EQ(WeaponShots[2], 3);
  EXPECT_EQ(ShotRange, 2);
  EXPECT_EQ(MaxShots, 3);
  EXPECT_EQ(CurrentWeapon, 2);
  // Hero, view and frame state.
  EXPECT_EQ(HeroShown, 1);
  EXPECT_EQ(HeroAlive, 1);
  EXPECT_EQ(Energy, 5000);
  EXPECT_EQ(MaxEnergy, 5000);
  EXPECT_EQ(FireNeedsCadence, 1);
  EXPECT_EQ(ViewLocked, 0);
  EXPECT_EQ(SpriteViewLive, 1);
  EXPECT_EQ(AddVehX, 0);
  EXPECT_EQ(MovementState, 3);
  EXPECT_EQ(HeroTurn, 255);
  EXPECT_EQ(HeroPoseTimer, 0);
  EXPECT_EQ(CheckpointFlashTimer, 1);  // level 3's restart: show the checkpoint marker
  EXPECT_EQ(MapColumnBase, 1);
  EXPECT_EQ(FineX, 1);
  EXPECT_EQ(DrawPage, 1);  // the restart rendered one frame
  // The protection of 250 frames without the angel.
  EXPECT_EQ(ProtectionEnded, 0);
  EXPECT_EQ(ProtectionTimer, 250);
  EXPECT_EQ(AngelAbsent, 1);
  EXPECT_EQ(SwitchActiveCount, 0u);
  // Empty tables.
  EXPECT_EQ(SpriteCount, 0);
  EXPECT_EQ(PlacedExtraCount, 0);
  EXPECT_EQ(HeroShotCount, 0);
  EXPECT_EQ(ShotHitCount, 0);
  EXPECT_EQ(DestroyedCount, 0);
  EXPECT_EQ(BlockReplaceCount, 0);
  EXPECT_EQ(PendingRemovals, 0);
  // One life less, the rest kept.
  EXPECT_EQ(Lives, 4);
  EXPECT_EQ(Score, 1234);
  EXPECT_EQ(Collectibles, 4);
  EXPECT_EQ(LevelNumber, 3);
  EXPECT_EQ(LEVELPART, 1);  // level 3 with no checkpoint reached restarts in part 1
  EXPECT_FALSE(MusicIsrInstalled());
}

TEST_F(RestartTest, WeaponPenaltyTable) {
  // Weapon 1 keeps a power of at least 2, weapons 0 and 2 of at least 0.
  const struct {
    int shots, range, shots_after, range_after, other_shots_after;
  } w1[] = {{-1, 1, 2, 2, 0}, {3, 5, 2, 2, 1}, {5, 20, 3, 14, 3}, {12, 8, 10, 2, 10}, {2, 7, 2, 2, 0}};
  for (const auto& c : w1) {
    SCOPED_TRACE(c.shots);
    WeaponShots[1] = c.shots;
    WeaponRange[1] = c.range;
    WeaponShots[0] = WeaponShots[2] = c.shots;
    RestartAfterDeath();
    EXPECT_EQ(WeaponShots[1], c.shots_after);
    EXPECT_EQ(WeaponRange[1], c.range_after);
    EXPECT_EQ(WeaponShots[0], c.other_shots_after);
    EXPECT_EQ(WeaponShots[2], c.other_shots_after);
  }
}

TEST_F(RestartTest, NeverTakenSpreadCountsAsTakenAfterARestart) {
  RestartAfterDeath();
  EXPECT_EQ(WeaponShots[1], 2);
  TakeWeapon(1);
  EXPECT_EQ(MaxShots, 3);
  EXPECT_EQ(ShotRange, 6);
}

TEST_F(RestartTest, AnInvalidCurrentWeaponUsesWeaponZero) {
  CurrentWeapon = 7;
  WeaponShots[0] = 4;
  RestartAfterDeath();
  EXPECT_EQ(MaxShots, 2);
  EXPECT_EQ(ShotRange, 2);
}

TEST_F(RestartTest, StackedSlotGoesWithOneUseAfterARestart) {
  InventoryCount = 1;
  Inventory[0] = InventorySlot{41, 0, 3};
  DrawInventory();
  RestartAfterDeath();
  EXPECT_EQ(InventoryCount, 1);
  UseUpExtra(0);
  EXPECT_EQ(InventoryCount, 0);
}

TEST_F(RestartTest, CollectibleStackKeepsItsCountAndNeedsNoIcon) {
  // The collectibles share one slot whose number is Collectibles; their kind
  // has no inventory icon.
  InventoryCount = 2;
  Inventory[0] = InventorySlot{29, 34, 3};  // a kind the level keeps at a restart
  Inventory[1] = InventorySlot{57, 39, 5};
  Collectibles = 4;
  DrawBarPicture(ExtraIcons[3], 3, 39, 0);  // something drawn in the slot's place
  DrawInventoryQuantity(1);
  EXPECT_EQ(BarPixel(4 * 40 + 1, 8 + 3), kFontDigitColour + 5);

  RestartAfterDeath();  // no stop for the kind without an icon

  EXPECT_EQ(InventoryCount, 2);
  EXPECT_EQ(Inventory[0].quantity, 0);
  EXPECT_EQ(Inventory[1].quantity, 4);
  EXPECT_EQ(Collectibles, 4);
  EXPECT_EQ(BarPixel(4 * 40 + 1, 8 + 3), kFontDigitColour + 4);  // the count, drawn again
  EXPECT_EQ(BarPixel(4 * 39 + 15, 3 + 15), kBarColour);          // the slot's place cleared
  EXPECT_EQ(BarPixel(4 * 35 + 1, 8 + 3), kIconColour + 4);       // the other icon, no digit
}

}  // namespace
}  // namespace rulestest
