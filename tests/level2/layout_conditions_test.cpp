// Level 2: each state under which the level lays out an extra or opens a
// door (a key carried, a monster beaten, an extra already taken or laid),
// probed with the state met and not met. The part's own script runs at a
// view inside the place, and the row looks at what the player would see
// there: the extra lying in the level or the door's cells moved.
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "level2_fixture.h"
#include "levels/common/slots.h"
#include "levels_common/condition_row.h"

namespace level2test {
namespace {

using conditiontest::CarryIf;
using conditiontest::CellsChange;
using conditiontest::ConditionProbe;
using conditiontest::ExtraLies;
using conditiontest::Level;
using conditiontest::SeenOnlyWith;
using Row = conditiontest::ConditionRow;

// A 32 x 32 sprite of the key at (x, y), as the level's monsters are.
void Monster(int key, int x, int y) { CreateSprite(ImageSlots[1], nullptr, key, 32, 32, x, y, 1); }

// A flying hero shot whose sprite stands at (x, y).
void ShotAt(int x, int y) {
  const int s = AppendSprite(ImageSlots[1], nullptr, NextShotKey++, 8, 5, x, y, 1, kSize8x5);
  HeroShot& h = AppendHeroShot();
  h = HeroShot{};
  h.active = 1;
  h.sprite = s;
}

// A wave's first four flyers shot down (a flyer's state slot follows its hit
// slot): all four, or all but the fourth.
void FirstFourDown(std::initializer_list<Slot> hits, bool all) {
  int f = 0;
  for (Slot h : hits) S(h + 1) = (all || f++ < 3) ? -2 : 0;
}

// The part-2 frame as the route runs it past its first turn, with no
// helicopter upkeep.
void RouteOfPart2() {
  Level2FirstCallFlag = 1;
  BonusCountState = 1;
  V(kPickHeliMode) = 1;
  S(kHelisAway) = 1;
  Level2RouteStage = 4;
}

// An extra pops out of a helicopter once its hits pass a count: met one hit
// past the count, not met at it.
Row PopOut(const Level& level, std::string name, Slot hits, int above, int kind, int source, int x) {
  return SeenOnlyWith(
      level, std::move(name), {2, x, 242}, 1,
      [=](bool met) {
        RouteOfPart2();
        S(kPart2Extras) = -1;  // the extras laid at the hoppers
        Monster(source, x + 100, 300);
        S(hits) = met ? above + 1 : above;
      },
      ExtraLies(kind));
}

// The level's probes, and those whose frame is that in place of the
// part's script.
std::vector<Row> Rows(const Level& level, const std::function<Level(std::function<void()>)>& with_frame) {
  return {
      // ---- part 1 ----
      SeenOnlyWith(
          level, "start_area_extras_laid_once", {1, 200, 240}, 1, [](bool met) { S(kExtrasLaidStart) = met ? 0 : 1; },
          ExtraLies(5)),
      SeenOnlyWith(
          level, "key_door_with_extra_15", {1, 1200, 197}, 8, [](bool met) { CarryIf(met, 15); },
          CellsChange(141, 17, 20)),
      SeenOnlyWith(
          level, "exit_door_with_extra_16", {1, 1560, 710}, 8, [](bool met) { CarryIf(met, 16); },
          CellsChange(183, 51, 54)),
      SeenOnlyWith(
          level, "extra_16_once_the_gunner_is_beaten", {1, 1700, 500}, 1,
          [](bool met) {
            V(kPickGunners) = 1;
            S(kGunnerA) = met ? 999 : 0;
          },
          ExtraLies(16)),
      SeenOnlyWith(
          level, "extra_16_once_both_gunners_are_beaten", {1, 1700, 500}, 1,
          [](bool met) {
            V(kPickGunners) = 0;
            S(kGunnerA) = 999;
            S(kGunnerB) = met ? 999 : 0;
          },
          ExtraLies(16)),
      // The bonus sprite, once shot free, falls and leaves an extra life.
      SeenOnlyWith(
          level, "bonus_life_once_the_bonus_sprite_is_free", {1, 200, 240}, 2,
          [](bool met) {
            S(kExtrasLaidStart) = 1;
            CreateSprite(ImageSlots[1], nullptr, 5212, 16, 16, 300, 318, 0);
            S(kBonusSprite) = met ? 213 : 0;
          },
          ExtraLies(26)),
      // The crate, carried up on the lift, turns into extra 15.
      SeenOnlyWith(
          level, "extra_15_once_the_crate_has_ridden_the_lift", {1, 1200, 197}, 10,
          [](bool met) {
            Monster(5034, 1240, 300);
            S(kCrateRiding) = met ? 9 : 0;
          },
          ExtraLies(15)),
      SeenOnlyWith(
          level, "lower_lift_extras_once_the_crates_are_made", {1, 1300, 300}, 1,
          [](bool met) { S(kCrateStage) = met ? 1 : 0; }, ExtraLies(6)),
      SeenOnlyWith(
          level, "lower_lift_collectible_until_taken", {1, 1300, 300}, 1,
          [](bool met) {
            S(kCrateStage) = 1;
            S(kCollectibleFirst) = met ? 0 : -1;
          },
          ExtraLies(55)),
      SeenOnlyWith(
          level, "gunners_collectible_until_taken", {1, 1700, 500}, 1,
          [](bool met) { S(kCollectibleFirst + 1) = met ? 0 : -1; }, ExtraLies(64)),
      SeenOnlyWith(
          level, "middle_weapon_7_until_taken", {1, 1100, 750}, 1, [](bool met) { S(kMiddleKind7Taken) = met ? 0 : 1; },
          ExtraLies(7)),
      SeenOnlyWith(
          level, "middle_weapon_2_until_taken", {1, 1100, 750}, 1, [](bool met) { S(kMiddleKind2Taken) = met ? 0 : 1; },
          ExtraLies(2)),
      // The ledge's first crawler gives its extra to the first hit on it.
      SeenOnlyWith(
          with_frame([] { Level2ShotHitSprite(0, 0); }), "ledge_crawler_extra_once", {1, 500, 1270}, 1,
          [](bool met) {
            Monster(5312, 600, 1300);
            ShotAt(602, 1304);
            S(kLedgeExtraHopFirst) = met ? 0 : 1;
          },
          ExtraLies(4)),
      SeenOnlyWith(
          level, "ledge_rapid_fire_until_taken", {1, 500, 1270}, 1,
          [](bool met) { S(kRapidFireKind66Taken) = met ? 0 : -1; }, ExtraLies(66)),
      SeenOnlyWith(
          level, "shaft_foot_collectible_until_taken", {1, 500, 1500}, 1,
          [](bool met) { S(kCollectibleFirst + 2) = met ? 0 : -1; }, ExtraLies(59)),
      SeenOnlyWith(
          level, "lower_rapid_fire_until_taken", {1, 1000, 1500}, 1,
          [](bool met) { S(kRapidFireKind67Taken) = met ? 0 : -1; }, ExtraLies(67)),
      SeenOnlyWith(
          level, "lower_collectible_until_taken", {1, 1600, 1500}, 1,
          [](bool met) { S(kCollectibleFirst + 3) = met ? 0 : -1; }, ExtraLies(60)),
      SeenOnlyWith(
          level, "shaft_foot_extras_laid_once", {1, 600, 1500}, 1, [](bool met) { S(kExtrasLaidShaft) = met ? 0 : 1; },
          ExtraLies(0)),
      // A wave's fifth flyer, shot down, drops the wave's extra once the
      // first four are down.
      SeenOnlyWith(
          level, "up_flyers_extra_once_the_first_four_are_down", {1, 500, 1500}, 1,
          [](bool met) {
            S(kFlyersUp) = 1000;
            S(kWaveUpHits5) = 3;
            Monster(5332, 600, 1500);
            FirstFourDown({kWaveUpHits1, kWaveUpHits2, kWaveUpHits3, kWaveUpHits4}, met);
          },
          ExtraLies(38)),
      SeenOnlyWith(
          level, "sine_flyers_extra_once_the_first_four_are_down", {1, 1300, 1500}, 1,
          [](bool met) {
            S(kSineFlyers) = 1000;
            S(kWaveSineHits5) = 3;
            Monster(5347, 1400, 1500);
            FirstFourDown({kWaveSineHits1, kWaveSineHits2, kWaveSineHits3, kWaveSineHits4}, met);
          },
          ExtraLies(21)),
      SeenOnlyWith(
          level, "low_flyers_extra_once_the_first_four_are_down", {1, 1800, 1500}, 1,
          [](bool met) {
            S(kFlyersLow) = 1000;
            S(kWaveLowHits5) = 3;
            Monster(5293, 1900, 1500);
            FirstFourDown({kWaveLowHits1, kWaveLowHits2, kWaveLowHits3, kWaveLowHits4}, met);
          },
          ExtraLies(4)),
      // ---- part 2 ----
      SeenOnlyWith(
          level, "part2_extras_laid_once", {2, 1750, 242}, 1,
          [](bool met) {
            RouteOfPart2();
            S(kPart2Extras) = met ? 0 : -1;
          },
          ExtraLies(20)),
      SeenOnlyWith(
          level, "part2_collectible_63_until_taken", {2, 1150, 242}, 1,
          [](bool met) {
            RouteOfPart2();
            S(kCollectibleKind63Taken) = met ? 0 : -1;
          },
          ExtraLies(63)),
      SeenOnlyWith(
          level, "part2_collectible_65_until_taken", {2, 2000, 500}, 1,
          [](bool met) {
            RouteOfPart2();
            S(kCollectibleKind65Taken) = met ? 0 : -1;
          },
          ExtraLies(65)),
      // The last floor walker, shot three times, drops its extra once the
      // four others are gone.
      SeenOnlyWith(
          level, "walkers_extra_once_the_four_others_are_gone", {2, 2300, 700}, 1,
          [](bool met) {
            RouteOfPart2();
            Level2RouteStage = 6;
            V(kPickPart2Walkers) = 1;
            S(kPart2Walkers) = 401;
            S(kWalkerEHits) = 3;
            Monster(5293, 2500, 828);
            for (Slot state : {kWalkerAState, kWalkerBState, kWalkerCState}) S(state) = -2;
            S(kWalkerDState) = met ? -2 : 0;
          },
          ExtraLies(4)),
      // What each helicopter gives up as its hits pass their counts.
      PopOut(level, "heli_a_extra_4_after_3_hits", kHeliAHits, 3, 4, 5511, 900),
      PopOut(level, "heli_a_extra_0_after_6_hits", kHeliAHits, 6, 0, 5511, 900),
      PopOut(level, "heli_a_extra_61_after_9_hits", kHeliAHits, 9, 61, 5511, 900),
      PopOut(level, "heli_a_extra_12_after_16_hits", kHeliAHits, 16, 12, 5511, 900),
      PopOut(level, "heli_b_extra_6_after_3_hits", kHeliBHits, 3, 6, 5514, 900),
      PopOut(level, "heli_b_extra_1_after_6_hits", kHeliBHits, 6, 1, 5514, 900),
      PopOut(level, "heli_b_extra_7_after_10_hits", kHeliBHits, 10, 7, 5514, 900),
      PopOut(level, "heli_b_extra_13_after_15_hits", kHeliBHits, 15, 13, 5514, 900),
      PopOut(level, "heli_c_extra_4_after_3_hits", kHeliCHits, 3, 4, 5610, 2750),
      PopOut(level, "heli_c_extra_0_after_7_hits", kHeliCHits, 7, 0, 5610, 2750),
      PopOut(level, "heli_c_extra_5_after_10_hits", kHeliCHits, 10, 5, 5610, 2750),
      PopOut(level, "heli_c_extra_12_after_15_hits", kHeliCHits, 15, 12, 5610, 2750),
      PopOut(level, "heli_d_extra_6_after_5_hits", kHeliDHits, 5, 6, 5613, 2750),
      PopOut(level, "heli_d_extra_1_after_8_hits", kHeliDHits, 8, 1, 5613, 2750),
      PopOut(level, "heli_d_extra_62_after_10_hits", kHeliDHits, 10, 62, 5613, 2750),
      PopOut(level, "heli_d_extra_13_after_16_hits", kHeliDHits, 16, 13, 5613, 2750),
  };
}

class LayoutConditions : public Level2, public ::testing::WithParamInterface<ConditionProbe> {
 public:
  // A probe begins with the part's start, the hero on foot; each frame holds
  // the view at the place and ends as the frame's drawing ends it.
  static std::vector<Row> Table() {
    auto with_frame = [](std::function<void()> frame) {
      return Level{[](const conditiontest::Place& at) { HeroOnFootAtALevelStart(at.part, 10000); },
                   [frame](const conditiontest::Place& at) {
                     HeroAt(at.x, at.y);
                     if (frame) frame();
                     else if (at.part == 1) Level2Part1();
                     else Level2Part2();
                     ClearBlockQueue();
                   }};
    };
    return Rows(with_frame(nullptr), with_frame);
  }
};

TEST_P(LayoutConditions, WhatThePlayerSeesFollowsTheCondition) { conditiontest::ProbeCondition(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Level2, LayoutConditions,
                         ::testing::Combine(::testing::ValuesIn(LayoutConditions::Table()), ::testing::Bool()),
                         conditiontest::ConditionProbeName);

}  // namespace
}  // namespace level2test
