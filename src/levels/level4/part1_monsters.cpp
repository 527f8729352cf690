// The zone monsters of the west half of the part-1 forest: crumbling rocks,
// scissor runners, the pumpkin spitter, the mine rows and the morning stars.
#include <initializer_list>

#include "engine/energy_score.h"
#include "engine/game_state.h"
#include "engine/sprites.h"
#include "levels/common/slots.h"
#include "levels/level4/level4_private.h"
#include "levels/level4/slots.h"
#include "platform/common_data.h"
#include "platform/loaders.h"

namespace {

// Indexes of image sets used with Level4CreatePair, AnimateSprite and ShowSingle. kSeedImage + 1
// and + 2 and kMineLit/kMineDark are the alternate frames.
constexpr int kRockImage = 0, kRunnerImage = 4, kPumpkinImage = 16, kSeedImage = 19, kMineLit = 22, kMineDark = 23,
              kStarImage = 35;

void ShowSingle(int key, int slot) {
  const int e = FindSprite(key);
  if (e < 0) return;
  SpriteImage[e] = ImageSlots[slot];
  SpriteImage2[e] = nullptr;
}

// Charges cost on every frame in which the sprite touches the hero.
void Touch(int key, int cost) {
  if (SpriteMissesHero(key) == 0) ChangeEnergy(cost);
}

// ---- crumbling rocks ----

// Crumbles the rock while the hero stands over it or once it has begun.
bool Crumble(int key, bool hero_over) {
  // Returns false when the rock is absent or idle. Once SpriteTick is positive the crumble
  // animation keeps running even after the hero steps off.
  const int e = FindSprite(key);
  if (e < 0 || !(hero_over || SpriteTick[e] > 0)) return false;
  AnimateSprite(key, 5, 4, kRockImage, 0, 0, 2);
  return true;
}

// lo..hi is the EdgeXAbsPos range in which the hero counts as standing on the rock. The slot is
// set to 1 once the rock crumbles, so it is never created again.
struct BridgeRock {
  int key, x, y;
  Slot slot;
  int lo, hi;
};
constexpr BridgeRock kBridge[5] = {{70, 3485, 269, kBridgeRockFirst, 3409, 3441},
                                   {71, 3520, 269, kBridgeRockFirst + 1, 3444, 3476},
                                   {72, 3555, 269, kBridgeRockFirst + 2, 3479, 3511},
                                   {73, 3590, 269, kBridgeRockFirst + 3, 3514, 3546},
                                   {74, 3620, 269, kBridgeRockFirst + 4, 3544, 3576}};

// A state of -1 marks the runner as acting. ActiveOfThree treats 1 as destroyed.
void CreateRunner(int key, int x, int y, Slot slot) {
  Level4CreatePair(kRunnerImage, key, 32, 32, x, y, 1);
  S(slot) = -1;
}

void Rock3() {
  // The crumbled flag stops the rock from returning after its sprite has gone.
  if (!Exists(3) && S(kRock3Crumbled) == 0) Level4CreatePair(kRockImage, 3, 32, 32, 444, 204, 0);
  const bool over = Between(EdgeXAbsPos, 368, 400) && Between(EdgeYAbsPos, 91, 100);
  if (!Crumble(3, over)) return;
  S(kRock3Crumbled) = 1;
  // Row A's three runners appear once, on the frames when rock 3 is crumbling, provided runner 4
  // is not already present.
  if (!Exists(4)) {
    CreateRunner(4, 600, 236, kRunnerA1State);
    CreateRunner(5, 640, 236, kRunnerA2State);
    CreateRunner(6, 680, 236, kRunnerA3State);
  }
}

void BridgeRocks() {
  for (const BridgeRock& r : kBridge) {
    // Rocks 72–74 exist only while EdgeXAbsPos is above 3388 and are removed below it. At exactly
    // 3388 they are neither removed nor created.
    const bool late = r.key >= 72;
    if (late && EdgeXAbsPos < 3388) KillSprite(r.key);
    if (!Exists(r.key) && S(r.slot) == 0 && (!late || EdgeXAbsPos > 3388))
      Level4CreatePair(kRockImage, r.key, 32, 32, r.x, r.y, 0);
    const bool over = Between(EdgeXAbsPos, r.lo, r.hi) && Between(EdgeYAbsPos, 157, 166);
    if (Crumble(r.key, over)) S(r.slot) = 1;
  }
}

// ---- scissor runners ----

bool InCutWindow(int x, int y_lo, int y_hi) {
  // Both bounds are strict. For example, with EdgeXAbsPos 500 the runner cuts only at x 543..576.
  return EdgeXAbsPos + 42 < x && x < EdgeXAbsPos + 77 && Between(EdgeYAbsPos, y_lo, y_hi);
}

// The runner stops once x is below `from`. Otherwise it steps 2 px left per frame when MaxShots is
// 4 or more, and 1 px when it is less.
int WalkStep(int x, int from) {
  if (x < from) return 0;
  return MaxShots < 4 ? -1 : -2;
}

// One frame of an acting runner; returns whether it cut. A held runner
// stands without walking; a runner that may not cut walks through the window.
bool RunnerAct(int key, int t_walk, int t_cut, int dx, int damage, bool may_cut = true, bool hold = false) {
  const int e = FindSprite(key);
  if (e < 0) return false;
  const int x = SpriteX[e];
  // A runner closer than 58 px past the edge costs 5000 energy per frame. That range overlaps the
  // cut window for x in Edge+43..Edge+57.
  if (x < EdgeXAbsPos + 58) ChangeEnergy(-5000);
  if (may_cut && InCutWindow(x, 121, 164)) {
    AnimateSprite(key, t_cut, 6, kRunnerImage, 1, 0, 0);
    if (damage != 0) ChangeEnergy(damage);
    return true;
  }
  AnimateSprite(key, t_walk, 6, kRunnerImage, 1, hold ? 0 : dx, 0);
  return false;
}

// The active runner of a row of three: the first alive, once those before it are destroyed.
int ActiveOfThree(const int (&keys)[3], const Slot (&slots)[3]) {
  if (S(slots[0]) == -1) return keys[0];
  if (S(slots[0]) == 1 && S(slots[1]) == -1) return keys[1];
  if (S(slots[1]) == 1 && S(slots[2]) == -1) return keys[2];
  return -1;
}

void RowA() {
  // Row A is cleared on the two edge positions 717–718.
  if (Between(EdgeXAbsPos, 717, 718)) KillAll({4, 5, 6});
  // The runner acts only while EdgeXAbsPos is below 620.
  if (EdgeXAbsPos >= 620) return;
  const int key = ActiveOfThree({4, 5, 6}, {kRunnerA1State, kRunnerA2State, kRunnerA3State});
  const int e = FindSprite(key);
  // key is checked together with e, so an unmatched row returns before any runner acts.
  if (key < 0 || e < 0) return;
  RunnerAct(key, 3, 3, WalkStep(SpriteX[e], 467), -15);
}

void RowB() {
  constexpr int keys[3] = {13, 14, 15}, xs[3] = {1208, 1248, 1288};
  constexpr Slot slots[3] = {kRunnerB1State, kRunnerB2State, kRunnerB3State};
  // none_before stays true only while every earlier runner is absent. A missing runner that is not
  // yet destroyed is therefore created only when no earlier one exists, and at most one per frame.
  if (Between(EdgeXAbsPos, 921, 1299)) {
    bool none_before = true;
    for (int i = 0; i < 3; ++i) {
      if (!Exists(keys[i]) && none_before && S(slots[i]) < 1) {
        CreateRunner(keys[i], xs[i], 236, slots[i]);
        break;
      }
      none_before = none_before && !Exists(keys[i]);
    }
  }
  const int key = ActiveOfThree(keys, slots);
  const int e = FindSprite(key);
  if (key < 0 || e < 0) return;
  const int x = SpriteX[e];
  RunnerAct(key, x < 951 ? 2 : 3, 2, WalkStep(x, 951), -150);
}

bool RowCRuns() {
  // Row C runs only inside 3631..3999 with EdgeYAbsPos at most 249. It also needs kRowCOver to be
  // 0, all five bridge rocks crumbled, and at least one of the four runners not destroyed.
  if (!Between(EdgeXAbsPos, 3631, 3999) || EdgeYAbsPos > 249 || S(kRowCOver) != 0) return false;
  for (const BridgeRock& r : kBridge)
    if (S(r.slot) != 1) return false;
  return !(S(kRunnerC1State) == 1 && S(kRunnerC2State) == 1 && S(kRunnerC3State) == 1 && S(kRunnerC4State) == 1);
}

void RowC() {
  if (!RowCRuns()) {
    // Outside the running conditions the sprites are cleared only on a fall below Y 405 or on the
    // two pairs of edge positions. Keys 6 and 142 are cleared too.
    if (EdgeYAbsPos > 405 || Between(EdgeXAbsPos, 3503, 3504) || Between(EdgeXAbsPos, 3996, 3997))
      KillAll({6, 13, 14, 15, 141, 142});
    return;
  }
  // The struck flags record cuts made in this frame only. They are cleared first so that a cut
  // from an earlier frame does not hold a partner back.
  S(kRunnerC1Struck) = S(kRunnerC3Struck) = 0;
  struct Runner {
    int key;
    Slot slot;
    int x;
  };
  constexpr Runner runners[4] = {
      {13, kRunnerC1State, 3900}, {14, kRunnerC2State, 3930}, {15, kRunnerC3State, 3960}, {141, kRunnerC4State, 3990}};
  for (const Runner& r : runners)
    if (!Exists(r.key) && S(r.slot) < 1) CreateRunner(r.key, r.x, 236, r.slot);
  auto step = [](int key) {
    const int e = FindSprite(key);
    // Runners walk 2 px left per frame until x drops below 3650, and stand still if absent.
    return e < 0 || SpriteX[e] < 3650 ? 0 : -2;
  };
  if (Exists(13) && S(kRunnerC4State) == -1 && RunnerAct(13, 3, 3, step(13), -45)) S(kRunnerC1Struck) = 1;
  const bool front_gone = S(kRunnerC1State) == 1 && S(kRunnerC2State) == 1;
  if (Exists(14) && S(kRunnerC3State) == -1) {
    // When runner 13 cuts in the same frame, runner 14 holds still and deals no damage, so the
    // hero takes at most one -45 from this pair per frame.
    RunnerAct(14, 3, 3, step(14), S(kRunnerC1Struck) == 0 ? -45 : 0, true, S(kRunnerC1Struck) == 1);
  } else if (Exists(15) && front_gone && S(kRunnerC3State) == -1) {
    if (RunnerAct(15, 3, 3, step(15), -45)) S(kRunnerC3Struck) = 1;
  }
  // Runner 141 may cut only after runner 15 is destroyed. It holds without damage on frames when
  // 15 cuts.
  if (Exists(141) && front_gone && S(kRunnerC4State) == -1)
    RunnerAct(141, 3, 3, step(141), S(kRunnerC3Struck) == 0 ? -45 : 0, S(kRunnerC3State) == 1, S(kRunnerC3Struck) == 1);
}

void LowerRunner() {
  if (!Exists(4) && Between(EdgeXAbsPos, 3001, 4999) && Between(EdgeYAbsPos, 711, 899) && S(kLowerRunnerState) < 1)
    CreateRunner(4, 4204, 844, kLowerRunnerState);
  const int e = FindSprite(4);
  if (e < 0 || S(kLowerRunnerState) != -1) return;
  const int x = SpriteX[e];
  if (x < EdgeXAbsPos + 58) ChangeEnergy(-5000);
  // The lower runner cuts only when the hero is deeper than Y 720. It walks left 1 px per frame
  // while x is above 3640 and EdgeXAbsPos is above 4003.
  if (EdgeXAbsPos + 42 < x && x < EdgeXAbsPos + 77 && EdgeYAbsPos > 720) {
    AnimateSprite(4, 3, 6, kRunnerImage, 1, 0, 0);
    ChangeEnergy(-150);
  } else if (x > 3640 && EdgeXAbsPos > 4003) {
    AnimateSprite(4, 3, 6, kRunnerImage, 1, -1, 0);
  }
}

// ---- pumpkin spitter ----

void MoveSeed(int e, int units, int lines) {
  SpriteX[e] -= units;
  SpriteY[e] += lines;
}

// The seed alternates three phases that bounce it along the ground. It falls 6 px per frame until
// Y 262, rises 6 px per frame until its step passes 22, then falls again until the step passes 46.
// After that the rising phase repeats.
void FlySeed() {
  constexpr int kSeed = 19;
  const int e = FindSprite(kSeed);
  if (e < 0 || SpriteOffScreen(kSeed) == 1) {
    // Clears every slot from kPumpkinClock to kSeedRising inclusive, which ends this seed's flight
    // state.
    for (int i = 0; i <= kSeedRising - kPumpkinClock; ++i) S(kPumpkinClock + i) = 0;
    KillSprite(kSeed);
    return;
  }
  Touch(kSeed, -100);
  // The step is pre-incremented here and incremented again later in the same frame, so s advances
  // by 2 per frame. In the first fall s runs 1, 3, 5, 7, 9, and the left move goes 5, 5, 3, 2, 1
  // px.
  const int s = ++S(kSeedStep);
  const int x = SpriteX[e], y = SpriteY[e];
  if (S(kSeedBounced) == 0) {
    if (y >= 259 && x > 1020) ShowSingle(kSeed, kSeedImage + 1);
    if (y >= 262) {
      S(kSeedStep) = 0;
      S(kSeedBounced) = 1;
      S(kSeedRising) = 0;
      ShowSingle(kSeed, kSeedImage + 2);
    } else {
      MoveSeed(e, s < 4 ? 5 : s < 7 ? 3 : s < 9 ? 2 : 1, 6);
    }
    S(kSeedStep) += 1;
    return;
  }
  if (S(kSeedRising) == 0 && x > 1020) {
    if (y <= 259) ShowSingle(kSeed, kSeedImage);
    MoveSeed(e, Between(s, 20, 24) ? 2 : 1, -6);
    if (++S(kSeedStep) > 22) S(kSeedRising) = 1;
    return;
  }
  if (y >= 259 && x > 1020) ShowSingle(kSeed, kSeedImage + 1);
  // At or left of X 1020 the seed stops moving left and sinks an extra 3 px, 9 px per frame in
  // all.
  if (x <= 1020) SpriteY[e] += 3;
  else SpriteX[e] -= s < 25 ? 4 : s < 27 ? 3 : s < 28 ? 2 : 1;
  SpriteY[e] += 6;
  if (++S(kSeedStep) > 46) {
    S(kSeedStep) = 0;
    S(kSeedRising) = 0;
  }
}

// ---- mine rows ----

struct MineRowDef {
  int keys[5];
  int xs[5];
  // targetable is passed as the last argument of Level4CreatePair. Row B uses only the first two
  // key and x entries.
  int count, y, targetable;
  Slot index_slot, timer_slot, flag_slot, bits_slot, state_slot;
};
constexpr MineRowDef kMineRows[2] = {{{20, 21, 22, 40, 41},
                                      {1440, 1480, 1520, 1560, 1600},
                                      5,
                                      236,
                                      0,
                                      kMineRowAIndex,
                                      kMineRowATimer,
                                      kMineRowABurst,
                                      kMineRowABits,
                                      kMineRowAState},
                                     {{41, 233},
                                      {3092, 3132},
                                      2,
                                      220,
                                      1,
                                      kMineRowBIndex,
                                      kMineRowBTimer,
                                      kMineRowBBurst,
                                      kMineRowBBits,
                                      kMineRowBState}};

void Splinters(const MineRowDef& row, bool row_b) {
  constexpr int keys[3] = {23, 24, 25};
  for (int i = 0; i < 3; ++i) {
    // In row B the third splinter never hurts.
    if (!(row_b && i == 2)) Touch(keys[i], -100);
  }
  int& bits = S(row.bits_slot);
  for (int i = 0; i < 3; ++i) {
    const int e = FindSprite(keys[i]);
    if (e < 0) {
      // In row B a splinter that is already missing counts as done. Row A sets a bit only when it
      // removes an off-screen splinter itself.
      if (row_b) bits |= 1 << i;
      continue;
    }
    if (i == 0) SpriteX[e] -= 3;
    if (i == 1) SpriteX[e] += 3;
    if (i == 2) SpriteY[e] -= 5;
    if (SpriteOffScreen(keys[i]) == 1) {
      KillSprite(keys[i]);
      bits |= 1 << i;
    }
  }
  // Seven means all three splinter bits are set. Row A also waits until none of keys 23–25 exists.
  if (bits != 7) return;
  if (!row_b && (Exists(23) || Exists(24) || Exists(25))) return;
  bits = 0;
  S(row.flag_slot) = 0;
  // Reaching mine index 3 in row A, or 2 in row B, sets state 2. MineRows recreates mines only in
  // state 0, so the row is then spent.
  if (!row_b && S(row.index_slot) == 3) S(row.state_slot) = 2;
  if (row_b && S(row.index_slot) == 2) S(row.state_slot) = 2;
}

// ---- morning stars ----

constexpr int kStarDy[18] = {0, 0, -1, -1, -2, -2, -2, -2, -2, -2, -2, -2, -3, -3, -3, -3, -3, -3};
constexpr int kStarDx = -2;

// s runs 0..143 in four quarters of 36 frames, with k = s / 2 always in 0..17. The quarters move
// in these directions: left-up, right-down, right-up, left-down. Each quarter covers 72 px in x
// and 72 px in y, so after 144 frames the star is back where it started.
void StarStep(int s, int& dx, int& dy) {
  const int k = s / 2;
  if (s <= 35) {
    dx = kStarDx, dy = kStarDy[k];
  } else if (s <= 71) {
    dx = -kStarDx, dy = -kStarDy[35 - k];
  } else if (s <= 107) {
    dx = -kStarDx, dy = kStarDy[k - 36];
  } else {
    dx = kStarDx, dy = -kStarDy[71 - k];
  }
}

}  // namespace

