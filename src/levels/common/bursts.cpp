/*
 * Counts calls in a script slot and spawns one randomly placed explosion on each third call; a
 * slot outside ScriptSlots does nothing and counts nothing.
 */
#include "levels/common/bursts.h"

#include "engine/game_state.h"
#include "engine/sprites.h"
#include "platform/random.h"

void SpawnRandomBurst(Slot slot, int x, int y, int range_x, int range_y, int key_base) {
  if (!InScriptSlots(slot)) return;
  S(slot) += 1;
  const int n = S(slot);
  if (n % 3 != 0) return;
  const int dx = Random(range_x);
  const int dy = Random(range_y);
  // n / 3 numbers the bursts in turn: n = 3 gives key_base + 1, n = 6 gives key_base + 2.
  SpawnExplosion(x + dx, y + dy, key_base + n / 3);
}
