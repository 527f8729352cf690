// The smart bomb: a palette flash and one strike on every monster group of
// the current part that shows on the screen.
#include <initializer_list>

#include "engine/enemy_bar.h"
#include "engine/energy_score.h"
#include "engine/game_state.h"
#include "engine/sprites.h"
#include "levels/common/slots.h"
#include "levels/level3/level3_private.h"
#include "platform/palette.h"

namespace {

// Tries the keys in order; the first visible one gets the group's explosion.
// Answers that key, or 0 when no sprite of the group shows.
int StrikeGroup(std::initializer_list<int> keys) {
  // The loop stops at the first key for which ExplodeAtSpriteIfVisible answers 0, so a group gets
  // at most one explosion however many of its sprites show.
  for (int k : keys)
    if (ExplodeAtSpriteIfVisible(k) == 0) return k;
  return 0;
}
// Works like StrikeGroup over the consecutive keys first to last inclusive, and answers 0 when
// first is greater than last.
int StrikeRange(int first, int last) {
  for (int k = first; k <= last; ++k)
    if (ExplodeAtSpriteIfVisible(k) == 0) return k;
  return 0;
}

// Both ends are included, so ClearSlots(792, 797) zeroes six slots.
void ClearSlots(int first, int last) {
  for (int s = first; s <= last; ++s) ScriptSlots[s] = 0;
}

// A six-sprite monster: killed with its slots cleared (and one more slot,
// 0 = none).
struct Six {
  int keys[6];
  int first_slot, last_slot, other_slot;
};

// The kill and the slot clearing happen only if some sprite of the six showed; otherwise the
// monster and its slots stay as they were.
void StrikeSix(const Six& m) {
  const auto& k = m.keys;
  if (StrikeGroup({k[0], k[1], k[2], k[3], k[4], k[5]}) == 0) return;
  KillAll({k[0], k[1], k[2], k[3], k[4], k[5]});
  ClearSlots(m.first_slot, m.last_slot);
  if (m.other_slot != 0) ScriptSlots[m.other_slot] = 0;
}

// For example, Run6(6415, 792, 797, 791) gives keys 6415 to 6420, slots 792 to 797, and the extra
// slot 791.
Six Run6(int first, int first_slot, int last_slot, int other_slot = 0) {
  return {{first, first + 1, first + 2, first + 3, first + 4, first + 5}, first_slot, last_slot, other_slot};
}

// Its keys are not consecutive, so they are spelled out; both Part1 and Part2 strike it.
const Six kFerryRiders = {{6083, 6084, 6313, 6314, 6315, 6316}, 527, 532, 525};

// Energy at or below zero is left alone, but a positive value can go negative, for example 3000
// becomes -2000.
void Lower(int& energy, int by) {
  if (energy > 0) energy -= by;
}

void Part1() {
  StrikeSix(kFerryRiders);
  StrikeSix(Run6(6415, 792, 797, 791));
  StrikeSix(Run6(6317, 533, 539));
  StrikeSix({{6323, 6324, 6330, 6331, 6332, 6333}, 548, 554, 0});
  StrikeSix(Run6(6356, 685, 691));
  StrikeSix(Run6(6362, 696, 702));
  StrikeSix(Run6(6368, 705, 711));
  StrikeSix(Run6(6374, 714, 720));
  StrikeSix(Run6(6380, 723, 729));
  StrikeSix(Run6(6401, 762, 768));
  StrikeSix(Run6(6409, 782, 788));
  // StrikeRange runs before the phase and hit checks, so the witch still explodes when those
  // checks fail. Starting from 0 hits, the first bomb brings the count to 15 and the second to 30,
  // after which bombs no longer count.
  if (StrikeRange(6037, 6041) != 0 && ScriptSlots[kWitchPhaseSlot] >= 6 && ScriptSlots[kWitchHits] < 30) {
    ScriptSlots[kWitchHitFlashSlot] = 8;
    Lower(EnemyEnergy, 5000);
    ScriptSlots[kWitchHits] += 15;
    // Only drop slots that are still zero are set to 1, so a drop already under way keeps its
    // value.
    for (int s = kWitchDropEnergy; s <= kWitchDropDiamond; ++s)
      if (ScriptSlots[s] == 0) ScriptSlots[s] = 1;
    ExtraHopFromSprite(6037, 72, 1469, 12, 18, 8);
    ExtraHopFromSprite(6037, 73, 1469, 21, 14, 4);
    ExtraHopFromSprite(6037, 74, 1469, 30, 24, 10);
    ExtraHopFromSprite(6037, 75, 1470, 29, 30, 15);
  }
  if (StrikeGroup({6056}) != 0) {
    AddScore(100);
    ScriptSlots[kLoweredMonsterHits] += 10;
  }
  // The fight check comes first, so no stalker explodes outside the fight. The hit check comes
  // after the strike, and setting the hits to 5 makes later bombs count nothing.
  if (ScriptSlots[kStalkerFight] == 1 && StrikeGroup({6027, 6028}) != 0 && ScriptSlots[kStalkerHits] <= 4) {
    AddScore(400);
    ScriptSlots[kStalkerHits] = 5;
    StalkerPairDies();
  }
  // Each crusher is four consecutive keys starting at c[0], and its hit slot c[1] gains 10 per
  // bomb.
  const int crushers[3][2] = {{6091, 149}, {6095, 150}, {6099, 151}};
  for (const auto& c : crushers)
    if (StrikeRange(c[0], c[0] + 3) != 0) {
      AddScore(150);
      ScriptSlots[c[1]] += 10;
    }
  // Each bomb adds 20, so starting from 0 the count goes 20 and then 40, which marks the vampire
  // beaten on the second bomb. The drop is flagged only while it is not already due.
  if (StrikeRange(6136, 6143) != 0) {
    int& count = ScriptSlots[kVampireHits];
    count += 20;
    if (count % 10 == 0 && ScriptSlots[kVampireDropDue] == 0) ScriptSlots[kVampireDropDue] = 1;
    Lower(EnemyEnergy, 5000);
    if (count >= 40) ScriptSlots[kVampireBeaten] = 1;
  }
}

void Part2() {
  if (StrikeGroup({6171, 6156, 6157, 6158}) != 0) {
    AddScore(150);
    ScriptSlots[kChamberHatch1Hits] += 10;
  }
  if (StrikeRange(6159, 6162) != 0) {
    AddScore(150);
    ScriptSlots[kChamberHatch2Hits] += 10;
  }
  // Each bomb adds 9, so two bombs from 0 reach 18 and switch the rat to its next phase, with the
  // hits set to -1.
  if (StrikeGroup({6192, 6196, 6199, 6202}) != 0) {
    AddScore(150);
    ScriptSlots[kRatHits] += 9;
    Lower(EnemyEnergy, 5000);
    ScriptSlots[kRatFlash] = 30;
    if (ScriptSlots[kRatHits] >= 18) {
      HideEnemyBar();
      ScriptSlots[kRatPhase] = 2;
      ScriptSlots[kRatHits] = -1;
      ScriptSlots[kRatWay] = 2;
      ScriptSlots[kRatDone] = 0;
      ScriptSlots[kRatFlash] = 9999;
    }
  }
  if (StrikeRange(6163, 6166) != 0) {
    AddScore(150);
    ScriptSlots[kChamberHatch3Hits] += 10;
  }
  // Each pair is the key p[0] and p[0] + 1, and p[1] is the hit slot that gains 10.
  const int pairs[15][2] = {{6216, 264}, {6218, 267}, {6220, 273}, {6222, 276}, {6273, 315},
                            {6275, 318}, {6277, 321}, {6279, 324}, {6281, 327}, {6283, 330},
                            {6391, 736}, {6393, 740}, {6395, 744}, {6397, 748}, {6399, 752}};
  for (const auto& p : pairs)
    if (StrikeGroup({p[0], p[0] + 1}) != 0) {
      AddScore(150);
      ScriptSlots[p[1]] += 10;
    }
  StrikeSix(kFerryRiders);
  StrikeSix(Run6(6435, 839, 845));
  StrikeSix(Run6(6441, 848, 854));
  StrikeSix(Run6(6447, 857, 863));
}

void Part3() {
  // The counter goes 24, 48, then 72; at 72 it is above 48, so it drops to -1 and the bar hides.
  // The explosion look is 219 when the counter is 24 or 48, and 218 when it is -1, since -1 % 8 is
  // -1.
  const int wall = StrikeGroup({6295, 6299, 6303, 6306});
  if (wall != 0) {
    Lower(EnemyEnergy, 5000);
    int& counter = ScriptSlots[kEndWallHits];
    counter += 24;
    if (counter > 48) {
      counter = -1;
      HideEnemyBar();
    }
    const int e = FindSprite(wall);
    SpawnExplosion(SpriteField(SpriteX, e), SpriteField(SpriteY, e) + 16, 219 + counter % 8);
  }
  const int crushers[3] = {6091, 6095, 6099};
  for (int g = 0; g < 3; ++g) {
    int& counter = ScriptSlots[kCrusher1Hits + g];
    // A crusher whose counter is negative is skipped before any strike, so it gets no explosion.
    // Otherwise 25 per bomb means the second bomb from 0 reaches 50 and destroys it.
    if (counter < 0 || StrikeRange(crushers[g], crushers[g] + 3) == 0) continue;
    counter += 25;
    if (counter > 25) {
      DestroyCrusher(g);
      ScriptSlots[kCrusherRunning] = 0;
    }
  }
}

}  // namespace

void Level3SmartBomb() {
  // The flash happens for every part value, including ones that strike nothing.
  StartFlash();
  switch (LEVELPART) {
    case 1: Part1(); break;
    case 2: Part2(); break;
    case 3: Part3(); break;
    default: break;
  }
}
