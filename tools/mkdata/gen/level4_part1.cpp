// The terrain of the part-1 forest (1wald.inc). The floor is row 18, where
// the hero stands with the view at Y 162; from west to east: the steps up
// to the crumbling rock, the pit before checkpoint 1, the pumpkin's wall,
// the three small walls before checkpoint 2, the lower pit with its lift
// out, the lift pit, the rock bridge over the teleporter room and the lava
// room, and the ledge with the key door in front of the rodent's arena.
#include "gen/level4_map.h"

namespace mkdata {
namespace {

constexpr int kFloorRow = 18;
constexpr int kBottomRow = kLevel4MapHeight;

// A pit: the floor and everything below it open down to the map's bottom.
void Pit(Level4MapBuilder& m, int first, int last) { m.OpenRect(first, kFloorRow, last, kBottomRow); }

void RockSteps(Level4MapBuilder& m) {
  // One-row steps three columns deep, solid down to the floor, from X 250
  // to the row-14 ledge; the crumbling rock (columns 37-38) carries the
  // hero on over the gap beyond it.
  m.SolidRect(22, 17, 24, 17);
  m.SolidRect(25, 16, 27, 17);
  m.SolidRect(28, 15, 30, 17);
  m.SolidRect(31, 14, 35, 17);
}

void PumpkinWall(Level4MapBuilder& m) {
  constexpr int kTiles[5] = {152, 172, 192, 212, 212};
  for (int i = 0; i < 5; ++i) {
    m.Set(150, 13 + i, 0, kTiles[i]);
    m.Set(151, 13 + i, 0, kTiles[i] + 1);
  }
}

void SmallWalls(Level4MapBuilder& m) {
  m.SolidRect(187, 16, 188, 17);  // A
  m.SolidRect(192, 15, 193, 17);  // B
  m.SolidRect(197, 14, 198, 17);  // C
}

// The floor ends where the hero drops at X 2090, short of post 7's window.
void LowerPit(Level4MapBuilder& m) {
  m.OpenRect(250, kFloorRow, 290, 24);
  m.Floor(25, 250, 290);
  m.SolidRect(291, kFloorRow, 291, 25);
}

void RockBridge(Level4MapBuilder& m) {
  m.SolidRect(412, 19, 495, 21);
  constexpr int kHoles[5] = {417, 422, 426, 430, 434};
  for (int c : kHoles) m.OpenRect(c, kFloorRow, c + 1, 21);
  Pit(m, 417, 418);
  Pit(m, 422, 423);
}

void TeleporterRoom(Level4MapBuilder& m) {
  m.SolidRect(424, 22, 424, 28);
  m.SolidRect(493, 22, 493, 28);
  m.Floor(28, 425, 492);
  m.OpenRect(430, 28, 431, 38);  // the shaft down to the lava room, under rock 73
}

void LavaRoom(Level4MapBuilder& m) {
  // Ceiling with the shaft, side walls, and solid rock under the lava. The
  // west wall keeps the hero east of X 3481, where a fall below Y 250 is a
  // pit fall (as the teleporter room's wall above does).
  m.SolidRect(419, 39, 516, 39);
  m.OpenRect(430, 39, 431, 39);
  m.SolidRect(424, 40, 424, 58);
  m.SolidRect(516, 40, 516, 58);
  m.SolidRect(425, 56, 515, 58);
  m.Floor(49, 431, 459);  // the switch's ledge
  m.Floor(55, 425, 454);
  m.SolidRect(460, 40, 460, 55);  // the switch opens rows 52-55
  m.Floor(55, 461, 515);
  // The pit under the bridge and the holes: lava in row 56, open row 57.
  const int holes[][2] = {{454, 459}, {466, 467}, {473, 474}, {481, 483}, {489, 490}};
  for (const auto& h : holes) {
    for (int c = h[0]; c <= h[1]; ++c) {
      if (c != 454) m.Open(c, 55);
      m.Set(c, 56, 0, 70 + (c - h[0]) % 9);
      m.Open(c, 57);
    }
  }
}

// Under the east ledge: the shaft that the lift machine burns open (the
// ledge's cells 528-531, rows 17-18), the laser room off its east wall, and
// the room of teleporter 235 at its bottom (rows 40-47 open from wall to
// wall, so that the hero walks off the lift to the teleporter).
void MachineRooms(Level4MapBuilder& m) {
  m.SolidRect(527, 19, 527, 39);
  m.SolidRect(532, 19, 532, 26);
  m.SolidRect(532, 34, 532, 39);
  m.Floor(33, 532, 577);  // the laser room, Y 402
  m.SolidRect(578, 26, 578, 33);
  m.SolidRect(533, 26, 577, 26);
  m.Floor(48, 515, 552);  // teleporter 235's room, Y 642
  m.SolidRect(514, 40, 514, 48);
  m.SolidRect(553, 40, 553, 48);
}

// The rodent's arena: the floor a step lower from column 613 to the wall
// beyond 640; the boss in columns 617-630, rows 13-18, passable, its right
// part (626-630) in the mouth tiles that stop the hero's shots in the fight
// from x 5156 on, so that a stopped shot lies at x 5146 or more.
void Arena(Level4MapBuilder& m) {
  m.OpenRect(613, kFloorRow, 640, kFloorRow);
  m.Floor(kFloorRow + 1, 613, 640);
  m.SolidRect(641, 8, 646, kFloorRow + 1);
  constexpr int kBoss[5] = {14, 34, 54, 94, 114};
  for (int r = 13; r <= 18; ++r)
    for (int c = 626; c <= 630; ++c) m.Set(c, r, 0, kBoss[(c + r) % 5]);
}

void EastEnd(Level4MapBuilder& m) {
  m.SolidRect(526, 17, 535, 17);
  m.Set(536, 13, 0, 24);
  for (int r = 14; r <= 16; ++r) m.Set(536, r, 0, 44);
  for (int c : {550, 580, 593}) {
    m.Set(c, 17, 0, 180);
    m.Set(c + 1, 17, 0, 181);
  }
  m.Set(434, 17, 1, 144);
  m.Set(529, 14, 1, 168);
}

}  // namespace

void BuildLevel4Part1Terrain(Level4MapBuilder& m) {
  RockSteps(m);
  Pit(m, 128, 129);
  PumpkinWall(m);
  SmallWalls(m);
  LowerPit(m);
  Pit(m, 339, 361);
  RockBridge(m);
  TeleporterRoom(m);
  LavaRoom(m);
  EastEnd(m);
  MachineRooms(m);
  Arena(m);
}

}  // namespace mkdata
