/*
 * Keeps the extras that lie in the level and the player's inventory row in the status bar. Each
 * frame, UpdateExtras looks for a lying extra in the hero's pick-up window and takes it, and the
 * level hook LevelTakeExtra answers first. Otherwise it runs the selection walk: the selected icon
 * blinks, and a select input moves the selection on one slot at a time. A use input passes the
 * selected kind to LevelUseExtra and, when that returns 0, takes one away. The inventory is a
 * packed array whose icon columns DrawInventory recomputes, so every change erases icons at their
 * old columns before the row is drawn again.
 */
#include "engine/extras.h"

#include "engine/dispatch.h"
#include "engine/energy_score.h"
#include "engine/game_state.h"
#include "engine/sprites.h"
#include "platform/common_data.h"
#include "platform/controls.h"
#include "platform/fatal.h"
#include "platform/status_blit.h"
#include "sound/sound.h"

namespace {

// Shared "nothing" value. It means no selection in SelectedExtra and no hit from FindExtraAtHero,
// and matches the 255 that game_state gives SelectedExtra.
constexpr int kNone = 255;
// Sprite key given to the sprite of every placed extra.
constexpr int kExtraKey = 1;
constexpr int kSelectSample = 36;
// Cap for the ordinary quantity step in StoreExtra; DrawInventoryQuantity has digit pictures only
// up to 9.
constexpr int kMaxQuantity = 9;

bool IsCollectible(int kind) { return kind >= 55 && kind <= 65; }
bool IsBombKind(int kind) { return kind >= 8 && kind <= 11; }

// Kinds that share one inventory slot: 8..11, and the collectibles 55..65.
bool SameGroup(int a, int b) {
  return a == b || (IsBombKind(a) && IsBombKind(b)) || (IsCollectible(a) && IsCollectible(b));
}

// Checks against both the live count and the array size, so a slot number such as kNone (255) is
// rejected instead of indexing past Inventory.
bool SlotValid(int slot) { return slot >= 0 && slot < InventoryCount && slot < kEngineListEntries; }

void DrawIcon(int slot) {
  if (!SlotValid(slot)) return;
  // A slot keeps the kind it was created with, and later kinds of its group only raise the
  // quantity, so the icon drawn is that of the first kind.
  DrawBarPicture(ExtraIcons[ExtraIcon(Inventory[slot].kind)], 3, Inventory[slot].icon_x, 0);
}

void EraseIcon(int slot) {
  if (!SlotValid(slot)) return;
  // icon_x counts video bytes of four pixels each, so the restored 20x18 block starts at pixel 4 *
  // icon_x; for example, icon_x 37 gives pixel 148.
  RestoreBarBlock(4 * Inventory[slot].icon_x, 3, 20, 18);
}

void EraseAllIcons() {
  for (int i = 0; i < InventoryCount && i < kEngineListEntries; ++i) EraseIcon(i);
}

// Removes the slot; the later slots move down by one.
void DropSlot(int slot) {
  if (!SlotValid(slot)) return;
  // The moved slots keep their old icon_x until DrawInventory lays the row out again, so callers
  // erase icons before they drop a slot.
  for (int i = slot; i + 1 < InventoryCount; ++i) Inventory[i] = Inventory[i + 1];
  InventoryCount -= 1;
}

// On levels 4 and 5 the extra counter is redrawn after each inventory change.
bool TimedCounterLevel() { return LevelNumber == 4 || LevelNumber == 5; }

void SelectSound() {
  // Started only when the sample is not already sounding, so an input held over several frames
  // does not restart it.
  if (IsSamplePlaying(kSelectSample) == 0) PlayEffect(kSelectSample, 1, 0, 64);
}

// The last slot holding the kind or a kind of its group, or -1.
int GroupSlot(int kind) {
  // The loop does not stop at the first match, so the last matching slot wins.
  int found = -1;
  for (int i = 0; i < InventoryCount && i < kEngineListEntries; ++i)
    if (SameGroup(Inventory[i].kind, kind)) found = i;
  return found;
}

// Takes the lying extra at PlacedExtras position r.
void TakeExtra(int r) {
  // Cleared first so FindExtraAtHero skips this entry on later frames, even while the sprite is
  // still being removed.
  PlacedExtras[r].lying = 0;
  RequestSpriteRemoval(PlacedExtras[r].sprite);
  const int kind = PlacedExtras[r].kind;
  // A nonzero answer from the level hook means the level dealt with the extra itself, and nothing
  // is stored.
  if (LevelTakeExtra(kind) == 0) StoreExtra(kind);
  if (TimedCounterLevel()) RedrawExtraCounter();
  // Dropped without a redraw: UpdateExtras ends any walk before it calls here, so no icon is left
  // blanked by the blink.
  SelectedExtra = kNone;
  SelectionTimer = 0;
}

// The selected slot's icon and quantity drawn again (the blink may have
// blanked them), and the blink timer restarted.
void ShowSelectedIcon() {
  DrawIcon(SelectedExtra);
  DrawInventoryQuantity(SelectedExtra);
  SelectionTimer = 0;
}

// The selection walks on by one slot; past the last slot it ends.
void SelectNextSlot() {
  SelectedExtra += 1;
  // FireCadence restarts from 0, so the next step of the walk waits until it reaches 6 again.
  FireCadence = 0;
  if (SelectedExtra >= InventoryCount) {
    SelectionIdle = 1;
    SelectedExtra = kNone;
  } else {
    SelectionIdle = 0;
  }
}

void SelectionWalk() {
  // Start condition: SelectPress at 0, or Fire2Button at 0 once FireCadence has reached 6.
  const bool select = (FireCadence >= 6 && Fire2Button == 0) || SelectPress == 0;
  if (SelectedExtra == kNone) {
    // The walk starts only after the timer has passed 2 * SelectionPeriod. With period 10 and
    // SpeedFactor 1 the timer gains 2 per idle frame, so the walk can first start when it reads
    // 22.
    if (select && SelectionTimer > 2 * SelectionPeriod) {
      SelectSound();
      SelectedExtra = 0;
      SelectionTimer = 0;
      FireCadence = 0;
      SelectionIdle = 0;
    } else {
      // Integer division: SpeedFactor 1 adds 2, SpeedFactor 2 adds 1, and any larger factor adds
      // 0.
      SelectionTimer += 2 / SpeedFactor;
    }
    return;
  }
  const int before = SelectionTimer;
  SelectionTimer += 2 / SpeedFactor;
  // One blink cycle shows the icon from timer 0, erases it when the timer crosses SelectionPeriod,
  // then redraws it and resets the timer after 2 * SelectionPeriod. The walk moves on only at that
  // redraw.
  if (SelectionTimer > 2 * SelectionPeriod) {
    ShowSelectedIcon();
    // Unlike the start condition, either button at 0 counts here, but both need FireCadence of at
    // least 6.
    if (FireCadence >= 6 && (Fire2Button == 0 || SelectPress == 0)) {
      SelectSound();
      SelectNextSlot();
      if (TimedCounterLevel()) RedrawExtraCounter();
    }
  }
  // The selected icon blinks: erased when the timer first reaches the period.
  if (SelectedExtra != kNone && before < SelectionPeriod && SelectionTimer >= SelectionPeriod) EraseIcon(SelectedExtra);
}

void UseSelectedExtra() {
  if (!SlotValid(SelectedExtra)) return;
  // A nonzero answer from LevelUseExtra leaves the slot and the selection as they are; 0 lets
  // UseUpExtra take one away and end the selection.
  if (LevelUseExtra(Inventory[SelectedExtra].kind) != 0) return;
  UseUpExtra(SelectedExtra);
}

}  // namespace

