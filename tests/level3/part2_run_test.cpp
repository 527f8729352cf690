// The second part played as the program plays it, on the generated data,
// with recorded key scripts.
#include <algorithm>
#include <cstdlib>
#include <vector>

#include "engine/sprites.h"
#include "platform/arena.h"
#include "program_run.h"

namespace level3test {
namespace {

class Part2Run : public ProgramRun {};

// From start 4 the hero drops into the rat room's dip. Once the four
// emitters in front of the room have burnt out the view locks and the rat
// rises. He fires standing, every 8 retraces; the shots count while the rat
// is up. The 19th counted hit ends the fight; after the bursts and the
// sinking the room is left: the level's images back, the view released, the
// ferry east of the pit made. He walks to the dip's east end, jumps onto the
// ferry while it waits at its west end, rides it east and walks off onto the
// floor beyond the pit, never falling into it. East of the spike pit and
// the drop he reaches checkpoint 7, climbs the steps beyond it and rides the
// lower climbing ferry west onto the steps rising west, up to the middle
// floor; there he takes the rock and turns its four pages by fire. Up the
// long flight west of the rock the weight falls on him at its height; he
// drops from its top beside the end room onto the lever, jumps on it until
// the press cell opens (six landings, the press up by 3 each), passes the
// press west, reaches checkpoint 9 and leaves the weight there. Through the
// passage under the growing hazards he comes back onto the middle floor
// before door 379, which opens for him and shuts behind him, and reaches
// checkpoint 10. Up the steps west of it, the lowest ferry of the shaft and
// the flight rising east he reaches the corridor and walks into the end
// room: the third part begins, the end room's images in, the view held
// where he stands with the camera's left limit at the room's west edge. He
// has lost no life on the way.
TEST_F(Part2Run, FromStartFourTheRatIsBeatenAndTheFerriesCarryTheHeroOn) {
  std::vector<std::pair<int, std::string>> events = LoadScript("part2_start4.txt");
  for (const auto& shot : std::vector<std::pair<int, std::string>>{{400, "snapshot rat_fight.png"},
                                                                   {1040, "snapshot rat_beaten.png"},
                                                                   {1200, "snapshot ferry.png"},
                                                                   {1910, "snapshot checkpoint7.png"},
                                                                   {2850, "snapshot climb_ferry.png"},
                                                                   {3725, "snapshot rock_text.png"},
                                                                   {5410, "snapshot weight.png"},
                                                                   {6480, "snapshot press_open.png"},
                                                                   {8185, "snapshot door379.png"},
                                                                   {8300, "snapshot checkpoint10.png"},
                                                                   {8880, "snapshot shaft_ferry.png"},
                                                                   {10510, "snapshot end_room_entry.png"}})
    events.push_back(shot);
  std::stable_sort(events.begin(), events.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  const fs::path out = RunFolder("rat");
  {
    std::uint8_t* level_image = nullptr;
    std::uint8_t* fight_image = nullptr;
    std::vector<int> hits;  // the hit counter's values as they came
    int entered = -1, left = -1, lives = -1, lives_end = -1, checkpoint7 = -1;
    bool locked_in_fight = true, ferry = false, fell = false;
    int carried = 0, carried_up = 0, end_y = 0, rock_taken = -1;
    std::vector<int> pages;  // the rock text's page counter as it came
    std::vector<int> press;  // the press's height as it came
    int weight_taken = -1, weight_dropped = -1, checkpoint9 = -1, through_press = -1, checkpoint10 = -1;
    int door_opened = -1, door_open_done = -1, door_shut = -1, entered_end_room = -1;
    // Frames standing on a ferry where it carries the hero.
    const auto on_ferry = [](int key) {
      const int f = FindSprite(key);
      return f >= 0 && HeroOnGround == 1 && SpriteY[f] - EdgeYAbsPos == 106 && SpriteX[f] - EdgeXAbsPos >= 49 &&
             SpriteX[f] - EdgeXAbsPos <= 74;
    };
    Play(4, events, 10520, out, [&](std::uint64_t n) {
      if (lives < 0) lives = Lives;
      if (S(kRatWay) < 2) level_image = ImageSlots[58];
      if (entered < 0 && S(kRatWay) == 2) entered = int(n);
      if (S(kRatWay) == 2 && S(kRatDone) == 0) {
        fight_image = ImageSlots[58];
        locked_in_fight = locked_in_fight && ViewLocked == 1 && SpriteViewLive == 0;
      }
      if (S(kRatWay) == 2 && (hits.empty() || hits.back() != S(kRatHits))) hits.push_back(S(kRatHits));
      if (left < 0 && S(kRatDone) == 1) {
        left = int(n);
        EXPECT_EQ(ImageSlots[58], level_image);
        EXPECT_EQ(ViewLocked, 0);
        EXPECT_EQ(SpriteViewLive, 1);
        EXPECT_EQ(RatSetLoaded, 0);
        EXPECT_EQ(RatBossDefeated, 1);
        EXPECT_EQ(EdgeXAbsPos, FrozenViewX);
      }
      if (left >= 0 && FindSprite(6209) >= 0) ferry = true;
      if (on_ferry(6209)) carried += 1;
      if (on_ferry(6210)) carried_up += 1;
      if (checkpoint7 < 0 && Level3Checkpoint == 7) checkpoint7 = int(n);
      fell = fell || S(kLevel3FallSlot) > 0;
      if (rock_taken < 0 && S(kRockExtraTaken) == 1) rock_taken = int(n);
      if (pages.empty() || pages.back() != S(kRockTextPage)) pages.push_back(S(kRockTextPage));
      if (press.empty() || press.back() != S(kPress)) press.push_back(S(kPress));
      if (weight_taken < 0 && S(kWeight) == 1) {
        weight_taken = int(n);
        EXPECT_LE(EdgeYAbsPos, 500);
      }
      if (weight_dropped < 0 && S(kWeight) == 2) weight_dropped = int(n);
      if (checkpoint9 < 0 && Level3Checkpoint == 9) checkpoint9 = int(n);
      if (through_press < 0 && S(kPress) == 18 && EdgeXAbsPos < 3680) through_press = int(n);
      if (door_opened < 0 && S(kMiddleDoorOpen) > 0) door_opened = int(n);
      if (door_opened >= 0 && door_open_done < 0 && S(kMiddleDoorOpen) == -1) door_open_done = int(n);
      if (door_shut < 0 && S(kMiddleDoorClose) == -1) door_shut = int(n);
      if (checkpoint10 < 0 && Level3Checkpoint == 10) checkpoint10 = int(n);
      if (entered_end_room < 0 && LEVELPART == 3) {
        entered_end_room = int(n);
        EXPECT_EQ(S(kEndRoomEntered), 1);
        EXPECT_NE(MegaMark, -1);  // the end room's images are in
        EXPECT_EQ(ViewLocked, 1);
        EXPECT_EQ(CameraLeftLimit, 3406);
        EXPECT_EQ(FrozenViewX, EdgeXAbsPos);
        EXPECT_GE(EdgeXAbsPos, 3403);
        EXPECT_LE(EdgeXAbsPos, 3550);
      }
      end_y = EdgeYAbsPos;
      lives_end = Lives;
    });
    ASSERT_GT(entered, 0);
    ASSERT_GT(left, entered);
    EXPECT_NE(fight_image, level_image);
    EXPECT_TRUE(locked_in_fight);
    std::vector<int> want;
    for (int h = 0; h <= 18; ++h) want.push_back(h);
    want.push_back(-1);
    want.push_back(-31);
    EXPECT_EQ(hits, want);
    EXPECT_EQ(lives_end, lives);
    EXPECT_TRUE(ferry);
    EXPECT_GT(carried, 60);
    EXPECT_FALSE(fell);
    EXPECT_GT(checkpoint7, left);
    EXPECT_GT(carried_up, 30);
    EXPECT_GT(rock_taken, checkpoint7);
    EXPECT_EQ(pages, (std::vector<int>{0, 1, 2, 3, 4, -1}));
    EXPECT_GT(weight_taken, rock_taken);
    EXPECT_EQ(press, (std::vector<int>{0, 3, 6, 9, 12, 15, 18}));
    EXPECT_GT(through_press, weight_taken);  // the opened cell let him pass
    EXPECT_GT(checkpoint9, through_press);
    EXPECT_GT(weight_dropped, through_press);
    EXPECT_GT(door_opened, weight_dropped);
    EXPECT_GT(door_open_done, door_opened);
    EXPECT_GT(door_shut, door_open_done);
    EXPECT_GT(checkpoint10, checkpoint9);
    EXPECT_GT(entered_end_room, checkpoint10);
    EXPECT_EQ(end_y, 706);  // on the end room's floor
    EXPECT_EQ(lives_end, lives);
  }
  ExpectPictures(out, {"rat_fight.png", "rat_beaten.png", "ferry.png", "checkpoint7.png", "climb_ferry.png",
                       "rock_text.png", "weight.png", "press_open.png", "door379.png", "checkpoint10.png",
                       "shaft_ferry.png", "end_room_entry.png"});
}

// From start 5 on the ledge: the hero walks to the ledge's end, where the
// knight stands in his way, and jumps onto him while he waits at the west
// end of the gap. The knight carries him east, the camera stepping and the
// view bobbing with his gait; at the east end the script makes the hero leap
// off and the knight bursts; he lands in the rat room's dip, is walked in,
// and beats the rat by standing shots (start 5 has the spread weapon). The
// script then plays the start-4 route on to the shaft: the weight taken,
// six landings on the lever, door 379 and checkpoint 10. In the shaft he
// shoots the first spot open from the step below its wall and takes the key
// it leaves (kind 15) with a jump between two bursts of the fire balls.
// Where the flight meets the middle ferry he rides it west, climbs the steps
// west of it, shoots the second spot open from row 61 and takes its extra
// (kind 12); he rides the upper ferry east onto the station under the
// corridor, shoots the third spot open jumping there and takes its extra
// (kind 22, longer shots), drops back onto the middle ferry through the
// balls' sweep (they burn some energy) and rides it east. On the corridor the door opens for
// the key while he stands west of X 3200, the key used up, and shuts behind
// him; then the four rising pairs that rise ahead of and behind him are
// each shot three times and burst harmlessly before they reach him. He
// walks into the end room: the third part begun with the end room's images
// in, no energy lost on the corridor and no life lost.
TEST_F(Part2Run, FromStartFiveTheKnightCarriesTheHeroOverTheGapToTheRat) {
  std::vector<std::pair<int, std::string>> events = LoadScript("part2_start5.txt");
  for (const auto& shot : std::vector<std::pair<int, std::string>>{{1400, "snapshot ride.png"},
                                                                   {1960, "snapshot rat_fight.png"},
                                                                   {2620, "snapshot rat_beaten.png"},
                                                                   {7010, "snapshot weight.png"},
                                                                   {10476, "snapshot spot_open.png"},
                                                                   {10690, "snapshot key_taken.png"},
                                                                   {12024, "snapshot spot2_open.png"},
                                                                   {12044, "snapshot kind12_taken.png"},
                                                                   {12630, "snapshot spot3_open.png"},
                                                                   {12640, "snapshot kind22_taken.png"},
                                                                   {12920, "snapshot ferry6263.png"},
                                                                   {13556, "snapshot door376.png"},
                                                                   {14695, "snapshot end_room_entry.png"}})
    events.push_back(shot);
  std::stable_sort(events.begin(), events.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  const fs::path out = RunFolder("knight");
  {
    int ride_frames = 0, ride_start_x = 0, ride_end_x = 0, jumped_off = -1, in_dip = -1, hits = -2, lives = -1;
    int lives_end = -1, weight_taken = -1, door_shut = -1, checkpoint10 = -1, entered_end_room = -1;
    bool knight_gone = false, defeated = false, beaten = false;
    std::vector<int> press;  // the press's height as it came
    int spot_open = -1, key_taken = -1, corridor_door_opened = -1, corridor_door_open_x = 0, corridor_door_done = -1;
    int corridor_door_shut = -1, corridor_door_shut_x = 0, energy = -1;
    bool hurt_on_corridor = false;  // energy lost once the corridor's door opened
    bool key_at_door = false, key_after_door = true;
    int spot2_open = -1, spot2_y = 0, ferry_x = -1, rode_west = 0, rode_east = 0;
    int kind12_taken = -1, energy_before_kind12 = 0, energy_after_kind12 = 0;
    int spot3_open = -1, kind22_taken = -1, range_before_kind22 = 0, range_after_kind22 = 0, upper_x = -1;
    int rode_upper_east = 0;
    // The last rising pairs met on the way east: their keys, counted hits and
    // stop x; the most hits seen, where each was last seen and when it burst.
    struct LastPair {
      int key, hits, stop_x;
      int rose = -1, most_hits = 0, last_x = 0, burst = -1;
    };
    LastPair pairs[4] = {{6275, 318, 3160}, {6281, 327, 3434}, {6277, 321, 3160}, {6279, 324, 3434}};
    Play(5, events, 14710, out, [&](std::uint64_t n) {
      if (lives < 0) lives = Lives;
      const bool on_shield = S(kRatWay) == 0 && EdgeYAbsPos >= 1315 && EdgeYAbsPos <= 1322 && HeroOnGround == 1;
      if (on_shield) {
        if (ride_frames == 0) ride_start_x = EdgeXAbsPos;
        ride_end_x = EdgeXAbsPos;
        ride_frames += 1;
      }
      if (jumped_off < 0 && S(kRatWay) == 1) {
        jumped_off = int(n);
        knight_gone = FindSprite(6188) < 0 || SpriteRemoval[FindSprite(6188)] != -1;
      }
      if (in_dip < 0 && S(kRatWay) == 2) {
        in_dip = int(n);
        EXPECT_EQ(FrozenViewX, 3586);
        EXPECT_EQ(FrozenViewY, 1354);
      }
      if (S(kRatWay) == 2) hits = std::max(hits, S(kRatHits));
      if (!beaten && S(kRatDone) == 1) {
        beaten = true;
        defeated = RatBossDefeated == 1 && ViewLocked == 0;
      }
      if (weight_taken < 0 && S(kWeight) == 1) weight_taken = int(n);
      if (press.empty() || press.back() != S(kPress)) press.push_back(S(kPress));
      if (door_shut < 0 && S(kMiddleDoorClose) == -1) door_shut = int(n);
      if (checkpoint10 < 0 && Level3Checkpoint == 10) checkpoint10 = int(n);
      if (corridor_door_opened >= 0 && energy >= 0 && Energy < energy) hurt_on_corridor = true;
      if (kind12_taken < 0 && S(kShaftSpot2Open) == -1) {
        kind12_taken = int(n);
        energy_before_kind12 = energy;
        energy_after_kind12 = Energy;
      }
      energy = Energy;
      if (spot_open < 0 && S(kShaftSpot1Open) == 1) spot_open = int(n);
      if (key_taken < 0 && spot_open >= 0 && ExtraNotCarried(15) == 0) key_taken = int(n);
      if (spot2_open < 0 && S(kShaftSpot2Open) == 1) {
        spot2_open = int(n);
        spot2_y = EdgeYAbsPos;
      }
      if (spot3_open < 0 && S(kShaftSpot3Open) == 1) spot3_open = int(n);
      if (kind22_taken < 0 && S(kShaftSpot3Place) == -1) {
        kind22_taken = int(n);
        range_after_kind22 = ShotRange;
      }
      if (kind22_taken < 0) range_before_kind22 = ShotRange;
      // The upper ferry's ride east, by the way it moved under him.
      const int u = FindSprite(6264);
      if (u >= 0 && HeroOnGround == 1 && SpriteY[u] - EdgeYAbsPos == 106 && SpriteX[u] - EdgeXAbsPos >= 49 &&
          SpriteX[u] - EdgeXAbsPos <= 74 && upper_x >= 0 && SpriteX[u] > upper_x)
        rode_upper_east += 1;
      upper_x = u >= 0 ? SpriteX[u] : -1;
      // The middle ferry's rides, by the way it moved under him.
      const int f = FindSprite(6263);
      if (f >= 0 && HeroOnGround == 1 && SpriteY[f] - EdgeYAbsPos == 106 && SpriteX[f] - EdgeXAbsPos >= 49 &&
          SpriteX[f] - EdgeXAbsPos <= 74 && ferry_x >= 0) {
        if (SpriteX[f] < ferry_x) rode_west += 1;
        if (SpriteX[f] > ferry_x) rode_east += 1;
      }
      ferry_x = f >= 0 ? SpriteX[f] : -1;
      if (corridor_door_opened < 0 && S(kCorridorDoorOpen) > 0) {
        corridor_door_opened = int(n);
        corridor_door_open_x = EdgeXAbsPos;
        key_at_door = key_taken >= 0;
      }
      if (corridor_door_opened >= 0) key_after_door = key_after_door && ExtraNotCarried(15) == 1;
      if (corridor_door_opened >= 0 && corridor_door_done < 0 && S(kCorridorDoorOpen) == -1)
        corridor_door_done = int(n);
      if (corridor_door_shut < 0 && S(kCorridorDoorClose) == -1) {
        corridor_door_shut = int(n);
        corridor_door_shut_x = EdgeXAbsPos;
      }
      for (LastPair& p : pairs) {
        const bool up = FindSprite(p.key) >= 0;
        if (p.rose < 0 && up) p.rose = int(n);
        if (up) {
          p.most_hits = std::max(p.most_hits, ScriptSlots[p.hits]);
          p.last_x = SpriteX[FindSprite(p.key)];
        }
        if (p.rose >= 0 && p.burst < 0 && !up) p.burst = int(n);
      }
      if (entered_end_room < 0 && LEVELPART == 3) {
        entered_end_room = int(n);
        EXPECT_NE(MegaMark, -1);
        EXPECT_EQ(CameraLeftLimit, 3406);
      }
      lives_end = Lives;
    });
    EXPECT_GT(ride_frames, 400);
    EXPECT_GT(ride_end_x - ride_start_x, 200);  // the camera stepped with the knight
    ASSERT_GT(jumped_off, 0);
    EXPECT_TRUE(knight_gone);
    ASSERT_GT(in_dip, jumped_off);
    EXPECT_EQ(hits, 18);  // 0 .. 18, then the 19th ends the fight
    EXPECT_TRUE(defeated);
    EXPECT_GT(weight_taken, in_dip);
    EXPECT_EQ(press, (std::vector<int>{0, 3, 6, 9, 12, 15, 18}));
    EXPECT_GT(door_shut, weight_taken);
    EXPECT_GT(checkpoint10, weight_taken);
    ASSERT_GT(spot_open, checkpoint10);
    EXPECT_GT(key_taken, spot_open);
    EXPECT_GT(spot2_open, key_taken);
    EXPECT_EQ(spot2_y, 850);   // shot from the step on row 61
    EXPECT_GE(rode_west, 18);  // the whole way, 38 pixels two at a time
    EXPECT_GE(rode_east, 18);
    EXPECT_GT(kind12_taken, spot2_open);
    EXPECT_GT(energy_after_kind12, energy_before_kind12);  // its energy
    EXPECT_GE(rode_upper_east, 3);                         // onto the step at its east end
    ASSERT_GT(spot3_open, kind12_taken);
    EXPECT_GT(kind22_taken, spot3_open);
    EXPECT_GT(range_after_kind22, range_before_kind22);  // it lengthens the shots
    EXPECT_TRUE(key_at_door);
    EXPECT_TRUE(key_after_door);  // used up by the door
    EXPECT_GE(corridor_door_open_x, 3074);
    EXPECT_LE(corridor_door_open_x, 3200);
    EXPECT_GT(corridor_door_done, corridor_door_opened);
    EXPECT_GT(corridor_door_shut, corridor_door_done);
    EXPECT_GE(corridor_door_shut_x, 3107);  // behind him
    int last = corridor_door_shut;
    for (const LastPair& p : pairs) {
      EXPECT_GT(p.rose, last) << p.key;    // in this order
      EXPECT_GE(p.most_hits, 2) << p.key;  // the third hit bursts it
      EXPECT_GT(p.burst, p.rose) << p.key;
      EXPECT_GT(std::abs(p.last_x - p.stop_x), 40) << p.key;  // far from its stop x
      last = p.rose;
    }
    EXPECT_GT(entered_end_room, pairs[3].burst);
    EXPECT_FALSE(hurt_on_corridor);  // no pair touched him
    EXPECT_EQ(lives_end, lives);
  }
  ExpectPictures(out, {"ride.png", "rat_fight.png", "rat_beaten.png", "weight.png", "spot_open.png", "key_taken.png",
                       "spot2_open.png", "kind12_taken.png", "spot3_open.png", "kind22_taken.png", "ferry6263.png",
                       "door376.png", "end_room_entry.png"});
}

}  // namespace
}  // namespace level3test
