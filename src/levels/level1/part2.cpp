// Level 1's part 2 script, run once per frame by the part dispatcher.
#include "levels/level1/level1.h"

void Level1Part2() {}