void StoreExtra(int kind) {
  const int slot = GroupSlot(kind);
  bool added = false;
  if (slot < 0) {
    if (InventoryCount < kEngineListEntries) {
      // A new slot starts at quantity 1; DrawInventory below sets its icon_x.
      Inventory[InventoryCount] = InventorySlot{kind, 0, 1};
      InventoryCount += 1;
      added = true;
    }
    // Counted even when the row is full and no slot was added.
    if (IsCollectible(kind)) Collectibles += 1;
  } else {
    // Ordinary kinds stop at 9; a slot already at 9 stays at 9.
    if (Inventory[slot].quantity != kMaxQuantity) Inventory[slot].quantity += 1;
    if (IsCollectible(kind)) {
      Collectibles += 1;
      // A collectible slot shows the running total of all collectibles taken, not its own count,
      // so it can pass 9, and then no digit is drawn.
      Inventory[slot].quantity = Collectibles;
      DrawInventoryQuantity(slot);
    }
  }
  // A new last slot has not been drawn yet; when none was added the last
  // slot is erased too, so that its new quantity is not drawn over the old.
  const int erase = added ? InventoryCount - 1 : InventoryCount;
  // EraseIcon reads the stored icon_x, so this loop has to run before DrawInventory moves the
  // columns.
  for (int i = 0; i < erase; ++i) EraseIcon(i);
  DrawInventory();
}

