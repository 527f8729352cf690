// Level 2's fire emitters (bursts of four fireballs thrown up, down,
// sideways or in arcs) and the pair of fireballs that fly across one spot of
// part 1.
#include "engine/energy_score.h"
#include "engine/game_state.h"
#include "engine/sprites.h"
#include "levels/common/slots.h"
#include "levels/level2/level2_private.h"
#include "platform/random.h"

namespace {

// The kind selects both the cycle timing in CycleRule and the ball motion in MoveBall.
enum class Burst { kUp, kDown, kWaves, kArc, kSideways, kSidewaysLeft };

constexpr int kBallImage = 21;  // FW1_1 .. FW1_7
// Index of the level table that gives the arc balls' height above their base line.
constexpr int kFlameTable = 124;

// Only the waves kind reads the three extra slots; the other wrappers pass kNoSlot. For arcs,
// length carries the animation speed instead of a flight length.
struct Emitter {
  Burst kind;
  int left, right, key, column, row;
  Slot slot;
  int length;  // or the sideways speed of an arc
  Slot limit_slot, count_slot, pause_slot;
};

// The cycle rule; false when the phase restarted this frame.
bool CycleRule(const Emitter& e, int& p) {
  // p counts the frames of one cycle, and f is the number of frames a ball flies.
  const int f = e.length;
  switch (e.kind) {
    case Burst::kWaves: {
      int& pause = S(e.pause_slot);
      // Once per cycle, f + 14 frames in, the burst count rises. After more than limit bursts, a
      // 65-frame pause follows and a new limit is drawn; otherwise the pause is short and random.
      // With f 20 and pause 65, the cycle restarts when p passes 99.
      if (p == f + 14) {
        int& count = S(e.count_slot);
        int& limit = S(e.limit_slot);
        count += 1;
        if (count > limit) {
          count = 0;
          limit = RandomByClock(2) + 2;
          pause = 65;
        } else {
          pause = Random(10) + 6;
        }
      }
      if (p > f + 14 + pause) {
        p = 0;
        return false;
      }
      return true;
    }
    case Burst::kArc:
      // Arcs ignore length. The random jump at frame 74 only shortens the wait before the fixed
      // restart after frame 204.
      if (p == 74) p += RandomByClock(60);
      if (p > 204) {
        p = 0;
        return false;
      }
      return true;
    default:
      // For example, with f 30 the phase jumps ahead by a random multiple of 8 at frame 42, and
      // the cycle restarts after frame 102.
      if (p == f + 12) p += Random(5) * 8;
      if (p > f + 72) {
        p = 0;
        return false;
      }
      return true;
  }
}

void MoveBall(const Emitter& e, int key, int i, int p, bool looping) {
  const int loop = looping ? 1 : 0;
  switch (e.kind) {
    case Burst::kUp:
    case Burst::kWaves: AnimateSprite(key, 1, 7, kBallImage, loop, 0, -2); break;
    case Burst::kDown: AnimateSprite(key, 1, 7, kBallImage, loop, 0, 2); break;
    case Burst::kSideways:
      AnimateSprite(key, 1, 7, kBallImage, loop, 0, 0);
      StepSpriteX(key, 1, 2);
      break;
    case Burst::kSidewaysLeft:
      AnimateSprite(key, 1, 7, kBallImage, loop, 0, 0);
      StepSpriteX(key, -1, 2);
      break;
    case Burst::kArc:
      // Once its loop window has passed, an arc ball only animates in place and no longer takes
      // its height from the table.
      if (!looping) {
        AnimateSprite(key, 1, 7, kBallImage, 0, 0, 0);
        break;
      }
      AnimateSpriteSymmetric(key, 1, 7, kBallImage, 1, e.length, 0);
      {
        const int base = 16 * e.row - 16;
        // Each ball reads the table 4 frames behind the ball before it, so all four trace the same
        // curve one after another. The clamp keeps them from sinking below the base line.
        int y = base - Level2TableByte(kFlameTable, p - 4 * i);
        if (y > base) y = base;
        SpriteField(SpriteY, FindSprite(key)) = y;
      }
      break;
  }
}

void RunEmitter(const Emitter& e) {
  int& p = S(e.slot);
  // The emitter runs while EdgeXAbsPos is strictly inside the zone or a cycle is under way, so a
  // burst that has started finishes even after the edge leaves the zone. Otherwise all four balls
  // are removed.
  if (!((e.left < EdgeXAbsPos && EdgeXAbsPos < e.right) || p > 0)) {
    KillRange(e.key, e.key + 3);
    return;
  }
  p += 1;
  // On a restart frame no ball is moved or tested for contact.
  if (!CycleRule(e, p)) return;
  const bool sideways = e.kind == Burst::kSideways || e.kind == Burst::kSidewaysLeft;
  // For example, with column 10, up, down, waves and arcs start at x 226, sideways-right at 228
  // and sideways-left at 230.
  const int x0 = 8 * e.column + (sideways ? (e.kind == Burst::kSideways ? 148 : 150) : 146);
  const int y0 = 16 * e.row - (sideways ? 20 : 16);
  const int damage = e.kind == Burst::kArc ? 30 : 100;
  for (int i = 0; i < 4; ++i) {
    const int key = e.key + i;
    // Ball i joins 4 * i frames after ball 0, so the four come out in a stream.
    if (i > 0 && p <= 4 * i) continue;
    if (FindSprite(key) < 0) {
      // A ball can only be made in a window of a few frames after it joins. A ball that vanishes
      // later stays away until the next cycle.
      if (p < 4 * i + 4) {
        const int x = i == 0 ? x0 : x0 + Random(2);
        CreateSprite(SlotImage(kBallImage), nullptr, key, 16, 16, x, y0, 0);
      }
    } else {
      // Each ball loops for length frames after its start (up to frame 63 for arc ball 0). The
      // window of each later ball is shifted by its 4 * i delay.
      const bool looping = e.kind == Burst::kArc ? (i == 0 ? p < 64 : p <= 63 + 4 * i) : p <= e.length + 4 * i;
      MoveBall(e, key, i, p, looping);
    }
    HurtOnContact(key, damage);
  }
}

}  // namespace

