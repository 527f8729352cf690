// The block writes that level 5's hooks make: the faces of the bottle
// machine of part 2, and the destructible wall of part 2, whose cells of
// 2x2 blocks break when a shot or a fragment of a broken neighbour reaches
// them.
#include "engine/blocks.h"
#include "engine/game_state.h"
#include "engine/sprites.h"
#include "levels/level5/level5_private.h"
#include "levels/level5/slots.h"
#include "platform/block_map.h"

using namespace level5;

const WallCell Level5WallCells[kWallCellCount] = {
    {268, 124}, {276, 123}, {280, 126}, {273, 128}, {273, 131}, {270, 133}, {273, 136}, {268, 139},
    {275, 139}, {270, 142}, {278, 142}, {270, 146}, {278, 146}, {264, 151}, {266, 152}, {268, 150},
    {270, 151}, {272, 149}, {274, 151}, {276, 150}, {278, 151}, {280, 149}, {282, 151}, {284, 150},
    {285, 152}, {287, 154}, {289, 157}, {293, 158}, {295, 156}, {298, 155}, {300, 149}, {287, 148},
    {289, 145}, {299, 146}, {297, 143}, {289, 142}, {297, 140}, {290, 138}, {300, 137}, {290, 134},
    {301, 134}, {298, 131}, {292, 131}, {289, 130}, {284, 129}, {298, 131}, {302, 152}, {305, 153},
};

namespace {

constexpr int kMachineColumn = 373;
constexpr int kMachineRow = 129;
constexpr int kFaceSheet = 4;
constexpr int kFaceTiles[4] = {148, 152, 176, 4};
// The wreck: rows 129..131 of sheet 0, then row 132.
constexpr int kWreck[3][4] = {{164, 147, 145, 145}, {166, 167, 145, 145}, {106, 1, 145, 145}};

constexpr int kBrokenSheet = 1;
constexpr int kOpenTile = 190;
constexpr int kFirstWallExplosion = 7369;
// A break writes four blocks; the block queue keeps room for them.
constexpr int kMostQueuedForABreak = 196;

// The tile number of a map cell, or 0 outside the map.
int MapTile(int column, int row) {
  if (BlockMap.tile_plane == nullptr || column < 1 || row < 1 || column > BlockMap.width || row > BlockMap.height)
    return 0;
  return BlockMap.tile_plane[std::size_t(row - 1) * std::size_t(BlockMap.width) + std::size_t(column - 1)];
}

// Cells whose blocks all become the open tile instead of their sheet-1 twins.
bool OpensToTile190(const WallCell& c) {
  return (c.column == 298 && c.row == 131) || (c.column == 292 && c.row == 131) || (c.column == 289 && c.row == 130) ||
         (c.column == 284 && c.row == 129);
}

bool InWindow(const WallCell& c, int x, int y) {
  const int bx = 8 * c.column + 148;
  const int by = 16 * c.row - 20;
  return bx - 7 <= x && x <= bx + 19 && by - 8 <= y && y <= by + 47;
}

// Breaks cell k when it is intact, its window holds (x, y) and the block
// queue has room; true when it broke.
bool BreakCell(int k, int x, int y) {
  const WallCell& c = Level5WallCells[k];
  if (S(kWallCellFirst + k) != 0 || !InWindow(c, x, y)) return false;
  if (BlockReplaceCount > kMostQueuedForABreak) return false;
  S(kWallCellFirst + k) = 1;
  SpawnExplosion(8 * c.column + 149, 16 * c.row - 13, kFirstWallExplosion + k);
  for (int dr = 0; dr < 2; ++dr)
    for (int dc = 0; dc < 2; ++dc) {
      const int tile = OpensToTile190(c) ? kOpenTile : MapTile(c.column + dc, c.row + dr);
      ReplaceBlock(c.column + dc, c.row + dr, kBrokenSheet, tile);
    }
  return true;
}

}  // namespace

void Level5BlockSet(int type) {
  if (type >= 0 && type <= 3) {
    for (int j = 0; j < 3; ++j)
      for (int i = 0; i < 4; ++i)
        ReplaceBlock(kMachineColumn + i, kMachineRow + j, kFaceSheet, kFaceTiles[type] + 20 * j + i);
    return;
  }
  if (type != 4) return;
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 4; ++i) ReplaceBlock(kMachineColumn + i, kMachineRow + j, 0, kWreck[j][i]);
  ReplaceBlock(kMachineColumn, kMachineRow + 3, 0, 9);
  ReplaceBlock(kMachineColumn + 1, kMachineRow + 3, 0, 41);
  ReplaceBlock(kMachineColumn + 2, kMachineRow + 3, 0, 8);
  ReplaceBlock(kMachineColumn + 3, kMachineRow + 3, 3, 130);
}

int Level5WallHit(int shot) {
  const int sprite = HeroShots[shot].sprite;
  const int x = SpriteField(SpriteX, sprite);
  const int y = SpriteField(SpriteY, sprite);
  for (int k = 0; k < kWallCellCount; ++k) {
    const WallCell& c = Level5WallCells[k];
    if (S(kWallCellFirst + k) != 0 || !InWindow(c, x, y)) continue;
    return BreakCell(k, x, y) ? 1 : 128;
  }
  return 128;
}

void WallFragmentHit(int fragment, int place, int j, int dx, int dy) {
  (void)place;
  (void)dx;
  (void)dy;
  if (!SpriteEntryValid(fragment) || j < 0 || j >= kWallCellCount) return;
  BreakCell(j, SpriteX[fragment], SpriteY[fragment]);
}
