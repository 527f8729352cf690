// Level 5's extra hooks: what an extra gives when the hero takes it, the use
// of a carried smart bomb against the visible monsters of the part, and the
// old air gauge of the timed extra that nothing calls.
#include <algorithm>
#include <climits>

#include "engine/energy_score.h"
#include "engine/extras.h"
#include "engine/game_state.h"
#include "engine/overlay.h"
#include "engine/shots.h"
#include "engine/sprites.h"
#include "levels/common/jump_profiles.h"
#include "levels/level5/images.h"
#include "levels/level5/level5.h"
#include "levels/level5/level5_private.h"
#include "levels/level5/slots.h"
#include "platform/loaders.h"
#include "platform/palette.h"
#include "platform/status_blit.h"

using namespace level5;

namespace {

int& Slot(int n) { return ScriptSlots[n]; }

// ---- taking extras ----

constexpr int kAirKind = 35;
// Ceiling for the max-energy gift: 8000 + 1500 is held at 9000, and a MaxEnergy already at 9000
// stays there.
constexpr int kMaxEnergyCap = 9000;

// How a row decides once part, kind and box match: kNone always passes, kSlotZero and kSlotOne
// need the test slot to hold exactly 0 or exactly 1, and kLateScroll needs Level5ScrollStep above
// 7.
enum class Test { kNone, kSlotZero, kSlotOne, kLateScroll };
// The change a row makes after its points, energy and slot writes; Give maps each value to one
// change of hero state, and kNone changes nothing.
enum class Gift { kNone, kAirTimer, kShotUp, kWeapon, kMaxEnergy, kLife, kHighJump, kProtection, kReversed, kSwim, kOverlay };
// Result codes that Level5TakeExtra returns; kAirResult itself is never returned but is replaced
// by the carried-air flag that is read before any row runs.
constexpr int kInventory = 0;
constexpr int kUsedUp = 1;
constexpr int kAirResult = 2;  // 1 when extra 35 is carried already, else 0

// A row: part, kind, strict view box, slot test, points, energy gain, the
// slot and the value it takes, a second slot (0 = none) and its value, the
// gift with its value, the result.
constexpr int kLo = INT_MIN, kHi = INT_MAX;
struct TakeRow {
  int part, kind;
  // Bounds are strict, and kLo or kHi switches one side off (see Inside): a row with x 1000 and
  // 1500 matches view X from 1001 to 1499.
  int x_above, x_below, y_above, y_below;
  Test test;
  // Read only by the two slot tests; rows with kNone or kLateScroll leave it at 0.
  int test_slot;
  int points, energy;
  // The first slot is always written. A kSlotZero row that writes -1 into its own test slot can
  // match only once: the slot is no longer 0 afterwards.
  int slot, value;
  int slot2, value2;
  Gift gift;
  int gift_value;
  int result;
};
// Rows are searched in order and the first match wins, so rows that share a box must differ in
// kind or test. Worked example: the first part-1 row needs slot 433 at 0 and then sets it to -1. A
// second extra 35 taken in that box skips that row, and if no later row matches it gets the plain
// result 1.
constexpr TakeRow kTakeRows[] = {
    // part 1
    {1, 35, 1000, 1500, kLo, 600, Test::kSlotZero, 433, 200, 0, 433, -1, 0, 0, Gift::kAirTimer, 5000, kAirResult},
    {1, 9, kLo, 500, 1000, kHi, Test::kSlotZero, 1019, 100, 0, 1019, -1, 0, 0, Gift::kNone, 0, kInventory},
    {1, 35, kLo, 500, 1000, kHi, Test::kSlotZero, 72, 200, 0, 72, -1, 0, 0, Gift::kAirTimer, 3000, kAirResult},
    {1, 12, kLo, 500, 1000, kHi, Test::kSlotZero, 74, 100, 6000, 74, -1, 0, 0, Gift::kNone, 0, kUsedUp},
    {1, 13, kLo, 500, 1000, kHi, Test::kSlotZero, 76, 100, 6000, 76, -1, 0, 0, Gift::kNone, 0, kUsedUp},
    {1, 15, kLo, 590, 1000, kHi, Test::kSlotZero, 77, 100, 0, 77, -1, 0, 0, Gift::kNone, 0, kInventory},
    {1, 14, kLo, 500, 1000, kHi, Test::kSlotZero, 75, 100, 8000, 75, -1, 0, 0, Gift::kNone, 0, kUsedUp},
    {1, 0, kLo, 500, 1000, kHi, Test::kSlotZero, 70, 100, 0, 70, -1, 0, 0, Gift::kShotUp, 0, kUsedUp},
    {1, 35, kLo, 900, kLo, 600, Test::kSlotOne, 36, 150, 0, 36, -1, 0, 0, Gift::kAirTimer, 2000, kAirResult},
    {1, 8, kLo, 900, kLo, 600, Test::kSlotOne, 38, 150, 0, 38, -1, 0, 0, Gift::kNone, 0, kInventory},
    {1, 12, kLo, 900, kLo, 600, Test::kSlotOne, 40, 150, 6000, 40, -1, 0, 0, Gift::kNone, 0, kUsedUp},
    {1, 34, 1468, 1512, 929, 981, Test::kSlotZero, 197, 0, 0, 197, 1, 0, 0, Gift::kNone, 0, kInventory},
    // part 2
    {2, 46, 1900, 2200, 1900, 2200, Test::kNone, 0, 150, 0, 586, 1, 0, 0, Gift::kNone, 0, kInventory},
    {2, 47, 1900, 2200, 1900, 2200, Test::kNone, 0, 150, 0, 587, 1, 0, 0, Gift::kNone, 0, kInventory},
    {2, 48, 1900, 2200, 1900, 2200, Test::kNone, 0, 150, 0, 588, 1, 0, 0, Gift::kNone, 0, kInventory},
    {2, 14, 1800, 2100, 2000, 2220, Test::kNone, 0, 150, 9000, 573, 1, 0, 0, Gift::kNone, 0, kUsedUp},
    {2, 13, 2300, 2700, 2500, 2800, Test::kNone, 0, 150, 9000, 560, 1, 0, 0, Gift::kNone, 0, kUsedUp},
    {2, 33, 2300, 2700, 2500, 2800, Test::kNone, 0, 150, 0, 559, 1, 0, 0, Gift::kMaxEnergy, 0, kUsedUp},
    {2, 20, 2600, 2800, 2050, 2300, Test::kNone, 0, 150, 0, 531, -1, 0, 0, Gift::kReversed, 200, kUsedUp},
    {2, 15, 2800, kHi, 1800, 2000, Test::kNone, 0, 150, 0, 541, -1, 0, 0, Gift::kNone, 0, kInventory},
    {2, 12, 2399, 2901, 2150, 2450, Test::kNone, 0, 150, 9000, 508, 1, 0, 0, Gift::kNone, 0, kUsedUp},
    {2, 4, 2399, 2901, 2150, 2450, Test::kNone, 0, 150, 0, 511, -1, 0, 0, Gift::kWeapon, 1, kUsedUp},
    {2, 13, 2499, 2901, 600, 1000, Test::kNone, 0, 150, 9000, 432, 1, 0, 0, Gift::kNone, 0, kUsedUp},
    {2, 6, 2499, 2901, 600, 1000, Test::kNone, 0, 150, 0, 431, -1, 0, 0, Gift::kWeapon, 1, kUsedUp},
    {2, 45, 2099, 2601, 1600, 1900, Test::kNone, 0, 150, 0, 414, 1, 0, 0, Gift::kSwim, 0, kUsedUp},
    {2, 26, 2099, 2601, 1100, 1400, Test::kNone, 0, 150, 0, 410, 1, 0, 0, Gift::kLife, 0, kUsedUp},
    {2, 8, 2099, 2601, 1100, 1400, Test::kNone, 0, 150, 0, 409, 1, 0, 0, Gift::kNone, 0, kInventory},
    {2, 12, 2099, 2601, 1100, 1400, Test::kNone, 0, 150, 9000, 407, 1, 0, 0, Gift::kNone, 0, kUsedUp},
    {2, 13, 2099, 2601, 1100, 1400, Test::kNone, 0, 150, 9000, 408, 1, 0, 0, Gift::kNone, 0, kUsedUp},
    {2, 33, 2099, 2601, 1100, 1400, Test::kNone, 0, 150, 0, 406, 1, 0, 0, Gift::kMaxEnergy, 0, kUsedUp},
    {2, 4, 1199, 1701, kLo, 500, Test::kNone, 0, 150, 0, 254, -1, 0, 0, Gift::kWeapon, 1, kUsedUp},
    {2, 5, 1199, 1701, kLo, 500, Test::kNone, 0, 150, 0, 255, -1, 0, 0, Gift::kWeapon, 1, kUsedUp},
    {2, 12, 1199, 1701, kLo, 500, Test::kNone, 0, 50, 7000, 268, 1, 0, 0, Gift::kNone, 0, kUsedUp},
    {2, 13, 1649, 2001, kLo, 500, Test::kNone, 0, 50, 7000, 269, 1, 0, 0, Gift::kNone, 0, kUsedUp},
    {2, 18, 1649, 2001, kLo, 500, Test::kNone, 0, 150, 0, 270, 1, 0, 0, Gift::kHighJump, 0, kUsedUp},
    {2, 19, 1999, 2601, kLo, 500, Test::kNone, 0, 150, 0, 285, 1, 0, 0, Gift::kProtection, 450, kUsedUp},
    {2, 35, 1999, 2601, kLo, 500, Test::kNone, 0, 250, 0, 291, 1, 0, 0, Gift::kAirTimer, 8000, kAirResult},
    {2, 20, 1999, 2401, kLo, 500, Test::kNone, 0, 150, 0, 292, 1, 0, 0, Gift::kReversed, 9999, kUsedUp},
    {2, 0, 2399, 2801, 400, 701, Test::kNone, 0, 150, 0, 341, 1, 0, 0, Gift::kWeapon, 2, kUsedUp},
    {2, 12, 1999, 2501, 789, 1001, Test::kNone, 0, 150, 8000, 398, 1, 0, 0, Gift::kNone, 0, kUsedUp},
    {2, 33, 1999, 2501, 789, 1001, Test::kNone, 0, 150, 0, 401, 1, 0, 0, Gift::kMaxEnergy, 0, kUsedUp},
    {2, 26, 1999, 2501, 789, 1001, Test::kNone, 0, 150, 0, 403, 1, 0, 0, Gift::kLife, 0, kUsedUp},
    {2, 12, 1999, 2901, 1549, 2001, Test::kNone, 0, 150, 9000, 423, 1, 0, 0, Gift::kNone, 0, kUsedUp},
    {2, 0, 1999, 2901, 1549, 2001, Test::kNone, 0, 150, 0, 424, 1, 0, 0, Gift::kWeapon, 2, kUsedUp},
    {2, 4, 1999, 2901, 1549, 2001, Test::kNone, 0, 150, 0, 425, 1, 0, 0, Gift::kWeapon, 1, kUsedUp},
    // The energy extra behind the cliff's wall spot, placed with slot 303.
    {2, 12, 1999, 2601, 79, 501, Test::kNone, 0, 150, 9000, 303, 1, 0, 0, Gift::kNone, 0, kUsedUp},
    // part 3
    {3, 5, 3299, 3801, 2999, 3801, Test::kLateScroll, 0, 150, 0, 882, 1, 0, 0, Gift::kWeapon, 1, kUsedUp},
    {3, 1, 3299, 3801, 2999, 3801, Test::kLateScroll, 0, 150, 0, 881, 1, 0, 0, Gift::kWeapon, 2, kUsedUp},
    {3, 12, 3299, 3801, 1999, 2551, Test::kNone, 0, 150, 9000, 858, 1, 0, 0, Gift::kNone, 0, kUsedUp},
    {3, 41, 3299, 3801, 1999, 2551, Test::kNone, 0, 150, 0, 860, 1, 0, 0, Gift::kNone, 0, kInventory},
    {3, 16, 3299, 3801, 1999, 2551, Test::kNone, 0, 150, 0, 857, 1, 0, 0, Gift::kNone, 0, kInventory},
    // The weapon extras of the swarm spot, placed with slot 859.
    {3, 0, 3299, 3801, 1999, 2551, Test::kNone, 0, 150, 0, 859, 1, 0, 0, Gift::kWeapon, 2, kUsedUp},
    {3, 4, 3299, 3801, 1999, 2551, Test::kNone, 0, 150, 0, 859, 1, 0, 0, Gift::kWeapon, 1, kUsedUp},
    {3, 30, 2299, 3601, 2299, 3201, Test::kNone, 0, 150, 0, 821, 1, 0, 0, Gift::kNone, 0, kInventory},
    {3, 24, 3399, 3601, 2599, 2901, Test::kNone, 0, 150, 0, 800, 1, 0, 0, Gift::kOverlay, 0, kUsedUp},
    {3, 13, 3499, 3701, 2799, 3201, Test::kNone, 0, 150, 9000, 791, 1, 0, 0, Gift::kNone, 0, kUsedUp},
    {3, 12, 1599, 1801, 2499, 2701, Test::kNone, 0, 150, 9000, 627, 1, 0, 0, Gift::kNone, 0, kUsedUp},
    {3, 12, 1899, 2501, 2999, 3501, Test::kNone, 0, 150, 9000, 698, 1, 0, 0, Gift::kNone, 0, kUsedUp},
    {3, 8, 1899, 2501, 2999, 3501, Test::kNone, 0, 150, 0, 699, 1, 0, 0, Gift::kNone, 0, kInventory},
    {3, 26, 2999, 3601, 2999, 3501, Test::kNone, 0, 150, 0, 750, 1, 0, 0, Gift::kLife, 0, kUsedUp},
    {3, 4, 2999, 3601, 2999, 3501, Test::kNone, 0, 150, 0, 751, -1, 0, 0, Gift::kWeapon, 1, kUsedUp},
    // part 4
    {4, 20, kLo, kHi, kLo, kHi, Test::kNone, 0, 150, 0, 887, -1, 0, 0, Gift::kReversed, 200, kUsedUp},
    {4, 12, kLo, kHi, kLo, kHi, Test::kNone, 0, 150, 9000, 894, 1, 891, -1, Gift::kNone, 0, kUsedUp},
    {4, 33, kLo, kHi, kLo, kHi, Test::kNone, 0, 150, 0, 892, -1, 895, 1, Gift::kMaxEnergy, 0, kUsedUp},
    {4, 26, kLo, kHi, kLo, kHi, Test::kNone, 0, 150, 0, 893, -1, 896, 1, Gift::kLife, 0, kUsedUp},
};

// kLo and kHi mean no bound on that side; other bounds exclude their own value, so Inside(1000,
// 1000, 1500) is false and Inside(1001, 1000, 1500) is true.
bool Inside(int v, int above, int below) { return (above == kLo || above < v) && (below == kHi || v < below); }

// A row applies only in the current LEVELPART, for the same kind, with both view coordinates
// strictly inside its box, and only if its test passes.
bool RowApplies(const TakeRow& r, int kind) {
  if (r.part != LEVELPART || r.kind != kind) return false;
  if (!Inside(EdgeXAbsPos, r.x_above, r.x_below) || !Inside(EdgeYAbsPos, r.y_above, r.y_below)) return false;
  switch (r.test) {
    case Test::kNone: return true;
    case Test::kSlotZero: return Slot(r.test_slot) == 0;
    case Test::kSlotOne: return Slot(r.test_slot) == 1;
    case Test::kLateScroll: return Level5ScrollStep > 7;
  }
  // Reached only for a Test value outside the four enumerators.
  return false;
}

void GiveLife() {
  // Lives is raised by two before DecrementLives runs, so that call works on the raised count.
  Lives += 2;
  DecrementLives();
}

// Applies a row's gift; value matters only for the air timer, weapon, protection and
// reversed-controls gifts.
void Give(Gift gift, int value) {
  switch (gift) {
    case Gift::kNone: break;
    case Gift::kAirTimer: ExtraTimer = value; break;
    case Gift::kShotUp:
      // MaxShots climbs by one up to 5, but CurrentWeapon becomes 2 even when the cap is already
      // reached.
      if (MaxShots < 5) MaxShots += 1;
      CurrentWeapon = 2;
      break;
    case Gift::kWeapon: TakeWeapon(value); break;
    case Gift::kMaxEnergy: MaxEnergy = std::min(MaxEnergy + 1500, kMaxEnergyCap); break;
    case Gift::kLife: GiveLife(); break;
    case Gift::kHighJump: SetHighJump(); break;
    case Gift::kProtection:
      // Both flags are cleared before the timer is set, so protection starts from the row's value
      // (450 for the part-2 row).
      ProtectionEnded = 0;
      AngelAbsent = 0;
      ProtectionTimer = value;
      break;
    case Gift::kReversed: ReversedControls = value; break;
    case Gift::kSwim:
      HeroOnLand = 0;
      Level5SwimExtraTaken = 1;
      break;
    case Gift::kOverlay:
      // The four frames are copied from consecutive image slots starting at
      // level5::kOverlayFirstSlot before AttachHeroOverlay runs, so the frames are in place when
      // the overlay is attached.
      for (int i = 0; i < 4; ++i) OverlayFrames[i] = ImageSlots[level5::kOverlayFirstSlot + i];
      AttachHeroOverlay(4, 2);
      break;
  }
}

// ---- the smart bomb ----

// True when the sprite is on screen (an explosion is put over it).
bool Visible(int key) { return ExplodeAtSpriteIfVisible(key) == 0; }
// The first of two keys, the second only when the first is not visible.
bool EitherVisible(int a, int b) { return Visible(a) || Visible(b); }
// Both keys are tested before the results are joined, so each visible sprite gets its explosion
// even when the other is off screen; a plain && would skip the second test whenever the first
// failed.
bool BothVisible(int a, int b) {
  const bool first = Visible(a);
  const bool second = Visible(b);
  return first && second;
}

// A negative counter marks a finished monster, so only counters at zero or above grow; -1 stays
// -1.
void AddIfAlive(int slot, int amount) {
  if (Slot(slot) >= 0) Slot(slot) += amount;
}

// Parallel to kBombCrabSlots: entry c of each array belongs to the same crab, and both must keep
// 18 entries to match the loop bound in BombPart1.
constexpr int kBombCrabKeys[] = {7000, 7001, 7002, 7862, 7863, 7864, 7865, 7866, 7867, 7868,
                                 7869, 7870, 7871, 7872, 7873, 7874, 7875, 7876};
constexpr int kBombCrabSlots[] = {5,   7,   9,   963, 966, 969, 972, 975,  978,
                                  981, 989, 992, 995, 998, 1001, 1004, 1024, 1027};
// key_a and key_a + 1 are the two sprites of a pair; slot is its state slot, slot + 2 is its hit
// counter, and explosion goes to TwoHitBurst.
struct BombPair {
  int key_a, slot, explosion;
};
constexpr BombPair kBombPairs[] = {{7027, 30, 211},  {7029, 33, 212},  {7824, 951, 213},
                                   {7826, 954, 214}, {7828, 957, 215}, {7830, 960, 216}};

void BombPart1() {
  // Only the first visible crab whose slot is still 0 is set to 1; the break ends the scan, so
  // crab keys after it are not tested in this bomb.
  for (int c = 0; c < 18; ++c)
    if (Visible(kBombCrabKeys[c]) && Slot(kBombCrabSlots[c]) == 0) {
      Slot(kBombCrabSlots[c]) = 1;
      break;
    }
  // Each live tree monkey on screen, keys 7019 to 7022, jumps straight to 10 hits and scores 20.
  for (int k = 0; k < 4; ++k)
    if (Visible(7019 + k) && Slot(kTreeMonkey1Hits + k) == 0) {
      Slot(kTreeMonkey1Hits + k) = 10;
      AddScore(20);
    }
  bool last_pair_acted = false;
  for (const BombPair& p : kBombPairs)
    if (EitherVisible(p.key_a, p.key_a + 1) && Slot(p.slot) >= 0) {
      // Three hits are added before TwoHitBurst adds its own one, so a fresh pair goes from 0 to
      // 4. That passes the burst threshold of 3 in a single bomb, provided its first sprite is
      // found.
      Slot(p.slot + 2) += 3;
      TwoHitBurst(p.key_a, p.key_a + 1, p.slot, p.explosion);
      // Every acting pair overwrites this flag, so it ends true only when the last table entry,
      // key 7830, acted; in that case the octopus loop is skipped.
      last_pair_acted = p.key_a == 7830;
    }
  if (!last_pair_acted)
    for (int k = 0; k < 3; ++k)
      if (Visible(7887 + k) && Slot(kSineOctopus1Hits + 3 * k) >= 0) {
        Slot(kSineOctopus1Hits + 3 * k) += 10;
        break;
      }
  // Two keys share a counter, and counters lie two slots apart: key 7033 gives 42 + 2 * 1 = 44.
  for (int key = 7031; key <= 7044; ++key)
    if (Visible(key)) AddIfAlive(42 + 2 * ((key - 7031) / 2), 5);
  // Three keys share a counter here: key 7052 gives 56 + 2 * 2 = 60.
  for (int key = 7046; key <= 7066; ++key)
    if (Visible(key)) AddIfAlive(56 + 2 * ((key - 7046) / 3), 5);
  constexpr int kPopUpKeys[] = {7067, 7068, 7131, 7132};
  constexpr int kPopUpSlots[] = {78, 80, 142, 1030};
  for (int i = 0; i < 4; ++i)
    if (Visible(kPopUpKeys[i])) AddIfAlive(kPopUpSlots[i], 5);
  // Two keys per counter, with four hits each: key 7085 gives 84 + 2 * 2 = 88.
  for (int key = 7080; key <= 7103; ++key)
    if (Visible(key)) AddIfAlive(84 + 2 * ((key - 7080) / 2), 4);
  // Ten hits from 0 make 10, which is not above 10, so a fresh monkey survives one bomb. A monkey
  // already at 1 reaches 11 and falls.
  if (Visible(7106) && Slot(kGuardMonkey1Hits) >= 0) {
    Slot(kGuardMonkey1Hits) += 10;
    if (EnemyEnergy > 0) EnemyEnergy -= 10000;
    if (Slot(kGuardMonkey1Hits) > 10) Level5GuardMonkeyFalls(7106);
  }
  if (Visible(7107) && Slot(kGuardMonkey2Hits) >= 0) {
    Slot(kGuardMonkey2Hits) += 10;
    if (Slot(kGuardMonkey2Hits) > 10) Level5GuardMonkeyFalls(7107);
  }
  constexpr int kDoorKeys[] = {7110, 7111, 7112, 7121, 7122, 7123, 7124};
  bool door = false;
  // The scan stops at the first visible door sprite, so only that one gets Visible's explosion;
  // door ends true if any door key is on screen.
  for (int key : kDoorKeys) {
    door = Visible(key);
    if (door) break;
  }
  if (door) {
    // Ten hits pass both thresholds at once. From 0 the count becomes 10, the first check bursts
    // 7124 and raises the burst count to 1, and the second check can then burst 7123 in the same
    // bomb if sprite 7110 exists and stands right of 1272.
    Slot(kCaptainDoorHits) += 10;
    if (Slot(kCaptainDoorHits) >= 3 && Slot(kCaptainDoorsBurst) == 0) {
      Level5BurstAtSprite(7124, -4, -4, 200);
      KillSprite(7124);
      Slot(kCaptainDoorsBurst) += 1;
    }
    const int left_door = FindSprite(7110);
    if (Slot(kCaptainDoorHits) >= 6 && Slot(kCaptainDoorsBurst) == 1 && left_door >= 0 && SpriteX[left_door] > 1272) {
      Level5BurstAtSprite(7123, -4, -4, 201);
      KillSprite(7123);
      Slot(kCaptainDoorsBurst) += 1;
    }
  }
  // The same keys serve other monsters lower in the map, so the view's Y picks this table: key
  // 7145 gives slot 152 + 9 = 161.
  if (EdgeYAbsPos < 2000)
    for (int key = 7142; key <= 7156; ++key)
      if (Visible(key)) AddIfAlive(152 + 3 * (key - 7142), 5);
  // The || stops at the first visible whale sprite, so only that sprite is exploded, and the whale
  // gains 5 hits once per bomb.
  if ((Visible(7166) || Visible(7167) || Visible(7168)) && Slot(kWhaleHits) >= 0) Slot(kWhaleHits) += 5;
}

// X and Y are read once. Each group is gated by a view box, so reused keys such as 7142 reach the
// counters of the area on screen.
void BombPart2() {
  const int X = EdgeXAbsPos, Y = EdgeYAbsPos;
  for (int key = 7188; key <= 7192; ++key)
    if (Visible(key)) AddIfAlive(215 + 3 * (key - 7188), 5);
  for (int key = 7199; key <= 7203; ++key) {
    // Each balloon owns four slots: its state at s and two companions that are cleared. Key 7201
    // gives s = 234 + 8 = 242.
    const int s = 234 + 4 * (key - 7199);
    if (Visible(key) && Slot(s) >= 0) {
      KillSprite(key);
      // -80 is below zero, so later bombs and shots fail their >= 0 test on this balloon.
      Slot(s) = -80;
      Slot(s + 1) = 0;
      Slot(s + 2) = 0;
    }
  }
  if (Y < 2000)
    for (int key = 7142; key <= 7144; ++key) {
      const int k = key - 7142;
      if (Visible(key) && Slot(kKraken1Timer + 3 * k) >= 0) {
        KillSprite(key);
        AddScore(50);
        // The chained assignment zeroes the state, timer and count slots of kraken k.
        Slot(kKraken1State + 3 * k) = Slot(kKraken1Timer + 3 * k) = Slot(kKraken1Count + 3 * k) = 0;
      }
    }
  if (2000 < X && X < 2700 && Y < 500)
    for (int i = 0; i < 3; ++i) {
      if (Visible(7242 + 3 * i)) AddIfAlive(319 + i, 5);
    }
  if (2000 < X && X < 2700 && Y < 500)
    for (int i = 0; i < 3; ++i) {
      if (Visible(7254 + 3 * i)) AddIfAlive(335 + i, 5);
    }
  constexpr int kJellyKeys[] = {7295, 7297, 7299, 7310, 7312, 7314, 7316, 7318, 7320};
  constexpr int kJellyHits[] = {363, 364, 365, 379, 380, 381, 395, 396, 397};
  constexpr int kJellyPush[] = {357, 358, 359, 373, 374, 375, 389, 390, 391};
  if (2000 < X && X < 2700 && 800 < Y && Y < 1000)
    for (int i = 0; i < 9; ++i)
      if (EitherVisible(kJellyKeys[i], kJellyKeys[i] + 1) && Slot(kJellyHits[i]) >= 0) {
        Slot(kJellyHits[i]) += 5;
        // HeroFacing 1 gives a push of -25; any other value gives 25.
        Slot(kJellyPush[i]) = HeroFacing == 1 ? -25 : 25;
      }
  constexpr int kSplinterMines[] = {7329, 7334, 7339, 7344};
  constexpr int kChainMines[] = {7349, 7354, 7359, 7364};
  // A mine is armed by moving its slot from 0 to 1, and any other value is left alone. The chain
  // mines' box reaches down to Y 2500, the splinter mines' box only to 2100.
  if (2000 < X && X < 2700 && 1550 < Y && Y < 2100)
    for (int i = 0; i < 4; ++i)
      if (Visible(kSplinterMines[i]) && Slot(kSplinterMine1 + i) == 0) Slot(kSplinterMine1 + i) = 1;
  if (2000 < X && X < 2700 && 1550 < Y && Y < 2500)
    for (int i = 0; i < 4; ++i)
      if (Visible(kChainMines[i]) && Slot(kChainMine1 + i) == 0) Slot(kChainMine1 + i) = 1;
  if (Y > 2000)
    for (int key = 7142; key <= 7145; ++key) {
      const int k = key - 7142;
      if (Visible(key) && Slot(kLowKraken1Timer + 3 * k) >= 0) {
        KillSprite(key);
        AddScore(50);
        Slot(kLowKraken1State + 3 * k) = Slot(kLowKraken1Timer + 3 * k) = Slot(kLowKraken1Count + 3 * k) = 0;
      }
    }
  if (Y > 2000 && X > 2400)
    for (int key = 7146; key <= 7151; ++key)
      if (Visible(key)) AddIfAlive(515 + 3 * (key - 7146), 1);
  if (Y > 2000)
    for (int k = 0; k < 5; ++k)
      if (EitherVisible(7628 + 2 * k, 7629 + 2 * k) && Slot(kDeepPiranhaPair1State + 3 * k) >= 0) {
        Slot(kDeepPiranhaPair1Hits + 3 * k) += 5;
        if (Slot(kDeepPiranhaPair1Hits + 3 * k) >= 3) {
          KillSprite(7628 + 2 * k);
          KillSprite(7629 + 2 * k);
          Slot(kDeepPiranhaPair1State + 3 * k) = -1;
        }
      }
  if (Y > 2000 && 1600 < X && X < 2500) {
    if (BothVisible(7672, 7681)) AddIfAlive(579, 5);
    if (BothVisible(7692, 7701)) AddIfAlive(585, 5);
  }
  if (Y > 1900)
    for (int key = 7195; key <= 7198; ++key)
      if (Visible(key)) AddIfAlive(597 + 3 * (key - 7195), 5);
}

// Pair k uses keys first_key + 2k and + 1, and hit slot first_slot + 5k, and it sets the slot just
// below that to -10. With first_slot 665 and k = 2, slot 675 gains 5 and slot 674 becomes -10.
void BombMorays(int first_key, int pairs, int first_slot) {
  for (int k = 0; k < pairs; ++k)
    if (EitherVisible(first_key + 2 * k, first_key + 1 + 2 * k) && Slot(first_slot + 5 * k) >= 0) {
      Slot(first_slot + 5 * k) += 5;
      Slot(first_slot - 1 + 5 * k) = -10;
    }
}

void BombPart3() {
  const int X = EdgeXAbsPos, Y = EdgeYAbsPos;
  constexpr int kCrabSlots[] = {607, 611, 615};
  for (int c = 0; c < 3; ++c) {
    const int key = 7000 + c;
    if (Visible(key) && Slot(kCrabSlots[c]) == 0) {
      // key - 6761 gives explosions 239, 240 and 241 for keys 7000, 7001 and 7002; the slot then
      // becomes -1 so the crab is not burst again.
      Level5BurstAtSprite(key, 0, 0, key - 6761);
      KillSprite(key);
      Slot(kCrabSlots[c]) = -1;
    }
  }
  if (X < 2000 && Y > 2600) {
    if (Visible(7720)) AddIfAlive(634, 5);
    for (int key = 7142; key <= 7145; ++key)
      if (Visible(key)) AddIfAlive(637 + 4 * (key - 7142), 5);
  }
  if (Y > 3000 && X < 2350) {
    // A shot slot above 0 is set to 4; a value of 0 or below is left as it is.
    if (Visible(7732) && Slot(kWestXShot) > 0) Slot(kWestXShot) = 4;
    if (Visible(7730) && Slot(kWestXState) >= 0) Slot(kWestXHits) += 1;
  }
  if (Y > 2900 && X < 2600) BombMorays(7051, 5, 665);
  if (Y > 3000 && X > 1900) {
    if (Visible(7733) && Slot(kChaser1Shot) > 0) Slot(kChaser1Shot) = 4;
    if (Visible(7734) && Slot(kChaser1State) >= 0) Slot(kChaser1Hits) += 5;
    if (Visible(7738) && Slot(kChaser2Shot) > 0) Slot(kChaser2Shot) = 4;
    if (Visible(7736) && Slot(kChaser2State) >= 0) Slot(kChaser2Hits) += 5;
  }
  if (Y > 2900 && X > 2600) {
    BombMorays(7051, 5, 704);
    BombMorays(7061, 4, 734);
  }
  if (X > 3400 && Y > 2500)
    for (int key = 7142; key <= 7147; ++key)
      if (Visible(key)) AddIfAlive(769 + 4 * (key - 7142), 5);
  if (Y > 2000 && X > 2600 && Level5ScrollStep < 6) {
    if (BothVisible(7752, 7761)) AddIfAlive(806, 5);
    if (BothVisible(7752, 7761)) AddIfAlive(813, 5);
  }
  if (X > 3200 && Y > 2300) {
    // Liveness is read from each piranha's direction slot, and hits go to its hit slot; both steps
    // are four slots apart per piranha.
    for (int key = 7628; key <= 7632; ++key)
      if (Visible(key) && Slot(kPiranha1Dir + 4 * (key - 7628)) >= 0) Slot(kPiranha1Hits + 4 * (key - 7628)) += 5;
    for (int key = 7785; key <= 7790; ++key)
      if (Visible(key)) AddIfAlive(851 + key - 7785, 5);
    bool followers_dead = true;
    // The swarm at 7784 gains hits only when all six follower slots, 851 to 856, are negative.
    // This is checked after the followers have taken their own hits.
    for (int s = 851; s <= 856; ++s) followers_dead = followers_dead && Slot(s) < 0;
    if (Visible(7784) && Slot(kPoolSwarmHits) >= 0 && followers_dead) Slot(kPoolSwarmHits) += 5;
  }
  // Gated by scroll step only, with no view box.
  if (Level5ScrollStep > 5 && BothVisible(7752, 7761)) AddIfAlive(872, 5);
  if (Level5ScrollStep > 8 && BothVisible(7793, 7802)) AddIfAlive(880, 5);
}

void BombPart4() {
  constexpr int kMines[] = {7329, 7334, 7339};
  for (int i = 0; i < 3; ++i)
    if (Visible(kMines[i]) && Slot(kEndMine1 + i) == 0) Slot(kEndMine1 + i) = 1;
  for (int key = 7142; key <= 7149; ++key)
    if (Visible(key)) AddIfAlive(899 + 3 * (key - 7142), 5);
  // The eye-frame slot must be 0. Setting it to 10 blocks further bomb and shot hits on this
  // octopus until it is 0 again.
  if (Visible(7820) && Slot(kOctopusHits) >= 0 && Slot(kOctopusEyeFrames) == 0) {
    Slot(kOctopusEyeFrames) = 10;
    Slot(kOctopusHits) += 5;
  }
}

// The inventory position of extra 35, or -1.
int AirIcon() {
  // Bounded by both counts, so an InventoryCount above kEngineListEntries cannot read past the
  // list.
  for (int i = 0; i < InventoryCount && i < kEngineListEntries; ++i)
    if (Inventory[i].kind == kAirKind) return i;
  return -1;
}

}  // namespace

