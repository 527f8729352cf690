// Level 5's shot hooks: a hero shot that meets a sprite colour becomes a hit
// on the counter of the monster under it, by part and sprite key, or opens
// one of the wall spots that the hook tests when no sprite is there; a shot
// that meets a wall opens the hidden spots of parts 2 to 4.
#include "engine/blocks.h"
#include "engine/energy_score.h"
#include "engine/game_state.h"
#include "engine/sprites.h"
#include "levels/common/zone_extras.h"
#include "levels/level5/level5.h"
#include "levels/level5/level5_private.h"
#include "levels/level5/slots.h"
#include "machine/clock.h"
#include "platform/common_data.h"
#include "platform/logo_mode.h"

using namespace level5;

namespace {

// The part functions start at kMissed and switch to kUsed when the key matched a target that could
// still take the hit.
constexpr int kMissed = 128;
constexpr int kUsed = 1;

int& Slot(int n) { return ScriptSlots[n]; }
bool KeyIn(int key, int first, int last) { return key >= first && key <= last; }

// Energy is taken only while it is positive, so the last hit can leave it negative. Example: 1000
// minus 2000 gives -1000.
void TakeEnemyEnergy(int amount) {
  if (EnemyEnergy > 0) EnemyEnergy -= amount;
}

// The first sprite below the temporary keys whose box holds the point; the
// box reaches `wide` units further left and right than the plain one.
int SpriteUnderShot(int x, int y, int wide) {
  // Horizontally, only the left half of the sprite's width counts, and the shot point gets 4
  // pixels of slack on the left edge (plus wide on each side). Vertically, the point must lie from
  // 4 above the sprite's top to its bottom. The first sprite in table order wins.
  for (int i = 0; i < SpriteCount; ++i) {
    if (SpriteKeys[i] >= kTemporaryKey) continue;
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
  int key, hits, blink, state, explosion, nut, nut_slot;
};
// The fields of each row follow the order key, hits, blink, state, explosion, nut, nut_slot.
constexpr GuardMonkey kGuardMonkeys[] = {{7106, 110, 1022, 116, 239, 7108, 112},
                                         {7107, 121, 1023, 127, 240, 7109, 123}};

constexpr int kCrabKeys[] = {7000, 7001, 7002};
constexpr int kCrabSlots[] = {5, 7, 9};
constexpr int kShoreCrabSlots[] = {963, 966, 969, 972, 975, 978, 981, 989, 992, 995, 998, 1001, 1004, 1024, 1027};
constexpr int kCrabDroppingExtra = 7872;
struct PiranhaPairHit {
  int key_a, slot, explosion;
};
constexpr PiranhaPairHit kPart1Pairs[] = {{7027, 30, 211}, {7029, 33, 213}, {7824, 951, 214},
                                          {7826, 954, 215}, {7828, 957, 216}, {7830, 960, 217}};

int Part1(int key, int hit) {
  int r = kMissed;
  // Setting a crab's state from 0 to 1 makes CrabShells burst it on its next frame.
  for (int c = 0; c < 3; ++c)
    if (key == kCrabKeys[c] && Slot(kCrabSlots[c]) == 0) {
      Slot(kCrabSlots[c]) = 1;
      r = kUsed;
    }
  // The 15 shore crab keys map one to one onto their state slots. Key 7872 also drops an extra 3
  // pixels above the point where it was hit.
  if (KeyIn(key, 7862, 7876) && Slot(kShoreCrabSlots[key - 7862]) == 0) {
    Slot(kShoreCrabSlots[key - 7862]) = 1;
    if (key == kCrabDroppingExtra) PlaceExtraInZone(200, 700, 1000, 1800, 9, SpriteX[hit], SpriteY[hit] - 3, 1019);
    r = kUsed;
  }
  // A tree monkey shot always uses up the shot, even when the monkey is dead. The hit and the 20
  // points count only while the slot is not negative.
  if (KeyIn(key, 7019, 7022)) {
    int& s = Slot(kTreeMonkey1Hits + key - 7019);
    if (s >= 0) {
      s += 1;
      AddScore(20);
    }
    return kUsed;
  }
  // Either fish of a pair counts, and TwoHitBurst bursts the pair on the third hit.
  for (const PiranhaPairHit& p : kPart1Pairs)
    if ((key == p.key_a || key == p.key_a + 1) && Slot(p.slot) >= 0) {
      TwoHitBurst(p.key_a, p.key_a + 1, p.slot, p.explosion);
      r = kUsed;
    }
  if (KeyIn(key, 7887, 7889) && Slot(kSineOctopus1Hits + 3 * (key - 7887)) >= 0) {
    Slot(kSineOctopus1Hits + 3 * (key - 7887)) += 1;
    r = kUsed;
  }
  // Shaft wall creatures have two keys each (body and head), with hit slots 2 apart. Cave walls
  // have three keys each, so 7046 to 7048 all count on the first cave wall.
  if (KeyIn(key, 7031, 7044) && Slot(kShaftWall1Hits + 2 * ((key - 7031) / 2)) >= 0) {
    Slot(kShaftWall1Hits + 2 * ((key - 7031) / 2)) += 1;
    r = kUsed;
  }
  if (KeyIn(key, 7046, 7066) && Slot(kCaveWall1Hits + 2 * ((key - 7046) / 3)) >= 0) {
    Slot(kCaveWall1Hits + 2 * ((key - 7046) / 3)) += 1;
    r = kUsed;
  }
  constexpr int kPopUpKeys[] = {7067, 7068, 7131, 7132};
  constexpr int kPopUpSlots[] = {78, 80, 142, 1030};
  for (int i = 0; i < 4; ++i)
    if (key == kPopUpKeys[i] && Slot(kPopUpSlots[i]) >= 0) {
      Slot(kPopUpSlots[i]) += 1;
      r = kUsed;
    }
  // Climb walls gain 4 per shot, which is already above WallCreature's limit of 3. One shot bursts
  // them.
  if (KeyIn(key, 7080, 7103) && Slot(kClimbWall1Hits + 2 * ((key - 7080) / 2)) >= 0) {
    Slot(kClimbWall1Hits + 2 * ((key - 7080) / 2)) += 4;
    r = kUsed;
  }
  // Guard monkeys take hits only while their blink slot is negative, that is while they are not
  // blinking. Each hit takes 2000 enemy energy. The eleventh hit makes the monkey fall, and monkey
  // 7106 takes another 10000.
  for (const GuardMonkey& g : kGuardMonkeys)
    if (key == g.key && Slot(g.hits) >= 0 && Slot(g.blink) < 0) {
      Slot(g.hits) += 1;
      TakeEnemyEnergy(2000);
      if (Slot(g.hits) > 10) {
        if (g.key == 7106) TakeEnemyEnergy(10000);
        Level5GuardMonkeyFalls(g.key);
      }
      r = kUsed;
    }
  // These keys use up the shot without any effect.
  if (KeyIn(key, 7113, 7115) || KeyIn(key, 7125, 7128)) r = kUsed;
  if (KeyIn(key, 7110, 7112) || KeyIn(key, 7121, 7124)) {
    Slot(kCaptainDoorHits) += 1;
    // All the door keys share one counter. The third hit bursts door 7124. From the sixth hit on,
    // door 7123 bursts only if sprite 7110 exists right of 1270, so later hits can still set it
    // off.
    if (Slot(kCaptainDoorHits) >= 3 && Slot(kCaptainDoorsBurst) == 0) {
      Level5BurstAtSprite(7124, -4, -4, 200);
      KillSprite(7124);
      Slot(kCaptainDoorsBurst) += 1;
    } else if (Slot(kCaptainDoorHits) >= 6 && Slot(kCaptainDoorsBurst) == 1 && FindSprite(7110) >= 0 && SpriteX[FindSprite(7110)] > 1270) {
      Level5BurstAtSprite(7123, -4, -4, 201);
      KillSprite(7123);
      Slot(kCaptainDoorsBurst) += 1;
    }
    r = kUsed;
  }
  if (key == 7134 || key == 7135) r = kUsed;
  // Box octopuses count only above Y 2000, because the part 2 krakens share keys from 7142 on.
  if (KeyIn(key, 7142, 7156) && EdgeYAbsPos < 2000 && Slot(kBoxOctopus1Hits + 3 * (key - 7142)) >= 0) {
    Slot(kBoxOctopus1Hits + 3 * (key - 7142)) += 1;
    r = kUsed;
  }
  if (KeyIn(key, 7166, 7168) && Slot(kWhaleHits) >= 0) {
    Slot(kWhaleHits) += 1;
    r = kUsed;
  }
  return r;
}

// ---- part 2 ----

// The jellyfish pairs: first key of each pair, hit slot, push slot.
struct Jellyfish {
  int key_a, hit, push;
};
constexpr Jellyfish kJellyfish[] = {{7295, 363, 357}, {7297, 364, 358}, {7299, 365, 359},
                                    {7310, 379, 373}, {7312, 380, 374}, {7314, 381, 375},
                                    {7316, 395, 389}, {7318, 396, 390}, {7320, 397, 391}};
constexpr int kSplinterMineKeys[] = {7329, 7334, 7339, 7344};
constexpr int kChainMineKeys[] = {7349, 7354, 7359, 7364};

int Part2(int key, int hit) {
  const int X = EdgeXAbsPos, Y = EdgeYAbsPos;
  int r = kMissed;
  if (KeyIn(key, 7188, 7192) && Slot(kShoreOctopus1Hits + 3 * (key - 7188)) >= 0) {
    Slot(kShoreOctopus1Hits + 3 * (key - 7188)) += 1;
    r = kUsed;
  }
  // One shot bursts a balloon. The explosion key is the sprite key minus 6990, so 7199 gives 209.
  // Its state slot gets -80 and the next two slots are cleared.
  if (KeyIn(key, 7199, 7203) && Slot(kBalloon1State + 4 * (key - 7199)) >= 0) {
    const int s = 234 + 4 * (key - 7199);
    SpawnExplosion(SpriteX[hit] - 2, SpriteY[hit] - 4, key - 6990);
    KillSprite(key);
    Slot(s) = -80;
    Slot(s + 1) = 0;
    Slot(s + 2) = 0;
    return kUsed;
  }
  // One shot kills an upper kraken and gives 50 points. The explosion key is the sprite key minus
  // 6928, so 7142 gives 214. All three slots are zeroed in one chained assignment.
  if (KeyIn(key, 7142, 7144) && Y < 2000 && Slot(kKraken1Timer + 3 * (key - 7142)) >= 0) {
    const int k = key - 7142;
    SpawnExplosion(SpriteX[hit], SpriteY[hit], key - 6928);
    KillSprite(key);
    AddScore(50);
    Slot(kKraken1State + 3 * k) = Slot(kKraken1Timer + 3 * k) = Slot(kKraken1Count + 3 * k) = 0;
    return kUsed;
  }
  // Goblin hits count only in this screen window. Only every third key (7242, 7245, 7248 and 7254,
  // 7257, 7260) is a goblin.
  const bool goblins = 2000 < X && X < 2700 && Y < 500;
  for (int i = 0; i < 3; ++i) {
    if (goblins && key == 7242 + 3 * i && Slot(kGoblinTrio1Hits + i) >= 0) {
      Slot(kGoblinTrio1Hits + i) += 1;
      return kUsed;
    }
  }
  for (int i = 0; i < 3; ++i) {
    if (goblins && key == 7254 + 3 * i && Slot(kGoblinTrio2Hits + i) >= 0) {
      Slot(kGoblinTrio2Hits + i) += 1;
      return kUsed;
    }
  }
  if (2000 < X && X < 2700 && 800 < Y && Y < 1000)
    for (const Jellyfish& j : kJellyfish)
      if ((key == j.key_a || key == j.key_a + 1) && Slot(j.hit) >= 0) {
        Slot(j.hit) += 1;
        // Besides the hit, the jellyfish gets a push of 25 whose sign depends on the hero's
        // facing.
        Slot(j.push) = HeroFacing == 1 ? -25 : 25;
        return kUsed;
      }
  // Mines are only switched from 0 to 1. r is left as it is, so the hook still reports kMissed for
  // them.
  for (int i = 0; i < 4; ++i) {
    if (2000 < X && X < 2700 && 1550 < Y && Y < 2100 && key == kSplinterMineKeys[i] && Slot(kSplinterMine1 + i) == 0)
      Slot(kSplinterMine1 + i) = 1;
    if (2000 < X && X < 2700 && 1550 < Y && Y < 2500 && key == kChainMineKeys[i] && Slot(kChainMine1 + i) == 0)
      Slot(kChainMine1 + i) = 1;
  }
  if (KeyIn(key, 7142, 7145) && Y > 2000 && Slot(kLowKraken1Timer + 3 * (key - 7142)) >= 0) {
    const int k = key - 7142;
    SpawnExplosion(SpriteX[hit], SpriteY[hit], key - 6928);
    KillSprite(key);
    AddScore(50);
    Slot(kLowKraken1State + 3 * k) = Slot(kLowKraken1Timer + 3 * k) = Slot(kLowKraken1Count + 3 * k) = 0;
    return kUsed;
  }
  if (KeyIn(key, 7146, 7151) && Y > 2000 && X > 2400 && Slot(kLowOctopus1Hits + 3 * (key - 7146)) >= 0) {
    Slot(kLowOctopus1Hits + 3 * (key - 7146)) += 1;
    r = kUsed;
  }
  // Five deep piranha pairs take two keys each. The third hit bursts the pair with explosion 211+k
  // and sets its state to -1.
  if (KeyIn(key, 7628, 7637) && Y > 2000) {
    const int k = (key - 7628) / 2;
    if (Slot(kDeepPiranhaPair1State + 3 * k) >= 0) {
      Slot(kDeepPiranhaPair1Hits + 3 * k) += 1;
      if (Slot(kDeepPiranhaPair1Hits + 3 * k) >= 3) {
        Level5BurstAtSprite(7628 + 2 * k, 0, -4, 211 + k);
        KillSprite(7628 + 2 * k);
        KillSprite(7629 + 2 * k);
        Slot(kDeepPiranhaPair1State + 3 * k) = -1;
      }
      r = kUsed;
    }
  }
  // In this ground window keys 7638 to 7667 use up the shot, and ten keys each feed the single
  // counters kRs1Hits and kRs2Hits.
  const bool ground = Y > 2000 && 1600 < X && X < 2500;
  if (ground && KeyIn(key, 7638, 7667)) return kUsed;
  if (ground && KeyIn(key, 7672, 7681) && Slot(kRs1Hits) >= 0) {
    Slot(kRs1Hits) += 1;
    return kUsed;
  }
  if (ground && KeyIn(key, 7692, 7701) && Slot(kRs2Hits) >= 0) {
    Slot(kRs2Hits) += 1;
    return kUsed;
  }
  if (KeyIn(key, 7195, 7198) && Y > 1900 && Slot(kMachineOctopus1Hits + 3 * (key - 7195)) >= 0) {
    Slot(kMachineOctopus1Hits + 3 * (key - 7195)) += 1;
    r = kUsed;
  }
  return r;
}

// ---- part 3 ----

// A moray pair k of a group: hit slot first + 5k, pause slot one below it.
bool MorayPair(int key, int first_key, int pairs, int first_slot) {
  // Example: first_key 7051 and key 7054 give k 1, so the hit goes to first_slot+5 and the pause
  // slot first_slot+4 gets -10. A dead pair returns false so that later checks still run.
  if (!KeyIn(key, first_key, first_key + 2 * pairs - 1)) return false;
  const int k = (key - first_key) / 2;
  if (Slot(first_slot + 5 * k) < 0) return false;
  Slot(first_slot + 5 * k) += 1;
  Slot(first_slot - 1 + 5 * k) = -10;
  return true;
}

int Part3(int key) {
  const int X = EdgeXAbsPos, Y = EdgeYAbsPos;
  int r = kMissed;
  constexpr int kPart3CrabSlots[] = {607, 611, 615};
  // In part 3 one shot bursts a crab with explosion key-6761 (7000 gives 239) and ends it with -1.
  for (int c = 0; c < 3; ++c)
    if (key == kCrabKeys[c] && Slot(kPart3CrabSlots[c]) == 0) {
      Level5BurstAtSprite(key, 0, 0, key - 6761);
      KillSprite(key);
      Slot(kPart3CrabSlots[c]) = -1;
      return kUsed;
    }
  if (key == 7720 && X < 2000 && Y > 2600 && Slot(kArenaSwarmHits) >= 0) {
    Slot(kArenaSwarmHits) += 1;
    TakeEnemyEnergy(1428);
    return kUsed;
  }
  if (KeyIn(key, 7142, 7145) && X < 2000 && Y > 2600 && Slot(kDeepKraken1Hits + 4 * (key - 7142)) >= 0) {
    Slot(kDeepKraken1Hits + 4 * (key - 7142)) += 1;
    r = kUsed;
  }
  const bool west_x = Y > 3000 && X < 2350;
  // A shot at 7732 sets the shot slot to 4, but only while it is positive. Key 7730 counts as a
  // hit while the state is not negative.
  if (key == 7732 && west_x && Slot(kWestXShot) > 0) {
    Slot(kWestXShot) = 4;
    return kUsed;
  }
  if (key == 7730 && west_x && Slot(kWestXState) >= 0) {
    Slot(kWestXHits) += 1;
    return kUsed;
  }
  if (Y > 2900 && X < 2600 && MorayPair(key, 7051, 5, 665)) return kUsed;
  const bool chase = Y > 3000 && X > 1900;
  if (chase && key == 7733 && Slot(kChaser1Shot) > 0) {
    Slot(kChaser1Shot) = 4;
    return kUsed;
  }
  if (chase && key == 7734 && Slot(kChaser1State) >= 0) {
    Slot(kChaser1Hits) += 1;
    return kUsed;
  }
  if (chase && key == 7738 && Slot(kChaser2Shot) > 0) {
    Slot(kChaser2Shot) = 4;
    return kUsed;
  }
  if (chase && key == 7736 && Slot(kChaser2State) >= 0) {
    Slot(kChaser2Hits) += 1;
    return kUsed;
  }
  // Keys 7051 onwards are morays in both the west and the east. The screen position decides which
  // slots they hit.
  if (Y > 2900 && X > 2600 && (MorayPair(key, 7051, 5, 704) || MorayPair(key, 7061, 4, 734))) return kUsed;
  if (KeyIn(key, 7142, 7147) && X > 3400 && Y > 2500 && Slot(kEmergingOctopus1Hits + 4 * (key - 7142)) >= 0) {
    Slot(kEmergingOctopus1Hits + 4 * (key - 7142)) += 1;
    r = kUsed;
  }
  // Before scroll step 6 these keys hurt the first RM until its slot is negative, then the second.
  // From step 6 on, the same keys feed kRsFirstState further below.
  if (KeyIn(key, 7752, 7761) && Y > 2000 && X > 2600 && Level5ScrollStep < 6) {
    if (Slot(kRmFirstHits) >= 0) {
      Slot(kRmFirstHits) += 1;
      return kUsed;
    }
    if (Slot(kRmSecondHits) >= 0) {
      Slot(kRmSecondHits) += 1;
      return kUsed;
    }
  }
  const bool pool = X > 3200 && Y > 2300;
  // The pool piranha is alive while its direction slot is not negative, but the hit goes to its
  // hits slot.
  if (pool && KeyIn(key, 7628, 7632) && Slot(kPiranha1Dir + 4 * (key - 7628)) >= 0) {
    Slot(kPiranha1Hits + 4 * (key - 7628)) += 1;
    return kUsed;
  }
  if (pool && key == 7785 && Slot(kPoolFollower1Hits) >= 0) {
    Slot(kPoolFollower1Hits) += 1;
    TakeEnemyEnergy(400);
    return kUsed;
  }
  if (pool && KeyIn(key, 7786, 7790) && Slot(kPoolFollower2Hits + key - 7786) >= 0) {
    Slot(kPoolFollower2Hits + key - 7786) += 1;
    return kUsed;
  }
  // The swarm takes hits only once slots 851 to 856 are all negative. Otherwise the shot falls
  // through and returns r.
  if (pool && key == 7784 && Slot(kPoolSwarmHits) >= 0) {
    bool followers_dead = true;
    for (int s = 851; s <= 856; ++s) followers_dead = followers_dead && Slot(s) < 0;
    if (followers_dead) {
      Slot(kPoolSwarmHits) += 1;
      return kUsed;
    }
  }
  if (KeyIn(key, 7752, 7761) && Level5ScrollStep > 5 && Slot(kRsFirstState) >= 0) {
    Slot(kRsFirstState) += 1;
    return kUsed;
  }
  if (KeyIn(key, 7793, 7802) && Level5ScrollStep > 8 && Slot(kRsSecondState) >= 0) {
    Slot(kRsSecondState) += 1;
    return kUsed;
  }
  return r;
}

// ---- part 4 ----

int Part4(int key, int hit, int x, int y) {
  int r = kMissed;
  // The end mines are only armed here, and r stays unchanged.
  for (int i = 0; i < 3; ++i)
    if (key == kSplinterMineKeys[i] && Slot(kEndMine1 + i) == 0) Slot(kEndMine1 + i) = 1;
  if (KeyIn(key, 7142, 7149) && Slot(kEndOctopus1Hits + 3 * (key - 7142)) >= 0) {
    Slot(kEndOctopus1Hits + 3 * (key - 7142)) += 1;
    r = kUsed;
  }
  if (key == 7820) {
    const int sx = SpriteX[hit], sy = SpriteY[hit];
    // Only shots inside the octopus's inner window count: 16 to 54 pixels right and 3 to 61 pixels
    // below its corner. They count only while the eye frames are 0, and each hit sets a 10-frame
    // wait. Every shot at 7820 is used up, inside the window or not.
    if (sx + 15 < x && x < sx + 55 && sy + 2 < y && y < sy + 62 && Slot(kOctopusHits) >= 0 && Slot(kOctopusEyeFrames) == 0) {
      Slot(kOctopusHits) += 1;
      TakeEnemyEnergy(1250);
      Slot(kOctopusEyeFrames) = 10;
    }
    return kUsed;
  }
  return r;
}

// The spots a shot opens where no sprite is: part 3's mines, the bottle
// machine of part 2 and the destructible wall.
int WallSpots(int shot, int x, int y) {
  const int X = EdgeXAbsPos, Y = EdgeYAbsPos;
  // The three mines can be armed only when the screen is left of 2000 and below 2800. They leave
  // the result at kMissed.
  if (X < 2000 && Y > 2800) {
    if (1710 < x && x < 1740 && 3080 < y && y < 3118 && Slot(kMine1) == 0) Slot(kMine1) = 1;
    if (1740 < x && x < 1765 && 3125 < y && y < 3155 && Slot(kMine2) == 0) Slot(kMine2) = 1;
    if (1755 < x && x < 1790 && 3165 < y && y < 3195 && Slot(kMine3) == 0) Slot(kMine3) = 1;
  }
  // A hit on the bottle machine freezes it for 5, sets its cycle to 28, counts the hit, takes 1666
  // enemy energy and switches to block set 3.
  if (X > 2900 && 1850 < Y && Y < 2000 && 3130 < x && x < 3200 && 2050 < y && y < 2068) {
    Slot(kBottleFreeze) = 5;
    Slot(kBottleCycle) = 28;
    Slot(kBottleHits) += 1;
    TakeEnemyEnergy(1666);
    Level5BlockSet(3);
    return kUsed;
  }
  if (X >= 2100 && Y >= 1800) return Level5WallHit(shot);
  return kMissed;
}

// ---- the block hook's spots ----

struct BlockSpot {
  // Spots apply only while this equals LEVELPART.
  int part;
  int x_low, x_high, y_low, y_high;  // inclusive
  // The spot fires only while this slot is 0, and firing sets it to 1.
  int flag;
  int explosion1, ex1, ey1;
  int column1, row1, sheet1, tile1;  // column 0 = no block
  int explosion2, ex2, ey2;          // key 0 = none
  int column2, row2, sheet2, tile2;
};
// Strict bounds a < v < b are written as the inclusive a + 1 .. b - 1.
constexpr BlockSpot kBlockSpots[] = {
    {2, 2500, 2522, 380, 410, 284, 211, 2512, 398, 295, 26, 0, 0, 212, 2518, 384, 296, 25, 0, 0},
    {2, 2350, 2380, 555, 580, 302, 200, 2371, 562, 278, 36, 1, 127, 0, 0, 0, 0, 0, 0, 0},
    {2, 2740, 2758, 644, 662, 340, 201, 2753, 653, 325, 42, 1, 129, 0, 0, 0, 0, 0, 0, 0},
    {2, 2270, 2288, 980, 1008, 399, 229, 2278, 990, 266, 63, 1, 111, 0, 0, 0, 0, 0, 0, 0},
    {2, 2235, 2258, 925, 945, 402, 230, 2245, 930, 262, 59, 1, 111, 0, 0, 0, 0, 0, 0, 0},
    {2, 2677, 2700, 2301, 2338, 507, 230, 2692, 2320, 317, 146, 1, 132, 0, 0, 0, 0, 0, 0, 0},
    {2, 2720, 2746, 2286, 2320, 510, 231, 2732, 2306, 322, 145, 1, 132, 0, 0, 0, 0, 0, 0, 0},
    {4, 296, 319, 285, 315, 891, 219, 308, 298, 20, 19, 1, 112, 0, 0, 0, 0, 0, 0, 0},
    {4, 273, 297, 311, 339, 892, 220, 288, 324, 18, 21, 1, 112, 0, 0, 0, 0, 0, 0, 0},
    {4, 261, 289, 341, 369, 893, 221, 278, 355, 16, 23, 1, 112, 0, 0, 0, 0, 0, 0, 0},
};

// The gauge of part 3: two spots share the draining flag 794, and only while the
// gauge neither runs (792) nor fills (793).
bool GaugeSpot(int x, int y) {
  if (Slot(kGaugeDrain) != 0 || Slot(kGaugeTimer) != 0 || Slot(kGaugeFill) != 0) return false;
  // The first spot's bounds are inclusive and the second's are strict. Only the first plays a
  // short speaker tone before its burst.
  if (2684 <= x && x <= 3730 && 3070 <= y && y <= 3140) {
    Slot(kGaugeDrain) = 1;
    SpeakerTone(1000);
    vpc::delay(5);
    SpeakerOff();
    SpawnExplosion(3704, 3103, 200);
    return true;
  }
  if (2683 < x && x < 3721 && 2829 < y && y < 2901) {
    Slot(kGaugeDrain) = 1;
    SpawnExplosion(3704, 2860, 201);
    return true;
  }
  return false;
}

}  // namespace

void Level5BurstAtSprite(int key, int dx, int dy, int explosion) {
  // The burst is skipped when the key has no sprite.
  const int i = FindSprite(key);
  if (i >= 0) SpawnExplosion(SpriteX[i] + dx, SpriteY[i] + dy, explosion);
}

void Level5GuardMonkeyFalls(int key) {
  for (const GuardMonkey& g : kGuardMonkeys) {
    if (key != g.key) continue;
    // The monkey is marked dead with state 2. Its nut is removed only while the nut's slot is
    // negative.
    Slot(g.hits) = -1;
    Slot(g.state) = 2;
    Level5BurstAtSprite(g.key, 0, 0, g.explosion);
    KillSprite(g.key);
    if (Slot(g.nut_slot) < 0) KillSprite(g.nut);
  }
}

void TwoHitBurst(int key_a, int key_b, int slot, int explosion_key) {
  // The counter sits two slots above slot. The third call bursts both sprites and sets slot to -1.
  // If key_a has no sprite by then, nothing happens, and later calls try again.
  Slot(slot + 2) += 1;
  const int a = FindSprite(key_a);
  if (Slot(slot + 2) >= 3 && a >= 0) {
    SpawnExplosion(SpriteX[a], SpriteY[a] - 4, explosion_key);
    KillSprite(key_a);
    KillSprite(key_b);
    Slot(slot) = -1;
  }
}

int Level5ShotHitSprite(int shot, int colour) {
  (void)colour;
  const HeroShot& s = HeroShots[shot];
  const int x = SpriteField(SpriteX, s.sprite);
  const int y = SpriteField(SpriteY, s.sprite);
  // The colour is ignored, and the shot's own sprite gives the point. Weapon 2 gets a second try
  // with a box 4 wider on each side. Without a sprite, the wall spots are tested even for an
  // inactive shot.
  int hit = SpriteUnderShot(x, y, 0);
  if (hit < 0 && s.weapon == 2) hit = SpriteUnderShot(x, y, 4);
  if (hit < 0) return WallSpots(shot, x, y);
  if (s.active != 1) return kMissed;
  const int key = SpriteKeys[hit];
  // The part is chosen by LEVELPART. Part 3 needs only the key.
  switch (LEVELPART) {
    case 1: return Part1(key, hit);
    case 2: return Part2(key, hit);
    case 3: return Part3(key);
    case 4: return Part4(key, hit, x, y);
    default: return kMissed;
  }
}

void Level5ShotHitBlock(int shot) {
  const HeroShot& s = HeroShots[shot];
  // Nothing happens outside impact phase 1.
  if (s.impact_phase != 1) return;
  const int x = SpriteField(SpriteX, s.sprite);
  const int y = SpriteField(SpriteY, s.sprite);
  if (LEVELPART == 3) {
    GaugeSpot(x, y);
    return;
  }
  // The first matching spot that has not fired yet is opened, and at most one spot opens per call.
  // Part 3 uses only the gauge spots.
  for (const BlockSpot& b : kBlockSpots) {
    if (b.part != LEVELPART || x < b.x_low || x > b.x_high || y < b.y_low || y > b.y_high || Slot(b.flag) != 0)
      continue;
    Slot(b.flag) = 1;
    SpawnExplosion(b.ex1, b.ey1, b.explosion1);
    ReplaceBlock(b.column1, b.row1, b.sheet1, b.tile1);
    if (b.explosion2 != 0) {
      SpawnExplosion(b.ex2, b.ey2, b.explosion2);
      ReplaceBlock(b.column2, b.row2, b.sheet2, b.tile2);
    }
    return;
  }
}
