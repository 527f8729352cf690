// The routines of part 3, the house's end room: the crushers that come down
// on their chains, the drops of the wall's dives and the wall's projectiles.
// Only the part-3 files of src/levels/level3 and their tests include this
// header (hooks.cpp keeps a crusher table of its own under the same name).
#pragma once
#include "levels/common/slots.h"

// ---- crushers and drops ----
// One frame of one crusher (its four sprites, the shared hook 6294 and the
// chain links 6285..6288); the speed is S(kCrusherSpeed) lines per frame.
void Crusher(int key1, int key2, int key3, int key4, Slot phase_slot, Slot frame_slot, Slot depth_slot, Slot link_slot,
             int x);
// The crusher's two looks, five frames each; the indexes are table entries.
void CrusherFrames(Slot frame_slot, int index1, int index2, int index3, int index4);
// One frame of one drop; the hit slot is set by the shot hook.
void EndRoomDrop(int key, Slot timer_slot, Slot hit_slot, int delay, int burst_key);

// ---- the wall's projectiles ----
void EndBossShotLeft(int key, Slot aim_slot, Slot aim_y_slot, int pause);
void EndBossShotRight(int key, Slot aim_slot, Slot aim_y_slot, int pause);
