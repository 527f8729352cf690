// Stand-in for the level 5 module until it is built: every hook answers
// "nothing of the level here" and the part scripts do nothing.
#include "levels/level5/level5.h"

int Level5ShotHitSprite(int shot, int colour) {
  (void)shot;
  (void)colour;
  return 128;
}

void Level5ShotHitBlock(int shot) { (void)shot; }

int Level5TakeExtra(int kind) {
  (void)kind;
  return 1;
}

int Level5UseExtra(int kind) {
  (void)kind;
  return 1;
}

void Level5DrawHook(int sprite, int key, int address, int fine_x, int page) {
  (void)sprite;
  (void)key;
  (void)address;
  (void)fine_x;
  (void)page;
}

int Level5HeroFree() { return 1; }

void LoadLevel5() {}
void InitLevel5() {}

void RestartLevel5(int x, int y) {
  (void)x;
  (void)y;
}

void Level5Part1() {}
void Level5Part2() {}
void Level5Part3() {}
void Level5Part4() {}
