// Level 2's shot and extra hooks: which sprite a hero shot hit and how the
// hit counts, the smart bomb, the wall spots that shots open or count, what
// a taken or used extra does, the draw hook and the box where the hero
// passes through the background.
#include <array>

#include "engine/blocks.h"
#include "engine/enemy_bar.h"
#include "engine/energy_score.h"
#include "engine/extras.h"
#include "engine/game_state.h"
#include "engine/shots.h"
#include "engine/sprites.h"
#include "levels/common/slots.h"
#include "levels/level2/level2.h"
#include "levels/level2/level2_private.h"
#include "platform/loaders.h"
#include "platform/palette.h"

namespace {

// kBelow and kAbove compare the slot with gate_value, while kNotNegative only needs the slot to be
// 0 or more.
enum class Gate { kNone, kBelow, kNotNegative, kAbove };
enum class Special {
  kNone,
  kPushedPair,     // 5035, 5036
  kEndMonster1,    // 5089-5091
  kBurstAtOnce,    // 5188-5195
  kExtraOnHit,     // 5312-5316
  kExplodeAbove5,  // part 2's single-key rows
};
enum class BombOrder { kVisibleFirst, kGateFirst };
enum class BombOp { kNone, kSet, kAdd };

// The hit slots of a row; the places past its keys hold kNoSlot.
using HitSlots = std::array<Slot, 8>;

// One slot for every key of the row.
constexpr HitSlots One(Slot slot) { return {slot, kNoSlot, kNoSlot, kNoSlot, kNoSlot, kNoSlot, kNoSlot, kNoSlot}; }

// A slot per key: `count` slots from `first` on, `step` apart.
constexpr HitSlots Each(Slot first, int step, int count) {
  // Example: Each(kArrowCrawlerHitsFirst, 3, 4) yields first, first+3, first+6 and first+9,
  // followed by four kNoSlot.
  auto at = [&](int i) { return i < count ? first + step * i : kNoSlot; };
  return {at(0), at(1), at(2), at(3), at(4), at(5), at(6), at(7)};
}

// A row covers the consecutive keys first_key..last_key. The gate decides from a slot's value
// whether a shot or bomb still acts, and special picks handling that replaces or extends the plain
// path.
struct HitRow {
  int first_key, last_key;
  HitSlots slots;
  int slot_count;  // 1 = one slot for every key; else one slot per key
  Gate gate;
  int gate_value;
  int shot_points;
  // With kGateFirst the gate is tested before Visible, so && skips Visible for keys whose gate
  // fails.
  BombOrder order;
  BombOp bomb;
  int bomb_value;
  int bomb_points;
  Special special;
  int explosions[4];  // kExplodeAbove5: the explosion key per key
};

// Example: key 5251 in the 5249 row maps to slots[2], which is kArrowCrawlerHitsFirst + 6.
Slot SlotOf(const HitRow& row, int key) { return row.slot_count == 1 ? row.slots[0] : row.slots[key - row.first_key]; }

bool GateHolds(const HitRow& row, int value) {
  switch (row.gate) {
    case Gate::kNone: return true;
    case Gate::kBelow: return value < row.gate_value;
    case Gate::kNotNegative: return value >= 0;
    case Gate::kAbove: return value > row.gate_value;
  }
  return false;
}

// Builds a shared-slot row gated below `below`, whose bomb sets the slot to `bomb` and scores the
// same points as a shot.
constexpr HitRow Group(int first, int last, Slot slot, int below, int points, int bomb) {
  return {first, last,   One(slot),      1, Gate::kBelow, below, points, BombOrder::kVisibleFirst, BombOp::kSet,
          bomb,  points, Special::kNone, {}};
}
// Each counted hit adds 1, so after 20 counted hits the gate refuses further shots. The bomb
// closes it at once by setting 20.
constexpr HitRow Gunners(int first, Slot slot) { return Group(first, first + 2, slot, 20, 200, 20); }
// Flyers close after 3 counted hits, at 100 points per shot.
constexpr HitRow Flyers(int first, Slot slot) { return Group(first, first + 2, slot, 3, 100, 3); }

// Part 1 entries up to the 5188-5195 rows.
const HitRow kPart1Early[] = {
    Gunners(5086, kHeliGunnerHits),
    {5035,
     5036,
     One(kLowerLiftZone),
     1,
     Gate::kNone,
     0,
     10,
     BombOrder::kVisibleFirst,
     BombOp::kNone,
     0,
     0,
     Special::kPushedPair,
     {}},
    Gunners(5046, kGunnerA),
    Gunners(5114, kGunnerB),
    Gunners(5204, kGunnerLowerTimer),
    Gunners(5207, kGunner5207Hits),
    Gunners(5217, kGunnerWalkerTimer),
    Gunners(5220, kGunner5220Hits),
    Gunners(5231, kGunner5231Hits),
    Gunners(5234, kGunner5234Hits),
    Gunners(5225, kGunner5225Hits),
    Gunners(5228, kGunner5228Hits),
    {5057,
     5058,
     One(kArrowTouched),
     1,
     Gate::kAbove,
     0,
     0,
     BombOrder::kGateFirst,
     BombOp::kAdd,
     1,
     100,
     Special::kNone,
     {}},
    {5249,
     5252,
     Each(kArrowCrawlerHitsFirst, 3, 4),
     4,
     Gate::kNotNegative,
     0,
     40,
     BombOrder::kGateFirst,
     BombOp::kSet,
     4,
     40,
     Special::kNone,
     {}},
    {5258,
     5265,
     Each(kArrowCrawlerSlots + 14, 3, 8),
     8,
     Gate::kNotNegative,
     0,
     40,
     BombOrder::kGateFirst,
     BombOp::kSet,
     3,
     40,
     Special::kNone,
     {}},
    {5241,
     5244,
     One(kWalker),
     1,
     Gate::kNotNegative,
     0,
     100,
     BombOrder::kGateFirst,
     BombOp::kSet,
     7,
     100,
     Special::kNone,
     {}},
    {5303,
     5306,
     Each(kLedgeCrawlerSlots + 2, 3, 4),
     4,
     Gate::kNotNegative,
     0,
     40,
     BombOrder::kGateFirst,
     BombOp::kSet,
     4,
     40,
     Special::kNone,
     {}},
    {5312,
     5316,
     Each(kLedgeCrawlerSlots + 14, 3, 5),
     5,
     Gate::kNotNegative,
     0,
     40,
     BombOrder::kGateFirst,
     BombOp::kSet,
     3,
     40,
     Special::kExtraOnHit,
     {}},
    {5317,
     5319,
     Each(kLedgeCrawlerSlots + 29, 3, 3),
     3,
     Gate::kNotNegative,
     0,
     40,
     BombOrder::kGateFirst,
     BombOp::kSet,
     3,
     40,
     Special::kNone,
     {}},
    {5299,
     5302,
     One(kLedgeWalkerHits),
     1,
     Gate::kNotNegative,
     0,
     100,
     BombOrder::kGateFirst,
     BombOp::kSet,
     3,
     100,
     Special::kNone,
     {}},
    {5125,
     5129,
     Each(kBobberHitsFirst, 2, 5),
     5,
     Gate::kBelow,
     900,
     100,
     BombOrder::kVisibleFirst,
     BombOp::kSet,
     5,
     100,
     Special::kNone,
     {}},
    Gunners(5117, kLedgeGunner),
    Gunners(5204, kGunnerLower),
    Group(5139, 5142, kGroup5139Hits, 20, 200, 20),
    {5130,
     5134,
     Each(kGroup5130HitsFirst, 2, 5),
     5,
     Gate::kBelow,
     900,
     100,
     BombOrder::kVisibleFirst,
     BombOp::kSet,
     900,
     100,
     Special::kNone,
     {}},
    {5089,
     5091,
     One(kBoss),
     1,
     Gate::kBelow,
     30,
     200,
     BombOrder::kVisibleFirst,
     BombOp::kSet,
     30,
     200,
     Special::kEndMonster1,
     {}},
    {5188,
     5195,
     {kUpDownBlock5188, kUpDownBlock5189, kUpDownBlock5190, kUpDownBlock5191, kUpDownBlock5192, kUpDownBlock5193,
      kUpDownBlock5194, kUpDownBlock5195},
     8,
     Gate::kBelow,
     900,
     200,
     BombOrder::kVisibleFirst,
     BombOp::kNone,
     0,
     0,
     Special::kBurstAtOnce,
     {}},
};

// Part 1 entries after the shot-proof keys of the middle.
const HitRow kPart1Late[] = {
    Flyers(5281, kWaveLowHits1),  Flyers(5284, kWaveLowHits2),  Flyers(5287, kWaveLowHits3),
    Flyers(5290, kWaveLowHits4),  Flyers(5293, kWaveLowHits5),  Flyers(5296, kWaveLowHits6),
    Flyers(5335, kWaveSineHits1), Flyers(5338, kWaveSineHits2), Flyers(5341, kWaveSineHits3),
    Flyers(5344, kWaveSineHits4), Flyers(5347, kWaveSineHits5), Flyers(5320, kWaveUpHits1),
    Flyers(5323, kWaveUpHits2),   Flyers(5326, kWaveUpHits3),   Flyers(5329, kWaveUpHits4),
    Flyers(5332, kWaveUpHits5),
};

// No gate and no points: counted shots still add 1 to the slot, and each bomb adds 20.
constexpr HitRow AddRow(int first, int last, Slot slot) {
  return {first, last, One(slot),      1, Gate::kNone, 0, 0, BombOrder::kVisibleFirst, BombOp::kAdd,
          20,    0,    Special::kNone, {}};
}

// Read only when LEVELPART is 2. Keys 5281-5293 appear here with slots different from those in
// kPart1Late.
const HitRow kPart2[] = {
    {5350,
     5353,
     One(kQuartet),
     1,
     Gate::kNotNegative,
     0,
     100,
     BombOrder::kGateFirst,
     BombOp::kSet,
     7,
     100,
     Special::kNone,
     {}},
    {5354,
     5357,
     Each(kQuartetSlots + 2, 3, 4),
     4,
     Gate::kNotNegative,
     0,
     40,
     BombOrder::kGateFirst,
     BombOp::kSet,
     4,
     40,
     Special::kNone,
     {}},
    Flyers(5281, kWalkerAHits),
    Flyers(5284, kWalkerBHits),
    Flyers(5287, kWalkerCHits),
    Flyers(5290, kWalkerDHits),
    Flyers(5293, kWalkerEHits),
    AddRow(5511, 5513, kHeliAHits),
    AddRow(5514, 5516, kHeliBHits),
    {5060,
     5063,
     Each(kHopperHitsFirst, 1, 4),
     4,
     Gate::kNotNegative,
     0,
     0,
     BombOrder::kVisibleFirst,
     BombOp::kSet,
     6,
     0,
     Special::kExplodeAbove5,
     {209, 210, 211, 213}},
    {5633,
     5634,
     Each(kHoppersCHitsFirst, 1, 2),
     2,
     Gate::kNotNegative,
     0,
     0,
     BombOrder::kVisibleFirst,
     BombOp::kSet,
     6,
     0,
     Special::kExplodeAbove5,
     {211, 213}},
    {5064,
     5065,
     Each(kFloorHopperHitsFirst, 1, 2),
     2,
     Gate::kNotNegative,
     0,
     0,
     BombOrder::kVisibleFirst,
     BombOp::kSet,
     6,
     0,
     Special::kExplodeAbove5,
     {221, 222}},
    AddRow(5520, 5522, kHeliEHits),
    AddRow(5610, 5612, kHeliCHits),
    AddRow(5613, 5615, kHeliDHits),
};

// The hit throttle: 1 when this hit counts.
int HitCounts() {
  // The counter runs 0..100, and a hit counts when count*100/limit rises. Example: MaxShots 3 and
  // a divisor of 1 give a limit of 400, so one call in four counts.
  const int limit = MaxShots * 100 / HitThrottleDivisor + 100;
  HitThrottleCount += 1;
  if (HitThrottleCount > 100) HitThrottleCount = 0;
  const int step = HitThrottleCount * 100 / limit;
  const int counts = step > HitThrottleLast ? 1 : 0;
  // On the call that wraps the counter to 0, step is 0, which resets the baseline.
  HitThrottleLast = step;
  return counts;
}

void ExplodeRowSprite(const HitRow& row, int key) {
  const int i = FindSprite(key);
  const Slot slot = SlotOf(row, key);
  // Acts only once the slot passes 5. The -1 written afterwards fails kNotNegative, so the sprite
  // takes no more hits. Example: hopper 5062 explodes with key 211.
  if (S(slot) <= 5 || i < 0) return;
  SpawnExplosion(SpriteX[i], SpriteY[i], row.explosions[key - row.first_key]);
  KillSprite(key);
  S(slot) = -1;
}

void BurstAtOnce(int key, Slot slot) {
  // 999 closes this row's below-900 gate for the key, so each block bursts once.
  S(slot) = 999;
  AddScore(200);
  ExplodeSprite(key, S(kBurstKey) + 1, 0, 0, 0);
  S(kBurstKey) += 1;
  // The counter wraps from past 208 back to 199, so explosion keys cycle through 200..209.
  if (S(kBurstKey) > 208) S(kBurstKey) = 199;
}

void PlaceHitExtra(int key) {
  static const int kKinds[5] = {4, 5, 58, 1, 8};
  // Keys 5312..5316 give n 0..4. The flag slot lets each key place its extra only once.
  const int n = key - 5312;
  const Slot flag = kLedgeExtraHopFirst + n;
  if (S(flag) != 0) return;
  const int i = FindSprite(key);
  if (i < 0) return;
  PlaceExtra(ExtraImages[kKinds[n]], kKinds[n], SpriteX[i], SpriteY[i]);
  S(flag) = 1;
}

// A shot on key k: 1 when a row used the shot.
bool ShotOnRow(const HitRow& row, int k, int counts) {
  // Returning true tells the caller that this row used the shot.
  if (k < row.first_key || k > row.last_key) return false;
  const Slot slot = SlotOf(row, k);
  switch (row.special) {
    case Special::kPushedPair: {
      const int a = FindSprite(5035);
      const int b = FindSprite(5036);
      // The pair takes every shot but only moves while 5035 is right of 1564, shifting 2 left per
      // hit.
      if (a >= 0 && SpriteX[a] > 1564) {
        S(kLowerLiftZone) += 1;
        AddScore(10);
        MoveSpriteX(a, -2);
        MoveSpriteX(b, -2);
      }
      return true;
    }
    case Special::kEndMonster1:
      if (!GateHolds(row, S(slot))) return false;
      // Only counted hits add to kBoss and drain 333 energy, while the 200 points come with every
      // hit.
      if (counts) {
        S(kBoss) += 1;
        if (EnemyEnergy > 0) EnemyEnergy -= 333;
      }
      AddScore(200);
      if (S(kBoss) >= 30) HideEnemyBar();
      return true;
    case Special::kBurstAtOnce:
      if (!GateHolds(row, S(slot))) return false;
      BurstAtOnce(k, slot);
      return true;
    default: break;
  }
  // kAbove rows let shots pass; only the bomb changes their slot.
  if (row.gate == Gate::kAbove) return false;  // counted by the bomb only
  if (!GateHolds(row, S(slot))) return false;
  // Points follow every accepted hit, but the slot moves only on counted ones: three gunner hits
  // with one counted give 600 points and +1.
  if (counts) S(slot) += 1;
  if (row.shot_points > 0) AddScore(row.shot_points);
  if (row.special == Special::kExtraOnHit) PlaceHitExtra(k);
  if (row.special == Special::kExplodeAbove5) ExplodeRowSprite(row, k);
  return true;
}

bool InRange(int k, int first, int last) { return k >= first && k <= last; }

int Part1ShotHit(int k, int counts) {
  static const int kProof[][2] = {{5080, 5085}, {5000, 5011}, {5012, 5015}, {5026, 5029},
                                  {5030, 5033}, {5053, 5056}, {5057, 5058}};
  for (const auto& r : kProof)
    if (InRange(k, r[0], r[1])) return 1;
  bool used = false;
  // ShotOnRow is evaluated before ||, so every row sees the shot; key 5204 sits in two rows and
  // both act on it.
  for (const HitRow& row : kPart1Early) used = ShotOnRow(row, k, counts) || used;
  // These keys absorb the shot after kPart1Early has handled it, so kPart1Late is not consulted
  // for them.
  if (InRange(k, 5060, 5066) || InRange(k, 5071, 5074) || InRange(k, 5135, 5142)) return 1;
  for (const HitRow& row : kPart1Late) used = ShotOnRow(row, k, counts) || used;
  return used ? 1 : 0;
}

int Part2ShotHit(int shot, int k, int counts) {
  // A shot whose state is not 1 hits nothing here.
  if (HeroShots[shot].active != 1) return 0;
  bool used = false;
  for (const HitRow& row : kPart2) used = ShotOnRow(row, k, counts) || used;
  if (k == 5616) {
    // While the timeline is 0 or more, counted hits add 1 and drain 666 energy. The explosion key
    // is hits + 200.
    if (S(kEndMonsterTimeline) >= 0) {
      if (counts) {
        S(kEndMonsterHits) += 1;
        if (EnemyEnergy > 0) EnemyEnergy -= 666;
      }
      if (S(kEndMonsterHits) >= 15) HideEnemyBar();
      const int i = FindSprite(5616);
      if (i >= 0) SpawnExplosion(SpriteX[i] - 2, SpriteY[i] - 3, S(kEndMonsterHits) + 200);
      return 1;
    }
  }
  // Keys 5617..5625 take the shot with no effect.
  if (InRange(k, 5617, 5625)) return 1;
  return used ? 1 : 0;
}

// ---- smart bomb ----

bool Visible(int key) { return ExplodeAtSpriteIfVisible(key) == 0; }

// The end monster and burst rows ignore the bomb fields. Other rows set or add bomb_value and
// score bomb_points.
void BombEffect(const HitRow& row, int key, Slot slot) {
  switch (row.special) {
    case Special::kEndMonster1:
      // The bomb puts kBoss straight at 30, the count at which shots hide the bar.
      S(kBoss) = 30;
      if (EnemyEnergy > 0) EnemyEnergy = 0;
      AddScore(200);
      HideEnemyBar();
      return;
    case Special::kBurstAtOnce: BurstAtOnce(key, slot); return;
    default: break;
  }
  if (row.bomb == BombOp::kSet) S(slot) = row.bomb_value;
  if (row.bomb == BombOp::kAdd) S(slot) += row.bomb_value;
  if (row.bomb_points > 0) AddScore(row.bomb_points);
  if (row.special == Special::kExtraOnHit) PlaceHitExtra(key);
  if (row.special == Special::kExplodeAbove5) ExplodeRowSprite(row, key);
}

void BombOnRow(const HitRow& row) {
  // Rows with no bomb operation are skipped unless their special handles the bomb itself.
  if (row.bomb == BombOp::kNone && row.special != Special::kBurstAtOnce && row.special != Special::kEndMonster1) return;
  if (row.slot_count > 1) {
    // One slot per key: each key on its own.
    for (int k = row.first_key; k <= row.last_key; ++k) {
      const Slot slot = SlotOf(row, k);
      if (row.order == BombOrder::kGateFirst) {
        if (GateHolds(row, S(slot)) && Visible(k)) BombEffect(row, k, slot);
      } else if (Visible(k) && GateHolds(row, S(slot))) {
        BombEffect(row, k, slot);
      }
    }
    return;
  }
  const Slot slot = row.slots[0];
  // A shared slot takes the bomb at most once, on the first key, in order, for which Visible is
  // true.
  if (row.order == BombOrder::kGateFirst && !GateHolds(row, S(slot))) return;
  int hit = -1;
  for (int k = row.first_key; k <= row.last_key && hit < 0; ++k)
    if (Visible(k)) hit = k;
  if (hit < 0) return;
  // For kVisibleFirst rows the gate is checked only after a visible key is found, so a gunner row
  // already at 20 is left alone.
  if (GateHolds(row, S(slot))) BombEffect(row, hit, slot);
}

void BonusSprite(int x, int y) {
  // The bonus uses key 5212, and its flag is raised to 1 only from 0.
  CreateSprite(SlotImage(105), nullptr, 5212, 16, 16, x + 10, y + 6, 0);
  if (S(kBonusSprite) == 0) S(kBonusSprite) = 1;
}

void ExplodeTrioAt(int x, int y) {
  SpawnExplosion(x + 8, y + 5, 219);
  SpawnExplosion(x + 16, y + 10, 220);
  SpawnExplosion(x + 20, y + 2, 221);
}

// A flying trio: keys first..first+2; the other trio's keys and state slots.
void BombTrio(int first, int other, Slot own_slot, int own_value, Slot other_slot) {
  // The third sprite counts only while the edge is left of 1000 and its y is below 250.
  const bool acts =
      Visible(first) || Visible(first + 1) || (Visible(first + 2) && EdgeXAbsPos < 1000 && EdgeYAbsPos < 250);
  if (!acts) return;
  const int lead = FindSprite(first);
  if (lead >= 0) {
    // Without its first sprite the trio gets no explosions and no bonus.
    ExplodeTrioAt(SpriteX[lead], SpriteY[lead]);
    // With extra 26 gone and no bonus yet, the trio leaves a bonus, and the other trio is removed
    // with its slot set to -100.
    if (PlacedExtraGone(26) == 1 && FindSprite(5212) < 0) {
      BonusSprite(SpriteX[lead], SpriteY[lead]);
      KillRange(other, other + 2);
      S(other_slot) = -100;
    }
  }
  KillRange(first, first + 2);
  // Example: bombing 5514-5516 sets kStartFlyerA to -100, and bombing 5517-5519 sets kStartFlyerB
  // to -50.
  S(own_slot) = own_value;
}

void Part1Bomb() {
  BombTrio(5514, 5517, kStartFlyerA, -100, kStartFlyerB);
  BombTrio(5517, 5514, kStartFlyerB, -50, kStartFlyerA);
  // The 5080 trio bursts only while visible, with no bonus sprite and extra 24 gone. Its bombs
  // 5095-5098 explode with keys 222-225.
  if (Visible(5080) && FindSprite(5212) < 0 && PlacedExtraGone(24) == 1) {
    const int b = FindSprite(5080);
    ExplodeTrioAt(SpriteX[b], SpriteY[b]);
    static const int kBombs[4] = {5095, 5096, 5097, 5098};
    for (int i = 0; i < 4; ++i) {
      const int e = FindSprite(kBombs[i]);
      if (e >= 0) SpawnExplosion(SpriteX[e] - 4, SpriteY[e] - 4, 222 + i);
    }
    KillRange(5095, 5098);
    if (PlacedExtraGone(26) == 1) BonusSprite(SpriteX[b], SpriteY[b]);
    KillRange(5080, 5082);
  }
  bool started = false;
  for (const HitRow& row : kPart1Early) {
    // kPart1Early begins with the 5086 entry, so each of its rows is bombed.
    if (row.first_key == 5086) started = true;
    if (started) BombOnRow(row);
  }
  for (const HitRow& row : kPart1Late) BombOnRow(row);
}

void Part2Bomb() {
  for (const HitRow& row : kPart2) BombOnRow(row);
  // The bomb counts 7 hits on the end monster and drains 5666 energy, then returns.
  if (S(kEndMonsterTimeline) >= 0 && FindSprite(5616) >= 0 && Visible(5616)) {
    S(kEndMonsterHits) += 7;
    if (EnemyEnergy > 0) EnemyEnergy -= 5666;
    const int i = FindSprite(5616);
    SpawnExplosion(SpriteX[i] - 2, SpriteY[i] - 3, S(kEndMonsterHits) + 200);
    return;
  }
  // Visible is tried on 5617..5625 in order, stopping at the first that returns true.
  for (int k = 5617; k <= 5625; ++k)
    if (Visible(k)) return;
}

// A weapon extra: points, the weapon powered up and made current.
int TakeWeaponExtra(int weapon) {
  AddScore(150);
  TakeWeapon(weapon);
  // The powered weapon becomes current at once, and the extra reports 1.
  CurrentWeapon = weapon;
  return 1;
}

}  // namespace

