// Stand-in for the level 3 module until it is built: every hook answers
// "nothing of the level here" and the part scripts do nothing.
#include "engine/game_state.h"
#include "engine/level_start.h"
#include "levels/level3/level3.h"
#include "platform/block_map.h"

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

// The level's block map, when the data holds it.
void LoadLevel3() { LoadMapNew("level4.inc"); }

// The level's normal start position.
void InitLevel3() {
  SetPosition(95244, 626, 183, 1106, 8506, 76, 11, 28, 6, 14688, 3);
  HeroShown = 1;
  // The level's collision colours: walls and floors, the colours that send a
  // shot to the sprite hook, the shot-only range and the switchable list.
  static const int solid[][2] = {{110, 123}, {129, 142}, {147, 147}, {86, 86},
                                 {208, 208}, {213, 213}, {236, 236}, {239, 239}};
  SolidCount = 8;
  for (int i = 0; i < 8; ++i) {
    SolidLow[i] = solid[i][0];
    SolidHigh[i] = solid[i][1];
  }
  SpriteRangeCount = 2;
  SpriteLow[0] = 1;
  SpriteHigh[0] = 103;
  SpriteLow[1] = 105;
  SpriteHigh[1] = 108;
  ShotOnlyCount = 1;
  ShotOnlyLow[0] = 44;
  ShotOnlyHigh[0] = 58;
  static const std::uint8_t switchable[] = {43, 49, 50, 51, 52, 53, 52, 52, 56, 57, 67, 68,
                                            72, 77, 86, 139, 208, 208, 208, 208, 208, 36,
                                            37, 38, 39, 40, 41, 42, 44, 47, 58, 76, 76, 208};
  for (std::size_t i = 0; i < sizeof switchable; ++i) SwitchColours[i] = switchable[i];
  SwitchFullCount = 21;
  SwitchActiveCount = 0;
}

void RestartLevel3(int x, int y) {
  (void)x;
  (void)y;
}

void Level3Part1() {}
void Level3Part2() {}
void Level3Part3() {}
