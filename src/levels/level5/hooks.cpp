// Level 5's hooks that the dispatchers call: the shot, take, use and draw
// hooks, the smart bomb and the hero-free boxes.
//
// The shot hooks: a hero shot that meets a sprite colour becomes a hit
// on the counter of the monster under it, by part and sprite key, or opens
// one of the wall spots that the hook tests when no sprite is there; a shot
// that meets a wall opens the hidden spots of parts 2 to 4.
#include <algorithm>
#include <climits>

#include "engine/blocks.h"
#include "engine/energy_score.h"
#include "engine/extras.h"
#include "engine/game_state.h"
#include "engine/overlay.h"
#include "engine/shots.h"
#include "engine/sprites.h"
#include "levels/common/jump_profiles.h"
#include "levels/common/slots.h"
#include "levels/common/zone_extras.h"
#include "levels/level5/images.h"
#include "levels/level5/level5.h"
#include "levels/level5/level5_private.h"
#include "levels/level5/slots.h"
#include "machine/clock.h"
#include "platform/common_data.h"
#include "platform/loaders.h"
#include "platform/logo_mode.h"
#include "platform/palette.h"
#include "platform/status_blit.h"

using namespace level5;

namespace {

// Return codes of the shot hooks: 128 when no handler took the shot, 1 when one did.
constexpr int kMissed = 128;
constexpr int kUsed = 1;

// Inclusive at both ends: KeyIn(7022, 7019, 7022) is true.
bool KeyIn(int key, int first, int last) { return key >= first && key <= last; }

// Subtracts only while the energy is above 0, so one call can take it below 0: 500 minus 2000
// leaves -1500, and later calls change nothing.
void TakeEnemyEnergy(int amount) {
  if (EnemyEnergy > 0) EnemyEnergy -= amount;
}

// The first sprite below the temporary keys whose box holds the point; the
// box reaches `wide` units further left and right than the plain one.
int SpriteUnderShot(int x, int y, int wide) {
  // Returns the first match in sprite order, so overlapping sprites resolve to the lower index.
  for (int i = 0; i < SpriteCount; ++i) {
    // Sprites with keys at or above kTemporaryKey can never be hit.
    if (SpriteKeys[i] >= kTemporaryKey) continue;
    // The box spans from the sprite's left edge to the middle of its width, widened by wide on
    // each side; the shot point is padded by 4 to the right and downward. For a sprite at x 100
    // with width 40, the plain test hits shot x 97 to 119, and wide 4 widens this to 93 to 123.
    if (SpriteX[i] < x + 4 + wide && x - wide < SpriteX[i] + SpriteWidth[i] / 2 && SpriteY[i] < y + 4 &&
        y < SpriteY[i] + SpriteHeight[i])
      return i;
  }
  return -1;
}

// ---- part 1 ----

// The two guard monkeys of the lift section: key, hit slot, blink slot (hits
// count only while it is negative), state slot, burst key, nut and its slot.
struct GuardMonkey {
  int key;
  Slot hits, blink, state;
  int explosion, nut;
  Slot nut_slot;
};
// Entry order is fixed: Level5GuardMonkeyFalls and Part1 find a monkey by scanning this table for
// its key.
constexpr GuardMonkey kGuardMonkeys[] = {
    {7106, kGuardMonkey1Hits, kGuardMonkey1Blink, kGuardMonkey1State, 239, 7108, kGuardMonkey1Pause},
    {7107, kGuardMonkey2Hits, kGuardMonkey2Blink, kGuardMonkey2State, 240, 7109, kGuardMonkey2Pause}};

// Parallel to kCrabSlots: index c pairs crab key 7000 + c with its state slot.
constexpr int kCrabKeys[] = {7000, 7001, 7002};
constexpr Slot kCrabSlots[] = {kShoreCrab1State, kShoreCrab2State, kShoreCrab3State};
// Indexed by key - kLagoonCrab1Key for keys 7862 to 7876, which stays within the 15 entries only
// while kLagoonCrab1Key is 7862.
constexpr Slot kShoreCrabSlots[] = {kLagoonCrab1State, kLagoonCrab2State, kLagoonCrab3State, kLagoonCrab4State,
                                    kLagoonCrab5State, kLagoonCrab6State, kLagoonCrab7State, kCaveCrab1State,
                                    kCaveCrab2State,   kCaveCrab3State,   kCaveCrab4State,   kCaveCrab5State,
                                    kCaveCrab6State,   kCabinCrab1State,  kCabinCrab2State};
// Hitting this crab also places extra 9 three units above the hit sprite, tied to kExtra9Taken.
constexpr int kCrabDroppingExtra = 7872;
struct PiranhaPairHit {
  int key_a;
  Slot slot;
  int explosion;
};
// Same pairs as the bomb's table but with their own explosion keys; slot is the state slot, and
// TwoHitBurst counts hits at slot + 2.
constexpr PiranhaPairHit kPart1Pairs[] = {{7027, kShorePiranhaPair1Dir, 211},  {7029, kShorePiranhaPair2Dir, 213},
                                          {7824, kLagoonPiranhaPair1Dir, 214}, {7826, kLagoonPiranhaPair2Dir, 215},
                                          {7828, kLagoonPiranhaPair3Dir, 216}, {7830, kLagoonPiranhaPair4Dir, 217}};

// Most checks set r and go on, so a key that falls in more than one range is counted in each. The
// tree-monkey check returns at once.
int Part1(int key, int hit) {
  int r = kMissed;
  for (int c = 0; c < 3; ++c)
    if (key == kCrabKeys[c] && S(kCrabSlots[c]) == 0) {
      S(kCrabSlots[c]) = 1;
      r = kUsed;
    }
  if (KeyIn(key, 7862, 7876) && S(kShoreCrabSlots[key - kLagoonCrab1Key]) == 0) {
    S(kShoreCrabSlots[key - kLagoonCrab1Key]) = 1;
    if (key == kCrabDroppingExtra)
      PlaceExtraInZone(200, 700, 1000, 1800, 9, SpriteX[hit], SpriteY[hit] - 3, kExtra9Taken);
    r = kUsed;
  }
  if (KeyIn(key, 7019, 7022)) {
    // A reference, so the += writes through to the slot.
    int& s = S(kTreeMonkey1Hits + (key - kTreeMonkey1Key));
    if (s >= 0) {
      s += 1;
      AddScore(20);
    }
    // Tree monkeys take up the shot even when their counter is negative; they gain a hit and score
    // only while alive.
    return kUsed;
  }
  for (const PiranhaPairHit& p : kPart1Pairs)
    if ((key == p.key_a || key == p.key_a + 1) && S(p.slot) >= 0) {
      TwoHitBurst(p.key_a, p.key_a + 1, p.slot, p.explosion);
      r = kUsed;
    }
  if (KeyIn(key, 7887, 7889) && S(kSineOctopus1Hits + 3 * (key - kSineOctopus1Key)) >= 0) {
    S(kSineOctopus1Hits + 3 * (key - kSineOctopus1Key)) += 1;
    r = kUsed;
  }
  // Two keys per wall counter, with counters two slots apart: key kShaftWall1Key + 3 goes to
  // kShaftWall1Hits + 2.
  if (KeyIn(key, 7031, 7044) && S(kShaftWall1Hits + 2 * ((key - kShaftWall1Key) / 2)) >= 0) {
    S(kShaftWall1Hits + 2 * ((key - kShaftWall1Key) / 2)) += 1;
    r = kUsed;
  }
  // Three keys per counter: key kCaveWall1Key + 7 goes to kCaveWall1Hits + 4.
  if (KeyIn(key, 7046, 7066) && S(kCaveWall1Hits + 2 * ((key - kCaveWall1Key) / 3)) >= 0) {
    S(kCaveWall1Hits + 2 * ((key - kCaveWall1Key) / 3)) += 1;
    r = kUsed;
  }
  constexpr int kPopUpKeys[] = {7067, 7068, 7131, 7132};
  constexpr Slot kPopUpSlots[] = {kPopUp1Hits, kPopUp2Hits, kPopUp3Hits, kPopUp4Hits};
  for (int i = 0; i < 4; ++i)
    if (key == kPopUpKeys[i] && S(kPopUpSlots[i]) >= 0) {
      S(kPopUpSlots[i]) += 1;
      r = kUsed;
    }
  // Each shot adds four hits to the climb walls, where most counters take one.
  if (KeyIn(key, 7080, 7103) && S(kClimbWall1Hits + 2 * ((key - kClimbWall1Key) / 2)) >= 0) {
    S(kClimbWall1Hits + 2 * ((key - kClimbWall1Key) / 2)) += 4;
    r = kUsed;
  }
  for (const GuardMonkey& g : kGuardMonkeys)
    if (key == g.key && S(g.hits) >= 0 && S(g.blink) < 0) {
      S(g.hits) += 1;
      TakeEnemyEnergy(2000);
      if (S(g.hits) > 10) {
        if (g.key == 7106) TakeEnemyEnergy(10000);
        Level5GuardMonkeyFalls(g.key);
      }
      r = kUsed;
    }
  // These keys take up the shot with no other effect.
  if (KeyIn(key, 7113, 7115) || KeyIn(key, 7125, 7128)) r = kUsed;
  if (KeyIn(key, 7110, 7112) || KeyIn(key, 7121, 7124)) {
    // One hit per shot; the third hit bursts 7124. Because of the else, 7123 cannot burst on that
    // same shot. It needs at least 6 hits, the first burst already done, and sprite 7110 right of
    // 1270.
    S(kCaptainDoorHits) += 1;
    if (S(kCaptainDoorHits) >= 3 && S(kCaptainDoorsBurst) == 0) {
      Level5BurstAtSprite(7124, -4, -4, 200);
      KillSprite(7124);
      S(kCaptainDoorsBurst) += 1;
    } else if (S(kCaptainDoorHits) >= 6 && S(kCaptainDoorsBurst) == 1 && FindSprite(7110) >= 0 &&
               SpriteX[FindSprite(7110)] > 1270) {
      Level5BurstAtSprite(7123, -4, -4, 201);
      KillSprite(7123);
      S(kCaptainDoorsBurst) += 1;
    }
    r = kUsed;
  }
  if (key == 7134 || key == 7135) r = kUsed;
  // Keys from 7142 mean the box octopuses only while the view is above Y 2000; their counters are
  // three slots apart.
  if (KeyIn(key, 7142, 7156) && EdgeYAbsPos < 2000 && S(kBoxOctopus1Hits + 3 * (key - kFirstOctopusKey)) >= 0) {
    S(kBoxOctopus1Hits + 3 * (key - kFirstOctopusKey)) += 1;
    r = kUsed;
  }
  if (KeyIn(key, 7166, 7168) && S(kWhaleHits) >= 0) {
    S(kWhaleHits) += 1;
    r = kUsed;
  }
  return r;
}

// ---- part 2 ----

// The jellyfish pairs: first key of each pair, hit slot, push slot.
struct Jellyfish {
  int key_a;
  Slot hit, push;
};
constexpr Jellyfish kJellyfish[] = {{7295, kJellyfish1Hits, kJellyfish1Dash}, {7297, kJellyfish2Hits, kJellyfish2Dash},
                                    {7299, kJellyfish3Hits, kJellyfish3Dash}, {7310, kJellyfish4Hits, kJellyfish4Dash},
                                    {7312, kJellyfish5Hits, kJellyfish5Dash}, {7314, kJellyfish6Hits, kJellyfish6Dash},
                                    {7316, kJellyfish7Hits, kJellyfish7Dash}, {7318, kJellyfish8Hits, kJellyfish8Dash},
                                    {7320, kJellyfish9Hits, kJellyfish9Dash}};
constexpr int kSplinterMineKeys[] = {7329, 7334, 7339, 7344};
constexpr int kChainMineKeys[] = {7349, 7354, 7359, 7364};

// Balloons, krakens, goblins and jellyfish return at once; the remaining handlers set r and go on.
int Part2(int key, int hit) {
  const int X = EdgeXAbsPos, Y = EdgeYAbsPos;
  int r = kMissed;
  if (KeyIn(key, 7188, 7192) && S(kShoreOctopus1Hits + 3 * (key - kShoreOctopus1Key)) >= 0) {
    S(kShoreOctopus1Hits + 3 * (key - kShoreOctopus1Key)) += 1;
    r = kUsed;
  }
  if (KeyIn(key, 7199, 7203) && S(kBalloon1State + 4 * (key - kBalloon1Key)) >= 0) {
    const Slot s = kBalloon1State + 4 * (key - kBalloon1Key);
    // The explosion key follows the sprite key: 7199 gives 209. The state slot becomes -80 and its
    // two companions are cleared.
    SpawnExplosion(SpriteX[hit] - 2, SpriteY[hit] - 4, key - 6990);
    KillSprite(key);
    S(s) = -80;
    S(s + 1) = 0;
    S(s + 2) = 0;
    return kUsed;
  }
  if (KeyIn(key, 7142, 7144) && Y < 2000 && S(kKraken1Timer + 3 * (key - kFirstOctopusKey)) >= 0) {
    const int k = key - 7142;
    // Key 7142 gives explosion 214; score 50, and the kraken's three slots are zeroed.
    SpawnExplosion(SpriteX[hit], SpriteY[hit], key - 6928);
    KillSprite(key);
    AddScore(50);
    S(kKraken1State + 3 * k) = S(kKraken1Timer + 3 * k) = S(kKraken1Count + 3 * k) = 0;
    return kUsed;
  }
  // One view box gates both goblin groups; the first live goblin whose key matches takes the hit.
  const bool goblins = 2000 < X && X < 2700 && Y < 500;
  for (int i = 0; i < 3; ++i) {
    if (goblins && key == 7242 + 3 * i && S(kGoblin1Hits + i) >= 0) {
      S(kGoblin1Hits + i) += 1;
      return kUsed;
    }
  }
  for (int i = 0; i < 3; ++i) {
    if (goblins && key == 7254 + 3 * i && S(kGoblin4Hits + i) >= 0) {
      S(kGoblin4Hits + i) += 1;
      return kUsed;
    }
  }
  if (2000 < X && X < 2700 && 800 < Y && Y < 1000)
    for (const Jellyfish& j : kJellyfish)
      if ((key == j.key_a || key == j.key_a + 1) && S(j.hit) >= 0) {
        S(j.hit) += 1;
        // Sets the jellyfish's dash slot against the hero's facing: -25 when HeroFacing is 1, 25
        // otherwise.
        S(j.push) = HeroFacing == 1 ? -25 : 25;
        return kUsed;
      }
  // Arming a mine leaves r unchanged, so a shot that only arms a mine still returns kMissed.
  for (int i = 0; i < 4; ++i) {
    if (2000 < X && X < 2700 && 1550 < Y && Y < 2100 && key == kSplinterMineKeys[i] && S(kSplinterMine1 + i) == 0)
      S(kSplinterMine1 + i) = 1;
    if (2000 < X && X < 2700 && 1550 < Y && Y < 2500 && key == kChainMineKeys[i] && S(kChainMine1 + i) == 0)
      S(kChainMine1 + i) = 1;
  }
  if (KeyIn(key, 7142, 7145) && Y > 2000 && S(kLowKraken1Timer + 3 * (key - kFirstOctopusKey)) >= 0) {
    const int k = key - 7142;
    SpawnExplosion(SpriteX[hit], SpriteY[hit], key - 6928);
    KillSprite(key);
    AddScore(50);
    S(kLowKraken1State + 3 * k) = S(kLowKraken1Timer + 3 * k) = S(kLowKraken1Count + 3 * k) = 0;
    return kUsed;
  }
  if (KeyIn(key, 7146, 7151) && Y > 2000 && X > 2400 && S(kLowOctopus1Hits + 3 * (key - kLowOctopus1Key)) >= 0) {
    S(kLowOctopus1Hits + 3 * (key - kLowOctopus1Key)) += 1;
    r = kUsed;
  }
  // (key - 7628) / 2 maps keys 7628 to 7637 onto pairs 0 to 4: key 7633 is pair 2, and its third
  // hit bursts with explosion 213.
  if (KeyIn(key, 7628, 7637) && Y > 2000) {
    const int k = (key - 7628) / 2;
    if (S(kDeepPiranhaPair1State + 3 * k) >= 0) {
      S(kDeepPiranhaPair1Hits + 3 * k) += 1;
      if (S(kDeepPiranhaPair1Hits + 3 * k) >= 3) {
        Level5BurstAtSprite(7628 + 2 * k, 0, -4, 211 + k);
        KillSprite(7628 + 2 * k);
        KillSprite(7629 + 2 * k);
        S(kDeepPiranhaPair1State + 3 * k) = -1;
      }
      r = kUsed;
    }
  }
  const bool ground = Y > 2000 && 1600 < X && X < 2500;
  // In the ground area, keys 7638 to 7667 take up the shot with no effect.
  if (ground && KeyIn(key, 7638, 7667)) return kUsed;
  if (ground && KeyIn(key, 7672, 7681) && S(kRs1Hits) >= 0) {
    S(kRs1Hits) += 1;
    return kUsed;
  }
  if (ground && KeyIn(key, 7692, 7701) && S(kRs2Hits) >= 0) {
    S(kRs2Hits) += 1;
    return kUsed;
  }
  if (KeyIn(key, 7195, 7198) && Y > 1900 && S(kMachineOctopus1Hits + 3 * (key - kMachineOctopus1Key)) >= 0) {
    S(kMachineOctopus1Hits + 3 * (key - kMachineOctopus1Key)) += 1;
    r = kUsed;
  }
  return r;
}

// ---- part 3 ----

// A moray pair k of a group: hit slot first + 5k, pause slot one below it.
bool MorayPair(int key, int first_key, int pairs, Slot first_slot) {
  // The group covers 2 * pairs keys: first_key 7061 with 4 pairs covers 7061 to 7068.
  if (!KeyIn(key, first_key, first_key + 2 * pairs - 1)) return false;
  const int k = (key - first_key) / 2;
  // A dead pair returns false, so the caller can try the next group.
  if (S(first_slot + 5 * k) < 0) return false;
  S(first_slot + 5 * k) += 1;
  // The pause slot sits one below each hit slot: k = 1 sets first_slot + 4 to -10.
  S(first_slot + (5 * k - 1)) = -10;
  return true;
}

// Most handlers return at once; the two octopus tables only set r, so a later handler can still
// claim the same key.
int Part3(int key) {
  const int X = EdgeXAbsPos, Y = EdgeYAbsPos;
  int r = kMissed;
  constexpr Slot kPart3CrabSlots[] = {kPart3Crab1State, kPart3Crab2State, kPart3Crab3State};
  for (int c = 0; c < 3; ++c)
    if (key == kCrabKeys[c] && S(kPart3CrabSlots[c]) == 0) {
      // key - 6761 gives explosion 240 for key 7001; the slot becomes -1, so the crab is burst
      // once.
      Level5BurstAtSprite(key, 0, 0, key - 6761);
      KillSprite(key);
      S(kPart3CrabSlots[c]) = -1;
      return kUsed;
    }
  if (key == 7720 && X < 2000 && Y > 2600 && S(kArenaSwarmHits) >= 0) {
    S(kArenaSwarmHits) += 1;
    // Each swarm hit also takes 1428 enemy energy.
    TakeEnemyEnergy(1428);
    return kUsed;
  }
  if (KeyIn(key, 7142, 7145) && X < 2000 && Y > 2600 && S(kDeepKraken1Hits + 4 * (key - kFirstOctopusKey)) >= 0) {
    S(kDeepKraken1Hits + 4 * (key - kFirstOctopusKey)) += 1;
    r = kUsed;
  }
  const bool west_x = Y > 3000 && X < 2350;
  if (key == 7732 && west_x && S(kWestXShot) > 0) {
    S(kWestXShot) = 4;
    return kUsed;
  }
  if (key == 7730 && west_x && S(kWestXState) >= 0) {
    S(kWestXHits) += 1;
    return kUsed;
  }
  if (Y > 2900 && X < 2600 && MorayPair(key, 7051, 5, kCeilingMoray1Hits)) return kUsed;
  const bool chase = Y > 3000 && X > 1900;
  if (chase && key == 7733 && S(kChaser1Shot) > 0) {
    S(kChaser1Shot) = 4;
    return kUsed;
  }
  if (chase && key == 7734 && S(kChaser1State) >= 0) {
    S(kChaser1Hits) += 1;
    return kUsed;
  }
  if (chase && key == 7738 && S(kChaser2Shot) > 0) {
    S(kChaser2Shot) = 4;
    return kUsed;
  }
  if (chase && key == 7736 && S(kChaser2State) >= 0) {
    S(kChaser2Hits) += 1;
    return kUsed;
  }
  // The || tries the ceiling group before the hole group, and it stops at the first group that
  // takes the hit.
  if (Y > 2900 && X > 2600 && (MorayPair(key, 7051, 5, kCeilingMoray3Hits) || MorayPair(key, 7061, 4, kHoleMoray7Hits)))
    return kUsed;
  if (KeyIn(key, 7142, 7147) && X > 3400 && Y > 2500 && S(kEmergingOctopus1Hits + 4 * (key - kFirstOctopusKey)) >= 0) {
    S(kEmergingOctopus1Hits + 4 * (key - kFirstOctopusKey)) += 1;
    r = kUsed;
  }
  if (KeyIn(key, 7752, 7761) && Y > 2000 && X > 2600 && Level5ScrollStep < 6) {
    // The first counter takes hits while it is at zero or above; the second gets hits only once
    // the first is negative.
    if (S(kRmFirstHits) >= 0) {
      S(kRmFirstHits) += 1;
      return kUsed;
    }
    if (S(kRmSecondHits) >= 0) {
      S(kRmSecondHits) += 1;
      return kUsed;
    }
  }
  const bool pool = X > 3200 && Y > 2300;
  // Liveness comes from each piranha's direction slot, and the hit goes four slots per piranha
  // from kPiranha1Hits.
  if (pool && KeyIn(key, 7628, 7632) && S(kPiranha1Dir + 4 * (key - kPiranha1Key)) >= 0) {
    S(kPiranha1Hits + 4 * (key - kPiranha1Key)) += 1;
    return kUsed;
  }
  if (pool && key == 7785 && S(kPoolFollower1Hits) >= 0) {
    S(kPoolFollower1Hits) += 1;
    // Follower 1 alone also takes 400 enemy energy per hit.
    TakeEnemyEnergy(400);
    return kUsed;
  }
  // Followers 2 to 6 use consecutive slots from kPoolFollower2Hits.
  if (pool && KeyIn(key, 7786, 7790) && S(kPoolFollower2Hits + (key - kPoolFollower2Key)) >= 0) {
    S(kPoolFollower2Hits + (key - kPoolFollower2Key)) += 1;
    return kUsed;
  }
  if (pool && key == 7784 && S(kPoolSwarmHits) >= 0) {
    bool followers_dead = true;
    // Steps through the six follower counters. If any is still at zero or above, the swarm ignores
    // the hit and the later checks run.
    for (Slot s = kPoolFollower1Hits; s <= kPoolFollower6Hits; s = s + 1) followers_dead = followers_dead && S(s) < 0;
    if (followers_dead) {
      S(kPoolSwarmHits) += 1;
      return kUsed;
    }
  }
  // Gated by scroll step alone, unlike the earlier 7752 check, which needs step below 6 and a view
  // box.
  if (KeyIn(key, 7752, 7761) && Level5ScrollStep > 5 && S(kRsFirstState) >= 0) {
    S(kRsFirstState) += 1;
    return kUsed;
  }
  if (KeyIn(key, 7793, 7802) && Level5ScrollStep > 8 && S(kRsSecondState) >= 0) {
    S(kRsSecondState) += 1;
    return kUsed;
  }
  return r;
}

// ---- part 4 ----

int Part4(int key, int hit, int x, int y) {
  // The first three splinter-mine keys arm part 4's end mines; like part 2's mines, arming leaves
  // r unchanged.
  int r = kMissed;
  for (int i = 0; i < 3; ++i)
    if (key == kSplinterMineKeys[i] && S(kEndMine1 + i) == 0) S(kEndMine1 + i) = 1;
  if (KeyIn(key, 7142, 7149) && S(kEndOctopus1Hits + 3 * (key - kFirstOctopusKey)) >= 0) {
    S(kEndOctopus1Hits + 3 * (key - kFirstOctopusKey)) += 1;
    r = kUsed;
  }
  if (key == 7820) {
    const int sx = SpriteX[hit], sy = SpriteY[hit];
    // Counts only when the shot lies inside a window relative to the sprite and the eye frames are
    // 0; the hit then sets them to 10. For a sprite at 100, 200, shot x must be 116 to 154 and y
    // 203 to 261.
    if (sx + 15 < x && x < sx + 55 && sy + 2 < y && y < sy + 62 && S(kOctopusHits) >= 0 && S(kOctopusEyeFrames) == 0) {
      S(kOctopusHits) += 1;
      TakeEnemyEnergy(1250);
      S(kOctopusEyeFrames) = 10;
    }
    // Key 7820 always takes up the shot, whether or not a hit was counted.
    return kUsed;
  }
  return r;
}

// The spots a shot opens where no sprite is: part 3's mines, the bottle
// machine of part 2 and the destructible wall.
int WallSpots(int shot, int x, int y) {
  // Decided from view and shot positions only, without LEVELPART.
  const int X = EdgeXAbsPos, Y = EdgeYAbsPos;
  if (X < 2000 && Y > 2800) {
    // Mines go from 0 to 1, and the function goes on without returning, so the bottle and wall
    // tests still run.
    if (1710 < x && x < 1740 && 3080 < y && y < 3118 && S(kMine1) == 0) S(kMine1) = 1;
    if (1740 < x && x < 1765 && 3125 < y && y < 3155 && S(kMine2) == 0) S(kMine2) = 1;
    if (1755 < x && x < 1790 && 3165 < y && y < 3195 && S(kMine3) == 0) S(kMine3) = 1;
  }
  // The bottle takes one hit and 1666 enemy energy per shot; Level5SmartBomb sets the same slots
  // with six hits.
  if (X > 2900 && 1850 < Y && Y < 2000 && 3130 < x && x < 3200 && 2050 < y && y < 2068) {
    S(kBottleFreeze) = 5;
    S(kBottleCycle) = 28;
    S(kBottleHits) += 1;
    TakeEnemyEnergy(1666);
    Level5BlockSet(3);
    return kUsed;
  }
  // Past the bottle, any view at X 2100 or more and Y 1800 or more hands the shot to Level5WallHit
  // and returns its result.
  if (X >= 2100 && Y >= 1800) return Level5WallHit(shot);
  return kMissed;
}

// ---- the block hook's spots ----

struct BlockSpot {
  int part;
  // Shot coordinates, matched by Level5ShotHitBlock with both ends included.
  int x_low, x_high, y_low, y_high;  // inclusive
  // Zero means the spot is still closed; any other value keeps it from firing.
  Slot flag;
  // First explosion key and its map position.
  int explosion1, ex1, ey1;
  // The first replacement block: map column, row, sheet and tile.
  int column1, row1, sheet1, tile1;  // column 0 = no block
  // A second explosion and block fire only when explosion2 is nonzero.
  int explosion2, ex2, ey2;          // key 0 = none
  int column2, row2, sheet2, tile2;
};
// Strict bounds a < v < b are written as the inclusive a + 1 .. b - 1.
constexpr BlockSpot kBlockSpots[] = {
    {2, 2500, 2522, 380, 410, kCliffSpot, 211, 2512, 398, 295, 26, 0, 0, 212, 2518, 384, 296, 25, 0, 0},
    {2, 2350, 2380, 555, 580, kKrakenSpot, 200, 2371, 562, 278, 36, 1, 127, 0, 0, 0, 0, 0, 0, 0},
    {2, 2740, 2758, 644, 662, kCaveSpot, 201, 2753, 653, 325, 42, 1, 129, 0, 0, 0, 0, 0, 0, 0},
    {2, 2270, 2288, 980, 1008, kJellySpot1, 229, 2278, 990, 266, 63, 1, 111, 0, 0, 0, 0, 0, 0, 0},
    {2, 2235, 2258, 925, 945, kJellySpot2, 230, 2245, 930, 262, 59, 1, 111, 0, 0, 0, 0, 0, 0, 0},
    {2, 2677, 2700, 2301, 2338, kLowSpot1, 230, 2692, 2320, 317, 146, 1, 132, 0, 0, 0, 0, 0, 0, 0},
    {2, 2720, 2746, 2286, 2320, kLowSpot2, 231, 2732, 2306, 322, 145, 1, 132, 0, 0, 0, 0, 0, 0, 0},
    {4, 296, 319, 285, 315, kSpot12, 219, 308, 298, 20, 19, 1, 112, 0, 0, 0, 0, 0, 0, 0},
    {4, 273, 297, 311, 339, kSpot33, 220, 288, 324, 18, 21, 1, 112, 0, 0, 0, 0, 0, 0, 0},
    {4, 261, 289, 341, 369, kSpot26, 221, 278, 355, 16, 23, 1, 112, 0, 0, 0, 0, 0, 0, 0},
};

// The gauge of part 3: two spots share the draining flag kGaugeDrain, and only
// while the gauge neither runs (kGaugeTimer) nor fills (kGaugeFill).
bool GaugeSpot(int x, int y) {
  // Neither spot can fire while any of the three gauge slots is nonzero.
  if (S(kGaugeDrain) != 0 || S(kGaugeTimer) != 0 || S(kGaugeFill) != 0) return false;
  // This box includes its edges; the second box excludes them. The x ranges overlap but the y
  // ranges do not, so a point can open only one spot.
  if (2684 <= x && x <= 3730 && 3070 <= y && y <= 3140) {
    S(kGaugeDrain) = 1;
    SpeakerTone(1000);
    // The tone sounds for the length of vpc::delay(5) before SpeakerOff stops it.
    vpc::delay(5);
    SpeakerOff();
    SpawnExplosion(3704, 3103, 200);
    return true;
  }
  if (2683 < x && x < 3721 && 2829 < y && y < 2901) {
    S(kGaugeDrain) = 1;
    SpawnExplosion(3704, 2860, 201);
    return true;
  }
  return false;
}

}  // namespace