void CrumblingRocks(int group) {
  if (group == kRock3) Rock3();
  else if (group == kBridgeRocks) BridgeRocks();
}

// The five bridge rocks are removed on any of these edge ranges. Their crumbled slots are left
// unchanged.
void CrumblingRocksLeave() {
  if (Between(EdgeXAbsPos, 3170, 3199) || Between(EdgeXAbsPos, 3801, 3829) || Between(EdgeYAbsPos, 351, 353))
    KillAll({70, 71, 72, 73, 74});
}

void ScissorRunners(int row) {
  switch (row) {
    case kRunnerRowA: RowA(); break;
    case kRunnerRowB: RowB(); break;
    case kRunnerRowC: RowC(); break;
    case kLowerRunner: LowerRunner(); break;
    default: break;
  }
}

void ScissorRunnersLeave(int row) {
  if (row == kRunnerRowB && Between(EdgeXAbsPos, 717, 718)) KillAll({13, 14, 15});
  if (row == kRunnerRowA && Between(EdgeXAbsPos, 717, 718)) KillAll({4, 5, 6});
}

void PumpkinSpitter() {
  constexpr int kPumpkin = 16, kSeed = 19;
  // The first call places the pumpkin and records its position. Later calls recreate it at the
  // stored position, which sinking and PumpkinSpitterLeave keep up to date, unless it is dead or
  // has taken more than 4 hits.
  if (S(kPumpkinPlaced) == 0) {
    Level4CreatePair(kPumpkinImage, kPumpkin, 32, 32, 1348, 160, 1);
    S(kPumpkinX) = 1348;
    S(kPumpkinY) = 160;
    S(kPumpkinPlaced) = 1;
  } else if (!Exists(kPumpkin) && S(kPumpkinDead) == 0 && S(kPumpkinHits) <= 4) {
    Level4CreatePair(kPumpkinImage, kPumpkin, 32, 32, S(kPumpkinX), S(kPumpkinY), 1);
  }
  Touch(kPumpkin, -150);
  if (S(kSeedFlying) == 1) FlySeed();
  S(kPumpkinClock) += 1;
  const int p = FindSprite(kPumpkin);
  // While kPumpkinSinking is positive, the pumpkin drops 2 px per frame and kPumpkinSunk
  // accumulates the drop. New seeds then start lower by the same amount.
  if (S(kPumpkinSinking) > 0) {
    S(kPumpkinSinking) -= 2;
    S(kPumpkinSunk) += 2;
    if (p >= 0) {
      SpriteY[p] += 2;
      S(kPumpkinY) = SpriteY[p];
    }
    if (S(kPumpkinSinking) == 1 || S(kPumpkinSinking) == 2) Level4ShowPair(kPumpkin, kPumpkinImage);
  }
  // The clock cycles 0..100. At 50 the mouth opens and a seed is spat, unless one is already
  // flying. At 60 the mouth closes.
  if (S(kPumpkinClock) == 50 && S(kSeedFlying) == 0 && p >= 0 && S(kPumpkinDead) == 0) {
    Level4ShowPair(kPumpkin, kPumpkinImage + 1);
    S(kSeedFlying) = 1;
    S(kPumpkinMouthOpen) = 1;
    CreateSprite(ImageSlots[kSeedImage], nullptr, kSeed, 16, 16, 1354, 178 + S(kPumpkinSunk), 0);
  } else if (S(kPumpkinClock) == 60 && S(kPumpkinMouthOpen) == 1 && p >= 0) {
    Level4ShowPair(kPumpkin, kPumpkinImage);
    S(kPumpkinMouthOpen) = 0;
  }
  if (S(kPumpkinClock) > 100) S(kPumpkinClock) = 0;
}

