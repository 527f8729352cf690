// The first part played as the program plays it, on the generated data, from
// the level's starts with recorded key scripts.
#include <algorithm>

#include "engine/extras.h"
#include "engine/sprites.h"
#include "levels/level3/level3_private.h"
#include "program_run.h"

namespace level3test {
namespace {

class Part1Run : public ProgramRun {};

TEST_F(Part1Run, FromStartFourTheFirstFrameHandsOverToTheSecondPart) {
  int part_at_first_frame = 0;
  Play(4, {}, 150, dir_.path(), [&](std::uint64_t) {
    if (part_at_first_frame == 0 && FrameCounter >= 1) part_at_first_frame = LEVELPART;
  });
  EXPECT_EQ(part_at_first_frame, 2);
}

// From the level's start (tests/level3/scripts/start0.txt): the start ferry
// over the pit (the vents' shots hit on the way), a jump over the hole, the
// low passage, the first guard's four pages turned by fire and kind 17 in
// the bar; back west, up the step and down the hole to the lever level, down
// the steps to the gate while the growing hazards rest; the gate opens over
// 22 frames and uses the key up; on between the hazards in their next long
// rest to the platform hall, waiting there for the staged pairs to meet: a
// jump onto the west pair as it comes back, the ride, a jump to the east
// pair, the ride, a jump to the third pair just before the last creature
// wears the east pair out; over the two falling rows with a jump each, past
// the rising creatures to the parchment (its four pages turned by fire) and
// checkpoint 1, into the witch's lair: the door closes behind the hero, she
// comes down and patrols; three of her bolts turned back at the mirror hurt
// her, the floor breaks, thirty shots beat her; the diamond and the potion
// taken, the hero is walked back and the back door opens. The way back west:
// the rising creatures take a life, the restart at checkpoint 1 keeps the
// fight won (and the diamond and the potion); over the falling rows' holes,
// onto the third pair, the potion used at its west end (x below 1120): the
// flyer rebuilds the east pair, then the west pair as the hero rides west on
// them, and off onto the floor west of the pit; up the steps west of the gate
// with a jump each while the hazards beside them rest, to the lever level;
// west along it and up the ledges under the vents with a jump each to the
// start room, the start ferry east again and a jump over the hole; in the
// hall the second guard's five pages turned by fire, the passage opening
// over 22 frames, and checkpoint 2 reached behind it, its marker flashing.
TEST_F(Part1Run, FromTheStartTheHeroCrossesTheLowerFloorBeatsTheWitchAndComesBack) {
  const std::vector<std::pair<int, std::string>> events =
      ScriptWithSnapshots("start0.txt", {{1396, "guard_a.png"},
                                         {2490, "gate.png"},
                                         {13700, "witch.png"},
                                         {16910, "potion.png"},
                                         {18740, "back.png"},
                                         {21420, "checkpoint2.png"}});
  const fs::path out = RunFolder("start0");
  {
    std::vector<int> pages, parchment, phases;
    bool key_in_bar = false;
    int gate_started = -1, gate_open = -1, key_after_gate = -1, lives = -1, lost = 0;
    int checkpoint_at = -1, reflected = 0, shot = 0, phase_at_picture = -1, bar_at_picture = -1;
    bool diamond = false, potion = false, back_door = false;
    int lost_after_fight = 0, phase_after_restart = -1, potion_used_at_x = -1, east_rebuilt = 0, west_rebuilt = 0;
    bool carried_after_restart = false;
    std::vector<int> pairs_back;
    std::vector<int> pairs_stood_on;
    int energy_at_steps = -1, energy_on_lever_level = -1;
    int x_on_lever_level = -1, y_on_lever_level = -1, start_room_at = -1;
    std::vector<int> guard_b_pages;
    int passage_started = -1, passage_open = -1, checkpoint2_at = -1, flash_at_picture = -1;
    Play(0, events, 21430, out, [&](std::uint64_t n) {
      const int page = S(kGuardAPage);
      if (page > 0 && (pages.empty() || pages.back() != page)) pages.push_back(page);
      if (page == -1 && InventoryCount == 1 && Inventory[0].kind == 17) key_in_bar = true;
      if (gate_started < 0 && S(kGateState) == 1) gate_started = FrameCounter;
      if (gate_open < 0 && V(kGateOpenVar) == 1) {
        gate_open = FrameCounter;
        key_after_gate = ExtraNotCarried(17);
      }
      const bool fight_over = V(kLairDoneVar) == 1 || S(kWitchPhaseSlot) == 11;
      if (lives >= 0 && Lives < lives) {
        if (fight_over) lost_after_fight += 1;
        else lost += 1;
      }
      if (lives >= 0 && Lives < lives && fight_over && phase_after_restart < 0) {
        phase_after_restart = S(kWitchPhaseSlot);
        carried_after_restart = ExtraNotCarried(29) == 0 && ExtraNotCarried(30) == 0;
      }
      lives = Lives;
      if (potion_used_at_x < 0 && S(kPotionPoured) == 1) potion_used_at_x = EdgeXAbsPos;
      east_rebuilt = std::max(east_rebuilt, S(kEastPairRebuilt));
      west_rebuilt = std::max(west_rebuilt, S(kWestPairRebuilt));
      if (n == 18800) energy_at_steps = Energy;
      if (n == 19260) {
        x_on_lever_level = EdgeXAbsPos;
        y_on_lever_level = EdgeYAbsPos;
        energy_on_lever_level = Energy;
      }
      // Up the ledges: the start room's floor west of the gap.
      if (n > 19260 && start_room_at < 0 && EdgeYAbsPos == 1106 && HeroOnGround == 1 && EdgeXAbsPos < 282)
        start_room_at = int(n);
      const int b_page = S(kGuardBPage);
      if (b_page > 0 && (guard_b_pages.empty() || guard_b_pages.back() != b_page)) guard_b_pages.push_back(b_page);
      if (passage_started < 0 && S(kPassageCounter) > 0) passage_started = FrameCounter;
      if (passage_open < 0 && V(kGuardPassageOpenVar) == 1) passage_open = FrameCounter;
      if (checkpoint2_at < 0 && Level3Checkpoint == 2) checkpoint2_at = int(n);
      if (n == 21420) flash_at_picture = CheckpointFlashTimer;
      // The hero stands on a ferry pair: its top under his feet, he within
      // the pair's width.
      for (int key : {6012, 6014, 6016}) {
        const int e = FindSprite(key);
        if (e < 0 || HeroOnGround != 1) continue;
        const int dy = SpriteY[e] - EdgeYAbsPos, dx = SpriteX[e] - EdgeXAbsPos;
        if (!((dy == 105 || dy == 106) && dx >= 30 && dx <= 74)) continue;
        std::vector<int>& seen = S(kPotionPoured) == 1 ? pairs_back : pairs_stood_on;
        if (std::find(seen.begin(), seen.end(), key) == seen.end()) seen.push_back(key);
      }
      const int sheet = S(kParchmentPage);
      if (sheet > 0 && (parchment.empty() || parchment.back() != sheet)) parchment.push_back(sheet);
      if (checkpoint_at < 0 && Level3Checkpoint == 1) checkpoint_at = int(n);
      const int phase = S(kWitchPhaseSlot);
      if (lost_after_fight == 0 && (phases.empty() || phases.back() != phase)) phases.push_back(phase);
      reflected = std::max(reflected, S(kWitchBoltHits));
      shot = std::max(shot, S(kWitchHits));
      if (lost_after_fight == 0) {
        diamond = ExtraNotCarried(29) == 0;
        potion = ExtraNotCarried(30) == 0;
        back_door = V(kLairDoneVar) == 1;
      }
      if (n == 13700) {
        phase_at_picture = phase;
        bar_at_picture = EnemyEnergy > 0 ? 1 : 0;  // the bar is shown and not empty
      }
    });
    EXPECT_EQ(pages, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_TRUE(key_in_bar);
    ASSERT_GT(gate_started, 0);
    EXPECT_EQ(gate_open - gate_started, 22);
    EXPECT_EQ(key_after_gate, 1);
    EXPECT_EQ(lost, 0);
    EXPECT_EQ(pairs_stood_on, (std::vector<int>{6012, 6014, 6016}));
    EXPECT_EQ(parchment, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_GT(checkpoint_at, 0);
    // 11 after the restart behind the won fight.
    EXPECT_EQ(phases, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
    EXPECT_GE(reflected, 3);
    EXPECT_EQ(shot, 30);
    EXPECT_EQ(phase_at_picture, 6);
    EXPECT_EQ(bar_at_picture, 1);
    EXPECT_TRUE(diamond);
    EXPECT_TRUE(potion);
    EXPECT_TRUE(back_door);
    // The way back.
    EXPECT_EQ(lost_after_fight, 1);
    EXPECT_EQ(phase_after_restart, 11);
    EXPECT_TRUE(carried_after_restart);
    EXPECT_GE(potion_used_at_x, 0);
    EXPECT_LT(potion_used_at_x, 1120);
    EXPECT_EQ(east_rebuilt, 1);
    EXPECT_EQ(west_rebuilt, 1);
    EXPECT_EQ(pairs_back, (std::vector<int>{6016, 6014, 6012}));
    EXPECT_LT(x_on_lever_level, 545);  // on the lever level, walking west
    EXPECT_EQ(y_on_lever_level, 1290);
    EXPECT_EQ(energy_on_lever_level, energy_at_steps);  // the hazards beside the steps rested
    // Up to the start room and back east to the hall.
    EXPECT_GT(start_room_at, 19260);
    EXPECT_EQ(guard_b_pages, (std::vector<int>{1, 2, 3, 4, 5}));
    ASSERT_GT(passage_started, 0);
    EXPECT_EQ(passage_open - passage_started, 21);  // counts 1..22, the first in the frame it starts
    EXPECT_GT(checkpoint2_at, start_room_at);
    EXPECT_GT(flash_at_picture, 0);
    EXPECT_EQ(lost_after_fight, 1);
  }
  ExpectPictures(out, {"guard_a.png", "gate.png", "witch.png", "potion.png", "back.png", "checkpoint2.png"});
}

// From start 2 (tests/level3/scripts/start2.txt), in the stalker pair's
// room: east along the walkway to kind 18 (the high jump), back west onto the
// hill, up the ledges over the walkway a jump each to the ledge on row 61,
// kind 32 (the super weapon) taken west of X 1566, before the pair's chase
// latches; the pair shot down. Up the step (the normal jump again, the
// falling row drops), over its gap to the pier; the flyer trios from both
// sides shot from jumps; the three ferries one after another onto the upper
// storey and checkpoint 3, where the last flyers take the energy left: the
// restart is at checkpoint 3 with the pair still beaten. On through the hatch
// room and down the way past the fire bursts, unhurt, to the target room:
// the springboard's flyer trio shot from jumps, spot 1 and two steps of door
// 1 broken by standing shots, spots 2 and 3 by shots from jumps, past the
// fire cell between two of its bursts into the teleporter (sound 38, the
// 21-frame hold) and on to the realm's arrival, checkpoint 4. Up the realm's
// steps to checkpoint 5, over kind 20, the flyers from behind shot; the
// vampire beaten by 40 counted hits with a drop caught between his bombs,
// the walk back; on the way east the flyers and the traps take a life (the
// restart at the arrival keeps him beaten), and the home teleporter. At home:
// door 2 broken by standing shots, past the fire cells and the two traps to
// the runes (five pages), down the switch shaft: both switches shot from its
// ledges open the gate, and the fall through it hands over to the second
// part.
TEST_F(Part1Run, FromStartTwoTheHeroPlaysThroughTheUpperHouseAndTheRealmToTheSecondPart) {
  const std::vector<std::pair<int, std::string>> events = ScriptWithSnapshots("start2.txt", {{2060, "ledge.png"},
                                                                                             {5040, "checkpoint3.png"},
                                                                                             {5290, "restart.png"},
                                                                                             {7010, "target_room.png"},
                                                                                             {8450, "teleporter.png"},
                                                                                             {11000, "fight.png"},
                                                                                             {14266, "home.png"},
                                                                                             {16420, "part2.png"}});
  const fs::path out = RunFolder("start2");
  {
    int high_jump_x = -1, ledge_x = -1, weapon_x = -1, latch_at_weapon = -1, lives = -1;
    int pair_dead_at = -1, hits = 0, latch = 0, jump_on_pier = 0, falling_row = 0;
    int checkpoint3_at = -1, checkpoint3_x = 0, lost_before = 0, lost_after = 0;
    int restart_x = 0, restart_y = 0, pair_after_restart = 0;
    int energy_at_edge = 0, energy_below = -1, below_x = 0, below_y = 0;
    std::vector<int> ferries;
    int trio_gone_at = -1, lost_in_target_room = 0, hold_frames = 0, realm_at = -1, realm_x = 0, realm_y = 0;
    std::vector<int> door1_steps, broken;  // spots in the order they broke: 1, 2, 3
    int checkpoint4_at = -1, door1_var = -1, checkpoint5_at = -1, lost_before_beaten = 0, lost_after_beaten = 0;
    int restart_checkpoint = 0;
    VampireFight fight;
    WayIntoPartTwo way;
    int lost_after_home = 0;
    Play(2, events, 16430, out, [&](std::uint64_t n) {
      if (fight.home_at >= 0) way.Watch(int(n));
      if (n > 8500) fight.Watch();
      if (checkpoint5_at < 0 && Level3Checkpoint == 5) checkpoint5_at = int(n);
      if (n > 7000 && trio_gone_at < 0) {
        bool any = false;
        for (int k = 6356; k <= 6361; ++k) any = any || FindSprite(k) >= 0;
        if (!any) trio_gone_at = int(n);
      }
      NoteStep(door1_steps, S(kDoorAStep));
      NoteSpotsBroken(broken);
      if (VampireRealm == 0 && StartDelay >= 0 && StartDelay <= 20) {
        ++hold_frames;  // set off by the touch with sound 38
        door1_var = V(kTargetDoorAVar);
      }
      // The teleport starts the frame count again.
      if (realm_at < 0 && VampireRealm == 1 && FrameCounter < 20) {
        realm_at = int(n);
        realm_x = EdgeXAbsPos;
        realm_y = EdgeYAbsPos;
      }
      if (checkpoint4_at < 0 && Level3Checkpoint == 4) checkpoint4_at = int(n);
      if (high_jump_x < 0 && JumpProfileLength == 38) high_jump_x = EdgeXAbsPos;
      if (ledge_x < 0 && EdgeYAbsPos == 850 && HeroOnGround == 1) ledge_x = EdgeXAbsPos;
      if (weapon_x < 0 && S(kStalkerFight) == 1) {
        weapon_x = EdgeXAbsPos;
        latch_at_weapon = S(kStalkerChaseLatch);
      }
      if (pair_dead_at < 0 && S(kStalkersGone) == 1) {
        pair_dead_at = int(n);
        hits = S(kStalkerHits);
      }
      latch = std::max(latch, S(kStalkerChaseLatch));
      // On the pier, east of the falling row's gap.
      if (jump_on_pier == 0 && EdgeYAbsPos == 834 && HeroOnGround == 1 && EdgeXAbsPos > 1560 && EdgeXAbsPos < 1600) {
        jump_on_pier = JumpProfileLength;
        falling_row = S(kClimbRowTrigger);
      }
      NoteFerriesStoodOn(ferries);
      if (checkpoint3_at < 0 && Level3Checkpoint == 3) {
        checkpoint3_at = int(n);
        checkpoint3_x = EdgeXAbsPos;
      }
      if (lives >= 0 && Lives < lives) {
        if (checkpoint3_at < 0) ++lost_before;
        else if (n <= 7020) ++lost_after;
        if (n > 7000 && n <= 8500) ++lost_in_target_room;
        if (n > 8500 && fight.beaten_at < 0) ++lost_before_beaten;
        if (fight.home_at >= 0) ++lost_after_home;
        if (n > 8500 && fight.beaten_at >= 0) {
          ++lost_after_beaten;
          restart_checkpoint = Level3Checkpoint;
        }
      }
      lives = Lives;
      if (n == 5280) {
        restart_x = EdgeXAbsPos;
        restart_y = EdgeYAbsPos;
        pair_after_restart = S(kStalkersGone);
      }
      if (n == 6560) energy_at_edge = Energy;  // at the upper storey's east end
      if (n == 7005) {
        energy_below = Energy;
        below_x = EdgeXAbsPos;
        below_y = EdgeYAbsPos;
      }
    });
    EXPECT_GE(high_jump_x, 1500);  // kind 18 at x 1600 on the walkway
    EXPECT_GT(ledge_x, 0);
    EXPECT_LT(ledge_x, 1566);
    ASSERT_GT(weapon_x, 0);
    EXPECT_LT(weapon_x, 1525);  // short of the step, where the falling row starts
    EXPECT_EQ(latch_at_weapon, 0);
    ASSERT_GT(pair_dead_at, 0);
    EXPECT_EQ(hits, 5);
    EXPECT_EQ(latch, 0);          // the chase never latched
    EXPECT_EQ(jump_on_pier, 24);  // the step took the high jump
    EXPECT_NE(falling_row, 0);    // the falling row dropped
    EXPECT_EQ(ferries, (std::vector<int>{6018, 6019, 6086}));
    ASSERT_GT(checkpoint3_at, 0);
    EXPECT_GE(checkpoint3_x, 1900);
    EXPECT_EQ(lost_before, 0);
    EXPECT_EQ(lost_after, 1);
    EXPECT_EQ(restart_x, 1937);
    EXPECT_EQ(restart_y, 834);
    EXPECT_EQ(pair_after_restart, 1);
    // Down the way past the fire bursts to row 78 in the target room.
    EXPECT_EQ(below_y, 1122);
    EXPECT_GE(below_x, 2450);
    EXPECT_GT(energy_at_edge, 0);
    EXPECT_EQ(energy_below, energy_at_edge);
    // The target room.
    EXPECT_GT(trio_gone_at, 7000);
    EXPECT_LT(trio_gone_at, 7300);
    EXPECT_EQ(lost_in_target_room, 0);
    EXPECT_EQ(broken, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(door1_steps, (std::vector<int>{1, 2}));
    EXPECT_EQ(door1_var, 2);
    EXPECT_GE(hold_frames, 21);  // 21 frames held (two retraces each are seen)
    // The realm's arrival.
    ASSERT_GT(realm_at, 0);
    EXPECT_EQ(realm_x, 2464);
    EXPECT_EQ(realm_y, 834);
    EXPECT_GT(checkpoint4_at, realm_at);
    // The realm: the climb, the fight and home.
    EXPECT_GT(checkpoint5_at, checkpoint4_at);
    EXPECT_EQ(lost_before_beaten, 0);
    fight.ExpectBeatenAndHome();
    EXPECT_EQ(lost_after_beaten, 1);
    EXPECT_EQ(restart_checkpoint, 4);
    EXPECT_EQ(fight.lives_home, fight.lives_before - 1);
    // Door 2, the runes, the switches and the way down to the second part.
    EXPECT_EQ(way.door2_steps, (std::vector<int>{1, 2}));
    EXPECT_EQ(way.door2_var, 2);
    EXPECT_EQ(way.rune_pages, (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(way.runes_var, 1);
    ASSERT_GT(way.switch1_at, 0);
    EXPECT_GT(way.switch2_at, way.switch1_at);
    ASSERT_GT(way.part2_at, way.switch2_at);
    EXPECT_GE(way.part2_x, 2850);
    EXPECT_GE(way.part2_y, 1340);
    EXPECT_EQ(lost_after_home, 0);
  }
  ExpectPictures(out, {"ledge.png", "checkpoint3.png", "restart.png", "target_room.png", "teleporter.png", "fight.png",
                       "home.png", "part2.png"});
}

// Start 1 lies behind the gate, west of checkpoint 1. The hero walks east
// past the rising creatures, takes the parchment (fire turns its pages) and
// touches checkpoint 1; walking back west the creatures take his last energy
// (a restart at the checkpoint); the second walk west ends on a falling
// row's hole: 21 frames of the fall, the life lost on the 22nd with energy
// left, and the restart at checkpoint 1 again.
TEST_F(Part1Run, FromStartOneAFallingRowCostsTheLifeAndTheRestartIsAtCheckpointOne) {
  std::vector<std::pair<int, std::string>> events = {{60, "key down right"},
                                                     {496, "key up right"},
                                                     {520, "key down left"},
                                                     {1500, "key up left"},
                                                     {1630, "snapshot restart.png"}};
  for (int r = 330; r <= 440; r += 12) {
    events.push_back({r, "key down lctrl"});
    events.push_back({r + 3, "key up lctrl"});
  }
  std::sort(events.begin(), events.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  const fs::path out = RunFolder("start1");
  {
    int checkpoint_at = 0, lives = -1, falls_at_loss = -1, energy_at_loss = 0, fall = 0, energy = 0;
    int losses = 0, last_x = 0, last_y = 0, last_checkpoint = 0;
    Play(1, events, 1640, out, [&](std::uint64_t n) {
      if (checkpoint_at == 0 && Level3Checkpoint == 1) checkpoint_at = int(n);
      if (lives >= 0 && Lives == lives - 1) {
        losses += 1;
        falls_at_loss = fall;
        energy_at_loss = energy;
        fall = 0;
      }
      lives = Lives;
      if (S(kLevel3FallSlot) > fall) {
        fall = S(kLevel3FallSlot);  // the fall's longest count since the last loss
        energy = Energy;
      }
      last_x = EdgeXAbsPos;
      last_y = EdgeYAbsPos;
      last_checkpoint = Level3Checkpoint;
    });
    EXPECT_GT(checkpoint_at, 0);
    EXPECT_LT(checkpoint_at, 520);
    EXPECT_EQ(losses, 2);
    EXPECT_EQ(falls_at_loss, 22);  // the last loss: the 22nd fall frame
    EXPECT_GT(energy_at_loss, 0);
    EXPECT_EQ(last_checkpoint, 1);
    EXPECT_EQ(last_x, 1700);
    EXPECT_EQ(last_y, 1378);
  }
  ExpectPictures(out, {"restart.png"});
}

}  // namespace
}  // namespace level3test
