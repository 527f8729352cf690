// The part scripts of level 3. Until they are built they do nothing.
#include "levels/level3/level3.h"

void Level3Part1() {}
void Level3Part2() {}
void Level3Part3() {}
