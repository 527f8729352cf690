// The shuttles' pit between checkpoint 9 and the staircase's foot, played
// from keys in the program's own game loop, with pictures: across the three
// shuttles to the switch at the staircase's foot, over the switch lift for
// its two extras and back to checkpoint 9's floor; and a miss into the pit.
#include "engine/sprites.h"
#include "tombs_run.h"

namespace level1test {
namespace {

// The shuttles by front key, west to east.
constexpr int kShuttles[3] = {4052, 4016, 4118};
constexpr int kLiftKey = 4054;

// The keys of the round trip from checkpoint 9. East: onto the west shuttle
// at its left turn, off it at its right turn onto the ledge between the
// shuttles' turning points, onto the middle shuttle as it pauses beside the
// ledge; it carries him east and back and east again, to where a jump off
// its end meets the east shuttle coming to its left turn; from that one's
// right turn a jump up onto the staircase's last ledge, along it to the wall
// and fire on the switch. Back: onto the east shuttle at its right turn,
// which carries him over the risen lift (extra 8), and off its west end onto
// the lift at its next rise (extra 13); a jump from the lift to the middle
// shuttle at its right turn, off it onto the ledge, onto the west shuttle at
// its right turn and, from its left turn, a jump up onto checkpoint 9's floor.
Events ShuttlesRoundTripKeys() {
  Events e;
  auto press = [&e](int at, const char* key, int retraces) { Press(e, at, key, retraces); };
  press(250, "right", 66);
  press(570, "right", 70);  // onto the ledge
  press(660, "right", 72);  // to its east end, where the middle shuttle pauses
  press(1390, "right", 112);
  press(1432, "space", 4);  // from the middle shuttle's end to the east one
  press(1600, "right", 160);
  press(1610, "space", 4);   // up onto the staircase's last ledge
  press(1770, "lctrl", 8);   // the switch
  press(1790, "left", 150);  // down onto the east shuttle
  press(2320, "left", 16);   // off its west end onto the rising lift
  press(2354, "left", 52);
  press(2356, "space", 4);  // from the lift to the middle shuttle
  press(2600, "left", 80);  // onto the ledge
  press(3036, "left", 60);  // onto the west shuttle
  press(3296, "left", 80);
  press(3316, "space", 4);  // up onto checkpoint 9's floor
  e.push_back({750, "snapshot ledge.png"});
  e.push_back({1790, "snapshot switch.png"});
  e.push_back({2352, "snapshot switch_lift.png"});
  std::sort(e.begin(), e.end());
  return e;
}

TEST_F(Level1TombsRun, ShuttlesToTheStaircasesFootItsSwitchTheSwitchLiftAndBack) {
  struct Seen {
    Life life;
    int carried[3] = {0, 0, 0};
    int ledge_east = 0, ledge_west = 0, east_most = 0;
    int in_band_unpressed = 0, switch_x = -1, switch_y = -1, lift_moved_before = 0, lift_top = 1 << 30, lift_bottom = 0;
    int on_lift_at_top = 0, y_taking_8 = -1, y_taking_13 = -1;
    Cell switch_before{}, switch_after{};
    int end_x = 0, end_y = 0;
  };
  auto seen = std::make_shared<Seen>();
  Play(9, ShuttlesRoundTripKeys(), 3480, {"ledge.png", "switch.png", "switch_lift.png"}, [seen] {
    *seen = Seen{};
    return [seen](std::uint64_t n) {
      Seen& s = *seen;
      if (LevelNumber != 1 || n < 30) return;
      s.life.Look();
      const int x = EdgeXAbsPos, y = EdgeYAbsPos;
      // Carried: standing where a shuttle's front carries the view.
      bool on_shuttle = false;
      for (int i = 0; i < 3; ++i) {
        const int front = SpriteField(SpriteX, FindSprite(kShuttles[i]));
        if (y == 2346 && x + 54 <= front && front <= x + 82) {
          s.carried[i] += 1;
          on_shuttle = true;
        }
      }
      if (y == 2346 && !on_shuttle && x >= 1660 && x <= 1710)
        (S(kSwitchLiftOn) == 0 ? s.ledge_east : s.ledge_west) += 1;
      s.east_most = std::max(s.east_most, x);
      const int lift = FindSprite(kLiftKey);
      const int lift_y = SpriteField(SpriteY, lift);
      if (S(kSwitchLiftOn) == 0) {
        s.switch_before = MapCell(235, 153);
        if (x >= 1949 && y == 2330) s.in_band_unpressed += 1;
        if (lift >= 0 && lift_y != 2481) s.lift_moved_before += 1;
      } else {
        if (s.switch_x < 0) {
          s.switch_x = x;
          s.switch_y = y;
        }
        s.switch_after = MapCell(235, 153);
        s.lift_top = std::min(s.lift_top, lift_y);
        s.lift_bottom = std::max(s.lift_bottom, lift_y);
        if (HeroOnLift != 0 && lift_y == 2465) s.on_lift_at_top += 1;
      }
      if (s.y_taking_8 < 0 && S(kSwitchLiftBombTaken) == 1) s.y_taking_8 = y;
      if (s.y_taking_13 < 0 && S(kSwitchLiftEnergyTaken) == 1) s.y_taking_13 = y;
      s.end_x = x;
      s.end_y = y;
    };
  });
  const Seen& s = *seen;
  EXPECT_EQ(s.life.lost, 0);
  EXPECT_EQ(s.life.lowest_energy, 5000);  // never in the pit's band
  // Every shuttle carried him, and he waited on the ledge both ways.
  for (int i = 0; i < 3; ++i) EXPECT_GT(s.carried[i], 40) << kShuttles[i];
  EXPECT_GT(s.ledge_east, 0);
  EXPECT_GT(s.ledge_west, 0);
  // The switch: standing in its band does nothing until fire is pressed
  // there, from the staircase's last ledge at the wall; it turns the
  // switch's block. The lift stays down until then and rises 16 lines.
  EXPECT_GT(s.in_band_unpressed, 10);
  EXPECT_GE(s.east_most, 1949);
  EXPECT_EQ(s.switch_x, 1949);
  EXPECT_EQ(s.switch_y, 2330);
  EXPECT_EQ(s.switch_before, (Cell{3, 137}));
  EXPECT_EQ(s.switch_after, (Cell{3, 157}));
  EXPECT_EQ(s.lift_moved_before, 0);
  EXPECT_EQ(s.lift_top, 2465);
  EXPECT_EQ(s.lift_bottom, 2481);
  // Extra 8 taken from the east shuttle passing over the risen lift, 13 on
  // the lift itself, which he rode at its top.
  EXPECT_EQ(s.y_taking_8, 2346);
  EXPECT_GT(s.y_taking_13, 2346);
  EXPECT_GT(s.on_lift_at_top, 0);
  // Back on checkpoint 9's floor.
  EXPECT_EQ(s.end_y, 2322);
  EXPECT_LE(s.end_x, 1532);
}

// Walking off checkpoint 9's floor while the west shuttle is away drops the
// hero into the pit, whose band drains the energy: the life is lost and he
// starts again on checkpoint 9's floor with the shuttles made anew.
TEST_F(Level1TombsRun, AMissIntoTheShuttlesPitCostsALifeAndRestartsAtCheckpointNine) {
  struct Seen {
    Life life;
    int lowest_y = 0, restart_x = 0, restart_y = 0, west_shuttle_after = 0;
  };
  auto seen = std::make_shared<Seen>();
  const Events keys = {{60, "key down right"}, {140, "key up right"}, {200, "snapshot pit.png"}};
  Play(9, keys, 300, {"pit.png"}, [seen] {
    *seen = Seen{};
    return [seen](std::uint64_t n) {
      Seen& s = *seen;
      if (LevelNumber != 1 || n < 30) return;
      s.life.Look();
      if (s.life.lost == 0) {
        s.lowest_y = std::max(s.lowest_y, EdgeYAbsPos);
      } else if (s.restart_x == 0) {
        s.restart_x = EdgeXAbsPos;
        s.restart_y = EdgeYAbsPos;
        s.west_shuttle_after = SpriteField(SpriteX, FindSprite(kShuttles[0]));
      }
    };
  });
  const Seen& s = *seen;
  EXPECT_EQ(s.life.lost, 1);
  EXPECT_GT(s.lowest_y, 2372);  // down in the band
  EXPECT_EQ(s.restart_x, 1507);
  EXPECT_EQ(s.restart_y, 2322);
  EXPECT_EQ(s.west_shuttle_after, 1760);
}

}  // namespace
}  // namespace level1test