int Level2ShotHitSprite(int shot, int colour) {
  (void)colour;
  // An out-of-range shot index hits nothing and leaves the throttle untouched.
  if (shot < 0 || shot >= HeroShotCount) return 0;
  const int s = HeroShots[shot].sprite;
  const int sx = SpriteField(SpriteX, s);
  const int sy = SpriteField(SpriteY, s);
  // The throttle advances once per call, whether or not a sprite is hit.
  const int counts = HitCounts();
  int found = -1;
  // Only the left half of a sprite's width counts. The first match in list order wins, and
  // temporary keys are skipped.
  for (int i = 0; i < SpriteCount && found < 0; ++i) {
    if (SpriteKeys[i] >= kTemporaryKey) continue;
    if (SpriteX[i] < sx + 4 && sx < SpriteX[i] + SpriteWidth[i] / 2 && SpriteY[i] < sy + 4 &&
        sy < SpriteY[i] + SpriteHeight[i])
      found = i;
  }
  if (found < 0) {
    // A shot that misses every sprite between x 1758 and 1778 goes to the wall while the first
    // target has fewer than 4 hits.
    if (sx >= 1758 && sx <= 1778 && S(kWallTargetFirst) < 4) {
      Level2ShotHitBlock(shot);
      return 1;
    }
    return 0;
  }
  const int k = SpriteKeys[found];
  // The result is 1 when a row used the shot or a key absorbed it.
  if (LEVELPART == 1) return Part1ShotHit(k, counts);
  if (LEVELPART == 2) return Part2ShotHit(shot, k, counts);
  return 0;
}

