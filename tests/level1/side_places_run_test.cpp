// The upper tombs' side places played from a recorded key script
// (tests/level1/scripts/side_places.txt) in the program's own game loop, with
// pictures: from the nest switch's text page west up the stair
// onto flicker row B's level, past the stones and each hazard of the row
// while it is out, to the gallery's door.
#include "engine/extras.h"
#include "engine/sprites.h"
#include "tombs_run.h"

namespace level1test {
namespace {

constexpr int kSideWayFrom = 3020;  // the script's retrace where it leaves the upper tombs' run
constexpr int kRowB[6] = {4041, 4042, 4043, 4044, 4045, 4046};

TEST_F(Level1TombsRun, SideWayUpToFlickerRowBPastTheStonesToTheGalleryDoor) {
  struct Seen {
    Life life;
    int energy_at_branch = -1, lowest_energy = 1 << 30, lowest_y = 1 << 30, lowest_x = 1 << 30;
    int stones_made = 0, stones_shattered = 0, stone_y = -1, bounces = 0;
    bool row_b_on[6] = {}, row_b_out[6] = {};
    bool gallery_extras = false;
  };
  auto seen = std::make_shared<Seen>();
  Play(5, ScriptEvents("side_places.txt"), 5820, {"side_level.png", "stones.png", "gallery_door.png"}, [seen] {
    *seen = Seen{};
    return [seen](std::uint64_t n) {
      Seen& s = *seen;
      if (LevelNumber != 1 || n < 30) return;
      s.life.Look();
      if (int(n) < kSideWayFrom) return;
      if (s.energy_at_branch < 0) s.energy_at_branch = Energy;
      s.lowest_energy = std::min(s.lowest_energy, Energy);
      s.lowest_y = std::min(s.lowest_y, EdgeYAbsPos);
      if (EdgeYAbsPos <= 680) s.lowest_x = std::min(s.lowest_x, EdgeXAbsPos);
      // A stone starts at y 643 and tumbles down the shaft; the eighth
      // bounce shatters it, and a new one starts.
      const int stone = FindSprite(4040);
      const int stone_y = stone >= 0 ? SpriteY[stone] : -1;
      if (stone_y >= 0 && (s.stone_y < 0 || stone_y < s.stone_y - 100)) s.stones_made += 1;
      s.stone_y = stone_y;
      if (S(kStoneBounces) == 8 && s.bounces != 8) s.stones_shattered += 1;
      s.bounces = S(kStoneBounces);
      if (EdgeYAbsPos < 800 && EdgeXAbsPos < 1000)
        for (int i = 0; i < 6; ++i) (FindSprite(kRowB[i]) >= 0 ? s.row_b_on : s.row_b_out)[i] = true;
      if (EdgeXAbsPos < 650 && EdgeYAbsPos < 680)
        s.gallery_extras =
            FindPlacedExtra(21) >= 0 && FindPlacedExtra(22) >= 0 && FindPlacedExtra(4) >= 0 && FindPlacedExtra(12) >= 0;
    };
  });
  const Seen& s = *seen;
  EXPECT_EQ(s.life.lost, 0);
  // Not touched by a hazard or a stone on the whole side way.
  EXPECT_GT(s.energy_at_branch, 0);
  EXPECT_EQ(s.lowest_energy, s.energy_at_branch);
  EXPECT_EQ(s.lowest_y, 674 - 24);  // the last jump's top over the row's level
  // West along the level past the reach of the row's first five hazards
  // (x 674 reaches X 599..620) to the sixth, at the door.
  EXPECT_LE(s.lowest_x, 592);
  EXPECT_GT(s.lowest_x, 588);
  for (int i = 0; i < 6; ++i) {
    EXPECT_TRUE(s.row_b_on[i]) << kRowB[i];
    EXPECT_TRUE(s.row_b_out[i]) << kRowB[i];
  }
  EXPECT_GE(s.stones_made, 3);
  EXPECT_GE(s.stones_shattered, 2);
  EXPECT_TRUE(s.gallery_extras);
}

}  // namespace
}  // namespace level1test
