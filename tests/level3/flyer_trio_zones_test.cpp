// Where each sine-flyer trio of the house, the realm and the second part
// sets off: on the first frame the view stands inside its zone the trio's
// three flyers, each of a front and a back half, come in beside the hero,
// from the side the trio flies from; one step outside each edge of the zone
// no flyer comes.
#include <algorithm>
#include <array>
#include <functional>
#include <ostream>
#include <vector>

#include "house_fixture.h"
#include "levels_common/object_watch.h"

namespace level3test {
namespace {

struct ViewAt {
  int x, y;
};
std::ostream& operator<<(std::ostream& os, const ViewAt& v) { return os << '(' << v.x << ',' << v.y << ')'; }

struct TrioZone {
  const char* name;
  int part;                     // 1: the house and the realm, 2: the second part
  std::function<void()> state;  // what else the trio waits for
  std::function<void()> frame;  // one frame of the zones that run it
  std::array<int, 6> keys;      // front and back half of each of the three flyers
  int side;                     // 0: it comes in right of the hero flying left, 1: left of him flying right
  std::vector<ViewAt> inside, outside;
  std::function<void()> unmet = nullptr;  // on top of `state`: no flyer even inside
};

void NoState() {}
void House() { Part1UpperHouse(); }
void Realm() { Part1Realm(); }
void PartTwo() {
  Energy = 10000;
  HeroAlive = 1;
  Level3Part2();
}

std::vector<TrioZone> Zones() {
  const auto realm = [] {
    VampireRealm = 1;
    VampireSetRead = 1;     // no image swap in these tests
    S(kVampireBeaten) = 3;  // the vampire's fight is over
  };
  const auto read_rock = [] { S(kRockTextPage) = -1; };
  return {
      {"top room, first",
       1,
       NoState,
       House,
       {6401, 6402, 6403, 6404, 6405, 6406},
       1,
       {{1521, 710}, {1849, 600}},
       {{1520, 700}, {1850, 700}, {1600, 711}}},
      {"top room, second",
       1,
       NoState,
       House,
       {6409, 6410, 6411, 6412, 6413, 6414},
       0,
       {{1521, 710}, {1699, 600}},
       {{1520, 700}, {1700, 700}, {1600, 711}}},
      {"ferry room, first",
       1,
       NoState,
       House,
       {6083, 6084, 6313, 6314, 6315, 6316},
       1,
       {{1541, 711}, {1890, 849}},
       {{1540, 800}, {1891, 800}, {1600, 710}, {1600, 850}}},
      {"ferry room, second",
       1,
       NoState,
       House,
       {6415, 6416, 6417, 6418, 6419, 6420},
       0,
       {{1541, 711}, {1877, 849}},
       {{1540, 800}, {1878, 800}, {1600, 710}, {1600, 850}}},
      {"store room",
       1,
       NoState,
       House,
       {6317, 6318, 6319, 6320, 6321, 6322},
       1,
       {{1670, 1100}, {1800, 1249}},
       {{1669, 1150}, {1801, 1150}, {1700, 1099}}},
      {"springboard",
       1,
       NoState,
       House,
       {6356, 6357, 6358, 6359, 6360, 6361},
       1,
       {{2120, 1090}, {2460, 1130}},
       {{2119, 1100}, {2461, 1100}, {2200, 1089}, {2200, 1131}}},
      {"springboard, second, after its first wait",
       1,
       [] { S(kSpringTrioBSet) = 1; },
       House,
       {6362, 6363, 6364, 6365, 6366, 6367},
       0,
       {{2120, 1090}, {2400, 1130}},
       {{2119, 1100}, {2401, 1100}, {2200, 1089}, {2200, 1131}},
       [] { S(kSpringTrioBSet) = 0; }},
      {"realm, east",
       1,
       realm,
       Realm,
       {6368, 6369, 6370, 6371, 6372, 6373},
       0,
       {{2388, 610}, {2490, 644}},
       {{2387, 620}, {2491, 620}, {2400, 609}, {2400, 645}}},
      {"realm, west",
       1,
       realm,
       Realm,
       {6374, 6375, 6376, 6377, 6378, 6379},
       1,
       {{2120, 400}, {2300, 644}},
       {{2119, 500}, {2301, 500}, {2200, 399}, {2200, 645}}},
      {"realm, middle",
       1,
       realm,
       Realm,
       {6380, 6381, 6382, 6383, 6384, 6385},
       0,
       {{2120, 400}, {2402, 644}},
       {{2119, 500}, {2403, 500}, {2200, 399}, {2200, 645}}},
      {"realm, before the vampire falls",
       1,
       realm,
       Realm,
       {6323, 6324, 6330, 6331, 6332, 6333},
       0,
       {{2220, 650}, {2444, 500}},
       {{2219, 600}, {2445, 600}, {2300, 651}}},
      {"realm, after the vampire fell",
       1,
       [realm] {
         realm();
         V(kVampireBeatenVar) = 1;
       },
       Realm,
       {6323, 6324, 6330, 6331, 6332, 6333},
       1,
       {{2121, 650}, {2419, 500}},
       {{2120, 600}, {2420, 600}, {2300, 651}}},
      {"lower room, riders",
       2,
       read_rock,
       PartTwo,
       {6083, 6084, 6313, 6314, 6315, 6316},
       0,
       {{3691, 930}, {3854, 1075}},
       {{3690, 1000}, {3855, 1000}, {3700, 929}, {3700, 1076}},
       [] { S(kWeight) = 1; }},
      {"lower room, second",
       2,
       read_rock,
       PartTwo,
       {6447, 6448, 6449, 6450, 6451, 6452},
       1,
       {{3691, 930}, {3854, 1075}},
       {{3690, 1000}, {3855, 1000}, {3700, 929}, {3700, 1076}},
       [] { S(kRockTextPage) = 0; }},
      {"upper floor",
       2,
       NoState,
       PartTwo,
       {6441, 6442, 6443, 6444, 6445, 6446},
       1,
       {{3781, 451}, {3879, 500}},
       {{3780, 480}, {3880, 480}, {3800, 450}, {3800, 501}}},
      {"store, once the weight is down",
       2,
       [] { S(kWeight) = 2; },
       PartTwo,
       {6317, 6318, 6319, 6320, 6321, 6322},
       1,
       {{3320, 1060}, {3653, 1075}},
       {{3319, 1070}, {3654, 1070}, {3400, 1059}, {3400, 1076}},
       [] { S(kWeight) = 1; }},
  };
}

class FlyerTrioZones : public HouseTest {
 protected:
  // A fresh game in the row's part, the view at v, and one frame.
  static void FrameAt(const TrioZone& z, const ViewAt& v, bool unmet = false) {
    for (int i = 0; i < kScriptSlotCount; ++i) ScriptSlots[i] = 0;
    V(kVampireBeatenVar) = 0;
    SpriteCount = 0;
    PlacedExtraCount = 0;
    HeroShotCount = 0;
    LEVELPART = z.part;
    z.state();
    if (unmet) z.unmet();
    View(v.x, v.y);
    z.frame();
    ClearBlockQueue();
  }
};

TEST_F(FlyerTrioZones, TheThreeFlyersComeInBesideTheHeroOnlyInsideTheZone) {
  for (const TrioZone& z : Zones()) {
    SCOPED_TRACE(z.name);
    for (const ViewAt& v : z.inside) {
      SCOPED_TRACE(::testing::Message() << "inside " << v);
      FrameAt(z, v);
      // Flyer k (0 .. 2) is made 70 units right of the view and 100 + 25 k
      // further on its side, its back half 10 units right of its front; then
      // both fly their first k + 1 pixels.
      const int h = z.side == 0 ? -1 : 1;
      for (int k = 0; k < 3; ++k) {
        const int front = z.keys[std::size_t(2 * k)], back = z.keys[std::size_t(2 * k + 1)];
        ASSERT_TRUE(objecttest::Alive(front)) << front;
        ASSERT_TRUE(objecttest::Alive(back)) << back;
        const int made = v.x + 70 - h * (100 + 25 * k);
        EXPECT_EQ(objecttest::PixelX(front), 2 * made + (k + 1) * h) << front;
        EXPECT_EQ(objecttest::PixelX(back), objecttest::PixelX(front) + 20) << back;
      }
    }
    const auto none = [&z] {
      return std::none_of(z.keys.begin(), z.keys.end(), [](int key) { return objecttest::Alive(key); });
    };
    for (const ViewAt& v : z.outside) {
      SCOPED_TRACE(::testing::Message() << "outside " << v);
      FrameAt(z, v);
      EXPECT_TRUE(none());
    }
    if (z.unmet) {
      FrameAt(z, z.inside.front(), true);
      EXPECT_TRUE(none()) << "inside, what it waits for unmet";
    }
  }
}

// The springboard's second trio waits 20 frames the first time the script
// runs it, and comes in the frame after.
TEST_F(FlyerTrioZones, TheSpringboardsSecondTrioFirstWaitsTwentyFrames) {
  LEVELPART = 1;
  View(2200, 1100);
  int frames = 0;
  while (frames < 60 && !objecttest::Alive(6362)) {
    Part1UpperHouse();
    ClearBlockQueue();
    ++frames;
  }
  EXPECT_EQ(frames, 21);
}

}  // namespace
}  // namespace level3test
