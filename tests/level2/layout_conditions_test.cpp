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

namespace level2test {
namespace {

// What the player sees in the place.
struct Sight {
  enum What {
    kExtra,  // an extra of kind a lies in the level
    kCells,  // a cell of column a, rows b..c, has changed
  } what;
  int a, b = 0, c = 0;
};

struct Row {
  std::string name;
  int part;
  int x, y;                                 // the view of every frame
  std::function<void()> given;              // the rest of the place's state (empty: none)
  std::function<void(bool met)> condition;  // the state under test, met or not
  int frames;
  Sight sight;
  std::function<void()> frame = {};  // empty: the part's script
};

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

void Carry(bool met, int kind) {
  if (met) StoreExtra(kind);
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
Row PopOut(std::string name, Slot hits, int above, int kind, int source, int x) {
  return {std::move(name),
          2,
          x,
          242,
          [source, x] {
            RouteOfPart2();
            S(kPart2Extras) = -1;  // the extras laid at the hoppers
            Monster(source, x + 100, 300);
          },
          [hits, above](bool met) { S(hits) = met ? above + 1 : above; },
          1,
          {Sight::kExtra, kind}};
}

std::vector<Row> Rows() {
  return {
      // ---- part 1 ----
      {"StartAreaExtrasLaidOnce",
       1,
       200,
       240,
       {},
       [](bool met) { S(kExtrasLaidStart) = met ? 0 : 1; },
       1,
       {Sight::kExtra, 5}},
      {"KeyDoorWithExtra15", 1, 1200, 197, {}, [](bool met) { Carry(met, 15); }, 8, {Sight::kCells, 141, 17, 20}},
      {"ExitDoorWithExtra16", 1, 1560, 710, {}, [](bool met) { Carry(met, 16); }, 8, {Sight::kCells, 183, 51, 54}},
      {"Extra16OnceTheGunnerIsBeaten",
       1,
       1700,
       500,
       [] { V(kPickGunners) = 1; },
       [](bool met) { S(kGunnerA) = met ? 999 : 0; },
       1,
       {Sight::kExtra, 16}},
      {"Extra16OnceBothGunnersAreBeaten",
       1,
       1700,
       500,
       [] {
         V(kPickGunners) = 0;
         S(kGunnerA) = 999;
       },
       [](bool met) { S(kGunnerB) = met ? 999 : 0; },
       1,
       {Sight::kExtra, 16}},
      // The bonus sprite, once shot free, falls and leaves an extra life.
      {"BonusLifeOnceTheBonusSpriteIsFree",
       1,
       200,
       240,
       [] {
         S(kExtrasLaidStart) = 1;
         CreateSprite(ImageSlots[1], nullptr, 5212, 16, 16, 300, 318, 0);
       },
       [](bool met) { S(kBonusSprite) = met ? 213 : 0; },
       2,
       {Sight::kExtra, 26}},
      // The crate, carried up on the lift, turns into extra 15.
      {"Extra15OnceTheCrateHasRiddenTheLift",
       1,
       1200,
       197,
       [] { Monster(5034, 1240, 300); },
       [](bool met) { S(kCrateRiding) = met ? 9 : 0; },
       10,
       {Sight::kExtra, 15}},
      {"LowerLiftExtrasOnceTheCratesAreMade",
       1,
       1300,
       300,
       {},
       [](bool met) { S(kCrateStage) = met ? 1 : 0; },
       1,
       {Sight::kExtra, 6}},
      {"LowerLiftCollectibleUntilTaken",
       1,
       1300,
       300,
       [] { S(kCrateStage) = 1; },
       [](bool met) { S(kCollectibleFirst) = met ? 0 : -1; },
       1,
       {Sight::kExtra, 55}},
      {"GunnersCollectibleUntilTaken",
       1,
       1700,
       500,
       {},
       [](bool met) { S(kCollectibleFirst + 1) = met ? 0 : -1; },
       1,
       {Sight::kExtra, 64}},
      {"MiddleWeapon7UntilTaken",
       1,
       1100,
       750,
       {},
       [](bool met) { S(kMiddleKind7Taken) = met ? 0 : 1; },
       1,
       {Sight::kExtra, 7}},
      {"MiddleWeapon2UntilTaken",
       1,
       1100,
       750,
       {},
       [](bool met) { S(kMiddleKind2Taken) = met ? 0 : 1; },
       1,
       {Sight::kExtra, 2}},
      // The ledge's first crawler gives its extra to the first hit on it.
      {"LedgeCrawlerExtraOnce",
       1,
       500,
       1270,
       [] {
         Monster(5312, 600, 1300);
         ShotAt(602, 1304);
       },
       [](bool met) { S(kLedgeExtraHopFirst) = met ? 0 : 1; },
       1,
       {Sight::kExtra, 4},
       [] { Level2ShotHitSprite(0, 0); }},
      {"LedgeRapidFireUntilTaken",
       1,
       500,
       1270,
       {},
       [](bool met) { S(kRapidFireKind66Taken) = met ? 0 : -1; },
       1,
       {Sight::kExtra, 66}},
      {"ShaftFootCollectibleUntilTaken",
       1,
       500,
       1500,
       {},
       [](bool met) { S(kCollectibleFirst + 2) = met ? 0 : -1; },
       1,
       {Sight::kExtra, 59}},
      {"LowerRapidFireUntilTaken",
       1,
       1000,
       1500,
       {},
       [](bool met) { S(kRapidFireKind67Taken) = met ? 0 : -1; },
       1,
       {Sight::kExtra, 67}},
      {"LowerCollectibleUntilTaken",
       1,
       1600,
       1500,
       {},
       [](bool met) { S(kCollectibleFirst + 3) = met ? 0 : -1; },
       1,
       {Sight::kExtra, 60}},
      {"ShaftFootExtrasLaidOnce",
       1,
       600,
       1500,
       {},
       [](bool met) { S(kExtrasLaidShaft) = met ? 0 : 1; },
       1,
       {Sight::kExtra, 0}},
      // A wave's fifth flyer, shot down, drops the wave's extra once the
      // first four are down.
      {"UpFlyersExtraOnceTheFirstFourAreDown",
       1,
       500,
       1500,
       [] {
         S(kFlyersUp) = 1000;
         S(kWaveUpHits5) = 3;
         Monster(5332, 600, 1500);
       },
       [](bool met) {
         FirstFourDown({kWaveUpHits1, kWaveUpHits2, kWaveUpHits3, kWaveUpHits4}, met);
       },
       1,
       {Sight::kExtra, 38}},
      {"SineFlyersExtraOnceTheFirstFourAreDown",
       1,
       1300,
       1500,
       [] {
         S(kSineFlyers) = 1000;
         S(kWaveSineHits5) = 3;
         Monster(5347, 1400, 1500);
       },
       [](bool met) {
         FirstFourDown({kWaveSineHits1, kWaveSineHits2, kWaveSineHits3, kWaveSineHits4}, met);
       },
       1,
       {Sight::kExtra, 21}},
      {"LowFlyersExtraOnceTheFirstFourAreDown",
       1,
       1800,
       1500,
       [] {
         S(kFlyersLow) = 1000;
         S(kWaveLowHits5) = 3;
         Monster(5293, 1900, 1500);
       },
       [](bool met) {
         FirstFourDown({kWaveLowHits1, kWaveLowHits2, kWaveLowHits3, kWaveLowHits4}, met);
       },
       1,
       {Sight::kExtra, 4}},
      // ---- part 2 ----
      {"Part2ExtrasLaidOnce",
       2,
       1750,
       242,
       RouteOfPart2,
       [](bool met) { S(kPart2Extras) = met ? 0 : -1; },
       1,
       {Sight::kExtra, 20}},
      {"Part2Collectible63UntilTaken",
       2,
       1150,
       242,
       RouteOfPart2,
       [](bool met) { S(kCollectibleKind63Taken) = met ? 0 : -1; },
       1,
       {Sight::kExtra, 63}},
      {"Part2Collectible65UntilTaken",
       2,
       2000,
       500,
       RouteOfPart2,
       [](bool met) { S(kCollectibleKind65Taken) = met ? 0 : -1; },
       1,
       {Sight::kExtra, 65}},
      // The last floor walker, shot three times, drops its extra once the
      // four others are gone.
      {"WalkersExtraOnceTheFourOthersAreGone",
       2,
       2300,
       700,
       [] {
         RouteOfPart2();
         Level2RouteStage = 6;
         V(kPickPart2Walkers) = 1;
         S(kPart2Walkers) = 401;
         S(kWalkerEHits) = 3;
         Monster(5293, 2500, 828);
       },
       [](bool met) {
         for (Slot state : {kWalkerAState, kWalkerBState, kWalkerCState}) S(state) = -2;
         S(kWalkerDState) = met ? -2 : 0;
       },
       1,
       {Sight::kExtra, 4}},
      // What each helicopter gives up as its hits pass their counts.
      PopOut("HeliAExtra4After3Hits", kHeliAHits, 3, 4, 5511, 900),
      PopOut("HeliAExtra0After6Hits", kHeliAHits, 6, 0, 5511, 900),
      PopOut("HeliAExtra61After9Hits", kHeliAHits, 9, 61, 5511, 900),
      PopOut("HeliAExtra12After16Hits", kHeliAHits, 16, 12, 5511, 900),
      PopOut("HeliBExtra6After3Hits", kHeliBHits, 3, 6, 5514, 900),
      PopOut("HeliBExtra1After6Hits", kHeliBHits, 6, 1, 5514, 900),
      PopOut("HeliBExtra7After10Hits", kHeliBHits, 10, 7, 5514, 900),
      PopOut("HeliBExtra13After15Hits", kHeliBHits, 15, 13, 5514, 900),
      PopOut("HeliCExtra4After3Hits", kHeliCHits, 3, 4, 5610, 2750),
      PopOut("HeliCExtra0After7Hits", kHeliCHits, 7, 0, 5610, 2750),
      PopOut("HeliCExtra5After10Hits", kHeliCHits, 10, 5, 5610, 2750),
      PopOut("HeliCExtra12After15Hits", kHeliCHits, 15, 12, 5610, 2750),
      PopOut("HeliDExtra6After5Hits", kHeliDHits, 5, 6, 5613, 2750),
      PopOut("HeliDExtra1After8Hits", kHeliDHits, 8, 1, 5613, 2750),
      PopOut("HeliDExtra62After10Hits", kHeliDHits, 10, 62, 5613, 2750),
      PopOut("HeliDExtra13After16Hits", kHeliDHits, 16, 13, 5613, 2750),
  };
}

struct Probe {
  Row row;
  bool met;
};
void PrintTo(const Probe& p, std::ostream* os) { *os << p.row.name << (p.met ? ", met" : ", not met"); }

std::vector<Probe> Probes() {
  std::vector<Probe> probes;
  for (const Row& r : Rows()) {
    probes.push_back({r, true});
    probes.push_back({r, false});
  }
  return probes;
}

class LayoutConditions : public Level2, public ::testing::WithParamInterface<Probe> {
 protected:
  // The row's frames at its view, each ended as the frame's drawing ends it;
  // true when the player sees the row's sight at the end.
  static bool Run(const Probe& p) {
    const Row& r = p.row;
    HeroOnFootAtALevelStart(r.part, 10000);
    if (r.given) r.given();
    r.condition(p.met);
    std::vector<std::pair<int, int>> before;
    if (r.sight.what == Sight::kCells)
      for (int row = r.sight.b; row <= r.sight.c; ++row) before.push_back(Cell(r.sight.a, row));
    for (int f = 0; f < r.frames; ++f) {
      HeroAt(r.x, r.y);
      if (r.frame) r.frame();
      else if (r.part == 1) Level2Part1();
      else Level2Part2();
      ClearBlockQueue();
    }
    if (r.sight.what == Sight::kExtra) return FindPlacedExtra(r.sight.a) >= 0;
    for (int row = r.sight.b; row <= r.sight.c; ++row)
      if (Cell(r.sight.a, row) != before[std::size_t(row - r.sight.b)]) return true;
    return false;
  }
};

TEST_P(LayoutConditions, TheExtraOrDoorIsThereOnlyWhenItsStateHolds) { EXPECT_EQ(Run(GetParam()), GetParam().met); }

INSTANTIATE_TEST_SUITE_P(Level2, LayoutConditions, ::testing::ValuesIn(Probes()),
                         [](const ::testing::TestParamInfo<Probe>& info) {
                           return info.param.row.name + (info.param.met ? "_Met" : "_NotMet");
                         });

}  // namespace
}  // namespace level2test
