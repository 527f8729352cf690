// Extras (pick-ups) and the inventory. A level places an extra as a 16x16
// sprite with key 1; when the hero touches it the level decides whether it
// acts at once or goes into the inventory, the row of icons in the status
// bar, through which the player walks with the select control.
#pragma once
#include <cstdint>

// Places an extra of that kind at (x, y): 1 when the kind is listed already
// (nothing placed), else 0.
int PlaceExtra(std::uint8_t* image, int kind, int x, int y);
// PlacedExtras position of the first entry of that kind, or -1.
int FindPlacedExtra(int kind);
// 0 when the kind lies in the level with a live sprite, else 1.
int PlacedExtraGone(int kind);
// Marks the sprite of a present, live extra of that kind for removal.
void RemovePlacedExtra(int kind);
// PlacedExtras position of a lying extra in the hero's pick-up window, or 255.
int FindExtraAtHero();

// 0 when an inventory slot holds exactly that kind, else 1.
int ExtraNotCarried(int kind);
// Takes the whole slot of that kind away and redraws the inventory.
void RemoveExtra(int kind);
// Ends a selection walk with every icon shown.
void EndExtraSelection();
// Icon 0..11 of a carried kind; any other kind stops the program.
int ExtraIcon(int kind);
// The same icon, or -1 for a kind without one (no stop).
int ExtraIconIndex(int kind);
// Draws every icon, centred, and the quantities above 1.
void DrawInventory();
// Smallest icon position 0..10 not in use (nothing calls it).
int FirstFreeIconPosition();

// Per frame: pick-up, selection walk, use, fire permit.
void UpdateExtras();

// The two halves of the inventory rules that the level hooks decide on:
// StoreExtra puts a taken extra of that kind into the inventory (its group's
// last slot, or a new slot at the end) and redraws the row; UseUpExtra takes
// one extra of the slot away (the slot goes when it held one or none),
// redraws the row and ends the selection.
void StoreExtra(int kind);
void UseUpExtra(int slot);

// Draws the quantity digit of inventory slot i when its quantity is above 1.
void DrawInventoryQuantity(int slot);