void Level2SmartBomb(int kind) {
  (void)kind;
  // The flash starts before either part's bomb.
  StartFlash();
  if (LEVELPART == 1) Part1Bomb();
  if (LEVELPART == 2) Part2Bomb();
}

void Level2ShotHitBlock(int shot) {
  if (shot < 0 || shot >= HeroShotCount) return;
  const int s = HeroShots[shot].sprite;
  const int sx = SpriteField(SpriteX, s);
  const int sy = SpriteField(SpriteY, s);
  if (LEVELPART == 1) {
    // The wall opens once, since kWallBlocks leaves 0 on the first hit inside this box.
    if (sx >= 1082 && sx <= 1098 && sy >= 762 && sy <= 784 && S(kWallBlocks) == 0) {
      ReplaceBlock(118, 50, 1, 146);
      ReplaceBlock(106, 51, 2, 25);
      ReplaceBlock(107, 51, 0, 80);
      ReplaceBlock(108, 51, 0, 80);
      ReplaceBlock(109, 51, 0, 80);
      S(kWallBlocks) += 1;
    }
    // A shot inside this region counts as a wall hit, and its position is stored offset by 48 and
    // 56.
    const HeroShot& h = HeroShots[shot];
    if (h.x >= 760 && h.x <= 789 && h.y >= 1411 && h.y <= 1499) {
      S(kWallHits) += 1;
      S(kWallHitX) = h.x + 48;
      S(kWallHitY) = h.y + 56;
    }
    return;
  }
  if (LEVELPART != 2) return;
  // Part 2 targets ignore inactive shots, a block fall in progress and the presence of sprite 5571
  // or 5572.
  if (HeroShots[shot].active != 1 || S(kBlockFallBusy) != 0 || S(kBlockFall) > 0 || FindSprite(5571) >= 0 ||
      FindSprite(5572) >= 0)
    return;
  // Seven targets lie 80 apart, each spanning 25 positions; w = 2 covers 1914..1938. A target
  // stops taking hits at 4.
  for (int w = 0; w < 7; ++w) {
    const int low = 1754 + 80 * w;
    if (sx >= low && sx <= low + 24 && S(kWallTargetFirst + w) < 4) {
      Level2CountTargetHit(shot, kWallTargetHitFirst + w);
      return;
    }
  }
}