int Level5TakeExtra(int kind) {
  // Read before any row runs, so an air row reports whether extra 35 was carried before this take.
  const int air = ExtraNotCarried(kAirKind) == 0 ? 1 : 0;
  for (const TakeRow& r : kTakeRows) {
    if (!RowApplies(r, kind)) continue;
    if (r.points != 0) AddScore(r.points);
    if (r.energy != 0) ChangeEnergy(r.energy);
    // A row's first slot is written unconditionally; slot index 0 in slot2 means no second write,
    // so slot 0 can never be a second slot.
    Slot(r.slot) = r.value;
    if (r.slot2 != 0) Slot(r.slot2) = r.value2;
    Give(r.gift, r.gift_value);
    // Air rows return the flag read at the start instead of a fixed code: 1 when extra 35 was
    // already carried, else 0.
    return r.result == kAirResult ? air : r.result;
  }
  // An extra that matches no row still gets result 1.
  return kUsedUp;
}

// Kinds 8 to 11 fire the smart bomb and return 0; every other kind returns 1 and does nothing.
int Level5UseExtra(int kind) {
  if (kind >= 8 && kind <= 11) {
    Level5SmartBomb();
    return 0;
  }
  return 1;
}

void Level5SmartBomb() {
  StartFlash();
  // The bottle machine box is tested in every part, whatever LEVELPART is, but only while
  // ViewLocked is 1; it takes six hits at once.
  if (EdgeXAbsPos > 2900 && 1850 < EdgeYAbsPos && EdgeYAbsPos < 2000 && ViewLocked == 1) {
    Slot(kBottleFreeze) = 5;
    Slot(kBottleCycle) = 28;
    Slot(kBottleHits) += 6;
    Level5BlockSet(3);
  }
  // Parts outside 1 to 4 get only the flash and the bottle test.
  switch (LEVELPART) {
    case 1: BombPart1(); break;
    case 2: BombPart2(); break;
    case 3: BombPart3(); break;
    case 4: BombPart4(); break;
    default: break;
  }
}

// Lines drawn are used divided by per-line: a full value of 3200 gives 200 per line, so 1000 used
// draws 5 lines.
void DrawAirGauge() {
  const int icon = AirIcon();
  // A per-line value of 0 returns early, which also keeps the division below from dividing by
  // zero.
  if (icon < 0 || Level5GaugePerLine == 0) return;
  const int lines = Level5GaugeUsed / Level5GaugePerLine;
  // Only counts from 1 to 15 are drawn; 0 lines and 16 or more draw nothing.
  if (lines >= 1 && lines <= 15) RestoreBarBlock(Inventory[icon].icon_x * 4, 1, 16, lines);
}

int StartAirGauge(int value) {
  // The gauge state is reset before the icon check, so it changes even when the function returns 0
  // because extra 35 is not carried.
  Level5GaugeFull = value;
  Level5GaugePerLine = value / 16;
  Level5GaugeUsed = 0;
  if (AirIcon() < 0) return 0;
  // A value below 16 gives no value per line: nothing is drawn.
  DrawAirGauge();
  return 1;
}
