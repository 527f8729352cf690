// What the western creatures of part 1 do on the playfield, a row per
// creature, with the town script run frame by frame: where their sprites
// go, what they leave behind and when they come back. What they cost the
// hero and how they are shot are held by part1_test.cpp and hooks_test.cpp.
#include <initializer_list>
#include <ostream>
#include <vector>

#include "level6_fixture.h"
#include "levels_common/object_watch.h"

namespace level6test {
namespace {

using objecttest::Alive;
using objecttest::PixelSteps;
using objecttest::PixelX;
using objecttest::Xof;
using objecttest::Yof;

void View(int x, int y = 274) {
  EdgeXAbsPos = x;
  EdgeYAbsPos = y;
}
// A frame of the town script; what it killed is taken off, as the draw
// passes would.
void Frame() {
  Level6Part1();
  objecttest::Reap();
}
void Frames(int n) {
  for (int i = 0; i < n; ++i) Frame();
}
// Frames until `done` holds; false when it never did within `limit`.
bool RunTo(const std::function<bool()>& done, int limit = 1000) {
  objecttest::RunUntil(done, limit, Frame);
  return done();
}
int Frames(const std::function<bool()>& done, int limit = 1000) { return objecttest::RunUntil(done, limit, Frame); }
// The hero's box lifted far above the view: what flies passes him by.
void HeroAway() { AddVehY = -300; }
// The image slot a sprite shows; -1 for none of the level's.
int SlotShown(int key) {
  const int e = FindSprite(key);
  if (e < 0) return -1;
  for (int s = 0; s < 350; ++s)
    if (ImageSlots[s] != nullptr && ImageSlots[s] == SpriteImage[e]) return s;
  return -1;
}
std::vector<int> SlotsShown(int key, int frames) {
  std::vector<int> out;
  for (int i = 0; i < frames; ++i) {
    Frame();
    out.push_back(SlotShown(key));
  }
  return out;
}
// A frame's move of a sprite: pixels right, lines down.
struct Step {
  int dx, dy;
  bool operator==(const Step&) const = default;
};
std::ostream& operator<<(std::ostream& os, const Step& s) { return os << '(' << s.dx << ',' << s.dy << ')'; }
std::vector<Step> Steps(int key, int frames) {
  std::vector<Step> out;
  for (int i = 0; i < frames; ++i) {
    const int x = PixelX(key), y = Yof(key);
    Frame();
    out.push_back({PixelX(key) - x, Yof(key) - y});
  }
  return out;
}
const signed char* Table(int slot) { return reinterpret_cast<const signed char*>(ImageSlots[slot]); }

// A frame of the town script with the bandit shot down for good: no one
// but the cactus reaches the hero while he stands at it.
void CactusFrame() {
  S(kBanditState) = -1000;
  Frame();
}
// The hero's contact box is 13 units wide from view x + 62 - s, s 8 while
// the camera follows him with no automatic scroll. These put the box's left
// end on the sprite's last touching unit (the right half of its width), or
// its right end on the sprite's first unit; `past` moves it one unit off.
int BoxShift() { return (AutoScrollDirection == 0 || AutoScrollDirection == -100) && CameraMode == 0 ? 8 : 0; }
void HeroAtRightEndOf(int key, int past = 0) {
  const int e = FindSprite(key);
  ASSERT_GE(e, 0) << key;
  AddVehX = AddVehY = 0;
  View(SpriteX[e] + SpriteWidth[e] / 2 - 63 + BoxShift() + past);
}
void HeroAtLeftEndOf(int key, int past = 0) {
  const int e = FindSprite(key);
  ASSERT_GE(e, 0) << key;
  AddVehX = AddVehY = 0;
  View(SpriteX[e] - 74 + BoxShift() - past);
}

// A rock Indian's rock from his throw to its end: 5 frames of a short drop
// (a pixel forward, 1, 1, 2, 2, 3 lines down), the arc of SIN2 from 11 lines
// below where it was thrown down to the ground line 361 with x holding, then
// a roll of 2 pixels a frame along SIN1 on the ground until it leaves the
// screen, without a burst.
struct Rock {
  int key;
  Slot rock_slot, burst_slot;
  int x, y;  // where it is thrown from
  int dir;   // 1: the Indian faces right
};
void RockDropsArcsAndRolls(const Rock& r) {
  HeroAway();
  ASSERT_TRUE(RunTo([&] { return S(r.rock_slot) == 1; }, 300)) << "never thrown";
  S(r.burst_slot) = 0;  // this throw rolls
  EXPECT_EQ(PixelX(r.key), 2 * r.x);
  EXPECT_EQ(Yof(r.key), r.y);
  EXPECT_EQ(Steps(r.key, 5), (std::vector<Step>{{r.dir, 1}, {r.dir, 1}, {r.dir, 2}, {r.dir, 2}, {r.dir, 3}}));
  const int arc_x = PixelX(r.key);
  int k = 0;
  while (S(r.rock_slot) < 100 && k < 93) {
    Frame();
    ASSERT_EQ(Yof(r.key), r.y + 11 - Table(28)[k]) << "arc frame " << k;
    EXPECT_EQ(PixelX(r.key), arc_x);
    ++k;
  }
  EXPECT_GE(Yof(r.key), 361);  // it came down on the ground line
  for (int i = 0; i < 5; ++i) {
    const int x = PixelX(r.key);
    Frame();
    EXPECT_EQ(PixelX(r.key) - x, 2 * r.dir) << "roll frame " << i;
    EXPECT_EQ(Yof(r.key), 361 + Table(27)[i]) << "roll frame " << i;
  }
  ASSERT_TRUE(RunTo([&] { return !Alive(r.key); }, 300)) << "rolls on for ever";
  EXPECT_EQ(S(r.rock_slot), 0);
}

// Each of the cactus's four sprites costs the hero 40 a frame where he
// touches it alone, and nothing a unit further off; both of a pair at once
// cost 40 too.
void CactusHurtsThroughEachOfItsSprites() {
  View(100);
  CactusFrame();  // the short pair: A1 at 246, B1 16 units on
  ASSERT_TRUE(Alive(8026));
  ASSERT_TRUE(Alive(8027));
  struct Side {
    int key;
    bool right_end;
  };
  const auto touch_each = [](std::initializer_list<Side> sides) {
    for (const Side& s : sides) {
      for (const int past : {0, 1}) {
        if (s.right_end) HeroAtRightEndOf(s.key, past);
        else HeroAtLeftEndOf(s.key, past);
        EXPECT_EQ(objecttest::EnergyLost(CactusFrame), past == 0 ? 40 : 0)
            << s.key << (s.right_end ? " right end" : " left end") << (past == 0 ? "" : ", a unit off");
      }
    }
  };
  touch_each({{8026, false}, {8027, true}});
  View(195 + BoxShift());  // over both
  EXPECT_EQ(objecttest::EnergyLost(CactusFrame), 40);
  // The tall pair from counter 15.
  HeroAway();
  ASSERT_LT(objecttest::RunUntil([] { return Alive(8028); }, 20, CactusFrame), 20);
  ASSERT_TRUE(Alive(8029));
  touch_each({{8028, false}, {8029, true}});
}

const objecttest::ObjectRow kRows[] = {
    {"cactus_costs_40_a_frame_through_each_of_its_four_sprites", CactusHurtsThroughEachOfItsSprites},
    {"cactus_shows_KAK_1_to_11_through_its_cycle",
     [] {
       View(100);
       HeroAway();
       CactusFrame();  // made: KAK-1, counter 0
       EXPECT_EQ(SlotShown(8026), 111);
       EXPECT_EQ(SlotShown(8027), 122);
       struct Change {
         int counter, n;
       } const changes[] = {{8, 2}, {15, 3}, {23, 4}, {40, 5}, {44, 6}, {48, 7}, {68, 8}, {89, 9}, {91, 10}, {93, 11}};
       for (const Change& c : changes) {
         while (S(kCactusCounter) < c.counter) CactusFrame();
         const bool tall = c.counter >= 15;
         EXPECT_EQ(SlotShown(tall ? 8028 : 8026), 110 + c.n) << c.counter;
         EXPECT_EQ(SlotShown(tall ? 8029 : 8027), 121 + c.n) << c.counter;
       }
     }},
    {"left_facing_Indians_rock_drops_arcs_and_rolls_left_off_the_screen",
     [] {
       View(500);
       RockDropsArcsAndRolls({8010, kRockIndian1Rock, kRockIndian1Burst, 550, 272, -1});
       EXPECT_FALSE(Alive(200));
     }},
    {"right_facing_Indians_rock_drops_arcs_and_rolls_right_off_the_screen",
     [] {
       View(500);
       RockDropsArcsAndRolls({8011, kRockIndian2Rock, kRockIndian2Burst, 622, 271, 1});
       EXPECT_FALSE(Alive(201));
     }},
    {"third_and_fourth_Indians_rocks_drop_arc_and_roll_left_from_their_own_places",
     [] {
       View(560);  // inside both their zones
       RockDropsArcsAndRolls({8012, kRockIndian3Rock, kRockIndian3Burst, 646, 274, -1});
       RockDropsArcsAndRolls({8013, kRockIndian4Rock, kRockIndian4Burst, 682, 271, -1});
     }},
    {"a_rock_that_drew_a_one_bursts_where_it_lands",
     [] {
       View(500);
       HeroAway();
       ASSERT_TRUE(RunTo([] { return S(kRockIndian1Rock) == 1; }, 300));
       S(kRockIndian1Burst) = 1;
       ASSERT_TRUE(RunTo([] { return S(kRockIndian1Rock) >= 100; }, 120));
       const int x = Xof(8010), y = Yof(8010);
       Frame();
       EXPECT_FALSE(Alive(8010));
       ASSERT_TRUE(Alive(200));
       EXPECT_EQ(Xof(200), x);
       EXPECT_EQ(Yof(200), y);
       EXPECT_EQ(S(kRockIndian1Rock), 0);
     }},
    {"tomahawk_flies_left_3_a_frame_turns_and_flies_back_to_burst_past_the_view",
     [] {
       View(450);
       HeroAway();
       ASSERT_TRUE(RunTo([] { return S(kTomahawkFlight) == 1; }, 300));
       std::vector<int> out;
       while (S(kTomahawkFlight) == 1 && out.size() < 200) out.push_back(PixelSteps(8017, 1, Frame)[0]);
       EXPECT_EQ(out, std::vector<int>(out.size(), -3));
       EXPECT_LT(Xof(8017), 450 + 35);  // it turns once it is 35 units into the view
       EXPECT_GE(Xof(8017) + 2, 450 + 35);
       EXPECT_EQ(PixelSteps(8017, 13, Frame), (std::vector<int>{-2, -2, -1, -1, -1, 0, 0, 1, 1, 1, 2, 2, 2}));
       std::vector<int> back;
       while (Alive(8017) && back.size() < 200) back.push_back(PixelSteps(8017, 1, Frame)[0]);
       back.pop_back();  // the frame it burst
       EXPECT_EQ(back, std::vector<int>(back.size(), 3));
       ASSERT_TRUE(Alive(208));
       EXPECT_GT(Xof(208), 450 + 100);  // the first step past the view's x + 100
       EXPECT_LE(Xof(208), 450 + 100 + 2);
       EXPECT_EQ(S(kTomahawkFlight), -1);
     }},
    {"tomahawk_spins_on_I_AXT_out_and_through_the_first_half_of_its_turn_then_on_I_AXT_R",
     [] {
       View(450);
       HeroAway();
       ASSERT_TRUE(RunTo([] { return S(kTomahawkFlight) == 1; }, 300));
       const auto in = [](int slot, int first) { return first <= slot && slot <= first + 3; };
       while (S(kTomahawkFlight) == 1) {
         Frame();
         ASSERT_TRUE(in(SlotShown(8017), 81)) << "flying out";
       }
       for (int value = 3; value <= 15; ++value) {
         Frame();
         ASSERT_EQ(S(kTomahawkFlight), value);
         // (a new first slot shows from the spin's next frame, every third)
         if (value <= 8 || value >= 12) {
           EXPECT_TRUE(in(SlotShown(8017), value <= 8 ? 81 : 85)) << "turning, " << value;
         }
       }
       Frame();
       EXPECT_TRUE(in(SlotShown(8017), 85)) << "flying back";
     }},
    {"tomahawk_Indian_walks_in_2_a_frame_stands_walks_out_4_a_frame_and_comes_again",
     [] {
       View(450);
       HeroAway();
       Frame();
       ASSERT_TRUE(Alive(8008));
       ASSERT_TRUE(Alive(8009));
       EXPECT_EQ(PixelSteps(8008, 6, Frame), std::vector<int>(6, -2));
       EXPECT_EQ(Xof(8009), Xof(8008) + 10);  // his two halves go together
       ASSERT_TRUE(RunTo([] { return S(kTomahawkFlight) == 1; }, 300));
       // He throws on the first frame that finds him within 104 units of
       // the view with his step counter at 5, 6 or 7: at 554 it reads 4, one
       // more step takes him to 552 (his x changes by 2 units every other
       // frame).
       EXPECT_EQ(Xof(8008), 552);
       EXPECT_EQ(Xof(8017), 552);
       EXPECT_EQ(PixelSteps(8008, 8, Frame), std::vector<int>(8, 0));  // he watches it fly
       EXPECT_EQ(PixelSteps(8008, 5, Frame), std::vector<int>(5, 4));
       EXPECT_EQ(Xof(8009), Xof(8008) + 10);
       ASSERT_TRUE(RunTo([] { return !Alive(8008); }, 100));
       EXPECT_FALSE(Alive(8009));
       ASSERT_TRUE(RunTo([] { return S(kTomahawkState) < 0; }, 200));
       EXPECT_EQ(S(kTomahawkState), -60);
       const int pause = Frames([] { return Alive(8008); }, 200);  // 60 frames, then at the view's right
       EXPECT_GE(pause, 60);
       EXPECT_LE(pause, 61);
       EXPECT_EQ(Xof(8008), 450 + 180);
       EXPECT_EQ(Xof(8009), 450 + 190);
     }},
    {"tomahawk_Indian_shows_his_walk_in_throw_and_walk_out_frames",
     [] {
       View(450);
       HeroAway();
       Frame();  // he comes on his third walking-in frame (X-WKL-3)
       EXPECT_EQ(SlotShown(8008), 71);
       EXPECT_EQ(SlotShown(8009), 77);
       // Walking in: a frame every 3 steps, from X-WKL-1.
       EXPECT_EQ(SlotsShown(8008, 7), (std::vector<int>{69, 69, 70, 70, 70, 71, 71}));
       S(kTomahawkWalk) = 0;
       EXPECT_EQ(SlotsShown(8009, 3), (std::vector<int>{75, 75, 76}));
       ASSERT_TRUE(RunTo([] { return S(kTomahawkFlight) == 1; }, 300));
       EXPECT_EQ(SlotShown(8008), 59);  // I-WKL-3 for the throw
       EXPECT_EQ(SlotShown(8009), 65);
       ASSERT_TRUE(RunTo([] { return S(kTomahawkState) == 10; }, 20));
       // Walking out: I-WKR, a frame every 2 steps, six frames round.
       S(kTomahawkWalk) = 0;
       EXPECT_EQ(SlotsShown(8008, 12), (std::vector<int>{45, 46, 46, 47, 47, 48, 48, 49, 49, 50, 50, 45}));
       S(kTomahawkWalk) = 0;
       EXPECT_EQ(SlotsShown(8009, 3), (std::vector<int>{51, 52, 52}));
     }},
    {"knife_thrower_stands_five_hits_and_bursts_at_the_sixth",
     [] {
       View(650);
       Frames(2);
       ASSERT_TRUE(Alive(8018));
       EXPECT_EQ(Xof(8018), 814);
       EXPECT_EQ(Yof(8018), 270);
       EXPECT_EQ(Xof(8019), 824);
       S(kKnifeHits) = 5;
       Frame();
       EXPECT_TRUE(Alive(8018));
       S(kKnifeHits) = 6;
       Frame();
       EXPECT_FALSE(Alive(8018));
       EXPECT_FALSE(Alive(8019));
       ASSERT_TRUE(Alive(211));
       EXPECT_EQ(Xof(211), 814 + 4);
       EXPECT_EQ(Yof(211), 270 + 6);
       Frames(30);
       EXPECT_FALSE(Alive(8018));  // for good
     }},
    {"chickens_peck_in_four_phases_and_flutter_when_the_hero_comes",
     [] {
       View(650);
       Frame();
       ASSERT_TRUE(Alive(8022));
       EXPECT_EQ(Xof(8022), 756);
       EXPECT_EQ(Yof(8022), 349);
       EXPECT_EQ(Xof(8023), 790);
       EXPECT_EQ(Xof(8024), 822);
       // The first faces left (HUHN-R from slot 106), 4 frames a phase:
       // frames 1, 2, 3, 2.
       EXPECT_EQ(SlotsShown(8022, 16),
                 (std::vector<int>{106, 106, 106, 107, 107, 107, 107, 108, 108, 108, 108, 107, 107, 107, 107, 106}));
       // The second faces right (HUHN-L from slot 101), 5 frames a phase.
       S(kChicken2Cycle) = 0;
       EXPECT_EQ(SlotsShown(8023, 10), (std::vector<int>{101, 101, 101, 101, 102, 102, 102, 102, 102, 103}));
       // The hero at the first: frame 4 in the first phase, 5 in the third.
       View(700);
       S(kChicken1Cycle) = 0;
       EXPECT_EQ(SlotsShown(8022, 12), (std::vector<int>{109, 109, 109, 109, 109, 109, 109, 110, 110, 110, 110, 110}));
       EXPECT_GT(S(kKnifeState), 0);  // and the knife thrower wakes
     }},
    {"each_chicken_flutters_and_wakes_the_knife_thrower_when_the_hero_meets_either_end_of_it",
     [] {
       // A chicken is 32 pixels wide: the hero's box meets it from 74 units
       // left of its x to 47 right (see BoxShift).
       struct Chicken {
         int key, x;
         Slot flutter;
       } const chickens[] = {
           {8022, 756, kChicken1Flutter}, {8023, 790, kChicken2Flutter}, {8024, 822, kChicken3Flutter}};
       for (const Chicken& c : chickens) {
         for (const bool right_end : {false, true}) {
           for (const int past : {0, 1}) {
             SCOPED_TRACE(testing::Message()
                          << c.key << (right_end ? " right end" : " left end") << (past == 0 ? "" : ", a unit off"));
             View(650);
             HeroAway();
             Frames(2);
             S(c.flutter) = 0;
             S(kKnifeState) = 0;
             AddVehX = AddVehY = 0;
             View(right_end ? c.x - 47 + BoxShift() + past : c.x - 74 + BoxShift() - past);
             Frame();
             EXPECT_EQ(S(c.flutter) > 0, past == 0);
             EXPECT_EQ(S(kKnifeState), past == 0 ? 1 : 0);
           }
         }
       }
     }},
    {"knife_thrower_and_chickens_leave_in_the_edge_band",
     [] {
       View(650);
       Frames(2);
       ASSERT_TRUE(Alive(8018));
       ASSERT_TRUE(Alive(8022));
       S(kKnifeState) = 7;
       View(442);  // the band at the left of their zone
       Frame();
       EXPECT_FALSE(Alive(8018));
       EXPECT_FALSE(Alive(8019));
       EXPECT_FALSE(Alive(8022));
       EXPECT_FALSE(Alive(8024));
       EXPECT_EQ(S(kKnifeState), 1);  // still awake, from the start of his throw
       View(650);
       Frames(2);
       EXPECT_TRUE(Alive(8018));
       EXPECT_TRUE(Alive(8022));
     }},
    {"bandits_shot_flies_left_3_a_frame_and_bursts_off_the_screen",
     [] {
       View(250);
       HeroAway();
       ASSERT_TRUE(RunTo([] { return Alive(8033); }, 200));
       EXPECT_EQ(PixelSteps(8033, 4, Frame), std::vector<int>(4, -3));
       ASSERT_TRUE(RunTo([] { return !Alive(8033); }, 300));
       ASSERT_TRUE(Alive(216));
       EXPECT_LE(Xof(216), 250 - 20);         // out past the view's left
       EXPECT_EQ(S(kBanditShotFlight), -99);  // the pause of 100 runs from that frame
     }},
    {"bandits_legs_step_through_their_seven_frames_every_fourth_frame",
     [] {
       View(250);
       HeroAway();
       Frame();
       ASSERT_TRUE(Alive(8030));
       EXPECT_EQ(SlotShown(8031), 136);
       EXPECT_EQ(SlotsShown(8031, 28),
                 (std::vector<int>{136, 136, 136, 137, 137, 137, 137, 138, 138, 138, 138, 139, 139, 139,
                                   139, 140, 140, 140, 140, 141, 141, 141, 141, 142, 142, 142, 142, 136}));
       EXPECT_EQ(SlotsShown(8032, 8), (std::vector<int>{143, 143, 143, 144, 144, 144, 144, 145}));
     }},
    {"bandit_walks_out_to_the_left_and_comes_again_after_70_frames",
     [] {
       View(250);
       HeroAway();
       Frame();
       ASSERT_TRUE(Alive(8030));
       EXPECT_EQ(PixelSteps(8030, 3, Frame), std::vector<int>(3, -1));
       EXPECT_EQ(Xof(8031), Xof(8030) - 4);  // his legs under him
       EXPECT_EQ(Xof(8032), Xof(8030) + 6);
       ASSERT_TRUE(RunTo([] { return !Alive(8030); }, 1000));
       EXPECT_FALSE(Alive(8031));
       EXPECT_FALSE(Alive(8032));
       EXPECT_EQ(S(kBanditState), -70);
       const int pause = Frames([] { return Alive(8030); }, 200);  // 70 frames
       EXPECT_GE(pause, 70);
       EXPECT_LE(pause, 71);
       EXPECT_EQ(Xof(8030), 250 + 200);
     }},
};

class Level6Objects : public Level6TownTest, public ::testing::WithParamInterface<objecttest::ObjectRow> {
 protected:
  void SetUp() override {
    Level6TownTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    Score = 0;
  }
};

TEST_P(Level6Objects, DoesWhatThePlayerSees) { GetParam().check(); }
INSTANTIATE_TEST_SUITE_P(Routines, Level6Objects, ::testing::ValuesIn(kRows), objecttest::RowName);

}  // namespace
}  // namespace level6test
