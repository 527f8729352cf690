// The hooks of level 3 that the dispatchers reach, and the part scripts.
// Until they are built every hook answers "nothing of the level here" and
// the part scripts do nothing.
#include "levels/level3/level3.h"

int Level3ShotHitSprite(int shot, int colour) {
  (void)shot;
  (void)colour;
  return 128;
}

void Level3ShotHitBlock(int shot) { (void)shot; }

int Level3TakeExtra(int kind) {
  (void)kind;
  return 1;
}

int Level3UseExtra(int kind) {
  (void)kind;
  return 1;
}

void Level3DrawHook(int sprite, int key, int address, int fine_x, int page) {
  (void)sprite;
  (void)key;
  (void)address;
  (void)fine_x;
  (void)page;
}

int Level3HeroFree() { return 1; }

void Level3Part1() {}
void Level3Part2() {}
void Level3Part3() {}
