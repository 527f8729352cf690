// The minimal level 3 data of the generated set: the four tile sheets of
// pics.fil and a walkable Level4.inc whose walls and floor are drawn in level
// 3's solid colours and whose open space uses no collision colour at all.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "tools/mkdata/formats/archive.h"
#include "tools/mkdata/formats/block_map.h"
#include "tools/mkdata/formats/file_io.h"
#include "tools/mkdata/formats/planar_bitmap.h"

namespace {

namespace fs = std::filesystem;

bool Solid(int c) {
  static const int ranges[][2] = {{110, 123}, {129, 142}, {147, 147}, {86, 86},
                                  {208, 208}, {213, 213}, {236, 236}, {239, 239}};
  for (const auto& r : ranges)
    if (r[0] <= c && c <= r[1]) return true;
  return false;
}

// Any colour that a level 3 collision test looks at: solid, sprite, shot-only
// or switchable.
bool Collision(int c) {
  static const std::set<int> switchable = {43, 49, 50, 51, 52, 53, 56, 57, 67, 68, 72, 77, 86,
                                           139, 208, 36, 37, 38, 39, 40, 41, 42, 44, 47, 58, 76};
  return Solid(c) || (c >= 1 && c <= 103) || (c >= 105 && c <= 108) || (c >= 44 && c <= 58) ||
         switchable.count(c) > 0;
}

TEST(Level3Data, TileSheetsAndAWalkableMap) {
  const fs::path dir = fs::path(VELDO_TEST_DATA) / "l3_dta";
  if (!fs::exists(dir / "pics.fil")) GTEST_SKIP() << "the data set holds no level 3 tile sheets";
  const formats::Bytes archive = formats::ReadBinaryFile(dir / "pics.fil");
  const std::vector<formats::Bytes> sheets =
      formats::SplitArchive(archive, {64000, 64000, 64000, 64000}, "pics.fil");
  std::vector<formats::Image> images;
  for (const formats::Bytes& sheet : sheets) images.push_back(formats::DecodeTileSheet(sheet, "pics.fil"));

  const formats::BlockMap map = formats::ReadBlockMap(formats::ReadBinaryFile(dir / "Level4.inc"), "Level4.inc");
  ASSERT_GT(map.width, 30);
  ASSERT_GT(map.height, 80);

  // Every tile the map uses is either all solid or free of collision colours.
  auto tile_kind = [&](int sheet, int tile) {
    int solid = 0, collision = 0;
    const formats::Image& image = images.at(std::size_t(sheet));
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 16; ++x) {
        const int c = image.At((tile % 20) * 16 + x, (tile / 20) * 16 + y);
        solid += Solid(c);
        collision += Collision(c);
      }
    return solid == 256 ? 1 : collision == 0 ? 0 : -1;
  };
  std::vector<int> column_floor(std::size_t(map.width), -1);
  for (int row = 0; row < map.height; ++row)
    for (int column = 0; column < map.width; ++column) {
      const std::size_t at = std::size_t(row) * map.width + column;
      ASSERT_LT(map.sheets[at], 4);
      ASSERT_LT(map.tiles[at], 240);
      const int kind = tile_kind(map.sheets[at], map.tiles[at]);
      ASSERT_NE(kind, -1) << "cell " << column + 1 << "," << row + 1;
      if (kind == 1 && column_floor[std::size_t(column)] < 0) column_floor[std::size_t(column)] = row;
    }
  // The start view of the level (the hero's feet near map line 1216, row 77)
  // stands over a floor, and open space lies above it.
  for (int column = 5; column < 25; ++column) {
    EXPECT_GE(column_floor[std::size_t(column)], 76) << column;
    EXPECT_LE(column_floor[std::size_t(column)], 78) << column;
  }
}

}  // namespace
