// The lightning bolts and fire sources of the part-1 forest: free-running and
// chained bolts, the six-bolt chain, the fire spitters with their three rows,
// and the flash posts.
#include "engine/energy_score.h"
#include "engine/game_state.h"
#include "engine/sprites.h"
#include "levels/common/slots.h"
#include "levels/level4/level4_private.h"
#include "levels/level4/slots.h"
#include "platform/common_data.h"
#include "platform/loaders.h"

namespace {

// Indexes into ImageSlots, also passed to AnimateSprite. kFireSource + 1 and kFireBall + 1 and + 2
// are the images that follow each base index.
constexpr int kBoltImage = 11, kFireSourceIdle = 28, kFireSource = 29, kFireBall = 32;

void CreateBolt(int key, int x, int y) {
  // Does nothing when a sprite with this key already exists, so callers can call it every frame
  // and still get at most one bolt per key.
  if (FindSprite(key) < 0) CreateSprite(ImageSlots[kBoltImage], nullptr, key, 16, 22, x, y, 0);
}

void AnimateBolt(int key) { AnimateSprite(key, 3, 4, kBoltImage, 1, 0, 0); }

void BoltContact(int key, int cost) {
  // SpriteMissesHero returns 0 while the sprite touches the hero, so the cost, a negative energy
  // change, is charged on every frame of contact.
  if (SpriteMissesHero(key) == 0) ChangeEnergy(cost);
}

// Shows one still image on the sprite and clears the second image. Does nothing if the sprite is
// absent.
void ShowImage(int key, int slot) {
  const int e = FindSprite(key);
  if (e < 0) return;
  SpriteImage[e] = ImageSlots[slot];
  SpriteImage2[e] = nullptr;
}

// free_start matters only for followers, the bolts with a non-zero free_start. In free mode an
// idle follower's clock jumps to free_start and counts up to 210 before the bolt appears. For
// example, 175 gives about 36 frames of delay, so the bolts of a chain fire out of step.
struct ChainBolt {
  int key;
  Slot clock;
  int x, y, free_start;  // free start 0: created at once with clock 2
  Slot next_clock;       // chain mode: the clock it starts on going out, or kNoSlot
};
// First of six consecutive clock slots, one per chain bolt.
constexpr Slot kChainClock = kChainBoltClockFirst;
// Two independent chains of three: 7→8→9 and 10→11→12. Keys 7 and 10 lead, with free_start 0, and
// the last bolt of each chain has no next clock.
constexpr ChainBolt kChain[6] = {
    {7, kChainClock, 800, 246, 0, kChainClock + 1},        {8, kChainClock + 1, 832, 230, 175, kChainClock + 2},
    {9, kChainClock + 2, 863, 214, 170, kNoSlot},          {10, kChainClock + 3, 928, 246, 0, kChainClock + 4},
    {11, kChainClock + 4, 961, 230, 175, kChainClock + 5}, {12, kChainClock + 5, 994, 246, 170, kNoSlot}};

// window_lo..window_hi is the EdgeXAbsPos range in which a missing source sprite is created.
// period is the number of timer frames the source spends in its firing animation before a ball
// appears. burst_var names the level variable that gives the burst size.
struct RowSource {
  int key, x, y, window_lo, window_hi;
  int ball;
  Slot timer, count;
  int ball_x, ball_y, period;
  LevelVar burst_var;
};
constexpr Slot kTimer1 = kFireRow1TimerFirst, kTimer2 = kFireRow2TimerFirst, kTimer3 = kFireRow3TimerFirst;
constexpr Slot kCount1 = kFireRow1CountFirst, kCount2 = kFireRow2CountFirst, kCount3 = kFireRow3CountFirst;
// Along each row the period shortens from 120 to 50, so the four sources throw their balls at
// different moments. Rows 1 and 2 reuse the same sprite keys, so only one of them can be on screen
// at a time.
constexpr RowSource kRows[3][4] = {
    {{26, 1814, 252, 1650, 1848, 30, kTimer1, kCount1, 1820, 238, 120, kFireBurst1Var},
     {27, 1854, 252, 1690, 1888, 31, kTimer1 + 1, kCount1 + 1, 1860, 238, 90, kFireBurst2Var},
     {28, 1894, 252, 1730, 1928, 32, kTimer1 + 2, kCount1 + 2, 1900, 238, 80, kFireBurst3Var},
     {29, 1934, 252, 1770, 1968, 33, kTimer1 + 3, kCount1 + 3, 1940, 238, 50, kFireBurst4Var}},
    {{26, 2690, 252, 2526, 2724, 30, kTimer2, kCount2, 2696, 238, 120, kFireBurst3Var},
     {27, 2730, 236, 2566, 2764, 31, kTimer2 + 1, kCount2 + 1, 2736, 222, 90, kFireBurst4Var},
     {28, 2770, 236, 2606, 2804, 32, kTimer2 + 2, kCount2 + 2, 2776, 222, 80, kFireBurst2Var},
     {29, 2810, 236, 2646, 2844, 33, kTimer2 + 3, kCount2 + 3, 2816, 222, 50, kFireBurst1Var}},
    {{87, 4030, 252, 3866, 4064, 91, kTimer3, kCount3, 4036, 238, 120, kFireBurst1Var},
     {88, 4070, 252, 3876, 4104, 92, kTimer3 + 1, kCount3 + 1, 4076, 238, 90, kFireBurst3Var},
     {89, 4110, 252, 3946, 4144, 93, kTimer3 + 2, kCount3 + 2, 4116, 238, 80, kFireBurst4Var},
     {90, 4150, 252, 3986, 4184, 94, kTimer3 + 3, kCount3 + 3, 4156, 238, 50, kFireBurst2Var}}};

// The end bands of each row, as inclusive ranges of X.
constexpr int kRowBands[3][2][2] = {
    {{1546, 1549}, {2151, 2154}}, {{2337, 2339}, {2983, 2985}}, {{3717, 3719}, {4331, 4335}}};

// Row numbers are 1-based, while kRows and kRowBands are indexed by row - 1.
bool ValidRow(int row) { return row >= 1 && row <= 3; }

}  // namespace

