// The part script of level 3 still to come. Until it is built it does
// nothing.
#include "levels/level3/level3.h"

void Level3Part3() {}
