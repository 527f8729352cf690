// Stand-in for the level 2 module until it is built: every hook answers
// "nothing of the level here" and the part scripts do nothing.
#include "levels/level2/level2.h"

int Level2ShotHitSprite(int shot, int colour) {
  (void)shot;
  (void)colour;
  return 0;
}

void Level2ShotHitBlock(int shot) { (void)shot; }

int Level2TakeExtra(int kind) {
  (void)kind;
  return 1;
}

int Level2UseExtra(int kind) {
  (void)kind;
  return 1;
}

void Level2DrawHook(int sprite, int key, int address, int fine_x, int page) {
  (void)sprite;
  (void)key;
  (void)address;
  (void)fine_x;
  (void)page;
}

int Level2HeroFree() { return 1; }

void LoadLevel2() {}
void InitLevel2() {}

void RestartLevel2(int x, int y) {
  (void)x;
  (void)y;
}

void Level2Part1() {}
void Level2Part2() {}