void LightningTrap(const LightningTrapArgs& a) {
  const int zone = ZoneOf(a.x1, a.x2, a.y1, a.y2);
  int& t = S(a.timer_slot);
  // Entering the band zone resets the timer and removes the bolt, so the trap starts over when the
  // hero comes back.
  if (zone == kZoneBand) {
    t = 0;
    KillSprite(a.key);
    return;
  }
  if (zone != kZoneActive) return;
  const bool chain = V(kLightningFormationVar) != 0;
  const int n = a.duration;
  // An idle trap has no sprite and a timer of 0 or less. It returns without advancing, so it stays
  // idle until the start test passes or the trap before it sets its timer to 1.
  if (FindSprite(a.key) < 0 && t <= 0) {
    // In chain mode only a trap with first == 0 starts on its own, and only while its gate slot is
    // 0 or it is the last trap. Every other trap waits for a hand-off.
    if (!chain || (a.first == 0 && (S(a.gate_slot) == 0 || a.timer_slot == a.last_slot))) {
      CreateBolt(a.key, a.x, a.y);
      t = 2;
    }
    return;
  }
  if (t == 1) {
    CreateBolt(a.key, a.x, a.y);
  } else if (t >= 2 && t <= n) {
    AnimateBolt(a.key);
    // Halfway through the visible time the next trap's timer is set to 1. For example, with n = 80
    // this happens at t = 40. The hand-off is skipped when the next timer is negative.
    if (chain && t == n / 2 && a.next_slot != kNoNextBolt && S(a.next_slot) >= 0) S(a.next_slot) = 1;
  } else if (t == n + 1) {
    KillSprite(a.key);
    // The last trap reopens the gate with 0. Any other trap closes it with 1, so the first trap
    // cannot restart until the chain has run to its end.
    if (chain) S(a.gate_slot) = a.timer_slot == a.last_slot ? 0 : 1;
  } else if (t >= n + 129) {
    // Worked example for n = 80: the bolt shows for t 1..80 and goes at 81. The reset comes at t =
    // 209. In free mode t becomes 0 + 1 = 1, so the bolt reappears on the next frame. In chain
    // mode it becomes 0, which is idle again.
    t = chain ? -1 : 0;
  }
  t += 1;
  BoltContact(a.key, -250);
}

void LightningChain() {
  S(kChainBoltsOff) = 0;
  const bool chain = V(kLightningFormationVar) != 0;
  for (const ChainBolt& b : kChain) {
    int& t = S(b.clock);
    const bool leader = b.free_start == 0;
    // A leader found idle is created and falls through into the animation branch in the same
    // frame. Followers `continue`, so they skip the advance and the contact test.
    if (FindSprite(b.key) < 0 && t <= 0) {
      if (chain && !leader) continue;  // waits for the bolt before it
      if (!leader) {
        t = b.free_start;
        continue;
      }
      CreateBolt(b.key, b.x, b.y);
      t = 2;
    }
    if (t == 1) {
      CreateBolt(b.key, b.x, b.y);
    } else if (t >= 2 && t <= 80) {
      AnimateBolt(b.key);
    } else if (t == 81) {
      KillSprite(b.key);
      // In chain mode, removing this bolt starts the next one. That bolt's clock becomes 1, and
      // its t == 1 branch creates it on the next pass.
      if (chain && b.next_clock != kNoSlot) S(b.next_clock) = 1;
    } else if (t >= 210 && (!chain || leader)) {
      t = 0;
    }
    t += 1;
    BoltContact(b.key, -250);
  }
}

