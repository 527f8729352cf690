// Stand-in for the level 6 module until it is built: every hook answers
// "nothing of the level here" and the part scripts do nothing.
#include "levels/level6/level6.h"

int Level6ShotHitSprite(int shot, int colour) {
  (void)shot;
  (void)colour;
  return 128;
}

void Level6ShotHitBlock(int shot) { (void)shot; }

int Level6TakeExtra(int kind) {
  (void)kind;
  return 1;
}

int Level6UseExtra(int kind) {
  (void)kind;
  return 1;
}

void Level6DrawHook(int sprite, int key, int address, int fine_x, int page) {
  (void)sprite;
  (void)key;
  (void)address;
  (void)fine_x;
  (void)page;
}

int Level6HeroFree() { return 1; }

void LoadLevel6() {}
void InitLevel6() {}

void RestartLevel6(int x, int y) {
  (void)x;
  (void)y;
}

void Level6Part1() {}
void Level6Part2() {}
void Level6Part3() {}
