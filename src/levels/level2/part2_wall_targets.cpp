// Level 2 part 2's wall targets: a wall that took enough hits is blown, row
// by row from the top or down to the band of its last hit, and a chunk of it
// may sink as one or two sprites and land as new blocks.
#include "engine/blocks.h"
#include "engine/game_state.h"
#include "engine/sprites.h"
#include "levels/common/slots.h"
#include "levels/level2/level2_private.h"

namespace {

constexpr int kChunkLow = 98;   // one block row high
constexpr int kChunkTall = 99;  // two rows

void WriteRow(const int (&pairs)[16], int column, int row) {
  const int i = 4 * (row - 19);
  ReplaceBlock(column, row, pairs[i], pairs[i + 1]);
  ReplaceBlock(column + 1, row, pairs[i + 2], pairs[i + 3]);
}

void Chunk(int key, int image, int x, int y) {
  if (FindSprite(key) < 0) CreateSprite(SlotImage(image), SlotImage(image + 350), key, 32, 32, x, y, 0);
}

}  // namespace

void BlowWallBlocks(int band, int blown, Slot counter_slot, const int (&pairs)[16], int offset) {
  if (S(kBlockFall) != 0) return;
  S(counter_slot) += 1;
  const int c = offset + 202;
  const int x = 8 * offset + 1764;
  if (blown <= 2) WriteRow(pairs, c, 19);
  // The rows below the top one that this blow opens, and the chunk that
  // sinks from the lowest of them.
  struct Blow {
    int blown, band, first_row, last_row;
    int count, image1, y1, image2, y2, rows;
  };
  static const Blow kBlows[] = {
      {0, 1, 20, 20, 1, kChunkLow, 284, 0, 0, 1},
      {0, 2, 20, 21, 1, kChunkTall, 284, 0, 0, 2},
      {0, 3, 20, 22, 2, kChunkTall, 284, kChunkLow, 316, 3},
      {1, 1, 20, 20, 0, 0, 0, 0, 0, 0},
      {1, 2, 20, 21, 1, kChunkLow, 300, 0, 0, 1},
      {1, 3, 20, 22, 1, kChunkTall, 300, 0, 0, 2},
      {2, 2, 21, 21, 0, 0, 0, 0, 0, 0},
      {2, 3, 21, 22, 1, kChunkLow, 316, 0, 0, 1},
  };
  if (blown == 3) {
    for (int row = 22; row >= 20; --row) WriteRow(pairs, c, row);
  } else {
    for (const Blow& b : kBlows) {
      if (b.blown != blown || b.band != band) continue;
      for (int row = b.first_row; row <= b.last_row; ++row) WriteRow(pairs, c, row);
      if (b.count == 0) break;
      Chunk(5571, b.image1, x, b.y1);
      if (b.count == 2) Chunk(5572, b.image2, x, b.y2);
      StartBlockFall(b.count, 5571, b.count == 2 ? 5572 : 0, b.rows, c, 20 + blown);
      break;
    }
  }
  if (blown >= 0 && blown <= 3) {
    SpawnExplosion(x + 1, 16 * band + 261, 200);
    SpawnExplosion(x - 3, 16 * band + 266, 201);
    SpawnExplosion(x + 3, 16 * band + 273, 202);
  }
}

void StartBlockFall(int count, int key1, int key2, int rows, int column, int row) {
  S(kBlockFall) = count;
  S(kBlockFallStep) = 0;
  S(kBlockFallKeyA) = key1;
  S(kBlockFallKeyB) = key2;
  S(kBlockFallRows) = rows;
  S(kBlockFallColumn) = column;
  S(kBlockFallRow) = row;
  S(kBlockFallBusy) = 1;
}

void RunBlockFall() {
  if (S(kBlockFall) <= 0) {
    S(kBlockFallBusy) = 0;
    return;
  }
  S(kBlockFallBusy) = 1;
  const int keys[2] = {S(kBlockFallKeyA), S(kBlockFallKeyB)};
  S(kBlockFallStep) += 1;
  if (S(kBlockFallStep) < 8) {
    for (int key : keys)
      if (key != 0) SpriteField(SpriteY, FindSprite(key)) += 2;
    return;
  }
  if (S(kBlockFallStep) != 8) return;
  for (int key : keys)
    if (key != 0) KillSprite(key);
  for (int i = 0; i < S(kBlockFallRows); ++i) {
    ReplaceBlock(S(kBlockFallColumn), S(kBlockFallRow) + i, 0, 136);
    ReplaceBlock(S(kBlockFallColumn) + 1, S(kBlockFallRow) + i, 0, 137);
  }
  S(kBlockFall) = 0;
}

void RisingBlockColumn(int column, int row, int n) {
  static const int kBlocks[4] = {81, 101, 81, 101};
  if (n < 0 || n >= 4) return;
  for (int i = n; i >= 0; --i) ReplaceBlock(column, row + 3 - (n - i), 1, kBlocks[i]);
}