// t is advanced by the caller, FireSpitterRow, before each call. Example with period 120: the ball
// appears at t = 120, rises 2 px per frame over 121–139, shows two still images over 140–149,
// falls 3 px per frame over 150–162, and is removed at 163.
void FireSpitter(int source, int ball, Slot timer, Slot count, int x, int y, int period, int burst) {
  int& t = S(timer);
  const int p = period;
  if (t < p) {
    AnimateSprite(source, 8, 3, kFireSource, 1, 0, 0);
    return;
  }
  AnimateSprite(source, 8, 1, kFireSourceIdle, 1, 0, 0);
  if (t == p) {
    CreateSprite(ImageSlots[kFireBall], nullptr, ball, 16, 16, x, y, 0);
  } else if (t < p + 20) {
    AnimateSprite(ball, 1, 1, kFireBall, 1, 0, -2);
  } else if (t < p + 26) {
    ShowImage(ball, kFireBall + 1);
  } else if (t < p + 30) {
    ShowImage(ball, kFireBall + 2);
  } else if (t < p + 43) {
    AnimateSprite(ball, 1, 1, kFireBall + 2, 1, 0, 3);
  } else {
    KillSprite(ball);
    S(count) += 1;
    // count is raised after each ball, so a burst value b gives b + 1 balls before the cycle
    // restarts. For example, b = 2 gives three balls. When the burst formation variable is 0,
    // every cycle has one ball.
    if (S(count) > burst || V(kFireBurstFormationVar) == 0) {
      t = 0;
      S(count) = 0;
    } else {
      // Resuming at p - 3 means the caller's next three increments reach p again, so the next ball
      // of the burst is thrown three frames later.
      t = p - 3;
    }
  }
}

void FireSpitterRow(int row) {
  if (!ValidRow(row)) return;
  const RowSource(&sources)[4] = kRows[row - 1];
  bool touched = false;
  // Contact is tested for all four balls first, so the hero loses at most 200 energy per frame
  // however many balls touch.
  for (const RowSource& s : sources) touched = touched || SpriteMissesHero(s.ball) == 0;
  if (touched) ChangeEnergy(-200);
  for (const RowSource& s : sources) {
    // The `break` limits creation to one missing source per frame, the first one in row order
    // whose window contains EdgeXAbsPos.
    if (FindSprite(s.key) < 0 && EdgeXAbsPos >= s.window_lo && EdgeXAbsPos <= s.window_hi) {
      CreateSprite(ImageSlots[kFireSource], ImageSlots[kFireSource + kImageSlotsPerTable], s.key, 32, 32, s.x, s.y, 0);
      break;
    }
  }
  // Each timer advances even while its source sprite is absent.
  for (const RowSource& s : sources) {
    S(s.timer) += 1;
    FireSpitter(s.key, s.ball, s.timer, s.count, s.ball_x, s.ball_y, s.period, V(s.burst_var));
  }
}

void FireSpitterRowBands(int row) {
  if (!ValidRow(row)) return;
  bool in_band = false;
  // Bands are inclusive, for example 1546..1549 for row 1. Timers and counts are left as they are,
  // so a source that is created again resumes its cycle where it stopped.
  for (const auto& band : kRowBands[row - 1]) in_band = in_band || (EdgeXAbsPos >= band[0] && EdgeXAbsPos <= band[1]);
  if (!in_band) return;
  for (const RowSource& s : kRows[row - 1]) {
    KillSprite(s.key);
    KillSprite(s.ball);
  }
}

void FlashPost7() {
  constexpr int kKey = 7;
  // Outside 2076..2129 the post is removed, and it is created again on re-entry. Touching it costs
  // 4000 energy per frame.
  if (EdgeXAbsPos < 2076 || EdgeXAbsPos > 2129) {
    KillSprite(kKey);
    return;
  }
  if (FindSprite(kKey) < 0) CreateBolt(kKey, 2172, 246);
  AnimateBolt(kKey);
  BoltContact(kKey, -4000);
}

// The first call only creates the bolt and leaves c at 0. After that c runs 1..cycle and wraps.
// Example with cycle 100 and lit 40: the bolt shows while c is 1..39 and is removed for 40..100.
void FlashPost(int key, int x, int y, Slot clock_slot, int cycle, int lit) {
  int& c = S(clock_slot);
  if (FindSprite(key) < 0 && c == 0) {
    CreateBolt(key, x, y);
    return;
  }
  c += 1;
  BoltContact(key, -250);
  if (c > cycle) c = 1;
  if (c < lit) {
    if (FindSprite(key) < 0) CreateBolt(key, x, y);
    else AnimateBolt(key);
  } else {
    KillSprite(key);
  }
}
