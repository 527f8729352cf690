// The shared parts of the checkpoint tables: arrival in a box (by the view
// or by the hero's place) and the marker's looks written into the map.
#include "levels/common/checkpoint_table.h"
#include "engine/blank_map_fixture.h"

namespace rulestest {
namespace {

using CheckpointTableTest = BlankMapTest;

TEST_F(CheckpointTableTest, ArrivalIsStrictlyInsideByTheViewOrByTheHerosPlace) {
  const ArrivalBox view = {100, 130, 200, 240};
  const ArrivalBox hero = {100, 130, 200, 240, true};
  const struct {
    int x, y, add_x, add_y;
    bool by_view, by_hero;
  } cases[] = {
      {101, 201, 0, 0, true, true},    {129, 239, 0, 0, true, true},   {100, 220, 0, 0, false, false},
      {130, 220, 0, 0, false, false},  {115, 200, 0, 0, false, false}, {115, 240, 0, 0, false, false},
      {90, 220, 20, 0, false, true},   {115, 230, 0, 15, true, false}, {115, 190, 0, 20, false, true},
      {115, 220, -15, 0, true, false},
  };
  for (const auto& c : cases) {
    EdgeXAbsPos = c.x;
    EdgeYAbsPos = c.y;
    AddVehX = c.add_x;
    AddVehY = c.add_y;
    EXPECT_EQ(Arrived(view), c.by_view) << c.x << "," << c.y << " +" << c.add_x << "," << c.add_y;
    EXPECT_EQ(Arrived(hero), c.by_hero) << c.x << "," << c.y << " +" << c.add_x << "," << c.add_y;
  }
}

// The art at block 45 (tile 5 of row 2): columns left, idle, right, touched;
// the marker stands at (10, 4).
TEST_F(CheckpointTableTest, MarkerLooksTakeTheirColumnsOfTheArt) {
  const int art = MarkerArtBlock({5, 2});
  ASSERT_EQ(art, 45);

  WriteMarkerMiddle(10, 4, 3, art, kMarkerIdle);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Cell(11, 4 + i), (std::pair<int, int>{3, 46 + 20 * i})) << i;
  EXPECT_EQ(Cell(10, 4), (std::pair<int, int>{0, 0}));
  EXPECT_EQ(Cell(12, 4), (std::pair<int, int>{0, 0}));
  EXPECT_EQ(Cell(11, 7), (std::pair<int, int>{0, 0}));

  WriteMarkerMiddle(10, 4, 3, art, kMarkerTouched);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Cell(11, 4 + i), (std::pair<int, int>{3, 48 + 20 * i})) << i;

  WriteMarkerFinal(10, 4, 2, art);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(Cell(10, 4 + i), (std::pair<int, int>{2, 45 + 20 * i})) << i;
    EXPECT_EQ(Cell(11, 4 + i), (std::pair<int, int>{2, 48 + 20 * i})) << i;
    EXPECT_EQ(Cell(12, 4 + i), (std::pair<int, int>{2, 47 + 20 * i})) << i;
  }
  EXPECT_EQ(Cell(13, 4), (std::pair<int, int>{0, 0}));
  EXPECT_EQ(Cell(10, 7), (std::pair<int, int>{0, 0}));
}

}  // namespace
}  // namespace rulestest
