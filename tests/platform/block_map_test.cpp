// Block map files: reading, the 255 sheet rule, reuse of the planes and the
// checks on damaged or oversized maps.
#include "tools/mkdata/formats/block_map.h"

#include <cstring>

#include "files_fixture.h"

namespace {

using filetest::FileLayerTest;

formats::BlockMap MakeMap(int width, int height, int seed) {
  formats::BlockMap map;
  map.width = width;
  map.height = height;
  for (int i = 0; i < width * height; ++i) {
    map.sheets.push_back(std::uint8_t((i + seed) % 10));
    map.tiles.push_back(std::uint8_t((i * 7 + seed) % 240));
  }
  return map;
}

class BlockMapTest : public FileLayerTest {
 protected:
  void PutMap(const std::string& name, const formats::BlockMap& map) { Put(name, formats::WriteBlockMap(map)); }
  static bool PlanesHold(const formats::BlockMap& map) {
    std::size_t n = map.sheets.size();
    return std::memcmp(BlockMap.sheet_plane, map.sheets.data(), n) == 0 &&
           std::memcmp(BlockMap.tile_plane, map.tiles.data(), n) == 0;
  }
};

TEST_F(BlockMapTest, NewMapTakesTwoPlanesFromTheArena) {
  formats::BlockMap map = MakeMap(300, 20, 1);
  formats::Bytes file = formats::WriteBlockMap(map);
  ASSERT_EQ(file[0], 0x01);  // 300 and 20, high byte first
  ASSERT_EQ(file[1], 0x2C);
  ASSERT_EQ(file[2], 0x00);
  ASSERT_EQ(file[3], 0x14);
  Put("LEVEL4.INC", file);
  MegaAlloc(3);
  EXPECT_EQ(LoadMapNew("level4.inc"), 20);
  EXPECT_EQ(BlockMap.width, 300);
  EXPECT_EQ(BlockMap.height, 20);
  EXPECT_EQ(BlockMap.plane_bytes, 6000);
  EXPECT_EQ(BlockMap.sheet_plane, MegaBuffer + 3);
  EXPECT_EQ(BlockMap.tile_plane, MegaBuffer + 6003);
  EXPECT_EQ(MegaFill, 12003);
  EXPECT_TRUE(PlanesHold(map));
}

// Planes that the arena cannot hold stop the program naming the map; the
// second plane is checked against what the first left.
TEST_F(BlockMapTest, PlanesLargerThanTheArenaCanHoldNameTheMap) {
  formats::Bytes file = {0x03, 0xE8, 0x03, 0xE8};  // 1000 x 1000 blocks
  file.resize(4 + 2 * 1000000, 1);
  Put("BIG.INC", file);
  std::string text = ExpectStop([] { LoadMapNew("big.inc"); });
  EXPECT_EQ(text,
            "MegaBuffer OVERFLOW !\n\nbig.inc: 1000000 bytes, larger than the 899999 bytes the game can "
            "hold\n");
}

TEST_F(BlockMapTest, SheetByte255ReadsAsZeroTileByte255Stays) {
  formats::BlockMap map = MakeMap(4, 2, 0);
  map.sheets[3] = 255;
  map.tiles[3] = 255;
  map.sheets[5] = 254;
  PutMap("M.INC", map);
  LoadMapNew("M.INC");
  EXPECT_EQ(BlockMap.sheet_plane[3], 0);
  EXPECT_EQ(BlockMap.tile_plane[3], 255);
  EXPECT_EQ(BlockMap.sheet_plane[5], 254);
}

TEST_F(BlockMapTest, SmallerMapLeavesTheRestOfThePlanes) {
  formats::BlockMap big = MakeMap(10, 10, 1), small = MakeMap(3, 5, 4);
  PutMap("BIG.INC", big);
  PutMap("SMALL.INC", small);
  LoadMapNew("BIG.INC");
  int fill = MegaFill;
  EXPECT_EQ(LoadMap("small.inc"), 5);
  EXPECT_EQ(MegaFill, fill);
  EXPECT_EQ(BlockMap.width, 3);
  EXPECT_EQ(BlockMap.height, 5);
  EXPECT_EQ(BlockMap.plane_bytes, 100);
  EXPECT_TRUE(PlanesHold(small));
  for (int i = 15; i < 100; ++i) {
    ASSERT_EQ(BlockMap.sheet_plane[i], big.sheets[std::size_t(i)]) << i;
    ASSERT_EQ(BlockMap.tile_plane[i], big.tiles[std::size_t(i)]) << i;
  }
}

TEST_F(BlockMapTest, MissingFileChangesNothing) {
  EXPECT_EQ(LoadMapNew("NONE.INC"), 0);
  EXPECT_EQ(LoadMap("NONE.INC"), 0);  // not even the missing planes matter
  EXPECT_EQ(BlockMap.sheet_plane, nullptr);
  formats::BlockMap map = MakeMap(5, 5, 2);
  PutMap("M.INC", map);
  LoadMapNew("M.INC");
  EXPECT_EQ(LoadMap("NONE.INC"), 0);
  EXPECT_EQ(BlockMap.width, 5);
  EXPECT_TRUE(PlanesHold(map));
  EXPECT_EQ(Console(), "");
}

TEST_F(BlockMapTest, MapWithoutPlanesStopsOutOfMemory) {
  PutMap("M.INC", MakeMap(5, 5, 2));
  std::string text = ExpectStop([] { LoadMap("M.INC"); });
  EXPECT_EQ(text, "Not Enough Memory !\n");
}

// Either header may be the damaged one, so the stop names the map that sized
// the planes too: the last one read into new planes, not a later one read
// into them.
TEST_F(BlockMapTest, MapLargerThanThePlanesStopsNamingTheMapThatSizedThem) {
  PutMap("FIRST.INC", MakeMap(2, 2, 1));
  PutMap("SMALL.INC", MakeMap(4, 4, 1));
  PutMap("MID.INC", MakeMap(3, 3, 1));
  PutMap("BIG.INC", MakeMap(17, 1, 1));
  LoadMapNew("FIRST.INC");
  LoadMapNew("SMALL.INC");
  LoadMap("MID.INC");
  std::string text = ExpectStop([] { LoadMap("BIG.INC"); });
  EXPECT_EQ(text, "Map BIG.INC too large: 17 x 1 blocks, the planes hold 16 (sized by SMALL.INC)\n");
  EXPECT_EQ(BlockMap.width, 3);
}

TEST_F(BlockMapTest, ShortMapFilesStopNamingTheFile) {
  formats::Bytes file = formats::WriteBlockMap(MakeMap(6, 6, 1));
  file.pop_back();
  Put("CUT.INC", file);
  Put("TINY.INC", formats::Bytes{0x00, 0x06, 0x00});
  std::string text = ExpectStop([] { LoadMapNew("CUT.INC"); });
  EXPECT_NE(text.find("File too short: CUT.INC ends at byte 75; the two map planes need 72 bytes "
                      "at offset 4, 71 left"),
            std::string::npos)
      << text;
  EXPECT_EQ(MegaFill, 0);  // checked before any plane is taken
  std::string tiny = ExpectStop([] { LoadMapNew("TINY.INC"); });
  EXPECT_NE(tiny.find("TINY.INC ends at byte 3; the map size needs 4 bytes"), std::string::npos) << tiny;
  // The largest header the format allows, on a file of a few bytes.
  Put("HUGE.INC", formats::Bytes{0xFF, 0xFF, 0xFF, 0xFF, 1, 2, 3});
  std::string huge = ExpectStop([] { LoadMapNew("HUGE.INC"); });
  EXPECT_NE(huge.find("the two map planes need 8589672450 bytes"), std::string::npos) << huge;
  EXPECT_EQ(MegaFill, 0);
}

TEST_F(BlockMapTest, EmptyingTheArenasForgetsThePlanes) {
  PutMap("M.INC", MakeMap(5, 5, 2));
  LoadMapNew("M.INC");
  ResetArenas();
  EXPECT_EQ(BlockMap.sheet_plane, nullptr);
  EXPECT_EQ(BlockMap.tile_plane, nullptr);
  std::string text = ExpectStop([] { LoadMap("M.INC"); });
  EXPECT_EQ(text, "Not Enough Memory !\n");
  EXPECT_EQ(LoadMapNew("M.INC"), 5);
  EXPECT_EQ(BlockMap.sheet_plane, MegaBuffer);
}

}  // namespace
