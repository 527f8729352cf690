#include "engine/run_game.h"

#include "machine/clock.h"

namespace {
int g_dev_level = -1;
int g_dev_position = -1;
}  // namespace

void SetDeveloperStart(int level, int position) {
  g_dev_level = level;
  g_dev_position = position;
}

void RunGame() {
  for (;;) vpc::Idle();
}