void UseUpExtra(int slot) {
  if (!SlotValid(slot)) return;
  // Icons are erased at their current columns before DropSlot shifts the slots and DrawInventory
  // re-centres them.
  EraseAllIcons();
  // A slot holding 1 or less is removed whole; a slot holding 3 drops to 2.
  if (Inventory[slot].quantity <= 1) DropSlot(slot);
  else Inventory[slot].quantity -= 1;
  DrawInventory();
  // DrawInventory has just drawn every icon, so ending the selection here leaves none blanked.
  SelectedExtra = kNone;
}

int PlaceExtra(std::uint8_t* image, int kind, int x, int y) {
  // Any entry of the kind counts, whether taken or not, because entries stay in the list after a
  // take; so each kind is placed at most once.
  if (FindPlacedExtra(kind) != -1) return 1;
  const int sprite = AppendSprite(image, nullptr, kExtraKey, 16, 16, x, y, 0, kSize16x16);
  AppendPlacedExtra(kind, sprite, 1);
  return 0;
}

int FindPlacedExtra(int kind) {
  for (int p = 0; p < PlacedExtraCount && p < kEngineListEntries; ++p)
    if (PlacedExtras[p].kind == kind) return p;
  return -1;
}

int PlacedExtraGone(int kind) {
  const int p = FindPlacedExtra(kind);
  if (p < 0) return 1;
  const int sprite = PlacedExtras[p].sprite;
  // SpriteRemoval -1 counts as no removal requested; a missing entry, an invalid sprite index or a
  // pending removal all give 1.
  return SpriteEntryValid(sprite) && SpriteRemoval[sprite] == -1 ? 0 : 1;
}

void RemovePlacedExtra(int kind) {
  const int p = FindPlacedExtra(kind);
  if (p < 0) return;
  const int sprite = PlacedExtras[p].sprite;
  // Requested only once, and the entry keeps lying 1; UpdateExtras checks SpriteRemoval before it
  // takes an extra.
  if (SpriteEntryValid(sprite) && SpriteRemoval[sprite] == -1) RequestSpriteRemoval(sprite);
}

int FindExtraAtHero() {
  if (PlacedExtraCount <= 0) return kNone;
  // The window is measured from EdgeXAbsPos divided by SpeedFactor.
  const int ex = EdgeXAbsPos / SpeedFactor;
  for (int p = 0; p < PlacedExtraCount && p < kEngineListEntries; ++p) {
    const int s = PlacedExtras[p].sprite;
    // Sprite indices outside the table and extras already taken are skipped.
    if (s < 0 || s >= SpriteCount || PlacedExtras[p].lying != 1) continue;
    const int x = SpriteX[s];
    const int y = SpriteY[s];
    bool inside;
    if (CameraMode == 1 && NarrowPickUp == 1) {
      // Narrow window: x must be ex + 68 or ex + 69, and y from EdgeYAbsPos + 80 to EdgeYAbsPos +
      // 105. With ex 100 and EdgeYAbsPos 0, a sprite at (168, 90) is inside.
      inside = ex + 67 < x && x < ex + 70 && EdgeYAbsPos + 90 <= y + 10 && y <= EdgeYAbsPos + 105;
    } else {
      // Otherwise the sprite is measured relative to the hero's offset AddVehX/AddVehY, with the
      // wider x range ex + 58 to ex + 79 and the same y range.
      const int hx = x - AddVehX;
      const int hy = y - AddVehY;
      inside = ex + 57 < hx && hx < ex + 80 && EdgeYAbsPos + 90 <= hy + 10 && hy <= EdgeYAbsPos + 105;
    }
    // The first entry in list order that fits is returned.
    if (inside) return p;
  }
  return kNone;
}

int ExtraNotCarried(int kind) {
  for (int i = 0; i < InventoryCount && i < kEngineListEntries; ++i)
    if (Inventory[i].kind == kind) return 0;
  return 1;
}

void RemoveExtra(int kind) {
  if (InventoryCount <= 0) return;
  // The walk ends first, so an icon blanked by the blink is drawn again before the row changes.
  EndExtraSelection();
  int slot = -1;
  for (int i = 0; i < InventoryCount && i < kEngineListEntries; ++i)
    if (Inventory[i].kind == kind) slot = i;
  if (slot < 0) return;
  EraseAllIcons();
  DropSlot(slot);
  DrawInventory();
}

void EndExtraSelection() {
  // Each pass redraws the selected icon and steps on. The loop ends when the step passes the last
  // slot and sets kNone; starting at slot 1 of 3, it redraws slots 1 and 2.
  while (SelectedExtra != kNone) {
    ShowSelectedIcon();
    SelectNextSlot();
  }
}