void FireBurstUp(int zone_left, int zone_right, int key, int column, int row, Slot slot, int length) {
  RunEmitter({Burst::kUp, zone_left, zone_right, key, column, row, slot, length, kNoSlot, kNoSlot, kNoSlot});
}

void FireBurstDown(int zone_left, int zone_right, int key, int column, int row, Slot slot, int length) {
  RunEmitter({Burst::kDown, zone_left, zone_right, key, column, row, slot, length, kNoSlot, kNoSlot, kNoSlot});
}

void FireBurstSideways(int zone_left, int zone_right, int key, int column, int row, Slot slot, int length) {
  RunEmitter({Burst::kSideways, zone_left, zone_right, key, column, row, slot, length, kNoSlot, kNoSlot, kNoSlot});
}

void FireBurstSidewaysLeft(int zone_left, int zone_right, int key, int column, int row, Slot slot, int length) {
  RunEmitter({Burst::kSidewaysLeft, zone_left, zone_right, key, column, row, slot, length, kNoSlot, kNoSlot, kNoSlot});
}

void FireBurstWaves(int zone_left, int zone_right, int key, int column, int row, Slot slot, int length, Slot limit_slot,
                    Slot count_slot, Slot pause_slot) {
  RunEmitter(
      {Burst::kWaves, zone_left, zone_right, key, column, row, slot, length, limit_slot, count_slot, pause_slot});
}

void FireBurstArc(int zone_left, int zone_right, int key, int column, int row, Slot slot, int speed) {
  RunEmitter({Burst::kArc, zone_left, zone_right, key, column, row, slot, speed, kNoSlot, kNoSlot, kNoSlot});
}

void FireballPair(int pause) {
  int& s = S(kBallState);
  if (s < 0) {
    s += 1;
    return;
  }
  if (s == 0) {
    s = 1593;
    // Integer division gives 4 and -4, so ball A goes down from y 1532 and ball B goes up from
    // 1660. Both move 2 px right per frame from x 1708, so they reach x 1736 after 14 frames, at y
    // 1588 and 1604.
    S(kBallStepA) = (1593 - 1532) / 15;
    S(kBallStepB) = (1593 - 1660) / 15;
    if (FindSprite(5500) < 0) CreateSprite(SlotImage(kBallImage), nullptr, 5500, 16, 16, 1708, 1532, 0);
    if (FindSprite(5501) < 0) CreateSprite(SlotImage(kBallImage), nullptr, 5501, 16, 16, 1708, 1660, 0);
    return;
  }
  struct Ball {
    int key;
    Slot step_slot;
    int hit_key, end_key;
  };
  static const Ball kBalls[2] = {{5500, kBallStepA, 200, 201}, {5501, kBallStepB, 202, 203}};
  for (const Ball& b : kBalls) {
    const int i = FindSprite(b.key);
    // Balls already waiting for removal are neither moved nor tested again.
    if (i < 0 || SpriteRemoval[i] >= 0) continue;
    SpriteX[i] += 2;
    SpriteY[i] += S(b.step_slot);
    if (SpriteMissesHero(b.key) == 0) {
      SpawnExplosion(SpriteX[i] - 3, SpriteY[i] - 4, b.hit_key);
      ChangeEnergy(-1000);
      KillSprite(b.key);
    } else if (SpriteX[i] >= 1736) {
      SpawnExplosion(SpriteX[i] - 3, SpriteY[i] - 4, b.end_key);
      KillSprite(b.key);
    }
  }
  // A killed ball is still listed until it has been erased from both pages.
  bool any = false;
  for (const Ball& b : kBalls) {
    const int i = FindSprite(b.key);
    if (i >= 0 && SpriteRemoval[i] < 0) any = true;
  }
  // The state stays at 1593 while either ball is live. When both are gone it becomes the negative
  // pause and the pass counter rises.
  if (!any) {
    s = -pause;
    S(kFireballPasses) += 1;
  }
}
