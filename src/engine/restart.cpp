#include "engine/restart.h"

#include "engine/blocks.h"
#include "engine/dispatch.h"
#include "engine/enemy_bar.h"
#include "engine/energy_score.h"
#include "engine/extras.h"
#include "engine/game_state.h"
#include "engine/level_fade.h"
#include "engine/level_start.h"
#include "engine/render.h"
#include "engine/scroller.h"
#include "engine/sprites.h"
#include "platform/controls.h"
#include "platform/palette.h"
#include "platform/status_blit.h"
#include "sound/sound.h"

namespace {

constexpr int kRestartProtectionFrames = 250;
constexpr int kPenaltySlots = 10;

int AtLeast(int value, int low) { return value < low ? low : value; }

}  // namespace

void RestartAfterDeath() {
  // 1-2: the per-part slots, the palettes, the end monster's bar.
  for (int i = 0; i < kScriptSlotCount; ++i) ScriptSlots[i] = 0;
  LoadPalettes();
  HideEnemyBar();

  // 3: stacked extras lose their count (the slots and kinds stay). A number
  // that was shown is taken off the bar with it; the icon comes back where
  // the kind has one (the collectibles' slot has none).
  for (int i = 0; i < kPenaltySlots; ++i) {
    if (i < InventoryCount && Inventory[i].quantity > 1) {
      RestoreBarBlock(4 * Inventory[i].icon_x, 3, 20, 18);
      Inventory[i].quantity = 0;
      const int icon = ExtraIconIndex(Inventory[i].kind);
      if (icon >= 0) DrawBarPicture(ExtraIcons[icon], 3, Inventory[i].icon_x, 0);
    }
    Inventory[i].quantity = 0;
  }

  // 4-5: every weapon loses range and power, owned or not.
  for (int w = 0; w < 3; ++w) {
    WeaponRange[w] = AtLeast(WeaponRange[w] - 6, 2);
    WeaponShots[w] = AtLeast(WeaponShots[w] - 2, w == 1 ? 2 : 0);
  }
  const int c = CurrentWeapon >= 0 && CurrentWeapon <= 2 ? CurrentWeapon : 0;
  ShotRange = WeaponRange[c];
  MaxShots = WeaponShots[c];

  // 6: hero and frame state.
  HeroShown = 1;
  HeroOnLand = 1;
  HeroFigureA = 1;
  HeroFigureB = 1;
  ScrollHalfStep = 0;
  VehicleBlockedAbove = 0;
  VehicleBlockedBelow = 0;
  AutoScrollDirection = 1;
  AddVehX = 0;
  AddVehY = 0;
  MapColumnBase = 20;
  RenderFlag = 1;
  SpriteViewLive = 1;
  FireNeedsCadence = 1;
  ViewLocked = 0;
  CameraLead = 0;

  // 7: a protection without the guardian angel.
  ProtectionEnded = 0;
  ProtectionTimer = kRestartProtectionFrames;
  AngelAbsent = 1;
  SwitchActiveCount = 0;

  // 8.
  HeroFacing = 1;
  HeroWalkFrame = 0;
  HeroWalkTick = 0;
  Energy = 5000;
  MaxEnergy = 5000;
  HeroShotCount = 0;
  HeroAlive = 1;
  NotJumping = 1;
  HeroTurn = 255;
  MovementState = 3;
  CheckpointFlashTimer = 0;
  VerticalTarget = 0;
  PendingWalkSteps = 0;
  ShotHitCount = 0;
  DestroyedCount = 0;
  PendingRemovals = 0;
  HeroPoseTimer = 0;
  AngelErasedPage[0] = AngelErasedPage[1] = 1;

  // 9: the extras lying in the level count as gone while the level rebuilds.
  for (int p = 0; p < PlacedExtraCount && p < kEngineListEntries; ++p) RemovePlacedExtra(PlacedExtras[p].kind);

  // 10: the level puts the view at its last checkpoint.
  RestartLevel(EdgeXAbsPos, EdgeYAbsPos);

  // 11: the view redrawn.
  MapColumnBase = MapColumnBaseFromOrigin();
  ColumnRedraw();
  FineX = 1;
  DrawPage = 0;
  SetStartHeroEraseAddresses();
  ResetViewFollow();

  // 12: empty tables.
  EmptySpriteTables();
  ClearBlockQueue();
  PendingRemovals = 0;
  DestroyedCount = 0;
  JoyFire1 = 1;

  // 13-16.
  RenderFrame();
  DecrementLives();
  for (int i = 0; i < InventoryCount && i < kEngineListEntries; ++i) {
    if (Inventory[i].kind >= 55 && Inventory[i].kind <= 65) Inventory[i].quantity = Collectibles;
    DrawInventoryQuantity(i);
  }
  DrawCollectibles();
  FadeInLevel();
  RemoveMusicIsr();
}