// Kinds 8 to 11 share icon 9, matching their shared slot; kinds 15, 46, 47 and 48 share icon 0,
// and kinds 23 and 25 share icon 10.
int ExtraIconIndex(int kind) {
  switch (kind) {
    case 15:
    case 46:
    case 47:
    case 48: return 0;
    case 16: return 1;
    case 17: return 2;
    case 28: return 3;
    case 29: return 4;
    case 30: return 5;
    case 34: return 6;
    case 35: return 7;
    case 41: return 8;
    case 8:
    case 9:
    case 10:
    case 11: return 9;
    case 23:
    case 25: return 10;
    case 31: return 11;
    default: return -1;
  }
}

int ExtraIcon(int kind) {
  const int icon = ExtraIconIndex(kind);
  // DrawIcon goes through here, so any kind drawn in the row needs an icon in ExtraIconIndex, or
  // the program stops with a message naming the kind.
  if (icon < 0) FatalStop("FATAL EXTRA-Kind-Error. Extra-Kind %d nicht definiert !", kind);
  return icon;
}

void DrawInventoryQuantity(int slot) {
  if (!SlotValid(slot)) return;
  const int q = Inventory[slot].quantity;
  // The font has the digits 0..9; a larger count has no picture.
  if (q > 1 && q <= 9) DrawBarPicture(CommonTable[kCommonFontDigits + q], 8, Inventory[slot].icon_x + 1, 0);
}

void DrawInventory() {
  if (InventoryCount <= 0) return;
  const int n = InventoryCount < kEngineListEntries ? InventoryCount : kEngineListEntries;
  // Centres n icons five bytes apart: n = 1 gives 37; n = 2 gives 34 and 39; n = 3 gives 32, 37
  // and 42; n = 4 gives 29, 34, 39 and 44.
  const int first = n % 2 == 1 ? 37 - 5 * (n / 2) : 34 - 5 * ((n - 2) / 2);
  for (int i = 0; i < n; ++i) {
    Inventory[i].icon_x = first + 5 * i;
    DrawIcon(i);
  }
  // Quantities are drawn in a second pass, after every icon, so no icon covers a digit.
  for (int i = 0; i < n; ++i) DrawInventoryQuantity(i);
  if (TimedCounterLevel()) RedrawExtraCounter();
}

int FirstFreeIconPosition() {
  // Returns InventoryCount while it is at most 10; for example, 3 slots give 3, and 11 or more
  // give -1.
  for (int position = 0; position <= 10; ++position)
    if (position >= InventoryCount) return position;
  return -1;
}

void UpdateExtras() {
  // The pick-up and walk run in four cases: when ducking with the stick short of StickRightEdge
  // and with Fire2Button at 0 or a selection under way; when an extra is in the window; when
  // SelectPress is at 0; or when a walk is active.
  const bool run = ((Fire2Button == 0 || SelectedExtra != kNone) && MovementState == 5 && JoyX < StickRightEdge) ||
                   FindExtraAtHero() != kNone || SelectPress == 0 || SelectionIdle == 0;
  if (run) {
    const int r = FindExtraAtHero();
    // A lying extra in reach ends any walk first, so the take below happens with no selection.
    if (r != kNone) EndExtraSelection();
    // A sprite already marked for removal is not taken, and the frame falls through to the walk
    // instead.
    if (r != kNone && SelectedExtra == kNone && SpriteEntryValid(PlacedExtras[r].sprite) &&
        SpriteRemoval[PlacedExtras[r].sprite] == -1) {
      TakeExtra(r);
    } else if (InventoryCount > 0) {
      SelectionWalk();
    }
  }

  // Use: the duck-and-fire gesture (or, for the other control types, any
  // movement state but ducking).
  if (SelectedExtra != kNone &&
      ((MovementState == 5 && JoyX < StickRightEdge && Fire1Button == 0) || (ControlType != 4 && MovementState != 5)))
    UseSelectedExtra();

  if (ControlType == 4) {
    // Control type 4 refills FirePermit every frame.
    FirePermit = FirePermitBase * SpeedFactor;
  } else if (ControlType == 1 || ControlType == 3) {
    // Types 1 and 3 refill it when it has run out or the hero is not ducking. Leaving the duck
    // with a selection still set, for example one that LevelUseExtra kept, redraws its icon and
    // ends the selection.
    if (FirePermit <= 0 || MovementState != 5) {
      FirePermit = FirePermitBase * SpeedFactor;
      if (MovementState != 5 && SelectedExtra != kNone) {
        DrawIcon(SelectedExtra);
        DrawInventoryQuantity(SelectedExtra);
        SelectedExtra = kNone;
      }
    }
  }
}