// Nothing is spawned when no sprite has this key.
void Level5BurstAtSprite(int key, int dx, int dy, int explosion) {
  const int i = FindSprite(key);
  if (i >= 0) SpawnExplosion(SpriteX[i] + dx, SpriteY[i] + dy, explosion);
}

// Scans the monkey table and acts only on the entry whose key matches; other keys do nothing.
void Level5GuardMonkeyFalls(int key) {
  for (const GuardMonkey& g : kGuardMonkeys) {
    if (key != g.key) continue;
    // A hit count of -1 makes later shot and bomb checks, which need >= 0, skip this monkey.
    S(g.hits) = -1;
    S(g.state) = 2;
    Level5BurstAtSprite(g.key, 0, 0, g.explosion);
    KillSprite(g.key);
    // The nut sprite is killed only when its pause slot is negative.
    if (S(g.nut_slot) < 0) KillSprite(g.nut);
  }
}

void TwoHitBurst(int key_a, int key_b, Slot slot, int explosion_key) {
  // The counter at slot + 2 rises on every call, even when sprite a is not found. The burst
  // happens only when the counter is 3 or more and a exists.
  S(slot + 2) += 1;
  const int a = FindSprite(key_a);
  if (S(slot + 2) >= 3 && a >= 0) {
    SpawnExplosion(SpriteX[a], SpriteY[a] - 4, explosion_key);
    KillSprite(key_a);
    KillSprite(key_b);
    // -1 marks the pair dead for the callers' >= 0 tests.
    S(slot) = -1;
  }
}

