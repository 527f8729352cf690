// The teleporters between level 1's parts: the hero arrives at the new
// part's view, on its map, and nothing of the part he left lies there.
#include <cstdint>
#include <vector>

#include "engine/extras.h"
#include "engine/sprites.h"
#include "level1_fixture.h"
#include "platform/block_map.h"

namespace level1test {
namespace {

// Both planes of the map in use.
std::vector<std::uint8_t> MapNow() {
  const std::size_t n = std::size_t(BlockMap.width) * std::size_t(BlockMap.height);
  std::vector<std::uint8_t> out(BlockMap.sheet_plane, BlockMap.sheet_plane + n);
  out.insert(out.end(), BlockMap.tile_plane, BlockMap.tile_plane + n);
  return out;
}
// The planes of the named map as the level loads it.
std::vector<std::uint8_t> MapOf(const char* name) {
  Level1LoadMap(name);
  return MapNow();
}

// The side area's teleporter at (470, 720), both keys taken: back in the
// village at view (1188, 162), the side area's extras gone with it.
TEST_F(Level1ObjectTest, SideAreaTeleporterLeavesItsExtrasBehind) {
  const std::vector<std::uint8_t> village = MapOf("2tomb.inc");
  LEVELPART = 2;
  Level1LoadMap("2tomb2.inc");
  PlacedExtraCount = 0;
  S(kKeyATaken) = S(kKeyBTaken) = 1;
  StartDelay = -2;  // the teleporter's jump is due
  EdgeXAbsPos = 420;
  EdgeYAbsPos = 650;
  Level1Part2();
  ASSERT_EQ(LEVELPART, 1);
  EXPECT_EQ(EdgeXAbsPos, 1188);
  EXPECT_EQ(EdgeYAbsPos, 162);
  EXPECT_EQ(S(kPart1Phase), 1);
  for (int kind : {50, 12}) EXPECT_LT(FindPlacedExtra(kind), 0) << kind;  // they lay in the side area
  EXPECT_EQ(MapNow(), village);
}

// The lower village's teleporter at (300, 752): down in the deep tombs at
// view (1240, 1202), on their map (a few of its cells already changed by the arrival).
TEST_F(Level1ObjectTest, LowerVillageTeleporterTakesTheHeroOntoTheDeepTombsMap) {
  const std::vector<std::uint8_t> tombs = MapOf("2tomb3.inc");
  Level1LoadMap("2tomb.inc");
  S(kPart1Phase) = 1;
  StartDelay = -2;
  EdgeXAbsPos = 240;
  EdgeYAbsPos = 680;
  Level1Part1();
  ASSERT_EQ(LEVELPART, 3);
  EXPECT_EQ(EdgeXAbsPos, 1240);
  EXPECT_EQ(EdgeYAbsPos, 1202);
  // The tombs' map, but for the few cells the arrival changes.
  const std::vector<std::uint8_t> now = MapNow();
  ASSERT_EQ(now.size(), tombs.size());
  int differ = 0;
  for (std::size_t i = 0; i < now.size(); ++i) differ += now[i] != tombs[i];
  EXPECT_LT(differ, 40) << "cells of another map";
}

}  // namespace
}  // namespace level1test