int Level2TakeExtra(int kind) {
  // Place tests come before the plain kind ranges. Kind 12 inside x 1200..1500 with y below 520
  // gives 150 energy; elsewhere it gives 2500.
  const int x = EdgeXAbsPos;
  const int y = EdgeYAbsPos;
  if (LEVELPART == 1) {
    if (kind == 67 && x > 800 && x < 1500 && y > 1300) {
      AddScore(100);
      FireNeedsCadence = 0;
      S(kRapidFireKind67Taken) = -1;
      return 1;
    }
    if (kind == 66 && x > 260 && x < 1500 && y > 1200 && y < 1400) {
      AddScore(100);
      FireNeedsCadence = 0;
      S(kRapidFireKind66Taken) = -1;
      return 1;
    }
    if (kind == 12 && x > 1200 && x < 1500 && y < 520) {
      AddScore(100);
      ChangeEnergy(150);
      return 1;
    }
    struct Collectible {
      int kind;
      Slot slot;
    };
    constexpr Slot s = kCollectibleFirst;
    static const Collectible kCollect[] = {{55, s},       {64, s + 1}, {57, kNoSlot},
                                           {58, kNoSlot}, {59, s + 2}, {60, s + 3}};
    for (const Collectible& c : kCollect)
      if (kind == c.kind) {
        AddScore(250);
        if (c.slot != kNoSlot) S(c.slot) = -1;
        AddCollectible();
        return 1;
      }
    if (kind == 38 && x <= 1000 && y >= 1300) {
      AddScore(150);
      TakeWeapon(0);
      S(kFlyersUpExtra) = -1;
      return 1;
    }
    // This test does not look at kind: any extra taken here while kFlyersLowExtra is positive
    // powers weapon 1.
    if (x > 1730 && y > 1300 && S(kFlyersLowExtra) > 0) {
      AddScore(150);
      TakeWeapon(1);
      S(kFlyersLowExtra) = -1;
      return 1;
    }
    if ((kind == 7 || kind == 2) && x >= 1100 && x <= 1250 && y >= 700 && y <= 800) {
      AddScore(150);
      TakeWeapon(kind == 7 ? 1 : 2);
      S(kind == 7 ? kMiddleKind7Taken : kMiddleKind2Taken) = 1;
      return 1;
    }
    if (kind == 26 && S(kBonusSprite) > 1) {
      ChangeEnergy(150);
      S(kBonusSprite) = -1;
      Lives += 2;
      DecrementLives();
      return 1;
    }
    if (kind >= 15 && kind <= 17) {
      AddScore(150);
      return 0;
    }
    if (kind >= 0 && kind <= 3) {
      return TakeWeaponExtra(2);
    }
    if (kind >= 4 && kind <= 7) {
      return TakeWeaponExtra(1);
    }
    // The first bomb extra taken returns 0, and later ones return 1.
    if (kind >= 8 && kind <= 11) {
      AddScore(150);
      S(kBombsTaken) += 1;
      return S(kBombsTaken) == 1 ? 0 : 1;
    }
    if (kind >= 12 && kind <= 14) {
      ChangeEnergy(2500);
      return 1;
    }
    if (kind == 21 || kind == 20) {
      AddScore(150);
      FireNeedsCadence = 0;
      return kind == 21 ? 1 : 0;
    }
    if (kind == 22) {
      AddScore(150);
      TakeWeapon(1);
      return 1;
    }
    // Unmatched kinds in part 1 return 1, and only kind 19 scores.
    if (kind == 19) AddScore(150);
    return 1;
  }
  if (LEVELPART == 2) {
    // Kinds 63 and 65 also mark their slots, so each is recorded as taken.
    if (kind == 61 || kind == 62 || kind == 63 || kind == 65) {
      AddScore(250);
      if (kind == 63) S(kCollectibleKind63Taken) = -1;
      if (kind == 65) S(kCollectibleKind65Taken) = -1;
      AddCollectible();
      return 1;
    }
    if (x > 2270 && y > 786 && S(kWalkerExtraDrop) > 0) {
      AddScore(150);
      TakeWeapon(1);
      S(kWalkerExtraDrop) = -1;
      return 1;
    }
    if (kind == 0 || kind == 1) {
      return TakeWeaponExtra(2);
    }
    if (kind == 12 || kind == 13) {
      ChangeEnergy(6000);
      return 1;
    }
    if (kind == 19) {
      // Kind 19 restarts protection with a timer of 500 and adds 150 energy.
      ProtectionEnded = 0;
      AngelAbsent = 0;
      ProtectionTimer = 500;
      ChangeEnergy(150);
      return 1;
    }
    if (kind == 20) {
      ReversedControls = 450;
      return 1;
    }
    if (kind >= 4 && kind <= 7) {
      return TakeWeaponExtra(1);
    }
  }
  return 1;
}

int Level2UseExtra(int kind) {
  // Bomb kinds 8..11 fire the smart bomb and return 0; other kinds return 1.
  if (kind >= 8 && kind <= 11) {
    Level2SmartBomb(kind);
    return 0;
  }
  return 1;
}

// Ignores every argument and draws nothing.
void Level2DrawHook(int sprite, int key, int address, int fine_x, int page) {
  (void)sprite;
  (void)key;
  (void)address;
  (void)fine_x;
  (void)page;
}

int Level2HeroFree() {
  // Inside this part 1 box, bounds included, the result is 0; everywhere else it is 1.
  if (LEVELPART == 1 && EdgeXAbsPos >= 240 && EdgeXAbsPos <= 400 && EdgeYAbsPos >= 1230 && EdgeYAbsPos <= 1282)
    return 0;
  return 1;
}