// Finds the sprite under the shot and passes its key to the handler of the current part.
int Level5ShotHitSprite(int shot, int colour) {
  (void)colour;
  const HeroShot& s = HeroShots[shot];
  // The hit point is the shot sprite's own position.
  const int x = SpriteField(SpriteX, s.sprite);
  const int y = SpriteField(SpriteY, s.sprite);
  int hit = SpriteUnderShot(x, y, 0);
  // Only weapon 2 gets a second try with the box widened by 4 on each side.
  if (hit < 0 && s.weapon == 2) hit = SpriteUnderShot(x, y, 4);
  // With no sprite found, the wall spots are tested even when the shot is not active.
  if (hit < 0) return WallSpots(shot, x, y);
  // A sprite was found, but an inactive shot takes no hit.
  if (s.active != 1) return kMissed;
  const int key = SpriteKeys[hit];
  switch (LEVELPART) {
    case 1: return Part1(key, hit);
    case 2: return Part2(key, hit);
    // Part 3's handler needs only the key, not the sprite index.
    case 3: return Part3(key);
    case 4: return Part4(key, hit, x, y);
    default: return kMissed;
  }
}

void Level5ShotHitBlock(int shot) {
  const HeroShot& s = HeroShots[shot];
  // Only a shot in impact phase 1 opens anything.
  if (s.impact_phase != 1) return;
  const int x = SpriteField(SpriteX, s.sprite);
  const int y = SpriteField(SpriteY, s.sprite);
  // Part 3 checks only the gauge spots, never the block table.
  if (LEVELPART == 3) {
    GaugeSpot(x, y);
    return;
  }
  for (const BlockSpot& b : kBlockSpots) {
    // Spots of other parts, spots outside the inclusive box, and spots with a nonzero flag are
    // skipped; only the first open match fires.
    if (b.part != LEVELPART || x < b.x_low || x > b.x_high || y < b.y_low || y > b.y_high || S(b.flag) != 0) continue;
    // A flag of 1 opens each spot once. The part-4 extra rows write -1 into kSpot12, kSpot33 and
    // kSpot26; being nonzero, that also keeps those spots from firing.
    S(b.flag) = 1;
    SpawnExplosion(b.ex1, b.ey1, b.explosion1);
    ReplaceBlock(b.column1, b.row1, b.sheet1, b.tile1);
    if (b.explosion2 != 0) {
      SpawnExplosion(b.ex2, b.ey2, b.explosion2);
      ReplaceBlock(b.column2, b.row2, b.sheet2, b.tile2);
    }
    return;
  }
}

