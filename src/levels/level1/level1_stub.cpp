// Stand-in for the level 1 module until it is built: every hook answers
// "nothing of the level here" and the part scripts do nothing.
#include "levels/level1/level1.h"

int Level1ShotHitSprite(int shot, int colour) {
  (void)shot;
  (void)colour;
  return 128;
}

void Level1ShotHitBlock(int shot) { (void)shot; }

int Level1TakeExtra(int kind) {
  (void)kind;
  return 1;
}

int Level1UseExtra(int kind) {
  (void)kind;
  return 1;
}

void Level1DrawHook(int sprite, int key, int address, int fine_x, int page) {
  (void)sprite;
  (void)key;
  (void)address;
  (void)fine_x;
  (void)page;
}

int Level1HeroFree() { return 1; }

void LoadLevel1() {}
void InitLevel1() {}

void RestartLevel1(int x, int y) {
  (void)x;
  (void)y;
}

void Level1Part1() {}
void Level1Part2() {}
void Level1Part3() {}
