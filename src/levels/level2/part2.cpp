// Level 2's part 2 script.
#include "levels/level2/level2.h"

void Level2Part2() {}