// Level 5's extra hooks: what an extra gives when the hero takes it, the use
// of a carried smart bomb against the visible monsters of the part, and the
// old air gauge of the timed extra that nothing calls.
using namespace level5;

namespace {

// ---- taking extras ----

constexpr int kAirKind = 35;
// The max-energy gift is capped here: 8000 + 1500 becomes 9000.
constexpr int kMaxEnergyCap = 9000;

// kSlotZero and kSlotOne compare test_slot with exactly 0 or 1; kLateScroll needs Level5ScrollStep
// above 7, and kNone passes.
enum class Test { kNone, kSlotZero, kSlotOne, kLateScroll };
enum class Gift {
  kNone,
  kAirTimer,
  kShotUp,
  kWeapon,
  kMaxEnergy,
  kLife,
  kHighJump,
  kProtection,
  kReversed,
  kSwim,
  kOverlay
};
// Fixed results of a row: 0 and 1 are returned as they are. kAirResult is swapped for 1 or 0,
// depending on whether extra 35 was already carried.
constexpr int kInventory = 0;
constexpr int kUsedUp = 1;
constexpr int kAirResult = 2;  // 1 when extra 35 is carried already, else 0

// A row: part, kind, strict view box, slot test, points, energy gain, the
// slot and the value it takes, a second slot (kNoSlot = none) and its value,
// the gift with its value, the result.
constexpr int kLo = INT_MIN, kHi = INT_MAX;
struct TakeRow {
  int part, kind;
  int x_above, x_below, y_above, y_below;
  Test test;
  // kNoSlot in rows whose test does not read a slot.
  Slot test_slot;
  int points, energy;
  // Written on every match; a row that writes -1 into its own kSlotZero test slot cannot match
  // again.
  Slot slot;
  int value;
  // kNoSlot skips the second write; the part-4 rows use it to set two slots at once.
  Slot slot2;
  int value2;
  Gift gift;
  int gift_value;
  int result;
};
// Searched in order; the first row whose part, kind, box and test all pass decides the result. The
// part-4 rows have no box, so there only kind counts. Their -1 writes into kSpot12, kSpot33 and
// kSpot26 also close the matching block spots. Both swarm weapon rows write kSwarmWeaponTaken.
constexpr TakeRow kTakeRows[] = {
    // part 1
    {1, 35, 1000, 1500, kLo, 600, Test::kSlotZero, kCabinExtra35Taken, 200, 0, kCabinExtra35Taken, -1, kNoSlot, 0,
     Gift::kAirTimer, 5000, kAirResult},
    {1, 9, kLo, 500, 1000, kHi, Test::kSlotZero, kExtra9Taken, 100, 0, kExtra9Taken, -1, kNoSlot, 0, Gift::kNone, 0,
     kInventory},
    {1, 35, kLo, 500, 1000, kHi, Test::kSlotZero, kCaveExtra35Taken, 200, 0, kCaveExtra35Taken, -1, kNoSlot, 0,
     Gift::kAirTimer, 3000, kAirResult},
    {1, 12, kLo, 500, 1000, kHi, Test::kSlotZero, kCaveExtra12Taken, 100, 6000, kCaveExtra12Taken, -1, kNoSlot, 0,
     Gift::kNone, 0, kUsedUp},
    {1, 13, kLo, 500, 1000, kHi, Test::kSlotZero, kCaveExtra13Taken, 100, 6000, kCaveExtra13Taken, -1, kNoSlot, 0,
     Gift::kNone, 0, kUsedUp},
    {1, 15, kLo, 590, 1000, kHi, Test::kSlotZero, kExtra15Taken, 100, 0, kExtra15Taken, -1, kNoSlot, 0, Gift::kNone, 0,
     kInventory},
    {1, 14, kLo, 500, 1000, kHi, Test::kSlotZero, kCaveExtra14Taken, 100, 8000, kCaveExtra14Taken, -1, kNoSlot, 0,
     Gift::kNone, 0, kUsedUp},
    {1, 0, kLo, 500, 1000, kHi, Test::kSlotZero, kCaveExtra0Taken, 100, 0, kCaveExtra0Taken, -1, kNoSlot, 0,
     Gift::kShotUp, 0, kUsedUp},
    {1, 35, kLo, 900, kLo, 600, Test::kSlotOne, kHiddenWall1State, 150, 0, kHiddenWall1State, -1, kNoSlot, 0,
     Gift::kAirTimer, 2000, kAirResult},
    {1, 8, kLo, 900, kLo, 600, Test::kSlotOne, kHiddenWall2State, 150, 0, kHiddenWall2State, -1, kNoSlot, 0,
     Gift::kNone, 0, kInventory},
    {1, 12, kLo, 900, kLo, 600, Test::kSlotOne, kHiddenWall3State, 150, 6000, kHiddenWall3State, -1, kNoSlot, 0,
     Gift::kNone, 0, kUsedUp},
    {1, 34, 1468, 1512, 929, 981, Test::kSlotZero, kExtra34Taken, 0, 0, kExtra34Taken, 1, kNoSlot, 0, Gift::kNone, 0,
     kInventory},
    // part 2
    {2, 46, 1900, 2200, 1900, 2200, Test::kNone, kNoSlot, 150, 0, kCharge1ExtraTaken, 1, kNoSlot, 0, Gift::kNone, 0,
     kInventory},
    {2, 47, 1900, 2200, 1900, 2200, Test::kNone, kNoSlot, 150, 0, kCharge2ExtraTaken, 1, kNoSlot, 0, Gift::kNone, 0,
     kInventory},
    {2, 48, 1900, 2200, 1900, 2200, Test::kNone, kNoSlot, 150, 0, kCharge3ExtraTaken, 1, kNoSlot, 0, Gift::kNone, 0,
     kInventory},
    {2, 14, 1800, 2100, 2000, 2220, Test::kNone, kNoSlot, 150, 9000, kGroundExtra14Taken, 1, kNoSlot, 0, Gift::kNone, 0,
     kUsedUp},
    {2, 13, 2300, 2700, 2500, 2800, Test::kNone, kNoSlot, 150, 9000, kDeepExtra13Taken, 1, kNoSlot, 0, Gift::kNone, 0,
     kUsedUp},
    {2, 33, 2300, 2700, 2500, 2800, Test::kNone, kNoSlot, 150, 0, kDeepExtra33Taken, 1, kNoSlot, 0, Gift::kMaxEnergy, 0,
     kUsedUp},
    {2, 20, 2600, 2800, 2050, 2300, Test::kNone, kNoSlot, 150, 0, kLowExtra20Taken, -1, kNoSlot, 0, Gift::kReversed,
     200, kUsedUp},
    {2, 15, 2800, kHi, 1800, 2000, Test::kNone, kNoSlot, 150, 0, kArenaKey, -1, kNoSlot, 0, Gift::kNone, 0, kInventory},
    {2, 12, 2399, 2901, 2150, 2450, Test::kNone, kNoSlot, 150, 9000, kLowSpot1Extra12Taken, 1, kNoSlot, 0, Gift::kNone,
     0, kUsedUp},
    {2, 4, 2399, 2901, 2150, 2450, Test::kNone, kNoSlot, 150, 0, kLowSpot2Extra4Taken, -1, kNoSlot, 0, Gift::kWeapon, 1,
     kUsedUp},
    {2, 13, 2499, 2901, 600, 1000, Test::kNone, kNoSlot, 150, 9000, kJetCaveExtra13Taken, 1, kNoSlot, 0, Gift::kNone, 0,
     kUsedUp},
    {2, 6, 2499, 2901, 600, 1000, Test::kNone, kNoSlot, 150, 0, kJetCaveWeapon6Taken, -1, kNoSlot, 0, Gift::kWeapon, 1,
     kUsedUp},
    {2, 45, 2099, 2601, 1600, 1900, Test::kNone, kNoSlot, 150, 0, kSwimExtraSlot, 1, kNoSlot, 0, Gift::kSwim, 0,
     kUsedUp},
    {2, 26, 2099, 2601, 1100, 1400, Test::kNone, kNoSlot, 150, 0, kShaftExtra26Taken, 1, kNoSlot, 0, Gift::kLife, 0,
     kUsedUp},
    {2, 8, 2099, 2601, 1100, 1400, Test::kNone, kNoSlot, 150, 0, kShaftExtra8Taken, 1, kNoSlot, 0, Gift::kNone, 0,
     kInventory},
    {2, 12, 2099, 2601, 1100, 1400, Test::kNone, kNoSlot, 150, 9000, kShaftExtra12Taken, 1, kNoSlot, 0, Gift::kNone, 0,
     kUsedUp},
    {2, 13, 2099, 2601, 1100, 1400, Test::kNone, kNoSlot, 150, 9000, kShaftExtra13Taken, 1, kNoSlot, 0, Gift::kNone, 0,
     kUsedUp},
    {2, 33, 2099, 2601, 1100, 1400, Test::kNone, kNoSlot, 150, 0, kShaftExtra33Taken, 1, kNoSlot, 0, Gift::kMaxEnergy,
     0, kUsedUp},
    {2, 4, 1199, 1701, kLo, 500, Test::kNone, kNoSlot, 150, 0, kShoreWeapon4Taken, -1, kNoSlot, 0, Gift::kWeapon, 1,
     kUsedUp},
    {2, 5, 1199, 1701, kLo, 500, Test::kNone, kNoSlot, 150, 0, kShoreWeapon5Taken, -1, kNoSlot, 0, Gift::kWeapon, 1,
     kUsedUp},
    {2, 12, 1199, 1701, kLo, 500, Test::kNone, kNoSlot, 50, 7000, kShoreExtra12Taken, 1, kNoSlot, 0, Gift::kNone, 0,
     kUsedUp},
    {2, 13, 1649, 2001, kLo, 500, Test::kNone, kNoSlot, 50, 7000, kExtra13Taken, 1, kNoSlot, 0, Gift::kNone, 0,
     kUsedUp},
    {2, 18, 1649, 2001, kLo, 500, Test::kNone, kNoSlot, 150, 0, kExtra18Taken, 1, kNoSlot, 0, Gift::kHighJump, 0,
     kUsedUp},
    {2, 19, 1999, 2601, kLo, 500, Test::kNone, kNoSlot, 150, 0, kCliffExtra19Taken, 1, kNoSlot, 0, Gift::kProtection,
     450, kUsedUp},
    {2, 35, 1999, 2601, kLo, 500, Test::kNone, kNoSlot, 250, 0, kCliffExtra35Taken, 1, kNoSlot, 0, Gift::kAirTimer,
     8000, kAirResult},
    {2, 20, 1999, 2401, kLo, 500, Test::kNone, kNoSlot, 150, 0, kCliffExtra20Taken, 1, kNoSlot, 0, Gift::kReversed,
     9999, kUsedUp},
    {2, 0, 2399, 2801, 400, 701, Test::kNone, kNoSlot, 150, 0, kCaveSpotExtra0Taken, 1, kNoSlot, 0, Gift::kWeapon, 2,
     kUsedUp},
    {2, 12, 1999, 2501, 789, 1001, Test::kNone, kNoSlot, 150, 8000, kJellySpot1Extra12Taken, 1, kNoSlot, 0, Gift::kNone,
     0, kUsedUp},
    {2, 33, 1999, 2501, 789, 1001, Test::kNone, kNoSlot, 150, 0, kJellyExtra33Taken, 1, kNoSlot, 0, Gift::kMaxEnergy, 0,
     kUsedUp},
    {2, 26, 1999, 2501, 789, 1001, Test::kNone, kNoSlot, 150, 0, kJellySpot2Extra26Taken, 1, kNoSlot, 0, Gift::kLife, 0,
     kUsedUp},
    {2, 12, 1999, 2901, 1549, 2001, Test::kNone, kNoSlot, 150, 9000, kArrowsExtra12Taken, 1, kNoSlot, 0, Gift::kNone, 0,
     kUsedUp},
    {2, 0, 1999, 2901, 1549, 2001, Test::kNone, kNoSlot, 150, 0, kArrowsExtra0Taken, 1, kNoSlot, 0, Gift::kWeapon, 2,
     kUsedUp},
    {2, 4, 1999, 2901, 1549, 2001, Test::kNone, kNoSlot, 150, 0, kArrowsExtra4Taken, 1, kNoSlot, 0, Gift::kWeapon, 1,
     kUsedUp},
    // The energy extra behind the krakens' wall spot, placed with kKrakenSpotExtra12Taken.
    {2, 12, 1999, 2601, 79, 501, Test::kNone, kNoSlot, 150, 9000, kKrakenSpotExtra12Taken, 1, kNoSlot, 0, Gift::kNone,
     0, kUsedUp},
    // part 3
    {3, 5, 3299, 3801, 2999, 3801, Test::kLateScroll, kNoSlot, 150, 0, kGateExtra5Taken, 1, kNoSlot, 0, Gift::kWeapon,
     1, kUsedUp},
    {3, 1, 3299, 3801, 2999, 3801, Test::kLateScroll, kNoSlot, 150, 0, kGateExtra1Taken, 1, kNoSlot, 0, Gift::kWeapon,
     2, kUsedUp},
    {3, 12, 3299, 3801, 1999, 2551, Test::kNone, kNoSlot, 150, 9000, kSwarmExtra12Taken, 1, kNoSlot, 0, Gift::kNone, 0,
     kUsedUp},
    {3, 41, 3299, 3801, 1999, 2551, Test::kNone, kNoSlot, 150, 0, kExtra41Taken, 1, kNoSlot, 0, Gift::kNone, 0,
     kInventory},
    {3, 16, 3299, 3801, 1999, 2551, Test::kNone, kNoSlot, 150, 0, kExtra16Taken, 1, kNoSlot, 0, Gift::kNone, 0,
     kInventory},
    // The weapon extras of the swarm spot, placed with kSwarmWeaponTaken.
    {3, 0, 3299, 3801, 1999, 2551, Test::kNone, kNoSlot, 150, 0, kSwarmWeaponTaken, 1, kNoSlot, 0, Gift::kWeapon, 2,
     kUsedUp},
    {3, 4, 3299, 3801, 1999, 2551, Test::kNone, kNoSlot, 150, 0, kSwarmWeaponTaken, 1, kNoSlot, 0, Gift::kWeapon, 1,
     kUsedUp},
    {3, 30, 2299, 3601, 2299, 3201, Test::kNone, kNoSlot, 150, 0, kExtra30Taken, 1, kNoSlot, 0, Gift::kNone, 0,
     kInventory},
    {3, 24, 3399, 3601, 2599, 2901, Test::kNone, kNoSlot, 150, 0, kExtra24Taken, 1, kNoSlot, 0, Gift::kOverlay, 0,
     kUsedUp},
    {3, 13, 3499, 3701, 2799, 3201, Test::kNone, kNoSlot, 150, 9000, kGaugeRoomExtra13Taken, 1, kNoSlot, 0, Gift::kNone,
     0, kUsedUp},
    {3, 12, 1599, 1801, 2499, 2701, Test::kNone, kNoSlot, 150, 9000, kArenaExtra12Taken, 1, kNoSlot, 0, Gift::kNone, 0,
     kUsedUp},
    {3, 12, 1899, 2501, 2999, 3501, Test::kNone, kNoSlot, 150, 9000, kMorayCaveExtra12Taken, 1, kNoSlot, 0, Gift::kNone,
     0, kUsedUp},
    {3, 8, 1899, 2501, 2999, 3501, Test::kNone, kNoSlot, 150, 0, kMorayCaveExtra8Taken, 1, kNoSlot, 0, Gift::kNone, 0,
     kInventory},
    {3, 26, 2999, 3601, 2999, 3501, Test::kNone, kNoSlot, 150, 0, kLavaExtra26Taken, 1, kNoSlot, 0, Gift::kLife, 0,
     kUsedUp},
    {3, 4, 2999, 3601, 2999, 3501, Test::kNone, kNoSlot, 150, 0, kLavaExtra4Taken, -1, kNoSlot, 0, Gift::kWeapon, 1,
     kUsedUp},
    // part 4
    {4, 20, kLo, kHi, kLo, kHi, Test::kNone, kNoSlot, 150, 0, kEndExtra20Taken, -1, kNoSlot, 0, Gift::kReversed, 200,
     kUsedUp},
    {4, 12, kLo, kHi, kLo, kHi, Test::kNone, kNoSlot, 150, 9000, kEndExtra12Hop, 1, kSpot12, -1, Gift::kNone, 0,
     kUsedUp},
    {4, 33, kLo, kHi, kLo, kHi, Test::kNone, kNoSlot, 150, 0, kSpot33, -1, kEndExtra33Hop, 1, Gift::kMaxEnergy, 0,
     kUsedUp},
    {4, 26, kLo, kHi, kLo, kHi, Test::kNone, kNoSlot, 150, 0, kSpot26, -1, kEndExtra26Hop, 1, Gift::kLife, 0, kUsedUp},
};

// Strict on both sides unless a side is kLo or kHi: Inside(2200, 1900, 2200) is false.
bool Inside(int v, int above, int below) { return (above == kLo || above < v) && (below == kHi || v < below); }

// Part, kind, view box and slot test must all pass for the row to be used.
bool RowApplies(const TakeRow& r, int kind) {
  if (r.part != LEVELPART || r.kind != kind) return false;
  if (!Inside(EdgeXAbsPos, r.x_above, r.x_below) || !Inside(EdgeYAbsPos, r.y_above, r.y_below)) return false;
  switch (r.test) {
    case Test::kNone: return true;
    case Test::kSlotZero: return S(r.test_slot) == 0;
    case Test::kSlotOne: return S(r.test_slot) == 1;
    case Test::kLateScroll: return Level5ScrollStep > 7;
  }
  // Only a Test value outside the four enumerators gets here.
  return false;
}

void GiveLife() {
  // DecrementLives runs on the count already raised by two.
  Lives += 2;
  DecrementLives();
}

void Give(Gift gift, int value) {
  switch (gift) {
    case Gift::kNone: break;
    case Gift::kAirTimer: ExtraTimer = value; break;
    case Gift::kShotUp:
      // MaxShots stops at 5, but CurrentWeapon is set to 2 on every take.
      if (MaxShots < 5) MaxShots += 1;
      CurrentWeapon = 2;
      break;
    case Gift::kWeapon: TakeWeapon(value); break;
    case Gift::kMaxEnergy: MaxEnergy = std::min(MaxEnergy + 1500, kMaxEnergyCap); break;
    case Gift::kLife: GiveLife(); break;
    case Gift::kHighJump: SetHighJump(); break;
    case Gift::kProtection:
      // The ended and absent flags are cleared before ProtectionTimer takes the row's value.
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
      // The frames are filled before AttachHeroOverlay is called.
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
// Each key goes through Visible before the join, so both sprites get their explosion; a
// short-circuit && would skip the second.
bool BothVisible(int a, int b) {
  const bool first = Visible(a);
  const bool second = Visible(b);
  return first && second;
}

// Counters below zero belong to finished monsters and stay unchanged.
void AddIfAlive(Slot slot, int amount) {
  if (S(slot) >= 0) S(slot) += amount;
}

// Matches kBombCrabSlots entry by entry; both need 18 entries for BombPart1's loop.
constexpr int kBombCrabKeys[] = {7000, 7001, 7002, 7862, 7863, 7864, 7865, 7866, 7867,
                                 7868, 7869, 7870, 7871, 7872, 7873, 7874, 7875, 7876};
constexpr Slot kBombCrabSlots[] = {
    kShoreCrab1State,  kShoreCrab2State,  kShoreCrab3State,  kLagoonCrab1State, kLagoonCrab2State, kLagoonCrab3State,
    kLagoonCrab4State, kLagoonCrab5State, kLagoonCrab6State, kLagoonCrab7State, kCaveCrab1State,   kCaveCrab2State,
    kCaveCrab3State,   kCaveCrab4State,   kCaveCrab5State,   kCaveCrab6State,   kCabinCrab1State,  kCabinCrab2State};
// key_a and key_a + 1 form the pair; slot + 2 is the hit counter used by TwoHitBurst.
struct BombPair {
  int key_a;
  Slot slot;
  int explosion;
};
constexpr BombPair kBombPairs[] = {{7027, kShorePiranhaPair1Dir, 211},  {7029, kShorePiranhaPair2Dir, 212},
                                   {7824, kLagoonPiranhaPair1Dir, 213}, {7826, kLagoonPiranhaPair2Dir, 214},
                                   {7828, kLagoonPiranhaPair3Dir, 215}, {7830, kLagoonPiranhaPair4Dir, 216}};

void BombPart1() {
  // Stops after the first visible crab still at 0, so a bomb switches at most one crab.
  for (int c = 0; c < 18; ++c)
    if (Visible(kBombCrabKeys[c]) && S(kBombCrabSlots[c]) == 0) {
      S(kBombCrabSlots[c]) = 1;
      break;
    }
  for (int k = 0; k < 4; ++k)
    if (Visible(7019 + k) && S(kTreeMonkey1Hits + k) == 0) {
      S(kTreeMonkey1Hits + k) = 10;
      AddScore(20);
    }
  bool last_pair_acted = false;
  for (const BombPair& p : kBombPairs)
    if (EitherVisible(p.key_a, p.key_a + 1) && S(p.slot) >= 0) {
      // Three hits plus TwoHitBurst's one take a fresh pair from 0 to 4, past its threshold of 3.
      S(p.slot + 2) += 3;
      TwoHitBurst(p.key_a, p.key_a + 1, p.slot, p.explosion);
      // Ends true only if the last pair, key 7830, acted; then no octopus is hit.
      last_pair_acted = p.key_a == 7830;
    }
  if (!last_pair_acted)
    for (int k = 0; k < 3; ++k)
      if (Visible(7887 + k) && S(kSineOctopus1Hits + 3 * k) >= 0) {
        // Only the first visible live octopus gets its 10 hits.
        S(kSineOctopus1Hits + 3 * k) += 10;
        break;
      }
  // Two keys per counter, counters two slots apart: kShaftWall1Key + 5 goes to kShaftWall1Hits +
  // 4.
  for (int key = 7031; key <= 7044; ++key)
    if (Visible(key)) AddIfAlive(kShaftWall1Hits + 2 * ((key - kShaftWall1Key) / 2), 5);
  // Three keys per counter: kCaveWall1Key + 5 goes to kCaveWall1Hits + 2.
  for (int key = 7046; key <= 7066; ++key)
    if (Visible(key)) AddIfAlive(kCaveWall1Hits + 2 * ((key - kCaveWall1Key) / 3), 5);
  constexpr int kPopUpKeys[] = {7067, 7068, 7131, 7132};
  constexpr Slot kPopUpSlots[] = {kPopUp1Hits, kPopUp2Hits, kPopUp3Hits, kPopUp4Hits};
  for (int i = 0; i < 4; ++i)
    if (Visible(kPopUpKeys[i])) AddIfAlive(kPopUpSlots[i], 5);
  // Climb-wall counters gain 4 per visible key, and both keys of a wall can add.
  for (int key = 7080; key <= 7103; ++key)
    if (Visible(key)) AddIfAlive(kClimbWall1Hits + 2 * ((key - kClimbWall1Key) / 2), 4);
  // From 0, ten hits make 10, not above 10, so this monkey falls only if it already had a hit.
  if (Visible(7106) && S(kGuardMonkey1Hits) >= 0) {
    S(kGuardMonkey1Hits) += 10;
    if (EnemyEnergy > 0) EnemyEnergy -= 10000;
    if (S(kGuardMonkey1Hits) > 10) Level5GuardMonkeyFalls(7106);
  }
  if (Visible(7107) && S(kGuardMonkey2Hits) >= 0) {
    S(kGuardMonkey2Hits) += 10;
    if (S(kGuardMonkey2Hits) > 10) Level5GuardMonkeyFalls(7107);
  }
  constexpr int kDoorKeys[] = {7110, 7111, 7112, 7121, 7122, 7123, 7124};
  bool door = false;
  // The first visible door key ends the scan.
  for (int key : kDoorKeys) {
    door = Visible(key);
    if (door) break;
  }
  if (door) {
    // Ten hits can pass both burst tests in one bomb: 7124 bursts first, then 7123 if sprite 7110
    // is right of 1272.
    S(kCaptainDoorHits) += 10;
    if (S(kCaptainDoorHits) >= 3 && S(kCaptainDoorsBurst) == 0) {
      Level5BurstAtSprite(7124, -4, -4, 200);
      KillSprite(7124);
      S(kCaptainDoorsBurst) += 1;
    }
    const int left_door = FindSprite(7110);
    if (S(kCaptainDoorHits) >= 6 && S(kCaptainDoorsBurst) == 1 && left_door >= 0 && SpriteX[left_door] > 1272) {
      Level5BurstAtSprite(7123, -4, -4, 201);
      KillSprite(7123);
      S(kCaptainDoorsBurst) += 1;
    }
  }
  // Above Y 2000 these keys are the box octopuses, with counters three slots apart.
  if (EdgeYAbsPos < 2000)
    for (int key = 7142; key <= 7156; ++key)
      if (Visible(key)) AddIfAlive(kBoxOctopus1Hits + 3 * (key - kFirstOctopusKey), 5);
  // Stops at the first visible whale sprite; the whale gains 5 once.
  if ((Visible(7166) || Visible(7167) || Visible(7168)) && S(kWhaleHits) >= 0) S(kWhaleHits) += 5;
}

// Each group is fenced by a view box, since keys such as 7142 mean different monsters in different
// areas.
void BombPart2() {
  const int X = EdgeXAbsPos, Y = EdgeYAbsPos;
  for (int key = 7188; key <= 7192; ++key)
    if (Visible(key)) AddIfAlive(kShoreOctopus1Hits + 3 * (key - kShoreOctopus1Key), 5);
  for (int key = 7199; key <= 7203; ++key) {
    // Each balloon has four slots: state plus two companions, cleared when it dies.
    const Slot s = kBalloon1State + 4 * (key - kBalloon1Key);
    if (Visible(key) && S(s) >= 0) {
      KillSprite(key);
      // -80 fails every later >= 0 test on this balloon.
      S(s) = -80;
      S(s + 1) = 0;
      S(s + 2) = 0;
    }
  }
  if (Y < 2000)
    for (int key = 7142; key <= 7144; ++key) {
      const int k = key - 7142;
      if (Visible(key) && S(kKraken1Timer + 3 * k) >= 0) {
        KillSprite(key);
        AddScore(50);
        S(kKraken1State + 3 * k) = S(kKraken1Timer + 3 * k) = S(kKraken1Count + 3 * k) = 0;
      }
    }
  if (2000 < X && X < 2700 && Y < 500)
    for (int i = 0; i < 3; ++i) {
      if (Visible(7242 + 3 * i)) AddIfAlive(kGoblin1Hits + i, 5);
    }
  if (2000 < X && X < 2700 && Y < 500)
    for (int i = 0; i < 3; ++i) {
      if (Visible(7254 + 3 * i)) AddIfAlive(kGoblin4Hits + i, 5);
    }
  constexpr int kJellyKeys[] = {7295, 7297, 7299, 7310, 7312, 7314, 7316, 7318, 7320};
  constexpr Slot kJellyHits[] = {kJellyfish1Hits, kJellyfish2Hits, kJellyfish3Hits, kJellyfish4Hits, kJellyfish5Hits,
                                 kJellyfish6Hits, kJellyfish7Hits, kJellyfish8Hits, kJellyfish9Hits};
  constexpr Slot kJellyPush[] = {kJellyfish1Dash, kJellyfish2Dash, kJellyfish3Dash, kJellyfish4Dash, kJellyfish5Dash,
                                 kJellyfish6Dash, kJellyfish7Dash, kJellyfish8Dash, kJellyfish9Dash};
  // The jellyfish hit and push tables run parallel to kJellyKeys by index.
  if (2000 < X && X < 2700 && 800 < Y && Y < 1000)
    for (int i = 0; i < 9; ++i)
      if (EitherVisible(kJellyKeys[i], kJellyKeys[i] + 1) && S(kJellyHits[i]) >= 0) {
        S(kJellyHits[i]) += 5;
        S(kJellyPush[i]) = HeroFacing == 1 ? -25 : 25;
      }
  constexpr int kSplinterMines[] = {7329, 7334, 7339, 7344};
  constexpr int kChainMines[] = {7349, 7354, 7359, 7364};
  // Mines move from 0 to 1 only; the chain mines' box reaches further down, to Y 2500.
  if (2000 < X && X < 2700 && 1550 < Y && Y < 2100)
    for (int i = 0; i < 4; ++i)
      if (Visible(kSplinterMines[i]) && S(kSplinterMine1 + i) == 0) S(kSplinterMine1 + i) = 1;
  if (2000 < X && X < 2700 && 1550 < Y && Y < 2500)
    for (int i = 0; i < 4; ++i)
      if (Visible(kChainMines[i]) && S(kChainMine1 + i) == 0) S(kChainMine1 + i) = 1;
  if (Y > 2000)
    for (int key = 7142; key <= 7145; ++key) {
      const int k = key - 7142;
      if (Visible(key) && S(kLowKraken1Timer + 3 * k) >= 0) {
        KillSprite(key);
        AddScore(50);
        S(kLowKraken1State + 3 * k) = S(kLowKraken1Timer + 3 * k) = S(kLowKraken1Count + 3 * k) = 0;
      }
    }
  // Only one hit per visible octopus in this group.
  if (Y > 2000 && X > 2400)
    for (int key = 7146; key <= 7151; ++key)
      if (Visible(key)) AddIfAlive(kLowOctopus1Hits + 3 * (key - kLowOctopus1Key), 1);
  if (Y > 2000)
    for (int k = 0; k < 5; ++k)
      if (EitherVisible(7628 + 2 * k, 7629 + 2 * k) && S(kDeepPiranhaPair1State + 3 * k) >= 0) {
        // Five hits always reach the kill threshold of 3, so one bomb finishes each live pair.
        S(kDeepPiranhaPair1Hits + 3 * k) += 5;
        if (S(kDeepPiranhaPair1Hits + 3 * k) >= 3) {
          KillSprite(7628 + 2 * k);
          KillSprite(7629 + 2 * k);
          S(kDeepPiranhaPair1State + 3 * k) = -1;
        }
      }
  // Each of the two pairs needs both of its sprites on screen.
  if (Y > 2000 && 1600 < X && X < 2500) {
    if (BothVisible(7672, 7681)) AddIfAlive(kRs1Hits, 5);
    if (BothVisible(7692, 7701)) AddIfAlive(kRs2Hits, 5);
  }
  if (Y > 1900)
    for (int key = 7195; key <= 7198; ++key)
      if (Visible(key)) AddIfAlive(kMachineOctopus1Hits + 3 * (key - kMachineOctopus1Key), 5);
}

// Pair k uses keys first_key + 2k and + 1, with hit slot first_slot + 5k; the slot below it
// becomes -10.
void BombMorays(int first_key, int pairs, Slot first_slot) {
  for (int k = 0; k < pairs; ++k)
    if (EitherVisible(first_key + 2 * k, first_key + 1 + 2 * k) && S(first_slot + 5 * k) >= 0) {
      S(first_slot + 5 * k) += 5;
      // For k = 0 this is first_slot - 1, the pause slot just below the first hit slot.
      S(first_slot + (5 * k - 1)) = -10;
    }
}

// Crab handling does not depend on the view; every other group is gated by a view box or a scroll
// step.
void BombPart3() {
  const int X = EdgeXAbsPos, Y = EdgeYAbsPos;
  constexpr Slot kPart3CrabSlots[] = {kPart3Crab1State, kPart3Crab2State, kPart3Crab3State};
  for (int c = 0; c < 3; ++c) {
    const int key = 7000 + c;
    if (Visible(key) && S(kPart3CrabSlots[c]) == 0) {
      // Explosion key - 6761: key 7002 gives 241.
      Level5BurstAtSprite(key, 0, 0, key - 6761);
      KillSprite(key);
      S(kPart3CrabSlots[c]) = -1;
    }
  }
  if (X < 2000 && Y > 2600) {
    if (Visible(7720)) AddIfAlive(kArenaSwarmHits, 5);
    for (int key = 7142; key <= 7145; ++key)
      if (Visible(key)) AddIfAlive(kDeepKraken1Hits + 4 * (key - kFirstOctopusKey), 5);
  }
  if (Y > 3000 && X < 2350) {
    // A positive shot slot becomes 4; the state slot must be at zero or above before a hit is
    // added.
    if (Visible(7732) && S(kWestXShot) > 0) S(kWestXShot) = 4;
    if (Visible(7730) && S(kWestXState) >= 0) S(kWestXHits) += 1;
  }
  if (Y > 2900 && X < 2600) BombMorays(7051, 5, kCeilingMoray1Hits);
  if (Y > 3000 && X > 1900) {
    if (Visible(7733) && S(kChaser1Shot) > 0) S(kChaser1Shot) = 4;
    if (Visible(7734) && S(kChaser1State) >= 0) S(kChaser1Hits) += 5;
    if (Visible(7738) && S(kChaser2Shot) > 0) S(kChaser2Shot) = 4;
    if (Visible(7736) && S(kChaser2State) >= 0) S(kChaser2Hits) += 5;
  }
  if (Y > 2900 && X > 2600) {
    // The ceiling group here starts at kCeilingMoray3Hits; the hole group has four pairs from key
    // 7061.
    BombMorays(7051, 5, kCeilingMoray3Hits);
    BombMorays(7061, 4, kHoleMoray7Hits);
  }
  if (X > 3400 && Y > 2500)
    for (int key = 7142; key <= 7147; ++key)
      if (Visible(key)) AddIfAlive(kEmergingOctopus1Hits + 4 * (key - kFirstOctopusKey), 5);
  if (Y > 2000 && X > 2600 && Level5ScrollStep < 6) {
    if (BothVisible(7752, 7761)) AddIfAlive(kRmFirstHits, 5);
    if (BothVisible(7752, 7761)) AddIfAlive(kRmSecondHits, 5);
  }
  if (X > 3200 && Y > 2300) {
    // Liveness is read from each piranha's direction slot, while hits go four slots per piranha
    // from kPiranha1Hits.
    for (int key = 7628; key <= 7632; ++key)
      if (Visible(key) && S(kPiranha1Dir + 4 * (key - kPiranha1Key)) >= 0)
        S(kPiranha1Hits + 4 * (key - kPiranha1Key)) += 5;
    for (int key = 7785; key <= 7790; ++key)
      if (Visible(key)) AddIfAlive(kPoolFollower1Hits + (key - kPoolFollower1Key), 5);
    bool followers_dead = true;
    // The swarm gains hits only when all six followers are negative, checked after their own hits
    // were added.
    for (Slot s = kPoolFollower1Hits; s <= kPoolFollower6Hits; s = s + 1) followers_dead = followers_dead && S(s) < 0;
    if (Visible(7784) && S(kPoolSwarmHits) >= 0 && followers_dead) S(kPoolSwarmHits) += 5;
  }
  // Gated only by scroll step: above 5 for the first pair and above 8 for the second.
  if (Level5ScrollStep > 5 && BothVisible(7752, 7761)) AddIfAlive(kRsFirstState, 5);
  if (Level5ScrollStep > 8 && BothVisible(7793, 7802)) AddIfAlive(kRsSecondState, 5);
}

// Three end mines arm from 0 to 1; octopuses 7142 to 7149 use counters three slots apart.
void BombPart4() {
  constexpr int kMines[] = {7329, 7334, 7339};
  for (int i = 0; i < 3; ++i)
    if (Visible(kMines[i]) && S(kEndMine1 + i) == 0) S(kEndMine1 + i) = 1;
  for (int key = 7142; key <= 7149; ++key)
    if (Visible(key)) AddIfAlive(kEndOctopus1Hits + 3 * (key - kFirstOctopusKey), 5);
  // The eye frames must be 0, and setting them to 10 holds off the next hit until they are back to
  // 0.
  if (Visible(7820) && S(kOctopusHits) >= 0 && S(kOctopusEyeFrames) == 0) {
    S(kOctopusEyeFrames) = 10;
    S(kOctopusHits) += 5;
  }
}

// The inventory position of extra 35, or -1.
int AirIcon() {
  // Stops at the smaller of the two counts.
  for (int i = 0; i < InventoryCount && i < kEngineListEntries; ++i)
    if (Inventory[i].kind == kAirKind) return i;
  return -1;
}

}  // namespace

// Applies the first matching row, then returns; without a match the result is 1 and nothing
// changes.
int Level5TakeExtra(int kind) {
  // Taken before any row runs, so it shows what was carried before this take.
  const int air = ExtraNotCarried(kAirKind) == 0 ? 1 : 0;
  for (const TakeRow& r : kTakeRows) {
    if (!RowApplies(r, kind)) continue;
    if (r.points != 0) AddScore(r.points);
    if (r.energy != 0) ChangeEnergy(r.energy);
    S(r.slot) = r.value;
    // kNoSlot rows skip the second write.
    if (r.slot2 != kNoSlot) S(r.slot2) = r.value2;
    Give(r.gift, r.gift_value);
    // Air rows answer with the earlier carried flag: 1 if extra 35 was already carried.
    return r.result == kAirResult ? air : r.result;
  }
  return kUsedUp;
}

// Kinds 8 to 11 fire the bomb and return 0; any other kind returns 1.
int Level5UseExtra(int kind) {
  if (kind >= 8 && kind <= 11) {
    Level5SmartBomb();
    return 0;
  }
  return 1;
}

void Level5SmartBomb() {
  // The flash starts before any counter changes.
  StartFlash();
  // Checked for every part; the bottle takes six hits, but only while ViewLocked is 1.
  if (EdgeXAbsPos > 2900 && 1850 < EdgeYAbsPos && EdgeYAbsPos < 2000 && ViewLocked == 1) {
    S(kBottleFreeze) = 5;
    S(kBottleCycle) = 28;
    S(kBottleHits) += 6;
    Level5BlockSet(3);
  }
  switch (LEVELPART) {
    case 1: BombPart1(); break;
    case 2: BombPart2(); break;
    case 3: BombPart3(); break;
    case 4: BombPart4(); break;
    default: break;
  }
}

void DrawAirGauge() {
  const int icon = AirIcon();
  if (icon < 0 || Level5GaugePerLine == 0) return;
  const int lines = Level5GaugeUsed / Level5GaugePerLine;
  // Counts outside 1 to 15 draw nothing: 2000 used at 100 per line would be 20 lines, and nothing
  // is drawn.
  if (lines >= 1 && lines <= 15) RestoreBarBlock(Inventory[icon].icon_x * 4, 1, 16, lines);
}

int StartAirGauge(int value) {
  Level5GaugeFull = value;
  Level5GaugePerLine = value / 16;
  // State is reset even when the icon is missing and the function returns 0.
  Level5GaugeUsed = 0;
  if (AirIcon() < 0) return 0;
  // A value below 16 gives no value per line: nothing is drawn.
  DrawAirGauge();
  return 1;
}

// Ignores every argument and does nothing.
void Level5DrawHook(int sprite, int key, int address, int fine_x, int page) {
  (void)sprite;
  (void)key;
  (void)address;
  (void)fine_x;
  (void)page;
}

// The renderer's hero-free boxes.
int Level5HeroFree() {
  // Returns 0 inside any of three inclusive view boxes and 1 everywhere else: part 1 with X 400
  // and Y 1490 gives 0.
  const int X = EdgeXAbsPos, Y = EdgeYAbsPos;
  // Each box applies only in its own LEVELPART.
  if (LEVELPART == 1 && 380 <= X && X <= 524 && 1485 <= Y && Y <= 1508) return 0;
  if (LEVELPART == 2 && 2253 <= X && X <= 2363 && 1160 <= Y && Y <= 1189) return 0;
  if (LEVELPART == 2 && 2525 <= X && X <= 2626 && 1633 <= Y && Y <= 1661) return 0;
  return 1;
}
