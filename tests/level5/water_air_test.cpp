// Level 5's water and air rule: the water lines and surface bands, where
// the hero goes into and out of the water, the dry box east of the cliffs,
// the air running out and the energy it drains, and the diving figure the
// air gives him.
#include <utility>
#include <vector>

#include "engine/energy_score.h"
#include "engine/extras.h"
#include "level5/objects_rows.h"
#include "level5/part1_fixture.h"

namespace level5test {
namespace {

using WaterTest = Level5Test;

TEST_F(WaterTest, WaterLinesAndSurfaceBands) {
  struct Case {
    int part, x, y, under_before;
    int under_after, depth;
  } cases[] = {
      {1, 500, 383, 0, 1, 30},    {1, 500, 382, 0, 0, 29},   {1, 500, 382, 1, 1, 29},    {1, 500, 381, 1, 0, 28},
      {1, 1180, 900, 0, 0, -1},   {1, 1181, 351, 0, 1, 30},  {1, 1250, 100, 1, 1, -1},   {1, 1301, 349, 1, 0, 28},
      {1, 500, 356, 0, 0, 3},     {1, 500, 390, 0, 1, 37},   {1, 500, 391, 0, 1, -1},    {1, 800, 340, 0, 0, 3},
      {1, 762, 360, 0, 0, -1},    {1, 1151, 360, 0, 0, -1},  {2, 1500, 351, 0, 1, 30},   {2, 1500, 349, 1, 0, 28},
      {2, 1850, 500, 0, 0, -1},   {2, 1851, 367, 0, 1, 30},  {2, 1851, 365, 1, 0, 28},   {2, 1380, 400, 0, 0, -1},
      {2, 1850, 358, 0, 0, 37},   {2, 2800, 1900, 1, 0, -1}, {3, 1500, 351, -2, -1, 30}, {3, 1500, 351, 0, 1, 30},
      {2, 1500, 351, -2, -2, 30},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "part " << c.part << " " << c.x << "," << c.y << " under " << c.under_before);
    EdgeXAbsPos = c.x;
    EdgeYAbsPos = c.y;
    UnderWater = c.under_before;
    CameraMode = 1;
    HeroFigureA = HeroFigureB = 1;
    HeroFigureC = 0;
    Energy = 5000;
    Level5WaterAndAir(c.part);
    EXPECT_EQ(UnderWater, c.under_after);
    EXPECT_EQ(HeroClipRow, c.depth);
    EXPECT_EQ(HeroFigureC, c.under_before == 1 && c.under_after == 0 ? 2 : 0);
  }
}

// Each surface band, edge by edge: the hero stands 3 lines deep at its top
// line and 37 at its bottom line, and one line or one pixel beyond it he is
// in no band. The third part has the second part's bands.
TEST_F(WaterTest, SurfaceBandsEndExactlyAtTheirEdges) {
  struct Case {
    int part, x, y, depth;
  } cases[] = {
      {1, 500, 355, -1},  {1, 500, 356, 3},   {1, 500, 390, 37},  {1, 500, 391, -1},  {1, 759, 370, 17},
      {1, 760, 370, -1},  {1, 765, 339, -1},  {1, 765, 340, 3},   {1, 1150, 374, 37}, {1, 1150, 375, -1},
      {1, 764, 350, -1},  {1, 1151, 350, -1}, {1, 1181, 323, -1}, {1, 1181, 324, 3},  {1, 1500, 358, 37},
      {1, 1500, 359, -1}, {1, 1180, 340, -1}, {2, 1381, 323, -1}, {2, 1381, 324, 3},  {2, 1850, 358, 37},
      {2, 1850, 359, -1}, {2, 1380, 340, -1}, {2, 1851, 339, -1}, {2, 1851, 340, 3},  {2, 2500, 374, 37},
      {2, 2500, 375, -1}, {3, 2500, 374, 37}, {3, 2500, 375, -1}, {3, 1381, 324, 3},  {3, 1380, 340, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "part " << c.part << " " << c.x << "," << c.y);
    EdgeXAbsPos = c.x;
    EdgeYAbsPos = c.y;
    UnderWater = 0;
    CameraMode = 1;
    HeroClipRow = 99;
    Level5WaterAndAir(c.part);
    EXPECT_EQ(HeroClipRow, c.depth);
  }
}

TEST_F(WaterTest, AirRunsOutThenTheEnergyDrains) {
  EdgeXAbsPos = 500;
  EdgeYAbsPos = 600;
  UnderWater = 1;
  CameraMode = 1;
  StoreExtra(35);
  ExtraTimer = 2;
  Energy = 5000;
  Level5WaterAndAir(1);
  EXPECT_EQ(ExtraTimer, 1);
  EXPECT_EQ(HeroFigureA, 0);  // diving
  EXPECT_EQ(ExtraNotCarried(35), 0);
  Level5WaterAndAir(1);
  EXPECT_EQ(ExtraTimer, 0);
  EXPECT_EQ(ExtraNotCarried(35), 1);  // used up
  EXPECT_EQ(Energy, 5000);
  Level5WaterAndAir(1);
  EXPECT_EQ(Energy, 4985);
  EXPECT_EQ(HeroFigureA, 1);
  EXPECT_EQ(HeroFigureB, 0);  // the in-water figure
  // Above water nothing runs down.
  EdgeYAbsPos = 300;
  UnderWater = 0;
  Level5WaterAndAir(1);
  EXPECT_EQ(Energy, 4985);
  // In part 1 the free camera keeps the figure as it is.
  EdgeYAbsPos = 600;
  UnderWater = 1;
  CameraMode = 0;
  HeroFigureB = 1;
  Level5WaterAndAir(1);
  EXPECT_EQ(Energy, 4970);
  EXPECT_EQ(HeroFigureB, 1);
  // A carried air extra with its count at 0 still counts as air.
  StoreExtra(35);
  ExtraTimer = 0;
  Level5WaterAndAir(2);
  EXPECT_EQ(Energy, 4970);
  EXPECT_EQ(ExtraNotCarried(35), 0);
}

TEST_F(WaterTest, PartFourDrainsEverywhereAndPartThreeOnlyWhileTheViewFollows) {
  LoadTheMap();
  LEVELPART = 4;
  EdgeXAbsPos = 100;
  EdgeYAbsPos = 100;
  Energy = 5000;
  HeroAlive = 1;
  Level5Part4();
  EXPECT_EQ(Energy, 4985);
  EXPECT_EQ(HeroFigureB, 0);
  StoreExtra(35);
  ExtraTimer = 10;
  Level5Part4();
  EXPECT_EQ(Energy, 4985);
  EXPECT_EQ(ExtraTimer, 9);
  EXPECT_EQ(HeroFigureA, 0);

  RemoveExtra(35);
  LEVELPART = 3;
  EdgeXAbsPos = 1500;
  EdgeYAbsPos = 2500;
  UnderWater = 0;
  CameraMode = 0;
  Level5Part3();
  EXPECT_EQ(UnderWater, 0);
  EXPECT_EQ(Energy, 4985);
  CameraMode = 1;
  Level5Part3();
  EXPECT_EQ(UnderWater, 1);
  EXPECT_EQ(Energy, 4970);
}

// Under water or not after one frame of the water rule at view (x, y).
struct WaterCase {
  int part, x, y, under_before, under_after;
  bool dry = false;  // in the dry box: the leave values, under water or not
};
void RunWater(const WaterCase& c) {
  SCOPED_TRACE(testing::Message() << "part " << c.part << " at " << c.x << "," << c.y << " under " << c.under_before);
  View(c.x, c.y);
  UnderWater = c.under_before;
  CameraMode = 1;
  HeroFigureA = HeroFigureB = 1;
  HeroFigureC = 0;
  const int lost = Loss([&] { Level5WaterAndAir(c.part); });
  EXPECT_EQ(UnderWater, c.under_after);
  // Leaving shows the dry figure with the tall erase area for 2 frames; a
  // hero under water without air loses 15 a frame.
  const bool left = c.dry || (c.under_before == 1 && c.under_after == 0);
  EXPECT_EQ(HeroFigureC, left ? 2 : 0);
  EXPECT_EQ(lost, c.under_after == 1 ? 15 : 0);
}

const std::vector<ObjectRow>& WaterRows() {
  static const std::vector<ObjectRow> rows = {
      {"the_water_lines_of_the_first_two_parts_one_step_each_side_of_their_ends",
       [] {
         const WaterCase cases[] = {
             // part 1: west of x 1180 the line is 382, east of it 350
             {1, 1179, 383, 0, 1},
             {1, 1179, 382, 0, 0},
             {1, 1181, 351, 0, 1},
             {1, 1181, 350, 0, 0},
             {1, 1180, 383, 0, 0},
             // rising out: at x 1180 the west line, east of it the east one
             {1, 1180, 381, 1, 0},
             {1, 1181, 351, 1, 1},
             {1, 1181, 349, 1, 0},
             // between x 1200 and 1300 no rising takes the hero out
             {1, 1199, 349, 1, 0},
             {1, 1200, 349, 1, 1},
             {1, 1300, 349, 1, 1},
             // part 2: the line is 350 from x 1381 to 1849 and 366 east of 1850
             {2, 1381, 351, 0, 1},
             {2, 1381, 350, 0, 0},
             {2, 1849, 351, 0, 1},
             {2, 1380, 351, 0, 0},
             {2, 1851, 367, 0, 1},
             {2, 1851, 366, 0, 0},
             {2, 1381, 349, 1, 0},
             {2, 1849, 349, 1, 0},
             {2, 1850, 340, 1, 1},
             {2, 1380, 340, 1, 1},
             {2, 1851, 365, 1, 0},
             {2, 1851, 366, 1, 1},
         };
         for (const WaterCase& c : cases) RunWater(c);
       }},
      {"east_of_x_2700_below_y_1850_the_hero_is_always_dry_in_the_second_and_third_parts",
       [] {
         const WaterCase cases[] = {
             {2, 2701, 1851, 1, 0, true},
             {2, 2700, 1851, 1, 1},
             {2, 2701, 1850, 1, 1},
             {3, 2701, 1851, 1, 0, true},
             {3, 2700, 1851, 1, 1},
             {3, 2701, 1850, 1, 1},
             // the dry box also keeps him from diving in
             {2, 2701, 1851, 0, 0, true},
             {2, 2700, 1851, 0, 1},
         };
         for (const WaterCase& c : cases) RunWater(c);
       }},
      {"the_air_shows_the_diving_figure_in_the_second_part_always_and_in_the_first_only_while_the_view_follows",
       [] {
         struct Case {
           int part, camera;
           int figure;  // HeroFigureA after the frame: 0 = diving
         } cases[] = {{1, 1, 0}, {1, 0, 1}, {2, 1, 0}, {2, 0, 0}};
         for (const Case& c : cases) {
           SCOPED_TRACE(testing::Message() << "part " << c.part << " camera " << c.camera);
           View(c.part == 1 ? 500 : 1500, 600);
           UnderWater = 1;
           CameraMode = c.camera;
           HeroFigureA = HeroFigureB = 1;
           if (ExtraNotCarried(35) != 0) StoreExtra(35);
           ExtraTimer = 10;
           EXPECT_EQ(Loss([&] { Level5WaterAndAir(c.part); }), 0);
           EXPECT_EQ(HeroFigureA, c.figure);
           EXPECT_EQ(HeroFigureB, 1);
           EXPECT_EQ(ExtraTimer, 9);
         }
       }},
  };
  return rows;
}

LEVEL5_OBJECT_TABLE(Level5Water, Part1MapTest, WaterRows());

}  // namespace
}  // namespace level5test
