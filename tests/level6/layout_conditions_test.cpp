// Every condition under which level 6 lays an extra out, probed met and not
// met through the part script the game calls each frame, on the generated
// town map, with the view where the hero stands at the extra. Where a
// condition is "not yet taken", the extra is taken through the engine's
// pick-up, so the slot the take hook marks must be the one the layout
// reads.
#include "engine/extras.h"
#include "engine/sprites.h"
#include "level6_fixture.h"

namespace level6test {
namespace {

class LayoutConditionTest : public Level6TownTest {
 protected:
  void SetUp() override {
    Level6TownTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    SelectedExtra = 255;
  }

  // Frames of part 1's script with the view held at (x, y); the killed
  // sprites leave the table after each, as the draw passes would.
  static void Frames(int n, int x, int y) {
    for (int i = 0; i < n; ++i) {
      EdgeXAbsPos = x;
      EdgeYAbsPos = y;
      Level6Part1();
      for (int e = SpriteCount - 1; e >= 0; --e)
        if (SpriteRemoval[e] != -1) RemoveSpriteAt(e);
    }
  }

  // An extra of that kind lies in the level for the hero to take.
  static bool Lies(int kind) {
    const int p = FindPlacedExtra(kind);
    return p >= 0 && PlacedExtras[p].lying == 1 && SpriteEntryValid(PlacedExtras[p].sprite) &&
           SpriteRemoval[PlacedExtras[p].sprite] == -1;
  }

  // The hero, with the view at (x, y), takes the lying extra through the
  // engine's pick-up.
  static void TakeAt(int kind, int x, int y) {
    EdgeXAbsPos = x;
    EdgeYAbsPos = y;
    const int sprite = PlacedExtras[FindPlacedExtra(kind)].sprite;
    SpriteX[sprite] = x + 68;
    SpriteY[sprite] = y + 92;
    UpdateExtras();
    ASSERT_FALSE(Lies(kind));
  }
};

// Extra 18 lies in the desert of part 1 (184, 366); the hero stands at it
// with the view at (116, 274).
TEST_F(LayoutConditionTest, ExtraEighteenLiesUntilTakenAndNeverAgain) {
  Frames(3, 116, 274);
  ASSERT_TRUE(Lies(18)) << "not yet taken: laid out";
  TakeAt(18, 116, 274);
  Frames(3, 116, 274);
  EXPECT_FALSE(Lies(18)) << "taken: not laid out again";
  // Nor after the view has left the zone and come back.
  Frames(2, 600, 274);
  Frames(3, 116, 274);
  EXPECT_FALSE(Lies(18)) << "taken, back in the zone: not laid out again";
}

}  // namespace
}  // namespace level6test
