// Restart after a lost life: the per-part state reset, the penalty (weapons
// weakened, stacks reduced, one life less), the level's own restart at its
// last checkpoint, the redraw and the fade-in.
#pragma once

void RestartAfterDeath();
