// The witch's death: the bursts at the counts of her death counter, placed
// from her x, and her body gone at 88.
#include <algorithm>
#include <tuple>
#include <vector>

#include "part1_fixture.h"

namespace level3test {
namespace {

TEST_F(Part1Test, TheWitchDiesInHerTableOfBursts) {
  View(1790, 1330);
  S(kWitchPhaseSlot) = 8;
  const int X = 1800;
  CreateWitchBody(6037, 6038, 6039, 6040, 6041, X, 1430);
  // (count, x from hers, y, key) of every burst, in order.
  using Burst = std::tuple<int, int, int, int>;
  std::vector<Burst> seen;
  bool body_gone_at_88 = false;
  for (int count = 1; count <= 91; ++count) {
    Part1Lair();
    ASSERT_EQ(S(kWitchDeathCount), count);
    for (int i = SpriteCount - 1; i >= 0; --i) {
      const int key = SpriteKeys[i];
      if (key < 200 || key > 219) continue;
      seen.emplace_back(count, SpriteX[i] - X, SpriteY[i], key);
      RemoveSpriteAt(i);  // the drawing takes a finished burst away
    }
    if (count == 87) {
      EXPECT_EQ(SpriteRemoval[FindSprite(6037)], -1);
    }
    if (count == 88) {
      body_gone_at_88 = true;
      for (int k = 6037; k <= 6041; ++k) body_gone_at_88 &= SpriteRemoval[FindSprite(k)] != -1;
    }
  }
  std::sort(seen.begin(), seen.end());
  std::vector<Burst> want = {
      {2, 9, 1426, 200},   {6, 10, 1430, 201},  {6, 8, 1426, 202},   {12, 10, 1434, 203}, {12, 8, 1430, 204},
      {12, 16, 1440, 205}, {25, 4, 1424, 206},  {25, 8, 1434, 207},  {25, 11, 1430, 208}, {36, 24, 1434, 210},
      {36, 28, 1444, 211}, {36, -4, 1450, 212}, {48, 14, 1460, 213}, {48, 16, 1453, 214}, {60, 30, 1424, 215},
      {60, 20, 1444, 216}, {60, 10, 1420, 217}, {70, 24, 1440, 218}, {70, 18, 1433, 219}, {70, 28, 1419, 209},
      {70, 22, 1439, 210}, {80, 12, 1444, 216}, {80, 22, 1420, 217}, {80, 19, 1437, 211}, {80, 15, 1437, 212},
      {80, 26, 1427, 213},
  };
  std::sort(want.begin(), want.end());
  EXPECT_EQ(seen, want);
  EXPECT_TRUE(body_gone_at_88);
}

}  // namespace
}  // namespace level3test
