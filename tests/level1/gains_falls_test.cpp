// What the hero gains from each extra of level 1 (energy, score, a life, a
// weapon, rapid fire, a jump, protection, or the extra carried) and where,
// and how long he may fall in the boss room. An extra is laid at the hero's
// pick-up point and one frame of the extras runs, so the level's own take
// hook decides (levels_common/extra_gain.h); a fall runs the part's own
// frames until the life is lost. The pit of part 1 has no row here: its 22 frames and its edges are
// held by the part-1 script's and the energy-cost tests.
#include <functional>

#include "engine/energy_score.h"
#include "engine/extras.h"
#include "engine/shots.h"
#include "engine/sprites.h"
#include "level1_fixture.h"
#include "levels/common/slots.h"
#include "levels_common/extra_gain.h"
#include "platform/loaders.h"

namespace level1test {
namespace {

void View(int x, int y) {
  EdgeXAbsPos = x;
  EdgeYAbsPos = y;
}

// ---- the extras ----

using levelstest::Box;
using levelstest::ExtraRow;
using levelstest::Gain;
using levelstest::kAnywhere;
using levelstest::kOpen;
using levelstest::Points;
using levelstest::Rows;
using levelstest::Weapon;

std::function<void()> Set(Slot slot, int value) {
  return [=] { S(slot) = value; };
}
std::function<void()> SpellOver() { return Set(kSecondDwarfSpell, -1); }
std::function<void()> FightState(int state) {
  return [=] { Level1BossState = state; };
}
void NoState() {}

// Each take starts from empty sprite, extra and inventory tables, cleared
// slots, the fight not begun, and room below the energy and lives limits.
void Fresh(int part, int x, int y) {
  SpriteCount = PlacedExtraCount = HeroShotCount = InventoryCount = PendingRemovals = 0;
  for (int i = 0; i < kScriptSlotCount; ++i) ScriptSlots[i] = 0;
  Level1BossState = 0;
  LEVELPART = part;
  View(x, y);
  MaxEnergy = 1000000;
  Energy = 1000;
  Lives = 3;
}

TEST_F(Level1ObjectTest, EachExtraGivesItsEnergyScoreOrLifeOnlyWhereItsPlaceHolds) {
  const Box kBox1{kOpen, 999, 2391, kOpen};       // the protection and the hidden extra
  const Box kSwitchLift{1800, 1900, 2200, 2500};  // box 2
  const Box kTrial{1570, 1770, 1980, 2080};       // box 3
  const Box kUpper{1201, kOpen, kOpen, 459};      // box 4
  const Box kGallery{kOpen, 699, kOpen, 679};     // box 5
  const Box kBee{kOpen, 999, 701, 999};           // box 6
  const Box kLast = Rows(2401, kOpen);            // box 7
  const Gain kRapidFire{.score = 150, .rapid = 1};
  const Gain kKey = Points(200, 1);
  const Gain kEnergy{.score = 150, .energy = 6000};
  const Gain kLife{.energy = 150, .lives = 1};
  // The protection of the hero lasts 1200 frames.
  const Gain kProtection{.energy = 150, .protection = 1200};
  // The long jump rises 23 steps fast and 4 slow, the extra-long 23 and 6.
  const Gain kLongJump{.score = 150, .jump = 2 * (23 + 4 + 1)};
  const Gain kExtraLongJump{.score = 150, .jump = 2 * (23 + 6 + 1)};
  const ExtraRow rows[] = {
      // part 1, by the view's height only
      {"rapid fire of the secret room", 1, 21, Rows(443, kOpen), kRapidFire},
      {"weapon of the secret room", 1, 49, Rows(443, 531), Weapon(0, 150)},
      {"long jump of the secret room", 1, 18, Rows(427, 531), kLongJump},
      {"weapon of the wall spot", 1, 22, Rows(533, kOpen), Weapon(1, 150)},
      {"extra-long jump", 1, 18, Rows(533, kOpen), kExtraLongJump},
      {"extra 23 before the second dwarf leaves",
       1,
       23,
       Rows(533, kOpen),
       Points(150, 1),
       nullptr,
       {{"after the second dwarf's spell", SpellOver()}, {"taken before", Set(kVillageKind23Taken, 1)}}},
      {"extra 25 the second dwarf leaves",
       1,
       25,
       Rows(282, 362),
       Points(150, 1),
       SpellOver(),
       {{"before the second dwarf's spell", NoState},
        {"taken before",
         [] {
           S(kSecondDwarfSpell) = -1;
           S(kVillageKind25Taken) = 1;
         }}}},
      {"the candle", 1, 24, Rows(250, 355), Points(150), SpellOver(), {{"before the second dwarf's spell", NoState}}},
      // part 2, anywhere
      {"side area's long jump", 2, 18, kAnywhere, kLongJump},
      {"side area's rapid fire", 2, 21, kAnywhere, kRapidFire},
      {"side area's protection", 2, 19, kAnywhere, kProtection},
      {"first key", 2, 16, kAnywhere, kKey},
      {"second key", 2, 17, kAnywhere, kKey},
      {"side area's weapon", 2, 50, kAnywhere, Weapon(0, 150)},
      {"side area's energy", 2, 12, kAnywhere, kEnergy},
      // part 3
      {"tombs' protection",
       3,
       19,
       kBox1,
       kProtection,
       Set(kProtectionBox, 1),
       {{"not yet laid out", NoState}, {"taken before", Set(kProtectionBox, -1)}}},
      {"hidden extra",
       3,
       51,
       kBox1,
       {.energy = 150, .weapon = 0, .shots = 1, .range = 4},
       Set(kHiddenExtra, 1),
       {{"not yet shot free", NoState}}},
      {"the end monster's extra", 3, 34, kAnywhere, kKey, FightState(2), {{"before the fight", FightState(1)}}},
      {"switch lift's bomb", 3, 8, kSwitchLift, {.energy = 150, .carried = 1}},
      {"switch lift's energy", 3, 13, kSwitchLift, {.energy = 6150}},
      {"trial's weapon 22", 3, 22, kTrial, Weapon(1, 150)},
      {"trial's rapid fire", 3, 21, kTrial, kRapidFire},
      {"trial's weapon 4", 3, 4, kTrial, Weapon(1, 150)},
      {"trial's life 26", 3, 26, kTrial, kLife},
      {"trial's life 27", 3, 27, kTrial, kLife},
      {"upper tombs' energy", 3, 12, kUpper, kEnergy},
      {"upper tombs' key", 3, 16, kUpper, kKey},
      {"upper tombs' weapon", 3, 22, kUpper, Weapon(1, 150)},
      {"gallery's rapid fire", 3, 21, kGallery, kRapidFire},
      {"gallery's weapon 22", 3, 22, kGallery, Weapon(1, 150)},
      {"gallery's energy", 3, 12, kGallery, kEnergy},
      {"gallery's weapon 4", 3, 4, kGallery, Weapon(1, 150)},
      {"bee room's energy", 3, 13, kBee, kEnergy},
      {"bee room's life", 3, 26, kBee, kLife},
      {"the bee's honey", 3, 17, kAnywhere, kKey},
      {"last weapon 52", 3, 52, kLast, Weapon(0, 150)},
      {"last weapon 37", 3, 37, kLast, Weapon(1, 150)},
      {"last weapon 36", 3, 36, kLast, Weapon(1, 150)},
  };
  for (const ExtraRow& row : rows) levelstest::CheckRow(row, Fresh);
}

// ---- the boss room's fall ----

constexpr int kNever = 0;

struct Fall {
  const char* name;
  int y;        // the view's height before the first frame
  int dies_on;  // the frame that costs the life, or kNever (in 40 frames)
};

// The arena built and the fight begun with the view on the room's floor,
// then the view put at the row's height and the frames run on their own.
void RunFall(const Fall& f) {
  SCOPED_TRACE(f.name);
  SpriteCount = PlacedExtraCount = HeroShotCount = 0;
  for (int i = 0; i < kScriptSlotCount; ++i) ScriptSlots[i] = 0;
  ProtectionEnded = AngelAbsent = 1;
  MaxEnergy = Energy = 1000000;
  View(302, 98);
  Level1Part3();
  Level1Part3();
  View(302, f.y);
  const int lives = Lives;
  const int frames = f.dies_on == kNever ? 40 : f.dies_on;
  for (int frame = 1; frame <= frames; ++frame) {
    Level1Part3();
    if (frame == f.dies_on) {
      EXPECT_EQ(Lives, lives - 1) << "a life lost in frame " << frame;
    } else if (Lives != lives) {
      ADD_FAILURE() << "no life lost in frame " << frame;
      return;
    }
  }
}

TEST_F(BossRoomTest, HowLongTheHeroMayFallOutOfTheBossRoom) {
  const Fall falls[] = {
      // Below Y 100 the view sinks 4 lines a frame; past 194 the life is lost:
      // from 101, 23 frames reach 193 and the 24th 197.
      {"the fall's first line", 101, 24},
      {"the line above the fall", 100, kNever},
  };
  for (const Fall& f : falls) RunFall(f);
}

}  // namespace
}  // namespace level1test
