// Stand-in for the level 4 module until it is built: every hook answers
// "nothing of the level here" and the part scripts do nothing.
#include "levels/level4/level4.h"

int Level4ShotHitSprite(int shot, int colour) {
  (void)shot;
  (void)colour;
  return 0;
}

void Level4ShotHitBlock(int shot) { (void)shot; }

int Level4TakeExtra(int kind) {
  (void)kind;
  return 1;
}

int Level4UseExtra(int kind) {
  (void)kind;
  return 1;
}

void Level4DrawHook(int sprite, int key, int address, int fine_x, int page) {
  (void)sprite;
  (void)key;
  (void)address;
  (void)fine_x;
  (void)page;
}

int Level4HeroFree() { return 1; }

int Level4Part3ShotHitSprite(int shot, int colour) {
  (void)shot;
  (void)colour;
  return 0;
}

void Level4Part3ShotHitBlock(int shot) { (void)shot; }

int Level4Part3TakeExtra(int kind) {
  (void)kind;
  return 1;
}

int Level4Part3UseExtra(int kind) {
  (void)kind;
  return 1;
}

void Level4Part3DrawHook(int sprite, int key, int address, int fine_x, int page) {
  (void)sprite;
  (void)key;
  (void)address;
  (void)fine_x;
  (void)page;
}

int Level4Part3HeroFree() { return 1; }

void LoadLevel4() {}
void InitLevel4() {}

void RestartLevel4(int x, int y) {
  (void)x;
  (void)y;
}

void Level4Part1() {}
void Level4Part2() {}
void Level4Part3() {}