void PumpkinSpitterLeave() {
  if (!Between(EdgeXAbsPos, 1172, 1173) && !Between(EdgeXAbsPos, 1553, 1555)) return;
  const int p = FindSprite(16);
  if (p < 0) return;
  // The current Y is saved before removal, so a pumpkin that has sunk comes back at its sunken
  // height.
  S(kPumpkinY) = SpriteY[p];
  KillSprite(16);
}

void MineRows(int row) {
  if (row != kMineRowA && row != kMineRowB) return;
  const MineRowDef& m = kMineRows[row];
  const bool row_b = row == kMineRowB;
  const int active = S(m.index_slot);
  // An index outside 0..count-1 means no active mine, so nothing is touched or lit.
  const int active_key = active >= 0 && active < m.count ? m.keys[active] : -1;
  if (active_key >= 0) Touch(active_key, -500);
  if (S(m.state_slot) == 0) {
    for (int i = 0; i < m.count; ++i) {
      // When row B is rebuilt, mines whose index has already passed are skipped.
      if (row_b && i == 0 && S(kMineRowBIndex) != 0) continue;
      if (row_b && i == 1 && S(kMineRowBIndex) > 1) continue;
      Level4CreatePair(kMineDark, m.keys[i], 32, 32, m.xs[i], m.y, m.targetable);
    }
    S(m.state_slot) = 1;
  }
  // While splinters fly, the blink timer is paused.
  if (S(m.flag_slot) == 1) {
    Splinters(m, row_b);
    return;
  }
  int& t = S(m.timer_slot);
  t += 1;
  // Row B's timer is pulled back to 0 whenever it leaves 0..101.
  if (row_b && !Between(t, 0, 101)) t = 0;
  // The active mine shows the lit image from t 81 until 101, then turns dark and t restarts. That
  // is 20 lit frames out of each 101.
  if (t == 81 && active_key >= 0) Level4ShowPair(active_key, kMineLit);
  if (t == 101) {
    if (active_key >= 0) Level4ShowPair(active_key, kMineDark);
    t = 0;
  }
}

