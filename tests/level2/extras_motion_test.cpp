// Level 2's extras that hop and drop: how a dropped extra drifts, hops and
// comes to rest on its floor.
#include <vector>

#include "part1_fixture.h"

namespace level2test {
namespace {

using namespace objecttest;
using namespace rows;
using namespace part1;

// The last low flyer's hits and the extra it drops, its phase and drift.
constexpr Slot kHits = kWaveLowHits5, kDrop = kFlyersLowExtra, kDrift = kFlyersLowExtra + 1;
using DropRoutine = void (*)(int, Slot, int, Slot, Slot);

const ObjectRow kDrops[] = {
    {"dropped_extras_drift_from_their_ranges_and_rest_on_their_floors",
     [] {
       struct Case {
         DropRoutine drop;
         int x8, drift, floor;
       };
       // Each end of each range drifts, one step outside it does not.
       const struct {
         DropRoutine drop;
         int floor;
         int ranges[4][2];
       } routines[] = {{ExtraDrop, 1660, {{1884, 1904}, {1932, 1952}, {1978, 2000}, {2028, 2048}}},
                       {ExtraDropSine, 1628, {{1348, 1376}, {1428, 1456}, {1508, 1536}, {1588, 1616}}},
                       {ExtraDropPathUp, 1621, {{542, 560}, {590, 608}, {638, 658}, {684, 704}}}};
       std::vector<Case> cases;
       for (const auto& r : routines) {
         for (const auto& [low, high] : r.ranges) {
           for (const auto& [x8, drift] : {std::pair{low, 1}, {high, 1}, {low - 1, 0}, {high + 1, 0}})
             cases.push_back({r.drop, x8, drift, r.floor});
         }
       }
       for (const Case& c : cases) {
         SCOPED_TRACE(c.x8);
         ResetSpriteTable();
         PlacedExtraCount = 0;
         S(kDrop) = 0;
         S(kHits) = 3;
         PutSprite(5293, c.x8 - 8, 1500);
         c.drop(5293, kHits, 4, kDrop, kDrift);
         EXPECT_EQ(S(kDrift), c.drift);
         const int e = ExtraSpriteIndex(4);
         ASSERT_GE(e, 0);
         const int x = 2 * SpriteX[e] + SpriteFineX[e];
         RunUntil([] { return S(kDrop) >= 1000; }, 200, [&c] { c.drop(5293, kHits, 4, kDrop, kDrift); });
         EXPECT_EQ(SpriteY[e], c.floor);
         // 1, 2 and then 1 pixel a frame over its hop: 3 + 8 + 15 pixels.
         EXPECT_EQ(2 * SpriteX[e] + SpriteFineX[e] - x, c.drift ? 26 : 0);
       }
     }},
};

class Level2ExtrasMotion : public Part1Rows {};
TEST_P(Level2ExtrasMotion, DoesWhatThePlayerSees) { GetParam().check(); }
INSTANTIATE_TEST_SUITE_P(Part1, Level2ExtrasMotion, ::testing::ValuesIn(kDrops), RowName);

// ---- extras that hop and drop ----

TEST_F(Level2, ExtraHopRisesFallsAndBouncesToRest) {
  constexpr Slot kHop = kBobberExtraHopFirst;
  PlaceExtra(ExtraImages[4], 4, 400, 650);
  S(kHop) = 1;
  const int e = ExtraSpriteIndex(4);
  int top = 650, bounce_top = 10000;
  bool landed = false;
  for (int n = 0; n < 200 && S(kHop) > 0; ++n) {
    ExtraHop(4, kHop, 700);
    if (S(kHop) >= 1000) landed = true;
    if (!landed) top = std::min(top, SpriteY[e]);
    if (landed) bounce_top = std::min(bounce_top, SpriteY[e]);
  }
  EXPECT_EQ(650 - top, 38);
  EXPECT_EQ(700 - bounce_top, 17);
  EXPECT_EQ(SpriteY[e], 700);
  EXPECT_EQ(S(kHop), -1);
}

TEST_F(Level2, ADroppedExtraDriftsOnlyFromItsRanges) {
  constexpr Slot kHits = kWaveLowHits5, kDrift = kFlyersLowExtra + 1;  // the flyer's hits, the extra's drift
  struct Case {
    int x8, drift;
  } cases[] = {{1904, 1}, {1905, 0}};
  for (const Case& c : cases) {
    ResetSpriteTable();
    PlacedExtraCount = 0;
    S(kFlyersLowExtra) = 0;
    S(kHits) = 3;
    Sprite(5293, c.x8 - 8, 1500);
    ExtraDrop(5293, kHits, 4, kFlyersLowExtra, kDrift);
    EXPECT_EQ(S(kDrift), c.drift) << c.x8;
    EXPECT_GE(FindPlacedExtra(4), 0);
  }
  // A monster with fewer than three hits releases nothing.
  PlacedExtraCount = 0;
  S(kHits) = 2;
  ExtraDrop(5293, kHits, 4, kFlyersLowExtra, kDrift);
  EXPECT_LT(FindPlacedExtra(4), 0);
}

}  // namespace
}  // namespace level2test
