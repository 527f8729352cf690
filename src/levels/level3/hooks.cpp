// The part scripts of level 3 still to come. Until they are built they do
// nothing.
#include "levels/level3/level3.h"

void Level3Part2() {}
void Level3Part3() {}