void MineRowsLeave(int row) {
  if (row == kMineRowA && (Between(EdgeXAbsPos, 1197, 1198) || Between(EdgeXAbsPos, 1703, 1705)))
    KillAll({20, 21, 22, 40, 41});
  if (row == kMineRowB && (Between(EdgeXAbsPos, 2873, 2875) || Between(EdgeXAbsPos, 3201, 3204))) {
    KillAll({41, 233});
    // Resetting the state to 0 lets MineRows rebuild row B when the hero comes back.
    S(kMineRowBState) = 0;
  }
}

void MorningStars() {
  struct Star {
    int key, from, x, y;
    Slot slot;
  };
  constexpr Star stars[4] = {{34, 1888, 2100, 217, kStar1Phase},
                             {35, 1980, 2330, 217, kStar2Phase},
                             {36, 1980, 2352, 365, kStar3Phase},
                             {37, 1890, 2135, 365, kStar4Phase}};
  bool touched = false;
  for (const Star& s : stars) touched = touched || SpriteMissesHero(s.key) == 0;
  // Touching any number of stars costs 250 energy once per frame.
  if (touched) ChangeEnergy(-250);
  for (const Star& s : stars) {
    if (!Exists(s.key) && EdgeXAbsPos > s.from) Level4CreatePair(kStarImage, s.key, 32, 32, s.x, s.y, 0);
    const int e = FindSprite(s.key);
    if (e < 0) continue;
    int& c = S(s.slot);
    int dx = 0, dy = 0;
    StarStep(c, dx, dy);
    SpriteX[e] += dx;
    SpriteY[e] += dy;
    // The phase wraps after 143, matching StarStep's 144-frame closed loop.
    c = c + 1 > 143 ? 0 : c + 1;
  }
}

void MorningStarsRemoval() {
  if (Between(EdgeXAbsPos, 1901, 1979) || Between(EdgeXAbsPos, 2606, 2629)) {
    KillAll({38, 39, 7, 35, 36});
    // Stars 35 and 36 are removed together with their phases, so they restart their loop from
    // their creation point.
    S(kStarLiftClock) = S(kStar2Phase) = S(kStar3Phase) = 0;
  } else if (Between(EdgeXAbsPos, 2401, 2649)) {
    KillAll({34, 37});
    S(kStar1Phase) = S(kStar4Phase) = 0;
  }
}
