// A smart bomb that goes off while the witch stands on the screen: one
// explosion over her, and from her last phase on (and below 30 hits) a
// quarter of her bar and 15 hits gone, her flash, and the four extras that
// hop out of her at once.
#include <vector>

#include "engine/enemy_bar.h"
#include "house_fixture.h"
#include "levels_common/object_watch.h"

namespace level3test {
namespace {

using objecttest::Place;

class BombOnTheWitchRows : public HouseTest {};

TEST_F(BombOnTheWitchRows, FromHerLastPhaseTheBombCountsFifteenHitsAndTheFourExtrasHopOut) {
  struct Case {
    int phase, hits, facing;
    bool counts;
  };
  const Case cases[] = {{5, 0, 0, false}, {6, 0, 0, true}, {6, 15, 0, true}, {6, 0, 1, true}, {6, 30, 0, false}};
  const int kinds[] = {12, 21, 30, 29};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "phase " << c.phase << ", hits " << c.hits << ", facing " << c.facing);
    ResetSpriteTable();
    PlacedExtraCount = 0;
    for (int s = 0; s < kScriptSlotCount; ++s) ScriptSlots[s] = 0;
    View(1790, 1330);
    CreateWitchBody(6037, 6038, 6039, 6040, 6041, 1791, 1415);
    S(kWitchPhaseSlot) = c.phase;
    S(kWitchHits) = c.hits;
    S(kWitchFacingSlot) = c.facing;
    EnemyEnergy = 9000;
    const objecttest::Change change = objecttest::Changes([] { Level3SmartBomb(); });
    int explosions = 0;
    for (int k : change.created)
      if (k >= 700 && k <= 720) explosions += 1;  // the bomb's explosions
    EXPECT_EQ(explosions, 1);
    EXPECT_EQ(S(kWitchHits), c.counts ? c.hits + 15 : c.hits);
    EXPECT_EQ(EnemyEnergy, c.counts ? 4000 : 9000);
    EXPECT_EQ(S(kWitchHitFlashSlot), c.counts ? 8 : 0);
    // Each extra comes out beside her and at once takes its first step:
    // 2 pixels right and 4 lines up.
    const Place out = c.facing == 0 ? Place{1791 + 30, 1415 - 42} : Place{1791 + 10, 1415 + 3};
    for (int kind : kinds) {
      SCOPED_TRACE(kind);
      const int e = LyingExtraEntry(kind);
      ASSERT_EQ(e >= 0, c.counts);
      if (e < 0) continue;
      EXPECT_EQ((Place{2 * SpriteX[e] + SpriteFineX[e], SpriteY[e]}), (Place{2 * out.x + 2, out.y - 4}));
      EXPECT_EQ(SpriteLayer[e], 0);
    }
  }
}

}  // namespace
}  // namespace level3test
